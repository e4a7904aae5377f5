// Soft and fluid Kirlian: flat images, the shortest paths, the drifts at neutral cohesion, paths ending at
// the border, pixels outside the shapes, the shared driver checks and the paths walked eight at a time against
// the plain walk.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/buffers.h"
#include "engine/core/tables.h"
#include "engine/ops/footprint_test_util.h"
#include "engine/ops/smooth/glow_test_util.h"

namespace {

using glowtest::kFluid;
using glowtest::kSoft;
using optest::Image;
using optest::roundTripped;

class SoftKirlian : public ::testing::Test {
protected:
    void SetUp() override { MP_InitLookupTables(); }
};

TEST_F(SoftKirlian, FlatImageComesBackWithinOneUnit)
{
    const Image in = glowtest::flat(33, 21, 40000, 25000, 100);
    for (const char* kernel : {kSoft, kFluid}) {
        SCOPED_TRACE(kernel);
        EXPECT_LE(optest::largestDifference(optest::applied(kernel, in, *glowtest::record(kernel)), in), 1);
    }
}

// "Länge" at 0 gives paths of one sample: the layer is the source pixel.
TEST_F(SoftKirlian, ShortestPathsGiveTheSource)
{
    const Image in = optest::randomImage(31, 19, 12);
    for (const char* kernel : {kSoft, kFluid}) {
        SCOPED_TRACE(kernel);
        auto p = glowtest::record(kernel);
        p->p[1][0] = 0.0f;
        EXPECT_EQ(optest::applied(kernel, in, *p), roundTripped(in));
    }
}

// At "Kohäsion" 0.5 the pre-scaled field is 32769 everywhere: a soft path moves 2 / 32768 pixel per step per
// step and stays in its start pixel for 100 steps; a fluid path rises by 0.15 pixel per step per step (the
// pre-scaled -0.15 is 32769 - 4915 = 27854, -4913 / 32768 per step) and ends at the top border.
TEST_F(SoftKirlian, NeutralCohesionGivesTheDriftsOfTheField)
{
    Image rows(6, 40);
    for (int y = 0; y < rows.height; ++y)
        for (int x = 0; x < rows.width; ++x)
            for (int c = 0; c < 3; ++c)
                rows.at(x, y)[c] = static_cast<uint16_t>(1000 * y + 300 * c);
    auto soft = glowtest::record(kSoft, 1.0f);
    soft->p[1][0] = 1.0f;  // 100 steps
    soft->p[2][0] = 0.5f;
    const Image random = optest::randomImage(20, 14, 3);
    EXPECT_EQ(optest::applied(kSoft, random, *soft), roundTripped(random));

    auto fluid = glowtest::record(kFluid, 1.0f);
    fluid->p[1][0] = 0.12f;  // 12 steps
    fluid->p[2][0] = 0.5f;
    const Image out = optest::applied(kFluid, rows, *fluid);
    for (int y = 0; y < rows.height; ++y) {
        double position = y + 0.5, velocity = 0.0, sum = 0.0;
        int samples = 0;
        for (int step = 0; step < 12 && position >= 0.0; ++step) {
            sum += 1000 * static_cast<int>(position);
            ++samples;
            velocity -= 4913.0 / 32768.0;
            position += velocity;
        }
        EXPECT_NEAR(out.at(3, y)[0], sum / samples, 2.0) << y;
    }
    EXPECT_EQ(out.at(3, 0)[0], optest::roundTrip(rows.at(3, 0)[0]));  // one sample at the top border
}

// Pixels outside every shape keep their colour: the soft Kirlian's paths there have one sample, the fluid
// Kirlian's shape stage writes the source.
TEST_F(SoftKirlian, PixelsOutsideTheShapesKeepTheirColour)
{
    const Image in = optest::randomImage(40, 24, 8);
    for (const char* kernel : {kSoft, kFluid}) {
        SCOPED_TRACE(kernel);
        auto p = glowtest::record(kernel);
        const Image free = optest::applied(kernel, in, *p);
        glowtest::leftHalfShape(*p, 4);
        const Image shaped = optest::applied(kernel, in, *p);
        for (int y = 0; y < in.height; ++y)
            for (int x = 25; x < in.width; ++x)
                for (int c = 0; c < 3; ++c)
                    ASSERT_EQ(shaped.at(x, y)[c], optest::roundTrip(in.at(x, y)[c])) << x << "," << y;
        EXPECT_NE(free, roundTripped(in));
    }
}

TEST_F(SoftKirlian, RefusedTranspositionMemoryLeavesDestinationAndSource)
{
    const Image in = optest::randomImage(30, 20, 14);
    Image src = in, out = optest::randomImage(30, 20, 15);
    const Image before = out;
    auto p = glowtest::record(kFluid);
    MP_RefuseNextAllocations(1);
    EXPECT_EQ(optest::run(kFluid, src, out, *p), MP_OUTOFMEMORY);
    MP_RefuseNextAllocations(0);
    EXPECT_EQ(out, before);
    EXPECT_EQ(src, in);
}

TEST_F(SoftKirlian, KeepTheDriverProperties)
{
    const Image in = optest::randomImage(37, 29, 16);
    for (const char* kernel : {kSoft, kFluid}) {
        SCOPED_TRACE(kernel);
        auto p = glowtest::record(kernel);
        optest::expectSameForEveryThreadCount(kernel, in, *p);
        optest::expectInPlaceEqualsOutOfPlace(kernel, in, *p);
        for (int side : {1, 2})
            optest::applied(kernel, optest::randomImage(side, side, 17), *p);
    }
}

// The paths walked eight at a time give the plain walk's bits: rows of every length up to 67 on random images,
// short and long paths, weak and strong cohesion, and paths shortened by a shape.
TEST_F(SoftKirlian, VectorPathsEqualThePlainPaths)
{
    struct Case {
        const char* kernel;
        float length, cohesion;
        bool shape;
    };
    const Case cases[] = {
        {kSoft, 0.3f, 0.25f, false},
        {kSoft, 1.0f, 1.0f, false},
        {kSoft, 0.8f, 0.0f, true},
        {kFluid, 0.4f, 0.95f, false},
        {kFluid, 1.0f, 0.1f, true},
    };
    for (const Case& c : cases) {
        auto p = glowtest::record(c.kernel, 1.0f);
        p->p[1][0] = c.length, p->p[2][0] = c.cohesion;
        if (c.shape)
            glowtest::leftHalfShape(*p, 4);
        for (int w = 1; w <= 67; ++w) {
            const int h = 1 + (37 * w) % 67;  // the fluid form's rows run down the columns
            SCOPED_TRACE(std::string(c.kernel) + " " + std::to_string(w) + "x" + std::to_string(h));
            const Image in = optest::randomImage(w, h, 900 + w);
            const Image vector = optest::applied(c.kernel, in, *p);
            optest::ScopedVectorCap plain;
            ASSERT_EQ(vector, optest::applied(c.kernel, in, *p));
        }
    }
}

}  // namespace
