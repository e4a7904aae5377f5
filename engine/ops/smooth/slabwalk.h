#pragma once
// The slab walk of the scatter tracers that walk a transposed frame (fire, smoke, the Kirlian glow's bent
// streaks). The traced rows are cut into slabs whose cells only the worker holding the slab adds to, so no
// step needs an atomic addition; a streak that steps into another slab is handed on to it as it stands (its
// position, velocity, weight, colour and steps left), and the walk there goes on with the same bits. The
// cells hold integers, so neither the cut nor the order changes a bit of the sums. Starts go in blocks of
// traced columns across a slab's rows: streaks from near starts take near paths, so a block's streaks share
// their cells in cache however the wind bends them.
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <new>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/codes.h"
#include "engine/core/progress.h"
#include "engine/core/settings/calc.h"
#include "engine/core/tasks.h"
#include "engine/ops/frame/opframe.h"
#include "platform/memory.h"

namespace glow {

// The cut of the frame into slabs and where streaks start.
template <class Item>
struct SlabWalk {
    int count = 1, rows = 1;       // slabs, traced rows a slab
    int frameRows = 0, rowLength = 0;
    int rowStep = 1, columnStep = 1;  // streaks start on every rowStep-th row and columnStep-th column
    int blockWidth = 256;          // traced columns of a block of starts
    size_t cap = 0;                // streaks a turn hands on before it starts no more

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
    }
    int first(int slab) const { return std::min(frameRows, slab * rows); }
    int firstStartRow(int slab) const { return (first(slab) + rowStep - 1) / rowStep * rowStep; }
};

// The next start of slab `slab` whose streak takes a step, from where block, row and column say (they are
// moved on past it), in blocks of traced columns up to column blockLimit; false when none is left there.
// start(a, b, item) starts the streak of traced column a, row b, false when it takes no step.
template <class Item, class Start>
bool nextStart(const SlabWalk<Item>& j, int slab, int& block, int& b, int& a, int blockLimit, Item& item, Start&& start)
{
    const int end = j.first(slab + 1), firstStart = j.firstStartRow(slab);
    for (const int last = std::min(j.rowLength, blockLimit); block < last; block += j.blockWidth, b = firstStart, a = block)
        for (const int blockEnd = std::min(j.rowLength, block + j.blockWidth); b < end; b += j.rowStep, a = block)
            while (a < blockEnd) {
                const int at = a;
                a += j.columnStep;
                if (start(at, b, item))
                    return true;
            }
    return false;
}

// The walk's schedule. Every slab keeps a queue of the streaks handed on to it, and the workers take
// turns on the slabs, each on a slab no other worker holds: a turn walks the streaks queued when it began,
// then starts streaks of one block of the slab's starts (fewer once it has handed on `cap`), and hands what
// left the slab to the queues of the slabs it entered when it ends. A worker takes the free slab with the
// most queued streaks, else the one least far on with its starts, and waits only while every slab with work
// is held.
//
// Streaks wait in chunks of a few hundred, linked into lists: a turn's end links its lists onto the queues
// (no streak is copied under the lock), a chunk the turn has walked takes the streaks it hands on next, and
// the chunks come from 2 MiB blocks that the walk keeps until it ends and then, up to kKeptBytes, for the
// next walk. A strong wind hands on some hundreds of millions of streaks at 24 megapixels; in chunks they
// stay within the memory of the streaks on their way at once, where lists that grew, were copied and were
// freed again faulted in some hundred thousand fresh pages a walk.
template <class Item>
class SlabQueues {
    struct Chunk {
        static constexpr int kItems = 340;  // about 16 KiB of flames
        Chunk* next = nullptr;
        int count = 0;
        Item items[kItems];
    };
    struct List {
        Chunk* head = nullptr;
        Chunk* tail = nullptr;
        size_t count = 0;
        // `other` linked on at the end; it is left empty.
        void append(List& other)
        {
            if (!other.head)
                return;
            (tail ? tail->next : head) = other.head;
            tail = other.tail;
            count += other.count;
            other = List();
        }
    };

public:
    // The slabs and starts of `plan` (SlabWalk::setUp and blockWidth).
    explicit SlabQueues(const SlabWalk<Item>& plan) : plan_(plan), slabs_(static_cast<size_t>(plan.count))
    {
        for (int i = 0; i < plan.count; ++i) {
            Slab& s = slabs_[i];
            s.out.resize(static_cast<size_t>(plan.count));
            s.row = plan.firstStartRow(i);
        }
        takeKeptBlocks(kept_);
    }
    ~SlabQueues()
    {
        giveBack(blocks_);
        giveBack(kept_);
    }
    SlabQueues(const SlabQueues&) = delete;
    SlabQueues& operator=(const SlabQueues&) = delete;
    const SlabWalk<Item>& plan() const { return plan_; }

