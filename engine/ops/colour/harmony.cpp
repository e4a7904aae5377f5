// Colour schemes after a reference picture. The picture of a texture slot becomes a 17 x 17 x 17 colour
// lattice: per channel a tone curve that follows the picture's quantiles for 40 % and the identity for 60 %,
// raised to an exponent that pulls it toward the picture's median, and a saturation weight by hue that keeps
// the hues the picture holds saturated and turns the others grey. The lattice grading adds brightness,
// contrast and colour and protects sky blue and skin; the graded lattice recolours the image by trilinear
// lookup, and the result is blended over the source by the layer control and the local shapes.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "engine/core/lattice.h"
#include "engine/core/mathutil.h"
#include "engine/core/params.h"
#include "engine/core/progress.h"
#include "engine/core/texslots.h"
#include "engine/core/vectorintrinsics.h"
#include "engine/ops/colour/drivers.h"
#include "engine/ops/frame/opframe.h"
#include "engine/ops/frame/rgblanes.h"

namespace harmony {

constexpr int kLatticeSize = 17;
constexpr int kMaxLatticeSize = 64;  // room of the quantile rows
constexpr int kHueBins = 360;
constexpr int kHueReach = 60;  // smoothing half-width around the hue circle, in bins

// The texture range of one scheme: slots first .. first + steps.
struct Scheme {
    int firstSlot;
    int steps;
};

constexpr Scheme kSchemeA{880, 9};
constexpr Scheme kSchemeB{690, 11};
constexpr Scheme kSchemeC{710, 9};
constexpr Scheme kSchemeD{950, 29};

// The three cumulative channel histograms of the lattice construction, kept between runs.
uint32_t* channelHistograms()
{
    static thread_local MP_FrameBlock block;
    return static_cast<uint32_t*>(block.get(3 * static_cast<uint64_t>(MP_TABLE_SIZE) * sizeof(uint32_t)));
}

// A texture's pixels as 16-bit samples: 16-bit slots as stored, 8-bit slots scaled by 257 (255 -> 65535).
struct Texture16 {
    const unsigned short* wide = nullptr;
    const unsigned char* narrow = nullptr;
    unsigned sample(size_t i) const { return wide ? wide[i] : narrow[i] * 257u; }
};

// Smallest level v with C[v] > t (strict) or C[v] >= t; 65536 when none.
int quantile(const uint32_t* cumulative, uint64_t t, bool strict)
{
    const uint32_t* end = cumulative + MP_TABLE_SIZE;
    const uint32_t* at = strict ? std::upper_bound(cumulative, end, t, [](uint64_t v, uint32_t c) { return v < c; })
                                : std::lower_bound(cumulative, end, t, [](uint32_t c, uint64_t v) { return c < v; });
    return static_cast<int>(at - cumulative);
}

// The hue bin and saturation of each picture pixel, as buildLattice takes them.
inline int hueBin(float h) { return MP_clampInt(static_cast<int>(h * 359.0f), 0, kHueBins - 1); }

#if MP_HAVE_VECTOR_KERNELS
// Pixels of the picture whose hues one parallel step finds before they are summed in order; the step's
// bins and saturations stay in a block of about 6 MB.
constexpr uint64_t kHueChunk = uint64_t{1} << 20;
// Row bands of a step, each counting its channels into its own histograms (merged at the end: counts add
// up in any order).
constexpr int kCountBands = 4;
constexpr size_t kCountsPerBand = 3 * static_cast<size_t>(MP_TABLE_SIZE);

// A step of the picture statistics: its rows of the picture, from pixel `first` on.
struct HueStep : MP_BandState {
    const Texture16* texture = nullptr;
    uint64_t first = 0;
    uint16_t* bins = nullptr;      // per pixel of the step
    float* saturations = nullptr;  // per pixel of the step
    uint32_t* bandCounts = nullptr;  // kCountBands histograms of kCountsPerBand counts
    uint32_t* const* counts = nullptr;
};

// Pixels from..to - 1 (whole groups of eight): the channel counts into counts, the hues in lanes.
MP_TARGET_AVX2 uint64_t hueLanes(const HueStep& s, uint64_t from, uint64_t to, uint32_t* counts)
{
    uint64_t i = from;
    for (; i + 8 <= to; i += 8) {
        unsigned short narrow[24];
        const unsigned short* px = narrow;
        if (s.texture->wide) {
            px = s.texture->wide + 3 * i;
        } else {
            for (int k = 0; k < 24; ++k)
                narrow[k] = static_cast<unsigned short>(s.texture->sample(3 * i + k));
        }
        for (int p = 0; p < 8; ++p) {
            ++counts[px[3 * p]];
            ++counts[MP_TABLE_SIZE + px[3 * p + 1]];
            ++counts[2 * MP_TABLE_SIZE + px[3 * p + 2]];
        }
        const MP_RgbPixels8 v = MP_RgbLoad8(px);
        const __m256 unit = _mm256_set1_ps(MP_INV65535);
        __m256 h, sat, value;
        MP_RgbToHsv8(_mm256_mul_ps(MP_RgbChannel(v, 0), unit), _mm256_mul_ps(MP_RgbChannel(v, 1), unit),
                     _mm256_mul_ps(MP_RgbChannel(v, 2), unit), h, sat, value);
        const __m256i bins = _mm256_max_epi32(
            _mm256_min_epi32(_mm256_cvttps_epi32(_mm256_mul_ps(h, _mm256_set1_ps(359.0f))),
                             _mm256_set1_epi32(kHueBins - 1)),
            _mm256_setzero_si256());
        const size_t at = i - s.first;
        _mm_storeu_si128(reinterpret_cast<__m128i*>(s.bins + at),
                         _mm_packus_epi32(_mm256_castsi256_si128(bins), _mm256_extracti128_si256(bins, 1)));
        _mm256_storeu_ps(s.saturations + at, sat);
    }
    return i;
}

// The counts and hues of the band's rows of the step: eight pixels at a time, the rest one by one.
void hueBand(TaskFuncParams t)
{
    const HueStep& s = MP_FrameState<HueStep>(t);
    uint32_t* counts = s.bandCounts + static_cast<size_t>(t.band_index) * kCountsPerBand;
    const uint64_t width = static_cast<uint64_t>(s.width);
    const uint64_t to = s.first + static_cast<uint64_t>(t.end_row) * width;
    for (uint64_t i = hueLanes(s, s.first + static_cast<uint64_t>(t.first_row) * width, to, counts); i < to; ++i) {
        const unsigned r = s.texture->sample(3 * i), g = s.texture->sample(3 * i + 1), b = s.texture->sample(3 * i + 2);
        ++counts[r];
        ++counts[MP_TABLE_SIZE + g];
        ++counts[2 * MP_TABLE_SIZE + b];
        float h, sat, v;
        MP_RGBtoHSV(r * MP_INV65535, g * MP_INV65535, b * MP_INV65535, &h, &sat, &v);
        s.bins[i - s.first] = static_cast<uint16_t>(hueBin(h));
        s.saturations[i - s.first] = sat;
    }
}

// Value bands: the bands' histograms cleared, and summed into the channel counts.
void clearBandCounts(TaskFuncParams t)
{
    const HueStep& s = MP_FrameState<HueStep>(t);
    for (size_t h = 0; h < kCountBands * 3; ++h)
        std::memset(s.bandCounts + h * MP_TABLE_SIZE + t.first_row, 0,
                    static_cast<size_t>(t.end_row - t.first_row) * sizeof(uint32_t));
}

void mergeBandCounts(TaskFuncParams t)
{
    const HueStep& s = MP_FrameState<HueStep>(t);
    for (int c = 0; c < 3; ++c)
        for (int v = t.first_row; v < t.end_row; ++v) {
            uint32_t sum = 0;
            for (size_t b = 0; b < kCountBands; ++b)
                sum += s.bandCounts[b * kCountsPerBand + static_cast<size_t>(c) * MP_TABLE_SIZE + v];
            s.counts[c][v] = sum;
        }
}

// The channel counts and hue saturations of buildLattice: per step of rows, the counts and hues in row
// bands, then the saturations summed in pixel order. The sum of the current bin stays in a register while
// neighbouring pixels share their hue (the same additions in the same order). False when the work block
// cannot be had.
bool countHuesInBands(const Texture16& texture, int width, int height, uint32_t* const* counts, double* hue)
{
    static thread_local MP_FrameBlock block;
    const uint64_t stepRows = std::max<uint64_t>(1, kHueChunk / static_cast<uint64_t>(width));
    const uint64_t stepPixels = stepRows * static_cast<uint64_t>(width);
    auto* bandCounts = static_cast<uint32_t*>(
        block.get(kCountBands * kCountsPerBand * sizeof(uint32_t) + stepPixels * (sizeof(float) + sizeof(uint16_t))));
    if (!bandCounts)
        return false;
    HueStep s;
    s.texture = &texture;
    s.width = width;
    s.bandCounts = bandCounts;
    s.saturations = reinterpret_cast<float*>(bandCounts + kCountBands * kCountsPerBand);
    s.bins = reinterpret_cast<uint16_t*>(s.saturations + stepPixels);
    s.counts = counts;
    MP_FrameRunValueBands(clearBandCounts, MP_FrameTask(s), MP_FrameValueSlicesCapped());
    int bin = 0;
    double sum = hue[0];
    for (uint64_t row = 0; row < static_cast<uint64_t>(height); row += stepRows) {
        const int rows = static_cast<int>(std::min<uint64_t>(stepRows, static_cast<uint64_t>(height) - row));
        s.height = rows;
        s.first = row * static_cast<uint64_t>(width);
        MP_FrameRunRows(hueBand, MP_FrameTask(s), rows, kCountBands);
        const uint64_t n = static_cast<uint64_t>(rows) * static_cast<uint64_t>(width);
        for (uint64_t k = 0; k < n; ++k) {
            if (s.bins[k] != bin) {
                hue[bin] = sum;
                bin = s.bins[k];
                sum = hue[bin];
            }
            sum += s.saturations[k];
        }
    }
    hue[bin] = sum;
    MP_FrameRunValueBands(mergeBandCounts, MP_FrameTask(s), MP_FrameValueSlicesCapped());
    return true;
}
#endif

// The lattice of n^3 entries (red fastest) from a texture of width x height pixels. MP_SUCCESS, or
// MP_OUTOFMEMORY when the histograms cannot be had (the lattice is then not written).
int buildLattice(const Texture16& texture, int width, int height, float* lattice, int n)
{
    uint32_t* hist = channelHistograms();
    if (!hist)
        return MP_OUTOFMEMORY;
    const uint64_t pixels = MP_FramePixels(width, height);
    std::memset(hist, 0, 3 * static_cast<size_t>(MP_TABLE_SIZE) * sizeof(uint32_t));
    uint32_t* counts[3] = {hist, hist + MP_TABLE_SIZE, hist + 2 * MP_TABLE_SIZE};

    // Channel counts and the saturation each hue holds (accumulated in double: a bin may gather millions,
    // in pixel order).
    double hue[kHueBins] = {};
    uint64_t i = 0;
#if MP_HAVE_VECTOR_KERNELS
    if (MP_VectorLevelNow() != MP_VECTOR_PLAIN && countHuesInBands(texture, width, height, counts, hue))
        i = pixels;
#endif
    for (; i < pixels; ++i) {
        const unsigned r = texture.sample(3 * i), g = texture.sample(3 * i + 1), b = texture.sample(3 * i + 2);
        ++counts[0][r];
        ++counts[1][g];
        ++counts[2][b];
        float h, s, v;
        MP_RGBtoHSV(r * MP_INV65535, g * MP_INV65535, b * MP_INV65535, &h, &s, &v);
        hue[MP_clampInt(static_cast<int>(h * 359.0f), 0, kHueBins - 1)] += s;
    }
    for (uint32_t* c : counts)
        for (int v = 1; v < MP_TABLE_SIZE; ++v)
            c[v] += c[v - 1];

    // Quantile points: below the middle index the first level with more than q N / (n - 1) pixels at or
    // below it, from the middle on the first with at least that many; so index 0 is the darkest level
    // present, the middle the median and the last the brightest.
    const int m = n / 2;
    int q[3][kMaxLatticeSize];
    float exponent[3];
    for (int c = 0; c < 3; ++c) {
        for (int k = 0; k < n; ++k)
            q[c][k] = quantile(counts[c], static_cast<uint64_t>(k) * pixels / static_cast<uint64_t>(n - 1), k < m);
        // 0.45 .. 1.55: a dark median lifts the channel, a bright one lowers it.
        exponent[c] = (0.5f - static_cast<float>(q[c][m]) * (1.0f / 65536.0f)) * 1.1f + 1.0f;
    }

    // Hue presence: mean saturation per bin times 30, smoothed around the circle with the weights
    // ((60 - |o|) / 60)^2, clamped to 0..1; the lattice reads its fourth root.
    float presence[kHueBins];
    const float inversePixels = 1.0f / static_cast<float>(pixels);
    for (int b = 0; b < kHueBins; ++b)
        presence[b] = static_cast<float>(hue[b]) * inversePixels * 30.0f;
    float weights[2 * kHueReach + 1];
    float weightSum = 0.0f;
    for (int o = -kHueReach; o <= kHueReach; ++o) {
        const float w = static_cast<float>(kHueReach - (o < 0 ? -o : o)) / static_cast<float>(kHueReach);
        weights[o + kHueReach] = w * w;
        weightSum += w * w;
    }
    float keep[kHueBins];
    for (int b = 0; b < kHueBins; ++b) {
        float sum = 0.0f;
        for (int o = -kHueReach; o <= kHueReach; ++o)
            sum += weights[o + kHueReach] * presence[(b + o + kHueBins) % kHueBins];
        keep[b] = MP_pow(MP_clamp(sum / weightSum, 0.0f, 1.0f), 0.25f);
    }

    // Per axis the channel's curve at the lattice positions.
    const float last = static_cast<float>(n - 1);
    float curve[3][kMaxLatticeSize];
    for (int c = 0; c < 3; ++c)
        for (int k = 0; k < n; ++k)
            curve[c][k] = MP_pow(static_cast<float>(q[c][k]) * 0.4f * (1.0f / 65536.0f) + (static_cast<float>(k) / last) * 0.6f,
                                 exponent[c]);

    float* out = lattice;
    for (int k = 0; k < n; ++k)
        for (int j = 0; j < n; ++j)
            for (int i = 0; i < n; ++i, out += 3) {
                float h, s, v;
                MP_RGBtoHSV(static_cast<float>(i) / last, static_cast<float>(j) / last, static_cast<float>(k) / last, &h,
                            &s, &v);
                const float w = keep[MP_clampInt(static_cast<int>(h * 359.0f), 0, kHueBins - 1)];
                const float r = curve[0][i], g = curve[1][j], b = curve[2][k];
                const float l = 0.299f * r + 0.587f * g + 0.114f * b;
                out[0] = w * r + (1.0f - w) * l;
                out[1] = w * g + (1.0f - w) * l;
                out[2] = w * b + (1.0f - w) * l;
            }
    return MP_SUCCESS;
}

// The image passes unchanged: an out-of-place destination receives the source.
int passThrough(int width, int height, const unsigned short* source, unsigned short* destination)
{
    if (source != destination)
        std::memmove(destination, source, MP_FramePixels(width, height) * 6);
    return MP_SUCCESS;
}

// Copies the band's rows of the source to the destination (separate images).
void copyBand(TaskFuncParams t)
{
    const MP_BandState& s = MP_FrameState<MP_BandState>(t);
    const size_t rowLength = static_cast<size_t>(s.width) * 3;
    std::memcpy(s.destination + rowLength * t.first_row, s.source + rowLength * t.first_row,
                rowLength * static_cast<size_t>(t.end_row - t.first_row) * sizeof(unsigned short));
}

// Owner of the two lattices of a run.
struct Lattices {
    float* built = MP_AllocLUTLattice(kLatticeSize);
    float* graded = MP_AllocLUTLattice(kLatticeSize);
    ~Lattices()
    {
        MP_FreeLUTLattice(built);
        MP_FreeLUTLattice(graded);
    }
};

// Controls: 0 the picture (slot first + trunc(t * steps + 0.05)), 1 intensity, 2 brightness, 3 contrast,
// 4 colour, 5 sky colouring, 6 skin colouring (1 = off); layer 7, shapes 8.
int run(const Scheme& scheme, int width, int height, unsigned short* source, unsigned short* destination,
        MP_Params* params)
{
    if (MP_FramePixels(width, height) == 0)
        return MP_SUCCESS;

    // The slot stays inside the scheme's range whatever the stored value (NaN takes the first).
    const float t = params->p[0][0] * static_cast<float>(scheme.steps) + 0.05f;
    const int index = t >= static_cast<float>(scheme.steps) ? scheme.steps : (t > 0.0f ? static_cast<int>(t) : 0);
    const int slot = scheme.firstSlot + index;
    const int textureWidth = MP_GetTextureWidth(slot);
    const int textureHeight = MP_GetTextureHeight(slot);
    const int bytesPerPixel = MP_GetTextureBytesPerPixel(slot);
    const void* pixels = MP_GetTextureData(slot);
    if (!pixels || MP_FramePixels(textureWidth, textureHeight) == 0 || (bytesPerPixel != 3 && bytesPerPixel != 6))
        return passThrough(width, height, source, destination);
    Texture16 texture;
    if (bytesPerPixel == 6)
        texture.wide = static_cast<const unsigned short*>(pixels);
    else
        texture.narrow = static_cast<const unsigned char*>(pixels);

    Lattices lattices;
    if (!lattices.built || !lattices.graded)
        return passThrough(width, height, source, destination);

    MP_BandState s;
    if (MP_FramePrepareBlend(s, width, height, params, MP_GetKernelBlocks("MP_calcPixelColorHarmonic")) != MP_SUCCESS)
        return passThrough(width, height, source, destination);
    unsigned short* image = destination;
    if (s.blend) {
        static thread_local MP_FrameBlock work;
        image = static_cast<unsigned short*>(work.get(MP_FramePixels(width, height) * 6));
        if (!image)
            return passThrough(width, height, source, destination);
    }

    MP_ReportProgress(0.01f);
    if (buildLattice(texture, textureWidth, textureHeight, lattices.built, kLatticeSize) != MP_SUCCESS)
        return passThrough(width, height, source, destination);
    MP_ReportProgress(0.1f);

    // Brightness, contrast and colour act with the square root of the intensity; a raised intensity moves
    // the neutral contrast and colour away from 0.5, so they grow with it.
    const float intensity = params->p[1][0];
    float k[MP_LUT_GRADING_VALUES];
    MP_setLUTGradingNeutral(k);
    k[0] = params->p[2][0];
    k[1] = MP_pow(params->p[3][0], 1.0f - 0.5f * intensity);
    k[2] = MP_pow(params->p[4][0], 1.0f - 0.25f * intensity);
    k[55] = 1.0f - params->p[6][0];  // skin protection
    k[56] = 1.0f - params->p[5][0];  // sky protection
    MP_calcLUTtoLUTCalc(kLatticeSize, lattices.built, lattices.graded, intensity, k);

    if (image != source) {
        MP_BandState copy;
        MP_FrameSetImages(copy, width, height, source, image, params);
        MP_FrameRunRows(copyBand, MP_FrameTask(copy), height, MP_FrameBandCountBySize(width, height));
    }
    MP_ReportProgress(0.2f);
    MP_calcLUTtoImage(width, height, kLatticeSize, lattices.graded, 0, image);
    MP_ReportProgress(0.6f);

    if (s.blend) {
        MP_FrameSetImages(s, width, height, source, destination, params);
        s.table = image;
        MP_FrameRunRows(MP_BlendBandC8, MP_FrameTask(s), height, MP_FrameBandCount());
    }
    MP_FrameReportDone();
    return MP_SUCCESS;
}

}  // namespace harmony

int MP_calcTextureToLUT(const unsigned short* pixels, int width, int height, float* lattice, int n)
{
    if (!pixels || !lattice)
        return MP_ZEROPOINTER;
    if (MP_FramePixels(width, height) == 0 || n < 2 || n > harmony::kMaxLatticeSize)
        return MP_NORESOLUTION;
    harmony::Texture16 texture;
    texture.wide = pixels;
    return harmony::buildLattice(texture, width, height, lattice, n);
}

int MP_calcColorHarmony(MP_HarmonyScheme scheme, int width, int height, unsigned short* source,
                        unsigned short* destination, MP_Params* params)
{
    static constexpr harmony::Scheme kSchemes[] = {harmony::kSchemeA, harmony::kSchemeB, harmony::kSchemeC,
                                                   harmony::kSchemeD};
    return harmony::run(kSchemes[static_cast<int>(scheme)], width, height, source, destination, params);
}
