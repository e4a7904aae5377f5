#pragma once
// Import and export of preset files. An import tests each chosen file (its identity keys, its version
// against the program's and whether the same preset is already installed), copies every acceptable file
// into the per-user folder as a new user preset and lists every chosen file in a report under one of five
// headings. The check and the report are free of widgets; the dock hands in what an accepted file needs
// through IPresetImportHost.
#include <QString>
#include <QStringList>
#include <cstdint>

class CPostProcessing;
class QWidget;

namespace preset_import {

// Results of the check of one file; the numbers order nothing but are stable.
enum EImportResult : int {
    eACCEPTED = 0,
    eNO_TIME_STAMP = 1,
    eNO_DISPLAY_NAME = 2,
    eNO_CATEGORY = 3,
    eINCOMPATIBLE = 4,
    eALREADY_PRESENT = 5,
    eADDON_PRESET = 6,
    eCUT_SHORT = 7,  // fewer keys than the file counts: cut short in a transfer
    eTOO_MANY_OPERATORS = 8,  // more operators than a preset may hold (CPostProcessing::kMaxOperators)
};

// A version as one number: (major x 100 + minor) x 100000 + build, in 64 bits so that any integers a
// file holds pack without overflow.
int64_t PackedVersion(int64_t major, int64_t minor, int64_t build);
// The version this program writes: family 21, 2.13.4078.
constexpr int kOwnFamily = 21;
int64_t OwnPackedVersion();

// Where the installed presets lie: the system presets "quorrelpp_v3_*.ini" of the program's settings
// folder and the user presets "quorrelpp_vu_*.ini" of the per-user folder.
struct SPresetFolders {
    QString systemFolder;
    QString userFolder;
};
// The program folder's "settings/" and the per-user folder.
SPresetFolders InstalledFolders();

// The check of one file (path with "/" separators); reads files only. A missing or unreadable file is
// a file without keys. Missing identity keys give 1..3 (the last missing one counts), a version family
// other than 21 or a newer packed version gives 4 (only when all four version keys are present), an
// otherwise good file whose path holds "pp_va_" gives 6, one whose time stamp, display name and
// category equal those of an installed preset gives 5.
int ValidateImportFile(const QString& path, const SPresetFolders& folders);

// The report of one import run: five sections in a fixed order, each listed only when it holds a file.
class CImportReport {
public:
    // Lists the file (the part of the path after its last "/") in the section of the result.
    void Add(int result, const QString& path);
    // The sections that hold files, each as its coloured font element with heading and item lines,
    // joined by "<br/><br/>"; empty when no file was listed.
    QString Text() const;

private:
    QStringList m_Items[6];
};

// What an accepted file needs of the presets dock.
class IPresetImportHost {
public:
    virtual ~IPresetImportHost() = default;
    // A path in the per-user folder that no user preset has yet.
    virtual QString NewUserPresetPath() = 0;
    // Shows the preset file just written as a new user entry and applies it.
    virtual void AddUserPreset(const QString& path) = 0;
    // Rebuilds the search-tag list after the run.
    virtual void RefreshSearchTags() = 0;
    // Adds 1 to a usage counter.
    virtual void CountUsage(const QString& key) = 0;
};

// Tests, accepts and reports the chosen paths in the order given; each file is tested after the earlier
// ones were copied, so a file chosen twice is imported once. A file whose copy fails is listed as faulty
// and gets no entry. Returns the report text.
QString ImportFiles(const QStringList& paths, const SPresetFolders& folders, IPresetImportHost& host);

// The file name an export proposes: the preset's title, or the translated "MyPreset" when it has none,
// made safe as a file name.
QString ExportFileName(const CPostProcessing& preset);
// Writes the preset to path as a user copy (a preset that is not "user" gets category "user" and the
// current time); the preset in memory and its own file stay as they are. False when nothing could be
// written.
bool ExportPreset(CPostProcessing& preset, const QString& path);

}  // namespace preset_import
