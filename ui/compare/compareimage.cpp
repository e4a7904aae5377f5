/*
 * Works out where the parts of a zoomable before/after picture lie, has the engine render each
 * part and paints them in layers. SCompareLayout does the geometry in widget pixels and image
 * fractions, and CSuRe_Image copies the window's controls into it. Update is the hub: its flag
 * bits select layout, radar, main view and lens steps, which run in a fixed order because later
 * ones use the results of earlier ones. The mouse handlers change the centre, the drag mode or the
 * cursor and then call Update with the bits they need. Painting only uses finished pictures, which
 * wrap pixel buffers held by the widget.
 */
#include "ui/compare/compareimage.h"

#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <algorithm>
#include <iostream>
#include <vector>

#include "engine/core/services/compare.h"
#include "engine/core/services/display.h"
#include "engine/core/services/rescale.h"
#include "engine/core/settings/style.h"
#include "gui/base/exceptions.h"
#include "gui/base/helpers.h"
#include "gui/kit/screen.h"
#include "ui/compare/comparewindow.h"

namespace {
constexpr int kBorder = 6;       // main area and lens frame inset
constexpr int kLensReach = 62;   // distance to the edge at which the beside-lens changes sides
constexpr int kRadarInset = 29;  // radar distance from the main area's edge

QColor Rgb(int rgb) { return QColor::fromRgb(QRgb(rgb)); }
}  // namespace

// ---- Geometry

void SCompareLayout::Reset()
{
    widgetBox = mainArea = radarFrame = radar = lensBox = lensPatch = QRect();
    lensSource = SRelRect();
    // Lies outside the widget, so no lens can appear before the mouse has moved.
    lastCursor = QPoint(-1, -1);
    centreX = centreY = 0.5;
    // mainArea has just been emptied, so this call only clears the derived rectangles and the
    // drag. A real layout needs SetWidgetSize first.
    Layout(centreX, centreY);
    lensFrame = QRect();
    lensVisible = false;
    lensSplit = 0;
    lensDirX = lensDirY = 1;
}

// Only the size of lensBox matters, not its position. A widget of 1012 by 612 gives a main area of
// 1000 by 600 and a lens of 340 by 204.
void SCompareLayout::SetWidgetSize(int w, int h)
{
    widgetBox = QRect(0, 0, w, h);
    mainArea = widgetBox.adjusted(kBorder, kBorder, -kBorder, -kBorder);
    const int lw = Helper::RoundToInt(0.34f * float(mainArea.width()));
    const int lh = Helper::RoundToInt(0.34f * float(mainArea.height()));
    lensBox = QRect(0, 0, lw, lh);
}

// Rebuilds the geometry that depends on image size and mode, ends any drag and centres the view on
// the given fractions of one image. If the main area is invalid, everything stays empty and the
// centre is left as it was.
void SCompareLayout::Layout(double cx, double cy)
{
    virtualImage = placedImage = viewBox = visiblePart = radarMarker = QRect();
    mainView = SRelRect();
    panAnchor = QPoint();
    dragMode = 0;
    doesNotFit = false;
    panOffset = QPoint();
    if (!mainArea.isValid() || processedWidth < 0 || processedHeight < 0) return;
    // Side by side, the two images are treated as one picture of double width: 3000 by 2000
    // becomes 6000 by 2000.
    virtualImage = QRect(0, 0, SideBySide() ? 2 * processedWidth : processedWidth, processedHeight);
    const QSize box = Helper::MinSize(virtualImage.size(), mainArea.size());
    viewBox = QRect(QPoint(0, 0), box);
    SetCentre(cx, cy);
}

// Gives the range of offsets by which the virtual image may be shifted against the view box. For a
// 1000 by 600 view of a 3000 by 2000 image, x runs from -2500 to 500 with a split and from -2500
// to 0 side by side; y runs from -1400 to 0 in both.
void SCompareLayout::PanLimits(QPoint& low, QPoint& high) const
{
    low = high = QPoint();
    if (!virtualImage.isValid() || !viewBox.isValid()) return;
    const int vw = virtualImage.width(), vh = virtualImage.height();
    const int bw = viewBox.width(), bh = viewBox.height();
    if (SideBySide()) {
        low = QPoint(bw / 2 - vw / 2, bh - vh);
        high = QPoint(0, 0);
    } else {
        // The view's centre column, where the split is drawn, can reach either edge of the image.
        low = QPoint(bw / 2 - vw, bh - vh);
        high = QPoint(bw / 2, 0);
    }
}

