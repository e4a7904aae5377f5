// Negative, sepia and the per-channel sigmoid curve; and the in-place and thread-count properties of these
// and of the palette, spectra and reflector operators.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include "engine/core/curves.h"
#include "engine/ops/op_test_util.h"

namespace {

using optest::Image;

// Six knots as x, y pairs: x runs from 0 to 1 in steps of 0.2 and y is the weight of the toned
// colour there, 0 for keeping the source and 1 for replacing it.
constexpr std::array<float, 12> kZeroCurve = {0.0f, 0.0f, 0.2f, 0.0f, 0.4f, 0.0f, 0.6f, 0.0f, 0.8f, 0.0f, 1.0f, 0.0f};
constexpr std::array<float, 12> kOneCurve = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};

// Fills the sepia record: curve in block 0, colour in entries 2 to 4 of block 1, layer in block 2.
// It stores opacity 100, so a test that wants another opacity must call setLayer after this, not
// before.
void setSepia(MP_Params& p, const std::array<float, 12>& curve, float r, float g, float b)
{
    optest::setCurve(p, 0, curve);
    p.p[1][2] = r, p.p[1][3] = g, p.p[1][4] = b;
    optest::setLayer(p, 2, 0.0f, 100.0f);
}

TEST(Negative, AppliedTwiceGivesThePictureBackExactly)
{
    const Image in = optest::randomImage(37, 21, 5);
    auto p = optest::newParams();
    optest::setLayer(*p, 0, 0.0f, 100.0f);
    const Image once = optest::applied("MP_calcPixelNegative", in, *p);
    // An operator that did nothing would also pass the double application below; this sample shows
    // that one run really inverts.
    EXPECT_EQ(once.at(3, 4)[1], 65535 - in.at(3, 4)[1]);
    EXPECT_EQ(optest::applied("MP_calcPixelNegative", once, *p), in);
}

TEST(Negative, HalfOpacityGivesMidGreyEverywhere)
{
    const Image in = optest::randomImage(19, 7, 9);
    auto p = optest::newParams();
    optest::setLayer(*p, 0, 0.0f, 50.0f);
    const Image out = optest::applied("MP_calcPixelNegative", in, *p);
    // The mix (v + 65535 - v) / 2 is 32767.5 for every v, so the tolerance of 1 admits either
    // rounding of the half.
    for (uint16_t v : out.pixels)
        ASSERT_NEAR(v, 32767, 1);
}

TEST(Sepia, ZeroCurveLeavesThePictureUnchanged)
{
    const Image in = optest::randomImage(33, 17, 7);
    auto p = optest::newParams();
    setSepia(*p, kZeroCurve, 0.9f, 0.8f, 0.6f);
    // With weight 0 the colour must not matter, so the uneven tone set above may not shift a
    // single sample.
    EXPECT_EQ(optest::applied("MP_calcPixelSepia", in, *p), in);
}

// Curve 1 everywhere: every pixel becomes (Y * T) >> 14 per channel with the 14-bit luminance Y and the
// tone T = trunc(tone * 16383); a grey colour gives the luminance itself, less ceil(Y / 16384).
TEST(Sepia, FullCurveTonesTheLuminance)
{
    const Image in = optest::rowImage({{65535, 65535, 65535}, {40000, 20000, 1000}, {0, 0, 0}, {123, 60000, 31000}});
    struct Case {
        float r, g, b;
    };
    // The grey gives three equal tones of 1. Pure red has mean 1/3, so its tones are about 1.667,
    // 0.667 and 0.667, which also drives bright pixels into the upper clamp.
    for (const Case c : {Case{0.5f, 0.5f, 0.5f}, Case{1.0f, 0.0f, 0.0f}, Case{0.9f, 0.8f, 0.6f}}) {
        SCOPED_TRACE(testing::Message() << c.r << " " << c.g << " " << c.b);
        auto p = optest::newParams();
        setSepia(*p, kOneCurve, c.r, c.g, c.b);
        const Image out = optest::applied("MP_calcPixelSepia", in, *p);
        const float mean = (c.r + c.g + c.b) / 3.0f;
        // Computed in float because the truncation to an integer must land on the kernel's own
        // value; the comparison below has no tolerance.
        const int tone[3] = {static_cast<int>((c.r - mean + 1.0f) * 16383.0f),
                             static_cast<int>((c.g - mean + 1.0f) * 16383.0f),
                             static_cast<int>((c.b - mean + 1.0f) * 16383.0f)};
        const int lr = static_cast<int>(p->lumr * 16384.0f), lg = static_cast<int>(p->lumg * 16384.0f),
                  lb = static_cast<int>(p->lumb * 16384.0f);
        // The run leaves its curve in this global table, so it is read after applied and before
        // the next run. Any weight below 1 would let some of the source through and the integer
        // rule below would no longer hold.
        const float w = MP_curveTable[40000];
        ASSERT_EQ(w, 1.0f) << "the constant curve is exactly 1";
        for (int x = 0; x < in.width; ++x) {
            const uint16_t* s = in.at(x, 0);
            // The products fit a signed 32-bit int: weights summing to at most 16384 give 65535 *
            // 16384, about 1.07e9, and the largest tone here, about 27305, gives about 1.79e9 in
            // the line below.
            const int y = (s[0] * lr + s[1] * lg + s[2] * lb) >> 14;
            for (int ch = 0; ch < 3; ++ch)
                EXPECT_EQ(out.at(x, 0)[ch], std::min(65535, (y * tone[ch]) >> 14)) << x << " " << ch;
        }
    }
    auto grey = optest::newParams();
    setSepia(*grey, kOneCurve, 0.5f, 0.5f, 0.5f);
    // All weight on red makes Y exactly 65535 for the white pixel, with no loss from truncating
    // three weights. Then (65535 * 16383) >> 14 is 65535 - 3.99994 truncated, which is 65531.
    grey->lumr = 1.0f, grey->lumg = 0.0f, grey->lumb = 0.0f;
    EXPECT_EQ(optest::applied("MP_calcPixelSepia", in, *grey).at(0, 0)[1], 65531);
}

