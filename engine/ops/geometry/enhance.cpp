// Edge enhancers: every pixel is compared with an edge-preserving (bilateral) average of its
// neighbourhood. A neighbour at (dx, dy) with luminance difference d weighs spatial(dx, dy) x W(d), the
// spatial weight a Gaussian from the window table (exp(-(dx^2 + dy^2) / (2 r^2)), or / r^2 for the artistic
// one) and the range weight W(d) = 1 / (|d| / 65535 + 0.001), so neighbours across an edge count little.
//   Enhance:       det = sum w Q(d) / sum w with the signed root Q(d) = sign(-d) sqrt(|d| / 65535); the
//                  colour c is scaled by a micro term (5 det along the colour direction) and a macro term
//                  (1 + 1.3 det), mixed in by "Makrodetail" and by the masking curve at the pixel's
//                  luminance.
//   ColorEnhance:  the same with a signed power, only where the pixel's hue matches the chosen colour
//                  (weight t from (1 - mean difference of the normalised colours)^24).
//   ArtworkEnhance: the bilateral mean A first, then the weighted signed power of the differences from A
//                  exaggerates each pixel's departure from it.
// The neighbourhood is thinned by the loop step s (rows and columns on the step grid), walked over the
// kernel footprint lx of the record; luminances come from a 16-bit plane, weights from prebuilt tables. The
// sums of a row are taken together by the footprint row kernel, which adds every pixel's samples in the
// walk's order. The result is always a multiple of the source colour, so black stays black. A pixel whose
// neighbourhood holds no sample keeps its source value.

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "engine/core/codes.h"
#include "engine/core/curves.h"
#include "engine/core/mathutil.h"
#include "engine/core/params.h"
#include "engine/core/settings/calc.h"
#include "engine/core/settings/record.h"
#include "engine/core/vectorclones.h"
#include "engine/core/vectorintrinsics.h"
#include "engine/ops/frame/footprint.h"
#include "engine/ops/frame/opframe.h"
#include "engine/ops/frame/rgblanes.h"
#include "engine/ops/frame/valuebands.h"
#include "engine/ops/geometry/drivers.h"

