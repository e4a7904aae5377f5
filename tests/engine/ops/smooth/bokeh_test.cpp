// Bokeh blur and bokeh light with synthetic aperture shapes (a disc and a hexagon): the turn at the start of
// a video, the saturation, the brightness weighting, local shapes, empty and unusual texture slots, images
// too small to reduce, and what every driver keeps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/buffers.h"
#include "engine/core/settings/video.h"
#include "engine/core/texslots.h"
#include "engine/ops/footprint_test_util.h"
#include "engine/ops/op_test_util.h"
#include "engine/ops/smooth/drivers.h"

namespace {

using optest::filled;
using optest::Image;

constexpr const char* kBlur = "MP_calcPixelBokehBlur";
constexpr const char* kLight = "MP_calcPixelBokehLight";

// A size x size shape of full density (green 0xFF00) inside `inside`, 16-bit or 8-bit, into a slot.
template <class Inside>
void setShape(int slot, int width, int height, int bytesPerPixel, Inside inside)
{
    void* block = std::malloc(static_cast<size_t>(width) * height * bytesPerPixel);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const bool in = inside(x - width / 2, y - height / 2);
            const size_t i = 3 * (static_cast<size_t>(y) * width + x);
            for (int k = 0; k < 3; ++k) {
                if (bytesPerPixel == 6)
                    static_cast<uint16_t*>(block)[i + k] = in ? 0xFF00 : 0;
                else
                    static_cast<uint8_t*>(block)[i + k] = in ? 0xFF : 0;
            }
        }
    ASSERT_EQ(MP_UI_SetTexture(slot, width, height, block, bytesPerPixel), MP_SUCCESS);
}

auto disc(int r)
{
    return [r](int x, int y) { return x * x + y * y <= r * r; };
}

auto hexagon(int r)
{
    return [r](int x, int y) {
        const double ax = std::abs(x), ay = std::abs(y);
        return ay <= r * 0.866 && ax * 0.866 + ay * 0.5 <= r * 0.866;
    };
}

// The gather mode for one scope (0 chooses, 1 the sample loop, 2 the runs).
struct ScopedGather {
    explicit ScopedGather(int mode) { MP_BokehSetGatherMode(mode); }
    ~ScopedGather() { MP_BokehSetGatherMode(0); }
};

class Bokeh : public ::testing::Test {
protected:
    void SetUp() override
    {
        setShape(68, 33, 33, 6, disc(15));      // blur shape 0
        setShape(69, 33, 33, 6, hexagon(15));   // blur shape 1
        setShape(71, 300, 200, 3, disc(90));    // blur shape 3: wider than 255, 8-bit
        setShape(72, 300, 200, 6, hexagon(90)); // blur shape 4: wider than 255, 16-bit
        setShape(660, 33, 33, 6, disc(15));     // light shape 0
        MP_UI_FreeTexture(70);                  // blur shape 2: empty
    }
    void TearDown() override
    {
        for (int slot : {68, 69, 71, 72, 660})
            MP_UI_FreeTexture(slot);
    }
};

// Shape n of the blur sits at slider value n / 31, of the light at n / 17.
std::unique_ptr<MP_Params> record(float shape, float glow = 0.25f, float saturation = 0.5f, float precision = 0.5f)
{
    auto p = optest::newParams();
    p->previewscalingfactor = 1.0f;
    p->p[0][0] = shape;
    p->p[1][0] = 0.5f;
    p->p[2][0] = 0.5f;
    p->p[3][0] = glow;
    p->p[4][0] = saturation;
    p->p[5][0] = precision;
    optest::setLayer(*p, 6, 0.0f, 100.0f);
    return p;
}

