// Chalk drawing: the picture drawn in chalk on a coloured board. The picture is cleaned with the min-max
// noise reduction, its edges are found and thickened into soft chalk marks whose size follows the edge
// strength, the marks are roughened with a paper texture, and chalk in the picture's own (optionally
// bleached) colours is laid over a board of the chosen colour.
//
// The marks spread over neighbouring rows, so bands write into each other's rows: they raise the mark
// plane with an atomic maximum, and the plane (the maximum over all marks that reach a pixel) does not
// depend on timing or on the worker count.
//
// With AVX2 the chalk colours, the edges and the composition run eight pixels at a time with the plain
// pixel's arithmetic in its order, so every vector level gives the same bits.

#include <cmath>
#include <cstddef>
#include <cstring>
#include <vector>

#include "engine/core/codes.h"
#include "engine/core/params.h"
#include "engine/core/samplers.h"
#include "engine/core/texslots.h"
#include "engine/core/vectorintrinsics.h"
#include "engine/ops/artwork/drawn.h"
#include "engine/ops/artwork/drivers.h"
#include "engine/ops/artwork/frame.h"
#include "engine/ops/colour/drivers.h"
#include "engine/ops/denoise/drivers.h"
#include "engine/ops/frame/opframe.h"
#include "engine/ops/frame/rgblanes.h"

namespace chalk {

constexpr int kFirstSlot = 510;

struct State : MP_BandState {
    unsigned short* cleaned = nullptr;  // A: the cleaned picture, later the composed result
    unsigned short* chalk = nullptr;    // C: chalk colours at full brightness
    unsigned short* edges = nullptr;    // E
    unsigned short* marks = nullptr;    // M
    float* edgeTable = nullptr;         // T
    int bleach = 16384;                 // Bq = trunc(b 16384)
    float exponent = 0.5f;              // E of the edge response
    float reach = 7.0f;                 // Rm, pixels
    float boardMix = 0.0f;              // m
    float board[3] = {0.05f, 0.25f, 0.2f};
    float textureScale = 12.0f;         // S
    const unsigned char* paper = nullptr;
    int paperWidth = 0;
    int paperHeight = 0;
    float markFactor = 1.0f;            // 1 / f
    unsigned short* largest = nullptr;  // the largest mark after the paper, raised by the bands
    unsigned short* result = nullptr;   // where the composition goes: A, or the destination without a blend
    bool vector = false;                // chalk colours and composition eight pixels at a time
};

#if MP_HAVE_VECTOR_KERNELS
// chalkPixels() of the first whole groups of eight of pixels first..end - 1, the same operations in the
// same order; returns the first pixel it left.
MP_TARGET_AVX2 size_t chalk8(const State& s, size_t first, size_t end)
{
    const __m256i lift = _mm256_set1_epi32(s.bleach * 65535);
    const __m256i keep = _mm256_set1_epi32(16384 - s.bleach), one = _mm256_set1_epi32(1);
    const __m256 full = _mm256_set1_ps(65535.0f);
    size_t i = first;
    for (; i + 8 <= end; i += 8) {
        const MP_RgbPixels8 px = MP_RgbLoad8(s.cleaned + i * 3);
        __m256 v[3];
        for (int k = 0; k < 3; ++k) {
            const __m256i in = _mm256_cvtepu16_epi32(MP_RgbChannel16(px, k));
            const __m256i mixed = _mm256_srai_epi32(_mm256_add_epi32(lift, _mm256_mullo_epi32(in, keep)), 14);
            v[k] = _mm256_cvtepi32_ps(_mm256_add_epi32(mixed, one));
        }
        const __m256 length = _mm256_sqrt_ps(_mm256_add_ps(
            _mm256_add_ps(_mm256_mul_ps(v[0], v[0]), _mm256_mul_ps(v[1], v[1])), _mm256_mul_ps(v[2], v[2])));
        __m256 d[3];
        for (int k = 0; k < 3; ++k)
            d[k] = _mm256_div_ps(v[k], length);
        const __m256 scale = _mm256_div_ps(full, _mm256_max_ps(d[0], _mm256_max_ps(d[1], d[2])));
        MP_RgbStore8(s.chalk + i * 3, MP_RgbClamped16(_mm256_mul_ps(d[0], scale)),
                     MP_RgbClamped16(_mm256_mul_ps(d[1], scale)), MP_RgbClamped16(_mm256_mul_ps(d[2], scale)));
    }
    return i;
}

// The channel sums of eight pixels from pixel x of an interleaved row.
MP_TARGET_AVX2 inline __m256i channelSums8(const unsigned short* row, int x)
{
    const MP_RgbPixels8 px = MP_RgbLoad8(row + static_cast<size_t>(x) * 3);
    return _mm256_add_epi32(_mm256_add_epi32(_mm256_cvtepu16_epi32(MP_RgbChannel16(px, 0)),
                                             _mm256_cvtepu16_epi32(MP_RgbChannel16(px, 1))),
                            _mm256_cvtepu16_epi32(MP_RgbChannel16(px, 2)));
}

// edgeBand's pixels from x in whole groups of eight whose right neighbours lie before `end` (no clamped
// column); returns the first pixel it left. The spread's quotient by 3 is trunc(n / 3) in float, exact for
// n below 2^24 (here at most 196605).
MP_TARGET_AVX2 int edges8(const State& s, const unsigned short* const rows[3], unsigned short* out, int x, int end)
{
    const __m256 three = _mm256_set1_ps(3.0f);
    for (; x + 8 <= end; x += 8) {
        const __m256i centre = channelSums8(rows[1], x);
        __m256i spread = _mm256_setzero_si256();
        for (int r = 0; r < 3; ++r)
            for (int c = -1; c <= 1; ++c)
                spread = _mm256_add_epi32(spread,
                                          _mm256_abs_epi32(_mm256_sub_epi32(centre, channelSums8(rows[r], x + c))));
        const __m256i index =
            _mm256_cvttps_epi32(_mm256_div_ps(_mm256_cvtepi32_ps(_mm256_srai_epi32(spread, 3)), three));
        const __m256i v = _mm256_cvttps_epi32(_mm256_i32gather_ps(s.edgeTable, index, 4));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x),
                         _mm_packus_epi32(_mm256_castsi256_si128(v), _mm256_extracti128_si256(v, 1)));
    }
    return x;
}

