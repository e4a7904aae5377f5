/*
 * Turns the state of the post-processing panel into settings keys and applies such keys to the
 * panel again. SaveProject and LoadProject are the entry points; the LUT and network areas are
 * split off into helpers that also handle the side files. Writer and reader share one key prefix
 * and skip controls that don't exist, and one table drives the LUT area in both directions.
 * Loading, unlike saving, depends on its sequence: defaults come before values, and values before
 * the refresh methods and the engine switches that are derived from them.
 */
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QSettings>

#include <cmath>
#include <optional>

#include "engine/core/settings/image.h"
#include "engine/core/settings/interface.h"
#include "engine/core/settings/record.h"
#include "gui/kit/collapsible.h"
#include "gui/kit/edits.h"
#include "model/lut/cube_file.h"
#include "model/project.h"
#include "ui/postprocessing/assistants/assistant_widgets.h"
#include "ui/presets/presetsdock.h"

// The panel's project keys: every control of the panel and its assistants under "PostProcessingDock/",
// sliders as their relative value, buttons as bool, combo boxes as their index, plus the side files
// "lut.cube" and "network.xai" in the project's data folder. Undo points are project saves, so this runs
// at every undo point.
//
// Projects are shared between people, so nothing read here is trusted: a combo index must name an entry
// of its combo (else entry 0), a relative slider value must be a finite number and is clamped to 0..1, an
// engine order switch is 0 or 1, and the side files go through their readers' size checks.

