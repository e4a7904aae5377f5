// Local black-and-white threshold: the percentile of the grey levels around a pixel, the mask curve, the
// footprint at the borders and across the sides of a panorama.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/curves.h"
#include "engine/ops/frame/opframe.h"
#include "engine/ops/op_test_util.h"

namespace {

constexpr const char* kBlackWhite = "MP_calcPixelBlackWhite";

constexpr std::array<float, 12> kCurveZero = {0.0f, 0.0f, 0.2f, 0.0f, 0.4f, 0.0f, 0.6f, 0.0f, 0.8f, 0.0f, 1.0f, 0.0f};
constexpr std::array<float, 12> kCurveOne = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};

// A square footprint of half-width 10, sampled at every pixel (radius 0.0201 x 500 = 10, step 1).
std::unique_ptr<MP_Params> threshold(float whitePoint, const std::array<float, 12>& curve)
{
    auto p = optest::newParams();
    p->p[0][0] = 0.0201f;
    p->p[1][0] = whitePoint;
    optest::setCurve(*p, 2, curve);
    optest::setLayer(*p, 3, 0.0f, 100.0f);
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    p->loopstep = 1;
    p->cpu_loopstep_mulitplier = 100.0f;
    for (int dy = -10; dy <= 10; ++dy)
        p->lx[MP_MAX_KERNEL_HEIGHT + dy] = 10;
    return p;
}

// Columns below `split` of grey a, the rest of grey b.
optest::Image halves(int w, int h, int split, uint16_t a, uint16_t b)
{
    optest::Image img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                img.at(x, y)[c] = x < split ? a : b;
    return img;
}

bool black(const uint16_t* px) { return px[0] == 0 && px[1] == 0 && px[2] == 0; }
bool white(const uint16_t* px) { return px[0] == 65535 && px[1] == 65535 && px[2] == 65535; }

// "Weißpunkt" 0: the threshold is the darkest level in the footprint plus one, so a pixel turns white as
// soon as it is a level above the darkest (grey 40000 next to grey 20000) and the darkest ones turn black.
// "Weißpunkt" 1: no level holds more than all samples, the threshold is 256, every pixel below 1 turns black.
TEST(BlackWhite, WhitePointEndsSetTheThresholdAtTheDarkestLevelAndAboveAll)
{
    const optest::Image in = halves(40, 30, 20, 20000, 40000);
    const optest::Image low = optest::applied(kBlackWhite, in, *threshold(0.0f, kCurveOne));
    for (int x = 12; x < 28; ++x) {
        EXPECT_TRUE(x < 20 ? black(low.at(x, 15)) : white(low.at(x, 15))) << x;
    }
    const optest::Image high = optest::applied(kBlackWhite, halves(40, 30, 20, 20000, 65000), *threshold(1.0f, kCurveOne));
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            ASSERT_TRUE(black(high.at(x, y))) << x << "," << y;
}

// The curve mixes black or white in: 0 leaves the picture (its float round trip), 1 gives a pure
// black-and-white picture.
TEST(BlackWhite, CurveZeroKeepsThePictureAndOneGivesPureBlackAndWhite)
{
    const optest::Image in = optest::randomImage(31, 23, 12);
    const optest::Image kept = optest::applied(kBlackWhite, in, *threshold(0.5f, kCurveZero));
    for (size_t i = 0; i < in.pixels.size(); ++i)
        ASSERT_EQ(kept.pixels[i], optest::roundTrip(in.pixels[i])) << i;
    const optest::Image bw = optest::applied(kBlackWhite, in, *threshold(0.5f, kCurveOne));
    int whites = 0;
    for (int y = 0; y < 23; ++y)
        for (int x = 0; x < 31; ++x) {
            ASSERT_TRUE(black(bw.at(x, y)) || white(bw.at(x, y))) << x << "," << y;
            whites += white(bw.at(x, y));
        }
    EXPECT_GT(whites, 31 * 23 / 4);
    EXPECT_LT(whites, 31 * 23 * 3 / 4);
}

// Bright columns 0..4 on a dark picture, "Weißpunkt" 0.7, pixel x = 2. Without panorama mode the footprint
// stops at the left edge: 13 columns of which 8 are dark (0.62 of the samples, below 0.7), so the
// threshold lies above the bright level and the pixel turns black. In panorama mode it wraps to the dark
// right side: 21 columns, 16 dark (0.76), threshold just above the dark level, and the pixel turns white.
TEST(BlackWhite, BorderCountsFewerSamplesUnlessThePanoramaWraps)
{
    const optest::Image in = halves(40, 30, 5, 50000, 10000);
    EXPECT_TRUE(black(optest::applied(kBlackWhite, in, *threshold(0.7f, kCurveOne)).at(2, 15)));
    optest::ScopedPanorama panorama;
    EXPECT_TRUE(white(optest::applied(kBlackWhite, in, *threshold(0.7f, kCurveOne)).at(2, 15)));
}

// A footprint of half-width 10 on a 5-pixel-wide panorama reaches past both sides several times; every
// column is taken modulo the width, so the footprint counts each column of the row four or five times
// and the run reads nothing outside the grey plane.
TEST(BlackWhite, PanoramaFootprintWiderThanTheImageStaysInsideTheRow)
{
    optest::ScopedPanorama panorama;
    const optest::Image in = halves(5, 30, 1, 50000, 10000);
    const optest::Image out = optest::applied(kBlackWhite, in, *threshold(0.5f, kCurveOne));
    for (int y = 0; y < 30; ++y) {
        EXPECT_TRUE(white(out.at(0, y))) << y;
        for (int x = 1; x < 5; ++x)
            EXPECT_TRUE(black(out.at(x, y))) << x << "," << y;
    }
}

