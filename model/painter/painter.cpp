/*
 * Turns cursor moves and clicks into changes of the selected mask and then has the engine
 * recompute the result image. SetActive picks the mode, a Begin method opens a block, the paint,
 * pick or fill calls work only while the matching block state is set, and the End method
 * recalculates and closes the block. Painting needs UpdateBrushCursor before each PaintAtCursor,
 * because it builds the brush stamp in the engine that the mask operations then apply. The stamps
 * collect their changed area in m_Touched, which decides how much of the image EndDrawBlock
 * recomputes.
 */
#include "model/painter/painter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/runlock.h"
#include "engine/core/services/mirror.h"
#include "engine/ops/masks/grey16.h"
#include "engine/ops/masks/maskatpos.h"
#include "engine/ops/masks/painter.h"
#include "engine/ops/masks/painter_brush.h"
#include "gui/base/exceptions.h"
#include "gui/base/helpers.h"
#include "model/painter/image_container.h"
#include "model/painter/mask_container.h"
#include "model/painter/painter_host.h"

namespace painter {


constexpr int kStampSide = MP_BRUSH_SIZE;

// Half side of the stamp square that can hold weights for a brush: its radius plus the reach of the
// softness blur (two passes of at most a tenth of the radius) and a small margin.
int StampExtent(float brushRel)
{
    // A radius of 100 gives 100 + 25 + 4 = 129. The cap at the stamp's centre keeps the square
    // from starting before the first row and column.
    const int radius = std::max(int(brushRel * float(MP_BRUSH_MAXRADIUS)), 1);
    return std::min(MP_BRUSH_CENTRE, radius + radius / 4 + 4);
}

bool Inside(const QPoint& p, int width, int height)
{
    return p.x() >= 0 && p.y() >= 0 && p.x() < width && p.y() < height;
}

}  // namespace painter

// The containers and the brush table are borrowed: the destructor does not delete them, so they
// have to outlive the painter. Each may be null.
CSePa_Painter::CSePa_Painter(CSePa_MaskContainer* masks, CSePa_ImageContainer* images, CSePa_PaintParamTable* params,
                             QObject* window)
    : QObject(nullptr), m_pMasks(masks), m_pImages(images), m_pParams(params)
{
    Q_UNUSED(window);
}

CSePa_Painter::~CSePa_Painter()
{
    m_StampBuffer.Destroy();
    m_ResultImage.Destroy();
}

// Brings the painter back to idle before it checks anything, so when it throws, no old mode, block
// or result image is left over. On success the result starts as a copy of the current image.
void CSePa_Painter::Init(int effectTypes)
{
    Release();
    m_iDataId = -1;
    m_iMode = 0;
    m_iBlockState = 0;
    m_bMaskWasInactive = false;
    m_LastStamp = QPoint(-1, -1);
    m_uStampCount = 0;
    m_BrushCursor.Reset();
    // Release has just filled the block with mask pointers; this drops them again.
    m_PaintData.Reset();
    m_iEffectTypes = effectTypes;
    if (m_pMasks == nullptr || !m_pMasks->IsViewReady()) throw CSePa_ExceptionMasksNotAvailable();
    int sw = 0, sh = 0, cw = 0, ch = 0;
    uint16_t* series = PainterHost().seriesImageBuffer(&sw, &sh);
    uint16_t* current = PainterHost().currentImageBuffer(&cw, &ch);
    Helper::SImageRef seriesRef, currentRef;
    seriesRef.Set(series, QSize(sw, sh));
    currentRef.Set(current, QSize(cw, ch));
    if (!Helper::IsValidImageRef(seriesRef) || !Helper::IsValidImageRef(currentRef) || seriesRef.m_Size != currentRef.m_Size)
        throw Helper::CExceptionInvalidImageMetric();
    // Overwritten at once by the copy, so the block is not zeroed first. The copy runs in bands: the
    // block is fresh after every Release, and its first touch costs more than the copying.
    m_ResultImage.Create(currentRef.m_Size, Helper::eCP_NO_CLEAR);
    // Held to the end of the function, so it covers the copy.
    MP_EngineRunLock lock;
    MP_MT_CopyImage(current, m_ResultImage.GetData(), cw, ch);
}