namespace {

// The one place that knows the group prefix; callers pass bare names. Changing it would make the
// keys of projects already saved unfindable.
QString Key(const QString& name) { return QStringLiteral("PostProcessingDock/") + name; }
QString Key(const char* name) { return Key(QLatin1String(name)); }

// A finite float stored under name, clamped to [low, high]; nothing for a missing or non-numeric key.
std::optional<float> StoredFloat(const QSettings* s, const QString& name, float low, float high)
{
    const QVariant v = s->value(Key(name));
    // An invalid variant means the key is absent, which callers must be able to tell from a stored
    // 0.
    if (!v.isValid()) return std::nullopt;
    bool ok = false;
    const float f = v.toFloat(&ok);
    // Text such as "nan" or "inf" converts without an error, so ok alone isn't enough. A NaN would
    // also pass through std::clamp unchanged, because its comparisons are false. With limits 0 and
    // 1, a stored 1.7 gives 1.0, while "inf" gives nothing rather than 1.0.
    if (!ok || !std::isfinite(f)) return std::nullopt;
    return std::clamp(f, low, high);
}

std::optional<float> StoredFraction(const QSettings* s, const QString& name) { return StoredFloat(s, name, 0.0f, 1.0f); }

// Entry index stored under name when it names a choosable entry of combo; entry 0 otherwise.
int StoredComboIndex(const QSettings* s, const QString& name, const QComboBox* combo)
{
    // A missing key or non-numeric text leaves ok false and so ends at entry 0. The combo is
    // dereferenced below, so callers have to check it for null first.
    bool ok = false;
    const int index = s->value(Key(name)).toInt(&ok);
    // Also catches the -1 that currentIndex() returns when nothing is selected. With 5 entries, 4
    // is accepted, while 5 and -1 give 0; an empty combo gives 0 too.
    if (!ok || index < 0 || index >= combo->count()) return 0;
    // QComboBox marks its separators with this text in this role. They count as entries, so the
    // range check above would let one through, though a user can't choose it.
    if (combo->itemData(index, Qt::AccessibleDescriptionRole).toString() == QLatin1String("separator")) return 0;
    return index;
}

class CKeyWriter {
public:
    // The settings are borrowed, not owned, and must outlive the writer.
    explicit CKeyWriter(QSettings* settings) : m_s(settings) {}
    void flag(const QString& name, const QAbstractButton* button)
    {
        // For a control that was never created no key is written at all, rather than a false, so
        // the reader later finds the key missing and leaves its own control alone. The slider and
        // combo methods below do the same.
        if (button != nullptr) m_s->setValue(Key(name), button->isChecked());
    }
    void fraction(const QString& name, const HDRSlider* slider)
    {
        if (slider != nullptr) m_s->setValue(Key(name), slider->valueRel());
    }
    void index(const QString& name, const QComboBox* combo)
    {
        // Stores the position, not the text, so inserting or reordering entries of a combo changes
        // what existing projects select.
        if (combo != nullptr) m_s->setValue(Key(name), combo->currentIndex());
    }
    // For state that has no control behind it, such as engine switches and plain members; there is
    // no null check to make here.
    void value(const QString& name, const QVariant& v) { m_s->setValue(Key(name), v); }

private:
    QSettings* m_s;
};

class CKeyReader {
public:
    // Borrows the settings read-only. Missing keys are treated in two ways: boolean() answers with
    // a default, while the methods taking a control leave that control as it was.
    explicit CKeyReader(const QSettings* settings) : m_s(settings) {}
    bool has(const QString& name) const { return m_s->contains(Key(name)); }
    bool boolean(const QString& name, bool missing = false) const { return m_s->value(Key(name), missing).toBool(); }
    // The button is set when the key is present.
    void flag(const QString& name, QAbstractButton* button) const
    {
        // setChecked emits toggled on a change but never clicked, so handlers tied to clicks don't
        // run. Whatever they would have done has to be done by the caller afterwards, which is why
        // the loading blocks end in update calls.
        if (button != nullptr && has(name)) button->setChecked(boolean(name));
    }
    void fraction(const QString& name, HDRSlider* slider) const
    {
        if (slider == nullptr) return;
        // A damaged value counts like a missing one and leaves the slider where it is; a value out
        // of range is clamped and applied.
        if (const auto f = StoredFraction(m_s, name)) slider->setValueRel(*f);
    }
    // The combo is set with its signals blocked when the key is present.
    void index(const QString& name, QComboBox* combo) const
    {
        // Differs from the slider case: a key that is present but invalid doesn't keep the old
        // entry, it selects entry 0.
        if (combo != nullptr && has(name)) GUI::SetComboIndexSilent(combo, StoredComboIndex(m_s, name, combo), true);
    }
    std::optional<float> number(const QString& name, float low, float high) const
    {
        // The same checks as for fractions but with limits chosen by the caller, for values that
        // aren't sliders, such as a trend from -1 to 1.
        return StoredFloat(m_s, name, low, high);
    }
    const QSettings* settings() const { return m_s; }

private:
    const QSettings* m_s;
};

// The position is the index into m_Optimizer and the text is part of the key, so index 1 is stored
// as "OptimizerGammaChecked" and "OptimizerGammaTrend". Reordering the names alone would hand
// saved states to the wrong optimizer.
const char* const kOptimizerNames[5] = {"DeNoise", "Gamma", "Contrast", "Color", "Sharpen"};

using D = HDRPostProcessingDockWidget;

// The LUT area's keys in writing order: buttons, then sliders, then the colour space combo between them
// (the combos are handled by name).
struct SLUTKey {
    // Button and slider are pointers to members, not to widgets, so the table holds no panel and
    // is resolved with this->* at each use. At most one of the two is set; when both are null the
    // row stands for a combo box.
    const char* name;
    QPushButton* D::*button;
    HDRSlider* D::*slider;
};

const std::vector<SLUTKey>& LUTKeys()
{
    // Built once, on the first call, and shared by saving and loading, so a new button or slider
    // row takes effect in both. A new combo row needs more: both users treat a row without
    // pointers as the colour space combo unless it is named m_pLUTLayerComboBox.
    static const std::vector<SLUTKey> keys = {
        {"m_pLUTActiveButton", &D::m_pLUTActiveButton, nullptr},
        {"m_pLUTLayerComboBox", nullptr, nullptr},
        {"m_pLUTSize17Button", &D::m_pLUTSize17Button, nullptr},
        {"m_pLUTSize25Button", &D::m_pLUTSize25Button, nullptr},
        {"m_pLUTSize32Button", &D::m_pLUTSize32Button, nullptr},
        {"m_pLUTSize64Button", &D::m_pLUTSize64Button, nullptr},
        {"m_pLUTType1Button", &D::m_pLUTType1Button, nullptr},
        {"m_pLUTType2Button", &D::m_pLUTType2Button, nullptr},
        {"m_pLUTType3Button", &D::m_pLUTType3Button, nullptr},
        {"m_pLUTParameterButton", &D::m_pLUTParameterButton, nullptr},
        {"m_pLUTIntensitySlider", nullptr, &D::m_pLUTIntensitySlider},
        {"m_pLUTBrightnessSlider", nullptr, &D::m_pLUTBrightnessSlider},
        {"m_pLUTContrastSlider", nullptr, &D::m_pLUTContrastSlider},
        {"m_pLUTSaturationSlider", nullptr, &D::m_pLUTSaturationSlider},
        {"m_pLUTCompressionSlider", nullptr, &D::m_pLUTCompressionSlider},
        {"m_pLUTWhitepointSlider", nullptr, &D::m_pLUTWhitepointSlider},
        {"m_pLUTBlackpointSlider", nullptr, &D::m_pLUTBlackpointSlider},
        {"m_pLUTBalanceButton", &D::m_pLUTBalanceButton, nullptr},
        {"m_pLUTBalanceShadowsSlider", nullptr, &D::m_pLUTBalanceShadowsSlider},
        {"m_pLUTBalanceLightsSlider", nullptr, &D::m_pLUTBalanceLightsSlider},
        {"m_pLUTBalanceRedSlider", nullptr, &D::m_pLUTBalanceRedSlider},
        {"m_pLUTBalanceGreenSlider", nullptr, &D::m_pLUTBalanceGreenSlider},
        {"m_pLUTBalanceBlueSlider", nullptr, &D::m_pLUTBalanceBlueSlider},
        {"m_pLUTBalanceColortempSlider", nullptr, &D::m_pLUTBalanceColortempSlider},
        {"m_pLUTBalanceHueSlider", nullptr, &D::m_pLUTBalanceHueSlider},
        {"m_pLUTBalanceRybHueSlider", nullptr, &D::m_pLUTBalanceRybHueSlider},
        {"m_pLUTBalanceShadowRedSlider", nullptr, &D::m_pLUTBalanceShadowRedSlider},
        {"m_pLUTBalanceShadowGreenSlider", nullptr, &D::m_pLUTBalanceShadowGreenSlider},
        {"m_pLUTBalanceShadowBlueSlider", nullptr, &D::m_pLUTBalanceShadowBlueSlider},
        {"m_pLUTBalanceShadowColortempSlider", nullptr, &D::m_pLUTBalanceShadowColortempSlider},
        {"m_pLUTBalanceShadowHueSlider", nullptr, &D::m_pLUTBalanceShadowHueSlider},
        {"m_pLUTBalanceShadowRybHueSlider", nullptr, &D::m_pLUTBalanceShadowRybHueSlider},
        {"m_pLUTBalanceLightRedSlider", nullptr, &D::m_pLUTBalanceLightRedSlider},
        {"m_pLUTBalanceLightGreenSlider", nullptr, &D::m_pLUTBalanceLightGreenSlider},
        {"m_pLUTBalanceLightBlueSlider", nullptr, &D::m_pLUTBalanceLightBlueSlider},
        {"m_pLUTBalanceLightColortempSlider", nullptr, &D::m_pLUTBalanceLightColortempSlider},
        {"m_pLUTBalanceLightHueSlider", nullptr, &D::m_pLUTBalanceLightHueSlider},
        {"m_pLUTBalanceLightRybHueSlider", nullptr, &D::m_pLUTBalanceLightRybHueSlider},
        {"m_pLUTColortoneButton", &D::m_pLUTColortoneButton, nullptr},
        {"m_pLUTColortoneSaturationButton", &D::m_pLUTColortoneSaturationButton, nullptr},
        {"m_pLUTColortoneBrightnessButton", &D::m_pLUTColortoneBrightnessButton, nullptr},
        {"m_pLUTColortoneContrastButton", &D::m_pLUTColortoneContrastButton, nullptr},
        {"m_pLUTColortoneColorspaceComboBox", nullptr, nullptr},
        {"m_pLUTColortoneRedSlider", nullptr, &D::m_pLUTColortoneRedSlider},
        {"m_pLUTColortoneRedSSlider", nullptr, &D::m_pLUTColortoneRedSSlider},
        {"m_pLUTColortoneRedVSlider", nullptr, &D::m_pLUTColortoneRedVSlider},
        {"m_pLUTColortoneRedCSlider", nullptr, &D::m_pLUTColortoneRedCSlider},
        {"m_pLUTColortoneYellowSlider", nullptr, &D::m_pLUTColortoneYellowSlider},
        {"m_pLUTColortoneYellowSSlider", nullptr, &D::m_pLUTColortoneYellowSSlider},
        {"m_pLUTColortoneYellowVSlider", nullptr, &D::m_pLUTColortoneYellowVSlider},
        {"m_pLUTColortoneYellowCSlider", nullptr, &D::m_pLUTColortoneYellowCSlider},
        {"m_pLUTColortoneGreenSlider", nullptr, &D::m_pLUTColortoneGreenSlider},
        {"m_pLUTColortoneGreenSSlider", nullptr, &D::m_pLUTColortoneGreenSSlider},
        {"m_pLUTColortoneGreenVSlider", nullptr, &D::m_pLUTColortoneGreenVSlider},
        {"m_pLUTColortoneGreenCSlider", nullptr, &D::m_pLUTColortoneGreenCSlider},
        {"m_pLUTColortoneCyanSlider", nullptr, &D::m_pLUTColortoneCyanSlider},
        {"m_pLUTColortoneCyanSSlider", nullptr, &D::m_pLUTColortoneCyanSSlider},
        {"m_pLUTColortoneCyanVSlider", nullptr, &D::m_pLUTColortoneCyanVSlider},
        {"m_pLUTColortoneCyanCSlider", nullptr, &D::m_pLUTColortoneCyanCSlider},
        {"m_pLUTColortoneBlueSlider", nullptr, &D::m_pLUTColortoneBlueSlider},
        {"m_pLUTColortoneBlueSSlider", nullptr, &D::m_pLUTColortoneBlueSSlider},
        {"m_pLUTColortoneBlueVSlider", nullptr, &D::m_pLUTColortoneBlueVSlider},
        {"m_pLUTColortoneBlueCSlider", nullptr, &D::m_pLUTColortoneBlueCSlider},
        {"m_pLUTColortonePurpleSlider", nullptr, &D::m_pLUTColortonePurpleSlider},
        {"m_pLUTColortonePurpleSSlider", nullptr, &D::m_pLUTColortonePurpleSSlider},
        {"m_pLUTColortonePurpleVSlider", nullptr, &D::m_pLUTColortonePurpleVSlider},
        {"m_pLUTColortonePurpleCSlider", nullptr, &D::m_pLUTColortonePurpleCSlider},
        {"m_pLUTProtectButton", &D::m_pLUTProtectButton, nullptr},
        {"m_pLUTProtectLightsSlider", nullptr, &D::m_pLUTProtectLightsSlider},
        {"m_pLUTProtectMidtonesSlider", nullptr, &D::m_pLUTProtectMidtonesSlider},
        {"m_pLUTProtectShadowsSlider", nullptr, &D::m_pLUTProtectShadowsSlider},
        {"m_pLUTProtectSaturationSlider", nullptr, &D::m_pLUTProtectSaturationSlider},
        {"m_pLUTProtectSkinSlider", nullptr, &D::m_pLUTProtectSkinSlider},
        {"m_pLUTProtectSkySlider", nullptr, &D::m_pLUTProtectSkySlider},
        {"m_pLUTProtectOrganicSlider", nullptr, &D::m_pLUTProtectOrganicSlider},
    };
    return keys;
}

// Adds the slash itself, so the folder is expected without one at its end.
QString DataFile(const QString& dataFolder, const char* name) { return dataFolder + QLatin1Char('/') + QLatin1String(name); }

}  // namespace

