// Runs the built program as its users do: installer option, full start and shut-down, a second start
// that hands its arguments over, a start after a killed instance. Each test gets its own home, data and
// runtime folders; every wait is bounded and a program that does not end is killed.
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLockFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include <iostream>
#include <sys/stat.h>
#include <memory>

namespace {

const QString kProgram = QStringLiteral(QUORREL_PROGRAM);
const QString kKey = QStringLiteral("QUORREL_BRIMVALE_2_3_CF2177DE");
constexpr int kRunTimeoutMs = 60000;

class ProgramRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_Root.isValid());
        for (const char* folder : {"home", "run", "share", "config", "cache"}) QDir(m_Root.path()).mkdir(QLatin1String(folder));
        QFile::setPermissions(path("run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QString path(const char* folder) const { return m_Root.path() + QLatin1Char('/') + QLatin1String(folder); }
    QString userFile(const char* name) const { return path("home") + QStringLiteral("/Quorrel 2 Pro/") + QLatin1String(name); }

    std::unique_ptr<QProcess> start(const QStringList& arguments, int quitAfterMs = -1, const QString& folder = QString())
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), path("home"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), path("run"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), path("share"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), path("config"));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), path("cache"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // The program's own texts are German and translated for other systems: run it in German, so the
        // tests read its messages as they are written.
        env.insert(QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8"));
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("de_DE.UTF-8"));
        env.remove(QStringLiteral("QUORREL_OPENCL_DEVICE"));
        env.remove(QStringLiteral("QUORREL_QUIT_AFTER_MS"));
        if (quitAfterMs >= 0) env.insert(QStringLiteral("QUORREL_QUIT_AFTER_MS"), QString::number(quitAfterMs));
        auto process = std::make_unique<QProcess>();
        process->setProcessEnvironment(env);
        if (!folder.isEmpty()) process->setWorkingDirectory(folder);
        process->start(kProgram, arguments);
        EXPECT_TRUE(process->waitForStarted(10000)) << process->errorString().toStdString();
        return process;
    }

    // Collects the program's standard output until it holds text or the time is up.
    bool waitForOutput(QProcess& process, QByteArray& output, const QByteArray& text, int timeoutMs = kRunTimeoutMs)
    {
        const QDeadlineTimer deadline(timeoutMs);
        while (!output.contains(text) && !deadline.hasExpired()) {
            process.waitForReadyRead(100);
            output += process.readAllStandardOutput();
            if (process.state() == QProcess::NotRunning) {
                output += process.readAllStandardOutput();
                break;
            }
        }
        return output.contains(text);
    }

    // Waits for the end of the program (killing it after the time-out); its exit code, -1 when killed or
    // crashed.
    int finish(QProcess& process, QByteArray& output, int timeoutMs = kRunTimeoutMs)
    {
        if (!process.waitForFinished(timeoutMs)) {
            process.kill();
            process.waitForFinished(5000);
            ADD_FAILURE() << "the program did not end: killed";
        }
        output += process.readAllStandardOutput();
        const QByteArray errors = process.readAllStandardError();
        if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
            std::cerr << errors.toStdString();
            return -1;
        }
        return process.exitCode();
    }

    static QByteArray readFile(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir m_Root;
};

}  // namespace

