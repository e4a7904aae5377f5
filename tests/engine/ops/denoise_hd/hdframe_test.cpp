// The non-local-means frame: radii and noise width from the controls, the weight table, the chunk
// schedule and its progress, and what every one of its drivers keeps (in place, thread counts, clamped
// quality, refused memory, cancel, tiny images).
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/buffers.h"
#include "engine/core/curves.h"
#include "engine/core/runtables.h"
#include "engine/core/twins/denoise_hd_twin.h"
#include "engine/core/vectorclones.h"
#include "engine/ops/denoise_hd/hdframe.h"
#include "engine/ops/denoise_hd/hd_test_util.h"
#include "engine/ops/op_test_util.h"

namespace {

using hdtest::Image;
using hdtest::Kernel;
using hdtest::kernelNamed;

TEST(HDFrame, QualityPicksPatchSearchAndChunkMultiplier)
{
    struct Case {
        MP_HDScale scale;
        float quality;
        int patch, search, multiplier;
    } cases[] = {
        {MP_HDScale::Hd, 0.0f, 1, 1, 1},      {MP_HDScale::Hd, 0.112f, 1, 2, 1},   {MP_HDScale::Hd, 0.223f, 2, 3, 1},
        {MP_HDScale::Hd, 1.0f, 2, 10, 1},     {MP_HDScale::HdIter, 1.0f, 1, 10, 1}, {MP_HDScale::Uhd, 0.0f, 2, 11, 1},
        {MP_HDScale::Uhd, 0.5f, 2, 15, 1},    {MP_HDScale::Uhd, 1.0f, 2, 20, 2},   {MP_HDScale::U2hd, 0.0f, 2, 1, 1},
        {MP_HDScale::U2hd, 0.195f, 2, 10, 1}, {MP_HDScale::U2hd, 1.0f, 2, 50, 6},
        // Records from presets may hold anything: quality is held to 0..1, so the tables are never left.
        {MP_HDScale::Hd, 7.0f, 2, 10, 1},     {MP_HDScale::U2hd, 7.0f, 2, 50, 6},  {MP_HDScale::Hd, -3.0f, 1, 1, 1},
        {MP_HDScale::Uhd, NAN, 2, 11, 1},
    };
    for (const Case& c : cases) {
        const MP_HDRadii r = MP_hdRadii(c.scale, c.quality);
        EXPECT_EQ(r.patch, c.patch) << int(c.scale) << " " << c.quality;
        EXPECT_EQ(r.search, c.search) << int(c.scale) << " " << c.quality;
        EXPECT_EQ(r.chunkMultiplier, c.multiplier) << int(c.scale) << " " << c.quality;
    }
}

TEST(HDFrame, NoiseWidthFollowsStrengthAndPreviewScaling)
{
    EXPECT_FLOAT_EQ(MP_hdNoiseWidth(1.0f, 1.0f, 0.09f), 0.090001f);
    EXPECT_FLOAT_EQ(MP_hdNoiseWidth(1.0f, 1.0f, 0.27f), 0.270001f);
    EXPECT_NEAR(MP_hdNoiseWidth(1.0f, 0.25f, 0.09f), 0.003015f, 0.000005f);
    EXPECT_FLOAT_EQ(MP_hdNoiseWidth(0.0f, 1.0f, 0.09f), 0.000001f);
    // A preview scaling above 1 would take the root of a negative number.
    EXPECT_FLOAT_EQ(MP_hdNoiseWidth(1.0f, 3.0f, 0.09f), 0.090001f);
}

// The table a run leaves: strength 0 keeps only exact matches; at a preview scaling of 0.25 a distance of
// h (about 0.003) weighs exp(-1).
TEST(HDFrame, WeightTableOfTheRun)
{
    const Kernel& k = kernelNamed("MP_calcPixelDeNoiseLumHD");
    const Image in = optest::randomImage(9, 7, 1);
    optest::applied(k.name, in, *hdtest::record(k, 0.0f, 0.223f));
    EXPECT_EQ(MP_weightTable[0], 1.0f);
    for (int i = 1; i < MP_CURVE_TABLE_SIZE; ++i)
        ASSERT_EQ(MP_weightTable[i], 0.0f) << i;

    auto p = hdtest::record(k, 1.0f, 0.223f);
    p->previewscalingfactor = 0.25f;
    optest::applied(k.name, in, *p);
    const double h = MP_hdNoiseWidth(1.0f, 0.25f, 0.09f);
    for (int i : {1, 100, 198, 400})
        EXPECT_NEAR(MP_weightTable[i], std::exp(-std::pow(i / 65535.0 / h, 2.0)), 1e-5) << i;
}

// Chroma chunks: 8 workers and 4000 rows give 31 chunks of 8 bands (divisor 128); at a quality index of 5
// or more every chunk reports the rows done, floor(4000 (8k + 8) / 248) / 4000, the last at base + scale.
// Below index 5 only chunks 0, 4 and 8 of 9 report.
TEST(HDFrame, ChromaChunksReportTheirRows)
{
    optest::ScopedThreads threads(8);
    const Kernel& k = kernelNamed("MP_calcPixelDeNoiseHD");
    struct Case {
        int height;
        float quality;
        std::vector<int> chunks;  // chunks after which a report comes
        int count;                // chunks of the run
    } cases[] = {{4000, 0.6f, {}, 31}, {9 * 128, 0.3f, {0, 4, 8}, 9}};
    for (Case& c : cases) {
        if (c.chunks.empty())
            for (int i = 0; i < c.count; ++i)
                c.chunks.push_back(i);
        Image in = optest::randomImage(2, c.height, 3);
        Image out(2, c.height);
        auto p = hdtest::record(k, 0.3f, c.quality);
        frametest::ProgressRecorder recorder;
        ASSERT_EQ(MP_calcKernelCPU(k.name, 2, c.height, in.data(), out.data(), 6, 6, p.get(), 7, 0.2f, 0.5f),
                  MP_SUCCESS);
        std::vector<float> fractions;
        for (const auto& [code, f] : frametest::ProgressRecorder::reports())
            if (code == 7)
                fractions.push_back(f);
        ASSERT_EQ(fractions.size(), c.chunks.size()) << c.height;
        for (size_t i = 0; i < c.chunks.size(); ++i) {
            const long long end = 8LL * (c.chunks[i] + 1) * c.height / (8LL * c.count);
            EXPECT_NEAR(fractions[i], 0.2f + 0.5f * float(end) / float(c.height), 1e-6f) << c.height << " " << i;
        }
        EXPECT_FLOAT_EQ(fractions.back(), 0.7f);
    }
}

// Luma chunks: R = trunc(sqrt(w h) / (64 workers)) times the multiplier, progress (k + 1) / R after each.
TEST(HDFrame, LumaChunksReportEveryChunk)
{
    optest::ScopedThreads threads(1);
    struct Case {
        const char* kernel;
        float quality;
        int width, height;
        int chunks;
    } cases[] = {{"MP_calcPixelDeNoiseLumHD", 0.0f, 64, 576, 3},    // sqrt = 192: three chunks
                 {"MP_calcPixelDeNoiseLumUHD", 0.6f, 16, 16, 2},     // one chunk, L = 16 doubles it
                 {"MP_calcPixelDeNoiseLumU2HD", 1.0f, 12, 9, 6}};    // L = 50: six
    for (const Case& c : cases) {
        const Kernel& k = kernelNamed(c.kernel);
        Image in = optest::randomImage(c.width, c.height, 5);
        Image out(in.width, in.height);
        auto p = hdtest::record(k, 0.3f, c.quality);
        frametest::ProgressRecorder recorder;
        ASSERT_EQ(MP_calcKernelCPU(k.name, in.width, in.height, in.data(), out.data(), 6, 6, p.get(), 3, 0.0f, 1.0f),
                  MP_SUCCESS);
        std::vector<float> fractions;
        for (const auto& [code, f] : frametest::ProgressRecorder::reports())
            if (code == 3)
                fractions.push_back(f);
        ASSERT_EQ(fractions.size(), size_t(c.chunks)) << c.kernel;
        for (int i = 0; i < c.chunks; ++i)
            EXPECT_FLOAT_EQ(fractions[i], float(i + 1) / float(c.chunks)) << c.kernel;
    }
}

// Every driver: in place equals out of place, and 1, 3 and 8 threads give the same pixels.
TEST(HDFrameDrivers, InPlaceAndThreadCountsGiveTheSameResult)
{
    const Image in = hdtest::noisy(37, 29, 3000.0, 11, [](int x, int y) { return 20000.0 + 600.0 * x + 300.0 * y; });
    for (const Kernel& k : hdtest::kernels()) {
        SCOPED_TRACE(k.name);
        auto p = hdtest::record(k, 0.8f, 0.4f);
        optest::expectInPlaceEqualsOutOfPlace(k.name, in, *p);
        optest::expectSameForEveryThreadCount(k.name, in, *p);
    }
}

// The interior rows go through a vector kernel eight pixels at a time where the processor has one; at every
// width from 1 to 67 (no interior, interiors of one group, of groups and a rest) the luma and the
// per-channel filters give the same pixels as the plain loop.
TEST(HDFrameDrivers, VectorInteriorMatchesThePlainLoopAtEveryWidth)
{
    for (const char* name : {"MP_calcPixelDeNoiseHD", "MP_calcPixelHDLumSharpen"})
        for (int width = 1; width <= 67; ++width) {
            SCOPED_TRACE(testing::Message() << name << " " << width);
            const auto p = hdtest::record(kernelNamed(name), 0.8f, 0.3f);
            const Image in =
                hdtest::noisy(width, 13, 3000.0, width, [](int x, int y) { return 20000.0 + 600.0 * x + 300.0 * y; });
            const Image vector = optest::applied(name, in, *p);
            optest::ScopedVectorCap plain;
            ASSERT_EQ(vector, optest::applied(name, in, *p));
        }
}

// The vector kernel takes interior rows in blocks of up to sixteen and their columns in tiles of 32 pixels
// (a rest below eight joins the tile before), eight at a time with an overlapping last group, and the rows
// near the top and bottom one at a time. Every family (per-channel, luma, luma sharpener, masked) gives the
// plain loop's pixels: at widths without an interior, with one group, with groups and a rest and with two
// tiles; on ramps whose weights sit at the low end of the table and on random images whose weights
// fall to its far end; in one band, where blocks fill, and in several.
TEST(HDFrameDrivers, VectorBlocksEqualThePlainRows)
{
    struct Case {
        const char* name;
        float strength;
        float quality;  // U2HD 0.05: search radius 3; UHD 0: 11; HD 0: 1
        int height;
        int threads;
        bool ramp;
        std::vector<int> widths;
    };
    std::vector<int> every, odd;
    for (int w = 1; w <= 67; ++w) {
        every.push_back(w);
        if (w % 2 == 1)
            odd.push_back(w);
    }
    const std::vector<int> few = {26, 34, 35, 42};
    const Case cases[] = {
        {"MP_calcPixelDeNoiseU2HD", 0.3f, 0.05f, 30, 1, false, every},
        {"MP_calcPixelDeNoiseLumU2HD", 1.0f, 0.05f, 45, 1, true, every},
        {"MP_calcPixelU2HDLumSharpen", 0.5f, 0.05f, 45, 3, false, odd},
        {"MP_calcPixelDeNoiseLumHD", 0.6f, 0.0f, 23, 1, true, every},
        {"MP_calcPixelMaskHDLumSharpen", 0.5f, 0.3f, 30, 2, true, few},
        {"MP_calcPixelDeNoiseUHD", 0.8f, 0.0f, 40, 1, true, few},
        {"MP_calcPixelDeNoiseLumUHD", 1.0f, 0.0f, 46, 2, false, few},
    };
    // The blocks, also where the large windows would pair their offsets in strips.
    const hdtest::ScopedWindowOrder order;
    for (const Case& c : cases) {
        const auto p = hdtest::record(kernelNamed(c.name), c.strength, c.quality);
        optest::ScopedThreads threads(c.threads);
        for (int width : c.widths) {
            SCOPED_TRACE(testing::Message() << c.name << " width " << width);
            const Image in = c.ramp ? hdtest::noisy(width, c.height, 2500.0, width,
                                                    [](int x, int y) { return 9000.0 + 700.0 * x + 400.0 * y; })
                                    : optest::randomImage(width, c.height, 7 + width);
            const Image vector = optest::applied(c.name, in, *p);
            optest::ScopedVectorCap plain;
            ASSERT_EQ(vector, optest::applied(c.name, in, *p));
        }
    }
}

// The vector kernel measures an offset and its opposite once over a box of the block and the block moved
// back by the offset, in column tiles of 64 (a rest below eight joins the tile before), and keeps the
// block's weights of both halves of the window. Every family gives the plain loop's pixels for windows from
// 1 to the largest it pairs (luma 20, per channel 10) and one past it: interiors of one group, of a tile
// with a rest, of two tiles and of three, in one band of several blocks and in several bands.
TEST(HDFrameDrivers, PairedOffsetsEqualThePlainRows)
{
    struct Case {
        const char* name;
        float strength;
        float quality;
        int search;  // the window radius that quality gives
        int threads;
        bool ramp;
        std::vector<int> interiors;
    };
    const Case cases[] = {
        {"MP_calcPixelDeNoiseLumHD", 0.6f, 0.0f, 1, 1, true, {8, 71, 72, 150}},
        {"MP_calcPixelDeNoiseLumHD", 1.0f, 1.0f, 10, 2, false, {8, 72, 135}},
        {"MP_calcPixelDeNoiseLumUHD", 1.0f, 0.0f, 11, 1, true, {13, 79}},
        {"MP_calcPixelUHDLumSharpen", 0.5f, 0.5f, 15, 3, false, {64, 72}},
        {"MP_calcPixelMaskHDLumSharpen", 0.5f, 0.6f, 6, 2, true, {71, 140}},
        {"MP_calcPixelDeNoiseLumU2HD", 1.0f, 0.39f, 20, 1, false, {72}},
        {"MP_calcPixelDeNoiseLumU2HD", 1.0f, 0.41f, 21, 1, true, {8}},
        {"MP_calcPixelDeNoiseHD", 0.3f, 0.223f, 3, 1, true, {8, 71, 140}},
        {"MP_calcPixelHDSharpen", 0.5f, 0.0f, 1, 3, false, {72, 135}},
        {"MP_calcPixelDeNoiseU2HD", 0.8f, 0.15f, 8, 2, false, {13, 79}},
        {"MP_calcPixelDeNoiseU2HD", 0.8f, 0.19f, 10, 1, true, {72}},
        {"MP_calcPixelDeNoiseU2HD", 0.8f, 0.21f, 11, 1, false, {8}},
    };
    // Past the pairs the blocks take the offsets one by one (the strips that pair the widest windows are not
    // these kernels).
    const hdtest::ScopedWindowOrder order;
    for (const Case& c : cases) {
        const auto p = hdtest::record(kernelNamed(c.name), c.strength, c.quality);
        optest::ScopedThreads threads(c.threads);
        const int patch = c.search == 1 ? 1 : 2;
        const int margin = 2 * (c.search + patch);
        for (int interior : c.interiors) {
            const int width = interior + margin, height = margin + 20;
            SCOPED_TRACE(testing::Message() << c.name << " search " << c.search << " interior " << interior);
            const Image in = c.ramp ? hdtest::noisy(width, height, 2500.0, interior,
                                                    [](int x, int y) { return 9000.0 + 300.0 * x + 200.0 * y; })
                                    : optest::randomImage(width, height, 3 + interior);
            const Image vector = optest::applied(c.name, in, *p);
            optest::ScopedVectorCap plain;
            ASSERT_EQ(vector, optest::applied(c.name, in, *p));
        }
    }
}

// A quality far outside the slider's range runs as the slider's end.
TEST(HDFrameDrivers, QualityOutsideTheSliderRunsAsItsEnd)
{
    const Image in = optest::randomImage(13, 11, 21);
    for (const Kernel& k : hdtest::kernels()) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(optest::applied(k.name, in, *hdtest::record(k, 0.5f, 7.0f)),
                  optest::applied(k.name, in, *hdtest::record(k, 0.5f, 1.0f)));
    }
}