void HDRPostProcessingDockWidget::SaveProject(QSettings* settings, const QString& dataFolder)
{
    // Wraps the same settings object that is handed on to the helper further down, so all keys
    // land in one place.
    CKeyWriter w(settings);
    // Sections, filters and panel switches.
    if (m_pTonemappingCollapsible != nullptr) w.value(QStringLiteral("ToneMapping"), m_pTonemappingCollapsible->isExpanded());
    if (m_pPostProcessCollapsible != nullptr) w.value(QStringLiteral("PostProcess"), m_pPostProcessCollapsible->isExpanded());
    if (m_pRadarCollapsible != nullptr) w.value(QStringLiteral("Radar"), m_pRadarCollapsible->isExpanded());
    w.flag(QStringLiteral("EnhanceButton"), m_pFilterEnhanceButton);
    w.flag(QStringLiteral("GeometryButton"), m_pFilterGeometryButton);
    w.flag(QStringLiteral("ExposureButton"), m_pFilterExposureButton);
    w.flag(QStringLiteral("ColorizeButton"), m_pFilterColorizeButton);
    w.flag(QStringLiteral("SmoothButton"), m_pFilterSmoothButton);
    w.flag(QStringLiteral("ArtisticButton"), m_pFilterArtisticButton);
    w.flag(QStringLiteral("MaskButton"), m_pFilterMaskButton);
    w.flag(QStringLiteral("AIButton"), m_pFilterAIButton);
    w.flag(QStringLiteral("PanoramaButton"), m_pFilterPanoramaButton);
    // LoadProject looks this key up letter for letter, in this spelling. Changing it on one side,
    // or on both, would lose the setting of projects already saved.
    w.flag(QStringLiteral("ParnoramaMode"), m_pPanoramaModeCheckBox);
    w.flag(QStringLiteral("RadiusDisplay"), m_pRadiusDisplayButton);
    w.fraction(QStringLiteral("PPIntensity"), m_pPPIntensitySlider);

    // Grey conversion and film type.
    w.fraction(QStringLiteral("GreyScaleColor"), m_pGreyScaleColorSlider);
    // Holds the intensity slider under a saturation name. LoadProject uses it only together with
    // GreyScaleColor, so the two have to be written as a pair.
    w.fraction(QStringLiteral("GreyScaleSaturation"), m_pGreyScaleIntensitySlider);
    w.index(QStringLiteral("FilmTyp"), m_pFilmTypComboBox);
    // Taken from the engine switch and not from the two order buttons; on load the buttons are in
    // turn set from that switch.
    w.value(QStringLiteral("FilmTypPrePost"), MP_UI_GetFilmTypPrePost());
    w.fraction(QStringLiteral("FilmTypIntensitySlider"), m_pFilmTypIntensitySlider);
    w.fraction(QStringLiteral("FilmTypGrainingSlider"), m_pFilmTypGrainingSlider);

    // Tone-mapping options and structure assistant: written, reset on load.
    w.value(QStringLiteral("TonemappingMultipleMode"), MP_UI_GetTonemappingMultiple());
    w.fraction(QStringLiteral("TonemappingEdgeProtectExponent"), m_pTonemappingEdgeProtectSlider);
    w.value(QStringLiteral("StructureDetectionTyp"), getStructureDetectionType());
    w.fraction(QStringLiteral("StructureDetectionValueSmooth"), m_pStructureDetectionValueSmoothSlider);
    for (int i = 0; i < 4; ++i)
        w.fraction(QStringLiteral("StructureDetectionValue%1").arg(i + 1), m_pStructureDetectionValueSlider[i]);
    // Writes 11 x 4 = 44 keys. The type counts from 0 and the value from 1, so t = 10, i = 3
    // becomes "StructureDetectionRecoverTyp10/Value4"; the slash makes a subgroup in QSettings.
    for (int t = 0; t < 11; ++t)
        for (int i = 0; i < 4; ++i)
            w.value(QStringLiteral("StructureDetectionRecoverTyp%1/Value%2").arg(t).arg(i + 1), m_StructureValues[t][i]);

    // Optimizer, HSL blend, colour tones.
    w.fraction(QStringLiteral("m_pOptimizeOpacitySlider"), m_pOptimizeOpacitySlider);
    for (int i = 0; i < 5; ++i)
        w.flag(QStringLiteral("Optimizer%1Checked").arg(QLatin1String(kOptimizerNames[i])), m_Optimizer[i].m_pOptimizeButton);
    // The trend is a plain number that may be negative, so it can't go through fraction(); the
    // reading side limits it to -1..1.
    for (int i = 0; i < 5; ++i)
        w.value(QStringLiteral("Optimizer%1Trend").arg(QLatin1String(kOptimizerNames[i])), m_Optimizer[i].m_fTrend);
    w.index(QStringLiteral("OptimizeType"), m_pOptimizeTypComboBox);
    w.index(QStringLiteral("m_pOptimizeProtectComboBox"), m_pOptimizeProtectComboBox);
    w.fraction(QStringLiteral("HSLBlendValue"), m_pHSLBlendSlider);
    w.index(QStringLiteral("HSLBlendMethod"), m_pHSLBlendComboBox);
    // The tone buttons count from 1 to 8, in the key as well as in colorTonesButton.
    for (int n = 1; n <= 8; ++n) w.flag(QStringLiteral("ColorTonesTyp%1").arg(n), colorTonesButton(n));
    w.index(QStringLiteral("m_pColorTonesProtectComboBox"), m_pColorTonesProtectComboBox);
    // The numbers 1 to 3 stand for opacity, saturation and hue. The names don't say so, which
    // makes it easy to swap two of them against the reading side.
    w.fraction(QStringLiteral("ColorTonesSlider1"), m_pColorTonesOpacitySlider);
    w.fraction(QStringLiteral("ColorTonesSlider2"), m_pColorTonesSaturationSlider);
    w.fraction(QStringLiteral("ColorTonesSlider3"), m_pColorTonesHueSlider);

    // Tool launchers and loupe.
    w.flag(QStringLiteral("SelectivePainterActive"), m_pSelectivePainterActiveButton);
    w.flag(QStringLiteral("SelectivePainterOptimize"), m_pSelectivePainterOptimizerButton);
    w.flag(QStringLiteral("ColorModuleActiveButton"), m_pColorModuleActiveButton);
    // Both positions are written because they can differ: the first is the clamped centre being
    // drawn, the second the last raw report, which is -1 after a mode click.
    w.value(QStringLiteral("RadarActualX"), m_fRadarActualX);
    w.value(QStringLiteral("RadarActualY"), m_fRadarActualY);
    w.value(QStringLiteral("RadarMode"), m_iRadarMode);
    w.value(QStringLiteral("RadarLastX"), m_fRadarLastX);
    w.value(QStringLiteral("RadarLastY"), m_fRadarLastY);
    w.value(QStringLiteral("RadarLocked"), m_bRadarLocked);

    // Grain.
    w.index(QStringLiteral("m_pGrainQualityComboBox"), m_pGrainQualityComboBox);
    w.flag(QStringLiteral("m_pGrainAnalogResetButton"), m_pGrainAnalogResetButton);
    w.flag(QStringLiteral("m_pGrainAnalogButton"), m_pGrainAnalogButton);
    w.flag(QStringLiteral("m_pGrainAnalogRandomButton"), m_pGrainAnalogRandomButton);
    w.value(QStringLiteral("m_pGrainAnalogRandomValue"), m_pGrainAnalogRandomValue);
    // The place in the array gives the number in the key, so the order has to match the array of
    // the same name in LoadProject. The mask buttons below work alike.
    const QPushButton* forms[6] = {m_pGrainAnalogFormButton1, m_pGrainAnalogFormButton2, m_pGrainAnalogFormButton3,
                                   m_pGrainAnalogFormButton4, m_pGrainAnalogFormButton5, m_pGrainAnalogFormButton6};
    for (int i = 0; i < 6; ++i) w.flag(QStringLiteral("m_pGrainAnalogFormButton%1").arg(i + 1), forms[i]);
    // The slider's default is stored next to its value because it isn't fixed: loading sets it
    // again, so a later reset returns to the same point. It is read without a null check, so the
    // grain sliders must exist before a project is saved.
    w.value(QStringLiteral("m_pGrainAnalogCenterISOSlider"), m_pGrainAnalogISOSlider->defaultRel());
    w.fraction(QStringLiteral("m_pGrainAnalogISOSlider"), m_pGrainAnalogISOSlider);
    w.fraction(QStringLiteral("m_pGrainAnalogSizeSlider"), m_pGrainAnalogSizeSlider);
    const QPushButton* masks[4] = {m_pGrainAnalogMaskButton1, m_pGrainAnalogMaskButton2, m_pGrainAnalogMaskButton3,
                                   m_pGrainAnalogMaskButton4};
    for (int i = 0; i < 4; ++i) w.flag(QStringLiteral("m_pGrainAnalogMaskButton%1").arg(i + 1), masks[i]);
    w.index(QStringLiteral("m_pGrainAnalogProtectComboBox"), m_pGrainAnalogProtectComboBox);
    w.flag(QStringLiteral("m_pGrainFraktalResetButton"), m_pGrainFraktalResetButton);
    w.flag(QStringLiteral("m_pGrainFraktalButton"), m_pGrainFraktalButton);
    w.flag(QStringLiteral("m_pGrainFraktalRandomButton"), m_pGrainFraktalRandomButton);
    w.value(QStringLiteral("m_pGrainFraktalRandomValue"), m_pGrainFraktalRandomValue);
    w.fraction(QStringLiteral("m_pGrainFraktalISOSlider"), m_pGrainFraktalISOSlider);
    w.value(QStringLiteral("m_pGrainFraktalCenterISOSlider"), m_pGrainFraktalISOSlider->defaultRel());
    w.fraction(QStringLiteral("m_pGrainFraktalIterationSlider"), m_pGrainFraktalIterationSlider);
    w.flag(QStringLiteral("m_pGrainSpaceButton1"), m_pGrainSpaceButton1);
    w.flag(QStringLiteral("m_pGrainSpaceButton2"), m_pGrainSpaceButton2);
    w.flag(QStringLiteral("m_pGrainSpaceButton3"), m_pGrainSpaceButton3);
    w.index(QStringLiteral("m_pGrainFraktalProtectComboBox"), m_pGrainFraktalProtectComboBox);

    saveLUTAndNetworkKeys(settings, dataFolder);

    w.flag(QStringLiteral("m_pFocusPeakingButton"), m_pFocusPeakingButton);
    w.fraction(QStringLiteral("m_pFocusPeakingValueSlider"), m_pFocusPeakingValueSlider);
}

