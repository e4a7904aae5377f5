#pragma once
// Network slot table: 256 small fully connected networks (input layer, three hidden layers, output
// layer) that the AI operators look up by fixed slot numbers. A slot keeps the description read from the
// network file and owns four float weight matrices; matrix k holds (neurons of layer k + 1) x (neurons of
// layer k + 1's successor) floats, the + 1 being the bias column. Registration and freeing happen on the
// GUI thread while no operator runs; operators only read.

#include <cstdint>

#define MP_AINETSLOTS 256

// Largest layer the table accepts, and the largest single weight matrix in floats (1 GiB). Layer sizes
// come from network files: anything outside 1..MP_AINET_MAXNEURONS, or a matrix above the element limit,
// is refused before anything is allocated.
#define MP_AINET_MAXNEURONS (1 << 20)
#define MP_AINET_MAXWEIGHTS (int64_t(1) << 28)

// Registers a network in a slot: frees what the slot held, stores the description and allocates the four
// weight matrices (contents undefined until the caller fills them). Results: MP_SUCCESS; MP_NORESOLUTION
// for a slot outside 0..255 or a layer size that is not positive or too large (nothing allocated, the
// slot ends empty); MP_OUTOFMEMORY when an allocation fails (the slot ends empty).
int MP_UI_SetAINet(int slot, int sx, int sy, int sourcechannel, int dx, int dy, int destchannel, int s1,
                   int s2, int s3, int s4, int se, int position, int fourier, int gridsize, int averages,
                   int extended, int64_t convolutionblur, int convolutionblurchannel);

// Frees one slot: every field 0, the four matrices released. A slot outside 0..255 does nothing.
void MP_UI_FreeAINet(int slot);

// Start state of the table (engine initialisation): every slot empty. Matrices a slot still holds are
// freed first, so initialising twice releases the networks of the first run.
void MP_UI_ClearAINets();

// Frees all 256 slots (engine exit).
void MP_UI_FreeAllAINets();

// Getters; a slot outside 0..255 reads 0, or null for the matrices.
int MP_GetAINetLoaded(int slot);
int MP_GetAINetSourceWidth(int slot);
int MP_GetAINetSourceHeight(int slot);
int MP_GetAINetSourceChannel(int slot);
int MP_GetAINetDestHeight(int slot);
int MP_GetAINetDestWidth(int slot);
int MP_GetAINetDestChannel(int slot);
int MP_GetAINetInputNeurons(int slot);
int MP_GetAINetHidden1Neurons(int slot);
int MP_GetAINetHidden2Neurons(int slot);
int MP_GetAINetHidden3Neurons(int slot);
int MP_GetAINetOutputNeurons(int slot);
int MP_GetAINetPosition(int slot);
int MP_GetAINetFourier(int slot);
int MP_GetAINetGridSize(int slot);
int MP_GetAINetAverages(int slot);
int MP_GetAINetExtended(int slot);
int64_t MP_GetAINetConvolutionBlur(int slot);
int MP_GetAINetConvolutionBlurChannel(int slot);
float* MP_GetAINetWeights1(int slot);
float* MP_GetAINetWeights2(int slot);
float* MP_GetAINetWeights3(int slot);
float* MP_GetAINetWeights4(int slot);

// Number of floats in weight matrix 1..4 of a loaded slot (what the importer reads from the data file);
// 0 for an empty slot, a slot outside 0..255 or a matrix number outside 1..4.
int64_t MP_GetAINetWeightCount(int slot, int matrix);
