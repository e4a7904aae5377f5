// Chromatic correction by channel zoom: the neutral sliders, a naive resampling loop, the edges, and the
// vector rows against the plain ones.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/samplers.h"
#include "engine/ops/op_test_util.h"

namespace {

using optest::Image;

constexpr const char* kKernel = "MP_calcPixelChromaticZoom";

// Sliders green, blue, red (blocks 0, 1, 2), centre (block 4).
std::unique_ptr<MP_Params> record(float green, float blue, float red, float cx = 0.5f, float cy = 0.5f)
{
    auto p = optest::newParams();
    p->p[0][0] = green;
    p->p[1][0] = blue;
    p->p[2][0] = red;
    p->p[4][0] = cx;
    p->p[4][1] = cy;
    optest::setLayer(*p, 5, 0.0f, 100.0f);
    return p;
}

// Each channel sampled at s (p - c) / Z + c, s = 1 + k rho, straight from the definition.
Image reference(const Image& in, float green, float blue, float red, float cxf, float cyf)
{
    const int w = in.width, h = in.height;
    const float sliders[3] = {red, green, blue};
    float k[3];
    float largest = 0.0f;
    for (int c = 0; c < 3; ++c) {
        const float d = sliders[c] - 0.5f;
        k[c] = std::pow(std::fabs(d), 2.0f) * (d > 0.0f ? 1.0f : (d < 0.0f ? -1.0f : 0.0f)) * 2.0f * 0.05f;
        if (d > 0.0f)
            largest = std::max(largest, (2.0f * std::fabs(d)) * (2.0f * std::fabs(d)));
    }
    const float inverseZoom = 1.0f / (1.0f + 0.015f * largest);
    const float cx = w * cxf, cy = h * cyf;
    const float diagonal = std::sqrt(static_cast<float>(w) * w + static_cast<float>(h) * h);
    Image out(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const float dx = x - cx, dy = y - cy;
            const float rho = std::sqrt(dx * dx + dy * dy) / diagonal;
            for (int c = 0; c < 3; ++c) {
                const float s = rho * k[c] + 1.0f;
                const float sx = s * dx * inverseZoom + cx, sy = s * dy * inverseZoom + cy;
                float v = 0.0f;
                if (sx >= 0.0f && sx < w && sy >= 0.0f && sy < h) {
                    v = c == 0 ? MP_tex2D16intBilinearR(sx, sy, w, h, in.pixels.data())
                               : (c == 1 ? MP_tex2D16intBilinearG(sx, sy, w, h, in.pixels.data())
                                         : MP_tex2D16intBilinearB(sx, sy, w, h, in.pixels.data()));
                }
                out.at(x, y)[c] = static_cast<uint16_t>(v * 65535.0f);
            }
        }
    }
    return out;
}

TEST(ChromaticZoom, CentredSlidersGiveTheFloatRoundTrip)
{
    const Image in = optest::randomImage(31, 20, 4);
    for (float zoom : {0.0f, 0.7f}) {  // the hidden zoom slider has no effect
        auto p = record(0.5f, 0.5f, 0.5f);
        p->p[3][0] = zoom;
        const Image out = optest::applied(kKernel, in, *p);
        for (size_t i = 0; i < in.pixels.size(); ++i)
            ASSERT_EQ(out.pixels[i], optest::roundTrip(in.pixels[i])) << i;
    }
}

TEST(ChromaticZoom, MatchesTheNaiveResampling)
{
    struct Case {
        float green, blue, red, cx, cy;
    };
    const Case cases[] = {
        {0.5f, 0.5f, 1.0f, 0.5f, 0.5f},  // red at its largest: k = 0.025, Z = 1.015
        {0.2f, 0.8f, 0.5f, 0.5f, 0.5f},  // green inward, blue outward
        {0.1f, 0.0f, 0.3f, 0.3f, 0.7f},  // all inward about an off-centre point: Z = 1
        {0.5f, 0.9f, 0.5f, 0.0f, 0.0f},  // centre in a corner
    };
    const Image in = optest::randomImage(57, 41, 8);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.green << " " << c.blue << " " << c.red << " " << c.cx << " " << c.cy);
        const Image out = optest::applied(kKernel, in, *record(c.green, c.blue, c.red, c.cx, c.cy));
        EXPECT_EQ(out, reference(in, c.green, c.blue, c.red, c.cx, c.cy));
    }
}

// A channel scaled outward about the middle stays inside the frame (Z makes room); about a corner it
// leaves the frame near the opposite corner, where that channel turns black.
TEST(ChromaticZoom, OutwardChannelStaysInsideUnlessTheCentreMoves)
{
    Image in(200, 150);
    for (uint16_t& v : in.pixels)
        v = 40000;
    auto middle = optest::applied(kKernel, in, *record(0.5f, 0.5f, 1.0f));
    for (int y = 0; y < 150; ++y)
        for (int x = 0; x < 200; ++x)
            ASSERT_GT(middle.at(x, y)[0], 0) << x << "," << y;

    const Image corner = optest::applied(kKernel, in, *record(0.5f, 0.5f, 1.0f, 0.0f, 0.0f));
    EXPECT_EQ(corner.at(199, 149)[0], 0);
    EXPECT_EQ(corner.at(199, 149)[1], optest::roundTrip(40000));
    EXPECT_GT(corner.at(10, 10)[0], 0);
}

// The vector rows against the plain ones, bit for bit: every width up to 67 (no vector block, one, several,
// with leftovers of every length), a few heights, sliders inward and outward, centres inside, on a corner
// and outside the image (lanes that leave the frame on either side).
TEST(ChromaticZoom, VectorRowsEqualThePlainRows)
{
    struct Case {
        float green, blue, red, cx, cy;
    };
    const Case cases[] = {
        {0.5f, 0.5f, 1.0f, 0.5f, 0.5f},
        {0.2f, 0.8f, 0.5f, 0.5f, 0.5f},
        {0.0f, 1.0f, 0.1f, 0.3f, 0.7f},
        {1.0f, 0.9f, 0.95f, 0.0f, 1.0f},
        {0.0f, 0.05f, 0.0f, 1.3f, -0.4f},
    };
    for (const Case& c : cases) {
        const auto p = record(c.green, c.blue, c.red, c.cx, c.cy);
        for (int w = 1; w <= 67; ++w) {
            const Image in = optest::randomImage(w, 1 + w % 7, 300 + w);
            SCOPED_TRACE(testing::Message() << c.green << " " << c.blue << " " << c.red << " " << c.cx << " " << c.cy
                                            << " width " << w);
            const Image vector = optest::applied(kKernel, in, *p);
            optest::ScopedVectorCap plain;
            ASSERT_EQ(vector, optest::applied(kKernel, in, *p));
        }
    }
}

}  // namespace
