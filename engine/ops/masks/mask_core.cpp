// Grey-plane steps shared by the mask operators and the engine's artefact post-filter: luminance plane,
// detail mask, normalisation and smoothing. Integer fixed point where the values allow it; the detail
// mask works in float because its power curve needs it (eight pixels at a time where the processor has
// the vector kernels, with a near power in double precision checked against the 16-bit result, or for small
// exponents a table of the 16-bit results by the power's argument).
#include "engine/ops/masks/mask_core.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <iterator>
#include <memory>
#include <mutex>
#include <vector>

#include <cstring>

#include "engine/core/boxblur.h"
#include "engine/core/params.h"
#include "engine/core/settings/calc.h"
#include "engine/core/settings/record.h"
#include "engine/core/mathutil.h"
#include "engine/core/settings.h"
#include "engine/core/tasks.h"
#include "engine/core/vectorintrinsics.h"
#include "engine/ops/geometry/lanes.h"

namespace mask_core {

constexpr int kMaxBands = 64;
constexpr float kInv65535 = 1.5259022e-05f;  // the float nearest 1/65535

// Starts `bands` row bands of the worker over the plane's rows and waits; nothing for bands <= 0.
void runRowBands(MP_TaskFunc worker, void* shared, const MP_Params* params, int height, int bands)
{
    if (bands <= 0 || height <= 0)
        return;
    TaskFuncParams tmpl{};
    tmpl.params = const_cast<MP_Params*>(params);
    tmpl.shared = shared;
    MP_MT_RunBands(worker, tmpl, height, bands);
}

// ---- Luminance plane

struct LuminanceShared {
    const uint16_t* image;
    const uint16_t* weights;  // null: the record's luminance weights
    uint16_t* plane;
    int width;
    int kr, kg, kb;           // 14-bit luminance weights
};

void luminanceBand(TaskFuncParams t)
{
    const auto* s = static_cast<const LuminanceShared*>(t.shared);
    const size_t w = static_cast<size_t>(s->width);
    for (int y = t.first_row; y < t.end_row; ++y) {
        const uint16_t* in = s->image + w * 3 * y;
        uint16_t* out = s->plane + w * y;
        if (s->weights) {
            // Products of two 16-bit samples: summed in 64 bits, so weights that are no colour-ratio
            // image (sum above 32767) saturate instead of wrapping.
            const uint16_t* k = s->weights + w * 3 * y;
            for (size_t x = 0; x < w; ++x) {
                const uint64_t v = (uint64_t(k[3 * x]) * in[3 * x] + uint64_t(k[3 * x + 1]) * in[3 * x + 1] +
                                    uint64_t(k[3 * x + 2]) * in[3 * x + 2]) >> 15;
                out[x] = static_cast<uint16_t>(v > 65535u ? 65535u : v);
            }
        } else {
            // Three full weights of a damaged record (3 x 16384 x 65535) pass the int range: summed in
            // 64 bits and capped.
            const int64_t kr = s->kr, kg = s->kg, kb = s->kb;
            for (size_t x = 0; x < w; ++x) {
                const int64_t v = (kr * in[3 * x] + kg * in[3 * x + 1] + kb * in[3 * x + 2]) >> 14;
                out[x] = static_cast<uint16_t>(std::clamp<int64_t>(v, 0, 65535));
            }
        }
    }
}


// ---- Power term table

// For a small exponent k the detail mask's power term T(q) = trunc(powf(q, k) * 65535) of q = variance *
// (1 - floor) + floor changes only every thousand floats or more, so it is looked up by q's bits: the
// range from the floor to 1 is cut into buckets of 2^kBucketShift floats, each holding in 32 bits the term at
// its start (low 16 bits) and, in units of eight floats from its start, where its one change (if any) surely
// has not happened yet (bits 16..23) and surely has (bits 24..31; 255: not within the bucket).
//
// The library's powf lies within one float step of the exact power E(q) = q^k, so T(q) <= j - 1 wherever
// E(q) < j / 65535 (1 - 2^-22) and T(q) >= j wherever E(q) >= j / 65535 (1 + 2^-22): the margin covers the
// step, the rounding of the product and the truncation. Between those two bounds (under a hundred floats,
// found from the inverse power in double precision with two floats to spare) the term is left to the
// library. The table is kept for the last exponent and floor asked for.
constexpr int kBucketShift = 10;
constexpr int kUnitShift = 3;
constexpr int kUnits = 1 << (kBucketShift - kUnitShift);
constexpr uint32_t kNever = 255;
constexpr float kTableExponent = 0.1f;  // the largest exponent with the table (changes at least 1280 apart)

struct PowerTable {
    float exponent = 0.0f, floor = 0.0f;
    bool valid = false;
    uint32_t lowBits = 0;   // bits of the first bucket's first float
    uint32_t highBits = 0;  // bits of 1.0f: from here on the library
    std::vector<uint32_t> entries;
};

// Bits of the float nearest v moved by `steps` floats (v >= 0), held to 0..bits of 2.0f.
int64_t floatBitsNear(double v, int steps)
{
    const float f = static_cast<float>(v);
    uint32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    return std::clamp<int64_t>(static_cast<int64_t>(bits) + steps, 0, 0x40000000);
}

std::shared_ptr<const PowerTable> buildPowerTable(float exponent, float floor)
{
    auto t = std::make_shared<PowerTable>();
    t->exponent = exponent;
    t->floor = floor;
    if (!(exponent > 0.0f && exponent <= kTableExponent) || !(floor > 1.0e-30f && floor < 0.5f))
        return t;
    uint32_t floorBits, oneBits;
    const float one = 1.0f;
    std::memcpy(&floorBits, &floor, sizeof floorBits);
    std::memcpy(&oneBits, &one, sizeof oneBits);
    t->lowBits = floorBits >> kBucketShift << kBucketShift;
    t->highBits = oneBits;
    const size_t buckets = ((t->highBits - t->lowBits) >> kBucketShift) + 1;
    // Zones [u_j, b_j) of the changes to the terms j = first + 1 .. 65535 in the range.
    const double inverse = 1.0 / static_cast<double>(exponent), margin = 1.0 / 4194304.0;
    // Terms below `first` lie wholly before the first bucket (three terms to spare).
    float lowest;
    std::memcpy(&lowest, &t->lowBits, sizeof lowest);
    const int first = std::max(
        0, static_cast<int>(std::pow(static_cast<double>(lowest), static_cast<double>(exponent)) * 65535.0) - 3);
    std::vector<int64_t> u, b;
    u.reserve(65535 - first);
    b.reserve(65535 - first);
    // (j / 65535 (1 -+ m))^(1 / k) as (j / 65535)^(1 / k) (1 -+ m)^(1 / k): one power per term, the extra
    // rounding far inside the two floats to spare.
    const double lower = std::pow(1.0 - margin, inverse), upper = std::pow(1.0 + margin, inverse);
    for (int j = first + 1; j <= 65535; ++j) {
        const double change = std::pow(static_cast<double>(j) / 65535.0, inverse);
        u.push_back(floatBitsNear(change * lower, -2));
        b.push_back(floatBitsNear(change * upper, 2));
        if (b.back() <= u.back() || (b.size() > 1 && u.back() <= b[b.size() - 2]))
            return t;  // zones out of order: no table
    }
    t->entries.resize(buckets);
    size_t z = 0;  // first zone not wholly before the bucket
    for (size_t k = 0; k < buckets; ++k) {
        const int64_t s = static_cast<int64_t>(t->lowBits) + (static_cast<int64_t>(k) << kBucketShift);
        const int64_t e = s + (int64_t{1} << kBucketShift);
        while (z < b.size() && b[z] <= s)
            ++z;
        const uint32_t term = static_cast<uint32_t>(first) + static_cast<uint32_t>(z);
        uint32_t below, above;
        if (z == b.size() || u[z] >= e) {
            below = above = kNever;  // one term throughout
        } else if (b[z] < e && z + 1 < b.size() && u[z + 1] < e) {
            below = 0, above = kNever;  // two changes: all to the library
        } else {
            // Whole units only: the sure parts shrink by less than a unit each.
            below = static_cast<uint32_t>(std::max<int64_t>(0, u[z] - s) >> kUnitShift);
            above = b[z] >= e ? kNever
                              : static_cast<uint32_t>((b[z] - s + (1 << kUnitShift) - 1) >> kUnitShift);
        }
        if (term > 65535)
            return t;
        t->entries[k] = term | below << 16 | above << 24;
    }
    t->valid = true;
    return t;
}

// The table of the exponent and floor, built on first use.
std::shared_ptr<const PowerTable> powerTable(float exponent, float floor)
{
    static std::mutex lock;
    static std::shared_ptr<const PowerTable> last;
    std::lock_guard<std::mutex> guard(lock);
    if (!last || last->exponent != exponent || last->floor != floor)
        last = buildPowerTable(exponent, floor);
    return last;
}

// ---- Detail mask

struct DetailShared {
    const uint16_t* source;
    uint16_t* destination;
    int width, height;
    float exponent;  // k = 0.8 - 0.799 sqrt(level)
    float floor;     // epsilon: the detail of a flat area before the power
    float addFactor;
    float sign;
    bool panorama;
    const PowerTable* table;  // null: the power of every pixel computed
    std::atomic<int>* range;  // null, or the lowest and the highest value written, lowered and raised
};

// Variance of an edge column outside panorama mode (and of a one-column plane): only the neighbours inside
// the plane take part, each weighted by 1 2 1 / 2 4 2 / 1 2 1, divided by the weights that took part.
float edgeVariance(const DetailShared& s, int x, int y)
{
    static constexpr int kWeight[3][3] = {{1, 2, 1}, {2, 4, 2}, {1, 2, 1}};
    int values[9];
    int weights[9];
    int count = 0;
    int sum = 0;
    for (int dy = -1; dy <= 1; ++dy) {
        const int yy = y + dy;
        if (yy < 0 || yy >= s.height)
            continue;
        for (int dx = -1; dx <= 1; ++dx) {
            const int xx = x + dx;
            if (xx < 0 || xx >= s.width)
                continue;
            const int v = s.source[static_cast<size_t>(yy) * s.width + xx];
            values[count] = v;
            weights[count] = kWeight[dy + 1][dx + 1];
            sum += v;
            ++count;
        }
    }
    const float mean = static_cast<float>(sum) / static_cast<float>(count);
    float acc = 0.0f;
    int weightSum = 0;
    for (int i = 0; i < count; ++i) {
        const float d = mean - static_cast<float>(values[i]);
        acc += static_cast<float>(weights[i]) * d * d;
        weightSum += weights[i];
    }
    return acc / (65535.0f * 65535.0f) / static_cast<float>(weightSum);
}

#if MP_HAVE_VECTOR_KERNELS
// a + b x per lane.
MP_TARGET_AVX2 inline __m256d termPair(__m256d x, double a, double b)
{
    return _mm256_add_pd(_mm256_set1_pd(a), _mm256_mul_pd(x, _mm256_set1_pd(b)));
}

// exp(y) of four lanes |y| <= 80: y = n ln 2 + u with |u| <= ln 2 / 2 (ln 2 in two parts, so n ln 2 is
// exact), exp(u) by its series to the 10th power (relative error below 1e-12), times 2^n.
MP_TARGET_AVX2 inline __m256d expQuad(__m256d y)
{
    const __m256d n = _mm256_round_pd(_mm256_mul_pd(y, _mm256_set1_pd(1.44269504088896338700)),
                                      _MM_FROUND_TO_NEAREST_INT | _MM_FROUND_NO_EXC);
    const __m256d u = _mm256_sub_pd(_mm256_sub_pd(y, _mm256_mul_pd(n, _mm256_set1_pd(6.93147180369123816490e-01))),
                                    _mm256_mul_pd(n, _mm256_set1_pd(1.90821492927058770002e-10)));
    // Pairs of terms a + b u joined by powers of u (Estrin), for a short dependency chain.
    const __m256d u2 = _mm256_mul_pd(u, u), u4 = _mm256_mul_pd(u2, u2), u8 = _mm256_mul_pd(u4, u4);
    const __m256d p01 = termPair(u, 1.0, 1.0), p23 = termPair(u, 1.0 / 2.0, 1.0 / 6.0);
    const __m256d p45 = termPair(u, 1.0 / 24.0, 1.0 / 120.0), p67 = termPair(u, 1.0 / 720.0, 1.0 / 5040.0);
    const __m256d p89 = termPair(u, 1.0 / 40320.0, 1.0 / 362880.0);
    const __m256d p810 = _mm256_add_pd(p89, _mm256_mul_pd(u2, _mm256_set1_pd(1.0 / 3628800.0)));
    const __m256d low = _mm256_add_pd(p01, _mm256_mul_pd(u2, p23));
    const __m256d high = _mm256_add_pd(p45, _mm256_mul_pd(u2, p67));
    const __m256d p = _mm256_add_pd(_mm256_add_pd(low, _mm256_mul_pd(u4, high)), _mm256_mul_pd(u8, p810));
    const __m256i e = _mm256_cvtepi32_epi64(_mm256_cvtpd_epi32(n));
    const __m256d scale = _mm256_castsi256_pd(_mm256_slli_epi64(_mm256_add_epi64(e, _mm256_set1_epi64x(1023)), 52));
    return _mm256_mul_pd(p, scale);
}

// log of four values m in [sqrt(1/2), sqrt(2)), plus e ln 2: 2 atanh((m - 1) / (m + 1)) by its series to
// the 11th power (absolute error below 2e-11).
MP_TARGET_AVX2 inline __m256d logQuad(__m256d m, __m256d e)
{
    const __m256d one = _mm256_set1_pd(1.0);
    const __m256d s = _mm256_div_pd(_mm256_sub_pd(m, one), _mm256_add_pd(m, one));
    const __m256d z = _mm256_mul_pd(s, s), z2 = _mm256_mul_pd(z, z);
    const __m256d p01 = termPair(z, 1.0, 1.0 / 3.0), p23 = termPair(z, 1.0 / 5.0, 1.0 / 7.0);
    const __m256d low = _mm256_add_pd(p01, _mm256_mul_pd(z2, p23));
    const __m256d p = _mm256_add_pd(low, _mm256_mul_pd(_mm256_mul_pd(z2, z2), termPair(z, 1.0 / 9.0, 1.0 / 11.0)));
    const __m256d series = _mm256_mul_pd(s, p);
    return _mm256_add_pd(_mm256_mul_pd(e, _mm256_set1_pd(0.69314718055994530942)), _mm256_add_pd(series, series));
}

// Near powf(q, k) of eight lanes for normal positive q, as exp(k log q) in double precision rounded once
// (within a fraction of a float step of the exact value, so within one step of the library's powf);
// `valid` marks the lanes where q is normal and the result a normal float, the others are the caller's to
// redo.
MP_TARGET_AVX2 inline __m256 powNear(__m256 q, float k, __m256& valid)
{
    const __m256i bits = _mm256_castps_si256(q);
    const __m256i offset = _mm256_set1_epi32(0x3F3504F3);  // sqrt(1/2)
    const __m256i shifted = _mm256_sub_epi32(bits, offset);
    const __m256 e = _mm256_cvtepi32_ps(_mm256_srai_epi32(shifted, 23));
    const __m256i mantissa = _mm256_and_si256(shifted, _mm256_set1_epi32(0x007FFFFF));
    const __m256 m = _mm256_castsi256_ps(_mm256_add_epi32(mantissa, offset));
    const __m256d kd = _mm256_set1_pd(k);
    const __m256d ylo = _mm256_mul_pd(kd, logQuad(_mm256_cvtps_pd(_mm256_castps256_ps128(m)),
                                                  _mm256_cvtps_pd(_mm256_castps256_ps128(e))));
    const __m256d yhi = _mm256_mul_pd(kd, logQuad(_mm256_cvtps_pd(_mm256_extractf128_ps(m, 1)),
                                                  _mm256_cvtps_pd(_mm256_extractf128_ps(e, 1))));
    // Exponents beyond +-80 (and NaN) are cut to 0 here and their lanes marked.
    const __m256d limit = _mm256_set1_pd(80.0);
    const __m256d sign = _mm256_set1_pd(-0.0);
    const __m256d okLo = _mm256_cmp_pd(_mm256_andnot_pd(sign, ylo), limit, _CMP_LT_OQ);
    const __m256d okHi = _mm256_cmp_pd(_mm256_andnot_pd(sign, yhi), limit, _CMP_LT_OQ);
    const __m256 r = _mm256_set_m128(_mm256_cvtpd_ps(expQuad(_mm256_and_pd(yhi, okHi))),
                                     _mm256_cvtpd_ps(expQuad(_mm256_and_pd(ylo, okLo))));
    const __m256 inRange = _mm256_set_m128(_mm256_cvtpd_ps(okHi), _mm256_cvtpd_ps(okLo));  // NaN or 0 per lane
    const __m256 normal = _mm256_and_ps(_mm256_cmp_ps(q, _mm256_set1_ps(1.17549435e-38f), _CMP_GE_OQ),
                                        _mm256_cmp_ps(q, _mm256_set1_ps(3.40282347e+38f), _CMP_LE_OQ));
    valid = _mm256_and_ps(normal, _mm256_cmp_ps(inRange, inRange, _CMP_UNORD_Q));
    return r;
}

// Eight samples of a 16-bit plane row from column x as 32-bit lanes.
MP_TARGET_AVX2 inline __m256i plane8(const uint16_t* row, int x)
{
    return _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x)));
}

