// The value tables of a run: two threads running table-filling operators at once get the results of the
// same runs one after another and each keeps the tables its own runs filled; tables that depend on no
// control are built once and no run writes them.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/curves.h"
#include "engine/core/runtables.h"
#include "engine/core/tables.h"
#include "engine/ops/artwork/drivers.h"
#include "engine/ops/denoise/driver_checks.h"
#include "engine/ops/frame/frame_test_util.h"
#include "engine/ops/op_test_util.h"
#include "engine/ops/structure/drivers.h"

namespace {

using optest::Image;

struct Job {
    const char* kernel;
    std::unique_ptr<MP_Params> params;
    Image in;
};

// Colour contrast at full strength: its amplification curve 6 d^(1 + 4d) goes into MP_curveTable.
std::unique_ptr<MP_Params> contrastRecord()
{
    auto p = optest::newParams();
    p->p[0][0] = 0.02f;
    p->p[1][0] = 1.0f;
    optest::setCurve(*p, 2, frametest::flatKnots(1.0f));
    optest::setLayer(*p, 3, 0.0f, 100.0f);
    driverchecks::setFootprintHeader(*p, 10);
    return p;
}

// Radial blur: one sine period goes into MP_curveTable.
std::unique_ptr<MP_Params> radialRecord()
{
    auto p = optest::newParams();
    p->previewscalingfactor = 1.0f;
    p->p[0][0] = 0.5f;
    p->p[1][0] = 0.3f;
    optest::setLayer(*p, 2, 0.0f, 100.0f);
    return p;
}

Image run(const Job& job) { return optest::applied(job.kernel, job.in, *job.params); }

std::vector<float> curveTable() { return std::vector<float>(MP_curveTable, MP_curveTable + MP_CURVE_TABLE_SIZE); }

TEST(RunTables, ConcurrentTableOperatorsGiveTheSequentialResultsAndKeepTheirOwnTables)
{
    MP_InitLookupTables();
    Job jobs[2] = {
        {"MP_calcPixelColorContrast", contrastRecord(), optest::randomImage(41, 37, 7)},
        {"MP_calcPixelRadialBlur", radialRecord(), optest::randomImage(38, 45, 8)},
    };
    Image expected[2];
    std::vector<float> expectedTable[2];
    for (int j = 0; j < 2; ++j) {
        expected[j] = run(jobs[j]);
        expectedTable[j] = curveTable();
    }
    ASSERT_NE(expectedTable[0], expectedTable[1]);

    constexpr int kRounds = 6;
    std::vector<Image> results[2];
    std::vector<float> tables[2];
    std::atomic<int> started{0}, finished{0};
    auto worker = [&](int j) {
        ++started;
        while (started.load() < 2)
            std::this_thread::yield();
        for (int i = 0; i < kRounds; ++i)
            results[j].push_back(run(jobs[j]));
        // Both threads are done before either reads its table: one table for the process would now hold
        // the last run's curve for both.
        ++finished;
        while (finished.load() < 2)
            std::this_thread::yield();
        tables[j] = curveTable();
    };
    std::thread a(worker, 0);
    std::thread b(worker, 1);
    a.join();
    b.join();
    for (int j = 0; j < 2; ++j) {
        ASSERT_EQ(results[j].size(), static_cast<size_t>(kRounds));
        for (int i = 0; i < kRounds; ++i)
            EXPECT_TRUE(results[j][i] == expected[j]) << jobs[j].kernel << " round " << i;
        EXPECT_TRUE(tables[j] == expectedTable[j]) << jobs[j].kernel;
    }
}

// The bands of a run started on another thread fill that thread's tables, not the caller's.
TEST(RunTables, BandsFillTheTablesOfTheThreadThatLaunchedThem)
{
    MP_InitLookupTables();
    const Job job{"MP_calcPixelRadialBlur", radialRecord(), optest::randomImage(20, 16, 9)};
    run(job);  // this thread's runs have their tables from here on
    std::fill(MP_curveTable, MP_curveTable + MP_CURVE_TABLE_SIZE, -2.0f);
    std::vector<float> filled;
    std::thread other([&] {
        run(job);
        filled = curveTable();
    });
    other.join();
    EXPECT_FLOAT_EQ(filled[16384], 1.0f);
    for (int i = 0; i < MP_CURVE_TABLE_SIZE; i += 257)
        ASSERT_EQ(MP_curveTable[i], -2.0f) << i;
}

// A thread started after another one ended takes the set that one left, tables and all; a thread
// starting while it runs gets another set.
TEST(RunTables, AnEndedThreadsSetGoesToTheNextThreadOnly)
{
    MP_AdoptRunTables();  // this thread holds the built-in set or one of its own
    auto adopted = [](float mark) {
        MP_AdoptRunTables();
        const float seen = MP_curveTable[100];
        MP_curveTable[100] = mark;
        return std::make_pair(MP_runTables, seen);
    };
    std::pair<MP_RunTables*, float> first, second, alongside;
    std::thread([&] { first = adopted(3.0f); }).join();
    std::thread([&] {
        second = adopted(4.0f);
        std::thread([&] { alongside = adopted(5.0f); }).join();
    }).join();
    EXPECT_NE(first.first, MP_runTables);
    EXPECT_EQ(second.first, first.first);
    EXPECT_EQ(second.second, 3.0f);
    EXPECT_NE(alongside.first, second.first);
    EXPECT_NE(alongside.first, MP_runTables);
}

// Tables that depend on no control: built once, the same storage and contents after a run that reads them.
TEST(RunTables, ConstantTablesAreNotRewrittenByARun)
{
    auto ornament = optest::newParams();
    const float sliders[7] = {0.5f, 0.4f, 0.35f, 0.2f, 0.5f, 0.5f, 0.5f};
    for (int i = 0; i < 7; ++i)
        ornament->p[i][0] = sliders[i];
    ornament->p[7][2] = ornament->p[7][3] = ornament->p[7][4] = 1.0f;
    optest::setLayer(*ornament, 8, 0.0f, 100.0f);
    ornament->previewscalingfactor = 0.25f;

    auto polygons = optest::newParams();
    polygons->p[1][0] = 0.5f;
    polygons->p[3][0] = 0.5f;
    optest::setLayer(*polygons, 8, 0.0f, 100.0f);
    polygons->previewscalingfactor = 1.0f;
    polygons->unit_kernel_multiplier = 1.0f;

    auto rainbow = optest::newParams();
    const float rainbowSliders[5] = {0.5f, 0.5f, 0.4f, 0.1f, 0.9f};
    for (int i = 0; i < 5; ++i)
        rainbow->p[i][0] = rainbowSliders[i];
    rainbow->p[5][0] = rainbow->p[5][1] = 0.5f;
    optest::setLayer(*rainbow, 6, 0.0f, 100.0f);
    rainbow->previewscalingfactor = 1.0f;

    struct Case {
        const char* kernel;
        const MP_Params* params;
        const void* (*table)();
        size_t bytes;
    };
    const Case cases[] = {
        {"MP_calcPixelOrnament", ornament.get(), [] { return static_cast<const void*>(MP_OrnamentDiscTable()); },
         65536 * sizeof(int)},
        {"MP_calcPixelPolygonize", polygons.get(),
         [] { return static_cast<const void*>(MP_PolygonizeRootTable()); }, 65536 * sizeof(float)},
        {"MP_calcPixelRegenbogen", rainbow.get(),
         [] { return static_cast<const void*>(MP_RainbowBrightnessTable()); }, 65536 * sizeof(float)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kernel);
        const void* before = c.table();
        const std::vector<char> contents(static_cast<const char*>(before), static_cast<const char*>(before) + c.bytes);
        optest::applied(c.kernel, optest::randomImage(64, 48, 11), *c.params);
        EXPECT_EQ(c.table(), before);
        EXPECT_EQ(std::memcmp(c.table(), contents.data(), c.bytes), 0);
    }
}

}  // namespace