void CSePa_Painter::Release()
{
    // Refilling without the pictures takes the result pointer out of the block before the memory
    // behind it is freed below.
    PrepareData(false);
    MP_UI_ReleaseCreateMaskBuffer();
    m_ResultImage.Destroy();
    m_StampBuffer.Destroy();
}

// Mode 0 switches painting off and drops the id. The block state isn't touched, and the End
// methods test the mode as well, so the mode should stay the same until a block has been closed.
void CSePa_Painter::SetActive(int mode, int dataId)
{
    SePa_Trace(QStringLiteral("CSePa_Painter::SetActive() -> Mode: %1 - DataId: %2").arg(mode).arg(dataId));
    m_iMode = mode;
    m_iDataId = mode != 0 ? dataId : -1;
}

// The order of the tests matters: index and count are asked for only once type and subtype are
// known to be set.
bool CSePa_Painter::HasSelectedMask() const
{
    if (m_pMasks == nullptr || !m_pMasks->IsViewReady()) return false;
    const CSePa_MaskDescription& d = m_pMasks->Selected();
    return d.m_iType != -1 && d.m_iSubType != -1 && d.Index() >= 0 &&
           d.Index() < int(CSePa_MaskDescription::sGetCount(d.m_iType));
}

CSePa_PaintParam* CSePa_Painter::SelectedPaintParam()
{
    // Built on the first call that gets here and shared by all painters from then on.
    static CSePa_PaintParamTable fallback;  // serves a painter built without brush records
    CSePa_PaintParamTable& table = m_pParams != nullptr ? *m_pParams : fallback;
    return table.GetPaintParam(m_pMasks != nullptr ? m_pMasks->Selected() : CSePa_MaskDescription());
}

// Common start of the draw, pick and fill blocks. The state number ties the block to its kind; the
// End methods and the mask operations compare it.
void CSePa_Painter::BeginBlock(const char* name, const char* inactiveText, int state)
{
    SePa_Trace(QString::fromLatin1(name));
    Q_EMIT SigRestoreEditFocus();
    m_iBlockState = state;
    m_bMaskWasInactive = false;
    if (m_pMasks == nullptr) return;
    // Remembered for EndDrawBlock: a mask that was off had no part in the last result, so its area
    // alone wouldn't be enough to redraw.
    if (!m_pMasks->GetMaskBuffer(m_pMasks->Selected())->GetParam()->bActive) {
        SePa_Trace(QString::fromLatin1(inactiveText));
        m_bMaskWasInactive = true;
    }
    // Has to happen before the first change to the mask, so that undo returns to the state before
    // the block.
    m_pMasks->SaveUndoState(true);
}

void CSePa_Painter::BeginDrawBlock()
{
    if (!IsPaintMode(m_iMode)) return;
    m_uStampCount = 0;
    // No last stamp means that the first one is due at once and isn't joined to the previous
    // stroke, whatever m_bPathBroken says.
    m_LastStamp = QPoint(-1, -1);
    m_Touched = QRect();
    BeginBlock("CSePa_Painter::BeginDrawBlock()", "CSePa_Painter::BeginDrawBlock() -> Mask needs to be enabled.", 1);
}

void CSePa_Painter::BeginPickBlock()
{
    if (m_iMode != 6) return;
    BeginBlock("CSePa_Painter::BeginPickBlock()", "CSePa_Painter::BeginPickBlock() -> Mask needs to be anabled.", 2);
}

void CSePa_Painter::BeginFillBlock()
{
    if (m_iMode != 8) return;
    BeginBlock("CSePa_Painter::BeginFillBlock()", "CSePa_Painter::BeginFillBlock() -> Mask needs to be anabled.", 4);
}

