#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/codes.h"
#include "engine/core/params.h"
#include "engine/core/progress.h"
#include "engine/core/settings/interface.h"
#include "engine/exec/dispatcher.h"

namespace {

struct DriverCall {
    int width, height;
    unsigned short* source;
    unsigned short* destination;
    int sourceBpp, destinationBpp;
    MP_Params* params;
};

// Emptied in SetUp, and again before each case where one test makes several calls.
std::vector<std::string> ranDrivers;
DriverCall lastCall;

int motivDriver(int w, int h, unsigned short* s, unsigned short* d, int sb, int db, MP_Params* p)
{
    ranDrivers.push_back("Motiv");
    lastCall = {w, h, s, d, sb, db, p};
    // An unusual value, so the test can tell that the driver's own result is passed on.
    return 11;
}

int motivFrameDriver(int w, int h, unsigned short* s, unsigned short* d, int sb, int db, MP_Params* p)
{
    ranDrivers.push_back("MotivFrame");
    return 22;
}

// Reports the start, the middle and the end of its work.
int reportingDriver(int, int, unsigned short*, unsigned short*, int, int, MP_Params*)
{
    MP_ReportProgress(0.0f);
    MP_ReportProgress(0.5f);
    MP_ReportProgress(1.0f);
    return MP_SUCCESS;
}

// Puts the given drivers in place for one test and the table's own back afterwards.
class DriverOverride {
public:
    DriverOverride(const char* name, MP_KernelDriver driver) : name_(name), saved_(MP_FindKernelDriver(name))
    {
        // A result of 1 means that the name is in the table.
        EXPECT_EQ(MP_SetKernelDriverForTests(name, driver), 1) << name;
    }
    ~DriverOverride() { MP_SetKernelDriverForTests(name_, saved_); }

private:
    const char* name_;
    MP_KernelDriver saved_;
};

class Dispatcher : public ::testing::Test {
protected:
    void SetUp() override { ranDrivers.clear(); }

    // An image of 2 by 1 pixels at 6 bytes each, which is exactly the six 16-bit values of src and
    // dst.
    int run(const char* name) { return MP_calcKernelCPU(name, 2, 1, src, dst, 6, 6, params.get(), -1, 0.0f, 1.0f); }

    unsigned short src[6] = {1, 2, 3, 4, 5, 6};
    // A value that src does not contain, so any write to the destination shows.
    unsigned short dst[6] = {9, 9, 9, 9, 9, 9};
    std::unique_ptr<MP_Params> params = std::make_unique<MP_Params>();
};

TEST_F(Dispatcher, RunsADriverOnlyByItsWholeCaseSensitiveName)
{
    DriverOverride motiv("MP_calcPixelMotiv", motivDriver);
    // One name is the beginning of the other. Both have a driver, so a comparison that stops early
    // would run the wrong one.
    DriverOverride frame("MP_calcPixelMotivFrame", motivFrameDriver);
    struct Case {
        const char* name;
        int result;
        const char* ran;  // null: no driver runs
    } cases[] = {
        {"MP_calcPixelMotiv", 11, "Motiv"},
        {"MP_calcPixelMotivFrame", 22, "MotivFrame"},
        {"MP_calcPixelMotivFram", 0, nullptr},
        {"MP_calcPixel", 0, nullptr},
        {"", 0, nullptr},
        {"MP_calcPixelMotivFrameX", 0, nullptr},
        {"mp_calcpixelmotiv", 0, nullptr},
        {"MP_calcPixelmotiv", 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, as the list must hold exactly the one driver of this call.
        ranDrivers.clear();
        testing::internal::CaptureStdout();
        EXPECT_EQ(run(c.name), c.result);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "");  // unknown names are silent
        if (c.ran) {
            EXPECT_EQ(ranDrivers, std::vector<std::string>{c.ran});
        } else {
            EXPECT_TRUE(ranDrivers.empty());
            EXPECT_EQ(std::vector<unsigned short>(dst, dst + 6), std::vector<unsigned short>(6, 9));
        }
    }
}

TEST_F(Dispatcher, HandsTheDriverItsArgumentsUnchanged)
{
    // Source and destination are the same buffer here, which must reach the driver as it is,
    // without a copy in between.
    DriverOverride motiv("MP_calcPixelMotiv", motivDriver);
    EXPECT_EQ(MP_calcKernelCPU("MP_calcPixelMotiv", 2, 1, src, src, 6, 6, params.get(), -1, 0.0f, 1.0f), 11);
    EXPECT_EQ(lastCall.width, 2);
    EXPECT_EQ(lastCall.height, 1);
    EXPECT_EQ(lastCall.source, src);
    EXPECT_EQ(lastCall.destination, src);  // in place
    EXPECT_EQ(lastCall.sourceBpp, 6);
    EXPECT_EQ(lastCall.destinationBpp, 6);
    EXPECT_EQ(lastCall.params, params.get());
}

TEST_F(Dispatcher, MissingPointerReturnsZeroPointerAfterStoringTheProgressTarget)
{
    // The name has a driver, so an empty list below shows that the pointer check stopped the call.
    DriverOverride motiv("MP_calcPixelMotiv", motivDriver);
    struct Case {
        const char* what;
        const char* name;
        unsigned short* source;
        unsigned short* destination;
        MP_Params* params;
    } cases[] = {
        {"source", "MP_calcPixelMotiv", nullptr, dst, params.get()},
        {"destination", "MP_calcPixelMotiv", src, nullptr, params.get()},
        {"record", "MP_calcPixelMotiv", src, dst, nullptr},
        {"name", nullptr, src, dst, params.get()},
    };
    // Counts up with each case, so a code stored by the case before cannot pass for the current
    // one.
    int code = 5;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Sets other values first. The expected 0.25 and 0.5 can then only come from the call
        // under test.
        MP_SetProgressTarget(-1, 0.0f, 0.0f);
        EXPECT_EQ(MP_calcKernelCPU(c.name, 2, 1, c.source, c.destination, 6, 6, c.params, code, 0.25f, 0.5f),
                  MP_ZEROPOINTER);
        EXPECT_TRUE(ranDrivers.empty());
        EXPECT_EQ(MP_progress_code, code);
        EXPECT_EQ(MP_progress_base, 0.25f);
        EXPECT_EQ(MP_progress_scale, 0.5f);
        ++code;
    }
}

