// The main window's commands: sizes by screen class, the two histogram actions, the font-family filter,
// the Information menu, the main toolbar's layouts, and every command of the File, Edit, View and Extras
// menus triggered from its entry.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <functional>
#include <iterator>
#include <vector>

#include "engine/core/settings/image.h"
#include "app/shortcuts/shortcuts.h"
#include "engine/core/settings/project.h"
#include "gui/kit/buttons.h"
#include "gui/kit/stylesettings.h"
#include "model/loading/crop_compose.h"
#include "model/loading/image_writer.h"
#include "model/series.h"
#include "tests/modal_support.h"
#include "tests/temp_home.h"
#include "tests/ui/mainwindow/mainwindow_support.h"
#include "tests/ui/mainwindow/series_support.h"
#include "ui/docks/dockwidget.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/options/optionswindow.h"
#include "ui/statistics/statistic.h"

namespace {

// Keeps the order in which the actions are held and drops separators and hidden ones, so comparing
// two results checks order as well as content. A visible action without text still adds an empty
// string and counts towards the size.
QStringList VisibleEntries(const QList<QAction*>& actions)
{
    QStringList texts;
    for (const QAction* a : actions)
        if (a->isVisible() && !a->isSeparator()) texts << a->text();
    return texts;
}

// Googletest creates the fixture anew for each test, so no test sees the actions or the layout
// another one left behind. The window is built in SetUp, when home already exists.
class MainWindowActions : public ::testing::Test {
protected:
    void SetUp() override { window = std::make_unique<HDRMainWindow>(-1, QStringList(), QStringLiteral("Linux")); }
    test_support::TempHome home;
    // Declared after home and therefore destroyed before it, so the window never outlives the home
    // it was built under.
    std::unique_ptr<HDRMainWindow> window;
};

}  // namespace

TEST(MainWindowCommands, ButtonSizeFollowsTheScreenClass)
{
    struct Case {
        int width, height, side;
    };
    // Either dimension alone can raise the class. With a height of 1000, a width of 2176 gives 42
    // and 3264 gives 50; with a width of 1920, going from height 1080 to 1224 lifts 38 to 42; and
    // 1000 x 1836 reaches 50 by its height.
    for (const Case c : {Case{2176, 1000, 42}, Case{3264, 1000, 50}, Case{1920, 1080, 38}, Case{1920, 1224, 42},
                         Case{3840, 2160, 50}, Case{1000, 1836, 50}}) {
        EXPECT_EQ(HDRMainWindow::ToolButtonSize(c.width, c.height), c.side) << c.width << " x " << c.height;
    }
}

TEST(MainWindowCommands, FontFilterKeepsPlainFamiliesAndAtMostNinetyNine)
{
    const QStringList offered = {QStringLiteral("Arial"),          QStringLiteral("Arial Black"),
                                 QStringLiteral("Courier New"),    QStringLiteral("Arial Narrow"),
                                 QStringLiteral("Times New Roman"), QStringLiteral("Calibri Light"),
                                 QStringLiteral("Tahoma"),         QStringLiteral("Lucida Handwriting"),
                                 QStringLiteral("Trebuchet MS"),   QStringLiteral("Microsoft Sans Serif"),
                                 QStringLiteral("Lucida Console"), QStringLiteral("Bookman Old Style"),
                                 QStringLiteral("ARIAL"),          QStringLiteral("Segoe UI")};
    // The offered order is kept. Arial passes while Arial Black and Arial Narrow drop out, so an
    // accepted beginning is not enough. ARIAL passes beside Arial, so capitals do not matter for
    // acceptance and the two spellings are not merged into one.
    EXPECT_EQ(HDRMainWindow::AcceptedFontFamilies(offered),
              QStringList({QStringLiteral("Arial"), QStringLiteral("Courier New"), QStringLiteral("Times New Roman"),
                           QStringLiteral("Tahoma"), QStringLiteral("Trebuchet MS"), QStringLiteral("Lucida Console"),
                           QStringLiteral("ARIAL")}));

    QStringList many;
    // A number after the family name does not disqualify it. Of Verdana 0 to Verdana 149 the first
    // 99 stay, so the last one kept is index 98, Verdana 98.
    for (int i = 0; i < 150; ++i) many << QStringLiteral("Verdana %1").arg(i);
    const QStringList kept = HDRMainWindow::AcceptedFontFamilies(many);
    // An assert rather than an expectation, because front() and back() below must not be called on
    // an empty list.
    ASSERT_EQ(kept.size(), 99);
    EXPECT_EQ(kept.front(), many.front());
    EXPECT_EQ(kept.back(), many.at(98));
}

