#pragma once
// The engine's small neural networks: the trainer's network record, its training images and work
// buffer, the input features of a pixel block and the inference over a 16-bit RGB image.
//
// A network is fully connected: an input layer of s1 values, three hidden layers of s2, s3 and s4
// neurons and an output layer of se neurons, every neuron (output included) activated by
// sigma(z) = 1 / (1 + exp(-z / 2)) in single precision. A matrix from nIn inputs to nOut neurons holds nOut
// rows of nIn weights (row j: the weights into neuron j, in input order) followed by the nOut biases.
//
// The record is engine-wide. Inference borrows it to run another network (a slot's) and restores it before
// it returns, so the features and the forward pass read one place. One run at a time: MP_NN_Apply holds
// the engine run lock, and so must every caller that replaces the record while renders may run.

#include <cstdint>

// ---- Trainer scratch (grow-only work buffer of training and feature preparation)

// The block (malloc'ed) and its recorded size in bytes. It survives between frames while video processing
// is on.
extern void* MP_NN_scratch;
extern uint64_t MP_NN_scratch_size;

// At least size bytes: the current block when it is large enough, else a new one (the old one freed). Null
// for size 0 without a block, or when the allocation fails; a failed size is forgotten, so a later smaller
// request allocates again.
void* MP_NN_GetScratch(uint64_t size);
// Frees the work buffer and sets its size to 0, unless video processing is on (engine exit, and after every
// inference run).
void MP_NN_FreeBuffer();

// ---- The record

// Largest block side and layer the engine configures or reads from a file; larger values are refused.
#define MP_NN_MAXBLOCK 19
#define MP_NN_MAXNEURONS 100000
// Largest Fourier order and grid size (their inputs grow with the square).
#define MP_NN_MAXFOURIER 64
#define MP_NN_MAXGRID 256
// Largest single weight matrix in floats.
#define MP_NN_MAXWEIGHTS (int64_t(1) << 28)

// Layer sizes and options of one network, as a slot or a file describes it.
struct MP_NN_Description {
    int sx = 0, sy = 0, sourcechannel = 3;
    int dx = 0, dy = 0, destchannel = 3;
    int s1 = 0, s2 = 0, s3 = 0, s4 = 0, se = 0;
    int position = 0, fourier = 0, gridsize = 0, averages = 0, extended = 0;
    uint64_t convolutionblur = 0;
    int convolutionblurchannel = 1;
};

// Feature inputs the options ask for (everything in the input vector but the source pixels).
int MP_NN_FeatureCount(int position, int fourier, int gridsize, int averages, uint64_t convolutionblur,
                       int convolutionblurchannel);

// Layer sizes from the options: N = sx * sy * sourcechannel + features, D = dx * dy * destchannel; the hidden
// layers shaped by `extended`; s2..se raised to D. Outputs s[0..4] = s1..se (32-bit arithmetic).
void MP_NN_LayerSizes(int sx, int sy, int sourcechannel, int dx, int dy, int destchannel, int features,
                      int extended, int* s);

// Whether a description can run: channels 1 or 3, source blocks 1..MP_NN_MAXBLOCK, destination blocks
// 1..maxDestBlock (files and the trainer make 1..3; inference also takes larger ones and leaves them
// black), s1 equal to what the block and options give, s2..se at least D and at most MP_NN_MAXNEURONS,
// every matrix within MP_NN_MAXWEIGHTS (64-bit products). Null message pointers are skipped.
bool MP_NN_CheckDescription(const MP_NN_Description& d, const char** why, int maxDestBlock = 3);

// Configures a reset record (frees what it still holds first). s1..se are used as given when all five are
// above 0 (s2..se raised to D), else computed. Returns 0, or -1 when a matrix cannot be allocated: the
// record is then reset (no network) rather than left with sizes and absent matrices.
int MP_NN_Configure(int sx, int sy, int dx, int dy, int step, int subdivide, int sourcechannel, int destchannel,
                    int traingridsizew, int traingridsizeh, int position, int fourier, int extended,
                    int permutation, int contrast, int gridsize, int averages, uint64_t convolutionblur,
                    int convolutionblurchannel, int s1, int s2, int s3, int s4, int se, int seed);
void MP_NN_Reset();
void MP_NN_InitWeights();
void MP_NN_StandardizeWeights();
// Standardises values[0], values[stride] ... values[(count - 1) * stride]: (v - mean) / max(deviation, 0.001).
void MP_NN_Standardize(int count, int stride, float* values);
void MP_NN_SetTrainingState(float error, float errorOverfit, float errorOverfitLast, float errorOverfitLast2,
                            float eta, float time, int iter);
void MP_NN_SetSubdivide(int n);  // values of 0 or less store 1

unsigned MP_NN_GetNeuronCount();  // s2 + s3 + s4 + se; 0: no network
int64_t MP_NN_GetWeightCount();

