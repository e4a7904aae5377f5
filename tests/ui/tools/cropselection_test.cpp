// The crop frame's geometry and painting without events: minimum size, centre crop, aspect, keyboard
// moves, hover, the golden spiral's cuts and orientation, and which help lines show at which size.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <QPainter>

#include "model/loading/crop_compose.h"
#include "ui/tools/cropselection.h"

namespace {

// The image at (left, top) .. (left + width, top + height), exclusive, as the label hands it over.
CBoundedRect Placed(int left, int top, int width, int height)
{
    CBoundedRect r;
    r.SetXRange({left, left + width});
    r.SetYRange({top, top + height});
    r.Set(left, top, left + width, top + height);
    return r;
}

Helper::SClampedValue3 Rel(float l, float t, float r, float b)
{
    Helper::SClampedValue3 rel;
    rel.Set(l, t, r, b);
    return rel;
}

// A left-button drag of the handle under from, as the label passes it on.
void Drag(CCropSelection& s, QPoint from, QPoint to)
{
    s.MouseMove(from, false);
    s.MousePress(from, Qt::LeftButton);
    s.MouseMove(to, true);
    s.MouseRelease(to, Qt::LeftButton, false);
}

QPoint Centre(const CBoundedRect& r) { return QPoint((r.Left() + r.Right()) / 2, (r.Top() + r.Bottom()) / 2); }

}  // namespace

TEST(CropSelection, FrameKeepsItsMinimumSizeAndCentreCropMirrors)
{
    SCropData data;
    CCropSelection s(&data, 4);
    s.SetImageRect(Placed(0, 0, 801, 601));  // pixels 0..800 x 0..600
    EXPECT_EQ(s.MinimumSize(), 52);
    EXPECT_EQ(s.CropRect().Right(), 800);
    const int cy = Centre(s.CropRect()).y();
    Drag(s, QPoint(0, cy), QPoint(790, cy));
    EXPECT_EQ(s.CropRect().Left(), 800 - 52);
    EXPECT_TRUE(s.IsChanged());

    data.bCenterCrop = true;
    s.SetRelativeRect(Rel(0.25f, 0.25f, 0.75f, 0.75f));
    ASSERT_EQ(s.CropRect().Left(), 200);
    ASSERT_EQ(s.CropRect().Right(), 600);
    Drag(s, QPoint(600, 300), QPoint(610, 300));
    EXPECT_EQ(s.CropRect().Right(), 610);
    EXPECT_EQ(s.CropRect().Left(), 190);
    EXPECT_EQ(s.CropRect().Top(), 150) << "the other edges stay";
}

TEST(CropSelection, WithAnAspectCornersHideAndATopDragResizesAboutTheCentre)
{
    SCropData data;
    data.fAspectRatio = 1.5f;
    CCropSelection s(&data, 4);
    s.SetImageRect(Placed(0, 0, 801, 601));
    EXPECT_EQ(s.CropRect().Left(), 0);
    EXPECT_EQ(s.CropRect().Right(), 800);
    EXPECT_EQ(s.CropRect().Top(), 33);
    EXPECT_EQ(s.CropRect().Bottom(), 567);
    for (int corner = CCropSelection::eTOP_LEFT; corner <= CCropSelection::eBOTTOM_LEFT; ++corner)
        EXPECT_FALSE(s.Handle(corner).IsVisible()) << corner;
    EXPECT_FALSE(s.Handle(CCropSelection::eTOP_LEFT).HitTest(QPoint(0, 33))) << "a corner cannot be grabbed";

    Drag(s, QPoint(400, 33), QPoint(400, 133));
    const CBoundedRect& r = s.CropRect();
    EXPECT_LT(r.Right() - r.Left(), 800);
    EXPECT_EQ(r.Left() + r.Right(), 800) << "the width changes about the vertical centre line";
}

