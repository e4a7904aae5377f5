#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/mathutil.h"
#include "engine/core/texslots.h"
#include "engine/core/vectorclones.h"
#include "engine/ops/op_test_util.h"
#include "engine/ops/tone/grain_seed.h"

namespace {

using optest::Image;

constexpr const char* kForms[] = {"MP_calcPixelAnalogGrain", "MP_calcPixelAnalogHSVGrain",
                                  "MP_calcPixelAnalogHSLGrain"};

// Texture choices: slot 900 holds a round grain (bright centre falling to 0 at the rim), slot 901 a flat
// texture of one value, slot 917 stays empty.
constexpr float kRoundTexture = 0.0f;
constexpr float kFlatTexture = 1.0f / 17.0f;
constexpr float kEmptyTexture = 1.0f;
constexpr uint16_t kFlatTexel = 40000;

void registerTexture(int slot, int w, int h, uint16_t (*green)(int, int, int, int))
{
    ASSERT_EQ(MP_UI_AllocTexture(slot, w, h, 6, 0), MP_SUCCESS);
    auto* data = static_cast<uint16_t*>(MP_GetTextureData(slot));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                data[(y * w + x) * 3 + c] = c == 1 ? green(x, y, w, h) : 7;
}

class AnalogGrain : public testing::Test {
protected:
    void SetUp() override
    {
        registerTexture(900, 24, 20, [](int x, int y, int w, int h) {
            const float dx = (x + 0.5f) / w - 0.5f, dy = (y + 0.5f) / h - 0.5f;
            return static_cast<uint16_t>(65535.0f * std::max(0.0f, 1.0f - 2.0f * std::sqrt(dx * dx + dy * dy)));
        });
        registerTexture(901, 5, 3, [](int, int, int, int) { return kFlatTexel; });
        // The same ramp at 8 bits in slot 902 and at 16 bits (x 257) in slot 903.
        ASSERT_EQ(MP_UI_AllocTexture(902, 16, 8, 3, 0), MP_SUCCESS);
        auto* bytes = static_cast<uint8_t*>(MP_GetTextureData(902));
        for (int i = 0; i < 16 * 8 * 3; ++i)
            bytes[i] = static_cast<uint8_t>(i % 48 * 5);
        registerTexture(903, 16, 8, [](int x, int, int, int) { return static_cast<uint16_t>((x * 3 + 1) * 5 * 257); });
        MP_UI_FreeTexture(917);
    }
    void TearDown() override
    {
        for (int slot : {900, 901, 902, 903})
            MP_UI_FreeTexture(slot);
    }
};

struct Controls {
    float texture = kRoundTexture;
    float iso = 0.5f;
    float size = 0.251f;
    float variation = 0.5f;
    std::array<float, 3> colour = {1.0f, 1.0f, 1.0f};
    float maskLevel = 1.0f;
    float opacity = 100.0f;
    float preview = 1.0f;
};

std::unique_ptr<MP_Params> analogRecord(const Controls& c)
{
    auto p = optest::newParams();
    p->previewscalingfactor = c.preview;
    p->p[0][0] = c.texture;
    p->p[1][0] = c.iso;
    p->p[2][0] = c.size;
    p->p[3][0] = c.variation;
    std::array<float, 12> knots = optest::kDiagonalKnots;
    for (int k = 1; k < 12; k += 2)
        knots[k] = c.maskLevel;
    optest::setCurve(*p, 4, knots);
    for (int k = 0; k < 3; ++k)
        p->p[5][2 + k] = c.colour[k];
    optest::setLayer(*p, 6, 0.0f, c.opacity);
    return p;
}

Image grained(const char* kernel, const Image& in, const Controls& c)
{
    auto params = analogRecord(c);
    return optest::applied(kernel, in, *params);
}

Image flatGrey(int w, int h, uint16_t v)
{
    Image img(w, h);
    std::fill(img.pixels.begin(), img.pixels.end(), v);
    return img;
}

// Naive grain of every pixel for a flat texture: per layer k (size f_k, at most 500 pixels before the first
// layer's shrink, generator slot k) a grid of cells
// 2z wide from -z, each particle covering trunc(c - z) .. trunc(c + z) in both directions, positions taken
// modulo the image sides, each pixel under it raised by (texel * a) >> 14 and held to 0..65535.
std::vector<int> referenceGrain(int width, int height, const Controls& c)
{
    const float d = std::sqrt(c.iso);
    const int variations = static_cast<int>(c.variation * 1000.0f) + static_cast<int>(253.0f * d);
    MP_SetGrainFrameSeed();
    MP_SetGrainSlotSeeds(7, variations);
    std::vector<int> sum(static_cast<size_t>(width) * height, 0);
    float f = std::min(std::pow(c.size, 1.5f) * 10.0f * c.preview + 1.0f, 500.0f);
    for (int k = 0; k < 7; ++k) {
        f = f * 0.9f + 0.1f;
        const float z = f;
        const float e = d / 7.0f * 1.5259022e-05f * 32639.0f;
        uint32_t seed = static_cast<uint32_t>(MP_GetRandomSeedSlot(k));
        std::vector<int> layer(sum.size(), 32639);
        for (float y0 = -z; y0 < height + z; y0 += 2.0f * z) {
            for (float x0 = -z; x0 < width + z; x0 += 2.0f * z) {
                const int jx = MP_RandomNext(seed) - 16383;
                const int jy = MP_RandomNext(seed) - 16383;
                const int ja = MP_RandomNext(seed) - 16383;
                const float cx = jx * (z / 16384.0f) + x0, cy = jy * (z / 16384.0f) + y0;
                const int a = static_cast<int>(ja * e);
                for (int y = static_cast<int>(cy - z); y <= static_cast<int>(cy + z); ++y) {
                    for (int x = static_cast<int>(cx - z); x <= static_cast<int>(cx + z); ++x) {
                        int& v = layer[((y % height + height) % height) * width + (x % width + width) % width];
                        v = std::clamp(v + ((kFlatTexel * a) >> 14), 0, 65535);
                    }
                }
            }
        }
        for (size_t i = 0; i < sum.size(); ++i)
            sum[i] += layer[i] - 32639;
    }
    return sum;
}

// On a mid grey with a white grain colour and the mask at 1 the RGB form adds the grain itself. The image
// is smaller than the particles, which wrap around it several times; on the smallest images and with the
// largest particles (preview scale 300) the stacked particles drive the layer values to 0 and 65535, where
// they stop. The one-row image keeps whole particles inside its width while they wrap over its rows.
TEST_F(AnalogGrain, ParticlesWrapAroundTheImageAsTheNaiveStampingDoes)
{
    for (auto [w, h, size, iso, preview] :
         {std::tuple{31, 23, 0.251f, 0.7f, 1.0f}, {9, 7, 0.8f, 0.7f, 1.0f}, {7, 7, 1.0f, 0.7f, 1.0f},
          {7, 7, 1.0f, 1.0f, 300.0f}, {64, 1, 1.0f, 1.0f, 1.0f}}) {
        SCOPED_TRACE(testing::Message() << w << "x" << h << " size " << size << " preview " << preview);
        Controls c;
        c.texture = kFlatTexture;
        c.iso = iso;
        c.size = size;
        c.preview = preview;
        const Image in = flatGrey(w, h, 32768);
        const Image out = grained("MP_calcPixelAnalogGrain", in, c);
        const std::vector<int> g = referenceGrain(w, h, c);
        int moved = 0;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const int expected = std::clamp(32768 + g[y * w + x], 0, 65535);
                for (int ch = 0; ch < 3; ++ch)
                    ASSERT_EQ(out.at(x, y)[ch], expected) << x << "," << y;
                moved += expected != 32768;
            }
        }
        EXPECT_GT(moved, w * h / 2);
    }
}

