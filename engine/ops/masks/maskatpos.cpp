// Flood fill and picking at a clicked position. The fill scans horizontal runs over a byte map with a
// one-cell blocked border, so no position needs a bounds test; the pick keeps its prepared image between
// clicks and turns each pixel's distance from the reference colour into a value with one table lookup.

#include "engine/ops/masks/maskatpos.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstddef>
#include <cstring>

#include "engine/core/boxblur.h"
#include "engine/core/buffers.h"
#include "engine/core/codes.h"
#include "engine/core/runlock.h"
#include "engine/core/settings/calc.h"
#include "engine/core/vectorintrinsics.h"
#include "engine/ops/masks/painter.h"

unsigned short* MP_createmask_buffer = nullptr;
int MP_createmask_width = 0;
int MP_createmask_height = -1;
int MP_createmask_type = 0;

namespace sp_pick {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The picture the create-mask buffer was prepared from.
const unsigned short* createmaskImage = nullptr;
uint64_t createmaskFingerprint = 0;
bool createmaskBlurred = false;  // false: the buffer was left unblurred for want of work memory

// Fall-off of the pick: entry k = (f x 65535 - k x 65535) / f for the current limit f.
int falloff[65536];

// ---- Flood fill

// A growable list of map positions (x, y). The fill starts with room for 4 x (width + height + 1)
// positions and doubles a list that runs full, so any front fits.
struct Front {
    int32_t* xy = nullptr;
    size_t count = 0;
    size_t capacity = 0;

    ~Front() { std::free(xy); }

    bool reserve(size_t n)
    {
        if (MP_AllocationRefused())
            return false;
        auto* grown = static_cast<int32_t*>(std::realloc(xy, n * 2 * sizeof(int32_t)));
        if (!grown)
            return false;
        xy = grown;
        capacity = n;
        return true;
    }

