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
#include "engine/core/vectorclones.h"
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
// The pass runs sixteen neighbouring pixels at once, one pixel per lane of two eight-float vectors: a
// layer's values are stored value-major per vector (value i of pixel p at 8 i + p), so every weight is
// loaded once for sixteen pixels and the eight lanes, the tail, the activation and its exponential all run
// as plain vector arithmetic, each lane doing exactly the scalar operations of its pixel. The block
// functions are compiled for AVX2 and for the baseline processor (vectorclones.h); the two give the same
// bits.

// Pixels of one vector, and vectors of one forward block: the two vectors' sums and activations are
// independent, which keeps the processor busy while one waits for its exponentials and divisions (small
// networks are bound by that wait).
constexpr int kBlock = 8;
constexpr int kGroups = 2;
constexpr int kPixels = kBlock * kGroups;

// 16-bit sample to 0..1, as the input vector scales it.
constexpr float kSampleScale = 1.0f / 65535.0f;

// The vector helpers are always inlined into the block functions (and take vectors by reference), so no
// call passes or returns a 32-byte vector and the baseline build's warning on that calling convention (given
// at the end of the file, so silenced from here on) does not apply.
#pragma GCC diagnostic ignored "-Wpsabi"
using Float8 = float __attribute__((vector_size(32)));
using Int8 = int32_t __attribute__((vector_size(32)));
using Float4 = float __attribute__((vector_size(16)));
using Double4 = double __attribute__((vector_size(32)));
using Bits4 = uint64_t __attribute__((vector_size(32)));

#define MP_NN_INLINE inline __attribute__((always_inline))

