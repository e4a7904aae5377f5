/*
 * Calls free functions used around the program's start and compares what they return, without
 * opening a window. Files, folders and scripts they work on are built in temporary directories
 * that vanish with each test. Small shell scripts play the external OpenCL check, and a plain file
 * plays a display's socket. The display test changes environment variables of the whole process
 * and therefore writes the saved values back. Where hanging or slow reading is the danger, the
 * test also measures time.
 */
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <sys/stat.h>

#include "app/startup.h"
#include "tests/work_clock.h"

namespace {

// Writes a one-command shell script and returns its path. The script lives in the caller's
// temporary directory, so that must exist for as long as the script is to run.
QString writeScript(const QTemporaryDir& dir, const char* name, const QByteArray& body)
{
    const QString path = dir.path() + QLatin1Char('/') + QLatin1String(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) file.write("#!/bin/sh\n" + body + "\n");
    // Closed before anyone runs it: Linux refuses to execute a file that is still open for
    // writing, and buffered text might not be on disk yet.
    file.close();
    // A newly created file has no execute permission; without it the start itself would fail and
    // the exit codes would never be seen.
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

}  // namespace

// The comparison is case-sensitive and covers the whole option. Anything else, including an empty
// argument, gives an empty string.
TEST(Startup, InstallerLanguageOptionsMatchExactly)
{
    EXPECT_EQ(languageOfInstallerOption(QStringLiteral("-Lang_DK")), QStringLiteral("dk_DK"));
    EXPECT_EQ(languageOfInstallerOption(QStringLiteral("-Lang_EN")), QStringLiteral("en_GB"));
    EXPECT_EQ(languageOfInstallerOption(QStringLiteral("-Lang_JP")), QStringLiteral("jp_JP"));
    EXPECT_EQ(languageOfInstallerOption(QStringLiteral("-Lang_FI")), QStringLiteral("fi_FI"));
    EXPECT_TRUE(languageOfInstallerOption(QStringLiteral("-lang_DK")).isEmpty());
    EXPECT_TRUE(languageOfInstallerOption(QStringLiteral("-Lang_XX")).isEmpty());
    EXPECT_TRUE(languageOfInstallerOption(QString()).isEmpty());
}

// Before: relative paths were looked for in the program folder (the start changes to it) and reached a
// running instance, started elsewhere, unchanged.
TEST(Startup, RelativePathsBecomeAbsoluteAgainstTheStartingFolder)
{
    struct Case {
        QString given, expected;
    };
    // Dot segments are resolved, not just appended: "../up.tif" from /home/u/work becomes
    // /home/u/up.tif. Options keep their dash form, an empty argument does not turn into the
    // folder, and drive-letter paths stay as given even on systems where Qt regards them as
    // relative.
    const Case cases[] = {
        {QStringLiteral("pics/a.jpg"), QStringLiteral("/home/u/work/pics/a.jpg")},
        {QStringLiteral("./b c.jpg"), QStringLiteral("/home/u/work/b c.jpg")},
        {QStringLiteral("../up.tif"), QStringLiteral("/home/u/up.tif")},
        {QStringLiteral("/abs/x.png"), QStringLiteral("/abs/x.png")},
        {QStringLiteral("-rawdevelopment"), QStringLiteral("-rawdevelopment")},
        {QStringLiteral("C:/Bilder/a.jpg"), QStringLiteral("C:/Bilder/a.jpg")},
        {QStringLiteral("D:\\Shots\\b.jpg"), QStringLiteral("D:\\Shots\\b.jpg")},
        {QString(), QString()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(absoluteArguments({c.given}, QStringLiteral("/home/u/work")), QStringList{c.expected})
            << c.given.toStdString();
    }
}

// The link file supplies the address and the second file keeps the count under "loaded". A call
// without a link file leaves the count alone, since the first real start below still reads 1.
TEST(Startup, StartPageOpensAtTheFirstTwoStartsOnly)
{
    QTemporaryDir dir;
    const QString link = dir.path() + QStringLiteral("/link_quorrel.ini");
    const QString oem = dir.path() + QStringLiteral("/oem.ini");
    EXPECT_TRUE(takeStartPage(link, oem).isEmpty()) << "no link file";
    // The temporary QSettings writes its file when it is destroyed at the end of this statement,
    // so takeStartPage finds the address on disk.
    QSettings(link, QSettings::IniFormat).setValue(QStringLiteral("openbrowserpage"), QStringLiteral("https://example.org/welcome"));
    // Starts 1 and 2 return the page and start 3 returns an empty one, yet the counter still
    // advances to 3.
    for (uint start = 1; start <= 3; ++start) {
        const QUrl page = takeStartPage(link, oem);
        EXPECT_EQ(page.isEmpty(), start > 2) << start;
        EXPECT_EQ(QSettings(oem, QSettings::IniFormat).value(QStringLiteral("loaded")).toUInt(), start);
    }
}

TEST(Startup, StartPageOtherThanHttpIsIgnoredAndNotCounted)
{
    QTemporaryDir dir;
    const QString link = dir.path() + QStringLiteral("/link_quorrel.ini");
    const QString oem = dir.path() + QStringLiteral("/oem.ini");
    for (const char* address : {"file:///etc/passwd", "javascript:alert(1)", "/usr/bin/xterm", "http://"}) {
        QSettings(link, QSettings::IniFormat).setValue(QStringLiteral("openbrowserpage"), QLatin1String(address));
        EXPECT_TRUE(takeStartPage(link, oem).isEmpty()) << address;
    }
    EXPECT_FALSE(QFile::exists(oem));
}

TEST(Startup, OpenCLCheckCodesAndFailures)
{
    QTemporaryDir dir;
    EXPECT_EQ(runOpenCLCheck(writeScript(dir, "usable", "exit 0"), 5000), 0);
    EXPECT_EQ(runOpenCLCheck(writeScript(dir, "no_device", "exit 2"), 5000), 2);
    // The shell sends the signal to itself, so the process ends by a crash and has no exit code to
    // pass on; -1 reports that, while -2 below means it could not be started.
    EXPECT_EQ(runOpenCLCheck(writeScript(dir, "crash", "kill -SEGV $$"), 5000), -1);
    EXPECT_EQ(runOpenCLCheck(dir.path() + QStringLiteral("/missing"), 5000), -2);
    QElapsedTimer timer;
    timer.start();
    // exec replaces the shell with sleep, so killing the started process ends the sleep as well
    // instead of leaving it behind as a child.
    EXPECT_EQ(runOpenCLCheck(writeScript(dir, "hang", "exec sleep 30"), 300), -1);
    // The limit lies well above the 300 ms time-out and well below the 30 s sleep, so a slow
    // machine passes and a missing kill does not.
    EXPECT_LT(timer.elapsed(), 5000) << "a hanging check is killed after its time-out";
}

// Without a display Qt ended the program with a text about platform plugins; the report says what is
// missing and how to start.
TEST(Startup, MissingDisplayIsReportedPlainly)
{
    QTemporaryDir sockets;
    QFile x3(sockets.path() + QStringLiteral("/X3"));
    ASSERT_TRUE(x3.open(QIODevice::WriteOnly));
    struct Case {
        const char* platform;
        const char* wayland;
        const char* display;
        QStringList arguments;
        bool reported;
    };
    const QByteArray saved[3] = {qgetenv("QT_QPA_PLATFORM"), qgetenv("WAYLAND_DISPLAY"), qgetenv("DISPLAY")};
    // ":3" and ":3.0" both lead to the file X3, so no report is due; ":7" has no such file and is
    // reported. "remote:0" names a host, for which no local socket is expected. A platform may
    // come from the variable or from the arguments.
    for (const Case& c : {Case{"", "", "", {}, true}, Case{"offscreen", "", "", {}, false},
                          Case{"", "", "", {QStringLiteral("-platform"), QStringLiteral("offscreen")}, false},
                          Case{"", "wayland-0", "", {}, false}, Case{"", "", ":3", {}, false},
                          Case{"", "", ":3.0", {}, false}, Case{"", "", ":7", {}, true},
                          Case{"", "", "remote:0", {}, false}}) {
        SCOPED_TRACE(std::string(c.platform) + "|" + c.wayland + "|" + c.display);
        qputenv("QT_QPA_PLATFORM", c.platform);
        qputenv("WAYLAND_DISPLAY", c.wayland);
        qputenv("DISPLAY", c.display);
        const QString report = missingDisplayReport(QStringLiteral("/opt/q/quorrel"), c.arguments, sockets.path());
        EXPECT_EQ(!report.isEmpty(), c.reported) << report.toStdString();
        if (c.reported) {
            EXPECT_TRUE(report.startsWith(QStringLiteral("No display found"))) << report.toStdString();
            EXPECT_TRUE(report.contains(QStringLiteral("scripts/run")));
            EXPECT_TRUE(report.contains(QStringLiteral("xvfb-run -a /opt/q/quorrel")));
        }
    }
    // Reached even when a case fails, because the loop uses only EXPECT checks, which do not leave
    // the test.
    qputenv("QT_QPA_PLATFORM", saved[0]);
    qputenv("WAYLAND_DISPLAY", saved[1]);
    qputenv("DISPLAY", saved[2]);
}

TEST(Startup, FolderBlockedByAFileIsNotWritable)
{
    QTemporaryDir home;
    // Neither folder exists yet; a path that can still be created counts as writable.
    EXPECT_TRUE(isFolderWritable(home.path() + QStringLiteral("/new/folder/")));
    QFile blocker(home.path() + QStringLiteral("/blocked"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_FALSE(isFolderWritable(home.path() + QStringLiteral("/blocked/")));
}

// Before: a 10 MB settings file of garbage kept the start from reaching its window for minutes, and a pipe
// in a settings file's place blocked it for ever.
TEST(Startup, OversizedOrSpecialSettingsFilesAreSetAsideBeforeTheStartReadsThem)
{
    QTemporaryDir dir;
    const auto at = [&dir](const char* name) { return dir.path() + QLatin1Char('/') + QLatin1String(name); };
    const QByteArray garbage(4096, '\x7f');
    {
        // The block closes both files at its end, so their full content is on disk before the
        // check looks at them.
        QFile big(at("big.ini"));
        ASSERT_TRUE(big.open(QIODevice::WriteOnly));
        for (int i = 0; i < 10 * 256; ++i) big.write(garbage);  // 10 MB
        QFile fine(at("fine.ini"));
        ASSERT_TRUE(fine.open(QIODevice::WriteOnly));
        fine.write("[General]\nkey=1\n");
    }
    // Opening a pipe for reading blocks until a writer appears, so the check has to look at the
    // kind of file before it opens one.
    ASSERT_EQ(::mkfifo(QFile::encodeName(at("pipe.ini")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), at("device.ini")));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.ini")));

    const test_support::CWorkClock clock;
    QStringList aside = setAsideDamagedSettings(dir.path());
    aside.sort();
    // Two limits for two failures: reading garbage burns processor time, while waiting on the pipe
    // uses almost none and shows only in the wall clock.
    EXPECT_LT(clock.CpuMs(), 1000);
    EXPECT_LT(clock.WallMs(), test_support::CWorkClock::kBlockedMs);
    EXPECT_EQ(aside, QStringList({QStringLiteral("big.ini"), QStringLiteral("device.ini"), QStringLiteral("folder.ini"),
                                  QStringLiteral("pipe.ini")}));
    EXPECT_EQ(QFileInfo(at("big.ini.damaged")).size(), qint64(10) << 20) << "the damaged file is kept for the user";
    EXPECT_FALSE(QFileInfo::exists(at("big.ini")));
    EXPECT_FALSE(QFileInfo::exists(at("pipe.ini")));
    // Asks for the link itself; exists() would follow it to the device.
    EXPECT_FALSE(QFileInfo(at("device.ini")).isSymLink());
    EXPECT_TRUE(QFileInfo(at("fine.ini")).isFile());
    EXPECT_EQ(QSettings(at("fine.ini"), QSettings::IniFormat).value(QStringLiteral("key")).toInt(), 1);
    EXPECT_TRUE(setAsideDamagedSettings(dir.path()).isEmpty()) << "what is left is sound";
}

// The window used to show a fixed 2500 ms after it was built, so a picture on the command line that took
// three seconds to load kept the finished window hidden for another two and a half.
TEST(Startup, TheWindowWaitsOnlyForWhatIsLeftOfTheSplashTime)
{
    // The rest is 2500 minus the time already shown, held within 0 and 2500: 900 leaves 1600, 4200
    // leaves 0, and a negative time does not lengthen the wait.
    struct Case {
        qint64 splashShownMs;
        int expected;
    } const cases[] = {{0, 2500}, {-40, 2500}, {900, 1600}, {2499, 1}, {2500, 0}, {4200, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(remainingSplashMs(c.splashShownMs, 2500), c.expected) << c.splashShownMs;
}

// Before: a release build printed every operator's timing and the RAW window's group counts.
TEST(Startup, ReleaseBuildsKeepTheEngineQuietUnlessAsked)
{
    // A number in the variable overrides the build's default, with blanks around it ignored and 2
    // reduced to 1. Text that is no number leaves the default: "yes" gives 0 for a release build
    // and 1 for a debug build.
    const struct {
        bool debug;
        const char* environment;
        int verbose;
    } cases[] = {{false, "", 0}, {true, "", 1}, {false, "1", 1}, {false, " 2 ", 1},
                 {true, "0", 0}, {false, "yes", 0}, {true, "yes", 1}};
    for (const auto& c : cases)
        EXPECT_EQ(startVerbosity(c.debug, QByteArray(c.environment)), c.verbose) << c.debug << " '" << c.environment << "'";
}
