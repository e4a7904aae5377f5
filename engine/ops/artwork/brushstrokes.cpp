// Brush strokes and watercolour strokes: a stroke texture stamped on a jittered grid in layers from large
// to small. Each stamp takes the mean source colour under the stroke's shape (texels whose coverage, the
// high byte of the second sample, is at least 4) and lays it over the canvas with that coverage K and the
// colour strength D (of 16384): o' = (o (256 - K) + K ((8 c D + o (16384 - D)) >> 14)) >> 8, c being the
// mean of the channels shifted right by 3. The brush strokes paint over a copy of the picture and may light
// it as a relief with the wax paint driver; the watercolour strokes paint on white paper, each layer only
// where the picture's detail mask lies in the layer's window, so large strokes fill calm areas and small
// strokes detailed ones.
//
// The stamp positions come from a jitter table indexed by a hash of the grid point, so every band finds the
// same stamps without drawing random numbers. The colours come from the read-only source, so the layers
// between two progress reports run together, in two passes over the same row bands: the first sums the
// source under each stamp's rows within the band (a stamp's colour is summed once, however many bands it
// reaches, and the work follows the rows), the second adds up a stamp's band sums into its colour and
// paints the band's rows of it, layer by layer and stamp by stamp in grid order, while the band's rows
// stay in the cache. Integer sums do not depend on their order, so the result does not depend on the band
// split. The texture row and column of a stamp pixel, trunc(d n / 2 s), are laid out once per layer as a
// coverage map of the stamp's rows, and each map row as its runs of covered columns.
//
// A band sums under its stamps from running sums of its source rows: a stamp row's sum is one difference
// per covered run, so summing no longer grows with the stamp's width. The painting takes eight pixels at a
// time on AVX2 machines, in exact integer arithmetic, so every vector level gives the same bits; the plain
// loop takes rows narrower than eight and machines without AVX2.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "engine/core/codes.h"
#include "engine/core/mathutil.h"
#include "engine/core/params.h"
#include "engine/core/progress.h"
#include "engine/core/settings/render_inputs.h"
#include "engine/core/settings/record.h"
#include "engine/core/tables.h"
#include "engine/core/tasks.h"
#include "engine/core/texslots.h"
#include "engine/core/vectorclones.h"
#include "engine/ops/artwork/brushstrokes.h"
#include "engine/ops/artwork/drivers.h"
#include "engine/ops/artwork/frame.h"
#include "engine/ops/colour/drivers.h"
#include "engine/ops/frame/opframe.h"
#include "engine/ops/frame/rgblanes.h"
#include "engine/ops/masks/mask_core.h"

