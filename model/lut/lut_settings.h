#pragma once
// The settings that shape a LUT before it is applied: 58 sliders, the colour model of the colour tones
// and the layer method, and the snapshot of LUT and settings that a render reads.
//
// Sliders hand on relative values, (value - minimum) / (maximum - minimum), 0..1; the engine's grading
// sees only these fractions. Slider 0 (intensity) weighs the whole result against the identity lattice;
// sliders 1..57 and the colour model are the engine's 58 grading values: sliders 1..26 are grading values
// 0..25, the colour model (0 HSL, 1 HSV) is value 26, sliders 27..57 are values 27..57. A grading value
// within 0.001 of its neutral value has no effect.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/lattice.h"

namespace lut {

constexpr int kSliderCount = 58;
constexpr int kColourSpaceValue = 26;  // grading value of the colour model
constexpr float kChangeThreshold = 0.001f;

// The four sections of the settings, as the LUT area groups them.
enum ESection : int { eParameter = 0, eBalance = 1, eColortone = 2, eProtect = 3 };

struct SSliderInfo {
    const char* name;       // the control's member name without "m_pLUT" and "Slider", e.g. "Brightness"
    const char* titleKey;   // translation key of the slider's title
    int minimum;
    int maximum;
    int defaultValue;       // in slider units
    ESection section;
    // Relative value of the default (the neutral value of a grading slider).
    float defaultRel() const { return float(defaultValue - minimum) / float(maximum - minimum); }
};

// The 58 sliders in record order: intensity, brightness, ..., protect organic.
const std::array<SSliderInfo, kSliderCount>& Sliders();

// Grading value index of slider s (1..57); -1 for the intensity slider.
constexpr int GradingIndexOfSlider(int s) { return s == 0 ? -1 : (s <= 26 ? s - 1 : s); }

struct SLUTSettings {
    std::array<float, kSliderCount> sliders{};  // relative values
    int colourSpace = 0;                        // 0 HSL, 1 HSV
    int layerMode = 0;                          // engine blend mode; 0 or less replaces the pixel

    // Every slider at its default, HSL, layer mode 0.
    static SLUTSettings Defaults();
    float intensity() const { return sliders[0]; }
    // The engine's 58 grading values (MP_LUT_GRADING_VALUES).
    void grading(float* k) const;
    bool operator==(const SLUTSettings& other) const = default;
};

// True when the relative value lies 0.001 or more away from the slider's default (the slider counts as
// moved for the section reset buttons).
bool OffDefault(int slider, float rel);

// A LUT with its settings as one render reads them; never changed after it is made.
struct SLUTSnapshot {
    int size = 0;               // 2..64
    std::vector<float> lattice; // 3 size^3 floats, the base lattice
    SLUTSettings settings;
};

// Computes the working lattice of a snapshot into output (room for 3 size^3 floats): the base lattice
// graded by the settings, every component clamped to 0..1. Returns the engine's code.
int GradeLattice(const SLUTSnapshot& snapshot, float* output);

}  // namespace lut
