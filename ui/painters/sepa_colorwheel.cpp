/*
 * Paints a hue wheel into two pixel buffers, one smooth and one stepped, and turns a click on it
 * into a colour signal. The page stores the colour id and current colour and sizes the label; the
 * label's resize and show events draw both images, then search the shown one for the marker
 * position. Mouse moves read the pixel under the pointer, whose alpha decides whether it is on the
 * wheel; that drives the cursor and admits clicks. A picked colour goes through the page's slot to
 * the owner, followed by the close request. Set id and colour before showing the page: the setters
 * only store them.
 */
#include "ui/painters/sepa_colorwheel.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <cmath>

#include "engine/core/mathutil.h"
#include "gui/base/exceptions.h"
#include "gui/base/helpers.h"
#include "gui/kit/buttons.h"
#include "gui/kit/cursors.h"
#include "gui/kit/screen.h"
#include "model/painter/painter_buffers.h"
#include "ui/painters/sepa_controlbase.h"

namespace sepa_colorwheel {

const QColor kRed(255, 0, 0);
const QColor kGreen(0, 255, 0);
const QColor kBlue(0, 0, 255);
const QColor kWhite(255, 255, 255);

// The hue of an angle in degrees counter-clockwise from straight up: red, blue, green, back to red.
QColor HueColor(float degrees)
{
    // Each third of the circle blends two primaries. 180 degrees gives t = 1.5, halfway from blue
    // to green; 360 gives t = 3 and a blend factor of 1, so it ends on the same red as 0.
    const float t = degrees / 120.0f;
    if (t < 1.0f) return Helper::LerpColor(kRed, kBlue, t);
    if (t < 2.0f) return Helper::LerpColor(kBlue, kGreen, t - 1.0f);
    return Helper::LerpColor(kGreen, kRed, t - 2.0f);
}

bool IsPipette(const QCursor* cursor)
{
    // Custom cursors all report the shape BitmapCursor, so for them the pixmap's cache key has to
    // tell the pipette from any other picture.
    return cursor != nullptr && cursor->shape() == g_CursorPipette.shape() &&
           (cursor->shape() != Qt::BitmapCursor ||
            cursor->pixmap().cacheKey() == g_CursorPipette.pixmap().cacheKey());
}

}  // namespace sepa_colorwheel

// ---- The wheel picture

CSePa_ColorWheelLabel::CSePa_ColorWheelLabel(CSePa_ColorWheel* wheel) : GUI::iCBaseLabel(wheel), m_pWheel(wheel)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Without tracking, Qt sends move events only while a button is held, and m_bOverWheel would
    // not follow a hovering pointer.
    setMouseTracking(true);
}

CSePa_ColorWheelLabel::~CSePa_ColorWheelLabel()
{
    // The images wrap the buffers' memory without owning it, so they are dropped before that
    // memory goes.
    for (QImage& image : m_Images) image = QImage();
    for (auto& buffer : m_Buffers) buffer.Destroy();
}

void CSePa_ColorWheelLabel::CreateImage()
{
    const double start = MP_GetTimeStamp();
    const int a = std::min(width(), height());
    if (a < 1) throw Helper::CExceptionInvalidParameter();
    for (int i = 0; i < 2; ++i) {
        // On a false return the image, radius and centre of the earlier call stay in use and only
        // the marker is computed again.
        if (!m_Buffers[i].tCreate(std::uint64_t(a) * std::uint64_t(a), Helper::eCP_ON_CREATE)) continue;
        unsigned int* pixels = m_Buffers[i].GetData();
        m_Images[i] = QImage(reinterpret_cast<uchar*>(pixels), a, a, 4 * a, QImage::Format_ARGB32);
        // Leaves a margin of 16 pixels around the wheel: a side of 300 gives a radius of 134.
        // Below 32 pixels the radius is negative and nothing is drawn.
        m_iRadius = a / 2 - 16;
        m_Center = QPoint(width() / 2, height() / 2);
        if (m_iRadius < 0) continue;
        const bool grating = i == 1;
        const QPointF centre(m_Center);
        for (int y = 0; y < a; ++y)
            for (int x = 0; x < a; ++x) {
                const QPointF p(x, y);
                // o: 1 at the centre, 0 on the rim, negative outside.
                float o = 1.0f - Helper::Distance(centre, p) / float(m_iRadius);
                // Pixels beyond the rim are not written. The hit test and the marker search both
                // take alpha 0 as off the wheel, which is why each wheel pixel below gets alpha
                // 255.
                if (o < 0.0f) continue;
                // Scaling by 5.5 yields the whole steps 0 to 5, and dividing by 5 makes the last
                // one pure white. For o = 0.5 this is 2.75, cut to 2, so whiteness 0.4. The five
                // outer rings are each 2/11 of the radius wide, the white disc has a radius of
                // 1/11.
                if (grating) o = std::trunc(o * 5.5f) / 5.0f;
                float h = Helper::NormalizeAngle(Helper::AngleOf(centre, p) - 90.0f);
                // Snaps to the nearest multiple of 12: 17.8 becomes 17, then 12. 355 becomes 360,
                // which HueColor turns into the same red as 0, so the first field spans both sides
                // of straight up.
                if (grating) h = float(Helper::RoundToInt(std::trunc(h) / 12.0f) * 12);
                const QColor c = Helper::LerpColor(sepa_colorwheel::HueColor(h), sepa_colorwheel::kWhite, o);
                pixels[size_t(y) * size_t(a) + size_t(x)] = qRgba(c.red(), c.green(), c.blue(), 255);
            }
    }
    // Has to follow the drawing, since it searches the finished pixels.
    SetCurrentColorPos();
    SePa_Trace(QStringLiteral("CSePa_ColorWheelLabel::CreateImage() -> Time: %1 ms").arg(qint64(MP_GetElapsedTime(start))));
}

