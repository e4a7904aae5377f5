// Local contrast: every pixel's luminance is pushed away from an edge-preserving local mean (a bilateral
// mean: spatial Gaussian times the range weight 1 / (|difference| / 65535 + 0.01)) by an amount that grows
// almost linearly for small differences and flattens for large ones (P[d] = d^(1 + 4d)), and its channels
// are scaled by the ratio of new to old luminance. Noise is kept out twice: mean and luminance come from a
// min-max denoised copy, and the effect is weighted by a detail mask (3 x 3 variance, smoothed and
// stretched) that is strong where the image has structure. Below a quarter of the strength slider the
// mask is inverted and the effect smooths flat areas instead.
//
// Neighbourhoods are read only from the luminance plane, so the bands write the destination directly.
#include "engine/core/codes.h"
#include "engine/core/curves.h"
#include "engine/core/mathutil.h"
#include "engine/core/params.h"
#include "engine/core/progress.h"
#include "engine/core/settings/calc.h"
#include "engine/core/settings/record.h"
#include "engine/core/vectorclones.h"
#include "engine/core/vectorintrinsics.h"
#include "engine/ops/denoise/drivers.h"
#include "engine/ops/frame/opframe.h"
#include "engine/ops/frame/rgblanes.h"
#include "engine/ops/frame/valuebands.h"
#include "engine/ops/frame/window.h"
#include "engine/ops/masks/mask_core.h"
#include "engine/ops/smooth/drivers.h"
#include "engine/ops/smooth/localcontrast_bands.h"

