// The soft family by kernel name: neutral settings, small hand-computed fixtures, the contour map against
// a plain window loop, panorama wrapping, and the forms with the caller's buffers when one is missing.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <functional>
#include <vector>

#include "engine/core/codes.h"
#include "engine/ops/op_test_util.h"
#include "engine/ops/tone/drivers.h"

namespace {

using optest::Image;

constexpr std::array<float, 12> kFullMask = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};
constexpr std::array<float, 12> kZeroMask = {0.0f, 0.0f, 0.2f, 0.0f, 0.4f, 0.0f, 0.6f, 0.0f, 0.8f, 0.0f, 1.0f, 0.0f};

Image flatImage(int w, int h, uint16_t v)
{
    Image img(w, h);
    for (uint16_t& s : img.pixels)
        s = v;
    return img;
}

Image roundTripped(const Image& in)
{
    Image out = in;
    for (uint16_t& v : out.pixels)
        v = optest::roundTrip(v);
    return out;
}

void expectNear(const Image& actual, const Image& expected, int tolerance)
{
    ASSERT_EQ(actual.pixels.size(), expected.pixels.size());
    for (size_t i = 0; i < actual.pixels.size(); ++i)
        ASSERT_LE(std::abs(actual.pixels[i] - expected.pixels[i]), tolerance) << "sample " << i;
}

struct NeutralCase {
    const char* what;
    const char* kernel;
    int layerBlock;
    std::function<void(MP_Params&)> set;
    bool exact;  // the plain worker keeps the 16-bit values; otherwise they take the float round trip
};

TEST(SoftOperators, NeutralSettingsKeepThePixels)
{
    const NeutralCase cases[] = {
        {"luminance contrast at strength 0", "MP_calcPixelLuminanceContrast", 4,
         [](MP_Params& p) {
             p.p[1][0] = 0.5f, p.p[2][0] = 0.5f;
             optest::setCurve(p, 3, kFullMask);
         },
         false},
        {"clarity at strength 0", "MP_calcPixelSoftAstroDetail", 2, [](MP_Params& p) { p.p[1][0] = 0.3f; }, true},
        {"soft contrast at the middle of its strength", "MP_calcPixelSoftContrast", 3,
         [](MP_Params& p) {
             p.p[0][0] = 0.75f, p.p[1][0] = 0.5f;
             optest::setCurve(p, 2, kFullMask);
         },
         true},
        {"soft detail at the middle of its details", "MP_calcPixelSoftDetail", 3,
         [](MP_Params& p) {
             p.p[0][0] = 0.4f, p.p[1][0] = 0.5f;
             optest::setCurve(p, 2, kFullMask);
         },
         true},
        {"intense glow at glow 0", "MP_calcPixelSoftRGBContrast", 3,
         [](MP_Params& p) {
             p.p[0][0] = 0.5f;
             optest::setCurve(p, 2, kFullMask);
         },
         false},
        {"soft contrast with a masking curve of 0", "MP_calcPixelSoftContrast", 3,
         [](MP_Params& p) {
             p.p[0][0] = 0.75f, p.p[1][0] = 0.9f;
             optest::setCurve(p, 2, kZeroMask);
         },
         true},
        {"soft detail with a masking curve of 0", "MP_calcPixelSoftDetail", 3,
         [](MP_Params& p) {
             p.p[0][0] = 0.4f, p.p[1][0] = 0.1f;
             optest::setCurve(p, 2, kZeroMask);
         },
         true},
        {"soft contour with a masking curve of 0", "MP_calcPixelSoftContour", 3,
         [](MP_Params& p) {
             p.p[0][0] = 0.5f, p.p[1][0] = 0.9f;
             optest::setCurve(p, 2, kZeroMask);
         },
         false},
        {"border light with a masking curve of 0", "MP_calcPixelSoftBorderlight", 7,
         [](MP_Params& p) {
             p.p[0][0] = 0.75f, p.p[1][0] = 0.05f, p.p[2][0] = 0.1f, p.p[5][0] = 0.9f;
             optest::setCurve(p, 6, kZeroMask);
         },
         true},
    };
    const Image in = optest::randomImage(41, 31, 7);
    for (const NeutralCase& c : cases) {
        SCOPED_TRACE(c.what);
        auto params = optest::newParams();
        c.set(*params);
        optest::setLayer(*params, c.layerBlock, 0.0f, 100.0f);
        EXPECT_EQ(optest::applied(c.kernel, in, *params), c.exact ? in : roundTripped(in));
        // The blending worker reaches the same pixels through the float path.
        optest::setLayer(*params, c.layerBlock, 0.0f, 99.999f);
        expectNear(optest::applied(c.kernel, in, *params), roundTripped(in), 1);
    }
}

