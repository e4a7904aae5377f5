// Local kernel sharpen: the kernel-sharpen correction with a kernel of its own for every 2 x 2 block. The
// block's kernel is derived at its first (even, even) pixel from the colour similarity of patches around
// it, per channel: w_c(dx, dy) = (1 - mean squared patch difference / 65535^2)^16 over a window of radius t.
// Each pixel's channel C is then multiplied by N = 1 - (sum / (C wsum + 1) - 1) W, weighted by the noise
// table of the detail mask and damped where the change is large.
//
// The block kernel is derived at the first pixel whether or not the shapes cover it, so every pixel of a
// block that the shapes do cover has its kernel and blocks stay independent of each other and of the bands.
#include <cmath>
#include <cstring>

#include "engine/core/codes.h"
#include "engine/core/mathutil.h"
#include "engine/core/curves.h"
#include "engine/core/services/mirror.h"
#include "engine/core/settings/calc.h"
#include "engine/ops/denoise_hd/drivers.h"
#include "engine/ops/denoise_hd/sharpen.h"
#include "engine/ops/frame/valuebands.h"
#include "engine/ops/masks/mask_core.h"

namespace localkernel {

constexpr int kLayerBlock = 4;
constexpr int kGeometryBlock = 5;
constexpr int kMaxRadius = 16;
constexpr int kSide = 2 * kMaxRadius + 1;

struct BlockKernel {
    float w[kSide * kSide][3];
};

inline int tapAt(int dx, int dy) { return (dy + kMaxRadius) * kSide + dx + kMaxRadius; }

// Weights of the block whose first pixel is (x, y), from the source copy; taps outside the image get 0.
void derive(const MP_SharpenState& s, int x, int y, BlockKernel& k)
{
    const int t = s.radius, p = MP_max(1, t), width = s.width, height = s.height;
    const size_t w = static_cast<size_t>(width);
    const unsigned short* C = s.sourceCopy;
    std::memset(&k, 0, sizeof(k));
    for (int dy = -t; dy <= t; ++dy) {
        if (y + dy < 0 || y + dy >= height)
            continue;
        const int pya = MP_max(MP_max(-p, -y), -y - dy), pyb = MP_min(MP_min(p, height - 1 - y), height - 1 - y - dy);
        for (int dx = -t; dx <= t; ++dx) {
            if ((dx == 0 && dy == 0) || x + dx < 0 || x + dx >= width)
                continue;
            const int pxa = MP_max(MP_max(-p, -x), -x - dx), pxb = MP_min(MP_min(p, width - 1 - x), width - 1 - x - dx);
            const int n = MP_max(1, (pxb - pxa + 1) * (pyb - pya + 1));
            long long J[3] = {0, 0, 0};
            for (int py = pya; py <= pyb; ++py) {
                const unsigned short* a = C + (w * (y + py) + x) * 3;
                const unsigned short* b = C + (w * (y + dy + py) + x + dx) * 3;
                for (int px = pxa; px <= pxb; ++px)
                    for (int c = 0; c < 3; ++c) {
                        const long long d = static_cast<long long>(a[3 * px + c]) - b[3 * px + c];
                        J[c] += d * d;
                    }
            }
            float* out = k.w[tapAt(dx, dy)];
            for (int c = 0; c < 3; ++c) {
                const float base = 1.0f - static_cast<float>(J[c]) * 2.3283775e-10f / static_cast<float>(n);
                const float b2 = base * base, b4 = b2 * b2, b8 = b4 * b4;
                out[c] = b8 * b8;
            }
        }
    }
}

// Corrects pixel (x, y) with the block kernel.
void correct(const MP_SharpenState& s, const BlockKernel& k, int x, int y)
{
    const int t = s.radius, width = s.width, height = s.height;
    const size_t w = static_cast<size_t>(width);
    const unsigned short* C = s.sourceCopy;
    float sum[3] = {0, 0, 0}, wsum[3] = {0, 0, 0};
    for (int dy = MP_max(-t, -y); dy <= MP_min(t, height - 1 - y); ++dy) {
        const unsigned short* row = C + (w * (y + dy) + x) * 3;
        for (int dx = MP_max(-t, -x); dx <= MP_min(t, width - 1 - x); ++dx) {
            const float* wt = k.w[tapAt(dx, dy)];
            for (int c = 0; c < 3; ++c) {
                sum[c] += static_cast<float>(row[3 * dx + c]) * wt[c];
                wsum[c] += wt[c];
            }
        }
    }
    const size_t at = w * y + x;
    const float T = MP_sharpenNoiseTable[s.mask[at]];
    const float W = s.strength, A = s.artefactLimit;
    unsigned short* out = s.destination + at * 3;
    for (int c = 0; c < 3; ++c) {
        const float v = static_cast<float>(C[at * 3 + c]);
        const float ratio = sum[c] / (v * wsum[c] + 1.0f);
        const float N = (1.0f - (ratio - 1.0f) * W) * T + (1.0f - T);
        const float P0 = 1.0f - std::fabs((N - 1.0f) * v * MP_INV65535);
        const float p2 = P0 * P0, p4 = p2 * p2, p8 = p4 * p4;
        const float P = p8 * p8 * A + (1.0f - A);
        out[c] = MP_FrameClamp16((N * P + (1.0f - P)) * v);
    }
}

// Rows of 2 x 2 blocks [first_row, end_row): block row b covers pixel rows 2b and 2b + 1.
void blockBand(TaskFuncParams t)
{
    const MP_SharpenState& s = MP_FrameState<MP_SharpenState>(t);
    const MP_Params* params = s.params;
    const bool shapes = params->geometry_needed > 0;
    BlockKernel k;
    for (int by = t.first_row; by < t.end_row; ++by) {
        const int y0 = 2 * by, y1 = MP_min(y0 + 2, s.height);
        for (int x0 = 0; x0 < s.width; x0 += 2) {
            const int x1 = MP_min(x0 + 2, s.width);
            bool any = !shapes;
            for (int y = y0; y < y1 && !any; ++y)
                for (int x = x0; x < x1; ++x)
                    any = any || MP_calcGeometryMethodOpacity(x, y, s.width, s.height, s.geometryControl, params) > 0.0f;
            if (!any)
                continue;
            derive(s, x0, y0, k);
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x)
                    if (!shapes || MP_calcGeometryMethodOpacity(x, y, s.width, s.height, s.geometryControl, params) > 0.0f)
                        correct(s, k, x, y);
        }
    }
}

}  // namespace localkernel

