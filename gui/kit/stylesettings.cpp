/*
 * Keeps five style values in an INI file and hands them to the program's style state,
 * GUI::Style(). Every reader goes through Read(), which tells a missing file from a missing key,
 * and then converts and checks its own value. WriteStyleSettings stores the values and sets the
 * state in one call, while LoadStyleSettings fills the state from the readers. RemoveStyleSettings
 * deletes the file and leaves the state as it is.
 */
#include "gui/kit/stylesettings.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <cstdio>

#include "gui/base/program.h"
#include "gui/kit/style.h"
#include "platform/inifile.h"
#include "platform/ownfile.h"

namespace stylesettings {

// These names are the keys in the user's file, shared by the readers and the writer; after a
// rename, a value already stored would read as missing.
constexpr char kCode[] = "stylecode";
constexpr char kColor[] = "stylecolor";
constexpr char kBorder[] = "styleborder";
constexpr char kFontSize[] = "stylefontsize";
constexpr char kFontFamily[] = "stylefontfamily";

constexpr int kDefaultFontSizeStep = 2;

// The stored value of the key, or an invalid variant when the file does not exist.
QVariant Read(const char* key, bool* exists)
{
    const QString path = StyleSettingsPath();
    *exists = QFile::exists(path);
    // The flag lets a reader use its real default when there is no file; a missing key gives an
    // invalid variant instead, which converts to 0, false or empty.
    if (!*exists) return QVariant();
    const QSettings settings(platform::SettingsReadPath(path), QSettings::IniFormat);
    return settings.value(QLatin1String(key));
}

}  // namespace stylesettings

// Plain concatenation: UserDataFolder() has to end with a separator, or the file name would be
// glued to the folder's name.
QString StyleSettingsPath() { return Program::UserDataFolder() + QStringLiteral("stylecode.ini"); }

int StyleCodeFromFolderSettings()
{
    bool exists = false;
    const QVariant v = stylesettings::Read(stylesettings::kCode, &exists);
    // toInt() also gives 0 for text that is no number, so such an entry counts as code 0.
    int code = exists ? v.toInt() : GUI::kStyleCodeFreeColor;
    // A code that names no style (a hand-edited or damaged file) gives the free colour.
    if (code != GUI::kStyleCodeFreeColor && (code < 0 || code > GUI::kLastFixedStyleCode)) {
        std::printf("StyleCodeFromFolderSettings: %d is no style code, the free colour is used\n", code);
        code = GUI::kStyleCodeFreeColor;
    }
    std::printf("StyleCodeFromFolderSettings: %d\n", code);
    return code;
}

int StyleColorFromFolderSettings()
{
    bool exists = false;
    const QVariant v = stylesettings::Read(stylesettings::kColor, &exists);
    // The file holds the colour in decimal while the log shows hex: the default 0x5D564F is stored
    // as 6116943.
    int color = exists ? v.toInt() : GUI::kDefaultFreeColor;
    // 0xRRGGBB: anything outside 24 bits is no colour.
    if (color < 0 || color > 0xFFFFFF) {
        std::printf("StyleColorFromFolderSettings: %x is no colour, the default is used\n", unsigned(color));
        color = GUI::kDefaultFreeColor;
    }
    std::printf("StyleColorFromFolderSettings: %x\n", unsigned(color));
    return color;
}

bool StyleBorderFromFolderSettings()
{
    bool exists = false;
    const QVariant v = stylesettings::Read(stylesettings::kBorder, &exists);
    // For stored text, toBool() is false only for an empty string, "0" and "false"; a hand-written
    // "no" would read as true.
    const bool rounded = exists ? v.toBool() : false;
    std::printf("StyleBorderFromFolderSettings: %d\n", rounded ? 1 : 0);
    return rounded;
}

int StyleFontSizeFromFolderSettings()
{
    bool exists = false;
    const QVariant v = stylesettings::Read(stylesettings::kFontSize, &exists);
    const int step = exists ? v.toInt() : stylesettings::kDefaultFontSizeStep;
    std::printf("StyleFontSizeFromFolderSettings: %d\n", step);
    return step;
}

QString StyleFontFamilyFromFolderSettings()
{
    bool exists = false;
    const QVariant v = stylesettings::Read(stylesettings::kFontFamily, &exists);
    const QString family = exists ? v.toString() : QString();
    std::printf("StyleFontFamilyFromFolderSettings: %s\n", family.toLocal8Bit().constData());
    return family;
}

void WriteStyleSettings(int code, int color, bool rounded, int fontSizeStep, const QString& fontFamily)
{
    // The folder has to exist before the file can be created in it; mkpath does nothing when it is
    // already there.
    QDir().mkpath(Program::UserDataFolder());
    platform::WriteSettingsFile(StyleSettingsPath(), [&](QSettings& settings) {
        settings.setValue(QLatin1String(stylesettings::kCode), code);
        settings.setValue(QLatin1String(stylesettings::kColor), color);
        settings.setValue(QLatin1String(stylesettings::kBorder), rounded);
        settings.setValue(QLatin1String(stylesettings::kFontSize), fontSizeStep);
        settings.setValue(QLatin1String(stylesettings::kFontFamily), fontFamily);
    });
    // The arguments go in directly, not read back through the readers.
    GUI::Style().SetStyle(code, color, rounded, fontSizeStep, fontFamily);
}

void LoadStyleSettings()
{
    const int code = StyleCodeFromFolderSettings();
    const int color = StyleColorFromFolderSettings();
    const bool rounded = StyleBorderFromFolderSettings();
    const int step = StyleFontSizeFromFolderSettings();
    const QString family = StyleFontFamilyFromFolderSettings();
    GUI::Style().SetStyle(code, color, rounded, step, family);
}

bool RemoveStyleSettings()
{
    const QString path = StyleSettingsPath();
    // A file that was never there counts as success; only a failed delete gives false.
    return !QFile::exists(path) || QFile::remove(path);
}