// A flat grey (32768) with no smoothing: half luminance 16382, inverted at strength 0.25 (a = -2) to 16385,
// so L = 0.5000076, S = 0.5000458, O = 1 - 2 (1 - L)(1 - S) = 0.5000534 and g = -1 + 2 O / (L + 0.001) =
// 0.99619: a flat area is only darkened a little, 32768 becomes 32643.
TEST(SoftOperators, SoftContrastOnAFlatGreyHasAGainJustBelowOne)
{
    auto params = optest::newParams();
    params->p[0][0] = 0.0f;
    params->p[1][0] = 0.25f;
    optest::setCurve(*params, 2, kFullMask);
    optest::setLayer(*params, 3, 0.0f, 100.0f);
    expectNear(optest::applied("MP_calcPixelSoftContrast", flatImage(5, 4, 32768), *params), flatImage(5, 4, 32643), 1);
}

// A 3 x 3 flat grey without smoothing at the default strength (a = -3.6): the plane holds the inverted
// border values, top 0.45 -> 14746, bottom 0.55 -> 18022, left 0.4 -> 13107, right 0.6 -> 19661, and 16384
// in the middle, so the top row darkens, the bottom row brightens, the left end of the middle row
// darkens most and its right end brightens most.
TEST(SoftOperators, BorderLightTakesEachBorderFromItsSlider)
{
    auto params = optest::newParams();
    params->p[0][0] = 0.0f;
    params->p[1][0] = 0.05f;
    params->p[2][0] = 0.4f, params->p[3][0] = 0.6f, params->p[4][0] = 0.45f, params->p[5][0] = 0.55f;
    optest::setCurve(*params, 6, kFullMask);
    optest::setLayer(*params, 7, 0.0f, 100.0f);
    const Image out = optest::applied("MP_calcPixelSoftBorderlight", flatImage(3, 3, 32768), *params);
    const int expected[3][3] = {{20765, 20765, 20765}, {8988, 32536, 56083}, {44306, 44306, 44306}};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            for (int c = 0; c < 3; ++c)
                EXPECT_NEAR(out.at(x, y)[c], expected[y][x], 1) << x << "," << y;
}

TEST(SoftOperators, BorderLightOnTwoRowsHasOnlyTopAndBottom)
{
    auto params = optest::newParams();
    params->p[1][0] = 0.05f;
    params->p[2][0] = 0.1f, params->p[3][0] = 0.9f, params->p[4][0] = 0.45f, params->p[5][0] = 0.55f;
    optest::setCurve(*params, 6, kFullMask);
    optest::setLayer(*params, 7, 0.0f, 100.0f);
    const Image out = optest::applied("MP_calcPixelSoftBorderlight", flatImage(3, 2, 32768), *params);
    for (int x = 0; x < 3; ++x) {
        EXPECT_NEAR(out.at(x, 0)[0], 20765, 1);
        EXPECT_NEAR(out.at(x, 1)[0], 44306, 1);
    }
}

