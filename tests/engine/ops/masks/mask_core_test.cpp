#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/boxblur.h"
#include "engine/core/params.h"
#include "engine/core/settings/calc.h"
#include "engine/core/settings/record.h"
#include "engine/ops/masks/mask_core.h"
#include "engine/ops/op_test_util.h"

namespace {

using Plane = std::vector<uint16_t>;

std::unique_ptr<MP_Params> record()
{
    auto p = std::make_unique<MP_Params>();
    std::memset(p.get(), 0, sizeof(MP_Params));
    p->lumr = 0.25f;
    p->lumg = 0.5f;
    p->lumb = 0.25f;
    return p;
}

struct MaskSteps : ::testing::Test {
    int savedMask = MP_UI_GetArtifactFilter();
    int savedThreads = MP_UI_GetThreadCount();
    void TearDown() override
    {
        MP_UI_SetArtifactFilter(savedMask);
        MP_UI_SetThreadCountForTests(savedThreads);
    }
};

TEST_F(MaskSteps, NormaliseStretchesToZeroAnd65532AndLeavesAnEvenPlane)
{
    auto p = record();
    Plane plane = {100, 200, 150, 100, 200, 200};
    MP_normaliseMask(plane.data(), 3, 2, p.get());
    EXPECT_EQ(plane, (Plane{0, 65532, 4 * (16383 * 50 / 100), 0, 65532, 65532}));
    Plane even(12, 777);
    MP_normaliseMask(even.data(), 4, 3, p.get());
    EXPECT_EQ(even, Plane(12, 777));
}

// Every value v between the plane's minimum f and maximum g becomes 4 trunc(16383 (v - f) / (g - f)), for
// ranges of one step, of the full scale and of steps that do not divide 16383.
TEST_F(MaskSteps, NormaliseMapsEveryValueOfTheRangeByTheTruncatedQuotient)
{
    const std::pair<int, int> ranges[] = {{1000, 1001}, {0, 65535}, {12345, 54321}, {30000, 30007}, {7, 40000}};
    auto p = record();
    for (const auto& [f, g] : ranges) {
        SCOPED_TRACE(std::to_string(f) + ".." + std::to_string(g));
        Plane plane;
        for (int v = f; v <= g; v += 1 + (g - f) / 5000)
            plane.push_back(static_cast<uint16_t>(v));
        plane.push_back(static_cast<uint16_t>(g));
        const Plane before = plane;
        MP_normaliseMask(plane.data(), static_cast<int>(plane.size()), 1, p.get());
        for (size_t i = 0; i < plane.size(); ++i)
            ASSERT_EQ(plane[i], 4 * (int64_t{16383} * (before[i] - f) / (g - f))) << before[i];
    }
}

TEST_F(MaskSteps, LuminanceUsesTheRecordOrTheColourRatioWeights)
{
    auto p = record();
    const std::vector<uint16_t> image = {40000, 20000, 8000, 65535, 65535, 65535};
    const std::vector<uint16_t> weights = {16384, 8192, 8191, 0, 0, 32767};
    Plane plane(2);
    MP_UI_SetArtifactFilter(0);  // weights ignored: 14-bit record weights 4096, 8192, 4096
    MP_calcMaskLuminance(image.data(), weights.data(), plane.data(), 2, 1, p.get());
    EXPECT_EQ(plane, (Plane{(4096 * 40000 + 8192 * 20000 + 4096 * 8000) >> 14, 65535}));
    MP_UI_SetArtifactFilter(0x100);
    MP_calcMaskLuminance(image.data(), weights.data(), plane.data(), 2, 1, p.get());
    EXPECT_EQ(plane, (Plane{(16384 * 40000 + 8192 * 20000 + 8191 * 8000) >> 15, (32767 * 65535) >> 15}));
}

TEST_F(MaskSteps, DetailMaskIsTheFloorOnFlatPlanesAndRisesAtEdgesOnAnyBandCount)
{
    const int w = 37, h = 29;
    auto p = record();
    // Level 0.5: k = 0.8 - 0.799 sqrt(0.5), floor e = (0.5 x 0.99 + 0.01) x 0.0001; flat gives e^k.
    const float k = 0.8f - 0.799f * std::sqrt(0.5f);
    const float e = (0.5f * 0.99f + 0.01f) * 0.0001f;
    const uint16_t flatValue = static_cast<uint16_t>(std::pow(e, k) * 65535.0f);
    Plane flat(size_t(w) * h, 30000), out(flat.size());
    MP_calcDetailMask(0.5f, 0.0f, 1.0f, 1, 8, w, h, flat.data(), out.data(), p.get());
    EXPECT_EQ(out, Plane(flat.size(), flatValue));
    MP_calcDetailMask(0.5f, 0.0f, -1.0f, 1, 8, w, h, flat.data(), out.data(), p.get());
    EXPECT_EQ(out, Plane(flat.size(), static_cast<uint16_t>(65535 - flatValue)));

    Plane noisy(flat.size());
    std::mt19937 rng(3);
    for (auto& v : noisy)
        v = static_cast<uint16_t>(rng() % 4000 + (rng() % 5 == 0 ? 40000 : 0));
    Plane first(flat.size());
    MP_UI_SetThreadCountForTests(1);
    MP_calcDetailMask(0.5f, 0.3f, 1.0f, 1, 1, w, h, noisy.data(), first.data(), p.get());
    for (int bands : {3, 8, 64}) {
        MP_calcDetailMask(0.5f, 0.3f, 1.0f, 1, bands, w, h, noisy.data(), out.data(), p.get());
        ASSERT_EQ(out, first) << bands << " bands";
    }
    int above = 0;
    for (uint16_t v : first)
        above += v > flatValue;
    EXPECT_GT(above, w * h / 2);
}

// In panorama mode the left and right columns are neighbours: the detail mask of a plane rolled sideways is
// the rolled mask, down to two columns (where both neighbours of a column are the other column).
TEST_F(MaskSteps, InPanoramaModeTheDetailMaskOfARolledPlaneIsTheRolledMask)
{
    struct PanoramaOff {
        ~PanoramaOff() { MP_UI_SetPanoramaMode(0); }
    } restore;
    MP_UI_SetPanoramaMode(1);
    auto p = record();
    const int h = 7;
    for (int w : {2, 3, 5, 37}) {
        Plane plane(size_t(w) * h);
        std::mt19937 rng(w);
        for (auto& v : plane)
            v = static_cast<uint16_t>(rng() % 65536);
        auto rolled = [w](const Plane& in, int k) {
            Plane out(in.size());
            for (size_t y = 0; y < in.size() / w; ++y)
                for (int x = 0; x < w; ++x)
                    out[y * w + (x + k) % w] = in[y * w + x];
            return out;
        };
        Plane mask(plane.size()), rolledMask(plane.size());
        MP_calcDetailMask(0.5f, 0.3f, 1.0f, 1, 3, w, h, plane.data(), mask.data(), p.get());
        for (int k = 1; k < w; ++k) {
            const Plane shifted = rolled(plane, k);
            MP_calcDetailMask(0.5f, 0.3f, 1.0f, 1, 3, w, h, shifted.data(), rolledMask.data(), p.get());
            ASSERT_EQ(rolledMask, rolled(mask, k)) << w << " columns rolled by " << k;
        }
    }
}

// The detail mask's vector rows against the plain ones, bit for bit: every width up to 67 (no block of
// eight, one, several, leftovers of every length), levels across the range (power exponents 0.8 down to
// 0.001, floors 1e-4 down to 1e-6), add factors of both signs, both signs of the mask, and planes of full
// range noise, faint noise (variances near the floor) and two levels only (the largest variances).
TEST_F(MaskSteps, DetailMaskVectorRowsEqualThePlainRows)
{
    struct Case {
        const char* name;
        float level, addFactor, sign;
    };
    const Case cases[] = {
        {"level 0", 0.0f, 0.0f, 1.0f},
        {"level 0.5", 0.5f, 0.3f, 1.0f},
        {"level 0.8 inverted", 0.8f, -0.4f, -1.0f},
        {"level 1", 1.0f, 0.0f, 1.0f},
    };
    struct Noise {
        const char* name;
        int base, spread;
        bool twoLevels;
    };
    const Noise planes[] = {{"full", 0, 65536, false}, {"faint", 30000, 64, false}, {"two levels", 0, 2, true}};
    auto p = record();
    for (const Case& c : cases)
        for (const Noise& n : planes)
            for (int w = 1; w <= 67; ++w) {
                SCOPED_TRACE(std::string(c.name) + " " + n.name + " width " + std::to_string(w));
                const int h = 1 + w % 4;
                Plane plane(size_t(w) * h);
                std::mt19937 rng(w);
                for (auto& v : plane) {
                    const int r = n.base + static_cast<int>(rng() % static_cast<unsigned>(n.spread));
                    v = static_cast<uint16_t>(n.twoLevels ? r * 65535 : r);
                }
                Plane vector(plane.size()), plain(plane.size());
                MP_calcDetailMask(c.level, c.addFactor, c.sign, 1, 3, w, h, plane.data(), vector.data(), p.get());
                optest::ScopedVectorCap cap;
                MP_calcDetailMask(c.level, c.addFactor, c.sign, 1, 3, w, h, plane.data(), plain.data(), p.get());
                ASSERT_EQ(vector, plain);
            }
}

// From 65536 pixels on, small power exponents (levels from about 0.77 up) take their power terms from a
// table of the floats between the floor and 1; its vector rows against the plain ones, bit for bit, on
// planes whose rows have every noise amplitude from 1 to the full range (so every variance occurs).
TEST_F(MaskSteps, DetailMaskTableRowsEqualThePlainRows)
{
    struct Case {
        const char* name;
        float level, addFactor, sign;
        int widthStep;
    };
    const Case cases[] = {
        {"level 0.8", 0.8f, 0.0f, 1.0f, 1},
        {"level 0.8 inverted", 0.8f, -0.4f, -1.0f, 11},
        {"level 0.9", 0.9f, 0.3f, 1.0f, 11},
        {"level 1", 1.0f, 0.0f, 1.0f, 11},
    };
    auto p = record();
    for (const Case& c : cases)
        for (int w = 1; w <= 67; w += c.widthStep) {
            SCOPED_TRACE(std::string(c.name) + " width " + std::to_string(w));
            const int h = (65536 + w - 1) / w;
            Plane plane(size_t(w) * h);
            std::mt19937 rng(w);
            for (int y = 0; y < h; ++y) {
                const unsigned spread = 1u << (y % 17);
                const unsigned base = rng() % (65537u - spread);
                for (int x = 0; x < w; ++x)
                    plane[size_t(y) * w + x] = static_cast<uint16_t>(base + rng() % spread);
            }
            Plane vector(plane.size()), plain(plane.size());
            MP_calcDetailMask(c.level, c.addFactor, c.sign, 1, 3, w, h, plane.data(), vector.data(), p.get());
            optest::ScopedVectorCap cap;
            MP_calcDetailMask(c.level, c.addFactor, c.sign, 1, 3, w, h, plane.data(), plain.data(), p.get());
            ASSERT_EQ(vector, plain);
        }
}

// The detail mask normalised in one call against the two steps, on planes below and above the table's size,
// in one band and in many, noisy and flat (a flat mask stays as it is).
TEST_F(MaskSteps, DetailMaskNormalisedIsTheDetailMaskThenItsNormalisation)
{
    struct Case {
        int width, height, bands, spread;
    };
    const Case cases[] = {{1, 1, 1, 65536}, {17, 5, 3, 65536}, {300, 230, 1, 4096}, {300, 230, 8, 65536},
                          {300, 230, 8, 1}};
    auto p = record();
    for (const Case& c : cases)
        for (float sign : {1.0f, -1.0f}) {
            SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height) + " bands " +
                         std::to_string(c.bands) + " spread " + std::to_string(c.spread));
            Plane plane(size_t(c.width) * c.height);
            std::mt19937 rng(c.width + c.bands);
            for (auto& v : plane)
                v = static_cast<uint16_t>(20000 + rng() % static_cast<unsigned>(c.spread));
            Plane twoSteps(plane.size()), oneCall(plane.size());
            MP_calcDetailMask(0.8f, 0.0f, sign, 1, c.bands, c.width, c.height, plane.data(), twoSteps.data(), p.get());
            MP_normaliseMask(twoSteps.data(), c.width, c.height, p.get());
            MP_calcDetailMaskNormalised(0.8f, 0.0f, sign, c.bands, c.width, c.height, plane.data(), oneCall.data(),
                                        p.get());
            ASSERT_EQ(oneCall, twoSteps);
        }
}

