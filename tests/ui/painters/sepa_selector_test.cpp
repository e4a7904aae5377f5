// The texture selector over the main window's user textures: empty and filled cells, the marked cell of the
// opening mask, deleting a place, the cell size rule, set names, a set saved and loaded back, and refused
// sets that change no texture file.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QShortcut>

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/tables.h"
#include "engine/core/texslots.h"
#include "gui/kit/buttons.h"
#include "model/textures/user_textures.h"
#include "tests/desktop_support.h"
#include "tests/modal_support.h"
#include "tests/ui/mainwindow/user_textures_support.h"
#include "ui/painters/selectivepainterwindow.h"
#include "ui/painters/sepa_centralcontrols.h"
#include "ui/painters/sepa_selector.h"
#include "ui/painters/sepa_texturedatabasecontrols.h"
#include "ui/painters/sepa_thumbnails.h"

namespace {

// Presses the buttons named in order, one message box each, and keeps every box's text.
struct BoxAnswers {
    // Consumed from the front, one label for each box, while texts grows in the order in which the
    // boxes appear.
    QStringList buttons;
    QStringList texts;

    // Has to be called before the code that opens a box, because that call does not return until
    // the box is answered. The handler keeps a pointer to this object, which must therefore
    // outlive the last box expected.
    void Arm()
    {
        test_support::WhenModal([this](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            // Another kind of dialog, or a box after the last answer, is closed so that the test
            // cannot hang. Its text is not recorded.
            if (box == nullptr || buttons.isEmpty()) {
                modal->close();
                return;
            }
            texts << box->text();
            const QString wanted = buttons.takeFirst();
            // Armed again before the click, because the click ends this box and the next may open
            // before control comes back here. With "Ja" and "OK", taking "Ja" leaves one answer
            // and arms once more; taking "OK" leaves none.
            if (!buttons.isEmpty()) Arm();
            for (QAbstractButton* button : box->buttons())
                if (button->text() == wanted) return button->click();
            ADD_FAILURE() << "no button " << wanted.toStdString();
            box->close();
        });
    }
};

// Runs a selector of its own against the main window's texture files. The host stands between the
// two: the selector asks it for files, dialogs and textures, and it passes the calls on to the
// window. Tests change files through WriteTexture or the selector, then compare the cells and the
// folder's contents.
class SePaSelector : public test_support::UserTextureWindowTest {
protected:
    // Hides the base class's function of the same name, and the test framework calls only this
    // one, so the base has to be called explicitly. The lookup tables are filled before it runs.
    static void SetUpTestSuite()
    {
        MP_InitLookupTables();
        UserTextureWindowTest::SetUpTestSuite();
    }
    void SetUp() override
    {
        UserTextureWindowTest::SetUp();
        m_pHost = std::make_unique<CSePa_MainWindowTextureHost>(window);
        selector = std::make_unique<CSePa_Selector>();
        selector->SetHost(m_pHost.get());
    }
    void TearDown() override
    {
        // The selector goes first, while its host and the window behind it still exist.
        selector.reset();
        UserTextureWindowTest::TearDown();
    }
    // Maps each file name to its full contents, so comparing two snapshots reveals an added, a
    // removed or a changed file alike.
    QMap<QString, QByteArray> Files() const
    {
        QMap<QString, QByteArray> files;
        for (const QString& name : QDir(Folder()).entryList(QDir::Files)) files[name] = Read(Folder() + name);
        return files;
    }
    // Database dialogs answered with these paths.
    static void ChooseDatabase(const QString& path)
    {
        // The chooser is static and stays installed after this call, so it holds its own copy of
        // the path. It ignores its arguments and gives the same answer for loading and for saving.
        HDRMainWindow::SetTextureDatabaseChooser([path](bool, const QString&, const QString&, const QString&) { return path; });
    }

