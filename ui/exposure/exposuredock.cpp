/*
 * Fills a stack of group boxes from a series, box i showing exposure i, and keeps the
 * weight-preset index. Each box is wired first to the receiver and then to the dock's own
 * highlight reset. The number of shown boxes bounds the thumbnail refresh and the index lookup. A
 * signalled preset change runs through the series' weight calculation, the first box's weight
 * signal and a full refresh, whereas setting the index from code leaves the weights alone.
 */
#include "ui/exposure/exposuredock.h"

#include <QGroupBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>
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

// The order of construction matters: the presets take layout position 0, addGroupBox counts from
// there, and the spacer goes last. One box is made at once because groupBox() returns the front of
// the list without a check.
HDRExposureDockWidget::HDRExposureDockWidget(const QString& title, QObject* receiver, QWidget* parent,
                                             Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags)
{
    const bool large = GUI::ScreenClassOf(QSize(MP_UI_GetScreenWidth(), MP_UI_GetScreenHeight())) == GUI::eSCREEN_LARGE;
    // Holds the content widget at its layout's size hint, so its height follows when boxes are
    // shown or hidden.
    ContentLayout()->setSizeConstraint(QLayout::SetFixedSize);
    ContentLayout()->setSpacing(5);
    ContentLayout()->setContentsMargins(9, 11, 7, 11);

    double start = MP_GetTimeStamp();
    auto* presets = new QGroupBox(tr("HDR WeightPresets"), ContentWidget());
    presets->setToolTip(RichToolTip(tr("tooltip HDRWeightPreset Groupbox")));
    auto* presetLayout = new QVBoxLayout(presets);
    presetLayout->setContentsMargins(4, large ? 7 : 1, 4, 5);
    m_pPresetCombo = new GUI::CComboBox(this);
    // The position in this list is what CalcGlobalHDRWeights receives and the project stores, so
    // reordering the entries would change what a saved index selects.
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
    // Must be set before addGroupBox, which reads it to decide whether to connect the box.
    m_pReceiver = receiver;
    addGroupBox();
    LogDockStep(start, "HDRGroupBoxes");

    start = MP_GetTimeStamp();
    auto* spacer = new QWidget(this);
    spacer->setFixedHeight(200);
    spacer->setStyleSheet(QStringLiteral("QWidget { background: transparent; }"));
    ContentLayout()->addWidget(spacer);
    LogDockStep(start, "spacerItem");
}

// The count before push_back gives both the layout position and the box's index. With one box, the
// presets are at 0, the box at 1 and the spacer at 2; the next box goes in at 2 with index 1 and
// pushes the spacer to 3.
HDRExposureGroupBox* HDRExposureDockWidget::addGroupBox()
{
    auto* box = new HDRExposureGroupBox(ContentWidget());
    // After the presets (and before the spacer, once it is there).
    ContentLayout()->insertWidget(1 + int(m_GroupBoxes.size()), box);
    box->setIndex(int(m_GroupBoxes.size()));
    // The main window handles a thumbnail click before the dock clears the highlights.
    if (QObject* receiver = m_pReceiver) {
        // The receiver is known only as a QObject, so signals and slots are matched by signature
        // text at run time: a parameter type changed on one side still compiles, but the
        // connection fails.
        connect(box, SIGNAL(activateExposure(CExposure*, bool)), receiver, SLOT(activateExposure(CExposure*, bool)));
        connect(box, SIGNAL(syntheticExposure(CExposure*)), receiver, SLOT(syntheticExposure(CExposure*)));
        connect(box, SIGNAL(deleteExposure(CExposure*)), receiver, SLOT(deleteExposure(CExposure*)));
        connect(box, SIGNAL(displayExposureColour(CExposure*)), receiver, SLOT(displayExposureColour(CExposure*)));
        connect(box, SIGNAL(displayExposureWeightmap(CExposure*)), receiver, SLOT(displayExposureWeightmap(CExposure*)));
        connect(box, SIGNAL(globalWeightChanged(CExposure*, float)), receiver, SLOT(globalWeightChanged(CExposure*, float)));
        connect(box, SIGNAL(synExposureValueChanged(CExposure*, float)), receiver,
                SLOT(synExposureValueChanged(CExposure*, float)));
    }
    connect(box, &HDRExposureGroupBox::displayExposureColour, this, &HDRExposureDockWidget::resetLabelHighlights);
    connect(box, &HDRExposureGroupBox::displayExposureWeightmap, this, &HDRExposureDockWidget::resetLabelHighlights);
    box->setToolTip(RichToolTip(tr("tooltip Belichtungsreihenbild an/aus")));
    m_GroupBoxes.push_back(box);
    return box;
}

