// The fixed chains around the stack: film type, the automatic DeNoise and tone optimizers, colour tones and
// film grain. Each computes its operators' controls from the render settings and from estimates of the
// image, and runs them in place on the working buffer. None of this is stored with a preset, so one setting
// looks the same through every preset.
#include <QSize>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "engine/core/buffers.h"
#include "engine/core/estimates.h"
#include "engine/core/services/stats.h"
#include "engine/core/settings/calc.h"
#include "engine/core/settings/interface.h"
#include "engine/core/settings/record.h"
#include "engine/ops/masks/mask_core.h"
#include "gui/base/progress_report.h"
#include "model/model_services.h"
#include "model/postprocessing/colortone_colors.h"
#include "model/postprocessing/postprocessing.h"
#include "model/postprocessing/render_settings.h"
#include "model/series.h"

namespace chains {

// One chain's record and target: the common header once, the control blocks cleared before each operator,
// every run in place with upload and download on.
struct Chain {
    uint16_t* image;
    int width;
    int height;
    // One record serves all the runs of a chain. Its header fields outlive Clear, so what one
    // stage writes there is still set for the next.
    MP_Params P;

    Chain(int fullWidth, int fullHeight, uint16_t* k, int w, int h) : image(k), width(w), height(h)
    {
        InitModelParams(P, MP_UI_CalcFitRatio(fullWidth, fullHeight, w, h));
    }
    // Clears the control blocks only. The luminance range that OptimizeTone writes into the header
    // before its first Clear would be lost if the whole record were wiped.
    void Clear() { std::memset(P.p, 0, sizeof(P.p)); }
    // Six knots at x = 0, 0.2, .. 1 with the given heights.
    void Curve(int block, const float (&y)[6])
    {
        // Knots lie as x, y pairs in entries 0 to 11: k = 3 puts x = 0.6 into entry 6 and its
        // height into entry 7.
        for (int k = 0; k < 6; ++k) {
            P.p[block][2 * k] = 0.2f * float(k);
            P.p[block][2 * k + 1] = y[k];
        }
    }
    void Flat(int block, float v) { Curve(block, {v, v, v, v, v, v}); }
    // The opacity is in per cent here, while the curve heights are fractions. Callers holding a
    // fraction multiply it by 100 first, as k100 does in OptimizeTone.
    void Layer(int block, float opacity)
    {
        P.p[block][0] = 0.0f;
        P.p[block][1] = opacity;
    }
    // The colour starts at entry 2; entries 0 and 1 keep the zeros of the last Clear.
    void Colour(int block, float r, float g, float b)
    {
        P.p[block][2] = r;
        P.p[block][3] = g;
        P.p[block][4] = b;
    }
    // The controls must be set since the last Clear, because the record goes to the kernel as it
    // stands. A negative code, the default, also forces base and scale to 0, whatever the caller
    // passes.
    void Run(const char* kernel, int code = -1, float base = 0.0f, float scale = 0.0f)
    {
        KernelRunner().Run(kernel, width, height, image, image, 6, 6, &P, code, code < 0 ? 0.0f : base,
                           code < 0 ? 0.0f : scale, true, true);
    }
};

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

bool Verbose() { return MP_UI_GetVerbose() != 0; }
bool Animating() { return MP_UI_GetSliderAnimation() == 1; }

// Palette values bend away from the neutral 0.5: P = 0.5 + sign(v - 0.5) |v - 0.5|^0.75.
float Bend(float v)
{
    // The power is taken of the absolute value, as a negative base with a fractional exponent
    // gives NaN. An exponent below 1 widens small steps: 0.51 becomes about 0.532. The ends leave
    // 0..1: v = 1 gives about 1.095 and v = 0 about -0.095.
    const float d = v - 0.5f;
    return 0.5f + (d < 0.0f ? -1.0f : 1.0f) * std::pow(std::fabs(d), 0.75f);
}

// Optimizer type code of each entry of the type combo.
int OptimizerCode(int comboIndex)
{
    // The switches in OptimizeTone test these codes, not combo positions: entry 1 is code 10 and
    // entry 5 is code 1. Reordering the combo therefore means reordering this table alone. An
    // index outside the table reads as code 0.
    static const int codes[12] = {0, 10, 11, 3, 2, 1, 4, 5, 8, 6, 7, 9};
    return comboIndex >= 0 && comboIndex < 12 ? codes[comboIndex] : 0;
}

}  // namespace chains