void CSePa_ColorWheelLabel::CreateImageFromEvent()
{
    // Qt does not support exceptions leaving an event handler, so the one for a label without area
    // ends here.
    try {
        CreateImage();
    } catch (const Helper::CExceptionInvalidParameter&) {
        SePa_Trace(QStringLiteral("CSePa_ColorWheelLabel::CreateImage() -> No room for the wheel"));
    }
}

void CSePa_ColorWheelLabel::SetCurrentColorPos()
{
    // Cleared first, so that each early return below leaves no marker.
    m_Marker = QPoint(0, 0);
    QColor colour = m_pWheel->CurrentColor();
    if ((colour.red() == 0 && colour.green() == 0 && colour.blue() == 0) || m_iImageIndex < 0 || m_iImageIndex > 1)
        return;
    if (m_iImageIndex == 1) colour = Helper::MaxBrightnessColor(colour);
    const QImage& image = m_Images[m_iImageIndex];
    // Many pixels can share the smallest distance, above all in the flat fields of the stepped
    // wheel. Their positions are averaged, so the marker lands in the middle of a field: ties at x
    // = 10, 11 and 12 give 11. The sums are 64 bit because adding up coordinates over a large
    // image can exceed an int.
    int best = -1;
    std::int64_t count = 0, sumX = 0, sumY = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // A transparent pixel would otherwise compete as black and could pull the marker off
            // the wheel.
            if (qAlpha(line[x]) == 0) continue;
            const int e = Helper::ColorDistance(colour, QColor::fromRgba(line[x]));
            if (best < 0 || e < best) {
                best = e;
                count = 1;
                sumX = x;
                sumY = y;
            } else if (e == best) {
                ++count;
                sumX += x;
                sumY += y;
            }
        }
    }
    if (count == 0) return;
    m_Marker = QPoint(int(std::lround(double(sumX) / double(count))), int(std::lround(double(sumY) / double(count))));
    SePa_Trace(QStringLiteral("CSePa_ColorWheelLabel::SetCurrentColorPos() -> Found color with distance of: %1").arg(best));
}

QColor CSePa_ColorWheelLabel::GetColorAt(const QPoint& point) const
{
    if (m_iImageIndex < 0 || m_iImageIndex > 1) return QColor(0, 0, 0, 0);
    const QImage& image = m_Images[m_iImageIndex];
    // Also covers an image that was not created yet, for which valid() is false at any point.
    if (!image.valid(point)) return QColor(0, 0, 0, 0);
    return QColor::fromRgba(image.pixel(point));
}

void CSePa_ColorWheelLabel::UpdateCursor()
{
    // Override cursors form a stack in QApplication. An existing one is replaced rather than
    // covered by a second, so a single restore takes the pipette away again.
    const QCursor* current = QApplication::overrideCursor();
    if (m_bOverWheel) {
        if (current == nullptr) {
            QApplication::setOverrideCursor(g_CursorPipette);
            SePa_Trace(QStringLiteral("CSePa_ColorWheelLabel::UpdateCursor() -> Cursor set."));
        } else if (!sepa_colorwheel::IsPipette(current)) {
            QApplication::changeOverrideCursor(g_CursorPipette);
            SePa_Trace(QStringLiteral("CSePa_ColorWheelLabel::UpdateCursor() -> Cursor changed."));
        }
    } else if (current != nullptr) {
        QApplication::restoreOverrideCursor();
        SePa_Trace(QStringLiteral("CSePa_ColorWheelLabel::UpdateCursor() -> Cursor restored."));
    }
}

void CSePa_ColorWheelLabel::mouseMoveEvent(QMouseEvent* event)
{
    m_bOverWheel = GetColorAt(event->position().toPoint()).alpha() > 0;
    UpdateCursor();
    GUI::iCBaseLabel::mouseMoveEvent(event);
}

void CSePa_ColorWheelLabel::leaveEvent(QEvent* event)
{
    SePa_Trace(QStringLiteral("CSePa_ColorWheelLabel::leaveEvent()"));
    m_bOverWheel = false;
    UpdateCursor();
    GUI::iCBaseLabel::leaveEvent(event);
}