int MP_LocalKernelSharpenRadius(const MP_Params* params)
{
    // The slider lies in 0..1; a stored value outside (a damaged or crafted record, NaN as 0) is held there, so
    // on a small preview it asks for no larger window than the slider's end does at that preview's scale.
    const float v = MP_fmin(1.0f, MP_fmax(params->p[0][0], 0.0f));
    const float scale = MP_fmax(params->previewscalingfactor, 0.0f);
    const float rho = MP_fmin(127.0f, 15.0f * v * scale + 1.0f + 0.05f);
    return MP_toInt(rho, 0, 16);
}

int MP_calcPixelLocalKernelSharpen(int width, int height, unsigned short* source, unsigned short* destination, int,
                                   int, MP_Params* params)
{
    using namespace localkernel;
    int result;
    const uint64_t pixels = MP_FramePixels(width, height);
    if (MP_FrameSizeDone(pixels, &result))
        return result;
    if (!source || !destination)
        return MP_OUTOFMEMORY;
    auto* copy = static_cast<unsigned short*>(MP_FrameScratch(pixels * 10u));
    if (!copy)
        return MP_OUTOFMEMORY;
    unsigned short* grey = copy + pixels * 3u;
    unsigned short* mask = grey + pixels;

    MP_SharpenState s;
    MP_FrameSetImages(s, width, height, copy, destination, params);
    if (MP_FramePrepareBlend(s, width, height, params, kLayerBlock, kGeometryBlock) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    s.radius = MP_LocalKernelSharpenRadius(params);
    s.strength = params->p[1][0];
    s.artefactLimit = params->p[2][0];
    s.noiseWeight = params->p[3][0];
    s.sourceCopy = copy;
    s.luminancePlane = grey;
    s.mask = mask;

    MP_MT_CopyImage(source, copy, width, height);
    if (destination != source)
        MP_MT_CopyImage(source, destination, width, height);
    const int threads = MP_UI_GetThreadCount();
    MP_MT_RunBands(MP_calcSharpenNoiseTableBand, MP_FrameTask(s), MP_CURVE_TABLE_SIZE, MP_min(16, threads));
    MP_MT_RunBands(MP_calcLuminanceBand, MP_FrameTask(s), height, threads);
    MP_calcDetailMask(0.5f, 0.0f, 1.0f, 1, threads, width, height, grey, mask, params);
    MP_normaliseMask(mask, width, height, params);

    MP_BandPlan plan;
    plan.total = (height + 1) / 2;
    plan.bands = 4 * threads;
    plan.passes = MP_max(1, height / 8192);
    plan.progress = MP_BandProgress::Items;
    MP_MT_Run(blockBand, MP_FrameTask(s), plan);

    if (s.blend) {
        MP_SharpenState b;
        static_cast<MP_BandState&>(b) = s;
        b.source = copy;
        MP_FrameRunRows(MP_calcKernelSharpenBlendBand, MP_FrameTask(b), height, threads);
    }
    return MP_SUCCESS;
}