// (mean - v)^2 per lane.
MP_TARGET_AVX2 inline __m256 squared(__m256 mean, __m256i v)
{
    const __m256 d = _mm256_sub_ps(mean, _mm256_cvtepi32_ps(v));
    return _mm256_mul_ps(d, d);
}

// MP_toInt(x, -131072, 131072) of eight lanes (NaN to the low end).
MP_TARGET_AVX2 inline __m256i boundedInt(__m256 x)
{
    const __m256 bound = _mm256_set1_ps(131072.0f);
    return _mm256_cvttps_epi32(_mm256_min_ps(_mm256_max_ps(x, _mm256_sub_ps(_mm256_setzero_ps(), bound)), bound));
}

// The power's term of MP_maskValueOutput: MP_toInt(r * 65535) within the term bound.
MP_TARGET_AVX2 inline __m256i valueTerm(__m256 r)
{
    return boundedInt(_mm256_mul_ps(r, _mm256_set1_ps(65535.0f)));
}

// MP_maskValueOutput of eight lanes from their power terms v and luminances L.
MP_TARGET_AVX2 inline __m256i maskOutput8(__m256i v, __m256i L, float a, float sign)
{
    if (a > 0.0f) {
        const __m256i d = _mm256_max_epi32(_mm256_setzero_si256(), _mm256_sub_epi32(L, _mm256_set1_epi32(32768)));
        const __m256 f = _mm256_cvtepi32_ps(_mm256_add_epi32(d, d));
        v = _mm256_add_epi32(v, boundedInt(_mm256_mul_ps(f, _mm256_set1_ps(a))));
    } else if (a < 0.0f) {
        const __m256i d = _mm256_min_epi32(_mm256_set1_epi32(32767), L);
        const __m256 f = _mm256_cvtepi32_ps(_mm256_sub_epi32(_mm256_add_epi32(d, d), _mm256_set1_epi32(65534)));
        v = _mm256_add_epi32(v, boundedInt(_mm256_mul_ps(f, _mm256_set1_ps(a))));
    }
    v = _mm256_min_epi32(_mm256_max_epi32(v, _mm256_setzero_si256()), _mm256_set1_epi32(65535));
    return sign < 0.0f ? _mm256_sub_epi32(_mm256_set1_epi32(65535), v) : v;
}

