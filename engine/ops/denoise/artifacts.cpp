// Artefact removal: every pixel is replaced by a weighted mix of box means at several scales (half-sizes
// 0, 1, 3, 7, 15 ...; level j weighs (1 - j / (2n + 1))^(8 eps + 1)), pulled back towards the source where
// the samples' brightness spreads (A = min(1, 1.5 rms), so structure stays), and then re-quantised to Q
// levels with an error diffusion whose share follows the flatness of the neighbourhood, which hides
// banding in smooth areas. Brightness here is the plain channel mean; columns are always clamped.
//
// The smoothing takes eight adjacent pixels at a time (AVX2), every lane adding its samples in the plain
// loop's order with the same operations, so both stages see the same bits. Up to a half-size of 63 the
// source rows a band reads are split once into channel rows and a brightness row, and the groups are the
// pixels whose samples all lie inside the row; wider windows read the whole image split once into channel
// planes whose rows carry the widest half-size of edge copies on each side, so the clamped columns are
// plain loads and every pixel but a row's last few takes part in a group.
#include <cstring>

#include "engine/core/codes.h"
#include "engine/core/mathutil.h"
#include "engine/core/params.h"
#include "engine/core/progress.h"
#include "engine/core/shapes.h"
#include "engine/core/blend.h"
#include "engine/core/vectorclones.h"
#include "engine/core/vectorintrinsics.h"
#include "engine/ops/denoise/drivers.h"
#include "engine/ops/frame/opframe.h"

