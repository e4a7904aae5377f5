// The trainer's network record: configuration from the block and feature options, seeded weights, training
// state and images, and the trainer's grow-only work buffer.
#include "engine/ops/ai/network.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <new>

#include "engine/core/buffers.h"
#include "engine/core/mathutil.h"
#include "engine/core/settings/video.h"
#include "engine/ops/ai/network_state.h"

// Holds the one global network that the trainer works on, together with its training images and a
// reusable work buffer. MP_NN_Configure drops the old matrices, records the options, derives or
// accepts five layer sizes and allocates four zeroed matrices; MP_NN_InitWeights then fills them
// from the stored seed. The getters read the same record, so their results change with each
// configure or reset. Matrices, images and work buffer have separate lifetimes: resetting the
// network frees just the matrices.
void* MP_NN_scratch = nullptr;
// Size in bytes of the last successful allocation, not of the last request; it is 0 whenever the
// buffer is null.
uint64_t MP_NN_scratch_size = 0;

// Owns the four weight matrices and both training images through raw pointers, so a plain copy of
// it would share them.
MP_NeuralNetwork MP_NN;

namespace {

// Constant training configuration: weights drawn uniform in -offset..scale - offset, eta at configuration.
constexpr float kInitScale = 2.0f;
// A draw of 0 becomes -1 and a draw of 32767 becomes 2 - 1 = 1.
constexpr float kInitOffset = 1.0f;
// Applies to a configured network; MP_NN_Reset leaves 0.5 instead.
constexpr float kInitialEta = 0.75f;
// Above zero, input weights are rescaled per neuron after drawing, so afterwards only the biases
// are sure to lie in the drawn range.
constexpr int kStandardize = 1;

// Nulling each pointer makes a repeated call harmless and lets the weight loops skip absent
// matrices.
void freeMatrices()
{
    for (float*& w : MP_NN.W) {
        std::free(w);
        w = nullptr;
    }
}

// Index 0 is the input and 4 the output, with no range check. Matrix k joins layer k to layer k +
// 1, so k may run to 3 where both are asked for.
int layerOf(int k)
{
    const MP_NN_Description& d = MP_NN.d;
    const int s[5] = {d.s1, d.s2, d.s3, d.s4, d.se};
    return s[k];
}

}  // namespace

// The pointer stays valid until a larger request or MP_NN_FreeBuffer, and the caller must not free
// it. After a request for 1000 bytes, one for 600 returns the same block, while one for 2000
// replaces it and loses the contents.
void* MP_NN_GetScratch(uint64_t size)
{
    // A request for 0 bytes is met by whatever is there, even null, so null means failure only for
    // a nonzero size.
    if (MP_NN_scratch_size >= size && (MP_NN_scratch != nullptr || size == 0))
        return MP_NN_scratch;
    // Freeing before allocating keeps the old and new blocks from existing together. It also means
    // that the old block is gone if the new one fails.
    std::free(MP_NN_scratch);
    MP_NN_scratch = nullptr;
    MP_NN_scratch_size = 0;
    if (MP_AllocationRefused())
        return nullptr;
    MP_NN_scratch = std::malloc(static_cast<size_t>(size));
    // A failed size is not kept: the next request, of any size, tries again.
    if (MP_NN_scratch != nullptr)
        MP_NN_scratch_size = size;
    return MP_NN_scratch;
}

void MP_NN_FreeBuffer()
{
    // While video processing is on, the buffer is kept, so a call does not guarantee that the
    // memory is returned.
    if (MP_UI_GetVideoProcessing() != 0)
        return;
    std::free(MP_NN_scratch);
    MP_NN_scratch = nullptr;
    MP_NN_scratch_size = 0;
}

