/*
 * Works out which toolbar buttons a mode shows, which sections are open and which buttons are
 * checked, from one constant table indexed by button. ModeVisibility is the main path:
 * ColumnsToApply turns the two mode flags into an ordered list, ButtonVisibility looks up one cell
 * per button and column, and the results are laid over the visibility passed in. SectionVisible
 * combines a button's visibility with its checked state, the kind of value ReadStates and
 * StatesForAll produce. Apart from the two constant function-local tables, no state is kept
 * between calls.
 */
#include "ui/postprocessing/pptoolbar_table.h"

namespace pptoolbar {

namespace {
constexpr EShow H = EShow::Hidden;
constexpr EShow S = EShow::Shown;
}  // namespace

// A row's position is its button index, so the rows have to stay in step with EButton and with the
// index lists in RowOrder. Inserting a row at position 5, for example, would shift ExpertInfo from
// 6 to 7 while eExpertInfo and the list for row 3 still say 6. The default and section flags are
// equal in the present rows but are read separately: ReadStates uses the first, StatesForAll and
// SectionVisible the second.
const std::array<SButton, kButtonCount>& Buttons()
{
    // key, icon, tool-tip key, row, default, section, expert, finish
    static const std::array<SButton, kButtonCount> table = {{
        {"m_pToolbarRadarButton", "PPToolbar_Lupe", "tooltip PPToolbar Radar", 1, true, true, S, S},
        {"m_pToolbarPOIButton", "PointOfInterest", "tooltip PPToolbar PointOfInterest", 1, false, false, H, H},
        {"m_pToolbarSupersamplingButton", "PPToolbar_SuperSampling", "tooltip PPToolbar SuperSampling", 1, false, false, H, H},
        {"m_pToolbarHDRProfileButton", "PPToolbar_HDRProfile", "tooltip PPToolbar HDRProfile", 1, false, false, H, H},
        {"m_pToolbarHDRAlgorithmButton", "PPToolbar_HDRAlgorithmus", "tooltip PPToolbar HDRAlgorithm", 1, false, false, H, H},
        {"m_pToolbarSRButton", "PPToolbar_SuperResolution", "tooltip PPToolbar SuperResolution", 1, false, false, H, H},
        {"m_pToolbarExpertInfoButton", "PPToolbar_ExpertInfo", "tooltip PPToolbar ExpertInfo", 3, true, true, S, H},
        {"m_pToolbarSCAButton", "PPToolbar_SCA", "tooltip PPToolbar SCA", 1, false, false, H, H},
        {"m_pToolbarDenoiseButton", "PPToolbar_Denoise", "tooltip PPToolbar Denoise", 1, false, false, H, H},
        {"m_pToolbarTonemappingButton", "PPToolbar_TonemappingList", "tooltip PPToolbar Tonemappinglist", 3, false, false, H, H},
        {"m_pToolbarGreyConversionButton", "PPToolbar_BlackWhite", "tooltip PPToolbar GreyConversion", 1, false, false, H, H},
        {"m_pToolbarFilmtypesButton", "PPToolbar_Filmtype", "tooltip PPToolbar Filmtypes", 1, true, true, H, S},
        {"m_pToolbarMultipleTonemappingButton", "TMmu", "tooltip PPToolbar MultipleTonemapping", 1, false, false, H, H},
        {"m_pToolbarStructureButton", "Stru", "tooltip PPToolbar Structure", 1, false, false, H, H},
        {"m_pToolbarDocumentsButton", "PPToolbar_Document", "tooltip PPToolbar Documents", 1, false, false, H, H},
        {"m_pToolbarEmotionsButton", "PPToolbar_Emotion", "tooltip PPToolbar Emotion", 1, false, false, H, H},
        {"m_pToolbarWeatherButton", "PPToolbar_Weather", "tooltip PPToolbar Weather", 1, false, false, H, H},
        {"m_pToolbarUnderwaterButton", "PPToolbar_Underwater", "tooltip PPToolbar Underwater", 1, false, false, H, H},
        {"m_pToolbarSharpenButton", "PPToolbar_Sharpen", "tooltip PPToolbar Sharpen", 1, false, false,
         EShow::Untouched, EShow::Untouched},
        {"m_pToolbarHSLBlendButton", "PPToolbar_XColor", "tooltip PPToolbar XColor", 1, true, true, H, S},
        {"m_pToolbarOptimizerButton", "PPToolbar_Optimize", "tooltip PPToolbar Optimizer", 1, true, true, H, S},
        {"m_pToolbarColortonesButton", "PPToolbar_Colortones", "tooltip PPToolbar ColorTones", 1, true, true, H, S},
        {"m_pToolbarVirtualDetailButton", "PPToolbar_VirtualDetail", "tooltip PPToolbar VirtualDetail", 2, false, false, H, H},
        {"m_pToolbarGrainButton", "PPToolbar_Grain", "tooltip PPToolbar Grain", 2, true, true, H, S},
        {"m_pToolbarSelectivePainterButton", "SP_open", "tooltip PPToolbar SelectivePainter", 2, true, true, H, S},
        {"m_pToolbarColorModuleButton", "CM_open", "tooltip PPToolbar ColorModule", 2, true, true, H, S},
        {"m_pToolbarLUTButton", "PPToolbar_LUT", "tooltip PPToolbar LUT", 2, true, true, H, S},
        {"m_pToolbarNeuralNetworkButton", "PPToolbar_KI", "tooltip PPToolbar NeuralNetwork", 2, true, true, H, S},
        {"m_pToolbarStencilPainterButton", "PPToolbar_Sensorfehler", "tooltip PPToolbar StencilPainter", 2, false, false, H, H},
        {"m_pToolbarFocusPeakingButton", "FocusPeaking", "tooltip PPToolbar FocusPeaking", 2, true, true, H, S},
        {"m_pToolbarMeasureModuleButton", "MM_Open", "tooltip PPToolbar MeasureModule", 2, false, false, H, H},
        {"m_pToolbarWebAnimButton", "AnimWeb", "tooltip PPToolbar WebAnim", 2, false, false, H, H},
        {"m_pToolbarVRMLButton", "PPToolbar_VRML", "tooltip PPToolbar VRML", 2, false, false, H, H},
        {"m_pToolbarEffectListButton", "PPToolbar_EffectList", "tooltip PPToolbar EffectList", 3, true, true, S, H},
        {"m_pToolbarChoosenEffectsButton", "PPToolbar_ChoosenEffects", "tooltip PPToolbar ChoosenEffects", 3, true, true, S, H},
        {"m_pToolbarEffectParamsButton", "PPToolbar_Parameter", "tooltip PPToolbar EffectParams", 3, true, true,
         EShow::ShownWithStack, H},
    }};
    return table;
}

// The three lists together name each of the 36 buttons once (20 + 11 + 5). They repeat the row
// field of Buttons(), so moving a button to another toolbar row means changing both places.
const std::vector<int>& RowOrder(int row)
{
    // Row 1 does not follow member order: the emotion button stands before structure and documents.
    static const std::vector<int> rows[3] = {
        {0, 1, 2, 3, 4, 5, 7, 8, 10, 11, 12, 15, 13, 14, 16, 17, 18, 19, 20, 21},
        {22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32},
        {6, 9, 33, 34, 35},
    };
    // Rows count from 1 and the array from 0, so row 3 reads rows[2]. The argument is not checked
    // and must be 1, 2 or 3.
    return rows[row - 1];
}

std::vector<EColumn> ColumnsToApply(bool expertChecked, bool finishChecked)
{
    std::vector<EColumn> columns;
    // The push order is the precedence: ModeVisibility lets a later column overwrite an earlier
    // one, so swapping these two lines would make the expert column win.
    if (expertChecked) columns.push_back(eExpertColumn);
    if (finishChecked) columns.push_back(eFinishColumn);
    return columns;
}

std::optional<bool> ButtonVisibility(int index, EColumn column, int stackEntries)
{
    const SButton& b = Buttons()[size_t(index)];
    switch (column == eExpertColumn ? b.expert : b.finish) {
    case EShow::Hidden: return false;
    case EShow::Shown: return true;
    // In the present table this is the expert cell of EffectParams (35): 0 entries give false, 1
    // or more give true.
    case EShow::ShownWithStack: return stackEntries > 0;
    case EShow::Untouched: break;
    }
    // An empty optional is not the same as false, which would hide the button. Sharpen (18) ends
    // here in both columns.
    return std::nullopt;
}

// Starts from a copy of before, so with both modes off the result equals before. With both on,
// ExpertInfo (6) becomes true in the expert pass and false again in the finish pass, while Radar
// (0) is true in both.
States ModeVisibility(const States& before, bool expertChecked, bool finishChecked, int stackEntries)
{
    States visible = before;
    // The if below tests whether the optional holds a value, not the value itself: a held false is
    // still assigned, and an empty optional skips the assignment.
    for (const EColumn column : ColumnsToApply(expertChecked, finishChecked))
        for (int i = 0; i < kButtonCount; ++i)
            if (const std::optional<bool> shown = ButtonVisibility(i, column, stackEntries)) visible[size_t(i)] = *shown;
    return visible;
}

States ReadStates(const std::function<QVariant(const QString&)>& value)
{
    States states{};
    for (int i = 0; i < kButtonCount; ++i) {
        const SButton& b = Buttons()[size_t(i)];
        const QVariant stored = value(QLatin1String(b.key));
        // isValid() tells a missing key from a stored false. toBool() on an invalid QVariant gives
        // false, which would uncheck buttons such as Radar that default to true.
        states[size_t(i)] = stored.isValid() ? stored.toBool() : b.byDefault;
    }
    return states;
}

States StatesForAll(bool state)
{
    States states{};
    for (int i = 0; i < kButtonCount; ++i) states[size_t(i)] = Buttons()[size_t(i)].hasSection && state;
    return states;
}

bool SectionVisible(int index, bool checked, bool buttonVisible, int stackEntries)
{
    if (!Buttons()[size_t(index)].hasSection || !checked || !buttonVisible) return false;
    // The stack count is tested here independently of the button, so the parameter pages stay
    // closed at 0 entries even if buttonVisible is still true from an earlier count.
    return index != eEffectParams || stackEntries > 0;
}

}  // namespace pptoolbar