namespace localcontrast {

void amplificationSlice(int first, int end)
{
    for (int i = first; i < end; ++i) {
        const float x = static_cast<float>(i) * MP_INV65535;
        MP_curveTable[i] = MP_pow(x, 1.0f + 4.0f * x);
    }
    lcwindow::rangeSlice(first, end);
}

// For the slice's indices i: C (the masking curve of control 2) into MP_curveTable2,
// P[i] = (i / 65535)^(1 + 4 i / 65535) into MP_curveTable and R(+-i) = 1 / (i / 65535 + 0.01) into
// MP_diffTable.
void tablesBand(TaskFuncParams t)
{
    MP_calcCurveLUTBandC2(t);
    amplificationSlice(t.first_row, t.end_row);
}

// What the window adds up: sums.w = S0 = sum w and sums.e = S1 = sum L w, with R(|d|) from the range table
// (which holds R(d) = R(-d)) or computed in the same steps.
inline MP_FootprintTerms termsOf()
{
    return {MP_diffTable + MP_TABLE_SIZE, MP_FootprintExtra::Luminance, nullptr, false, 0.0f, lcwindow::kRangeOffset};
}

// The centres of row y for the row sums: the pixel's luminance, or -1 where the mask is at most 255 (the
// pixel is copied and needs no window).
inline void centresOf(const State& s, int y, int* centres)
{
    const size_t w = static_cast<size_t>(s.width);
    const unsigned short* mask = s.mask + w * y;
    const unsigned short* lum = s.walk.plane + w * y;
    for (int x = 0; x < s.width; ++x)
        centres[x] = mask[x] <= 255 ? -1 : lum[x];
}

#if MP_HAVE_VECTOR_KERNELS
// MP_truncToInt of eight lanes: NaN gives 0, values from 2^31 on INT_MAX, values below -2^31 INT_MIN.
MP_TARGET_AVX2 inline __m256i truncToInt8(__m256 x)
{
    const __m256i t = _mm256_cvttps_epi32(x);
    const __m256i high = _mm256_castps_si256(_mm256_cmp_ps(x, _mm256_set1_ps(2147483648.0f), _CMP_GE_OQ));
    const __m256i ordered = _mm256_castps_si256(_mm256_cmp_ps(x, x, _CMP_ORD_Q));
    return _mm256_and_si256(_mm256_blendv_epi8(t, _mm256_set1_epi32(2147483647), high), ordered);
}

// The fast worker's pixels x..x + 7 of a row: the same operations in the same order, the branches as
// blends, the table reads as gathers; pixels whose mask is at most 255 keep their source samples.
MP_TARGET_AVX2 void fast8(const State& s, const MP_FootprintRowSums& rowSums, int x, const unsigned short* in,
                          const unsigned short* mask, const unsigned short* lum, unsigned short* out)
{
    const __m128i mask16 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(mask + x));
    const __m256i lc = _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(lum + x)));
    // The eight sums straight into their lanes: staged through a stack array, the compiler copied them in
    // halves and read them back whole, a read the processor cannot forward from the two writes.
    const MP_FootprintSums a0 = rowSums.at(x), a1 = rowSums.at(x + 1), a2 = rowSums.at(x + 2),
                           a3 = rowSums.at(x + 3), a4 = rowSums.at(x + 4), a5 = rowSums.at(x + 5),
                           a6 = rowSums.at(x + 6), a7 = rowSums.at(x + 7);
    const __m256 s0 = _mm256_setr_ps(a0.w, a1.w, a2.w, a3.w, a4.w, a5.w, a6.w, a7.w);
    const __m256 s1 = _mm256_setr_ps(a0.e, a1.e, a2.e, a3.e, a4.e, a5.e, a6.e, a7.e);
    const __m256 zero = _mm256_setzero_ps(), one = _mm256_set1_ps(1.0f);
    const __m256 l = _mm256_cvtepi32_ps(lc);
    const __m256 mean = _mm256_blendv_ps(l, _mm256_div_ps(s1, s0), _mm256_cmp_ps(s0, zero, _CMP_GT_OQ));
    const __m256i d = _mm256_abs_epi32(truncToInt8(_mm256_sub_ps(l, mean)));
    const __m256 p = _mm256_i32gather_ps(s.amplification, _mm256_and_si256(d, _mm256_set1_epi32(0xFFFF)), 4);
    const __m256 z = _mm256_mul_ps(_mm256_set1_ps(s.strength * 65535.0f), p);
    const __m256 moved = _mm256_blendv_ps(_mm256_add_ps(l, z), _mm256_sub_ps(l, z), _mm256_cmp_ps(mean, l, _CMP_GT_OQ));
    const __m256 mv = _mm256_cvtepi32_ps(_mm256_cvtepu16_epi32(mask16));
    const __m256 m = _mm256_div_ps(_mm256_mul_ps(mv, _mm256_i32gather_ps(s.curve, lc, 4)), _mm256_set1_ps(65535.0f));
    __m256 f = _mm256_add_ps(_mm256_sub_ps(one, m),
                             _mm256_div_ps(_mm256_mul_ps(m, moved), _mm256_add_ps(l, _mm256_set1_ps(65.536f))));
    // MP_fmax(0, f): 0 where f <= 0, f itself otherwise (NaN included).
    f = _mm256_blendv_ps(f, zero, _mm256_cmp_ps(f, zero, _CMP_LE_OQ));
    const __m128i copied = _mm_cmpeq_epi16(_mm_and_si128(mask16, _mm_set1_epi16(static_cast<short>(0xFF00))),
                                           _mm_setzero_si128());
    const MP_RgbPixels8 pixels = MP_RgbLoad8(in + 3 * x);
    __m128i r[3];
    for (int k = 0; k < 3; ++k)
        r[k] = _mm_blendv_epi8(MP_RgbClamped16(_mm256_mul_ps(MP_RgbChannel(pixels, k), f)),
                               MP_RgbChannel16(pixels, k), copied);
    MP_RgbStore8(out + 3 * x, r[0], r[1], r[2]);
}
#endif

// Fast worker on the 16-bit scale. Where the mask is at most 255 the pixel is copied. Otherwise
// L' = Lc -+ s * 65535 * P[|Lc - mean|] (away from the mean), m = M * C[Lc] / 65535 and every channel is
// scaled by F = max(0, (1 - m) + m L' / (Lc + 65.536)), held to 65535.
void fastBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const size_t w = static_cast<size_t>(s.width);
    MP_FootprintRowSums rowSums(s, s.footprint, termsOf(), t);
