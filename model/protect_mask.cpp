// Ready-made protect masks by number. A number names one mask operator, or two whose masks combine by
// the per-pixel minimum, with fixed controls in three strengths (light, normal, strong). The operators
// leave their mask in the combined plane of the engine's mask work set (65535 full effect, 0 protected);
// the caller adjusts the image and blends it with the entering copy through that plane.
#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/core/buffers.h"
#include "engine/core/params.h"
#include "engine/core/runlock.h"
#include "engine/core/services/mirror.h"
#include "engine/core/settings/record.h"
#include "model/model_services.h"
#include "model/raw_adjust.h"
#include "model/series.h"

namespace protect_mask {

enum class EOp {
    eSkin,
    eSky,
    eGrass,
    eDetail,
    eSaturation,
    eGradation,
    eGradient,
    eVignette,
    eExpVignette,
    eDetailLevel,
    eExpVignetteLevel
};

const char* KernelName(EOp op)
{
    switch (op) {
    case EOp::eSkin: return "MP_calcPixelMaskProtectSkin";
    case EOp::eSky: return "MP_calcPixelMaskSky";
    case EOp::eGrass: return "MP_calcPixelMaskGrass";
    case EOp::eDetail: return "MP_calcPixelMaskDetail";
    case EOp::eSaturation: return "MP_calcPixelMaskSaturation";
    case EOp::eGradation: return "MP_calcPixelMaskGradation";
    case EOp::eGradient: return "MP_calcPixelMaskGradient";
    case EOp::eVignette: return "MP_calcPixelMaskVignette";
    case EOp::eExpVignette: return "MP_calcPixelMaskExpVignette";
    case EOp::eDetailLevel: return "MP_calcPixelMaskDetailLevel";
    case EOp::eExpVignetteLevel: return "MP_calcPixelMaskExpVignetteLevel";
    }
    return "";
}

using Curve = float[6];  // heights of the knots at x = 0, 0.2, ..., 1

// One mask operator run: its strength (skin tones, sky colours, green, details, saturation, radius or
// extent: control 0), invert switch, curve, gradient line and level where the operator has them.
struct SMask {
    EOp op;
    float value = 0.0f;
    float invert = 0.0f;
    const float* curve = nullptr;
    float line[4] = {};
    float level = 1.0f;
};

constexpr float kTop[4] = {0.2f, 0.0f, 0.8f, 0.0f};
constexpr float kBottom[4] = {0.2f, 1.0f, 0.8f, 1.0f};
constexpr float kLeft[4] = {0.0f, 0.2f, 0.0f, 0.8f};
constexpr float kRight[4] = {1.0f, 0.2f, 1.0f, 0.8f};

// Tonal curves of the gradation mask: the single-operator numbers, then shadows and lights in the three
// strengths for the combinations.
constexpr Curve kShadowsOnly = {0, 0.3f, 0.7f, 0.9f, 1, 1};
constexpr Curve kMidtones = {1, 0.5f, 0.1f, 0.1f, 0.5f, 1};
constexpr Curve kLightsOnly = {1, 1, 0.9f, 0.7f, 0.3f, 0};
constexpr Curve kShadowsAndLights = {0, 0.4f, 0.95f, 0.95f, 0.4f, 0};
constexpr Curve kDeepShadows = {0, 0.8f, 0.95f, 1, 1, 1};
constexpr Curve kHighlights = {1, 1, 1, 0.95f, 0.8f, 0};
constexpr Curve kAllowDeepShadows = {1, 0.2f, 0.05f, 0, 0, 0};
constexpr Curve kAllowShadows = {1, 0.7f, 0.3f, 0.1f, 0, 0};
constexpr Curve kAllowMidtones = {0, 0.5f, 0.9f, 0.9f, 0.5f, 0};
constexpr Curve kAllowLights = {0, 0, 0.1f, 0.3f, 0.7f, 1};
constexpr Curve kAllowHighlights = {0, 0, 0, 0.05f, 0.2f, 1};
constexpr Curve kShadows[3] = {{0, 0.35f, 0.75f, 0.95f, 1, 1}, {0, 0.3f, 0.7f, 0.9f, 1, 1}, {0, 0.25f, 0.6f, 0.85f, 1, 1}};
constexpr Curve kLights[3] = {{1, 1, 0.95f, 0.75f, 0.35f, 0}, {1, 1, 0.9f, 0.7f, 0.3f, 0}, {1, 1, 0.85f, 0.6f, 0.25f, 0}};

// A family: numbers that share an operator and differ in one strength each.
struct SFamily {
    std::vector<int> numbers;
    EOp op;
    std::vector<float> values;
    float invert = 0.0f;
    const float* line = nullptr;
    std::vector<const float*> curves;
    std::vector<float> levels;

