#include "ui/exposure/exposuredock.h"

#include <QGroupBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <iostream>

#include "engine/core/mathutil.h"
#include "engine/core/settings/image.h"
#include "gui/kit/edits.h"
#include "gui/kit/hdrslider.h"
#include "gui/kit/screen.h"
#include "model/series.h"
#include "ui/exposure/exposuregroupbox.h"
#include "ui/docks/richtooltip.h"

namespace {

const char* const kPresetKey = "ExposureDock/Preset";

void LogDockStep(double start, const char* label)
{
    std::cout << " " << int(MP_GetElapsedTime(start)) << " ms - " << label << std::endl;
}

}  // namespace

HDRExposureDockWidget::HDRExposureDockWidget(const QString& title, QObject* receiver, QWidget* parent,
                                             Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags)
{
    const bool large = GUI::ScreenClassOf(QSize(MP_UI_GetScreenWidth(), MP_UI_GetScreenHeight())) == GUI::eSCREEN_LARGE;
    ContentLayout()->setSizeConstraint(QLayout::SetFixedSize);
    ContentLayout()->setSpacing(5);
    ContentLayout()->setContentsMargins(9, 11, 7, 11);

    double start = MP_GetTimeStamp();
    auto* presets = new QGroupBox(tr("HDR WeightPresets"), ContentWidget());
    presets->setToolTip(RichToolTip(tr("tooltip HDRWeightPreset Groupbox")));
    auto* presetLayout = new QVBoxLayout(presets);
    presetLayout->setContentsMargins(4, large ? 7 : 1, 4, 5);
    m_pPresetCombo = new GUI::CComboBox(this);
    for (const char* key : {"HDR WeightPreset custom", "HDR WeightPreset equal", "HDR WeightPreset Luminance",
                            "HDR WeightPreset Congruence", "HDR WeightPreset LuminanceCongruence"})
        m_pPresetCombo->addItem(tr(key));
    m_pPresetCombo->setMaxVisibleItems(10);
    {
        const QSignalBlocker blocker(m_pPresetCombo);
        m_pPresetCombo->setCurrentIndex(1);
    }
    connect(m_pPresetCombo, &QComboBox::currentIndexChanged, this, &HDRExposureDockWidget::comboBoxIndexChanged);
    presetLayout->addWidget(m_pPresetCombo);
    ContentLayout()->addWidget(presets);
    presets->hide();
    LogDockStep(start, "HDRWeightPresets");

    start = MP_GetTimeStamp();
    m_pGroupBox = new HDRExposureGroupBox(ContentWidget());
    ContentLayout()->addWidget(m_pGroupBox);
    // The main window handles a thumbnail click before the dock clears the highlights.
    if (receiver != nullptr) {
        connect(m_pGroupBox, SIGNAL(activateExposure(CExposure*, bool)), receiver, SLOT(activateExposure(CExposure*, bool)));
        connect(m_pGroupBox, SIGNAL(syntheticExposure(CExposure*)), receiver, SLOT(syntheticExposure(CExposure*)));
        connect(m_pGroupBox, SIGNAL(deleteExposure(CExposure*)), receiver, SLOT(deleteExposure(CExposure*)));
        connect(m_pGroupBox, SIGNAL(displayExposureColour(CExposure*)), receiver, SLOT(displayExposureColour(CExposure*)));
        connect(m_pGroupBox, SIGNAL(displayExposureWeightmap(CExposure*)), receiver,
                SLOT(displayExposureWeightmap(CExposure*)));
        connect(m_pGroupBox, SIGNAL(globalWeightChanged(CExposure*, float)), receiver,
                SLOT(globalWeightChanged(CExposure*, float)));
        connect(m_pGroupBox, SIGNAL(synExposureValueChanged(CExposure*, float)), receiver,
                SLOT(synExposureValueChanged(CExposure*, float)));
    }
    connect(m_pGroupBox, &HDRExposureGroupBox::displayExposureColour, this, &HDRExposureDockWidget::resetLabelHighlights);
    connect(m_pGroupBox, &HDRExposureGroupBox::displayExposureWeightmap, this,
            &HDRExposureDockWidget::resetLabelHighlights);
    m_pGroupBox->setToolTip(RichToolTip(tr("tooltip Belichtungsreihenbild an/aus")));
    LogDockStep(start, "HDRGroupBoxes");

    start = MP_GetTimeStamp();
    auto* spacer = new QWidget(this);
    spacer->setFixedHeight(200);
    spacer->setStyleSheet(QStringLiteral("QWidget { background: transparent; }"));
    ContentLayout()->addWidget(spacer);
    LogDockStep(start, "spacerItem");
}

