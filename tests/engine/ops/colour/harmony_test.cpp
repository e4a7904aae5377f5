// Colour schemes: the picture of a texture slot made into a colour lattice that recolours the image; the
// vector picture statistics against the plain ones.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/buffers.h"
#include "engine/core/texslots.h"
#include "engine/ops/colour/drivers.h"
#include "engine/ops/op_test_util.h"

namespace {

using optest::Image;

constexpr int kN = 17;

struct Scheme {
    const char* kernel;
    int firstSlot;
    int lastSlot;
};

const Scheme kSchemes[] = {
    {"MP_calcPixelColorAHarmonic", 880, 889}, {"MP_calcPixelColorBHarmonic", 690, 701},
    {"MP_calcPixelColorCHarmonic", 710, 719}, {"MP_calcPixelColorDHarmonic", 950, 979},
    {"MP_calcPixelColorHarmonic", 950, 979},
};

// A picture of width x height pixels given per pixel by fill(x, y, rgb), registered in a slot (the slot
// owns the malloc'ed block) and freed at the end of the test.
class Pictures : public testing::Test {
protected:
    template <class Fill>
    void put(int slot, int width, int height, Fill fill, int bytesPerPixel = 6)
    {
        void* block = std::malloc(static_cast<size_t>(width) * height * bytesPerPixel);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                unsigned rgb[3];
                fill(x, y, rgb);
                const size_t i = (static_cast<size_t>(y) * width + x) * 3;
                for (int c = 0; c < 3; ++c) {
                    if (bytesPerPixel == 6)
                        static_cast<uint16_t*>(block)[i + c] = static_cast<uint16_t>(rgb[c]);
                    else
                        static_cast<uint8_t*>(block)[i + c] = static_cast<uint8_t>(rgb[c] >> 8);
                }
            }
        ASSERT_EQ(MP_UI_SetTexture(slot, width, height, block, bytesPerPixel), MP_SUCCESS);
        slots_.push_back(slot);
    }
    void putGrey(int slot, int bytesPerPixel = 6)
    {
        put(slot, 23, 9, [](int x, int y, unsigned* rgb) { rgb[0] = rgb[1] = rgb[2] = (x * 2777u + y * 5003u) % 65536u; },
            bytesPerPixel);
    }
    void putColourful(int slot)
    {
        put(slot, 31, 17, [](int x, int y, unsigned* rgb) {
            rgb[0] = (x * 2111u) % 65536u;
            rgb[1] = (y * 3907u) % 65536u;
            rgb[2] = ((x + y) * 1301u) % 65536u;
        });
    }
    void TearDown() override
    {
        for (int slot : slots_)
            MP_UI_FreeTexture(slot);
    }

private:
    std::vector<int> slots_;
};

// The catalogue defaults of the schemes, with the given picture position and intensity.
std::unique_ptr<MP_Params> schemeRecord(float type, float intensity)
{
    auto p = optest::newParams();
    p->p[0][0] = type;
    p->p[1][0] = intensity;
    p->p[2][0] = p->p[3][0] = p->p[4][0] = 0.5f;
    p->p[5][0] = p->p[6][0] = 1.0f;
    optest::setLayer(*p, 7, 0.0f, 100.0f);
    return p;
}

bool allGrey(const Image& img)
{
    for (size_t i = 0; i < img.pixels.size(); i += 3)
        if (img.pixels[i] != img.pixels[i + 1] || img.pixels[i] != img.pixels[i + 2])
            return false;
    return true;
}

TEST_F(Pictures, GreyPictureGivesAGreyLattice)
{
    std::vector<uint16_t> picture(23 * 9 * 3);
    for (size_t i = 0; i < picture.size(); i += 3)
        picture[i] = picture[i + 1] = picture[i + 2] = static_cast<uint16_t>(i * 911 % 65536);
    std::vector<float> lattice(kN * kN * kN * 3);
    ASSERT_EQ(MP_calcTextureToLUT(picture.data(), 23, 9, lattice.data(), kN), MP_SUCCESS);
    for (size_t i = 0; i < lattice.size(); i += 3) {
        ASSERT_EQ(lattice[i], lattice[i + 1]) << i / 3;
        ASSERT_EQ(lattice[i], lattice[i + 2]) << i / 3;
    }
}

