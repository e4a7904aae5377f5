// Oil paint: the rank rule over the footprint, the sampling grid and the panorama wrap.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/codes.h"
#include "engine/core/curves.h"
#include "engine/ops/op_test_util.h"

namespace {

constexpr const char* kOilpaint = "MP_calcPixelOilpaint";

// Radius of `reach` rows at full preview scale, sampling step 1, and a square footprint of half-width
// `half` in every row.
std::unique_ptr<MP_Params> oilpaint(int reach, int half)
{
    auto p = optest::newParams();
    p->p[0][0] = (static_cast<float>(reach) + 0.5f) / 500.0f;
    optest::setLayer(*p, 1, 0.0f, 100.0f);
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    p->loopstep = 1;
    p->cpu_loopstep_mulitplier = 1000.0f;
    for (short& n : p->lx)
        n = static_cast<short>(half);
    return p;
}

optest::Image flat(int w, int h, uint16_t v)
{
    optest::Image img(w, h);
    for (uint16_t& s : img.pixels)
        s = v;
    return img;
}

void setGrey(optest::Image& img, int x, int y, uint16_t v)
{
    uint16_t* p = img.at(x, y);
    p[0] = p[1] = p[2] = v;
}

TEST(Oilpaint, AFlatImageStaysFlat)
{
    const optest::Image in = flat(23, 17, 41234);
    const optest::Image out = optest::applied(kOilpaint, in, *oilpaint(3, 3));
    for (uint16_t v : out.pixels) {
        EXPECT_LE(v, 41234);
        EXPECT_GE(v, 41233);  // the mean, truncated
    }
}

TEST(Oilpaint, ASingleBrightPixelBecomesTheNeighbourhoodMean)
{
    optest::Image in = flat(9, 9, 1000);
    setGrey(in, 4, 4, 60000);
    const optest::Image out = optest::applied(kOilpaint, in, *oilpaint(2, 2));
    // 24 darker samples of 25: (24 x 1000 + 60000) / 25.
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(out.at(4, 4)[c], 3360, 1);
}

// A 3 x 3 neighbourhood of 9 samples: the centre stays only when more than 9 >> 2 = 2 and fewer than
// 27 >> 2 = 6 samples are darker.
TEST(Oilpaint, RankRuleKeepsTheCentreOnlyStrictlyInsideTheMiddleHalf)
{
    struct Case {
        int darker;
        bool keeps;
    };
    for (const Case& c : {Case{1, false}, Case{2, false}, Case{3, true}, Case{5, true}, Case{6, false}}) {
        optest::Image in = flat(3, 3, 900);
        setGrey(in, 1, 1, 500);
        for (int i = 0, n = 0; i < 9 && n < c.darker; ++i) {
            if (i == 4)
                continue;
            setGrey(in, i % 3, i / 3, 100);
            ++n;
        }
        const optest::Image out = optest::applied(kOilpaint, in, *oilpaint(1, 1));
        if (c.keeps)
            EXPECT_EQ(out.at(1, 1)[0], 500) << c.darker;
        else
            EXPECT_NEAR(out.at(1, 1)[0], (c.darker * 100 + (8 - c.darker) * 900 + 500) / 9.0, 1.0) << c.darker;
    }
}

// Radius 0 still reaches one row up and down: in a single column, row 1 averages rows 0..2 only.
TEST(Oilpaint, RadiusZeroUsesOneRow)
{
    optest::Image in(1, 5);
    for (int y : {0, 2, 3, 4})
        setGrey(in, 0, y, 60000);
    auto p = oilpaint(0, 0);
    p->p[0][0] = 0.0f;
    const optest::Image out = optest::applied(kOilpaint, in, *p);
    EXPECT_NEAR(out.at(0, 1)[0], 40000, 1);
}

TEST(Oilpaint, PanoramaWrapsAtTheSidesButNeverAtTheTop)
{
    optest::Image in = flat(8, 3, 1000);
    for (int y = 0; y < 3; ++y)
        setGrey(in, 7, y, 60000);
    for (int x = 2; x <= 4; ++x)
        setGrey(in, x, 2, 60000);
    const auto p = oilpaint(1, 1);
    const optest::Image plain = optest::applied(kOilpaint, in, *p);
    optest::ScopedPanorama panorama;
    const optest::Image wrapped = optest::applied(kOilpaint, in, *p);
    // (0, 1): columns 7, 0, 1 with panorama, three of the nine samples bright.
    EXPECT_NEAR(plain.at(0, 1)[0], 1000, 1);
    EXPECT_NEAR(wrapped.at(0, 1)[0], (6 * 1000 + 3 * 60000) / 9.0, 1.0);
    // (3, 0): rows 0 and 1 only; the bright bottom row is not reached from above.
    EXPECT_NEAR(wrapped.at(3, 0)[0], 1000, 1);
}

// With a step S the grid starts at -K and the reach is trimmed to a multiple of S: K = 5, S = 2 gives
// K = 4 and rows -4, -2, 0, 2, 4 (columns likewise within lx).
TEST(Oilpaint, LargeRadiiSampleASparseGridTrimmedToTheStep)
{
    optest::Image in = flat(1, 11, 1000);
    setGrey(in, 0, 1, 60000);  // row 5 - 4: on the grid
    setGrey(in, 0, 4, 3000);   // row 5 - 1: between grid rows
    auto p = oilpaint(5, 0);
    p->cpu_loopstep_mulitplier = 5.0f;  // S = 1 + 5 / 5 = 2
    const optest::Image out = optest::applied(kOilpaint, in, *p);
    EXPECT_NEAR(out.at(0, 5)[0], (4 * 1000 + 60000) / 5.0, 1.0);
}

// Reach 460 on a grid of 46 with a footprint two columns wide: at the left edge no column of the grid
// falls inside the image, so there is no sample. The centre then stays, where a mean of nothing was taken.
TEST(Oilpaint, APixelWithoutSamplesKeepsItsColourInsteadOfAMeanOfNothing)
{
    const optest::Image in = optest::randomImage(5, 1, 14);
    auto p = oilpaint(500, 2);
    p->p[0][0] = 1.0f;
    p->cpu_loopstep_mulitplier = 11.0f;  // S = 1 + 500 / 11 = 46
    const optest::Image out = optest::applied(kOilpaint, in, *p);
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(out.at(0, 0)[c], in.at(0, 0)[c]);
        EXPECT_EQ(out.at(2, 0)[c], in.at(0, 0)[c]);  // its one sample, column 0
    }
}

