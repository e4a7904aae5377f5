/*
 * Answers the questions asked before a kernel runs by fetching the kernel's record through
 * kernel_traits::find and, where controls matter, applying its neutral rule or border formula to
 * the parameter record. The helpers in namespace traits take references, so the public functions
 * test for a missing record or null parameters first and give their own default there. The pack
 * size builds on the rest: border rows give a row count, the exponent widens it, an HD pack kind
 * replaces it, and the engine's pixels per pack turn it into pixels.
 */
#include "engine/exec/traits.h"

#include "engine/core/curves.h"
#include "engine/core/mathutil.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/settings/calc.h"
#include "engine/exec/traits_table.h"

int forceCPU_MP_calcPixelSyntheticExposePicture = 0;
int forceCPU_MP_calcPixelColorSpaceConversion = 0;
int forceCPU_MP_calcPixelDeNoiseLumHD = 0;
int forceCPU_MP_calcPixelHDLumSharpen = 0;

namespace traits {
namespace {

using kernel_traits::KernelTraits;
using kernel_traits::Neutral;

// Every comparison includes its bound and fails for NaN, so a NaN control keeps the operator active.
constexpr float kOff = 0.001f;

bool off(const MP_Params& r, int block) { return r.p[block][0] <= kOff; }
bool full(const MP_Params& r, int block) { return r.p[block][0] >= 0.999f; }

// Balance sliders first..last all in the middle.
bool centred(const MP_Params& r, int first, int last, float lo = 0.499f, float hi = 0.501f)
{
    for (int k = first; k <= last; ++k) {
        const float x = r.p[k][0];
        // Written as a negated range test because NaN fails both comparisons; x < lo || x > hi
        // would let NaN pass as centred.
        if (!(x >= lo && x <= hi))
            return false;
    }
    return true;
}

// Single-precision difference within 0.001.
bool near(float a, float b) { return std::fabs(a - b) <= kOff; }

// The default position of the colour-temperature slider.
constexpr float kNeutralTemperature = 0.35385185f;

bool isNeutral(Neutral rule, const MP_Params& r)
{
    const auto& p = r.p;
    switch (rule) {
    case Neutral::Never:
        return false;
    case Neutral::Off0And2:
        return off(r, 0) && off(r, 2);
    case Neutral::Off0And5:
        return off(r, 0) && off(r, 5);
    case Neutral::Off0And4:
        return off(r, 0) && off(r, 4);
    case Neutral::Off0And3:
        return off(r, 0) && off(r, 3);
    case Neutral::Off0And1:
        return off(r, 0) && off(r, 1);
    case Neutral::Off1And2:
        return off(r, 1) && off(r, 2);
    case Neutral::Off1And3:
        return off(r, 1) && off(r, 3);
    case Neutral::Off1And4:
        return off(r, 1) && off(r, 4);
    // Block 0 is held against exactly 0, not kOff: 0.0005 there keeps the operator active, while
    // 0.0005 in block 2 counts as off.
    case Neutral::ColorMix:
        return p[0][0] <= 0.0f && off(r, 2);
    case Neutral::LightShadow:
        return full(r, 0) && off(r, 1) && centred(r, 2, 3) && off(r, 4);
    case Neutral::ManualBwpoint:
        return off(r, 0) && full(r, 1) && off(r, 2);
    case Neutral::RadialBlur:
        return off(r, 0) && centred(r, 1, 1) && off(r, 2);
    case Neutral::ColorLightShadow:
        return centred(r, 0, 1) && off(r, 2);
    case Neutral::ColorBalance:
        return centred(r, 0, 2) && off(r, 3);
    // Block 3 is left out of the test: it holds the masking curve of these kernels
    // (kMaskingCurve).
    case Neutral::Hsl:
        return centred(r, 0, 2) && off(r, 4);
    case Neutral::HueShift:
        return centred(r, 0, 5) && off(r, 6);
    case Neutral::ColorPalette:
        return centred(r, 0, 7) && off(r, 8);
    case Neutral::BwCorrection:
        return centred(r, 0, 7, 0.4999f, 0.5001f) && off(r, 8);
    case Neutral::Whitebalance:  // a grey colour: red, green and blue (elements 2..4) equal
        // Nearness is not transitive, so all three pairs are tested: 0.1000, 0.1008 and 0.1016 are
        // near from neighbour to neighbour, but the outer two differ by 0.0016.
        return near(p[0][2], p[0][3]) && near(p[0][2], p[0][4]) && near(p[0][3], p[0][4]) && off(r, 1);
    case Neutral::ColorTemperature:
        return near(p[0][0], kNeutralTemperature) && off(r, 2);
    case Neutral::Gradation:  // all six knots (x, y) on the diagonal
        for (int j = 0; j < 6; ++j) {
            if (!near(p[0][2 * j], p[0][2 * j + 1]))
                return false;
        }
        return off(r, 1);
    case Neutral::SoftContrast:
        return near(p[1][0], 0.5f) && off(r, 3);
    case Neutral::LocalContrast:
        return near(p[1][0], 0.25f) && off(r, 3);
    case Neutral::SoftRgbContrast:
        return near(p[1][0], 0.0f) && off(r, 3);
    }
    return false;
}

// Only element 0 of block 0 and the preview scale enter the formulas. RadiusScaled with factor
// 500, control 0.5 and scale 0.5 gives 0.5 * 500 * 0.5 = 125 rows; Radius uses neither factor nor
// scale.
int border(const KernelTraits& k, const MP_Params& r)
{
    const float v = r.p[0][0];
    const float s = r.previewscalingfactor;
    const float f = k.border.factor;
    switch (k.border.kind) {
    case kernel_traits::BorderKind::Rows:
        return static_cast<int>(f);
    case kernel_traits::BorderKind::RadiusScaled:
        return MP_truncToInt(v * f * s);
    case kernel_traits::BorderKind::RadiusThirdScaled:
        return MP_truncToInt(v * f / 3.0f * s);
    case kernel_traits::BorderKind::Radius:
        return MP_truncToInt(v);
    case kernel_traits::BorderKind::Scaled:
        return MP_truncToInt(s * f);
    }
    return MP_MAX_KERNEL_HEIGHT;
}

// Rows of an OpenCL pack by the border b in rows: narrow kernels get tall packs, wide ones short packs.
int rowsForBorder(int b)
{
    // The limits are inclusive and tested in ascending order, so the first match decides: 10 gives
    // 112 rows, 11 gives 96. A negative border also ends here.
    if (b <= 2)
        return 128;
    if (b <= 10)
        return 112;
    if (b <= 20)
        return 96;
    if (b <= 30)
        return 88;
    if (b <= 50)
        return 80;
    if (b <= 70)
        return 72;
    if (b <= 110)
        return 64;
    if (b <= 150)
        return 56;
    if (b <= 250)
        return 48;
    if (b <= 350)
        return 40;
    if (b <= 450)
        return 36;
    return 32;
}

}  // namespace
}  // namespace traits

