#pragma once
// One record of answers per kernel name that the processor dispatcher knows: whether its controls are
// neutral, whether it needs the whole image or the processor, its border rows, its loop-step factor, its
// OpenCL pack rule and its control indexes and classes. The records are compile-time data sorted by
// name; a lookup is a binary search over a few hundred entries, so no table is built at run time and
// every thread may ask at any moment.

#include <cstdint>
#include <string_view>

namespace kernel_traits {

// The prefix every kernel name begins with; the records are keyed by the rest of the name.
inline constexpr std::string_view kKernelPrefix = "MP_calcPixel";

// When an operator's controls leave the image as it is. Each rule names the condition that makes the
// operator neutral; the last condition of every rule is the operator's layer control (a blend mode other
// than plain replacement keeps the operator active).
enum class Neutral : std::uint8_t {
    Never,             // no rule: always active
    Off0And2,          // p[0][0] <= 0.001 and p[2][0] <= 0.001
    Off0And5,
    Off0And4,
    Off0And3,
    Off0And1,
    Off1And2,
    Off1And3,
    Off1And4,
    ColorMix,          // p[0][0] <= 0 (not 0.001) and p[2][0] <= 0.001
    LightShadow,
    ManualBwpoint,
    RadialBlur,
    ColorLightShadow,
    ColorBalance,
    Hsl,
    HueShift,
    ColorPalette,
    BwCorrection,
    Whitebalance,
    ColorTemperature,
    Gradation,
    SoftContrast,
    LocalContrast,
    SoftRgbContrast,
};

// Whether the kernel must run on the processor. Four kernels follow a flag that the start-up measurement
// sets; every other kernel of the dispatcher is either always forced or never.
enum class ForceCpu : std::uint8_t {
    Always,
    Never,
    SyntheticExposePicture,
    ColorSpaceConversion,
    DeNoiseLumHD,
    HDLumSharpen,
};

// Rows above and below an output row that the kernel reads; v is the first control p[0][0], s the
// preview scaling factor. Products are single precision in the order given, then truncated.
enum class BorderKind : std::uint8_t {
    Rows,               // factor rows
    RadiusScaled,       // v * factor * s
    RadiusThirdScaled,  // v * factor / 3 * s
    Radius,             // v
    Scaled,             // s * factor
};

struct Border {
    BorderKind kind;
    float factor;
};

// Rows of an OpenCL pack fixed by the quality slider of the HD denoise and sharpen kernels.
enum class HdPack : std::uint8_t {
    None,
    Hd,    // quality 1..10: 64, 32, 16, 8 or 4 rows
    Uhd,   // 4 rows
    U2hd,  // quality 1..50: 16 rows below 15, else 8
};

struct KernelTraits {
    std::string_view name;  // without the prefix
    Neutral neutral = Neutral::Never;
    bool wholeImage = false;
    ForceCpu forceCpu = ForceCpu::Always;
    Border border = {BorderKind::Rows, 0.0f};
    bool coarseLoopstep = false;  // loop-step factor 0.9 instead of 1.0
    HdPack hdPack = HdPack::None;
    std::int8_t maskingCurve = -1;  // control block of the masking curve, -1 none
    std::int8_t geometry = -1;      // control block of the geometry control, -1 none
    std::int8_t category = 3;       // list category of the operator docks, 1..3
    bool mask = false;
    bool maskRemove = false;
    bool toneMapping = false;
    bool originalBlend = false;
};

// The record whose full name ("MP_calcPixel" + its name) equals kernel byte for byte, or nullptr: a
// name that is only the beginning of a listed one, or that continues past it, selects nothing. A null
// pointer is treated as the empty name.
const KernelTraits* find(const char* kernel);

}  // namespace kernel_traits