namespace enhance {

enum class Kind { Enhance, Color, Artwork };

constexpr int kMaxRadius = 500;
constexpr int kDiffZero = 65536;  // index of difference 0 in the range tables
// Bands per worker and pass. Rows differ in cost: a window near the top or bottom edge is cut short by the
// image (by up to half of its rows), and only the pixels that take the walk cost much. With one equal band
// a worker, the workers with light bands would wait for the heaviest (and all of them for one the system
// holds up); smaller bands go to whichever worker is free.
constexpr int kBandsPerWorker = 4;

struct OperatorBandState : MP_BandState {
    Kind kind = Kind::Enhance;
    int radius = 1;
    int step = 1;
    bool panorama = false;
    float micro = 0.0f;  // Mikrodetail
    float macro = 0.0f;  // Makrodetail (Enhance)
    float power = 1.0f;  // exponent of the signed power
    float hue[3] = {0.0f, 0.0f, 0.0f};  // normalised colour (ColorEnhance)
    MP_Footprint footprint;
    // Range tables indexed by kDiffZero + d, d = neighbour luminance - centre luminance; the per-value table
    // is the masking curve (Enhance) or the hue table (ColorEnhance). The run's own tables.
    float* rangeWeight = MP_RunTable<OperatorBandState, 0, float, 2 * kDiffZero>();
    float* rangeDetail = MP_RunTable<OperatorBandState, 1, float, 2 * kDiffZero>();
    float* valueTable = MP_RunTable<OperatorBandState, 2, float, MP_TABLE_SIZE>();
};

void rangeTableBand(TaskFuncParams t)
{
    const OperatorBandState& s = MP_FrameState<OperatorBandState>(t);
    for (int i = t.first_row; i < t.end_row; ++i) {
        const float u = static_cast<float>(i) / 65535.0f;
        const float w = 1.0f / (u + MP_EPSILON);
        s.rangeWeight[kDiffZero + i] = w;
        s.rangeWeight[kDiffZero - i] = w;
        const float detail = s.kind == Kind::Enhance ? std::sqrt(u) : std::pow(u, s.power);
        // sign(-d): a brighter neighbour (d > 0) pulls the detail down.
        s.rangeDetail[kDiffZero + i] = -detail;
        s.rangeDetail[kDiffZero - i] = detail;
        if (s.kind == Kind::Color)
            s.valueTable[i] = std::pow(u, 24.0f);
    }
    if (s.kind == Kind::Enhance)
        MP_FrameCurveSlice(t.first_row, t.end_row, s.valueTable, s.params, 3);
}

// The detail sums around a centre c: sums.w = sum w (from 0.0001 for ColorEnhance) and sums.e = sum w Q(L - c),
// the signed table read by |L - c| from its half above the centre. W is even, so its half above the centre
// serves every difference, and its entries are the rational form the row kernel computes itself (so is
// Enhance's root table).
inline MP_FootprintTerms detailTerms(const OperatorBandState& s)
{
    return {s.rangeWeight + kDiffZero, MP_FootprintExtra::SignedTable, s.rangeDetail + kDiffZero, false,
            s.kind == Kind::Color ? 0.0001f : 0.0f, MP_EPSILON, s.kind == Kind::Enhance};
}

// ArtworkEnhance's first sums: sums.w = sum w and sums.e = sum w L.
inline MP_FootprintTerms meanTerms(const OperatorBandState& s)
{
    return {s.rangeWeight + kDiffZero, MP_FootprintExtra::Luminance, nullptr, false, 0.0f, MP_EPSILON};
}

// ColorEnhance's hue match t of colour c (0..1) with e = 1 / (|c| + epsilon); the pixel takes the operator
// where t > 0.
inline float hueMatch(const OperatorBandState& s, const float* c, float e)
{
    const float t0 =
        (std::fabs(s.hue[0] - c[0] * e) + std::fabs(s.hue[1] - c[1] * e) + std::fabs(s.hue[2] - c[2] * e)) * 0.333333f;
    const float match = s.valueTable[static_cast<unsigned short>(static_cast<int>((1.0f - t0) * 65535.0f))];
    return (match - 0.1f) / 0.9f;
}

inline float lengthOf(const float* c) { return std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]); }

// Whether a pixel of colour c (0..1) takes the walk at all: all of them, except ColorEnhance's pixels off
// the chosen hue.
inline bool takesWalk(const OperatorBandState& s, const float* c)
{
    return s.kind != Kind::Color || hueMatch(s, c, 1.0f / (lengthOf(c) + MP_EPSILON)) > 0.0f;
}

// The operator's colour r of a pixel with colour c (0..1) and luminance l0 from its detail sums; false where
// the pixel keeps its source.
inline bool result(const OperatorBandState& s, const float* c, float* r, int l0, const MP_FootprintSums& sums)
{
    const float length = lengthOf(c);
    float m;
    if (s.kind == Kind::Enhance) {
        if (!(sums.w > 0.0f))
            return false;
        const float det = sums.e / sums.w;
        const float microTerm = (5.0f * det / (length + MP_EPSILON) + 1.0f) * s.micro;
        const float macroTerm = (1.3f * det + 1.0f) * (1.0f - s.micro);
        const float mask = s.valueTable[l0];
        m = ((microTerm + macroTerm) * s.macro + (1.0f - s.macro)) * mask + (1.0f - mask);
    } else if (s.kind == Kind::Color) {
        const float e = 1.0f / (length + MP_EPSILON);
        const float t = hueMatch(s, c, e);
        const float sum = sums.e / sums.w;
        m = ((sum + 1.0f) * (1.0f - s.micro) + (5.0f * sum * e + 1.0f) * s.micro) * t + (1.0f - t);
    } else {
        m = 1.0f + sums.e / sums.w;
    }
    r[0] = c[0] * m, r[1] = c[1] * m, r[2] = c[2] * m;
    return true;
}