    // One turn on slab `slab`, as its worker sees it: next() hands out the streaks queued for the slab, then
    // new starts; leave() hands a streak on to the slab of its row.
    class Turn {
    public:
        Turn(SlabQueues& q, int slab) : q_(q), me_(slab), s_(q.slabs_[slab]), block_(s_.block), row_(s_.row),
                                        column_(s_.column), blockLimit_(s_.block + q.plan_.blockWidth) {}
        ~Turn()
        {
            s_.block = block_, s_.row = row_, s_.column = column_;
            // Chunks left unwalked (none once next() has said no) are spares as well.
            while (Chunk* c = s_.taken.head) {
                s_.taken.head = c->next;
                keep(c);
            }
            s_.taken = List();
        }
        Turn(const Turn&) = delete;
        Turn& operator=(const Turn&) = delete;
        int firstRow() const { return q_.plan_.first(me_); }
        int endRow() const { return q_.plan_.first(me_ + 1); }

        template <class Start>
        bool next(Item& item, Start&& start)
        {
            while (Chunk* c = s_.taken.head) {
                if (taken_ < c->count) {
                    item = c->items[taken_++];
                    return true;
                }
                s_.taken.head = c->next;
                taken_ = 0;
                keep(c);
            }
            return handed_ < q_.plan_.cap && !q_.failed_.load(std::memory_order_relaxed) &&
                   nextStart(q_.plan_, me_, block_, row_, column_, blockLimit_, item, start);
        }
        // The streak now at traced row p1 (inside the frame, outside this slab).
        void leave(const Item& item, float p1)
        {
            const int to = std::clamp(static_cast<int>(p1) / q_.plan_.rows, 0, q_.plan_.count - 1);
            List& out = s_.out[to];
            if (!out.tail || out.tail->count == Chunk::kItems) {
                // Without memory for another chunk the walk ends short, its result refused (run()).
                if (!s_.free && !q_.takeChunks(s_.free))
                    return;
                Chunk* c = s_.free;
                s_.free = c->next;
                c->next = nullptr, c->count = 0;
                (out.tail ? out.tail->next : out.head) = c;
                out.tail = c;
            }
            out.tail->items[out.tail->count++] = item;
            ++out.count;
            ++handed_;
        }

    private:
        void keep(Chunk* c)
        {
            c->next = s_.free;
            s_.free = c;
        }
        SlabQueues& q_;
        const int me_;
        typename SlabQueues::Slab& s_;
        int block_, row_, column_;
        const int blockLimit_;
        int taken_ = 0;
        size_t handed_ = 0;
    };