// Turns a centre given in fractions of one image into a pan offset, limits it, and then derives
// the centre back from the limited offset. The stored centre is thus the one really shown, and
// panning against an edge does not build up a hidden distance that must be undone first.
void SCompareLayout::SetCentre(double cx, double cy)
{
    if (!virtualImage.isValid() || !viewBox.isValid()) return;
    const bool side = SideBySide();
    const int iw = side ? virtualImage.width() / 2 : virtualImage.width();
    const int ih = virtualImage.height();
    // Side by side, each image fills half the view, so its centre lies at a quarter of the view's
    // width.
    const int hx = side ? viewBox.width() / 4 : viewBox.width() / 2;
    const int hy = viewBox.height() / 2;
    if (iw < 1 || ih < 1 || (hx == 0 && hy == 0)) return;
    const QPoint t = Helper::ClampPoint(
        QPoint(Helper::RoundToInt(float(iw * cx)), Helper::RoundToInt(float(ih * cy))), QPoint(0, 0),
        QPoint(iw - 1, ih - 1));
    QPoint low, high;
    PanLimits(low, high);
    // Side by side with 3000 columns per image and a 1000 wide view, hx is 250. A wanted centre of
    // 0 gives an offset of 250, which is limited to 0, and centreX becomes 250 / 3000, about
    // 0.083.
    panOffset = Helper::ClampPoint(QPoint(hx - t.x(), hy - t.y()), low, high);
    centreX = float(std::clamp(hx - panOffset.x(), 0, iw - 1)) / float(iw);
    centreY = float(std::clamp(hy - panOffset.y(), 0, ih - 1)) / float(ih);
}

// The view box starts at 0,0 and this offset moves it to the middle of the main area, whose own
// inset is the added border. A 400 wide view in a 1000 wide main area gets 300 + 6 = 306.
QPoint SCompareLayout::CentringOffset() const
{
    if (!mainArea.isValid() || !viewBox.isValid()) return QPoint();
    return QPoint(std::max(0, (mainArea.width() - viewBox.width()) / 2 + kBorder),
                  std::max(0, (mainArea.height() - viewBox.height()) / 2 + kBorder));
}

// Returns the part of the virtual image that shows through the view box, as fractions of its size.
// With e = 0 the far edge is the last visible pixel, with e = 1 it is one past it: 1000 visible
// columns of 3000 give a width of 999 / 3000 or 1000 / 3000.
SRelRect SCompareLayout::RelativeView(const QRect& placed, int e) const
{
    SRelRect r;
    if (!placed.isValid() || !virtualImage.isValid()) return r;
    const QRect a = virtualImage.adjusted(0, 0, e - 1, e - 1);
    const QRect b = placed.intersected(viewBox).adjusted(0, 0, e - 1, e - 1);
    // A negative position means that this many columns have been pushed out on the left; a
    // positive one means the image starts inside the view, so nothing is cut off there.
    const int ox = std::clamp(-placed.left(), 0, a.width());
    const int oy = std::clamp(-placed.top(), 0, a.height());
    const int ex = std::clamp(ox + b.width(), 0, a.width());
    const int ey = std::clamp(oy + b.height(), 0, a.height());
    const float vw = float(virtualImage.width()), vh = float(virtualImage.height());
    const float x = std::clamp(float(ox) / vw, 0.0f, 1.0f), y = std::clamp(float(oy) / vh, 0.0f, 1.0f);
    const float x2 = std::clamp(float(ex) / vw, 0.0f, 1.0f), y2 = std::clamp(float(ey) / vh, 0.0f, 1.0f);
    r.x = x;
    r.y = y;
    r.w = x2 - x;
    r.h = y2 - y;
    return r;
}

