// Properties every geometry, enhancer and black-and-white-point driver keeps: in place equals out of
// place, the worker count changes nothing, and stored control values far outside 0..1 run clean.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <memory>
#include <vector>

#include "engine/core/curves.h"
#include "engine/core/tables.h"
#include "engine/ops/op_test_util.h"
#include "engine/ops/texture_test_util.h"

namespace {

struct Driver {
    const char* kernel;
    int layer;
    std::vector<float> sliders;
    int position;  // block of a position or centre control, -1 none
    int curve = -1;  // block of a curve control that keeps its knots, -1 none
};

const std::vector<Driver>& drivers()
{
    static const std::vector<Driver> all = {
        {"MP_calcPixelOffset", 2, {0.3f, 0.8f}, -1},
        {"MP_calcPixelHorMirror", 2, {0.2f}, 1},
        {"MP_calcPixelVerMirror", 2, {0.9f}, 1},
        {"MP_calcPixelAddFrame", 2, {0.4f}, 1},
        {"MP_calcPixelRotate", 4, {0.3f, 0.4f, 0.2f}, 3},
        {"MP_calcPixelHorizon", 3, {0.8f, 0.1f}, 2},
        {"MP_calcPixelTwirl", 4, {0.7f, 0.2f, 0.1f}, 3},
        {"MP_calcPixelTrapez", 4, {0.2f, 0.7f, 0.4f, 0.6f}, -1},
        {"MP_calcPixelPerspective", 4, {0.2f, 0.7f, 0.1f}, 3},
        {"MP_calcPixelScissor", 4, {0.8f, 0.3f, 0.1f}, 3},
        {"MP_calcPixelStretch", 4, {0.2f, 0.6f, 0.1f}, 3},
        {"MP_calcPixelLensCorrection", 2, {0.2f}, 1},
        {"MP_calcPixelChromaticMove", 5, {0.3f, 1.0f, 0.2f, 0.0f}, 4},
        {"MP_calcPixelMagnet", 4, {0.9f, 0.6f, 0.1f}, 3},
        {"MP_calcPixelAirbag", 3, {0.6f, 0.1f}, 2},
        {"MP_calcPixelEnhance", 4, {0.01f, 0.6f, 0.3f}, -1},
        {"MP_calcPixelColorEnhance", 4, {0.01f, 0.5f, 0.2f}, -1},
        {"MP_calcPixelArtworkEnhance", 2, {0.01f, 0.5f}, -1},
        {"MP_calcPixelWeighedBW", 1, {0.3f}, -1},
        {"MP_calcPixelHalfWeighedBW", 1, {0.6f}, -1},
        {"MP_calcPixelDissolve", 3, {0.1f, 0.4f, 0.6f}, -1},
        {"MP_calcPixelMotivFrame", 7, {0.3f, 0.3f, 0.7f, 0.4f, 0.1f, 0.6f}, 6},
        {"MP_calcPixelGlasStruct", 3, {0.4f, 0.7f}, 2},
        {"MP_calcPixelWaveDistort", 6, {0.3f, 0.5f, 0.4f, 0.2f, 0.1f}, -1, 5},
        {"MP_calcPixelHistogramEqualize", 1, {0.7f}, -1},
        {"MP_calcPixelDoubleDynamicLuminance", 2, {0.7f, 0.6f}, -1},
        {"MP_calcPixelReduceFog", 1, {0.6f}, -1},
        {"MP_calcPixelPastell", 3, {0.7f, 0.4f, 0.6f}, -1},
        {"MP_calcPixelBWcorrection", 8, {0.6f, 0.4f, 0.55f, 0.45f, 0.4f, 0.6f, 0.5f, 0.45f}, -1},
        {"MP_calcPixelPolfilter", 3, {0.6f, 0.7f, 0.4f}, -1},
        {"MP_calcPixelToneCalibrate", 7, {0.7f, 0.3f, 0.6f, 0.4f, 0.5f, 1.0f}, -1},
        {"MP_calcPixelAutoRGBTransform", 2, {0.4f, 0.2f}, -1},
        {"MP_calcPixelFlattenLuminance", 4, {0.8f, 0.3f, 0.6f}, -1},
        {"MP_calcPixelVelvetGaussSmooth", 5, {0.8f, 0.3f, 0.5f, 0.4f}, 4},
    };
    return all;
}

std::unique_ptr<MP_Params> record(const Driver& d)
{
    auto p = optest::newParams();
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    p->cpu_loopstep_mulitplier = 4.0f;
    p->loopstep = 1;
    p->kernel_exponent = 2.0f;
    MP_calcKernelWidths(5, p.get());
    for (size_t b = 0; b < d.sliders.size(); ++b)
        p->p[b][0] = d.sliders[b];
    if (d.position >= 0) {
        p->p[d.position][0] = 0.4f;
        p->p[d.position][1] = 0.6f;
    }
    if (std::string(d.kernel) == "MP_calcPixelEnhance")
        optest::setCurve(*p, 3, optest::kDiagonalKnots);
    if (d.curve >= 0)
        optest::setCurve(*p, d.curve, optest::kDiagonalKnots);
    p->anim_count = 2.0f;
    if (std::string(d.kernel) == "MP_calcPixelColorEnhance")
        p->p[3][2] = p->p[3][3] = p->p[3][4] = 0.8f;
    optest::setLayer(*p, d.layer, 0.0f, 100.0f);
    return p;
}

// The drivers weigh by the engine's exponential table, which the engine initialisation fills; the glass
// reads its bump map from texture slot 2.
class GeometryKernels : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        MP_InitLookupTables();
        uint32_t seed = 7;
        optest::setNoiseTexture(2, 16, 16, 6, seed);
    }
    static void TearDownTestSuite() { MP_UI_FreeTexture(2); }
};

