// Kaleidoscope: n passes of "the lighter of the image and its copy turned by a n-th of a turn", checked
// against a plain reference loop written with the trigonometric functions and its own wrapping sampler.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/core/codes.h"
#include "engine/ops/geometry/drivers.h"
#include "engine/ops/op_test_util.h"

namespace {

constexpr const char* kKaleidoscope = "MP_calcPixelKaleidoskop";
constexpr double kPi = 3.14159265358979323846;

struct Controls {
    float corners = 0.25f, twist = 0.5f, zoom = 0.0f, contrast = 0.5f;
    float cx = 0.5f, cy = 0.5f;
    float previewScale = 1.0f;
};

std::unique_ptr<MP_Params> record(const Controls& c)
{
    auto p = optest::newParams();
    p->p[0][0] = c.corners;
    p->p[1][0] = c.twist;
    p->p[2][0] = c.zoom;
    p->p[3][0] = c.contrast;
    p->p[4][0] = c.cx;
    p->p[4][1] = c.cy;
    optest::setLayer(*p, 5, 0.0f, 100.0f);
    p->previewscalingfactor = c.previewScale;
    return p;
}

// A smooth picture, so the reference's exact angles and the operator's sine table give nearly one result.
optest::Image smooth(int w, int h)
{
    optest::Image img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int k = 0; k < 3; ++k)
                img.at(x, y)[k] = static_cast<uint16_t>(
                    30000 + 25000 * std::sin(x * (0.09 + 0.03 * k)) * std::cos(y * 0.07 + k));
    return img;
}

// Bilinear sample with wrapped indices, channel k.
double wrapped(const optest::Image& img, double x, double y, int k)
{
    const double fx = std::floor(x), fy = std::floor(y);
    const double ax = x - fx, ay = y - fy;
    auto at = [&](double px, double py) {
        const int ix = ((static_cast<int>(px) % img.width) + img.width) % img.width;
        const int iy = ((static_cast<int>(py) % img.height) + img.height) % img.height;
        return static_cast<double>(img.at(ix, iy)[k]);
    };
    return (1 - ay) * ((1 - ax) * at(fx, fy) + ax * at(fx + 1, fy)) +
           ay * ((1 - ax) * at(fx, fy + 1) + ax * at(fx + 1, fy + 1));
}

// n passes: each pixel keeps the larger of itself and the image at angle theta - 2 pi / n + rho tau and
// radius rho = r / z * 0.9995; then the contrast step on the result.
optest::Image reference(const optest::Image& in, const Controls& c)
{
    const int n = static_cast<int>(c.corners * 13 + 3.051);
    const double scale = c.previewScale > 0 ? c.previewScale : 1.0;
    const double tau = (0.5 - c.twist) * 0.0007 / scale;
    const double z = std::pow(c.zoom, 1.8) + 1.0;
    const double cx = in.width * c.cx, cy = in.height * c.cy;
    optest::Image image = in;
    for (int pass = 0; pass < n; ++pass) {
        optest::Image next = image;
        for (int y = 0; y < in.height; ++y)
            for (int x = 0; x < in.width; ++x) {
                const double r = std::hypot(x - cx, y - cy);
                const double angle = std::atan2(y - cy, x - cx) - 2 * kPi / n;
                const double rho = r / z * 0.9995;
                const double a = angle + rho * tau;
                for (int k = 0; k < 3; ++k) {
                    const double v = wrapped(image, cx + rho * std::cos(a), cy + rho * std::sin(a), k);
                    next.at(x, y)[k] = static_cast<uint16_t>(std::max<double>(image.at(x, y)[k], v));
                }
            }
        image = next;
    }
    auto p = optest::newParams();
    p->p[0][0] = c.contrast * 0.99f + 0.01f;
    optest::setLayer(*p, 1, 0.0f, 100.0f);
    EXPECT_EQ(MP_calcPixelWeighedBW(in.width, in.height, image.data(), image.data(), 6, 6, p.get()), MP_SUCCESS);
    return image;
}

