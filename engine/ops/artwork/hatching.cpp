// Hatching: thousands of short, slanted, semi-transparent strokes, each in the colour found at its own
// midpoint, fading in along 80 % of its length and out along the last 20 %. The strokes are drawn into the
// destination over a copy of the source; the stroked picture is then blended over the untouched copy.
//
// Strokes are made on the calling thread from the seeded generator, in chunks of at most 65536. Each chunk
// is drawn by four row bands at once, a band taking only the strokes that start and end inside its rows (so
// their pixels and their midpoint colour are its own), then by one task that draws every stroke still
// pending. Four bands always, whatever the worker count: which strokes fall to the second phase changes
// the picture, so a fixed split keeps the picture the same on every machine. The pending strokes fall into
// runs whose rows (those drawn and the midpoint row read) touch no other run's: the runs are drawn at once,
// each in index order, which gives the same picture as drawing every pending stroke one after the other.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "engine/core/codes.h"
#include "engine/core/mathutil.h"
#include "engine/core/params.h"
#include "engine/core/progress.h"
#include "engine/core/vectorclones.h"
#include "engine/ops/artwork/drivers.h"
#include "engine/ops/artwork/frame.h"
#include "engine/ops/frame/opframe.h"

#if MP_HAVE_VECTOR_KERNELS
#include <immintrin.h>
#endif

namespace hatching {

constexpr int kChunk = 65536;
constexpr int kDrawingBands = 4;
constexpr int kAhead = 12;  // rows fetched ahead of the drawing

struct Stroke {
    float y;         // start row
    float x;         // start column
    float opacity;   // W
    float halfRows;  // Lh, at least 1
    int pending;     // 1 until a band has taken it
};

struct State : MP_BandState {
    float slope = 0.0f;  // e, columns per row
    Stroke* strokes = nullptr;
    int count = 0;                     // strokes of the current chunk
    const unsigned short* copy = nullptr;  // the untouched source
    int* pending = nullptr;            // indices of the strokes left to the second phase, in index order
    int* runStart = nullptr;           // where each run of them starts in that list, and their end
    bool vector = false;               // AVX2 weights, eight rows at a time
};

inline int clampTo(int v, int high) { return v < 0 ? 0 : (v > high ? high : v); }

// The row of a stroke's midpoint, whose colour it takes.
inline int middleRow(const State& s, const Stroke& k)
{
    const float t = 2.0f * k.halfRows;
    return clampTo(static_cast<int>(t * 0.5f + k.y), s.height - 1);
}

// Starts fetching the pixel of row y, column a, kept inside the rows before `last` and the image.
inline void fetch(const State& s, int y, float a, int last)
{
    const int row = y < last ? y : last - 1;
    const int column = a > 0.0f ? (a < static_cast<float>(s.width - 1) ? static_cast<int>(a) : s.width - 1) : 0;
    __builtin_prefetch(s.destination + (static_cast<size_t>(row < 0 ? 0 : row) * s.width + column) * 3, 1);
}

// The stroke's colour over the pixel at `out` with weight w1 and under its right neighbour with weight w2
// (14-bit weights; the old pixel keeps 16384 - w, so a stroke of weight 0 leaves it exactly).
inline void blend(unsigned short* out, const int* colour, int w1, int w2, bool right)
{
    for (int ch = 0; ch < 3; ++ch)
        out[ch] = static_cast<unsigned short>((colour[ch] * w1 + out[ch] * (16384 - w1)) >> 14);
    if (right)
        for (int ch = 0; ch < 3; ++ch)
            out[3 + ch] = static_cast<unsigned short>((out[3 + ch] * (16384 - w2) + colour[ch] * w2) >> 14);
}

#if MP_HAVE_VECTOR_KERNELS
// Columns and weights of eight rows y, y + 1 ... of a stroke at columns a[0..7], in the plain loop's
// arithmetic: int(a), and the weights of the pixel and of its right neighbour.
MP_TARGET_AVX2 inline void weights8(const float* a, int row, float t, float opacity, int* column, int* w1, int* w2)
{
    const __m256 one = _mm256_set1_ps(1.0f);
    const __m256 scale = _mm256_set1_ps(16383.0f);
    const __m256 at = _mm256_loadu_ps(a);
    const __m256i columns = _mm256_cvttps_epi32(at);
    const __m256i rows = _mm256_add_epi32(_mm256_set1_epi32(row), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
    const __m256 z = _mm256_div_ps(_mm256_cvtepi32_ps(rows), _mm256_set1_ps(t));
    const __m256 rising = _mm256_mul_ps(z, _mm256_set1_ps(1.25f));
    const __m256 falling =
        _mm256_sub_ps(one, _mm256_mul_ps(_mm256_sub_ps(z, _mm256_set1_ps(0.8f)), _mm256_set1_ps(5.0f)));
    const __m256 f = _mm256_blendv_ps(falling, rising, _mm256_cmp_ps(z, _mm256_set1_ps(0.8f), _CMP_LT_OQ));
    const __m256 o = _mm256_set1_ps(opacity);
    const __m256 p =
        _mm256_mul_ps(_mm256_mul_ps(_mm256_sub_ps(one, _mm256_sub_ps(at, _mm256_cvtepi32_ps(columns))), o), f);
    const __m256 q = _mm256_mul_ps(_mm256_mul_ps(_mm256_mul_ps(_mm256_sub_ps(one, p), o), f), scale);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(column), columns);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(w1), _mm256_cvttps_epi32(_mm256_mul_ps(p, scale)));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(w2), _mm256_cvttps_epi32(q));
}

