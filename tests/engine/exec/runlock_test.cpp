// The engine run lock: operators started from two threads at once give the results of the same runs one
// after another (their work buffers, window tables and progress target are engine-wide), a run started
// while another thread holds the lock waits for it, and a cancelled run reports MP_CANCELLED.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "engine/core/curves.h"
#include "engine/core/codes.h"
#include "engine/core/runlock.h"
#include "engine/core/tables.h"
#include "engine/ops/op_test_util.h"

namespace {

using optest::Image;

struct Job {
    const char* kernel;
    std::unique_ptr<MP_Params> params;
    Image in;
};

// A record as the run-kernel operation completes it: radius slider, strength and the footprint table.
std::unique_ptr<MP_Params> windowRecord(float radius, float strength, int footprint)
{
    auto p = optest::newParams();
    p->p[0][0] = radius;
    p->p[1][0] = strength;
    optest::setLayer(*p, 2, 0.0f, 100.0f);
    p->loopstep = 1;
    p->cpu_loopstep_mulitplier = 17.5f;
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    p->kernel_exponent = 1.0f;
    MP_calcKernelWidths(footprint, p.get());
    return p;
}

Image run(const Job& job)
{
    Image in = job.in;
    Image out(in.width, in.height);
    auto copy = std::make_unique<MP_Params>(*job.params);
    EXPECT_EQ(optest::run(job.kernel, in, out, *copy), MP_SUCCESS) << job.kernel;
    return out;
}

// Chromatic aberration and local white balance fill the same window-weight and range tables with
// different radii and both take the engine's scratch buffer, so interleaved runs would mix their tables.
TEST(EngineRunLock, TwoThreadsRunningOperatorsAtOnceGetTheSequentialResults)
{
    MP_InitLookupTables();
    Job jobs[2] = {
        {"MP_calcPixelChromaticAberration", windowRecord(0.3f, 0.8f, 9), optest::randomImage(61, 47, 3)},
        {"MP_calcPixelLocalWhitebalance", windowRecord(0.02f, 1.0f, 10), optest::randomImage(53, 59, 4)},
    };
    const Image expected[2] = {run(jobs[0]), run(jobs[1])};

    constexpr int kRounds = 6;
    std::vector<Image> results[2];
    std::atomic<int> ready{0};
    auto worker = [&](int j) {
        ++ready;
        while (ready.load() < 2) {
        }
        for (int i = 0; i < kRounds; ++i)
            results[j].push_back(run(jobs[j]));
    };
    std::thread a(worker, 0);
    std::thread b(worker, 1);
    a.join();
    b.join();
    for (int j = 0; j < 2; ++j) {
        ASSERT_EQ(results[j].size(), static_cast<size_t>(kRounds));
        for (int i = 0; i < kRounds; ++i)
            EXPECT_TRUE(results[j][i] == expected[j]) << jobs[j].kernel << " round " << i;
    }
}

std::atomic<int> driverRuns{0};
int depthInDriver = -1;

int countingDriver(int, int, unsigned short*, unsigned short*, int, int, MP_Params*)
{
    depthInDriver = MP_EngineRunDepth();
    ++driverRuns;
    return MP_SUCCESS;
}

class RunLockDriver : public ::testing::Test {
protected:
    static constexpr const char* kName = "MP_calcPixelMotiv";
    void SetUp() override
    {
        saved_ = MP_FindKernelDriver(kName);
        MP_SetKernelDriverForTests(kName, countingDriver);
        driverRuns = 0;
        depthInDriver = -1;
    }
    void TearDown() override
    {
        MP_SetKernelDriverForTests(kName, saved_);
        MP_UI_SetCancelCalculation(0);
    }
    int runOnce()
    {
        Image img(4, 3);
        auto p = optest::newParams();
        return optest::run(kName, img, img, *p);
    }

private:
    MP_KernelDriver saved_ = nullptr;
};

TEST_F(RunLockDriver, ASecondRunWaitsWhileAnotherThreadHoldsTheLock)
{
    std::atomic<bool> held{false};
    std::atomic<bool> release{false};
    std::thread holder([&] {
        const MP_EngineRunLock lock;
        held = true;
        while (!release.load())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    });
    while (!held.load())
        std::this_thread::yield();
    std::thread runner([&] { EXPECT_EQ(runOnce(), MP_SUCCESS); });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(driverRuns.load(), 0);
    release = true;
    holder.join();
    runner.join();
    EXPECT_EQ(driverRuns.load(), 1);
}

TEST_F(RunLockDriver, TheLockIsRecursiveAndHeldWhileTheDriverRuns)
{
    EXPECT_EQ(MP_EngineRunDepth(), 0);
    {
        const MP_EngineRunLock sequence;
        EXPECT_EQ(runOnce(), MP_SUCCESS);
        EXPECT_EQ(depthInDriver, 2);
    }
    EXPECT_EQ(MP_EngineRunDepth(), 0);
}

TEST_F(RunLockDriver, ACancelledRunReportsCancelled)
{
    MP_UI_SetCancelCalculation(1);
    EXPECT_EQ(runOnce(), MP_CANCELLED);
}

}  // namespace
