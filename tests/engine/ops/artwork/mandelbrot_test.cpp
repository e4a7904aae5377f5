#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <set>
#include <vector>

#include "engine/core/codes.h"
#include "engine/core/params.h"
#include "engine/core/progress.h"
#include "engine/core/settings/calc.h"
#include "engine/exec/dispatcher.h"
#include "engine/core/tables.h"
#include "engine/ops/artwork/drivers.h"
#include "engine/ops/init.h"
#include "engine/ops/op_test_util.h"

namespace {

using Image = std::vector<unsigned short>;

// Catalogue defaults, then a closer view with 2 x 2 sub-samples so the picture has detail everywhere.
std::unique_ptr<MP_Params> detailedParams()
{
    auto p = std::make_unique<MP_Params>();
    p->p[0][0] = 0.05f;   // about 515 iterations
    p->p[1][0] = 0.12f;   // zoom 12
    p->p[2][0] = 0.25f;
    p->p[3][0] = 0.1f;
    p->p[4][0] = 0.3f;
    p->p[5][0] = 0.12f;   // 2 x 2 samples
    p->p[6][0] = 0.47f;   // centre near the neck (-0.75, 0) of the set
    p->p[6][1] = 0.5055f;
    p->p[7][2] = 0.9f;
    p->p[7][3] = 0.4f;
    p->p[7][4] = 0.6f;
    p->p[8][1] = 100.0f;
    return p;
}

Image seededImage(int w, int h)
{
    Image img(static_cast<size_t>(w) * h * 3);
    uint32_t state = 99;
    for (unsigned short& v : img) {
        state = state * 1664525u + 1013904223u;
        v = static_cast<unsigned short>(state >> 16);
    }
    return img;
}

// The rendering written plainly from its definition: for every sample of every pixel, the escape-time
// iteration with its cycle check, then the three colour waves. Single precision throughout.
Image reference(int w, int h, const MP_Params& p)
{
    const int m = static_cast<int>(p.p[0][0] * 9984.0f + 16.0f);
    const float v1 = p.p[1][0];
    const float zoom = (v1 * v1 * v1 * 649900.0f + 100.0f) / 100.0f;
    const float offset = p.p[2][0] * 2.0f;
    const float spread = std::pow(p.p[3][0], 1.5f) * 1024.0f + 64.0f;
    const float twirl = p.p[4][0] * 1.6f + 0.2f;
    const int a = static_cast<int>(p.p[5][0] * 9.0f + 1.001f);
    const float aspect = float(w) / float(h);
    const float cx = p.p[6][0] * 3.3f - 2.3f, cy = p.p[6][1] * 3.3f / aspect - 1.65f / aspect;
    const float hx = 1.65f / zoom, hy = 1.65f / aspect / zoom;
    const float pw = ((cx + hx) - (cx - hx)) / w, ph = ((cy + hy) - (cy - hy)) / h;
    const float tint[3] = {p.p[7][2] + 0.001f, p.p[7][3] + 0.001f, p.p[7][4] + 0.001f};
    const float strongest = std::fmax(tint[0], std::fmax(tint[1], tint[2]));
    const float length[3] = {twirl * spread, spread, (2.0f - twirl) * spread};
    Image out(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float sum[3] = {0.0f, 0.0f, 0.0f};
            for (int i = 0; i < a; ++i)
                for (int j = 0; j < a; ++j) {
                    float ci = (y + i * (1.0f / a)) * ph + (cy - hy);
                    if (std::fabs(ci) < ph / 2)
                        ci = 0.0f;
                    const float cr = (x + j * (1.0f / a)) * pw + (cx - hx);
                    float zx = 0, zy = 0, zx2 = 0, zy2 = 0, rx = 1, ry = 1;
                    int len = 1, step = 0, n = 0;
                    while (n < m && zx2 + zy2 < 4.0f) {
                        zy = 2.0f * zx * zy + ci;
                        zx = zx2 - zy2 + cr;
                        zx2 = zx * zx;
                        zy2 = zy * zy;
                        if (std::fabs(zx - rx) < 1e-8f && std::fabs(zy - ry) < 1e-8f) {
                            n = m + 1;
                            break;
                        }
                        if (++step == len) {
                            step = 0;
                            ++len;
                            rx = zx;
                            ry = zy;
                        }
                        ++n;
                    }
                    if (n >= m)
                        continue;
                    for (int c = 0; c < 3; ++c) {
                        const float u = std::fmod(float(n) / length[c] + offset, 2.0f);
                        sum[c] += tint[c] / strongest * (u <= 1.0f ? 1.0f - u : u - 1.0f);
                    }
                }
            for (int c = 0; c < 3; ++c)
                out[(size_t(y) * w + x) * 3 + c] = static_cast<unsigned short>(sum[c] / float(a * a) * 65535.0f);
        }
    return out;
}

Image run(const Image& source, int w, int h, const MP_Params& controls)
{
    Image out = source;
    MP_Params p = controls;
    EXPECT_EQ(MP_calcKernelCPU("MP_calcPixelMandelbrot", w, h, out.data(), out.data(), 6, 6, &p, -1, 0.0f, 1.0f),
              MP_SUCCESS);
    return out;
}

class Mandelbrot : public ::testing::Test {
protected:
    int savedThreads = MP_UI_GetThreadCount();
    void TearDown() override { MP_UI_SetThreadCountForTests(savedThreads); }
};

TEST_F(Mandelbrot, IdenticalForOneThreeAndEightThreads)
{
    const int w = 37, h = 203;  // odd width; with 8 threads several passes hold empty bands
    const Image source = seededImage(w, h);
    const auto params = detailedParams();
    MP_UI_SetThreadCountForTests(1);
    const Image one = run(source, w, h, *params);
    ASSERT_GT(std::set<unsigned short>(one.begin(), one.end()).size(), 100u);  // a picture with detail
    for (int threads : {3, 8}) {
        MP_UI_SetThreadCountForTests(threads);
        EXPECT_EQ(run(source, w, h, *params), one) << threads;
    }
    params->p[8][1] = 60.0f;  // the blending worker
    MP_UI_SetThreadCountForTests(1);
    const Image blendOne = run(source, w, h, *params);
    MP_UI_SetThreadCountForTests(8);
    EXPECT_EQ(run(source, w, h, *params), blendOne);
}

// 29 columns: one set of 24 pixels iterated side by side and five one by one. The closer view with about
// 2,000 iterations puts escaping, cycling and never-settling samples into one set. The other views sit in
// and at the edge of the main cardioid, where whole sets of pixels are known black without iterating: the
// sliders at their ends (10,000 iterations, zoom 6,500, 10 x 10 samples) deep inside it, its cusp at 0.25,
// a view across its edge next to the bulb at the top, and the catalogue defaults 600 pixels wide. At 10,000
// iterations the bulb at -1 is seen at its far end (-1.25) and across its upper edge, and the whole set's
// strip along the real axis with 2 x 2 samples: there orbits settle so slowly onto their cycles that they
// are told inside by the discs around the cycles, which must never take in an orbit that escapes later.
TEST_F(Mandelbrot, MatchesTheDefinitionSampleForSample)
{
    const int h = 21;
    const struct {
        int w;
        float alias, iterations, zoom, x, y;
    } cases[] = {
        {29, 0.0f, 0.05f, 0.12f, 0.47f, 0.5055f},    {29, 0.25f, 0.05f, 0.12f, 0.47f, 0.5055f},
        {29, 0.0f, 0.2f, 0.3f, 0.47f, 0.5055f},      {29, 1.0f, 1.0f, 1.0f, 0.5f, 0.5f},
        {29, 0.12f, 1.0f, 0.3f, 0.7727f, 0.5f},      {29, 0.0f, 0.3f, 0.2f, 0.6834f, 0.7694f},
        {600, 0.0f, 0.0241f, 0.0f, 0.5f, 0.5f},     {29, 0.12f, 1.0f, 0.3f, 0.3182f, 0.5f},
        {29, 0.0f, 1.0f, 0.25f, 0.394f, 0.54f},      {240, 0.12f, 1.0f, 0.0f, 0.5f, 0.5f},
        // Far outside the set with 10 x 10 samples: every orbit of a span's many sets escapes within its
        // first steps, so none waits for a lane of its own.
        {240, 1.0f, 0.05f, 0.3f, 0.0f, 0.5f},
    };
    // Every vector level the machine has: the widest, then AVX2 and the plain loop.
    for (const MP_VectorLevel level : {MP_VECTOR_AVX512, MP_VECTOR_AVX2, MP_VECTOR_PLAIN}) {
        const optest::ScopedVectorCap cap(level);
        for (const auto& c : cases) {
            auto params = detailedParams();
            params->p[5][0] = c.alias;
            params->p[0][0] = c.iterations;
            params->p[1][0] = c.zoom;
            params->p[6][0] = c.x;
            params->p[6][1] = c.y;
            EXPECT_EQ(run(seededImage(c.w, h), c.w, h, *params), reference(c.w, h, *params))
                << level << ": " << c.w << " " << c.alias << " " << c.iterations << " " << c.zoom << " " << c.x << ","
                << c.y;
        }
    }
}

TEST_F(Mandelbrot, DirectRenderingIgnoresTheSource)
{
    const int w = 24, h = 16;
    const auto params = detailedParams();
    EXPECT_EQ(run(seededImage(w, h), w, h, *params), run(Image(size_t(w) * h * 3, 0), w, h, *params));
}

TEST_F(Mandelbrot, OpacityMixesSourceAndRendering)
{
    const int w = 24, h = 16;
    const Image source = seededImage(w, h);
    const auto params = detailedParams();
    const Image rendering = run(source, w, h, *params);

    // Opacity 0: the source after its float round trip, which loses at most one step.
    params->p[8][1] = 0.0f;
    const Image kept = run(source, w, h, *params);
    // Opacity 50: halfway between the source and the rendering.
    params->p[8][1] = 50.0f;
    const Image half = run(source, w, h, *params);
    for (size_t i = 0; i < source.size(); ++i) {
        EXPECT_LE(kept[i], source[i]) << i;
        EXPECT_GE(kept[i] + 1, source[i]) << i;
        EXPECT_NEAR(half[i], (source[i] + rendering[i]) / 2.0, 1.5) << i;
    }
}

TEST_F(Mandelbrot, LocalShapeConfinesTheRendering)
{
    const int w = 40, h = 20;
    const Image source = seededImage(w, h);
    const auto params = detailedParams();
    const Image rendering = run(source, w, h, *params);
    // One hard additive ellipse in the middle, 10 x 5 pixels in half-size, fully opaque.
    const float shape[8] = {1.0f, 0.25f, 0.25f, 0.0f, 0.5f, 1.0f, 0.5f, 0.5f};
    std::copy(std::begin(shape), std::end(shape), params->p[9]);
    const Image shaped = run(source, w, h, *params);
    const auto at = [w](int x, int y, int c) { return (size_t(y) * w + x) * 3 + c; };
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(shaped[at(20, 10, c)], rendering[at(20, 10, c)]) << c;
        for (const auto& [x, y] : {std::pair{0, 0}, std::pair{39, 19}, std::pair{20, 2}}) {
            EXPECT_LE(shaped[at(x, y, c)], source[at(x, y, c)]) << x << "," << y;
            EXPECT_GE(shaped[at(x, y, c)] + 1, source[at(x, y, c)]) << x << "," << y;
        }
    }
}

