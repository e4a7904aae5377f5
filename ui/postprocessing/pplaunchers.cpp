/*
 * Builds and runs three parts of the dock: the information assistant that lists active special
 * functions, the buttons that send a result to a host program, and the launchers for the selective
 * painter, colour module and stencil windows. The launchers share runToolLaunch, which saves the
 * engine's global stage switches, renders with some of them off, opens the window and puts the
 * switches back, so the order of its steps matters. Toggles write their state to the engine before
 * they request a render through updateCurrentPostProcessing. The assistant keeps no state of its
 * own: it reads the other controls and clears a function by clicking that function's reset button.
 * Copying the result into the source series ends by resetting the adjustments through those same
 * buttons.
 */
#include "ui/postprocessing/postprocessingdock.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaMethod>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>
#include <cstring>

#include "engine/core/buffers.h"
#include "engine/core/services/rescale.h"
#include "engine/core/settings/interface.h"
#include "engine/core/settings/project.h"
#include "gui/kit/buttons.h"
#include "gui/kit/dialogs.h"
#include "gui/kit/edits.h"
#include "gui/kit/messages.h"
#include "gui/kit/screen.h"
#include "gui/kit/style.h"
#include "model/model_services.h"
#include "model/series.h"
#include "model/postprocessing/postprocessing.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/modules/modules.h"
#include "ui/painters/painters.h"
#include "ui/presets/presetsdock.h"
#include "ui/preview/imagepreview.h"
#include "ui/statistics/statistic.h"

// Information assistant, tool launchers and send-to buttons.

namespace {

// Program-wide: each information box comes once per run.
bool s_bPPIntensityInfoShown = false;
bool s_bPPIntensityInfoWaiting = false;  // a check for the released mouse is pending
constexpr int kIntensityInfoRetryMs = 100;  // how often that check looks, in ms
bool s_bSelectivePainterInfoShown = false;

bool LargeScreen() { return GUI::CurrentScreenClass() == GUI::eSCREEN_LARGE; }

// A name the icon theme does not know gives an empty icon, so the button still appears, just
// without a picture.
QIcon ThemeIcon(const char* name) { return QIcon::fromTheme(QLatin1String(name), QIcon()); }

// Information boxes only while the options allow them (allowed when no options window answers).
bool InformationAllowed()
{
    const GUI::IMessageOptions* options = GUI::MessageOptions();
    return options == nullptr || options->AlwaysShowInformation();
}

// Larger buttons on a large screen: 80 by 30 pixels at least, instead of 50 by 20.
QString MessageButtonSheet()
{
    return LargeScreen() ? QStringLiteral("QPushButton{min-width:80px; min-height: 30px}")
                         : QStringLiteral("QPushButton{min-width:50px; min-height: 20px}");
}

// A modal information box with the one button "Ok".
void RunInformationBox(QWidget* parent, const QString& title, const QString& text, bool onTop)
{
    HDRMessageBox box(parent, QMessageBox::Information, title, text, QString(),
                      QCoreApplication::translate("HDRPostProcessingDockWidget", "Ok"));
    box.setStyleSheet(MessageButtonSheet());
    // Set before exec(), because changing the window flags of a widget that is already shown hides
    // it.
    if (onTop) box.setWindowFlags(box.windowFlags() | Qt::WindowStaysOnTopHint);
    box.exec();
}

// Holds plain string literals, not translated text: the table is static, so the strings are merely
// marked for translation and pass through tr() when the rows are built.
struct SInfoRowText {
    const char* icon;
    const char* tooltip;
    const char* label;
    const char* clearIcon;
    const char* clearTooltip;
};

// In the order of HDRPostProcessingDockWidget::EExpertInfoRow.
const SInfoRowText kInfoRows[] = {
    {"InfoArea_Fotofilm", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip InfoArea FilmType Button"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Fotofilm aktiv"), "InfoArea_Default",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip InfoArea FilmType Clear Button")},
    {"InfoArea_Optimizer", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip InfoArea Optimizer Button"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Optimierungs-Assistent aktiv"), "InfoArea_Clear",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip InfoArea Optimizer Clear Button")},
    {"InfoArea_HSLBlend", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip InfoArea HSLBlend Button"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "X Color aktiv"), "InfoArea_Default",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip InfoArea HSLBlend Clear Button")},
    {"InfoArea_Farbtonung", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip InfoArea ColorTone Button"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Farbtonung aktiv"), "InfoArea_Default",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip InfoArea ColorTone Clear Button")},
    {"InfoArea_Grain", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip InfoArea GrainAnalog Button"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Natürliches Korn aktiv"), "InfoArea_Default",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip InfoArea GrainAnalog Clear Button")},
    {"InfoArea_GrainFraktal", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip InfoArea GrainFraktal Button"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Fraktales Korn aktiv"), "InfoArea_Default",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip InfoArea GrainFraktal Clear Button")},
    {"InfoArea_LUT", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip InfoArea LUT Button"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "LUT aktiv"), "InfoArea_Default",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip InfoArea LUT Clear Button")},
    {"InfoArea_NN", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip InfoArea NN Button"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "NN aktiv"), "InfoArea_Default",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip InfoArea NN Clear Button")},
    {"InfoArea_FocusPeaking", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip InfoArea FocusPeaking Button"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Focus-Peaking aktiv"), "InfoArea_Default",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip InfoArea FocusPeaking Clear Button")},
};
// Catches a row added in one place only. It compares counts, not order, so two swapped rows would
// still compile.
static_assert(sizeof(kInfoRows) / sizeof(kInfoRows[0]) == HDRPostProcessingDockWidget::eINFO_ROWS);

// A missing button counts as disabled, which lets callers pass members that may not have been
// created.
bool Enabled(const QAbstractButton* button) { return button != nullptr && button->isEnabled(); }

// Used for reset buttons that are enabled while their function is on: a function that is off, or
// whose button does not exist, is skipped.
void ClickIfEnabled(QAbstractButton* button)
{
    if (Enabled(button)) button->click();
}

void TogglePreviewMode()
{
    if (g_pMainWindow != nullptr) g_pMainWindow->togglePreviewModeFromPanel();
}

HDRImagePreview* ImageView() { return g_pMainWindow != nullptr ? g_pMainWindow->imagePreview() : nullptr; }

// Both conditions are needed: the dock may not exist, and a hidden one is neither waited for nor
// refreshed by the launchers.
bool PresetsDockShown() { return g_pPresetsDockWidget != nullptr && g_pPresetsDockWidget->isVisible(); }

}  // namespace