    SMask At(size_t i) const
    {
        SMask m{op};
        m.value = i < values.size() ? values[i] : 0.0f;
        m.invert = invert;
        if (line != nullptr) std::copy(line, line + 4, m.line);
        m.curve = i < curves.size() ? curves[i] : nullptr;
        m.level = i < levels.size() ? levels[i] : 1.0f;
        return m;
    }
};

const std::vector<SFamily>& Singles()
{
    static const std::vector<SFamily> singles = {
        {{1, 2, 3}, EOp::eSkin, {0.3f, 0.68f, 0.95f}, 0},
        {{20}, EOp::eSkin, {0.5f}, 1},
        {{4, 5, 6}, EOp::eSky, {0.5f, 0.8f, 1.0f}, 1},
        {{21}, EOp::eSky, {0.75f}, 0},
        {{17, 18, 19}, EOp::eGrass, {0.7f, 0.85f, 1.0f}, 1},
        {{22}, EOp::eGrass, {0.7f}, 0},
        {{101, 7, 8, 9, 102}, EOp::eDetail, {1.0f, 0.97f, 0.9f, 0.75f, 0.4f}, 0},
        {{10, 11, 12}, EOp::eDetail, {0.1f, 0.5f, 0.8f}, 1},
        {{103, 104, 105}, EOp::eDetailLevel, {1.0f, 1.0f, 1.0f}, 0, nullptr, {}, {0.25f, 0.5f, 0.75f}},
        {{23, 24, 25}, EOp::eSaturation, {0.4f, 0.75f, 0.95f}, 1},
        {{26, 27, 28}, EOp::eSaturation, {0.95f, 0.6f, 0.25f}, 0},
        {{13, 14, 15, 16}, EOp::eGradation, {}, 0, nullptr, {kShadowsOnly, kMidtones, kLightsOnly, kShadowsAndLights}},
        {{115, 116}, EOp::eGradation, {}, 0, nullptr, {kDeepShadows, kHighlights}},
        {{117, 118, 119, 120, 121},
         EOp::eGradation,
         {},
         0,
         nullptr,
         {kAllowDeepShadows, kAllowShadows, kAllowMidtones, kAllowLights, kAllowHighlights}},
        {{29, 30, 31}, EOp::eVignette, {0.43f, 0.55f, 0.78f}, 1},
        {{32, 33, 34}, EOp::eVignette, {0.7f, 0.5f, 0.35f}, 0},
        {{109, 110, 111}, EOp::eExpVignetteLevel, {0.35f, 0.55f, 0.75f}, 1, nullptr, {}, {0.75f, 0.875f, 1.0f}},
        {{112, 113, 114}, EOp::eExpVignette, {0.7f, 0.5f, 0.35f}, 0},
        {{35, 36, 37}, EOp::eGradient, {0.3f, 0.65f, 1.0f}, 1, kTop},
        {{38, 39, 40}, EOp::eGradient, {0.3f, 0.65f, 1.0f}, 1, kBottom},
        {{41, 42, 43}, EOp::eGradient, {0.3f, 0.65f, 1.0f}, 1, kLeft},
        {{44, 45, 46}, EOp::eGradient, {0.3f, 0.65f, 1.0f}, 1, kRight},
    };
    return singles;
}

// Combinations of two operators in triples: the first protects with the strength of the number's place
// in its triple (show off), the second draws the mask when asked.
struct SPair {
    SFamily first;
    SFamily second;
};

const std::vector<SPair>& Pairs()
{
    const std::vector<const float*> shadows = {kShadows[0], kShadows[1], kShadows[2]};
    const std::vector<const float*> lights = {kLights[0], kLights[1], kLights[2]};
    auto detail = [](std::vector<int> n) { return SFamily{n, EOp::eDetail, {0.97f, 0.9f, 0.75f}, 0}; };
    auto skin = [](std::vector<int> n) { return SFamily{n, EOp::eSkin, {0.3f, 0.68f, 0.95f}, 0}; };
    auto sky = [](std::vector<int> n) { return SFamily{n, EOp::eSky, {0.5f, 0.8f, 1.0f}, 1}; };
    const SFamily skinSecond{{}, EOp::eSkin, {0.3f, 0.68f, 0.95f}, 0};
    const SFamily skySecond{{}, EOp::eSky, {0.5f, 0.8f, 1.0f}, 1};
    const SFamily grass{{}, EOp::eGrass, {0.7f, 0.85f, 1.0f}, 1};
    const SFamily centre{{}, EOp::eVignette, {0.43f, 0.55f, 0.78f}, 1};
    const SFamily border{{}, EOp::eVignette, {0.7f, 0.5f, 0.35f}, 0};
    const SFamily gradShadows{{}, EOp::eGradation, {}, 0, nullptr, shadows};
    const SFamily gradLights{{}, EOp::eGradation, {}, 0, nullptr, lights};
    const SFamily details{{}, EOp::eDetail, {0.1f, 0.5f, 0.8f}, 1};
    const SFamily top{{}, EOp::eGradient, {0.3f, 0.65f, 1.0f}, 1, kTop};
    static const std::vector<SPair> pairs = {
        {detail({47, 48, 49}), skinSecond},
        {detail({50, 51, 52}), grass},
        {detail({53, 54, 55}), centre},
        {detail({56, 57, 58}), border},
        {detail({59, 60, 61}), skySecond},
        {detail({62, 63, 64}), gradShadows},
        {detail({65, 66, 67}), gradLights},
        {SFamily{{106, 107, 108}, EOp::eDetail, {1.0f, 0.9f, 0.75f}, 0}, details},
        {skin({68, 69, 70}), skySecond},
        {skin({71, 72, 73}), grass},
        {skin({74, 75, 76}), centre},
        {skin({77, 78, 79}), border},
        {skin({80, 81, 82}), gradShadows},
        {skin({83, 84, 85}), gradLights},
        {sky({86, 87, 88}), grass},
        {sky({89, 90, 91}), gradShadows},
        {sky({92, 93, 94}), gradLights},
        {sky({95, 96, 97}), details},
        {sky({98, 99, 100}), top},
    };
    return pairs;
}

// The runs of a number with their show values; empty for a number no table lists.
std::vector<std::pair<SMask, float>> RunsOf(int number, float show)
{
    for (const SFamily& f : Singles()) {
        const auto it = std::find(f.numbers.begin(), f.numbers.end(), number);
        if (it != f.numbers.end()) return {{f.At(size_t(it - f.numbers.begin())), show}};
    }
    for (const SPair& p : Pairs()) {
        const auto it = std::find(p.first.numbers.begin(), p.first.numbers.end(), number);
        if (it != p.first.numbers.end()) {
            const size_t i = size_t(it - p.first.numbers.begin());
            return {{p.first.At(i), 0.0f}, {p.second.At(i), show}};
        }
    }
    return {};
}

void SetCombination(MP_Params& params, int control)
{
    params.p[control][0] = 0.0f;
    params.p[control][1] = 100.0f;
}

void Clear(MP_Params& params, int control) { std::memset(params.p[control], 0, sizeof(params.p[control])); }

void SetCurve(MP_Params& params, int control, const float* heights)
{
    for (int k = 0; k < 6; ++k) {
        params.p[control][2 * k] = 0.2f * float(k);
        params.p[control][2 * k + 1] = heights != nullptr ? heights[k] : 1.0f;
    }
}

// Writes the controls of one run in the operator's slot order (S the softening, V the show value).
void SetControls(MP_Params& params, const SMask& m, float softening, float show)
{
    auto& p = params.p;
    switch (m.op) {
    case EOp::eSkin:
    case EOp::eGrass:
        p[0][0] = m.value, p[1][0] = softening, p[2][0] = m.invert, p[3][0] = show;
        SetCombination(params, 4), Clear(params, 5);
        break;
    case EOp::eSky:
        p[0][0] = m.value, p[1][0] = softening, p[2][0] = m.invert, p[3][0] = show;
        p[4][0] = 0.0f, p[4][1] = 1.0f;  // the horizon
        SetCombination(params, 5), Clear(params, 6);
        break;
    case EOp::eDetail:
    case EOp::eSaturation:
        p[0][0] = m.value, p[1][0] = softening, p[2][0] = 0.5f, p[3][0] = m.invert, p[4][0] = show;
        SetCombination(params, 5), Clear(params, 6);
        break;
    case EOp::eGradation:
        p[0][0] = softening, p[1][0] = 0.5f, p[2][0] = 0.0f, p[3][0] = show;
        SetCurve(params, 4, m.curve);
        SetCombination(params, 5), Clear(params, 6);
        break;
    case EOp::eGradient:
        p[0][0] = m.value, p[1][0] = 1.0f, p[2][0] = show;
        std::copy(m.line, m.line + 4, p[3]);
        SetCombination(params, 4), Clear(params, 5);
        break;
    case EOp::eVignette:
        p[0][0] = m.value, p[1][0] = m.invert, p[2][0] = show;
        p[3][0] = 0.5f, p[3][1] = 0.5f;
        SetCombination(params, 4), Clear(params, 5);
        break;
    case EOp::eExpVignette:
        p[0][0] = m.value, p[1][0] = 1.0f, p[2][0] = 0.0f, p[3][0] = show;
        p[4][0] = 0.5f, p[4][1] = 0.5f;
        SetCombination(params, 5), Clear(params, 6);
        break;
    case EOp::eDetailLevel:
        p[0][0] = 1.0f, p[1][0] = softening, p[2][0] = 0.5f, p[3][0] = 0.0f, p[4][0] = show, p[5][0] = m.level;
        SetCombination(params, 6), Clear(params, 7);
        break;
    case EOp::eExpVignetteLevel:
        p[0][0] = m.value, p[1][0] = 1.0f, p[2][0] = 1.0f, p[3][0] = show;
        p[4][0] = 0.5f, p[4][1] = 0.5f;
        p[5][0] = m.level;
        SetCombination(params, 6), Clear(params, 7);
        break;
    }
}

}  // namespace protect_mask

