// Tone, light and grain operators by kernel name on the 24-megapixel image (argument 0) and the preview
// (argument 1), out of place; read them against BM_Memcpy and BM_MemcpyPreview of the same bytes.
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <vector>

#include "bench_operator.h"
#include "engine/core/params.h"
#include "engine/exec/dispatcher.h"

namespace {

using bench::setKnots;

// Times operators by kernel name, each with a record p filled by the statements in the macro's
// last argument. Block sliders go into component 0 of their blocks, and a curve takes a block of
// its own as six x, y pairs through setKnots. Where a layer opacity is set, it is component 1 of a
// block after those, 100 for full and 60 for a blend with the source.
#define TONE_BENCH QUORREL_OP_BENCH

// The limits go into lummin and lummax rather than slider blocks, and no layer value is set.
TONE_BENCH(BWPoint, "MP_calcPixelbwpoint", p.lummin = 0.1f; p.lummax = 0.8f);
TONE_BENCH(ManualBWPoint, "MP_calcPixelmanualbwpoint", p.p[0][0] = 0.2f; p.p[1][0] = 0.7f; p.p[2][1] = 100.0f);
// Same sliders as ManualBWPoint at 60 instead of 100, so the difference between the two times is
// the cost of the partial layer.
TONE_BENCH(ManualBWPointBlend, "MP_calcPixelmanualbwpoint", p.p[0][0] = 0.2f; p.p[1][0] = 0.7f; p.p[2][1] = 60.0f);
TONE_BENCH(AutomaticBWPoint, "MP_calcPixelautomaticbwpoint", p.lummin = 0.1f; p.lummax = 0.8f; p.p[0][1] = 100.0f);
// Blocks 2 to 5 keep the values the record came with; the layer value sits in block 6.
TONE_BENCH(ManualRGBPoint, "MP_calcPixelManualRGBpoint", p.p[0][0] = 0.2f; p.p[1][0] = 0.7f; p.p[6][1] = 100.0f);
TONE_BENCH(PercentBWPoint, "MP_calcPixelpercentbwpoint", p.p[0][0] = 0.3f; p.p[1][0] = 0.5f; p.p[2][0] = 0.9f;
           p.p[3][1] = 100.0f);
TONE_BENCH(ExposureValue, "MP_calcPixelExposureValue", p.p[0][0] = 0.3f; p.p[1][0] = 0.5f; p.p[2][1] = 100.0f);
TONE_BENCH(SyntheticExposePicture, "MP_calcPixelSyntheticExposePicture", p.p[0][0] = 0.7f);
TONE_BENCH(ReExposePicture, "MP_calcPixelReExposePicture", p.p[0][0] = 0.5f; p.p[1][0] = 0.7f);
// A curve that lifts the midtones.
void setCurve(MP_Params& p)
{
    // Input 0.4 goes to 0.55 while 0 and 1 map to themselves, so the ends of the range stay fixed.
    setKnots(p, 0, {0.0f, 0.0f, 0.2f, 0.3f, 0.4f, 0.55f, 0.6f, 0.75f, 0.8f, 0.9f, 1.0f, 1.0f});
    p.p[1][1] = 100.0f;
}

TONE_BENCH(GradationLagrange, "MP_calcPixelGradationLagrange", setCurve(p));
TONE_BENCH(LogGradationLagrange, "MP_calcPixelLogGradationLagrange", setCurve(p));
TONE_BENCH(GradationHSLLagrange, "MP_calcPixelGradationHSLLagrange", setCurve(p));
TONE_BENCH(GradationHSVLagrange, "MP_calcPixelGradationHSVLagrange", setCurve(p));
TONE_BENCH(AddGrain, "MP_calcPixelAddGrain", p.p[0][0] = 0.5f; p.p[1][0] = 0.1f;
           setKnots(p, 2, {0.0f, 0.2f, 0.2f, 0.6f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 0.6f, 1.0f, 0.2f});
           p.p[3][1] = 100.0f);
TONE_BENCH(DynamicLuminance, "MP_calcPixelDynamicLuminance", p.p[0][0] = 0.7f; p.p[1][0] = 0.3f; p.p[2][1] = 100.0f);
// The eight sliders rise from 0.15 to 0.85 in steps of 0.1.
TONE_BENCH(AdjustLuminance, "MP_calcPixelAdjustLuminance", for (int k = 0; k < 8; ++k) p.p[k][0] = 0.15f + 0.1f * k;
           p.p[8][1] = 100.0f);
// Three different curves: block 0 lifts 0.4 to 0.55, block 1 is the identity and block 2 lowers
// 0.4 to 0.35.
TONE_BENCH(ColorGradation, "MP_calcPixelColorGradation",
           setKnots(p, 0, {0.0f, 0.0f, 0.2f, 0.3f, 0.4f, 0.55f, 0.6f, 0.75f, 0.8f, 0.9f, 1.0f, 1.0f});
           setKnots(p, 1, {0.0f, 0.0f, 0.2f, 0.2f, 0.4f, 0.4f, 0.6f, 0.6f, 0.8f, 0.8f, 1.0f, 1.0f});
           setKnots(p, 2, {0.0f, 0.0f, 0.2f, 0.15f, 0.4f, 0.35f, 0.6f, 0.55f, 0.8f, 0.78f, 1.0f, 1.0f}); p.p[3][1] = 100.0f);
// Uses the same three curves as ColorGradation, so the two times can be compared directly.
TONE_BENCH(LogColorGradation, "MP_calcPixelLogColorGradation",
           setKnots(p, 0, {0.0f, 0.0f, 0.2f, 0.3f, 0.4f, 0.55f, 0.6f, 0.75f, 0.8f, 0.9f, 1.0f, 1.0f});
           setKnots(p, 1, {0.0f, 0.0f, 0.2f, 0.2f, 0.4f, 0.4f, 0.6f, 0.6f, 0.8f, 0.8f, 1.0f, 1.0f});
           setKnots(p, 2, {0.0f, 0.0f, 0.2f, 0.15f, 0.4f, 0.35f, 0.6f, 0.55f, 0.8f, 0.78f, 1.0f, 1.0f}); p.p[3][1] = 100.0f);

// Light and shadow
TONE_BENCH(LightShadow, "MP_calcPixelLightShadow", p.p[0][0] = 0.8f; p.p[1][0] = 0.1f; p.p[2][0] = 0.7f;
           p.p[3][0] = 0.3f; p.p[4][1] = 100.0f);
TONE_BENCH(ColorLightShadow, "MP_calcPixelColorLightShadow", p.p[0][0] = 0.8f; p.p[1][0] = 0.2f; p.p[2][1] = 100.0f);
// Basic tools
TONE_BENCH(BasicTools, "MP_calcPixelBasicTools", p.p[0][0] = 0.6f; p.p[1][0] = 0.7f; p.p[2][0] = 0.4f;
           setKnots(p, 3, {0.0f, 0.2f, 0.2f, 0.6f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 0.6f, 1.0f, 0.2f}); p.p[4][1] = 100.0f);

}  // namespace
