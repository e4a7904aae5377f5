// The compare window: captions, display modes and their update flags, the zoom strength items, the
// dialog's results, and the geometry of its image (virtual image, lens source, lens placement, radar).
#include <gtest/gtest.h>

#include <QPushButton>
#include <QSignalSpy>
#include <vector>

#include "engine/core/tables.h"
#include "gui/kit/buttons.h"
#include "gui/kit/edits.h"
#include "tests/modal_support.h"
#include "ui/compare/compareimage.h"
#include "ui/compare/comparewindow.h"

namespace {

// A layout over a widget of w x h showing a processed image of wp x hp.
SCompareLayout LayoutOf(int w, int h, int wp, int hp, int mode, int zoomMode = 0, int strength = 4)
{
    // The steps build on one another: the sizes and modes come first, then the widget size, the
    // layout with the image centred at 0.5, the radar, the placement and the main render. The
    // cursor tests need the finished result.
    SCompareLayout l;
    l.processedWidth = wp;
    l.processedHeight = hp;
    l.displayMode = mode;
    l.zoomMode = zoomMode;
    l.zoomStrength = strength;
    l.SetWidgetSize(w, h);
    l.Layout(0.5, 0.5);
    l.PlaceRadar();
    l.Place();
    l.PrepareMainRender();
    return l;
}

}  // namespace

TEST(CSRCompareWindow, NullCaptionsShowTheDefaultsInTheOrderOfTheMode)
{
    CSRCompareWindow window(nullptr);
    window.InfoArea()->OnSetInfo();
    // Looked up through the same tr() context as the widget, so the comparison holds whether or
    // not a translation is installed.
    const QString original = CSuRe_InfoAera::tr("Compare Window Original Image FAMILY_QUORREL");
    const QString processed = CSuRe_InfoAera::tr("Compare Window Processed Image FAMILY_QUORREL");
    EXPECT_EQ(window.InfoArea()->LeftText(), original);
    EXPECT_EQ(window.InfoArea()->RightText(), processed);

    QSignalSpy updates(window.TopControls(), &CSuRe_TopControls::SigUpdate);
    struct Case {
        int from, to;
        quint32 flags;
        bool processedLeft;
    };
    // Each change sends 16, and 2 is added when it crosses between modes 0 and 1 on one side and 2
    // and 3 on the other: 1 to 3 gives 18, but 3 to 2 only 16. Modes 0 and 2 have the processed
    // image at the left.
    const Case cases[] = {{1, 0, 16, true}, {0, 1, 16, false}, {1, 3, 18, false}, {3, 2, 16, true}, {2, 1, 18, false}};
    for (const Case& c : cases) {
        // Written straight to the member, so the starting mode sends no signal of its own.
        window.TopControls()->m_iDisplayMode = c.from;
        updates.clear();
        window.TopControls()->OnDisplayModeChanged(c.to);
        ASSERT_EQ(updates.count(), 1);
        EXPECT_EQ(updates.at(0).at(0).value<quint32>(), c.flags) << c.from << " -> " << c.to;
        EXPECT_EQ(window.InfoArea()->LeftText(), c.processedLeft ? processed : original) << c.to;
    }
}

TEST(CSRCompareWindow, ZoomStrengthItemsAndModes)
{
    CSRCompareWindow window(nullptr);
    CSuRe_TopControls* top = window.TopControls();
    // The items start at strength 2, so the strength is the index plus 2: item 8 gives 10.
    for (const auto& [index, strength] : {std::pair{0, 2}, std::pair{8, 10}, std::pair{3, 5}}) {
        top->OnZoomStrength(index);
        EXPECT_EQ(top->m_iZoomStrength, strength) << index;
    }
    top->OnZoomModeChanged(1);
    top->OnZoomModeChanged(2);
    EXPECT_EQ(top->m_iZoomMode, 1) << "mode 2 does not exist";
    QSignalSpy updates(top, &CSuRe_TopControls::SigUpdate);
    top->OnZoomEnabled(true);
    top->OnZoomEnabled(false);
    ASSERT_EQ(updates.count(), 2);
    // Switching the lens on sends two bits, 128 + 64, and switching it off sends only bit 1.
    EXPECT_EQ(updates.at(0).at(0).value<quint32>(), 192u);
    EXPECT_EQ(updates.at(1).at(0).value<quint32>(), 1u);
}