    // Declared before the selector and so destroyed after it, because the selector works through a
    // plain pointer to this host.
    std::unique_ptr<CSePa_MainWindowTextureHost> m_pHost;
    std::unique_ptr<CSePa_Selector> selector;
    QTemporaryDir m_Sets;
};

TEST_F(SePaSelector, WithoutUserTexturesCellsAreEmptyAndOnlyLoadIsOffered)
{
    test_support::DesktopSize desktop(QSize(1920, 1080));
    selector->UpdateThumbnails();
    ASSERT_EQ(selector->Rows() * selector->Columns(), 64);
    for (int i = 0; i < 64; ++i) {
        CSePa_TextureThumbnail* cell = selector->Cell(i);
        // An empty cell stays enabled, since an image can be loaded into it.
        EXPECT_TRUE(cell->isEnabled()) << i;
        EXPECT_FALSE(cell->Param().bExists) << i;
        EXPECT_EQ(cell->ShownState(), CSePa_Thumbnail::eCheckerboard) << i;
        EXPECT_TRUE(cell->styleSheet().isEmpty()) << i;
    }
    EXPECT_FALSE(selector->AnyUserTexture());
    CSePa_TextureDatabaseControls* controls = selector->DatabaseControls();
    // Unfolds the set buttons, which also disables the button that unfolds them. The three states
    // that follow come from having no texture: there is nothing to save or reset.
    controls->OnShowSetControls();
    EXPECT_FALSE(controls->DatabaseButton()->isEnabled());
    EXPECT_TRUE(controls->LoadButton()->isEnabled());
    EXPECT_FALSE(controls->SaveButton()->isEnabled());
    EXPECT_FALSE(controls->ResetButton()->isEnabled());

    // Nothing to lose: loading a set asks no question before its dialog.
    bool asked = false;
    // A question that did appear would be noted and closed here instead of blocking the test. The
    // later wait lets the event loop run before the flag is read.
    test_support::WhenModal([&asked](QWidget* modal) { asked = true; modal->close(); }, 20);
    int dialogs = 0;
    HDRMainWindow::SetTextureDatabaseChooser([&dialogs](bool, const QString&, const QString&, const QString&) {
        ++dialogs;
        return QString();
    });
    selector->OnLoadSet();
    QTest::qWait(250);
    EXPECT_FALSE(asked);
    EXPECT_EQ(dialogs, 1);
}

TEST_F(SePaSelector, OpeningMaskMarksItsCellAndDeletingRefreshesAtOnce)
{
    WriteTexture(3, 7);
    WriteTexture(5, 9);
    window->reloadUserTextures();
    // Slots start at 800, so 805 marks cell 5. The selection is set first and reaches the cells
    // with UpdateThumbnails.
    selector->SetSelectedTextureIndex(805);
    selector->UpdateThumbnails();
    EXPECT_TRUE(selector->AnyUserTexture());
    for (int i = 0; i < 64; ++i) EXPECT_EQ(selector->Cell(i)->Param().bSelected, i == 5) << i;
    EXPECT_EQ(selector->Cell(5)->ShownState(), CSePa_Thumbnail::eTexture);
    EXPECT_FALSE(selector->Cell(5)->styleSheet().isEmpty());

    // Takes the cell's place, not its slot. The cell is checked without another UpdateThumbnails
    // call, so deleting has to refresh the grid itself.
    selector->OnTextureDelete(3);
    EXPECT_FALSE(QFile::exists(Folder() + "an_sp_003.dat"));
    EXPECT_EQ(selector->Cell(3)->ShownState(), CSePa_Thumbnail::eCheckerboard);
    EXPECT_FALSE(selector->Cell(3)->Param().bExists);
    EXPECT_TRUE(selector->Cell(5)->Param().bExists);

    // A cell outside the grid deletes nothing; choosing closes all the same.
    QSignalSpy select(selector.get(), &CSePa_Selector::SigTextureSelect);
    QSignalSpy close(selector.get(), &CSePa_Selector::SigClose);
    // Places run from 0 to 63, so 64 is the first one outside.
    selector->OnTextureDelete(64);
    EXPECT_TRUE(QFile::exists(Folder() + "an_sp_005.dat"));
    selector->OnTextureSelect(64);
    selector->OnTextureSelect(9);
    // Two choices, one texture signal: place 64 only closes, while place 9 sends slot 809 and
    // closes too. Hence one selection against two closes.
    ASSERT_EQ(select.count(), 1);
    EXPECT_EQ(select.at(0).at(0).toInt(), 809);
    EXPECT_EQ(close.count(), 2);
}

// The image dialog's answer goes to the maker with the cell's slot; only a made texture refreshes the grid.
TEST_F(SePaSelector, LoadingAnImageMakesTheCellsTextureAndRefreshes)
{
    // Replaces only the image dialog and the maker; every other call still goes to the real
    // window. Each call of the maker is recorded, including those that fail.
    struct MakerHost : CSePa_MainWindowTextureHost {
        using CSePa_MainWindowTextureHost::CSePa_MainWindowTextureHost;
        QString answer;
        int result = 0;
        std::vector<std::pair<QString, int>> made;
        std::function<void(int)> write;
        QString getOpenImageFileName() override { return answer; }
        int createUserTextureFromImage(const QString& path, int slot) override
        {
            made.emplace_back(path, slot);
            // A result of 0 has to leave a texture file behind, as otherwise the refreshed cell
            // would still be empty. Slot 812 becomes place 12. The write function must be set
            // before such a call.
            if (result == 0) write(slot - CSePa_Selector::kFirstSlot);
            return result;
        }
    } host(window);
    host.write = [this](int place) { WriteTexture(place, 6); };
    selector->SetHost(&host);
    selector->UpdateThumbnails();

    selector->OnTextureLoad(12);  // the dialog was cancelled
    EXPECT_TRUE(host.made.empty());
    host.answer = "/photos/wall.jpg";
    host.result = -11;  // a question was cancelled
    // The maker is called this time, but its non-zero result leaves the cell as it was.
    selector->OnTextureLoad(12);
    EXPECT_FALSE(selector->Cell(12)->Param().bExists);
    host.result = 0;
    selector->OnTextureLoad(12);
    // Three loads make two calls, because the cancelled dialog never reached the maker. Entry 1 is
    // the successful one, with place 12 passed as slot 812.
    ASSERT_EQ(host.made.size(), 2u);
    EXPECT_EQ(host.made[1], std::make_pair(QString("/photos/wall.jpg"), 812));
    EXPECT_TRUE(selector->Cell(12)->Param().bExists);
    EXPECT_TRUE(selector->AnyUserTexture());
}

TEST_F(SePaSelector, CellsTakeAnEighthLessFiveAndNeverGoBelowTwenty)
{
    test_support::DesktopSize desktop(QSize(1920, 1080));
    const int reserve = 68;  // the bottom bar: screenScaled(34) * 2 on a normal screen
    // The smaller of width / 8 - 5 and (height - reserve) / 8 - 5 counts. For 800 x 600 that is 95
    // against 70, so 70; for 400 x 1000 it is 45 against 120, so 45; for 240 x 232 it is 25
    // against 24, so 24. A width of 160 would give 15 and is raised to 20.
    const struct {
        int width, height, side;
    } cases[] = {
        {800, 600 + reserve, 70},
        {400, 1000 + reserve, 45},
        {240, 232 + reserve, 24},
        {160, 300 + reserve, 20},
    };
    for (const auto& c : cases) {
        selector->resize(c.width, c.height);
        // Qt holds back the resize event of a widget that is not shown, so the new size is applied
        // by a direct call.
        selector->UpdateThumbnailSize();
        for (int i = 0; i < 64; ++i) ASSERT_EQ(selector->Cell(i)->size(), QSize(c.side, c.side)) << c.width << " x " << c.height;
    }
}

TEST_F(SePaSelector, SetNamesGetTheExtensionUnlessTheyEndInIt)
{
    WriteTexture(1, 3);
    window->reloadUserTextures();
    // The comparison ignores case, so "/Set.TDB" is kept as it is. Only the very end of the name
    // counts: "/set.tdb.x" contains the extension but still gets another.
    const struct {
        const char* chosen;
        const char* written;
    } cases[] = {{"/Set.TDB", "/Set.TDB"}, {"/set", "/set.tdb"}, {"/set.tdb.x", "/set.tdb.x.tdb"}};
    for (const auto& c : cases) {
        ChooseDatabase(m_Sets.path() + c.chosen);
        selector->OnSaveSet();
        EXPECT_TRUE(QFile::exists(m_Sets.path() + c.written)) << c.chosen;
    }
    // Three saves leave three files, so no save also wrote one under the bare chosen name.
    EXPECT_EQ(QDir(m_Sets.path()).entryList(QDir::Files).size(), 3);
}

TEST_F(SePaSelector, SavedSetLoadsBackTheSameTextureFiles)
{
    // Two places that are not neighbours, with different fill values, so a texture loaded into the
    // wrong place would show in the comparison.
    WriteTexture(0, 5);
    WriteTexture(5, char(200));
    window->reloadUserTextures();
    const QMap<QString, QByteArray> saved = Files();
    const QString set = m_Sets.path() + "/mine.tdb";
    ChooseDatabase(set);
    selector->OnSaveSet();
    // Four bytes of count, one flag byte for each of the 64 places, then pixels for the two filled
    // places only. Empty places cost no more than their flag.
    ASSERT_EQ(QFileInfo(set).size(), 4 + 64 + 2 * user_textures::kBytes8);

    window->removeAllUserTextures();
    // A texture the saved set does not have: loading must remove it again, not merely add places 0
    // and 5. It also gives the selector something to lose, which is why the question appears.
    WriteTexture(9, 1);
    selector->UpdateThumbnails();
    BoxAnswers answers{{"Ja"}, {}};
    answers.Arm();
    selector->OnLoadSet();
    // One text only: a set that loads well shows no message after the question.
    EXPECT_EQ(answers.texts, QStringList({"Soll die aktuelle Texturdatenbank wirklich ersetzt werden?"}));
    EXPECT_EQ(Files(), saved);
    EXPECT_TRUE(selector->Cell(5)->Param().bExists);
    EXPECT_FALSE(selector->Cell(9)->Param().bExists);
}

// A damaged set is refused whole with a message: not one texture file changes.
TEST_F(SePaSelector, RefusedSetsChangeNoTextureFile)
{
    WriteTexture(2, 4);
    WriteTexture(7, 8);
    selector->UpdateThumbnails();
    const QMap<QString, QByteArray> before = Files();
    std::vector<uint8_t> pixels(size_t(user_textures::kBytes8), 90);
    const QString good = m_Sets.path() + "/good.tdb";
    // The set fills place 1, which is empty in the folder, so even a partly loaded set would add a
    // file and be noticed.
    ASSERT_EQ(user_textures::WriteDatabase(good, [&pixels](int place) { return place == 1 ? pixels.data() : nullptr; }), 0);
    const QByteArray bytes = Read(good);
    QByteArray count65 = bytes;
    // The count's low byte comes first, so changing one byte turns 64 into 65, more places than
    // the grid has.
    count65[0] = char(65);
    QByteArray flag2 = bytes;
    // The flags follow the four count bytes, so this is the flag of place 1. The file keeps its
    // length and count, and only the value 2 gives the damage away.
    flag2[4 + 1] = char(2);
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {{"count 65", count65}, {"truncated by one byte", bytes.left(bytes.size() - 1)}, {"flag byte 2", flag2}};
    for (const auto& c : cases) {
        const QString path = m_Sets.path() + "/bad.tdb";
        QFile f(path);
        // All cases share one path, so the previous contents are cut off first. Closing the file
        // writes out what is still buffered before the selector reads it.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.bytes);
        f.close();
        ChooseDatabase(path);
        // Made anew for each case, so the two texts counted below belong to this set alone.
        BoxAnswers answers{{"Ja", "OK"}, {}};
        answers.Arm();
        selector->OnLoadSet();
        EXPECT_EQ(answers.texts.size(), 2) << c.what;  // the question, then why nothing changed
        EXPECT_EQ(Files(), before) << c.what;
    }
}

// The selector as page 1 of the painter window's central controls.
TEST(SePaSelectorPage, CloseReEmitsTheOpeningTextureAndEscapeDoesNot)
{
    // This test does not use the fixture, so it has to fill the lookup tables itself.
    MP_InitLookupTables();
    test_support::DesktopSize desktop(QSize(1920, 1080));
    CSelectivePainter window(nullptr);
    CSePa_CentralControls* central = window.CentralControls();
    CSePa_Selector* selector = central->Selector();
    ASSERT_EQ(central->Page(1), selector);
    QSignalSpy select(selector, &CSePa_Selector::SigTextureSelect);

    // The page is opened with a slot number, not a cell's place, and the selector keeps it until
    // it closes.
    central->OnOpenSelector(805);
    EXPECT_EQ(central->CurrentPage(), 1);
    EXPECT_EQ(selector->SelectedTextureIndex(), 805);
    EXPECT_TRUE(central->CloseShortcut()->isEnabled());
    // Closing with the button counts as choosing the opening texture again, so 805 is sent
    // although no cell was clicked.
    selector->GeneralControls()->CloseButton()->click();
    EXPECT_EQ(central->CurrentPage(), 0);
    ASSERT_EQ(select.count(), 1);
    EXPECT_EQ(select.at(0).at(0).toInt(), 805);

    central->OnOpenSelector(805);
    // Sending the signal directly takes the shortcut's path without a shown and active window. The
    // count stays at one, so leaving this way sends no texture.
    Q_EMIT central->CloseShortcut()->activated();
    EXPECT_EQ(central->CurrentPage(), 0);
    EXPECT_EQ(select.count(), 1);
}

// Answers for a few synthetic textures put straight into their engine slots.
class SyntheticTextures : public ISePa_TextureHost {
public:
    // Each slot gets 256 x 256 pixels of three bytes, written row after row without gaps. Red
    // follows x and green follows y, so the middle is about (128, 128) in every texture. Blue
    // tells the places apart: place 21 gives 840 % 256 = 72, and place 63 gives 216.
    explicit SyntheticTextures(std::vector<int> places) : m_Places(std::move(places))
    {
        for (const int place : m_Places) {
            const int slot = CSePa_Selector::kFirstSlot + place;
            EXPECT_EQ(MP_UI_AllocTexture(slot, 256, 256, 3, 1), 0);
            auto* p = static_cast<uint8_t*>(MP_GetTextureData(slot));
            for (int y = 0; y < 256; ++y)
                for (int x = 0; x < 256; ++x, p += 3) {
                    p[0] = uint8_t(x);
                    p[1] = uint8_t(y);
                    p[2] = uint8_t(40 * place % 256);
                }
        }
    }
    // The engine's slots outlive this object, so they are freed here for the next case to allocate
    // again.
    ~SyntheticTextures() override
    {
        for (const int place : m_Places) MP_UI_FreeTexture(CSePa_Selector::kFirstSlot + place);
    }
    bool userTextureExists(int slot) override
    {
        return std::find(m_Places.begin(), m_Places.end(), slot - CSePa_Selector::kFirstSlot) != m_Places.end();
    }
    QString getOpenImageFileName() override { return {}; }
    // This and the calls below refuse or do nothing, so the set of textures stays as the
    // constructor made it.
    int createUserTextureFromImage(const QString&, int) override { return -1; }
    void saveTextureImage(int) override {}
    int removeUserTexture(int) override { return -1; }
    void removeAllUserTextures() override {}
    void reloadUserTextures() override {}
    QString getOpenTextureDatabaseFileName() override { return {}; }
    QString getSaveTextureDatabaseFileName() override { return {}; }
    int loadTextureDatabase(const QString&) override { return -1; }
    int saveTextureDatabase(const QString&) override { return -1; }

private:
    std::vector<int> m_Places;
};

// The painter window showing the selector with a few textures (texture_selector.png and
// texture_selector_small.png when QUORREL_SCREENSHOT_DIR is set): filled cells show their texture,
// empty ones the checkerboard, and the opened cell its overlay buttons.
TEST(SePaSelectorShot, FilledCellsShowTheirTextureAndEmptyOnesTheCheckerboard)
{
    MP_InitLookupTables();
    const struct {
        const char* name;
        QSize desktop;
    } cases[] = {{"texture_selector", QSize(1920, 1080)}, {"texture_selector_small", QSize(1366, 768)}};
    for (const auto& c : cases) {
        test_support::DesktopSize desktop(c.desktop);
        // Declared before the window and so destroyed after it: the slots stay filled for as long
        // as the selector may draw from them.
        SyntheticTextures textures({0, 2, 9, 21, 35, 63});
        CSelectivePainter window(nullptr);
        CSePa_Selector* selector = window.CentralControls()->Selector();
        // The host has to be in place before the page opens, so that the cells are filled from
        // these textures.
        selector->SetHost(&textures);
        window.CentralControls()->OnOpenSelector(CSePa_Selector::kFirstSlot + 9);
        window.show();
        // Lets the window be laid out before the overlay of a cell is opened. The second call,
        // after both changes, brings them onto the screen before the picture is taken.
        QApplication::processEvents();
        selector->Cell(2)->OnOpenPresssed();
        selector->DatabaseControls()->OnShowSetControls();
        QApplication::processEvents();
        const QImage shot = window.grab().toImage();
        // Positions inside a cell are mapped to the window because the picture shows the whole
        // window. Widget positions equal picture pixels at a device pixel ratio of 1.
        const auto centre = [&](int place) {
            const CSePa_TextureThumbnail* cell = selector->Cell(place);
            return shot.pixelColor(cell->mapTo(&window, cell->rect().center()));
        };
        // Shrinking 256 texels to a cell of a few dozen pixels blends neighbours and shifts the
        // middle slightly, so each channel may be off by 12.
        const auto near = [](QColor a, int r, int g, int b) {
            return std::abs(a.red() - r) <= 12 && std::abs(a.green() - g) <= 12 && std::abs(a.blue() - b) <= 12;
        };
        const CSePa_TextureThumbnail* empty = selector->Cell(1);
        EXPECT_GE(empty->width(), 30) << c.name;
        // Place 2 is not sampled, as its overlay buttons are open. The samples include the first
        // and the last cell of the grid.
        for (const int place : {0, 21, 63})
            EXPECT_TRUE(near(centre(place), 128, 128, 40 * place % 256)) << c.name << " place " << place;
        // An empty cell: both checkerboard greys inside its icon.
        bool dark = false, light = false;
        // Starts five pixels in, past the cell's edge, and samples every third pixel until the
        // whole icon is covered. One hit for each grey is enough, so the size of the squares does
        // not matter.
        const QPoint topLeft = empty->mapTo(&window, QPoint(5, 5));
        for (int y = 0; y < empty->iconSize().height(); y += 3)
            for (int x = 0; x < empty->iconSize().width(); x += 3) {
                const QColor p = shot.pixelColor(topLeft + QPoint(x, y));
                dark = dark || near(p, 0x58, 0x58, 0x58);
                light = light || near(p, 0xA8, 0xA8, 0xA8);
            }
        EXPECT_TRUE(dark && light) << c.name;
        // The cell of the opening mask wears the selection frame.
        EXPECT_TRUE(selector->Cell(9)->Param().bSelected);
        // Without the variable the checks above still run and no picture is written.
        const QString folder = qEnvironmentVariable("QUORREL_SCREENSHOT_DIR");
        if (!folder.isEmpty()) {
            QDir().mkpath(folder);
            EXPECT_TRUE(shot.save(folder + "/" + c.name + ".png"));
        }
    }
}

}  // namespace