TEST_F(MainWindowActions, LogoButtonAndToolbarIconsHaveTheScreenClassSize)
{
    const int side = HDRMainWindow::ToolButtonSize(MP_UI_GetScreenWidth(), MP_UI_GetScreenHeight());
    EXPECT_EQ(window->logoButtonWidget()->size(), QSize(68, side));
    for (QToolBar* bar : {window->mainToolBarWidget(), window->imageToolBarWidget()}) {
        EXPECT_EQ(bar->iconSize(), QSize(side, side)) << bar->objectName().toStdString();
        // With its toggle action disabled, a bar cannot be hidden from the context menu that
        // QMainWindow offers for its toolbars.
        EXPECT_FALSE(bar->toggleViewAction()->isEnabled());
        EXPECT_EQ(bar->allowedAreas(), Qt::TopToolBarArea | Qt::BottomToolBarArea);
    }
    // QMainWindow's saveState and restoreState match toolbars by object name, so a renamed bar
    // would no longer be found in a layout stored under the old name.
    EXPECT_EQ(window->mainToolBarWidget()->objectName(), QStringLiteral("toolBar"));
    EXPECT_EQ(window->imageToolBarWidget()->objectName(), QStringLiteral("toolBarImage"));
}

TEST_F(MainWindowActions, BothHistogramActionsKeepOneCheckedState)
{
    QAction* bar = window->showHistogramAction();
    QAction* menu = window->showHistogramMenuAction();
    // trigger() does nothing on a disabled action, so both are enabled by hand; the test is about
    // the shared checked state, not about when the actions are available.
    bar->setEnabled(true);
    menu->setEnabled(true);
    bar->trigger();
    EXPECT_TRUE(bar->isChecked());
    EXPECT_TRUE(menu->isChecked());
    menu->trigger();
    EXPECT_FALSE(bar->isChecked());
    EXPECT_FALSE(menu->isChecked());
    // Switches the histogram on once more so that the dock's own closing, the third way to change
    // the state, has two checked actions to clear.
    menu->trigger();
    EXPECT_TRUE(bar->isChecked());
    window->histogramDockClosed();
    EXPECT_FALSE(bar->isChecked());
    EXPECT_FALSE(menu->isChecked());
}

TEST_F(MainWindowActions, InformationMenuShowsItsFourEntries)
{
    // The complete list is compared, so an added, missing, renamed or moved visible entry fails
    // here.
    EXPECT_EQ(VisibleEntries(window->informationMenuWidget()->actions()),
              QStringList({QStringLiteral("Neutral Homepage"), QStringLiteral("Shortcut Window..."),
                           QStringLiteral("Updateprüfung"), QStringLiteral("Über dieses Programm...")}));
}

// Before: the interface reset asked its question even with "Sicherheitsabfragen immer anzeigen" off.
TEST_F(MainWindowActions, InterfaceResetAsksOnlyWithSafetyQuestionsOn)
{
    // Found by its exact text among all actions below the window; if several carried that text,
    // the last one would be taken.
    QAction* reset = nullptr;
    for (QAction* a : window->findChildren<QAction*>())
        if (a->text() == QStringLiteral("Interface")) reset = a;
    ASSERT_NE(reset, nullptr);
    ASSERT_NE(HDROptionsWindow::instance(), nullptr);
    for (const bool ask : {true, false}) {
        SCOPED_TRACE(ask ? "safety questions on" : "safety questions off");
        HDROptionsWindow::instance()->m_pAutoSafeBoxCheckBox->setChecked(ask);
        // Written again in each round so that both start from style 4. A refused reset must leave
        // the 4, and one that runs must replace it with 99, so the stored code tells whether the
        // reset went through.
        WriteStyleSettings(4, 0x5F5F67, false, 0, QString());
        QString question;
        // Set up before the trigger, because a modal box that runs its own event loop holds
        // trigger() until it is answered; code placed after the trigger would come too late to
        // press the button.
        test_support::WhenModal(
            [&question](QWidget* box) {
                question = box->windowTitle();
                for (QPushButton* b : box->findChildren<QPushButton*>())
                    if (b->text() == QStringLiteral("Nein")) b->click();
            },
            50);
        reset->trigger();
        // Keeps events running before the results are read. The question text stays empty unless
        // the callback has seen a box, which is what the round without safety questions expects.
        QTest::qWait(600);
        EXPECT_EQ(question, ask ? QStringLiteral("Interface zurücksetzen") : QString());
        // Answered "Nein" the style stays; unasked the reset returns to the free colour.
        EXPECT_EQ(StyleCodeFromFolderSettings(), ask ? 4 : 99);
    }
}