int MP_isOperatorActive(const char* kernel, const MP_Params* params)
{
    const traits::KernelTraits* k = kernel_traits::find(kernel);
    // Skipping an unknown kernel would drop its effect from the picture, while running it at worst
    // costs time, so doubt answers 1.
    if (k == nullptr || params == nullptr)
        return 1;
    return traits::isNeutral(k->neutral, *params) ? 0 : 1;
}

int MP_isWholeImageKernel(const char* kernel)
{
    const traits::KernelTraits* k = kernel_traits::find(kernel);
    return k && k->wholeImage ? 1 : 0;
}

int MP_isForceCPUKernel(const char* kernel)
{
    const traits::KernelTraits* k = kernel_traits::find(kernel);
    if (k == nullptr)
        return 0;
    switch (k->twin) {
    case kernel_traits::Twin::None:
    case kernel_traits::Twin::SwitchedOff:
        return 1;
    case kernel_traits::Twin::Device:
        return 0;
    case kernel_traits::Twin::Measured:
        return k->measuredFlag ? *k->measuredFlag : 1;
    }
    return 1;
}

int MP_getKernelBorder(const char* kernel, const MP_Params* params)
{
    const traits::KernelTraits* k = kernel_traits::find(kernel);
    if (k == nullptr || params == nullptr)
        return MP_MAX_KERNEL_HEIGHT;
    return traits::border(*k, *params);
}

float MP_getLoopstepFactor(const char* kernel)
{
    const traits::KernelTraits* k = kernel_traits::find(kernel);
    return k && k->coarseLoopstep ? 0.9f : 1.0f;
}

int MP_getHDPackFactor(const char* kernelName, const MP_Params* params)
{
    const traits::KernelTraits* k = params ? kernel_traits::find(kernelName) : nullptr;
    return k ? MP_hdPackRows(static_cast<int>(k->hdPack), params) : 0;
}

// A border of 125 rows with multiplier 1 and exponent 1 gives 56 rows; at 8192 pixels per kernel
// pack that is 458752 pixels. Exponent 3 doubles it to 112 rows.
int MP_getPixelPerKernelPack(const char* kernel, const MP_Params* params)
{
    // Without a record the kernel is sized like an unknown one: border 500, unit multiplier and exponent 1.
    const traits::KernelTraits* k = params ? kernel_traits::find(kernel) : nullptr;
    const int borderRows = k ? traits::border(*k, *params) : MP_MAX_KERNEL_HEIGHT;
    // An unknown name with a record still takes the record's multiplier and exponent; both fall
    // back to 1 only without a record.
    const float unitMultiplier = params ? params->unit_kernel_multiplier : 1.0f;
    const float exponent = params ? params->kernel_exponent : 1.0f;

    const int b = MP_truncToInt(static_cast<float>(borderRows) * unitMultiplier);
    int rows = traits::rowsForBorder(b);
    if (b > 2)  // exponent 1 (circular footprint) keeps the rows; wider footprints widen the pack
        rows = MP_truncToInt((exponent + 1.0f) * 0.5f * static_cast<float>(rows));
    if (k != nullptr) {
        // A result of 0 or less leaves the rows found from the border in force. The clamp below
        // applies to both sources.
        const int hdRows = MP_hdPackRows(static_cast<int>(k->hdPack), params);
        if (hdRows > 0)
            rows = hdRows;
    }
    rows = std::clamp(rows, 2, 256);
    // Multiplied in 64 bits: 256 rows times 8388608 pixels is 2147483648, one above INT_MAX, and
    // is cut to INT_MAX below.
    const long long pixels = static_cast<long long>(rows) * MP_UI_GetMaxPixelPerKernelPack();
    return static_cast<int>(std::clamp<long long>(pixels, 0, INT_MAX));
}
