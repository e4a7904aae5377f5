// Flatten and recover by kernel name: what a flat area, an edge and the strength do to flatten; recover
// against its reference, on flat and black current pixels.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/ops/denoise/driver_checks.h"
#include "engine/ops/frame/frame_test_util.h"
#include "engine/ops/op_test_util.h"

namespace {

using optest::Image;

constexpr const char* kFlatten = "MP_calcPixelDeNoiseFlatten";
constexpr const char* kRecover = "MP_calcPixelDeNoiseRecover";

std::unique_ptr<MP_Params> record(float radius, float strength)
{
    driverchecks::fillLookupTables();
    auto p = optest::newParams();
    p->p[0][0] = radius;
    p->p[1][0] = strength;
    optest::setCurve(*p, 2, frametest::flatKnots(1.0f));
    optest::setLayer(*p, 3, 0.0f, 100.0f);
    driverchecks::setFootprintHeader(*p, static_cast<int>(radius * 50.0f));
    return p;
}

// A flat area keeps its mean, so f = l / (l + 0.001): 9 % darker at luminance 0.01, hardly at all above.
TEST(DeNoiseFlatten, FlatImageDarkensOnlyVeryDarkAreas)
{
    struct Case {
        uint16_t value;
        double factor;
    } cases[] = {{655, 0.00998 / 0.01098}, {30000, 0.4577 / 0.4587}};
    for (const Case& c : cases) {
        const Image out = optest::applied(kFlatten, frametest::flat(9, 7, c.value), *record(0.1f, 0.75f));
        EXPECT_NEAR(out.at(4, 3)[0], c.value * c.factor, 2.0) << c.value;
    }
}

// Beside a hard edge the mean deviation passes 1/16 of full scale: b = 1 and the pixel stays exactly.
TEST(DeNoiseFlatten, PixelsBesideAHardEdgeStay)
{
    Image in = optest::randomImage(16, 9, 3);
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 16; ++x)
            for (int k = 0; k < 3; ++k)
                in.at(x, y)[k] = static_cast<uint16_t>((x < 8 ? 2000 : 50000) + in.at(x, y)[k] % 300);
    const Image out = optest::applied(kFlatten, in, *record(0.02f, 0.75f));
    for (int y = 0; y < 9; ++y)
        for (int x : {7, 8})
            for (int k = 0; k < 3; ++k)
                EXPECT_EQ(out.at(x, y)[k], in.at(x, y)[k]) << x << "," << y;
}

// Strength 0 (exponent 0.01) keeps almost every pixel with any deviation; strength 1 (exponent 1.5)
// flattens small deviations.
TEST(DeNoiseFlatten, StrengthSetsHowSmallADeviationIsFlattened)
{
    Image in = optest::randomImage(31, 21, 4);
    for (uint16_t& v : in.pixels)
        v = static_cast<uint16_t>(30000 + v % 600);
    const Image weak = optest::applied(kFlatten, in, *record(0.1f, 0.0f));
    const Image strong = optest::applied(kFlatten, in, *record(0.1f, 1.0f));
    EXPECT_LE(optest::largestDifference(weak, in), 60);
    EXPECT_GT(optest::largestDifference(strong, in), 150);
}

// Recover's source is the reference (before the stack), its destination the current image.
Image recovered(const Image& reference, const Image& current, float strength)
{
    Image ref = reference, out = current;
    auto p = record(0.2f, strength);
    EXPECT_EQ(optest::run(kRecover, ref, out, *p), MP_SUCCESS);
    EXPECT_EQ(ref, reference);
    return out;
}

TEST(DeNoiseRecover, SameImageOrFlatCurrentChangesNothing)
{
    const Image textured = optest::randomImage(27, 19, 5);
    const Image flat = frametest::flat(27, 19, 20000);
    const Image brighter = frametest::flat(27, 19, 40000);
    struct Case {
        const char* label;
        const Image& reference;
        const Image& current;
    } cases[] = {{"identical", textured, textured}, {"flat current", brighter, flat}};
    for (const Case& c : cases) {
        const Image out = recovered(c.reference, c.current, 1.0f);
        for (size_t i = 0; i < out.pixels.size(); ++i)
            ASSERT_EQ(out.pixels[i], optest::roundTrip(c.current.pixels[i])) << c.label << " " << i;
    }
    // In place: the current image is its own reference.
    Image work = textured;
    auto p = record(0.2f, 1.0f);
    ASSERT_EQ(optest::run(kRecover, work, work, *p), MP_SUCCESS);
    EXPECT_EQ(work, recovered(textured, textured, 1.0f));
}

// Where the current image has structure, its pixels move towards the reference's luminance; a black
// current pixel stays black.
TEST(DeNoiseRecover, StructuredPixelsMoveTowardsTheReferenceAndBlackStays)
{
    Image current = optest::randomImage(27, 19, 6);
    for (uint16_t& v : current.pixels)
        v = static_cast<uint16_t>(10000 + v % 30000);
    for (int k = 0; k < 3; ++k)
        current.at(13, 9)[k] = 0;
    const Image reference = frametest::flat(27, 19, 60000);
    const Image out = recovered(reference, current, 1.0f);
    long long before = 0, after = 0;
    for (size_t i = 0; i < out.pixels.size(); ++i)
        before += current.pixels[i], after += out.pixels[i];
    EXPECT_GT(after, before);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(out.at(13, 9)[k], 0);
}

// The eight-pixel workers against the plain loop, bit for bit: every width up to 67 (no group, one,
// several, leftovers of every length), footprints of steps 1 and 3, strengths and masking curves that
// keep and mix; flatten on its source, recover on a current image against another reference.
TEST(DeNoiseFlatten, VectorRowsEqualThePlainRowsForFlattenAndRecover)
{
    struct Case {
        const char* kernel;
        float radius, strength;
        std::array<float, 12> knots;
    };
    const Case cases[] = {
        {kFlatten, 0.06f, 0.75f, frametest::flatKnots(1.0f)},
        {kFlatten, 0.1f, 0.2f, optest::kDiagonalKnots},
        {kFlatten, 0.5f, 1.0f, frametest::flatKnots(0.4f)},
        {kRecover, 0.06f, 1.0f, frametest::flatKnots(1.0f)},
        {kRecover, 0.1f, 0.5f, optest::kDiagonalKnots},
        {kRecover, 0.5f, 0.8f, frametest::flatKnots(0.4f)},
    };
    for (const Case& c : cases) {
        auto p = record(c.radius, c.strength);
        optest::setCurve(*p, 2, c.knots);
        for (int w = 1; w <= 67; ++w) {
            SCOPED_TRACE(std::string(c.kernel) + " radius " + std::to_string(c.radius) + " width " + std::to_string(w));
            const int h = 2 + w % 5;
            const Image reference = optest::randomImage(w, h, 300 + w);
            const Image current = optest::randomImage(w, h, 700 + w);
            auto run = [&] {
                Image ref = reference, out = current;
                EXPECT_EQ(optest::run(c.kernel, ref, out, *p), MP_SUCCESS);
                return out;
            };
            const Image vector = run();
            optest::ScopedVectorCap plain;
            ASSERT_EQ(vector, run());
        }
    }
}

}  // namespace
