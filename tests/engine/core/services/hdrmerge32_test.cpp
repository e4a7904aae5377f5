#include <FreeImage.h>
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/core/codes.h"
#include "engine/core/curves.h"
#include "engine/core/progress.h"
#include "engine/core/services/hdrmerge32.h"
#include "engine/core/settings/image.h"
#include "engine/core/settings/interface.h"

namespace {

// ---- Spline table

TEST(SplineTable, StraightLineHasNoCurvature)
{
    const float x[] = {0.0f, 0.5f, 1.0f}, y[] = {0.0f, 0.5f, 1.0f};
    float table[5];
    ASSERT_EQ(MP_CalcSplineTable(0.0f, 1.0f, 4, table, 3, x, y), MP_SUCCESS);
    for (int k = 0; k <= 4; ++k)
        EXPECT_NEAR(table[k], 0.25f * k, 1e-6f);

    std::vector<float> big(65536);
    MP_CalcSplineTable(0.0f, 1.0f, 65535, big.data(), 3, x, y);
    EXPECT_NEAR(big[32768], 32768.0f / 65535.0f, 1e-4f);
    EXPECT_NEAR(big[65535], 1.0f, 1e-4f);  // accumulated steps end just short of 1, on the last piece
}

TEST(SplineTable, NegativeValuesBecomeZeroAndOvershootStays)
{
    // A dip below 0 between the middle points, an overshoot above 1 between the last two.
    const float x[] = {0.0f, 0.3f, 0.6f, 0.8f, 1.0f}, y[] = {1.0f, 0.0f, 0.0f, 1.0f, 1.0f};
    std::vector<float> table(101);
    MP_CalcSplineTable(0.0f, 1.0f, 100, table.data(), 5, x, y);
    EXPECT_EQ(*std::min_element(table.begin(), table.end()), 0.0f);
    EXPECT_EQ(table[45], 0.0f);
    EXPECT_GT(*std::max_element(table.begin(), table.end()), 1.0f);
    EXPECT_NEAR(table[0], 1.0f, 1e-6f);
}

TEST(SplineTable, MorePointsThanTheTablesHoldAreRefused)
{
    std::vector<float> x(MP_SPLINE_MAXPOINTS + 1), y(MP_SPLINE_MAXPOINTS + 1, 0.5f);
    for (size_t i = 0; i < x.size(); ++i)
        x[i] = static_cast<float>(i);
    std::vector<float> table(11, -7.0f);
    EXPECT_EQ(MP_CalcSplineTable(0.0f, 10.0f, 10, table.data(), MP_SPLINE_MAXPOINTS + 1, x.data(), y.data()),
              MP_NORESOLUTION);
    EXPECT_EQ(MP_CalcSplineTable(0.0f, 10.0f, 10, table.data(), 0, x.data(), y.data()), MP_NORESOLUTION);
    EXPECT_EQ(table, std::vector<float>(11, -7.0f));
    EXPECT_EQ(MP_CalcSplineTable(0.0f, 10.0f, 10, table.data(), MP_SPLINE_MAXPOINTS, x.data(), y.data()),
              MP_SUCCESS);
    EXPECT_NEAR(table[10], 0.5f, 1e-5f);
}

// ---- 32-bit HDR merge

struct Bitmap {
    FIBITMAP* bmp;
    explicit Bitmap(FIBITMAP* b) : bmp(b) {}
    ~Bitmap() { FreeImage_Unload(bmp); }
    const float* row(int line) const { return reinterpret_cast<const float*>(FreeImage_GetScanLine(bmp, line)); }
};

std::vector<float> progressSeen;
void recordProgress(int code, float fraction)
{
    if (code == 4)
        progressSeen.push_back(fraction);
}

class HDRMerge : public ::testing::Test {
protected:
    static constexpr int kW = 7, kH = 300;
    float savedGamma = MP_UI_GetGamma();
    MP_ProgressHook savedHook = MP_SetProgressHook(recordProgress);
    std::vector<uint16_t> image = std::vector<uint16_t>(size_t(kW) * kH * 3);
    std::vector<uint16_t> weights = std::vector<uint16_t>(size_t(kW) * kH, 30000);
    std::vector<int16_t> detail = std::vector<int16_t>(size_t(kW) * kH, 1234);
    std::unique_ptr<MP_HDRMergeJob> job = std::make_unique<MP_HDRMergeJob>();

    void SetUp() override
    {
        MP_calcMapGainLUT(0.0f);  // detail adds nothing
        progressSeen.clear();
        std::memset(job.get(), 0, sizeof(MP_HDRMergeJob));
        job->width = kW;
        job->height = kH;
        job->image[0] = image.data();
        job->weightmap[0] = weights.data();
        job->detailmap[0] = detail.data();
    }
    void TearDown() override
    {
        MP_SetProgressHook(savedHook);
        MP_UI_SetGamma(savedGamma);
        MP_UI_ResetProgress();
    }
    // Pixel (x, y): channel means 0.1 .. 0.9 along the rows, a colour cast along the columns.
    void fillRamp()
    {
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                const float mean = 0.1f + 0.8f * y / (kH - 1);
                const float cast = 0.02f * (x - kW / 2);
                const float v[3] = {mean + cast, mean, mean - cast};
                for (int c = 0; c < 3; ++c)
                    image[(size_t(y) * kW + x) * 3 + c] = static_cast<uint16_t>(std::lround(v[c] * 65535.0f));
            }
    }
};