namespace brushstrokes {

// One band's sums under one stamp: the three channels shifted right by 3 and the covered pixel count.
struct Sums {
    int64_t channel[3];
    int64_t count;
};

// One layer's stamps: their size, grid, jitter and coverage map, and where their band sums go.
struct Layer {
    int* jitter = nullptr;  // 65536 offsets in [jitterLow, jitterLow + jitterRange)
    int jitterLow = 0, jitterRange = 1;
    int size = 1;      // s: a stamp covers 2 s x 2 s pixels
    int gridStep = 2;  // 2 s, or s / 2 for the watercolour strokes
    // Watercolour: a stamp is painted only when the mask at its grid point lies in [low, high).
    int low = 0, high = 0;
    // The coverage map: coverRows[d] is stamp row d's coverage, 2 s bytes, one per stamp column. Map row r
    // holds texel row mapTexelRows[r] at the texel columns mapColumns (sample offsets, 2 s of them).
    const unsigned char* const* coverRows = nullptr;
    unsigned char* map = nullptr;
    const int* mapTexelRows = nullptr;
    const int* mapColumns = nullptr;
    int mapRows = 0;
    // The covered runs of map row r from runs + r * runStride: their count, then each run's first and end
    // stamp columns, left to right.
    int* runs = nullptr;
    int runStride = 1;
    const int* const* coverRuns = nullptr;  // coverRuns[d]: the runs of stamp row d's map row
    int columns = 0, gridRows = 0;
    // The grid rows run now; every stamp keeps bandsPerStamp band sums.
    int firstGridRow = 0, endGridRow = 0, bandsPerStamp = 1;
    Sums* sums = nullptr;
};

// Layers that run together: those between two progress reports.
constexpr int kLayersAtOnce = 4;

struct State : MP_BandState {
    const unsigned short* texture = nullptr;  // 16-bit RGB stroke picture; coverage = sample 1 >> 8
    int textureWidth = 1, textureHeight = 1;
    unsigned short* canvas = nullptr;
    int strength = 0;  // D, of 16384
    const unsigned short* mask = nullptr;  // watercolour: the detail mask
    Layer layers[kLayersAtOnce];
    int firstLayer = 0, endLayer = 1;  // the layers that run now
    // The image rows from rowsStart run in bands of bandRows.
    int rowsStart = 0, bandRows = 1;
    bool vector = false;  // the stamp rows take eight pixels at a time
};

// A stamp's centre and its rows and columns inside the picture.
struct Stamp {
    int cx, cy, top, bottom, left, right;
};

// The stamp of grid point (column, row), or false when the mask skips it or it lies outside the picture.
// The grid runs every gridStep from -s; each point's stamp is moved by the jitter table at its hash.
inline bool stampAt(const State& s, const Layer& layer, int column, int row, Stamp* stamp)
{
    const int size = layer.size;
    const int tx = -size + column * layer.gridStep;
    const int ty = -size + row * layer.gridStep;
    if (s.mask) {
        const int my = ty < 0 ? 0 : (ty < s.height ? ty : s.height - 1);
        const int mx = tx < 0 ? 0 : (tx < s.width ? tx : s.width - 1);
        const int m = s.mask[static_cast<size_t>(my) * static_cast<size_t>(s.width) + mx];
        if (m < layer.low || m >= layer.high)
            return false;
    }
    // The hash, truncated and taken modulo 65536 (the sine table's index rule).
    const float h = static_cast<float>(tx) * 0.1415926f * 17.0f + static_cast<float>(ty) * 0.71281826f * 31.0f;
    const unsigned short i = MP_SineIndex(h);
    const int cx = tx + layer.jitter[i], cy = ty + layer.jitter[65535 - i];
    stamp->cx = cx;
    stamp->cy = cy;
    stamp->top = cy - size > 0 ? cy - size : 0;
    stamp->bottom = cy + size < s.height ? cy + size : s.height;
    stamp->left = cx - size > 0 ? cx - size : 0;
    stamp->right = cx + size < s.width ? cx + size : s.width;
    return stamp->bottom > stamp->top && stamp->right > stamp->left;
}

// One row of a stamp: n pixels from `in`, with their coverage bytes.
void addRowPlain(const unsigned short* in, const unsigned char* cover, int n, Sums& sums)
{
    for (int x = 0; x < n; ++x, in += 3) {
        if (cover[x] < 4)
            continue;
        sums.channel[0] += in[0] >> 3;
        sums.channel[1] += in[1] >> 3;
        sums.channel[2] += in[2] >> 3;
        ++sums.count;
    }
}

void paintRowPlain(unsigned short* out, const unsigned char* cover, int n, const int64_t* colour, int64_t d)
{
    for (int x = 0; x < n; ++x, out += 3) {
        const int64_t k = cover[x];
        if (k < 4)
            continue;
        for (int c = 0; c < 3; ++c) {
            const int64_t o = out[c];
            const int64_t mixed = (8 * colour[c] * d + o * (16384 - d)) >> 14;
            out[c] = static_cast<unsigned short>((o * (256 - k) + k * mixed) >> 8);
        }
    }
}

#if MP_HAVE_VECTOR_KERNELS
// Lanes from index 8 - m on: the first m lanes clear, the others set, for the last eight pixels of a row,
// whose first m pixels were taken already.
alignas(16) constexpr int16_t kFreshLanes[16] = {0, 0, 0, 0, 0, 0, 0, 0, -1, -1, -1, -1, -1, -1, -1, -1};

MP_TARGET_AVX2 inline __m128i freshLanes(int taken)
{
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(kFreshLanes + 8 - taken));
}

// Rows [from, to) of a stamp painted eight pixels at a time, with o (256 - K) + K m written as
// 256 o + K (m - o). Every intermediate fits 32 bits: 8 c D and o (16384 - D) are each below 2^30, and the
// mixed value m stays within 0 .. 65535.
MP_TARGET_AVX2 void paintRowsVector(const State& s, const Layer& layer, const Stamp& st, int from, int to,
                                    const int64_t* colour)
{
    const size_t width = static_cast<size_t>(s.width);
    const int n = st.right - st.left;
    const int column = st.left - (st.cx - layer.size);
    const int d = s.strength;
    const __m256i laid[3] = {_mm256_set1_epi32(static_cast<int>(8 * colour[0] * d)),
                             _mm256_set1_epi32(static_cast<int>(8 * colour[1] * d)),
                             _mm256_set1_epi32(static_cast<int>(8 * colour[2] * d))};
    const __m256i kept = _mm256_set1_epi32(16384 - d);
    const __m128i three = _mm_set1_epi16(3);
    for (int y = from; y < to; ++y) {
        const unsigned char* cover = layer.coverRows[y - (st.cy - layer.size)] + column;
        unsigned short* out = s.canvas + (width * y + st.left) * 3;
        if (n < 8) {
            paintRowPlain(out, cover, n, colour, d);
            continue;
        }
        // Eight pixels at a time; the last eight end at the row's end and keep the pixels painted already.
        for (int x = 0; x < n;) {
            const int at = x + 8 <= n ? x : n - 8;
            const __m128i fresh = freshLanes(x - at);
            x = at + 8;
            const __m128i k16 = _mm_cvtepu8_epi16(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(cover + at)));
            const __m128i covered = _mm_and_si128(_mm_cmpgt_epi16(k16, three), fresh);
            if (_mm_testz_si128(covered, covered))
                continue;
            const MP_RgbPixels8 p = MP_RgbLoad8(out + 3 * at);
            const __m256i k = _mm256_cvtepu16_epi32(k16);
            __m128i painted[3];
            for (int c = 0; c < 3; ++c) {
                const __m128i o16 = MP_RgbChannel16(p, c);
                const __m256i o = _mm256_cvtepu16_epi32(o16);
                const __m256i mixed = _mm256_srli_epi32(_mm256_add_epi32(laid[c], _mm256_mullo_epi32(o, kept)), 14);
                const __m256i v = _mm256_srli_epi32(
                    _mm256_add_epi32(_mm256_slli_epi32(o, 8), _mm256_mullo_epi32(k, _mm256_sub_epi32(mixed, o))), 8);
                const __m128i v16 = _mm_packus_epi32(_mm256_castsi256_si128(v), _mm256_extracti128_si256(v, 1));
                painted[c] = _mm_blendv_epi8(o16, v16, covered);
            }
            MP_RgbStore8(out + 3 * at, painted[0], painted[1], painted[2]);
        }
    }
}
#endif

