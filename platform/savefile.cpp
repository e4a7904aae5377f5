/*
 * Puts new content in place of a file once it is complete, and reports failure otherwise. One path
 * finishes a QSaveFile; the other writes a temporary beside the target and renames it, returning a
 * version by which a caller can recognise its own write later. Waiting for the disk is a separate
 * call.
 */
#include "platform/savefile.h"

#include <QFile>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

bool CommitWhole(QSaveFile& file)
{
    if (!file.isOpen()) return false;
    // A file cut short is smaller than the write position: 10000 bytes written but 8192 stored
    // gives false.
    const bool whole = file.flush() && file.error() == QFileDevice::NoError && file.size() == file.pos();
    if (!whole) {
        file.cancelWriting();
        file.commit();  // removes the temporary
        return false;
    }
    return file.commit();
}

namespace {

SFileVersion VersionOf(const struct stat& info)
{
    return {true, uint64_t(info.st_dev), uint64_t(info.st_ino), int64_t(info.st_size),
            int64_t(info.st_mtim.tv_sec) * 1'000'000'000 + int64_t(info.st_mtim.tv_nsec)};
}

}  // namespace

SFileVersion FileVersion(const QString& path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0) return {};
    return VersionOf(info);
}

bool ReplaceFile(const QString& path, const QByteArray& bytes, SFileVersion* written)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat old {};
    const bool existed = ::lstat(name.constData(), &old) == 0;
    const auto fail = [&]() {
        if (written != nullptr) *written = existed ? FileVersion(path) : SFileVersion();
        return false;
    };
    if (existed && !S_ISREG(old.st_mode)) return fail();
    // Same folder, hence the same file system, which rename needs.
    QByteArray temp = name + ".XXXXXX";
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) return fail();
    // mkostemp creates the file with mode 0600, so the mode is set explicitly.
    bool ok = ::fchmod(fd, existed ? (old.st_mode & 07777) : 0644) == 0;
    for (qsizetype done = 0; ok && done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR) continue;
        // write may take only part of the bytes; done moves on by that part, and a return of 0
        // ends the loop as a failure.
        ok = n > 0;
        done += n > 0 ? n : 0;
    }
    // The version of the new file; the rename changes neither its inode nor its modification time.
    struct stat mine {};
    ok = ok && ::fstat(fd, &mine) == 0;
    // close comes first in the expression so that the descriptor is released after an earlier
    // failure too.
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(temp.constData(), name.constData()) == 0;
    if (!ok) {
        ::unlink(temp.constData());
        return fail();
    }
    if (written != nullptr) *written = VersionOf(mine);
    return true;
}

bool WriteBeside(const QString& path, const char* data, int64_t length)
{
    if (length < 0 || (data == nullptr && length > 0)) return false;
    return ReplaceFile(path, QByteArray::fromRawData(data, qsizetype(length)));
}

bool SyncFileSystemOf(const QString& folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::syncfs(fd) == 0;
    ::close(fd);
    return synced;
}

}  // namespace platform
