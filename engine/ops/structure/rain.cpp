// Rain: slanted streaks that move the pixels they cross towards light grey (0.8 of white), placed by the
// engine generator from a fixed seed so the same image size and controls always give the same rain.
// A streak is anti-aliased between two columns and brightens along its length to a peak at 80 percent
// and then fades quickly. Each drop belongs to the group of the columns it can touch (a quarter, a half,
// or the whole width when it crosses the middle or an edge); a pixel takes the quarter drops, then the
// half drops, then the rest, each in drop order. Drops start at rows that grow with their index, so the
// image is drawn in row bands without locks: a band draws, in that order, the parts of the drops that
// reach its rows, and the picture is the same for any worker count. With a blend, the drawn image is
// blended over a copy of the original.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "engine/core/codes.h"
#include "engine/core/mathutil.h"
#include "engine/core/params.h"
#include "engine/core/tasks.h"
#include "engine/ops/artwork/frame.h"
#include "engine/ops/frame/opframe.h"
#include "engine/ops/structure/drawing.h"
#include "engine/ops/structure/drivers.h"

namespace rain {

constexpr unsigned kSeed = 0x12345678u;
constexpr int kGrey = 52428;  // 0.8 of white
// Groups: the four quarters, the two halves, and the drops crossing the middle or an image edge.
constexpr int kWhole = -1;
// Drops per task of the table.
constexpr int64_t kTableChunk = 4096;

struct Drop {
    float x;       // first column position
    float alpha;   // opacity 0 .. 0.4
    float length;  // pixels, at least 1
    int phase;     // 0 quarters, 1 halves, 2 the rest (phaseOf)
};

// The generator's step x -> 214013 x + 2531011 (mod 2^32) taken n times, as one affine step.
struct Jump {
    uint32_t a = 1, c = 0;
};

Jump jump(uint64_t n)
{
    Jump result, step{214013u, 2531011u};
    for (; n > 0; n >>= 1) {
        if (n & 1)
            result = {result.a * step.a, result.c * step.a + step.c};
        step = {step.a * step.a, step.c * step.a + step.c};
    }
    return result;
}

struct State : skyframe::DrawnState {
    Drop* drops = nullptr;
    int64_t count = 0;
    float slope = 0.0f;  // columns per row
    // The drops' table: width, opacity and the length scale.
    float opacity = 0.0f;
    float lengthScale = 1.0f;
    int longest = 1;  // steps of the longest drop any drop can have
    bool copyRows = false;  // the bands put the source into the destination before drawing
};

int groupOf(const Drop& d, int width)
{
    const int64_t c0 = static_cast<int64_t>(d.x) - static_cast<int64_t>(d.length) - 1;
    const int64_t c1 = static_cast<int64_t>(d.x) + static_cast<int64_t>(d.length) + 1;
    const int64_t q1 = width / 4, q2 = width / 2, q3 = int64_t{3} * width / 4;
    if (c0 >= 0 && c1 < q1)
        return 0;
    if (c0 >= q1 && c1 < q2)
        return 1;
    if (c0 >= q2 && c1 < q3)
        return 2;
    if (c0 >= q3 && c1 < width)
        return 3;
    if (c0 >= 0 && c1 < q2)
        return 10;
    if (c0 >= q2 && c1 < width)
        return 11;
    return kWhole;
}

inline void brighten(unsigned short* p, int w)
{
    if (w <= 0)
        return;
    for (int c = 0; c < 3; ++c)
        p[c] = static_cast<unsigned short>((w * kGrey + p[c] * (16384 - w)) >> 14);
}

// Draws one streak (MP_rainDrawDrop), only its pixels in rows band0..band1 - 1.
void drawDrop(unsigned short* image, int width, int height, int row, float x, float alpha, float length, float slope,
              int band0, int band1)
{
    const int steps = static_cast<int>(length);
    const int column = static_cast<int>(x);
    const bool inside = row + static_cast<int64_t>(steps) < height && column > steps &&
                        column + static_cast<int64_t>(steps) + 1 < width;
    const size_t rowLength = static_cast<size_t>(width) * 3;
    float f = x;
    for (int k = 0; k < steps; ++k) {
        int r = row + k;
        if (!inside)
            r %= height;
        if (r >= band0 && r < band1) {
            const float u = static_cast<float>(k) / length;
            const float profile = u < 0.8f ? 1.25f * u : 1.0f - (u - 0.8f) * 5.0f;
            const float strength = profile * alpha * 16384.0f;
            const int c = static_cast<int>(f);
            const float fraction = f - static_cast<float>(c);
            int right = c + 1;
            if (!inside && right >= width)
                right = 0;
            unsigned short* line = image + rowLength * r;
            brighten(line + static_cast<size_t>(c) * 3, static_cast<int>((1.0f - fraction) * strength));
            brighten(line + static_cast<size_t>(right) * 3, static_cast<int>(fraction * strength));
        }
        f += slope;
        if (!inside) {
            const float w = static_cast<float>(width);
            while (f < 0.0f)
                f += w;
            while (f >= w)
                f -= w;
        }
    }
}

// The first drop whose start row is at least `row` (start rows trunc(i height / count) grow with i).
int64_t firstDropFrom(int64_t row, int height, int64_t count)
{
    if (row <= 0)
        return 0;
    if (row >= height)
        return count;
    return (row * count + height - 1) / height;
}

// The order in which a pixel takes the drops: quarters, halves, then the drops crossing the middle or an
// edge.
int phaseOf(int group) { return group == kWhole ? 2 : group >= 10 ? 1 : 0; }

// Chunks first_row..end_row - 1 of the drop table, drawn from the engine generator's state at the
// chunk's first drop (three draws a drop).
void tableBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const int64_t first = int64_t{t.first_row} * kTableChunk;
    const int64_t end = int64_t{t.end_row} * kTableChunk < s.count ? int64_t{t.end_row} * kTableChunk : s.count;
    const Jump start = jump(uint64_t{3} * static_cast<uint64_t>(first));
    uint32_t state = start.a * kSeed + start.c;
    const float width = static_cast<float>(s.width);
    for (int64_t i = first; i < end; ++i) {
        Drop& d = s.drops[i];
        d.x = width * static_cast<float>(MP_RandomNext(state) & 0x7fff) / 32768.0f;
        d.alpha = s.opacity * static_cast<float>(MP_RandomNext(state) & 0x7fff) / 32768.0f;
        const float length =
            (static_cast<float>(MP_RandomNext(state) & 0x7fff) / 32768.0f * 0.5f + 0.5f) * s.lengthScale;
        d.length = length > 1.0f ? length : 1.0f;
        d.phase = phaseOf(groupOf(d, s.width));
    }
}

