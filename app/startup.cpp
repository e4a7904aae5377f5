/*
 * Gives the start sequence a set of free functions that mostly work on their arguments, the
 * environment and the file system. The only state they share is the log stream and the saved
 * buffer pointer, which the redirect and restore pair changes. The start page, the OpenCL check
 * and the settings clean-up report through std::cout, so their lines reach the log only between
 * redirect and restore. The FreeImage handler prints through C stdio and bypasses that
 * redirection.
 */
#include "app/startup.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryFile>
#include <QRegularExpression>

#include <FreeImage.h>

#include <cstdio>
#include <fstream>
#include <iostream>

#include "gui/base/program.h"
#include "platform/inifile.h"

namespace startup {

// The start-up log lives for the whole process; std::cout borrows its buffer while it is redirected.
std::ofstream log;
// Doubles as the redirection flag: non-null exactly while std::cout writes into the log.
std::streambuf* savedBuffer = nullptr;

const struct {
    const char* option;
    const char* code;
} kInstallerLanguages[] = {
    {"-Lang_DE", "de_DE"}, {"-Lang_EN", "en_GB"}, {"-Lang_FR", "fr_FR"}, {"-Lang_ES", "es_ES"},
    {"-Lang_IT", "it_IT"}, {"-Lang_JP", "jp_JP"}, {"-Lang_RU", "ru_RU"}, {"-Lang_PL", "pl_PL"},
    {"-Lang_PT", "pt_PT"}, {"-Lang_NL", "nl_NL"}, {"-Lang_DK", "dk_DK"}, {"-Lang_CN", "cn_CN"},
    {"-Lang_IN", "in_IN"}, {"-Lang_NO", "no_NO"}, {"-Lang_SE", "se_SE"}, {"-Lang_FI", "fi_FI"},
};

}  // namespace startup

bool redirectStartupLog(bool keepEarlier)
{
    // A repeated call changes nothing, whatever keepEarlier says. Redirecting twice would save the
    // log's own buffer here and lose the original one.
    if (startup::savedBuffer != nullptr) return true;
    const QString folder = Program::UserDataFolder();
    QDir().mkpath(folder);
    // The name is appended without a separator, so the folder has to end with one.
    const QByteArray path = QFile::encodeName(folder + QStringLiteral("startup.log"));
    // Emptying uses a stream of its own, closed at the end of this block, because the log itself
    // is opened in append mode, which keeps existing content.
    if (!keepEarlier) {
        std::ofstream emptied(path.constData(), std::ios::out | std::ios::trunc);
        if (!emptied.is_open()) return false;
    }
    // Always opened for appending: a second start that hands its arguments over writes into the log of
    // the instance that may still be starting, and every write of either goes to the end of the file
    // instead of over the other's lines.
    startup::log.open(path.constData(), std::ios::out | std::ios::app);
    if (!startup::log.is_open()) return false;
    startup::savedBuffer = std::cout.rdbuf(startup::log.rdbuf());
    return true;
}

void restoreStartupLog()
{
    if (startup::savedBuffer == nullptr) return;
    // The order matters: pending text is flushed while the log is still attached, and std::cout
    // gets its old buffer back before the log closes.
    std::cout.flush();
    std::cout.rdbuf(startup::savedBuffer);
    startup::savedBuffer = nullptr;
    startup::log.close();
}

QString languageOfInstallerOption(const QString& option)
{
    for (const auto& entry : startup::kInstallerLanguages) {
        if (option == QLatin1String(entry.option)) return QLatin1String(entry.code);
    }
    return QString();
}

QString joinedCommandLine(const QStringList& arguments)
{
    return arguments.join(QLatin1Char(' '));
}

QStringList absoluteArguments(const QStringList& arguments, const QString& folder)
{
    // Outside Windows, QDir does not regard "C:/a.jpg" as absolute, so without this pattern the
    // folder would be put in front of it.
    static const QRegularExpression drive(QStringLiteral("^[A-Za-z]:[\\\\/]"));
    const QDir base(folder);
    QStringList result;
    result.reserve(arguments.size());
    for (const QString& argument : arguments) {
        const QString item = argument.trimmed();
        if (item.isEmpty() || item.startsWith(QLatin1Char('-')) || QDir::isAbsolutePath(item) ||
            drive.match(item).hasMatch()) {
            // Trimming serves only the test here; the argument is passed on with its blanks. A
            // relative path is rebuilt from the trimmed text: with folder "/home/u", " ../a.jpg"
            // becomes "/home/a.jpg".
            result << argument;
        } else {
            result << QDir::cleanPath(base.absoluteFilePath(item));
        }
    }
    return result;
}

QUrl takeStartPage(const QString& linkFile, const QString& oemFile)
{
    if (!QFile::exists(linkFile)) return QUrl();
    const QString address = QSettings(linkFile, QSettings::IniFormat).value(QStringLiteral("openbrowserpage")).toString();
    if (address.isEmpty()) return QUrl();
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        std::cout << "openbrowserpage ignored: not an http or https address" << std::endl;
        return QUrl();
    }
    // Without a stored count this start is number 1. Starts 1 and 2 return the page; the third
    // stores 3 and returns an empty address.
    const uint loaded =
        QFile::exists(oemFile) ? QSettings(oemFile, QSettings::IniFormat).value(QStringLiteral("loaded"), 0u).toUInt() + 1u
                               : 1u;
    platform::WriteSettingsFile(oemFile, [loaded](QSettings& oem) { oem.setValue(QStringLiteral("loaded"), loaded); });
    return loaded <= 2u ? url : QUrl();
}