TEST_F(GeometryKernels, InPlaceEqualsOutOfPlaceAndTheWorkerCountChangesNothing)
{
    const optest::Image in = optest::randomImage(37, 150, 71);
    for (const Driver& d : drivers()) {
        SCOPED_TRACE(d.kernel);
        auto p = record(d);
        optest::expectInPlaceEqualsOutOfPlace(d.kernel, in, *p);
        optest::expectSameForEveryThreadCount(d.kernel, in, *p);
        // The same with a blend mode, a reduced opacity and a shape (the blending workers).
        optest::setLayer(*p, d.layer, 3.0f, 70.0f);
        const float shape[8] = {1.0f, 0.3f, 0.3f, 0.0f, 0.5f, 0.8f, 0.5f, 0.5f};
        std::copy(std::begin(shape), std::end(shape), p->p[d.layer + 1]);
        optest::expectInPlaceEqualsOutOfPlace(d.kernel, in, *p);
        optest::expectSameForEveryThreadCount(d.kernel, in, *p);
    }
}

// Stored values are held to the ends of their range: -1000 acts as 0 and 1000 as 1 in every slider,
// position and colour element (the masking curve keeps its knots).
TEST_F(GeometryKernels, ControlValuesFarOutsideTheirRangeActAsTheRangeEnds)
{
    const optest::Image in = optest::randomImage(19, 13, 72);
    auto fill = [](const Driver& d, float v) {
        auto p = record(d);
        const bool curve = std::string(d.kernel) == "MP_calcPixelEnhance";
        for (int b = 0; b < d.layer; ++b)
            for (int e = 0; e < 12 && !(curve && b == 3) && b != d.curve; ++e)
                p->p[b][e] = v;
        return p;
    };
    for (const Driver& d : drivers()) {
        SCOPED_TRACE(d.kernel);
        EXPECT_EQ(optest::applied(d.kernel, in, *fill(d, -1000.0f)), optest::applied(d.kernel, in, *fill(d, 0.0f)));
        EXPECT_EQ(optest::applied(d.kernel, in, *fill(d, 1000.0f)), optest::applied(d.kernel, in, *fill(d, 1.0f)));
    }
}

}  // namespace