// Counts the extra inputs that the options add to the source pixels. Position on, fourier 2 and
// gridsize 3 give 3 + 24 + 9 = 36; negative fourier or gridsize values add nothing.
int MP_NN_FeatureCount(int position, int fourier, int gridsize, int averages, uint64_t convolutionblur,
                       int convolutionblurchannel)
{
    int sp = position > 0 ? 3 : 0;
    // Equals (2 * fourier + 1) squared less one: 8 for 1, 24 for 2, 48 for 3.
    if (fourier > 0)
        sp += 4 * fourier * (fourier + 1);
    if (gridsize > 0)
        sp += gridsize * gridsize;
    for (int b = 0; b < 7; ++b)
        if (averages & (1 << b))
            ++sp;
    // These nine flags scale with the channel count; the higher flag groups below add a fixed
    // number whatever the channels.
    for (int b = 0; b < 9; ++b)
        if (convolutionblur & (uint64_t(1) << b))
            sp += convolutionblurchannel;
    for (int b : {12, 13, 14, 15, 20, 21, 22, 23})
        if (convolutionblur & (uint64_t(1) << b))
            sp += 2;
    // The one being shifted must be 64 bits wide here, as shifting a 32-bit int by 32 or more is
    // undefined.
    for (int b = 32; b <= 35; ++b)
        if (convolutionblur & (uint64_t(1) << b))
            sp += 3;
    for (int b = 40; b <= 43; ++b)
        if (convolutionblur & (uint64_t(1) << b))
            sp += 12;
    return sp;
}

// Writes five sizes to s, input first, using integer division that rounds down. A 3x3 source with
// 3 channels and no features gives N = 27, and one 3-channel destination pixel gives D = 3;
// extended -1 then yields 27, 16, 9, 4, 3, and extended 1 yields 27, 29, 32, 36, 3.
void MP_NN_LayerSizes(int sx, int sy, int sourcechannel, int dx, int dy, int destchannel, int features,
                      int extended, int* s)
{
    const int N = sx * sy * sourcechannel + features;
    const int D = dx * dy * destchannel;
    int s2, s3, s4;
    // Shares of N (the rest D) per hidden layer, in percent: narrowing shapes go from the input size
    // towards the output size, widening ones beyond both.
    switch (extended) {
    case 0:
        s2 = s3 = s4 = N;
        break;
    case 1:
        s2 = (108 * N + 25 * D) / 100;
        s3 = (116 * N + 50 * D) / 100;
        s4 = (125 * N + 75 * D) / 100;
        break;
    case 2:
        s2 = (120 * N + 50 * D) / 100;
        s3 = (145 * N + 70 * D) / 100;
        s4 = (170 * N + 90 * D) / 100;
        break;
    case -1:
        s2 = (56 * N + 44 * D) / 100;
        s3 = (25 * N + 75 * D) / 100;
        s4 = (6 * N + 94 * D) / 100;
        break;
    case -2:
        s2 = (42 * N + 58 * D) / 100;
        s3 = (12 * N + 88 * D) / 100;
        s4 = (N + 99 * D) / 100;
        break;
    case -3:
        s2 = (75 * N + 25 * D) / 100;
        s3 = (50 * N + 50 * D) / 100;
        s4 = (25 * N + 75 * D) / 100;
        break;
    case -4:
        s2 = s3 = s4 = (10 * N + 90 * D) / 100;
        break;
    case -5:
        s2 = s3 = s4 = (5 * N + 95 * D) / 100;
        break;
    // Any value without its own case lands here, not just 3, and gets the widest layers: 43, 51
    // and 57 for N = 27 and D = 3.
    default:
        s2 = (150 * N + 100 * D) / 100;
        s3 = (180 * N + 100 * D) / 100;
        s4 = 2 * N + D;
        break;
    }
    s[0] = N;
    s[1] = s2;
    s[2] = s3;
    s[3] = s4;
    s[4] = D;
}

