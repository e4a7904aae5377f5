// Motif frame: the picture shrinks toward the middle inside a frame made of small copies of itself. A
// softened, colour-shifted copy is tiled N times across and N times down, lined up from the top-left
// corner, and the outermost ring of tiles forms the frame.
//
// Controls: p[0] tile count, p[1] hue turn, p[2] saturation, p[3] lightness, p[4] softness, p[5] zoom,
// p[6] centre (not read: always the middle); layer control 7, shapes 8.

#include <cstddef>
#include <cstdint>

#include "engine/core/boxblur.h"
#include "engine/core/codes.h"
#include "engine/core/mathutil.h"
#include "engine/core/params.h"
#include "engine/core/progress.h"
#include "engine/core/samplers.h"
#include "engine/core/services/mirror.h"
#include "engine/core/vectorclones.h"
#include "engine/ops/colour/drivers.h"
#include "engine/ops/frame/rgblanes.h"
#include "engine/ops/geometry/drivers.h"
#include "engine/ops/geometry/frame.h"
#include "engine/ops/geometry/lanes.h"

namespace motif {

struct State : GeometryBandState {
    float hue = 0.0f, saturation = 0.0f, lightness = 0.0f;  // shifts: turns, and -1..1
    int tiles = 4;                                           // N
    const unsigned short* tileSource = nullptr;              // B before its colour shift
    bool vector = false;                                     // eight pixels at a time where it can
    bool wholeTiles = false;  // every tile position N x, N y is a whole float (below 2^24)
};

// Hue, saturation and lightness shift of one pixel p of B: lightness held to 0..1, saturation to
// 0.001..1 (so a trace of colour stays), hue wrapped into 0..1.
inline void shiftColour(const State& s, const unsigned short* p, int* out)
{
    float h, sat, l;
    MP_RGBtoHSL(p[0] * MP_INV65535, p[1] * MP_INV65535, p[2] * MP_INV65535, &h, &sat, &l);
    l = MP_clamp(l + s.lightness, 0.0f, 1.0f);
    sat = MP_clamp(sat + s.saturation, 0.001f, 1.0f);
    h += s.hue;
    if (h < 0.0f)
        h += 1.0f;
    else if (h >= 1.0f)
        h -= 1.0f;
    float r, g, b;
    MP_HSLtoRGB(h, sat, l, &r, &g, &b);
    out[0] = MP_FrameTo16(r);
    out[1] = MP_FrameTo16(g);
    out[2] = MP_FrameTo16(b);
}

// Frame pixel (x, y): the shifted B reduced N times and repeated, sampled at (N x, N y) with wrap-around.
// Only the pixels the frame reads are shifted. A whole position (every one whose product a float holds)
// reads a single pixel; else the shifted taps are blended.
inline void framePixel(const State& s, int x, int y, unsigned short* out)
{
    const float n = static_cast<float>(s.tiles);
    const MP_BilinearTaps t =
        MP_tapsWrap(static_cast<float>(x) * n, static_cast<float>(y) * n, s.width, s.height);
    int c[3];
    if (t.wx == 0 && t.wy == 0) {
        shiftColour(s, s.tileSource + t.o00, c);
    } else {
        int p00[3], p10[3], p01[3], p11[3];
        shiftColour(s, s.tileSource + t.o00, p00);
        shiftColour(s, s.tileSource + t.o10, p10);
        shiftColour(s, s.tileSource + t.o01, p01);
        shiftColour(s, s.tileSource + t.o11, p11);
        for (int k = 0; k < 3; ++k)
            c[k] = MP_blendTaps(p00[k], p10[k], p01[k], p11[k], t.wx, t.wy, 14);
    }
    for (int k = 0; k < 3; ++k)
        out[k] = MP_FrameTo16(MP_sampleToUnit(c[k]));
}

#if MP_HAVE_VECTOR_KERNELS
// MP_clamp of eight lanes (not a number gives low).
MP_TARGET_AVX2 inline __m256 clamp8(__m256 v, float low, float high)
{
    const __m256 lo = _mm256_set1_ps(low), hi = _mm256_set1_ps(high);
    return _mm256_blendv_ps(lo, _mm256_blendv_ps(hi, v, _mm256_cmp_ps(v, hi, _CMP_LE_OQ)),
                            _mm256_cmp_ps(v, lo, _CMP_GE_OQ));
}

// MP_FrameTo16 of eight lanes as 32-bit integers.
MP_TARGET_AVX2 inline __m256i to16(__m256 v)
{
    v = _mm256_mul_ps(v, _mm256_set1_ps(65535.0f));
    return _mm256_cvttps_epi32(_mm256_min_ps(_mm256_max_ps(v, _mm256_setzero_ps()), _mm256_set1_ps(65535.0f)));
}

// framePixel() of pixels x .. end - 1 of row y, eight at a time, where every tile position is whole;
// returns where the groups stop. Tile column (x + i) N modulo the width steps by N from lane to lane.
MP_TARGET_AVX2 int frameGroups(const State& s, int x, int end, int y, unsigned short* row)
{
    const int width = s.width, n = s.tiles;
    const unsigned short* tileRow =
        s.tileSource + static_cast<size_t>(static_cast<int64_t>(y) * n % s.height) * width * 3;
    const __m256 inv = _mm256_set1_ps(MP_INV65535), toUnit = _mm256_set1_ps(MP_SAMPLE_TO_UNIT);
    const __m256 one = _mm256_set1_ps(1.0f), zero = _mm256_setzero_ps();
    for (; x + 8 <= end; x += 8) {
        alignas(32) int c[3][8];
        int column = static_cast<int>(static_cast<int64_t>(x) * n % width);
        for (int i = 0; i < 8; ++i) {
            const unsigned short* p = tileRow + 3 * static_cast<size_t>(column);
            c[0][i] = p[0], c[1][i] = p[1], c[2][i] = p[2];
            for (column += n; column >= width;)
                column -= width;
        }
        __m256 h, sat, l;
        MP_RgbToHsl8(_mm256_mul_ps(_mm256_cvtepi32_ps(_mm256_load_si256(reinterpret_cast<const __m256i*>(c[0]))), inv),
                     _mm256_mul_ps(_mm256_cvtepi32_ps(_mm256_load_si256(reinterpret_cast<const __m256i*>(c[1]))), inv),
                     _mm256_mul_ps(_mm256_cvtepi32_ps(_mm256_load_si256(reinterpret_cast<const __m256i*>(c[2]))), inv),
                     h, sat, l);
        l = clamp8(_mm256_add_ps(l, _mm256_set1_ps(s.lightness)), 0.0f, 1.0f);
        sat = clamp8(_mm256_add_ps(sat, _mm256_set1_ps(s.saturation)), 0.001f, 1.0f);
        h = _mm256_add_ps(h, _mm256_set1_ps(s.hue));
        h = _mm256_blendv_ps(_mm256_blendv_ps(h, _mm256_sub_ps(h, one), _mm256_cmp_ps(h, one, _CMP_GE_OQ)),
                             _mm256_add_ps(h, one), _mm256_cmp_ps(h, zero, _CMP_LT_OQ));
        __m256 rgb[3];
        MP_HslToRgb8(h, sat, l, rgb[0], rgb[1], rgb[2]);
        __m128i packed[3];
        for (int k = 0; k < 3; ++k) {
            const __m256i v = to16(_mm256_mul_ps(_mm256_cvtepi32_ps(to16(rgb[k])), toUnit));
            packed[k] = _mm_packus_epi32(_mm256_castsi256_si128(v), _mm256_extracti128_si256(v, 1));
        }
        MP_RgbStore8(row + 3 * static_cast<size_t>(x), packed[0], packed[1], packed[2]);
    }
    return x;
}

// The zoomed picture's pixels x .. end - 1 of a row whose source row sy lies inside, eight at a time;
// returns where the groups stop.
MP_TARGET_AVX2 int shrinkGroups(const State& s, int x, int end, float sy, unsigned short* out)
{
    const __m256 e = _mm256_set1_ps(s.zoom), cx = _mm256_set1_ps(s.cx), y = _mm256_set1_ps(sy);
    for (; x + 8 <= end; x += 8, out += 24) {
        const __m256 fx =
            _mm256_cvtepi32_ps(_mm256_add_epi32(_mm256_set1_epi32(x), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7)));
        const __m256 sx = _mm256_add_ps(_mm256_mul_ps(_mm256_sub_ps(fx, cx), e), cx);
        geolanes::sampleTaps8(s.source, s.width, s.height, sx, y, out);
    }
    return x;
}
#endif