void CSePa_ColorWheelLabel::mousePressEvent(QMouseEvent* event)
{
    SePa_Trace(QStringLiteral("CSePa_ColorWheelLabel::mousePressEvent()"));
    // The flag stems from the last move or leave event; the colour itself is read at the pressed
    // point.
    if (m_bOverWheel && (m_iImageIndex == 0 || m_iImageIndex == 1)) {
        QColor colour = GetColorAt(event->position().toPoint());
        colour.setAlpha(255);
        // The page's slot runs inside this call and also emits SigClose. A receiver must not
        // delete the page directly, because the label is still used below.
        Q_EMIT SigColorSelect(colour);
    }
    GUI::iCBaseLabel::mousePressEvent(event);
}

void CSePa_ColorWheelLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_iImageIndex == 0 || m_iImageIndex == 1) {
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.drawImage(QPoint(0, 0), m_Images[m_iImageIndex]);
    }
    if (m_Marker != QPoint(0, 0)) {
        painter.setPen(QPen(Qt::white, 1));
        GUI::PaintShadowCross(painter, QPointF(m_Marker), 16.0f, 1);
    }
}

void CSePa_ColorWheelLabel::resizeEvent(QResizeEvent* event)
{
    GUI::iCBaseLabel::resizeEvent(event);
    CreateImageFromEvent();
}

void CSePa_ColorWheelLabel::showEvent(QShowEvent* event)
{
    GUI::iCBaseLabel::showEvent(event);
    // Repeated on each show because the current colour may have been set while the page was
    // hidden; this places the marker for it.
    CreateImageFromEvent();
}

// ---- The page

CSePa_ColorWheel::CSePa_ColorWheel(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // Equal stretching spacers above and below keep the label vertically centred.
    const auto spacer = [] { return new QSpacerItem(1, 0, QSizePolicy::Fixed, QSizePolicy::MinimumExpanding); };
    column->addItem(spacer());
    auto* labelRow = new QHBoxLayout;
    labelRow->setContentsMargins(0, 0, 0, 0);
    m_pLabel = new CSePa_ColorWheelLabel(this);
    labelRow->addWidget(m_pLabel, 0, Qt::AlignHCenter);
    column->addLayout(labelRow);
    column->addItem(spacer());

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    m_pGrating = new GUI::CPushButton(this);
    m_pGrating->setFixedSize(screenScaled(34), screenScaled(34));
    m_pGrating->setIcon(QIcon::fromTheme(QStringLiteral("SP_3D_ColorCircle")));
    m_pGrating->setCheckable(true);
    m_pGrating->setChecked(false);
    m_pGrating->setToolTip(SePa_ToolTip(tr("tooltip Selective Painter Window Color Wheel Grating")));
    m_pClose = new QPushButton(tr("Schließen"), this);
    m_pClose->setFixedSize(int(float(screenScaled(76)) * 2.5f), screenScaled(34));
    m_pClose->setToolTip(SePa_ToolTip(tr("tooltip Selective Painter Window Close Color Wheel")));
    buttons->addWidget(m_pGrating, 0, Qt::AlignLeft);
    buttons->addStretch(1);
    buttons->addWidget(m_pClose, 0, Qt::AlignRight);
    column->addLayout(buttons);

    connect(m_pGrating, &QPushButton::clicked, this, &CSePa_ColorWheel::OnGrating);
    connect(m_pClose, &QPushButton::clicked, this, &CSePa_ColorWheel::OnClose);
    connect(m_pLabel, &CSePa_ColorWheelLabel::SigColorSelect, this, &CSePa_ColorWheel::OnColorSelect);
}

CSePa_ColorWheel::~CSePa_ColorWheel()
{
    // Deleting a child takes it out of the parent's list, so QWidget's destructor does not delete
    // it a second time.
    delete m_pLabel;
    m_pLabel = nullptr;
}

void CSePa_ColorWheel::OnClose() { Q_EMIT SigClose(); }

void CSePa_ColorWheel::OnGrating()
{
    const int index = m_pGrating->isChecked() ? 1 : 0;
    if (index == m_pLabel->ImageIndex()) return;
    // The index changes before CreateImage, whose marker search runs on the image shown. The
    // marker moves even when both pictures are kept.
    m_pLabel->SetImageIndex(index);
    try {
        m_pLabel->CreateImage();
    } catch (const Helper::CExceptionInvalidParameter&) {
        // No room for a wheel: nothing to show either way.
    }
    m_pLabel->update();
}

void CSePa_ColorWheel::OnColorSelect(QColor color)
{
    // The colour goes out before the close request, so the receiver has it while the page is still
    // open.
    Q_EMIT SigColorSelect(m_iColorId, color);
    Q_EMIT SigClose();
}

void CSePa_ColorWheel::FitLabel()
{
    // Three quarters of the shorter side: a page of 400 by 300 gives a label of 225 by 225. A
    // changed size reaches the label as a resize event, which draws the wheel.
    const int side = int(float(std::min(width(), height())) * 0.75f);
    m_pLabel->setFixedSize(side, side);
}

void CSePa_ColorWheel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    FitLabel();
}

void CSePa_ColorWheel::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    FitLabel();
}