// The band sums of rows [from, to) of a stamp, pixel by pixel: for a band without its row sums.
void addRows(const State& s, const Layer& layer, const Stamp& st, int from, int to, Sums& sums)
{
    const size_t width = static_cast<size_t>(s.width);
    const int column = st.left - (st.cx - layer.size);
    for (int y = from; y < to; ++y)
        addRowPlain(s.source + (width * y + st.left) * 3, layer.coverRows[y - (st.cy - layer.size)] + column,
                    st.right - st.left, sums);
}

// Running sums of a band's rows: entry (y, x, c) of a row of 3 (W + 1) entries is the sum of channel c
// shifted right by 3 over the row's columns before x, in 32 bits that wrap. The difference of two entries
// is exact while the true sum between them stays below 2^32, that is over at most 2^19 columns.
constexpr int kColumnsPerDifference = 1 << 19;

void sumRows(const State& s, int first, int end, uint32_t* out)
{
    const size_t width = static_cast<size_t>(s.width);
    for (int y = first; y < end; ++y) {
        const unsigned short* in = s.source + width * static_cast<size_t>(y) * 3;
        uint32_t a = 0, b = 0, c = 0;
        out[0] = out[1] = out[2] = 0;
        out += 3;
        for (size_t x = 0; x < width; ++x, in += 3, out += 3) {
            a += in[0] >> 3u, b += in[1] >> 3u, c += in[2] >> 3u;
            out[0] = a, out[1] = b, out[2] = c;
        }
    }
}

// The band sums of rows [from, to) of a stamp from the band's running sums (rows from sumsFirst on): per
// stamp row, one difference per covered run within the picture's columns. The sums build up in registers
// and are stored once: the stamps' sums lie far apart, and adding to them in place would wait on each.
Sums runSums(const State& s, const Layer& layer, const Stamp& st, int from, int to, const uint32_t* rowSums,
             int sumsFirst)
{
    int64_t c0 = 0, c1 = 0, c2 = 0, count = 0;
    const size_t stride = (static_cast<size_t>(s.width) + 1) * 3;
    const int column = st.left - (st.cx - layer.size);
    const int endColumn = column + (st.right - st.left);
    for (int y = from; y < to; ++y) {
        const int* runs = layer.coverRuns[y - (st.cy - layer.size)];
        const uint32_t* row = rowSums + static_cast<size_t>(y - sumsFirst) * stride;
        for (int r = 0; r < runs[0]; ++r) {
            const int a = std::max(runs[1 + 2 * r], column);
            const int b = std::min(runs[2 + 2 * r], endColumn);
            if (runs[1 + 2 * r] >= endColumn)
                break;
            if (a >= b)
                continue;
            count += b - a;
            for (int x = st.left + (a - column), x1 = st.left + (b - column); x < x1;) {
                const int xe = std::min(x1, x + kColumnsPerDifference);
                const uint32_t* p0 = row + 3 * static_cast<size_t>(x);
                const uint32_t* p1 = row + 3 * static_cast<size_t>(xe);
                c0 += static_cast<uint32_t>(p1[0] - p0[0]);
                c1 += static_cast<uint32_t>(p1[1] - p0[1]);
                c2 += static_cast<uint32_t>(p1[2] - p0[2]);
                x = xe;
            }
        }
    }
    return Sums{{c0, c1, c2}, count};
}

void paintRows(const State& s, const Layer& layer, const Stamp& st, int from, int to, const int64_t* colour)
{
#if MP_HAVE_VECTOR_KERNELS
    if (s.vector) {
        paintRowsVector(s, layer, st, from, to, colour);
        return;
    }
#endif
    const size_t width = static_cast<size_t>(s.width);
    const int column = st.left - (st.cx - layer.size);
    for (int y = from; y < to; ++y)
        paintRowPlain(s.canvas + (width * y + st.left) * 3, layer.coverRows[y - (st.cy - layer.size)] + column,
                      st.right - st.left, colour, s.strength);
}

// The band that holds image row y.
inline int bandOf(const State& s, int y) { return (y - s.rowsStart) / s.bandRows; }