void HDRPostProcessingDockWidget::saveLUTAndNetworkKeys(QSettings* settings, const QString& dataFolder)
{
    CKeyWriter w(settings);
    for (const SLUTKey& key : LUTKeys()) {
        const QString name = QLatin1String(key.name);
        // Two different nulls matter here. A null member pointer means the row is of another kind,
        // while a valid one may still lead to a widget that was not created, which the writer then
        // skips.
        if (key.button != nullptr)
            w.flag(name, this->*key.button);
        else if (key.slider != nullptr)
            w.fraction(name, this->*key.slider);
        else
            w.index(name, name == QLatin1String("m_pLUTLayerComboBox") ? m_pLUTLayerComboBox
                                                                        : m_pLUTColortoneColorspaceComboBox);
    }
    // A panel without LUT writes a file of size 0, which the reader refuses on load: no LUT.
    SaveLUTToFile(DataFile(dataFolder, "lut.cube"), m_LUT.lattice());

    // The network controls have no table; their names are repeated by hand in loadNetworkKeys and
    // must stay equal there.
    w.index(QStringLiteral("m_pNNComboBox"), m_pNNComboBox);
    w.flag(QStringLiteral("m_pNNActiveButton"), m_pNNActiveButton);
    w.flag(QStringLiteral("m_pNNAutoUpdateUIButton"), m_pNNAutoUpdateUIButton);
    w.flag(QStringLiteral("m_pNNAutoUpdateImageButton"), m_pNNAutoUpdateImageButton);
    w.flag(QStringLiteral("m_pNNAutoSaveImageButton"), m_pNNAutoSaveImageButton);
    w.fraction(QStringLiteral("m_pNNIntensitySlider"), m_pNNIntensitySlider);
    w.index(QStringLiteral("m_pNNProtectComboBox"), m_pNNProtectComboBox);
    SaveNNSettings(settings);
    // The fixed file name is the only link to the import in loadNetworkKeys, as no key records it;
    // the same holds for lut.cube.
    ExportNNToPath(DataFile(dataFolder, "network.xai"), false);
}

