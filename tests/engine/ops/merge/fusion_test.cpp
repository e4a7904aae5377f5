#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <cstdint>
#include <vector>

#include "engine/core/codes.h"
#include "engine/core/curves.h"
#include "engine/core/params.h"
#include "engine/core/settings/calc.h"
#include "engine/core/tables.h"
#include "engine/exec/dispatcher.h"
#include "engine/ops/merge/deghost.h"
#include "engine/ops/merge/fusion.h"
#include "engine/ops/merge/radiance.h"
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

// The merge road of the program: the HDR operator rates every frame with the dock's controls (the merge
// sets the exposure weight to 0.5 and the luminance exponent to 1 itself), the quality measures at the
// operator's "Entrauschung" (block 2) and "Glättung" (block 4) are combined with the ratings, the shares
// are normalised and the frames blended. The dock's default is the entropy operator of the preset
// "AI01 weich": "Entrauschung" 0, "Nacht-Tag" 0.5, "Glättung" 0.2.
struct Operator {
    const char* kernel = "MP_calcPixelFastHDRentropy";
    float denoise = 0.0f, dayNight = 0.5f, smoothing = 0.2f;
};

MP_Params operatorRecord(const Operator& op)
{
    MP_Params p;
    std::memset(&p, 0, sizeof(p));
    p.loopstep = 1;
    p.cpu_loopstep_mulitplier = 8.0f;
    p.lumr = 0.2126f;
    p.lumg = 0.7152f;
    p.lumb = 0.0722f;
    p.previewscalingfactor = 1.0f;
    p.unit_kernel_multiplier = 1.0f;
    p.kernel_exponent = 4.0f;
    p.p[0][0] = 0.01f;
    p.p[1][0] = 0.5f;
    p.p[2][0] = 0.5f;
    p.p[3][0] = op.dayNight;
    p.p[4][0] = op.smoothing;
    p.p[5][0] = 1.0f;
    MP_calcKernelWidths(0, &p);
    return p;
}

// The shares of every frame (normalised planes) as the program computes them.
std::vector<std::vector<uint16_t>> shares(const std::vector<Image>& f, const Operator& op = {},
                                          const std::vector<std::vector<int16_t>>& ghosts = {}, int reference = -1,
                                          const bracket::Geometry& g = {})
{
    const int K = static_cast<int>(f.size());
    const size_t pixels = g.pixels();
    std::vector<std::vector<uint16_t>> w(K, std::vector<uint16_t>(pixels));
    MP_Params p = operatorRecord(op);
    std::vector<const uint16_t*> images, maps;
    std::vector<uint16_t*> planes;
    std::vector<const int16_t*> ghost;
    for (int k = 0; k < K; ++k) {
        EXPECT_EQ(MP_calcKernelCPU(op.kernel, g.w, g.h, const_cast<uint16_t*>(f[k].data()), w[k].data(), 6, 2, &p, -1,
                                   0.0f, 1.0f),
                  MP_SUCCESS);
        images.push_back(f[k].data());
        maps.push_back(w[k].data());
        planes.push_back(w[k].data());
        ghost.push_back(ghosts.empty() || ghosts[k].empty() ? nullptr : ghosts[k].data());
    }
    const MP_FusionQuality q = MP_FusionQualityFromControls(op.denoise, op.smoothing);
    EXPECT_EQ(MP_NormalizeFusionWeights(g.w, g.h, K, images.data(), maps.data(), nullptr,
                                        ghost.data(), reference >= 0 ? reference : K / 2, &q, planes.data()),
              MP_SUCCESS);
    return w;
}

// The fused picture; with de-ghost maps the marked parts of a frame are taken from the reference's
// prediction for the blend, as the series does.
Image fuse(const std::vector<Image>& f, const Operator& op = {}, const std::vector<std::vector<int16_t>>& ghosts = {},
           const bracket::Geometry& g = {})
{
    const std::vector<std::vector<uint16_t>> w = shares(f, op, ghosts, -1, g);
    std::vector<Image> replaced(f.size());
    std::vector<const uint16_t*> images, planes;
    for (size_t k = 0; k < f.size(); ++k) {
        images.push_back(f[k].data());
        planes.push_back(w[k].data());
        if (k < ghosts.size() && !ghosts[k].empty()) {
            replaced[k].resize(f[k].size());
            if (MP_DeGhostReplace(g.w, g.h, f[k].data(), f[f.size() / 2].data(), ghosts[k].data(),
                                  replaced[k].data()) == 1)
                images.back() = replaced[k].data();
        }
    }
    Image out(f[0].size());
    EXPECT_EQ(MP_FuseExposures(g.w, g.h, static_cast<int>(f.size()), images.data(), planes.data(), 0, out.data()),
              MP_SUCCESS);
    return out;
}