TEST_F(MaskSteps, MaskedBlendKeepsAfterUnderWhiteAndRestoresBeforeUnderBlack)
{
    // Two pixels with three different channels each; mask white, half and black over three images.
    const uint16_t beforePixel[3] = {65535, 40000, 1000}, afterPixel[3] = {0, 20000, 60000};
    const struct {
        uint16_t mask;
        uint16_t expected[3];  // (m x after + (16384 - m) x before) >> 14, m = mask >> 2
    } cases[] = {
        {65535, {3, 20001, 59996}},  // the before image's 1/16384 share remains
        {32768, {32767, 30000, 30500}},
        {0, {65535, 40000, 1000}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mask);
        std::vector<uint16_t> before, after;
        for (int i = 0; i < 2; ++i) {
            before.insert(before.end(), beforePixel, beforePixel + 3);
            after.insert(after.end(), afterPixel, afterPixel + 3);
        }
        Plane mask(2, c.mask);
        MP_blendWithMask(2, 1, before.data(), after.data(), mask.data());
        for (int i = 0; i < 2; ++i)
            for (int k = 0; k < 3; ++k)
                EXPECT_EQ(after[size_t(3 * i + k)], c.expected[k]) << i << " " << k;
    }
    // A missing buffer changes nothing.
    std::vector<uint16_t> before(6, 65535), untouched(6, 7);
    MP_blendWithMask(2, 1, before.data(), untouched.data(), nullptr);
    EXPECT_EQ(untouched, std::vector<uint16_t>(6, 7));
}

