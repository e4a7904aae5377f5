// Lightning: a seeded bolt that only ever adds light, and its branch limit.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/codes.h"
#include "engine/core/mathutil.h"
#include "engine/ops/op_test_util.h"
#include "engine/ops/structure/drivers.h"

namespace {

constexpr const char* kFlash = "MP_calcPixelFlash";

// Catalogue defaults at full preview scale.
std::unique_ptr<MP_Params> flashDefaults()
{
    auto p = optest::newParams();
    const float sliders[6] = {0.25f, 0.75f, 0.20f, 0.5f, 0.5f, 0.0f};
    for (int i = 0; i < 6; ++i)
        p->p[i][0] = sliders[i];
    const float line[4] = {0.5f, 0.10f, 0.5f, 0.80f};
    std::copy(std::begin(line), std::end(line), p->p[6]);
    p->p[7][2] = 0.31f;
    p->p[7][3] = 0.31f;
    p->p[7][4] = 0.35f;
    optest::setLayer(*p, 8, 0.0f, 100.0f);
    p->previewscalingfactor = 1.0f;
    return p;
}

TEST(Lightning, NoEnergyDrawsNothingAndNeitherDoCoincidingLineEnds)
{
    const optest::Image in = optest::randomImage(48, 40, 21);
    auto p = flashDefaults();
    p->p[1][0] = 0.0f;
    EXPECT_EQ(optest::applied(kFlash, in, *p), in);
    // Ends in one point: no direction and an endless energy step; the one stamp falls in the fade-in.
    p = flashDefaults();
    p->p[6][2] = p->p[6][0];
    p->p[6][3] = p->p[6][1];
    EXPECT_EQ(optest::applied(kFlash, in, *p), in);
}

TEST(Lightning, SameControlsGiveTheSameBoltAndItOnlyAddsLight)
{
    const optest::Image in = optest::randomImage(64, 64, 22);
    auto p = flashDefaults();
    MP_SetRandomSeed(1);
    const optest::Image first = optest::applied(kFlash, in, *p);
    MP_SetRandomSeed(987654);
    EXPECT_EQ(optest::applied(kFlash, in, *p), first);
    int brighter = 0;
    for (size_t i = 0; i < in.pixels.size(); ++i) {
        ASSERT_GE(first.pixels[i], in.pixels[i]) << i;
        brighter += first.pixels[i] > in.pixels[i];
    }
    EXPECT_GT(brighter, 100);
    p->p[5][0] = 0.001f;  // one reseeding: another bolt
    EXPECT_NE(optest::applied(kFlash, in, *p), first);
}

// Variation 0 draws the bolt from the seed 0x12345678 itself: a black image without aura shows the light
// of the streak drawn directly from that seed, the line mapped 2 percent beyond the image.
TEST(Lightning, VariationZeroKeepsTheFixedSeed)
{
    const int w = 40, h = 64;
    optest::Image black(w, h);
    auto p = flashDefaults();
    p->p[3][0] = 0.0f;
    const optest::Image out = optest::applied(kFlash, black, *p);

    std::vector<float> light(static_cast<size_t>(w) * h * 3, 0.0f);
    auto record = flashDefaults();
    MP_SetRandomSeed(0x12345678);
    const float x1 = 1.04f * 0.5f - 0.02f, y1 = 1.04f * 0.1f - 0.02f, y2 = 1.04f * 0.8f - 0.02f;
    const float dy = (y2 - y1) * 1.0f * static_cast<float>(h);
    const float length = std::sqrt(dy * dy);
    MP_flashDepth = 0;
    MP_drawFlashStreak(light.data(), 1, 1.0f, 1.0f * (15.0f * 0.25f + 1.0f), 0.75f, 0.5f / length, 0.0f,
                       std::pow(0.2f, 1.5f) * 0.00007f, static_cast<float>(w) * x1, static_cast<float>(h) * y1, 0.0f,
                       dy * (1.0f / std::sqrt(2.0f)) / length, 0.31f, 0.31f, 0.35f, w, h, record.get());
    int lit = 0;
    for (size_t i = 0; i < light.size(); ++i) {
        const float v = light[i] * 65535.0f;
        ASSERT_EQ(out.pixels[i], static_cast<uint16_t>(v < 65535.0f ? v : 65535.0f)) << i;
        lit += out.pixels[i] > 0;
    }
    EXPECT_GT(lit, 50);
}

// Random numbers drawn by one streak of ten steps that would branch at every step.
int drawsOfABranchingStreak(int depth)
{
    std::vector<float> light(16 * 16 * 3, 0.0f);
    auto p = flashDefaults();
    MP_SetRandomSeed(4242);
    MP_flashDepth = depth;
    MP_drawFlashStreak(light.data(), 0, 1.0f, 1.0f, 0.0105f, 0.001f, 2.0f, 0.0f, 8.0f, 8.0f, 0.7f, 0.0f, 1.0f, 1.0f,
                       1.0f, 16, 16, p.get());
    EXPECT_EQ(MP_flashDepth, depth);
    // The next three numbers, found again in the sequence from the seed, tell how many came before.
    const int next[3] = {MP_Random(), MP_Random(), MP_Random()};
    MP_SetRandomSeed(4242);
    std::vector<int> sequence;
    for (int n = 0; n < 100000; ++n)
        sequence.push_back(MP_Random());
    for (size_t n = 0; n + 2 < sequence.size(); ++n)
        if (sequence[n] == next[0] && sequence[n + 1] == next[1] && sequence[n + 2] == next[2])
            return static_cast<int>(n);
    return -1;
}

TEST(Lightning, BranchesStopAtThreeHundredLevelsWithoutDrawingTheirRandomNumbers)
{
    EXPECT_EQ(drawsOfABranchingStreak(MP_FLASH_MAXDEPTH - 1), 20);  // two per step, no branch draws
    EXPECT_GT(drawsOfABranchingStreak(0), 40);
}

// The light added eight samples at a time gives the plain samples' bits: every width up to 67, a faint
// and a blinding bolt, with and without aura, plain and blended.
TEST(Lightning, VectorRowsEqualThePlainRows)
{
    struct Case {
        const char* name;
        float radius, energy, aura, opacity;
    };
    const Case cases[] = {
        {"defaults", 0.25f, 0.75f, 0.5f, 100.0f},
        {"blinding, no aura", 1.0f, 1.0f, 0.0f, 100.0f},
        {"faint, wide aura", 0.05f, 0.2f, 1.0f, 100.0f},
        {"blended", 0.5f, 0.9f, 0.7f, 60.0f},
    };
    for (const Case& c : cases) {
        auto p = flashDefaults();
        p->p[0][0] = c.radius;
        p->p[1][0] = c.energy;
        p->p[3][0] = c.aura;
        optest::setLayer(*p, 8, 0.0f, c.opacity);
        for (int w = 1; w <= 67; ++w) {
            SCOPED_TRACE(std::string(c.name) + " width " + std::to_string(w));
            const optest::Image in = optest::randomImage(w, 3 + w % 7, 500 + w);
            const optest::Image vector = optest::applied(kFlash, in, *p);
            optest::ScopedVectorCap plain;
            ASSERT_EQ(vector, optest::applied(kFlash, in, *p));
        }
    }
}

}  // namespace