// The quality measures on flat grey frames under a constant operator map: only the well-exposedness
// e(z)^3 (three channels) tells the frames apart, 0 at black and white, 1 at the middle, symmetric. A
// frame at 0.25 beside one at 0.5 takes e(0.25)^3 / (1 + e(0.25)^3) = 0.0750 of the weight.
TEST(MergeWeights, WellExposednessCurveOfTheQualityMeasures)
{
    struct Case {
        int a, b;           // codes of the two flat frames
        int shareA, slack;  // share of frame a, of 65535
    };
    const std::vector<Case> cases = {
        {16384, 32768, 4916, 3}, {0, 32768, 0, 0},         {65535, 32768, 0, 0},     {19661, 45874, 32768, 1},
        {6554, 58981, 32768, 1}, {64880, 32768, 0, 2},     {32768, 32768, 32768, 1},
    };
    const int w = 8, h = 8;
    const MP_FusionQuality q = MP_FusionQualityFromControls(0.0f, 0.0f);
    for (const Case& c : cases) {
        Image a(size_t(w) * h * 3, uint16_t(c.a)), b(a.size(), uint16_t(c.b));
        std::vector<uint16_t> ma(size_t(w) * h, 40000), mb(ma);
        const uint16_t* images[2] = {a.data(), b.data()};
        const uint16_t* maps[2] = {ma.data(), mb.data()};
        uint16_t* out[2] = {ma.data(), mb.data()};
        ASSERT_EQ(MP_NormalizeFusionWeights(w, h, 2, images, maps, nullptr, nullptr, 1, &q, out), MP_SUCCESS);
        EXPECT_NEAR(ma[0], c.shareA, c.slack) << c.a << " beside " << c.b;
        EXPECT_TRUE(std::all_of(ma.begin(), ma.end(), [&](uint16_t v) { return v == ma[0]; })) << c.a;
        for (size_t i = 0; i < ma.size(); ++i)
            ASSERT_EQ(ma[i] + mb[i], 65535);
    }
}

// "Glättung" smooths the shares by two box means of its radius both ways (edges repeated) and makes the
// sums of 65535 whole again: against the two means in doubles, on odd sizes, a radius past the height
// and every thread count.
TEST(MergeWeights, SmoothedSharesAreTwoBoxMeansOfTheShares)
{
    struct Case {
        int w, h, count;
        float smoothing;  // radius as a fraction of the longer side
    };
    const Case cases[] = {{37, 23, 2, 0.1f}, {61, 9, 3, 0.2f}, {5, 40, 3, 0.05f}, {1, 17, 2, 0.1f}};
    for (const Case& c : cases)
        for (int threads : {1, 3, 8}) {
            Threads scoped(threads);
            const bracket::Geometry g = bracket::geometry(c.w, c.h);
            const size_t n = g.pixels();
            std::vector<std::vector<uint16_t>> maps(size_t(c.count), std::vector<uint16_t>(n));
            for (int k = 0; k < c.count; ++k)
                for (size_t i = 0; i < n; ++i)
                    maps[size_t(k)][i] = static_cast<uint16_t>(1 + (i * 7919u + k * 104729u + (i / c.w) * 31u) % 60000u);
            std::vector<Image> images(size_t(c.count), Image(n * 3, 30000));
            std::vector<const uint16_t*> in, pictures;
            std::vector<uint16_t*> out;
            std::vector<std::vector<uint16_t>> plain = maps, smoothed = maps;
            for (int k = 0; k < c.count; ++k) {
                in.push_back(maps[size_t(k)].data());
                pictures.push_back(images[size_t(k)].data());
            }
            MP_FusionQuality q{};  // no measures: the maps' own shares
            for (auto* set : {&plain, &smoothed}) {
                out.clear();
                for (auto& plane : *set)
                    out.push_back(plane.data());
                q.smoothing = set == &plain ? 0.0f : c.smoothing;
                ASSERT_EQ(MP_NormalizeFusionWeights(c.w, c.h, c.count, pictures.data(), in.data(), nullptr, nullptr, 0,
                                                    &q, out.data()),
                          MP_SUCCESS);
            }
            const int r = static_cast<int>(c.smoothing * std::max(c.w, c.h) + 0.5f);
            int worst = 0, unequal = 0;
            for (int k = 0; k < c.count; ++k) {
                const std::vector<double> d(plain[size_t(k)].begin(), plain[size_t(k)].end());
                const std::vector<double> want = bracket::box(bracket::box(d, r, g), r, g);
                for (size_t i = 0; i < n; ++i)
                    worst = std::max(worst, int(std::lround(std::fabs(want[i] - smoothed[size_t(k)][i]))));
            }
            for (size_t i = 0; i < n; ++i) {
                int sum = 0;
                for (int k = 0; k < c.count; ++k)
                    sum += smoothed[size_t(k)][i];
                unequal += sum != 65535;
            }
            EXPECT_LE(worst, 3) << c.w << " x " << c.h << ", " << threads << " threads";
            EXPECT_EQ(unequal, 0) << c.w << " x " << c.h;
        }
}

