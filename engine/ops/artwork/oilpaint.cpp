// Oil paint: a rank test over a disc-shaped neighbourhood. A pixel whose brightness lies in the middle
// half of its neighbourhood's order keeps its colour; one that is darker or brighter than at least three
// quarters of its neighbours becomes the neighbourhood's mean colour. Flat areas and outliers smear into
// patches of mean colour while mid-tone detail survives, which gives the dabbed look.
//
// The neighbourhood reaches K rows up and down and lx[500 + ky] columns to either side in row ky, sampled
// on a grid of step S that grows with the radius (S = loop step + K / loop-step divisor). Brightness is the
// plain integer sum R + G + B. Every pixel reads others, so the result goes into the scratch image and is
// copied into the destination after the last pass.
//
// Where the processor has AVX2, a row's neighbourhoods are gathered sixteen or eight pixels at a time: the
// brightness of every source pixel is summed once into a plane, and for each sampled offset the pixels of a
// group read as many adjacent brightness values and RGB triples. Counts and integer sums come out the same in
// any order, and the colour of a pixel is then finished by the same code as on the plain path, so both give
// the same bits.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/core/codes.h"
#include "engine/core/curves.h"
#include "engine/core/vectorintrinsics.h"
#include "engine/core/params.h"
#include "engine/core/settings/record.h"
#include "engine/ops/artwork/drivers.h"
#include "engine/ops/artwork/frame.h"
#include "engine/ops/frame/opframe.h"

namespace oilpaint {

struct State : MP_BandState {
    int reach = 1;                          // K: rows up and down, a multiple of the step, 1..500
    int step = 1;                           // S: sampling step of rows and columns
    bool panorama = false;                  // columns wrap around the sides
    short halfWidths[MP_LX_SIZE] = {};      // lx of the record, held inside 0..500
    short gridColumns[MP_LX_SIZE] = {};     // columns of the grid -half, -half + S, ..., half of each row
    int32_t* brightness = nullptr;          // R + G + B of every source pixel, for the vector rows; or null
};

// 64-bit sums: a neighbourhood of up to 1001 x 1001 samples of 65535 overflows 32 bits.
struct Sums {
    int64_t r = 0, g = 0, b = 0;
    int samples = 0;
    int darker = 0;
};

// First offset of the grid -reach, -reach + step, ... that does not lie before `limit` (a non-positive
// number: the furthest offset that stays inside the image).
inline int firstOnGrid(int reach, int step, int limit)
{
    if (-reach >= limit)
        return -reach;
    return -reach + (limit + reach + step - 1) / step * step;
}

// Channel sums, sample count and darker count of the neighbourhood of (x, y).
inline Sums gather(const State& s, int x, int y, int centre)
{
    Sums n;
    const int width = s.width;
    const int step = s.step;
    const int last = s.reach < s.height - 1 - y ? s.reach : s.height - 1 - y;
    const int first = s.panorama ? (s.reach < y ? -s.reach : -y) : firstOnGrid(s.reach, step, -y);
    const size_t rowLength = static_cast<size_t>(width) * 3;
    for (int ky = first; ky <= last; ky += step) {
        const unsigned short* row = s.source + rowLength * (y + ky);
        const int half = s.halfWidths[MP_MAX_KERNEL_HEIGHT + ky];
        if (!s.panorama) {
            const int right = half < width - 1 - x ? half : width - 1 - x;
            for (int kx = firstOnGrid(half, step, -x); kx <= right; kx += step) {
                const unsigned short* p = row + (x + kx) * 3;
                n.r += p[0];
                n.g += p[1];
                n.b += p[2];
                n.darker += p[0] + p[1] + p[2] < centre;
                ++n.samples;
            }
        } else {
            // Column (x + kx) modulo the width; the reach is at most 500, so a few additions suffice.
            int column = x - half;
            while (column < 0)
                column += width;
            for (int kx = -half; kx <= half; kx += step) {
                while (column >= width)
                    column -= width;
                const unsigned short* p = row + column * 3;
                n.r += p[0];
                n.g += p[1];
                n.b += p[2];
                n.darker += p[0] + p[1] + p[2] < centre;
                ++n.samples;
                column += step;
            }
        }
    }
    return n;
}

// The centre stays when more than a quarter and less than three quarters of the samples are darker, and
// when the grid finds no sample at all (a sparse grid next to the left edge can miss every column of a
// narrow footprint), which leaves no mean to take.
inline bool keepsCentre(const Sums& n)
{
    return n.samples == 0 || (n.darker > (n.samples >> 2) && n.darker < ((3 * n.samples) >> 2));
}

#if MP_HAVE_VECTOR_KERNELS
// Samples that the 32-bit channel sums of the vector rows take in before they are added into 64-bit sums:
// well inside the 65536 samples of 65535 that 32 bits hold, and more than one row (at most 1001 samples).
constexpr int kSamplesPer32BitRun = 1024;

// The 32-bit channel sums of V groups of eight pixels added into the 64-bit ones, and cleared.
template <int V>
MP_TARGET_AVX2 inline void addRun(__m256i* run, __m256i* total)
{
    for (int k = 0; k < 3 * V; ++k) {
        total[2 * k] = _mm256_add_epi64(total[2 * k], _mm256_cvtepu32_epi64(_mm256_castsi256_si128(run[k])));
        total[2 * k + 1] =
            _mm256_add_epi64(total[2 * k + 1], _mm256_cvtepu32_epi64(_mm256_extracti128_si256(run[k], 1)));
        run[k] = _mm256_setzero_si256();
    }
}

// The samples of columns c .. c + 8 V - 1 of a row for 8 V pixels at once.
template <int V>
MP_TARGET_AVX2 inline void addColumns(const int32_t* bright, const unsigned short* row, int c, const __m256i* centre,
                                      __m256i* darker, __m256i* run)
{
    const unsigned short* p = row + static_cast<size_t>(c) * 3;
    for (int v = 0; v < V; ++v) {
        const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bright + c + 8 * v));
        darker[v] = _mm256_sub_epi32(darker[v], _mm256_cmpgt_epi32(centre[v], b));
    }
    for (int k = 0; k < 3 * V; ++k) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 8 * k));
        run[k] = _mm256_add_epi32(run[k], _mm256_cvtepu16_epi32(v));
    }
}

