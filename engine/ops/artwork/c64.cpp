// C64 colours: the image is cut into cells twice as wide as high, each cell is averaged and filled with
// the nearest colour of the fixed 16-entry palette of the home computer, so the picture turns into blocky
// eight-bit graphics. All work runs on the calling thread; a cell is averaged before any of its pixels is
// written and reads no other cell, so the operator works in place.

#include <cstddef>
#include <cstdint>

#include "engine/core/codes.h"
#include "engine/core/params.h"
#include "engine/core/progress.h"
#include "engine/ops/artwork/drivers.h"
#include "engine/ops/artwork/drawn.h"
#include "engine/ops/artwork/frame.h"
#include "engine/ops/frame/opframe.h"

namespace c64 {

// 8-bit red, green, blue of the palette; entry i's effect colour is 256 x the 8-bit value.
constexpr int kPalette[16][3] = {
    {0, 0, 0},       {255, 255, 255}, {104, 55, 43},  {112, 164, 178}, {111, 61, 134},  {88, 141, 67},
    {53, 40, 121},   {184, 199, 111}, {111, 79, 37},  {67, 57, 0},     {154, 103, 89},  {68, 68, 68},
    {108, 108, 108}, {154, 210, 132}, {108, 94, 181}, {149, 149, 149},
};

// The palette entry nearest an 8-bit colour by squared distance; on equal distances the lower index.
int nearest(int r, int g, int b)
{
    int best = 0;
    int bestDistance = 134217727;
    for (int i = 0; i < 16; ++i) {
        const int dr = r - kPalette[i][0];
        const int dg = g - kPalette[i][1];
        const int db = b - kPalette[i][2];
        const int d = dr * dr + dg * dg + db * db;
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

// Fills columns x0..x1-1 of rows y0..y1-1 with palette entry `entry`, blended over the source when the
// state asks for it (local-shape opacity, layer method and opacity, then the mix by the shape opacity).
void fillCell(const MP_BandState& s, int x0, int x1, int y0, int y1, int entry)
{
    const size_t rowLength = static_cast<size_t>(s.width) * 3;
    const unsigned short colour[3] = {static_cast<unsigned short>(kPalette[entry][0] * 256),
                                      static_cast<unsigned short>(kPalette[entry][1] * 256),
                                      static_cast<unsigned short>(kPalette[entry][2] * 256)};
    const float effect[3] = {colour[0] * MP_INV65535, colour[1] * MP_INV65535, colour[2] * MP_INV65535};
    for (int y = y0; y < y1; ++y) {
        const unsigned short* in = s.source + rowLength * y + static_cast<size_t>(x0) * 3;
        unsigned short* out = s.destination + rowLength * y + static_cast<size_t>(x0) * 3;
        for (int x = x0; x < x1; ++x, in += 3, out += 3) {
            if (s.blend) {
                drawn::blendPixel(s, in, effect, drawn::shapeOpacity(s, x, y), out);
                continue;
            }
            out[0] = colour[0];
            out[1] = colour[1];
            out[2] = colour[2];
        }
    }
}

}  // namespace c64

int MP_calcPixelC64(int width, int height, unsigned short* source, unsigned short* destination,
                    int /*sourceBytesPerPixel*/, int /*destinationBytesPerPixel*/, MP_Params* params)
{
    int result;
    if (MP_FrameSizeDone(MP_FramePixels(width, height), &result))
        return result;
    MP_BandState s;
    if (MP_FramePrepareBlend(s, width, height, params, MP_GetKernelBlocks(__func__)) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_FrameSetImages(s, width, height, source, destination, params);
    // Cell height r = trunc(9 v + 1.05), 1..10 rows (0.2222 gives 3); cells are 2 r wide.
    const int rows = artframe::wholeNumber(artframe::unit(params->p[0][0]) * 9.0f + 1.05f, 1, 10);
    const int columns = 2 * rows;
    const size_t rowLength = static_cast<size_t>(width) * 3;
    for (int y0 = 0; y0 < height; y0 += rows) {
        const int y1 = y0 + rows < height ? y0 + rows : height;
        for (int x0 = 0; x0 < width; x0 += columns) {
            const int x1 = x0 + columns < width ? x0 + columns : width;
            // At most 20 x 10 pixels of 65535: the sums fit in 32 bits.
            uint32_t sum[3] = {0, 0, 0};
            for (int y = y0; y < y1; ++y) {
                const unsigned short* in = source + rowLength * y + static_cast<size_t>(x0) * 3;
                for (int x = x0; x < x1; ++x, in += 3) {
                    sum[0] += in[0];
                    sum[1] += in[1];
                    sum[2] += in[2];
                }
            }
            const uint32_t count = static_cast<uint32_t>((x1 - x0) * (y1 - y0));
            const int entry = c64::nearest(static_cast<int>((sum[0] / count) >> 8),
                                           static_cast<int>((sum[1] / count) >> 8),
                                           static_cast<int>((sum[2] / count) >> 8));
            c64::fillCell(s, x0, x1, y0, y1, entry);
        }
        if (y1 % 1024 == 0)
            MP_ReportProgress(static_cast<float>(y1) / static_cast<float>(height));
    }
    return MP_SUCCESS;
}
