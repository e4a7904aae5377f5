/*
 * Builds the optimizer section and keeps its state in the five entries of m_Optimizer, whose index
 * order is shared by the look table, the estimates, the store names and the numbered slots. A
 * click or a slider move changes an entry and asks for a render; the estimates of a render come
 * back through takeOptimizerEstimates, which moves the sliders without signals, so the circle ends
 * there. Trends of saved results go to a file and return as learned trends.
 * InitializeOptimizerArea has to run before the slots and the switching methods, which use the
 * widgets unchecked. The type browser borrows the same widgets to render the variants one after
 * another.
 */
#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/mathutil.h"
#include "engine/core/settings/interface.h"
#include "gui/base/program.h"
#include "gui/kit/dialogs.h"
#include "gui/kit/messages.h"
#include "model/model_services.h"
#include "model/postprocessing/optimizer_trends.h"
#include "model/postprocessing/postprocessing.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/options/optionswindow.h"
#include "ui/postprocessing/assistants/assistant_widgets.h"
#include "ui/presets/presetsdock.h"
#include "ui/preview/imagepreview.h"
#include "ui/views/algorithmbrowser.h"

// Optimizer: five one-click optimizers (de-noise, gamma, contrast, colour, sharpen). The render reports an
// automatic strength per optimizer (m_fAutoValue); the user's deviation from it is the trend (m_fTrend),
// and an optimizer that is switched on starts at its learned trend (m_fLearnedTrend), which the trend
// store computes from the trends of saved results.

namespace {

// Constant texts of one optimizer. Apart from the icon name they are untranslated keys, looked up
// when the widgets are built; the row number is the index into m_Optimizer.
struct SOptimizerLook {
    const char* text;
    const char* icon;
    const char* toolTipKey;
    const char* left;
    const char* right;
    const char* sliderToolTipKey;
};

// The texts are translation keys of the dock's context.
const SOptimizerLook kOptimizerLooks[5] = {
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "optimale Entrauschung"), "OptimizerEntrauschen",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Entrauschen Optimal"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "schwächer"), QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "stärker"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Entrauschen Slider")},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "optimaler Tonwert"), "OptimizerTonwert",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Gamma Optimal"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "dunkel"), QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "hell"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Gamma Slider")},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "optimale Klarheit"), "OptimizerKlarheity",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Klarheit Optimal"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "schwach"), QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "stark"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Klarheit Slider")},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "optimale Dynamik"), "OptimizerColor",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Farbdynamik Optimal"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "gering"), QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "hoch"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Farbdynamik Slider")},
    {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "optimale Schärfe"), "OptimizerScharf",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Schärfen Optimal"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "gering"), QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "hoch"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Schärfen Slider")},
};

// The position in this table is the combo box index and also the variant number in the type
// browser, so new entries belong at the end if existing numbers are to keep their meaning.
const char* const kOptimizerTypes[12] = {
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Optimierungstyp: natürlich"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Optimierungstyp: natürlich kühl"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Optimierungstyp: natürlich warm"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Optimierungstyp: weich"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Optimierungstyp: fein"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Optimierungstyp: brillant"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Optimierungstyp: intensiv"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Optimierungstyp: gedeckte Farben"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Optimierungstyp: Farbenfroh"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Optimierungstyp: High Key"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Optimierungstyp: Low Key"),
    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Optimierungstyp: Low Key Farbenfroh")};

}  // namespace

