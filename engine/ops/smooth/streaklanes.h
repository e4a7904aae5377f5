#pragma once
// What the glow family's eight-lane walks share: the streak as the plain walk holds it, the walked frame,
// whether a picture fits the lanes' 32-bit indices, and the eight-lane fixed-point conversion of sums.
#include <cstdint>

#include "engine/core/vectorintrinsics.h"
#include "engine/ops/smooth/glowfield.h"

namespace glow {

// A streak at its first step, as the plain walk holds it: the position (p0 along a row of the walked frame,
// p1 across its rows), the velocity in pixels per step, the weight, the colour and its change per step, and
// the step budget.
struct Streak {
    float p0 = 0.0f, p1 = 0.0f, v0 = 0.0f, v1 = 0.0f, weight = 0.0f;
    float c[3] = {0.0f, 0.0f, 0.0f};
    float delta[3] = {0.0f, 0.0f, 0.0f};
    int steps = 0;
};

// The walked frame: its cells (as many a pixel as the walk has colour channels), its row length, the
// extents of p0 and p1 (a streak ends at the first position outside [0, extent0) x [0, extent1)) and the
// weight's decay per step.
struct LaneFrame {
    CellTarget cells;
    int rowLength = 0;
    float extent0 = 0.0f, extent1 = 0.0f;
    float decay = 1.0f;
};

// The frame of cells rowLength x lines (a position's first coordinate runs along a row).
inline LaneFrame laneFrame(const CellTarget& cells, int rowLength, int lines, float decay)
{
    LaneFrame frame;
    frame.cells = cells;
    frame.rowLength = rowLength;
    frame.extent0 = static_cast<float>(rowLength);
    frame.extent1 = static_cast<float>(lines);
    frame.decay = decay;
    return frame;
}

// The vector walk needs 32-bit pixel indices and 32-bit gather offsets of three 16-bit samples a pixel.
inline bool lanesFit(int width, int height)
{
    return MP_FramePixels(width, height) * 3 < (uint64_t{1} << 31);
}

#if MP_HAVE_VECTOR_KERNELS

// fixedUnits of four sums at once where |v 2^36 + 0.5| < 2^51 (truncated, then read off the mantissa
// above 2^52 + 2^51); `fits` clears the lanes outside that range, which take the scalar conversion.
MP_TARGET_AVX2 inline __m256i fixedUnitLanes(__m256d v, __m256d& fits)
{
    const __m256d magic = _mm256_set1_pd(6755399441055744.0);
    const __m256d x = _mm256_add_pd(_mm256_mul_pd(v, _mm256_set1_pd(kFixedOne)), _mm256_set1_pd(0.5));
    const __m256d size = _mm256_andnot_pd(_mm256_set1_pd(-0.0), x);
    fits = _mm256_and_pd(fits, _mm256_cmp_pd(size, _mm256_set1_pd(2251799813685248.0), _CMP_LT_OQ));
    const __m256d t = _mm256_add_pd(_mm256_round_pd(x, _MM_FROUND_TO_ZERO | _MM_FROUND_NO_EXC), magic);
    return _mm256_sub_epi64(_mm256_castpd_si256(t), _mm256_castpd_si256(magic));
}

#endif

}  // namespace glow
