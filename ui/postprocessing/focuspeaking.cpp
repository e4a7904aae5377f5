// Focus peaking: the switch, the threshold slider, the sharpness histogram and the focus mask. The render
// reads the switch and the threshold from the render-settings record (kept in step with the controls by
// updateFocusPeakingControls), turns its result grey with blue edges and hands the histogram here.
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QVBoxLayout>
#include <new>
#include <vector>

#include "engine/core/buffers.h"
#include "engine/core/services/focus.h"
#include "gui/kit/buttons.h"
#include "gui/kit/screen.h"
#include "model/model_services.h"
#include "model/postprocessing/focus_histogram.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/mainwindow/threadsafepixmap.h"
#include "ui/postprocessing/postprocessingdock.h"
#include "ui/presets/presetsdock.h"
#include "ui/preview/imagepreview.h"

namespace focus_peaking {

// 8-bit parts of the colour passed to MP_DrawSharpnessHistogram; pure blue, like the edges of the
// render.
constexpr int kPeakRed = 0, kPeakGreen = 0, kPeakBlue = 255;

}  // namespace focus_peaking

// The label gets this fixed size and the picture is drawn at the same size, so both must come from
// here. With a step of 100 the result is 330 x 165; an odd step rounds the height down, so 51
// gives 281 x 140.
QSize HDRPostProcessingDockWidget::FocusPeakingHistogramSize()
{
    const int step = WidthStep();
    return {step + 230, step / 2 + 115};
}

int HDRPostProcessingDockWidget::FocusPeakingThreshold(float fraction) { return int(fraction * 65535.0f); }

