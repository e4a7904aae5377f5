#pragma once
// Reading the program's own files (projects and their members, presets, LUTs, networks, settings,
// hand-over and side files) safely: only a regular file is read, checked on the open descriptor so that a
// name swapped after a look cannot slip a pipe or device in, and never more than a limit that fits the
// file's kind. A pipe, device, socket or folder is refused at once, without waiting for a writer.
#include <QByteArray>
#include <QString>
#include <cstdint>

namespace platform {

enum class EOwnFile : int {
    kOk = 0,
    kMissing,     // no such file, or it cannot be opened
    kNotRegular,  // a folder, pipe, device or socket
    kTooLarge,    // above the limit
    kUnreadable,  // reading failed
};

// Reads the whole file into *bytes (cleared on failure). limit is in bytes.
EOwnFile ReadOwnFile(const QString& path, int64_t limit, QByteArray* bytes);

// For readers that open the file by its name themselves (QSettings): kOk when path, opened without
// blocking, is a regular file of at most limit bytes.
EOwnFile CheckOwnFile(const QString& path, int64_t limit);

// The largest settings file read (the largest the program writes holds a few hundred KB).
constexpr int64_t kSettingsFileLimit = int64_t(1) << 20;

// For the readers of the program's settings files, which QSettings opens by name: path when nothing is
// there or a regular file of at most limit bytes, else an empty name, which QSettings keeps in memory, so
// that the reader takes its defaults. A pipe or device in the file's place (one the start could not set
// aside) would block the reader for good. One line on standard output for a refused file.
QString SettingsReadPath(const QString& path, int64_t limit = kSettingsFileLimit);

// For writers that replace a file by its name: true when nothing is at path or a regular file that is no
// symbolic link. Writing through a link would replace its target, wherever that is (a device included).
bool IsReplaceableFile(const QString& path);

}  // namespace platform
