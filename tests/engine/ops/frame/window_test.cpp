// Window walker: the windowed operators find the pixels whose footprint lies inside the image in column
// blocks, many pixels at once, and the pixels at the edges one by one. Both paths add the same terms in the
// same order, so every operator's result is the same bit for bit whichever path a pixel takes, at every
// width (and so every position of the blocks against the vector lanes), with and without a blend, and at
// every thread count.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/core/tables.h"
#include "engine/core/vectorclones.h"
#include "engine/ops/frame/window.h"
#include "engine/ops/op_test_util.h"

namespace {

using optest::Image;

class WindowWalker : public testing::Test {
protected:
    static void SetUpTestSuite() { MP_InitLookupTables(); }
};

struct Case {
    const char* kernel;
    float radius;         // slider of control block 0
    int reach;            // footprint radius the run-kernel operation fills lx for
    int layerBlock;       // control block of the layer method and opacity
    float kernelExponent;  // footprint form
};

// A window a few pixels wide, so most widths below 68 have both edge and block pixels; local white balance
// also with a loop step of 2 (radius 20), a footprint of another form, and a halo of 35, whose left edge
// holds two groups of 16 side by side from width 32.
const Case kCases[] = {
    {"MP_calcPixelLightTuner", 0.1f, 5, 3, 1.0f},
    {"MP_calcPixelLightTuner", 0.14f, 7, 3, 2.0f},
    {"MP_calcPixelLocalWhitebalance", 0.012f, 6, 2, 1.0f},
    {"MP_calcPixelLocalWhitebalance", 0.04f, 20, 2, 0.5f},
    {"MP_calcPixelLocalWhitebalance", 0.07f, 35, 2, 1.0f},
    {"MP_calcPixelChromaticAberration", 0.2f, 6, 2, 1.0f},
    {"MP_calcPixelChromaticAberration", 0.15f, 4, 2, 2.0f},
};

std::unique_ptr<MP_Params> record(const Case& c, float opacity)
{
    auto p = optest::newParams();
    p->p[0][0] = c.radius;
    p->p[1][0] = 0.7f;
    p->p[2][0] = 0.3f;
    p->p[2][1] = 0.8f;
    optest::setLayer(*p, c.layerBlock, opacity < 100.0f ? 3.0f : 0.0f, opacity);
    p->loopstep = 1;
    p->cpu_loopstep_mulitplier = 17.5f;
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    p->kernel_exponent = c.kernelExponent;
    MP_calcKernelWidths(c.reach, p.get());
    return p;
}

TEST_F(WindowWalker, BlockPathMatchesThePixelPathAtEveryWidth)
{
    // 37 rows: more than one strip of rows, and rows whose footprint is cut by the top and the bottom.
    for (const Case& c : kCases)
        for (float opacity : {100.0f, 60.0f})
            for (int panorama : {0, 1}) {
                optest::ScopedPanorama scoped(panorama);
                auto params = record(c, opacity);
                for (int width = 1; width <= 67; ++width) {
                    SCOPED_TRACE(testing::Message() << c.kernel << " radius " << c.radius << " opacity " << opacity
                                                    << " panorama " << panorama << " width " << width);
                    const Image in = optest::randomImage(width, 37, 500 + width);
                    Image pixelPath;
                    {
                        optest::ScopedWindowPixelPath pixels;
                        optest::ScopedVectorCap plain(MP_VECTOR_PLAIN);
                        pixelPath = optest::applied(c.kernel, in, *params);
                    }
                    // Every vector kernel the machine has (local white balance also takes the edge columns in
                    // groups with AVX-512), and the plain block loop.
                    for (MP_VectorLevel level : {MP_VECTOR_AVX512, MP_VECTOR_AVX2, MP_VECTOR_PLAIN}) {
                        SCOPED_TRACE(testing::Message() << "vector level " << level);
                        optest::ScopedVectorCap cap(level);
                        ASSERT_EQ(pixelPath, optest::applied(c.kernel, in, *params));
                    }
                }
            }
}

TEST_F(WindowWalker, ResultDoesNotDependOnTheThreadCount)
{
    const Image in = optest::randomImage(83, 150, 9);
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.kernel);
        optest::expectSameForEveryThreadCount(c.kernel, in, *record(c, 100.0f));
    }
}

}  // namespace
