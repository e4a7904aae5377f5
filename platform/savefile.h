#pragma once
// Replacing files whole.
// Committing a QSaveFile only when every byte reached the disk: its commit reports success when the disk
// ran full in the flush of the last buffered bytes (the file is renamed into place cut short, even empty),
// so the flush, the error state and the length on the disk are checked first.
#include <QByteArray>
#include <QSaveFile>
#include <QString>
#include <cstdint>

namespace platform {

// Flushes file, checks that it holds every byte written, and commits it; otherwise the writing is
// cancelled (the file it would replace stays) and false is returned.
bool CommitWhole(QSaveFile& file);

// What tells one version of a file from another: the same file (device and inode), size and modification
// time in nanoseconds. exists is false for a missing file.
struct SFileVersion {
    bool exists = false;
    uint64_t device = 0;
    uint64_t inode = 0;
    int64_t size = 0;
    int64_t modifiedNs = 0;
    bool operator==(const SFileVersion&) const = default;
};
SFileVersion FileVersion(const QString& path);

// Replaces the file at path by bytes, cheaply enough for a file rewritten at every user action: written
// to a unique temporary beside it and renamed over it, so that a reader sees the old file or the new one,
// never a part. It is not flushed to the disk first: after a power cut the file may hold an older version
// (or, on a file system that does not order the rename after the data, nothing). The new file keeps the
// old one's permissions. A symbolic link or anything but a regular file at path is not replaced. False, with the old file as it was and nothing
// left beside it, when any step failed; *written (when given) is then the version now at path.
bool ReplaceFile(const QString& path, const QByteArray& bytes, SFileVersion* written = nullptr);

// ReplaceFile for length bytes at data, written without a copy. Unlike a QSaveFile commit it does not wait
// until the bytes are on the disk: for the large buffer files of a project, which are written into a folder
// of their own that is only put in place afterwards (see SyncFileSystemOf), that wait was most of the save.
bool WriteBeside(const QString& path, const char* data, int64_t length);

// Waits until everything written to the file system that holds folder is on the disk: one wait for all the
// files of a save written with WriteBeside, before the save replaces what the user had. False when the folder
// cannot be opened or the disk reports an error.
bool SyncFileSystemOf(const QString& folder);

}  // namespace platform