// Calls f(stamp, sums, from, to) for the layer's stamps that reach the band's rows, in grid order; sums are
// the stamp's band sums.
template <class F>
void forStampsInBand(const State& s, const Layer& layer, const TaskFuncParams& t, F&& f)
{
    const int size = layer.size;
    for (int row = layer.firstGridRow; row < layer.endGridRow; ++row) {
        // The centres of this grid row lie in ty + [jitterLow, jitterLow + jitterRange).
        const int ty = -size + row * layer.gridStep;
        if (ty + layer.jitterLow - size >= t.end_row ||
            ty + layer.jitterLow + layer.jitterRange - 1 + size <= t.first_row)
            continue;
        Sums* sums = layer.sums + static_cast<size_t>(row - layer.firstGridRow) * static_cast<size_t>(layer.columns) *
                                      static_cast<size_t>(layer.bandsPerStamp);
        for (int column = 0; column < layer.columns; ++column, sums += layer.bandsPerStamp) {
            Stamp st;
            if (!stampAt(s, layer, column, row, &st))
                continue;
            const int from = st.top > t.first_row ? st.top : t.first_row;
            const int to = st.bottom < t.end_row ? st.bottom : t.end_row;
            if (from < to)
                f(st, sums, from, to);
        }
    }
}

// First pass: the band's sums under every stamp that reaches it, layer by layer, from the band's running
// row sums (pixel by pixel when they cannot be had).
void sumBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    // Sized for the bands of the whole picture, the largest a run has, so the block grows once.
    static thread_local MP_FrameBlock rowSumsBlock;
    const int64_t rows = std::max<int64_t>(t.end_row - t.first_row, (s.height + t.band_count - 1) / t.band_count);
    auto* rowSums = static_cast<uint32_t*>(
        rowSumsBlock.get(static_cast<uint64_t>(rows) * (static_cast<uint64_t>(s.width) + 1) * 3 * sizeof(uint32_t)));
    if (rowSums)
        sumRows(s, t.first_row, t.end_row, rowSums);
    for (int i = s.firstLayer; i < s.endLayer; ++i) {
        const Layer& layer = s.layers[i];
        forStampsInBand(s, layer, t, [&](const Stamp& st, Sums* sums, int from, int to) {
            Sums& band = sums[t.band_index - bandOf(s, st.top)];
            if (rowSums) {
                band = runSums(s, layer, st, from, to, rowSums, t.first_row);
            } else {
                band = Sums{{0, 0, 0}, 0};
                addRows(s, layer, st, from, to, band);
            }
        });
    }
}

// Second pass: every stamp's colour from the sums of all bands it reaches, painted on the band's rows,
// layer by layer.
void paintBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    for (int i = s.firstLayer; i < s.endLayer; ++i) {
        const Layer& layer = s.layers[i];
        forStampsInBand(s, layer, t, [&s, &layer](const Stamp& st, const Sums* sums, int from, int to) {
            int64_t total[4] = {0, 0, 0, 0};
            for (int b = 0, bands = bandOf(s, st.bottom - 1) - bandOf(s, st.top); b <= bands; ++b) {
                total[0] += sums[b].channel[0];
                total[1] += sums[b].channel[1];
                total[2] += sums[b].channel[2];
                total[3] += sums[b].count;
            }
            if (total[3] == 0)
                return;
            const int64_t colour[3] = {total[0] / total[3], total[1] / total[3], total[2] / total[3]};
            paintRows(s, layer, st, from, to, colour);
        });
    }
}

// The stroke picture of a slot: 16-bit RGB, or null when the slot is empty or holds another layout.
const unsigned short* strokeTexture(int slot, int* width, int* height)
{
    *width = MP_GetTextureWidth(slot);
    *height = MP_GetTextureHeight(slot);
    if (MP_GetTextureBytesPerPixel(slot) != 6 || *width < 1 || *height < 1)
        return nullptr;
    return static_cast<const unsigned short*>(MP_GetTextureData(slot));
}

// The seed 0x12345678 advanced by n rounds of two draws.
void seed(int rounds)
{
    MP_SetRandomSeed(0x12345678);
    for (int i = 0; i < rounds; ++i) {
        const int r1 = MP_Random();
        const int r2 = MP_Random();
        MP_SetRandomSeed(((r1 & 0x7fff) << 16) + (r2 & 0x7fff));
    }
}

#if MP_HAVE_VECTOR_KERNELS
// The jitter table from eight interleaved runs of the engine's generator, each stepping eight draws at a
// time; returns the generator's state after the table's last draw. A draw r below 2^15 and a divisor below
// 2^15 + 1 divide exactly in single precision, and r % range = r % 32768 = r for a range beyond 32767.
static_assert(MP_TABLE_SIZE % 8 == 0);

