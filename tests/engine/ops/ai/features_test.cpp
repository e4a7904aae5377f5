// Input features: the source block's order and clamping, the position, Fourier and grid inputs, and the
// feature planes of a flat image (gradients, neighbour contrast, texture patterns) and of tiny images.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "engine/core/mathutil.h"
#include "engine/core/texslots.h"
#include "engine/exec/dispatcher.h"
#include "engine/ops/ai/ai_test_util.h"
#include "engine/ops/ai/network.h"

namespace {

using aitest::flat;
using optest::Image;

// Configures the trainer with the block and options (sizes computed) so that the features read them.
void describe(int sx, int sy, int sourcechannel, uint64_t flags = 0, int position = 0, int fourier = 0,
              int gridsize = 0)
{
    // The trainer's configuration is global, so the old one is dropped first. A failed ASSERT here
    // leaves this helper but not the calling test.
    MP_NN_Reset();
    ASSERT_EQ(MP_NN_Configure(sx, sy, 1, 1, 20, 1, sourcechannel, 3, 1, 1, position, fourier, 0, 0, 0, gridsize, 0,
                              flags, 1, -1, -1, -1, -1, -1, 0),
              0);
}

std::vector<float> vectorAt(const Image& img, int x, int y)
{
    // Eight spare floats take a small overrun without damaging the heap. The fill of -7 lies
    // outside 0..1, so an input that was counted but never written shows up in the callers'
    // checks.
    std::vector<float> v(static_cast<size_t>(MP_NN_GetInputNeurons()) + 8, -7.0f);
    const int n = MP_NN_InputVector(v.data(), img.pixels.data(), x, y, img.width, img.height);
    EXPECT_EQ(n, MP_NN_GetInputNeurons());
    // Cuts off the spare floats, so callers can check the size as the true number of inputs.
    v.resize(static_cast<size_t>(n));
    return v;
}

TEST(NetworkFeatures, SourceBlockOfAGreyThreeByThreeAtTheCorner)
{
    describe(3, 3, 1);
    Image img(3, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) {
            uint16_t* p = img.at(x, y);
            // Each pixel gets its own level, so a wrong order changes the vector. The fifth pixel
            // is 5000, 5300, 5600, with a mean of 5300.
            p[0] = static_cast<uint16_t>(1000 * (y * 3 + x + 1));
            p[1] = static_cast<uint16_t>(p[0] + 300);
            p[2] = static_cast<uint16_t>(p[0] + 600);
        }
    ASSERT_TRUE(MP_NN_PrepareFeatures(img.pixels.data(), 3, 3));
    const std::vector<float> v = vectorAt(img, 0, 0);
    // Rows -1 and 0 both clamp to row 0, column -1 to column 0.
    const int order[9][2] = {{0, 0}, {0, 0}, {1, 0}, {0, 0}, {0, 0}, {1, 0}, {0, 1}, {0, 1}, {1, 1}};
    // One source channel means one grey value per block position, hence 9 inputs and not 27.
    ASSERT_EQ(v.size(), 9u);
    for (int i = 0; i < 9; ++i) {
        const uint16_t* p = img.at(order[i][0], order[i][1]);
        EXPECT_FLOAT_EQ(v[i], static_cast<float>(p[0] + p[1] + p[2]) * 0.333333f * (1.0f / 65535.0f)) << i;
    }
    MP_NN_Reset();
}

TEST(NetworkFeatures, EvenBlockReachesFurtherUpAndLeft)
{
    // An even block has no middle pixel. At (2, 2) a 2 by 2 block covers columns 1 to 2 and rows 1
    // to 2, so the addressed pixel is its last one. The three channels of a position lie side by
    // side.
    describe(2, 2, 3);
    const Image img = optest::randomImage(4, 4, 5);
    const std::vector<float> v = vectorAt(img, 2, 2);
    const int order[4][2] = {{1, 1}, {2, 1}, {1, 2}, {2, 2}};
    for (int i = 0; i < 4; ++i)
        for (int c = 0; c < 3; ++c)
            EXPECT_FLOAT_EQ(v[i * 3 + c], img.at(order[i][0], order[i][1])[c] * (1.0f / 65535.0f));
    MP_NN_Reset();
}

TEST(NetworkFeatures, PositionFourierAndGridInputs)
{
    const Image img = flat(10, 10, 100, 200, 300);
    // Pixel 5 of 10 gives 5 / 10 = 0.5. An offset of half a pixel would give 0.55 and fail.
    describe(1, 1, 3, 0, 1);
    std::vector<float> v = vectorAt(img, 5, 5);
    EXPECT_FLOAT_EQ(v[0], 0.5f);
    EXPECT_FLOAT_EQ(v[1], 0.5f);
    EXPECT_FLOAT_EQ(v[2], 0.0f);

    describe(1, 1, 3, 0, 0, 1);
    v = vectorAt(img, 5, 5);
    // The eight Fourier inputs come first, followed by the three source channels. The last product
    // is 1 because both cosines are 1 at the centre.
    ASSERT_EQ(v.size(), 8u + 3u);
    // At the centre a = b = 0: sin 0, cos 0, sin 0, cos 0, then the four products.
    const float expected[8] = {0, 1, 0, 1, 0, 0, 0, 1};
    for (int i = 0; i < 8; ++i)
        EXPECT_NEAR(v[i], expected[i], 1e-6f) << i;

    describe(1, 1, 3, 0, 0, 0, 1);
    v = vectorAt(img, 5, 5);
    ASSERT_EQ(v.size(), 1u + 3u);
    EXPECT_FLOAT_EQ(v[0], 0.0f);
    MP_NN_Reset();
}

// Fills the eight texture slots of the feature planes with a pattern whose middle byte is 128 + 40 or
// 128 - 40, at 3 or 6 bytes per texel.
void fillTextures(int bytesPerPixel)
{
    for (int slot = 870; slot <= 877; ++slot) {
        ASSERT_EQ(MP_UI_AllocTexture(slot, 4, 4, bytesPerPixel, 0), 0);
        auto* data = static_cast<unsigned char*>(MP_GetTextureData(slot));
        for (int i = 0; i < 16; ++i) {
            // The texture is 4 texels wide, so odd columns hold 168 and even ones 88.
            const int middle = (i % 2) ? 168 : 88;
            if (bytesPerPixel == 3) {
                data[i * 3] = 1;
                data[i * 3 + 1] = static_cast<unsigned char>(middle);
                data[i * 3 + 2] = 255;
            } else {
                auto* s = reinterpret_cast<uint16_t*>(data);
                s[i * 3] = 500;
                // The high byte equals the middle byte of the 3-byte variant: 168 << 8 | 0x7F =
                // 43135, and 43135 >> 8 = 168. The low byte must not affect the result, so both
                // formats give the same planes.
                s[i * 3 + 1] = static_cast<uint16_t>(middle << 8 | 0x7F);
                s[i * 3 + 2] = 65535;
            }
        }
    }
}

TEST(NetworkFeatures, FlatImageGivesNeutralGradientsContrastAndTextures)
{
    const uint64_t flags = 0xF000ull | 0xF00000ull | (0xFull << 32);
    const Image img = flat(20, 12, 30000, 30000, 30000);
    for (int bytesPerPixel : {3, 6}) {
        fillTextures(bytesPerPixel);
        describe(1, 1, 3, flags);
        ASSERT_TRUE(MP_NN_PrepareFeatures(img.pixels.data(), img.width, img.height));
        const size_t pixels = 20 * 12;
        // A flat image has deviation 0, so the texture drops out and 524160 >> 4 = 32760 remains,
        // whichever texel is read.
        for (int k = 10; k <= 17; ++k)
            for (size_t i = 0; i < pixels; ++i)
                ASSERT_EQ(MP_NN_GetFeaturePlane(k)[i], 32760) << "texture plane " << k;
        // 32767 is the middle of the range and stands for no slope, so a gradient of either sign
        // can be stored unsigned.
        for (int k = 18; k <= 21; ++k)
            for (size_t i = 0; i < pixels; ++i) {
                ASSERT_EQ(MP_NN_GetFeaturePlane(k)[i * 3], 32767) << "gradient plane " << k;
                ASSERT_EQ(MP_NN_GetFeaturePlane(k)[i * 3 + 2], 32767) << "gradient plane " << k;
            }
        for (int k = 22; k <= 25; ++k)
            for (size_t i = 0; i < pixels * 3; ++i)
                ASSERT_EQ(MP_NN_GetFeaturePlane(k)[i], 0) << "contrast plane " << k;
    }
    // A texture with detail below it: ((T - 128) D + 524160) >> 4 moves away from 32760 with D.
    Image edge = flat(8, 8, 0, 0, 0);
    for (int y = 0; y < 8; ++y)
        for (int x = 4; x < 8; ++x)
            std::fill(edge.at(x, y), edge.at(x, y) + 3, 65535);
    // Uses the configuration and the 6-byte textures left by the loop's last pass, so the formula
    // is checked on 16-bit texels.
    ASSERT_TRUE(MP_NN_PrepareFeatures(edge.pixels.data(), 8, 8));
    std::vector<unsigned short> deviation(64);
    MP_NN_CalcLocalDeviation(edge.pixels.data(), deviation.data(), 8, 8, 4095);
    const int D = deviation[3 * 8 + 3];
    EXPECT_GT(D, 0);
    // The pixel (3, 3) touches the edge between columns 3 and 4. With D = 100, for example, (40 *
    // 100 + 524160) >> 4 = 33010.
    EXPECT_EQ(MP_NN_GetFeaturePlane(10)[3 * 8 + 3], ((168 - 128) * D + 524160) >> 4);  // odd texel: 168
    for (int slot = 870; slot <= 877; ++slot)
        MP_UI_FreeTexture(slot);
    MP_NN_Reset();
}

// Before: a texture plane of an empty texture slot kept whatever its fresh memory held.
TEST(NetworkFeatures, EmptyTextureSlotGivesMidGreyPlane)
{
    // Texture slots are global, so an earlier test may have left them filled.
    for (int slot = 870; slot <= 877; ++slot)
        MP_UI_FreeTexture(slot);
    // This one flag bit asks for two texture planes, 10 and 11.
    describe(1, 1, 3, 0x1000);
    const Image img = optest::randomImage(9, 7, 3);
    ASSERT_TRUE(MP_NN_PrepareFeatures(img.pixels.data(), 9, 7));
    for (int k : {10, 11})
        for (int i = 0; i < 9 * 7; ++i)
            ASSERT_EQ(MP_NN_GetFeaturePlane(k)[i], 32767);
    MP_NN_Reset();
}

TEST(NetworkFeatures, NoiseOfWhitePixelsWrapsToSixteenBits)
{
    describe(1, 1, 3, 0x100);
    const Image img = flat(16, 16, 65535, 65535, 65535);
    ASSERT_TRUE(MP_NN_PrepareFeatures(img.pixels.data(), 16, 16));
    // Without the wrap every value would be at least (9 * 65535 + 32768) / 10 = 62258.
    int wrapped = 0;
    // A sum above 65535 loses its upper bits, so 66000 would be stored as 464. Counting such low
    // values proves the wrap without relying on particular noise.
    for (int i = 0; i < 16 * 16 * 3; ++i)
        wrapped += MP_NN_GetFeaturePlane(9)[i] < 62258;
    EXPECT_GT(wrapped, 0);
    MP_NN_Reset();
}

// Shrunk sizes of 0 (an image under 16 pixels with bit 43) are taken as 1: preparation and every input
// vector stay inside their planes and in 0..1.
TEST(NetworkFeatures, TinyImageWithPooledPlanesRunsClean)
{
    const uint64_t flags = 0xFull << 40;
    for (int size : {1, 2, 10}) {
        describe(1, 1, 3, flags);
        const Image img = optest::randomImage(size, size, 9);
        ASSERT_TRUE(MP_NN_PrepareFeatures(img.pixels.data(), size, size));
        // Visits the borders too, where clamping matters most. The range check also fails on NaN,
        // because both comparisons are then false.
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                for (float f : vectorAt(img, x, y))
                    ASSERT_TRUE(f >= 0.0f && f <= 1.0f) << size;
    }
    MP_NN_Reset();
}

// The operator planes run the engine's drivers through the dispatcher, in place on a copy of the source,
// with their fixed controls.
struct PlaneRun {
    float first, second;
    bool inPlace;
};
std::vector<PlaneRun> g_planeRuns;

// Adds 1 so that a plane can be told from a plain copy of the source. 65535 wraps to 0, and the
// expected value below goes through the same cast.
int recordPlaneRun(int w, int h, unsigned short* source, unsigned short* destination, int, int, MP_Params* p)
{
    g_planeRuns.push_back({p->p[0][0], p->p[1][0], source == destination});
    for (int i = 0; i < w * h * 3; ++i)
        destination[i] = static_cast<unsigned short>(source[i] + 1);
    return 0;
}

TEST(NetworkFeatures, OperatorPlanesRunTheirDriversOnACopy)
{
    const char* kernels[4] = {"MP_calcPixelEnhance", "MP_calcPixelLocalContrast", "MP_calcPixelHDSharpen",
                              "MP_calcPixelDeNoiseHD"};
    MP_KernelDriver saved[4];
    for (int k = 0; k < 4; ++k) {
        saved[k] = MP_FindKernelDriver(kernels[k]);
        MP_SetKernelDriverForTests(kernels[k], recordPlaneRun);
    }
    g_planeRuns.clear();
    describe(1, 1, 3, 0xF0);
    const Image img = optest::randomImage(7, 5, 12);
    EXPECT_TRUE(MP_NN_PrepareFeatures(img.pixels.data(), 7, 5));
    // Restores the drivers before the first ASSERT, which could leave the test early. The
    // preparation above is checked with EXPECT for the same reason.
    for (int k = 0; k < 4; ++k)
        MP_SetKernelDriverForTests(kernels[k], saved[k]);
    const PlaneRun expected[4] = {{0.1f, 0.6f, true}, {0.5f, 1.0f, true}, {1.0f, 0.223f, true}, {0.5f, 0.001f, true}};
    ASSERT_EQ(g_planeRuns.size(), 4u);
    for (int k = 0; k < 4; ++k) {
        EXPECT_FLOAT_EQ(g_planeRuns[k].first, expected[k].first) << kernels[k];
        EXPECT_FLOAT_EQ(g_planeRuns[k].second, expected[k].second) << kernels[k];
        EXPECT_TRUE(g_planeRuns[k].inPlace) << kernels[k];
        // Source plus 1 in all four planes shows that each driver got its own copy. Had they been
        // chained, the second plane would hold source plus 2.
        for (int i = 0; i < 7 * 5 * 3; ++i)
            ASSERT_EQ(MP_NN_GetFeaturePlane(5 + k)[i], static_cast<uint16_t>(img.pixels[i] + 1)) << kernels[k];
    }
    MP_NN_Reset();
}

TEST(NetworkFeatures, MeansOfTheImage)
{
    const Image img = optest::rowImage({{0, 65535, 30000}, {65535, 65535, 0}});
    float r, g, b, rg, rb, gb;
    // The mean runs over all six channel values: 226605 / 6 = 37767.5, about 0.576 of full scale.
    EXPECT_NEAR(MP_NN_MeanLuminance(img.pixels.data(), 2, 1), (95535.0f + 131070.0f) / 6.0f / 65535.0f, 1e-6f);
    MP_NN_MeanChannels(img.pixels.data(), 2, 1, &r, &g, &b);
    EXPECT_FLOAT_EQ(r, 0.5f);
    EXPECT_FLOAT_EQ(g, 1.0f);
    MP_NN_MeanChannelPairs(img.pixels.data(), 2, 1, &rg, &rb, &gb);
    // A pair's mean covers both channels of both pixels: red 0.5 and green 1.0 give 0.75.
    EXPECT_NEAR(rg, 0.75f, 1e-6f);
    EXPECT_NEAR(gb, (95535.0f + 65535.0f) * 0.25f / 65535.0f, 1e-6f);
    (void)b;
    (void)rb;
}

}  // namespace
