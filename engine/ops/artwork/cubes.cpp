// Cubes: the image rebuilt from small shaded cubes laid in staggered rows. Each cube is a picture from
// texture slot 3 (eight sizes, one above the other, 64 rows apart; a red sample of 0 lies outside the
// cube), filled with the average colour of the image under it (or, with transparency, a mix of that average
// and the image itself) and shaded by the picture: a sample of two thirds of full scale reproduces the
// colour, brighter ones light it, darker ones shade it. A masking curve over the source brightness decides
// how much of the cube image replaces the source.

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "engine/core/codes.h"
#include "engine/core/params.h"
#include "engine/core/texslots.h"
#include "engine/ops/artwork/drivers.h"
#include "engine/ops/artwork/frame.h"
#include "engine/ops/frame/opframe.h"
#include "engine/ops/tonemap/tmframe.h"

namespace cubes {

constexpr int kSlot = 3;
constexpr int kCurveBlock = 3;
// The largest cube cell is 2 x 25 pixels; the pictures start 64 rows apart, the last at row 7 x 64.
constexpr int kPictureColumns = 50;
constexpr int kPictureRows = 7 * 64 + 50;
// 1.5 / 65535: a picture sample of two thirds of full scale keeps the colour.
constexpr float kShade = 2.2888533e-5f;

struct State : MP_BandState {
    const unsigned short* cubes = nullptr;  // C
    const float* mask = nullptr;            // M by brightness
};

struct Picture {
    const unsigned short* data;
    int rowLength;  // samples per texture row
    int top;        // first texture row of this size
};

void maskTableBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    MP_FrameCurveSlice(t.first_row, t.end_row, MP_floatLUT, s.params, kCurveBlock);
}

// One cube of half size g centred at column c, row u, into C: its covered pixels (picture red not 0) are
// averaged, then each gets (source t + (1 - t) average) x picture x 1.5 / 65535.
void layCube(const MP_BandState& s, unsigned short* cubeImage, const Picture& picture, int g, int c, int u,
             float transparency)
{
    const int x0 = c - g > 0 ? c - g : 0;
    const int x1 = c + g < s.width ? c + g : s.width;
    const int y0 = u - g > 0 ? u - g : 0;
    const int y1 = u + g < s.height ? u + g : s.height;
    if (x0 >= x1 || y0 >= y1)
        return;
    auto pictureAt = [&](int x, int y) {
        return picture.data + static_cast<size_t>(picture.top + y - (u - g)) * picture.rowLength +
               static_cast<size_t>(x - (c - g)) * 3;
    };
    const size_t rowLength = static_cast<size_t>(s.width) * 3;
    uint64_t sum[3] = {0, 0, 0};
    uint64_t count = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            if (pictureAt(x, y)[0] == 0)
                continue;
            const unsigned short* in = s.source + rowLength * y + static_cast<size_t>(x) * 3;
            sum[0] += in[0];
            sum[1] += in[1];
            sum[2] += in[2];
            ++count;
        }
    if (count == 0)
        return;
    const float average[3] = {static_cast<float>(sum[0] / count), static_cast<float>(sum[1] / count),
                              static_cast<float>(sum[2] / count)};
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const unsigned short* p = pictureAt(x, y);
            if (p[0] == 0)
                continue;
            const unsigned short* in = s.source + rowLength * y + static_cast<size_t>(x) * 3;
            unsigned short* out = cubeImage + rowLength * y + static_cast<size_t>(x) * 3;
            for (int k = 0; k < 3; ++k)
                out[k] = artframe::clampSample((in[k] * transparency + (1.0f - transparency) * average[k]) *
                                               static_cast<float>(p[k]) * kShade);
        }
}

// Effect = ((1 - m) s + m k) / 65535 held at 1, m = M at the mean of the source samples.
inline void effect(const State& s, const unsigned short* in, float* r, int x, int y)
{
    const float m = s.mask[static_cast<int>((static_cast<float>(in[0]) + in[1] + in[2]) * 0.33333f)];
    const unsigned short* k = s.cubes + (static_cast<size_t>(y) * s.width + x) * 3;
    for (int c = 0; c < 3; ++c) {
        const float v = ((1.0f - m) * in[c] + m * k[c]) * MP_INV65535;
        r[c] = v < 1.0f ? v : 1.0f;
    }
}

void directBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    MP_FramePlainRows(s, t, [&s](const unsigned short* in, const float*, float* r, int x, int y) {
        effect(s, in, r, x, y);
    });
}

void blendBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    MP_FrameBlendRows(s, t, [&s](const unsigned short* in, const float*, float* r, int x, int y) {
        effect(s, in, r, x, y);
    });
}

}  // namespace cubes

int MP_calcPixelCubify(int width, int height, unsigned short* source, unsigned short* destination,
                       int /*sourceBytesPerPixel*/, int /*destinationBytesPerPixel*/, MP_Params* params)
{
    int result;
    const uint64_t pixels = MP_FramePixels(width, height);
    if (MP_FrameSizeDone(pixels, &result))
        return result;
    // The pictures: 16-bit, at least 50 columns and 498 rows, else there is no cube to lay.
    const auto* texture = static_cast<const unsigned short*>(MP_GetTextureData(cubes::kSlot));
    if (!texture || MP_GetTextureBytesPerPixel(cubes::kSlot) != 6 ||
        MP_GetTextureWidth(cubes::kSlot) < cubes::kPictureColumns ||
        MP_GetTextureHeight(cubes::kSlot) < cubes::kPictureRows)
        return MP_OUTOFMEMORY;
    auto* cubeImage = static_cast<unsigned short*>(MP_FrameScratch(pixels * 6));
    if (!cubeImage)
        return MP_OUTOFMEMORY;

    cubes::State s;
    if (MP_FramePrepareBlend(s, width, height, params, MP_GetKernelBlocks(__func__)) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_FrameSetImages(s, width, height, source, destination, params);
    MP_FrameRunValueBands(cubes::maskTableBand, MP_FrameTask(s), MP_FrameValueSlices());
    s.mask = MP_floatLUT;
    s.cubes = cubeImage;
    std::memset(cubeImage, 0, pixels * 6);

    // Size f = 1..8, border b = 0..8, half cell g = b + 2 f + 1 (at most 25). Rows of cells 2 g - f apart
    // overlap by f pixels; every other row is shifted by half a cell.
    const int size = artframe::wholeNumber(artframe::unit(params->p[0][0]) * 7.0f + 1.0f, 1, 8);
    const float transparency = artframe::unit(params->p[1][0]);
    const int border = artframe::wholeNumber(artframe::unit(params->p[2][0]) * 8.0f + 0.05f, 0, 8);
    const int g = border + 2 * size + 1;
    const cubes::Picture picture{texture, MP_GetTextureWidth(cubes::kSlot) * 3, 64 * (size - 1)};
    for (int r = 0;; ++r) {
        const int u = -2 * g + r * (2 * g - size);
        if (u >= height + 2 * g)
            break;
        const bool odd = (r & 1) != 0;
        const int end = width + (odd ? 3 : 2) * g;
        for (int c = odd ? -g : -2 * g; c < end; c += 2 * g)
            cubes::layCube(s, cubeImage, picture, g, c, u, transparency);
    }
    return artframe::runStandardPasses(s.blend ? cubes::blendBand : cubes::directBand, MP_FrameTask(s), height,
                                       artframe::kProgressStandard);
}