MP_TARGET_AVX2 uint32_t fillJitterVector(int* table, uint32_t state, int range, int low)
{
    constexpr uint32_t kMultiplier = 214013u, kIncrement = 2531011u;
    alignas(32) uint32_t first[8];
    uint32_t multiplier = 1, increment = 0;
    for (int j = 0; j < 8; ++j) {
        state = state * kMultiplier + kIncrement;
        first[j] = state;
        multiplier *= kMultiplier;
        increment = increment * kMultiplier + kIncrement;
    }
    const int divisor = range < 32768 ? range : 32768;
    const __m256i step = _mm256_set1_epi32(static_cast<int>(multiplier));
    const __m256i add = _mm256_set1_epi32(static_cast<int>(increment));
    const __m256i bits = _mm256_set1_epi32(0x7FFF);
    const __m256i whole = _mm256_set1_epi32(divisor);
    const __m256 wholeFloat = _mm256_set1_ps(static_cast<float>(divisor));
    const __m256i shift = _mm256_set1_epi32(low);
    __m256i states = _mm256_load_si256(reinterpret_cast<const __m256i*>(first));
    __m256i last = states;
    for (int i = 0; i < MP_TABLE_SIZE; i += 8) {
        const __m256i r = _mm256_and_si256(_mm256_srli_epi32(states, 16), bits);
        const __m256i q = _mm256_cvttps_epi32(_mm256_div_ps(_mm256_cvtepi32_ps(r), wholeFloat));
        const __m256i offset = _mm256_add_epi32(_mm256_sub_epi32(r, _mm256_mullo_epi32(q, whole)), shift);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(table + i), offset);
        last = states;
        states = _mm256_add_epi32(_mm256_mullo_epi32(states, step), add);
    }
    return static_cast<uint32_t>(_mm256_extract_epi32(last, 7));
}
#endif

// Layer k's jitter table: random offsets in [low, low + range).
void fillJitter(Layer& layer, int range, int low)
{
    layer.jitterLow = low;
    layer.jitterRange = range;
#if MP_HAVE_VECTOR_KERNELS
    if (MP_VectorLevelNow() >= MP_VECTOR_AVX2) {
        const uint32_t seed = static_cast<uint32_t>(MP_GetRandomSeed());
        MP_SetRandomSeed(static_cast<int>(fillJitterVector(layer.jitter, seed, range, low)));
        return;
    }
#endif
    for (int i = 0; i < MP_TABLE_SIZE; ++i)
        layer.jitter[i] = MP_Random() % range + low;
}

// The stroke picture of slot first + trunc(v * steps + 0.05), the canvas and the jitter tables, kept
// between runs; false when any is missing.
bool takeMemory(State& s, int first, int steps, float v, uint64_t pixels)
{
    static thread_local MP_FrameBlock canvasBlock;
    static thread_local MP_FrameBlock jitterBlock;
    const int slot = first + static_cast<int>(artframe::unit(v) * static_cast<float>(steps) + 0.05f);
    s.texture = strokeTexture(slot, &s.textureWidth, &s.textureHeight);
    s.canvas = s.texture ? static_cast<unsigned short*>(canvasBlock.get(pixels * 6)) : nullptr;
    auto* jitter = s.canvas ? static_cast<int*>(jitterBlock.get(kLayersAtOnce * MP_TABLE_SIZE * sizeof(int))) : nullptr;
    for (int i = 0; i < kLayersAtOnce; ++i)
        s.layers[i].jitter = jitter ? jitter + static_cast<size_t>(i) * MP_TABLE_SIZE : nullptr;
    return jitter != nullptr;
}

// The coverage map of layer i's stamp size: stamp column d reads texel column trunc(d w / 2 s), stamp row d
// texel row trunc(d h / 2 s); rows that read the same texel row share their bytes. Lays out the rows and
// the grid; coverBand fills the map. False when the map cannot be had.
bool layCoverage(State& s, int i)
{
    static thread_local MP_FrameBlock rowsBlock[kLayersAtOnce];
    static thread_local MP_FrameBlock columnsBlock[kLayersAtOnce];
    static thread_local MP_FrameBlock texelRowsBlock[kLayersAtOnce];
    static thread_local MP_FrameBlock mapBlock[kLayersAtOnce];
    static thread_local MP_FrameBlock runsBlock[kLayersAtOnce];
    static thread_local MP_FrameBlock runRowsBlock[kLayersAtOnce];
    Layer& layer = s.layers[i];
    const int64_t span = 2 * static_cast<int64_t>(layer.size);
    const int64_t mapRows = span < s.textureHeight ? span : s.textureHeight;
    const uint64_t count = static_cast<uint64_t>(span);
    auto* rows = static_cast<const unsigned char**>(rowsBlock[i].get(count * sizeof(void*)));
    auto* columns = static_cast<int*>(columnsBlock[i].get(count * sizeof(int)));
    auto* texelRows = static_cast<int*>(texelRowsBlock[i].get(static_cast<uint64_t>(mapRows) * sizeof(int)));
    auto* map = static_cast<unsigned char*>(mapBlock[i].get(static_cast<uint64_t>(mapRows) * count));
    // A row of 2 s columns holds at most s + 1 runs.
    const int64_t runStride = 2 * (span / 2 + 1) + 1;
    auto* runs = static_cast<int*>(runsBlock[i].get(static_cast<uint64_t>(mapRows * runStride) * sizeof(int)));
    auto* runRows = static_cast<const int**>(runRowsBlock[i].get(count * sizeof(void*)));
    if (!rows || !columns || !texelRows || !map || !runs || !runRows)
        return false;
    for (int64_t d = 0; d < span; ++d)
        columns[d] = static_cast<int>(d * s.textureWidth / span) * 3 + 1;
    int laid = 0;
    for (int64_t d = 0; d < span; ++d) {
        const int v = static_cast<int>(d * s.textureHeight / span);
        if (laid == 0 || texelRows[laid - 1] != v)
            texelRows[laid++] = v;
        rows[d] = map + static_cast<size_t>(laid - 1) * count;
        runRows[d] = runs + static_cast<size_t>(laid - 1) * static_cast<size_t>(runStride);
    }
    layer.coverRows = rows;
    layer.map = map;
    layer.mapTexelRows = texelRows;
    layer.mapColumns = columns;
    layer.mapRows = laid;
    layer.runs = runs;
    layer.runStride = static_cast<int>(runStride);
    layer.coverRuns = runRows;
    layer.columns = static_cast<int>((s.width + span + layer.gridStep - 1) / layer.gridStep);
    layer.gridRows = static_cast<int>((s.height + span + layer.gridStep - 1) / layer.gridStep);
    return true;
}