TEST_F(ProgramRun, InstallerRunStoresTheLanguageRegistersTheFamilyAndOpensNoWindow)
{
    auto process = start({QStringLiteral("-InitializeAndExit"), QStringLiteral("-Lang_DK")});
    QByteArray output;
    ASSERT_EQ(finish(*process, output), 0);
    EXPECT_FALSE(output.contains("Startup-Time")) << "no full run";
    EXPECT_FALSE(QFile::exists(userFile("startup.log")));
    EXPECT_EQ(QSettings(userFile("language.ini"), QSettings::IniFormat).value(QStringLiteral("locale")).toString(),
              QStringLiteral("dk_DK"));

    const QSettings family(path("home") + QStringLiteral("/BrimvaleData/Quorrel 2 Pro.ini"), QSettings::IniFormat);
    const QFileInfo program(kProgram);
    EXPECT_EQ(family.value(QStringLiteral("Path")).toString(), program.absolutePath());
    EXPECT_EQ(family.value(QStringLiteral("Display_Name")).toString(), QStringLiteral("quorrel"));
    EXPECT_EQ(family.value(QStringLiteral("Application")).toString(), program.absoluteFilePath());
    EXPECT_EQ(family.value(QStringLiteral("Version_Family")).toInt(), 21);
    EXPECT_EQ(family.value(QStringLiteral("Version_Version")).toInt(), 3);
    EXPECT_EQ(family.value(QStringLiteral("Version_Major")).toInt(), 2);
    EXPECT_EQ(family.value(QStringLiteral("Version_Minor")).toInt(), 13);
    EXPECT_EQ(family.value(QStringLiteral("Version_Build")).toInt(), 4078);

    auto other = start({QStringLiteral("-InitializeAndExit"), QStringLiteral("-lang_FI")});
    ASSERT_EQ(finish(*other, output), 0);
    EXPECT_EQ(QSettings(userFile("language.ini"), QSettings::IniFormat).value(QStringLiteral("locale")).toString(),
              QStringLiteral("dk_DK")) << "an option in other letter case matches nothing";
}

TEST_F(ProgramRun, FullRunShowsTheWindowAndShutsDownCleanly)
{
    auto process = start({}, 100);
    QByteArray output;
    ASSERT_EQ(finish(*process, output), 0);
    EXPECT_TRUE(output.contains("Startup-Time: ")) << output.toStdString();
    const QByteArray log = readFile(userFile("startup.log"));
    for (const char* line : {"Programm-ID: QUORREL_BRIMVALE_2_3_CF2177DE", "Programm-Version: 2.13.4078",
                             "Selected Locale: ", "Setting IdealThreadCount: ", "Setting Screen Resolution: ",
                             "OpenCLCheck = ", "siErrorFlag: ", " ms - MainWindow Init", "Starting..."}) {
        EXPECT_TRUE(log.contains(line)) << line << "\n" << log.toStdString();
    }
    EXPECT_FALSE(log.contains("Startup-Time")) << "that line goes to the restored output";
    EXPECT_TRUE(QFile::exists(userFile("language.ini")));
    EXPECT_TRUE(QFile::exists(path("share") + QStringLiteral("/applications/quorrel.desktop")));
    EXPECT_FALSE(QFile::exists(path("run") + QLatin1Char('/') + kKey)) << "the channel is given up at the end";
}

TEST_F(ProgramRun, SecondStartHandsOverBothPathsIntactAndEnds)
{
    // The first instance must still run when the second has started and hands over, also on a loaded
    // machine.
    auto first = start({}, 8000);
    QByteArray firstOutput;
    ASSERT_TRUE(waitForOutput(*first, firstOutput, "Startup-Time: ")) << firstOutput.toStdString();

    // Named relative to the second start's folder: handed over as absolute paths.
    const QByteArray a = (path("home") + QStringLiteral("/a.jpg")).toUtf8();
    const QByteArray bc = (path("home") + QStringLiteral("/b c.jpg")).toUtf8();
    auto second = start({QStringLiteral("a.jpg"), QStringLiteral("b c.jpg")}, -1, path("home"));
    QByteArray secondOutput;
    ASSERT_EQ(finish(*second, secondOutput), 0);
    const QByteArray secondLog = readFile(userFile("startup.log"));
    EXPECT_TRUE(secondLog.contains("Application already running: terminating")) << secondLog.toStdString();
    EXPECT_TRUE(secondLog.contains("SendMessage: " + a + " " + bc));
    EXPECT_TRUE(secondLog.contains(" ms - MainWindow Init")) << "the running instance's log is kept";
    EXPECT_LT(secondLog.indexOf(" ms - MainWindow Init"), secondLog.indexOf("Application already running"));

    ASSERT_TRUE(waitForOutput(*first, firstOutput, "  [1] " + bc + "\n", 10000)) << firstOutput.toStdString();
    EXPECT_TRUE(firstOutput.contains("Message received: " + a + " " + bc + "\n"));
    EXPECT_TRUE(firstOutput.contains("  [0] " + a + "\n"));
    EXPECT_EQ(finish(*first, firstOutput), 0);
}