int MP_NN_GetSourceBlockWidth();
int MP_NN_GetSourceBlockHeight();
int MP_NN_GetDestBlockWidth();
int MP_NN_GetDestBlockHeight();
int MP_NN_GetFeatureInputs();
int MP_NN_GetInputNeurons();
int MP_NN_GetHidden1Neurons();
int MP_NN_GetHidden2Neurons();
int MP_NN_GetHidden3Neurons();
int MP_NN_GetOutputNeurons();
float MP_NN_GetError();
float MP_NN_GetErrorOverfit();
float MP_NN_GetErrorOverfitLast();
float MP_NN_GetErrorOverfitLast2();
double MP_NN_GetTime();
int MP_NN_GetIterations();
int MP_NN_GetStep();
int MP_NN_GetSubdivide();
int MP_NN_GetSourceChannels();
int MP_NN_GetDestChannels();
float MP_NN_GetEta();
int MP_NN_GetPosition();
int MP_NN_GetFourier();
int MP_NN_GetGridSize();
int MP_NN_GetAverages();
int MP_NN_GetExtended();
int MP_NN_GetPermutation();
int MP_NN_GetContrast();
uint64_t MP_NN_GetConvolutionFlags();
int MP_NN_GetConvolutionBlurChannel();
int MP_NN_GetTrainGridWidth();
int MP_NN_GetTrainGridHeight();
uint32_t MP_NN_GetSeed();
float* MP_NN_GetWeights1();
float* MP_NN_GetWeights2();
float* MP_NN_GetWeights3();
float* MP_NN_GetWeights4();
int64_t MP_NN_GetWeightCount1();
int64_t MP_NN_GetWeightCount2();
int64_t MP_NN_GetWeightCount3();
int64_t MP_NN_GetWeightCount4();
// The trainer's description (sizes and options) in one record.
MP_NN_Description MP_NN_GetDescription();

// ---- Training images (RGB48, both imagewidth x imageheight)

// Frees the pair, then allocates both zero-filled; on failure both are freed and the size is 0 x 0.
// Returns 0 or -1.
int MP_NN_AllocTrainImages(int w, int h);
void MP_NN_FreeTrainImages();
unsigned short* MP_NN_GetTrainSourceImage();
unsigned short* MP_NN_GetTrainDestImage();
int MP_NN_GetTrainImageWidth();
int MP_NN_GetTrainImageHeight();

// ---- Input features

// Number of feature planes and the flag bit of each (slot k: 1-based in the order of the input vector).
#define MP_NN_PLANES 29

// Builds the feature planes of `convolutionblur` from the source (frees the previous ones). False when a
// plane or the local-deviation buffer cannot be had.
bool MP_NN_PrepareFeatures(const unsigned short* source, int w, int h);
void MP_NN_FreeFeaturePlanes();
// Plane k (1..29) or null.
const unsigned short* MP_NN_GetFeaturePlane(int k);

float MP_NN_MeanLuminance(const unsigned short* image, int w, int h);
void MP_NN_MeanChannels(const unsigned short* image, int w, int h, float* r, float* g, float* b);
void MP_NN_MeanChannelPairs(const unsigned short* image, int w, int h, float* rg, float* rb, float* gb);
// Computes the means `averages` asks for into the record.
void MP_NN_ComputeMeans(const unsigned short* source, int w, int h);

// Input vector of the block centred at (x, y) of a w x h source: features, then the source block. Returns
// its length (s1 of a well-formed description).
int MP_NN_InputVector(float* vector, const unsigned short* source, int x, int y, int w, int h);
// The same with the position features taken at (fx, fy), the position within a training tile.
int MP_NN_InputVectorAt(float* vector, const unsigned short* source, int x, int y, int w, int h, float fx, float fy);
// A version of a training sample: rotation 0..2 turns every colour triple (the pooled samples the other way)
// and weights a one-channel source by the channel it puts first; rotation below 0 raises every value (and
// the average features and their means) to `power`. Power 1 without rotation is the plain vector.
int MP_NN_InputVectorVersion(float* vector, const unsigned short* source, int x, int y, int w, int h, float fx,
                             float fy, int rotation, float power);

// Plane builders (band tasks; wait for them).
void MP_NN_CalcLocalDeviation(const unsigned short* source, unsigned short* deviation, int w, int h, int scale);
void MP_NN_CalcTexturePlane(int textureSlot, unsigned short* plane, const unsigned short* deviation, int w,
                            int h);
void MP_NN_CalcGradientPlane(const unsigned short* image, unsigned short* plane, int w, int h, int radius,
                             float scale);
void MP_NN_CalcNeighbourContrast(const unsigned short* source, unsigned short* plane, int w, int h, int radius);

// ---- Training