// composeBand's pixels first..end - 1 in whole groups of eight; returns the first pixel it left.
MP_TARGET_AVX2 size_t compose8(const State& s, size_t first, size_t end)
{
    const __m256 factor = _mm256_set1_ps(s.markFactor), unit = _mm256_set1_ps(1.0f / 65535.0f);
    const __m256 m = _mm256_set1_ps(s.boardMix), one = _mm256_set1_ps(1.0f);
    const __m256 rest = _mm256_set1_ps(1.0f - s.boardMix);
    __m256 board[3];
    for (int ch = 0; ch < 3; ++ch)
        board[ch] = _mm256_mul_ps(_mm256_set1_ps(s.board[ch] * 65535.0f), rest);
    size_t i = first;
    for (; i + 8 <= end; i += 8) {
        const __m128i raw = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s.marks + i));
        const __m256 marks = _mm256_cvtepi32_ps(_mm256_cvtepu16_epi32(raw));
        const __m128i mark = MP_RgbClamped16(_mm256_mul_ps(marks, factor));
        const __m256 k = _mm256_mul_ps(_mm256_cvtepi32_ps(_mm256_cvtepu16_epi32(mark)), unit);
        const __m256 keep = _mm256_sub_ps(one, k);
        const MP_RgbPixels8 in = MP_RgbLoad8(s.source + i * 3);
        const MP_RgbPixels8 c = MP_RgbLoad8(s.chalk + i * 3);
        __m128i o[3];
        for (int ch = 0; ch < 3; ++ch) {
            const __m256 mixed = _mm256_add_ps(_mm256_mul_ps(MP_RgbChannel(in, ch), m), board[ch]);
            o[ch] = MP_RgbClamped16(
                _mm256_add_ps(_mm256_mul_ps(mixed, keep), _mm256_mul_ps(MP_RgbChannel(c, ch), k)));
        }
        MP_RgbStore8(s.result + i * 3, o[0], o[1], o[2]);
    }
    return i;
}
#endif

