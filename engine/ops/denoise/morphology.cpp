// Erode and dilate: soft grey-scale morphology on colour images. A pass moves every pixel towards the
// weighted mean of those 3 x 3 neighbours that are darker (erosion) or brighter (dilation) than it, the
// weights exp(-kappa (dx^2 + dy^2)) falling off with the sharpness slider (kappa = 0.5 .. 1.48), the share
// taken from the masking curve at the pixel's luminance. The radius slider gives F = 10 p passes of full
// strength and a last one of strength F - trunc(F), so the radius acts continuously.
//
// Each pass reads its input image (the source, then the previous pass's result) and its luminance plane and
// writes a work image, which becomes the next pass's input; only the last pass may write the destination,
// and only when it is not its input, so the operator runs in place.
#include <algorithm>
#include <cmath>

#include "engine/core/codes.h"
#include "engine/core/curves.h"
#include "engine/core/mathutil.h"
#include "engine/core/progress.h"
#include "engine/core/settings/calc.h"
#include "engine/core/settings/record.h"
#include "engine/ops/denoise/drivers.h"
#include "engine/ops/frame/footprint.h"
#include "engine/ops/frame/opframe.h"
#include "engine/ops/frame/rgblanes.h"
#include "engine/ops/frame/valuebands.h"

namespace morphology {

struct State : MP_BandState {
    const unsigned short* working = nullptr;  // the pass's input
    unsigned short* result = nullptr;         // the pass's output
    float weight[3][3] = {};                  // by dy + 1, dx + 1
    float strength = 0.0f;                    // t
    bool dilate = false;
    bool panorama = false;
    float* planes = nullptr;  // per band, three rows of float planes for the vector rows
    bool flatCurve = false;   // every masking curve entry is the first one, so the vector rows read it once
};

// The pass result of pixel (x, y).
inline void passPixel(const State& s, int x, int y)
{
    const int w = s.width, h = s.height;
    const size_t row = static_cast<size_t>(w) * 3;
    const MP_Params* p = s.params;
    const float strength = s.strength;
    // Rows outside the image are left out of the window.
    const int y0 = y > 0 ? -1 : 0, y1 = y + 1 < h ? 1 : 0;
    const unsigned short* c = s.working + row * y + 3 * static_cast<size_t>(x);
    const float lf = p->lumr * c[0] + p->lumg * c[1] + p->lumb * c[2];
    // Luminance weights that sum above 1 would point past the masking table.
    const int a = MP_toInt(lf, 0, 65535);
    float ws = 0.0f, sum[3] = {0.0f, 0.0f, 0.0f};
    for (int dy = y0; dy <= y1; ++dy) {
        const size_t r = static_cast<size_t>(y + dy);
        for (int dx = -1; dx <= 1; ++dx) {
            int cx = x + dx;
            if (cx < 0 || cx >= w) {
                if (!s.panorama)
                    continue;
                cx = cx < 0 ? cx + w : cx - w;
            }
            const int lq = s.luminancePlane[r * static_cast<size_t>(w) + cx];
            if (s.dilate ? !(lq > a) : !(lq < a))
                continue;
            const float wq = s.weight[dy + 1][dx + 1];
            const unsigned short* q = s.working + r * row + 3 * static_cast<size_t>(cx);
            ws += wq;
            sum[0] += wq * q[0], sum[1] += wq * q[1], sum[2] += wq * q[2];
        }
    }
    unsigned short* out = s.result + row * y + 3 * static_cast<size_t>(x);
    if (!(ws > 0.0f)) {
        out[0] = c[0], out[1] = c[1], out[2] = c[2];
        return;
    }
    const float m = s.maskingCurve[a];
    const float share = m / ws;
    for (int k = 0; k < 3; ++k) {
        const float v = static_cast<float>(c[k]);
        out[k] = MP_FrameClamp16(((1.0f - m) * v + sum[k] * share) * strength + (1.0f - strength) * v);
    }
}

#if MP_HAVE_VECTOR_KERNELS
// The vector rows read the input as planes: each band keeps the float red, green and blue rows of three
// image rows (slot r % 3 for row r), each row split once, where the window would split it nine times.
MP_TARGET_AVX2 void splitRow(const unsigned short* in, float* planes, int w)
{
    int x = 0;
    for (; x + 8 <= w; x += 8) {
        const MP_RgbPixels8 p = MP_RgbLoad8(in + 3 * static_cast<size_t>(x));
        for (int k = 0; k < 3; ++k)
            _mm256_storeu_ps(planes + static_cast<size_t>(k) * w + x, MP_RgbChannel(p, k));
    }
    for (; x < w; ++x)
        for (int k = 0; k < 3; ++k)
            planes[static_cast<size_t>(k) * w + x] = static_cast<float>(in[3 * static_cast<size_t>(x) + k]);
}

// passPixel for the eight pixels x .. x + 7 of row y, all with both neighbour columns inside the image
// (1 <= x, x + 9 <= width); rows[dy + 1] holds the planes of row y + dy where that row is in the window. A
// neighbour outside the window's test adds the weight +0 and products +0, which leave the sums (never -0)
// as they are, so every lane adds in the plain order; a lane whose weight sum stays 0 keeps its colour.
template <bool FlatCurve>
MP_TARGET_AVX2 void block8(const State& s, const float* const* rows, int x, int y)
{
    const int w = s.width, h = s.height;
    const MP_Params* p = s.params;
    __m256 c[3];
    for (int k = 0; k < 3; ++k)
        c[k] = _mm256_loadu_ps(rows[1] + static_cast<size_t>(k) * w + x);
    const __m256 zero = _mm256_setzero_ps(), one = _mm256_set1_ps(1.0f);
    const __m256 lf = _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(_mm256_set1_ps(p->lumr), c[0]),
                                                  _mm256_mul_ps(_mm256_set1_ps(p->lumg), c[1])),
                                    _mm256_mul_ps(_mm256_set1_ps(p->lumb), c[2]));
    // MP_toInt(lf, 0, 65535): NaN goes to 0 (max returns its second operand).
    const __m256i a = _mm256_cvttps_epi32(_mm256_min_ps(_mm256_max_ps(lf, zero), _mm256_set1_ps(65535.0f)));
    __m256 ws = zero, sum[3] = {zero, zero, zero};
    const int y0 = y > 0 ? -1 : 0, y1 = y + 1 < h ? 1 : 0;
    for (int dy = y0; dy <= y1; ++dy) {
        const unsigned short* l = s.luminancePlane + static_cast<size_t>(y + dy) * static_cast<size_t>(w) + x;
        const float* q = rows[dy + 1] + x;
        for (int dx = -1; dx <= 1; ++dx) {
            const __m256i lq = _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(l + dx)));
            const __m256i taken = s.dilate ? _mm256_cmpgt_epi32(lq, a) : _mm256_cmpgt_epi32(a, lq);
            const __m256 wq = _mm256_and_ps(_mm256_castsi256_ps(taken), _mm256_set1_ps(s.weight[dy + 1][dx + 1]));
            ws = _mm256_add_ps(ws, wq);
            for (int k = 0; k < 3; ++k)
                sum[k] = _mm256_add_ps(sum[k], _mm256_mul_ps(wq, _mm256_loadu_ps(q + static_cast<size_t>(k) * w + dx)));
        }
    }
    const __m256 some = _mm256_cmp_ps(ws, zero, _CMP_GT_OQ);
    const __m256 m = FlatCurve ? _mm256_set1_ps(s.maskingCurve[0]) : _mm256_i32gather_ps(s.maskingCurve, a, 4);
    const __m256 share = _mm256_div_ps(m, ws);
    const __m256 strength = _mm256_set1_ps(s.strength), rest = _mm256_set1_ps(1.0f - s.strength);
    const __m256 keep = _mm256_sub_ps(one, m);
    __m128i out[3];
    for (int k = 0; k < 3; ++k) {
        const __m256 mixed = _mm256_add_ps(_mm256_mul_ps(keep, c[k]), _mm256_mul_ps(sum[k], share));
        const __m256 moved = _mm256_add_ps(_mm256_mul_ps(mixed, strength), _mm256_mul_ps(rest, c[k]));
        out[k] = MP_RgbClamped16(_mm256_blendv_ps(c[k], moved, some));
    }
    MP_RgbStore8(s.result + static_cast<size_t>(w) * 3 * y + 3 * static_cast<size_t>(x), out[0], out[1], out[2]);
}

