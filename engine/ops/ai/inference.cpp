// Network inference: every pixel of a 16-bit RGB image is the centre of one block evaluation; the network's
// destination block is written around it, blended with the source by intensity times a masking curve of
// the source grey, and overlapping blocks are averaged. The record of the trainer is borrowed as the
// working description and restored on every return.
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/core/buffers.h"
#include "engine/core/curves.h"
#include "engine/core/mathutil.h"
#include "engine/core/progress.h"
#include "engine/core/runlock.h"
#include "engine/core/settings/calc.h"
#include "engine/core/tasks.h"
#include "engine/ops/ai/network.h"
#include "engine/ops/ai/network_state.h"

namespace {

// Masking table: weight 0..1 of the network result by source grey (R + G + B) / 3.
float g_maskTable[MP_CURVE_TABLE_SIZE];

// Per-band work vectors of one forward block (see ForwardNet), one slice per band of a pass; grown, never
// shrunk, so repeated runs allocate nothing.
float* g_vectors = nullptr;
uint64_t g_vectorFloats = 0;

int g_lastPasses = 0;

// Installs a network's description in the trainer's record for one run (with its feature count) and puts
// the trainer's own back when the run ends, whichever way it ends.
class BorrowedRecord {
public:
    explicit BorrowedRecord(const MP_NN_Description& d) : saved_(MP_NN.d), savedSp_(MP_NN.sp)
    {
        MP_NN.d = d;
        MP_NN.sp = MP_NN_FeatureCount(d.position, d.fourier, d.gridsize, d.averages, d.convolutionblur,
                                      d.convolutionblurchannel);
    }
    BorrowedRecord(const BorrowedRecord&) = delete;
    BorrowedRecord& operator=(const BorrowedRecord&) = delete;
    ~BorrowedRecord()
    {
        MP_NN.d = saved_;
        MP_NN.sp = savedSp_;
    }

private:
    MP_NN_Description saved_;
    int savedSp_;
};

// ---- The forward pass
//
// A neuron's sum is formed in one fixed order, whatever block, band or thread computes it: the first
// n - n % 8 products in eight lanes (lane k takes the inputs k, k + 8, k + 16, ...), joined as
// ((l0 + l4) + (l1 + l5)) + ((l2 + l6) + (l3 + l7)), then the remaining products one by one into a tail
// that is added last. Products are rounded before they are added (no fused multiply-add).
//
// The pass runs four neighbouring pixels at once, one pixel per lane of a four-float vector: a layer's
// values are stored value-major (value i of pixel p at 4 i + p), so every weight is loaded once for four
// pixels and the eight lanes, the tail, the activation and its exponential all run as plain vector
// arithmetic, each lane doing exactly the scalar operations of its pixel.

// Pixels of one vector, and vectors of one forward block: two independent chains of layers keep the
// processor busy while the other waits for its exponentials and divisions (small networks are bound by
// that wait).
constexpr int kBlock = 4;
constexpr int kGroups = 2;
constexpr int kPixels = kBlock * kGroups;

using Float4 = float __attribute__((vector_size(16)));
using Double2 = double __attribute__((vector_size(16)));
using Bits2 = uint64_t __attribute__((vector_size(16)));

inline Float4 load4(const float* p)
{
    Float4 v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

inline void store4(float* p, Float4 v) { std::memcpy(p, &v, sizeof v); }

inline Float4 splat(float v) { return Float4{v, v, v, v}; }

// e^x rounded to float, evaluated in double: x 32 / ln 2 = k + r with integer k and |r| <= 1/2, so
// e^x = 2^(k / 32) 2^(r / 32). 2^(k / 32) is the table entry of k mod 32 with k div 32 added to its
// exponent field; 2^(r / 32) is a cubic in r with a relative error near 2^-34, far below the rounding to
// float, so the result is the one the C library's expf gives. Arguments beyond -104..89 are held there
// (their results are 0 and infinity in float either way); not a number stays so.
struct Exp2Table {
    // Entry i: the bits of 2^(i / 32) minus i << 47, so adding k << 47 for k = 32 q + i gives 2^(q + i / 32).
    uint64_t bits[32];
    Exp2Table()
    {
        for (int i = 0; i < 32; ++i) {
            const double v = static_cast<double>(std::exp2(static_cast<long double>(i) / 32.0L));
            uint64_t b;
            std::memcpy(&b, &v, sizeof b);
            bits[i] = b - (static_cast<uint64_t>(i) << 47);
        }
    }
};
const Exp2Table g_exp2;

inline Double2 exp2Half(Double2 x)
{
    constexpr double kScale = 0x1.71547652b82fep+0 * 32.0;  // 32 / ln 2
    constexpr double kRound = 0x1.8p+52;                    // adding it rounds to an integer in the low bits
    constexpr double c0 = 0x1.c6af84b912394p-5 / (32.0 * 32.0 * 32.0);
    constexpr double c1 = 0x1.ebfce50fac4f3p-3 / (32.0 * 32.0);
    constexpr double c2 = 0x1.62e42ff0c52d6p-1 / 32.0;
    const Double2 z = kScale * x;
    const Double2 rounded = z + kRound;
    Bits2 k;
    std::memcpy(&k, &rounded, sizeof k);
    const Double2 r = z - (rounded - kRound);
    const Bits2 table = {g_exp2.bits[k[0] % 32], g_exp2.bits[k[1] % 32]};
    const Bits2 sbits = table + (k << 47);
    Double2 s;
    std::memcpy(&s, &sbits, sizeof s);
    return ((c0 * r + c1) * (r * r) + (c2 * r + 1.0)) * s;
}

inline Float4 exp4(Float4 x)
{
    x = x < -104.0f ? splat(-104.0f) : x;
    x = x > 89.0f ? splat(89.0f) : x;
    const Double2 lo = exp2Half(__builtin_convertvector(__builtin_shufflevector(x, x, 0, 1), Double2));
    const Double2 hi = exp2Half(__builtin_convertvector(__builtin_shufflevector(x, x, 2, 3), Double2));
    using Float2 = float __attribute__((vector_size(8)));
    const Float2 l = __builtin_convertvector(lo, Float2), h = __builtin_convertvector(hi, Float2);
    return __builtin_shufflevector(l, h, 0, 1, 2, 3);
}

// sigma(z) = 1 / (1 + exp(-z / 2)) in single precision, four at a time.
inline Float4 sigma4(Float4 z) { return splat(1.0f) / (splat(1.0f) + exp4(-z * 0.5f)); }

// One layer for the four pixels of a block: out[j] = sigma(W row j . in + bias j), both value-major.
inline void layer4(const float* W, const float* in, int nIn, float* out, int nOut)
{
    const float* bias = W + static_cast<int64_t>(nOut) * nIn;
    const int full = nIn & ~7;
    for (int j = 0; j < nOut; ++j) {
        const float* w = W + static_cast<int64_t>(j) * nIn;
        Float4 lane[8] = {};
        for (int i = 0; i < full; i += 8)
            for (int k = 0; k < 8; ++k)
                lane[k] += splat(w[i + k]) * load4(in + 4 * (i + k));
        Float4 tail = {};
        for (int i = full; i < nIn; ++i)
            tail += splat(w[i]) * load4(in + 4 * i);
        const Float4 sum = (((lane[0] + lane[4]) + (lane[1] + lane[5])) + ((lane[2] + lane[6]) + (lane[3] + lane[7]))) +
                           tail;
        store4(out + 4 * j, sigma4(sum + splat(bias[j])));
    }
}

// Layer sizes, matrices and the layout of one block's work vectors: the input vectors pixel by pixel,
// then per group of four pixels the five layers value-major.
struct ForwardNet {
    const float* W[4];
    int n[5];
    int blockFloats;  // floats of one block's vectors

    ForwardNet(const float* const* weights, const int* sizes) : W{}, n{}, blockFloats(kPixels * sizes[0])
    {
        for (int k = 0; k < 4; ++k)
            W[k] = weights[k];
        for (int k = 0; k < 5; ++k) {
            n[k] = sizes[k];
            blockFloats += kPixels * sizes[k];
        }
    }
};

// Destination values a pixel's outputs can fill: a 3 x 3 block of RGB.
constexpr int kMaxDestinationValues = 27;

// Runs the forward pass over row y, a block of eight pixels at a time (a short last block repeats its last
// pixel in the spare lanes), and hands each pixel's first `used` outputs to emit(outputs, x).
template <typename Emit>
inline void forwardRow(const ForwardNet& net, float* work, const unsigned short* source, int y, int w, int h,
                       int used, Emit&& emit)
{
    const int s1 = net.n[0];
    float* pixels = work;
    float* v[kGroups][5];
    float* at = pixels + kPixels * s1;
    for (int g = 0; g < kGroups; ++g)
        for (int k = 0; k < 5; ++k) {
            v[g][k] = at;
            at += kBlock * net.n[k];
        }
    for (int x0 = 0; x0 < w; x0 += kPixels) {
        const int count = w - x0 < kPixels ? w - x0 : kPixels;
        for (int q = 0; q < count; ++q)
            MP_NN_InputVector(pixels + q * s1, source, x0 + q, y, w, h);
        for (int g = 0; g < kGroups; ++g)
            for (int i = 0; i < s1; ++i)
                for (int p = 0; p < kBlock; ++p) {
                    const int q = g * kBlock + p;
                    v[g][0][kBlock * i + p] = pixels[(q < count ? q : count - 1) * s1 + i];
                }
        for (int k = 0; k < 4; ++k)
            for (int g = 0; g < kGroups; ++g)
                layer4(net.W[k], v[g][k], net.n[k], v[g][k + 1], net.n[k + 1]);
        for (int q = 0; q < count; ++q) {
            const float* outputs = v[q / kBlock][4] + q % kBlock;
            float out[kMaxDestinationValues];
            for (int c = 0; c < used; ++c)
                out[c] = outputs[kBlock * c];
            emit(out, x0 + q);
        }
    }
}

struct RunState {
    const unsigned short* source;
    unsigned short* destination;
    int w, h;
    float intensity;
    ForwardNet net;
    int dx, dy, destchannel;
};

// Blend weight t at target pixel p and the blended channel values v.
inline void blended(const RunState& s, const float* o, const unsigned short* src, float* v)
{
    const float t = s.intensity * g_maskTable[(src[0] + src[1] + src[2]) / 3];
    for (int c = 0; c < 3; ++c) {
        float out = s.destchannel == 1 ? o[0] : o[c];
        out = out < 0.0f ? 0.0f : (out > 1.0f ? 1.0f : out);
        const float value = out * 65535.0f * t + static_cast<float>(src[c]) * (1.0f - t);
        // A curve of a damaged record can give t outside 0..1 or not a number: held to the 16-bit range.
        v[c] = value > 0.0f ? (value < 65535.0f ? value : 65535.0f) : 0.0f;
    }
}

void writeBlock1(const RunState& s, const float* o, int x, int y)
{
    const size_t at = (static_cast<size_t>(y) * s.w + x) * 3;
    float v[3];
    blended(s, o, s.source + at, v);
    for (int c = 0; c < 3; ++c)
        s.destination[at + c] = static_cast<unsigned short>(v[c]);
}

// Overlapping blocks of side n (2 or 3): each position adds trunc(v / m), m the number of blocks covering the
// target, so the covering blocks sum to their mean. Only target rows in first..end - 1 are written.
void writeBlockN(const RunState& s, const float* o, int x, int y, int n, int first, int end)
{
    const int lo = -1, hi = n == 2 ? 0 : 1;
    const int w = s.w, h = s.h;
    for (int oy = lo; oy <= hi; ++oy)
        for (int ox = lo; ox <= hi; ++ox, o += s.destchannel) {
            const int ty = y + oy, tx = x + ox;
            if (ty < first || ty >= end || tx < 0 || tx >= w)
                continue;
            float m;
            if (n == 2) {
                const bool lastCol = tx == w - 1, lastRow = ty == h - 1;
                m = lastCol && lastRow ? 1.0f : (lastCol || lastRow ? 2.0f : 4.0f);
            } else {
                m = 9.0f;
                if (tx == 0 || tx == w - 1)
                    m /= 1.5f;
                if (ty == 0 || ty == h - 1)
                    m /= 1.5f;
            }
            const size_t at = (static_cast<size_t>(ty) * w + tx) * 3;
            float v[3];
            blended(s, o, s.source + at, v);
            for (int c = 0; c < 3; ++c)
                s.destination[at + c] = static_cast<unsigned short>(s.destination[at + c] +
                                                                    MP_truncToInt(v[c] / m));
        }
}

void applyBand(TaskFuncParams t)
{
    const RunState& s = *static_cast<const RunState*>(t.shared);
    float* work = g_vectors + static_cast<size_t>(t.band_index) * s.net.blockFloats;
    const int S = t.first_row, U = t.end_row;
    // Rows whose block reaches into the band: y - dy / 2 < U and S < y + (dy + 1) / 2.
    int y0 = S - (s.dy + 1) / 2 + 1, y1 = U + s.dy / 2;
    y0 = y0 < 0 ? 0 : y0;
    y1 = y1 > s.h ? s.h : y1;
    for (int y = y0; y < y1; ++y) {
        if (s.dx == 1 && s.dy == 1)
            forwardRow(s.net, work, s.source, y, s.w, s.h, s.destchannel,
                       [&](const float* out, int x) { writeBlock1(s, out, x, y); });
        else if (s.dx == s.dy)
            forwardRow(s.net, work, s.source, y, s.w, s.h, s.dx * s.dy * s.destchannel,
                       [&](const float* out, int x) { writeBlockN(s, out, x, y, s.dx, S, U); });
    }
}

}  // namespace

int MP_NN_PassCount(int w, int h, int64_t weights)
{
    const float f = static_cast<float>(w) * static_cast<float>(h) / 10000000.0f * static_cast<float>(weights) /
                    2000.0f;
    return MP_toInt(f, 1, 5);
}

int MP_NN_LastPassCount() { return g_lastPasses; }

void MP_NN_Apply(const unsigned short* source, unsigned short* destination, int w, int h, float intensity,
                 float x0, float x1, float x2, float x3, float x4, float x5, float y0, float y1, float y2,
                 float y3, float y4, float y5, const float* W1, const float* W2, const float* W3,
                 const float* W4, int sx, int sy, int sourcechannel, int dx, int dy, int destchannel, int s1,
                 int s2, int s3, int s4, int se, int position, int fourier, int gridsize, int averages,
                 int extended, uint64_t convolutionblur, int convolutionblurchannel, int progressCode,
                 float progressOffset, float progressSpan)
{
    MP_EngineRunLock lock;
    if (!source || !destination || w <= 0 || h <= 0)
        return;
    const BorrowedRecord borrowed({sx, sy, sourcechannel, dx, dy, destchannel, s1, s2, s3, s4, se, position, fourier,
                                   gridsize, averages, extended, convolutionblur, convolutionblurchannel});
    const MP_NN_Description& d = MP_NN.d;

    // A description that does not fit its block and options, or a missing matrix, would read past the
    // vectors or the weights: such a network is not run.
    if (!MP_NN_CheckDescription(d, nullptr) || !W1 || !W2 || !W3 || !W4) {
        return;
    }
    if (!MP_NN_PrepareFeatures(source, w, h)) {
        return;
    }
    MP_NN_ComputeMeans(source, w, h);
    MP_cubicSplineFromCoefficients(0, MP_CURVE_TABLE_SIZE, g_maskTable, x0, x1, x2, x3, x4, x5, y0, y1, y2, y3,
                                   y4, y5);

    const float* const matrices[4] = {W1, W2, W3, W4};
    const int sizes[5] = {s1, s2, s3, s4, se};
    RunState s{source, destination, w, h, intensity, ForwardNet(matrices, sizes), dx, dy, destchannel};

    const int bands = 2 * MP_UI_GetThreadCount();
    const uint64_t floats = uint64_t(bands) * uint64_t(s.net.blockFloats);
    if (floats > g_vectorFloats) {
        std::free(g_vectors);
        g_vectorFloats = 0;
        g_vectors = MP_AllocationRefused() ? nullptr : static_cast<float*>(std::malloc(floats * sizeof(float)));
        if (!g_vectors) {
            MP_NN_FreeBuffer();
            return;
        }
        g_vectorFloats = floats;
    }

    if (dx > 1 || dy > 1)
        std::memset(destination, 0, static_cast<size_t>(w) * static_cast<size_t>(h) * 6);

    const int64_t weights = MP_NN_MatrixCount(s1, s2) + MP_NN_MatrixCount(s2, s3) + MP_NN_MatrixCount(s3, s4) +
                            MP_NN_MatrixCount(s4, se);
    MP_BandPlan plan;
    plan.total = h;
    plan.bands = bands;
    plan.passes = MP_NN_PassCount(w, h, weights);
    plan.split = MP_BandSplit::Float;
    plan.progress = MP_BandProgress::Passes;
    g_lastPasses = plan.passes;

    const int code = MP_progress_code;
    const float base = MP_progress_base, scale = MP_progress_scale;
    MP_SetProgressTarget(progressCode, progressOffset, progressSpan);
    MP_MT_Run(applyBand, MP_MT_Task(&s), plan);
    MP_SetProgressTarget(code, base, scale);

    // The trainer scratch is kept between video frames only.
    MP_NN_FreeBuffer();
}

void MP_NN_ApplyCurrent(const unsigned short* source, unsigned short* destination, int w, int h, float intensity,
                        float x0, float x1, float x2, float x3, float x4, float x5, float y0, float y1, float y2,
                        float y3, float y4, float y5, int progressCode, float progressOffset,
                        float progressSpan)
{
    MP_EngineRunLock lock;
    const MP_NeuralNetwork& n = MP_NN;
    const MP_NN_Description d = n.d;
    MP_NN_Apply(source, destination, w, h, intensity, x0, x1, x2, x3, x4, x5, y0, y1, y2, y3, y4, y5, n.W[0],
                n.W[1], n.W[2], n.W[3], d.sx, d.sy, d.sourcechannel, d.dx, d.dy, d.destchannel, d.s1, d.s2, d.s3,
                d.s4, d.se, d.position, d.fourier, d.gridsize, d.averages, d.extended, d.convolutionblur,
                d.convolutionblurchannel, progressCode, progressOffset, progressSpan);
}

// ---- Weight-plane inference of the HDR merge weights and the AI masks

int32_t MP_AIOutputTable[65536];

namespace {

struct HDRState {
    const unsigned short* source;
    unsigned short* destination;
    int w, h;
    ForwardNet net;
    int destchannel;
};

// Each band owns its vectors for the task, as the weight workers of the merge do; a band that cannot get
// them keeps its rows.
void hdrBand(TaskFuncParams t)
{
    const HDRState& s = *static_cast<const HDRState*>(t.shared);
    if (MP_AllocationRefused())
        return;
    float* work = static_cast<float*>(std::malloc(static_cast<size_t>(s.net.blockFloats) * sizeof(float)));
    if (!work)
        return;
    for (int y = t.first_row; y < t.end_row; ++y) {
        unsigned short* row = s.destination + static_cast<size_t>(y) * s.w;
        forwardRow(s.net, work, s.source, y, s.w, s.h, s.destchannel, [&](const float* out, int x) {
            int level;
            if (s.destchannel == 3) {
                const float sum = MP_clamp(out[0] + out[1] + out[2], 0.0f, 3.0f);
                level = MP_toInt(sum * 0.33333f * 65535.0f, 0, 65535);
            } else if (s.destchannel == 1) {
                level = MP_toInt(MP_clamp(out[0], 0.0f, 1.0f) * 65535.0f, 0, 65535);
            } else {
                return;
            }
            row[x] = static_cast<unsigned short>(MP_AIOutputTable[level]);
        });
    }
    std::free(work);
}

}  // namespace

bool MP_NN_ApplyHDR(const unsigned short* source, unsigned short* destination, int w, int h, const float* W1,
                    const float* W2, const float* W3, const float* W4, int sx, int sy, int sourcechannel, int dx,
                    int dy, int destchannel, int s1, int s2, int s3, int s4, int se, int position, int fourier,
                    int gridsize, int averages, int extended, uint64_t convolutionblur, int convolutionblurchannel,
                    int progressCode, float progressBase, float progressScale, int bands, int passes)
{
    MP_EngineRunLock lock;
    if (!source || !destination || w <= 0 || h <= 0)
        return false;
    const BorrowedRecord borrowed({sx, sy, sourcechannel, dx, dy, destchannel, s1, s2, s3, s4, se, position, fourier,
                                   gridsize, averages, extended, convolutionblur, convolutionblurchannel});
    const MP_NN_Description& d = MP_NN.d;
    if (!MP_NN_CheckDescription(d, nullptr) || !W1 || !W2 || !W3 || !W4 || !MP_NN_PrepareFeatures(source, w, h)) {
        return false;
    }
    MP_NN_ComputeMeans(source, w, h);
    if (dx > 1 || dy > 1)
        std::memset(destination, 0, static_cast<size_t>(w) * static_cast<size_t>(h) * 2);
    const float* const matrices[4] = {W1, W2, W3, W4};
    const int sizes[5] = {s1, s2, s3, s4, se};
    HDRState s{source, destination, w, h, ForwardNet(matrices, sizes), destchannel};
    MP_BandPlan plan;
    plan.total = h;
    plan.bands = bands;
    plan.passes = passes;
    plan.split = MP_BandSplit::Float;
    plan.progress = MP_BandProgress::Passes;
    const int code = MP_progress_code;
    const float base = MP_progress_base, scale = MP_progress_scale;
    MP_SetProgressTarget(progressCode, progressBase, progressScale);
    MP_MT_Run(hdrBand, MP_MT_Task(&s), plan);
    MP_SetProgressTarget(code, base, scale);
    MP_NN_FreeBuffer();
    return true;
}
