#include "ui/addons/addon_import.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>
#include <cstdint>

#include "gui/base/program.h"
#include "platform/inifile.h"

namespace {

const QString kPartSuffix = QStringLiteral(".addonpart");
const QString kOldSuffix = QStringLiteral(".addonold");

// A name a package may give for a sub-folder or file: no separators, no wildcards, not "." or "..".
bool IsPlainName(const QString& name)
{
    if (name == QLatin1String(".") || name == QLatin1String("..")) return false;
    for (const QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char('*') || c == QLatin1Char('?') ||
            c == QLatin1Char('[') || c == QLatin1Char(']') || c == QLatin1Char(':') || c.unicode() < 0x20)
            return false;
    }
    return true;
}

// path lies at or below folder (both canonical, folder without trailing "/").
bool IsAtOrBelow(const QString& path, const QString& folder)
{
    return !folder.isEmpty() && (path == folder || path.startsWith(folder + QLatin1Char('/')));
}

// The canonical form of a folder that may not exist yet: its nearest existing parent made canonical, the
// rest appended.
QString CanonicalFolder(const QString& folder)
{
    QString path = QDir::cleanPath(QDir(folder).absolutePath());
    QString rest;
    while (!path.isEmpty() && !QFileInfo::exists(path)) {
        const int slash = path.lastIndexOf(QLatin1Char('/'));
        if (slash <= 0) return QString();
        rest = path.mid(slash) + rest;
        path = path.left(slash);
    }
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? QString() : canonical + rest;
}

// A package file to copy: a regular file, no link, inside the package folder. A missing file (no dangling
// link either) passes: its copy fails, and the installation with it.
bool IsSafeSource(const QString& path, const QString& packageCanonical)
{
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink()) return true;
    if (info.isSymLink() || !info.isFile()) return false;
    return IsAtOrBelow(info.canonicalFilePath(), packageCanonical);
}

// A package sub-folder: absent (lists nothing), or a real folder, no link, inside the package.
bool IsSafeSubFolder(const QString& folder, const QString& packageCanonical)
{
    QString path = folder;
    while (path.endsWith(QLatin1Char('/'))) path.chop(1);
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink()) return true;
    if (info.isSymLink() || !info.isDir()) return false;
    return IsAtOrBelow(info.canonicalFilePath(), packageCanonical);
}

// A destination folder below "Addons/": absent or a real folder, never a link.
bool IsSafeDestinationFolder(const QString& folder)
{
    QString path = folder;
    while (path.endsWith(QLatin1Char('/'))) path.chop(1);
    const QFileInfo info(path);
    return !info.isSymLink() && (!info.exists() || info.isDir());
}

QStringList ListFiles(const QString& folder, const QString& filter)
{
    QStringList names = QDir(folder).entryList({filter}, QDir::Files, QDir::NoSort);
    std::sort(names.begin(), names.end());
    return names;
}

int FileSize32(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return 0;
    return int(uint32_t(uint64_t(file.size())));
}

// One installed file on its way into place: copied under a temporary name, then moved to its destination,
// a file it replaces kept under a backup name until the whole installation has succeeded, so that a
// failure at any later step can put the older installation back.
struct SPlacedFile {
    explicit SPlacedFile(const QString& path)
        : destination(path), part(path + kPartSuffix), backup(path + kOldSuffix)
    {
    }
    QString destination, part, backup;
    bool movedAside = false;
    bool placed = false;

    bool Place()
    {
        const QFileInfo old(destination);
        if (old.exists() || old.isSymLink()) {
            QFile::remove(backup);
            if (!QFile::rename(destination, backup)) return false;
            movedAside = true;
        }
        placed = QFile::rename(part, destination);
        return placed;
    }
    void Undo() const
    {
        QFile::remove(part);
        if (placed) QFile::remove(destination);
        if (movedAside) QFile::rename(backup, destination);
    }
    void Keep() const
    {
        if (movedAside) QFile::remove(backup);
    }
};