// Applies a project on top of whatever state the panel is in, so each block decides what a missing
// key means: a neutral value, or the state left as it is. Many controls are used without a null
// check, so the panel must be completely built before this is called.
void HDRPostProcessingDockWidget::LoadProject(QSettings* settings, const QString& dataFolder)
{
    const CKeyReader r(settings);
    // 1-4: sections, filters and panel switches.
    if (m_pTonemappingCollapsible != nullptr) m_pTonemappingCollapsible->setExpanded(r.boolean(QStringLiteral("ToneMapping")));
    // A missing key reads as false here, so the section is collapsed and doesn't stay as it was.
    if (m_pPostProcessCollapsible != nullptr) m_pPostProcessCollapsible->setExpanded(r.boolean(QStringLiteral("PostProcess")));
    // The last column decides about a missing key. With true it counts as off: a checked Enhance
    // filter without a key gets clicked off. With false the filter is left alone: a checked Mask
    // filter without a key stays on.
    const struct {
        const char* name;
        QPushButton* button;
        bool missingCountsFalse;
    } filters[8] = {{"EnhanceButton", m_pFilterEnhanceButton, true},   {"GeometryButton", m_pFilterGeometryButton, true},
                    {"ExposureButton", m_pFilterExposureButton, true}, {"ColorizeButton", m_pFilterColorizeButton, true},
                    {"SmoothButton", m_pFilterSmoothButton, true},     {"ArtisticButton", m_pFilterArtisticButton, true},
                    {"MaskButton", m_pFilterMaskButton, false},        {"AIButton", m_pFilterAIButton, false}};
    for (const auto& f : filters) {
        const QString name = QLatin1String(f.name);
        if (f.button == nullptr || (!f.missingCountsFalse && !r.has(name))) continue;
        // A click toggles: only a filter whose state differs is clicked, whatever an earlier project left.
        if (f.button->isChecked() != r.boolean(name)) f.button->click();
    }
    if (m_pFilterPanoramaButton != nullptr) {
        // Unchecking first, without a click, makes the click below always end in the checked state
        // and always run the handler, even if the button was on already. Without this line a click
        // on a checked button would switch it off.
        m_pFilterPanoramaButton->setChecked(false);
        if (r.boolean(QStringLiteral("PanoramaButton"))) m_pFilterPanoramaButton->click();
    }
    if (m_pPanoramaModeCheckBox != nullptr) {
        m_pPanoramaModeCheckBox->setChecked(r.boolean(QStringLiteral("ParnoramaMode")));
        // The engine doesn't learn of setChecked through a click, so its switch is set by hand
        // from the box.
        MP_UI_SetPanoramaMode(m_pPanoramaModeCheckBox->isChecked() ? 1 : 0);
    }
    if (m_pRadiusDisplayButton != nullptr) {
        m_pRadiusDisplayButton->setChecked(r.boolean(QStringLiteral("RadiusDisplay")));
        MP_UI_SetRadiusDisplay(m_pRadiusDisplayButton->isChecked() ? 1 : 0);
    }

    // 5. Grey conversion: both keys or the neutral filter.
    {
        // Both blockers last to the end of this block, so no slider handler sees a half-restored
        // pair of values.
        const QSignalBlocker colour(m_pGreyScaleColorSlider);
        const QSignalBlocker intensity(m_pGreyScaleIntensitySlider);
        const auto c = StoredFraction(settings, QStringLiteral("GreyScaleColor"));
        const auto s = StoredFraction(settings, QStringLiteral("GreyScaleSaturation"));
        // One key alone isn't used: a stored colour of 0.8 without a saturation gives 0.5 and 0.0,
        // the same as no keys at all. Keeping 0.8 would mix the project with a made-up second
        // value.
        m_pGreyScaleColorSlider->setValueRel(c && s ? *c : 0.5f);
        m_pGreyScaleIntensitySlider->setValueRel(c && s ? *s : 0.0f);
        updateGreyScaleResetButton();
        // The sliders are silent in this block, so the presets dock is handed the values directly.
        // They are read back from the sliders, so both places show what was really set.
        if (g_pPresetsDockWidget != nullptr)
            g_pPresetsDockWidget->setGreyScaleValues(m_pGreyScaleColorSlider->valueRel(),
                                                     m_pGreyScaleIntensitySlider->valueRel());
    }

    // 6. Film type.
    {
        const QSignalBlocker blocker(m_pFilmTypComboBox);
        // Entry 0 first, so a project without the key doesn't inherit the film type of the one
        // before it.
        m_pFilmTypComboBox->setCurrentIndex(0);
        if (r.has(QStringLiteral("FilmTyp")))
            m_pFilmTypComboBox->setCurrentIndex(StoredComboIndex(settings, QStringLiteral("FilmTyp"), m_pFilmTypComboBox));
        if (g_pPresetsDockWidget != nullptr) g_pPresetsDockWidget->setFilmType(currentFilmType());
        m_pFilmTypResetButton->setEnabled(currentFilmType() != 0);
    }
    // The grain default depends on the film type, so the combo must be restored before this line.
    // The reset then has to come before the stored value is read: with a default of 0.3 and a
    // stored 0.6 the slider ends at 0.6, without a key at 0.3. Resetting last would throw the
    // stored value away.
    m_pFilmTypGrainingSlider->setDefaultRel(filmTypeGrainStrength(currentFilmType()));
    m_pFilmTypGrainingSlider->resetToDefault();
    r.fraction(QStringLiteral("FilmTypIntensitySlider"), m_pFilmTypIntensitySlider);
    r.fraction(QStringLiteral("FilmTypGrainingSlider"), m_pFilmTypGrainingSlider);
    // Follows the restored type, because the combo's signals were blocked and no handler has
    // adjusted the two sliders.
    m_pFilmTypIntensitySlider->setVisible(currentFilmType() != 0);
    m_pFilmTypGrainingSlider->setVisible(currentFilmType() != 0);

    // 7. Tone-mapping options are not read back.
    MP_UI_SetTonemappingMultiple(0);
    updateTonemappingMultipleButtons();
    m_pTonemappingEdgeProtectSlider->resetToDefault();
    // Read from the slider after its reset, so the engine receives the default and not the value
    // of the previous project.
    MP_UI_SetTMEdgeProtect(m_pTonemappingEdgeProtectSlider->valueRel());

    // 8. Film-type order: 0 before the stack, anything else after it.
    bool orderOk = false;
    const int order = settings->value(Key("FilmTypPrePost")).toInt(&orderOk);
    // Only a key that is present, numeric and exactly 0 gives 0. A missing key, "abc" and 7 all
    // give 1. The check of orderOk matters because toInt returns 0 on failure, which would
    // otherwise pass for a stored 0.
    MP_UI_SetFilmTypPrePost(r.has(QStringLiteral("FilmTypPrePost")) && orderOk && order == 0 ? 0 : 1);
    {
        const QSignalBlocker pre(m_pFilmTypPreButton);
        const QSignalBlocker post(m_pFilmTypPostButton);
        // Both buttons are derived from the same switch with opposite tests, so exactly one is
        // asked to be checked. Their signals are blocked to keep handlers from setting the switch
        // again.
        m_pFilmTypPreButton->setChecked(MP_UI_GetFilmTypPrePost() == 0);
        m_pFilmTypPostButton->setChecked(MP_UI_GetFilmTypPrePost() != 0);
    }

    // 9. Structure assistant: reset; its memory per type stays.
    setStructureDetectionType(0);
    setStructureDetectionValues(0.25f, 1.0f, 1.0f, 1.0f, 1.0f);

    // 10. Global intensity.
    if (m_pPPIntensitySlider != nullptr)
        m_pPPIntensitySlider->setValueRel(StoredFraction(settings, QStringLiteral("PPIntensity")).value_or(0.5f));

    // 11. Optimizer.
    if (const auto opacity = StoredFraction(settings, QStringLiteral("m_pOptimizeOpacitySlider")))
        m_pOptimizeOpacitySlider->setValueRel(*opacity);
    else
        m_pOptimizeOpacitySlider->resetToDefault();
    // Clamped to -1..1, so a stored 3 becomes 1. A missing or damaged key keeps the trend the
    // panel had.
    for (int i = 0; i < 5; ++i)
        if (const auto trend = r.number(QStringLiteral("Optimizer%1Trend").arg(QLatin1String(kOptimizerNames[i])), -1.0f, 1.0f))
            m_Optimizer[i].m_fTrend = *trend;
    for (int i = 0; i < 5; ++i)
        r.flag(QStringLiteral("Optimizer%1Checked").arg(QLatin1String(kOptimizerNames[i])), m_Optimizer[i].m_pOptimizeButton);
    r.index(QStringLiteral("OptimizeType"), m_pOptimizeTypComboBox);
    r.index(QStringLiteral("m_pOptimizeProtectComboBox"), m_pOptimizeProtectComboBox);
    // Called once, after trends, buttons and combos are all in place; earlier it would show a
    // mixture of old and new state.
    updateOptimizerControls();
    updateOptimizerOnOffButtons();

    // 12. Modes.
    r.flag(QStringLiteral("SplittedModeExpertChecked"), m_pSplittedModeExpertButton);
    r.flag(QStringLiteral("SplittedModeFinishChecked"), m_pSplittedModeFinishButton);
    // Takes no argument, so it can only act on the state of the panel; both mode buttons must have
    // been restored before it.
    SetupDockWidgetByMode();

    // 13. HSL blend.
    r.fraction(QStringLiteral("HSLBlendValue"), m_pHSLBlendSlider);
    r.index(QStringLiteral("HSLBlendMethod"), m_pHSLBlendComboBox);
    updateHSLBlendResetButton();

    // 14. Colour tones.
    for (int n = 1; n <= 8; ++n) r.flag(QStringLiteral("ColorTonesTyp%1").arg(n), colorTonesButton(n));
    r.index(QStringLiteral("m_pColorTonesProtectComboBox"), m_pColorTonesProtectComboBox);
    r.fraction(QStringLiteral("ColorTonesSlider1"), m_pColorTonesOpacitySlider);
    r.fraction(QStringLiteral("ColorTonesSlider2"), m_pColorTonesSaturationSlider);
    r.fraction(QStringLiteral("ColorTonesSlider3"), m_pColorTonesHueSlider);
    updateColorTonesControls();

    // 15. Launchers.
    r.flag(QStringLiteral("SelectivePainterActive"), m_pSelectivePainterActiveButton);
    r.flag(QStringLiteral("SelectivePainterOptimize"), m_pSelectivePainterOptimizerButton);
    // Outside the reader's own null check, because the button is dereferenced here. The engine
    // switch follows the button's state even when the key was missing.
    if (m_pSelectivePainterActiveButton != nullptr)
        MP_UI_SetSelectivePainterActive(m_pSelectivePainterActiveButton->isChecked() ? 1 : 0);
    r.flag(QStringLiteral("ColorModuleActiveButton"), m_pColorModuleActiveButton);
    if (m_pColorModuleActiveButton != nullptr) MP_UI_SetColorModuleActive(m_pColorModuleActiveButton->isChecked() ? 1 : 0);

    // 16. Grain; an ISO default comes before its value.
    r.index(QStringLiteral("m_pGrainQualityComboBox"), m_pGrainQualityComboBox);
    r.flag(QStringLiteral("m_pGrainAnalogResetButton"), m_pGrainAnalogResetButton);
    r.flag(QStringLiteral("m_pGrainAnalogButton"), m_pGrainAnalogButton);
    r.flag(QStringLiteral("m_pGrainAnalogRandomButton"), m_pGrainAnalogRandomButton);
    // A missing or damaged number keeps the current one; anything else is limited to 0..1.
    if (const auto v = r.number(QStringLiteral("m_pGrainAnalogRandomValue"), 0.0f, 1.0f)) m_pGrainAnalogRandomValue = *v;
    QPushButton* forms[6] = {m_pGrainAnalogFormButton1, m_pGrainAnalogFormButton2, m_pGrainAnalogFormButton3,
                             m_pGrainAnalogFormButton4, m_pGrainAnalogFormButton5, m_pGrainAnalogFormButton6};
    for (int i = 0; i < 6; ++i) r.flag(QStringLiteral("m_pGrainAnalogFormButton%1").arg(i + 1), forms[i]);
    if (const auto d = StoredFraction(settings, QStringLiteral("m_pGrainAnalogCenterISOSlider")))
        m_pGrainAnalogISOSlider->setDefaultRel(*d);
    r.fraction(QStringLiteral("m_pGrainAnalogISOSlider"), m_pGrainAnalogISOSlider);
    r.fraction(QStringLiteral("m_pGrainAnalogSizeSlider"), m_pGrainAnalogSizeSlider);
    QPushButton* masks[4] = {m_pGrainAnalogMaskButton1, m_pGrainAnalogMaskButton2, m_pGrainAnalogMaskButton3,
                             m_pGrainAnalogMaskButton4};
    for (int i = 0; i < 4; ++i) r.flag(QStringLiteral("m_pGrainAnalogMaskButton%1").arg(i + 1), masks[i]);
    r.index(QStringLiteral("m_pGrainAnalogProtectComboBox"), m_pGrainAnalogProtectComboBox);
    r.flag(QStringLiteral("m_pGrainFraktalResetButton"), m_pGrainFraktalResetButton);
    r.flag(QStringLiteral("m_pGrainFraktalButton"), m_pGrainFraktalButton);
    r.flag(QStringLiteral("m_pGrainFraktalRandomButton"), m_pGrainFraktalRandomButton);
    if (const auto v = r.number(QStringLiteral("m_pGrainFraktalRandomValue"), 0.0f, 1.0f)) m_pGrainFraktalRandomValue = *v;
    if (const auto d = StoredFraction(settings, QStringLiteral("m_pGrainFraktalCenterISOSlider")))
        m_pGrainFraktalISOSlider->setDefaultRel(*d);
    r.fraction(QStringLiteral("m_pGrainFraktalISOSlider"), m_pGrainFraktalISOSlider);
    r.fraction(QStringLiteral("m_pGrainFraktalIterationSlider"), m_pGrainFraktalIterationSlider);
    r.index(QStringLiteral("m_pGrainFraktalProtectComboBox"), m_pGrainFraktalProtectComboBox);
    r.flag(QStringLiteral("m_pGrainSpaceButton1"), m_pGrainSpaceButton1);
    r.flag(QStringLiteral("m_pGrainSpaceButton2"), m_pGrainSpaceButton2);
    r.flag(QStringLiteral("m_pGrainSpaceButton3"), m_pGrainSpaceButton3);
    // Comes after the last grain key, since the buttons, combos and sliders above were set without
    // their click handlers.
    updateGrainControls();

    // 17, 18. LUT and network areas.
    loadLUTKeys(settings, dataFolder);
    // Each area brings its own side file and ends with its own update call, so none is needed
    // here.
    loadNetworkKeys(settings, dataFolder);

    // 19. Focus peaking, then the information assistant.
    r.flag(QStringLiteral("m_pFocusPeakingButton"), m_pFocusPeakingButton);
    r.fraction(QStringLiteral("m_pFocusPeakingValueSlider"), m_pFocusPeakingValueSlider);
    updateFocusPeakingControls();
    // This and the next call take no arguments and stay at the end, when all the blocks above have
    // been applied.
    RecalcExpertInfoArea();
    syncAssistantSettings();
}