// ---- Information assistant

bool HDRPostProcessingDockWidget::ppIntensityInfoShown() { return s_bPPIntensityInfoShown; }
bool HDRPostProcessingDockWidget::selectivePainterInfoShown() { return s_bSelectivePainterInfoShown; }

// Lets both boxes appear again. The waiting flag is left alone because a pending timer clears it
// itself; clearing it here would allow a second timer beside the first.
void HDRPostProcessingDockWidget::resetRunInformationFlags()
{
    s_bPPIntensityInfoShown = false;
    s_bSelectivePainterInfoShown = false;
}

// Creates the group box with one line per function (hint button, label, clear button) and a
// closing line for the "nothing active" label. Which of them are seen is decided later by
// RecalcExpertInfoArea.
void HDRPostProcessingDockWidget::InitializeExpertInfoArea()
{
    const bool large = LargeScreen();
    const int side = large ? 28 : 20;
    auto* layout = new QVBoxLayout();
    m_pExpertInfoGroupBox = new QGroupBox(tr("Informations-Assistent"), this);
    // Equal minimum and maximum fix the width; the launcher sections use the same sum and line up
    // with this box.
    m_pExpertInfoGroupBox->setMinimumWidth(WidthStep() + 254);
    m_pExpertInfoGroupBox->setMaximumWidth(WidthStep() + 254);
    m_pContentLayout->addWidget(m_pExpertInfoGroupBox);
    m_pExpertInfoGroupBox->setToolTip(ppcat::PanelToolTip(tr("tooltip Informations-Assistent")));
    m_pExpertInfoGroupBox->setLayout(layout);
    layout->setContentsMargins(6, large ? 12 : 6, 6, 6);
    layout->setSpacing(4);

    auto makeButton = [&](const char* icon, const char* tooltip) {
        auto* button = new GUI::CPushButton(this);
        button->setFlat(true);
        button->setIcon(ThemeIcon(icon));
        button->setToolTip(ppcat::PanelToolTip(tr(tooltip)));
        button->setCheckable(false);
        button->setFixedSize(side, side);
        return button;
    };
    // The index i means the same function in the text table, in m_ExpertInfoRows and in the
    // EExpertInfoRow switches below, so a new function has to be placed alike in all of them.
    for (int i = 0; i < eINFO_ROWS; ++i) {
        const SInfoRowText& text = kInfoRows[i];
        SExpertInfoRow& row = m_ExpertInfoRows[size_t(i)];
        auto* line = new QHBoxLayout();
        layout->addLayout(line);
        row.assistant = makeButton(text.icon, text.tooltip);
        connect(row.assistant, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::expertInfoAssistantButtonClicked);
        row.label = new QLabel(tr(text.label), this);
        row.clear = makeButton(text.clearIcon, text.clearTooltip);
        connect(row.clear, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::infoAreaClearButtonClicked);
        line->addWidget(row.assistant);
        line->addWidget(row.label);
        line->addWidget(row.clear);
    }
    auto* last = new QHBoxLayout();
    layout->addLayout(last);
    // Created after the rows: RecalcExpertInfoArea takes this pointer being set as the sign that
    // the row widgets exist.
    m_pExpertInfoNoneLabel = new QLabel(tr("keine Sonderfunktionen aktiv"), this);
    last->addWidget(m_pExpertInfoNoneLabel);
}

// Four functions are judged by their own controls; for the rest the state of the reset button
// decides. Nothing is cached, so the answer follows the controls at the moment of the call.
bool HDRPostProcessingDockWidget::expertInfoRowActive(int row) const
{
    switch (row) {
    // Entry 0 is "no film type"; an empty list (-1) has none either.
    case eINFO_FILMTYPE: return m_pFilmTypComboBox != nullptr && m_pFilmTypComboBox->currentIndex() > 0;
    case eINFO_OPTIMIZER: return m_pOptimizeAllActiveButton != nullptr && m_pOptimizeAllActiveButton->isChecked();
    // The threshold keeps a slider that is off zero by rounding from counting as active: 0.0004 is
    // off, 0.01 is on.
    case eINFO_HSLBLEND: return m_pHSLBlendSlider != nullptr && m_pHSLBlendSlider->valueRel() >= 0.001f;
    case eINFO_COLORTONES:
        // The tone buttons are numbered from 1 to 8, and one checked button makes the row active.
        for (int n = 1; n <= 8; ++n)
            if (colorTonesButton(n) != nullptr && colorTonesButton(n)->isChecked()) return true;
        return false;
    default: break;
    }
    // The other functions enable their reset buttons while they are on.
    return Enabled(expertInfoClearTarget(row));
}

// Maps a row to the button that switches its function off. expertInfoRowActive reads the same
// button's enabled state for the grain, LUT, NN and focus-peaking rows, so a wrong entry would
// break both the display and the clearing. Unknown rows give null.
QAbstractButton* HDRPostProcessingDockWidget::expertInfoClearTarget(int row) const
{
    switch (row) {
    case eINFO_FILMTYPE: return m_pFilmTypResetButton;
    case eINFO_OPTIMIZER: return m_pOptimizeAllInActiveButton;
    case eINFO_HSLBLEND: return m_pHSLBlendResetButton;
    case eINFO_COLORTONES: return m_pColorTonesResetButton;
    case eINFO_GRAIN_ANALOG: return m_pGrainAnalogResetButton;
    case eINFO_GRAIN_FRAKTAL: return m_pGrainFraktalResetButton;
    case eINFO_LUT: return m_pLUTResetButton;
    case eINFO_NN: return m_pNNResetButton;
    case eINFO_FOCUSPEAKING: return m_pFocusPeakingResetButton;
    default: break;
    }
    return nullptr;
}

// Asks isHidden() and not isVisible(), because isVisible() is also false while a parent is hidden;
// the answer is about the row itself, even when the dock is closed.
bool HDRPostProcessingDockWidget::expertInfoRowShown(int row) const
{
    if (row < 0 || row >= eINFO_ROWS) return false;
    const QLabel* label = m_ExpertInfoRows[size_t(row)].label;
    return label != nullptr && !label->isHidden();
}

