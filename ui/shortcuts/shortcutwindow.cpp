/*
 * Turns fixed tables of actions into an HTML page of key sequences, shows it in a read-only text
 * browser and writes it to a file on request. The tables name what may be listed, while the
 * IShortcutSource given to buildShortcutList() knows which sequences were handed out; an action it
 * reports none for is left out. buildShortcutList() therefore has to run after the windows have
 * asked the source for their shortcuts. It gathers the page in m_sListHtml through
 * appendShortcutEntry() and displayText() and then hands it to the browser. browserClicked()
 * exports that same string, not the browser's contents.
 */
#include "ui/shortcuts/shortcutwindow.h"

#include <QCoreApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSaveFile>
#include <QScrollBar>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "gui/base/program.h"
#include "gui/kit/buttons.h"
#include "gui/kit/screen.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/shortcuts/shortcutsource.h"

namespace {

// One action of the list: its key in the shortcut file and its label's translation key.
struct SAction {
    // Has to be spelled as the windows ask the source for it, because Count() is queried with this
    // text; a key for which nothing was handed out drops the entry without a message.
    const char* key;
    // Marked for translation here and looked up with tr() while the page is built, so the context
    // in the macro has to stay the class name. The bracketed prefix keeps equal actions apart:
    // "zoomIn" stands in several tables and can be worded differently for each.
    const char* label;
};

// Row order is the order on the page and in Catalogue(). A new row needs no count elsewhere, since
// Category() takes the length from the array.
const SAction kMenuActions[] = {
    {"helpAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]helpAct")},
    {"htmlhelpAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]htmlhelpAct")},
    {"newProjectAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]newprojectact")},
    {"openProjectAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]openProjectAct")},
    {"saveProjectAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]saveProjectAct")},
    {"saveProjectAsAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]saveProjectAsAct")},
    {"loadImageAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]loadImageAct")},
    {"loadExposureLatitudeAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]loadExposureLatitudeAct")},
    {"loadVideoAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]loadVideoAct")},
    {"saveResultVideoAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]saveResultVideoAct")},
    {"printResultImageAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]printResultImageAct")},
    {"clipboardResultImageAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]clipboardResultImageAct")},
    {"sendResultImageToAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]sendResultImageToAct")},
    {"exportExposureSeriesAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]exportExposureSeriesAct")},
    {"setUndoAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]setUndoAct")},
    {"getUndoAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]getUndoAct")},
    {"timelineWindowAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]timelineWindowAct")},
    {"exitAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]exitAct")},
    {"rawModuleAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]rawModuleAct")},
    {"postProcessingAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]postProcessingAct")},
    {"rawDevelopmentAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]rawDevelopmentAct")},
    {"restoreDefaultWindowStateAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]restoreDefaultWindowStateAct")},
    {"propertiesAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]propertiesAct")},
    {"homepageAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]homepageAct")},
    {"aboutAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]aboutAct")},
    {"showHistogramMenuAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]showHistogramMenuAct")},
    {"showFullscreenAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]showFullscreenAct")},
};
// Shares "zoomIn" and "zoomOut" with other tables, so a key identifies an action only together
// with its group.
const SAction kOtherActions[] = {
    {"zoomIn", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Other]zoomIn")},
    {"zoomOut", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Other]zoomOut")},
    {"zoomFitToScreen", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Other]zoomFitToScreen")},
    {"zoomActualSize", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Other]zoomActualSize")},
    {"realtimeMode", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Other]realtimeMode")},
    {"magnifierLock", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Other]magnifierLock")},
};
const SAction kRawModuleActions[] = {
    {"zoomIn", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[RawModule]zoomIn")},
    {"zoomOut", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[RawModule]zoomOut")},
};
const SAction kHDRAlgorithmBrowserActions[] = {
    {"zoomIn", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HDRAlgorithmBrowser]zoomIn")},
    {"zoomOut", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HDRAlgorithmBrowser]zoomOut")},
    {"moveLeft", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HDRAlgorithmBrowser]moveLeft")},
    {"moveRight", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HDRAlgorithmBrowser]moveRight")},
    {"moveUp", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HDRAlgorithmBrowser]moveUp")},
    {"moveDown", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HDRAlgorithmBrowser]moveDown")},
    {"toStart", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HDRAlgorithmBrowser]toStart")},
    {"toCenter", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HDRAlgorithmBrowser]toCenter")},
    {"select", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HDRAlgorithmBrowser]select")},
    {"delete", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HDRAlgorithmBrowser]delete")},
    {"compress", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HDRAlgorithmBrowser]compress")},
    {"reset", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HDRAlgorithmBrowser]reset")},
};
const SAction kSelectivePainterActions[] = {
    {"zoomIn", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]zoomIn")},
    {"zoomOut", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]zoomOut")},
    {"zoom1To1", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]zoom1To1")},
    {"paintModeAdd", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]paintModeAdd")},
    {"paintModeAddClip", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]paintModeAddClip")},
    {"paintModeSubtract", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]paintModeSubtract")},
    {"paintModeSubtractClip", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]paintModeSubtractClip")},
    {"paintModeSmooth", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]paintModeSmooth")},
    {"paintModePick", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]paintModePick")},
    {"paintModeFill", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]paintModeFill")},
    {"brushModeFill", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]brushModeFill")},
    {"brushModeRaycast", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]brushModeRaycast")},
    {"brushSizeMinusB", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]brushSizeMinusB")},
    {"brushSizePlusB", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]brushSizePlusB")},
    {"brushSizeMinusBFast", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]brushSizeMinusBFast")},
    {"brushSizePlusBFast", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]brushSizePlusBFast")},
    {"brushOpacityMinus", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]brushOpacityMinus")},
    {"brushOpacityPlus", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]brushOpacityPlus")},
    {"brushEdgeDetectMinus", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]brushEdgeDetectMinus")},
    {"brushEdgeDetectPlus", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]brushEdgeDetectPlus")},
    {"brushSoftnessMinus", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]brushSoftnessMinus")},
    {"brushSoftnessPlus", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]brushSoftnessPlus")},
    {"undo", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]undo")},
    {"toggleMaskOpacity", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]toggleMaskOpacity")},
};
const SAction kGeometryPainterActions[] = {
    {"moveLeft", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[GeometryPainter]moveLeft")},
    {"moveRight", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[GeometryPainter]moveRight")},
    {"moveUp", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[GeometryPainter]moveUp")},
    {"moveDown", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[GeometryPainter]moveDown")},
    {"selectPrevious", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[GeometryPainter]selectPrevious")},
    {"selectNext", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[GeometryPainter]selectNext")},
    {"deleteSelected", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[GeometryPainter]deleteSelected")},
    {"displayNone", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[GeometryPainter]displayNone")},
    {"displaySelected", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[GeometryPainter]displaySelected")},
    {"displayAll", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[GeometryPainter]displayAll")},
};
// openLayer1 to openLayer10 are ten independent rows; nothing derives them from a layer number, so
// a further layer needs a row of its own.
const SAction kColorModuleActions[] = {
    {"zoomIn", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[ColorModule]zoomIn")},
    {"zoomOut", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[ColorModule]zoomOut")},
    {"zoom1To1", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[ColorModule]zoom1To1")},
    {"newLayer", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[ColorModule]newLayer")},
    {"deleteLayer", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[ColorModule]deleteLayer")},
    {"openLayer1", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[ColorModule]openLayer1")},
    {"openLayer2", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[ColorModule]openLayer2")},
    {"openLayer3", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[ColorModule]openLayer3")},
    {"openLayer4", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[ColorModule]openLayer4")},
    {"openLayer5", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[ColorModule]openLayer5")},
    {"openLayer6", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[ColorModule]openLayer6")},
    {"openLayer7", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[ColorModule]openLayer7")},
    {"openLayer8", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[ColorModule]openLayer8")},
    {"openLayer9", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[ColorModule]openLayer9")},
    {"openLayer10", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[ColorModule]openLayer10")},
    {"moveLayerUp", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[ColorModule]moveLayerUp")},
    {"moveLayerDown", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[ColorModule]moveLayerDown")},
    {"pickSourceColor", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[ColorModule]pickSourceColor")},
    {"pickDestinationColor", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[ColorModule]pickDestinationColor")},
    {"invertSelection", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[ColorModule]invertSelection")},
    {"showMask", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[ColorModule]showMask")},
    {"saveMask", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[ColorModule]saveMask")},
    {"copyToClipboard", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[ColorModule]copyToClipboard")},
    {"pasteFromClipboard", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[ColorModule]pasteFromClipboard")},
    {"resetLayer", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[ColorModule]resetLayer")},
};

// The windows in list order: heading key, the shortcut file's group, the actions.
struct SCategory {
    // Translation key, looked up like the labels. It is printed even when none of the group's
    // actions has a sequence.
    const char* heading;
    // Untranslated text passed to Count() and CachedSequence(); it has to equal the group under
    // which the windows had their sequences read.
    const char* group;
    // Points at one of the static tables above, which live for the whole run, so nothing is owned
    // or freed here.
    const SAction* actions;
    int count;
};

// Takes the table by reference to an array, so the compiler deduces N and the count cannot drift
// from the rows: kRawModuleActions gives 2. A plain pointer does not compile here, as it carries
// no length.
template <int N>
constexpr SCategory Category(const char* heading, const char* group, const SAction (&actions)[N])
{
    return {heading, group, actions, N};
}

// Has to stand below the action tables it points to. Both the page and Catalogue() walk it from
// top to bottom, so moving an element moves its section in both.
const SCategory kCategories[] = {
    Category(QT_TRANSLATE_NOOP("HDRShortcutWindow", "Category [Menu]"), "Menu", kMenuActions),
    Category(QT_TRANSLATE_NOOP("HDRShortcutWindow", "Category [Other]"), "Other", kOtherActions),
    Category(QT_TRANSLATE_NOOP("HDRShortcutWindow", "Category [RawModule]"), "RawModule", kRawModuleActions),
    Category(QT_TRANSLATE_NOOP("HDRShortcutWindow", "Category [HDRAlgorithmBrowser]"), "HDRAlgorithmBrowser",
             kHDRAlgorithmBrowserActions),
    Category(QT_TRANSLATE_NOOP("HDRShortcutWindow", "Category [SelectivePainter]"), "SelectivePainter",
             kSelectivePainterActions),
    Category(QT_TRANSLATE_NOOP("HDRShortcutWindow", "Category [GeometryPainter]"), "GeometryPainter",
             kGeometryPainterActions),
    Category(QT_TRANSLATE_NOOP("HDRShortcutWindow", "Category [ColorModule]"), "ColorModule", kColorModuleActions),
};

// Replacements applied in order, every occurrence, ignoring case (also inside longer key names, so
// "Backspace" becomes "Back" and the blank key's name). The arrow and page keys first become "KEY_"
// placeholders ("KEY_PgU" cut short so that the "Up" step cannot match inside it); then the translated
// key names take the place of the placeholders and of the plain names. A null translation key replaces
// by the literal text.
struct SReplacement {
    // Matched as a piece of text anywhere in the sequence, not as a whole key name.
    const char* from;
    // In the modifier rows this ends in a blank that takes the place of the plus sign:
    // "Ctrl+Shift+Z" becomes "Ctrl Shift Z".
    const char* to;
    // Tells displayText() whether to pass the new text through tr() or to insert it as it stands.
    // The macro in the table does not translate; it returns its text unchanged and marks it for
    // the translation tools.
    bool translated;
};

// Each step works on the output of the steps before it. The "Ctrl+" row has to precede the "Ctrl"
// row, which would otherwise leave the plus sign behind, and "PgUp" has to precede "Up".
// "Ctrl+PgUp" becomes "Ctrl PgUp", then "Ctrl KEY_PgU", and then the two translated names. A
// translation that contains the search text of a later row is itself altered by that row, so check
// for this when wording key names.
const SReplacement kReplacements[] = {
    {"Ctrl+", "Ctrl ", false},
    {"Shift+", "Shift ", false},
    {"Alt+", "Alt ", false},
    {"Cmd+", "Cmd ", false},
    {"PgUp", "KEY_PgU", false},
    {"PgDown", "KEY_PgD", false},
    {"Up", "KEY_Up", false},
    {"Down", "KEY_Down", false},
    {"Left", "KEY_Left", false},
    {"Right", "KEY_Right", false},
    {"KEY_PgU", QT_TRANSLATE_NOOP("HDRShortcutWindow", "KEY_PgU"), true},
    {"KEY_PgD", QT_TRANSLATE_NOOP("HDRShortcutWindow", "KEY_PgD"), true},
    {"KEY_Up", QT_TRANSLATE_NOOP("HDRShortcutWindow", "KEY_Up"), true},
    {"KEY_Down", QT_TRANSLATE_NOOP("HDRShortcutWindow", "KEY_Down"), true},
    {"KEY_Left", QT_TRANSLATE_NOOP("HDRShortcutWindow", "KEY_Left"), true},
    {"KEY_Right", QT_TRANSLATE_NOOP("HDRShortcutWindow", "KEY_Right"), true},
    {"Shift", QT_TRANSLATE_NOOP("HDRShortcutWindow", "KEY_Shift"), true},
    {"Alt", QT_TRANSLATE_NOOP("HDRShortcutWindow", "KEY_Alt"), true},
    {"Ctrl", QT_TRANSLATE_NOOP("HDRShortcutWindow", "KEY_Ctrl"), true},
    {"Del", QT_TRANSLATE_NOOP("HDRShortcutWindow", "KEY_Del"), true},
    {"Space", QT_TRANSLATE_NOOP("HDRShortcutWindow", "KEY_Space"), true},
    {"Enter", QT_TRANSLATE_NOOP("HDRShortcutWindow", "KEY_Enter"), true},
    {"Home", QT_TRANSLATE_NOOP("HDRShortcutWindow", "KEY_Home"), true},
    {"End", QT_TRANSLATE_NOOP("HDRShortcutWindow", "KEY_End"), true},
};

// The tags make Qt treat the tooltip as rich text, which it wraps over several lines. The text
// goes in as markup, so a "<" or "&" in a translation is read as HTML.
QString Tip(const QString& text) { return QStringLiteral("<H4><p>") + text + QStringLiteral("</p></H4><p></p>"); }

}  // namespace

// Builds the dialog with an empty browser; the page appears once buildShortcutList() is called.
// The widgets are children of the dialog, so Qt deletes them together with it.
HDRShortcutWindow::HDRShortcutWindow(QWidget* parent) : HDRInfoDialog(parent)
{
    setWindowTitle(tr("Shortcut Window Title"));
    // Measured once, so the browser keeps this size when the dialog is later moved to another
    // screen.
    m_BrowserSize = BrowserSize(desktopScreenGeometry().size());

    auto* column = new QVBoxLayout();
    MainLayout()->addLayout(column);
    column->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    m_pBrowser = new QTextBrowser(this);
    column->addWidget(m_pBrowser);
    m_pBrowser->setReadOnly(true);
    // The fixed size keeps the layout from stretching the browser to the length of the list; what
    // does not fit is reached by scrolling.
    m_pBrowser->setFixedSize(m_BrowserSize);
    m_pBrowser->setContextMenuPolicy(Qt::NoContextMenu);
    // A scroll bar is a widget with a context menu of its own, which the browser's policy does not
    // cover.
    m_pBrowser->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    m_pBrowser->horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);

    auto* row = new QHBoxLayout();
    column->addLayout(row);
    // Shared by both buttons so that they stay equal. The size does not grow with the text, so a
    // longer translation still has to fit the 126 or 206 pixels.
    const QSize buttonSize = GUI::IsLargeScreen() ? QSize(206, 40) : QSize(126, 34);
    // tr() uses the German text as its lookup key and reads it as UTF-8. The file has to stay in
    // that encoding, and changing a letter here loses the existing translations of the text.
    m_pExportButton = new GUI::CPushButton(tr("im Browser öffnen"), this);
    m_pExportButton->setFixedSize(buttonSize);
    m_pExportButton->setToolTip(Tip(tr("Tooltip im Browser öffnen")));
    row->addWidget(m_pExportButton, 0, Qt::AlignLeft | Qt::AlignBottom);
    m_pCloseButton = new GUI::CPushButton(tr("Schließen"), this);
    m_pCloseButton->setFixedSize(buttonSize);
    m_pCloseButton->setToolTip(Tip(tr("Shortcut Window verlassen")));
    row->addWidget(m_pCloseButton, 0, Qt::AlignRight | Qt::AlignBottom);

    connect(m_pExportButton, &QPushButton::clicked, this, &HDRShortcutWindow::browserClicked);
    connect(m_pCloseButton, &QPushButton::clicked, this, &HDRShortcutWindow::confirmClicked);
}

HDRShortcutWindow::~HDRShortcutWindow() = default;

// Tries 70, 65, 60 percent of the width and so on, each with half as much height, and takes the
// first try whose height is below the screen's. A 1920 by 1080 screen takes the first, 1344 by
// 672. On 5120 by 1440 the first three heights are above 1440, and the fourth, at about 0.55,
// gives 2815 by 1407. If no height fits, the size of the last try is returned.
QSize HDRShortcutWindow::BrowserSize(const QSize& screen)
{
    // Single precision throughout, as the sizes are pinned to it (5120 wide gives 2815, not 2816).
    float factor = 0.70f;
    int width = 0;
    int height = 0;
    for (;;) {
        const float product = float(screen.width()) * factor;
        // The conversion cuts the fraction off, so a product a hair below a whole number loses a
        // full pixel: 2815.9998 becomes 2815.
        width = int(product);
        height = int(product * 0.5f);
        // Lowered before the test below, which therefore sees the factor of the next try, while
        // width and height still belong to the current one.
        factor -= 0.05f;
        // The height has to be strictly below the screen's. The second condition ends the loop
        // where the first cannot come true, as for an empty screen size with height 0.
        if (height < screen.height() || !(factor > 0.05f)) break;
    }
    return QSize(width, height);
}

// Reads the tables alone and needs neither window nor source, so actions without a sequence are
// listed as well. The same key occurs in several groups, which is why pairs are returned.
QList<QPair<QString, QString>> HDRShortcutWindow::Catalogue()
{
    QList<QPair<QString, QString>> keys;
    for (const SCategory& category : kCategories)
        for (int i = 0; i < category.count; ++i)
            keys.append({QLatin1String(category.group), QLatin1String(category.actions[i].key)});
    return keys;
}

// The name is joined on without a separator, so the folder text has to end in one.
QString HDRShortcutWindow::ExportPath() { return Program::UserDataFolder() + QStringLiteral("shortcuts.html"); }

// Runs the whole replacement table over the text, row after row. An empty sequence gives an empty
// text. The plus key survives as a key: in "Ctrl++" the "Ctrl+" row takes one plus sign and leaves
// "Ctrl +".
QString HDRShortcutWindow::displayText(const QKeySequence& sequence) const
{
    // The portable form uses English key names whatever the language of the system, and those are
    // what the table looks for; the native form could hold translated names or symbols that no row
    // matches.
    QString text = sequence.toString(QKeySequence::PortableText);
    // tr() returns its key when there is no translation, so a key name without one shows up as,
    // say, KEY_Home.
    for (const SReplacement& r : kReplacements)
        text.replace(QLatin1String(r.from), r.translated ? tr(r.to) : QLatin1String(r.to), Qt::CaseInsensitive);
    return text;
}

// Adds to m_sListHtml and leaves the browser as it is; buildShortcutList() shows the result once
// the entries are complete.
void HDRShortcutWindow::appendShortcutEntry(const QString& group, const QString& action, const QString& label,
                                            IShortcutSource* shortcuts)
{
    if (shortcuts == nullptr) return;
    const int count = shortcuts->Count(group, action);
    // Leaves out the whole entry, label included. A source that keeps no sequences, like the
    // default Count() of the interface, thus gives a page of title and headings alone.
    if (count <= 0) return;
    m_sListHtml += QStringLiteral("<center><p><font size=5>") + label + QStringLiteral("</font><br><font size=4><b>");
    for (int i = 0; i < count; ++i) {
        // The comma goes in front of each sequence but the first, so a single one stands without
        // it.
        if (i > 0) m_sListHtml += QStringLiteral(", ");
        m_sListHtml += displayText(shortcuts->CachedSequence(group, action, i));
    }
    m_sListHtml += QStringLiteral("</b></font></p></center>");
}

// Starts the page afresh, so it can be called again after more shortcuts were made without
// doubling entries. Title and version come first, then one block per category in table order.
void HDRShortcutWindow::buildShortcutList(IShortcutSource* shortcuts)
{
    m_sListHtml.clear();
    // m_sListHtml is already empty at this point, so an export after this call writes a page
    // without a list even if the browser still shows an older one.
    if (shortcuts == nullptr) return;
    // The places %2 and %4 are filled with nothing, which leaves "name - version". The four texts
    // go into one arg() call, so a percent sign inside a name is not taken for a further place to
    // fill.
    const QString nameLine = QStringLiteral("%1 -%2 %3%4")
                                 .arg(Program::ProductWithEdition(
                                          QCoreApplication::translate("Program", "VERSION_NAME_NEUTRAL QUORREL"),
                                          QCoreApplication::translate("Program", "QUORREL VERSION_PRO")),
                                      QString(), Program::ClientVersionText(), QString());
    m_sListHtml += QStringLiteral("<center><p><font size=6><b>") + tr("Shortcut Title") +
                   QStringLiteral("</b></font></p></center>");
    m_sListHtml += QStringLiteral("<center><p><font size=5>") + nameLine + QStringLiteral("</font></p></center>");
    for (const SCategory& category : kCategories) {
        m_sListHtml += QStringLiteral("<br><center><p><font size=6><u>") + tr(category.heading) +
                       QStringLiteral("</u></font></p></center>");
        const QString group = QLatin1String(category.group);
        // Labels are translated here and not in the tables, so the language installed at the time
        // of the call counts; after a change of language the page has to be built again.
        for (int i = 0; i < category.count; ++i)
            appendShortcutEntry(group, QLatin1String(category.actions[i].key), tr(category.actions[i].label),
                                shortcuts);
    }
    m_sListHtml += QStringLiteral("<br>");
    // Set once with the finished page, since each setHtml() parses the whole document anew.
    m_pBrowser->setHtml(m_sListHtml);
}

// Exports what buildShortcutList() last gathered, inside a font tag that the text browser does not
// get.
void HDRShortcutWindow::browserClicked()
{
    const QString path = ExportPath();
    // QSaveFile writes to a temporary file and puts it in place in commit(), so a failed export
    // leaves an older page untouched.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return;
    file.write((QStringLiteral("<font face=Arial,Verdana>") + m_sListHtml + QLatin1Char('\n')).toUtf8());
    // Also catches a failed write() above, whose result is not looked at: after a write error
    // commit() returns false and discards the temporary file. The page is opened after this step
    // because the file has its final name and contents from then on.
    if (!file.commit()) return;
    // fromLocalFile() builds a proper file address from the path, including drive letters and
    // characters that have a meaning in a URL.
    HDRMainWindow::OpenAddress(QUrl::fromLocalFile(path));
}

void HDRShortcutWindow::confirmClicked() { close(); }

// Calls QDialog directly and so passes over anything HDRInfoDialog may define for done();
// showEvent() below does the same.
void HDRShortcutWindow::done(int result) { QDialog::done(result); }

void HDRShortcutWindow::showEvent(QShowEvent* event) { QDialog::showEvent(event); }
