#pragma once
// A hot loop compiled twice, for AVX2 and for the baseline x86-64 processor; the loader picks the version
// once when the program starts, so the program still runs on any x86-64. AVX2 alone, without fused
// multiply-add: a fused a * b + c rounds once where the baseline rounds twice, and the two versions must
// give the same bits. Put MP_VECTOR_CLONES before a function whose loops the compiler vectorises (plain
// loops over restrict-qualified rows of adjacent pixels); keep the function out of line, since a clone
// chosen at start-up cannot be inlined into its caller.
#include <atomic>

#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define MP_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define MP_VECTOR_CLONES
#endif

// Hand-written vector kernels (intrinsics in functions marked MP_TARGET_AVX2 / MP_TARGET_AVX512) sit beside
// a plain loop and are chosen per run by MP_VectorLevelNow(): the widest set the processor and the system
// support. The same rules hold as for the clones: separate multiplies and adds, exact divisions, the plain
// loop's order per pixel, so every level gives the same bits.
enum MP_VectorLevel { MP_VECTOR_PLAIN = 0, MP_VECTOR_AVX2 = 1, MP_VECTOR_AVX512 = 2 };

#if defined(__x86_64__) && defined(__GNUC__)
#define MP_HAVE_VECTOR_KERNELS 1
#define MP_TARGET_AVX2 __attribute__((target("avx2")))
#define MP_TARGET_AVX512 __attribute__((target("avx512f,avx512bw,avx512vl,avx512dq")))
// AVX2 with fused multiply-adds, for the kernels whose own order is fused (the AVX-512 ones' order, which
// differs from the plain loop's already); chosen only where MP_VectorFusedNow() says so.
#define MP_TARGET_AVX2_FMA __attribute__((target("avx2,fma")))
#else
#define MP_HAVE_VECTOR_KERNELS 0
#endif

// Test switch: the widest level MP_VectorLevelNow() may return, so the narrower kernels and the plain loop
// can be compared with each other on one machine.
inline std::atomic<int> MP_vectorLevelCap{MP_VECTOR_AVX512};

inline void MP_VectorSetLevelCap(MP_VectorLevel level) { MP_vectorLevelCap.store(level, std::memory_order_relaxed); }

inline MP_VectorLevel MP_VectorLevelNow()
{
#if MP_HAVE_VECTOR_KERNELS
    static const int machine = __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
                                       __builtin_cpu_supports("avx512vl") && __builtin_cpu_supports("avx512dq")
                                   ? MP_VECTOR_AVX512
                                   : (__builtin_cpu_supports("avx2") ? MP_VECTOR_AVX2 : MP_VECTOR_PLAIN);
    const int cap = MP_vectorLevelCap.load(std::memory_order_relaxed);
    return static_cast<MP_VectorLevel>(machine < cap ? machine : cap);
#else
    return MP_VECTOR_PLAIN;
#endif
}

// Whether the processor fuses multiply-adds (every AVX-512 one does; nearly every AVX2 one).
inline bool MP_VectorFusedNow()
{
#if MP_HAVE_VECTOR_KERNELS
    static const bool fused = __builtin_cpu_supports("fma");
    return fused;
#else
    return false;
#endif
}
