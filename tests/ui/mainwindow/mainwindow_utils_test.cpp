// Small services of the main window: collapsible states, the program identifier, size helpers, image
// files with unusual paths, the folder services and the buffer files.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QStatusBar>
#include <QTextBrowser>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>
#include <vector>

#include "gui/kit/style.h"
#include "model/loading/image_files.h"
#include "model/side_files.h"
#include "app/helper/side_file_routines.h"
#include "tests/ui/mainwindow/shared_window.h"
#include "tests/temp_home.h"
#include "ui/about/aboutwindow.h"
#include "ui/mainwindow/mainwindow.h"

namespace {

// Creates the parent folders as well. The ASSERT leaves only this helper, not the calling test,
// which goes on after a failed open.
void WriteFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A missing or unreadable file gives an empty array, just like an empty file, so the tests compare
// with content that is not empty.
QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The folder helpers do not depend on what the window shows: the suite shares one window.
class MainWindowUtilities : public test_support::SharedWindowTest {
protected:
    // A new folder for each test, as the fixture object is made anew each time, while the window
    // is shared.
    QTemporaryDir temp;
};

}  // namespace

// The About window the main window builds names the home page; it was built without it ("Home page:").
TEST_F(MainWindowUtilities, AboutWindowNamesTheHomePage)
{
    auto* about = window->findChild<HDRAboutWindow*>(QStringLiteral("about_window"));
    ASSERT_NE(about, nullptr);
    const QString text = about->Browser(0)->toPlainText();
    EXPECT_TRUE(text.contains(QStringLiteral("Home page: ") + HDRMainWindow::tr("HomepageURL NEUTRAL"))) << text.toStdString();
}

// The start's notices go to the status line. It had no text colour of its own, so they were drawn black on
// the dark window: the channel notice was all but invisible. The text stands out from the line's background.
TEST_F(MainWindowUtilities, StatusLineNoticesStandOutFromTheirBackground)
{
    QStatusBar* line = window->statusBar();
    // Gives the line a known extent, so that the message lies on the left and the right end stays
    // free for the background sample.
    line->resize(600, 30);
    line->showMessage(QStringLiteral("MMMMMMMMMMMMMMMMMMMM"));
    const QImage shot = line->grab().toImage();
    ASSERT_FALSE(shot.isNull());
    // Five pixels from the right edge at half height, which the message must not reach; a longer
    // text would turn this sample into text colour.
    const QColor background = shot.pixelColor(shot.width() - 5, shot.height() / 2);
    double contrast = 0.0;
    // The largest difference in lightness, on a scale from 0 to 1, between the background and a
    // pixel of the left half. Taking the absolute value lets light text on dark and dark text on
    // light both count.
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width() / 2; ++x)
            contrast = std::max(contrast, double(std::fabs(shot.pixelColor(x, y).lightnessF() - background.lightnessF())));
    EXPECT_GT(contrast, 0.4) << "background lightness " << background.lightnessF();
    // The window is shared, so the message must not stay for the tests that follow.
    line->clearMessage();
}

TEST_F(MainWindowUtilities, CollapsibleStateIsOpenUntilStored)
{
    const QString name = QStringLiteral("PostProcessingDock/Radar");
    EXPECT_TRUE(window->readCollapsibleState(name));
    EXPECT_FALSE(window->hasCollapsibleState(name));
    window->saveCollapsibleState(name, false);
    EXPECT_FALSE(window->readCollapsibleState(name));
    EXPECT_TRUE(window->hasCollapsibleState(name));
    // An empty name is not stored: saving it as closed changes nothing, and it still reads as open
    // and unknown.
    window->saveCollapsibleState(QString(), false);
    EXPECT_TRUE(window->readCollapsibleState(QString())) << "an empty name is always open";
    EXPECT_FALSE(window->hasCollapsibleState(QString()));
}

TEST(MainWindowIdentity, ProgramIdKeepsItsNineDigitsBeforeTheUnderscore)
{
    const QString a = HDRMainWindow::GetProgramID();
    // A second identifier shows that the part before the underscore stays the same from call to
    // call.
    const QString b = HDRMainWindow::GetProgramID();
    EXPECT_EQ(a.section(QLatin1Char('_'), 0, 0), QStringLiteral("021020300"));
    EXPECT_EQ(b.section(QLatin1Char('_'), 0, 0), QStringLiteral("021020300"));
    bool ok = false;
    // Takes everything after the first underscore, so a further underscore or letter would fail
    // the conversion. That would give 0, and ok tells it apart from a real number.
    EXPECT_GT(a.section(QLatin1Char('_'), 1).toLongLong(&ok), 0);
    EXPECT_TRUE(ok);
}

