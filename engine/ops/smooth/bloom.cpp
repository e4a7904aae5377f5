// Image bloom: bright areas glow. The near-uniform mean m of the luminance over the footprint becomes a
// glow colour g = (n c + (1 - q)) m f, q = sqrt(L0), n = q / (L0 + 0.001): it follows the pixel's own
// colour c where the pixel is bright and is neutral grey where it is dark, tinted by f, the complement of
// a colour temperature's factors. The glow is squared (1.7 g^2), so only bright neighbourhoods bloom, and
// mixed in by the strength b; a masking curve over luminance limits which tones receive it.
//
// Neighbourhoods are read only from the luminance plane, so the bands write the destination directly.
#include "engine/core/codes.h"
#include "engine/core/curves.h"
#include "engine/core/mathutil.h"
#include "engine/core/services/colortemp.h"
#include "engine/core/settings/calc.h"
#include "engine/core/settings/record.h"
#include "engine/core/tables.h"
#include "engine/core/vectorintrinsics.h"
#include "engine/ops/frame/footprint.h"
#include "engine/ops/frame/opframe.h"
#include "engine/ops/frame/valuebands.h"
#include "engine/ops/smooth/drivers.h"

namespace bloom {

struct State : MP_BandState {
    MP_Footprint footprint;
    float strength = 0.0f;       // b
    float tint[3] = {1, 1, 1};   // f
    const float* curve = nullptr;  // C
};

// The bloomed colour of a pixel of luminance l0 and source colour c (0..1) from its footprint sums: s0 of
// the spatial weights, sl of the weights times the luminance. Masked.
inline void bloomedFromSums(const State& s, const float* c, float* r, int l0, float s0, float sl)
{
    const float m = sl / s0 / 65535.0f;
    const float q = MP_sqrtTable[l0];
    const float n = q / (static_cast<float>(l0) / 65535.0f + 0.001f);
    const float v = s.curve[l0];
    const float b = s.strength;
    for (int k = 0; k < 3; ++k) {
        const float g = (n * c[k] + (1.0f - q)) * m * s.tint[k];
        const float e = 1.7f * g * g * b + (1.0f - b) * c[k];
        r[k] = (1.0f - v) * c[k] + v * e;
    }
}

// The walk's sums of (x, y): s0 of the spatial weights, sl of the weights times the luminance.
inline void walkSums(const State& s, int x, int y, float& s0, float& sl)
{
    s0 = 0.0f, sl = 0.0f;
    MP_FootprintWalk(s.footprint, x, y, [&](float spatial, size_t i) {
        s0 += spatial;
        sl += spatial * s.luminancePlane[i];
    });
}

// The 16-bit result of pixel i from its sums (the source kept where the walk found no weight).
inline void putPixel(const State& s, size_t i, float s0, float sl)
{
    const unsigned short* in = s.source + 3 * i;
    unsigned short* o = s.destination + 3 * i;
    if (!(s0 > 0.0f)) {
        o[0] = in[0], o[1] = in[1], o[2] = in[2];
        return;
    }
    const float c[3] = {in[0] * MP_INV65535, in[1] * MP_INV65535, in[2] * MP_INV65535};
    float r[3];
    bloomedFromSums(s, c, r, s.luminancePlane[i], s0, sl);
    o[0] = MP_FrameTo16(r[0]), o[1] = MP_FrameTo16(r[1]), o[2] = MP_FrameTo16(r[2]);
}

#if MP_HAVE_VECTOR_KERNELS
// Eight luminance samples from index i of a plane of n, as 32-bit lanes; those outside it read 0.
MP_TARGET_AVX2 inline __m256i luminance8(const unsigned short* plane, ptrdiff_t i, ptrdiff_t n, bool edges)
{
    if (!edges || (i >= 0 && i + 8 <= n))
        return _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(plane + i)));
    alignas(16) unsigned short lanes[8] = {};
    for (int k = 0; k < 8; ++k)
        if (i + k >= 0 && i + k < n)
            lanes[k] = plane[i + k];
    return _mm256_cvtepu16_epi32(_mm_load_si128(reinterpret_cast<const __m128i*>(lanes)));
}

