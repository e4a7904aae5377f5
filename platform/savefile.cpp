#include "platform/savefile.h"

#include <QFile>
#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

bool CommitWhole(QSaveFile& file)
{
    if (!file.isOpen()) return false;
    const bool whole = file.flush() && file.error() == QFileDevice::NoError && file.size() == file.pos();
    if (!whole) {
        file.cancelWriting();
        file.commit();  // removes the temporary
        return false;
    }
    return file.commit();
}

namespace savefile {

// A fresh name beside path that nothing holds; -1 when none could be created.
int CreateBeside(const QString& path, QByteArray* name)
{
    for (int attempt = 0; attempt < 16; ++attempt) {
        *name = QFile::encodeName(path) + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 36) + ".part";
        // Exclusive: an entry of that name, a link included, is never opened.
        const int fd = ::open(name->constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

bool WriteAll(int fd, const char* data, int64_t length)
{
    while (length > 0) {
        // Linux moves at most about 2 GB in one call.
        const ssize_t n = ::write(fd, data, size_t(std::min<int64_t>(length, int64_t(1) << 30)));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        length -= n;
    }
    return true;
}

}  // namespace savefile

bool WriteBeside(const QString& path, const char* data, int64_t length)
{
    if (length < 0 || (data == nullptr && length > 0)) return false;
    QByteArray temporary;
    const int fd = savefile::CreateBeside(path, &temporary);
    if (fd < 0) return false;
    const bool written = savefile::WriteAll(fd, data, length);
    // Some file systems report a failed write only when the file is closed.
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || std::rename(temporary.constData(), QFile::encodeName(path).constData()) != 0) {
        ::unlink(temporary.constData());
        return false;
    }
    return true;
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
