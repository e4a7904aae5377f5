/*
 * Settles the add-on folder in two independent steps, both working from the ini bookkeeping files
 * beside the descriptions. The clean-up lists the files in the textures and settings folders,
 * strikes out whatever a bookkeeping file names and deletes the rest. The loading step fills the
 * caller's table from the descriptions and accepts an add-on only if family, version and recorded
 * file sizes agree. The steps share no state but the files on disk, and both call the log callback
 * unconditionally, so it must not be empty.
 */
#include "ui/addons/addon_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>
#include <cstdint>

#include "gui/base/program.h"

namespace {

// Closes the log block of each of the two start-up steps.
const QString kAddonLogRule(61, QLatin1Char('_'));

// Files of a folder matching filter, in plain character order whatever the locale. withLinks adds links
// whose target is missing (listed as system entries), so the maintenance can see and remove them.
QStringList ListAddonFiles(const QString& folder, const QString& filter, bool withLinks = false)
{
    QDir::Filters kinds = QDir::Files;
    if (withLinks) kinds |= QDir::System;
    QStringList names = QDir(folder).entryList({filter}, kinds, QDir::NoSort);
    std::sort(names.begin(), names.end());
    return names;
}

// A folder that is itself a link could lead the maintenance anywhere; such a folder is left alone.
bool IsLinkedAddonFolder(const QString& folder)
{
    // The trailing "/" has to go first: with it the path would lead to the link's target, and the
    // link itself would go unnoticed.
    QString path = folder;
    while (path.endsWith(QLatin1Char('/'))) path.chop(1);
    return QFileInfo(path).isSymLink();
}

// The size of a regular file cut to signed 32 bits, 0 when there is none or it cannot be opened. Only
// regular files are opened, so a listed pipe or device never blocks or is touched.
int ListedFileSize(const QString& path)
{
    if (path.isEmpty()) return 0;
    const QFileInfo info(path);
    if (!info.isFile()) return 0;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return 0;
    // The importer records sizes with the same cut, so large files still compare equal: 3221225472
    // bytes become -1073741824 on both sides.
    return int(uint32_t(uint64_t(file.size())));
}

// The entry numbers 0..amount - 1 that have a key prefix + number, ascending. Read from the keys the file
// holds, so a huge "Amount" costs nothing.
QList<int> BookkeepingEntryNumbers(const QSettings& ini, const QString& prefix, int amount)
{
    QList<int> numbers;
    for (const QString& key : ini.allKeys()) {
        if (!key.startsWith(prefix)) continue;
        bool ok = false;
        const QString digits = key.mid(prefix.size());
        const int j = digits.toInt(&ok);
        // Converting the number back rejects spellings such as "01" or "+1", which callers could
        // not find again when they rebuild the key from the number. With amount 3 and the keys
        // name0, name2, name01 and name3, the result is 0 and 2.
        if (ok && j >= 0 && j < amount && QString::number(j) == digits) numbers << j;
    }
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

// Refuses an empty name as well, so an accepted add-on that gives no preset prefix adds nothing to
// the list.
bool IsPlainPresetPrefix(const QString& name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) return false;
    for (const QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char('*') || c == QLatin1Char('?') ||
            c == QLatin1Char('[') || c == QLatin1Char(']') || c == QLatin1Char(':') || c.unicode() < 0x20)
            return false;
    }
    return true;
}

}  // namespace

void ReadAddonDescription(const QString& path, SAddonDescription& record)
{
    // Resetting first means a reused record keeps nothing of an earlier add-on, even when the file
    // is missing.
    record = SAddonDescription();
    if (!QFileInfo(path).isFile()) return;
    QSettings ini(path, QSettings::IniFormat);
    const auto readBool = [&](const char* key, bool& field) {
        const QString k = QLatin1String(key);
        // A key that is absent leaves the default alone. This matters most for the numbers: a
        // missing family stays -1, whereas reading it without the check would give 0.
        if (ini.contains(k)) field = ini.value(k).toBool();
    };
    const auto readText = [&](const char* key, QString& field) {
        const QString k = QLatin1String(key);
        if (ini.contains(k)) field = ini.value(k).toString();
    };
    const auto readInt = [&](const char* key, int& field) {
        const QString k = QLatin1String(key);
        if (ini.contains(k)) field = ini.value(k).toInt();
    };
    readText("Addon/name", record.name);
    readBool("Addon/textures_2d", record.textures2d);
    readBool("Addon/textures_3d", record.textures3d);
    readBool("Addon/textures_an", record.texturesAn);
    readBool("Addon/textures_li", record.texturesLi);
    readBool("Addon/textures_nat", record.texturesNat);
    readBool("Addon/textures_cd0", record.texturesCd0);
    readBool("Addon/textures_cd2", record.texturesCd2);
    readText("Addon/ppxml", record.ppxml);
    readText("Addon/settings", record.settings);
    readText("Addon/textures", record.textures);
    readText("Addon/xml", record.xml);
    readText("Addon/presets", record.presets);
    readInt("Addon/hash", record.hash);
    readInt("Addon/addonversion", record.addonVersion);
    readInt("Addon/family", record.family);
    readInt("Addon/majorversion", record.majorVersion);
    readInt("Addon/minorversion", record.minorVersion);
    readInt("Addon/buildversion", record.buildVersion);
}