// Creates the widgets, then connects them, then applies the start-up choice. Filling and
// presetting before the connections are made keeps the set-up from triggering renders.
void HDRPostProcessingDockWidget::InitializeOptimizerArea()
{
    using namespace assistants;
    m_pOptimizerGroupBox = NewSection(this, "Optimierungs-Assistent", "tooltip Optimierungs-Assistent");
    QVBoxLayout* layout = LayoutOf(m_pOptimizerGroupBox);
    m_pOptimizeTypBrowserButton = NewButton(m_pOptimizerGroupBox, QString(), "HDRBrowser",
                                            "Tooltip OptimizerVarianten Browser Button", false);
    m_pOptimizeTypBrowserButton->setFixedSize(32, LargeOr(32, 26));
    m_pOptimizeTypComboBox = new GUI::CComboBox(m_pOptimizerGroupBox);
    m_pOptimizeTypComboBox->setToolTip(Tip("Tooltip OptimizeType Combobox"));
    // Adding the first item to an empty combo box makes it current and emits currentIndexChanged;
    // nothing listens yet at this point.
    for (const char* type : kOptimizerTypes) m_pOptimizeTypComboBox->addItem(QIcon(), tr(type));
    m_pOptimizeTypComboBox->setFixedHeight(LargeOr(32, 26));
    m_pOptimizeTypComboBox->setMaxVisibleItems(20);
    auto* typeRow = new QHBoxLayout;
    typeRow->addWidget(m_pOptimizeTypBrowserButton);
    typeRow->addWidget(m_pOptimizeTypComboBox);
    layout->addLayout(typeRow);
    layout->addSpacing(10);

    m_pOptimizeResetButton = NewButton(m_pOptimizerGroupBox, QString(), "ResetOptimizer", "Tooltip Optimizer Reset", false);
    m_pOptimizeResetButton->setFixedSize(18, 18);
    // Stays disabled until updateOptimizerResetButton finds something to reset.
    m_pOptimizeResetButton->setEnabled(false);
    m_pOptimizeResetButton->setFlat(true);
    m_pOptimizeAllActiveButton = new QPushButton(tr("Alle aktivieren"), m_pOptimizerGroupBox);
    m_pOptimizeAllActiveButton->setToolTip(Tip("tooltip Optimize Alle aktivieren"));
    m_pOptimizeAllInActiveButton = new QPushButton(tr("Alle abschalten"), m_pOptimizerGroupBox);
    m_pOptimizeAllInActiveButton->setToolTip(Tip("tooltip Optimize Alles abschalten"));
    auto* allRow = new QHBoxLayout;
    allRow->addWidget(m_pOptimizeResetButton);
    for (QPushButton* button : {m_pOptimizeAllActiveButton, m_pOptimizeAllInActiveButton}) {
        button->setFixedHeight(LargeOr(24, 20));
        // Both buttons are checkable in order to show a state. A click toggles the button by
        // itself, and updateOptimizerAllButtons then sets the pair to what the entries really say.
        button->setCheckable(true);
        button->setFlat(true);
        allRow->addWidget(button);
    }
    layout->addLayout(allRow);
    layout->addSpacing(5);

    m_pOptimizeOpacitySlider = NewSlider(m_pOptimizerGroupBox, "Deckkraft", "-", "+", "%", 100,
                                         "stop:0 #3f3f3f, stop:1 #bfbfbf", "tooltip OptimizerOpacity Slider", 1.0f);
    m_pOptimizeOpacitySlider->setKeyInterval(400.0);
    // The opacity slider starts hidden; updateOptimizerVisibility shows it together with the
    // protection controls once at least one optimizer is on.
    m_pOptimizeOpacitySlider->hide();
    layout->addWidget(m_pOptimizeOpacitySlider);
    layout->addSpacing(5);
    m_pOptimizeProtectLabel = new QLabel(tr("Optimizer: Bereiche schützen"), m_pOptimizerGroupBox);
    m_pOptimizeProtectLabel->setStyleSheet(GUI::IsLargeScreen() ? QStringLiteral("font: 16px; font-weight: bold;")
                                                                : QStringLiteral("font: 14px; font-weight: bold;"));
    m_pOptimizeProtectLabel->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    layout->addWidget(m_pOptimizeProtectLabel);
    m_pOptimizeProtectComboBox = new GUI::CComboBox(m_pOptimizerGroupBox);
    m_pOptimizeProtectComboBox->setToolTip(Tip("Tooltip OptimizeProtect Combobox"));
    fillProtectMaskComboBox(m_pOptimizeProtectComboBox);
    m_pOptimizeProtectComboBox->setFixedHeight(LargeOr(32, 26));
    layout->addWidget(m_pOptimizeProtectComboBox);
    m_pOptimizeProtectSpacer = new QLabel(m_pOptimizerGroupBox);
    m_pOptimizeProtectSpacer->setFixedHeight(16);
    layout->addWidget(m_pOptimizeProtectSpacer);

    for (int i = 0; i < 5; ++i) {
        const SOptimizerLook& look = kOptimizerLooks[i];
        SOptimizerEntry& entry = m_Optimizer[i];
        entry.m_pOptimizeButton = NewButton(m_pOptimizerGroupBox, tr(look.text), look.icon, look.toolTipKey, true);
        entry.m_pOptimizeButton->setFixedHeight(LargeOr(40, 32));
        entry.m_pOptimizeSlider = new HDRSlider(m_pOptimizerGroupBox, tr(look.left), tr(look.right));
        entry.m_pOptimizeSlider->setGrooveGradient(QStringLiteral("stop:0 #5f5f5f, stop:1 #5f5f5f"));
        entry.m_pOptimizeSlider->setToolTip(Tip(look.sliderToolTipKey));
        // The middle is a placeholder for default and value until a render delivers an estimate.
        entry.m_pOptimizeSlider->setDefaultRel(0.5f);
        entry.m_pOptimizeSlider->setValueRel(0.5f);
        entry.m_pOptimizeSlider->setKeyInterval(400.0);
        entry.m_pOptimizeSlider->hide();
        layout->addWidget(entry.m_pOptimizeButton);
        layout->addWidget(entry.m_pOptimizeSlider);
        // clicked is emitted for user clicks and not for setChecked, so the methods that switch
        // buttons from code start no render through this connection. The index is captured by
        // value, as the loop variable is gone when the slot runs.
        connect(entry.m_pOptimizeButton, &QPushButton::clicked, this, [this, i] { optimizerButtonClicked(i); });
        connect(entry.m_pOptimizeSlider, &HDRSlider::valueUpdated, this, [this, i] { optimizerSliderChanged(i); });
    }
    connect(m_pOptimizeTypBrowserButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::optimizeTypBrowserButtonClicked);
    connect(m_pOptimizeTypComboBox, &QComboBox::currentIndexChanged, this,
            &HDRPostProcessingDockWidget::optimizeTypComboBoxChanged);
    connect(m_pOptimizeResetButton, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::optimizeResetButtonClicked);
    connect(m_pOptimizeAllActiveButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::optimizeAllActiveButtonClicked);
    connect(m_pOptimizeAllInActiveButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::optimizeAllInActiveButtonClicked);
    connect(m_pOptimizeOpacitySlider, &HDRSlider::valueUpdated, this,
            &HDRPostProcessingDockWidget::optimizeOpacitySliderChanged);
    connect(m_pOptimizeProtectComboBox, &QComboBox::currentIndexChanged, this,
            &HDRPostProcessingDockWidget::optimizerProtectComboBoxChanged);
    // The options window's start-up choice, read once here.
    const HDROptionsWindow* options = HDROptionsWindow::instance();
    // Switching on copies the learned trends as they are at this moment, so stored trends count
    // here if SetupOptimizerTrends has run before. Neither branch renders.
    if (options != nullptr && options->optimizerOnAtStart())
        activateAllOptimizers();
    else
        deactivateAllOptimizers();
    updateOptimizerAllButtons();
}

