// Chromatic correction by channel zoom: lateral colour fringes of a lens shrink or grow one channel's
// picture against the others about the optical centre. Each channel is resampled bilinearly from
// s * (p - c) / Z + c, s = 1 + k rho, where rho is the distance from the centre c as a fraction of the
// image diagonal and k the channel's factor (-0.025..0.025), so the displacement grows with the square
// of the distance. A small overall zoom Z (up to 1.015) keeps channels that are scaled outward inside
// the frame. Samples outside the image give 0.
//
// The plain worker runs eight adjacent pixels at a time where the machine has AVX2: positions, taps and
// blends in lanes, each channel's four samples gathered.
#include <cmath>
#include <cstring>

#include "engine/core/mathutil.h"
#include "engine/core/params.h"
#include "engine/core/samplers.h"
#include "engine/core/vectorintrinsics.h"
#include "engine/ops/colour/drivers.h"
#include "engine/ops/frame/opframe.h"
#include "engine/ops/frame/rgblanes.h"

namespace chromaticzoom {

struct State : MP_BandState {
    float k[3] = {0.0f, 0.0f, 0.0f};  // red, green, blue factor
    float cx = 0.0f, cy = 0.0f;       // centre in pixels
    float zoom = 1.0f;
    bool vector = false;  // eight pixels at a time (32-bit sample offsets)
};

// Factor of one channel slider: (v - 0.5)^2 * sign(v - 0.5) * 0.1, so the middle gives 0 and the ends
// +-0.025.
inline float channelFactor(float v)
{
    const float d = v - 0.5f;
    return std::pow(std::fabs(d), 2.0f) * MP_sign(d) * 2.0f * 0.05f;
}

// The three channels of pixel (x, y) in 0..1.
struct Sampler {
    const State& s;
    float diagonal;
    float inverseZoom;

    explicit Sampler(const State& state)
        : s(state),
          diagonal(std::sqrt(static_cast<float>(state.width) * static_cast<float>(state.width) +
                             static_cast<float>(state.height) * static_cast<float>(state.height))),
          inverseZoom(1.0f / state.zoom)
    {
    }

