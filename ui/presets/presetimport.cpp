#include "ui/presets/presetimport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <iterator>

#include "gui/base/program.h"
#include "model/postprocessing/postprocessing.h"
#include "platform/inifile.h"
#include "platform/ownfile.h"
#include "ui/presets/presettexts.h"

namespace preset_import {

namespace {

QString Tr(const char* key) { return QCoreApplication::translate("HDRPresetsDockWidget", key); }

// The identity of a preset: three top-level keys compared as texts.
struct SIdentity {
    QString timeStamp, displayName, category;
    bool operator==(const SIdentity&) const = default;
};

SIdentity ReadIdentity(const QString& path)
{
    const QSettings file(path, QSettings::IniFormat);
    return {file.value("TimeStamp").toString(), file.value("DisplayName").toString(),
            file.value("Category").toString()};
}

bool IsInstalled(const SIdentity& identity, const QString& folder, const QString& pattern)
{
    const QDir dir(folder);
    bool found = false;
    // Both folders are read in full, as the whole listing is compared.
    for (const QString& name : dir.entryList({pattern}, QDir::Files, QDir::Name))
        found = (ReadIdentity(dir.filePath(name)) == identity) || found;
    return found;
}

QString FileNameOf(const QString& path)
{
    const QString slashes = QString(path).replace(u'\\', u'/');
    return slashes.mid(slashes.lastIndexOf(u'/') + 1);
}

// Report sections in their order, with the section each result goes to.
constexpr int kSectionOfResult[9] = {0, 3, 3, 3, 2, 1, 4, 3, 5};
constexpr int kSections = 6;
const char* const kHeadings[kSections] = {"Importierte Presets:",         "Bereits vorhandene Presets:",
                                          "Inkompatible Presets:",        "Fehlerhafte Presets:",
                                          "Zu Addons gehörende Presets:", "Presets mit mehr als %1 Operatoren:"};

// Operator groups of a preset file, counted up to one past the limit.
int OperatorCount(const QSettings& file)
{
    int count = 0;
    for (const QString& group : file.childGroups())
        if (group.startsWith(QLatin1String("Operator_")) && ++count > CPostProcessing::kMaxOperators) break;
    return count;
}

}  // namespace

// Each part is held to +-10^9 first (the keys come from outside files), so the product stays inside 64 bits
// and a larger part still compares as larger.
int64_t PackedVersion(int64_t major, int64_t minor, int64_t build)
{
    const auto bounded = [](int64_t v) { return std::clamp<int64_t>(v, -1000000000, 1000000000); };
    return (bounded(major) * 100 + bounded(minor)) * 100000 + bounded(build);
}

int64_t OwnPackedVersion()
{
    return PackedVersion(Program::kVersionMajor, Program::kVersionMinor, Program::kVersionBuild);
}

SPresetFolders InstalledFolders()
{
    return {Program::ProgramFolder() + QStringLiteral("/settings/"), Program::UserDataFolder()};
}

int ValidateImportFile(const QString& path, const SPresetFolders& folders)
{
    // A pipe, device or folder named like a preset would block the reader or never end: it is a file
    // without keys, refused at once.
    const platform::EOwnFile own = platform::CheckOwnFile(path, CPostProcessing::kMaxFileBytes);
    if (own != platform::EOwnFile::kOk) {
        std::printf("%s - preset to import is no readable preset file\n", qPrintable(path));
        return eNO_CATEGORY;
    }
    const QSettings file(path, QSettings::IniFormat);
    int result = eACCEPTED;
    if (!file.contains("TimeStamp")) {
        result = eNO_TIME_STAMP;
    } else {
        // Seconds since 1970 in 32 bits, as the program writes them; anything else is no time stamp.
        bool number = false;
        const qlonglong stamp = file.value("TimeStamp").toLongLong(&number);
        if (!number || stamp < 0 || stamp > qlonglong(UINT32_MAX)) {
            std::printf("%s - preset time stamp %s out of range\n", qPrintable(path),
                        qPrintable(file.value("TimeStamp").toString().left(40)));
            result = eNO_TIME_STAMP;
        }
    }
    if (!file.contains("DisplayName")) result = eNO_DISPLAY_NAME;
    if (!file.contains("Category")) result = eNO_CATEGORY;
    const bool versioned = file.contains("VersionFamily") && file.contains("VersionMajor") &&
                           file.contains("VersionMinor") && file.contains("VersionBuild");
    if (versioned) {
        // A value that is no number reads as 0; toLongLong keeps large numbers whole.
        const int64_t family = file.value("VersionFamily").toLongLong();
        const int64_t packed = PackedVersion(file.value("VersionMajor").toLongLong(),
                                             file.value("VersionMinor").toLongLong(),
                                             file.value("VersionBuild").toLongLong());
        if (family != kOwnFamily || packed > OwnPackedVersion()) result = eINCOMPATIBLE;
    }
    if (result == eACCEPTED && platform::CheckKeyCount(file) == platform::EIniWhole::kCutShort) result = eCUT_SHORT;
    // Every thumbnail and every render would walk an endless stack; the reader stops at the limit anyway.
    if (result == eACCEPTED && OperatorCount(file) > CPostProcessing::kMaxOperators) result = eTOO_MANY_OPERATORS;
    if (result != eACCEPTED) return result;
    if (path.contains(QLatin1String("pp_va_"))) return eADDON_PRESET;
    const SIdentity identity = ReadIdentity(path);
    const bool system = IsInstalled(identity, folders.systemFolder, QStringLiteral("quorrelpp_v3_*.ini"));
    const bool user = IsInstalled(identity, folders.userFolder, QStringLiteral("quorrelpp_vu_*.ini"));
    return system || user ? eALREADY_PRESENT : eACCEPTED;
}

void CImportReport::Add(int result, const QString& path)
{
    if (result < 0 || result >= int(std::size(kSectionOfResult))) return;
    const int section = kSectionOfResult[result];
    // The incompatible section's items carry two blanks after the dash.
    const QString item = section == 2 ? QStringLiteral("<br/> -  ") : QStringLiteral("<br/> - ");
    m_Items[section].append(item + FileNameOf(path));
}

QString CImportReport::Text() const
{
    QStringList sections;
    for (int s = 0; s < kSections; ++s) {
        if (m_Items[s].isEmpty()) continue;
        const QString colour = s == 0 ? QStringLiteral("#5fbf5f") : QStringLiteral("#bf5f5f");
        const QString heading = s == 5 ? Tr(kHeadings[s]).arg(CPostProcessing::kMaxOperators) : Tr(kHeadings[s]);
        sections.append(QStringLiteral("<font color=\"") + colour + QStringLiteral("\">") + heading +
                        m_Items[s].join(QString()) + QStringLiteral("</font>"));
    }
    return sections.join(QStringLiteral("<br/><br/>"));
}

QString ImportFiles(const QStringList& paths, const SPresetFolders& folders, IPresetImportHost& host)
{
    CImportReport report;
    for (const QString& chosen : paths) {
        const QString path = QString(chosen).replace(u'\\', u'/');
        int result = ValidateImportFile(path, folders);
        if (result == eACCEPTED) {
            host.CountUsage(QStringLiteral("m_iPresetsImported"));
            const QString target = host.NewUserPresetPath();
            QDir().mkpath(QFileInfo(target).absolutePath());
            // A failed copy leaves no file behind, so the file is faulty and gets no entry.
            if (QFile::copy(path, target))
                host.AddUserPreset(target);
            else
                result = eNO_CATEGORY;
        }
        report.Add(result, path);
    }
    host.RefreshSearchTags();
    return report.Text();
}

QString ExportFileName(const CPostProcessing& preset)
{
    const QString title = preset.GetTitle();
    return preset_texts::SafeFileName(title.isEmpty() ? Tr("MyPreset") : title);
}

bool ExportPreset(CPostProcessing& preset, const QString& path) { return preset.SaveAs(path, true); }

}  // namespace preset_import
