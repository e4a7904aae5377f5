// Sharpen by stretching each pixel's luminance inside the luminance range of its 3 x 3 neighbourhood: a
// pixel near the local minimum is darkened, one near the local maximum brightened, and the three channels
// are scaled by one common gain so hue and saturation stay. SubSharpen is the building block of the passes
// after a tone mapper: the same stretch with the range pulled towards the pixel by a weight J.
// Neighbourhoods are read only from a luminance plane finished before any pixel is written, so both write
// the destination directly, also in place.
#include "engine/core/codes.h"
#include "engine/core/curves.h"
#include "engine/core/mathutil.h"
#include "engine/core/params.h"
#include "engine/core/settings/calc.h"
#include "engine/core/settings/record.h"
#include "engine/core/shapes.h"
#include "engine/ops/colour/drivers.h"
#include "engine/ops/denoise/drivers.h"
#include "engine/ops/frame/opframe.h"
#include "engine/ops/frame/valuebands.h"

namespace sharpen {

struct State : MP_BandState {
    float strength = 0.0f;  // s: share of the stretched result
    bool panorama = false;
};

// Gain of the pixel at column x of plane row `mid`: 1 in a flat neighbourhood; otherwise
// (1 - s) + s ((1 - q) + q ratio) with q = min(1, spread * 20 / 65535) and ratio the position of the pixel's
// luminance in the halved range [mn / 2, mx / 2 + 32768] relative to its own luminance (0 for a black pixel).
inline float gain(const State& s, const unsigned short* up, const unsigned short* mid, const unsigned short* down,
                  int x)
{
    int left, right;
    MP_FrameNeighbourColumns(x, s.width, s.panorama, left, right);
    const int lc = mid[x];
    const int v[9] = {up[left], up[x], up[right], mid[left], lc, mid[right], down[left], down[x], down[right]};
    int hi = lc, lo = lc;
    for (int n : v) {
        hi = MP_max(hi, n);
        lo = MP_min(lo, n);
    }
    if (hi - lo <= 0)
        return 1.0f;
    const float q = MP_fmin(1.0f, static_cast<float>(hi - lo) * 3.0518044e-4f);
    const float ratio = lc == 0 ? 0.0f
                                : static_cast<float>(lc - (lo >> 1)) /
                                      (static_cast<float>((hi >> 1) - (lo >> 1) + 32768) * static_cast<float>(lc) /
                                       65535.0f);
    return (1.0f - s.strength) + s.strength * ((1.0f - q) + q * ratio);
}

// The stretched colour of pixel (x, y); the frame masks it by the plane value and stores or blends it.
void stretched(const State& s, const float* c, float* r, int x, int y)
{
    const size_t w = static_cast<size_t>(s.width);
    const unsigned short* plane = s.luminancePlane;
    const float g = gain(s, plane + w * MP_max(y - 1, 0), plane + w * y, plane + w * MP_min(y + 1, s.height - 1), x);
    r[0] = g * c[0];
    r[1] = g * c[1];
    r[2] = g * c[2];
}

// ---- SubSharpen

struct SubState : MP_BandState {
    float amount = 0.0f;  // c
    int pull = 0;         // P = trunc(J * 16384), J held to 0..1.5 so the products stay within 32 bits
    bool panorama = false;
    bool shapes = false;
};

// Gain of pixel (x, y): with the window's range [mn, mx] pulled towards the pixel's luminance Lc by J
// (lo = (16384 - P) Lc + P mn, hi likewise, in 1/16384), gain = 1 - c + c (l - Z) / ((H + 0.5 - Z)(l + 0.001)),
// Z and H being lo and hi over 32768 * 65535. Without panorama mode rows are clamped and only columns inside
// the image are used; in panorama mode columns wrap and only rows inside the image are used.
inline float subGain(const SubState& s, int x, int y)
{
    const size_t w = static_cast<size_t>(s.width);
    const unsigned short* plane = s.luminancePlane;
    const MP_FrameTrimmedWindow window(x, y, s.width, s.height, s.panorama);
    const int lc = plane[w * y + x];
    int hi = lc, lo = lc;
    for (int i = 0; i < window.rowCount; ++i) {
        const unsigned short* row = plane + w * window.rows[i];
        for (int j = 0; j < window.columnCount; ++j) {
            hi = MP_max(hi, row[window.columns[j]]);
            lo = MP_min(lo, row[window.columns[j]]);
        }
    }
    const int v = (16384 - s.pull) * lc;
    const float l = static_cast<float>(lc) / 65535.0f;
    const float z = static_cast<float>(v + s.pull * lo) * 4.656684e-10f;
    const float h = static_cast<float>(v + s.pull * hi) * 4.656684e-10f;
    return 1.0f - s.amount + s.amount * (l - z) / ((h + 0.5f - z) * (l + 0.001f));
}

void subBand(TaskFuncParams t)
{
    const SubState& s = MP_FrameState<SubState>(t);
    const size_t rowLength = static_cast<size_t>(s.width) * 3;
    for (int y = t.first_row; y < t.end_row; ++y) {
        const unsigned short* in = s.source + rowLength * y;
        unsigned short* out = s.destination + rowLength * y;
        for (int x = 0; x < s.width; ++x) {
            float g = 1.0f;
            if (s.shapes) {
                g = MP_calcGeometryMethodOpacity(x, y, s.width, s.height, 2, s.params);
                if (g <= 0.0f) {
                    out[3 * x] = in[3 * x], out[3 * x + 1] = in[3 * x + 1], out[3 * x + 2] = in[3 * x + 2];
                    continue;
                }
            }
            const float gn = subGain(s, x, y);
            for (int k = 0; k < 3; ++k) {
                const float ch = static_cast<float>(in[3 * x + k]);
                const float value = MP_fmin(ch * gn, 65535.0f);
                out[3 * x + k] = MP_FrameClamp16(g < 1.0f ? (1.0f - g) * ch + g * value : value);
            }
        }
    }
}

// The plane of the two drivers in the engine scratch buffer; null when it cannot be had.
unsigned short* planeOf(uint64_t pixels)
{
    return static_cast<unsigned short*>(MP_FrameScratch(pixels * sizeof(unsigned short)));
}

}  // namespace sharpen

