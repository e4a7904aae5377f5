// Analogue grain: particles shaped by a grain texture are scattered over the picture in seven layers of
// shrinking size, each layer from its own generator slot, into a noise map of seven 16-bit values per pixel
// (grain 0 at 32639 each). The sum of a pixel's seven values is its grain; it is added to R, G and B (each
// scaled by the grain colour), or to the HSV value or HSL lightness and then mixed per channel by the grain
// colour, weighted by a masking curve. Particles wrap around the image edges, so the grain tiles. The map
// never exists whole: each band stamps and applies a strip of rows at a time in a cache-sized map of
// its own.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

#include "engine/core/mathutil.h"
#include "engine/core/params.h"
#include "engine/core/texslots.h"
#include "engine/core/vectorclones.h"
#include "engine/core/vectorintrinsics.h"
#include "engine/ops/frame/opframe.h"
#include "engine/ops/frame/rgblanes.h"
#include "engine/ops/tone/drivers.h"
#include "engine/ops/tone/grain_mask.h"
#include "engine/ops/tone/grain_seed.h"

namespace analoggrain {

constexpr int kLayers = 7;                  // generator slots 0..6, one per layer
constexpr int kZero = 32639;                // map value of grain 0 (every byte 0x7F)
constexpr int kZeroSum = kLayers * kZero;   // 228473, the layer sum of grain 0
constexpr int kFirstTexture = 900;          // grain textures in slots 900..917
constexpr int kTextureChoices = 17;
// Largest particle size (half-width in pixels): a particle then spans at most 1001 columns and rows.
constexpr float kMaxSize = 500.0f;
constexpr size_t kMaxSpan = 2 * 500 + 3;  // columns of a particle, as stamp counts them

using Form = MP_GrainForm;

// Cells drawn together: the generator states of 8 neighbouring cells follow from one state by fixed
// affine maps, so the draws of a cell row need no serial chain.
constexpr int kLanes = 8;  // the vector draw and stamping are written for eight lanes

// Prepared per layer once per run: the cell grid (positions accumulated in float as the grid walks them),
// the generator state before each cell row's first draw and the rows each cell row's particles can cover.
struct Layer {
    float z = 0.0f, twoZ = 0.0f;
    float jitter = 0.0f;        // z / 16384: a draw of -16383..16384 moves a particle by up to z
    float stepX = 0.0f, stepY = 0.0f;  // texels per pixel of a particle
    int cells = 0;              // cells per row
    int cellRows = 0;
    const float* x0 = nullptr;  // cells entries, padded to whole groups of kLanes
    const float* y0 = nullptr;  // cellRows entries
    const uint32_t* rowSeed = nullptr;
    const int* reachLo = nullptr;  // first and last row a particle of the cell row can cover, unwrapped
    const int* reachHi = nullptr;
    // Particles of at most kLanes columns and rows: the vector draw also lays out their texture columns and
    // row offsets, kLanes of each per cell.
    bool small = false;
};

struct State : MP_BandState {
    const uint16_t* texture = nullptr;  // green channel of the grain texture, tw x th
    int textureWidth = 0;
    int textureHeight = 0;
    float layerSize[kLayers] = {};  // particle half-width of each layer, shrinking towards 1
    Layer layer[kLayers];
    int cellCapacity = 0;           // most cells of a row in any layer, in whole groups of kLanes
    // Rows streamFirst..streamEnd - 1 are reached by no particle that wraps around the image's top or
    // bottom; there a band stamps every cell row once, which needs spillRows rows of the planes below a
    // strip (0: every strip replays its cell rows).
    int streamFirst = 0, streamEnd = 0;
    int spillRows = 0;
    float strength = 0.0f;          // d / 7
    uint16_t* map = nullptr;        // seven planes of a strip of rows, layer k at k * planeSize
    size_t planeSize = 0;
    size_t mapOrigin = 0;           // pixel index (y * width + x) of the map's first pixel
    uint32_t slotSeeds[kLayers] = {};
    // Per layer, columns and rows away from the image's sides where no pixel can reach 0 or 65535, so
    // additions there need no clamp (empty ranges when the grain is too strong for that).
    int safeLeft[kLayers] = {}, safeRight[kLayers] = {};
    int safeTop[kLayers] = {}, safeBottom[kLayers] = {};
    float colour[3] = {1.0f, 1.0f, 1.0f};  // grain colour, largest component 1
    int colour14[3] = {16384, 16384, 16384};
    MP_GrainMaskWeights weights;
    const int* mask14 = nullptr;
    const float* mask = nullptr;
};

void maskLUTBand(TaskFuncParams t) { MP_GrainMaskSlice(t, 4); }

// Position modulo the image side, so a particle wraps to the opposite edge however far it reaches.
inline int wrapped(int v, int side)
{
    if (v >= 0 && v < side)
        return v;
    const int m = v % side;
    return m < 0 ? m + side : m;
}

// The generator (s = s * 214013 + 2531011, 32-bit wrap) taken `steps` steps at once: s -> mul * s + add.
struct Affine {
    uint32_t mul = 1u, add = 0u;
};

inline Affine stepped(uint64_t steps)
{
    Affine r;
    uint32_t a = 214013u, c = 2531011u;  // the step applied 2^i times
    for (; steps != 0; steps >>= 1) {
        if (steps & 1u) {
            r.mul *= a;
            r.add = r.add * a + c;
        }
        c = c * (a + 1u);
        a *= a;
    }
    return r;
}

// Maps from the state before a group's first draw to the states of the three draws of each of its kLanes
// cells (cell i draws after 3i + 1, 3i + 2 and 3i + 3 steps), and to the state before the next group.
struct Lanes {
    uint32_t mul[3][kLanes], add[3][kLanes];
    Affine group;
};

const Lanes& lanes()
{
    static const Lanes table = [] {
        Lanes l{};
        for (int i = 0; i < kLanes; ++i) {
            for (int d = 0; d < 3; ++d) {
                const Affine m = stepped(3u * i + d + 1u);
                l.mul[d][i] = m.mul;
                l.add[d][i] = m.add;
            }
        }
        l.group = stepped(3u * kLanes);
        return l;
    }();
    return table;
}

// Whether any row lo..hi, taken modulo the height, lies in first..end - 1.
inline bool reachesBand(int lo, int hi, int first, int end, int height)
{
    if (hi - lo + 1 >= height)
        return true;
    const int a = wrapped(lo, height), b = a + (hi - lo);
    return (a < end && b >= first) || (b >= height && a - height < end && b - height >= first);
}

// The particles of one cell row, one entry per cell: amplitude, first and last column and row (unwrapped),
// and the texture column and row at the particle's first column and row.
struct Cells {
    int* a;
    int* xFirst;
    int* xLast;
    int* yFirst;
    int* yLast;
    float* tc;
    float* tr;
    int* columns;     // small particles: kLanes texture columns per cell, from its first column on
    int* rowOffsets;  // small particles: kLanes texture row offsets (row * tw) per cell, from its first row on
};

// Values per cell of Cells.
constexpr size_t kCellValues = 7 + 2 * kLanes;

// Draws the particles of cell row r of a layer (e as in stamp): cell c takes jx, jy, ja from its three
// draws (values -16383..16384), sits at (x0 + jx z / 16384, y0 + jy z / 16384) with amplitude
// trunc(ja * e). One cell after the other from the row's generator state.
void drawCellsPlain(const Layer& l, int r, float e, int tw, int th, Cells out)
{
    const float halfW = static_cast<float>(tw) * 0.5f, halfH = static_cast<float>(th) * 0.5f;
    const float y0 = l.y0[r];
    uint32_t seed = l.rowSeed[r];
    for (int c = 0; c < l.cells; ++c) {
        const int jx = MP_RandomNext(seed) - 16383;
        const int jy = MP_RandomNext(seed) - 16383;
        const int ja = MP_RandomNext(seed) - 16383;
        const float cx = static_cast<float>(jx) * l.jitter + l.x0[c];
        const float cy = static_cast<float>(jy) * l.jitter + y0;
        const int xf = static_cast<int>(cx - l.z), yf = static_cast<int>(cy - l.z);
        out.a[c] = static_cast<int>(static_cast<float>(ja) * e);
        out.xFirst[c] = xf;
        out.xLast[c] = static_cast<int>(cx + l.z);
        out.yFirst[c] = yf;
        out.yLast[c] = static_cast<int>(cy + l.z);
        out.tc[c] = halfW + (cx - static_cast<float>(xf)) * l.stepX;
        out.tr[c] = halfH + (cy - static_cast<float>(yf)) * l.stepY;
    }
}

#if MP_HAVE_VECTOR_KERNELS
// The three draws of kLanes cells from the state before the group's first draw: bits 16..30 less 16383.
MP_TARGET_AVX2 inline __m256i drawn(const uint32_t* mul, const uint32_t* add, __m256i seed)
{
    const __m256i state = _mm256_add_epi32(
        _mm256_mullo_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(mul)), seed),
        _mm256_loadu_si256(reinterpret_cast<const __m256i*>(add)));
    return _mm256_sub_epi32(_mm256_and_si256(_mm256_srli_epi32(state, 16), _mm256_set1_epi32(0x7FFF)),
                            _mm256_set1_epi32(16383));
}

