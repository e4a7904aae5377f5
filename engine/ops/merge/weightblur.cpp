// Iterated box blur of a 16-bit weight map: per pass a running sum over 2b samples, horizontally
// (x - b + 1 .. x + b) and then vertically, normalised by the fixed-point factor e = 65536 / (2b) with two
// 8-bit shifts, so no division happens per sample. Rows wrap around in panorama mode; columns never do.
#include <algorithm>
#include <cstdlib>

#include "engine/core/codes.h"
#include "engine/core/params.h"
#include "engine/core/settings/record.h"
#include "engine/ops/merge/drivers.h"
#include "platform/memory.h"

namespace weightblur {

constexpr int kMaxCompoundPasses = 1000;

inline uint16_t scaled(int64_t e, int64_t sum) { return static_cast<uint16_t>((e * (sum >> 8)) >> 8); }

// One row: the window of x = -1 (positions -b .. b - 1) first, then each step adds x + b and drops x - b.
void blurRow(const uint16_t* in, uint16_t* out, int width, int b, int64_t e, bool wrap)
{
    auto at = [&](int x) {
        if (wrap)
            return int64_t(in[((x % width) + width) % width]);
        return int64_t(in[std::clamp(x, 0, width - 1)]);
    };
    int64_t sum = 0;
    for (int x = -b; x < b; ++x)
        sum += at(x);
    for (int x = 0; x < width; ++x) {
        sum += at(x + b) - at(x - b);
        out[x] = scaled(e, sum);
    }
}

// All columns at once, one running sum per column, rows clamped at the top and bottom.
void blurColumns(const uint16_t* in, uint16_t* out, int64_t* sums, int width, int height, int b, int64_t e)
{
    const size_t w = size_t(width);
    auto row = [&](int y) { return in + w * size_t(std::clamp(y, 0, height - 1)); };
    std::fill(sums, sums + w, int64_t(0));
    for (int y = -b; y < b; ++y) {
        const uint16_t* r = row(y);
        for (size_t x = 0; x < w; ++x)
            sums[x] += r[x];
    }
    for (int y = 0; y < height; ++y) {
        const uint16_t* enter = row(y + b);
        const uint16_t* leave = row(y - b);
        uint16_t* o = out + w * y;
        for (size_t x = 0; x < w; ++x) {
            sums[x] += int64_t(enter[x]) - int64_t(leave[x]);
            o[x] = scaled(e, sums[x]);
        }
    }
}

}  // namespace weightblur

int MP_calcPixelHDRlinBlurHorVer(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                                 MP_Params* params)
{
    using namespace weightblur;
    if (!source || !destination || !params)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    // The intermediate plane holds the horizontal results, 16-bit samples whatever the caller passes.
    auto* sums = static_cast<int64_t*>(std::malloc(size_t(width) * sizeof(int64_t)));
    auto* between = static_cast<uint16_t*>(platform::allocLarge(uint64_t(width) * uint64_t(height) * 2));
    if (!sums || !between) {
        std::free(sums);
        platform::freeLarge(between);
        return MP_OUTOFMEMORY;
    }
    const float passCount = params->p[1][0];
    const int passes = passCount >= 1.0f ? static_cast<int>(std::min(passCount, 1.0e6f)) : 0;
    int b = 0;
    if (passes > 0) {
        const float perPass = params->p[0][0] / passCount;
        b = perPass >= 1.0f ? static_cast<int>(std::min(perPass, 1.0e9f)) : 0;
    }
    // With separate planes every pass reads the source again and writes the same result, so one pass
    // stands for all of them; in place the passes compound and run up to kMaxCompoundPasses (a stored
    // count of 1e30 would otherwise keep the caller for hours).
    const int runs = source != destination ? std::min(passes, 1) : std::min(passes, kMaxCompoundPasses);
    const bool wrap = MP_UI_GetPanoramaMode() != 0;
    for (int pass = 0; pass < runs && b > 0; ++pass) {
        if (b >= width)
            b = width - 1;
        if (b <= 0)
            break;  // a plane one pixel wide leaves no box: the pass is skipped
        const int64_t e = 65536 / (2 * b);
        for (int y = 0; y < height; ++y)
            blurRow(source + size_t(y) * width, between + size_t(y) * width, width, b, e, wrap);
        blurColumns(between, destination, sums, width, height, b, e);
    }
    std::free(sums);
    platform::freeLarge(between);
    return MP_SUCCESS;
}
