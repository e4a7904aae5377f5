#include "engine/ops/frame/footprint.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <new>
#include <thread>

#include "engine/core/vectorintrinsics.h"
#include "engine/ops/frame/rgblanes.h"
#include "engine/ops/frame/valuebands.h"

// The luminance plane as floats, shared by the bands of one run: row k's columns at rows + k * stride, with
// kPad zeros either side, so a group of lanes partly outside the image reads zeros there. A band converts
// a row the first time some band needs it (state 0 -> 1 while it converts, 2 once done); the rows come from
// the plane of the first row sums object that asks, and another plane reads its 16-bit samples instead.
struct MP_FootprintFloatRows {
    static constexpr int kPad = 16;
    std::atomic<const unsigned short*> plane{nullptr};
    std::atomic<unsigned char>* state = nullptr;
    float* rows = nullptr;
    ptrdiff_t stride = 0;
};

namespace footprint {

// Where the vector kernel reads the luminance as floats: row k's column x at rows[k * stride + x].
struct FloatPlane {
    const float* rows = nullptr;
    ptrdiff_t stride = 0;
};

#if MP_HAVE_VECTOR_KERNELS
// table[i] of eight indices 0 .. 2^31 - 1, read entry by entry (on the processors measured, ahead of a
// gather), the indices taken out two at a time.
MP_TARGET_AVX2 inline __attribute__((always_inline)) __m256 readEach(const float* table, __m256i i)
{
    const __m128i low = _mm256_castsi256_si128(i), high = _mm256_extracti128_si256(i, 1);
    const uint64_t a = static_cast<uint64_t>(_mm_cvtsi128_si64(low));
    const uint64_t b = static_cast<uint64_t>(_mm_extract_epi64(low, 1));
    const uint64_t c = static_cast<uint64_t>(_mm_cvtsi128_si64(high));
    const uint64_t d = static_cast<uint64_t>(_mm_extract_epi64(high, 1));
    return _mm256_setr_ps(table[static_cast<uint32_t>(a)], table[a >> 32], table[static_cast<uint32_t>(b)],
                          table[b >> 32], table[static_cast<uint32_t>(c)], table[c >> 32],
                          table[static_cast<uint32_t>(d)], table[d >> 32]);
}

// The pairs at eight indices 0 .. 2^31 - 1, read entry by entry (on the processors measured, ahead of two
// gathers): lanes 0, 1, 4, 5 to `low`, 2, 3, 6, 7 to `high`.
MP_TARGET_AVX2 inline __attribute__((always_inline)) void readPairs(const double* pairs, __m256i i, __m256& low,
                                                                    __m256& high)
{
    const __m128i first = _mm256_castsi256_si128(i), second = _mm256_extracti128_si256(i, 1);
    const uint64_t a = static_cast<uint64_t>(_mm_cvtsi128_si64(first));
    const uint64_t b = static_cast<uint64_t>(_mm_extract_epi64(first, 1));
    const uint64_t c = static_cast<uint64_t>(_mm_cvtsi128_si64(second));
    const uint64_t d = static_cast<uint64_t>(_mm_extract_epi64(second, 1));
    low = _mm256_castpd_ps(_mm256_setr_pd(pairs[static_cast<uint32_t>(a)], pairs[a >> 32],
                                          pairs[static_cast<uint32_t>(c)], pairs[c >> 32]));
    high = _mm256_castpd_ps(_mm256_setr_pd(pairs[static_cast<uint32_t>(b)], pairs[b >> 32],
                                           pairs[static_cast<uint32_t>(d)], pairs[d >> 32]));
}

// d / 65535 of eight differences 0..65535 as the division rounds it, with products and a sum instead of a
// division: d / 65535 = d / 65536 + d / (65536 * 65535), the first term exact, the second a product within
// about 2^-39 of the quotient, close enough that the one rounded sum is the quotient for every difference
// (no quotient lies near a midpoint between floats; the tests compare all 65536 of them).
MP_TARGET_AVX2 inline __m256 quotientOfFull(__m256i d)
{
    const __m256 v = _mm256_cvtepi32_ps(d);
    const __m256 shifted = _mm256_mul_ps(v, _mm256_set1_ps(1.0f / 65536.0f));
    const __m256 rest = _mm256_mul_ps(v, _mm256_set1_ps((1.0f / 65535.0f) * (1.0f / 65536.0f)));
    return _mm256_add_ps(shifted, rest);
}

// Eight 16-bit values v as the floats 128 + v / 65536, by putting v into the low bits of 128.0f (whose unit in
// the last place is 2^-16). The difference of two such floats is exact, so |a - b| of two of them is
// |a - b| / 65536 without a conversion or a product.
MP_TARGET_AVX2 inline __m256 shiftedOf(__m256i v)
{
    return _mm256_castsi256_ps(_mm256_or_si256(v, _mm256_set1_epi32(0x43000000)));
}

// Where groupSums takes its weights from: the tables (range, and the pairs for a table term), or the range
// computed (the table term still read) from the quotient d / 65535 or from the product d * (1 / 65535), or
// the range and a signed table of roots computed; the last two (the former with no table term) also from
// the float rows of the luminance, as is the range beside a signed table read by the difference.
enum class Source { Tables, Range, RangeByProduct, RangeAndRoot, FloatRange, FloatRangeAndRoot, FloatRangeAndTable };

// MP_FootprintSumsAt for Groups groups of eight adjacent pixels from column x of row y. Every lane walks the
// rows of the walk, each on the lattice from -reach to reach. Without `Edges` every footprint lies inside the
// image; with it (no panorama mode) a lane takes only the columns inside the image, as the walk does: the
// others get the weight +0. Every sum starts finite (the weight sum at weightStart, the others at +0) and a
// masked product is +0 or -0 (a signed table), which leaves any finite sum as it is (+0 + -0 is +0). Per lane
// the operations of the walk in its order, products kept apart from the sums they feed; the sums are stored
// at out[0..4] + x (w, r, g, b, e). The colour comes from the footprint's split colour rows, and with
// MP_FootprintExtra::Table or SignedTable the range weight and the table from its pairs (the signed term flips
// the table's sign bit where the sample is below the centre), unless `Weights` says they are computed.
//
// From the float rows, everything on the scale of whole differences D = |L - centre| (the shifted samples'
// difference times 65536): D + D / 65535 as that sum rounds it is 65536 times the quotient (both roundings
// only scale by a power of two), D + D / 65535 + 65536 * offset is 65536 times the divisor, so 65536 over it
// is the range weight itself; the root of the scaled quotient is 256 times the root, so the sum of the
// table term is taken on that scale and brought back by 1 / 256 at the end. Every value on the way is a
// normal float (differences of at least 1, spatial weights of at least exp(-1)), so the scaled operations
// round as the plain ones do and the sums are the same bit for bit, with the samples' conversions, the
// shifted samples and the sign compares left out. A signed table is read at the whole difference D, its sign
// flipped by that of L - centre (+0 at L = centre, which flips nothing).
template <int Groups, MP_FootprintExtra Extra, bool Colour, bool Edges, Source Weights>
MP_TARGET_AVX2 void groupSums(const MP_BandState& s, const MP_Footprint& f, const MP_FootprintTerms& terms,
                              const int* centres, int x, int y, float* const* out, FloatPlane floats = {})
{
    constexpr bool fromFloats = Weights == Source::FloatRange || Weights == Source::FloatRangeAndRoot ||
                                Weights == Source::FloatRangeAndTable;
    const MP_Window& window = *f.window;
    const ptrdiff_t width = f.width;
    const ptrdiff_t pixels = width * f.height;
    const unsigned short* planes = f.planes;
    const double* pairs = reinterpret_cast<const double*>(f.pairs);
    const int t = f.step;
    const __m256i lane = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    __m256i c[Groups], column[Groups];
    __m256 w[Groups], r[Groups], g[Groups], b[Groups], e[Groups], shiftedCentre[Groups], centreFloat[Groups];
    for (int k = 0; k < Groups; ++k) {
        // A pixel that needs no sums (centre below 0) is summed against 0, so its lane stays in the tables.
        c[k] = _mm256_max_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(centres + x + 8 * k)),
                                _mm256_setzero_si256());
        column[k] = _mm256_add_epi32(lane, _mm256_set1_epi32(x + 8 * k));
        r[k] = g[k] = b[k] = e[k] = _mm256_setzero_ps();
        w[k] = _mm256_set1_ps(terms.weightStart);
        shiftedCentre[k] = shiftedOf(c[k]);
        centreFloat[k] = _mm256_cvtepi32_ps(c[k]);
    }
    // The range's quotient from the exact d / 65536 of the shifted samples, plus that times 1 / 65535: the
    // same two operands as quotientOfFull adds, with one product and the difference's conversion fewer.
    constexpr bool shiftedDifference =
        Weights == Source::RangeAndRoot ||
        (Weights == Source::Range && (Extra == MP_FootprintExtra::None || Extra == MP_FootprintExtra::Luminance));
    const __m256 tail = _mm256_set1_ps(1.0f / 65535.0f);
    const __m256 signBit = _mm256_set1_ps(-0.0f);
    const __m256 one = _mm256_set1_ps(1.0f);
    const __m256 inverseFull = _mm256_set1_ps(1.0f / 65535.0f);
    const __m256 offset = _mm256_set1_ps(terms.rangeOffset);
    const __m256 wholeOne = _mm256_set1_ps(65536.0f);
    const __m256 wholeOffset = _mm256_set1_ps(terms.rangeOffset * 65536.0f);
    const __m256i before = _mm256_set1_epi32(-1);
    const __m256i after = _mm256_set1_epi32(f.width);
    const int dyLast = MP_min(window.radius(), f.height - 1 - y);
    for (int dy = MP_FootprintFirstRow(f, y); dy <= dyLast; dy += t) {
        const ptrdiff_t row = y + dy;
        const int l = window.reach(dy);
        const float* K = window.weightRow(dy);
        const float* floatRow = fromFloats ? floats.rows + row * floats.stride : nullptr;
        for (int dx = -l; dx <= l; dx += t) {
            if (Edges && (x + 8 * Groups - 1 + dx < 0 || x + dx >= f.width))
                continue;  // no lane has this column
            const __m256 spatial = _mm256_set1_ps(K[dx]);
            for (int k = 0; k < Groups; ++k) {
                const ptrdiff_t at = x + 8 * k + dx;
                const ptrdiff_t lum = row * width + at;
                const ptrdiff_t red = 3 * row * width + at;
                // Whether some lane's column lies outside the image: only then masked.
                const bool cut = Edges && (at < 0 || at + 8 > f.width);
                __m256i L, d;
                __m256 range, extra, F;
                if constexpr (!fromFloats) {
                    L = cut ? MP_Samples8Within(s.luminancePlane, lum, pixels) : MP_Samples8(s.luminancePlane + lum);
                    d = _mm256_abs_epi32(_mm256_sub_epi32(L, c[k]));
                }
                if constexpr (fromFloats) {
                    F = _mm256_loadu_ps(floatRow + at);
                    if constexpr (Weights == Source::FloatRangeAndTable) {
                        // L - centre: its sign bit is set where the sample lies below the centre.
                        const __m256 above = _mm256_sub_ps(F, centreFloat[k]);
                        const __m256 D = _mm256_andnot_ps(signBit, above);
                        const __m256 v = _mm256_add_ps(D, _mm256_mul_ps(D, tail));
                        range = _mm256_div_ps(wholeOne, _mm256_add_ps(v, wholeOffset));
                        extra = _mm256_xor_ps(readEach(terms.table, _mm256_cvttps_epi32(D)),
                                              _mm256_and_ps(above, signBit));
                    } else {
                        // centre - L: its sign bit is set where the sample lies above the centre (+0 at L = centre).
                        const __m256 below = _mm256_sub_ps(centreFloat[k], F);
                        const __m256 D = _mm256_andnot_ps(signBit, below);
                        const __m256 v = _mm256_add_ps(D, _mm256_mul_ps(D, tail));
                        range = _mm256_div_ps(wholeOne, _mm256_add_ps(v, wholeOffset));
                        if constexpr (Weights == Source::FloatRangeAndRoot)
                            extra = _mm256_or_ps(_mm256_sqrt_ps(v), _mm256_and_ps(below, signBit));
                    }
                } else if constexpr (Weights != Source::Tables) {
                    // The same correctly rounded operations as the tables' entries.
                    __m256 u;
                    if constexpr (shiftedDifference) {
                        const __m256 q = _mm256_andnot_ps(signBit, _mm256_sub_ps(shiftedOf(L), shiftedCentre[k]));
                        u = _mm256_add_ps(q, _mm256_mul_ps(q, tail));
                    } else {
                        u = Weights == Source::RangeByProduct ? _mm256_mul_ps(_mm256_cvtepi32_ps(d), inverseFull)
                                                              : quotientOfFull(d);
                    }
                    range = _mm256_div_ps(one, _mm256_add_ps(u, offset));
                    if constexpr (Weights == Source::RangeAndRoot) {
                        // -sqrt(u), and +sqrt(u) where the sample lies below the centre; +0 at d = 0.
                        const __m256 above = _mm256_castsi256_ps(_mm256_cmpgt_epi32(L, c[k]));
                        extra = _mm256_xor_ps(_mm256_sqrt_ps(u), _mm256_and_ps(above, signBit));
                    } else {
                        if constexpr (Extra == MP_FootprintExtra::Table || Extra == MP_FootprintExtra::SignedTable)
                            extra = _mm256_i32gather_ps(terms.table, d, 4);
                        if constexpr (Extra == MP_FootprintExtra::SignedTable) {
                            const __m256 below = _mm256_castsi256_ps(_mm256_cmpgt_epi32(c[k], L));
                            extra = _mm256_xor_ps(extra, _mm256_and_ps(below, signBit));
                        }
                    }
                } else if constexpr (Extra == MP_FootprintExtra::Table || Extra == MP_FootprintExtra::SignedTable) {
                    // The pairs of lanes 0, 1, 4, 5 in one register, 2, 3, 6, 7 in the other, so the two
                    // shuffles give range and table in lane order.
                    __m256 low, high;
                    readPairs(pairs, d, low, high);
                    range = _mm256_shuffle_ps(low, high, _MM_SHUFFLE(2, 0, 2, 0));
                    extra = _mm256_shuffle_ps(low, high, _MM_SHUFFLE(3, 1, 3, 1));
                    if constexpr (Extra == MP_FootprintExtra::SignedTable) {
                        const __m256 below = _mm256_castsi256_ps(_mm256_cmpgt_epi32(c[k], L));
                        extra = _mm256_xor_ps(extra, _mm256_and_ps(below, signBit));
                    }
                } else {
                    range = _mm256_i32gather_ps(terms.range, d, 4);
                }
                __m256 weight = _mm256_mul_ps(spatial, range);
                if (cut) {
                    const __m256i at8 = _mm256_add_epi32(column[k], _mm256_set1_epi32(dx));
                    const __m256i inside =
                        _mm256_and_si256(_mm256_cmpgt_epi32(at8, before), _mm256_cmpgt_epi32(after, at8));
                    weight = _mm256_and_ps(weight, _mm256_castsi256_ps(inside));
                }
                w[k] = _mm256_add_ps(w[k], weight);
                if constexpr (Colour) {
                    __m256i R, G, B;
                    if (cut) {
                        R = MP_Samples8Within(planes, red, 3 * pixels);
                        G = MP_Samples8Within(planes, red + width, 3 * pixels);
                        B = MP_Samples8Within(planes, red + 2 * width, 3 * pixels);
                    } else {
                        R = MP_Samples8(planes + red);
                        G = MP_Samples8(planes + red + width);
                        B = MP_Samples8(planes + red + 2 * width);
                    }
                    r[k] = _mm256_add_ps(r[k], _mm256_mul_ps(weight, _mm256_cvtepi32_ps(R)));
                    g[k] = _mm256_add_ps(g[k], _mm256_mul_ps(weight, _mm256_cvtepi32_ps(G)));
                    b[k] = _mm256_add_ps(b[k], _mm256_mul_ps(weight, _mm256_cvtepi32_ps(B)));
                }
                if constexpr (Extra == MP_FootprintExtra::Table || Extra == MP_FootprintExtra::SignedTable)
                    e[k] = _mm256_add_ps(e[k], _mm256_mul_ps(weight, extra));
                else if constexpr (Extra == MP_FootprintExtra::Distance)
                    e[k] = _mm256_add_ps(e[k], _mm256_mul_ps(weight, _mm256_cvtepi32_ps(d)));
                else if constexpr (Extra == MP_FootprintExtra::Luminance && fromFloats)
                    e[k] = _mm256_add_ps(e[k], _mm256_mul_ps(weight, F));
                else if constexpr (Extra == MP_FootprintExtra::Luminance)
                    e[k] = _mm256_add_ps(e[k], _mm256_mul_ps(weight, _mm256_cvtepi32_ps(L)));
            }
        }
    }
    for (int k = 0; k < Groups; ++k) {
        const int at = x + 8 * k;
        if constexpr (Weights == Source::FloatRangeAndRoot)
            e[k] = _mm256_mul_ps(e[k], _mm256_set1_ps(1.0f / 256.0f));
        _mm256_storeu_ps(out[0] + at, w[k]);
        _mm256_storeu_ps(out[1] + at, r[k]);
        _mm256_storeu_ps(out[2] + at, g[k]);
        _mm256_storeu_ps(out[3] + at, b[k]);
        _mm256_storeu_ps(out[4] + at, e[k]);
    }
}

