// Geometry of a developed RAW image in one resampling pass: lens distortion, perspective, rotation with
// zoom, keystone, one-sided stretch, aspect and shift, always in this order, black outside the source.
// With the automatic scale it first bisects for the smallest zoom at which no border pixel of the result
// comes from outside the source, so the corrected picture fills the frame without black corners. The
// exposure model runs it in place through the dispatcher; it has no layer control and no shapes.

#include <cmath>
#include <cstddef>

#include "engine/core/codes.h"
#include "engine/core/mathutil.h"
#include "engine/core/params.h"
#include "engine/core/samplers.h"
#include "engine/core/services/mirror.h"
#include "engine/ops/geometry/drivers.h"
#include "engine/ops/geometry/frame.h"
#include "engine/ops/geometry/keystone.h"

namespace rawgeometry {

constexpr int kMaxBands = 64;
constexpr int kSearchTests = 20;
constexpr float kFirstZoom = 5.01f;

struct State : MP_BandState {
    float w = 0.0f, h = 0.0f;    // image size as floats
    float cx = 0.0f, cy = 0.0f;  // centre in pixels
    // Lens: on, pincushion side, D = 10 - |L|, the extra scale s, the shorter side.
    bool lens = false, pincushion = false;
    float lensD = 10.0f, lensScale = 1.0f, shortSide = 1.0f;
    float pv = 0.0f, ph = 0.0f;        // perspective factors
    float cosA = 0.0f, sinA = 0.0f;    // rotation
    float zoom = 1.0f;                 // the zoom in use (a search test or the final one)
    float k1 = 0.0f, k2 = 0.0f;        // keystone along y, along x
    float s1 = 0.0f, s2 = 0.0f;        // stretch of y, of x
    float aspect = 1.0f;               // a + 1
    float shiftX = 0.0f, shiftY = 0.0f;  // width * tx, height * ty
    int counters[kMaxBands] = {};      // border pixels outside the source, per band of a search test
};

// Source position (sx, sy) of destination pixel (x, y); true when it lies inside the sampled area.
inline bool position(const State& s, int x, int y, float& sx, float& sy)
{
    float X = static_cast<float>(x), Y = static_cast<float>(y);
    if (s.lens) {
        // Distances in units of the shorter side from the centre; the scaling is about the middle.
        const float dx = (X - s.cx) / s.shortSide, dy = (Y - s.cy) / s.shortSide;
        const float n = std::sqrt(dy * dy + s.lensD * s.lensD + dx * dx);
        const float f = (s.pincushion ? s.lensD / n : n / s.lensD) * s.lensScale;
        X = (X - s.w * 0.5f) * f + s.w * 0.5f;
        Y = (Y - s.h * 0.5f) * f + s.h * 0.5f;
    }
    // Logarithmic perspective; ln(1) = 0 exactly, so a neutral factor skips its logarithm.
    const float kv = s.pv != 0.0f ? std::log(s.pv * (Y - s.cy) / s.h + 1.0f) : 0.0f;
    X = X - (X - s.cx) * kv;
    const float kh = s.ph != 0.0f ? std::log(s.ph * (X - s.cx) / s.w + 1.0f) : 0.0f;
    Y = Y - (Y - s.cy) * kv;
    const float v = Y - (Y - s.cy) * kh - s.cy;
    const float u = X - (X - s.cx) * kh - s.cx;
    // Turn by A and scale by 0.9995 / zoom about the centre: with r, t the polar form of (u, v),
    // X = cx - r k sin(t + A), Y = cy + r k cos(t + A), expanded so no angle is computed per pixel.
    const float k = 0.9995f / s.zoom;
    Y = k * (u * s.cosA - v * s.sinA) + s.cy;
    X = s.cx - k * (v * s.cosA + u * s.sinA);
    planewarp::keystone(s.k1, Y, s.h, X, s.w);
    planewarp::keystone(s.k2, X, s.w, Y, s.h);
    Y = planewarp::stretchSide(s.s1, Y, s.h);
    X = planewarp::stretchSide(s.s2, X, s.w);
    sx = (X - s.cx) / s.aspect + s.cx - s.shiftX;
    sy = (Y - s.cy) * s.aspect + s.cy - s.shiftY;
    return sx >= 0.0f && sy >= 0.0f && sx < s.w - 1.0f && sy < s.h - 1.0f;
}

void resampleBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const size_t rowLength = static_cast<size_t>(s.width) * 3;
    for (int y = t.first_row; y < t.end_row; ++y) {
        unsigned short* out = s.destination + rowLength * y;
        for (int x = 0; x < s.width; ++x, out += 3) {
            float sx, sy;
            if (position(s, x, y, sx, sy)) {
                const MP_Texel texel = MP_tex2D16intBilinear(sx, sy, s.width, s.height, s.source);
                out[0] = static_cast<unsigned short>(texel.r * 65535.0f);
                out[1] = static_cast<unsigned short>(texel.g * 65535.0f);
                out[2] = static_cast<unsigned short>(texel.b * 65535.0f);
            } else {
                out[0] = out[1] = out[2] = 0;
            }
        }
    }
}