// Pixels x .. end - 1 of row y of the picture zoomed by e about the middle, black outside.
void shrinkPixels(const State& s, int x, int end, int y, unsigned short* row)
{
    const float e = s.zoom;
    const float sy = (static_cast<float>(y) - s.cy) * e + s.cy;
    unsigned short* out = row + 3 * static_cast<size_t>(x);
    if (!(sy >= 0.0f && sy < static_cast<float>(s.height))) {
        for (; x < end; ++x, out += 3)
            out[0] = out[1] = out[2] = 0;
        return;
    }
#if MP_HAVE_VECTOR_KERNELS
    if (s.vector) {
        const int stop = shrinkGroups(s, x, end, sy, out);
        out += 3 * static_cast<size_t>(stop - x);
        x = stop;
    }
#endif
    for (; x < end; ++x, out += 3) {
        const float sx = (static_cast<float>(x) - s.cx) * e + s.cx;
        if (sx >= 0.0f && sx < static_cast<float>(s.width)) {
            int r, g, b;
            MP_tex2D16intBilinearInt(sx, sy, s.width, s.height, s.source, &r, &g, &b);
            out[0] = static_cast<unsigned short>(r);
            out[1] = static_cast<unsigned short>(g);
            out[2] = static_cast<unsigned short>(b);
        } else {
            out[0] = out[1] = out[2] = 0;
        }
    }
}