std::vector<std::pair<int, float>> progressCalls;
void recordProgress(int code, float fraction) { progressCalls.emplace_back(code, fraction); }

TEST_F(Mandelbrot, ReportsProgressAfterEachOfItsEightPasses)
{
    const int w = 16, h = 40;
    Image img(size_t(w) * h * 3, 0);
    auto params = detailedParams();
    MP_UI_SetThreadCountForTests(2);
    progressCalls.clear();
    const MP_ProgressHook saved = MP_SetProgressHook(recordProgress);
    EXPECT_EQ(MP_calcKernelCPU("MP_calcPixelMandelbrot", w, h, img.data(), img.data(), 6, 6, params.get(), 7,
                               0.2f, 0.5f),
              MP_SUCCESS);
    MP_SetProgressHook(saved);
    // Pass i ends at row 5 (i + 1): fractions 0.2 + 0.5 x (i + 1) / 8.
    ASSERT_EQ(progressCalls.size(), 8u);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(progressCalls[i].first, 7);
        EXPECT_FLOAT_EQ(progressCalls[i].second, 0.2f + 0.5f * (i + 1) / 8.0f) << i;
    }
}

// The catalogue defaults, as the engine initialisation renders them.
std::unique_ptr<MP_Params> defaultParams()
{
    auto p = std::make_unique<MP_Params>();
    p->p[0][0] = 0.0241f;
    p->p[2][0] = 0.25f;
    p->p[3][0] = 0.25f;
    p->p[4][0] = 0.5f;
    p->p[6][0] = 0.5f;
    p->p[6][1] = 0.5f;
    p->p[7][2] = 0.5f;
    p->p[7][3] = 0.7f;
    p->p[7][4] = 0.7f;
    p->p[8][1] = 100.0f;
    return p;
}