// Brings the rows in line with the controls. It changes visibility and nothing else, so it can be
// called after any change and as often as needed.
void HDRPostProcessingDockWidget::RecalcExpertInfoArea()
{
    // Before the area is built the row pointers cannot be used, and the label created last tells
    // whether that has happened.
    if (m_pExpertInfoNoneLabel == nullptr) return;
    bool any = false;
    for (int i = 0; i < eINFO_ROWS; ++i) {
        const bool on = expertInfoRowActive(i);
        const SExpertInfoRow& row = m_ExpertInfoRows[size_t(i)];
        row.assistant->setVisible(on);
        row.label->setVisible(on);
        row.clear->setVisible(on);
        any = any || on;
    }
    // The label stands in for an empty list, so it shows exactly when no row does.
    m_pExpertInfoNoneLabel->setVisible(!any);
}

// Finds the row by its clear button and clicks the matching reset button, so the function's own
// slot does the resetting and nothing is duplicated here.
void HDRPostProcessingDockWidget::infoAreaClearButtonClicked()
{
    const QObject* origin = sender();
    for (int i = 0; i < eINFO_ROWS; ++i) {
        if (origin != m_ExpertInfoRows[size_t(i)].clear) continue;
        // A disabled target ignores the click; the recompute then hides the stale row.
        if (QAbstractButton* target = expertInfoClearTarget(i)) target->click();
    }
    // Runs after the click because it reads the state the reset has just changed.
    RecalcExpertInfoArea();
}

void HDRPostProcessingDockWidget::expertInfoAssistantButtonClicked()
{
    // The hints lead into the finish mode, whose controls hold the functions.
    const int slot = metaObject()->indexOfSlot("finishModeButtonClicked()");
    // The slot is looked up by its text signature, which the compiler does not check: after a
    // renaming the index is -1 and the click does nothing. The direct connection runs the slot
    // before this call returns.
    if (slot >= 0) metaObject()->method(slot).invoke(this, Qt::DirectConnection);
}

// The information comes before the render. If the box opens at once, it is modal and the render
// waits for it to close; if it is put off until the mouse is released, the render goes first.
void HDRPostProcessingDockWidget::PPIntensityChanged()
{
    showPPIntensityInfo();
    if (m_pPostProcessing == nullptr) return;
    markAndRenderLauncherStack();
}

// Shows the note once per run, when the slider has really left its default and the options allow
// it. A condition that fails returns without setting the shown flag, so a later change gets
// another chance.
void HDRPostProcessingDockWidget::showPPIntensityInfo()
{
    if (s_bPPIntensityInfoShown || m_pPPIntensitySlider == nullptr) return;
    // Differences up to 0.001 count as unchanged: with a default of 0.5, a value of 0.5005 stays
    // silent and 0.51 goes on.
    if (std::fabs(m_pPPIntensitySlider->valueRel() - m_pPPIntensitySlider->defaultRel()) <= 0.001f) return;
    if (!InformationAllowed()) return;
    // A press on the groove changes the value while the button is still down: a modal box now would
    // take the gesture away. The box waits until every mouse button is up.
    if (QGuiApplication::mouseButtons() != Qt::NoButton) {
        // A drag can report many changes, but one pending check is enough; without the flag each
        // change would start another timer.
        if (!s_bPPIntensityInfoWaiting) {
            s_bPPIntensityInfoWaiting = true;
            QTimer::singleShot(kIntensityInfoRetryMs, this, [this] {
                // Cleared before the conditions are tested again, so that a button still held down
                // can start the next wait. The second call also rereads the slider: if it is back
                // at its default by then, no box appears.
                s_bPPIntensityInfoWaiting = false;
                showPPIntensityInfo();
            });
        }
        return;
    }
    // Set before the box opens, since its event loop can deliver another value change that would
    // otherwise open a second box.
    s_bPPIntensityInfoShown = true;
    RunInformationBox(this, tr("Preset Deckkraft verändert"),
                      tr("Sie haben die Preset Deckkraft verändert. Diese wird nicht automatisch zurückgesetzt."),
                      false);
}

// ---- Send-to buttons and video split

void HDRPostProcessingDockWidget::InitializeExportArea()
{
    // Describes one button. The member field points at the dock's own pointer, so the loop below
    // can create the widget and store it in the right place.
    struct SRow {
        GUI::CPushButton** member;
        const char* icon;
        const char* text;
        const char* tooltip;
        int height;
        bool red;
        void (HDRPostProcessingDockWidget::*slot)();
    };
    const SRow rows[] = {
        {&m_pExportLRButton, "PluginSendTo", QT_TR_NOOP("Export -> Lightroom"),
         QT_TR_NOOP("tooltip Abschließen and Export to LR"), 46, false, &HDRPostProcessingDockWidget::exportLRButtonClicked},
        {&m_pExportPSButton, "PluginSendTo", QT_TR_NOOP("Export -> Photoshop"),
         QT_TR_NOOP("tooltip Abschließen and Export to Photoshop"), 46, false,
         &HDRPostProcessingDockWidget::exportPSButtonClicked},
        {&m_pExportPSEButton, "PluginSendTo", QT_TR_NOOP("Export -> Photoshop Elements"),
         QT_TR_NOOP("tooltip Abschließen and Export to Photoshop Elements"), 46, false,
         &HDRPostProcessingDockWidget::exportPSEButtonClicked},
        {&m_pExportCancelButton, "PluginCancel", QT_TR_NOOP("Abbrechen"), QT_TR_NOOP("tooltip Export Abbrechen"), 36,
         true, &HDRPostProcessingDockWidget::exportCancelButtonClicked},
    };
    // All four buttons are built from the table in the same way; the red flag picks the style for
    // the cancel button.
    for (const SRow& row : rows) {
        auto* button = new GUI::CPushButton(this);
        *row.member = button;
        m_pTitleBarLayout->addWidget(button, 0);
        button->setIcon(ThemeIcon(row.icon));
        button->setText(QStringLiteral("  ") + tr(row.text));
        button->setToolTip(ppcat::PanelToolTip(tr(row.tooltip)));
        button->setFlat(true);
        button->setFixedHeight(row.height);
        if (row.red)
            setRedButtonStyle(button);
        else
            setGreenButtonStyle(button);
        connect(button, &QPushButton::clicked, this, row.slot);
    }
    // They start hidden; showImportButtons reveals those that fit the host.
    for (const SRow& row : rows) (*row.member)->setVisible(false);
    // The dynamic style step gives them their greens and red again when the construction ends.
    setSendToStyledButtons({m_pExportLRButton, m_pExportPSButton, m_pExportPSEButton}, m_pExportCancelButton);
}