// Stops at the first broken rule and points why at a string literal, which needs no freeing. A
// null why is accepted, and on success it is left untouched.
bool MP_NN_CheckDescription(const MP_NN_Description& d, const char** why, int maxDestBlock)
{
    auto refuse = [why](const char* text) {
        if (why)
            *why = text;
        return false;
    };
    auto oneOrThree = [](int c) { return c == 1 || c == 3; };
    if (!oneOrThree(d.sourcechannel) || !oneOrThree(d.destchannel) || !oneOrThree(d.convolutionblurchannel))
        return refuse("channel counts must be 1 or 3");
    if (d.dx < 1 || d.dx > maxDestBlock || d.dy < 1 || d.dy > maxDestBlock)
        return refuse(maxDestBlock == 3 ? "destination block must be 1 to 3 pixels wide and high"
                                        : "destination block size out of range");
    if (d.sx < 1 || d.sx > MP_NN_MAXBLOCK || d.sy < 1 || d.sy > MP_NN_MAXBLOCK)
        return refuse("source block size out of range");
    // Must come before the feature count, which is computed in int and grows with the square of
    // both options.
    if (d.fourier > MP_NN_MAXFOURIER || d.gridsize > MP_NN_MAXGRID)
        return refuse("feature options out of range");
    const int64_t features = MP_NN_FeatureCount(d.position, d.fourier, d.gridsize, d.averages, d.convolutionblur,
                                                d.convolutionblurchannel);
    const int64_t N = int64_t(d.sx) * d.sy * d.sourcechannel + features;
    if (d.s1 != N)
        return refuse("input layer does not match the block and the features");
    const int64_t D = int64_t(d.dx) * d.dy * d.destchannel;
    const int layers[5] = {d.s1, d.s2, d.s3, d.s4, d.se};
    // Starts at 1 because the input layer was already matched exactly. The lower bound D is the
    // same one that MP_NN_Configure enforces by raising small layers.
    for (int k = 1; k < 5; ++k)
        if (layers[k] < D || layers[k] > MP_NN_MAXNEURONS)
            return refuse("layer sizes out of range");
    if (d.s1 > MP_NN_MAXNEURONS)
        return refuse("layer sizes out of range");
    // Two layers can each be within the neuron limit while their product still exceeds the weight
    // limit.
    for (int k = 0; k < 4; ++k)
        if (MP_NN_MatrixCount(layers[k], layers[k + 1]) > MP_NN_MAXWEIGHTS)
            return refuse("weight matrix too large");
    return true;
}

// Returns 0 on success and -1 on failure, and in both cases the previous weights are gone. On
// success the matrices hold zeros until MP_NN_InitWeights or the caller fills them.
int MP_NN_Configure(int sx, int sy, int dx, int dy, int step, int subdivide, int sourcechannel, int destchannel,
                    int traingridsizew, int traingridsizeh, int position, int fourier, int extended,
                    int permutation, int contrast, int gridsize, int averages, uint64_t convolutionblur,
                    int convolutionblurchannel, int s1, int s2, int s3, int s4, int se, int seed)
{
    freeMatrices();
    MP_NeuralNetwork& n = MP_NN;
    MP_NN_Description& d = n.d;
    n.traingridsizew = traingridsizew;
    n.traingridsizeh = traingridsizeh;
    n.permutation = permutation;
    n.contrast = contrast;
    // Only the low 16 bits count, and they are copied into both halves: 0x12345 is stored as
    // 0x23452345. Seeds that differ only in higher bits therefore give the same weights.
    const uint32_t half = static_cast<uint32_t>(seed) & 0xFFFFu;
    n.seed = half | (half << 16);
    d.sourcechannel = sourcechannel;
    d.destchannel = destchannel;
    d.position = position;
    d.fourier = fourier;
    d.extended = extended;
    d.gridsize = gridsize;
    d.averages = averages;
    d.convolutionblur = convolutionblur;
    d.convolutionblurchannel = convolutionblurchannel;
    n.sp = MP_NN_FeatureCount(position, fourier, gridsize, averages, convolutionblur, convolutionblurchannel);
    d.sx = sx;
    d.sy = sy;
    d.dx = dx;
    d.dy = dy;

    int s[5];
    // Explicit sizes are taken only as a full set; a single zero among them discards the other
    // four and derives all five.
    if (s1 > 0 && s2 > 0 && s3 > 0 && s4 > 0 && se > 0) {
        s[0] = s1;
        s[1] = s2;
        s[2] = s3;
        s[3] = s4;
        s[4] = se;
    } else {
        MP_NN_LayerSizes(sx, sy, sourcechannel, dx, dy, destchannel, n.sp, extended, s);
    }
    // No hidden or output layer may be narrower than the destination block. With N = 1, D = 3 and
    // extended 0, the derived hidden size 1 is raised to 3; the input layer is left as it is.
    const int D = dx * dy * destchannel;
    for (int k = 1; k < 5; ++k)
        if (s[k] < D)
            s[k] = D;
    d.s1 = s[0];
    d.s2 = s[1];
    d.s3 = s[2];
    d.s4 = s[3];
    d.se = s[4];

    bool ok = true;
    for (int k = 0; k < 4 && ok; ++k) {
        const int64_t count = MP_NN_MatrixCount(s[k], s[k + 1]);
        // The count is checked before it is cast to size_t, where a negative one would turn into a
        // huge size.
        if (count <= 0 || count > MP_NN_MAXWEIGHTS || MP_AllocationRefused()) {
            ok = false;
            break;
        }
        n.W[k] = static_cast<float*>(std::calloc(static_cast<size_t>(count), sizeof(float)));
        ok = n.W[k] != nullptr;
    }
    n.iter = 0;
    n.time = 0.0;
    n.error = n.error_overfit = n.error_overfit_last = n.error_overfit_last2 = 1e9f;
    n.eta = kInitialEta;
    n.step = step;
    n.subdivide = subdivide;
    if (!ok) {
        // A record with sizes but absent matrices would reach the forward pass; leave no network instead.
        MP_NN_Reset();
        // The reset just above also released matrices allocated before the loop failed.
        return -1;
    }
    return 0;
}