TEST(CSRCompareWindow, CloseRejectsAcceptAcceptsAndTheLensStartsOff)
{
    MP_InitLookupTables();
    std::vector<uint16_t> original(64 * 48 * 3, 1000), processed(128 * 96 * 3, 50000);
    // The structure holds plain pointers, so both vectors must live until the last Show() has
    // returned.
    SSRCompareData data;
    data.original = original.data();
    data.originalWidth = 64;
    data.originalHeight = 48;
    data.processed = processed.data();
    data.processedWidth = 128;
    data.processedHeight = 96;
    CSRCompareWindow window(nullptr);
    // Mode and lens are both changed from outside, to show that opening keeps the first and resets
    // the second.
    window.TopControls()->m_iDisplayMode = 3;
    window.TopControls()->m_bZoomEnabled = true;

    // Has to be arranged before Show(), which returns only once the dialog has been closed.
    test_support::WhenModal([](QWidget* modal) { modal->close(); });
    EXPECT_EQ(window.Show(data), GUI::CDialog::eREJECTED);
    EXPECT_EQ(window.TopControls()->m_iDisplayMode, 3) << "the mode survives the opening";
    EXPECT_FALSE(window.TopControls()->m_bZoomEnabled);
    EXPECT_TRUE(window.Image()->MainPicture().isNull()) << "no image memory between openings";

    test_support::WhenModal([&window](QWidget*) {
        EXPECT_FALSE(window.Image()->MainPicture().isNull()) << "the first show renders";
        window.PageControls()->m_pAcceptButton->click();
    });
    EXPECT_EQ(window.Show(data), GUI::CDialog::eACCEPTED);
}

TEST(CSuRe_Image, SideBySideDoublesTheVirtualImage)
{
    const SCompareLayout side = LayoutOf(1000, 700, 800, 600, 2);
    EXPECT_EQ(side.virtualImage.width(), 1600);
    const SCompareLayout split = LayoutOf(1000, 700, 800, 600, 1);
    EXPECT_EQ(split.virtualImage.width(), 800);
    // A split image narrower than the view still pans so the line can reach both of its edges.
    QPoint low, high;
    // The limits are half the image width to either side: for 800 pixels they run from -400 to
    // 400.
    split.PanLimits(low, high);
    EXPECT_EQ(low.x(), 400 - 800);
    EXPECT_EQ(high.x(), 400);
}

TEST(CSuRe_Image, LensOfStrengthTwoReadsHalfItsWidth)
{
    // Main area 882 wide: a lens box of round(0.34 * 882) = 300 pixels.
    SCompareLayout l = LayoutOf(894, 612, 4000, 3000, 1, 0, 2);
    ASSERT_EQ(l.lensBox.width(), 300);
    ASSERT_TRUE(l.FollowCursor(l.DisplayedImage().center()));
    // The source width is a share of the image measured from the first to the last pixel, hence
    // the + 1: 300 lens pixels at strength 2 read 150, stored as 149 / 4000.
    EXPECT_NEAR(l.lensSource.w * 4000 + 1, 150, 1e-3);
    EXPECT_EQ(l.lensPatch.width(), 300);

    // At the image's left edge the patch shrinks and moves right inside the lens.
    l.centreX = 0.0;
    // After the centre has changed, Place() and PrepareMainRender() must run again, or the
    // displayed image used below would still be the old one.
    l.SetCentre(0.0, 0.5);
    l.Place();
    l.PrepareMainRender();
    // The cursor is 16 pixels inside the edge while half a lens is 150, so part of the lens lies
    // outside the image.
    const QPoint edge(l.DisplayedImage().left() + 1 + 15, l.DisplayedImage().center().y());
    ASSERT_TRUE(l.FollowCursor(edge));
    EXPECT_LT(l.lensPatch.width(), 300);
    EXPECT_GT(l.lensPatch.left(), l.lensFrame.left());
}

TEST(CSuRe_Image, LensBesideTheCursorChangesSidesOnlyNearAnEdge)
{
    SCompareLayout l = LayoutOf(1200, 800, 6000, 4000, 1, 1, 4);
    const int lw = l.lensBox.width();
    const int y = l.DisplayedImage().center().y();
    // The lens needs its own width plus 62 pixels to the right of the cursor, and this is the last
    // position where that fits.
    const int switchX = l.widgetBox.right() - (lw + 62);
    ASSERT_TRUE(l.FollowCursor(QPoint(switchX, y)));
    EXPECT_GT(l.lensFrame.left(), switchX) << "still right of the cursor";
    ASSERT_TRUE(l.FollowCursor(QPoint(switchX + 1, y)));
    EXPECT_LT(l.lensFrame.right(), switchX + 1) << "jumped to the cursor's left";
    // The layout remembers the side from the call before, so the order of these three moves
    // matters.
    ASSERT_TRUE(l.FollowCursor(QPoint(l.widgetBox.center().x(), y)));
    EXPECT_LT(l.lensFrame.right(), l.widgetBox.center().x()) << "stays left away from the edges";
}

TEST(CSuRe_Image, LensNeverShowsOverTheRadar)
{
    SCompareLayout l = LayoutOf(1200, 800, 6000, 4000, 0);
    ASSERT_TRUE(l.doesNotFit);
    ASSERT_TRUE(l.RadarShown());
    EXPECT_GT(l.radar.left(), l.mainArea.center().x()) << "mode 0 puts the radar at the right";
    // Over the radar FollowCursor() refuses the position and the lens is hidden, although the
    // cursor is inside the widget.
    EXPECT_FALSE(l.FollowCursor(l.radar.center()));
    EXPECT_FALSE(l.lensVisible);
    EXPECT_LT(LayoutOf(1200, 800, 6000, 4000, 1).radar.left(), 100) << "mode 1 puts it at the left";
}