// The host names are compared exactly, including case, so at most one send button shows and an
// unknown host shows none. The cancel button depends on the plug-in type alone and can appear
// without a send button.
void HDRPostProcessingDockWidget::showImportButtons(const QString& host, const QString& pluginType)
{
    // One check is enough for the four pointers because InitializeExportArea creates them in a
    // single loop.
    if (m_pExportLRButton == nullptr) return;
    m_pExportLRButton->setVisible(host == QLatin1String("Lightroom"));
    m_pExportPSButton->setVisible(host == QLatin1String("Photoshop"));
    m_pExportPSEButton->setVisible(host == QLatin1String("Photoshop Elements"));
    m_pExportCancelButton->setVisible(pluginType == QLatin1String("FILTER"));
}

// The host that receives the result is the one the main window keeps, whichever button was used.
void HDRPostProcessingDockWidget::exportLRButtonClicked()
{
    if (g_pMainWindow != nullptr) g_pMainWindow->sendResultImageToImportApplication();
}

void HDRPostProcessingDockWidget::exportPSButtonClicked() { exportLRButtonClicked(); }
void HDRPostProcessingDockWidget::exportPSEButtonClicked() { exportLRButtonClicked(); }

void HDRPostProcessingDockWidget::exportCancelButtonClicked()
{
    // The host waits for the program to end; nothing is sent and nothing is asked.
    MP_UI_SetAskSaveProject(0);
    if (g_pMainWindow != nullptr) g_pMainWindow->exit();
}

// Translates the list position into a frame count: index 4 gives 10 and index 12 gives 1000.
// Positions outside the table, such as the -1 of a combo box without a selection, give 1. The
// combo box entries must keep the table's order.
int HDRPostProcessingDockWidget::VideoSplitFramesForIndex(int index)
{
    static const int kFrames[] = {1, 2, 3, 5, 10, 20, 30, 50, 100, 200, 300, 500, 1000};
    if (index < 0 || index >= int(sizeof(kFrames) / sizeof(kFrames[0]))) return 1;
    return kFrames[index];
}

// Returns 0 when neither button is checked. If both were checked at once the second would win,
// because it is tested last.
int HDRPostProcessingDockWidget::videoSplitMode() const
{
    int mode = 0;
    if (m_pVideoSplitButton1 != nullptr && m_pVideoSplitButton1->isChecked()) mode = 1;
    if (m_pVideoSplitButton2 != nullptr && m_pVideoSplitButton2->isChecked()) mode = 2;
    return mode;
}

int HDRPostProcessingDockWidget::videoSplitFrameCount() const
{
    if (m_pVideoSplitFramesComboBox == nullptr) return 1;
    return VideoSplitFramesForIndex(m_pVideoSplitFramesComboBox->currentIndex());
}

int HDRPostProcessingDockWidget::videoSplitCombineMode() const
{
    // Modes count from 1, so entry 0 becomes 1. The value 0 is left for "no mode": a missing combo
    // box, or one without a selection, where -1 + 1 is 0.
    return m_pVideoSplitModeComboBox != nullptr ? m_pVideoSplitModeComboBox->currentIndex() + 1 : 0;
}

// Makes the two buttons exclude each other but, unlike an exclusive button group, lets both be
// off: clicking the checked one releases it and leaves the other unchanged.
void HDRPostProcessingDockWidget::VideoSplitButtonClicked()
{
    const QObject* origin = sender();
    if (origin == nullptr) return;
    if (origin == m_pVideoSplitButton1 && m_pVideoSplitButton1->isChecked() && m_pVideoSplitButton2 != nullptr)
        m_pVideoSplitButton2->setChecked(false);
    if (origin == m_pVideoSplitButton2 && m_pVideoSplitButton2->isChecked() && m_pVideoSplitButton1 != nullptr)
        m_pVideoSplitButton1->setChecked(false);
}

// ---- Tool launchers: sections

QHBoxLayout* HDRPostProcessingDockWidget::makeLauncherSection(QGroupBox*& box, const char* title, const char* tooltip)
{
    // The box is written through the reference into the caller's member, while the return value is
    // the row that takes the section's buttons. The caller therefore needs no layout code of its
    // own.
    box = new QGroupBox(tr(title), this);
    box->setMinimumWidth(WidthStep() + 254);
    box->setMaximumWidth(WidthStep() + 254);
    box->setToolTip(ppcat::PanelToolTip(tr(tooltip)));
    auto* column = new QVBoxLayout();
    box->setLayout(column);
    auto* row = new QHBoxLayout();
    column->addLayout(row);
    // Sections are appended, so they appear in the order in which the Initialize methods are
    // called.
    m_pContentLayout->addWidget(box);
    return row;
}

namespace {

// Sets the initial state before the caller connects anything, so building a toggle triggers no
// slot.
GUI::CPushButton* MakeToggle(QWidget* parent, const char* icon, const QString& tooltip, int side, bool checked)
{
    auto* button = new GUI::CPushButton(parent);
    button->setIcon(ThemeIcon(icon));
    button->setToolTip(ppcat::PanelToolTip(tooltip));
    button->setFixedSize(side, side);
    button->setCheckable(true);
    button->setChecked(checked);
    return button;
}

}  // namespace

// Builds the row with the optimizer toggle, the open button and the stage toggle, then hands the
// stage toggle's start state to the engine.
void HDRPostProcessingDockWidget::InitializeSelectivePainter()
{
    const bool large = LargeScreen();
    QHBoxLayout* row = makeLauncherSection(m_pSelectivePainterGroupBox, QT_TR_NOOP("lokale Anpassungen"),
                                           QT_TR_NOOP("tooltip SelectivePainter"));
    GUI::CPushButton* optimizer =
        MakeToggle(this, "SP_optimize", tr("tooltip SelectivePainter Optimizer an/aus"), large ? 28 : 22, false);
    optimizer->setVisible(true);
    // Connected to clicked, not toggled: the resets and the launch sequence change these buttons
    // with setChecked, and that must not start a render each time.
    connect(optimizer, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::selectivePainterOptimizerButtonClicked);
    row->addWidget(optimizer, 0);
    m_pSelectivePainterOptimizerButton = optimizer;

    m_pSelectivePainterOpenButton = new GUI::CPushButton(this);
    m_pSelectivePainterOpenButton->setIcon(ThemeIcon("SP_open"));
    m_pSelectivePainterOpenButton->setText(tr("Lokale Anpassungen öffnen"));
    m_pSelectivePainterOpenButton->setToolTip(ppcat::PanelToolTip(tr("tooltip SelectivePainter Öffnen")));
    m_pSelectivePainterOpenButton->setFixedHeight(large ? 40 : 32);
    connect(m_pSelectivePainterOpenButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::selectivePainterOpenButtonClicked);
    row->addWidget(m_pSelectivePainterOpenButton, 0);

    GUI::CPushButton* active =
        MakeToggle(this, "StencilView", tr("tooltip SelectivePainter an/aus"), large ? 29 : 22, true);
    connect(active, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::selectivePainterActiveButtonClicked);
    row->addWidget(active, 0);
    m_pSelectivePainterActiveButton = active;

    m_pSelectivePainterOptimizerButton->setChecked(false);
    m_pSelectivePainterActiveButton->setChecked(true);
    // The engine's switch is global and may hold another value than the button; writing it here
    // makes both start as on.
    MP_UI_SetSelectivePainterActive(m_pSelectivePainterActiveButton->isChecked() ? 1 : 0);
}

