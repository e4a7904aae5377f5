#pragma once
// The processor's vector intrinsics for the hand-written kernels (engine/core/vectorclones.h), where the
// build has them.
#include "engine/core/vectorclones.h"

#if MP_HAVE_VECTOR_KERNELS
// GCC 12's AVX-512 conversions start from a deliberately undefined register, which its own uninitialised
// checks then report at every use.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuninitialized"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <immintrin.h>
#pragma GCC diagnostic pop
#endif