// Counts border pixels of the whole image whose source lies outside, row by row, and stops at the first
// row that has one (the search only asks whether there is any).
void borderBand(TaskFuncParams t)
{
    State& s = *static_cast<State*>(static_cast<MP_BandState*>(t.shared));
    int& count = s.counters[t.band_index];
    count = 0;
    float sx, sy;
    for (int y = t.first_row; y < t.end_row && count == 0; ++y) {
        if (y == 0 || y == s.height - 1) {
            for (int x = 0; x < s.width; ++x)
                count += position(s, x, y, sx, sy) ? 0 : 1;
        } else {
            count += position(s, 0, y, sx, sy) ? 0 : 1;
            if (s.width > 1)
                count += position(s, s.width - 1, y, sx, sy) ? 0 : 1;
        }
    }
}

// True when some border pixel comes from outside the source at the state's zoom.
bool blackBorder(State& s)
{
    const int bands = MP_min(MP_max(1, MP_UI_GetThreadCount()), kMaxBands);
    for (int& c : s.counters)
        c = 0;
    MP_MT_RunBands(borderBand, MP_FrameTask(s), s.height, bands);
    int sum = 0;
    for (int b = 0; b < bands; ++b)
        sum += s.counters[b];
    return sum > 0;
}

// Bisection over the zoom: 20 tests from 5.01 with steps 5, 2.5 ... Each test that fills the frame
// becomes the answer and the next test lowers the zoom; one that leaves black corners raises it. When no
// test fills the frame the answer is the first test value, 5.01.
float searchZoom(State& s)
{
    float w = kFirstZoom, step = 5.0f, found = kFirstZoom;
    for (int i = 0; i < kSearchTests; ++i) {
        s.zoom = w;
        if (blackBorder(s)) {
            w += step;
        } else {
            found = w;
            w -= step;
        }
        step *= 0.5f;
    }
    return found;
}

// The lens amount L = 9.5 |2g|^(1/8) and its extra scale 1 + 0.4 |2g|^4 (inverted on the barrel side).
void prepareLens(State& s, float p0)
{
    const float g = p0 - 0.5f;
    s.lens = g != 0.0f;
    s.pincushion = p0 > 0.5f;
    const float g2 = std::fabs(2.0f * g);
    const float amount = 9.5f * std::pow(g2, 0.125f);
    s.lensD = 10.0f - std::fabs(amount);
    const float grow = 1.0f + 0.4f * g2 * g2 * g2 * g2;
    s.lensScale = s.pincushion ? grow : 1.0f / grow;
    s.shortSide = s.w < s.h ? s.w : s.h;
}

}  // namespace rawgeometry

int MP_calcPixelRAWGeometry(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                            MP_Params* params)
{
    using geoframe::unit;
    int result;
    unsigned short* scratch = MP_GeometryScratchImages(width, height, 1, &result);
    if (!scratch)
        return result;

    rawgeometry::State s;
    MP_FrameSetImages(s, width, height, source, scratch, params);
    const auto& p = params->p;
    s.w = static_cast<float>(width);
    s.h = static_cast<float>(height);
    s.cx = s.w * unit(p[7][0]);
    s.cy = s.h * unit(p[7][1]);
    rawgeometry::prepareLens(s, unit(p[0][0]));
    s.pv = unit(p[1][0]) - 0.5f;
    s.ph = unit(p[2][0]) - 0.5f;
    // A = (1 - (p3 - 0.5) / 9 + 0.5 - 0.75) 2 pi: three quarters of a turn at 0.5 (the identity of the
    // polar form above), +-20 degrees at the ends.
    const double angle = (1.0 - (unit(p[3][0]) - 0.5) / 9.0 + 0.5 - 0.75) * 2.0 * 3.14159265358979323846;
    s.cosA = static_cast<float>(std::cos(angle));
    s.sinA = static_cast<float>(std::sin(angle));
    s.aspect = (unit(p[5][0]) - 0.5f) * 2.0f * 0.2f + 1.0f;
    s.shiftX = s.w * ((unit(p[6][0]) - 0.5f) * 2.0f * 0.2f);
    s.shiftY = s.h * ((unit(p[6][1]) - 0.5f) * 2.0f * 0.2f);
    s.k1 = (0.5f - unit(p[9][0])) * 2.0f;
    s.k2 = (0.5f - unit(p[9][1])) * 2.0f;
    s.s1 = (0.5f - unit(p[9][2])) * 2.0f;
    s.s2 = (0.5f - unit(p[9][3])) * 2.0f;

    const bool search = static_cast<int>(unit(p[8][0])) != 0;
    const float u = search ? rawgeometry::searchZoom(s) : 1.0f;
    s.zoom = unit(p[4][0]) + u;
    const int run = MP_FrameRunPasses(rawgeometry::resampleBand, MP_FrameTask(s), height, 1);
    if (run != MP_SUCCESS)
        return run;
    MP_MT_CopyImage(scratch, destination, width, height);
    return MP_SUCCESS;
}
