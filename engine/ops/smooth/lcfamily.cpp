// Veiling glare, local contour and colour contrast: three operators on the edge-preserving window of local
// contrast (lcwindow.h) without its denoised copy and detail mask; every pixel takes the window.
//  - Veiling glare pushes each channel away from its own local mean by T[|c - m|], T[i] = i^(1 - s/2) on
//    0..1, and mixes that in by s: the haze that lifts the local mean is taken out channel by channel.
//  - Local contour brightens (or, below the slider's middle, darkens) every channel by kappa c^2,
//    kappa = 20 s |L - mean| growing with the pixel's luminance distance from its local mean: contours
//    change, flat areas stay.
//  - Colour contrast compares each channel with its own local mean, amplifies the difference with the
//    curve A[d] = s d^(1 + 4d) of local contrast and rescales the channel by its new level over the
//    pixel's luminance, so colour differences grow with brightness differences.
// A masking curve over the 16-bit luminance mixes the result with the source.
#include <cstring>

#include "engine/core/codes.h"
#include "engine/core/curves.h"
#include "engine/core/mathutil.h"
#include "engine/core/params.h"
#include "engine/core/settings/calc.h"
#include "engine/ops/frame/footprint.h"
#include "engine/ops/frame/opframe.h"
#include "engine/ops/frame/valuebands.h"
#include "engine/ops/smooth/drivers.h"
#include "engine/ops/smooth/lcwindow.h"