inline void colourOf(const unsigned short* in, float* c)
{
    c[0] = in[0] * MP_INV65535, c[1] = in[1] * MP_INV65535, c[2] = in[2] * MP_INV65535;
}

#if MP_HAVE_VECTOR_KERNELS
// Enhance's plain result of pixels x..x + 7 of a row: the operations of colourOf, result and MP_FrameTo16
// in the same order, the branches as blends; a pixel that takes no walk or found no weight keeps its
// source samples.
MP_TARGET_AVX2 void enhance8(const OperatorBandState& s, const MP_FootprintRowSums& detail, const int* centres,
                             int x, const unsigned short* in, const unsigned short* luminance, unsigned short* out)
{
    const MP_FootprintSums a0 = detail.at(x), a1 = detail.at(x + 1), a2 = detail.at(x + 2), a3 = detail.at(x + 3),
                           a4 = detail.at(x + 4), a5 = detail.at(x + 5), a6 = detail.at(x + 6),
                           a7 = detail.at(x + 7);
    const __m256 w = _mm256_setr_ps(a0.w, a1.w, a2.w, a3.w, a4.w, a5.w, a6.w, a7.w);
    const __m256 e = _mm256_setr_ps(a0.e, a1.e, a2.e, a3.e, a4.e, a5.e, a6.e, a7.e);
    const __m256 zero = _mm256_setzero_ps(), one = _mm256_set1_ps(1.0f);
    // Kept: centre below 0, or !(w > 0) (NaN included).
    const __m256i walked = _mm256_cmpgt_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(centres + x)),
                                              _mm256_set1_epi32(-1));
    const __m256 weighed = _mm256_cmp_ps(w, zero, _CMP_GT_OQ);
    const __m256i changed = _mm256_and_si256(walked, _mm256_castps_si256(weighed));
    const __m128i changed16 = _mm_packs_epi32(_mm256_castsi256_si128(changed), _mm256_extracti128_si256(changed, 1));
    const MP_RgbPixels8 pixels = MP_RgbLoad8(in + 3 * x);
    const __m256 unit = _mm256_set1_ps(MP_INV65535);
    __m256 c[3];
    for (int k = 0; k < 3; ++k)
        c[k] = _mm256_mul_ps(MP_RgbChannel(pixels, k), unit);
    const __m256 length = _mm256_sqrt_ps(
        _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(c[0], c[0]), _mm256_mul_ps(c[1], c[1])), _mm256_mul_ps(c[2], c[2])));
    const __m256 det = _mm256_div_ps(e, w);
    const __m256 micro = _mm256_set1_ps(s.micro);
    const __m256 microTerm = _mm256_mul_ps(
        _mm256_add_ps(_mm256_div_ps(_mm256_mul_ps(_mm256_set1_ps(5.0f), det),
                                    _mm256_add_ps(length, _mm256_set1_ps(MP_EPSILON))),
                      one),
        micro);
    const __m256 macroTerm =
        _mm256_mul_ps(_mm256_add_ps(_mm256_mul_ps(_mm256_set1_ps(1.3f), det), one), _mm256_set1_ps(1.0f - s.micro));
    const __m256i l0 = _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(luminance + x)));
    const __m256 mask = _mm256_i32gather_ps(s.valueTable, l0, 4);
    const __m256 mixed = _mm256_add_ps(_mm256_mul_ps(_mm256_add_ps(microTerm, macroTerm), _mm256_set1_ps(s.macro)),
                                       _mm256_set1_ps(1.0f - s.macro));
    const __m256 m = _mm256_add_ps(_mm256_mul_ps(mixed, mask), _mm256_sub_ps(one, mask));
    const __m256 scale = _mm256_set1_ps(65535.0f);
    __m128i r[3];
    for (int k = 0; k < 3; ++k)
        r[k] = _mm_blendv_epi8(MP_RgbChannel16(pixels, k),
                               MP_RgbClamped16(_mm256_mul_ps(_mm256_mul_ps(c[k], m), scale)), changed16);
    MP_RgbStore8(out + 3 * x, r[0], r[1], r[2]);
}
#endif

