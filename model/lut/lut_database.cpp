/*
 * Keeps colour lattices as named ".cube" files in one folder and remembers that folder in an ini
 * file. The code holds no list of its own: Folder looks the setting up and EntryNames lists the
 * directory at each call. The entry functions take the folder as an argument, and AddEntry passes
 * a typed name through SafeEntryName before EntryPath builds the path for cube::WriteFile.
 */
#include "model/lut/lut_database.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>

#include "gui/base/program.h"
#include "model/lut/cube_file.h"
#include "platform/inifile.h"

namespace lut_database {

namespace {

QString IniPath(const QString& userFolder) { return userFolder + QLatin1String(kFolderFile); }

const QString kCube = QStringLiteral(".cube");

}  // namespace

QString DefaultFolder() { return Program::FamilyFolder() + QStringLiteral("Lut/"); }

QString Folder(const QString& userFolder)
{
    const QString ini = IniPath(userFolder);
    if (QFileInfo::exists(ini)) {
        const QSettings settings(ini, QSettings::IniFormat);
        // An ini file without the key falls through to the default folder.
        if (settings.contains(QLatin1String(kFolderKey))) return settings.value(QLatin1String(kFolderKey)).toString();
    }
    return DefaultFolder();
}

QString NormalisedFolder(const QString& folder)
{
    QString text = folder;
    text.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!text.endsWith(QLatin1Char('/'))) text += QLatin1Char('/');
    return text;
}

QString SetFolder(const QString& userFolder, const QString& folder)
{
    const QString normalised = NormalisedFolder(folder);
    platform::WriteSettingsFile(IniPath(userFolder), [&normalised](QSettings& settings) {
        settings.setValue(QLatin1String(kFolderKey), normalised);
    });
    return normalised;
}

QStringList EntryNames(const QString& folder)
{
    QStringList files = QDir(folder).entryList({QStringLiteral("*.cube")}, QDir::Files, QDir::Name);
    std::sort(files.begin(), files.end());  // by character code: capitals before small letters
    QStringList names;
    for (QString file : files) {
        if (!file.contains(kCube, Qt::CaseInsensitive)) continue;
        names.append(file.remove(kCube, Qt::CaseInsensitive));
    }
    return names;
}

// Plain joining, so folder must already end in "/", as NormalisedFolder leaves it.
QString EntryPath(const QString& folder, const QString& name) { return folder + name + kCube; }

QString SafeEntryName(const QString& typed)
{
    // Separators go first because dropping one can join two dots: "a./.b" becomes "a..b" and then
    // "ab".
    QString name;
    for (const QChar c : typed)
        if (c != QLatin1Char('/') && c != QLatin1Char('\\') && c.category() != QChar::Other_Control) name += c;
    // Removing ".." can join two dots into a new pair ("...." -> ".." -> ""), so repeat until none is left.
    while (name.contains(QStringLiteral(".."))) name.remove(QStringLiteral(".."));
    while (!name.isEmpty() && (name.front() == QLatin1Char('.') || name.front().isSpace())) name.remove(0, 1);
    // The cut comes before the trailing blanks are chopped, since it can itself leave a blank at
    // the end.
    name.truncate(kMaxNameLength);
    while (!name.isEmpty() && name.back().isSpace()) name.chop(1);
    return name;
}

QString AddEntry(const QString& folder, const QString& typedName, int n, const QString& title,
                 const float* lattice, QString* error)
{
    const QString name = SafeEntryName(typedName);
    if (name.isEmpty()) {
        if (error != nullptr)
            *error = QCoreApplication::translate("HDRPostProcessingDockWidget", "LUT Name not usable");
        return QString();
    }
    QDir dir(folder);
    // The result of mkdir is not checked here; without the folder the write below fails and fills
    // *error.
    if (!dir.exists()) QDir().mkdir(folder);
    if (!cube::WriteFile(EntryPath(folder, name), n, title, lattice, error)) return QString();
    // Callers need this name, which can differ from the typed one, to find the entry again.
    return name;
}

bool DeleteEntry(const QString& folder, const QString& name)
{
    const QString path = EntryPath(folder, name);
    // An entry whose file is already gone counts as deleted.
    return !QFileInfo::exists(path) || QFile::remove(path);
}

}  // namespace lut_database
