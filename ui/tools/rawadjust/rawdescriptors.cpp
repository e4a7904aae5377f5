/*
 * Holds the fixed tables that describe the RAW panel's value controls, and converts between a
 * control's whole-number position and the fraction kept in a settings set. Three descriptor
 * containers fill themselves from static rows when constructed; CRawModuleValueContainer creates
 * and owns one of each. Lookups and the default set then read those descriptors, searching sliders
 * before spin boxes. Item ids tie a row to a control, while the value enums tie it to a slot in
 * SRawModuleData, so the two kinds of number must not be mixed.
 */
#include "ui/tools/rawadjust/rawdescriptors.h"

#include <QColor>
#include <algorithm>
#include <cmath>

#include "model/raw_module_content.h"

// Maps a control position linearly onto 0..1, relative to its own range. The temperature slider
// runs 1000..14500, so 5700 becomes 4700 / 13500, about 0.348. The result has meaning only
// together with that min and max, and RawFractionToControl needs the same pair to get the position
// back.
float RawControlToFraction(int value, int min, int max)
{
    // The width is taken as an integer first, so the check below can test it exactly before it
    // becomes a divisor.
    const int range = max - min;
    // An empty or reversed range has no positions to tell apart, so it yields 0 and the division
    // below is not reached. RawFractionToControl answers the same case with min, which keeps the
    // two functions consistent.
    if (range <= 0) return 0.0f;
    // Both operands are converted to float before dividing; integer division would turn every
    // position below max into 0. The clamp pins positions outside the range to its ends: on
    // 0..100, a value of 120 gives 1.0 and -5 gives 0.0.
    return std::clamp(float(value - min) / float(range), 0.0f, 1.0f);
}

// Inverse of RawControlToFraction: scales the fraction to the range, rounds to the nearest whole
// position and limits the result to min..max. A position stored as a fraction is meant to come
// back as the same position, which is why it rounds and does not truncate.
int RawFractionToControl(float fraction, int min, int max)
{
    // Returns before std::clamp is reached, because clamp requires its lower bound not to exceed
    // its upper one. With equal bounds min is the single possible position anyway.
    if (max <= min) return min;
    // NaN has to be replaced before the arithmetic. It compares false with everything, so it would
    // pass through the clamp unchanged, and converting it to int is undefined. Treated as 0, it
    // puts the control at min.
    const float f = std::isnan(fraction) ? 0.0f : fraction;
    // The scaling is done in double so that it adds no noticeable error to the float it starts
    // from. The fraction is not limited here: 1.2 on 0..100 gives 120 at this point and is cut
    // back to 100 by the final clamp.
    const double v = double(min) + double(max - min) * double(f);
    // Rounds halves away from zero on both sides, so ranges centred on 0 behave symmetrically. On
    // -10..10 a fraction of 0.625 gives 2.5 and then 3, and 0.375 gives -2.5 and then -3. Rounding
    // also absorbs float error: 5700 on the temperature range may come back a hair below 5700, and
    // a plain cast would then show 5699.
    const double rounded = v >= 0.0 ? std::floor(v + 0.5) : std::ceil(v - 0.5);
    // The clamp runs while the number is still a double, because converting a double too large for
    // int is undefined. An infinite fraction therefore ends at min or max as well.
    return int(std::clamp(rounded, double(min), double(max)));
}

// Decides by the shorter side whether a control makes sense for an image of this size. With a
// limit of 250, an image of 4000 x 200 does not suit, while 250 x 250 just does.
bool SRawModuleValueDescBase::SuitsImage(int width, int height) const
{
    // Zero or a negative limit, written as -1 in the tables, means no restriction. It is tested
    // before the size, so such a control suits even an image whose width or height is 0.
    if (iMinImageSide <= 0) return true;
    // For a control that has a limit, an empty or unknown size counts as unsuitable. The
    // comparison is inclusive, so a shorter side equal to the limit is enough.
    return width > 0 && height > 0 && std::min(width, height) >= iMinImageSide;
}

// Registers the descriptor's value as active with the shared content manager. Float and bool
// values go through different manager calls, hence one specialisation per enum type. A full
// specialisation is an ordinary function to the linker, so its body belongs in one source file
// unless it is marked inline.
template <>
void SRawModuleValueDesc<SRawModuleData::EValueFloat>::ActivateValue()
{
    // What is passed is the value enum, not the item id. The manager is one shared instance, so
    // the registration outlives this descriptor and is seen by everything else that uses the
    // manager.
    CRawModuleContentManagement::Instance().AddActiveFloatValue(eValue);
}

// The switch counterpart of the float version, used by the check box descriptors. It hands its
// value to the manager's list for bool values, so the two enum types stay apart.
template <>
void SRawModuleValueDesc<SRawModuleData::EValueBool>::ActivateValue()
{
    CRawModuleContentManagement::Instance().AddActiveBoolValue(eValue);
}