// Before: with an aspect the edge that followed a drag took its length from the frame before the move and
// the edge ranges then cut one side only, so the frame drawn lost the aspect (608 x 337 for 3:2) and the
// crop, refitted to the aspect in picture pixels, was a different, smaller rectangle.
TEST(CropSelection, CropAppliedWasNotTheFrameDrawn)
{
    struct View {
        int pictureWidth, pictureHeight;  // the picture
        int width, height;                // its place in the label (the window's size and screen)
    };
    const View views[] = {{3000, 2000, 608, 405}, {3000, 2000, 416, 277}, {3000, 2000, 1201, 801},
                          {2000, 3000, 270, 405}, {4000, 1000, 900, 225}};
    const float aspects[] = {0.0f /* the picture's own */, -1.0f /* free */, 16.0f / 9.0f, 1.0f, 0.8f};
    const int handles[] = {CCropSelection::eLEFT_EDGE, CCropSelection::eRIGHT_EDGE, CCropSelection::eTOP_EDGE,
                           CCropSelection::eBOTTOM_EDGE, CCropSelection::eTOP_LEFT};
    for (const View& v : views)
        for (float aspect : aspects)
            for (int handle : handles)
                for (int inward : {60, -400})
                    for (bool centre : {false, true}) {
                        SCropData data;
                        const float own = float(v.pictureWidth) / float(v.pictureHeight);
                        data.ratio.fValueA = std::max(own, 1.0f);
                        data.ratio.fValueB = std::max(1.0f / own, 1.0f);
                        data.ratio.iEntry = aspect == 0.0f ? CAspectRatio::eIMAGE : aspect < 0.0f ? CAspectRatio::eFREE : 3;
                        data.fAspectRatio = aspect == 0.0f ? own : aspect;
                        data.bCenterCrop = centre;
                        CCropSelection s(&data, 4);
                        s.SetPictureSize(v.pictureWidth, v.pictureHeight);
                        s.SetImageRect(Placed(8, 8, v.width, v.height));
                        const QPoint from = s.Handle(handle).Position();
                        const QPoint towards = Centre(s.ImageRect()) - from;
                        const auto step = [&](int k) {
                            const int dx = towards.x() == 0 ? 0 : (towards.x() > 0 ? 1 : -1) * inward * k / 3;
                            const int dy = towards.y() == 0 ? 0 : (towards.y() > 0 ? 1 : -1) * inward * k / 3;
                            return from + QPoint(dx, dy);
                        };
                        s.MouseMove(from, false);
                        s.MousePress(from, Qt::LeftButton);
                        for (int k = 1; k <= 3; ++k) s.MouseMove(step(k), true);  // a drag in several moves
                        s.MouseRelease(step(3), Qt::LeftButton, false);

                        const Helper::SClampedValue3 rel = s.GetRelativeRect();
                        data.bInUse = true;
                        data.SetRect(rel.m_X1.Get(), rel.m_Y1.Get(), rel.m_X2.Get(), rel.m_Y2.Get());
                        const SCropRect applied = CalcCropPixelRect(data, v.pictureWidth, v.pictureHeight);
                        const CBoundedRect& image = s.ImageRect();
                        const CBoundedRect& frame = s.CropRect();
                        const float sx = float(v.pictureWidth) / float(image.Right() - image.Left());
                        const float sy = float(v.pictureHeight) / float(image.Bottom() - image.Top());
                        // The frame in picture pixels matches the crop to the screen's resolution: the
                        // picture lies in the label at a whole number of pixels each way, so its scale
                        // differs between the two directions by up to a label pixel.
                        SCOPED_TRACE(testing::Message() << v.pictureWidth << "x" << v.pictureHeight << " in " << v.width
                                                        << "x" << v.height << " aspect " << aspect << " handle "
                                                        << handle << " by " << inward << " centre " << centre);
                        EXPECT_NEAR(applied.left, float(frame.Left() - image.Left()) * sx, 1.5f * sx + 1.0f);
                        EXPECT_NEAR(applied.right, float(frame.Right() - image.Left()) * sx, 1.5f * sx + 1.0f);
                        EXPECT_NEAR(applied.top, float(frame.Top() - image.Top()) * sy, 1.5f * sy + 1.0f);
                        EXPECT_NEAR(applied.bottom, float(frame.Bottom() - image.Top()) * sy, 1.5f * sy + 1.0f);
                        if (data.fAspectRatio > 0.0f) {
                            // Measured in the picture's scale, to the label pixels that rounding and the
                            // even extents about the centre of centre-crop mode take.
                            const float fw = float(frame.Right() - frame.Left()) * sx;
                            const float fh = float(frame.Bottom() - frame.Top()) * sy;
                            EXPECT_NEAR(fw, fh * data.fAspectRatio, 2.5f * sx) << "the frame keeps the aspect on screen";
                        }
                    }
}

