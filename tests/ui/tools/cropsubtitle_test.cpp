// The subtitle painter: its size from the frame, the box only on request, its place at the chosen edge,
// and the written crop whose text lies only near that edge.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <vector>

#include "model/loading/crop_compose.h"
#include "ui/tools/cropsubtitle.h"
#include "ui/tools/cropwindow.h"

namespace {

// Paints a subtitle over black pictures and finds text and box again by searching rows for their
// colours. Subtitle() builds the crop settings, Painted() draws them, and RowsWith() returns the
// first and last matching row, or -1 for both when there is none. The last test sends the same
// settings through the crop composer and searches its 16-bit output instead.
SCropData Subtitle(bool bottom, bool background)
{
    SCropData crop;
    crop.strText = QStringLiteral("Abendlicht");
    crop.bBottom = bottom;
    crop.bBackground = background;
    return crop;
}

// Rows of the picture that hold a pixel of exactly the colour.
std::pair<int, int> RowsWith(const QImage& picture, QRgb colour)
{
    int first = -1, last = -1;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if ((picture.pixel(x, y) & 0xFFFFFFu) == (colour & 0xFFFFFFu)) {
                // One match settles a row, so the search goes on with the next one. The mask above
                // leaves alpha out of the comparison.
                if (first < 0) first = y;
                last = y;
                break;
            }
    return {first, last};
}

QImage Painted(const SCropData& crop, bool background)
{
    QImage picture(600, 400, QImage::Format_RGB32);
    picture.fill(Qt::black);
    QPainter painter(&picture);
    // The box depends on two switches, the crop's own flag and this argument; the test below turns
    // off one at a time.
    PaintCropSubtitle(&painter, 0, 0, 600, 400, crop, background);
    return picture;
}

}  // namespace

TEST(CropSubtitle, SizeFollowsTheFrameAndTheBoxNeedsItsFlag)
{
    EXPECT_NEAR(crop_window::SubtitlePointSize(600, 400, 1), 13.333, 0.001);
    EXPECT_NEAR(crop_window::SubtitlePointSize(600, 400, 0), 10.0, 1e-9);
    EXPECT_EQ(crop_window::SubtitlePointSize(600, 400, 3), 0.0);

    const QRgb box = qRgb(32, 32, 32);  // (64, 64, 64) at half alpha over black
    EXPECT_EQ(RowsWith(Painted(Subtitle(true, false), true), box).first, -1) << "no box without the flag";
    EXPECT_EQ(RowsWith(Painted(Subtitle(true, true), false), box).first, -1) << "no box for the writer";
    const auto boxRows = RowsWith(Painted(Subtitle(true, true), true), box);
    // A box that was not found would give -1 and fail here too.
    EXPECT_GT(boxRows.first, 300);

    // Pure white matches solid glyph pixels but not the blended ones at their edges.
    const auto bottom = RowsWith(Painted(Subtitle(true, false), false), qRgb(255, 255, 255));
    const auto top = RowsWith(Painted(Subtitle(false, true), true), qRgb(255, 255, 255));
    // Checked first, because a row of -1 would pass the upper bounds below.
    ASSERT_GE(bottom.first, 0);
    ASSERT_GE(top.first, 0);
    EXPECT_GT(bottom.first, 300);
    EXPECT_LE(bottom.second, 400 - 20);
    EXPECT_GE(top.first, 20);
    EXPECT_LT(top.second, 100);
}

TEST(CropSubtitle, WrittenCropHasTextOnlyNearTheChosenEdge)
{
    const int w = 400, h = 300;
    std::vector<uint16_t> pixels(size_t(w) * h * 3, 0);
    SCropData crop = Subtitle(false, false);
    crop.bInUse = true;
    // The crop covers the whole picture, so any bright pixel in the result comes from the subtitle
    // and not from the black input.
    crop.SetRect(0.0f, 0.0f, 1.0f, 1.0f);
    std::vector<uint16_t> composed;
    int cw = 0, ch = 0;
    const auto painter = [](QPainter& p, const SCropData& c) { CCropWindow::DrawSubtitle(&p, c); };
    ASSERT_EQ(ComposeCropAndSubtitle(pixels.data(), w, h, crop, painter, composed, cw, ch), ECropOutcome::kCropped);
    int first = -1, last = -1;
    for (int y = 0; y < ch; ++y)
        for (int x = 0; x < cw; ++x)
            if (composed[(size_t(y) * size_t(cw) + size_t(x)) * 3] > 40000) {
                if (first < 0) first = y;
                last = y;
            }
    ASSERT_GE(first, 0);
    // For a height of 300 the last text row must lie above row 75. The check before it rules out
    // an empty result, whose -1 would pass.
    EXPECT_LT(last, ch / 4) << "text at the top edge only";
}
