// The per-user dialog memory: folder-only paths, reading without creating, the format codes and their
// filters, and the start folder rules.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTemporaryDir>

#include "model/loading/dialog_memory.h"

using namespace dialog_memory;

TEST(DialogMemory, PathsAreStoredWithForwardSlashesAndFolderOnly)
{
    const struct {
        const char* path;
        bool folderOnly;
        const char* stored;
    } cases[] = {{"C:\\Bilder\\Urlaub\\bild.jpg", true, "C:/Bilder/Urlaub"},
                 {"bild.jpg", true, "bild.jpg"},
                 {"/home/u/pics", false, "/home/u/pics"},
                 {"/a/b/", true, "/a/b"}};
    // Folder-only cuts at the last slash: a path ending in one loses just that slash, and a bare
    // file name has nothing to cut and stays whole.
    for (const auto& c : cases)
        EXPECT_EQ(NormalisedDialogPath(QLatin1String(c.path), c.folderOnly), QLatin1String(c.stored)) << c.path;

    QTemporaryDir dir;
    // The memory file's name is appended directly to the folder, so the closing slash is needed.
    const QString folder = dir.path() + QLatin1Char('/');
    // The reads must come before the first SetLastDialogValue, which creates the file.
    EXPECT_TRUE(GetLastDialogValue(folder, QLatin1String(kDialogPathKey)).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(folder + QLatin1String(kSaveFormatFile))) << "reading never creates the file";
    EXPECT_EQ(LastSavedFormat(folder, QLatin1String(kSavedFormatKey), 1), 1);
    EXPECT_EQ(LastSavedFormat(folder, QLatin1String(kSavedStackFormatKey), 2), 2);
    SetLastDialogValue(folder, QStringLiteral("C:\\Bilder\\Urlaub\\bild.jpg"), QLatin1String(kDialogPathKey), true);
    EXPECT_EQ(GetLastDialogValue(folder, QLatin1String(kDialogPathKey)), QStringLiteral("C:/Bilder/Urlaub"));
    // The file exists by now but lacks this key, a different case from the missing file above.
    EXPECT_EQ(LastSavedFormat(folder, QLatin1String(kSavedFormatKey), 1), 1) << "a missing key keeps the default";
    SetLastFileFilter(folder, QStringLiteral("PNG (*.png)"));
    EXPECT_EQ(GetLastFileFilter(folder), QStringLiteral("PNG (*.png)"));
    // The video filter has its own entry, so storing the picture filter leaves it empty.
    EXPECT_TRUE(GetLastVideoFileFilter(folder).isEmpty());
}

// Case is ignored but spelling counts: tif is 0 and tiff is 2, while jpeg is unknown and gives -1
// like a path without an ending.
TEST(DialogMemory, FormatCodesFollowTheEnding)
{
    const struct {
        const char* path;
        int code;
    } cases[] = {{"a.tif", 0},  {"a.JPG", 1},   {"a.TIFF", 2}, {"a.hdr", 3},  {"a.exr", 4},  {"a.tif32", 5},
                 {"a.pfm", 6},  {"a.png", 7},   {"a.jp2", 8},  {"a.ppm", 9},  {"a.webp", 10}, {"a.bmp", -1},
                 {"a.jpeg", -1}, {"a", -1}};
    for (const auto& c : cases) EXPECT_EQ(FormatCodeOfPath(QLatin1String(c.path)), c.code) << c.path;
    EXPECT_EQ(SaveFilterOfFormatCode(1), QStringLiteral("Jpeg 8-Bit (*.jpg)"));
    EXPECT_EQ(SaveFilterOfFormatCode(2), QStringLiteral("TIFF 16-Bit (*.tiff)"));
    // This filter also lists *.tif, yet a path ending in .tif gives code 0, so a code cannot be
    // regained from every ending its filter accepts.
    EXPECT_EQ(SaveFilterOfFormatCode(5), QStringLiteral("TIFF 32-Bit (*.tif32 *.tif)"));
    // Codes run from 0 to 10, so 11 is the first without a filter.
    EXPECT_TRUE(SaveFilterOfFormatCode(11).isEmpty());
}

// The source's folder wins over the default folder, that over the remembered one, and the pictures
// folder serves when all three are empty. The chosen folder is returned unchanged, its closing
// slash included.
TEST(DialogMemory, StartFolderRules)
{
    const struct {
        const char* remembered;
        const char* defaultFolder;
        const char* source;
        const char* expected;
    } cases[] = {{"/last", "", "", "/last"},
                 {"/last", "/default", "", "/default"},
                 {"", "", "", "/Pictures"},
                 {"/last", "/default", "D:/Shots/", "D:/Shots/"}};
    for (const auto& c : cases)
        EXPECT_EQ(StartFolder(QLatin1String(c.remembered), QLatin1String(c.defaultFolder), QStringLiteral("/Pictures"),
                              QLatin1String(c.source)),
                  QLatin1String(c.expected));
}
