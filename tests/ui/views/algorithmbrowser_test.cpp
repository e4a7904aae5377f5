// The variants browser: its grid table, the count limit, picking and closing, the wheel's zoom step, the
// copies it keeps of the callers' pictures, and a frame that puts every variant in its own cell.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <memory>
#include <vector>

#include "ui/views/algorithmbrowser.h"

namespace {

// n variants of w x h in distinct, saturated colours.
std::vector<std::vector<unsigned char>> ColourVariants(int n, int w, int h)
{
    // The result holds n separate buffers. Tests pass a buffer's data() pointer straight to
    // setVariantImage, so the vector has to stay alive at least until that call returns.
    std::vector<std::vector<unsigned char>> pictures;
    for (int i = 0; i < n; ++i) {
        // Because i is below n, the integer division gives hues from 0 up to but not including
        // 360, the range fromHsv accepts. With n = 3 the hues are 0, 120 and 240; with n = 20 they
        // lie 18 degrees apart. An n of 0 never reaches the division, as the loop does not run.
        const QColor c = QColor::fromHsv(i * 360 / n, 255, 255);
        // Rows are packed at three bytes a pixel with no padding. The cast to size_t comes first,
        // so the product is not computed in int.
        std::vector<unsigned char> rgb(std::size_t(w) * h * 3);
        for (std::size_t p = 0; p < rgb.size(); p += 3) {
            rgb[p] = uchar(c.red());
            rgb[p + 1] = uchar(c.green());
            rgb[p + 2] = uchar(c.blue());
        }
        pictures.push_back(std::move(rgb));
    }
    return pictures;
}

}  // namespace

TEST(HDRAlgorithmBrowser, GridTable)
{
    struct Case {
        int shown;
        bool landscape;
        QSize grid;
    };
    // Every expected grid has at least as many cells as variants: 171 fill 19 x 9 exactly, 175
    // leave five of 180 cells free, and 181 need a tenth row. No variants still give 1 x 1, so a
    // caller that divides by the grid's sides does not meet a zero. The portrait flag asks for
    // more columns than rows, 42 x 13 for 512 against 32 x 16 in landscape.
    const Case cases[] = {{0, true, {1, 1}},   {1, true, {1, 1}},    {175, true, {20, 9}}, {171, true, {19, 9}},
                          {181, true, {21, 10}}, {512, true, {32, 16}}, {4, false, {4, 1}},  {176, false, {25, 8}},
                          {512, false, {42, 13}}};
    for (const Case& c : cases)
        EXPECT_EQ(BrowserGrid(c.shown, c.landscape), c.grid) << c.shown << (c.landscape ? " landscape" : " portrait");
}

TEST(HDRAlgorithmBrowser, CountIsLimitedTo512)
{
    HDRAlgorithmBrowser browser(nullptr);
    // Both ends of the limit are tried on one browser: 600 is cut to 512, and the later negative
    // count brings it down to 0 instead of being ignored.
    browser.setVariantCount(600);
    EXPECT_EQ(browser.variantCount(), 512);
    browser.setVariantCount(-3);
    EXPECT_EQ(browser.variantCount(), 0);
}

TEST(HDRAlgorithmBrowser, WheelStepAtSixtyFramesRaisesTheTargetZoomByAboutAFifth)
{
    SBrowserView view;
    view.period = 16.66f;
    view.Wheel(120);
    EXPECT_NEAR(view.targetZoom, 1.2f, 0.001f);
    // Qt reports 120 for one wheel notch, so this is twenty notches back from about 1.2, far more
    // than needed to reach the lower limit of 1.
    view.Wheel(-2400);
    EXPECT_FLOAT_EQ(view.targetZoom, 1.0f) << "never below 1";
}

TEST(HDRAlgorithmBrowser, DoubleClickOnTheBackgroundKeepsTheDialogOpen)
{
    HDRAlgorithmBrowser browser(nullptr);
    auto pictures = ColourVariants(1, 40, 30);
    browser.setVariantImage(pictures[0].data(), 0, 40, 30);
    browser.setVariantCount(1);
    browser.show();
    browser.view().period = 16.66f;
    for (int i = 0; i < 40; ++i) browser.calcView();  // grown into place
    browser.viewArea()->m_CurrentPos = QPoint(1, 1);  // a corner, away from the only variant
    // The hovered variant is worked out by calcView from m_CurrentPos, so a frame has to run after
    // the position is moved and before doubleClick, which would otherwise act on the hover of the
    // earlier position.
    browser.calcView();
    browser.doubleClick();
    EXPECT_EQ(browser.m_iResultVariant, -1);
    EXPECT_TRUE(browser.isVisible());

    // Delete on the last full variant does nothing.
    browser.viewArea()->m_CurrentPos = QPoint(browser.viewSize().width() / 2, browser.viewSize().height() / 2);
    browser.calcView();
    // Without a hovered variant the delete below would have nothing to act on, and the check that
    // the value stays at 100 would pass without testing the rule.
    ASSERT_EQ(browser.m_iHoveredVariant, 0);
    browser.shortcutDelete();
    EXPECT_FLOAT_EQ(browser.displayValue(0), 100.0f);
    browser.doubleClick();
    EXPECT_EQ(browser.m_iResultVariant, 0);
    EXPECT_FALSE(browser.isVisible());
}

