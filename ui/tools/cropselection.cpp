/*
 * Holds a crop frame in whole label pixels inside an image rectangle and lets handles move, resize
 * and paint it. SetImageRect starts a session and is ignored from then on until Reset; without a
 * valid image rectangle the editing and painting calls do nothing. A move without a button marks
 * handles as hovered, a press turns hovered ones into pressed ones, and later moves drag the first
 * pressed handle. Whatever changes the frame ends in UpdateHandles, because hit tests use the
 * stored handle positions. Aspect, centre mode and help lines are read from the shared crop
 * description at each use.
 */
#include "ui/tools/cropselection.h"

#include <QLineF>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "engine/core/settings/image.h"
#include "engine/core/settings/style.h"
#include "gui/base/helpers.h"
#include "gui/kit/screen.h"
#include "model/loading/crop_compose.h"

namespace {

using Helper::RoundToInt;

const QColor kDark(0x2E, 0x2E, 0x2E);

// The square of a spiral level, with the cut of rectangle r at fraction p.
int VerticalCut(const QRect& r, float p)
{
    // std::clamp needs left <= right; SpiralSteps stops at an inverted rectangle before it asks
    // for a cut. With left 100, right 300 and p 0.618 the cut falls at 100 + 124 = 224.
    return std::clamp(r.left() + RoundToInt(float(std::max(0, r.right() - r.left())) * p), r.left(), r.right());
}

int HorizontalCut(const QRect& r, float p)
{
    return std::clamp(r.top() + RoundToInt(float(std::max(0, r.bottom() - r.top())) * p), r.top(), r.bottom());
}

// A QRect built from two points includes both, so its width() is right - left + 1, one more than
// the differences used for the frame.
QRect Corners(int left, int top, int right, int bottom) { return QRect(QPoint(left, top), QPoint(right, bottom)); }

}  // namespace

// ---- Handles

void CCropHandle::Clear()
{
    // Owner and edge mask stay, since only the selection's constructor sets them; a cleared handle
    // is invisible until UpdateHandles places it again.
    m_bVisible = m_bHovered = m_bPressed = false;
    m_Position = QPoint();
    m_PressOffset = QPoint();
}

// The grab area is a circle of radius 3e about the handle's position, whatever shape is painted:
// with e = 4 it reaches 12 pixels.
bool CCropHandle::HitTest(const QPoint& point) const
{
    if (!m_bVisible || m_pOwner == nullptr) return false;
    const double dx = point.x() - m_Position.x();
    const double dy = point.y() - m_Position.y();
    return std::sqrt(dx * dx + dy * dy) <= 3.0 * m_pOwner->Unit();
}

void CCropHandle::UpdateHover(const QPoint& point, bool buttonHeld)
{
    // A held button freezes the hover marks, so a drag passing over other handles does not light
    // them up, and a pressed handle keeps its mark until the release clears it.
    if (!m_bVisible || m_bPressed || buttonHeld || m_pOwner == nullptr) return;
    // The move handle reacts to the whole frame area instead of a circle. Contains is false while
    // the frame is unchanged, so an uncropped frame cannot be picked up for moving.
    m_bHovered = m_iEdges == eMOVE ? m_pOwner->Contains(point) : HitTest(point);
}

void CCropHandle::Paint(QPainter& painter) const
{
    if (!m_bVisible || m_iEdges == eMOVE || m_pOwner == nullptr) return;
    const int e = m_pOwner->Unit();
    const int px = m_Position.x(), py = m_Position.y();
    QPoint points[11];
    unsigned count = 0;
    if (m_iEdges == (eLEFT | eTOP) || m_iEdges == (eRIGHT | eTOP) || m_iEdges == (eRIGHT | eBOTTOM) ||
        m_iEdges == (eLEFT | eBOTTOM)) {
        // The outline below is written for the left top corner, with arms running right and down;
        // the signs mirror it so the arms follow the frame's sides at the other corners. With e =
        // 4 it starts 4 pixels outside the corner and reaches 12 pixels along each side, its
        // corners bevelled by 2 pixels.
        const int sx = (m_iEdges & eLEFT) != 0 ? 1 : -1;
        const int sy = (m_iEdges & eTOP) != 0 ? 1 : -1;
        const int corner[11][2] = {{2 - e, -e},     {3 * e - 2, -e}, {3 * e, 2 - e}, {3 * e, e - 2},
                                   {3 * e - 2, e},  {e, e},          {e, 3 * e - 2}, {e - 2, 3 * e},
                                   {2 - e, 3 * e},  {-e, 3 * e - 2}, {-e, 2 - e}};
        for (const auto& c : corner) points[count++] = QPoint(px + sx * c[0], py + sy * c[1]);
    } else if (m_iEdges == eLEFT || m_iEdges == eRIGHT) {
        // A side handle is an upright bar 2e wide and 6e high centred on the edge; the last branch
        // holds the same bar lying down for top and bottom.
        const int bar[8][2] = {{-e, 2 - 3 * e}, {2 - e, -3 * e}, {e - 2, -3 * e}, {e, 2 - 3 * e},
                               {e, 3 * e - 2},  {e - 2, 3 * e},  {2 - e, 3 * e},  {-e, 3 * e - 2}};
        for (const auto& c : bar) points[count++] = QPoint(px + c[0], py + c[1]);
    } else {
        const int bar[8][2] = {{-3 * e, 2 - e}, {2 - 3 * e, -e}, {3 * e - 2, -e}, {3 * e, 2 - e},
                               {3 * e, e - 2},  {3 * e - 2, e},  {2 - 3 * e, e},  {-3 * e, e - 2}};
        for (const auto& c : bar) points[count++] = QPoint(px + c[0], py + c[1]);
    }
    painter.save();
    // Hovering shows as a lighter fill with a lighter outline.
    const int pen = m_bHovered ? 64 : 32;
    const int brush = m_bHovered ? 255 : 160;
    painter.setPen(QPen(QColor(pen, pen, pen), 1, Qt::SolidLine));
    painter.setBrush(QBrush(QColor(brush, brush, brush), Qt::SolidPattern));
    GUI::PaintPolygon(painter, points, count);
    painter.restore();
}

