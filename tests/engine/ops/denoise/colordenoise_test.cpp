// Colour-cloud, banding and colour noise removal: flat images, the strength curve, the 3 x 3 walk of the
// smallest radius against a naive loop (edges included), a colour blotch, the walk that finds no sample,
// and the colour noise mix at the pixel's own luminance.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "engine/core/curves.h"
#include "engine/core/tables.h"
#include "engine/ops/frame/frame_test_util.h"
#include "engine/ops/op_test_util.h"

namespace {

using optest::Image;

constexpr const char* kClouds = "MP_calcPixelColorClouds";
constexpr const char* kBanding = "MP_calcPixelDeNoiseBanding";
constexpr const char* kColour = "MP_calcPixelDeNoiseColor";

// Radius slider, strength slider and a flat masking curve at `curve`, plain layer; the header as the
// run-kernel operation fills it for the border `border`.
std::unique_ptr<MP_Params> record(float radius, float strength, int border, float curve = 1.0f, int loopstep = 1)
{
    auto p = optest::newParams();
    p->p[0][0] = radius;
    p->p[1][0] = strength;
    optest::setCurve(*p, 2, frametest::flatKnots(curve));
    optest::setLayer(*p, 3, 0.0f, 100.0f);
    p->loopstep = loopstep;
    p->cpu_loopstep_mulitplier = 11.375f;
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    p->kernel_exponent = 2.0f;
    MP_calcKernelWidths(border, p.get());
    return p;
}

class ColourDenoise : public ::testing::Test {
protected:
    void SetUp() override { MP_InitLookupTables(); }
};

TEST_F(ColourDenoise, FlatImageComesBackWithinOneUnit)
{
    const Image in = [] {
        Image img(23, 17);
        for (int i = 0; i < 23 * 17; ++i)
            img.pixels[3 * i] = 41000, img.pixels[3 * i + 1] = 23000, img.pixels[3 * i + 2] = 9000;
        return img;
    }();
    for (const char* kernel : {kClouds, kBanding, kColour}) {
        for (bool blended : {false, true}) {
            SCOPED_TRACE(std::string(kernel) + (blended ? " blended" : ""));
            auto p = record(0.01f, 0.5f, 5);
            optest::setLayer(*p, 3, 0.0f, blended ? 99.9f : 100.0f);
            const Image out = optest::applied(kernel, in, *p);
            for (size_t i = 0; i < in.pixels.size(); ++i)
                ASSERT_LE(std::abs(out.pixels[i] - in.pixels[i]), 1) << i;
        }
    }
}

// The share of the pixel's own colour at a mean deviation D is T[32 D]: for D = 20, (640 / 65535)^4 at
// strength 1 and (640 / 65535)^0.1 at strength 0 for colour clouds, ^0.05 and ^1.5 for banding. The table
// stays filled after the run.
TEST_F(ColourDenoise, StrengthCurveGivesTheOwnColourShare)
{
    struct Case {
        const char* kernel;
        float strength;
        double share;
    } cases[] = {
        {kClouds, 1.0f, 9.09e-9},
        {kClouds, 0.0f, 0.6296},
        {kBanding, 0.0f, std::pow(640.0 / 65535.0, 0.05)},
        {kBanding, 1.0f, std::pow(640.0 / 65535.0, 1.5)},
    };
    const Image in = optest::randomImage(5, 5, 31);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kernel) + " " + std::to_string(c.strength));
        optest::applied(c.kernel, in, *record(0.0f, c.strength, 1));
        EXPECT_NEAR(MP_curveTable[640], c.share, c.share * 1e-3);
    }
}

// Naive colour clouds at radius 1 and step 1, plain worker, flat masking curve at 1: the 3 x 3
// neighbourhood inside the image only; the luminance is restored with the weights of the luminance plane.
void naiveClouds(const Image& in, const MP_Params& p, int x, int y, double* out)
{
    auto lum = [&](int u, int v) {
        const uint16_t* q = in.at(u, v);
        return (static_cast<int>(p.lumr * 16384) * q[0] + static_cast<int>(p.lumg * 16384) * q[1] +
                static_cast<int>(p.lumb * 16384) * q[2]) >>
               14;
    };
    const int l0 = lum(x, y);
    double sw = 0, sd = 0, sc[3] = {0, 0, 0};
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            if (x + dx < 0 || y + dy < 0 || x + dx >= in.width || y + dy >= in.height)
                continue;
            const int d = std::abs(lum(x + dx, y + dy) - l0);
            const int k = std::min(static_cast<int>(static_cast<float>(dx * dx + dy * dy) * 32767.5f), 65535);
            const double w = MP_expLUT[k] / (d / 65535.0 + 0.01);
            sw += w, sd += w * d;
            for (int c = 0; c < 3; ++c)
                sc[c] += w * in.at(x + dx, y + dy)[c];
        }
    const double b = MP_curveTable[std::min(static_cast<int>(32.0 * sd / sw), 65535)];
    double e[3], le = 0;
    const double lw[3] = {static_cast<int>(p.lumr * 16384) / 16384.0, static_cast<int>(p.lumg * 16384) / 16384.0,
                          static_cast<int>(p.lumb * 16384) / 16384.0};
    for (int c = 0; c < 3; ++c) {
        e[c] = b * in.at(x, y)[c] + (1 - b) * sc[c] / sw;
        le += lw[c] * e[c];
    }
    for (int c = 0; c < 3; ++c)
        out[c] = std::min(e[c] * l0 / (le + 0.001), 65535.0);
}

