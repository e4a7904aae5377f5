#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/vectorclones.h"
#include "engine/ops/op_test_util.h"

namespace {

using optest::Image;

Image greyRow(std::initializer_list<uint16_t> values)
{
    Image img(static_cast<int>(values.size()), 1);
    int x = 0;
    for (uint16_t v : values) {
        uint16_t* p = img.at(x++, 0);
        p[0] = p[1] = p[2] = v;
    }
    return img;
}

// Every 16-bit value once, as a grey ramp of 65536 pixels.
Image fullRamp()
{
    Image img(65536, 1);
    for (int i = 0; i < 65536; ++i)
        img.at(i, 0)[0] = img.at(i, 0)[1] = img.at(i, 0)[2] = static_cast<uint16_t>(i);
    return img;
}

void expectRoundTrip(const Image& in, const Image& out)
{
    for (size_t i = 0; i < in.pixels.size(); ++i)
        ASSERT_EQ(out.pixels[i], optest::roundTrip(in.pixels[i])) << i;
}

TEST(Exposure, NeutralSettingsGiveTheFloatRoundTrip)
{
    const Image in = fullRamp();
    struct Case {
        const char* kernel;
        float block0, block1;
    } cases[] = {
        {"MP_calcPixelExposureValue", 0.5f, 0.5f},
        {"MP_calcPixelSyntheticExposePicture", 0.5f, 0.0f},
        {"MP_calcPixelReExposePicture", 0.5f, 0.5f},
        {"MP_calcPixelReExposePicture", 0.8f, 0.8f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kernel);
        auto params = optest::newParams();
        params->p[0][0] = c.block0;
        params->p[1][0] = c.block1;
        params->p[2][1] = 100.0f;
        expectRoundTrip(in, optest::applied(c.kernel, in, *params));
    }
}

// (v / 65535 * gain)^power * 65535 in double, clipped at white.
double curve(int v, double gain, double power)
{
    return std::min(65535.0, std::pow(v / 65535.0 * gain, power) * 65535.0);
}

TEST(Exposure, BrighteningIsTheGainAndPowerTableClippedAtWhite)
{
    // "Belichtung" 1: x = 1 / 1.1, gain 1 + 5.5x (about 6), power 1 / (1 + 0.5x^2).
    auto params = optest::newParams();
    params->p[0][0] = 1.0f;
    params->p[1][0] = 0.5f;
    params->p[2][1] = 100.0f;
    const double x = 1.0 / 1.1, gain = x * 5.5 + 1.0, power = 1.0 / (0.5 * x * x + 1.0);
    const Image in = greyRow({0, 1000, 5000, 10000, 11000, 40000});
    Image out = optest::applied("MP_calcPixelExposureValue", in, *params);
    for (int i = 0; i < in.width; ++i)
        EXPECT_NEAR(out.at(i, 0)[0], curve(in.at(i, 0)[0], gain, power), 2.0) << in.at(i, 0)[0];
    EXPECT_EQ(out.at(4, 0)[1], 65535);  // above about 65535 / 6 everything clips
}

TEST(Exposure, DarkeningMixesInATenthOfTheStretchBetweenDarkestAndBrightest)
{
    // "Belichtung" 0: x = -1 / 1.1, gain 1 / (1 + 3.75|x|), power 1 / (1 - 0.5x^2), strength h = |x| / 10.
    auto params = optest::newParams();
    params->p[0][0] = 0.0f;
    params->p[1][0] = 0.5f;
    params->p[2][1] = 100.0f;
    const double x = 1.0 / 1.1, gain = 1.0 / (x * 3.75 + 1.0), power = 1.0 / (1.0 - 0.5 * x * x), h = x * 0.1;
    const Image in = greyRow({4000, 32768, 60000});
    Image out = optest::applied("MP_calcPixelExposureValue", in, *params);
    // Darkest and brightest pixel means of the darkened image are its two grey ends.
    const double black = curve(4000, gain, power) / 65535.0, white = curve(60000, gain, power) / 65535.0;
    for (int i = 0; i < in.width; ++i) {
        const double f = curve(in.at(i, 0)[0], gain, power) / 65535.0;
        const double expected = ((f - black) * h / (white - black) + f * (1.0 - h)) * 65535.0;
        EXPECT_NEAR(out.at(i, 0)[2], expected, 2.0) << in.at(i, 0)[0];
    }
}

TEST(Exposure, SyntheticExposureFollowsTheLuminance)
{
    auto params = optest::newParams();
    const Image in = greyRow({65535, 16384});
    // Darkening by 1 (value 0): q = 3, offset 0.125; white keeps gain 1 and loses the offset.
    params->p[0][0] = 0.0f;
    Image dark = optest::applied("MP_calcPixelSyntheticExposePicture", in, *params);
    EXPECT_EQ(dark.at(0, 0)[0], static_cast<uint16_t>((1.0f - 0.125f) * 65535.0f));
    const double l = 16384 / 65535.0;
    EXPECT_NEAR(dark.at(1, 0)[1], std::max(0.0, std::pow(l + 0.001, 2.0) * l - 0.125) * 65535.0, 2.0);
    // Brightening by 1 (value 1): q = 1 / 3, offset 0.5.
    params->p[0][0] = 1.0f;
    Image bright = optest::applied("MP_calcPixelSyntheticExposePicture", in, *params);
    EXPECT_EQ(bright.at(0, 0)[0], 65535);
    EXPECT_NEAR(bright.at(1, 0)[1], std::min(1.0, std::pow(l + 0.001, -2.0 / 3.0) * l + 0.5) * 65535.0, 2.0);
}

TEST(Exposure, ReExposeRaisesByThePowerOfTheTwoSettings)
{
    // Old 0.5, new 1.0: k = (0.5^1.3) / (1^1.3), about 0.406, a strong brightening.
    auto params = optest::newParams();
    params->p[0][0] = 0.5f;
    params->p[1][0] = 1.0f;
    const Image in = greyRow({0, 100, 6553, 32768, 65535});
    Image out = optest::applied("MP_calcPixelReExposePicture", in, *params);
    const double k = std::pow(0.5, 1.3);
    for (int i = 0; i < in.width; ++i)
        EXPECT_NEAR(out.at(i, 0)[0], std::pow(in.at(i, 0)[0] / 65535.0, k) * 65535.0, 1.0) << in.at(i, 0)[0];
}

TEST(Exposure, ReExposeStepsComposeUpToRounding)
{
    // Values from a quarter up, where the slope of v^k (k about 0.6 for the second step) stays near 1.
    Image in = optest::randomImage(64, 8, 77);
    for (uint16_t& v : in.pixels)
        v |= 0x4000;
    auto step = [](const Image& img, float from, float to) {
        auto params = optest::newParams();
        params->p[0][0] = from;
        params->p[1][0] = to;
        return optest::applied("MP_calcPixelReExposePicture", img, *params);
    };
    const Image twice = step(step(in, 0.3f, 0.6f), 0.6f, 0.9f);
    const Image once = step(in, 0.3f, 0.9f);
    for (size_t i = 0; i < in.pixels.size(); ++i)
        ASSERT_NEAR(twice.pixels[i], once.pixels[i], 2) << i;
}

// The darkest and brightest pixel means are found in chunks with several running minima and maxima:
// wherever the two extreme pixels sit in a row of any width 1 to 67, and wherever the row starts within
// a 32-byte block, every pixel comes out as in a three-pixel image of the same colours.
TEST(Exposure, DarkeningFindsTheExtremesAtEveryPositionWidthAndAlignment)
{
    auto params = optest::newParams();
    params->p[0][0] = 0.1f;
    params->p[1][0] = 0.5f;
    params->p[2][1] = 100.0f;
    const uint16_t dark[3] = {3000, 1000, 2000}, bright[3] = {61000, 57000, 59000}, mid[3] = {30000, 31000, 29000};
    const Image reference = optest::applied("MP_calcPixelExposureValue",
                                            optest::rowImage({{3000, 1000, 2000}, {61000, 57000, 59000},
                                                              {30000, 31000, 29000}}),
                                            *params);
    for (int w = 2; w <= 67; ++w)
        for (int darkAt = 0; darkAt < w; ++darkAt) {
            const int brightAt = (darkAt + 1 + darkAt * 7 % (w - 1)) % w;  // never the dark pixel
            const int offset = (w + darkAt) % 16;
            SCOPED_TRACE(testing::Message() << "width " << w << " dark " << darkAt << " bright " << brightAt);
            std::vector<uint16_t> buffer(static_cast<size_t>(w) * 3 + 16);
            uint16_t* row = buffer.data() + offset;
            for (int x = 0; x < w; ++x)
                std::copy(x == darkAt ? dark : x == brightAt ? bright : mid,
                          (x == darkAt ? dark : x == brightAt ? bright : mid) + 3, row + 3 * x);
            auto record = std::make_unique<MP_Params>(*params);
            ASSERT_EQ(MP_calcKernelCPU("MP_calcPixelExposureValue", w, 1, row, row, 6, 6, record.get(), -1, 0.0f,
                                       1.0f),
                      MP_SUCCESS);
            for (int x = 0; x < w; ++x) {
                const int k = x == darkAt ? 0 : x == brightAt ? 1 : 2;
                for (int c = 0; c < 3; ++c)
                    ASSERT_EQ(row[3 * x + c], reference.at(k, 0)[c]) << "pixel " << x;
            }
        }
}

// Blocks of pixels that cannot move the darkest or brightest mean are skipped, judged by the ends met so far
// by any band or by the rows scanned ahead: with the extremes early or late in a wide image of several
// steps per row, in a row scanned ahead or not, greys just short of them met before or after them, and
// pixels of one channel beyond the extremes' channels but a mean between them, every pixel comes out as in
// a seven-pixel image of the same colours, on one worker and on several.
TEST(Exposure, DarkeningFindsTheExtremesWhereverTheyAreAmongSkippedBlocks)
{
    auto params = optest::newParams();
    params->p[0][0] = 0.2f;
    params->p[1][0] = 0.5f;
    params->p[2][1] = 100.0f;
    const std::array<uint16_t, 3> colours[7] = {
        {30000, 31000, 29000},  // the mid colour of most pixels
        {2000, 2000, 2000},     // darkest
        {60000, 60000, 60000},  // brightest
        {500, 60000, 30000},    // one channel below every dark channel, a middle mean
        {64000, 2000, 30000},   // one channel above every bright channel, a middle mean
        {2300, 2300, 2300},     // just short of the darkest
        {59700, 59700, 59700},  // just short of the brightest
    };
    const Image reference = optest::applied(
        "MP_calcPixelExposureValue",
        optest::rowImage({colours[0], colours[1], colours[2], colours[3], colours[4], colours[5], colours[6]}),
        *params);
    const int w = 700, h = 40;
    // Pixel indices of colours 1 to 6.
    const int cases[][6] = {
        {0, 1, 600, 601, w * 6 + 3, w * 6 + 4},  // extremes first
        {w * h - 1, w * 7 + 300, 5, 6, 0, 1},    // near ones and outliers first, extremes late
        {w * 5 + 699, w * 11 + 257, w * 11 + 256, 40, w * 2 + 10, w * 2 + 11},
        {w * 3 + 256, w * 3 + 255, w * 9, w * 9 + 699, 300, 301},
        {w * 32 + 3, w * 32 + 4, w * 32 + 600, w * 32 + 601, w * 2, w * 2 + 1},  // all in a row scanned ahead
        {w * 33 + 3, w * 32 + 4, w * 31 + 3, w * 31 + 4, w * 32 + 5, w * 32 + 6},  // near ones scanned ahead
    };
    for (int threads : {1, 3})
        for (const auto& at : cases) {
            SCOPED_TRACE(testing::Message() << threads << " workers, darkest at " << at[0]);
            optest::ScopedThreads scoped(threads);
            auto colourAt = [&at](int i) {
                int k = 0;
                for (int c = 0; c < 6; ++c)
                    k = i == at[c] ? c + 1 : k;
                return k;
            };
            Image in(w, h);
            for (int i = 0; i < w * h; ++i)
                std::copy(colours[colourAt(i)].begin(), colours[colourAt(i)].end(), in.pixels.begin() + 3 * i);
            Image out = optest::applied("MP_calcPixelExposureValue", in, *params);
            for (int i = 0; i < w * h; ++i)
                for (int c = 0; c < 3; ++c)
                    ASSERT_EQ(out.pixels[3 * i + c], reference.at(colourAt(i), 0)[c]) << "pixel " << i;
        }
}

// The scan for the darkest and brightest means runs on plain loops or sixteen pixels a step in vector rows,
// which skip blocks by each channel's smallest and largest sample. The first row holds greys just short of
// the extremes and pixels of one channel beyond them but a middle mean; the second row holds the brightest
// and the third the darkest pixel among mid greys, so their blocks are tested against ends close to their
// own: a block test that lost one of their samples would skip them. The rows are one pattern turned to
// start anywhere, so every turn has the same pixels and the same ends: on the vector rows, with the extremes
// at every position of every width 1 to 67 (every seventh of some wider ones) and rows anywhere within a
// 32-byte block, every pixel comes out as the plain scan gives it for the unturned pattern.
TEST(Exposure, DarkeningVectorScanMatchesThePlainScan)
{
    auto params = optest::newParams();
    params->p[0][0] = 0.0f;
    params->p[1][0] = 0.5f;
    params->p[2][1] = 100.0f;
    struct PlainRows {
        explicit PlainRows(bool on) { MP_VectorSetLevelCap(on ? MP_VECTOR_PLAIN : MP_VECTOR_AVX512); }
        ~PlainRows() { MP_VectorSetLevelCap(MP_VECTOR_AVX512); }
    };
    const std::array<uint16_t, 3> colours[3][4] = {
        {{49000, 49000, 49000}, {65000, 20000, 21000}, {10000, 10000, 10000}, {30500, 0, 29500}},
        {{50000, 50000, 50000}},
        {{9000, 9000, 9000}},
    };
    // Pixel k of row y of the pattern.
    auto pattern = [&colours](int y, int k, uint16_t* p) {
        if (k < (y == 0 ? 4 : 1)) {
            std::copy(colours[y][k].begin(), colours[y][k].end(), p);
            return;
        }
        for (int c = 0; c < 3; ++c)
            p[c] = static_cast<uint16_t>(30000 + (k * 37 + c * 101 + y * 13) % 900);
    };
    // The pattern turned so that its pixel 0 sits at x = at, run in place at `offset` samples into a buffer.
    auto run = [&params, &pattern](bool plain, int w, int at, int offset) {
        PlainRows rows(plain);
        const size_t n = static_cast<size_t>(w) * 9;
        std::vector<uint16_t> buffer(n + 16);
        uint16_t* image = buffer.data() + offset;
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < w; ++x)
                pattern(y, (x - at + w) % w, image + 3 * (static_cast<size_t>(y) * w + x));
        auto record = std::make_unique<MP_Params>(*params);
        EXPECT_EQ(MP_calcKernelCPU("MP_calcPixelExposureValue", w, 3, image, image, 6, 6, record.get(), -1, 0.0f, 1.0f),
                  MP_SUCCESS);
        return std::vector<uint16_t>(image, image + n);
    };
    std::vector<int> widths;
    for (int w = 1; w <= 67; ++w)
        widths.push_back(w);
    for (int w : {96, 130, 211, 300})
        widths.push_back(w);
    for (int w : widths) {
        const std::vector<uint16_t> plain = run(true, w, 0, 0);
        for (int at = 0; at < w; at += w > 67 ? 7 : 1) {
            const int offset = (w + at) % 16;
            SCOPED_TRACE(testing::Message() << "width " << w << " extremes at " << at << " offset " << offset);
            const std::vector<uint16_t> vector = run(false, w, at, offset);
            for (int y = 0; y < 3; ++y)
                for (int x = 0; x < w; ++x)
                    for (int c = 0; c < 3; ++c) {
                        const size_t k = static_cast<size_t>(y) * w + (x - at + w) % w;
                        ASSERT_EQ(vector[3 * (static_cast<size_t>(y) * w + x) + c], plain[3 * k + c])
                            << "row " << y << " pixel " << x;
                    }
        }
    }
}

}  // namespace