// Before: a menu closed with Escape left its title lit in the menu bar.
TEST_F(MainWindowActions, AMenuClosedWithEscapeLeavesNoTitleLit)
{
    window->show();
    // The menu is to pop up over a window that is really on the screen, so the test waits for
    // exposure before it activates the title.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    QMenuBar* bar = window->menuBar();
    QMenu* first = bar->actions().first()->menu();
    ASSERT_NE(first, nullptr);
    bar->setActiveAction(first->menuAction());
    ASSERT_TRUE(QTest::qWaitFor([first] { return first->isVisible(); }, 2000));
    QTest::keyClick(first, Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([first] { return !first->isVisible(); }, 2000));
    // Gives events posted while the menu was closing time to run before the bar is read.
    QTest::qWait(50);
    EXPECT_EQ(bar->activeAction(), nullptr);
    // Moving on to the next menu keeps the bar's choice.
    bar->setActiveAction(first->menuAction());
    ASSERT_TRUE(QTest::qWaitFor([first] { return first->isVisible(); }, 2000));
    // In an open menu the Right key moves on to a neighbouring title. The first menu closes here
    // as well, but now another title must stay active, so a closed menu alone is no reason to
    // clear the bar.
    QTest::keyClick(first, Qt::Key_Right);
    QTest::qWait(50);
    ASSERT_NE(bar->activeAction(), nullptr);
    EXPECT_NE(bar->activeAction(), first->menuAction());
    // Closes the popup the Right key may have opened, so that it is not still up when the fixture
    // destroys the window. The active title may also belong to an action without a menu, hence the
    // null check.
    if (bar->activeAction()->menu() != nullptr) bar->activeAction()->menu()->close();
}

TEST_F(MainWindowActions, MainToolbarSwitchesBetweenStartAndWorkLayouts)
{
    QToolBar* bar = window->mainToolBarWidget();
    const QStringList start = VisibleEntries(bar->actions());
    ASSERT_EQ(start.size(), 6) << "logo, picture, series, browser, video, project";
    // mid(1) leaves out the logo entry, so its text is not pinned here; the count of six above
    // still covers it.
    EXPECT_EQ(start.mid(1), QStringList({QStringLiteral("Einzelbild laden..."), QStringLiteral("Bildsequenz laden..."),
                                         QStringLiteral("Bilddaten-Browser..."), QStringLiteral("Video einladen..."),
                                         QStringLiteral("Projekt öffnen...")}));

    // The start list was read before this first switch, so the comparison at the end shows that
    // going to the work layout and back restores the same entries in the same order.
    window->switchToolBarLayout(true);
    const QStringList work = VisibleEntries(bar->actions());
    EXPECT_TRUE(work.contains(QStringLiteral("Tonemapping/Post-Processing")));
    EXPECT_FALSE(work.contains(QStringLiteral("Video speichern..."))) << "disabled when the layout was built";
    EXPECT_EQ(work.back(), QStringLiteral("Histogramm"));
    window->switchToolBarLayout(false);
    EXPECT_EQ(VisibleEntries(bar->actions()), start);
}

// ---- Every command within reach of its menu entry

