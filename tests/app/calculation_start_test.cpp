// The calculation start-up as the program runs it, and the per-kernel device choice it keeps in
// "kernel.ini" in the per-user folder.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include "app/calculation_start.h"
#include "engine/core/settings.h"
#include "engine/exec/opencl.h"
#include "engine/exec/traits.h"
#include "engine/exec/opencl_test_util.h"

namespace {

using opencl_test::StdoutCapture;

// Points HOME at an empty folder for the test, so that the per-user "kernel.ini" is the test's own, and
// lets the graphics-device mode take the processor device of a CPU-only runtime (PoCL), as the engine
// tests do.
class KernelChoice : public opencl_test::ManagerTest {
protected:
    void SetUp() override
    {
        // Read before the base set-up overwrites it, so that TearDown can put the caller's choice
        // back.
        savedDevice = qgetenv("QUORREL_OPENCL_DEVICE");
        ManagerTest::SetUp();  // sets QUORREL_OPENCL_DEVICE=cpu
        ASSERT_TRUE(home.isValid());
        savedHome = qgetenv("HOME");
        // PoCL keeps its compiled kernels below HOME; they stay where they were, so the test does not
        // compile the runtime's own library afresh.
        if (!qEnvironmentVariableIsSet("POCL_CACHE_DIR") && !savedHome.isEmpty()) {
            // Built from the old HOME, hence before HOME is changed. setCacheDir records that the
            // variable was set here, so that TearDown leaves one the user had set alone.
            qputenv("POCL_CACHE_DIR", savedHome + "/.cache/pocl/kcache");
            setCacheDir = true;
        }
        qputenv("HOME", home.path().toUtf8());
        // The flags and the counter are global and would otherwise carry over from an earlier
        // test.
        setFlags(0, 0, 0, 0);
        forceCPU_MP_loaded = 0;
    }
    void TearDown() override
    {
        qputenv("HOME", savedHome);
        if (setCacheDir)
            qunsetenv("POCL_CACHE_DIR");
        setFlags(0, 0, 0, 0);
        forceCPU_MP_loaded = 0;
        ManagerTest::TearDown();
        // The program the other tests start must not inherit the test's device choice.
        if (savedDevice.isNull())
            qunsetenv("QUORREL_OPENCL_DEVICE");
        else
            qputenv("QUORREL_OPENCL_DEVICE", savedDevice);
    }

    static void setFlags(int synthetic, int colorSpace, int deNoise, int sharpen)
    {
        forceCPU_MP_calcPixelSyntheticExposePicture = synthetic;
        forceCPU_MP_calcPixelColorSpaceConversion = colorSpace;
        forceCPU_MP_calcPixelDeNoiseLumHD = deNoise;
        forceCPU_MP_calcPixelHDLumSharpen = sharpen;
    }
    QString iniPath() const { return home.path() + QStringLiteral("/Quorrel 2 Pro/kernel.ini"); }

    QTemporaryDir home;
    QByteArray savedHome;
    QByteArray savedDevice;
    bool setCacheDir = false;
};

TEST_F(KernelChoice, FirstStartMeasuresAndWritesKernelIni)
{
    StdoutCapture out;
    // No kernel.ini exists yet, so this start takes the measuring path and stores its result with
    // the counter at 0.
    ASSERT_TRUE(startCalculation(true));
    const std::string log = out.text();

    ASSERT_TRUE(QFile::exists(iniPath()));
    EXPECT_NE(log.find("Checking kernel specific execution speeds"), std::string::npos);
    EXPECT_NE(log.find("Time Buffercopy: "), std::string::npos);
    EXPECT_NE(log.find("MP_calcPixelDeNoiseLumHD --> "), std::string::npos);
    QSettings ini(iniPath(), QSettings::IniFormat);
    EXPECT_EQ(ini.value(QStringLiteral("forceCPU_MP_loaded")).toString(), QStringLiteral("0"));
    for (const char* key : {"forceCPU_MP_calcPixelSyntheticExposePicture", "forceCPU_MP_calcPixelColorSpaceConversion",
                            "forceCPU_MP_calcPixelDeNoiseLumHD", "forceCPU_MP_calcPixelHDLumSharpen"}) {
        ASSERT_TRUE(ini.contains(QLatin1String(key))) << key;
        const QString value = ini.value(QLatin1String(key)).toString();
        // Which device wins depends on the machine, so both values are accepted; only their form
        // is fixed.
        EXPECT_TRUE(value == QLatin1String("0") || value == QLatin1String("1")) << key;
    }
    // The value for HDLumSharpen has to equal the one for DeNoiseLumHD, whichever way the
    // measurement went.
    EXPECT_EQ(ini.value(QStringLiteral("forceCPU_MP_calcPixelHDLumSharpen")),
              ini.value(QStringLiteral("forceCPU_MP_calcPixelDeNoiseLumHD")));
    EXPECT_EQ(MP_UI_GetCalcForceMode(), MP_CALCMODE_NONE);
    EXPECT_EQ(MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU), 0.0);
    EXPECT_EQ(MP_UI_GetMaxPixelPerKernelPack(), 8192);
}

