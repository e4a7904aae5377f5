// What every driver of the denoise, sharpen and local-contrast frame keeps, run by kernel name through the
// dispatcher: in place equals out of place, the result does not depend on the thread count (also with
// fewer rows than tasks), panorama mode joins the left and right columns but not the top and bottom rows,
// tiny images run clean, progress never decreases, a cancelled run returns MP_CANCELLED without touching a
// separate destination, and refused work memory returns MP_OUTOFMEMORY without touching it either.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/buffers.h"
#include "engine/core/curves.h"
#include "engine/core/settings/interface.h"
#include "engine/core/tables.h"
#include "engine/exec/traits.h"
#include "engine/ops/frame/frame_test_util.h"
#include "engine/ops/op_test_util.h"

namespace {

using optest::largestDifference;
using optest::rolledRight;

using optest::Image;

const std::array<float, 12> kFlatOne = frametest::flatKnots(1.0f);

// One hard additive disc around the image's centre in geometry block `block`.
void addShape(MP_Params& p, int block)
{
    const float shape[8] = {1, 0.3f, 0.3f, 0.5f, 0.5f, 1, 0.5f, 0.5f};
    std::copy(shape, shape + 8, p.p[block]);
}

// The header fields the run-kernel operation fills before a footprint operator runs, for radius r.
void setFootprintHeader(MP_Params& p, int r)
{
    p.loopstep = 1;
    p.cpu_loopstep_mulitplier = 11.375f;
    p.previewscalingfactor = 1.0f;
    p.unit_kernel_multiplier = 1.0f;
    p.kernel_exponent = 2.0f;
    MP_calcKernelWidths(r, &p);
}

struct Case {
    std::string label;
    const char* kernel;
    std::shared_ptr<MP_Params> params;
    int geometryBlock = 3;
    bool localContrast = false;  // its detail mask is stretched over the whole image
};

// Catalogue drivers at a working strength with a flat masking curve, plainly and blended (a layer mode,
// an opacity below 100 and a shape); the two building blocks with and without shapes.
std::vector<Case> cases()
{
    std::vector<Case> out;
    auto curveDriver = [&](const char* kernel, float strength) {
        for (bool blended : {false, true}) {
            auto p = std::shared_ptr<MP_Params>(optest::newParams());
            p->p[0][0] = strength;
            optest::setCurve(*p, 1, kFlatOne);
            optest::setLayer(*p, 2, blended ? 1.0f : 0.0f, blended ? 70.0f : 100.0f);
            if (blended)
                addShape(*p, 3);
            out.push_back({std::string(kernel) + (blended ? " blended" : ""), kernel, p});
        }
    };
    curveDriver("MP_calcPixelDeNoiseMinMax", 0.7f);
    curveDriver("MP_calcPixelSharpen", 0.8f);
    curveDriver("MP_calcPixelDeNoiseAverage", 0.3f);
    for (bool blended : {false, true}) {
        auto p = std::shared_ptr<MP_Params>(optest::newParams());
        p->p[0][0] = 0.02f;  // radius 10
        p->p[1][0] = 0.6f;
        optest::setCurve(*p, 2, kFlatOne);
        optest::setLayer(*p, 3, blended ? 2.0f : 0.0f, blended ? 80.0f : 100.0f);
        if (blended)
            addShape(*p, 4);
        setFootprintHeader(*p, 10);
        out.push_back({std::string("MP_calcPixelLocalContrast") + (blended ? " blended" : ""),
                       "MP_calcPixelLocalContrast", p, 4, true});
    }
    for (const char* kernel : {"MP_calcPixelErode", "MP_calcPixelDilate"}) {
        for (bool blended : {false, true}) {
            auto p = std::shared_ptr<MP_Params>(optest::newParams());
            p->p[0][0] = 0.25f;  // passes of strength 1, 1 and 0.5
            p->p[1][0] = 0.5f;
            optest::setCurve(*p, 2, kFlatOne);
            optest::setLayer(*p, 3, blended ? 1.0f : 0.0f, blended ? 70.0f : 100.0f);
            if (blended)
                addShape(*p, 4);
            out.push_back({std::string(kernel) + (blended ? " blended" : ""), kernel, p, 4});
        }
    }
    for (const char* kernel : {"MP_calcPixelSubSharpen", "MP_calcPixelSubDeNoiseAverage"}) {
        for (bool shapes : {false, true}) {
            auto p = std::shared_ptr<MP_Params>(optest::newParams());
            p->p[0][0] = 0.8f;
            p->p[1][0] = 0.9f;
            if (shapes)
                addShape(*p, 2);
            out.push_back({std::string(kernel) + (shapes ? " shapes" : ""), kernel, p, 2});
        }
    }
    return out;
}

// A picture with structure (gradients, an edge, noise) rather than pure noise, so every operator acts.
Image picture(int w, int h, uint32_t seed)
{
    Image img = optest::randomImage(w, h, seed);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint16_t* p = img.at(x, y);
            const int base = (x * 1200 + y * 150) % 40000 + (x > w / 2 ? 15000 : 2000);
            for (int c = 0; c < 3; ++c)
                p[c] = static_cast<uint16_t>(base + p[c] % 4000 + c * 700);
        }
    return img;
}


