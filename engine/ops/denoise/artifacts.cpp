// Artefact removal: every pixel is replaced by a weighted mix of box means at several scales (half-sizes
// 0, 1, 3, 7, 15 ...; level j weighs (1 - j / (2n + 1))^(8 eps + 1)), pulled back towards the source where
// the samples' brightness spreads (A = min(1, 1.5 rms), so structure stays), and then re-quantised to Q
// levels with an error diffusion whose share follows the flatness of the neighbourhood, which hides
// banding in smooth areas. Brightness here is the plain channel mean; columns are always clamped.
#include <cstring>

#include "engine/core/codes.h"
#include "engine/core/mathutil.h"
#include "engine/core/params.h"
#include "engine/core/progress.h"
#include "engine/core/shapes.h"
#include "engine/core/blend.h"
#include "engine/ops/denoise/drivers.h"
#include "engine/ops/frame/opframe.h"

namespace artifacts {

constexpr int kMaxLevels = 9;  // the "Streuung" slider's range is 1..9
constexpr float kBrightness = 5.085832e-6f;  // 0.3333 / 65535

struct State : MP_BandState {
    int levels = 1;  // n
    float weights[kMaxLevels + 1] = {};  // omega_j
    unsigned short* smoothed = nullptr;
    unsigned short* flatness = nullptr;
};

// Sampling step of a level of half-size h: 1 below 4, then doubling with every doubling of h, 256 from 512.
inline int stepOf(int h)
{
    int step = 1;
    for (int limit = 4; h >= limit && step < 256; limit *= 2)
        step *= 2;
    return step;
}

// Stage 1: the smoothed image and the flatness plane of rows first..end - 1.
void smoothBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const int w = s.width, height = s.height;
    const size_t width = static_cast<size_t>(w);
    for (int y = t.first_row; y < t.end_row; ++y) {
        for (int x = 0; x < w; ++x) {
            const unsigned short* c = s.source + 3 * (width * y + x);
            const float bc = static_cast<float>(c[0] + c[1] + c[2]) * kBrightness;
            // The weighted level means are gathered as deviations from the pixel, so a level whose mean is
            // the pixel adds exactly nothing and a uniform image comes back unchanged.
            const float c0[3] = {static_cast<float>(c[0]), static_cast<float>(c[1]), static_cast<float>(c[2])};
            float tr = 0.0f, tg = 0.0f, tb = 0.0f, omega = 0.0f, d = 0.0f;
            int samples = 0;
            for (int j = 0, h = 0; j <= s.levels && h < w && h <= (1 << s.levels); ++j, h = 2 * h + 1) {
                const int step = stepOf(h);
                long long sr = 0, sg = 0, sb = 0;
                for (int dy = -h; dy <= h; dy += step) {
                    const size_t row = width * static_cast<size_t>(MP_clampInt(y + dy, 0, height - 1));
                    for (int dx = -h; dx <= h; dx += step) {
                        const unsigned short* p = s.source + 3 * (row + static_cast<size_t>(MP_clampInt(x + dx, 0, w - 1)));
                        sr += p[0], sg += p[1], sb += p[2];
                        const float diff = static_cast<float>(p[0] + p[1] + p[2]) * kBrightness - bc;
                        d += diff * diff;
                    }
                }
                const int side = (2 * h) / step + 1;
                samples += side * side;
                const float count = static_cast<float>(side * side);
                tr += s.weights[j] * (static_cast<float>(sr) / count - c0[0]);
                tg += s.weights[j] * (static_cast<float>(sg) / count - c0[1]);
                tb += s.weights[j] * (static_cast<float>(sb) / count - c0[2]);
                omega += s.weights[j];
            }
            const float msd = d / static_cast<float>(samples);
            s.flatness[width * y + x] = MP_FrameTo16(1.0f - msd);
            const float a = MP_fmin(1.0f, 1.5f * MP_sqrt(msd));
            unsigned short* o = s.smoothed + 3 * (width * y + x);
            // (T / Omega) (1 - A) + A c, T / Omega = c + the weighted deviations.
            o[0] = MP_FrameClamp16(c0[0] + (1.0f - a) * (tr / omega));
            o[1] = MP_FrameClamp16(c0[1] + (1.0f - a) * (tg / omega));
            o[2] = MP_FrameClamp16(c0[2] + (1.0f - a) * (tb / omega));
        }
    }
}

}  // namespace artifacts