// The blending form in float: v = the weighted luminance of the 0..1 colour, each channel v * tone, mixed
// with the source by the opacity; an uneven colour gives every channel its own tone.
TEST(Sepia, BlendingFormFollowsTheFloatRule)
{
    const Image in = optest::rowImage({{50000, 30000, 10000}, {1000, 2000, 3000}, {60000, 61000, 62000}});
    auto p = optest::newParams();
    setSepia(*p, kOneCurve, 0.9f, 0.8f, 0.6f);
    // Just under 100 selects the blending form, while the missing 0.00001 moves a sample by at
    // most about 0.7 of a step.
    optest::setLayer(*p, 2, 0.0f, 99.999f);
    const Image out = optest::applied("MP_calcPixelSepia", in, *p);
    const double mean = (0.9 + 0.8 + 0.6) / 3.0;
    const double tone[3] = {0.9 - mean + 1.0, 0.8 - mean + 1.0, 0.6 - mean + 1.0};
    for (int x = 0; x < in.width; ++x) {
        const uint16_t* s = in.at(x, 0);
        const double v = (p->lumr * s[0] + p->lumg * s[1] + p->lumb * s[2]) / 65535.0;
        for (int ch = 0; ch < 3; ++ch) {
            const double source = s[ch] / 65535.0;
            // The clamp comes before the truncation: the third pixel has a luminance near 61000,
            // and red's tone of about 1.133 would lift it to about 69000.
            const double mixed = std::clamp(source + (v * tone[ch] - source) * 0.99999, 0.0, 1.0);
            EXPECT_NEAR(out.at(x, 0)[ch], std::trunc(mixed * 65535.0), 1) << x << " " << ch;
        }
    }
}

// A colour or luminance weight outside 0..1 (an edited preset) acts as its nearest value inside; in both
// forms, and the plain form's fixed-point products stay in range.
TEST(Sepia, OutOfRangeColourAndWeightsActAsTheirClampedValues)
{
    const Image in = optest::randomImage(23, 9, 17);
    struct Case {
        std::array<float, 3> colour, lum;       // as stored
        std::array<float, 3> colourIn, lumIn;  // the values they act as
    };
    // The first case also fixes the order of work: the clamp has to precede the mean. Clamped, the
    // mean is 0.6 and green's tone 1.2; from the stored values the mean would be 0.633 and the
    // tone 1.167, although green itself is in range. In the second case each weight is held on its
    // own, so they add up to 1.5 and are not rescaled.
    const Case cases[] = {
        {{1.5f, 0.8f, -0.4f}, {0.3f, 0.6f, 0.1f}, {1.0f, 0.8f, 0.0f}, {0.3f, 0.6f, 0.1f}},
        {{0.9f, 0.8f, 0.6f}, {2.0f, -1.0f, 0.5f}, {0.9f, 0.8f, 0.6f}, {1.0f, 0.0f, 0.5f}},
    };
    for (const Case& c : cases) {
        // Opacity 100 runs the plain form and 60 the blending form.
        for (float opacity : {100.0f, 60.0f}) {
            SCOPED_TRACE(testing::Message() << c.colour[0] << " " << c.lum[0] << " opacity " << opacity);
            auto stored = optest::newParams(), inside = optest::newParams();
            setSepia(*stored, kOneCurve, c.colour[0], c.colour[1], c.colour[2]);
            setSepia(*inside, kOneCurve, c.colourIn[0], c.colourIn[1], c.colourIn[2]);
            stored->lumr = c.lum[0], stored->lumg = c.lum[1], stored->lumb = c.lum[2];
            inside->lumr = c.lumIn[0], inside->lumg = c.lumIn[1], inside->lumb = c.lumIn[2];
            optest::setLayer(*stored, 2, 0.0f, opacity);
            optest::setLayer(*inside, 2, 0.0f, opacity);
            EXPECT_EQ(optest::applied("MP_calcPixelSepia", in, *stored),
                      optest::applied("MP_calcPixelSepia", in, *inside));
        }
    }
}