TEST(DenoiseFrameDrivers, InPlaceEqualsOutOfPlace)
{
    const Image in = picture(37, 150, 3);
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.label);
        optest::expectInPlaceEqualsOutOfPlace(c.kernel, in, *c.params);
    }
}

// 1 thread runs 300 rows in 4 steps, 8 threads in one; the 3-row image has fewer rows than tasks.
TEST(DenoiseFrameDrivers, SameResultForEveryThreadCount)
{
    for (const Image& in : {picture(37, 300, 4), picture(23, 3, 5)}) {
        for (const Case& c : cases()) {
            SCOPED_TRACE(c.label + " " + std::to_string(in.height) + " rows");
            optest::expectSameForEveryThreadCount(c.kernel, in, *c.params);
        }
    }
}


// Panorama mode: rolling the image sideways rolls the result the same way (the left and right columns are
// neighbours, no edge exists), while without it the edges show; the top row's result does not see the
// bottom row. Shapes stay where they are on the image, so they are left out here. The lookup tables are
// filled, as in the program: without them local contrast's detail mask is flat and hides a seam.
TEST(DenoiseFrameDrivers, PanoramaJoinsLeftAndRightButNotTopAndBottom)
{
    MP_InitLookupTables();
    const Image in = picture(31, 40, 6);
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.label);
        MP_Params params = *c.params;
        std::fill(params.p[c.geometryBlock], params.p[c.geometryBlock] + 256, 0.0f);
        const int tolerance = 0;
        {
            optest::ScopedPanorama off(0);
            const Image out = optest::applied(c.kernel, in, params);
            EXPECT_GT(largestDifference(optest::applied(c.kernel, rolledRight(in, 11), params), rolledRight(out, 11)),
                      tolerance);
        }
        optest::ScopedPanorama panorama;
        const Image out = optest::applied(c.kernel, in, params);
        EXPECT_LE(largestDifference(optest::applied(c.kernel, rolledRight(in, 11), params), rolledRight(out, 11)),
                  tolerance);
        if (c.localContrast)
            continue;  // its detail mask is stretched over the whole image, so any change reaches every row
        Image changed = in;
        for (int x = 0; x < in.width; ++x)
            changed.at(x, in.height - 1)[0] ^= 0x5555;
        const Image other = optest::applied(c.kernel, changed, params);
        EXPECT_TRUE(std::equal(out.pixels.begin(), out.pixels.begin() + 3 * in.width, other.pixels.begin()));
    }
}

