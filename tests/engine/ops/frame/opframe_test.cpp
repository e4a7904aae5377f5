#include <gtest/gtest.h>

#include <atomic>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/settings/interface.h"
#include "engine/ops/frame/opframe.h"
#include "engine/ops/op_test_util.h"

namespace {

struct CountState : MP_BandState {
    std::atomic<int>* hits = nullptr;
};

void countBand(TaskFuncParams t)
{
    const CountState& s = MP_FrameState<CountState>(t);
    for (int i = t.first_row; i < t.end_row; ++i)
        s.hits[i].fetch_add(1);
}

std::vector<std::pair<int, float>> reports;
void recordReport(int code, float fraction) { reports.emplace_back(code, fraction); }

struct ProgressGuard {
    MP_ProgressHook saved = MP_SetProgressHook(recordReport);
    ~ProgressGuard()
    {
        MP_SetProgressHook(saved);
        MP_SetProgressTarget(-1, 0.0f, 1.0f);
        MP_UI_ResetProgress();
    }
};

TEST(OperatorFrame, ProgressPassesProcessEveryRowOnce)
{
    for (int threads : {1, 3, 8, 40}) {
        optest::ScopedThreads scoped(threads);
        for (int height : {0, 1, 5, 63, 64, 1000, 4097, 9001}) {
            SCOPED_TRACE(testing::Message() << threads << " threads, height " << height);
            auto hits = std::make_unique<std::atomic<int>[]>(height + 1);
            CountState s;
            s.hits = hits.get();
            MP_FrameRunPasses(countBand, MP_FrameTask(s), height, 0);
            for (int y = 0; y < height; ++y)
                ASSERT_EQ(hits[y].load(), 1) << y;
        }
    }
}

TEST(OperatorFrame, ProgressPassesReportAfterEveryEighthPass)
{
    optest::ScopedThreads scoped(2);
    ProgressGuard guard;
    reports.clear();
    MP_SetProgressTarget(4, 0.5f, 0.25f);
    const int height = 17 * 2 * 64;  // 17 passes of 128 rows
    auto hits = std::make_unique<std::atomic<int>[]>(height);
    CountState s;
    s.hits = hits.get();
    MP_FrameRunPasses(countBand, MP_FrameTask(s), height, 8);
    std::vector<std::pair<int, float>> expected = {
        {4, 0.5f + 0.25f * (1.0f / 17.0f)}, {4, 0.5f + 0.25f * (9.0f / 17.0f)}, {4, 0.5f + 0.25f * (17.0f / 17.0f)}};
    ASSERT_EQ(reports.size(), expected.size());
    for (size_t i = 0; i < reports.size(); ++i) {
        EXPECT_EQ(reports[i].first, 4);
        EXPECT_NEAR(reports[i].second, expected[i].second, 1e-5f);
    }
}

TEST(OperatorFrame, ValueBandsFillEveryIndexOnceInSlices)
{
    struct Case {
        int threads, capped, all;
    } cases[] = {{1, 1, 1}, {3, 3, 3}, {40, 16, 40}};
    for (const Case& c : cases) {
        optest::ScopedThreads scoped(c.threads);
        EXPECT_EQ(MP_FrameValueSlicesCapped(), c.capped);
        EXPECT_EQ(MP_FrameValueSlices(), c.all);
        auto hits = std::make_unique<std::atomic<int>[]>(MP_TABLE_SIZE);
        CountState s;
        s.hits = hits.get();
        MP_FrameRunValueBands(countBand, MP_FrameTask(s), MP_FrameValueSlicesCapped());
        for (int i = 0; i < MP_TABLE_SIZE; ++i)
            ASSERT_EQ(hits[i].load(), 1) << i;
    }
}

TEST(OperatorFrame, SmallImagesGetFewerBands)
{
    optest::ScopedThreads scoped(16);
    EXPECT_EQ(MP_FrameBandCountBySize(300, 400), 2);   // 120,000 pixels
    EXPECT_EQ(MP_FrameBandCountBySize(400, 400), 4);   // 160,000
    EXPECT_EQ(MP_FrameBandCountBySize(600, 600), 8);   // 360,000
    EXPECT_EQ(MP_FrameBandCountBySize(1000, 1000), 16);
    optest::ScopedThreads two(2);
    EXPECT_EQ(MP_FrameBandCountBySize(300, 400), 2);
    EXPECT_EQ(MP_FrameBandCountBySize(600, 600), 2);
}

TEST(OperatorFrame, BlendIsNeededForAModeAnOpacityBelowOneOrShapes)
{
    struct Case {
        float mode, opacity;
        float shapeDirection;  // of shape 0 of the geometry block; 0 none
        bool blend;
    } cases[] = {
        {0.0f, 100.0f, 0.0f, false}, {0.9f, 100.0f, 0.0f, false}, {1.0f, 100.0f, 0.0f, true},
        {0.0f, 99.0f, 0.0f, true},   {0.0f, 0.0f, 0.0f, true},    {-3.0f, 100.0f, 0.0f, false},
        {0.0f, 100.0f, 1.0f, true},  {0.0f, 100.0f, 2.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << " " << c.opacity << " " << c.shapeDirection);
        auto params = optest::newParams();
        optest::setLayer(*params, 1, c.mode, c.opacity);
        params->p[2][0] = c.shapeDirection;
        params->p[2][1] = params->p[2][2] = 0.5f;
        MP_BandState s;
        EXPECT_EQ(MP_FramePrepareBlend(s, 4, 4, params.get(), 1, 2), MP_SUCCESS);
        EXPECT_EQ(s.blend, c.blend);
        EXPECT_EQ(s.geometryControl, 2);
        EXPECT_FLOAT_EQ(s.opacity, c.opacity * 0.01f);
    }
}

TEST(OperatorFrame, KeptBlockGrowsOnlyAndIsReused)
{
    MP_FrameBlock block;
    void* first = block.get(1000);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(block.get(10), first);
    EXPECT_EQ(block.get(1000), first);
    void* bigger = block.get(1 << 20);
    ASSERT_NE(bigger, nullptr);
    EXPECT_EQ(block.get(5000), bigger);
}

TEST(OperatorFrame, SampleConversionClampsAndTruncates)
{
    EXPECT_EQ(MP_FrameTo16(0.0f), 0);
    EXPECT_EQ(MP_FrameTo16(1.0f), 65535);
    EXPECT_EQ(MP_FrameTo16(-0.5f), 0);
    EXPECT_EQ(MP_FrameTo16(7.0f), 65535);
    EXPECT_EQ(MP_FrameTo16(257 * MP_INV65535), 256);
    EXPECT_EQ(MP_FrameTo16(std::numeric_limits<float>::quiet_NaN()), 0);
}

}  // namespace