// The contour operator without smoothing against a plain loop: the sign of the mean difference to the
// 7 x 7 neighbourhood cut at the borders, 16384 + 16383 sign (or 16383 - 16383 sign for a negative amount),
// then the overlay gain mixed in at full masking weight.
Image contourReference(const Image& in, float amount)
{
    const auto value = [&in](int x, int y) {
        const uint16_t* p = in.at(x, y);
        return (p[0] + 2 * p[1] + p[2]) >> 2;
    };
    const float k = std::abs(amount);
    Image out(in.width, in.height);
    for (int y = 0; y < in.height; ++y) {
        for (int x = 0; x < in.width; ++x) {
            int sum = 0, count = 0;
            for (int v = std::max(0, y - 3); v <= std::min(y + 3, in.height - 1); ++v)
                for (int u = std::max(0, x - 3); u <= std::min(x + 3, in.width - 1); ++u)
                    if (u != x || v != y)
                        sum += value(x, y) - value(u, v), ++count;
            const int m = count > 0 ? sum / count : 0;
            const int t = m > 0 ? 16383 : (m < 0 ? -16383 : 0);
            const float s = static_cast<float>(amount >= 0.0f ? 16384 + t : 16383 - t) * 3.0518509e-05f;
            const uint16_t* p = in.at(x, y);
            const float c[3] = {p[0] * 1.5259022e-05f, p[1] * 1.5259022e-05f, p[2] * 1.5259022e-05f};
            const float l = (c[1] + c[0] + c[1] + c[2]) * 0.25f;
            const float o = l < 0.5f ? 2.0f * l * s : 1.0f - 2.0f * (1.0f - l) * (1.0f - s);
            const float g = std::max(0.0f, (1.0f - k) + k * o / (l + 0.001f));
            for (int ch = 0; ch < 3; ++ch)
                out.at(x, y)[ch] = static_cast<uint16_t>(std::min(1.0f, g * c[ch]) * 65535.0f);
        }
    }
    return out;
}

TEST(SoftOperators, ContourFollowsTheSignOfTheNeighbourhoodDifference)
{
    // A smooth ramp with a few spikes: most windows have small mean differences that truncate to 0.
    Image ramp(17, 11);
    for (int y = 0; y < ramp.height; ++y)
        for (int x = 0; x < ramp.width; ++x)
            for (int c = 0; c < 3; ++c)
                ramp.at(x, y)[c] = static_cast<uint16_t>(20000 + 3 * x + 2 * y + 500 * c + ((x * 7 + y * 3) % 11 == 0 ? 9000 : 0));
    const Image images[] = {optest::randomImage(13, 9, 3), ramp, optest::randomImage(1, 1, 4),
                            optest::randomImage(2, 5, 5)};
    for (float p1 : {0.9f, 0.2f}) {
        auto params = optest::newParams();
        params->p[0][0] = 0.0f;  // no smoothing below a larger side of 40
        params->p[1][0] = p1;
        optest::setCurve(*params, 2, kFullMask);
        optest::setLayer(*params, 3, 0.0f, 100.0f);
        for (const Image& in : images) {
            SCOPED_TRACE(testing::Message() << in.width << "x" << in.height << " strength " << p1);
            expectNear(optest::applied("MP_calcPixelSoftContour", in, *params), contourReference(in, p1 * 6.0f - 3.0f), 1);
        }
    }
}

TEST(SoftOperators, IntenseGlowKeepsGreysGrey)
{
    Image in(29, 19);
    for (int y = 0; y < in.height; ++y)
        for (int x = 0; x < in.width; ++x)
            for (int c = 0; c < 3; ++c)
                in.at(x, y)[c] = static_cast<uint16_t>((x * 2311 + y * 977) % 65536);
    auto params = optest::newParams();
    params->p[0][0] = 0.8f, params->p[1][0] = 0.7f;
    optest::setCurve(*params, 2, kFullMask);
    optest::setLayer(*params, 3, 0.0f, 100.0f);
    const Image out = optest::applied("MP_calcPixelSoftRGBContrast", in, *params);
    EXPECT_NE(out, in);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            EXPECT_EQ(out.at(x, y)[0], out.at(x, y)[1]);
            EXPECT_EQ(out.at(x, y)[0], out.at(x, y)[2]);
        }
}

