#pragma once
// Committing a QSaveFile only when every byte reached the disk. Its commit reports success when the disk
// ran full in the flush of the last buffered bytes (the file is renamed into place cut short, even empty),
// so the flush, the error state and the length on the disk are checked first.
#include <QSaveFile>

namespace platform {

// Flushes file, checks that it holds every byte written, and commits it; otherwise the writing is
// cancelled (the file it would replace stays) and false is returned.
bool CommitWhole(QSaveFile& file);

}  // namespace platform