TEST(MergeWeights, SharesOfTheBracketSumToFullScaleAtEveryPixel)
{
    for (int count : {3, 5}) {
        const std::vector<std::vector<uint16_t>> w = shares(bracket::bracketOf(count));
        int unequal = 0;
        for (size_t i = 0; i < w[0].size(); ++i) {
            int sum = 0;
            for (const auto& plane : w)
                sum += plane[i];
            unequal += sum != 65535;
        }
        EXPECT_EQ(unequal, 0) << count;
    }
}

struct PictureFigures {
    double skyDetail, skyGain, shadowDetail, shadowContrast, shadowMean, flatSpread, mefSsim;
};

PictureFigures judge(const std::vector<Image>& f, const Image& picture, const bracket::Geometry& g = {})
{
    const bracket::Scene truth = bracket::scene(-1, g);
    const auto truthBand = bracket::bandPass(bracket::luminance(truth), g);
    const auto band = bracket::bandPass(bracket::luminance(picture), g);
    PictureFigures r{};
    const int skyRows = g.skyEnd - std::max(6, g.y(6));
    auto sky = [skyRows](int, int y) { return y < skyRows; };
    r.skyDetail = bracket::correlation(band, truthBand, sky, g);
    // Detail gain: the share of the truth's band-pass amplitude in the sky that the picture shows (the
    // slope of the picture's band-pass against the truth's).
    double sab = 0, sbb = 0;
    for (int y = 3; y < skyRows; ++y)
        for (int x = 3; x < g.w - 3; ++x) {
            const size_t i = static_cast<size_t>(y) * g.w + x;
            sab += band[i] * truthBand[i];
            sbb += truthBand[i] * truthBand[i];
        }
    r.skyGain = sbb > 0 ? sab / sbb : 0.0;
    r.shadowDetail = bracket::correlation(band, truthBand, [&g](int x, int y) { return bracket::inInterior(x, y, g); }, g);
    // Display contrast of the interior's texture: the spread of the band-pass in display units.
    const auto lum = bracket::luminance(picture);
    const auto smooth = bracket::box(lum, 4, g);
    double s2 = 0, mean = 0;
    long long n = 0;
    for (int y = g.patchEnd + g.margin; y < g.h - g.margin; ++y)
        for (int x = g.margin; x < g.interiorEnd - g.margin; ++x, ++n) {
            const size_t i = static_cast<size_t>(y) * g.w + x;
            s2 += (lum[i] - smooth[i]) * (lum[i] - smooth[i]);
            mean += lum[i];
        }
    r.shadowContrast = std::sqrt(s2 / n);
    r.shadowMean = mean / n;
    r.flatSpread = bracket::flatStripSpread(picture, g);
    r.mefSsim = bracket::mefSsim(f, picture, g);
    return r;
}

void print(const char* what, const PictureFigures& r)
{
    std::printf("%-28s MEF-SSIM %.4f  sky %.3f gain %.3f  shadow %.3f contrast %.4f mean %.4f  flat %.4f\n", what,
                r.mefSsim, r.skyDetail, r.skyGain, r.shadowDetail, r.shadowContrast, r.shadowMean, r.flatSpread);
}

