// Cubes: the image rebuilt from small shaded cubes laid in staggered rows. Each cube is a picture from
// texture slot 3 (eight sizes, one above the other, 64 rows apart; a red sample of 0 lies outside the
// cube), filled with the average colour of the image under it (or, with transparency, a mix of that average
// and the image itself) and shaded by the picture: a sample of two thirds of full scale reproduces the
// colour, brighter ones light it, darker ones shade it. A masking curve over the source brightness decides
// how much of the cube image replaces the source.
//
// The averages of the cubes are found in parallel first; then each row band lays every cube that reaches it,
// in the order the cubes follow one another, and applies the effect to its rows. With AVX2 the averages, the
// cubes and the direct effect run eight pixels at a time with the plain arithmetic in its order.

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "engine/core/codes.h"
#include "engine/core/params.h"
#include "engine/core/texslots.h"
#include "engine/core/vectorintrinsics.h"
#include "engine/ops/artwork/drivers.h"
#include "engine/ops/artwork/frame.h"
#include "engine/ops/frame/grouprows.h"
#include "engine/ops/frame/opframe.h"
#include "engine/ops/frame/rgblanes.h"
#include "engine/ops/tonemap/tmframe.h"

namespace cubes {

constexpr int kSlot = 3;
constexpr int kCurveBlock = 3;
// The largest cube cell is 2 x 25 pixels; the pictures start 64 rows apart, the last at row 7 x 64.
constexpr int kPictureColumns = 50;
constexpr int kPictureRows = 7 * 64 + 50;
// 1.5 / 65535: a picture sample of two thirds of full scale keeps the colour.
constexpr float kShade = 2.2888533e-5f;

struct State : MP_BandState {
    const unsigned short* cubes = nullptr;  // C
    const float* mask = nullptr;            // M by brightness
    bool vector = false;                    // averages, cubes and the direct effect eight pixels at a time
};

struct Picture {
    const unsigned short* data;
    int rowLength;  // samples per texture row
    int top;        // first texture row of this size
};

void maskTableBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    MP_FrameCurveSlice(t.first_row, t.end_row, MP_floatLUT, s.params, kCurveBlock);
}

// The cube layout: size f, half cell g, rows of cells 2 g - f apart starting at row -2 g (every other row
// shifted by half a cell), and the mix of each cube's average with the image under it.
struct Layout {
    int size = 1;
    int g = 3;
    int rows = 0;     // cube rows r = 0 .. rows - 1
    int columns = 0;  // most cells in a cube row
    float transparency = 0.0f;
    Picture picture{};

    int centreRow(int r) const { return -2 * g + r * (2 * g - size); }
    int firstColumn(int r) const { return (r & 1) != 0 ? -g : -2 * g; }
    int endColumn(int r) const { return width + ((r & 1) != 0 ? 3 : 2) * g; }
    int width = 0;
};

// A cube's average colour; `covered` false when no pixel of the image lies under its picture.
struct Average {
    float colour[3];
    bool covered;
};

struct LayState : State {
    const Layout* layout = nullptr;
    unsigned short* cubeImage = nullptr;  // C, written by the bands
    Average* averages = nullptr;          // rows x columns
    MP_TaskFunc finish = nullptr;  // the effect worker run on a band once its cubes are laid
};

const unsigned short* pictureAt(const Picture& picture, int g, int c, int u, int x, int y)
{
    return picture.data + static_cast<size_t>(picture.top + y - (u - g)) * picture.rowLength +
           static_cast<size_t>(x - (c - g)) * 3;
}

#if MP_HAVE_VECTOR_KERNELS
// The sums and count of one cube row's covered pixels from x in whole groups of eight before x1, added to
// the caller's; returns the first pixel it left. A cube holds at most 50 x 50 pixels, so 32-bit lanes hold
// its sums.
MP_TARGET_AVX2 int sumRow8(const unsigned short* p, const unsigned short* in, int x, int x1, uint64_t* sum,
                           uint64_t& count)
{
    __m256i total[3] = {_mm256_setzero_si256(), _mm256_setzero_si256(), _mm256_setzero_si256()};
    __m256i covered = _mm256_setzero_si256();
    int i = 0;
    for (; x + 8 <= x1; x += 8, i += 8) {
        const MP_RgbPixels8 picture = MP_RgbLoad8(p + 3 * i), source = MP_RgbLoad8(in + 3 * i);
        const __m256i inside = _mm256_xor_si256(
            _mm256_cvtepi16_epi32(_mm_cmpeq_epi16(MP_RgbChannel16(picture, 0), _mm_setzero_si128())),
            _mm256_set1_epi32(-1));
        for (int k = 0; k < 3; ++k)
            total[k] = _mm256_add_epi32(total[k],
                                        _mm256_and_si256(_mm256_cvtepu16_epi32(MP_RgbChannel16(source, k)), inside));
        covered = _mm256_sub_epi32(covered, inside);
    }
    alignas(32) uint32_t lanes[8];
    for (int k = 0; k < 3; ++k) {
        _mm256_store_si256(reinterpret_cast<__m256i*>(lanes), total[k]);
        for (uint32_t v : lanes)
            sum[k] += v;
    }
    _mm256_store_si256(reinterpret_cast<__m256i*>(lanes), covered);
    for (uint32_t v : lanes)
        count += v;
    return x;
}
#endif