// Puts the small overview near the bottom of the main area, on the right for display modes 0 and 2
// and otherwise on the left. In a 1000 by 600 main area a box of 225 by 150 lands at 745,420. It
// is placed even when it will not be shown.
void SCompareLayout::PlaceRadar()
{
    radar = radarFrame = QRect();
    if (!mainArea.isValid() || processedWidth <= 0 || processedHeight <= 0) return;
    const QSize box = Helper::FitSize(
        QSize(qRound(mainArea.width() * 0.25), qRound(mainArea.height() * 0.25)),
        QSize(processedWidth, processedHeight), 0);
    const int y = (mainArea.height() - 1) - box.height() - kRadarInset;
    const bool right = displayMode == 0 || displayMode == 2;
    const int x = right ? (mainArea.width() - 1) - box.width() - kRadarInset : 42;
    radar = QRect(QPoint(x, y), box);
    radarFrame = radar.adjusted(-kBorder, -kBorder, kBorder, kBorder);
}

void SCompareLayout::Place()
{
    if (!virtualImage.isValid() || !viewBox.isValid()) return;
    placedImage = virtualImage.translated(panOffset);
    visiblePart = placedImage.intersected(viewBox);
    QPoint low, high;
    PanLimits(low, high);
    // Tests both ends of the pan range and keeps the smallest visible share. The radar is wanted
    // below 0.95, a margin that absorbs the one pixel RelativeView leaves out. With a split, an
    // image 1000 wide in a view of the same width can be pushed half out, giving 0.499, and so
    // counts as not fitting.
    double smallest = 1.0;
    for (const QPoint& limit : {low, high}) {
        const SRelRect r = RelativeView(virtualImage.translated(limit), 0);
        smallest = std::min({smallest, r.w, r.h});
    }
    doesNotFit = smallest < 0.95;
}

// Needs the current placedImage, visiblePart and radar, so Update computes those first.
void SCompareLayout::PrepareMainRender()
{
    const int k = SideBySide() ? 2 : 1;
    // The split column is counted from the left edge of the rendered part, not of the view, since
    // the two differ when the image starts inside the view.
    mainSplit = std::clamp((viewBox.left() + viewBox.right()) / 2 - visiblePart.left(), 0,
                           virtualImage.right() - virtualImage.left());
    mainView = RelativeView(placedImage, 0);
    // The engine gets the last-pixel form above, while the marker needs full widths.
    const SRelRect m = RelativeView(placedImage, 1);
    const int mw = Helper::RoundToInt(float(radar.width() * m.w));
    const int mh = Helper::RoundToInt(float(radar.height() * m.h));
    // The radar shows a single image, so a side-by-side offset is doubled: column 1250 of 6000 is
    // 0.208 and becomes 0.417 of 3000. The width needs no factor, because each image also gets
    // only half of the view.
    const int dx = std::clamp(Helper::RoundToInt(float(radar.width() * m.x * k)), 0, std::max(0, radar.width() - mw));
    const int dy = std::clamp(Helper::RoundToInt(float(radar.height() * m.y)), 0, std::max(0, radar.height() - mh));
    radarMarker = QRect(radar.topLeft() + QPoint(dx, dy), QSize(mw, mh));
}

void SCompareLayout::LensOff()
{
    lensVisible = false;
    lensFrame = QRect();
    lensSplit = 0;
    lensDirX = lensDirY = 1;
}

