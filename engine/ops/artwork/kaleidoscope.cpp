// Kaleidoscope: n passes, each keeping the lighter of the image and a copy of it turned about the centre by
// one n-th of a turn (enlarged by z and twisted by tau radians per pixel of radius), so that after n passes
// the light structures stand n times around the centre; a contrast stretch follows, then the blend.
//
// Pass geometry: for pixel (x, y) at radius r and angle theta about (cx, cy) the copy is read at radius
// rho = r / z * 0.9995 and table angle k = (theta + phi + rho * tau) * 65536 / (2 pi); the sample point
// (cx - rho sin k, cy + rho cos k) lies a quarter turn further on, so with phi = -pi/2 - 2 pi / n the copy
// comes from theta - 2 pi / n. Samples wrap around the image edges. With a video the figure turns by
// 0.37 radians per second.
//
// Each pass reads one image and writes the other (the source feeds the first), so bands may sample any row.
// Every pass reads its copy at the same positions, so the positions' bilinear taps are worked out once per
// run into a table (eight bytes per pixel) that the passes share. The vector worker works out the table eight
// pixels at a time and blends a pixel's four neighbours on 16-bit lanes where its right column does not wrap;
// the plain loop takes the rest.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "engine/core/codes.h"
#include "engine/core/params.h"
#include "engine/core/progress.h"
#include "engine/core/samplers.h"
#include "engine/core/settings/record.h"
#include "engine/core/tables.h"
#include "engine/core/vectorclones.h"
#include "engine/core/vectorintrinsics.h"
#include "engine/ops/artwork/drivers.h"
#include "engine/ops/artwork/frame.h"
#include "engine/ops/colour/drivers.h"
#include "engine/ops/frame/opframe.h"
#include "engine/ops/geometry/drivers.h"
#include "engine/ops/geometry/lanes.h"