// Call before the operators change the image, and close with EndProtect using the same number and
// size. The mask and the picture it belongs to are held in the engine's shared mask buffers, not
// here, so two pairs must not overlap.
void CPostProcessing::BeginProtect(uint16_t* image, int width, int height, int fullWidth, int fullHeight,
                                   int number)
{
    // 0 protects nothing; a number outside the 122 choices (a damaged project) protects nothing either.
    if (m_pSeries != nullptr && number >= 1 && number <= 121)
        m_pSeries->CalcProtectMask(image, QSize(width, height), fullWidth, fullHeight, 0, number, 0.0f);
}

// Blends the picture kept in the mask buffers with the processed image through the combined mask.
// If no mask picture exists or its size differs from this image, the operators' result stays as it
// is.
void CPostProcessing::EndProtect(uint16_t* image, int width, int height, int number)
{
    const uint16_t* before = MP_UI_GetMaskImageBuffer();
    if (number >= 1 && number <= 121 && before != nullptr && MP_UI_GetMaskBufferWidth() == width
        && MP_UI_GetMaskBufferHeight() == height)
        MP_blendWithMask(width, height, before, image, MP_UI_GetCombinedMaskBuffer());
    // Runs on each path, also for number 0, so that the next pair does not find this one's mask.
    MP_UI_FreeMaskBuffers(0);
}