// ---- Selection

CCropSelection::CCropSelection(const SCropData* data, int unit) : m_pData(data), m_iUnit(std::max(1, unit))
{
    // The masks must stay in the order of the positions in UpdateHandles: entry 0 is the left top
    // corner, entry 8 the centre that moves the whole frame. The move handle stays last so that
    // MouseMove finds edges and corners before it.
    static const int kEdges[eHANDLE_COUNT] = {3, 6, 12, 9, 2, 8, 1, 4, 16};
    for (int i = 0; i < eHANDLE_COUNT; ++i) {
        m_Handles[i].m_pOwner = this;
        m_Handles[i].m_iEdges = kEdges[i];
    }
    Reset();
}

float CCropSelection::Aspect() const
{
    const float a = m_pData != nullptr ? m_pData->fAspectRatio : -1.0f;
    // Zero or a negative value stands for a free aspect and is handed back as it is. Without a
    // known picture size or image rectangle there is nothing to correct, so the plain ratio is
    // returned.
    if (a <= 0.0f || m_iPictureWidth <= 0 || m_iPictureHeight <= 0 || !IsImageRectValid()) return a;
    // The picture lies in the label at a whole number of pixels each way, so its scale differs slightly
    // between x and y. The frame is read back as fractions of the image rectangle, so an aspect a of
    // picture pixels is a x (W / H) / (picture width / picture height) in label pixels.
    const double W = double(m_Image.Right() - m_Image.Left());
    const double H = double(m_Image.Bottom() - m_Image.Top());
    // Example: a 3000 x 2000 picture shown with W = 301 and H = 200 turns aspect 1 into 1.505 x
    // 2000 / 3000 = 1.0033.
    return float(double(a) * (W / H) * double(m_iPictureHeight) / double(m_iPictureWidth));
}

bool CCropSelection::CenterCrop() const { return m_pData != nullptr && m_pData->bCenterCrop; }

int CCropSelection::ThinWidth() const
{
    return (MP_UI_GetScreenWidth() >= 3264 || MP_UI_GetScreenHeight() > 1835) ? 2 : 1;
}

// Emptying m_Image is what lets the next SetImageRect through. Orientation -1 makes the spiral
// choose its first direction afresh, without regard to the previous frame.
void CCropSelection::Reset()
{
    m_fLower = m_fUpper = 1.0f;
    m_iOrientation = -1;
    m_Image = CBoundedRect();
    m_Initial = CBoundedRect();
    m_Crop = CBoundedRect();
    m_DrawnColumns.clear();
    m_DrawnRows.clear();
    for (CCropHandle& handle : m_Handles) handle.Clear();
}

bool CCropSelection::IsImageRectValid() const
{
    return m_Image.Right() - m_Image.Left() > 0 && m_Image.Bottom() - m_Image.Top() > 0;
}

void CCropSelection::SetImageRect(const CBoundedRect& rect)
{
    // The first rectangle wins: repeated calls during a session keep the frame the user has set.
    if (IsImageRectValid()) return;
    m_Image = CBoundedRect();
    // The incoming right and bottom lie one past the last pixel, while the frame's edges are drawn
    // on pixels: 8..608 becomes 8..607. The ranges are set before the values they are to bound.
    m_Image.SetXRange({rect.Left(), rect.Right() - 1});
    m_Image.SetYRange({rect.Top(), rect.Bottom() - 1});
    m_Image.Set(rect.Left(), rect.Top(), rect.Right() - 1, rect.Bottom() - 1);
    m_Image.LimitToCurrent();
    m_Initial = FitToAspect(m_Image);
    m_Crop = m_Initial;
    const float m = float(MinimumSize());
    const int height = rect.Bottom() - rect.Top();
    // These are the extreme width-to-height ratios the image allows: minimum width at full height,
    // and full width at minimum height. With a minimum of 40 and a 600 x 400 image they are 0.1
    // and 15.
    m_fLower = height != 0 ? m / float(height) : 1.0f;
    m_fUpper = float(rect.Right() - rect.Left()) / m;
    UpdateHandles();
}

