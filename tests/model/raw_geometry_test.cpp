// RAW geometry helpers: the activity test's two tolerances, the operator's controls and the mask's way
// through a grey picture, and the thumbnail size.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "model/raw_adjust.h"
#include "model/raw_module_data.h"
#include "model/series.h"
#include "tests/model/model_test_support.h"

using namespace model_test;
using R = SRawModuleData;

TEST(RawGeometry, ActivityFollowsTheTolerances)
{
    // Lens and zoom have different tolerances around 0.5: a lens offset of 0.0002 is already
    // active, while zoom ignores 0.0009 and reacts at 0.0011. The vignette value does not count as
    // geometry, so even 0.9 stays inactive.
    struct {
        int id;
        float value;
        bool active;
    } cases[] = {{R::eDISTORTION_LENS, 0.50005f, false}, {R::eDISTORTION_LENS, 0.5002f, true},
                 {R::eDISTORTION_ROTATE, 0.4998f, true},  {R::eDISTORTION_ZOOM, 0.5009f, false},
                 {R::eDISTORTION_ZOOM, 0.5011f, true},    {R::eDISTORTION_STRETCHV, 0.49f, true},
                 {R::eDISTORTION_VIGNETTE, 0.9f, false}};
    // The automatic fit stays on in this base record, so every case below also runs with it set.
    SRawModuleData neutral = NeutralRawAdjustRecord();
    *neutral.GetBoolPtr(R::eDISTORTION_AUTOFIT) = 1;
    EXPECT_FALSE(CExposureSeries::IsRAWGeometryActive(neutral)) << "the automatic fit is not examined";
    for (const auto& c : cases) {
        SRawModuleData d = neutral;
        *d.GetFloatPtr(c.id) = c.value;
        EXPECT_EQ(CExposureSeries::IsRAWGeometryActive(d), c.active) << c.id << " = " << c.value;
    }
}

namespace {

// Doubles every red value and clears green and blue, recording the controls it was given.
class RedDoubler : public RecordingRunner {
public:
    // Doubling marks the red channel, and clearing the other two makes a mask read from green or
    // blue, or averaged over all three, come out wrong. Red values above 32767 would wrap, so the
    // input must stay small.
    int Run(const char* name, int width, int height, uint16_t* source, uint16_t* destination, int a, int b,
            MP_Params* params, int c, float d, float e, bool f, bool g) override
    {
        RecordingRunner::Run(name, width, height, source, destination, a, b, params, c, d, e, f, g);
        for (size_t i = 0; i < size_t(width) * size_t(height); ++i) {
            destination[3 * i] = uint16_t(source[3 * i] * 2);
            destination[3 * i + 1] = destination[3 * i + 2] = 0;
        }
        return 0;
    }
};

}  // namespace

TEST(RawGeometry, MaskTravelsAsAGreyPictureAndComesBackFromRed)
{
    RedDoubler runner;
    CExposureSeries series;
    SRawModuleData d = NeutralRawAdjustRecord();
    *d.GetFloatPtr(R::eDISTORTION_ZOOM) = 0.7f;
    *d.GetFloatPtr(R::eDISTORTION_TRAPEZH) = 0.4f;
    *d.GetFloatPtr(R::eDISTORTION_STRETCHV) = 0.3f;
    *d.GetFloatPtr(R::eDISTORTION_SCROLLV) = 0.6f;
    *d.GetBoolPtr(R::eDISTORTION_AUTOFIT) = 1;
    // The mask has one value per pixel and the work buffer three. The 7s are stale content: if the
    // mask were not copied in first, the result would be 14 instead of 2000.
    std::vector<uint16_t> mask(6 * 4, 1000), work(6 * 4 * 3, 7);
    series.ApplyRAWGeometry(d, 6, 4, mask.data(), work.data(), 1);
    ASSERT_EQ(runner.Names(), std::vector<std::string>{"MP_calcPixelRAWGeometry"});
    const SRun& run = runner.m_Runs[0];
    // Controls are not plain copies of the record: 0.2 is expected here although no value set
    // above is 0.2.
    EXPECT_FLOAT_EQ(run.Control(4), 0.2f);
    EXPECT_FLOAT_EQ(run.Control(6, 1), 0.6f);
    EXPECT_FLOAT_EQ(run.Control(7, 0), 0.5f);
    EXPECT_FLOAT_EQ(run.Control(8), 1.0f);
    EXPECT_FLOAT_EQ(run.Control(9, 0), 0.6f);
    EXPECT_FLOAT_EQ(run.Control(9, 2), 0.7f);
    EXPECT_FLOAT_EQ(run.Control(9, 3), 0.5f);
    for (uint16_t m : mask) EXPECT_EQ(m, 2000);

    // Without a mask nothing runs.
    series.ApplyRAWGeometry(d, 6, 4, nullptr, work.data(), 3);
    // The count is still the one from the first call.
    EXPECT_EQ(runner.m_Runs.size(), 1u);
}

TEST(RawGeometry, ShrinkToThumbnailSize)
{
    // The height is brought down to 120 and the width follows: 4000 x 130 becomes 4000 x 120 / 130
    // = 3692, so the width has no limit of its own. A picture already lower than 120 keeps its
    // size and is not enlarged.
    struct {
        int w, h, outW, outH;
    } cases[] = {{1000, 500, 240, 120}, {640, 480, 160, 120}, {4000, 130, 3692, 120}, {150, 100, 150, 100}};
    for (const auto& c : cases) {
        // Starting at -1 exposes an output that is never written, including in the case where the
        // size stays the same.
        int w = -1, h = -1;
        const float height = CExposureSeries::ShrinkToThumbnailSize(c.w, c.h, &w, &h);
        EXPECT_EQ(w, c.outW) << c.w << " x " << c.h;
        EXPECT_EQ(h, c.outH) << c.w << " x " << c.h;
        EXPECT_FLOAT_EQ(height, float(c.outH));
    }
}
