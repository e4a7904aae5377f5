/*
 * Shows the result image, the input image or a colour wheel with zoom, panning, a mask overlay, a
 * magnifier and colour picking. Mouse handlers change the zoom and mouse state and emit SigUpdate
 * with flags; Update() takes such flags and does the work in a fixed order: wheel, calculation,
 * shown picture, overlay, cursor, repaint. SetZoom() and UpdateShownImage() both end in
 * UpdateGeometry(), whose rectangles all position mapping and painting rely on. Whether a pick is
 * running is not stored here but asked from the layer list through PickingLayer(). The QImages
 * wrap memory of the buffer members, so a picture must be dropped before its buffer is destroyed.
 */
#include "ui/modules/colorimageview.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <cstdio>

#include "engine/core/services/display.h"
#include "engine/ops/masks/colormodule.h"
#include "engine/ops/masks/grey16.h"
#include "gui/base/exceptions.h"
#include "gui/base/helpers.h"
#include "gui/kit/cursors.h"
#include "gui/kit/kit_helpers.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/modules/colorcontrols.h"
#include "ui/modules/colordisplaycontrols.h"
#include "ui/modules/colorlayerpanel.h"
#include "ui/modules/colormodulewindow.h"
#include "ui/modules/colorview_math.h"

namespace ColorModule {

namespace {
constexpr float kZoomIn = 1.1f;
// Nearly the reciprocal of kZoomIn, so a step in followed by a step out returns to practically the
// same zoom.
constexpr float kZoomOut = 0.9090909f;
// Must stay odd to have a centre cell. The literal 3 in the sampling offset and in the white
// centre frame is the index of that cell and has to change with it.
constexpr int kMagnifierCells = 7;

bool HasImage(Helper::CRGB48Buffer& buffer)
{
    return buffer.GetData() != nullptr && buffer.GetSize().width() > 0 && buffer.GetSize().height() > 0;
}
}  // namespace

// ---- Magnifier

CImage::CNestedCursorZoomLabel::CNestedCursorZoomLabel(CImage* view)
    : QLabel(view, Qt::ToolTip | Qt::WindowStaysOnTopHint),
      m_pView(view),
      m_Cells(kMagnifierCells, kMagnifierCells, QImage::Format_RGB32)
{
    setFixedSize(141, 141);
    m_Cells.fill(Qt::black);
    hide();
}

// Refills the 7 x 7 cells around the mouse position, given in coordinates of the view. Cells
// outside the widget or the image stay black from the fill; cells inside that cannot be picked get
// the pickable-mask colour.
void CImage::CNestedCursorZoomLabel::Update(const QPointF& mouse)
{
    m_Cells.fill(Qt::black);
    const QRectF contents = GUI::GetContentsRectF(m_pView);
    const QRectF target = m_pView->GetTargetRect();
    const CDisplayControls* display = m_pView->m_pWindow->DisplayControls();
    const QRgb unpickable = display != nullptr && display->m_iPMColor == 1 ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
    const QImage& shown = m_pView->ShownImage();
    for (int i = 0; i < kMagnifierCells; ++i)
        for (int j = 0; j < kMagnifierCells; ++j) {
            // Neighbouring cells are one widget pixel apart, not one image pixel. With the mouse
            // at (100, 50), cell i = 0, j = 0 samples (97, 47) and cell i = 3, j = 3 samples the
            // mouse position itself.
            const QPointF p(mouse.x() - 3 + j, mouse.y() - 3 + i);
            if (!contents.contains(p) || !target.contains(p)) continue;
            const QPointF rel = m_pView->MapToImageRel(p);
            QRgb colour = unpickable;
            if (m_pView->m_bMouseInside && m_pView->IsPickable(rel) && !shown.isNull()) {
                const QPoint px = m_pView->RelToPixel(rel);
                // The shown image may be ARGB32, while the cells are RGB32, whose top byte has to
                // be 0xff.
                colour = shown.pixel(px) | 0xff000000u;
            }
            m_Cells.setPixel(j, i, colour);
        }
    repaint();
}

void CImage::CNestedCursorZoomLabel::paintEvent(QPaintEvent* event)
{
    const QRect r = contentsRect();
    // With a contents width of 141 this is round(20.14) = 20, so the eight grid lines fall on 0,
    // 20, ... 140 and the last one lands on the last pixel.
    const int a = Helper::RoundToInt(float(r.width()) / kMagnifierCells);
    const int b = Helper::RoundToInt(float(r.height()) / kMagnifierCells);
    {
        // The inner block ends this painter before the base class paints, because only one painter
        // may be active on a widget.
        QPainter painter(this);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(r, m_Cells);
        painter.setPen(QPen(Qt::black, 1));
        for (int i = 0; i <= kMagnifierCells; ++i) {
            painter.drawLine(r.left() + i * a, r.top(), r.left() + i * a, r.bottom());
            painter.drawLine(r.left(), r.top() + i * b, r.right(), r.top() + i * b);
        }
        painter.setPen(QPen(Qt::white, 1));
        // Marks the centre cell just inside its black lines. With a = 20 the rectangle runs from
        // 61 to 78, and as drawRect() extends one pixel further with this pen, the white frame
        // covers 61 to 79 between the lines at 60 and 80.
        painter.drawRect(QRect(QPoint(r.left() + 3 * a + 1, r.top() + 3 * b + 1),
                               QPoint(r.left() + 4 * a - 2, r.top() + 4 * b - 2)));
        painter.drawRect(QRect(QPoint(r.left(), r.top()), QPoint(r.right() - 1, r.bottom() - 1)));
    }
    QLabel::paintEvent(event);
}

// ---- View

CImage::CImage(QWidget* parent, CColorModule* window) : GUI::CBaseLabel(parent), m_pWindow(window)
{
    // Without tracking, move events arrive only while a button is held, and the magnifier, cursor
    // and mouse colour would not follow a hovering mouse.
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    SetFrameWidth(0);
    m_pMagnifier = new CNestedCursorZoomLabel(this);
    Init();
}

CImage::~CImage()
{
    CleanUp();
    // The override cursor belongs to the whole application and would outlive the view.
    RestoreCursor();
}

// Resets the view state only; pictures, buffers and the cursor override flag are left alone. A
// saved zoom of -1 means that none is stored.
void CImage::Init()
{
    m_bMouseInside = m_bShowInput = m_bDragging = m_bMoved = m_bDstPicking = false;
    m_fZoom = 1.0f;
    m_fSavedZoom = -1.0f;
    m_fShownScale = m_fFitScale = 1.0f;
    m_MousePos = m_ImageOffset = m_PressPos = QPointF();
    m_TargetRect = m_ZoomArea = QRectF();
    m_ZoomCentre = QPointF(0.5, 0.5);
    m_FitRatio = QPointF(1.0, 1.0);
}

void CImage::CleanUp()
{
    std::printf("ColorModule::CImage::CleanUp()\n");
    // Dropped first because it can refer to either the display buffer or, during a destination
    // pick, the colour wheel buffer.
    m_ShownImage = QImage();
    m_DisplayBuffer.Destroy();
    m_OverlayImage = QImage();
    m_MaskBuffer.Destroy();
    m_OverlayBuffer.Destroy();
    m_ColorWheelImage = QImage();
    m_ColorWheelBuffer.Destroy();
}

// Returns the index of the first layer that is picking its source colour (src true) or destination
// colour (src false), or -1 if there is none or no layer list exists yet.
int CImage::PickingLayer(bool src) const
{
    const CColorControls* list = m_pWindow->ColorControls();
    for (int i = 0; list != nullptr && i < list->GetLayerCount(); ++i) {
        const CColorLayer* layer = list->GetLayer(i);
        if (src ? layer->IsPickingSrc() : layer->IsPickingDst()) return i;
    }
    return -1;
}

// ---- Scales and zoom

float CImage::GetScale(const QSizeF& size) const { return ViewMath::GetScale(size, m_ShownImage.size()); }

float CImage::GetZoomForScale(float scale) const
{
    return ViewMath::GetZoomForScale(GUI::GetContentsRectF(this).size(), m_ShownImage.size(), scale);
}

float CImage::GetMaxZoom() const
{
    return ViewMath::GetMaxZoom(GUI::GetContentsRectF(this).size(), m_ShownImage.size(), Helper::MaxZoomFactor());
}

void CImage::SetZoom(const QPointF& centre, float zoom)
{
    // Centre and zoom are stored before UpdateGeometry() because it reads both; it may then
    // replace the centre with the one the geometry settled on. The signal comes after it so that
    // listeners get the new area.
    m_ZoomCentre = centre;
    m_fZoom = ViewMath::ClampZoom(zoom, GetMaxZoom());
    UpdateGeometry();
    emit SigSetZoomArea(m_ZoomArea);
    update();
}

float CImage::GetZoomRel() const { return ViewMath::GetZoomRel(m_fZoom, GetMaxZoom()); }

void CImage::SetZoomRel(float rel)
{
    SetZoom(m_ZoomCentre, ViewMath::ZoomFromRel(rel, GetMaxZoom()));
    emit SigUpdate(0);
}

// Depends on the size of the shown image as well as on zoom and centre, so it has to run after
// each change of any of them.
void CImage::UpdateGeometry()
{
    const ViewMath::SGeometry g =
        ViewMath::ComputeGeometry(GUI::GetContentsRectF(this), m_ShownImage.size(), m_fZoom, m_ZoomCentre);
    m_fShownScale = g.shownScale;
    m_fFitScale = g.fitScale;
    m_ImageOffset = g.offset;
    m_FitRatio = g.fitRatio;
    m_TargetRect = g.target;
    m_ZoomArea = g.zoomArea;
    m_ZoomCentre = g.centre;
}

void CImage::ZoomStep(float factor)
{
    SetZoom(m_ZoomCentre, m_fZoom * factor);
    emit SigUpdate(0);
}

void CImage::OnSetZoomCenter(QPointF fPntCenterRel)
{
    if (isVisible()) SetZoom(fPntCenterRel, m_fZoom);
}

void CImage::OnWheel(int iDelta)
{
    // Only the sign of the delta counts: 120 and 240 both multiply the zoom by 1.1 before
    // clamping.
    if (isVisible()) ZoomStep(iDelta < 0 ? kZoomOut : kZoomIn);
}

void CImage::OnZoomIn()
{
    if (isVisible()) ZoomStep(kZoomIn);
}

void CImage::OnZoomOut()
{
    if (isVisible()) ZoomStep(kZoomOut);
}

void CImage::OnZoom1To1()
{
    if (!isVisible()) return;
    SetZoom(m_ZoomCentre, GetZoomForScale(1.0f));
    emit SigUpdate(0);
}

void CImage::OnDoubleClick(QPointF rfPntPos)
{
    if (m_bDstPicking || !isVisible() || !IsInsideImage(rfPntPos)) return;
    // Toggles between two states: from zoom 1 it goes to one image pixel per widget pixel, centred
    // on the clicked point; from any other zoom it returns to 1 and keeps the centre.
    if (Helper::IsEqual(m_fZoom, 1.0f))
        SetZoom(MapToImageRel(rfPntPos), GetZoomForScale(1.0f));
    else
        SetZoom(m_ZoomCentre, 1.0f);
}

// ---- Positions

QPointF CImage::MapToImageRel(const QPointF& position) const
{
    return ViewMath::MapToImageRel(position, GUI::GetContentsRectF(this), m_TargetRect);
}

QPoint CImage::RelToPixel(const QPointF& rel) const { return ViewMath::RelToPixel(rel, m_ShownImage.size()); }

bool CImage::IsInsideImage(const QPointF& position) const
{
    // Both tests are needed: a zoomed image can reach beyond the widget, and a small one can leave
    // part of the widget empty.
    return GUI::GetContentsRectF(this).contains(position) && m_TargetRect.contains(position);
}

// Decides whether the image point may be picked. A source pick takes precedence and asks the mask
// overlay; a destination pick asks the shown colour wheel. With no pick running nothing is
// pickable.
bool CImage::IsPickable(const QPointF& rel) const
{
    if (PickingLayer(true) >= 0) {
        // Until UpdateMaskOverlay() has succeeded once, no source colour can be picked.
        if (m_OverlayImage.isNull() || m_ShownImage.isNull()) return false;
        const QPoint p = ViewMath::RelToPixel(rel, m_ShownImage.size());
        if (!m_OverlayImage.valid(p)) return false;
        // The overlay covers what cannot be picked, so an alpha of 127 is still pickable and 128
        // is not.
        return qAlpha(m_OverlayImage.pixel(p)) < 128;
    }
    if (PickingLayer(false) >= 0) {
        if (m_ShownImage.isNull()) return false;
        const QPoint p = RelToPixel(rel);
        // Pure black pixels, such as those the wheel leaves unpainted, are refused.
        return m_ShownImage.valid(p) && QColor(m_ShownImage.pixel(p)).valueF() > 0.0f;
    }
    return false;
}

// Beyond a shown scale of 5 the image pixels are large enough on screen, so the magnifier stays
// hidden.
bool CImage::IsCursorZoomWanted() const { return m_fShownScale <= 5.0f && PickingLayer(true) >= 0; }

// ---- Pictures

void CImage::CreateColorWheelImage()
{
    const QRectF contents = GUI::GetContentsRectF(this);
    // The wheel is square and takes the shorter side: contents of 800 x 600 give 600.
    const int side = int(std::min(contents.height(), contents.width()));
    std::printf("ColorModule::CImage::CreateColorWheelImage() -> Size: %d\n", side);
    if (side <= 0) throw Helper::CExceptionInvalidParameter();
    m_ColorWheelBuffer.Create(QSize(side, side), Helper::eCP_ON_CREATE);
    std::fill_n(m_ColorWheelBuffer.GetData(), size_t(side) * size_t(side), 0u);
    m_ColorWheelImage = QImage(reinterpret_cast<uchar*>(m_ColorWheelBuffer.GetData()), side, side, 4 * side,
                               QImage::Format_RGB32);
    Helper::CreateColorWheelImage(m_ColorWheelImage, 10, 0, {1.0f, 0.0f}, 1.0f, true, true);
}

// Chooses the picture to show and recomputes the geometry for its size. Returns false without
// replacing the shown picture when the chosen one is not available.
bool CImage::UpdateShownImage()
{
    if (m_bDstPicking) {
        if (m_ColorWheelImage.isNull()) return false;
        // Saved only once per pick. If the zoom was 2.5, the first call stores 2.5 and sets 1;
        // later calls find a saved value and do not overwrite it with 1.
        if (m_fSavedZoom <= 0.0f) m_fSavedZoom = m_fZoom;
        m_fZoom = 1.0f;
        m_ShownImage = m_ColorWheelImage;
    } else {
        if (m_fSavedZoom > 0.0f) {
            // The first call after a destination pick brings back the zoom from before it, and -1
            // marks the store as empty again.
            m_fZoom = m_fSavedZoom;
            m_fSavedZoom = -1.0f;
        }
        int width = 0, height = 0;
        const uint16_t* source = nullptr;
        if (m_bShowInput) {
            source = m_pWindow->InputImage(width, height);
        } else {
            Helper::CRGB48Buffer& result = m_pWindow->Calc().ResultImage();
            source = result.GetData();
            width = result.GetSize().width();
            height = result.GetSize().height();
        }
        if (source == nullptr || width <= 0 || height <= 0) return false;
        m_DisplayBuffer.Create(QSize(width, height), Helper::eCP_ON_CREATE);
        MP_ConvertRGB48ToARGB32(width, height, source, m_DisplayBuffer.GetData());
        // Wraps m_DisplayBuffer without copying, so the picture is valid only as long as that
        // memory is.
        m_ShownImage = QImage(reinterpret_cast<uchar*>(m_DisplayBuffer.GetData()), width, height, 4 * width,
                              QImage::Format_ARGB32);
    }
    UpdateGeometry();
    return true;
}

// Fills m_MaskBuffer from the colours of the result image. CalcModifiedMask() writes to the same
// buffer, so it holds only the mask made last.
bool CImage::GeneratePickableMask()
{
    std::printf("ColorModule::CImage::GeneratePickableMask()\n");
    Helper::CRGB48Buffer& result = m_pWindow->Calc().ResultImage();
    if (!HasImage(result)) return false;
    const QSize size = result.GetSize();
    m_MaskBuffer.Create(size, Helper::eCP_ON_CREATE);
    std::fill_n(m_MaskBuffer.GetData(), size_t(size.width()) * size_t(size.height()), uint16_t(0));
    return MP_CM_CreateGrey16MaskByPickablilty(0.1f, 1.0f, 0.1f, 1.0f, result.GetData(), m_MaskBuffer.GetData(),
                                               size.width(), size.height()) == 0;
}

// Builds the selection mask of the open layer in m_MaskBuffer. Fails without an open, active layer
// or a mask source image, and also when the calculation or the mask function fails.
bool CImage::CalcModifiedMask()
{
    CColorControls* list = m_pWindow->ColorControls();
    const int open = list->GetOpenLayer();
    if (open < 0) return false;
    // A copy, so the selection below uses the settings as they were before the calculation ran.
    const SColorLayerData d = list->GetLayer(open)->Data();
    if (!d.m_bActive) return false;
    Helper::CRGB48Buffer& source = m_pWindow->Calc().MaskSourceImage();
    if (!HasImage(source)) return false;
    const QSize size = source.GetSize();
    m_MaskBuffer.Create(size, Helper::eCP_ON_CREATE);
    std::fill_n(m_MaskBuffer.GetData(), size_t(size.width()) * size_t(size.height()), uint16_t(0));
    // Has to precede the mask call, which reads the source pixels only after this calculation has
    // finished.
    if (!m_pWindow->CalcImage(m_pWindow->PrepareCalc(open, true))) return false;
    return MP_CM_CreateGrey16MaskBySelection(d.m_fSrcHueMin, d.m_fSrcHueMax, d.m_fSrcSatMin, d.m_fSrcSatMax,
                                             d.m_fSrcVal, d.m_fSrcSoftness, d.m_bInverted ? 1 : 0, source.GetData(),
                                             m_MaskBuffer.GetData(), size.width(), size.height()) == 0;
}

// Turns a mask into a tinted ARGB picture: the pickable mask during a source pick, otherwise the
// modified mask of the open layer. On false the previous overlay is kept, so paintEvent() checks
// for itself whether an overlay is wanted.
bool CImage::UpdateMaskOverlay()
{
    Helper::CRGB48Buffer& result = m_pWindow->Calc().ResultImage();
    Helper::CRGB48Buffer& source = m_pWindow->Calc().MaskSourceImage();
    if (!HasImage(result) || !HasImage(source) || result.GetSize() != source.GetSize()) return false;
    const CDisplayControls* display = m_pWindow->DisplayControls();
    QColor tint;
    if (PickingLayer(true) >= 0) {
        if (!GeneratePickableMask()) return false;
        tint = display->GetPickableMaskColor();
    } else {
        const CColorControls* list = m_pWindow->ColorControls();
        const int open = list->GetOpenLayer();
        if (open < 0) return false;
        const SColorLayerData& d = list->GetLayer(open)->Data();
        // The order saves work: the mask, which costs an image calculation, is computed only for
        // an active layer that has its display switched on.
        if (!d.m_bActive || !d.m_bShowModifiedMask || !CalcModifiedMask()) return false;
        tint = display->GetModifiedMaskColor();
    }
    const QSize size = m_MaskBuffer.GetSize();
    if (m_MaskBuffer.GetData() == nullptr || size.width() <= 0 || size.height() <= 0) return false;
    m_OverlayBuffer.Create(size, Helper::eCP_ON_CREATE);
    MP_UI_DrawMaskToARGB(size.width(), size.height(), 0, 0, size.width(), size.height(), size.width(), size.height(),
                         m_MaskBuffer.GetData(), m_OverlayBuffer.GetData(), 1, 1.0f, tint.red(), tint.green(),
                         tint.blue());
    m_OverlayImage = QImage(reinterpret_cast<uchar*>(m_OverlayBuffer.GetData()), size.width(), size.height(),
                            4 * size.width(), QImage::Format_ARGB32);
    return true;
}

// Recomputes the mask even if its display is off, and leaves the overlay picture as it is. Nothing
// is saved unless the window's parent is the main window.
void CImage::OnSaveModifiedMask()
{
    if (!CalcModifiedMask()) return;
    const QSize size = m_MaskBuffer.GetSize();
    if (m_MaskBuffer.GetData() == nullptr || size.width() <= 0 || size.height() <= 0) return;
    if (auto* main = qobject_cast<HDRMainWindow*>(m_pWindow->parent()))
        main->saveMask(size.width(), size.height(), m_MaskBuffer.GetData());
}

// ---- Update

void CImage::Update(uint uiUpdateFlags)
{
    // The flags combine: 1 recalculates, 2 rebuilds the shown picture, 4 forces a repaint, 64
    // rebuilds the overlay, 128 redraws the wheel. So 67 recalculates, then refreshes picture and
    // overlay; 0 only refreshes cursor, magnifier and mouse colour. The wheel comes first because
    // flag 2 may show it.
    if (uiUpdateFlags & 128u) CreateColorWheelImage();
    if (uiUpdateFlags & 1u) {
        // A layer picking its source passes its own index, an open layer its index plus one: for
        // layer 2 that is 2 during a source pick and 3 otherwise. With neither, -1 is passed.
        int limit = PickingLayer(true);
        if (limit < 0) {
            const int open = m_pWindow->ColorControls()->GetOpenLayer();
            limit = open >= 0 ? open + 1 : -1;
        }
        m_pWindow->CalcImage(m_pWindow->PrepareCalc(limit, false));
    }
    bool changed = (uiUpdateFlags & 2u) && UpdateShownImage();
    // UpdateMaskOverlay() stands on the left of the || so that it runs even when the picture has
    // already changed.
    if (uiUpdateFlags & 64u) changed = UpdateMaskOverlay() || changed;
    // Cursor and magnifier follow the pictures because IsPickable() reads both the shown image and
    // the overlay.
    UpdateCursor();
    UpdateCursorZoom();
    if (changed || (uiUpdateFlags & 4u)) repaint();

    QColor colour(0, 0, 0);
    bool valid = false;
    if (m_bMouseInside && !m_ShownImage.isNull()) {
        // Asks for the current pointer position, since Update() can also run without a mouse
        // event.
        const QPoint p = RelToPixel(MapToImageRel(mapFromGlobal(QCursor::pos().toPointF())));
        if (m_ShownImage.valid(p)) {
            colour = QColor(m_ShownImage.pixel(p));
            colour.setAlpha(255);
            valid = true;
        }
    }
    // Sent on each call, also with valid false, so that the receiver can clear its read-out.
    emit SigMouseColor(valid, colour);
}

void CImage::RestoreCursor()
{
    // Qt keeps override cursors on a stack. The flag makes sure that exactly the one entry pushed
    // by UpdateCursor() is removed.
    if (!m_bCursorOverridden) return;
    m_bCursorOverridden = false;
    QApplication::restoreOverrideCursor();
}

void CImage::UpdateCursor()
{
    if (!m_bMouseInside || (PickingLayer(true) < 0 && PickingLayer(false) < 0)) {
        RestoreCursor();
        return;
    }
    const QCursor wanted = IsPickable(MapToImageRel(m_MousePos)) ? g_CursorPipette : QCursor(Qt::ForbiddenCursor);
    if (m_bCursorOverridden) {
        const QCursor* current = QApplication::overrideCursor();
        // Replaces the top entry instead of pushing another, and only if the shape differs, so
        // mouse moves over equal areas do not set the cursor again.
        if (current == nullptr || current->shape() != wanted.shape()) QApplication::changeOverrideCursor(wanted);
    } else {
        QApplication::setOverrideCursor(wanted);
        m_bCursorOverridden = true;
    }
}

void CImage::UpdateCursorZoom()
{
    if (m_bMouseInside && IsCursorZoomWanted()) {
        m_pMagnifier->show();
        // The magnifier is a window of its own and needs global coordinates; the offset keeps it
        // clear of the pointer.
        m_pMagnifier->move(mapToGlobal(m_MousePos.toPoint()) + QPoint(10, 10));
        m_pMagnifier->Update(m_MousePos);
    } else {
        m_pMagnifier->hide();
    }
}

// ---- Events

void CImage::mousePressEvent(QMouseEvent* event)
{
    const QPointF pos = event->position();
    const bool left = event->button() == Qt::LeftButton, right = event->button() == Qt::RightButton;
    if (IsInsideImage(pos) && (left || right)) {
        // A second button pressed during a drag does not restart it.
        if (!m_bDragging) {
            m_PressPos = GUI::MapToRelativeF(this, pos);
            m_bDragging = true;
            m_bMoved = false;
        }
        // The input image is shown while the right button is held; flag 2 swaps the picture, here
        // and again on release.
        if (right && !m_bShowInput) {
            m_bShowInput = true;
            emit SigUpdate(2);
        }
    }
    GUI::CBaseLabel::mousePressEvent(event);
}

void CImage::mouseMoveEvent(QMouseEvent* event)
{
    m_MousePos = event->position();
    m_bMouseInside = IsInsideImage(m_MousePos);
    if (m_bDragging) {
        // Any move during a drag, however small, stops the release from counting as a pick.
        m_bMoved = true;
        if (m_fZoom > 0.0f) {
            const QPointF r = GUI::MapToRelativeF(this, m_MousePos);
            const QPointF centre = ViewMath::PanCentre(m_ZoomCentre, m_PressPos, r, m_FitRatio, m_fZoom);
            // The reference point moves along, so each event pans only by the distance since the
            // previous one.
            m_PressPos = r;
            SetZoom(centre, m_fZoom);
        }
    }
    emit SigUpdate(0);
    GUI::CBaseLabel::mouseMoveEvent(event);
}

void CImage::mouseReleaseEvent(QMouseEvent* event)
{
    const QPointF pos = event->position();
    // Only a left click without movement picks a colour; after a drag the release just ends the
    // panning.
    if (event->button() == Qt::LeftButton && IsInsideImage(pos) && !m_bMoved && m_bDragging
        && Helper::IsEqualPointF(GUI::MapToRelativeF(this, pos), m_PressPos)) {
        const bool src = PickingLayer(true) >= 0;
        const bool dst = !src && PickingLayer(false) >= 0;
        const QPointF rel = MapToImageRel(pos);
        if ((src || dst) && m_bMouseInside && IsPickable(rel) && !m_ShownImage.isNull()) {
            const QPoint p = RelToPixel(rel);
            if (m_ShownImage.valid(p)) {
                QColor colour(m_ShownImage.pixel(p));
                colour.setAlpha(255);
                if (src)
                    emit SigSetSrcColor(colour, rel);
                else
                    emit SigSetDstColor(colour, rel);
            }
        }
    }
    // Releasing either button ends the drag and, below, the display of the input image.
    m_bDragging = false;
    if (m_bShowInput) {
        m_bShowInput = false;
        emit SigUpdate(2);
    }
    GUI::CBaseLabel::mouseReleaseEvent(event);
}

void CImage::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (!m_bDstPicking) OnDoubleClick(event->position());
    // OnDoubleClick() sends no update itself, so the cursor and mouse colour refresh is requested
    // here.
    emit SigUpdate(0);
    GUI::CBaseLabel::mouseDoubleClickEvent(event);
}