    bool push(int32_t x, int32_t y)
    {
        if (count == capacity && !reserve(capacity * 2))
            return false;
        xy[2 * count] = x;
        xy[2 * count + 1] = y;
        ++count;
        return true;
    }
};

struct FillState {
    int width, height;
    unsigned short* mask;
    uint8_t* map;  // (width + 2) x (height + 2)
    int value;
};

void fillPrepareBand(TaskFuncParams t)
{
    const auto* s = static_cast<const FillState*>(t.shared);
    const size_t stride = size_t(s->width) + 2;
    for (int y = t.first_row; y < t.end_row; ++y) {
        const unsigned short* m = s->mask + size_t(y) * s->width;
        uint8_t* cell = s->map + (size_t(y) + 1) * stride + 1;
        for (int x = 0; x < s->width; ++x)
            cell[x] = m[x] >= s->value ? 1 : 0;
    }
}

void fillFinalizeBand(TaskFuncParams t)
{
    const auto* s = static_cast<const FillState*>(t.shared);
    const size_t stride = size_t(s->width) + 2;
    const auto v = static_cast<unsigned short>(s->value);
    for (int y = t.first_row; y < t.end_row; ++y) {
        unsigned short* m = s->mask + size_t(y) * s->width;
        const uint8_t* cell = s->map + (size_t(y) + 1) * stride + 1;
        for (int x = 0; x < s->width; ++x)
            if (cell[x] == 2)
                m[x] = v;
    }
}

// The iterations on the calling thread; false when a front could not grow (the mask is then untouched:
// only the map was written).
bool flood(FillState& s, int ipx, int ipy, MP_FillReport& report)
{
    const ptrdiff_t stride = ptrdiff_t(s.width) + 2;
    uint8_t* map = s.map;
    const size_t start = 4 * (size_t(s.width) + size_t(s.height) + 1);
    Front a, b;
    if (!a.reserve(start) || !b.reserve(start))
        return false;
    Front* cur = &a;
    Front* next = &b;
    map[(ipy + 1) * stride + ipx + 1] = 2;
    cur->push(ipx + 1, ipy + 1);
    const int64_t limit = int64_t(s.width) * s.height;
    for (int64_t it = 0; it < limit; ++it) {
        next->count = 0;
        for (size_t k = 0; k < cur->count; ++k) {
            const int x = cur->xy[2 * k], y = cur->xy[2 * k + 1];
            uint8_t* cell = map + y * stride + x;
            if (cell[-stride] == 0) {
                cell[-stride] = 2;
                if (!next->push(x, y - 1))
                    return false;
            }
            if (cell[stride] == 0) {
                cell[stride] = 2;
                if (!next->push(x, y + 1))
                    return false;
            }
            for (int l = 1; cell[-l] == 0; ++l) {
                cell[-l] = 2;
                if (!next->push(x - l, y))
                    return false;
            }
            for (int r = 1; cell[r] == 0; ++r) {
                cell[r] = 2;
                if (!next->push(x + r, y))
                    return false;
            }
        }
        ++report.iterations;
        report.largestFront = std::max(report.largestFront, static_cast<int>(next->count));
        std::swap(cur, next);
        if (cur->count == 0)
            break;
    }
    return true;
}

// ---- Scanline fill
//
// The same pixels as the front-by-front flood, found without a map: a fillable pixel (below v) that
// receives v is no longer fillable, so the mask marks what is done. Each maximal run of fillable pixels is
// filled whole when first met and stacked once, so the stack never holds more runs than the mask has.

// First x in [from, end) with row[x] >= v (blocked), else end.
int blockedFromPlain(const unsigned short* row, int from, int end, unsigned short v)
{
    while (from < end && row[from] < v)
        ++from;
    return from;
}

// First x in [from, end) with row[x] < v (fillable), else end.
int fillableFromPlain(const unsigned short* row, int from, int end, unsigned short v)
{
    while (from < end && row[from] >= v)
        ++from;
    return from;
}

// The smallest x <= from such that row[x .. from - 1] are all fillable.
int runStartPlain(const unsigned short* row, int from, unsigned short v)
{
    while (from > 0 && row[from - 1] < v)
        --from;
    return from;
}

#if MP_HAVE_VECTOR_KERNELS
// Bit pairs of the 16 lanes at or above v: max(row, v) == row.
MP_TARGET_AVX2 inline unsigned blockedBits(const unsigned short* p, __m256i v)
{
    const __m256i x = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
    return static_cast<unsigned>(_mm256_movemask_epi8(_mm256_cmpeq_epi16(_mm256_max_epu16(x, v), x)));
}

MP_TARGET_AVX2 int blockedFrom256(const unsigned short* row, int from, int end, unsigned short v)
{
    const __m256i vv = _mm256_set1_epi16(static_cast<short>(v));
    for (; from + 16 <= end; from += 16)
        if (const unsigned bits = blockedBits(row + from, vv))
            return from + __builtin_ctz(bits) / 2;
    return blockedFromPlain(row, from, end, v);
}

MP_TARGET_AVX2 int fillableFrom256(const unsigned short* row, int from, int end, unsigned short v)
{
    const __m256i vv = _mm256_set1_epi16(static_cast<short>(v));
    for (; from + 16 <= end; from += 16)
        if (const unsigned bits = ~blockedBits(row + from, vv))
            return from + __builtin_ctz(bits) / 2;
    return fillableFromPlain(row, from, end, v);
}

MP_TARGET_AVX2 int runStart256(const unsigned short* row, int from, unsigned short v)
{
    const __m256i vv = _mm256_set1_epi16(static_cast<short>(v));
    for (; from >= 16; from -= 16)
        if (const unsigned bits = blockedBits(row + from - 16, vv))
            return from - 16 + (31 - __builtin_clz(bits)) / 2 + 1;
    return runStartPlain(row, from, v);
}
#endif

struct ScanKernels {
    int (*blockedFrom)(const unsigned short*, int, int, unsigned short);
    int (*fillableFrom)(const unsigned short*, int, int, unsigned short);
    int (*runStart)(const unsigned short*, int, unsigned short);
};

ScanKernels scanKernels()
{
#if MP_HAVE_VECTOR_KERNELS
    if (MP_VectorLevelNow() >= MP_VECTOR_AVX2)
        return {blockedFrom256, fillableFrom256, runStart256};
#endif
    return {blockedFromPlain, fillableFromPlain, runStartPlain};
}

struct Run {
    int32_t y, left, end;  // the filled pixels left..end-1 of row y
};

// False, changing nothing, when the run stack cannot be had.
bool scanlineFill(int ipx, int ipy, int width, int height, unsigned short* mask, unsigned short v)
{
    // Every run of a row is followed by a blocked pixel or the row's end, so a row holds at most
    // (width + 1) / 2 runs; the seed's run comes on top.
    const uint64_t most = uint64_t(height) * ((uint64_t(width) + 1) / 2) + 1;
    if (MP_AllocationRefused())
        return false;
    auto* stack = static_cast<Run*>(std::malloc(most * sizeof(Run)));
    if (!stack)
        return false;
    const ScanKernels k = scanKernels();
    unsigned short* seedRow = mask + size_t(ipy) * width;
    // The clicked pixel takes v whatever it held; the fillable pixels beside it join its run.
    const int left = k.runStart(seedRow, ipx, v);
    const int end = k.blockedFrom(seedRow, ipx + 1, width, v);
    std::fill(seedRow + left, seedRow + end, v);
    size_t count = 0;
    stack[count++] = Run{ipy, left, end};
    while (count > 0) {
        const Run run = stack[--count];
        for (const int y : {run.y - 1, run.y + 1}) {
            if (y < 0 || y >= height)
                continue;
            unsigned short* row = mask + size_t(y) * width;
            int x = k.fillableFrom(row, run.left, run.end, v);
            while (x < run.end) {
                const int a = k.runStart(row, x, v);
                const int b = k.blockedFrom(row, x + 1, width, v);
                std::fill(row + a, row + b, v);
                stack[count++] = Run{y, a, b};
                x = k.fillableFrom(row, b + 1 < run.end ? b + 1 : run.end, run.end, v);
            }
        }
    }
    std::free(stack);
    return true;
}

// ---- Picking

uint64_t fingerprint(const unsigned short* image, int width, int height)
{
    // FNV-1a over up to 4096 pixels spread evenly over the image.
    const int64_t pixels = int64_t(width) * height;
    const int64_t step = std::max<int64_t>(1, pixels / 4096);
    uint64_t h = 1469598103934665603ull;
    for (int64_t p = 0; p < pixels; p += step)
        for (int c = 0; c < 3; ++c) {
            h ^= image[p * 3 + c];
            h *= 1099511628211ull;
        }
    return h;
}

struct PrepareState {
    int width, height;
    const unsigned short* image;
    unsigned short* out;
};

// One row of colour directions: each pixel's squared channels (plus a little) as a unit vector.
MP_VECTOR_CLONES void colourDirectionRow(const unsigned short* __restrict in, unsigned short* __restrict out, int width)
{
    const float k = 1.0f / 65535.0f;
    for (int x = 0; x < width; ++x) {
        const float r = static_cast<float>(in[x * 3]) * k, g = static_cast<float>(in[x * 3 + 1]) * k,
                    b = static_cast<float>(in[x * 3 + 2]) * k;
        const float nr = r * r + 0.001f, ng = g * g + 0.001f, nb = b * b + 0.001f;
        const float length = std::sqrt(nr * nr + ng * ng + nb * nb);
        out[x * 3] = static_cast<unsigned short>(nr * 65535.0f / length);
        out[x * 3 + 1] = static_cast<unsigned short>(ng * 65535.0f / length);
        out[x * 3 + 2] = static_cast<unsigned short>(nb * 65535.0f / length);
    }
}

void colourDirectionBand(TaskFuncParams t)
{
    const auto* s = static_cast<const PrepareState*>(t.shared);
    for (int y = t.first_row; y < t.end_row; ++y) {
        const size_t row = size_t(y) * s->width * 3;
        colourDirectionRow(s->image + row, s->out + row, s->width);
    }
}

// Local detail of image row y, columns x0..x1-1, into out (x1 - x0 pixels): each channel's mean absolute
// difference from its eight neighbours, neighbours beyond the image's border repeating the border.
void localDetailRow(const unsigned short* image, int W, int H, int y, int x0, int x1, unsigned short* out)
{
    const unsigned short* rows[3];
    for (int r = -1; r <= 1; ++r)
        rows[r + 1] = image + size_t(std::clamp(y + r, 0, H - 1)) * W * 3;
    for (int x = x0; x < x1; ++x) {
        const int cols[3] = {std::max(x - 1, 0) * 3, x * 3, std::min(x + 1, W - 1) * 3};
        for (int c = 0; c < 3; ++c) {
            const int centre = rows[1][x * 3 + c];
            int sum = 0;
            for (int r = 0; r < 3; ++r)
                for (int q = 0; q < 3; ++q)
                    if (r != 1 || q != 1)
                        sum += std::abs(centre - int(rows[r][cols[q] + c]));
            out[(x - x0) * 3 + c] = static_cast<unsigned short>(sum / 8);
        }
    }
}

void localDetailBand(TaskFuncParams t)
{
    const auto* s = static_cast<const PrepareState*>(t.shared);
    for (int y = t.first_row; y < t.end_row; ++y)
        localDetailRow(s->image, s->width, s->height, y, 0, s->width, s->out + size_t(y) * s->width * 3);
}

// Total radius of the box blur that smooths the prepared image: larger pictures take a wider one.
int prepareBlurRadius(int width, int height)
{
    const float mp = static_cast<float>(int64_t(width) * height) / 1000000.0f;
    return mp < 3.0f ? 2 : (mp < 18.0f ? 4 : 6);
}

// A window of the prepared image: columns x0..x1-1 and rows y0..y1-1 of the picture, prepared as the whole
// picture would be there (the local detail reads its neighbours across the window's edge), into a block
// of (x1 - x0) x (y1 - y0) pixels.
struct WindowState {
    int width, height, type;
    const unsigned short* image;
    int x0, x1, y0;
    unsigned short* out;
};

void prepareWindowBand(TaskFuncParams t)
{
    const auto* s = static_cast<const WindowState*>(t.shared);
    const int w = s->x1 - s->x0;
    for (int y = t.first_row; y < t.end_row; ++y) {
        const unsigned short* in = s->image + (size_t(y) * s->width + s->x0) * 3;
        unsigned short* out = s->out + size_t(y - s->y0) * w * 3;
        if (s->type == 1)
            colourDirectionRow(in, out, w);
        else if (s->type == 2)
            localDetailRow(s->image, s->width, s->height, y, s->x0, s->x1, out);
        else
            std::memcpy(out, in, size_t(w) * 6);
    }
}

enum class PickKind { Colour, Luminance, Detail };

struct PickState {
    int width;
    unsigned short* mask;
    const unsigned short* buffer;
    int limit;
    int ref[3];
    int replace;
    PickKind kind;
};

template <PickKind Kind>
void pickBand(TaskFuncParams t)
{
    const auto* s = static_cast<const PickState*>(t.shared);
    const int Rr = s->ref[0], Gr = s->ref[1], Br = s->ref[2];
    const int lumRef = (Rr + 2 * Gr + Br) >> 2;
    for (int y = t.first_row; y < t.end_row; ++y) {
        const unsigned short* p = s->buffer + size_t(y) * s->width * 3;
        unsigned short* m = s->mask + size_t(y) * s->width;
        for (int x = 0; x < s->width; ++x) {
            const int R = p[x * 3], G = p[x * 3 + 1], B = p[x * 3 + 2];
            int d;
            if constexpr (Kind == PickKind::Colour)
                d = (std::abs(R - Rr) + 2 * std::abs(G - Gr) + std::abs(B - Br)) >> 4;
            else if constexpr (Kind == PickKind::Luminance)
                d = std::abs(lumRef - ((R + 2 * G + B) >> 2)) >> 2;
            else
                d = (std::abs(R - Rr) + std::abs(G - Gr) + std::abs(B - Br)) / 3;
            const int v = d < s->limit ? falloff[d] : 0;
            if (s->replace)
                m[x] = static_cast<unsigned short>(v);
            else if (v > m[x])
                m[x] = static_cast<unsigned short>(v);
        }
    }
}

int createMask(PickKind kind, int replace, int x, int y, int width, int height, unsigned short* mask,
               const unsigned short* image, float tolerance)
{
    const auto start = Clock::now();
    if (!mask || !image)
        return MP_ZEROPOINTER;
    if (width < 1 || height < 1)
        return MP_NORESOLUTION;
    MP_EngineRunLock lock;
    const float tol = std::clamp(tolerance, 0.0f, 1.0f);
    const float share = kind == PickKind::Detail ? std::pow(tol, 2.7f) * 0.98f + 0.02f : tol * tol * 0.95f + 0.05f;
    const int f = std::max(static_cast<int>(share * 16383.0f), 1);
    for (int k = 0; k < f; ++k)
        falloff[k] = (f * 65535 - k * 65535) / f;
    const int type = kind == PickKind::Colour ? 1 : (kind == PickKind::Luminance ? 0 : 2);
    const unsigned short* buffer = MP_UI_AllocCreateMaskBuffer(width, height, image, type);
    if (!buffer)
        return MP_OUTOFMEMORY;
    PickState s{};
    s.width = width, s.mask = mask, s.buffer = buffer, s.limit = f, s.replace = replace, s.kind = kind;
    if (kind == PickKind::Detail) {
        const size_t at = (size_t(std::clamp(y, 0, height - 1)) * width + std::clamp(x, 0, width - 1)) * 3;
        s.ref[0] = buffer[at], s.ref[1] = buffer[at + 1], s.ref[2] = buffer[at + 2];
    } else {
        MP_CalcMeanColorAtPos(x, y, width, height, buffer, 3, &s.ref[0], &s.ref[1], &s.ref[2]);
    }
    const TaskFuncParams tmpl = MP_MT_Task(&s);
    const int N = MP_UI_GetThreadCount();
    const char* name = nullptr;
    switch (kind) {
    case PickKind::Colour:
        MP_SPRunBands(pickBand<PickKind::Colour>, tmpl, 0, height, N);
        name = "MP_UI_CreateMaskAtPosFromColor";
        break;
    case PickKind::Luminance:
        MP_SPRunBands(pickBand<PickKind::Luminance>, tmpl, 0, height, N);
        name = "MP_UI_CreateMaskAtPosFromLuminance";
        break;
    case PickKind::Detail:
        MP_SPRunBands(pickBand<PickKind::Detail>, tmpl, 0, height, N);
        name = "MP_UI_CreateMaskAtPosFromDetail";
        break;
    }
    if (MP_UI_GetVerbose() == 1)
        std::printf("%s %10.4f ms \r\n", name, msSince(start));
    return MP_SUCCESS;
}

}  // namespace sp_pick