MP_NN_INLINE Float8 load8(const float* p)
{
    Float8 v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

MP_NN_INLINE void store8(float* p, const Float8& v) { std::memcpy(p, &v, sizeof v); }

MP_NN_INLINE Float8 splat(float v) { return Float8{v, v, v, v, v, v, v, v}; }

MP_NN_INLINE Float8 toFloat8(const int32_t* p)
{
    Int8 v;
    std::memcpy(&v, p, sizeof v);
    return __builtin_convertvector(v, Float8);
}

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

MP_NN_INLINE Double4 exp2Quarter(const Double4& x)
{
    constexpr double kScale = 0x1.71547652b82fep+0 * 32.0;  // 32 / ln 2
    constexpr double kRound = 0x1.8p+52;                    // adding it rounds to an integer in the low bits
    constexpr double c0 = 0x1.c6af84b912394p-5 / (32.0 * 32.0 * 32.0);
    constexpr double c1 = 0x1.ebfce50fac4f3p-3 / (32.0 * 32.0);
    constexpr double c2 = 0x1.62e42ff0c52d6p-1 / 32.0;
    const Double4 z = kScale * x;
    const Double4 rounded = z + kRound;
    Bits4 k;
    std::memcpy(&k, &rounded, sizeof k);
    const Double4 r = z - (rounded - kRound);
    const Bits4 table = {g_exp2.bits[k[0] % 32], g_exp2.bits[k[1] % 32], g_exp2.bits[k[2] % 32],
                         g_exp2.bits[k[3] % 32]};
    const Bits4 sbits = table + (k << 47);
    Double4 s;
    std::memcpy(&s, &sbits, sizeof s);
    return ((c0 * r + c1) * (r * r) + (c2 * r + 1.0)) * s;
}

MP_NN_INLINE Float8 exp8(const Float8& argument)
{
    Float8 x = argument < -104.0f ? splat(-104.0f) : argument;
    x = x > 89.0f ? splat(89.0f) : x;
    const Double4 lo = exp2Quarter(__builtin_convertvector(__builtin_shufflevector(x, x, 0, 1, 2, 3), Double4));
    const Double4 hi = exp2Quarter(__builtin_convertvector(__builtin_shufflevector(x, x, 4, 5, 6, 7), Double4));
    const Float4 l = __builtin_convertvector(lo, Float4), h = __builtin_convertvector(hi, Float4);
    return __builtin_shufflevector(l, h, 0, 1, 2, 3, 4, 5, 6, 7);
}

// sigma(z) = 1 / (1 + exp(-z / 2)) in single precision, eight at a time.
MP_NN_INLINE Float8 sigma8(const Float8& z) { return splat(1.0f) / (splat(1.0f) + exp8(-z * 0.5f)); }

// One layer for the sixteen pixels of two vectors (a and b): out[j] = sigma(W row j . in + bias j), all
// value-major. Each weight is broadcast once for both vectors. The eight lanes of the fixed order are summed
// in two sweeps over the row, lanes 0, 4, 1, 5 and then 2, 6, 3, 7, so a sweep's eight running sums (four
// lanes of both vectors), the broadcast weight and the products fit the sixteen vector registers of AVX2;
// each lane still adds its products in input order, so the sums are those of the order above. Weights enter
// as scalars, which the compiler broadcasts in one instruction (it builds a vector written out element by
// element lane by lane).
MP_NN_INLINE void layer16(const float* W, const float* inA, const float* inB, int nIn, float* outA, float* outB,
                          int nOut)
{
    const float* bias = W + static_cast<int64_t>(nOut) * nIn;
    const int full = nIn & ~7;
    // The lanes k0, k0 + 4, k1, k1 + 4 of both vectors, joined as (l(k0) + l(k0 + 4)) + (l(k1) + l(k1 + 4)).
    auto sweep = [&](const float* w, int k0, int k1, Float8& a, Float8& b) {
        Float8 la[4] = {}, lb[4] = {};
        const int ks[4] = {k0, k0 + 4, k1, k1 + 4};
        for (int i = 0; i < full; i += 8)
            for (int m = 0; m < 4; ++m) {
                const float wk = w[i + ks[m]];
                la[m] += load8(inA + 8 * (i + ks[m])) * wk;
                lb[m] += load8(inB + 8 * (i + ks[m])) * wk;
            }
        a = (la[0] + la[1]) + (la[2] + la[3]);
        b = (lb[0] + lb[1]) + (lb[2] + lb[3]);
    };
    for (int j = 0; j < nOut; ++j) {
        const float* w = W + static_cast<int64_t>(j) * nIn;
        Float8 a01, b01, a23, b23;
        sweep(w, 0, 1, a01, b01);
        sweep(w, 2, 3, a23, b23);
        Float8 tailA = {}, tailB = {};
        for (int i = full; i < nIn; ++i) {
            tailA += load8(inA + 8 * i) * w[i];
            tailB += load8(inB + 8 * i) * w[i];
        }
        store8(outA + 8 * j, sigma8((a01 + a23) + tailA + bias[j]));
        store8(outB + 8 * j, sigma8((b01 + b23) + tailB + bias[j]));
    }
}

// Layer sizes, matrices and the layout of one block's work vectors: the input vectors pixel by pixel,
// then per group of eight pixels the five layers value-major.
struct ForwardNet {
    const float* W[4];
    int n[5];
    int blockFloats;  // floats of one block's vectors
    // A network without features reads only its source block, which the block builds straight into its
    // value-major input vectors (the values MP_NN_InputVector gives).
    bool sourceOnly;
    int sx, sy, sourcechannel;

    ForwardNet(const float* const* weights, const int* sizes, const MP_NN_Description& d)
        : W{}, n{}, blockFloats(kPixels * sizes[0]), sourceOnly(d.position <= 0 && d.fourier <= 0 && d.gridsize <= 0 &&
                                                                 !(d.averages & 0x7F) && !d.convolutionblur),
          sx(d.sx), sy(d.sy), sourcechannel(d.sourcechannel)
    {
        for (int k = 0; k < 4; ++k)
            W[k] = weights[k];
        for (int k = 0; k < 5; ++k) {
            n[k] = sizes[k];
            blockFloats += kPixels * sizes[k];
        }
    }

    // Layer k (0: input) of group g in a block's work vectors.
    float* layer(float* work, int g, int k) const
    {
        float* at = work + kPixels * n[0];
        for (int gg = 0; gg < g; ++gg)
            for (int kk = 0; kk < 5; ++kk)
                at += kBlock * n[kk];
        for (int kk = 0; kk < k; ++kk)
            at += kBlock * n[kk];
        return at;
    }
};

// Destination values a pixel's outputs can fill: a 3 x 3 block of RGB.
constexpr int kMaxDestinationValues = 27;

MP_NN_INLINE int clampIndex(int v, int hi) { return v < 0 ? 0 : (v > hi ? hi : v); }

// The input vectors of the source block alone for the eight pixels of group g, value-major: rows outer,
// then columns, then channels, as MP_NN_InputVector orders them.
MP_NN_INLINE void sourceInputs(const ForwardNet& net, float* in, const unsigned short* source, int x0, int y, int w,
                               int h, int count)
{
    int cols[kBlock];
    for (int p = 0; p < kBlock; ++p)
        cols[p] = x0 + (p < count ? p : count - 1);
    const int kx0 = -(net.sx / 2), ky0 = -(net.sy / 2);
    int i = 0;
    for (int ky = 0; ky < net.sy; ++ky) {
        const unsigned short* row = source + static_cast<size_t>(clampIndex(y + ky0 + ky, h - 1)) * w * 3;
        for (int kx = 0; kx < net.sx; ++kx) {
            const unsigned short* c[kBlock];
            for (int p = 0; p < kBlock; ++p)
                c[p] = row + clampIndex(cols[p] + kx0 + kx, w - 1) * 3;
            if (net.sourcechannel == 3) {
                for (int ch = 0; ch < 3; ++ch, ++i) {
                    int32_t value[kBlock];
                    for (int p = 0; p < kBlock; ++p)
                        value[p] = c[p][ch];
                    store8(in + kBlock * i, toFloat8(value) * kSampleScale);
                }
            } else if (net.sourcechannel == 1) {
                int32_t sum[kBlock];
                for (int p = 0; p < kBlock; ++p)
                    sum[p] = c[p][0] + c[p][1] + c[p][2];
                store8(in + kBlock * i, toFloat8(sum) * 0.333333f * kSampleScale);
                ++i;
            }
        }
    }
}

// The forward pass of the block of pixels x0 .. x0 + count - 1 of row y (count <= kPixels; the spare lanes
// repeat the last pixel). The outputs of group g are net.layer(work, g, 4), value-major.
MP_NN_INLINE void forwardBlock(const ForwardNet& net, float* work, const unsigned short* source, int x0, int y, int w,
                               int h, int count)
{
    const int s1 = net.n[0];
    if (net.sourceOnly) {
        for (int g = 0; g < kGroups; ++g) {
            const int n = count - g * kBlock;
            sourceInputs(net, net.layer(work, g, 0), source, x0 + (n > 0 ? g * kBlock : count - 1), y, w, h,
                         n > 0 ? n : 1);
        }
    } else {
        float* pixels = work;
        for (int q = 0; q < count; ++q)
            MP_NN_InputVector(pixels + q * s1, source, x0 + q, y, w, h);
        for (int g = 0; g < kGroups; ++g) {
            float* in = net.layer(work, g, 0);
            for (int i = 0; i < s1; ++i)
                for (int p = 0; p < kBlock; ++p) {
                    const int q = g * kBlock + p;
                    in[kBlock * i + p] = pixels[(q < count ? q : count - 1) * s1 + i];
                }
        }
    }
    float* v[kGroups][5];
    for (int g = 0; g < kGroups; ++g)
        for (int k = 0; k < 5; ++k)
            v[g][k] = net.layer(work, g, k);
    static_assert(kGroups == 2, "the layers run both groups at once");
    for (int k = 0; k < 4; ++k)
        layer16(net.W[k], v[0][k], v[1][k], net.n[k], v[0][k + 1], v[1][k + 1], net.n[k + 1]);
}

MP_VECTOR_CLONES void forwardBlockClone(const ForwardNet& net, float* work, const unsigned short* source, int x0,
                                        int y, int w, int h, int count)
{
    forwardBlock(net, work, source, x0, y, w, h, count);
}

// Runs the forward pass over row y, a block of sixteen pixels at a time, and hands each pixel's first `used`
// outputs to emit(outputs, x).
template <typename Emit>
inline void forwardRow(const ForwardNet& net, float* work, const unsigned short* source, int y, int w, int h,
                       int used, Emit&& emit)
{
    for (int x0 = 0; x0 < w; x0 += kPixels) {
        const int count = w - x0 < kPixels ? w - x0 : kPixels;
        forwardBlockClone(net, work, source, x0, y, w, h, count);
        const float* groupOutputs[kGroups];
        for (int g = 0; g < kGroups; ++g)
            groupOutputs[g] = net.layer(work, g, 4);
        for (int q = 0; q < count; ++q) {
            const float* outputs = groupOutputs[q / kBlock] + q % kBlock;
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

// The 1 x 1 results of the n <= 8 pixels from x on row y, their outputs o value-major: blended as
// `blended` does, lane by lane, and written.
MP_NN_INLINE void writeVector1(const RunState& s, const float* o, int x, int y, int n)
{
    const size_t at = (static_cast<size_t>(y) * s.w + x) * 3;
    const unsigned short* src = s.source + at;
    int32_t channel[3][kBlock];
    float mask[kBlock];
    for (int p = 0; p < kBlock; ++p) {
        const unsigned short* c = src + 3 * (p < n ? p : n - 1);
        for (int ch = 0; ch < 3; ++ch)
            channel[ch][p] = c[ch];
        mask[p] = g_maskTable[(c[0] + c[1] + c[2]) / 3];
    }
    const Float8 t = s.intensity * load8(mask);
    unsigned short result[3 * kBlock];
    for (int ch = 0; ch < 3; ++ch) {
        Float8 u = load8(o + kBlock * (s.destchannel == 1 ? 0 : ch));
        u = u < 0.0f ? splat(0.0f) : (u > 1.0f ? splat(1.0f) : u);
        Float8 value = u * 65535.0f * t + toFloat8(channel[ch]) * (1.0f - t);
        value = value > 0.0f ? (value < 65535.0f ? value : splat(65535.0f)) : splat(0.0f);
        const Int8 level = __builtin_convertvector(value, Int8);
        for (int p = 0; p < kBlock; ++p)
            result[3 * p + ch] = static_cast<unsigned short>(level[p]);
    }
    std::memcpy(s.destination + at, result, static_cast<size_t>(n) * 3 * sizeof(unsigned short));
}

// Row y of a network with a 1 x 1 destination block: forward pass and blend, a block at a time.
MP_VECTOR_CLONES void applyRow1(const RunState& s, float* work, int y)
{
    for (int x0 = 0; x0 < s.w; x0 += kPixels) {
        const int count = s.w - x0 < kPixels ? s.w - x0 : kPixels;
        forwardBlock(s.net, work, s.source, x0, y, s.w, s.h, count);
        for (int g = 0; g < kGroups && g * kBlock < count; ++g) {
            const int n = count - g * kBlock;
            writeVector1(s, s.net.layer(work, g, 4), x0 + g * kBlock, y, n < kBlock ? n : kBlock);
        }
    }
}

// Whether a destination block has a writer: 1 x 1, 2 x 2 and 3 x 3. Other shapes write nothing, so their
// destination stays as it was cleared (black).
inline bool hasBlockWriter(int dx, int dy) { return dx == dy && dx >= 1 && dx <= 3; }

// Overlapping blocks of side n (2 or 3): each position adds trunc(v / m), m the number of blocks covering the
// target, so the covering blocks sum to their mean. Only target rows in first..end - 1 are written.
void writeBlockN(const RunState& s, const float* o, int x, int y, int n, int first, int end)
{
    if (n != 2 && n != 3)
        return;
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
    if (!hasBlockWriter(s.dx, s.dy))
        return;
    float* work = g_vectors + static_cast<size_t>(t.band_index) * s.net.blockFloats;
    const int S = t.first_row, U = t.end_row;
    // Rows whose block reaches into the band: y - dy / 2 < U and S < y + (dy + 1) / 2.
    int y0 = S - (s.dy + 1) / 2 + 1, y1 = U + s.dy / 2;
    y0 = y0 < 0 ? 0 : y0;
    y1 = y1 > s.h ? s.h : y1;
    for (int y = y0; y < y1; ++y) {
        if (s.dx == 1)
            applyRow1(s, work, y);
        else
            forwardRow(s.net, work, s.source, y, s.w, s.h, s.dx * s.dy * s.destchannel,
                       [&](const float* out, int x) { writeBlockN(s, out, x, y, s.dx, S, U); });
    }
}

}  // namespace

MP_VECTOR_CLONES void MP_NN_ForwardSixteen(const float* const* W, const int* sizes, float* const* a,
                                           float* const* b)
{
    for (int k = 0; k < 4; ++k)
        layer16(W[k], a[k], b[k], sizes[k], a[k + 1], b[k + 1], sizes[k + 1]);
}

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
    // vectors or the weights: such a network is not run. Destination blocks up to the largest block side
    // pass: those without a writer are cleared below and stay black.
    if (!MP_NN_CheckDescription(d, nullptr, MP_NN_MAXBLOCK) || !W1 || !W2 || !W3 || !W4) {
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
    RunState s{source, destination, w, h, intensity, ForwardNet(matrices, sizes, d), dx, dy, destchannel};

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

    // Blocks wider or taller than one pixel add their shares into a cleared destination; shapes without a
    // writer (4 x 4, 2 x 3, ...) leave it black.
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
    HDRState s{source, destination, w, h, ForwardNet(matrices, sizes, d), destchannel};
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

#undef MP_NN_INLINE