TEST_F(Dispatcher, PendingNameRunsNothingReturnsSuccessAndIsLoggedOnce)
{
    // A null driver marks a name that is in the table but has nothing to run. It differs from an
    // unknown name, which returns without any output.
    DriverOverride pending("MP_calcPixelSepia", nullptr);
    testing::internal::CaptureStdout();
    EXPECT_EQ(run("MP_calcPixelSepia"), MP_SUCCESS);
    // The second call must return the same code but add no line to the log.
    EXPECT_EQ(run("MP_calcPixelSepia"), MP_SUCCESS);
    std::string log = testing::internal::GetCapturedStdout();
    EXPECT_EQ(std::vector<unsigned short>(dst, dst + 6), std::vector<unsigned short>(6, 9));
    EXPECT_EQ(log, "MP_calcKernelCPU: no processor driver for MP_calcPixelSepia yet\r\n");
}

TEST(DispatcherTable, ListsEveryKernelNameExactlyOnceAndFindsEach)
{
    const int size = MP_GetKernelTableSize();
    EXPECT_EQ(size, 389);
    std::set<std::string_view> names;
    for (int i = 0; i < size; ++i) {
        MP_KernelEntry entry = MP_GetKernelTableEntry(i);
        // Fatal, because building a string_view from a null pointer is undefined.
        ASSERT_NE(entry.name, nullptr) << i;
        std::string_view name = entry.name;
        // The prefix has 12 characters, so a longer name must follow it with something.
        EXPECT_TRUE(name.starts_with("MP_calcPixel") && name.size() > 12) << name;
        // The insert reports false when the name is already in the set.
        EXPECT_TRUE(names.insert(name).second) << "listed twice: " << name;
        // Re-setting an entry's own driver changes nothing but proves the lookup reaches it.
        EXPECT_EQ(MP_SetKernelDriverForTests(entry.name, entry.driver), 1) << name;
        EXPECT_EQ(MP_FindKernelDriver(entry.name), entry.driver) << name;
    }
    // The index just past the end gives an entry with a null name, so callers can detect the end.
    EXPECT_EQ(MP_GetKernelTableEntry(size).name, nullptr);
    EXPECT_EQ(MP_SetKernelDriverForTests("MP_calcPixelNoSuchOperator", motivDriver), 0);
}

TEST(DispatcherTable, ColorHarmonicRunsTheDHarmonicDriver)
{
    EXPECT_EQ(MP_FindKernelDriver("MP_calcPixelColorHarmonic"), MP_FindKernelDriver("MP_calcPixelColorDHarmonic"));
}

// Filled by recordHook, in the order in which the driver reports.
std::vector<std::pair<int, float>> hookCalls;
void recordHook(int code, float fraction) { hookCalls.emplace_back(code, fraction); }

TEST_F(Dispatcher, DriverProgressReachesTheHookAsBasePlusScaleTimesFraction)
{
    DriverOverride reporting("MP_calcPixelMotiv", reportingDriver);
    hookCalls.clear();
    // The call returns the hook that was in place, which is put back below before the results are
    // compared.
    MP_ProgressHook saved = MP_SetProgressHook(recordHook);
    EXPECT_EQ(MP_calcKernelCPU("MP_calcPixelMotiv", 2, 1, src, dst, 6, 6, params.get(), 3, 0.25f, 0.5f), MP_SUCCESS);
    MP_SetProgressHook(saved);
    MP_UI_ResetProgress();
    // 0.25 + 0.5 * 0, 0.5 and 1 give 0.25, 0.5 and 0.75. Floats hold all of these exactly, so
    // comparing for equality is valid.
    std::vector<std::pair<int, float>> expected = {{3, 0.25f}, {3, 0.5f}, {3, 0.75f}};
    EXPECT_EQ(hookCalls, expected);
}

}  // namespace