// Sixteen 16-bit samples as floats.
MP_TARGET_AVX512 inline __m512 samples(const unsigned short* p)
{
    return _mm512_cvtepi32_ps(_mm512_cvtepu16_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(p))));
}

// The pairs at eight indices, read entry by entry (on the processors measured, ahead of a gather).
MP_TARGET_AVX512 inline __attribute__((always_inline)) __m512 pairsOf(const double* pairs, __m256i i)
{
    const __m128i low = _mm256_castsi256_si128(i), high = _mm256_extracti128_si256(i, 1);
    const uint64_t a = static_cast<uint64_t>(_mm_cvtsi128_si64(low));
    const uint64_t b = static_cast<uint64_t>(_mm_extract_epi64(low, 1));
    const uint64_t c = static_cast<uint64_t>(_mm_cvtsi128_si64(high));
    const uint64_t d = static_cast<uint64_t>(_mm_extract_epi64(high, 1));
    return _mm512_castpd_ps(_mm512_setr_pd(pairs[static_cast<uint32_t>(a)], pairs[a >> 32],
                                           pairs[static_cast<uint32_t>(b)], pairs[b >> 32],
                                           pairs[static_cast<uint32_t>(c)], pairs[c >> 32],
                                           pairs[static_cast<uint32_t>(d)], pairs[d >> 32]));
}