namespace artifacts {

constexpr int kMaxLevels = 9;  // the "Streuung" slider's range is 1..9
constexpr float kBrightness = 5.085832e-6f;  // 0.3333 / 65535

struct State : MP_BandState {
    int levels = 1;  // n
    float weights[kMaxLevels + 1] = {};  // omega_j
    unsigned short* smoothed = nullptr;
    unsigned short* flatness = nullptr;
    float quantLevels = 1.0f;  // Q
    uint32_t* quantTable = nullptr;  // per smoothed value: its level number | its error << 16
    // The padded channel planes of the wide windows (null when they are not used): `pad` edge copies on
    // each side of a row of `stride` = width + 2 pad values, one plane of `stride` * height per channel.
    unsigned short* planes = nullptr;
    int pad = 0;
    size_t stride = 0;
};

// Sampling step of a level of half-size h: 1 below 4, then doubling with every doubling of h, 256 from 512.
inline int stepOf(int h)
{
    int step = 1;
    for (int limit = 4; h >= limit && step < 256; limit *= 2)
        step *= 2;
    return step;
}

// The smoothed pixel and flatness of pixel (x, y) of colour c0 from its sums: the weighted deviations t
// of the level means, their weight sum omega and the squared brightness deviations d of `samples` samples.
inline void finish(const State& s, int x, int y, const float* c0, const float* t, float omega, float d, int samples)
{
    const size_t i = static_cast<size_t>(s.width) * static_cast<size_t>(y) + static_cast<size_t>(x);
    const float msd = d / static_cast<float>(samples);
    s.flatness[i] = MP_FrameTo16(1.0f - msd);
    const float a = MP_fmin(1.0f, 1.5f * MP_sqrt(msd));
    unsigned short* o = s.smoothed + 3 * i;
    // (T / Omega) (1 - A) + A c, T / Omega = c + the weighted deviations.
    for (int k = 0; k < 3; ++k)
        o[k] = MP_FrameClamp16(c0[k] + (1.0f - a) * (t[k] / omega));
}

// The levels of a run: half-size h and step of each, while j <= n, h < width and h <= 2^n.
struct Level {
    int h, step;
};
inline int levelsOf(const State& s, Level* out)
{
    int count = 0;
    for (int j = 0, h = 0; j <= s.levels && h < s.width && h <= (1 << s.levels); ++j, h = 2 * h + 1)
        out[count++] = {h, stepOf(h)};
    return count;
}

// Stage 1 by the plain loop for pixels first..end - 1 of row y.
void smoothPixels(const State& s, int y, int first, int end)
{
    const int w = s.width, height = s.height;
    const size_t width = static_cast<size_t>(w);
    for (int x = first; x < end; ++x) {
        const unsigned short* c = s.source + 3 * (width * y + x);
        const float bc = static_cast<float>(c[0] + c[1] + c[2]) * kBrightness;
        // The weighted level means are gathered as deviations from the pixel, so a level whose mean is
        // the pixel adds exactly nothing and a uniform image comes back unchanged.
        const float c0[3] = {static_cast<float>(c[0]), static_cast<float>(c[1]), static_cast<float>(c[2])};
        float t[3] = {0.0f, 0.0f, 0.0f};
        float omega = 0.0f, d = 0.0f;
        int samples = 0;
        for (int j = 0, h = 0; j <= s.levels && h < w && h <= (1 << s.levels); ++j, h = 2 * h + 1) {
            const int step = stepOf(h);
            long long sr = 0, sg = 0, sb = 0;
            for (int dy = -h; dy <= h; dy += step) {
                const size_t row = width * static_cast<size_t>(MP_clampInt(y + dy, 0, height - 1));
                for (int dx = -h; dx <= h; dx += step) {
                    const unsigned short* p = s.source + 3 * (row + static_cast<size_t>(MP_clampInt(x + dx, 0, w - 1)));
                    sr += p[0], sg += p[1], sb += p[2];
                    const float diff = static_cast<float>(p[0] + p[1] + p[2]) * kBrightness - bc;
                    d += diff * diff;
                }
            }
            const int side = (2 * h) / step + 1;
            samples += side * side;
            const float count = static_cast<float>(side * side);
            t[0] += s.weights[j] * (static_cast<float>(sr) / count - c0[0]);
            t[1] += s.weights[j] * (static_cast<float>(sg) / count - c0[1]);
            t[2] += s.weights[j] * (static_cast<float>(sb) / count - c0[2]);
            omega += s.weights[j];
        }
        finish(s, x, y, c0, t, omega, d, samples);
    }
}

#if MP_HAVE_VECTOR_KERNELS
// Split source rows of a band: slot k holds the channels (as 32-bit integers) and the brightness of source
// row r for r % slots == k, every slot filled for the rows the band's window reads now.
struct SplitRows {
    int slots = 0;
    int* red = nullptr;  // then green and blue, each slots * width
    float* brightness = nullptr;
    int* rowOf = nullptr;  // the source row in each slot, -1 for none
    size_t width = 0, plane = 0;  // plane: width * slots

    // Offset of column x of source row r.
    size_t at(int r, int x) const { return width * static_cast<size_t>(r % slots) + static_cast<size_t>(x); }
    // The channels and the brightness of the eight pixels from offset i + dx on.
    MP_TARGET_AVX2 void load(size_t i, int dx, __m256i* channels, __m256& brightnessOut) const
    {
        const int* r = red + i + dx;
        for (int k = 0; k < 3; ++k)
            channels[k] = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(r + k * plane));
        brightnessOut = _mm256_loadu_ps(brightness + i + dx);
    }
};

// The padded channel planes of State, read eight pixels at a time.
struct PaddedPlanes {
    const unsigned short* red = nullptr;  // then green and blue, each `plane` long
    size_t stride = 0, plane = 0;
    int pad = 0;

    size_t at(int r, int x) const { return stride * static_cast<size_t>(r) + static_cast<size_t>(pad + x); }
    MP_TARGET_AVX2 void load(size_t i, int dx, __m256i* channels, __m256& brightnessOut) const
    {
        const unsigned short* r = red + i + dx;
        for (int k = 0; k < 3; ++k)
            channels[k] = _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(r + k * plane)));
        const __m256i sum = _mm256_add_epi32(_mm256_add_epi32(channels[0], channels[1]), channels[2]);
        brightnessOut = _mm256_mul_ps(_mm256_cvtepi32_ps(sum), _mm256_set1_ps(kBrightness));
    }
};

