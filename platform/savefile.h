#pragma once
// Committing a QSaveFile only when every byte reached the disk. Its commit reports success when the disk
// ran full in the flush of the last buffered bytes (the file is renamed into place cut short, even empty),
// so the flush, the error state and the length on the disk are checked first.
#include <QSaveFile>
#include <QString>
#include <cstdint>

namespace platform {

// Flushes file, checks that it holds every byte written, and commits it; otherwise the writing is
// cancelled (the file it would replace stays) and false is returned.
bool CommitWhole(QSaveFile& file);

// Writes length bytes to a new file beside path and renames it over path (a link there is replaced, never
// written through). Unlike a QSaveFile commit it does not wait until the bytes are on the disk: for the
// large buffer files of a project, which are written into a folder of their own that is only put in place
// afterwards, that wait was most of the save. When any byte cannot be written, false is returned, the
// file at path stays as it was and nothing is left beside it.
bool WriteBeside(const QString& path, const char* data, int64_t length);

// Waits until everything written to the file system that holds folder is on the disk: one wait for all the
// files of a save written with WriteBeside, before the save replaces what the user had. False when the folder
// cannot be opened or the disk reports an error.
bool SyncFileSystemOf(const QString& folder);

}  // namespace platform
