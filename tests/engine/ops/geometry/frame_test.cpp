// The geometry frame, through Offset (whose neutral setting is the identity in the 16-bit path): worker
// choice, local shapes, passes and progress, the scratch image, memory failure and cancel.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/buffers.h"
#include "engine/core/codes.h"
#include "engine/core/progress.h"
#include "engine/core/settings/calc.h"
#include "engine/ops/op_test_util.h"

namespace {

constexpr const char* kOffset = "MP_calcPixelOffset";

std::unique_ptr<MP_Params> neutralOffset()
{
    auto p = optest::newParams();
    p->p[0][0] = p->p[1][0] = 0.5f;
    optest::setLayer(*p, 2, 0.0f, 100.0f);
    return p;
}

// A hard shape of the given opacity around the image centre, a quarter of each side in half-size.
void setShape(MP_Params& p, float opacity)
{
    const float shape[8] = {1.0f, 0.25f, 0.25f, 0.0f, 0.5f, opacity, 0.5f, 0.5f};
    std::copy(std::begin(shape), std::end(shape), p.p[3]);
}

std::mutex reportsLock;
std::vector<float> reports;
void record(int, float fraction)
{
    std::lock_guard<std::mutex> guard(reportsLock);
    reports.push_back(fraction);
}
void cancelOnReport(int, float) { MP_UI_SetCancelCalculation(1); }

class GeometryFrame : public ::testing::Test {
protected:
    void TearDown() override
    {
        MP_UI_SetCancelCalculation(0);
        MP_SetProgressHook(nullptr);
        MP_RefuseNextAllocations(0);
    }
};

// The neutral Offset samples every pixel at its own position. The plain worker copies it exactly; the
// blending one goes through floats, so 257 comes back as 256 and tells which worker ran.
TEST_F(GeometryFrame, PlainWorkerOnlyWithoutBlendModeReducedOpacityOrShape)
{
    struct Case {
        float mode, opacity;
        bool shape;
        uint16_t value;
    };
    const Case cases[] = {{0.0f, 100.0f, false, 257}, {0.9f, 100.0f, false, 257}, {1.0f, 100.0f, false, 256},
                          {0.0f, 99.0f, false, 256},  {0.0f, 100.0f, true, 256}};
    optest::Image in(16, 8);
    std::fill(in.pixels.begin(), in.pixels.end(), 257);
    for (const Case& c : cases) {
        auto p = neutralOffset();
        optest::setLayer(*p, 2, c.mode, c.opacity);
        if (c.shape)
            setShape(*p, 1.0f);
        const optest::Image out = optest::applied(kOffset, in, *p);
        EXPECT_EQ(out.at(0, 0)[1], c.value) << c.mode << " " << c.opacity << " " << c.shape;
    }
}

TEST_F(GeometryFrame, PlainNeutralOffsetIsExactForAnyHeightAndWorkerCount)
{
    for (int threads : {1, 3, 64})
        for (int height : {1, 2, 63, 200}) {
            optest::ScopedThreads scoped(threads);
            const optest::Image in = optest::randomImage(5, height, 11);
            EXPECT_EQ(optest::applied(kOffset, in, *neutralOffset()), in) << threads << " " << height;
        }
}

TEST_F(GeometryFrame, ProgressAfterThePassesZeroEightAndSixteen)
{
    optest::ScopedThreads scoped(1);
    const optest::Image in = optest::randomImage(3, 64 * 17, 12);  // 17 passes of 64 rows
    reports.clear();
    MP_SetProgressHook(record);
    optest::applied(kOffset, in, *neutralOffset());
    MP_SetProgressHook(nullptr);
    const float rows = 64.0f * 17.0f;
    ASSERT_EQ(reports.size(), 3u);
    // Pass ends are formed in single precision and may fall one row short.
    EXPECT_NEAR(reports[0], 64.0f / rows, 1.5f / rows);
    EXPECT_NEAR(reports[1], 576.0f / rows, 1.5f / rows);
    EXPECT_FLOAT_EQ(reports[2], 1.0f);
}

TEST_F(GeometryFrame, CancelAfterTheFirstPassReturnsTheCancelCodeAndLeavesTheDestination)
{
    optest::ScopedThreads scoped(2);
    optest::Image in = optest::randomImage(7, 64 * 2 * 3, 13);
    auto p = neutralOffset();
    p->p[0][0] = 0.0f;  // a real shift, so a copied partial image would show
    optest::Image out(in.width, in.height);
    MP_SetProgressHook(cancelOnReport);
    EXPECT_EQ(optest::run(kOffset, in, out, *p), MP_CANCELLED);
    MP_SetProgressHook(nullptr);
    EXPECT_EQ(out, optest::Image(in.width, in.height));
    // In place: the source stays as it was.
    MP_UI_SetCancelCalculation(0);
    optest::Image work = in;
    MP_SetProgressHook(cancelOnReport);
    EXPECT_EQ(optest::run(kOffset, work, work, *p), MP_CANCELLED);
    EXPECT_EQ(work, in);
}

TEST_F(GeometryFrame, ScratchImageIsTakenOnceAndReused)
{
    const optest::Image in = optest::randomImage(40, 30, 14);
    optest::applied(kOffset, in, *neutralOffset());
    void* first = MP_GetBuffer(1);
    const uint64_t size = MP_buffer_size;
    optest::applied(kOffset, in, *neutralOffset());
    EXPECT_EQ(MP_GetBuffer(1), first);
    EXPECT_EQ(MP_buffer_size, size);
}

TEST_F(GeometryFrame, NoScratchImageReturnsOutOfMemoryAndLeavesTheDestination)
{
    MP_FreeBuffer();
    optest::Image in = optest::randomImage(9, 9, 15);
    optest::Image out = optest::randomImage(9, 9, 16);
    const optest::Image before = out;
    auto p = neutralOffset();
    p->p[0][0] = 0.0f;
    MP_RefuseNextAllocations(1);
    EXPECT_EQ(optest::run(kOffset, in, out, *p), MP_OUTOFMEMORY);
    EXPECT_EQ(out, before);
}

// Frame users with their layer block, sliders and centre block: the turns and plane warps whose passes
// write a separate destination directly, and a mirror and the colour fringes.
struct FrameUser {
    const char* kernel;
    int layer;
    std::initializer_list<float> sliders;
    int centre;
};
constexpr FrameUser kFrameUsers[] = {
    {"MP_calcPixelRotate", 4, {0.45f, 0.4f, 0.1f}, 3},
    {"MP_calcPixelPerspective", 4, {0.2f, 0.7f, 0.1f}, 3},
    {"MP_calcPixelTwirl", 4, {0.7f, 0.2f, 0.1f}, 3},
    {"MP_calcPixelTrapez", 4, {0.2f, 0.7f, 0.4f, 0.6f}, -1},
    {"MP_calcPixelHorMirror", 2, {0.2f}, 1},
    {"MP_calcPixelChromaticMove", 5, {0.3f, 1.0f, 0.2f, 0.0f}, 4},
};

std::unique_ptr<MP_Params> frameUserRecord(const FrameUser& u, bool blend)
{
    auto p = optest::newParams();
    p->previewscalingfactor = 1.0f;
    int b = 0;
    for (float v : u.sliders)
        p->p[b++][0] = v;
    if (u.centre >= 0) {
        p->p[u.centre][0] = 0.4f;
        p->p[u.centre][1] = 0.6f;
    }
    optest::setLayer(*p, u.layer, blend ? 3.0f : 0.0f, blend ? 70.0f : 100.0f);
    if (blend) {
        const float shape[8] = {1.0f, 0.3f, 0.3f, 0.0f, 0.5f, 0.8f, 0.5f, 0.5f};
        std::copy(std::begin(shape), std::end(shape), p->p[u.layer + 1]);
    }
    return p;
}

// Every pixel of a separate destination is written, whatever it held, with the bits of the run in place;
// a destination that overlaps the source without being it gets them too.
TEST_F(GeometryFrame, EveryDestinationGetsTheBitsOfTheRunInPlace)
{
    const int width = 37, height = 29;
    const optest::Image in = optest::randomImage(width, height, 17);
    const size_t samples = in.pixels.size();
    for (const FrameUser& u : kFrameUsers)
        for (bool blend : {false, true}) {
            SCOPED_TRACE(std::string(u.kernel) + (blend ? " blend" : " plain"));
            auto p = frameUserRecord(u, blend);
            optest::Image inPlace = in;
            ASSERT_EQ(optest::run(u.kernel, inPlace, inPlace, *p), MP_SUCCESS);
            ASSERT_NE(inPlace, in);

            optest::Image source = in;
            optest::Image out = optest::randomImage(width, height, 18);
            ASSERT_EQ(optest::run(u.kernel, source, out, *p), MP_SUCCESS);
            EXPECT_EQ(out, inPlace);
            EXPECT_EQ(source, in);

            // The source 5 pixels into a shared buffer, the destination at its start.
            std::vector<uint16_t> shared(samples + 15);
            std::copy(in.pixels.begin(), in.pixels.end(), shared.begin() + 15);
            ASSERT_EQ(MP_calcKernelCPU(u.kernel, width, height, shared.data() + 15, shared.data(), 6, 6, p.get(), -1,
                                       0.0f, 1.0f),
                      MP_SUCCESS);
            EXPECT_TRUE(std::equal(inPlace.pixels.begin(), inPlace.pixels.end(), shared.begin()));
        }
}

// Only a run in place needs the scratch image: refused, it leaves the image as it was; a run into a
// separate destination goes ahead without it.
TEST_F(GeometryFrame, RefusedScratchImageStopsOnlyTheRunInPlace)
{
    const optest::Image in = optest::randomImage(23, 17, 19);
    for (const FrameUser& u : kFrameUsers) {
        SCOPED_TRACE(u.kernel);
        auto p = frameUserRecord(u, false);
        const optest::Image expected = optest::applied(u.kernel, in, *p);
        MP_FreeBuffer();
        optest::Image work = in;
        MP_RefuseNextAllocations(1);
        EXPECT_EQ(optest::run(u.kernel, work, work, *p), MP_OUTOFMEMORY);
        EXPECT_EQ(work, in);
        optest::Image source = in;
        optest::Image out = optest::randomImage(23, 17, 20);
        MP_RefuseNextAllocations(1);
        EXPECT_EQ(optest::run(u.kernel, source, out, *p), MP_SUCCESS);
        MP_RefuseNextAllocations(0);
        EXPECT_EQ(out, expected);
    }
}

}  // namespace