void MP_UI_ReleaseCreateMaskBuffer()
{
    using namespace sp_pick;
    MP_EngineRunLock lock;
    std::free(MP_createmask_buffer);
    MP_createmask_buffer = nullptr;
    MP_createmask_width = 0;
    MP_createmask_height = -1;
    createmaskImage = nullptr;
    if (MP_UI_GetVerbose() == 1)
        std::printf("MP ---> MP_UI_ReleaseCreateMaskBuffer \r\n");
}

void MP_UI_FillMaskAtPos(int ipx, int ipy, int isizex, int isizey, unsigned short* mask, int opacity,
                         MP_FillReport* report)
{
    using namespace sp_pick;
    MP_EngineRunLock lock;
    MP_FillReport counts{0, 0};
    const int level = opacity & 0xFFFF;
    const bool verbose = MP_UI_GetVerbose() != 0;
    if (verbose)
        std::printf("MP_UI_FillMaskAtPos(ipx=%d, ipy=%d, isizex=%d, isizey=%d, *mask=%d, opacity=%d) \r\n", ipx, ipy,
                    isizex, isizey, static_cast<int>(static_cast<uint32_t>(reinterpret_cast<uintptr_t>(mask))),
                    level);
    // The engine checks the click itself: a position outside the mask changes nothing.
    const bool valid = mask && isizex > 0 && isizey > 0 && ipx >= 0 && ipy >= 0 && ipx < isizex && ipy < isizey;
    // The front-by-front flood runs where its counts are asked for (the report, the timing lines); the
    // scanline fill gives the same pixels faster.
    if (valid && !report && !verbose) {
        scanlineFill(ipx, ipy, isizex, isizey, mask, static_cast<unsigned short>(level > 192 ? level - 192 : 0));
        return;
    }
    auto* map = valid ? static_cast<uint8_t*>(MP_GetBuffer((uint64_t(isizex) + 2) * (uint64_t(isizey) + 2)))
                      : nullptr;
    if (map) {
        FillState s{isizex, isizey, mask, map, level > 192 ? level - 192 : 0};
        const size_t stride = size_t(isizex) + 2;
        const int N = MP_UI_GetThreadCount();
        auto phase = Clock::now();
        MP_SPRunBands(fillPrepareBand, MP_MT_Task(&s), 0, isizey, N);
        std::memset(map, 1, stride);
        std::memset(map + (size_t(isizey) + 1) * stride, 1, stride);
        for (int y = 1; y <= isizey; ++y) {
            map[size_t(y) * stride] = 1;
            map[size_t(y) * stride + isizex + 1] = 1;
        }
        if (verbose)
            std::printf("Prepare Buffer.. %10.4f ms \r\n", msSince(phase));
        phase = Clock::now();
        if (flood(s, ipx, ipy, counts)) {
            if (verbose)
                std::printf("Flood fill...... %10.4f ms - Iterations: %d  MaxAm: %d\r\n", msSince(phase),
                            counts.iterations, counts.largestFront);
            phase = Clock::now();
            MP_SPRunBands(fillFinalizeBand, MP_MT_Task(&s), 0, isizey, N);
            if (verbose)
                std::printf("Finalize Buffer. %10.4f ms \r\n", msSince(phase));
        } else {
            counts = {0, 0};
        }
    }
    if (verbose)
        std::printf("Free Memory..... %10.4f ms \r\n", 0.0);
    if (report)
        *report = counts;
}

