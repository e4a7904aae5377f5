// The iterative tone mapping: its pass plan and progress, the final masking-curve mix, the plain copy of the
// work image, a network step that leaves the caller's source alone, and a failing step.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/buffers.h"
#include "engine/core/netslots.h"
#include "engine/core/progress.h"
#include "engine/ops/ai/ai_test_util.h"
#include "engine/ops/tonemap/drivers.h"
#include "engine/ops/tonemap/tm_test_util.h"

namespace {

using optest::Image;

std::unique_ptr<MP_Params> record(std::array<float, 12> mask = tmtest::kFullMask)
{
    auto p = tmtest::record(6, 0.6f);
    optest::setCurve(*p, 5, mask);
    optest::setLayer(*p, 6, 0, 100);
    p->p[2][0] = 0.4f;
    return p;
}

constexpr std::array<float, 12> kZeroMask = {0, 0, 0.2f, 0, 0.4f, 0, 0.6f, 0, 0.8f, 0, 1, 0};

TEST(IterativeTM, SharesAndFinishingRadiiOfTheFourPasses)
{
    EXPECT_FLOAT_EQ(MP_IterativeTMShare(0, 4), 0.4f);
    EXPECT_FLOAT_EQ(MP_IterativeTMShare(1, 4), 0.25f);
    EXPECT_FLOAT_EQ(MP_IterativeTMShare(0, 1), 1.0f);
    const float radii[4] = {0.75f, 1.5f, 2.25f, 3.0f};
    for (int i = 0; i < 4; ++i)
        EXPECT_FLOAT_EQ(MP_IterativeTMFinishingRadius(i, 4, 3.0f, 1.0f), radii[i]);
}

TEST(IterativeTM, ProgressBaseEndsOneFullScaleAboveItsStart)
{
    const Image in = optest::randomImage(19, 13, 2);
    for (int brilliance : {0, 1}) {
        Image src = in, out(in.width, in.height);
        MP_SetProgressTarget(3, 0.25f, 0.5f);
        auto p = record();
        ASSERT_EQ(MP_calcIterativeTM(in.width, in.height, src.data(), out.data(), 6, 6, p.get(), brilliance,
                                     1 - brilliance, 0),
                  0);
        EXPECT_FLOAT_EQ(MP_progress_base, 0.75f) << brilliance;
        MP_SetProgressTarget(-1, 0.0f, 1.0f);
    }
}

// A curve of 0 brings back the source, and with layer mode 0, opacity 100 and no shapes the work image is
// copied: the source comes back byte for byte (the blend's float round trip would lower some values).
// A curve above 0.999 everywhere skips the mix.
TEST(IterativeTM, FinalCurveMixAndPlainCopy)
{
    const Image in = optest::randomImage(23, 17, 4);
    for (const char* kernel : {"MP_calcPixelTMitercontrast", "MP_calcPixelTMiterbrillance"})
        EXPECT_EQ(optest::applied(kernel, in, *record(kZeroMask)), in) << kernel;

    Image work = optest::randomImage(23, 17, 5);
    const Image before = work;
    auto full = record();
    MP_calcIterativeTMCurveMix(in.width, in.height, in.pixels.data(), work.data(), full.get());
    EXPECT_EQ(work, before);
    auto zero = record(kZeroMask);
    MP_calcIterativeTMCurveMix(in.width, in.height, in.pixels.data(), work.data(), zero.get());
    EXPECT_EQ(work, in);
}

TEST(IterativeTM, NetworkStepLeavesTheSourceAndEqualsInPlace)
{
    MP_UI_ClearAINets();
    aitest::Net::make(3, 3, 3, 1, 3).randomise(61).registerIn(60);
    const Image in = optest::randomImage(21, 15, 6);
    auto p = record();
    p->p[1][0] = 0.8f;
    Image source = in, out(in.width, in.height);
    ASSERT_EQ(optest::run("MP_calcPixelTMiterAI01", source, out, *std::make_unique<MP_Params>(*p)), 0);
    EXPECT_EQ(source, in);
    optest::expectInPlaceEqualsOutOfPlace("MP_calcPixelTMiterAI01", in, *p);
    MP_UI_ClearAINets();
}

TEST(IterativeTM, FailingCorePassLeavesTheDestinationUntouched)
{
    optest::ScopedPanorama panorama;  // the core pass asks for its column table in panorama mode
    const Image in = optest::randomImage(21, 15, 7);
    auto p = record();
    optest::applied("MP_calcPixelTMiterbrillance", in, *p);  // the run's own buffers are in place now
    Image source = in, out(in.width, in.height);
    MP_RefuseNextAllocations(1);
    EXPECT_EQ(optest::run("MP_calcPixelTMiterbrillance", source, out, *std::make_unique<MP_Params>(*p)), -1);
    MP_RefuseNextAllocations(0);
    EXPECT_EQ(out, Image(in.width, in.height));
}

TEST(IterativeTM, ThreadsAndTinyImages)
{
    const Image in = optest::randomImage(29, 23, 8);
    for (const char* kernel :
         {"MP_calcPixelTMitercontrast", "MP_calcPixelTMiterbrillance", "MP_calcPixelTMiterAI01", "MP_calcPixelTMiterAI02",
          "MP_calcPixelTMiterAI03", "MP_calcPixelTMiterAI04", "MP_calcPixelTMiterAIU01", "MP_calcPixelTMiterAIU02",
          "MP_calcPixelTMiterAIU03", "MP_calcPixelTMiterAIU04"}) {
        auto p = record();
        optest::expectSameForEveryThreadCount(kernel, in, *p);
        for (auto [w, h] : {std::pair{1, 1}, {3, 3}, {5, 2}}) {
            Image tiny = optest::randomImage(w, h, 9), out(w, h);
            EXPECT_EQ(optest::run(kernel, tiny, out, *std::make_unique<MP_Params>(*p)), 0) << kernel;
        }
    }
}

}  // namespace