// Fills rows first..end - 1 of the padded planes from the source, column x of a row holding the source's
// column clamp(x, 0, width - 1).
void planeBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const size_t w = static_cast<size_t>(s.width), plane = s.stride * static_cast<size_t>(s.height);
    for (int y = t.first_row; y < t.end_row; ++y) {
        const unsigned short* in = s.source + 3 * w * static_cast<size_t>(y);
        for (int k = 0; k < 3; ++k) {
            unsigned short* out = s.planes + k * plane + s.stride * static_cast<size_t>(y);
            for (int x = 0; x < s.pad; ++x)
                out[x] = in[k];
            for (size_t x = 0; x < w; ++x)
                out[static_cast<size_t>(s.pad) + x] = in[3 * x + k];
            for (size_t x = w + static_cast<size_t>(s.pad); x < s.stride; ++x)
                out[x] = in[3 * (w - 1) + k];
        }
    }
}

// The widest half-size the vector path takes: its split rows grow with it.
constexpr int kMostVectorHalfSize = 63;

void splitRow(const State& s, SplitRows& rows, int r)
{
    const int k = r % rows.slots;
    if (rows.rowOf[k] == r)
        return;
    const size_t w = static_cast<size_t>(s.width), plane = w * static_cast<size_t>(rows.slots);
    const unsigned short* in = s.source + 3 * w * static_cast<size_t>(r);
    int* red = rows.red + w * k;
    float* brightness = rows.brightness + w * k;
    for (size_t x = 0; x < w; ++x, in += 3) {
        red[x] = in[0], red[x + plane] = in[1], red[x + 2 * plane] = in[2];
        brightness[x] = static_cast<float>(in[0] + in[1] + in[2]) * kBrightness;
    }
    rows.rowOf[k] = r;
}

// Stage 1 of pixels x .. x + 7 of row y, every sample column one that `rows` holds: per lane the plain
// loop's sums in its order.
template <class Rows>
MP_TARGET_AVX2 void smoothGroup(const State& s, const Rows& rows, const Level* levels, int levelCount, int x, int y)
{
    const size_t w = static_cast<size_t>(s.width);
    __m256i centre[3];
    __m256 bc;
    rows.load(rows.at(y, x), 0, centre, bc);
    __m256 c0[3], t[3];
    for (int k = 0; k < 3; ++k) {
        c0[k] = _mm256_cvtepi32_ps(centre[k]);
        t[k] = _mm256_setzero_ps();
    }
    __m256 d = _mm256_setzero_ps();
    for (int j = 0; j < levelCount; ++j) {
        const int h = levels[j].h, step = levels[j].step;
        __m256i sum[3] = {_mm256_setzero_si256(), _mm256_setzero_si256(), _mm256_setzero_si256()};
        for (int dy = -h; dy <= h; dy += step) {
            const size_t at = rows.at(MP_clampInt(y + dy, 0, s.height - 1), x);
            for (int dx = -h; dx <= h; dx += step) {
                __m256i sample[3];
                __m256 brightness;
                rows.load(at, dx, sample, brightness);
                for (int k = 0; k < 3; ++k)
                    sum[k] = _mm256_add_epi32(sum[k], sample[k]);
                const __m256 diff = _mm256_sub_ps(brightness, bc);
                d = _mm256_add_ps(d, _mm256_mul_ps(diff, diff));
            }
        }
        const int side = (2 * h) / step + 1;
        const __m256 count = _mm256_set1_ps(static_cast<float>(side * side));
        const __m256 weight = _mm256_set1_ps(s.weights[j]);
        for (int k = 0; k < 3; ++k) {
            const __m256 mean = _mm256_div_ps(_mm256_cvtepi32_ps(sum[k]), count);
            t[k] = _mm256_add_ps(t[k], _mm256_mul_ps(weight, _mm256_sub_ps(mean, c0[k])));
        }
    }
    float omega = 0.0f;
    int samples = 0;
    for (int j = 0; j < levelCount; ++j) {
        const int side = (2 * levels[j].h) / levels[j].step + 1;
        samples += side * side;
        omega += s.weights[j];
    }
    alignas(32) float lanes[4][8];
    _mm256_store_ps(lanes[0], t[0]);
    _mm256_store_ps(lanes[1], t[1]);
    _mm256_store_ps(lanes[2], t[2]);
    _mm256_store_ps(lanes[3], d);
    for (int i = 0; i < 8; ++i) {
        const unsigned short* c = s.source + 3 * (w * static_cast<size_t>(y) + static_cast<size_t>(x + i));
        const float colour[3] = {static_cast<float>(c[0]), static_cast<float>(c[1]), static_cast<float>(c[2])};
        const float ti[3] = {lanes[0][i], lanes[1][i], lanes[2][i]};
        finish(s, x + i, y, colour, ti, omega, lanes[3][i], samples);
    }
}
#endif