// Plain worker: the result clamped and stored; the blending one ends each pixel with the frame's blend,
// a pixel outside every shape (or one that keeps its source) copied as it is. Row by row: the centres of
// the pixels that take the walk (-1 for the others), for ArtworkEnhance the bilateral means A as the centres
// of its second sums (-1 where the first found no weight), the detail sums, then every pixel.
template <bool Blend>
void band(TaskFuncParams t)
{
    const OperatorBandState& s = MP_FrameState<OperatorBandState>(t);
    const int width = s.width;
    const size_t rowLength = static_cast<size_t>(width) * 3;
    const MP_Params* params = s.params;
    const bool shapes = Blend && params->geometry_needed != 0;
    auto opacity = [&](int x, int y) {
        return shapes ? MP_calcGeometryMethodOpacity(x, y, width, s.height, s.geometryControl, params) : 1.0f;
    };
    // Both share the band's memory: the means are taken before the detail sums of the same row.
    MP_FootprintRowSums detail(s, s.footprint, detailTerms(s), t);
    MP_FootprintRowSums means(s, s.footprint, meanTerms(s), t);
    int* centres = detail.centres();
#if MP_HAVE_VECTOR_KERNELS
    const bool vector = s.kind == Kind::Enhance && MP_VectorLevelNow() >= MP_VECTOR_AVX2;
#endif
    for (int y = t.first_row; y < t.end_row; ++y) {
        const unsigned short* in = s.source + rowLength * y;
        unsigned short* out = s.destination + rowLength * y;
        const unsigned short* luminance = s.luminancePlane + static_cast<size_t>(width) * y;
        for (int x = 0; x < width; ++x) {
            float c[3];
            colourOf(in + 3 * x, c);
            centres[x] = opacity(x, y) > 0.0f && takesWalk(s, c) ? luminance[x] : -1;
        }
        if (s.kind == Kind::Artwork) {
            means.compute(y);
            for (int x = 0; x < width; ++x) {
                if (centres[x] < 0)
                    continue;
                const MP_FootprintSums sums = means.at(x);
                centres[x] = sums.w > 0.0f ? MP_clampInt(static_cast<int>(sums.e / sums.w), 0, 65535) : -1;
            }
        }
        detail.compute(y);
        int x = 0;
#if MP_HAVE_VECTOR_KERNELS
        if (!Blend && vector)
            for (; x + 8 <= width; x += 8)
                enhance8(s, detail, centres, x, in, luminance, out);
#endif
        for (; x < width; ++x) {
            const unsigned short* p = in + 3 * x;
            unsigned short* o = out + 3 * x;
            float c[3], r[3];
            colourOf(p, c);
            if (centres[x] < 0 || !result(s, c, r, luminance[x], detail.at(x))) {
                o[0] = p[0], o[1] = p[1], o[2] = p[2];
                continue;
            }
            if (Blend) {
                MP_calcLayerMethodOpacity(c, r, s.blendMode, s.opacity);
                if (const float g = opacity(x, y); g < 1.0f)
                    MP_calcGeometryMethodBlend(c, r, g);
            }
            o[0] = MP_FrameTo16(r[0]);
            o[1] = MP_FrameTo16(r[1]);
            o[2] = MP_FrameTo16(r[2]);
        }
    }
}