// groupSums of the tables' weights (Source::Tables) with a table term for two groups of sixteen adjacent
// pixels from column x of row y, every footprint inside the image: per lane the same operations in the same
// order, the range weight and the table read from the pairs eight lanes at a time.
template <MP_FootprintExtra Extra, bool Colour>
MP_TARGET_AVX512 void pairSums32(const MP_BandState& s, const MP_Footprint& f, const MP_FootprintTerms& terms,
                                 const int* centres, int x, int y, float* const* out)
{
    static_assert(Extra == MP_FootprintExtra::Table || Extra == MP_FootprintExtra::SignedTable);
    constexpr int Groups = 2;
    const MP_Window& window = *f.window;
    const ptrdiff_t width = f.width;
    const unsigned short* planes = f.planes;
    const double* pairs = reinterpret_cast<const double*>(f.pairs);
    const int t = f.step;
    // Lane l's range at float 2 l of the two gathers' 32 floats, its table entry at 2 l + 1.
    const __m512i evens = _mm512_setr_epi32(0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30);
    const __m512i odds = _mm512_add_epi32(evens, _mm512_set1_epi32(1));
    const __m512 signBit = _mm512_set1_ps(-0.0f);
    __m512i c[Groups];
    __m512 w[Groups], r[Groups], g[Groups], b[Groups], e[Groups];
    for (int k = 0; k < Groups; ++k) {
        c[k] = _mm512_max_epi32(_mm512_loadu_si512(centres + x + 16 * k), _mm512_setzero_si512());
        r[k] = g[k] = b[k] = e[k] = _mm512_setzero_ps();
        w[k] = _mm512_set1_ps(terms.weightStart);
    }
    const int dyLast = MP_min(window.radius(), f.height - 1 - y);
    for (int dy = MP_FootprintFirstRow(f, y); dy <= dyLast; dy += t) {
        const ptrdiff_t row = y + dy;
        const int l = window.reach(dy);
        const float* K = window.weightRow(dy);
        for (int dx = -l; dx <= l; dx += t) {
            const __m512 spatial = _mm512_set1_ps(K[dx]);
            for (int k = 0; k < Groups; ++k) {
                const ptrdiff_t at = x + 16 * k + dx;
                const ptrdiff_t red = 3 * row * width + at;
                const __m512i L = _mm512_cvtepu16_epi32(
                    _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s.luminancePlane + row * width + at)));
                const __m512i d = _mm512_abs_epi32(_mm512_sub_epi32(L, c[k]));
                const __m512 low = pairsOf(pairs, _mm512_castsi512_si256(d));
                const __m512 high = pairsOf(pairs, _mm512_extracti64x4_epi64(d, 1));
                const __m512 range = _mm512_permutex2var_ps(low, evens, high);
                __m512 extra = _mm512_permutex2var_ps(low, odds, high);
                if constexpr (Extra == MP_FootprintExtra::SignedTable)
                    extra = _mm512_castsi512_ps(_mm512_mask_xor_epi32(_mm512_castps_si512(extra),
                                                                      _mm512_cmpgt_epi32_mask(c[k], L),
                                                                      _mm512_castps_si512(extra),
                                                                      _mm512_castps_si512(signBit)));
                const __m512 weight = _mm512_mul_ps(spatial, range);
                w[k] = _mm512_add_ps(w[k], weight);
                if constexpr (Colour) {
                    r[k] = _mm512_add_ps(r[k], _mm512_mul_ps(weight, samples(planes + red)));
                    g[k] = _mm512_add_ps(g[k], _mm512_mul_ps(weight, samples(planes + red + width)));
                    b[k] = _mm512_add_ps(b[k], _mm512_mul_ps(weight, samples(planes + red + 2 * width)));
                }
                e[k] = _mm512_add_ps(e[k], _mm512_mul_ps(weight, extra));
            }
        }
    }
    for (int k = 0; k < Groups; ++k) {
        const int at = x + 16 * k;
        _mm512_storeu_ps(out[0] + at, w[k]);
        _mm512_storeu_ps(out[1] + at, r[k]);
        _mm512_storeu_ps(out[2] + at, g[k]);
        _mm512_storeu_ps(out[3] + at, b[k]);
        _mm512_storeu_ps(out[4] + at, e[k]);
    }
}
#endif

