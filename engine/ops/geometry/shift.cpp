// Moves of the whole picture: Offset shifts it with wrap-around, the two mirrors copy one side of an axis
// onto the other (mixed by the amount of the direction control), AddFrame shrinks it about a centre into a
// black frame. All four run in the geometry frame (frame.h).
//
// HorMirror has an AVX2 worker for the plain case without a masking curve: the columns outside the
// mirrored span take the frame's round trip of their samples sixteen at a time, the span mixes eight
// pixels with their eight mirror pixels (read as one block and reversed) at a time, each with the plain
// loop's float steps, so every level gives the same bits.

#include <cstddef>

#include "engine/core/params.h"
#include "engine/core/vectorclones.h"
#include "engine/ops/frame/rgblanes.h"
#include "engine/ops/geometry/drivers.h"
#include "engine/ops/geometry/frame.h"

namespace shift {

// ---- Offset: source position (x + width fx, y + height fy), sampled wrapped; fx in factor b, fy in a.

void offsetPlainBand(TaskFuncParams t)
{
    const GeometryBandState& s = MP_FrameState<GeometryBandState>(t);
    const int width = s.width, height = s.height;
    const float shiftX = static_cast<float>(width) * s.b;
    const float shiftY = static_cast<float>(height) * s.a;
    const size_t rowLength = static_cast<size_t>(width) * 3;
    for (int y = t.first_row; y < t.end_row; ++y) {
        unsigned short* out = s.destination + rowLength * y;
        const float sy = static_cast<float>(y) + shiftY;
        for (int x = 0; x < width; ++x, out += 3) {
            int r, g, b;
            MP_tex2D16intBilinearSeemlessInt(static_cast<float>(x) + shiftX, sy, width, height, s.source, &r, &g, &b);
            out[0] = static_cast<unsigned short>(r);
            out[1] = static_cast<unsigned short>(g);
            out[2] = static_cast<unsigned short>(b);
        }
    }
}

void offsetColour(const GeometryBandState& s, const float*, float* r, int x, int y)
{
    const MP_Texel texel = MP_tex2D16intBilinearSeemless(static_cast<float>(x) + static_cast<float>(s.width) * s.b,
                                                         static_cast<float>(y) + static_cast<float>(s.height) * s.a,
                                                         s.width, s.height, s.source);
    r[0] = texel.r, r[1] = texel.g, r[2] = texel.b;
}

// ---- Mirrors. With the axis a (column or row, truncated) and the mirrored index m = 2a - i: a negative
// direction replaces the side before the axis by the mirror of the side after it, a positive one the side
// after it by the mirror of the side before; |d| mixes the mirror over the pixel. The axis never changes.
// The axis is kept in centre x (column) or centre y (row).

inline void mirrorMix(const unsigned short* m, const float* c, float* r, float amount)
{
    for (int k = 0; k < 3; ++k)
        r[k] = static_cast<float>(m[k]) * MP_INV65535 * amount + c[k] * (1.0f - amount);
}

void horMirrorColour(const GeometryBandState& s, const float* c, float* r, int x, int y)
{
    const int a = static_cast<int>(s.cx);
    const int m = 2 * a - x;
    const float d = s.direction;
    r[0] = c[0], r[1] = c[1], r[2] = c[2];
    if ((d < 0.0f && x < a && m < s.width) || (d > 0.0f && x > a && m >= 0))
        mirrorMix(s.source + (static_cast<size_t>(y) * s.width + m) * 3, c, r, d < 0.0f ? -d : d);
}

void verMirrorColour(const GeometryBandState& s, const float* c, float* r, int x, int y)
{
    const int a = static_cast<int>(s.cy);
    const int m = 2 * a - y;
    const float d = s.direction;
    r[0] = c[0], r[1] = c[1], r[2] = c[2];
    if ((d < 0.0f && y < a && m < s.height) || (d > 0.0f && y > a && m >= 0))
        mirrorMix(s.source + (static_cast<size_t>(m) * s.width + x) * 3, c, r, d < 0.0f ? -d : d);
}

// The columns [begin, end) that HorMirror replaces, the same on every row.
inline void horMirrorSpan(const GeometryBandState& s, int& begin, int& end)
{
    const int a = static_cast<int>(s.cx);
    begin = end = 0;
    if (s.direction < 0.0f) {
        begin = 2 * a - s.width + 1 > 0 ? 2 * a - s.width + 1 : 0;
        end = a < s.width ? a : s.width;
    } else if (s.direction > 0.0f) {
        begin = a + 1;
        end = 2 * a + 1 < s.width ? 2 * a + 1 : s.width;
    }
    begin = begin < s.width ? begin : s.width;
    end = end > begin ? end : begin;
}

// One pixel of HorMirror's plain worker without a masking curve.
inline void horMirrorPixel(const GeometryBandState& s, const unsigned short* in, unsigned short* out, int x, int y)
{
    const float c[3] = {in[0] * MP_INV65535, in[1] * MP_INV65535, in[2] * MP_INV65535};
    float r[3];
    horMirrorColour(s, c, r, x, y);
    out[0] = MP_FrameTo16(r[0]);
    out[1] = MP_FrameTo16(r[1]);
    out[2] = MP_FrameTo16(r[2]);
}

#if MP_HAVE_VECTOR_KERNELS
// The float round trip trunc(v * MP_INV65535 * 65535) of eight samples.
MP_TARGET_AVX2 inline __m128i trip(__m128i v)
{
    const __m256 c = _mm256_mul_ps(_mm256_cvtepi32_ps(_mm256_cvtepu16_epi32(v)), _mm256_set1_ps(MP_INV65535));
    return MP_RgbClamped16(_mm256_mul_ps(c, _mm256_set1_ps(65535.0f)));
}

// The round trip of `count` samples, sixteen at a time; returns how many it did.
MP_TARGET_AVX2 int roundTrip16(const unsigned short* in, unsigned short* out, int count)
{
    int i = 0;
    for (; i + 16 <= count; i += 16) {
        const auto* p = reinterpret_cast<const __m128i*>(in + i);
        auto* o = reinterpret_cast<__m128i*>(out + i);
        const __m128i a = trip(_mm_loadu_si128(p)), b = trip(_mm_loadu_si128(p + 1));
        _mm_storeu_si128(o, a);
        _mm_storeu_si128(o + 1, b);
    }
    return i;
}

// HorMirror for pixels x .. x + 7 of a row inside the span, whose mirror pixels 2a - x - 7 .. 2a - x lie
// inside the row.
MP_TARGET_AVX2 inline __attribute__((always_inline)) void horMirrorGroup(const unsigned short* row,
                                                                         unsigned short* out, int x, int a,
                                                                         float amount)
{
    const __m128i reverse = _mm_setr_epi8(14, 15, 12, 13, 10, 11, 8, 9, 6, 7, 4, 5, 2, 3, 0, 1);
    const MP_RgbPixels8 pixels = MP_RgbLoad8(row + 3 * static_cast<size_t>(x));
    const MP_RgbPixels8 mirrors = MP_RgbLoad8(row + 3 * static_cast<size_t>(2 * a - x - 7));
    const __m256 unit = _mm256_set1_ps(MP_INV65535), scale = _mm256_set1_ps(65535.0f);
    const __m256 mirrorShare = _mm256_set1_ps(amount), ownShare = _mm256_set1_ps(1.0f - amount);
    __m128i channels[3];
    for (int k = 0; k < 3; ++k) {
        const __m256 c = _mm256_mul_ps(MP_RgbChannel(pixels, k), unit);
        const __m256 m = _mm256_cvtepi32_ps(
            _mm256_cvtepu16_epi32(_mm_shuffle_epi8(MP_RgbChannel16(mirrors, k), reverse)));
        const __m256 r = _mm256_add_ps(_mm256_mul_ps(_mm256_mul_ps(m, unit), mirrorShare), _mm256_mul_ps(c, ownShare));
        channels[k] = MP_RgbClamped16(_mm256_mul_ps(r, scale));
    }
    MP_RgbStore8(out + 3 * static_cast<size_t>(x), channels[0], channels[1], channels[2]);
}

// The groups of eight of the span x .. end - 1 of a row; returns where they stop.
MP_TARGET_AVX2 int horMirrorGroups(const unsigned short* row, unsigned short* out, int x, int end, int a,
                                   float amount)
{
    for (; x + 8 <= end; x += 8)
        horMirrorGroup(row, out, x, a, amount);
    return x;
}
#endif

// HorMirror's plain worker: the frame's plain rows with a masking curve or without AVX2, else the span
// and the columns around it as described at the top.
void horMirrorPlainBand(TaskFuncParams t)
{
    const GeometryBandState& s = MP_FrameState<GeometryBandState>(t);
    if (s.maskingCurve || MP_VectorLevelNow() == MP_VECTOR_PLAIN) {
        MP_FramePlainBand<GeometryBandState, horMirrorColour>(t);
        return;
    }
#if MP_HAVE_VECTOR_KERNELS
    const size_t rowLength = static_cast<size_t>(s.width) * 3;
    const int a = static_cast<int>(s.cx);
    const float amount = s.direction < 0.0f ? -s.direction : s.direction;
    int begin, end;
    horMirrorSpan(s, begin, end);
    for (int y = t.first_row; y < t.end_row; ++y) {
        const unsigned short* in = s.source + rowLength * y;
        unsigned short* out = s.destination + rowLength * y;
        // Columns before the span, the span, the columns after it.
        const auto unchanged = [&](int from, int to) {
            const int done = roundTrip16(in + 3 * static_cast<size_t>(from), out + 3 * static_cast<size_t>(from),
                                         3 * (to - from));
            for (int i = 3 * from + done; i < 3 * to; ++i)
                out[i] = MP_FrameTo16(in[i] * MP_INV65535);
        };
        unchanged(0, begin);
        int x = horMirrorGroups(in, out, begin, end, a, amount);
        for (; x < end; ++x)
            horMirrorPixel(s, in + 3 * static_cast<size_t>(x), out + 3 * static_cast<size_t>(x), x, y);
        unchanged(end, s.width);
    }
#endif
}

int runMirror(GeometryBandState& s, int width, int height, unsigned short* source, unsigned short* destination,
              MP_Params* params, MP_KernelBlocks blocks, MP_TaskFunc plain, MP_TaskFunc blend)
{
    s.direction = 2.0f * geoframe::unit(params->p[0][0]) - 1.0f;
    s.cx = static_cast<float>(width) * geoframe::unit(params->p[1][0]);
    s.cy = static_cast<float>(height) * geoframe::unit(params->p[1][1]);
    return MP_GeometryRun(s, width, height, source, destination, params, blocks, plain, blend);
}

// ---- AddFrame: e = 0.9995 / z, source (x - cx) e + cx, (y - cy) e + cy; rows outside are cleared whole.

void addFramePlainBand(TaskFuncParams t)
{
    const GeometryBandState& s = MP_FrameState<GeometryBandState>(t);
    const int width = s.width, height = s.height;
    const size_t rowLength = static_cast<size_t>(width) * 3;
    const float e = s.zoom;
    for (int y = t.first_row; y < t.end_row; ++y) {
        unsigned short* out = s.destination + rowLength * y;
        const float sy = (static_cast<float>(y) - s.cy) * e + s.cy;
        if (!(sy >= 0.0f && sy < static_cast<float>(height))) {
            for (size_t i = 0; i < rowLength; ++i)
                out[i] = 0;
            continue;
        }
        for (int x = 0; x < width; ++x, out += 3) {
            const float sx = (static_cast<float>(x) - s.cx) * e + s.cx;
            if (sx >= 0.0f && sx < static_cast<float>(width)) {
                int r, g, b;
                MP_tex2D16intBilinearInt(sx, sy, width, height, s.source, &r, &g, &b);
                out[0] = static_cast<unsigned short>(r);
                out[1] = static_cast<unsigned short>(g);
                out[2] = static_cast<unsigned short>(b);
            } else {
                out[0] = out[1] = out[2] = 0;
            }
        }
    }
}

struct ZoomMap {
    using State = GeometryBandState;
    struct Row {
        float sy;
        Row(const State& s, int y) : sy((static_cast<float>(y) - s.cy) * s.zoom + s.cy) {}
        bool position(const State& s, int x, int, float& sx, float& y) const
        {
            sx = (static_cast<float>(x) - s.cx) * s.zoom + s.cx;
            y = sy;
            return true;
        }
    };
};

}  // namespace shift

