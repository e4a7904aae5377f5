/*
 * Draws a small picture of the whole image with a frame around the visible part, and turns mouse
 * input on it into requests to the painting view. A press or drag does not move the frame itself:
 * it emits a centre in picture fractions, and the frame follows once OnSetZoomAera has stored a
 * new area and the label repaints. The 1:1 button and the zoom slider call the view directly.
 * CSePa_MainControls::Update is the way back, from the state of view and painter to the widgets,
 * so view, painter and central controls must exist before it runs.
 */
#include "ui/painters/sepa_radar.h"

#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "engine/core/services/display.h"
#include "engine/core/services/rescale.h"
#include "gui/base/buffers.h"
#include "gui/base/helpers.h"
#include "gui/kit/buttons.h"
#include "gui/kit/collapsible.h"
#include "gui/kit/screen.h"
#include "gui/kit/sliders.h"
#include "model/painter/painter.h"
#include "model/painter/painter_host.h"
#include "ui/mainwindow/threadsafepixmap.h"
#include "ui/painters/selectivepainterwindow.h"
#include "ui/painters/sepa_centralcontrols.h"
#include "ui/painters/sepa_image.h"

namespace sepa_radar {

constexpr int kRadarFrame = 3;
// Reset reads the section's open state under this key and SaveSectionState writes it there; with
// differing keys the stored state would not be found again.
const char* const kSectionKey = "SelectivePainter/Radar";

}  // namespace sepa_radar

// The result counts from the rect's left and top edge in units of the rect's size, so 0..1 lies
// inside it. Example for one axis: contents 200 wide, rect from 50 with width 100. Position 100
// gives f = 0.5, q = round(-50 + 99.5) = 50 and the result 0.5; position 0 gives -0.5 and position
// 200 gives 1.49.
QPointF SePa_MapIntoRect(const QWidget* widget, const QRect& rect, const QPoint& point)
{
    const QRect contents = GUI::GetContentsRect(widget);
    // An empty rect or contents would divide by zero below. Negative positions end here too, while
    // positions past the right or bottom edge are clamped to the last pixel.
    if (point.x() < 0 || point.y() < 0 || rect.isEmpty() || contents.isEmpty()) return QPointF(-1.0, -1.0);
    const auto axis = [](int p, int C, int left, int extent) {
        const double f = std::clamp(double(p) / double(C), 0.0, 1.0);
        const int q = int(std::lround(double(-left) + double(C - 1) * f));
        return double(float(std::clamp(q, -left, C - 1 - left)) / float(extent));
    };
    return QPointF(axis(point.x(), contents.width(), rect.left(), rect.width()),
                   axis(point.y(), contents.height(), rect.top(), rect.height()));
}

// ---- Radar

CSePa_Radar::CSePa_Radar(QWidget* parent) : GUI::iCBaseLabel(parent)
{
    SetFrameWidth(sepa_radar::kRadarFrame);
    // With tracking on, move events also arrive while no button is held, which is why
    // mouseMoveEvent tests m_bDragging.
    setMouseTracking(true);
}

void CSePa_Radar::Reset()
{
    setPixmap(QPixmap());
    m_bDragging = false;
    m_PixmapRect = QRect();
    m_ZoomArea = Helper::CRectF(0.0, 0.0, 1.0, 1.0);
}

void CSePa_Radar::UpdatePixmap()
{
    int w = 0, h = 0;
    const uint16_t* image = PainterHost().currentImageBuffer(&w, &h);
    const QRect contents = GUI::GetContentsRect(this);
    // Without an image or without room the previous overview stays; Reset is what empties it.
    if (image == nullptr || w <= 0 || h <= 0 || contents.isEmpty()) return;
    const QSize fitted = Helper::FitSize(contents.size(), QSize(w, h), 0);
    // An image so elongated that one side rounds to nothing keeps the overview it had.
    if (fitted.isEmpty()) return;
    Helper::CRGB48Buffer scaled;
    Helper::CARGB32Buffer argb;
    scaled.Create(fitted, Helper::eCP_NO_CLEAR);
    argb.Create(fitted, Helper::eCP_NO_CLEAR);
    MP_MT_RescaleImage(float(fitted.width()), float(fitted.height()), float(fitted.width()), float(w), float(h), 0.0f,
                       0.0f, float(w), float(h), image, scaled.GetData());
    MP_ConvertRGB48ToARGB32(fitted.width(), fitted.height(), scaled.GetData(), argb.GetData());
    // The QImage borrows the memory of argb instead of copying it, so argb must outlive every use
    // of it. The line length of 4 bytes per pixel relies on rows without padding.
    const QImage wrapped(reinterpret_cast<const uchar*>(argb.GetData()), fitted.width(), fitted.height(),
                         4 * fitted.width(), QImage::Format_ARGB32);
    CThreadSafePixmap pixmap(wrapped);
    setPixmap(pixmap.m_Pixmap);
}

