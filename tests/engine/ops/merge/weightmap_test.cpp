#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "engine/core/codes.h"
#include "engine/core/curves.h"
#include "engine/core/params.h"
#include "engine/core/settings/calc.h"
#include "engine/core/settings/record.h"
#include "engine/core/tables.h"
#include "engine/exec/dispatcher.h"
#include "engine/ops/merge/drivers.h"

namespace {

using Plane = std::vector<uint16_t>;

// The weight-map kernels: every one reads RGB48 and writes one 16-bit plane.
const char* const kWeightKernels[] = {
    "MP_calcPixelHDRaverage", "MP_calcPixelFastHDRentropy", "MP_calcPixelFastHDRmaxentropy",
    "MP_calcPixelFastHDRabsdist", "MP_calcPixelFastHDRrgbabsdist", "MP_calcPixelFastHDRdistance",
    "MP_calcPixelFastHDRrgrbgb", "MP_calcPixelHDRlinear", "MP_calcPixelHDRdetail", "MP_calcPixelHDRrgbdetail",
    "MP_calcPixelHDRlumrgb", "MP_calcPixelHDRloglinear", "MP_calcPixelHDRquadriclinear", "MP_calcPixelHDRsatlig",
    "MP_calcPixelHDRlumentropy", "MP_calcPixelHDRfocusstackpsflum", "MP_calcPixelHDRfocusstackpsfrgb",
    "MP_calcPixelHDRfocusstacklin", "MP_calcPixelHDRfocusstacklum", "MP_calcPixelHDRfocusstackmce",
    "MP_calcPixelHDRfocusstackmse", "MP_calcPixelHDRfocusstackvar", "MP_calcPixelHDRfocusstackrgb",
    "MP_calcPixelHDRfocusstackpyramidmce", "MP_calcPixelHDRfocusstackpyramidmse",
    "MP_calcPixelHDRfocusstackpyramidvar", "MP_calcPixelHDRfocusstackpyramidrgb"};

class WeightMaps : public ::testing::Test {
protected:
    static void SetUpTestSuite() { MP_InitLookupTables(); }
    void TearDown() override
    {
        MP_UI_SetThreadCountForTests(threads_);
        MP_UI_SetPanoramaMode(panorama_);
    }

    // Controls: radius, smoothing, weight or gain, day-night or threshold, exponent; radius control r
    // gives r0 = trunc(r x 50). The footprint table is filled for r0 as the operator runner does.
    static MP_Params controls(float radius, float smoothing, float weight, float dayNight, float exponent)
    {
        MP_Params p;
        std::memset(&p, 0, sizeof(p));
        p.loopstep = 1;
        p.cpu_loopstep_mulitplier = 8.0f;
        p.lumr = 0.3f;
        p.lumg = 0.5f;
        p.lumb = 0.2f;
        p.previewscalingfactor = 1.0f;
        p.unit_kernel_multiplier = 1.0f;
        p.kernel_exponent = 4.0f;
        p.p[0][0] = radius;
        p.p[1][0] = smoothing;
        p.p[2][0] = weight;
        p.p[3][0] = dayNight;
        p.p[5][0] = exponent;
        MP_calcKernelWidths(static_cast<int>(radius * 50.0f), &p);
        return p;
    }

    static Plane run(const char* kernel, int w, int h, std::vector<uint16_t>& image, MP_Params p)
    {
        Plane out(size_t(w) * h, 0);
        EXPECT_EQ(MP_calcKernelCPU(kernel, w, h, image.data(), out.data(), 6, 2, &p, -1, 0.0f, 1.0f), MP_SUCCESS)
            << kernel;
        return out;
    }

    static std::vector<uint16_t> randomImage(int w, int h, unsigned seed)
    {
        std::vector<uint16_t> img(size_t(w) * h * 3);
        std::mt19937 rng(seed);
        for (auto& v : img)
            v = static_cast<uint16_t>(rng());
        return img;
    }

