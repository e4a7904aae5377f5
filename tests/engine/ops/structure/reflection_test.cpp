// Water reflection: the mirror below the horizon in every column for any worker count, its mix, the
// clamp at the top row and the waves of the two workers.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/settings/video.h"
#include "engine/ops/structure/sky_test_util.h"

namespace {

constexpr const char* kReflection = "MP_calcPixelReflection";

// Horizon at row 20 of a 37 x 40 image (the width no multiple of any band count).
std::unique_ptr<MP_Params> water(float intensity, float angle, float refraction)
{
    auto p = skytest::reflectionDefaults();
    p->p[0][0] = intensity;
    p->p[1][0] = angle;
    p->p[2][0] = refraction;
    return p;
}

// Row y below the horizon shows source row m faded by 1 - sqrt(beta), beta = (y - 20) / 40.
void expectMirror(const optest::Image& in, const optest::Image& out, int y, int m)
{
    const float fade = 1.0f - std::sqrt((static_cast<float>(y) - 20.0f) / 40.0f);
    for (int x = 0; x < in.width; ++x)
        for (int k = 0; k < 3; ++k)
            ASSERT_NEAR(out.at(x, y)[k], fade * static_cast<float>(in.at(x, m)[k]), 1.5f)
                << "column " << x << " row " << y;
}

// The mended column split: every column of every pass is rendered once.
TEST(Reflection, NoWavesAndNoStretchMirrorEveryColumnForAnyWorkerCount)
{
    const optest::Image in = optest::randomImage(37, 40, 5);
    for (int threads : {1, 3, 8}) {
        SCOPED_TRACE(threads);
        optest::ScopedThreads scoped(threads);
        const optest::Image out = optest::applied(kReflection, in, *water(1.0f, 0.25f, 0.0f));
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 37; ++x)
                for (int k = 0; k < 3; ++k)
                    ASSERT_EQ(out.at(x, y)[k], in.at(x, y)[k]);
        for (int d = 0; d < 20; ++d)
            expectMirror(in, out, 20 + d, 20 - d);
    }
}

TEST(Reflection, ZeroIntensityLeavesTheImage)
{
    const optest::Image in = optest::randomImage(37, 40, 6);
    EXPECT_EQ(optest::applied(kReflection, in, *water(0.0f, 0.25f, 0.25f)), in);
}

// "Winkel" 1 stretches the mirror by 2.5: from row 28 on the mirrored row 20 - 2.5 (y - 20) lies above
// the image and row 0 is shown.
TEST(Reflection, MirrorRowsAboveTheTopClampToRowZero)
{
    const optest::Image in = optest::randomImage(37, 40, 7);
    const optest::Image out = optest::applied(kReflection, in, *water(1.0f, 1.0f, 0.0f));
    for (int y = 28; y < 40; ++y)
        expectMirror(in, out, y, 0);
}

// Without a blend the waves move with the video time; with one (an opacity below 100 percent) they stand.
TEST(Reflection, WavesMoveWithTheVideoTimeOnlyWithoutABlend)
{
    const optest::Image in = optest::randomImage(37, 40, 8);
    MP_UI_SetVideoFrameRate(25.0f);
    for (const float opacity : {100.0f, 99.0f}) {
        SCOPED_TRACE(opacity);
        auto p = water(0.8f, 0.25f, 0.6f);
        optest::setLayer(*p, 4, 0.0f, opacity);
        MP_UI_SetVideoFrameNumber(0);
        const optest::Image still = optest::applied(kReflection, in, *p);
        MP_UI_SetVideoFrameNumber(20);
        const optest::Image later = optest::applied(kReflection, in, *p);
        EXPECT_EQ(later == still, opacity < 100.0f);
    }
    MP_UI_SetVideoFrameNumber(0);
}

TEST(Reflection, KeepsTheSceneProperties)
{
    skytest::expectSceneProperties(kReflection, *skytest::reflectionDefaults(), 4, true);
}

}  // namespace
