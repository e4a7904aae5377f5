// Comic style: flat comic colours with ink lines. Each pixel takes the mean colour of a sparse disc around it
// (every second row and column of the footprint), pushed to full saturation at a folded brightness
// Fd(L0) = the triangle wave of L0 * Z (a solarisation: bright areas fold back towards dark), log-scaled by
// log2(1 + a). Where the luminance of the disc differs strongly from the centre, M = mean of
// (|L1 - L0| / 65535)^(P + 0.001), the ink colour takes over with weight 1 - V, V = (1 - ((M - 0.5) * 2)^(1/4))^2.
// The brightness is finally quantised into steps of width Q: St = (x - fmod(x, Q)) / x.
//
// The disc reads the source's colours around each pixel, so the passes write into the scratch image, which
// is copied into the destination after the last pass: the operator runs in place.
//
// The direct worker takes eight adjacent pixels at a time (AVX2), those at the row's edges with each lane
// masked to the samples inside the row: each lane adds the same samples in the same order as the plain
// loop, from planes of the three channels split off the source beside the luminance plane, so the result
// has the same bits at every vector level.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "engine/core/codes.h"
#include "engine/core/mathutil.h"
#include "engine/core/params.h"
#include "engine/core/settings/record.h"
#include "engine/core/vectorclones.h"
#include "engine/core/twins/sketch_twin.h"
#include "engine/ops/artwork/drivers.h"
#include "engine/ops/artwork/frame.h"
#include "engine/ops/frame/opframe.h"

#if MP_HAVE_VECTOR_KERNELS
#include <immintrin.h>
#endif

namespace comic {

// The reach K never passes the footprint table's 500 rows.
constexpr int kMaxReach = MP_MAX_KERNEL_HEIGHT;
// Samples of slack around the planes of the vector worker: more than a disc row's half-width and a load.
constexpr uint64_t kSlack = MP_SKETCH_MAX_REACH + 32;

struct State : MP_BandState {
    bool panorama = false;
    int reach = 1;            // K
    float power = 0.131f;     // P + 0.001
    float fold = 1.3f;        // Z
    float step = 0.15f;       // Q
    float ink[3] = {0.01f, 0.01f, 0.01f};
    short halfWidths[MP_LX_SIZE] = {};
    int widest = 0;  // the largest half-width of the disc's rows
    MP_VectorLevel vector = MP_VECTOR_PLAIN;
    unsigned short* channels[3] = {};  // R, G and B planes of the source for the vector worker, else null
    // D[65536 + d] = (|d| / 65535)^(P + 0.001); Lg = log2(1 + x); Fd the fold; St the step factor
    // (x = i / 65535).
    float* differenceTable = MP_RunTable<State, 0, float, 2 * MP_TABLE_SIZE>();
    float* logTable = MP_RunTable<State, 1, float, MP_TABLE_SIZE>();
    float* foldTable = MP_RunTable<State, 2, float, MP_TABLE_SIZE>();
    float* stepTable = MP_RunTable<State, 3, float, MP_TABLE_SIZE>();
};

// Radius K = trunc(v * 50 * preview scale * unit multiplier), 1..500.
int reachOf(const MP_Params* params)
{
    const float k = artframe::unit(params->p[0][0]) * 50.0f * artframe::previewScale(params) *
                    params->unit_kernel_multiplier;
    return artframe::wholeNumber(k, 1, kMaxReach);
}

// Exponent P + 0.001, P = 1 - (v * 0.08 + 0.82): 0.181 down to 0.101.
float powerOf(float v) { return 1.0f - (artframe::unit(v) * 0.08f + 0.82f) + 0.001f; }
// Fold factor Z = v * 2 + 1.
float foldOf(float v) { return artframe::unit(v) * 2.0f + 1.0f; }
// Step width Q = (0.3 - v * 0.3) * 0.99 + 0.005: 0.302 at 0, 0.005 at 1.
float stepOf(float v) { return (0.3f - artframe::unit(v) * 0.3f) * 0.99f + 0.005f; }

void tableBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    for (int i = t.first_row; i < t.end_row; ++i) {
        const float d = MP_twPencilDifference(i, s.power);
        s.differenceTable[MP_TABLE_SIZE + i] = d;
        s.differenceTable[MP_TABLE_SIZE - i] = d;
        const float x = static_cast<float>(i) / 65535.0f;
        s.logTable[i] = std::log(x + 1.0f) / std::log(2.0f);
        const float r = std::fmod(x * s.fold, 2.0f);
        s.foldTable[i] = r <= 1.0f ? r : 2.0f - r;
        const float floor = 0.001f;
        const float stepped = x - std::fmod(x, s.step);
        s.stepTable[i] = (stepped > floor ? stepped : floor) / (x > floor ? x : floor);
    }
}

