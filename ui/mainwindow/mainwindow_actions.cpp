// The main window's commands in one place: the logo button, every action of the menus and the main
// toolbar, the family send-to combo box, the menu bar with its submenus and the two toolbars with the main
// toolbar's start and work layouts. Each action is one row of a table: member, text key, theme icon,
// initial state and the slot it triggers; a row without a slot is connected after the tables, where its
// slot takes arguments or returns a value.
#include <QAction>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QSignalBlocker>
#include <QToolBar>
#include <array>
#include <iostream>

#include "engine/core/settings/image.h"
#include "gui/base/program.h"
#include "gui/kit/buttons.h"
#include "gui/kit/dialogs.h"
#include "gui/kit/edits.h"
#include "gui/kit/screen.h"
#include "ui/docks/richtooltip.h"
#include "ui/exif/exifdock.h"
#include "ui/histogram/histogramdock.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/postprocessing/postprocessingdock.h"

namespace {

// Bit flags for an action's initial state, joined with "|". kEnabled is 0 and so only stands for
// the absence of other bits; it can't be tested with "&". kCheckable | kDisabled gives 2 + 1 = 3,
// a checkable action that starts greyed out, and kDisabled | kHidden gives 1 + 4 = 5.
enum EActionFlags : unsigned {
    kEnabled = 0,
    kDisabled = 1u << 0,
    kCheckable = 1u << 1,
    kHidden = 1u << 2,
};

// True as soon as one of the words occurs anywhere in the name, ignoring case, so a word also
// matches inside a longer one. An empty list gives false, while an empty word would match every
// name. The words are read as Latin-1.
bool ContainsAny(const QString& name, const std::initializer_list<const char*>& words)
{
    for (const char* w : words)
        if (name.contains(QLatin1String(w), Qt::CaseInsensitive)) return true;
    return false;
}

}  // namespace

// Maps the screen class to one side length in pixels, shared by the logo button's height and the
// toolbars' icons, so both change together. Every class other than large and medium ends in the
// default of 38.
int HDRMainWindow::ToolButtonSize(int desktopWidth, int desktopHeight)
{
    switch (GUI::ScreenClassOf(QSize(desktopWidth, desktopHeight))) {
    case GUI::eSCREEN_LARGE: return 50;
    case GUI::eSCREEN_MEDIUM: return 42;
    default: return 38;
    }
}

// Keeps the families whose name holds an accepted word and no refused one, in the order they come
// in. A refusal outweighs any number of accepted words: "Courier New" passes through "courier",
// "Lucida Handwriting" holds "lucida" but falls to "hand", and "Segoe UI Semibold" holds "bold"
// but falls to "semi". A name matching neither list is dropped.
QStringList HDRMainWindow::AcceptedFontFamilies(const QStringList& families)
{
    // Substring tests: "Microsoft Sans Serif" holds "sans" but also "serif", "Arial Black" holds "black".
    static const std::initializer_list<const char*> kAccepted = {
        "arial", "calibri", "courier", "lucida", "verdana", "vrinda", "tahoma", "times", "bold", "regular", "sans",
        "century gothic", "myriad pro", "trebuchet ms"};
    static const std::initializer_list<const char*> kRefused = {
        "book",   "haettenschweiler", "marlett", "mistral", "webdings", "wingdings",   "Mono",  "ms outlook", "curlz",
        "light",  "black",            "semi",    "italic",  "outline",  "serif",       "hand",  "script",     "brush",
        "ultra",  "extra",            "symbol",  "calligraphy", "adobe", "rosewood",   "cond",  "narrow"};
    constexpr int kMaxFamilies = 99;
    QStringList accepted;
    for (const QString& family : families) {
        // Tested before the append, so the list stops at exactly 99 entries. Refused names don't
        // count towards the limit, and the families left over are those at the end of the input.
        if (accepted.size() >= kMaxFamilies) break;
        if (ContainsAny(family, kAccepted) && !ContainsAny(family, kRefused)) accepted << family;
    }
    return accepted;
}