// Builds the slider descriptors by walking a static table and appending one descriptor per row in
// table order. Adding a slider means adding a row with an unused item id and a value no other row
// writes; the loop at the end needs no change. Ids 1 to 3 belong to the spin boxes, 87 and 101 to
// the check boxes, and 4, 72 and 76 appear in none of the three tables.
CRawModuleSliderDescContainer::CRawModuleSliderDescContainer()
{
    using R = SRawModuleData;
    // Item, minimum image side, value, range, default, unit, gradient; then title, low and high end
    // texts and tool tip, translated once here. Units and gradients are shown as they are.
    struct SRow {
        // The item id is the key under which the panel's group layouts and the lookups find the
        // slider. minSide is the shortest image side for which the control is offered, as
        // SuitsImage tests it; -1 means any size. Clarity asks for 500, for example, and denoise
        // for 10.
        int item, minSide;
        // The slot in SRawModuleData that this slider reads and writes. Every row names a
        // different one; two rows sharing a slot would overwrite each other's default in
        // DefaultData.
        R::EValueFloat value;
        // Range and default are in control positions, while the data set holds fractions.
        // Intensity runs -100..300 with default 100, which is (100 + 100) / 400 = 0.5. Changing
        // min or max therefore changes what an existing fraction means: 0.5 is 100 on that range
        // but 0 on -100..100. The default must lie within min..max, or the clamp moves it to an
        // end.
        int min, max, def;
        // UTF-8 text, since some units such as ‰ and ° are not ASCII. It is a label and scales
        // nothing: a ‰ slider works because its own range is given in thousandths, for instance
        // 0..1000.
        const char* unit;
        // Position in the gradients table, counted from 1. Several rows may share an entry; the
        // four ND sliders all use 74.
        int gradient;
        // Source texts for translation, kept as plain pointers to literals. Titles are not unique:
        // "Schatten" names the sliders 30, 40, 44 and 54, so a title cannot identify a control.
        // The tool tips are lookup keys rather than finished sentences, and tr returns the key
        // itself when no translation is loaded.
        const char *title, *low, *high, *toolTip;
    };
    // Rows are filled by position, so their entries must follow the field order of SRow; swapping
    // two numbers would still compile. Rows are not sorted by item: 37 stands between 29 and 30,
    // and 115 before 114. An index into this table or the container is therefore not an item id.
    // QT_TR_NOOP leaves the literal as it is and only marks it for the translation tools, which
    // cannot see texts passed to tr through a variable.
    static const SRow rows[] = {
        {0, -1, R::eWHITEBALANCE_TEMPERATURE, 1000, 14500, 5700, "K", 1,
         QT_TR_NOOP("Temperatur"), QT_TR_NOOP("kalt"), QT_TR_NOOP("warm"),
         QT_TR_NOOP("tooltip Raw Adjust Window Weißabgleich Temperatur")},
        {5, 10, R::eDENOISE_QUALITY, 1, 10, 3, "", 2,
         QT_TR_NOOP("Qualität"), QT_TR_NOOP("gering"), QT_TR_NOOP("hoch"),
         QT_TR_NOOP("tooltip Raw Adjust Window EntrauschenSchärfen Qualität")},
        {6, 10, R::eDENOISE_NOISE, 0, 1000, 0, "‰", 3,
         QT_TR_NOOP("Entrauschen"), QT_TR_NOOP("niedrig"), QT_TR_NOOP("hoch"),
         QT_TR_NOOP("tooltip Raw Adjust Window EntrauschenSchärfen Entrauschen")},
        {7, 50, R::eDENOISE_COLOR, 0, 100, 0, "%", 4,
         QT_TR_NOOP("Farbrauschen"), QT_TR_NOOP("schwach"), QT_TR_NOOP("stark"),
         QT_TR_NOOP("tooltip Raw Adjust Window EntrauschenSchärfen Farbe")},
        {8, 250, R::eDENOISE_COLORCLOUDS, 0, 100, 0, "%", 5,
         QT_TR_NOOP("Farbwolken"), QT_TR_NOOP("schwach"), QT_TR_NOOP("stark"),
         QT_TR_NOOP("tooltip Raw Adjust Window EntrauschenSchärfen Farbwolken")},
        {9, 500, R::eDENOISE_BANDING, 0, 100, 0, "%", 5,
         QT_TR_NOOP("Banding"), QT_TR_NOOP("schwach"), QT_TR_NOOP("stark"),
         QT_TR_NOOP("tooltip Raw Adjust Window EntrauschenSchärfen Banding")},
        {10, 50, R::eDENOISE_SMOOTH, 0, 1000, 0, "‰", 6,
         QT_TR_NOOP("Glätten"), QT_TR_NOOP("rau"), QT_TR_NOOP("glatt"),
         QT_TR_NOOP("tooltip Raw Adjust Window EntrauschenSchärfen Glätten")},
        {11, -1, R::eDENOISE_HOTPIXEL, 0, 1000, 0, "‰", 7,
         QT_TR_NOOP("Hotpixel"), QT_TR_NOOP("scharf"), QT_TR_NOOP("weich"),
         QT_TR_NOOP("tooltip Raw Adjust Window EntrauschenSchärfen Hotpixel")},
        {12, 10, R::eDENOISE_SHARPEN, 0, 1000, 0, "‰", 8,
         QT_TR_NOOP("Schärfen"), QT_TR_NOOP("niedrig"), QT_TR_NOOP("hoch"),
         QT_TR_NOOP("tooltip Raw Adjust Window EntrauschenSchärfen Schärfen")},
        {13, -1, R::eCOLORBALANCE_CR, -100, 100, 0, "%", 9,
         QT_TR_NOOP("Cyan/Rot"), QT_TR_NOOP("Cyan"), QT_TR_NOOP("Rot"),
         QT_TR_NOOP("tooltip Raw Adjust Window Farbbalance CyanRot")},
        {14, -1, R::eCOLORBALANCE_MG, -100, 100, 0, "%", 10,
         QT_TR_NOOP("Magenta/Grün"), QT_TR_NOOP("Magenta"), QT_TR_NOOP("Grün"),
         QT_TR_NOOP("tooltip Raw Adjust Window Farbbalance MagentaGrün")},
        {15, -1, R::eCOLORBALANCE_YB, -100, 100, 0, "%", 11,
         QT_TR_NOOP("Gelb/Blau"), QT_TR_NOOP("Gelb"), QT_TR_NOOP("Blau"),
         QT_TR_NOOP("tooltip Raw Adjust Window Farbbalance GelbBlau")},
        {16, -1, R::eCOLORBALANCE_WHITE, -100, 100, 0, "%", 12,
         QT_TR_NOOP("Weiß"), QT_TR_NOOP("dunkel"), QT_TR_NOOP("hell"),
         QT_TR_NOOP("tooltip Raw Adjust Window Farbbalance Weiß")},
        {17, -1, R::eCOLORBALANCE_WHITE_CR, -100, 100, 0, "%", 13,
         QT_TR_NOOP("Cyan/Rot"), QT_TR_NOOP("-"), QT_TR_NOOP("+"),
         QT_TR_NOOP("tooltip Raw Adjust Window Farbbalance Weiß CyanRot")},
        {18, -1, R::eCOLORBALANCE_WHITE_MG, -100, 100, 0, "%", 14,
         QT_TR_NOOP("Magenta/Grün"), QT_TR_NOOP("-"), QT_TR_NOOP("+"),
         QT_TR_NOOP("tooltip Raw Adjust Window Farbbalance Weiß MagentaGrün")},
        {19, -1, R::eCOLORBALANCE_WHITE_YB, -100, 100, 0, "%", 15,
         QT_TR_NOOP("Gelb/Blau"), QT_TR_NOOP("-"), QT_TR_NOOP("+"),
         QT_TR_NOOP("tooltip Raw Adjust Window Farbbalance Weiß GelbBlau")},
        {20, -1, R::eCOLORBALANCE_BLACK, -100, 100, 0, "%", 16,
         QT_TR_NOOP("Schwarz"), QT_TR_NOOP("dunkel"), QT_TR_NOOP("hell"),
         QT_TR_NOOP("tooltip Raw Adjust Window Farbbalance Schwarz")},
        {21, -1, R::eCOLORBALANCE_BLACK_CR, -100, 100, 0, "%", 17,
         QT_TR_NOOP("Cyan/Rot"), QT_TR_NOOP("-"), QT_TR_NOOP("+"),
         QT_TR_NOOP("tooltip Raw Adjust Window Farbbalance Schwarz CyanRot")},
        {22, -1, R::eCOLORBALANCE_BLACK_MG, -100, 100, 0, "%", 18,
         QT_TR_NOOP("Magenta/Grün"), QT_TR_NOOP("-"), QT_TR_NOOP("+"),
         QT_TR_NOOP("tooltip Raw Adjust Window Farbbalance Schwarz MagentaGrün")},
        {23, -1, R::eCOLORBALANCE_BLACK_YB, -100, 100, 0, "%", 19,
         QT_TR_NOOP("Gelb/Blau"), QT_TR_NOOP("-"), QT_TR_NOOP("+"),
         QT_TR_NOOP("tooltip Raw Adjust Window Farbbalance Schwarz GelbBlau")},
        {24, -1, R::eEXPOSE_EV, -10, 10, 0, "", 20,
         QT_TR_NOOP("EV"), QT_TR_NOOP("-10 EV"), QT_TR_NOOP("10 EV"),
         QT_TR_NOOP("tooltip Raw Adjust Window Belichtung EV")},
        {25, -1, R::eEXPOSE_EV_FINE, -100, 100, 0, "%", 21,
         QT_TR_NOOP("EV Feinheit"), QT_TR_NOOP("-1 EV"), QT_TR_NOOP("1 EV"),
         QT_TR_NOOP("tooltip Raw Adjust Window Belichtung EV Feinheit")},
        {26, -1, R::eEXPOSE_BRILLIANCE, 0, 100, 0, "%", 6,
         QT_TR_NOOP("Brillianz"), QT_TR_NOOP("normal"), QT_TR_NOOP("brilliant"),
         QT_TR_NOOP("tooltip Raw Adjust Window Belichtung Brillianz")},
        {27, -1, R::eEXPOSE_GAMMA, -100, 100, 0, "%", 22,
         QT_TR_NOOP("Helligkeit"), QT_TR_NOOP("dunkel"), QT_TR_NOOP("hell"),
         QT_TR_NOOP("tooltip Raw Adjust Window Belichtung Helligkeit")},
        {28, -1, R::eEXPOSE_DYN_BRIGHTNESS, -100, 100, 0, "%", 23,
         QT_TR_NOOP("Dynamische Helligkeit"), QT_TR_NOOP("dunkel"), QT_TR_NOOP("hell"),
         QT_TR_NOOP("tooltip Raw Adjust Window Belichtung Dynamische Helligkeit")},
        {29, -1, R::eEXPOSE_CONTRAST, -100, 100, 0, "%", 6,
         QT_TR_NOOP("Kontrast"), QT_TR_NOOP("gering"), QT_TR_NOOP("hoch"),
         QT_TR_NOOP("tooltip Raw Adjust Window Belichtung Kontrast")},
        {37, -1, R::eEXPOSE_DEEPSHADOWS, -100, 100, 0, "%", 24,
         QT_TR_NOOP("Tiefe Schatten"), QT_TR_NOOP("dunkler"), QT_TR_NOOP("heller"),
         QT_TR_NOOP("tooltip Raw Adjust Window Belichtung Tiefe Schatten")},
        {30, -1, R::eEXPOSE_SHADOWS, -100, 100, 0, "%", 25,
         QT_TR_NOOP("Schatten"), QT_TR_NOOP("dunkler"), QT_TR_NOOP("heller"),
         QT_TR_NOOP("tooltip Raw Adjust Window Belichtung Schatten")},
        {33, -1, R::eEXPOSE_BALANCE_SHADOWS, 0, 100, 0, "%", 26,
         QT_TR_NOOP("Schatten normalisieren"), QT_TR_NOOP("aus"), QT_TR_NOOP("max"),
         QT_TR_NOOP("tooltip Raw Adjust Window Belichtung Schatten Normalisieren")},
        {34, -1, R::eEXPOSE_BALANCE_LIGHTS, 0, 100, 0, "%", 27,
         QT_TR_NOOP("Lichter normalisieren"), QT_TR_NOOP("aus"), QT_TR_NOOP("max"),
         QT_TR_NOOP("tooltip Raw Adjust Window Belichtung Lichter Normalisieren")},
        {31, -1, R::eEXPOSE_LIGHTS, -100, 100, 0, "%", 28,
         QT_TR_NOOP("Lichter"), QT_TR_NOOP("dunkler"), QT_TR_NOOP("heller"),
         QT_TR_NOOP("tooltip Raw Adjust Window Belichtung Lichter")},
        {38, -1, R::eEXPOSE_HIGHLIGHTS, -100, 100, 0, "%", 29,
         QT_TR_NOOP("Spitzlichter"), QT_TR_NOOP("dunkler"), QT_TR_NOOP("heller"),
         QT_TR_NOOP("tooltip Raw Adjust Window Belichtung Spitzlichter")},
        {32, 500, R::eEXPOSE_SOFTCONTRAST, -100, 100, 0, "%", 30,
         QT_TR_NOOP("Weicher Kontrast"), QT_TR_NOOP("dunkel"), QT_TR_NOOP("hell"),
         QT_TR_NOOP("tooltip Raw Adjust Window Belichtung Weicher Kontrast")},
        {35, -1, R::eEXPOSE_BLACKPOINT, 0, 50, 0, "%", 24,
         QT_TR_NOOP("Schwarzpunkt"), QT_TR_NOOP("schwarz"), QT_TR_NOOP("grau"),
         QT_TR_NOOP("tooltip Raw Adjust Window Belichtung Schwarzpunkt")},
        {36, -1, R::eEXPOSE_WHITEPOINT, 50, 100, 100, "%", 29,
         QT_TR_NOOP("Weißpunkt"), QT_TR_NOOP("grau"), QT_TR_NOOP("weiß"),
         QT_TR_NOOP("tooltip Raw Adjust Window Belichtung Weißpunkt")},
        {39, 500, R::eDETAIL_CLARITY, -100, 300, 0, "%", 31,
         QT_TR_NOOP("Klarheit"), QT_TR_NOOP("weich"), QT_TR_NOOP("klar"),
         QT_TR_NOOP("tooltip Raw Adjust Window Detail Klarheit")},
        {40, 500, R::eDETAIL_CLARITY_SHADOWS, 0, 200, 100, "%", 32,
         QT_TR_NOOP("Schatten"), QT_TR_NOOP("schwach"), QT_TR_NOOP("stark"),
         QT_TR_NOOP("tooltip Raw Adjust Window Detail Klarheit Schatten")},
        {41, 500, R::eDETAIL_CLARITY_MIDTONES, 0, 200, 100, "%", 5,
         QT_TR_NOOP("Mitteltöne"), QT_TR_NOOP("schwach"), QT_TR_NOOP("stark"),
         QT_TR_NOOP("tooltip Raw Adjust Window Detail Klarheit Mitteltöne")},
        {42, 500, R::eDETAIL_CLARITY_LIGHTS, 0, 200, 100, "%", 33,
         QT_TR_NOOP("Lichter"), QT_TR_NOOP("schwach"), QT_TR_NOOP("stark"),
         QT_TR_NOOP("tooltip Raw Adjust Window Detail Klarheit Lichter")},
        {43, 50, R::eDETAIL_MICRODETAIL, -100, 300, 0, "%", 34,
         QT_TR_NOOP("Mikrodetails"), QT_TR_NOOP("gering"), QT_TR_NOOP("hoch"),
         QT_TR_NOOP("tooltip Raw Adjust Window Detail Mikrodetails")},
        {44, 50, R::eDETAIL_MICRODETAIL_SHADOWS, 0, 200, 100, "%", 32,
         QT_TR_NOOP("Schatten"), QT_TR_NOOP("schwach"), QT_TR_NOOP("stark"),
         QT_TR_NOOP("tooltip Raw Adjust Window Detail Mikrodetails Schatten")},
        {45, 50, R::eDETAIL_MICRODETAIL_MIDTONES, 0, 200, 100, "%", 5,
         QT_TR_NOOP("Mitteltöne"), QT_TR_NOOP("schwach"), QT_TR_NOOP("stark"),
         QT_TR_NOOP("tooltip Raw Adjust Window Detail Mikrodetails Mitteltöne")},
        {46, 50, R::eDETAIL_MICRODETAIL_LIGHTS, 0, 200, 100, "%", 33,
         QT_TR_NOOP("Lichter"), QT_TR_NOOP("schwach"), QT_TR_NOOP("stark"),
         QT_TR_NOOP("tooltip Raw Adjust Window Detail Mikrodetails Lichter")},
        {47, 500, R::eDETAIL_SOFTDETAIL, -100, 100, 0, "%", 35,
         QT_TR_NOOP("Weiche Details"), QT_TR_NOOP("weich"), QT_TR_NOOP("details"),
         QT_TR_NOOP("tooltip Raw Adjust Window Detail Weiche Details")},
        {48, -1, R::eCOLOR_CA_GREEN, -1000, 1000, 0, "‰", 36,
         QT_TR_NOOP("Beugung Grün"), QT_TR_NOOP("-"), QT_TR_NOOP("+"),
         QT_TR_NOOP("tooltip Raw Adjust Window Farbe Beugung Grün")},
        {49, -1, R::eCOLOR_CA_BLUE, -1000, 1000, 0, "‰", 37,
         QT_TR_NOOP("Beugung Blau"), QT_TR_NOOP("-"), QT_TR_NOOP("+"),
         QT_TR_NOOP("tooltip Raw Adjust Window Farbe Beugung Blau")},
        {50, -1, R::eCOLOR_CA_RED, -1000, 1000, 0, "‰", 38,
         QT_TR_NOOP("Beugung Rot"), QT_TR_NOOP("-"), QT_TR_NOOP("+"),
         QT_TR_NOOP("tooltip Raw Adjust Window Farbe Beugung Rot")},
        {51, 30, R::eCOLOR_ABERRATION, 0, 100, 0, "%", 39,
         QT_TR_NOOP("Aberrationsk."), QT_TR_NOOP("gering"), QT_TR_NOOP("hoch"),
         QT_TR_NOOP("tooltip Raw Adjust Window Farbe Aberrationskorrektur")},
        {52, -1, R::eCOLOR_DYNAMIC, -100, 100, 0, "%", 40,
         QT_TR_NOOP("Farbdynamik"), QT_TR_NOOP("niedrig"), QT_TR_NOOP("hoch"),
         QT_TR_NOOP("tooltip Raw Adjust Window Farbe Farbdynamik")},
        {63, -1, R::eCOLOR_DYNAMICADAPTIVE, -100, 100, 0, "%", 41,
         QT_TR_NOOP("Farbdynamik adaptiv"), QT_TR_NOOP("niedrig"), QT_TR_NOOP("hoch"),
         QT_TR_NOOP("tooltip Raw Adjust Window Farbe Farbdynamik adaptiv")},
        {53, -1, R::eCOLOR_INTENSITY, -100, 300, 100, "%", 42,
         QT_TR_NOOP("Leuchtkraft"), QT_TR_NOOP("niedrig"), QT_TR_NOOP("hoch"),
         QT_TR_NOOP("tooltip Raw Adjust Window Farbe Leuchtkraft")},
        {54, -1, R::eCOLOR_SHADOWS, -100, 100, 0, "%", 43,
         QT_TR_NOOP("Schatten"), QT_TR_NOOP("farblos"), QT_TR_NOOP("farbig"),
         QT_TR_NOOP("tooltip Raw Adjust Window Farbe Schatten")},
        {55, -1, R::eCOLOR_LIGHTS, -100, 100, 0, "%", 44,
         QT_TR_NOOP("Lichter"), QT_TR_NOOP("farblos"), QT_TR_NOOP("farbig"),
         QT_TR_NOOP("tooltip Raw Adjust Window Farbe Lichter")},
        {56, -1, R::eCOLOR_PASTELL, 0, 100, 0, "%", 45,
         QT_TR_NOOP("Pastell"), QT_TR_NOOP("gering"), QT_TR_NOOP("hoch"),
         QT_TR_NOOP("tooltip Raw Adjust Window Farbe Pastell")},
        {57, -1, R::eCOLOR_BLEACHBYPASS, 0, 100, 0, "%", 46,
         QT_TR_NOOP("Bleichen"), QT_TR_NOOP("gering"), QT_TR_NOOP("hoch"),
         QT_TR_NOOP("tooltip Raw Adjust Window Farbe Bleichen")},
        {58, -1, R::eCOLOR_GAMMA_RED, 0, 100, 0, "%", 47,
         QT_TR_NOOP("Gamma Rot"), QT_TR_NOOP("aus"), QT_TR_NOOP("max"),
         QT_TR_NOOP("tooltip Raw Adjust Window Farbe Gamma Rot")},
        {59, -1, R::eCOLOR_GAMMA_GREEN, 0, 100, 0, "%", 48,
         QT_TR_NOOP("Gamma Grün"), QT_TR_NOOP("aus"), QT_TR_NOOP("max"),
         QT_TR_NOOP("tooltip Raw Adjust Window Farbe Gamma Grün")},
        {60, -1, R::eCOLOR_GAMMA_BLUE, 0, 100, 0, "%", 49,
         QT_TR_NOOP("Gamma Blau"), QT_TR_NOOP("aus"), QT_TR_NOOP("max"),
         QT_TR_NOOP("tooltip Raw Adjust Window Farbe Gamma Blau")},
        {61, -1, R::eCOLOR_HUE, -180, 180, 0, "°", 50,
         QT_TR_NOOP("Farbwinkel"), QT_TR_NOOP("-180"), QT_TR_NOOP("180"),
         QT_TR_NOOP("tooltip Raw Adjust Window Farbe Farbwinkel")},
        {62, -1, R::eCOLOR_RYBHUE, -180, 180, 0, "°", 51,
         QT_TR_NOOP("Farbwinkel (RYB)"), QT_TR_NOOP("-180"), QT_TR_NOOP("180"),
         QT_TR_NOOP("tooltip Raw Adjust Window Farbe Farbwinkel RYB")},
        {64, -1, R::ePALETTE_RED, -100, 100, 0, "%", 52,
         QT_TR_NOOP("Rot"), QT_TR_NOOP("schwach"), QT_TR_NOOP("stark"),
         QT_TR_NOOP("tooltip Raw Adjust Window Palette Rot")},
        {65, -1, R::ePALETTE_ORANGE, -100, 100, 0, "%", 53,
         QT_TR_NOOP("Orange"), QT_TR_NOOP("schwach"), QT_TR_NOOP("stark"),
         QT_TR_NOOP("tooltip Raw Adjust Window Palette Orange")},
        {66, -1, R::ePALETTE_YELLOW, -100, 100, 0, "%", 54,
         QT_TR_NOOP("Gelb"), QT_TR_NOOP("schwach"), QT_TR_NOOP("stark"),
         QT_TR_NOOP("tooltip Raw Adjust Window Palette Gelb")},
        {67, -1, R::ePALETTE_GREEN, -100, 100, 0, "%", 55,
         QT_TR_NOOP("Grün"), QT_TR_NOOP("schwach"), QT_TR_NOOP("stark"),
         QT_TR_NOOP("tooltip Raw Adjust Window Palette Grün")},
        {68, -1, R::ePALETTE_CYAN, -100, 100, 0, "%", 56,
         QT_TR_NOOP("Himmelblau"), QT_TR_NOOP("schwach"), QT_TR_NOOP("stark"),
         QT_TR_NOOP("tooltip Raw Adjust Window Palette Himmelblau")},
        {69, -1, R::ePALETTE_BLUE, -100, 100, 0, "%", 57,
         QT_TR_NOOP("Königsblau"), QT_TR_NOOP("schwach"), QT_TR_NOOP("stark"),
         QT_TR_NOOP("tooltip Raw Adjust Window Palette Königsblau")},
        {70, -1, R::ePALETTE_PURPLE, -100, 100, 0, "%", 58,
         QT_TR_NOOP("Violett"), QT_TR_NOOP("schwach"), QT_TR_NOOP("stark"),
         QT_TR_NOOP("tooltip Raw Adjust Window Palette Violett")},
        {71, -1, R::ePALETTE_MAGENTA, -100, 100, 0, "%", 59,
         QT_TR_NOOP("Magenta"), QT_TR_NOOP("schwach"), QT_TR_NOOP("stark"),
         QT_TR_NOOP("tooltip Raw Adjust Window Palette Magenta")},
        {73, -1, R::eDISTORTION_VIGNETTE, -1000, 1000, 0, "‰", 22,
         QT_TR_NOOP("Randlicht"), QT_TR_NOOP("dunkel"), QT_TR_NOOP("hell"),
         QT_TR_NOOP("tooltip Raw Adjust Window Verzeichnung Randlicht")},
        {74, -1, R::eDISTORTION_LENS, -1000, 1000, 0, "‰", 60,
         QT_TR_NOOP("Linsenkorrektur"), QT_TR_NOOP("Tonne"), QT_TR_NOOP("Kissen"),
         QT_TR_NOOP("tooltip Raw Adjust Window Verzeichnung Linsenkorrektur")},
        {75, -1, R::eDISTORTION_ROTATE, -1200, 1200, 0, "'", 61,
         QT_TR_NOOP("Drehung"), QT_TR_NOOP("links"), QT_TR_NOOP("rechts"),
         QT_TR_NOOP("tooltip Raw Adjust Window Verzeichnung Drehung")},
        {77, -1, R::eDISTORTION_VERTICAL, -1000, 1000, 0, "‰", 62,
         QT_TR_NOOP("Vertikal"), QT_TR_NOOP("vorn"), QT_TR_NOOP("hinten"),
         QT_TR_NOOP("tooltip Raw Adjust Window Verzeichnung Vertikal")},
        {78, -1, R::eDISTORTION_HORIZONTAL, -1000, 1000, 0, "‰", 62,
         QT_TR_NOOP("Horizontal"), QT_TR_NOOP("links"), QT_TR_NOOP("rechts"),
         QT_TR_NOOP("tooltip Raw Adjust Window Verzeichnung Horizontal")},
        {79, -1, R::eDISTORTION_ZOOM, 500, 1500, 1000, "‰", 63,
         QT_TR_NOOP("Zoom"), QT_TR_NOOP("kleiner"), QT_TR_NOOP("größer"),
         QT_TR_NOOP("tooltip Raw Adjust Window Verzeichnung Zoom")},
        {80, -1, R::eDISTORTION_TRAPEZV, -1000, 1000, 0, "‰", 62,
         QT_TR_NOOP("Trapez L-R"), QT_TR_NOOP("links"), QT_TR_NOOP("rechts"),
         QT_TR_NOOP("tooltip Raw Adjust Window Verzeichnung Trapez Vertikal")},
        {81, -1, R::eDISTORTION_TRAPEZH, -1000, 1000, 0, "‰", 62,
         QT_TR_NOOP("Trapez O-U"), QT_TR_NOOP("oben"), QT_TR_NOOP("unten"),
         QT_TR_NOOP("tooltip Raw Adjust Window Verzeichnung Trapez Horizontal")},
        {82, -1, R::eDISTORTION_STRETCHH, -1000, 1000, 0, "‰", 64,
         QT_TR_NOOP("Strecken L-R"), QT_TR_NOOP("links"), QT_TR_NOOP("rechts"),
         QT_TR_NOOP("tooltip Raw Adjust Window Verzeichnung Strecken Horizontal")},
        {83, -1, R::eDISTORTION_STRETCHV, -1000, 1000, 0, "‰", 64,
         QT_TR_NOOP("Strecken O-U"), QT_TR_NOOP("oben"), QT_TR_NOOP("unten"),
         QT_TR_NOOP("tooltip Raw Adjust Window Verzeichnung Strecken Vertikal")},
        {84, -1, R::eDISTORTION_ASPECT, -1000, 1000, 0, "‰", 65,
         QT_TR_NOOP("Aspekt"), QT_TR_NOOP("schmal"), QT_TR_NOOP("breit"),
         QT_TR_NOOP("tooltip Raw Adjust Window Verzeichnung Aspekt")},
        {85, -1, R::eDISTORTION_SCROLLH, -1000, 1000, 0, "‰", 60,
         QT_TR_NOOP("Verschiebung L-R"), QT_TR_NOOP("links"), QT_TR_NOOP("rechts "),
         QT_TR_NOOP("tooltip Raw Adjust Window Verzeichnung Verschiebung L-R")},
        {86, -1, R::eDISTORTION_SCROLLV, -1000, 1000, 0, "‰", 60,
         QT_TR_NOOP("Verschiebung O-U"), QT_TR_NOOP("oben"), QT_TR_NOOP("unten"),
         QT_TR_NOOP("tooltip Raw Adjust Window Verzeichnung Verschiebung O-U")},
        {88, 250, R::eFX_FOG, 0, 100, 0, "%", 66,
         QT_TR_NOOP("Dunst & Nebel"), QT_TR_NOOP("gering"), QT_TR_NOOP("hoch"),
         QT_TR_NOOP("tooltip Raw Adjust Window FX DunstNebel")},
        {89, 20, R::eFX_HIGHLIGHTS, 0, 100, 0, "%", 67,
         QT_TR_NOOP("Spitzlichter retten"), QT_TR_NOOP("schwach"), QT_TR_NOOP("stark"),
         QT_TR_NOOP("tooltip Raw Adjust Window FX Spitzlichter Retten")},
        {90, 500, R::eFX_VEILINGGLARE, 0, 100, 0, "%", 68,
         QT_TR_NOOP("Streulicht reduzieren"), QT_TR_NOOP("gering"), QT_TR_NOOP("hoch"),
         QT_TR_NOOP("tooltip Raw Adjust Window FX Streulicht reduzieren")},
        {91, 500, R::eFX_POLFILTER, 0, 100, 0, "%", 69,
         QT_TR_NOOP("Polfilter"), QT_TR_NOOP("gering"), QT_TR_NOOP("hoch"),
         QT_TR_NOOP("tooltip Raw Adjust Window FX Polfilter")},
        {92, 50, R::eFX_GAUSS_BLUR, 0, 100, 0, "%", 70,
         QT_TR_NOOP("Gauss-Blur"), QT_TR_NOOP("aus"), QT_TR_NOOP("stark"),
         QT_TR_NOOP("tooltip Raw Adjust Window FX Gauss-Blur")},
        {93, 50, R::eFX_AURA, 0, 100, 0, "%", 71,
         QT_TR_NOOP("Aura"), QT_TR_NOOP("keine"), QT_TR_NOOP("stark"),
         QT_TR_NOOP("tooltip Raw Adjust Window FX Aura")},
        {94, -1, R::eFX_SEPIA, 0, 100, 0, "%", 72,
         QT_TR_NOOP("Sepia"), QT_TR_NOOP("schwach"), QT_TR_NOOP("stark"),
         QT_TR_NOOP("tooltip Raw Adjust Window FX Sepia")},
        {95, 20, R::eFX_GRAIN, 0, 100, 0, "%", 73,
         QT_TR_NOOP("Filmkorn"), QT_TR_NOOP("schwach"), QT_TR_NOOP("stark"),
         QT_TR_NOOP("tooltip Raw Adjust Window FX Filmkorn")},
        {96, -1, R::eFX_FRACTALGRAIN, 0, 100, 0, "%", 46,
         QT_TR_NOOP("Alterung"), QT_TR_NOOP("normal"), QT_TR_NOOP("alt"),
         QT_TR_NOOP("tooltip Raw Adjust Window FX Alterung")},
        {97, -1, R::eFX_ND_TOP, -100, 100, 0, "%", 74,
         QT_TR_NOOP("Verlauf oben"), QT_TR_NOOP("dunkel"), QT_TR_NOOP("hell"),
         QT_TR_NOOP("tooltip Raw Adjust Window FX Verlauf Oben")},
        {98, -1, R::eFX_ND_BOTTOM, -100, 100, 0, "%", 74,
         QT_TR_NOOP("Verlauf unten"), QT_TR_NOOP("dunkel"), QT_TR_NOOP("hell"),
         QT_TR_NOOP("tooltip Raw Adjust Window FX Verlauf Unten")},
        {99, -1, R::eFX_ND_LEFT, -100, 100, 0, "%", 74,
         QT_TR_NOOP("Verlauf links"), QT_TR_NOOP("dunkel"), QT_TR_NOOP("hell"),
         QT_TR_NOOP("tooltip Raw Adjust Window FX Verlauf Links")},
        {100, -1, R::eFX_ND_RIGHT, -100, 100, 0, "%", 74,
         QT_TR_NOOP("Verlauf rechts"), QT_TR_NOOP("dunkel"), QT_TR_NOOP("hell"),
         QT_TR_NOOP("tooltip Raw Adjust Window FX Verlauf Rechts")},
        {102, -1, R::eCOLORFILTER_RED, 0, 100, 0, "%", 75,
         QT_TR_NOOP("Farbfilter Rot"), QT_TR_NOOP("gering"), QT_TR_NOOP("hoch"),
         QT_TR_NOOP("tooltip Raw Adjust Window Farbfilter Rot")},
        {103, -1, R::eCOLORFILTER_ORANGE, 0, 100, 0, "%", 76,
         QT_TR_NOOP("Farbfilter Orange"), QT_TR_NOOP("gering"), QT_TR_NOOP("hoch"),
         QT_TR_NOOP("tooltip Raw Adjust Window Farbfilter Orange")},
        {104, -1, R::eCOLORFILTER_YELLOW, 0, 100, 0, "%", 77,
         QT_TR_NOOP("Farbfilter Gelb"), QT_TR_NOOP("gering"), QT_TR_NOOP("hoch"),
         QT_TR_NOOP("tooltip Raw Adjust Window Farbfilter Gelb")},
        {105, -1, R::eCOLORFILTER_YELLOGREEN, 0, 100, 0, "%", 78,
         QT_TR_NOOP("Farbfilter Gelb-Grün"), QT_TR_NOOP("gering"), QT_TR_NOOP("hoch"),
         QT_TR_NOOP("tooltip Raw Adjust Window Farbfilter Gelb-Grün")},
        {106, -1, R::eCOLORFILTER_GREEN, 0, 100, 0, "%", 79,
         QT_TR_NOOP("Farbfilter Grün"), QT_TR_NOOP("gering"), QT_TR_NOOP("hoch"),
         QT_TR_NOOP("tooltip Raw Adjust Window Farbfilter Grün")},
        {107, -1, R::eCOLORFILTER_CYAN, 0, 100, 0, "%", 80,
         QT_TR_NOOP("Farbfilter Cyan"), QT_TR_NOOP("gering"), QT_TR_NOOP("hoch"),
         QT_TR_NOOP("tooltip Raw Adjust Window Farbfilter Cyan")},
        {108, -1, R::eCOLORFILTER_BLUE, 0, 100, 0, "%", 81,
         QT_TR_NOOP("Farbfilter Blau"), QT_TR_NOOP("gering"), QT_TR_NOOP("hoch"),
         QT_TR_NOOP("tooltip Raw Adjust Window Farbfilter Blau")},
        {109, -1, R::eCOLORFILTER_PURPLE, 0, 100, 0, "%", 82,
         QT_TR_NOOP("Farbfilter Violett"), QT_TR_NOOP("gering"), QT_TR_NOOP("hoch"),
         QT_TR_NOOP("tooltip Raw Adjust Window Farbfilter Violett")},
        {110, -1, R::eAI_JPGARTIFACTS, 0, 100, 0, "%", 5,
         QT_TR_NOOP("JPG Artefakte"), QT_TR_NOOP("mehr"), QT_TR_NOOP("weniger"),
         QT_TR_NOOP("tooltip Raw Adjust Window AI JpgArtifacts")},
        {111, -1, R::eAI_OPTIMIZE, 0, 100, 0, "%", 71,
         QT_TR_NOOP("Optimieren"), QT_TR_NOOP("gering"), QT_TR_NOOP("hoch"),
         QT_TR_NOOP("tooltip Raw Adjust Window AI Optimize")},
        {112, -1, R::eAI_COMPRESS, 0, 100, 0, "%", 83,
         QT_TR_NOOP("Komprimieren"), QT_TR_NOOP("gering"), QT_TR_NOOP("hoch"),
         QT_TR_NOOP("tooltip Raw Adjust Window AI Compress")},
        {113, -1, R::eAI_MICRODETAILS, 0, 100, 0, "%", 84,
         QT_TR_NOOP("Mikrodetails"), QT_TR_NOOP("gering"), QT_TR_NOOP("hoch"),
         QT_TR_NOOP("tooltip Raw Adjust Window AI Mikrodetails")},
        {115, -1, R::eAI_SUNLIGHT, 0, 100, 0, "%", 85,
         QT_TR_NOOP("Sonnenlicht"), QT_TR_NOOP("gering"), QT_TR_NOOP("hoch"),
         QT_TR_NOOP("tooltip Raw Adjust Window AI Sunlight")},
        {114, -1, R::eAI_DAYTONIGHT, 0, 100, 0, "%", 86,
         QT_TR_NOOP("Mondlicht"), QT_TR_NOOP("gering"), QT_TR_NOOP("hoch"),
         QT_TR_NOOP("tooltip Raw Adjust Window AI DayToNight")},
        {116, -1, R::eAI_SHARPEN, 0, 100, 0, "%", 8,
         QT_TR_NOOP("Schaerfen"), QT_TR_NOOP("gering"), QT_TR_NOOP("hoch"),
         QT_TR_NOOP("tooltip Raw Adjust Window AI Sharpen")},
        {117, -1, R::eAI_DENOISE, 0, 100, 0, "%", 3,
         QT_TR_NOOP("Entrauschen"), QT_TR_NOOP("gering"), QT_TR_NOOP("hoch"),
         QT_TR_NOOP("tooltip Raw Adjust Window AI Denoise")},
        {118, -1, R::eAI_GLAMOUR, 0, 100, 0, "%", 87,
         QT_TR_NOOP("Glamour"), QT_TR_NOOP("gering"), QT_TR_NOOP("hoch"),
         QT_TR_NOOP("tooltip Raw Adjust Window AI Glamour")},
        {119, -1, R::eAI_DETAILS, 0, 100, 0, "%", 84,
         QT_TR_NOOP("Details"), QT_TR_NOOP("gering"), QT_TR_NOOP("hoch"),
         QT_TR_NOOP("tooltip Raw Adjust Window AI Details")},
        {120, -1, R::eAI_COLORBALANCE, 0, 100, 0, "%", 88,
         QT_TR_NOOP("ColorBalance"), QT_TR_NOOP("gering"), QT_TR_NOOP("hoch"),
         QT_TR_NOOP("tooltip Raw Adjust Window AI ColorBalance")},
        {121, -1, R::eAI_COLORAGE, 0, 100, 0, "%", 89,
         QT_TR_NOOP("Farbe altern"), QT_TR_NOOP("gering"), QT_TR_NOOP("hoch"),
         QT_TR_NOOP("tooltip Raw Adjust Window AI ColorAge")},
        {122, -1, R::eAI_BLUESHADOW, 0, 100, 0, "%", 90,
         QT_TR_NOOP("Blaue Schatten reduzieren"), QT_TR_NOOP("gering"), QT_TR_NOOP("hoch"),
         QT_TR_NOOP("tooltip Raw Adjust Window AI BlueShadow")},
        {123, -1, R::eAI_DEHAZE, 0, 100, 0, "%", 91,
         QT_TR_NOOP("Dunst reduzieren"), QT_TR_NOOP("gering"), QT_TR_NOOP("hoch"),
         QT_TR_NOOP("tooltip Raw Adjust Window AI DeHaze")},
        {124, -1, R::eAI_HDRCONTRAST, 0, 100, 0, "%", 92,
         QT_TR_NOOP("HDR Kontrast"), QT_TR_NOOP("gering"), QT_TR_NOOP("hoch"),
         QT_TR_NOOP("tooltip Raw Adjust Window AI HDRContrast")},
        {125, -1, R::eAI_LANDSCAPE_SUNSET, 0, 100, 0, "%", 93,
         QT_TR_NOOP("Sonnenuntergang"), QT_TR_NOOP("schwach"), QT_TR_NOOP("stark"),
         QT_TR_NOOP("tooltip Raw Adjust Window AI LandscapeSunset")},
        {126, -1, R::eAI_LANDSCAPE_AUTUMN, 0, 100, 0, "%", 94,
         QT_TR_NOOP("Herbstfarben"), QT_TR_NOOP("schwach"), QT_TR_NOOP("stark"),
         QT_TR_NOOP("tooltip Raw Adjust Window AI LandscapeAutumn")},
        {127, -1, R::eAI_LANDSCAPE_WINTER, 0, 100, 0, "%", 95,
         QT_TR_NOOP("Winterfarben"), QT_TR_NOOP("schwach"), QT_TR_NOOP("stark"),
         QT_TR_NOOP("tooltip Raw Adjust Window AI LandscapeWinter")},
    };
    // Colour stops of the grooves, numbered from 1 as the rows name them.
    static const char* const gradients[] = {
        "stop:0 #a0d0f0, stop:0.16 #a0d0ff, stop:0.33 #ffffff, stop:0.67 #ffc090, stop:1 #e04002",
        "stop:0 #1f9f1f, stop:0.5 #9f9f1f, stop:1 #9f1f1f",
        "stop:0 #3f3f3f, stop:0.05 #bfbfbf, stop:0.11 #3f3f3f, stop:0.18 #bfbfbf, stop:0.26 #3f3f3f, stop:0.35 #bfbfbf, stop:0.45 #3f3f3f, stop:0.56 #bfbfbf, stop:0.68 #3f3f3f, stop:0.82 #bfbfbf, stop:1 #3f3f3f",
        "stop:0 #bf4f4f, stop:0.25 #5faf5f, stop:0.50 #6f6f9f, stop:0.75 #7e7e7e, stop:1 #ffffff",
        "stop:0 #3f3f3f, stop:1 #bfbfbf",
        "stop:0 #7f7f7f, stop:1 #ffffff",
        "stop:0 #efefef, stop:1 #7f7f7f",
        "stop:0 #3f3f3f, stop:0.18 #bfbfbf, stop:0.32 #3f3f3f, stop:0.44 #bfbfbf, stop:0.55 #3f3f3f, stop:0.65 #bfbfbf, stop:0.74 #3f3f3f, stop:0.82 #bfbfbf, stop:0.89 #3f3f3f, stop:0.95 #bfbfbf, stop:1 #3f3f3f",
        "stop:0 #00ffff, stop:0.5 #7f7f7f, stop:1 #ff0000",
        "stop:0 #ff00ff, stop:0.5 #7f7f7f, stop:1 #00ff00",
        "stop:0 #ffff00, stop:0.5 #7f7f7f, stop:1 #0000ff",
        "stop:0 #9f9f9f, stop:1 #ffffff",
        "stop:0 #7fdfdf, stop:1 #df7f7f",
        "stop:0 #df7fdf, stop:1 #7fdf7f",
        "stop:0 #dfdf7f, stop:1 #7f7fdf",
        "stop:0 #000000, stop:1 #5f5f5f",
        "stop:0 #1f5f5f, stop:1 #5f1f1f",
        "stop:0 #5f1f5f, stop:1 #1f5f1f",
        "stop:0 #5f5f1f, stop:1 #1f1f5f",
        "stop:0 #0f0f0f, stop:1 #ffffff",
        "stop:0 #5f5f5f, stop:1 #9f9f9f",
        "stop:0 #0f0f0f, stop:1 #efefef",
        "stop:0 #2f2f2f, stop:1 #cfcfcf",
        "stop:0 #000000, stop:1 #7f7f7f",
        "stop:0 #000000, stop:1 #bfbfbf",
        "stop:0 #3f3f3f, stop:1 #000000",
        "stop:0 #c0c0c0, stop:1 #ffffff",
        "stop:0 #404040, stop:1 #ffffff",
        "stop:0 #808080, stop:1 #ffffff",
        "stop:0 #0f0f0f, stop:0.49 #6f6f6f, stop:0.51 #8f8f8f, stop:1 #efefef",
        "stop:0 #7f7f7f, stop:0.2 #7f7f7f, stop:0.201 #6f6f6f, stop:0.4 #6f6f6f, stop:0.401 #8f8f8f, stop:0.6 #8f8f8f, stop:0.601 #5f5f5f, stop:0.8 #5f5f5f, stop:0.801 #9f9f9f, stop:1.0 #9f9f9f",
        "stop:0 #1f1f1f, stop:1 #3f3f3f",
        "stop:0 #bfbfbf, stop:1 #efefef",
        "stop:0 #7f7f7f, stop:0.11 #7f7f7f, stop:0.111 #6f6f6f, stop:0.22 #6f6f6f, stop:0.221 #8f8f8f, stop:0.33 #8f8f8f, stop:0.331 #5f5f5f, stop:0.44 #5f5f5f, stop:0.441 #9f9f9f, stop:0.55 #9f9f9f, stop:0.551 #4f4f4f, stop:0.66 #4f4f4f, stop:0.661 #afafaf, stop:0.77 #afafaf, stop:0.771 #3f3f3f, stop:0.88 #3f3f3f, stop:0.881 #bfbfbf, stop:1.0 #bfbfbf",
        "stop:0 #7f7f7f, stop:0.05 #878787, stop:0.11 #6f6f6f, stop:0.18 #8f8f8f, stop:0.26 #676767, stop:0.35 #979797, stop:0.45 #5f5f5f, stop:0.56 #9f9f9f, stop:0.68 #575757, stop:0.82 #a7a7a7, stop:1 #4f4f4f",
        "stop:0 #bf3fbf, stop:0.5 #7f7f7f, stop:1 #3fbf3f",
        "stop:0 #bfbf3f, stop:0.5 #7f7f7f, stop:1 #3f3fbf",
        "stop:0 #3fbfbf, stop:0.5 #7f7f7f, stop:1 #bf3f3f",
        "stop:0 #ff0000, stop:0.16 #3fff3f, stop:0.33 #7f7fff, stop:0.50 #7e7e7e, stop:1 #ffffff",
        "stop:0 #7f7f7f, stop:0.5 #7f7fdf, stop:0.75 #7fdf7f, stop:1 #df2f2f",
        "stop:0 #7f7f7f, stop:0.5 #7f7f9f, stop:0.75 #6faf6f, stop:1 #bf5f5f",
        "stop:0 #7f7f7f, stop:0.5 #7f7fff, stop:0.75 #7fff7f, stop:1 #ff0000",
        "stop:0 #3f3f3f, stop:0.5 #3f3f7f, stop:0.75 #3f7f3f, stop:1 #7f1f1f",
        "stop:0 #ffffff, stop:0.5 #7f7fdf, stop:0.75 #7fdf7f, stop:1 #df3f3f",
        "stop:0 #3f3fdf, stop:0.25 #8fdf8f, stop:0.75 #df7f7f, stop:1 #efefef",
        "stop:0 #7f7f7f, stop:0.18 #878787, stop:0.32 #777777, stop:0.44 #8f8f8f, stop:0.55 #6f6f6f, stop:0.65 #979797, stop:0.74 #676767, stop:0.82 #9f9f9f, stop:0.89 #5f5f5f, stop:0.95 #a7a7a7, stop:1 #575757",
        "stop:0 #7f7f7f, stop:1 #ef3f3f",
        "stop:0 #7f7f7f, stop:1 #3fef3f",
        "stop:0 #7f7f7f, stop:1 #3f3fef",
        "stop:0.0 #5f9f9f, stop:0.16 #5f5f9f, stop:0.33 #9f5f9f, stop:0.5 #9f5f5f, stop:0.66 #9f9f5f, stop:0.83 #5f9f5f, stop:1.0 #5f5f9f",
        "stop:0.0 #5f5f9f, stop:0.12 #5f9f9f, stop:0.25 #5f5f9f, stop:0.37 #9f5f9f stop:0.5 #9f5f5f, stop:0.75 #9f9f5f, stop:1.00 #5f9f5f",
        "stop:0 #7f7f7f, stop:1 #ff0000",
        "stop:0 #7f7f7f, stop:1 #ff7f00",
        "stop:0 #7f7f7f, stop:1 #ffff00",
        "stop:0 #7f7f7f, stop:1 #00ff00",
        "stop:0 #7f7f7f, stop:1 #007fff",
        "stop:0 #7f7f7f, stop:1 #0000ff",
        "stop:0 #7f7f7f, stop:1 #7f00ff",
        "stop:0 #7f7f7f, stop:1 #ff00ff",
        "stop:0 #bfbfbf, stop:0.5 #3f3f3f, stop:1 #bfbfbf",
        "stop:0 #7f7f7f, stop:0.5 #ffffff, stop:1 #7f7f7f",
        "stop:0 #3f3f3f, stop:0.5 #bfbfbf, stop:1 #3f3f3f",
        "stop:0 #efefef, stop:0.5 #7f7f7f, stop:1 #efefef",
        "stop:0 #2f2f2f, stop:1 #dfdfdf",
        "stop:0 #7f7f7f, stop:1 #7f7f7f",
        "stop:0 #8f8f8f, stop:1 #5f5f5f",
        "stop:0 #dfdfdf, stop:1 #7f7f7f",
        "stop:0 #afafaf, stop:1 #3f3f3f",
        "stop:0 #5f5f5f, stop:0.25 #9f9f9f, stop:0.50 #6f6f6f, stop:0.75 #8f8f8f, stop:1 #7f7f7f",
        "stop:0 #3f3f3f, stop:0.05 #bfbfbf, stop:0.11 #4f4f4f, stop:0.18 #afafaf, stop:0.26 #5f5f5f, stop:0.35 #9f9f9f, stop:0.45 #6f6f6f, stop:0.56 #8f8f8f, stop:0.68 #777777, stop:0.82 #878787, stop:1 #7f7f7f",
        "stop:0 #7f7f7f, stop:1 #efefef",
        "stop:0 #7f7f7f, stop:1 #af976f",
        "stop:0 #7f7f7f, stop:0.18 #8f8f8f, stop:0.32 #6f6f6f, stop:0.44 #9f9f9f, stop:0.55 #5f5f5f, stop:0.65 #afafaf, stop:0.74 #4f4f4f, stop:0.82 #bfbfbf, stop:0.89 #3f3f3f, stop:0.95 #cfcfcf, stop:1 #2f2f2f",
        "stop:0 #1f1f1f, stop:0.5 #7f7f7f, stop:1 #dfdfdf",
        "stop:0 #7f7f7f, stop:1 #ff2f2f",
        "stop:0 #7f7f7f, stop:1 #ff9f2f",
        "stop:0 #7f7f7f, stop:1 #ffff2f",
        "stop:0 #7f7f7f, stop:1 #9fff2f",
        "stop:0 #7f7f7f, stop:1 #2fff2f",
        "stop:0 #7f7f7f, stop:1 #2fffff",
        "stop:0 #7f7f7f, stop:1 #2f2fff",
        "stop:0 #7f7f7f, stop:1 #ff2fff",
        "stop:0 #efefef, stop:1.00 #7f7f7f",
        "stop:0 #3f3f3f, stop:0.17 #ffffff, stop:0.32 #3f3f3f, stop:0.44 #ffffff, stop:0.55 #3f3f3f, stop:0.65 #ffffff, stop:0.74 #3f3f3f, stop:0.82 #ffffff, stop:0.89 #3f3f3f, stop:0.95 #ffffff, stop:1.00 #3f3f3f",
        "stop:0 #5f5f5f, stop:1 #efefaf",
        "stop:0 #7f7f7f, stop:1 #0f0f1f",
        "stop:0 #3f3f3f, stop:1.00 #bfbf9f",
        "stop:0 #bfbfbf, stop:0.5 #bfbfff, stop:0.75 #9fff9f, stop:1 #ff7f7f",
        "stop:0 #df9f9f, stop:0.5 #8f9f8f, stop:0.75 #9f9faf, stop:1 #7f7f7f",
        "stop:0 #3f3f5f, stop:1 #6f6f6f",
        "stop:0 #bfbfbf, stop:1 #5f5f5f",
        "stop:0 #7f7f7f, stop:0.6 #3f3f3f, stop:1 #cfcfcf",
        "stop:0 #5f9f5f, stop:1 #bf7f2f",
        "stop:0 #5f9f5f, stop:0.5 #afa77f, stop:1 #ffbf9f",
        "stop:0 #5f9f5f, stop:1 #dfffff",
    };
    // Turns each row into a descriptor. The table is static and shared, while the descriptors are
    // created anew for every container that is constructed.
    for (const SRow& r : rows) {
        // The lookup happens here, at construction, with the translators installed at that moment.
        // The container must therefore be created after the translations are loaded, and a later
        // language change does not reach texts already stored in the descriptors.
        const QString toolTip = tr(r.toolTip), high = tr(r.high), low = tr(r.low), title = tr(r.title);
        // The part common to all value controls: item id, size limit and data slot. Spin boxes and
        // check boxes build the same kind of object, which lets the lookups treat sliders and spin
        // boxes alike.
        const SRawModuleValueDesc<R::EValueFloat> value(r.item, r.minSide, r.value);
        // Title, low text, high text, unit, gradient and tool tip are neighbouring text arguments,
        // so the compiler would not notice two of them being exchanged. The minus one converts the
        // row's count from 1 into an array index: gradient 1 reads entry 0, and 95, the highest in
        // use, reads the last entry. A row with 0 or 96 would read outside the array. New
        // gradients belong at the end, because inserting one earlier would shift the colours of
        // every row that names a later number.
        Append(SRawModuleSliderDesc(value, r.min, r.max, r.def, title, low, high, QString::fromUtf8(r.unit),
                                    QLatin1String(gradients[r.gradient - 1]), toolTip));
    }
}