namespace lcfamily {

enum class Kind { VeilingGlare, LocalContour, ColorContrast };

struct State : MP_BandState {
    lcwindow::Walk walk;
    MP_Footprint footprint;  // the same footprint, for the row sums
    Kind kind = Kind::VeilingGlare;
    float strength = 0.0f;          // s of the operator
    const float* curve = nullptr;   // C, the masking curve by luminance
    const float* shape = nullptr;   // T (veiling glare) or A (colour contrast)
};

// What the window adds up: sums.w = S0 = sum w, and for local contour sums.e = S1 = sum L w, for the other
// two sums.r, g, b = S[k] = sum c_k w over the 16-bit channels of the source.
inline MP_FootprintTerms termsOf(const State& s)
{
    // R(|d|); the table holds R(d) = R(-d), and the row sums compute it in the same steps.
    const float* range = MP_diffTable + MP_TABLE_SIZE;
    if (s.kind == Kind::LocalContour)
        return {range, MP_FootprintExtra::Luminance, nullptr, false, 0.0f, lcwindow::kRangeOffset};
    return {range, MP_FootprintExtra::None, nullptr, true, 0.0f, lcwindow::kRangeOffset};
}

// The operator's colour r (0..1) of the pixel (x, y) with source colour c (0..1) and window sums `window`,
// masked by C[Lc].
inline void colourOf(const State& s, const MP_FootprintSums& window, const float* c, int x, int y, float* r)
{
    const size_t i = static_cast<size_t>(y) * static_cast<size_t>(s.width) + static_cast<size_t>(x);
    const int lc = s.walk.plane[i];
    const float j = s.curve[lc];
    float nc[3];
    if (s.kind == Kind::LocalContour) {
        const float s0 = window.w, s1 = window.e;
        const float delta = s0 > 0.0f ? MP_fabs(static_cast<float>(lc) / 65535.0f - (s1 / 65535.0f) / s0) : 0.0f;
        const float kappa = 20.0f * s.strength * delta;
        for (int k = 0; k < 3; ++k)
            nc[k] = MP_clamp(c[k] + kappa * c[k] * c[k], 0.0f, 1.0f);
    } else {
        const float s0 = window.w, sums[3] = {window.r, window.g, window.b};
        if (!(s0 > 0.0f)) {
            r[0] = c[0], r[1] = c[1], r[2] = c[2];
            return;
        }
        if (s.kind == Kind::VeilingGlare) {
            for (int k = 0; k < 3; ++k) {
                const float m = (sums[k] / 65535.0f) / s0;
                const float e = m > c[k] ? c[k] - s.shape[MP_toInt((m - c[k]) * 65535.0f, 0, 65535)]
                                         : c[k] + s.shape[MP_toInt((c[k] - m) * 65535.0f, 0, 65535)];
                nc[k] = MP_clamp((1.0f - s.strength) * c[k] + s.strength * e, 0.0f, 1.0f);
            }
        } else {
            const float lambda = static_cast<float>(lc) / 65535.0f, sigma = s.strength / 7.0f;
            for (int k = 0; k < 3; ++k) {
                const float m = (sums[k] / 65535.0f) / s0;
                const float d = c[k] - m;
                float level = lambda * (1.0f - sigma) + m * sigma;
                level = d < 0.0f ? level - s.shape[MP_truncToInt(-d * 65535.0f) & 0xFFFF]
                                 : level + s.shape[MP_truncToInt(d * 65535.0f) & 0xFFFF];
                nc[k] = MP_clamp(c[k] * level / (lambda + 0.001f), 0.0f, 1.0f);
            }
        }
    }
    for (int k = 0; k < 3; ++k)
        r[k] = j * nc[k] + (1.0f - j) * c[k];
}

// Fast worker of veiling glare on the 16-bit scale: e = c -+ 65535 T[trunc(|m - c|)], G = (1 - s) c + s e
// held to 0..65535, out = trunc(j G + (1 - j) c).
void glareFastBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const size_t w = static_cast<size_t>(s.width);
    MP_FootprintRowSums rowSums(s, s.footprint, termsOf(s), t);
    for (int y = t.first_row; y < t.end_row; ++y) {
        const unsigned short* in = s.source + 3 * w * y;
        unsigned short* out = s.destination + 3 * w * y;
        rowSums.computeFromPlane(y);
        for (int x = 0; x < s.width; ++x) {
            const int lc = s.walk.plane[w * y + x];
            const MP_FootprintSums window = rowSums.at(x);
            const float s0 = window.w, sums[3] = {window.r, window.g, window.b};
            const float j = s.curve[lc];
            for (int k = 0; k < 3; ++k) {
                const float c = in[3 * x + k];
                if (!(s0 > 0.0f)) {
                    out[3 * x + k] = in[3 * x + k];
                    continue;
                }
                const float m = sums[k] / s0;
                const float e = m > c ? c - 65535.0f * s.shape[MP_toInt(m - c, 0, 65535)]
                                      : c + 65535.0f * s.shape[MP_toInt(c - m, 0, 65535)];
                const float g = MP_clamp((1.0f - s.strength) * c + s.strength * e, 0.0f, 65535.0f);
                out[3 * x + k] = MP_FrameClamp16(j * g + (1.0f - j) * c);
            }
        }
    }
}

// The float workers: the sums of a row are taken when its first pixel asks for them.
template <bool Blend>
void band(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    MP_FootprintRowSums rowSums(s, s.footprint, termsOf(s), t);
    int row = -1;
    auto result = [&](const unsigned short*, const float* c, float* r, int x, int y) {
        if (y != row) {
            rowSums.computeFromPlane(y);
            row = y;
        }
        colourOf(s, rowSums.at(x), c, x, y, r);
    };
    if constexpr (Blend)
        MP_FrameBlendRows(s, t, result);
    else
        MP_FramePlainRows(s, t, result);
}

// For the slice's indices i: the masking curve of control 2 into MP_curveTable2, the range weights, and
// the operator's own table into MP_curveTable (T[i] = (i / 65535)^(1 - s/2) for veiling glare,
// A[i] = s (i / 65535)^(1 + 4 i / 65535) for colour contrast).
void tablesBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    MP_calcCurveLUTBandC2(t);
    lcwindow::rangeSlice(t.first_row, t.end_row);
    for (int i = t.first_row; i < t.end_row; ++i) {
        const float x = static_cast<float>(i) / 65535.0f;
        if (s.kind == Kind::VeilingGlare)
            MP_curveTable[i] = MP_pow(x, 1.0f - s.strength / 2.0f);
        else if (s.kind == Kind::ColorContrast)
            MP_curveTable[i] = s.strength * MP_pow(x, 1.0f + 4.0f * x);
    }
}