// Creates the logo button, the actions and the send-to combo box and stores them in the window's
// members. It has to run before createMenus and createToolBars, which insert these members, and
// once per window, because a second run would overwrite the members with a second set while the
// first one still belongs to the window.
void HDRMainWindow::createActions()
{
    const int side = ToolButtonSize(MP_UI_GetScreenWidth(), MP_UI_GetScreenHeight());
    logoButton = new GUI::CPushButton(QIcon::fromTheme(QStringLiteral("NeutralLogo")), QString(), this);
    // The width is fixed and the height follows the screen class. The icon is 4 pixels smaller in
    // both directions: on a large screen the button is 68 x 50 and the icon 64 x 46, on a small
    // one 68 x 38 and 64 x 34.
    logoButton->setFixedSize(68, side);
    logoButton->setIconSize(QSize(64, side - 4));
    connect(logoButton, &QPushButton::clicked, this, &HDRMainWindow::logoClicked);

    // One action as plain data. The member is a pointer to a member of the window, not to an
    // action, so the static tables hold nothing that belongs to a particular window. The key is
    // only marked for translation in the table and translated when the row is made. A slot must
    // take no arguments and return nothing to fit the field's type.
    struct SRow {
        QAction* HDRMainWindow::*member;
        const char* key;
        const char* icon;
        unsigned flags;
        void (HDRMainWindow::*slot)();
    };
    // The send-to combo box is made between the two send-to rows.
    static const SRow kFileRows[] = {
        {&HDRMainWindow::newProjectAct, QT_TR_NOOP("Startseite"), "newProject", kEnabled, nullptr},
        {&HDRMainWindow::openProjectAct, QT_TR_NOOP("Projekt öffnen..."), "openProject", kEnabled, nullptr},
        {&HDRMainWindow::example1Act, QT_TR_NOOP("Beispiel laden"), "Example1", kEnabled, &HDRMainWindow::exampleProject},
        {&HDRMainWindow::example2Act, QT_TR_NOOP("Beispiel laden"), "Example2", kEnabled, &HDRMainWindow::exampleProject},
        {&HDRMainWindow::example3Act, QT_TR_NOOP("Beispiel laden"), "Example3", kEnabled, &HDRMainWindow::exampleProject},
        {&HDRMainWindow::saveProjectAct, QT_TR_NOOP("Projekt speichern"), "saveProject", kDisabled, &HDRMainWindow::saveProject},
        {&HDRMainWindow::saveProjectAsAct, QT_TR_NOOP("Projekt speichern unter..."), "saveProjectAs", kDisabled,
         &HDRMainWindow::saveProjectAs},
        {&HDRMainWindow::loadVideoAct, QT_TR_NOOP("Video einladen..."), "loadVideo", kEnabled, nullptr},
        {&HDRMainWindow::loadImageAct, QT_TR_NOOP("Einzelbild laden..."), "NN_LoadImage", kEnabled, nullptr},
        {&HDRMainWindow::loadExposureLatitudeAct, QT_TR_NOOP("Bildsequenz laden..."), "BatchSeriesLoad", kEnabled,
         nullptr},
        {&HDRMainWindow::batchProcessingAct, QT_TR_NOOP("Stapelverarbeitung..."), "batch", kEnabled,
         &HDRMainWindow::batchProcessing},
        {&HDRMainWindow::batchProcessingHDR32Act, QT_TR_NOOP("Stapelverarbeitung HDR 32-Bit..."), "batch", kEnabled,
         &HDRMainWindow::batchProcessingHDR32},
        {&HDRMainWindow::exposureSeriesBrowseAct, QT_TR_NOOP("Bilddaten-Browser..."), "batchbrowser", kEnabled,
         &HDRMainWindow::exposureSeriesBrowse},
        {&HDRMainWindow::saveResultImageAct, QT_TR_NOOP("Videoframe speichern..."), "saveResultImage", kDisabled, nullptr},
        {&HDRMainWindow::saveResultVideoAct, QT_TR_NOOP("Video speichern..."), "saveVideo", kDisabled, &HDRMainWindow::saveVideo},
        {&HDRMainWindow::printResultImageAct, QT_TR_NOOP("Ergebnisbild drucken..."), "ErgebnisbildDrucken", kDisabled,
         &HDRMainWindow::printResultImage},
        {&HDRMainWindow::clipboardResultImageAct, QT_TR_NOOP("Ergebnisbild in die Zwischenablage..."), "Clipboard", kDisabled,
         &HDRMainWindow::clipboardResultImage},
    };
    // These rows have the same form as the file rows and are made after the send-to actions. A
    // checkable row changes its checked state before its slot runs, so such a slot can read the
    // new state from the action.
    static const SRow kToolRows[] = {
        {&HDRMainWindow::setUndoAct, QT_TR_NOOP("Undopunkt setzen"), "UndoSpeichern", kDisabled, &HDRMainWindow::setUndo},
        {&HDRMainWindow::getUndoAct, QT_TR_NOOP("Undopunkt holen"), "UndoLaden", kDisabled, &HDRMainWindow::getUndo},
        {&HDRMainWindow::timelineWindowAct, QT_TR_NOOP("Timeline"), "Timeline", kCheckable | kDisabled,
         &HDRMainWindow::OnTimelineWindowAct},
        {&HDRMainWindow::sequencePlayerAct, QT_TR_NOOP("Bildsequenz Player"), "SequencePlayer", kDisabled,
         &HDRMainWindow::sequencePlayer},
        {&HDRMainWindow::panoramaViewAct, QT_TR_NOOP("Panorama Viewer"), "panorama", kEnabled, &HDRMainWindow::panoramaView},
        {&HDRMainWindow::compareWindowAct, QT_TR_NOOP("Compare Window"), "CompareWindow", kCheckable,
         &HDRMainWindow::OnCompareWindowAct},
        {&HDRMainWindow::exitAct, QT_TR_NOOP("Beenden"), "ProgramQuit", kEnabled, &HDRMainWindow::exit},
        {&HDRMainWindow::rawModuleAct, QT_TR_NOOP("Raw Adjust Window"), "RAWadjust", kDisabled, &HDRMainWindow::rawModule},
        {&HDRMainWindow::rawDevelopmentOptionsAct, QT_TR_NOOP("Entwicklung, Ausrichtung und Geisterbilder..."),
         "rawdevelopment", kEnabled, &HDRMainWindow::rawDevelopmentOptions},
        {&HDRMainWindow::imageCropAct, QT_TR_NOOP("Quellbilder zuschneiden..."), "CropFormatReset", kDisabled,
         &HDRMainWindow::OnImageCrop},
        {&HDRMainWindow::mirrorAct, QT_TR_NOOP("Horizontal spiegeln"), "VideoUI_Mirror", kDisabled, &HDRMainWindow::Mirror},
        {&HDRMainWindow::flipAct, QT_TR_NOOP("Vertikal spiegeln"), "VideoUI_Flip", kDisabled, &HDRMainWindow::Flip},
        {&HDRMainWindow::rotateLeftAct, QT_TR_NOOP("Nach links drehen"), "RotateLeft", kDisabled,
         &HDRMainWindow::RotateLeft},
        {&HDRMainWindow::rotateRightAct, QT_TR_NOOP("Nach rechts drehen"), "RotateRight", kDisabled,
         &HDRMainWindow::RotateRight},
        {&HDRMainWindow::postProcessingAct, QT_TR_NOOP("Tonemapping/Post-Processing"), "postProcessing", kCheckable | kDisabled,
         &HDRMainWindow::postProcessing},
        {&HDRMainWindow::exposureViewAct, QT_TR_NOOP("Belichtungsreihe/HDR"), "HDRMode1", kCheckable | kDisabled,
         &HDRMainWindow::editExposureLatitude},
        {&HDRMainWindow::restoreDefaultWindowStateAct, QT_TR_NOOP("Fenster zurücksetzen"), "ResetWindowPositions", kEnabled,
         &HDRMainWindow::resetWindowState},
        {&HDRMainWindow::propertiesAct, QT_TR_NOOP("Einstellungen..."), "properties", kEnabled,
         &HDRMainWindow::properties},
        {&HDRMainWindow::resetInterfaceSettingsAct, QT_TR_NOOP("Interface"), "GlobalReset_Interface", kEnabled, nullptr},
        {&HDRMainWindow::resetGfxCalcSettingsAct, QT_TR_NOOP("Berechnungseinstellungen"), "GlobalReset_Calc", kEnabled,
         &HDRMainWindow::resetGfxCalcSettings},
        {&HDRMainWindow::homepageAct, QT_TR_NOOP("Neutral Homepage"), "Web", kEnabled, &HDRMainWindow::homepage},
        {&HDRMainWindow::videomanualAct, QT_TR_NOOP("Videoanleitung"), "VideoManual", kEnabled, &HDRMainWindow::videomanual},
        {&HDRMainWindow::newsletterAct, QT_TR_NOOP("Newsletter"), "Newsletter", kEnabled, &HDRMainWindow::newsletter},
        {&HDRMainWindow::orderpageAct, QT_TR_NOOP("Bestellen"), "Web", kEnabled, &HDRMainWindow::orderpage},
        {&HDRMainWindow::statisticAct, QT_TR_NOOP("Statistik"), "Statistic", kEnabled, &HDRMainWindow::statisticsWindow},
        {&HDRMainWindow::benchmarkAct, QT_TR_NOOP("Benchmark"), "Benchmark", kEnabled, &HDRMainWindow::benchmark},
        {&HDRMainWindow::updateCheckAct, QT_TR_NOOP("Updateprüfung"), "UpdateCheck", kEnabled, &HDRMainWindow::updateCheckOnMenu},
        {&HDRMainWindow::aboutAct, QT_TR_NOOP("Über dieses Programm..."), "About", kEnabled, &HDRMainWindow::about},
        {&HDRMainWindow::shortcutAct, QT_TR_NOOP("Shortcut Window..."), "ShortCutWindow", kEnabled, &HDRMainWindow::shortcutWindow},
        {&HDRMainWindow::showInfoAct, QT_TR_NOOP("Informationsfenster"), "help", kCheckable | kDisabled,
         &HDRMainWindow::showInfoClicked},
        {&HDRMainWindow::showExifAct, QT_TR_NOOP("Exif"), "showExifInfo", kCheckable | kDisabled, &HDRMainWindow::showExifClicked},
        {&HDRMainWindow::showHistogramAct, QT_TR_NOOP("Histogramm"), "histogramm", kCheckable | kDisabled,
         &HDRMainWindow::showHistogramClicked},
        {&HDRMainWindow::showFullscreenAct, QT_TR_NOOP("Interface ein/ausblenden"), "HideInterface", kCheckable | kDisabled,
         &HDRMainWindow::showFullscreenClicked},
        {&HDRMainWindow::showHistogramMenuAct, QT_TR_NOOP("Histogramm"), "histogramm", kCheckable | kDisabled,
         &HDRMainWindow::showHistogramClicked},
        {&HDRMainWindow::importAddonAct, QT_TR_NOOP("Addon importieren"), "AddonImport", kEnabled,
         &HDRMainWindow::importAddonClicked},
        {&HDRMainWindow::removeAddonAct, QT_TR_NOOP("Addon entfernen"), "AddonRemove", kEnabled,
         &HDRMainWindow::removeAddonClicked},
        {&HDRMainWindow::infoAddonAct, QT_TR_NOOP("Addon Informationen"), "AddonInfo", kEnabled,
         &HDRMainWindow::infoAddonClicked},
    };
    // Turns one row into an action owned by the window and writes it through the member pointer.
    // The returned pointer is the same one, for callers that go on working with it. A row with a
    // null slot gets no connection here, and its action does nothing until one is made below.
    auto make = [this](const SRow& row) {
        // An icon name the theme doesn't know gives an empty icon, not an error; the action then
        // shows its text alone. The translation is looked up here, once, so the text is in the
        // language active at this moment.
        auto* action = new QAction(QIcon::fromTheme(QString::fromLatin1(row.icon)), tr(row.key), this);
        action->setCheckable((row.flags & kCheckable) != 0);
        action->setEnabled((row.flags & kDisabled) == 0);
        action->setVisible((row.flags & kHidden) == 0);
        if (row.slot != nullptr) connect(action, &QAction::triggered, this, row.slot);
        this->*row.member = action;
        return action;
    };
    for (const SRow& row : kFileRows) make(row);
    // The table gives this action the text for a video frame; this call puts in the one that fits
    // the current state. It must come after the file rows, since until then the action doesn't
    // exist.
    updateSaveResultImageText();
    // The row has an empty key because the text is set separately just below. The action starts
    // both disabled and hidden, so it needs both states changed before it can be used.
    sendResultImageToBrimvaleAct = make(
        {&HDRMainWindow::sendResultImageToBrimvaleAct, "", "sendResultImageToBrimvale", kDisabled | kHidden, nullptr});
    // The long description is set as the text. A QAction without a tooltip of its own derives it
    // from its text, so the description also appears when the mouse rests on the action's button.
    sendResultImageToBrimvaleAct->setText(RichToolTip(
        tr("Überträgt das aktuelle Bild an die ausgewählte Anwendung der 'Brimvale'-Produktfamilie.")));

    // The family products' list is filled by the loading services; without products the box stays empty
    // but keeps its tooltip and size limits.
    selectedBrimvaleComboBox = new GUI::CComboBox(nullptr);
    selectedBrimvaleComboBox->setToolTip(
        RichToolTip(tr("Wählen Sie eine Anwendung der 'Brimvale'-Produktfamilie für die Übertragung.")));
    // The size is measured while the box is still empty and the width is then fixed, so the width
    // doesn't depend on how long the product names added below are.
    selectedBrimvaleComboBox->adjustSize();
    selectedBrimvaleComboBox->setFixedWidth(selectedBrimvaleComboBox->width());
    // Only two heights are used here: the medium class shares 24 with the small one, unlike in
    // ToolButtonSize, where each has its own value.
    selectedBrimvaleComboBox->setFixedHeight(GUI::ScreenClassOf(QSize(MP_UI_GetScreenWidth(), MP_UI_GetScreenHeight())) ==
                                                     GUI::eSCREEN_LARGE
                                                 ? 32
                                                 : 24);
    selectedBrimvaleComboBox->setMaxVisibleItems(30);
    // The siblings found at start, the remembered one made current before the change signal is connected,
    // so that this first choice is not written back.
    selectedBrimvaleComboBox->addItems(m_lProductNames);
    loadSelectedExternal();
    connect(selectedBrimvaleComboBox, &QComboBox::currentIndexChanged, this,
            &HDRMainWindow::SelectedBrimvaleComboBoxChanged);
    connect(sendResultImageToBrimvaleAct, &QAction::triggered, this, &HDRMainWindow::sendResultImageToBrimvale);

    make({&HDRMainWindow::sendResultImageToAct, QT_TR_NOOP("Ergebnisbild extern öffnen"), "sendResultImageTo",
          kDisabled | kHidden, &HDRMainWindow::sendResultImageToAction});
    for (const SRow& row : kToolRows) make(row);
    // From here on the rows without a slot get their connections. Each lambda takes no parameters,
    // so the checked flag that the triggered signal carries is dropped and can't end up as an
    // argument of the called method.
    connect(saveResultImageAct, &QAction::triggered, this, [this] { saveResultImage(); });
    // The project commands that return a value or take a path.
    connect(newProjectAct, &QAction::triggered, this, [this] { newProjectFromAction(); });
    connect(openProjectAct, &QAction::triggered, this, [this] { openProjectFromAction(); });
    // The style choice is created in createMenus, after this connection is made. The lambda
    // captures the window and reads the member at the click, so it sees the later object, and the
    // null check covers the time before.
    connect(resetInterfaceSettingsAct, &QAction::triggered, this, [this] {
        if (m_pStyleChoice != nullptr) m_pStyleChoice->resetInterfaceSettings();
    });
    // Video loading (mainwindow_videofiles.cpp) and the still-image loads with their open dialogs.
    connect(loadVideoAct, &QAction::triggered, this, [this] { loadVideo(QString(), true); });
    connect(loadImageAct, &QAction::triggered, this, [this] { loadImageFromAction(QString(), true); });
    connect(loadExposureLatitudeAct, &QAction::triggered, this,
            [this] { loadExposureLatitudeFromAction(QStringList(), true); });
}