// Texture positions of kLanes cells (one per lane) stepped kLanes times by -step, each truncated and held
// to 0..last and multiplied by `scale`, stored cell by cell: out[cell * kLanes + step]. The steps run one
// after the other, as the stamping steps a particle's columns and rows.
MP_TARGET_AVX2 inline void texels(__m256 position, __m256 step, __m256i last, __m256i scale, int* out)
{
    __m256i v[kLanes];
    for (int i = 0; i < kLanes; ++i, position = _mm256_sub_ps(position, step)) {
        const __m256i t =
            _mm256_min_epi32(_mm256_max_epi32(_mm256_cvttps_epi32(position), _mm256_setzero_si256()), last);
        v[i] = _mm256_mullo_epi32(t, scale);
    }
    // Transposed from step-major to cell-major.
    __m256i t[8], u[8];
    for (int i = 0; i < 8; i += 2) {
        t[i] = _mm256_unpacklo_epi32(v[i], v[i + 1]);
        t[i + 1] = _mm256_unpackhi_epi32(v[i], v[i + 1]);
    }
    for (int i = 0; i < 8; i += 4) {
        u[i] = _mm256_unpacklo_epi64(t[i], t[i + 2]);
        u[i + 1] = _mm256_unpackhi_epi64(t[i], t[i + 2]);
        u[i + 2] = _mm256_unpacklo_epi64(t[i + 1], t[i + 3]);
        u[i + 3] = _mm256_unpackhi_epi64(t[i + 1], t[i + 3]);
    }
    for (int i = 0; i < 4; ++i) {
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i * kLanes),
                            _mm256_permute2x128_si256(u[i], u[i + 4], 0x20));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + (i + 4) * kLanes),
                            _mm256_permute2x128_si256(u[i], u[i + 4], 0x31));
    }
}

// The same as drawCellsPlain, kLanes cells at a time: separate multiplies and adds in the plain order (no
// fused multiply-add), truncating conversions, so every cell gets the plain path's bits. The tables hold
// whole groups.
MP_TARGET_AVX2 void drawCellsAvx2(const Layer& l, int r, float e, int tw, int th, Cells out)
{
    const Lanes& g = lanes();
    const __m256 jitter = _mm256_set1_ps(l.jitter), z = _mm256_set1_ps(l.z), ev = _mm256_set1_ps(e);
    const __m256 stepX = _mm256_set1_ps(l.stepX), stepY = _mm256_set1_ps(l.stepY), y0 = _mm256_set1_ps(l.y0[r]);
    const __m256 halfW = _mm256_set1_ps(static_cast<float>(tw) * 0.5f);
    const __m256 halfH = _mm256_set1_ps(static_cast<float>(th) * 0.5f);
    const __m256i lastColumn = _mm256_set1_epi32(tw - 1), lastRow = _mm256_set1_epi32(th - 1);
    const __m256i width = _mm256_set1_epi32(tw);
    uint32_t seed = l.rowSeed[r];
    for (int c = 0; c < l.cells; c += kLanes) {
        const __m256i sv = _mm256_set1_epi32(static_cast<int>(seed));
        const __m256 jx = _mm256_cvtepi32_ps(drawn(g.mul[0], g.add[0], sv));
        const __m256 jy = _mm256_cvtepi32_ps(drawn(g.mul[1], g.add[1], sv));
        const __m256 ja = _mm256_cvtepi32_ps(drawn(g.mul[2], g.add[2], sv));
        const __m256 cx = _mm256_add_ps(_mm256_mul_ps(jx, jitter), _mm256_loadu_ps(l.x0 + c));
        const __m256 cy = _mm256_add_ps(_mm256_mul_ps(jy, jitter), y0);
        const __m256i xf = _mm256_cvttps_epi32(_mm256_sub_ps(cx, z));
        const __m256i yf = _mm256_cvttps_epi32(_mm256_sub_ps(cy, z));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out.a + c), _mm256_cvttps_epi32(_mm256_mul_ps(ja, ev)));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out.xFirst + c), xf);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out.xLast + c), _mm256_cvttps_epi32(_mm256_add_ps(cx, z)));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out.yFirst + c), yf);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out.yLast + c), _mm256_cvttps_epi32(_mm256_add_ps(cy, z)));
        const __m256 tc = _mm256_add_ps(halfW, _mm256_mul_ps(_mm256_sub_ps(cx, _mm256_cvtepi32_ps(xf)), stepX));
        const __m256 tr = _mm256_add_ps(halfH, _mm256_mul_ps(_mm256_sub_ps(cy, _mm256_cvtepi32_ps(yf)), stepY));
        _mm256_storeu_ps(out.tc + c, tc);
        _mm256_storeu_ps(out.tr + c, tr);
        if (l.small) {
            texels(tc, stepX, lastColumn, _mm256_set1_epi32(1), out.columns + static_cast<size_t>(c) * kLanes);
            texels(tr, stepY, lastRow, width, out.rowOffsets + static_cast<size_t>(c) * kLanes);
        }
        seed = g.group.mul * seed + g.group.add;
    }
}
#endif

using DrawCells = void (*)(const Layer&, int, float, int, int, Cells);

// The AVX2 draw serves the wider levels too: AVX-512 brings fused multiply-adds into the compiler's reach,
// and the draw is a small part of a strip's work.
DrawCells drawCellsNow()
{
#if MP_HAVE_VECTOR_KERNELS
    if (MP_VectorLevelNow() >= MP_VECTOR_AVX2)
        return drawCellsAvx2;
#endif
    return drawCellsPlain;
}