// At the start of a video the turn is the angle control; two seconds in, each shape has turned back by
// 2 * its own speed of 0.06 .. 0.10 turns a second, the same on every call.
TEST_F(Bokeh, TurnEqualsTheAngleAtTheStartOfAVideo)
{
    MP_UI_SetVideoFrameRate(25.0f);
    for (int light : {0, 1})
        for (int shape : {0, 5})
            for (float angle : {0.1f, 0.5f, 0.8f}) {
                MP_UI_SetVideoFrameNumber(0);
                EXPECT_NEAR(MP_bokehTurn(shape, light, angle), angle, 1e-6f);
                MP_UI_SetVideoFrameNumber(50);
                const float turned = MP_bokehTurn(shape, light, angle);
                EXPECT_EQ(MP_bokehTurn(shape, light, angle), turned);
                const float back = std::fmod(angle - turned + 1.0f, 1.0f);
                EXPECT_GE(back, 0.12f - 1e-5f);
                EXPECT_LE(back, 0.20f + 1e-5f);
            }
    MP_UI_SetVideoFrameNumber(0);
}

// On a flat colour the bokeh is the colour itself: saturation 0.5 keeps it, 0 makes it grey, 1 doubles its
// distance from grey.
TEST_F(Bokeh, SaturationMovesTheBokehFromGrey)
{
    const Image in = filled(60, 40, {30000, 20000, 10000});
    const double grey = 20000 * 0.9999;
    for (auto [saturation, factor] : {std::pair{0.5f, 1.0}, std::pair{0.0f, 0.0}, std::pair{1.0f, 2.0}}) {
        SCOPED_TRACE(saturation);
        const Image out = optest::applied(kBlur, in, *record(0.0f, 0.25f, saturation));
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(out.at(30, 20)[k], grey + factor * (in.at(30, 20)[k] - grey), 30.0);
    }
}

// Brightness weighting 0 weighs every pixel alike, so the blur is linear in the image: the bokeh of a sum
// is the sum of the bokehs. A brightness weighting above 0 lets bright pixels dominate, so it is not. In the
// light it returns the source.
TEST_F(Bokeh, NoBrightnessWeightingBlursEveryPixelAlike)
{
    const Image a = optest::randomImage(80, 60, 1);
    Image b(80, 60);
    for (int y = 20; y < 40; ++y)
        for (int x = 30; x < 50; ++x)
            std::fill(b.at(x, y), b.at(x, y) + 3, 30000);
    Image half = a;
    for (uint16_t& v : half.pixels)
        v /= 2;
    Image sum = half;
    for (size_t i = 0; i < sum.pixels.size(); ++i)
        sum.pixels[i] = static_cast<uint16_t>(sum.pixels[i] + b.pixels[i]);
    auto deviation = [&](float glow) {
        const auto p = record(1.0f / 31.0f, glow);
        const Image x = optest::applied(kBlur, half, *p), y = optest::applied(kBlur, b, *p),
                    z = optest::applied(kBlur, sum, *p);
        int worst = 0;
        for (size_t i = 0; i < z.pixels.size(); ++i)
            worst = std::max(worst, std::abs(z.pixels[i] - x.pixels[i] - y.pixels[i]));
        return worst;
    };
    EXPECT_LE(deviation(0.0f), 6);
    EXPECT_GT(deviation(0.5f), 1000);
    EXPECT_EQ(optest::applied(kLight, a, *record(0.0f, 0.0f)), optest::roundTripped(a));
}

// Where the local-shape opacity is 0 the source stays (through the float path).
TEST_F(Bokeh, ZeroShapeOpacityKeepsTheSource)
{
    const Image in = optest::randomImage(80, 60, 2);
    for (const char* kernel : {kBlur, kLight}) {
        auto p = record(0.0f);
        const float shape[8] = {1, 0.2f, 0.2f, 0.5f, 0.5f, 1, 0.25f, 0.5f};  // a disc on the left half
        std::copy(shape, shape + 8, p->p[7]);
        const Image out = optest::applied(kernel, in, *p);
        for (int y = 0; y < 60; ++y)
            for (int x = 60; x < 80; ++x)
                for (int k = 0; k < 3; ++k)
                    ASSERT_EQ(out.at(x, y)[k], optest::roundTrip(in.at(x, y)[k])) << kernel << " " << x << "," << y;
        EXPECT_NE(out.at(20, 30)[0], optest::roundTrip(in.at(20, 30)[0]));
    }
}