// The power terms of eight lanes q from the table; `sure` marks the lanes whose term it knows (q from the
// floor up to below 1, away from a change), the others are the caller's to redo.
MP_TARGET_AVX2 inline __m256i tableTerm(const PowerTable& t, __m256 q, __m256i& sure)
{
    const __m256i bits = _mm256_castps_si256(q);
    const __m256i low = _mm256_set1_epi32(static_cast<int>(t.lowBits));
    const __m256i high = _mm256_set1_epi32(static_cast<int>(t.highBits));
    const __m256i inRange = _mm256_andnot_si256(_mm256_cmpgt_epi32(low, bits), _mm256_cmpgt_epi32(high, bits));
    const __m256i offset = _mm256_and_si256(_mm256_sub_epi32(bits, low), inRange);
    const __m256i entry = _mm256_i32gather_epi32(reinterpret_cast<const int*>(t.entries.data()),
                                                 _mm256_srli_epi32(offset, kBucketShift), 4);
    const __m256i unit = _mm256_and_si256(_mm256_srli_epi32(offset, kUnitShift), _mm256_set1_epi32(kUnits - 1));
    const __m256i byte = _mm256_set1_epi32(0xFF);
    const __m256i below = _mm256_and_si256(_mm256_srli_epi32(entry, 16), byte);
    const __m256i above = _mm256_srli_epi32(entry, 24);
    const __m256i after = _mm256_xor_si256(_mm256_cmpgt_epi32(above, unit), _mm256_set1_epi32(-1));  // unit >= above
    sure = _mm256_and_si256(inRange, _mm256_or_si256(_mm256_cmpgt_epi32(below, unit), after));
    return _mm256_sub_epi32(_mm256_and_si256(entry, _mm256_set1_epi32(0xFFFF)), after);
}