// Picking from a mask only reads it, so there is no undo state to save and no inactive mask to
// note.
void CSePa_Painter::BeginPickMaskBlock()
{
    if (m_iMode != 7) return;
    SePa_Trace(QStringLiteral("CSePa_Painter::BeginPickMaskBlock()"));
    m_iBlockState = 3;
}

bool CSePa_Painter::EndDrawBlock()
{
    if (!IsPaintMode(m_iMode) || m_iBlockState != 1) return false;
    SePa_Trace(QStringLiteral("CSePa_Painter::EndDrawBlock() -> %1 Brush(es) has/have been committed.").arg(m_uStampCount));
    // Without a stamp the mask is unchanged, so there is nothing to draw or recompute, and false
    // tells the caller so.
    if (m_uStampCount == 0) {
        m_iBlockState = 0;
        return false;
    }
    // Every stamp has drawn its brush square; what the stamps changed beyond it is drawn now. A mask that
    // was hidden is drawn whole.
    if (m_pMasks != nullptr && m_bMaskWasInactive)
        m_pMasks->UpdateSelectedMask();
    else if (m_pMasks != nullptr)
        m_pMasks->UpdateSelectedMaskArea(m_Touched);
    // A stroke on a mask that was already shown changes only what its stamps touched: a single stamp
    // recomputes its brush square, grown to the stamp's soft edge; a longer stroke the square around all
    // its stamps where the effects allow it, else the whole image.
    if (!m_bMaskWasInactive && m_uStampCount == 1) {
        SSePa_BrushCursor request = m_BrushCursor;
        // AreaScale measures from the request's own pixel, so the square still covers the stamp if
        // the cursor has moved on a little. The maximum keeps it from becoming smaller than the
        // brush.
        request.fBrushRel = std::max(request.fBrushRel, AreaScale(m_Touched, request.ImagePixel));
        CalcResult(request);
    } else if (!m_bMaskWasInactive) {
        CalcStrokeArea();
    } else {
        // The mask joins the effects with all its earlier content, not just this stroke, so the
        // request names no area.
        CalcResult(SSePa_BrushCursor());
    }
    m_iBlockState = 0;
    return true;
}

// Recomputes the whole image, since a pick or a fill can change pixels far from the click. Returns
// false and changes nothing when the mode or the open block doesn't match.
bool CSePa_Painter::EndBlockRecalculating(int mode, int state, const char* name)
{
    if (m_iMode != mode || m_iBlockState != state) return false;
    SePa_Trace(QString::fromLatin1(name));
    CalcResult(SSePa_BrushCursor());
    m_iBlockState = 0;
    return true;
}

bool CSePa_Painter::EndPickBlock() { return EndBlockRecalculating(6, 2, "CSePa_Painter::EndPickBlock()"); }

bool CSePa_Painter::EndFillBlock() { return EndBlockRecalculating(8, 4, "CSePa_Painter::EndFillBlock()"); }

bool CSePa_Painter::EndPickMaskBlock()
{
    if (m_iMode != 7 || m_iBlockState != 3) return false;
    SePa_Trace(QStringLiteral("CSePa_Painter::EndPickMaskBlock()"));
    // Cleared before the signal, so that its receivers find the block already closed.
    m_iBlockState = 0;
    Q_EMIT SigStopPainting();
    return true;
}

// A quarter of the brush within 1..5 pixels: 2 pixels give 1, 12 give 3, 100 give 5.
int CSePa_Painter::GetStampSpacing() { return std::clamp(SelectedPaintParam()->BrushPx() / 4, 1, 5); }

bool CSePa_Painter::IsStampDue(const QPoint& pixel)
{
    if (m_LastStamp.x() < 0 || m_LastStamp.y() < 0) return true;
    const int dx = pixel.x() - m_LastStamp.x(), dy = pixel.y() - m_LastStamp.y();
    const int spacing = GetStampSpacing();
    // Comparing squares avoids the root. With a spacing of 5, a move by (3, 4) is just enough: 9 +
    // 16 = 25.
    return dx * dx + dy * dy >= spacing * spacing;
}