// Places the lens for cursor p and works out which part of the image it magnifies. Returns true
// when the lens was placed and also when a visible one has just been hidden, so that the caller
// repaints in both cases.
bool SCompareLayout::FollowCursor(const QPoint& p)
{
    const bool changed = lensVisible;
    lensVisible = false;
    const QRect shown = DisplayedImage();
    // The strict form of contains leaves out the edge pixels.
    if (!widgetBox.isValid() || !lensBox.isValid() || !shown.contains(p, true)) return changed;
    if (RadarShown() && radar.contains(p, true)) return changed;

    const int s = std::max(1, zoomStrength);
    const int lw = lensBox.width(), lh = lensBox.height();
    const int wp = processedWidth, hp = processedHeight;
    if (wp <= 0 || hp <= 0) return changed;
    const bool side = SideBySide();
    const int k = side ? 2 : 1;
    // Side by side, each half of the lens shows one image, so the source window is moved by a
    // quarter of its width to centre each half on the pixel under the cursor. With zoom 2 and a
    // 340 wide lens, q is 42 and the window 170 wide: a cursor over column 1000 gives a start of
    // 1000 + 42 - 85 = 957. Over the right image, sx also takes off the distance to the middle, so
    // columns count from that image's left edge.
    int e = 0, sx = 0;
    if (side) {
        const int q = std::min(lensBox.width(), lensPatch.isValid() ? lensPatch.width() : 0) / (4 * s);
        e = q;
        const int mid = (widgetBox.left() + widgetBox.right()) / 2;
        sx = (p.x() >= mid ? mid - shown.left() : 0) - q;
    }
    const int vx = Helper::RoundToInt(float(wp * k * mainView.x));
    const int vy = Helper::RoundToInt(float(hp * mainView.y));
    const int ix0 = p.x() - shown.left() + vx - sx;
    const int iy0 = p.y() - shown.top() + vy;
    const int sw = qRound(double(lw) / s), sh = qRound(double(lh) / s);
    int ix = ix0 - qRound(sw * 0.5), iy = iy0 - qRound(sh * 0.5);
    int right = ix + sw - 1, bottom = iy + sh - 1;
    // The extra room lets the window run on until its left half reaches the image's right edge.
    // With 3000 columns, q = 42 and a window of 170, the last start is 3084 - 170 = 2914.
    const int wx = wp + 2 * e;
    int ew = std::min(sw, wx), eh = std::min(sh, hp);
    QPoint patchOffset;
    // With a split, the part beyond the image is cut off and the patch shifted, so the rest stays
    // under the cursor: at zoom 2, ix = -10 turns 170 columns into 160 and moves the patch 20
    // pixels right. Side by side, the window is pushed back inside instead.
    if (ix < 0) {
        if (!side) {
            patchOffset.setX(s * -ix);
            ew = std::min(sw + ix, wx);
        }
        ix = 0;
        right = ew - 1;
    }
    if (right > wx - 1) {
        if (!side) ew = std::min(wx - right + sw, wx);
        ix = wx - ew;
        right = wx - 1;
    }
    // Rows are cut and the patch shifted down in both modes.
    if (iy < 0) {
        patchOffset.setY(s * -iy);
        eh = std::min(sh + iy, hp);
        iy = 0;
        bottom = eh - 1;
    }
    if (bottom > hp - 1) {
        eh = std::min(hp - bottom + sh, hp);
        iy = hp - eh;
        bottom = hp - 1;
    }
    // QRect's second corner is inclusive, hence the -1: 160 columns at zoom 2 fill pixels 0 to
    // 319.
    QRect patch(QPoint(0, 0), QPoint(qRound(double(ew) * s) - 1, qRound(double(eh) * s) - 1));
    if (side) {
        // Side by side, a patch narrower than the lens is centred in it.
        if (patch.width() < lw) patchOffset.setX((lw - patch.width()) / 2);
        lensSplit = patch.width() / 2;
    } else {
        // Keeps the split under the lens's centre line when the patch is shifted: 169 in a 340
        // wide lens, 149 after a shift of 20.
        lensSplit = (lw - 1) / 2 - patchOffset.x();
    }
    const float fx = float(ix) / float(wp), fy = float(iy) / float(hp);
    lensSource.x = fx;
    lensSource.y = fy;
    // The far edges are last pixels, as in the main view.
    lensSource.w = float(right) / float(wp) - fx;
    lensSource.h = float(bottom) / float(hp) - fy;

    int ox, oy;
    // Zoom mode 0 centres the lens on the cursor. The 12 is the border on both sides.
    if (zoomMode == 0) {
        ox = -(lw + 12) / 2;
        oy = -(lh + 12) / 2;
    } else {
        // The lens stands 20 pixels beside the cursor and keeps its side until the room there runs
        // out. A 340 wide lens moves to the left once fewer than 402 pixels remain on the right.
        // Remembering the direction between calls stops it from jumping at every small move.
        if (lensDirX > 0 && widgetBox.right() - p.x() < lw + kLensReach)
            lensDirX = -1;
        else if (lensDirX <= 0 && p.x() - widgetBox.left() < lw + kLensReach)
            lensDirX = 1;
        if (lensDirY > 0 && widgetBox.bottom() - p.y() < lh + kLensReach)
            lensDirY = -1;
        else if (lensDirY <= 0 && p.y() - widgetBox.top() < lh + kLensReach)
            lensDirY = 1;
        ox = (lensDirX > 0 ? 0 : -(lw + 12)) + 20 * lensDirX;
        oy = (lensDirY > 0 ? 0 : -(lh + 12)) + 20 * lensDirY;
    }
    lensFrame = QRect(QPoint(p.x() + ox, p.y() + oy), QPoint(p.x() + ox + lw + 11, p.y() + oy + lh + 11));
    // The patch is placed without the frame's border; paintEvent adds it.
    lensPatch = patch.translated(p.x() + ox, p.y() + oy).translated(patchOffset);
    lensVisible = true;
    return true;
}

