// Negative, sepia and the per-channel sigmoid curve; and the in-place and thread-count properties of these
// and of the palette, spectra and reflector operators.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/core/curves.h"
#include "engine/ops/op_test_util.h"

namespace {

using optest::Image;

constexpr std::array<float, 12> kZeroCurve = {0.0f, 0.0f, 0.2f, 0.0f, 0.4f, 0.0f, 0.6f, 0.0f, 0.8f, 0.0f, 1.0f, 0.0f};
constexpr std::array<float, 12> kOneCurve = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};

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
    EXPECT_EQ(once.at(3, 4)[1], 65535 - in.at(3, 4)[1]);
    EXPECT_EQ(optest::applied("MP_calcPixelNegative", once, *p), in);
}

TEST(Negative, HalfOpacityGivesMidGreyEverywhere)
{
    const Image in = optest::randomImage(19, 7, 9);
    auto p = optest::newParams();
    optest::setLayer(*p, 0, 0.0f, 50.0f);
    const Image out = optest::applied("MP_calcPixelNegative", in, *p);
    for (uint16_t v : out.pixels)
        ASSERT_NEAR(v, 32767, 1);
}

TEST(Sepia, ZeroCurveLeavesThePictureUnchanged)
{
    const Image in = optest::randomImage(33, 17, 7);
    auto p = optest::newParams();
    setSepia(*p, kZeroCurve, 0.9f, 0.8f, 0.6f);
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
    for (const Case c : {Case{0.5f, 0.5f, 0.5f}, Case{1.0f, 0.0f, 0.0f}, Case{0.9f, 0.8f, 0.6f}}) {
        SCOPED_TRACE(testing::Message() << c.r << " " << c.g << " " << c.b);
        auto p = optest::newParams();
        setSepia(*p, kOneCurve, c.r, c.g, c.b);
        const Image out = optest::applied("MP_calcPixelSepia", in, *p);
        const float mean = (c.r + c.g + c.b) / 3.0f;
        const int tone[3] = {static_cast<int>((c.r - mean + 1.0f) * 16383.0f),
                             static_cast<int>((c.g - mean + 1.0f) * 16383.0f),
                             static_cast<int>((c.b - mean + 1.0f) * 16383.0f)};
        const int lr = static_cast<int>(p->lumr * 16384.0f), lg = static_cast<int>(p->lumg * 16384.0f),
                  lb = static_cast<int>(p->lumb * 16384.0f);
        const float w = MP_curveTable[40000];
        ASSERT_EQ(w, 1.0f) << "the constant curve is exactly 1";
        for (int x = 0; x < in.width; ++x) {
            const uint16_t* s = in.at(x, 0);
            const int y = (s[0] * lr + s[1] * lg + s[2] * lb) >> 14;
            for (int ch = 0; ch < 3; ++ch)
                EXPECT_EQ(out.at(x, 0)[ch], std::min(65535, (y * tone[ch]) >> 14)) << x << " " << ch;
        }
    }
    auto grey = optest::newParams();
    setSepia(*grey, kOneCurve, 0.5f, 0.5f, 0.5f);
    grey->lumr = 1.0f, grey->lumg = 0.0f, grey->lumb = 0.0f;
    EXPECT_EQ(optest::applied("MP_calcPixelSepia", in, *grey).at(0, 0)[1], 65531);
}

TEST(Sepia, BlendingFormFollowsTheFloatRule)
{
    const Image in = optest::rowImage({{50000, 30000, 10000}, {1000, 2000, 3000}});
    auto p = optest::newParams();
    setSepia(*p, kOneCurve, 1.0f, 0.0f, 0.0f);
    optest::setLayer(*p, 2, 0.0f, 99.999f);
    const Image out = optest::applied("MP_calcPixelSepia", in, *p);
    for (int x = 0; x < in.width; ++x) {
        const uint16_t* s = in.at(x, 0);
        const double v = (0.3333 * s[0] + 0.3334 * s[1] + 0.3333 * s[2]);
        EXPECT_NEAR(out.at(x, 0)[0], std::min(65535.0, v * 5.0 / 3.0), 3);
        EXPECT_NEAR(out.at(x, 0)[1], v * 2.0 / 3.0, 3);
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
    EXPECT_EQ(out.at(0, 0)[2], 32766);
    EXPECT_EQ(out.at(1, 0)[0], 32768);
    EXPECT_LT(out.at(1, 0)[1], 16384);
    EXPECT_GT(out.at(1, 0)[2], 49151);
}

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
    EXPECT_NEAR(out.at(0, 0)[0], 32768, 400);
    EXPECT_GT(out.at(0, 0)[1], x);
}

// A steepness of 0 (a slider below its range) would stretch by a span of 0; the curve takes its limit,
// the gamma curve alone (here gamma 1).
TEST(SigmoidColor, ZeroSteepnessDoesNotDivideByZero)
{
    const Image in = optest::randomImage(9, 3, 4);
    auto p = optest::newParams();
    p->p[0][0] = 0.5f;
    p->p[1][0] = -1.0f / 3.0f;
    optest::setLayer(*p, 6, 0.0f, 100.0f);
    const Image out = optest::applied("MP_calcPixelSigmoidColor", in, *p);
    for (int y = 0; y < in.height; ++y)
        for (int x = 0; x < in.width; ++x)
            EXPECT_EQ(out.at(x, y)[0], optest::roundTrip(in.at(x, y)[0]));
}

// ---- Properties of the operators of this group

struct Operator {
    const char* kernel;
    int layerBlock;
    std::function<void(MP_Params&)> set;
};

const Operator kOperators[] = {
    {"MP_calcPixelNegative", 0, [](MP_Params&) {}},
    {"MP_calcPixelSepia", 2,
     [](MP_Params& p) {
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
         p.previewscalingfactor = 0.2f;
         p.unit_kernel_multiplier = 1.0f;
         p.kernel_exponent = 1.0f;
         MP_calcKernelWidths(5, &p);
     }},
};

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
            optest::expectInPlaceEqualsOutOfPlace(op.kernel, in, *recordOf(op, blending));
        }
    }
}

TEST(NegativePaletteReflectorProperties, ResultDoesNotDependOnTheThreadCount)
{
    const Image in = optest::randomImage(61, 150, 23);
    for (const Operator& op : kOperators) {
        for (bool blending : {false, true}) {
            SCOPED_TRACE(testing::Message() << op.kernel << (blending ? " blending" : " plain"));
            optest::expectSameForEveryThreadCount(op.kernel, in, *recordOf(op, blending));
        }
    }
}

}  // namespace