// blend of a pixel and its right neighbour (both inside the row) in one go: the six channels as 32-bit lanes
// (two lanes idle), weighted with the same integer products and shift, and cut back to their low 16 bits as
// the plain loop's conversion does. Exactly the twelve bytes of the two pixels are read and written.
MP_TARGET_AVX2 inline void blendPair(unsigned short* out, __m256i colour, int w1, int w2)
{
    int tail;
    std::memcpy(&tail, out + 4, sizeof(tail));
    const __m128i pixels =
        _mm_unpacklo_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(out)), _mm_cvtsi32_si128(tail));
    const __m256i old = _mm256_cvtepu16_epi32(pixels);
    const __m256i w = _mm256_blend_epi32(_mm256_set1_epi32(w1), _mm256_set1_epi32(w2), 0x38);
    const __m256i keep = _mm256_sub_epi32(_mm256_set1_epi32(16384), w);
    const __m256i sum = _mm256_add_epi32(_mm256_mullo_epi32(colour, w), _mm256_mullo_epi32(old, keep));
    const __m256i low = _mm256_and_si256(_mm256_srai_epi32(sum, 14), _mm256_set1_epi32(0xffff));
    const __m128i result = _mm_packus_epi32(_mm256_castsi256_si128(low), _mm256_extracti128_si256(low, 1));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(out), result);
    tail = _mm_extract_epi32(result, 2);
    std::memcpy(out + 4, &tail, sizeof(tail));
}

// The rows of a stroke from y0 up to `last` in blocks of eight, the last block cut short; returns `last`.
MP_TARGET_AVX2 int drawEights(const State& s, const Stroke& k, const int* colour, int y0, float t, int last,
                              float& a)
{
    const int width = s.width;
    const float reach = s.slope * static_cast<float>(kAhead);
    const __m256i colours = _mm256_setr_epi32(colour[0], colour[1], colour[2], colour[0], colour[1], colour[2], 0, 0);
    const __m256i lane = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    const __m256 rightmost = _mm256_set1_ps(static_cast<float>(width - 1));
    float at[8];
    int column[8];
    int w1[8];
    int w2[8];
    int y = y0;
    for (; y < last; y += 8) {
        const int block = last - y < 8 ? last - y : 8;
        for (int j = 0; j < 8; ++j, a += s.slope)
            at[j] = a;
        weights8(at, y - y0, t, k.opacity, column, w1, w2);
        // The pixels kAhead rows on, as fetch finds them, eight at a time.
        const __m256i rows = _mm256_max_epi32(
            _mm256_min_epi32(_mm256_add_epi32(_mm256_set1_epi32(y + kAhead), lane), _mm256_set1_epi32(last - 1)),
            _mm256_setzero_si256());
        const __m256 ahead = _mm256_add_ps(_mm256_loadu_ps(at), _mm256_set1_ps(reach));
        const __m256i columns =
            _mm256_cvttps_epi32(_mm256_min_ps(_mm256_max_ps(ahead, _mm256_setzero_ps()), rightmost));
        alignas(32) int fetchRow[8];
        alignas(32) int fetchColumn[8];
        _mm256_store_si256(reinterpret_cast<__m256i*>(fetchRow), rows);
        _mm256_store_si256(reinterpret_cast<__m256i*>(fetchColumn), columns);
        for (int j = 0; j < block; ++j) {
            __builtin_prefetch(s.destination + (static_cast<size_t>(fetchRow[j]) * width + fetchColumn[j]) * 3, 1);
            if (y + j < 0 || at[j] < 0.0f || column[j] >= width)
                continue;
            unsigned short* out = s.destination + (static_cast<size_t>(y + j) * width + column[j]) * 3;
            if (column[j] + 1 < width)
                blendPair(out, colours, w1[j], w2[j]);
            else
                blend(out, colour, w1[j], w2[j], false);
        }
    }
    return last;
}
#endif

