// Chromatic aberration removal against a naive window loop, its neutral cases and bounds, and the
// in-place and thread-count properties of the chromatic and colour space operators.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/curves.h"
#include "engine/core/tables.h"
#include "engine/ops/colour/drivers.h"
#include "engine/ops/op_test_util.h"
#include "tests/engine/ops/colour/vector_levels.h"

namespace {

using optest::Image;

constexpr const char* kKernel = "MP_calcPixelChromaticAberration";

// Grey pixels (random levels) with a colour cast of up to +-spread on each channel.
Image castImage(int w, int h, uint32_t seed, int spread)
{
    Image img(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            seed = seed * 1664525u + 1013904223u;
            const int grey = 2000 + static_cast<int>((seed >> 8) % 60000u);
            for (int c = 0; c < 3; ++c) {
                seed = seed * 1664525u + 1013904223u;
                const int v = grey + static_cast<int>((seed >> 8) % (2u * spread + 1)) - spread;
                img.at(x, y)[c] = static_cast<uint16_t>(std::clamp(v, 0, 65535));
            }
        }
    }
    return img;
}

// The record of a run through the run-kernel operation: radius slider, strength, and the footprint of the
// driver's radius in lx (superellipse of the given exponent).
std::unique_ptr<MP_Params> record(float radiusSlider, float strength, float exponent = 1.0f)
{
    auto p = optest::newParams();
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    p->kernel_exponent = exponent;
    p->p[0][0] = radiusSlider;
    p->p[1][0] = strength;
    optest::setLayer(*p, 2, 0.0f, 100.0f);
    const int r = std::max(1, static_cast<int>(radiusSlider * 30.0f));
    MP_calcKernelWidths(std::min(r, 500), p.get());
    return p;
}

// Straight from the definition: every window sample visited with explicit bounds, weights from the
// formulas (the spatial one through the engine's exponential table at the capped index).
Image reference(const Image& in, const MP_Params& p, bool panorama)
{
    const int w = in.width, h = in.height;
    const int wr = static_cast<int>(p.lumr * 16384.0f), wg = static_cast<int>(p.lumg * 16384.0f),
              wb = static_cast<int>(p.lumb * 16384.0f);
    auto lum = [&](int x, int y) {
        const uint16_t* c = in.at(x, y);
        return std::clamp((wr * c[0] + wg * c[1] + wb * c[2]) >> 14, 0, 65535);
    };
    const int r = std::clamp(static_cast<int>(p.p[0][0] * 30.0f * p.previewscalingfactor * p.unit_kernel_multiplier),
                             1, 500);
    const float scale = 65535.0f / static_cast<float>(r * r);
    const float power = p.p[1][0] * 20.0f;
    const float opacity = p.p[2][1] * 0.01f;
    Image out(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const uint16_t* c0 = in.at(x, y);
            const int l0 = lum(x, y);
            float d = 0.0f, weights = 0.0f;
            for (int ky = -r; ky <= r; ++ky) {
                if (y + ky < 0 || y + ky >= h)
                    continue;
                const int l = std::clamp<int>(p.lx[500 + ky], 0, 500);
                for (int kx = -l; kx <= l; ++kx) {
                    int cx = x + kx;
                    if (panorama)
                        cx = ((cx % w) + w) % w;
                    else if (cx < 0 || cx >= w)
                        continue;
                    const uint16_t* c1 = in.at(cx, y + ky);
                    const float e = static_cast<float>(kx * kx + ky * ky) * scale;
                    const float spatial = MP_expLUT[e >= 65535.0f ? 65535 : static_cast<int>(e)];
                    const float range = 1.0f / (std::abs(lum(cx, y + ky) - l0) * 1.5259022e-05f + 0.05f);
                    const float weight = spatial * range;
                    d += weight * static_cast<float>(std::abs(c0[0] - c1[0]) + std::abs(c0[1] - c1[1]) +
                                                     std::abs(c0[2] - c1[2]));
                    weights += weight;
                }
            }
            const float k = std::clamp((d * 5.08583207e-06f / weights - 0.02f) * power, 0.0f, 1.0f);
            for (int c = 0; c < 3; ++c) {
                if (opacity >= 1.0f) {
                    out.at(x, y)[c] = static_cast<uint16_t>(c0[c] * (1.0f - k) + l0 * k);
                } else {
                    const float s = c0[c] * 1.5259022e-05f;
                    const float e = s * (1.0f - k) + l0 * 1.5259022e-05f * k;
                    const float mixed = std::clamp((1.0f - opacity) * s + opacity * e, 0.0f, 1.0f);
                    out.at(x, y)[c] = static_cast<uint16_t>(mixed * 65535.0f);
                }
            }
        }
    }
    return out;
}