unsigned short* MP_UI_AllocCreateMaskBuffer(int width, int height, const unsigned short* image, int type)
{
    using namespace sp_pick;
    if (!image || width < 1 || height < 1)
        return nullptr;
    MP_EngineRunLock lock;
    const uint64_t print = fingerprint(image, width, height);
    if (MP_createmask_buffer && width == MP_createmask_width && height == MP_createmask_height &&
        type == MP_createmask_type && image == createmaskImage && print == createmaskFingerprint)
        return MP_createmask_buffer;
    MP_UI_ReleaseCreateMaskBuffer();
    const uint64_t bytes = uint64_t(width) * uint64_t(height) * 6;
    if (MP_AllocationRefused())
        return nullptr;
    auto* buffer = static_cast<unsigned short*>(std::malloc(bytes));
    if (!buffer)
        return nullptr;
    MP_createmask_buffer = buffer;
    MP_createmask_width = width;
    MP_createmask_height = height;
    MP_createmask_type = type;
    createmaskImage = image;
    createmaskFingerprint = print;
    PrepareState s{width, height, image, buffer};
    const int N = MP_UI_GetThreadCount();
    if (type == 1)
        MP_SPRunBands(colourDirectionBand, MP_MT_Task(&s), 0, height, N);
    else if (type == 2)
        MP_SPRunBands(localDetailBand, MP_MT_Task(&s), 0, height, N);
    else
        std::memcpy(buffer, image, bytes);
    const int b = prepareBlurRadius(width, height);
    // Without work memory for the blur the buffer stays unblurred.
    createmaskBlurred = MP_MT_BoxBlurRGB48(b, 2, width, height, buffer, buffer, 6, 6) == 0;
    if (MP_UI_GetVerbose() == 1)
        std::printf("MP ---> MP_UI_AllocCreateMaskBuffer - Blursize: %d \r\n", b);
    return buffer;
}