// Draws one stroke into the destination (the picture as drawn so far). Every row of a stroke lies in
// another cache line and mostly in another page, so the pixel kAhead rows further on is fetched while a
// row is drawn. With AVX2, the weights of eight rows at a time come from weights8 (of the last block only
// the rows before `last` are drawn); otherwise the plain loop draws every row.
void draw(const State& s, const Stroke& k)
{
    const int width = s.width;
    const int height = s.height;
    unsigned short* image = s.destination;
    const int y0 = static_cast<int>(k.y);
    const float t = 2.0f * k.halfRows;
    const int y1 = y0 + static_cast<int>(t);
    const int cy = middleRow(s, k);
    const int cx = clampTo(static_cast<int>(t * s.slope * 0.5f + k.x), width - 1);
    const unsigned short* c = image + (static_cast<size_t>(cy) * width + cx) * 3;
    const int colour[3] = {c[0], c[1], c[2]};
    const int last = y1 < height - 1 ? y1 : height - 1;
    const float reach = s.slope * static_cast<float>(kAhead);
    float a = k.x;
    int y = y0;
#if MP_HAVE_VECTOR_KERNELS
    if (s.vector)
        y = drawEights(s, k, colour, y0, t, last, a);
#endif
    for (; y < last; ++y, a += s.slope) {
        fetch(s, y + kAhead, a + reach, last);
        const int column = static_cast<int>(a);
        if (y < 0 || a < 0.0f || column >= width)
            continue;
        // Fade: rising over the first 80 % of the length, falling over the last 20 %.
        const float z = static_cast<float>(y - y0) / t;
        const float f = z < 0.8f ? z * 1.25f : 1.0f - (z - 0.8f) * 5.0f;
        const float p = (1.0f - (a - static_cast<float>(column))) * k.opacity * f;
        const int w1 = static_cast<int>(p * 16383.0f);
        const bool right = column + 1 < width;
        const int w2 = right ? static_cast<int>((1.0f - p) * k.opacity * f * 16383.0f) : 0;
        blend(image + (static_cast<size_t>(y) * width + column) * 3, colour, w1, w2, right);
    }
}

// A band takes, in index order, every pending stroke that starts at or below its first row and ends above
// its end row, and draws it unless it lies wholly outside the image.
void drawBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    for (int i = 0; i < s.count; ++i) {
        Stroke& k = s.strokes[i];
        const int y0 = static_cast<int>(k.y);
        const int y1 = y0 + static_cast<int>(2.0f * k.halfRows);
        // Rows first: only the band that owns a stroke's rows reads or clears its flag.
        if (y0 < t.first_row || y1 >= t.end_row || !k.pending)
            continue;
        k.pending = 0;
        if (y0 < s.height && y1 >= 0)
            draw(s, k);
    }
}

// Draws the pending strokes first_row..end_row - 1 (positions in the pending list) in order.
void drawPending(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    for (int i = t.first_row; i < t.end_row; ++i)
        draw(s, s.strokes[s.pending[i]]);
}

// Draws every stroke still pending that touches the image. Strokes start row by row in index order, so
// a stroke whose first row lies below every row touched before it opens a new run; the runs go to the
// workers at once. Should the start rows ever not rise, the strokes are drawn as one run.
void drawRest(State& s)
{
    int count = 0;
    int runs = 0;
    int* runStart = s.runStart;
    int lastLow = -1;
    int highest = -1;
    bool rising = true;
    for (int i = 0; i < s.count; ++i) {
        const Stroke& k = s.strokes[i];
        const int y0 = static_cast<int>(k.y);
        const int y1 = y0 + static_cast<int>(2.0f * k.halfRows);
        if (!k.pending || y0 >= s.height || y1 < 0)
            continue;
        const int cy = middleRow(s, k);
        const int last = y1 < s.height - 1 ? y1 : s.height - 1;
        const int low = std::min(std::max(y0, 0), cy);
        const int high = std::max(last - 1, cy);
        rising = rising && low >= lastLow;
        if (low > highest)
            runStart[runs++] = count;
        lastLow = low;
        highest = std::max(highest, high);
        s.pending[count++] = i;
    }
    if (!rising)
        runs = count > 0 ? 1 : 0;
    runStart[runs] = count;
    TaskFuncParams t = MP_FrameTask(s);
    if (runs == 1) {
        t.first_row = 0;
        t.end_row = count;
        drawPending(t);
        return;
    }
    for (int r = 0; r < runs; ++r) {
        t.first_row = runStart[r];
        t.end_row = runStart[r + 1];
        MP_MT_StartTask(drawPending, &t);
    }
    MP_MT_WaitTasks();
}

