// The selected mask and the pick preview as coloured ARGB images over the photo. While the user paints,
// only the brush square (grown by 2 pixels against rounding at its edge) is drawn, through the small
// scratch view C, and copied into view A row by row.
#include <algorithm>
#include <cstring>

#include "engine/ops/masks/grey16.h"
#include "gui/base/helpers.h"
#include "model/painter/mask_container.h"
#include "model/painter/painter.h"

namespace mask_views {


// The QImage uses the view's memory without copying it, so the view must stay allocated while the
// image or a shared copy of it is in use. Pixels drawn into the view later show up in the image
// without a new wrap.
QImage Wrap(Helper::CARGB32Buffer& view)
{
    const QSize size = view.GetSize();
    return QImage(reinterpret_cast<uchar*>(view.GetData()), size.width(), size.height(), 4 * size.width(),
                  QImage::Format_ARGB32);
}

bool HasPixels(Helper::CARGB32Buffer& view)
{
    return view.GetCapacity() > 0 && view.GetSize().width() > 0 && view.GetSize().height() > 0;
}

}  // namespace mask_views

void CSePa_MaskContainer::UpdateSelectedMaskImage(const SSePa_BrushCursor& cursor)
{
    // Zeroed ARGB pixels are fully transparent, so the photo shows through unchanged.
    if (!m_bViewReady || !m_Selected.IsValid() || !IsSelectedMaskActive()) {
        // An inactive mask is not shown at all.
        if (mask_views::HasPixels(m_ViewA))
            std::memset(m_ViewA.GetData(), 0, size_t(m_ViewA.GetCapacity()) * sizeof(unsigned int));
        UpdateMaskImage();
        return;
    }
    CSePa_MaskBuffer& mask = *GetMaskBuffer(m_Selected);
    const QSize size = mask.GetSize();
    // The brush square is a patch on an existing picture, so this path needs one complete drawing
    // beforehand and a valid cursor.
    if (m_bMaskImageValid && cursor.IsValid()) {
        if (!mask.HasData() || m_ViewA.GetSize() != size || !mask_views::HasPixels(m_ViewA)) return;
        // For a 10 pixel brush at x = 100, half is 5, left is 93 and right is 106: 14 columns, the
        // brush plus 2 on each side.
        const int half = Helper::RoundToInt(float(cursor.iBrushPx) * 0.5f);
        const int left = std::clamp(cursor.ImagePixel.x() - half - 2, 0, size.width() - 1);
        const int top = std::clamp(cursor.ImagePixel.y() - half - 2, 0, size.height() - 1);
        const int right = std::clamp(cursor.ImagePixel.x() - half + cursor.iBrushPx - 1 + 2, 0, size.width() - 1);
        const int bottom = std::clamp(cursor.ImagePixel.y() - half + cursor.iBrushPx - 1 + 2, 0, size.height() - 1);
        // Each edge is clamped on its own: a square beyond the mask keeps its nearest row or column.
        DrawSelectedMaskArea(QRect(QPoint(std::min(left, right), std::min(top, bottom)),
                                   QPoint(std::max(left, right), std::max(top, bottom))));
        return;
    }
    // Lowered first, so that the early return below leaves the picture marked invalid and
    // GetSelectedMaskImage hands out the empty image.
    m_bMaskImageValid = false;
    if (!mask.HasData() || !mask_views::HasPixels(m_ViewA)) return;
    const QSize view = m_ViewA.GetSize();
    MP_UI_DrawMaskToARGB(size.width(), size.height(), 0, 0, size.width(), size.height(), view.width(), view.height(),
                         mask.GetData(), m_ViewA.GetData(), mask.IsOverlay() ? 1 : 0, 1.0f, m_MaskColor.red(),
                         m_MaskColor.green(), m_MaskColor.blue());
    UpdateMaskImage();
    m_bMaskImageValid = true;
    // Remembered so that UpdateSelectedMaskArea can tell when the colour has changed and a patch
    // would no longer match its surroundings.
    m_DrawnColor = m_MaskColor;
}