// Returns the largest frame of the current aspect, centred in rect. In 600 x 400, aspect 1 is
// narrower than 1.5, so the full height is used and the frame is 400 x 400 with 100 pixels free at
// each side; aspect 2 gives 600 x 300 with 50 free above and below. A free aspect or an empty
// height returns rect unchanged.
CBoundedRect CCropSelection::FitToAspect(const CBoundedRect& rect) const
{
    const float a = Aspect();
    const float W = float(rect.Right() - rect.Left());
    const float H = float(rect.Bottom() - rect.Top());
    if (a <= 0.0f || H <= 0.0f) return rect;
    float c = 0.0f, d = 0.0f;
    if (a <= W / H) {
        c = H * a;
        d = H;
    } else {
        c = W;
        d = W / a;
    }
    const float ox = std::max(0.0f, (W - c) / 2.0f);
    const float oy = std::max(0.0f, (H - d) / 2.0f);
    CBoundedRect out = rect;
    out.SetLeft(RoundToInt(float(rect.Left()) + ox));
    out.SetRight(RoundToInt(float(rect.Left()) + c + ox));
    out.SetTop(RoundToInt(float(rect.Top()) + oy));
    out.SetBottom(RoundToInt(float(rect.Top()) + d + oy));
    return out;
}

// An unchanged frame reads as the whole image, 0 to 1 each way. With the image's own proportions
// selected, this also hides the pixel or so that fitting the aspect may have cut off.
Helper::SClampedValue3 CCropSelection::GetRelativeRect() const
{
    Helper::SClampedValue3 r;
    r.Set(0.0f, 0.0f, 1.0f, 1.0f);
    if (!IsChanged()) return r;
    const float W = float(m_Image.Right() - m_Image.Left());
    const float H = float(m_Image.Bottom() - m_Image.Top());
    // The extents are positive here because IsChanged is false for an invalid image rectangle.
    // With the image at 8..607, a frame edge at 158 gives 150 / 599 = 0.25.
    const auto frac = [](int n, float extent) { return float(std::max(0, n)) / extent; };
    r.Set(frac(m_Crop.Left() - m_Image.Left(), W), frac(m_Crop.Top() - m_Image.Top(), H),
          frac(m_Crop.Right() - m_Image.Left(), W), frac(m_Crop.Bottom() - m_Image.Top(), H));
    return r;
}

// The inverse of GetRelativeRect, using the same extents so that a frame survives the round trip.
// The frame is taken as given: neither the minimum size nor the aspect is applied here.
void CCropSelection::SetRelativeRect(const Helper::SClampedValue3& relative)
{
    if (!IsImageRectValid()) return;
    const float W = float(std::max(0, m_Image.Right() - m_Image.Left()));
    const float H = float(std::max(0, m_Image.Bottom() - m_Image.Top()));
    m_Crop.SetLeft(m_Image.Left() + RoundToInt(W * relative.m_X1.Get()));
    m_Crop.SetTop(m_Image.Top() + RoundToInt(H * relative.m_Y1.Get()));
    m_Crop.SetRight(m_Image.Left() + RoundToInt(W * relative.m_X2.Get()));
    m_Crop.SetBottom(m_Image.Top() + RoundToInt(H * relative.m_Y2.Get()));
    UpdateHandles();
}

namespace {
bool SameValues(const CBoundedRect& a, const CBoundedRect& b)
{
    return a.Left() == b.Left() && a.Top() == b.Top() && a.Right() == b.Right() && a.Bottom() == b.Bottom();
}
}  // namespace

// What counts as unchanged depends on the list entry. For the image's own proportions it is the
// fitted start frame, which rounding can make differ from the image; for other entries it is the
// full image. So a fresh 1:1 frame in a 600 x 400 image already counts as changed.
bool CCropSelection::IsChanged() const
{
    if (!IsImageRectValid()) return false;
    if (m_pData != nullptr && m_pData->ratio.iEntry == CAspectRatio::eIMAGE) return !SameValues(m_Crop, m_Initial);
    return !SameValues(m_Crop, m_Image);
}

bool CCropSelection::IsAtInitial() const { return IsImageRectValid() && SameValues(m_Crop, m_Initial); }

bool CCropSelection::Contains(const QPoint& p) const
{
    return IsChanged() && p.x() >= m_Crop.Left() && p.x() <= m_Crop.Right() && p.y() >= m_Crop.Top() &&
           p.y() <= m_Crop.Bottom();
}

// Recomputes position and visibility of the handles from m_Crop. It has to follow each change of
// the frame, or hit tests and painting would use the old places.
void CCropSelection::UpdateHandles()
{
    if (!IsImageRectValid()) return;
    const int l = m_Crop.Left(), t = m_Crop.Top(), r = m_Crop.Right(), b = m_Crop.Bottom();
    const int cx = (l + r) / 2, cy = (t + b) / 2;
    const QPoint positions[eHANDLE_COUNT] = {{l, t}, {r, t}, {r, b}, {l, b}, {cx, t}, {cx, b}, {l, cy}, {r, cy}, {cx, cy}};
    const int w = std::max(0, r - l), h = std::max(0, b - t);
    const int m = MinimumSize();
    // Corners are offered only for a free aspect, since with a fixed one MouseMove handles single
    // edges only. A frame smaller than the minimum in one direction also loses its corners and the
    // edge handles of that direction, while the move handle stays.
    const bool corners = Aspect() <= 0.0f && w >= m && h >= m;
    for (int i = 0; i < eHANDLE_COUNT; ++i) {
        CCropHandle& handle = m_Handles[i];
        handle.m_Position = positions[i];
        if (i <= eBOTTOM_LEFT)
            handle.m_bVisible = corners;
        else if (i == eLEFT_EDGE || i == eRIGHT_EDGE)
            handle.m_bVisible = w >= m;
        else if (i == eTOP_EDGE || i == eBOTTOM_EDGE)
            handle.m_bVisible = h >= m;
        else
            handle.m_bVisible = true;
    }
}

