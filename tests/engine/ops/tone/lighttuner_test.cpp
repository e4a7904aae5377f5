// Light tuner: a flat image is scaled by one factor (the top of the curve with the light at the centre), a
// slope facing the light gets brighter, the radius stays within the footprint table, and the driver agrees
// with a direct sum over the footprint disc at the borders, in one-row images and in panorama mode.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/curves.h"
#include "engine/core/settings/record.h"
#include "engine/ops/op_test_util.h"

namespace {

using optest::Image;

constexpr const char* kLightTuner = "MP_calcPixelLightTuner";

// Radius slider, sharpness, light position; the footprint filled as the run-kernel operation does.
std::unique_ptr<MP_Params> record(float radius, float sharpness, float x, float y, float opacity = 100.0f,
                                  float previewScale = 1.0f)
{
    auto p = optest::newParams();
    p->p[0][0] = radius;
    p->p[1][0] = sharpness;
    p->p[2][0] = x;
    p->p[2][1] = y;
    optest::setLayer(*p, 3, 0.0f, opacity);
    p->previewscalingfactor = previewScale;
    p->unit_kernel_multiplier = 1.0f;
    p->kernel_exponent = 1.0f;
    MP_calcKernelWidths(std::max(1, static_cast<int>(radius * 50.0f * previewScale)), p.get());
    return p;
}

Image flat(int w, int h, uint16_t v)
{
    Image img(w, h);
    std::fill(img.pixels.begin(), img.pixels.end(), v);
    return img;
}

TEST(LightTuner, CentreLightOnAFlatImageStaysWithinTheCurve)
{
    // No slope: c = Lz / |L| = 1 with the light at the centre (rounding may carry it a step past 1, which
    // must still index the curve's last entry), so K = p / 2 + 1 with p = 2 * 0.5 + 0.001.
    const Image in = flat(30, 20, 20000);
    const double k = 1.001 * 0.5 + 1.0;
    const Image plain = optest::applied(kLightTuner, in, *record(0.2f, 0.5f, 0.5f, 0.5f));
    const Image half = optest::applied(kLightTuner, in, *record(0.2f, 0.5f, 0.5f, 0.5f, 50.0f));
    for (size_t i = 0; i < in.pixels.size(); ++i) {
        ASSERT_NEAR(plain.pixels[i], 20000 * k, 1.0) << i;
        ASSERT_NEAR(half.pixels[i], 20000 * (1.0 + k) / 2.0, 1.0) << i;
    }
}

TEST(LightTuner, OffCentreLightScalesAFlatImageByTheCurve)
{
    // Light at x = 0.9: L = (0.2, 0, 0.1), c = 0.1 / |L|, K = c^p (p / 2 + 1), p = 2 * 0.8 + 0.001.
    const Image in = flat(12, 9, 40000);
    const double p = 1.601, c = 0.1 / std::sqrt(0.05);
    const Image out = optest::applied(kLightTuner, in, *record(0.1f, 0.8f, 0.9f, 0.5f));
    for (size_t i = 0; i < in.pixels.size(); ++i)
        ASSERT_NEAR(out.pixels[i], 40000 * std::pow(c, p) * (p * 0.5 + 1.0), 2.0) << i;
}

TEST(LightTuner, SlopeFacingTheLightGetsBrighter)
{
    // Luminance rising to the right faces left: lit from the left it is brighter than lit from the right.
    Image in(40, 10);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 40; ++x)
            std::fill(in.at(x, y), in.at(x, y) + 3, static_cast<uint16_t>(10000 + 600 * x));
    const Image left = optest::applied(kLightTuner, in, *record(0.1f, 0.5f, 0.1f, 0.5f));
    const Image right = optest::applied(kLightTuner, in, *record(0.1f, 0.5f, 0.9f, 0.5f));
    EXPECT_GT(left.at(20, 5)[0], right.at(20, 5)[0] + 1000);
}

TEST(LightTuner, RadiusBeyondTheFootprintTableIsClamped)
{
    // Slider 1 at preview scale 20 asks for radius 1000; the footprint and weight tables end at 500 (the
    // footprint of such a radius is left empty, lx_max 501), so it runs as radius 500.
    const Image in = optest::randomImage(25, 30, 4);
    auto huge = record(1.0f, 0.5f, 0.3f, 0.6f, 100.0f, 20.0f);
    auto limit = record(1.0f, 0.5f, 0.3f, 0.6f, 100.0f, 10.0f);
    MP_calcKernelWidths(1000, limit.get());
    EXPECT_EQ(optest::applied(kLightTuner, in, *huge), optest::applied(kLightTuner, in, *limit));
}