// Equality with the first differing sample named.
testing::AssertionResult sameImage(const Image& a, const Image& b)
{
    if (a.width != b.width || a.height != b.height)
        return testing::AssertionFailure() << "sizes differ";
    for (size_t i = 0; i < a.pixels.size(); ++i)
        if (a.pixels[i] != b.pixels[i])
            return testing::AssertionFailure() << "pixel " << (i / 3) % a.width << "," << i / 3 / a.width << " channel "
                                               << i % 3 << ": " << a.pixels[i] << " against " << b.pixels[i];
    return testing::AssertionSuccess();
}

// The spatial weights come from the engine's exponential table, built by the engine's initialisation.
class ChromaticAberration : public ::testing::Test {
protected:
    static void SetUpTestSuite() { MP_InitLookupTables(); }
    void TearDown() override { MP_UI_SetPanoramaMode(0); }
};

Image uniform(int w, int h, uint16_t grey)
{
    Image img(w, h);
    for (uint16_t& v : img.pixels)
        v = grey;
    return img;
}

// A neutral grey image has no colour difference to any neighbour (D = 0), so no pixel moves; a textured
// grey image keeps its values too when the 14-bit luminance weights sum to 16384 (a grey pixel's
// luminance is then its own level). With "Schärfe" at 0 nothing moves whatever the colours.
TEST_F(ChromaticAberration, NeutralCasesLeaveTheImageUnchanged)
{
    struct Case {
        const char* what;
        Image image;
        float strength;
        bool unitWeights;
    };
    const Case cases[] = {
        {"neutral grey 0", uniform(37, 29, 0), 1.0f, false},
        {"neutral grey 257", uniform(37, 29, 257), 1.0f, false},
        {"neutral grey 30000", uniform(37, 29, 30000), 0.5f, false},
        {"neutral grey 65535", uniform(37, 29, 65535), 1.0f, false},
        {"textured grey, weights of sum one", castImage(37, 29, 6, 0), 1.0f, true},
        {"coloured image, strength 0", castImage(37, 29, 7, 8000), 0.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto p = record(0.4f, c.strength);
        if (c.unitWeights)
            p->lumr = 0.25f, p->lumg = 0.5f, p->lumb = 0.25f;
        EXPECT_TRUE(sameImage(optest::applied(kKernel, c.image, *p), c.image));
    }
}

TEST_F(ChromaticAberration, MatchesTheNaiveWindowLoop)
{
    struct Case {
        const char* what;
        int width, height;
        float radiusSlider, exponent;
        bool panorama;
        float opacity;
        int lxRadius;  // 0: the driver's own footprint
    };
    const Case cases[] = {
        {"radius 3, round footprint", 23, 17, 0.1f, 1.0f, false, 100.0f, 0},
        {"radius 3, square-ish footprint", 23, 17, 0.1f, 0.3f, false, 100.0f, 0},
        {"radius 4 (even: rows reach r + 1)", 19, 15, 0.14f, 2.0f, false, 100.0f, 0},
        {"radius 3, panorama wrap", 23, 17, 0.1f, 1.0f, true, 100.0f, 0},
        {"panorama on an image narrower than the window", 4, 9, 0.2f, 1.0f, true, 100.0f, 0},
        {"slider 0 keeps radius 1", 11, 9, 0.0f, 1.0f, false, 100.0f, 0},
        {"footprint of a wider radius than the driver's", 21, 13, 0.1f, 1.0f, false, 100.0f, 9},
        {"blend at 60 percent", 23, 17, 0.1f, 1.0f, false, 60.0f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto p = record(c.radiusSlider, 0.5f, c.exponent);
        if (c.lxRadius > 0)
            MP_calcKernelWidths(c.lxRadius, p.get());
        p->p[2][1] = c.opacity;
        MP_UI_SetPanoramaMode(c.panorama ? 1 : 0);
        const Image in = castImage(c.width, c.height, 41, 6000);
        const Image out = optest::applied(kKernel, in, *p);
        EXPECT_TRUE(sameImage(out, reference(in, *p, c.panorama)));
        EXPECT_FALSE(sameImage(out, in));
    }
}

// The vector sums against the plain ones, bit for bit, at every vector level the processor has: every
// width up to 67 (edge sides narrower and wider than a lane group, interior blocks of no, one and several
// groups with leftovers), windows of radius 3, 8 and 12, with the blend, in panorama mode, and with every
// pixel on the edge path.
TEST_F(ChromaticAberration, VectorRowsEqualThePlainRows)
{
    struct Case {
        const char* name;
        float radiusSlider;
        float opacity;
        bool panorama;
        bool pixelPath;
    };
    const Case cases[] = {
        {"radius 3", 0.1f, 100.0f, false, false},
        {"radius 12", 0.4f, 100.0f, false, false},
        {"radius 12, every pixel on the edge path", 0.4f, 100.0f, false, true},
        {"radius 8, blend at 60 percent", 0.27f, 60.0f, false, false},
        {"radius 12, panorama", 0.4f, 100.0f, true, false},
    };
    for (const Case& c : cases) {
        auto p = record(c.radiusSlider, 0.5f);
        p->p[2][1] = c.opacity;
        optest::ScopedPanorama panorama(c.panorama ? 1 : 0);
        std::optional<optest::ScopedWindowPixelPath> pixelPath;
        if (c.pixelPath)
            pixelPath.emplace();
        for (int w = 1; w <= 67; ++w) {
            SCOPED_TRACE(std::string(c.name) + " width " + std::to_string(w));
            const Image in = castImage(w, 2 + 3 * (w % 7), 300 + w, 6000);
            ASSERT_NO_FATAL_FAILURE(optest::expectEveryLevelEqualsPlain(kKernel, in, *p));
        }
    }
}

// Windows from radius 16 weigh their interior samples with a quotient that is not the table's exact
// weight: against the plain rows every result stays within one step of the 16-bit scale, at every width up
// to 67 and on a larger picture, on cast and random images, at low and full strength, with the blend and in
// panorama mode; some results do take the step.
TEST_F(ChromaticAberration, WideWindowRowsStayWithinOneStepOfThePlainRows)
{
    if (MP_VectorLevelNow() < MP_VECTOR_AVX2)
        GTEST_SKIP() << "no AVX2";
    struct Case {
        const char* name;
        float radiusSlider, strength, opacity;
        bool panorama;
        int spread;  // colour cast of the grey image; 0: a random image
        int width;   // 0: every width from 1 to 67
        int height;
    };
    const Case cases[] = {
        {"radius 16", 0.54f, 0.5f, 100.0f, false, 6000, 0, 5},
        {"radius 20, low strength", 0.67f, 0.1f, 100.0f, false, 0, 0, 5},
        {"radius 16, blend at 60 percent", 0.54f, 0.8f, 60.0f, false, 4000, 0, 5},
        {"radius 18, panorama, full strength", 0.61f, 1.0f, 100.0f, true, 0, 0, 5},
        {"radius 16, low strength, a larger picture", 0.54f, 0.08f, 100.0f, false, 0, 160, 40},
    };
    int largest = 0;
    for (const Case& c : cases) {
        auto p = record(c.radiusSlider, c.strength);
        p->p[2][1] = c.opacity;
        optest::ScopedPanorama panorama(c.panorama ? 1 : 0);
        for (int w = c.width ? c.width : 1; w <= (c.width ? c.width : 67); ++w) {
            SCOPED_TRACE(std::string(c.name) + " width " + std::to_string(w));
            const int h = c.height + w % 3;
            const Image in = c.spread ? castImage(w, h, 500 + w, c.spread) : optest::randomImage(w, h, 500 + w);
            Image vector, plain;
            {
                optest::ScopedVectorCap cap(MP_VECTOR_AVX2);
                vector = optest::applied(kKernel, in, *p);
            }
            {
                optest::ScopedVectorCap cap;
                plain = optest::applied(kKernel, in, *p);
            }
            for (size_t i = 0; i < in.pixels.size(); ++i) {
                const int step = std::abs(vector.pixels[i] - plain.pixels[i]);
                ASSERT_LE(step, 1) << "sample " << i;
                largest = std::max(largest, step);
            }
        }
    }
    EXPECT_EQ(largest, 1);
}

// A stored radius slider far beyond its range, and a footprint that claims rows 32767 wide: the window
// stays within the 1001-entry tables (a fault here is caught by the address sanitizer).
TEST_F(ChromaticAberration, AbsurdRadiusAndFootprintStayWithinTheTables)
{
    auto p = record(1.0e6f, 0.5f);
    for (short& l : p->lx)
        l = 32767;
    p->lx[500] = -5;
    p->lx_max = 32767;
    const Image in = castImage(9, 7, 3, 6000);
    EXPECT_TRUE(sameImage(optest::applied(kKernel, in, *p), reference(in, *p, false)));
}

TEST_F(ChromaticAberration, ASaturatedDotOnGreyIsPulledToGrey)
{
    Image in(9, 9);
    for (uint16_t& v : in.pixels)
        v = 30000;
    uint16_t* dot = in.at(4, 4);
    dot[0] = 40000, dot[1] = 30000, dot[2] = 20000;  // luminance 30000, like its neighbours
    auto p = record(0.1f, 0.5f);
    const Image out = optest::applied(kKernel, in, *p);
    const uint16_t* o = out.at(4, 4);
    EXPECT_LT(o[0], 34000);
    EXPECT_GT(o[2], 26000);
    EXPECT_NEAR(o[1], 30000, 4);
    // Its neighbours are grey; they see one differing sample out of many and stay below the threshold.
    EXPECT_EQ(out.at(3, 4)[0], 30000);
}

// Composite operators start the luminance worker with a band state of their own.
TEST_F(ChromaticAberration, LuminanceWorkerRunsOnAForeignBandState)
{
    const Image in = optest::randomImage(13, 5, 9);
    std::vector<uint16_t> plane(13 * 5, 0);
    MP_BandState state;
    MP_FrameSetImages(state, 13, 5, in.pixels.data(), nullptr, nullptr);
    state.luminancePlane = plane.data();
    auto p = optest::newParams();
    p->lumr = 0.2126f, p->lumg = 0.7152f, p->lumb = 0.0722f;
    TaskFuncParams t{};
    t.first_row = 1;
    t.end_row = 4;
    t.params = p.get();
    t.shared = &state;
    MP_ChromaticAberrationLumBand(t);
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 13; ++x) {
            const uint16_t* c = in.at(x, y);
            const int expected = (y < 1 || y >= 4) ? 0 : (3483 * c[0] + 11717 * c[1] + 1182 * c[2]) >> 14;
            EXPECT_EQ(plane[y * 13 + x], expected) << x << "," << y;
        }
    }
}

