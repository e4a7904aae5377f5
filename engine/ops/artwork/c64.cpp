// C64 colours: the image is cut into cells twice as wide as high, each cell is averaged and filled with
// the nearest colour of the fixed 16-entry palette of the home computer, so the picture turns into blocky
// eight-bit graphics. A cell is averaged before any of its pixels is written and reads no other cell, so
// the operator works in place, and strips of cells run in bands: a band owns whole strips, so the picture
// does not depend on the split. The strips between two progress rows (strip ends on a multiple of 1024)
// form one group of bands, and the calling thread reports after each group.

#include <cstddef>
#include <cstdint>
#include <algorithm>
#include <cstring>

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

// The nearest entry by squared distance: |c - P|^2 = |c|^2 - 2 c.P + |P|^2, and |c|^2 is the same for every
// entry, so the nearest entry is the one with the least |P|^2 - 2 c.P. These scores are whole numbers of
// magnitude below 2^19, exact in single precision whatever the order of the sums; lifted by kLift they are
// positive, and with the entry's index in the low four bits the least key names the nearest entry, on equal
// distances the lower index.
struct Scores {
    float red[16], green[16], blue[16], lifted[16];
};

constexpr float kLift = 2.0f * 3.0f * 255.0f * 255.0f;

constexpr Scores makeScores()
{
    Scores t{};
    for (int i = 0; i < 16; ++i) {
        t.red[i] = -2.0f * static_cast<float>(kPalette[i][0]);
        t.green[i] = -2.0f * static_cast<float>(kPalette[i][1]);
        t.blue[i] = -2.0f * static_cast<float>(kPalette[i][2]);
        t.lifted[i] = static_cast<float>(kPalette[i][0] * kPalette[i][0] + kPalette[i][1] * kPalette[i][1] +
                                         kPalette[i][2] * kPalette[i][2]) +
                      kLift;
    }
    return t;
}

constexpr Scores kScores = makeScores();

// The palette entry nearest an 8-bit colour; on equal distances the lower index.
int nearest(int r, int g, int b)
{
    const float fr = static_cast<float>(r), fg = static_cast<float>(g), fb = static_cast<float>(b);
    int32_t keys[16];
    for (int i = 0; i < 16; ++i) {
        const float score = kScores.lifted[i] + fr * kScores.red[i] + fg * kScores.green[i] + fb * kScores.blue[i];
        keys[i] = static_cast<int32_t>(score) * 16 + i;
    }
    // A tree of minima in separate steps, which the compiler keeps in vector registers.
    int32_t eight[8], four[4];
    for (int i = 0; i < 8; ++i)
        eight[i] = keys[i + 8] < keys[i] ? keys[i + 8] : keys[i];
    for (int i = 0; i < 4; ++i)
        four[i] = eight[i + 4] < eight[i] ? eight[i + 4] : eight[i];
    const int32_t two[2] = {four[2] < four[0] ? four[2] : four[0], four[3] < four[1] ? four[3] : four[1]};
    return (two[1] < two[0] ? two[1] : two[0]) & 15;
}

// Cells of one strip handled together: the strip's rows are first added up column by column (a plain
// loop over the samples of each row), then each cell adds its own columns.
constexpr int kChunkCells = 64;
constexpr int kMaxColumns = 20;  // cells are at most 10 rows high and 20 columns wide

// Palette entries of recent cell averages, by a hash of the 8-bit colour: the averages of a picture repeat
// far more often than the 2^24 colours suggest. An entry holds the colour in its upper bits and the palette
// index in the low four, -1 when empty.
class NearestCache {
public:
    NearestCache() { std::fill(entries_, entries_ + kSize, -1); }
    int operator()(int r, int g, int b)
    {
        const int32_t colour = (r << 16) | (g << 8) | b;
        int32_t& slot = entries_[(colour * 2654435761u) >> (32 - kBits)];
        if (slot >= 0 && (slot >> 4) == colour)
            return slot & 15;
        const int entry = nearest(r, g, b);
        slot = (colour << 4) | entry;
        return entry;
    }

private:
    static constexpr int kBits = 12;
    static constexpr int kSize = 1 << kBits;
    int32_t entries_[kSize];
};

struct State : MP_BandState {
    int rows = 1;        // r, the cell height
    int firstStrip = 0;  // the group's first strip; band rows count strips from there
};