// v = s moved towards white by the bleach and raised by 1; the chalk is v's direction at full brightness.
// Pixels first..end - 1.
void chalkPixels(const State& s, size_t first, size_t end)
{
    const int q = s.bleach;
#if MP_HAVE_VECTOR_KERNELS
    if (s.vector)
        first = chalk8(s, first, end);
#endif
    for (size_t i = first; i < end; ++i) {
        const unsigned short* in = s.cleaned + i * 3;
        unsigned short* out = s.chalk + i * 3;
        float v[3];
        for (int k = 0; k < 3; ++k)
            v[k] = static_cast<float>(((q * 65535 + in[k] * (16384 - q)) >> 14) + 1);
        const float length = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
        const float d[3] = {v[0] / length, v[1] / length, v[2] / length};
        const float scale = 65535.0f / std::fmax(d[0], std::fmax(d[1], d[2]));
        for (int k = 0; k < 3; ++k)
            out[k] = artframe::clampSample(d[k] * scale);
    }
}

// T[i] = max(0, (i / 65535)^E - 0.2) / 0.8 x 65535: responses below a fifth of the range vanish.
void edgeTableBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    for (int i = t.first_row; i < t.end_row; ++i) {
        const float v = std::pow(static_cast<float>(i) * (1.0f / 65535.0f), s.exponent) - 0.2f;
        s.edgeTable[i] = (v > 0.0f ? v : 0.0f) / 0.8f * 65535.0f;
    }
}

// E = T[(sum over the 8 neighbours of |S0 - Sn|) >> 3 / 3], S the channel sum, neighbours clamped; with it
// the chalk colours of the rows and their marks cleared.
void edgeBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const int width = s.width;
    const size_t rowLength = static_cast<size_t>(width) * 3;
    chalkPixels(s, static_cast<size_t>(t.first_row) * width, static_cast<size_t>(t.end_row) * width);
    std::memset(s.marks + static_cast<size_t>(t.first_row) * width, 0,
                static_cast<size_t>(t.end_row - t.first_row) * width * sizeof(unsigned short));
    for (int y = t.first_row; y < t.end_row; ++y) {
        const unsigned short* rows[3] = {s.cleaned + rowLength * (y > 0 ? y - 1 : 0), s.cleaned + rowLength * y,
                                         s.cleaned + rowLength * (y + 1 < s.height ? y + 1 : y)};
        unsigned short* out = s.edges + static_cast<size_t>(y) * width;
        auto edge = [&](int x) {
            const int columns[3] = {x > 0 ? x - 1 : 0, x, x + 1 < width ? x + 1 : x};
            auto sum = [&](int r, int c) {
                const unsigned short* p = rows[r] + static_cast<size_t>(columns[c]) * 3;
                return p[0] + p[1] + p[2];
            };
            const int centre = sum(1, 1);
            int spread = 0;
            for (int r = 0; r < 3; ++r)
                for (int c = 0; c < 3; ++c)
                    spread += std::abs(centre - sum(r, c));
            out[x] = static_cast<unsigned short>(s.edgeTable[(spread >> 3) / 3]);
        };
        int x = 0;
#if MP_HAVE_VECTOR_KERNELS
        if (s.vector && width > 2) {
            edge(0);
            x = edges8(s, rows, out, 1, width - 1);
        }
#endif
        for (; x < width; ++x)
            edge(x);
    }
}

// Every edge pixel of strength u lays a cone of radius r = trunc(u / 65535 Rm) and height u.
void markBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const int width = s.width;
    const int height = s.height;
    for (int y = t.first_row; y < t.end_row; ++y)
        for (int x = 0; x < width; ++x) {
            const unsigned short u = s.edges[static_cast<size_t>(y) * width + x];
            const int r = static_cast<int>(static_cast<float>(u) * (1.0f / 65535.0f) * s.reach);
            if (r <= 0)
                continue;
            const float inverse = 1.0f / static_cast<float>(r * r);
            for (int dy = -r + 1; dy < r; ++dy) {
                const int row = y + dy;
                if (row < 0 || row >= height)
                    continue;
                unsigned short* line = s.marks + static_cast<size_t>(row) * width;
                for (int dx = -r + 1; dx < r; ++dx) {
                    const int column = x + dx;
                    const int d = dx * dx + dy * dy;
                    if (column < 0 || column >= width || d >= r * r)
                        continue;
                    const float v = (1.0f - static_cast<float>(d) * inverse) * u;
                    drawn::raise(line[column], static_cast<unsigned short>(v));
                }
            }
        }
}