// Weak grain stays well inside 0..65535, so the pixels away from the sides skip the clamps: the layers
// still equal the naive stamping, inside, at the sides and where particles wrap; the last image's particles
// are too strong for the skip.
TEST_F(AnalogGrain, WeakGrainAwayFromTheSidesEqualsTheNaiveStamping)
{
    for (auto [w, h, size, iso] : {std::tuple{97, 61, 0.251f, 0.02f}, {67, 45, 0.1f, 0.1f}, {131, 80, 0.4f, 0.005f},
                                   {97, 61, 0.251f, 1.0f}}) {
        SCOPED_TRACE(testing::Message() << w << "x" << h << " size " << size << " iso " << iso);
        Controls c;
        c.texture = kFlatTexture;
        c.iso = iso;
        c.size = size;
        const Image out = grained("MP_calcPixelAnalogGrain", flatGrey(w, h, 32768), c);
        const std::vector<int> g = referenceGrain(w, h, c);
        int moved = 0;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const int expected = std::clamp(32768 + g[y * w + x], 0, 65535);
                ASSERT_EQ(out.at(x, y)[1], expected) << x << "," << y;
                moved += expected != 32768;
            }
        }
        EXPECT_GT(moved, w * h / 2);
    }
}

// On a wide image a strip holds few rows, and a band stamps each cell row once away from the image's top and
// bottom, carrying the rows its particles reach below a strip over to the next one: the layers still equal
// the naive stamping, in one band and in several, on the vector paths and the plain one, for weak grain
// (no clamps away from the sides) and strong grain (clamps everywhere).
TEST_F(AnalogGrain, StripsCarryingParticlesOnEqualTheNaiveStamping)
{
    struct Level {
        explicit Level(MP_VectorLevel level) { MP_VectorSetLevelCap(level); }
        ~Level() { MP_VectorSetLevelCap(MP_VECTOR_AVX512); }
    };
    const int w = 4801, h = 75;
    for (auto [size, iso] : {std::pair{0.251f, 0.02f}, {0.4f, 1.0f}}) {
        Controls c;
        c.texture = kFlatTexture;
        c.iso = iso;
        c.size = size;
        const std::vector<int> g = referenceGrain(w, h, c);
        for (MP_VectorLevel level : {MP_VECTOR_PLAIN, MP_VECTOR_AVX512}) {
            for (int threads : {1, 3}) {
                SCOPED_TRACE(testing::Message() << "size " << size << " level " << level << " threads " << threads);
                optest::ScopedThreads scoped(threads);
                Level cap(level);
                const Image out = grained("MP_calcPixelAnalogGrain", flatGrey(w, h, 32768), c);
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x < w; ++x)
                        ASSERT_EQ(out.at(x, y)[1], std::clamp(32768 + g[y * w + x], 0, 65535)) << x << "," << y;
            }
        }
    }
}