// The sums of row y. Where the machine has the vector kernel: groups of eight from column 0, in pairs where
// both lie in the interior, the edge groups with their lanes masked (in panorama mode, whose edge columns
// wrap, by the walk instead); a group none of whose pixels needs sums is skipped. The last pixels that fill
// no group, and every pixel without the kernel, take the walk.
// Whether the vector kernel can take these terms' weights from the float rows: the computed range with no
// table term or with a signed table (of roots computed, or read), its offset small enough to scale by 65536.
inline bool floatTerms(const MP_FootprintTerms& terms)
{
    if (!(terms.rangeOffset > 0.0f && terms.rangeOffset < 1.0e30f))
        return false;
    if (terms.extra == MP_FootprintExtra::SignedTable)
        return terms.rootTable || !terms.rangeByProduct;
    return !terms.rangeByProduct && (terms.extra == MP_FootprintExtra::None || terms.extra == MP_FootprintExtra::Luminance);
}

template <MP_FootprintExtra Extra, bool Colour>
void rowSums(const MP_BandState& s, const MP_Footprint& f, const MP_FootprintTerms& terms, const int* centres, int y,
             float* const* out, FloatPlane floats)
{
    auto walk = [&](int i) {
        if (centres[i] < 0)
            return;
        const MP_FootprintSums sums = MP_FootprintSumsAt<Extra, Colour>(s, f, terms, i, y, centres[i]);
        out[0][i] = sums.w, out[1][i] = sums.r, out[2][i] = sums.g, out[3][i] = sums.b, out[4][i] = sums.e;
    };
    auto needed = [centres](int x, int n) {
        for (int i = x; i < x + n; ++i)
            if (centres[i] >= 0)
                return true;
        return false;
    };
    int x = 0;
#if MP_HAVE_VECTOR_KERNELS
    constexpr bool pairTerm = Extra == MP_FootprintExtra::Table || Extra == MP_FootprintExtra::SignedTable;
    const bool rational = terms.rangeOffset > 0.0f;
    const bool root = rational && terms.rootTable;
    auto group = [&]<int Groups, bool Edges>(int at) {
        if constexpr (Extra == MP_FootprintExtra::SignedTable)
            if (root) {
                if (floats.rows)
                    groupSums<Groups, Extra, Colour, Edges, Source::FloatRangeAndRoot>(s, f, terms, centres, at, y, out,
                                                                                      floats);
                else
                    groupSums<Groups, Extra, Colour, Edges, Source::RangeAndRoot>(s, f, terms, centres, at, y, out);
                return;
            }
        if constexpr (Extra == MP_FootprintExtra::SignedTable)
            if (floats.rows && rational && !terms.rangeByProduct) {
                groupSums<Groups, Extra, Colour, Edges, Source::FloatRangeAndTable>(s, f, terms, centres, at, y, out,
                                                                                   floats);
                return;
            }
        if constexpr (Extra == MP_FootprintExtra::None || Extra == MP_FootprintExtra::Luminance)
            if (floats.rows) {
                groupSums<Groups, Extra, Colour, Edges, Source::FloatRange>(s, f, terms, centres, at, y, out, floats);
                return;
            }
        if (rational && terms.rangeByProduct)
            groupSums<Groups, Extra, Colour, Edges, Source::RangeByProduct>(s, f, terms, centres, at, y, out);
        else if (rational)
            groupSums<Groups, Extra, Colour, Edges, Source::Range>(s, f, terms, centres, at, y, out);
        else
            groupSums<Groups, Extra, Colour, Edges, Source::Tables>(s, f, terms, centres, at, y, out);
    };
    if (MP_VectorLevelNow() >= MP_VECTOR_AVX2 && (!pairTerm || f.pairs || rational)) {
        const MP_WindowSpan interior = MP_WindowInterior(f.width, f.window->widest());
        // The tables' pairs of a table term sixteen lanes at a time where the processor has AVX-512.
        const bool wide = pairTerm && !rational && MP_VectorLevelNow() >= MP_VECTOR_AVX512;
        while (x + 8 <= f.width) {
            const bool inside = x >= interior.first && x + 8 <= interior.end;
            if constexpr (pairTerm)
                if (wide && inside && x + 32 <= interior.end && needed(x, 32)) {
                    pairSums32<Extra, Colour>(s, f, terms, centres, x, y, out);
                    x += 32;
                    continue;
                }
            if (inside && x + 16 <= interior.end && needed(x, 16)) {
                group.template operator()<2, false>(x);
                x += 16;
                continue;
            }
            // Two edge groups in a row (every group, for a footprint about as wide as the image) go together
            // too; their kernel masks only the columns where a lane lies outside the image.
            const bool nextInside = x + 8 >= interior.first && x + 16 <= interior.end;
            if (!inside && !nextInside && !f.panorama && x + 16 <= f.width && needed(x, 16)) {
                group.template operator()<2, true>(x);
                x += 16;
                continue;
            }
            if (needed(x, 8)) {
                if (inside)
                    group.template operator()<1, false>(x);
                else if (!f.panorama)
                    group.template operator()<1, true>(x);
                else
                    for (int i = x; i < x + 8; ++i)
                        walk(i);
            }
            x += 8;
        }
    }
#endif
    for (; x < f.width; ++x)
        walk(x);
}