    int threads_ = MP_UI_GetThreadCount();
    int panorama_ = MP_UI_GetPanoramaMode();
};

TEST_F(WeightMaps, AverageWritesTheExposureWeightByKernelName)
{
    const struct {
        float weight;
        uint16_t value;
    } cases[] = {{0.0f, 1}, {0.5f, 32768}, {1.0f, 65535}, {2.0f, 65535}};
    std::vector<uint16_t> image = randomImage(9, 5, 1);
    for (const auto& c : cases) {
        const Plane out = run("MP_calcPixelHDRaverage", 9, 5, image, controls(0.1f, 0.5f, c.weight, 0.5f, 1.0f));
        EXPECT_TRUE(std::all_of(out.begin(), out.end(), [&](uint16_t v) { return v == c.value; })) << c.weight;
    }
}

// The point operators' curves at the controls the merge runs them with (exposure weight 0.5, day-night
// 0.5, exponent 1), on grey pixels of code 0, 16384, 32768 and 65535 (luminance 0, 16381, 32762, 65523
// with the truncated weights): entropy (1 - |0.5 - P|)(1 - P) is 0.5 at black, largest (0.5625) at a
// quarter and nearly 0 at white; the distance member (1 - |0.5 - e|) |1.25 - e| / 1.25 is 0.5, 0.6,
// 0.6, 0.1; the largest channel's entropy -h log2 h, damped, is 0, 0.4998, 0.5001, 0.0007.
TEST_F(WeightMaps, PointOperatorCurvesAtAFewLuminances)
{
    const struct {
        const char* kernel;
        uint16_t values[4];
    } cases[] = {
        {"MP_calcPixelFastHDRentropy", {32768, 36863, 32772, 7}},
        {"MP_calcPixelFastHDRabsdist", {32768, 39321, 39321, 6561}},
        {"MP_calcPixelFastHDRmaxentropy", {1, 32754, 32775, 48}},
    };
    std::vector<uint16_t> image;
    for (uint16_t v : {0, 16384, 32768, 65535})
        image.insert(image.end(), {v, v, v});
    for (const auto& c : cases) {
        const Plane out = run(c.kernel, 4, 1, image, controls(0.01f, 0.5f, 0.5f, 0.5f, 1.0f));
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(out[size_t(i)], c.values[i], 3) << c.kernel << " at pixel " << i;
    }
}

TEST_F(WeightMaps, FocusVarianceOfAFlatImageAndOfASingleBrightPixel)
{
    const int w = 31, h = 23, px = 12, py = 9;
    const MP_Params p = controls(0.1f, 0.0f, 0.5f, 0.0f, 0.0f);  // r0 = 5, gain 1, threshold 0
    std::vector<uint16_t> flat(size_t(w) * h * 3, 30000);
    const Plane flatOut = run("MP_calcPixelHDRfocusstackvar", w, h, flat, p);
    EXPECT_TRUE(std::all_of(flatOut.begin(), flatOut.end(), [](uint16_t v) { return v == 1; }));

    // Point measure: 1 at the bright pixel, 0.25 at its four neighbours; each output is the mean over
    // the footprint of radius 5 (rows of half-width lx), clipped at the border.
    std::vector<uint16_t> dot(size_t(w) * h * 3, 0);
    for (int c = 0; c < 3; ++c)
        dot[(size_t(py) * w + px) * 3 + c] = 65535;
    const Plane out = run("MP_calcPixelHDRfocusstackvar", w, h, dot, p);
    auto point = [&](int x, int y) {
        if (x == px && y == py)
            return 1.0;
        return std::abs(x - px) + std::abs(y - py) == 1 ? 0.25 : 0.0;
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double sum = 0.0;
            int n = 0;
            for (int dy = std::max(-5, -y); dy <= std::min(5, h - 1 - y); ++dy) {
                const int hw = p.lx[500 + dy];
                for (int dx = std::max(-hw, -x); dx <= std::min(hw, w - 1 - x); ++dx, ++n)
                    sum += point(x + dx, y + dy);
            }
            const auto expected = static_cast<uint16_t>(static_cast<float>(sum / n) * 65534.0f + 1.0f);
            ASSERT_NEAR(out[size_t(y) * w + x], expected, 1) << x << "," << y;
        }
    EXPECT_GT(out[size_t(py) * w + px], 1);
    EXPECT_EQ(out[0], 1);
}

TEST_F(WeightMaps, BoxBlurSpreadsABrightPixelAndWrapsInPanorama)
{
    const int w = 20, h = 12, b = 3;
    MP_Params p = controls(0, 0, 0, 0, 0);
    p.p[0][0] = 2 * b;  // two passes of radius 3
    p.p[1][0] = 2;
    for (int panorama : {0, 1}) {
        MP_UI_SetPanoramaMode(panorama);
        Plane plane(size_t(w) * h, 0);
        plane[size_t(5) * w + 1] = 60000;
        Plane out = plane;
        // Separate planes: every pass starts again from the source, so the result is one pass.
        ASSERT_EQ(MP_calcKernelCPU("MP_calcPixelHDRlinBlurHorVer", w, h, plane.data(), out.data(), 2, 2, &p, -1, 0, 1),
                  MP_SUCCESS);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const bool rows = y >= 5 - b && y <= 5 + b - 1;
                const bool cols = (x >= 1 - b && x <= 1 + b - 1) || (panorama && x >= w + 1 - b);
                EXPECT_EQ(out[size_t(y) * w + x] != 0, rows && cols) << x << "," << y << " panorama " << panorama;
            }
    }
    // A constant plane comes back as (e ((2b v) >> 8)) >> 8.
    MP_UI_SetPanoramaMode(0);
    Plane flat(size_t(w) * h, 1000), flatOut(flat.size(), 0);
    ASSERT_EQ(MP_calcPixelHDRlinBlurHorVer(w, h, flat.data(), flatOut.data(), 2, 2, &p), MP_SUCCESS);
    const int e = 65536 / (2 * b), once = (e * ((2 * b * 1000) >> 8)) >> 8;
    EXPECT_EQ(flatOut[size_t(6) * w + 10], (e * ((2 * b * once) >> 8)) >> 8);
}

