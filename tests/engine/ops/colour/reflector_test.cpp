// Photo reflector: light of a colour by luminance and local slope against a light direction.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/curves.h"
#include "engine/ops/op_test_util.h"

namespace {

using optest::Image;

constexpr const char* kReflector = "MP_calcPixelAddReflector";

// A record as the run-kernel operation leaves it: window radius previewscalingfactor * 25 (here 5), the
// footprint lx filled for that radius (the dispatcher alone does not fill it).
std::unique_ptr<MP_Params> reflector(float px, float py, float r, float g, float b, float scale = 0.2f)
{
    auto p = optest::newParams();
    p->p[0][0] = px, p->p[0][1] = py;
    p->p[1][2] = r, p->p[1][3] = g, p->p[1][4] = b;
    optest::setLayer(*p, 2, 0.0f, 100.0f);
    p->previewscalingfactor = scale;
    p->unit_kernel_multiplier = 1.0f;
    p->kernel_exponent = 1.0f;
    MP_calcKernelWidths(std::max(1, static_cast<int>(scale * 25.0f)), p.get());
    return p;
}

// The rule pixel by pixel, in double precision: luminance plane, window cut at the edges (columns wrapped
// in panorama mode), gradient by the signed Gaussian weights, |cos|^q of the angle to the light vector.
Image reference(const Image& in, const MP_Params& p, bool panorama)
{
    const int w = in.width, h = in.height;
    const int k = std::max(1, static_cast<int>(p.previewscalingfactor * 25.0f * p.unit_kernel_multiplier));
    const int lr = static_cast<int>(p.lumr * 16384.0f), lg = static_cast<int>(p.lumg * 16384.0f),
              lb = static_cast<int>(p.lumb * 16384.0f);
    std::vector<double> lum(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint16_t* s = in.at(x, y);
            lum[y * w + x] = ((s[0] * lr + s[1] * lg + s[2] * lb) >> 14) / 65535.0;
        }
    auto weight = [k](int d) { return (d > 0 ? 1.0 : d < 0 ? -1.0 : 0.0) * std::exp(-double(d * d) / (k * k)) / (M_PI * k * k); };
    const double lx = (p.p[0][0] - 0.5) * 0.5, ly = (p.p[0][1] - 0.5) * 0.5, lz = 0.15;
    const double len = std::sqrt(lx * lx + ly * ly + lz * lz);
    const double n = 1.0 / (std::max({p.p[1][2], p.p[1][3], p.p[1][4]}) + 0.001);
    Image out(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double y0 = lum[y * w + x];
            double gx = 0, gy = 0, nx = 0, ny = 0;
            for (int ky = std::max(-k, -y); ky <= std::min(k, h - 1 - y); ++ky) {
                const int reach = p.lx[MP_MAX_KERNEL_HEIGHT + ky];
                const int a = panorama ? -reach : std::max(-reach, -x);
                const int b = panorama ? reach : std::min(reach, w - 1 - x);
                for (int kx = a; kx <= b; ++kx) {
                    const int cx = ((x + kx) % w + w) % w;
                    const double d = y0 - lum[(y + ky) * w + cx];
                    gx += d * weight(kx), nx += std::fabs(weight(kx));
                    gy += d * weight(ky), ny += std::fabs(weight(ky));
                }
            }
            gx = nx > 0 ? gx / nx : 0;
            gy = ny > 0 ? gy / ny : 0;
            const double c = (gx * lx + gy * ly + 0.125 * lz) / (std::sqrt(gx * gx + gy * gy + 0.015625) * len);
            const double gain = std::pow(std::fabs(c), 4.001) * 3.0005 * y0 * 0.95 * len;
            for (int ch = 0; ch < 3; ++ch) {
                const double v = in.at(x, y)[ch] / 65535.0 + gain * p.p[1][2 + ch] * n;
                out.at(x, y)[ch] = static_cast<uint16_t>(std::clamp(v, 0.0, 1.0) * 65535.0);
            }
        }
    return out;
}

void expectNear(const Image& a, const Image& b, int tolerance)
{
    ASSERT_EQ(a.pixels.size(), b.pixels.size());
    for (size_t i = 0; i < a.pixels.size(); ++i)
        ASSERT_NEAR(a.pixels[i], b.pixels[i], tolerance) << "sample " << i;
}

// A flat picture has no slope: every pixel gains |Lz / |L||^q * 3.0005 * 0.95 Y0 * |L| per unit of colour
// factor, 0.4276 Y0 with the light at the centre, 0.1158 Y0 at the default position.
TEST(AddReflector, FlatPictureGainsByItsLuminanceOnly)
{
    Image in(23, 19);
    for (size_t i = 0; i < in.pixels.size(); ++i)
        in.pixels[i] = static_cast<uint16_t>(i % 3 == 0 ? 30000 : 20000);
    struct Case {
        float px, py, factor;
    };
    for (const Case c : {Case{0.5f, 0.5f, 0.4276f}, Case{0.25f, 0.25f, 0.1158f}, Case{0.0f, 1.0f, 0.0254f}}) {
        SCOPED_TRACE(testing::Message() << c.px << ", " << c.py);
        auto p = reflector(c.px, c.py, 0.9f, 0.9f, 0.6f);
        const Image out = optest::applied(kReflector, in, *p);
        const int lum = (30000 * 5460 + 20000 * 5462 + 20000 * 5460) >> 14;
        const double gain = c.factor * lum / 65535.0;
        const double colour[3] = {0.9 / 0.901, 0.9 / 0.901, 0.6 / 0.901};
        for (int y = 0; y < in.height; ++y)
            for (int x = 0; x < in.width; ++x)
                for (int ch = 0; ch < 3; ++ch)
                    ASSERT_NEAR(out.at(x, y)[ch], (in.at(x, y)[ch] / 65535.0 + gain * colour[ch]) * 65535.0, 30)
                        << x << " " << y << " " << ch;
        expectNear(out, reference(in, *p, false), 1);
    }
}

// Footprints of the run-kernel operation (rows shrinking away from the centre), one that reads the
// centre column only (no footprint filled) and an irregular one.
TEST(AddReflector, MatchesThePixelRuleOnARandomPicture)
{
    const Image in = optest::randomImage(31, 27, 17);
    auto p = reflector(0.8f, 0.3f, 1.0f, 0.7f, 0.2f);
    expectNear(optest::applied(kReflector, in, *p), reference(in, *p, false), 1);
    auto bare = reflector(0.8f, 0.3f, 1.0f, 0.7f, 0.2f);
    std::fill(std::begin(bare->lx), std::end(bare->lx), short(0));
    expectNear(optest::applied(kReflector, in, *bare), reference(in, *bare, false), 1);
    auto irregular = reflector(0.1f, 0.6f, 1.0f, 0.7f, 0.2f);
    const short reach[11] = {1, 4, 2, 0, 3, 2, 5, 1, 1, 3, 2};
    for (int ky = -5; ky <= 5; ++ky)
        irregular->lx[MP_MAX_KERNEL_HEIGHT + ky] = reach[ky + 5];
    expectNear(optest::applied(kReflector, in, *irregular), reference(in, *irregular, false), 1);
}

// In panorama mode the columns wrap modulo the width, also when the window is wider than the picture.
TEST(AddReflector, PanoramaWrapsColumnsOfANarrowPicture)
{
    optest::ScopedPanorama panorama(1);
    for (int width : {4, 30}) {
        SCOPED_TRACE(width);
        const Image in = optest::randomImage(width, 13, 29);
        auto p = reflector(0.2f, 0.9f, 0.5f, 0.9f, 0.9f, 0.3f);
        expectNear(optest::applied(kReflector, in, *p), reference(in, *p, true), 1);
    }
}

TEST(AddReflector, BlackColourAndBlackPixelsAddNothing)
{
    const Image in = optest::randomImage(17, 11, 3);
    const Image out = optest::applied(kReflector, in, *reflector(0.5f, 0.5f, 0.0f, 0.0f, 0.0f));
    for (size_t i = 0; i < in.pixels.size(); ++i)
        ASSERT_EQ(out.pixels[i], optest::roundTrip(in.pixels[i]));
    Image dark = optest::randomImage(17, 11, 3);
    for (int x = 0; x < dark.width; ++x)
        std::fill(dark.at(x, 5), dark.at(x, 5) + 3, 0);
    const Image lit = optest::applied(kReflector, dark, *reflector(0.5f, 0.5f, 1.0f, 1.0f, 1.0f));
    for (int x = 0; x < dark.width; ++x)
        EXPECT_EQ(lit.at(x, 5)[0], 0);
}

// A radius beyond the footprint table (a large preview scale times the unit multiplier) is held at the
// table's reach of 500 rows instead of reading past it.
TEST(AddReflector, RadiusBeyondTheFootprintTableIsHeld)
{
    const Image in = optest::randomImage(9, 7, 41);
    auto p = reflector(0.3f, 0.3f, 0.9f, 0.9f, 0.6f, 40.0f);
    ASSERT_EQ(p->lx_max, MP_MAX_KERNEL_HEIGHT + 1);
    expectNear(optest::applied(kReflector, in, *p), reference(in, *p, false), 1);
}

}  // namespace