TEST(CropSelection, KeyMovesStopFlushAtTheBorderAndHoverFreezesWhileAButtonIsHeld)
{
    SCropData data;
    CCropSelection s(&data, 4);
    s.SetImageRect(Placed(0, 0, 801, 601));
    s.SetRelativeRect(Rel(0.5f, 0.25f, 0.995f, 0.75f));
    const int width = s.CropRect().Right() - s.CropRect().Left();
    ASSERT_EQ(s.CropRect().Right(), 796);
    s.MoveBy(10, 0);
    EXPECT_EQ(s.CropRect().Right(), 800);
    EXPECT_EQ(s.CropRect().Right() - s.CropRect().Left(), width);

    const QPoint leftEdge = s.Handle(CCropSelection::eLEFT_EDGE).Position();
    s.MouseMove(leftEdge, true);
    EXPECT_FALSE(s.Handle(CCropSelection::eLEFT_EDGE).IsHovered()) << "no hover while a button is held";
    s.MouseMove(leftEdge, false);
    EXPECT_TRUE(s.Handle(CCropSelection::eLEFT_EDGE).IsHovered());
    s.MouseMove(QPoint(5, 5), true);
    EXPECT_TRUE(s.Handle(CCropSelection::eLEFT_EDGE).IsHovered()) << "and none lost";
    s.MouseMove(QPoint(5, 5), false);
    EXPECT_FALSE(s.Handle(CCropSelection::eLEFT_EDGE).IsHovered());
}

TEST(CropSelection, HostileImageRectanglesLeaveTheFrameInside)
{
    SCropData data;
    data.fAspectRatio = 999.99f;
    data.bCenterCrop = true;
    for (const CBoundedRect& image : {Placed(10, 10, 1, 1), Placed(0, 0, 1500, 2), Placed(0, 0, 30, 20),
                                      Placed(0, 0, 2, 700)}) {
        CCropSelection s(&data, 8);
        s.SetImageRect(image);
        for (int i = 0; i < CCropSelection::eHANDLE_COUNT; ++i) {
            const QPoint p = s.Handle(i).Position();
            Drag(s, p, p + QPoint(500, -500));
            Drag(s, p, p + QPoint(-500, 500));
        }
        s.MoveBy(1000, 1000);
        if (!s.IsImageRectValid()) continue;
        const CBoundedRect& r = s.CropRect();
        EXPECT_GE(r.Left(), s.ImageRect().Left());
        EXPECT_LE(r.Right(), s.ImageRect().Right());
        EXPECT_GE(r.Top(), s.ImageRect().Top());
        EXPECT_LE(r.Bottom(), s.ImageRect().Bottom());
    }
}

