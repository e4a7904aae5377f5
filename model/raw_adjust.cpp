// The RAW adjustment: every value of the RAW adjust record that is away from its neutral value becomes
// one run of an image operator, always in the same order, with fixed control layouts and progress
// weights; an optional protect mask limits the result. CalcRAWAdjust develops every real exposure of a
// series with it and brings the selective painter's masks and images into the corrected geometry.
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

#include "engine/core/buffers.h"
#include "engine/core/mathutil.h"
#include "engine/core/params.h"
#include "engine/core/runlock.h"
#include "engine/core/services/mirror.h"
#include "engine/core/services/rescale.h"
#include "engine/core/services/stats.h"
#include "engine/core/settings.h"
#include "engine/ops/masks/mask_core.h"
#include "gui/base/progress_report.h"
#include "model/loading/bitmap_convert.h"
#include "model/model_services.h"
#include "model/raw_adjust.h"
#include "model/raw_module_data.h"
#include "model/series.h"

namespace raw_adjust {

using R = SRawModuleData;

// Curves of six knots at x = 0, 0.2, ..., 1: heights only.
constexpr float kFlat[6] = {1, 1, 1, 1, 1, 1};
// Height 0 at both ends and full height at x = 0.4 and 0.6.
constexpr float kBell[6] = {0, 0.8f, 1, 1, 0.8f, 0};
// The same form, but the ends keep half height instead of dropping to 0.
constexpr float kSoftBell[6] = {0.5f, 0.93f, 1, 1, 0.93f, 0.5f};

// Stores the knots as pairs, x in the even slot and height in the odd one: knot 3 puts 0.6 into
// slot 6 and its height into slot 7. The heights pointer must lead to six values; slots from 12 on
// are left alone.
void Curve(MP_Params& p, int c, const float* heights)
{
    for (int k = 0; k < 6; ++k) {
        p.p[c][2 * k] = 0.2f * float(k);
        p.p[c][2 * k + 1] = heights[k];
    }
}
// The opacity is in percent. Most steps keep the default of 100; a few pass their slider here, so
// that the layer carries the strength.
void Layer(MP_Params& p, int c, float opacity = 100.0f)
{
    p.p[c][0] = 0.0f;
    p.p[c][1] = opacity;
}
// The sizeof covers the control's whole array, not just the slots that a step uses. All runs share
// one MP_Params, so without this a control would still hold what an earlier run wrote there, for
// example the knots of its curve.
void Clear(MP_Params& p, int c) { std::memset(p.p[c], 0, sizeof(p.p[c])); }

// One operator run of the sequence. A marker (no kernel) applies the luminance weights again.
struct SRun {
    // Null makes the entry a marker, which the run loop handles before it would call fill.
    const char* kernel = nullptr;
    float weight = 0.0f;      // share of the progress total
    float spanWeight = 0.0f;  // what the run reports as its span (half the weight for steps 40 to 42)
    // Called just before the run, long after Build has returned, so it must own copies of all the
    // values it needs.
    std::function<void(MP_Params&)> fill;
    bool brilliance = false;  // step 14: blended with the entering image afterwards
};

// Turns a record into the ordered list of runs once, at construction. Later changes to the record
// do not reach the list, since the fills hold copies.
class CPlan {
public:
    // Build runs in the constructor body, when the list, the record reference and the scaling are
    // already initialised.
    CPlan(const SRawModuleData& data, float scaling) : m_Data(data), m_fScaling(scaling) { Build(); }
    std::vector<SRun> m_Runs;
    // The list is never empty because Build always adds its markers, so emptiness can't tell
    // whether there is work. Only an entry with a kernel counts.
    bool Any() const
    {
        for (const SRun& r : m_Runs)
            if (r.kernel != nullptr) return true;
        return false;
    }

private:
    float V(int id) const { return *m_Data.GetFloatPtr(id); }
    // The tolerance swallows rounding from sliders and stored values: against a neutral of 0.5,
    // 0.5004 counts as untouched and 0.502 starts a run. The neutral values given here have to
    // agree with those in NeutralRawAdjustRecord.
    bool Off(int id, float neutral) const { return std::fabs(V(id) - neutral) >= 0.001f; }
    // All listed values share one neutral value; a step whose values have different ones must
    // combine Off calls itself.
    bool AnyOff(std::initializer_list<int> ids, float neutral) const
    {
        for (int id : ids)
            if (Off(id, neutral)) return true;
        return false;
    }
    // The order of the Add calls is the order of the runs. The arguments are evaluated even when
    // the step does not run, so building a fill must not have side effects. A negative span means
    // that none was given, and the full weight is used.
    void Add(bool runs, const char* kernel, float weight, std::function<void(MP_Params&)> fill, float span = -1.0f)
    {
        if (!runs) return;
        m_Runs.push_back({kernel, weight, span < 0.0f ? weight : span, std::move(fill)});
    }
    // The empty entry has weight 0 and so leaves the progress total unchanged.
    void Marker() { m_Runs.push_back({}); }

    // Slider steps: control 0 the value, then the listed controls; a masking curve, the layer and the
    // cleared geometry follow at `curve` (when >= 0), layer and layer + 1.
    void Build();

    // Tone curve of the clarity steps, every height clamped to 0..1.
    static void ToneCurve(MP_Params& p, int c, float s, float m, float l)
    {
        // Shadows, midtones and lights set the left end, middle and right end, and neighbours add
        // a quarter of their value. With all three at 0.5 the heights are 0.5, 0.625, 0.625,
        // 0.625, 0.625, 0.5. With all three at 1 the inner ones reach 1.25, which the clamp cuts
        // to 1.
        const float h[6] = {s, s + m / 4, s / 4 + m, l / 4 + m, l + m / 4, l};
        float clamped[6];
        for (int k = 0; k < 6; ++k) clamped[k] = MP_clamp(h[k], 0.0f, 1.0f);
        Curve(p, c, clamped);
    }
    static float Clarity(float v) { return v > 0.25f ? 2.0f * (v - 0.25f) : v; }