void CImage::wheelEvent(QWheelEvent* event)
{
    if (!m_bDstPicking) OnWheel(event->angleDelta().y());
    // Accepted even when the zoom is locked by a destination pick, so the event does not travel on
    // to a parent widget.
    event->accept();
}

void CImage::leaveEvent(QEvent* event)
{
    // Cleared first, because both calls below read it to restore the cursor and hide the
    // magnifier.
    m_bMouseInside = false;
    UpdateCursor();
    UpdateCursorZoom();
    emit SigUpdate(0);
    GUI::CBaseLabel::leaveEvent(event);
}

void CImage::hideEvent(QHideEvent* event)
{
    // The magnifier is a separate window and the cursor override is application-wide, so neither
    // disappears with the view on its own.
    m_pMagnifier->hide();
    RestoreCursor();
    GUI::CBaseLabel::hideEvent(event);
}

void CImage::PaintPositionMarker(QPainter& painter, const QPointF& rel) const
{
    if (m_TargetRect.width() == 0.0 && m_TargetRect.height() == 0.0) return;
    // Positions outside 0 to 1 get no marker. The negated form also rejects NaN, for which each
    // comparison is false.
    if (!(rel.x() >= 0.0 && rel.x() < 1.0 && rel.y() >= 0.0 && rel.y() < 1.0)) return;
    const QPoint p = RelToPixel(rel);
    const double s = m_fShownScale;
    // Aims at the middle of the image pixel: pixel 10 at scale 4 with the target starting at 100
    // gives 100 + 40 + 2 = 142.
    const QPointF c(m_TargetRect.left() + p.x() * s + s / 2, m_TargetRect.top() + p.y() * s + s / 2);
    const double h = 8.0;
    // The dark cross, shifted by one pixel, is drawn first so that the white one lies on top and
    // stays visible on bright images.
    for (const auto& [pen, shift] : {std::pair(QPen(QColor(0x2E2E2E), 1), 1.0), std::pair(QPen(Qt::white, 1), 0.0)}) {
        painter.setPen(pen);
        painter.drawLine(QPointF(c.x() - h + shift, c.y() + shift), QPointF(c.x() + h + shift, c.y() + shift));
        painter.drawLine(QPointF(c.x() + shift, c.y() - h + shift), QPointF(c.x() + shift, c.y() + h + shift));
    }
}

void CImage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRectF contents = GUI::GetContentsRectF(this);
    if (!m_ShownImage.isNull() && !m_TargetRect.isEmpty() && !contents.isEmpty()) {
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.setOpacity(1.0);
        painter.drawImage(m_TargetRect, m_ShownImage);
    }
    const int src = PickingLayer(true), dst = PickingLayer(false);
    const CColorControls* list = m_pWindow->ColorControls();
    const int open = list->GetOpenLayer();
    const bool showMask = open >= 0 && list->GetLayer(open)->Data().m_bActive
                          && list->GetLayer(open)->Data().m_bShowModifiedMask;
    // No overlay during a destination pick, because the colour wheel is shown then and the mask
    // belongs to the image.
    if (dst < 0 && (src >= 0 || showMask) && !m_OverlayImage.isNull()) {
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.drawImage(m_TargetRect, m_OverlayImage);
    }
    // Set again because the overlay branch may have been skipped, leaving the painter in Source
    // mode.
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (src >= 0)
        PaintPositionMarker(painter, list->GetLayer(src)->Data().m_pntSrcImagePosRel);
    else if (dst >= 0)
        PaintPositionMarker(painter, list->GetLayer(dst)->Data().m_pntDstImagePosRel);
}

}  // namespace ColorModule