// Same pattern as the selective painter's section without an optimizer: an open button, a stage
// toggle that starts on, and the engine's switch set to match.
void HDRPostProcessingDockWidget::InitializeColorModule()
{
    const bool large = LargeScreen();
    QHBoxLayout* row =
        makeLauncherSection(m_pColorModuleGroupBox, QT_TR_NOOP("ColorModule Title"), QT_TR_NOOP("tooltip ColorModule"));
    m_pColorModuleOpenButton = new GUI::CPushButton(this);
    m_pColorModuleOpenButton->setIcon(ThemeIcon("CM_open"));
    m_pColorModuleOpenButton->setText(QStringLiteral("  ") + tr("ColorModule öffnen"));
    m_pColorModuleOpenButton->setToolTip(ppcat::PanelToolTip(tr("tooltip ColorModule Öffnen")));
    m_pColorModuleOpenButton->setFixedHeight(large ? 40 : 32);
    connect(m_pColorModuleOpenButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::colorModuleOpenButtonClicked);
    row->addWidget(m_pColorModuleOpenButton, 0);

    GUI::CPushButton* active = MakeToggle(this, "StencilView", tr("tooltip ColorModule an/aus"), large ? 28 : 22, true);
    connect(active, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::colorModuleActiveButtonClicked);
    row->addWidget(active, 0);
    m_pColorModuleActiveButton = active;
    m_pColorModuleActiveButton->setChecked(true);
    MP_UI_SetColorModuleActive(m_pColorModuleActiveButton->isChecked() ? 1 : 0);
}

// Builds the stencil section like the others, with two differences explained below: the engine
// switch is not written, and the whole box ends up hidden.
void HDRPostProcessingDockWidget::InitializeStencilPainter()
{
    const bool large = LargeScreen();
    QHBoxLayout* row = makeLauncherSection(m_pStencilPainterGroupBox, QT_TR_NOOP("Kratzer/Sensorverunreinigungen"),
                                           QT_TR_NOOP("tooltip Kratzer & Sensorfehler"));
    m_pStencilOpenButton = new QPushButton(tr("Korrekturfenster Öffnen"), this);
    m_pStencilOpenButton->setToolTip(ppcat::PanelToolTip(tr("tooltip Korrekturfenster Öffnen")));
    m_pStencilOpenButton->setFixedHeight(large ? 40 : 32);
    connect(m_pStencilOpenButton, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::stencilOpenButtonClicked);
    row->addWidget(m_pStencilOpenButton, 0);

    // The engine's stencil switch keeps its start value.
    m_pStencilActiveButton = MakeToggle(this, "StencilView", tr("tooltip Stencil an/aus"), large ? 28 : 22, true);
    connect(m_pStencilActiveButton, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::stencilActiveButtonClicked);
    row->addWidget(m_pStencilActiveButton, 0);
    // No toolbar button and no other operation shows this section.
    m_pStencilPainterGroupBox->setVisible(false);
}

// Changes the look of the buttons and nothing more. setChecked does not emit clicked, so no slot
// writes the engine's switch and no render is requested. The null tests allow a call before the
// section exists.
void HDRPostProcessingDockWidget::resetSelectivePainterButtons()
{
    if (m_pSelectivePainterOptimizerButton != nullptr) m_pSelectivePainterOptimizerButton->setChecked(false);
    if (m_pSelectivePainterActiveButton != nullptr) m_pSelectivePainterActiveButton->setChecked(true);
}

// Puts the stage button back to on without touching the engine's switch, and resets focus peaking
// along with it.
void HDRPostProcessingDockWidget::resetColorModuleButton()
{
    if (m_pColorModuleActiveButton != nullptr) m_pColorModuleActiveButton->setChecked(true);
    resetFocusPeaking();
}

// ---- Tool launchers: toggles

void HDRPostProcessingDockWidget::markLauncherStack()
{
    // Without a stack there are no flags to set, so callers need not test for it themselves.
    if (m_pPostProcessing == nullptr) return;
    m_pPostProcessing->m_bChanged = true;
    m_pPostProcessing->m_bDockEdit = true;
}

// The flags are set before the signal because directly connected receivers run inside emit and
// would otherwise see an unmarked stack.
void HDRPostProcessingDockWidget::markAndRenderLauncherStack()
{
    markLauncherStack();
    if (m_pPostProcessing != nullptr) emit updateCurrentPostProcessing();
}

// Copies the button into the engine first and renders second; the other way round the render would
// still use the old switch. The two toggles below keep the same order.
void HDRPostProcessingDockWidget::selectivePainterActiveButtonClicked()
{
    MP_UI_SetSelectivePainterActive(m_pSelectivePainterActiveButton->isChecked() ? 1 : 0);
    markAndRenderLauncherStack();
}

void HDRPostProcessingDockWidget::colorModuleActiveButtonClicked()
{
    MP_UI_SetColorModuleActive(m_pColorModuleActiveButton->isChecked() ? 1 : 0);
    markAndRenderLauncherStack();
}

void HDRPostProcessingDockWidget::stencilActiveButtonClicked()
{
    MP_UI_SetStencilActive(m_pStencilActiveButton->isChecked() ? 1 : 0);
    markAndRenderLauncherStack();
}

// Moving the selective painter's stage only makes sense with the stage on, so the toggle switches it on.
void HDRPostProcessingDockWidget::selectivePainterOptimizerButtonClicked()
{
    m_pSelectivePainterActiveButton->setChecked(true);
    // Written explicitly because the setChecked above emits no clicked signal, so the stage
    // button's own slot does not run.
    MP_UI_SetSelectivePainterActive(m_pSelectivePainterActiveButton->isChecked() ? 1 : 0);
    markAndRenderLauncherStack();
}