// Derives the visibility from the buttons: a slider is shown while its own optimizer is on, the
// shared controls while at least one is. It has to be called after each change of a button from
// code, as setChecked doesn't lead here.
void HDRPostProcessingDockWidget::updateOptimizerVisibility()
{
    bool any = false;
    for (const SOptimizerEntry& entry : m_Optimizer) {
        const bool on = entry.m_pOptimizeButton->isChecked();
        entry.m_pOptimizeSlider->setVisible(on);
        any = any || on;
    }
    // The element type is spelt out because the list mixes slider, label and combo box pointers,
    // from which the compiler can't deduce a common base.
    for (QWidget* shared : std::initializer_list<QWidget*>{m_pOptimizeOpacitySlider, m_pOptimizeProtectLabel,
                                                           m_pOptimizeProtectComboBox, m_pOptimizeProtectSpacer})
        shared->setVisible(any);
    updateOptimizerResetButton();
}

// The pair is always opposite: one active optimizer is enough to mark the "activate all" button,
// and the other is marked when none is active.
void HDRPostProcessingDockWidget::updateOptimizerAllButtons()
{
    bool any = false;
    for (const SOptimizerEntry& entry : m_Optimizer) any = any || entry.m_pOptimizeButton->isChecked();
    m_pOptimizeAllActiveButton->setChecked(any);
    m_pOptimizeAllInActiveButton->setChecked(!any);
}

