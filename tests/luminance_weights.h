#pragma once
// The engine's luminance weights for the life of a scope. They are one global setting that the options
// window, the batch run and many tests change; a test whose result depends on them names the weights it
// runs with, so that it does not depend on which test ran before it. The weights before come back at the
// end of the scope.
#include <array>

#include "engine/core/settings/record.h"

namespace test_support {

using Weights = std::array<float, 3>;

// What a fresh start holds (the engine's initialisation and the options' default): the channels alike.
constexpr Weights kProgramLuminanceWeights = {0.3333f, 0.3334f, 0.3333f};
// The luminance of Rec. 709 primaries.
constexpr Weights kRec709LuminanceWeights = {0.2125f, 0.7154f, 0.0721f};

class LuminanceWeightsScope {
public:
    explicit LuminanceWeightsScope(const Weights& weights = kProgramLuminanceWeights)
    {
        MP_UI_GetLuminanceWeights(&m_Saved[0], &m_Saved[1], &m_Saved[2]);
        Set(weights);
    }
    ~LuminanceWeightsScope() { Set(m_Saved); }
    LuminanceWeightsScope(const LuminanceWeightsScope&) = delete;
    LuminanceWeightsScope& operator=(const LuminanceWeightsScope&) = delete;

    static void Set(const Weights& weights) { MP_UI_SetLuminanceWeights(weights[0], weights[1], weights[2]); }

private:
    Weights m_Saved{};
};

}  // namespace test_support
