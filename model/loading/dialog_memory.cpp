/*
 * Keeps dialog folders, filters and format codes as single keys in ini files, and translates
 * between format codes, filter texts and file endings. The setters go through Write, while the
 * text getters share Read; LastSavedFormat opens the file itself because it must tell a missing or
 * non-numeric value from a stored code. Nothing is cached here, so each getter looks at the file
 * again.
 */
#include "model/loading/dialog_memory.h"
#include "platform/inifile.h"

#include <QFileInfo>
#include <QSettings>
#include <QStringList>
#include <iterator>

namespace dialog_memory {

namespace {

QString FilePath(const QString& userFolder, const char* file) { return userFolder + QLatin1String(file); }

QString Read(const QString& userFolder, const char* file, const char* key)
{
    const QString path = FilePath(userFolder, file);
    // Tested before QSettings is constructed; a missing key further down gives an invalid
    // QVariant, whose text is empty too.
    if (!QFileInfo::exists(path)) return QString();
    const QSettings settings(path, QSettings::IniFormat);
    return settings.value(QLatin1String(key)).toString();
}

void Write(const QString& userFolder, const char* file, const char* key, const QVariant& value)
{
    platform::WriteSettingsFile(FilePath(userFolder, file),
                                [key, &value](QSettings& settings) { settings.setValue(QLatin1String(key), value); });
}

// The index is the format code that gets stored, so reordering or inserting entries would change
// the meaning of saved settings. Keep it parallel to kCodeEndings.
constexpr const char* kSaveFilters[] = {
    "TIF 8-Bit (*.tif)",     "Jpeg 8-Bit (*.jpg)",          "TIFF 16-Bit (*.tiff)",
    "Radiance RGBE (*.hdr)", "Open EXR (*.exr)",            "TIFF 32-Bit (*.tif32 *.tif)",
    "Portable Floatmap 32-Bit (*.pfm)", "PNG 16-Bit (*.png)", "Jpeg 16-Bit (*.jp2)",
    "PPM 16-Bit (*.ppm)",    "Webp 8-Bit (*.webp)",
};

// The endings of the codes; each compared with as many last characters as it has, so ".tif32" gives 5
// alone and ".tiff" 2 alone.
constexpr const char* kCodeEndings[] = {".tif", ".jpg", ".tiff", ".hdr", ".exr", ".tif32",
                                        ".pfm", ".png", ".jp2",  ".ppm", ".webp"};

}  // namespace

QString NormalisedDialogPath(const QString& path, bool folderOnly)
{
    QString text = path;
    text.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (folderOnly) {
        // "C:\a\b.tif" has become "C:/a/b.tif" by now and is cut to "C:/a"; "/a/b/" loses just its
        // final slash, and "/x.tif" becomes empty.
        const qsizetype slash = text.lastIndexOf(QLatin1Char('/'));
        if (slash >= 0) text.truncate(slash);
    }
    return text;
}

void SetLastDialogValue(const QString& userFolder, const QString& path, const QString& key, bool folderOnly)
{
    // The Latin-1 temporary lives until this statement ends, so the key pointer is valid only
    // during the call.
    Write(userFolder, kSaveFormatFile, key.toLatin1().constData(), NormalisedDialogPath(path, folderOnly));
}

QString GetLastDialogValue(const QString& userFolder, const QString& key)
{
    return Read(userFolder, kSaveFormatFile, key.toLatin1().constData());
}

void SetLastFileFilter(const QString& userFolder, const QString& filter)
{
    Write(userFolder, kFileFilterFile, kFileFilterKey, filter);
}

QString GetLastFileFilter(const QString& userFolder) { return Read(userFolder, kFileFilterFile, kFileFilterKey); }

void SetLastVideoFileFilter(const QString& userFolder, const QString& filter)
{
    // Same key as the image filter but in another file, so neither overwrites the other.
    Write(userFolder, kVideoFileFilterFile, kFileFilterKey, filter);
}

QString GetLastVideoFileFilter(const QString& userFolder)
{
    return Read(userFolder, kVideoFileFilterFile, kFileFilterKey);
}

QString SaveFilterOfFormatCode(int code)
{
    if (code < 0 || code >= int(std::size(kSaveFilters))) return QString();
    return QLatin1String(kSaveFilters[code]);
}

int FormatCodeOfPath(const QString& path)
{
    const QString lower = path.toLower();
    // Code 5 is found through ".tif32" alone: a 32-bit TIFF named "a.tif" gives 0.
    for (int code = 0; code < int(std::size(kCodeEndings)); ++code)
        if (lower.endsWith(QLatin1String(kCodeEndings[code]))) return code;
    return -1;
}

int LastSavedFormat(const QString& userFolder, const QString& key, int fallback)
{
    const QString path = FilePath(userFolder, kSaveFormatFile);
    if (!QFileInfo::exists(path)) return fallback;
    const QSettings settings(path, QSettings::IniFormat);
    bool ok = false;
    const uint code = settings.value(key).toUInt(&ok);
    // Text such as "abc" gives the fallback, but a number is not range-checked: 99 comes back as
    // 99, for which SaveFilterOfFormatCode returns empty text.
    return ok ? int(code) : fallback;
}

void SetLastSavedFormat(const QString& userFolder, const QString& key, int code)
{
    Write(userFolder, kSaveFormatFile, key.toLatin1().constData(), uint(code));
}

QString StartFolder(const QString& remembered, const QString& defaultFolder, const QString& picturesFolder,
                    const QString& sourcePath)
{
    QString folder = remembered;
    // The order of these tests sets the precedence, the last match winning.
    if (!defaultFolder.isEmpty()) folder = defaultFolder;
    if (folder.isEmpty()) folder = picturesFolder;
    if (!sourcePath.isEmpty()) folder = sourcePath;
    return folder;
}

}  // namespace dialog_memory
