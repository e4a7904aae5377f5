// Artefact removal by kernel name: dither 0 and 1, a uniform image, an image one pixel wide, the eight-pixel
// smoothing against the plain loop for narrow and wide windows.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/ops/denoise/driver_checks.h"
#include "engine/ops/frame/frame_test_util.h"
#include "engine/ops/op_test_util.h"

namespace {

using optest::Image;

constexpr const char* kKernel = "MP_calcPixelRemoveArtifacts";

std::unique_ptr<MP_Params> record(float correction, float spread, float dither)
{
    driverchecks::fillLookupTables();
    auto p = optest::newParams();
    p->p[0][0] = correction;
    p->p[1][0] = spread;
    p->p[2][0] = dither;
    optest::setLayer(*p, 3, 0.0f, 100.0f);
    return p;
}

// Blocks of 8 x 8 with small steps between them: the artefacts the operator smooths.
Image blocky(int w, int h)
{
    Image img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int k = 0; k < 3; ++k)
                img.at(x, y)[k] = static_cast<uint16_t>(20000 + ((x / 8) * 37 + (y / 8) * 53) % 7 * 150 + k * 3000);
    return img;
}

// Dither 0: 65535 levels and no visible error, so the output is the smoothed image, which smooths the
// block steps; a uniform image is its own smoothed image, and so is an image one pixel wide.
TEST(RemoveArtifacts, DitherZeroGivesTheSmoothedImage)
{
    const Image in = blocky(40, 32);
    const Image out = optest::applied(kKernel, in, *record(0.8f, 0.5f, 0.0f));
    EXPECT_NE(out, in);
    EXPECT_LE(optest::largestDifference(out, in), 1100);
    for (const Image& same : {frametest::flat(19, 13, 33333), optest::randomImage(1, 30, 3)})
        EXPECT_LE(optest::largestDifference(optest::applied(kKernel, same, *record(0.8f, 0.5f, 0.0f)), same), 1);
}

// Dither 1: 14 levels, every channel one of trunc(i / 14 * 65535); full white stays full white.
TEST(RemoveArtifacts, DitherOneReducesChannelsToFourteenthsAndKeepsWhite)
{
    std::set<uint16_t> levels;
    for (int i = 0; i <= 14; ++i)
        levels.insert(static_cast<uint16_t>(static_cast<float>(i) / 14.0f * 65535.0f));
    const Image out = optest::applied(kKernel, optest::randomImage(37, 29, 4), *record(0.3f, 0.3f, 1.0f));
    for (size_t i = 0; i < out.pixels.size(); ++i)
        ASSERT_TRUE(levels.count(out.pixels[i])) << i << ": " << out.pixels[i];
    const Image white = frametest::flat(9, 7, 65535);
    EXPECT_EQ(optest::applied(kKernel, white, *record(0.3f, 0.3f, 1.0f)), white);
}

// The eight-pixel smoothing against the plain loop, bit for bit: every width up to 67 (no group, one,
// several, leftovers of every length), heights below and above the window, one, three and four levels
// beyond the pixel, with and without dither.
TEST(RemoveArtifacts, VectorRowsEqualThePlainRows)
{
    struct Case {
        float correction, spread, dither;
    };
    const Case cases[] = {{0.3f, 0.0f, 0.5f}, {0.3f, 0.3f, 0.0f}, {0.8f, 0.3f, 1.0f}, {0.0f, 0.4f, 0.5f}};
    for (const Case& c : cases) {
        const auto p = record(c.correction, c.spread, c.dither);
        for (int w = 1; w <= 67; ++w) {
            SCOPED_TRACE("spread " + std::to_string(c.spread) + " width " + std::to_string(w));
            const Image in = optest::randomImage(w, 1 + w % 19, 500 + w);
            const Image vector = optest::applied(kKernel, in, *p);
            optest::ScopedVectorCap plain;
            ASSERT_EQ(vector, optest::applied(kKernel, in, *p));
        }
    }
}

// The wide windows (half-sizes 127, 255 and 511, read from the padded planes) against the plain loop, bit
// for bit: widths just above a half-size (nearly every sample column clamped), widths that leave one to
// seven pixels after the last group, heights far below and above the window.
TEST(RemoveArtifacts, WideWindowsEqualThePlainLoop)
{
    struct Case {
        float correction, spread, dither;
        int w, h;
    };
    const Case cases[] = {{0.3f, 0.75f, 0.5f, 130, 9},  {0.8f, 1.0f, 0.0f, 141, 140}, {0.0f, 0.9f, 1.0f, 300, 23},
                          {1.0f, 1.0f, 0.5f, 515, 4},   {0.5f, 1.0f, 1.0f, 513, 11}};
    for (const Case& c : cases) {
        SCOPED_TRACE("spread " + std::to_string(c.spread) + " size " + std::to_string(c.w) + "x" + std::to_string(c.h));
        const auto p = record(c.correction, c.spread, c.dither);
        const Image in = optest::randomImage(c.w, c.h, 900 + c.w);
        const Image vector = optest::applied(kKernel, in, *p);
        optest::ScopedVectorCap plain;
        ASSERT_EQ(vector, optest::applied(kKernel, in, *p));
    }
}

}  // namespace