// The shading of every pixel as a direct sum over the footprint disc (float luminances, no prefix sums).
Image directSum(const Image& in, const MP_Params& p, bool wrap)
{
    const int w = in.width, h = in.height;
    const int t = std::clamp(static_cast<int>(p.p[0][0] * 50.0f * p.previewscalingfactor * p.unit_kernel_multiplier), 1, 500);
    const int wr = static_cast<int>(p.lumr * 16384), wg = static_cast<int>(p.lumg * 16384), wb = static_cast<int>(p.lumb * 16384);
    std::vector<float> lum(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint16_t* c = in.at(x, y);
            lum[static_cast<size_t>(y) * w + x] = ((wr * c[0] + wg * c[1] + wb * c[2]) >> 14) * 1.5259022e-05f;
        }
    auto w1 = [t](int d) {
        const double v = std::exp(-double(d) * d / (double(t) * t)) / (3.1415927 * t * t);
        return d > 0 ? v : (d < 0 ? -v : 0.0);
    };
    const double exponent = p.p[1][0] * 2.0 + 0.001;
    const double lx = (p.p[2][0] - 0.5) * 0.5, ly = (p.p[2][1] - 0.5) * 0.5, lz = 0.1;
    const double length = std::sqrt(lx * lx + ly * ly + lz * lz);
    Image out(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double hh = lum[static_cast<size_t>(y) * w + x];
            double sxn = 0, sxd = 0, syn = 0, syd = 0;
            for (int dy = std::max(-t, -y); dy <= std::min(t, h - 1 - y); ++dy) {
                const int a = std::min<int>(p.lx[500 + dy], t);
                const int dx0 = wrap ? -a : std::max(-a, -x), dx1 = wrap ? a : std::min(a, w - 1 - x);
                double row = 0;
                for (int dx = dx0; dx <= dx1; ++dx) {
                    const int xx = ((x + dx) % w + w) % w;
                    const double diff = hh - lum[static_cast<size_t>(y + dy) * w + xx];
                    sxn += diff * w1(dx);
                    sxd += std::fabs(w1(dx));
                    row += diff;
                }
                syn += row * w1(dy);
                syd += (dx1 - dx0 + 1) * std::fabs(w1(dy));
            }
            const double sx = sxd > 0 ? sxn / sxd : sxn, sy = syd > 0 ? syn / syd : syn;
            const double c = (sx * lx + sy * ly + lz) / (std::sqrt(sx * sx + sy * sy + 1) * length);
            const double k = std::pow(std::min(std::fabs(c), 1.0), exponent) * (exponent * 0.5 + 1.0);
            for (int n = 0; n < 3; ++n)
                out.at(x, y)[n] = static_cast<uint16_t>(std::min(k * in.at(x, y)[n], 65535.0));
        }
    return out;
}

TEST(LightTuner, AgreesWithADirectSumOverTheFootprint)
{
    struct Case {
        int width, height;
        float radius;
        int panorama;
        int hole = 0;  // when not 0: the footprint row at this offset reaches no column
    };
    // Borders on every side, a one-row image (no vertical slope), and panorama images narrower than the
    // window, whose rows wrap around more than once. A footprint with an empty row (a damaged record's
    // table) splits the rows reaching a column into two runs, of which an edge row may see only the first:
    // a 4000-pixel row at the largest radius read its column sums far below the image.
    const Case cases[] = {{23, 17, 0.1f, 0},    {40, 1, 0.1f, 0},       {23, 17, 0.12f, 1},
                          {7, 9, 0.16f, 1},     {23, 17, 0.1f, 0, 2},   {4000, 1, 10.0f, 0, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " panorama " << c.panorama << " hole "
                                        << c.hole);
        const int saved = MP_UI_GetPanoramaMode();
        MP_UI_SetPanoramaMode(c.panorama);
        const Image in = optest::randomImage(c.width, c.height, 77);
        auto params = record(c.radius, 0.7f, 0.3f, 0.8f);
        if (c.hole != 0)
            params->lx[500 + c.hole] = 0;
        const Image out = optest::applied(kLightTuner, in, *params);
        const Image expected = directSum(in, *params, c.panorama != 0);
        MP_UI_SetPanoramaMode(saved);
        for (size_t i = 0; i < in.pixels.size(); ++i)
            ASSERT_NEAR(out.pixels[i], expected.pixels[i], 2) << i;
    }
}

// The pass that scales the pixels by their factors, in AVX2 lanes and plainly, bit for bit: every width up
// to 67 (no lane block, one, several, leftovers), radii whose discs cover some or all of a narrow image,
// sharp and soft curves, factors above 1 (clamped to white), panorama on and off.
TEST(LightTuner, VectorRowsEqualThePlainRows)
{
    struct Case {
        float radius, sharpness, x, y;
    } const cases[] = {{0.04f, 0.5f, 0.4f, 0.4f}, {0.1f, 0.1f, 0.9f, 0.2f}, {0.3f, 1.0f, 0.0f, 1.0f}};
    for (const Case& c : cases) {
        const auto p = record(c.radius, c.sharpness, c.x, c.y);
        for (int w = 1; w <= 67; ++w) {
            const Image in = optest::randomImage(w, 1 + w % 5, 800 + w);
            for (bool panorama : {false, true}) {
                SCOPED_TRACE(testing::Message() << "radius " << c.radius << " width " << w
                                                << (panorama ? " panorama" : ""));
                optest::ScopedPanorama scoped(panorama ? 1 : 0);
                const Image vector = optest::applied(kLightTuner, in, *p);
                optest::ScopedVectorCap plain;
                ASSERT_EQ(vector, optest::applied(kLightTuner, in, *p));
            }
        }
    }
}

}  // namespace
