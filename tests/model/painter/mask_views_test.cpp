// The selected mask and the pick preview as coloured view images: partial re-render around the brush,
// nothing for an inactive mask, and the pixel arithmetic of the tint.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "model/painter/mask_container.h"
#include "tests/model/painter/painter_test_support.h"

using namespace painter_test;

namespace {

const CSePa_MaskDescription kMask(1, 100);

SSePa_BrushCursor Cursor(int x, int y, int brushPx)
{
    SSePa_BrushCursor cursor;
    cursor.Set(QPoint(5, 5), QPoint(x, y), brushPx, float(brushPx) / 1414.0f, QImage(4, 4, QImage::Format_ARGB32));
    return cursor;
}

// Bounding box and count of the non-zero pixels of view A.
QRect Drawn(CSePa_MaskContainer& masks, int* count)
{
    Helper::CARGB32Buffer& view = masks.ViewBufferA();
    const int w = view.GetSize().width(), h = view.GetSize().height();
    QRect box;
    *count = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (view.GetData()[size_t(y) * size_t(w) + size_t(x)] != 0) {
                box |= QRect(x, y, 1, 1);
                ++*count;
            }
    return box;
}

}  // namespace

TEST(SePaMaskViews, PaintingReRendersOnlyTheBrushSquare)
{
    struct {
        QPoint at;
        QRect drawn;
    } cases[] = {
        {{10, 10}, QRect(QPoint(0, 0), QPoint(31, 31))},          // cut at the top-left corner
        {{500, 400}, QRect(QPoint(478, 378), QPoint(521, 421))},  // the whole square and its border
        {{1100, 400}, QRect(QPoint(999, 378), QPoint(999, 421))},  // wholly right: the last column
    };
    for (const auto& c : cases) {
        CSePa_MaskContainer masks;
        masks.tCreateMasks(QSize(1000, 800));
        masks.InitImages();
        masks.OnSelectMask(kMask);
        CSePa_MaskBuffer& mask = *masks.GetMaskBuffer(kMask);
        ASSERT_TRUE(masks.SetSelectedMaskPainted(SSePa_BrushCursor()));  // full render of an empty mask
        ASSERT_TRUE(masks.IsMaskImageValid());
        std::fill(mask.GetData(), mask.GetData() + mask.SampleCount(), 65535);
        masks.SetSelectedMaskPainted(Cursor(c.at.x(), c.at.y(), 40));
        int count = 0;
        EXPECT_EQ(Drawn(masks, &count), c.drawn) << c.at.x();
        EXPECT_EQ(count, c.drawn.width() * c.drawn.height());
        EXPECT_EQ(masks.GetSelectedMaskImage().constBits(),
                  reinterpret_cast<const uchar*>(masks.ViewBufferA().GetData()));  // shared, not copied
    }
}

TEST(SePaMaskViews, InactiveSelectionShowsNothing)
{
    CSePa_MaskContainer masks;
    masks.tCreateMasks(QSize(40, 30));
    masks.InitImages();
    CSePa_MaskBuffer& mask = *masks.GetMaskBuffer(kMask);
    std::fill(mask.GetData(), mask.GetData() + mask.SampleCount(), 65535);
    mask.GetParam()->bActive = true;
    masks.OnSelectMask(kMask);
    int count = 0;
    Drawn(masks, &count);
    EXPECT_EQ(count, 40 * 30);

    mask.GetParam()->bActive = false;
    masks.UpdateSelectedMaskImage(Cursor(10, 10, 8));  // no partial update for an inactive mask
    Drawn(masks, &count);
    EXPECT_EQ(count, 0);
}

TEST(SePaMaskViews, TintAndOverlay)
{
    CSePa_MaskContainer masks;
    masks.tCreateMasks(QSize(2, 1));
    masks.InitImages();
    masks.SetMaskColor(QColor(255, 32, 32));
    masks.OnSelectMask(kMask);
    CSePa_MaskBuffer& mask = *masks.GetMaskBuffer(kMask);
    mask.GetData()[0] = 65535;
    mask.GetData()[1] = 0;
    masks.SetSelectedMaskPainted(SSePa_BrushCursor());
    EXPECT_EQ(masks.ViewBufferA().GetData()[0], 0xFFFE1F1Fu);
    EXPECT_EQ(masks.ViewBufferA().GetData()[1], 0u);

    // The pick preview: shown once occupied, cleared once with its trace.
    CSePa_MaskBuffer& overlay = *masks.OverlayBuffer();
    overlay.GetData()[1] = 65535;
    EXPECT_FALSE(masks.ShowOverlayMask());
    EXPECT_TRUE(overlay.GetParam()->bOccupied);
    EXPECT_EQ(masks.GetOverlayImage().pixel(1, 0), 0xFFFE1F1Fu);
    StdoutCapture log;
    masks.ClearOverlayMask();
    masks.ClearOverlayMask();
    const std::string text = log.Text();
    EXPECT_EQ(text.find("ClearOverlayMask() -> Done."), text.rfind("ClearOverlayMask() -> Done."));
    EXPECT_NE(text.find("ClearOverlayMask() -> Done."), std::string::npos);
    EXPECT_EQ(overlay.GetData()[1], 0);
    EXPECT_EQ(masks.GetOverlayImage().pixel(1, 0), 0u);
}
