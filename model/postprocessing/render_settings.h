#pragma once
// Everything the render reads of the docks and tool windows, in one value record. The GUI thread fills it
// from the post-processing dock, the options window and the network panel before it renders; the render
// and its finishing chains read only this record, never a widget. Until the docks exist it holds the
// neutral values below, under which every finishing stage runs nothing. Slider values are fractions 0..1
// of the slider's range.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace lut {
struct SLUTSnapshot;
}
struct MP_CMEffectsJob;
struct MP_SPPaintData;

// Values of one film type, in this order: gradation, brightness, contrast, denoisesharp, saturation,
// temperature, grainstrength, grainsize, pal_red, pal_ora, pal_yel, pal_grn, pal_cya, pal_blu, pal_pur,
// pal_mag, infrared, colorize_i, colorize_r, colorize_g, colorize_b, aura, vignette, blackpoint, whitepoint.
using FilmTypeValues = std::array<float, 25>;

struct SRenderSettings {
    // Post-processing dock: PP intensity (0.5 keeps the stack's result), HSL blend amount and method 0..3,
    // the painter-optimize button.
    float ppIntensity = 0.5f;
    float hslBlendValue = 0.0f;
    int hslBlendMethod = 0;
    bool painterOptimize = false;

    // Film type: the combo's item data (0 none), intensity and grain sliders, and the film-type table
    // (entry n - 1 for film type n).
    int filmTypeIndex = 0;
    float filmIntensity = 0.0f;
    float filmGrain = 0.0f;
    std::vector<FilmTypeValues> filmTypes;

    // Optimizer: part buttons, trend values added to the estimates, type combo index, opacity slider,
    // protect combo's item data.
    bool optimizeDeNoise = false;
    bool optimizeGamma = false;
    bool optimizeContrast = false;
    bool optimizeColor = false;
    bool optimizeSharpen = false;
    float trendDeNoise = 0.0f;
    float trendGamma = 0.0f;
    float trendContrast = 0.0f;
    float trendColor = 0.0f;
    float trendSharpen = 0.0f;
    int optimizeTypeIndex = 0;
    float optimizeOpacity = 1.0f;
    int optimizeProtect = 0;

    // Colour tones: type 0 (none) .. 8, opacity, saturation and hue-angle sliders, protect combo.
    int colorTonesType = 0;
    float colorTonesOpacity = 0.0f;
    float colorTonesSaturation = 0.0f;
    float colorTonesHue = 0.0f;
    int colorTonesProtect = 0;

    // Film grain: quality combo index (layers - 1), colour mode 0 RGB, 1 HSV, 2 HSL.
    int grainQualityIndex = 0;
    int grainColorMode = 0;
    // Natural grain: button, protect combo, form index (0, 3, .. 15), ISO and size sliders, last checked
    // mask button 1..4 (0 none), random value.
    bool grainNatural = false;
    int grainNaturalProtect = 0;
    int grainFormIndex = 0;
    float grainNaturalISO = 0.0f;
    float grainNaturalSize = 0.0f;
    int grainMaskButton = 0;
    float grainNaturalRandom = 0.0f;
    // Fractal grain: button, protect combo, ISO and iteration sliders, random value.
    bool grainFractal = false;
    int grainFractalProtect = 0;
    float grainFractalISO = 0.0f;
    float grainFractalIterations = 0.0f;
    float grainFractalRandom = 0.0f;

    // Network panel: active button, intensity slider, protect combo.
    bool networkActive = false;
    float networkIntensity = 0.0f;
    int networkProtect = 0;

    // Focus peaking: on, threshold slider.
    bool focusPeaking = false;
    float focusPeakingThreshold = 0.0f;

    // LUT area: active button, and the LUT with its settings as the area held them when the record was
    // filled (null: no LUT). The snapshot is never changed, so renders on other threads may keep it.
    bool lutActive = false;
    std::shared_ptr<const lut::SLUTSnapshot> lut;

    // Colour module: the layer table of every active colour layer, without images (null: no active
    // layer). Never changed once filled, so renders on other threads may keep it.
    std::shared_ptr<const MP_CMEffectsJob> colorModule;

    // Selective painter: a copy of its paint data block (null without an active composite mask that
    // holds paint) and the series picture its blends read. The block's masks and images stay the
    // painter's; the painter drops this copy whenever it frees or changes them.
    std::shared_ptr<const MP_SPPaintData> selectivePainter;
    const uint16_t* seriesImage = nullptr;
    int seriesWidth = 0;
    int seriesHeight = 0;

    // Options window: mask-geometry combo index, and the luminance weights it applies before a render
    // (when set).
    int maskGeometryMode = 0;
    bool hasLuminanceWeights = false;
    float luminanceWeights[3] = {0.0f, 0.0f, 0.0f};
};

// The record every render reads. GUI thread.
const SRenderSettings& RenderSettings();
void SetRenderSettings(const SRenderSettings& settings);

// The optimizer's automatic estimates of the last full render (-1 where a part did not run), for the
// dock's estimate displays.
struct SOptimizerEstimates {
    float deNoise = -1.0f;
    float gamma = -1.0f;
    float contrast = -1.0f;
    float color = -1.0f;
    float sharpen = -1.0f;
};
const SOptimizerEstimates& OptimizerEstimates();
SOptimizerEstimates& MutableOptimizerEstimates();