void HDRPostProcessingDockWidget::loadLUTKeys(QSettings* settings, const QString& dataFolder)
{
    const CKeyReader r(settings);
    // Must come before any key is read: the reader leaves a control untouched when its key is
    // missing, so without the reset, values of the previous project would stay. Called later, it
    // would undo what was just loaded.
    resetLUTArea();
    r.flag(QStringLiteral("m_pLUTActiveButton"), m_pLUTActiveButton);
    // This combo has no key. The project carries the LUT's data in lut.cube and not the choice in
    // the list, so the list goes back to its first entry.
    GUI::SetComboIndexSilent(m_pLUTComboBox, 0, true);
    for (const SLUTKey& key : LUTKeys()) {
        const QString name = QLatin1String(key.name);
        // This button was restored ahead of the loop. Its row stays in the table because saving
        // needs it.
        if (key.button == &D::m_pLUTActiveButton) continue;
        if (key.button != nullptr)
            r.flag(name, this->*key.button);
        else if (key.slider != nullptr)
            r.fraction(name, this->*key.slider);
        else
            r.index(name, name == QLatin1String("m_pLUTLayerComboBox") ? m_pLUTLayerComboBox
                                                                       : m_pLUTColortoneColorspaceComboBox);
    }
    // The reader checks the size line (2..64) and the number of data lines before it replaces the LUT.
    const QString lutPath = DataFile(dataFolder, "lut.cube");
    // A note is made only when a file is there, couldn't be loaded and isn't the size 0 file that
    // saving writes for a panel without LUT. So a missing file and an empty one both pass
    // silently, while a damaged one is reported. The tests run left to right and stop early, so
    // after a successful load the file isn't looked at again.
    if (!LoadLUTFromFile(lutPath, m_LUT.lattice(), false) && IProject::MemberPresent(lutPath) &&
        !cube::IsEmptyLatticeFile(lutPath))
        IProject::NoteNotLoaded(tr("LUT der Nachbearbeitung"), lutPath);
    // Runs after both the controls and the lattice are in place, and before the area is refreshed.
    readLUTControls();
    updateLUTArea();
}

