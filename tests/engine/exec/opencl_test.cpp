/*
 * Tests OpenCLManager against a real OpenCL runtime, without one, and with a stub library that
 * lacks an entry point. The first tests load the library, initialise the device and build the
 * embedded kernel program, then let a probe kernel report how the device lays out the parameter
 * record. The others check that a failed start leaves operators running on their processor
 * drivers, and that the separate check program turns the same failures into its exit code. Much of
 * the evidence is log text, so the capture has to begin before the calls it observes.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/codes.h"
#include "engine/core/params.h"
#include "engine/core/settings/calc.h"
#include "engine/exec/opencl.h"
#include "opencl_test_util.h"

namespace {

using opencl_test::StdoutCapture;

class OpenCLManagerTest : public opencl_test::ManagerTest {};

// Moves on by one character after each hit, so overlapping hits count too: "aa" is found twice in
// "aaa".
int countOf(const std::string& text, const std::string& part)
{
    int count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

TEST_F(OpenCLManagerTest, LibraryLoadsAndDeviceCheckPasses)
{
    OpenCLManager* manager = OpenCLManager::instance();
    StdoutCapture out;
    // The order matters: the device limit is queried through functions the library provides, and
    // init follows once that limit is known.
    ASSERT_TRUE(manager->loadLibrary());
    EXPECT_EQ(manager->setMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU), 0);
    EXPECT_GT(MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU), 0.0);
    EXPECT_EQ(manager->init(MP_CALCMODE_OPENCL_GPU), 0);
    const std::string log = out.text();

    // One line for each OpenCL function the manager looks up; adding or removing a function
    // changes this number and the 21 expected with the stub library.
    EXPECT_EQ(countOf(log, "SUCCESS checkFuncPtr: "), 22);
    EXPECT_EQ(countOf(log, "ERROR"), 0) << log;
    // 2 is CL_DEVICE_TYPE_CPU in the OpenCL standard. The processor device is used under the
    // manager's GPU mode, which is why the next check still expects "GPU" and the GPU members are
    // the ones filled.
    EXPECT_NE(log.find("Device Type: 2\r\n"), std::string::npos) << "QUORREL_OPENCL_DEVICE=cpu takes the processor device";
    EXPECT_NE(log.find("Initializing OpenCL: GPU"), std::string::npos);
    EXPECT_NE(manager->gpu_context, nullptr);
    EXPECT_NE(manager->gpu_queue, nullptr);
    EXPECT_NE(manager->gpu_program, nullptr);
    EXPECT_EQ(manager->cpu_context, nullptr);
    EXPECT_TRUE(manager->device_opencl_version.startsWith(QLatin1String("OpenCL C"))) << log;
}

// Writes the size of the device's record, the offsets of its fields and three values the host put in.
const char kLayoutProbe[] = R"CL(
__kernel void MP_calcPixelLayoutProbe(const uint sizex, const uint sizey, __global unsigned short* source,
                                      __global unsigned short* dest, __global struct Params* params)
{
    if (get_global_id(0) != 0 || get_global_id(1) != 0)
        return;
    __global char* base = (__global char*)params;
    int i = 0;
    dest[i++] = (unsigned short)sizeof(struct Params);
#define AT(field) dest[i++] = (unsigned short)((__global char*)&params->field - base)
    AT(lumr); AT(previewscalingfactor); AT(kernel_exponent); AT(gpu_loopstep_mulitplier);
    AT(unit_kernel_multiplier); AT(tmedgeprotectmul); AT(panoramamode); AT(geometry_needed);
    AT(geometry_addidx); AT(geometry_addam); AT(geometry_subidx); AT(geometry_subam); AT(width);
    AT(height); AT(y_offset); AT(a); AT(b); AT(c); AT(d); AT(xp); AT(p); AT(lx); AT(lx_max);
    AT(depthmapwidth); AT(depthmapheight); AT(depthmap);
    dest[i++] = (unsigned short)params->p[3][7];
    dest[i++] = (unsigned short)params->lx[503];
    dest[i++] = (unsigned short)params->width;
#ifdef FEATURE_FILTERLIST_GEOMETRY
    dest[i++] = __LINE__;
#endif
}
)CL";

TEST_F(OpenCLManagerTest, EmbeddedProgramBuildsWithTheRecordOfTheHost)
{
    QFile file(QStringLiteral(":/kernels/MP_calc.cl"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The probe is appended so that it sees the program's own struct Params. The line number below
    // is taken from the first __LINE__ in the joined text, so the embedded program must not use
    // that token itself.
    const QByteArray source = file.readAll() + '\n' + kLayoutProbe;
    // The probe's line number as the compiler sees it, behind the 62 switch lines.
    const int probeLine = 62 + static_cast<int>(source.left(source.indexOf("__LINE__")).count('\n')) + 1;
    OpenCLManager* manager = initDevice(source);
    ASSERT_NE(manager, nullptr);

    const int width = 16;
    // 16 pixels give 48 samples, enough for the probe's 31 values. Both buffers start at zero, so
    // a run that merely copied the source, or a probe that skipped a slot, fails the comparison.
    std::vector<unsigned short> image(width * 3, 0), result(width * 3, 0);
    auto params = opencl_test::zeroRecord();
    params->p[3][7] = 1234.0f;
    ASSERT_EQ(manager->executeKernel("MP_calcPixelLayoutProbe", width, 1, image.data(), result.data(), 6, 6,
                                     params.get(), -1, 0.0f, 0.0f, true, true),
              0);

    // Must list the values in the order in which the probe writes them; a field added to one list
    // needs the same place in the other. The width is never set by this test, so its slot also
    // shows that executeKernel fills it in. The last slot is written only if the program was built
    // with FEATURE_FILTERLIST_GEOMETRY.
    const std::vector<size_t> expected = {
        MP_PARAMS_DEVICE_SIZE,
        offsetof(MP_Params, lumr), offsetof(MP_Params, previewscalingfactor), offsetof(MP_Params, kernel_exponent),
        offsetof(MP_Params, gpu_loopstep_mulitplier), offsetof(MP_Params, unit_kernel_multiplier),
        offsetof(MP_Params, tmedgeprotectmul), offsetof(MP_Params, panoramamode),
        offsetof(MP_Params, geometry_needed), offsetof(MP_Params, geometry_addidx),
        offsetof(MP_Params, geometry_addam), offsetof(MP_Params, geometry_subidx),
        offsetof(MP_Params, geometry_subam), offsetof(MP_Params, width), offsetof(MP_Params, height),
        offsetof(MP_Params, y_offset), offsetof(MP_Params, a), offsetof(MP_Params, b), offsetof(MP_Params, c),
        offsetof(MP_Params, d), offsetof(MP_Params, xp), offsetof(MP_Params, p), offsetof(MP_Params, lx),
        offsetof(MP_Params, lx_max), offsetof(MP_Params, depthmapwidth), offsetof(MP_Params, depthmapheight),
        offsetof(MP_Params, depthmapheight) + 4,
        1234, static_cast<size_t>(params->lx[503]), width, static_cast<size_t>(probeLine)};
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(result[i], expected[i]) << "probe slot " << i;
}

// A missing runtime or entry point: start-up reports no OpenCL, both device limits are 0, the processor
// is forced, and operators still run on their processor drivers.
struct MissingRuntimeCase {
    const char* label;
    const char* library;
    const char* logged;
    // With the stub it is 21, one less than the 22 of a complete library; without a library no
    // function is looked up at all.
    int successLines;
};

int addThousand(int width, int height, unsigned short* source, unsigned short* destination, int, int, MP_Params*)
{
    const size_t samples = static_cast<size_t>(width) * height * 3;
    for (size_t i = 0; i < samples; ++i)
        destination[i] = static_cast<unsigned short>(source[i] + 1000);
    return MP_SUCCESS;
}

TEST_F(OpenCLManagerTest, MissingRuntimeLeavesTheProcessorEngineWorking)
{
    const MissingRuntimeCase cases[] = {
        {"no library", "libQuorrelNoSuchOpenCL.so", "OpenCL.dll could not be loaded", 0},
        {"no clFinish", QUORREL_OPENCL_STUB, "ERROR checkFuncPtr: clFinish ", 21},
    };
    opencl_test::DriverOverride driver("MP_calcPixelColorClouds", addThousand);
    for (const MissingRuntimeCase& c : cases) {
        SCOPED_TRACE(c.label);
        // Each case needs a new manager, since one that has already loaded a library would not
        // show the start without it. The file name must be set before startUp, which does the
        // loading.
        OpenCLManager::deleteInstance();
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, 1.0e9);  // what a previous start might have left
        OpenCLManager* manager = OpenCLManager::instance();
        manager->setLibraryFileName(QString::fromLatin1(c.library));

        StdoutCapture out;
        EXPECT_FALSE(manager->startUp(true));
        std::vector<unsigned short> source = opencl_test::seededImage(9, 5, 3), destination(source.size());
        auto params = opencl_test::zeroRecord();
        EXPECT_EQ(manager->executeKernel("MP_calcPixelColorClouds", 9, 5, source.data(), destination.data(), 6, 6,
                                         params.get(), -1, 0.0f, 0.0f, true, true),
                  0);
        const std::string log = out.text();

        EXPECT_NE(log.find(c.logged), std::string::npos) << log;
        EXPECT_EQ(countOf(log, "SUCCESS checkFuncPtr: "), c.successLines);
        EXPECT_NE(log.find("MP_calcPixelColorClouds/CPU/komplett"), std::string::npos) << log;
        // Together with the 1.0e9 set above, these show that a failed start clears old limits
        // instead of leaving them.
        EXPECT_EQ(MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU), 0.0);
        EXPECT_EQ(MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU), 0.0);
        EXPECT_EQ(MP_UI_GetCalcForceMode(), MP_CALCMODE_CPU);
        for (size_t i = 0; i < source.size(); ++i)
            ASSERT_EQ(destination[i], static_cast<unsigned short>(source[i] + 1000)) << i;
    }
}

int runCheck(const QStringList& arguments)
{
    QProcess check;
    // Starts from the caller's environment so that settings such as the choice of OpenCL device
    // still reach the check. The leak option is appended last, so it overrides an earlier
    // detect_leaks value.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Leaks inside the OpenCL runtime are not the check's; its exit code is what is tested here.
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       environment.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":detect_leaks=0"));
    check.setProcessEnvironment(environment);
    check.start(QStringLiteral(QUORREL_OPENCL_CHECK), arguments);
    // A check that does not start, crashes or runs longer than two minutes gives -1000, which
    // cannot be mistaken for the exit codes 0 and 1 expected below.
    if (!check.waitForFinished(120000) || check.exitStatus() != QProcess::NormalExit)
        return -1000;
    return check.exitCode();
}

TEST(OpenCLCheckProgram, ExitsZeroWithTheRuntimeAndNonZeroWithout)
{
    EXPECT_EQ(runCheck({}), 0);
    // Expects exactly 1 rather than any non-zero value, so a crash does not pass as a reported
    // failure.
    EXPECT_EQ(runCheck({QStringLiteral("--library"), QStringLiteral("libQuorrelNoSuchOpenCL.so")}), 1);
    EXPECT_EQ(runCheck({QStringLiteral("--library"), QStringLiteral(QUORREL_OPENCL_STUB)}), 1);
}

}  // namespace