// Moves by the distance since the last call, so the anchor is renewed each time. Dragging to the
// right moves the centre to the left, which makes the image follow the hand. SetCentre stops it at
// the limits.
void SCompareLayout::PanTo(const QPoint& p)
{
    const QPoint a = panAnchor;
    panAnchor = p;
    if (p == a || !virtualImage.isValid()) return;
    const int iw = std::max(1, SideBySide() ? virtualImage.width() / 2 : virtualImage.width());
    const int ih = std::max(1, virtualImage.height());
    SetCentre(centreX + double(a.x() - p.x()) / iw, centreY + double(a.y() - p.y()) / ih);
}

// During a drag the cursor may leave the radar and the fractions fall outside 0 to 1; SetCentre
// limits them.
void SCompareLayout::CentreOnRadar(const QPoint& p)
{
    if (radar.width() <= 0 || radar.height() <= 0) return;
    SetCentre(double(p.x() - radar.left()) / radar.width(), double(p.y() - radar.top()) / radar.height());
}

// ---- The widget

CSuRe_Image::CSuRe_Image(CSRCompareWindow* window) : GUI::CBaseLabel(window), m_pWindow(window)
{
    // The lens has to follow the mouse with no button pressed.
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    Reset();
}

void CSuRe_Image::ReadControls()
{
    const CSuRe_TopControls* c = m_pWindow->TopControls();
    const SSRCompareData& d = m_pWindow->Data();
    m_Layout.processedWidth = d.processedWidth;
    m_Layout.processedHeight = d.processedHeight;
    // Without controls the layout keeps its present mode, radar and zoom settings.
    if (c == nullptr) return;
    m_Layout.displayMode = c->m_iDisplayMode;
    m_Layout.radarEnabled = c->m_bRadarEnabled;
    m_Layout.zoomMode = c->m_iZoomMode;
    m_Layout.zoomStrength = c->m_iZoomStrength;
}

void CSuRe_Image::Reset()
{
    ReadControls();
    m_Layout.Reset();
}

void CSuRe_Image::ReleaseImages()
{
    // The pictures wrap the buffers, so they are dropped before the memory goes.
    m_BackgroundPicture = m_MainPicture = m_RadarPicture = m_LensPicture = m_LensBackgroundPicture = QImage();
    for (auto* b : {&m_BackgroundBuffer, &m_MainBuffer, &m_RadarBuffer, &m_LensBuffer, &m_LensBackgroundBuffer})
        b->Destroy();
}

// Fills the area with the shade for level - 10 and puts 10 pixel squares of the shade for level on
// every other cell. The alpha byte is forced to opaque.
void CSuRe_Image::DrawChequer(const QRect& r, int level, Helper::CGrowingBuffer<unsigned int>& buffer, QImage& picture)
{
    if (!r.isValid()) return;
    buffer.tCreate(std::uint64_t(r.width()) * std::uint64_t(r.height()), Helper::eCP_ON_CREATE);
    picture = QImage(reinterpret_cast<uchar*>(buffer.GetData()), r.width(), r.height(), 4 * r.width(),
                     QImage::Format_ARGB32);
    picture.fill(Rgb(MP_UI_GetScaledBackgroundColor(level - 10)).rgb() | 0xFF000000u);
    const QRgb square = Rgb(MP_UI_GetScaledBackgroundColor(level)).rgb() | 0xFF000000u;
    for (int y = 0; y < r.height(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < r.width(); ++x)
            if (((x / 10) + (y / 10)) % 2 == 1) row[x] = square;
    }
}