TEST_F(WeightMaps, BoxBlurSkipsPassesItCannotRun)
{
    // Below one pass nothing is written; a plane one pixel wide has no box (the radius is cut to 0).
    Plane column(9, 500), out(9, 7);
    MP_Params p = controls(0, 0, 0, 0, 0);
    p.p[0][0] = 4;
    p.p[1][0] = 0.5f;
    EXPECT_EQ(MP_calcPixelHDRlinBlurHorVer(1, 9, column.data(), out.data(), 2, 2, &p), MP_SUCCESS);
    EXPECT_EQ(out, Plane(9, 7));
    p.p[1][0] = 1;
    EXPECT_EQ(MP_calcPixelHDRlinBlurHorVer(1, 9, column.data(), out.data(), 2, 2, &p), MP_SUCCESS);
    EXPECT_EQ(out, Plane(9, 7));
}

TEST_F(WeightMaps, EveryMapIsValidAndIndependentOfTheThreadCount)
{
    struct Shape {
        int w, h;
    };
    // An odd width over several measure passes, a single row, a single column, and images whose half or
    // quarter size is empty (the pyramid levels of size 0 are skipped).
    const Shape shapes[] = {{13, 130}, {23, 1}, {1, 17}, {3, 3}, {2, 5}};
    for (float radius : {0.0f, 0.12f}) {
        const MP_Params p = controls(radius, 0.4f, 0.45f, 0.3f, 0.8f);
        for (const Shape& s : shapes) {
            std::vector<uint16_t> image = randomImage(s.w, s.h, 7);
            for (const char* kernel : kWeightKernels) {
                MP_UI_SetThreadCountForTests(1);
                const Plane one = run(kernel, s.w, s.h, image, p);
                EXPECT_TRUE(std::all_of(one.begin(), one.end(), [](uint16_t v) { return v >= 1; })) << kernel;
                for (int threads : {3, 8}) {
                    MP_UI_SetThreadCountForTests(threads);
                    ASSERT_EQ(run(kernel, s.w, s.h, image, p), one) << kernel << " " << s.w << "x" << s.h;
                }
            }
        }
    }
}

TEST_F(WeightMaps, LuminanceWeightsAboveOneStayWithinTheTables)
{
    // Weights that sum to 3 would index beyond the 16-bit tables on a white image; the luminance is kept
    // to 0..65535, so every member runs and a pure white image is rated like full scale.
    MP_Params p = controls(0.08f, 0.4f, 0.5f, 0.5f, 1.0f);
    p.lumr = p.lumg = p.lumb = 1.0f;
    std::vector<uint16_t> white(size_t(15) * 11 * 3, 65535);
    for (const char* kernel : kWeightKernels) {
        const Plane out = run(kernel, 15, 11, white, p);
        EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](uint16_t v) { return v >= 1; })) << kernel;
    }
}

TEST_F(WeightMaps, LinearWindowMatchesANaiveSteppedWindow)
{
    // r0 = 13, step 1 + 13 / 4 = 4, radius 13 - 13 mod 4 = 12: every 4th row and column of the footprint from its first.
    const int w = 29, h = 26;
    MP_Params p = controls(0.26f, 0.3f, 0.6f, 0.4f, 0.7f);
    p.cpu_loopstep_mulitplier = 4.0f;
    std::vector<uint16_t> image = randomImage(w, h, 3);
    const Plane out = run("MP_calcPixelHDRlinear", w, h, image, p);

    const float bp = (1 - 0.3f) * 1.99f + 0.001f, wgt = std::pow(1.2f, 3.0f), dn = 0.4f, ex = 0.7f;
    const int r = 12, s = 4;
    auto E = [&](int x, int y) {
        const uint16_t* px = image.data() + (size_t(y) * w + x) * 3;
        const uint32_t L = (uint32_t(0.3f * 16383) * px[0] + uint32_t(0.5f * 16383) * px[1] +
                            uint32_t(0.2f * 16383) * px[2]) >> 14;
        return static_cast<int>(std::pow(L / 65535.0f, ex) * 65535.0f);
    };
    auto B = [&](int d) { return static_cast<int>(std::pow(std::abs(d) / 65535.0f, bp) * 65535.0f); };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int m = E(x, y);
            int64_t t = 0;
            int k = 0;
            for (int dy = std::max(-r, -y); dy <= std::min(r, h - 1 - y); dy += s) {
                const int hw = p.lx[500 + dy];
                for (int dx = std::max(-hw, -x); dx <= std::min(hw, w - 1 - x); dx += s, ++k)
                    t += B(E(x + dx, y + dy) - m);
            }
            const float v = (1 - std::fabs(dn - m / 65535.0f)) * (float(t) / 65535.0f) / float(k) * wgt;
            const auto expected = static_cast<uint16_t>(std::clamp(v, 0.0f, 1.0f) * 65534.0f + 1.0f);
            ASSERT_NEAR(out[size_t(y) * w + x], expected, 2) << x << "," << y;
        }
}

}  // namespace
