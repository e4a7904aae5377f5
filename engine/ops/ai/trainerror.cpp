// The training error of the trainer's network: a regular grid of sample blocks over the training pair,
// every point of one parity (even: training samples, odd: check samples) run through the network, and the
// mean of its squared output errors over those points and the output values, in band tasks over the grid. With the permutation and contrast options each
// sample is evaluated in several versions (rotated colour channels, changed contrast).
#include <algorithm>
#include <atomic>
#include <cmath>
#include <new>
#include <vector>

#include "engine/core/settings/calc.h"
#include "engine/core/tasks.h"
#include "engine/core/vectorclones.h"
#include "engine/ops/ai/network.h"
#include "engine/ops/ai/network_state.h"

void (*MP_NN_TrainErrorBandHook)(int task) = nullptr;

namespace {

constexpr int kBatch = 8;    // samples per vector (lanes of the inference's layer routine)
constexpr int kVectors = 2;  // vectors per forward pass: each weight is loaded once for sixteen samples
constexpr int kPass = kBatch * kVectors;

// What an evaluation hands its tasks; filled before the tasks start, never written by them.
struct SEvaluation {
    const unsigned short* source = nullptr;
    const unsigned short* dest = nullptr;
    int w = 0, h = 0, step = 1, mode = 0;
    const float* W[4] = {};
    int n[5] = {};
    float* errors = nullptr;
    float* scratch = nullptr;
    int64_t taskFloats = 0;  // floats of one task's work area
};
SEvaluation g_Eval;

// The sample grid: spacing, first point, columns and rows.
struct SGrid {
    int stepX = 1, stepY = 1, x0 = 0, y0 = 0, cols = 0, rows = 0;
    int count() const { return cols * rows; }
};

SGrid MakeGrid(int w, int h, int step, int sx, int sy)
{
    SGrid g;
    step = std::max(1, step);
    g.stepX = std::min(w, std::max(1, w / step));
    g.stepY = std::min(h, std::max(1, h / step));
    g.x0 = sx / 2;
    g.y0 = sy / 2;
    for (int x = g.x0; x < w - g.stepX - 2; x += g.stepX) ++g.cols;
    for (int y = g.y0; y < h - g.stepY - 2; y += g.stepY) ++g.rows;
    if (g.cols == 0 || g.rows == 0) g.cols = g.rows = 0;
    return g;
}

// Floats of one task's work area: the layers and targets of both groups and a vector for building one
// sample.
int64_t TaskFloats(const int* n)
{
    const int64_t layers = int64_t(n[0]) + n[1] + n[2] + n[3] + 2 * int64_t(n[4]);
    return kPass * layers + n[0] + n[4];
}

// A version of the target block: rotation k (below 0: none) or power p.
int TargetBlock(float* t, const unsigned short* dest, int x, int y, int w, int h, int rotation, float p)
{
    const MP_NN_Description& d = MP_NN.d;
    int at = 0;
    const float inv = 1.0f / 65535.0f;
    for (int j = -(d.dy / 2); j < (d.dy + 1) / 2; ++j) {
        const unsigned short* row = dest + size_t(std::clamp(y + j, 0, h - 1)) * size_t(w) * 3;
        for (int i = -(d.dx / 2); i < (d.dx + 1) / 2; ++i) {
            const unsigned short* c = row + size_t(std::clamp(x + i, 0, w - 1)) * 3;
            if (d.destchannel == 3) {
                const int r = rotation < 0 ? 0 : rotation;
                for (int ch = 0; ch < 3; ++ch) {
                    const float v = float(c[(ch + r) % 3]) / 65535.0f;
                    t[at++] = p == 1.0f ? v : std::pow(v, p);
                }
            } else if (d.destchannel == 1) {
                if (rotation >= 0) {
                    t[at++] = float(c[0] + c[1] + c[2] + c[rotation]) * 0.25f * inv;
                } else {
                    const float v = float(c[0] + c[1] + c[2]) * 0.333333f / 65535.0f;
                    t[at++] = p == 1.0f ? v : std::pow(v, p);
                }
            }
        }
    }
    return at;
}

// One task's work: the layers and targets of two groups of eight lanes and a staging vector; samples are
// gathered and run sixteen at a time, sample q in lane q % 8 of group q / 8.
class CBatch {
public:
    explicit CBatch(float* area)
    {
        const int* n = g_Eval.n;
        float* at = area;
        for (int g = 0; g < kVectors; ++g) {
            for (int k = 0; k < 5; ++k) {
                m_Layers[g][k] = at;
                at += int64_t(kBatch) * n[k];
            }
            m_pTargets[g] = at;
            at += int64_t(kBatch) * n[4];
        }
        m_pVector = at;
        at += n[0];
        m_pTarget = at;
    }