// Relies on the hover marks of earlier moves and does no hit test of its own. More than one handle
// can be pressed, such as an edge and the move handle below it; MouseMove settles which one is
// dragged.
void CCropSelection::MousePress(const QPoint& position, Qt::MouseButton button)
{
    if (!IsImageRectValid() || !Helper::IsLeftButton(button)) return;
    for (CCropHandle& handle : m_Handles) {
        if (!handle.m_bVisible || !handle.m_bHovered) continue;
        handle.m_bPressed = true;
        // Remembering where inside the handle the press landed keeps the edge from jumping to the
        // pointer at the first move.
        handle.m_PressOffset = position - handle.m_Position;
    }
}

void CCropSelection::MouseRelease(const QPoint& position, Qt::MouseButton button, bool buttonHeld)
{
    if (!IsImageRectValid() || !Helper::IsLeftButton(button)) return;
    for (CCropHandle& handle : m_Handles) {
        if (!handle.m_bVisible) continue;
        // The pressed mark must go before UpdateHover, which skips pressed handles. Hover is
        // worked out again only when no other button is still down.
        handle.m_bHovered = handle.m_bPressed = false;
        handle.m_PressOffset = QPoint();
        if (!buttonHeld) handle.UpdateHover(position, false);
    }
}

// Ends a drag as well as the highlighting; the frame stays where the last move put it.
void CCropSelection::ClearHandleStates()
{
    if (!IsImageRectValid()) return;
    for (CCropHandle& handle : m_Handles) {
        if (!handle.m_bVisible) continue;
        handle.m_bHovered = handle.m_bPressed = false;
        handle.m_PressOffset = QPoint();
    }
}

// Shifts the frame and pushes it back at the image border without changing its size: with the
// image ending at 607, a frame 400..600 moved by 10 would reach 610 and ends up at 407..607. A
// frame without width or height is not moved.
void CCropSelection::MoveBy(int dx, int dy)
{
    if (!IsImageRectValid() || (dx == 0 && dy == 0)) return;
    const int w = m_Crop.Right() - m_Crop.Left();
    const int h = m_Crop.Bottom() - m_Crop.Top();
    if (w <= 0 || h <= 0) return;
    int left = m_Crop.Left() + dx, right = m_Crop.Right() + dx;
    if (left < m_Image.Left()) {
        left = m_Image.Left();
        right = left + w;
    }
    if (right > m_Image.Right()) {
        right = m_Image.Right();
        left = right - w;
    }
    int top = m_Crop.Top() + dy, bottom = m_Crop.Bottom() + dy;
    if (top < m_Image.Top()) {
        top = m_Image.Top();
        bottom = top + h;
    }
    if (bottom > m_Image.Bottom()) {
        bottom = m_Image.Bottom();
        top = bottom - h;
    }
    m_Crop.SetLeft(left);
    m_Crop.SetTop(top);
    m_Crop.SetRight(right);
    m_Crop.SetBottom(bottom);
    UpdateHandles();
}

// Gives each edge the range it may take, measured from the frame before the move. Inside the
// image, an edge must leave the minimum size to the opposite edge, or half of it to the centre in
// centre-crop mode.
CCropSelection::SLimits CCropSelection::ComputeLimits() const
{
    SLimits s;
    const int m = MinimumSize();
    const int cx = (m_Crop.Left() + m_Crop.Right()) / 2;
    const int cy = (m_Crop.Top() + m_Crop.Bottom()) / 2;
    const int il = m_Image.Left(), it = m_Image.Top(), ir = m_Image.Right(), ib = m_Image.Bottom();
    const bool centre = CenterCrop();
    if (!centre) {
        s = {il, m_Crop.Right() - m, it, m_Crop.Bottom() - m, m_Crop.Left() + m, ir, m_Crop.Top() + m, ib};
    } else {
        const int h = m / 2;
        // In centre mode the opposite edge mirrors the dragged one, so the nearer image border
        // limits both. With the centre at 200 in an image 0..600, the right edge may go only to 2
        // x 200 - 0 = 400, as the left one is then at 0.
        s = {2 * cx - ir, cx - h, 2 * cy - ib, cy - h, cx + h, 2 * cx - il, cy + h, 2 * cy - it};
    }
    // The raw ranges can reach beyond the image: in the example above the left minimum is 2 x 200
    // - 600 = -200 and becomes 0.
    const auto clampAll = [&] {
        s.leftMin = std::clamp(s.leftMin, il, ir);
        s.leftMax = std::clamp(s.leftMax, il, ir);
        s.rightMin = std::clamp(s.rightMin, il, ir);
        s.rightMax = std::clamp(s.rightMax, il, ir);
        s.topMin = std::clamp(s.topMin, it, ib);
        s.topMax = std::clamp(s.topMax, it, ib);
        s.bottomMin = std::clamp(s.bottomMin, it, ib);
        s.bottomMax = std::clamp(s.bottomMax, it, ib);
    };
    clampAll();
    const float a = Aspect();
    // Width and height depend on each other here, so the tighter range narrows the other. With
    // aspect 2 and minimum 40 both ways, a height of 40 needs a width of 80, so the least width
    // rises to 80; a greatest size of 400 x 300 drops to 400 x 200. The extents are taken before
    // any change, so at most one test of each opposite pair applies.
    if (centre && a > 0.0f) {
        const float minW = float(s.rightMin - s.leftMax), maxW = float(s.rightMax - s.leftMin);
        const float minH = float(s.bottomMin - s.topMax), maxH = float(s.bottomMax - s.topMin);
        const float fx = float(cx), fy = float(cy);
        if (minH > minW / a) {
            s.rightMin = RoundToInt(fx + minH * a / 2.0f);
            s.leftMax = RoundToInt(fx - minH * a / 2.0f);
        }
        if (maxH < maxW / a) {
            s.rightMax = RoundToInt(fx + maxH * a / 2.0f);
            s.leftMin = RoundToInt(fx - maxH * a / 2.0f);
        }
        if (minH < minW / a) {
            s.bottomMin = RoundToInt(fy + minW / a / 2.0f);
            s.topMax = RoundToInt(fy - minW / a / 2.0f);
        }
        if (maxH > maxW / a) {
            s.bottomMax = RoundToInt(fy + maxW / a / 2.0f);
            s.topMin = RoundToInt(fy - maxW / a / 2.0f);
        }
        // Needed again because the edges were just rounded from fractions and may have left the
        // image.
        clampAll();
    }
    return s;
}