// Sliders at 0.5: gamma 1, steepness 2.5; the ends stay and the middle splits.
TEST(SigmoidColor, MiddleSlidersKeepTheEndsAndSteepenTheMiddle)
{
    const Image in = optest::rowImage({{0, 65535, 32767}, {32768, 16384, 49151}});
    auto p = optest::newParams();
    for (int b = 0; b < 6; ++b)
        p->p[b][0] = 0.5f;
    optest::setLayer(*p, 6, 0.0f, 100.0f);
    const Image out = optest::applied("MP_calcPixelSigmoidColor", in, *p);
    EXPECT_EQ(out.at(0, 0)[0], 0);
    EXPECT_EQ(out.at(0, 0)[1], 65535);
    // The stretched curve has a slope of about 1.47 at its centre, 32767.5. An input half a step
    // below it comes out about 0.74 below, at 32766.76, and truncates to 32766; 32768 comes out at
    // 32768.24 and stays.
    EXPECT_EQ(out.at(0, 0)[2], 32766);
    EXPECT_EQ(out.at(1, 0)[0], 32768);
    EXPECT_LT(out.at(1, 0)[1], 16384);
    EXPECT_GT(out.at(1, 0)[2], 49151);
}

// Red gamma slider 0 is gamma 1.5: 0.63 ^ 1.5 is about 0.5, the middle of the red curve; green keeps gamma 1
// and lies above its middle. Both at steepness 2.5, the curve stretched so that 0 and 1 stay.
TEST(SigmoidColor, HighRedGammaMovesTheRedMidpointUp)
{
    const uint16_t x = static_cast<uint16_t>(0.63 * 65535);
    const Image in = optest::rowImage({{x, x, x}});
    auto p = optest::newParams();
    for (int b = 0; b < 6; ++b)
        p->p[b][0] = 0.5f;
    p->p[0][0] = 0.0f;
    optest::setLayer(*p, 6, 0.0f, 100.0f);
    const Image out = optest::applied("MP_calcPixelSigmoidColor", in, *p);
    const auto curve = [](double v, double gamma) {
        const double k = 2.5;
        // The raw sigmoid at inputs 0 and 1, about 0.076 and 0.924; subtracting s0 and dividing by
        // the span brings these ends back to 0 and 1.
        const double s0 = 1.0 / (std::exp(k) + 1.0), s1 = 1.0 / (std::exp(-k) + 1.0);
        const double s = 1.0 / (std::exp(-(2.0 * std::pow(v / 65535.0, gamma) - 1.0) * k) + 1.0);
        return std::trunc((s - s0) / (s1 - s0) * 65535.0);
    };
    EXPECT_NEAR(out.at(0, 0)[0], curve(x, 1.5), 1);
    // For green the exponent is (2 * 0.63 - 1) * 2.5 = 0.65, the raw sigmoid 0.657 and the
    // stretched value about 0.685, so roughly 44900 against red's 32770.
    EXPECT_NEAR(out.at(0, 0)[1], curve(x, 1.0), 1);
    EXPECT_NEAR(out.at(0, 0)[2], curve(x, 1.0), 1);
}

// A steepness of 0 (a slider below its range) would stretch by a span of 0; the curve takes its limit,
// the gamma curve alone (here gamma 1).
TEST(SigmoidColor, ZeroSteepnessDoesNotDivideByZero)
{
    const Image in = optest::randomImage(9, 3, 4);
    auto p = optest::newParams();
    p->p[0][0] = 0.5f;
    // Slider 0.5 gives steepness 2.5 and -1/3 gives 0, which fits 1 + 3 * slider.
    p->p[1][0] = -1.0f / 3.0f;
    optest::setLayer(*p, 6, 0.0f, 100.0f);
    const Image out = optest::applied("MP_calcPixelSigmoidColor", in, *p);
    // Only red is compared, since green and blue keep whatever newParams gives their sliders.
    for (int y = 0; y < in.height; ++y)
        for (int x = 0; x < in.width; ++x)
            EXPECT_EQ(out.at(x, y)[0], optest::roundTrip(in.at(x, y)[0]));
}

