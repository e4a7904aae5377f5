// Kirlian glow: glowing streaks around the contours of a softened copy of the image. From every pixel whose
// relative contrast (field channel 1) is high enough a streak starts in the softened pixel's colour, walks
// along the glow field (towards brighter neighbours at "Basis" 1, darker ones at 0), bends with the field
// ("Kohäsion") and a fixed turbulence ("Unruhe"), fades towards a tint and loses weight by the decay every
// step; the streaks are added onto the softened image weighted by "Original".
#include <cmath>

#include "engine/core/mathutil.h"
#include "engine/ops/frame/opframe.h"
#include "engine/ops/smooth/drivers.h"
#include "engine/ops/smooth/glowfield.h"

namespace kirlian {

constexpr int kStepCap = 5000;

struct State : MP_BandState {
    const unsigned short* softened = nullptr;
    const unsigned short* field = nullptr;
    const short* turbulence = nullptr;
    int64_t* cells = nullptr;  // three per pixel
    float decay = 0.0f, power = 0.0f, tau = 0.0f, kappa = 0.0f, step = 0.0f, original = 1.0f;
    float tint[3] = {1.0f, 1.0f, 1.0f};
    float quarterArea = 1.0f;  // (w h)^(1/4)
    int cap = 0;
    bool shapes = false;
};

// The streak from pixel (x, y). Straight streaks (no turbulence and no pull) keep their first direction, so
// their loop reads neither the turbulence nor the field along the way.
template <bool Straight>
void trace(const State& s, int x, int y)
{
    const int w = s.width, h = s.height;
    const size_t start = static_cast<size_t>(y) * w + x;
    const unsigned short* f = s.field + 3 * start;
    const float opacity =
        s.shapes ? MP_calcGeometryMethodOpacity(x, y, w, h, s.geometryControl, s.params) : 1.0f;
    float length = glow::streakLength(f[1], 0.005f, 0.5f * kStepCap, s.quarterArea, opacity);
    if (!(length >= 1.0f) || s.cap < 1)
        return;
    length = std::fmin(length, static_cast<float>(s.cap));
    const int steps = static_cast<int>(length);
    const unsigned short* soft = s.softened + 3 * start;
    float c[3], delta[3];
    for (int k = 0; k < 3; ++k) {
        c[k] = soft[k] * MP_INV65535;
        delta[k] = (s.tint[k] - c[k]) / length;
    }
    float dx = (f[0] * MP_INV65535 - 0.5f) * s.step, dy = (f[2] * MP_INV65535 - 0.5f) * s.step;
    float px = static_cast<float>(x), py = static_cast<float>(y), weight = s.power;
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    glow::StreakRun<3> run(s.cells);
    for (int i = 0; i < steps; ++i) {
        if (!(px >= 0.0f && py >= 0.0f && px < fw && py < fh))
            break;
        const size_t at = static_cast<size_t>(static_cast<int>(py)) * w + static_cast<int>(px);
        const float added[3] = {c[0] * weight, c[1] * weight, c[2] * weight};
        run.add(at, added);
        if constexpr (!Straight) {
            const short* turb = s.turbulence + 2 * at;
            const unsigned short* fa = s.field + 3 * at;
            dx += turb[0] * s.tau / 65535.0f + (fa[0] - glow::kNeutral) * s.kappa / 65535.0f;
            dy += turb[1] * s.tau / 65535.0f + (fa[2] - glow::kNeutral) * s.kappa / 65535.0f;
        }
        weight *= s.decay;
        c[0] += delta[0], c[1] += delta[1], c[2] += delta[2];
        px += dx;
        py += dy;
    }
}

template <bool Straight>
void traceRows(const State& s, const TaskFuncParams& t)
{
    for (int y = t.first_row; y < t.end_row; ++y)
        for (int x = 0; x < s.width; ++x)
            trace<Straight>(s, x, y);
}

void streakBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    if (std::fabs(s.kappa) < 0.001f && s.tau < 0.001f)
        traceRows<true>(s, t);
    else
        traceRows<false>(s, t);
}