// Before: "quorrel pics/a.jpg" was looked for in the program folder and reported "(not found)", at the
// program's own start and when handed to a running instance.
TEST_F(ProgramRun, RelativePathOpensFromTheStartingFolderAndWhenHandedOver)
{
    const QString work = path("home") + QStringLiteral("/work");
    ASSERT_TRUE(QDir().mkpath(work + QStringLiteral("/pics")));
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(QColor(120, 80, 40));
    ASSERT_TRUE(picture.save(work + QStringLiteral("/pics/a.jpg")));
    ASSERT_TRUE(picture.save(work + QStringLiteral("/pics/b.jpg")));
    const QByteArray a = (work + QStringLiteral("/pics/a.jpg")).toUtf8();
    const QByteArray b = (work + QStringLiteral("/pics/b.jpg")).toUtf8();

    auto first = start({QStringLiteral("pics/a.jpg")}, 30000, work);
    QByteArray firstOutput;
    ASSERT_TRUE(waitForOutput(*first, firstOutput, "Startup-Time: ")) << firstOutput.toStdString();
    // The program's own arguments are opened while the start-up log takes the output.
    const QByteArray log = readFile(userFile("startup.log"));
    EXPECT_TRUE(log.contains("Series loaded: 1 image(s), " + a)) << log.toStdString();
    EXPECT_FALSE(log.contains("nicht gefunden"));

    auto second = start({QStringLiteral("b.jpg")}, -1, work + QStringLiteral("/pics"));
    QByteArray secondOutput;
    ASSERT_EQ(finish(*second, secondOutput), 0);
    EXPECT_TRUE(waitForOutput(*first, firstOutput, "Series loaded: 1 image(s), " + b, 20000)) << firstOutput.toStdString();
    // Both loads are seen: the first instance need not wait for its own end.
    first->terminate();
    first->waitForFinished(10000);
}

TEST_F(ProgramRun, StaleChannelOfAKilledInstanceDoesNotBlockANewStart)
{
    auto killed = start({});
    QByteArray output;
    ASSERT_TRUE(waitForOutput(*killed, output, "Startup-Time: ")) << output.toStdString();
    killed->kill();
    ASSERT_TRUE(killed->waitForFinished(10000));
    EXPECT_TRUE(QFile::exists(path("run") + QLatin1Char('/') + kKey + QStringLiteral(".lock")));

    auto next = start({}, 0);
    QByteArray nextOutput;
    ASSERT_EQ(finish(*next, nextOutput), 0);
    EXPECT_TRUE(nextOutput.contains("Startup-Time: ")) << "a full run, not a hand-over";
    EXPECT_FALSE(readFile(userFile("startup.log")).contains("Application already running"));
}

// Without a display and without an offscreen platform Qt ended the program with a misleading text.
TEST_F(ProgramRun, NoDisplaySaysSoAndHowToStart)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), path("home"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), path("run"));
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) env.remove(QLatin1String(name));
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(kProgram, {});
    ASSERT_TRUE(process.waitForFinished(kRunTimeoutMs));
    EXPECT_EQ(process.exitCode(), 1);
    const QByteArray errors = process.readAllStandardError();
    EXPECT_TRUE(errors.startsWith("No display found (DISPLAY and WAYLAND_DISPLAY are not set)")) << errors.toStdString();
    EXPECT_TRUE(errors.contains("scripts/run"));
    EXPECT_FALSE(errors.contains("platform plugin")) << errors.toStdString();
}