    // Held by reference, so the record has to outlive the plan's construction and any later use of
    // V.
    const SRawModuleData& m_Data;
    float m_fScaling;
};

// Reads each slider once and appends the steps in processing order. Each operator works on the
// result of the one before, so moving a block changes the picture, not only the progress display.
// The control indices in each fill are the layout its kernel expects and can't be shifted on their
// own.
void CPlan::Build()
{
    const SRawModuleData& d = m_Data;
    const float q = V(R::eDENOISE_QUALITY);
    const float s = m_fScaling;
    // The small offset keeps the quality control above 0 when the slider is at 0, and the cap
    // holds it at 1 when the slider is at its end.
    const float quality = std::fmin(q + 0.001f, 1.0f);

    // 1 - 6: noise, colour clouds, banding, smoothing, hot pixels.
    Add(Off(R::eDENOISE_COLOR, 0), "MP_calcPixelDeNoiseColor", 341.2f, [v = V(R::eDENOISE_COLOR)](MP_Params& p) {
        p.p[0][0] = 1, p.p[1][0] = v, Curve(p, 2, kFlat), Layer(p, 3), Clear(p, 4);
    });
    {
        // The strength follows the preview scaling by its square root: a slider of 0.5 gives about
        // 0.435 at scaling 1 and half of that at scaling 0.25.
        const float noise = std::pow(V(R::eDENOISE_NOISE), 1.2f) * std::sqrt(s);
        // The progress weight rises with the quality slider, from about 99.6 at 0 to about 3087 at
        // 1.
        const float w = (3 * q + 0.1f) * 995.8f;
        // Both lambdas capture by value; a reference to these locals would dangle by the time the
        // fill is called.
        auto lum = [=](float strength, float qualityFactor) {
            return [=](MP_Params& p) {
                p.p[0][0] = strength, p.p[1][0] = quality * qualityFactor, Curve(p, 2, kFlat), Layer(p, 3), Clear(p, 4);
            };
        };
        Add(Off(R::eDENOISE_NOISE, 0), "MP_calcPixelDeNoiseLumHD", 0.75f * w, lum(noise, 1.0f));
        // The second pass works on the output of the first with a third of its strength and half
        // its quality. The weights 0.75 and 0.25 add up to w.
        Add(Off(R::eDENOISE_NOISE, 0), "MP_calcPixelDeNoiseLumHD", 0.25f * w, lum(noise * 0.33333f, 0.5f));
    }
    Add(Off(R::eDENOISE_COLORCLOUDS, 0), "MP_calcPixelColorClouds", 1285.4f,
        [v = V(R::eDENOISE_COLORCLOUDS)](MP_Params& p) {
            p.p[0][0] = 0.5f, p.p[1][0] = v, Curve(p, 2, kFlat), Layer(p, 3), Clear(p, 4);
        });
    Add(Off(R::eDENOISE_BANDING, 0), "MP_calcPixelDeNoiseBanding", 1360.8f, [v = V(R::eDENOISE_BANDING)](MP_Params& p) {
        p.p[0][0] = 1, p.p[1][0] = v, Curve(p, 2, kFlat), Layer(p, 3), Clear(p, 4);
    });
    // The smoothing is split into two equal runs in a row, each with half of the weight. A higher
    // slider lowers control 1, from 0.25 at 0 to 0.0625 at 1.
    for (int run = 0; run < 2; ++run)
        Add(Off(R::eDENOISE_SMOOTH, 0), "MP_calcPixelLocalContrast", 1050.1f / 2,
            [v = V(R::eDENOISE_SMOOTH)](MP_Params& p) {
                p.p[0][0] = 0.1f, p.p[1][0] = 0.25f - 0.1875f * std::pow(v, 0.75f), Curve(p, 2, kFlat), Layer(p, 3),
                Clear(p, 4);
            });
    // There is only one value control here, so the curve, layer and geometry each sit one index
    // lower than in the steps above.
    Add(Off(R::eDENOISE_HOTPIXEL, 0), "MP_calcPixelDeNoiseMedian", 208.7f, [v = V(R::eDENOISE_HOTPIXEL)](MP_Params& p) {
        p.p[0][0] = v, Curve(p, 1, kBell), Layer(p, 2), Clear(p, 3);
    });

    // 7 - 12: white balance, chromatic corrections, colour balance, white and black correction.
    Add(Off(R::eWHITEBALANCE_TEMPERATURE, 0.34814814f), "MP_calcPixelColorTemperature", 24.7f,
        [v = V(R::eWHITEBALANCE_TEMPERATURE)](MP_Params& p) {
            p.p[0][0] = v, Curve(p, 1, kFlat), Layer(p, 2), Clear(p, 3);
        });
    {
        const float r = V(R::eWHITEBALANCE_RED), g = V(R::eWHITEBALANCE_GREEN), b = V(R::eWHITEBALANCE_BLUE);
        // Only differences between the three gains matter: equal gains, whatever their level,
        // start no run. The red to blue comparison is needed too, since 0.5, 0.5006 and 0.5012
        // differ by less than the tolerance from neighbour to neighbour but by more from end to
        // end.
        const bool unequal = std::fabs(r - g) >= 0.001f || std::fabs(g - b) >= 0.001f || std::fabs(r - b) >= 0.001f;
        Add(unequal, "MP_calcPixelWhitebalance", 14.5f, [=](MP_Params& p) {
            // The gains go into slots 2 to 4 of a single control, not into three controls.
            p.p[0][2] = r, p.p[0][3] = g, p.p[0][4] = b, Layer(p, 1), Clear(p, 2);
        });
    }
    Add(AnyOff({R::eCOLOR_CA_GREEN, R::eCOLOR_CA_BLUE, R::eCOLOR_CA_RED}, 0.5f), "MP_calcPixelChromaticZoom", 130.0f,
        [g = V(R::eCOLOR_CA_GREEN), b = V(R::eCOLOR_CA_BLUE), r = V(R::eCOLOR_CA_RED)](MP_Params& p) {
            // The controls are in the order green, blue, red, and values outside 0 to 1 are cut
            // off.
            p.p[0][0] = MP_clamp(g, 0.0f, 1.0f), p.p[1][0] = MP_clamp(b, 0.0f, 1.0f), p.p[2][0] = MP_clamp(r, 0.0f, 1.0f);
            p.p[3][0] = 0, p.p[4][0] = 0.5f, p.p[4][1] = 0.5f, Layer(p, 5), Clear(p, 6);
        });
    Add(Off(R::eCOLOR_ABERRATION, 0), "MP_calcPixelChromaticAberration", 660.1f,
        [v = V(R::eCOLOR_ABERRATION)](MP_Params& p) { p.p[0][0] = 0.4f, p.p[1][0] = v, Layer(p, 2), Clear(p, 3); });
    Add(AnyOff({R::eCOLORBALANCE_CR, R::eCOLORBALANCE_MG, R::eCOLORBALANCE_YB}, 0.5f), "MP_calcPixelColorBalance", 17.7f,
        [cr = V(R::eCOLORBALANCE_CR), mg = V(R::eCOLORBALANCE_MG), yb = V(R::eCOLORBALANCE_YB)](MP_Params& p) {
            // Halves the slider's reach around the neutral 0.5: a slider at 1 becomes 0.75 and one
            // at 0 becomes 0.25.
            p.p[0][0] = 0.5f + (cr - 0.5f) * 0.5f, p.p[1][0] = 0.5f + (mg - 0.5f) * 0.5f;
            p.p[2][0] = 0.5f + (yb - 0.5f) * 0.5f, Layer(p, 3), Clear(p, 4);
        });
    {
        // The position in this list is the control index, so the order must stay as it is.
        const int ids[8] = {R::eCOLORBALANCE_WHITE, R::eCOLORBALANCE_WHITE_CR, R::eCOLORBALANCE_WHITE_MG,
                            R::eCOLORBALANCE_WHITE_YB, R::eCOLORBALANCE_BLACK, R::eCOLORBALANCE_BLACK_CR,
                            R::eCOLORBALANCE_BLACK_MG, R::eCOLORBALANCE_BLACK_YB};
        std::vector<float> values;
        bool runs = false;
        // Every value is stored, including the neutral ones, because the fill writes all eight
        // controls as soon as one of them is off. The short circuit skips only the test, not the
        // storing.
        for (int id : ids) values.push_back(V(id)), runs = runs || Off(id, 0.5f);
        // The vector is copied into the fill, as the local one ends with this block.
        Add(runs, "MP_calcPixelBWcorrection", 138.6f, [values](MP_Params& p) {
            for (int c = 0; c < 8; ++c) p.p[c][0] = values[size_t(c)];
            Layer(p, 8), Clear(p, 9);
        });
    }

    // 13 - 25: exposure and tone.
    Add(AnyOff({R::eEXPOSE_EV, R::eEXPOSE_EV_FINE}, 0.5f), "MP_calcPixelExposureValue", 131.2f,
        [ev = V(R::eEXPOSE_EV), fine = V(R::eEXPOSE_EV_FINE)](MP_Params& p) {
            p.p[0][0] = ev, p.p[1][0] = fine, Layer(p, 2), Clear(p, 3);
        });
    // Pushed directly because Add has no way to set the brilliance flag.
    if (Off(R::eEXPOSE_BRILLIANCE, 0)) {
        // Control 0 is set when the run starts: it depends on the image's average luminance then.
        m_Runs.push_back({"MP_calcPixelWeighedBW", 16.8f, 16.8f, [](MP_Params& p) { Layer(p, 1), Clear(p, 2); }, true});
    }
    Add(Off(R::eFX_HIGHLIGHTS, 0), "MP_calcPixelHighlightRecover", 131.0f, [v = V(R::eFX_HIGHLIGHTS)](MP_Params& p) {
        p.p[0][0] = v, p.p[1][0] = 1, p.p[2][0] = 1, Layer(p, 3), Clear(p, 4);
    });
    // The slider reaches only 0.6 of the control's value at its end.
    Add(Off(R::eFX_VEILINGGLARE, 0), "MP_calcPixelVeilingGlare", 248.3f, [v = V(R::eFX_VEILINGGLARE)](MP_Params& p) {
        p.p[0][0] = 0.75f, p.p[1][0] = 0.6f * v, Curve(p, 2, kBell), Layer(p, 3), Clear(p, 4);
    });
    // The controls are fixed and the slider acts through the layer: 0.4 gives 40 percent opacity.
    Add(Off(R::eFX_POLFILTER, 0), "MP_calcPixelPolfilter", 304.7f, [v = V(R::eFX_POLFILTER)](MP_Params& p) {
        p.p[0][0] = 1, p.p[1][0] = 0.38f, p.p[2][0] = 0, Layer(p, 3, 100.0f * v), Clear(p, 4);
    });
    Add(AnyOff({R::eEXPOSE_GAMMA, R::eEXPOSE_CONTRAST}, 0.5f), "MP_calcPixelBasicTools", 72.9f,
        [gamma = V(R::eEXPOSE_GAMMA), contrast = V(R::eEXPOSE_CONTRAST)](MP_Params& p) {
            // Contrast goes in unchanged, while gamma has half its reach: a slider at 1 gives
            // 0.75.
            p.p[0][0] = 0.5f, p.p[1][0] = contrast, p.p[2][0] = 0.5f + (gamma - 0.5f) * 0.5f, Curve(p, 3, kFlat);
            Layer(p, 4), Clear(p, 5);
        });
    Add(Off(R::eEXPOSE_DYN_BRIGHTNESS, 0.5f), "MP_calcPixelDynamicLuminance", 110.5f,
        [v = V(R::eEXPOSE_DYN_BRIGHTNESS)](MP_Params& p) {
            // The opacity grows with the distance from neutral, so the effect fades in without a
            // jump: 0.75 gives 50 percent, and both 0 and 1 give 100.
            p.p[0][0] = v, p.p[1][0] = 0, Layer(p, 2, 200.0f * std::fabs(v - 0.5f)), Clear(p, 3);
        });
    // Maps the slider from 0..1 to -1..1, so that k = 0 gives the straight line.
    Add(Off(R::eEXPOSE_DEEPSHADOWS, 0.5f), "MP_calcPixelGradationLagrange", 12.4f,
        [k = 2 * V(R::eEXPOSE_DEEPSHADOWS) - 1](MP_Params& p) {
            // The shift is largest at the dark knot and runs out before 0.8. A slider at 1 gives
            // 0, 0.37, 0.48, 0.63, 0.8, 1 and one at 0 gives 0, 0.03, 0.32, 0.57, 0.8, 1; the
            // heights keep rising in both cases.
            const float h[6] = {0, 0.2f + 0.17f * k, 0.4f + 0.08f * k, 0.6f + 0.03f * k, 0.8f, 1};
            Curve(p, 0, h), Layer(p, 1), Clear(p, 2);
        });
    Add(AnyOff({R::eEXPOSE_LIGHTS, R::eEXPOSE_SHADOWS}, 0.5f), "MP_calcPixelLightShadow", 62.4f,
        [lights = V(R::eEXPOSE_LIGHTS), shadows = V(R::eEXPOSE_SHADOWS)](MP_Params& p) {
            p.p[0][0] = 1, p.p[1][0] = 0, p.p[2][0] = lights, p.p[3][0] = shadows, Layer(p, 4), Clear(p, 5);
        });
    Add(Off(R::eEXPOSE_HIGHLIGHTS, 0.5f), "MP_calcPixelGradationLagrange", 12.4f,
        [k = 2 * V(R::eEXPOSE_HIGHLIGHTS) - 1](MP_Params& p) {
            // The mirror image of the deep shadows curve: the largest shift is at 0.8, and knots 0
            // and 0.2 stay fixed. A slider at 1 gives 0, 0.2, 0.43, 0.68, 0.97, 1.
            const float h[6] = {0, 0.2f, 0.4f + 0.03f * k, 0.6f + 0.08f * k, 0.8f + 0.17f * k, 1};
            Curve(p, 0, h), Layer(p, 1), Clear(p, 2);
        });
    Add(Off(R::eEXPOSE_SOFTCONTRAST, 0.5f), "MP_calcPixelSoftContrast", 47.1f,
        [v = V(R::eEXPOSE_SOFTCONTRAST)](MP_Params& p) {
            // The control runs against the slider: 0.8 on the slider becomes 0.2.
            p.p[0][0] = 1, p.p[1][0] = 1 - v, Curve(p, 2, kBell), Layer(p, 3), Clear(p, 4);
        });
    Add(AnyOff({R::eEXPOSE_BALANCE_SHADOWS, R::eEXPOSE_BALANCE_LIGHTS}, 0), "MP_calcPixelBalanceShadowLight", 53.3f,
        [sh = V(R::eEXPOSE_BALANCE_SHADOWS), li = V(R::eEXPOSE_BALANCE_LIGHTS)](MP_Params& p) {
            p.p[0][0] = sh, p.p[1][0] = li, Layer(p, 2), Clear(p, 3);
        });
    // Two Off calls instead of AnyOff, since the black point is neutral at 0 and the white point
    // at 1.
    Add(Off(R::eEXPOSE_BLACKPOINT, 0) || Off(R::eEXPOSE_WHITEPOINT, 1), "MP_calcPixelmanualbwpoint", 9.4f,
        [bp = V(R::eEXPOSE_BLACKPOINT), wp = V(R::eEXPOSE_WHITEPOINT)](MP_Params& p) {
            p.p[0][0] = bp, p.p[1][0] = wp, Layer(p, 2), Clear(p, 3);
        });

    // 26 - 28: clarity, micro details, soft details.
    Marker();
    // Only the main slider decides whether the step runs. The shadows, midtones and lights values
    // just shape its curve and do nothing on their own.
    Add(Off(R::eDETAIL_CLARITY, 0.25f), "MP_calcPixelLocalContrast", 845.1f,
        [v = V(R::eDETAIL_CLARITY), sh = V(R::eDETAIL_CLARITY_SHADOWS), mid = V(R::eDETAIL_CLARITY_MIDTONES),
         li = V(R::eDETAIL_CLARITY_LIGHTS)](MP_Params& p) {
            p.p[0][0] = 1, p.p[1][0] = Clarity(v), ToneCurve(p, 2, sh, mid, li), Layer(p, 3), Clear(p, 4);
        });
    // The same operator as for clarity; what sets the two apart is control 0, 0.1 here and 1
    // there.
    Add(Off(R::eDETAIL_MICRODETAIL, 0.25f), "MP_calcPixelLocalContrast", 496.2f,
        [v = V(R::eDETAIL_MICRODETAIL), sh = V(R::eDETAIL_MICRODETAIL_SHADOWS), mid = V(R::eDETAIL_MICRODETAIL_MIDTONES),
         li = V(R::eDETAIL_MICRODETAIL_LIGHTS)](MP_Params& p) {
            p.p[0][0] = 0.1f, p.p[1][0] = Clarity(v), ToneCurve(p, 2, sh, mid, li), Layer(p, 3), Clear(p, 4);
        });
    Add(Off(R::eDETAIL_SOFTDETAIL, 0.5f), "MP_calcPixelSoftDetail", 47.8f, [v = V(R::eDETAIL_SOFTDETAIL)](MP_Params& p) {
        p.p[0][0] = 0.4f, p.p[1][0] = v, Curve(p, 2, kBell), Layer(p, 3), Clear(p, 4);
    });

    // 29 - 36: colour filters (hue, factor).
    const struct {
        int id;
        // The hue is a fraction of the full colour circle, so 1/12 is 30 degrees. The factor
        // scales the slider: red at 1 sends 0.45 to the kernel.
        float hue, factor;
    } filters[] = {{R::eCOLORFILTER_RED, 0.0f, 0.45f},         {R::eCOLORFILTER_ORANGE, 1.0f / 12, 0.55f},
                   {R::eCOLORFILTER_YELLOW, 1.0f / 6, 0.6f},    {R::eCOLORFILTER_YELLOGREEN, 0.25f, 0.55f},
                   {R::eCOLORFILTER_GREEN, 1.0f / 3, 0.45f},    {R::eCOLORFILTER_CYAN, 0.5f, 0.6f},
                   {R::eCOLORFILTER_BLUE, 2.0f / 3, 0.45f},     {R::eCOLORFILTER_PURPLE, 5.0f / 6, 0.6f}};
    // Every filter that is off neutral gets a run of its own, in table order, and so sees the
    // colours the previous filters have already changed.
    for (const auto& f : filters)
        Add(Off(f.id, 0), "MP_calcPixelColorFilter", 47.2f, [hue = f.hue, c1 = V(f.id) * f.factor](MP_Params& p) {
            p.p[0][0] = hue, p.p[1][0] = c1, p.p[2][0] = 0, Layer(p, 3), Clear(p, 4);
        });

    // 37 - 46: vibrance, intensity, channel gamma, hue, palette, colouring, pastel, bleach bypass.
    auto vibrance = [](float v) {
        // Shared by three steps whose kernels take the same layout: value, curve, layer, geometry.
        return [v](MP_Params& p) { p.p[0][0] = v, Curve(p, 1, kFlat), Layer(p, 2), Clear(p, 3); };
    };
    Add(Off(R::eCOLOR_DYNAMIC, 0.5f), "MP_calcPixelColorVibrance", 65.8f, vibrance(V(R::eCOLOR_DYNAMIC)));
    Add(Off(R::eCOLOR_DYNAMICADAPTIVE, 0.5f), "MP_calcPixelSmartColorVibrance", 77.1f,
        vibrance(V(R::eCOLOR_DYNAMICADAPTIVE)));
    Add(Off(R::eCOLOR_INTENSITY, 0.5f), "MP_calcPixelColorIntensity", 35.4f, vibrance(V(R::eCOLOR_INTENSITY)));
    // These sliders are neutral at 0, while the fill centres the control at 0.5: a slider of 1
    // gives 0.75 and one of -1 would give 0.25.
    Add(AnyOff({R::eCOLOR_GAMMA_RED, R::eCOLOR_GAMMA_GREEN, R::eCOLOR_GAMMA_BLUE}, 0), "MP_calcPixelGammaColor", 10.6f,
        [r = V(R::eCOLOR_GAMMA_RED), g = V(R::eCOLOR_GAMMA_GREEN), b = V(R::eCOLOR_GAMMA_BLUE)](MP_Params& p) {
            p.p[0][0] = 0.5f + 0.25f * r, p.p[1][0] = 0.5f + 0.25f * g, p.p[2][0] = 0.5f + 0.25f * b, Layer(p, 3);
            Clear(p, 4);
        },
        10.6f / 2);
    auto hue = [](float v) {
        return [v](MP_Params& p) {
            p.p[0][0] = v, p.p[1][0] = 0.5f, p.p[2][0] = 0.5f, Curve(p, 3, kFlat), Layer(p, 4), Clear(p, 5);
        };
    };
    Add(Off(R::eCOLOR_HUE_ANGLE, 0.5f), "MP_calcPixelHSL", 39.4f, hue(V(R::eCOLOR_HUE_ANGLE)), 39.4f / 2);
    Add(Off(R::eCOLOR_RYBHUE, 0.5f), "MP_calcPixelRYBHSL", 55.2f, hue(V(R::eCOLOR_RYBHUE)), 55.2f / 2);
    {
        std::vector<float> values;
        bool runs = false;
        // Relies on the palette ids being consecutive and exactly eight, because the fill reads
        // values 0 to 7. An id inserted in between would shift the controls behind it.
        for (int id = R::ePALETTE_RED; id <= R::ePALETTE_MAGENTA; ++id) values.push_back(V(id)), runs = runs || Off(id, 0.5f);
        Add(runs, "MP_calcPixelColorPalette", 47.2f, [values](MP_Params& p) {
            for (int c = 0; c < 8; ++c) p.p[c][0] = values[size_t(c)];
            Layer(p, 8), Clear(p, 9);
        });
    }
    Add(AnyOff({R::eCOLOR_LIGHTS, R::eCOLOR_SHADOWS}, 0.5f), "MP_calcPixelColorLightShadow", 32.8f,
        [li = V(R::eCOLOR_LIGHTS), sh = V(R::eCOLOR_SHADOWS)](MP_Params& p) {
            p.p[0][0] = li, p.p[1][0] = sh, Layer(p, 2), Clear(p, 3);
        });
    Add(Off(R::eCOLOR_PASTELL, 0), "MP_calcPixelPastell", 115.4f, [v = V(R::eCOLOR_PASTELL)](MP_Params& p) {
        p.p[0][0] = v, p.p[1][0] = 0.5f, p.p[2][0] = 0.5f, Layer(p, 3), Clear(p, 4);
    });
    Add(Off(R::eCOLOR_BLEACHBYPASS, 0), "MP_calcPixelBleachBypass", 11.4f, [v = V(R::eCOLOR_BLEACHBYPASS)](MP_Params& p) {
        p.p[0][0] = 0.65f * v, p.p[1][0] = 0.9f * v, Curve(p, 2, kFlat), Layer(p, 3), Clear(p, 4);
    });

    // 47 - 58: vignette, geometry, fog, blur, aura, grain, sepia, graduated filters.
    Add(Off(R::eDISTORTION_VIGNETTE, 0.5f), "MP_calcPixelVignette", 68.4f, [g = 2 * (V(R::eDISTORTION_VIGNETTE) - 0.5f)](MP_Params& p) {
        // The power is taken of the absolute value, since a negative base with a fractional
        // exponent gives NaN, and the sign is put back afterwards. A slider at 0.75 gives g = 0.5
        // and a control of about 0.624; at 0.5 it would be exactly 0.5.
        p.p[0][0] = 0.5f + 0.35f * MP_sign(g) * std::pow(std::fabs(g), 1.5f), p.p[1][0] = 0, p.p[2][0] = 1;
        p.p[3][0] = 0.5f, p.p[3][1] = 0.5f, p.p[4][2] = 1, p.p[4][3] = 1, p.p[4][4] = 1, Layer(p, 5), Clear(p, 6);
    });
    // The condition is the one that CalcRAWAdjust and the painter masks use, so all three agree on
    // when geometry is active. The fill takes a copy of the whole record because the controls are
    // filled from it later.
    Add(CExposureSeries::IsRAWGeometryActive(d), "MP_calcPixelRAWGeometry", 361.2f,
        [data = d](MP_Params& p) { FillRAWGeometryControls(p, data); });
    Add(Off(R::eFX_FOG, 0), "MP_calcPixelReduceFog", 219.5f, [v = V(R::eFX_FOG)](MP_Params& p) {
        p.p[0][0] = v, Layer(p, 1), Clear(p, 2);
    });
    Add(Off(R::eFX_GAUSS_BLUR, 0), "MP_calcPixelGaussSmooth", 181.7f, [v = V(R::eFX_GAUSS_BLUR)](MP_Params& p) {
        // The slider acts twice, on the control and on the opacity: 0.25 gives a control of 0.125
        // at 25 percent.
        p.p[0][0] = std::pow(v, 1.5f), Layer(p, 1, 100.0f * v), Clear(p, 2);
    });
    Add(Off(R::eFX_AURA, 0), "MP_calcPixelGaussAura", 211.5f, [v = V(R::eFX_AURA)](MP_Params& p) {
        p.p[0][0] = 0.2f, p.p[1][0] = v, p.p[2][0] = 0.2f * v, Layer(p, 3), Clear(p, 4);
    });
    Add(Off(R::eFX_GRAIN, 0), "MP_calcPixelAddGrain", 41.9f, [v = V(R::eFX_GRAIN)](MP_Params& p) {
        p.p[0][0] = v, p.p[1][0] = 0, Curve(p, 2, kFlat), Layer(p, 3), Clear(p, 4);
    });
    // One slider drives four runs in a fixed order: grain, lower colour intensity, lower contrast,
    // grain again. Their weights add up to 120.4.
    if (Off(R::eFX_FRACTALGRAIN, 0)) {
        const float f = V(R::eFX_FRACTALGRAIN);
        // The two grain runs differ only in control 1.
        auto fractal = [f](float c1) {
            return [f, c1](MP_Params& p) {
                p.p[0][0] = 0.1f * f, p.p[1][0] = c1, p.p[2][0] = 0.5f + 0.5f * f, Curve(p, 3, kBell), Layer(p, 4);
                Clear(p, 5);
            };
        };
        Add(true, "MP_calcPixelFractalGrain", 48.16f, fractal(0.94f));
        // Takes intensity down in step with the grain, to 0.1 at full slider.
        Add(true, "MP_calcPixelColorIntensity", 12.04f, [f](MP_Params& p) {
            p.p[0][0] = 0.5f - 0.4f * f, Curve(p, 1, kFlat), Layer(p, 2), Clear(p, 3);
        });
        // Contrast falls from 0.5 to 0.35 at full slider; the other two values stay at 0.5.
        Add(true, "MP_calcPixelBasicTools", 12.04f, [f](MP_Params& p) {
            p.p[0][0] = 0.5f, p.p[1][0] = 0.5f - 0.15f * f, p.p[2][0] = 0.5f, Curve(p, 3, kFlat), Layer(p, 4), Clear(p, 5);
        });
        Add(true, "MP_calcPixelFractalGrain", 48.16f, fractal(0.005f));
    }
    Add(Off(R::eFX_SEPIA, 0), "MP_calcPixelSepia", 10.2f, [v = V(R::eFX_SEPIA)](MP_Params& p) {
        // All six knots get the slider's value, so the flat curve carries the strength of the
        // effect.
        const float h[6] = {v, v, v, v, v, v};
        Curve(p, 0, h), p.p[1][2] = 237.0f / 255, p.p[1][3] = 192.0f / 255, p.p[1][4] = 120.0f / 255, Layer(p, 2);
        Clear(p, 3);
    });
    const struct {
        int id;
        // Two pairs of numbers for control 2. Top and bottom differ in the constant second number
        // of each pair, left and right in the constant first one.
        float line[4];
    } graduated[] = {{R::eFX_ND_TOP, {0.25f, 1, 0.75f, 1}},
                     {R::eFX_ND_BOTTOM, {0.25f, 0, 0.75f, 0}},
                     {R::eFX_ND_LEFT, {1, 0.25f, 1, 0.75f}},
                     {R::eFX_ND_RIGHT, {0, 0.25f, 0, 0.75f}}};
    // The four numbers are captured one by one: capturing the array by name with an initialiser
    // would keep only a pointer into this local table, which is gone when the fill runs.
    for (const auto& g : graduated)
        Add(Off(g.id, 0.5f), "MP_calcPixelTiltGamma", 37.3f,
            [v = V(g.id), l0 = g.line[0], l1 = g.line[1], l2 = g.line[2], l3 = g.line[3]](MP_Params& p) {
                p.p[0][0] = v, p.p[1][0] = 0, p.p[2][0] = l0, p.p[2][1] = l1, p.p[2][2] = l2, p.p[2][3] = l3;
                Layer(p, 3), Clear(p, 4);
            });

    // 59 - 76: AI operators.
    const struct {
        const char* kernel;
        int id;
        float weight, factor;
        // Only the pointer is kept and captured. It has to lead to one of the constant curves at
        // namespace level, which outlive the plan.
        const float* curve;
    } ai[] = {{"MP_calcPixelAIJpgArtifacts", R::eAI_JPGARTIFACTS, 950, 1, kSoftBell},
              {"MP_calcPixelAIDenoise", R::eAI_DENOISE, 100, 1, kFlat},
              {"MP_calcPixelAIBlueShadow", R::eAI_BLUESHADOW, 520, 1, kFlat},
              {"MP_calcPixelAIDeHaze", R::eAI_DEHAZE, 670, 0.75f, kFlat},
              {"MP_calcPixelAICompress", R::eAI_COMPRESS, 80, 1, kFlat},
              {"MP_calcPixelAIHDRContrast", R::eAI_HDRCONTRAST, 550, 0.75f, kFlat},
              {"MP_calcPixelAIOptimize", R::eAI_OPTIMIZE, 80, 1, kFlat},
              {"MP_calcPixelAIMicrodetails", R::eAI_MICRODETAILS, 220, 1, kFlat},
              {"MP_calcPixelAIGlamour", R::eAI_GLAMOUR, 90, 1, kFlat},
              {"MP_calcPixelAIColorAge", R::eAI_COLORAGE, 120, 1, kFlat},
              {"MP_calcPixelAISunlight", R::eAI_SUNLIGHT, 150, 1, kFlat},
              {"MP_calcPixelAIDayToNight", R::eAI_DAYTONIGHT, 150, 1, kFlat},
              {"MP_calcPixelAIColorBalance", R::eAI_COLORBALANCE, 70, 1, kSoftBell},
              {"MP_calcPixelAIDetails", R::eAI_DETAILS, 1200, 1, kFlat},
              {"MP_calcPixelAISharpen", R::eAI_SHARPEN, 180, 1, kFlat}};
    // The table order is the run order. With a factor of 0.75 a full slider sends 0.75 to the
    // kernel.
    for (const auto& a : ai)
        Add(Off(a.id, 0), a.kernel, a.weight, [v = V(a.id) * a.factor, curve = a.curve](MP_Params& p) {
            p.p[0][0] = v, Curve(p, 1, curve), Layer(p, 2), Clear(p, 3);
        });
    const struct {
        const char* kernel;
        int id;
        float weight;
    } landscapes[] = {{"MP_calcPixelAILandscapeSunset", R::eAI_LANDSCAPE_SUNSET, 150},
                      {"MP_calcPixelAILandscapeAutumn", R::eAI_LANDSCAPE_AUTUMN, 250},
                      {"MP_calcPixelAILandscapeWinter", R::eAI_LANDSCAPE_WINTER, 200}};
    for (const auto& l : landscapes)
        Add(Off(l.id, 0), l.kernel, l.weight, [v = V(l.id)](MP_Params& p) {
            p.p[0][0] = v, p.p[1][0] = p.p[2][0] = p.p[3][0] = 0.5f, Curve(p, 4, kFlat), Layer(p, 5), Clear(p, 6);
        });

    // 77: final sharpening.
    Marker();
    // The same scaling rules as for luminance noise: the strength follows the square root of the
    // preview scaling, and the weight grows with quality, from about 67.9 at 0 to about 2104 at 1.
    Add(Off(R::eDENOISE_SHARPEN, 0), "MP_calcPixelHDLumSharpen", (3 * q + 0.1f) * 678.6f,
        [v = std::sqrt(s) * V(R::eDENOISE_SHARPEN), quality](MP_Params& p) {
            p.p[0][0] = v, p.p[1][0] = quality, Curve(p, 2, kFlat), Layer(p, 3), Clear(p, 4);
        });
}

// The brilliance step's blend of the result with the image before it: k = trunc(sqrt(b) x 16384).
void BlendBrilliance(const uint16_t* before, uint16_t* result, size_t values, float brilliance)
{
    // A brilliance of 0.25 gives k = 8192, an even mix. The brilliance must lie in 0 to 1: above
    // that, 16384 - k would wrap around. The two weights add up to 16384, so the sum stays at or
    // below 65535 x 16384, which fits into 32 bits.
    const uint32_t k = uint32_t(std::sqrt(brilliance) * 16384.0f);
    for (size_t i = 0; i < values; ++i)
        result[i] = uint16_t((uint32_t(before[i]) * (16384 - k) + uint32_t(result[i]) * k) >> 14);
}

// Restores the verbose switch and the panorama mode on every way out.
struct SEngineScope {
    // The member initialisers take the snapshot, so the object has to be created before either
    // setting is changed.
    int verbose = MP_UI_GetVerbose();
    int panorama = MP_UI_GetPanoramaMode();
    ~SEngineScope()
    {
        MP_UI_SetVerbose(verbose);
        MP_UI_SetPanoramaMode(panorama);
    }
};

}  // namespace raw_adjust