namespace {

// Every modal window that opens while events run, by class name (a message box with its text, a file
// dialog with its title), each closed as soon as it is seen, nested ones too.
class ModalRecorder {
public:
    ModalRecorder()
    {
        // The lambda holds a bare this, which is sound because the timer is a member: it is
        // destroyed with the recorder and cannot fire afterwards. The timer also fires inside the
        // nested event loop of a blocking dialog, which is how a trigger() waiting in exec() gets
        // to return.
        QObject::connect(&m_Timer, &QTimer::timeout, [this] { Poll(); });
        m_Timer.start(5);
    }
    // Handles one window per call, the currently active modal one. With nested dialogs the inner
    // one is closed first and a later tick finds the one beneath it. Tests also call this directly
    // after their wait to catch a window that came up after the last tick.
    void Poll()
    {
        QWidget* modal = QApplication::activeModalWidget();
        // A modal window that is not visible yet is left for a later tick, so only windows that
        // were really shown are recorded.
        if (modal == nullptr || !modal->isVisible()) return;
        QString seen = QString::fromLatin1(modal->metaObject()->className());
        if (const auto* box = qobject_cast<QMessageBox*>(modal)) seen += QStringLiteral(": ") + box->text();
        if (const auto* files = qobject_cast<QFileDialog*>(modal)) seen += QStringLiteral(": ") + files->windowTitle();
        // Noted before closing. A window that is still up at the next tick is noted again, so the
        // list shows what was seen at each poll and is not a count of distinct windows.
        opened << seen;
        // reject() makes a dialog's exec() return as cancelled, so the commands under test go down
        // their cancel path and get no file or printer choice.
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
    }
    QStringList opened;

private:
    QTimer m_Timer;
};

// Searches depth first and returns the first command with exactly this text, or null. An action
// that opens a submenu is only descended into, so its own title never matches. Hidden entries are
// found too, unlike in CommandEntries. The menu passed in must not be null.
QAction* FindInMenu(const QMenu* menu, const QString& text)
{
    for (QAction* a : menu->actions()) {
        if (a->menu() != nullptr) {
            if (QAction* inner = FindInMenu(a->menu(), text)) return inner;
        } else if (a->text() == text) {
            return a;
        }
    }
    return nullptr;
}

// The command entries of a menu with those of its submenus; the style, font and font-size submenus
// belong to the style engine and are left out.
void CommandEntries(const QMenu* menu, QStringList& texts)
{
    for (const QAction* a : menu->actions()) {
        // Tested before the descent, so a hidden submenu takes all its entries out of the list.
        if (a->isSeparator() || !a->isVisible()) continue;
        if (a->menu() != nullptr) {
            const QString title = a->menu()->title();
            if (!title.startsWith(QLatin1String("Styles...")) && !title.startsWith(QLatin1String("Font")))
                CommandEntries(a->menu(), texts);
        } else {
            texts << a->text();
        }
    }
}

class MainWindowMenuCommands : public series_test::WindowTest {
protected:
    void SetUp() override
    {
        // The window binds the shipped shortcut file.
        HDRMainWindow::SetShortcutSourceFactory(
            [](const QString& path) { return std::unique_ptr<IShortcutSource>(new CShortcutSettings(path)); });
        // The factory is set through a static call and would outlast this fixture, so it is in
        // place only while the base SetUp runs and is set to null right after.
        series_test::WindowTest::SetUp();
        HDRMainWindow::SetShortcutSourceFactory(nullptr);
        MP_UI_SetAskSaveProject(0);  // resets of the table never ask to save
        std::vector<uint16_t> pixels(size_t(96) * 64 * 3);
        // Gives a picture with varied values instead of one flat colour, all below 60000: index 0
        // holds 0, index 1 holds 997, and index 61 wraps from 60817 to 817.
        for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = uint16_t((i * 997) % 60000);
        SImageWriteRequest request;
        request.path = dir.filePath(QStringLiteral("photo.jpg"));
        // The request holds only a pointer into the vector, so pixels must stay alive and
        // unchanged in size until SaveImageFile has returned.
        request.pixels = pixels.data();
        request.width = 96;
        request.height = 64;
        ASSERT_TRUE(SaveImageFile(request, SFileFormatOptions()));
        // Set only after a successful save. When the assert above fails, SetUp ends there and
        // googletest does not run the test body.
        picture = request.path;
    }
    void TearDown() override
    {
        // Set through a free function and not tied to this window, so it is put back to 1 for the
        // tests that follow.
        MP_UI_SetAskSaveProject(1);
        series_test::WindowTest::TearDown();
    }
    // Looks only at the titles in the menu bar itself and needs an exact match; null means that
    // there is no such menu.
    QMenu* TopMenu(const QString& title) const
    {
        for (QAction* a : window->menuBar()->actions())
            if (a->menu() != nullptr && a->menu()->title() == title) return a->menu();
        return nullptr;
    }
    // Triggers every command entry of the menus with the titles given, each with a picture loaded where
    // its enabled rule needs one, and checks what it did.
    void RunEntries(const QStringList& menus);
    // Googletest's fatal asserts need a function that returns void, and they leave only this
    // helper: on a failed load the test is marked as failed but the caller carries on.
    void LoadPicture()
    {
        window->loadImage(picture, true);
        ASSERT_NE(window->exposureSeries(), nullptr);
    }
    // Callers compare a reading from before the command with one from after it, so the counter
    // need not start at 0.
    qint64 Count(const char* key) const { return window->statistic()->value(QLatin1String(key)); }

    // Holds photo.jpg and deletes it when the fixture is destroyed, which comes after TearDown has
    // run.
    QTemporaryDir dir;
    QString picture;
};

}  // namespace

