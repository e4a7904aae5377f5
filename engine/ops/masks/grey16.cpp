// Whole-mask operations of the grey16 masks: drawing, smoothing, erode, dilate, median, gamma and paste.
// Integer arithmetic throughout except the gamma curve, which is a 65536-entry table of powers built per
// call, so every value costs one lookup.
#include "engine/ops/masks/grey16.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "engine/core/boxblur.h"
#include "engine/core/buffers.h"
#include "engine/core/codes.h"
#include "engine/core/mathutil.h"
#include "engine/core/settings/calc.h"
#include "engine/core/tasks.h"

namespace grey16 {

// Carries one call's planes, size and options from the public functions to the band workers, which
// receive it through TaskFuncParams::shared and only read it. Each operation sets just the fields
// its worker uses: the neighbourhood passes need in and out, the gamma curve needs out and table,
// and the paste needs in, out and mode. A new worker that reads another field must have its caller
// set it, because the pointers default to null.
struct Shared {
    const uint16_t* in = nullptr;
    uint16_t* out = nullptr;
    int width = 0;
    int height = 0;
    int mode = 0;
    const uint16_t* table = nullptr;
};

// The task holds the address of the caller's local Shared, which works because the bands have
// finished when MP_MT_RunBands returns. The same wait lets a caller change the struct and start
// the next pass straight away.
void runRows(MP_TaskFunc worker, Shared& shared, int rows)
{
    MP_MT_RunBands(worker, MP_MT_Task(&shared), rows, MP_UI_GetThreadCount());
}

// Neighbour rows and columns clamped into the plane: at the border the missing neighbour is the border
// pixel itself.
struct Window {
    const uint16_t* up;
    const uint16_t* mid;
    const uint16_t* down;
};

// In the first row up equals mid, in the last row down equals mid, and in a plane one row high all
// three are the same row. The offsets are computed in size_t so that a large plane does not
// overflow int.
inline Window windowAt(const Shared& s, int y)
{
    const size_t w = static_cast<size_t>(s.width);
    return {s.in + w * static_cast<size_t>(std::max(y - 1, 0)), s.in + w * static_cast<size_t>(y),
            s.in + w * static_cast<size_t>(std::min(y + 1, s.height - 1))};
}

// Runs value(window, x - 1, x, x + 1) (columns clamped) for every pixel of the band's rows.
template <class Value>
void neighbourhoodRows(const TaskFuncParams& t, Value&& value)
{
    const auto& s = *static_cast<const Shared*>(t.shared);
    const int w = s.width;
    // A band writes only its own rows but reads one row beyond each end, which belongs to its
    // neighbours. So in and out must be different planes, or results would depend on how far the
    // other bands have got.
    for (int y = t.first_row; y < t.end_row; ++y) {
        const Window r = windowAt(s, y);
        uint16_t* out = s.out + static_cast<size_t>(w) * y;
        // In a plane one pixel wide all three columns are 0.
        for (int x = 0; x < w; ++x)
            out[x] = value(r, x > 0 ? x - 1 : 0, x, x < w - 1 ? x + 1 : w - 1);
    }
}

// Erode (darker neighbours) and dilate (brighter ones): edge neighbours weigh 16, diagonal ones 8, the
// centre 1; the weight is at most 97, so sum fits 32 bits.
template <bool Dilate>
void morphBand(TaskFuncParams t)
{
    // The comparison with the centre is strict, so equal neighbours add nothing and a flat area
    // keeps its value. Example for erode: a centre of 100 with one darker edge neighbour of 40
    // gives (100 + 16 * 40) / 17 = 43. On a border the clamped window repeats pixels, so in the
    // top row the left neighbour counts both as an edge (16) and as a diagonal (8).
    neighbourhoodRows(t, [](const Window& r, int xl, int x, int xr) {
        const uint32_t c = r.mid[x];
        uint32_t sum = c, weight = 1;
        auto take = [&](uint32_t n, uint32_t k) {
            const bool qualifies = Dilate ? n > c : n < c;
            sum += qualifies ? k * n : 0;
            weight += qualifies ? k : 0;
        };
        take(r.up[x], 16);
        take(r.down[x], 16);
        take(r.mid[xl], 16);
        take(r.mid[xr], 16);
        take(r.up[xl], 8);
        take(r.up[xr], 8);
        take(r.down[xl], 8);
        take(r.down[xr], 8);
        return static_cast<uint16_t>(sum / weight);
    });
}

inline void sort2(uint16_t& a, uint16_t& b)
{
    const uint16_t lo = std::min(a, b), hi = std::max(a, b);
    a = lo;
    b = hi;
}

// The first two exchanges move the largest value into c, and the third orders the remaining two:
// 3, 2, 1 becomes 2, 3, 1, then 2, 1, 3, then 1, 2, 3.
inline void sort3(uint16_t& a, uint16_t& b, uint16_t& c)
{
    sort2(a, b);
    sort2(b, c);
    sort2(a, b);
}

// Median of nine: with each row's three values sorted, the median is the median of the largest row
// minimum, the median of the row medians and the smallest row maximum.
void medianBand(TaskFuncParams t)
{
    neighbourhoodRows(t, [](const Window& r, int xl, int x, int xr) {
        uint16_t a0 = r.up[xl], a1 = r.up[x], a2 = r.up[xr];
        uint16_t b0 = r.mid[xl], b1 = r.mid[x], b2 = r.mid[xr];
        uint16_t c0 = r.down[xl], c1 = r.down[x], c2 = r.down[xr];
        sort3(a0, a1, a2);
        sort3(b0, b1, b2);
        sort3(c0, c1, c2);
        // lo can be greater than hi, which is why the three candidates go through a full sort
        // below. With the rows 1 2 3, 4 5 6 and 7 8 9, lo is 7, the median of the medians is 5 and
        // hi is 3, so the result is 5.
        uint16_t lo = std::max(a0, std::max(b0, c0));
        uint16_t hi = std::min(a2, std::min(b2, c2));
        sort3(a1, b1, c1);
        sort3(lo, b1, hi);
        return b1;
    });
}

// Maps the plane in place: each result depends only on its own pixel, so no scratch buffer is
// needed and s.in stays unused.
void tableBand(TaskFuncParams t)
{
    const auto& s = *static_cast<const Shared*>(t.shared);
    const size_t w = static_cast<size_t>(s.width);
    for (int y = t.first_row; y < t.end_row; ++y) {
        uint16_t* row = s.out + w * y;
        for (size_t x = 0; x < w; ++x)
            row[x] = s.table[row[x]];
    }
}

void pasteBand(TaskFuncParams t)
{
    const auto& s = *static_cast<const Shared*>(t.shared);
    const size_t w = static_cast<size_t>(s.width);
    for (int y = t.first_row; y < t.end_row; ++y) {
        const uint16_t* in = s.in + w * y;
        uint16_t* out = s.out + w * y;
        switch (s.mode) {
        case 0:
            std::memcpy(out, in, w * sizeof(uint16_t));
            break;
        case 1:
            for (size_t x = 0; x < w; ++x)
                out[x] = std::max(out[x], in[x]);
            break;
        case 2:
            for (size_t x = 0; x < w; ++x)
                out[x] = std::min(out[x], in[x]);
            break;
        // Reached with mode 3 only, since the caller starts no bands for modes outside 0..3. The
        // difference is taken in int because it can be negative: 100 against 300 gives 200.
        default:
            for (size_t x = 0; x < w; ++x)
                out[x] = static_cast<uint16_t>(std::abs(int(out[x]) - int(in[x])));
            break;
        }
    }
}

// Erode, dilate and median: checks, then the passes in ping-pong with the scratch buffer.
int runNeighbourhood(MP_TaskFunc worker, int passes, int width, int height, uint16_t* mask)
{
    if (!mask)
        return MP_ZEROPOINTER;
    if (width < 1 || height < 1)
        return MP_NORESOLUTION;
    const uint64_t values = static_cast<uint64_t>(width) * static_cast<uint64_t>(height);
    auto* scratch = static_cast<uint16_t*>(MP_GetBuffer(values * sizeof(uint16_t)));
    if (!scratch)
        return MP_OUTOFMEMORY;
    Shared shared;
    shared.width = width;
    shared.height = height;
    for (int p = 0; p < passes; ++p) {
        // With three passes the data goes mask to scratch, scratch to mask, mask to scratch, so
        // the last result lies in the scratch and needs the copy after the loop. With two it
        // already lies in the mask.
        shared.in = p % 2 == 0 ? mask : scratch;
        shared.out = p % 2 == 0 ? scratch : mask;
        runRows(worker, shared, height);
    }
    if (passes > 0 && passes % 2 == 1)
        std::memcpy(mask, scratch, values * sizeof(uint16_t));
    return MP_SUCCESS;
}

// Filled completely by MP_MT_CalcSPGrey16Gamma before its bands start; the bands only read it.
uint16_t gammaTable[65536];

// The rectangle is in mask coordinates with right exclusive. The bottom edge is not stored,
// because the number of rows given to MP_MT_RunBands already limits it.
struct DrawShared {
    const uint16_t* mask;
    uint32_t* view;
    int maskWidth;
    int viewWidth;
    int left, top, right;
    uint32_t table[256];
};

void drawBand(TaskFuncParams t)
{
    const auto& s = *static_cast<const DrawShared*>(t.shared);
    const int columns = s.right - s.left;
    // Band rows count from 0 at the top of the rectangle. Mask rows are therefore offset by top
    // while view rows are not: with top 10, mask row 12 lands in view row 2.
    for (int y = s.top + t.first_row; y < s.top + t.end_row; ++y) {
        const uint16_t* in = s.mask + static_cast<size_t>(y) * s.maskWidth + s.left;
        uint32_t* out = s.view + static_cast<size_t>(y - s.top) * s.viewWidth;
        for (int x = 0; x < columns; ++x)
            out[x] = s.table[in[x] >> 8];
    }
}

// The format must hold exactly one floating-point conversion, which receives the time elapsed
// since start, a value from MP_GetTimeStamp.
void printTime(const char* format, double start)
{
    if (MP_UI_GetVerbose())
        std::printf(format, MP_GetElapsedTime(start));
}

}  // namespace grey16