void MP_GeometryShrinkBand(TaskFuncParams t) { shift::addFramePlainBand(t); }

int MP_calcPixelOffset(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                       MP_Params* params)
{
    GeometryBandState s;
    s.b = 0.5f - geoframe::unit(params->p[0][0]);
    s.a = 0.5f - geoframe::unit(params->p[1][0]);
    // Staged: a cancelled shift leaves the destination as it was, out of place too.
    return MP_GeometryRunStaged(s, width, height, source, destination, params, MP_GetKernelBlocks(__func__),
                                shift::offsetPlainBand, MP_FrameBlendBand<GeometryBandState, shift::offsetColour>);
}

int MP_calcPixelHorMirror(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                          MP_Params* params)
{
    GeometryBandState s;
    return shift::runMirror(s, width, height, source, destination, params, MP_GetKernelBlocks(__func__),
                            shift::horMirrorPlainBand, MP_FrameBlendBand<GeometryBandState, shift::horMirrorColour>);
}

int MP_calcPixelVerMirror(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                          MP_Params* params)
{
    GeometryBandState s;
    return shift::runMirror(s, width, height, source, destination, params, MP_GetKernelBlocks(__func__),
                            MP_FramePlainBand<GeometryBandState, shift::verMirrorColour>,
                            MP_FrameBlendBand<GeometryBandState, shift::verMirrorColour>);
}

int MP_calcPixelAddFrame(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                         MP_Params* params)
{
    GeometryBandState s;
    const float z = 0.5f * geoframe::unit(params->p[0][0]) + 0.5f;
    s.zoom = 1.0f / z * 0.9995f;
    s.cx = static_cast<float>(width) * geoframe::unit(params->p[1][0]);
    s.cy = static_cast<float>(height) * geoframe::unit(params->p[1][1]);
    return MP_GeometryRun(s, width, height, source, destination, params, MP_GetKernelBlocks(__func__),
                          shift::addFramePlainBand, geoframe::resampleBlendBand<shift::ZoomMap>);
}