// Builds the three spin box descriptors, items 1 to 3. They hold float values like the sliders, so
// FindFloatByItem, ItemOfFloatValue and DefaultData have to cover this container too.
CRawModuleSpinBoxDescContainer::CRawModuleSpinBoxDescContainer()
{
    using R = SRawModuleData;
    // The white-balance factors: a border in the channel's colour, one shared tool tip.
    static const struct {
        // Ids share one number space with the sliders and check boxes. Because FindFloatByItem
        // asks the sliders first, a slider with one of these ids would hide the spin box.
        int item;
        R::EValueFloat value;
        // Colour of the frame as #rrggbb. It goes through QColor before it reaches the style
        // sheet, so it has to be a notation QColor can parse.
        const char* border;
    } rows[] = {
        {1, R::eWHITEBALANCE_RED, "#bf2f2f"},
        {2, R::eWHITEBALANCE_GREEN, "#1f6f1f"},
        {3, R::eWHITEBALANCE_BLUE, "#3f3fdf"},
    };
    // Range, default, size limit and tool tip are the same for all three boxes, so they are
    // written in the loop and the rows carry just what differs.
    for (const auto& r : rows) {
        // Translated at construction like the slider texts, so the language in force at that
        // moment stays with the descriptor.
        const QString toolTip = tr("tooltip Raw Adjust Window Weißabgleich Farbe");
        // The selector limits the border to QSpinBox widgets. The text contains a single
        // placeholder, %1, which arg replaces with the colour; any further %1 added to the style
        // would receive the same colour.
        const QString style = QStringLiteral("QSpinBox { border-style: solid; border-width: 2px; border-color: %1; }")
                                  .arg(QColor(QLatin1String(r.border)).name());
        // The size limit of -1 keeps these boxes available for any image. The range is 0..255 with
        // 255 as default, so the default is the top of the range: (255 - 0) / 255 = 1.0 as a
        // fraction. A position of 51 would be 0.2.
        Append(SRawModuleSpinBoxDesc(SRawModuleValueDesc<R::EValueFloat>(r.item, -1, r.value), 0, 255, 255, style,
                                     toolTip));
    }
}