template <bool Colour>
void rowSumsOf(const MP_BandState& s, const MP_Footprint& f, const MP_FootprintTerms& terms, const int* centres, int y,
               float* const* out, FloatPlane floats)
{
    switch (terms.extra) {
    case MP_FootprintExtra::None:
        rowSums<MP_FootprintExtra::None, Colour>(s, f, terms, centres, y, out, floats);
        break;
    case MP_FootprintExtra::Table:
        rowSums<MP_FootprintExtra::Table, Colour>(s, f, terms, centres, y, out, {});
        break;
    case MP_FootprintExtra::Distance:
        rowSums<MP_FootprintExtra::Distance, Colour>(s, f, terms, centres, y, out, {});
        break;
    case MP_FootprintExtra::Luminance:
        rowSums<MP_FootprintExtra::Luminance, Colour>(s, f, terms, centres, y, out, floats);
        break;
    case MP_FootprintExtra::SignedTable:
        rowSums<MP_FootprintExtra::SignedTable, Colour>(s, f, terms, centres, y, out, floats);
        break;
    }
}

// Row k of the float rows, converted by this band unless another has it (then waited for).
void convertRow(MP_FootprintFloatRows& rows, const unsigned short* plane, int width, int k)
{
    std::atomic<unsigned char>& state = rows.state[k];
    if (state.load(std::memory_order_acquire) == 2)
        return;
    unsigned char empty = 0;
    if (state.compare_exchange_strong(empty, 1, std::memory_order_acquire)) {
        float* row = rows.rows + k * rows.stride;
        const unsigned short* from = plane + static_cast<size_t>(k) * static_cast<size_t>(width);
        std::fill(row, row + MP_FootprintFloatRows::kPad, 0.0f);
        for (int x = 0; x < width; ++x)
            row[MP_FootprintFloatRows::kPad + x] = static_cast<float>(from[x]);
        std::fill(row + MP_FootprintFloatRows::kPad + width, row + rows.stride, 0.0f);
        state.store(2, std::memory_order_release);
        return;
    }
    while (state.load(std::memory_order_acquire) != 2)
        std::this_thread::yield();
}

}  // namespace footprint