void HDRPostProcessingDockWidget::updateOptimizerResetButton()
{
    if (m_pOptimizeResetButton == nullptr) return;
    // Trends are shown in whole per cent: a hundredth enables the reset, less does not. The tolerance
    // takes a trend computed as a difference of two fractions (0.49 - 0.5) as the hundredth it shows.
    bool differs = false;
    // The state of the buttons plays no part: a trend, current or learned, enables the reset even
    // while its optimizer is switched off.
    for (const SOptimizerEntry& entry : m_Optimizer)
        differs = differs || std::fabs(entry.m_fTrend) >= 0.00999f || std::fabs(entry.m_fLearnedTrend) >= 0.00999f;
    // Opacity is compared with its default of 1.0; a deviation of more than a tenth of a per cent
    // counts.
    differs = differs || std::fabs(1.0f - m_pOptimizeOpacitySlider->valueRel()) > 0.001f;
    m_pOptimizeResetButton->setEnabled(differs);
}

// Overwrites the current trends with the learned ones, for optimizers that were already on too. It
// passes the settings on but doesn't render; that is left to the caller.
void HDRPostProcessingDockWidget::activateAllOptimizers()
{
    for (SOptimizerEntry& entry : m_Optimizer) {
        entry.m_pOptimizeButton->setChecked(true);
        entry.m_fTrend = entry.m_fLearnedTrend;
    }
    updateOptimizerVisibility();
    updateOptimizerAllButtons();
    syncAssistantSettings();
}

// Leaves the trends as they are. They are still lost at the next switching on, which starts from
// the learned value again.
void HDRPostProcessingDockWidget::deactivateAllOptimizers()
{
    for (SOptimizerEntry& entry : m_Optimizer) entry.m_pOptimizeButton->setChecked(false);
    updateOptimizerVisibility();
    updateOptimizerAllButtons();
    syncAssistantSettings();
}

// Keeps one snapshot of buttons and trends for restoreOptimizerState; a second call replaces the
// first. Type, opacity and protection mask are not part of it.
void HDRPostProcessingDockWidget::saveOptimizerState()
{
    for (SOptimizerEntry& entry : m_Optimizer) {
        entry.m_bSavedChecked = entry.m_pOptimizeButton->isChecked();
        entry.m_fSavedTrend = entry.m_fTrend;
        entry.m_fSavedLearnedTrend = entry.m_fLearnedTrend;
    }
}

// Brings back the last snapshot, so saveOptimizerState has to come first. The sliders are shown or
// hidden but not moved here; their positions follow the restored trends at the next
// setOptimizerAutoValue.
void HDRPostProcessingDockWidget::restoreOptimizerState()
{
    for (SOptimizerEntry& entry : m_Optimizer) {
        entry.m_pOptimizeButton->setChecked(entry.m_bSavedChecked);
        entry.m_fTrend = entry.m_fSavedTrend;
        entry.m_fLearnedTrend = entry.m_fSavedLearnedTrend;
    }
    updateOptimizerVisibility();
    updateOptimizerAllButtons();
    syncAssistantSettings();
}

// Paints the span between the automatic value t and the slider value v. Example: t = 0.4 and v =
// 0.6 give a light band from 0.4 to 0.6, v = 0.3 a darker one from 0.3 to 0.4, and equal values a
// thin mark at t. Stops 0.001 apart make the edges look hard instead of blended.
QString HDRPostProcessingDockWidget::optimizerTrendGradient(float t, float v)
{
    // QString::asprintf writes a decimal point whatever the system language, as the gradient
    // syntax needs; a decimal comma would break the list of stops.
    auto stop = [](float at, const char* colour) { return QString::asprintf(", stop:%f %s", double(at), colour); };
    QString text = QStringLiteral("stop:0 #5f5f5f");
    if (v == t) {
        text += stop(t - 0.001f, "#5f5f5f") + stop(t, "#bfbfbf") + stop(v + 0.001f, "#5f5f5f");
    } else if (v > t) {
        text += stop(t - 0.001f, "#5f5f5f") + stop(t, "#bfbfbf") + stop(v, "#bfbfbf") + stop(v + 0.001f, "#5f5f5f");
    } else {
        text += stop(v - 0.001f, "#5f5f5f") + stop(v, "#9f9f9f") + stop(t, "#9f9f9f") + stop(t + 0.001f, "#5f5f5f");
    }
    return text + QStringLiteral(", stop:1 #5f5f5f");
}