// Leaves channel counts, seed, contrast, step, subdivide and the training images alone; zero layer
// sizes and null matrices mark the absence of a network.
void MP_NN_Reset()
{
    MP_NeuralNetwork& n = MP_NN;
    MP_NN_Description& d = n.d;
    d.convolutionblurchannel = 1;
    d.position = d.fourier = d.extended = d.gridsize = d.averages = 0;
    n.permutation = 0;
    d.convolutionblur = 0;
    d.sx = d.sy = d.dx = d.dy = 0;
    d.s1 = d.s2 = d.s3 = d.s4 = d.se = 0;
    freeMatrices();
    n.iter = 0;
    n.time = 0.0;
    n.error = n.error_overfit = n.error_overfit_last = n.error_overfit_last2 = 1e9f;
    n.eta = 0.5f;
}

// Shifts and scales the values in place to mean 0 and deviation 1; stride counts floats, not
// bytes. The pair 2, 6 has mean 4 and deviation 2 and becomes -1, 1.
void MP_NN_Standardize(int count, int stride, float* values)
{
    if (count <= 0 || values == nullptr)
        return;
    float sum = 0.0f;
    for (int i = 0; i < count; ++i)
        sum += values[static_cast<int64_t>(i) * stride];
    const float mean = sum / static_cast<float>(count);
    float sq = 0.0f;
    for (int i = 0; i < count; ++i) {
        const float v = values[static_cast<int64_t>(i) * stride] - mean;
        sq += v * v;
    }
    float deviation = std::sqrt(sq / static_cast<float>(count));
    // Equal values have deviation 0; the floor turns them into 0 instead of dividing 0 by 0. A
    // neuron with a single input thus ends with weight 0.
    if (deviation < 0.001f)
        deviation = 0.001f;
    for (int i = 0; i < count; ++i) {
        float& v = values[static_cast<int64_t>(i) * stride];
        v = (v - mean) / deviation;
    }
}

// Works on one neuron's input weights at a time. The biases lie behind all the rows and are not
// touched.
void MP_NN_StandardizeWeights()
{
    for (int k = 0; k < 4; ++k) {
        float* w = MP_NN.W[k];
        if (!w)
            continue;
        const int nIn = layerOf(k), nOut = layerOf(k + 1);
        for (int j = 0; j < nOut; ++j)
            MP_NN_Standardize(nIn, 1, w + static_cast<int64_t>(j) * nIn);
    }
}