// Stamps at the cursor and fills the gap since the last stamp, so fast moves leave a closed
// stroke. It relies on the stamp that UpdateBrushCursor built for this cursor position.
void CSePa_Painter::PaintAtCursor()
{
    if (!IsPaintMode(m_iMode) || m_iBlockState != 1 || !HasSelectedMask()) return;
    CSePa_MaskBuffer& mask = *m_pMasks->GetMaskBuffer(m_pMasks->Selected());
    if (!m_BrushCursor.IsValid()) {
        // An invalid cursor breaks the path: the next stamp starts anew instead of drawing a line
        // from where the stroke was interrupted.
        m_bPathBroken = true;
        return;
    }
    if (!mask.HasData() || !IsStampDue(m_BrushCursor.ImagePixel)) return;
    const SSePa_BrushParam brush = SelectedPaintParam()->GetBrushParam();
    // The opacity as a 16-bit mask value, used by the two modes that work towards a level.
    const int level = Helper::LerpU16(0, 65535, brush.fOpacity);
    const QPoint to = m_BrushCursor.ImagePixel;
    if (m_LastStamp.x() >= 0 && m_LastStamp.y() >= 0 && !m_bPathBroken) {
        // n segments of at most one step between the last stamp and the cursor, stamps at their inner
        // ends: p_k = last + (to - last) x k / n for k = 1 .. n - 1, each stamp built for its own place
        // (edge detection reads the picture around it).
        const QPoint from = m_LastStamp;
        const double length = std::hypot(double(to.x() - from.x()), double(to.y() - from.y()));
        // Larger brushes take wider steps: 100 pixels give max(5, 25) = 25, so neighbouring stamps
        // still overlap well.
        const int step = std::max(GetStampSpacing(), brush.iBrushPx / 4);
        // A length of 60 with a step of 25 gives 3 segments, so stamps go at 20 and 40 and the
        // cursor's own at 60. A single segment needs none in between.
        const int segments = int(std::ceil(length / double(step)));
        int iw = 0, ih = 0;
        const uint16_t* image = PainterHost().currentImageBuffer(&iw, &ih);
        if (segments > 1 && image != nullptr && iw > 0 && ih > 0) {
            for (int k = 1; k < segments; ++k) {
                const double t = double(k) / double(segments);
                const QPoint p(int(std::lround(from.x() + (to.x() - from.x()) * t)),
                               int(std::lround(from.y() + (to.y() - from.y()) * t)));
                if (!painter::Inside(p, iw, ih)) continue;
                MP_UI_CreateBrushStamp(brush.iBrushKind, p.x(), p.y(), iw, ih, image, brush.fBrushRel, brush.fOpacity,
                                       brush.fEdgeDetect, brush.fSoftness);
                // This moves m_LastStamp to p, which is why the line is worked out from the copy
                // in from.
                StampAt(p, level);
            }
            // The cursor's own stamp, which the ones between replaced in the engine.
            MP_UI_CreateBrushStamp(brush.iBrushKind, to.x(), to.y(), iw, ih, image, brush.fBrushRel, brush.fOpacity,
                                   brush.fEdgeDetect, brush.fSoftness);
        }
    }
    StampAt(to, level);
    m_bPathBroken = false;
}