// The band's rows: the edge columns (wrapped in panorama mode) take the plain pixel; the leftovers a last
// block that overlaps the one before (it writes the same values again, and a pass never writes its input).
template <bool FlatCurve>
MP_TARGET_AVX2 void vectorBand(const State& s, const TaskFuncParams& t)
{
    const int w = s.width, h = s.height;
    const size_t slot = 3 * static_cast<size_t>(w);
    float* planes = s.planes + static_cast<size_t>(t.band_index) * 3 * slot;
    int next = t.first_row > 0 ? t.first_row - 1 : 0;  // the next row to split
    for (int y = t.first_row; y < t.end_row; ++y) {
        for (const int last = y + 1 < h ? y + 1 : y; next <= last; ++next)
            splitRow(s.working + slot * static_cast<size_t>(next), planes + slot * (next % 3), w);
        const float* rows[3] = {y > 0 ? planes + slot * ((y - 1) % 3) : nullptr, planes + slot * (y % 3),
                                y + 1 < h ? planes + slot * ((y + 1) % 3) : nullptr};
        passPixel(s, 0, y);
        int x = 1;
        for (; x + 9 <= w; x += 8)
            block8<FlatCurve>(s, rows, x, y);
        if (x < w - 1)
            block8<FlatCurve>(s, rows, w - 9, y);
        passPixel(s, w - 1, y);
    }
}
#endif

void passBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
#if MP_HAVE_VECTOR_KERNELS
    if (MP_VectorLevelNow() >= MP_VECTOR_AVX2 && s.width >= 10) {
        if (s.flatCurve)
            vectorBand<true>(s, t);
        else
            vectorBand<false>(s, t);
        return;
    }
#endif
    for (int y = t.first_row; y < t.end_row; ++y)
        for (int x = 0; x < s.width; ++x)
            passPixel(s, x, y);
}

// The result over the operator's source, through the layer, opacity and shapes (masking happened in the
// passes).
void finishBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const size_t w = static_cast<size_t>(s.width);
    MP_FrameBlendRows(s, t, [&s, w](const unsigned short*, const float*, float* r, int x, int y) {
        const unsigned short* e = s.result + 3 * (w * y + x);
        r[0] = e[0] * MP_INV65535, r[1] = e[1] * MP_INV65535, r[2] = e[2] * MP_INV65535;
    });
}

int run(int width, int height, unsigned short* source, unsigned short* destination, MP_Params* params, bool dilate,
        MP_KernelBlocks blocks)
{
    const uint64_t pixels = MP_FramePixels(width, height);
    if (int result; MP_FrameSizeDone(pixels, &result))
        return result;
    static thread_local MP_FrameBlock planeBlock, workingBlock;
    auto* plane = static_cast<unsigned short*>(planeBlock.get(pixels * 2));
    auto* working = static_cast<unsigned short*>(plane ? workingBlock.get(pixels * 6) : nullptr);
    auto* result = static_cast<unsigned short*>(working ? MP_FrameScratch(pixels * 6) : nullptr);
    static thread_local MP_FrameBlock planesBlock;
    const uint64_t planeBytes = static_cast<uint64_t>(MP_FrameBandCount()) * 9 * static_cast<uint64_t>(width) * 4;
    auto* planes = static_cast<float*>(result ? planesBlock.get(planeBytes) : nullptr);
    if (!planes)
        return MP_OUTOFMEMORY;
    State s;
    if (MP_FramePrepareBlend(s, width, height, params, blocks) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_FrameSetImages(s, width, height, source, destination, params);
    const float kappa = (MP_clamp(params->p[1][0], 0.0f, 1.0f) * 0.98f * 2.0f + 1.0f) * 0.5f;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            s.weight[dy + 1][dx + 1] = std::exp(-kappa * static_cast<float>(dx * dx + dy * dy)) / 65535.0f;
    s.dilate = dilate;
    s.panorama = MP_UI_GetPanoramaMode() != 0;
    MP_FrameRunValueBands(MP_calcCurveLUTBandC2, MP_FrameTask(s), MP_FrameValueSlices());
    s.maskingCurve = MP_curveTable2;
    s.flatCurve = std::all_of(MP_curveTable2, MP_curveTable2 + MP_TABLE_SIZE,
                              [m = MP_curveTable2[0]](float v) { return v == m; });
    s.luminancePlane = plane;
    s.planes = planes;
    const float f = MP_clamp(params->p[0][0], 0.0f, 1.0f) * 10.0f;
    const int n = static_cast<int>(f);
    // A last pass of strength 0 gives every pixel its own colour back (the masking curve is finite, so is
    // the moved colour, and 0 times it leaves the colour), so after a whole number of passes it is left out.
    const int passes = n > 0 && f == static_cast<float>(n) ? n : n + 1;
    // The first pass reads the source; each pass writes a work image other than its input, the last one
    // the destination itself where nothing is blended and the destination is not its input.
    const unsigned short* input = source;
    unsigned short* output = nullptr;
    float left = f;  // F - k
    for (int k = 0; k < passes; ++k) {
        if (k + 1 == passes && !s.blend && destination != input)
            output = destination;
        else
            output = input == working ? result : working;
        s.source = input;
        s.working = input;
        s.result = output;
        MP_FrameRunRows(MP_calcLuminanceBand, MP_FrameTask(s), height, MP_FrameBandCount());
        s.strength = left > 1.0f ? 1.0f : MP_clamp(left, 0.0f, 1.0f);
        if (const int code = MP_FrameRunPasses(passBand, MP_FrameTask(s), height, 0); code != MP_SUCCESS)
            return code;
        input = output;
        left -= 1.0f;
        // Passes done of those that run, so the last report is the whole range and no more.
        MP_ReportProgress(static_cast<float>(k + 1) / static_cast<float>(passes));
    }
    if (!s.blend)
        return MP_FootprintFinish(MP_SUCCESS, output, destination, pixels);
    s.source = source;
    s.maskingCurve = nullptr;
    return MP_FrameRunPasses(finishBand, MP_FrameTask(s), height, 0);
}

}  // namespace morphology

int MP_calcPixelErode(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                      MP_Params* params)
{
    return morphology::run(width, height, source, destination, params, false, MP_GetKernelBlocks(__func__));
}

int MP_calcPixelDilate(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                       MP_Params* params)
{
    return morphology::run(width, height, source, destination, params, true, MP_GetKernelBlocks(__func__));
}