// A particle in the safe rectangle as a strip sees it: amplitude, texture column and row at its first
// column and row, rows above the strip, rows in the strip and the first pixel it adds to.
struct Particle {
    int a;
    float tc, tr;
    int skip, rows;
    uint16_t* out;
};

// Adds particle p of N columns (N = 0: `count` columns) to its rows of the strip, without clamping:
// (texel * a) >> 14 per pixel, the texture column stepping by -stepX per column and the texture row by
// -stepY per row from the particle's first row, as the general path steps them. `columns` holds count.
template <int N>
inline void addSafe(const State& s, const Layer& l, const Particle& p, int* columns, int count = N)
{
    constexpr int kHeld = N > 0 ? N : 1;
    int held[kHeld];
    int* col = N > 0 ? held : columns;
    const int n = N > 0 ? N : count;
    const int tw = s.textureWidth, th = s.textureHeight;
    const size_t width = static_cast<size_t>(s.width);
    float tc = p.tc;
    for (int i = 0; i < n; ++i, tc -= l.stepX)
        col[i] = MP_clampInt(static_cast<int>(tc), 0, tw - 1);
    float tr = p.tr;
    for (int j = 0; j < p.skip; ++j)
        tr -= l.stepY;
    uint16_t* out = p.out;
    for (int j = 0; j < p.rows; ++j, tr -= l.stepY, out += width) {
        const uint16_t* texRow = s.texture + static_cast<size_t>(MP_clampInt(static_cast<int>(tr), 0, th - 1)) * tw;
        for (int i = 0; i < n; ++i)
            out[i] = static_cast<uint16_t>(out[i] + ((texRow[col[i]] * p.a) >> 14));
    }
}

// Adds a small particle in the safe rectangle to `rows` rows of a strip from `out` on (a row apart by
// `width`): n = N - 1 or N columns of (texel * a) >> 14, wrapping 16-bit additions; the layer's N columns
// every time (the last adds 0 when n = N - 1), so the loop has one shape for the whole layer. `columns` and
// `rowOffsets` as the vector draw laid them out, rowOffsets from the particle's first row in the strip.
template <int N>
inline void addSmall(const uint16_t* texture, const int* columns, const int* rowOffsets, int n, int a, int rows,
                     uint16_t* out, size_t width)
{
    const int last = n == N ? a : 0;
    int column[N];
    for (int i = 0; i < N; ++i)
        column[i] = columns[i];
    for (int j = 0; j < rows; ++j, out += width) {
        const uint16_t* texRow = texture + rowOffsets[j];
        for (int i = 0; i < N - 1; ++i)
            out[i] = static_cast<uint16_t>(out[i] + ((texRow[column[i]] * a) >> 14));
        out[N - 1] = static_cast<uint16_t>(out[N - 1] + ((texRow[column[N - 1]] * last) >> 14));
    }
}

// Rows of the planes a stamping writes: image rows clipFirst..clipEnd - 1, plane row 0 at image row origin.
struct Clip {
    int origin, clipFirst, clipEnd;
};

// Stamps particle c of a drawn cell row of layer k (see stamp) into the plane of the layer, one pixel at a
// time; returns at once for a particle of amplitude 0 or one that misses the rows.
void stampCell(const State& s, int k, const Cells& cells, int c, Clip clip, uint16_t* plane, int* columns)
{
    const int a = cells.a[c];
    if (a == 0)
        return;
    // Many particles of a cell row replayed for a strip miss its rows: skip them before building their
    // column tables.
    const int yFirst = cells.yFirst[c], yLast = cells.yLast[c];
    if (!reachesBand(yFirst, yLast, clip.clipFirst, clip.clipEnd, s.height))
        return;
    const Layer& l = s.layer[k];
    const int width = s.width, height = s.height;
    const int tw = s.textureWidth, th = s.textureHeight;
    // A particle spans trunc(cx + z) - trunc(cx - z) + 1 <= 2z + 2 columns.
    const size_t span = static_cast<size_t>(l.twoZ) + 3;
    int* texColumns = columns + kMaxSpan;
    const int safeLeft = s.safeLeft[k], safeRight = s.safeRight[k];
    const int xFirst = cells.xFirst[c], xLast = cells.xLast[c];
    // A particle inside the safe rectangle covers a contiguous run of each row and adds without clamping;
    // its rows need no wrapping.
    if (xFirst >= safeLeft && xLast < safeRight && yFirst >= s.safeTop[k] && yLast < s.safeBottom[k]) {
        const Particle p{a,
                         cells.tc[c],
                         cells.tr[c],
                         MP_max(clip.clipFirst - yFirst, 0),
                         MP_min(yLast + 1, clip.clipEnd) - MP_max(yFirst, clip.clipFirst),
                         plane + static_cast<size_t>(MP_max(yFirst, clip.clipFirst) - clip.origin) * width + xFirst};
        switch (MP_min(static_cast<size_t>(xLast - xFirst + 1), span)) {
        case 1: addSafe<1>(s, l, p, texColumns); break;
        case 2: addSafe<2>(s, l, p, texColumns); break;
        case 3: addSafe<3>(s, l, p, texColumns); break;
        case 4: addSafe<4>(s, l, p, texColumns); break;
        case 5: addSafe<5>(s, l, p, texColumns); break;
        case 6: addSafe<6>(s, l, p, texColumns); break;
        case 7: addSafe<7>(s, l, p, texColumns); break;
        case 8: addSafe<8>(s, l, p, texColumns); break;
        default:
            addSafe<0>(s, l, p, texColumns, static_cast<int>(MP_min(static_cast<size_t>(xLast - xFirst + 1), span)));
            break;
        }
        return;
    }
    const int safeTop = MP_max(s.safeTop[k], clip.clipFirst), safeEnd = MP_min(s.safeBottom[k], clip.clipEnd);
    size_t n = 0;
    float tc = cells.tc[c];
    for (int x = xFirst; x <= xLast && n < span; ++x, ++n, tc -= l.stepX)
        texColumns[n] = MP_clampInt(static_cast<int>(tc), 0, tw - 1);
    float tr = cells.tr[c];
    // A particle inside the image writes a contiguous run of each row and needs no wrapped columns.
    const bool inside = xFirst >= 0 && xLast < width;
    if (!inside) {
        for (size_t i = 0; i < n; ++i)
            columns[i] = wrapped(xFirst + static_cast<int>(i), width);
    }
    for (int y = yFirst; y <= yLast; ++y, tr -= l.stepY) {
        const int mapRow = wrapped(y, height);
        if (mapRow < clip.clipFirst || mapRow >= clip.clipEnd)
            continue;
        const int texRowIndex = MP_clampInt(static_cast<int>(tr), 0, th - 1);
        const uint16_t* texRow = s.texture + static_cast<size_t>(texRowIndex) * tw;
        uint16_t* row = plane + static_cast<size_t>(mapRow - clip.origin) * width;
        if (inside && xFirst >= safeLeft && xLast < safeRight && mapRow >= safeTop && mapRow < safeEnd) {
            uint16_t* out = row + xFirst;
            for (size_t i = 0; i < n; ++i)
                out[i] = static_cast<uint16_t>(out[i] + ((texRow[texColumns[i]] * a) >> 14));
            continue;
        }
        if (inside) {
            uint16_t* out = row + xFirst;
            for (size_t i = 0; i < n; ++i) {
                const int v = out[i] + ((texRow[texColumns[i]] * a) >> 14);
                out[i] = static_cast<uint16_t>(v < 0 ? 0 : (v > 65535 ? 65535 : v));
            }
            continue;
        }
        for (size_t i = 0; i < n; ++i) {
            const int v = row[columns[i]] + ((texRow[texColumns[i]] * a) >> 14);
            row[columns[i]] = static_cast<uint16_t>(v < 0 ? 0 : (v > 65535 ? 65535 : v));
        }
    }
}