int MP_calcPixelRemoveArtifacts(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                                MP_Params* params)
{
    using namespace artifacts;
    const uint64_t pixels = MP_FramePixels(width, height);
    if (int result; MP_FrameSizeDone(pixels, &result))
        return result;
    static thread_local MP_FrameBlock smoothedBlock, flatnessBlock;
    auto* smoothed = static_cast<unsigned short*>(smoothedBlock.get(pixels * 6));
    auto* flatness = smoothed ? static_cast<unsigned short*>(flatnessBlock.get(pixels * 2)) : nullptr;
    if (!flatness)
        return MP_OUTOFMEMORY;
    State s;
    if (MP_FramePrepareBlend(s, width, height, params, MP_GetKernelBlocks(__func__)) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_FrameSetImages(s, width, height, source, destination, params);
    s.smoothed = smoothed;
    s.flatness = flatness;
    // n = trunc(p * 8 + 1) levels beyond the pixel itself, held to the slider's 1..9.
    s.levels = MP_toInt(MP_clamp(params->p[1][0], 0.0f, 1.0f) * 8.0f + 1.0f, 1, kMaxLevels);
    const float eps = 1.0f - MP_clamp(params->p[0][0], 0.0f, 1.0f);
    for (int j = 0; j <= s.levels; ++j)
        s.weights[j] = MP_pow(1.0f - static_cast<float>(j) / static_cast<float>(2 * s.levels + 1), 8.0f * eps + 1.0f);

    const int code = MP_progress_code;
    const float base = MP_progress_base, scale = MP_progress_scale;
    MP_SetProgressTarget(code, base, scale * 0.7f);
    const int result = MP_FrameRunPasses(smoothBand, MP_FrameTask(s), height, 1);
    MP_SetProgressTarget(code, base, scale);
    if (result != MP_SUCCESS)
        return result;

    // Stage 2, one thread in reading order: every channel of the smoothed pixel (with the errors spread
    // into it so far) is quantised to Q levels, q = trunc(v Q) / Q, and the error trunc((v - q) 128) goes
    // to the right and lower neighbours by 7, 3, 5, 1 sixteenths times their flatness.
    const float delta = MP_pow(MP_clamp(params->p[2][0], 0.0f, 1.0f), 0.001f);
    const float levels = (1.0f - delta) * 65521.0f + 14.0f;
    const bool shapes = params->geometry_needed != 0;
    const size_t w = static_cast<size_t>(width);
    auto spread = [&](int k, int j, int weight, const int* e) {
        const size_t i = w * static_cast<size_t>(j) + static_cast<size_t>(k);
        unsigned short* target = smoothed + 3 * i;
        const int f = flatness[i];
        for (int c = 0; c < 3; ++c)
            target[c] = static_cast<unsigned short>(MP_min(65535, target[c] + ((f * weight * e[c]) >> 11)));
    };
    for (int j = 0; j < height; ++j) {
        for (int k = 0; k < width; ++k) {
            const size_t i = w * static_cast<size_t>(j) + static_cast<size_t>(k);
            const unsigned short* in = source + 3 * i;
            unsigned short* out = destination + 3 * i;
            const float g = shapes ? MP_calcGeometryMethodOpacity(k, j, width, height, s.geometryControl, params) : 1.0f;
            if (g <= 0.0f) {
                out[0] = in[0], out[1] = in[1], out[2] = in[2];
                continue;
            }
            const unsigned short* sm = smoothed + 3 * i;
            float q[3];
            int e[3];
            for (int c = 0; c < 3; ++c) {
                const float v = static_cast<float>(sm[c]) / 65535.0f;
                q[c] = static_cast<float>(MP_toInt(v * levels, 0, 65535)) / levels;
                e[c] = MP_toInt((v - q[c]) * 128.0f, 0, 128);
            }
            if (k + 1 < width)
                spread(k + 1, j, 7, e);
            if (k >= 1 && j + 1 < height)
                spread(k - 1, j + 1, 3, e);
            if (j + 1 < height)
                spread(k, j + 1, 5, e);
            if (k + 1 < width && j + 1 < height)
                spread(k + 1, j + 1, 1, e);
            const float c0[3] = {in[0] * MP_INV65535, in[1] * MP_INV65535, in[2] * MP_INV65535};
            MP_calcLayerMethodOpacity(c0, q, s.blendMode, s.opacity);
            if (g < 1.0f)
                MP_calcGeometryMethodBlend(c0, q, g);
            out[0] = MP_FrameTo16(q[0]), out[1] = MP_FrameTo16(q[1]), out[2] = MP_FrameTo16(q[2]);
        }
        if (j % 1024 == 0)
            MP_ReportProgress((static_cast<float>(j) / static_cast<float>(height)) * 0.3f + 0.7f);
    }
    MP_FrameReportDone();
    return MP_SUCCESS;
}