// The map rows of the layers that run now, counted through one layer after the other.
void coverBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const size_t textureRow = static_cast<size_t>(s.textureWidth) * 3;
    int row = t.first_row;
    for (int i = s.firstLayer, before = 0; i < s.endLayer && row < t.end_row; before += s.layers[i].mapRows, ++i) {
        const Layer& layer = s.layers[i];
        const size_t span = 2 * static_cast<size_t>(layer.size);
        for (; row < t.end_row && row - before < layer.mapRows; ++row) {
            const int r = row - before;
            const unsigned short* texels = s.texture + textureRow * static_cast<size_t>(layer.mapTexelRows[r]);
            unsigned char* out = layer.map + static_cast<size_t>(r) * span;
            for (size_t u = 0; u < span; ++u)
                out[u] = static_cast<unsigned char>(texels[layer.mapColumns[u]] >> 8);
            int* runs = layer.runs + static_cast<size_t>(r) * static_cast<size_t>(layer.runStride);
            int n = 0;
            for (size_t u = 0; u < span;) {
                if (out[u] < 4) {
                    ++u;
                    continue;
                }
                const size_t first = u;
                while (u < span && out[u] >= 4)
                    ++u;
                runs[1 + 2 * n] = static_cast<int>(first);
                runs[2 + 2 * n] = static_cast<int>(u);
                ++n;
            }
            runs[0] = n;
        }
    }
}

// The picture rows that grid rows [first, end) of a layer reach.
void rowsOf(const State& s, const Layer& layer, int first, int end, int* rowsStart, int* rowsEnd)
{
    const int64_t size = layer.size;
    const int64_t top = -size + int64_t{first} * layer.gridStep + layer.jitterLow - size;
    const int64_t bottom = -size + int64_t{end - 1} * layer.gridStep + layer.jitterLow + layer.jitterRange - 1 + size;
    *rowsStart = static_cast<int>(top > 0 ? top : 0);
    *rowsEnd = static_cast<int>(bottom < s.height ? bottom : s.height);
}

// The band sums of the layer's grid rows [first, end) over bands of bandRows rows: a stamp's 2 s rows reach
// at most (2 s - 1) / bandRows + 2 bands.
int bandsPerStamp(const Layer& layer, int bandRows, int bands)
{
    return static_cast<int>(std::min<int64_t>((2 * int64_t{layer.size} - 1) / bandRows + 2, bands));
}

uint64_t sumsOf(const Layer& layer, int first, int end, int bandRows, int bands)
{
    return static_cast<uint64_t>(end - first) * static_cast<uint64_t>(layer.columns) *
           static_cast<uint64_t>(bandsPerStamp(layer, bandRows, bands));
}

// The band sums a run may keep: a layer with more stamps runs alone, in pieces of fewer grid rows.
constexpr uint64_t kSumsPerRun = uint64_t{1} << 18;

// The set grid rows of the layers that run now over picture rows [rowsStart, rowsEnd), in bands (a few
// per worker, so that the workers share out uneven bands): summed, then painted.
int runBands(State& s, int rowsStart, int rowsEnd, int bands)
{
    static thread_local MP_FrameBlock sumsBlock[kLayersAtOnce];
    if (rowsEnd <= rowsStart)
        return MP_SUCCESS;
    s.rowsStart = rowsStart;
    s.bandRows = (rowsEnd - rowsStart + bands - 1) / bands;
    for (int i = s.firstLayer; i < s.endLayer; ++i) {
        Layer& layer = s.layers[i];
        layer.bandsPerStamp = bandsPerStamp(layer, s.bandRows, bands);
        const uint64_t count = sumsOf(layer, layer.firstGridRow, layer.endGridRow, s.bandRows, bands);
        layer.sums = static_cast<Sums*>(sumsBlock[i].get(count * sizeof(Sums)));
        if (!layer.sums)
            return MP_OUTOFMEMORY;
    }
    TaskFuncParams list[64];
    int count = 0;
    const TaskFuncParams task = MP_FrameTask(s);
    for (int y = rowsStart; y < rowsEnd; y += s.bandRows, ++count) {
        list[count] = task;
        list[count].first_row = y;
        list[count].end_row = std::min(y + s.bandRows, rowsEnd);
        list[count].band_index = count;
        list[count].band_count = bands;
    }
    MP_MT_RunPrepared(sumBand, list, count);
    if (MP_UI_GetCancelCalculation() != 0)
        return MP_CANCELLED;
    MP_MT_RunPrepared(paintBand, list, count);
    return MP_UI_GetCancelCalculation() != 0 ? MP_CANCELLED : MP_SUCCESS;
}