// Red levels 0, 1000 ... 16000 (grey pixels): the quantile points are 0 at index 0, 7000 at the middle
// (the first level with at least trunc(8 * 17 / 16) = 8 pixels at or below it) and 16000 at the end, and
// the grey diagonal follows (Q * 0.4 / 65536 + i / 16 * 0.6)^E with E = (0.5 - Q[8] / 65536) * 1.1 + 1.
TEST_F(Pictures, LatticeFollowsThePicturesQuantilesAndMedian)
{
    std::vector<uint16_t> picture;
    for (int k = 16; k >= 0; --k)
        picture.insert(picture.end(), 3, static_cast<uint16_t>(k * 1000));
    std::vector<float> lattice(kN * kN * kN * 3);
    ASSERT_EQ(MP_calcTextureToLUT(picture.data(), 17, 1, lattice.data(), kN), MP_SUCCESS);
    const float e = (0.5f - 7000.0f / 65536.0f) * 1.1f + 1.0f;
    const struct {
        int i;
        float q;
    } cases[] = {{0, 0.0f}, {8, 7000.0f}, {16, 16000.0f}};
    for (const auto& c : cases) {
        const float expected = std::pow(c.q * 0.4f / 65536.0f + c.i / 16.0f * 0.6f, e);
        const float* entry = &lattice[3 * (c.i + kN * c.i + kN * kN * c.i)];
        EXPECT_NEAR(entry[0], expected, 1e-5f) << c.i;
    }
}

// One colour (orange): lattice colours of its hue keep their saturation, far hues (blue) turn grey.
TEST_F(Pictures, HuesThePictureLacksTurnGrey)
{
    std::vector<uint16_t> picture(8 * 8 * 3);
    for (size_t i = 0; i < picture.size(); i += 3)
        picture[i] = 40000, picture[i + 1] = 20000, picture[i + 2] = 10000;
    std::vector<float> lattice(kN * kN * kN * 3);
    ASSERT_EQ(MP_calcTextureToLUT(picture.data(), 8, 8, lattice.data(), kN), MP_SUCCESS);
    const float* blue = &lattice[3 * (0 + kN * 0 + kN * kN * 16)];
    EXPECT_EQ(blue[0], blue[1]);
    EXPECT_EQ(blue[0], blue[2]);
    const float* orange = &lattice[3 * (16 + kN * 8 + kN * kN * 4)];
    EXPECT_GT(orange[0], orange[1] + 0.05f);
    EXPECT_GT(orange[1], orange[2] + 0.05f);
}

// Each scheme at "Typ" 1 (and beyond) takes its last slot; at intensity 1 a grey picture there, 16-bit or
// 8-bit, makes the image grey. At "Typ" 0 the first slot is empty and the image passes through.
TEST_F(Pictures, TypeChoosesTheSlotAndAGreyPictureMakesTheImageGrey)
{
    const Image in = optest::randomImage(37, 21, 5);
    for (int bytesPerPixel : {6, 3}) {
        for (const Scheme& scheme : kSchemes) {
            SCOPED_TRACE(testing::Message() << scheme.kernel << " " << bytesPerPixel);
            MP_UI_FreeTexture(scheme.lastSlot);
            putGrey(scheme.lastSlot, bytesPerPixel);
            for (float type : {1.0f, 7.0f}) {
                const Image out = optest::applied(scheme.kernel, in, *schemeRecord(type, 1.0f));
                EXPECT_TRUE(allGrey(out)) << type;
                EXPECT_NE(out, in);
            }
            EXPECT_EQ(optest::applied(scheme.kernel, in, *schemeRecord(0.0f, 1.0f)), in);
        }
    }
}

TEST_F(Pictures, EmptySlotPassesTheImageThrough)
{
    const Image in = optest::randomImage(19, 7, 9);
    auto params = schemeRecord(0.3f, 0.7f);
    EXPECT_EQ(optest::applied("MP_calcPixelColorAHarmonic", in, *params), in);
    Image work = in;
    EXPECT_EQ(optest::run("MP_calcPixelColorAHarmonic", work, work, *params), MP_SUCCESS);
    EXPECT_EQ(work, in);
}

// At intensity 0 the graded lattice is the identity whatever the other sliders say.
TEST_F(Pictures, IntensityZeroKeepsTheImage)
{
    putColourful(950);
    const Image in = optest::randomImage(41, 13, 17);
    auto params = schemeRecord(0.0f, 0.0f);
    params->p[2][0] = 0.9f, params->p[3][0] = 0.2f, params->p[4][0] = 0.8f, params->p[5][0] = 0.0f;
    const Image out = optest::applied("MP_calcPixelColorDHarmonic", in, *params);
    for (size_t i = 0; i < in.pixels.size(); ++i)
        ASSERT_TRUE(out.pixels[i] == in.pixels[i] || out.pixels[i] + 1 == in.pixels[i]) << i;
}

// "Typ" t = (slot - first) / steps gives back its slot (the 0.05 before truncation).
TEST_F(Pictures, StoredPositionGivesBackItsSlot)
{
    putGrey(883);
    const Image in = optest::randomImage(11, 5, 3);
    EXPECT_TRUE(allGrey(optest::applied("MP_calcPixelColorAHarmonic", in, *schemeRecord(3.0f / 9.0f, 1.0f))));
    EXPECT_EQ(optest::applied("MP_calcPixelColorAHarmonic", in, *schemeRecord(2.0f / 9.0f, 1.0f)), in);
}