// Applies the engine's current stamp, so the stamp must have been built for this very pixel
// beforehand. Also updates what the stroke remembers: area, count and last position.
void CSePa_Painter::StampAt(const QPoint& pixel, int level)
{
    CSePa_MaskBuffer& mask = *m_pMasks->GetMaskBuffer(m_pMasks->Selected());
    const SSePa_BrushParam brush = SelectedPaintParam()->GetBrushParam();
    const int x = pixel.x(), y = pixel.y();
    const int w = mask.GetSize().width(), h = mask.GetSize().height();
    unsigned short* data = mask.GetData();
    switch (m_iMode) {
    case 1: MP_UI_PaintMaskAtPos(x, y, w, h, data); break;
    case 2: MP_UI_PaintMaskAtPosToLevel(x, y, w, h, data, level); break;
    case 3: MP_UI_EraseMaskAtPos(x, y, w, h, data); break;
    case 4: MP_UI_EraseMaskAtPosToLevel(x, y, w, h, data, level); break;
    default: MP_UI_SmoothMaskAtPos(x, y, w, h, data); break;
    }
    // A copy, so the mask view is told the place of this stamp while m_BrushCursor stays at the
    // real cursor.
    SSePa_BrushCursor at = m_BrushCursor;
    at.ImagePixel = pixel;
    m_pMasks->SetSelectedMaskPainted(at);
    const int reach = MP_BrushStampReach(brush.fBrushRel, brush.fSoftness);
    // Cut to the mask: a reach of 10 at x = 3 would span -7..13 and becomes 0..13. Uniting with
    // the empty rectangle of a new stroke gives just this square.
    m_Touched |= QRect(x - reach, y - reach, 2 * reach + 1, 2 * reach + 1) & QRect(0, 0, w, h);
    ++m_uStampCount;
    m_LastStamp = pixel;
}

void CSePa_Painter::Pick(const QPoint& pixel, bool preview)
{
    if (m_iMode != 6 || m_pMasks == nullptr) return;
    // A preview needs no open block and no selected mask because it writes to the overlay; a real
    // pick needs both.
    if (!preview && (m_iBlockState != 2 || !HasSelectedMask())) return;
    CSePa_MaskBuffer& target = preview ? *m_pMasks->OverlayBuffer() : *m_pMasks->GetMaskBuffer(m_pMasks->Selected());
    int iw = 0, ih = 0;
    const uint16_t* image = PainterHost().currentImageBuffer(&iw, &ih);
    if (!target.HasData() || image == nullptr || iw <= 0 || ih <= 0) return;
    const SSePa_BrushParam brush = SelectedPaintParam()->GetBrushParam();
    if (!painter::Inside(pixel, iw, ih)) {
        // Outside the image there is nothing to pick, so the preview of the last position is taken
        // away.
        if (preview) m_pMasks->ClearOverlayMask();
        return;
    }
    MP_UI_CreateMaskAtPos(brush.iPickMode, preview ? 0 : 1, pixel.x(), pixel.y(), target.GetSize().width(),
                          target.GetSize().height(), target.GetData(), image, brush.fTolerance);
    // The empty cursor tells the container that the change isn't limited to a brush square.
    if (preview)
        m_pMasks->ShowOverlayMask();
    else
        m_pMasks->SetSelectedMaskPainted(SSePa_BrushCursor());
}

void CSePa_Painter::Fill(const QPoint& pixel)
{
    if (m_iMode != 8 || m_iBlockState != 4 || !HasSelectedMask()) return;
    CSePa_MaskBuffer& mask = *m_pMasks->GetMaskBuffer(m_pMasks->Selected());
    int iw = 0, ih = 0;
    // Only the image's presence and size matter here; the fill itself works on the mask.
    const uint16_t* image = PainterHost().currentImageBuffer(&iw, &ih);
    if (!mask.HasData() || image == nullptr || iw <= 0 || ih <= 0) return;
    const SSePa_BrushParam brush = SelectedPaintParam()->GetBrushParam();
    const int level = Helper::LerpU16(0, 65535, brush.fOpacity);
    if (!painter::Inside(pixel, iw, ih)) {
        SePa_Trace(QStringLiteral("CSePa_Painter::Fill() -> Position isn't within image."));
        return;
    }
    MP_UI_FillMaskAtPos(pixel.x(), pixel.y(), mask.GetSize().width(), mask.GetSize().height(), mask.GetData(), level);
    m_pMasks->SetSelectedMaskPainted(SSePa_BrushCursor());
}

