#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <cstdint>
#include <vector>

#include "engine/core/codes.h"
#include "engine/core/curves.h"
#include "engine/core/settings/calc.h"
#include "engine/ops/merge/fusion.h"
#include "tests/engine/ops/merge/bracket_scene.h"

namespace {

using bracket::Image;

struct Threads {
    int saved = MP_UI_GetThreadCount();
    explicit Threads(int n) { MP_UI_SetThreadCountForTests(n); }
    ~Threads() { MP_UI_SetThreadCountForTests(saved); }
};

// ---- Weight normalisation

struct NormCase {
    const char* name;
    std::vector<uint16_t> maps;   // three exposures, one pixel each
    std::vector<float> global;    // empty: null array
    int16_t ghost1;               // de-ghost value of exposure 1 (others none)
    float ghostStrength;          // MP_calcMapGainLUT strength
    int reference;
    std::vector<uint16_t> expected;
};

TEST(MergeWeights, NormaliseToSharesThatSumToFullScale)
{
    const std::vector<NormCase> cases = {
        {"equal maps share equally, remainder to the first largest", {100, 100, 100}, {}, 0, 0.0f, 1, {21845, 21845, 21845}},
        {"maps in proportion", {1000, 3000, 0 + 1}, {}, 0, 0.0f, 0, {16380, 49139, 16}},
        {"global weight 0 leaves an exposure out", {100, 100, 100}, {1.0f, 0.0f, 3.0f}, 0, 0.0f, 0, {16384, 0, 49151}},
        {"a full de-ghost correction leaves exposure 1 out", {100, 100, 200}, {}, -32767, 1.0f, 0, {21845, 0, 43690}},
        {"a full positive de-ghost value doubles exposure 1", {100, 100, 200}, {}, 32767, 1.0f, 0, {13107, 26214, 26214}},
        {"every weight 0: the reference alone", {100, 100, 100}, {0.0f, 0.0f, -1.0f}, 0, 0.0f, 2, {0, 0, 65535}},
        {"NaN global weights count as 0", {100, 100, 100}, {NAN, 0.0f, 0.0f}, 0, 0.0f, 1, {0, 65535, 0}},
    };
    for (const NormCase& c : cases) {
        MP_calcMapGainLUT(c.ghostStrength);
        std::vector<uint16_t> out(3, 7);
        const uint16_t* maps[3] = {&c.maps[0], &c.maps[1], &c.maps[2]};
        uint16_t* outs[3] = {&out[0], &out[1], &out[2]};
        const int16_t none = 0;
        const int16_t* ghosts[3] = {nullptr, &c.ghost1, &none};
        ASSERT_EQ(MP_NormalizeMergeWeights(1, 1, 3, maps, c.global.empty() ? nullptr : c.global.data(), ghosts,
                                           c.reference, outs),
                  MP_SUCCESS);
        EXPECT_EQ(out, c.expected) << c.name;
        EXPECT_EQ(out[0] + out[1] + out[2], 65535) << c.name;
    }
    MP_calcMapGainLUT(0.0f);
}

TEST(MergeWeights, InPlaceAndRefusals)
{
    std::vector<uint16_t> a(6, 200), b(6, 600);
    uint16_t* planes[2] = {a.data(), b.data()};
    ASSERT_EQ(MP_NormalizeMergeWeights(3, 2, 2, planes, nullptr, nullptr, 0, planes), MP_SUCCESS);
    EXPECT_EQ(a, std::vector<uint16_t>(6, 16384));
    EXPECT_EQ(b, std::vector<uint16_t>(6, 49151));

    EXPECT_EQ(MP_NormalizeMergeWeights(3, 2, 2, nullptr, nullptr, nullptr, 0, planes), MP_ZEROPOINTER);
    uint16_t* missing[2] = {a.data(), nullptr};
    EXPECT_EQ(MP_NormalizeMergeWeights(3, 2, 2, planes, nullptr, nullptr, 0, missing), MP_ZEROPOINTER);
    EXPECT_EQ(MP_NormalizeMergeWeights(0, 2, 2, planes, nullptr, nullptr, 0, planes), MP_NORESOLUTION);
    EXPECT_EQ(MP_NormalizeMergeWeights(3, 2, 2, planes, nullptr, nullptr, 2, planes), MP_NORESOLUTION);
    EXPECT_EQ(MP_NormalizeMergeWeights(3, 2, 65, planes, nullptr, nullptr, 0, planes), MP_NORESOLUTION);
}

// ---- Fusion

std::vector<Image> frames() { return bracket::bracketOf(bracket::scene()); }

// The fused picture of the bracket with smoothed well-exposedness weights, normalised.
Image fuse(const std::vector<Image>& f, int levels = 0)
{
    std::vector<std::vector<uint16_t>> w;
    for (const Image& img : f)
        w.push_back(bracket::smoothWeights(bracket::wellExposedWeights(img, 0.3), 24));
    const uint16_t* maps[3] = {w[0].data(), w[1].data(), w[2].data()};
    uint16_t* planes[3] = {w[0].data(), w[1].data(), w[2].data()};
    EXPECT_EQ(MP_NormalizeMergeWeights(bracket::kW, bracket::kH, 3, maps, nullptr, nullptr, 1, planes), MP_SUCCESS);
    const uint16_t* images[3] = {f[0].data(), f[1].data(), f[2].data()};
    Image out(f[0].size());
    EXPECT_EQ(MP_FuseExposures(bracket::kW, bracket::kH, 3, images, maps, levels, out.data()), MP_SUCCESS);
    return out;
}

struct PictureFigures {
    double skyDetail, shadowDetail, shadowContrast, flatSpread, mefSsim;
};

PictureFigures judge(const std::vector<Image>& f, const Image& picture)
{
    const bracket::Scene truth = bracket::scene();
    const auto truthBand = bracket::bandPass(bracket::luminance(truth));
    const auto band = bracket::bandPass(bracket::luminance(picture));
    PictureFigures r{};
    r.skyDetail = bracket::correlation(band, truthBand, [](int, int y) { return y < bracket::kSkyEnd - 6; });
    r.shadowDetail = bracket::correlation(band, truthBand, bracket::inInterior);
    // Display contrast of the interior's texture: the spread of the band-pass in display units.
    const auto lum = bracket::luminance(picture);
    const auto smooth = bracket::box(lum, 4);
    double s2 = 0;
    int n = 0;
    for (int y = bracket::kPatchEnd + 5; y < bracket::kH - 5; ++y)
        for (int x = 5; x < bracket::kInteriorEnd - 5; ++x, ++n) {
            const size_t i = static_cast<size_t>(y) * bracket::kW + x;
            s2 += (lum[i] - smooth[i]) * (lum[i] - smooth[i]);
        }
    r.shadowContrast = std::sqrt(s2 / n);
    r.flatSpread = bracket::flatStripSpread(picture);
    r.mefSsim = bracket::mefSsim(f, picture);
    return r;
}

TEST(ExposureFusion, BracketKeepsSkyDetailAndShadowsWithoutHalos)
{
    const std::vector<Image> f = frames();
    const PictureFigures fused = judge(f, fuse(f));
    const PictureFigures middle = judge(f, f[1]);  // the stand-in: a copy of the middle frame
    std::printf("fused: sky %.3f shadow %.3f/%.4f flat %.4f mef %.4f\n", fused.skyDetail, fused.shadowDetail,
                fused.shadowContrast, fused.flatSpread, fused.mefSsim);
    std::printf("middle copy: sky %.3f shadow %.3f/%.4f flat %.4f mef %.4f\n", middle.skyDetail, middle.shadowDetail,
                middle.shadowContrast, middle.flatSpread, middle.mefSsim);

    EXPECT_GE(fused.skyDetail, 0.9);
    // The interior's texture is shown with more contrast than in the middle frame, and as faithfully.
    EXPECT_GE(fused.shadowContrast, middle.shadowContrast);
    EXPECT_GE(fused.shadowDetail, 0.95);
    EXPECT_LT(fused.flatSpread, 0.08);
    EXPECT_GE(fused.mefSsim, 0.95);
    // A copy of the middle frame has no sky and does not pass for a fusion of the three.
    EXPECT_LT(middle.skyDetail, 0.9);
    EXPECT_LT(middle.mefSsim, 0.95);
}

TEST(ExposureFusion, CopiesOfOneFrameComeBackWhateverTheWeights)
{
    // The weight pyramids of a pixel sum to 1 at every level, so blending one frame with itself under
    // any weights gives the frame back: at every level count, also on odd sizes.
    for (int levels : {1, 2, 3, 0})
        for (auto [w, h] : {std::pair{37, 23}, std::pair{64, 1}, std::pair{1, 9}}) {
            Image img(static_cast<size_t>(w) * h * 3);
            std::vector<uint16_t> a(static_cast<size_t>(w) * h), b(a.size());
            for (size_t i = 0; i < img.size(); ++i)
                img[i] = static_cast<uint16_t>((i * 7919u) % 65536u);
            for (size_t i = 0; i < a.size(); ++i) {
                a[i] = static_cast<uint16_t>((i * 104729u) % 65534u + 1);
                b[i] = static_cast<uint16_t>(65535 - a[i]);
            }
            const uint16_t* images[2] = {img.data(), img.data()};
            const uint16_t* weights[2] = {a.data(), b.data()};
            Image out(img.size());
            ASSERT_EQ(MP_FuseExposures(w, h, 2, images, weights, levels, out.data()), MP_SUCCESS);
            int worst = 0;
            for (size_t i = 0; i < img.size(); ++i)
                worst = std::max(worst, std::abs(int(out[i]) - int(img[i])));
            EXPECT_LE(worst, 1) << levels << " levels, " << w << " x " << h;
        }
}

TEST(ExposureFusion, SameResultForEveryThreadCount)
{
    const std::vector<Image> f = frames();
    Image first;
    for (int threads : {1, 3, 8}) {
        Threads scoped(threads);
        const Image out = fuse(f);
        if (threads == 1)
            first = out;
        else
            EXPECT_TRUE(out == first) << threads << " threads";
    }
}

TEST(ExposureFusion, Refusals)
{
    Image img(12, 100);
    std::vector<uint16_t> w(4, 65535);
    const uint16_t* images[1] = {img.data()};
    const uint16_t* weights[1] = {w.data()};
    Image out(12, 9);
    EXPECT_EQ(MP_FuseExposures(2, 2, 1, nullptr, weights, 0, out.data()), MP_ZEROPOINTER);
    const uint16_t* none[1] = {nullptr};
    EXPECT_EQ(MP_FuseExposures(2, 2, 1, images, none, 0, out.data()), MP_ZEROPOINTER);
    EXPECT_EQ(MP_FuseExposures(2, 0, 1, images, weights, 0, out.data()), MP_NORESOLUTION);
    EXPECT_EQ(MP_FuseExposures(2, 2, 1, images, weights, 17, out.data()), MP_NORESOLUTION);
    EXPECT_EQ(MP_FuseExposures(2, 2, 0, images, weights, 0, out.data()), MP_NORESOLUTION);
    EXPECT_EQ(out, Image(12, 9));
    ASSERT_EQ(MP_FuseExposures(2, 2, 1, images, weights, 0, out.data()), MP_SUCCESS);
    EXPECT_EQ(out, img);
}

}  // namespace