// The layers from large to small: setLayer(k, layer) sets layer k's size, jitter and window. The layers
// between two progress reports (after every fourth layer) are summed together and then painted together,
// band by band; a layer whose band sums would not fit runs alone, in pieces of grid rows.
template <class SetLayer>
int paintLayers(State& s, int layers, SetLayer&& setLayer)
{
    constexpr int kMaxBands = 64;
    const int bands = std::clamp(4 * MP_UI_GetThreadCount(), 1, kMaxBands);
    s.vector = MP_VectorLevelNow() >= MP_VECTOR_AVX2 && s.width < (1 << 20);
    const int wholeBandRows = (s.height + bands - 1) / bands;
    for (int k = 0; k < layers;) {
        const int end = k == 0 ? 1 : std::min(k + kLayersAtOnce, layers);
        uint64_t sums = 0;
        for (int i = 0; i < end - k; ++i) {
            Layer& layer = s.layers[i];
            setLayer(k + i, layer);
            if (!layCoverage(s, i))
                return MP_OUTOFMEMORY;
            layer.firstGridRow = 0;
            layer.endGridRow = layer.gridRows;
            sums += sumsOf(layer, 0, layer.gridRows, wholeBandRows, bands);
        }
        s.firstLayer = 0;
        s.endLayer = end - k;
        int mapRows = 0;
        for (int i = 0; i < end - k; ++i)
            mapRows += s.layers[i].mapRows;
        MP_FrameRunRows(coverBand, MP_FrameTask(s), mapRows, bands);
        if (MP_UI_GetCancelCalculation() != 0)
            return MP_CANCELLED;
        int result = MP_SUCCESS;
        if (sums <= kSumsPerRun) {
            result = runBands(s, 0, s.height, bands);
        } else {
            for (int i = 0; i < end - k && result == MP_SUCCESS; ++i) {
                Layer& layer = s.layers[i];
                s.firstLayer = i;
                s.endLayer = i + 1;
                int piece = layer.gridRows;
                for (;;) {
                    int rowsStart = 0, rowsEnd = 0;
                    rowsOf(s, layer, 0, piece, &rowsStart, &rowsEnd);
                    const int bandRows = std::max(1, (rowsEnd - rowsStart + bands - 1) / bands);
                    if (piece == 1 || sumsOf(layer, 0, piece, bandRows, bands) <= kSumsPerRun)
                        break;
                    piece = (piece + 1) / 2;
                }
                for (int first = 0; first < layer.gridRows && result == MP_SUCCESS; first += piece) {
                    layer.firstGridRow = first;
                    layer.endGridRow = std::min(first + piece, layer.gridRows);
                    int rowsStart = 0, rowsEnd = 0;
                    rowsOf(s, layer, layer.firstGridRow, layer.endGridRow, &rowsStart, &rowsEnd);
                    result = runBands(s, rowsStart, rowsEnd, bands);
                }
            }
        }
        if (result != MP_SUCCESS)
            return result;
        if ((end - 1) % 4 == 0)
            MP_ReportProgress(static_cast<float>(end) / static_cast<float>(layers) * 0.9f);
        k = end;
    }
    return MP_SUCCESS;
}

// The canvas over the source into the destination, blended by the layer control and the shapes of block 8.
int finish(State& s, int width, int height, const unsigned short* source, unsigned short* destination)
{
    if (s.blend) {
        MP_BandState blend = s;
        blend.source = source;
        blend.destination = destination;
        blend.table = s.canvas;
        return artframe::runStandardPasses(MP_BlendBandC8, MP_FrameTask(blend), height, artframe::kProgressNever);
    }
    std::memcpy(destination, s.canvas, MP_FramePixels(width, height) * 6);
    return MP_SUCCESS;
}

}  // namespace brushstrokes

int MP_BrushLayerSize(int layer, int layers, float reach)
{
    const float size = (1.0f - static_cast<float>(layer) / static_cast<float>(layers) * 0.8f) * reach;
    return artframe::wholeNumber(size, 1, 1 << 24);
}

int MP_WatercolourLayerSize(int layer, int layers, float reach, float decay)
{
    const float f = static_cast<float>(layer) / static_cast<float>(layers);
    return artframe::wholeNumber(std::pow(1.0f - f * 0.99f, decay) * reach, 2, 1 << 24);
}