void CSePa_Painter::PickMask(const QPoint& pixel)
{
    if (m_iMode != 7 || m_iBlockState != 3 || !HasSelectedMask()) return;
    CSePa_MaskBuffer& mask = *m_pMasks->GetMaskBuffer(m_pMasks->Selected());
    // Tested against the mask's own size, because the position indexes the mask data next.
    if (!mask.HasData() || !painter::Inside(pixel, mask.GetSize().width(), mask.GetSize().height())) return;
    // Rows lie one after another: (3, 2) in a mask 100 wide is element 203. Widening before the
    // multiplication keeps large masks from overflowing int.
    const quint16 value = mask.GetData()[size_t(pixel.y()) * size_t(mask.GetSize().width()) + size_t(pixel.x())];
    SePa_Trace(QStringLiteral("CSePa_Painter::PickMask() -> Pos: %1 / %2 -> Data: %3").arg(pixel.x()).arg(pixel.y()).arg(value));
    Q_EMIT SigPixelPicked(m_iDataId, value);
}

void CSePa_Painter::UpdateBrushCursor(const QPoint& widgetPoint, const QPoint& pixel)
{
    // Reset first, so each early return below leaves an invalid cursor, which PaintAtCursor takes
    // as a break in the stroke.
    m_BrushCursor.Reset();
    if (!IsPaintMode(m_iMode)) return;
    int iw = 0, ih = 0;
    const uint16_t* image = PainterHost().currentImageBuffer(&iw, &ih);
    if (image == nullptr || iw <= 0 || ih <= 0 || !painter::Inside(pixel, iw, ih)) return;
    const SSePa_BrushParam brush = SelectedPaintParam()->GetBrushParam();
    // Besides the preview drawn below, this is the stamp PaintAtCursor applies for the same
    // position.
    MP_UI_CreateBrushStamp(brush.iBrushKind, pixel.x(), pixel.y(), iw, ih, image, brush.fBrushRel, brush.fOpacity,
                           brush.fEdgeDetect, brush.fSoftness);
    const int side = painter::kStampSide;
    // A newly created buffer holds no earlier brush, so there is nothing to wipe.
    if (m_StampBuffer.Create(QSize(side, side), Helper::eCP_ON_CREATE)) m_iPreviewExtent = 0;
    // Only the square that can hold weights is drawn, together with what an earlier, larger brush left.
    const int extent = painter::StampExtent(brush.fBrushRel);
    // If the last brush reached 129 and this one 54, 129 is drawn so that the old rim disappears;
    // the next call then needs only 54.
    const int half = std::max(extent, m_iPreviewExtent);
    m_iPreviewExtent = extent;
    // end is exclusive. StampExtent is at most the centre, so first can't be negative.
    const int first = MP_BRUSH_CENTRE - half, end = std::min(side, MP_BRUSH_CENTRE + half + 1);
    const QColor color = m_pMasks != nullptr ? m_pMasks->GetMaskColor() : QColor(Qt::white);
    MP_UI_DrawMaskToARGB(side, side, first, first, end, end, side, side - first, MP_UI_BrushStamp(),
                         m_StampBuffer.GetData() + size_t(first) * size_t(side) + size_t(first), 1, 0.25f,
                         color.red(), color.green(), color.blue());
    // This QImage doesn't copy the pixels; it refers to m_StampBuffer, which the next call draws
    // over.
    const QImage preview(reinterpret_cast<const uchar*>(m_StampBuffer.GetData()), side, side, 4 * side,
                         QImage::Format_ARGB32);
    m_BrushCursor.Set(widgetPoint, pixel, brush.iBrushPx, brush.fBrushRel, preview);
}