// Builds a record for which no slider step of the plan runs. It sets all floats to 0.5 first and
// then overwrites those with another neutral value. A new slider whose neutral is not 0.5 needs an
// entry here that matches its test in Build. Fields other than the floats keep what the record's
// constructor gives them.
SRawModuleData NeutralRawAdjustRecord()
{
    using R = SRawModuleData;
    SRawModuleData d;
    for (int id = 0; id < R::eVALUE_FLOAT_COUNT; ++id) *d.GetFloatPtr(id) = 0.5f;
    for (int id : {R::eDENOISE_NOISE, R::eDENOISE_COLOR, R::eDENOISE_COLORCLOUDS, R::eDENOISE_BANDING, R::eDENOISE_SMOOTH,
                   R::eDENOISE_HOTPIXEL, R::eDENOISE_SHARPEN, R::eCOLOR_ABERRATION, R::eEXPOSE_BRILLIANCE,
                   R::eFX_HIGHLIGHTS, R::eFX_VEILINGGLARE, R::eFX_POLFILTER, R::eEXPOSE_BALANCE_SHADOWS,
                   R::eEXPOSE_BALANCE_LIGHTS, R::eEXPOSE_BLACKPOINT, R::eCOLOR_GAMMA_RED, R::eCOLOR_GAMMA_GREEN,
                   R::eCOLOR_GAMMA_BLUE, R::eCOLOR_PASTELL, R::eCOLOR_BLEACHBYPASS, R::eFX_FOG, R::eFX_GAUSS_BLUR,
                   R::eFX_AURA, R::eFX_GRAIN, R::eFX_FRACTALGRAIN, R::eFX_SEPIA})
        *d.GetFloatPtr(id) = 0.0f;
    // A loop over the id range, which relies on the colour filter ids being consecutive, with
    // nothing else between them.
    for (int id = R::eCOLORFILTER_RED; id <= R::eCOLORFILTER_PURPLE; ++id) *d.GetFloatPtr(id) = 0.0f;
    // The same holds for the AI ids: one added inside this range gets the neutral value 0 by
    // itself, one added outside does not.
    for (int id = R::eAI_JPGARTIFACTS; id <= R::eAI_LANDSCAPE_WINTER; ++id) *d.GetFloatPtr(id) = 0.0f;
    *d.GetFloatPtr(R::eWHITEBALANCE_TEMPERATURE) = 0.34814814f;
    *d.GetFloatPtr(R::eEXPOSE_WHITEPOINT) = 1.0f;
    *d.GetFloatPtr(R::eDETAIL_CLARITY) = 0.25f;
    *d.GetFloatPtr(R::eDETAIL_MICRODETAIL) = 0.25f;
    *d.GetFloatPtr(R::eDENOISE_QUALITY) = 0.0f;
    return d;
}