TEST_F(AnalogGrain, EightBitTexturesActAsTheirSixteenBitEquals)
{
    const Image in = optest::randomImage(40, 30, 9);
    Controls eight, sixteen;
    eight.texture = 2.0f / 17.0f;
    sixteen.texture = 3.0f / 17.0f;
    eight.size = sixteen.size = 0.6f;
    const Image out = grained("MP_calcPixelAnalogGrain", in, eight);
    EXPECT_NE(out, in);
    EXPECT_EQ(out, grained("MP_calcPixelAnalogGrain", in, sixteen));
}

TEST_F(AnalogGrain, EmptyTextureSlotPassesThePictureThrough)
{
    const Image in = optest::randomImage(33, 21, 4);
    Controls c;
    c.texture = kEmptyTexture;
    for (const char* kernel : kForms) {
        SCOPED_TRACE(kernel);
        EXPECT_EQ(grained(kernel, in, c), in);
        Image work = in;
        auto params = analogRecord(c);
        ASSERT_EQ(optest::run(kernel, work, work, *params), MP_SUCCESS);
        EXPECT_EQ(work, in);
    }
}

// ISO 0 gives every particle amplitude 0: the masked RGB form keeps the image exactly, the value forms up
// to the float round trip of their colour conversions (one step).
TEST_F(AnalogGrain, IsoZeroLeavesTheImage)
{
    const Image in = optest::randomImage(40, 30, 6);
    Controls c;
    c.iso = 0.0f;
    EXPECT_EQ(grained(kForms[0], in, c), in);
    for (const char* kernel : {kForms[1], kForms[2]}) {
        const Image out = grained(kernel, in, c);
        for (size_t i = 0; i < in.pixels.size(); ++i)
            ASSERT_LE(std::abs(out.pixels[i] - in.pixels[i]), 1) << kernel << " sample " << i;
    }
}