// The sample of column c of a row for one pixel.
inline void addOne(Sums& m, const int32_t* bright, const unsigned short* row, int c, int32_t centre)
{
    const unsigned short* p = row + static_cast<size_t>(c) * 3;
    m.r += p[0];
    m.g += p[1];
    m.b += p[2];
    m.darker += bright[c] < centre;
    ++m.samples;
}

// gather for the 8 V pixels x0 .. x0 + 8 V - 1 of row y (all inside the image) into n[0 .. 8 V - 1]. Offsets
// that every one of these pixels samples run on vectors; the few at the sides of the image that only some
// of them sample (or, in panorama mode, whose columns wrap around the right side) run per pixel.
template <int V>
MP_TARGET_AVX2 void gatherGroup(const State& s, int x0, int y, Sums* n)
{
    constexpr int L = 8 * V;
    const int width = s.width;
    const int step = s.step;
    const int last = s.reach < s.height - 1 - y ? s.reach : s.height - 1 - y;
    const int first = s.panorama ? (s.reach < y ? -s.reach : -y) : firstOnGrid(s.reach, step, -y);
    const size_t rowLength = static_cast<size_t>(width) * 3;
    const int32_t* centres = s.brightness + static_cast<size_t>(width) * y + x0;

    // The channel sums hold the interleaved channels of the pixels: lane k of the 32-bit sums (eight lanes
    // a vector) is channel k % 3 of pixel k / 3, as in the source rows, and likewise across the 64-bit sums
    // (four lanes a vector).
    __m256i centre[V], darker[V], run[3 * V], total[6 * V];
    for (int v = 0; v < V; ++v) {
        centre[v] = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(centres + 8 * v));
        darker[v] = _mm256_setzero_si256();
    }
    for (int k = 0; k < 3 * V; ++k)
        run[k] = _mm256_setzero_si256();
    for (int k = 0; k < 6 * V; ++k)
        total[k] = _mm256_setzero_si256();
    int inRun = 0;      // samples in the 32-bit sums
    int everyLane = 0;  // samples taken by the vectors
    Sums single[L];     // samples taken per pixel

    for (int ky = first; ky <= last; ky += step) {
        const unsigned short* row = s.source + rowLength * (y + ky);
        const int32_t* bright = s.brightness + static_cast<size_t>(width) * (y + ky);
        const int half = s.halfWidths[MP_MAX_KERNEL_HEIGHT + ky];
        const int columns = s.gridColumns[MP_MAX_KERNEL_HEIGHT + ky];
        if (inRun + columns > kSamplesPer32BitRun) {
            addRun<V>(run, total);
            inRun = 0;
        }
        int vectors = 0;
        if (!s.panorama) {
            // Pixel x0 + i samples column x0 + i - half + j S (j = 0 .. columns - 1) when it lies inside
            // the image; all of them do for j = jFirst .. jLast.
            int jFirst = 0;
            int jLast = columns - 1;
            if (x0 < half)
                jFirst = (half - x0 + step - 1) / step;
            if (x0 + L - 1 + half > width - 1) {
                const int room = width - L - x0 + half;
                jLast = room < 0 ? -1 : (room / step < columns - 1 ? room / step : columns - 1);
            }
            const int leftEnd = jFirst < columns ? jFirst : columns;
            for (int j = 0; j < leftEnd; ++j)
                for (int i = 0; i < L; ++i)
                    if (const int c = x0 + i - half + j * step; c >= 0 && c < width)
                        addOne(single[i], bright, row, c, centres[i]);
            for (int j = jFirst; j <= jLast; ++j)
                addColumns<V>(bright, row, x0 - half + j * step, centre, darker, run);
            vectors = jLast >= jFirst ? jLast - jFirst + 1 : 0;
            for (int j = jLast + 1 > jFirst ? jLast + 1 : jFirst; j < columns; ++j)
                for (int i = 0; i < L; ++i)
                    if (const int c = x0 + i - half + j * step; c >= 0 && c < width)
                        addOne(single[i], bright, row, c, centres[i]);
        } else {
            // Pixel x0 + i samples column (c + i) modulo the width, c = (x0 - half + j S) modulo the width.
            int c = x0 - half;
            while (c < 0)
                c += width;
            for (int j = 0; j < columns; ++j, c += step) {
                while (c >= width)
                    c -= width;
                if (c + L - 1 < width) {
                    addColumns<V>(bright, row, c, centre, darker, run);
                    ++vectors;
                } else {
                    for (int i = 0; i < L; ++i)
                        addOne(single[i], bright, row, c + i < width ? c + i : c + i - width, centres[i]);
                }
            }
        }
        inRun += vectors;
        everyLane += vectors;
    }
    addRun<V>(run, total);

    alignas(32) int64_t channels[3 * L];
    alignas(32) int32_t counts[L];
    for (int k = 0; k < 6 * V; ++k)
        _mm256_store_si256(reinterpret_cast<__m256i*>(channels + 4 * k), total[k]);
    for (int v = 0; v < V; ++v)
        _mm256_store_si256(reinterpret_cast<__m256i*>(counts + 8 * v), darker[v]);
    for (int i = 0; i < L; ++i) {
        n[i].r = channels[3 * i] + single[i].r;
        n[i].g = channels[3 * i + 1] + single[i].g;
        n[i].b = channels[3 * i + 2] + single[i].b;
        n[i].darker = counts[i] + single[i].darker;
        n[i].samples = everyLane + single[i].samples;
    }
}
#endif