// Takes a new automatic strength and moves the slider to it plus the trend. Example: 0.9 with a
// trend of 0.2 shows 1.0, but the trend remains 0.2, so a following picture with 0.6 shows 0.8.
void HDRPostProcessingDockWidget::setOptimizerAutoValue(int i, float value)
{
    SOptimizerEntry& entry = m_Optimizer[i];
    // The slider is missing until the section has been built; the value is then dropped, not
    // stored.
    if (entry.m_pOptimizeSlider == nullptr) return;
    entry.m_fAutoValue = value;
    // Without a signal: the trend keeps its value even where the sum is clamped.
    entry.m_pOptimizeSlider->setValueRel(std::clamp(value + entry.m_fTrend, 0.0f, 1.0f));
    // With the automatic value as its default, a slider put back to the default stands for a trend
    // of zero.
    entry.m_pOptimizeSlider->setDefaultRel(value);
    // The limits leave room for the 0.001 steps on both sides, so the stops stay between 0 and 1
    // and in rising order.
    const float v = std::clamp(entry.m_pOptimizeSlider->valueRel(), 0.01f, 0.99f);
    const float t = std::clamp(entry.m_fAutoValue, 0.01f, 0.99f);
    entry.m_pOptimizeSlider->setGrooveGradient(optimizerTrendGradient(t, v));
    updateOptimizerResetButton();
}

// These setters fix the meaning of the indices: 0 de-noise, 1 gamma, 2 contrast, 3 colour, 4
// sharpen.
void HDRPostProcessingDockWidget::setOptimizeDenoiseValue(float value) { setOptimizerAutoValue(0, value); }
void HDRPostProcessingDockWidget::setOptimizeGammaValue(float value) { setOptimizerAutoValue(1, value); }
void HDRPostProcessingDockWidget::setOptimizeContrastValue(float value) { setOptimizerAutoValue(2, value); }
void HDRPostProcessingDockWidget::setOptimizeColorValue(float value) { setOptimizerAutoValue(3, value); }
void HDRPostProcessingDockWidget::setOptimizeSharpenValue(float value) { setOptimizerAutoValue(4, value); }

void HDRPostProcessingDockWidget::takeOptimizerEstimates()
{
    // The render writes an estimate only for the parts it ran (and not in batch mode); each is taken once.
    SOptimizerEstimates& e = MutableOptimizerEstimates();
    // The pointers are listed in the index order of m_Optimizer; swapping two would send an
    // estimate to the wrong slider.
    float* values[5] = {&e.deNoise, &e.gamma, &e.contrast, &e.color, &e.sharpen};
    for (int i = 0; i < 5; ++i) {
        // A negative value means that there is no estimate, while 0 is a valid strength. Writing
        // -1 back keeps a later call without a new estimate from applying the old one again.
        if (*values[i] >= 0.0f) setOptimizerAutoValue(i, *values[i]);
        *values[i] = -1.0f;
    }
}

// Expects the button to have its new state already, as it has when Qt emits clicked. Switching on
// discards the former trend in favour of the learned one; switching off keeps it.
void HDRPostProcessingDockWidget::optimizerButtonClicked(int i)
{
    SOptimizerEntry& entry = m_Optimizer[i];
    if (entry.m_pOptimizeButton->isChecked()) entry.m_fTrend = entry.m_fLearnedTrend;
    updateOptimizerVisibility();
    updateOptimizerAllButtons();
    assistantRender();
}