// Renders one part into the buffer it is given. The output fields in the window's data are shared
// and describe only the latest call, so the main view and the lens each bring their own buffer.
// The factor k turns horizontal fractions of the source into fractions of one image.
bool CSuRe_Image::Render(Helper::CGrowingBuffer<unsigned int>& buffer, QImage& picture, int w, int h, int split,
                         const SRelRect& source, double k)
{
    if (w <= 0 || h <= 0) return false;
    SSRCompareData& d = m_pWindow->Data();
    buffer.tCreate(std::uint64_t(w) * std::uint64_t(h), Helper::eCP_ON_CREATE);
    d.output = buffer.GetData();
    d.outputWidth = w;
    d.outputHeight = h;
    d.splitColumn = split;
    d.top = float(source.y);
    d.left = float(source.x * k);
    d.bottom = float(source.y + source.h);
    d.right = float((source.x + source.w) * k);
    d.displayMode = m_Layout.displayMode;
    d.sampling = m_pWindow->TopControls()->m_iSampling;
    SCompareRenderDesc desc{d.original, d.originalWidth, d.originalHeight, d.processed, d.processedWidth,
                            d.processedHeight, d.output, w, h, split, d.top, d.left, d.bottom, d.right,
                            d.displayMode, d.sampling};
    // Here 0 means success.
    if (MP_RenderCompareImage(&desc) != 0) return false;
    picture = QImage(reinterpret_cast<uchar*>(d.output), w, h, 4 * w, QImage::Format_ARGB32);
    return true;
}

bool CSuRe_Image::RenderMain()
{
    if (!m_Layout.viewBox.isValid() || !m_Layout.visiblePart.isValid() || !m_Layout.virtualImage.isValid())
        return false;
    m_Layout.PrepareMainRender();
    // Side by side, mainView is relative to the doubled width. The factor 2 converts it, and the
    // right edge can then go past 1.
    return Render(m_MainBuffer, m_MainPicture, m_Layout.visiblePart.width(), m_Layout.visiblePart.height(),
                  m_Layout.mainSplit, m_Layout.mainView, m_Layout.SideBySide() ? 2.0 : 1.0);
}

bool CSuRe_Image::RenderLens()
{
    if (!m_Layout.lensBox.isValid() || !m_Layout.lensPatch.isValid()) return false;
    // lensSource is already relative to one image, so the factor is 1.
    return Render(m_LensBuffer, m_LensPicture, m_Layout.lensPatch.width(), m_Layout.lensPatch.height(),
                  m_Layout.lensSplit, m_Layout.lensSource, 1.0);
}

// Scales the processed image down as 16-bit RGB, three values per pixel, and then converts it to
// 32-bit for display. It covers the whole image, so panning does not call for it; only the marker
// moves.
bool CSuRe_Image::RenderRadar()
{
    const SSRCompareData& d = m_pWindow->Data();
    const QRect& r = m_Layout.radar;
    if (!r.isValid() || d.processed == nullptr || d.processedWidth <= 0 || d.processedHeight <= 0) return false;
    std::vector<uint16_t> scaled(std::size_t(r.width()) * std::size_t(r.height()) * 3);
    MP_MT_RescaleImage(float(r.width()), float(r.height()), float(r.width()), float(d.processedWidth),
                       float(d.processedHeight), 0, 0, float(d.processedWidth), float(d.processedHeight), d.processed,
                       scaled.data());
    m_RadarBuffer.tCreate(std::uint64_t(r.width()) * std::uint64_t(r.height()), Helper::eCP_ON_CREATE);
    MP_ConvertRGB48ToARGB32(r.width(), r.height(), scaled.data(), m_RadarBuffer.GetData());
    m_RadarPicture = QImage(reinterpret_cast<uchar*>(m_RadarBuffer.GetData()), r.width(), r.height(), 4 * r.width(),
                            QImage::Format_ARGB32);
    return true;
}

