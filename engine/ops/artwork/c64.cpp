// C64 colours: the image is cut into cells twice as wide as high, each cell is averaged and filled with
// the nearest colour of the fixed 16-entry palette of the home computer, so the picture turns into blocky
// eight-bit graphics. A cell is averaged before any of its pixels is written and reads no other cell, so
// the operator works in place, and strips of cells run in bands: a band owns whole strips, so the picture
// does not depend on the split. The strips between two progress rows (strip ends on a multiple of 1024)
// form one group of bands, and the calling thread reports after each group.

#include <cstddef>
#include <cstdint>

#include "engine/core/codes.h"
#include "engine/core/params.h"
#include "engine/core/progress.h"
#include "engine/core/settings/calc.h"
#include "engine/core/tasks.h"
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
        if (s.blend) {
            for (int x = x0; x < x1; ++x, in += 3, out += 3)
                drawn::blendPixel(s, in, effect, drawn::shapeOpacity(s, x, y), out);
            continue;
        }
        for (int x = x0; x < x1; ++x, out += 3) {
            out[0] = colour[0];
            out[1] = colour[1];
            out[2] = colour[2];
        }
    }
}

struct State : MP_BandState {
    int rows = 1;        // r, the cell height
    int firstStrip = 0;  // the group's first strip; band rows count strips from there
};

// Strips first_row..end_row - 1 of the group: each cell summed in 32 bits (at most 20 x 10 pixels of
// 65535), averaged by truncating division, shifted to 8 bits and filled with its palette entry.
void stripBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const int rows = s.rows, columns = 2 * s.rows;
    const size_t rowLength = static_cast<size_t>(s.width) * 3;
    // Neighbouring cells of a smooth picture often share their 8-bit average: the last one's entry is kept.
    int last[3] = {-1, -1, -1};
    int lastEntry = 0;
    for (int strip = s.firstStrip + t.first_row; strip < s.firstStrip + t.end_row; ++strip) {
        const int y0 = strip * rows;
        const int y1 = y0 + rows < s.height ? y0 + rows : s.height;
        for (int x0 = 0; x0 < s.width; x0 += columns) {
            const int x1 = x0 + columns < s.width ? x0 + columns : s.width;
            uint32_t sum[3] = {0, 0, 0};
            for (int y = y0; y < y1; ++y) {
                const unsigned short* in = s.source + rowLength * y + static_cast<size_t>(x0) * 3;
                for (int x = x0; x < x1; ++x, in += 3) {
                    sum[0] += in[0];
                    sum[1] += in[1];
                    sum[2] += in[2];
                }
            }
            const uint32_t count = static_cast<uint32_t>((x1 - x0) * (y1 - y0));
            const int average[3] = {static_cast<int>((sum[0] / count) >> 8), static_cast<int>((sum[1] / count) >> 8),
                                    static_cast<int>((sum[2] / count) >> 8)};
            if (average[0] != last[0] || average[1] != last[1] || average[2] != last[2]) {
                lastEntry = nearest(average[0], average[1], average[2]);
                last[0] = average[0];
                last[1] = average[1];
                last[2] = average[2];
            }
            fillCell(s, x0, x1, y0, y1, lastEntry);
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
    c64::State s;
    if (MP_FramePrepareBlend(s, width, height, params, MP_GetKernelBlocks(__func__)) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_FrameSetImages(s, width, height, source, destination, params);
    // Cell height r = trunc(9 v + 1.05), 1..10 rows (0.2222 gives 3); cells are 2 r wide.
    s.rows = artframe::wholeNumber(artframe::unit(params->p[0][0]) * 9.0f + 1.05f, 1, 10);
    const int strips = (height + s.rows - 1) / s.rows;
    // Groups of strips up to the next strip whose end row is a multiple of 1024 (or the last strip).
    for (int first = 0; first < strips;) {
        int end = first;
        int endRow = 0;
        do {
            ++end;
            const int64_t last = int64_t{end} * s.rows;
            endRow = last < height ? static_cast<int>(last) : height;
        } while (end < strips && endRow % 1024 != 0);
        s.firstStrip = first;
        MP_FrameRunRows(c64::stripBand, MP_FrameTask(s), end - first, MP_UI_GetThreadCount() * MP_bandsperworker);
        if (endRow % 1024 == 0)
            MP_ReportProgress(static_cast<float>(endRow) / static_cast<float>(height));
        first = end;
    }
    return MP_SUCCESS;
}