// The weights the operator's map alone gave (the entropy curve of luminance, without the quality
// measures): the stand-in that the fusion must beat.
Image fuseByMapsAlone(const std::vector<Image>& f, const char* kernel)
{
    const int K = static_cast<int>(f.size());
    std::vector<std::vector<uint16_t>> w(K, std::vector<uint16_t>(static_cast<size_t>(bracket::kW) * bracket::kH));
    Operator op;
    op.kernel = kernel;
    MP_Params p = operatorRecord(op);
    std::vector<const uint16_t*> images, maps;
    std::vector<uint16_t*> planes;
    for (int k = 0; k < K; ++k) {
        MP_calcKernelCPU(kernel, bracket::kW, bracket::kH, const_cast<uint16_t*>(f[k].data()), w[k].data(), 6, 2, &p, -1,
                         0.0f, 1.0f);
        images.push_back(f[k].data());
        maps.push_back(w[k].data());
        planes.push_back(w[k].data());
    }
    EXPECT_EQ(MP_NormalizeMergeWeights(bracket::kW, bracket::kH, K, maps.data(), nullptr, nullptr, K / 2, planes.data()),
              MP_SUCCESS);
    Image out(f[0].size());
    EXPECT_EQ(MP_FuseExposures(bracket::kW, bracket::kH, K, images.data(), maps.data(), 0, out.data()), MP_SUCCESS);
    return out;
}

// A bracket of count frames from -2 to +2 EV, fused at the dock's defaults, judged against the stand-ins.
void checkBracket(int count)
{
    const std::vector<Image> f = bracket::bracketOf(count);
    const PictureFigures fused = judge(f, fuse(f));
    const Image& middleFrame = f[f.size() / 2];
    const PictureFigures middle = judge(f, middleFrame);  // the stand-in: a copy of the middle frame
    const PictureFigures mapsAlone = judge(f, fuseByMapsAlone(f, "MP_calcPixelFastHDRentropy"));
    const PictureFigures mean = judge(f, fuseByMapsAlone(f, "MP_calcPixelHDRaverage"));
    const std::string n = std::to_string(count) + " frames, ";
    print((n + "fused").c_str(), fused);
    print((n + "middle copy").c_str(), middle);
    print((n + "entropy map alone").c_str(), mapsAlone);
    print((n + "plain mean").c_str(), mean);

    EXPECT_GE(fused.mefSsim, 0.94) << count;
    EXPECT_GT(fused.mefSsim, mapsAlone.mefSsim) << count;
    EXPECT_GT(fused.mefSsim, mean.mefSsim + 0.01) << count;
    EXPECT_GE(fused.skyDetail, 0.9) << count;
    EXPECT_GE(fused.skyGain, 0.18) << count;
    EXPECT_GE(fused.shadowDetail, 0.75) << count;
    // The shadows are lifted towards the bright frame, and their texture shows with more contrast;
    // the entropy map alone left them darker than the middle frame.
    EXPECT_GE(fused.shadowMean, middle.shadowMean + 0.02) << count;
    EXPECT_LT(mapsAlone.shadowMean, middle.shadowMean + 0.02) << count;
    EXPECT_GE(fused.shadowContrast, middle.shadowContrast) << count;
    // The pyramid's coarse levels reach from the 32-pixel strips into their neighbours, whose frames
    // differ: at this size a slope of this much stays on a strip.
    EXPECT_LE(fused.flatSpread, 0.13) << count;
    // A copy of the middle frame has no sky and does not pass for a fusion of the frames.
    EXPECT_LT(middle.skyDetail, 0.9) << count;
    EXPECT_LT(middle.mefSsim, 0.94) << count;
}

TEST(ExposureFusion, ThreeFramesKeepSkyDetailAndLiftTheShadows) { checkBracket(3); }
TEST(ExposureFusion, FiveFramesKeepSkyDetailAndLiftTheShadows) { checkBracket(5); }
TEST(ExposureFusion, SevenFramesKeepSkyDetailAndLiftTheShadows) { checkBracket(7); }

