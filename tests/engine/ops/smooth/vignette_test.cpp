// Vignette compensation: brightness kept at strength 0 while dark pixels lose saturation, the centre kept
// and the corners lifted, more iterations lifting further, the copy and blend finishings, a refused blur.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "engine/core/buffers.h"
#include "engine/ops/op_test_util.h"
#include "engine/ops/smooth/vignette_rows.h"

namespace {

using optest::Image;

constexpr const char* kKernel = "MP_calcPixelReduceVignette";

std::unique_ptr<MP_Params> record(float strength, float iterations)
{
    auto p = optest::newParams();
    p->p[0][0] = strength;
    p->p[1][0] = iterations;
    optest::setLayer(*p, 2, 0.0f, 100.0f);
    return p;
}

// A grey image darkening from 50000 at the centre to about 15000 at the corners.
Image vignetted(int w, int h)
{
    Image img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float tx = (x - w / 2.0f) / (w / 2.0f), ty = (y - h / 2.0f) / (h / 2.0f);
            const uint16_t v = static_cast<uint16_t>(50000.0f * (1.0f - 0.35f * (tx * tx + ty * ty)));
            std::fill(img.at(x, y), img.at(x, y) + 3, v);
        }
    return img;
}

int value(const Image& img, int x, int y) { return *std::max_element(img.at(x, y), img.at(x, y) + 3); }

// At strength 0 the blur radius and c are 0: V stays, and a pixel below V = 1/16 keeps only
// min(1, 4 sqrt(V)) of its saturation in each of the N iterations.
TEST(ReduceVignette, StrengthZeroKeepsValueAndDesaturatesDarkPixels)
{
    struct Case {
        float slider;
        int iterations;
    };
    for (const Case c : {Case{0.0f, 4}, Case{0.251f, 6}, Case{1.0f, 12}}) {
        SCOPED_TRACE(c.iterations);
        Image in(4, 3);
        for (int x = 0; x < 4; ++x)
            for (int y = 0; y < 3; ++y) {
                uint16_t* px = in.at(x, y);
                px[0] = 655, px[1] = 0, px[2] = 0;  // V = 0.01, saturation 1
            }
        std::fill(in.at(3, 2), in.at(3, 2) + 3, 40000);
        in.at(3, 2)[0] = 60000;  // bright: saturation kept
        const Image out = optest::applied(kKernel, in, *record(0.0f, c.slider));
        const double expected = 655.0 * (1.0 - std::pow(4.0 * std::sqrt(655.0 / 65535.0), c.iterations));
        EXPECT_NEAR(out.at(0, 0)[0], 655, 1);
        EXPECT_NEAR(out.at(0, 0)[1], expected, c.iterations + 1.0);
        EXPECT_NEAR(out.at(3, 2)[0], 60000, c.iterations);
        EXPECT_NEAR(out.at(3, 2)[1], 40000, c.iterations);
    }
}

// The centre keeps its brightness at every strength; the corners rise towards their blurred surroundings,
// and twelve iterations lift them further than four.
TEST(ReduceVignette, CentreKeepsItsBrightnessAndCornersRise)
{
    const Image in = vignetted(40, 30);  // even sides: pixel (20, 15) is the centre
    const Image four = optest::applied(kKernel, in, *record(1.0f, 0.0f));
    const Image twelve = optest::applied(kKernel, in, *record(1.0f, 1.0f));
    for (const Image* out : {&four, &twelve})
        EXPECT_NEAR(value(*out, 20, 15), value(in, 20, 15), 12);  // one unit of HSV rounding an iteration
    for (auto [x, y] : {std::pair{0, 0}, std::pair{39, 0}, std::pair{0, 29}, std::pair{39, 29}}) {
        EXPECT_GT(value(four, x, y), value(in, x, y) + 500) << x << "," << y;
        EXPECT_GT(value(twelve, x, y), value(four, x, y) + 200) << x << "," << y;
    }
}

// Layer control neutral and no shapes: the destination is the last corrected image; at 50 % opacity the
// blend lies halfway between it and the source.
TEST(ReduceVignette, HalfOpacityBlendsTheCorrectedImageOverTheSource)
{
    const Image in = vignetted(30, 20);
    auto p = record(0.8f, 0.5f);
    const Image corrected = optest::applied(kKernel, in, *p);
    optest::setLayer(*p, 2, 0.0f, 50.0f);
    const Image half = optest::applied(kKernel, in, *p);
    for (size_t i = 0; i < in.pixels.size(); ++i)
        ASSERT_NEAR(half.pixels[i], (in.pixels[i] + corrected.pixels[i]) / 2.0, 1.5) << i;
}

// A blur pass without its work memory: the run fails and writes nothing.
TEST(ReduceVignette, RefusedBlurMemoryReturnsAnErrorAndLeavesTheDestination)
{
    Image in = vignetted(30, 20), out = optest::randomImage(30, 20, 3);
    const Image before = out;
    auto p = record(0.5f, 0.25f);
    MP_RefuseNextAllocations(1);
    EXPECT_EQ(optest::run(kKernel, in, out, *p), MP_OUTOFMEMORY);
    MP_RefuseNextAllocations(0);
    EXPECT_EQ(out, before);
}

// The vectorised row gives the plain per-pixel correction's bits for every width up to 67 and every start
// within a vector, on random colours with greys, black, white and single-channel pixels among them.
TEST(ReduceVignette, RowFormMatchesThePlainCorrection)
{
    std::mt19937 rng(21);
    std::uniform_int_distribution<int> any(0, 65535), kind(0, 5);
    for (int width = 1; width <= 67; ++width)
        for (int offset = 0; offset < 8; ++offset) {
            std::vector<unsigned short> a(3 * (width + offset)), blur(a.size());
            for (size_t i = 0; i < a.size(); i += 3) {
                const int k = kind(rng);
                const unsigned short v = static_cast<unsigned short>(any(rng));
                for (int c = 0; c < 3; ++c) {
                    a[i + c] = k == 0 ? v : k == 1 ? 0 : k == 2 ? 65535 : static_cast<unsigned short>(any(rng));
                    if (k == 3 && c > 0)
                        a[i + c] = 0;
                    blur[i + c] = static_cast<unsigned short>(any(rng));
                }
            }
            const float ty = (width % 5) * 0.3f - 0.6f, halfW = 0.5f * (width + offset), c = offset / 7.0f;
            std::vector<unsigned short> fast(blur), plain(blur);
            MP_VignetteCorrectRow(a.data() + 3 * offset, fast.data() + 3 * offset, width, offset, ty, halfW, c);
            MP_VignetteCorrectRowPlain(a.data() + 3 * offset, plain.data() + 3 * offset, width, offset, ty, halfW, c);
            ASSERT_EQ(fast, plain) << "width " << width << ", offset " << offset;
        }
}

TEST(ReduceVignette, KeepsTheDriverProperties)
{
    const Image in = optest::randomImage(37, 23, 4);
    auto p = record(0.6f, 0.3f);
    optest::expectSameForEveryThreadCount(kKernel, in, *p);
    optest::expectInPlaceEqualsOutOfPlace(kKernel, in, *p);
    for (int side : {1, 2})
        optest::applied(kKernel, optest::randomImage(side, side, 5), *p);
}

}  // namespace