std::unique_ptr<MP_Params> busyRecord(bool blending)
{
    auto p = schemeRecord(0.0f, 0.8f);
    p->p[2][0] = 0.6f, p->p[3][0] = 0.7f, p->p[4][0] = 0.4f, p->p[5][0] = 0.3f, p->p[6][0] = 0.2f;
    optest::setLayer(*p, 7, blending ? 3.0f : 0.0f, blending ? 60.0f : 100.0f);
    return p;
}

TEST_F(Pictures, InPlaceEqualsOutOfPlace)
{
    putColourful(880);
    const Image in = optest::randomImage(45, 23, 11);
    for (bool blending : {false, true}) {
        SCOPED_TRACE(blending ? "blending" : "plain");
        optest::expectInPlaceEqualsOutOfPlace("MP_calcPixelColorAHarmonic", in, *busyRecord(blending));
    }
}

TEST_F(Pictures, ResultDoesNotDependOnTheThreadCount)
{
    putColourful(880);
    const Image in = optest::randomImage(61, 150, 23);
    for (bool blending : {false, true}) {
        SCOPED_TRACE(blending ? "blending" : "plain");
        optest::expectSameForEveryThreadCount("MP_calcPixelColorAHarmonic", in, *busyRecord(blending));
    }
}

// Work memory that cannot be had (the lattice histograms, or the blend's work image) passes the image
// through unchanged rather than writing half a result.
TEST_F(Pictures, RefusedWorkMemoryPassesTheImageThrough)
{
    putColourful(880);
    const Image in = optest::randomImage(27, 13, 29);
    for (bool blending : {false, true}) {
        SCOPED_TRACE(blending ? "blending" : "plain");
        for (bool inPlace : {false, true}) {
            Image source = in;
            Image separate(in.width, in.height);
            Image& out = inPlace ? source : separate;
            auto params = busyRecord(blending);
            MP_RefuseNextAllocations(1);
            EXPECT_EQ(optest::run("MP_calcPixelColorAHarmonic", source, out, *params), MP_SUCCESS);
            MP_RefuseNextAllocations(0);
            EXPECT_EQ(out, in);
        }
    }
}

// The lattice of the vector picture statistics against the plain one, bit for bit: one-row pictures of every
// pixel count up to 67 (no group of eight, one, several, with leftovers of every length) and pictures of
// several rows (several row bands), random, of a few levels (greys, tied channels) and of one level, at two
// lattice sizes; and a picture of more pixels than one parallel step takes.
TEST(HarmonyLattice, VectorStatisticsEqualThePlainOnes)
{
    const auto expectSame = [](Image picture, uint16_t levelStep, int n) {
        for (uint16_t& v : picture.pixels)
            v = static_cast<uint16_t>(v - v % levelStep);
        std::vector<float> vector(3 * n * n * n), plain(vector.size());
        ASSERT_EQ(MP_calcTextureToLUT(picture.data(), picture.width, picture.height, vector.data(), n), MP_SUCCESS);
        {
            optest::ScopedVectorCap cap;
            ASSERT_EQ(MP_calcTextureToLUT(picture.data(), picture.width, picture.height, plain.data(), n),
                      MP_SUCCESS);
        }
        ASSERT_EQ(0, std::memcmp(vector.data(), plain.data(), vector.size() * sizeof(float)));
    };
    for (int n : {kN, 5})
        for (uint16_t levelStep : {uint16_t{1}, uint16_t{16384}, uint16_t{65535}})
            for (int pixels = 1; pixels <= 67; ++pixels)
                for (int rows : {1, 1 + pixels % 29}) {
                    SCOPED_TRACE("lattice " + std::to_string(n) + " step " + std::to_string(levelStep) + " picture " +
                                 std::to_string(pixels) + "x" + std::to_string(rows));
                    expectSame(optest::randomImage(pixels, rows, 900 + pixels), levelStep, n);
                }
    SCOPED_TRACE("large picture");
    expectSame(optest::randomImage(1031, 1100, 5), 1, kN);
}

// An 8-bit picture takes the same vector statistics as a 16-bit one.
TEST_F(Pictures, EightBitPictureGivesTheSameImageOnBothPaths)
{
    put(880, 37, 3, [](int x, int y, unsigned* rgb) {
        rgb[0] = (x * 7919u + y * 104729u) % 65536u;
        rgb[1] = (x * 3571u) % 65536u;
        rgb[2] = ((x + 2 * y) * 2333u) % 65536u;
    }, 3);
    const Image in = optest::randomImage(29, 11, 31);
    for (bool blending : {false, true}) {
        SCOPED_TRACE(blending ? "blending" : "plain");
        const Image vector = optest::applied("MP_calcPixelColorAHarmonic", in, *busyRecord(blending));
        optest::ScopedVectorCap plain;
        EXPECT_EQ(vector, optest::applied("MP_calcPixelColorAHarmonic", in, *busyRecord(blending)));
    }
}

}  // namespace
