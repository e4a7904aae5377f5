// The glow field of the glow family: neutral pulls on flat and one-pixel images, the footprint cut at the
// border against a naive double-precision walk, the smoothing slider, the turbulence field, the streak
// budget, the field's vector pixels and the tracing regions' own windows of the accumulator.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/mathutil.h"
#include "engine/ops/smooth/glow_test_util.h"
#include "engine/ops/smooth/glowfield.h"

namespace {

using optest::Image;

Image fieldOf(const Image& in, MP_Params& p)
{
    Image field(in.width, in.height);
    std::vector<float> plane(static_cast<size_t>(in.width) * in.height);
    const int reach = glow::fieldReach(&p);
    glow::DistanceTables tables;
    glow::fillDistanceTables(reach, tables);
    glow::buildField(in.width, in.height, in.pixels.data(), plane.data(), field.data(), &p, reach, tables);
    return field;
}

// With weights whose 14-bit forms are exact the plane's luminance equals the float one, so every pixel,
// border pixels with their cut footprint included, is neutral; no streak starts.
TEST(GlowField, FlatImageHasNeutralPullsAndStartsNoStreak)
{
    const Image in = glowtest::flat(37, 23, 30000, 20000, 10000);
    auto p = glowtest::record(glowtest::kKirlian);
    p->lumr = 0.25f, p->lumg = 0.5f, p->lumb = 0.25f;
    const Image field = fieldOf(in, *p);
    const float quarterArea = std::pow(37.0f * 23.0f, 0.25f);
    for (size_t i = 0; i < field.pixels.size(); i += 3) {
        ASSERT_EQ(field.pixels[i], 32767) << i;
        ASSERT_EQ(field.pixels[i + 2], 32767) << i;
        ASSERT_NEAR(field.pixels[i + 1], 32767, 1) << i;
        // Kirlian glow has the largest reach (m = 2500): still no streak.
        ASSERT_LT(glow::streakLength(field.pixels[i + 1], 0.005f, 2500.0f, quarterArea, 1.0f), 1.0f);
    }
}

TEST(GlowField, OnePixelImageIsExactlyNeutral)
{
    Image in = glowtest::flat(1, 1, 50000, 1000, 7);
    auto p = glowtest::record(glowtest::kKirlian);
    const Image field = fieldOf(in, *p);
    EXPECT_EQ(field.pixels[0], 32767);
    EXPECT_EQ(field.pixels[2], 32767);
}

// Every pixel, border pixels included, against a naive walk in double precision over the footprint cut at
// the image border: for the round footprint of the run-kernel operation (taken by running sums) and for one
// that widens away from its centre row (walked sample by sample).
TEST(GlowField, MatchesANaiveWalkOverTheFootprintInsideTheImage)
{
    const Image in = optest::randomImage(29, 17, 5);
    for (bool widening : {false, true}) {
        SCOPED_TRACE(widening);
        auto p = glowtest::record(glowtest::kKirlian, 0.3f);  // R = 7
        if (widening)
            for (int dy = -7; dy <= 7; ++dy)
                p->lx[500 + dy] = static_cast<short>(std::abs(dy) % 5);
        const Image field = fieldOf(in, *p);
        const int R = 7, w = in.width, h = in.height;
        auto lum14 = [&](int x, int y) {
            const uint16_t* s = in.at(x, y);
            const int wr = static_cast<int>(p->lumr * 16384), wg = static_cast<int>(p->lumg * 16384),
                      wb = static_cast<int>(p->lumb * 16384);
            return ((wr * s[0] + wg * s[1] + wb * s[2]) >> 14) / 65535.0;
        };
        auto unit = [](double v) { return static_cast<int>(std::clamp(v, 0.0, 1.0) * 65535.0); };
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const uint16_t* s = in.at(x, y);
                const double c = (p->lumr * s[0] + p->lumg * s[1] + p->lumb * s[2]) / 65535.0;
                double sx = 0, ax = 0, sy = 0, ay = 0, sum = 0, n = 0;
                for (int dy = -R; dy <= R; ++dy) {
                    if (y + dy < 0 || y + dy >= h)
                        continue;
                    const int half = p->lx[500 + dy];
                    for (int dx = -half; dx <= half; ++dx) {
                        if (x + dx < 0 || x + dx >= w)
                            continue;
                        const double d = c - lum14(x + dx, y + dy);
                        sx += d * (dx > 0 ? 1 : dx < 0 ? -1 : 0) * R / (std::abs(dx) + 1.0);
                        ax += R / (std::abs(dx) + 1.0);
                        sy += d * (dy > 0 ? 1 : dy < 0 ? -1 : 0) * R / (std::abs(dy) + 1.0);
                        ay += R / (std::abs(dy) + 1.0);
                        sum += d;
                        n += 1;
                    }
                }
                const uint16_t* f = field.at(x, y);
                ASSERT_NEAR(f[0], unit(10 * sx / ax + 0.5), 2) << x << "," << y;
                ASSERT_NEAR(f[2], unit(10 * sy / ay + 0.5), 2) << x << "," << y;
                ASSERT_NEAR(f[1], unit(0.5 * (sum / n) / (c + 0.001) + 0.5), 2) << x << "," << y;
            }
    }
}