// Stamps the particles of a drawn cell row of layer k whose particles are small (the vector draw laid out
// their texture columns and row offsets): those in the safe rectangle of N - 1 or N columns (N = trunc(2z)
// + 2: nearly every one there) with one loop shape, the others one pixel at a time.
template <int N>
void stampSmallCells(const State& s, int k, const Cells& cells, Clip clip, uint16_t* plane, int* columns)
{
    const size_t width = static_cast<size_t>(s.width);
    const int safeLeft = s.safeLeft[k], safeRight = s.safeRight[k];
    const int safeTop = s.safeTop[k], safeBottom = s.safeBottom[k];
    for (int c = 0; c < s.layer[k].cells; ++c) {
        const int a = cells.a[c];
        const int xFirst = cells.xFirst[c], xLast = cells.xLast[c];
        const int yFirst = cells.yFirst[c], yLast = cells.yLast[c];
        const int first = MP_max(yFirst, clip.clipFirst), end = MP_min(yLast + 1, clip.clipEnd);
        if (a == 0 || xFirst < safeLeft || xLast >= safeRight || xLast - xFirst >= N || xLast - xFirst < N - 2 ||
            yFirst < safeTop || yLast >= safeBottom || yLast - yFirst >= kLanes || first >= end) {
            stampCell(s, k, cells, c, clip, plane, columns);
            continue;
        }
        const size_t at = static_cast<size_t>(c) * kLanes;
        addSmall<N>(s.texture, cells.columns + at, cells.rowOffsets + at + (first - yFirst), xLast - xFirst + 1, a,
                    end - first, plane + static_cast<size_t>(first - clip.origin) * width + xFirst, width);
    }
}

using StampSmallCells = void (*)(const State&, int, const Cells&, Clip, uint16_t*, int*);
constexpr StampSmallCells kStampSmallCells[kLanes + 1] = {
    nullptr,           stampSmallCells<1>, stampSmallCells<2>, stampSmallCells<3>, stampSmallCells<4>,
    stampSmallCells<5>, stampSmallCells<6>, stampSmallCells<7>, stampSmallCells<8>};

// Stamps the particles of cell rows from[k]..to[k] - 1 of every layer k into rows clipFirst..clipEnd - 1
// of the layer planes (plane row 0 is image row `origin`). Layer k (size z) lays cells 2z wide over
// -z .. side + z row by row; each cell draws jx, jy, ja from the layer's generator (values -16383..16384),
// puts a particle at the cell corner moved by up to z, with amplitude trunc(ja * e), and adds
// (texel * a) >> 14 to every pixel under it, the texture stretched over the particle (its right edge at
// the particle's left), positions wrapping around the image; additions saturate at 0 and 65535. Cell rows
// whose particles cannot reach the rows are skipped (their generator states are prepared, so skipping
// costs nothing), and every pixel gets its layer's additions in the particles' own order, so the planes
// do not depend on how the rows are split. `columns` has room for two particle spans (2 * kMaxSpan);
// `cells` for s.cellCapacity cells.
void stamp(const State& s, int origin, int clipFirst, int clipEnd, const int* from, const int* to, int* columns,
           Cells cells)
{
    const float e = s.strength * MP_INV65535 * static_cast<float>(kZero);
    const DrawCells draw = drawCellsNow();
    const bool vector = draw != drawCellsPlain;
    const Clip clip{origin, clipFirst, clipEnd};
    for (int k = 0; k < kLayers; ++k) {
        const Layer& l = s.layer[k];
        // A particle in the safe rectangle spans trunc(cx + z) - trunc(cx - z) + 1 <= trunc(2z) + 2 columns.
        const StampSmallCells small =
            vector && l.small ? kStampSmallCells[MP_min(static_cast<int>(l.twoZ) + 2, kLanes)] : nullptr;
        uint16_t* plane = s.map + s.planeSize * k;
        for (int r = from[k]; r < to[k]; ++r) {
            if (!reachesBand(l.reachLo[r], l.reachHi[r], clipFirst, clipEnd, s.height))
                continue;
            draw(l, r, e, s.textureWidth, s.textureHeight, cells);
            if (small) {
                small(s, k, cells, clip, plane, columns);
                continue;
            }
            for (int c = 0; c < l.cells; ++c)
                stampCell(s, k, cells, c, clip, plane, columns);
        }
    }
}

// Most particles one pixel of positions from .. to - 1 along a side can be stamped with, per cell of the
// other side: each cell at x0 (2z apart from -z) covers at most floor(x0 - 2z) - 1 .. ceil(x0 + 2z) + 1,
// taken modulo the side, and a cover longer than the side counts every pass around it. 0 when the count
// table cannot be had.
int64_t coverAlong(int side, float z, int from, int to)
{
    std::unique_ptr<int64_t[]> count(new (std::nothrow) int64_t[static_cast<size_t>(side) + 1]());
    if (!count)
        return 0;
    const float twoZ = 2.0f * z;
    int64_t everywhere = 0;
    for (float x0 = -z; x0 < static_cast<float>(side) + z; x0 += twoZ) {
        const int64_t lo = static_cast<int64_t>(std::floor(x0 - twoZ)) - 1;
        const int64_t hi = static_cast<int64_t>(std::ceil(x0 + twoZ)) + 1;
        const int64_t length = hi - lo + 1;
        everywhere += length / side;
        const int64_t rest = length % side;
        if (rest == 0)
            continue;
        const int64_t start = wrapped(static_cast<int>(lo % side), side);
        const int64_t stop = start + rest;  // exclusive, may pass the side once
        ++count[start];
        if (stop <= side) {
            --count[stop];
        } else {
            --count[side];
            ++count[0];
            --count[stop - side];
        }
    }
    int64_t most = 0, running = 0;
    for (int i = 0; i < to; ++i) {
        running += count[i];
        if (i >= from)
            most = std::max(most, running);
    }
    return most + everywhere;
}

// The rectangle of layer k (particle size z) whose pixels stay inside 0..65535 from grain 0 whatever the
// generator draws: the pixels more than 3z + 4 from every side, clear of the sides where the covers of
// the first and last cells pile up after wrapping. A pixel there is stamped at most coverAlong(width) * coverAlong(height) times, each
// time by |(texel * a) >> 14| <= 4 |a| + 1 with |a| <= trunc(16384 e) + 1; when that stays within 32639 a
// clamp could never act there. Otherwise the rectangle stays empty.
void boundLayer(State& s, int k, float z, float e)
{
    const int margin = static_cast<int>(std::ceil(3.0f * z)) + 4;
    if (s.width <= 2 * margin || s.height <= 2 * margin)
        return;
    const int64_t across = coverAlong(s.width, z, margin, s.width - margin);
    const int64_t down = coverAlong(s.height, z, margin, s.height - margin);
    if (across == 0 || down == 0 || across > (1 << 20) || down > (1 << 20))
        return;
    const int64_t step = 4 * (static_cast<int64_t>(16384.0f * e) + 1) + 1;
    if (across * down * step > kZero)
        return;
    s.safeLeft[k] = margin;
    s.safeRight[k] = s.width - margin;
    s.safeTop[k] = margin;
    s.safeBottom[k] = s.height - margin;
}

