// Border frame: a frame of one colour of equal thickness on all four sides, with inner corners that run
// from square to curved. Inside the frame, q = ry^e + rx^e (the row and column distances from the
// frame's inner edge, e small) reaches 1 a short way in along the edges but stays below 1 near the
// corners, where the frame colour bleeds in by 1 - q^8; a larger exponent gives larger curves.
//
// Distances are in fractions of the side: ry = 0.5 - |(height - 1 - y) / height - 0.5| - cy with
// cy = width b / min(width, height), so the frame is b * max(width, height) pixels on every side.

#include <cmath>
#include <cstddef>

#include "engine/core/codes.h"
#include "engine/core/params.h"
#include "engine/ops/artwork/drivers.h"
#include "engine/ops/artwork/frame.h"
#include "engine/ops/frame/opframe.h"
#include "engine/ops/tonemap/tmframe.h"

namespace border {

struct State : MP_BandState {
    float exponent = 0.1f;  // e, 0.1..0.35; 0.1 gives square inner corners
    float rowMargin = 0.0f;     // cy
    float columnMargin = 0.0f;  // cx
    float colour[3] = {1.0f, 1.0f, 1.0f};
    float* power = nullptr;  // x^e over 0..1 in 65536 steps, the run's table
};

void powerTableBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    for (int i = t.first_row; i < t.end_row; ++i)
        s.power[i] = std::pow(static_cast<float>(i) * (1.0f / 65535.0f), s.exponent);
}

enum class Place { Frame, Picture, Corner };

inline float rowDistance(const State& s, int y)
{
    const float h = static_cast<float>(s.height);
    return 0.5f - std::fabs(static_cast<float>(s.height - 1 - y) / h - 0.5f) - s.rowMargin;
}

inline float columnDistance(const State& s, int x)
{
    const float w = static_cast<float>(s.width);
    return 0.5f - std::fabs(static_cast<float>(s.width - 1 - x) / w - 0.5f) - s.columnMargin;
}

// Where pixel (x, y) lies; for a corner pixel k = q^8 is the weight of the picture.
inline Place place(const State& s, float ry, float ryPower, int x, float* k)
{
    const float rx = columnDistance(s, x);
    if (!(ry >= 0.0f && ry <= 1.0f && rx >= 0.0f && rx <= 1.0f))
        return Place::Frame;
    if (s.exponent <= 0.1f)
        return Place::Picture;
    float q = ryPower + s.power[static_cast<int>(rx * 65535.0f)];
    q = q < 0.0f ? 0.0f : (q > 1.0f ? 1.0f : q);
    q *= q;
    q *= q;
    *k = q * q;
    return Place::Corner;
}

// Framed colour r (0..1) of source colour c.
inline void framed(const State& s, const float* c, float ry, float ryPower, int x, float* r)
{
    float k = 0.0f;
    switch (place(s, ry, ryPower, x, &k)) {
    case Place::Frame:
        r[0] = s.colour[0];
        r[1] = s.colour[1];
        r[2] = s.colour[2];
        return;
    case Place::Picture:
        r[0] = c[0];
        r[1] = c[1];
        r[2] = c[2];
        return;
    case Place::Corner:
        for (int i = 0; i < 3; ++i)
            r[i] = (1.0f - k) * s.colour[i] + k * c[i];
        return;
    }
}

// Direct worker, on the 16-bit values: the frame takes trunc(colour * 65535), the picture keeps its bits.
void directBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const size_t rowLength = static_cast<size_t>(s.width) * 3;
    const unsigned short frame[3] = {MP_FrameTo16(s.colour[0]), MP_FrameTo16(s.colour[1]),
                                     MP_FrameTo16(s.colour[2])};
    const float colour16[3] = {s.colour[0] * 65535.0f, s.colour[1] * 65535.0f, s.colour[2] * 65535.0f};
    for (int y = t.first_row; y < t.end_row; ++y) {
        const unsigned short* in = s.source + rowLength * y;
        unsigned short* out = s.destination + rowLength * y;
        const float ry = rowDistance(s, y);
        const float ryPower = std::pow(ry, s.exponent);
        for (int x = 0; x < s.width; ++x, in += 3, out += 3) {
            float k = 0.0f;
            switch (place(s, ry, ryPower, x, &k)) {
            case Place::Frame:
                out[0] = frame[0];
                out[1] = frame[1];
                out[2] = frame[2];
                break;
            case Place::Picture:
                out[0] = in[0];
                out[1] = in[1];
                out[2] = in[2];
                break;
            case Place::Corner:
                for (int i = 0; i < 3; ++i)
                    out[i] = MP_FrameClamp16(static_cast<float>(in[i]) * k + (1.0f - k) * colour16[i]);
                break;
            }
        }
    }
}

// Opacity worker: (1 - opacity) s + opacity r, without shapes or blend mode.
void opacityBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const float o = s.opacity;
    int row = -1;
    float ry = 0.0f, ryPower = 0.0f;
    MP_FramePlainRows(s, t, [&](const unsigned short*, const float* c, float* r, int x, int y) {
        if (y != row) {
            row = y;
            ry = rowDistance(s, y);
            ryPower = std::pow(ry, s.exponent);
        }
        framed(s, c, ry, ryPower, x, r);
        for (int i = 0; i < 3; ++i)
            r[i] = (1.0f - o) * c[i] + o * r[i];
    });
}

void blendBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    int row = -1;
    float ry = 0.0f, ryPower = 0.0f;
    MP_FrameBlendRows(s, t, [&](const unsigned short*, const float* c, float* r, int x, int y) {
        if (y != row) {
            row = y;
            ry = rowDistance(s, y);
            ryPower = std::pow(ry, s.exponent);
        }
        framed(s, c, ry, ryPower, x, r);
    });
}

}  // namespace border

int MP_calcPixelBorder(int width, int height, unsigned short* source, unsigned short* destination,
                       int /*sourceBytesPerPixel*/, int /*destinationBytesPerPixel*/, MP_Params* params)
{
    int result;
    if (MP_FrameSizeDone(MP_FramePixels(width, height), &result))
        return result;
    border::State s;
    if (MP_FramePrepareBlend(s, width, height, params, MP_GetKernelBlocks(__func__)) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    s.exponent = artframe::unit(params->p[0][0]) * 0.25f + 0.1f;
    const float b = artframe::unit(params->p[1][0]) * 0.32f + 0.001f;
    const float shorter = static_cast<float>(width < height ? width : height);
    s.rowMargin = static_cast<float>(width) * b / shorter;
    s.columnMargin = static_cast<float>(height) * b / shorter;
    for (int i = 0; i < 3; ++i)
        s.colour[i] = artframe::unit(params->p[2][2 + i]);
    MP_FrameSetImages(s, width, height, source, destination, params);
    s.power = MP_floatLUT;
    MP_FrameRunValueBands(border::powerTableBand, MP_FrameTask(s), MP_FrameValueSlicesCapped());
    // Shapes or a blend mode need the full blend; a reduced opacity alone the plain mix.
    const bool shapes = params->geometry_needed != 0;
    MP_TaskFunc worker = border::directBand;
    if (shapes || s.blendMode > 0)
        worker = border::blendBand;
    else if (s.opacity < 1.0f)
        worker = border::opacityBand;
    return artframe::runStandardPasses(worker, MP_FrameTask(s), height, artframe::kProgressStandard);
}