TEST(DenoiseFrameDrivers, TinyImagesRunClean)
{
    for (const Case& c : cases()) {
        for (auto [w, h] : {std::pair{1, 1}, std::pair{1, 9}, std::pair{9, 1}}) {
            SCOPED_TRACE(c.label + " " + std::to_string(w) + "x" + std::to_string(h));
            for (bool panorama : {false, true}) {
                optest::ScopedPanorama scoped(panorama ? 1 : 0);
                Image in = optest::randomImage(w, h, 7);
                const Image original = in;
                Image out(w, h);
                auto p = std::make_unique<MP_Params>(*c.params);
                EXPECT_EQ(optest::run(c.kernel, in, out, *p), MP_SUCCESS);
                EXPECT_EQ(in, original);
            }
        }
    }
}

// Reports come with the dispatcher's stage code, stay within base .. base + scale and never decrease; a run
// of code -1 reports only under -1, which the progress service shows nowhere.
TEST(DenoiseFrameDrivers, ProgressNeverDecreasesAndStaysInItsRange)
{
    optest::ScopedThreads threads(1);
    frametest::ProgressRecorder recorder;
    auto& reports = frametest::ProgressRecorder::reports();
    Image in = picture(29, 200, 8);
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.label);
        for (int code : {5, -1}) {
            reports.clear();
            Image out(in.width, in.height);
            auto p = std::make_unique<MP_Params>(*c.params);
            ASSERT_EQ(MP_calcKernelCPU(c.kernel, in.width, in.height, in.data(), out.data(), 6, 6, p.get(), code, 0.2f,
                                       0.5f),
                      MP_SUCCESS);
            ASSERT_FALSE(reports.empty());
            for (size_t i = 0; i < reports.size(); ++i) {
                EXPECT_EQ(reports[i].first, code);
                EXPECT_GE(reports[i].second, 0.2f - 1e-6f);
                EXPECT_LE(reports[i].second, 0.7f + 1e-6f);
                if (i > 0) {
                    EXPECT_GE(reports[i].second, reports[i - 1].second);
                }
            }
        }
    }
}

// A run that cannot start its work, because the cancel flag is already set or because its work memory is
// refused, says why and leaves a separate destination as it was.
TEST(DenoiseFrameDrivers, RunThatCannotWorkSaysWhyAndLeavesTheDestination)
{
    struct Stop {
        const char* label;
        int code;
        void (*arm)(int);
    } stops[] = {{"cancelled", MP_CANCELLED, MP_UI_SetCancelCalculation},
                 {"memory refused", MP_OUTOFMEMORY, MP_RefuseNextAllocations}};
    Image in = picture(21, 30, 9);
    for (const Stop& stop : stops) {
        for (const Case& c : cases()) {
            SCOPED_TRACE(c.label + ", " + stop.label);
            Image out = optest::randomImage(21, 30, 10);
            const Image before = out;
            auto p = std::make_unique<MP_Params>(*c.params);
            stop.arm(1);
            const int result = optest::run(c.kernel, in, out, *p);
            stop.arm(0);
            EXPECT_EQ(result, stop.code);
            EXPECT_EQ(out, before);
        }
    }
}

// The user cancels once the first rows are done (the progress report after the first step sets the flag):
// no further step starts and the run says so; a driver that builds its result in the scratch image does not
// copy the partial result to the destination.
void cancelOnReport(int, float) { MP_UI_SetCancelCalculation(1); }