// Builds the check box descriptors. Their values are switches from the bool enum, so they have no
// range or fraction and are not found by the float lookups.
CRawModuleCheckBoxDescContainer::CRawModuleCheckBoxDescContainer()
{
    using R = SRawModuleData;
    // The rows are static and unnamed in type because only the loop below uses them. As in the
    // slider table, the entries are assigned by position.
    static const struct {
        int item;
        // A slot among the switches of SRawModuleData. It comes from a different enum than the
        // sliders' slots, so it is written with SetSwitch instead of SetValue.
        R::EValueBool value;
        // The state DefaultData writes for this switch. The defaults differ, on for item 87 and
        // off for item 101, so clearing all switches does not give the default set.
        bool def;
        const char *title, *toolTip;
    } rows[] = {
        {87, R::eDISTORTION_AUTOFIT, true, QT_TR_NOOP("Automatisch einpassen"),
         QT_TR_NOOP("tooltip Raw Adjust Window DistortionAutofit")},
        {101, R::ePANORAMA_MODE, false, QT_TR_NOOP("360-Grad Panorama-Modus"),
         QT_TR_NOOP("tooltip Raw Adjust Window PanoramaMode")},
    };
    // Both texts are translated before the descriptor is built, so it stores finished strings and
    // not keys.
    for (const auto& r : rows) {
        const QString toolTip = tr(r.toolTip), title = tr(r.title);
        // As with the spin boxes, -1 means that the image size does not restrict the control. The
        // title is passed before the tool tip; both are strings, so an exchange would compile
        // unnoticed.
        Append(SRawModuleCheckBoxDesc(SRawModuleValueDesc<R::EValueBool>(r.item, -1, r.value), r.def, title, toolTip));
    }
}