// Writes the bookkeeping file whole or not at all. Keys of an older bookkeeping file that the new entries
// do not overwrite stay.
bool WriteBookkeeping(const SAddonImportPlan& plan)
{
    const auto fill = [&plan](QSettings& ini) {
        ini.setValue(QStringLiteral("Amount"), int(plan.copies.size()));
        for (int k = 0; k < int(plan.copies.size()); ++k) {
            const QString& destination = plan.copies[size_t(k)].destination;
            ini.setValue(QStringLiteral("name%1").arg(k), destination);
            ini.setValue(QStringLiteral("size%1").arg(k), FileSize32(destination));
            ini.setValue(QStringLiteral("remove%1").arg(k), k < plan.firstSettings);
            ini.setValue(QStringLiteral("checksize%1").arg(k), k < plan.firstSettings || k >= plan.firstTexture);
        }
        return true;
    };
    return platform::WriteIniFile(plan.bookkeepingPath, fill, platform::EIniWrite::kUpdate);
}

}  // namespace

EAddonImportCheck PlanAddonImport(const QString& rawPath, const SAddonDescription& record,
                                  const QString& userDataFolder, SAddonImportPlan& plan)
{
    plan = SAddonImportPlan();
    if (record.family != Program::kAddonFamily || record.hash != Program::kAddonIdentity)
        return EAddonImportCheck::kIncompatible;
    if (AddonRequiredVersion(record) > Program::kAddonVersionNumber) return EAddonImportCheck::kVersion;

    QString path = rawPath;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    const QString package = path.left(slash + 1);
    const QString fileName = path.mid(slash + 1);
    const QString packageCanonical = QFileInfo(package.isEmpty() ? QStringLiteral(".") : package).canonicalFilePath();
    const QString addons = userDataFolder + QStringLiteral("Addons/");
    const QString addonsCanonical = CanonicalFolder(addons);

    // Every value of the package that becomes part of a path is a plain name.
    for (const QString* name : {&record.xml, &record.ppxml, &record.settings, &record.textures, &record.presets})
        if (!IsPlainName(*name)) return EAddonImportCheck::kIncompatible;
    if (fileName.isEmpty() || !IsPlainName(fileName) || packageCanonical.isEmpty() || addonsCanonical.isEmpty())
        return EAddonImportCheck::kIncompatible;
    // A package inside the add-on folder would be its own destination.
    if (IsAtOrBelow(packageCanonical, addonsCanonical)) return EAddonImportCheck::kIncompatible;
    for (const char* sub : {"", "xml/", "settings/", "textures/"})
        if (!IsSafeDestinationFolder(addons + QLatin1String(sub))) return EAddonImportCheck::kIncompatible;

    const auto sub = [&](const QString& name) { return name.isEmpty() ? package : package + name + QLatin1Char('/'); };
    const auto add = [&](const QString& source, const QString& destination) {
        plan.copies.push_back({source, destination});
        return IsSafeSource(source, packageCanonical);
    };
    if (!add(package + fileName, addons + fileName)) return EAddonImportCheck::kIncompatible;
    if (!record.ppxml.isEmpty() && !add(sub(record.xml) + record.ppxml, addons + QStringLiteral("xml/") + record.ppxml))
        return EAddonImportCheck::kIncompatible;
    plan.firstSettings = int(plan.copies.size());
    const QString settings = sub(record.settings);
    if (!IsSafeSubFolder(settings, packageCanonical)) return EAddonImportCheck::kIncompatible;
    for (const QString& name : ListFiles(settings, QStringLiteral("*.ini")))
        if (!add(settings + name, addons + QStringLiteral("settings/") + name)) return EAddonImportCheck::kIncompatible;
    plan.firstTexture = int(plan.copies.size());
    const QString textures = sub(record.textures);
    if (!IsSafeSubFolder(textures, packageCanonical)) return EAddonImportCheck::kIncompatible;
    for (const QString& name : ListFiles(textures, QStringLiteral("*.dat")))
        if (!add(textures + name, addons + QStringLiteral("textures/") + name)) return EAddonImportCheck::kIncompatible;

    plan.fileName = fileName;
    plan.bookkeepingPath = AddonBookkeepingPath(addons, fileName);
    return EAddonImportCheck::kReady;
}

