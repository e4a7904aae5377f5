// What every footprint, blur and median driver keeps, run by kernel name through the dispatcher, plainly
// and blended (layer mode, opacity below 100, a shape): in place equals out of place, the result does not
// depend on the thread count, tiny images run clean, panorama mode joins the left and right columns but
// not the top and bottom rows, and a run that cannot work (cancelled, memory refused) says why and leaves
// a separate destination as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/buffers.h"
#include "engine/core/curves.h"
#include "engine/core/settings/interface.h"
#include "engine/core/tables.h"
#include "engine/ops/frame/frame_test_util.h"
#include "engine/ops/op_test_util.h"

namespace {

using optest::largestDifference;
using optest::rolledRight;

using optest::Image;

struct Case {
    std::string label;
    const char* kernel;
    std::shared_ptr<MP_Params> params;
    int layer;
    int geometry;
    bool joinsColumns;  // reads across the left and right edge in panorama mode, shift-invariantly
    bool allocates;     // needs memory out of place (the median writes the destination directly)
};

// The header the run-kernel operation fills for a footprint operator of border `border`.
void setFootprintHeader(MP_Params& p, int border)
{
    p.loopstep = 1;
    p.cpu_loopstep_mulitplier = 11.375f;
    p.previewscalingfactor = 1.0f;
    p.unit_kernel_multiplier = 1.0f;
    p.kernel_exponent = 2.0f;
    MP_calcKernelWidths(border, &p);
}

std::vector<Case> cases()
{
    struct Base {
        const char* kernel;
        int layer, geometry, curve;
        std::vector<std::pair<int, float>> sliders;
        int border;
        bool joinsColumns;
        bool allocates = true;
    };
    const Base bases[] = {
        {"MP_calcPixelChannelSmooth", 4, 5, -1, {{0, 0.012f}, {1, 0.9f}, {2, 0.5f}, {3, 1.0f}}, 6, true},
        {"MP_calcPixelImageSmooth", 3, 4, 2, {{0, 0.012f}, {1, 0.8f}}, 6, true},
        {"MP_calcPixelColorClouds", 3, 4, 2, {{0, 0.012f}, {1, 0.5f}}, 6, true},
        {"MP_calcPixelDeNoiseBanding", 3, 4, 2, {{0, 0.012f}, {1, 0.5f}}, 6, true},
        {"MP_calcPixelDeNoiseColor", 3, 4, 2, {{0, 0.5f}, {1, 1.0f}}, 8, true},
        {"MP_calcPixelFocus", 3, 4, -1, {{0, 0.012f}, {1, 0.3f}, {2, 0.3f}}, 6, false},
        {"MP_calcPixelImageBloom", 4, 5, 3, {{0, 0.012f}, {1, 0.8f}, {2, 0.2f}}, 6, true},
        {"MP_calcPixelDeNoiseMedian", 2, 3, 1, {{0, 0.8f}}, 1, true, false},
        {"MP_calcPixelGaussSmooth", 1, 2, -1, {{0, 0.6f}}, 0, false},
        {"MP_calcPixelGaussSaturationSmooth", 1, 2, -1, {{0, 0.6f}}, 0, false},
        // The segment's sample positions are truncated toward zero from float sums that depend on the
        // column, so a rolled image does not roll its result exactly; their wrap is tested on its own.
        {"MP_calcPixelDirBlur", 3, 4, 2, {{0, 0.5f}}, 0, false},
        {"MP_calcPixelDirSharpen", 3, 4, 2, {{0, 0.7f}}, 0, false},
        {"MP_calcPixelGaussAura", 3, 4, -1, {{0, 0.3f}, {1, 0.7f}, {2, 0.3f}}, 0, false},
        {"MP_calcPixelHorBlur", 3, 4, 2, {{0, 0.4f}}, 0, false},
        {"MP_calcPixelVerBlur", 3, 4, 2, {{0, 0.4f}}, 0, false},
        {"MP_calcPixelRadialBlur", 2, 3, -1, {{0, 0.5f}, {1, 0.3f}}, 0, false},
        {"MP_calcPixelColorSmooth", 3, 4, -1, {{0, 0.012f}, {1, 0.8f}}, 6, true},
        {"MP_calcPixelSkySmooth", 3, 4, -1, {{0, 0.012f}, {1, 0.8f}}, 6, true},
        {"MP_calcPixelTiltShift", 4, 5, -1, {{0, 0.012f}, {1, 0.3f}, {2, 0.6f}}, 6, false},
        {"MP_calcPixelNeonLight", 4, 5, -1, {{0, 0.5f}, {1, 0.0f}, {2, 0.3f}}, 0, true},
        // Without smoothing of the height field, which wraps rows as well as columns.
        {"MP_calcPixelSoftRelief", 6, 7, -1, {{0, 0.1f}, {1, 0.75f}, {3, 0.5f}, {4, 0.3f}}, 5, true},
    };
    std::vector<Case> out;
    for (const Base& b : bases) {
        for (bool blended : {false, true}) {
            auto p = std::shared_ptr<MP_Params>(optest::newParams());
            setFootprintHeader(*p, b.border);
            for (auto [block, value] : b.sliders)
                p->p[block][0] = value;
            if (std::string(b.kernel) == "MP_calcPixelFocus")
                p->p[2][1] = 0.6f;  // the centre's y (its x is the slider entry above)
            if (std::string(b.kernel).find("Dir") != std::string::npos ||
                std::string(b.kernel).find("rBlur") != std::string::npos) {  // the axis blurs' line
                const float line[4] = {0.1f, 0.2f, 0.9f, 0.5f};
                std::copy(line, line + 4, p->p[1]);
                p->previewscalingfactor = 0.1f;  // 50 samples
            }
            if (b.curve >= 0)
                optest::setCurve(*p, b.curve, frametest::flatKnots(0.9f));
            optest::setLayer(*p, b.layer, blended ? 1.0f : 0.0f, blended ? 70.0f : 100.0f);
            if (blended) {
                const float shape[8] = {1, 0.3f, 0.3f, 0.5f, 0.5f, 1, 0.5f, 0.5f};
                std::copy(shape, shape + 8, p->p[b.geometry]);
            }
            out.push_back({std::string(b.kernel) + (blended ? " blended" : ""), b.kernel, p, b.layer, b.geometry,
                           b.joinsColumns, b.allocates});
        }
    }
    return out;
}

// Gradients, an edge, colour and noise, so every operator acts.
Image picture(int w, int h, uint32_t seed)
{
    Image img = optest::randomImage(w, h, seed);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint16_t* p = img.at(x, y);
            const int base = (x * 1200 + y * 150) % 30000 + (x > w / 2 ? 20000 : 4000);
            for (int c = 0; c < 3; ++c)
                p[c] = static_cast<uint16_t>(base + p[c] % 3000 + c * 2500);
        }
    return img;
}