TEST_F(MaskSteps, InvertOnlyWithFlagAndSmoothOnlyFromRadiusOne)
{
    auto p = record();
    const int w = 9, h = 7;
    Plane plane(size_t(w) * h, 0);
    plane[size_t(w) * 3 + 4] = 65535;
    Plane copy = plane;
    MP_invertMask(plane.data(), w, h, 0, p.get());
    EXPECT_EQ(plane, copy);
    MP_invertMask(plane.data(), w, h, 1, p.get());
    EXPECT_EQ(plane[0], 65535);
    EXPECT_EQ(plane[size_t(w) * 3 + 4], 0);
    MP_invertMask(plane.data(), w, h, 1, p.get());
    ASSERT_EQ(plane, copy);

    MP_smoothMask(plane.data(), w, h, 0.99f);
    EXPECT_EQ(plane, copy);
    MP_smoothMask(plane.data(), w, h, 1.0f);
    EXPECT_LT(plane[size_t(w) * 3 + 4], 65535);
    EXPECT_GT(plane[size_t(w) * 3 + 5], 0);
    EXPECT_EQ(plane[size_t(w) * 3 + 6], 0);  // one pass of radius 1 reaches one pixel
}

TEST_F(MaskSteps, StoredMaskValueAddsTheLuminanceTermOfTheAddFactor)
{
    struct Case {
        float r;
        int L;
        float a;
        float sign;
        uint16_t expected;
    };
    const Case cases[] = {
        {0.5f, 65535, 0.0f, 1.0f, 32767},   // factor 0: no term
        {0.0f, 65535, 1.0f, 1.0f, 65534},   // bright pixel, factor 1: gains 2 x 32767
        {1.0f, 65535, 1.0f, 1.0f, 65535},   // capped
        {0.0f, 0, -1.0f, 1.0f, 65534},      // dark pixel, factor -1: gains 65534
        {0.0f, 32767, -1.0f, 1.0f, 0},      // from 32767 up a negative factor adds nothing
        {0.0f, 30000, 1.0f, 1.0f, 0},       // below 32768 a positive factor adds nothing
        {0.25f, 0, 0.0f, -1.0f, 65535 - 16383},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MP_maskValueOutput(c.r, c.L, c.a, c.sign), c.expected) << c.r << " " << c.L << " " << c.a;
}

