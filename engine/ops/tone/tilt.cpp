// Graduated filters along a line that the user places on the picture: the effect is 0 on the line and
// grows with the distance of the pixel from it. Tilt colour tints towards a colour (keeping the pixel's
// luminance as far as the intensity asks); tilt gamma mixes the pixel towards a gamma curve of itself.
// Distances are in fractions of the image: a unit across is the width, a unit down the height.
#include <cmath>

#include "engine/core/mathutil.h"
#include "engine/core/params.h"
#include "engine/ops/frame/opframe.h"
#include "engine/ops/frame/valuebands.h"
#include "engine/ops/tone/drivers.h"

namespace tilt {

// The infinite line through (x1, y1) and (x2, y2) of a line control (elements 0..3, fractions of width
// and height). End points that coincide give the distance from that point.
struct Line {
    float invWidth = 0.0f, invHeight = 0.0f;
    float x1 = 0.0f, y1 = 0.0f, dx = 0.0f, dy = 0.0f;
    float invLength2 = 0.0f;  // 1 / (dx^2 + dy^2), the squared length taken as 0.001 when it is 0

    void set(int width, int height, const float* k)
    {
        invWidth = 1.0f / MP_fmax(static_cast<float>(width), 1.0f);
        invHeight = 1.0f / MP_fmax(static_cast<float>(height), 1.0f);
        x1 = k[0];
        y1 = k[1];
        dx = k[2] - k[0];
        dy = k[3] - k[1];
        const float l2 = dx * dx + dy * dy;
        invLength2 = 1.0f / (l2 > 0.0f ? l2 : 0.001f);
    }
    float u(int x) const { return static_cast<float>(x) * invWidth - x1; }
    float v(int y) const { return static_cast<float>(y) * invHeight - y1; }
    // Squared distance of the point (x1 + u, y1 + v) from the line.
    float distance2(float u, float v) const
    {
        const float t = (u * dx + v * dy) * invLength2;
        const float a = u - t * dx, b = v - t * dy;
        return a * a + b * b;
    }
};

struct ColorState : MP_BandState {
    Line line;
    float gain = 0.0f;  // b * 2: the weight reaches 1 at distance 1 / gain
    float keep = 0.0f;  // luminance keeping i, 0..1
    float colour[3] = {0.0f, 0.0f, 0.0f};
    float lum[3] = {0.0f, 0.0f, 0.0f};  // luminance weights, in units of the samples the band reads
};

// Tint of one pixel c by weight M: c' = (1 - M) c + lum M k, then c' times the luminance ratio
// f = 1 - i + i lum / lum', clipped above at `top`. `colour` is on the scale of c and `w` turns a pixel into
// luminance 0..1. The ratio is exactly 1 where nothing is tinted (M = 0), so pixels on the line keep their
// values; a tint of luminance 0 (lum' = 0, a black colour) leaves only zeros to scale, and f is then 1.
inline void tint(const ColorState& s, const float* colour, const float* w, float M, const float* c, float* r,
                 float top)
{
    const float lum = c[0] * w[0] + c[1] * w[1] + c[2] * w[2];
    float t[3];
    for (int k = 0; k < 3; ++k)
        t[k] = (1.0f - M) * c[k] + lum * M * colour[k];
    const float lum2 = t[0] * w[0] + t[1] * w[1] + t[2] * w[2];
    const float f = lum2 > 0.0f ? 1.0f - s.keep + lum / lum2 * s.keep : 1.0f;
    for (int k = 0; k < 3; ++k)
        r[k] = MP_fmin(t[k] * f, top);
}

// Plain form on the 16-bit values: weights lumr / 65535 ..., colour * 65535.
void colorBand(TaskFuncParams t)
{
    const ColorState& s = MP_FrameState<ColorState>(t);
    const float w[3] = {s.lum[0] * MP_INV65535, s.lum[1] * MP_INV65535, s.lum[2] * MP_INV65535};
    const float colour[3] = {s.colour[0] * 65535.0f, s.colour[1] * 65535.0f, s.colour[2] * 65535.0f};
    const size_t rowLength = static_cast<size_t>(s.width) * 3;
    for (int y = t.first_row; y < t.end_row; ++y) {
        const unsigned short* in = s.source + rowLength * y;
        unsigned short* out = s.destination + rowLength * y;
        const float v = s.line.v(y);
        for (int x = 0; x < s.width; ++x, in += 3, out += 3) {
            const float M = MP_fmin(s.gain * std::sqrt(s.line.distance2(s.line.u(x), v)), 1.0f);
            const float c[3] = {static_cast<float>(in[0]), static_cast<float>(in[1]), static_cast<float>(in[2])};
            float r[3];
            tint(s, colour, w, M, c, r, 65535.0f);
            out[0] = MP_FrameClamp16(r[0]);
            out[1] = MP_FrameClamp16(r[1]);
            out[2] = MP_FrameClamp16(r[2]);
        }
    }
}

void colorBlendBand(TaskFuncParams t)
{
    const ColorState& s = MP_FrameState<ColorState>(t);
    MP_FrameBlendRows(s, t, [&s](const unsigned short*, const float* c, float* r, int x, int y) {
        const float M = MP_fmin(s.gain * std::sqrt(s.line.distance2(s.line.u(x), s.line.v(y))), 1.0f);
        tint(s, s.colour, s.lum, M, c, r, 1.0f);
    });
}

struct GammaState : MP_BandState {
    Line line;
    float softPower = 1.0f;      // (softness + 1) * 0.5, applied to the squared distance
    float gamma = 1.0f;          // exponent of the curve mixed in
    const int* intCurve = nullptr;  // plain form: 16-bit values of the curve by 16-bit value
    const float* curve = nullptr;   // blending form: curve 0..1 by 16-bit value
};

// Weight of the curve at squared distance d2: distance^(1 + 2 softness), full from distance 1 on.
inline float gammaWeight(const GammaState& s, float d2) { return MP_fmin(MP_pow(d2, s.softPower), 1.0f); }

// Integer curve of the plain form: trunc((max(1, i) / 65535)^g * 65535). Value 0 counts as 1, so under a
// lightening gamma black is lifted like the darkest grey.
void gammaIntLUTBand(TaskFuncParams t)
{
    const float g = MP_FrameState<GammaState>(t).gamma;
    for (int i = t.first_row; i < t.end_row; ++i)
        // A damaged record's gamma may be infinite: the value is held to 16 bits before it becomes an int.
        MP_intCurveTables[i] = MP_toInt(MP_pow(static_cast<float>(MP_max(1, i)) * MP_INV65535, g) * 65535.0f, 0, 65535);
}

// Plain form in 14-bit fixed point: out = (curve[c] C + c (16384 - C)) >> 14, C = trunc(K * 16384).
void gammaBand(TaskFuncParams t)
{
    const GammaState& s = MP_FrameState<GammaState>(t);
    const int* curve = s.intCurve;
    const size_t rowLength = static_cast<size_t>(s.width) * 3;
    for (int y = t.first_row; y < t.end_row; ++y) {
        const unsigned short* in = s.source + rowLength * y;
        unsigned short* out = s.destination + rowLength * y;
        const float v = s.line.v(y);
        for (int x = 0; x < s.width; ++x, in += 3, out += 3) {
            const int C = MP_toInt(gammaWeight(s, s.line.distance2(s.line.u(x), v)) * 16384.0f, 0, 16384);
            const int rest = 16384 - C;
            for (int k = 0; k < 3; ++k) {
                const int c = in[k];
                out[k] = static_cast<unsigned short>(MP_clampInt((curve[c] * C + c * rest) >> 14, 0, 65535));
            }
        }
    }
}

void gammaBlendBand(TaskFuncParams t)
{
    const GammaState& s = MP_FrameState<GammaState>(t);
    MP_FrameBlendRows(s, t, [&s](const unsigned short*, const float* c, float* r, int x, int y) {
        const float K = gammaWeight(s, s.line.distance2(s.line.u(x), s.line.v(y)));
        for (int k = 0; k < 3; ++k)
            r[k] = K * s.curve[static_cast<int>(c[k] * 65535.0f)] + (1.0f - K) * c[k];
    });
}

}  // namespace tilt