// Names the save action after what would be saved: a video frame while a video is loaded, the
// result image otherwise. The text doesn't follow m_bVideoLoaded by itself, so this has to be
// called after the flag changes. A call made before the action exists returns without effect.
void HDRMainWindow::updateSaveResultImageText()
{
    if (saveResultImageAct == nullptr) return;
    saveResultImageAct->setText(m_bVideoLoaded ? tr("Videoframe speichern...") : tr("Ergebnisbild speichern..."));
}

// Builds the menus from the actions that createActions has stored, so that must have run before.
// The menus hold references to the shared actions: enabling, hiding or renaming an action shows in
// its menu entry and its toolbar button alike.
void HDRMainWindow::createMenus()
{
    // Made first because the view menu further down takes in the style, font and font size menus
    // of this object. The font list is the system's families after the filter.
    m_pStyleChoice = new GUI::CStyleChoice(this, AcceptedFontFamilies(QFontDatabase::families()), this);

    fileMenu = new QMenu(tr("Datei"), this);
    fileMenu->addAction(newProjectAct);
    fileMenu->addSeparator();
    fileMenu->addAction(loadImageAct);
    fileMenu->addAction(loadExposureLatitudeAct);
    fileMenu->addAction(loadVideoAct);
    fileMenu->addAction(exposureSeriesBrowseAct);
    fileMenu->addSeparator();
    fileMenu->addAction(batchProcessingAct);
    fileMenu->addAction(batchProcessingHDR32Act);
    fileMenu->addSeparator();
    fileMenu->addAction(saveResultImageAct);
    // This action starts hidden, so the entry takes no visible place in the menu until the action
    // is made visible.
    fileMenu->addAction(sendResultImageToAct);
    fileMenu->addAction(saveResultVideoAct);
    fileMenu->addSeparator();
    fileMenu->addAction(printResultImageAct);
    fileMenu->addSeparator();
    fileMenu->addAction(clipboardResultImageAct);
    fileMenu->addSeparator();
    projectMenu = fileMenu->addMenu(QIcon::fromTheme(QStringLiteral("menuProject")), tr("Projekte..."));
    projectMenu->addAction(openProjectAct);
    projectMenu->addAction(saveProjectAct);
    projectMenu->addAction(saveProjectAsAct);
    exampleMenu = fileMenu->addMenu(QIcon::fromTheme(QStringLiteral("Example1")), tr("Beispielprojekte..."));
    exampleMenu->addAction(example1Act);
    exampleMenu->addAction(example2Act);
    exampleMenu->addAction(example3Act);
    fileMenu->addSeparator();
    fileMenu->addAction(exitAct);

    editMenu = new QMenu(tr("Bearbeiten"), this);
    editMenu->addAction(rawModuleAct);
    editMenu->addAction(rawDevelopmentOptionsAct);
    sourceImageMenu = editMenu->addMenu(QIcon::fromTheme(QStringLiteral("CropFormatReset")), tr("Quellbilder"));
    sourceImageMenu->addAction(imageCropAct);
    sourceImageMenu->addSeparator();
    sourceImageMenu->addAction(mirrorAct);
    sourceImageMenu->addAction(flipAct);
    sourceImageMenu->addSeparator();
    sourceImageMenu->addAction(rotateLeftAct);
    sourceImageMenu->addAction(rotateRightAct);
    // Greys out the submenu's title as a whole. The five actions inside start disabled too, so to
    // reach one of them both its own state and this title must be enabled.
    sourceImageMenu->menuAction()->setEnabled(false);
    editMenu->addSeparator();
    editMenu->addAction(exposureViewAct);
    editMenu->addAction(postProcessingAct);

    viewMenu = new QMenu(tr("Ansicht"), this);
    viewMenu->addAction(showHistogramMenuAct);
    viewMenu->addAction(showFullscreenAct);
    viewMenu->addSeparator();
    viewMenu->addAction(panoramaViewAct);
    viewMenu->addAction(sequencePlayerAct);
    viewMenu->addSeparator();
    viewMenu->addMenu(m_pStyleChoice->StyleMenu());
    m_pStyleChoice->updateStyleMenu();
    viewMenu->addMenu(m_pStyleChoice->FontMenu());
    viewMenu->addMenu(m_pStyleChoice->FontSizeMenu());
    m_pStyleChoice->updateFontSizeMenu();
    viewMenu->addSeparator();
    viewMenu->addAction(restoreDefaultWindowStateAct);

    extrasMenu = new QMenu(tr("Extras"), this);
    extrasMenu->addAction(benchmarkAct);
    extrasMenu->addAction(statisticAct);
    extrasMenu->addSeparator();
    extrasMenu->addAction(propertiesAct);
    resetMenu = extrasMenu->addMenu(QIcon::fromTheme(QStringLiteral("GlobalReset")), tr("Zurücksetzen"));
    resetMenu->addAction(resetInterfaceSettingsAct);
    resetMenu->addAction(resetGfxCalcSettingsAct);
    extrasMenu->addSeparator();
    extrasMenu->addAction(setUndoAct);
    extrasMenu->addAction(timelineWindowAct);

    addonMenu = new QMenu(tr("Addons"), this);
    addonMenu->addAction(importAddonAct);
    addonMenu->addAction(removeAddonAct);
    addonMenu->addAction(infoAddonAct);

    informationMenu = new QMenu(tr("Information"), this);
    informationMenu->addAction(homepageAct);
    informationMenu->addAction(videomanualAct);
    // The table has no hidden flag for this action or the newsletter one; they are hidden here,
    // after being added. Since visibility belongs to the action, setVisible(true) is enough to
    // bring the entry back at its place.
    videomanualAct->setVisible(false);
    informationMenu->addAction(newsletterAct);
    newsletterAct->setVisible(false);
    informationMenu->addAction(shortcutAct);
    informationMenu->addSeparator();
    informationMenu->addAction(updateCheckAct);
    informationMenu->addAction(aboutAct);

    // The order of this list is the order of the titles in the menu bar.
    for (QMenu* menu : {fileMenu, editMenu, viewMenu, extrasMenu, addonMenu, informationMenu}) {
        menuBar()->addMenu(menu);
        // A menu closed with Escape leaves the bar in keyboard navigation with its title still lit; once
        // no other menu of the bar has opened in its place, the bar lets the title go.
        connect(menu, &QMenu::aboutToHide, this, [this] {
            // aboutToHide is sent while the menu is still on screen, and a neighbour opened with
            // the arrow keys may not be showing yet. The zero timer puts the test off until
            // control is back in the event loop, when it is settled which menu is open.
            QTimer::singleShot(0, this, [this] {
                QAction* active = menuBar()->activeAction();
                // Moving from "Datei" to "Bearbeiten" leaves an active title with a visible menu,
                // so nothing is touched. After Escape the active title's menu is hidden and the
                // highlight is removed. A title without a menu is treated like a closed one, and
                // with no active title there is nothing to do.
                if (active != nullptr && (active->menu() == nullptr || !active->menu()->isVisible()))
                    menuBar()->setActiveAction(nullptr);
            });
        });
    }
}