int MP_UI_UpdateCreateMaskBuffer(const unsigned short* image, int width, int height, int left, int top, int right,
                                 int bottom)
{
    using namespace sp_pick;
    MP_EngineRunLock lock;
    if (!image || !MP_createmask_buffer || image != createmaskImage || width != MP_createmask_width ||
        height != MP_createmask_height)
        return 0;
    if (!createmaskBlurred) {
        MP_UI_ReleaseCreateMaskBuffer();
        return 0;
    }
    left = std::max(left, 0), top = std::max(top, 0);
    right = std::min(right, width), bottom = std::min(bottom, height);
    if (left >= right || top >= bottom)
        return 1;
    // A changed pixel moves the prepared pixels within the preparation's reach (one pixel for the local
    // detail) plus the blur's total radius: those are recomputed. They in turn read the prepared image
    // one blur radius further, so the window prepared and blurred reaches that far; its own edges, where
    // they lie inside the picture, are clamped by the blur and spoil only that outer ring.
    const int b = prepareBlurRadius(width, height);
    const int reach = b + (MP_createmask_type == 2 ? 1 : 0);
    const int ox0 = std::max(0, left - reach), ox1 = std::min(width, right + reach);
    const int oy0 = std::max(0, top - reach), oy1 = std::min(height, bottom + reach);
    const int gx0 = std::max(0, ox0 - b), gx1 = std::min(width, ox1 + b);
    const int gy0 = std::max(0, oy0 - b), gy1 = std::min(height, oy1 + b);
    const int gw = gx1 - gx0, gh = gy1 - gy0;
    auto* window = MP_AllocationRefused() ? nullptr
                                          : static_cast<unsigned short*>(std::malloc(uint64_t(gw) * uint64_t(gh) * 6));
    if (!window) {
        // The next pick then prepares the whole picture.
        MP_UI_ReleaseCreateMaskBuffer();
        return 0;
    }
    WindowState s{width, height, MP_createmask_type, image, gx0, gx1, gy0, window};
    MP_SPRunBands(prepareWindowBand, MP_MT_Task(&s), gy0, gy1, MP_UI_GetThreadCount());
    if (MP_MT_BoxBlurRGB48(b, 2, gw, gh, window, window, 6, 6) != 0) {
        std::free(window);
        MP_UI_ReleaseCreateMaskBuffer();
        return 0;
    }
    for (int y = oy0; y < oy1; ++y)
        std::memcpy(MP_createmask_buffer + (size_t(y) * width + ox0) * 3,
                    window + (size_t(y - gy0) * gw + (ox0 - gx0)) * 3, size_t(ox1 - ox0) * 6);
    std::free(window);
    createmaskFingerprint = fingerprint(image, width, height);
    return 1;
}