// Stage 1: the smoothed image and the flatness plane of rows first..end - 1.
void smoothBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    Level levels[kMaxLevels + 1];
    const int levelCount = levelsOf(s, levels);
    const int halo = levels[levelCount - 1].h;
    const int groupsEnd = s.width - halo - 7;
#if MP_HAVE_VECTOR_KERNELS
    const bool vector = MP_VectorLevelNow() >= MP_VECTOR_AVX2;
    if (vector && s.planes && s.pad >= halo) {
        PaddedPlanes planes;
        planes.red = s.planes;
        planes.stride = s.stride;
        planes.plane = s.stride * static_cast<size_t>(s.height);
        planes.pad = s.pad;
        for (int y = t.first_row; y < t.end_row; ++y) {
            int x = 0;
            for (; x + 8 <= s.width; x += 8)
                smoothGroup(s, planes, levels, levelCount, x, y);
            smoothPixels(s, y, x, s.width);
        }
        return;
    }
    SplitRows rows;
    if (vector && halo <= kMostVectorHalfSize && halo < groupsEnd) {
        static thread_local MP_FrameBlock block;
        rows.slots = MP_min(2 * halo + 1, s.height);
        const size_t plane = static_cast<size_t>(s.width) * static_cast<size_t>(rows.slots);
        auto* memory = static_cast<char*>(block.get(plane * 16 + static_cast<size_t>(rows.slots) * sizeof(int)));
        if (memory) {
            rows.red = reinterpret_cast<int*>(memory);
            rows.brightness = reinterpret_cast<float*>(memory + plane * 12);
            rows.rowOf = reinterpret_cast<int*>(memory + plane * 16);
            rows.width = static_cast<size_t>(s.width);
            rows.plane = plane;
            for (int k = 0; k < rows.slots; ++k)
                rows.rowOf[k] = -1;
        } else {
            rows.slots = 0;
        }
    }
#endif
    for (int y = t.first_row; y < t.end_row; ++y) {
        int x = 0;
#if MP_HAVE_VECTOR_KERNELS
        if (rows.slots > 0) {
            for (int r = MP_max(0, y - halo); r <= MP_min(s.height - 1, y + halo); ++r)
                splitRow(s, rows, r);
            smoothPixels(s, y, 0, halo);
            for (x = halo; x < groupsEnd; x += 8)
                smoothGroup(s, rows, levels, levelCount, x, y);
        }
#endif
        smoothPixels(s, y, x, s.width);
    }
}

// The quantisation of every smoothed value v (0..65535) for the slice's values: level = trunc(v / 65535 Q),
// q = level / Q, error = trunc((v / 65535 - q) 128), stored as level | error << 16.
void quantBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const float levels = s.quantLevels;
    for (int i = t.first_row; i < t.end_row; ++i) {
        const float v = static_cast<float>(i) / 65535.0f;
        const int level = MP_toInt(v * levels, 0, 65535);
        const float q = static_cast<float>(level) / levels;
        const int error = MP_toInt((v - q) * 128.0f, 0, 128);
        s.quantTable[i] = static_cast<uint32_t>(level) | static_cast<uint32_t>(error) << 16;
    }
}

