// The colour adjust window's image view over a result image set by the test: zoom limits, double click, picking by
// click, the pickable-mask overlay with its cursor and magnifier, markers, the right button and the view's own wheel.
#include <gtest/gtest.h>

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "gui/base/exceptions.h"
#include "gui/kit/buttons.h"
#include "gui/kit/collapsible.h"
#include "gui/kit/colorelement.h"
#include "gui/kit/cursors.h"
#include "tests/modal_support.h"
#include "ui/modules/colorcontrols.h"
#include "ui/modules/colorhistogram.h"
#include "ui/modules/colorimageview.h"
#include "ui/modules/colorlayerpanel.h"
#include "ui/modules/colorradar.h"
#include "ui/modules/modules.h"

using namespace ColorModule;

namespace {

// Drives the image view inside a shown CColorModule, with a picture written straight into the
// module's result image instead of a render. Mouse input is sent at relative picture positions
// that At turns into widget pixels. Picks travel from the view to the layer list and into the
// layer's record, and the view draws its markers from that record. The tests share module, which
// is created anew for each of them, while view and list are borrowed from it and must not be used
// after it is gone.
class ImageView : public ::testing::Test {
protected:
    // A result of w x h: the left third red, the middle third grey (not pickable), the right third blue.
    void SetUp() override
    {
        module = std::make_unique<CColorModule>(nullptr);
        // The images must be created first, as the data pointers fetched below point into them.
        module->Calc().tCreateImages(kW, kH);
        uint16_t* p = module->Calc().ResultImage().GetData();
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                uint16_t* px = p + (size_t(y) * kW + x) * 3;
                // With a width of 1800 the bounds are 600 and 1200. Just the lit channels are
                // written, so the red and blue parts rely on the new image starting at zero.
                if (x < kW / 3) px[0] = 50000;
                else if (x < 2 * kW / 3) px[0] = px[1] = px[2] = 30000;
                else px[2] = 50000;
            }
        // The mask source gets the same pixels, so the picture shown and the one behind the
        // pickable mask agree.
        std::copy(p, p + size_t(kW) * kH * 3, module->Calc().MaskSourceImage().GetData());
        module->show();
        // Lets Qt handle the show and layout events, so the view has its real size before
        // positions are computed from it.
        QApplication::processEvents();
        view = module->ImageView();
        view->Update(2);
        list = module->ColorControls();
    }
    void TearDown() override { module->hide(); }
    QPoint At(double rx, double ry) const
    {
        // Uses the target rectangle of the current zoom, so a point computed before a zoom change
        // no longer marks the same place in the picture.
        const QRectF t = view->GetTargetRect();
        return QPoint(int(t.left() + rx * t.width()), int(t.top() + ry * t.height()));
    }
    void Click(const QPoint& p)
    {
        // The move comes first so the view knows the pointer position before the press arrives.
        QTest::mouseMove(view, p);
        QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, p);
    }
    // A layer picking its source colour.
    CColorLayer* PickingSource()
    {
        CColorLayer* layer = list->AddLayer();
        layer->OnPickSrcColor(true);
        return layer;
    }

    static constexpr int kW = 1800, kH = 900;
    std::unique_ptr<CColorModule> module;
    CImage* view = nullptr;
    CColorControls* list = nullptr;
};

