/*
 * Saves and restores the RAW window's share of a project as ini files in one subfolder of the data
 * folder. Write empties that folder before it stores the state and, given a base name, one
 * profile; a failed step throws through Check. Read returns early instead of throwing: the main
 * ini must be small and parse, its major version must match, and then ReadProfile tests each
 * ".prf" file against its own name. The two sides are tied only by the group and key strings, so a
 * string changed in one must be changed in the other.
 */
#include "model/raw_module_project.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "gui/base/exceptions.h"
#include "platform/inifile.h"

namespace raw_module_project {

// Part of the profile file format: every check text mixes it in. Not a secret; it only ties a file to
// the name it was written under.
constexpr char kProfileFormatConstant[] = "quorrel-raw-profile-v1";

// The four area groups use this one key; only the group around it tells them apart. It is stored
// text, so with another spelling existing files would give the fallbacks.
const char* const kAreaKey = "HDRCollapsible::IsOpened()";

// The fallback passed to value() covers a missing key and the ok flag covers text that is no
// number, so an absent key and "abc" end alike.
int ReadInt(const QSettings& ini, const QString& key, int fallback)
{
    bool ok = false;
    const int value = ini.value(key, fallback).toInt(&ok);
    return ok ? value : fallback;
}

// Ini values come back as text, and QVariant's own conversion would take "no" for true. Here "
// TRUE " and "1" are true, "0" is false, and "no" or an empty text gives the fallback.
bool ReadBool(const QSettings& ini, const QString& key, bool fallback)
{
    const QVariant value = ini.value(key, fallback);
    // A missing key hands back the fallback itself, which is still a bool.
    if (value.typeId() == QMetaType::Bool) return value.toBool();
    const QString text = value.toString().trimmed().toLower();
    if (text == QLatin1String("true") || text == QLatin1String("1")) return true;
    if (text == QLatin1String("false") || text == QLatin1String("0")) return false;
    return fallback;
}

float ReadFloat(const QSettings& ini, const QString& key, float fallback)
{
    bool ok = false;
    const double value = ini.value(key, double(fallback)).toDouble(&ok);
    // Must come before the clamp, which would pass NaN through. So "nan" and "inf" give the
    // fallback, while 1.7 becomes 1.0 and -2 becomes 0.
    if (!ok || !std::isfinite(value)) return fallback;
    return float(std::clamp(value, 0.0, 1.0));
}

// A missing path or a folder fails too; a file of exactly 1048576 bytes still passes.
bool IsSmallFile(const QFileInfo& info)
{
    return info.isFile() && info.size() <= RawModuleProject::kMaxFileBytes;
}

// The exception is built without a text, so the printed line is what tells which step failed and
// on which path.
void Check(bool ok, const char* what, const QString& path)
{
    if (ok) return;
    std::printf("RawModuleProject -> %s failed: %s\n", what, qPrintable(path));
    throw Helper::CExceptionIOFailure();
}

}  // namespace raw_module_project