TEST_F(AnalogGrain, SameControlsRepeatTheGrainAndTheIsoAloneChangesThePattern)
{
    const Image in = flatGrey(48, 36, 30000);
    for (const char* kernel : kForms) {
        SCOPED_TRACE(kernel);
        Controls c;
        const Image first = grained(kernel, in, c);
        EXPECT_NE(first, in);
        EXPECT_EQ(grained(kernel, in, c), first);
        // A slightly different ISO scales the grain by sqrt(0.51 / 0.5) but also takes another variation
        // count, so the pattern is unrelated rather than a little stronger.
        Controls stronger = c;
        stronger.iso = 0.51f;
        const Image other = grained(kernel, in, stronger);
        int sameSign = 0, moved = 0;
        for (size_t i = 0; i < in.pixels.size(); i += 3) {
            const int a = first.pixels[i] - 30000, b = other.pixels[i] - 30000;
            moved += a != 0 && b != 0;
            sameSign += (a > 0 && b > 0) || (a < 0 && b < 0);
        }
        EXPECT_GT(moved, 1000);
        EXPECT_LT(sameSign, moved * 3 / 4);
    }
}

// Each component is divided by the largest; black acts as white.
TEST_F(AnalogGrain, GrainColourIsScaledToItsLargestComponent)
{
    const Image in = optest::randomImage(40, 30, 14);
    const std::array<std::array<float, 3>, 2> given[] = {{{{0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}}},
                                                         {{{0.5f, 0.5f, 0.25f}, {1.0f, 1.0f, 0.5f}}}};
    for (const char* kernel : kForms) {
        for (const auto& [colour, actsAs] : given) {
            SCOPED_TRACE(testing::Message() << kernel << " blue " << colour[2]);
            Controls a, b;
            a.colour = colour;
            b.colour = actsAs;
            EXPECT_EQ(grained(kernel, in, a), grained(kernel, in, b));
        }
    }
}

TEST_F(AnalogGrain, OnlyTheRgbFormPrintsTheClearingTime)
{
    const Image in = optest::randomImage(20, 20, 2);
    Controls c;
    for (const char* kernel : kForms) {
        testing::internal::CaptureStdout();
        grained(kernel, in, c);
        const std::string printed = testing::internal::GetCapturedStdout();
        const bool rgb = std::string(kernel) == kForms[0];
        EXPECT_EQ(printed.find(" ms - clear noisemap\r\n") != std::string::npos, rgb) << kernel << ": " << printed;
        EXPECT_EQ(printed.empty(), !rgb);
    }
}

// The largest particles: "Größe" 100 % at preview scales 1 and 300 (particle half-width capped at 500
// pixels) on a 7 x 7 image, in place and at 1, 3 and 8 threads.
TEST_F(AnalogGrain, LargestParticlesOnASevenPixelImageRunClean)
{
    const Image in = optest::randomImage(7, 7, 31);
    for (float preview : {1.0f, 300.0f}) {
        SCOPED_TRACE(preview);
        Controls c;
        c.iso = 1.0f;
        c.size = 1.0f;
        c.preview = preview;
        c.maskLevel = 0.6f;
        Image first;
        for (int threads : {1, 3, 8}) {
            optest::ScopedThreads scoped(threads);
            const Image out = grained("MP_calcPixelAnalogGrain", in, c);
            if (threads == 1)
                first = out;
            else
                EXPECT_EQ(out, first);
        }
        EXPECT_NE(first, in);
    }
}