// Rows first_row..end_row - 1: the source copied in when the destination is another image, then the drops
// that reach them, phase by phase, in drop order. A drop reaches the band when it starts at most `longest`
// rows above it, or when it wraps from the bottom of the image into it.
void drawBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const int height = s.height;
    const int r0 = t.first_row, r1 = t.end_row;
    if (s.copyRows) {
        const size_t rowLength = static_cast<size_t>(s.width) * 3;
        std::memcpy(s.image + rowLength * r0, s.source + rowLength * r0,
                    rowLength * static_cast<size_t>(r1 - r0) * sizeof(unsigned short));
    }
    const int64_t a0 = firstDropFrom(int64_t{r0} - s.longest + 1, height, s.count);
    const int64_t a1 = firstDropFrom(r1, height, s.count);
    const int64_t wrapRow = int64_t{r0} + height - s.longest + 1;
    const int64_t b0 = firstDropFrom(wrapRow > r1 ? wrapRow : r1, height, s.count);
    const int64_t ranges[2][2] = {{a0, a1}, {b0 > a1 ? b0 : a1, s.count}};
    for (int phase = 0; phase < 3; ++phase)
        for (const auto& range : ranges)
            for (int64_t i = range[0]; i < range[1]; ++i) {
                const Drop& d = s.drops[i];
                if (d.phase == phase)
                    drawDrop(s.image, s.width, height, MP_rainStartRow(i, height, s.count), d.x, d.alpha, d.length,
                             s.slope, r0, r1);
            }
}

}  // namespace rain

int MP_rainStartRow(int64_t drop, int height, int64_t drops)
{
    if (drops < 1 || height < 1)
        return 0;
    int64_t row = drop * height / drops;
    if (row >= height)
        row -= height;
    return static_cast<int>(row);
}

void MP_rainDrawDrop(unsigned short* image, int width, int height, int row, float x, float alpha, float length,
                     float slope)
{
    rain::drawDrop(image, width, height, row, x, alpha, length, slope, 0, height);
}

int MP_calcPixelRain(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                     MP_Params* params)
{
    using artframe::unit;
    int result;
    const uint64_t pixels = MP_FramePixels(width, height);
    if (MP_FrameSizeDone(pixels, &result))
        return result;
    rain::State s;
    if (MP_FramePrepareBlend(s, width, height, params, MP_GetKernelBlocks(__func__)) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    const float density = 0.99f * unit(params->p[0][0]) + 0.01f;
    const int64_t count = static_cast<int64_t>((static_cast<double>(width) + height) * 50.0 * density);
    const float lengthScale = std::pow(static_cast<float>(height), 0.6f) * (0.99f * unit(params->p[1][0]) + 0.01f);
    s.slope = (unit(params->p[2][0]) - 0.5f) * 2.0f;
    const float opacity = (1.0f - unit(params->p[3][0])) * 0.4f;

    // Every allocation comes before the first write: the drop table, then (drawing in place with a blend)
    // the copy of the original.
    static thread_local MP_FrameBlock dropBlock;
    auto* drops = static_cast<rain::Drop*>(dropBlock.get(static_cast<uint64_t>(count) * sizeof(rain::Drop)));
    if (!drops)
        return MP_OUTOFMEMORY;
    unsigned short* copy;
    if (skyframe::reserveOriginal(s, source, destination, pixels, &copy) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    if (copy)
        std::memcpy(copy, source, pixels * 6);
    MP_FrameSetImages(s, width, height, copy ? copy : source, destination, params);
    s.image = destination;
    s.copyRows = source != destination;
    s.drops = drops;
    s.count = count;
    s.opacity = opacity;
    s.lengthScale = lengthScale;
    s.longest = static_cast<int>(lengthScale > 1.0f ? lengthScale : 1.0f);

    // The table in chunks of drops, each chunk from the generator's state at its first drop; the engine
    // generator is left where drawing the table one drop after the other leaves it.
    const TaskFuncParams tmpl = MP_FrameTask(s);
    MP_BandPlan plan;
    plan.total = static_cast<int>((count + rain::kTableChunk - 1) / rain::kTableChunk);
    MP_MT_Run(rain::tableBand, tmpl, plan);
    const rain::Jump all = rain::jump(uint64_t{3} * static_cast<uint64_t>(count));
    MP_SetRandomSeed(static_cast<int>(all.a * rain::kSeed + all.c));

    if ((result = artframe::runPasses(rain::drawBand, tmpl, height, 1, artframe::kProgressNever)) != MP_SUCCESS)
        return result;
    if (!s.blend)
        return MP_SUCCESS;
    return artframe::runStandardPasses(skyframe::blendBand, tmpl, height, artframe::kProgressStandard);
}
