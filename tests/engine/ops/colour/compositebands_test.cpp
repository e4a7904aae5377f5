// The band workers that composite operators start themselves, run directly on small images.
#include <gtest/gtest.h>

#include <vector>

#include "engine/ops/colour/drivers.h"
#include "engine/ops/op_test_util.h"

namespace {

using optest::Image;

MP_CompositeBandState stateFor(const Image& source, uint16_t* destination)
{
    MP_CompositeBandState s;
    MP_FrameSetImages(s, source.width, source.height, source.pixels.data(), destination, nullptr);
    return s;
}

void runRows(MP_TaskFunc band, MP_CompositeBandState& s, int bands = 3)
{
    MP_FrameRunRows(band, MP_FrameTask(s), s.height, bands);
}

// a = 1 on half-bright red: V' = V^0.1, S' = 0.2875, so (0.93303, 0.66479, 0.66479) * 65535.
// a = 0 is the HSV round trip: a grey loses 0.001 in green and blue by the chroma floor.
TEST(PastellColorBand, PowerOfValueAndReducedSaturation)
{
    const Image in = optest::rowImage({{32768, 0, 0}, {30000, 30000, 30000}, {50000, 20000, 5000}});
    Image out(in.width, in.height);
    MP_CompositeBandState s = stateFor(in, out.data());
    s.strength = 1.0f;
    runRows(MP_PastellColorBand, s);
    EXPECT_EQ(out.at(0, 0)[0], 61146);
    EXPECT_EQ(out.at(0, 0)[1], 43566);
    EXPECT_EQ(out.at(0, 0)[2], 43566);
    s.strength = 0.0f;
    runRows(MP_PastellColorBand, s);
    const float v = 30000 * 1.5259022e-05f;
    const auto lowered = static_cast<uint16_t>(v * (1.0f - 0.001f / v) * 65535.0f);
    EXPECT_EQ(out.at(1, 0)[0], optest::roundTrip(30000));
    EXPECT_EQ(out.at(1, 0)[1], lowered);
    EXPECT_EQ(out.at(1, 0)[2], lowered);
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(out.at(2, 0)[c], in.at(2, 0)[c], 1);
}

// Each band clears and fills its own block of counts; every pixel counts three times.
TEST(WeighedRGBHistogramBand, CountsEveryChannelIntoTheBandsBlock)
{
    Image tall(1, 2);
    tall.pixels = {5, 5, 7, 65535, 0, 5};
    std::vector<uint32_t> counts(2 * 65536, 99);
    MP_CompositeBandState s = stateFor(tall, nullptr);
    s.histograms = counts.data();
    runRows(MP_WeighedRGBHistogramBand, s, 2);
    EXPECT_EQ(counts[5], 2u);
    EXPECT_EQ(counts[7], 1u);
    EXPECT_EQ(counts[6], 0u);
    EXPECT_EQ(counts[65536 + 5], 1u);
    EXPECT_EQ(counts[65536 + 0], 1u);
    EXPECT_EQ(counts[65536 + 65535], 1u);
    uint64_t total = 0;
    for (uint32_t c : counts)
        total += c;
    EXPECT_EQ(total, 6u);
}

TEST(WeighedRGBApplyBand, FixedPointOpacityMix)
{
    const Image source = optest::randomImage(9, 5, 1);
    const Image work = optest::randomImage(9, 5, 2);
    Image out(9, 5);
    MP_CompositeBandState s = stateFor(source, out.data());
    s.table = const_cast<uint16_t*>(work.pixels.data());
    const struct {
        float opacity;
        int f;
    } cases[] = {{1.0f, 16384}, {0.0f, 0}, {0.5f, 8192}, {0.3f, 4915}, {1.5f, 16384}, {-0.2f, 0}};
    for (const auto& c : cases) {
        s.opacity = c.opacity;
        runRows(MP_WeighedRGBApplyBand, s);
        for (size_t i = 0; i < out.pixels.size(); ++i)
            ASSERT_EQ(out.pixels[i], (c.f * work.pixels[i] + (16384 - c.f) * source.pixels[i]) >> 14) << c.opacity;
    }
}

// One white pixel at (3, 3) of a black 10 x 10 image. The corner's window holds 16 positions, so its mean
// difference is 65535 / 16 (6.25 % of the range): flatness 1 - 2 sqrt((0.0625 - 0.025) / 0.975). The top
// edge's holds 28; an inner pixel's 49 (65535 / 49 is below 2.5 %: flat). The white pixel itself is busy.
TEST(FlattenLuminanceFlatnessBand, MeanDifferenceOverTheClippedWindow)
{
    Image in(10, 10);
    uint16_t* white = in.at(3, 3);
    white[0] = white[1] = white[2] = 65535;
    std::vector<uint16_t> flat(100), grey(100, 7);
    MP_CompositeBandState s = stateFor(in, flat.data());
    s.luminancePlane = grey.data();
    runRows(MP_FlattenLuminanceFlatnessBand, s, 4);
    EXPECT_EQ(flat[0], 39830);
    EXPECT_EQ(flat[3], 51795);
    EXPECT_EQ(flat[6 * 10 + 6], 65535);
    EXPECT_EQ(flat[3 * 10 + 3], 0);
    EXPECT_EQ(flat[9 * 10 + 9], 65535);
    EXPECT_EQ(grey[3 * 10 + 3], 65535);
    EXPECT_EQ(grey[0], 0);
}

// W peaks at 16383 b on the grey level a and reaches 0 at distance d = 0.15 c + 0.1; with b = 0 the mix
// leaves the source. At full weights the result takes the power-adjusted value: 40000 squared on the unit
// scale is 24414, and (1 * 40000 + 16383 * 24414) >> 14 stays 24414.
TEST(FlattenLuminanceApplyBand, GreyWeightAndFlatnessMixTowardThePower)
{
    MP_FlattenLuminanceWeightTable(0.2f, 1.0f, 0.0f);
    EXPECT_EQ(MP_intCurveTables[13107], 16383);
    EXPECT_EQ(MP_intCurveTables[13107 + 6554], 0);
    EXPECT_GT(MP_intCurveTables[13107 + 6000], 0);

    const Image source = optest::rowImage({{40000, 40000, 40000}, {40000, 100, 65535}});
    Image result = source;
    std::vector<uint16_t> grey = {13107, 60000};
    std::vector<uint16_t> flatness = {65535, 65535};
    MP_CompositeBandState s = stateFor(source, result.data());
    s.luminancePlane = grey.data();
    s.table = flatness.data();
    s.exponent = 2.0f;
    runRows(MP_FlattenLuminanceApplyBand, s, 1);
    EXPECT_EQ(result.at(0, 0)[0], 24414);
    EXPECT_EQ(result.at(0, 0)[2], 24414);
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(result.at(1, 0)[c], source.at(1, 0)[c]);  // grey level far from a

    // A strength above 1 would give weights past 16384 and mixes outside the 16-bit range; the weight is
    // kept at full, which here gives the same result as strength 1.
    MP_FlattenLuminanceWeightTable(0.2f, 2.0f, 0.0f);
    result = source;
    runRows(MP_FlattenLuminanceApplyBand, s, 1);
    EXPECT_EQ(result.at(0, 0)[1], 24414);

    MP_FlattenLuminanceWeightTable(0.2f, 0.0f, 0.5f);
    for (int i = 0; i < 65536; i += 97)
        ASSERT_EQ(MP_intCurveTables[i], 0);
    result = source;
    runRows(MP_FlattenLuminanceApplyBand, s, 1);
    EXPECT_EQ(result, source);
}

// The row workers give the same result whatever the band split.
TEST(CompositeBands, BandCountsAgree)
{
    const Image in = optest::randomImage(23, 41, 3);
    const MP_TaskFunc workers[] = {MP_PastellColorBand, MP_FlattenLuminanceFlatnessBand};
    for (MP_TaskFunc w : workers) {
        std::vector<uint16_t> one(in.pixels.size()), many(in.pixels.size());
        std::vector<uint16_t> grey1(23 * 41), greyN(23 * 41);
        MP_CompositeBandState s = stateFor(in, one.data());
        s.strength = 0.6f;
        s.luminancePlane = grey1.data();
        runRows(w, s, 1);
        s.destination = many.data();
        s.luminancePlane = greyN.data();
        runRows(w, s, 7);
        EXPECT_EQ(one, many);
        EXPECT_EQ(grey1, greyN);
    }
}

}  // namespace
