/*
 * Draws a split picture from two 16-bit image buffers into a label of the dock and handles the
 * clicks and the lock that steer it. Mode clicks and lock changes both end in updateRadar, which
 * asks the main window for the two buffers afresh on every redraw, so no image data is kept
 * between calls. The shared state is the drawn centre, the last reported position, the mode and
 * the lock flag. InitializeRadarLabel has to run first, since the drawing methods return early
 * while there is no label.
 */
#include "ui/postprocessing/postprocessingdock.h"

#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "engine/core/services/compare.h"
#include "gui/kit/buttons.h"
#include "gui/kit/collapsible.h"
#include "gui/kit/screen.h"
#include "ui/compare/comparewindow.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/mainwindow/threadsafepixmap.h"
#include "ui/postprocessing/loupe.h"
#include "ui/preview/imagepreview.h"
#include "ui/preview/previewlabel.h"

// The loupe: a one-to-one cut of the unprocessed and the processed image around the pixel under the mouse
// in the central view, split in the middle (mode 0) or side by side (mode 1), frozen by the lock shortcut.

namespace loupe_picture {

// The 32-bit picture as a pixmap made on the GUI thread; the picture is copied before the buffer goes.
QPixmap PictureToPixmap(const std::vector<uint32_t>& picture, QSize size)
{
    // The QImage only wraps the vector's memory, so the vector must outlive it and hold width
    // times height pixels. A row is width * 4 bytes without padding.
    const QImage image(reinterpret_cast<const uchar*>(picture.data()), size.width(), size.height(),
                       size.width() * 4, QImage::Format_ARGB32);
    CThreadSafePixmap pixmap(image);
    return pixmap.m_Pixmap;
}

}  // namespace loupe_picture

QSize HDRPostProcessingDockWidget::RadarPictureSize()
{
    const int step = WidthStep();
    // The height is three quarters of the width, rounded down: a step of 10 gives 240 x 180, a
    // step of 1 gives 231 x 173.
    return {step + 230, (3 * step + 690) / 4};
}

void HDRPostProcessingDockWidget::InitializeRadarLabel()
{
    const bool large = GUI::CurrentScreenClass() == GUI::eSCREEN_LARGE;
    m_pRadarCollapsible = new HDRCollapsible(this);
    m_pContentLayout->addWidget(m_pRadarCollapsible);
    m_pRadarCollapsible->setTitle(tr("Lupe"));
    m_pRadarCollapsible->setMinimumWidth(WidthStep() + 254);
    m_pRadarCollapsible->setMaximumWidth(WidthStep() + 254);
    m_pRadarCollapsible->setStyleSheet(QStringLiteral("padding-top: 0px;"));
    // Must follow the creation of the collapsible, because setRadarToolTip does nothing while that
    // pointer is null.
    setRadarToolTip(QString());

    m_pRadarWindowButton = new GUI::CPushButton(this);
    m_pRadarCollapsible->addWidget(m_pRadarWindowButton, true, false);
    m_pRadarWindowButton->setToolTip(ppcat::PanelToolTip(tr("Tooltip RadarWindow Button")));
    m_pRadarWindowButton->setIcon(QIcon::fromTheme(QStringLiteral("RadarCompareWindow"), QIcon()));
    m_pRadarWindowButton->setText(QStringLiteral(" ") + tr("RadarWindow Button"));
    m_pRadarWindowButton->setFixedHeight(large ? 36 : 24);
    m_pRadarWindowButton->setCheckable(false);
    connect(m_pRadarWindowButton, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::RadarWindowButtonClicked);

    auto* gap = new QLabel(this);
    gap->setFixedHeight(5);
    m_pRadarCollapsible->addWidget(gap, true, false);

    m_pRadarLabel = new _QRadarLabel(this);
    m_pRadarCollapsible->addWidget(m_pRadarLabel, true, true);
    // Takes its size from the same method as the buffers in updateRadar and resetRadarImage;
    // another size here would crop the picture or leave a margin.
    m_pRadarLabel->setFixedSize(RadarPictureSize());
    connect(m_pRadarLabel, &_QRadarLabel::clicked, this, &HDRPostProcessingDockWidget::RadarLabelClicked);

    resetRadarValues();
}

void HDRPostProcessingDockWidget::setRadarToolTip(const QString& keyText)
{
    if (m_pRadarCollapsible == nullptr) return;
    // The key text goes where the translation puts %1; a text without the placeholder (an untranslated
    // key) stays as it is rather than make QString::arg complain.
    const QString text = tr("tooltip Radar groupBox");
    m_pRadarCollapsible->setToolTip(
        ppcat::PanelToolTip(text.contains(QLatin1String("%1")) ? text.arg(keyText) : text));
    m_pRadarCollapsible->moveToolTipToHeader();
}

