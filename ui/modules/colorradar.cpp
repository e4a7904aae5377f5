/*
 * Shows a small copy of the preview result with a frame around the part visible in the main view,
 * and lets the user steer that view from it. The picture label does not decide the zoom: presses,
 * drags and wheel steps go out as signals, and the resulting area comes back through
 * OnSetZoomArea. Init, Update and CleanUp follow a run of the window: reset, build the scaled
 * picture, release it. The collapsible section around the label adds a zoom slider and a 1:1
 * button, both refreshed from the view's current zoom.
 */
#include "ui/modules/colorradar.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <cstdio>
#include <vector>

#include "engine/core/services/display.h"
#include "engine/core/services/rescale.h"
#include "gui/base/exceptions.h"
#include "gui/base/helpers.h"
#include "gui/kit/buttons.h"
#include "gui/kit/collapsible.h"
#include "gui/kit/screen.h"
#include "gui/kit/sliders.h"
#include "ui/modules/colorbasecontrols.h"
#include "ui/modules/colorimageview.h"
#include "ui/modules/colormodulewindow.h"
#include "ui/modules/colorview_math.h"

namespace ColorModule {

// ---- Overview

CRadarImage::CRadarImage(QWidget* parent, CColorModule* window) : GUI::CBaseLabel(parent), m_pWindow(window)
{
    SetFrameWidth(3);
    // Move events now arrive without a pressed button too; m_bDragging tells a drag from mere
    // hovering.
    setMouseTracking(true);
    Init();
}

CRadarImage::~CRadarImage() { CleanUp(); }

void CRadarImage::Init()
{
    m_bDragging = false;
    // An empty target keeps paintEvent from drawing until UpdateDrawRect has a picture to place.
    m_TargetRect = QRectF();
    m_ZoomArea = QRectF(0.0, 0.0, 1.0, 1.0);
}

void CRadarImage::CleanUp()
{
    std::printf("ColorModule::CRadarImage::CleanUp()\n");
    // The picture borrows the buffer's memory, so it has to go first.
    m_Picture = QImage();
    m_Buffer.Destroy();
}

void CRadarImage::Update()
{
    int width = 0, height = 0;
    const uint16_t* source = m_pWindow->InputImage(width, height);
    const QRect contents = GUI::GetContentsRect(this);
    // With no source or no room the previous picture stays as it is.
    if (source == nullptr || width <= 0 || height <= 0 || contents.isEmpty()) return;
    const QSize p = Helper::FitSize(contents.size(), QSize(width, height), 0);
    // A very elongated image can shrink to nothing on its short side: 20000 x 10 scaled to a width
    // of 200 would be 0.1 pixel high.
    if (p.width() < 1 || p.height() < 1) throw Helper::CExceptionInvalidParameter();
    Helper::CRGB48Buffer scaled;
    scaled.Create(p, Helper::eCP_ON_CREATE);
    MP_MT_RescaleImage(float(p.width()), float(p.height()), float(p.width()), float(width), float(height), 0.0f, 0.0f,
                       float(width), float(height), source, scaled.GetData());
    m_Buffer.Create(p, Helper::eCP_ON_CREATE);
    MP_ConvertRGB48ToARGB32(p.width(), p.height(), scaled.GetData(), m_Buffer.GetData());
    // QImage wraps this memory without copying it, so m_Buffer must stay unchanged for as long as
    // m_Picture is in use. The line length is 4 bytes per pixel, with no padding.
    m_Picture = QImage(reinterpret_cast<uchar*>(m_Buffer.GetData()), p.width(), p.height(), 4 * p.width(),
                       QImage::Format_RGB32);
    UpdateDrawRect();
}

// Centres the fitted picture inside the frame: an inner area of 200 x 150 and a fitted size of 200
// x 120 give a top offset of 15. The lower bound of 0 keeps a fitted size that is slightly too
// large from shifting the picture out to the left or top.
void CRadarImage::UpdateDrawRect()
{
    const QRectF inner = GetInnerRect();
    if (inner.isEmpty() || m_Picture.isNull()) {
        m_TargetRect = QRectF();
        return;
    }
    const QSizeF fitted = Helper::FitSizeF(inner.size(), QSizeF(m_Picture.size()), 0);
    m_TargetRect = QRectF(inner.left() + std::max(inner.width() - fitted.width(), 0.0) / 2,
                          inner.top() + std::max(inner.height() - fitted.height(), 0.0) / 2, fitted.width(),
                          fitted.height());
}

void CRadarImage::resizeEvent(QResizeEvent* event)
{
    // Only the target rectangle follows the new size; the picture is stretched into it when
    // painted, until Update rebuilds it.
    UpdateDrawRect();
    GUI::CBaseLabel::resizeEvent(event);
}

QPointF CRadarImage::MapToImageRel(const QPointF& position) const
{
    return ViewMath::MapToImageRel(position, GUI::GetContentsRectF(this), m_TargetRect);
}

QRectF CRadarImage::GetZoomAreaRect() const { return ViewMath::ZoomAreaRect(m_TargetRect, m_ZoomArea); }

void CRadarImage::OnSetZoomArea(QRectF fRectZoomAreaRel)
{
    m_ZoomArea = fRectZoomAreaRel;
    update();
}

void CRadarImage::mousePressEvent(QMouseEvent* event)
{
    m_bDragging = true;
    // The centre goes out before the update code: with direct connections the view has already
    // taken it when code 0 makes the controls refresh.
    emit SigSetZoomCenter(MapToImageRel(event->position()));
    emit SigUpdate(0);
    GUI::CBaseLabel::mousePressEvent(event);
}

void CRadarImage::mouseMoveEvent(QMouseEvent* event)
{
    if (m_bDragging) {
        emit SigSetZoomCenter(MapToImageRel(event->position()));
        emit SigUpdate(0);
    }
    GUI::CBaseLabel::mouseMoveEvent(event);
}

void CRadarImage::mouseReleaseEvent(QMouseEvent* event)
{
    m_bDragging = false;
    GUI::CBaseLabel::mouseReleaseEvent(event);
}

void CRadarImage::wheelEvent(QWheelEvent* event)
{
    // A common mouse wheel reports 120 per notch, with the sign giving the direction. Accepting
    // the event keeps it from being passed on to the parent widgets.
    emit SigWheel(event->angleDelta().y());
    event->accept();
}

void CRadarImage::paintEvent(QPaintEvent*)
{
    const QRectF contents = GUI::GetContentsRectF(this);
    if (contents.isEmpty() || m_TargetRect.isEmpty()) return;
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    // Fills the strips beside the picture too, which the image does not cover when its shape
    // differs from the label's.
    painter.fillRect(contents, BackgroundColor());
    if (!m_Picture.isNull()) painter.drawImage(m_TargetRect, m_Picture);
    painter.setPen(QPen(Qt::white, 1, Qt::SolidLine));
    const QRectF area = GetZoomAreaRect();
    // A frame under 5 pixels in either direction would hardly be visible: an area of 4 x 20 fails
    // the width test and is marked by a cross at its centre.
    if (area.width() >= 5.0 && area.height() >= 5.0)
        painter.drawRect(area);
    else
        GUI::PaintCross(painter, area.center(), 6.0f);
}

// ---- Section

CRadarControls::CRadarControls(CColorModule* window) : CControlBase(window, false), m_pWindow(window)
{
    setFixedWidth(ColumnWidth(0));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_pSection = new HDRCollapsible(this);
    m_pSection->setTitle(tr("Color Adjust Window Radar Control Title"));
    m_pSection->setStyleSheet(QStringLiteral("padding-top: 0px; "));
    m_pSection->setToolTip(ToolTipText(tr("tooltip Color Adjust Window Radar Control")));
    outer->addWidget(m_pSection);

    auto* content = new QWidget(this);
    content->setAttribute(Qt::WA_TranslucentBackground);
    content->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->addSpacing(6);
    m_pSection->addWidget(content);

    const int w = ColumnWidth(26);
    auto* pictureRow = new QHBoxLayout;
    pictureRow->setContentsMargins(0, 0, 0, 0);
    m_pImage = new CRadarImage(content, window);
    // The label is 4:3 whatever the image's shape: a width of 240 gives a height of 180.
    m_pImage->setFixedSize(w, Helper::RoundToInt(float(w) * 3.0f * 0.25f));
    pictureRow->addWidget(m_pImage, 0, Qt::AlignHCenter);
    column->addLayout(pictureRow);
    connect(m_pImage, &CRadarImage::SigUpdate, this, &CRadarControls::OnUpdate);

    auto* zoomRow = new QHBoxLayout;
    zoomRow->setContentsMargins(0, 0, 0, 0);
    zoomRow->addSpacing(2);
    m_pOneToOne = new GUI::CPushButton(content);
    m_pOneToOne->setFixedSize(screenScaled(26), screenScaled(26));
    m_pOneToOne->setIcon(QIcon::fromTheme(QStringLiteral("SP_1zu1")));
    m_pOneToOne->setToolTip(ToolTipText(tr("tooltip Color Adjust Window 1-Zu-1 Zoom")));
    zoomRow->addWidget(m_pOneToOne, 0, Qt::AlignLeft);
    m_pZoomSlider = new GUI::CSlider(content, tr("Zoom"), tr("-"), tr("+"));
    m_pZoomSlider->SetGrooveGradient(QStringLiteral("stop:0 #3f3f3f, stop:1 #bfbfbf"));
    // Keeps two button widths free in the row, one of them for the 1:1 button: at a scale of 1,
    // 240 leaves 188 for the slider.
    m_pZoomSlider->setFixedWidth(w - 2 * screenScaled(26));
    m_pZoomSlider->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
    m_pZoomSlider->setToolTip(ToolTipText(tr("tooltip Color Adjust Window Zoom")));
    m_pZoomSlider->SetDefaultValueRel(0.0f);
    m_pZoomSlider->SetTracking(true);
    zoomRow->addWidget(m_pZoomSlider, 1, Qt::AlignRight);
    column->addLayout(zoomRow);
    connect(m_pZoomSlider, &GUI::CSlider::SigValueChanged, this, &CRadarControls::OnZoom);

    m_pSection->setExpanded(false);
}

// A deleted child takes itself off its parent's list, so the base destructor does not delete the
// picture label again.
CRadarControls::~CRadarControls()
{
    delete m_pImage;
    m_pImage = nullptr;
}

void CRadarControls::OnUpdate(uint uiUpdateFlags) { emit SigUpdate(uiUpdateFlags); }

void CRadarControls::OnZoom()
{
    // The value goes straight to the view, which holds the zoom; the slider is brought back in
    // line by UpdateControls.
    if (CImage* view = m_pWindow->ImageView()) view->SetZoomRel(Helper::ValueRel(*m_pZoomSlider));
}

void CRadarControls::UpdateControls()
{
    const CImage* view = m_pWindow->ImageView();
    if (view == nullptr) return;
    // The button is disabled when the view already has the zoom that belongs to scale 1.0, as
    // pressing it would change nothing.
    m_pOneToOne->setEnabled(!Helper::IsEqual(view->GetZoom(), view->GetZoomForScale(1.0f)));
    // The silent setter is there so that copying the view's zoom into the slider does not come
    // back through OnZoom as if the user had moved it.
    m_pZoomSlider->SetValueRelSilent(view->GetZoomRel(), true);
}

}  // namespace ColorModule
