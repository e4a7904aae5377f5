// Image stacking from the main window: which questions are asked with and without remembered choices,
// which file dialog opens, the sharpness check on real frames, the save loop with its remembered format,
// and what is returned and offered for loading.
#include <gtest/gtest.h>

#include <FreeImage.h>

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "engine/core/tables.h"
#include "model/loading/dialog_memory.h"
#include "model/model_services.h"
#include "model/series.h"
#include "tests/modal_support.h"
#include "tests/model/model_test_support.h"
#include "tests/temp_home.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/progress/progress.h"

namespace {

// Answers the coming message boxes in order by the button of the given text and records each box's text;
// a box past the answers is recorded and closed (which cancels it).
class Answers {
public:
    // The first watch starts here, so an Answers object has to exist before the call that opens
    // the boxes.
    explicit Answers(QStringList buttons) : m_Buttons(std::move(buttons)) { Watch(); }
    QStringList asked;

private:
    // One watch handles one modal window, and each handler starts the next watch itself. That
    // makes a chain that also covers boxes opened while a stacking call is still running.
    void Watch()
    {
        test_support::WhenModal([this](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            // A modal window that is not a message box is recorded by its title, so an unexpected
            // dialog shows up in the comparison of the asked list.
            asked << (box != nullptr ? box->text() : modal->windowTitle());
            // Each modal window uses up one answer, even when none of its buttons has that text. A
            // surprise box therefore shifts all later answers by one.
            const QString wanted = m_Buttons.isEmpty() ? QString() : m_Buttons.takeFirst();
            // Has to come before the click: the click ends the box, and the code behind it may
            // open the next one straight away.
            Watch();
            if (box != nullptr)
                for (QAbstractButton* button : box->buttons())
                    if (!wanted.isEmpty() && button->text() == wanted) {
                        button->click();
                        return;
                    }
            // Also reached when the wanted text is on none of the buttons, so a wrong answer
            // cancels the box instead of leaving the test hanging.
            modal->close();
        });
    }
    QStringList m_Buttons;
};

// The tests compare these with the complete text of each box and in order, so a changed wording in
// the window has to be changed here too.
const QString kKindQuestion = QStringLiteral("Bildsequenz stapeln");
const QString kReuseQuestion = QStringLiteral("Letzte Einstellungen verwenden");
const QString kCheckQuestion = QStringLiteral("Schärfe-Prüfung berechnen?");
const QString kLimitQuestion = QStringLiteral("Schärfegrenze festlegen");
const QString kAgainQuestion = QStringLiteral("Möchten Sie das Stacking Ergebnis in einem weiteren Format speichern?");
const QString kLoadQuestion = QStringLiteral("Wollen Sie das gestapelte Ergebnisbild einladen?");

// A 16-bit RGB TIFF: value(x, y, channel) of the upright picture.
bool WriteFrame(const QString& path, int width, int height, const std::function<uint16_t(int, int, int)>& value)
{
    FIBITMAP* bitmap = FreeImage_AllocateT(FIT_RGB16, width, height);
    for (int y = 0; y < height; ++y) {
        // FreeImage stores the bottom row first, so row 0 of the upright picture goes to scan line
        // height - 1.
        auto* line = reinterpret_cast<FIRGB16*>(FreeImage_GetScanLine(bitmap, height - 1 - y));
        for (int x = 0; x < width; ++x) line[x] = {value(x, y, 0), value(x, y, 1), value(x, y, 2)};
    }
    const bool ok = FreeImage_Save(FIF_TIFF, bitmap, QFile::encodeName(path).constData(), TIFF_LZW) != 0;
    // The bitmap is released whether or not the save worked; the result was kept in ok before.
    FreeImage_Unload(bitmap);
    return ok;
}

// A checkerboard of 4-pixel squares; blurred, its edges are ramps of the given width.
uint16_t Checker(int x, int y, int blur)
{
    // With blur 4 the factor rises from 0.5 at v = 0 through 0.75 at v = 2 to 1.0 at v = 4, then
    // falls to 0.625 at v = 7 and starts again. With blur 0 it is 1.0 throughout.
    const auto edge = [blur](int v) {
        const int phase = v % 8;
        const int d = std::min(phase, 8 - phase);  // distance to the nearest edge of a square
        return blur == 0 || d >= blur ? 1.0 : 0.5 + 0.5 * double(d) / double(blur);
    };
    const bool on = ((x / 4) + (y / 4)) % 2 == 0;
    const double strength = edge(x) * edge(y);
    // A sharp board has just the values 55000 and 5000. With blur 4 the strength at (0, 0) is 0.5
    // x 0.5 = 0.25, which gives 36250. The strength never exceeds 1, so the values stay within 16
    // bits.
    return uint16_t(on ? 30000 + 25000 * strength : 30000 - 25000 * strength);
}

// Runs a real window with both file dialogs replaced. A test sets chosen for the frames to open
// and names for the paths to save to, lets Answers click through the message boxes, and then reads
// what the choosers recorded.
class MainWindowStacking : public ::testing::Test {
protected:
    // The lookup tables are filled once for the whole suite, before the first window is built.
    static void SetUpTestSuite() { MP_InitLookupTables(); }
    void SetUp() override
    {
        // The setting is shared by the whole process, so it is kept here and put back in TearDown
        // for the tests that follow.
        m_iDisplay = HDRProgressThread::displaySetting();
        HDRProgressThread::setDisplaySetting(ePROGRESS_NEVER);
        window = std::make_unique<HDRMainWindow>(-1, QStringList(), QStringLiteral("Linux"));
        // The options window applies its progress setting while it is built.
        HDRProgressThread::setDisplaySetting(ePROGRESS_NEVER);
        window->setStackingFileChoosers(
            [this](const QString& title, const QString&) {
                openTitles << title;
                return chosen;
            },
            [this](const QString&, const QString& proposal, const QString&, QString* selected) {
                proposals << proposal;
                // selected comes in with the filter that the window proposes, so reading it here
                // shows which format was remembered.
                preselected << *selected;
                // An empty path means that the save dialog was cancelled. A test that leaves names
                // empty therefore writes no result.
                return names.isEmpty() ? QString() : names.takeFirst();
            });
    }
    void TearDown() override
    {
        // The window goes first, while the display setting, the temporary home and the frame
        // folder it worked with are still in place.
        window.reset();
        HDRProgressThread::setDisplaySetting(m_iDisplay);
    }
    QString Path(const QString& name) const { return dir.filePath(name); }
    // Frames of one flat value each, 8 x 6.
    QStringList FlatFrames(const QString& stem, std::initializer_list<uint16_t> values)
    {
        QStringList frames;
        int i = 0;
        for (uint16_t v : values) {
            frames << Path(QStringLiteral("%1%2.tif").arg(stem).arg(i++));
            // Not a fatal check, because ASSERT macros can only be used in functions that return
            // void.
            EXPECT_TRUE(WriteFrame(frames.last(), 8, 6, [v](int, int, int) { return v; }));
        }
        return frames;
    }
    QSettings StoredChoices() const
    {
        // QSettings cannot be copied; returning the temporary directly works because it is built
        // in the caller's place. Each call opens the file by its path.
        return QSettings(home.UserFolder() + QStringLiteral("/laststackingoptions.ini"), QSettings::IniFormat);
    }
    void Store(std::initializer_list<std::pair<const char*, int>> values)
    {
        QDir().mkpath(home.UserFolder());
        QSettings settings(home.UserFolder() + QStringLiteral("/laststackingoptions.ini"), QSettings::IniFormat);
        // Only the named keys are set, and others already in the file stay. The values reach the
        // disk at the latest when settings is destroyed at the end of the function.
        for (const auto& [key, value] : values) settings.setValue(QLatin1String(key), value);
    }
    // identify's "width height depth" of a written file.
    static QString Identify(const QString& path)
    {
        QProcess identify;
        identify.start(QStringLiteral("identify"), {QStringLiteral("-format"), QStringLiteral("%w %h %z"), path});
        // Waits for at most 30 seconds. If identify is not installed or fails to read the file,
        // the output is empty and the comparison in the test fails.
        identify.waitForFinished(30000);
        return QString::fromUtf8(identify.readAllStandardOutput()).trimmed();
    }