// An empty slot says so and writes nothing; shapes wider than 255 pixels, of 8 or 16 bits, blur cleanly;
// an image whose reduced copy has no pixel (3 x 3 at the lowest precision) comes back as it was.
TEST_F(Bokeh, UnusualSlotsAndImages)
{
    Image in = optest::randomImage(50, 40, 3);
    Image out = optest::randomImage(50, 40, 4);
    const Image before = out;
    auto empty = record(2.0f / 31.0f);
    EXPECT_EQ(optest::run(kBlur, in, out, *empty), MP_OUTOFMEMORY);
    EXPECT_EQ(out, before);
    for (float shape : {3.0f / 31.0f, 4.0f / 31.0f}) {
        auto p = record(shape);
        p->p[1][0] = 0.1f;
        Image wide(50, 40);
        EXPECT_EQ(optest::run(kBlur, in, wide, *p), MP_SUCCESS);
        EXPECT_NE(wide, in);
    }
    const Image tiny = optest::randomImage(3, 3, 5);
    for (const char* kernel : {kBlur, kLight})
        EXPECT_EQ(optest::applied(kernel, tiny, *record(0.0f, 0.25f, 0.5f, 0.0f)), tiny) << kernel;
}

TEST_F(Bokeh, EveryDriverProperty)
{
    const Image in = optest::randomImage(45, 37, 6);
    for (const char* kernel : {kBlur, kLight})
        for (bool blended : {false, true}) {
            SCOPED_TRACE(std::string(kernel) + (blended ? " blended" : ""));
            auto p = record(0.0f, 0.6f, 0.3f);
            if (blended) {
                optest::setLayer(*p, 6, 1.0f, 70.0f);
                const float shape[8] = {1, 0.3f, 0.3f, 0.5f, 0.5f, 1, 0.5f, 0.5f};
                std::copy(shape, shape + 8, p->p[7]);
            }
            optest::expectInPlaceEqualsOutOfPlace(kernel, in, *p);
            optest::expectSameForEveryThreadCount(kernel, in, *p);
            for (auto [w, h] : {std::pair{1, 1}, std::pair{1, 9}, std::pair{9, 1}, std::pair{4, 30}}) {
                Image tiny = optest::randomImage(w, h, 7);
                Image out(w, h);
                auto copy = std::make_unique<MP_Params>(*p);
                EXPECT_EQ(optest::run(kernel, tiny, out, *copy), MP_SUCCESS);
            }
            Image source = in;
            Image out = optest::randomImage(45, 37, 8);
            const Image before = out;
            auto copy = std::make_unique<MP_Params>(*p);
            MP_RefuseNextAllocations(1);
            EXPECT_EQ(optest::run(kernel, source, out, *copy), MP_OUTOFMEMORY);
            MP_RefuseNextAllocations(0);
            EXPECT_EQ(out, before);
        }
}

// The vector gather takes eight reduced pixels at a time whose kernels lie inside the row; at every reduced
// width from 1 to 67 (kernels wider than the row, one group, groups beside edge pixels) the picture has the
// same bits as with the plain loop, for even and odd kernels, a small and a wide shape and the light.
TEST_F(Bokeh, VectorRowsEqualThePlainRows)
{
    ScopedGather samples(1);
    struct Case {
        const char* name;
        const char* kernel;
        float shape;
        float size;
    };
    const Case cases[] = {
        {"disc", kBlur, 0.0f, 0.1f},
        {"hexagon", kBlur, 1.0f / 31.0f, 0.2f},
        {"wide shape", kBlur, 4.0f / 31.0f, 0.02f},
        {"light", kLight, 0.0f, 0.11f},
    };
    for (const Case& c : cases) {
        auto p = record(c.shape, 0.4f, 0.3f, 1.0f);
        p->p[1][0] = c.size;
        for (int w = 1; w <= 67; ++w) {
            SCOPED_TRACE(std::string(c.name) + " reduced width " + std::to_string(w));
            const Image in = optest::randomImage(2 * w, 2 * (3 + w % 5), 400 + w);
            const Image vector = optest::applied(c.kernel, in, *p);
            optest::ScopedVectorCap plain;
            ASSERT_EQ(vector, optest::applied(c.kernel, in, *p));
        }
    }
}