bool BuildProtectMask(uint16_t* image, int width, int height, int referenceWidth, int referenceHeight, int show,
                      int number, float soften)
{
    using namespace protect_mask;
    if (number < 1 || image == nullptr || width <= 0 || height <= 0) return false;
    // The work set, the engine settings and the record are shared: one build at a time, held with the
    // caller's blend when the caller holds the lock around both.
    MP_EngineRunLock lock;
    if (MP_UI_PrepareMaskBuffers(width, height, 1) != 0) return false;
    MP_MT_CopyImage(image, MP_UI_GetMaskImageBuffer(), width, height);
    MP_Params params;
    InitModelParams(params, MP_UI_CalcFitRatio(referenceWidth, referenceHeight, width, height));
    const float showValue = show != 0 ? 1.0f : 0.0f;
    for (const auto& [mask, runShow] : RunsOf(number, showValue)) {
        SetControls(params, mask, soften, runShow);
        KernelRunner().RunDriver(KernelName(mask.op), width, height, image, image, &params);
    }
    return true;
}

void CExposureSeries::CalcProtectMask(uint16_t* image, QSize size, int referenceWidth, int referenceHeight, int show,
                                      int number, float soften)
{
    BuildProtectMask(image, size.width(), size.height(), referenceWidth, referenceHeight, show, number, soften);
}