// The vector rows against the plain rows on random images of the widths up to 67: footprints narrower and
// wider than the image, sparse grids, ties of brightness, the blend, and neighbourhoods of more than 1024
// samples, with and without the panorama wrap.
TEST(Oilpaint, VectorRowsEqualThePlainRows)
{
    enum Footprint { Square, Disc, Ragged };
    struct Case {
        const char* name;
        int reach;
        int half;  // of the square; the disc's radius is the reach, the ragged rows draw 0 .. half
        Footprint footprint;
        float stepDivisor;
        float opacity;
        uint16_t levelStep;  // samples rounded down to multiples of it; 1 keeps them
        int rows;            // image height: rows + width % 5
        int firstWidth;
    };
    const Case cases[] = {
        {"three by three", 1, 1, Square, 1000.0f, 100.0f, 1, 2, 1},
        {"disc", 6, 0, Disc, 1000.0f, 100.0f, 1, 5, 1},
        {"ragged rows", 9, 12, Ragged, 1000.0f, 100.0f, 1, 8, 1},
        {"ties", 4, 5, Square, 1000.0f, 100.0f, 16384, 4, 1},
        {"sparse grid", 30, 0, Disc, 7.0f, 100.0f, 1, 20, 1},
        {"sparse ragged", 40, 70, Ragged, 13.0f, 100.0f, 1, 24, 1},
        {"blended", 5, 0, Disc, 2.0f, 60.0f, 1, 6, 1},
        {"long runs", 500, 500, Square, 1000.0f, 100.0f, 1, 16, 60},  // every pixel samples the whole image
    };
    for (const Case& c : cases) {
        auto p = oilpaint(c.reach, c.half);
        p->cpu_loopstep_mulitplier = c.stepDivisor;
        optest::setLayer(*p, 1, 0.0f, c.opacity);
        if (c.footprint == Disc) {
            p->kernel_exponent = 1.0f;
            MP_calcKernelWidths(c.reach, p.get());
        } else if (c.footprint == Ragged) {
            uint32_t seed = 7;
            for (short& n : p->lx) {
                seed = seed * 1664525u + 1013904223u;
                n = static_cast<short>((seed >> 16) % static_cast<uint32_t>(c.half + 1));
            }
        }
        for (int w = c.firstWidth; w <= 67; ++w) {
            optest::Image in = optest::randomImage(w, c.rows + w % 5, 300 + w);
            for (uint16_t& v : in.pixels)
                v = static_cast<uint16_t>(v - v % c.levelStep);
            for (bool panorama : {false, true}) {
                SCOPED_TRACE(std::string(c.name) + " width " + std::to_string(w) + (panorama ? " panorama" : ""));
                optest::ScopedPanorama scoped(panorama ? 1 : 0);
                const optest::Image vector = optest::applied(kOilpaint, in, *p);
                optest::ScopedVectorCap plain;
                ASSERT_EQ(vector, optest::applied(kOilpaint, in, *p));
            }
        }
    }
}

}  // namespace