// Stage 3: each pixel's level numbers (in the smoothed image) as q = level / Q, laid over the source by the
// layer control and the shapes; a pixel outside the shapes keeps its source.
void resultBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const MP_Params* params = s.params;
    const bool shapes = params->geometry_needed != 0;
    const size_t w = static_cast<size_t>(s.width);
    for (int j = t.first_row; j < t.end_row; ++j) {
        for (int k = 0; k < s.width; ++k) {
            const size_t i = w * static_cast<size_t>(j) + static_cast<size_t>(k);
            const unsigned short* in = s.source + 3 * i;
            unsigned short* out = s.destination + 3 * i;
            const float g = shapes ? MP_calcGeometryMethodOpacity(k, j, s.width, s.height, s.geometryControl, s.params)
                                   : 1.0f;
            if (g <= 0.0f) {
                out[0] = in[0], out[1] = in[1], out[2] = in[2];
                continue;
            }
            const unsigned short* level = s.smoothed + 3 * i;
            float q[3];
            for (int c = 0; c < 3; ++c)
                q[c] = static_cast<float>(level[c]) / s.quantLevels;
            const float c0[3] = {in[0] * MP_INV65535, in[1] * MP_INV65535, in[2] * MP_INV65535};
            MP_calcLayerMethodOpacity(c0, q, s.blendMode, s.opacity);
            if (g < 1.0f)
                MP_calcGeometryMethodBlend(c0, q, g);
            out[0] = MP_FrameTo16(q[0]), out[1] = MP_FrameTo16(q[1]), out[2] = MP_FrameTo16(q[2]);
        }
    }
}

}  // namespace artifacts