int MP_calcPixelTiltColor(int width, int height, unsigned short* source, unsigned short* destination, int sourceBpp,
                          int destinationBpp, MP_Params* params)
{
    tilt::ColorState s;
    if (MP_FramePrepareBlend(s, width, height, params, MP_GetKernelBlocks(__func__)) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_FrameSetImages(s, width, height, source, destination, params);
    s.gain = params->p[0][0] * 2.0f * 2.0f;
    s.keep = params->p[1][0];
    s.line.set(width, height, params->p[2]);
    for (int k = 0; k < 3; ++k)
        s.colour[k] = params->p[3][2 + k];
    s.lum[0] = params->lumr;
    s.lum[1] = params->lumg;
    s.lum[2] = params->lumb;
    return MP_FrameRunPasses(s.blend ? tilt::colorBlendBand : tilt::colorBand, MP_FrameTask(s), height, 8);
}

int MP_calcPixelTiltGamma(int width, int height, unsigned short* source, unsigned short* destination, int sourceBpp,
                          int destinationBpp, MP_Params* params)
{
    tilt::GammaState s;
    if (MP_FramePrepareBlend(s, width, height, params, MP_GetKernelBlocks(__func__)) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_FrameSetImages(s, width, height, source, destination, params);
    // Exponent from the brightness slider: 0.1 (lightest) .. 1 (slider 0.5) .. 1.9^3 = 6.859 (darkest).
    float g = (1.0f - params->p[0][0]) * 1.8f + 0.1f;
    if (g > 1.0f)
        g = g * g * g;
    s.gamma = g;
    s.softPower = (params->p[1][0] * 2.0f + 1.0f) * 0.5f;
    s.line.set(width, height, params->p[2]);
    if (s.blend) {
        s.powerExponent = g;
        MP_FrameRunValueBands(MP_calcPowLUTBand, MP_FrameTask(s), MP_FrameValueSlices());
        s.curve = MP_curveTable;
    } else {
        MP_FrameRunValueBands(tilt::gammaIntLUTBand, MP_FrameTask(s), MP_FrameValueSlices());
        s.intCurve = MP_intCurveTables;
    }
    return MP_FrameRunPasses(s.blend ? tilt::gammaBlendBand : tilt::gammaBand, MP_FrameTask(s), height, 8);
}
