// What every photo style, the aging, the time of day and the season keep: in place equals out of place,
// the worker count changes nothing, any stored control value runs clean, and a refused working image
// fails with the destination untouched.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/buffers.h"
#include "engine/core/curves.h"
#include "engine/ops/op_test_util.h"

namespace {

struct Operator {
    const char* kernel;
    int layer;
    std::vector<float> sliders;
    bool allocates = true;  // Indian summer without a blend allocates nothing
};

const Operator kOperators[] = {
    {"MP_calcPixelStyleButtercream", 4, {0.5f, 0.5f, 0.1f}},
    {"MP_calcPixelStyleOrton", 3, {0.5f, 0.5f, 0.1f}},
    {"MP_calcPixelStyleHolga", 4, {0.75f, 0.5f, 0.25f}},
    {"MP_calcPixelStyleLomo", 4, {0.5f, 0.5f, 0.15f}},
    {"MP_calcPixelStyleDragan", 4, {0.5f, 0.5f, 0.5f, 0.5f}},
    {"MP_calcPixelStyleLithPrint", 4, {0.75f, 0.5f, 0.4f}},
    {"MP_calcPixelStyleInfrared", 3, {0.6f, 0.5f, 0.1f}},
    {"MP_calcPixelStyleHighKey", 5, {0.5f, 0.25f, 0.15f, 0.5f, 0.2f}},
    {"MP_calcPixelStyleLowKey", 4, {0.5f, 0.25f, 0.4f, 0.5f}},
    {"MP_calcPixelStyleCross", 6, {0.6f, 0.5f, 0.4f, 0.55f, 0.2f, 0.3f}},
    {"MP_calcPixelStyleIndianSummer", 5, {0.6f, 0.55f, 0.65f, 0.2f, 0.3f}, false},
    {"MP_calcPixelAging", 3, {0.5f, 0.5f}},
    {"MP_calcPixelDaytime", 2, {0.3f}, false},
    {"MP_calcPixelYeartime", 1, {0.7f}},
};

std::unique_ptr<MP_Params> record(const Operator& o)
{
    auto p = optest::newParams();
    int b = 0;
    for (float v : o.sliders)
        p->p[b++][0] = v;
    // Colours and centres where the styles have them, a rising mask for the time of day.
    for (int block = b; block < o.layer; ++block) {
        p->p[block][0] = p->p[block][1] = 0.4f;
        p->p[block][2] = 0.8f, p->p[block][3] = 0.6f, p->p[block][4] = 0.3f;
    }
    if (std::string(o.kernel) == "MP_calcPixelDaytime")
        optest::setCurve(*p, 1, optest::kDiagonalKnots);
    optest::setLayer(*p, o.layer, 0.0f, 100.0f);
    p->previewscalingfactor = 0.1f;
    p->unit_kernel_multiplier = 1.0f;
    p->loopstep = 1;
    p->cpu_loopstep_mulitplier = 11.0f;
    MP_calcKernelWidths(5, p.get());
    return p;
}

class PhotoStyleFamily : public ::testing::Test {
protected:
    void TearDown() override { MP_RefuseNextAllocations(0); }
};

TEST_F(PhotoStyleFamily, InPlaceEqualsOutOfPlaceAndEveryWorkerCountAgrees)
{
    const optest::Image in = optest::randomImage(29, 150, 41);  // odd width; several passes at 1 worker
    for (const Operator& o : kOperators) {
        SCOPED_TRACE(o.kernel);
        const auto p = record(o);
        optest::expectInPlaceEqualsOutOfPlace(o.kernel, in, *p);
        optest::expectSameForEveryThreadCount(o.kernel, in, *p);
        optest::setLayer(*p, o.layer, 3.0f, 70.0f);  // the final blend
        optest::expectSameForEveryThreadCount(o.kernel, in, *p);
    }
}

TEST_F(PhotoStyleFamily, AnyStoredValueOfEveryControlRunsClean)
{
    const optest::Image in = optest::randomImage(13, 11, 42);
    for (const Operator& o : kOperators)
        for (float v : {-1000.0f, 1000.0f}) {
            SCOPED_TRACE(std::string(o.kernel) + " " + std::to_string(v));
            auto p = record(o);
            for (int b = 0; b < MP_MAX_PARAMETER; ++b) {
                if (b == o.layer + 1)
                    continue;  // the shapes: their own tests
                for (int i = 0; i < 12; ++i)
                    p->p[b][i] = v;
            }
            optest::Image source = in;
            optest::Image out(in.width, in.height);
            EXPECT_EQ(optest::run(o.kernel, source, out, *p), MP_SUCCESS);
            EXPECT_EQ(source, in);
        }
}

TEST_F(PhotoStyleFamily, ARefusedWorkingImageFailsAndLeavesTheDestination)
{
    const optest::Image in = optest::randomImage(9, 7, 43);
    for (const Operator& o : kOperators) {
        if (!o.allocates)
            continue;
        SCOPED_TRACE(o.kernel);
        auto p = record(o);
        optest::Image source = in;
        optest::Image out(in.width, in.height);
        std::fill(out.pixels.begin(), out.pixels.end(), 0x3C3C);
        const optest::Image before = out;
        MP_RefuseNextAllocations(1);
        EXPECT_EQ(optest::run(o.kernel, source, out, *p), MP_OUTOFMEMORY);
        MP_RefuseNextAllocations(0);
        EXPECT_EQ(out, before);
        EXPECT_EQ(source, in);
    }
}

}  // namespace
