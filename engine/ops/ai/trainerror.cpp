// The training error of the trainer's network: a regular grid of sample blocks over the training pair,
// every point of one parity (even: training samples, odd: check samples) run through the network and its
// squared output error summed, in band tasks over the grid. With the permutation and contrast options each
// sample is evaluated in several versions (rotated colour channels, changed contrast).
#include <algorithm>
#include <atomic>
#include <cmath>
#include <new>
#include <vector>

#include "engine/core/tasks.h"
#include "engine/ops/ai/network.h"
#include "engine/ops/ai/network_state.h"

void (*MP_NN_TrainErrorBandHook)(int task) = nullptr;

namespace {

constexpr int kBatch = 8;  // samples per forward pass (lanes of the inference's layer routine)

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

// Floats of one task's work area: the eight-lane layers and a vector for building one sample.
int64_t TaskFloats(const int* n)
{
    const int64_t layers = int64_t(n[0]) + n[1] + n[2] + n[3] + 2 * int64_t(n[4]);
    return kBatch * layers + n[0] + n[4];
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

// One task's work: eight-lane layers, targets and a staging vector; samples are gathered and run eight at
// a time.
class CBatch {
public:
    explicit CBatch(float* area) : m_pArea(area)
    {
        const int* n = g_Eval.n;
        float* at = area;
        for (int k = 0; k < 5; ++k) {
            m_Layers[k] = at;
            at += int64_t(kBatch) * n[k];
        }
        m_pTargets = at;
        at += int64_t(kBatch) * n[4];
        m_pVector = at;
        at += n[0];
        m_pTarget = at;
    }

    // Adds one sample (input vector and target built by the callers into vector()/target()).
    void add()
    {
        const int* n = g_Eval.n;
        for (int i = 0; i < n[0]; ++i) m_Layers[0][i * kBatch + m_iFill] = m_pVector[i];
        addTarget();
    }

    // Adds one sample whose input vector was written straight into its lane of the input layer
    // (value i at lane()[i * kBatch]); the target as for add().
    float* lane() { return m_Layers[0] + m_iFill; }
    void addTarget()
    {
        const int* n = g_Eval.n;
        for (int i = 0; i < n[4]; ++i) m_pTargets[i * kBatch + m_iFill] = m_pTarget[i];
        if (++m_iFill == kBatch) flush();
    }

    // Runs the gathered samples and adds their squared errors.
    void flush()
    {
        if (m_iFill == 0) return;
        const int* n = g_Eval.n;
        // Unused lanes repeat the first sample; they are not counted.
        for (int p = m_iFill; p < kBatch; ++p)
            for (int i = 0; i < n[0]; ++i) m_Layers[0][i * kBatch + p] = m_Layers[0][i * kBatch];
        MP_NN_ForwardEight(g_Eval.W, n, m_Layers);
        for (int p = 0; p < m_iFill; ++p)
            for (int i = 0; i < n[4]; ++i) {
                const float e = m_pTargets[i * kBatch + p] - m_Layers[4][i * kBatch + p];
                m_fSum += e * e;
            }
        m_iFill = 0;
    }

    float* vector() { return m_pVector; }
    float* target() { return m_pTarget; }
    float sum() const { return m_fSum; }

private:
    float* m_pArea;
    float* m_Layers[5] = {};
    float* m_pTargets = nullptr;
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

// The plain input vector of a network that reads its source block alone, value i written at v[i * stride]:
// the values MP_NN_InputVectorAt gives.
void SourceBlockInputs(float* v, int stride, const unsigned short* source, int x, int y, int w, int h)
{
    const MP_NN_Description& d = MP_NN.d;
    constexpr float inv = 1.0f / 65535.0f;
    const int ky0 = -(d.sy / 2), ky1 = d.sy / 2 + d.sy % 2;
    const int kx0 = -(d.sx / 2), kx1 = d.sx / 2 + d.sx % 2;
    for (int k = ky0; k < ky1; ++k) {
        const unsigned short* row = source + size_t(std::clamp(y + k, 0, h - 1)) * size_t(w) * 3;
        for (int i = kx0; i < kx1; ++i) {
            const unsigned short* c = row + size_t(std::clamp(x + i, 0, w - 1)) * 3;
            if (d.sourcechannel == 3) {
                v[0] = c[0] * inv;
                v[stride] = c[1] * inv;
                v[2 * stride] = c[2] * inv;
                v += 3 * stride;
            } else if (d.sourcechannel == 1) {
                *v = float(c[0] + c[1] + c[2]) * 0.333333f * inv;
                v += stride;
            }
        }
    }
}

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
    if (e.mode != 0 && e.mode != 1) return;  // no point has another parity
    // The points of this band's parity, each one's lines asked for two batches ahead of its use.
    const int first = task.first_row + (task.first_row % 2 != e.mode ? 1 : 0);
    constexpr int kAhead = 4 * kBatch;  // grid indices: both parities count
    for (int g = first; g < first + kAhead && g < task.end_row; g += 2)
        PrefetchPoint(e.source, e.dest, grid.x0 + (g % grid.cols) * grid.stepX,
                      grid.y0 + (g / grid.cols) * grid.stepY, e.w, e.h);
    for (int g = first; g < task.end_row; g += 2) {
        const int ahead = g + kAhead;
        if (ahead < task.end_row)
            PrefetchPoint(e.source, e.dest, grid.x0 + (ahead % grid.cols) * grid.stepX,
                          grid.y0 + (ahead / grid.cols) * grid.stepY, e.w, e.h);
        const int x = grid.x0 + (g % grid.cols) * grid.stepX;
        const int y = grid.y0 + (g / grid.cols) * grid.stepY;
        if (direct) {
            SourceBlockInputs(batch.lane(), kBatch, e.source, x, y, e.w, e.h);
            TargetBlock(batch.target(), e.dest, x, y, e.w, e.h, -1, 1.0f);
            batch.addTarget();
            continue;
        }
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
    e.errors[task.band_index] = batch.sum() / float(std::max(1, V * n)) / float(e.n[4]);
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
    if (plan.total > 0) MP_MT_Run(band, MP_MT_Task(&g_Eval), plan);

    float sum = 0.0f;
    for (float e : errors) sum += e;
    g_Eval.errors = nullptr;
    g_Eval.scratch = nullptr;
    return sum;
}
