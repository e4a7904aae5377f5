// Gauss aura: the darkening curve alone at intensity 0, the screen of the blurred copy at full intensity,
// the entries that other operators call, and a blur without work memory.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/buffers.h"
#include "engine/ops/op_test_util.h"
#include "engine/ops/smooth/drivers.h"

namespace {

using optest::Image;

constexpr const char* kAura = "MP_calcPixelGaussAura";

std::unique_ptr<MP_Params> record(float radius, float intensity, float darken)
{
    auto p = optest::newParams();
    p->p[0][0] = radius;
    p->p[1][0] = intensity;
    p->p[2][0] = darken;
    optest::setLayer(*p, 3, 0.0f, 100.0f);
    return p;
}

// Intensity 0 leaves the darkened source v^k, k = 1 + 3 * darkening: the source itself at darkening 0,
// every channel to the power 4 at darkening 1.
TEST(GaussAura, IntensityZeroGivesTheDarkenedSource)
{
    const Image in = optest::randomImage(30, 20, 1);
    for (float darken : {0.0f, 0.5f, 1.0f}) {
        SCOPED_TRACE(darken);
        const float k = darken * 3.0f + 1.0f;
        const Image out = optest::applied(kAura, in, *record(0.4f, 0.0f, darken));
        for (size_t i = 0; i < in.pixels.size(); ++i) {
            const double expected = std::pow(in.pixels[i] / 65535.0, k) * 65535.0;
            ASSERT_NEAR(out.pixels[i], expected, 2.0) << i;  // float power and truncation
        }
    }
}

// A flat image blurs to itself, so full intensity screens the darkened value d over the value v:
// 1 - (1 - d)(1 - v).
TEST(GaussAura, FullIntensityScreensTheBlurOverTheDarkenedSource)
{
    for (float darken : {0.0f, 1.0f}) {
        SCOPED_TRACE(darken);
        Image in(24, 16);
        std::fill(in.pixels.begin(), in.pixels.end(), 30000);
        const Image out = optest::applied(kAura, in, *record(0.5f, 1.0f, darken));
        const double v = 30000.0 / 65535.0, d = std::pow(v, darken * 3.0 + 1.0);
        for (uint16_t s : out.pixels)
            ASSERT_NEAR(s, (1.0 - (1.0 - d) * (1.0 - v)) * 65535.0, 4.0);  // the box blur runs up to 4 steps high
    }
}

// The dispatcher's entry, the direct callers' entry and the forms with the caller's buffers agree.
TEST(GaussAura, EveryEntryGivesTheSameResult)
{
    Image in = optest::randomImage(41, 33, 2);
    auto p = record(0.3f, 0.6f, 0.4f);
    const Image expected = optest::applied(kAura, in, *p);
    Image out(in.width, in.height);
    auto copy = std::make_unique<MP_Params>(*p);
    ASSERT_EQ(MP_calcGaussAura(in.width, in.height, in.data(), out.data(), 6, 6, copy.get()), MP_SUCCESS);
    EXPECT_EQ(out, expected);
    std::vector<unsigned short> blurred(in.pixels.size()), work(in.pixels.size());
    for (auto entry : {MP_calcGaussAuraBuf, MP_calcGaussAuraBufEntry}) {
        Image inPlace = in;
        copy = std::make_unique<MP_Params>(*p);
        ASSERT_EQ(entry(2, in.width, in.height, inPlace.data(), inPlace.data(), 6, 6, copy.get(), blurred.data(),
                        work.data()),
                  MP_SUCCESS);
        EXPECT_EQ(inPlace, expected);
    }
}

// Without its blurred image or the blur's work image the aura would screen stale memory over the image:
// it returns an error and writes nothing.
TEST(GaussAura, MissingBlurMemoryReturnsAnErrorAndLeavesTheDestination)
{
    Image in = optest::randomImage(20, 15, 3);
    std::vector<unsigned short> buffer(in.pixels.size());
    struct Case {
        unsigned short* blurred;
        unsigned short* work;
    } cases[] = {{nullptr, buffer.data()}, {buffer.data(), nullptr}};
    for (const Case& c : cases) {
        Image out = optest::randomImage(20, 15, 4);
        const Image before = out;
        auto p = record(0.5f, 0.5f, 0.0f);
        EXPECT_EQ(MP_calcGaussAuraBuf(2, in.width, in.height, in.data(), out.data(), 6, 6, p.get(), c.blurred, c.work),
                  MP_OUTOFMEMORY);
        EXPECT_EQ(out, before);
    }
    Image out = optest::randomImage(20, 15, 5);
    const Image before = out;
    auto p = record(0.5f, 0.5f, 0.0f);
    MP_RefuseNextAllocations(1);
    EXPECT_EQ(optest::run(kAura, in, out, *p), MP_OUTOFMEMORY);
    MP_RefuseNextAllocations(0);
    EXPECT_EQ(out, before);
}

}  // namespace