// Copies the source to the destination and works there in place: protect mask first, then the
// planned runs, then the blend with the mask. Source and destination may be the same buffer. With
// bShow set the runs and the blend are left out. The progress arguments place this call within a
// longer job, with the divisor being the reciprocal of the scale.
void CExposureSeries::CalcRAWAdjustOnBuffer(SRawModuleData data, uint16_t* source, uint16_t* destination, int width,
                                            int height, int progressSlot, float progressStart, float progressScale,
                                            float progressDivisor)
{
    using namespace raw_adjust;
    // Comes before the argument check, so even a call that is turned away resets the progress.
    MP_UI_ResetProgress();
    if (source == nullptr || destination == nullptr || width <= 0 || height <= 0) return;
    // The sequence changes engine-wide settings and the mask work set: one adjustment, render or mask
    // build at a time, whichever thread calls.
    MP_EngineRunLock lock;
    const double stamp = MP_GetTimeStamp();
    // Created after the lock and therefore destroyed before it: the settings are put back while
    // the lock is still held.
    SEngineScope scope;
    MP_UI_SetVerbose(0);
    // Widening before the multiplication keeps large pictures from overflowing int. The count is
    // in 16-bit values, three per pixel.
    const size_t values = size_t(width) * size_t(height) * 3;
    if (source != destination) {
        // Separate buffers are copied in bands: the destination is often a block the caller has just
        // allocated (the RAW adjust window's preview at a new picture size), whose pages then fault in on
        // every worker at once instead of one after another on this thread. Overlapping ones take memmove,
        // and so does a copy that a cancel request cut short (the pool starts no bands under it).
        const bool apart = source + values <= destination || destination + values <= source;
        if (apart && MP_UI_GetCancelCalculation() == 0)
            MP_MT_CopyImage(source, destination, width, height);
        // The cancel state is read again because the request may have come during the band copy;
        // the whole image is then copied once more.
        if (!apart || MP_UI_GetCancelCalculation() != 0)
            std::memmove(destination, source, values * sizeof(uint16_t));
    }
    // Any nonzero mode becomes 1; the scope object restores the caller's mode.
    MP_UI_SetPanoramaMode(data.iPanoramaMode != 0 ? 1 : 0);

    int referenceWidth = width, referenceHeight = height;
    RawAdjustReferenceSize(width, height, referenceWidth, referenceHeight);
    bool masked = false;
    // The mask is built from the copied image before any operator has changed it. Without a type
    // above 0, masked stays false and the result is not blended.
    if (data.iType > 0)
        masked = BuildProtectMask(destination, width, height, referenceWidth, referenceHeight, data.bShow != 0,
                                  data.iType, data.fSoften);

    if (data.bShow == 0) {
        // One parameter block serves all runs, which is why each fill must write the controls its
        // kernel uses.
        MP_Params params;
        InitModelParams(params, MP_UI_CalcFitRatio(referenceWidth, referenceHeight, width, height));
        const CPlan plan(data, params.previewscalingfactor);
        const bool any = plan.Any();
        // Starts just above 0 so that the divisions below stay defined.
        float total = 0.001f;
        for (const SRun& run : plan.m_Runs) total += run.weight;
        if (any) ApplyLuminanceWeightsHook();
        MP_UI_GetLuminanceWeights(&params.lumr, &params.lumg, &params.lumb);
        // A divisor of 0 counts as 1.
        const float divisor = progressDivisor != 0.0f ? progressDivisor : 1.0f;
        float done = 0.0f;
        for (const SRun& run : plan.m_Runs) {
            // The weights are applied again and read back into the shared block, so that the runs
            // after the marker get the current values.
            if (run.kernel == nullptr) {
                if (any) {
                    ApplyLuminanceWeightsHook();
                    MP_UI_GetLuminanceWeights(&params.lumr, &params.lumg, &params.lumb);
                }
                continue;
            }
            run.fill(params);
            uint16_t* before = nullptr;
            const float brilliance = *data.GetFloatPtr(SRawModuleData::eEXPOSE_BRILLIANCE);
            if (run.brilliance) {
                // The operator works in place, so the entering image has to be saved first. If the
                // allocation fails, the run still takes place and its result stands unblended.
                before = AllocPixels(width, height, 3);
                if (before != nullptr) std::memcpy(before, destination, values * sizeof(uint16_t));
                const float a = MP_UI_GetAverageLuminance(float(width), float(height), destination);
                // Has to follow fill, which does not set this control. An average of 0.25 with a
                // brilliance of 0.8 gives 0.1.
                params.p[0][0] = std::pow(a, 1.5f) * brilliance;
            }
            // In a series of four without geometry the second exposure has start 0.25, scale 0.25
            // and divisor 4; halfway through its weights a run starts at 0.25 + 0.5 / 4 = 0.375.
            KernelRunner().Run(run.kernel, width, height, destination, destination, 6, 6, &params, progressSlot,
                               progressStart + done / (total * divisor), progressScale * run.spanWeight / total, true,
                               true);
            if (before != nullptr) {
                BlendBrilliance(before, destination, values, brilliance);
                FreePixels(before);
            }
            // Counts the full weight even when a run reported half of it as its span, so the next
            // run starts at its proper place.
            done += run.weight;
        }
        // Comes after the last run and before the mask buffers are freed.
        if (masked)
            MP_blendWithMask(width, height, MP_UI_GetMaskImageBuffer(), destination, MP_UI_GetCombinedMaskBuffer());
    }
    MP_UI_FreeMaskBuffers(0);
    // The engine's switch is 0 at this point; the caller's setting is the one saved in the scope.
    const int verbose = scope.verbose;
    MP_UI_SetProgress(1.0f);
    if (verbose != 0) std::printf("CalcRAWAdjustOnBuffer: %f ms\n", MP_GetElapsedTime(stamp));
}

