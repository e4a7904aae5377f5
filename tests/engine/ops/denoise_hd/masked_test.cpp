// The masked luma operators: the blend through the mask (factor, mask sample 0), the invert threshold and
// the mask overlay.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/ops/denoise_hd/hd_test_util.h"

namespace {

using hdtest::Image;
using hdtest::Kernel;
using hdtest::kernelNamed;

// The plain operator's record with the masked one's filter controls (strength, quality, flat curve).
std::unique_ptr<MP_Params> plainTwin(const Kernel& plain, const MP_Params& masked)
{
    return hdtest::record(plain, masked.p[0][0], masked.p[1][0]);
}

// Left half: colour noise under a constant luminance (R + B constant, G flat), so no detail; right half:
// random detail. After the stretch to the full range the mask is 0 far inside the left half (columns 0..7),
// and 65535 once inverted. There a full mask moves the source s towards the plain operator's result t by
// f = (trunc(256 x) 65535) >> 10 sixteen-thousandths, x = 0.75 s + 1 (1.75 at strength 1, 1.375 for the
// sharpener at its default 0.5), beyond t; an empty mask leaves every source sample exactly as it was.
TEST(HDMasked, BlendFactorOfAFullMaskAndTheSourceUnderAnEmptyOne)
{
    struct Case {
        const char* masked;
        const char* plain;
        float strength;
        int factor;  // f
    } cases[] = {{"MP_calcPixelMaskDeNoiseLumHD", "MP_calcPixelDeNoiseLumHD", 1.0f, (448 * 65535) >> 10},
                 {"MP_calcPixelMaskDeNoiseLumHD", "MP_calcPixelDeNoiseLumHD", 0.0f, (256 * 65535) >> 10},
                 {"MP_calcPixelMaskHDLumSharpen", "MP_calcPixelHDLumSharpen", 0.5f, (352 * 65535) >> 10}};
    Image in = optest::randomImage(40, 12, 29);
    hdtest::Gauss g(23);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 20; ++x) {
            const int r = std::clamp(20000 + static_cast<int>(4000.0 * g.next()), 0, 40000);
            in.at(x, y)[0] = static_cast<uint16_t>(r);
            in.at(x, y)[1] = 40000;
            in.at(x, y)[2] = static_cast<uint16_t>(40000 - r);
        }
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.masked) + " " + std::to_string(c.strength));
        const Kernel& k = kernelNamed(c.masked);
        auto full = hdtest::record(k, c.strength, 0.3f);
        full->p[5][0] = 1.0f;
        const Image t = optest::applied(c.plain, in, *plainTwin(kernelNamed(c.plain), *full));
        const Image out = optest::applied(c.masked, in, *full);
        const Image kept = optest::applied(c.masked, in, *hdtest::record(k, c.strength, 0.3f));
        int moved = 0;
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 8; ++x)
                for (int ch = 0; ch < 3; ++ch) {
                    const int s = in.at(x, y)[ch];
                    const int d = t.at(x, y)[ch] - s;
                    ASSERT_EQ(out.at(x, y)[ch], std::clamp(s + ((d * c.factor) >> 14), 0, 65535)) << x << "," << y;
                    ASSERT_EQ(kept.at(x, y)[ch], s) << x << "," << y;
                    moved += std::abs(d) > 100;
                }
        if (c.strength > 0.0f) {
            EXPECT_GT(moved, 20);
        }
        EXPECT_NE(std::vector<uint16_t>(kept.at(20, 0), kept.at(0, 12)), std::vector<uint16_t>(in.at(20, 0), in.at(0, 12)));
    }
}

// "Maske invertieren" inverts from 0.6 up; "Maske anzeigen" draws nothing up to 2/16384, something from
// 3/16384, and at 1 the grey mask alone (all three channels equal).
TEST(HDMasked, InvertThresholdAndOverlay)
{
    const Image in = hdtest::noisy(26, 22, 2500.0, 17, [](int x, int) { return x < 13 ? 15000.0 : 45000.0; });
    for (const char* name : {"MP_calcPixelMaskDeNoiseLumHD", "MP_calcPixelMaskHDLumSharpen"}) {
        SCOPED_TRACE(name);
        const Kernel& k = kernelNamed(name);
        auto with = [&](int block, float v) {
            auto p = hdtest::record(k, 1.0f, 0.3f);
            p->p[block][0] = v;
            return optest::applied(name, in, *p);
        };
        const Image plain = with(5, 0.0f);
        EXPECT_EQ(with(5, 0.59f), plain);
        EXPECT_EQ(with(5, 0.6f), with(5, 1.0f));
        EXPECT_NE(with(5, 0.6f), plain);

        EXPECT_EQ(with(6, 2.0f / 16384.0f), plain);
        EXPECT_NE(with(6, 3.0f / 16384.0f), plain);
        const Image shown = with(6, 1.0f);
        for (size_t i = 0; i < shown.pixels.size(); i += 3) {
            ASSERT_EQ(shown.pixels[i], shown.pixels[i + 1]) << i;
            ASSERT_EQ(shown.pixels[i], shown.pixels[i + 2]) << i;
        }
    }
}

// The vector kernels (the filter's results, the conversion and the blend through the mask, eight pixels at
// a time with a plain rest) give the plain loops' pixels at every width from 1 to 67, for both masks, the
// sharpener, a blend factor beyond 1 and an inverted mask, out of place and in place.
TEST(HDMasked, VectorBlendEqualsThePlainBlend)
{
    struct Case {
        const char* name;
        float strength;
        float quality;
        float invert;
    } cases[] = {{"MP_calcPixelMaskDeNoiseLumHD", 1.0f, 0.3f, 1.0f},
                 {"MP_calcPixelMaskDeNoiseArtifactsLumHD", 0.3f, 0.112f, 0.0f},
                 {"MP_calcPixelMaskHDLumSharpen", 0.5f, 0.223f, 0.0f}};
    for (const Case& c : cases) {
        auto p = hdtest::record(kernelNamed(c.name), c.strength, c.quality);
        p->p[2][0] = 0.6f;
        p->p[5][0] = c.invert;
        for (int width = 1; width <= 67; ++width) {
            SCOPED_TRACE(testing::Message() << c.name << " width " << width);
            const Image in = optest::randomImage(width, 11, 41 + width);
            const Image vector = optest::applied(c.name, in, *p);
            Image inPlace = in;
            auto record = std::make_unique<MP_Params>(*p);
            ASSERT_EQ(optest::run(c.name, inPlace, inPlace, *record), MP_SUCCESS);
            optest::ScopedVectorCap plain;
            const Image expected = optest::applied(c.name, in, *p);
            ASSERT_EQ(vector, expected);
            ASSERT_EQ(inPlace, expected);
        }
    }
}

}  // namespace