// The training error of the trainer's network over the training pair (RGB48, w x h): the samples of a
// regular grid (spacing w / step, h / step) of one parity (mode 0: even grid points, the training samples;
// 1: odd ones, the check samples), in taskCount band tasks; the summed squared output error divided by the
// versions per sample, the grid count and the output count. With `permutation` and `contrast` every sample
// counts in three or five versions. 1.0 when the work buffer cannot be had; 0 for a grid without points.
float MP_NN_CalcTrainError(const unsigned short* source, const unsigned short* dest, int w, int h, const float* W1,
                           const float* W2, const float* W3, const float* W4, int step, int taskCount, int mode);
// The band tasks of the four option pairs (permutation, contrast): (0, 0), (1, 0), (0, 1), (1, 1).
struct TaskFuncParams;
void MP_NN_TrainErrorBand(TaskFuncParams task);
void MP_NN_TrainErrorBandPermutation(TaskFuncParams task);
void MP_NN_TrainErrorBandContrast(TaskFuncParams task);
void MP_NN_TrainErrorBandPermutationContrast(TaskFuncParams task);
// Grid points of a w x h pair at the step, for the trainer's block.
int MP_NN_TrainGridCount(int w, int h, int step);
// Called with the task index at the start of every band task when set (tests).
extern void (*MP_NN_TrainErrorBandHook)(int task);

// Trains the trainer's network: stores the eta decay, wobble amplitude and period, then runs the loop with
// the network's step. Returns the task count to hand back on the next call of the run (0 on the first:
// the loop times the evaluation then).
int MP_NN_Train(float etaDecay, float wobbleAmplitude, float wobblePeriod, const unsigned short* source,
                const unsigned short* dest, int w, int h, int progressCode, int iterations, int taskCount,
                int prepare, float progressOffset, float progressScale);
// `iterations` passes over every subdivide-th weight; prepare 1 builds the feature planes and means from
// the source first (1 is returned at once when that fails). Ends early, keeping every accepted move and
// leaving the iteration counter, when the engine's cancel flag is set.
int MP_NN_TrainLoop(const unsigned short* source, const unsigned short* dest, int w, int h, int progressCode,
                    int iterations, int step, int taskCount, int prepare, float progressOffset,
                    float progressScale);

// ---- Inference

// Runs a network over the source (RGB48, w x h) into the destination, blended with the source by intensity
// times the masking curve of the source grey (R + G + B) / 3. Refuses (destination unchanged) a description
// that MP_NN_CheckDescription rejects or an absent matrix. Borrows and restores the trainer's record.
void MP_NN_Apply(const unsigned short* source, unsigned short* destination, int w, int h, float intensity,
                 float x0, float x1, float x2, float x3, float x4, float x5, float y0, float y1, float y2,
                 float y3, float y4, float y5, const float* W1, const float* W2, const float* W3,
                 const float* W4, int sx, int sy, int sourcechannel, int dx, int dy, int destchannel, int s1,
                 int s2, int s3, int s4, int se, int position, int fourier, int gridsize, int averages,
                 int extended, uint64_t convolutionblur, int convolutionblurchannel, int progressCode,
                 float progressOffset, float progressSpan);

// The trainer's own network, the same way.
void MP_NN_ApplyCurrent(const unsigned short* source, unsigned short* destination, int w, int h, float intensity,
                        float x0, float x1, float x2, float x3, float x4, float x5, float y0, float y1, float y2,
                        float y3, float y4, float y5, int progressCode, float progressOffset,
                        float progressSpan);

// Passes of the last MP_NN_Apply that ran (for tests and diagnostics).
int MP_NN_LastPassCount();
// Passes for a w x h image and a network of M weights: min(5, max(1, trunc(w h / 1e7 * M / 2000))).
int MP_NN_PassCount(int w, int h, int64_t weights);

// ---- Weight planes (HDR merge weights, AI masks)

// Output table of the weight-plane inference: entry i is the 16-bit value (low 16 bits) written for the
// output level i. Its user fills it before each run.
extern int32_t MP_AIOutputTable[65536];

// Runs a network over the source (RGB48) into a plane of w x h 16-bit values: per pixel the outputs are
// reduced to a level (destchannel 3: trunc(clamp(o0 + o1 + o2, 0, 3) 0.33333 65535); 1: trunc(clamp(o0)
// 65535); other pixels are not written) and MP_AIOutputTable[level] is written. A destination block above
// 1 x 1 clears the plane first. `bands` per pass, `passes` passes. False, the plane untouched, when the
// description is refused or the feature planes cannot be prepared. Borrows and restores the record.
bool MP_NN_ApplyHDR(const unsigned short* source, unsigned short* destination, int w, int h, const float* W1,
                    const float* W2, const float* W3, const float* W4, int sx, int sy, int sourcechannel, int dx,
                    int dy, int destchannel, int s1, int s2, int s3, int s4, int se, int position, int fourier,
                    int gridsize, int averages, int extended, uint64_t convolutionblur, int convolutionblurchannel,
                    int progressCode, float progressBase, float progressScale, int bands, int passes);