HDRExposureDockWidget::~HDRExposureDockWidget()
{
    const double start = MP_GetTimeStamp();
    delete m_pGroupBox;
    m_pGroupBox = nullptr;
    std::cout << "~HDRExposureDockWidget: " << int(MP_GetElapsedTime(start)) << " ms" << std::endl;
}

void HDRExposureDockWidget::setExposureSeries(CExposureSeries* series, bool thumbnailsOnly)
{
    const bool filled = series != nullptr && series->Count() > 0;
    if (thumbnailsOnly) {
        if (filled) m_pGroupBox->setExposure(series->Exposure(0), true);
        return;
    }
    if (filled) {
        const int h = m_pGroupBox->height();
        m_iShownGroupBoxes = 0;
        m_pGroupBox->setExposure(series->Exposure(0), false);
        m_iShownGroupBoxes = 1;
        m_strTitle = tr("Belichtungsreihe mit %n Bild(ern)", nullptr, series->Count());
        setWindowTitle(m_strTitle);
        ContentWidget()->setFixedHeight((h + 20) * m_iShownGroupBoxes);
    } else {
        m_pGroupBox->setExposure(nullptr, false);
        m_strTitle = tr("Belichtungsreihe");
        setWindowTitle(m_strTitle);
    }
}

void HDRExposureDockWidget::ClearAllSelectedExposureDockStates(CExposureSeries* series)
{
    if (series != nullptr && series->Count() > 0) m_pGroupBox->clearPictureSelected();
}

int HDRExposureDockWidget::groupBoxIndex(const QObject* object) const { return object == m_pGroupBox ? 0 : -1; }

void HDRExposureDockWidget::scrollToTop() { ScrollArea()->verticalScrollBar()->setValue(0); }

void HDRExposureDockWidget::ResetPresetToIndex(int index)
{
    const QSignalBlocker blocker(m_pPresetCombo);
    m_pPresetCombo->setCurrentIndex(index);
}

void HDRExposureDockWidget::resetLabelHighlights() { m_pGroupBox->setLabelHighlights(false, false); }

void HDRExposureDockWidget::GetAnalyseExposureValues(float* sharpnessTolerance, float* darkLimit, float* brightLimit)
{
    if (sharpnessTolerance != nullptr) *sharpnessTolerance = 0.25f;
    if (darkLimit != nullptr) *darkLimit = 0.02f;
    if (brightLimit != nullptr) *brightLimit = 0.9f;
}

void HDRExposureDockWidget::comboBoxIndexChanged(int index)
{
    CExposureSeries* series = g_pCurrentExposureSeries;
    if (series == nullptr || series->Count() == 0) return;
    // The preset's weights: "custom" keeps the user's, the others set them from the series.
    series->CalcGlobalHDRWeights(index);
    CExposure* first = series->Exposure(0);
    m_pGroupBox->weightSlider()->setValueRel(first->m_fGlobalWeight);
    // -1 tells the weight command that a preset, not the user, changed the weight.
    first->m_fGlobalWeight = -1.0f;
    m_pGroupBox->sliderWeightValueChanged();
    setExposureSeries(series, false);
}

void HDRExposureDockWidget::SaveProject(QSettings* settings, const QString&)
{
    settings->setValue(QLatin1String(kPresetKey), m_pPresetCombo->currentIndex());
}

void HDRExposureDockWidget::LoadProject(QSettings* settings, const QString&)
{
    ResetPresetToIndex(settings->value(QLatin1String(kPresetKey), 0).toInt());
}
