/*
 * Opens files by name and hands back their bytes, or only a verdict, once the open descriptor has
 * proved to be a regular file within a limit. Reading and checking share one opening helper, which
 * returns either a descriptor the caller must close or -1 with the reason. The test made before a
 * replacement looks at the name alone and opens nothing.
 */
#include "platform/ownfile.h"

#include <QFile>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// Opens without blocking (a pipe without a writer would wait for ever) and without a controlling
// terminal; -1 with *outcome set when the file is no regular file within the limit.
int OpenChecked(const QString& path, int64_t limit, EOwnFile* outcome)
{
    const QByteArray local = QFile::encodeName(path);
    if (local.isEmpty()) {
        *outcome = EOwnFile::kMissing;
        return -1;
    }
    const int fd = ::open(local.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        *outcome = errno == EISDIR ? EOwnFile::kNotRegular : EOwnFile::kMissing;
        return -1;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        *outcome = EOwnFile::kNotRegular;
        return -1;
    }
    // A negative limit refuses even an empty file.
    if (limit < 0 || int64_t(info.st_size) > limit) {
        ::close(fd);
        *outcome = EOwnFile::kTooLarge;
        return -1;
    }
    *outcome = EOwnFile::kOk;
    return fd;
}

}  // namespace

EOwnFile ReadOwnFile(const QString& path, int64_t limit, QByteArray* bytes)
{
    bytes->clear();
    EOwnFile outcome = EOwnFile::kOk;
    const int fd = OpenChecked(path, limit, &outcome);
    if (fd < 0) return outcome;
    struct stat info {};
    ::fstat(fd, &info);
    QByteArray read;
    read.reserve(qsizetype(info.st_size));
    // In pieces up to the limit: a file that grows while it is read is cut off, not followed.
    char piece[65536];
    for (;;) {
        const ssize_t got = ::read(fd, piece, sizeof piece);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            outcome = EOwnFile::kUnreadable;
            break;
        }
        if (got == 0) break;
        // Tested before appending, so the result never exceeds the limit: with a limit of 100, 100
        // bytes pass, and a 101st gives kTooLarge.
        if (int64_t(read.size()) + got > limit) {
            outcome = EOwnFile::kTooLarge;
            break;
        }
        read.append(piece, qsizetype(got));
    }
    ::close(fd);
    // A partly read file is dropped here; after a failure *bytes stays empty from the clear at the
    // top.
    if (outcome == EOwnFile::kOk) *bytes = std::move(read);
    return outcome;
}

QString SettingsReadPath(const QString& path, int64_t limit)
{
    const EOwnFile own = CheckOwnFile(path, limit);
    if (own == EOwnFile::kOk || own == EOwnFile::kMissing) return path;
    std::printf("Settings file is no readable settings file, not read: %s\n", QFile::encodeName(path).constData());
    std::fflush(stdout);
    return QString();
}

EOwnFile CheckOwnFile(const QString& path, int64_t limit)
{
    EOwnFile outcome = EOwnFile::kOk;
    const int fd = OpenChecked(path, limit, &outcome);
    if (fd >= 0) ::close(fd);
    return outcome;
}

bool IsReplaceableFile(const QString& path)
{
    const QByteArray local = QFile::encodeName(path);
    if (local.isEmpty()) return false;
    struct stat info {};
    // Only ENOENT means the name is free; another failure, such as a folder that may not be
    // searched, counts as not replaceable. lstat looks at a link itself, so a link fails the test
    // below.
    if (::lstat(local.constData(), &info) != 0) return errno == ENOENT;
    return S_ISREG(info.st_mode);
}

}  // namespace platform
