// Chunk reads of a stretched 8-bit picture (stretchrow.h).

#include "engine/ops/structure/stretchrow.h"

#include <atomic>

#include "engine/core/vectorclones.h"

namespace stretchrow {

std::atomic<bool> pixelPathOnly{false};

// The vertical blends of picture samples 0 .. count - 1 of the two rows `upper` and `lower`, as
// MP_blendTaps takes them for an 8-bit picture.
MP_VECTOR_CLONES
void blendRows(const unsigned char* __restrict upper, const unsigned char* __restrict lower, int weight, int count,
               int* __restrict out)
{
    const int keep = 16384 - weight;
    for (int i = 0; i < count; ++i)
        out[i] = (weight * lower[i] + keep * upper[i]) >> 6;
}

// The horizontal blends of n image columns from the vertical blends that start at picture sample `base`.
MP_VECTOR_CLONES
void blendColumns(const int* __restrict vertical, const MP_StretchTaps* __restrict columns, int base, int n,
                  int* __restrict texel)
{
    for (int i = 0; i < n; ++i) {
        const int left = columns[i].first - base, right = columns[i].second - base, w = columns[i].weight;
        for (int c = 0; c < 3; ++c)
            texel[3 * i + c] = (w * vertical[right + c] + (16384 - w) * vertical[left + c]) >> 14;
    }
}

// The same for channel c alone (written to texel[3 i + c]).
MP_VECTOR_CLONES
void blendColumnsOf(const int* __restrict vertical, const MP_StretchTaps* __restrict columns, int base, int n, int c,
                    int* __restrict texel)
{
    for (int i = 0; i < n; ++i) {
        const int left = columns[i].first - base + c, right = columns[i].second - base + c, w = columns[i].weight;
        texel[3 * i + c] = (w * vertical[right] + (16384 - w) * vertical[left]) >> 14;
    }
}

}  // namespace stretchrow

bool MP_StretchColumnsForward(const MP_StretchTaps* columns, int width)
{
    for (int x = 0; x < width; ++x)
        if (columns[x].weight < 0)
            return false;
    return true;
}

int MP_StretchReadChunk(const unsigned char* picture, const MP_StretchTaps& row, const MP_StretchTaps* columns,
                        int x0, int n, MP_StretchChunk& chunk, int channel)
{
    const MP_StretchTaps* chunkColumns = columns + x0;
    int low = 0, high = 0;
    for (;;) {
        low = chunkColumns[0].first;
        high = chunkColumns[0].second;
        for (int i = 0; i < n; ++i) {
            const MP_StretchTaps& c = chunkColumns[i];
            low = c.first < low ? c.first : low;
            low = c.second < low ? c.second : low;
            high = c.first > high ? c.first : high;
            high = c.second > high ? c.second : high;
        }
        // One column touches two neighbouring picture columns, six samples.
        if (high + 3 - low <= MP_STRETCH_SPAN || n == 1)
            break;
        n /= 2;
    }
    stretchrow::blendRows(picture + row.first + low, picture + row.second + low, row.weight, high + 3 - low,
                          chunk.vertical);
    if (channel < 0)
        stretchrow::blendColumns(chunk.vertical, chunkColumns, low, n, chunk.texel);
    else
        stretchrow::blendColumnsOf(chunk.vertical, chunkColumns, low, n, channel, chunk.texel);
    return n;
}

void MP_StretchSetPixelPathOnly(bool on) { stretchrow::pixelPathOnly.store(on, std::memory_order_relaxed); }

bool MP_StretchPixelPathOnly() { return stretchrow::pixelPathOnly.load(std::memory_order_relaxed); }