// ---- Properties of the chromatic and colour space operators

struct Operator {
    const char* kernel;
    int layerBlock;  // -1: no blend
    std::function<void(MP_Params&)> set;
};

const Operator kOperators[] = {
    {"MP_calcPixelChromaticAberration", 2,
     [](MP_Params& p) {
         p.p[0][0] = 0.1f, p.p[1][0] = 0.6f, p.kernel_exponent = 1.0f, p.previewscalingfactor = 1.0f,
         p.unit_kernel_multiplier = 1.0f;
         MP_calcKernelWidths(3, &p);
     }},
    {"MP_calcPixelChromaticZoom", 5,
     [](MP_Params& p) { p.p[0][0] = 0.2f, p.p[1][0] = 0.9f, p.p[2][0] = 0.7f, p.p[4][0] = 0.4f, p.p[4][1] = 0.6f; }},
    {"MP_calcPixelColorSpaceConversion", -1,
     [](MP_Params& p) {
         const float m1[9] = {0.4124f, 0.3576f, 0.1805f, 0.2126f, 0.7152f, 0.0722f, 0.0193f, 0.1192f, 0.9505f};
         const float m2[9] = {2.0414f, -0.5649f, -0.3447f, -0.9693f, 1.8760f, 0.0416f, 0.0134f, -0.1184f, 1.0154f};
         std::copy(m1, m1 + 9, p.p[3]);
         std::copy(m2, m2 + 9, p.p[4]);
     }},
};