// Splits rows first_row .. end_row - 1 into the luminance plane and, for the vector worker, the channel
// planes.
void planeBand(TaskFuncParams t)
{
    artframe::luminancePlaneBand(t);
    const State& s = MP_FrameState<State>(t);
    if (!s.channels[0])
        return;
    const size_t width = static_cast<size_t>(s.width);
    for (int y = t.first_row; y < t.end_row; ++y) {
        const unsigned short* in = s.source + width * 3 * y;
        unsigned short* r = s.channels[0] + width * y;
        unsigned short* g = s.channels[1] + width * y;
        unsigned short* b = s.channels[2] + width * y;
        for (size_t x = 0; x < width; ++x, in += 3) {
            r[x] = in[0];
            g[x] = in[1];
            b[x] = in[2];
        }
    }
}

// The comic colour e from the disc's colour sums, its difference sum and its number of samples, for a
// centre luminance l0.
inline void effectOf(const State& s, const float* sum, float differences, int count, int l0, float* e)
{
    float a[3] = {sum[0], sum[1], sum[2]};
    float mean = differences;
    if (count > 0) {
        const float scale = (1.0f / static_cast<float>(count)) * (1.0f / 65535.0f);
        for (float& c : a)
            c *= scale;
        mean = differences / static_cast<float>(count);
    }
    const float fold = s.foldTable[l0];
    if (fold > 0.0f && l0 > 0) {
        MP_normalize3(a, a);
        float largest = a[0] > a[1] ? a[0] : a[1];
        largest = largest > a[2] ? largest : a[2];
        for (float& c : a)
            c = c / largest * fold;
    }
    const float m = (mean - 0.5f) * 2.0f;
    const float w = m < 0.0f ? 0.0f : std::sqrt(std::sqrt(m));
    const float v = (1.0f - w) * (1.0f - w);
    const float step = s.stepTable[l0];
    for (int k = 0; k < 3; ++k) {
        const float index = a[k] * 65535.0f;
        const int i = index > 0.0f ? (index < 65535.0f ? static_cast<int>(index) : 65535) : 0;
        e[k] = (v * s.logTable[i] + (1.0f - v) * s.ink[k]) * step;
    }
}

// The comic colour e of pixel (x, y) with centre luminance l0.
inline void effectAt(const State& s, int x, int y, int l0, float* e)
{
    const int width = s.width;
    const int first = -s.reach > -y ? -s.reach : -y;
    const int last = s.reach < s.height - 1 - y ? s.reach : s.height - 1 - y;
    const float* d = s.differenceTable + MP_TABLE_SIZE - l0;
    float sum[3] = {0.0f, 0.0f, 0.0f};
    float differences = 0.0f;
    int count = 0;
    for (int ky = first; ky <= last; ky += 2) {
        const size_t row = static_cast<size_t>(width) * static_cast<size_t>(y + ky);
        const unsigned short* plane = s.luminancePlane + row;
        const unsigned short* colours = s.source + row * 3;
        const int n = s.halfWidths[MP_MAX_KERNEL_HEIGHT + ky];
        if (!s.panorama) {
            const int left = -n > -x ? -n : -x;
            const int right = n < width - 1 - x ? n : width - 1 - x;
            for (int kx = left; kx <= right; kx += 2) {
                const unsigned short* c = colours + 3 * static_cast<size_t>(x + kx);
                sum[0] += c[0];
                sum[1] += c[1];
                sum[2] += c[2];
                differences += d[plane[x + kx]];
                ++count;
            }
        } else {
            int column = (x - n) % width;
            column += column < 0 ? width : 0;
            for (int kx = -n; kx <= n; kx += 2) {
                const unsigned short* c = colours + 3 * static_cast<size_t>(column);
                sum[0] += c[0];
                sum[1] += c[1];
                sum[2] += c[2];
                differences += d[plane[column]];
                ++count;
                column = (column + 2) % width;
            }
        }
    }
    effectOf(s, sum, differences, count, l0, e);
}

inline void store(const float* e, unsigned short* out)
{
    out[0] = MP_FrameTo16(e[0]);
    out[1] = MP_FrameTo16(e[1]);
    out[2] = MP_FrameTo16(e[2]);
}