// Call after MP_NN_Configure, which sets the seed, sizes and matrices. Reseeding first makes the
// weights repeatable for the same seed and layer sizes; changing the order of the draws would
// change the network a seed produces.
void MP_NN_InitWeights()
{
    MP_SetRandomSeed(static_cast<int>(MP_NN.seed));
    for (int k = 0; k < 4; ++k) {
        float* w = MP_NN.W[k];
        if (!w)
            continue;
        const int nIn = layerOf(k), nOut = layerOf(k + 1);
        // Biases follow the full block of weights: with 27 inputs and 16 neurons, they occupy
        // indices 432 to 447.
        float* bias = w + static_cast<int64_t>(nOut) * nIn;
        // Per neuron: its input weights in input order, then its bias.
        for (int j = 0; j < nOut; ++j) {
            float* row = w + static_cast<int64_t>(j) * nIn;
            for (int i = 0; i < nIn; ++i)
                row[i] = static_cast<float>(MP_Random()) / 32767.0f * kInitScale - kInitOffset;
            bias[j] = static_cast<float>(MP_Random()) / 32767.0f * kInitScale - kInitOffset;
        }
    }
    if (kStandardize > 0)
        MP_NN_StandardizeWeights();
}

// Overwrites the progress values only, so a caller resuming training must supply the weights
// separately. It has to run after MP_NN_Configure, which would set these fields back to their
// starting values.
void MP_NN_SetTrainingState(float error, float errorOverfit, float errorOverfitLast, float errorOverfitLast2,
                            float eta, float time, int iter)
{
    MP_NN.error = error;
    MP_NN.error_overfit = errorOverfit;
    MP_NN.error_overfit_last = errorOverfitLast;
    MP_NN.error_overfit_last2 = errorOverfitLast2;
    MP_NN.eta = eta;
    MP_NN.time = time;
    MP_NN.iter = iter;
}

// Zero and negative values become 1.
void MP_NN_SetSubdivide(int n) { MP_NN.subdivide = n > 0 ? n : 1; }

// Input neurons are left out: layers of 27, 16, 9, 4, 3 give 32.
unsigned MP_NN_GetNeuronCount()
{
    const MP_NN_Description& d = MP_NN.d;
    return unsigned(d.s2) + unsigned(d.s3) + unsigned(d.s4) + unsigned(d.se);
}

// Derived from the layer sizes, not from which matrices are allocated.
int64_t MP_NN_GetWeightCount()
{
    return MP_NN_GetWeightCount1() + MP_NN_GetWeightCount2() + MP_NN_GetWeightCount3() + MP_NN_GetWeightCount4();
}

