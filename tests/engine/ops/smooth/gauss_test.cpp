// Gauss smoothing and its colour variant: radii below the blur's reach, the blur's proportion to the image
// size, grey staying grey, and a blur whose work memory is refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/buffers.h"
#include "engine/core/mathutil.h"
#include "engine/ops/frame/frame_test_util.h"
#include "engine/ops/op_test_util.h"
#include "engine/ops/smooth/velvet_bands.h"

namespace {

using optest::Image;

constexpr const char* kGauss = "MP_calcPixelGaussSmooth";
constexpr const char* kColour = "MP_calcPixelGaussSaturationSmooth";

std::unique_ptr<MP_Params> record(float radius)
{
    auto p = optest::newParams();
    p->p[0][0] = radius;
    optest::setLayer(*p, 1, 0.0f, 100.0f);
    return p;
}

// The colour variant's pixel rebuilt from its own hue, saturation and lightness.
Image rebuilt(const Image& in)
{
    Image out(in.width, in.height);
    for (size_t i = 0; i < in.pixels.size(); i += 3) {
        float c[3], h, s, l, r[3];
        for (int k = 0; k < 3; ++k)
            c[k] = in.pixels[i + k] * 1.5259022e-05f;
        MP_RGBtoHSL(c[0], c[1], c[2], &h, &s, &l);
        MP_HSLtoRGB(h, std::sqrt(s * s), l, &r[0], &r[1], &r[2]);
        for (int k = 0; k < 3; ++k)
            out.pixels[i + k] = static_cast<uint16_t>(std::clamp(r[k], 0.0f, 1.0f) * 65535.0f);
    }
    return out;
}

// p0 = 0, and any p0 whose radius stays below 4 (a quarter per box pass rounds to 0), leave the blur equal
// to the source: the Gauss blur returns the source, the colour variant the source's own rebuild.
TEST(GaussSmooth, RadiusBelowFourKeepsTheSource)
{
    const Image in = optest::randomImage(40, 30, 41);
    for (float radius : {0.0f, 0.1f}) {  // R = 0, and trunc(30 * 0.1^1.3 * 0.48) = 0.72 -> 0
        SCOPED_TRACE(radius);
        EXPECT_EQ(optest::applied(kGauss, in, *record(radius)), in);
        EXPECT_EQ(optest::applied(kColour, in, *record(radius)), rebuilt(in));
    }
    const Image small = optest::randomImage(40, 12, 42);
    EXPECT_EQ(optest::applied(kGauss, small, *record(0.6f)), small);  // 12 * 0.6^1.3 * 0.48 = 2.9
}

// A vertical edge blurred on the full image and on a half-size preview: the preview's profile across the
// edge matches the full one's at the same fraction of the width.
TEST(GaussSmooth, PreviewAndFullImageBlurInProportion)
{
    auto edge = [](int w, int h) {
        Image img(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                std::fill(img.at(x, y), img.at(x, y) + 3, x < w / 2 ? 10000 : 50000);
        return img;
    };
    const Image full = optest::applied(kGauss, edge(400, 240), *record(0.3f));
    const Image preview = optest::applied(kGauss, edge(200, 120), *record(0.3f));
    for (int x = 0; x < 200; x += 5) {
        const int a = full.at(2 * x, 120)[0], b = preview.at(x, 60)[0];
        EXPECT_NEAR(a, b, 2000) << x;  // 5 % of the step
    }
    EXPECT_GT(full.at(200 - 10, 120)[0], 11000);  // the edge is blurred
}

TEST(GaussSmooth, GreyStaysGreyInTheColourVariant)
{
    Image in = optest::randomImage(50, 40, 43);
    for (size_t i = 0; i < in.pixels.size(); i += 3)
        in.pixels[i + 1] = in.pixels[i + 2] = in.pixels[i];
    const Image out = optest::applied(kColour, in, *record(0.5f));
    for (size_t i = 0; i < out.pixels.size(); i += 3) {
        ASSERT_EQ(out.pixels[i], out.pixels[i + 1]) << i;
        ASSERT_EQ(out.pixels[i], out.pixels[i + 2]) << i;
    }
}

// With a radius that really blurs a colourful picture, every pixel of the colour variant keeps its own
// lightness and takes the hue of the plain blur at the same place, with the geometric mean of the two
// saturations.
TEST(GaussSmooth, ColourVariantKeepsTheSourceLightnessAndTakesTheBlurredHue)
{
    // Colour patches of 8 x 8 pixels with a little noise: the blur mixes neighbouring hues.
    Image in = optest::randomImage(64, 48, 48);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x) {
            const int patch = (x / 8) * 7 + (y / 8) * 3;
            uint16_t* p = in.at(x, y);
            p[0] = static_cast<uint16_t>((patch * 9973) % 50000 + p[0] % 4000);
            p[1] = static_cast<uint16_t>((patch * 7919) % 50000 + p[1] % 4000);
            p[2] = static_cast<uint16_t>((patch * 6007) % 50000 + p[2] % 4000);
        }
    const Image blurred = optest::applied(kGauss, in, *record(0.6f));
    const Image out = optest::applied(kColour, in, *record(0.6f));
    ASSERT_NE(blurred, in);
    const auto hsl = [](const uint16_t* p, float* h, float* s, float* l) {
        MP_RGBtoHSL(p[0] * 1.5259022e-05f, p[1] * 1.5259022e-05f, p[2] * 1.5259022e-05f, h, s, l);
    };
    int hueDiffersFromSource = 0;
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x) {
            float hs, ss, ls, hb, sb, lb, hr, sr, lr;
            hsl(in.at(x, y), &hs, &ss, &ls);
            hsl(blurred.at(x, y), &hb, &sb, &lb);
            hsl(out.at(x, y), &hr, &sr, &lr);
            ASSERT_NEAR(lr, ls, 2e-4f) << x << ", " << y << ": the lightness is the source's";
            const float s = std::sqrt(ss * sb);
            ASSERT_NEAR(sr, s, 2e-3f) << x << ", " << y;
            // Hue is defined where the colour is neither grey nor near black or white.
            if (s > 0.1f && lr > 0.05f && lr < 0.95f) {
                const float d = std::fabs(hr - hb);
                ASSERT_LT(std::min(d, 1.0f - d), 0.01f) << x << ", " << y << ": the hue is the blur's";
                const float e = std::fabs(hs - hb);
                hueDiffersFromSource += std::min(e, 1.0f - e) > 0.02f ? 1 : 0;
            }
        }
    EXPECT_GT(hueDiffersFromSource, 100) << "the blur must change hues for the test to see which one is taken";
}