    // Turns of `worker` (band_index the slab, first_row..end_row its traced rows) on every slab until no
    // streak is left to walk or start, on the pool's workers, with progress reports (the share of starts
    // passed) from the driving thread. Returns MP_SUCCESS, MP_CANCELLED or MP_OUTOFMEMORY.
    int run(MP_TaskFunc worker, const TaskFuncParams& tmpl)
    {
        worker_ = worker;
        tmpl_ = tmpl;
        driver_ = std::this_thread::get_id();
        const int tasks = std::clamp(MP_UI_GetThreadCount(), 1, plan_.count);
        std::vector<TaskFuncParams> bands(static_cast<size_t>(tasks), tmpl);
        for (int i = 0; i < tasks; ++i) {
            bands[i].shared = this;
            bands[i].band_index = i;
            bands[i].band_count = tasks;
        }
        MP_MT_RunPrepared(turnsBand, bands.data(), tasks);
        if (failed_.load(std::memory_order_relaxed))
            return MP_OUTOFMEMORY;
        return cancelled_ || MP_UI_GetCancelCalculation() != 0 ? MP_CANCELLED : MP_SUCCESS;
    }

private:
    struct alignas(64) Slab {
        List queued;             // handed on to the slab, waiting for its next turn
        List taken;              // what the present turn walks
        std::vector<List> out;   // what the present turn hands on, per slab
        Chunk* free = nullptr;   // the present turn's empty chunks
        int block = 0, row = 0, column = 0;   // the next start
        int passed = 0;                       // the block where the last turn ended
        bool held = false;
    };

    static void turnsBand(TaskFuncParams t)
    {
        auto& q = *static_cast<SlabQueues*>(t.shared);
        const bool driving = std::this_thread::get_id() == q.driver_;
        for (int slab; (slab = q.claim()) >= 0;) {
            TaskFuncParams turn = q.tmpl_;
            turn.band_index = slab;
            turn.band_count = q.plan_.count;
            turn.first_row = q.plan_.first(slab);
            turn.end_row = q.plan_.first(slab + 1);
            q.worker_(turn);
            const float passed = q.release(slab);
            if (driving)
                MP_ReportProgress(passed);
        }
    }

    // A free slab with work, held for a turn (its queue taken), or -1 once every streak is walked or the
    // calculation is cancelled.
    int claim()
    {
        std::unique_lock<std::mutex> lock(mutex_);
        for (;;) {
            if (cancelled_ || MP_UI_GetCancelCalculation() != 0 || failed_.load(std::memory_order_relaxed)) {
                cancelled_ = true;
                changed_.notify_all();
                return -1;
            }
            // The most queued streaks first; without any, the slab least far on with its starts.
            int best = -1;
            size_t most = 0;
            bool idle = true;
            for (int i = 0; i < plan_.count; ++i) {
                const Slab& s = slabs_[i];
                idle = idle && !s.held;
                if (s.held)
                    continue;
                const bool better = most > 0 ? s.queued.count > most
                                             : s.queued.count > 0 || (s.block < plan_.rowLength &&
                                                                      (best < 0 || s.block < slabs_[best].block));
                if (better) {
                    best = i;
                    most = s.queued.count;
                }
            }
            if (best >= 0) {
                Slab& s = slabs_[best];
                s.held = true;
                s.taken = s.queued;
                s.queued = List();
                return best;
            }
            if (idle) {
                changed_.notify_all();
                return -1;
            }
            changed_.wait(lock);
        }
    }