// The gather by runs of one density sums what the sample loop sums, within one step of 16 bits: hard and
// graded shapes, turned so that their edges are soft, kernels from a few pixels to wider than the reduced
// image (every pixel an edge pixel), a shape wider than the kernel (samples skip texture columns), even
// and odd kernels, local shapes (their soft rim shrinks the kernel), on pictures whose rows and columns all
// reach an edge somewhere; with and without the vector loop of the runs.
TEST_F(Bokeh, RunsEqualTheSamples)
{
    // Blur shape 5: density falling from the centre in 16 rings, so a row has many segments. The slot
    // takes the block over.
    {
        auto* rings = static_cast<uint16_t*>(std::malloc(41 * 29 * 6));
        for (int y = 0; y < 29; ++y)
            for (int x = 0; x < 41; ++x) {
                const double r = std::hypot(x - 20.0, (y - 14.0) * 1.4);
                const int level = r < 20.0 ? 15 - static_cast<int>(r * 0.75) : 0;
                for (int k = 0; k < 3; ++k)
                    rings[3 * (static_cast<size_t>(y) * 41 + x) + k] = static_cast<uint16_t>(std::max(level, 0) * 0x1100);
            }
        ASSERT_EQ(MP_UI_SetTexture(73, 41, 29, rings, 6), MP_SUCCESS);
    }
    struct Case {
        const char* name;
        const char* kernel;
        float shape, size, angle;
        bool local = false;
    };
    const Case cases[] = {
        {"small disc", kBlur, 0.0f, 0.1f, 0.5f},
        {"turned hexagon", kBlur, 1.0f / 31.0f, 0.3f, 0.37f},
        {"hexagon wider than the picture", kBlur, 1.0f / 31.0f, 0.8f, 0.2f},
        {"shape wider than the kernel", kBlur, 4.0f / 31.0f, 0.03f, 0.5f},
        {"rings", kBlur, 5.0f / 31.0f, 0.4f, 0.45f},
        {"light, odd kernel", kLight, 0.0f, 0.33f, 0.3f},
        {"rings in a local shape", kBlur, 5.0f / 31.0f, 0.4f, 0.45f, true},
        {"light in a local shape", kLight, 0.0f, 0.33f, 0.3f, true},
    };
    for (const Case& c : cases)
        for (auto [w, h] : {std::pair{90, 70}, std::pair{37, 101}}) {
            SCOPED_TRACE(std::string(c.name) + " " + std::to_string(w) + " x " + std::to_string(h));
            auto p = record(c.shape, 0.4f, 0.3f, 1.0f);
            p->p[1][0] = c.size;
            p->p[2][0] = c.angle;
            if (c.local) {
                const float shape[8] = {1, 0.3f, 0.3f, 0.45f, 0.5f, 1, 0.6f, 0.5f};  // a soft disc
                std::copy(shape, shape + 8, p->p[7]);
            }
            const Image in = optest::randomImage(w, h, 900 + w);
            Image bySamples, byRuns, byPlainRuns;
            {
                ScopedGather samples(1);
                bySamples = optest::applied(c.kernel, in, *p);
            }
            {
                ScopedGather runs(2);
                byRuns = optest::applied(c.kernel, in, *p);
                optest::ScopedVectorCap plain;
                byPlainRuns = optest::applied(c.kernel, in, *p);
            }
            int worst = 0, changed = 0;
            for (size_t i = 0; i < byRuns.pixels.size(); ++i) {
                worst = std::max(worst, std::abs(byRuns.pixels[i] - bySamples.pixels[i]));
                changed += bySamples.pixels[i] != in.pixels[i];
            }
            EXPECT_LE(worst, 1);
            EXPECT_GT(changed, static_cast<int>(in.pixels.size()) / (c.local ? 5 : 2));
            EXPECT_EQ(byPlainRuns, byRuns);
        }
    MP_UI_FreeTexture(73);
}

}  // namespace