class ChromaticColourProperties : public ::testing::Test {
protected:
    static void SetUpTestSuite() { MP_InitLookupTables(); }
};

std::unique_ptr<MP_Params> recordOf(const Operator& op, bool blending)
{
    auto p = optest::newParams();
    op.set(*p);
    if (op.layerBlock >= 0)
        optest::setLayer(*p, op.layerBlock, blending ? 3.0f : 0.0f, blending ? 60.0f : 100.0f);
    return p;
}

TEST_F(ChromaticColourProperties, InPlaceEqualsOutOfPlace)
{
    const Image in = castImage(45, 23, 11, 5000);
    for (const Operator& op : kOperators) {
        for (bool blending : {false, true}) {
            if (blending && op.layerBlock < 0)
                continue;
            SCOPED_TRACE(testing::Message() << op.kernel << (blending ? " blending" : " plain"));
            auto params = recordOf(op, blending);
            const Image outOfPlace = optest::applied(op.kernel, in, *params);
            Image work = in;
            ASSERT_EQ(optest::run(op.kernel, work, work, *params), MP_SUCCESS);
            EXPECT_TRUE(sameImage(work, outOfPlace));
            EXPECT_FALSE(sameImage(outOfPlace, in));
        }
    }
}

TEST_F(ChromaticColourProperties, ResultDoesNotDependOnTheThreadCount)
{
    const Image in = castImage(61, 150, 23, 5000);
    for (const Operator& op : kOperators) {
        for (bool blending : {false, true}) {
            if (blending && op.layerBlock < 0)
                continue;
            SCOPED_TRACE(testing::Message() << op.kernel << (blending ? " blending" : " plain"));
            optest::expectSameForEveryThreadCount(op.kernel, in, *recordOf(op, blending));
        }
    }
}

}  // namespace