// The film type is a 1-based index into the table, so 0 or a number past its end leaves the image
// alone. Each control is mixed towards its neutral value, and an operator runs only when its
// control is clearly away from neutral. The operators build on each other's result, so changing
// their order changes the look.
void CPostProcessing::ApplyFilmType(int fullWidth, int fullHeight, int width, int height, uint16_t* image,
                                    const SRenderSettings& settings)
{
    if (m_iFilmType < 1 || size_t(m_iFilmType) > settings.filmTypes.size()) return;
    const FilmTypeValues& t = settings.filmTypes[size_t(m_iFilmType - 1)];
    const float d = m_fFilmIntensity;
    // Intensity 0 gives the neutral value and 1 the table's: a table saturation of 0.7 at
    // intensity 0.5 becomes 0.35 + 0.25 = 0.6. The neutral given here must match the one in the
    // operator's test below, or intensity 0 would still run it.
    auto mixed = [&](int i, float neutral) { return d * t[size_t(i)] + (1.0f - d) * neutral; };
    const float gradation = mixed(0, 0.0f);
    const float brightness = mixed(1, 0.5f);
    const float contrast = mixed(2, 0.5f);
    const float denoiseSharp = mixed(3, 0.0f);
    const float saturation = mixed(4, 0.5f);
    const float temperature = mixed(5, 0.36f);
    const float grainSize = t[7];
    float palette[8];
    bool paletteActive = false;
    // One palette value off neutral is enough to run the operator with all eight. The test looks
    // at the bent value, so a mixed value only about 0.0001 away from 0.5 already counts.
    for (int i = 0; i < 8; ++i) {
        palette[i] = chains::Bend(mixed(8 + i, 0.5f));
        paletteActive = paletteActive || std::fabs(palette[i] - 0.5f) >= 0.001f;
    }
    const float infrared = mixed(16, 0.0f);
    const float colorize = mixed(17, 0.0f);
    const float aura = mixed(21, 0.0f);
    const float vignette = mixed(22, 0.0f);
    // The black and white points come straight from the table, unmixed, so the film intensity does
    // not weaken them.
    const float blackpoint = t[23];
    const float whitepoint = t[24];
    // The amount of grain has its own setting and does not depend on the intensity; the film type
    // gives only the grain size.
    const float grain = m_fFilmGrain;

    chains::Chain c(fullWidth, fullHeight, image, width, height);
    if (infrared > 0.005f) {
        c.Clear();
        // Moves six weights from an even 0.5 at infrared 0 to 0, 0.4, 1, 0.1, 0, 0 at infrared 1.
        // At 0.5, h is 0.25 and the weights are 0.25, 0.45, 0.75, 0.3, 0.25, 0.25.
        const float h = (1.0f - infrared) / 2.0f;
        c.P.p[0][0] = c.P.p[4][0] = c.P.p[5][0] = h;
        c.P.p[1][0] = 0.4f * infrared + h;
        c.P.p[2][0] = infrared + h;
        c.P.p[3][0] = 0.1f * infrared + h;
        c.Layer(6, 100.0f);
        c.Run("MP_calcPixelHueExpose");
    }
    if (paletteActive) {
        c.Clear();
        for (int i = 0; i < 8; ++i) c.P.p[i][0] = palette[i];
        c.Layer(8, 100.0f);
        c.Run("MP_calcPixelColorPalette");
    }
    if (std::fabs(colorize) >= 0.001f) {
        c.Clear();
        c.P.p[0][0] = colorize;
        c.Colour(1, t[18], t[19], t[20]);
        c.Layer(2, 100.0f);
        c.Run("MP_calcPixelColorMix");
    }
    if (std::fabs(vignette) >= 0.001f) {
        c.Clear();
        // Maps a signed vignette of -1..1 to 0..1 with 0.5 as no effect: 0.4 gives 0.7.
        c.P.p[0][0] = 0.5f * vignette + 0.5f;
        c.P.p[1][0] = 0.1f;
        c.P.p[2][0] = 1.0f;
        c.P.p[3][0] = c.P.p[3][1] = 0.5f;
        c.Colour(4, 1.0f, 1.0f, 1.0f);
        c.Layer(5, 100.0f);
        c.Run("MP_calcPixelVignette");
    }
    if (std::fabs(gradation) >= 0.001f) {
        c.Clear();
        const float g = gradation;
        // An S-curve with fixed ends: g = 0.1 gives 0, 0.1, 0.35, 0.65, 0.9, 1, which steepens the
        // middle, and a negative g flattens it. Beyond g = 0.2 the second knot falls below 0 and
        // the fifth rises above 1.
        const float y[6] = {0.0f, 0.2f - g, 0.4f - g / 2.0f, 0.6f + g / 2.0f, 0.8f + g, 1.0f};
        c.Curve(0, y);
        c.Layer(1, 100.0f);
        c.Run("MP_calcPixelGradationLagrange");
    }
    if (std::fabs(brightness - 0.5f) >= 0.001f || std::fabs(contrast - 0.5f) >= 0.001f) {
        c.Clear();
        c.P.p[0][0] = brightness;
        c.P.p[1][0] = contrast;
        c.P.p[2][0] = 0.5f;
        c.Flat(3, 1.0f);
        c.Layer(4, 100.0f);
        c.Run("MP_calcPixelBasicTools");
    }
    if (std::fabs(denoiseSharp) >= 0.001f) {
        c.Clear();
        // One signed value drives two opposite operators: -0.3 removes noise with strength 0.3,
        // and 0.3 sharpens with the same strength.
        c.P.p[0][0] = std::fabs(denoiseSharp);
        c.Flat(1, 1.0f);
        c.Layer(2, 100.0f);
        c.Run(denoiseSharp < 0.0f ? "MP_calcPixelDeNoiseAverage" : "MP_calcPixelSharpen");
    }
    if (std::fabs(saturation - 0.5f) >= 0.001f) {
        c.Clear();
        c.P.p[0][0] = saturation;
        c.Flat(1, 1.0f);
        c.Layer(2, 100.0f);
        c.Run("MP_calcPixelColorIntensity");
    }
    // Temperature is neutral at 0.36, not at 0.5 like brightness, contrast and saturation.
    if (std::fabs(temperature - 0.36f) >= 0.001f) {
        c.Clear();
        c.P.p[0][0] = temperature;
        c.Flat(1, 1.0f);
        c.Layer(2, 100.0f);
        c.Run("MP_calcPixelColorTemperature");
    }
    if (std::fabs(grain) >= 0.001f) {
        c.Clear();
        c.P.p[0][0] = grain;
        c.P.p[1][0] = grainSize;
        c.Curve(2, {1.0f, 0.8f, 0.65f, 0.52f, 0.41f, 0.31f});
        c.Layer(3, 100.0f);
        c.Run("MP_calcPixelAddGrain");
    }
    if (std::fabs(aura) >= 0.001f) {
        c.Clear();
        c.P.p[0][0] = 0.2f;
        c.P.p[1][0] = aura;
        c.P.p[2][0] = aura / 4.0f;
        c.Layer(3, 100.0f);
        c.Run("MP_calcPixelGaussAura");
    }
    if (std::fabs(blackpoint) >= 0.001f || std::fabs(whitepoint - 1.0f) >= 0.001f) {
        c.Clear();
        c.P.p[0][0] = blackpoint;
        c.P.p[1][0] = whitepoint;
        c.Layer(2, 100.0f);
        c.Run("MP_calcPixelmanualbwpoint");
    }
}