namespace kaleidoscope {

// One pixel's bilinear taps, packed: the pixel index of the upper-left neighbour with a flag each for a right
// column or lower row that wraps to the other edge, and the two 14-bit weights (0..16383, as the wrapped
// position is never negative).
struct Tap {
    uint32_t at;
    uint16_t wx, wy;
};
constexpr uint32_t kWrapX = 1u << 30, kWrapY = 1u << 31, kIndex = kWrapX - 1;

struct State : MP_BandState {
    const unsigned short* input = nullptr;  // the pass's input image
    unsigned short* output = nullptr;       // the pass's output image
    Tap* taps = nullptr;                    // per pixel; null for images whose offsets pass 2^31 samples
    bool vector = false;                    // the AVX2 workers work out the taps and run the passes
    const float* sine = nullptr;            // MP_TurnSineTable
    float phi = 0.0f;                       // rotation offset, radians
    float twist = 0.0f;                     // tau, radians per pixel of radius
    float reach = 1.0f;                     // 0.9995 / z
    float cx = 0.0f, cy = 0.0f;             // centre, pixels
};

// Corners n = trunc(v * 13 + 3.051), 3..16.
int cornersOf(float v) { return static_cast<int>(artframe::unit(v) * 13.0f + 3.051f); }

// Twist tau = (1 - v - 0.5) * 0.0007 / preview scale: 0 at 0.5; a preview scale of 0 or less (or not a
// number) counts as 1.
float twistOf(float v, float previewScale)
{
    const float scale = previewScale > 0.0f ? previewScale : 1.0f;
    return (1.0f - artframe::unit(v) - 0.5f) * 0.0007f / scale;
}

// The taps of the copy's sample for pixel (x, y).
MP_BilinearTaps tapsAt(const State& s, int x, int y)
{
    const float dx = static_cast<float>(x) - s.cx;
    const float dy = static_cast<float>(y) - s.cy;
    const float r = std::sqrt(dx * dx + dy * dy);
    const float theta = std::atan2(dy, dx);
    const float rho = r * s.reach;
    const unsigned short k = MP_SineIndex((theta + s.phi + rho * s.twist) * 10430.378f);
    const float sx = s.cx - rho * s.sine[k];
    const float sy = s.cy + rho * s.sine[static_cast<unsigned short>(k + 16384)];
    return MP_tapsWrap(sx, sy, s.width, s.height);
}

Tap packed(const MP_BilinearTaps& t, int width)
{
    uint32_t at = static_cast<uint32_t>(t.o00 / 3);
    if (t.o10 != t.o00 + 3)
        at |= kWrapX;
    if (t.o01 != t.o00 + 3 * width)
        at |= kWrapY;
    return {at, static_cast<uint16_t>(t.wx), static_cast<uint16_t>(t.wy)};
}

inline __attribute__((always_inline)) MP_BilinearTaps unpacked(Tap tap, int width, int height)
{
    MP_BilinearTaps t;
    t.o00 = static_cast<int>(tap.at & kIndex) * 3;
    t.o10 = tap.at & kWrapX ? t.o00 - 3 * (width - 1) : t.o00 + 3;
    t.o01 = tap.at & kWrapY ? t.o00 - 3 * width * (height - 1) : t.o00 + 3 * width;
    t.o11 = t.o01 + (t.o10 - t.o00);
    t.wx = tap.wx;
    t.wy = tap.wy;
    return t;
}

#if MP_HAVE_VECTOR_KERNELS
// The taps of pixels x .. x + 7 of row y. The angle comes from geolanes::atan2Near: where the table index is
// the same at the floats one step below and above it, it is the index of the library's angle too (see
// lanes.h). Lanes whose index differs there, whose angle is not a number (the centre itself) or whose sample
// lies outside the picture (so the position wraps) are worked out one by one with tapsAt.
MP_TARGET_AVX2 void tapsGroup(const State& s, int x, int y, Tap* out)
{
    const __m256 cx = _mm256_set1_ps(s.cx), cy = _mm256_set1_ps(s.cy);
    const __m256 dx = _mm256_sub_ps(
        _mm256_cvtepi32_ps(_mm256_add_epi32(_mm256_set1_epi32(x), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7))), cx);
    const __m256 dy = _mm256_sub_ps(_mm256_set1_ps(static_cast<float>(y)), cy);
    const __m256 r = _mm256_sqrt_ps(_mm256_add_ps(_mm256_mul_ps(dx, dx), _mm256_mul_ps(dy, dy)));
    const __m256 rho = _mm256_mul_ps(r, _mm256_set1_ps(s.reach));
    const __m256 turn = _mm256_mul_ps(rho, _mm256_set1_ps(s.twist));
    const __m256 phi = _mm256_set1_ps(s.phi), scale = _mm256_set1_ps(10430.378f);
    __m256 low, high;
    geolanes::neighbours(geolanes::atan2Near(dy, dx), low, high);
    // Out of int range (or not a number) the conversion gives INT_MIN, which the lane is redone for.
    const __m256i kLow = _mm256_cvttps_epi32(_mm256_mul_ps(_mm256_add_ps(_mm256_add_ps(low, phi), turn), scale));
    const __m256i kHigh = _mm256_cvttps_epi32(_mm256_mul_ps(_mm256_add_ps(_mm256_add_ps(high, phi), turn), scale));
    const __m256i invalid = _mm256_set1_epi32(INT32_MIN);
    const __m256i redo = _mm256_or_si256(_mm256_xor_si256(_mm256_cmpeq_epi32(kLow, kHigh), _mm256_set1_epi32(-1)),
                                         _mm256_cmpeq_epi32(kLow, invalid));
    const __m256i mask = _mm256_set1_epi32(0xFFFF);
    const __m256i k = _mm256_and_si256(kLow, mask);
    const __m256 sine = _mm256_i32gather_ps(s.sine, k, 4);
    const __m256 cosine =
        _mm256_i32gather_ps(s.sine, _mm256_and_si256(_mm256_add_epi32(k, _mm256_set1_epi32(16384)), mask), 4);
    const __m256 sx = _mm256_sub_ps(cx, _mm256_mul_ps(rho, sine));
    const __m256 sy = _mm256_add_ps(cy, _mm256_mul_ps(rho, cosine));
    const __m256 w = _mm256_set1_ps(static_cast<float>(s.width)), h = _mm256_set1_ps(static_cast<float>(s.height));
    const __m256 zero = _mm256_setzero_ps();
    const __m256 inside =
        _mm256_and_ps(_mm256_and_ps(_mm256_cmp_ps(sx, zero, _CMP_GE_OQ), _mm256_cmp_ps(sx, w, _CMP_LT_OQ)),
                      _mm256_and_ps(_mm256_cmp_ps(sy, zero, _CMP_GE_OQ), _mm256_cmp_ps(sy, h, _CMP_LT_OQ)));
    const int others = _mm256_movemask_ps(_mm256_andnot_ps(inside, _mm256_castsi256_ps(_mm256_set1_epi32(-1)))) |
                       _mm256_movemask_ps(_mm256_castsi256_ps(redo));
    // Inside the picture the wrap leaves the position as it is (MP_tapsWrap).
    const __m256i x0 = _mm256_cvttps_epi32(sx), y0 = _mm256_cvttps_epi32(sy);
    const __m256 unit = _mm256_set1_ps(16384.0f);
    const __m256i wx = _mm256_cvttps_epi32(_mm256_mul_ps(_mm256_sub_ps(sx, _mm256_cvtepi32_ps(x0)), unit));
    const __m256i wy = _mm256_cvttps_epi32(_mm256_mul_ps(_mm256_sub_ps(sy, _mm256_cvtepi32_ps(y0)), unit));
    const __m256i one = _mm256_set1_epi32(1);
    const __m256i lastX = _mm256_cmpeq_epi32(_mm256_add_epi32(x0, one), _mm256_set1_epi32(s.width));
    const __m256i lastY = _mm256_cmpeq_epi32(_mm256_add_epi32(y0, one), _mm256_set1_epi32(s.height));
    __m256i at = _mm256_add_epi32(_mm256_mullo_epi32(y0, _mm256_set1_epi32(s.width)), x0);
    at = _mm256_or_si256(at, _mm256_and_si256(lastX, _mm256_set1_epi32(static_cast<int>(kWrapX))));
    at = _mm256_or_si256(at, _mm256_and_si256(lastY, _mm256_set1_epi32(static_cast<int>(kWrapY))));
    alignas(32) uint32_t ats[8];
    alignas(32) int wxs[8], wys[8];
    _mm256_store_si256(reinterpret_cast<__m256i*>(ats), at);
    _mm256_store_si256(reinterpret_cast<__m256i*>(wxs), wx);
    _mm256_store_si256(reinterpret_cast<__m256i*>(wys), wy);
    for (int i = 0; i < 8; ++i)
        out[i] = others & (1 << i) ? packed(tapsAt(s, x + i, y), s.width)
                                   : Tap{ats[i], static_cast<uint16_t>(wxs[i]), static_cast<uint16_t>(wys[i])};
}
#endif

void tapsBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    for (int y = t.first_row; y < t.end_row; ++y) {
        Tap* row = s.taps + static_cast<size_t>(s.width) * y;
        int x = 0;
#if MP_HAVE_VECTOR_KERNELS
        if (s.vector)
            for (; x + 8 <= s.width; x += 8)
                tapsGroup(s, x, y, row + x);
#endif
        for (; x < s.width; ++x)
            row[x] = packed(tapsAt(s, x, y), s.width);
    }
}

inline __attribute__((always_inline)) void keepLighter(const unsigned short* in, unsigned short* out,
                                                       const unsigned short* image, const MP_BilinearTaps& t)
{
    for (int i = 0; i < 3; ++i) {
        const int c = MP_bilinear16(image, t, i);
        out[i] = static_cast<unsigned short>(in[i] > c ? in[i] : c);
    }
}

#if MP_HAVE_VECTOR_KERNELS
// The sample at one tap in the first three 16-bit lanes. A right column that does not wrap lies next to the
// left one, so each row's two pixels come in one read and blend on 16-bit lanes as geolanes::sampleInside
// blends them; else MP_bilinear16.
MP_TARGET_AVX2 inline __attribute__((always_inline)) __m128i sampleTap(const State& s, Tap tap, size_t samples)
{
    if (!(tap.at & kWrapX)) {
        const size_t o0 = static_cast<size_t>(tap.at & kIndex) * 3;
        const size_t rowSamples = static_cast<size_t>(s.width) * 3;
        const size_t o1 = tap.at & kWrapY ? o0 - rowSamples * static_cast<size_t>(s.height - 1) : o0 + rowSamples;
        if (o0 + 8 <= samples && o1 + 8 <= samples) {
            const __m128i offset = _mm_set1_epi16(static_cast<short>(0x8000));
            const __m128i top = _mm_xor_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s.input + o0)), offset);
            const __m128i bottom =
                _mm_xor_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s.input + o1)), offset);
            // Vertical pairs (lower row, upper row) of R G B of both columns.
            const __m128i vertical = _mm_set1_epi32((16384 - tap.wy) << 16 | tap.wy);
            const __m128i first = geolanes::blendPairs(_mm_unpacklo_epi16(bottom, top), vertical);
            const __m128i second = geolanes::blendPairs(_mm_unpackhi_epi16(bottom, top), vertical);
            return geolanes::blendColumns(first, second, tap.wx);
        }
    }
    const MP_BilinearTaps t = unpacked(tap, s.width, s.height);
    return _mm_setr_epi16(static_cast<short>(MP_bilinear16(s.input, t, 0)),
                          static_cast<short>(MP_bilinear16(s.input, t, 1)),
                          static_cast<short>(MP_bilinear16(s.input, t, 2)), 0, 0, 0, 0, 0);
}

