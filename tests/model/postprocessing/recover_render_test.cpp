// Recover denoise in the render road: it reads the copy of the working image the render takes before the
// stack as its reference, and the working image as the current image it changes.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/core/settings/calc.h"
#include "engine/core/tables.h"
#include "engine/exec/opencl.h"
#include "model/model_services.h"
#include "model/postprocessing/postprocessing.h"
#include "model/postprocessing/render.h"
#include "model/postprocessing/render_settings.h"
#include "tests/engine/exec/opencl_test_util.h"

namespace {

using Image = std::vector<uint16_t>;

SPPOperator RealOp(const char* kernel, std::vector<float> sliders, int layerBlock)
{
    SPPOperator op;
    op.Kernel = kernel;
    op.bActive = true;
    op.Parameters.resize(size_t(layerBlock) + 2);
    for (size_t k = 0; k < sliders.size(); ++k)
        op.Parameters[k].pfValues[0] = sliders[k];
    op.Parameters[size_t(layerBlock)].eType = eCOMBO;
    op.Parameters[size_t(layerBlock)].pfValues[1] = 100.0f;
    op.Parameters[size_t(layerBlock) + 1].eType = eGEO;
    return op;
}

void RunDirect(const char* kernel, const SPPOperator& op, uint16_t* source, uint16_t* destination, int w, int h)
{
    MP_Params P;
    InitModelParams(P, 1.0f);
    for (size_t k = 0; k < op.Parameters.size(); ++k)
        std::memcpy(P.p[k], op.Parameters[k].pfValues, sizeof(P.p[k]));
    OpenCLManager::instance()->executeKernel(kernel, w, h, source, destination, 6, 6, &P, -1, 0, 0, true, true);
}

// A stack that darkens the image, then recovers: the render equals the darkening run on the image,
// followed by recover with the entering image as source and the darkened image as destination.
TEST(RecoverInTheRender, ReadsTheCopyFromBeforeTheStack)
{
    MP_InitLookupTables();
    opencl_test::resetExecutionSettings();
    MP_UI_SetPanoramaMode(0);
    SetRenderSettings(SRenderSettings());
    const int W = 29, H = 21;
    const Image in = opencl_test::seededImage(W, H, 11);
    CPostProcessing stack;
    const SPPOperator darken = RealOp("MP_calcPixelExposureValue", {0.3f, 0.5f}, 2);
    SPPOperator recover = RealOp("MP_calcPixelDeNoiseRecover", {0.1f, 1.0f}, 3);
    recover.Parameters[2].eType = eSPLINE;
    const float knots[12] = {0, 1, 0.2f, 1, 0.4f, 1, 0.6f, 1, 0.8f, 1, 1, 1};
    std::memcpy(recover.Parameters[2].pfValues, knots, sizeof(knots));
    stack.m_Operators.append(darken);
    stack.m_Operators.append(recover);
    ASSERT_TRUE(PrepareWorkBuffer(in.data(), W, H, W, H, false));
    stack.Process(W, H, false);
    int w = 0, h = 0;
    const uint16_t* pixels = GetWorkBuffer(false, &w, &h);
    ASSERT_NE(pixels, nullptr);
    const Image out(pixels, pixels + size_t(w) * h * 3);
    FreeWorkBuffers();

    Image entering = in, expected = in;
    RunDirect("MP_calcPixelExposureValue", darken, expected.data(), expected.data(), W, H);
    const Image darkened = expected;
    RunDirect("MP_calcPixelDeNoiseRecover", recover, entering.data(), expected.data(), W, H);
    ASSERT_NE(expected, darkened);
    EXPECT_EQ(out, expected);
}

}  // namespace
