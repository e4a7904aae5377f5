// Min-max denoise by kernel name: neutral cases, the pull towards a flat neighbourhood's mean, kept colour,
// and the vector rows against the plain ones.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/tasks.h"
#include "engine/ops/denoise/drivers.h"
#include "engine/ops/frame/opframe.h"
#include "engine/ops/frame/valuebands.h"

#include "engine/ops/frame/frame_test_util.h"
#include "engine/ops/op_test_util.h"

namespace {

using frametest::centred;
using optest::Image;

constexpr const char* kKernel = "MP_calcPixelDeNoiseMinMax";

std::unique_ptr<MP_Params> record(float strength)
{
    auto p = optest::newParams();
    p->p[0][0] = strength;
    optest::setCurve(*p, 1, frametest::flatKnots(1.0f));
    optest::setLayer(*p, 2, 0.0f, 100.0f);
    return p;
}

TEST(DeNoiseMinMax, StrengthZeroAndAFlatImageReturnTheSource)
{
    const Image noisy = optest::randomImage(23, 17, 3);
    EXPECT_EQ(optest::applied(kKernel, noisy, *record(0.0f)), noisy);
    Image flat(19, 7);
    for (size_t i = 0; i < flat.pixels.size(); ++i)
        flat.pixels[i] = static_cast<uint16_t>(12000 + 3000 * (i % 3));
    EXPECT_EQ(optest::applied(kKernel, flat, *record(1.0f)), flat);
}

// Hand-computed: luminance 30296 among 29996 at strength 0.5 (s = 0.8325, k = 0.9552, g = 6.197,
// J = 0.0284, f = 0.99183) pulls 30300 down to 30052; the mirrored case lifts 30000 to 30247.
TEST(DeNoiseMinMax, SmallBumpIsPulledTowardsItsNeighbourhood)
{
    struct Case {
        uint16_t centre, around, expected;
    } cases[] = {{30300, 30000, 30052}, {30000, 30300, 30247}};
    for (const Case& c : cases) {
        const Image out = optest::applied(kKernel, centred(c.centre, c.around), *record(0.5f));
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(out.at(1, 1)[k], c.expected, 1) << c.centre;
    }
}

// A step whose spread gives J = 1 is an edge and stays; so does a pixel whose 14-bit luminance is 0.
TEST(DeNoiseMinMax, EdgesAndBlackPixelsKeepTheirValues)
{
    const Image edge = centred(50000, 10000);
    EXPECT_EQ(optest::applied(kKernel, edge, *record(0.5f)).at(1, 1)[0], 50000);
    Image dark = optest::randomImage(5, 5, 4);
    uint16_t* p = dark.at(2, 2);
    p[0] = 2, p[1] = 0, p[2] = 0;  // (5460 * 2) >> 14 = 0
    const Image out = optest::applied(kKernel, dark, *record(0.9f));
    EXPECT_EQ(out.at(2, 2)[0], 2);
    EXPECT_EQ(out.at(2, 2)[1], 0);
    EXPECT_EQ(out.at(2, 2)[2], 0);
}

// One factor for all three channels: the channel ratios stay (up to the truncation of each channel).
TEST(DeNoiseMinMax, ChannelRatiosArePreserved)
{
    Image in = optest::randomImage(31, 19, 5);
    for (size_t i = 0; i < in.pixels.size(); i += 3) {
        in.pixels[i] = static_cast<uint16_t>(20000 + in.pixels[i] % 1000);
        in.pixels[i + 1] = static_cast<uint16_t>(in.pixels[i] / 2);
        in.pixels[i + 2] = static_cast<uint16_t>(in.pixels[i] / 4);
    }
    const Image out = optest::applied(kKernel, in, *record(0.8f));
    EXPECT_NE(out, in);
    for (size_t i = 0; i < in.pixels.size(); i += 3) {
        const double f = static_cast<double>(out.pixels[i]) / in.pixels[i];
        EXPECT_NEAR(out.pixels[i + 1], in.pixels[i + 1] * f, 1.5) << i;
        EXPECT_NEAR(out.pixels[i + 2], in.pixels[i + 2] * f, 1.5) << i;
    }
}

// The vector rows against the plain ones, bit for bit: every width up to 67 (no vector block, one, several,
// with leftovers of every length), heights 1 to 5, both edge modes, strengths from weak to full, masking
// curves that keep, mix in and drop the factor, and images of full-range noise (edges), low noise (partial
// pulls), a few levels (flat windows) and near-black samples (luminance 0).
TEST(DeNoiseMinMax, VectorRowsEqualThePlainRows)
{
    struct Case {
        const char* name;
        std::array<float, 12> knots;
        float strength;
        int offset, range, step;  // samples become offset + (v % range) rounded down to a multiple of step
    };
    const Case cases[] = {
        {"noise", frametest::flatKnots(1.0f), 0.5f, 0, 65536, 1},
        {"curve", optest::kDiagonalKnots, 0.8f, 0, 65536, 1},
        {"low noise", frametest::flatKnots(0.4f), 1.0f, 20000, 900, 1},
        {"weak", optest::kDiagonalKnots, 0.05f, 20000, 3000, 1},
        {"few levels", frametest::flatKnots(1.0f), 0.7f, 0, 65536, 16384},
        {"near black", optest::kDiagonalKnots, 0.6f, 0, 4, 1},
    };
    for (const Case& c : cases) {
        auto p = record(c.strength);
        optest::setCurve(*p, 1, c.knots);
        for (int w = 1; w <= 67; ++w) {
            Image in = optest::randomImage(w, 1 + w % 5, 200 + w);
            optest::foldLevels(in, c.range, c.offset, c.step);
            for (bool panorama : {false, true}) {
                SCOPED_TRACE(std::string(c.name) + " width " + std::to_string(w) + (panorama ? " panorama" : ""));
                optest::ScopedPanorama scoped(panorama ? 1 : 0);
                const Image vector = optest::applied(kKernel, in, *p);
                optest::ScopedVectorCap plain;
                ASSERT_EQ(vector, optest::applied(kKernel, in, *p));
            }
        }
    }
}

// The luminance-only form against the luminance of the denoised image, vector and plain, at every width up
// to 67 with a curve and in panorama mode; a blending record is refused and leaves the plane.
TEST(DeNoiseMinMax, LuminanceFormIsTheLuminanceOfTheDenoisedImage)
{
    auto p = record(0.7f);
    optest::setCurve(*p, 1, optest::kDiagonalKnots);
    p->lumr = 0.2126f, p->lumg = 0.7152f, p->lumb = 0.0722f;
    for (int w = 1; w <= 67; ++w) {
        const int h = 1 + w % 5;
        const Image in = optest::randomImage(w, h, 300 + w);
        for (bool vector : {true, false})
            for (bool panorama : {false, true}) {
                SCOPED_TRACE("width " + std::to_string(w) + (vector ? " vector" : " plain") +
                             (panorama ? " panorama" : ""));
                optest::ScopedPanorama scoped(panorama ? 1 : 0);
                std::unique_ptr<optest::ScopedVectorCap> cap;
                if (!vector)
                    cap = std::make_unique<optest::ScopedVectorCap>();
                Image denoised = optest::applied(kKernel, in, *p);
                std::vector<uint16_t> expected(size_t(w) * h), plane(size_t(w) * h);
                MP_BandState s;
                MP_FrameSetImages(s, w, h, denoised.data(), nullptr, p.get());
                s.luminancePlane = expected.data();
                TaskFuncParams t = MP_FrameTask(s);
                t.end_row = h;
                MP_calcLuminanceBand(t);
                Image source = in;
                ASSERT_EQ(MP_calcDeNoiseMinMaxLuminance(w, h, source.data(), plane.data(), p.get()), MP_SUCCESS);
                ASSERT_EQ(plane, expected);
            }
    }
    std::vector<uint16_t> plane(9, 7);
    Image in = optest::randomImage(3, 3, 1);
    auto blending = record(0.7f);
    optest::setLayer(*blending, 2, 0.0f, 50.0f);
    EXPECT_EQ(MP_calcDeNoiseMinMaxLuminance(3, 3, in.data(), plane.data(), blending.get()), MP_ZEROPOINTER);
    EXPECT_EQ(plane, std::vector<uint16_t>(9, 7));
}

}  // namespace
