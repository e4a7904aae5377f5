// Highlight recovery and protection, and the properties every operator of this group keeps (white balance,
// normalisation, highlights, light tuner): in place equals out of place, and the result does not depend
// on the thread count, in the plain and in the blending form.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "engine/core/codes.h"
#include "engine/core/curves.h"
#include "engine/core/tables.h"
#include "engine/ops/op_test_util.h"

namespace {

using optest::Image;

constexpr const char* kRecover = "MP_calcPixelHighlightRecover";
constexpr const char* kProtect = "MP_calcPixelHighlightProtect";

// Recovery reads the engine's square-root table, which the engine initialisation fills.
class WithTables : public testing::Test {
protected:
    // GoogleTest calls this once per suite, and HighlightRecover and HighlightGroup are two suites
    // sharing the fixture, so the table fill can run twice in one process.
    static void SetUpTestSuite() { MP_InitLookupTables(); }
};
using HighlightRecover = WithTables;
using HighlightGroup = WithTables;

// Sliders sit in blocks 0 to 2 and the layer in block 3. Opacity 100 selects the plain form;
// recordOf uses 60 for the blending one. The default contrast of 1 is what the hand calculation in
// PullsBrightGreysDownAndKeepsThemGrey relies on.
std::unique_ptr<MP_Params> recoverRecord(float strength, float smoothing, float contrast = 1.0f)
{
    auto p = optest::newParams();
    p->p[0][0] = strength;
    p->p[1][0] = smoothing;
    p->p[2][0] = contrast;
    optest::setLayer(*p, 3, 0.0f, 100.0f);
    return p;
}

// The first argument is a slider position, not a count: 0 runs one pass and 1 runs ten.
std::unique_ptr<MP_Params> protectRecord(float passes, float protection, float strength)
{
    auto p = optest::newParams();
    p->p[0][0] = passes;
    p->p[1][0] = protection;
    p->p[2][0] = strength;
    optest::setLayer(*p, 3, 0.0f, 100.0f);
    return p;
}

TEST_F(HighlightRecover, StrengthZeroReturnsTheSource)
{
    Image in = optest::randomImage(33, 21, 17);
    std::fill(in.at(4, 4), in.at(4, 4) + 3, uint16_t{0});  // a black pixel stays black
    const Image out = optest::applied(kRecover, in, *recoverRecord(0.0f, 0.5f));
    for (size_t i = 0; i < in.pixels.size(); ++i)
        ASSERT_NEAR(out.pixels[i], in.pixels[i], 1) << i;
    EXPECT_EQ(out.at(4, 4)[0], 0);
}

// One recovery pass on a grey c with map value g (no blur), strength 1: the fixed-point steps by hand.
int recoverGrey(int c, int g)
{
    // Weight of the squared value in 14-bit fixed point, a quarter of the map value. Even g =
    // 65535 gives 16383, just short of the full 16384.
    const int d = (16384 * g) >> 16;
    const double x = c / 65535.0;
    const int square = static_cast<int>(x * x * 65535.0);
    // The two weights add up to 16384, so the sum stays at or below 65535 * 16384 and fits a
    // 32-bit int.
    const int mix = (square * d + (16384 - d) * c) >> 14;
    // The second weight follows the square root of the pixel itself, so dark pixels take less of
    // the change. For c = 30000 and g = 13729: d = 3432, square = 13733, mix = 26592, v = 11085,
    // and the pass returns 27694.
    const int v = static_cast<int>(std::sqrt(x) * 16384.0);
    return (mix * v + (16384 - v) * c) >> 14;
}

TEST_F(HighlightRecover, PullsBrightGreysDownAndKeepsThemGrey)
{
    // Smoothing 0 on an 8 x 8 image: blur radius 0, so the map is the luminance squared (contrast 1).
    for (int level : {5000, 30000, 50000, 65535}) {
        SCOPED_TRACE(level);
        Image in(8, 8);
        std::fill(in.pixels.begin(), in.pixels.end(), static_cast<uint16_t>(level));
        const Image out = optest::applied(kRecover, in, *recoverRecord(1.0f, 0.0f));
        // The weights add up to 16382, not 16384, so the luminance lands slightly under the grey:
        // 30000 gives 29996 and 65535 gives 65527.
        const int l = (5460 * level + 5462 * level + 5460 * level) >> 14;
        const double lx = l / 65535.0;
        const int g = static_cast<int>(lx * lx * 65535.0);
        int expected = level;
        // The map value g comes from the source once and stays fixed, while the grey itself is fed
        // back through the four passes.
        for (int pass = 0; pass < 4; ++pass)
            expected = recoverGrey(expected, g);
        EXPECT_NEAR(out.at(5, 3)[0], expected, 4.0);
        EXPECT_NEAR(out.at(5, 3)[1], out.at(5, 3)[0], 1.0);
        EXPECT_NEAR(out.at(5, 3)[2], out.at(5, 3)[0], 1.0);
        // At 5000 the map value is only 381, so a pass moves the grey by a few steps and the 10 %
        // drop cannot be asked of it.
        if (level > 5000 && level < 65535) {  // white is its own square
            EXPECT_LT(out.at(5, 3)[0], level * 0.9);
        }
    }
}

TEST_F(HighlightRecover, ReadsTheSourceWhenTheDestinationIsAnotherImage)
{
    const Image in = optest::randomImage(29, 19, 41);
    auto params = recoverRecord(0.8f, 0.3f);
    Image work = in;
    ASSERT_EQ(optest::run(kRecover, work, work, *params), MP_SUCCESS);
    Image source = in;
    // Unrelated noise makes the comparison fail if a pass takes its input from the destination
    // before anything was written there.
    Image destination = optest::randomImage(29, 19, 99);  // holds something else
    // A fresh record, so nothing the first run may have left in params can influence the second.
    auto copy = recoverRecord(0.8f, 0.3f);
    ASSERT_EQ(optest::run(kRecover, source, destination, *copy), MP_SUCCESS);
    EXPECT_EQ(destination, work);
    EXPECT_EQ(source, in);
}

TEST_F(HighlightRecover, VectorRowsEqualThePlainRows)
{
    struct Case {
        const char* name;
        float strength, smoothing, contrast;
        int lift;  // added to every sample (clamped): brighter images move further
    };
    const Case cases[] = {
        {"full", 1.0f, 0.0f, 1.0f, 0},
        {"smoothed", 0.8f, 0.6f, 0.3f, 0},
        {"bright", 1.0f, 0.2f, 0.0f, 40000},
        {"weak", 0.1f, 1.0f, 0.7f, 20000},
    };
    for (const Case& c : cases) {
        auto p = recoverRecord(c.strength, c.smoothing, c.contrast);
        for (int w = 1; w <= 67; ++w) {
            Image in = optest::randomImage(w, 1 + w % 5, 300 + w);
            for (uint16_t& v : in.pixels)
                v = static_cast<uint16_t>(std::min(65535, v + c.lift));
            for (bool panorama : {false, true}) {
                SCOPED_TRACE(std::string(c.name) + " width " + std::to_string(w) + (panorama ? " panorama" : ""));
                optest::ScopedPanorama scoped(panorama ? 1 : 0);
                const Image vector = optest::applied(kRecover, in, *p);
                // The cap lasts to the end of this loop turn, so the vector result has to be
                // computed before this line. Moved up, it would make the test compare plain rows
                // with plain rows.
                optest::ScopedVectorCap plain;
                ASSERT_EQ(vector, optest::applied(kRecover, in, *p));
            }
        }
    }
}

TEST(HighlightProtect, DarkAndWhitePixelsStayAndGreysStayGrey)
{
    // Black has luminance 0 and white has no distance to white on any channel, so both would turn
    // a quotient of the formula in ColouredPixelOfOnePass into 0 / 0. For the greys both branches
    // of that formula reduce to the input.
    const Image in = optest::rowImage({{0, 0, 0}, {65535, 65535, 65535}, {50000, 50000, 50000}, {20000, 20000, 20000}});
    auto p = protectRecord(0.0f, 1.0f, 1.0f);
    p->lumr = 0.25f, p->lumg = 0.5f, p->lumb = 0.25f;  // weights summing to exactly 1
    const Image out = optest::applied(kProtect, in, *p);
    for (size_t i = 0; i < in.pixels.size(); ++i)
        EXPECT_NEAR(out.pixels[i], in.pixels[i], 1) << i;
}

TEST(HighlightProtect, ColouredPixelOfOnePass)
{
    // One pass (block 0 at 0): P = (sqrt(19 / 20) * 0.45 k + 0.25 - 0.375) * 10 for g >= 0.5.
    const double r = 60000 / 65535.0, g = 45000 / 65535.0, b = 30000 / 65535.0;
    const double a = 0.8, k = 1.0;
    const double gg = std::sqrt(19.0 / 20.0) * 0.45 * k + 0.25;
    const double exponent = (gg - 0.375) * 10.0;
    // The samples are chosen so that this is exactly 45000 / 65535, the green value, which gives w
    // of about 0.324.
    const double l = 0.25 * r + 0.5 * g + 0.25 * b;
    const double s = (1 - r) + (1 - g) + (1 - b);
    const double w = l * l * l, i = a * w;
    // Each channel is weighted by its distance from white, so the brightest one counts least. Here
    // that mean is about 0.575 against a luminance of 0.687, and f comes to about 0.958, a slight
    // darkening.
    const double f = ((1 - r) / s * r + (1 - g) / s * g + (1 - b) / s * b) * i / l + (1 - i);
    const double c[3] = {r, g, b};
    double t[3], tsum = 0.0;
    for (int n = 0; n < 3; ++n)
        tsum += t[n] = std::pow(std::log2(1.0 + c[n]), exponent);
    // Brings the curved channels back to the original channel sum. It is taken before clipping:
    // red then reaches about 1.22, so the min with 1.0 in the expectation below really acts.
    const double ratio = (r + g + b) / tsum;

    auto p = protectRecord(0.0f, static_cast<float>(a), static_cast<float>(k));
    p->lumr = 0.25f, p->lumg = 0.5f, p->lumb = 0.25f;
    const Image out = optest::applied(kProtect, optest::rowImage({{60000, 45000, 30000}}), *p);
    for (int n = 0; n < 3; ++n)
        EXPECT_NEAR(out.at(0, 0)[n], ((1 - w) * f * c[n] + std::min(t[n] * ratio, 1.0) * w) * 65535.0, 3.0) << n;
}

TEST(HighlightProtect, PassesCompoundOutOfPlaceAsInPlace)
{
    // Ten passes: each works on the last result whether or not the destination is the source.
    const Image in = optest::randomImage(23, 14, 8);
    auto params = protectRecord(1.0f, 1.0f, 0.8f);
    const Image outOfPlace = optest::applied(kProtect, in, *params);
    Image work = in;
    ASSERT_EQ(optest::run(kProtect, work, work, *params), MP_SUCCESS);
    // If later passes went back to the source, the in-place run would still compound but the other
    // would not, and the images would differ.
    EXPECT_EQ(outOfPlace, work);
}

// ---- Properties of the group

struct Operator {
    const char* kernel;
    // Index of the block that holds the layer settings. In the table below it directly follows the
    // last slider block, so a wrong number could overwrite a slider.
    int layerBlock;
    std::function<void(MP_Params&)> set;
};

// The light tuner's footprint, as the run-kernel operation fills it for the radius slider * 50.
void footprint(MP_Params& p)
{
    p.previewscalingfactor = 1.0f;
    p.unit_kernel_multiplier = 1.0f;
    p.kernel_exponent = 1.0f;
    // Reads the radius slider, so p[0][0] must be set before footprint is called. The light
    // tuner's 0.1 gives a width of 5, and a slider at 0 is raised to 1.
    MP_calcKernelWidths(std::max(1, static_cast<int>(p.p[0][0] * 50.0f)), &p);
}

const Operator kOperators[] = {
    {"MP_calcPixelWhitebalance", 1, [](MP_Params& p) { p.p[0][2] = 0.9f, p.p[0][3] = 0.6f, p.p[0][4] = 0.5f; }},
    {"MP_calcPixelBalanceShadowLight", 2, [](MP_Params& p) { p.p[0][0] = 1.0f, p.p[1][0] = 0.7f; }},
    {"MP_calcPixelBalanceRGBShadowLight", 6,
     [](MP_Params& p) {
         // Values run from 0.4 to 0.9, different in each block, so the six controls are not
         // interchangeable.
         for (int b = 0; b < 6; ++b)
             p.p[b][0] = 0.4f + 0.1f * b;
     }},
    {kRecover, 3, [](MP_Params& p) { p.p[0][0] = 0.9f, p.p[1][0] = 0.4f, p.p[2][0] = 1.0f; }},
    {kProtect, 3, [](MP_Params& p) { p.p[0][0] = 0.3f, p.p[1][0] = 0.9f, p.p[2][0] = 0.7f; }},
    {"MP_calcPixelLightTuner", 3,
     [](MP_Params& p) {
         p.p[0][0] = 0.1f, p.p[1][0] = 0.6f, p.p[2][0] = 0.2f, p.p[2][1] = 0.7f;
         footprint(p);
     }},
};

// Builds a new record on each call and writes the layer last, after the operator's own sliders.
std::unique_ptr<MP_Params> recordOf(const Operator& op, bool blending)
{
    auto p = optest::newParams();
    op.set(*p);
    optest::setLayer(*p, op.layerBlock, 0.0f, blending ? 60.0f : 100.0f);
    return p;
}

TEST_F(HighlightGroup, InPlaceEqualsOutOfPlace)
{
    const Image in = optest::randomImage(45, 23, 11);
    for (int panorama : {0, 1}) {
        optest::ScopedPanorama scoped(panorama);
        for (const Operator& op : kOperators) {
            for (bool blending : {false, true}) {
                SCOPED_TRACE(testing::Message() << op.kernel << (blending ? " blending" : " plain") << " panorama "
                                                << panorama);
                optest::expectInPlaceEqualsOutOfPlace(op.kernel, in, *recordOf(op, blending));
            }
        }
    }
}

TEST_F(HighlightGroup, ResultDoesNotDependOnTheThreadCount)
{
    // 67 rows is a prime number, so no split over 2 to 66 threads comes out even and the bands
    // differ in height.
    const Image in = optest::randomImage(61, 67, 23);
    for (int filter : {0, 0x100}) {  // the artefact filter's weights steer the highlight map
        optest::ScopedArtifactFilter scoped(filter);
        for (const Operator& op : kOperators) {
            for (bool blending : {false, true}) {
                SCOPED_TRACE(testing::Message() << op.kernel << (blending ? " blending" : " plain") << " filter "
                                                << filter);
                optest::expectSameForEveryThreadCount(op.kernel, in, *recordOf(op, blending));
            }
        }
    }
}

TEST_F(HighlightGroup, EmptyImagesSucceed)
{
    for (const Operator& op : kOperators) {
        SCOPED_TRACE(op.kernel);
        auto params = recordOf(op, false);
        // One pixel of known nonzero samples serves as source and destination; a kernel that
        // touched a pixel despite the zero size could change it.
        uint16_t guard[3] = {1, 2, 3};
        for (auto [w, h] : {std::pair{0, 5}, {5, 0}, {0, 0}})
            EXPECT_EQ(MP_calcKernelCPU(op.kernel, w, h, guard, guard, 6, 6, params.get(), -1, 0.0f, 1.0f), MP_SUCCESS);
        EXPECT_EQ(guard[0], 1);
        EXPECT_EQ(guard[2], 3);
    }
}

}  // namespace