// Works in place on each exposure's image, so a second call would adjust the already adjusted
// pixels. Exposures come first, then the painter's buffers, then the synthetic exposures.
void CExposureSeries::CalcRAWAdjust(SRawModuleData data)
{
    // With active geometry the exposures fill only the first 70 percent of the progress; the
    // painter step goes on from there.
    const float share = IsRAWGeometryActive(data) ? 0.7f : 1.0f;
    const int savedVerbose = MP_UI_GetVerbose();
    // The buffer function saves and restores this 0, so it prints no timing of its own here.
    MP_UI_SetVerbose(0);
    auto developed = [](const CExposure* e) { return !e->m_bSynthetic && !e->m_bDark && !e->m_bFlat; };
    int n = 0;
    for (const CExposure* e : m_Exposures) n += developed(e) ? 1 : 0;
    // Keeps the divisions by n defined when the series has no exposure to develop.
    n = std::max(n, 1);
    MP_UI_SetProgress(0.0f);
    const QString title = ModelTr("ProgressWindowTitle", "RAW-Entwicklung");
    int k = 1;
    // Walks over a copy of the pointer list, so a change to the series' own list during the loop
    // does not disturb the iteration. The exposures themselves are not copied.
    for (CExposure* e : std::vector<CExposure*>(m_Exposures)) {
        if (!developed(e)) continue;
        const double stamp = MP_GetTimeStamp();
        const QString counted = title + QString::asprintf(" %d/%d", k, n);
        ProgressReport::setTitle(counted);
        // An exposure without an image is skipped, but still counts in the title and the progress.
        if (e->m_pImage != nullptr) {
            CalcRAWAdjustOnBuffer(data, e->m_pImage, e->m_pImage, e->m_iWidth, e->m_iHeight, CATEGORY_RAWDEVELOPMENT,
                                  float(k - 1) * share / float(n), share / float(n), float(n) / share);
            // The preview is scaled down from the corrected image, so it must follow the
            // adjustment.
            if (e->m_pPreview != nullptr)
                MP_MT_RescaleImage(float(e->m_iPreviewWidth), float(e->m_iPreviewHeight), float(e->m_iPreviewWidth),
                                   float(e->m_iWidth), float(e->m_iHeight), 0.0f, 0.0f, float(e->m_iWidth),
                                   float(e->m_iHeight), e->m_pImage, e->m_pPreview);
        }
        ProgressReport::setTitle(counted);
        // The buffer function ends with its own progress at 1; this posts the place within the
        // series. The second of four gives 0.5, or 0.35 with geometry.
        ProgressReport::postProgress(CATEGORY_RAWDEVELOPMENT, float(k) * share / float(n));
        std::printf("RAW-Adjust %d/%d: %f ms\n", k, n, MP_GetElapsedTime(stamp));
        ++k;
    }
    const double stamp = MP_GetTimeStamp();
    CalcRAWAdjustSelectivePainterMasks(data);
    std::printf("%11.4f ms - CalcRAWAdjustSelectivePainterMasks \r\n", MP_GetElapsedTime(stamp));
    std::fflush(stdout);
    // Synthetic exposures were left out of the loop and are updated only once the developed ones
    // are final.
    UpdateSyntheticExposures();
    MP_UI_SetVerbose(savedVerbose);
}