// Derives the strength from the estimated noise and gamma, adds the user's trend and runs one
// operator. It is skipped for thumbnails, while a slider is animated and when the thumbnail state
// is not 0.
void CPostProcessing::OptimizeDeNoise(int fullWidth, int fullHeight, bool thumbnail, uint16_t* image, int width,
                                      int height, const SRenderSettings& settings)
{
    const bool animating = chains::Animating();
    if (!thumbnail && !animating && MP_UI_GetThumbnailState() == 0 && settings.optimizeDeNoise) {
        const int protect = settings.optimizeProtect;
        BeginProtect(image, width, height, fullWidth, fullHeight, protect);
        const float k = settings.optimizeOpacity;
        if (chains::Verbose()) std::printf("Optimizer DeNoise -------------------------------------------------\r\n");
        chains::Chain c(fullWidth, fullHeight, image, width, height);
        const float e = MP_UI_EstimateDeNoise(width, height, image, 2);
        const float g = MP_UI_EstimateGamma(width, height, image);
        // The noise estimate is weighted with the preview scale: a scale of 0.25 halves a. The
        // next line amounts to the clamped product raised to 1.05. With e = 0.04, scale 1 and g =
        // 1, a is 0.2 and h about 0.185.
        const float a = chains::Clamp01(std::sqrt(e) * std::sqrt(c.P.previewscalingfactor));
        const float h = std::sqrt(std::pow(chains::Clamp01(a * std::pow(g, 0.25f)), 2.1f));
        // The estimate is published before the trend is added, and not in batch mode, so batch
        // renders leave the interactive values alone.
        if (MP_UI_GetBatchMode() == 0) MutableOptimizerEstimates().deNoise = h;
        const float strength = chains::Clamp01(settings.trendDeNoise + h);
        c.Clear();
        // Squaring keeps weak estimates gentle: a strength of 0.185 reaches the operator as about
        // 0.034, while 1 stays 1.
        c.P.p[0][0] = strength * strength;
        c.Flat(1, k);
        c.Layer(2, 100.0f);
        c.Run("MP_calcPixelDeNoiseMinMax", CATEGORY_PPDENOISE, 0.0f, 1.0f);
        EndProtect(image, width, height, protect);
    }
    // Posted even when the operator was skipped, so the category still reaches its end.
    ProgressReport::postProgress(CATEGORY_PPDENOISE, 1.0f);
}