TEST_F(KernelChoice, WithoutOpenCLTheFileIsNeitherReadNorWritten)
{
    // A library name that cannot be loaded plays the part of a system without OpenCL.
    OpenCLManager::instance()->setLibraryFileName(QStringLiteral("libQuorrelNoSuchOpenCL.so"));
    StdoutCapture out;
    EXPECT_FALSE(startCalculation(true));
    // HOME was empty before, so a file here would have been written by the failed start.
    EXPECT_FALSE(QFile::exists(iniPath()));
}

// The stored counter decides: below 19 the start counts and takes the flags over; at 19 it measures.
TEST_F(KernelChoice, StoredCounterDecidesWhetherToMeasure)
{
    struct Case {
        const char* stored;  // null: no counter key
        bool takenOver;
        int counter;
        const char* storedAfter;
    };
    // Stored 18 is counted up to 19 and the flags are taken over; 19 resets the counter to 0 in
    // memory, leaves the file at 19 and asks for a measurement. A missing counter reads as 0 and
    // becomes 1.
    for (const Case& c : {Case{"18", true, 19, "19"}, Case{"19", false, 0, "19"}, Case{nullptr, true, 1, "1"}}) {
        SCOPED_TRACE(c.stored ? c.stored : "no counter");
        // Otherwise the counter key of the case before would survive into the case without one.
        QFile::remove(iniPath());
        {
            QDir().mkpath(home.path() + QStringLiteral("/Quorrel 2 Pro"));
            // Destroyed at the end of the block, which writes the values out before
            // loadKernelChoice reads the file.
            QSettings ini(iniPath(), QSettings::IniFormat);
            if (c.stored)
                ini.setValue(QStringLiteral("forceCPU_MP_loaded"), QString::fromLatin1(c.stored).toInt());
            ini.setValue(QStringLiteral("forceCPU_MP_calcPixelSyntheticExposePicture"), 1);
            ini.setValue(QStringLiteral("forceCPU_MP_calcPixelColorSpaceConversion"), 0);
            ini.setValue(QStringLiteral("forceCPU_MP_calcPixelDeNoiseLumHD"), 1);
            ini.setValue(QStringLiteral("forceCPU_MP_calcPixelHDLumSharpen"), 1);
        }
        setFlags(0, 0, 0, 0);
        EXPECT_EQ(loadKernelChoice(), c.takenOver);
        EXPECT_EQ(forceCPU_MP_loaded, c.counter);
        // Where the file is not taken over the flags keep the 0 set above, although the file holds
        // 1 for three of them.
        EXPECT_EQ(forceCPU_MP_calcPixelSyntheticExposePicture, c.takenOver ? 1 : 0);
        EXPECT_EQ(forceCPU_MP_calcPixelColorSpaceConversion, 0);
        EXPECT_EQ(forceCPU_MP_calcPixelDeNoiseLumHD, c.takenOver ? 1 : 0);
        EXPECT_EQ(forceCPU_MP_calcPixelHDLumSharpen, c.takenOver ? 1 : 0);
        QSettings after(iniPath(), QSettings::IniFormat);
        EXPECT_EQ(after.value(QStringLiteral("forceCPU_MP_loaded")).toString(), QLatin1String(c.storedAfter));
    }
}

TEST_F(KernelChoice, CounterOverflowFromHandEditedKernelIniMeasuresAgain)
{
    // The largest int could not be counted up without overflow; the two larger numbers do not fit
    // an int, -1 is below the range and the last is no number. Each must lead to a measurement
    // with the counter at 0.
    for (const char* stored : {"2147483647", "4294967295", "-1", "9223372036854775807", "many"}) {
        SCOPED_TRACE(stored);
        QFile::remove(iniPath());
        {
            QDir().mkpath(home.path() + QStringLiteral("/Quorrel 2 Pro"));
            QSettings ini(iniPath(), QSettings::IniFormat);
            ini.setValue(QStringLiteral("forceCPU_MP_loaded"), QString::fromLatin1(stored));
        }
        EXPECT_FALSE(loadKernelChoice());
        EXPECT_EQ(forceCPU_MP_loaded, 0);
    }
    {
        // The same file is reused with a valid counter, which goes from 3 to 4, but with flag
        // values other than 0 and 1.
        QSettings ini(iniPath(), QSettings::IniFormat);
        ini.setValue(QStringLiteral("forceCPU_MP_loaded"), 3);
        ini.setValue(QStringLiteral("forceCPU_MP_calcPixelSyntheticExposePicture"), QStringLiteral("2147483647"));
        ini.setValue(QStringLiteral("forceCPU_MP_calcPixelHDLumSharpen"), -1);
    }
    // Starting from 1 shows that the load itself turns the unusable flag values into 0.
    setFlags(1, 1, 1, 1);
    EXPECT_TRUE(loadKernelChoice());
    EXPECT_EQ(forceCPU_MP_loaded, 4);
    EXPECT_EQ(forceCPU_MP_calcPixelSyntheticExposePicture, 0);
    EXPECT_EQ(forceCPU_MP_calcPixelHDLumSharpen, 0);
}

}  // namespace