void HDRPostProcessingDockWidget::selectivePainterLUTButtonClicked() { selectivePainterOptimizerButtonClicked(); }

void HDRPostProcessingDockWidget::selectivePainterCalcTexturedSequence() {}

void HDRPostProcessingDockWidget::rawOpenButtonClicked()
{
    if (g_pMainWindow != nullptr) g_pMainWindow->rawModule();
}

// One slot for three information buttons; the sender picks the text. The null tests keep a call
// without a sender from matching a button that was never created.
void HDRPostProcessingDockWidget::combinedRAWSelectiveStencilInfoButtonClicked()
{
    const QObject* origin = sender();
    QString text;
    if (origin != nullptr && origin == m_pRAWInfoButton)
        text = tr("combinedRAWSelectiveStencil Info RAW Message Text");
    else if (origin != nullptr && origin == m_pSelectivePainterInfoButton)
        text = tr("combinedRAWSelectiveStencil Info SelectivePainter Message Text");
    else if (origin != nullptr && origin == m_pStencilInfoButton)
        text = tr("combinedRAWSelectiveStencil Info StencilPainter Message Text");
    // A sender that is none of the three leaves the text empty, and no box opens.
    if (text.isEmpty()) return;
    RunInformationBox(this, tr("combinedRAWSelectiveStencil Info Message Box Title"), text, true);
}

// ---- Tool launchers: the launch sequence

void HDRPostProcessingDockWidget::launchBookkeeping(ELaunchTool tool)
{
    // Indexed directly with the ELaunchTool value, so the rows must stay in the order selective
    // painter, colour module, stencil.
    static const struct {
        const char* optionsKey;
        const char* counter;
    } kTools[] = {
        {"automatics/m_pAutoUndoSelectivePaintCheckBox", "m_iSelectivePaintWindowOpened"},
        {"automatics/m_pAutoUndoColorModuleCheckBox", "m_iColorModuleOpened"},
        {"automatics/m_pAutoUndoStencilCheckBox", "m_iStencilWindowOpened"},
    };
    if (g_pMainWindow == nullptr) return;
    // The undo step needs both a callback and its consent for this tool's option. It is taken
    // before the launch changes any switch, so it holds the state from before the tool was opened.
    if (m_AutoUndoOption && m_AutoUndoOption(QLatin1String(kTools[tool].optionsKey))) g_pMainWindow->setUndo();
    if (g_pMainWindow->statistic() != nullptr) g_pMainWindow->statistic()->addValue(QLatin1String(kTools[tool].counter), 1);
}

// Does the bookkeeping, shows the video note if it is due, then starts the launch with the window
// enabled.
void HDRPostProcessingDockWidget::selectivePainterOpenButtonClicked()
{
    launchBookkeeping(eLAUNCH_SELECTIVE_PAINTER);
    // Before the switches change, so the note comes on the first launch whatever the window does. It
    // speaks of videos only, so a still picture opens the window without it.
    if (!s_bSelectivePainterInfoShown && g_pMainWindow != nullptr && g_pMainWindow->videoLoaded()) {
        RunInformationBox(this, tr("SelectivePainter Video Info Title"), tr("SelectivePainter Video Info Text"), false);
        s_bSelectivePainterInfoShown = true;
    }
    selectivePainterOpen(false, false);
}

void HDRPostProcessingDockWidget::colorModuleOpenButtonClicked()
{
    launchBookkeeping(eLAUNCH_COLOR_MODULE);
    runToolLaunch(eLAUNCH_COLOR_MODULE, false);
}

void HDRPostProcessingDockWidget::stencilOpenButtonClicked()
{
    launchBookkeeping(eLAUNCH_STENCIL);
    runToolLaunch(eLAUNCH_STENCIL, false);
}

// Entry shared by the open button and the transfers. With skipWindow the launch sequence still
// runs, including its render and the final switching on of the stage, but no window is shown.
void HDRPostProcessingDockWidget::selectivePainterOpen(bool skipWindow, bool /*unused*/)
{
    runToolLaunch(eLAUNCH_SELECTIVE_PAINTER, skipWindow);
}

