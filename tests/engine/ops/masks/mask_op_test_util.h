#pragma once
// Running mask operators by kernel name on a prepared mask work set.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/buffers.h"
#include "engine/ops/op_test_util.h"

namespace masktest {

using Plane = std::vector<uint16_t>;

// The 24 mask kernels.
inline const std::vector<const char*>& maskKernels()
{
    static const std::vector<const char*> names = {
        "MP_calcPixelMaskRemove",      "MP_calcPixelMaskDetail",      "MP_calcPixelMaskNonDetail",
        "MP_calcPixelMaskLuminance",   "MP_calcPixelMaskSaturation",  "MP_calcPixelMaskColor",
        "MP_calcPixelMaskHighlights",  "MP_calcPixelMaskMidtones",    "MP_calcPixelMaskShadows",
        "MP_calcPixelMaskChannelR",    "MP_calcPixelMaskChannelG",    "MP_calcPixelMaskChannelB",
        "MP_calcPixelMaskMinMax",      "MP_calcPixelMaskGradation",   "MP_calcPixelMaskGradient",
        "MP_calcPixelMaskVignette",    "MP_calcPixelMaskExpVignette", "MP_calcPixelMaskSkin",
        "MP_calcPixelMaskProtectSkin", "MP_calcPixelMaskSky",         "MP_calcPixelMaskGrass",
        "MP_calcPixelMaskArtifacts",   "MP_calcPixelMaskAIDepthmap",  "MP_calcPixelMaskAISky",
    };
    return names;
}

// A record at full preview scale with luminance weights that add up to exactly 16384 in 14 bits, so
// a grey pixel's luminance is its value.
inline std::unique_ptr<MP_Params> maskParams()
{
    auto p = optest::newParams();
    p->lumr = 0.25f;
    p->lumg = 0.5f;
    p->lumb = 0.25f;
    p->previewscalingfactor = 1.0f;
    return p;
}

inline Plane combinedPlane(int w, int h)
{
    const uint16_t* c = MP_UI_GetCombinedMaskBuffer();
    return c ? Plane(c, c + size_t(w) * h) : Plane{};
}

inline Plane currentPlane(int w, int h)
{
    const uint16_t* c = MP_UI_GetCurrentMaskBuffer();
    return c ? Plane(c, c + size_t(w) * h) : Plane{};
}

// Runs the kernel in place on the image.
inline int runInPlace(const char* kernel, optest::Image& image, MP_Params& params)
{
    return optest::run(kernel, image, image, params);
}

struct MaskOperators : ::testing::Test {
    int savedThreads = MP_UI_GetThreadCount();
    void TearDown() override
    {
        MP_UI_FreeMaskBuffers(1);
        MP_UI_SetThreadCountForTests(savedThreads);
        MP_RefuseNextAllocations(0);
    }
};

}  // namespace masktest