// The paper: M = ((g >> 2) M) >> 14, g the grey of the texture scaled so that the longer image side spans
// S texture widths, centred (MP_tex2D8intSeemlessGrey); the band's largest mark raises the shared one. The
// wrapped columns and weights are the same for every row, so the band finds them once.
void paperBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const float longer = static_cast<float>(s.width > s.height ? s.width : s.height);
    const float w = static_cast<float>(s.paperWidth);
    const float h = static_cast<float>(s.paperHeight);
    const float stepX = w * s.textureScale / longer;
    static thread_local std::vector<int> columns;
    columns.resize(static_cast<size_t>(s.width) * 3);
    float tx = -0.5f * w * s.textureScale;
    for (int x = 0; x < s.width; ++x, tx += stepX) {
        const float wrapped = MP_wrapCoord(tx, s.paperWidth);
        const int x0 = MP_wrapIndex(wrapped, s.paperWidth);
        columns[3 * static_cast<size_t>(x)] = x0;
        columns[3 * static_cast<size_t>(x) + 1] = MP_wrapNext(x0, s.paperWidth);
        columns[3 * static_cast<size_t>(x) + 2] = MP_fractionWeight(wrapped);
    }
    unsigned short largest = 0;
    for (int y = t.first_row; y < t.end_row; ++y) {
        const float ty = MP_wrapCoord((static_cast<float>(y) / longer - 0.5f) * h * s.textureScale, s.paperHeight);
        const int y0 = MP_wrapIndex(ty, s.paperHeight);
        const int y1 = MP_wrapNext(y0, s.paperHeight);
        const int wy = MP_fractionWeight(ty);
        unsigned short* line = s.marks + static_cast<size_t>(y) * s.width;
        const int* column = columns.data();
        for (int x = 0; x < s.width; ++x, column += 3) {
            const MP_BilinearTaps taps = MP_makeTaps(column[0], column[1], y0, y1, s.paperWidth, column[2], wy);
            const int g = MP_bilinear8(s.paper, taps, 1);
            line[x] = static_cast<unsigned short>(((g >> 2) * line[x]) >> 14);
            largest = line[x] > largest ? line[x] : largest;
        }
    }
    drawn::raise(*s.largest, largest);
}

// A = (source m + board (1 - m)) (1 - k) + chalk k, k the mark normalised: trunc(M / f), f = the largest
// mark / 65535. Each pixel is read before it is written, so the result may be the source.
void composeBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    size_t first = static_cast<size_t>(t.first_row) * s.width;
    const size_t end = static_cast<size_t>(t.end_row) * s.width;
    const float m = s.boardMix;
#if MP_HAVE_VECTOR_KERNELS
    if (s.vector)
        first = compose8(s, first, end);
#endif
    for (size_t i = first; i < end; ++i) {
        const unsigned short mark = artframe::clampSample(static_cast<float>(s.marks[i]) * s.markFactor);
        const float k = static_cast<float>(mark) * (1.0f / 65535.0f);
        const unsigned short* in = s.source + i * 3;
        const unsigned short* c = s.chalk + i * 3;
        unsigned short* out = s.result + i * 3;
        for (int ch = 0; ch < 3; ++ch)
            out[ch] = artframe::clampSample((in[ch] * m + s.board[ch] * 65535.0f * (1.0f - m)) * (1.0f - k) +
                                            c[ch] * k);
    }
}

}  // namespace chalk