void MP_UI_DrawMaskToARGB(int maskWidth, int maskHeight, int left, int top, int right, int bottom, int viewWidth,
                          int viewHeight, const unsigned short* mask, unsigned int* view, int alpha, float gamma,
                          int red, int green, int blue)
{
    using namespace grey16;
    if (!mask || !view || maskWidth < 1 || maskHeight < 1 || viewWidth < 1 || viewHeight < 1)
        return;
    static DrawShared shared;
    // The lower limit keeps gamma above 0. At exactly 0 the power of entry 0 would be 1, and
    // unselected pixels would be drawn at full strength.
    const float g = MP_clamp(gamma, 0.001f, 1e9f);
    const uint32_t tint[3] = {static_cast<uint32_t>(MP_clampInt(red, 0, 255)),
                              static_cast<uint32_t>(MP_clampInt(green, 0, 255)),
                              static_cast<uint32_t>(MP_clampInt(blue, 0, 255))};
    for (int i = 0; i < 256; ++i) {
        const uint32_t v = static_cast<uint32_t>(std::pow(static_cast<float>(i) / 255.0f, g) * 255.0f);
        const uint32_t a = alpha ? v : 255u;
        // The colour channels are scaled by v even when alpha carries v too, so no channel exceeds
        // the alpha. The shift divides by 256, not 255: a full value with tint 255 gives (255 *
        // 255) >> 8 = 254, hence 0xFFFEFEFE without the alpha flag.
        shared.table[i] = a << 24 | ((v * tint[0]) >> 8) << 16 | ((v * tint[1]) >> 8) << 8 | ((v * tint[2]) >> 8);
    }
    // Clamped to the mask, and to the view the caller gave: nothing is drawn beyond either.
    left = MP_clampInt(left, 0, maskWidth);
    right = MP_clampInt(right, 0, maskWidth);
    top = MP_clampInt(top, 0, maskHeight);
    bottom = MP_clampInt(bottom, 0, maskHeight);
    // The sum is formed in 64 bits because left + viewWidth can exceed int. It uses the left edge
    // already clamped above, so the order of these steps matters.
    right = std::min<int64_t>(right, static_cast<int64_t>(left) + viewWidth);
    bottom = std::min<int64_t>(bottom, static_cast<int64_t>(top) + viewHeight);
    // A reversed rectangle, or one wholly outside the mask, ends up empty here and leaves the view
    // untouched.
    if (right <= left || bottom <= top)
        return;
    shared.mask = mask;
    shared.view = view;
    shared.maskWidth = maskWidth;
    shared.viewWidth = viewWidth;
    shared.left = left;
    shared.top = top;
    shared.right = right;
    MP_MT_RunBands(drawBand, MP_MT_Task(&shared), bottom - top, MP_UI_GetThreadCount());
}

