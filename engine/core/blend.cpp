/*
 * Supplies the data by which blend modes are named and listed, and blends whole rows of RGB
 * pixels. The name table is indexed by mode number, and its null entries also decide which numbers
 * count as modes, so lookup and validity test cannot disagree. The list order is a separate table
 * that holds mode numbers, not names. The row blend picks a formula once per row and runs it
 * through one shared loop template; modes without such a loop go pixel by pixel through
 * MP_calcLayerMethodOpacity.
 */
#include "engine/core/blend.h"

#include <bit>
#include <cstdint>

#include "engine/core/blendrow.h"
#include "engine/core/vectorclones.h"

namespace blend {

// Keys by mode number; the numbers 48, 49 and 59 are no mode.
const char* const kKeys[MP_BLENDMODE_MAX + 1] = {
    "Blendmode Normal",
    "Blendmode Aufhellen",
    "Blendmode Abdunkeln",
    "Blendmode Multiplizieren",
    "Blendmode Durchschnitt",
    "Blendmode Länge",
    "Blendmode Doppelte Stärke",
    "Blendmode Differenz",
    "Blendmode Negation",
    "Blendmode Negativ Multiplizieren",
    "Blendmode Ausschluss",  // 10
    "Blendmode Quadratische Division",
    "Blendmode Weiches Licht",
    "Blendmode Hartes Licht",
    "Blendmode Farbig abwedeln",
    "Blendmode Farbig nachbelichten",
    "Blendmode Linear abwedeln",
    "Blendmode Linear nachbelichten",
    "Blendmode Lineares Licht",
    "Blendmode Strahlendes Licht",
    "Blendmode Lichtpunkt",  // 20
    "Blendmode Harte Mischung",
    "Blendmode Reflektieren",
    "Blendmode Leuchten",
    "Blendmode Phoenix",
    "Blendmode Division",
    "Blendmode Kubisch",
    "Blendmode Euklidisch",
    "Blendmode Farbe expandieren",
    "Blendmode Farbe komprimieren",
    "Blendmode Überblenden",  // 30
    "Blendmode Invers Addieren",
    "Blendmode Schatten dominieren",
    "Blendmode Mitteltöne dominieren",
    "Blendmode Lichter dominieren",
    "Blendmode Graustufen dominieren",
    "Blendmode Farben dominieren",
    "Blendmode Rotkanal",
    "Blendmode Grünkanal",
    "Blendmode Blaukanal",
    "Blendmode kein Rotkanal",  // 40
    "Blendmode kein Grünkanal",
    "Blendmode kein Blaukanal",
    "Blendmode tiefe Schatten",
    "Blendmode helle Lichter",
    "Blendmode Addieren",
    "Blendmode begrenzt Addieren",
    "Blendmode Differenz Addieren",
    nullptr,
    nullptr,
    "Blendmode HSV Farbton",  // 50
    "Blendmode HSV Sättigung",
    "Blendmode HSV Farbe",
    "Blendmode HSV Luminanz",
    "Blendmode HSV Geometrisch",
    "Blendmode HSV Minimum Luminanz",
    "Blendmode HSV Maximum Luminanz",
    "Blendmode HSV Minimum Farbe",
    "Blendmode HSV Maximum Farbe",
    nullptr,
    "Blendmode HSL Farbton",  // 60
    "Blendmode HSL Sättigung",
    "Blendmode HSL Farbe",
    "Blendmode HSL Luminanz",
    "Blendmode HSL Geometrisch",
    "Blendmode HSL Minimum Luminanz",
    "Blendmode HSL Maximum Luminanz",
    "Blendmode HSL Minimum Farbe",
    "Blendmode HSL Maximum Farbe",
    "Blendmode Luminanzdifferenz begrenzen",
    "Blendmode Sättigungsdifferenz begrenzen",  // 70
    "Blendmode Neutralgrau erhalten",
    "Blendmode RGB Differenz begrenzen",
    "Blendmode Rot Differenz begrenzen",
    "Blendmode Grün Differenz begrenzen",
    "Blendmode Blau Differenz begrenzen",
    "Blendmode Warme Töne schützen",
    "Blendmode Nur warme Töne",
    "Blendmode Kühle Töne schützen",
    "Blendmode Nur Kühle Töne",
    "Blendmode Organisches Grün schützen",  // 80
    "Blendmode Nur Organisches Grün",
    "Blendmode Schatten/Midtone dominieren",
    "Blendmode Midtone/Lichter dominieren",
    "Blendmode tiefe Schatten schuetzen",
    "Blendmode Schatten schuetzen",
    "Blendmode Mitteltoene schuetzen",
    "Blendmode Lichter schuetzen",
    "Blendmode helle Lichter schuetzen",
    "Blendmode Rot-Blau Differenz tauschen",
    "Blendmode Rot-Gruen Differenz tauschen",  // 90
    "Blendmode Gruen-Blau Differenz tauschen",
    "Blendmode Dreifache Stärke",
    "Blendmode Lineares Licht Invers",
    "Blendmode Phoenix Strong",
    "Blendmode Division Invers",
    "Blendmode Rot einmischen",
    "Blendmode Gruen einmischen",
    "Blendmode Blau einmischen",
    "Blendmode Hell Multiplizieren",
    "Blendmode Invers Addieren Invers",  // 100
    "Blendmode Komplementaer addieren",
    "Blendmode Logarithmisch",
    "Blendmode Farbig abwedeln Invers",
    "Blendmode Farbig nachbelichten Invers",
    "Blendmode Farbe isolieren",
};

}  // namespace blend