// The field's pixels taken four at a time (AVX2) give the plain pixels' bits: every width up to 67 on random
// images, footprints of several reaches (a reach above the image's half-width leaves no pixel for the
// vector path) and luminance weights that are not 14-bit exact.
TEST(GlowField, VectorFieldEqualsThePlainField)
{
    for (float scale : {0.1f, 0.3f, 1.0f}) {
        auto p = glowtest::record(glowtest::kKirlian, scale);
        p->lumr = 0.2126f, p->lumg = 0.7152f, p->lumb = 0.0722f;
        for (int w = 1; w <= 67; ++w) {
            SCOPED_TRACE("scale " + std::to_string(scale) + " width " + std::to_string(w));
            const Image in = optest::randomImage(w, 2 + (7 * w) % 23, 40 + w);
            const Image vector = fieldOf(in, *p);
            optest::ScopedVectorCap plain;
            ASSERT_EQ(vector, fieldOf(in, *p));
        }
    }
}

// Slider 0 at 0 leaves the field as built; above 0 it blurs the two pulls and never the contrast channel.
TEST(GlowField, FirstSliderAtZeroLeavesTheFieldUnsmoothed)
{
    const Image in = glowtest::disc(40, 30, 20, 15, 6);
    auto p = glowtest::record(glowtest::kSoft, 1.0f);
    const Image field = fieldOf(in, *p);
    Image unsmoothed = field, smoothed = field;
    ASSERT_EQ(glow::fieldSmoothing(40, 30, unsmoothed.data(), p.get(), 0.0f), MP_SUCCESS);
    EXPECT_EQ(unsmoothed, field);
    ASSERT_EQ(glow::fieldSmoothing(40, 30, smoothed.data(), p.get(), 0.2f), MP_SUCCESS);
    EXPECT_NE(smoothed, field);
    for (size_t i = 1; i < field.pixels.size(); i += 3)
        ASSERT_EQ(smoothed.pixels[i], field.pixels[i]) << i;
}

// Two calls give the same field and leave the generator in the same state: every video frame gets the same
// turbulence.
TEST(GlowField, TurbulenceIsTheSameOnEveryCall)
{
    std::vector<short> first(2 * 13 * 7), second(first.size());
    MP_SetRandomSeed(99);
    glow::drawTurbulence(13, 7, first.data());
    const int after = MP_Random();
    MP_SetRandomSeed(12345);
    glow::drawTurbulence(13, 7, second.data());
    EXPECT_EQ(first, second);
    EXPECT_EQ(MP_Random(), after);
    EXPECT_GT(*std::max_element(first.begin(), first.end()), 16000);
    EXPECT_LT(*std::min_element(first.begin(), first.end()), -16000);
}