void HDRPostProcessingDockWidget::optimizerSliderChanged(int i)
{
    SOptimizerEntry& entry = m_Optimizer[i];
    // The inverse of the sum in setOptimizerAutoValue: with an automatic value of 0.5, a move to
    // 0.62 gives a trend of 0.12. Here the trend follows the slider, there the slider follows the
    // trend.
    entry.m_fTrend = entry.m_pOptimizeSlider->valueRel() - entry.m_fAutoValue;
    assistantRender();
}

// Fixed-index forms of the two shared handlers above, in the same order as the setters.
void HDRPostProcessingDockWidget::optimizeDenoiseButtonClicked() { optimizerButtonClicked(0); }
void HDRPostProcessingDockWidget::optimizeGammaButtonClicked() { optimizerButtonClicked(1); }
void HDRPostProcessingDockWidget::optimizeContrastButtonClicked() { optimizerButtonClicked(2); }
void HDRPostProcessingDockWidget::optimizeColorButtonClicked() { optimizerButtonClicked(3); }
void HDRPostProcessingDockWidget::optimizeSharpenButtonClicked() { optimizerButtonClicked(4); }
void HDRPostProcessingDockWidget::optimizeDenoiseSliderChanged() { optimizerSliderChanged(0); }
void HDRPostProcessingDockWidget::optimizeGammaSliderChanged() { optimizerSliderChanged(1); }
void HDRPostProcessingDockWidget::optimizeContrastSliderChanged() { optimizerSliderChanged(2); }
void HDRPostProcessingDockWidget::optimizeColorSliderChanged() { optimizerSliderChanged(3); }
void HDRPostProcessingDockWidget::optimizeSharpenSliderChanged() { optimizerSliderChanged(4); }

void HDRPostProcessingDockWidget::optimizeTypComboBoxChanged(int)
{
    std::printf("HDRPostProcessingDockWidget::optimizeTypComboBoxChanged()\n");
    assistantRender();
}

// activateAllOptimizers changes the state and the settings, but the render has to be asked for
// here.
void HDRPostProcessingDockWidget::optimizeAllActiveButtonClicked()
{
    activateAllOptimizers();
    updateOptimizerAllButtons();
    // The sliders that just appeared change the height the section needs; a hidden section is not
    // resized.
    if (m_pOptimizerGroupBox->isVisible()) m_pOptimizerGroupBox->adjustSize();
    assistantRender();
}

// Counterpart of the slot above; the section is fitted again because its sliders have disappeared.
void HDRPostProcessingDockWidget::optimizeAllInActiveButtonClicked()
{
    deactivateAllOptimizers();
    updateOptimizerAllButtons();
    if (m_pOptimizerGroupBox->isVisible()) m_pOptimizerGroupBox->adjustSize();
    assistantRender();
}

void HDRPostProcessingDockWidget::optimizeOpacitySliderChanged()
{
    // The opacity is one of the values that enable the reset, so the button has to be refreshed
    // here; the trends alone wouldn't show this change.
    updateOptimizerResetButton();
    assistantRender();
}

void HDRPostProcessingDockWidget::optimizerProtectComboBoxChanged(int) { assistantRender(); }

namespace {

// Asks a yes/no question with the section's button sizes; true for "Ja".
bool AskYes(QWidget* parent, const QString& title, const QString& text)
{
    HDRMessageBox box(parent, QMessageBox::Question, title, text, HDRPostProcessingDockWidget::tr("Ja"),
                      HDRPostProcessingDockWidget::tr("Nein"));
    box.setStyleSheet(QLatin1String(GUI::IsLargeScreen() ? "QPushButton{min-width:110px; min-height: 30px}"
                                                         : "QPushButton{min-width:80px; min-height: 20px}"));
    box.exec();
    // The button labelled "Ja" is passed first, so the order of the two labels decides what this
    // result means.
    return box.isFirstButtonClicked();
}

}  // namespace

void HDRPostProcessingDockWidget::optimizeResetButtonClicked()
{
    const GUI::IMessageOptions* options = GUI::MessageOptions();
    // Without an options object the question is asked, so the trends are not deleted unasked in
    // that case.
    const bool ask = options == nullptr || options->AlwaysShowSecurityQueries();
    if (ask && !AskYes(this, tr("Alle Trends löschen?"), tr("Sollen alle Trends gelöscht werden?"))) return;
    resetOptimizerTrends();
}