#if MP_HAVE_VECTOR_KERNELS
    const bool vector = MP_VectorLevelNow() >= MP_VECTOR_AVX2;
#endif
    for (int y = t.first_row; y < t.end_row; ++y) {
        const unsigned short* in = s.source + w * 3 * y;
        unsigned short* out = s.destination + w * 3 * y;
        const unsigned short* mask = s.mask + w * y;
        const unsigned short* lum = s.walk.plane + w * y;
        centresOf(s, y, rowSums.centres());
        rowSums.compute(y);
        int x = 0;
#if MP_HAVE_VECTOR_KERNELS
        if (vector)
            for (; x + 8 <= s.width; x += 8)
                fast8(s, rowSums, x, in, mask, lum, out);
#endif
        for (; x < s.width; ++x) {
            const int mv = mask[x];
            if (mv <= 255) {
                out[3 * x] = in[3 * x], out[3 * x + 1] = in[3 * x + 1], out[3 * x + 2] = in[3 * x + 2];
                continue;
            }
            const int lc = lum[x];
            const MP_FootprintSums window = rowSums.at(x);
            const float s0 = window.w, s1 = window.e;
            const float mean = s0 > 0.0f ? s1 / s0 : static_cast<float>(lc);
            const int d = MP_truncToInt(static_cast<float>(lc) - mean);
            const float z = s.strength * 65535.0f * s.amplification[(d < 0 ? -d : d) & 0xFFFF];
            const float moved = mean > static_cast<float>(lc) ? static_cast<float>(lc) - z : static_cast<float>(lc) + z;
            const float m = static_cast<float>(mv) * s.curve[lc] / 65535.0f;
            const float f = MP_fmax(0.0f, (1.0f - m) + m * moved / (static_cast<float>(lc) + 65.536f));
            out[3 * x] = MP_FrameClamp16(in[3 * x] * f);
            out[3 * x + 1] = MP_FrameClamp16(in[3 * x + 1] * f);
            out[3 * x + 2] = MP_FrameClamp16(in[3 * x + 2] * f);
        }
    }
}

// Full worker on the 0..1 scale: the channels scaled by f = L' / (lc + 0.001) and clamped, then mixed with
// the source by m; the frame blends the result. The sums of a row are taken when its first pixel asks.
void blendBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const size_t w = static_cast<size_t>(s.width);
    MP_FootprintRowSums rowSums(s, s.footprint, termsOf(), t);
    int row = -1;
    MP_FrameBlendRows(s, t, [&](const unsigned short*, const float* c, float* r, int x, int y) {
        const size_t i = w * y + x;
        const int mv = s.mask[i];
        if (mv <= 255) {
            r[0] = c[0], r[1] = c[1], r[2] = c[2];
            return;
        }
        if (y != row) {
            centresOf(s, y, rowSums.centres());
            rowSums.compute(y);
            row = y;
        }
        const int lc = s.walk.plane[i];
        const MP_FootprintSums window = rowSums.at(x);
        const float s0 = window.w, s1 = window.e;
        const float l = static_cast<float>(lc) / 65535.0f;
        const float mean = s0 > 0.0f ? (s1 / 65535.0f) / s0 : l;
        const float e = l - mean;
        const float p = s.amplification[MP_toInt(MP_fabs(e) * 65535.0f, 0, 65535)];
        const float moved = e < 0.0f ? l - s.strength * p : l + s.strength * p;
        const float f = moved / (l + 0.001f);
        const float m = static_cast<float>(mv) * s.curve[lc] / 65535.0f;
        for (int k = 0; k < 3; ++k)
            r[k] = m * MP_clamp(c[k] * f, 0.0f, 1.0f) + (1.0f - m) * c[k];
    });
}

bool prepareRows(State& s, MP_Window& window, int radius, int step)
{
    s.walk = {&window, s.luminancePlane, s.width, s.height, radius, step, MP_UI_GetPanoramaMode() != 0};
    s.footprint = {&window, s.width, s.height, step, s.walk.panorama};
    return MP_FootprintPrepareRows(s.footprint, window, s.source, false);
}