// The bits are 1 repaint, 2 lay out anew, 4 use the start centre for that layout, 8 backgrounds,
// 0x10 main view, 0x20 radar picture, 0x40 lens off and 0x80 lens at the last cursor. Controls and
// widget size are read again on each call.
void CSuRe_Image::Update(quint32 flags)
{
    ReadControls();
    SCompareLayout& l = m_Layout;
    l.SetWidgetSize(width(), height());
    if (flags & 8) {
        DrawChequer(l.mainArea, 60, m_BackgroundBuffer, m_BackgroundPicture);
        DrawChequer(l.lensBox, 45, m_LensBackgroundBuffer, m_LensBackgroundPicture);
    }
    if (flags & 2) {
        // Bit 4 counts only together with bit 2; otherwise the present centre is kept.
        if (flags & 4)
            l.Layout(m_pWindow->Data().startCentreX, m_pWindow->Data().startCentreY);
        else
            l.Layout(l.centreX, l.centreY);
    }
    if (flags & 0x40) l.LensOff();
    bool rendered = false;
    if (l.mainArea.isValid()) {
        // Comes before both renders: the radar picture takes its size from here and the main
        // render its marker.
        l.PlaceRadar();
        if (flags & 0x20) rendered |= RenderRadar();
    }
    if (l.virtualImage.isValid() && l.viewBox.isValid()) {
        // RenderMain takes its size from visiblePart, so this must be up to date first. Place then
        // settles whether the image fits.
        l.placedImage = l.virtualImage.translated(l.panOffset);
        l.visiblePart = l.placedImage.intersected(l.viewBox);
        if (flags & 0x10) rendered |= RenderMain();
        l.Place();
    }
    // Runs after the main view because the lens uses mainView to find the image pixel under the
    // cursor.
    if ((flags & 0x80) && l.FollowCursor(l.lastCursor)) rendered |= RenderLens();
    if (m_pWindow->TopControls() != nullptr) m_pWindow->TopControls()->m_bLensVisible = l.lensVisible;
    if ((flags & 1) || rendered) update();
}