// Frame pixels x .. end - 1 of row y.
void framePixels(const State& s, int x, int end, int y, unsigned short* row)
{
#if MP_HAVE_VECTOR_KERNELS
    if (s.vector && s.wholeTiles)
        x = frameGroups(s, x, end, y, row);
#endif
    for (; x < end; ++x)
        framePixel(s, x, y, row + 3 * static_cast<size_t>(x));
}

// Rows of A: the ring of tiles (x < width / N or x > width - width / N, and the same for y) around the
// zoomed picture.
void tileBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const int width = s.width, height = s.height, n = s.tiles;
    const int bx = width / n, by = height / n;
    const int inner = bx < width ? bx : width;
    const int innerEnd = width - bx + 1 < width ? width - bx + 1 : width;
    const size_t rowLength = static_cast<size_t>(width) * 3;
    for (int y = t.first_row; y < t.end_row; ++y) {
        unsigned short* out = s.destination + rowLength * y;
        if (y < by || y > height - by) {
            framePixels(s, 0, width, y, out);
            continue;
        }
        framePixels(s, 0, inner, y, out);
        if (inner < innerEnd)
            shrinkPixels(s, inner, innerEnd, y, out);
        framePixels(s, innerEnd > inner ? innerEnd : inner, width, y, out);
    }
}

}  // namespace motif

int MP_calcPixelMotivFrame(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                           MP_Params* params)
{
    using geoframe::unit;
    // A (the result) and B (the softened tile source; without softness the input itself). The input stays
    // untouched until the last pass, so it serves as the source of the blend also when it is the
    // destination.
    int result;
    unsigned short* a = MP_GeometryScratchImages(width, height, 2, &result);
    if (!a)
        return result;
    unsigned short* b = a + MP_FramePixels(width, height) * 3;

    motif::State s;
    s.tiles = static_cast<int>(unit(params->p[0][0]) * 16.01f + 4.0f);
    s.hue = unit(params->p[1][0]) - 0.5f;
    s.saturation = 2.0f * unit(params->p[2][0]) - 1.0f;
    s.lightness = 2.0f * unit(params->p[3][0]) - 1.0f;
    const float softness = unit(params->p[4][0]);
    s.zoom = 1.0f / (0.5f * unit(params->p[5][0]) + 0.5f) * 0.9995f;
    s.cx = static_cast<float>(width) * 0.5f;
    s.cy = static_cast<float>(height) * 0.5f;
    const int bands = MP_max(1, MP_UI_GetThreadCount());

    s.tileSource = source;
    if (softness > 0.001f) {
        const int radius = MP_max(2, static_cast<int>(static_cast<float>(width) * 0.12f * softness));
        if (MP_MT_BoxBlurRGB48(radius, 2, width, height, source, b, 6, 6) != MP_SUCCESS)
            return MP_OUTOFMEMORY;
        s.tileSource = b;
    }
    MP_ReportProgress(0.25f);
    if (MP_FramePrepareBlend(s, width, height, params, MP_GetKernelBlocks(__func__)) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_ReportProgress(0.5f);
    MP_FrameSetImages(s, width, height, source, a, params);
    s.vector = MP_VectorLevelNow() != MP_VECTOR_PLAIN;
    s.wholeTiles = static_cast<int64_t>(width) * s.tiles <= 16777216 &&
                   static_cast<int64_t>(height) * s.tiles <= 16777216;
    MP_MT_RunBands(motif::tileBand, MP_FrameTask(s), height, bands);
    MP_ReportProgress(0.75f);
    if (MP_UI_GetCancelCalculation() != 0)
        return MP_CANCELLED;
    if (s.blend) {
        MP_FrameSetImages(s, width, height, source, destination, params);
        static_cast<MP_BandState&>(s).table = a;  // the result image the blend reads
        MP_MT_RunBands(MP_BlendBandC8, MP_FrameTask(s), height, bands);
    } else {
        MP_MT_CopyImage(a, destination, width, height);
    }
    MP_FrameReportDone();
    return MP_SUCCESS;
}