int runOpenCLCheck(const QString& program, int timeoutMs)
{
    // What the check program reports goes into the start-up log.
    QProcess process;
    // Merges the error output into the standard output, so the single readAll below collects both.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, QStringList());
    if (!process.waitForStarted(timeoutMs)) return -2;
    // Stays -1 after a crash or a timeout; only a normal exit replaces it.
    int result = -1;
    if (process.waitForFinished(timeoutMs)) {
        if (process.exitStatus() == QProcess::NormalExit) result = process.exitCode();
    } else {
        // A driver that hangs while it is probed counts as no OpenCL.
        process.kill();
        // Lets the killed process end before its remaining output is read and the QProcess is
        // destroyed.
        process.waitForFinished(2000);
    }
    std::cout << process.readAll().toStdString() << std::flush;
    return result;
}

void freeImageMessageHandler(int format, const char* message)
{
    std::printf("\n*** ");
    if (format != FIF_UNKNOWN) {
        const char* name = FreeImage_GetFormatFromFIF(FREE_IMAGE_FORMAT(format));
        std::printf("%s Format\n", name != nullptr ? name : "");
    }
    std::printf("%s\n", message != nullptr ? message : "");
    std::printf(" ***\n");
}

QString missingDisplayReport(const QString& program, const QStringList& arguments, const QString& xSocketFolder)
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || arguments.contains(QStringLiteral("-platform"))) return QString();
    if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) return QString();
    const QString display = qEnvironmentVariable("DISPLAY");
    QString why;
    if (display.isEmpty()) {
        why = QStringLiteral("DISPLAY and WAYLAND_DISPLAY are not set");
    } else {
        // ":n" or ":n.s" is a local server with the socket X<n>; anything with a host is left to Qt.
        const QRegularExpressionMatch local = QRegularExpression(QStringLiteral("^(?:unix)?:(\\d+)(?:\\.\\d+)?$")).match(display);
        // For example, ":1.0" captures 1 and looks for "X1" in the socket folder, while "host:0"
        // does not match and gives no report.
        if (!local.hasMatch() || QFileInfo::exists(xSocketFolder + QStringLiteral("/X") + local.captured(1))) return QString();
        why = QStringLiteral("no X server runs for DISPLAY=") + display;
    }
    return QStringLiteral("No display found (%1): the program needs one to show its windows.\n"
                          "Start it in a desktop session, or through scripts/run, which starts a virtual X server "
                          "when there is no display, or in one of your own: xvfb-run -a %2\n")
        .arg(why, program);
}

int remainingSplashMs(qint64 splashShownMs, int holdMs)
{
    const qint64 shown = splashShownMs > 0 ? splashShownMs : 0;
    // With 1200 ms shown of 3000, 1800 remain. Comparing in 64 bits first keeps the difference
    // within 1 to holdMs, so the cast cannot overflow.
    return shown >= holdMs ? 0 : int(holdMs - shown);
}

bool isFolderWritable(const QString& folder)
{
    if (!QDir().mkpath(folder)) return false;
    QTemporaryFile probe(folder + QStringLiteral("/.write-check-XXXXXX"));
    // The flush is part of the test, since a buffered write can succeed on a full disk. The probe
    // file is deleted when it goes out of scope.
    return probe.open() && probe.write("1", 1) == 1 && probe.flush();
}

QStringList setAsideDamagedSettings(const QString& folder, qint64 limitBytes)
{
    QStringList setAside;
    const QDir dir(folder);
    // QDir::System is needed to list pipes, devices and broken links; folders with a matching name
    // are listed too.
    const QFileInfoList entries =
        dir.entryInfoList({QStringLiteral("*.ini")}, QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        // isFile() follows links, so a link to a regular file has to be excluded separately.
        const bool regular = entry.isFile() && !entry.isSymLink();
        if (regular && entry.size() <= limitBytes) continue;
        const QString path = entry.absoluteFilePath();
        const QString damaged = path + QStringLiteral(".damaged");
        // QFile's copy and rename refuse an existing target, so the result of an earlier run is
        // removed first.
        QFile::remove(damaged);
        bool moved = false;
        if (regular) {
            moved = QFile::copy(path, damaged) && QFile::remove(path);
            // A copy that does not fit on the disk must not keep the file from being set aside.
            if (!moved && QFile::exists(path)) moved = QFile::rename(path, damaged);
        } else {
            // Renames the entry itself without opening it. QFile::rename can fall back to copying,
            // which could block on a pipe.
            moved = std::rename(QFile::encodeName(path).constData(), QFile::encodeName(damaged).constData()) == 0;
        }
        std::cout << "Settings file set aside as damaged (" << (regular ? "too large" : "no regular file")
                  << (moved ? "" : ", could not be moved") << "): " << path.toStdString() << std::endl;
        if (moved) setAside << entry.fileName();
    }
    return setAside;
}

int startVerbosity(bool debugBuild, const QByteArray& verboseEnvironment)
{
    bool number = false;
    const int asked = verboseEnvironment.trimmed().toInt(&number);
    // A number overrides the build type: "0" silences a debug build too, and "2" gives 1. Empty or
    // non-numeric text leaves the build's default.
    if (number) return asked != 0 ? 1 : 0;
    return debugBuild ? 1 : 0;
}