QRect CSePa_Radar::PixmapRect() const
{
    const QRect inner = GetInnerRect();
    const QPixmap shown = pixmap();
    if (inner.isEmpty() || shown.isNull() || shown.width() <= 0 || shown.height() <= 0) return QRect();
    // The pixmap was made for the contents rect and is fitted again here to the inner rect, so the
    // result follows the label's present size even before UpdatePixmap runs again. The spare space
    // is halved: an inner height of 224 and a fitted height of 200 give dy = 12.
    const QSize fitted = Helper::FitSize(inner.size(), shown.size(), 0);
    const int dx = Helper::RoundToInt(float(std::max(0, inner.width() - fitted.width())) / 2.0f);
    const int dy = Helper::RoundToInt(float(std::max(0, inner.height() - fitted.height())) / 2.0f);
    return QRect(inner.topLeft() + QPoint(dx, dy), fitted);
}

QPointF CSePa_Radar::MapToImageRel(const QPoint& point) const { return SePa_MapIntoRect(this, PixmapRect(), point); }

QRect CSePa_Radar::ZoomFrame() const
{
    const QRect r = PixmapRect();
    // The fallback has both corners at (0, 0). As a QRect that is one pixel in size, so isEmpty()
    // does not recognise it.
    if (r.width() <= 1 || r.height() <= 1) return QRect(QPoint(0, 0), QPoint(0, 0));
    const double w = r.width() - 1, h = r.height() - 1;
    const Helper::CRectF& a = m_ZoomArea;
    const int left = int(std::lround(w * a.x())) + r.left(), top = int(std::lround(h * a.y())) + r.top();
    // Rounds the sum rather than adding a rounded width to left, so the full area ends exactly on
    // the picture's last column. Example: picture from 10 with width 201, area from 0.25 with
    // width 0.5; left is 50 + 10 = 60 and right 150 + 10 = 160.
    const int right = int(std::lround(w * (a.x() + a.width()))) + r.left();
    const int bottom = int(std::lround(h * (a.y() + a.height()))) + r.top();
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

void CSePa_Radar::paintEvent(QPaintEvent*)
{
    m_PixmapRect = PixmapRect();
    const QRect contents = GUI::GetContentsRect(this);
    if (m_PixmapRect.isEmpty() || contents.isEmpty()) return;
    QPainter painter(this);
    // Source mode replaces the pixels, alpha included, instead of blending them with what was
    // there.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.fillRect(contents, GUI::StyleBackgroundColor());
    if (!pixmap().isNull()) painter.drawPixmap(m_PixmapRect, pixmap());
    painter.setPen(QPen(QColor(255, 255, 255, 255), 1, Qt::SolidLine));
    const QRect frame = ZoomFrame();
    const int left = frame.left(), top = frame.top(), right = frame.right(), bottom = frame.bottom();
    // A one-pixel pen draws a rectangle one pixel wider and higher than its QRect, hence the - 1
    // on right and bottom. A frame under 5 pixels in either direction would be hard to see: left
    // 60 and right 63 span 4, so a cross is drawn at the middle instead, at x = 61.
    if (right - left + 1 >= 5 && bottom - top + 1 >= 5)
        painter.drawRect(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)));
    else
        GUI::PaintCross(painter, QPointF((left + right) / 2, (top + bottom) / 2), 6.0f);
}

void CSePa_Radar::mousePressEvent(QMouseEvent* event)
{
    // Any button starts a drag, and the press already sends a centre, so a plain click is enough.
    m_bDragging = true;
    Q_EMIT SigSetZoomCenter(MapToImageRel(event->position().toPoint()));
    GUI::iCBaseLabel::mousePressEvent(event);
}

void CSePa_Radar::mouseMoveEvent(QMouseEvent* event)
{
    // While a button is held, Qt keeps sending moves from outside the label; SePa_MapIntoRect
    // handles such positions.
    if (m_bDragging) Q_EMIT SigSetZoomCenter(MapToImageRel(event->position().toPoint()));
    GUI::iCBaseLabel::mouseMoveEvent(event);
}

void CSePa_Radar::mouseReleaseEvent(QMouseEvent* event)
{
    m_bDragging = false;
    GUI::iCBaseLabel::mouseReleaseEvent(event);
}

void CSePa_Radar::wheelEvent(QWheelEvent* event)
{
    // Qt counts in eighths of a degree, so a usual wheel notch gives 120 or -120.
    Q_EMIT SigWheel(event->angleDelta().y());
    GUI::iCBaseLabel::wheelEvent(event);
}

// ---- Main controls

// The kit's screen class of the desktop (at least 3264 wide or 1836 high: large; 2176 or 1224: medium).
int CSePa_MainControls::ScreenClassWidth()
{
    switch (GUI::CurrentScreenClass()) {
    case GUI::eSCREEN_LARGE: return 250;
    case GUI::eSCREEN_MEDIUM: return 150;
    default: return 80;
    }
}

int CSePa_MainControls::GetPanelInnerWidth() { return ScreenClassWidth() + 300 - screenScaled(20); }