// While the selective painter is open every render runs without the stencil and colour-module stages,
// the LUT and the focus-peaking overlay, on the full-size image; the colour module and stencil windows get
// one render without their own stages (and the overlay) before they open, then the switches come back.
void HDRPostProcessingDockWidget::runToolLaunch(ELaunchTool tool, bool skipWindow)
{
    // The five switches are read before the first one is changed; the restores further down rely
    // on these copies. A new switch changed during a launch needs its own copy here and its own
    // restore below.
    const int selective = MP_UI_GetSelectivePainterActive();
    const int stencil = MP_UI_GetStencilActive();
    const int colour = MP_UI_GetColorModuleActive();
    const int painterOpen = MP_UI_GetPainterWindowOpen();
    const int toolOpen = MP_UI_GetToolWindowOpen();
    // Each tool turns off its own stage and reports a tool window as open. The colour module also
    // turns the stencil stage off, and the selective painter all three stages; the stencil case
    // leaves the other two stages as they are.
    switch (tool) {
    case eLAUNCH_SELECTIVE_PAINTER:
        MP_UI_SetSelectivePainterActive(0);
        MP_UI_SetStencilActive(0);
        MP_UI_SetColorModuleActive(0);
        MP_UI_SetPainterWindowOpen(1);
        MP_UI_SetToolWindowOpen(1);
        break;
    case eLAUNCH_COLOR_MODULE:
        MP_UI_SetColorModuleActive(0);
        MP_UI_SetPainterWindowOpen(1);
        MP_UI_SetStencilActive(0);
        MP_UI_SetToolWindowOpen(1);
        break;
    case eLAUNCH_STENCIL:
        MP_UI_SetStencilActive(0);
        MP_UI_SetToolWindowOpen(1);
        break;
    }

    const bool previewWas = PreviewMode();
    HDRImagePreview* view = ImageView();
    // Saved before the image size can change, since that would lose zoom and scroll position.
    if (view != nullptr) view->saveViewState();

    // The selective painter works on the full-size image, the stencil painter on the preview-size result.
    const bool switchSize = (tool == eLAUNCH_SELECTIVE_PAINTER && PreviewMode()) || (tool == eLAUNCH_STENCIL && !PreviewMode());
    // Either way one update follows. Switching the preview mode brings its own, so the explicit
    // request is needed only when the size already fits: a stencil launch with preview mode on
    // takes the second branch.
    if (switchSize)
        TogglePreviewMode();
    else
        markAndRenderLauncherStack();
    // Lets queued events run before the window opens. Waiting for the preset previews comes before
    // the switches are put back, so that previews already under way do not meet a change of
    // switches halfway.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    if (PresetsDockShown()) g_pPresetsDockWidget->waitForPreviews();

    // The selective painter gets just its own switch back here; its other four stay changed while
    // its window is open and are restored after it closes. The other tools restore everything they
    // changed before their window opens.
    switch (tool) {
    case eLAUNCH_SELECTIVE_PAINTER: MP_UI_SetSelectivePainterActive(selective); break;
    case eLAUNCH_COLOR_MODULE:
        MP_UI_SetToolWindowOpen(toolOpen);
        MP_UI_SetStencilActive(stencil);
        MP_UI_SetPainterWindowOpen(painterOpen);
        MP_UI_SetColorModuleActive(colour);
        break;
    case eLAUNCH_STENCIL:
        MP_UI_SetToolWindowOpen(toolOpen);
        MP_UI_SetStencilActive(stencil);
        break;
    }

    // Stays false when the window is skipped, does not exist or reports from Show that it did not
    // run; the closing render depends on it.
    bool ran = false;
    HDRMainWindow* window = g_pMainWindow;
    switch (tool) {
    case eLAUNCH_SELECTIVE_PAINTER:
        if (!skipWindow && window != nullptr && window->selectivePainter() != nullptr)
            ran = window->selectivePainter()->Show(-1);
        break;
    case eLAUNCH_COLOR_MODULE:
        if (window != nullptr && window->colorModule() != nullptr) ran = window->colorModule()->Show();
        break;
    case eLAUNCH_STENCIL:
        if (window != nullptr && window->stencilPainter() != nullptr) {
            int width = 0, height = 0;
            // Taken after the render above, so the window receives the fresh result; the call also
            // fills in width and height.
            uint16_t* result = window->resultImageBuffer(width, height);
            ran = window->stencilPainter()->Show(result, width, height);
        }
        break;
    }

    // Has to come after Show returned, because renders made while the painter is open depend on
    // these switches.
    if (tool == eLAUNCH_SELECTIVE_PAINTER) {
        MP_UI_SetToolWindowOpen(toolOpen);
        MP_UI_SetPainterWindowOpen(painterOpen);
        MP_UI_SetColorModuleActive(colour);
        MP_UI_SetStencilActive(stencil);
    }

    // Opening a tool's window switches its stage on.
    switch (tool) {
    case eLAUNCH_SELECTIVE_PAINTER:
        // This deliberately overrides the restored value: a stage that was off before the launch
        // is on afterwards, in the button as well as in the engine, and this does not depend on
        // whether the window ran.
        m_pSelectivePainterActiveButton->setChecked(true);
        MP_UI_SetSelectivePainterActive(m_pSelectivePainterActiveButton->isChecked() ? 1 : 0);
        break;
    case eLAUNCH_COLOR_MODULE:
        m_pColorModuleActiveButton->setChecked(true);
        MP_UI_SetColorModuleActive(m_pColorModuleActiveButton->isChecked() ? 1 : 0);
        break;
    case eLAUNCH_STENCIL:
        m_pStencilActiveButton->setChecked(true);
        MP_UI_SetStencilActive(m_pStencilActiveButton->isChecked() ? 1 : 0);
        break;
    }

    // A window that did not run leaves the size it was given (no render follows).
    if (ran) {
        // Marked first, so both ways of updating find a changed stack: going back to the earlier
        // size, or an explicit request when the size is already right.
        markLauncherStack();
        if (PreviewMode() != previewWas)
            TogglePreviewMode();
        else if (m_pPostProcessing != nullptr)
            emit updateCurrentPostProcessing();
    }
    // Comes last among the image steps, because a size change before it would disturb the zoom and
    // scroll position again.
    if (view != nullptr) view->restoreViewState();
    if (PresetsDockShown()) g_pPresetsDockWidget->updatePresetPreviews(1);
}

// ---- Transfers into the selective painter

void HDRPostProcessingDockWidget::transferToSelectivePainter(int source)
{
    // The values match the numbers 0, 1 and 2 that the three wrappers below pass in.
    enum { kFusion, kImage, kMask };
    const bool previewWas = PreviewMode();
    // Preview mode is left before the picture is fetched, so the buffer is not taken at preview
    // size; the earlier mode returns once the copy is done.
    if (previewWas) TogglePreviewMode();
    int width = 0, height = 0;
    const uint16_t* picture = nullptr;
    if (g_pMainWindow != nullptr)
        picture = source == kFusion ? g_pMainWindow->seriesImageBuffer(width, height)
                                    : g_pMainWindow->shownImageBuffer(width, height);
    void* buffer = nullptr;
    // The last argument is the bits per pixel: 16 for a single grey value of a mask, 48 for three
    // 16-bit channels. It has to agree with the copy below, which writes 6 bytes per pixel for a
    // picture: 4000 x 3000 pixels take 72,000,000 bytes.
    if (picture != nullptr) buffer = MP_UI_AllocTransferBuffer(width, height, source == kMask ? 16 : 48);
    // A buffer alone is not enough; the engine's global transfer size must be positive too.
    // Otherwise nothing is copied and the painter is not launched.
    const bool filled = buffer != nullptr && MP_transfer_width > 0 && MP_transfer_height > 0;
    if (filled) {
        if (source == kMask)
            MP_RGB48ToGrey16(picture, static_cast<uint16_t*>(buffer), width, height);
        else
            std::memcpy(buffer, picture, size_t(width) * size_t(height) * 3 * sizeof(uint16_t));
    }
    if (PreviewMode() != previewWas) TogglePreviewMode();
    // Launched after the copy, so the buffer is filled by then, and with skipWindow set: the
    // sequence runs and switches the stage on without showing the window.
    if (filled) selectivePainterOpen(true, true);
}

void HDRPostProcessingDockWidget::selectivePainterOpenTransferFusion() { transferToSelectivePainter(0); }
void HDRPostProcessingDockWidget::selectivePainterOpenTransferImage() { transferToSelectivePainter(1); }
void HDRPostProcessingDockWidget::selectivePainterOpenTransferMask() { transferToSelectivePainter(2); }

// ---- Reset of all adjustments and the copy into the source

