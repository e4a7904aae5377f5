// The view's pictures of 16-bit images: every pixel as the engine's nearest-pixel renderer draws it into
// a plain buffer, at every width up to 67 and at sizes whose pictures take reused blocks, and pictures
// alive at the same time never share pixels.
#include <gtest/gtest.h>

#include <QPixmap>
#include <cstdint>
#include <vector>

#include "engine/core/services/views.h"
#include "model/pictures.h"

namespace {

std::vector<uint16_t> RandomImage(int w, int h, uint32_t seed)
{
    std::vector<uint16_t> image(size_t(w) * size_t(h) * 3);
    for (uint16_t& v : image) {
        seed = seed * 1664525u + 1013904223u;
        v = uint16_t(seed >> 16);
    }
    return image;
}

// The words the renderer draws for the image at the target size into a buffer of its own.
std::vector<uint32_t> Reference(const std::vector<uint16_t>& image, int w, int h, int tw, int th)
{
    std::vector<uint32_t> words(size_t(tw) * size_t(th), 0u);
    MP_RenderScaledPreview(float(tw), float(th), float(tw), float(w), 0.0f, 0.0f, float(w), float(h), image.data(),
                           words.data(), 0);
    return words;
}

// The index of the first pixel that differs from the reference, -1 when all agree.
long long FirstDifference(const QPixmap& pixmap, const std::vector<uint32_t>& reference, int tw, int th)
{
    const QImage picture = pixmap.toImage().convertToFormat(QImage::Format_RGB32);
    if (picture.width() != tw || picture.height() != th) return 0;
    for (int y = 0; y < th; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(picture.constScanLine(y));
        for (int x = 0; x < tw; ++x)
            if (row[x] != reference[size_t(y) * size_t(tw) + size_t(x)]) return (long long)y * tw + x;
    }
    return -1;
}

}  // namespace

TEST(ViewPictures, PixelsAreTheRenderersAtEveryWidthAndSize)
{
    struct Case {
        int w, h, tw, th;
    };
    std::vector<Case> cases;
    for (int w = 1; w <= 67; ++w) cases.push_back({w, 3, w, 3});
    cases.push_back({1000, 700, 1000, 700});  // a reused block
    cases.push_back({1001, 701, 1001, 701});  // odd sides, the next block size
    cases.push_back({1000, 700, 997, 613});   // scaled while drawn
    for (const Case& c : cases) {
        const std::vector<uint16_t> image = RandomImage(c.w, c.h, uint32_t(c.w * 7919 + c.h));
        const QPixmap pixmap = CreatePixmapFromRGB48(image.data(), c.w, c.h, c.tw, c.th);
        EXPECT_EQ(FirstDifference(pixmap, Reference(image, c.w, c.h, c.tw, c.th), c.tw, c.th), -1)
            << c.w << " x " << c.h << " -> " << c.tw << " x " << c.th;
    }
}

TEST(ViewPictures, PicturesAliveTogetherKeepTheirOwnPixels)
{
    const int w = 1200, h = 800;
    const std::vector<uint16_t> first = RandomImage(w, h, 1), second = RandomImage(w, h, 2);
    const std::vector<uint32_t> firstWords = Reference(first, w, h, w, h);
    const QPixmap kept = CreatePixmapFromRGB48(first.data(), w, h, w, h);
    for (int round = 0; round < 3; ++round) {
        // Each round's picture is released at its end, so the next one may take its block again.
        const QPixmap other = CreatePixmapFromRGB48(second.data(), w, h, w, h);
        EXPECT_EQ(FirstDifference(other, Reference(second, w, h, w, h), w, h), -1) << round;
        EXPECT_EQ(FirstDifference(kept, firstWords, w, h), -1) << round;
    }
    const QImage picture = CreatePictureFromRGB48(second.data(), w, h, w, h);
    EXPECT_EQ(FirstDifference(kept, firstWords, w, h), -1);
    EXPECT_EQ(picture.format(), QImage::Format_RGB32);
}