    // Members are built in this order and destroyed in reverse, so the temporary home exists
    // before the window and outlives it.
    test_support::TempHome home;
    QTemporaryDir dir;
    model_test::ScopedRawSettings raw{model_test::AllOff()};
    std::unique_ptr<HDRMainWindow> window;
    QStringList chosen, openTitles, names, proposals, preselected;
    int m_iDisplay = 0;
};

}  // namespace

TEST_F(MainWindowStacking, WithoutStoredChoicesOnlyTheKindIsAskedAndOtherKindsNeverAskAboutSharpness)
{
    chosen = FlatFrames(QStringLiteral("frame"), {1000, 3000});
    const struct {
        const char* button;
        int kind;
        const char* title;
    } cases[] = {{"Biasframes", 1, "BIASframes auswählen"}, {"Darkframes", 2, "DARKframes auswählen"},
                 {"Flatframes", 3, "FLATframes auswählen"}};
    for (const auto& c : cases) {
        // The previous pass has stored its kind. With the file still there, the question about
        // reusing the last settings would come first and take the answer meant for the kind.
        QFile::remove(home.UserFolder() + QStringLiteral("/laststackingoptions.ini"));
        openTitles.clear();
        Answers answers({QString::fromUtf8(c.button), QStringLiteral("Nein")});
        // The save dialog is cancelled, then "Nein": nothing was written and nothing is returned.
        EXPECT_EQ(window->stackImageSequence(), QString()) << c.button;
        EXPECT_EQ(answers.asked, (QStringList{kKindQuestion, kAgainQuestion})) << c.button;
        EXPECT_EQ(openTitles, QStringList{QString::fromUtf8(c.title)});
        EXPECT_EQ(StoredChoices().value(QStringLiteral("darkflatlightmode")).toInt(), c.kind);
    }
    // -1 is the default passed in, so getting it back means that no format was stored.
    EXPECT_EQ(dialog_memory::LastSavedFormat(home.UserFolder() + QLatin1Char('/'), QStringLiteral("lastSavedStackFormat"), -1), -1)
        << "a cancelled save stores no format";
}

