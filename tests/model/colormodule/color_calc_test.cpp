// The colour module's calculation: the layer table, the window's result and mask-source calculations and their
// skipping, and the in-place call the render makes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "gui/base/exceptions.h"
#include "model/colormodule/color_calc.h"

using ColorModule::CColorCalc;
using ColorModule::SColorLayerData;

namespace {

// An active layer that takes the reds (hue range through 0) to green.
SColorLayerData RedToGreen()
{
    SColorLayerData d;
    // Picking pure red also makes the layer active and sets a source range around hue 0. Its lower
    // end wraps below 0 to 0.95, as the table test checks.
    d.ApplySrcPick(QColor(255, 0, 0), QPointF(0.5, 0.5));
    // Hues run from 0 to 1 around the circle, so a third is 120 degrees, green.
    d.m_fDstHue = 1.0f / 3.0f;
    return d;
}

// A layer that makes every bright saturated colour dark: value shifted from 0.91 to 0.
SColorLayerData Darken(float satMin)
{
    SColorLayerData d;
    d.m_bActive = true;
    // Covers practically the whole hue circle; a test that wants only the red or the blue half
    // narrows it afterwards.
    d.m_fSrcHueMin = 0.0f;
    d.m_fSrcHueMax = 0.999f;
    d.m_fSrcSatMin = satMin;
    d.m_fSrcSatMax = 1.0f;
    // The preview's bright channel is 60000 of 65535, about 0.916, so this value matches its
    // pixels.
    d.m_fSrcVal = 0.91f;
    d.m_fSrcSoftness = 0.0f;
    d.m_fDstVal = 0.0f;
    d.m_fDstSat = 0.55f;
    return d;
}

// googletest builds a new fixture object for each test, so m_Calc carries no record of an earlier
// calculation into the next one. The HSV table is set up once for the whole suite.
class ColorCalc : public ::testing::Test {
protected:
    static void SetUpTestSuite() { MP_CM_InitHSVTable(); }
    void SetUp() override
    {
        // Left half red, right half blue.
        m_Preview.resize(size_t(kW) * kH * 3);
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                // Three 16-bit values per pixel, rows without padding. With a width of 16, columns
                // 0 to 7 are red and 8 to 15 blue.
                unsigned short* p = &m_Preview[(size_t(y) * kW + x) * 3];
                p[0] = x < kW / 2 ? 60000 : 0;
                p[1] = 0;
                p[2] = x < kW / 2 ? 0 : 60000;
            }
        // The images get the preview's size; PrepareCalc raises an exception when the two differ.
        m_Calc.tCreateImages(kW, kH);
    }
    // Uses the same layout as the preview: pixel (15, 0) starts at element 45.
    const unsigned short* Pixel(Helper::CRGB48Buffer& image, int x, int y)
    {
        return image.GetData() + (size_t(y) * kW + x) * 3;
    }
    static constexpr int kW = 16, kH = 6;
    std::vector<unsigned short> m_Preview;
    CColorCalc m_Calc;
};