// Dark grey with a bright rightmost column: in panorama mode the smoothing wraps it onto the leftmost
// column; border light never wraps.
TEST(SoftOperators, PanoramaModeWrapsTheSmoothingExceptForBorderLight)
{
    Image in = flatImage(40, 12, 30000);
    for (int y = 0; y < in.height; ++y)
        for (int c = 0; c < 3; ++c)
            in.at(in.width - 1, y)[c] = 65535;
    auto contrast = optest::newParams();
    contrast->p[0][0] = 0.5f, contrast->p[1][0] = 0.6f;
    optest::setCurve(*contrast, 2, kFullMask);
    optest::setLayer(*contrast, 3, 0.0f, 100.0f);
    auto border = optest::newParams();
    border->p[0][0] = 0.75f, border->p[1][0] = 0.05f, border->p[2][0] = 0.1f, border->p[3][0] = 0.9f;
    optest::setCurve(*border, 6, kFullMask);
    optest::setLayer(*border, 7, 0.0f, 100.0f);

    const Image contrastFlat = optest::applied("MP_calcPixelSoftContrast", in, *contrast);
    const Image borderFlat = optest::applied("MP_calcPixelSoftBorderlight", in, *border);
    optest::ScopedPanorama panorama;
    const Image contrastWrapped = optest::applied("MP_calcPixelSoftContrast", in, *contrast);
    EXPECT_NE(contrastWrapped.at(0, 5)[0], contrastFlat.at(0, 5)[0]);
    EXPECT_EQ(optest::applied("MP_calcPixelSoftBorderlight", in, *border), borderFlat);
}

TEST(SoftOperators, CallerBufferFormsRefuseMissingBuffers)
{
    const Image in = optest::randomImage(19, 17, 2);
    const size_t pixels = static_cast<size_t>(in.width) * in.height;
    std::vector<short> plane(pixels), work(pixels);
    std::vector<unsigned short> weights(pixels * 3);
    auto params = optest::newParams();
    params->p[0][0] = 0.9f, params->p[1][0] = 0.9f;
    optest::setCurve(*params, 2, kFullMask);
    optest::setLayer(*params, 3, 0.0f, 100.0f);
    Image out(in.width, in.height);
    Image source = in;
    const auto run = [&](decltype(&MP_calcPixelSoftDetailBuf) f, short* p, unsigned short* w, short* s) {
        return f(in.width, in.height, source.data(), out.data(), 6, 6, params.get(), p, w, s);
    };
    EXPECT_EQ(run(MP_calcPixelSoftDetailBuf, plane.data(), weights.data(), nullptr), MP_OUTOFMEMORY);
    EXPECT_EQ(run(MP_calcPixelSoftDetailBuf, nullptr, weights.data(), work.data()), MP_OUTOFMEMORY);
    EXPECT_EQ(run(MP_calcPixelSoftContrastBuf, plane.data(), nullptr, work.data()), MP_OUTOFMEMORY);
    EXPECT_EQ(out, Image(in.width, in.height));
    // Soft contrast without a work image runs unsmoothed, as with no smoothing at all.
    const Image smoothed = optest::applied("MP_calcPixelSoftContrast", in, *params);
    EXPECT_EQ(run(MP_calcPixelSoftContrastBuf, plane.data(), weights.data(), nullptr), MP_SUCCESS);
    params->p[0][0] = 0.0f;
    EXPECT_EQ(out, optest::applied("MP_calcPixelSoftContrast", in, *params));
    EXPECT_NE(out, smoothed);
}

}  // namespace