void HDRPostProcessingDockWidget::updateRadar(float x, float y)
{
    ++m_iRadarUpdates;
    // (-1, -1) and other non-positions redraw at the stored position.
    if (!m_bRadarLocked && x >= 0.0f && y > 0.0f) {
        m_fRadarActualX = std::clamp(x, 0.0f, 1.0f);
        m_fRadarActualY = std::clamp(y, 0.0f, 1.0f);
    }
    // The raw position is kept even while locked. Locked at (0.3, 0.4) with the mouse moving on to
    // (0.8, 0.6), the picture stays at the former, and unlocking replays the latter, so the loupe
    // jumps to the mouse without waiting for the next move.
    m_fRadarLastX = x;
    m_fRadarLastY = y;
    if (g_pMainWindow == nullptr || m_pRadarLabel == nullptr) return;

    int w1 = 0, h1 = 0, w2 = 0, h2 = 0;
    const uint16_t* unprocessed = g_pMainWindow->seriesImageBuffer(w1, h1);
    const uint16_t* processed = g_pMainWindow->resultImageBuffer(w2, h2);
    // Without both images at one size the picture keeps what it showed.
    if (unprocessed == nullptr || processed == nullptr || w1 != w2 || h1 != h2) return;

    const QSize size = RadarPictureSize();
    std::vector<uint32_t> picture(size_t(size.width()) * size_t(size.height()));
    MP_RenderSplitPreview(picture.data(), size.width(), size.height(), size.width(), m_fRadarActualX, m_fRadarActualY,
                          w1, h1, unprocessed, processed, m_iRadarMode, m_bRadarLocked ? 1 : 0);
    m_pRadarLabel->setPixmap(loupe_picture::PictureToPixmap(picture, size));
}

void HDRPostProcessingDockWidget::resetRadarImage()
{
    if (m_pRadarLabel == nullptr) return;
    const QSize size = RadarPictureSize();
    std::vector<uint32_t> picture(size_t(size.width()) * size_t(size.height()));
    // The vector starts zeroed, which in ARGB32 is fully transparent, so the picture is empty
    // apart from what is drawn here.
    MP_DrawVerticalCenterLine(picture.data(), size.width(), size.height(), size.width());
    m_pRadarLabel->setPixmap(loupe_picture::PictureToPixmap(picture, size));
}

void HDRPostProcessingDockWidget::RadarLabelClicked()
{
    // Swaps 0 and 1, which relies on the mode never holding another value: a 2 would become -1.
    m_iRadarMode = 1 - m_iRadarMode;
    updateRadar(-1.0f, -1.0f);
}

void HDRPostProcessingDockWidget::radarTypIndexChanged() { updateRadar(-1.0f, -1.0f); }

void HDRPostProcessingDockWidget::OnRadarLock()
{
    bool overImage = false;
    if (m_RadarPointerOverImage)
        overImage = m_RadarPointerOverImage();
    else if (g_pMainWindow != nullptr && g_pMainWindow->imagePreview() != nullptr)
        overImage = g_pMainWindow->imagePreview()->label()->underMouse();
    // The shortcut is ignored while the dock is hidden or the mouse is elsewhere. A hook, when
    // set, decides this in place of the preview label.
    if (!isVisible() || !overImage) return;
    m_bRadarLocked = !m_bRadarLocked;
    // Runs after the flag has flipped, so that unlocking already lets the centre move and locking
    // draws the locked state.
    updateRadar(m_fRadarLastX, m_fRadarLastY);
}

void HDRPostProcessingDockWidget::RadarWindowButtonClicked()
{
    if (g_pMainWindow == nullptr || g_pMainWindow->compareWindow() == nullptr) return;
    // The title lives until the modal window has closed.
    const QString title = tr("Vergleichsansicht");
    SSRCompareData data;
    // utf16() points into the string itself, so title must not be changed after this line.
    data.title = reinterpret_cast<const char16_t*>(title.utf16());
    data.original = g_pMainWindow->seriesImageBuffer(data.originalWidth, data.originalHeight);
    data.processed = g_pMainWindow->resultImageBuffer(data.processedWidth, data.processedHeight);
    data.displayMode = 0;
    data.startCentreX = 0.5f;
    data.startCentreY = 0.5f;
    g_pMainWindow->compareWindow()->Show(data);
}