int run(int width, int height, unsigned short* source, unsigned short* destination, MP_Params* params, Kind kind,
        MP_KernelBlocks blocks)
{
    const uint64_t pixels = MP_FramePixels(width, height);
    if (int result; MP_FrameSizeDone(pixels, &result))
        return result;
    // Local contour writes the destination directly and keeps its luminance plane in the engine scratch
    // buffer; the other two build their result there (they read the source's neighbourhoods) and keep the
    // plane in a block of their own.
    static thread_local MP_FrameBlock planeBlock;
    unsigned short* plane = nullptr;
    unsigned short* result = destination;
    if (kind == Kind::LocalContour) {
        plane = static_cast<unsigned short*>(MP_FrameScratch(pixels * 2));
    } else {
        plane = static_cast<unsigned short*>(planeBlock.get(pixels * 2));
        result = plane ? static_cast<unsigned short*>(MP_FrameScratch(pixels * 6)) : nullptr;
    }
    if (!plane || !result)
        return MP_OUTOFMEMORY;

    State s;
    if (MP_FramePrepareBlend(s, width, height, params, blocks) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_FrameSetImages(s, width, height, source, result, params);
    s.kind = kind;
    const float slider = MP_clamp(params->p[1][0], 0.0f, 1.0f);
    s.strength = kind == Kind::VeilingGlare ? slider
                 : kind == Kind::LocalContour ? (slider - 0.5f) * 3.0f
                                              : (slider - 0.25f) * 8.0f;
    const lcwindow::Size size = lcwindow::sizeOf(params, params->p[0][0]);
    static thread_local MP_Window window;
    if (!lcwindow::prepare(window, params, size.radius))
        return MP_OUTOFMEMORY;
    s.luminancePlane = plane;
    MP_FrameRunRows(MP_calcLuminanceBand, MP_FrameTask(s), height, MP_FrameBandCount());
    MP_FrameRunValueBands(tablesBand, MP_FrameTask(s), MP_FrameValueSlices());
    s.walk = {&window, plane, width, height, size.radius, size.step, MP_UI_GetPanoramaMode() != 0};
    s.footprint = {&window, width, height, size.step, s.walk.panorama};
    if (!MP_FootprintPrepareRows(s.footprint, window, source, termsOf(s).colour))
        return MP_OUTOFMEMORY;
    s.curve = MP_curveTable2;
    s.shape = MP_curveTable;
    MP_TaskFunc worker = s.blend ? band<true> : (kind == Kind::VeilingGlare ? glareFastBand : band<false>);
    const int code = MP_FrameRunPasses(worker, MP_FrameTask(s), height, 1);
    if (code == MP_SUCCESS && result != destination)
        std::memcpy(destination, result, pixels * 6);
    return code;
}

}  // namespace lcfamily

int MP_calcPixelVeilingGlare(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                             MP_Params* params)
{
    return lcfamily::run(width, height, source, destination, params, lcfamily::Kind::VeilingGlare,
                         MP_GetKernelBlocks(__func__));
}

int MP_calcPixelLocalContour(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                             MP_Params* params)
{
    return lcfamily::run(width, height, source, destination, params, lcfamily::Kind::LocalContour,
                         MP_GetKernelBlocks(__func__));
}

int MP_calcPixelColorContrast(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                              MP_Params* params)
{
    return lcfamily::run(width, height, source, destination, params, lcfamily::Kind::ColorContrast,
                         MP_GetKernelBlocks(__func__));
}