// The blur's work image is refused: the run says so and writes nothing.
TEST(GaussSmooth, RefusedBlurMemoryReturnsAnErrorAndLeavesTheDestination)
{
    Image in = optest::randomImage(60, 50, 44);
    for (const char* kernel : {kGauss, kColour}) {
        SCOPED_TRACE(kernel);
        Image out = optest::randomImage(60, 50, 45);
        const Image before = out;
        auto p = record(0.5f);
        MP_RefuseNextAllocations(1);
        EXPECT_EQ(optest::run(kernel, in, out, *p), MP_OUTOFMEMORY);
        MP_RefuseNextAllocations(0);
        EXPECT_EQ(out, before);
    }
}

// The blur's rows and columns in vector kernels against the plain loops, on one worker (one walk down the
// image) and on three (bands of rows that each keep their own ring when the image is tall enough): every
// width 1 to 67, plain and blended, both variants, in place and out of place.
TEST(GaussSmooth, VectorRowsEqualThePlainRows)
{
    struct Case {
        const char* kernel;
        float radius;
        float opacityPercent;
    };
    const Case cases[] = {
        {kGauss, 1.0f, 100.0f},
        {kGauss, 0.6f, 60.0f},
        {kColour, 1.0f, 100.0f},
        {kColour, 0.8f, 35.0f},
    };
    for (const Case& c : cases) {
        auto p = record(c.radius);
        optest::setLayer(*p, 1, 0.0f, c.opacityPercent);
        for (int w = 1; w <= 67; ++w) {
            const Image in = optest::randomImage(w, 20 + 3 * w, 500 + w);
            SCOPED_TRACE(std::string(c.kernel) + " radius " + std::to_string(c.radius) + " opacity " +
                         std::to_string(c.opacityPercent) + " width " + std::to_string(w));
            Image plain;
            {
                optest::ScopedVectorCap cap;
                optest::ScopedThreads one(1);
                plain = optest::applied(c.kernel, in, *p);
            }
            for (int threads : {1, 3}) {
                optest::ScopedThreads scoped(threads);
                ASSERT_EQ(optest::applied(c.kernel, in, *p), plain) << threads << " threads";
                Image inPlace = in;
                auto copy = std::make_unique<MP_Params>(*p);
                ASSERT_EQ(optest::run(c.kernel, inPlace, inPlace, *copy), MP_SUCCESS);
                ASSERT_EQ(inPlace, plain) << threads << " threads in place";
            }
        }
    }
}

