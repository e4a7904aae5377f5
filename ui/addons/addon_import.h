#pragma once
// Installing and removing add-on packages as files. QtCore only.
//
// A package is outside input: its description names sub-folders and a catalogue file that become source
// and destination paths. So those values are taken only as plain names, every source must lie inside the
// package folder, every destination inside the per-user "Addons/" folder, no symbolic link is followed on
// either side, and a package chosen from inside "Addons/" itself is refused. Files are copied under
// temporary names first and replace their destinations only when every copy succeeded; replaced files are
// kept aside until the bookkeeping file is written, so a failed import, also one whose bookkeeping cannot
// be written, changes nothing.
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

#include "ui/addons/addon_files.h"

// What the checks of a package found.
enum class EAddonImportCheck {
    kReady,         // the plan can run
    kIncompatible,  // another family or identity value, an unreadable description, or an unsafe package
    kVersion,       // made for a newer program
};

struct SAddonCopy {
    QString source;
    QString destination;
};

// The files of one installation in bookkeeping order: the description, the catalogue (when named), the
// ".ini" files from firstSettings on, the ".dat" files from firstTexture on.
struct SAddonImportPlan {
    QString fileName;         // the description's file name
    QString bookkeepingPath;  // its bookkeeping file in "Addons/"
    std::vector<SAddonCopy> copies;
    int firstSettings = 0;
    int firstTexture = 0;
};

// Copies one file; false when it failed. The default is QFile::copy.
using AddonFileCopier = std::function<bool(const QString& from, const QString& to)>;

// Checks the description at path (already read into record) and lists what its installation into
// userDataFolder + "Addons/" copies. Backslashes in path count as "/".
EAddonImportCheck PlanAddonImport(const QString& path, const SAddonDescription& record,
                                  const QString& userDataFolder, SAddonImportPlan& plan);

// Runs the plan: creates the folders, copies every file under a temporary name, and only when all copies
// succeeded moves them into place and writes the bookkeeping file. False when any step failed, with the
// older installation and the folders as they were.
bool RunAddonImport(const SAddonImportPlan& plan, const AddonFileCopier& copier = {});

// Deletes the files a removal deletes at once: the entries marked "remove" of the bookkeeping file of the
// description fileName, each only when it is a regular file directly inside "Addons/" or "Addons/xml/",
// then, when any was deleted, the bookkeeping file. Returns the number of files deleted (the bookkeeping
// file not counted), -1 when there is no bookkeeping file with at least one entry.
int RemoveAddonFiles(const QString& userDataFolder, const QString& fileName);