// Draws one rectangle into view C and copies it into view A. The area must be non-empty and lie
// inside the mask, and view A must have the mask's size; nothing is checked here, the callers see
// to it.
void CSePa_MaskContainer::DrawSelectedMaskArea(const QRect& area)
{
    CSePa_MaskBuffer& mask = *GetMaskBuffer(m_Selected);
    const QSize size = mask.GetSize();
    const int x0 = area.left(), y0 = area.top(), w = area.width(), h = area.height();
    m_ViewC.Create(QSize(w, h), Helper::eCP_ON_CREATE);
    // The end coordinates are exclusive, hence x0 + w rather than area.right(), which is the last
    // column inside.
    MP_UI_DrawMaskToARGB(size.width(), size.height(), x0, y0, x0 + w, y0 + h, w, h, mask.GetData(), m_ViewC.GetData(),
                         mask.IsOverlay() ? 1 : 0, 1.0f, m_MaskColor.red(), m_MaskColor.green(), m_MaskColor.blue());
    const unsigned int* from = m_ViewC.GetData();
    unsigned int* to = m_ViewA.GetData();
    // Rows are packed differently: view A advances by the mask width, view C by w. In a mask 1000
    // wide, an area at (93, 40) starts at element 40093 of view A.
    for (int y = 0; y < h; ++y)
        std::memcpy(to + size_t(y0 + y) * size_t(size.width()) + size_t(x0), from + size_t(y) * size_t(w),
                    size_t(w) * sizeof(unsigned int));
}

// Refreshes just the given rectangle when view A holds a valid picture in the current colour, and
// otherwise falls back to UpdateSelectedMask.
void CSePa_MaskContainer::UpdateSelectedMaskArea(const QRect& area)
{
    if (m_bViewReady && m_Selected.IsValid() && IsSelectedMaskActive() && m_bMaskImageValid &&
        m_DrawnColor == m_MaskColor) {
        CSePa_MaskBuffer& mask = *GetMaskBuffer(m_Selected);
        const QRect inside = area & QRect(QPoint(0, 0), mask.GetSize());
        if (mask.HasData() && m_ViewA.GetSize() == mask.GetSize() && mask_views::HasPixels(m_ViewA)) {
            // An area wholly outside the mask draws nothing, and the full update is skipped too.
            if (!inside.isEmpty()) DrawSelectedMaskArea(inside);
            return;
        }
    }
    UpdateSelectedMask();
}

bool CSePa_MaskContainer::SetSelectedMaskPainted(const SSePa_BrushCursor& cursor)
{
    CSePa_MaskBuffer* mask = GuardedSelection();
    if (mask == nullptr) return false;
    // The flags go first: on an inactive mask the update would blank the view instead of showing
    // the stroke.
    mask->GetParam()->bOccupied = true;
    mask->GetParam()->bActive = true;
    UpdateSelectedMaskImage(cursor);
    return true;
}

void CSePa_MaskContainer::UpdateMaskImage()
{
    if (mask_views::HasPixels(m_ViewA)) m_MaskImage = mask_views::Wrap(m_ViewA);
}

void CSePa_MaskContainer::UpdateOverlayImage()
{
    m_bOverlayImageValid = false;
    CSePa_MaskBuffer& overlay = *m_pOverlay;
    // The overlay is drawn one to one, so view B must match its size; otherwise the image stays
    // marked invalid.
    if (!overlay.HasData() || !mask_views::HasPixels(m_ViewB) || m_ViewB.GetSize() != overlay.GetSize()) return;
    const QSize size = overlay.GetSize();
    MP_UI_DrawMaskToARGB(size.width(), size.height(), 0, 0, size.width(), size.height(), size.width(), size.height(),
                         overlay.GetData(), m_ViewB.GetData(), 1, 1.0f, m_MaskColor.red(), m_MaskColor.green(),
                         m_MaskColor.blue());
    m_OverlayImage = mask_views::Wrap(m_ViewB);
    m_bOverlayImageValid = true;
}

bool CSePa_MaskContainer::ShowOverlayMask()
{
    if (m_pOverlay->HasData()) {
        // This mark is what lets a later ClearOverlayMask do its work.
        m_pOverlay->GetParam()->bOccupied = true;
        UpdateOverlayImage();
    }
    return false;
}

void CSePa_MaskContainer::ClearOverlayMask()
{
    // An overlay already cleared, or not shown since, is skipped without wiping the buffer again.
    if (!m_pOverlay->HasData() || !m_pOverlay->GetParam()->bOccupied) return;
    m_pOverlay->GetParam()->bOccupied = false;
    std::memset(m_pOverlay->GetData(), 0, size_t(m_pOverlay->ByteCount()));
    UpdateOverlayImage();
    SePa_Trace(QStringLiteral("CSePa_MaskContainer::ClearOverlayMask() -> Done."));
}

QImage CSePa_MaskContainer::GetSelectedMaskImage() const
{
    return m_bViewReady && m_Selected.IsValid() && m_bMaskImageValid ? m_MaskImage : m_EmptyImage;
}

// Common entry check of the edits: a non-null result means the views are ready, the selection is
// valid and the mask has data. Validity is tested before GetMaskBuffer is asked for the slot.
CSePa_MaskBuffer* CSePa_MaskContainer::GuardedSelection()
{
    if (!m_bViewReady || !m_Selected.IsValid()) return nullptr;
    CSePa_MaskBuffer* mask = GetMaskBuffer(m_Selected);
    return mask->HasData() ? mask : nullptr;
}