// Runs up to four parts in a fixed order: gamma, contrast, colour, sharpening. Each part estimates
// the image as the part before left it, so a reordering changes the estimates as well as the
// result. One protection pair spans them all, and the type code varies the strengths and the
// kernels.
void CPostProcessing::OptimizeTone(int fullWidth, int fullHeight, bool thumbnail, uint16_t* image, int width,
                                   int height, const SRenderSettings& settings)
{
    const bool animating = chains::Animating();
    const bool gamma = settings.optimizeGamma;
    const bool contrast = settings.optimizeContrast;
    const bool colour = settings.optimizeColor;
    // Sharpening also drops out for thumbnails and during slider animation. If it was the only
    // part checked, no mask is computed at all.
    const bool sharpen = settings.optimizeSharpen && !thumbnail && !animating;
    const bool show = !thumbnail && MP_UI_GetBatchMode() == 0;
    const bool talk = chains::Verbose() && !thumbnail;
    const float k = settings.optimizeOpacity;
    const float k100 = 100.0f * k;
    const int code = chains::OptimizerCode(settings.optimizeTypeIndex);
    const bool any = gamma || contrast || colour || sharpen;
    const int protect = settings.optimizeProtect;
    if (any) BeginProtect(image, width, height, fullWidth, fullHeight, protect);

    // Progress: each part's weight over the weights of the checked parts, one after the other.
    const float u = (gamma ? 0.1f : 0.0f) + (contrast ? 0.2f : 0.0f) + (colour ? 0.1f : 0.0f)
                    + (settings.optimizeSharpen ? 0.6f : 0.0f);
    // Start of the current part's progress span. With all four parts checked the spans begin at 0,
    // 0.1, 0.3 and 0.4; with gamma and contrast alone they take one third and two thirds. With
    // nothing checked u is 0, but it is divided by only inside a checked part.
    float b = 0.0f;
    chains::Chain c(fullWidth, fullHeight, image, width, height);
    const float W = float(width), H = float(height);
    const float s = c.P.previewscalingfactor;

    if (gamma) {
        const float scale = 0.1f / u;
        if (talk) std::printf("Optimizer Gamma ---------------------------------------------------\r\n");
        // Measured before gamma changes the image, and kept in the header for the later runs of
        // this chain.
        MP_GetLuminanceMinMax(W, H, image, &c.P.lummin, &c.P.lummax);
        const float n = chains::Clamp01(1.0f - MP_UI_EstimateGamma(width, height, image));
        if (show) MutableOptimizerEstimates().gamma = n;
        const float x = chains::Clamp01(n + settings.trendGamma);
        // B runs from about 0.28 at x = 0 to 0.68 at x = 1. As it lies below 1, an exponent above
        // 1 in the switch lowers it and one below 1 raises it: x = 0.5 gives 0.476, which code 6
        // lifts to about 0.74 and code 7 drops to about 0.21.
        float B = std::pow(0.4f * x + 0.3f, 1.07f);
        switch (code) {
        case 1: case 10: B = std::pow(B, 1.1f); break;
        case 2: B = std::pow(B, 0.75f); break;
        case 5: case 8: B = std::pow(B, 0.9f); break;
        case 6: B = std::pow(B, 0.4f); break;
        case 7: B = std::pow(B, 2.09f); break;
        case 9: B = std::pow(B, 1.8f); break;
        case 11: B = std::pow(B, 0.95f); break;
        default: break;
        }
        c.Clear();
        // The adjusted B picks the operator. From 0.5 up, the opacity is part of the curve, which
        // fades to 0 at both ends. Below 0.5, the distance to 0.5 is doubled and the opacity goes
        // into the layer: B = 0.476 gives a control of 0.452.
        if (B >= 0.5f) {
            c.P.p[0][0] = 0.5f;
            c.P.p[1][0] = 0.5f;
            c.P.p[2][0] = B;
            c.Curve(3, {0.0f, 0.8f * k, k, k, 0.8f * k, 0.0f});
            c.Layer(4, 100.0f);
            c.Run("MP_calcPixelBasicTools", CATEGORY_PPSHARPEN, b, scale);
        } else {
            c.P.p[0][0] = (B - 0.5f) * 2.0f + 0.5f;
            c.P.p[1][0] = 0.0f;
            c.Layer(2, k100);
            c.Run("MP_calcPixelDynamicLuminance", CATEGORY_PPSHARPEN, b, scale);
        }
        // Five codes add a second pass whose shift grows with x and vanishes at x = 0; at x = 1,
        // code 2 gives 0.1 and 0.4. Codes 7 and 9 share the last branch, so a code added to this
        // condition lands there too unless it gets a branch of its own.
        if (code == 2 || code == 4 || code == 6 || code == 7 || code == 9) {
            c.Clear();
            c.P.p[0][0] = 1.0f;
            c.P.p[1][0] = 0.0f;
            float p2 = 0.5f, p3 = 0.5f;
            if (code == 2) {
                p2 = 0.5f - 0.4f * x;
                p3 = 0.5f - 0.1f * x;
            } else if (code == 4) {
                p2 = 0.5f + 0.1f * x;
                p3 = 0.5f - 0.1f * x;
            } else if (code == 6) {
                p2 = 0.5f + 0.25f * x;
            } else {
                p3 = 0.5f - 0.4f * x;
            }
            c.P.p[2][0] = p2;
            c.P.p[3][0] = p3;
            c.Layer(4, k100);
            c.Run("MP_calcPixelLightShadow", CATEGORY_PPSHARPEN, b, scale);
        }
        b += scale;
    }

    if (contrast) {
        const float scale = 0.2f / u;
        if (talk) std::printf("Optimizer Contrast ------------------------------------------------\r\n");
        // A raw estimate of 0.1 or more saturates at 1 and makes n = 0, leaving only the trend. A
        // raw 0.025 gives 0.25, a root of 0.5 and n of about 0.55.
        const float estimate = chains::Clamp01(10.0f * MP_UI_EstimateContrast(width, height, image, 0.4f));
        const float n = std::pow(1.0f - std::pow(estimate, 0.5f), 0.85f);
        if (show) MutableOptimizerEstimates().contrast = n;
        const float x = chains::Clamp01(n + settings.trendContrast);
        // Dividing by the squared scale turns the preview's area into that of the full picture, in
        // units of 18 million pixels and at most 1. A 1500 x 1000 preview at s = 0.5 stands for 6
        // million pixels, so F is 0.33.
        const float F = std::min(W * H / (s * s) / 1000000.0f / 18.0f, 1.0f);
        // Both curves carry the opacity k in their heights, which is why the layer stays at 100.
        // c1 works on the middle and spares both ends; c2 is full at x = 0 and fades to nothing at
        // x = 1.
        const float c1[6] = {0.0f, 0.69f * k, 0.95f * k, 0.95f * k, 0.69f * k, 0.0f};
        const float c2[6] = {k, 0.9f * k, 0.65f * k, 0.35f * k, 0.1f * k, 0.0f};
        // Captures b and scale by reference. Codes with two calls report the same progress span
        // twice, and b moves on only after the switch.
        auto run = [&](const char* kernel, float p0, float p1, const float (&curve)[6]) {
            c.Clear();
            c.P.p[0][0] = p0;
            c.P.p[1][0] = p1;
            c.Curve(2, curve);
            c.Layer(3, 100.0f);
            c.Run(kernel, CATEGORY_PPSHARPEN, b, scale);
        };
        const char* local = "MP_calcPixelLocalContrast";
        const char* soft = "MP_calcPixelSoftDetail";
        switch (code) {
        // The power 0.333 is close to a cube root and lifts small values: x = 0.125 gives about
        // 0.5. The local contrast exponents above 1 do the opposite and hold small values down.
        case 0: run(soft, 0.1f, std::pow(x, 0.333f), {0.0f, 0.9f * k, 0.75f * k, 0.44f * k, 0.08f * k, 0.0f}); break;
        case 1: run(soft, 0.5f, std::pow(x, 0.333f), c2); break;
        // The soft detail pass works on the result of the local contrast pass, so the two calls
        // are not interchangeable.
        case 2:
            run(local, 0.6f * F + 0.15f, x, c1);
            run(soft, 0.5f, 0.25f * std::pow(x, 0.333f) + 0.5f, c2);
            break;
        case 3: run(local, 0.1f * F + 0.1f, 0.25f * x, c1); break;
        case 4:
            run(local, 0.8f * F + 0.2f, std::pow(x, 1.4f), c1);
            run(soft, 0.5f, std::pow(x, 0.333f), c2);
            break;
        case 5: run(local, 0.6f * F + 0.2f, 0.4f * std::pow(x, 1.5f), c1); break;
        case 6: run(local, 0.2f * F + 0.1f, 0.4f * std::pow(x, 1.5f), c1); break;
        case 7: run(local, 0.8f * F + 0.2f, 0.4f * std::pow(x, 1.5f), c1); break;
        case 8: run(local, 0.8f * F + 0.2f, std::pow(x, 1.4f), c1); break;
        case 9: run(local, 0.8f * F + 0.2f, 0.4f * std::pow(x, 1.2f), c1); break;
        case 10: run(local, 0.8f * F + 0.2f, std::pow(x, 1.1f), c1); break;
        // Reached by code 11 alone, as OptimizerCode returns 0 to 11 and the others have their own
        // case.
        default: run(local, 0.8f * F + 0.2f, std::pow(x, 1.3f), c1); break;
        }
        b += scale;
    }

    if (colour) {
        const float scale = 0.1f / u;
        if (talk) std::printf("Optimizer Color ---------------------------------------------------\r\n");
        // The clamp keeps n off exactly 0 and 1. The published need is 1 - n: an estimate of 0.25
        // gives n = 0.47, a need of 0.53 and, without a trend, B = 0.52.
        const float n = std::pow(std::clamp(MP_UI_EstimateColor(width, height, image), 0.01f, 0.99f), 0.55f);
        if (show) MutableOptimizerEstimates().color = 1.0f - n;
        float B = chains::Clamp01(1.0f - n + settings.trendColor) * 0.6f + 0.2f;
        // B starts within 0.2..0.8, so exponents above 1 calm the colours and those below 1
        // strengthen them. Code 6 also halves the result: 0.8 ends at about 0.29.
        switch (code) {
        case 1: B = std::pow(B, 0.9f); break;
        case 2: B = std::pow(B, 1.1f); break;
        case 3: B = std::pow(B, 1.2f); break;
        case 4: B = std::pow(B, 0.83f); break;
        case 5: B = std::pow(B, 2.0f); break;
        case 6: B = std::pow(B, 2.5f) * 0.5f; break;
        case 7: B = std::pow(B, 1.5f); break;
        case 8: B = std::pow(B, 0.65f); break;
        case 9: B = std::pow(B, 0.75f); break;
        default: break;
        }
        c.Clear();
        c.P.p[0][0] = B;
        c.Flat(1, k);
        c.Layer(2, 100.0f);
        c.Run("MP_calcPixelColorVibrance", CATEGORY_PPSHARPEN, b, scale);
        // These two codes add a temperature shift that grows with B, in opposite directions: B =
        // 0.5 gives about 0.25 for code 10 and 0.55 for code 11. The curve is flat at 1, so the
        // optimizer opacity does not weaken it.
        if (code == 10 || code == 11) {
            c.Clear();
            c.P.p[0][0] = code == 10 ? 0.35385185f - 0.2f * B : 0.35385185f + 0.4f * B;
            c.Flat(1, 1.0f);
            c.Layer(2, 100.0f);
            if (code == 10)
                c.Run("MP_calcPixelColorTemperature", CATEGORY_PPSHARPEN, b, scale);
            else
                c.Run("MP_calcPixelColorTemperature");
        }
        b += scale;
    }

    if (sharpen) {
        const float scale = 0.6f / u;
        if (chains::Verbose()) std::printf("Optimizer Sharpen -------------------------------------------------\r\n");
        // An estimate of 0.04 or more counts as sharp enough and gives n = 0; 0.02 gives 0.5 to
        // the power 0.65, about 0.64.
        const float n = std::pow(chains::Clamp01(1.0f - MP_UI_EstimateSharpen(width, height, 3, image) / 0.04f), 0.65f);
        if (MP_UI_GetBatchMode() == 0) MutableOptimizerEstimates().sharpen = n;
        c.Clear();
        // The factor 0.75 limits what the estimate alone can reach; only a positive trend takes
        // the control further, up to 1.
        c.P.p[0][0] = chains::Clamp01((n + settings.trendSharpen) * 0.75f);
        c.Flat(1, k);
        c.Layer(2, 100.0f);
        c.Run("MP_calcPixelSharpen", CATEGORY_PPSHARPEN, b, scale);
    }

    if (any) EndProtect(image, width, height, protect);
    // Ends the category at 1 also when no part ran, or when sharpening was counted in u but left
    // out.
    ProgressReport::postProgress(CATEGORY_PPSHARPEN, 1.0f);
}

