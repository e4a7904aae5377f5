#pragma once
// The checks every windowed driver of the denoise and local-contrast operators keeps, for a table of
// records: in place equals out of place, 1, 3 and 8 threads give the same bits, panorama mode joins the
// left and right columns but never the top and bottom rows, tiny images run clean, and refused work
// memory returns MP_OUTOFMEMORY with a separate destination left as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/buffers.h"
#include "engine/core/curves.h"
#include "engine/core/tables.h"
#include "engine/ops/op_test_util.h"

namespace driverchecks {

using optest::Image;


struct Case {
    std::string label;
    const char* kernel;
    std::shared_ptr<MP_Params> params;
    int geometryBlock;
    bool panorama = true;  // the operator follows the engine's panorama mode
    int panoramaTolerance = 0;  // steps a rolled result may differ by (a mask stretched over the image)
    bool rowsIndependent = true;  // a change in the bottom row leaves the top row as it was
};

// A picture with structure (gradients, an edge, noise) rather than pure noise, so every operator acts.
inline Image picture(int w, int h, uint32_t seed)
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

// One soft additive disc around the image's centre in geometry block `block`.
inline void addShape(MP_Params& p, int block)
{
    const float shape[8] = {1, 0.3f, 0.3f, 0.5f, 0.5f, 1, 0.5f, 0.5f};
    std::copy(shape, shape + 8, p.p[block]);
}

// The windowed drivers read the engine's lookup tables, which the program fills at start-up: the record
// builders of these tests fill them first.
inline void fillLookupTables() { MP_InitLookupTables(); }

// The header fields the run-kernel operation fills before a footprint operator runs, for radius r.
inline void setFootprintHeader(MP_Params& p, int r)
{
    p.loopstep = 1;
    p.cpu_loopstep_mulitplier = 11.375f;
    p.previewscalingfactor = 1.0f;
    p.unit_kernel_multiplier = 1.0f;
    p.kernel_exponent = 2.0f;
    MP_calcKernelWidths(r, &p);
}

inline void expectSharedChecks(const std::vector<Case>& cases)
{
    const Image in = picture(37, 150, 3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        optest::expectInPlaceEqualsOutOfPlace(c.kernel, in, *c.params);
        optest::expectSameForEveryThreadCount(c.kernel, picture(37, 300, 4), *c.params);
        optest::expectSameForEveryThreadCount(c.kernel, picture(23, 3, 5), *c.params);
    }
}

// Rolling the image sideways rolls the result the same way in panorama mode (shapes stay where they are
// on the image, so they are left out); a change of the bottom row does not reach the top row.
inline void expectPanoramaJoinsLeftAndRightOnly(const std::vector<Case>& cases)
{
    const Image in = picture(31, 40, 6);
    optest::ScopedPanorama panorama;
    for (const Case& c : cases) {
        if (!c.panorama)
            continue;
        SCOPED_TRACE(c.label);
        MP_Params params = *c.params;
        std::fill(params.p[c.geometryBlock], params.p[c.geometryBlock] + 256, 0.0f);
        const Image out = optest::applied(c.kernel, in, params);
        EXPECT_LE(optest::largestDifference(optest::applied(c.kernel, optest::rolledRight(in, 11), params),
                                            optest::rolledRight(out, 11)),
                  c.panoramaTolerance);
        if (!c.rowsIndependent)
            continue;
        Image changed = in;
        for (int x = 0; x < in.width; ++x)
            changed.at(x, in.height - 1)[0] ^= 0x5555;
        const Image other = optest::applied(c.kernel, changed, params);
        EXPECT_TRUE(std::equal(out.pixels.begin(), out.pixels.begin() + 3 * in.width, other.pixels.begin()));
    }
}

inline void expectTinyImagesRunClean(const std::vector<Case>& cases)
{
    for (const Case& c : cases) {
        for (auto [w, h] : {std::pair{1, 1}, std::pair{1, 9}, std::pair{9, 1}}) {
            SCOPED_TRACE(c.label + " " + std::to_string(w) + "x" + std::to_string(h));
            for (int panorama : {0, 1}) {
                optest::ScopedPanorama scoped(panorama);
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

// The first work-memory request refused: MP_OUTOFMEMORY and the destination untouched.
inline void expectRefusedMemoryLeavesTheDestination(const std::vector<Case>& cases)
{
    const Image in = picture(21, 30, 9);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Image out = optest::randomImage(21, 30, 10);
        const Image before = out;
        auto p = std::make_unique<MP_Params>(*c.params);
        Image source = in;
        MP_RefuseNextAllocations(1);
        const int result = optest::run(c.kernel, source, out, *p);
        MP_RefuseNextAllocations(0);
        EXPECT_EQ(result, MP_OUTOFMEMORY);
        EXPECT_EQ(out, before);
    }
}

}  // namespace driverchecks