// The dock's presets through the merge's road: "Durchschnitt" (the constant map, "Entrauschung" 0.2)
// and the four "AI01" presets of the entropy operator ("Glättung" 0, 0.1, 0.2, 0.5 and "Entrauschung"
// 0.1 for the softest). Each gives a picture of its own, and each softer preset a lower local contrast
// (the mean distance of the luminance from its 5 x 5 mean).
TEST(ExposureFusion, EveryPresetGivesItsOwnPictureAndTheSofterOnesLessLocalContrast)
{
    struct Preset {
        const char* name;
        Operator op;
    };
    const Preset presets[] = {
        {"Durchschnitt", {"MP_calcPixelHDRaverage", 0.2f, 0.5f, 0.0f}},
        {"AI01 scharf", {"MP_calcPixelFastHDRentropy", 0.0f, 0.5f, 0.0f}},
        {"AI01 normal", {"MP_calcPixelFastHDRentropy", 0.0f, 0.5f, 0.1f}},
        {"AI01 weich", {"MP_calcPixelFastHDRentropy", 0.0f, 0.5f, 0.2f}},
        {"AI01 sehr weich", {"MP_calcPixelFastHDRentropy", 0.1f, 0.5f, 0.5f}},
    };
    const std::vector<Image> f = bracket::bracketOf(3);
    std::vector<Image> pictures;
    std::vector<double> contrast;
    for (const Preset& p : presets) {
        pictures.push_back(fuse(f, p.op));
        const auto lum = bracket::luminance(pictures.back());
        const auto mean = bracket::box(lum, 2);
        double lc = 0;
        for (size_t i = 0; i < lum.size(); ++i)
            lc += std::fabs(lum[i] - mean[i]);
        contrast.push_back(lc / lum.size());
    }
    for (int i : {0, 1, 2, 4})
        EXPECT_NE(pictures[size_t(i)], pictures[3]) << presets[i].name << " against the default";
    for (int i = 1; i < 4; ++i)
        EXPECT_GT(contrast[size_t(i)], contrast[size_t(i) + 1]) << presets[i].name << " / " << presets[i + 1].name;
}

TEST(ExposureFusion, EveryFrameAddedAddsInformation)
{
    const PictureFigures three = judge(bracket::bracketOf(3), fuse(bracket::bracketOf(3)));
    for (int count : {5, 7}) {
        const std::vector<Image> f = bracket::bracketOf(count);
        const PictureFigures more = judge(f, fuse(f));
        EXPECT_GE(more.shadowDetail, three.shadowDetail - 0.02) << count;
        EXPECT_GE(more.skyGain, three.skyGain - 0.02) << count;
    }
}

// ---- De-ghosting

// The moving square stands at x = 112, 160 and 208 in the dark, middle and bright frame; the middle
// frame is the reference. Its contrast at a place: the mean difference, over the square's inside, of a
// merge of the ghosted bracket and of the bracket without the square; judged against the contrast of a
// bracket that has the square at the reference's place in every frame.
constexpr int kPlaces[3] = {112, 160, 208};

template <typename Value>
double contrastAt(const Value& ghosted, const Value& still, int x0, const bracket::Geometry& g = {})
{
    const int inset = std::max(4, g.x(4));
    double d = 0;
    long long n = 0;
    for (int y = g.objectTop + inset; y < g.objectTop + g.objectSize - inset; ++y)
        for (int x = x0 + inset; x < x0 + g.objectSize - inset; ++x, ++n)
            d += ghosted(x, y) - still(x, y);
    return d / n;
}

std::vector<std::vector<int16_t>> deGhostMaps(const std::vector<Image>& f, int reference, const bracket::Geometry& g = {})
{
    std::vector<std::vector<int16_t>> maps(f.size());
    for (size_t k = 0; k < f.size(); ++k) {
        if (int(k) == reference)
            continue;
        maps[k].assign(g.pixels(), 0);
        EXPECT_EQ(MP_CalcDeGhostConsistencyMap(g.w, g.h, f[k].data(), f[reference].data(), maps[k].data(), 0.04f),
                  1)
            << k;
    }
    return maps;
}

struct GhostFigures {
    double wrong, right;  // contrast at the other frames' places (the worse one) and at the reference's, / C0
};