// G = the pixel's layer sum - 228473.
inline int grainAt(const State& s, size_t i)
{
    int sum = 0;
    for (int k = 0; k < kLayers; ++k)
        sum += s.map[s.planeSize * k + i - s.mapOrigin];
    return sum - kZeroSum;
}

// Pixels a row is applied in at a time: a copy of their source fits on the stack.
constexpr int kRunPixels = 512;

// Channel c plus the grain scaled by the colour component in 14-bit fixed point, clamped (64-bit product:
// 16384 * G exceeds 32 bits).
inline int tinted(int c, int colour14, int g)
{
    return MP_GrainAdd(c, static_cast<int>((static_cast<int64_t>(colour14) * g) >> 14));
}

// n pixels of the masked RGB form, their grains the layer sums of the seven planes from `plane` on (layer k
// at k * s.planeSize) less 228473: each channel plus the grain scaled by the colour component (tinted, with
// the 64-bit product split at bit 14 so it stays in 32 bits: (k * g) >> 14 = k * (g >> 14) +
// ((k * (g & 16383)) >> 14) for k >= 0), weighted by the mask at the pixel's luminance index against the
// source channel.
MP_VECTOR_CLONES
void maskRun(const State& s, const uint16_t* plane, const unsigned short* __restrict in,
             unsigned short* __restrict out, int n)
{
    const uint16_t* __restrict p0 = plane;
    const uint16_t* __restrict p1 = p0 + s.planeSize;
    const uint16_t* __restrict p2 = p1 + s.planeSize;
    const uint16_t* __restrict p3 = p2 + s.planeSize;
    const uint16_t* __restrict p4 = p3 + s.planeSize;
    const uint16_t* __restrict p5 = p4 + s.planeSize;
    const uint16_t* __restrict p6 = p5 + s.planeSize;
    const int* __restrict mask = s.mask14;
    const uint32_t wr = s.weights.r, wg = s.weights.g, wb = s.weights.b;
    const int k0 = s.colour14[0], k1 = s.colour14[1], k2 = s.colour14[2];
    for (int x = 0; x < n; ++x) {
        const int c0 = in[3 * x], c1 = in[3 * x + 1], c2 = in[3 * x + 2];
        const int w = mask[((wr * static_cast<uint32_t>(c0) + wg * static_cast<uint32_t>(c1) +
                             wb * static_cast<uint32_t>(c2)) >> 14) & 0xFFFFu];
        const int g = p0[x] + p1[x] + p2[x] + p3[x] + p4[x] + p5[x] + p6[x] - kZeroSum;
        const int high = g >> 14, low = g & 16383;
        const int t0 = MP_GrainAdd(c0, k0 * high + ((k0 * low) >> 14));
        const int t1 = MP_GrainAdd(c1, k1 * high + ((k1 * low) >> 14));
        const int t2 = MP_GrainAdd(c2, k2 * high + ((k2 * low) >> 14));
        out[3 * x] = static_cast<unsigned short>((t0 * w + c0 * (16384 - w)) >> 14);
        out[3 * x + 1] = static_cast<unsigned short>((t1 * w + c1 * (16384 - w)) >> 14);
        out[3 * x + 2] = static_cast<unsigned short>((t2 * w + c2 * (16384 - w)) >> 14);
    }
}

void rgbMaskBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    for (int y = t.first_row; y < t.end_row; ++y) {
        const size_t first = static_cast<size_t>(y) * s.width;
        const unsigned short* in = s.source + first * 3;
        unsigned short* out = s.destination + first * 3;
        // The run's source is copied first, so the image may be grained in place.
        unsigned short source[3 * kRunPixels];
        for (int x0 = 0; x0 < s.width; x0 += kRunPixels, in += 3 * kRunPixels, out += 3 * kRunPixels) {
            const int n = MP_min(kRunPixels, s.width - x0);
            std::memcpy(source, in, static_cast<size_t>(n) * 3 * sizeof(unsigned short));
            maskRun(s, s.map + (first + x0 - s.mapOrigin), source, out, n);
        }
    }
}

void rgbBlendBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    MP_FrameBlendRows(s, t, [&s](const unsigned short* in, const float* c, float* r, int x, int y) {
        const int g = grainAt(s, static_cast<size_t>(y) * s.width + x);
        const float w = s.mask[MP_GrainMaskIndex(s.weights, in)];
        for (int k = 0; k < 3; ++k)
            r[k] = static_cast<float>(tinted(in[k], s.colour14[k], g)) * w * MP_INV65535 + (1.0f - w) * c[k];
    });
}

// The source colour c (0..1) with the layer average G / 7 added to its HSV value (HSL lightness) on the
// scale 1/32767 and weighted by 2 (V + 1), so light tones get more grain; clamped to 0..1, converted back and
// mixed per channel with the source by the grain colour, into out. Returns the value (lightness) before the
// grain, which indexes the mask.
template <Form F>
inline float withGrain(const State& s, const float* c, int g, float* out)
{
    float h, sat, v;
    if constexpr (F == Form::Hsv)
        MP_RGBtoHSV(c[0], c[1], c[2], &h, &sat, &v);
    else
        MP_RGBtoHSL(c[0], c[1], c[2], &h, &sat, &v);
    const float lifted =
        MP_clamp(v + (v + 1.0f) * 0.5f * 4.0f * static_cast<float>(g) / 7.0f * MP_INV32767, 0.0f, 1.0f);
    float rgb[3] = {lifted, lifted, lifted};
    if constexpr (F == Form::Hsv)
        MP_HSVtoRGB(h, sat, lifted, &rgb[0], &rgb[1], &rgb[2]);
    else
        MP_HSLtoRGB(h, sat, lifted, &rgb[0], &rgb[1], &rgb[2]);
    for (int k = 0; k < 3; ++k)
        out[k] = (1.0f - s.colour[k]) * c[k] + s.colour[k] * rgb[k];
    return v;
}