// Run in place equals out of place; the result does not depend on the thread count; in the masked and
// in the blending form.
TEST_F(AnalogGrain, InPlaceAndThreadCountsGiveTheSameResult)
{
    const Image in = optest::randomImage(71, 53, 23);
    for (const char* kernel : kForms) {
        for (float opacity : {100.0f, 60.0f}) {
            SCOPED_TRACE(testing::Message() << kernel << " opacity " << opacity);
            Controls c;
            c.iso = 0.8f;
            c.size = 0.4f;
            c.colour = {1.0f, 0.6f, 0.3f};
            c.maskLevel = 0.7f;
            c.opacity = opacity;
            auto params = analogRecord(c);
            optest::expectSameForEveryThreadCount(kernel, in, *params);
            optest::expectInPlaceEqualsOutOfPlace(kernel, in, *params);
        }
    }
}

// The particles of a cell row are drawn several cells at a time on a vector unit, and small particles away
// from the sides are added with one loop shape per layer; the plain path, one cell and one pixel after the
// other, gives the same grain at every width (every remainder of the cell count over the group, every
// column of the clamp-free rectangle), with weak grain (the clamp-free rectangle) and strong grain, for
// particles of at most eight columns and larger ones.
TEST_F(AnalogGrain, VectorPathsEqualThePlainPathAtEveryWidth)
{
    struct PlainLevel {
        PlainLevel() { MP_VectorSetLevelCap(MP_VECTOR_PLAIN); }
        ~PlainLevel() { MP_VectorSetLevelCap(MP_VECTOR_AVX512); }
    };
    for (float iso : {0.05f, 0.7f}) {
        for (float size : {0.0f, 0.251f, 0.35f, 0.5f}) {
            for (int w = 1; w <= 67; ++w) {
                SCOPED_TRACE(testing::Message() << "width " << w << " size " << size << " iso " << iso);
                const Image in = optest::randomImage(w, 40, w);
                Controls c;
                c.iso = iso;
                c.size = size;
                const Image vector = grained("MP_calcPixelAnalogGrain", in, c);
                Image plain;
                {
                    PlainLevel level;
                    plain = grained("MP_calcPixelAnalogGrain", in, c);
                }
                ASSERT_EQ(vector, plain);
                if (w == 67) {
                    EXPECT_NE(vector, in);
                }
            }
        }
    }
}

// The HSV and HSL forms' vector rows against their plain rows, bit for bit: every width up to 67, weak and
// strong grain (lightness and value held at 0 and 1), a tinted grain colour, a partial mask, and an image of a
// few levels (greys, tied channels) beside a random one.
TEST_F(AnalogGrain, ColourFormsVectorRowsEqualThePlainRows)
{
    struct Case {
        const char* name;
        Controls controls;
        uint16_t levelStep;  // samples rounded down to multiples of it; 1 keeps them
    };
    Controls weak;
    weak.iso = 0.05f;
    Controls tinted;
    tinted.iso = 0.7f;
    tinted.size = 0.5f;
    tinted.colour = {1.0f, 0.4f, 0.7f};
    tinted.maskLevel = 0.6f;
    Controls strong;
    strong.iso = 1.0f;
    strong.size = 0.0f;
    const Case cases[] = {{"weak", weak, 1}, {"tinted", tinted, 1}, {"strong", strong, 1},
                          {"few levels", tinted, 16384}};
    for (const char* kernel : {kForms[1], kForms[2]})
        for (const Case& c : cases)
            for (int w = 1; w <= 67; ++w) {
                SCOPED_TRACE(std::string(kernel) + " " + c.name + " width " + std::to_string(w));
                Image in = optest::randomImage(w, 1 + w % 9, 500 + w);
                for (uint16_t& v : in.pixels)
                    v = static_cast<uint16_t>(v - v % c.levelStep);
                const Image vector = grained(kernel, in, c.controls);
                optest::ScopedVectorCap plain;
                ASSERT_EQ(vector, grained(kernel, in, c.controls));
            }
}

}  // namespace
