// Underwater, and through it the driver frame every artwork and structure operator shares: worker
// choice, local shapes, progress, cancel.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/codes.h"
#include "engine/core/progress.h"
#include "engine/core/settings/calc.h"
#include "engine/exec/opencl.h"
#include "engine/ops/op_test_util.h"

namespace {

constexpr const char* kUnderWater = "MP_calcPixelUnderWater";

std::unique_ptr<MP_Params> underwater(float depth)
{
    auto p = optest::newParams();
    p->p[0][0] = depth;
    optest::setLayer(*p, 1, 0.0f, 100.0f);
    return p;
}

// A hard shape of the given opacity around the image centre, a quarter of each side in half-size.
void setShape(MP_Params& p, float opacity)
{
    const float shape[8] = {1.0f, 0.25f, 0.25f, 0.0f, 0.5f, opacity, 0.5f, 0.5f};
    std::copy(std::begin(shape), std::end(shape), p.p[2]);
}

class UnderWater : public ::testing::Test {
protected:
    void TearDown() override
    {
        MP_UI_SetCancelCalculation(0);
        MP_SetProgressHook(nullptr);
    }
};

TEST_F(UnderWater, TopRowAtDepth03KeepsTheFixedPointShareOfRedAndGreen)
{
    const optest::Image in = optest::randomImage(31, 9, 4);
    const optest::Image out = optest::applied(kUnderWater, in, *underwater(0.3f));
    for (int x = 0; x < in.width; ++x) {
        const uint16_t* s = in.at(x, 0);
        const uint16_t* d = out.at(x, 0);
        EXPECT_EQ(d[0], (s[0] * 9012) >> 14) << x;
        EXPECT_EQ(d[1], (s[1] * 15156) >> 14) << x;
        EXPECT_EQ(d[2], s[2]) << x;
    }
}

TEST_F(UnderWater, DepthZeroKeepsTheTopRowAndDepthOneBlackensTheBottom)
{
    const optest::Image in = optest::randomImage(17, 60, 5);
    const optest::Image shallow = optest::applied(kUnderWater, in, *underwater(0.0f));
    for (int x = 0; x < in.width; ++x)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(shallow.at(x, 0)[c], in.at(x, 0)[c]);
    // Depth 1: g = 1 + 0.2 y / height passes 7/6 after row 50 of 60; from there every channel is gone.
    const optest::Image deep = optest::applied(kUnderWater, in, *underwater(1.0f));
    for (int y = 51; y < in.height; ++y)
        for (int x = 0; x < in.width; ++x)
            for (int c = 0; c < 3; ++c)
                EXPECT_EQ(deep.at(x, y)[c], 0) << x << "," << y;
    EXPECT_NE(deep.at(3, 0)[2], 0);
}

// Blue keeps its value at depth 0.3, so a blue of 257 shows which worker ran: the direct worker writes it
// back as 257, the blending worker's float round trip gives 256.
TEST_F(UnderWater, DirectWorkerOnlyWithoutBlendModeReducedOpacityOrShape)
{
    struct Case {
        float mode, opacity;
        bool shape;
        uint16_t blue;
    };
    const Case cases[] = {{0.0f, 100.0f, false, 257}, {1.0f, 100.0f, false, 256},
                          {0.0f, 99.9999f, false, 256}, {0.0f, 100.0f, true, 256}};
    optest::Image in(16, 8);
    for (uint16_t& v : in.pixels)
        v = 257;
    for (const Case& c : cases) {
        auto p = underwater(0.3f);
        optest::setLayer(*p, 1, c.mode, c.opacity);
        if (c.shape)
            setShape(*p, 1.0f);
        EXPECT_EQ(optest::applied(kUnderWater, in, *p).at(8, 4)[2], c.blue) << c.mode << " " << c.opacity;
    }
}

TEST_F(UnderWater, OutsideEveryShapeOnlyTheFloatRoundTripChangesAPixel)
{
    // Every 16-bit value once per channel, over 256 x 256 pixels.
    optest::Image in(256, 256);
    for (int i = 0; i < 65536; ++i)
        for (int c = 0; c < 3; ++c)
            in.pixels[i * 3 + c] = static_cast<uint16_t>(c == 1 ? 65535 - i : i);
    auto p = underwater(0.6f);
    setShape(*p, 1.0f);
    const optest::Image out = optest::applied(kUnderWater, in, *p);
    int lowered = 0;
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            if (x > 64 && x < 192 && y > 64 && y < 192)
                continue;  // the shape's box
            for (int c = 0; c < 3; ++c) {
                ASSERT_EQ(out.at(x, y)[c], optest::roundTrip(in.at(x, y)[c])) << x << "," << y;
                lowered += out.at(x, y)[c] != in.at(x, y)[c];
            }
        }
    EXPECT_GT(lowered, 0);
    EXPECT_LT(out.at(128, 128)[0], in.at(128, 128)[0] / 2);  // inside, red is absorbed
}