void MP_CalcMeanColorAtPos(int x, int y, int width, int height, const unsigned short* buffer, int radius, int* red,
                           int* green, int* blue)
{
    using namespace sp_pick;
    int64_t sum[3] = {0, 0, 0};
    int64_t count = 0;
    if (buffer && width > 0 && height > 0)
        for (int64_t j = int64_t(y) - radius; j <= int64_t(y) + radius; ++j)
            for (int64_t i = int64_t(x) - radius; i <= int64_t(x) + radius; ++i) {
                const size_t at = (size_t(std::clamp<int64_t>(j, 0, height - 1)) * width +
                                   size_t(std::clamp<int64_t>(i, 0, width - 1))) * 3;
                for (int c = 0; c < 3; ++c)
                    sum[c] += buffer[at + c];
                ++count;
            }
    *red = count ? static_cast<int>(sum[0] / count) : 0;
    *green = count ? static_cast<int>(sum[1] / count) : 0;
    *blue = count ? static_cast<int>(sum[2] / count) : 0;
}

int MP_UI_CreateMaskAtPosFromColor(int replace, int x, int y, int width, int height, unsigned short* mask,
                                   const unsigned short* image, float tolerance)
{
    using namespace sp_pick;
    return createMask(PickKind::Colour, replace, x, y, width, height, mask, image, tolerance);
}

