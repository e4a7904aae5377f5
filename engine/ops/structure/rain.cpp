// Rain: slanted streaks that move the pixels they cross towards light grey (0.8 of white), placed by the
// engine generator from a fixed seed so the same image size and controls always give the same rain.
// A streak is anti-aliased between two columns and brightens along its length to a peak at 80 percent
// and then fades quickly. The streaks are drawn into the image in place by parallel tasks without locks:
// each drop belongs to the group of the columns it can touch (a quarter, a half, or the whole width when
// it crosses the middle or an edge), and only groups whose columns cannot overlap run at the same time,
// so the picture is the same for any worker count. With a blend, the drawn image is blended over a copy
// of the original.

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

struct Drop {
    float x;       // first column position
    float alpha;   // opacity 0 .. 0.4
    float length;  // pixels, at least 1
    int group;
};

struct State : skyframe::DrawnState {
    const Drop* drops = nullptr;
    int64_t count = 0;
    float slope = 0.0f;  // columns per row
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

// Draws, in index order, the drops of the group given as the task's band index.
void groupTask(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    for (int64_t i = 0; i < s.count; ++i) {
        const Drop& d = s.drops[i];
        if (d.group != t.band_index)
            continue;
        MP_rainDrawDrop(s.image, s.width, s.height, MP_rainStartRow(i, s.height, s.count), d.x, d.alpha, d.length,
                        s.slope);
    }
}

inline void brighten(unsigned short* p, int w)
{
    if (w <= 0)
        return;
    for (int c = 0; c < 3; ++c)
        p[c] = static_cast<unsigned short>((w * kGrey + p[c] * (16384 - w)) >> 14);
}

void startTask(int group, const TaskFuncParams& tmpl)
{
    TaskFuncParams t = tmpl;
    t.band_index = group;
    MP_MT_StartTask(groupTask, &t);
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
    const int steps = static_cast<int>(length);
    const int column = static_cast<int>(x);
    const bool inside = row + static_cast<int64_t>(steps) < height && column > steps &&
                        column + static_cast<int64_t>(steps) + 1 < width;
    const size_t rowLength = static_cast<size_t>(width) * 3;
    float f = x;
    for (int k = 0; k < steps; ++k) {
        const float u = static_cast<float>(k) / length;
        const float profile = u < 0.8f ? 1.25f * u : 1.0f - (u - 0.8f) * 5.0f;
        const float strength = profile * alpha * 16384.0f;
        int r = row + k;
        const int c = static_cast<int>(f);
        const float fraction = f - static_cast<float>(c);
        int right = c + 1;
        if (!inside) {
            r %= height;
            if (right >= width)
                right = 0;
        }
        unsigned short* line = image + rowLength * r;
        rain::brighten(line + static_cast<size_t>(c) * 3, static_cast<int>((1.0f - fraction) * strength));
        rain::brighten(line + static_cast<size_t>(right) * 3, static_cast<int>(fraction * strength));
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
    skyframe::start(s, width, height, source, destination, copy, params);
    s.drops = drops;
    s.count = count;

    MP_SetRandomSeed(static_cast<int>(rain::kSeed));
    for (int64_t i = 0; i < count; ++i) {
        rain::Drop& d = drops[i];
        d.x = static_cast<float>(width) * static_cast<float>(MP_Random() & 0x7fff) / 32768.0f;
        d.alpha = opacity * static_cast<float>(MP_Random() & 0x7fff) / 32768.0f;
        const float length = (static_cast<float>(MP_Random() & 0x7fff) / 32768.0f * 0.5f + 0.5f) * lengthScale;
        d.length = length > 1.0f ? length : 1.0f;
        d.group = rain::groupOf(d, width);
    }

    // Quarters together, then halves together, then the rest alone.
    const TaskFuncParams tmpl = MP_FrameTask(s);
    for (int g : {0, 1, 2, 3})
        rain::startTask(g, tmpl);
    MP_MT_WaitTasks();
    rain::startTask(10, tmpl);
    rain::startTask(11, tmpl);
    MP_MT_WaitTasks();
    rain::startTask(rain::kWhole, tmpl);
    MP_MT_WaitTasks();

    if (!s.blend)
        return MP_SUCCESS;
    return artframe::runStandardPasses(skyframe::blendBand, tmpl, height, artframe::kProgressStandard);
}
