/*
 * Checks a mask-driven image filter, its box blur and a grey-plane blend against values worked out
 * by hand or by slow per-pixel formulas kept here. Images are interleaved three-channel 16-bit
 * buffers, either constant or filled from a fixed seed, so a failure repeats. The filter tests set
 * the global mask and then call the filter, and blur-stage results are compared with the blur
 * called directly, which is itself checked against the naive version. The blend tests fill global
 * lookup tables first, then run either the bare band worker or the launcher that adds geometry and
 * an early exit.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

#include "engine/core/codes.h"
#include "engine/core/curves.h"
#include "engine/core/params.h"
#include "engine/core/settings/calc.h"
#include "engine/core/shapes.h"
#include "engine/ops/frame/postfilter.h"

namespace {

using Image = std::vector<uint16_t>;

// The cast on w makes the whole size product a size_t, so it isn't computed in int. The loop steps
// by whole pixels, three samples at a time.
Image constant(int w, int h, uint16_t r, uint16_t g, uint16_t b)
{
    Image img(size_t(w) * h * 3);
    for (size_t i = 0; i < img.size(); i += 3) {
        img[i] = r;
        img[i + 1] = g;
        img[i + 2] = b;
    }
    return img;
}

// Each sample keeps the low 16 bits of one generator output. The standard fixes the mt19937
// sequence, so a seed gives the same image on every platform.
Image randomImage(int w, int h, unsigned seed)
{
    Image img(size_t(w) * h * 3);
    std::mt19937 rng(seed);
    for (auto& v : img)
        v = static_cast<uint16_t>(rng());
    return img;
}

// Restores the settings the filter reads.
class ArtifactFilter : public ::testing::Test {
protected:
    // These initialisers run when the fixture is built, before the test body, so they capture the
    // settings as they were before a test changes them.
    int savedMask = MP_UI_GetArtifactFilter();
    int savedThreads = MP_UI_GetThreadCount();
    void TearDown() override
    {
        MP_UI_SetArtifactFilter(savedMask);
        MP_UI_SetThreadCountForTests(savedThreads);
    }
    // The mask is a global setting, so it has to be stored before the call. dst is passed with its
    // contents, which matter to the tests where the filter leaves it alone or blends with it.
    void run(int mask, float factor, const Image& src, Image& dst, int w, int h)
    {
        MP_UI_SetArtifactFilter(mask);
        MP_calcArtifactFilter(factor, src.data(), dst.data(), w, h, 6, 6);
    }
};

// The box blur's window of 2r samples (i - r + 1 .. i + r, ends repeated), summed afresh per output.
Image referenceBlur(const Image& in, int w, int h, int r, int passes)
{
    // The horizontal limit also applies to the vertical half: with w = 23 a radius of 50 becomes
    // 22 in both directions. w must be at least 2, or r would be 0 and the next line would divide
    // by zero.
    r = std::min(r, w - 1);
    const int q = 65536 / (2 * r);
    // Dropping 8 bits before the multiplication and 8 after it is part of the expected result,
    // since the comparisons are exact. For r = 1, q is 32768 and a white window gives 131070 >> 8
    // = 511, then 65408 rather than 65535.
    auto scale = [q](long s) { return static_cast<uint16_t>((q * (s >> 8)) >> 8); };
    Image cur = in, mid(in.size());
    for (int p = 0; p < passes; ++p) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < 3; ++c) {
                    // The window reaches one sample further right than left. For r = 3 at x = 0 it
                    // runs from -2 to 3, so column 0 is counted three times.
                    long s = 0;
                    for (int i = x - r + 1; i <= x + r; ++i)
                        s += cur[(size_t(y) * w + std::clamp(i, 0, w - 1)) * 3 + c];
                    mid[(size_t(y) * w + x) * 3 + c] = scale(s);
                }
        // The vertical half reads rows above and below from mid, so the horizontal half must have
        // finished the whole image. Its output in cur is the input of the next pass.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < 3; ++c) {
                    long s = 0;
                    for (int i = y - r + 1; i <= y + r; ++i)
                        s += mid[(size_t(std::clamp(i, 0, h - 1)) * w + x) * 3 + c];
                    cur[(size_t(y) * w + x) * 3 + c] = scale(s);
                }
    }
    return cur;
}

TEST_F(ArtifactFilter, MaskZeroLeavesTheResultAlone)
{
    const Image src = randomImage(31, 17, 1);
    // A different seed from src makes a copy of the source show up as a failure, as well as a
    // cleared result.
    Image dst = randomImage(31, 17, 2);
    const Image before = dst;
    run(0, 0.25f, src, dst, 31, 17);
    EXPECT_EQ(dst, before);
}

TEST_F(ArtifactFilter, ColourRatioOutputAddsUpTo32767)
{
    struct Case {
        int mask;
        uint16_t r, g, b;
        uint16_t expected[3];
    };
    // c' = c / 65535 + 0.001; channel = trunc(32767 c'^k / sum of c'^k). The highest power bit decides.
    const Case cases[] = {
        {0x100, 30000, 30000, 30000, {10922, 10922, 10922}},
        {0x100, 65535, 0, 0, {32701, 32, 32}},
        {0x300, 65535, 0, 0, {32766, 0, 0}},
        {0x200, 65535, 0, 0, {32766, 0, 0}},
    };
    // Mask 0x300 expects the same row as 0x200, so the lower bit has no say once the higher one is
    // set. For pure red with k = 1 the shares are 32767 x 1.001 / 1.003 = 32701 and 32767 x 0.001
    // / 1.003 = 32. Truncation leaves the sums slightly under 32767.
    for (const Case& c : cases) {
        const Image src = constant(9, 5, c.r, c.g, c.b);
        // Random contents ensure that a sample the filter fails to write is noticed.
        Image dst = randomImage(9, 5, 3);
        run(c.mask, 0.25f, src, dst, 9, 5);
        for (size_t i = 0; i < dst.size(); i += 3)
            for (int ch = 0; ch < 3; ++ch)
                ASSERT_EQ(dst[i + ch], c.expected[ch]) << "mask " << std::hex << c.mask << " pixel " << i / 3;
    }
}

TEST_F(ArtifactFilter, ConstantLosesItsLowBitsPerHalf)
{
    // Window sum 2000 >> 8 = 7; (32768 x 7) >> 8 = 896 after each half.
    const Image src = constant(12, 10, 1000, 1000, 1000);
    Image dst(src.size()), scratch(src.size());
    // The second half starts from 896: 1792 >> 8 is 7 again, so the value no longer falls.
    EXPECT_EQ(MP_ArtifactBoxBlur(1, 1, 12, 10, src.data(), dst.data(), scratch.data()), MP_SUCCESS);
    EXPECT_TRUE(std::all_of(dst.begin(), dst.end(), [](uint16_t v) { return v == 896; }));
}

TEST_F(ArtifactFilter, BoxBlurMatchesTheNaiveWindowOnAnyThreadCount)
{
    const int w = 23, h = 37;
    const Image src = randomImage(w, h, 7);
    struct Case {
        int radius, passes;
    };
    for (const Case c : {Case{3, 1}, Case{7, 2}, Case{40, 1}, Case{100, 2}}) {
        // The blur takes the total radius, the reference the radius per pass: 7 over 2 passes is 3
        // each. The last two cases give 40 and 50, both past the limit of 22 for this width.
        const Image expected = referenceBlur(src, w, h, c.radius / c.passes, c.passes);
        for (int threads : {1, 3, 8}) {
            MP_UI_SetThreadCountForTests(threads);
            // New zeroed buffers for each thread count keep an earlier run's output from hiding
            // rows that were not written.
            Image dst(src.size()), scratch(src.size());
            MP_ArtifactBoxBlur(c.radius, c.passes, w, h, src.data(), dst.data(), scratch.data());
            ASSERT_EQ(dst, expected) << "radius " << c.radius << " passes " << c.passes << " threads " << threads;
        }
    }
}

TEST_F(ArtifactFilter, BlurStageRadiusFollowsTheSmallerSide)
{
    // 400 x 300, radius factor 0.25: R = max(P, trunc(300 x 0.25 x 0.025)) = max(P, 1).
    struct Case {
        int mask;
        int radius, passes;
    };
    // The untruncated value is 1.875 from the height but 2.5 from the width, so the first case,
    // with radius 1, would fail if the larger side were used.
    const Image src = randomImage(400, 300, 11);
    for (const Case c : {Case{0x1000, 1, 1}, Case{0x1080, 4, 4}, Case{0x8020, 7, 2}}) {
        // Source and result start out equal, so the expected image can be built from src alone.
        Image dst = src;
        run(c.mask, 0.25f, src, dst, 400, 300);
        Image expected(src.size()), scratch(src.size());
        MP_ArtifactBoxBlur(c.radius, c.passes, 400, 300, src.data(), expected.data(), scratch.data());
        EXPECT_EQ(dst, expected) << std::hex << c.mask;
    }
}

TEST_F(ArtifactFilter, MaskedBlurKeepsEdgesAndSmoothsFlatAreas)
{
    // Left half dark, right half bright: the detail mask of source x result is high along the edge and
    // flat elsewhere, so the edge keeps its values and the flat parts take the blurred result.
    const int w = 64, h = 48;
    Image src(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                src[(size_t(y) * w + x) * 3 + c] = x < w / 2 ? 2000 : 50000;
    Image dst = src;
    run(0x80000 | 0x1000, 1.0f, src, dst, w, h);  // R = trunc(48 x 0.025) = 1, mask smoothing radius 4.8

    Image blurred(src.size()), scratch(src.size());
    MP_ArtifactBoxBlur(1, 1, w, h, src.data(), blurred.data(), scratch.data());
    // Reading the first channel is enough because the three channels hold equal values.
    auto at = [w](const Image& img, int x, int y) { return img[(size_t(y) * w + x) * 3]; };
    // Flat: detail 0 after the stretch, so (32767 x blurred) >> 15.
    EXPECT_EQ(at(dst, 5, 20), (32767 * at(blurred, 5, 20)) >> 15);
    EXPECT_EQ(at(dst, 58, 20), (32767 * at(blurred, 58, 20)) >> 15);
    // The tolerance of 40 tells kept from blurred: the plain blur gives 25984 in the last dark
    // column and 49920 in the first bright one, both outside it.
    EXPECT_NEAR(at(dst, w / 2 - 1, 20), 2000, 40);    // edge: the result stays
    EXPECT_NEAR(at(dst, w / 2, 20), 50000, 40);
}

// ---- Grey-plane blend

struct GreyBlend : ::testing::Test {
    static constexpr int kW = 40, kH = 30, kControl = 6;
    std::unique_ptr<MP_Params> record = std::make_unique<MP_Params>();
    Image image = randomImage(kW, kH, 21);
    std::vector<uint16_t> grey = std::vector<uint16_t>(size_t(kW) * kH);
    std::vector<uint16_t> mask = std::vector<uint16_t>(size_t(kW) * kH);

    void SetUp() override
    {
        // A zeroed record means a test sets just the control block it needs.
        std::memset(record.get(), 0, sizeof(MP_Params));
        std::mt19937 rng(5);
        for (size_t i = 0; i < grey.size(); ++i) {
            grey[i] = static_cast<uint16_t>(rng());
            mask[i] = static_cast<uint16_t>(rng());
        }
        // The blend reads the family's masking table; the work table holds something else meanwhile.
        for (int i = 0; i < MP_CURVE_TABLE_SIZE; ++i) {
            MP_curveTable2[i] = static_cast<float>(i) / 65535.0f;
            // With zeros here, a blend that read this table would get G = 0 and miss the expected
            // values.
            MP_curveTable[i] = 0.0f;
        }
    }

    // The band's formula, written out per pixel.
    uint16_t expected(uint16_t ch, int x, int y, int strength, float o) const
    {
        const size_t p = size_t(y) * kW + x;
        // The table value is cut to 14 bits before the mask scales it. Full grey and full mask
        // give (16383 x 65535) >> 14 = 65531, and the product still fits a 32-bit int.
        const int G = (static_cast<int>(MP_curveTable2[grey[p]] * 16383.0f) * mask[p]) >> 14;
        // Strength is a 14-bit weight: 0 keeps ch, 16384 takes G alone.
        const float fresh = static_cast<float>((strength * G + (16384 - strength) * ch) >> 14) / 65535.0f;
        return static_cast<uint16_t>(static_cast<int>(((1.0f - o) * ch / 65535.0f + o * fresh) * 65535.0f));
    }

    void runBands(int strength)
    {
        // The shared block lives on this stack frame, so the bands must be done before the
        // function returns.
        MP_GreyPlaneBlendShared shared{kW, kH, image.data(), grey.data(), mask.data(), strength, kControl};
        TaskFuncParams tmpl{};
        tmpl.params = record.get();
        tmpl.shared = &shared;
        MP_MT_RunBands(MP_BlendGreyPlaneBand, tmpl, kH);
    }
};

TEST_F(GreyBlend, StrengthZeroKeepsTheChannelAndFullStrengthGivesTheWeightedGrey)
{
    for (int strength : {0, 16384}) {
        const Image before = image;
        runBands(strength);
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                for (int c = 0; c < 3; ++c) {
                    const uint16_t ch = before[(size_t(y) * kW + x) * 3 + c];
                    const uint16_t got = image[(size_t(y) * kW + x) * 3 + c];
                    ASSERT_EQ(got, expected(ch, x, y, strength, 1.0f));
                    if (strength == 0) {
                        ASSERT_LE(ch - got, 1);  // only the float round trip
                    }
                }
        // Puts the original samples back so that the second strength does not start from blended
        // ones.
        image = before;
    }
}

TEST_F(GreyBlend, LauncherActsOnlyInsideTheShapes)
{
    // One hard additive disc around the centre (half-sizes of about 8 pixels).
    const float shape[8] = {1, 0.2f, 0.27f, 0, 0.5f, 1, 0.5f, 0.5f};
    std::memcpy(record->p[kControl], shape, sizeof shape);
    const Image before = image;
    MP_BlendGreyPlane(kW, kH, image.data(), grey.data(), mask.data(), 12000, kControl, record.get());
    // SetUp zeroed this field, so a positive value was set by the launcher. The opacity calls
    // below use the same record, which is why they come after it.
    ASSERT_GT(record->geometry_needed, 0);
    int inside = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const float o = MP_calcGeometryMethodOpacity(x, y, kW, kH, kControl, record.get());
            inside += o > 0.0f;
            for (int c = 0; c < 3; ++c) {
                const uint16_t ch = before[(size_t(y) * kW + x) * 3 + c];
                // Outside the shapes the sample must be untouched, not blended with opacity 0,
                // because the formula's float round trip can lose one.
                ASSERT_EQ(image[(size_t(y) * kW + x) * 3 + c], o <= 0.0f ? ch : expected(ch, x, y, 12000, o));
            }
        }
    // A disc with half-sizes near 8 covers roughly 200 of the 1200 pixels, so these bounds catch
    // both an empty shape and one that fills the image.
    EXPECT_GT(inside, 50);
    EXPECT_LT(inside, kW * kH / 2);

    // Strength 2 or less: nothing runs.
    const Image after = image;
    // Strength 2 put through the formula would still shift some samples, so equality shows the
    // launcher stopped before blending.
    MP_BlendGreyPlane(kW, kH, image.data(), grey.data(), mask.data(), 2, kControl, record.get());
    EXPECT_EQ(image, after);
}

}  // namespace