int MP_calcPixelSharpen(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                        MP_Params* params)
{
    using namespace sharpen;
    const uint64_t pixels = MP_FramePixels(width, height);
    if (int result; MP_FrameSizeDone(pixels, &result))
        return result;
    unsigned short* plane = planeOf(pixels);
    if (!plane)
        return MP_OUTOFMEMORY;
    State s;
    if (MP_FramePrepareBlend(s, width, height, params, MP_GetKernelBlocks(__func__)) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_FrameSetImages(s, width, height, source, destination, params);
    s.strength = MP_clamp(params->p[0][0], 0.0f, 1.0f);
    s.panorama = MP_UI_GetPanoramaMode() != 0;
    s.luminancePlane = plane;
    MP_FrameRunRows(MP_calcLuminanceBand, MP_FrameTask(s), height, MP_FrameBandCount());
    MP_FrameRunValueBands(MP_BandSplineLUTControl1, MP_FrameTask(s), MP_FrameValueSlicesCapped());
    s.maskingCurve = MP_curveTable2;
    return MP_FrameRunPasses(s.blend ? MP_FrameBlendBand<State, stretched> : MP_FramePlainBand<State, stretched>,
                             MP_FrameTask(s), height, 8);
}

int MP_calcPixelSubSharpen(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                           MP_Params* params)
{
    using namespace sharpen;
    const uint64_t pixels = MP_FramePixels(width, height);
    if (int result; MP_FrameSizeDone(pixels, &result))
        return result;
    if (MP_prepareGeometry(width, height, 2, params) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    unsigned short* plane = planeOf(pixels);
    if (!plane)
        return MP_OUTOFMEMORY;
    SubState s;
    MP_FrameSetImages(s, width, height, source, destination, params);
    s.amount = MP_clamp(params->p[0][0], 0.0f, 1.0f);
    s.pull = static_cast<int>(MP_clamp(params->p[1][0], 0.0f, 1.5f) * 16384.0f);
    s.panorama = MP_UI_GetPanoramaMode() != 0;
    s.shapes = params->geometry_needed != 0;
    s.luminancePlane = plane;
    MP_FrameRunRows(MP_calcLuminanceBand, MP_FrameTask(s), height, MP_FrameBandCount());
    return MP_FrameRunPasses(subBand, MP_FrameTask(s), height, 8);
}