int MP_calcPixelRemoveArtifacts(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                                MP_Params* params)
{
    using namespace artifacts;
    const uint64_t pixels = MP_FramePixels(width, height);
    if (int result; MP_FrameSizeDone(pixels, &result))
        return result;
    static thread_local MP_FrameBlock smoothedBlock, flatnessBlock;
    auto* smoothed = static_cast<unsigned short*>(smoothedBlock.get(pixels * 6));
    auto* flatness = smoothed ? static_cast<unsigned short*>(flatnessBlock.get(pixels * 2)) : nullptr;
    if (!flatness)
        return MP_OUTOFMEMORY;
    State s;
    if (MP_FramePrepareBlend(s, width, height, params, MP_GetKernelBlocks(__func__)) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_FrameSetImages(s, width, height, source, destination, params);
    s.smoothed = smoothed;
    s.flatness = flatness;
    // n = trunc(p * 8 + 1) levels beyond the pixel itself, held to the slider's 1..9.
    s.levels = MP_toInt(MP_clamp(params->p[1][0], 0.0f, 1.0f) * 8.0f + 1.0f, 1, kMaxLevels);
    const float eps = 1.0f - MP_clamp(params->p[0][0], 0.0f, 1.0f);
    for (int j = 0; j <= s.levels; ++j)
        s.weights[j] = MP_pow(1.0f - static_cast<float>(j) / static_cast<float>(2 * s.levels + 1), 8.0f * eps + 1.0f);

#if MP_HAVE_VECTOR_KERNELS
    // Windows wider than the split rows take read the padded planes; without their memory the plain loop
    // does the work.
    Level levels[kMaxLevels + 1];
    const int halo = levels[levelsOf(s, levels) - 1].h;
    static thread_local MP_FrameBlock planesBlock;
    if (MP_VectorLevelNow() >= MP_VECTOR_AVX2 && halo > kMostVectorHalfSize) {
        s.pad = halo;
        s.stride = static_cast<size_t>(width) + 2 * static_cast<size_t>(halo);
        s.planes = static_cast<unsigned short*>(planesBlock.get(s.stride * static_cast<uint64_t>(height) * 6));
        if (s.planes)
            if (const int filled = MP_FrameRunPasses(planeBand, MP_FrameTask(s), height, 0); filled != MP_SUCCESS)
                return filled;
    }
#endif
    const int code = MP_progress_code;
    const float base = MP_progress_base, scale = MP_progress_scale;
    MP_SetProgressTarget(code, base, scale * 0.7f);
    const int result = MP_FrameRunPasses(smoothBand, MP_FrameTask(s), height, 1);
    MP_SetProgressTarget(code, base, scale);
    if (result != MP_SUCCESS)
        return result;

    // Stage 2, one thread in reading order: every channel of the smoothed pixel (with the errors spread
    // into it so far) is quantised to Q levels, q = trunc(v Q) / Q, and the error trunc((v - q) 128) goes
    // to the right and lower neighbours by 7, 3, 5, 1 sixteenths times their flatness. A pixel's smoothed
    // value is final once it is reached (errors only go to later pixels), so its level number trunc(v Q)
    // takes its place there; stage 3 turns the level numbers into the result in bands.
    const float delta = MP_pow(MP_clamp(params->p[2][0], 0.0f, 1.0f), 0.001f);
    s.quantLevels = (1.0f - delta) * 65521.0f + 14.0f;
    const bool shapes = params->geometry_needed != 0;
    const size_t w = static_cast<size_t>(width);
    // A channel's level number and error depend on its smoothed value alone: both come from a table of
    // every value (level | error << 16), filled in slices, so the chain from one pixel to the next holds
    // one table read instead of both quotients.
    static thread_local MP_FrameBlock quantBlock;
    s.quantTable = static_cast<uint32_t*>(quantBlock.get(65536 * sizeof(uint32_t)));
    if (!s.quantTable)
        return MP_OUTOFMEMORY;
    MP_FrameRunValueBands(quantBand, MP_FrameTask(s), MP_FrameValueSlices());
    const uint32_t* quant = s.quantTable;
    auto spread = [&](int k, int j, int weight, const int* e) {
        const size_t i = w * static_cast<size_t>(j) + static_cast<size_t>(k);
        unsigned short* target = smoothed + 3 * i;
        const int f = flatness[i];
        for (int c = 0; c < 3; ++c)
            target[c] = static_cast<unsigned short>(MP_min(65535, target[c] + ((f * weight * e[c]) >> 11)));
    };
    for (int j = 0; j < height; ++j) {
        for (int k = 0; k < width; ++k) {
            const size_t i = w * static_cast<size_t>(j) + static_cast<size_t>(k);
            if (shapes && MP_calcGeometryMethodOpacity(k, j, width, height, s.geometryControl, params) <= 0.0f)
                continue;
            unsigned short* sm = smoothed + 3 * i;
            int e[3];
            for (int c = 0; c < 3; ++c) {
                const uint32_t entry = quant[sm[c]];
                e[c] = static_cast<int>(entry >> 16);
                sm[c] = static_cast<unsigned short>(entry & 0xffffu);
            }
            if (k + 1 < width)
                spread(k + 1, j, 7, e);
            if (k >= 1 && j + 1 < height)
                spread(k - 1, j + 1, 3, e);
            if (j + 1 < height)
                spread(k, j + 1, 5, e);
            if (k + 1 < width && j + 1 < height)
                spread(k + 1, j + 1, 1, e);
        }
        if (j % 1024 == 0)
            MP_ReportProgress((static_cast<float>(j) / static_cast<float>(height)) * 0.3f + 0.7f);
    }
    const int finished = MP_FrameRunPasses(resultBand, MP_FrameTask(s), height, 0);
    if (finished != MP_SUCCESS)
        return finished;
    MP_FrameReportDone();
    return MP_SUCCESS;
}