int MP_NN_GetSourceBlockWidth() { return MP_NN.d.sx; }
int MP_NN_GetSourceBlockHeight() { return MP_NN.d.sy; }
int MP_NN_GetDestBlockWidth() { return MP_NN.d.dx; }
int MP_NN_GetDestBlockHeight() { return MP_NN.d.dy; }
int MP_NN_GetFeatureInputs() { return MP_NN.sp; }
int MP_NN_GetInputNeurons() { return MP_NN.d.s1; }
int MP_NN_GetHidden1Neurons() { return MP_NN.d.s2; }
int MP_NN_GetHidden2Neurons() { return MP_NN.d.s3; }
int MP_NN_GetHidden3Neurons() { return MP_NN.d.s4; }
int MP_NN_GetOutputNeurons() { return MP_NN.d.se; }
float MP_NN_GetError() { return MP_NN.error; }
float MP_NN_GetErrorOverfit() { return MP_NN.error_overfit; }
float MP_NN_GetErrorOverfitLast() { return MP_NN.error_overfit_last; }
float MP_NN_GetErrorOverfitLast2() { return MP_NN.error_overfit_last2; }
double MP_NN_GetTime() { return MP_NN.time; }
int MP_NN_GetIterations() { return MP_NN.iter; }
int MP_NN_GetStep() { return MP_NN.step; }
int MP_NN_GetSubdivide() { return MP_NN.subdivide; }
int MP_NN_GetSourceChannels() { return MP_NN.d.sourcechannel; }
int MP_NN_GetDestChannels() { return MP_NN.d.destchannel; }
float MP_NN_GetEta() { return MP_NN.eta; }
int MP_NN_GetPosition() { return MP_NN.d.position; }
int MP_NN_GetFourier() { return MP_NN.d.fourier; }
int MP_NN_GetGridSize() { return MP_NN.d.gridsize; }
int MP_NN_GetAverages() { return MP_NN.d.averages; }
int MP_NN_GetExtended() { return MP_NN.d.extended; }
int MP_NN_GetPermutation() { return MP_NN.permutation; }
int MP_NN_GetContrast() { return MP_NN.contrast; }
uint64_t MP_NN_GetConvolutionFlags() { return MP_NN.d.convolutionblur; }
int MP_NN_GetConvolutionBlurChannel() { return MP_NN.d.convolutionblurchannel; }
int MP_NN_GetTrainGridWidth() { return MP_NN.traingridsizew; }
int MP_NN_GetTrainGridHeight() { return MP_NN.traingridsizeh; }
uint32_t MP_NN_GetSeed() { return MP_NN.seed; }
// The four weight pointers remain owned by the network and go stale at the next MP_NN_Configure or
// MP_NN_Reset; after a reset they are null.
float* MP_NN_GetWeights1() { return MP_NN.W[0]; }
float* MP_NN_GetWeights2() { return MP_NN.W[1]; }
float* MP_NN_GetWeights3() { return MP_NN.W[2]; }
float* MP_NN_GetWeights4() { return MP_NN.W[3]; }
int64_t MP_NN_GetWeightCount1() { return MP_NN_MatrixCount(MP_NN.d.s1, MP_NN.d.s2); }
int64_t MP_NN_GetWeightCount2() { return MP_NN_MatrixCount(MP_NN.d.s2, MP_NN.d.s3); }
int64_t MP_NN_GetWeightCount3() { return MP_NN_MatrixCount(MP_NN.d.s3, MP_NN.d.s4); }
int64_t MP_NN_GetWeightCount4() { return MP_NN_MatrixCount(MP_NN.d.s4, MP_NN.d.se); }
// Returns a copy, so editing it does not alter the network.
MP_NN_Description MP_NN_GetDescription() { return MP_NN.d; }

// Frees the old images before looking at the size. A zero width or height is a valid way to ask
// for no images and returns 0, even if the other is negative; otherwise a negative size returns
// -1.
int MP_NN_AllocTrainImages(int w, int h)
{
    MP_NN_FreeTrainImages();
    if (w <= 0 || h <= 0)
        return w == 0 || h == 0 ? 0 : -1;
    // Three samples per pixel, multiplied in 64 bits: 100 by 50 pixels make 15000 samples per
    // image.
    const uint64_t samples = uint64_t(w) * uint64_t(h) * 3u;
    if (MP_AllocationRefused())
        return -1;
    auto* a = static_cast<unsigned short*>(std::calloc(samples, sizeof(unsigned short)));
    auto* b = a ? static_cast<unsigned short*>(std::calloc(samples, sizeof(unsigned short))) : nullptr;
    if (!a || !b) {
        // The second image is null on this path, so only the first can need freeing. The record
        // receives its pointers and dimensions only once both images exist.
        std::free(a);
        return -1;
    }
    MP_NN.trainSource = a;
    MP_NN.trainDest = b;
    MP_NN.imagewidth = w;
    MP_NN.imageheight = h;
    return 0;
}

// May be called with no images, since free ignores null. Clearing the dimensions with the pointers
// keeps the getters consistent.
void MP_NN_FreeTrainImages()
{
    std::free(MP_NN.trainSource);
    std::free(MP_NN.trainDest);
    MP_NN.trainSource = MP_NN.trainDest = nullptr;
    MP_NN.imagewidth = MP_NN.imageheight = 0;
}

// Null until MP_NN_AllocTrainImages succeeds, and invalid after the next allocation or free of the
// images.
unsigned short* MP_NN_GetTrainSourceImage() { return MP_NN.trainSource; }
unsigned short* MP_NN_GetTrainDestImage() { return MP_NN.trainDest; }
int MP_NN_GetTrainImageWidth() { return MP_NN.imagewidth; }
int MP_NN_GetTrainImageHeight() { return MP_NN.imageheight; }