TEST_F(UnderWater, HalfShapeOpacityMixesSourceAndEffectLinearly)
{
    const optest::Image in = optest::randomImage(40, 40, 6);
    auto p = underwater(0.5f);
    const optest::Image full = optest::applied(kUnderWater, in, *p);
    setShape(*p, 0.5f);
    const optest::Image half = optest::applied(kUnderWater, in, *p);
    for (int c = 0; c < 3; ++c) {
        const double expected = (in.at(20, 20)[c] + full.at(20, 20)[c]) / 2.0;
        EXPECT_NEAR(half.at(20, 20)[c], expected, 1.5) << c;
    }
}

std::vector<std::pair<int, float>> reports;
void record(int code, float fraction) { reports.emplace_back(code, fraction); }

TEST_F(UnderWater, SixPassesReportOnceAfterTheFirst)
{
    optest::ScopedThreads one(1);  // 400 rows / 64 = 6 passes
    optest::Image img = optest::randomImage(5, 400, 7);
    auto p = underwater(0.3f);
    reports.clear();
    MP_SetProgressHook(record);
    ASSERT_EQ(MP_calcKernelCPU(kUnderWater, img.width, img.height, img.data(), img.data(), 6, 6, p.get(), 7, 0.2f,
                               0.5f),
              MP_SUCCESS);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].first, 7);
    EXPECT_FLOAT_EQ(reports[0].second, 66.0f / 400.0f * 0.5f + 0.2f);
}

TEST_F(UnderWater, CancelBeforeTheCallLeavesTheDestination)
{
    const optest::Image in = optest::randomImage(9, 70, 8);
    optest::Image source = in;
    optest::Image out(in.width, in.height);
    for (uint16_t& v : out.pixels)
        v = 0xABCD;
    const optest::Image before = out;
    auto p = underwater(0.3f);
    MP_UI_SetCancelCalculation(1);
    EXPECT_EQ(optest::run(kUnderWater, source, out, *p), MP_CANCELLED);
    EXPECT_EQ(out, before);
}

void cancel(int, float) { MP_UI_SetCancelCalculation(1); }

// The scratch-image operators stop after the pass whose report cancelled, before their final copy.
TEST_F(UnderWater, CancelAfterTheFirstPassOfAScratchImageOperatorLeavesTheDestination)
{
    optest::ScopedThreads one(1);
    const optest::Image in = optest::randomImage(9, 200, 9);
    auto p = optest::newParams();
    p->p[0][0] = 0.01f;
    optest::setLayer(*p, 1, 0.0f, 100.0f);
    for (bool inPlace : {false, true}) {
        optest::Image source = in;
        optest::Image out = in;
        for (uint16_t& v : out.pixels)
            v = 0x1234;
        optest::Image& target = inPlace ? source : out;
        const optest::Image before = target;
        MP_SetProgressHook(cancel);
        EXPECT_EQ(optest::run("MP_calcPixelOilpaint", source, target, *p), MP_CANCELLED);
        MP_SetProgressHook(nullptr);
        MP_UI_SetCancelCalculation(0);
        EXPECT_EQ(target, before) << inPlace;
    }
}

// The device path gives a cancelled run no result at all: the destination is the source. The processor
// path returns the same instead of a half-written destination.
TEST_F(UnderWater, CancelDuringAProcessorRunOfTheRunKernelOperationLeavesTheSource)
{
    optest::ScopedThreads one(1);
    OpenCLManager::deleteInstance();
    OpenCLManager* manager = OpenCLManager::instance();
    const optest::Image in = optest::randomImage(9, 400, 10);
    optest::Image source = in;
    optest::Image out(in.width, in.height);
    auto p = underwater(0.3f);
    MP_SetProgressHook(cancel);
    EXPECT_EQ(manager->executeKernel(kUnderWater, in.width, in.height, source.data(), out.data(), 6, 6, p.get(), -1,
                                     0.0f, 1.0f, true, true),
              0);
    EXPECT_EQ(MP_UI_GetCancelCalculation(), 1);
    EXPECT_EQ(out, in);
    EXPECT_EQ(source, in);
    OpenCLManager::deleteInstance();
}

}  // namespace