TEST_F(MainWindowStacking, StoredLightChoicesShowOnlyTheFileDialogBeforeTheCheckAndWriteTheReport)
{
    // Kind 4 is the light run. The check and its limit are stored as well, so neither the kind nor
    // the two sharpness questions may appear in the list below.
    Store({{"darkflatlightmode", 4}, {"sharpnesscheckMode", 1}, {"percentilsharpenMode", 4}});
    chosen = FlatFrames(QStringLiteral("light"), {20000, 20000});
    Answers answers({QStringLiteral("Letzte Einstellungen"), QStringLiteral("Nein")});
    window->stackImageSequence();
    EXPECT_EQ(answers.asked, (QStringList{kReuseQuestion, kAgainQuestion}));
    EXPECT_EQ(openTitles, QStringList{QStringLiteral("LIGHTframes auswählen")});
    // The report is written next to the frames, although the save dialog was cancelled and no
    // result exists.
    EXPECT_TRUE(QFile::exists(Path(QStringLiteral("Stacking_log.txt"))));
}

TEST_F(MainWindowStacking, AStoredKindFiveIsALightRunAndZeroOrSixEndsWithoutADialog)
{
    // 5 opens the same dialog as 4. 0 and 6 lie just outside the kinds that open one, so the run
    // ends right after the question about the last settings.
    for (int stored : {5, 0, 6}) {
        Store({{"darkflatlightmode", stored}});
        openTitles.clear();
        Answers answers({QStringLiteral("Letzte Einstellungen")});
        EXPECT_EQ(window->stackImageSequence(), QString());
        // chosen is empty in this test, so even the light run ends after its file dialog without a
        // further question.
        EXPECT_EQ(openTitles, stored == 5 ? QStringList{QStringLiteral("LIGHTframes auswählen")} : QStringList())
            << stored;
        EXPECT_EQ(answers.asked, QStringList{kReuseQuestion}) << stored;
    }
}

TEST_F(MainWindowStacking, NewSettingsClearTheStoredOnesAndCancellingTheKindWritesNothing)
{
    Store({{"darkflatlightmode", 4}, {"scalefactor", 2}});
    Answers answers({QStringLiteral("Neue Einstellungen"), QStringLiteral("Abbrechen")});
    EXPECT_EQ(window->stackImageSequence(), QString());
    EXPECT_EQ(answers.asked, (QStringList{kReuseQuestion, kKindQuestion}));
    // "Neue Einstellungen" clears the whole file, the scale factor included, before the kind is
    // known. Cancelling afterwards does not bring the old values back.
    EXPECT_TRUE(StoredChoices().allKeys().isEmpty());
}