// Paints from back to front: background, main picture, radar, lens. Source mode replaces what lies
// below instead of blending with it.
void CSuRe_Image::paintEvent(QPaintEvent*)
{
    const SCompareLayout& l = m_Layout;
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const QColor bg = Rgb(MP_UI_GetBackgroundColor()).darker(300);
    painter.fillRect(l.widgetBox, bg);
    if (!m_BackgroundPicture.isNull()) painter.drawImage(l.mainArea, m_BackgroundPicture);
    const auto centreLine = [&](const QRect& r) {
        const int x = r.left() + r.width() / 2;
        painter.setPen(QPen(Rgb(MP_UI_GetGreyColor(1)), 3, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(x, r.top(), x, r.bottom() + 1);
        painter.setPen(QPen(Rgb(MP_UI_GetGreyColor(2)), 1, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(x, r.top(), x, r.bottom() + 1);
    };
    if (l.visiblePart.isValid() && l.widgetBox.isValid() && !m_MainPicture.isNull()) {
        painter.drawImage(l.DisplayedImage(), m_MainPicture);
        centreLine(l.widgetBox);
        GUI::PaintBevelFrame(painter, l.widgetBox, Qt::gray, Qt::darkGray);
    }
    if (l.radar.isValid() && l.radarMarker.isValid() && !m_RadarPicture.isNull() && l.doesNotFit && l.radarEnabled) {
        painter.fillRect(l.radarFrame, bg);
        painter.drawImage(l.radar, m_RadarPicture);
        painter.setCompositionMode(QPainter::CompositionMode_Multiply);
        // Multiplying by mid grey darkens the radar to about half, and the clip leaves out the
        // marker so that the visible part stays bright. Mode and clipping are put back before the
        // outlines are drawn.
        painter.setClipRegion(QRegion(l.radarFrame).subtracted(QRegion(l.radarMarker)));
        painter.fillRect(l.radarFrame, QColor(128, 128, 128));
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.setClipping(false);
        GUI::PaintFrameRect(painter, l.radarMarker, Qt::white);
        GUI::PaintBevelFrame(painter, l.radarFrame, Qt::gray, Qt::darkGray);
    }
    const CSuRe_TopControls* c = m_pWindow->TopControls();
    const bool zoom = c != nullptr && c->m_bZoomEnabled;
    // While the mouse drags, the lens is not painted even if it still has a valid place.
    if (l.lensFrame.isValid() && l.lensPatch.isValid() && !m_LensPicture.isNull() && zoom && l.lensVisible &&
        l.dragMode == 0) {
        // The lens stays off the radar while the radar is shown.
        QRegion clip(l.mainArea);
        if (l.RadarShown()) clip = clip.subtracted(QRegion(l.radarFrame));
        painter.setClipRegion(clip);
        painter.fillRect(l.lensFrame, bg);
        if (!m_LensBackgroundPicture.isNull())
            painter.drawImage(l.lensFrame.adjusted(kBorder, kBorder, -kBorder, -kBorder), m_LensBackgroundPicture);
        painter.drawImage(l.lensPatch.translated(kBorder, kBorder), m_LensPicture);
        centreLine(l.lensFrame);
        GUI::PaintBevelFrame(painter, l.lensFrame, Qt::gray, Qt::darkGray);
    }
}

void CSuRe_Image::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    SCompareLayout& l = m_Layout;
    l.lastCursor = p;
    if (l.mainArea.contains(p, true)) {
        // The radar lies over the image, so its frame takes the press. On the frame's border
        // nothing happens, so no pan starts beneath it.
        if (l.RadarShown() && l.radarFrame.contains(p, true)) {
            if (l.radar.contains(p, true)) {
                l.CentreOnRadar(p);
                Update(16);
                l.dragMode = 2;
            }
        } else if (l.DisplayedImage().contains(p, true)) {
            l.dragMode = 1;
            l.panAnchor = p;
        }
    }
    GUI::CBaseLabel::mousePressEvent(event);
}

void CSuRe_Image::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    SCompareLayout& l = m_Layout;
    l.lastCursor = p;
    quint32 flags = 0;
    if (l.dragMode == 1) {
        l.PanTo(p);
        flags |= 16;
    } else if (l.dragMode == 2) {
        l.CentreOnRadar(p);
        flags |= 16;
    }
    const CSuRe_TopControls* c = m_pWindow->TopControls();
    // The lens rests during a drag.
    if (c != nullptr && c->m_bZoomEnabled && l.dragMode == 0) flags |= 0x80;
    if (flags != 0) Update(flags);
    GUI::CBaseLabel::mouseMoveEvent(event);
}

void CSuRe_Image::mouseReleaseEvent(QMouseEvent* event)
{
    SCompareLayout& l = m_Layout;
    l.lastCursor = event->position().toPoint();
    // Read before the drag mode is cleared; a finished drag renders the main view once more, and
    // the lens may return at the new position.
    quint32 flags = l.dragMode != 0 ? 16 : 0;
    l.dragMode = 0;
    const CSuRe_TopControls* c = m_pWindow->TopControls();
    if (c != nullptr && c->m_bZoomEnabled) flags |= 0x80;
    Update(flags);
    GUI::CBaseLabel::mouseReleaseEvent(event);
}

void CSuRe_Image::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    SCompareLayout& l = m_Layout;
    l.lastCursor = p;
    // A double click centres the image again, except over the radar.
    if (l.mainArea.contains(p, true) && !(l.RadarShown() && l.radarFrame.contains(p, true))) {
        l.SetCentre(0.5, 0.5);
        Update(16);
    }
    GUI::CBaseLabel::mouseDoubleClickEvent(event);
}

void CSuRe_Image::leaveEvent(QEvent* event)
{
    std::cout << "CSuRe_Image::leaveEvent()" << std::endl;
    const CSuRe_TopControls* c = m_pWindow->TopControls();
    if (c != nullptr && c->m_bZoomEnabled && m_Layout.lensVisible) {
        m_Layout.lensVisible = false;
        // Only repaints. Bit 0x80 would place the lens again at the last cursor, which may still
        // be inside the image.
        Update(1);
    }
    GUI::CBaseLabel::leaveEvent(event);
}
