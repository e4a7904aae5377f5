/*
 * Checks what the engine derives from a kernel name and a parameter record before a run: whether
 * the operator has an effect, needs the whole image or must stay on the processor, and how many
 * border rows, what loopstep factor and how many pixels per pack it gets. Each test walks a table
 * of cases, mostly building a record from a short list of control values, and compares the answer
 * with a fixed expectation. Near-miss names, null pointers and extreme values pin down the
 * fallbacks. The processor flags and the pack size are engine-wide, so the tests that change them
 * hold a guard that resets them on leaving.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/settings/calc.h"
#include "engine/exec/traits.h"

namespace {

// One control value, written to p[block][element] of the record.
struct Set {
    int block;
    int element;
    float value;
};

// A zeroed record at full size with a circular footprint and the given control values.
MP_Params recordWith(const std::vector<Set>& sets, float scale = 1.0f)
{
    // Value initialisation zeroes the whole record, so a control that is not listed is 0 and an
    // empty list gives the all-zero record. The scale, multiplier and exponent must then be set to
    // 1, since zero would not stand for full size.
    MP_Params r{};
    r.previewscalingfactor = scale;
    r.unit_kernel_multiplier = 1.0f;
    r.kernel_exponent = 1.0f;
    for (const Set& s : sets)
        r.p[s.block][s.element] = s.value;
    return r;
}

// An empty `op` gives the bare prefix, which is a different case from an empty name; tests that
// need "" or null pass it directly.
std::string kernel(const char* op) { return std::string("MP_calcPixel") + op; }

// Comparisons such as <= are false for NaN, so a NaN control must count as not neutral and keep
// its operator active.
const float kNaN = std::numeric_limits<float>::quiet_NaN();

// Six knots on the diagonal in control block 0.
std::vector<Set> diagonalCurve()
{
    // Knot j keeps x in element 2j and y in element 2j + 1, so knot 2 fills elements 4 and 5 with
    // 0.4. Overwriting element 5 with 0.45 therefore lifts that knot off the diagonal.
    std::vector<Set> sets;
    for (int j = 0; j < 6; ++j) {
        sets.push_back({0, 2 * j, 0.2f * j});
        sets.push_back({0, 2 * j + 1, 0.2f * j});
    }
    return sets;
}

// The entries of `b` come last and recordWith writes in list order, so they win over `a`:
// sliders(0, 5, 0.5f) plus {5, 0, 0.498f} leaves block 5 at 0.498.
std::vector<Set> plus(std::vector<Set> a, const std::vector<Set>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Sets element 0 of each block from `first` to `last`, both included, so sliders(0, 7, v) fills
// eight blocks.
std::vector<Set> sliders(int first, int last, float value)
{
    std::vector<Set> sets;
    for (int k = first; k <= last; ++k)
        sets.push_back({k, 0, value});
    return sets;
}

struct ActiveCase {
    const char* op;
    std::vector<Set> controls;
    int active;
};

TEST(KernelTraits, ActiveTestSkipsOnlyNeutralControls)
{
    // Many cases come in pairs on either side of a bound. For "LightShadow" the values 0.5 and
    // 0.499 are still neutral while 0.5 and 0.502 are not; 0.5002 on all eight sliders is neutral
    // for "ColorPalette" but active for "BWcorrection".
    const ActiveCase cases[] = {
        {"Sharpen", {}, 0},
        {"Sharpen", {{0, 0, 0.001f}, {2, 0, 0.001f}}, 0},  // bounds are inclusive
        {"Sharpen", {{0, 0, 0.0011f}}, 1},
        {"Sharpen", {{2, 0, 3.0f}}, 1},  // a blend mode keeps it active
        {"Sharpen", {{0, 0, kNaN}}, 1},
        {"AIHDRContrast", {}, 0},
        {"AIArtwork2", {{2, 0, 5.0f}}, 0},  // its layer control is block 5
        {"AIArtwork2", {{5, 0, 3.0f}}, 1},
        {"AIFairytale", {{4, 0, 1.0f}}, 1},
        {"AddGrain", {{3, 0, 1.0f}}, 1},
        {"RedEyes", {{1, 0, 1.0f}}, 1},
        {"LocalWhitebalance", {{0, 0, 1.0f}}, 0},  // its first slider does not enter
        {"ImageSmooth", {{3, 0, 1.0f}}, 1},
        {"ImageBloom", {{4, 0, 1.0f}}, 1},
        {"ColorMix", {{0, 0, 0.0005f}}, 1},  // threshold 0, not 0.001
        {"DeNoiseAverage", {{0, 0, 0.0005f}}, 0},
        {"LightShadow", {{0, 0, 1.0f}, {2, 0, 0.5f}, {3, 0, 0.499f}}, 0},
        {"LightShadow", {{0, 0, 1.0f}, {2, 0, 0.5f}, {3, 0, 0.502f}}, 1},
        {"LightShadow", {{0, 0, 0.99f}, {2, 0, 0.5f}, {3, 0, 0.5f}}, 1},
        {"manualbwpoint", {{1, 0, 1.0f}}, 0},
        {"manualbwpoint", {}, 1},
        {"RadialBlur", {{1, 0, 0.5f}}, 0},
        {"RadialBlur", {}, 1},
        {"ColorLightShadow", sliders(0, 1, 0.5f), 0},
        {"ColorBalance", sliders(0, 2, 0.5f), 0},
        {"ColorBalance", plus(sliders(0, 2, 0.5f), {{3, 0, 1.0f}}), 1},
        {"RYBHSL", sliders(0, 2, 0.5f), 0},
        {"BasicTools", plus(sliders(0, 2, 0.5f), {{4, 0, 2.0f}}), 1},
        {"HueExpose", sliders(0, 5, 0.5f), 0},
        {"HueExpose", plus(sliders(0, 5, 0.5f), {{5, 0, 0.498f}}), 1},
        {"ExtendedColorSpectrum", sliders(0, 7, 0.5f), 0},
        {"ColorPalette", sliders(0, 7, 0.5002f), 0},
        {"BWcorrection", sliders(0, 7, 0.5f), 0},
        {"BWcorrection", sliders(0, 7, 0.5002f), 1},  // the narrower band
        {"Whitebalance", {{0, 2, 0.8f}, {0, 3, 0.8005f}, {0, 4, 0.8f}}, 0},
        {"Whitebalance", {{0, 2, 0.8f}, {0, 3, 0.802f}, {0, 4, 0.8f}}, 1},
        {"ColorTemperature", {{0, 0, 0.3545f}}, 0},
        {"ColorTemperature", {{0, 0, 0.356f}}, 1},
        {"GradationLagrange", diagonalCurve(), 0},
        {"GradationHSVLagrange", plus(diagonalCurve(), {{0, 5, 0.45f}}), 1},
        {"LogGradationLagrange", plus(diagonalCurve(), {{1, 0, 7.0f}}), 1},
        {"SoftContrast", {{1, 0, 0.5f}}, 0},
        {"LocalContour", {}, 1},
        {"LocalContrast", {{1, 0, 0.25f}}, 0},
        {"ColorContrast", {{1, 0, 0.5f}}, 1},
        {"SoftRGBContrast", {}, 0},
        {"SoftRGBContrast", {{1, 0, 0.25f}}, 1},
        {"bwpoint", {}, 1},  // no neutral rule
        {"Sharpe", {}, 1},
        {"SharpenX", {}, 1},
    };
    for (const ActiveCase& c : cases) {
        SCOPED_TRACE(c.op);
        const MP_Params r = recordWith(c.controls);
        // The temporary string lives until the end of the full expression, so the pointer stays
        // valid during the call.
        EXPECT_EQ(MP_isOperatorActive(kernel(c.op).c_str(), &r), c.active);
    }
    // Without a usable name or record the answer is 1, so an operator is not skipped when its
    // neutrality cannot be judged.
    const MP_Params zero = recordWith({});
    EXPECT_EQ(MP_isOperatorActive("", &zero), 1);
    EXPECT_EQ(MP_isOperatorActive("MP_calcPixel", &zero), 1);
    EXPECT_EQ(MP_isOperatorActive(nullptr, &zero), 1);
    EXPECT_EQ(MP_isOperatorActive("MP_calcPixelSharpen", nullptr), 1);
}

TEST(KernelTraits, WholeImageKernelsMatchWholeNames)
{
    // Names are given whole here because the prefix is under test too: a missing or added last
    // letter, a different case or a dropped prefix each turns the match into 0.
    const struct {
        const char* name;
        int whole;
    } cases[] = {
        {"MP_calcPixelRAWGeometry", 1},   {"MP_calcPixelMotivFrame", 1}, {"MP_calcPixelRadialBlur", 1},
        {"MP_calcPixelLightPaint", 1},    {"MP_calcPixelGaussAura", 1},  {"MP_calcPixelMotiv", 0},
        {"MP_calcPixelMotivFram", 0},     {"MP_calcPixelMotivFrame2", 0}, {"MP_calcPixelmotivFrame", 0},
        {"mp_calcPixelMotivFrame", 0},    {"MotivFrame", 0},             {"MP_calcPixelSharpen", 0},
        {"MP_calcPixel", 0},              {"", 0},                       {nullptr, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name ? c.name : "(null)");
        EXPECT_EQ(MP_isWholeImageKernel(c.name), c.whole);
    }
}

// Puts the four global flags to 0 rather than to their earlier values, also when a test returns
// early, so that tests running later start with them off.
struct FlagGuard {
    ~FlagGuard()
    {
        forceCPU_MP_calcPixelSyntheticExposePicture = 0;
        forceCPU_MP_calcPixelColorSpaceConversion = 0;
        forceCPU_MP_calcPixelDeNoiseLumHD = 0;
        forceCPU_MP_calcPixelHDLumSharpen = 0;
    }
};

TEST(KernelTraits, ForceCpuFollowsFlagsOnlyForTheirKernels)
{
    FlagGuard guard;
    // Only the first four kernels follow the flags. "MaskHDLumSharpen" contains a flagged name yet
    // stays at 1 with the flags off, and "HDRfocusstackvar" differs from its pyramid relative, so
    // partial name matches would fail here.
    const struct {
        const char* op;
        int flagsOff;
        int flagsOn;
    } cases[] = {
        {"SyntheticExposePicture", 0, 1}, {"ColorSpaceConversion", 0, 1}, {"DeNoiseLumHD", 0, 1},
        {"HDLumSharpen", 0, 1},           {"Sharpen", 1, 1},              {"ColorIntensity", 1, 1},
        {"DeNoiseLumIterHD", 1, 1},       {"MaskHDLumSharpen", 1, 1},     {"ReExposePicture", 1, 1},
        {"bwpoint", 1, 1},                {"TMfattal", 1, 1},             {"ChromaticAberration", 0, 0},
        {"RadialBlur", 0, 0},             {"Warp", 0, 0},                 {"HDRsatlig", 0, 0},
        {"HDRfocusstackvar", 0, 0},       {"HDRfocusstackpyramidvar", 1, 1},
        {"Sharpe", 0, 0},                 {"", 0, 0},
    };
    // The whole table runs in both passes, so a flag that reached a kernel with a fixed answer
    // would show as a mismatch.
    for (int on = 0; on <= 1; ++on) {
        forceCPU_MP_calcPixelSyntheticExposePicture = on;
        forceCPU_MP_calcPixelColorSpaceConversion = on;
        forceCPU_MP_calcPixelDeNoiseLumHD = on;
        forceCPU_MP_calcPixelHDLumSharpen = on;
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.op) + (on ? " flags on" : " flags off"));
            EXPECT_EQ(MP_isForceCPUKernel(kernel(c.op).c_str()), on ? c.flagsOn : c.flagsOff);
        }
    }
    EXPECT_EQ(MP_isForceCPUKernel(nullptr), 0);
}

TEST(KernelTraits, BorderRowsByKernel)
{
    // `v` is the first control and `s` the preview scale. Fractions are cut off:
    // "ChromaticAberration" gives 15 at full size and 3 at a quarter, from 3.75. Not every border
    // scales: "HDRlinBlurHorVer" turns 7.9 into 7 even at scale 0.5, and "BokehLight" keeps 256 at
    // 0.1. Unknown names get 500.
    const struct {
        const char* op;
        float v;
        float s;
        int border;
    } cases[] = {
        {"TMfattal", 1.0f, 1.0f, 500},           {"TMfattal", 1.0f, 0.5f, 250},
        {"LocalContrast", 0.2f, 1.0f, 100},      {"RadialBlur", 1.0f, 1.0f, 200},
        {"HDRlinear", 0.5f, 1.0f, 25},           {"DeNoiseColor", 1.0f, 1.0f, 16},
        {"ChromaticAberration", 0.5f, 1.0f, 15}, {"ChromaticAberration", 0.5f, 0.25f, 3},
        {"HDRlinBlurHorVer", 7.9f, 0.5f, 7},     {"DirBlur", 0.0f, 0.25f, 125},
        {"StyleOrton", 1.0f, 0.5f, 50},          {"StyleHolga", 0.0f, 0.5f, 40},
        {"StyleButtercream", 0.0f, 1.0f, 50},    {"AddReflector", 0.0f, 1.0f, 25},
        {"Paintbrush", 0.0f, 1.0f, 5},           {"BokehLight", 0.0f, 0.1f, 256},
        {"U2HDLumSharpen", 0.0f, 1.0f, 100},     {"DeNoiseLumHD", 0.0f, 1.0f, 80},
        {"KernelRGBSharpen", 0.0f, 1.0f, 25},    {"AIMDSharpen", 0.0f, 1.0f, 16},
        {"Doppler", 0.0f, 1.0f, 10},             {"SubDeNoiseAverage", 0.0f, 1.0f, 2},
        {"MaskAISky", 1.0f, 1.0f, 1},            {"Mandelbrot", 1.0f, 1.0f, 1},
        {"bwpoint", 1.0f, 1.0f, 0},              {"LogGradationLagrange", 1.0f, 1.0f, 0},
        {"GradationLagrange", 0.0f, 1.0f, 500},  {"GradationHSVLagrange", 0.0f, 1.0f, 500},
        {"Sharpe", 0.0f, 1.0f, 500},             {"", 0.0f, 1.0f, 500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.op);
        const MP_Params r = recordWith({{0, 0, c.v}}, c.s);
        EXPECT_EQ(MP_getKernelBorder(kernel(c.op).c_str(), &r), c.border);
    }
    // A null record gives the border that a control of 1 has at full size.
    EXPECT_EQ(MP_getKernelBorder("MP_calcPixelTMfattal", nullptr), 500);
}

TEST(KernelTraits, BorderOfNaNOrHugeControlStaysDefined)
{
    // Converting NaN or an out-of-range float to int is undefined in C++, so the border must be
    // limited before the conversion: NaN becomes 0 and huge values stop at the ends of the int
    // range.
    MP_Params r = recordWith({{0, 0, kNaN}});
    EXPECT_EQ(MP_getKernelBorder("MP_calcPixelTMfattal", &r), 0);
    r.p[0][0] = 1e30f;
    EXPECT_EQ(MP_getKernelBorder("MP_calcPixelTMfattal", &r), INT_MAX);
    r.p[0][0] = -1e30f;
    EXPECT_EQ(MP_getKernelBorder("MP_calcPixelTMfattal", &r), INT_MIN);
}

TEST(KernelTraits, LoopstepFactorIsCoarserOnlyForWideToneMappers)
{
    // The comparison below is exact; 0.89999998f and 0.9f round to the same float. "TMfattalX"
    // shows that a longer name does not inherit the factor.
    const struct {
        const char* op;
        float factor;
    } cases[] = {
        {"TMfattal", 0.89999998f}, {"TMmeandiff", 0.9f}, {"TMiterAIU04", 0.9f}, {"TMsigmoid", 1.0f},
        {"TMintense", 1.0f},       {"Retinex", 1.0f},    {"Enhance", 1.0f},     {"TMfattalX", 1.0f},
        {"", 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.op);
        EXPECT_EQ(MP_getLoopstepFactor(kernel(c.op).c_str()), c.factor);
    }
    EXPECT_EQ(MP_getLoopstepFactor(""), 1.0f);
}

// The setting is saved when the guard is constructed, so the guard must exist before the first
// change.
struct PackSettingGuard {
    int saved = MP_UI_GetMaxPixelPerKernelPack();
    ~PackSettingGuard() { MP_UI_SetMaxPixelPerKernelPack(saved); }
};

TEST(KernelTraits, PixelsPerPackFromBorderExponentAndHdQuality)
{
    PackSettingGuard guard;
    MP_UI_SetMaxPixelPerKernelPack(8192);  // as the OpenCL manager sets it
    // `rows` is the expected result divided by the 8192 pixels of a pack row. Border times
    // multiplier gives b, and at exponent 1 the kernels without HD rows get fewer rows as b grows:
    // 128 at 0, 112 at 10, 96 at 11, 80 at 50, 56 at 128, 40 at 256 and 32 at 500.
    const struct {
        const char* name;
        float v;           // first control
        float quality;     // p[1][0], the HD quality slider
        float multiplier;  // unit_kernel_multiplier
        float exponent;
        int rows;
    } cases[] = {
        {"", 0.0f, 0.0f, 1.0f, 1.0f, 32},  // border 500
        {"MP_calcPixelLocalContrast", 0.2f, 0.0f, 0.5f, 1.0f, 80},  // border 100, b = 50
        {"MP_calcPixelPaintbrush", 0.0f, 0.0f, 1.0f, 3.0f, 224},    // border 5
        {"MP_calcPixelPaintbrush", 0.0f, 0.0f, 1.0f, 0.01f, 56},
        {"MP_calcPixelPaintbrush", 0.0f, 0.0f, 1.0f, 999.0f, 256},  // clamped
        {"MP_calcPixelDeNoiseAverage", 0.0f, 0.0f, 1.0f, 3.0f, 128},  // border 2: no exponent
        {"MP_calcPixelDeNoiseAverage", 0.0f, 0.0f, 5.0f, 1.0f, 112},  // b = 10
        {"MP_calcPixelDeNoiseAverage", 0.0f, 0.0f, 5.5f, 1.0f, 96},   // b = 11
        {"MP_calcPixelBokehBlur", 0.0f, 0.0f, 1.0f, 1.0f, 40},        // b = 256
        {"MP_calcPixelBokehBlur", 0.0f, 0.0f, 0.5f, 1.0f, 56},        // b = 128
        {"MP_calcPixelbwpoint", 0.0f, 0.0f, 1.0f, 1.0f, 128},         // border 0
        {"MP_calcPixelDeNoiseLumHD", 0.0f, 0.3f, 1.0f, 1.0f, 32},     // HD quality 3
        {"MP_calcPixelDeNoiseLumHD", 0.0f, 0.0f, 1.0f, 1.0f, 64},
        {"MP_calcPixelHDSharpen", 0.0f, 1.0f, 1.0f, 1.0f, 4},
        {"MP_calcPixelDeNoiseUHD", 0.0f, 0.0f, 1.0f, 1.0f, 4},
        {"MP_calcPixelDeNoiseLumU2HD", 0.0f, 0.25f, 1.0f, 1.0f, 16},  // quality 13
        {"MP_calcPixelU2HDLumSharpen", 0.0f, 1.0f, 1.0f, 1.0f, 8},
        {"MP_calcPixelMaskDeNoiseLumHD", 0.0f, 0.0f, 1.0f, 1.0f, 64},  // border 80, no HD rows
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MP_Params r = recordWith({{0, 0, c.v}, {1, 0, c.quality}});
        // recordWith leaves both fields at 1, so the case's values have to be written afterwards.
        r.unit_kernel_multiplier = c.multiplier;
        r.kernel_exponent = c.exponent;
        EXPECT_EQ(MP_getPixelPerKernelPack(c.name, &r), c.rows * 8192);
    }
    // With a record this kernel gets 128 rows for its border of 0; without one it falls back to
    // the 32 rows of the widest border.
    EXPECT_EQ(MP_getPixelPerKernelPack("MP_calcPixelbwpoint", nullptr), 32 * 8192);

    // The pixels of one pack row come from the engine setting.
    MP_UI_SetMaxPixelPerKernelPack(1000);
    // The row count stays at 32 and only the pixels per row change, giving 32000.
    EXPECT_EQ(MP_getPixelPerKernelPack("", nullptr), 32 * 1000);
}

}  // namespace