// Creates both toolbars and fills the main one with its start layout. The image toolbar is left
// empty here. createActions must have run, since the layout uses the logo button and the actions.
void HDRMainWindow::createToolBars()
{
    const int side = ToolButtonSize(MP_UI_GetScreenWidth(), MP_UI_GetScreenHeight());
    auto make = [this, side](const char* name, const char* title) {
        auto* bar = new QToolBar(tr(title), this);
        // QMainWindow's saveState and restoreState recognise toolbars by their object name, so
        // these names must be unique, must not be translated and should stay the same, or a stored
        // arrangement no longer finds its toolbar.
        bar->setObjectName(QString::fromLatin1(name));
        bar->setOrientation(Qt::Horizontal);
        bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
        bar->setIconSize(QSize(side, side));
        bar->setAllowedAreas(Qt::TopToolBarArea | Qt::BottomToolBarArea);
        // The toggle action is the toolbar's entry in the main window's context menu. Disabled, it
        // stays listed, but the user can't hide the toolbar with it.
        bar->toggleViewAction()->setEnabled(false);
        addToolBar(Qt::TopToolBarArea, bar);
        return bar;
    };
    mainToolBar = make("toolBar", "Werkzeugleiste");
    imageToolBar = make("toolBarImage", "Bildfunktionen");
    switchToolBarLayout(false);
}