TEST(Kaleidoscope, PassesKeepTheLighterOfTheImageAndItsTurnedCopy)
{
    struct Case {
        const char* what;
        Controls controls;
    };
    Controls corners16;
    corners16.corners = 1.0f;
    Controls twisted;
    twisted.twist = 0.2f;
    Controls preview;  // four times the full-size twist of slider 0.45
    preview.twist = 0.45f;
    preview.previewScale = 0.25f;
    Controls noScale;  // a preview scale of 0 counts as 1
    noScale.twist = 0.3f;
    noScale.previewScale = 0.0f;
    Controls zoomed;
    zoomed.zoom = 1.0f;
    zoomed.corners = 0.1f;
    Controls corner;  // centre at the top-left corner: every other sample wraps
    corner.cx = corner.cy = 0.0f;
    const Case cases[] = {{"defaults", Controls{}}, {"16 corners", corners16}, {"twist", twisted},
                          {"preview twist", preview}, {"preview scale 0", noScale}, {"zoom", zoomed},
                          {"wrapped", corner}};
    const optest::Image in = smooth(37, 29);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const optest::Image out = optest::applied(kKaleidoscope, in, *record(c.controls));
        const optest::Image expected = reference(in, c.controls);
        EXPECT_LE(optest::largestDifference(out, expected), 160);
        EXPECT_NE(out, in);
    }
}

// A hard shape in the geometry block: the source stays outside it, the kaleidoscope shows inside.
TEST(Kaleidoscope, LocalShapesChangeOnlyTheirArea)
{
    const optest::Image in = smooth(40, 32);
    auto p = record(Controls{});
    const optest::Image whole = optest::applied(kKaleidoscope, in, *p);
    const float shape[8] = {1.0f, 0.25f, 0.25f, 0.0f, 0.5f, 1.0f, 0.5f, 0.5f};
    std::copy(std::begin(shape), std::end(shape), p->p[6]);
    const optest::Image shaped = optest::applied(kKaleidoscope, in, *p);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(shaped.at(1, 1)[k], optest::roundTrip(in.at(1, 1)[k]));
        EXPECT_EQ(shaped.at(38, 30)[k], optest::roundTrip(in.at(38, 30)[k]));
        EXPECT_NEAR(shaped.at(20, 16)[k], whole.at(20, 16)[k], 1.0);
    }
}

// The eight-pixel worker gives the plain loop's bits for every width, with the centre inside, on an edge
// (samples wrapping across it) and outside the picture.
TEST(Kaleidoscope, VectorRowsEqualThePlainRows)
{
    struct Case {
        const char* what;
        Controls controls;
    };
    Controls corners16;
    corners16.corners = 1.0f;
    corners16.twist = 0.1f;
    Controls zoomed;
    zoomed.zoom = 0.7f;
    zoomed.twist = 0.8f;
    zoomed.cx = 0.3f;
    Controls corner;
    corner.cx = corner.cy = 0.0f;
    Controls outside;
    outside.cx = 1.6f;
    outside.cy = -0.4f;
    outside.previewScale = 0.25f;
    const Case cases[] = {{"defaults", Controls{}}, {"16 corners", corners16}, {"zoom", zoomed},
                          {"corner", corner}, {"outside", outside}};
    for (const Case& c : cases) {
        const auto p = record(c.controls);
        for (int w = 1; w <= 67; ++w) {
            SCOPED_TRACE(std::string(c.what) + " width " + std::to_string(w));
            const optest::Image in = optest::randomImage(w, 1 + w % 7, 300 + w);
            const optest::Image vector = optest::applied(kKaleidoscope, in, *p);
            optest::ScopedVectorCap plain;
            ASSERT_EQ(vector, optest::applied(kKaleidoscope, in, *p));
        }
    }
}

}  // namespace