TEST(HDRAlgorithmBrowser, RemovingDimsAndCompressShrinksTheGrid)
{
    HDRAlgorithmBrowser browser(nullptr);
    auto pictures = ColourVariants(3, 40, 30);
    for (int i = 0; i < 3; ++i) browser.setVariantImage(pictures[i].data(), i, 40, 30);
    browser.setVariantCount(3);
    // Variant 0 is made the reference by hand, since it is the one about to be removed;
    // compressing then has to pick another.
    browser.m_iSelectedVariant = 0;
    browser.calcView();
    // Three variants leave one cell of the 2 x 2 grid empty.
    EXPECT_EQ(browser.grid(), QSize(2, 2));
    // The hover is set directly, and no calcView may come between this and shortcutDelete, because
    // a frame works the hover out again from the mouse position.
    browser.m_iHoveredVariant = 0;
    browser.shortcutDelete();
    // The value falls to its target over several frames, hence the sixty passes and the tolerance
    // of half a unit in the check.
    for (int i = 0; i < 60; ++i) browser.calcView();
    EXPECT_NEAR(browser.displayValue(0), 25.0f, 0.5f) << "dimmed, keeping its cell";
    EXPECT_EQ(browser.grid(), QSize(2, 2));
    EXPECT_TRUE(browser.compressButton()->isEnabled());
    // Deleting only dims a variant; its cell is given up here. The two full variants that remain
    // then need 2 x 1 cells, and with no dimmed one left the button goes off again.
    browser.compressClicked();
    EXPECT_EQ(browser.m_iSelectedVariant, 1) << "the reference moves to the first full variant";
    for (int i = 0; i < 60; ++i) browser.calcView();
    EXPECT_EQ(browser.grid(), QSize(2, 1));
    EXPECT_FALSE(browser.compressButton()->isEnabled());
}

TEST(HDRAlgorithmBrowser, PicturesFreedByTheCallerStayDrawable)
{
    HDRAlgorithmBrowser browser(nullptr);
    {
        // The pictures live only in this block, so their buffers are freed before the first
        // calcView. Drawing from the callers' pointers would read released memory; the browser
        // must hold its own copies by then.
        auto pictures = ColourVariants(4, 64, 48);
        for (int i = 0; i < 4; ++i) browser.setVariantImage(pictures[i].data(), i, 64, 48);
        browser.setVariantCount(4);
        browser.setVariantNames({QStringLiteral("a"), QStringLiteral("b")});  // fewer captions than variants
    }
    for (int i = 0; i < 3; ++i) browser.calcView();
    EXPECT_FALSE(browser.pictureLabel()->pixmap().isNull());
}

TEST(HDRAlgorithmBrowser, FrameShowsEachVariantInItsOwnCell)
{
    HDRAlgorithmBrowser browser(nullptr);
    const int n = 20;
    auto pictures = ColourVariants(n, 96, 64);
    for (int i = 0; i < n; ++i) browser.setVariantImage(pictures[i].data(), i, 96, 64);
    browser.setVariantCount(n);
    browser.view().period = 16.66f;
    for (int i = 0; i < 80; ++i) browser.calcView();  // grown into place
    // The cell centres below are computed for five columns and four rows, so another grid would
    // make each of the colour checks meaningless.
    ASSERT_EQ(browser.grid(), QSize(5, 4));
    const QImage frame = browser.pictureLabel()->pixmap().toImage();
    ASSERT_EQ(frame.size(), browser.viewSize());
    const int W = frame.width(), H = frame.height();
    for (int i = 0; i < n; ++i) {
        // Column i % 5 and row i / 5 name the cell, and adding a half moves to its middle. Variant
        // 7 is in column 2, row 1, so its centre is at 2.5 / 5 = 0.5 of the width and 1.5 / 4 =
        // 0.375 of the height.
        const QPoint centre(int((i % 5 + 0.5) / 5 * W), int((i / 5 + 0.5) / 4 * H));
        const QColor expected = QColor::fromRgb(pictures[i][0], pictures[i][1], pictures[i][2]);
        // A cell is H / 4 tall, so moving down by H / 20 is a fifth of the cell and stays inside
        // it.
        const QColor seen = frame.pixelColor(centre + QPoint(0, H / 20));  // below the caption band
        // The three channel differences are summed and may reach 6, which allows for scaling and
        // rounding. Neighbouring variants are 18 degrees of hue apart, about 76 levels in one
        // channel, so a picture in the wrong cell cannot pass.
        EXPECT_LE(std::abs(seen.red() - expected.red()) + std::abs(seen.green() - expected.green()) +
                      std::abs(seen.blue() - expected.blue()),
                  6)
            << "variant " << i;
    }
}