void HDRPostProcessingDockWidget::resetAllAdjustments(bool withLUT)
{
    // The resets go through the buttons' own click, so the slots behind them do the work and keep
    // buttons and values in step.
    if (m_pStackAllInActiveButton != nullptr) m_pStackAllInActiveButton->click();
    // One checked entry is enough, since the call switches the optimizer off as a whole; the break
    // keeps it from being repeated for further checked entries.
    for (const SOptimizerEntry& entry : m_Optimizer) {
        if (entry.m_pOptimizeButton != nullptr && entry.m_pOptimizeButton->isChecked()) {
            optimizeAllInActiveButtonClicked();
            break;
        }
    }
    HDRMainWindow* window = g_pMainWindow;
    // The painter's content is cleared only while its stage is on; with the stage off it is kept.
    // The colour module below is handled the same way.
    if (m_pSelectivePainterActiveButton != nullptr && m_pSelectivePainterActiveButton->isChecked() && window != nullptr &&
        window->selectivePainter() != nullptr)
        window->selectivePainter()->Clear();
    if (m_pColorModuleActiveButton != nullptr && m_pColorModuleActiveButton->isChecked() && window != nullptr &&
        window->colorModule() != nullptr)
        window->colorModule()->Clear();
    // The grain buttons are toggles, so a click switches a checked one off; the test keeps an
    // unchecked one from being switched on. The casts give both pointers one type for the list.
    for (QAbstractButton* grain : {static_cast<QAbstractButton*>(m_pGrainAnalogButton),
                                   static_cast<QAbstractButton*>(m_pGrainFraktalButton)})
        if (grain != nullptr && grain->isChecked()) grain->click();
    ClickIfEnabled(m_pFilmTypResetButton);
    ClickIfEnabled(m_pHSLBlendResetButton);
    ClickIfEnabled(m_pColorTonesResetButton);
    // The caller decides whether a loaded LUT survives the reset; the other functions are reset
    // regardless.
    if (withLUT) ClickIfEnabled(m_pLUTResetButton);
    ClickIfEnabled(m_pNNResetButton);
    // Last, because it reads the controls that were just reset and hides the rows of functions
    // that are now off.
    RecalcExpertInfoArea();
}

// Makes the shown result the new source: it writes the pixels into the exposures, resets the
// adjustments that are now part of those pixels and recalculates. Preview mode, real time and view
// are changed for the copy and put back at the end, also when the result is refused.
void HDRPostProcessingDockWidget::copyToOriginalClicked()
{
    HDRMainWindow* window = g_pMainWindow;
    if (window == nullptr) return;
    // Taken first, while the exposures and adjustments are still untouched.
    window->setUndo();
    const bool previewWas = PreviewMode();
    HDRImagePreview* view = window->imagePreview();
    if (view != nullptr) view->saveViewState();
    if (g_pPresetsDockWidget != nullptr) g_pPresetsDockWidget->waitForPreviews();
    if (PreviewMode()) TogglePreviewMode();
    QAbstractButton* realTime = view != nullptr ? view->realTimeButton() : nullptr;
    const bool realTimeWas = realTime != nullptr && realTime->isChecked();
    // Comes after the preview switch: with real time already off, the change to full size might
    // produce no full-size result to copy.
    if (realTimeWas) realTime->toggle();

    // The result is copied pixel for pixel into every exposure, so it must have the series' full size: a
    // result that no full-size render produced (real time was off, the render failed) is refused, and the
    // series and the adjustments stay as they are.
    bool refused = false;
    int width = 0, height = 0;
    const uint16_t* shown = window->shownImageBuffer(width, height);
    CExposureSeries* series = window->exposureSeries();
    if (shown != nullptr && series != nullptr) {
        // A single differing side is enough: a 1500 x 1000 result for a 6000 x 4000 series is
        // refused before any exposure is written.
        refused = width != series->m_iWidth || height != series->m_iHeight;
        if (!refused) {
            // Counts 16-bit values, three per pixel. The casts come before the multiplication
            // because an int would overflow for large pictures: 30000 x 30000 x 3 is
            // 2,700,000,000.
            const size_t values = size_t(width) * size_t(height) * 3;
            for (CExposure* e : series->m_Exposures) {
                // Exposures without an image or preview buffer have nothing to write into. Dark
                // and flat frames keep their own content, and synthetic ones are updated from the
                // others after the loop.
                if (e->m_pImage == nullptr || e->m_pPreview == nullptr || e->m_bSynthetic || e->m_bDark || e->m_bFlat)
                    continue;
                // An exposure may differ in size from its series, and copying the full result into
                // a smaller buffer would write past its end.
                if (e->m_iWidth != width || e->m_iHeight != height) continue;
                std::memcpy(e->m_pImage, shown, values * sizeof(uint16_t));
                // The preview is a separate buffer, so it is scaled down again from the new
                // pixels; otherwise it would go on showing the old picture.
                MP_MT_RescaleImage(float(series->m_iPreviewWidth), float(series->m_iPreviewHeight),
                                   float(series->m_iPreviewWidth), float(width), float(height), 0.0f, 0.0f,
                                   float(width), float(height), e->m_pImage, e->m_pPreview);
            }
            // Runs after the loop so that the synthetic exposures are derived from the new pixels.
            // Those that have an image are then set inactive.
            series->UpdateSyntheticExposures();
            for (CExposure* e : series->m_Exposures)
                if (e->m_bSynthetic && e->m_pImage != nullptr) e->m_bActive = false;
        }
    }
    if (!refused) {
        // The copied pixels already contain the effect of the adjustments; left on, they would be
        // applied a second time. The reset precedes the recalculation so that it works with the
        // cleared settings.
        resetAllAdjustments(true);
        window->recalculateHDR(false, false);
    }

    // Real time returns before the preview mode, so that the update caused by switching the mode
    // runs under the user's own setting.
    if (realTime != nullptr && realTime->isChecked() != realTimeWas) realTime->toggle();
    if (PreviewMode() != previewWas) {
        // Switching the mode back brings its own update, so the explicit request in the other
        // branch is needed only when the mode was full size from the start.
        TogglePreviewMode();
    } else if (m_pPostProcessing != nullptr) {
        m_pPostProcessing->m_bChanged = true;
        emit updateCurrentPostProcessing();
    }
    if (view != nullptr) view->restoreViewState();
    if (PresetsDockShown()) g_pPresetsDockWidget->updatePresetPreviews(1);
    // The warning waits until mode, real time and view are restored, so the user reads it in front
    // of the usual picture.
    if (refused)
        GUI::Warning(this, tr("Ergebnis übernehmen"),
                     tr("Das Ergebnis hat nicht die volle Größe der Belichtungsreihe und wird nicht übernommen."),
                     tr("Ok"));
}