// The neighbourhood sums of every pixel of row y.
void rowSums(const State& s, int y, Sums* n)
{
    int x = 0;
#if MP_HAVE_VECTOR_KERNELS
    // Groups of sixteen, then one of eight; the leftovers take a last group of eight that overlaps the one
    // before (it finds the same sums again).
    if (s.brightness) {
        for (; x + 16 <= s.width; x += 16)
            gatherGroup<2>(s, x, y, n + x);
        if (x + 8 <= s.width) {
            gatherGroup<1>(s, x, y, n + x);
            x += 8;
        }
        if (x < s.width)
            gatherGroup<1>(s, s.width - 8, y, n + s.width - 8);
        return;
    }
#endif
    const unsigned short* in = s.source + static_cast<size_t>(s.width) * 3 * y;
    for (; x < s.width; ++x, in += 3)
        n[x] = gather(s, x, y, in[0] + in[1] + in[2]);
}

// A worker's row of sums, kept between its bands.
Sums* rowBuffer(int width)
{
    static thread_local std::vector<Sums> buffer;
    if (buffer.size() < static_cast<size_t>(width))
        buffer.resize(static_cast<size_t>(width));
    return buffer.data();
}

void brightnessBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const size_t width = static_cast<size_t>(s.width);
    for (int y = t.first_row; y < t.end_row; ++y) {
        const unsigned short* in = s.source + width * 3 * y;
        int32_t* out = s.brightness + width * y;
        for (size_t x = 0; x < width; ++x, in += 3)
            out[x] = in[0] + in[1] + in[2];
    }
}

void directBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const size_t rowLength = static_cast<size_t>(s.width) * 3;
    Sums* sums = rowBuffer(s.width);
    for (int y = t.first_row; y < t.end_row; ++y) {
        const unsigned short* in = s.source + rowLength * y;
        unsigned short* out = s.destination + rowLength * y;
        rowSums(s, y, sums);
        for (int x = 0; x < s.width; ++x, in += 3, out += 3) {
            const Sums& n = sums[x];
            if (keepsCentre(n)) {
                out[0] = in[0];
                out[1] = in[1];
                out[2] = in[2];
            } else {
                const float inverse = 1.0f / static_cast<float>(n.samples);
                out[0] = static_cast<unsigned short>(static_cast<float>(n.r) * inverse);
                out[1] = static_cast<unsigned short>(static_cast<float>(n.g) * inverse);
                out[2] = static_cast<unsigned short>(static_cast<float>(n.b) * inverse);
            }
        }
    }
}

void blendBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    Sums* sums = rowBuffer(s.width);
    int row = -1;  // the row whose sums the buffer holds; rows that local shapes hide entirely are skipped
    MP_FrameBlendRows(s, t, [&](const unsigned short*, const float* c, float* r, int x, int y) {
        if (y != row) {
            rowSums(s, y, sums);
            row = y;
        }
        const Sums& n = sums[x];
        if (keepsCentre(n)) {
            r[0] = c[0];
            r[1] = c[1];
            r[2] = c[2];
        } else {
            const float scale = artframe::kToUnit / static_cast<float>(n.samples);
            r[0] = static_cast<float>(n.r) * scale;
            r[1] = static_cast<float>(n.g) * scale;
            r[2] = static_cast<float>(n.b) * scale;
        }
    });
}

}  // namespace oilpaint

int MP_calcPixelOilpaint(int width, int height, unsigned short* source, unsigned short* destination,
                         int /*sourceBytesPerPixel*/, int destinationBytesPerPixel, MP_Params* params)
{
    if (width < 1 || height < 1)
        return MP_SUCCESS;
    const uint64_t bytes = MP_FramePixels(width, height) * 6;
    auto* scratch = static_cast<unsigned short*>(MP_FrameScratch(bytes));
    if (!scratch)
        return MP_OUTOFMEMORY;
    (void)destinationBytesPerPixel;

    // K = trunc(radius * 500 * preview scale * unit multiplier), at most the 500 rows lx describes; the
    // step S grows with K, and K is trimmed to the grid so the vertical reach ends on a sampled row.
    oilpaint::State s;
    const float radius = artframe::unit(params->p[0][0]) * 500.0f * params->previewscalingfactor *
                         params->unit_kernel_multiplier;
    int reach = artframe::wholeNumber(radius, 0, MP_MAX_KERNEL_HEIGHT);
    int step = MP_calcLoopstep(params->loopstep, reach, params);
    step = step < 1 ? 1 : step;
    reach -= reach % step;
    s.reach = reach < 1 ? 1 : reach;
    s.step = step;
    s.panorama = MP_UI_GetPanoramaMode() != 0;
    for (int i = 0; i < MP_LX_SIZE; ++i) {
        const short v = params->lx[i];
        s.halfWidths[i] = v < 0 ? 0 : (v > MP_MAX_KERNEL_HEIGHT ? MP_MAX_KERNEL_HEIGHT : v);
        s.gridColumns[i] = static_cast<short>(2 * s.halfWidths[i] / step + 1);
    }

    if (MP_FramePrepareBlend(s, width, height, params, MP_GetKernelBlocks(__func__)) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_FrameSetImages(s, width, height, source, scratch, params);
#if MP_HAVE_VECTOR_KERNELS
    // The brightness plane of the vector rows, kept between runs; without it the plain rows do the work.
    static thread_local MP_FrameBlock brightnessBlock;
    if (MP_VectorLevelNow() >= MP_VECTOR_AVX2 && width >= 8 &&
        (s.brightness = static_cast<int32_t*>(brightnessBlock.get(MP_FramePixels(width, height) * 4)))) {
        if (artframe::runPasses(oilpaint::brightnessBand, MP_FrameTask(s), height, 1, artframe::kProgressNever) !=
            MP_SUCCESS)
            return MP_CANCELLED;
    }
#endif
    const int result = artframe::runStandardPasses(s.blend ? oilpaint::blendBand : oilpaint::directBand,
                                                   MP_FrameTask(s), height, artframe::kProgressEveryPass);
    if (result != MP_SUCCESS)
        return result;  // cancelled: the destination stays as it was
    std::memcpy(destination, scratch, bytes);
    return MP_SUCCESS;
}