MP_FootprintRowSums::MP_FootprintRowSums(const MP_BandState& state, const MP_Footprint& footprint,
                                         const MP_FootprintTerms& terms, const TaskFuncParams& t)
    : state_(state), footprint_(footprint), terms_(terms)
{
    const size_t width = static_cast<size_t>(footprint.width);
    w_ = footprint.window->band(t.band_index);
    r_ = w_ + width;
    g_ = r_ + width;
    b_ = g_ + width;
    e_ = b_ + width;
    centres_ = reinterpret_cast<int*>(e_ + width);
}

void MP_FootprintRowSums::computeFromPlane(int y)
{
    const unsigned short* plane = state_.luminancePlane + static_cast<size_t>(footprint_.width) * y;
    for (int x = 0; x < footprint_.width; ++x)
        centres_[x] = plane[x];
    compute(y);
}

const float* MP_FootprintRowSums::floatRowsFor(int y)
{
    MP_FootprintFloatRows* rows = footprint_.floatRows;
    const unsigned short* plane = state_.luminancePlane;
#if MP_HAVE_VECTOR_KERNELS
    if (!rows || !plane || MP_VectorLevelNow() < MP_VECTOR_AVX2 || !footprint::floatTerms(terms_))
        return nullptr;
#else
    if (!rows || !plane || !footprint::floatTerms(terms_))
        return nullptr;
#endif
    const unsigned short* owner = nullptr;
    if (!rows->plane.compare_exchange_strong(owner, plane) && owner != plane)
        return nullptr;
    const int r = footprint_.window->radius();
    const int first = MP_max(0, y - r), end = MP_min(footprint_.height, y + r + 1);
    for (int k = first; k < end; ++k)
        if (k < readyFirst_ || k >= readyEnd_)
            footprint::convertRow(*rows, plane, footprint_.width, k);
    if (readyEnd_ <= readyFirst_ || first > readyEnd_ || end < readyFirst_) {
        readyFirst_ = first;
        readyEnd_ = end;
    } else {
        readyFirst_ = MP_min(readyFirst_, first);
        readyEnd_ = MP_max(readyEnd_, end);
    }
    return rows->rows + MP_FootprintFloatRows::kPad;
}