TEST_F(MaskSteps, ShowMaskPaintsTheMaskOverTheImageFromOpacityThree)
{
    auto p = record();
    const Plane mask = {257, 65535, 0, 40000};
    const std::vector<uint16_t> image = {1000, 2000, 3000, 9, 9, 9, 65535, 65535, 65535, 100, 200, 300};
    struct Case {
        int opacity;
        std::vector<uint16_t> expected;
    };
    const std::vector<Case> cases = {
        {2, image},
        // Opacity 16384 replaces the image by the grey mask; the float round trip shows 257 as 256.
        {16384, {256, 256, 256, 65535, 65535, 65535, 0, 0, 0, 40000, 40000, 40000}},
        {8192, {(1000 * 8192 + 257 * 8192) >> 14, (2000 * 8192 + 257 * 8192) >> 14, (3000 * 8192 + 257 * 8192) >> 14,
                (9 * 8192 + 65535 * 8192) >> 14, (9 * 8192 + 65535 * 8192) >> 14, (9 * 8192 + 65535 * 8192) >> 14,
                (65535 * 8192) >> 14, (65535 * 8192) >> 14, (65535 * 8192) >> 14, (100 * 8192 + 40000 * 8192) >> 14,
                (200 * 8192 + 40000 * 8192) >> 14, (300 * 8192 + 40000 * 8192) >> 14}},
    };
    for (const Case& c : cases) {
        std::vector<uint16_t> out = image;
        MP_showMask(out.data(), mask.data(), 2, 2, c.opacity, p.get());
        std::vector<uint16_t> expected = c.expected;
        if (c.opacity == 8192)
            for (auto& v : expected)
                v = static_cast<uint16_t>(v * 1.5259022e-05f * 65535.0f);
        EXPECT_EQ(out, expected) << "opacity " << c.opacity;
    }
}