// Rows first .. end - 1 of a pass but each row's last pixel. Each pixel is read and stored as four samples,
// the fourth being the next pixel's first, which that pixel's store sets afterwards. (Blocks of rows and
// columns, whose turned copies lie in blocks of the input, measured slower than whole rows.)
MP_TARGET_AVX2 void passRows(const State& s, int first, int end)
{
    const size_t samples = static_cast<size_t>(s.width) * static_cast<size_t>(s.height) * 3;
    for (int y = first; y < end; ++y) {
        const size_t at = static_cast<size_t>(s.width) * y;
        const Tap* taps = s.taps + at;
        const unsigned short* in = s.input + at * 3;
        unsigned short* out = s.output + at * 3;
        for (int x = 0; x + 1 < s.width; ++x) {
            const __m128i c = sampleTap(s, taps[x], samples);
            const __m128i a = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(in + 3 * x));
            _mm_storel_epi64(reinterpret_cast<__m128i*>(out + 3 * x), _mm_max_epu16(a, c));
        }
    }
}
#endif

void passBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const size_t width = static_cast<size_t>(s.width);
    int done = 0;  // pixels of each row the vector worker has done: all but the last
#if MP_HAVE_VECTOR_KERNELS
    if (s.taps && s.vector) {
        passRows(s, t.first_row, t.end_row);
        done = s.width - 1;
    }
#endif
    for (int y = t.first_row; y < t.end_row; ++y) {
        const unsigned short* in = s.input + width * 3 * y;
        unsigned short* out = s.output + width * 3 * y;
        if (!s.taps) {
            for (int x = 0; x < s.width; ++x)
                keepLighter(in + 3 * x, out + 3 * x, s.input, tapsAt(s, x, y));
            continue;
        }
        const Tap* taps = s.taps + width * y;
        for (int x = done; x < s.width; ++x)
            keepLighter(in + 3 * x, out + 3 * x, s.input, unpacked(taps[x], s.width, s.height));
    }
}

}  // namespace kaleidoscope