// The velvet smoothing's two band workers: the strength blend gives the source at intensity 0 and layer
// method 102 of the effect over the source at 1; the finish writes the effect at full opacity and the
// source where the opacity is 0, both through the float round trip.
TEST(VelvetBands, BlendAndFinishMixEffectOverSource)
{
    const Image source = optest::randomImage(7, 5, 46), effect = optest::randomImage(7, 5, 47);
    auto params = optest::newParams();
    auto run = [&](MP_TaskFunc worker, float intensity, float opacity) {
        Image out(7, 5);
        MP_VelvetBandState s;
        MP_FrameSetImages(s, 7, 5, source.pixels.data(), out.data(), params.get());
        s.effect = effect.pixels.data();
        s.output = out.data();
        s.intensity = intensity;
        s.opacity = opacity;
        TaskFuncParams t = MP_FrameTask(s);
        t.first_row = 0;
        t.end_row = 5;
        worker(t);
        return out;
    };
    const Image none = run(MP_calcVelvetBlendBand, 0.0f, 1.0f), full = run(MP_calcVelvetBlendBand, 1.0f, 1.0f);
    for (size_t i = 0; i < source.pixels.size(); i += 3) {
        float c[3], r[3];
        for (int k = 0; k < 3; ++k)
            c[k] = source.pixels[i + k] * 1.5259022e-05f, r[k] = effect.pixels[i + k] * 1.5259022e-05f;
        MP_calcLayerMethod(c, r, 102);
        for (int k = 0; k < 3; ++k) {
            ASSERT_EQ(none.pixels[i + k], optest::roundTrip(source.pixels[i + k]));
            ASSERT_EQ(full.pixels[i + k], static_cast<uint16_t>(std::clamp(r[k], 0.0f, 1.0f) * 65535.0f));
        }
    }
    const Image finished = run(MP_calcVelvetFinishBand, 1.0f, 1.0f), hidden = run(MP_calcVelvetFinishBand, 1.0f, 0.0f);
    for (size_t i = 0; i < source.pixels.size(); ++i) {
        ASSERT_EQ(finished.pixels[i], optest::roundTrip(effect.pixels[i]));
        ASSERT_EQ(hidden.pixels[i], optest::roundTrip(source.pixels[i]));
    }
}

// The blend's vector pixels against the plain ones, bit for bit: every width up to 67 (no vector block, one,
// several, leftovers of every length), intensities that keep the source, mix and take the effect, out of
// place and in place over the effect. Random samples put many results next to a level boundary, where the
// near logarithm's bracket sends the block pixel by pixel.
TEST(VelvetBands, VectorBlendEqualsThePlainBlend)
{
    auto params = optest::newParams();
    for (float intensity : {0.0f, 0.37f, 1.0f}) {
        for (int w = 1; w <= 67; ++w) {
            const Image source = optest::randomImage(w, 3, 500 + w), effect = optest::randomImage(w, 3, 600 + w);
            for (bool inPlace : {false, true}) {
                SCOPED_TRACE(testing::Message() << "intensity " << intensity << " width " << w
                                                << (inPlace ? " in place" : ""));
                auto run = [&] {
                    Image out = inPlace ? effect : Image(w, 3);
                    MP_VelvetBandState s;
                    MP_FrameSetImages(s, w, 3, source.pixels.data(), out.data(), params.get());
                    s.effect = inPlace ? out.data() : effect.pixels.data();
                    s.output = out.data();
                    s.intensity = intensity;
                    TaskFuncParams t = MP_FrameTask(s);
                    t.first_row = 0;
                    t.end_row = 3;
                    MP_calcVelvetBlendBand(t);
                    return out;
                };
                const Image vector = run();
                optest::ScopedVectorCap plain;
                ASSERT_EQ(vector, run());
            }
        }
    }
}

}  // namespace
