/*
 * Defines the slider table and turns slider positions into the values that the engine grades with.
 * The table supplies range, default and section by slider index; Defaults and OffDefault derive
 * their relative values from it, while grading rearranges a settings object's values for the
 * engine. GradeLattice ties these together for one snapshot, passing the intensity separately from
 * the other values.
 */
#include "model/lut/lut_settings.h"

#include <cmath>

#include "engine/core/codes.h"

namespace lut {

namespace {

// The range is symmetric around 0, so the default has the relative value 100 / 200 = 0.5, and one
// unit moves it by 0.005.
constexpr SSliderInfo Pct(const char* name, const char* key, ESection section)
{
    return {name, key, -100, 100, 0, section};
}
constexpr SSliderInfo Deg(const char* name, const char* key, ESection section)
{
    return {name, key, -180, 180, 0, section};
}
// Colour temperatures: 1000..14500 K, neutral at 5777 K (relative 0.35385185).
constexpr SSliderInfo Kelvin(const char* name, const char* key)
{
    return {name, key, 1000, 14500, 5777, eBalance};
}
constexpr SSliderInfo Protect(const char* name, const char* key) { return {name, key, 0, 100, 0, eProtect}; }

// The position in this table is the slider's index in SLUTSettings and decides its grading value,
// so entries must not be reordered or inserted on their own. Index 0 must stay the intensity and
// index 26 the last balance slider, since the colour tones start at 27, where GradingIndexOfSlider
// changes its rule.
constexpr std::array<SSliderInfo, kSliderCount> kSliders = {{
    {"Intensity", "LUT Intensity", 0, 100, 100, eParameter},
    Pct("Brightness", "LUT Brightness", eParameter),
    Pct("Contrast", "LUT Contrast", eParameter),
    Pct("Saturation", "LUT Saturation", eParameter),
    {"Compression", "LUT Compression", 0, 100, 0, eParameter},
    {"Whitepoint", "LUT Whitepoint", 50, 100, 100, eParameter},
    {"Blackpoint", "LUT Blackpoint", 0, 50, 0, eParameter},
    Pct("BalanceShadows", "LUT balance black", eBalance),
    Pct("BalanceLights", "LUT balance white", eBalance),
    Pct("BalanceRed", "LUT balance red", eBalance),
    Pct("BalanceGreen", "LUT balance green", eBalance),
    Pct("BalanceBlue", "LUT balance blue", eBalance),
    Kelvin("BalanceColortemp", "LUT balance colortemp"),
    Deg("BalanceHue", "LUT balance hue", eBalance),
    Deg("BalanceRybHue", "LUT balance rybhue", eBalance),
    Pct("BalanceShadowRed", "LUT balance Shadow red", eBalance),
    Pct("BalanceShadowGreen", "LUT balance Shadow green", eBalance),
    Pct("BalanceShadowBlue", "LUT balance Shadow blue", eBalance),
    Kelvin("BalanceShadowColortemp", "LUT balance Shadow colortemp"),
    Deg("BalanceShadowHue", "LUT balance shadow hue", eBalance),
    Deg("BalanceShadowRybHue", "LUT balance shadow rybhue", eBalance),
    Pct("BalanceLightRed", "LUT balance Light red", eBalance),
    Pct("BalanceLightGreen", "LUT balance Light green", eBalance),
    Pct("BalanceLightBlue", "LUT balance Light blue", eBalance),
    Kelvin("BalanceLightColortemp", "LUT balance Light colortemp"),
    Deg("BalanceLightHue", "LUT balance light hue", eBalance),
    Deg("BalanceLightRybHue", "LUT balance light rybhue", eBalance),
    Deg("ColortoneRed", "LUT colortone red", eColortone),
    Pct("ColortoneRedS", "LUT colortone red Saturation", eColortone),
    Pct("ColortoneRedV", "LUT colortone red Brightness", eColortone),
    Pct("ColortoneRedC", "LUT colortone red Contrast", eColortone),
    Deg("ColortoneYellow", "LUT colortone yellow", eColortone),
    Pct("ColortoneYellowS", "LUT colortone yellow Saturation", eColortone),
    Pct("ColortoneYellowV", "LUT colortone yellow Brightness", eColortone),
    Pct("ColortoneYellowC", "LUT colortone yellow Contrast", eColortone),
    Deg("ColortoneGreen", "LUT colortone green", eColortone),
    Pct("ColortoneGreenS", "LUT colortone green Saturation", eColortone),
    Pct("ColortoneGreenV", "LUT colortone green Brightness", eColortone),
    Pct("ColortoneGreenC", "LUT colortone green Contrast", eColortone),
    Deg("ColortoneCyan", "LUT colortone cyan", eColortone),
    Pct("ColortoneCyanS", "LUT colortone cyan Saturation", eColortone),
    Pct("ColortoneCyanV", "LUT colortone cyan Brightness", eColortone),
    Pct("ColortoneCyanC", "LUT colortone cyan Contrast", eColortone),
    Deg("ColortoneBlue", "LUT colortone blue", eColortone),
    Pct("ColortoneBlueS", "LUT colortone blue Saturation", eColortone),
    Pct("ColortoneBlueV", "LUT colortone blue Brightness", eColortone),
    Pct("ColortoneBlueC", "LUT colortone blue Contrast", eColortone),
    Deg("ColortonePurple", "LUT colortone purple", eColortone),
    Pct("ColortonePurpleS", "LUT colortone purple Saturation", eColortone),
    Pct("ColortonePurpleV", "LUT colortone purple Brightness", eColortone),
    Pct("ColortonePurpleC", "LUT colortone purple Contrast", eColortone),
    Protect("ProtectLights", "LUT protect lights"),
    Protect("ProtectMidtones", "LUT protect mintones"),
    Protect("ProtectShadows", "LUT protect shadows"),
    Protect("ProtectSaturation", "LUT protect saturation"),
    Protect("ProtectSkin", "LUT protect skin"),
    Protect("ProtectSky", "LUT protect sky"),
    Protect("ProtectOrganic", "LUT protect organic"),
}};

}  // namespace

const std::array<SSliderInfo, kSliderCount>& Sliders() { return kSliders; }

// A plain SLUTSettings has every slider at relative 0, its minimum, which for brightness means
// -100; neutral settings come from here. Colour model and layer mode keep their member
// initialisers.
SLUTSettings SLUTSettings::Defaults()
{
    SLUTSettings s;
    for (int i = 0; i < kSliderCount; ++i) s.sliders[size_t(i)] = kSliders[size_t(i)].defaultRel();
    return s;
}

// k needs room for 58 values, and each one is written. Sliders 1 to 26 move down to 0 to 25 and
// sliders 27 to 57 keep their index, which leaves slot 26 free for the colour model. Intensity and
// layer mode are not part of k.
void SLUTSettings::grading(float* k) const
{
    for (int s = 1; s < kSliderCount; ++s) k[GradingIndexOfSlider(s)] = sliders[size_t(s)];
    k[kColourSpaceValue] = float(colourSpace);
}

// The slider must be a valid index, 0 to 57. The threshold is relative, so its size in slider
// units depends on the range: one degree of 360 is 0.0028 and counts as moved, but a colour
// temperature has to be 14 K off, since 13 / 13500 is only 0.00096.
bool OffDefault(int slider, float rel)
{
    return std::fabs(rel - kSliders[size_t(slider)].defaultRel()) >= kChangeThreshold;
}

int GradeLattice(const SLUTSnapshot& snapshot, float* output)
{
    // The engine gets a bare pointer, so a lattice whose length does not match its size is refused
    // before anything is read or written; output then stays as it was.
    if (snapshot.lattice.size() != size_t(MP_LUTLatticeFloats(snapshot.size))) return MP_NORESOLUTION;
    float k[MP_LUT_GRADING_VALUES];
    snapshot.settings.grading(k);
    return MP_calcLUTtoLUTCalc(snapshot.size, snapshot.lattice.data(), output, snapshot.settings.intensity(), k);
}

}  // namespace lut
