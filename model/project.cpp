#include "model/project.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <algorithm>
#include <cstdio>

#include "platform/inifile.h"
#include "platform/ownfile.h"
#include "platform/savefile.h"

namespace project {
std::vector<IProject*>& registry()
{
    static std::vector<IProject*> list;
    return list;
}
bool loading = false;
}  // namespace project

IProject::IProject() { Register(); }

IProject::~IProject()
{
    auto& list = project::registry();
    const auto it = std::find(list.begin(), list.end(), this);
    if (it != list.end()) list.erase(it);
}

void IProject::Register()
{
    auto& list = project::registry();
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

void IProject::SaveAll(QSettings* settings, const QString& dataFolder)
{
    for (size_t i = 0; i < project::registry().size(); ++i) project::registry()[i]->SaveProject(settings, dataFolder);
}

namespace project {
QStringList& notLoaded()
{
    static QStringList notes;
    return notes;
}
}  // namespace project

void IProject::NoteNotLoaded(const QString& part, const QString& file)
{
    std::printf("Project part not loaded: %s from %s\n", qPrintable(part), qPrintable(file));
    std::fflush(stdout);
    project::notLoaded().append(part + QStringLiteral(": ") + file);
}

const QStringList& IProject::NotLoadedNotes() { return project::notLoaded(); }

bool IProject::MemberPresent(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

void IProject::LoadAll(QSettings* settings, const QString& dataFolder)
{
    project::notLoaded().clear();
    project::loading = true;
    for (size_t i = 0; i < project::registry().size(); ++i) project::registry()[i]->LoadProject(settings, dataFolder);
    project::loading = false;
}

bool IProject::IsLoading() { return project::loading; }

const std::vector<IProject*>& IProject::Registry() { return project::registry(); }

// ---- The project file and its data folder

namespace project {

ProjectFile::StepHook& stepHook()
{
    static ProjectFile::StepHook hook;
    return hook;
}

bool stepAllowed(ProjectFile::ESaveStep step) { return !stepHook() || stepHook()(step); }

QString savingFile(const QString& projectPath) { return projectPath + QStringLiteral(".saving"); }
QString savingFolder(const ProjectFile::SPaths& paths) { return paths.dataFolder + QStringLiteral(".saving"); }
QString asideFolder(const ProjectFile::SPaths& paths) { return paths.dataFolder + QStringLiteral(".old"); }

bool isDir(const QString& path)
{
    const QFileInfo info(path);
    return info.isDir() && !info.isSymLink();
}

// A folder rename that never lands on an existing entry (POSIX would replace an empty folder).
bool renameFolder(const QString& from, const QString& to)
{
    if (QFileInfo::exists(to) || QFileInfo(to).isSymLink()) return false;
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

// Replaces to by from in one step.
bool replaceFile(const QString& from, const QString& to)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

// Moves every sub-folder of the old data folder that the new one lacks, unless it is named in keepOut;
// the old folder goes only when everything moved, so nothing the user had is lost on a failure.
bool carryOver(const QString& aside, const QString& data, const QStringList& keepOut)
{
    bool moved = true;
    const QStringList names = QDir(aside).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QString& name : names) {
        if (keepOut.contains(name) || QFileInfo::exists(data + QLatin1Char('/') + name)) continue;
        moved = renameFolder(aside + QLatin1Char('/') + name, data + QLatin1Char('/') + name) && moved;
    }
    return moved && ProjectFile::RemoveTree(aside);
}

}  // namespace project

namespace ProjectFile {

int64_t PackedVersion(int64_t major, int64_t minor, int64_t build)
{
    // The keys come from outside files: each part is held to +-10^9 first, so the sum stays far inside 64
    // bits and every larger part still compares as larger than any version of this program.
    const auto bounded = [](int64_t v) { return std::clamp<int64_t>(v, -1000000000, 1000000000); };
    return bounded(major) * 10000000 + bounded(minor) * 100000 + bounded(build);
}

EVersionCheck CheckVersion(const QSettings& settings)
{
    auto read = [&settings](const char* key) {
        return settings.contains(QLatin1String(key)) ? settings.value(QLatin1String(key)).toLongLong() : 0;
    };
    if (read("Version") > kVersion) return eVERSION_FILES_INCOMPATIBLE;
    const int64_t packed = PackedVersion(read("VersionMajor"), read("VersionMinor"), read("VersionBuild"));
    if (packed > PackedVersion(kVersionMajor, kVersionMinor, kVersionBuild)) return eVERSION_BUILD_INCOMPATIBLE;
    return eVERSION_OK;
}

SPaths SPaths::Of(const QString& projectPath)
{
    SPaths paths;
    const qsizetype slash = projectPath.lastIndexOf(QLatin1Char('/'));
    paths.folder = slash >= 0 ? projectPath.left(slash) : QString();
    const QString name = slash >= 0 ? projectPath.mid(slash + 1) : projectPath;
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    paths.baseName = dot >= 0 ? name.left(dot) : name;
    paths.dataFolder = paths.folder + QLatin1Char('/') + paths.baseName + QLatin1String(kDataExtension);
    return paths;
}

void SHeader::Write(QSettings& settings) const
{
    settings.setValue(QStringLiteral("Version"), kVersion);
    settings.setValue(QStringLiteral("VersionMajor"), kVersionMajor);
    settings.setValue(QStringLiteral("VersionMinor"), kVersionMinor);
    settings.setValue(QStringLiteral("VersionBuild"), kVersionBuild);
    settings.setValue(QStringLiteral("PostProcessing"), postProcessing);
    settings.setValue(QStringLiteral("SaveMode"), saveMode);
    settings.setValue(QStringLiteral("IsActualProjectUndo"), actualProjectUndo);
    settings.setValue(QStringLiteral("VideoIsLoaded"), videoLoaded);
    settings.setValue(QStringLiteral("VideoFilePath"), videoFilePath);
    settings.setValue(QStringLiteral("VideoFrameNr"), videoFrameNumber);
    settings.setValue(QStringLiteral("VideoDuration"), videoDuration);
}

SHeader SHeader::Read(const QSettings& settings)
{
    SHeader header;
    header.postProcessing = settings.value(QStringLiteral("PostProcessing"), false).toBool();
    header.saveMode = settings.value(QStringLiteral("SaveMode"), 3).toInt();
    header.actualProjectUndo = settings.value(QStringLiteral("IsActualProjectUndo"), false).toBool();
    header.videoLoaded = settings.value(QStringLiteral("VideoIsLoaded"), false).toBool();
    header.videoFilePath = settings.value(QStringLiteral("VideoFilePath"), QString()).toString();
    header.videoFrameNumber = settings.value(QStringLiteral("VideoFrameNr"), 0).toInt();
    header.videoDuration = settings.value(QStringLiteral("VideoDuration"), 1.0f).toFloat();
    return header;
}

void SetStepHook(StepHook hook) { project::stepHook() = std::move(hook); }

bool RemoveTree(const QString& path)
{
    const QFileInfo info(path);
    if (info.isSymLink()) return QFile::remove(path);
    if (!info.exists()) return true;
    return QDir(path).removeRecursively();
}

bool IsComplete(const QString& projectPath)
{
    const QFileInfo file(projectPath);
    return file.isFile() && project::isDir(SPaths::Of(projectPath).dataFolder);
}

EOpenCheck CheckOpenable(const QString& projectPath)
{
    // A pipe or device in the file's place is no file: refused before anything opens it.
    const platform::EOwnFile own = platform::CheckOwnFile(projectPath, kMaxFileBytes);
    if (own == platform::EOwnFile::kNotRegular || own == platform::EOwnFile::kTooLarge) return eOPEN_REFUSED;
    if (!IsComplete(projectPath)) return eOPEN_INCOMPLETE;
    return own == platform::EOwnFile::kOk ? eOPEN_OK : eOPEN_REFUSED;
}

bool RepairInterruptedSave(const QString& projectPath)
{
    using namespace project;
    const SPaths paths = SPaths::Of(projectPath);
    const QString tmpFile = savingFile(projectPath), tmpData = savingFolder(paths), aside = asideFolder(paths);
    const bool committed = !QFileInfo::exists(tmpFile);
    bool ok = true;
    if (!isDir(paths.dataFolder)) {
        if (committed && isDir(tmpData))
            ok = renameFolder(tmpData, paths.dataFolder);
        else if (isDir(aside))
            ok = renameFolder(aside, paths.dataFolder);
    }
    // What is left of an uncommitted save is only temporary.
    if (!committed) QFile::remove(tmpFile);
    if (isDir(tmpData)) RemoveTree(tmpData);
    if (isDir(aside) && isDir(paths.dataFolder)) ok = carryOver(aside, paths.dataFolder, QStringList()) && ok;
    return ok;
}

SWriteResult Write(const QString& projectPath, const std::function<bool(QSettings&, const QString&)>& fill,
                   const QStringList& keepOutOfCarryOver)
{
    using namespace project;
    SWriteResult result;
    const SPaths paths = SPaths::Of(projectPath);
    RepairInterruptedSave(projectPath);
    const QString tmpFile = savingFile(projectPath), tmpData = savingFolder(paths), aside = asideFolder(paths);
    auto fail = [&](const QString& failedPath) {
        QFile::remove(tmpFile);
        RemoveTree(tmpData);
        result.ok = false;
        result.failedPath = failedPath;
        return result;
    };

    // A link or special file where the save writes is never written through nor renamed over: that would
    // replace what the link points to, or a device. A stale temporary of that kind is only a name here.
    if (!platform::IsReplaceableFile(tmpFile)) QFile::remove(tmpFile);
    if (!platform::IsReplaceableFile(projectPath)) return fail(projectPath);
    const QFileInfo dataEntry(paths.dataFolder);
    if ((dataEntry.exists() || dataEntry.isSymLink()) && !isDir(paths.dataFolder)) return fail(paths.dataFolder);
    // An old data folder that cannot be moved and removed would be left behind half replaced.
    if (isDir(paths.dataFolder) && !QFileInfo(paths.dataFolder).isWritable()) return fail(paths.dataFolder);
    if (!QDir().mkdir(tmpData)) return fail(paths.folder);
    bool written = false;
    {
        QSettings settings(tmpFile, QSettings::IniFormat);
        if (!settings.isWritable()) return fail(projectPath);
        try {
            written = fill(settings, tmpData);
        } catch (...) {
            written = false;
        }
        // The ini writer reports no error when the disk runs full part way: the file is read back.
        if (written) platform::StampKeyCount(settings);
        written = written && platform::SyncIniChecked(settings);
    }
    if (!written || !QFileInfo(tmpFile).isFile()) return fail(projectPath);
    // The data files are written without waiting for the disk each; the new project must be on the disk
    // before the old one is moved aside, so that a crash after the save cannot leave a project of empty files.
    if (!platform::SyncFileSystemOf(tmpData)) return fail(paths.dataFolder);

    const bool hadData = isDir(paths.dataFolder);
    if (hadData && (!stepAllowed(eSTEP_ASIDE) || !renameFolder(paths.dataFolder, aside))) return fail(paths.dataFolder);
    if (!stepAllowed(eSTEP_COMMIT) || !replaceFile(tmpFile, projectPath)) {
        if (hadData) renameFolder(aside, paths.dataFolder);
        return fail(projectPath);
    }
    // Committed: from here a failure is finished by RepairInterruptedSave at the next open.
    if (!stepAllowed(eSTEP_PLACE) || !renameFolder(tmpData, paths.dataFolder)) {
        result.failedPath = paths.dataFolder;
        return result;
    }
    if (hadData && stepAllowed(eSTEP_CARRY)) carryOver(aside, paths.dataFolder, keepOutOfCarryOver);
    result.ok = true;
    return result;
}

}  // namespace ProjectFile
