// The masked luma operators: the blend through the mask (factor, mask sample 0), the invert threshold and
// the mask overlay.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/ops/denoise_hd/hd_test_util.h"

namespace {

using hdtest::Image;
using hdtest::Kernel;

const Kernel& kernelNamed(const std::string& name)
{
    for (const Kernel& k : hdtest::kernels())
        if (name == k.name)
            return k;
    throw std::runtime_error(name);
}

// The plain operator's record with the masked one's filter controls (strength, quality, flat curve).
std::unique_ptr<MP_Params> plainTwin(const Kernel& plain, const MP_Params& masked)
{
    return hdtest::record(plain, masked.p[0][0], masked.p[1][0]);
}

// A flat picture has no detail: its mask is 0 everywhere, and the inverted mask full. With the full mask
// the result moves from the source s towards the plain operator's result t by f = (trunc(256 x) 65535) >> 10
// sixteen-thousandths: x = 0.75 s + 1 (1.75 at strength 1, 1.375 for the sharpener at its default 0.5).
// With the empty mask every source sample stays exactly, even one the float round trip would change.
TEST(HDMasked, BlendFactorAndEmptyMask)
{
    struct Case {
        const char* masked;
        const char* plain;
        float strength;
        int factor;  // f
    } cases[] = {{"MP_calcPixelMaskDeNoiseLumHD", "MP_calcPixelDeNoiseLumHD", 1.0f, (448 * 65535) >> 10},
                 {"MP_calcPixelMaskDeNoiseLumHD", "MP_calcPixelDeNoiseLumHD", 0.0f, (256 * 65535) >> 10},
                 {"MP_calcPixelMaskHDLumSharpen", "MP_calcPixelHDLumSharpen", 0.5f, (352 * 65535) >> 10}};
    Image in = frametest::flat(15, 13, 257);  // 257 comes back from the float round trip as 256
    for (int y = 0; y < 13; ++y)
        for (int x = 0; x < 15; ++x)
            in.at(x, y)[1] = 40000;  // flat luminance, no detail
    for (const Case& c : cases) {
        SCOPED_TRACE(c.masked);
        const Kernel& k = kernelNamed(c.masked);
        auto full = hdtest::record(k, c.strength, 0.3f);
        full->p[5][0] = 1.0f;
        const Image t = optest::applied(c.plain, in, *plainTwin(kernelNamed(c.plain), *full));
        const Image out = optest::applied(c.masked, in, *full);
        for (size_t i = 0; i < in.pixels.size(); ++i) {
            const int s = in.pixels[i];
            const int expected = std::clamp(s + (((t.pixels[i] - s) * c.factor) >> 14), 0, 65535);
            ASSERT_EQ(out.pixels[i], expected) << i;
        }
        auto empty = hdtest::record(k, c.strength, 0.3f);
        EXPECT_EQ(optest::applied(c.masked, in, *empty), in);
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

}  // namespace