// The blend of the stroked picture (the destination) over the untouched copy, into the destination.
void blendBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const size_t rowLength = static_cast<size_t>(s.width) * 3;
    MP_FrameBlendRows(s, t, [&s, rowLength](const unsigned short*, const float*, float* r, int x, int y) {
        const unsigned short* c = s.destination + rowLength * y + static_cast<size_t>(x) * 3;
        r[0] = c[0] * MP_INV65535;
        r[1] = c[1] * MP_INV65535;
        r[2] = c[2] * MP_INV65535;
    });
}

}  // namespace hatching

int MP_calcPixelHatching(int width, int height, unsigned short* source, unsigned short* destination,
                         int /*sourceBytesPerPixel*/, int /*destinationBytesPerPixel*/, MP_Params* params)
{
    int result;
    if (MP_FrameSizeDone(MP_FramePixels(width, height), &result))
        return result;
    const uint64_t bytes = MP_FramePixels(width, height) * 6;
    auto* copy = static_cast<unsigned short*>(MP_FrameScratch(bytes));
    static thread_local MP_FrameBlock strokeBlock;
    // The strokes of a chunk, then the pending list and the run starts.
    constexpr uint64_t strokeBytes = sizeof(hatching::Stroke) * hatching::kChunk;
    constexpr uint64_t listBytes = sizeof(int) * (hatching::kChunk + 1);
    auto* strokes = copy ? static_cast<hatching::Stroke*>(strokeBlock.get(strokeBytes + 2 * listBytes)) : nullptr;
    if (!strokes)
        return MP_OUTOFMEMORY;  // nothing drawn: without the copy there is nothing to blend over
    std::memcpy(copy, source, bytes);
    if (destination != source)
        std::memcpy(destination, source, bytes);

    // d = 0.01..1, N = trunc((height + width) 250 d) strokes; base length height^0.6 (0.01..1) sqrt(preview
    // scale); slope (v - 0.5) 4 columns per row; stroke opacity up to 0.4 "Intensität".
    const float density = artframe::unit(params->p[0][0]) * 0.99f + 0.01f;
    const int total = static_cast<int>(static_cast<float>(height + width) * 250.0f * density);
    const float baseLength = std::pow(static_cast<float>(height), 0.6f) *
                             (artframe::unit(params->p[1][0]) * 0.99f + 0.01f) *
                             std::sqrt(artframe::previewScale(params));
    const float strength = 0.4f * artframe::unit(params->p[3][0]);

    hatching::State s;
    MP_FrameSetImages(s, width, height, copy, destination, params);
    s.vector = MP_VectorLevelNow() >= MP_VECTOR_AVX2;
    s.slope = (artframe::unit(params->p[2][0]) - 0.5f) * 4.0f;
    s.strokes = strokes;
    s.pending = reinterpret_cast<int*>(reinterpret_cast<char*>(strokes) + strokeBytes);
    s.runStart = reinterpret_cast<int*>(reinterpret_cast<char*>(strokes) + strokeBytes + listBytes);
    s.copy = copy;
    MP_SetRandomSeed(0x12345678);
    for (int c0 = 0; c0 < total; c0 += hatching::kChunk) {
        // As ever, a chunk that would reach the total stops one short of it.
        const int c1 = c0 + hatching::kChunk < total ? c0 + hatching::kChunk : total - 1;
        const int n = c1 - c0;
        for (int i = 0; i < n; ++i) {
            hatching::Stroke& k = strokes[i];
            const int r1 = MP_Random();
            k.y = (static_cast<float>(i) / static_cast<float>(n + 1) * 1.4f - 0.2f) * static_cast<float>(height);
            k.x = (static_cast<float>(r1 & 0x7fff) / 32768.0f * 1.2f - 0.1f) * static_cast<float>(width);
            const int r2 = MP_Random();
            k.opacity = static_cast<float>(r2 & 0x7fff) / 32768.0f * strength;
            const int r3 = MP_Random();
            const float half = (static_cast<float>(r3 & 0x7fff) / 32768.0f * 0.5f + 0.5f) * baseLength;
            k.halfRows = half > 1.0f ? half : 1.0f;
            k.pending = 1;
        }
        s.count = n;
        MP_FrameRunRows(hatching::drawBand, MP_FrameTask(s), height, hatching::kDrawingBands);
        // The rest: every stroke still pending, whatever its rows.
        hatching::drawRest(s);
        MP_ReportProgress(static_cast<float>(c0) / static_cast<float>(total));
        if (MP_UI_GetCancelCalculation() != 0)
            return MP_CANCELLED;
    }

    if (MP_FramePrepareBlend(s, width, height, params, MP_GetKernelBlocks(__func__)) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    if (!s.blend)
        return MP_SUCCESS;
    return artframe::runStandardPasses(hatching::blendBand, MP_FrameTask(s), height, artframe::kProgressStandard);
}