void MP_FootprintRowSums::compute(int y)
{
    float* const out[5] = {w_, r_, g_, b_, e_};
    const footprint::FloatPlane floats{floatRowsFor(y), footprint_.floatRows ? footprint_.floatRows->stride : 0};
    if (terms_.colour)
        footprint::rowSumsOf<true>(state_, footprint_, terms_, centres_, y, out, floats);
    else
        footprint::rowSumsOf<false>(state_, footprint_, terms_, centres_, y, out, floats);
}

bool MP_FootprintPrepareRows(MP_Footprint& f, MP_Window& window, const unsigned short* source, bool colour)
{
    static thread_local MP_FrameBlock planes;
    f.planes = colour ? MP_WindowSplitPlanes(planes, source, f.width, f.height) : nullptr;
    f.floatRows = nullptr;
    if (MP_VectorLevelNow() >= MP_VECTOR_AVX2 && f.width > 0 && f.height > 0) {
        static thread_local MP_FootprintFloatRows floatRows;
        static thread_local MP_FrameBlock rowBlock;
        static thread_local MP_FrameBlock stateBlock;
        const uint64_t stride = static_cast<uint64_t>(f.width) + 2 * MP_FootprintFloatRows::kPad;
        auto* rows = static_cast<float*>(rowBlock.get(stride * static_cast<uint64_t>(f.height) * sizeof(float)));
        void* states = stateBlock.get(static_cast<uint64_t>(f.height) * sizeof(std::atomic<unsigned char>));
        if (rows && states) {
            auto* state = static_cast<std::atomic<unsigned char>*>(states);
            for (int k = 0; k < f.height; ++k)
                new (state + k) std::atomic<unsigned char>(0);
            floatRows.plane.store(nullptr);
            floatRows.state = state;
            floatRows.rows = rows;
            floatRows.stride = static_cast<ptrdiff_t>(stride);
            f.floatRows = &floatRows;
        }
    }
    return (!colour || f.planes) && window.prepareBands(MP_FrameBandCount(), 6 * static_cast<size_t>(f.width));
}