#if MP_HAVE_VECTOR_KERNELS
// The masked HSV or HSL form (hsMaskBand) of eight adjacent pixels at in, the first of them pixel `index`,
// into out (which may be in): withGrain and the mask in lanes, the same operations in the same order.
template <Form F>
MP_TARGET_AVX2 void hsMask8(const State& s, size_t index, const unsigned short* in, unsigned short* out)
{
    const MP_RgbPixels8 pixels = MP_RgbLoad8(in);
    __m256i source[3];
    __m256 c[3];
    for (int k = 0; k < 3; ++k) {
        source[k] = _mm256_cvtepu16_epi32(MP_RgbChannel16(pixels, k));
        c[k] = _mm256_mul_ps(_mm256_cvtepi32_ps(source[k]), _mm256_set1_ps(MP_INV65535));
    }
    const uint16_t* plane = s.map + (index - s.mapOrigin);
    __m256i sum = _mm256_setzero_si256();
    for (int k = 0; k < kLayers; ++k)
        sum = _mm256_add_epi32(sum, _mm256_cvtepu16_epi32(_mm_loadu_si128(
                                        reinterpret_cast<const __m128i*>(plane + s.planeSize * k))));
    const __m256 g = _mm256_cvtepi32_ps(_mm256_sub_epi32(sum, _mm256_set1_epi32(kZeroSum)));
    __m256 h, sat, v;
    if constexpr (F == Form::Hsv)
        MP_RgbToHsv8(c[0], c[1], c[2], h, sat, v);
    else
        MP_RgbToHsl8(c[0], c[1], c[2], h, sat, v);
    __m256 lift = _mm256_mul_ps(_mm256_mul_ps(_mm256_add_ps(v, _mm256_set1_ps(1.0f)), _mm256_set1_ps(0.5f)),
                                _mm256_set1_ps(4.0f));
    lift = _mm256_mul_ps(_mm256_div_ps(_mm256_mul_ps(lift, g), _mm256_set1_ps(7.0f)), _mm256_set1_ps(MP_INV32767));
    __m256 lifted = _mm256_add_ps(v, lift);
    // MP_clamp: not-a-number goes to 0.
    const __m256 above0 = _mm256_cmp_ps(lifted, _mm256_setzero_ps(), _CMP_GE_OQ);
    lifted = _mm256_blendv_ps(_mm256_set1_ps(1.0f), lifted, _mm256_cmp_ps(lifted, _mm256_set1_ps(1.0f), _CMP_LE_OQ));
    lifted = _mm256_and_ps(lifted, above0);
    __m256 rgb[3];
    if constexpr (F == Form::Hsv)
        MP_HsvToRgb8(h, sat, lifted, rgb[0], rgb[1], rgb[2]);
    else
        MP_HslToRgb8(h, sat, lifted, rgb[0], rgb[1], rgb[2]);
    const __m256 scale = _mm256_set1_ps(65535.0f);
    const __m256i index16 = _mm256_cvtepu16_epi32(MP_RgbClamped16(_mm256_mul_ps(v, scale)));
    const __m256i w = _mm256_i32gather_epi32(s.mask14, index16, 4);
    const __m256i w0 = _mm256_sub_epi32(_mm256_set1_epi32(16384), w);
    __m128i result[3];
    for (int k = 0; k < 3; ++k) {
        const __m256 mixed = _mm256_add_ps(_mm256_mul_ps(_mm256_set1_ps(1.0f - s.colour[k]), c[k]),
                                           _mm256_mul_ps(_mm256_set1_ps(s.colour[k]), rgb[k]));
        const __m256i grained = _mm256_cvtepu16_epi32(MP_RgbClamped16(_mm256_mul_ps(mixed, scale)));
        const __m256i v32 = _mm256_srai_epi32(
            _mm256_add_epi32(_mm256_mullo_epi32(w0, source[k]), _mm256_mullo_epi32(w, grained)), 14);
        result[k] = _mm_packus_epi32(_mm256_castsi256_si128(v32), _mm256_extracti128_si256(v32, 1));
    }
    MP_RgbStore8(out, result[0], result[1], result[2]);
}
#endif

// The vector form takes eight pixels at a time where the machine has AVX2.
template <Form F>
void hsMaskBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
#if MP_HAVE_VECTOR_KERNELS
    const bool vector = MP_VectorLevelNow() != MP_VECTOR_PLAIN;
#endif
    for (int y = t.first_row; y < t.end_row; ++y) {
        const size_t first = static_cast<size_t>(y) * s.width;
        const unsigned short* in = s.source + first * 3;
        unsigned short* out = s.destination + first * 3;
        int x = 0;
#if MP_HAVE_VECTOR_KERNELS
        if (vector)
            for (; x + 8 <= s.width; x += 8, in += 24, out += 24)
                hsMask8<F>(s, first + x, in, out);
#endif
        for (; x < s.width; ++x, in += 3, out += 3) {
            const float c[3] = {in[0] * MP_INV65535, in[1] * MP_INV65535, in[2] * MP_INV65535};
            float mixed[3];
            const float v = withGrain<F>(s, c, grainAt(s, first + x), mixed);
            const int w = s.mask14[MP_FrameTo16(v)];
            for (int k = 0; k < 3; ++k)
                out[k] = static_cast<unsigned short>(((16384 - w) * in[k] + w * MP_FrameTo16(mixed[k])) >> 14);
        }
    }
}

template <Form F>
void hsBlendBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    MP_FrameBlendRows(s, t, [&s](const unsigned short*, const float* c, float* r, int x, int y) {
        float mixed[3];
        const float v = withGrain<F>(s, c, grainAt(s, static_cast<size_t>(y) * s.width + x), mixed);
        const float w = s.mask[MP_FrameTo16(v)];
        for (int k = 0; k < 3; ++k)
            r[k] = (1.0f - w) * c[k] + w * mixed[k];
    });
}

// Rows of a strip: the seven planes of a strip stay within about 1 MiB.
int stripRows(int width)
{
    return MP_max(16, static_cast<int>((1u << 20) / (kLayers * 2u * static_cast<unsigned>(MP_max(width, 1)))));
}

// Bytes of the seven planes of a strip and of the rows below it that particles stamped for it can reach,
// in whole cache lines.
size_t planeBytes(int width, int spillRows)
{
    const size_t bytes = static_cast<size_t>(kLayers) * static_cast<size_t>(stripRows(width) + spillRows) *
                         static_cast<size_t>(width) * sizeof(uint16_t);
    return (bytes + 63) & ~static_cast<size_t>(63);
}

// Bytes of the particle column tables, in whole cache lines.
constexpr size_t kColumnBytes = (2 * kMaxSpan * sizeof(int) + 63) & ~static_cast<size_t>(63);

// Bytes of the particles of one cell row: kCellValues values per cell.
size_t cellBytes(int cellCapacity) { return kCellValues * static_cast<size_t>(cellCapacity) * sizeof(int); }

// Per band: the seven planes of a strip, the particle column tables, the particles of a cell row.
size_t bandBytes(const State& s)
{
    return planeBytes(s.width, s.spillRows) + kColumnBytes +
           ((cellBytes(s.cellCapacity) + 63) & ~static_cast<size_t>(63));
}

// Sets plane rows from..to - 1 of the seven planes to grain 0.
void clearRows(const State& s, int from, int to)
{
    const size_t width = static_cast<size_t>(s.width);
    for (int k = 0; k < kLayers; ++k)
        std::fill_n(s.map + s.planeSize * k + static_cast<size_t>(from) * width,
                    static_cast<size_t>(to - from) * width, static_cast<uint16_t>(kZero));
}

// Rows first..end - 1 strip by strip, each strip replaying every cell row that can reach it.
template <MP_TaskFunc Apply>
void replayRows(State& strip, TaskFuncParams part, int first, int end, int* columns, Cells cells)
{
    const int rows = stripRows(strip.width);
    int from[kLayers] = {}, to[kLayers];
    for (int k = 0; k < kLayers; ++k)
        to[k] = strip.layer[k].cellRows;
    for (; first < end; first += rows) {
        const int stop = MP_min(first + rows, end);
        strip.mapOrigin = static_cast<size_t>(first) * strip.width;
        clearRows(strip, 0, stop - first);
        stamp(strip, first, first, stop, from, to, columns, cells);
        part.first_row = first;
        part.end_row = stop;
        Apply(part);
    }
}