// Strips first_row..end_row - 1 of the group: each cell summed in 32 bits (at most 20 x 10 pixels of
// 65535), averaged by truncating division, shifted to 8 bits and filled with its palette entry. A chunk of
// cells is summed completely before any of its pixels is written, so the operator still works in place.
// Without a blend every row of a strip is the same, so its first row is drawn and copied into the others.
void stripBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const int rows = s.rows, columns = 2 * s.rows;
    const size_t rowLength = static_cast<size_t>(s.width) * 3;
    NearestCache nearestOf;
    uint32_t columnSums[kChunkCells * kMaxColumns * 3];
    int entries[kChunkCells];
    for (int strip = s.firstStrip + t.first_row; strip < s.firstStrip + t.end_row; ++strip) {
        const int y0 = strip * rows;
        const int y1 = y0 + rows < s.height ? y0 + rows : s.height;
        for (int chunk = 0; chunk < s.width; chunk += kChunkCells * columns) {
            const int chunkEnd = s.width - chunk > kChunkCells * columns ? chunk + kChunkCells * columns : s.width;
            const int cells = (chunkEnd - chunk + columns - 1) / columns;
            const int lastColumns = chunkEnd - chunk - (cells - 1) * columns;  // the last cell may be narrower
            const int samples = (chunkEnd - chunk) * 3;
            const unsigned short* top = s.source + rowLength * y0 + static_cast<size_t>(chunk) * 3;
            for (int i = 0; i < samples; ++i)
                columnSums[i] = top[i];
            for (int y = y0 + 1; y < y1; ++y) {
                const unsigned short* in = s.source + rowLength * y + static_cast<size_t>(chunk) * 3;
                for (int i = 0; i < samples; ++i)
                    columnSums[i] += in[i];
            }
            for (int c = 0; c < cells; ++c) {
                const int n = c + 1 < cells ? columns : lastColumns;
                const uint32_t* sums = columnSums + c * columns * 3;
                uint32_t sum[3] = {0, 0, 0};
                for (int k = 0; k < n; ++k, sums += 3) {
                    sum[0] += sums[0];
                    sum[1] += sums[1];
                    sum[2] += sums[2];
                }
                const uint32_t count = static_cast<uint32_t>(n * (y1 - y0));
                entries[c] = nearestOf(static_cast<int>((sum[0] / count) >> 8), static_cast<int>((sum[1] / count) >> 8),
                                       static_cast<int>((sum[2] / count) >> 8));
            }
            if (s.blend) {
                for (int y = y0; y < y1; ++y) {
                    const unsigned short* in = s.source + rowLength * y + static_cast<size_t>(chunk) * 3;
                    unsigned short* out = s.destination + rowLength * y + static_cast<size_t>(chunk) * 3;
                    for (int c = 0, x = chunk; c < cells; ++c) {
                        const int* p = kPalette[entries[c]];
                        const float effect[3] = {static_cast<float>(p[0] * 256) * MP_INV65535,
                                                 static_cast<float>(p[1] * 256) * MP_INV65535,
                                                 static_cast<float>(p[2] * 256) * MP_INV65535};
                        const int n = c + 1 < cells ? columns : lastColumns;
                        for (int k = 0; k < n; ++k, ++x, in += 3, out += 3)
                            drawn::blendPixel(s, in, effect, drawn::shapeOpacity(s, x, y), out);
                    }
                }
                continue;
            }
            unsigned short* first = s.destination + rowLength * y0 + static_cast<size_t>(chunk) * 3;
            unsigned short* out = first;
            for (int c = 0; c < cells; ++c) {
                const int* p = kPalette[entries[c]];
                const unsigned short colour[3] = {static_cast<unsigned short>(p[0] * 256),
                                                  static_cast<unsigned short>(p[1] * 256),
                                                  static_cast<unsigned short>(p[2] * 256)};
                const int n = c + 1 < cells ? columns : lastColumns;
                for (int k = 0; k < n; ++k, out += 3) {
                    out[0] = colour[0];
                    out[1] = colour[1];
                    out[2] = colour[2];
                }
            }
            const size_t bytes = static_cast<size_t>(chunkEnd - chunk) * 3 * sizeof(unsigned short);
            for (int y = y0 + 1; y < y1; ++y)
                std::memcpy(first + rowLength * (y - y0), first, bytes);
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