bool MP_FootprintPreparePairs(MP_Footprint& f, const float* range, const float* table)
{
    static thread_local MP_FrameBlock block;
    auto* pairs = static_cast<float*>(block.get(2 * MP_TABLE_SIZE * sizeof(float)));
    f.pairs = pairs;
    if (!pairs)
        return false;
    for (int d = 0; d < MP_TABLE_SIZE; ++d) {
        pairs[2 * d] = range[d];
        pairs[2 * d + 1] = table[d];
    }
    return true;
}

MP_FootprintMemory MP_FootprintMemoryOf(uint64_t pixels, bool scratch, bool luminancePlane)
{
    static thread_local MP_FrameBlock plane;
    MP_FootprintMemory m;
    if (scratch && !(m.scratch = static_cast<unsigned short*>(MP_FrameScratch(pixels * 6))))
        return m;
    if (luminancePlane)
        m.luminance = static_cast<unsigned short*>(plane.get(pixels * 2));
    return m;
}

void MP_FootprintLuminance(MP_BandState& state)
{
    MP_FrameRunRows(MP_calcLuminanceBand, MP_FrameTask(state), state.height, MP_FrameBandCount());
}

int MP_FootprintStart(MP_BandState& state, MP_Footprint& footprint, MP_FootprintMemory& memory,
                      const MP_FootprintRun& run, int width, int height, unsigned short* source, MP_Params* params,
                      MP_KernelBlocks blocks)
{
    const uint64_t pixels = MP_FramePixels(width, height);
    memory = MP_FootprintMemoryOf(pixels, run.scratch, run.luminancePlane);
    if ((run.scratch && !memory.scratch) || (run.luminancePlane && !memory.luminance))
        return MP_OUTOFMEMORY;
    if (MP_FramePrepareBlend(state, width, height, params, blocks) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    const MP_FootprintSize size = run.size.step > 0 ? run.size : MP_FootprintSizeOf(params, run.value, run.scale);
    const float r = static_cast<float>(size.radius);
    if (!MP_FootprintPrepare(*run.window, params, size.radius, run.gaussian ? 65535.0f / (r * 2.0f * r) : 1.0f / (r * r)))
        return MP_OUTOFMEMORY;
    MP_FrameSetImages(state, width, height, source, memory.scratch, params);
    state.luminancePlane = memory.luminance;
    footprint = {run.window, width, height, size.step, run.panorama};
    if (run.rowSums && !MP_FootprintPrepareRows(footprint, *run.window, source, true))
        return MP_OUTOFMEMORY;
    return MP_SUCCESS;
}

int MP_FootprintFinish(int result, const unsigned short* scratch, unsigned short* destination, uint64_t pixels)
{
    if (result == MP_SUCCESS && scratch != destination)
        std::memcpy(destination, scratch, pixels * 6);
    return result;
}