TEST(DeGhosting, TheMovingSquareComesOutOnceAtTheReferencesPlaceInBothMerges)
{
    MP_calcMapGainLUT(0.5f);  // the intensity slider's middle: a full mark takes the weight to 0
    const std::vector<Image> still = bracket::bracketOf(3);
    const std::vector<Image> moving = bracket::bracketOf(3, {}, {kPlaces[0], kPlaces[1], kPlaces[2]});
    const std::vector<Image> atReference = bracket::bracketOf(3, {}, {kPlaces[1], kPlaces[1], kPlaces[1]});
    const auto ghosts = deGhostMaps(moving, 1);
    // Nothing is marked far from the square's places (rows away from it).
    for (size_t k : {size_t(0), size_t(2)}) {
        int stray = 0;
        for (int y = 0; y < bracket::kH; ++y)
            for (int x = 0; x < bracket::kW; ++x)
                if (ghosts[k][static_cast<size_t>(y) * bracket::kW + x] != 0 &&
                    (y < bracket::kObjectTop - 12 || y >= bracket::kObjectTop + bracket::kObjectSize + 12))
                    ++stray;
        EXPECT_EQ(stray, 0) << k;
    }

    auto figures = [](auto value, const auto& stillV, const auto& refV, const auto& movingV) {
        const double c0 = contrastAt(value(refV), value(stillV), kPlaces[1]);
        GhostFigures g{};
        g.right = contrastAt(value(movingV), value(stillV), kPlaces[1]) / c0;
        g.wrong = std::max(std::fabs(contrastAt(value(movingV), value(stillV), kPlaces[0])),
                           std::fabs(contrastAt(value(movingV), value(stillV), kPlaces[2]))) / std::fabs(c0);
        return g;
    };
    // Fusion: luminance of the fused pictures.
    auto lumOf = [](const Image& img) {
        return [l = bracket::luminance(img)](int x, int y) { return l[static_cast<size_t>(y) * bracket::kW + x]; };
    };
    const Image fs = fuse(still), fr = fuse(atReference), fm = fuse(moving, {}, ghosts), fo = fuse(moving);
    const GhostFigures fusion = figures(lumOf, fs, fr, fm);
    const GhostFigures fusionOff = figures(lumOf, fs, fr, fo);
    // Radiance merge through the camera's gamma: log2 of the luminance of the radiance.
    MP_CameraResponse gamma;
    for (int c = 0; c < 3; ++c)
        for (int i = 0; i < MP_RESPONSE_POINTS; ++i)
            gamma.logValue[c][i] = i == 0 ? -30.0f : 2.2f * std::log(float(i) / (MP_RESPONSE_POINTS - 1));
    auto radianceOf = [&gamma](const std::vector<Image>& f, const std::vector<std::vector<int16_t>>& g) {
        const uint16_t* images[3] = {f[0].data(), f[1].data(), f[2].data()};
        const int16_t* maps[3] = {nullptr, nullptr, nullptr};
        for (size_t k = 0; k < g.size(); ++k)
            maps[k] = g[k].empty() ? nullptr : g[k].data();
        std::vector<float> e(f[0].size());
        EXPECT_EQ(MP_MergeRadiance(bracket::kW, bracket::kH, 3, images, bracket::kTimes, maps, nullptr, &gamma, 1,
                                   e.data(), 0, bracket::kH),
                  MP_SUCCESS);
        return e;
    };
    auto logLum = [](const std::vector<float>& e) {
        return [&e](int x, int y) {
            const float* p = &e[(static_cast<size_t>(y) * bracket::kW + x) * 3];
            return std::log2(std::max(1e-6, 0.2126 * p[0] + 0.7152 * p[1] + 0.0722 * p[2]));
        };
    };
    const std::vector<float> rs = radianceOf(still, {}), rr = radianceOf(atReference, {});
    const std::vector<float> rm = radianceOf(moving, ghosts), ro = radianceOf(moving, {});
    const GhostFigures radiance = figures(logLum, rs, rr, rm);
    const GhostFigures radianceOff = figures(logLum, rs, rr, ro);
    std::printf("fusion:   on wrong %.3f right %.3f   off wrong %.3f right %.3f\n", fusion.wrong, fusion.right,
                fusionOff.wrong, fusionOff.right);
    std::printf("radiance: on wrong %.3f right %.3f   off wrong %.3f right %.3f\n", radiance.wrong, radiance.right,
                radianceOff.wrong, radianceOff.right);
    for (const GhostFigures& g : {fusion, radiance}) {
        EXPECT_LE(g.wrong, 0.25);
        EXPECT_NEAR(g.right, 1.0, 0.25);
    }
    // Without the maps the ghost is there: the measure sees it.
    EXPECT_GT(std::max(fusionOff.wrong, std::fabs(1.0 - fusionOff.right)), 0.25);
    EXPECT_GT(std::max(radianceOff.wrong, std::fabs(1.0 - radianceOff.right)), 0.25);
    MP_calcMapGainLUT(0.0f);
}