// Types 1 to 4 tint once with the hue colour; 5 to 8 tint with its complement first and with the
// hue colour after that. Any other type returns before a mask is made. The opacity scales the
// curve heights, while the saturation only shapes the two colours.
void CPostProcessing::ApplyColorTones(int fullWidth, int fullHeight, uint16_t* image, int width, int height,
                                      int type, float opacity, float saturation, const SRenderSettings& settings)
{
    if (type < 1 || type > 8) return;
    const int protect = settings.colorTonesProtect;
    BeginProtect(image, width, height, fullWidth, fullHeight, protect);
    float hue[3], complement[3], c1[3], c2[3];
    colortones::HueColor(settings.colorTonesHue, hue);
    colortones::ComplementColor(settings.colorTonesHue, complement);
    colortones::Saturate(hue[0], hue[1], hue[2], saturation, c1);
    colortones::Saturate(complement[0], complement[1], complement[2], saturation, c2);
    const float f = opacity;
    struct Pass {
        const float* colour;
        float y[6];
    };
    const Pass none{nullptr, {}};
    // Rows follow the type, and a null colour marks an absent second pass. The rows point to c1
    // and c2, which must stay alive through the loop. Type 5 at f = 0.5 lays the complement at
    // 0.5, 0.45, 0.35, 0.15, 0.05, 0 and then the hue at 0, 0.175, 0.3, 0.375, 0.45, 0.5.
    const Pass passes[8][2] = {
        {{c1, {f, f, f, f, f, f}}, none},
        {{c1, {f, 0.9f * f, 0.7f * f, 0.3f * f, 0.1f * f, 0.0f}}, none},
        {{c1, {0.0f, 0.1f * f, 0.3f * f, 0.7f * f, 0.9f * f, f}}, none},
        {{c1, {0.0f, 0.5f * f, 0.9f * f, 0.9f * f, 0.5f * f, 0.0f}}, none},
        {{c2, {f, 0.9f * f, 0.7f * f, 0.3f * f, 0.1f * f, 0.0f}}, {c1, {0.0f, 0.35f * f, 0.6f * f, 0.75f * f, 0.9f * f, f}}},
        {{c2, {f, 0.6f * f, 0.2f * f, 0.05f * f, 0.02f * f, 0.0f}}, {c1, {0.0f, 0.05f * f, 0.1f * f, 0.3f * f, 0.8f * f, f}}},
        {{c2, {f, 0.9f * f, 0.65f * f, 0.36f * f, 0.09f * f, 0.0f}}, {c1, {0.0f, 0.09f * f, 0.36f * f, 0.65f * f, 0.9f * f, f}}},
        {{c2, {f, 0.8f * f, 0.1f * f, 0.1f * f, 0.8f * f, f}}, {c1, {0.0f, 0.14f * f, 0.85f * f, 0.85f * f, 0.14f * f, 0.0f}}},
    };
    chains::Chain c(fullWidth, fullHeight, image, width, height);
    for (const Pass& pass : passes[type - 1]) {
        if (pass.colour == nullptr) continue;
        c.Clear();
        c.Curve(0, pass.y);
        c.Colour(1, pass.colour[0], pass.colour[1], pass.colour[2]);
        c.Layer(2, 100.0f);
        c.Run("MP_calcPixelSepia");
    }
    EndProtect(image, width, height, protect);
}