// The average of the pixels under the cube of half size g centred at column c, row u (picture red not 0).
Average cubeAverage(const State& s, const Picture& picture, int g, int c, int u)
{
    Average a{{0.0f, 0.0f, 0.0f}, false};
    const int x0 = c - g > 0 ? c - g : 0;
    const int x1 = c + g < s.width ? c + g : s.width;
    const int y0 = u - g > 0 ? u - g : 0;
    const int y1 = u + g < s.height ? u + g : s.height;
    if (x0 >= x1 || y0 >= y1)
        return a;
    const size_t rowLength = static_cast<size_t>(s.width) * 3;
    uint64_t sum[3] = {0, 0, 0};
    uint64_t count = 0;
    for (int y = y0; y < y1; ++y) {
        const unsigned short* p = pictureAt(picture, g, c, u, x0, y);
        const unsigned short* in = s.source + rowLength * y + static_cast<size_t>(x0) * 3;
        int x = x0;
#if MP_HAVE_VECTOR_KERNELS
        if (s.vector) {
            x = sumRow8(p, in, x0, x1, sum, count);
            p += 3 * static_cast<size_t>(x - x0);
            in += 3 * static_cast<size_t>(x - x0);
        }
#endif
        for (; x < x1; ++x, p += 3, in += 3) {
            if (p[0] == 0)
                continue;
            sum[0] += in[0];
            sum[1] += in[1];
            sum[2] += in[2];
            ++count;
        }
    }
    if (count == 0)
        return a;
    a = {{static_cast<float>(sum[0] / count), static_cast<float>(sum[1] / count), static_cast<float>(sum[2] / count)},
         true};
    return a;
}

// The averages of cube rows first_row..end_row - 1: they read only the source, so the rows run apart.
void averageBand(TaskFuncParams t)
{
    const LayState& s = MP_FrameState<LayState>(t);
    const Layout& l = *s.layout;
    for (int r = t.first_row; r < t.end_row; ++r) {
        Average* row = s.averages + static_cast<size_t>(r) * l.columns;
        int i = 0;
        for (int c = l.firstColumn(r); c < l.endColumn(r); c += 2 * l.g)
            row[i++] = cubeAverage(s, l.picture, l.g, c, l.centreRow(r));
    }
}

// One cube into C, only its image rows band0..band1 - 1: each covered pixel gets (source t + (1 - t) average)
// x picture x 1.5 / 65535.
#if MP_HAVE_VECTOR_KERNELS
// One row of a cube from pixel x in whole groups of eight before x1: layCube's pixels, the same operations
// in the same order, the pixels outside the cube (picture red 0) keeping what C holds; returns the first
// pixel it left.
MP_TARGET_AVX2 int layRow8(const unsigned short* p, const unsigned short* in, unsigned short* out, int x, int x1,
                           float t, const float* base)
{
    const __m256 keep = _mm256_set1_ps(t), shade = _mm256_set1_ps(kShade);
    const __m256 b[3] = {_mm256_set1_ps(base[0]), _mm256_set1_ps(base[1]), _mm256_set1_ps(base[2])};
    int i = 0;
    for (; x + 8 <= x1; x += 8, i += 8) {
        const MP_RgbPixels8 picture = MP_RgbLoad8(p + 3 * i), source = MP_RgbLoad8(in + 3 * i);
        const MP_RgbPixels8 old = MP_RgbLoad8(out + 3 * i);
        const __m128i outside = _mm_cmpeq_epi16(MP_RgbChannel16(picture, 0), _mm_setzero_si128());
        __m128i o[3];
        for (int k = 0; k < 3; ++k) {
            const __m256 mixed = _mm256_add_ps(_mm256_mul_ps(MP_RgbChannel(source, k), keep), b[k]);
            const __m128i v = MP_RgbClamped16(_mm256_mul_ps(_mm256_mul_ps(mixed, MP_RgbChannel(picture, k)), shade));
            o[k] = _mm_blendv_epi8(v, MP_RgbChannel16(old, k), outside);
        }
        MP_RgbStore8(out + 3 * i, o[0], o[1], o[2]);
    }
    return x;
}
#endif