TEST(DeGhosting, AFrameThatAgreesIsNotMarked)
{
    const std::vector<Image> still = bracket::bracketOf(5);
    for (size_t k : {size_t(0), size_t(1), size_t(3), size_t(4)}) {
        std::vector<int16_t> map(static_cast<size_t>(bracket::kW) * bracket::kH, 7);
        EXPECT_EQ(MP_CalcDeGhostConsistencyMap(bracket::kW, bracket::kH, still[k].data(), still[2].data(), map.data(),
                                               0.04f),
                  0)
            << k;
        EXPECT_TRUE(std::all_of(map.begin(), map.end(), [](int16_t v) { return v == 7; })) << k;
    }
    EXPECT_EQ(MP_CalcDeGhostConsistencyMap(4, 4, nullptr, still[2].data(), nullptr, 0.04f), -2);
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

// ---- Figures at a photograph's size

// Not a test: the quality figures of the fusion on the generated bracket at a photograph's size, beside
// other programs' fusions of the same frames, for reading by hand. Run as
//   QUORREL_FUSION_FIGURES=<folder> [QUORREL_FUSION_SIZE=3000x2000] [QUORREL_FUSION_LABEL=ours]
//   quorrel_engine_tests --gtest_also_run_disabled_tests --gtest_filter='*FiguresAtAPhotographsSize*'
// It writes the brackets (3, 5, 7 frames; still, with the moving square, with the square at the
// reference's place in every frame) as 16-bit binary PPM files <folder>/<case><count>/f<k>.ppm when they
// are missing, fuses them at the dock's defaults (de-ghosting on for the moving square) into
// <case><count>/<format>/<label>.ppm, and prints the figures of every picture found there, in which
// other programs' results of the same frames may be put: format "tif" fuses the generated frames, "jpg"
// the frames <case><count>/jpg/f<k>.ppm (decoded JPEG copies, when they are there).
bool writePpm(const std::string& path, int w, int h, const Image& img)
{
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    std::fprintf(f, "P6\n%d %d\n65535\n", w, h);
    std::vector<unsigned char> bytes(img.size() * 2);
    for (size_t i = 0; i < img.size(); ++i) {
        bytes[2 * i] = static_cast<unsigned char>(img[i] >> 8);
        bytes[2 * i + 1] = static_cast<unsigned char>(img[i] & 0xff);
    }
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && ok;
}

// A binary PPM of exactly w x h pixels (8 or 16 bits; 8-bit samples scaled to 16 bits), or an empty image.
Image readPpm(const std::string& path, int w, int h)
{
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f)
        return {};
    int fw = 0, fh = 0, maxval = 0;
    Image img;
    if (std::fscanf(f, "P6 %d %d %d", &fw, &fh, &maxval) == 3 && fw == w && fh == h && (maxval == 255 || maxval == 65535) &&
        std::fgetc(f) != EOF) {
        const size_t n = static_cast<size_t>(w) * h * 3, bytes = maxval == 255 ? 1 : 2;
        std::vector<unsigned char> raw(n * bytes);
        if (std::fread(raw.data(), 1, raw.size(), f) == raw.size()) {
            img.resize(n);
            for (size_t i = 0; i < n; ++i)
                img[i] = bytes == 1 ? static_cast<uint16_t>(raw[i] * 257) : static_cast<uint16_t>(raw[2 * i] << 8 | raw[2 * i + 1]);
        }
    }
    std::fclose(f);
    return img;
}