// A longer side of 4200 gives radii of 20, 60 and 120. All three lower limits take over below 1260
// pixels, so smaller masks share fixed radii. For an unknown type the outputs are not written, so
// callers must test the result first.
bool MP_Grey16BlurShape(int type, int width, int height, int* radius, int* passes)
{
    using namespace grey16;
    const int longer = std::max(width, height);
    switch (type) {
    case 0:
        *radius = std::max(6, longer / 210);
        *passes = 2;
        return true;
    case 1:
        *radius = std::max(18, longer / 70);
        *passes = 3;
        return true;
    case 2:
        *radius = std::max(36, longer / 35);
        *passes = 3;
        return true;
    default:
        return false;
    }
}

// The size is tested before the pointer, the reverse of the other operations here, so a null mask
// with a bad size returns MP_NORESOLUTION.
int MP_MT_CalcSPGrey16Blur(int type, int width, int height, unsigned short* mask)
{
    using namespace grey16;
    if (width < 1 || height < 1)
        return MP_NORESOLUTION;
    if (!mask)
        return MP_ZEROPOINTER;
    int radius = 0, passes = 0;
    if (!MP_Grey16BlurShape(type, width, height, &radius, &passes))
        return MP_SUCCESS;
    return MP_MT_BoxBlurUShort(radius, passes, width, height, mask, mask, 2, 2);
}