// Natural grain comes first and fractal grain works on its result. Each has its own protection
// pair, closed before the other opens, because both use the same mask buffers.
void CPostProcessing::ApplyFilmGrain(int fullWidth, int fullHeight, uint16_t* image, int width, int height,
                                     const SRenderSettings& settings)
{
    // One to three layers; an index outside the range falls to the nearest end, which also keeps
    // the divisions by layers valid.
    const int layers = std::clamp(settings.grainQualityIndex, 0, 2) + 1;
    const int mode = std::clamp(settings.grainColorMode, 0, 2);
    chains::Chain c(fullWidth, fullHeight, image, width, height);
    if (settings.grainNatural) {
        static const char* kernels[3] = {"MP_calcPixelAnalogGrain", "MP_calcPixelAnalogHSVGrain",
                                         "MP_calcPixelAnalogHSLGrain"};
        BeginProtect(image, width, height, fullWidth, fullHeight, settings.grainNaturalProtect);
        static const float masks[4][6] = {{1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f},
                                          {0.0f, 0.05f, 0.15f, 0.4f, 0.85f, 1.0f},
                                          {1.0f, 0.85f, 0.4f, 0.15f, 0.05f, 0.0f},
                                          {1.0f, 0.7f, 0.1f, 0.1f, 0.7f, 1.0f}};
        // The button counts from 1 and the rows from 0; the clamp keeps a wrong button inside the
        // table.
        const int mask = std::clamp(settings.grainMaskButton, 1, 4) - 1;
        for (int i = 0; i < layers; ++i) {
            c.Clear();
            c.P.p[0][0] = float(settings.grainFormIndex) / 17.0f + 0.000001f;
            // The strength is shared out: ISO control 0.6 over three layers gives 0.2 each, at
            // layer opacities of 100, 50 and 33.3.
            c.P.p[1][0] = settings.grainNaturalISO / float(layers);
            c.P.p[2][0] = settings.grainNaturalSize;
            // The offset gives each layer a random value of its own: 0.3 becomes 0.3, 17.3 and
            // 34.3. Without it the layers would all be run with the same one.
            c.P.p[3][0] = 17.0f * float(i) + settings.grainNaturalRandom;
            c.Curve(4, masks[mask]);
            c.Colour(5, 1.0f, 1.0f, 1.0f);
            c.Layer(6, 100.0f / float(i + 1));
            // The layers divide the span from 0.25 to 0.5 of the post-processing progress: three
            // of them start at 0.25, 0.333 and 0.417.
            c.Run(kernels[mode], CATEGORY_POSTPROCESSING, 0.25f + 0.25f * float(i) / float(layers), 0.25f / float(layers));
        }
        EndProtect(image, width, height, settings.grainNaturalProtect);
    }
    if (settings.grainFractal) {
        static const char* kernels[3] = {"MP_calcPixelFractalGrain", "MP_calcPixelFractalHSVGrain",
                                         "MP_calcPixelFractalHSLGrain"};
        BeginProtect(image, width, height, fullWidth, fullHeight, settings.grainFractalProtect);
        for (int i = 0; i < layers; ++i) {
            c.Clear();
            c.P.p[0][0] = settings.grainFractalISO / float(layers);
            c.P.p[1][0] = 13.0f * float(i) + settings.grainFractalRandom;
            c.P.p[2][0] = settings.grainFractalIterations;
            c.Flat(3, 1.0f);
            c.Layer(4, 100.0f / float(i + 1));
            c.Run(kernels[mode], CATEGORY_POSTPROCESSING, 0.25f + 0.25f * float(i) / float(layers), 0.25f / float(layers));
        }
        EndProtect(image, width, height, settings.grainFractalProtect);
    }
}
