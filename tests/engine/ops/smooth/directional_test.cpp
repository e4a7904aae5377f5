// Directional blur and sharpening: a line of length 0, lines along a row or a column, the sample count of
// a preview, the thinned samples of a long line, panorama columns, and the vector path against the plain one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/ops/frame/frame_test_util.h"
#include "engine/ops/op_test_util.h"

namespace {

using optest::Image;

constexpr const char* kBlur = "MP_calcPixelDirBlur";
constexpr const char* kSharpen = "MP_calcPixelDirSharpen";

std::unique_ptr<MP_Params> record(float amount, float x1, float y1, float x2, float y2, float preview = 1.0f)
{
    auto p = optest::newParams();
    p->p[0][0] = amount;
    p->p[1][0] = x1, p->p[1][1] = y1, p->p[1][2] = x2, p->p[1][3] = y2;
    optest::setCurve(*p, 2, frametest::flatKnots(1.0f));
    optest::setLayer(*p, 3, 0.0f, 100.0f);
    p->previewscalingfactor = preview;
    return p;
}

// Equal line ends give one sample, the pixel itself: the blur gives (1 - g) src + g min(1, 1.414 src^2),
// the sharpening the source through the float round trip.
TEST(Directional, LineOfLengthZeroSamplesThePixelItself)
{
    const Image in = optest::randomImage(13, 9, 71);
    for (float glow : {0.0f, 0.4f, 1.0f}) {
        SCOPED_TRACE(glow);
        const Image out = optest::applied(kBlur, in, *record(glow, 0.3f, 0.3f, 0.3f, 0.3f));
        for (size_t i = 0; i < in.pixels.size(); ++i) {
            const double s = in.pixels[i] / 65535.0;
            const double expected = ((1 - glow) * s + glow * std::min(1.0, 1.414 * s * s)) * 65535.0;
            ASSERT_NEAR(out.pixels[i], expected, 2.0) << i;
        }
    }
    const Image sharp = optest::applied(kSharpen, in, *record(1.0f, 0.3f, 0.3f, 0.3f, 0.3f));
    for (size_t i = 0; i < in.pixels.size(); ++i)
        ASSERT_EQ(sharp.pixels[i], optest::roundTrip(in.pixels[i])) << i;
}

// Rows of distinct flat colours: a horizontal line averages within the pixel's own row only, so every row
// comes back as it was; likewise columns for a vertical line.
TEST(Directional, LineAlongARowOrAColumnStaysInIt)
{
    Image rows(40, 30), columns(40, 30);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) {
            std::fill(rows.at(x, y), rows.at(x, y) + 3, static_cast<uint16_t>(1000 + 2000 * y));
            std::fill(columns.at(x, y), columns.at(x, y) + 3, static_cast<uint16_t>(1000 + 1500 * x));
        }
    const Image alongRows = optest::applied(kBlur, rows, *record(0.0f, 0.1f, 0.5f, 0.9f, 0.5f));
    const Image alongColumns = optest::applied(kBlur, columns, *record(0.0f, 0.5f, 0.1f, 0.5f, 0.9f));
    for (size_t i = 0; i < rows.pixels.size(); ++i) {
        ASSERT_NEAR(alongRows.pixels[i], rows.pixels[i], 1) << i;
        ASSERT_NEAR(alongColumns.pixels[i], columns.pixels[i], 1) << i;
    }
}

// At preview scale 0.3 a line whose quarter is 1000 pixels takes 150 samples: a single white column among
// black ones is met by at most one sample of a pixel's segment, so the brightest result is 1/150 of white.
TEST(Directional, PreviewScaleLimitsTheSampleCount)
{
    Image in(4000, 1);
    std::fill(in.at(2000, 0), in.at(2000, 0) + 3, 65535);
    const Image out = optest::applied(kBlur, in, *record(0.0f, 0.0f, 0.5f, 1.0f, 0.5f, 0.3f));
    int brightest = 0;
    for (int x = 0; x < in.width; ++x)
        brightest = std::max<int>(brightest, out.at(x, 0)[0]);
    EXPECT_NEAR(brightest, 65535.0 / 150.0, 1.5);
}