TEST_F(ImageView, ZoomStaysWithinItsLimitsAndDoubleClicksToggleOneToOne)
{
    ASSERT_FALSE(view->ShownImage().isNull());
    ASSERT_GT(view->GetZoomForScale(1.0f), 1.0f) << "the picture is larger than the view";
    // 0.3 is below the lower limit and is raised to 1.0. The whole picture then fits, so the
    // requested centre (0.2, 0.9) is dropped as well.
    view->SetZoom(QPointF(0.2, 0.9), 0.3f);
    EXPECT_FLOAT_EQ(view->GetZoom(), 1.0f);
    EXPECT_EQ(view->GetZoomCentre(), QPointF(0.5, 0.5)) << "the picture fits: centred";
    view->SetZoom(QPointF(0.5, 0.5), 1e6f);
    EXPECT_FLOAT_EQ(view->GetZoom(), view->GetMaxZoom());

    view->SetZoom(QPointF(0.5, 0.5), 1.0f);
    // From the fitted view a double click goes to 1:1 around the clicked place. At cuts to whole
    // pixels, hence the tolerance of 0.01.
    QTest::mouseDClick(view, Qt::LeftButton, Qt::NoModifier, At(0.6, 0.5));
    EXPECT_FLOAT_EQ(view->GetZoom(), view->GetZoomForScale(1.0f));
    EXPECT_NEAR(view->GetZoomCentre().x(), 0.6, 0.01);
    // Already at 1:1, so the second double click goes back to the fitted view.
    QTest::mouseDClick(view, Qt::LeftButton, Qt::NoModifier, view->rect().center());
    EXPECT_FLOAT_EQ(view->GetZoom(), 1.0f);

    // While a destination is picked the wheel and double clicks do nothing; the zoom slots still work.
    view->SetDstPickMode(true);
    QTest::mouseDClick(view, Qt::LeftButton, Qt::NoModifier, view->rect().center());
    EXPECT_FLOAT_EQ(view->GetZoom(), 1.0f);
    // A wheel event made by hand, with an angle delta of 120, which is one notch of a usual wheel.
    QWheelEvent wheel(QPointF(view->rect().center()), view->mapToGlobal(QPointF(view->rect().center())), QPoint(), QPoint(0, 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view, &wheel);
    EXPECT_FLOAT_EQ(view->GetZoom(), 1.0f);
    // One zoom-in step takes 1.0 to 1.1 even though the destination pick mode is still on.
    view->OnZoomIn();
    EXPECT_FLOAT_EQ(view->GetZoom(), 1.1f);
}

TEST_F(ImageView, AClickPicksAndADragDoesNot)
{
    CColorLayer* layer = PickingSource();
    ASSERT_FALSE(view->OverlayImage().isNull()) << "the pick builds the pickable-mask overlay";
    QSignalSpy picks(view, &CImage::SigSetSrcColor);

    const QPoint red = At(0.1, 0.5);
    QTest::mouseMove(view, red);
    QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, red);
    // The pointer goes six pixels away and comes back, so press and release share one position.
    // The view therefore has to remember that it moved; comparing the two end points would take
    // this for a click.
    QTest::mouseMove(view, red + QPoint(6, 0));
    QTest::mouseMove(view, red);
    QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, red);
    EXPECT_EQ(picks.count(), 0) << "a press that moved pans";

    Click(At(0.5, 0.5));
    EXPECT_EQ(picks.count(), 0) << "grey is not pickable";
    // The forbidden cursor is set as the application's override cursor, so it is read from
    // QApplication and not from the view.
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::ForbiddenCursor);

    Click(red);
    ASSERT_EQ(picks.count(), 1);
    // The 16-bit value becomes 8-bit by dropping its low byte: 50000 >> 8 is 195.
    EXPECT_EQ(picks.at(0).at(0).value<QColor>().red(), 50000 >> 8);
    EXPECT_NEAR(picks.at(0).at(1).toPointF().x(), 0.1, 0.01);
    EXPECT_FALSE(layer->IsPickingSrc()) << "the pick ends";
    EXPECT_TRUE(layer->Data().m_bActive);
}

TEST_F(ImageView, MagnifierOnlyWhilePickingASourceAtSmallScales)
{
    EXPECT_FALSE(view->IsCursorZoomWanted());
    PickingSource();
    EXPECT_TRUE(view->IsCursorZoomWanted());
    const QPoint red = At(0.1, 0.5);
    QTest::mouseMove(view, red + QPoint(1, 0));
    QTest::mouseMove(view, red);
    // Called directly, so the cells are filled for exactly this position. The expected 0xc3 is
    // 195, the 8-bit form of 50000.
    view->Magnifier()->Update(red);
    EXPECT_EQ(view->Magnifier()->Cells().pixel(3, 3) & 0xffffffu, 0xc30000u) << "the centre cell is the red pixel";
    // The pick is still armed here; the shown scale above 5 alone makes the magnifier unwanted.
    view->SetZoom(view->GetZoomCentre(), view->GetMaxZoom());
    ASSERT_GT(view->GetShownScale(), 5.0f);
    EXPECT_FALSE(view->IsCursorZoomWanted());
}