// The field is drawn in bands that each jump the generator to their first draw: it holds the draws one by
// one from the fixed seed, and the generator ends where those draws leave it.
TEST(GlowField, TurbulenceHoldsTheSequentialDraws)
{
    for (auto [w, h] : {std::pair{1, 1}, std::pair{301, 97}}) {
        MP_SetRandomSeed(0x12345678);
        std::vector<short> expected(static_cast<size_t>(2 * w * h));
        for (short& v : expected)
            v = static_cast<short>(2 * MP_Random() - 32767);
        const int next = MP_Random();
        std::vector<short> drawn(expected.size());
        MP_SetRandomSeed(7);
        glow::drawTurbulence(w, h, drawn.data());
        EXPECT_EQ(drawn, expected) << w << " x " << h;
        EXPECT_EQ(MP_Random(), next) << w << " x " << h;
        MP_SetRandomSeed(7);
        glow::drawTurbulence(w, h, nullptr);
        EXPECT_EQ(MP_Random(), next) << w << " x " << h << " without the field";
    }
}

// The fluid pre-scaling at full cohesion (k = 1) takes the strongest right pull, 65535, to 32769 + 32767:
// held at 65535 instead of wrapping round to 0, which would turn it into the strongest left pull.
TEST(GlowField, FluidPrescaleOfTheStrongestPullSaturatesInsteadOfWrapping)
{
    struct Case {
        glow::Prescale kind;
        float k;
        uint16_t c0, c2, expected0, expected2;
    };
    const Case cases[] = {
        {glow::Prescale::Fluid, 1.0f, 65535, 32767, 65535, 32769 - 4915},
        {glow::Prescale::Fluid, -1.0f, 65535, 32767, 2, 32769 - 4915},
        {glow::Prescale::Fluid, 0.0f, 0, 65535, 32769, 32769 - 4915},
        {glow::Prescale::Cohesion, 1.0f, 65535, 0, 32769 + 16383, 32769 - 16383},
    };
    for (const Case& c : cases) {
        uint16_t px[3] = {c.c0, 1234, c.c2};
        glow::prescaleField(1, 1, px, c.k, c.kind);
        EXPECT_EQ(px[0], c.expected0) << c.k;
        EXPECT_EQ(px[1], 1234);
        EXPECT_EQ(px[2], c.expected2) << c.k;
    }
}

TEST(GlowField, StepCapCountsDecaysUntilTheWeightFades)
{
    struct Case {
        float power, decay;
        int cap, steps;
    };
    const Case cases[] = {
        {0.00005f, 0.99f, 5000, 0},  // below 0.0001 already
        {0.01f, 0.5f, 5000, 7},      // 0.01 / 2^7 = 0.000078
        {0.01f, 0.999f, 100, 100},   // the cap
        {0.01f, 1.0f, 300, 300},     // no decay: only the cap ends it
    };
    for (const Case& c : cases)
        EXPECT_EQ(glow::stepCap(c.power, c.decay, c.cap), c.steps) << c.power << " " << c.decay;
}

// What a tracing task adds for traced row r: `spread` pixels in rows up to 3 `margin` away on either side
// (wrapped at the frame), so additions land in the own window and beyond it, signed and large.
struct OwnedAdds {
    const glow::OwnedCells* owned;
    int spread, margin;
};

int64_t addedUnits(int r, int j) { return (static_cast<int64_t>(r) * 7919 + j * 104729) % 2000003 - 1000001 + (int64_t{j} << 40); }

size_t addedPixel(const glow::OwnedCells& o, int r, int j)
{
    const int reach = 3 * std::max(o.margin, 1) + 1;
    const int row = ((r + (j * 37) % (2 * reach + 1) - reach) % o.rows + o.rows) % o.rows;
    return static_cast<size_t>(row) * o.rowLength + static_cast<size_t>(j * 13 + r) % o.rowLength;
}

