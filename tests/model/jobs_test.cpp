// Worker jobs: batches of the group, the single-thread switch, out-of-range numbers, the two preview jobs.
#include <gtest/gtest.h>

#include <sched.h>

#include <cstring>
#include <memory>
#include <vector>

#include "engine/core/settings.h"
#include "engine/core/tasks.h"
#include "model/exposure.h"
#include "model/jobs.h"
#include "tests/affinity.h"
#include "tests/model/model_test_support.h"

using namespace model_test;

namespace {

struct MultiThreadSwitch {
    int saved = MP_UI_GetSaveMultithreaded();
    explicit MultiThreadSwitch(int on) { MP_UI_SetSaveMultithreaded(on); }
    ~MultiThreadSwitch() { MP_UI_SetSaveMultithreaded(saved); }
};

}  // namespace

// Pins the calling thread to its first `want` processors and gives its old mask back when it goes.
struct PinnedProcessors {
    cpu_set_t saved;
    bool pinned = false;
    explicit PinnedProcessors(int want)
    {
        if (sched_getaffinity(0, sizeof(saved), &saved) != 0 || CPU_COUNT(&saved) < want) return;
        const cpu_set_t mask = test_support::FirstProcessorsOf(saved, want);
        pinned = sched_setaffinity(0, sizeof(mask), &mask) == 0;
    }
    ~PinnedProcessors()
    {
        if (pinned) sched_setaffinity(0, sizeof(saved), &saved);
    }
};

// Batches as large as the engine's worker count, or one job at a time with multi-threading off.
TEST(AlignmentJobs, BatchesFollowTheThreadLimit)
{
    struct {
        int multiThread, workers, jobs;
        std::vector<int> batches;
    } cases[] = {{1, 64, 0, {}}, {1, 64, 65, {64, 1}}, {1, 3, 7, {3, 3, 1}}, {0, 8, 3, {1, 1, 1}}};
    const int savedWorkers = MP_UI_GetThreadCount();
    for (const auto& c : cases) {
        MultiThreadSwitch on(c.multiThread);
        MP_UI_SetThreadCountForTests(c.workers);
        CAlignmentThreadGroup group;
        group.Init(12345);  // the hint changes nothing
        for (int i = 0; i < c.jobs; ++i) group.AddJob(0);
        group.Run();
        EXPECT_EQ(group.BatchSizes(), c.batches) << c.jobs << " jobs, multi-thread " << c.multiThread;
        for (const CAlignmentThread* t : group.Threads()) EXPECT_TRUE(t->isFinished());
    }
    MP_UI_SetThreadCountForTests(savedWorkers);
}

TEST(AlignmentJobs, NumbersOutsideTheTableFinishWithTheRecordUnchanged)
{
    CAlignmentThreadGroup group;
    group.Init(2);
    for (int job : {0, 36, 7}) {
        CAlignmentThread* t = group.AddJob(job);
        t->m_iWidth = 10;
        t->m_iCropX1 = 3;
    }
    group.Run();
    for (const CAlignmentThread* t : group.Threads()) {
        EXPECT_EQ(t->m_iResult, 0);
        EXPECT_EQ(t->m_iCropX1, 3);
        EXPECT_FLOAT_EQ(t->m_fScoreAfter, 1.0f);
    }
}

TEST(AlignmentJobs, JobsFiveAndNineteenGiveIdenticalPreviews)
{
    RecordingRunner runner;
    ScopedRawSettings off(AllOff());
    std::vector<std::unique_ptr<CExposure>> exposures;
    for (int i = 0; i < 2; ++i) {
        auto e = std::make_unique<CExposure>();
        FIBITMAP* bitmap = MakeBitmap24(1600, 900);
        ASSERT_TRUE(e->Load("a.tif", bitmap));
        ASSERT_TRUE(e->Prepare(bitmap, -1.0f));
        for (int p = 0; p < e->m_iWidth * e->m_iHeight; ++p) e->m_pDeGhostMap[p] = int16_t(p % 1000 - 500);
        std::memset(e->m_pPreview, 0, size_t(e->m_iPreviewWidth) * e->m_iPreviewHeight * 6);
        exposures.push_back(std::move(e));
    }
    CAlignmentThreadGroup group;
    group.Init(2);
    group.AddJob(5)->m_pExposure = exposures[0].get();
    group.AddJob(19)->m_pExposure = exposures[1].get();
    group.Run();
    const size_t preview = size_t(exposures[0]->m_iPreviewWidth) * exposures[0]->m_iPreviewHeight;
    EXPECT_EQ(std::memcmp(exposures[0]->m_pPreview, exposures[1]->m_pPreview, preview * 6), 0);
    EXPECT_EQ(std::memcmp(exposures[0]->m_pPreviewDeGhostMap, exposures[1]->m_pPreviewDeGhostMap, preview * 2), 0);
    EXPECT_NE(exposures[0]->m_pPreview[3 * 100 + 0], 0);  // rebuilt, not left cleared
}

// The helper jobs run at once are the smaller of the worker setting and the processors the process may
// run on, and no more than the pictures that fit in memory; one with multi-threading off. Pinned to one
// and to two processors, so that it runs on any machine with two.
TEST(AlignmentJobs, HelperCountIsTheSmallerOfWorkersAndPinnedProcessors)
{
    struct {
        int processors, workers, multiThread;
        unsigned blocks;
        int count;
    } cases[] = {
        {1, 64, 1, 0, 1}, {1, 2, 1, 0, 1}, {1, 1, 1, 0, 1}, {2, 64, 1, 0, 2}, {2, 1, 1, 0, 1},
        {2, 64, 1, 1, 1}, {2, 64, 1, 5, 2}, {2, 64, 0, 0, 1},
    };
    if (MP_UI_GetProcessorCount() < 2) GTEST_SKIP() << "a single processor";
    // The band workers start before the mask is narrowed, so they keep every processor for later tests.
    MP_MT_RunBands([](TaskFuncParams) {}, MP_MT_Task(nullptr), 1000);
    const int savedWorkers = MP_UI_GetThreadCount();
    MultiThreadSwitch keep(MP_UI_GetSaveMultithreaded());
    for (const auto& c : cases) {
        PinnedProcessors pin(c.processors);
        ASSERT_TRUE(pin.pinned) << "the test needs " << c.processors << " processors";
        ASSERT_EQ(MP_UI_GetProcessorCount(), c.processors);
        MP_UI_SetThreadCountForTests(c.workers);
        MP_UI_SetSaveMultithreaded(c.multiThread);
        EXPECT_EQ(HelperThreadCount(c.blocks), c.count)
            << c.processors << " processors, " << c.workers << " workers, multi-thread " << c.multiThread << ", "
            << c.blocks << " blocks";
    }
    MP_UI_SetThreadCountForTests(savedWorkers);
}
