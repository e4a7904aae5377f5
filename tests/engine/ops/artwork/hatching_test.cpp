// Hatching: seeded slanted strokes in the colour of their midpoint, blended over a copy of the source.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/buffers.h"
#include "engine/ops/op_test_util.h"

namespace {

constexpr const char* kHatching = "MP_calcPixelHatching";

std::unique_ptr<MP_Params> hatching(float density, float length, float direction, float strength)
{
    auto p = optest::newParams();
    p->p[0][0] = density;
    p->p[1][0] = length;
    p->p[2][0] = direction;
    p->p[3][0] = strength;
    optest::setLayer(*p, 4, 0.0f, 100.0f);
    p->previewscalingfactor = 1.0f;
    return p;
}

// The drawing always uses four bands, so the picture is the same for any worker count, with the direct
// and with the blending ending.
TEST(Hatching, SamePictureForEveryWorkerCount)
{
    const optest::Image in = optest::randomImage(61, 97, 12);
    for (float mode : {0.0f, 3.0f}) {
        auto p = hatching(0.495f, 0.7f, 0.28f, 1.0f);
        optest::setLayer(*p, 4, mode, 80.0f);
        optest::Image first;
        for (int threads : {1, 2, 4, 8}) {
            optest::ScopedThreads scoped(threads);
            const optest::Image out = optest::applied(kHatching, in, *p);
            if (threads == 1)
                first = out;
            else
                EXPECT_EQ(out, first) << threads << " workers, mode " << mode;
        }
        EXPECT_NE(first, in);
        optest::expectInPlaceEqualsOutOfPlace(kHatching, in, *p);
    }
}

// On a tall picture with short strokes, those left after the bands fall into several runs whose rows lie
// apart; drawn at once, they give the same picture for every worker count.
TEST(Hatching, PendingRunsGiveTheSamePictureForEveryWorkerCount)
{
    const optest::Image in = optest::randomImage(90, 1200, 15);
    for (float direction : {0.1f, 0.5f, 0.85f}) {
        auto p = hatching(0.3f, 0.3f, direction, 1.0f);
        optest::Image first;
        for (int threads : {1, 3, 8}) {
            optest::ScopedThreads scoped(threads);
            const optest::Image out = optest::applied(kHatching, in, *p);
            if (threads == 1)
                first = out;
            else
                EXPECT_EQ(out, first) << threads << " workers, direction " << direction;
        }
    }
}

// Mended fault: the old pixel kept only 16383 of 16384 parts, so even strokes of opacity 0 darkened every
// pixel they crossed. "Intensität" 0 now leaves the picture exactly as it was.
TEST(Hatching, StrokesOfZeroOpacityNoLongerDarkenThePicture)
{
    const optest::Image in = optest::randomImage(40, 50, 13);
    EXPECT_EQ(optest::applied(kHatching, in, *hatching(1.0f, 1.0f, 0.28f, 0.0f)), in);
}

// Upright strokes ("Richtung" 0.5, slope 0) carry the colour of their own column into the column right of
// it only: on white columns 0..9 and black columns 10..19, the white half stays exactly white, the black
// half only brightens, and the first black column does.
TEST(Hatching, UprightStrokesCarryTheirColumnColourOneColumnRight)
{
    optest::Image in(20, 60);
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 10; ++x)
            std::fill(in.at(x, y), in.at(x, y) + 3, 65535);
    const optest::Image out = optest::applied(kHatching, in, *hatching(1.0f, 0.5f, 0.5f, 1.0f));
    uint64_t brightened = 0;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 20; ++x) {
            ASSERT_EQ(out.at(x, y)[0], x < 10 ? 65535 : out.at(x, y)[0]) << x << "," << y;
            ASSERT_EQ(out.at(x, y)[0], out.at(x, y)[2]);
            if (x == 10)
                brightened += out.at(x, y)[0];
        }
    EXPECT_GT(brightened, 0u);
}

// The vector rows against the plain ones, bit for bit: every width up to 67 (strokes leaving the image on
// either side, columns at the right edge), heights whose strokes run from a few rows to several blocks of
// eight, and directions from steep left through upright to steep right, with the direct and the blending
// ending.
TEST(Hatching, VectorRowsEqualThePlainRows)
{
    struct Case {
        const char* name;
        float density, length, direction, strength, mode;
    };
    const Case cases[] = {
        {"left", 1.0f, 1.0f, 0.0f, 1.0f, 0.0f},
        {"slant", 0.495f, 0.7f, 0.28f, 0.5f, 3.0f},
        {"upright", 1.0f, 0.5f, 0.5f, 1.0f, 0.0f},
        {"right short", 0.8f, 0.2f, 0.9f, 0.7f, 0.0f},
        {"right", 1.0f, 1.0f, 1.0f, 1.0f, 3.0f},
    };
    for (const Case& c : cases) {
        auto p = hatching(c.density, c.length, c.direction, c.strength);
        optest::setLayer(*p, 4, c.mode, 80.0f);
        for (int w = 1; w <= 67; ++w) {
            const optest::Image in = optest::randomImage(w, 9 + (w * 7) % 60, 200 + w);
            SCOPED_TRACE(std::string(c.name) + " width " + std::to_string(w));
            const optest::Image vector = optest::applied(kHatching, in, *p);
            optest::ScopedVectorCap plain;
            ASSERT_EQ(vector, optest::applied(kHatching, in, *p));
        }
    }
}

// Without the scratch copy there is nothing to blend over: -1, and neither image is touched.
TEST(Hatching, MissingCopyFailsBeforeDrawing)
{
    const optest::Image in = optest::randomImage(30, 20, 14);
    optest::Image work = in;
    auto p = hatching(0.495f, 0.7f, 0.28f, 1.0f);
    MP_RefuseNextAllocations(1);
    const int result = optest::run(kHatching, work, work, *p);
    MP_RefuseNextAllocations(0);
    EXPECT_EQ(result, MP_OUTOFMEMORY);
    EXPECT_EQ(work, in);
}

}  // namespace
