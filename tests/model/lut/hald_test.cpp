// Hald pictures: the identity picture's layout, which pictures are read, the identity read back, the
// 256-point picture sampled at 64 levels, and a written Hald picture applied by ImageMagick's
// -hald-clut against the program's own LUT stage.
#include <gtest/gtest.h>

#include <FreeImage.h>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/core/lattice.h"
#include "model/loading/bitmap_convert.h"
#include "model/loading/image_reading.h"
#include "model/loading/image_writer.h"
#include "model/lut/hald.h"

namespace {

// Returns the picture whose pixels are the lattice points themselves, three 16-bit samples per
// pixel. It has one pixel for each point of the cube: 25 points give side 125 (125 * 125 = 25^3),
// 64 give 512 and 256 give 4096.
std::vector<uint16_t> Identity(int points)
{
    const int side = hald::SideOfPoints(points);
    std::vector<uint16_t> picture(size_t(3) * side * side);
    hald::FillIdentity(points, picture.data());
    return picture;
}

// The 16-bit value expected for point k of an axis. The fraction is scaled by 65536 and truncated,
// so the last point comes to 65536 and has to be clamped to 65535 before the cast, which would
// otherwise wrap it to 0. Needs at least two points.
uint16_t Level(int k, int points) { return uint16_t(std::min(65535.0, std::trunc(double(float(k) / float(points - 1)) * 65536.0))); }

bool WritePng(const QString& path, const std::vector<uint16_t>& pixels, int width, int height)
{
    SImageWriteRequest request;
    request.path = path;
    request.pixels = pixels.data();
    request.width = width;
    request.height = height;
    return SaveImageFile(request, SFileFormatOptions());
}

// Returns an empty vector and leaves width and height untouched when the file can't be loaded, so
// callers set both to 0 first and then check them. The bitmap belongs to this function and is
// released once its pixels are copied.
std::vector<uint16_t> ReadPicture(const QString& path, int* width, int* height)
{
    FIBITMAP* bitmap = LoadImageToFiBitmap(path, nullptr);
    if (bitmap == nullptr) return {};
    *width = int(FreeImage_GetWidth(bitmap));
    *height = int(FreeImage_GetHeight(bitmap));
    std::vector<uint16_t> pixels(size_t(3) * *width * *height);
    ConvertFiBitmapToRGB48(bitmap, pixels.data(), false);
    FreeImage_Unload(bitmap);
    return pixels;
}

TEST(Hald, IdentityPictureOfSixtyFourPoints)
{
    const auto picture = Identity(64);
    const auto pixel = [&](int x, int y) { return &picture[size_t(3) * (size_t(y) * 512 + x)]; };
    // Red runs fastest, then green, then blue: pixel y * 512 + x holds point r + 64 * (g + 64 *
    // b). So (64, 0) is the first step of green, (0, 1) is pixel 512 and thus green 8, and (0, 8)
    // is pixel 4096 and thus blue 1.
    const struct {
        int x, y;
        uint16_t r, g, b;
    } cases[] = {
        {0, 0, 0, 0, 0},
        {511, 511, 65535, 65535, 65535},
        {63, 0, 65535, 0, 0},
        {64, 0, 0, Level(1, 64), 0},
        {0, 1, 0, Level(8, 64), 0},
        {0, 8, 0, 0, Level(1, 64)},
    };
    for (const auto& c : cases) {
        const uint16_t* p = pixel(c.x, c.y);
        EXPECT_EQ(p[0], c.r) << c.x << ", " << c.y;
        EXPECT_EQ(p[1], c.g) << c.x << ", " << c.y;
        EXPECT_EQ(p[2], c.b) << c.x << ", " << c.y;
    }
    // Pins the helper itself to a literal, since the table above takes its expected values from
    // it: 65536 / 63 = 1040.25, truncated.
    EXPECT_EQ(Level(1, 64), 1040);  // 1/63 of full scale
}

TEST(Hald, OnlySquaresOfTheThreeSidesAreRead)
{
    // A side of 4096 holds 256 points per axis but is reported as 64, the size it is reduced to. A
    // size of 0 means refused: not square, a square of another side, or empty.
    const struct {
        int width, height, size;
    } cases[] = {{125, 125, 25}, {512, 512, 64}, {4096, 4096, 64}, {512, 511, 0}, {256, 256, 0}, {0, 0, 0}};
    for (const auto& c : cases) EXPECT_EQ(hald::LatticeSizeOfPicture(c.width, c.height), c.size) << c.width << " x " << c.height;
    // Room for a single entry, filled with a marker: a refused picture has to be turned down
    // before anything is written to the lattice.
    std::vector<float> lattice(3, 7.0f);
    const std::vector<uint16_t> picture(size_t(3) * 256 * 256, 1);
    EXPECT_EQ(hald::ReadLattice(picture.data(), 256, 256, lattice.data()), 0);
    EXPECT_EQ(lattice[0], 7.0f);
}

TEST(Hald, IdentityPicturesReadBackAsIdentityLattices)
{
    for (const int points : {25, 64}) {
        const auto picture = Identity(points);
        const int side = hald::SideOfPoints(points);
        std::vector<float> lattice(size_t(3) * points * points * points);
        ASSERT_EQ(hald::ReadLattice(picture.data(), side, side, lattice.data()), points);
        float worst = 0.0f;
        for (int b = 0; b < points; ++b)
            for (int g = 0; g < points; ++g)
                for (int r = 0; r < points; ++r) {
                    const float* e = &lattice[size_t(3) * (r + points * (g + points * b))];
                    const int idx[3] = {r, g, b};
                    for (int c = 0; c < 3; ++c) worst = std::max(worst, std::abs(e[c] - float(idx[c]) / (points - 1)));
                }
        // Truncation to 16 bits loses less than one step. Point 1 of 64 is stored as 1040, and
        // 1040 / 65535 lies about 0.0000036 below 1 / 63, while one step is about 0.0000153.
        EXPECT_LE(worst, 1.0f / 65535.0f) << points;
    }
}

TEST(Hald, TwoHundredFiftySixPointPictureIsSampledAtSixtyFourLevels)
{
    const auto picture = Identity(256);
    std::vector<float> lattice(size_t(3) * 64 * 64 * 64);
    ASSERT_EQ(hald::ReadLattice(picture.data(), 4096, 4096, lattice.data()), 64);
    // Levels 4k + k div 21: 0, 4, ..., 80, 85, ..., 250, 255.
    for (const int k : {0, 1, 20, 21, 42, 62, 63}) {
        // Point k of 64 lies at k * 255 / 63 = 4k + k / 21 on the 256-level axis, and the integer
        // division drops the fraction. For k = 62 this gives 248 + 2 = 250, for k = 63 it gives
        // 252 + 3 = 255.
        const int level = 4 * k + k / 21;
        // Green stays at point 5 and blue at point 63, the last one, so blue must read as exactly
        // full scale while red walks through the chosen points.
        const float* e = &lattice[size_t(3) * (k + 64 * (5 + 64 * 63))];
        EXPECT_FLOAT_EQ(e[0], float(Level(level, 256)) / 65535.0f) << k;
        EXPECT_FLOAT_EQ(e[1], float(Level(20, 256)) / 65535.0f) << k;  // green point 5 is level 20
        EXPECT_FLOAT_EQ(e[2], 1.0f) << k;
    }
}

// A smooth, clearly non-trivial look.
std::vector<float> Look(int n)
{
    std::vector<float> lattice(size_t(3) * n * n * n);
    for (int b = 0; b < n; ++b)
        for (int g = 0; g < n; ++g)
            for (int r = 0; r < n; ++r) {
                const float x = float(r) / (n - 1), y = float(g) / (n - 1), z = float(b) / (n - 1);
                float* e = &lattice[size_t(3) * (r + n * (g + n * b))];
                e[0] = std::sqrt(x);
                e[1] = y * y;
                // Blue depends on all three inputs, so swapped axes or a per-channel curve would
                // show up. Its largest value is 0.6 + 0.3 = 0.9; with red and green also within
                // 0..1, nothing is clipped when the look is stored in 16 bits.
                e[2] = 0.6f * z + 0.3f * x * (1.0f - y);
            }
    return lattice;
}

TEST(Hald, ExportAppliedByImageMagickMatchesTheLUTStage)
{
    const QString convert = QStandardPaths::findExecutable(QStringLiteral("convert"));
    if (convert.isEmpty()) GTEST_SKIP() << "ImageMagick's convert is not installed";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto look = Look(64);
    auto haldPicture = Identity(64);
    // Sending the identity picture through the look turns it into the Hald picture of that look:
    // each pixel then holds the output for the lattice point it stood for.
    ASSERT_EQ(MP_calcLUTtoImage(512, 512, 64, look.data(), 0, haldPicture.data()), 0);
    ASSERT_TRUE(WritePng(dir.filePath(QStringLiteral("look.png")), haldPicture, 512, 512));

    const int width = 97, height = 61;
    std::vector<uint16_t> picture(size_t(3) * width * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint16_t* p = &picture[size_t(3) * (y * width + x)];
            // Red and green are ramps that reach exactly 65535 in the last column and row, so both
            // ends of the lattice are used. Blue jumps from pixel to pixel to spread the colours
            // through the cube.
            p[0] = uint16_t(65535 * x / (width - 1));
            p[1] = uint16_t(65535 * y / (height - 1));
            p[2] = uint16_t((x * 977 + y * 2311) % 65536);
        }
    ASSERT_TRUE(WritePng(dir.filePath(QStringLiteral("in.png")), picture, width, height));
    // Blocks until the program ends. A program that can't start or crashes gives a negative code,
    // which the check for 0 also catches.
    const int code = QProcess::execute(convert, {dir.filePath(QStringLiteral("in.png")), dir.filePath(QStringLiteral("look.png")),
                                                 QStringLiteral("-hald-clut"), dir.filePath(QStringLiteral("out.png"))});
    ASSERT_EQ(code, 0);
    int w = 0, h = 0;
    const auto theirs = ReadPicture(dir.filePath(QStringLiteral("out.png")), &w, &h);
    ASSERT_EQ(w, width);
    ASSERT_EQ(h, height);

    // The stage works in place, so it gets a copy. It uses the float lattice directly, whereas
    // ImageMagick sees the points after rounding to 16 bits.
    auto ours = picture;
    ASSERT_EQ(MP_calcLUTtoImage(width, height, 64, look.data(), 0, ours.data()), 0);
    int worst = 0;
    for (size_t i = 0; i < ours.size(); ++i) worst = std::max(worst, std::abs(int(ours[i]) - int(theirs[i])));
    // Both interpolate the same 64-point lattice trilinearly; the picture rounds each point to 16 bits.
    EXPECT_LE(worst, 200) << "largest difference in 16-bit steps";
}

}  // namespace