    // Adds one sample (input vector and target built by the callers into vector()/target()).
    void add()
    {
        const int* n = g_Eval.n;
        float* in = m_Layers[m_iFill / kBatch][0] + m_iFill % kBatch;
        for (int i = 0; i < n[0]; ++i) in[i * kBatch] = m_pVector[i];
        const float* t = m_pTarget;
        float* to = m_pTargets[m_iFill / kBatch] + m_iFill % kBatch;
        for (int i = 0; i < n[4]; ++i) to[i * kBatch] = t[i];
        if (++m_iFill == kPass) flush();
    }

    // Runs the gathered samples and adds their squared errors.
    void flush()
    {
        if (m_iFill == 0) return;
        const int* n = g_Eval.n;
        // Unused lanes repeat the first sample; they are not counted.
        for (int q = m_iFill; q < kPass; ++q)
            for (int i = 0; i < n[0]; ++i)
                m_Layers[q / kBatch][0][i * kBatch + q % kBatch] = m_Layers[0][0][i * kBatch];
        run(m_iFill);
        m_iFill = 0;
    }

    // The input layer and target block of group g, value i of lane p at i * kBatch + p, for callers that
    // fill all lanes themselves and then call run().
    float* inputs(int g) { return m_Layers[g][0]; }
    float* targets(int g) { return m_pTargets[g]; }

    // Runs the forward pass of all lanes and adds the squared errors of the first `count` samples.
    void run(int count)
    {
        const int* n = g_Eval.n;
        MP_NN_ForwardSixteen(g_Eval.W, n, m_Layers[0], m_Layers[1]);
        for (int q = 0; q < count; ++q) {
            const float* t = m_pTargets[q / kBatch] + q % kBatch;
            const float* o = m_Layers[q / kBatch][4] + q % kBatch;
            for (int i = 0; i < n[4]; ++i) {
                const float e = t[i * kBatch] - o[i * kBatch];
                m_fSum += e * e;
            }
        }
    }

