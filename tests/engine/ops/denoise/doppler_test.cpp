// Doppler by kernel name: the window size of the quality slider, seen in what a single bright dot becomes,
// a uniform image, and the eight-pixel rows against the plain ones.
#include <gtest/gtest.h>

#include <string>

#include "engine/ops/denoise/driver_checks.h"
#include "engine/ops/frame/frame_test_util.h"
#include "engine/ops/op_test_util.h"

namespace {

using optest::Image;

constexpr const char* kKernel = "MP_calcPixelDoppler";

std::unique_ptr<MP_Params> record(float quality, float sharpness, float curve = 1.0f, float mode = 0.0f,
                                  float opacity = 100.0f)
{
    driverchecks::fillLookupTables();
    auto p = optest::newParams();
    p->p[0][0] = quality;
    p->p[1][0] = sharpness;
    optest::setCurve(*p, 2, frametest::flatKnots(curve));
    optest::setLayer(*p, 3, mode, opacity);
    return p;
}

// A bright dot in a dark flat area: every pixel within R of it sees the dot as its only differing
// neighbour and takes its colour; the dot takes its surroundings' colour. The dot becomes a bright square
// of side 2R + 1 with a dark centre: R = 1 at "Qualität" 0, 10 at 1.
TEST(Doppler, BrightDotBecomesASquareOfTheWindowsSideWithADarkCentre)
{
    struct Case {
        float quality;
        int radius;
    } cases[] = {{0.0f, 1}, {0.223f, 3}, {1.0f, 10}};
    Image in = frametest::flat(41, 41, 3000);
    for (int k = 0; k < 3; ++k)
        in.at(20, 20)[k] = 60000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quality);
        const Image out = optest::applied(kKernel, in, *record(c.quality, 0.3f));
        for (int y = 0; y < 41; ++y)
            for (int x = 0; x < 41; ++x) {
                const bool square = std::abs(x - 20) <= c.radius && std::abs(y - 20) <= c.radius;
                const bool centre = x == 20 && y == 20;
                const uint16_t v = out.at(x, y)[0];
                if (square && !centre)
                    ASSERT_GT(v, 55000) << x << "," << y;
                else
                    ASSERT_LT(v, 6000) << x << "," << y;
            }
    }
}

TEST(Doppler, UniformImageAndZeroMaskingKeepTheSource)
{
    const Image flat = frametest::flat(23, 17, 25000);
    EXPECT_LE(optest::largestDifference(optest::applied(kKernel, flat, *record(0.5f, 0.5f)), flat), 1);
    const Image in = optest::randomImage(23, 17, 3);
    const Image out = optest::applied(kKernel, in, *record(0.5f, 0.5f, 0.0f));
    for (size_t i = 0; i < in.pixels.size(); ++i)
        ASSERT_EQ(out.pixels[i], optest::roundTrip(in.pixels[i])) << i;
}

// Every width from 1 to 67 (interior groups, groups at either edge, single groups, leftover columns) with
// and without panorama: the eight-pixel rows give the bits of the plain rows. "specks" is a grey image with
// every eleventh pixel random and the luminance taken from red alone; the grey is one that the float round
// trip keeps, so its luminance is the same from the plane and from the pixel's colour, and the windows
// without a speck have no weight and keep the grey.
TEST(Doppler, VectorRowsEqualThePlainRows)
{
    struct Case {
        const char* name;
        float quality, sharpness, curve, mode, opacity;
        int speckEvery;  // 0 keeps the random image, else only every speckEvery-th pixel stays random
        int tallest;  // image heights cycle through 1..tallest
    };
    const Case cases[] = {
        {"radius 1", 0.0f, 0.3f, 1.0f, 0.0f, 100.0f, 0, 5},
        {"radius 3 half mask", 0.223f, 0.9f, 0.5f, 0.0f, 100.0f, 0, 9},
        {"radius 10", 1.0f, 0.3f, 1.0f, 0.0f, 100.0f, 0, 23},
        {"radius 5 blended", 0.5f, 0.0f, 1.0f, 2.0f, 60.0f, 0, 12},
        {"radius 1 specks", 0.0f, 1.0f, 0.8f, 0.0f, 100.0f, 11, 6},
    };
    constexpr uint16_t kGrey = 16384;
    ASSERT_EQ(optest::roundTrip(kGrey), kGrey);
    for (const Case& c : cases) {
        const auto p = record(c.quality, c.sharpness, c.curve, c.mode, c.opacity);
        if (c.speckEvery > 0)
            p->lumr = 1.0f, p->lumg = p->lumb = 0.0f;
        for (int w = 1; w <= 67; ++w) {
            Image in = optest::randomImage(w, 1 + (7 * w) % c.tallest, 300 + w);
            for (size_t i = 0; c.speckEvery > 0 && i < in.pixels.size(); ++i)
                if (i / 3 % c.speckEvery != 0)
                    in.pixels[i] = kGrey;
            for (bool panorama : {false, true}) {
                SCOPED_TRACE(std::string(c.name) + " width " + std::to_string(w) + (panorama ? " panorama" : ""));
                optest::ScopedPanorama scoped(panorama ? 1 : 0);
                const Image vector = optest::applied(kKernel, in, *p);
                optest::ScopedVectorCap plain;
                ASSERT_EQ(vector, optest::applied(kKernel, in, *p));
            }
        }
    }
}

}  // namespace