// Returns the scale at which the engine's square around centre covers the whole area, or 0 for an
// empty one.
float CSePa_Painter::AreaScale(const QRect& area, const QPoint& centre)
{
    if (area.isEmpty()) return 0.0f;
    // The engine's square spans centre - half .. centre + half - 1 with half = trunc(707 x scale).
    const int half = std::max({centre.x() - area.left(), area.right() + 1 - centre.x(), centre.y() - area.top(),
                               area.bottom() + 1 - centre.y(), 0});
    // The extra half survives the engine's truncation: for a half side of 50, 50.5 / 707 x 707 is
    // cut to 50, while rounding errors could turn a plain 50 into 49.
    return (float(half) + 0.5f) / 707.0f;
}

void CSePa_Painter::CalcStrokeArea()
{
    // The check below reads the block, so it must be filled first.
    PrepareData(true);
    if (m_Touched.isEmpty() || MP_UI_SPAreaIsExact(&m_PaintData, unsigned(m_iEffectTypes)) == 0) {
        CalcResult(SSePa_BrushCursor());
        return;
    }
    const QPoint centre = m_Touched.center();
    SePa_Trace(QStringLiteral("CSePa_Painter::CalcResult() -> Stroke area only: %1 x %2")
                   .arg(m_Touched.width())
                   .arg(m_Touched.height()));
    // The engine redraws squares. A long, narrow stroke is covered by squares of its short side laid
    // along it (the last one flush with its end), so the work follows the stroke's rectangle rather than
    // the square around it; where squares overlap they give the same pixels twice.
    const int side = std::min(m_Touched.width(), m_Touched.height());
    const bool wide = m_Touched.width() >= m_Touched.height();
    const int length = wide ? m_Touched.width() : m_Touched.height();
    // From twice the short side on, strips pay off. A stroke of 350 x 100 gets squares at 0, 100,
    // 200 and 250, the last one moved back from 300 to end at 350.
    if (length >= 2 * side) {
        for (int offset = 0;; offset += side) {
            const int start = std::min(offset, length - side);
            const QRect square = wide ? QRect(m_Touched.left() + start, m_Touched.top(), side, side)
                                     : QRect(m_Touched.left(), m_Touched.top() + start, side, side);
            // For an even side the centre is rounded down: columns 0..99 have centre 49, which
            // needs a half side of 51 and so reaches from -2 to 99.
            Calculate(square.center(), AreaScale(square, square.center()));
            if (start + side >= length) break;
        }
    }
    // The last call leaves the whole stroke's square in the block: the view converts the rows it spans.
    Calculate(centre, AreaScale(m_Touched, centre), length < 2 * side);
}

// Recomputes the area the request names, or the whole image for an empty cursor. The result goes
// to m_ResultImage through the block's pointer.
void CSePa_Painter::CalcResult(const SSePa_BrushCursor& request)
{
    if (IsPaintMode(m_iMode))
        SePa_Trace(QStringLiteral("CSePa_Painter::CalcResult() -> Brush area only: %1")
                           .arg(request.IsValid() ? QStringLiteral("Yes") : QStringLiteral("No")));
    Calculate(request.ImagePixel, request.fBrushRel);
}

void CSePa_Painter::Calculate(const QPoint& centre, float scale, bool run)
{
    // Must come before the area is set, because it resets the area to (-1, -1).
    PrepareData(true);
    m_PaintData.areaX = centre.x();
    m_PaintData.areaY = centre.y();
    m_PaintData.areaScale = scale;
    // Without a run the block still carries the new area, though the engine isn't called.
    if (!run) return;
    const int code = MP_UI_CalcSPEffects(&m_PaintData, unsigned(m_iEffectTypes));
    QString name;
    switch (code) {
    case -2: name = QStringLiteral("MP_ZEROPOINTER"); break;
    case -1: name = QStringLiteral("MP_OUTOFMEMORY"); break;
    case 0: name = QStringLiteral("MP_SUCCESS"); break;
    default: name = QStringLiteral("___UNKNOWN___"); break;
    }
    SePa_Trace(QStringLiteral("CSePa_Painter::CalcResult() -> Calculation: ") + name);
}
