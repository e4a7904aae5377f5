#pragma once
// The LUT database: a folder of ".cube" files offered as named LUT styles. The folder is "Lut/" in the
// family data folder unless the user set another one, which is remembered as "LUTDatabasePath" in
// "lutdatabasepath.ini" of the per-user folder. An entry's name is its file name with every ".cube"
// (any letter case) removed; its file is folder + name + ".cube". Folders are kept with "/" separators
// and one trailing slash. GUI thread.
#include <QString>
#include <QStringList>

namespace lut_database {

constexpr const char* kFolderFile = "lutdatabasepath.ini";
constexpr const char* kFolderKey = "LUTDatabasePath";
// Longest entry name kept (characters), well inside the file-name limits of common file systems.
constexpr int kMaxNameLength = 120;

// Home folder + "/BrimvaleData/Lut/".
QString DefaultFolder();
// userFolder: the per-user folder, ending in "/". The remembered folder, else the default one; returned
// as stored, whether it exists or not.
QString Folder(const QString& userFolder);
// Backslashes become slashes and one slash ends the text.
QString NormalisedFolder(const QString& folder);
// Stores the folder normalised and returns it.
QString SetFolder(const QString& userFolder, const QString& folder);

// The entry names of the folder: files matching "*.cube" in any letter case, sorted by character code
// (capitals first), each without its ".cube". A missing folder has none.
QStringList EntryNames(const QString& folder);
QString EntryPath(const QString& folder, const QString& name);

// The typed name as a plain file name inside the folder: path separators, "..", control characters and
// leading dots and blanks removed, at most kMaxNameLength characters. Empty when nothing is left.
QString SafeEntryName(const QString& typed);

// Writes the lattice (size n, title) as the entry of the typed name, creating the folder's last level
// when it is missing; an entry of that name is replaced. Returns the name used, empty when the name is
// unusable or the file could not be written (the reason in *error when given).
QString AddEntry(const QString& folder, const QString& typedName, int n, const QString& title,
                 const float* lattice, QString* error = nullptr);
// Removes the entry's file when it exists; false when it exists and cannot be removed.
bool DeleteEntry(const QString& folder, const QString& name);

}  // namespace lut_database