// The inner columns 1 .. of one detail row, eight at a time with the plain window's operations in its order;
// returns the first column left to the plain loop. Each pixel's power comes from powNear: the mask value of
// the floats one step below and one above it is the mask value of the library's power (it lies between them
// and the value is monotone in it) where both give the same power term; the other lanes take the library's
// power.
MP_TARGET_AVX2 int detailRowVector(const DetailShared& s, const uint16_t* up, const uint16_t* mid,
                                   const uint16_t* down, uint16_t* out, float scale)
{
    const int w = s.width;
    const __m256 ninth = _mm256_set1_ps(0.11111111f), two = _mm256_set1_ps(2.0f), four = _mm256_set1_ps(4.0f);
    const __m256 scaleV = _mm256_set1_ps(scale), keep = _mm256_set1_ps(1.0f - s.floor);
    const __m256 floorV = _mm256_set1_ps(s.floor);
    const PowerTable* table = s.table;
    int x = 1;
    for (; x + 9 <= w; x += 8) {
        const __m256i a0 = plane8(up, x - 1), a1 = plane8(up, x), a2 = plane8(up, x + 1);
        const __m256i b0 = plane8(mid, x - 1), b1 = plane8(mid, x), b2 = plane8(mid, x + 1);
        const __m256i c0 = plane8(down, x - 1), c1 = plane8(down, x), c2 = plane8(down, x + 1);
        __m256i sum = _mm256_add_epi32(_mm256_add_epi32(a0, a1), a2);
        sum = _mm256_add_epi32(sum, _mm256_add_epi32(_mm256_add_epi32(b0, b1), b2));
        sum = _mm256_add_epi32(sum, _mm256_add_epi32(_mm256_add_epi32(c0, c1), c2));
        const __m256 mean = _mm256_mul_ps(_mm256_cvtepi32_ps(sum), ninth);
        __m256 acc = _mm256_add_ps(squared(mean, a0), _mm256_mul_ps(two, squared(mean, a1)));
        acc = _mm256_add_ps(acc, squared(mean, a2));
        acc = _mm256_add_ps(acc, _mm256_mul_ps(two, squared(mean, b0)));
        acc = _mm256_add_ps(acc, _mm256_mul_ps(four, squared(mean, b1)));
        acc = _mm256_add_ps(acc, _mm256_mul_ps(two, squared(mean, b2)));
        acc = _mm256_add_ps(acc, squared(mean, c0));
        acc = _mm256_add_ps(acc, _mm256_mul_ps(two, squared(mean, c1)));
        acc = _mm256_add_ps(acc, squared(mean, c2));
        const __m256 variance = _mm256_mul_ps(acc, scaleV);
        const __m256 base = _mm256_add_ps(_mm256_mul_ps(variance, keep), floorV);
        __m256i v, same;
        if (table) {
            v = tableTerm(*table, base, same);
        } else {
            __m256 ok;
            const __m256 r = powNear(base, s.exponent, ok);
            __m256 below, above;
            geolanes::neighbours(r, below, above);
            v = valueTerm(below);
            same = _mm256_and_si256(_mm256_cmpeq_epi32(v, valueTerm(above)), _mm256_castps_si256(ok));
        }
        const __m256i out8 = maskOutput8(v, b1, s.addFactor, s.sign);
        const __m128i packed = _mm_packus_epi32(_mm256_castsi256_si128(out8), _mm256_extracti128_si256(out8, 1));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), packed);
        const int redo = ~_mm256_movemask_ps(_mm256_castsi256_ps(same)) & 0xFF;
        if (redo) {
            alignas(32) float q[8];
            _mm256_store_ps(q, base);
            for (int i = 0; i < 8; ++i)
                if (redo >> i & 1)
                    out[x + i] = MP_maskValueOutput(std::pow(q[i], s.exponent), mid[x + i], s.addFactor, s.sign);
        }
    }
    return x;
}
#endif