// Creates the three descriptor containers, which fill themselves in their constructors, so the
// lookups and DefaultData can be used as soon as this constructor returns. Since the texts are
// translated during this step, the application's translators have to be installed beforehand.
CRawModuleValueContainer::CRawModuleValueContainer(QObject* parent)
    : QObject(parent), m_pSliders(new CRawModuleSliderDescContainer), m_pSpinBoxes(new CRawModuleSpinBoxDescContainer),
      m_pCheckBoxes(new CRawModuleCheckBoxDescContainer)
{
    // Hands ownership to this object: Qt deletes children together with their parent. The
    // containers are created without a parent, so without these calls they would not be freed, and
    // with them an extra delete elsewhere in this class is not needed.
    m_pSliders->setParent(this);
    m_pSpinBoxes->setParent(this);
    m_pCheckBoxes->setParent(this);
}

// Finds the descriptor of a control that edits a float value, whether it is a slider or a spin
// box. The result is the type both have in common, so callers get what the two share, not slider
// details such as the gradient. Item 87 is a check box and is found in neither table.
const SRawModuleValueFloatDesc* CRawModuleValueContainer::FindFloatByItem(int item) const
{
    // The test is on the pointer, not on the item number, because item 0 is a valid slider, the
    // temperature.
    if (const SRawModuleValueFloatDesc* slider = m_pSliders->FindByItem(item)) return slider;
    // Reached when no slider has the item, so the answer for an unknown id is whatever this second
    // search reports. Item 2, for example, misses in the sliders and is found here as the green
    // factor.
    return m_pSpinBoxes->FindByItem(item);
}