void HDRPostProcessingDockWidget::InitializeFocusPeakingArea()
{
    const bool large = GUI::CurrentScreenClass() == GUI::eSCREEN_LARGE;
    auto* layout = new QVBoxLayout;
    m_pFocusPeakingGroupBox = new QGroupBox(tr("Focus-Peaking Title"), this);
    // Equal minimum and maximum fix the width only; the height stays free, so the box can shrink
    // while the slider and the histogram are hidden. The box is 24 pixels wider than the histogram
    // label.
    m_pFocusPeakingGroupBox->setMinimumWidth(WidthStep() + 254);
    m_pFocusPeakingGroupBox->setMaximumWidth(WidthStep() + 254);
    m_pContentLayout->addWidget(m_pFocusPeakingGroupBox);
    m_pFocusPeakingGroupBox->setToolTip(ppcat::PanelToolTip(tr("tooltip Focus-Peaking Area")));
    m_pFocusPeakingGroupBox->setLayout(layout);

    auto* row = new QHBoxLayout;
    layout->addLayout(row);
    m_pFocusPeakingResetButton = new GUI::CPushButton(this);
    m_pFocusPeakingResetButton->setToolTip(ppcat::PanelToolTip(tr("Tooltip FocusPeaking Reset")));
    m_pFocusPeakingResetButton->setIcon(QIcon::fromTheme(QStringLiteral("ResetFocusPeaking"), QIcon()));
    m_pFocusPeakingResetButton->setFixedSize(large ? QSize(24, 24) : QSize(18, 18));
    m_pFocusPeakingResetButton->setCheckable(false);
    m_pFocusPeakingResetButton->setEnabled(false);
    m_pFocusPeakingResetButton->setFlat(true);
    connect(m_pFocusPeakingResetButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::focusPeakingResetButtonClicked);
    row->addWidget(m_pFocusPeakingResetButton);

    m_pFocusPeakingButton = new GUI::CPushButton(this);
    m_pFocusPeakingButton->setIcon(QIcon::fromTheme(QStringLiteral("FocusPeaking"), QIcon()));
    m_pFocusPeakingButton->setText(QStringLiteral("  ") + tr("Focus Peaking"));
    m_pFocusPeakingButton->setToolTip(ppcat::PanelToolTip(tr("tooltip FocusPeaking Button")));
    m_pFocusPeakingButton->setFixedHeight(large ? 32 : 24);
    m_pFocusPeakingButton->setCheckable(true);
    m_pFocusPeakingButton->setChecked(false);
    m_pFocusPeakingButton->setFlat(true);
    connect(m_pFocusPeakingButton, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::focusPeakingButtonClicked);
    row->addWidget(m_pFocusPeakingButton);

    m_pFocusPeakingSaveMaskButton = new GUI::CPushButton(this);
    m_pFocusPeakingSaveMaskButton->setToolTip(ppcat::PanelToolTip(tr("Tooltip FocusPeaking SaveMask")));
    m_pFocusPeakingSaveMaskButton->setIcon(QIcon::fromTheme(QStringLiteral("FocusPeakingSaveMask"), QIcon()));
    m_pFocusPeakingSaveMaskButton->setFixedSize(large ? QSize(32, 32) : QSize(24, 24));
    m_pFocusPeakingSaveMaskButton->setCheckable(false);
    m_pFocusPeakingSaveMaskButton->setEnabled(false);
    m_pFocusPeakingSaveMaskButton->setFlat(true);
    connect(m_pFocusPeakingSaveMaskButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::focusPeakingSaveMaskButtonClicked);
    row->addWidget(m_pFocusPeakingSaveMaskButton);

    m_pFocusPeakingValueSlider =
        new HDRSlider(this, tr("Schärfegrenze"), QStringLiteral("-"), QStringLiteral("+"), QStringLiteral("%"), 0, 100,
                      10, 1, false, QStringLiteral("stop:0 #3f3f3f, stop:1.0 #7f7fff"), false);
    layout->addWidget(m_pFocusPeakingValueSlider);
    m_pFocusPeakingValueSlider->setToolTip(ppcat::PanelToolTip(tr("tooltip FocusPeakingValue Slider")));
    // The start value, the reset value and the fallback in getFocusPeakingValue are all 0.1 and
    // belong together. Both are set before the signal is connected, so building the panel starts
    // no render.
    m_pFocusPeakingValueSlider->setValueRel(0.1f);
    m_pFocusPeakingValueSlider->setDefaultRel(0.1f);
    // Every accepted key starts a full render.
    m_pFocusPeakingValueSlider->setKeyInterval(400.0);
    connect(m_pFocusPeakingValueSlider, &HDRSlider::valueUpdated, this,
            &HDRPostProcessingDockWidget::focusPeakingValueSliderChanged);

    m_pFocusPeakingHistogramLabel = new QLabel(this);
    layout->addWidget(m_pFocusPeakingHistogramLabel);
    m_pFocusPeakingHistogramLabel->setToolTip(ppcat::PanelToolTip(tr("tooltip FocusPeaking Histogramm Label")));
    m_pFocusPeakingHistogramLabel->setFixedSize(FocusPeakingHistogramSize());

    // Has to come after the last control is made: it uses the buttons, the slider and the label,
    // but checks only the switch for null.
    updateFocusPeakingControls();

    // The render hands its histogram to the panel that exists when it runs.
    SetFocusPeakingHistogramSink([](const uint16_t* image, int width, int height, float threshold) {
        // The dock is looked up on every call instead of being captured; while there is none, the
        // histogram is dropped.
        if (HDRPostProcessingDockWidget* dock = g_pPostProcessingDockWidget)
            dock->updateFocusPeakingHistogram(image, width, height, threshold);
    });
}

void HDRPostProcessingDockWidget::updateFocusPeakingControls()
{
    // Before InitializeFocusPeakingArea has run there are no controls, and the call does nothing.
    if (m_pFocusPeakingButton == nullptr) return;
    const bool on = m_pFocusPeakingButton->isChecked();
    m_pFocusPeakingResetButton->setEnabled(on);
    m_pFocusPeakingSaveMaskButton->setEnabled(on);
    m_pFocusPeakingValueSlider->setVisible(on);
    m_pFocusPeakingHistogramLabel->setVisible(on);
    // The render takes these two fields and not the controls, so this must run before a render is
    // requested.
    m_RenderSettings.focusPeaking = on;
    m_RenderSettings.focusPeakingThreshold = getFocusPeakingValue();
}

