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

// Per-band work vectors (input, three hidden layers, output), one slice per band of a pass; grown, never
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

struct RunState {
    const unsigned short* source;
    unsigned short* destination;
    int w, h;
    float intensity;
    const float* W[4];
    int layers[5];
    int dx, dy, destchannel;
    int sliceFloats;  // floats of one band's vectors
};

// Dot product of n weights and inputs, summed in eight lanes (so the compiler can vectorise it) and joined
// in a fixed order: the result of a pixel does not depend on the band or thread that computes it.
inline float dot(const float* w, const float* in, int n)
{
    float lane[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    int i = 0;
    for (; i + 8 <= n; i += 8)
        for (int k = 0; k < 8; ++k)
            lane[k] += w[i + k] * in[i + k];
    float tail = 0.0f;
    for (; i < n; ++i)
        tail += w[i] * in[i];
    return (((lane[0] + lane[4]) + (lane[1] + lane[5])) + ((lane[2] + lane[6]) + (lane[3] + lane[7]))) + tail;
}

// The sums of dot() for three rows at once, each in dot()'s order (the same bits), reading each input once
// for three neurons.
inline void dot3(const float* w0, const float* w1, const float* w2, const float* in, int n, float* sums)
{
    float a[8] = {0, 0, 0, 0, 0, 0, 0, 0}, b[8] = {0, 0, 0, 0, 0, 0, 0, 0}, c[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    int i = 0;
    for (; i + 8 <= n; i += 8)
        for (int k = 0; k < 8; ++k) {
            const float x = in[i + k];
            a[k] += w0[i + k] * x;
            b[k] += w1[i + k] * x;
            c[k] += w2[i + k] * x;
        }
    float ta = 0.0f, tb = 0.0f, tc = 0.0f;
    for (; i < n; ++i) {
        ta += w0[i] * in[i];
        tb += w1[i] * in[i];
        tc += w2[i] * in[i];
    }
    const float* lanes[3] = {a, b, c};
    const float tails[3] = {ta, tb, tc};
    for (int r = 0; r < 3; ++r) {
        const float* l = lanes[r];
        sums[r] = (((l[0] + l[4]) + (l[1] + l[5])) + ((l[2] + l[6]) + (l[3] + l[7]))) + tails[r];
    }
}

inline float sigma(float z) { return 1.0f / (1.0f + std::exp(-z * 0.5f)); }

// One layer: out[j] = sigma(W row j . in + bias j), sigma(z) = 1 / (1 + exp(-z / 2)); neurons three at a
// time.
inline void layer(const float* W, const float* in, int nIn, float* out, int nOut)
{
    const float* bias = W + static_cast<int64_t>(nOut) * nIn;
    int j = 0;
    for (; j + 3 <= nOut; j += 3) {
        const float* row = W + static_cast<int64_t>(j) * nIn;
        float sums[3];
        dot3(row, row + nIn, row + 2 * static_cast<int64_t>(nIn), in, nIn, sums);
        out[j] = sigma(sums[0] + bias[j]);
        out[j + 1] = sigma(sums[1] + bias[j + 1]);
        out[j + 2] = sigma(sums[2] + bias[j + 2]);
    }
    for (; j < nOut; ++j)
        out[j] = sigma(dot(W + static_cast<int64_t>(j) * nIn, in, nIn) + bias[j]);
}

// The forward pass of the pixel (x, y): its input vector into `in`, then the three hidden layers and the
// outputs, stored one after another behind it (n[0..4] values each); returns the outputs.
inline const float* forward(const float* const* W, const int* n, float* in, const unsigned short* source, int x,
                            int y, int w, int h)
{
    float* h1 = in + n[0];
    float* h2 = h1 + n[1];
    float* h3 = h2 + n[2];
    float* out = h3 + n[3];
    MP_NN_InputVector(in, source, x, y, w, h);
    layer(W[0], in, n[0], h1, n[1]);
    layer(W[1], h1, n[1], h2, n[2]);
    layer(W[2], h2, n[2], h3, n[3]);
    layer(W[3], h3, n[3], out, n[4]);
    return out;
}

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
    float* in = g_vectors + static_cast<size_t>(t.band_index) * s.sliceFloats;
    const int S = t.first_row, U = t.end_row;
    // Rows whose block reaches into the band: y - dy / 2 < U and S < y + (dy + 1) / 2.
    int y0 = S - (s.dy + 1) / 2 + 1, y1 = U + s.dy / 2;
    y0 = y0 < 0 ? 0 : y0;
    y1 = y1 > s.h ? s.h : y1;
    for (int y = y0; y < y1; ++y)
        for (int x = 0; x < s.w; ++x) {
            const float* out = forward(s.W, s.layers, in, s.source, x, y, s.w, s.h);
            if (s.dx == 1 && s.dy == 1)
                writeBlock1(s, out, x, y);
            else if (s.dx == s.dy)
                writeBlockN(s, out, x, y, s.dx, S, U);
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

    RunState s{};
    s.source = source;
    s.destination = destination;
    s.w = w;
    s.h = h;
    s.intensity = intensity;
    s.W[0] = W1;
    s.W[1] = W2;
    s.W[2] = W3;
    s.W[3] = W4;
    s.layers[0] = s1;
    s.layers[1] = s2;
    s.layers[2] = s3;
    s.layers[3] = s4;
    s.layers[4] = se;
    s.dx = dx;
    s.dy = dy;
    s.destchannel = destchannel;
    s.sliceFloats = s1 + s2 + s3 + s4 + se;

    const int bands = 2 * MP_UI_GetThreadCount();
    const uint64_t floats = uint64_t(bands) * uint64_t(s.sliceFloats);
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
    const float* W[4];
    int layers[5];
    int destchannel;
};

// Each band owns its vectors for the task, as the weight workers of the merge do; a band that cannot get
// them keeps its rows.
void hdrBand(TaskFuncParams t)
{
    const HDRState& s = *static_cast<const HDRState*>(t.shared);
    if (MP_AllocationRefused())
        return;
    const int floats = s.layers[0] + s.layers[1] + s.layers[2] + s.layers[3] + s.layers[4];
    float* in = static_cast<float*>(std::malloc(static_cast<size_t>(floats) * sizeof(float)));
    if (!in)
        return;
    for (int y = t.first_row; y < t.end_row; ++y)
        for (int x = 0; x < s.w; ++x) {
            const float* out = forward(s.W, s.layers, in, s.source, x, y, s.w, s.h);
            int level;
            if (s.destchannel == 3) {
                const float sum = MP_clamp(out[0] + out[1] + out[2], 0.0f, 3.0f);
                level = MP_toInt(sum * 0.33333f * 65535.0f, 0, 65535);
            } else if (s.destchannel == 1) {
                level = MP_toInt(MP_clamp(out[0], 0.0f, 1.0f) * 65535.0f, 0, 65535);
            } else {
                continue;
            }
            s.destination[static_cast<size_t>(y) * s.w + x] = static_cast<unsigned short>(MP_AIOutputTable[level]);
        }
    std::free(in);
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
    HDRState s{source, destination, w, h, {W1, W2, W3, W4}, {s1, s2, s3, s4, se}, destchannel};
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
