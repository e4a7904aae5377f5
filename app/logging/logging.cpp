#include "app/logging/logging.h"

#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <string>

#include "gui/base/program.h"
#include "platform/keepawake.h"
#include "platform/outputredirect.h"

namespace Helper {

namespace logging {

// Descriptor of the logind inhibitor lock; -1 while nothing is held.
int g_iSleepLock = -1;

bool IsPlainName(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && !name.contains(QChar(0));
}

}  // namespace logging

void StartLogging(const QString& name)
{
    std::printf("Helper::StartLogging() -> %s\n", name.toLatin1().constData());
    platform::restoreStandardOutput();
    if (name.isEmpty()) return;
    if (!logging::IsPlainName(name)) {
        std::printf("Helper::StartLogging() -> Not a log name: %s\n", name.toLatin1().constData());
        return;
    }
    const QString folder = Program::UserDataFolder();  // ends in "/"
    QDir().mkpath(folder);
    const QString path = folder + name + QStringLiteral(".log");
    if (!platform::redirectStandardOutput(QFile::encodeName(path).constData()))
        std::printf("Helper::StartLogging() -> Log file could not be opened: %s\n", path.toLocal8Bit().constData());
}

void StopLogging(bool writeClosingLine)
{
    if (writeClosingLine) std::printf("Helper::StopLogging()\n");
    platform::restoreStandardOutput();
}

void DiableOSSleep()
{
    if (logging::g_iSleepLock < 0) {
        std::string error;
        logging::g_iSleepLock = platform::acquireSleepInhibitor("Quorrel", "A long job is running", error);
        if (logging::g_iSleepLock < 0) {
            std::printf("Helper::DiableOSSleep() -> Sleep not disabled: %s\n", error.c_str());
            return;
        }
    }
    std::printf("Helper::DiableOSSleep() -> Sleep disabled.\n");
}

void RestoreOSSleepState()
{
    if (logging::g_iSleepLock < 0) return;
    platform::releaseSleepInhibitor(logging::g_iSleepLock);
    logging::g_iSleepLock = -1;
    std::printf("Helper::RestoreOSSleepState() -> Sleep state restored.\n");
}

bool IsOSSleepDisabled() { return logging::g_iSleepLock >= 0; }

int RemoveFileList(const QDir& folder, const QStringList& names)
{
    if (!folder.exists() || names.isEmpty()) return 0;
    const QString base = folder.absolutePath();
    if (QFileInfo(base).isSymLink()) {
        std::printf("Helper::RemoveFileList() -> Folder is a symbolic link, nothing deleted.\n");
        return 0;
    }
    int count = 0;
    for (const QString& name : names) {
        if (!logging::IsPlainName(name)) continue;
        const QString path = base + QLatin1Char('/') + name;
        const QFileInfo info(path);
        // QFile::remove unlinks the path itself: a link goes, its target stays.
        if ((info.isSymLink() || info.isFile()) && QFile::remove(path)) ++count;
    }
    if (count > 0) std::printf("Helper::RemoveFileList() -> %d File(s) deleted.\n", count);
    return count;
}

int RemoveFiles(const QDir& folder, const QStringList& nameFilters)
{
    if (!folder.exists() || nameFilters.isEmpty()) return 0;
    const QStringList entries = folder.entryList(
        nameFilters, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, folder.sorting());
    return RemoveFileList(folder, entries);
}

}  // namespace Helper