TEST(MainWindowIdentity, DesktopThirdSize)
{
    // The style is shared by the whole process, so the size is set back at the end.
    const QSize saved = GUI::Style().DesktopSize();
    struct Case {
        QSize desktop;
        int width, height;
    };
    // The width is cut to whole pixels first and the height is three quarters of that, whatever
    // the desktop's height: 2560 / 3 gives 853, and 853 * 3 / 4 = 639.75 gives 639. Without the
    // first cut it would be 640.
    for (const Case c : {Case{{1920, 1080}, 640, 480}, Case{{2560, 1440}, 853, 639}, Case{{1366, 768}, 455, 341}}) {
        GUI::Style().SetDesktopSize(c.desktop);
        int w = 0, h = 0;
        HDRMainWindow::desktopThirdSize(w, h);
        EXPECT_EQ(w, c.width) << c.desktop.width();
        EXPECT_EQ(h, c.height) << c.desktop.width();
    }
    GUI::Style().SetDesktopSize(saved);
}

TEST_F(MainWindowUtilities, PngRoundTripThroughAPathWithBlanksAndNonAsciiLetters)
{
    // Blanks and letters outside ASCII in both folder and file name, so a conversion of the path
    // that loses characters on the way to the image library fails here.
    const QString folder = temp.path() + QStringLiteral("/Fotos für Öl und Straße");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/Bild ÄÖÜ é 1.png");
    FIBITMAP* bitmap = FreeImage_Allocate(7, 5, 24);
    for (int y = 0; y < 5; ++y) {
        // Rows are fetched one by one because FreeImage pads them to four bytes: 7 pixels of 3
        // bytes take 21, the row 24.
        BYTE* line = FreeImage_GetScanLine(bitmap, y);
        for (int x = 0; x < 7; ++x) {
            // The FI_RGBA constants give the channel's place in the pixel, which differs between
            // platforms.
            line[x * 3 + FI_RGBA_RED] = BYTE(30 * x);
            line[x * 3 + FI_RGBA_GREEN] = BYTE(40 * y);
            line[x * 3 + FI_RGBA_BLUE] = 99;
        }
    }
    ASSERT_TRUE(SaveFiBitmapToPath(GetFiFormatFromFileName(path), bitmap, path, 0));
    FreeImage_Unload(bitmap);
    ASSERT_TRUE(QFile::exists(path));
    EXPECT_EQ(GetFiFileTypeFromPath(path, 0), int(FIF_PNG));
    FIBITMAP* read = LoadFiBitmapFromPath(FIF_PNG, path, 0);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(FreeImage_GetWidth(read), 7u);
    EXPECT_EQ(FreeImage_GetHeight(read), 5u);
    const BYTE* line = FreeImage_GetScanLine(read, 3);
    // The step comes from the loaded bitmap, so the check does not depend on its having the 3
    // bytes a pixel of the one saved.
    const unsigned bpp = FreeImage_GetBPP(read) / 8;
    // The pixel at x = 4, y = 3: red 30 * 4 = 120, green 40 * 3 = 120, blue 99 throughout. Another
    // row would change green, another column red.
    EXPECT_EQ(line[4 * bpp + FI_RGBA_RED], 120);
    EXPECT_EQ(line[4 * bpp + FI_RGBA_GREEN], 120);
    EXPECT_EQ(line[4 * bpp + FI_RGBA_BLUE], 99);
    FreeImage_Unload(read);
    // A null bitmap is reported as a failure to save.
    EXPECT_FALSE(SaveFiBitmapToPath(FIF_PNG, nullptr, path, 0));
}