// A run that cannot work, because its work memory is refused or the cancel flag is already up, says why
// and leaves a separate destination as it was.
TEST(HDFrameDrivers, RunThatCannotWorkSaysWhyAndLeavesTheDestination)
{
    struct Stop {
        const char* label;
        int code;
        void (*arm)(int);
        int count;
    } stops[] = {{"memory refused", MP_OUTOFMEMORY, MP_RefuseNextAllocations, 1},
                 {"cancelled", MP_CANCELLED, MP_UI_SetCancelCalculation, 1}};
    Image in = optest::randomImage(15, 12, 31);
    for (const Stop& stop : stops)
        for (const Kernel& k : hdtest::kernels()) {
            SCOPED_TRACE(std::string(k.name) + ", " + stop.label);
            Image out = optest::randomImage(15, 12, 32);
            const Image before = out;
            auto p = hdtest::record(k, 0.5f, 0.5f);
            stop.arm(stop.count);
            const int result = optest::run(k.name, in, out, *p);
            stop.arm(0);
            EXPECT_EQ(result, stop.code);
            EXPECT_EQ(out, before);
        }
}

// One-pixel-wide, one-pixel-high and single-pixel images run; a uniform one comes back as it was.
TEST(HDFrameDrivers, OnePixelWideOrHighImagesRun)
{
    for (const auto& [w, h] : {std::pair{1, 9}, std::pair{9, 1}, std::pair{1, 1}})
        for (const Kernel& k : hdtest::kernels()) {
            SCOPED_TRACE(std::string(k.name) + " " + std::to_string(w) + "x" + std::to_string(h));
            const Image flat = frametest::flat(w, h, 30000);
            EXPECT_LE(hdtest::maxDifference(optest::applied(k.name, flat, *hdtest::record(k, 1.0f, 1.0f)), flat), 1);
            const Image noise = optest::randomImage(w, h, 41);
            optest::applied(k.name, noise, *hdtest::record(k, 1.0f, 1.0f));
        }
}

}  // namespace