// Before: the menus offered no way to open a picture or a series, the batch window, the image data
// browser, the geometry commands, the panorama viewer, the sequence player or the statistics, and the
// RAW adjust entry did nothing.
void MainWindowMenuCommands::RunEntries(const QStringList& menus)
{
    using Check = std::function<bool(HDRMainWindow&)>;
    // Decides how a row is judged. kOpens looks at the first modal window, kCheck calls the row's
    // own function, kToggles wants the checked state changed, kCounts wants the named statistic
    // raised by exactly one, and kDisabled only confirms that the entry is disabled and never
    // triggers it.
    enum EKind { kOpens, kCheck, kToggles, kCounts, kDisabled };
    // A kCheck row whose check is empty only marks its entry as known, and the loop passes over
    // it. The example entries and Beenden are handled this way and are triggered in
    // ExampleEntriesOpenThreeProjectsAndExitCloses.
    struct SRow {
        const char* menu;
        const char* text;
        bool picture;      // the entry's enabled rule needs a loaded picture
        EKind kind;
        const char* what;  // kOpens: the start of what the first window that opens shows; kCounts: the counter
        Check check;
    };
    // Rows run from top to bottom on one window, so state carries over. Startseite must leave no
    // series behind, for example, and the next row that needs a picture then loads it again.
    const std::vector<SRow> rows = {
        {"Datei", "Startseite", true, kCheck, nullptr, [](HDRMainWindow& w) { return w.exposureSeries() == nullptr; }},
        {"Datei", "Einzelbild laden...", false, kOpens, "QFileDialog: quorrel brimvale Einzelbild laden", {}},
        {"Datei", "Bildsequenz laden...", false, kOpens, "QFileDialog: Bildsequenz laden", {}},
        {"Datei", "Video einladen...", false, kOpens, "QFileDialog", {}},
        {"Datei", "Bilddaten-Browser...", false, kOpens, "HDRBatchWindow", {}},
        {"Datei", "Stapelverarbeitung...", false, kOpens, "QMessageBox: Stapelverarbeitung Infobox", {}},
        {"Datei", "Stapelverarbeitung HDR 32-Bit...", false, kOpens, "HDRBatchWindow", {}},
        {"Datei", "Ergebnisbild speichern...", true, kOpens, "QFileDialog", {}},
        {"Datei", "Ergebnisbild drucken...", true, kOpens, "QPrintDialog", {}},
        {"Datei", "Ergebnisbild in die Zwischenablage...", true, kCheck, nullptr,
         [](HDRMainWindow&) { return !QApplication::clipboard()->pixmap().isNull(); }},
        {"Datei", "Projekt öffnen...", false, kOpens, "QFileDialog", {}},
        {"Datei", "Projekt speichern", true, kOpens, "QFileDialog", {}},
        {"Datei", "Projekt speichern unter...", true, kOpens, "QFileDialog", {}},
        {"Datei", "Video speichern...", true, kDisabled, nullptr, {}},  // needs a video
        {"Datei", "Beispiel laden", false, kCheck, nullptr, {}},         // the three examples, after the table
        {"Datei", "Beenden", false, kCheck, nullptr, {}},                // last, after the table
        {"Bearbeiten", "Raw Adjust Window", true, kOpens, "CRawModule", {}},
        {"Bearbeiten", "Entwicklung, Ausrichtung und Geisterbilder...", false, kOpens, "HDRRAWDevelopmentWindow", {}},
        {"Bearbeiten", "Quellbilder zuschneiden...", true, kOpens, "CCropWindow", {}},
        {"Bearbeiten", "Horizontal spiegeln", true, kCounts, "m_iHMirrorClicked", {}},
        {"Bearbeiten", "Vertikal spiegeln", true, kCounts, "m_iVMirrorClicked", {}},
        {"Bearbeiten", "Nach links drehen", true, kCounts, "m_iRotateLeftClicked", {}},
        {"Bearbeiten", "Nach rechts drehen", true, kCounts, "m_iRotateRightClicked", {}},
        {"Bearbeiten", "Belichtungsreihe/HDR", true, kToggles, nullptr, {}},
        {"Bearbeiten", "Tonemapping/Post-Processing", true, kToggles, nullptr, {}},
        {"Ansicht", "Histogramm", true, kToggles, nullptr, {}},
        {"Ansicht", "Interface ein/ausblenden", true, kToggles, nullptr, {}},
        {"Ansicht", "Panorama Viewer", false, kOpens, "HDRPanoramaView", {}},
        {"Ansicht", "Bildsequenz Player", true, kOpens, "CSequencePlayer", {}},
        {"Ansicht", "Fenster zurücksetzen", false, kCounts, "m_iWindowsResetted", {}},
        {"Extras", "Benchmark", false, kOpens, "HDRBenchmarkWindow", {}},
        {"Extras", "Statistik", false, kOpens, "HDRStatisticWindow", {}},
        {"Extras", "Einstellungen...", false, kOpens, "HDROptionsWindow", {}},
        {"Extras", "Interface", false, kOpens, "HDRMessageBox", {}},
        {"Extras", "Berechnungseinstellungen", false, kOpens, "HDRMessageBox", {}},
        {"Extras", "Undopunkt setzen", true, kCheck, nullptr, [](HDRMainWindow& w) { return w.getUndoAction()->isEnabled(); }},
        {"Extras", "Timeline", true, kToggles, nullptr, {}},
    };

    // Every command entry of these menus has its row; the start toolbar holds no command the File menu
    // does not.
    QSet<QString> listed;
    // Read as UTF-8 because of texts such as "Projekt öffnen...", whose umlaut would become two
    // other characters if the bytes were taken as Latin-1.
    for (const SRow& row : rows) listed.insert(QString::fromUtf8(row.text));
    // This catches a menu entry that has no row. The opposite case, a row whose entry is gone from
    // the menu, fails further down when FindInMenu returns null.
    for (const QString& menu : menus) {
        QStringList entries;
        ASSERT_NE(TopMenu(menu), nullptr) << menu.toStdString();
        CommandEntries(TopMenu(menu), entries);
        for (const QString& entry : entries) EXPECT_TRUE(listed.contains(entry)) << "no row for " << entry.toStdString();
    }
    // Done before any row runs, so the toolbar is still as SetUp left it and no command has
    // changed its layout.
    for (const QAction* a : window->mainToolBarWidget()->actions())
        if (!a->isSeparator() && a->isVisible() && !a->text().isEmpty())
            EXPECT_NE(FindInMenu(TopMenu("Datei"), a->text()), nullptr) << a->text().toStdString();

    for (const SRow& row : rows) {
        if (!menus.contains(QString::fromUtf8(row.menu)) || (row.kind == kCheck && !row.check)) continue;
        SCOPED_TRACE(row.text);
        // A picture left by an earlier row is used again; loading happens only when there is no
        // series.
        if (row.picture && window->exposureSeries() == nullptr) LoadPicture();
        QAction* action = FindInMenu(TopMenu(row.menu), QString::fromUtf8(row.text));
        ASSERT_NE(action, nullptr);
        // Video speichern... is checked with a picture loaded, so its disabled state cannot be put
        // down to an empty window.
        if (row.kind == kDisabled) {
            EXPECT_FALSE(action->isEnabled());
            continue;
        }
        ASSERT_TRUE(action->isEnabled());
        // Both starting values have to be read before the trigger. The counter is read only for
        // kCounts rows, since in the other rows what is a window text or null.
        const bool wasChecked = action->isChecked();
        const qint64 count = row.kind == kCounts ? Count(row.what) : 0;
        // Must exist before the trigger, because a command that blocks in a dialog returns only
        // after the recorder's timer has closed it. A new one for each row means opened starts
        // empty.
        ModalRecorder modals;
        action->trigger();
        // Leaves room for about four ticks of the 5 ms timer, for windows that open only after
        // trigger() has returned.
        QTest::qWait(20);
        modals.Poll();
        const std::string opened = modals.opened.join(QStringLiteral(" | ")).toStdString();
        switch (row.kind) {
        case kOpens:
            ASSERT_FALSE(modals.opened.isEmpty()) << "nothing opened";
            // Only the first window counts, and only the beginning of its text, so a title may go
            // on after the given words. Windows that followed it appear in the failure message.
            EXPECT_TRUE(modals.opened.first().startsWith(QString::fromUtf8(row.what))) << opened;
            break;
        case kCheck: EXPECT_TRUE(row.check(*window)) << opened; break;
        case kCounts: EXPECT_EQ(Count(row.what), count + 1) << opened; break;
        case kToggles:
            // Compared with the state just before the trigger and not with a fixed value, because
            // earlier rows may already have changed it.
            EXPECT_NE(action->isChecked(), wasChecked) << opened;
            if (QByteArray(row.text) == "Interface ein/ausblenden") action->trigger();  // the interface back
            break;
        case kDisabled: break;
        }
    }
}