// Radius position 0 with loop step 1 walks exactly the 3 x 3 neighbourhood, and the first and last rows
// and columns use only the part of it inside the image.
TEST_F(ColourDenoise, SmallestRadiusWalksTheNeighbourhoodInsideTheImage)
{
    Image in = optest::randomImage(9, 7, 32);
    for (uint16_t& v : in.pixels)
        v = static_cast<uint16_t>(20000 + v % 1500);
    auto p = record(0.0f, 0.3f, 1);
    const Image out = optest::applied(kClouds, in, *p);
    for (int y = 0; y < in.height; ++y)
        for (int x = 0; x < in.width; ++x) {
            double expected[3];
            naiveClouds(in, *p, x, y, expected);
            for (int c = 0; c < 3; ++c)
                ASSERT_NEAR(out.at(x, y)[c], expected[c], 1.5) << x << "," << y << " channel " << c;
        }
}

// A faint colour blotch on flat grey, of the grey's luminance, loses its colour and keeps its luminance.
TEST_F(ColourDenoise, ColourBlotchLosesItsChromaAndKeepsItsLuminance)
{
    Image in = frametest::flat(40, 40, 30000);
    for (int y = 16; y < 24; ++y)
        for (int x = 16; x < 24; ++x) {
            uint16_t* q = in.at(x, y);
            q[0] = 30300, q[1] = 29850, q[2] = 29850;
        }
    auto p = record(0.02f, 1.0f, 10);
    const Image out = optest::applied(kClouds, in, *p);
    const uint16_t* centre = out.at(20, 20);
    const int chroma = *std::max_element(centre, centre + 3) - *std::min_element(centre, centre + 3);
    EXPECT_LT(chroma, 150);  // 450 before
    const double lum = p->lumr * centre[0] + p->lumg * centre[1] + p->lumb * centre[2];
    EXPECT_NEAR(lum, 30000.0, 1.0);
}

// With loop step 3 and radius 1 the first row and column find no lattice offset inside the image: they
// keep their source values instead of dividing 0 by 0.
TEST_F(ColourDenoise, WalkThatFindsNoSampleKeepsTheSource)
{
    const Image in = optest::randomImage(8, 6, 33);
    for (const char* kernel : {kClouds, kBanding}) {
        for (bool blended : {false, true}) {
            SCOPED_TRACE(std::string(kernel) + (blended ? " blended" : ""));
            auto p = record(0.0f, 0.5f, 1, 1.0f, 3);
            optest::setLayer(*p, 3, 0.0f, blended ? 99.99f : 100.0f);
            const Image out = optest::applied(kernel, in, *p);
            for (int x = 0; x < in.width; ++x)
                for (int c = 0; c < 3; ++c)
                    ASSERT_NEAR(out.at(x, 0)[c], in.at(x, 0)[c], blended ? 1 : 0) << x;
            for (int y = 0; y < in.height; ++y)
                for (int c = 0; c < 3; ++c)
                    ASSERT_NEAR(out.at(0, y)[c], in.at(0, y)[c], blended ? 1 : 0) << y;
        }
    }
}

// Colour noise: intensity 0 changes nothing; at intensity 1 a coloured pixel among greys turns grey at its
// own luminance; a pixel whose plane luminance is 0 becomes (1 - s) c0.
TEST_F(ColourDenoise, ColourNoiseTakesTheMeanColourAtTheOwnLuminance)
{
    const Image noise = optest::randomImage(15, 12, 34);
    EXPECT_EQ(optest::applied(kColour, noise, *record(1.0f, 0.0f, 16)), noise);

    Image in = frametest::flat(41, 41, 30000);
    uint16_t* q = in.at(20, 20);
    q[0] = 38000, q[1] = 22000, q[2] = 30000;
    const Image out = optest::applied(kColour, in, *record(1.0f, 1.0f, 16));
    const uint16_t* c = out.at(20, 20);
    EXPECT_LT(*std::max_element(c, c + 3) - *std::min_element(c, c + 3), 800);  // 16000 before
    EXPECT_NEAR((c[0] + c[1] + c[2]) / 3.0, 30000.0, 20.0);

    auto p = record(1.0f, 0.5f, 16);
    p->lumr = 1.0f, p->lumg = 0.0f, p->lumb = 0.0f;  // a pixel without red has luminance 0
    Image dark = frametest::flat(9, 9, 20000);
    uint16_t* d = dark.at(4, 4);
    d[0] = 0, d[1] = 30000, d[2] = 40000;
    const Image result = optest::applied(kColour, dark, *p);
    const uint16_t* r = result.at(4, 4);
    EXPECT_EQ(r[0], 0);
    EXPECT_NEAR(r[1], 15000, 1);
    EXPECT_NEAR(r[2], 20000, 1);
}

// The vector row sums against the plain ones, bit for bit, for the three operators: every width up to 67,
// radii of 5 to 14 pixels on lattices of 1, 2 and 4, with and without panorama mode.
TEST_F(ColourDenoise, VectorRowsEqualThePlainRows)
{
    struct Case {
        const char* kernel;
        float radius;
        int border;
    };
    const Case cases[] = {{kClouds, 0.01f, 5}, {kBanding, 0.03f, 15}, {kColour, 0.5f, 8}};
    for (const Case& c : cases)
        for (int w = 1; w <= 67; ++w) {
            const Image in = optest::randomImage(w, 9, 900 + w);
            for (int panorama : {0, 1}) {
                SCOPED_TRACE(testing::Message() << c.kernel << " width " << w << " panorama " << panorama);
                optest::ScopedPanorama scoped(panorama);
                auto p = record(c.radius, 0.6f, c.border);
                const Image vector = optest::applied(c.kernel, in, *p);
                optest::ScopedVectorCap plain;
                ASSERT_EQ(vector, optest::applied(c.kernel, in, *p));
            }
        }
}

}  // namespace
