#pragma once
// Participants of a project: every object that stores state in a project derives from IProject, which
// keeps it in one global registry, in construction order, for as long as it lives. Saving and opening
// walk the registry and ask each participant to write or read its keys and files. GUI thread only.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

class QSettings;

class IProject {
public:
    // Appends this object to the registry unless it is there already.
    IProject();
    // Removes the object's first occurrence; an object not registered leaves the registry as it is.
    virtual ~IProject();
    IProject(const IProject&) = delete;
    IProject& operator=(const IProject&) = delete;

    virtual void SaveProject(QSettings* settings, const QString& dataFolder) = 0;
    virtual void LoadProject(QSettings* settings, const QString& dataFolder) = 0;

    // Both walks read the registry's length before every step, so an object a participant creates
    // during the walk is visited at its end and one it destroys shifts the later ones down.
    static void SaveAll(QSettings* settings, const QString& dataFolder);
    // Sets the loading flag for the walk.
    static void LoadAll(QSettings* settings, const QString& dataFolder);
    static bool IsLoading();
    static const std::vector<IProject*>& Registry();

    // A participant that leaves its part out because a member of the data folder is there but damaged
    // (unreadable, empty, a pipe or device, not in its format) notes it, so that the user is told which part
    // was not loaded from which file. LoadAll starts with no notes; each is logged.
    static void NoteNotLoaded(const QString& part, const QString& file);
    // The notes since the last LoadAll began, one "part: file" each.
    static const QStringList& NotLoadedNotes();
    // True when something stands at path (a link counts, even a dangling one).
    static bool MemberPresent(const QString& path);

protected:
    // Registers again (a no-op when registered).
    void Register();
};

// ---- The project file and its data folder
//
// A project is an ini file "<base>.quorrelProject" with a data folder "<base>.quorreldata" beside it.
// Saving never writes into the files of the previous project: the new file and data folder are written
// as temporary siblings ("<base>.quorrelProject.saving", "<base>.quorreldata.saving") and only when
// every participant succeeded and the ini file was flushed without error are they swapped in by renames:
//   1. the old data folder is renamed to "<base>.quorreldata.old",
//   2. the new project file replaces the old one (one atomic rename),
//   3. the new data folder is renamed into place,
//   4. sub-folders of the old data folder that the new save did not write (and was not told to drop)
//      move into the new one, and the old folder is removed.
// The project file's rename is the commit point. A save that stops between two steps leaves a state
// RepairInterruptedSave recognises: a temporary project file still there means the commit did not
// happen (the old data folder goes back), a missing one means it did (the new data folder goes in).
namespace ProjectFile {

// Version keys of the files this program writes; a file above them is refused.
constexpr int kVersion = 300;
constexpr int kVersionMajor = 2;
constexpr int kVersionMinor = 13;
constexpr int kVersionBuild = 4078;
constexpr const char* kDataExtension = ".quorreldata";
// The largest project file and ini member of the data folder that is read; a project holds a few
// thousand keys, far below it.
constexpr int64_t kMaxFileBytes = int64_t(32) << 20;
constexpr int64_t kMaxMemberBytes = int64_t(1) << 20;

// Major × 10,000,000 + minor × 100,000 + build, in 64 bits (the keys are read from outside files).
int64_t PackedVersion(int64_t major, int64_t minor, int64_t build);

enum EVersionCheck : int {
    eVERSION_OK = 0,
    eVERSION_FILES_INCOMPATIBLE = 1,  // "Version" above kVersion
    eVERSION_BUILD_INCOMPATIBLE = 2,  // packed version above this program's
};
// Missing keys count as 0, so a file without version keys opens.
EVersionCheck CheckVersion(const QSettings& settings);

// Folder, base name and data folder of a project path ("/" separators).
struct SPaths {
    QString folder;      // up to the last "/"
    QString baseName;    // file name up to its last "."
    QString dataFolder;  // folder + "/" + baseName + ".quorreldata"
    static SPaths Of(const QString& projectPath);
};

// The main window's top-level keys, written in this order into the General section.
struct SHeader {
    bool postProcessing = false;  // the exposure dock was hidden when saving
    int saveMode = 8;
    bool actualProjectUndo = false;
    bool videoLoaded = false;
    QString videoFilePath;
    int videoFrameNumber = 0;
    float videoDuration = 1.0f;

    void Write(QSettings& settings) const;
    // Every key takes its default when absent; saveMode is 3 then.
    static SHeader Read(const QSettings& settings);
};

// The steps of a save after its temporaries are complete, in their order; the test hook is asked before
// each one.
enum ESaveStep : int {
    eSTEP_ASIDE = 0,   // rename the old data folder aside
    eSTEP_COMMIT = 1,  // replace the project file by the new one
    eSTEP_PLACE = 2,   // rename the new data folder into place
    eSTEP_CARRY = 3,   // carry the old sub-folders over and remove the old data folder
};
// Test hook; returning false makes the step fail as a failed rename would.
using StepHook = std::function<bool(ESaveStep step)>;
void SetStepHook(StepHook hook);

// What went wrong, for the message the caller posts: the path that could not be written.
struct SWriteResult {
    bool ok = false;
    QString failedPath;
};

// Writes the project at projectPath. fill gets the open ini object (empty) and the temporary data folder
// and writes everything; it reports a failure by throwing (any exception) or returning false.
// keepOutOfCarryOver names sub-folders of the old data folder that must not move into the new one.
SWriteResult Write(const QString& projectPath, const std::function<bool(QSettings&, const QString&)>& fill,
                   const QStringList& keepOutOfCarryOver = QStringList());

// Finishes or undoes a save that stopped between its steps (see above) and removes its leftovers. Safe
// to call on any path; returns false only when a needed rename failed.
bool RepairInterruptedSave(const QString& projectPath);

// The project file and its data folder both exist.
bool IsComplete(const QString& projectPath);

enum EOpenCheck : int {
    eOPEN_OK = 0,
    eOPEN_INCOMPLETE = 1,  // the project file or its data folder is missing
    eOPEN_REFUSED = 2,     // no regular file (a pipe, device or folder) or larger than kMaxFileBytes
};
// Whether the project at projectPath may be read, decided at once: nothing in the file's place is opened
// in a way that waits for a writer or reads without end.
EOpenCheck CheckOpenable(const QString& projectPath);

// Deletes a folder tree without following symbolic links; true when it is gone.
bool RemoveTree(const QString& path);

}  // namespace ProjectFile