#define SEP MP_BLENDMODE_SEPARATOR
// A position here is not a mode number: position 3 holds mode 4 and position 4 a separator. A new
// mode needs an entry here as well as a key, and MP_BLENDMODE_LIST_LENGTH must grow with it. With
// too few initialisers the tail would be filled with zeros, which read as "Normal".
const int MP_blendModeListOrder[MP_BLENDMODE_LIST_LENGTH] = {
    0, 1, 2, 4, SEP,
    45, 46, 47, 101, SEP,
    3, 99, 5, 6, 92, 102, 26, 27, 30, SEP,
    7, 8, 10, 31, 100, SEP,
    9, 12, 13, 18, 93, 19, 20, SEP,
    14, 15, 103, 104, 16, 17, SEP,
    22, 23, 28, 29, 105, 21, SEP,
    11, 24, 94, 25, 95, SEP,
    43, 32, 82, 33, 83, 34, 44, SEP,
    84, 85, 86, 87, 88, SEP,
    35, 36, SEP,
    37, 38, 39, SEP,
    40, 41, 42, SEP,
    96, 97, 98, SEP,
    89, 90, 91, SEP,
    50, 51, 52, 53, SEP,
    54, 55, 56, 57, 58, SEP,
    60, 61, 62, 63, SEP,
    64, 65, 66, 67, 68, SEP,
    71, 69, 70, SEP,
    72, 73, 74, 75, SEP,
    76, 77, 78, 79, 80, 81,
};
#undef SEP

// Derived from the key table: 58 gives 1, 59 gives 0 because its entry is null, and 106 gives 0
// because it is out of range.
int MP_isBlendMode(int mode) { return MP_getBlendModeKey(mode) != nullptr ? 1 : 0; }

const char* MP_getBlendModeKey(int mode)
{
    // The separator value -1 from the list order ends here too, so a caller walking the list gets
    // nullptr for it instead of a read before the table.
    if (mode < 0 || mode > MP_BLENDMODE_MAX)
        return nullptr;
    return blend::kKeys[mode];
}

namespace blend {

// A per-channel mode f(s, e) over count channels, then the mix by the opacity (only below 1) and the clamp,
// in the order of MP_calcLayerMethodOpacity. The opacity test sits outside the loops, so each loop is
// branch-free and vectorises.
// a where c holds, else b, as a choice of bits: both values exist beforehand, so the loops around it keep
// no branch (a conditional of two float expressions would leave one of them inside a branch).
inline float pick(bool c, float a, float b)
{
    // Unsigned subtraction wraps: true gives 0 - 1 = 0xFFFFFFFF, which keeps all bits of a, and
    // false gives 0, which keeps all bits of b.
    const uint32_t m = 0u - static_cast<uint32_t>(c);
    return std::bit_cast<float>((std::bit_cast<uint32_t>(a) & m) | (std::bit_cast<uint32_t>(b) & ~m));
}

// On entry e holds the second operand, and each result overwrites it in place. Since s and e are
// declared __restrict, they must not overlap. Each lambda has its own type, so every mode gets its
// own instance of the loops.
template <class Mode>
inline void channelRow(const float* __restrict s, float* __restrict e, int count, float opacity, Mode f)
{
    // An opacity of 1 or more skips the mix, so values above 1 act like 1.
    if (opacity < 1.0f) {
        for (int i = 0; i < count; ++i)
            e[i] = MP_twUnit(MP_twMix(s[i], f(s[i], e[i]), opacity));
    } else {
        for (int i = 0; i < count; ++i)
            e[i] = MP_twUnit(f(s[i], e[i]));
    }
}

}  // namespace blend

// The formulas below repeat those of MP_calcLayerMethodOpacity and must give the same bits, so a
// change to one of these modes there has to be made here too, down to the order of the float
// operations. With n of 0 nothing is read or written.
MP_VECTOR_CLONES void MP_calcLayerMethodOpacityRow(const float* s, float* e, int n, int mode, float opacity)
{
    using blend::channelRow;
    // These modes treat the channels independently, so the row is one flat run of floats: 2 pixels
    // give 6. The product must fit an int, which limits n to 715827882.
    const int count = 3 * n;
    switch (mode) {
    case 0:
        // The result is e itself, yet the call is still needed: it mixes s in below full opacity
        // and clamps e otherwise.
        channelRow(s, e, count, opacity, [](float, float ev) { return ev; });
        return;
    case 1:
        channelRow(s, e, count, opacity, [](float sv, float ev) { return MP_twMax(sv, ev); });
        return;
    case 2:
        channelRow(s, e, count, opacity, [](float sv, float ev) { return MP_twMin(sv, ev); });
        return;
    case 3:
        channelRow(s, e, count, opacity, [](float sv, float ev) { return sv * ev; });
        return;
    case 4:
        channelRow(s, e, count, opacity, [](float sv, float ev) { return (sv + ev) * 0.5f; });
        return;
    case 9:
        channelRow(s, e, count, opacity, [](float sv, float ev) { return 1.0f - (1.0f - sv) * (1.0f - ev); });
        return;
    // Both formulas are computed for every sample and pick selects one. For ev = 0.8, sv = 0.25
    // gives 2 * 0.25 * 0.8 = 0.4, and sv = 0.75 gives 1 - 2 * 0.25 * 0.2 = 0.9. At sv = 0.5 both
    // come to ev, so there is no jump at the switch.
    case 13:
        channelRow(s, e, count, opacity, [](float sv, float ev) {
            return blend::pick(sv <= 0.5f, 2.0f * sv * ev, 1.0f - 2.0f * (1.0f - sv) * (1.0f - ev));
        });
        return;
    // Every other number lands here, including those that are no mode, since the row function does
    // not check. The call gets a whole pixel of three floats, which modes that combine channels
    // need.
    default:
        for (int p = 0; p < n; ++p)
            MP_calcLayerMethodOpacity(s + 3 * p, e + 3 * p, mode, opacity);
        return;
    }
}