TEST(DenoiseFrameDrivers, CancelDuringTheRunReturnsCancelled)
{
    optest::ScopedThreads threads(1);  // 300 rows are then four steps
    const MP_ProgressHook saved = MP_SetProgressHook(cancelOnReport);
    Image in = picture(21, 300, 13);
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.label);
        Image out = optest::randomImage(21, 300, 14);
        const Image before = out;
        auto p = std::make_unique<MP_Params>(*c.params);
        const int result = optest::run(c.kernel, in, out, *p);
        MP_UI_SetCancelCalculation(0);
        EXPECT_EQ(result, MP_CANCELLED);
        // Average denoise keeps its result in the scratch image, erode and dilate in their pass images;
        // local contrast was stopped in its denoise step, which writes only the scratch image; the others
        // write the rows they finished.
        const std::string name = c.kernel;
        const bool untouched = name.find("Average") != std::string::npos || name.find("Erode") != std::string::npos ||
                               name.find("Dilate") != std::string::npos || c.localContrast;
        EXPECT_EQ(out == before, untouched);
    }
    MP_SetProgressHook(saved);
    MP_UI_ResetProgress();
}

// The run-kernel operation's view of these kernels: neutral controls skip the catalogue operators, local
// contrast reads v * 500 * s rows, and all of them run on the processor only.
TEST(DenoiseFrameDrivers, RunKernelTraitsOfTheseNames)
{
    struct Case {
        const char* kernel;
        int control, layer;  // the strength control and the layer block
        float neutral, active;
    } cases[] = {
        {"MP_calcPixelDeNoiseAverage", 0, 2, 0.001f, 0.01f},
        {"MP_calcPixelDeNoiseMinMax", 0, 2, 0.0f, 0.01f},
        {"MP_calcPixelSharpen", 0, 2, 0.0005f, 0.5f},
        {"MP_calcPixelLocalContrast", 1, 3, 0.2505f, 0.26f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kernel);
        auto p = optest::newParams();
        p->p[c.control][0] = c.neutral;
        EXPECT_EQ(MP_isOperatorActive(c.kernel, p.get()), 0);
        p->p[c.layer][0] = 1.0f;  // a blend mode keeps it active
        EXPECT_EQ(MP_isOperatorActive(c.kernel, p.get()), 1);
        p->p[c.layer][0] = 0.0f;
        p->p[c.control][0] = c.active;
        EXPECT_EQ(MP_isOperatorActive(c.kernel, p.get()), 1);
    }
    for (const char* kernel : {"MP_calcPixelDeNoiseAverage", "MP_calcPixelSubDeNoiseAverage", "MP_calcPixelDeNoiseMinMax",
                               "MP_calcPixelSharpen", "MP_calcPixelSubSharpen", "MP_calcPixelLocalContrast"})
        EXPECT_NE(MP_isForceCPUKernel(kernel), 0) << kernel;
    auto p = optest::newParams();
    p->p[0][0] = 0.5f;
    p->previewscalingfactor = 0.5f;
    EXPECT_EQ(MP_getKernelBorder("MP_calcPixelLocalContrast", p.get()), 125);
}

// Luminance weights come from the options and from records: weights that sum above 1 put a luminance
// beyond 65535, which must stay inside the 65536-entry tables it indexes (the sanitizers watch the reads).
TEST(DenoiseFrameDrivers, LuminanceWeightsAboveOneStayInsideTheTables)
{
    Image in = picture(19, 11, 15);
    for (uint16_t& v : in.pixels)
        v = static_cast<uint16_t>(65535 - v % 2000);
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.label);
        auto p = std::make_unique<MP_Params>(*c.params);
        p->lumr = p->lumg = p->lumb = 1.0f;
        Image out(in.width, in.height);
        EXPECT_EQ(optest::run(c.kernel, in, out, *p), MP_SUCCESS);
    }
}

// Sizes come from files and records: 2^40 pixels are refused before any buffer is read or allocated.
TEST(DenoiseFrameDrivers, ImpossibleSizesAreRefusedBeforeAnythingIsRead)
{
    Image tiny(1, 1);
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.label);
        auto p = std::make_unique<MP_Params>(*c.params);
        EXPECT_EQ(MP_calcKernelCPU(c.kernel, 1 << 20, 1 << 20, tiny.data(), tiny.data(), 6, 6, p.get(), -1, 0.0f, 1.0f),
                  MP_OUTOFMEMORY);
    }
}

}  // namespace
