// The painter on a synthetic 400 x 300 picture: presses, moves and releases as plain records, what each
// block commits into the selected mask and how much of the result image it recomputes.
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "model/painter/image_container.h"
#include "model/painter/mask_container.h"
#include "model/painter/painter.h"
#include "tests/model/painter/painter_test_support.h"

using namespace painter_test;

namespace {

const CSePa_MaskDescription kMask(1, 100);
constexpr int kW = 400, kH = 300;
const QRect kPatch(100, 100, 100, 100);

struct SFixture {
    FakeHost host{kW, kH};
    CSePa_MaskContainer masks;
    CSePa_ImageContainer images;
    CSePa_PaintParamTable params;
    CSePa_Painter painter{&masks, &images, &params};

    explicit SFixture(bool active = true)
    {
        for (int y = kPatch.top(); y <= kPatch.bottom(); ++y)
            for (int x = kPatch.left(); x <= kPatch.right(); ++x) {
                uint16_t* p = &host.current[(size_t(y) * kW + size_t(x)) * 3];
                p[0] = 60000;
                p[1] = p[2] = 3000;
            }
        host.series = host.current;
        masks.tCreateMasks(QSize(kW, kH));
        masks.InitImages();
        images.tCreateImages(QSize(kW, kH));
        params.InitBrushRanges(kW, kH);  // largest brush 100 pixels
        painter.Init(4);
        masks.SetPainter(&painter);
        masks.GetMaskBuffer(kMask)->GetParam()->bActive = active;
        masks.OnSelectMask(kMask);
    }
    CSePa_MaskBuffer& Mask() { return *masks.GetMaskBuffer(kMask); }
    void Press(QPoint p)
    {
        painter.UpdateBrushCursor(p, p);
        painter.BeginDrawBlock();
        painter.PaintAtCursor();
    }
    void Move(QPoint p)
    {
        painter.UpdateBrushCursor(p, p);
        painter.PaintAtCursor();
    }
    uint16_t* Result(int x, int y) { return painter.GetResultImage().GetData() + (size_t(y) * kW + size_t(x)) * 3; }
};

}  // namespace

TEST(SePaPainter, ClickRecalculatesTheBrushAreaOfAnActiveMaskOnly)
{
    for (bool active : {true, false}) {
        SFixture f(active);
        f.painter.SetActive(1, -1);
        *f.Result(390, 290) = 1;  // far from the brush: only a whole-image run restores it
        StdoutCapture log;
        f.Press(QPoint(150, 150));
        EXPECT_TRUE(f.painter.EndDrawBlock());
        const std::string text = log.Text();
        EXPECT_NE(text.find("EndDrawBlock() -> 1 Brush(es) has/have been committed."), std::string::npos);
        EXPECT_NE(text.find(active ? "Brush area only: Yes" : "Brush area only: No"), std::string::npos);
        EXPECT_EQ(*f.Result(390, 290), active ? 1 : 20000) << active;
        EXPECT_GT(At(f.Mask(), 150, 150), 0);
        EXPECT_TRUE(f.Mask().GetParam()->bOccupied && f.Mask().GetParam()->bActive);
        EXPECT_EQ(f.masks.UndoList().size(), 1u);
    }
}

TEST(SePaPainter, InvalidCursorCommitsNothing)
{
    SFixture f;
    f.painter.SetActive(3, -1);
    StdoutCapture log;
    f.Press(QPoint(-5, 40));  // outside the picture: no brush
    EXPECT_FALSE(f.painter.EndDrawBlock());
    const std::string text = log.Text();
    EXPECT_NE(text.find("EndDrawBlock() -> 0 Brush(es)"), std::string::npos);
    EXPECT_EQ(text.find("CalcResult()"), std::string::npos);
    EXPECT_EQ(f.painter.GetBlockState(), 0);
    EXPECT_FALSE(f.painter.EndDrawBlock());
}

TEST(SePaPainter, StampSpacingFollowsTheBrush)
{
    SFixture f;
    CSePa_PaintParam& param = *f.params.GetPaintParam(kMask);
    struct {
        float size;  // of the 2..100 pixel range
        int spacing;
    } cases[] = {{0.0f, 1}, {0.1f, 3}, {1.0f, 5}};
    for (const auto& c : cases) {
        param.SetBrushSizeRel(c.size);
        EXPECT_EQ(f.painter.GetStampSpacing(), c.spacing) << c.size;
    }
    // A stroke of 100-pixel brushes stamps again only 5 pixels on.
    f.painter.SetActive(1, -1);
    f.Press(QPoint(120, 150));
    for (int x = 121; x <= 130; ++x) f.Move(QPoint(x, 150));
    EXPECT_EQ(f.painter.GetStampCount(), 3u);
}