int MP_MT_CalcSPGrey16Erode(int passes, int width, int height, unsigned short* mask)
{
    using namespace grey16;
    return runNeighbourhood(morphBand<false>, passes, width, height, mask);
}

int MP_MT_CalcSPGrey16Dilate(int passes, int width, int height, unsigned short* mask)
{
    using namespace grey16;
    // The time is printed for failed calls as well, since the checks happen inside
    // runNeighbourhood.
    const double start = MP_GetTimeStamp();
    const int result = runNeighbourhood(morphBand<true>, passes, width, height, mask);
    printTime("MP_MT_CalcSPGrey16Dilate: %11.4f ms \r\n", start);
    return result;
}

int MP_MT_CalcSPGrey16Median(int passes, int width, int height, unsigned short* mask)
{
    using namespace grey16;
    return runNeighbourhood(medianBand, passes, width, height, mask);
}

int MP_MT_CalcSPGrey16Gamma(float gamma, int width, int height, unsigned short* mask)
{
    using namespace grey16;
    const double start = MP_GetTimeStamp();
    int result = MP_SUCCESS;
    if (!mask) {
        result = MP_ZEROPOINTER;
    } else if (width < 1 || height < 1) {
        result = MP_NORESOLUTION;
    } else {
        const float k = 1.5259022e-05f;  // the float nearest 1/65535
        // Gamma below 1 raises the middle values: with 0.5, 16384 becomes 32767. A gamma of 0
        // turns every entry into 65535, including that of 0.
        if (gamma <= 1.0f) {
            for (int v = 0; v < 65536; ++v)
                gammaTable[v] = static_cast<uint16_t>(
                    MP_clamp(std::pow(static_cast<float>(v) * k, gamma) * 65535.0f, 0.0f, 65535.0f));
        } else {
            // A selected value never falls to 0; the lowest 64 steps all become 1.
            gammaTable[0] = 0;
            // The offset of 64 applies to the whole range, so the top moves as well: with gamma 2,
            // 32832 is treated as 32768 and becomes 16384, and 65535 becomes 65407.
            for (int v = 1; v < 65536; ++v)
                gammaTable[v] = static_cast<uint16_t>(MP_clamp(
                    std::pow(static_cast<float>(std::max(v - 64, 0)) * k, gamma) * 65535.0f, 1.0f, 65535.0f));
        }
        Shared shared;
        shared.out = mask;
        shared.width = width;
        shared.height = height;
        shared.table = gammaTable;
        runRows(tableBand, shared, height);
    }
    printTime("MP_MT_CalcSPGrey16Gamma: %11.4f ms \r\n", start);
    return result;
}

int MP_MT_CalcSPGrey16PasteBoolean(int mode, int width, int height, const unsigned short* source,
                                   unsigned short* destination)
{
    using namespace grey16;
    const double start = MP_GetTimeStamp();
    int result = MP_SUCCESS;
    if (!source || !destination) {
        result = MP_ZEROPOINTER;
    } else if (width < 1 || height < 1) {
        result = MP_NORESOLUTION;
    } else if (mode >= 0 && mode <= 3) {
        Shared shared;
        shared.in = source;
        shared.out = destination;
        shared.width = width;
        shared.height = height;
        shared.mode = mode;
        runRows(pasteBand, shared, height);
    }
    printTime("%11.4f ms MP_MT_CalcSPGrey16PasteBoolean \r\n", start);
    return result;
}