// Goes the opposite way from FindFloatByItem: from a data slot to the item id of the control that
// edits it. It scans both float tables in order and returns the first match, so the cost grows
// with their size. The id must come from the float enum, since the check boxes are not searched
// and the int parameter cannot tell the enums apart.
int CRawModuleValueContainer::ItemOfFloatValue(int id) const
{
    // Compares the value slot, not the position i or the item id. The three differ: the second
    // slider row, at index 1, has item 5 and the slot for denoise quality.
    for (int i = 0; i < m_pSliders->Count(); ++i)
        if ((*m_pSliders)[i].eValue == id) return (*m_pSliders)[i].iItem;
    // The white-balance factors have no slider, so their slots are matched here: the slot of the
    // green factor gives item 2.
    for (int i = 0; i < m_pSpinBoxes->Count(); ++i)
        if ((*m_pSpinBoxes)[i].eValue == id) return (*m_pSpinBoxes)[i].iItem;
    // Means that no slider or spin box edits this value. Callers must compare with -1 or test for
    // a negative number, because 0 is the item id of the temperature slider.
    return -1;
}

// Builds a complete default set by writing the default of every described control into a fresh
// SRawModuleData. Deriving it from the descriptors keeps the controls and the default set in step:
// a changed default in a table row takes effect here without further edits.
SRawModuleData CRawModuleValueContainer::DefaultData() const
{
    // Values that no descriptor covers are not touched below and keep what the constructor of
    // SRawModuleData gives them.
    SRawModuleData data;
    // Writes fractions, not positions. Contrast has default 0 on -100..100, which is 0.5 in the
    // set; a set filled with zeros would put it at -100 instead. The white point has default 100
    // on 50..100 and so becomes 1.0.
    for (int i = 0; i < m_pSliders->Count(); ++i) data.SetValue((*m_pSliders)[i].eValue, (*m_pSliders)[i].DefaultFraction());
    // The spin boxes write into the same float slots as the sliders. The two tables name different
    // slots, so the order of these two loops does not affect the result.
    for (int i = 0; i < m_pSpinBoxes->Count(); ++i)
        data.SetValue((*m_pSpinBoxes)[i].eValue, (*m_pSpinBoxes)[i].DefaultFraction());
    // Switches take their default directly, without conversion to a fraction. Leaving this loop
    // out would lose the one default that is on, that of item 87, unless the fresh set already had
    // it.
    for (int i = 0; i < m_pCheckBoxes->Count(); ++i)
        data.SetSwitch((*m_pCheckBoxes)[i].eValue, (*m_pCheckBoxes)[i].bDefault);
    // Returned by value, so the caller gets a set of its own and may change it without affecting
    // the descriptors or a later call, which builds the defaults again from the tables.
    return data;
}