void detailBand(TaskFuncParams t)
{
    const auto* s = static_cast<const DetailShared*>(t.shared);
    const int w = s->width;
    const float scale = kInv65535 * kInv65535 * 0.0625f;
    const float floor = s->floor, exponent = s->exponent, addFactor = s->addFactor, sign = s->sign;
    // In panorama mode the left and right columns are neighbours, so an edge column takes the same window
    // as every inner one and the mask of a sideways-rolled picture is the rolled mask.
    const bool wrap = s->panorama && w >= 2;
    if (w < 1)
        return;
#if MP_HAVE_VECTOR_KERNELS
    const bool vector = MP_VectorLevelNow() >= MP_VECTOR_AVX2;
#endif
    for (int y = t.first_row; y < t.end_row; ++y) {
        // Rows beyond the plane are replaced by the pixel's own row for the inner columns.
        const uint16_t* up = s->source + static_cast<size_t>(y > 0 ? y - 1 : y) * w;
        const uint16_t* mid = s->source + static_cast<size_t>(y) * w;
        const uint16_t* down = s->source + static_cast<size_t>(y < s->height - 1 ? y + 1 : y) * w;
        uint16_t* out = s->destination + static_cast<size_t>(y) * w;
        // The weighted variance of the 3 x 3 window of columns left, x, right.
        auto window = [up, mid, down, scale](int left, int x, int right) {
            const int a0 = up[left], a1 = up[x], a2 = up[right];
            const int b0 = mid[left], b1 = mid[x], b2 = mid[right];
            const int c0 = down[left], c1 = down[x], c2 = down[right];
            const float mean = static_cast<float>(a0 + a1 + a2 + b0 + b1 + b2 + c0 + c1 + c2) * 0.11111111f;
            auto sq = [mean](int v) {
                const float d = mean - static_cast<float>(v);
                return d * d;
            };
            const float acc = sq(a0) + 2.0f * sq(a1) + sq(a2) + 2.0f * sq(b0) + 4.0f * sq(b1) + 2.0f * sq(b2) +
                              sq(c0) + 2.0f * sq(c1) + sq(c2);
            return acc * scale;
        };
        auto put = [out, mid, floor, exponent, addFactor, sign](int x, float variance) {
            const float r = std::pow(variance * (1.0f - floor) + floor, exponent);
            out[x] = MP_maskValueOutput(r, mid[x], addFactor, sign);
        };
        // The edge columns on their own, so the inner loop reads its neighbours without a wrap test.
        put(0, wrap ? window(w - 1, 0, 1) : edgeVariance(*s, 0, y));
        int x = 1;
#if MP_HAVE_VECTOR_KERNELS
        if (vector)
            x = detailRowVector(*s, up, mid, down, out, scale);
#endif
        for (; x < w - 1; ++x)
            put(x, window(x - 1, x, x + 1));
        if (w > 1)
            put(w - 1, wrap ? window(w - 2, w - 1, 0) : edgeVariance(*s, w - 1, y));
    }
    if (s->range && t.end_row > t.first_row) {
        int lo = 65535, hi = 0;
        for (const uint16_t* v = s->destination + static_cast<size_t>(t.first_row) * w;
             v != s->destination + static_cast<size_t>(t.end_row) * w; ++v) {
            lo = std::min<int>(lo, *v);
            hi = std::max<int>(hi, *v);
        }
        for (int seen = s->range[0].load(); lo < seen && !s->range[0].compare_exchange_weak(seen, lo);)
            ;
        for (int seen = s->range[1].load(); hi > seen && !s->range[1].compare_exchange_weak(seen, hi);)
            ;
    }
}

