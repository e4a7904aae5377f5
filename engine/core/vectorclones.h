#pragma once
// A hot loop compiled twice, for AVX2 and for the baseline x86-64 processor; the loader picks the version
// once when the program starts, so the program still runs on any x86-64. AVX2 alone, without fused
// multiply-add: a fused a * b + c rounds once where the baseline rounds twice, and the two versions must
// give the same bits. Put MP_VECTOR_CLONES before a function whose loops the compiler vectorises (plain
// loops over restrict-qualified rows of adjacent pixels); keep the function out of line, since a clone
// chosen at start-up cannot be inlined into its caller.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define MP_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define MP_VECTOR_CLONES
#endif