// Rows first..end - 1, which no particle wrapping around the image reaches, strip by strip with every
// cell row stamped once: a strip stamps whole the cell rows that can reach its rows and were not stamped
// yet (their rows below the strip land in the spill rows of the planes, which then move up to start the
// next strip). Each pixel still gets its layer's additions in the cell rows' order.
template <MP_TaskFunc Apply>
void streamRows(State& strip, TaskFuncParams part, int first, int end, int* columns, Cells cells)
{
    const int rows = stripRows(strip.width);
    const size_t width = static_cast<size_t>(strip.width);
    int from[kLayers], to[kLayers];
    for (int k = 0; k < kLayers; ++k) {
        const Layer& l = strip.layer[k];
        from[k] = 0;
        while (from[k] < l.cellRows && l.reachHi[from[k]] < first)
            ++from[k];
    }
    clearRows(strip, 0, rows + strip.spillRows);
    for (; first < end; first += rows) {
        const int stop = MP_min(first + rows, end);
        for (int k = 0; k < kLayers; ++k) {
            const Layer& l = strip.layer[k];
            to[k] = from[k];
            while (to[k] < l.cellRows && l.reachLo[to[k]] < stop)
                ++to[k];
        }
        strip.mapOrigin = static_cast<size_t>(first) * width;
        stamp(strip, first, first, end, from, to, columns, cells);
        part.first_row = first;
        part.end_row = stop;
        Apply(part);
        if (stop < end) {
            for (int k = 0; k < kLayers; ++k) {
                uint16_t* plane = strip.map + strip.planeSize * k;
                std::memmove(plane, plane + static_cast<size_t>(stop - first) * width,
                             static_cast<size_t>(strip.spillRows) * width * sizeof(uint16_t));
            }
            clearRows(strip, strip.spillRows, rows + strip.spillRows);
        }
        std::copy_n(to, kLayers, from);
    }
}

// The band's rows strip by strip: the strip's planes set to grain 0, its particles stamped, the grain
// applied by `Apply` over the strip's rows. Rows that particles wrapping around the image reach are
// replayed strip by strip; the rows between them stream.
template <MP_TaskFunc Apply>
void grainBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    auto* block = reinterpret_cast<unsigned char*>(s.map) + bandBytes(s) * static_cast<size_t>(t.band_index);
    State strip = s;
    strip.map = reinterpret_cast<uint16_t*>(block);
    strip.planeSize = static_cast<size_t>(stripRows(s.width) + s.spillRows) * static_cast<size_t>(s.width);
    int* columns = reinterpret_cast<int*>(block + planeBytes(s.width, s.spillRows));
    int* cellData = reinterpret_cast<int*>(block + planeBytes(s.width, s.spillRows) + kColumnBytes);
    const size_t capacity = static_cast<size_t>(s.cellCapacity);
    const Cells cells{cellData,
                      cellData + capacity,
                      cellData + 2 * capacity,
                      cellData + 3 * capacity,
                      cellData + 4 * capacity,
                      reinterpret_cast<float*>(cellData + 5 * capacity),
                      reinterpret_cast<float*>(cellData + 6 * capacity),
                      cellData + 7 * capacity,
                      cellData + (7 + kLanes) * capacity};
    TaskFuncParams part = t;
    part.shared = &strip;
    const int streamFirst = MP_max(t.first_row, s.streamFirst), streamEnd = MP_min(t.end_row, s.streamEnd);
    if (s.spillRows == 0 || streamFirst >= streamEnd) {
        replayRows<Apply>(strip, part, t.first_row, t.end_row, columns, cells);
        return;
    }
    replayRows<Apply>(strip, part, t.first_row, streamFirst, columns, cells);
    streamRows<Apply>(strip, part, streamFirst, streamEnd, columns, cells);
    replayRows<Apply>(strip, part, streamEnd, t.end_row, columns, cells);
}

// Cells of a layer of particle size z along a side: positions -z, -z + 2z, ... (accumulated in float) below
// side + z.
int cellsAlong(int side, float z)
{
    int count = 0;
    for (float p = -z; p < static_cast<float>(side) + z; p += 2.0f * z)
        ++count;
    return count;
}

// Fills s.layer from the layer sizes, the texture size and the slot seeds; the tables live in the returned
// block (null when it cannot be had).
std::unique_ptr<unsigned char[]> prepareLayers(State& s)
{
    uint64_t bytes = 0;
    for (int k = 0; k < kLayers; ++k) {
        const uint64_t cells = static_cast<uint64_t>(s.cellCapacity);
        const uint64_t rows = static_cast<uint64_t>(cellsAlong(s.height, s.layerSize[k]));
        bytes += cells * sizeof(float) + rows * (sizeof(float) + sizeof(uint32_t) + 2 * sizeof(int));
    }
    std::unique_ptr<unsigned char[]> block(new (std::nothrow) unsigned char[bytes]);
    if (!block)
        return block;
    unsigned char* next = block.get();
    const auto take = [&next](size_t count, auto* type) {
        auto* p = reinterpret_cast<decltype(type)>(next);
        next += count * sizeof(*type);
        return p;
    };
    for (int k = 0; k < kLayers; ++k) {
        Layer& l = s.layer[k];
        const float z = s.layerSize[k];
        l.z = z;
        l.twoZ = 2.0f * z;
        l.jitter = z * (1.0f / 16384.0f);
        l.stepX = static_cast<float>(s.textureWidth) / l.twoZ;
        l.stepY = static_cast<float>(s.textureHeight) / l.twoZ;
        l.cells = cellsAlong(s.width, z);
        l.small = static_cast<size_t>(l.twoZ) + 3 <= static_cast<size_t>(kLanes) &&
                  static_cast<int64_t>(s.textureWidth) * s.textureHeight <= INT32_MAX;
        l.cellRows = cellsAlong(s.height, z);
        float* x0 = take(static_cast<size_t>(s.cellCapacity), static_cast<float*>(nullptr));
        float* y0 = take(static_cast<size_t>(l.cellRows), static_cast<float*>(nullptr));
        uint32_t* seeds = take(static_cast<size_t>(l.cellRows), static_cast<uint32_t*>(nullptr));
        int* lo = take(static_cast<size_t>(l.cellRows), static_cast<int*>(nullptr));
        int* hi = take(static_cast<size_t>(l.cellRows), static_cast<int*>(nullptr));
        int c = 0;
        for (float p = -z; p < static_cast<float>(s.width) + z; p += l.twoZ)
            x0[c++] = p;
        // The cells past the row's end only fill the last group; their particles are never stamped.
        for (; c < s.cellCapacity; ++c)
            x0[c] = 0.0f;
        const Affine row = stepped(3u * static_cast<uint64_t>(l.cells));
        uint32_t seed = s.slotSeeds[k];
        int r = 0;
        for (float p = -z; p < static_cast<float>(s.height) + z; p += l.twoZ, ++r) {
            y0[r] = p;
            seeds[r] = seed;
            seed = row.mul * seed + row.add;
            // Rows a particle of this cell row can cover: trunc(cy -+ z) with |cy - y0| <= z.
            lo[r] = static_cast<int>(std::floor(p - l.twoZ)) - 1;
            hi[r] = static_cast<int>(std::ceil(p + l.twoZ)) + 1;
        }
        l.x0 = x0;
        l.y0 = y0;
        l.rowSeed = seeds;
        l.reachLo = lo;
        l.reachHi = hi;
    }
    return block;
}