// ---- Normalisation

struct NormaliseShared {
    uint16_t* plane;
    int width;
    int minimum[kMaxBands];
    int maximum[kMaxBands];
};

uint16_t stretchTable[65536];  // rebuilt by every normalisation, on the calling thread between its passes

void minMaxBand(TaskFuncParams t)
{
    auto* s = static_cast<NormaliseShared*>(t.shared);
    const size_t w = static_cast<size_t>(s->width);
    int lo = 65535, hi = 0;
    for (int y = t.first_row; y < t.end_row; ++y) {
        const uint16_t* row = s->plane + w * y;
        for (size_t x = 0; x < w; ++x) {
            lo = std::min<int>(lo, row[x]);
            hi = std::max<int>(hi, row[x]);
        }
    }
    s->minimum[t.band_index] = lo;
    s->maximum[t.band_index] = hi;
}

void stretchBand(TaskFuncParams t)
{
    auto* s = static_cast<NormaliseShared*>(t.shared);
    const size_t w = static_cast<size_t>(s->width);
    for (int y = t.first_row; y < t.end_row; ++y) {
        uint16_t* row = s->plane + w * y;
        for (size_t x = 0; x < w; ++x)
            row[x] = stretchTable[row[x]];
    }
}

void stretchToRange(NormaliseShared& shared, const MP_Params* params, int height, int f, int g);

struct InvertShared {
    uint16_t* plane;
    int width;
};

void invertBand(TaskFuncParams t)
{
    auto* s = static_cast<InvertShared*>(t.shared);
    const size_t w = static_cast<size_t>(s->width);
    for (int y = t.first_row; y < t.end_row; ++y) {
        uint16_t* row = s->plane + w * y;
        for (size_t x = 0; x < w; ++x)
            row[x] = static_cast<uint16_t>(65535 - row[x]);
    }
}

struct BlendShared {
    const uint16_t* before;
    uint16_t* after;
    const uint16_t* mask;
    int width;
};

void blendBand(TaskFuncParams t)
{
    auto* s = static_cast<BlendShared*>(t.shared);
    const size_t w = static_cast<size_t>(s->width);
    for (int y = t.first_row; y < t.end_row; ++y) {
        const size_t row = w * y;
        const uint16_t* m = s->mask + row;
        const uint16_t* a = s->before + 3 * row;
        uint16_t* b = s->after + 3 * row;
        for (size_t x = 0; x < w; ++x) {
            const uint32_t keep = m[x] >> 2;
            const uint32_t back = 16384 - keep;
            for (int c = 0; c < 3; ++c)
                b[3 * x + c] = static_cast<uint16_t>((keep * b[3 * x + c] + back * a[3 * x + c]) >> 14);
        }
    }
}

// ---- Block pattern

struct ArtifactShared {
    const uint16_t* source;
    uint16_t* destination;
    int width;
    float addFactor;
    float sign;
    float pattern[8][8];  // raw value of each position within a block, row-major
};

void artifactBand(TaskFuncParams t)
{
    const auto* s = static_cast<const ArtifactShared*>(t.shared);
    const size_t w = static_cast<size_t>(s->width);
    for (int y = t.first_row; y < t.end_row; ++y) {
        const float* pattern = s->pattern[y & 7];
        const uint16_t* in = s->source + w * y;
        uint16_t* out = s->destination + w * y;
        for (size_t x = 0; x < w; ++x)
            out[x] = MP_maskValueOutput(pattern[x & 7], in[x], s->addFactor, s->sign);
    }
}

// ---- Value-by-value steps

struct PlaneShared {
    uint16_t* plane;
    const uint16_t* other;  // combine: the current plane; show: the mask
    int width;
    float strength;         // fade
    int opacity;            // show
};

void fadeBand(TaskFuncParams t)
{
    auto* s = static_cast<PlaneShared*>(t.shared);
    const size_t w = static_cast<size_t>(s->width);
    const float lift = (1.0f - s->strength) * 65535.0f;
    for (int y = t.first_row; y < t.end_row; ++y) {
        uint16_t* row = s->plane + w * y;
        for (size_t x = 0; x < w; ++x)
            row[x] = static_cast<uint16_t>(MP_toInt(static_cast<float>(row[x]) * s->strength + lift, 0, 65535));
    }
}

void duplicateBand(TaskFuncParams t)
{
    auto* s = static_cast<PlaneShared*>(t.shared);
    const size_t w = static_cast<size_t>(s->width);
    const size_t half = w / 2;
    for (int y = t.first_row; y < t.end_row; ++y) {
        uint16_t* row = s->plane + w * y;
        // Ascending i reads 2i and 2i + 1, never below i, so no value is read after it was replaced.
        for (size_t i = 0; i < half; ++i)
            row[i] = static_cast<uint16_t>((row[2 * i] + row[2 * i + 1]) >> 1);
        for (size_t i = half; i < w; ++i)
            row[i] = row[std::min(i - half, half - 1)];
    }
}

void combineBand(TaskFuncParams t)
{
    auto* s = static_cast<PlaneShared*>(t.shared);
    const size_t w = static_cast<size_t>(s->width);
    for (int y = t.first_row; y < t.end_row; ++y) {
        uint16_t* row = s->plane + w * y;
        const uint16_t* cur = s->other + w * y;
        for (size_t x = 0; x < w; ++x)
            row[x] = std::min(row[x], cur[x]);
    }
}