#if MP_HAVE_VECTOR_KERNELS
// Eight adjacent 16-bit samples as 32-bit lanes.
MP_TARGET_AVX2 inline __m256i samples(const unsigned short* p)
{
    return _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)));
}

// Pixels x .. x + 7 of row y, whose disc rows all lie inside the row, into out: per lane the samples of
// effectAt in its order, the colours from the channel planes eight lanes at once. The differences are read
// lane by lane from the table (eight loads cost less than one gather), each lane's sum in a register of
// its own.
MP_TARGET_AVX2 void groupEffect(const State& s, int x, int y, unsigned short* out)
{
    const size_t width = static_cast<size_t>(s.width);
    const int first = -s.reach > -y ? -s.reach : -y;
    const int last = s.reach < s.height - 1 - y ? s.reach : s.height - 1 - y;
    const unsigned short* centre = s.luminancePlane + width * y + x;
    const float* table = s.differenceTable + MP_TABLE_SIZE;
    const float* t0 = table - centre[0];
    const float* t1 = table - centre[1];
    const float* t2 = table - centre[2];
    const float* t3 = table - centre[3];
    const float* t4 = table - centre[4];
    const float* t5 = table - centre[5];
    const float* t6 = table - centre[6];
    const float* t7 = table - centre[7];
    // Kept as eight pointers: split into the table and eight offsets they cost a subtraction a sample.
    asm("" : "+r"(t0), "+r"(t1), "+r"(t2), "+r"(t3), "+r"(t4), "+r"(t5), "+r"(t6), "+r"(t7));
    __m128 d0 = _mm_setzero_ps(), d1 = d0, d2 = d0, d3 = d0, d4 = d0, d5 = d0, d6 = d0, d7 = d0;
    __m256 r = _mm256_setzero_ps(), g = _mm256_setzero_ps(), b = _mm256_setzero_ps();
    int count = 0;
    // The green and blue planes follow the red one at a plane's distance.
    const size_t planeSize = width * static_cast<size_t>(s.height);
    for (int ky = first; ky <= last; ky += 2) {
        const size_t row = width * static_cast<size_t>(y + ky) + static_cast<size_t>(x);
        const int n = s.halfWidths[MP_MAX_KERNEL_HEIGHT + ky];
        const unsigned short* l = s.luminancePlane + row - n;
        const unsigned short* c = s.channels[0] + row - n;
        const unsigned short* end = c + 2 * n;
        for (; c <= end; c += 2, l += 2) {
            r = _mm256_add_ps(r, _mm256_cvtepi32_ps(samples(c)));
            g = _mm256_add_ps(g, _mm256_cvtepi32_ps(samples(c + planeSize)));
            b = _mm256_add_ps(b, _mm256_cvtepi32_ps(samples(c + 2 * planeSize)));
            // Each step reads its eight samples afresh, four to a 64-bit load: carrying six of them over to the
            // next step, as the compiler otherwise does, runs it out of registers.
            asm("" : "+r"(l));
            uint64_t low, high;
            std::memcpy(&low, l, sizeof(low));
            std::memcpy(&high, l + 4, sizeof(high));
            d0 = _mm_add_ss(d0, _mm_load_ss(t0 + static_cast<uint16_t>(low)));
            d1 = _mm_add_ss(d1, _mm_load_ss(t1 + static_cast<uint16_t>(low >> 16)));
            d2 = _mm_add_ss(d2, _mm_load_ss(t2 + static_cast<uint16_t>(low >> 32)));
            d3 = _mm_add_ss(d3, _mm_load_ss(t3 + (low >> 48)));
            d4 = _mm_add_ss(d4, _mm_load_ss(t4 + static_cast<uint16_t>(high)));
            d5 = _mm_add_ss(d5, _mm_load_ss(t5 + static_cast<uint16_t>(high >> 16)));
            d6 = _mm_add_ss(d6, _mm_load_ss(t6 + static_cast<uint16_t>(high >> 32)));
            d7 = _mm_add_ss(d7, _mm_load_ss(t7 + (high >> 48)));
        }
        count += n + 1;
    }
    alignas(32) float sums[3][8];
    _mm256_store_ps(sums[0], r);
    _mm256_store_ps(sums[1], g);
    _mm256_store_ps(sums[2], b);
    const float d[8] = {_mm_cvtss_f32(d0), _mm_cvtss_f32(d1), _mm_cvtss_f32(d2), _mm_cvtss_f32(d3),
                        _mm_cvtss_f32(d4), _mm_cvtss_f32(d5), _mm_cvtss_f32(d6), _mm_cvtss_f32(d7)};
    for (int i = 0; i < 8; ++i) {
        const float sum[3] = {sums[0][i], sums[1][i], sums[2][i]};
        float e[3];
        effectOf(s, sum, d[i], count, centre[i], e);
        store(e, out + 3 * i);
    }
}

