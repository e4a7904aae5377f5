#pragma once
// Shared by the composite tests: a step runner that records every chained step with the copy of the record
// it receives (and can make one step fail), a composite's record from its sliders, and checks of a step's
// neutral layer control and of its curve knots.
#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/tables.h"
#include "engine/ops/geometry/composite.h"
#include "engine/ops/op_test_util.h"

namespace compositetest {

struct Step {
    std::string kernel;
    MP_Params record;
};

// Records every chained step with the copy it receives; the step `failAt` (0-based) returns
// MP_OUTOFMEMORY, the others run their drivers.
class StepRecorder {
public:
    explicit StepRecorder(int failAt = -1) : before_(MP_SetCompositeStepRunner(record))
    {
        steps().clear();
        fail() = failAt;
    }
    ~StepRecorder() { MP_SetCompositeStepRunner(before_); }
    static std::vector<Step>& steps()
    {
        static std::vector<Step> list;
        return list;
    }

private:
    static int& fail()
    {
        static int index = -1;
        return index;
    }
    static int record(const char* kernel, int width, int height, unsigned short* source, unsigned short* destination,
                      MP_Params* copy)
    {
        steps().push_back({kernel, *copy});
        if (static_cast<int>(steps().size()) - 1 == fail())
            return MP_OUTOFMEMORY;
        const MP_CompositeStepRunner own = MP_SetCompositeStepRunner(nullptr);
        const int code = MP_CompositeStep(kernel, width, height, source, destination, copy);
        MP_SetCompositeStepRunner(own);
        return code;
    }
    MP_CompositeStepRunner before_;
};

// The composites' steps weigh by the engine's tables.
class CompositeChains : public ::testing::Test {
protected:
    static void SetUpTestSuite() { MP_InitLookupTables(); }
};

inline std::unique_ptr<MP_Params> composite(std::initializer_list<float> sliders, int layer)
{
    auto p = optest::newParams();
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    int b = 0;
    for (float v : sliders)
        p->p[b++][0] = v;
    optest::setLayer(*p, layer, 0.0f, 100.0f);
    return p;
}

inline void expectNeutralLayer(const Step& s, int layer, int geometry)
{
    EXPECT_EQ(s.record.p[layer][0], 0.0f) << s.kernel;
    EXPECT_EQ(s.record.p[layer][1], 100.0f) << s.kernel;
    for (float v : s.record.p[geometry])
        ASSERT_EQ(v, 0.0f) << s.kernel;
}

inline void expectKnots(const Step& s, int block, const std::array<float, 12>& knots)
{
    for (int i = 0; i < 12; ++i)
        EXPECT_NEAR(s.record.p[block][i], knots[i], 1e-6f) << s.kernel << " knot element " << i;
}

}  // namespace compositetest