void CExposureSeries::CalcRAWAdjustSelectivePainterMasks(SRawModuleData data)
{
    const int savedVerbose = MP_UI_GetVerbose();
    MP_UI_SetVerbose(0);
    SPainterBuffers painter;
    // The host is asked for its buffers only when geometry is active; without it the painter's
    // buffers already fit the picture.
    if (IsRAWGeometryActive(data) && SeriesHost().PainterBuffers(&painter) && painter.width > 0 && painter.height > 0) {
        const int w = painter.width, h = painter.height;
        if (uint16_t* work = AllocPixels(w, h, 3)) {
            for (int i = 0; i < SPainterBuffers::kCount; ++i) {
                ApplyRAWGeometry(data, w, h, painter.masks[i], work, 1);
                ApplyRAWGeometry(data, w, h, painter.images[i], painter.images[i], 3);
                // Continues from the 0.7 where the exposures stopped: index 5 gives 0.8 and index
                // 11 gives 0.9.
                ProgressReport::postProgress(CATEGORY_RAWDEVELOPMENT, 0.7f + 0.2f * float(i + 1) / 12.0f);
                std::printf("RAWAdjust CompositeMask: %d\n", i);
            }
            ProgressReport::postProgress(CATEGORY_RAWDEVELOPMENT, 0.9f);
            FreePixels(work);
        }
    }
    MP_UI_SetVerbose(savedVerbose);
}
