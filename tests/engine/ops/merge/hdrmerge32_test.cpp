#include <FreeImage.h>
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/core/codes.h"
#include "engine/core/curves.h"
#include "engine/core/progress.h"
#include "engine/core/services/hdrmerge32.h"
#include "tests/engine/ops/merge/bracket_scene.h"
#include "tests/engine/ops/merge/jpeg_bracket.h"

namespace {

using bracket::Image;
constexpr int W = bracket::kW, H = bracket::kH;

struct Bitmap {
    FIBITMAP* bmp;
    explicit Bitmap(FIBITMAP* b) : bmp(b) {}
    ~Bitmap() { FreeImage_Unload(bmp); }
    const float* row(int line) const { return reinterpret_cast<const float*>(FreeImage_GetScanLine(bmp, line)); }
    // The picture top-down: row y is scan line height - 1 - y.
    std::vector<float> topDown() const
    {
        const int w = static_cast<int>(FreeImage_GetWidth(bmp)), h = static_cast<int>(FreeImage_GetHeight(bmp));
        std::vector<float> out(static_cast<size_t>(w) * h * 3);
        for (int y = 0; y < h; ++y)
            std::memcpy(&out[static_cast<size_t>(y) * w * 3], row(h - 1 - y), sizeof(float) * 3 * w);
        return out;
    }
};

std::vector<float> progressSeen;
void recordProgress(int code, float fraction)
{
    if (code == 4)
        progressSeen.push_back(fraction);
}

struct MergeCase {
    const char* name;
    bracket::Camera camera;
    bool exif;
    bool linear;
};

// The record of a bracket as the result writer and the batch fill it: every exposure, the middle one the
// reference, exposure settings when the frames carry them.
std::unique_ptr<MP_HDRMergeJob> record(const std::vector<Image>& f, bool exif, bool linear, FIBITMAP* out)
{
    auto job = std::make_unique<MP_HDRMergeJob>();
    std::memset(job.get(), 0, sizeof(MP_HDRMergeJob));
    job->width = W;
    job->height = H;
    for (int k = 0; k < 3; ++k) {
        job->image[k] = f[k].data();
        if (exif) {
            job->exposuretime[k] = bracket::kSeconds[k];
            job->aperture[k] = 8.0f;
            job->iso[k] = 200.0f;
        }
    }
    job->reference = f[1].data();
    job->linear = linear ? 1 : 0;
    job->output = out;
    return job;
}

TEST(HDRMerge, BracketRadianceAgreesWithTheTruth)
{
    const bracket::Scene truth = bracket::scene();
    const std::vector<MergeCase> cases = {
        {"gamma camera, exposure settings known", {2.2f, 0.003f}, true, false},
        {"gamma camera, exposures estimated", {2.2f, 0.003f}, false, false},
        {"linear 16-bit data, exposure settings known", {1.0f, 0.0005f}, true, true},
    };
    const MP_ProgressHook saved = MP_SetProgressHook(recordProgress);
    for (const MergeCase& c : cases) {
        const std::vector<Image> f = bracket::bracketOf(truth, c.camera);
        Bitmap out(FreeImage_AllocateT(FIT_RGBF, W, H));
        auto job = record(f, c.exif, c.linear, out.bmp);
        progressSeen.clear();
        ASSERT_EQ(MP_MergeHDRFloatImage(job.get(), 0, H, 4), MP_SUCCESS) << c.name;
        const std::vector<float> rad = out.topDown();
        const bracket::StopErrors e = bracket::stopErrors(rad, truth, f[1]);
        std::printf("%s: highlights %.3f / %.3f, shadows %.3f / %.3f, well exposed p95 %.3f stops\n", c.name,
                    e.highlights.median, e.highlights.p95, e.shadows.median, e.shadows.p95, e.wellExposed.p95);
        EXPECT_LE(e.highlights.median, 0.1) << c.name;
        EXPECT_LE(e.highlights.p95, 0.25) << c.name;
        EXPECT_LE(e.shadows.median, 0.15) << c.name;
        EXPECT_LE(e.shadows.p95, 0.9) << c.name;
        EXPECT_LE(e.wellExposed.p95, 0.1) << c.name;
        for (float v : rad)
            ASSERT_TRUE(std::isfinite(v) && v >= 0.0f) << c.name;
        ASSERT_FALSE(progressSeen.empty());
        EXPECT_EQ(progressSeen.back(), 0.8f);

        // The stand-in: the middle frame alone, linearised through the camera's own curve, cannot hold the
        // sky it clips.
        std::vector<float> copy(rad.size());
        for (size_t i = 0; i < copy.size(); ++i)
            copy[i] = std::pow(f[1][i] / 65535.0f, c.camera.gamma);
        const bracket::StopErrors ce = bracket::stopErrors(copy, truth, f[1]);
        EXPECT_GT(ce.highlights.median, 0.1) << c.name;
    }
    MP_SetProgressHook(saved);
}

// Without exposure settings the exposures come from the frames: on brackets of 3, 5 and 7 frames, of a
// gamma camera and of linear data, every frame within 0.05 stops of its true exposure, and the radiance
// within 0.15 stops (median) in the highlights and 0.2 in the shadows. On the scene with a gap in its
// radiances the estimate drifted from step to step through a response bent by the clipped noise.
TEST(HDRMerge, EstimatedExposuresMatchTheBracket)
{
    const bracket::Scene full = bracket::scene(), gap = bracket::gapScene();
    struct Case {
        int count;
        float stops;
        bracket::Camera camera;
        bool linear;
        bool gap;
    } const cases[] = {
        {3, 2.0f, {2.2f, 0.003f}, false, false}, {5, 1.7f, {2.2f, 0.003f}, false, false},
        {7, 1.3f, {2.2f, 0.003f}, false, false}, {3, 2.0f, {1.0f, 0.0005f}, true, false},
        {5, 1.7f, {1.0f, 0.0005f}, true, false}, {7, 1.3f, {1.0f, 0.0005f}, true, false},
        {3, 2.0f, {2.2f, 0.002f}, false, true},  {5, 2.0f, {2.2f, 0.002f}, false, true},
        {7, 1.5f, {2.2f, 0.002f}, false, true},
    };
    for (const Case& c : cases) {
        const bracket::Scene& truth = c.gap ? gap : full;
        SCOPED_TRACE(testing::Message() << c.count << " frames " << c.stops << " stops apart, gamma "
                                        << c.camera.gamma << (c.gap ? ", scene with a gap" : ""));
        float times[7];
        const std::vector<Image> f = bracket::bracketOf(truth, c.camera, c.count, c.stops, times);
        Bitmap out(FreeImage_AllocateT(FIT_RGBF, W, H));
        auto job = std::make_unique<MP_HDRMergeJob>();
        std::memset(job.get(), 0, sizeof(MP_HDRMergeJob));
        job->width = W;
        job->height = H;
        for (int k = 0; k < c.count; ++k)
            job->image[k] = f[k].data();
        job->reference = f[c.count / 2].data();
        job->linear = c.linear ? 1 : 0;
        job->output = out.bmp;
        ASSERT_EQ(MP_MergeHDRFloatImage(job.get(), 0, H, 4), MP_SUCCESS);
        EXPECT_EQ(job->settingsrefused, -1);
        for (int k = 0; k < c.count; ++k)
            EXPECT_NEAR(std::log2(job->mergedexposure[k]), std::log2(times[k]), 0.05) << "frame " << k;
        const bracket::StopErrors e = bracket::stopErrors(out.topDown(), truth, f[c.count / 2]);
        EXPECT_LE(e.highlights.median, 0.15);
        EXPECT_LE(e.shadows.median, 0.2);
    }
}

// A camera's JPEGs blur the colours over two pixels and ring at edges, so a sample near an edge mixes
// two radiances in code space and fits no single radiance through the frames. Where no flat pixel reached
// a code bin such samples filled it and bent the response by a third of a stop above code 150: the sky of
// a three-frame bracket came out 0.3 stops off. Brackets of 3 and 5 JPEG frames two stops apart, with
// exposure times and estimated, keep their sky within 0.15 stops, their shadows within 0.2 and every
// estimated step within 0.05.
TEST(HDRMerge, EdgeSamplesOfAJpegBracketDoNotBendTheResponse)
{
    constexpr int w = 240, h = 200;
    for (const int count : {3, 5})
        for (const bool exif : {true, false}) {
            SCOPED_TRACE(testing::Message() << count << " JPEG frames" << (exif ? " with exposure times" : ""));
            std::vector<Image> f;
            auto job = std::make_unique<MP_HDRMergeJob>();
            std::memset(job.get(), 0, sizeof(MP_HDRMergeJob));
            for (int k = 0; k < count; ++k) {
                const double t = std::exp2(2.0 * (k - count / 2));
                f.push_back(jpeg_bracket::frame(w, h, t, 17u + unsigned(k)));
                ASSERT_FALSE(f.back().empty());
                job->exposuretime[k] = exif ? float(t / 100.0) : 0.0f;
            }
            Bitmap out(FreeImage_AllocateT(FIT_RGBF, w, h));
            job->width = w;
            job->height = h;
            for (int k = 0; k < count; ++k)
                job->image[k] = f[k].data();
            job->reference = f[count / 2].data();
            job->output = out.bmp;
            ASSERT_EQ(MP_MergeHDRFloatImage(job.get(), 0, h, 4), MP_SUCCESS);
            EXPECT_EQ(job->settingsrefused, -1);
            for (int k = 1; k < count; ++k)
                EXPECT_NEAR(std::log2(job->mergedexposure[k] / job->mergedexposure[k - 1]), 2.0, 0.05) << "step " << k;
            const jpeg_bracket::Errors e = jpeg_bracket::errors(out.topDown(), f[count / 2], w, h);
            std::printf("%d JPEG frames%s: highlights %.3f, shadows %.3f stops\n", count, exif ? " with times" : "",
                        e.highlights, e.shadows);
            EXPECT_LE(e.highlights, 0.15);
            EXPECT_LE(e.shadows, 0.2);
        }
}

// Exposure settings the frames contradict are not used: times in reversed order, and times a stop and a
// half too far apart, are refused and the exposures estimated; settings outside what a camera records
// (2147483647 s at f/1 against 1/2000000000 s at f/30000000) count as unknown, and the result is finite.
TEST(HDRMerge, ExposureSettingsTheFramesContradictAreNotUsed)
{
    const bracket::Scene truth = bracket::scene();
    const std::vector<Image> f = bracket::bracketOf(truth);
    struct Case {
        const char* name;
        float time[3], aperture[3];
        int refused;
    } const cases[] = {
        {"reversed", {1.0f / 15, 1.0f / 60, 1.0f / 240}, {8, 8, 8}, 1},
        {"too far apart", {1.0f / 680, 1.0f / 60, 1.0f / 15}, {8, 8, 8}, 1},
        {"beyond a camera", {2147483647.0f, 1.0f / 60, 1.0f / 2000000000.0f}, {1, 8, 30000000}, -1},
        {"agreeing", {1.0f / 240, 1.0f / 60, 1.0f / 15}, {8, 8, 8}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bitmap out(FreeImage_AllocateT(FIT_RGBF, W, H));
        auto job = record(f, true, false, out.bmp);
        for (int k = 0; k < 3; ++k) {
            job->exposuretime[k] = c.time[k];
            job->aperture[k] = c.aperture[k];
        }
        ASSERT_EQ(MP_MergeHDRFloatImage(job.get(), 0, H, 4), MP_SUCCESS);
        EXPECT_EQ(job->settingsrefused, c.refused);
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(std::log2(job->mergedexposure[k]), std::log2(bracket::kTimes[k]), 0.05) << "frame " << k;
        const std::vector<float> rad = out.topDown();
        EXPECT_EQ(job->clampedvalues, 0);
        for (float v : rad)
            ASSERT_TRUE(std::isfinite(v) && v >= 0.0f);
        const bracket::StopErrors e = bracket::stopErrors(rad, truth, f[1]);
        EXPECT_LE(e.highlights.median, 0.15);
        EXPECT_LE(e.shadows.median, 0.2);
    }
}

// Three copies of one frame, with equal exposure times or none, let a flat response explain them all:
// the 32-bit result came out nearly flat. They keep the contrast of the frame: the brightest wall strip
// stays 23 times the darkest, as in the scene.
TEST(HDRMerge, IdenticalFramesKeepTheirContrast)
{
    const bracket::Scene truth = bracket::scene();
    const Image middle = bracket::bracketOf(truth)[1];
    const std::vector<Image> f = {middle, middle, middle};
    for (const bool exif : {false, true}) {
        SCOPED_TRACE(exif ? "equal exposure times" : "no exposure times");
        Bitmap out(FreeImage_AllocateT(FIT_RGBF, W, H));
        auto job = record(f, exif, false, out.bmp);
        for (int k = 0; k < 3; ++k)
            job->exposuretime[k] = exif ? 1.0f / 60 : 0.0f;
        ASSERT_EQ(MP_MergeHDRFloatImage(job.get(), 0, H, 4), MP_SUCCESS);
        const std::vector<float> rad = out.topDown();
        auto strip = [&](int s) {
            const int x = bracket::kInteriorEnd + s * bracket::kStripWidth + bracket::kStripWidth / 2;
            return rad[(static_cast<size_t>(bracket::kH - 20) * W + x) * 3 + 1];
        };
        EXPECT_NEAR(std::log2(strip(4) / strip(0)), std::log2(0.7 / 0.03), 0.15);
    }
}

TEST(HDRMerge, WithoutExposuresTheRowsAreZero)
{
    Bitmap out(FreeImage_AllocateT(FIT_RGBF, 5, 4));
    for (int line = 0; line < 4; ++line)
        std::fill_n(reinterpret_cast<float*>(FreeImage_GetScanLine(out.bmp, line)), 15, 3.0f);
    MP_HDRMergeJob job{};
    job.width = 5;
    job.height = 4;
    job.output = out.bmp;
    ASSERT_EQ(MP_MergeHDRFloatImage(&job, 0, 4, 4), MP_SUCCESS);
    for (int line = 0; line < 4; ++line)
        for (int i = 0; i < 15; ++i)
            ASSERT_EQ(out.row(line)[i], 0.0f);
}

TEST(HDRMerge, RefusesAMissingOrMismatchedBitmap)
{
    Image img(static_cast<size_t>(7) * 30 * 3, 1000);
    MP_HDRMergeJob job{};
    job.width = 7;
    job.height = 30;
    job.image[0] = img.data();
    EXPECT_EQ(MP_MergeHDRFloatImage(&job, 0, 30, 4), MP_ZEROPOINTER);
    EXPECT_EQ(MP_MergeHDRFloatImage(nullptr, 0, 30, 4), MP_ZEROPOINTER);
    Bitmap wrongType(FreeImage_AllocateT(FIT_RGB16, 7, 30));
    job.output = wrongType.bmp;
    EXPECT_EQ(MP_MergeHDRFloatImage(&job, 0, 30, 4), MP_NORESOLUTION);
    Bitmap wrongSize(FreeImage_AllocateT(FIT_RGBF, 7, 29));
    job.output = wrongSize.bmp;
    EXPECT_EQ(MP_MergeHDRFloatImage(&job, 0, 30, 4), MP_NORESOLUTION);
}

TEST(HDRMerge, ScanLinesSurviveSavingAndLoading)
{
    const std::vector<Image> f = bracket::bracketOf(bracket::scene());
    Bitmap out(FreeImage_AllocateT(FIT_RGBF, W, H));
    auto job = record(f, true, false, out.bmp);
    ASSERT_EQ(MP_MergeHDRFloatImage(job.get(), 0, H, 4), MP_SUCCESS);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray path = dir.filePath("merged.pfm").toLocal8Bit();
    ASSERT_TRUE(FreeImage_Save(FIF_PFM, out.bmp, path.constData(), 0));
    Bitmap back(FreeImage_Load(FIF_PFM, path.constData(), 0));
    ASSERT_NE(back.bmp, nullptr);
    ASSERT_EQ(FreeImage_GetImageType(back.bmp), FIT_RGBF);
    ASSERT_EQ(FreeImage_GetWidth(back.bmp), unsigned(W));
    ASSERT_EQ(FreeImage_GetHeight(back.bmp), unsigned(H));
    for (int line = 0; line < H; ++line)
        ASSERT_EQ(std::memcmp(back.row(line), out.row(line), sizeof(float) * 3 * W), 0) << line;
}

}  // namespace