TEST_F(MainWindowMenuCommands, EveryFileMenuEntryDoesItsCommand)
{
    RunEntries({QStringLiteral("Datei")});
}

TEST_F(MainWindowMenuCommands, ExampleEntriesOpenThreeProjectsAndExitCloses)
{
    // The three examples open three different example projects.
    QStringList projects;
    for (QAction* a : {window->example1Action(), window->example2Action(), window->example3Action()}) {
        ASSERT_NE(FindInMenu(TopMenu("Datei"), a->text()), nullptr);
        a->trigger();
        EXPECT_TRUE(window->isExampleProject());
        ASSERT_NE(window->exposureSeries(), nullptr);
        projects << window->projectPath();
    }
    // Works on the list in place, so three paths are left only if no two of the examples share
    // one.
    projects.removeDuplicates();
    EXPECT_EQ(projects.size(), 3) << projects.join(QLatin1Char(' ')).toStdString();

    // Started after the examples, so the captured text covers only what the exit command prints.
    mainwindow_test::CoutCapture log;
    FindInMenu(TopMenu("Datei"), QStringLiteral("Beenden"))->trigger();
    // Exit is recognised by its log line, because the test itself has to go on running in this
    // process.
    EXPECT_TRUE(log.Text().contains(QStringLiteral("HDRMainWindow::exit()")));
}