    // Ends the turn on `slab`: what it handed on joins the queues, its empty chunks the spares. Returns the
    // share of starts passed.
    float release(int slab)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        Slab& s = slabs_[slab];
        for (int to = 0; to < plan_.count; ++to)
            slabs_[to].queued.append(s.out[to]);
        while (Chunk* c = s.free) {
            s.free = c->next;
            c->next = spares_;
            spares_ = c;
        }
        s.held = false;
        s.passed = s.block;
        changed_.notify_all();
        // The slabs other workers hold count as far as their last turns went: their cursors are theirs.
        int64_t passed = 0;
        for (int i = 0; i < plan_.count; ++i)
            passed += static_cast<int64_t>(plan_.first(i + 1) - plan_.first(i)) *
                      std::min(slabs_[i].passed, plan_.rowLength) / std::max(plan_.rowLength, 1);
        return static_cast<float>(passed) / static_cast<float>(std::max(plan_.frameRows, 1));
    }

    // A few spare chunks into the list `into`, from a fresh block when none is spare; false when no block
    // is to be had.
    bool takeChunks(Chunk*& into)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!spares_) {
            void* block = nullptr;
            if (!kept_.empty()) {
                block = kept_.back();
                kept_.pop_back();
            } else {
                block = platform::allocLarge(kBlockBytes);
            }
            if (!block) {
                failed_.store(true, std::memory_order_relaxed);
                return false;
            }
            blocks_.push_back(block);
            carve(block);
        }
        for (int i = 0; i < 16 && spares_; ++i) {
            Chunk* c = spares_;
            spares_ = c->next;
            c->next = into;
            into = c;
        }
        return true;
    }
    // The chunks of `block` made spares.
    void carve(void* block)
    {
        auto* chunks = static_cast<Chunk*>(block);
        for (size_t i = 0; i < kBlockBytes / sizeof(Chunk); ++i) {
            Chunk* c = new (chunks + i) Chunk;
            c->next = spares_;
            spares_ = c;
        }
    }

    // The blocks of a walk are kept for the next, up to kKeptBytes: a walk hands on about as many streaks
    // as the one before, so it finds its chunks touched instead of faulting in fresh ones. A walk running
    // beside another takes blocks of its own.
    static constexpr size_t kBlockBytes = platform::kHugePageBytes;
    static constexpr size_t kKeptBytes = size_t(256) << 20;
    static std::mutex& keptMutex()
    {
        static std::mutex m;
        return m;
    }
    static std::vector<void*>& kept()
    {
        static std::vector<void*> blocks;
        return blocks;
    }
    static void takeKeptBlocks(std::vector<void*>& blocks)
    {
        std::lock_guard<std::mutex> lock(keptMutex());
        blocks.swap(kept());
    }
    static void giveBack(std::vector<void*>& blocks)
    {
        std::lock_guard<std::mutex> lock(keptMutex());
        std::vector<void*>& k = kept();
        for (void* block : blocks) {
            if ((k.size() + 1) * kBlockBytes <= kKeptBytes)
                k.push_back(block);
            else
                platform::freeLarge(block);
        }
        blocks.clear();
    }

    const SlabWalk<Item>& plan_;
    std::vector<Slab> slabs_;
    std::vector<void*> blocks_;  // the walk's 2 MiB blocks of chunks
    std::vector<void*> kept_;    // blocks an earlier walk left, not yet cut into chunks
    Chunk* spares_ = nullptr;    // chunks no turn holds
    MP_TaskFunc worker_ = nullptr;
    TaskFuncParams tmpl_{};
    std::thread::id driver_;
    std::mutex mutex_;
    std::condition_variable changed_;
    bool cancelled_ = false;
    std::atomic<bool> failed_{false};  // a chunk could not be had
};

// The slab walk of `worker` over `rows` traced rows of rowLength pixels, streaks starting on every
// everyRow-th row and everyColumn-th column; state.slabs names the queues while it runs, and the worker
// reads the state through its frame task. With blockPixels, a block of starts spans about that many pixels
// of a slab (between 64 and 256 traced columns) instead of 256 columns. Returns MP_SUCCESS, MP_CANCELLED
// or MP_OUTOFMEMORY.
template <class Item, class State>
int walkSlabs(State& state, MP_TaskFunc worker, int rows, int rowLength, int everyRow, int everyColumn,
              int blockPixels = 0)
{
    SlabWalk<Item> plan;
    plan.setUp(rows, rowLength, everyRow, everyColumn);
    if (blockPixels > 0)
        plan.blockWidth = std::clamp(blockPixels / plan.rows, 64, 256);
    SlabQueues<Item> queues(plan);
    state.slabs = &queues;
    const int code = queues.run(worker, MP_FrameTask(state));
    state.slabs = nullptr;
    return code;
}

}  // namespace glow