// The thresholds of a row come from a window that slides along it; they are those of the pixel-by-pixel
// count at every width (so the footprint meets both sides in every way), on and off a sampling grid, in
// panorama mode and through the blend.
TEST(BlackWhite, SlidingWindowMatchesThePixelByPixelCountAtEveryWidth)
{
    struct Case {
        float radius;      // slider 0
        float multiplier;  // loop-step divisor: 100 samples every pixel, 2 every third one at radius 5
        float opacity;
        int panorama;
    } cases[] = {{0.0101f, 100.0f, 100.0f, 0}, {0.0101f, 2.0f, 100.0f, 1}, {0.0141f, 2.0f, 60.0f, 0},
                 {0.0141f, 100.0f, 60.0f, 1}};
    for (const Case& c : cases) {
        optest::ScopedPanorama panorama(c.panorama);
        auto p = threshold(0.4f, kCurveOne);
        p->p[0][0] = c.radius;
        p->cpu_loopstep_mulitplier = c.multiplier;
        p->kernel_exponent = 2.0f;
        optest::setLayer(*p, 3, c.opacity < 100.0f ? 3.0f : 0.0f, c.opacity);
        MP_calcKernelWidths(static_cast<int>(c.radius * 500.0f), p.get());
        for (int width = 1; width <= 67; ++width) {
            SCOPED_TRACE(testing::Message() << "radius " << c.radius << " multiplier " << c.multiplier << " opacity "
                                            << c.opacity << " panorama " << c.panorama << " width " << width);
            const optest::Image in = optest::randomImage(width, 15, 300 + width);
            optest::Image counted;
            MP_FrameSetShortcutsForTests(false);
            counted = optest::applied(kBlackWhite, in, *p);
            MP_FrameSetShortcutsForTests(true);
            ASSERT_EQ(counted, optest::applied(kBlackWhite, in, *p));
        }
    }
}

// The vector rows against the plain ones, bit for bit: every width up to 67 (no block of 32 pixels, one,
// several, leftovers of every length, footprints wider than the picture), rows cut by the top and bottom,
// both edge modes, on and off a sampling grid, the percentile's ends, images of few levels (many samples
// equal to a pixel's own level), luminance weights that sum above 1 (luminances from 1 on), footprint rows
// of 601 samples and footprints of more than 510, a rising and a flat mixing curve, and the blend.
TEST(BlackWhite, VectorRowsEqualThePlainRows)
{
    struct Case {
        const char* name;
        float radius;      // slider 0
        float multiplier;  // loop-step divisor
        float whitePoint;
        float opacity;
        float lumWeight;     // all three; 0 keeps the record's
        uint16_t levelStep;  // samples rounded down to multiples of it; 1 keeps them
        short wideRows;      // half-width of every footprint row, 0 for the disc of the radius
        bool flat = false;   // the curve 1 everywhere instead of the diagonal
    };
    const Case cases[] = {
        {"every pixel", 0.0201f, 100.0f, 0.5f, 100.0f, 0.0f, 1, 0},
        {"grid of four", 0.0141f, 2.0f, 0.3f, 100.0f, 0.0f, 1, 0},
        {"grid of three, few levels", 0.0201f, 4.0f, 0.5f, 100.0f, 0.0f, 4096, 0},
        {"white point 0", 0.0101f, 100.0f, 0.0f, 100.0f, 0.0f, 1, 0},
        {"white point 1", 0.0101f, 100.0f, 1.0f, 100.0f, 0.0f, 1, 0},
        {"bright weights", 0.0141f, 100.0f, 0.6f, 100.0f, 0.6f, 1, 0},
        {"many samples", 0.0401f, 100.0f, 0.55f, 100.0f, 0.0f, 1, 0},
        {"wide rows", 0.0201f, 100.0f, 0.5f, 100.0f, 0.0f, 2048, 300},
        {"blend", 0.0201f, 3.0f, 0.45f, 60.0f, 0.0f, 1, 0},
        {"flat curve", 0.0141f, 100.0f, 0.5f, 100.0f, 0.0f, 1, 0, true},
    };
    for (const Case& c : cases) {
        auto p = threshold(c.whitePoint, c.flat ? kCurveOne : optest::kDiagonalKnots);
        p->p[0][0] = c.radius;
        p->cpu_loopstep_mulitplier = c.multiplier;
        p->kernel_exponent = 1.0f;
        optest::setLayer(*p, 3, c.opacity < 100.0f ? 3.0f : 0.0f, c.opacity);
        if (c.lumWeight > 0.0f)
            p->lumr = p->lumg = p->lumb = c.lumWeight;
        const int r0 = static_cast<int>(c.radius * 500.0f);
        MP_calcKernelWidths(r0, p.get());
        if (c.wideRows > 0)
            for (int dy = -r0; dy <= r0; ++dy)
                p->lx[MP_MAX_KERNEL_HEIGHT + dy] = c.wideRows;
        for (int w = 1; w <= 67; ++w) {
            optest::Image in = optest::randomImage(w, 12 + w % 5, 500 + w);
            for (uint16_t& v : in.pixels)
                v = static_cast<uint16_t>(v - v % c.levelStep);
            for (bool panorama : {false, true}) {
                SCOPED_TRACE(std::string(c.name) + " width " + std::to_string(w) + (panorama ? " panorama" : ""));
                optest::ScopedPanorama scoped(panorama ? 1 : 0);
                const optest::Image vector = optest::applied(kBlackWhite, in, *p);
                optest::ScopedVectorCap plain;
                ASSERT_EQ(vector, optest::applied(kBlackWhite, in, *p));
            }
        }
    }
}

}  // namespace