CBoundedRect CCropSelection::ApplyAspect(int edge, const CBoundedRect& in) const
{
    // The dragged edge sets one extent; the other follows from it at once, so the frame holds the aspect
    // (in label pixels, see Aspect) after every move. The drag asks for a height h (for a side edge: its width / a); h is limited so that the
    // frame fits into the image and neither side drops below the minimum m. The extent that follows grows
    // about the frame's centre, the dragged one from the fixed opposite edge (about the centre in
    // centre-crop mode).
    const float a = Aspect();
    if (a <= 0.0f) return in;
    const int il = m_Image.Left(), ir = m_Image.Right(), it = m_Image.Top(), ib = m_Image.Bottom();
    const int cx = (m_Crop.Left() + m_Crop.Right()) / 2;
    const int cy = (m_Crop.Top() + m_Crop.Bottom()) / 2;
    const bool centre = CenterCrop();
    const bool horizontal = edge == CCropHandle::eLEFT || edge == CCropHandle::eRIGHT;
    // The room for an extent that grows about the centre is twice the distance to the nearer
    // border: centre 200 in 0..600 leaves 400.
    const int aboutX = 2 * std::min(cx - il, ir - cx);
    const int aboutY = 2 * std::min(cy - it, ib - cy);
    int roomW = aboutX, roomH = aboutY;
    // Without centre mode the dragged extent may run from the fixed opposite edge up to the image
    // border, so its room replaces the one about the centre.
    if (!centre && horizontal) roomW = edge == CCropHandle::eLEFT ? in.Right() - il : ir - in.Left();
    if (!centre && !horizontal) roomH = edge == CCropHandle::eTOP ? in.Bottom() - it : ib - in.Top();
    roomW = std::max(0, roomW);
    roomH = std::max(0, roomH);

    const float m = float(MinimumSize());
    // The height must reach m itself and also make the width h x a reach m: with m = 40, aspect 2
    // needs a height of 40, aspect 0.5 one of 80.
    const float lowest = std::max(m, m / a);
    const float highest = std::min(float(roomH), float(roomW) / a);
    float h = horizontal ? float(in.Right() - in.Left()) / a : float(in.Bottom() - in.Top());
    // The test comes first because std::clamp requires its lower bound not to exceed the upper
    // one.
    h = highest < lowest ? highest : std::clamp(h, lowest, highest);  // a tiny image: as much as fits

    // An extent placed about an integer centre is even, so the frame stays symmetric to the pixel. The
    // extent that follows is placed about the centre; it is rounded first and the dragged one is taken
    // from it, so that rounding costs at most one pixel of the aspect.
    const auto even = [](int extent) { return extent - extent % 2; };
    int width = 0, height = 0;
    if (horizontal) {
        // Example for a side edge at aspect 1.5: a dragged width of 301 asks for a height of
        // 200.67, rounded to 201 and made even, 200; the width is then set to 300, one pixel less
        // than the drag asked for.
        height = std::clamp(even(RoundToInt(h)), 0, roomH);
        width = std::clamp(RoundToInt(float(height) * a), 0, roomW);
        if (centre) width = even(width);
    } else {
        width = std::clamp(even(RoundToInt(h * a)), 0, roomW);
        height = std::clamp(RoundToInt(float(width) / a), 0, roomH);
        if (centre) height = even(height);
    }
    CBoundedRect out = in;
    if (horizontal) {
        out.SetTop(cy - height / 2);
        out.SetBottom(cy + height / 2);
        if (centre) {
            out.SetLeft(cx - width / 2);
            out.SetRight(cx + width / 2);
        } else if (edge == CCropHandle::eLEFT) {
            // The dragged edge is placed anew from the fixed one, since the width may have changed
            // with the aspect.
            out.SetLeft(in.Right() - width);
        } else {
            out.SetRight(in.Left() + width);
        }
    } else {
        out.SetLeft(cx - width / 2);
        out.SetRight(cx + width / 2);
        if (centre) {
            out.SetTop(cy - height / 2);
            out.SetBottom(cy + height / 2);
        } else if (edge == CCropHandle::eTOP) {
            out.SetTop(in.Bottom() - height);
        } else {
            out.SetBottom(in.Top() + height);
        }
    }
    return out;
}