TEST_F(ColorCalc, TableColumnsFollowTheLayerIndexAndTheLimit)
{
    std::vector<SColorLayerData> layers(3);
    layers[1] = RedToGreen();
    layers[2] = RedToGreen();
    layers[2].m_bInverted = true;
    const MP_CMEffectsParams* p = m_Calc.GetCalcParams(layers);
    EXPECT_EQ(p->mode, ColorModule::eEXTERNAL);
    // GetCalcParams fills in the layers but no buffers or size; the caller adds these to its own
    // copy of the job, as the in-place test does.
    EXPECT_EQ(p->job.src, nullptr);
    EXPECT_EQ(p->job.width, 0);
    // Layer 0 is inactive: its column stays zero; the columns are not compacted.
    EXPECT_EQ(p->job.active[0], 0);
    EXPECT_EQ(p->job.srchuemin[0], 0.0f);
    EXPECT_EQ(p->job.dstsatcontrast[0], 0.0f);
    EXPECT_EQ(p->job.active[1], 1);
    // Hue 0 minus 0.05, wrapped around the circle.
    EXPECT_FLOAT_EQ(p->job.srchuemin[1], 0.95f);
    EXPECT_FLOAT_EQ(p->job.dsthue[1], 1.0f / 3.0f);
    EXPECT_EQ(p->job.inverted[1], 0);
    EXPECT_EQ(p->job.inverted[2], 1);

    // The second argument limits how many layers take part: 0 switches every column off, 2 lets
    // layers 0 and 1 through and leaves out layer 2 although it is active itself. A limit of -1,
    // used in later tests, takes them all.
    const MP_CMEffectsParams* none = m_Calc.PrepareCalc(layers, 0, false, m_Preview.data(), kW, kH);
    for (int i = 0; i < MP_CM_LAYERS; ++i) EXPECT_EQ(none->job.active[i], 0);
    const MP_CMEffectsParams* two = m_Calc.PrepareCalc(layers, 2, true, m_Preview.data(), kW, kH);
    EXPECT_EQ(two->mode, ColorModule::eMASK);
    EXPECT_EQ(two->job.active[1], 1);
    EXPECT_EQ(two->job.active[2], 0);
    EXPECT_EQ(two->job.dst, m_Calc.MaskSourceImage().GetData());
}

TEST_F(ColorCalc, NoActiveLayerCopiesAndTheInPlaceCallLeavesTheBuffer)
{
    std::vector<SColorLayerData> layers(2);
    // Neither layer is active, yet the result image must still be filled: it has to equal the
    // preview byte for byte, at two bytes per value.
    MP_CMEffectsParams* p = m_Calc.PrepareCalc(layers, -1, false, m_Preview.data(), kW, kH);
    ASSERT_TRUE(m_Calc.CalcImage(p));
    EXPECT_EQ(0, std::memcmp(m_Calc.ResultImage().GetData(), m_Preview.data(), m_Preview.size() * 2));

    // The render's form: the eEXTERNAL table, both pointers on the working image.
    std::vector<unsigned short> work = m_Preview;
    // The job is copied, so setting buffers and size here does not alter the record that m_Calc
    // holds.
    MP_CMEffectsJob job = m_Calc.GetCalcParams(layers)->job;
    job.width = kW;
    job.height = kH;
    job.src = job.dst = work.data();
    EXPECT_EQ(MP_UI_CalcCMEffects(&job), 0);
    EXPECT_EQ(work, m_Preview);

    layers[1] = RedToGreen();
    job = m_Calc.GetCalcParams(layers)->job;
    job.width = kW;
    job.height = kH;
    job.src = job.dst = work.data();
    EXPECT_EQ(MP_UI_CalcCMEffects(&job), 0);
    const unsigned short* red = &work[0];
    const unsigned short* blue = &work[(kW - 1) * 3];
    // The converted pixel is checked with loose bounds, while the blue one lies outside the
    // layer's hue range and must keep its exact value.
    EXPECT_LT(red[0], 2000);
    EXPECT_GT(red[1], 50000);
    EXPECT_EQ(blue[2], 60000);
    EXPECT_EQ(blue[0], 0);
}

