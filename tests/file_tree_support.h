#pragma once
// Files and folders in tests: whole trees read into memory to compare them byte for byte, and the
// immutable flag that makes a file or folder undeletable even for root (tests skip where the file system
// lacks it).
#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QString>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace test_support {

inline QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every file below folder (relative path -> bytes).
inline QMap<QString, QByteArray> FileTree(const QString& folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(QDir(folder).relativeFilePath(path), FileBytes(path));
    }
    return files;
}

// The immutable flag on a file or folder for the scope.
class ImmutableEntry {
public:
    explicit ImmutableEntry(const QString& path) : m_strPath(path) { m_bHeld = Set(true); }
    ~ImmutableEntry() { Release(); }
    ImmutableEntry(const ImmutableEntry&) = delete;
    ImmutableEntry& operator=(const ImmutableEntry&) = delete;
    bool Held() const { return m_bHeld; }
    void Release()
    {
        if (m_bHeld) Set(false);
        m_bHeld = false;
    }

private:
    bool Set(bool on)
    {
        const int fd = ::open(QFile::encodeName(m_strPath).constData(), O_RDONLY);
        if (fd < 0) return false;
        int flags = 0;
        bool ok = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (ok) {
            flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            ok = ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ::close(fd);
        return ok;
    }
    QString m_strPath;
    bool m_bHeld = false;
};

}  // namespace test_support