void showBand(TaskFuncParams t)
{
    auto* s = static_cast<PlaneShared*>(t.shared);
    const size_t w = static_cast<size_t>(s->width);
    const uint32_t o = static_cast<uint32_t>(s->opacity);
    const uint32_t keep = 16384 - o;
    for (int y = t.first_row; y < t.end_row; ++y) {
        uint16_t* px = s->plane + 3 * w * y;
        const uint16_t* m = s->other + w * y;
        for (size_t x = 0; x < w; ++x) {
            const uint32_t grey = m[x] * o;
            for (int c = 0; c < 3; ++c) {
                const uint32_t v = (px[3 * x + c] * keep + grey) >> 14;
                px[3 * x + c] = static_cast<uint16_t>(static_cast<float>(v) * kInv65535 * 65535.0f);
            }
        }
    }
}

// Runs a value-by-value step over the plane's rows with the size rule on the worker count.
void runPlaneStep(MP_TaskFunc worker, PlaneShared& shared, const MP_Params* params, int width, int height)
{
    runRowBands(worker, &shared, params, height, MP_maskStepBands(MP_UI_GetThreadCount(), width, height));
}

}  // namespace mask_core

int MP_maskStepBands(int bands, int width, int height)
{
    const int64_t pixels = static_cast<int64_t>(width) * height;
    if (bands > 8 && pixels < 250000)
        return 8;
    if (bands > 12 && pixels < 500000)
        return 12;
    if (bands > 16 && pixels < 1000000)
        return 16;
    if (bands > 32 && pixels < 1500000)
        return 32;
    return bands;
}

void MP_calcMaskLuminance(const uint16_t* image, const uint16_t* weights, uint16_t* plane, int width, int height,
                          const MP_Params* params)
{
    using namespace mask_core;
    if (!image || !plane || !params || width <= 0 || height <= 0)
        return;
    LuminanceShared shared{};
    shared.image = image;
    shared.weights = MP_UI_GetArtifactFilter() > 0 ? weights : nullptr;
    shared.plane = plane;
    shared.width = width;
    shared.kr = MP_weight14(params->lumr);
    shared.kg = MP_weight14(params->lumg);
    shared.kb = MP_weight14(params->lumb);
    runRowBands(luminanceBand, &shared, params, height, MP_maskStepBands(MP_UI_GetThreadCount(), width, height));
}

namespace mask_core {

void detailMask(float level, float addFactor, float sign, int bands, int width, int height, const uint16_t* source,
                uint16_t* destination, const MP_Params* params, std::atomic<int>* range)
{
    DetailShared shared{};
    shared.source = source;
    shared.destination = destination;
    shared.width = width;
    shared.height = height;
    shared.exponent = 0.8f - 0.799f * std::sqrt(level);
    shared.floor = ((1.0f - level) * 0.99f + 0.01f) * 0.0001f;
    shared.addFactor = addFactor;
    shared.sign = sign;
    shared.panorama = MP_UI_GetPanoramaMode() != 0;
    shared.range = range;
    // The table pays from a plane of 65536 pixels on (its first build costs about as much as the powers
    // of a million pixels on one thread, then it is kept).
    std::shared_ptr<const PowerTable> table;
#if MP_HAVE_VECTOR_KERNELS
    if (shared.exponent <= kTableExponent && MP_VectorLevelNow() >= MP_VECTOR_AVX2 &&
        static_cast<int64_t>(width) * height >= 65536) {
        table = powerTable(shared.exponent, shared.floor);
        shared.table = table->valid ? table.get() : nullptr;
    }
#endif
    runRowBands(detailBand, &shared, params, height, MP_maskStepBands(bands, width, height));
}

}  // namespace mask_core

void MP_calcDetailMask(float level, float addFactor, float sign, int flag, int bands, int width, int height,
                       const uint16_t* source, uint16_t* destination, const MP_Params* params)
{
    using namespace mask_core;
    (void)flag;
    if (!source || !destination || source == destination || width <= 0 || height <= 0)
        return;
    detailMask(level, addFactor, sign, bands, width, height, source, destination, params, nullptr);
}

void MP_normaliseMask(uint16_t* plane, int width, int height, const MP_Params* params)
{
    using namespace mask_core;
    if (!plane || width <= 0 || height <= 0)
        return;
    NormaliseShared shared{};
    shared.plane = plane;
    shared.width = width;
    std::fill(std::begin(shared.minimum), std::end(shared.minimum), 65535);
    const int bands = MP_maskStepBands(std::min(kMaxBands, MP_UI_GetThreadCount()), width, height);
    runRowBands(minMaxBand, &shared, params, height, bands);
    int f = 65535, g = 0;
    for (int b = 0; b < kMaxBands; ++b) {
        f = std::min(f, shared.minimum[b]);
        g = std::max(g, shared.maximum[b]);
    }
    stretchToRange(shared, params, height, f, g);
}

void MP_calcDetailMaskNormalised(float level, float addFactor, float sign, int bands, int width, int height,
                                 const uint16_t* source, uint16_t* destination, const MP_Params* params)
{
    using namespace mask_core;
    if (!source || !destination || source == destination || width <= 0 || height <= 0)
        return;
    std::atomic<int> range[2] = {65535, 0};
    detailMask(level, addFactor, sign, bands, width, height, source, destination, params, range);
    NormaliseShared shared{};
    shared.plane = destination;
    shared.width = width;
    stretchToRange(shared, params, height, range[0].load(), range[1].load());
}