// Moves one edge to the pointer within its range. In centre mode the opposite edge is mirrored
// from the already limited value: with cx = 200, a left edge at 120 puts the right one at 280. cx
// and cy come from the frame before the move, so a corner drag uses one centre for both its edges.
void CCropSelection::DragEdge(int edge, const QPoint& p, const SLimits& s, int cx, int cy, CBoundedRect& r) const
{
    const bool centre = CenterCrop();
    switch (edge) {
    case CCropHandle::eLEFT:
        r.SetLeft(ClampIntoRange(p.x(), s.leftMin, s.leftMax));
        if (centre) r.SetRight(ClampIntoRange(2 * cx - r.Left(), s.rightMin, s.rightMax));
        break;
    case CCropHandle::eTOP:
        r.SetTop(ClampIntoRange(p.y(), s.topMin, s.topMax));
        if (centre) r.SetBottom(ClampIntoRange(2 * cy - r.Top(), s.bottomMin, s.bottomMax));
        break;
    case CCropHandle::eRIGHT:
        r.SetRight(ClampIntoRange(p.x(), s.rightMin, s.rightMax));
        if (centre) r.SetLeft(ClampIntoRange(2 * cx - r.Right(), s.leftMin, s.leftMax));
        break;
    case CCropHandle::eBOTTOM:
        r.SetBottom(ClampIntoRange(p.y(), s.bottomMin, s.bottomMax));
        if (centre) r.SetTop(ClampIntoRange(2 * cy - r.Bottom(), s.topMin, s.topMax));
        break;
    default: break;
    }
}

void CCropSelection::StoreCrop(const CBoundedRect& r) { m_Crop.Set(r.Left(), r.Top(), r.Right(), r.Bottom()); }

void CCropSelection::MouseMove(const QPoint& position, bool buttonHeld)
{
    if (!IsImageRectValid()) return;
    CCropHandle* dragged = nullptr;
    // The first pressed handle wins. Near an edge the move handle is usually pressed too, but it
    // comes last, so the edge is resized instead of the frame being moved.
    for (CCropHandle& handle : m_Handles)
        if (handle.m_bVisible && handle.m_bPressed) {
            dragged = &handle;
            break;
        }
    if (dragged == nullptr) {
        for (CCropHandle& handle : m_Handles) handle.UpdateHover(position, buttonHeld);
        return;
    }
    // The press offset is taken off before the limit, so it is the handle, not the mouse pointer,
    // that stays inside the image.
    const QPoint pointer = Helper::ClampPoint(position - dragged->m_PressOffset, QPoint(m_Image.Left(), m_Image.Top()),
                                              QPoint(m_Image.Right(), m_Image.Bottom()));
    if (dragged->m_iEdges == CCropHandle::eMOVE) {
        // The move handle sits at the frame's centre and MoveBy refreshes its position, so each
        // delta covers only the way since the last move.
        const QPoint delta = pointer - dragged->m_Position;
        MoveBy(delta.x(), delta.y());
        return;
    }
    const SLimits s = ComputeLimits();
    CBoundedRect r = m_Crop;
    const int cx = (r.Left() + r.Right()) / 2;
    const int cy = (r.Top() + r.Bottom()) / 2;
    const int edges = dragged->m_iEdges;
    if (Aspect() <= 0.0f) {
        // A corner carries two edge bits and so runs through DragEdge twice, once for each
        // direction.
        for (int edge : {CCropHandle::eLEFT, CCropHandle::eTOP, CCropHandle::eRIGHT, CCropHandle::eBOTTOM})
            if ((edges & edge) != 0) DragEdge(edge, pointer, s, cx, cy, r);
    } else if (edges == CCropHandle::eLEFT || edges == CCropHandle::eTOP || edges == CCropHandle::eRIGHT ||
               edges == CCropHandle::eBOTTOM) {
        // The aspect's frame is kept inside the image and above the minimum by ApplyAspect itself; the
        // edge ranges, taken before the move, would cut one side and not the other.
        DragEdge(edges, pointer, s, cx, cy, r);
        StoreCrop(ApplyAspect(edges, r));
        UpdateHandles();
        return;
    }
    // Covers all four edges, including those the drag did not touch, before the frame is stored.
    r.SetLeft(ClampIntoRange(r.Left(), s.leftMin, s.leftMax));
    r.SetTop(ClampIntoRange(r.Top(), s.topMin, s.topMax));
    r.SetRight(ClampIntoRange(r.Right(), s.rightMin, s.rightMax));
    r.SetBottom(ClampIntoRange(r.Bottom(), s.bottomMin, s.bottomMax));
    StoreCrop(r);
    UpdateHandles();
}

// ---- Painting

void CCropSelection::Paint(QPainter& painter)
{
    if (!IsImageRectValid()) return;
    painter.save();
    const QColor grey = QColor::fromRgb(QRgb(unsigned(MP_UI_GetGreyColor(1)) & 0xFFFFFFu));
    painter.setPen(QPen(grey, ThinWidth(), Qt::DashDotLine));
    painter.setBrush(Qt::NoBrush);
    const int l = m_Crop.Left(), t = m_Crop.Top(), r = m_Crop.Right(), b = m_Crop.Bottom();
    // The lines start at the left top or right bottom corner, so the dash pattern begins at those
    // two points and not at the other two.
    painter.drawLine(l, t, r, t);
    painter.drawLine(l, t, l, b);
    painter.drawLine(r, b, r, t);
    painter.drawLine(r, b, l, b);
    painter.restore();
    PaintHelpLines(painter);
    // The handles vanish during a drag, leaving the picture at the frame's edges visible.
    bool dragging = false;
    for (const CCropHandle& handle : m_Handles) dragging = dragging || (handle.m_bVisible && handle.m_bPressed);
    if (!dragging)
        for (const CCropHandle& handle : m_Handles) handle.Paint(painter);
}