    float* vector() { return m_pVector; }
    float* target() { return m_pTarget; }
    float sum() const { return m_fSum; }

private:
    float* m_Layers[kVectors][5] = {};
    float* m_pTargets[kVectors] = {};
    float* m_pVector = nullptr;
    float* m_pTarget = nullptr;
    int m_iFill = 0;
    float m_fSum = 0.0f;
};

// Whether the input vector is the source block alone (no feature values before it).
bool SourceOnly(const MP_NN_Description& d)
{
    return d.position <= 0 && d.fourier <= 0 && d.gridsize <= 0 && !(d.averages & 0x7F) && !d.convolutionblur;
}

// Lane values of the blocks of the eight grid points of a batch: the bw x bh block around (xs[p], ys[p]) (first
// column x - bw / 2, first row y - bh / 2), coordinates clamped to the image; rows outer, then columns, then
// the three channels in storage order or, with one channel, their sum. Value i of point p goes to
// out[i * kBatch + p] as scale(value). Batches whose blocks lie inside the image, nearly all of them, read
// every value at one offset from each point's first pixel.
template <typename Scale>
inline __attribute__((always_inline)) void GatherEight(float* __restrict out, const int* xs, const int* ys,
                                                       const unsigned short* image, int w, int h, int bw, int bh,
                                                       int channels, Scale scale)
{
    if (channels != 1 && channels != 3) return;
    const int ox = -(bw / 2), oy = -(bh / 2);
    bool inside = true;
    for (int p = 0; p < kBatch; ++p)
        inside = inside && xs[p] + ox >= 0 && xs[p] + ox + bw <= w && ys[p] + oy >= 0 && ys[p] + oy + bh <= h;
    auto put = [&](const unsigned short* const* c) {
        int32_t v[kBatch];
        if (channels == 3) {
            for (int ch = 0; ch < 3; ++ch, out += kBatch) {
                for (int p = 0; p < kBatch; ++p) v[p] = c[p][ch];
                for (int p = 0; p < kBatch; ++p) out[p] = scale(v[p]);
            }
        } else {
            for (int p = 0; p < kBatch; ++p) v[p] = c[p][0] + c[p][1] + c[p][2];
            for (int p = 0; p < kBatch; ++p) out[p] = scale(v[p]);
            out += kBatch;
        }
    };
    const unsigned short* c[kBatch];
    if (inside) {
        const unsigned short* first[kBatch];
        for (int p = 0; p < kBatch; ++p) first[p] = image + (size_t(ys[p] + oy) * size_t(w) + size_t(xs[p] + ox)) * 3;
        for (int ky = 0; ky < bh; ++ky)
            for (int kx = 0; kx < bw; ++kx) {
                const size_t at = (size_t(ky) * size_t(w) + size_t(kx)) * 3;
                for (int p = 0; p < kBatch; ++p) c[p] = first[p] + at;
                put(c);
            }
        return;
    }
    for (int ky = 0; ky < bh; ++ky) {
        const unsigned short* rows[kBatch];
        for (int p = 0; p < kBatch; ++p)
            rows[p] = image + size_t(std::clamp(ys[p] + oy + ky, 0, h - 1)) * size_t(w) * 3;
        for (int kx = 0; kx < bw; ++kx) {
            for (int p = 0; p < kBatch; ++p) c[p] = rows[p] + size_t(std::clamp(xs[p] + ox + kx, 0, w - 1)) * 3;
            put(c);
        }
    }
}

// The source blocks of a batch's points for a network that reads its source block alone: the values
// MP_NN_InputVectorAt gives, value i of point p at in[i * kBatch + p].
MP_VECTOR_CLONES void SourceBlocksEight(float* __restrict in, const int* xs, const int* ys,
                                        const unsigned short* source, int w, int h, int sx, int sy, int channels)
{
    constexpr float inv = 1.0f / 65535.0f;
    if (channels == 3)
        GatherEight(in, xs, ys, source, w, h, sx, sy, 3, [](int32_t v) { return float(v) * inv; });
    else
        GatherEight(in, xs, ys, source, w, h, sx, sy, channels,
                    [](int32_t v) { return float(v) * 0.333333f * inv; });
}

// The plain target blocks (no rotation, power 1) of a batch's points: the values TargetBlock gives, value i
// of point p at t[i * kBatch + p].
MP_VECTOR_CLONES void TargetBlocksEight(float* __restrict t, const int* xs, const int* ys,
                                        const unsigned short* dest, int w, int h, int dx, int dy, int channels)
{
    if (channels == 3)
        GatherEight(t, xs, ys, dest, w, h, dx, dy, 3, [](int32_t v) { return float(v) / 65535.0f; });
    else
        GatherEight(t, xs, ys, dest, w, h, dx, dy, channels,
                    [](int32_t v) { return float(v) * 0.333333f / 65535.0f; });
}

// The grid points of one parity in grid order: column and row of the current point, advanced two grid
// indices at a time without a division per point.
struct SCursor {
    int c = 0, r = 0;
    SCursor(const SGrid& grid, int g) : c(g % grid.cols), r(g / grid.cols) {}
    void advance(const SGrid& grid)
    {
        c += 2;
        while (c >= grid.cols) {
            c -= grid.cols;
            ++r;
        }
    }
    int x(const SGrid& grid) const { return grid.x0 + c * grid.stepX; }
    int y(const SGrid& grid) const { return grid.y0 + r * grid.stepY; }
};

// Asks for the cache lines a grid point reads (its source rows and its target pixel) ahead of their use:
// the points lie a grid spacing apart, so no sequential prefetch brings them in.
void PrefetchPoint(const unsigned short* source, const unsigned short* dest, int x, int y, int w, int h)
{
    // The first and last sample of each row of a bw x bh block around (x, y).
    auto block = [&](const unsigned short* image, int bw, int bh) {
        const size_t left = size_t(std::clamp(x - bw / 2, 0, w - 1)) * 3;
        const size_t right = size_t(std::clamp(x + (bw - 1) / 2, 0, w - 1)) * 3 + 2;
        for (int k = -(bh / 2); k < (bh + 1) / 2; ++k) {
            const unsigned short* row = image + size_t(std::clamp(y + k, 0, h - 1)) * size_t(w) * 3;
            __builtin_prefetch(row + left);
            __builtin_prefetch(row + right);
        }
    };
    const MP_NN_Description& d = MP_NN.d;
    block(source, d.sx, d.sy);
    block(dest, d.dx, d.dy);
}

// A version of one sample: rotation (below 0: none) and power.
struct SVersion {
    int rotation;
    float power;
};

// The band task with V versions of every sample (V = 1 with the plain sample for the plain task).
template <int V>
void EvaluateBand(const TaskFuncParams& task, const SVersion (&versions)[V], bool plain)
{
    if (MP_NN_TrainErrorBandHook != nullptr) MP_NN_TrainErrorBandHook(task.band_index);
    if (g_Eval.scratch == nullptr || g_Eval.errors == nullptr) return;
    const SEvaluation& e = g_Eval;
    const MP_NeuralNetwork& net = MP_NN;
    const SGrid grid = MakeGrid(e.w, e.h, e.step, net.d.sx, net.d.sy);
    const int n = grid.count();
    CBatch batch(e.scratch + int64_t(task.band_index) * e.taskFloats);
    const float tilesW = float(net.traingridsizew), tilesH = float(net.traingridsizeh);
    const bool direct = plain && SourceOnly(net.d);
    if (n == 0 || (e.mode != 0 && e.mode != 1)) {  // no point has another parity
        e.errors[task.band_index] = 0.0f;
        return;
    }
    // The points of this band's parity, each one's lines asked for a forward pass ahead of its use.
    const int first = task.first_row + (task.first_row % 2 != e.mode ? 1 : 0);
    const int count = first < task.end_row ? (task.end_row - first + 1) / 2 : 0;
    constexpr int kAhead = kPass;  // points of this parity
    SCursor at(grid, first), ahead(grid, first);
    for (int k = 0; k < count && k < kAhead; ++k, ahead.advance(grid))
        PrefetchPoint(e.source, e.dest, ahead.x(grid), ahead.y(grid), e.w, e.h);
    if (direct) {
        // Sixteen points at a time, straight into the lanes; a short last pass repeats its first point.
        int xs[kPass], ys[kPass];
        for (int k = 0; k < count;) {
            const int m = std::min(kPass, count - k);
            for (int p = 0; p < m; ++p, ++k, at.advance(grid)) {
                xs[p] = at.x(grid);
                ys[p] = at.y(grid);
                if (k + kAhead < count) {
                    PrefetchPoint(e.source, e.dest, ahead.x(grid), ahead.y(grid), e.w, e.h);
                    ahead.advance(grid);
                }
            }
            for (int p = m; p < kPass; ++p) {
                xs[p] = xs[0];
                ys[p] = ys[0];
            }
            for (int g = 0; g < kVectors; ++g) {
                const int* gx = xs + g * kBatch;
                const int* gy = ys + g * kBatch;
                SourceBlocksEight(batch.inputs(g), gx, gy, e.source, e.w, e.h, net.d.sx, net.d.sy,
                                  net.d.sourcechannel);
                TargetBlocksEight(batch.targets(g), gx, gy, e.dest, e.w, e.h, net.d.dx, net.d.dy,
                                  net.d.destchannel);
            }
            batch.run(m);
        }
    }
    for (int k = direct ? count : 0; k < count; ++k, at.advance(grid)) {
        if (k + kAhead < count) {
            PrefetchPoint(e.source, e.dest, ahead.x(grid), ahead.y(grid), e.w, e.h);
            ahead.advance(grid);
        }
        const int x = at.x(grid);
        const int y = at.y(grid);
        const float fx = std::fmod(float(x) / float(e.w) * tilesW, 1.0f);
        const float fy = std::fmod(float(y) / float(e.h) * tilesH, 1.0f);
        for (const SVersion& v : versions) {
            if (plain) {
                MP_NN_InputVectorAt(batch.vector(), e.source, x, y, e.w, e.h, fx, fy);
                TargetBlock(batch.target(), e.dest, x, y, e.w, e.h, -1, 1.0f);
            } else {
                MP_NN_InputVectorVersion(batch.vector(), e.source, x, y, e.w, e.h, fx, fy, v.rotation, v.power);
                TargetBlock(batch.target(), e.dest, x, y, e.w, e.h, v.rotation, v.power);
            }
            batch.add();
        }
    }
    batch.flush();
    // A mean over the samples of this parity, the only ones any band evaluates: (n + 1) / 2 training and
    // n / 2 check points. Dividing by all n grid points made the error half of what the network gives on
    // these very samples.
    const int evaluated = e.mode == 0 ? (n + 1) / 2 : n / 2;
    e.errors[task.band_index] = batch.sum() / float(std::max(1, V * evaluated)) / float(e.n[4]);
}

}  // namespace