// A quick stroke of a small brush left dots far apart: a stamp stood only at each pointer event. The path
// between two events is painted at every brush size; a stroke that left the picture starts anew where it
// comes back, without a line across the part it did not pass.
TEST(SePaPainter, QuickTwoEventStrokeCoversTheSegmentBetweenTheEvents)
{
    for (const float size : {0.0f, 0.3f}) {  // 2 and 31 pixel brushes of the 2..100 range
        SCOPED_TRACE(size);
        SFixture f;
        f.params.GetPaintParam(kMask)->SetBrushSizeRel(size);
        f.painter.SetActive(1, -1);
        f.Press(QPoint(100, 250));  // below the red patch, whose edges would stop the brush
        f.Move(QPoint(160, 250));
        EXPECT_TRUE(f.painter.EndDrawBlock());
        for (int x = 100; x <= 160; ++x) ASSERT_GT(At(f.Mask(), x, 250), 0) << x;
        EXPECT_EQ(At(f.Mask(), 130, 290), 0) << "far from the stroke";

        f.painter.BeginDrawBlock();
        f.painter.PaintAtCursor();  // still the cursor of the last move
        f.Move(QPoint(-5, 40));     // off the picture: no brush
        f.Move(QPoint(300, 250));
        EXPECT_TRUE(f.painter.EndDrawBlock());
        EXPECT_GT(At(f.Mask(), 300, 250), 0);
        EXPECT_EQ(At(f.Mask(), 230, 250), 0) << "no line across the way outside";
    }
}

TEST(SePaPainter, StrokeOverARedPatchChangesTheResultOnlyUnderTheMask)
{
    SFixture f(false);
    FillDistinct(*f.images.GetImageBuffer(kMask.Index()), 131, 17);  // the mask's own picture
    f.images.GetImageBuffer(kMask.Index())->GetParam()->bOccupied = true;
    f.params.GetPaintParam(kMask)->m_Current.m_fEdgeDetectRel = 1.0f;
    f.painter.SetActive(1, -1);
    f.Press(QPoint(130, 150));
    for (int x = 135; x <= 170; x += 5) f.Move(QPoint(x, 150));
    EXPECT_TRUE(f.painter.EndDrawBlock());
    EXPECT_GT(f.painter.GetStampCount(), 1u);
    EXPECT_GT(At(f.Mask(), 150, 150), 30000);
    int changed = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const uint16_t* r = f.Result(x, y);
            const uint16_t* s = &f.host.current[(size_t(y) * kW + size_t(x)) * 3];
            if (r[0] == s[0] && r[1] == s[1] && r[2] == s[2]) continue;
            ++changed;
            ASSERT_GT(At(f.Mask(), x, y), 0) << x << "," << y;
        }
    EXPECT_GT(changed, 1000);
}

TEST(SePaPainter, PickPreviewFillAndPickMask)
{
    SFixture f;
    f.painter.SetActive(6, -1);
    f.painter.Pick(QPoint(150, 150), true);
    CSePa_MaskBuffer& overlay = *f.masks.OverlayBuffer();
    EXPECT_TRUE(overlay.GetParam()->bOccupied);
    EXPECT_GT(At(overlay, 150, 150), 0);
    f.painter.Pick(QPoint(kW, 10), true);
    EXPECT_FALSE(overlay.GetParam()->bOccupied);
    EXPECT_EQ(At(overlay, 150, 150), 0);

    f.painter.SetActive(8, -1);
    f.painter.BeginFillBlock();
    StdoutCapture log;
    f.painter.Fill(QPoint(-1, 20));
    EXPECT_TRUE(f.painter.EndFillBlock());
    const std::string text = log.Text();
    EXPECT_NE(text.find("CSePa_Painter::Fill() -> Position isn't within image."), std::string::npos);
    EXPECT_NE(text.find("CalcResult() -> Calculation: MP_SUCCESS"), std::string::npos);
    EXPECT_EQ(text.find("Brush area only"), std::string::npos);
    EXPECT_EQ(At(f.Mask(), 0, 20), 0);

    f.painter.SetActive(0, 5);
    EXPECT_EQ(f.painter.GetDataId(), -1);
    f.painter.SetActive(7, 5);
    f.Mask().GetData()[size_t(7) * kW + 3] = 4321;
    QSignalSpy picked(&f.painter, &CSePa_Painter::SigPixelPicked);
    QSignalSpy stopped(&f.painter, &CSePa_Painter::SigStopPainting);
    f.painter.BeginPickMaskBlock();
    f.painter.PickMask(QPoint(3, 7));
    EXPECT_TRUE(f.painter.EndPickMaskBlock());
    ASSERT_EQ(picked.count(), 1);
    EXPECT_EQ(picked.at(0).at(0).toInt(), 5);
    EXPECT_EQ(picked.at(0).at(1).toUInt(), 4321u);
    EXPECT_EQ(stopped.count(), 1);
}