// x runs from -2.3 to 1.0 in steps of 3.3 / 250: on the real axis (row 125) the set's segment
// -2 .. 0.25 covers pixels 23 to 193, black; the pixels left and right of it escape.
TEST_F(Mandelbrot, DefaultsShowTheWholeSetWithABlackInside)
{
    const Image out = run(Image(250 * 250 * 3, 0), 250, 250, *defaultParams());
    const auto black = [&](int x, int y) {
        const unsigned short* p = out.data() + (size_t(y) * 250 + x) * 3;
        return p[0] == 0 && p[1] == 0 && p[2] == 0;
    };
    for (int x = 0; x < 250; ++x)
        EXPECT_EQ(black(x, 125), x >= 23 && x <= 193) << x;
    EXPECT_FALSE(black(0, 0));
    EXPECT_FALSE(black(249, 249));
}

TEST_F(Mandelbrot, AliasTenAveragesAHundredSamples)
{
    auto params = detailedParams();
    params->p[5][0] = 1.0f;
    EXPECT_EQ(run(seededImage(9, 7), 9, 7, *params), reference(9, 7, *params));
}

TEST_F(Mandelbrot, BackdropOfTheEngineStartIsTheDirectRendering)
{
    MP_UI_Init("", savedThreads, 1920, 1080);
    const Image backdrop(std::begin(MP_mandelbrotPicture), std::end(MP_mandelbrotPicture));
    Image direct(backdrop.size(), 0);
    auto params = defaultParams();
    ASSERT_EQ(MP_calcPixelMandelbrot(250, 250, direct.data(), direct.data(), 6, 6, params.get()), MP_SUCCESS);
    EXPECT_EQ(backdrop, direct);
}

}  // namespace