TEST_F(MaskSteps, FadePullsTowardsWhiteAndCombineTakesTheMinimum)
{
    auto p = record();
    const Plane plane = {0, 1000, 40000, 65535};
    struct Case {
        float strength;
        Plane expected;
    };
    const Case cases[] = {
        {1.0f, plane},
        {2.0f, plane},
        {0.0f, Plane(4, 65535)},
        {0.5f, {32767, 33267, 52767, 65535}},
    };
    for (const Case& c : cases) {
        Plane out = plane;
        MP_fadeMask(out.data(), 2, 2, c.strength, p.get());
        EXPECT_EQ(out, c.expected) << "strength " << c.strength;
    }
    Plane combined = {500, 65535, 0, 30000};
    MP_combineMask(combined.data(), plane.data(), 2, 2, p.get());
    EXPECT_EQ(combined, (Plane{0, 1000, 0, 30000}));
}

TEST_F(MaskSteps, SideBySideDuplicateSqueezesEachRowIntoItsLeftHalf)
{
    auto p = record();
    Plane rows = {0, 2, 4, 6, 8, 10, 20, 30, 40, 51};
    MP_duplicateMaskSideBySide(rows.data(), 5, 2, p.get());
    EXPECT_EQ(rows, (Plane{1, 5, 1, 5, 5, 15, 35, 15, 35, 35}));
    Plane column = {7, 8, 9};
    MP_duplicateMaskSideBySide(column.data(), 1, 3, p.get());
    EXPECT_EQ(column, (Plane{7, 8, 9}));
}

// Radius below 1: nothing; 1: one pass of radius 1; above 1 the blur is asked for two passes, so 2.5
// runs two passes of radius 1 (the engine's blur gives a radius of 1 in two passes one pass only, so
// radius 1.5 looks like radius 1).
TEST_F(MaskSteps, SmoothMaskRunsNoneOneOrTwoPassesByRadius)
{
    const int w = 11, h = 9;
    Plane plane(size_t(w) * h, 0);
    for (size_t i = 0; i < plane.size(); i += 7)
        plane[i] = 60000;
    Plane onePass = plane;
    MP_MT_BoxBlurUShort(1, 1, w, h, onePass.data(), onePass.data(), 2, 2);
    Plane twoPasses = onePass;
    MP_MT_BoxBlurUShort(1, 1, w, h, twoPasses.data(), twoPasses.data(), 2, 2);
    Plane radiusTwo = plane;
    MP_MT_BoxBlurUShort(2, 1, w, h, radiusTwo.data(), radiusTwo.data(), 2, 2);
    ASSERT_NE(twoPasses, radiusTwo);
    struct Case {
        float radius;
        const Plane& expected;
    };
    const Case cases[] = {{0.99f, plane}, {1.0f, onePass}, {1.5f, onePass}, {2.5f, twoPasses}};
    for (const Case& c : cases) {
        Plane out = plane;
        MP_smoothMask(out.data(), w, h, c.radius);
        EXPECT_EQ(out, c.expected) << "radius " << c.radius;
    }
}

