#pragma once
// Eight interleaved 16-bit RGB pixels as three vectors of eight lanes, in the compiler's generic vectors:
// AVX2 registers in a function compiled for AVX2 (MP_VECTOR_CLONES), SSE halves in the baseline one. A
// comparison of lanes gives a mask (0 or -1 per lane) and `mask ? a : b` picks per lane, so a pixel loop
// with branches becomes selects with the same arithmetic. The helpers take references only: a function
// that passes 32-byte vectors by value would change its calling convention between the two clones.

namespace rgblanes {

typedef float Lanes __attribute__((vector_size(32)));
typedef int Masks __attribute__((vector_size(32)));
typedef unsigned short Samples __attribute__((vector_size(16)));
constexpr int kLanes = 8;

// The channels of 8 pixels (24 samples from p), each sample times `scale` as float(sample) * scale.
__attribute__((always_inline)) inline void split(const unsigned short* p, float scale, Lanes& r, Lanes& g, Lanes& b)
{
    Samples a, m, c;
    __builtin_memcpy(&a, p, sizeof a);
    __builtin_memcpy(&m, p + 8, sizeof m);
    __builtin_memcpy(&c, p + 16, sizeof c);
    const Samples red = __builtin_shuffle(__builtin_shuffle(a, m, Samples{0, 3, 6, 9, 12, 15, 0, 0}), c,
                                          Samples{0, 1, 2, 3, 4, 5, 10, 13});
    const Samples green = __builtin_shuffle(__builtin_shuffle(a, m, Samples{1, 4, 7, 10, 13, 0, 0, 0}), c,
                                            Samples{0, 1, 2, 3, 4, 8, 11, 14});
    const Samples blue = __builtin_shuffle(__builtin_shuffle(a, m, Samples{2, 5, 8, 11, 14, 0, 0, 0}), c,
                                           Samples{0, 1, 2, 3, 4, 9, 12, 15});
    r = __builtin_convertvector(__builtin_convertvector(red, Masks), Lanes) * scale;
    g = __builtin_convertvector(__builtin_convertvector(green, Masks), Lanes) * scale;
    b = __builtin_convertvector(__builtin_convertvector(blue, Masks), Lanes) * scale;
}

// Whether the 8 pixels (24 samples) at p are all 0.
__attribute__((always_inline)) inline bool black(const unsigned short* p)
{
    Samples a, m, c;
    __builtin_memcpy(&a, p, sizeof a);
    __builtin_memcpy(&m, p + 8, sizeof m);
    __builtin_memcpy(&c, p + 16, sizeof c);
    const Samples any = a | m | c;
    unsigned long long w[2];
    __builtin_memcpy(w, &any, sizeof w);
    return (w[0] | w[1]) == 0;
}

// Whether every lane of the three vectors is 0 or -0.
__attribute__((always_inline)) inline bool zero(const Lanes& r, const Lanes& g, const Lanes& b)
{
    Masks x, y, z;
    __builtin_memcpy(&x, &r, sizeof x);
    __builtin_memcpy(&y, &g, sizeof y);
    __builtin_memcpy(&z, &b, sizeof z);
    const Masks any = (x | y | z) & 0x7fffffff;
    unsigned long long w[4];
    __builtin_memcpy(w, &any, sizeof w);
    return (w[0] | w[1] | w[2] | w[3]) == 0;
}

// The first `count` (1..8) pixels from p, the rest of the lanes black.
__attribute__((always_inline)) inline void splitPart(const unsigned short* p, int count, float scale, Lanes& r,
                                                     Lanes& g, Lanes& b)
{
    unsigned short part[3 * kLanes] = {};
    __builtin_memcpy(part, p, static_cast<unsigned long>(count) * 3 * sizeof(unsigned short));
    split(part, scale, r, g, b);
}

// Samples 0..65535 of the three channels (one per lane) interleaved into 24 samples at p.
__attribute__((always_inline)) inline void merge(const Masks& r, const Masks& g, const Masks& b, unsigned short* p)
{
    const Samples red = __builtin_convertvector(r, Samples);
    const Samples green = __builtin_convertvector(g, Samples);
    const Samples blue = __builtin_convertvector(b, Samples);
    const Samples first = __builtin_shuffle(__builtin_shuffle(red, green, Samples{0, 8, 0, 1, 9, 0, 2, 10}), blue,
                                            Samples{0, 1, 8, 3, 4, 9, 6, 7});
    const Samples second = __builtin_shuffle(__builtin_shuffle(red, green, Samples{0, 3, 11, 0, 4, 12, 0, 5}), blue,
                                             Samples{10, 1, 2, 11, 4, 5, 12, 7});
    const Samples third = __builtin_shuffle(__builtin_shuffle(red, green, Samples{13, 0, 6, 14, 0, 7, 15, 0}), blue,
                                            Samples{0, 13, 2, 3, 14, 5, 6, 15});
    __builtin_memcpy(p, &first, sizeof first);
    __builtin_memcpy(p + 8, &second, sizeof second);
    __builtin_memcpy(p + 16, &third, sizeof third);
}

// The first `count` (1..8) pixels of merge() at p.
__attribute__((always_inline)) inline void mergePart(const Masks& r, const Masks& g, const Masks& b, int count,
                                                     unsigned short* p)
{
    unsigned short part[3 * kLanes];
    merge(r, g, b, part);
    __builtin_memcpy(p, part, static_cast<unsigned long>(count) * 3 * sizeof(unsigned short));
}

// Lanes 0..count - 1 of v stored at p (count 1..8).
__attribute__((always_inline)) inline void store(const Lanes& v, int count, float* p)
{
    __builtin_memcpy(p, &v, static_cast<unsigned long>(count) * sizeof(float));
}

// Lanes from `count` (1..8) floats at p, the rest 0.
__attribute__((always_inline)) inline void load(const float* p, int count, Lanes& v)
{
    v = Lanes{};
    __builtin_memcpy(&v, p, static_cast<unsigned long>(count) * sizeof(float));
}

}  // namespace rgblanes
