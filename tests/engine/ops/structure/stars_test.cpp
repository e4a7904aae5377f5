// Starry sky: one star against its placement and radius rule (wrapping at the borders, breathing with the
// video time), the darkened sky without stars, the horizon and bright sky.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/codes.h"
#include "engine/core/mathutil.h"
#include "light_test_util.h"

namespace {

constexpr const char* kStars = "MP_calcPixelStars";

// Sky colour grey, so a black or grey pixel matches it fully; sharpness 1.
std::unique_ptr<MP_Params> sky(float density, float size, float horizon)
{
    auto p = optest::newParams();
    p->p[0][0] = density;
    p->p[1][0] = size;
    p->p[2][0] = 0.0f;  // sharpness 1: the match is linear
    p->p[3][0] = 0.5f;
    p->p[3][1] = horizon;
    p->p[4][2] = p->p[4][3] = p->p[4][4] = 0.5f;
    optest::setLayer(*p, 5, 0.0f, 100.0f);
    p->previewscalingfactor = 1.0f;
    return p;
}

// The star image of the single star of density 0.01 at time t, drawn as the placement rule says, wrapping.
std::vector<double> oneStar(int w, int h, float t)
{
    MP_SetRandomSeed(0x56781234);
    const float phase = static_cast<float>(MP_Random() & 0x7fff) / 32767.0f * 2.0f * 3.1415927f;
    const float rate = static_cast<float>(MP_Random() & 0x7fff) / 32767.0f;
    MP_SetRandomSeed(0x12345678);
    int d[6];  // a, b, c, d, one thrown away, e
    for (int& v : d)
        v = MP_Random();
    const int cx = int(w * float(d[0] & 0x7fff) / 32767.0f), cy = int(h * float(d[1] & 0x7fff) / 32767.0f);
    const float fx = float(d[2] & 0x7fff) / 32767.0f, fy = float(d[3] & 0x7fff) / 32767.0f;
    const float r = float(d[5] & 0x3fff) / 16384.0f * 1.0f * ((std::sin(t * rate * 2.2f + phase) + 1.0f) * 0.25f + 0.5f) * 40.0f + 0.001f;
    const float bright = float(MP_Random() & 0x3fff) / 16383.0f * 2.0f;
    const float c = bright < 1.0f ? bright : 2.0f - bright;
    const float red = std::min((1.0f - c) * (bright < 1.0f ? 0.2f : 0.5f) + c, 0.5f) * 131070.0f;
    std::vector<double> image(size_t(w) * h, 0.0);
    const int m = int(r + 1.0f);
    for (int l = -m; l < m; ++l)
        for (int x = -m; x < m; ++x) {
            const float d2 = (x + fx) * (x + fx) + (l + fy) * (l + fy);
            if (!(d2 < r * r))
                continue;
            const float v = std::pow(1.0f - std::sqrt(d2) / r, 3.0f);
            double& p = image[size_t(((cy + l) % h + h) % h) * w + ((cx + x) % w + w) % w];
            p = std::max(p, double(int(v * std::min(red, 65535.0f))));
        }
    return image;
}

// On black under a grey sky colour the result is J times the star image, J = (H - y) / H with H the height.
TEST(Stars, OneStarIsPlacedWrappedAndBreathesWithTheVideoTime)
{
    const int w = 23, h = 17;
    const optest::Image black(w, h);
    for (int frame : {0, 40}) {
        optest::ScopedVideoFrame video(frame);
        const std::vector<double> star = oneStar(w, h, float(frame) / 25.0f);
        const optest::Image out = optest::applied(kStars, black, *sky(0.01f, 1.0f, 1.0f));
        double lit = 0.0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const double j = double(h - y) / h;
                ASSERT_NEAR(out.at(x, y)[0], j * star[size_t(y) * w + x], 2.0) << frame << ": " << x << "," << y;
                lit += star[size_t(y) * w + x];
            }
        EXPECT_GT(lit, 0.0);
    }
    optest::ScopedVideoFrame still(0);
    const optest::Image first = optest::applied(kStars, black, *sky(0.3f, 0.5f, 1.0f));
    EXPECT_EQ(optest::applied(kStars, black, *sky(0.3f, 0.5f, 1.0f)), first);
    optest::ScopedVideoFrame later(60);
    EXPECT_NE(optest::applied(kStars, black, *sky(0.3f, 0.5f, 1.0f)), first);
}

// Without stars the sky only darkens: (1 - J) times the source, J = (H - y) / H M (1 - Y^2).
TEST(Stars, DensityZeroOnlyDarkensTheSky)
{
    const optest::Image in = optest::flatColour(9, 10, 20000, 20000, 20000);
    const optest::Image out = optest::applied(kStars, in, *sky(0.0f, 0.5f, 1.0f));
    const double y2 = std::pow(20000.0 / 65535.0, 2.0);
    for (int y = 0; y < 10; ++y) {
        const double j = (10.0 - y) / 10.0 * (1.0 - y2);
        EXPECT_NEAR(out.at(4, y)[1], (1.0 - j) * 20000.0, 2.0) << y;
    }
}

TEST(Stars, AHorizonAtTheTopOrABrightSkyLeavesThePicture)
{
    const optest::Image in = optest::randomImage(12, 9, 4);
    EXPECT_EQ(optest::applied(kStars, in, *sky(0.5f, 0.5f, 0.0f)), in);
    // White: Y = 1, so 1 - Y^2 leaves no strength (up to the last float step of the weights' sum).
    const optest::Image white = optest::flatColour(12, 9, 65535, 65535, 65535);
    for (uint16_t v : optest::applied(kStars, white, *sky(0.5f, 0.5f, 1.0f)).pixels)
        EXPECT_GE(v, 65534);
}

}  // namespace