TEST_F(HDRMerge, StretchesTheChannelMeanRangeAndWritesBottomUp)
{
    fillRamp();
    for (float gamma : {1.0f, 2.2f}) {
        MP_UI_SetGamma(gamma);
        Bitmap out(FreeImage_AllocateT(FIT_RGBF, kW, kH));
        job->output = out.bmp;
        ASSERT_EQ(MP_MergeHDRFloatImage(job.get(), 0, kH, 4), MP_SUCCESS);
        double lo = 1e9, hi = -1e9;
        for (int y = 0; y < kH; ++y)
            for (int c = 0; c < 3; ++c) {
                lo = std::min(lo, double(out.row(kH - 1 - y)[c]));
                hi = std::max(hi, double(out.row(kH - 1 - y)[c]));
            }
        // Row 0 holds the smallest mean (0.1), the last row the largest (0.9): every channel becomes
        // max((v - 0.1) / 0.8, 0)^gamma, so the grey middle column of row 0 becomes 0.
        for (int y : {0, kH / 3, kH - 1})
            for (int x = 0; x < kW; ++x)
                for (int c = 0; c < 3; ++c) {
                    const float v = image[(size_t(y) * kW + x) * 3 + c] / 65535.0f;
                    EXPECT_NEAR(out.row(kH - 1 - y)[3 * x + c], std::pow(std::max((v - 0.1f) / 0.8f, 0.0f), gamma),
                                2e-4f)
                        << gamma << " " << x << "," << y;
                }
        EXPECT_NEAR(out.row(kH - 1)[3 * (kW / 2)], 0.0f, 1e-4f);  // up to the rounding of the samples
        EXPECT_GE(lo, 0.0);
    }
    // Progress: up to 0.4 in the first pass, 0.25, then 0.4 .. 0.8, ending at 0.8.
    ASSERT_GE(progressSeen.size(), 6u);
    EXPECT_EQ(progressSeen.front(), 0.0f);
    EXPECT_EQ(progressSeen.back(), 0.8f);
    EXPECT_NE(std::find(progressSeen.begin(), progressSeen.end(), 0.25f), progressSeen.end());
}

TEST_F(HDRMerge, UniformImageGivesFiniteValues)
{
    // Every channel mean is the same, so there is no range to stretch by: the values keep their scale.
    MP_UI_SetGamma(2.2f);
    for (size_t i = 0; i < image.size(); i += 3) {
        image[i] = 26214;  // 0.4
        image[i + 1] = 32768;
        image[i + 2] = 39321;  // 0.6
    }
    Bitmap out(FreeImage_AllocateT(FIT_RGBF, kW, kH));
    job->output = out.bmp;
    ASSERT_EQ(MP_MergeHDRFloatImage(job.get(), 0, kH, 4), MP_SUCCESS);
    for (int line = 0; line < kH; ++line)
        for (int i = 0; i < 3 * kW; ++i) {
            ASSERT_TRUE(std::isfinite(out.row(line)[i]));
            ASSERT_NEAR(out.row(line)[i], std::pow(image[i % 3] / 65535.0f, 2.2f), 1e-5f);
        }

    // Without an entry every value is 0.
    job->weightmap[0] = nullptr;
    ASSERT_EQ(MP_MergeHDRFloatImage(job.get(), 0, kH, 4), MP_SUCCESS);
    for (int line = 0; line < kH; ++line)
        for (int i = 0; i < 3 * kW; ++i)
            ASSERT_EQ(out.row(line)[i], 0.0f);
}

TEST_F(HDRMerge, RefusesAMissingOrMismatchedBitmap)
{
    EXPECT_EQ(MP_MergeHDRFloatImage(job.get(), 0, kH, 4), MP_ZEROPOINTER);
    EXPECT_EQ(MP_MergeHDRFloatImage(nullptr, 0, kH, 4), MP_ZEROPOINTER);
    Bitmap wrongType(FreeImage_AllocateT(FIT_RGB16, kW, kH));
    job->output = wrongType.bmp;
    EXPECT_EQ(MP_MergeHDRFloatImage(job.get(), 0, kH, 4), MP_NORESOLUTION);
    Bitmap wrongSize(FreeImage_AllocateT(FIT_RGBF, kW, kH - 1));
    job->output = wrongSize.bmp;
    EXPECT_EQ(MP_MergeHDRFloatImage(job.get(), 0, kH, 4), MP_NORESOLUTION);
}

TEST_F(HDRMerge, ScanLinesSurviveSavingAndLoading)
{
    fillRamp();
    Bitmap out(FreeImage_AllocateT(FIT_RGBF, kW, kH));
    job->output = out.bmp;
    ASSERT_EQ(MP_MergeHDRFloatImage(job.get(), 0, kH, 4), MP_SUCCESS);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray path = dir.filePath("merged.pfm").toLocal8Bit();
    ASSERT_TRUE(FreeImage_Save(FIF_PFM, out.bmp, path.constData(), 0));
    Bitmap back(FreeImage_Load(FIF_PFM, path.constData(), 0));
    ASSERT_NE(back.bmp, nullptr);
    ASSERT_EQ(FreeImage_GetImageType(back.bmp), FIT_RGBF);
    ASSERT_EQ(FreeImage_GetWidth(back.bmp), unsigned(kW));
    ASSERT_EQ(FreeImage_GetHeight(back.bmp), unsigned(kH));
    for (int line = 0; line < kH; ++line)
        ASSERT_EQ(std::memcmp(back.row(line), out.row(line), sizeof(float) * 3 * kW), 0) << line;
}

}  // namespace