TEST_F(MainWindowMenuCommands, EveryEditMenuEntryDoesItsCommand) { RunEntries({QStringLiteral("Bearbeiten")}); }

TEST_F(MainWindowMenuCommands, EveryViewAndExtrasEntryDoesItsCommand)
{
    RunEntries({QStringLiteral("Ansicht"), QStringLiteral("Extras")});
}

// Before: Ctrl+R, the toolbar button and the menu entry of the RAW adjust window did nothing.
TEST_F(MainWindowMenuCommands, CtrlRWithALoadedJpegOpensTheRawAdjustWindow)
{
    LoadPicture();
    window->show();
    window->activateWindow();
    // Qt delivers a keyboard shortcut of this kind only in the active window, so without this wait
    // Ctrl+R could go nowhere and the test would fail for the wrong reason.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    ModalRecorder modals;
    QTest::keyClick(window.get(), Qt::Key_R, Qt::ControlModifier);
    QTest::qWait(20);
    modals.Poll();
    ASSERT_FALSE(modals.opened.isEmpty()) << "Ctrl+R opened nothing";
    EXPECT_EQ(modals.opened.first(), QStringLiteral("CRawModule")) << modals.opened.join(QStringLiteral(" | ")).toStdString();
    // contains() compares pointers, so the toolbar must hold the very same action object; a second
    // action with the same text would not do.
    EXPECT_TRUE(window->mainToolBarWidget()->actions().contains(FindInMenu(TopMenu("Bearbeiten"), "Raw Adjust Window")))
        << "the work layout's button is the same command";
}

namespace {

// A crop of the pixel rectangle [left, right) x [top, bottom) of a w x h picture.
SCropData PixelCrop(int w, int h, int left, int right, int top, int bottom)
{
    // The added half puts each edge in the middle of its pixel, so float rounding cannot tip it
    // into a neighbour when the fraction is multiplied back and cut to an integer. For left 40 of
    // 600 the fraction is 0.0675, and times 600 that is 40.5, which cuts to 40.
    SCropData crop;
    crop.bInUse = true;
    crop.fLeft = (float(left) + 0.5f) / float(w);
    crop.fRight = (float(right) + 0.5f) / float(w);
    crop.fTop = (float(top) + 0.5f) / float(h);
    crop.fBottom = (float(bottom) + 0.5f) / float(h);
    return crop;
}

}  // namespace