CSePa_MainControls::CSePa_MainControls(CSelectivePainter* window) : CSePa_ControlBase(window, window)
{
    setFixedWidth(ScreenClassWidth() + 300);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    m_pSection = new HDRCollapsible(this);
    m_pSection->setTitle(tr("Selective Painter Window Radar Collapsible Title"));
    m_pSection->setStyleSheet(QStringLiteral("padding-top: 0px; "));
    m_pSection->setToolTip(SePa_ToolTip(tr("tooltip Selective Painter Window Radar Collapsible")));
    layout->addWidget(m_pSection);
    m_pSection->addSpace(6);

    const int radarWidth = GetPanelInnerWidth() - screenScaled(10);
    auto* radarRow = new QHBoxLayout;
    radarRow->setContentsMargins(0, 0, 0, 0);
    m_pRadar = new CSePa_Radar(window);
    // A short window (0.9 of a 768-pixel screen) keeps the overview low, so that the mask controls
    // below it keep room for their list and buttons instead of showing only their top: besides the
    // overview picture the right column holds about 270 pixels of other controls and the mask controls'
    // 300.
    const int roomForRadar = std::max(96, window->height() - 270 - 300);
    // The window's height is read once, here, so later resizing leaves the radar as it is.
    // Example: a height of 691 leaves 691 - 570 = 121, and a radar 340 wide becomes 121 high
    // instead of 255.
    m_pRadar->setFixedSize(radarWidth, std::min(radarWidth * 3 / 4, roomForRadar));
    radarRow->addWidget(m_pRadar, 0, Qt::AlignHCenter);
    m_pSection->addLayout(radarRow);
    m_pSection->addHiddenWidget(m_pRadar);
    m_pSection->addSpace(6);

    auto* zoomRow = new QHBoxLayout;
    zoomRow->setContentsMargins(0, 0, 0, 0);
    zoomRow->addSpacing(2);
    m_pOneToOne = new GUI::CPushButton(this);
    m_pOneToOne->setFixedSize(screenScaled(26), screenScaled(26));
    m_pOneToOne->setIcon(QIcon::fromTheme(QStringLiteral("SP_1zu1")));
    m_pOneToOne->setToolTip(SePa_ToolTip(tr("tooltip Selective Painter Window 1-Zu-1 Zoom")));
    zoomRow->addWidget(m_pOneToOne, 0, Qt::AlignLeft);
    m_pZoomSlider = new GUI::CSlider(this, tr("Zoom"), tr("-"), tr("+"));
    m_pZoomSlider->SetGrooveGradient(QStringLiteral("stop:0 #3f3f3f, stop:1 #bfbfbf"));
    m_pZoomSlider->setFixedWidth(GetPanelInnerWidth() - 2 * screenScaled(26));
    m_pZoomSlider->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
    m_pZoomSlider->setToolTip(SePa_ToolTip(tr("tooltip Selective Painter Window Zoom")));
    m_pZoomSlider->SetResetValue(0);
    m_pZoomSlider->SetTracking(true);
    zoomRow->addWidget(m_pZoomSlider, 1, Qt::AlignRight);
    zoomRow->addSpacing(2);
    m_pSection->addLayout(zoomRow);
    m_pSection->addHiddenWidget(m_pOneToOne);
    m_pSection->addHiddenWidget(m_pZoomSlider);

    // Reacts to the press, not the release. The view is fetched at that moment, so it need not
    // exist while this constructor runs.
    connect(m_pOneToOne, &QPushButton::pressed, this, [this] { Window()->View()->OnZoom1To1(); });
    connect(m_pZoomSlider, &GUI::CSlider::SigValueChanged, this, &CSePa_MainControls::OnZoom);
}

void CSePa_MainControls::OnZoom() { Window()->View()->SetZoomRel(Helper::ValueRel(*m_pZoomSlider)); }

void CSePa_MainControls::Reset()
{
    m_pRadar->Reset();
    m_pSection->setExpanded(PainterHost().readCollapsibleState(QString::fromLatin1(sepa_radar::kSectionKey)));
}

void CSePa_MainControls::SaveSectionState()
{
    PainterHost().saveCollapsibleState(QString::fromLatin1(sepa_radar::kSectionKey), m_pSection->isExpanded());
}

void CSePa_MainControls::Update(quint32 flags)
{
    CSePa_Image* view = Window()->View();
    // Bit 2 asks for a new overview picture: flags 3 rebuild it, flags 1 do not.
    if ((flags & 2u) != 0) m_pRadar->UpdatePixmap();
    // Needed without a new picture as well, because OnSetZoomAera stores the area without
    // repainting.
    m_pRadar->update();
    // Set silently because SigValueChanged leads to OnZoom, which would write the slider's value
    // back into the view.
    m_pZoomSlider->SetValueRelSilent(view->GetZoomRel(), true);
    m_pOneToOne->setEnabled(!Helper::IsEqual(view->Zoom(), view->GetZoomForScale(1.0f)));
    // Disables the whole panel, radar included, in mode 7 or while the central controls show a
    // page other than 0.
    setEnabled(Window()->Painter()->GetMode() != 7 && Window()->CentralControls()->CurrentPage() == 0);
}