    void operator()(int x, int y, float* out) const
    {
        const float dx = static_cast<float>(x) - s.cx;
        const float dy = static_cast<float>(y) - s.cy;
        const float rho = std::sqrt(dx * dx + dy * dy) / diagonal;
        const float w = static_cast<float>(s.width);
        const float h = static_cast<float>(s.height);
        for (int c = 0; c < 3; ++c) {
            const float scale = rho * s.k[c] + 1.0f;
            const float sx = scale * dx * inverseZoom + s.cx;
            const float sy = scale * dy * inverseZoom + s.cy;
            // Written so that NaN positions fail the test too.
            if (sx >= 0.0f && sx < w && sy >= 0.0f && sy < h)
                out[c] = MP_sampleToUnit(MP_bilinear16(s.source, MP_tapsClamp(sx, sy, s.width, s.height), c));
            else
                out[c] = 0.0f;
        }
    }
};

#if MP_HAVE_VECTOR_KERNELS
// Channel c of the pixels at row * width + column (row already multiplied by the width). Channel c of pixel i
// is the low half of the 32 bits at sample 3i (red) or 3i + 1 (green), the high half of those at sample
// 3i + 1 (blue): every read stays inside the image.
MP_TARGET_AVX2 inline __attribute__((always_inline)) __m256i channelOf(const unsigned short* image, int c,
                                                                      __m256i row, __m256i column)
{
    const __m256i p = _mm256_add_epi32(row, column);
    const __m256i o = _mm256_add_epi32(_mm256_add_epi32(p, p), p);
    const __m256i v = _mm256_i32gather_epi32(reinterpret_cast<const int*>(image + (c == 0 ? 0 : 1)), o, 2);
    return c == 2 ? _mm256_srli_epi32(v, 16) : _mm256_and_si256(v, _mm256_set1_epi32(0xFFFF));
}

// The plain pixel of eight adjacent pixels x..x + 7 of row y, stored as eight interleaved pixels at out: the
// same positions as Sampler (same operations in the same order), the taps of MP_tapsClamp for positions
// inside the image (where it clamps nothing) and the blends of MP_bilinear16, then MP_FrameTo16 of the
// sample on the 0..1 scale. Lanes outside the image read pixel 0 and give 0.
MP_TARGET_AVX2 void pixels8(const State& s, const Sampler& sample, int x, int y, unsigned short* out)
{
    const __m256 dx = _mm256_sub_ps(
        _mm256_cvtepi32_ps(_mm256_add_epi32(_mm256_set1_epi32(x), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7))),
        _mm256_set1_ps(s.cx));
    const __m256 dy = _mm256_set1_ps(static_cast<float>(y) - s.cy);
    const __m256 rho = _mm256_div_ps(_mm256_sqrt_ps(_mm256_add_ps(_mm256_mul_ps(dx, dx), _mm256_mul_ps(dy, dy))),
                                     _mm256_set1_ps(sample.diagonal));
    const __m256 w = _mm256_set1_ps(static_cast<float>(s.width)), h = _mm256_set1_ps(static_cast<float>(s.height));
    const __m256 inverseZoom = _mm256_set1_ps(sample.inverseZoom);
    const __m256 zero = _mm256_setzero_ps();
    const __m256 one = _mm256_set1_ps(1.0f);
    const __m256i full = _mm256_set1_epi32(16384);
    const __m256i lastColumn = _mm256_set1_epi32(s.width - 1), lastRow = _mm256_set1_epi32(s.height - 1);
    const __m256i widthLanes = _mm256_set1_epi32(s.width);
    __m128i channels[3];
    for (int c = 0; c < 3; ++c) {
        const __m256 scale = _mm256_add_ps(_mm256_mul_ps(rho, _mm256_set1_ps(s.k[c])), one);
        __m256 sx = _mm256_add_ps(_mm256_mul_ps(_mm256_mul_ps(scale, dx), inverseZoom), _mm256_set1_ps(s.cx));
        __m256 sy = _mm256_add_ps(_mm256_mul_ps(_mm256_mul_ps(scale, dy), inverseZoom), _mm256_set1_ps(s.cy));
        // Ordered comparisons: NaN positions are outside too.
        const __m256 inside = _mm256_and_ps(
            _mm256_and_ps(_mm256_cmp_ps(sx, zero, _CMP_GE_OQ), _mm256_cmp_ps(sx, w, _CMP_LT_OQ)),
            _mm256_and_ps(_mm256_cmp_ps(sy, zero, _CMP_GE_OQ), _mm256_cmp_ps(sy, h, _CMP_LT_OQ)));
        sx = _mm256_and_ps(sx, inside);
        sy = _mm256_and_ps(sy, inside);
        const __m256i x0 = _mm256_cvttps_epi32(sx), y0 = _mm256_cvttps_epi32(sy);
        const __m256 weightScale = _mm256_set1_ps(16384.0f);
        const __m256i wx = _mm256_cvttps_epi32(_mm256_mul_ps(_mm256_sub_ps(sx, _mm256_cvtepi32_ps(x0)), weightScale));
        const __m256i wy = _mm256_cvttps_epi32(_mm256_mul_ps(_mm256_sub_ps(sy, _mm256_cvtepi32_ps(y0)), weightScale));
        const __m256i x1 = _mm256_min_epi32(_mm256_add_epi32(x0, _mm256_set1_epi32(1)), lastColumn);
        const __m256i y1 = _mm256_min_epi32(_mm256_add_epi32(y0, _mm256_set1_epi32(1)), lastRow);
        const __m256i row0 = _mm256_mullo_epi32(y0, widthLanes), row1 = _mm256_mullo_epi32(y1, widthLanes);
        const __m256i p00 = channelOf(s.source, c, row0, x0), p10 = channelOf(s.source, c, row0, x1);
        const __m256i p01 = channelOf(s.source, c, row1, x0), p11 = channelOf(s.source, c, row1, x1);
        // Every product and sum stays below 2^31.
        const __m256i wy0 = _mm256_sub_epi32(full, wy), wx0 = _mm256_sub_epi32(full, wx);
        const __m256i left =
            _mm256_srli_epi32(_mm256_add_epi32(_mm256_mullo_epi32(wy, p01), _mm256_mullo_epi32(wy0, p00)), 14);
        const __m256i right =
            _mm256_srli_epi32(_mm256_add_epi32(_mm256_mullo_epi32(wy, p11), _mm256_mullo_epi32(wy0, p10)), 14);
        const __m256i v =
            _mm256_srli_epi32(_mm256_add_epi32(_mm256_mullo_epi32(wx, right), _mm256_mullo_epi32(wx0, left)), 14);
        const __m256 unit = _mm256_mul_ps(_mm256_cvtepi32_ps(v), _mm256_set1_ps(MP_SAMPLE_TO_UNIT));
        channels[c] = MP_RgbClamped16(_mm256_and_ps(_mm256_mul_ps(unit, _mm256_set1_ps(65535.0f)), inside));
    }
    MP_RgbStore8(out, channels[0], channels[1], channels[2]);
}
#endif