int AddonRequiredVersion(const SAddonDescription& record)
{
    // Unsigned arithmetic wraps where the signed would overflow; the result is read back as signed.
    const uint32_t major = uint32_t(record.majorVersion);
    const uint32_t minor = uint32_t(record.minorVersion);
    const uint32_t build = uint32_t(record.buildVersion);
    // Version 2, 5, build 17 gives (200 + 5) x 100000 + 17 = 20500017. Minor values below 100 and
    // builds below 100000 keep the fields from running into each other, so that comparing the
    // numbers compares the versions.
    return int((major * 100u + minor) * 100000u + build);
}

bool AddonFitsProgram(const SAddonDescription& record)
{
    return record.family == Program::kAddonFamily && AddonRequiredVersion(record) <= Program::kAddonVersionNumber;
}

QString AddonBookkeepingPath(const QString& folder, const QString& fileName)
{
    // Only the last "." counts: "pack.v2.praddon" gives "pack.v2.ini". A name that already ends in
    // ".ini" comes back unchanged, which the clean-up relies on when it passes bookkeeping names.
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    return folder + (dot < 0 ? fileName : fileName.left(dot)) + QStringLiteral(".ini");
}

// Reads all kAddonSlots entries, so the table must have that many. Run it after LoadAddons, which
// decides the accepted flags.
QStringList AddonPresetPrefixes(const SAddonDescription* table)
{
    QStringList prefixes;
    for (int i = 0; i < kAddonSlots; ++i) {
        if (table[i].accepted && IsPlainPresetPrefix(table[i].presets)) prefixes << table[i].presets;
    }
    return prefixes;
}

void RemoveOrphanedAddonFiles(const QString& userDataFolder, const AddonLog& log)
{
    const QString addonFolder = userDataFolder + QStringLiteral("Addons/");
    const QString texturesFolder = addonFolder + QStringLiteral("textures/");
    const QString settingsFolder = addonFolder + QStringLiteral("settings/");
    const QString catalogueFolder = addonFolder + QStringLiteral("xml/");
    const bool linked = IsLinkedAddonFolder(addonFolder);

    const QStringList bookkeeping = ListAddonFiles(addonFolder, QStringLiteral("*.ini"));
    QStringList candidates;
    for (const QString& folder : {texturesFolder, settingsFolder}) {
        // Files behind a linked folder never become candidates, so the deletion below cannot reach
        // them.
        if (linked || IsLinkedAddonFolder(folder)) continue;
        for (const QString& name : ListAddonFiles(folder, QStringLiteral("*.*"), true)) candidates << folder + name;
    }

    log(QStringLiteral("Removing unused Addon files..."));
    for (const QString& name : bookkeeping) {
        if (candidates.isEmpty()) break;
        const QString path = AddonBookkeepingPath(addonFolder, name);
        if (!QFileInfo(path).isFile()) continue;
        const QSettings ini(path, QSettings::IniFormat);
        // An ini file without "Amount" is not treated as bookkeeping and protects no file.
        if (!ini.contains(QStringLiteral("Amount"))) continue;
        const int amount = ini.value(QStringLiteral("Amount")).toInt();
        for (const int j : BookkeepingEntryNumbers(ini, QStringLiteral("name"), amount)) {
            if (candidates.isEmpty()) break;
            QString listed = ini.value(QStringLiteral("name%1").arg(j)).toString();
            if (listed.isEmpty()) continue;
            // Paths are compared as plain text, so an entry protects a file only when it is
            // spelled exactly as folder + name above. The importer writes its destinations in that
            // form.
            candidates.removeAll(listed);
            listed.replace(QStringLiteral(".dat"), QStringLiteral(".jpg"));
            candidates.removeAll(listed);
            // Works on the name already changed above: "a.dat" becomes "a.jpg" and then "a.tif",
            // so one entry strikes out all three. An entry that names "a.jpg" protects "a.tif" in
            // the same way.
            listed.replace(QStringLiteral(".jpg"), QStringLiteral(".tif"));
            candidates.removeAll(listed);
        }
    }
    for (const QString& path : std::as_const(candidates)) {
        log(QStringLiteral(" Removing: ") + path);
        // Only what was listed directly inside the two folders: a plain file, or a link as a link.
        const QFileInfo info(path);
        // Checked again right before deleting. For a link, QFile::remove takes away the link and
        // not its target.
        if (info.isSymLink() || info.isFile()) QFile::remove(path);
    }

    log(QStringLiteral("Removing unused Addon directories..."));
    // The sub-folders go before the add-on folder, since rmdir only removes an empty directory.
    // For the same reason a folder holding something the filter does not list, such as a
    // sub-folder, stays on disk.
    for (const QString& folder : {texturesFolder, settingsFolder, catalogueFolder}) {
        if (!ListAddonFiles(folder, QStringLiteral("*.*")).isEmpty()) continue;
        if (!linked && !IsLinkedAddonFolder(folder)) QDir().rmdir(folder);
        log(folder);
    }
    if (ListAddonFiles(addonFolder, QStringLiteral("*.*")).isEmpty()) {
        if (!linked) QDir().rmdir(addonFolder);
        log(addonFolder);
    }
    log(kAddonLogRule);
}