void ownedAddsBand(TaskFuncParams t)
{
    const auto& s = *static_cast<const OwnedAdds*>(t.shared);
    const glow::CellTarget target = glow::cellTarget(*s.owned, t);
    for (int r = t.first_row; r < t.end_row; ++r)
        for (int j = 0; j < s.spread; ++j)
            for (int k = 0; k < s.owned->channels; ++k)
                target.add(addedPixel(*s.owned, r, j), s.owned->channels, k, addedUnits(r, j) + k);
}

// Every addition of every task arrives once, whether it landed in its region's own window or in the shared
// cells, for one worker and several, margins wide and none, one channel and three.
TEST(GlowField, OwnWindowsAndSharedCellsHoldEveryAddition)
{
    struct Case {
        int rowLength, rows, channels, workers, margin;
    };
    const Case cases[] = {
        {37, 50, 3, 1, 8},   // one region: one window over everything
        {37, 50, 3, 4, 3},   // narrow margins: many additions beyond them
        {20, 123, 1, 8, 0},  // no margin
        {16, 9, 3, 8, 40},   // fewer rows than regions, margins past the frame
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.rows) + " rows, " + std::to_string(c.workers) + " workers");
        optest::ScopedThreads threads(c.workers);
        const size_t cellCount = static_cast<size_t>(c.rowLength) * c.rows * c.channels;
        std::vector<int64_t> cells(cellCount, 0), expected(cellCount, 0);
        glow::OwnedCells owned;
        glow::ownCells(owned, cells.data(), c.channels, c.rowLength, c.rows, glow::ownedRegions(), c.margin);
        ASSERT_NE(owned.block, nullptr);
        OwnedAdds adds{&owned, 25, c.margin};
        ASSERT_EQ(glow::traceBatches(ownedAddsBand, MP_MT_Task(&adds), c.rows, 3, glow::ownedRegions()), MP_SUCCESS);
        glow::mergeOwned(owned);
        for (int r = 0; r < c.rows; ++r)
            for (int j = 0; j < adds.spread; ++j)
                for (int k = 0; k < c.channels; ++k)
                    expected[c.channels * addedPixel(owned, r, j) + k] += addedUnits(r, j) + k;
        EXPECT_EQ(cells, expected);
    }
}

// Without waits between batches every addition still arrives once, each region being traced by one task at
// a time: one worker, several with two regions each, more regions than rows, a single batch and many.
TEST(GlowField, RegionsTracedWithoutBatchWaitsHoldEveryAddition)
{
    struct Case {
        int rowLength, rows, channels, workers, regions, batches, margin;
    };
    const Case cases[] = {
        {37, 50, 3, 1, 1, 3, 8},
        {37, 50, 3, 4, 8, 5, 3},
        {20, 123, 1, 8, 16, 40, 0},
        {16, 9, 3, 8, 16, 1, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.rows) + " rows, " + std::to_string(c.regions) + " regions");
        optest::ScopedThreads threads(c.workers);
        const size_t cellCount = static_cast<size_t>(c.rowLength) * c.rows * c.channels;
        std::vector<int64_t> cells(cellCount, 0), expected(cellCount, 0);
        glow::OwnedCells owned;
        glow::ownCells(owned, cells.data(), c.channels, c.rowLength, c.rows, c.regions, c.margin);
        ASSERT_NE(owned.block, nullptr);
        OwnedAdds adds{&owned, 25, c.margin};
        ASSERT_EQ(glow::traceRegions(ownedAddsBand, MP_MT_Task(&adds), c.rows, c.batches, c.regions), MP_SUCCESS);
        glow::mergeOwned(owned);
        for (int r = 0; r < c.rows; ++r)
            for (int j = 0; j < adds.spread; ++j)
                for (int k = 0; k < c.channels; ++k)
                    expected[c.channels * addedPixel(owned, r, j) + k] += addedUnits(r, j) + k;
        EXPECT_EQ(cells, expected);
    }
}

}  // namespace