int MP_calcPixelKaleidoskop(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                            MP_Params* params)
{
    using namespace kaleidoscope;
    int result = MP_SUCCESS;
    const uint64_t pixels = MP_FramePixels(width, height);
    if (MP_FrameSizeDone(pixels, &result))
        return result;
    static thread_local MP_FrameBlock blockA;
    static thread_local MP_FrameBlock blockB;
    static thread_local MP_FrameBlock blockTaps;
    auto* a = static_cast<unsigned short*>(blockA.get(pixels * 6));
    auto* b = a ? static_cast<unsigned short*>(blockB.get(pixels * 6)) : nullptr;
    if (!b)
        return MP_OUTOFMEMORY;
    // The packed taps hold sample offsets below 2^31; larger images work the positions out in every pass.
    const bool packable = pixels * 3 < (uint64_t{1} << 31);
    auto* taps = packable ? static_cast<Tap*>(blockTaps.get(pixels * sizeof(Tap))) : nullptr;
    if (packable && !taps)
        return MP_OUTOFMEMORY;

    const int corners = cornersOf(params->p[0][0]);
    State s;
    s.sine = MP_TurnSineTable();
    s.twist = twistOf(params->p[1][0], params->previewscalingfactor);
    s.reach = 0.9995f / (std::pow(artframe::unit(params->p[2][0]), 1.8f) + 1.0f);
    s.cx = static_cast<float>(width) * params->p[4][0];
    s.cy = static_cast<float>(height) * params->p[4][1];
    s.phi = (1.0f - (0.5f / static_cast<float>(corners) * 2.0f + 0.5f) - 0.75f) * 2.0f * 3.1415927f +
            MP_UI_GetVideoPosInSeconds() * 0.37f;
    MP_FrameSetImages(s, width, height, source, destination, params);
    s.vector = MP_VectorLevelNow() != MP_VECTOR_PLAIN;
    if (taps) {
        s.taps = taps;
        result = artframe::runStandardPasses(tapsBand, MP_FrameTask(s), height, artframe::kProgressNever);
        if (result != MP_SUCCESS)
            return result;
    }

    // Pass j reads the source (j = 0), A (j odd) or B (j even); it writes A (j even) or B (j odd).
    const unsigned short* input = source;
    for (int j = 0; j < corners; ++j) {
        s.input = input;
        s.output = j % 2 == 0 ? a : b;
        result = artframe::runStandardPasses(passBand, MP_FrameTask(s), height, artframe::kProgressNever);
        if (result != MP_SUCCESS)
            return result;
        input = s.output;
        MP_ReportProgress(static_cast<float>(j + 1) * 0.8f / static_cast<float>(corners));
    }

    // Contrast step on a private record, in place on the last pass's image, narrowed to its share of the
    // progress. In place, so that a stretch that gives up without writing leaves the pass result.
    auto* effect = const_cast<unsigned short*>(input);
    {
        MP_Params contrast = *params;
        contrast.p[0][0] = artframe::unit(params->p[3][0]) * 0.99f + 0.01f;
        std::memset(contrast.p[1], 0, sizeof(contrast.p[1]));
        contrast.p[1][1] = 100.0f;
        std::memset(contrast.p[2], 0, sizeof(contrast.p[2]));
        const float base = MP_progress_base, scale = MP_progress_scale;
        MP_progress_base = base + 0.8f * scale;
        MP_progress_scale = 0.1f * scale;
        result = MP_calcPixelWeighedBW(width, height, effect, effect, 6, 6, &contrast);
        MP_progress_base = base;
        MP_progress_scale = scale;
        if (result != MP_SUCCESS)
            return result;
        MP_ReportProgress(0.9f);
    }

    if (MP_FramePrepareBlend(s, width, height, params, MP_GetKernelBlocks(__func__)) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    if (s.blend) {
        MP_BandState blend = s;
        blend.source = source;
        blend.destination = destination;
        blend.table = effect;
        result = artframe::runStandardPasses(MP_BlendBandC6, MP_FrameTask(blend), height, artframe::kProgressNever);
        if (result != MP_SUCCESS)
            return result;
    } else {
        std::memcpy(destination, effect, pixels * 6);
    }
    MP_ReportProgress(1.0f);
    return MP_SUCCESS;
}