// Makes a file undeletable: immutable where the file system allows it (which also binds the super-user),
// else through a read-only parent folder. Undo puts it back. False when neither holds.
class UndeletableFile {
public:
    explicit UndeletableFile(const QString& path) : m_strPath(path)
    {
        m_bImmutable = SetImmutable(true);
        // The super-user may delete from a read-only folder, so the second way is of use only to
        // other users.
        if (!m_bImmutable && geteuid() != 0) {
            m_bReadOnlyParent = QFile::setPermissions(QFileInfo(path).absolutePath(),
                                                      QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        }
    }
    // Also covers a test that ends early; with the lock still on, the temporary folder could not
    // be removed.
    ~UndeletableFile() { Undo(); }
    bool Holds() const { return m_bImmutable || m_bReadOnlyParent; }
    // May be called twice: the flags are cleared at the end, so the destructor does nothing after
    // an explicit call.
    void Undo()
    {
        if (m_bImmutable) SetImmutable(false);
        if (m_bReadOnlyParent)
            QFile::setPermissions(QFileInfo(m_strPath).absolutePath(),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        m_bImmutable = m_bReadOnlyParent = false;
    }

private:
    bool SetImmutable(bool on)
    {
        // Opened for reading, which is enough for the flag calls and still works once the file is
        // immutable; opening it for writing would then fail and the flag could not be taken off.
        const int fd = ::open(QFile::encodeName(m_strPath).constData(), O_RDONLY);
        if (fd < 0) return false;
        int flags = 0;
        bool ok = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (ok) {
            // Changes the one bit and keeps the other flags as they were read. A file system
            // without such flags, or a user without the right to set them, makes an ioctl fail and
            // the result false.
            flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            ok = ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ::close(fd);
        return ok;
    }
    QString m_strPath;
    bool m_bImmutable = false;
    bool m_bReadOnlyParent = false;
};

TEST_F(MainWindowUtilities, RemoveDirOfAMissingPathIsTrueAndOfAnUndeletableFileFalse)
{
    // A path that does not exist counts as removed.
    EXPECT_TRUE(window->removeDir(temp.path() + QStringLiteral("/never")));

    const QString locked = temp.path() + QStringLiteral("/locked");
    const QString file = locked + QStringLiteral("/inner/file.txt");
    WriteFile(file, "x");
    // Needs the file to exist already, as its flag or its folder's permissions are changed.
    UndeletableFile guard(file);
    if (!guard.Holds()) GTEST_SKIP() << "no way to make a file undeletable here";
    EXPECT_FALSE(window->removeDir(locked));
    EXPECT_TRUE(QFile::exists(file));
    guard.Undo();
    // The same call succeeds once the lock is off, so the failure before came from the file and
    // not from the path.
    EXPECT_TRUE(window->removeDir(locked));
    EXPECT_FALSE(QDir(locked).exists());
}

TEST_F(MainWindowUtilities, RemoveAllFilesInDirKeepsSubFolders)
{
    const QString data = temp.path() + QStringLiteral("/project.quorreldata");
    WriteFile(data + QStringLiteral("/a.bin"), "a");
    WriteFile(data + QStringLiteral("/.hidden"), "h");
    // A copy inside a sub-folder, as projects keep their undo points in the data folder; emptying
    // that folder must leave them alone.
    WriteFile(data + QStringLiteral("/temp1/undo.bin"), "u");
    EXPECT_TRUE(window->removeAllFilesInDir(data));
    EXPECT_FALSE(QFile::exists(data + QStringLiteral("/a.bin")));
    EXPECT_FALSE(QFile::exists(data + QStringLiteral("/.hidden")));
    EXPECT_EQ(ReadFile(data + QStringLiteral("/temp1/undo.bin")), QByteArray("u"));
    EXPECT_TRUE(window->removeAllFilesInDir(temp.path() + QStringLiteral("/missing")));
}

TEST_F(MainWindowUtilities, CopyDirKeepsExistingFilesWithoutOverwriteAndCopiesHiddenOnes)
{
    const QString source = temp.path() + QStringLiteral("/source");
    const QString target = temp.path() + QStringLiteral("/target");
    WriteFile(source + QStringLiteral("/keep.txt"), "new");
    WriteFile(source + QStringLiteral("/.hidden"), "hidden");
    WriteFile(source + QStringLiteral("/.sub/inner.txt"), "inner");
    WriteFile(target + QStringLiteral("/keep.txt"), "old");

    EXPECT_FALSE(window->copyDir(source, target, false)) << "the kept file counts as a failed copy";
    // One file that is not copied does not stop the rest: the hidden file and the hidden
    // sub-folder arrive although the result is false.
    EXPECT_EQ(ReadFile(target + QStringLiteral("/keep.txt")), QByteArray("old"));
    EXPECT_EQ(ReadFile(target + QStringLiteral("/.hidden")), QByteArray("hidden"));
    EXPECT_EQ(ReadFile(target + QStringLiteral("/.sub/inner.txt")), QByteArray("inner"));

    EXPECT_TRUE(window->copyDir(source, target, true));
    EXPECT_EQ(ReadFile(target + QStringLiteral("/keep.txt")), QByteArray("new"));
    // A missing source is a failure here, unlike a missing folder in the two removal functions.
    EXPECT_FALSE(window->copyDir(temp.path() + QStringLiteral("/missing"), target, true));
}

TEST_F(MainWindowUtilities, SymbolicLinksAreNeverFollowed)
{
    const QString outside = temp.path() + QStringLiteral("/outside");
    WriteFile(outside + QStringLiteral("/precious.txt"), "precious");
    const QString tree = temp.path() + QStringLiteral("/tree");
    WriteFile(tree + QStringLiteral("/own.txt"), "own");
    // One link to a folder and one to a file, both leading out of the tree. Following them would
    // copy foreign files or, worse, delete them.
    ASSERT_TRUE(QFile::link(outside, tree + QStringLiteral("/folderlink")));
    ASSERT_TRUE(QFile::link(outside + QStringLiteral("/precious.txt"), tree + QStringLiteral("/filelink")));

    const QString copy = temp.path() + QStringLiteral("/copy");
    ASSERT_TRUE(QDir().mkpath(copy));
    // Links are left out without counting as failed copies, so the result is true.
    EXPECT_TRUE(window->copyDir(tree, copy, false));
    EXPECT_EQ(ReadFile(copy + QStringLiteral("/own.txt")), QByteArray("own"));
    EXPECT_FALSE(QFileInfo::exists(copy + QStringLiteral("/folderlink")));
    EXPECT_FALSE(QFileInfo(copy + QStringLiteral("/filelink")).exists());
    // exists() looks through a link and is false for a broken one, so this separate check is
    // needed to show that no link was created.
    EXPECT_FALSE(QFileInfo(copy + QStringLiteral("/filelink")).isSymLink());

    EXPECT_TRUE(window->removeDir(tree));
    EXPECT_FALSE(QFileInfo(tree).exists());
    EXPECT_EQ(ReadFile(outside + QStringLiteral("/precious.txt")), QByteArray("precious")) << "the target stays";

    // A link named as the folder itself goes as a link.
    const QString top = temp.path() + QStringLiteral("/toplink");
    ASSERT_TRUE(QFile::link(outside, top));
    // The link itself is removed, and the folder it leads to keeps its content.
    EXPECT_TRUE(window->removeDir(top));
    EXPECT_FALSE(QFileInfo(top).isSymLink());
    EXPECT_EQ(ReadFile(outside + QStringLiteral("/precious.txt")), QByteArray("precious"));
}

TEST_F(MainWindowUtilities, BufferSavedInParallelReadsBackAsASideFile)
{
    // Taken out again at the end. The checks in between are EXPECTs, which do not leave the test,
    // so a failed one still reaches that line.
    InstallSideFileRoutines();
    // 321 * 123 = 39483 pixels, so the buffers hold 78966 bytes at 2 a pixel and 236898 at 6.
    constexpr int kWidth = 321, kHeight = 123;
    std::vector<unsigned char> a(size_t(kWidth) * kHeight * 2), b(size_t(kWidth) * kHeight * 6);
    // Odd factors run through all 256 byte values before repeating, and differ between the
    // buffers, so shifted or swapped data shows.
    for (size_t i = 0; i < a.size(); ++i) a[i] = static_cast<unsigned char>(i * 7 + 1);
    for (size_t i = 0; i < b.size(); ++i) b[i] = static_cast<unsigned char>(i * 13 + 5);
    const QString paths[3] = {temp.path() + QStringLiteral("/mask 1.dat"), temp.path() + QStringLiteral("/unused.dat"),
                              temp.path() + QStringLiteral("/image 1.dat")};
    // The arrays are read in parallel by index. The null entry sits in the middle, so skipping it
    // must not move the third buffer to another path.
    unsigned char* buffers[3] = {a.data(), nullptr, b.data()};
    const int widths[3] = {kWidth, kWidth, kWidth};
    const int heights[3] = {kHeight, kHeight, kHeight};
    const int bytes[3] = {2, 6, 6};
    EXPECT_EQ(HDRMainWindow::MT_SaveDataBuffer(3, paths, buffers, widths, heights, bytes), 0);
    EXPECT_FALSE(QFile::exists(paths[1])) << "a null entry is skipped";

    std::vector<unsigned char> readA(a.size()), readB(b.size());
    // Read with the single-file reader first, which shows that the parallel writer produces
    // ordinary side files and not a form that only its own loader understands.
    EXPECT_EQ(ReadSideFile(readA.data(), readA.size(), paths[0]), 0);
    EXPECT_EQ(ReadSideFile(readB.data(), readB.size(), paths[2]), 0);
    EXPECT_EQ(readA, a);
    EXPECT_EQ(readB, b);

    std::vector<unsigned char> loadA(a.size()), loadB(b.size());
    // The null target matches the file that was not written; its absence must not make the load
    // fail.
    unsigned char* targets[3] = {loadA.data(), nullptr, loadB.data()};
    EXPECT_EQ(HDRMainWindow::MT_LoadDataBuffer(3, paths, targets, widths, heights, bytes), 0);
    EXPECT_EQ(loadA, a);
    EXPECT_EQ(loadB, b);

    // A garbled file is reported, not read as success.
    QFile::resize(paths[2], 10);
    // The first file is still whole, so one bad file among several is enough for a result other
    // than 0.
    EXPECT_NE(HDRMainWindow::MT_LoadDataBuffer(3, paths, targets, widths, heights, bytes), 0);
    // A missing array of widths is refused with a code of its own.
    EXPECT_EQ(HDRMainWindow::MT_SaveDataBuffer(3, paths, buffers, nullptr, heights, bytes), -2);
    RemoveSideFileRoutines();
}