// The record of the denoise step: strength 0.5, a flat masking curve at 1, no blend, full opacity, no
// shapes; everything else as the caller's record.
void denoiseRecord(MP_Params& copy)
{
    copy.p[0][0] = 0.5f;
    for (int k = 0; k < 6; ++k) {
        copy.p[1][2 * k] = 0.2f * static_cast<float>(k);
        copy.p[1][2 * k + 1] = 1.0f;
    }
    copy.p[2][0] = 0.0f;
    copy.p[2][1] = 100.0f;
    for (float& v : copy.p[3])
        v = 0.0f;
}

// Bands per worker and pass of the window sums. Rows differ in cost: a window near the top or bottom edge
// is cut short by the image (by up to half of its rows), and rows whose detail mask is low skip it. With one
// equal band a worker, the workers with light bands would wait for the heaviest (and all of them for one
// the system holds up); smaller bands go to whichever worker is free.
constexpr int kBandsPerWorker = 4;

struct Work {
    unsigned short* mask;      // M
    unsigned short* weights;   // A, or null
    unsigned short* denoised;  // D
    bool scratchDenoised;      // D is read by nobody after the run
};

int run(int width, int height, unsigned short* source, unsigned short* destination, int sourceBpp, int destinationBpp,
        MP_Params* params, const Work& work, bool reports)
{
    const uint64_t pixels = MP_FramePixels(width, height);

    // Radius r at most 500 (the controls of a preset are outside input), stepped every q pixels, a whole
    // number of steps and at least 1; the step never exceeds the radius, so the centre row is sampled.
    const lcwindow::Size size = lcwindow::sizeOf(params, params->p[0][0]);
    const int r = size.radius;
    // Strength: linear from -1.25 (slider 0) to 0 (slider 0.25), a power curve above: 3.29 at 0.5, 7.5 at 1.
    float t = MP_clamp(params->p[1][0], 0.0f, 1.0f) - 0.25f;
    if (t > 0.0f)
        t = 2.0f * 0.75f * MP_pow(t / 0.75f, 0.75f);
    const float strength = 5.0f * t;

    static thread_local MP_FrameBlock luminanceBlock;
    auto* luminance = static_cast<unsigned short*>(luminanceBlock.get(pixels * sizeof(unsigned short)));
    if (!luminance)
        return MP_OUTOFMEMORY;
    // Denoised copy into D, within the first tenth of the progress range; where nothing but its luminance
    // is read (no artefact weights, D a scratch image), only that luminance.
    const bool luminanceOnly = work.scratchDenoised && !work.weights;
    {
        MP_Params copy = *params;
        denoiseRecord(copy);
        const int code = MP_progress_code;
        const float base = MP_progress_base, scale = MP_progress_scale;
        if (reports)
            MP_SetProgressTarget(code, base, scale / 10.0f);
        const int result =
            luminanceOnly ? MP_calcDeNoiseMinMaxLuminance(width, height, source, luminance, &copy)
                          : MP_calcPixelDeNoiseMinMax(width, height, source, work.denoised, sourceBpp, destinationBpp,
                                                      &copy);
        MP_SetProgressTarget(code, base, scale);
        if (result != MP_SUCCESS)
            return result;
    }

    State s;
    MP_FrameSetImages(s, width, height, source, destination, params);
    s.luminancePlane = luminance;
    s.weights = work.weights ? MP_FrameFillWeights(work.weights, params->p[0][0], work.denoised, width, height,
                                                   sourceBpp, destinationBpp, params)
                             : nullptr;
    // The tables are filled after the denoise step, which fills the same engine-wide tables for itself.
    MP_FrameRunValueBands(tablesBand, MP_FrameTask(s), MP_FrameValueSlicesCapped());
    if (!luminanceOnly) {
        MP_BandState planeState = s;
        planeState.source = work.denoised;
        MP_FrameRunRows(MP_calcMaskLuminanceBand, MP_FrameTask(planeState), height, MP_FrameBandCount());
    }
    if (reports)
        MP_ReportProgress(0.2f);

    // Detail mask of the denoised luminance (detail 0.8, inverted for a negative strength), smoothed at
    // 20 pixels of the rendered image and stretched to the full range.
    // 20 pixels of the full image; a record's preview scale beyond 1 is held to the image's size.
    const float smoothing = MP_fmin(20.0f * params->previewscalingfactor, static_cast<float>(MP_max(width, height)));
    if (smoothing >= 0.001f) {
        MP_calcDetailMaskNormalised(0.8f, 0.0f, strength, MP_FrameBandCount(), width, height, luminance, work.mask,
                                    params);
        MP_smoothMask(work.mask, width, height, smoothing);
    } else {
        MP_calcDetailMask(0.8f, 0.0f, strength, 1, MP_FrameBandCount(), width, height, luminance, work.mask, params);
    }
    MP_normaliseMask(work.mask, width, height, params);

    // Spatial weights exp(-(kx^2 + ky^2) / (2 r^2)) for every offset the footprint reaches; the footprint
    // rows are those of the record, kept within the weight table.
    static thread_local MP_Window window;
    if (!lcwindow::prepare(window, params, r))
        return MP_OUTOFMEMORY;
    if (reports)
        MP_ReportProgress(0.5f);

    if (MP_FramePrepareBlend(s, width, height, params, MP_GetKernelBlocks("MP_calcPixelLocalContrast")) !=
        MP_SUCCESS)
        return MP_OUTOFMEMORY;
    if (reports)
        MP_SetProgressTarget(MP_progress_code, MP_progress_base + MP_progress_scale / 2.0f, MP_progress_scale / 2.0f);
    if (!prepareRows(s, window, r, size.step))
        return MP_OUTOFMEMORY;
    s.strength = strength;
    s.mask = work.mask;
    s.amplification = MP_curveTable;
    s.curve = MP_curveTable2;
    // Row sums memory for every band of the finer passes (the footprint prepared one per worker).
    if (!window.prepareBands(kBandsPerWorker * MP_FrameBandCount(), 6 * static_cast<size_t>(width)))
        return MP_OUTOFMEMORY;
    return MP_FrameRunPasses(s.blend ? blendBand : fastBand, MP_FrameTask(s), height, reports ? 1 : 0,
                             kBandsPerWorker);
}

}  // namespace localcontrast