bool HDRPostProcessingDockWidget::isFocusPeakingActive() const
{
    return m_pFocusPeakingButton != nullptr && m_pFocusPeakingButton->isChecked();
}

float HDRPostProcessingDockWidget::getFocusPeakingValue() const
{
    return m_pFocusPeakingValueSlider != nullptr ? m_pFocusPeakingValueSlider->valueRel() : 0.1f;
}

void HDRPostProcessingDockWidget::resetFocusPeaking()
{
    if (m_pFocusPeakingButton == nullptr) return;
    // setChecked does not emit clicked, so switching off here does not run
    // focusPeakingButtonClicked; the reset button's slot calls focusPeakingRefresh itself
    // afterwards.
    m_pFocusPeakingButton->setChecked(false);
    m_pFocusPeakingValueSlider->resetToDefault();
    updateFocusPeakingControls();
}

void HDRPostProcessingDockWidget::focusPeakingRefresh()
{
    // Running preset previews are waited for before the settings record changes; the last line of
    // this method has them refreshed with the new state.
    if (g_pPresetsDockWidget != nullptr) g_pPresetsDockWidget->waitForPreviews();
    updateFocusPeakingControls();
    // A stack held by either the dock or the main window is enough for a render. Without one, only
    // the controls, the record and the preset previews are brought up to date.
    const bool hasStack = m_pPostProcessing != nullptr ||
                          (g_pMainWindow != nullptr && g_pMainWindow->currentPostProcessing() != nullptr);
    if (hasStack) invalidateAndUpdate(true, true);
    if (g_pPresetsDockWidget != nullptr) g_pPresetsDockWidget->updatePresetPreviews(1);
}

void HDRPostProcessingDockWidget::focusPeakingButtonClicked() { focusPeakingRefresh(); }

void HDRPostProcessingDockWidget::focusPeakingValueSliderChanged() { focusPeakingRefresh(); }

void HDRPostProcessingDockWidget::focusPeakingResetButtonClicked()
{
    resetFocusPeaking();
    focusPeakingRefresh();
}

void HDRPostProcessingDockWidget::updateFocusPeakingHistogram()
{
    int width = 0, height = 0;
    const uint16_t* image = g_pMainWindow != nullptr ? g_pMainWindow->resultImageBuffer(width, height) : nullptr;
    // With no result image the old histogram is cleared and its label hidden;
    // updateFocusPeakingControls shows the label again while the switch is on.
    if (image == nullptr) {
        if (m_pFocusPeakingHistogramLabel != nullptr) {
            m_pFocusPeakingHistogramLabel->setPixmap(QPixmap());
            m_pFocusPeakingHistogramLabel->hide();
        }
        return;
    }
    updateFocusPeakingHistogram(image, width, height, RenderSettings().focusPeakingThreshold);
}