HDRExposureGroupBox* HDRExposureDockWidget::groupBoxAt(int index) const
{
    return index >= 0 && index < int(m_GroupBoxes.size()) ? m_GroupBoxes[size_t(index)] : nullptr;
}

// Deleting a child widget takes it out of its parent, so the base class does not delete these
// boxes a second time.
HDRExposureDockWidget::~HDRExposureDockWidget()
{
    const double start = MP_GetTimeStamp();
    for (HDRExposureGroupBox* box : m_GroupBoxes) delete box;
    m_GroupBoxes.clear();
    std::cout << "~HDRExposureDockWidget: " << int(MP_GetElapsedTime(start)) << " ms" << std::endl;
}

void HDRExposureDockWidget::setExposureSeries(CExposureSeries* series, bool thumbnailsOnly)
{
    const int count = series != nullptr ? series->Count() : 0;
    if (thumbnailsOnly) {
        // Bounded by both counts: with 5 exposures and 3 shown boxes only the first 3 are renewed,
        // and no box is made.
        for (int i = 0; i < std::min(count, m_iShownGroupBoxes); ++i) m_GroupBoxes[size_t(i)]->setExposure(series->Exposure(i), true);
        return;
    }
    if (count > 0) {
        m_iShownGroupBoxes = 0;
        while (int(m_GroupBoxes.size()) < count) addGroupBox();
        for (int i = 0; i < int(m_GroupBoxes.size()); ++i) {
            // Boxes past the series get null and hide but stay in the list: after a series of 5,
            // one of 3 leaves boxes 3 and 4 hidden for reuse.
            m_GroupBoxes[size_t(i)]->setExposure(i < count ? series->Exposure(i) : nullptr, false);
            if (i < count) m_GroupBoxes[size_t(i)]->show();
        }
        m_iShownGroupBoxes = count;
        m_strTitle = tr("Belichtungsreihe mit %n Bild(ern)", nullptr, count);
        setWindowTitle(m_strTitle);
    } else {
        for (HDRExposureGroupBox* box : m_GroupBoxes) box->setExposure(nullptr, false);
        m_iShownGroupBoxes = 0;
        m_strTitle = tr("Belichtungsreihe");
        setWindowTitle(m_strTitle);
    }
    // The content is as tall as its boxes; the scroll area scrolls through them.
    ContentLayout()->activate();
}

void HDRExposureDockWidget::ClearAllSelectedExposureDockStates(CExposureSeries* series)
{
    if (series == nullptr || series->Count() == 0) return;
    for (HDRExposureGroupBox* box : m_GroupBoxes) box->clearPictureSelected();
}

// Boxes left hidden by a longer series are not searched, since their position matches no exposure.
int HDRExposureDockWidget::groupBoxIndex(const QObject* object) const
{
    for (int i = 0; i < m_iShownGroupBoxes && i < int(m_GroupBoxes.size()); ++i)
        if (m_GroupBoxes[size_t(i)] == object) return i;
    return -1;
}

void HDRExposureDockWidget::scrollToTop() { ScrollArea()->verticalScrollBar()->setValue(0); }

// Signals are blocked so that the new index does not reach comboBoxIndexChanged, which would
// recalculate the weights.
void HDRExposureDockWidget::ResetPresetToIndex(int index)
{
    const QSignalBlocker blocker(m_pPresetCombo);
    m_pPresetCombo->setCurrentIndex(index);
}

void HDRExposureDockWidget::resetLabelHighlights()
{
    for (HDRExposureGroupBox* box : m_GroupBoxes) box->setLabelHighlights(false, false);
}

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
    // The slider takes the weight before the field is overwritten with the marker, and
    // sliderWeightValueChanged then sends the slider's value. In the other order the weight would
    // be lost.
    groupBox()->weightSlider()->setValueRel(first->m_fGlobalWeight);
    // -1 tells the weight command that a preset, not the user, changed the weight.
    first->m_fGlobalWeight = -1.0f;
    groupBox()->sliderWeightValueChanged();
    setExposureSeries(series, false);
}

void HDRExposureDockWidget::SaveProject(QSettings* settings, const QString&)
{
    settings->setValue(QLatin1String(kPresetKey), m_pPresetCombo->currentIndex());
}

// A project without the key falls back to 0, the custom preset. Loading uses the blocked setter,
// so the restored index does not recalculate any weights.
void HDRExposureDockWidget::LoadProject(QSettings* settings, const QString&)
{
    ResetPresetToIndex(settings->value(QLatin1String(kPresetKey), 0).toInt());
}