// ---- Trend store

QString HDRPostProcessingDockWidget::optimizerTrendsPath() const
{
    // The main window's folder is preferred, with the program's own as the fallback. The slash is
    // added when missing: "/u/data" gives "/u/data/optimizer.ini". An empty folder gets none, as
    // that would point to the root directory.
    QString folder = g_pMainWindow != nullptr ? g_pMainWindow->userDataFolder() : Program::UserDataFolder();
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
    return folder + QStringLiteral("optimizer.ini");
}

float HDRPostProcessingDockWidget::readOptimizerTrend(const char* storeName) const
{
    return optimizer_trends::ReadLearnedTrend(optimizerTrendsPath(), storeName);
}

// Loads the learned trends and touches no widgets, so it can run before the section exists.
// Current trends and sliders don't change; a learned trend takes effect when its optimizer is
// switched on.
void HDRPostProcessingDockWidget::SetupOptimizerTrends()
{
    for (int i = 0; i < 5; ++i) m_Optimizer[i].m_fLearnedTrend = readOptimizerTrend(optimizer_trends::kStoreNames[i]);
}

// Passes the five states and trends to the store with the time, then reads the learned values
// back.
void HDRPostProcessingDockWidget::recordOptimizerTrends()
{
    bool on[5];
    float trend[5];
    for (int i = 0; i < 5; ++i) {
        // A button that hasn't been created yet counts as switched off.
        on[i] = m_Optimizer[i].m_pOptimizeButton != nullptr && m_Optimizer[i].m_pOptimizeButton->isChecked();
        trend[i] = m_Optimizer[i].m_fTrend;
    }
    // Creates the folder if needed, including missing parents, since the store file can't be
    // written into a folder that doesn't exist.
    QDir().mkpath(QFileInfo(optimizerTrendsPath()).absolutePath());
    optimizer_trends::RecordTrends(optimizerTrendsPath(), on, trend, CurrentTimeUtc());
    // Reading back at once lets the next switching on start from the updated values; the trends in
    // use stay as they are.
    SetupOptimizerTrends();
}

// Deletes the store and clears current and learned trends together. If the learned ones stayed,
// the next switching on would bring the old trend back.
void HDRPostProcessingDockWidget::resetOptimizerTrends()
{
    optimizer_trends::RemoveStore(optimizerTrendsPath());
    for (SOptimizerEntry& entry : m_Optimizer) {
        entry.m_fTrend = 0.0f;
        entry.m_fLearnedTrend = 0.0f;
    }
    // Before the section is built there are no sliders to move, so the work ends with the store
    // and the numbers.
    if (m_pOptimizeOpacitySlider == nullptr) return;
    // Setting the known automatic value again moves the slider onto it, now that the trend is
    // zero, and redraws its groove.
    for (int i = 0; i < 5; ++i) setOptimizerAutoValue(i, m_Optimizer[i].m_fAutoValue);
    m_pOptimizeOpacitySlider->resetToDefault();
    updateOptimizerResetButton();
    syncAssistantSettings();
    const QAction* action = g_pMainWindow != nullptr ? g_pMainWindow->postProcessingAction() : nullptr;
    // Renders while the post-processing action is checked; otherwise the settings are merely
    // brought up to date.
    if (action != nullptr && action->isChecked()) assistantRender();
}

// ---- Type browser