// Rebuilds the main toolbar from nothing, with the work layout for true and the start layout for
// false, so it can be called repeatedly and in either direction. Whether the video save button
// appears is decided at the call, so saveResultVideoAct must have its right enabled state
// beforehand.
void HDRMainWindow::switchToolBarLayout(bool work)
{
    // Takes the actions off the bar without deleting them, as they belong to the window and are
    // also used by the menus.
    mainToolBar->clear();
    if (!work) {
        // The one logo button is reused each time the start layout returns, and it is shown
        // explicitly because taking its entry off the bar can leave it hidden.
        logoButton->setVisible(true);
        mainToolBar->addWidget(logoButton);
        mainToolBar->addSeparator();
        mainToolBar->addAction(loadImageAct);
        mainToolBar->addAction(loadExposureLatitudeAct);
        mainToolBar->addAction(exposureSeriesBrowseAct);
        mainToolBar->addAction(loadVideoAct);
        mainToolBar->addAction(openProjectAct);
    } else {
        mainToolBar->addAction(newProjectAct);
        mainToolBar->addSeparator();
        mainToolBar->addAction(saveProjectAct);
        mainToolBar->addSeparator();
        mainToolBar->addAction(rawModuleAct);
        mainToolBar->addAction(exposureViewAct);
        mainToolBar->addAction(postProcessingAct);
        mainToolBar->addSeparator();
        mainToolBar->addAction(saveResultImageAct);
        mainToolBar->addAction(printResultImageAct);
        // Only an action that can run now gets a button; it stays off until the next switch.
        if (saveResultVideoAct->isEnabled()) mainToolBar->addAction(saveResultVideoAct);
        mainToolBar->addSeparator();
        mainToolBar->addAction(sendResultImageToAct);
        mainToolBar->addSeparator();
        mainToolBar->addAction(setUndoAct);
        mainToolBar->addAction(timelineWindowAct);
        mainToolBar->addSeparator();
        mainToolBar->addAction(compareWindowAct);
        mainToolBar->addSeparator();
        mainToolBar->addAction(showHistogramAct);
    }
    // Gives the keyboard focus to the window itself, so that it doesn't stay with a widget of the
    // layout just removed.
    setFocus(Qt::OtherFocusReason);
}

