// Water waves: every pixel is taken from a position displaced by sine waves running diagonally across
// the picture, and brightened where a second, finer wave pattern (displaced again by the pixel's own
// luminance) forms crests, weighted by the reflection curve over luminance. The phases move with the
// record's animation counter and the frequencies and amplitudes drift slowly with the video position, so
// a video shows moving water.
//
// Controls: p[0], p[1] horizontal and vertical frequency, p[2], p[3] horizontal and vertical amplitude,
// p[4] zoom, p[5] the reflection curve; layer control 6, shapes 7.

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "engine/core/params.h"
#include "engine/core/samplers.h"
#include "engine/core/settings/record.h"
#include "engine/ops/geometry/drivers.h"
#include "engine/ops/geometry/frame.h"

namespace wave {

constexpr int kTable = 65536;
constexpr float kPi = 3.1415927f;

// One turn of sine and cosine over 65536 steps: entry i at angle 2 pi i / 65535.
struct Tables {
    float sine[kTable];
    float cosine[kTable];
    Tables()
    {
        for (int i = 0; i < kTable; ++i) {
            const float a = static_cast<float>(i) * 1.5259022e-05f * 2.0f * kPi;
            sine[i] = std::sin(a);
            cosine[i] = std::cos(a);
        }
    }
};

const Tables& tables()
{
    static const Tables t;
    return t;
}

// The frame's zoom and sine table plus the waves' own values.
struct State : GeometryBandState {
    float fx = 0.0f, fy = 0.0f;  // frequencies, radians over the picture side
    float ax = 0.0f, ay = 0.0f;  // amplitudes, fractions of the side
    float phase = 0.0f;          // animation counter
    const float* cosine = nullptr;
    // The reflection curve over luminance, refilled by every run.
    float* gReflection = MP_RunTable<State, 0, float, kTable>();
};

// Table index of a wave of frequency F over a side of L pixels at phase argument q: F / (2 pi) periods
// over the side, wrapped to 16 bits. Arguments beyond 64 bits give index 0.
inline unsigned index(float F, float L, float q)
{
    const float v = ((F / L) / 6.2831855f) * 65535.0f * q;
    const int64_t i = std::fabs(v) < 9.0e18f ? static_cast<int64_t>(v) : 0;
    return static_cast<unsigned>(static_cast<uint64_t>(i) & 0xFFFFu);
}

// Phase multipliers of the two position waves; the plain and the blending worker use slightly
// different ones, so a layer mode shifts the waves a little when the counter is not 0.
struct Phases {
    float x1, y1, y2, x2;
};
constexpr Phases kPlainPhases = {5.03f, 6.72f, 2.57f, 2.13f};
constexpr Phases kBlendPhases = {5.0f, 6.7f, 2.5f, 2.1f};

// The displaced and lit colour of pixel (x, y), unclamped; false where the first position falls outside.
inline bool colour(const State& s, const Phases& ph, int x, int y, float* out)
{
    const float W = static_cast<float>(s.width), H = static_cast<float>(s.height);
    const float fx = static_cast<float>(x), fy = static_cast<float>(y), a = s.phase;
    const float x1 = (((fx + W * s.ax * s.sine[index(s.fx, W, fy + fx + ph.x1 * a)]) / W - 0.5f) * s.zoom + 0.5f) * W;
    if (!(x1 >= 0.0f && x1 < W))
        return false;
    const float y1 = (((fy + H * s.ay * s.cosine[index(s.fy, H, fy - fx - ph.y1 * a)]) / H - 0.5f) * s.zoom + 0.5f) * H;
    if (!(y1 >= 0.0f && y1 < H))
        return false;
    const MP_Texel K = MP_tex2D16intBilinear(x1, y1, s.width, s.height, s.source);
    const MP_Params* p = s.params;
    const float M = K.g * p->lumg + K.r * p->lumr + K.b * p->lumb;
    const float n = fy - M * H * 0.1f, o = fx + M * W * 0.1f;
    const float y2 =
        (((n + 1.5f * H * s.ay * s.cosine[index(3.0f * s.fy, H, n - o - ph.y2 * a)]) / H - 0.5f) * s.zoom + 0.5f) * H;
    const float x2 =
        (((o + 1.5f * W * s.ax * s.sine[index(3.0f * s.fx, W, n + o + ph.x2 * a)]) / W - 0.5f) * s.zoom + 0.5f) * W;
    // Weights summing above 1 would point past the curve's end: the index is held to 0..65535.
    const float mi = M * 65535.0f;
    const float m = s.gReflection[mi >= 65535.0f ? 65535 : (mi > 0.0f ? static_cast<int>(mi) : 0)];
    const float Q = s.cosine[index(2.1f * s.fy, H, y2 - x2 + 1.9f * a)] + s.sine[index(1.7f * s.fx, W, y2 + x2 - 1.3f * a)];
    float r = 1.0f - std::fabs(Q) * 0.5f;
    r = r * r * r * r * 0.5f + 0.001f + 1.0f;  // 1.501 where Q = 0, 1.001 where |Q| = 2
    const float lit = r * m + (1.0f - m);
    out[0] = K.r * lit, out[1] = K.g * lit, out[2] = K.b * lit;
    return true;
}

// The two workers' colours; outside the picture black.
template <const Phases& P>
void waveColour(const State& s, const float*, float* r, int x, int y)
{
    if (!colour(s, P, x, y, r))
        r[0] = r[1] = r[2] = 0.0f;
}

void curveSlice(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    MP_FrameCurveSlice(t.first_row, t.end_row, s.gReflection, t.params, 5);
}

}  // namespace wave

int MP_calcPixelWaveDistort(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                            MP_Params* params)
{
    using geoframe::unit;
    wave::State s;
    // Drift with the video position t (0 for a still image): at t = 0 it adds 0.27 to the vertical
    // frequency and 0.009 to the vertical amplitude only.
    const float t = MP_UI_GetVideoPosInSeconds();
    const float w1 = std::sin(t * 0.29f * wave::kPi * 0.6f), w2 = std::cos(t * 0.23f * wave::kPi * 0.6f);
    const float w3 = std::sin(t * 0.37f * wave::kPi * 0.6f), w4 = std::cos(t * 0.43f * wave::kPi * 0.6f);
    s.fx = unit(params->p[0][0]) * 3.0f * 2.0f * wave::kPi + 0.09f * 3.0f * w1;
    s.fy = unit(params->p[1][0]) * 3.0f * 2.0f * wave::kPi + 0.09f * 3.0f * w2;
    s.ax = unit(params->p[2][0]) * 0.1f + 0.09f * 0.1f * w3;
    s.ay = unit(params->p[3][0]) * 0.1f + 0.09f * 0.1f * w4;
    s.zoom = 1.0f / (unit(params->p[4][0]) + 1.0f);
    s.phase = std::isfinite(params->anim_count) ? params->anim_count : 0.0f;
    s.sine = wave::tables().sine;
    s.cosine = wave::tables().cosine;
    s.params = params;
    MP_FrameRunValueBands(wave::curveSlice, MP_FrameTask(s), MP_FrameValueSlices());
    return MP_GeometryRun(s, width, height, source, destination, params, MP_GetKernelBlocks(__func__),
                          MP_FramePlainBand<wave::State, wave::waveColour<wave::kPlainPhases>>,
                          MP_FrameBlendBand<wave::State, wave::waveColour<wave::kBlendPhases>>);
}