void HDRPostProcessingDockWidget::loadNetworkKeys(QSettings* settings, const QString& dataFolder)
{
    const CKeyReader r(settings);
    {
        const QSignalBlocker blocker(m_pNNComboBox);
        // As with the film type, entry 0 is set first so that a missing key doesn't keep the
        // former choice; the blocker ends with this block, so the handlers stay quiet for both
        // changes.
        m_pNNComboBox->setCurrentIndex(0);
        if (r.has(QStringLiteral("m_pNNComboBox")))
            m_pNNComboBox->setCurrentIndex(StoredComboIndex(settings, QStringLiteral("m_pNNComboBox"), m_pNNComboBox));
    }
    // No reset comes before these, so a key that is missing leaves the button as the panel had it,
    // unlike in the LUT area.
    r.flag(QStringLiteral("m_pNNActiveButton"), m_pNNActiveButton);
    r.flag(QStringLiteral("m_pNNAutoUpdateUIButton"), m_pNNAutoUpdateUIButton);
    r.flag(QStringLiteral("m_pNNAutoUpdateImageButton"), m_pNNAutoUpdateImageButton);
    r.flag(QStringLiteral("m_pNNAutoSaveImageButton"), m_pNNAutoSaveImageButton);
    r.flag(QStringLiteral("m_pNNCheckImprovementButton"), m_pNNCheckImprovementButton);
    r.flag(QStringLiteral("m_pNNCheckOverfittingButton"), m_pNNCheckOverfittingButton);
    r.fraction(QStringLiteral("m_pNNIntensitySlider"), m_pNNIntensitySlider);
    r.index(QStringLiteral("m_pNNProtectComboBox"), m_pNNProtectComboBox);
    LoadNNSettings(settings);
    // The network reader bounds every size of the description before it allocates (networkfile.h); a
    // missing file clears the trainer silently.
    ImportNNFromPath(DataFile(dataFolder, "network.xai"), true);
    // Comes last so that the area is refreshed from the imported network as well as from the
    // restored controls.
    updateNNArea();
}