// ---- Histogram and EXIF toggles: both histogram actions keep one checked state, the dock follows it.

void HDRMainWindow::showHistogramClicked()
{
    auto* from = qobject_cast<QAction*>(sender());
    // sender() is null when the method is called directly and not through a signal, and the cast
    // gives null for a sender that isn't an action. The toolbar action's state then decides.
    const bool on = from != nullptr ? from->isChecked() : showHistogramAct->isChecked();
    for (QAction* twin : {showHistogramAct, showHistogramMenuAct}) {
        // Held for one pass of the loop: setChecked changes the state without sending toggled, so
        // nothing listening to that signal takes the matching of the twins for a user's click.
        const QSignalBlocker blocker(twin);
        twin->setChecked(on);
    }
    // The twins are matched before this return, so they agree even while there is no dock.
    if (m_pHistogramDock == nullptr) return;
    m_pHistogramDock->setVisible(on);
    if (on) {
        // Showing alone isn't enough when the dock shares a tab group with others, as it could
        // stay behind another tab. The histogram is updated when the dock opens, not when it is
        // hidden.
        m_pHistogramDock->raise();
        updateHistogram();
    }
}

// The opposite direction of showHistogramClicked: the dock has gone, and the actions follow. If
// they stayed checked, the next click would only uncheck them and hide a dock already closed, and
// it would take a second click to open it again.
void HDRMainWindow::histogramDockClosed()
{
    for (QAction* twin : {showHistogramAct, showHistogramMenuAct}) {
        const QSignalBlocker blocker(twin);
        twin->setChecked(false);
    }
}