TEST(ExposureFusion, DISABLED_FiguresAtAPhotographsSize)
{
    const char* folder = std::getenv("QUORREL_FUSION_FIGURES");
    if (!folder)
        GTEST_SKIP() << "QUORREL_FUSION_FIGURES names no folder";
    int w = 3000, h = 2000;
    if (const char* size = std::getenv("QUORREL_FUSION_SIZE"))
        std::sscanf(size, "%dx%d", &w, &h);
    const std::string label = std::getenv("QUORREL_FUSION_LABEL") ? std::getenv("QUORREL_FUSION_LABEL") : "ours";
    // QUORREL_FUSION_COUNTS (e.g. "3,5") picks the brackets; QUORREL_FUSION_ONLY=1 judges this run's pictures alone.
    const std::string counts = std::getenv("QUORREL_FUSION_COUNTS") ? std::getenv("QUORREL_FUSION_COUNTS") : "3,5,7";
    const bool only = std::getenv("QUORREL_FUSION_ONLY") != nullptr;
    const bracket::Geometry g = bracket::geometry(w, h);
    const std::string root = folder;
    MP_InitLookupTables();
    MP_calcMapGainLUT(0.5f);
    for (int count : {3, 5, 7}) {
        if (counts.find(std::to_string(count)) == std::string::npos)
            continue;
        // The square moves from the strips' left to their right; the middle frame is the reference.
        std::vector<int> moving, atReference;
        for (int k = 0; k < count; ++k) {
            moving.push_back(g.x(112) + (g.x(208) - g.x(112)) * k / (count - 1));
            atReference.push_back(g.x(160));
        }
        const std::string cases[3] = {"static", "ghost", "ghostref"};
        std::vector<Image> generated[3];
        for (int c = 0; c < 3; ++c) {
            const std::string dir = root + "/" + cases[c] + std::to_string(count);
            std::filesystem::create_directories(dir + "/tif");
            std::filesystem::create_directories(dir + "/jpg");
            for (int k = 0; k < count; ++k) {
                Image f = readPpm(dir + "/f" + std::to_string(k) + ".ppm", w, h);
                generated[c].push_back(std::move(f));
            }
            if (std::any_of(generated[c].begin(), generated[c].end(), [](const Image& f) { return f.empty(); })) {
                generated[c] = bracket::bracketOf(count, {}, c == 0 ? std::vector<int>{} : c == 1 ? moving : atReference, g);
                for (int k = 0; k < count; ++k)
                    ASSERT_TRUE(writePpm(dir + "/f" + std::to_string(k) + ".ppm", w, h, generated[c][size_t(k)]));
            }
        }
        for (const std::string format : {"tif", "jpg"}) {
            std::vector<Image> sources[3];
            bool complete = true;
            for (int c = 0; c < 3; ++c) {
                const std::string dir = root + "/" + cases[c] + std::to_string(count) + "/" + format;
                for (int k = 0; k < count; ++k)
                    sources[c].push_back(format == "tif" ? generated[c][size_t(k)]
                                                         : readPpm(dir + "/f" + std::to_string(k) + ".ppm", w, h));
                complete = complete && std::none_of(sources[c].begin(), sources[c].end(), [](const Image& f) { return f.empty(); });
            }
            if (!complete)
                continue;
            const Image ours[3] = {fuse(sources[0], {}, {}, g),
                                   fuse(sources[1], {}, deGhostMaps(sources[1], count / 2, g), g),
                                   fuse(sources[2], {}, {}, g)};
            for (int c = 0; c < 3; ++c)
                ASSERT_TRUE(writePpm(root + "/" + cases[c] + std::to_string(count) + "/" + format + "/" + label + ".ppm",
                                     w, h, ours[c]));
            const std::string dir0 = root + "/static" + std::to_string(count) + "/" + format;
            for (const auto& entry : std::filesystem::directory_iterator(dir0)) {
                const std::string name = entry.path().stem().string();
                if (entry.path().extension() != ".ppm" || name[0] == 'f' || (only && name != label))
                    continue;
                Image pictures[3];
                for (int c = 0; c < 3; ++c)
                    pictures[c] = readPpm(root + "/" + cases[c] + std::to_string(count) + "/" + format + "/" + name + ".ppm", w, h);
                if (pictures[0].empty())
                    continue;
                const PictureFigures r = judge(sources[0], pictures[0], g);
                std::printf("%d frames %s %-10s MEF-SSIM %.4f  shadow %.3f  sky gain %.3f  flat %.4f  (sky %.3f, shadow mean %.4f)",
                            count, format.c_str(), name.c_str(), r.mefSsim, r.shadowDetail, r.skyGain, r.flatSpread,
                            r.skyDetail, r.shadowMean);
                if (!pictures[1].empty() && !pictures[2].empty()) {
                    const auto ls = bracket::luminance(pictures[0]), lr = bracket::luminance(pictures[2]),
                               lm = bracket::luminance(pictures[1]);
                    auto at = [&g](const std::vector<double>& l) {
                        return [&l, &g](int x, int y) { return l[static_cast<size_t>(y) * g.w + x]; };
                    };
                    const double c0 = contrastAt(at(lr), at(ls), g.x(160), g);
                    double wrong = 0;
                    for (int x0 : {moving.front(), moving.back()})  // the places the reference's square is clear of
                        wrong = std::max(wrong, std::fabs(contrastAt(at(lm), at(ls), x0, g)) / std::fabs(c0));
                    std::printf("  ghost wrong %.3f right %.3f", wrong, contrastAt(at(lm), at(ls), g.x(160), g) / c0);
                }
                std::printf("\n");
                std::fflush(stdout);
            }
        }
    }
    MP_calcMapGainLUT(0.0f);
}