// Rows a band may stream (see State) and the spill rows that needs: rows that particles of the last cell
// rows reach across the bottom (at the top) and of the first cell rows across the top (at the bottom) are
// left to replaying; so is everything when particles reach over more than two strips.
void planStream(State& s)
{
    int reach = 0, wrapTop = 0, wrapBottom = s.height;
    for (int k = 0; k < kLayers; ++k) {
        const Layer& l = s.layer[k];
        for (int r = 0; r < l.cellRows; ++r) {
            reach = MP_max(reach, l.reachHi[r] - l.reachLo[r] + 1);
            wrapTop = MP_max(wrapTop, l.reachHi[r] - s.height + 1);
            wrapBottom = MP_min(wrapBottom, l.reachLo[r] + s.height);
        }
    }
    if (reach > 2 * stripRows(s.width) || wrapTop >= wrapBottom)
        return;
    s.streamFirst = wrapTop;
    s.streamEnd = wrapBottom;
    s.spillRows = reach;
}

// Green channel of a texture slot (16-bit samples, or 8-bit ones scaled by 257) into a plane of tw * th;
// null when it cannot be had.
std::unique_ptr<uint16_t[]> greenPlane(int slot, int tw, int th)
{
    const size_t texels = static_cast<size_t>(tw) * static_cast<size_t>(th);
    std::unique_ptr<uint16_t[]> plane(new (std::nothrow) uint16_t[texels]);
    if (!plane)
        return plane;
    if (MP_GetTextureBytesPerPixel(slot) == 3) {
        const auto* data = static_cast<const uint8_t*>(MP_GetTextureData(slot));
        for (size_t i = 0; i < texels; ++i)
            plane[i] = static_cast<uint16_t>(data[3 * i + 1] * 257);
    } else {
        const auto* data = static_cast<const uint16_t*>(MP_GetTextureData(slot));
        for (size_t i = 0; i < texels; ++i)
            plane[i] = data[3 * i + 1];
    }
    return plane;
}

int run(Form form, int width, int height, const unsigned short* source, unsigned short* destination,
        MP_Params* params)
{
    // Texture slot 900 + trunc(p * 17 + 0.05); strength d = sqrt(iso); particle size powf(p, 1.5) * 10 *
    // preview scale + 1 pixels, so a preview shows grain of the same relative size; variation count
    // trunc(p * 1000) + trunc(253 d), so the ISO alone also changes the pattern.
    const int slot = kFirstTexture +
                     MP_clampInt(static_cast<int>(MP_GrainControl(params->p[0][0], 0.0f, 1.0f) * 17.0f + 0.05f), 0,
                                 kTextureChoices);
    const float strength = MP_sqrt(MP_GrainControl(params->p[1][0], 0.0f, 1.0f));
    const float preview = MP_GrainControl(params->previewscalingfactor, 0.0f, 1000.0f);
    const float size =
        MP_fmin(MP_pow(MP_GrainControl(params->p[2][0], 0.0f, 1.0f), 1.5f) * 10.0f * preview + 1.0f, kMaxSize);
    const int variations = static_cast<int>(MP_GrainControl(params->p[3][0], 0.0f, 1000.0f) * 1000.0f) -
                           static_cast<int>(strength * -253.0f);

    const uint64_t pixels = MP_FramePixels(width, height);
    if (pixels == 0)
        return MP_SUCCESS;
    const int tw = MP_GetTextureWidth(slot), th = MP_GetTextureHeight(slot);
    if (!MP_GetTextureData(slot) || tw < 1 || th < 1) {
        // No grain texture loaded: the picture passes through.
        if (destination != source)
            std::memcpy(destination, source, pixels * 3 * sizeof(unsigned short));
        return MP_SUCCESS;
    }
    std::unique_ptr<uint16_t[]> texture = greenPlane(slot, tw, th);
    State s;
    float f = size;
    for (int k = 0; k < kLayers; ++k) {
        f = f * 0.9f + 0.1f;
        s.layerSize[k] = f;
    }
    int cellCapacity = 0;
    for (int k = 0; k < kLayers; ++k)
        cellCapacity = MP_max(cellCapacity, cellsAlong(width, s.layerSize[k]));
    s.cellCapacity = (cellCapacity + kLanes - 1) / kLanes * kLanes;
    if (!texture)
        return MP_OUTOFMEMORY;

    if (MP_FramePrepareBlend(s, width, height, params, MP_GetKernelBlocks("MP_calcPixelAnalogGrain")) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_FrameSetImages(s, width, height, source, destination, params);
    s.texture = texture.get();
    s.textureWidth = tw;
    s.textureHeight = th;
    s.strength = strength / 7.0f;
    const float e = s.strength * MP_INV65535 * static_cast<float>(kZero);
    for (int k = 0; k < kLayers; ++k)
        boundLayer(s, k, s.layerSize[k], e);
    // Grain colour: each component over the largest (negative ones taken as 0); black acts as white.
    float colour[3];
    for (int k = 0; k < 3; ++k)
        colour[k] = MP_GrainControl(params->p[5][2 + k], 0.0f, 1.0e6f);
    const float largest = MP_fmax(colour[0], MP_fmax(colour[1], colour[2]));
    for (int k = 0; k < 3; ++k) {
        s.colour[k] = largest > 0.0f ? colour[k] / largest : 1.0f;
        s.colour14[k] = static_cast<int>(s.colour[k] * 16384.0f);
    }
    s.weights = MP_GrainMaskWeightsOf(params);
    s.mask = MP_curveTable;
    s.mask14 = MP_intCurveTables;
    MP_FrameRunValueBands(maskLUTBand, MP_FrameTask(s), MP_FrameValueSlices());

    MP_SetGrainFrameSeed();
    MP_SetGrainSlotSeeds(kLayers, variations);
    for (int k = 0; k < kLayers; ++k)
        s.slotSeeds[k] = static_cast<uint32_t>(MP_GetRandomSeedSlot(k));
    const std::unique_ptr<unsigned char[]> grids = prepareLayers(s);
    if (!grids)
        return MP_OUTOFMEMORY;
    planStream(s);
    // The strips' maps of every band, kept between runs.
    const double started = MP_GetTimeStamp();
    static thread_local MP_FrameBlock bandBlock;
    s.map = static_cast<uint16_t*>(bandBlock.get(static_cast<uint64_t>(MP_max(1, MP_FrameBandCount())) * bandBytes(s)));
    if (!s.map)
        return MP_OUTOFMEMORY;
    if (form == Form::Rgb)
        std::printf("%11.4f ms - clear noisemap\r\n", MP_GetElapsedTime(started));

    MP_TaskFunc apply = nullptr;
    switch (form) {
    case Form::Rgb: apply = s.blend ? grainBand<rgbBlendBand> : grainBand<rgbMaskBand>; break;
    case Form::Hsv: apply = s.blend ? grainBand<hsBlendBand<Form::Hsv>> : grainBand<hsMaskBand<Form::Hsv>>; break;
    case Form::Hsl: apply = s.blend ? grainBand<hsBlendBand<Form::Hsl>> : grainBand<hsMaskBand<Form::Hsl>>; break;
    }
    return MP_FrameRunPasses(apply, MP_FrameTask(s), height, 8);
}

}  // namespace analoggrain

int MP_calcAnalogGrain(MP_GrainForm form, int width, int height, const unsigned short* source,
                       unsigned short* destination, MP_Params* params)
{
    return analoggrain::run(form, width, height, source, destination, params);
}
