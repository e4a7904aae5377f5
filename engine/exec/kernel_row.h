#pragma once
// One row per kernel: everything the engine knows about an image operator by its kernel name, kept in one
// place by the operator's family (engine/ops/<family>/kernels.cpp). The dispatcher joins the families'
// tables (dispatcher_table.cpp); the run-kernel operation's traits, the control traits and the OpenCL
// program's switch lines are answered from the rows, and the drivers take their layer and geometry blocks
// from their own row.
//
// A row is written as its name followed by the facts that differ from the defaults:
//     MP_ROW(MP_calcPixelmanualbwpoint).blocks(2, 3).neutralWhen(Neutral::ManualBwpoint).listed(1),
// MP_ROW takes the driver that bears the kernel's name, MP_ROW_AS a driver of another name, MP_ROW_PENDING
// a kernel whose driver is not written yet (it runs nothing and returns 0).

#include <cstddef>
#include <cstdint>
#include <string_view>

struct MP_Params;

// Operator driver: reads the source and the record, writes the whole destination, returns MP_SUCCESS,
// MP_OUTOFMEMORY (a work buffer could not be had) or MP_ZEROPOINTER (a buffer it needs is missing).
// It reports progress through MP_ReportProgress (engine/core/progress.h).
typedef int (*MP_KernelDriver)(int width, int height, unsigned short* source, unsigned short* destination,
                               int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

namespace kernel_traits {

// The prefix every kernel name begins with.
inline constexpr std::string_view kKernelPrefix = "MP_calcPixel";

// When an operator's controls leave the image as it is. Each rule names the condition that makes the
// operator neutral; the last condition of every rule is the operator's layer control (a blend mode other
// than plain replacement keeps the operator active), which is the row's layer block.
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

// The layer block the rule's last condition reads.
constexpr int layerBlockOf(Neutral rule)
{
    switch (rule) {
    case Neutral::Never:
        return -1;
    case Neutral::Off0And1:
    case Neutral::Whitebalance:
    case Neutral::Gradation:
        return 1;
    case Neutral::Off0And2:
    case Neutral::Off1And2:
    case Neutral::ColorMix:
    case Neutral::ManualBwpoint:
    case Neutral::RadialBlur:
    case Neutral::ColorLightShadow:
    case Neutral::ColorTemperature:
        return 2;
    case Neutral::Off0And3:
    case Neutral::Off1And3:
    case Neutral::ColorBalance:
    case Neutral::SoftContrast:
    case Neutral::LocalContrast:
    case Neutral::SoftRgbContrast:
        return 3;
    case Neutral::Off0And4:
    case Neutral::Off1And4:
    case Neutral::LightShadow:
    case Neutral::Hsl:
        return 4;
    case Neutral::Off0And5:
        return 5;
    case Neutral::HueShift:
        return 6;
    case Neutral::ColorPalette:
    case Neutral::BwCorrection:
        return 8;
    }
    return -1;
}

// The kernel's OpenCL twin and who may run it. A kernel without a usable twin runs on the processor.
enum class Twin : std::uint8_t {
    None,         // processor only
    Device,       // the device may run it
    Measured,     // the device may run it unless the start-up measured the processor faster (the row's flag)
    SwitchedOff,  // its kernel is left out of the program by a CL_DISABLE_Pixel switch; processor only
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

constexpr Border rows(int n) { return {BorderKind::Rows, float(n)}; }
constexpr Border radiusScaled(float k) { return {BorderKind::RadiusScaled, k}; }
constexpr Border radiusThirdScaled(float k) { return {BorderKind::RadiusThirdScaled, k}; }
constexpr Border radius() { return {BorderKind::Radius, 1.0f}; }
constexpr Border scaled(float k) { return {BorderKind::Scaled, k}; }

// Rows of an OpenCL pack fixed by the quality slider of the HD denoise and sharpen kernels.
enum class HdPack : std::uint8_t {
    None,
    Hd,    // quality 1..10: 64, 32, 16, 8 or 4 rows
    Uhd,   // 4 rows
    U2hd,  // quality 1..50: 16 rows below 15, else 8
};

}  // namespace kernel_traits

// A driver's control blocks: the layer control (blend mode, opacity) and the geometry control (the local
// shapes). -1: the operator has none.
struct MP_KernelBlocks {
    int layer;
    int geometry;
};

struct MP_KernelRow {
    const char* name = nullptr;          // "MP_calcPixel" + the operator
    MP_KernelDriver driver = nullptr;    // null while the operator's driver is not written
    std::int8_t layer = -1;              // control block of the layer control, -1 none
    std::int8_t geometryBlock = -1;      // control block of the geometry control, -1 none
    kernel_traits::Neutral neutral = kernel_traits::Neutral::Never;
    kernel_traits::Border border = {kernel_traits::BorderKind::Rows, 0.0f};
    bool wholeImage = false;             // reads across the whole image: never cut into stripes
    kernel_traits::Twin twin = kernel_traits::Twin::None;
    const int* measuredFlag = nullptr;   // Twin::Measured: 1 when the processor was measured faster
    bool coarseLoopstep = false;         // loop-step factor 0.9 instead of 1.0
    kernel_traits::HdPack hdPack = kernel_traits::HdPack::None;
    std::int8_t maskingCurve = -1;       // control block of the masking curve, -1 none
    std::int8_t category = 3;            // list category of the operator docks, 1..3
    bool mask = false;                   // one of the mask operators
    bool maskRemove = false;             // the mask-removal operator
    bool toneMapping = false;
    bool originalBlend = false;          // blends with the image as it was before the stack

    // The layer control sits in the block just before the geometry control, as in the catalogue's order.
    constexpr MP_KernelRow blocks(int layerBlock, int geometry) const
    {
        return with(&MP_KernelRow::layer, layerBlock).with(&MP_KernelRow::geometryBlock, geometry);
    }
    constexpr MP_KernelRow neutralWhen(kernel_traits::Neutral rule) const { return with(&MP_KernelRow::neutral, rule); }
    constexpr MP_KernelRow reads(kernel_traits::Border b) const { return with(&MP_KernelRow::border, b); }
    constexpr MP_KernelRow whole() const { return with(&MP_KernelRow::wholeImage, true); }
    constexpr MP_KernelRow device() const { return with(&MP_KernelRow::twin, kernel_traits::Twin::Device); }
    constexpr MP_KernelRow measured(const int* flag) const
    {
        return with(&MP_KernelRow::twin, kernel_traits::Twin::Measured).with(&MP_KernelRow::measuredFlag, flag);
    }
    constexpr MP_KernelRow switchedOff() const { return with(&MP_KernelRow::twin, kernel_traits::Twin::SwitchedOff); }
    constexpr MP_KernelRow coarse() const { return with(&MP_KernelRow::coarseLoopstep, true); }
    constexpr MP_KernelRow pack(kernel_traits::HdPack p) const { return with(&MP_KernelRow::hdPack, p); }
    constexpr MP_KernelRow curve(int block) const { return with(&MP_KernelRow::maskingCurve, block); }
    constexpr MP_KernelRow listed(int listCategory) const { return with(&MP_KernelRow::category, listCategory); }
    constexpr MP_KernelRow maskOperator() const { return with(&MP_KernelRow::mask, true); }
    constexpr MP_KernelRow removesMask() const { return with(&MP_KernelRow::maskRemove, true); }
    constexpr MP_KernelRow toneMapper() const { return with(&MP_KernelRow::toneMapping, true); }
    constexpr MP_KernelRow blendsOriginal() const { return with(&MP_KernelRow::originalBlend, true); }

    // A copy of the row with one fact changed; the chain of setters above reads as the row's description.
    template <class T, class V>
    constexpr MP_KernelRow with(T MP_KernelRow::*member, V value) const
    {
        MP_KernelRow r = *this;
        r.*member = static_cast<T>(value);
        return r;
    }
};

#define MP_ROW(driver) MP_KernelRow{#driver, driver}
#define MP_ROW_AS(name, ...) MP_KernelRow{#name, __VA_ARGS__}
#define MP_ROW_PENDING(name) MP_KernelRow{#name, nullptr}

// Drivers that differ only in a form (a colour model, a weighting) share one body,
// Run(form, width, height, source, destination, params); a family's row names the instance of each form,
// as in MP_ROW_AS(MP_calcPixelAnalogHSVGrain, MP_FormDriver<MP_calcAnalogGrain, MP_GrainForm::Hsv>).
template <auto Run, auto Form>
int MP_FormDriver(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                  MP_Params* params)
{
    return Run(Form, width, height, source, destination, params);
}

// One family's rows.
struct MP_KernelSection {
    const MP_KernelRow* entries;
    int count;
};

template <std::size_t N>
constexpr MP_KernelSection MP_KernelSectionOf(const MP_KernelRow (&rows)[N])
{
    return {rows, static_cast<int>(N)};
}

namespace kernel_traits {

constexpr bool isNameChar(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

constexpr bool isBlock(int b) { return b >= -1 && b < 11; }

// The checks a family's table passes at compile time (static_assert(kernel_traits::wellFormed(kRows))):
// every name is "MP_calcPixel" + letters and digits and occurs once in the family; blocks lie in the
// record; a neutral rule reads the row's layer block; the category is 1..3.
// Names shared between families are refused when the dispatcher joins the tables (consistency test).
template <std::size_t N>
constexpr bool wellFormed(const MP_KernelRow (&rows)[N])
{
    for (std::size_t i = 0; i < N; ++i) {
        const MP_KernelRow& r = rows[i];
        if (r.name == nullptr)
            return false;
        const std::string_view name(r.name);
        if (!name.starts_with(kKernelPrefix) || name.size() == kKernelPrefix.size())
            return false;
        for (char c : name.substr(kKernelPrefix.size())) {
            if (!isNameChar(c))
                return false;
        }
        for (std::size_t j = 0; j < i; ++j) {
            if (name == std::string_view(rows[j].name))
                return false;
        }
        if (!isBlock(r.layer) || !isBlock(r.geometryBlock) || !isBlock(r.maskingCurve))
            return false;
        if (r.neutral != Neutral::Never && layerBlockOf(r.neutral) != r.layer)
            return false;
        if (r.category < 1 || r.category > 3)
            return false;
    }
    return true;
}

}  // namespace kernel_traits

// The layer and geometry blocks of the kernel's row ({-1, -1} for a name without a row). Drivers pass
// their own name (__func__), so the blocks are written once, in the row.
MP_KernelBlocks MP_GetKernelBlocks(const char* kernelName);