// The walk's two sums for Groups groups of eight adjacent pixels from column x of row y, each lane adding
// its samples in the walk's order. Every lane visits the lattice columns from -reach to reach; with Edges
// (no panorama mode) a column outside the image adds the weight +0 and a luminance product +0, which
// leaves the sums (started at +0) as the walk's that skips it. Sums stored at s0[0..], sl[0..].
template <int Groups, bool Edges>
MP_TARGET_AVX2 void groupSums(const State& s, int x, int y, float* s0, float* sl)
{
    const MP_Footprint& f = s.footprint;
    const MP_Window& window = *f.window;
    const ptrdiff_t width = f.width, pixels = width * f.height;
    const int t = f.step;
    const __m256i lane = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    const __m256i before = _mm256_set1_epi32(-1), after = _mm256_set1_epi32(f.width);
    __m256 w[Groups], e[Groups];
    for (int k = 0; k < Groups; ++k)
        w[k] = e[k] = _mm256_setzero_ps();
    const int dyLast = MP_min(window.radius(), f.height - 1 - y);
    for (int dy = MP_FootprintFirstRow(f, y); dy <= dyLast; dy += t) {
        const ptrdiff_t row = (y + dy) * width;
        const int l = window.reach(dy);
        const float* K = window.weightRow(dy);
        for (int dx = -l; dx <= l; dx += t) {
            if (Edges && (x + 8 * Groups - 1 + dx < 0 || x + dx >= f.width))
                continue;  // no lane has this column
            const __m256 spatial = _mm256_set1_ps(K[dx]);
            for (int k = 0; k < Groups; ++k) {
                const ptrdiff_t at = x + 8 * k + dx;
                const __m256i L = luminance8(s.luminancePlane, row + at, pixels, Edges);
                __m256 weight = spatial;
                if constexpr (Edges) {
                    const __m256i column = _mm256_add_epi32(lane, _mm256_set1_epi32(static_cast<int>(at)));
                    const __m256i inside =
                        _mm256_and_si256(_mm256_cmpgt_epi32(column, before), _mm256_cmpgt_epi32(after, column));
                    weight = _mm256_and_ps(weight, _mm256_castsi256_ps(inside));
                }
                w[k] = _mm256_add_ps(w[k], weight);
                e[k] = _mm256_add_ps(e[k], _mm256_mul_ps(weight, _mm256_cvtepi32_ps(L)));
            }
        }
    }
    for (int k = 0; k < Groups; ++k) {
        _mm256_storeu_ps(s0 + 8 * k, w[k]);
        _mm256_storeu_ps(sl + 8 * k, e[k]);
    }
}

// The sums of row y by groups of eight from column 0 into s0[0..], sl[0..]: four groups at a time where they
// lie in the interior, one, lanes masked, at the edges (in panorama mode, whose edge columns wrap, the walk
// instead). Returns the first column left over.
MP_TARGET_AVX2 int vectorRowSums(const State& s, int y, float* s0, float* sl)
{
    const MP_WindowSpan interior = MP_WindowInterior(s.width, s.footprint.window->widest());
    int x = 0;
    while (x + 8 <= s.width) {
        const bool inside = x >= interior.first && x + 8 <= interior.end;
        if (inside && x + 32 <= interior.end) {
            groupSums<4, false>(s, x, y, s0 + x, sl + x);
            x += 32;
            continue;
        }
        if (inside)
            groupSums<1, false>(s, x, y, s0 + x, sl + x);
        else if (!s.footprint.panorama)
            groupSums<1, true>(s, x, y, s0 + x, sl + x);
        else
            for (int i = x; i < x + 8; ++i)
                walkSums(s, i, y, s0[i], sl[i]);
        x += 8;
    }
    return x;
}
#endif