// layer = min(1, Original * softened + streaks) per channel.
inline void layerOf(const State& s, int x, int y, float* r)
{
    const size_t at = static_cast<size_t>(y) * s.width + x;
    const unsigned short* soft = s.softened + 3 * at;
    const int64_t* cell = s.cells + 3 * at;
    for (int k = 0; k < 3; ++k)
        r[k] = std::fmin(1.0f, s.original * soft[k] * MP_INV65535 + glow::accumulated(cell[k]));
}

void plainBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    MP_FramePlainRows(s, t, [&s](const unsigned short*, const float*, float* r, int x, int y) { layerOf(s, x, y, r); });
}

void fullBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    MP_FrameBlendRows(s, t, [&s](const unsigned short*, const float*, float* r, int x, int y) { layerOf(s, x, y, r); });
}

}  // namespace kirlian

int MP_calcPixelKirlian(int width, int height, unsigned short* source, unsigned short* destination,
                        int sourceBpp, int destinationBpp, MP_Params* params)
{
    using namespace kirlian;
    const uint64_t pixels = MP_FramePixels(width, height);
    if (int result; MP_FrameSizeDone(pixels, &result))
        return result;
    glow::ProgressSplit progress;
    auto* softened = static_cast<unsigned short*>(glow::workBlock(glow::Block::Working, pixels * 6));
    auto* field = softened ? static_cast<unsigned short*>(glow::workBlock(glow::Block::Field, pixels * 6)) : nullptr;
    auto* cells = field ? static_cast<int64_t*>(glow::workBlock(glow::Block::Cells, pixels * 24)) : nullptr;
    if (!cells)
        return glow::failure(MP_OUTOFMEMORY);

    // The softened image: edge-preserving smoothing of radius 0.1 with "Glättung" as its sharpness, over a
    // footprint of 50 pixels at full size.
    const float psf = glow::previewScale(params);
    MP_Params copy = *params;
    glow::prePassRecord(copy, 0.1f, glow::slider(params, 0));
    const float footprint = psf * 50.0f * params->unit_kernel_multiplier;
    MP_calcKernelWidths(footprint > 0.0f ? (footprint < 1e6f ? static_cast<int>(footprint) : 1000000) : 0, &copy);
    progress.enterPrePass();
    if (int code = MP_calcPixelImageSmooth(width, height, source, softened, sourceBpp, destinationBpp, &copy);
        code != MP_SUCCESS)
        return glow::failure(code);
    progress.enterTracing();

    State s;
    float* plane = nullptr;
    if (glow::prepareField(s, MP_GetKernelBlocks(__func__), width, height, softened, field, params, &plane) !=
        MP_SUCCESS)
        return glow::failure(MP_OUTOFMEMORY);
    // The luminance plane is done with: the turbulence field takes its place.
    auto* turbulence = reinterpret_cast<short*>(plane);
    glow::drawTurbulence(width, height, turbulence);
    glow::clearCells(cells, pixels * 3);

    const float b = 1.0f - 2.0f * glow::slider(params, 4);
    const float sign = b > 0.0f ? 1.0f : (b < 0.0f ? -1.0f : 0.0f);
    MP_FrameSetImages(s, width, height, source, destination, params);
    s.softened = softened;
    s.field = field;
    s.turbulence = turbulence;
    s.cells = cells;
    s.decay = glow::streakDecay(glow::slider(params, 1), psf);
    s.power = glow::slider(params, 2) * 0.012f / std::sqrt(psf) + 0.001f;
    s.original = glow::slider(params, 3);
    s.step = 5.0f * b;
    s.kappa = -0.05f * sign * (2.0f * glow::slider(params, 5) - 1.0f);
    s.tau = glow::slider(params, 6) * 0.02f;
    glow::normalisedTint(params, 7, s.tint);
    s.quarterArea = static_cast<float>(std::pow(static_cast<double>(pixels), 0.25));
    s.cap = glow::stepCap(s.power, s.decay, kStepCap);
    s.shapes = params->geometry_needed != 0;
    if (int code = glow::traceBatches(streakBand, MP_FrameTask(s), height, glow::batchCount(height, 2));
        code != MP_SUCCESS)
        return code;
    const int code = MP_FrameRunPasses(s.blend ? fullBand : plainBand, MP_FrameTask(s), height, 0);
    MP_FrameReportDone();
    return code;
}