namespace {

// The luma denoiser of one pixel written out plainly from its definition: every candidate of the diamond
// window whose patch, clipped to the image, lies inside; the patch distance as the tap-weighted mean of the
// squared luminance differences on the 0..65535 scale; the candidate weights and masking curve of the run.
std::array<int, 3> PlainLumaPixel(const Image& in, int x, int y, int K, int L, const MP_Params& p)
{
    const int w = in.width, h = in.height;
    const auto channel = [&](int px, int py, int c) { return float(in.at(px, py)[c]) * MP_INV65535; };
    const auto luma = [&](int px, int py) {
        return p.lumg * channel(px, py, 1) + p.lumr * channel(px, py, 0) + p.lumb * channel(px, py, 2);
    };
    float aw = 0.0f, ac[3] = {0.0f, 0.0f, 0.0f};
    for (int dy = -L; dy <= L; ++dy)
        for (int dx = -(L - std::abs(dy)); dx <= L - std::abs(dy); ++dx) {
            float sw = 0.0f, sd = 0.0f;
            bool inside = true;
            for (int ky = -K; ky <= K && inside; ++ky)
                for (int kx = -(K - std::abs(ky)); kx <= K - std::abs(ky); ++kx) {
                    const int px = x + kx, py = y + ky;
                    if (px < 0 || px >= w || py < 0 || py >= h) continue;  // the patch is clipped to the image
                    const int cx = px + dx, cy = py + dy;
                    if (cx < 0 || cx >= w || cy < 0 || cy >= h) {
                        inside = false;
                        break;
                    }
                    const float tap = MP_twHdTapWeight(kx, ky), e = luma(cx, cy) - luma(px, py);
                    sw += tap;
                    sd += tap * e * e;
                }
            if (!inside) continue;
            const float weight = MP_weightTable[MP_twHdWeightIndex(65535.0f / sw * sd)];
            aw += weight;
            for (int c = 0; c < 3; ++c) ac[c] += weight * channel(x + dx, y + dy, c);
        }
    const float own[3] = {channel(x, y, 0), channel(x, y, 1), channel(x, y, 2)};
    const float e = MP_curveTable2[MP_twHdCurveIndex(p.lumr * own[0] + p.lumg * own[1] + p.lumb * own[2])];
    std::array<int, 3> result{};
    for (int c = 0; c < 3; ++c) result[size_t(c)] = MP_twHdTo16((1.0f - e) * own[c] + (e / aw) * ac[c]);
    return result;
}

}  // namespace