void HDRPostProcessingDockWidget::optimizeTypBrowserButtonClicked()
{
    // Indices 1 and 2 are gamma and contrast, the two optimizers the comparison needs. One of them
    // being off is enough for the question.
    SOptimizerEntry& gamma = m_Optimizer[1];
    SOptimizerEntry& contrast = m_Optimizer[2];
    const bool switchOn = !gamma.m_pOptimizeButton->isChecked() || !contrast.m_pOptimizeButton->isChecked();
    // Asked before a setting or the view is touched, so declining leaves everything as it was.
    if (switchOn &&
        !AskYes(this, tr("Optimierungen einschalten?"),
                tr("Für einen guten Vergleich der Voreinstellungen des Optimierungs-Assistenten sollten die Tonwert- "
                   "sowie die Klarheitsoptimierung aktiv sein. Wollen Sie diese Optimierungen aktivieren?")))
        return;

    // Preview-size renders for the variants; the view comes back afterwards.
    const bool previewWas = PreviewMode();
    HDRImagePreview* preview = g_pMainWindow != nullptr ? g_pMainWindow->imagePreview() : nullptr;
    // The view is saved before the mode toggle below can change it, and restored at the end after
    // the mode has been put back.
    if (preview != nullptr) preview->saveViewState();
    if (g_pPresetsDockWidget != nullptr) g_pPresetsDockWidget->waitForPreviews();
    if (!PreviewMode() && preview != nullptr) preview->previewModeButton()->toggle();
    if (switchOn) {
        for (int i : {1, 2}) {
            if (m_Optimizer[i].m_pOptimizeButton->isChecked()) continue;
            // setChecked doesn't emit clicked, so the handler is called by hand. It must come
            // second, because it reads the new button state to take over the learned trend.
            m_Optimizer[i].m_pOptimizeButton->setChecked(true);
            optimizerButtonClicked(i);
        }
        if (g_pPresetsDockWidget != nullptr) g_pPresetsDockWidget->waitForPreviews();
    }

    HDRAlgorithmBrowser* browser = lutVariantsBrowser();
    const int n = m_pOptimizeTypComboBox->count();
    // The type selected on entry is kept as the browser's preselection and as the value to return
    // to if no variant is chosen.
    const int c0 = m_pOptimizeTypComboBox->currentIndex();
    MP_UI_SetThumbnailState(1);
    MP_UI_SetThumbnailTime(0.0f);
    const double start = MP_GetTimeStamp();
    QStringList captions;
    for (int c = 0; c < n && c < HDRAlgorithmBrowser::kMaxVariants; ++c) {
        // c + 1 makes the progress end at 1: with 12 types, the third reports 3 / 12 = 0.25.
        MP_UI_SetThumbnailProgress(float(c + 1) / float(n));
        // Set without a signal, as the combo box slot would ask for a render of its own. The
        // settings therefore have to be synchronised by hand, before the render that uses them.
        GUI::SetComboIndexSilent(m_pOptimizeTypComboBox, c, true);
        syncAssistantSettings();
        invalidateAndUpdate(true, true);
        // The time counts from the start of the whole series, not from the current variant.
        MP_UI_SetThumbnailTime(float(MP_GetElapsedTime(start)));
        // Has to follow the render, because it copies whatever is shown at that moment.
        captureLUTVariant(browser, c);  // a copy of the shown picture as 8-bit RGB
        captions << m_pOptimizeTypComboBox->itemText(c);
    }
    MP_UI_SetThumbnailState(0);
    if (g_pPresetsDockWidget != nullptr) g_pPresetsDockWidget->waitForPreviews();
    // The count is taken from the captions and not from n, so it matches the captured pictures
    // even when the browser's limit cut the loop short.
    browser->setVariantCount(int(captions.size()));
    browser->setVariantNames(captions);
    browser->m_iSelectedVariant = c0;
    browser->exec();
    const int chosen = browser->m_iResultVariant;
    if (chosen == -2) return;  // a project reset closed the browser

    // A result outside 0 to n - 1 selects the earlier type again. The index is set in either case,
    // because the loop left the combo box on its last variant.
    GUI::SetComboIndexSilent(m_pOptimizeTypComboBox, chosen >= 0 && chosen < n ? chosen : c0, true);
    syncAssistantSettings();
    // If the mode is as before, or there is no preview to toggle, the chosen type is rendered
    // directly. Otherwise the toggle back to the earlier mode takes the place of that call.
    if (PreviewMode() == previewWas || preview == nullptr)
        invalidateAndUpdate(true, true);
    else
        preview->previewModeButton()->toggle();
    if (preview != nullptr) preview->restoreViewState();
    if (g_pPresetsDockWidget != nullptr && g_pPresetsDockWidget->isVisible()) g_pPresetsDockWidget->updatePresetPreviews(1);
}
