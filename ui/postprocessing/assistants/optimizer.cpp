#include <QHBoxLayout>
#include <QLabel>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "ui/postprocessing/assistants/assistant_widgets.h"

// Optimizer: five one-click optimizers (de-noise, gamma, contrast, colour, sharpen). The render reports an
// automatic strength per optimizer (m_OptimizerNeutral); the user's deviation from it is the trend
// (m_OptimizerOffset), and an optimizer that is switched on starts at its learned trend (m_OptimizerTrend).

namespace {

struct SOptimizerLook {
    const char* text;
    const char* icon;
    const char* toolTipKey;
    const char* left;
    const char* right;
    const char* sliderToolTipKey;
};

const SOptimizerLook kOptimizerLooks[5] = {
    {"optimale Entrauschung", "OptimizerEntrauschen", "tooltip Entrauschen Optimal", "schwächer", "stärker",
     "tooltip Entrauschen Slider"},
    {"optimaler Tonwert", "OptimizerTonwert", "tooltip Gamma Optimal", "dunkel", "hell", "tooltip Gamma Slider"},
    {"optimale Klarheit", "OptimizerKlarheity", "tooltip Klarheit Optimal", "schwach", "stark",
     "tooltip Klarheit Slider"},
    {"optimale Dynamik", "OptimizerColor", "tooltip Farbdynamik Optimal", "gering", "hoch",
     "tooltip Farbdynamik Slider"},
    {"optimale Schärfe", "OptimizerScharf", "tooltip Schärfen Optimal", "gering", "hoch", "tooltip Schärfen Slider"},
};

const char* const kOptimizerTypes[12] = {
    "Optimierungstyp: natürlich",       "Optimierungstyp: natürlich kühl", "Optimierungstyp: natürlich warm",
    "Optimierungstyp: weich",           "Optimierungstyp: fein",           "Optimierungstyp: brillant",
    "Optimierungstyp: intensiv",        "Optimierungstyp: gedeckte Farben", "Optimierungstyp: Farbenfroh",
    "Optimierungstyp: High Key",        "Optimierungstyp: Low Key",        "Optimierungstyp: Low Key Farbenfroh"};

}  // namespace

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
        button->setCheckable(true);
        button->setFlat(true);
        allRow->addWidget(button);
    }
    layout->addLayout(allRow);
    layout->addSpacing(5);

    m_pOptimizeOpacitySlider = NewSlider(m_pOptimizerGroupBox, "Deckkraft", "-", "+", "%", 100,
                                         "stop:0 #3f3f3f, stop:1 #bfbfbf", "tooltip OptimizerOpacity Slider", 1.0f);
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
        entry.m_pOptimizeSlider->setDefaultRel(0.5f);
        entry.m_pOptimizeSlider->setValueRel(0.5f);
        entry.m_pOptimizeSlider->hide();
        layout->addWidget(entry.m_pOptimizeButton);
        layout->addWidget(entry.m_pOptimizeSlider);
        connect(entry.m_pOptimizeButton, &QPushButton::clicked, this, [this, i] { optimizerButtonClicked(i); });
        connect(entry.m_pOptimizeSlider, &HDRSlider::valueUpdated, this, [this, i] { optimizerSliderChanged(i); });
    }
    connect(m_pOptimizeTypComboBox, &QComboBox::currentIndexChanged, this,
            &HDRPostProcessingDockWidget::optimizeTypComboBoxChanged);
    connect(m_pOptimizeAllActiveButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::optimizeAllActiveButtonClicked);
    connect(m_pOptimizeAllInActiveButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::optimizeAllInActiveButtonClicked);
    connect(m_pOptimizeOpacitySlider, &HDRSlider::valueUpdated, this,
            &HDRPostProcessingDockWidget::optimizeOpacitySliderChanged);
    connect(m_pOptimizeProtectComboBox, &QComboBox::currentIndexChanged, this,
            &HDRPostProcessingDockWidget::optimizerProtectComboBoxChanged);
    deactivateAllOptimizers();
    updateOptimizerAllButtons();
}

void HDRPostProcessingDockWidget::updateOptimizerVisibility()
{
    bool any = false;
    for (const SOptimizerEntry& entry : m_Optimizer) {
        const bool on = entry.m_pOptimizeButton->isChecked();
        entry.m_pOptimizeSlider->setVisible(on);
        any = any || on;
    }
    for (QWidget* shared : std::initializer_list<QWidget*>{m_pOptimizeOpacitySlider, m_pOptimizeProtectLabel,
                                                           m_pOptimizeProtectComboBox, m_pOptimizeProtectSpacer})
        shared->setVisible(any);
    updateOptimizerResetButton();
}

void HDRPostProcessingDockWidget::updateOptimizerAllButtons()
{
    bool any = false;
    for (const SOptimizerEntry& entry : m_Optimizer) any = any || entry.m_pOptimizeButton->isChecked();
    m_pOptimizeAllActiveButton->setChecked(any);
    m_pOptimizeAllInActiveButton->setChecked(!any);
}

void HDRPostProcessingDockWidget::updateOptimizerResetButton()
{
    // Trends are shown in whole per cent: a hundredth enables the reset, less does not.
    bool differs = std::fabs(m_pOptimizeOpacitySlider->valueRel() - 1.0f) > 0.001f;
    for (int i = 0; i < 5; ++i)
        differs = differs || std::fabs(m_OptimizerOffset[i]) >= 0.00999f || std::fabs(m_OptimizerTrend[i]) >= 0.00999f;
    m_pOptimizeResetButton->setEnabled(differs);
}

void HDRPostProcessingDockWidget::activateAllOptimizers()
{
    for (int i = 0; i < 5; ++i) {
        m_Optimizer[i].m_pOptimizeButton->setChecked(true);
        m_OptimizerOffset[i] = m_OptimizerTrend[i];
    }
    updateOptimizerVisibility();
    updateOptimizerAllButtons();
}

void HDRPostProcessingDockWidget::deactivateAllOptimizers()
{
    for (SOptimizerEntry& entry : m_Optimizer) entry.m_pOptimizeButton->setChecked(false);
    updateOptimizerVisibility();
    updateOptimizerAllButtons();
}

void HDRPostProcessingDockWidget::optimizerButtonClicked(int i)
{
    if (m_Optimizer[i].m_pOptimizeButton->isChecked()) m_OptimizerOffset[i] = m_OptimizerTrend[i];
    updateOptimizerVisibility();
    updateOptimizerAllButtons();
    assistantRender();
}

void HDRPostProcessingDockWidget::optimizerSliderChanged(int i)
{
    m_OptimizerOffset[i] = m_Optimizer[i].m_pOptimizeSlider->valueRel() - m_OptimizerNeutral[i];
    assistantRender();
}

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

void HDRPostProcessingDockWidget::optimizeAllActiveButtonClicked()
{
    activateAllOptimizers();
    if (m_pOptimizerGroupBox->isVisible()) m_pOptimizerGroupBox->adjustSize();
    assistantRender();
}

void HDRPostProcessingDockWidget::optimizeAllInActiveButtonClicked()
{
    deactivateAllOptimizers();
    if (m_pOptimizerGroupBox->isVisible()) m_pOptimizerGroupBox->adjustSize();
    assistantRender();
}

void HDRPostProcessingDockWidget::optimizeOpacitySliderChanged()
{
    updateOptimizerResetButton();
    assistantRender();
}

void HDRPostProcessingDockWidget::optimizerProtectComboBoxChanged(int) { assistantRender(); }