// A home where nothing can be written (the program's folder is a file, which stops the administrator as
// well): the program runs and ends normally and says once that its settings cannot be saved.
TEST_F(ProgramRun, UnwritableHomeStartsAndSaysSettingsCannotBeSavedOnce)
{
    QFile blocker(path("home") + QStringLiteral("/Quorrel 2 Pro"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    auto process = start({}, 100);
    if (!process->waitForFinished(kRunTimeoutMs)) process->kill();
    ASSERT_EQ(process->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process->exitCode(), 0);
    EXPECT_TRUE(process->readAllStandardOutput().contains("Startup-Time: "));
    const QByteArray errors = process->readAllStandardError();
    EXPECT_EQ(errors.count("Einstellungen können nicht gespeichert werden"), 1) << errors.toStdString();
}

// Before: a settings file read at start that was a pipe the start could not set aside (a "<name>.damaged"
// folder in the way) kept the program waiting for a writer for good; only "language.ini" was refused.
TEST_F(ProgramRun, SettingsPipesThatCannotBeSetAsideDoNotBlockTheStart)
{
    const char* const names[] = {"language.ini",      "options.ini",       "stylecode.ini",    "window.ini",
                                 "collapsibles.ini",  "favourites.ini",    "pptoolbar.ini",    "productinfo.ini",
                                 "rawdev.ini",        "selectedexternal.ini", "starttime.ini", "statistic.ini",
                                 "nndatabasepath.ini", "optimizer.ini",    "batchsaveformat.ini"};
    ASSERT_TRUE(QDir().mkpath(userFile("")));
    for (const char* name : names) {
        const QString file = userFile(name);
        ASSERT_EQ(::mkfifo(QFile::encodeName(file).constData(), 0600), 0) << name;
        ASSERT_TRUE(QDir().mkpath(file + QStringLiteral(".damaged/kept"))) << name;
    }
    // The window comes up; at the end the program warns that its settings cannot be saved, a question
    // nobody answers here, so the test ends it.
    auto process = start({});
    QByteArray output;
    EXPECT_TRUE(waitForOutput(*process, output, "Startup-Time: ", 30000)) << output.toStdString();
    process->kill();
    process->waitForFinished(5000);
    output += process->readAllStandardOutput();
    const QByteArray log = readFile(userFile("startup.log")) + output;
    EXPECT_TRUE(log.contains("Settings file is no readable settings file, not read: ")) << log.toStdString();
    for (const char* name : names) EXPECT_TRUE(QFileInfo(userFile(name)).exists()) << name << ": nothing of the user's is removed";
}

// A folder in place of the channel's lock file or socket left the program without its channel and without
// a word: it says that a second start opens a second window.
TEST_F(ProgramRun, ChannelFolderInTheWayIsLoggedAndTold)
{
    for (const char* name : {".lock", ""}) {
        SCOPED_TRACE(name);
        const QString entry = path("run") + QLatin1Char('/') + kKey + QLatin1String(name);
        ASSERT_TRUE(QDir().mkdir(entry));
        auto process = start({}, 0);
        QByteArray output;
        ASSERT_EQ(finish(*process, output), 0);
        EXPECT_TRUE(output.contains("Startup-Time: ")) << output.toStdString();
        EXPECT_EQ(readFile(userFile("startup.log")).count("a second start opens a second window"), 1);
        ASSERT_TRUE(QDir(entry).removeRecursively());
    }
}

// A running instance that does not take the hand-over (its lock is held, no server answers) left the
// second start ending with code 1 and no window; it now runs on its own.
TEST_F(ProgramRun, HandOverNobodyTakesBecomesAFullRun)
{
    QLockFile held(path("run") + QLatin1Char('/') + kKey + QStringLiteral(".lock"));
    ASSERT_TRUE(held.tryLock(0));
    auto process = start({}, 0);
    QByteArray output;
    ASSERT_EQ(finish(*process, output), 0);
    EXPECT_TRUE(output.contains("Startup-Time: ")) << output.toStdString();
    EXPECT_TRUE(readFile(userFile("startup.log")).contains("running on its own"));
}