// The name goes in with its extension, as ReadProfile passes it. A renamed profile therefore gets
// another check text than the one it was written with.
QString CreateRawProfileHash(const QString& fileName)
{
    QByteArray bytes = fileName.toUtf8();
    bytes.append(raw_module_project::kProfileFormatConstant);
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

namespace RawModuleProject {

QString Folder(const QString& dataFolder) { return dataFolder + QStringLiteral("/RawModule"); }

QString IniFileName(const QString& folder) { return folder + QStringLiteral("/RawModule.ini"); }

void Write(const QString& dataFolder, const SRawModuleProjectState& state, const SRawModuleProjectProfile& video)
{
    using raw_module_project::Check;
    // A relative path would resolve against the current directory, and the removals below would
    // then empty a folder there.
    Check(!dataFolder.isEmpty() && QDir::isAbsolutePath(dataFolder), "data folder", dataFolder);
    const QString folder = Folder(dataFolder);
    // isDir() follows links, so the link test has to come first; it also catches a link whose
    // target is gone, for which exists() is false.
    const QFileInfo info(folder);
    // A link of that name (an old project's, or planted) is removed, never followed.
    if (info.isSymLink() || (info.exists() && !info.isDir()))
        Check(QFile::remove(folder), "removing", folder);
    // Asks the disk again, because info describes the path as it was before the removal above.
    if (!QFileInfo(folder).isDir()) Check(QDir(dataFolder).mkdir(QStringLiteral("RawModule")), "creating", folder);
    const QDir dir(folder);
    // A profile left from an earlier save would be picked up by Read as part of this project.
    // Subfolders are not listed and stay.
    for (const QFileInfo& file : dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Unsorted))
        Check(QFile::remove(file.absoluteFilePath()), "removing", file.absoluteFilePath());

    const QString iniName = IniFileName(folder);
    // Written whole or not at all: a full disk fails the save instead of leaving a member cut short.
    const bool written = platform::WriteIniFile(
        iniName,
        [&](QSettings& ini) {
            ini.setValue(QStringLiteral("VersionMajor"), kVersionMajor);
            ini.setValue(QStringLiteral("VersionMinor"), kVersionMinor);
            std::printf("CRawModule::SaveProject() -> Saving data version  V%d.%d\n", kVersionMajor, kVersionMinor);
            const QString key = QLatin1String(raw_module_project::kAreaKey);
            const std::pair<const char*, bool> areas[] = {{"OptionesAera", state.bOptionsOpen},
                                                          {"HistogrammAera", state.bHistogramOpen},
                                                          {"InformationAera", state.bInformationOpen}};
            for (const auto& [group, open] : areas) {
                ini.beginGroup(QLatin1String(group));
                ini.setValue(key, open);
                ini.endGroup();
            }
            // The groups nest, giving keys such as "ProtectAera/SData/iType"; each beginGroup
            // needs its endGroup or later keys land too deep.
            ini.beginGroup(QStringLiteral("ProtectAera"));
            ini.setValue(key, state.bProtectOpen);
            ini.beginGroup(QStringLiteral("SData"));
            ini.setValue(QStringLiteral("iType"), state.iProtectType);
            ini.setValue(QStringLiteral("bShow"), state.bProtectShow);
            ini.setValue(QStringLiteral("fSoften"), double(state.fProtectSoften));
            ini.endGroup();
            ini.endGroup();
            return true;
        },
        platform::EIniWrite::kReplace);
    Check(written, "writing", iniName);
    // The old profiles are already deleted here, so saving without a base name leaves a project
    // with no profile.
    if (video.strBaseName.isEmpty()) return;
    const QString file = video.strBaseName + QStringLiteral(".prf");
    // The name comes from the program, yet a name with a separator would leave the folder.
    Check(!file.contains(QLatin1Char('/')) && !file.contains(QLatin1Char('\\')), "profile name", file);
    const QString path = folder + QLatin1Char('/') + file;
    Check(platform::WriteIniFile(
              path, [&video](QSettings& ini) { return video.data.Store(ini), true; }, platform::EIniWrite::kReplace),
          "writing", path);
}

// The caller's profile stays untouched until the data has passed IsValid, because loading goes
// into a local record first.
bool ReadProfile(const QString& path, const SRawModuleData& defaults, SRawModuleProjectProfile& profile)
{
    const QFileInfo info(path);
    if (!raw_module_project::IsSmallFile(info)) return false;
    QSettings ini(path, QSettings::IniFormat);
    if (ini.status() != QSettings::NoError) return false;
    SRawModuleData data;
    data.Load(ini, defaults);
    if (!data.IsValid(CreateRawProfileHash(info.fileName()), 0)) return false;
    profile.data = data;
    profile.strBaseName.clear();
    const QString name = info.fileName();
    // Only the last extension is cut: "a.b.prf" gives "a.b". A dot in first place does not count,
    // so ".prf" keeps its whole name.
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    profile.strBaseName = dot > 0 ? name.left(dot) : name;
    return !profile.strBaseName.isEmpty();
}

// The result tells three outcomes apart: nothing usable (bFound false), an ini of another major
// version (bFound true, bLoaded false, the versions filled) and a full read (both true).
SRawModuleProjectRead Read(const QString& dataFolder, const SRawModuleData& defaults)
{
    using namespace raw_module_project;
    SRawModuleProjectRead result;
    if (dataFolder.isEmpty()) return result;
    const QString folder = Folder(dataFolder);
    const QFileInfo iniInfo(IniFileName(folder));
    if (!IsSmallFile(iniInfo)) return result;
    QSettings ini(iniInfo.filePath(), QSettings::IniFormat);
    if (ini.status() != QSettings::NoError) return result;
    result.bFound = true;
    result.iVersionMajor = ReadInt(ini, QStringLiteral("VersionMajor"), -1);
    result.iVersionMinor = ReadInt(ini, QStringLiteral("VersionMinor"), -1);
    std::printf("CRawModule::LoadProject() -> Found data version  V%d.%d\n", result.iVersionMajor,
                result.iVersionMinor);
    // A missing or unreadable major version was read as -1 and stops here as well. The minor
    // version is not compared.
    if (result.iVersionMajor != kVersionMajor) return result;

    const QString key = QLatin1String(kAreaKey);
    SRawModuleProjectState& s = result.state;
    const auto area = [&](const char* group, bool fallback) {
        ini.beginGroup(QLatin1String(group));
        const bool open = ReadBool(ini, key, fallback);
        ini.endGroup();
        return open;
    };
    // These fallbacks repeat the initialisers of SRawModuleProjectState, so a missing key and a
    // fresh state agree; change both together.
    s.bOptionsOpen = area("OptionesAera", true);
    s.bHistogramOpen = area("HistogrammAera", false);
    s.bInformationOpen = area("InformationAera", false);
    s.bProtectOpen = area("ProtectAera", false);
    ini.beginGroup(QStringLiteral("ProtectAera"));
    ini.beginGroup(QStringLiteral("SData"));
    s.iProtectType = std::max(0, ReadInt(ini, QStringLiteral("iType"), 0));
    s.bProtectShow = ReadBool(ini, QStringLiteral("bShow"), false);
    s.fProtectSoften = ReadFloat(ini, QStringLiteral("fSoften"), 1.0f);
    ini.endGroup();
    ini.endGroup();

    const QDir dir(folder);
    // A rejected profile does not end the loop, and each file gets a fresh record so that nothing
    // carries over from the one before.
    for (const QString& file : dir.entryList({QStringLiteral("*.prf")}, QDir::Files, QDir::Unsorted)) {
        SRawModuleProjectProfile profile;
        if (ReadProfile(dir.filePath(file), defaults, profile))
            result.profiles.append(profile);
        else
            std::printf("CRawModule::LoadProject() -> Skipping profile: %s\n", qPrintable(file));
    }
    result.bLoaded = true;
    return result;
}

}  // namespace RawModuleProject