TEST(CropSelection, GoldenSpiralCutsAndKeepsItsOrientation)
{
    SCropData data;
    data.iHelpLineKind = SCropData::eLINES_SPIRAL;
    data.fHelpLineRatio = SCropData::kGoldenRatio;
    CCropSelection s(&data, 3);
    s.SetImageRect(Placed(10, 10, 201, 101));  // a 200 x 100 frame
    auto steps = s.SpiralSteps();
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(s.SpiralOrientation(), 0);
    EXPECT_EQ(steps[0].square.left(), 10);
    EXPECT_EQ(steps[0].square.right(), 10 + 124);
    data.bFlipX = true;
    steps = s.SpiralSteps();
    EXPECT_EQ(steps[0].square.left(), 10 + 76);
    EXPECT_EQ(steps[0].square.right(), 210);
    EXPECT_EQ(steps[0].rest.right(), 10 + 76);

    // Width / height 2, 0.96, 0.6, 1.04, 1.06 in turn on a 1000 x 1000 image.
    CCropSelection t(&data, 3);
    t.SetImageRect(Placed(0, 0, 1001, 1001));
    const struct {
        float right;
        int orientation;
    } frames[] = {{1.0f, 0}, {0.48f, 0}, {0.3f, 1}, {0.52f, 1}, {0.53f, 0}};
    for (const auto& f : frames) {
        t.SetRelativeRect(Rel(0.0f, 0.0f, f.right, 0.5f));
        t.SpiralSteps();
        EXPECT_EQ(t.SpiralOrientation(), f.orientation) << f.right;
    }
    t.Reset();
    t.SetImageRect(Placed(0, 0, 101, 101));
    t.SpiralSteps();
    EXPECT_EQ(t.SpiralOrientation(), 0) << "a square frame after a reset is landscape";
}

namespace {

// Paints the selection of a side x side frame over black and returns the picture.
QImage Painted(SCropData& data, int side)
{
    CCropSelection s(&data, 3);
    s.SetImageRect(Placed(20, 20, side + 1, side + 1));
    QImage picture(side + 40, side + 40, QImage::Format_ARGB32);
    picture.fill(Qt::black);
    QPainter painter(&picture);
    s.Paint(painter);
    return picture;
}

bool Bright(const QImage& picture, int x, int y) { return qGray(picture.pixel(x, y)) > 100; }

int CountInColumn(const QImage& picture, int x, int y0, int y1, QRgb colour)
{
    int n = 0;
    for (int y = y0; y < y1; ++y) n += picture.pixel(x, y) == colour ? 1 : 0;
    return n;
}

}  // namespace

TEST(CropSelection, CentreMarksAndDiagonalsNeedAFrameOf120Pixels)
{
    SCropData data;
    data.bCenterMarking = true;
    // Without help lines the mark shows at any size; with thirds only from 120 pixels.
    EXPECT_TRUE(Bright(Painted(data, 100), 20 + 50 + 6, 20 + 50));
    data.iHelpLineKind = SCropData::eLINES_SECTION;
    data.fHelpLineRatio = SCropData::kThirds;
    EXPECT_FALSE(Bright(Painted(data, 100), 20 + 50 + 6, 20 + 50));
    EXPECT_TRUE(Bright(Painted(data, 200), 20 + 100 + 6, 20 + 100));

    SCropData diagonals;
    diagonals.bCenterCrop = true;
    const QImage small = Painted(diagonals, 110);
    const QImage large = Painted(diagonals, 130);
    EXPECT_EQ(qGray(small.pixel(20 + 32, 20 + 32)), 0);
    EXPECT_GT(qGray(large.pixel(20 + 32, 20 + 32)), 40);
}

TEST(CropSelection, SectionLinesSitAtTheRatio)
{
    SCropData data;
    data.iHelpLineKind = SCropData::eLINES_SECTION;
    data.fHelpLineRatio = SCropData::kThirds;
    const QRgb grey = QColor(Qt::lightGray).rgb();
    const QImage thirds = Painted(data, 300);
    EXPECT_GT(CountInColumn(thirds, 20 + 100, 40, 300, grey), 100);
    EXPECT_GT(CountInColumn(thirds, 20 + 200, 40, 300, grey), 100);
    EXPECT_EQ(CountInColumn(thirds, 20 + 150, 40, 110, grey), 0);
    data.fHelpLineRatio = -1.0f;
    const QImage none = Painted(data, 300);
    EXPECT_EQ(CountInColumn(none, 20 + 100, 40, 300, grey), 0);
}