TEST_F(ImageView, MarkersOnlyForPickedPositions)
{
    CColorLayer* layer = PickingSource();
    // Parks the pointer in the window's corner so that hovering does not change the pictures
    // compared below.
    QTest::mouseMove(module.get(), QPoint(0, 0));
    const QImage none = view->grab().toImage();
    // The record is changed directly, without a signal; grab() renders the view anew and so shows
    // the new position.
    layer->Data().m_pntSrcImagePosRel = QPointF(0.1, 0.5);
    const QImage marked = view->grab().toImage();
    layer->Data().m_pntSrcImagePosRel = QPointF(-1, -1);
    EXPECT_EQ(view->grab().toImage(), none) << "(-1, -1) draws no marker";
    EXPECT_NE(marked, none);
}

TEST_F(ImageView, RightButtonEmitsTwoOnPressAndRelease)
{
    QSignalSpy updates(view, &CImage::SigUpdate);
    const QPoint p = At(0.5, 0.5);
    QTest::mousePress(view, Qt::RightButton, Qt::NoModifier, p);
    EXPECT_TRUE(view->IsShowingInput());
    QTest::mouseRelease(view, Qt::RightButton, Qt::NoModifier, p);
    EXPECT_FALSE(view->IsShowingInput());
    QList<uint> codes;
    for (const QList<QVariant>& u : updates) codes << u.at(0).toUInt();
    // Comparing the whole list also proves that no other code is sent between press and release.
    EXPECT_EQ(codes, (QList<uint>{2u, 2u}));
}

TEST_F(ImageView, ATinyViewLeavesItsWheelBlackAndAnEmptyOneThrows)
{
    // A second view on the same module, never shown, so its size is exactly what resize sets.
    CImage tiny(nullptr, module.get());
    tiny.resize(15, 15);
    tiny.CreateColorWheelImage();
    ASSERT_EQ(tiny.ColorWheelImage().size(), QSize(15, 15));
    // The wheel image takes the size of the view, and (7, 7) is its middle pixel: at 15 x 15 there
    // is no room for a wheel and it stays black.
    EXPECT_EQ(tiny.ColorWheelImage().pixel(7, 7) & 0xffffffu, 0u);
    tiny.resize(0, 0);
    EXPECT_THROW(tiny.CreateColorWheelImage(), Helper::CExceptionInvalidParameter);
}

TEST_F(ImageView, RadarFramesTheVisiblePartAndHistogramFollowsTheResult)
{
    CRadarImage* radar = module->RadarControls()->Image();
    EXPECT_FALSE(module->RadarControls()->Section()->isExpanded()) << "the radar starts collapsed";
    view->SetZoom(QPointF(0.5, 0.5), 1.0f);
    EXPECT_EQ(radar->GetZoomArea(), QRectF(0, 0, 1, 1));
    // Centred on the corner, half of the visible area would lie outside the picture, so the frame
    // is shifted to begin at 0.
    view->SetZoom(QPointF(0.0, 0.0), view->GetMaxZoom());
    EXPECT_LT(radar->GetZoomArea().width(), 1.0);
    EXPECT_DOUBLE_EQ(radar->GetZoomArea().left(), 0.0) << "clamped to the nearest edge";

    // The 1:1 button is disabled exactly at 1:1.
    module->OnUpdate(0);
    EXPECT_TRUE(module->RadarControls()->OneToOneButton()->isEnabled());
    view->OnZoom1To1();
    module->OnUpdate(0);
    EXPECT_FALSE(module->RadarControls()->OneToOneButton()->isEnabled());

    CHistogrammControls* histogram = module->HistogramControls();
    EXPECT_FALSE(histogram->Section()->isExpanded());
    module->OnUpdate(32);
    EXPECT_FALSE(histogram->Image()->Picture().isNull()) << "a collapsed section still redraws";
    // With false the colour is ignored: the element is disabled and shows black. The same colour
    // with true is taken over.
    histogram->OnSetMouseColor(false, QColor(200, 10, 10));
    EXPECT_FALSE(histogram->RGBElement()->isEnabled());
    EXPECT_EQ(histogram->RGBElement()->GetColor(), QColor(0, 0, 0));
    histogram->OnSetMouseColor(true, QColor(200, 10, 10));
    EXPECT_EQ(histogram->HSLElement()->GetColor(), QColor(200, 10, 10));
    histogram->Image()->CleanUp();
    EXPECT_TRUE(histogram->Image()->Picture().isNull());
}

}  // namespace