TEST_F(MainWindowStacking, TheSigmaLimitRemovesTheBlurryFrameOfTenAndTheReportMarksIt)
{
    for (int i = 0; i < 10; ++i) {
        chosen << Path(QStringLiteral("sky%1.tif").arg(i));
        // Frame 6 alone is blurred; the other nine are identical, so it is the one that stands out
        // in the sharpness values.
        const int blur = i == 6 ? 4 : 0;
        ASSERT_TRUE(WriteFrame(chosen.last(), 64, 48, [blur](int x, int y, int) { return Checker(x, y, blur); }));
    }
    Answers answers({QStringLiteral("Lightframes"), QStringLiteral("Schärfe prüfen"), QStringLiteral("Sigma"),
                     QStringLiteral("Nein")});
    window->stackImageSequence();
    EXPECT_EQ(answers.asked, (QStringList{kKindQuestion, kCheckQuestion, kLimitQuestion, kAgainQuestion}));
    ASSERT_EQ(proposals.size(), 1);
    // The proposed name is made from the first frame and the number of frames added to it: 10 - 1
    // removed = 9 frames, which is sky0 plus 8.
    EXPECT_TRUE(proposals[0].endsWith(QStringLiteral("/sky0_plus_8_Masterlight"))) << proposals[0].toStdString();
    QFile report(Path(QStringLiteral("Stacking_log.txt")));
    ASSERT_TRUE(report.open(QIODevice::ReadOnly));
    // The report uses Windows line ends, so splitting at a bare newline would leave a carriage
    // return on each line.
    const QStringList lines = QString::fromUtf8(report.readAll()).split(QStringLiteral("\r\n"));
    const QString blurry = lines.filter(QStringLiteral("sky6.tif")).value(0);
    EXPECT_FALSE(blurry.contains(QLatin1Char('+'))) << blurry.toStdString();
    // The nine frames that were kept have a plus in both columns, which leaves the blurry one as
    // the only frame without.
    EXPECT_EQ(lines.filter(QStringLiteral("|   +   |   +   |")).size(), 9);
    // The "Sigma" button is stored as 4, the value that the test with stored light choices starts
    // from.
    EXPECT_EQ(StoredChoices().value(QStringLiteral("percentilsharpenMode")).toInt(), 4);
}

TEST_F(MainWindowStacking, SavingAgainReturnsTheLastPathRemembersItsFormatAndWritesReadableFiles)
{
    chosen = FlatFrames(QStringLiteral("dark"), {1000, 2000, 2000});
    // One name for each save: "Ja" after the TIFF opens the dialog a second time for the EXR, and
    // "Nein" then ends the loop.
    names = QStringList{Path(QStringLiteral("master.tiff")), Path(QStringLiteral("master.exr"))};
    // One chain of answers for both stackings: "Ja" saves once more, the second run reuses the kind.
    Answers answers({QStringLiteral("Darkframes"), QStringLiteral("Ja"), QStringLiteral("Nein"),
                     QStringLiteral("Letzte Einstellungen"), QStringLiteral("Nein")});
    // Two files are written, but a single path is returned, that of the last save.
    EXPECT_EQ(window->stackImageSequence(), Path(QStringLiteral("master.exr")));
    EXPECT_EQ(preselected, (QStringList{QStringLiteral("TIFF 16-Bit (*.tiff)"), QStringLiteral("TIFF 16-Bit (*.tiff)")}));
    EXPECT_TRUE(proposals[0].endsWith(QStringLiteral("/dark0_plus_2_Masterdark"))) << proposals[0].toStdString();
    EXPECT_EQ(Identify(Path(QStringLiteral("master.tiff"))), QStringLiteral("8 6 16"));
    EXPECT_EQ(Identify(Path(QStringLiteral("master.exr"))), QStringLiteral("8 6 16")) << "half floats";

    // The next stacking preselects EXR; a ".tif32" name comes back as the ".tif" that was written.
    preselected.clear();
    // The answers left in the chain are "Letzte Einstellungen" and "Nein", so this run skips the
    // kind question and saves once.
    names = QStringList{Path(QStringLiteral("float.tif32"))};
    EXPECT_EQ(window->stackImageSequence(), Path(QStringLiteral("float.tif")));
    EXPECT_EQ(preselected, QStringList{QStringLiteral("Open EXR (*.exr)")});
    EXPECT_EQ(Identify(Path(QStringLiteral("float.tif"))), QStringLiteral("8 6 32"));
}