void LoadAddons(const QString& userDataFolder, SAddonDescription* table, const AddonLog& log)
{
    const QString addonFolder = userDataFolder + QStringLiteral("Addons/");
    log(QStringLiteral("Loading Addons..."));
    // Clears the whole table, so slots beyond the descriptions found are empty and nothing of an
    // earlier call remains.
    for (int i = 0; i < kAddonSlots; ++i) table[i] = SAddonDescription();

    const QStringList files = ListAddonFiles(addonFolder, QStringLiteral("*.praddon"));
    // Descriptions beyond the 128th in name order are not read at all.
    const int n = std::min<int>(kAddonSlots, int(files.size()));
    for (int i = 0; i < n; ++i) {
        SAddonDescription& slot = table[i];
        ReadAddonDescription(addonFolder + files[i], slot);
        if (!AddonFitsProgram(slot)) {
            slot.status = 1;
        } else {
            const QString path = AddonBookkeepingPath(addonFolder, files[i]);
            // Without a bookkeeping file, or with an "Amount" below 1, the slot keeps accepted
            // false and status 0. IsKnown() then treats it as empty although its description has
            // been read, and the log line says rejected.
            if (QFileInfo(path).isFile()) {
                const QSettings ini(path, QSettings::IniFormat);
                const int amount = ini.value(QStringLiteral("Amount"), 0).toInt();
                if (amount >= 1) {
                    slot.status = 0;
                    // Accepted provisionally; the first wrong size below withdraws it.
                    slot.accepted = true;
                    for (const int k : BookkeepingEntryNumbers(ini, QStringLiteral("checksize"), amount)) {
                        // The importer sets this flag to false for the settings files, so a change
                        // in their size does not cost the add-on its acceptance.
                        if (!ini.value(QStringLiteral("checksize%1").arg(k), false).toBool()) continue;
                        const QString listed = ini.value(QStringLiteral("name%1").arg(k)).toString();
                        const int expected = ini.value(QStringLiteral("size%1").arg(k), 0).toInt();
                        // A file that is missing or cannot be opened counts as size 0 and so fails
                        // against any other recorded size.
                        const int actual = ListedFileSize(listed);
                        if (expected == actual) continue;
                        // Both fields change together, because accepted implies status 0. The loop
                        // then stops, so only the first mismatch of an add-on is logged.
                        slot.accepted = false;
                        slot.status = 2;
                        log(QStringLiteral(" Addon File %1 -> wrong size: %2/%3").arg(listed).arg(expected).arg(actual));
                        break;
                    }
                }
            }
        }
        log(QStringLiteral(" Addon '") + slot.name + (slot.accepted ? QStringLiteral("' accepted") : QStringLiteral("' rejected")));
    }
    log(kAddonLogRule);
}
