/*
 * Draws a grey ramp with two draggable threshold markers and turns mouse positions into threshold
 * values. m_Thresholds is the source; SyncMarkers copies it into the markers, whose values drive
 * painting and hit testing. A move without buttons sets hover, a left press on a hovered marker
 * starts the drag, and further moves go through LuminanceDragValue into SetMarker. UpdateBar must
 * have made a pixmap first: until then nothing is painted and the mouse handlers just pass events
 * on. A changed threshold shows in the hatching only after another UpdateBar.
 */
#include "ui/compare/luminancelabel.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>
#include <algorithm>
#include <cmath>

#include "engine/core/services/compare.h"
#include "engine/core/settings/style.h"
#include "gui/base/helpers.h"
#include "ui/mainwindow/threadsafepixmap.h"
#include "ui/views/boundedrect.h"

namespace {
// Pixels from a marker within which the cursor hovers it.
constexpr int kMarkerReach = 9;
// Hatch phase of the bar's stripes.
constexpr int kHatchPhase = 2;

QColor BarGrey(int kind) { return QColor::fromRgb(QRgb(MP_UI_GetGreyColor(kind))); }
}  // namespace

void SLuminanceThresholds::SetMarker(int index, float v)
{
    v = std::clamp(v, 0.0f, 1.0f);
    if (index == 0) {
        m_fLow = v;
        // The other marker moves only as far as needed: low to 0.5 with high at 0.52 gives high
        // 0.55. The min with 1 keeps the lower bound from passing the upper one, which std::clamp
        // does not allow; low at 0.98 therefore leaves high at 1.
        m_fHigh = std::clamp(m_fHigh, std::min(v + kMinGap, 1.0f), 1.0f);
    } else {
        m_fHigh = v;
        m_fLow = std::clamp(m_fLow, 0.0f, std::max(v - kMinGap, 0.0f));
    }
}

int LuminanceMarkerX(int width, float value)
{
    // At width 228 the ramp is 220 pixels, so 1/22 lands at 10 + 4 = 14; a value of 1 gives 224
    // and is clamped to 223, the last ramp column.
    return ClampIntoRange(Helper::RoundToInt(float(width - 8) * value + 4.0f), 4, width - 5);
}

float LuminanceDragValue(int width, int x, int index)
{
    const int rampWidth = width - 8;
    x = ClampIntoRange(x, 4, width - 5);
    // Inverse of LuminanceMarkerX: at width 228, x 14 gives 10 / 220 = 1/22. The test on rampWidth
    // avoids a division by zero at width 8.
    const float v = rampWidth > 0 ? std::clamp(float(x - 4) / float(rampWidth), 0.0f, 1.0f) : 0.0f;
    return index == 0 ? std::clamp(v, 0.0f, 1.0f - SLuminanceThresholds::kMinGap)
                      : std::clamp(v, SLuminanceThresholds::kMinGap, 1.0f);
}

CLuminanceLabel::CLuminanceLabel(QWidget* parent) : GUI::CBaseLabel(parent)
{
    for (CLuminanceMarker& marker : m_Markers) marker.m_pLabel = this;
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    // Without tracking, Qt reports moves only while a button is held, and hover, which a press
    // needs to pick a marker, would not follow the cursor.
    setMouseTracking(true);
    ResetMarkers();
}

void CLuminanceLabel::ResetMarkers()
{
    m_Thresholds = SLuminanceThresholds();
    for (CLuminanceMarker& marker : m_Markers) {
        marker.m_bHover = false;
        marker.m_bDragging = false;
        marker.m_iDragOffset = 0;
    }
    SyncMarkers();
}

void CLuminanceLabel::SetMarker(int index, float value)
{
    m_Thresholds.SetMarker(index, value);
    SyncMarkers();
}

void CLuminanceLabel::SyncMarkers()
{
    for (int i = 0; i < 2; ++i) m_Markers[i].m_Value = Helper::Init0to1(m_Thresholds.Value(i));
}

bool CLuminanceLabel::HasPixmap() const { return !pixmap().isNull(); }

void CLuminanceLabel::UpdateBar(int zoneType)
{
    const int rw = width() - 8;
    const int rh = height() - 15;
    if (rw <= 0 || rh <= 0) return;
    m_Buffer.tCreate(std::uint64_t(rw) * std::uint64_t(rh), Helper::eCP_ON_CREATE);
    unsigned int* pixels = m_Buffer.GetData();
    if (MP_RenderLuminanceLabel(rw, rh, pixels, LowThreshold(), HighThreshold(), zoneType, kHatchPhase) == 0) return;
    // QImage uses the buffer in place without copying, so the buffer must stay untouched until the
    // pixmap is made.
    const QImage image(reinterpret_cast<const uchar*>(pixels), rw, rh, 4 * rw, QImage::Format_ARGB32);
    const QPixmap made = CThreadSafePixmap(image).m_Pixmap;
    if (!made.isNull()) setPixmap(made);
}