int MP_calcPixelLocalContrast(int width, int height, unsigned short* source, unsigned short* destination,
                              int sourceBpp, int destinationBpp, MP_Params* params)
{
    using namespace localcontrast;
    const uint64_t pixels = MP_FramePixels(width, height);
    if (int result; MP_FrameSizeDone(pixels, &result))
        return result;
    static thread_local MP_FrameBlock maskBlock;
    static thread_local MP_FrameBlock weightBlock;
    Work work{};
    work.mask = static_cast<unsigned short*>(maskBlock.get(pixels * sizeof(unsigned short)));
    work.denoised = static_cast<unsigned short*>(MP_FrameScratch(pixels * 6));
    if (!work.mask || !work.denoised)
        return MP_OUTOFMEMORY;
    // Without the weight image the luminance is taken from the denoised copy alone: not a failure.
    if (MP_UI_GetArtifactFilter() > 0)
        work.weights = static_cast<unsigned short*>(weightBlock.get(pixels * 6));
    work.scratchDenoised = true;
    return run(width, height, source, destination, sourceBpp, destinationBpp, params, work, true);
}

int MP_calcLocalContrastBuf(int width, int height, unsigned short* source, unsigned short* destination,
                            int sourceBpp, int destinationBpp, MP_Params* params, unsigned short* maskPlane,
                            unsigned short* artefactWeights, unsigned short* denoised)
{
    if (!maskPlane || !denoised)
        return MP_OUTOFMEMORY;
    const uint64_t pixels = MP_FramePixels(width, height);
    if (int result; MP_FrameSizeDone(pixels, &result))
        return result;
    return localcontrast::run(width, height, source, destination, sourceBpp, destinationBpp, params,
                              {maskPlane, artefactWeights, denoised, false}, false);
}