bool RunAddonImport(const SAddonImportPlan& plan, const AddonFileCopier& copier)
{
    if (plan.copies.empty()) return false;
    const QString addons = QFileInfo(plan.bookkeepingPath).path() + QLatin1Char('/');
    // The folders this installation creates, so that a failed one can take them back as well.
    QStringList created;
    const auto makeFolder = [&created](const QString& folder) {
        if (QFileInfo::exists(folder)) return;
        created.prepend(folder);
        QDir().mkpath(folder);
    };
    makeFolder(addons);
    makeFolder(addons + QStringLiteral("xml"));
    if (plan.firstTexture > plan.firstSettings) makeFolder(addons + QStringLiteral("settings"));
    if (int(plan.copies.size()) > plan.firstTexture) makeFolder(addons + QStringLiteral("textures"));

    // First every copy under its temporary name.
    std::vector<SPlacedFile> files;
    bool ok = true;
    for (const SAddonCopy& copy : plan.copies) {
        SPlacedFile& file = files.emplace_back(copy.destination);
        QFile::remove(file.part);
        const bool copied = copier ? copier(copy.source, file.part) : QFile::copy(copy.source, file.part);
        if (!copied || FileSize32(file.part) != FileSize32(copy.source)) {
            ok = false;
            break;
        }
    }
    // Then each into place, and last the bookkeeping, which lists them.
    for (size_t i = 0; i < files.size() && ok; ++i) ok = files[i].Place();
    if (ok) ok = WriteBookkeeping(plan);
    if (!ok) {
        for (auto file = files.rbegin(); file != files.rend(); ++file) file->Undo();
        for (const QString& folder : created) QDir().rmdir(folder);
        return false;
    }
    for (const SPlacedFile& file : files) file.Keep();
    return true;
}

int RemoveAddonFiles(const QString& userDataFolder, const QString& fileName)
{
    const QString addons = userDataFolder + QStringLiteral("Addons/");
    const QString addonsCanonical = QFileInfo(addons).canonicalFilePath();
    const QString bookkeeping = AddonBookkeepingPath(addons, fileName);
    const QFileInfo bookkeepingInfo(bookkeeping);
    if (!IsPlainName(fileName) || addonsCanonical.isEmpty() || bookkeepingInfo.isSymLink() || !bookkeepingInfo.isFile())
        return -1;
    int deleted = 0;
    {
        const QSettings ini(bookkeeping, QSettings::IniFormat);
        const int amount = ini.value(QStringLiteral("Amount"), 0).toInt();
        if (amount <= 0) return -1;
        // Only the numbers the file holds, so a huge "Amount" costs nothing.
        for (const QString& key : ini.allKeys()) {
            if (!key.startsWith(QLatin1String("remove"))) continue;
            bool isNumber = false;
            const int j = key.mid(6).toInt(&isNumber);
            if (!isNumber || j < 0 || j >= amount || !ini.value(key).toBool()) continue;
            const QString listed = ini.value(QStringLiteral("name%1").arg(j)).toString();
            if (listed.isEmpty()) continue;
            const QFileInfo info(listed);
            if (info.isSymLink() || !info.isFile()) continue;
            const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
            if (folder != addonsCanonical && folder != addonsCanonical + QStringLiteral("/xml")) continue;
            if (QFile::remove(listed)) ++deleted;
        }
    }
    // With nothing deleted the add-on is still installed, so its bookkeeping stays with it.
    if (deleted > 0) QFile::remove(bookkeeping);
    return deleted;
}