void CCropSelection::PaintHelpLines(QPainter& painter)
{
    // PaintCentre and PaintSectionLines read the description without a check of their own and
    // depend on this one.
    if (m_pData == nullptr) return;
    if (m_pData->bCenterMarking || m_pData->bCenterCrop) PaintCentre(painter);
    if (m_pData->iHelpLineKind == SCropData::eLINES_SECTION) PaintSectionLines(painter);
    if (m_pData->iHelpLineKind == SCropData::eLINES_SPIRAL) PaintGoldenSpiral(painter);
}

void CCropSelection::PaintCentre(QPainter& painter) const
{
    const int l = m_Crop.Left(), t = m_Crop.Top(), r = m_Crop.Right(), b = m_Crop.Bottom();
    const QPoint c(RoundToInt(float(l + r) / 2.0f), RoundToInt(float(t + b) / 2.0f));
    const int s = std::min(std::max(0, r - l), std::max(0, b - t));
    // Together with other help lines, the ring is left out once the shorter side falls below 120
    // pixels; alone it is shown at any size.
    if (m_pData->bCenterMarking && (m_pData->iHelpLineKind == SCropData::eLINES_NONE || s >= 120)) {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setBrush(Qt::NoBrush);
        // A dark ring 5 wide under a white one 3 wide leaves a dark rim of one pixel on both
        // sides, which keeps it visible on light and dark pictures.
        painter.setPen(QPen(kDark, 5, Qt::SolidLine));
        GUI::PaintCircleI(painter, c, 6);
        painter.setPen(QPen(Qt::white, 3, Qt::SolidLine));
        GUI::PaintCircleI(painter, c, 6);
        painter.restore();
    }
    if (m_pData->bCenterCrop && s >= 120) {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.setOpacity(0.5);
        const QPointF centre(c);
        QLineF lines[4];
        int n = 0;
        for (const QPointF corner : {QPointF(l, t), QPointF(r, t), QPointF(l, b), QPointF(r, b)}) {
            QLineF line(corner, centre);
            const double length = line.length();
            // Each diagonal loses 18 pixels at both ends to keep corner and centre free. At 36 or
            // less nothing would remain, and a zero length would spoil the division below. In a
            // 300 x 400 frame, a corner lies 250 from the centre and 214 pixels are drawn.
            if (length <= 36.0) continue;
            const QPointF unit = (centre - corner) / length;
            lines[n++] = QLineF(corner + unit * 18.0, centre - unit * 18.0);
        }
        painter.setPen(QPen(kDark, 3, Qt::SolidLine));
        painter.drawLines(lines, n);
        painter.setPen(QPen(Qt::white, ThinWidth(), Qt::SolidLine));
        painter.drawLines(lines, n);
        painter.restore();
    }
}

void CCropSelection::PaintSectionLines(QPainter& painter) const
{
    const float ratio = m_pData->fHelpLineRatio;
    if (ratio <= 0.0f) return;
    // The lines lie at the ratio and at its complement: a ratio of 1/3 in a frame 300 wide gives
    // 100 and 200. The limits keep them at least a tenth away from the frame's edges.
    const float b = std::clamp(ratio, 0.1f, 0.9f);
    const float c = std::clamp(1.0f - ratio, 0.1f, 0.9f);
    const int l = m_Crop.Left(), t = m_Crop.Top(), r = m_Crop.Right(), bt = m_Crop.Bottom();
    const int W = r - l >= 1 ? r - l : 0;
    const int H = bt - t >= 1 ? bt - t : 0;
    painter.save();
    painter.setPen(QPen(QColor(Qt::lightGray), ThinWidth(), Qt::DashLine));
    for (const float f : {b, c}) {
        const int x = l + RoundToInt(float(W) * f);
        GUI::PaintShadowLine(painter, QLine(x, t, x, bt), 0);
        const int y = t + RoundToInt(float(H) * f);
        GUI::PaintShadowLine(painter, QLine(l, y, r, y), 0);
    }
    painter.restore();
}

