#pragma once
// The slab walk of the scatter tracers that walk a transposed frame (fire, smoke). The traced rows are cut
// into slabs, and in each wave every slab with work has one task that alone adds into the slab's cells, so
// no step needs an atomic addition. A slab's task walks the streaks that entered the slab in the wave
// before, then starts streaks of its own rows until it has handed on `cap` of them in the wave; a streak
// that steps into another slab is handed on to it as it stands (its position, velocity, weight, colour and
// steps left), and the walk there goes on with the same bits. The cells hold integers, so neither the cut
// nor the order changes a bit of the sums. Starts go in blocks of traced columns across a slab's rows:
// streaks from near starts take near paths, so a block's streaks share their cells in cache however the
// wind bends them.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/codes.h"
#include "engine/core/progress.h"
#include "engine/core/settings/calc.h"
#include "engine/core/tasks.h"
#include "engine/ops/frame/opframe.h"

namespace glow {

template <class Item>
struct SlabWalk {
    int count = 1, rows = 1;       // slabs, traced rows a slab
    int frameRows = 0, rowLength = 0;
    int rowStep = 1, columnStep = 1;  // streaks start on every rowStep-th row and columnStep-th column
    int blockWidth = 256;          // traced columns of a block of starts
    size_t cap = 0;                // streaks a slab hands on in one wave before it starts no more
    int wave = 0;
    std::vector<std::vector<Item>> moved[2];  // per wave parity, [from * count + to]
    std::vector<int> block, row, column;      // per slab: where its next start is
    std::vector<TaskFuncParams> tasks;

    // A few slabs a worker, each at least 16 traced rows (one slab with one worker), and an eighth of the
    // pixels, at most two million, in streaks on their way from one slab to another at once.
    void setUp(int tracedRows, int tracedRowLength, int everyRow, int everyColumn)
    {
        frameRows = tracedRows, rowLength = tracedRowLength;
        rowStep = everyRow, columnStep = everyColumn;
        const int workers = std::max(1, MP_UI_GetThreadCount());
        const int wanted = workers == 1 ? 1 : std::clamp(frameRows / 16, 1, 4 * workers);
        rows = std::max(1, (frameRows + wanted - 1) / wanted);
        count = std::max(1, (frameRows + rows - 1) / rows);
        const size_t budget = std::clamp<size_t>(MP_FramePixels(frameRows, rowLength) / 8, 64, size_t{1} << 21);
        cap = std::max<size_t>(16, budget / static_cast<size_t>(count));
        for (auto& lists : moved)
            lists.assign(static_cast<size_t>(count) * count, {});
        block.assign(static_cast<size_t>(count), 0);
        column.assign(static_cast<size_t>(count), 0);
        row.clear();
        for (int i = 0; i < count; ++i)
            row.push_back(firstStartRow(i));
    }
    int first(int slab) const { return std::min(frameRows, slab * rows); }
    int firstStartRow(int slab) const { return (first(slab) + rowStep - 1) / rowStep * rowStep; }
    std::vector<Item>& list(int parity, int from, int to)
    {
        return moved[parity][static_cast<size_t>(from) * count + to];
    }
    bool startsLeft(int slab) const { return block[slab] < rowLength; }
};

// One slab's share of a wave, as its task sees it: next() hands out the streaks that arrived, then new
// starts; leave() hands a streak on to the slab of its row.
template <class Item>
class SlabTask {
public:
    SlabTask(SlabWalk<Item>& walk, int slab) : j_(walk), me_(slab), in_((walk.wave + 1) & 1), out_(walk.wave & 1)
    {
        for (int to = 0; to < j_.count; ++to)
            j_.list(out_, me_, to).clear();
    }
    int firstRow() const { return j_.first(me_); }
    int endRow() const { return j_.first(me_ + 1); }

    // start(a, b, item) starts the streak of traced column a, row b, false when it takes no step.
    template <class Start>
    bool next(Item& item, Start&& start)
    {
        for (; from_ < j_.count; ++from_, taken_ = 0) {
            const std::vector<Item>& arrived = j_.list(in_, from_, me_);
            if (taken_ < arrived.size()) {
                item = arrived[taken_++];
                return true;
            }
        }
        if (handed_ >= j_.cap)
            return false;
        int& block = j_.block[me_];
        int& b = j_.row[me_];
        int& a = j_.column[me_];
        const int end = endRow(), firstStart = j_.firstStartRow(me_);
        for (; block < j_.rowLength; block += j_.blockWidth, b = firstStart, a = block)
            for (const int blockEnd = std::min(j_.rowLength, block + j_.blockWidth); b < end; b += j_.rowStep, a = block)
                while (a < blockEnd) {
                    const int at = a;
                    a += j_.columnStep;
                    if (start(at, b, item))
                        return true;
                }
        return false;
    }
    // The streak now at traced row p1 (inside the frame, outside this slab).
    void leave(const Item& item, float p1)
    {
        const int to = std::clamp(static_cast<int>(p1) / j_.rows, 0, j_.count - 1);
        j_.list(out_, me_, to).push_back(item);
        ++handed_;
    }

private:
    SlabWalk<Item>& j_;
    const int me_, in_, out_;
    int from_ = 0;
    size_t taken_ = 0, handed_ = 0;
};

// Waves of the slab walk until no streak is left to walk or start, with `worker` run once per slab with
// work (band_index the slab, first_row..end_row its traced rows) and a progress report after each wave (the
// share of starts passed). Returns MP_SUCCESS or MP_CANCELLED.
template <class Item>
int runSlabWaves(SlabWalk<Item>& j, MP_TaskFunc worker, const TaskFuncParams& tmpl)
{
    const int total = std::max(j.frameRows, 1);
    for (j.wave = 0;; ++j.wave) {
        if (MP_UI_GetCancelCalculation() != 0)
            return MP_CANCELLED;
        const int out = j.wave & 1, in = out ^ 1;
        j.tasks.clear();
        int64_t passed = 0;
        for (int me = 0; me < j.count; ++me) {
            bool work = j.startsLeft(me);
            for (int from = 0; from < j.count && !work; ++from)
                work = !j.list(in, from, me).empty();
            passed += static_cast<int64_t>(j.first(me + 1) - j.first(me)) * std::min(j.block[me], j.rowLength) /
                      std::max(j.rowLength, 1);
            if (!work) {
                // What it handed on two waves ago was walked in the last one.
                for (int to = 0; to < j.count; ++to)
                    j.list(out, me, to).clear();
                continue;
            }
            TaskFuncParams t = tmpl;
            t.band_index = me;
            t.band_count = j.count;
            t.first_row = j.first(me);
            t.end_row = j.first(me + 1);
            j.tasks.push_back(t);
        }
        if (j.wave > 0)
            MP_ReportProgress(static_cast<float>(passed) / static_cast<float>(total));
        if (j.tasks.empty())
            return MP_SUCCESS;
        MP_MT_RunPrepared(worker, j.tasks.data(), static_cast<int>(j.tasks.size()));
    }
}

}  // namespace glow