namespace mask_core {

// The stretch of the plane of `shared` from its range f..g (nothing for g <= f).
void stretchToRange(NormaliseShared& shared, const MP_Params* params, int height, int f, int g)
{
    if (g <= f)
        return;
    // stretchTable[j] = 4 trunc(16383 (j - f) / (g - f)) held to 0..65535: 0 below f, then the quotient
    // and its remainder carried from one j to the next (16383 (j - f) = q (g - f) + r, 0 <= r < g - f).
    std::fill(stretchTable, stretchTable + f, uint16_t{0});
    const int d = g - f, whole = 16383 / d, part = 16383 % d;
    int q = 0, r = 0;
    for (int j = f; j < 65536; ++j) {
        stretchTable[j] = static_cast<uint16_t>(std::min<int64_t>(4 * static_cast<int64_t>(q), 65535));
        q += whole;
        r += part;
        if (r >= d)
            ++q, r -= d;
    }
    const int bands = MP_maskStepBands(std::min(kMaxBands, MP_UI_GetThreadCount()), shared.width, height);
    runRowBands(stretchBand, &shared, params, height, bands);
}

}  // namespace mask_core

void MP_smoothMaskBuffered(uint16_t* plane, int width, int height, float radius, uint16_t* scratch)
{
    if (!plane || !(radius >= 1.0f) || width <= 0 || height <= 0)
        return;
    const int passes = radius > 1.0f ? 2 : 1;
    // A radius from a record may be infinite or huge: no blur reaches further than the plane is wide.
    radius = std::min(radius, static_cast<float>(std::max(width, height)));
    if (MP_UI_GetPanoramaMode() != 0) {
        static MP_Params record;  // only the radius and pass count are read
        record.p[0][0] = radius;
        record.p[1][0] = static_cast<float>(passes);
        MP_BoxBlurUShortWrap(width, height, plane, plane, 2, 2, &record);
        return;
    }
    MP_MT_BoxBlurUShortBuf(MP_toInt(radius, 1, std::max(width, height)), passes, width, height, plane, plane, 2, 2, scratch);
}

void MP_smoothMask(uint16_t* plane, int width, int height, float radius)
{
    if (!plane || !(radius >= 1.0f) || width <= 0 || height <= 0)
        return;
    if (MP_UI_GetPanoramaMode() != 0) {
        MP_smoothMaskBuffered(plane, width, height, radius, nullptr);
        return;
    }
    MP_MT_BoxBlurUShort(MP_toInt(radius, 1, std::max(width, height)), radius > 1.0f ? 2 : 1, width, height, plane, plane, 2, 2);
}

void MP_invertMask(uint16_t* plane, int width, int height, int flag, const MP_Params* params)
{
    using namespace mask_core;
    if (!plane || flag == 0 || width <= 0 || height <= 0)
        return;
    InvertShared shared{plane, width};
    runRowBands(invertBand, &shared, params, height, MP_maskStepBands(MP_UI_GetThreadCount(), width, height));
}

void MP_blendWithMask(int width, int height, const uint16_t* before, uint16_t* after, const uint16_t* mask)
{
    using namespace mask_core;
    if (!before || !after || !mask || width <= 0 || height <= 0)
        return;
    BlendShared shared{before, after, mask, width};
    runRowBands(blendBand, &shared, nullptr, height, MP_UI_GetThreadCount());
}

void MP_calcArtifactMask(float level, float addFactor, float sign, int bands, int width, int height,
                         const uint16_t* source, uint16_t* destination, const MP_Params* params)
{
    using namespace mask_core;
    if (!source || !destination || width <= 0 || height <= 0)
        return;
    ArtifactShared shared{};
    shared.source = source;
    shared.destination = destination;
    shared.width = width;
    shared.addFactor = addFactor;
    shared.sign = sign;
    // The pattern repeats every 8 pixels both ways: 64 powers per call instead of one per pixel.
    const float exponent = (1.0f - level) * 7.0f + 1.0f;
    const float corner = 3.5f * std::sqrt(2.0f);
    for (int j = 0; j < 8; ++j) {
        for (int i = 0; i < 8; ++i) {
            const float e = static_cast<float>(i) - 3.5f, f = static_cast<float>(j) - 3.5f;
            shared.pattern[j][i] = std::pow(std::sqrt(e * e + f * f) / corner, exponent);
        }
    }
    runRowBands(artifactBand, &shared, params, height, MP_maskStepBands(bands, width, height));
}

void MP_fadeMask(uint16_t* plane, int width, int height, float strength, const MP_Params* params)
{
    using namespace mask_core;
    if (!plane || !(strength < 1.0f) || width <= 0 || height <= 0)
        return;
    PlaneShared shared{plane, nullptr, width, strength, 0};
    runPlaneStep(fadeBand, shared, params, width, height);
}

void MP_duplicateMaskSideBySide(uint16_t* plane, int width, int height, const MP_Params* params)
{
    using namespace mask_core;
    if (!plane || width < 2 || height <= 0)
        return;
    PlaneShared shared{plane, nullptr, width, 0.0f, 0};
    runPlaneStep(duplicateBand, shared, params, width, height);
}

void MP_combineMask(uint16_t* combined, const uint16_t* current, int width, int height, const MP_Params* params)
{
    using namespace mask_core;
    if (!combined || !current || width <= 0 || height <= 0)
        return;
    PlaneShared shared{combined, current, width, 0.0f, 0};
    runPlaneStep(combineBand, shared, params, width, height);
}

void MP_showMask(uint16_t* image, const uint16_t* mask, int width, int height, int opacity, const MP_Params* params)
{
    using namespace mask_core;
    if (!image || !mask || opacity <= 2 || width <= 0 || height <= 0)
        return;
    PlaneShared shared{image, mask, width, 0.0f, std::min(opacity, 16384)};
    runPlaneStep(showBand, shared, params, width, height);
}