void layCube(const State& s, unsigned short* cubeImage, const Layout& l, const Average& a, int c, int u,
             int band0, int band1)
{
    const int g = l.g;
    const int x0 = c - g > 0 ? c - g : 0;
    const int x1 = c + g < s.width ? c + g : s.width;
    const int y0 = u - g > band0 ? u - g : band0;
    const int y1 = u + g < band1 ? u + g : band1;
    if (!a.covered || x0 >= x1 || y0 >= y1)
        return;
    const float t = l.transparency;
    const size_t rowLength = static_cast<size_t>(s.width) * 3;
    const float base[3] = {(1.0f - t) * a.colour[0], (1.0f - t) * a.colour[1], (1.0f - t) * a.colour[2]};
    for (int y = y0; y < y1; ++y) {
        const unsigned short* p = pictureAt(l.picture, g, c, u, x0, y);
        const unsigned short* in = s.source + rowLength * y + static_cast<size_t>(x0) * 3;
        unsigned short* out = cubeImage + rowLength * y + static_cast<size_t>(x0) * 3;
        int x = x0;
#if MP_HAVE_VECTOR_KERNELS
        if (s.vector) {
            x = layRow8(p, in, out, x0, x1, t, base);
            p += 3 * static_cast<size_t>(x - x0);
            in += 3 * static_cast<size_t>(x - x0);
            out += 3 * static_cast<size_t>(x - x0);
        }
#endif
        (void)base;
        for (; x < x1; ++x, p += 3, in += 3, out += 3) {
            if (p[0] == 0)
                continue;
            for (int k = 0; k < 3; ++k)
                out[k] = artframe::clampSample((in[k] * t + (1.0f - t) * a.colour[k]) * static_cast<float>(p[k]) *
                                               kShade);
        }
    }
}

// The band's rows of C cleared, every cube reaching them laid in row and column order (a later cube covers
// an earlier one where they overlap, as when the cubes are laid one after the other over the whole image),
// then the effect on the band. A band reads and writes only its own rows, so it runs in place.
void cubeBand(TaskFuncParams t)
{
    const LayState& s = MP_FrameState<LayState>(t);
    const Layout& l = *s.layout;
    const size_t rowLength = static_cast<size_t>(s.width) * 3;
    unsigned short* cubeImage = s.cubeImage;
    std::memset(cubeImage + rowLength * t.first_row, 0,
                rowLength * static_cast<size_t>(t.end_row - t.first_row) * sizeof(unsigned short));
    for (int r = 0; r < l.rows; ++r) {
        const int u = l.centreRow(r);
        if (u + l.g <= t.first_row || u - l.g >= t.end_row)
            continue;
        const Average* row = s.averages + static_cast<size_t>(r) * l.columns;
        int i = 0;
        for (int c = l.firstColumn(r); c < l.endColumn(r); c += 2 * l.g)
            layCube(s, cubeImage, l, row[i++], c, u, t.first_row, t.end_row);
    }
    s.finish(t);
}

// Effect = ((1 - m) s + m k) / 65535 held at 1, m = M at the mean of the source samples.
inline void effect(const State& s, const unsigned short* in, float* r, int x, int y)
{
    const float m = s.mask[static_cast<int>((static_cast<float>(in[0]) + in[1] + in[2]) * 0.33333f)];
    const unsigned short* k = s.cubes + (static_cast<size_t>(y) * s.width + x) * 3;
    for (int c = 0; c < 3; ++c) {
        const float v = ((1.0f - m) * in[c] + m * k[c]) * MP_INV65535;
        r[c] = v < 1.0f ? v : 1.0f;
    }
}

#if MP_HAVE_VECTOR_KERNELS
// The direct worker's pixels of row y from x in whole groups of eight: effect() and the plain row loop's
// store, the same operations in the same order; returns the first pixel it left.
MP_TARGET_AVX2 int effect8(const State& s, int y, int x)
{
    const size_t row = static_cast<size_t>(y) * static_cast<size_t>(s.width) * 3;
    const __m256 third = _mm256_set1_ps(0.33333f), one = _mm256_set1_ps(1.0f);
    const __m256 unit = _mm256_set1_ps(MP_INV65535), full = _mm256_set1_ps(65535.0f);
    for (; x + 8 <= s.width; x += 8) {
        const size_t at = row + static_cast<size_t>(x) * 3;
        const MP_RgbPixels8 in = MP_RgbLoad8(s.source + at);
        const MP_RgbPixels8 k = MP_RgbLoad8(s.cubes + at);
        const __m256 c[3] = {MP_RgbChannel(in, 0), MP_RgbChannel(in, 1), MP_RgbChannel(in, 2)};
        const __m256 mean = _mm256_mul_ps(_mm256_add_ps(_mm256_add_ps(c[0], c[1]), c[2]), third);
        const __m256 m = _mm256_i32gather_ps(s.mask, _mm256_cvttps_epi32(mean), 4);
        const __m256 rest = _mm256_sub_ps(one, m);
        __m128i o[3];
        for (int ch = 0; ch < 3; ++ch) {
            const __m256 v =
                _mm256_mul_ps(_mm256_add_ps(_mm256_mul_ps(rest, c[ch]), _mm256_mul_ps(m, MP_RgbChannel(k, ch))), unit);
            o[ch] = MP_RgbClamped16(_mm256_mul_ps(_mm256_min_ps(v, one), full));
        }
        MP_RgbStore8(s.destination + at, o[0], o[1], o[2]);
    }
    return x;
}
#endif

void directBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const auto result = [&s](const unsigned short* in, const float*, float* r, int x, int y) {
        effect(s, in, r, x, y);
    };
#if MP_HAVE_VECTOR_KERNELS
    if (s.vector && !s.maskingCurve) {
        MP_FrameGroupRows(
            s, t, [&s](int y, const unsigned short*, unsigned short*) { return effect8(s, y, 0); }, result);
        return;
    }
#endif
    MP_FramePlainRows(s, t, result);
}

void blendBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    MP_FrameBlendRows(s, t, [&s](const unsigned short* in, const float*, float* r, int x, int y) {
        effect(s, in, r, x, y);
    });
}

}  // namespace cubes

int MP_calcPixelCubify(int width, int height, unsigned short* source, unsigned short* destination,
                       int /*sourceBytesPerPixel*/, int /*destinationBytesPerPixel*/, MP_Params* params)
{
    int result;
    const uint64_t pixels = MP_FramePixels(width, height);
    if (MP_FrameSizeDone(pixels, &result))
        return result;
    // The pictures: 16-bit, at least 50 columns and 498 rows, else there is no cube to lay.
    const auto* texture = static_cast<const unsigned short*>(MP_GetTextureData(cubes::kSlot));
    if (!texture || MP_GetTextureBytesPerPixel(cubes::kSlot) != 6 ||
        MP_GetTextureWidth(cubes::kSlot) < cubes::kPictureColumns ||
        MP_GetTextureHeight(cubes::kSlot) < cubes::kPictureRows)
        return MP_OUTOFMEMORY;
    auto* cubeImage = static_cast<unsigned short*>(MP_FrameScratch(pixels * 6));
    if (!cubeImage)
        return MP_OUTOFMEMORY;

    // Size f = 1..8, border b = 0..8, half cell g = b + 2 f + 1 (at most 25). Rows of cells 2 g - f apart
    // overlap by f pixels; every other row is shifted by half a cell. The rows run while their centre is
    // above height + 2 g.
    cubes::Layout layout;
    layout.size = artframe::wholeNumber(artframe::unit(params->p[0][0]) * 7.0f + 1.0f, 1, 8);
    layout.transparency = artframe::unit(params->p[1][0]);
    const int border = artframe::wholeNumber(artframe::unit(params->p[2][0]) * 8.0f + 0.05f, 0, 8);
    layout.g = border + 2 * layout.size + 1;
    layout.width = width;
    layout.picture = cubes::Picture{texture, MP_GetTextureWidth(cubes::kSlot) * 3, 64 * (layout.size - 1)};
    const int spacing = 2 * layout.g - layout.size;
    layout.rows = (height + 4 * layout.g + spacing - 1) / spacing;
    layout.columns = (width + 5 * layout.g) / (2 * layout.g) + 1;
    static thread_local MP_FrameBlock averageBlock;
    auto* averages = static_cast<cubes::Average*>(
        averageBlock.get(static_cast<uint64_t>(layout.rows) * static_cast<uint64_t>(layout.columns) *
                         sizeof(cubes::Average)));
    if (!averages)
        return MP_OUTOFMEMORY;

    cubes::LayState s;
    if (MP_FramePrepareBlend(s, width, height, params, MP_GetKernelBlocks(__func__)) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_FrameSetImages(s, width, height, source, destination, params);
    MP_FrameRunValueBands(cubes::maskTableBand, MP_FrameTask(s), MP_FrameValueSlices());
    s.mask = MP_floatLUT;
    s.cubes = cubeImage;
    s.cubeImage = cubeImage;
    s.layout = &layout;
    s.averages = averages;
    s.finish = s.blend ? cubes::blendBand : cubes::directBand;
    s.vector = MP_VectorLevelNow() >= MP_VECTOR_AVX2;

    MP_BandPlan plan;
    plan.total = layout.rows;
    MP_MT_Run(cubes::averageBand, MP_FrameTask(s), plan);
    return artframe::runStandardPasses(cubes::cubeBand, MP_FrameTask(s), height, artframe::kProgressStandard);
}
