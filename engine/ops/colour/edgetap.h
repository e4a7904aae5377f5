#pragma once
// One footprint tap of eight adjacent pixels near the left or right edge of the image, of which only some
// lanes' samples lie inside: the samples of the lanes inside are copied into short rows (the others read
// 0, nothing outside the image is read) and a lane mask tells the caller which sums to take over.
// Also the footprint rows such a tap reads (MP_EdgeTapRows), shared by the operators that use it.
#include <cstddef>

#include "engine/core/vectorintrinsics.h"

#if MP_HAVE_VECTOR_KERNELS

struct MP_EdgeTap {
    alignas(16) unsigned short part[4][8] = {};
    alignas(32) int inside[8] = {};
};

// Fills tap from the luminance and the three channel rows at columns first .. first + 7 of a row `width`
// wide (the pointers address column first); false where no lane lies inside.
inline bool MP_EdgeTapGather(const unsigned short* lum, const unsigned short* red, const unsigned short* green,
                             const unsigned short* blue, int first, int width, MP_EdgeTap& tap)
{
    bool any = false;
    for (int i = 0; i < 8; ++i) {
        const int col = first + i;
        if (col < 0 || col >= width)
            continue;
        tap.part[0][i] = lum[i];
        tap.part[1][i] = red[i];
        tap.part[2][i] = green[i];
        tap.part[3][i] = blue[i];
        tap.inside[i] = -1;
        any = true;
    }
    return any;
}

// All bits set in the lanes whose column lies inside.
MP_TARGET_AVX2 inline __m256 MP_EdgeTapKeep(const MP_EdgeTap& tap)
{
    return _mm256_castsi256_ps(_mm256_load_si256(reinterpret_cast<const __m256i*>(tap.inside)));
}

// The footprint row `row` of the luminance plane and the window's three channel planes, from column x, of
// a band state with luminancePlane, width and window (MP_Window with the split colour rows).
struct MP_EdgeTapRows {
    const unsigned short* lum;
    const unsigned short* red;
    const unsigned short* green;
    const unsigned short* blue;
};

template <class State>
inline MP_EdgeTapRows MP_EdgeTapRowsAt(const State& s, int row, int x)
{
    return {s.luminancePlane + static_cast<size_t>(s.width) * row + x, s.window->planeRow(row, 0) + x,
            s.window->planeRow(row, 1) + x, s.window->planeRow(row, 2) + x};
}

#endif