void MP_NN_TrainErrorBand(TaskFuncParams task)
{
    static const SVersion plain[1] = {{-1, 1.0f}};
    EvaluateBand(task, plain, true);
}

void MP_NN_TrainErrorBandPermutation(TaskFuncParams task)
{
    static const SVersion versions[3] = {{0, 1.0f}, {1, 1.0f}, {2, 1.0f}};
    EvaluateBand(task, versions, false);
}

void MP_NN_TrainErrorBandContrast(TaskFuncParams task)
{
    static const SVersion versions[3] = {{-1, 1.0f}, {-1, 0.8f}, {-1, 1.25f}};
    EvaluateBand(task, versions, false);
}

void MP_NN_TrainErrorBandPermutationContrast(TaskFuncParams task)
{
    static const SVersion versions[5] = {{0, 1.0f}, {1, 1.0f}, {2, 1.0f}, {-1, 0.8f}, {-1, 1.25f}};
    EvaluateBand(task, versions, false);
}

int MP_NN_TrainGridCount(int w, int h, int step)
{
    return MakeGrid(w, h, step, MP_NN.d.sx, MP_NN.d.sy).count();
}

float MP_NN_CalcTrainError(const unsigned short* source, const unsigned short* dest, int w, int h, const float* W1,
                           const float* W2, const float* W3, const float* W4, int step, int taskCount, int mode)
{
    const MP_NeuralNetwork& net = MP_NN;
    const int T = std::max(1, taskCount);
    const int n[5] = {net.d.s1, net.d.s2, net.d.s3, net.d.s4, net.d.se};
    if (n[0] <= 0 || n[4] <= 0 || source == nullptr || dest == nullptr || w <= 0 || h <= 0) return 1.0f;
    const int64_t taskFloats = TaskFloats(n);
    auto* scratch = static_cast<float*>(MP_NN_GetScratch(uint64_t(T) * uint64_t(taskFloats) * sizeof(float)));
    if (scratch == nullptr) return 1.0f;
    std::vector<float> errors;
    try {
        errors.assign(size_t(T), 0.0f);
    } catch (const std::bad_alloc&) {
        return 1.0f;
    }
    g_Eval.source = source;
    g_Eval.dest = dest;
    g_Eval.w = w;
    g_Eval.h = h;
    g_Eval.step = step;
    g_Eval.mode = mode;
    const float* W[4] = {W1, W2, W3, W4};
    for (int k = 0; k < 4; ++k) g_Eval.W[k] = W[k];
    for (int k = 0; k < 5; ++k) g_Eval.n[k] = n[k];
    g_Eval.errors = errors.data();
    g_Eval.scratch = scratch;
    g_Eval.taskFloats = taskFloats;

    MP_TaskFunc band = MP_NN_TrainErrorBand;
    if (net.permutation > 0 && net.contrast > 0)
        band = MP_NN_TrainErrorBandPermutationContrast;
    else if (net.permutation > 0)
        band = MP_NN_TrainErrorBandPermutation;
    else if (net.contrast > 0)
        band = MP_NN_TrainErrorBandContrast;
    MP_BandPlan plan;
    plan.total = MakeGrid(w, h, step, net.d.sx, net.d.sy).count();
    plan.bands = T;
    plan.axis = MP_BandAxis::Values;
    plan.split = MP_BandSplit::Float;
    // A single band runs on the calling thread: handing it to a pool thread and waiting for it costs two
    // thread switches an evaluation and changes nothing else. A cancel starts it no more than a pooled one.
    if (T == 1) plan.group = -1;
    if (plan.total > 0 && (plan.group >= 0 || MP_UI_GetCancelCalculation() == 0))
        MP_MT_Run(band, MP_MT_Task(&g_Eval), plan);

    float sum = 0.0f;
    for (float e : errors) sum += e;
    g_Eval.errors = nullptr;
    g_Eval.scratch = nullptr;
    return sum;
}