void HDRPostProcessingDockWidget::updateFocusPeakingHistogram(const uint16_t* image, int width, int height,
                                                              float threshold)
{
    // May run on the render's thread, so it draws into a QImage and leaves the label and the
    // pixmap to the GUI thread. The source image is read only before this method returns; the
    // queued call carries its own copy of the picture.
    const QSize size = FocusPeakingHistogramSize();
    QImage picture(size, QImage::Format_ARGB32);
    if (picture.isNull()) return;
    // The row length is passed in pixels: ARGB32 takes 4 bytes per pixel, so 1320 bytes per line
    // make 330.
    MP_DrawSharpnessHistogram(reinterpret_cast<uint32_t*>(picture.bits()), size.width(), size.height(),
                              int(picture.bytesPerLine() / 4), image, width, height, focus_peaking::kPeakRed, focus_peaking::kPeakGreen, focus_peaking::kPeakBlue,
                              FocusPeakingThreshold(threshold));
    // From the render's thread this is queued to the GUI thread; there it runs at once.
    QMetaObject::invokeMethod(
        this,
        [this, picture] {
            // Checked when the call is delivered, which can be later than the drawing. As the dock
            // is the context object, Qt discards a call still queued when the dock is destroyed.
            if (m_pFocusPeakingHistogramLabel == nullptr) return;
            CThreadSafePixmap pixmap(picture);
            m_pFocusPeakingHistogramLabel->setPixmap(pixmap.m_Pixmap);
        },
        Qt::AutoConnection);
}

void HDRPostProcessingDockWidget::focusPeakingSaveMaskButtonClicked() { focusPeakingMask(false); }

void HDRPostProcessingDockWidget::focusPeakingTransferMaskButtonClicked() { focusPeakingMask(true); }

// Builds the mask from the picture rendered with preview mode off, then returns to the mode found
// at the start. With transfer set the mask goes to the selective painter as grey, otherwise to the
// main window for saving.
void HDRPostProcessingDockWidget::focusPeakingMask(bool transfer)
{
    if (g_pMainWindow == nullptr) return;
    const bool preview = PreviewMode();
    if (g_pPresetsDockWidget != nullptr) g_pPresetsDockWidget->waitForPreviews();
    // The preview-mode button renders in the other mode before its toggle returns.
    const auto togglePreviewMode = [] {
        // The target is fixed first, because the toggle changes what PreviewMode returns. If there
        // is no preview widget, or its button already stands at the target, the main window is
        // switched directly.
        const bool target = !PreviewMode();
        HDRImagePreview* view = g_pMainWindow->imagePreview();
        if (view != nullptr && view->previewModeButton()->isChecked() != target) view->previewModeButton()->toggle();
        if (PreviewMode() != target) g_pMainWindow->previewModeToggled(target);
    };
    if (preview) togglePreviewMode();
    updateFocusPeakingControls();

    int width = 0, height = 0;
    const uint16_t* image = g_pMainWindow->currentImageBuffer(width, height);
    if (image != nullptr && width > 0 && height > 0) {
        std::vector<uint16_t> mask;
        try {
            // Three 16-bit values per pixel. Widening to size_t before multiplying matters for
            // large pictures: 30000 x 30000 x 3 is 2.7 billion, more than an int holds.
            mask.resize(size_t(width) * size_t(height) * 3);
        } catch (const std::bad_alloc&) {
            // An empty mask marks the failed allocation: the output is skipped, but the code below
            // still restores the preview mode.
            mask.clear();
        }
        if (!mask.empty()) {
            MP_CreateFocusPeakingMask(width, height, image, mask.data(),
                                      FocusPeakingThreshold(getFocusPeakingValue()));
            if (!transfer) {
                g_pMainWindow->saveFocusPeakingMask(width, height, mask.data());
            } else if (m_FocusMaskToSelectivePainter) {
                // The receiver gets one value per pixel in a buffer that lives only for this call,
                // so it must copy what it wants to keep.
                std::vector<uint16_t> grey(size_t(width) * size_t(height));
                MP_RGB48ToGrey16(mask.data(), grey.data(), width, height);
                m_FocusMaskToSelectivePainter(grey.data(), width, height);
            }
        }
    }
    // Compares the actual mode with the remembered one, so nothing toggles when preview mode was
    // off from the start. It stays after the mask work because switching renders again, while the
    // image pointer belongs to the earlier render.
    if (PreviewMode() != preview) togglePreviewMode();
    if (g_pPresetsDockWidget != nullptr) g_pPresetsDockWidget->updatePresetPreviews(1);
    updateFocusPeakingControls();
}