// Splits the frame again and again into a square part, which carries an arc, and a rest that is
// split next. The parts are real squares only when the frame's proportions suit the ratio.
std::vector<CCropSelection::SSpiralStep> CCropSelection::SpiralSteps()
{
    std::vector<SSpiralStep> steps;
    const int width = m_Crop.Right() - m_Crop.Left();
    const int height = m_Crop.Bottom() - m_Crop.Top();
    if (m_pData == nullptr || width <= 0 || height <= 0) return steps;
    const float x = float(width) / float(height);
    // The first cut follows the longer side, with a dead band around the square: at a ratio of
    // 1.02 a wide layout stays wide and a tall one stays tall. Without it the spiral would flip
    // back and forth while a nearly square frame is resized.
    if (m_iOrientation == 0)
        m_iOrientation = x >= 0.95f ? 0 : 1;
    else if (m_iOrientation == 1)
        m_iOrientation = x > 1.05f ? 0 : 1;
    else
        m_iOrientation = x >= 1.0f ? 0 : 1;

    const float d = m_pData->fHelpLineRatio;
    const bool fx = m_pData->bFlipX, fy = m_pData->bFlipY;
    int t = m_iOrientation;
    QRect rest = Corners(m_Crop.Left(), m_Crop.Top(), m_Crop.Right(), m_Crop.Bottom());
    for (int depth = 0; depth < 32; ++depth) {
        if (rest.right() < rest.left() || rest.bottom() < rest.top() || d <= 0.0f) break;
        // Ends the spiral once a level is too small to show; the loop bound of 32 ends it in any
        // case.
        if (std::min(rest.width(), rest.height()) < 5) break;
        const float e1 = std::clamp(d, 0.1f, 0.9f);
        const float e2 = std::clamp(1.0f - d, 0.1f, 0.9f);
        QRect first, second;  // left / top part, right / bottom part
        bool squareFirst = true;
        if (t == 0 || t == 2) {
            // The choice of share and side always gives the square 1 - d of the extent. With d =
            // 0.382 and no flip, turn 0 cuts at 0.618 and takes the left part, turn 2 cuts at
            // 0.382 and takes the right part; flipping swaps these two.
            const float p = (t == 0) == fx ? e1 : e2;
            const int cut = VerticalCut(rest, p);
            first = Corners(rest.left(), rest.top(), cut, rest.bottom());
            second = Corners(cut, rest.top(), rest.right(), rest.bottom());
            squareFirst = (t == 0) != fx;
        } else {
            const float p = (t == 1) == fy ? e1 : e2;
            const int cut = HorizontalCut(rest, p);
            first = Corners(rest.left(), rest.top(), rest.right(), cut);
            second = Corners(rest.left(), cut, rest.right(), rest.bottom());
            squareFirst = (t == 1) != fy;
        }
        SSpiralStep step;
        step.square = squareFirst ? first : second;
        step.rest = squareFirst ? second : first;
        if (step.square.right() < step.square.left() || step.square.bottom() < step.square.top()) break;
        const bool horizontal = t == 0 || t == 2;
        const bool own = horizontal ? fx : fy;
        const bool other = horizontal ? fy : fx;
        // Mirroring moves the arc to another quarter: turn 0 uses quarter 0 unflipped, 1 when
        // flipped in x, 3 when flipped in y and 2 when flipped both ways. On turns 1 and 3 the two
        // flips change roles.
        const int g = own && other ? 2 : own ? 1 : other ? -1 : 0;
        step.quadrant = Helper::WrapIntoRange(t + g, 0, 3);
        steps.push_back(step);
        t = Helper::WrapIntoRange(t + 1, 0, 3);
        rest = step.rest;
    }
    return steps;
}

// Draws the outline but skips rows and columns already used, because neighbouring parts share
// edges and a dotted line drawn twice would fill its own gaps.
void CCropSelection::DrawRectLines(QPainter& painter, const QRect& r)
{
    const auto drawn = [](std::vector<int>& list, int v) {
        if (std::find(list.begin(), list.end(), v) != list.end()) return true;
        list.push_back(v);
        return false;
    };
    if (!drawn(m_DrawnRows, r.top())) painter.drawLine(r.left(), r.top(), r.right(), r.top());
    if (!drawn(m_DrawnColumns, r.right())) painter.drawLine(r.right(), r.top(), r.right(), r.bottom());
    if (!drawn(m_DrawnRows, r.bottom())) painter.drawLine(r.right(), r.bottom(), r.left(), r.bottom());
    if (!drawn(m_DrawnColumns, r.left())) painter.drawLine(r.left(), r.bottom(), r.left(), r.top());
}

void CCropSelection::PaintGoldenSpiral(QPainter& painter)
{
    const std::vector<SSpiralStep> steps = SpiralSteps();
    // The lists must start empty for each paint, or the lines drawn last time would be missing
    // now.
    m_DrawnColumns.clear();
    m_DrawnRows.clear();
    const QPen lines(QColor(Qt::gray), ThinWidth(), Qt::DotLine);
    const QPen arcs(QColor(Qt::lightGray), ThinWidth(), Qt::DashLine);
    painter.save();
    painter.setBrush(Qt::NoBrush);
    for (const SSpiralStep& step : steps) {
        painter.setPen(lines);
        DrawRectLines(painter, step.rest);
        DrawRectLines(painter, step.square);
        const int w = step.square.width(), h = step.square.height();
        static const int kShift[4][2] = {{0, 0}, {-1, 0}, {-1, -1}, {0, -1}};
        static const int kStart[4] = {90, 0, 270, 180};
        const int q = step.quadrant;
        // The ellipse's box is about twice the square each way and shifted so that its centre
        // falls on one corner of the square; a quarter of the ellipse then spans the square. For
        // quarter 2 the box moves left and up by one square, its centre lies at the left top
        // corner, and the arc from 270 degrees bulges to the right bottom.
        const QRect box(step.square.left() + kShift[q][0] * w, step.square.top() + kShift[q][1] * h, 2 * w - 1,
                        2 * h - 1);
        painter.setPen(arcs);
        GUI::PaintShadowArcRect(painter, box, kStart[q], 90, 0);
    }
    painter.restore();
}
