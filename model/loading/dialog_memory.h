#pragma once
// Where file dialogs start and what they remember, in small ini files of the per-user folder:
// "lastsaveformat.ini" (the last folder, "lastDialogPath", and the last result and stacking formats),
// "lastfilefilter.ini" and "lastvideofilefilter.ini" (the filter last chosen in the image and video open
// dialogs, "FileFilter"). Reading never creates a file; a missing file or key reads as empty text or the
// format default.
#include <QString>

namespace dialog_memory {

constexpr const char* kSaveFormatFile = "lastsaveformat.ini";
constexpr const char* kFileFilterFile = "lastfilefilter.ini";
constexpr const char* kVideoFileFilterFile = "lastvideofilefilter.ini";
constexpr const char* kDialogPathKey = "lastDialogPath";
constexpr const char* kSavedFormatKey = "lastSavedFormat";
constexpr const char* kSavedStackFormatKey = "lastSavedStackFormat";
constexpr const char* kFileFilterKey = "FileFilter";

// Backslashes become forward slashes; folderOnly cuts the text before its last slash (a text without
// one stays whole).
QString NormalisedDialogPath(const QString& path, bool folderOnly);

// userFolder: the per-user folder, ending in "/".
void SetLastDialogValue(const QString& userFolder, const QString& path, const QString& key, bool folderOnly);
QString GetLastDialogValue(const QString& userFolder, const QString& key);
void SetLastFileFilter(const QString& userFolder, const QString& filter);
QString GetLastFileFilter(const QString& userFolder);
void SetLastVideoFileFilter(const QString& userFolder, const QString& filter);
QString GetLastVideoFileFilter(const QString& userFolder);

// The result save's format codes 0..10 in the order of the save dialogs' lists.
QString SaveFilterOfFormatCode(int code);  // empty for any other code
// The code of a file name's ending (".tif" 0 ... ".webp" 10), -1 for an ending without a code.
int FormatCodeOfPath(const QString& path);
// The stored code of key, or fallback when the file or the key is missing (1 for the result, 2 for
// stacking).
int LastSavedFormat(const QString& userFolder, const QString& key, int fallback);
void SetLastSavedFormat(const QString& userFolder, const QString& key, int code);

// The start folder of an open dialog: the remembered folder, replaced by the options' default folder
// when that is set, else the Pictures folder when still empty; sourcePath (a host hand-over's folder)
// replaces it when given.
QString StartFolder(const QString& remembered, const QString& defaultFolder, const QString& picturesFolder,
                    const QString& sourcePath);

}  // namespace dialog_memory