// A quarter of 1500 pixels steps by 2; with 499 positions the mean of white is 250 * 2 / 499 of white,
// above 1, and the output stays white in the plain and in the blending worker.
TEST(Directional, LongLineStepsByTwoAndWhiteStaysWhite)
{
    const Image in = frametest::flat(6000, 2, 65535);
    for (float opacity : {100.0f, 99.0f}) {
        auto p = record(0.0f, 0.0f, 0.5f, 1.0f, 0.5f, 0.999f);
        optest::setLayer(*p, 3, 0.0f, opacity);
        const Image out = optest::applied(kBlur, in, *p);
        for (size_t i = 0; i < out.pixels.size(); ++i)
            ASSERT_EQ(out.pixels[i], 65535) << opacity << " " << i;
    }
}

// In panorama mode a pixel at the left border averages pixels of the right border; without it the border
// pixel is repeated.
TEST(Directional, PanoramaWrapsTheSegmentAroundTheImage)
{
    Image in = frametest::flat(64, 4, 10000);
    for (int y = 0; y < 4; ++y)
        std::fill(in.at(63, y), in.at(63, y) + 3, 60000);
    auto p = record(0.0f, 0.0f, 0.5f, 1.0f, 0.5f);  // a 16-pixel segment
    {
        optest::ScopedPanorama off(0);
        EXPECT_NEAR(optest::applied(kBlur, in, *p).at(0, 1)[0], 10000, 1);
    }
    optest::ScopedPanorama on;
    EXPECT_GT(optest::applied(kBlur, in, *p).at(0, 1)[0], 12000);
}

// The vector path against the plain one, bit for bit: every width up to 67 (no group of eight, one,
// several, with leftovers of every length), both operators, horizontal, vertical, shallow, steep and
// backward lines, one long enough to leave the image at both sides, a line of length 0, a layer opacity
// below 100 (the blending worker) and both edge modes.
TEST(Directional, VectorPathEqualsThePlainPath)
{
    struct Case {
        const char* name;
        float x1, y1, x2, y2;
        float opacity;
    };
    const Case cases[] = {
        {"horizontal", 0.1f, 0.5f, 0.9f, 0.5f, 100.0f},
        {"vertical", 0.5f, 0.0f, 0.5f, 1.0f, 100.0f},
        {"shallow", 0.2f, 0.55f, 0.8f, 0.4f, 100.0f},
        {"steep backward", 0.7f, 0.1f, 0.6f, 0.95f, 100.0f},
        {"across the image", 1.0f, 0.3f, 0.0f, 0.7f, 100.0f},
        {"point", 0.3f, 0.3f, 0.3f, 0.3f, 100.0f},
        {"blended", 0.15f, 0.2f, 0.85f, 0.9f, 70.0f},
    };
    for (const Case& c : cases) {
        for (const char* kernel : {kBlur, kSharpen}) {
            auto p = record(0.6f, c.x1, c.y1, c.x2, c.y2);
            optest::setLayer(*p, 3, 0.0f, c.opacity);
            for (int w = 1; w <= 67; ++w) {
                const Image in = optest::randomImage(w, 1 + w % 9, 300 + w);
                for (bool panorama : {false, true}) {
                    SCOPED_TRACE(std::string(kernel) + " " + c.name + " width " + std::to_string(w) +
                                 (panorama ? " panorama" : ""));
                    optest::ScopedPanorama scoped(panorama ? 1 : 0);
                    const Image vector = optest::applied(kernel, in, *p);
                    optest::ScopedVectorCap plain;
                    ASSERT_EQ(vector, optest::applied(kernel, in, *p));
                }
            }
        }
    }
}

}  // namespace