// The Edit menu's source-picture commands against a reference: each new pixel (x, y) is the old pixel
// the reference names, every channel of every pixel.
TEST_F(MainWindowMenuCommands, SourcePictureCommandsChangeThePictureAsTheReferenceSays)
{
    const int w = 600, h = 520;  // a crop keeps at least 500 x 500 pixels
    // Supplies the crop without a window to operate. The rectangle is 580 - 40 = 540 wide and 515
    // - 10 = 505 high, which are the sizes the crop case expects, and its corner gives the offsets
    // 40 and 10.
    window->setCropChooser([w, h](SCropData& crop) {
        crop = PixelCrop(w, h, 40, 580, 10, 515);
        return false;
    });
    struct Case {
        const char* text;
        int width, height;
        std::function<QPoint(int, int)> from;  // the old pixel that lands on the new (x, y)
    };
    // Turning swaps width and height. After a left turn the new (0, 0) comes from the old (599,
    // 0), the top right corner; after a right turn it comes from the old (0, 519), the bottom left
    // corner.
    const Case cases[] = {
        {"Horizontal spiegeln", w, h, [&](int x, int y) { return QPoint(w - 1 - x, y); }},
        {"Vertikal spiegeln", w, h, [&](int x, int y) { return QPoint(x, h - 1 - y); }},
        {"Nach links drehen", h, w, [&](int x, int y) { return QPoint(w - 1 - y, x); }},
        {"Nach rechts drehen", h, w, [&](int x, int y) { return QPoint(y, h - 1 - x); }},
        {"Quellbilder zuschneiden...", 540, 505, [](int x, int y) { return QPoint(x + 40, y + 10); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Each case gets a new picture, so no command works on the result of the one before.
        CExposure* exposure = series_test::MakeExposure(w, h, 0, 30000, QStringLiteral("/photos/pic.tif"));
        // 37 and 65521 share no factor, so a value returns only after 65521 steps. A row is 1800
        // values long, so a result that is off by a channel, a pixel or a row does not match by
        // chance.
        for (size_t i = 0; i < size_t(w) * h * 3; ++i) exposure->m_pImage[i] = uint16_t((i * 37) % 65521);
        // A copy, because the command may change or replace the buffer it came from.
        const std::vector<uint16_t> before(exposure->m_pImage, exposure->m_pImage + size_t(w) * h * 3);
        window->setExposureSeries(series_test::MakeSeries({exposure}, 0));
        QAction* action = FindInMenu(TopMenu("Bearbeiten"), QString::fromUtf8(c.text));
        ASSERT_NE(action, nullptr);
        ASSERT_TRUE(action->isEnabled());
        action->trigger();
        // Fetched again from the window, since the pointer from before the command need not be the
        // current picture any more.
        const CExposure* after = window->exposureSeries()->Master();
        // Both sizes are asserted because the loops below index by them; with a smaller picture
        // they would read past its end.
        ASSERT_EQ(after->m_iWidth, c.width);
        ASSERT_EQ(after->m_iHeight, c.height);
        // Mismatches are added up so that a broken command gives one failure with a number instead
        // of up to 936000 messages.
        size_t wrong = 0;
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x) {
                const QPoint old = c.from(x, y);
                // The new picture is indexed with its own width and the old one with w. After a
                // left turn the new (0, 1) starts at value 520 * 3 = 1560 and must equal the old
                // (598, 0), which starts at 598 * 3 = 1794.
                for (int k = 0; k < 3; ++k)
                    wrong += after->m_pImage[(size_t(y) * c.width + x) * 3 + k] !=
                             before[(size_t(old.y()) * w + old.x()) * 3 + k];
            }
        EXPECT_EQ(wrong, 0u);
    }
    window->setExposureSeries(nullptr);
    for (const Case& c : cases)
        EXPECT_FALSE(FindInMenu(TopMenu("Bearbeiten"), QString::fromUtf8(c.text))->isEnabled()) << "without a series";
}

// The source-picture commands of the Edit menu follow the series whenever the display is refreshed: a
// refresh after a deletion that leaves pictures keeps them, one with no picture left takes them away.
TEST_F(MainWindowMenuCommands, SourcePictureCommandsFollowTheSeriesOnEveryRefresh)
{
    const char* const commands[] = {"Quellbilder zuschneiden...", "Horizontal spiegeln", "Vertikal spiegeln",
                                    "Nach links drehen", "Nach rechts drehen"};
    auto enabled = [&] {
        std::vector<bool> states;
        for (const char* text : commands) {
            QAction* action = FindInMenu(TopMenu("Bearbeiten"), QString::fromUtf8(text));
            // An entry that is missing from the menu counts as disabled, so the comparisons with
            // on are the ones that prove all five exist.
            states.push_back(action != nullptr && action->isEnabled());
        }
        return states;
    };
    const std::vector<bool> on(std::size(commands), true), off(std::size(commands), false);
    EXPECT_EQ(enabled(), off) << "before any series";
    CExposure* first = series_test::MakeExposure(600, 520, 20000, 30000, QStringLiteral("/photos/a.tif"));
    CExposure* master = series_test::MakeExposure(600, 520, 30000, 30000, QStringLiteral("/photos/b.tif"));
    window->setExposureSeries(series_test::MakeSeries({first, master}, 1));
    ASSERT_EQ(enabled(), on);
    // From here on first must not be used; master stays in the series, so the commands still have
    // a picture to work on.
    window->deleteExposure(first);  // refreshes the display with one picture left
    ASSERT_EQ(window->exposureSeries()->m_Exposures.size(), 1u);
    EXPECT_EQ(enabled(), on) << "a picture is left";
    // Takes the picture out of the series directly and not through the window, so it is the
    // refresh below that has to bring the commands up to date.
    window->exposureSeries()->RemoveExposureNoMerge(master, true, true);
    // The series object is still there and merely empty. The commands must therefore go by the
    // pictures in it, not by whether the window has a series.
    ASSERT_TRUE(window->exposureSeries()->m_Exposures.empty());
    window->updateExposureDisplay(false, true, false);
    EXPECT_EQ(enabled(), off) << "no picture is left";
    // Repeats the refresh with all three flags set, which must not switch the commands back on.
    window->updateExposureDisplay(true, true, true);
    EXPECT_EQ(enabled(), off) << "a second refresh";
}