TEST_F(ColorCalc, ResultHoldsLayersUpToTheOpenOneAndTheMaskSourceThoseBelow)
{
    // Layers 0..2 each darken more colours; layer 3 would darken every colour.
    std::vector<SColorLayerData> layers{Darken(0.95f), Darken(0.95f), Darken(0.95f), Darken(0.1f)};
    layers[0].m_fSrcHueMin = 0.6f;  // blue only
    layers[0].m_fSrcHueMax = 0.7f;
    // This layer still has the full hue range and would darken red and blue alike, so the
    // untouched red in the mask source also shows that an inactive layer is left out.
    layers[1].m_bActive = false;
    // The minimum is greater than the maximum, so the range runs through 0: 0.95 up to 1 and on to
    // 0.05.
    layers[2].m_fSrcHueMin = 0.95f;  // red only
    layers[2].m_fSrcHueMax = 0.05f;
    // The result takes open + 1 = 3 layers, 0 to 2; the mask source takes 2, so it ends below the
    // open layer. Layer 3 is in neither.
    const int open = 2;
    ASSERT_TRUE(m_Calc.CalcImage(m_Calc.PrepareCalc(layers, open + 1, false, m_Preview.data(), kW, kH)));
    ASSERT_TRUE(m_Calc.CalcImage(m_Calc.PrepareCalc(layers, open, true, m_Preview.data(), kW, kH)));
    // Result: blue darkened by layer 0, red by layer 2.
    EXPECT_LT(Pixel(m_Calc.ResultImage(), 0, 0)[0], 1000);
    EXPECT_LT(Pixel(m_Calc.ResultImage(), kW - 1, 0)[2], 1000);
    // Mask source: only layer 0 applied, the red stays for layer 2 to select.
    EXPECT_EQ(Pixel(m_Calc.MaskSourceImage(), 0, 0)[0], 60000);
    EXPECT_LT(Pixel(m_Calc.MaskSourceImage(), kW - 1, 0)[2], 1000);
}

TEST_F(ColorCalc, UnchangedRecordSkipsAndOneChangedFloatRecalculates)
{
    std::vector<SColorLayerData> layers{RedToGreen()};
    ASSERT_TRUE(m_Calc.CalcImage(m_Calc.PrepareCalc(layers, -1, false, m_Preview.data(), kW, kH)));
    const unsigned short green = Pixel(m_Calc.ResultImage(), 0, 0)[1];
    // Wipes the result behind the calculator's back. A calculation would write the green again, so
    // a zero after the next call proves that it was skipped, although the call still returns true.
    std::memset(m_Calc.ResultImage().GetData(), 0,
                m_Preview.size() * 2);  // marks whether it runs

    testing::internal::CaptureStdout();
    ASSERT_TRUE(m_Calc.CalcImage(m_Calc.PrepareCalc(layers, -1, false, m_Preview.data(), kW, kH)));
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("CColorModule::CalcImage() -> Calculation skipped since "
                       "data haven't changed."),
              std::string::npos);
    EXPECT_EQ(Pixel(m_Calc.ResultImage(), 0, 0)[1], 0);

    // The change is large enough for the record to differ but hardly shows in the picture: the
    // green must come back within 100 of its earlier value.
    layers[0].m_fDstValContrast = 0.5001f;
    ASSERT_TRUE(m_Calc.CalcImage(m_Calc.PrepareCalc(layers, -1, false, m_Preview.data(), kW, kH)));
    EXPECT_NEAR(Pixel(m_Calc.ResultImage(), 0, 0)[1], green, 100);

    // eEXTERNAL and mode 0 only log the skip.
    const MP_CMEffectsParams* external = m_Calc.GetCalcParams(layers);
    testing::internal::CaptureStdout();
    EXPECT_TRUE(m_Calc.CalcImage(external));
    EXPECT_NE(testing::internal::GetCapturedStdout().find("skipped"), std::string::npos);
}

TEST_F(ColorCalc, PreviewOfAnotherSizeRaisesAndNoPreviewIsRefused)
{
    std::vector<SColorLayerData> layers{RedToGreen()};
    // One column wider than the images created in SetUp, which PrepareCalc already refuses, before
    // any calculation starts.
    std::vector<unsigned short> other(size_t(kW + 1) * kH * 3);
    EXPECT_THROW(m_Calc.PrepareCalc(layers, -1, false, other.data(), kW + 1, kH), Helper::CExceptionInvalidImageMetric);
    // A null preview of size 0 x 0 raises nothing in PrepareCalc; it is CalcImage that turns it
    // down by returning false.
    EXPECT_FALSE(m_Calc.CalcImage(m_Calc.PrepareCalc(layers, -1, false, nullptr, 0, 0)));
    EXPECT_THROW(m_Calc.tCreateImages(0, 5), Helper::CExceptionInvalidParameter);
}

}  // namespace