// The fast path for rows and columns far from the border must give what the plain definition gives, up to
// the rounding of a weight's index; so must every pixel near the border.
TEST(HDFrameDrivers, LumaDenoiserAgreesWithItsPlainDefinitionAtEveryPixel)
{
    const Kernel& k = kernelNamed("MP_calcPixelDeNoiseLumHD");
    const Image in = hdtest::noisy(23, 19, 4000.0, 5, [](int x, int y) { return 8000.0 + 2000.0 * x + 700.0 * y; });
    for (const float quality : {0.0f, 0.3f}) {
        auto p = hdtest::record(k, 1.0f, quality);
        const Image out = optest::applied(k.name, in, *p);
        const MP_HDRadii radii = MP_hdRadii(MP_HDScale::Hd, quality);
        int largest = 0, worstX = -1, worstY = -1;
        for (int y = 0; y < in.height; ++y)
            for (int x = 0; x < in.width; ++x) {
                const std::array<int, 3> plain = PlainLumaPixel(in, x, y, radii.patch, radii.search, *p);
                for (int c = 0; c < 3; ++c) {
                    const int d = std::abs(int(out.at(x, y)[c]) - plain[size_t(c)]);
                    if (d > largest) {
                        largest = d;
                        worstX = x;
                        worstY = y;
                    }
                }
            }
        EXPECT_LE(largest, 2) << "quality " << quality << " at (" << worstX << ", " << worstY << ")";
    }
}
