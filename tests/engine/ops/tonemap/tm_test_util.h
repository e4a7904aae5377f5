#pragma once
// Records of the tone-mapping tests: radius in pixels with the step the test asks for, neutral masking
// curve (all knots at 1), full layer opacity, no light compression and no edge protection.

#include <memory>
#include <vector>

#include "engine/core/curves.h"
#include "engine/core/tables.h"
#include "engine/ops/op_test_util.h"

namespace tmtest {

constexpr std::array<float, 12> kFullMask = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};

// radius: kernel radius in pixels (0..500); step: the loop step S (the divisor keeps K / divisor at 0).
inline std::unique_ptr<MP_Params> record(int radius, float strength = 0.5f, int step = 1)
{
    MP_InitLookupTables();  // the spatial weights and the logarithms come from the engine's tables
    auto p = optest::newParams();
    p->p[0][0] = static_cast<float>(radius) / 500.0f + 1e-6f;
    p->p[1][0] = strength;
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    p->loopstep = step;
    p->cpu_loopstep_mulitplier = 1000.0f;
    p->kernel_exponent = 4.0f;
    optest::setCurve(*p, 5, kFullMask);
    p->p[6][1] = 100.0f;
    MP_calcKernelWidths(radius, p.get());
    return p;
}

// A grey image of level v.
inline optest::Image flat(int w, int h, uint16_t v)
{
    optest::Image img(w, h);
    for (uint16_t& s : img.pixels)
        s = v;
    return img;
}

// Runs the kernel with the progress target (code 3, base 0.25, share 0.5): the reports never fall and the
// last one is one full share above the base.
inline std::vector<float>& progressReports()
{
    static std::vector<float> reports;
    return reports;
}

inline void expectProgressRisesToOneShare(const char* kernel, const optest::Image& in, MP_Params& params)
{
    const MP_ProgressHook saved = MP_SetProgressHook([](int, float f) { progressReports().push_back(f); });
    progressReports().clear();
    optest::Image src = in;
    optest::Image out(in.width, in.height);
    EXPECT_EQ(MP_calcKernelCPU(kernel, in.width, in.height, src.data(), out.data(), 6, 6, &params, 3, 0.25f, 0.5f),
              MP_SUCCESS);
    MP_SetProgressHook(saved);
    MP_SetProgressTarget(-1, 0.0f, 1.0f);
    const std::vector<float>& r = progressReports();
    ASSERT_FALSE(r.empty()) << kernel;
    for (size_t i = 1; i < r.size(); ++i)
        EXPECT_GE(r[i], r[i - 1]) << kernel;
    EXPECT_FLOAT_EQ(r.back(), 0.75f) << kernel;
}

}  // namespace tmtest