int run(Kind kind, int width, int height, unsigned short* source, unsigned short* destination, MP_Params* params,
        MP_KernelBlocks blocks)
{
    const uint64_t pixels = MP_FramePixels(width, height);
    int code;
    if (MP_FrameSizeDone(pixels, &code))
        return code;
    OperatorBandState s;
    s.kind = kind;
    // Radius p0 x 500 x preview scale x unit multiplier, at most 500; thinned to the loop step's grid.
    const float preview = MP_clamp(params->previewscalingfactor, 0.0f, 1.0f);
    const float multiplier = MP_clamp(params->unit_kernel_multiplier, 0.0f, 1000.0f);
    const float p0 = MP_clamp(params->p[0][0], 0.0f, 1.0f);
    int r = MP_toInt(p0 * static_cast<float>(kMaxRadius) * preview * multiplier, 0, kMaxRadius);
    s.step = MP_clampInt(MP_calcLoopstep(params->loopstep, r, params), 1, kMaxRadius);
    r -= r % s.step;
    s.radius = r > 0 ? r : 1;
    const float r2 = static_cast<float>(s.radius) * static_cast<float>(s.radius);
    // The footprint's half widths are odd and may reach r + 1; the window is filled that far, so every
    // column the walk reads weighs by the same Gaussian.
    s.windowRadius = MP_min(s.radius + 1, kMaxRadius);
    s.windowScale = kind == Kind::Artwork ? 65535.0f / r2 : 65535.0f / (2.0f * r2);
    s.panorama = MP_UI_GetPanoramaMode() != 0;
    if (kind == Kind::Enhance) {
        s.macro = MP_clamp(params->p[1][0], 0.0f, 1.0f);
        s.micro = MP_clamp(params->p[2][0], 0.0f, 1.0f);
    } else if (kind == Kind::Color) {
        s.power = 1.0f - 0.5f * MP_clamp(params->p[1][0], 0.0f, 1.0f);
        s.micro = MP_clamp(params->p[2][0], 0.0f, 1.0f);
        float colour[3];
        for (int k = 0; k < 3; ++k)
            colour[k] = MP_clamp(params->p[3][2 + k], 0.0f, 1.0f) + 0.001f;
        MP_normalize3(s.hue, colour);
    } else {
        s.power = 0.5f - 0.5f * MP_clamp(params->p[1][0], 0.0f, 1.0f) + 0.001f;
    }

    auto* plane = static_cast<unsigned short*>(MP_FrameScratch(pixels * 2));
    if (!plane)
        return MP_OUTOFMEMORY;
    if (MP_FramePrepareBlend(s, width, height, params, blocks) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_FrameSetImages(s, width, height, source, destination, params);
    s.luminancePlane = plane;
    MP_MT_RunBands(MP_calcLuminanceBand, MP_FrameTask(s), height, MP_UI_GetThreadCount());
    // The footprint rows held to the window radius; the spatial weights of the window's scale.
    static thread_local MP_Window window;
    window.setFootprint(params, s.radius, [&s](int l) { return MP_clampInt(l, 0, s.windowRadius); });
    if (!window.fillWeights(s.windowScale))
        return MP_OUTOFMEMORY;
    s.footprint = {&window, width, height, s.step, s.panorama};
    if (!MP_FootprintPrepareRows(s.footprint, window, source, false))
        return MP_OUTOFMEMORY;
    const int slices = kind == Kind::Enhance ? MP_FrameValueSlicesCapped() : MP_FrameValueSlices();
    MP_FrameRunValueBands(rangeTableBand, MP_FrameTask(s), slices);
    // Row sums memory for every band of the finer passes (the footprint prepared one per worker).
    if (!window.prepareBands(kBandsPerWorker * MP_FrameBandCount(), 6 * static_cast<size_t>(width)))
        return MP_OUTOFMEMORY;
    return MP_FrameRunPasses(s.blend ? band<true> : band<false>, MP_FrameTask(s), height, 1, kBandsPerWorker);
}

}  // namespace enhance

int MP_calcPixelEnhance(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                        MP_Params* params)
{
    return enhance::run(enhance::Kind::Enhance, width, height, source, destination, params, MP_GetKernelBlocks(__func__));
}

int MP_calcPixelColorEnhance(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                             MP_Params* params)
{
    return enhance::run(enhance::Kind::Color, width, height, source, destination, params, MP_GetKernelBlocks(__func__));
}

int MP_calcPixelArtworkEnhance(int width, int height, unsigned short* source, unsigned short* destination, int,
                               int, MP_Params* params)
{
    return enhance::run(enhance::Kind::Artwork, width, height, source, destination, params, MP_GetKernelBlocks(__func__));
}