// The sums of every pixel of row y, eight at a time where the processor has the vector kernels.
void rowSums(const State& s, int y, float* s0, float* sl)
{
    int x = 0;
#if MP_HAVE_VECTOR_KERNELS
    if (MP_VectorLevelNow() >= MP_VECTOR_AVX2)
        x = vectorRowSums(s, y, s0, sl);
#endif
    for (; x < s.width; ++x)
        walkSums(s, x, y, s0[x], sl[x]);
}

void plainBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    float* s0 = s.footprint.window->band(t.band_index);
    float* sl = s0 + s.width;
    for (int y = t.first_row; y < t.end_row; ++y) {
        rowSums(s, y, s0, sl);
        const size_t first = static_cast<size_t>(s.width) * y;
        for (int x = 0; x < s.width; ++x)
            putPixel(s, first + x, s0[x], sl[x]);
    }
}

// The sums of a row are taken when its first pixel asks for them.
void blendBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    float* s0 = s.footprint.window->band(t.band_index);
    float* sl = s0 + s.width;
    const size_t w = static_cast<size_t>(s.width);
    int row = -1;
    MP_FrameBlendRows(s, t, [&](const unsigned short*, const float* c, float* r, int x, int y) {
        if (y != row) {
            rowSums(s, y, s0, sl);
            row = y;
        }
        if (!(s0[x] > 0.0f)) {
            r[0] = c[0], r[1] = c[1], r[2] = c[2];
            return;
        }
        bloomedFromSums(s, c, r, s.luminancePlane[w * y + x], s0[x], sl[x]);
    });
}

}  // namespace bloom

int MP_calcPixelImageBloom(int width, int height, unsigned short* source, unsigned short* destination, int sourceBpp,
                           int destinationBpp, MP_Params* params)
{
    using namespace bloom;
    const uint64_t pixels = MP_FramePixels(width, height);
    if (int result; MP_FrameSizeDone(pixels, &result))
        return result;
    // The artefact filter's weight image steers the luminance while the filter is on; without it the
    // operator would glow differently than the filter asks, so a missing image stops the run.
    MP_FrameWeights weights;
    bool missing = false;
    unsigned short* weightImage =
        weights.make(params->p[0][0], source, width, height, sourceBpp, destinationBpp, params, &missing);
    if (missing)
        return MP_OUTOFMEMORY;
    static thread_local MP_Window window;
    State s;
    MP_FootprintMemory memory;
    const MP_FootprintRun how{&window, params->p[0][0], 500.0f, false, MP_UI_GetPanoramaMode() != 0, true, false};
    if (MP_FootprintStart(s, s.footprint, memory, how, width, height, source, params, MP_GetKernelBlocks(__func__)) !=
        MP_SUCCESS)
        return MP_OUTOFMEMORY;
    // Each band keeps the two sums of its current row.
    if (!window.prepareBands(MP_FrameBandCount(), 2 * static_cast<size_t>(width)))
        return MP_OUTOFMEMORY;
    s.destination = destination;  // the workers read neighbourhoods from the plane only
    s.weights = weightImage;
    MP_FrameRunValueBands(MP_calcCurveLUTBandC3, MP_FrameTask(s), MP_FrameValueSlicesCapped());
    s.curve = MP_curveTable2;
    MP_FrameRunRows(MP_calcMaskLuminanceBand, MP_FrameTask(s), height, MP_FrameBandCount());
    s.strength = MP_clamp(params->p[1][0], 0.0f, 1.0f) * 0.5f;
    float t[3];
    MP_GetRGBFromKelvin(MP_clamp(params->p[2][0], 0.0f, 1.0f) * 15500.0f + 1000.0f, &t[0], &t[1], &t[2]);
    const float v = 1.0f + (t[0] + t[1] + t[2]) * 0.33333f;
    for (int k = 0; k < 3; ++k)
        s.tint[k] = v - t[k];
    const int result = MP_FrameRunPasses(s.blend ? blendBand : plainBand, MP_FrameTask(s), height, 1);
    return result;
}