TEST(SePaPainter, InitNeedsTheViewsAndImagesOfOneSize)
{
    FakeHost host(40, 30);
    CSePa_MaskContainer masks;
    CSePa_ImageContainer images;
    CSePa_PaintParamTable params;
    CSePa_Painter painter(&masks, &images, &params);
    EXPECT_THROW(painter.Init(4), CSePa_ExceptionMasksNotAvailable);
    masks.tCreateMasks(QSize(40, 30));
    masks.InitImages();
    host.series.resize(10);
    host.current.clear();
    EXPECT_THROW(painter.Init(4), Helper::CExceptionInvalidImageMetric);
    host.SetImage(40, 30);
    painter.Init(4);
    EXPECT_EQ(painter.GetResultImage().GetSize(), QSize(40, 30));
    painter.Release();
    EXPECT_EQ(painter.GetResultImage().GetData(), nullptr);
}

// A stroke on a shown mask recomputes only the square around what its stamps changed and draws only that
// part of the view again; the result and the view then hold what a whole recalculation and a whole
// drawing give. A soft single click reaches beyond its brush square, and a displaced composite reads
// its neighbours, so that stroke takes the whole image.
TEST(SePaPainter, StrokeAreaRecalculationEqualsTheWholeImage)
{
    struct {
        const char* what;
        int mode, stamps;
        float softness;
        bool displaced;
        int dx = 9, dy = 4;  // brush steps between stamps
    } cases[] = {
        {"hard click", 1, 1, 0.0f, false},
        {"soft click", 1, 1, 1.0f, false},
        {"add stroke", 1, 8, 0.5f, false},
        {"subtract-to-level stroke", 4, 8, 1.0f, false},
        {"smoothing stroke", 5, 8, 0.3f, false},
        {"stroke over a displaced composite", 1, 8, 0.5f, true},
        {"long level stroke, redrawn square by square", 1, 30, 0.5f, false, 9, 0},
        {"long upright stroke, redrawn square by square", 2, 20, 0.2f, false, 1, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SFixture f;
        FillDistinct(f.Mask(), 977, 5);
        FillDistinct(*f.images.GetImageBuffer(kMask.Index()), 131, 17);
        f.images.GetImageBuffer(kMask.Index())->GetParam()->bOccupied = true;
        CSePa_PaintParam& param = *f.params.GetPaintParam(kMask);
        param.SetBrushSizeRel(0.4f);
        param.m_Current.m_fSoftnessRel = c.softness;
        param.m_Current.m_fEdgeDetectRel = 0.0f;
        if (c.displaced) f.masks.GetMaskParam(kMask)->fCOM_DistortHRel = 0.9f;
        f.masks.UpdateSelectedMask();
        f.painter.CalcResult(SSePa_BrushCursor());
        f.painter.SetActive(c.mode, -1);
        f.Press(QPoint(120, 140));
        for (int i = 1; i < c.stamps; ++i) f.Move(QPoint(120 + c.dx * i, 140 + c.dy * i));
        // A long stroke is redrawn in squares along it: a pixel beside it, inside the square around the
        // whole stroke, is not drawn again.
        const QRect touched = f.painter.GetTouchedArea();
        const bool level = touched.width() >= 2 * touched.height(), upright = touched.height() >= 2 * touched.width();
        const QPoint beside = level ? QPoint(touched.center().x(), touched.bottom() + 4)
                                    : QPoint(touched.right() + 4, touched.center().y());
        uint16_t kept = 0;
        if (level || upright) {
            ASSERT_TRUE(beside.x() < kW && beside.y() < kH);
            kept = *f.Result(beside.x(), beside.y());
            *f.Result(beside.x(), beside.y()) = uint16_t(kept ^ 0x5555);
        }
        ASSERT_TRUE(f.painter.EndDrawBlock());
        if (level || upright) {
            EXPECT_EQ(*f.Result(beside.x(), beside.y()), uint16_t(kept ^ 0x5555));
            *f.Result(beside.x(), beside.y()) = kept;
        }
        ASSERT_EQ(f.painter.GetStampCount(), unsigned(c.stamps));
        Helper::CRGB48Buffer& result = f.painter.GetResultImage();
        const size_t samples = size_t(kW) * kH * 3;
        const std::vector<uint16_t> area(result.GetData(), result.GetData() + samples);
        Helper::CARGB32Buffer& view = f.masks.ViewBufferA();
        const std::vector<unsigned> drawn(view.GetData(), view.GetData() + size_t(kW) * kH);
        f.painter.CalcResult(SSePa_BrushCursor());
        f.masks.UpdateSelectedMask();
        EXPECT_TRUE(area == std::vector<uint16_t>(result.GetData(), result.GetData() + samples));
        EXPECT_TRUE(drawn == std::vector<unsigned>(view.GetData(), view.GetData() + size_t(kW) * kH));
    }
}