// A single action controls this dock, so there is no twin to match and its own state is read
// directly. The click has already changed that state, so checked means the dock is to be shown
// now.
void HDRMainWindow::showExifClicked()
{
    if (m_pExifDock == nullptr) return;
    m_pExifDock->setVisible(showExifAct->isChecked());
    if (showExifAct->isChecked()) m_pExifDock->raise();
}

// Unchecks the action when the dock has closed, for the same reason as with the histogram: the
// next click then checks it and opens the dock. The blocker keeps toggled from being sent.
void HDRMainWindow::exifDockClosed()
{
    const QSignalBlocker blocker(showExifAct);
    showExifAct->setChecked(false);
}

// ---- Add-on entries of the Addons menu

void HDRMainWindow::createAddonMenuEntries()
{
    bool any = false;
    // A first pass only finds out whether there is an active add-on at all. Without it the
    // separator would be added even when no entry follows.
    for (const SAddonDescription& addon : m_Addons) any = any || addon.IsActive();
    if (!any) return;
    addonMenu->addSeparator();
    for (const SAddonDescription& addon : m_Addons) {
        if (!addon.IsActive()) continue;
        auto* action = new QAction(QIcon::fromTheme(QStringLiteral("AddonMenu")), addon.name, this);
        action->setCheckable(false);
        action->setEnabled(true);
        // All entries share one slot, and the connection hands over nothing that names the add-on.
        // The action itself carries only the add-on's name as its text, with no index or other
        // data attached.
        connect(action, &QAction::triggered, this, &HDRMainWindow::menuAddonClicked);
        addonMenu->addAction(action);
        // Collects the new actions behind those already in the list, which gives later code access
        // to exactly the entries added here and not to the fixed ones.
        m_AddonMenuActions << action;
    }
}