int MP_calcPixelPaintbrush(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                           MP_Params* params)
{
    using namespace brushstrokes;
    int result = MP_SUCCESS;
    const uint64_t pixels = MP_FramePixels(width, height);
    if (MP_FrameSizeDone(pixels, &result))
        return result;
    State s;
    if (!takeMemory(s, 440, 31, params->p[0][0], pixels))
        return MP_OUTOFMEMORY;

    // The relief step's record and shapes, taken before the shapes are prepared.
    auto relief = std::make_unique<MP_Params>(*params);
    if (MP_FramePrepareBlend(s, width, height, params, MP_GetKernelBlocks(__func__)) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    std::memcpy(s.canvas, source, pixels * 6);
    MP_FrameSetImages(s, width, height, source, destination, params);
    s.strength = static_cast<int>(artframe::unit(params->p[3][0]) * 16384.0f);

    const int layers = static_cast<int>(artframe::unit(params->p[1][0]) * 95.0f + 5.0f);
    const float reach = artframe::unit(params->p[2][0]) * artframe::previewScale(params) *
                        static_cast<float>(s.textureWidth) * 3.0f;
    seed(static_cast<int>(artframe::unit(params->p[4][0]) * 1000.0f));
    result = paintLayers(s, layers, [layers, reach](int k, Layer& layer) {
        layer.size = MP_BrushLayerSize(k, layers, reach);
        layer.gridStep = 2 * layer.size;
        fillJitter(layer, 2 * layer.size, -layer.size);
    });
    if (result == MP_SUCCESS)
        result = finish(s, width, height, source, destination);
    if (result != MP_SUCCESS)
        return result;

    const float lightness = params->p[5][0];
    if (lightness > 0.01f) {
        const int geometry = MP_GetKernelBlocks(__func__).geometry;
        MP_Params& r = *relief;
        std::memcpy(r.p[4], r.p[geometry], sizeof(r.p[4]));
        r.p[0][0] = 0.1f;
        r.p[1][0] = 0.5f;
        r.p[2][0] = params->p[6][0];
        r.p[2][1] = params->p[6][1];
        r.p[3][0] = 0.0f;
        r.p[3][1] = artframe::unit(lightness) * 100.0f;
        MP_calcPixelWaxPaint(width, height, destination, destination, 6, 6, &r);
    }
    return MP_SUCCESS;
}

int MP_calcPixelAquaPaintbrush(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                               MP_Params* params)
{
    using namespace brushstrokes;
    int result = MP_SUCCESS;
    const uint64_t pixels = MP_FramePixels(width, height);
    if (MP_FrameSizeDone(pixels, &result))
        return result;
    State s;
    static thread_local MP_FrameBlock planeBlock;
    static thread_local MP_FrameBlock maskBlock;
    const bool taken = takeMemory(s, 770, 15, params->p[0][0], pixels);
    auto* plane = taken ? static_cast<unsigned short*>(planeBlock.get(pixels * 2)) : nullptr;
    auto* mask = plane ? static_cast<unsigned short*>(maskBlock.get(pixels * 2)) : nullptr;
    if (!mask)
        return MP_OUTOFMEMORY;
    if (MP_FramePrepareBlend(s, width, height, params, MP_GetKernelBlocks(__func__)) != MP_SUCCESS)
        return MP_OUTOFMEMORY;

    // White paper; the detail mask of the luminance steers which layer paints where.
    std::memset(s.canvas, 0xFF, pixels * 6);
    MP_calcMaskLuminance(source, nullptr, plane, width, height, params);
    MP_calcDetailMask(artframe::unit(params->p[3][0]), 0.0f, 1.0f, 1, MP_UI_GetThreadCount() * MP_bandsperworker,
                      width, height, plane, mask, params);
    MP_normaliseMask(mask, width, height, params);

    MP_FrameSetImages(s, width, height, source, destination, params);
    s.mask = mask;
    s.strength = static_cast<int>((artframe::unit(params->p[2][0]) * 0.99f + 0.01f) * 16384.0f);
    const int layers = static_cast<int>(artframe::unit(params->p[1][0]) * 19.0f + 2.0f);
    const float decay = artframe::unit(params->p[4][0]) + 1.0f;
    const float overlap = static_cast<float>(layers) * 0.25f * (1.0f - artframe::unit(params->p[5][0]) * 0.9f);
    const float reach = static_cast<float>(s.textureWidth) * artframe::previewScale(params);
    seed(static_cast<int>(artframe::unit(params->p[6][0]) * 1000.0f));
    result = paintLayers(s, layers, [layers, decay, overlap, reach](int k, Layer& layer) {
        layer.size = MP_WatercolourLayerSize(k, layers, reach, decay);
        layer.gridStep = layer.size / 2;
        fillJitter(layer, layer.size >> 1, -(layer.size >> 2));
        layer.low = static_cast<int>((static_cast<float>(k) - overlap) / static_cast<float>(layers) * 65535.0f);
        layer.high = static_cast<int>((static_cast<float>(k + 1) + overlap) / static_cast<float>(layers) * 65535.0f);
    });
    return result == MP_SUCCESS ? finish(s, width, height, source, destination) : result;
}