// Pixels x .. x + 7 of row y, some of whose disc rows reach past an edge of the row, into out. Each lane
// walks its row's lattice X - n, X - n + 2 ... X + n and takes the samples inside the row; a lane cut at
// the left edge whose lattice is off the even columns (X - n odd) takes its left neighbour's lattice
// X - 1 - n ..., which visits the same columns 0, 2 ... as effectAt. The loads reach up to a row's reach
// past the image: the planes have slack around them. Lanes add the samples they take in effectAt's order
// (a sample left out adds +0), so the bits are effectAt's.
MP_TARGET_AVX2 void edgeGroupEffect(const State& s, int x, int y, unsigned short* out)
{
    const ptrdiff_t width = s.width;
    const size_t planeSize = static_cast<size_t>(width) * static_cast<size_t>(s.height);
    const int first = -s.reach > -y ? -s.reach : -y;
    const int last = s.reach < s.height - 1 - y ? s.reach : s.height - 1 - y;
    const unsigned short* centre = s.luminancePlane + width * y + x;
    const float* table = s.differenceTable + MP_TABLE_SIZE;
    const __m256i one = _mm256_set1_epi32(1);
    const __m256i column = _mm256_add_epi32(_mm256_set1_epi32(x), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
    const __m256i before = _mm256_set1_epi32(-1);
    const __m256i after = _mm256_set1_epi32(s.width);
    const __m256i centres = samples(centre);
    __m256 r = _mm256_setzero_ps(), g = _mm256_setzero_ps(), b = _mm256_setzero_ps();
    __m256 differences = _mm256_setzero_ps();
    __m256i counts = _mm256_setzero_si256();
    for (int ky = first; ky <= last; ky += 2) {
        const int n = s.halfWidths[MP_MAX_KERNEL_HEIGHT + ky];
        const __m256i reach = _mm256_set1_epi32(n);
        // Lanes cut at the left edge with X - n odd: one column to the left.
        const __m256i odd = _mm256_cmpeq_epi32(_mm256_and_si256(_mm256_sub_epi32(column, reach), one), one);
        const __m256i shifted = _mm256_and_si256(_mm256_cmpgt_epi32(reach, column), odd);
        __m256i at = _mm256_add_epi32(_mm256_sub_epi32(column, reach), shifted);
        const ptrdiff_t row = width * (y + ky) + x - n;
        const unsigned short* l = s.luminancePlane + row;
        const unsigned short* c = s.channels[0] + row;
        for (int i = 0; i <= n; ++i, c += 2, l += 2, at = _mm256_add_epi32(at, _mm256_set1_epi32(2))) {
            const __m256i inside = _mm256_and_si256(_mm256_cmpgt_epi32(at, before), _mm256_cmpgt_epi32(after, at));
            if (_mm256_testz_si256(inside, inside))
                continue;
            counts = _mm256_sub_epi32(counts, inside);
            const __m256i red = _mm256_blendv_epi8(samples(c), samples(c - 1), shifted);
            const __m256i green = _mm256_blendv_epi8(samples(c + planeSize), samples(c + planeSize - 1), shifted);
            const __m256i blue =
                _mm256_blendv_epi8(samples(c + 2 * planeSize), samples(c + 2 * planeSize - 1), shifted);
            const __m256i luminance = _mm256_blendv_epi8(samples(l), samples(l - 1), shifted);
            r = _mm256_add_ps(r, _mm256_cvtepi32_ps(_mm256_and_si256(red, inside)));
            g = _mm256_add_ps(g, _mm256_cvtepi32_ps(_mm256_and_si256(green, inside)));
            b = _mm256_add_ps(b, _mm256_cvtepi32_ps(_mm256_and_si256(blue, inside)));
            const __m256 e = _mm256_mask_i32gather_ps(_mm256_setzero_ps(), table, _mm256_sub_epi32(luminance, centres),
                                                      _mm256_castsi256_ps(inside), 4);
            differences = _mm256_add_ps(differences, e);
        }
    }
    alignas(32) float sums[3][8];
    alignas(32) float d[8];
    alignas(32) int count[8];
    _mm256_store_ps(d, differences);
    _mm256_store_ps(sums[0], r);
    _mm256_store_ps(sums[1], g);
    _mm256_store_ps(sums[2], b);
    _mm256_store_si256(reinterpret_cast<__m256i*>(count), counts);
    for (int i = 0; i < 8; ++i) {
        const float sum[3] = {sums[0][i], sums[1][i], sums[2][i]};
        float e[3];
        effectOf(s, sum, d[i], count[i], centre[i], e);
        store(e, out + 3 * i);
    }
}
#endif

void directBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const size_t width = static_cast<size_t>(s.width);
    // Groups of eight from column 0, those whose discs lie inside the row by the faster worker; the last
    // pixels that fill no group by effectAt.
    const bool vector = s.vector != MP_VECTOR_PLAIN && s.channels[0];
    for (int y = t.first_row; y < t.end_row; ++y) {
        unsigned short* out = s.destination + width * 3 * y;
        const unsigned short* plane = s.luminancePlane + width * y;
        int x = 0;
#if MP_HAVE_VECTOR_KERNELS
        if (vector)
            for (; x + 8 <= s.width; x += 8) {
                if (x >= s.widest && x + 7 + s.widest < s.width)
                    groupEffect(s, x, y, out + 3 * static_cast<size_t>(x));
                else
                    edgeGroupEffect(s, x, y, out + 3 * static_cast<size_t>(x));
            }
#endif
        for (; x < s.width; ++x) {
            float e[3];
            effectAt(s, x, y, plane[x], e);
            store(e, out + 3 * static_cast<size_t>(x));
        }
    }
}

void blendBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    MP_FrameBlendRows(s, t, [&s](const unsigned short*, const float* c, float* r, int x, int y) {
        effectAt(s, x, y, MP_FrameLuminanceIndex(s.params, c), r);
    });
}

}  // namespace comic

int MP_calcPixelComicPaint(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                           MP_Params* params)
{
    using namespace comic;
    int result = MP_SUCCESS;
    const uint64_t pixels = MP_FramePixels(width, height);
    if (MP_FrameSizeDone(pixels, &result))
        return result;
    State s;
    s.panorama = MP_UI_GetPanoramaMode() != 0;
    s.vector = MP_VectorLevelNow();
    // The luminance plane, then the three channel planes of the vector worker (not in panorama mode), with
    // slack around them for the loads of the edge groups.
    const bool split = s.vector != MP_VECTOR_PLAIN && !s.panorama;
    static thread_local MP_FrameBlock planeBlock;
    auto* block = static_cast<unsigned short*>(planeBlock.get(split ? (pixels * 4 + 3 * kSlack) * 2 : pixels * 2));
    auto* plane = block && split ? block + kSlack : block;
    auto* scratch = plane ? static_cast<unsigned short*>(MP_FrameScratch(pixels * 6)) : nullptr;
    if (!scratch)
        return MP_OUTOFMEMORY;

    s.reach = reachOf(params);
    s.power = powerOf(params->p[1][0]);
    s.fold = foldOf(params->p[2][0]);
    s.step = stepOf(params->p[3][0]);
    for (int k = 0; k < 3; ++k)
        s.ink[k] = artframe::unit(params->p[4][2 + k]);
    for (int i = 0; i < MP_LX_SIZE; ++i)
        s.halfWidths[i] = static_cast<short>(MP_twSketchHalfWidth(params->lx[i]));
    s.luminancePlane = plane;
    for (int ky = -s.reach; ky <= s.reach; ++ky) {
        const int n = s.halfWidths[MP_MAX_KERNEL_HEIGHT + ky];
        s.widest = n > s.widest ? n : s.widest;
    }
    if (split) {
        std::memset(block, 0, kSlack * 2);
        std::memset(plane + pixels, 0, kSlack * 2);
        std::memset(plane + pixels * 4 + kSlack, 0, kSlack * 2);
        for (int k = 0; k < 3; ++k)
            s.channels[k] = plane + pixels * static_cast<uint64_t>(1 + k) + kSlack;
    }

    result = artframe::runPlaneTableImage(s, width, height, source, scratch, params, MP_GetKernelBlocks(__func__),
                                          planeBand, tableBand, directBand, blendBand);
    if (result == MP_SUCCESS)
        std::memcpy(destination, scratch, pixels * 6);
    return result;
}
