// Two services of the exposure jobs: how many image-sized blocks fit into memory (the series decides from
// it how many exposures and worker buffers it keeps at once), and the iterated box blur of the signed
// 16-bit exposure maps (de-ghost maps, brush softening, the stencil edge view).
#include <algorithm>
#include <cstdlib>

#include "engine/core/codes.h"
#include "engine/core/params.h"
#include "engine/ops/merge/exposure.h"
#include "platform/memory.h"
#include "platform/sysinfo.h"

namespace exposure_jobs {

constexpr unsigned kMostBlocks = 64;
constexpr uint64_t kBlockReserve = 65536;

// Fallback when the system's memory figures cannot be read: real trial allocations, sizes in 64 bits.
unsigned probeByAllocation(uint64_t block)
{
    unsigned fitting = 1;
    for (unsigned n = 2; n <= kMostBlocks; ++n) {
        void* p = platform::allocLarge(uint64_t(n) * block + kBlockReserve);
        if (!p)
            break;
        platform::freeLarge(p);
        fitting = n;
    }
    return fitting;
}

// Horizontal box of 2r + 1 taps over one row, the ends repeating; output = e (sum >> 8) >> 8 with
// e = 65536 / (2r + 1), arithmetic shifts on 32-bit signed sums.
void boxRow(const int16_t* in, int16_t* out, int n, int r, int e)
{
    int32_t sum = 0;
    for (int k = -r; k <= r; ++k)
        sum += in[std::clamp(k, 0, n - 1)];
    for (int i = 0; i < n; ++i) {
        out[i] = static_cast<int16_t>((e * (sum >> 8)) >> 8);
        sum += in[std::min(i + r + 1, n - 1)] - in[std::max(i - r, 0)];
    }
}

// Vertical box of the same size from `in` to `out`, with one running sum per column so that the rows
// stream through in order.
void boxColumns(const int16_t* in, int16_t* out, int32_t* sums, int width, int height, int r, int e)
{
    const size_t w = size_t(width);
    for (int x = 0; x < width; ++x)
        sums[x] = 0;
    for (int k = -r; k <= r; ++k) {
        const int16_t* row = in + w * std::clamp(k, 0, height - 1);
        for (int x = 0; x < width; ++x)
            sums[x] += row[x];
    }
    for (int y = 0; y < height; ++y) {
        int16_t* o = out + w * y;
        for (int x = 0; x < width; ++x)
            o[x] = static_cast<int16_t>((e * (sums[x] >> 8)) >> 8);
        const int16_t* enter = in + w * std::min(y + r + 1, height - 1);
        const int16_t* leave = in + w * std::max(y - r, 0);
        for (int x = 0; x < width; ++x)
            sums[x] += enter[x] - leave[x];
    }
}

}  // namespace exposure_jobs

unsigned MP_GetMaxAllocatableCount(unsigned width, unsigned height, unsigned bytesPerPixel)
{
    using namespace exposure_jobs;
    const uint64_t block = uint64_t(width) * uint64_t(height) * uint64_t(bytesPerPixel);
    if (block == 0)
        return kMostBlocks;
    platform::MemoryStatus status;
    if (!platform::queryMemoryStatus(status))
        return probeByAllocation(block);
    // The largest n with n blocks plus the reserve inside the available memory.
    if (status.availablePhysical < kBlockReserve)
        return 1;
    const uint64_t n = (status.availablePhysical - kBlockReserve) / block;
    return static_cast<unsigned>(std::clamp<uint64_t>(n, 1, kMostBlocks));
}

int MP_BlurMap16(int width, int height, const int16_t* source, int16_t* destination, int /*reserved*/,
                 int /*bytesPerSample*/, const MP_Params* params)
{
    using namespace exposure_jobs;
    if (!source || !destination || !params)
        return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0)
        return MP_SUCCESS;
    const float radius = params->p[0][0];
    const float passCount = params->p[1][0];
    const int passes = static_cast<int>(passCount);
    if (passes < 1)
        return MP_SUCCESS;
    // The radius is shared among the passes: radius 6 in 2 passes is two passes of 7 taps.
    const float perPass = radius / passCount;
    if (!(perPass >= 1.0f))
        return MP_SUCCESS;
    const int r = static_cast<int>(std::min(perPass, static_cast<float>(width - 1)));
    if (r < 1)
        return MP_SUCCESS;
    const int e = 65536 / (2 * r + 1);

    const uint64_t planeBytes = uint64_t(width) * uint64_t(height) * sizeof(int16_t);
    auto* between = static_cast<int16_t*>(platform::allocLarge(planeBytes));
    auto* sums = static_cast<int32_t*>(std::malloc(size_t(width) * sizeof(int32_t)));
    if (!between || !sums) {
        platform::freeLarge(between);
        std::free(sums);
        return MP_OUTOFMEMORY;
    }
    const size_t w = size_t(width);
    const int16_t* in = source;
    for (int pass = 0; pass < passes; ++pass) {
        for (int y = 0; y < height; ++y)
            boxRow(in + w * y, between + w * y, width, r, e);
        boxColumns(between, destination, sums, width, height, r, e);
        in = destination;
    }
    std::free(sums);
    platform::freeLarge(between);
    return MP_SUCCESS;
}