TEST_F(MaskSteps, NormaliseOfFiveRowsInEightBandsLeavesEmptyBandsOut)
{
    auto p = record();
    MP_UI_SetThreadCountForTests(8);
    Plane plane = {150, 150, 150, 100, 150, 150, 150, 150, 150, 150, 150, 200, 150, 150, 150};
    MP_normaliseMask(plane.data(), 3, 5, p.get());
    EXPECT_EQ(plane[3], 0);
    EXPECT_EQ(plane[11], 65532);
    EXPECT_EQ(plane[0], 4 * (16383 * 50 / 100));
}

TEST_F(MaskSteps, ArtifactMaskIsAnEightPixelBlockPatternDarkestAtItsCentre)
{
    auto p = record();
    const int w = 24, h = 16;
    Plane source(size_t(w) * h, 0), out(source.size());
    MP_calcArtifactMask(1.0f, 0.0f, 1.0f, 8, w, h, source.data(), out.data(), p.get());
    auto at = [&](int x, int y) { return out[size_t(y) * w + x]; };
    uint16_t darkest = 65535;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            ASSERT_EQ(at(x, y), at(x % 8, y % 8)) << x << "," << y;
            ASSERT_EQ(at(x % 8, y % 8), at(7 - x % 8, y % 8));
            ASSERT_EQ(at(x % 8, y % 8), at(x % 8, 7 - y % 8));
            darkest = std::min(darkest, at(x, y));
        }
    }
    for (int y : {3, 4})
        for (int x : {3, 4})
            EXPECT_EQ(at(x, y), darkest);
    EXPECT_GT(at(0, 0), 65000);
    // Level 1 is the plain distance: (0.5 x sqrt 2) / (3.5 sqrt 2) at the centre positions.
    EXPECT_EQ(darkest, static_cast<uint16_t>(std::sqrt(0.5f) / (3.5f * std::sqrt(2.0f)) * 65535.0f));
}

TEST_F(MaskSteps, StepsGiveTheSameResultOnAnyThreadCountAndOnTinyPlanes)
{
    auto p = record();
    for (auto [w, h] : {std::pair{33, 17}, std::pair{1, 7}, std::pair{1, 1}, std::pair{7, 1}}) {
        const size_t n = size_t(w) * h;
        std::mt19937 rng(w * 100 + h);
        Plane source(n), combined(n);
        std::vector<uint16_t> image(3 * n);
        for (auto& v : source)
            v = static_cast<uint16_t>(rng());
        for (auto& v : combined)
            v = static_cast<uint16_t>(rng());
        for (auto& v : image)
            v = static_cast<uint16_t>(rng());
        std::vector<uint16_t> first;
        for (int threads : {1, 3, 8}) {
            MP_UI_SetThreadCountForTests(threads);
            Plane detail(n), artifact(n), comb = combined;
            std::vector<uint16_t> img = image;
            MP_calcDetailMask(0.3f, 0.4f, 1.0f, 1, threads, w, h, source.data(), detail.data(), p.get());
            MP_calcArtifactMask(0.6f, -0.3f, -1.0f, threads, w, h, source.data(), artifact.data(), p.get());
            MP_fadeMask(detail.data(), w, h, 0.7f, p.get());
            MP_duplicateMaskSideBySide(artifact.data(), w, h, p.get());
            MP_combineMask(comb.data(), detail.data(), w, h, p.get());
            MP_combineMask(comb.data(), artifact.data(), w, h, p.get());
            MP_normaliseMask(comb.data(), w, h, p.get());
            MP_showMask(img.data(), comb.data(), w, h, 9000, p.get());
            std::vector<uint16_t> all = img;
            all.insert(all.end(), comb.begin(), comb.end());
            if (threads == 1)
                first = all;
            else
                EXPECT_EQ(all, first) << w << "x" << h << " with " << threads << " threads";
        }
    }
}

}  // namespace