TEST_F(MainWindowStacking, AFailedWriteReturnsNoPathAndOffersNothingToLoad)
{
    chosen = FlatFrames(QStringLiteral("flat"), {5000, 7000});
    // The folder is never created, so the write fails after the dialog has returned a path.
    names = QStringList{Path(QStringLiteral("missing folder/master.tiff"))};
    Answers answers({QStringLiteral("Flatframes"), QStringLiteral("Nein")});
    window->loadAndStackImages();
    // The question about another format still comes after a failed write, but the one about
    // loading does not, because no path was returned.
    EXPECT_EQ(answers.asked, (QStringList{kKindQuestion, kAgainQuestion}));
    EXPECT_EQ(window->exposureSeries(), nullptr);
}

TEST_F(MainWindowStacking, AWrittenResultIsOfferedAndLoadedAsTheNewImage)
{
    chosen = FlatFrames(QStringLiteral("bias"), {1, 2, 2});
    names = QStringList{Path(QStringLiteral("master.tiff"))};
    // The third answer belongs to the load question, which comes only after the save loop has
    // ended with a written file.
    Answers answers({QStringLiteral("Biasframes"), QStringLiteral("Nein"), QStringLiteral("Ja")});
    window->loadAndStackImages();
    EXPECT_EQ(answers.asked, (QStringList{kKindQuestion, kAgainQuestion, kLoadQuestion}));
    // Both checks are fatal because the next line goes through these pointers.
    ASSERT_NE(window->exposureSeries(), nullptr);
    ASSERT_NE(window->exposureSeries()->Master(), nullptr);
    EXPECT_EQ(window->exposureSeries()->Master()->GetFilePath(), Path(QStringLiteral("master.tiff")));
}

TEST_F(MainWindowStacking, NoFrameTakenSavesNothing)
{
    chosen = FlatFrames(QStringLiteral("bias"), {100, 200});
    // 8 x 6 pixels of three 16-bit channels are 288 bytes, the size of one frame. Each request of
    // that size is refused, so none of the frames can be taken.
    SetAllocationFailureHook([](uint64_t bytes) { return bytes == 8 * 6 * 6; });
    Answers answers({QStringLiteral("Biasframes")});
    const QString result = window->stackImageSequence();
    // Removed before the checks, so that a failing one cannot leave the hook in place for other
    // tests.
    SetAllocationFailureHook(nullptr);
    EXPECT_EQ(result, QString());
    EXPECT_TRUE(proposals.isEmpty()) << "no save dialog";
    EXPECT_EQ(answers.asked, QStringList{kKindQuestion});
}

TEST_F(MainWindowStacking, InFilterPluginModeOnlyTheNoticeIsShown)
{
    ASSERT_TRUE(WriteFrame(Path(QStringLiteral("photo one.tiff")), 8, 6, [](int, int, int) { return uint16_t(9000); }));
    const QString lif = Path(QStringLiteral("host.lif"));
    QFile file(lif);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // arg() replaces both places marked %1, so the import and export folders are the same and the
    // picture is looked up next to the handover file.
    file.write(QStringLiteral("<?xml version=\"1.0\"?><Handover><SourceApplication>Host</SourceApplication>"
                              "<ImageCount>1</ImageCount><ImportPath>%1</ImportPath><Image0000>photo one.tiff</Image0000>"
                              "<ExportPath>%1</ExportPath><PluginType>FILTER</PluginType><ExportImage>result.tif</ExportImage>"
                              "<SourcePath>NA</SourcePath></Handover>")
                   .arg(dir.path())
                   .toUtf8());
    // Closing writes out the buffered text; the window opens the file by its path in the next
    // step.
    file.close();
    window->interpretArguments({lif}, true);
    ASSERT_TRUE(window->isFilterPluginMode());
    // Frames are ready to be chosen, so the run is not ended by an empty selection: if the mode
    // were ignored, the file dialog would be recorded in openTitles.
    chosen = FlatFrames(QStringLiteral("bias"), {100, 200});
    Answers answers({QStringLiteral("Ok")});
    window->loadAndStackImages();
    EXPECT_EQ(answers.asked, QStringList{QStringLiteral("Neue Bilddaten können im Filter-Plugin-Modus nicht eingeladen werden.")});
    EXPECT_TRUE(openTitles.isEmpty());
    ASSERT_NE(window->exposureSeries(), nullptr);
    // The picture from the handover is still the loaded one, so the refused command has not
    // replaced the series.
    EXPECT_EQ(window->exposureSeries()->Master()->GetFilePath(), Path(QStringLiteral("photo one.tiff")));
}