void MP_ChromaticZoomBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const Sampler sample(s);
    const size_t rowLength = static_cast<size_t>(s.width) * 3;
    for (int y = t.first_row; y < t.end_row; ++y) {
        unsigned short* out = s.destination + rowLength * y;
        int x = 0;
#if MP_HAVE_VECTOR_KERNELS
        if (s.vector)
            for (; x + 8 <= s.width; x += 8, out += 24)
                pixels8(s, sample, x, y, out);
#endif
        for (; x < s.width; ++x, out += 3) {
            float v[3];
            sample(x, y, v);
            out[0] = MP_FrameTo16(v[0]);
            out[1] = MP_FrameTo16(v[1]);
            out[2] = MP_FrameTo16(v[2]);
        }
    }
}

void MP_ChromaticZoomBlendBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const Sampler sample(s);
    MP_FrameBlendRows(s, t, [&sample](const unsigned short*, const float*, float* r, int x, int y) {
        sample(x, y, r);
    });
}

}  // namespace chromaticzoom

int MP_calcPixelChromaticZoom(int width, int height, unsigned short* source, unsigned short* destination,
                              int sourceBpp, int destinationBpp, MP_Params* params)
{
    (void)sourceBpp;
    (void)destinationBpp;
    chromaticzoom::State s;
    // Factors in red, green, blue order: the sliders of blocks 2, 0 and 1.
    const float sliders[3] = {params->p[2][0], params->p[0][0], params->p[1][0]};
    float largest = 0.0f;
    for (int c = 0; c < 3; ++c) {
        s.k[c] = chromaticzoom::channelFactor(sliders[c]);
        if (sliders[c] > 0.5f) {
            const float d = 2.0f * std::fabs(sliders[c] - 0.5f);
            largest = MP_fmax(largest, d * d);
        }
    }
    s.zoom = 1.0f + 0.015f * largest;
    s.cx = static_cast<float>(width) * params->p[4][0];
    s.cy = static_cast<float>(height) * params->p[4][1];
    s.vector = MP_VectorLevelNow() != MP_VECTOR_PLAIN && MP_FramePixels(width, height) * 3 < (uint64_t{1} << 31);

    // The samples read the whole source, so the result gathers in the scratch block and reaches the
    // destination at the end (source and destination may be one image). Bands write three channels a
    // pixel, whatever the byte counts say.
    const uint64_t bytes = MP_FramePixels(width, height) * 6;
    auto* work = static_cast<unsigned short*>(MP_FrameScratch(bytes));
    if (!work)
        return MP_OUTOFMEMORY;
    if (MP_FramePrepareBlend(s, width, height, params, MP_GetKernelBlocks(__func__)) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_FrameSetImages(s, width, height, source, work, params);
    const MP_TaskFunc worker =
        s.blend ? chromaticzoom::MP_ChromaticZoomBlendBand : chromaticzoom::MP_ChromaticZoomBand;
    if (const int r = MP_FrameRunPasses(worker, MP_FrameTask(s), height, 8); r != MP_SUCCESS)
        return r;
    std::memcpy(destination, work, bytes);
    return MP_SUCCESS;
}