int MP_calcPixelChalkPaint(int width, int height, unsigned short* source, unsigned short* destination,
                           int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params)
{
    int result;
    const uint64_t pixels = MP_FramePixels(width, height);
    if (MP_FrameSizeDone(pixels, &result))
        return result;
    // Paper texture index t = trunc(3 v + 0.05), slot 510 + t, 8-bit.
    const int index = artframe::wholeNumber(artframe::unit(params->p[0][0]) * 3.0f + 0.05f, 0, 3);
    const int slot = chalk::kFirstSlot + index;
    const auto* paper = static_cast<const unsigned char*>(MP_GetTextureData(slot));
    if (!paper || MP_GetTextureBytesPerPixel(slot) != 3)
        return MP_OUTOFMEMORY;
    static thread_local MP_FrameBlock cleanedBlock, chalkBlock, edgeBlock, markBlock;
    auto* cleaned = static_cast<unsigned short*>(cleanedBlock.get(pixels * 6));
    auto* colours = cleaned ? static_cast<unsigned short*>(chalkBlock.get(pixels * 6)) : nullptr;
    auto* edges = colours ? static_cast<unsigned short*>(edgeBlock.get(pixels * 2)) : nullptr;
    auto* marks = edges ? static_cast<unsigned short*>(markBlock.get(pixels * 2)) : nullptr;
    if (!marks)
        return MP_OUTOFMEMORY;

    // The cleaning: full strength, a mask curve of 1, no blend, no shapes. A cleaning that fails ends the
    // operator (the destination untouched) instead of drawing from an unwritten picture; a cancelled one
    // ends it with its MP_CANCELLED.
    MP_Params cleaning = *params;
    cleaning.p[0][0] = 1.0f;
    for (int i = 0; i < 6; ++i) {
        cleaning.p[1][2 * i] = 0.2f * static_cast<float>(i);
        cleaning.p[1][2 * i + 1] = 1.0f;
    }
    cleaning.p[2][0] = 0.0f;
    cleaning.p[2][1] = 100.0f;
    std::memset(cleaning.p[3], 0, sizeof(cleaning.p[3]));
    if (const int r = MP_calcPixelDeNoiseMinMax(width, height, source, cleaned, sourceBytesPerPixel,
                                                destinationBytesPerPixel, &cleaning);
        r != MP_SUCCESS)
        return r == MP_CANCELLED ? MP_CANCELLED : MP_OUTOFMEMORY;

    chalk::State s;
    if (MP_FramePrepareBlend(s, width, height, params, MP_GetKernelBlocks(__func__)) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_FrameSetImages(s, width, height, source, destination, params);
    s.cleaned = cleaned;
    s.chalk = colours;
    s.edges = edges;
    s.marks = marks;
    s.edgeTable = MP_RunTable<chalk::State, 0, float, 65536>();
    const float detail = artframe::unit(params->p[1][0]);
    const float fineness = artframe::unit(params->p[2][0]);
    s.exponent = (1.0f - std::sqrt(detail)) * 0.65f + 0.25f;
    const float longer = static_cast<float>(width > height ? width : height);
    s.reach = std::fmax(7.0f, 0.02f * longer) * ((1.0f - fineness) * 0.5f + 0.5f);
    s.textureScale = (fineness * 20.0f + 2.0f) * (index == 1 || index == 2 ? 0.4f : 1.0f);
    s.bleach = static_cast<int>(artframe::unit(params->p[3][0]) * 16384.0f);
    s.boardMix = artframe::unit(params->p[4][0]);
    for (int k = 0; k < 3; ++k)
        s.board[k] = artframe::unit(params->p[5][2 + k]);
    s.paper = paper;
    s.paperWidth = MP_GetTextureWidth(slot);
    s.paperHeight = MP_GetTextureHeight(slot);
    unsigned short largest = 0;
    s.largest = &largest;
    s.result = s.blend ? cleaned : destination;
    s.vector = MP_VectorLevelNow() >= MP_VECTOR_AVX2;

    const TaskFuncParams task = MP_FrameTask(s);
    MP_FrameRunValueBands(chalk::edgeTableBand, task, MP_FrameValueSlices());
    if ((result = artframe::runStandardPasses(chalk::edgeBand, task, height, artframe::kProgressNever)) != MP_SUCCESS)
        return result;
    if ((result = artframe::runStandardPasses(chalk::markBand, task, height, artframe::kProgressEveryPass)) !=
        MP_SUCCESS)
        return result;
    if ((result = artframe::runStandardPasses(chalk::paperBand, task, height, artframe::kProgressNever)) != MP_SUCCESS)
        return result;
    s.markFactor = 1.0f / (largest > 0 ? static_cast<float>(largest) / 65535.0f : 0.001f);
    if ((result = artframe::runStandardPasses(chalk::composeBand, task, height, artframe::kProgressNever)) !=
        MP_SUCCESS)
        return result;
    if (!s.blend)
        return MP_SUCCESS;
    s.table = cleaned;
    return artframe::runStandardPasses(MP_BlendBandC7, MP_FrameTask(s), height, artframe::kProgressNever);
}