// ---- Properties of the operators of this group

struct Operator {
    const char* kernel;
    // Block that holds the layer settings; recordOf writes the opacity there.
    int layerBlock;
    // Sets the operator's own parameters only, not its opacity.
    std::function<void(MP_Params&)> set;
};

// An entry added here is covered by both property tests, in the plain and the blending form.
const Operator kOperators[] = {
    {"MP_calcPixelNegative", 0, [](MP_Params&) {}},
    {"MP_calcPixelSepia", 2,
     [](MP_Params& p) {
         // The weight rises from 0.2 to 1 and falls again, so source and tone are mixed in
         // differing shares even at full opacity.
         optest::setCurve(p, 0, {0.0f, 0.2f, 0.2f, 0.6f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 0.6f, 1.0f, 0.2f});
         p.p[1][2] = 0.9f, p.p[1][3] = 0.8f, p.p[1][4] = 0.6f;
     }},
    {"MP_calcPixelSigmoidColor", 6,
     [](MP_Params& p) {
         const float v[6] = {0.3f, 0.6f, 0.5f, 0.9f, 0.7f, 0.2f};
         for (int b = 0; b < 6; ++b)
             p.p[b][0] = v[b];
     }},
    {"MP_calcPixelColorPalette", 8,
     [](MP_Params& p) {
         // From 0.1 to 0.8, on both sides of the neutral 0.5, so some hues are weakened and others
         // strengthened.
         for (int b = 0; b < 8; ++b)
             p.p[b][0] = 0.1f + 0.1f * b;
     }},
    {"MP_calcPixelColorSpectrum", 8,
     [](MP_Params& p) {
         for (int b = 0; b < 8; ++b)
             p.p[b][0] = 0.9f - 0.1f * b;
     }},
    {"MP_calcPixelExtendedColorSpectrum", 8,
     [](MP_Params& p) {
         for (int b = 0; b < 8; ++b)
             p.p[b][0] = 0.2f + 0.08f * b;
     }},
    {"MP_calcPixelAddReflector", 2,
     [](MP_Params& p) {
         p.p[0][0] = 0.3f, p.p[0][1] = 0.8f;
         p.p[1][2] = 0.9f, p.p[1][3] = 0.9f, p.p[1][4] = 0.6f;
         // The window radius is 0.2 * 25 = 5 and must agree with the 5 passed to
         // MP_calcKernelWidths. Without that call the footprint stays unfilled and the window
         // shrinks to its centre column.
         p.previewscalingfactor = 0.2f;
         p.unit_kernel_multiplier = 1.0f;
         p.kernel_exponent = 1.0f;
         MP_calcKernelWidths(5, &p);
     }},
};

// Builds a fresh record for each call, so nothing a run writes into its parameters can reach the
// next one. Opacity 60 selects the blending form, 100 the plain one.
std::unique_ptr<MP_Params> recordOf(const Operator& op, bool blending)
{
    auto p = optest::newParams();
    op.set(*p);
    optest::setLayer(*p, op.layerBlock, 0.0f, blending ? 60.0f : 100.0f);
    return p;
}

TEST(NegativePaletteReflectorProperties, InPlaceEqualsOutOfPlace)
{
    const Image in = optest::randomImage(45, 23, 11);
    for (const Operator& op : kOperators) {
        for (bool blending : {false, true}) {
            SCOPED_TRACE(testing::Message() << op.kernel << (blending ? " blending" : " plain"));
            // The reflector is the demanding entry here: it reads neighbouring pixels, so writing
            // results over the source too early would change the luminance that later pixels see.
            optest::expectInPlaceEqualsOutOfPlace(op.kernel, in, *recordOf(op, blending));
        }
    }
}

TEST(NegativePaletteReflectorProperties, ResultDoesNotDependOnTheThreadCount)
{
    // With 150 rows the work can be split into bands of many rows, and the reflector's window of 5
    // rows each way reaches across the borders between them.
    const Image in = optest::randomImage(61, 150, 23);
    for (const Operator& op : kOperators) {
        for (bool blending : {false, true}) {
            SCOPED_TRACE(testing::Message() << op.kernel << (blending ? " blending" : " plain"));
            optest::expectSameForEveryThreadCount(op.kernel, in, *recordOf(op, blending));
        }
    }
}

}  // namespace