int MP_UI_CreateMaskAtPosFromLuminance(int replace, int x, int y, int width, int height, unsigned short* mask,
                                       const unsigned short* image, float tolerance)
{
    using namespace sp_pick;
    return createMask(PickKind::Luminance, replace, x, y, width, height, mask, image, tolerance);
}

int MP_UI_CreateMaskAtPosFromDetail(int replace, int x, int y, int width, int height, unsigned short* mask,
                                    const unsigned short* image, float tolerance)
{
    using namespace sp_pick;
    return createMask(PickKind::Detail, replace, x, y, width, height, mask, image, tolerance);
}

int MP_UI_CreateMaskAtPos(int type, int mode, int x, int y, int width, int height, unsigned short* mask,
                          const unsigned short* image, float tolerance)
{
    using namespace sp_pick;
    const int replace = mode == 1 ? 0 : 1;
    switch (type) {
    case 1:
        return MP_UI_CreateMaskAtPosFromColor(replace, x, y, width, height, mask, image, tolerance);
    case 2:
        return MP_UI_CreateMaskAtPosFromLuminance(replace, x, y, width, height, mask, image, tolerance);
    case 3:
        return MP_UI_CreateMaskAtPosFromDetail(replace, x, y, width, height, mask, image, tolerance);
    default:
        return -99;
    }
}
