// Kirlian glow: glowing streaks around the contours of a softened copy of the image. From every pixel whose
// relative contrast (field channel 1) is high enough a streak starts in the softened pixel's colour, walks
// along the glow field (towards brighter neighbours at "Basis" 1, darker ones at 0), bends with the field
// ("Kohäsion") and a fixed turbulence ("Unruhe"), fades towards a tint and loses weight by the decay every
// step; the streaks are added onto the softened image weighted by "Original". With AVX2 the streaks are
// walked eight at a time (streaklanes.h) with the plain walk's bits.
#include <algorithm>
#include <cmath>

#include "engine/core/mathutil.h"
#include "engine/ops/frame/opframe.h"
#include "engine/ops/smooth/drivers.h"
#include "engine/ops/smooth/glowfield.h"
#include "engine/ops/smooth/streaklanes.h"

namespace kirlian {

constexpr int kStepCap = 5000;

struct State : MP_BandState {
    const unsigned short* softened = nullptr;
    const unsigned short* field = nullptr;
    const short* turbulence = nullptr;
    int64_t* cells = nullptr;  // three per pixel
    glow::OwnedCells owned;    // the tracing regions' own windows of the cells
    float decay = 0.0f, power = 0.0f, tau = 0.0f, kappa = 0.0f, step = 0.0f, original = 1.0f;
    float tint[3] = {1.0f, 1.0f, 1.0f};
    float quarterArea = 1.0f;  // (w h)^(1/4)
    int cap = 0;
    bool shapes = false;
    bool vector = false;  // streaks walked eight at a time
};

// The streak from pixel (x, y) at its first step; false when it takes none.
bool begin(const State& s, int x, int y, glow::Streak& g)
{
    const int w = s.width, h = s.height;
    const size_t start = static_cast<size_t>(y) * w + x;
    const unsigned short* f = s.field + 3 * start;
    const float opacity =
        s.shapes ? MP_calcGeometryMethodOpacity(x, y, w, h, s.geometryControl, s.params) : 1.0f;
    float length = glow::streakLength(f[1], 0.005f, 0.5f * kStepCap, s.quarterArea, opacity);
    if (!(length >= 1.0f) || s.cap < 1)
        return false;
    length = std::fmin(length, static_cast<float>(s.cap));
    g.steps = static_cast<int>(length);
    const unsigned short* soft = s.softened + 3 * start;
    for (int k = 0; k < 3; ++k) {
        g.c[k] = soft[k] * MP_INV65535;
        g.delta[k] = (s.tint[k] - g.c[k]) / length;
    }
    g.v0 = (f[0] * MP_INV65535 - 0.5f) * s.step, g.v1 = (f[2] * MP_INV65535 - 0.5f) * s.step;
    g.p0 = static_cast<float>(x), g.p1 = static_cast<float>(y), g.weight = s.power;
    return true;
}

// The streak from pixel (x, y). Straight streaks (no turbulence and no pull) keep their first direction, so
// their loop reads neither the turbulence nor the field along the way.
template <bool Straight>
void trace(const State& s, const glow::CellTarget& target, int x, int y)
{
    glow::Streak g;
    if (!begin(s, x, y, g))
        return;
    const int w = s.width;
    float c[3] = {g.c[0], g.c[1], g.c[2]};
    const float* delta = g.delta;
    float dx = g.v0, dy = g.v1;
    float px = g.p0, py = g.p1, weight = g.weight;
    const float fw = static_cast<float>(w), fh = static_cast<float>(s.height);
    glow::StreakRun<3> run(target);
    for (int i = 0; i < g.steps; ++i) {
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
    const glow::CellTarget target = glow::cellTarget(s.owned, t);
    for (int y = t.first_row; y < t.end_row; ++y)
        for (int x = 0; x < s.width; ++x)
            trace<Straight>(s, target, x, y);
}

#if MP_HAVE_VECTOR_KERNELS
// Straight streaks keep their velocity.
struct NoPull {
    MP_TARGET_AVX2 void operator()(__m256i, __m256i, __m256&, __m256&) const {}
};

// The pull of the turbulence and the field on eight streaks, as in trace(): dx from turbulence x and field
// channel 0, dy from turbulence y and channel 2. The turbulence holds two 16-bit values a pixel, one 32-bit
// gather; a 32-bit gather at a pixel's field channel 0 reads channels 0 and 1, one at channel 1 reads 1 and
// 2, so no read passes the pixel.
struct BentPull {
    const int* field = nullptr;
    const int* turbulence = nullptr;
    float tau = 0.0f, kappa = 0.0f;
    MP_TARGET_AVX2 void operator()(__m256i at, __m256i live, __m256& dx, __m256& dy) const
    {
        const __m256i zero = _mm256_setzero_si256(), neutral = _mm256_set1_epi32(glow::kNeutral);
        const __m256i index = _mm256_mullo_epi32(at, _mm256_set1_epi32(3));
        const __m256i first = _mm256_mask_i32gather_epi32(zero, field, index, live, 2);
        const __m256i second = _mm256_mask_i32gather_epi32(zero, field, _mm256_add_epi32(index, _mm256_set1_epi32(1)), live, 2);
        const __m256i turb = _mm256_mask_i32gather_epi32(zero, turbulence, at, live, 4);
        const __m256 tx = _mm256_cvtepi32_ps(_mm256_srai_epi32(_mm256_slli_epi32(turb, 16), 16));
        const __m256 ty = _mm256_cvtepi32_ps(_mm256_srai_epi32(turb, 16));
        const __m256 f0 = _mm256_cvtepi32_ps(_mm256_sub_epi32(_mm256_and_si256(first, _mm256_set1_epi32(0xFFFF)), neutral));
        const __m256 f2 = _mm256_cvtepi32_ps(_mm256_sub_epi32(_mm256_srli_epi32(second, 16), neutral));
        const __m256 t = _mm256_set1_ps(tau), k = _mm256_set1_ps(kappa), full = _mm256_set1_ps(65535.0f);
        dx = _mm256_add_ps(dx, _mm256_add_ps(_mm256_div_ps(_mm256_mul_ps(tx, t), full),
                                             _mm256_div_ps(_mm256_mul_ps(f0, k), full)));
        dy = _mm256_add_ps(dy, _mm256_add_ps(_mm256_div_ps(_mm256_mul_ps(ty, t), full),
                                             _mm256_div_ps(_mm256_mul_ps(f2, k), full)));
    }
};

// The streaks of the band's rows, eight at a time.
template <class Pull>
MP_TARGET_AVX2 void laneRows(const State& s, const TaskFuncParams& t, const Pull& pull)
{
    const glow::LaneFrame frame = glow::laneFrame(glow::cellTarget(s.owned, t), s.width, s.height, s.decay);
    int x = 0, y = t.first_row;
    // Streaks that barely move are common here: most steps stay on the pixel of the step before.
    glow::walkStreakLanes<3, false>(frame, pull, [&](glow::Streak& g) {
        for (; y < t.end_row; ++y, x = 0)
            while (x < s.width)
                if (begin(s, x++, y, g))
                    return true;
        return false;
    });
}
#endif

void streakBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const bool straight = std::fabs(s.kappa) < 0.001f && s.tau < 0.001f;
#if MP_HAVE_VECTOR_KERNELS
    if (s.vector) {
        if (straight) {
            laneRows(s, t, NoPull{});
        } else {
            BentPull pull;
            pull.field = reinterpret_cast<const int*>(s.field);
            pull.turbulence = reinterpret_cast<const int*>(s.turbulence);
            pull.tau = s.tau;
            pull.kappa = s.kappa;
            laneRows(s, t, pull);
        }
        return;
    }
#endif
    if (straight)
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
    s.vector = MP_VectorLevelNow() != MP_VECTOR_PLAIN && glow::lanesFit(width, height);
    // Most streaks end within a few hundred rows of their start; two regions a worker even out their costs.
    const int regions = std::min(glow::OwnedCells::kMaxRegions, 2 * glow::ownedRegions());
    glow::ownCells(s.owned, cells, 3, width, height, regions, 256);
    if (int code = glow::traceBatches(streakBand, MP_FrameTask(s), height, glow::batchCount(height, 2), regions);
        code != MP_SUCCESS)
        return code;
    glow::mergeOwned(s.owned);
    const int code = MP_FrameRunPasses(s.blend ? fullBand : plainBand, MP_FrameTask(s), height, 0);
    MP_FrameReportDone();
    return code;
}