void CLuminanceLabel::mousePressEvent(QMouseEvent* event)
{
    if (HasPixmap()) {
        const int x = event->position().toPoint().x();
        for (CLuminanceMarker& marker : m_Markers) {
            if (marker.m_bHover && event->button() == Qt::LeftButton) {
                marker.m_bDragging = true;
                // Keeps the grab point: a marker at 100 pressed at 103 stores -3, so a move to 120
                // puts it at 117 instead of under the cursor.
                marker.m_iDragOffset = LuminanceMarkerX(width(), marker.m_Value.Get()) - x;
            }
        }
        emit SigUpdate();
    }
    GUI::CBaseLabel::mousePressEvent(event);
}

void CLuminanceLabel::mouseMoveEvent(QMouseEvent* event)
{
    if (HasPixmap()) {
        const int x = event->position().toPoint().x();
        int dragging = -1;
        // Markers close together can both be hovered and picked by one press; the search stops at
        // the first, so the low one moves and pushes the high one.
        for (int i = 0; i < 2 && dragging < 0; ++i)
            if (m_Markers[i].m_bDragging) dragging = i;
        if (dragging >= 0) {
            SetMarker(dragging, LuminanceDragValue(width(), m_Markers[dragging].m_iDragOffset + x, dragging));
        } else if (event->buttons() == Qt::NoButton) {
            for (CLuminanceMarker& marker : m_Markers)
                marker.m_bHover = std::abs(x - LuminanceMarkerX(width(), marker.m_Value.Get())) < kMarkerReach;
        }
        update();
        emit SigUpdate();
    }
    GUI::CBaseLabel::mouseMoveEvent(event);
}

void CLuminanceLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (HasPixmap()) {
        if (event->button() == Qt::LeftButton) {
            const int x = event->position().toPoint().x();
            for (CLuminanceMarker& marker : m_Markers) {
                marker.m_bDragging = false;
                marker.m_iDragOffset = 0;
                // Measured afresh because the marker may have stopped at its limit while the
                // cursor went on.
                marker.m_bHover = std::abs(x - LuminanceMarkerX(width(), marker.m_Value.Get())) < kMarkerReach;
            }
        }
        update();
        emit SigUpdate();
    }
    GUI::CBaseLabel::mouseReleaseEvent(event);
}

void CLuminanceLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (HasPixmap()) {
        for (int i = 0; i < 2; ++i) {
            if (!m_Markers[i].m_bHover) continue;
            // Going through SetMarker, a reset can push the other marker too: low 0.01 and high
            // 0.06 become 1/22 and about 0.095.
            SetMarker(i, SLuminanceThresholds::DefaultOf(i));
            update();
            emit SigUpdate();
            break;
        }
    }
    GUI::CBaseLabel::mouseDoubleClickEvent(event);
}

void CLuminanceLabel::leaveEvent(QEvent* event)
{
    if (HasPixmap()) {
        for (CLuminanceMarker& marker : m_Markers) {
            marker.m_bHover = false;
            marker.m_bDragging = false;
            marker.m_iDragOffset = 0;
        }
        update();
        emit SigUpdate();
    }
    GUI::CBaseLabel::leaveEvent(event);
}

void CLuminanceLabel::paintEvent(QPaintEvent*)
{
    if (!HasPixmap()) return;
    const int w = width(), h = height();
    const int rw = w - 8, rh = h - 15;
    QPainter painter(this);
    // Source mode replaces the background with the pixmap's pixels instead of blending by alpha.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawPixmap(QRect(4, 8, rw, rh), pixmap());
    const bool enabled = isEnabled();
    if (enabled) {
        const int lowX = LuminanceMarkerX(w, SLuminanceThresholds::kDefaultLow);
        const int highX = LuminanceMarkerX(w, SLuminanceThresholds::kDefaultHigh);
        painter.setPen(QColor(192, 0, 255));
        painter.drawLine(lowX, 8, lowX, 8 + rh - 1);
        painter.setPen(QColor(255, 192, 0));
        painter.drawLine(highX, 8, highX, 8 + rh - 1);
    }
    const QColor frame = enabled ? BarGrey(1) : BarGrey(1).darker(255);
    painter.setPen(frame);
    painter.setBrush(Qt::NoBrush);
    // A one-pixel pen draws the right and bottom edges one pixel beyond the rectangle, hence the -
    // 2: at width 228 the rectangle ends at 222 and the edge falls on 223.
    painter.drawRect(QRect(QPoint(4, 8), QPoint(4 + rw - 2, 8 + rh - 2)));
    if (!enabled) return;
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (const CLuminanceMarker& marker : m_Markers) {
        const int x = LuminanceMarkerX(w, marker.m_Value.Get());
        painter.setPen(marker.m_bHover ? QColor(255, 0, 0) : QColor(192, 0, 0));
        painter.drawLine(x, 9, x, h - 8);
        painter.setPen(marker.m_bHover ? BarGrey(1) : BarGrey(0));
        painter.setBrush(marker.m_bHover ? BarGrey(2) : BarGrey(1));
        const QPolygon lower({QPoint(x, h - 8), QPoint(x - 4, h - 1), QPoint(x + 4, h - 1)});
        const QPolygon upper({QPoint(x, 7), QPoint(x - 4, 0), QPoint(x + 4, 0)});
        painter.drawPolygon(lower);
        painter.drawPolygon(upper);
    }
}