class SmoothingFamily : public ::testing::Test {
protected:
    void SetUp() override { MP_InitLookupTables(); }
};

TEST_F(SmoothingFamily, InPlaceEqualsOutOfPlace)
{
    const Image in = picture(37, 41, 3);
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.label);
        optest::expectInPlaceEqualsOutOfPlace(c.kernel, in, *c.params);
    }
}

// 1 thread runs 300 rows in several passes, 8 threads in one; the 3-row image has fewer rows than tasks.
TEST_F(SmoothingFamily, SameResultForEveryThreadCount)
{
    for (const Image& in : {picture(29, 300, 4), picture(23, 3, 5)}) {
        for (const Case& c : cases()) {
            SCOPED_TRACE(c.label + " " + std::to_string(in.height) + " rows");
            optest::expectSameForEveryThreadCount(c.kernel, in, *c.params);
        }
    }
}

TEST_F(SmoothingFamily, TinyImagesRunClean)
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

// Panorama mode: rolling the image sideways rolls the result the same way for the operators that read
// across columns (shapes stay where they are, so they are left out), and the top row's result never sees
// the bottom row.
TEST_F(SmoothingFamily, PanoramaJoinsLeftAndRightButNotTopAndBottom)
{
    optest::ScopedPanorama panorama;
    const Image in = picture(31, 40, 6);
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.label);
        MP_Params params = *c.params;
        std::fill(params.p[c.geometry], params.p[c.geometry] + 256, 0.0f);
        const Image out = optest::applied(c.kernel, in, params);
        if (c.joinsColumns) {
            EXPECT_EQ(optest::applied(c.kernel, rolledRight(in, 11), params), rolledRight(out, 11));
        }
        if (std::string(c.kernel).find("Gauss") != std::string::npos)
            continue;  // its radius follows the image size, and its blur reaches every row of this small image
        if (std::string(c.kernel).find("Neon") != std::string::npos)
            continue;  // its panorama glow wraps around every edge of the image
        Image changed = in;
        for (int x = 0; x < in.width; ++x)
            changed.at(x, in.height - 1)[0] ^= 0x5555;
        const Image other = optest::applied(c.kernel, changed, params);
        EXPECT_TRUE(std::equal(out.pixels.begin(), out.pixels.begin() + 3 * in.width, other.pixels.begin()));
    }
}

TEST_F(SmoothingFamily, RunThatCannotWorkSaysWhyAndLeavesTheDestination)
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
            if (stop.code == MP_OUTOFMEMORY && !c.allocates)
                continue;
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

// Sizes come from files and records: 2^40 pixels are refused before any buffer is read or allocated.
TEST_F(SmoothingFamily, ImpossibleSizesAreRefusedBeforeAnythingIsRead)
{
    Image tiny(1, 1);
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.label);
        auto p = std::make_unique<MP_Params>(*c.params);
        EXPECT_EQ(MP_calcKernelCPU(c.kernel, 1 << 20, 1 << 20, tiny.data(), tiny.data(), 6, 6, p.get(), -1, 0.0f, 1.0f),
                  MP_OUTOFMEMORY);
    }
}

// Records are outside input: radii, footprints and loop steps far outside their ranges stay inside the
// tables (the sanitizers watch the reads).
TEST_F(SmoothingFamily, HostileRecordsStayInsideTheTables)
{
    const Image in = picture(13, 11, 11);
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.label);
        auto p = std::make_unique<MP_Params>(*c.params);
        p->p[0][0] = 7.0f;
        p->loopstep = -3;
        p->cpu_loopstep_mulitplier = 0.0f;
        p->previewscalingfactor = 40.0f;
        for (short& l : p->lx)
            l = 30000;
        p->lx_max = 30000;
        p->lumr = p->lumg = p->lumb = 1.0f;
        Image out(in.width, in.height);
        Image source = in;
        EXPECT_EQ(optest::run(c.kernel, source, out, *p), MP_SUCCESS);
    }
}

}  // namespace
