#pragma once
// Row loops of the workers that take whole groups of eight pixels in vector lanes and the rest of each row
// pixel by pixel.
#include <cstddef>
#include <type_traits>

#include "engine/ops/frame/opframe.h"

// Rows firstRow .. endRow - 1 of s.source's 16-bit RGB pixels into s.destination: with s.vector each row's
// whole groups of eight pixels go to group8(in, out), the rest pixel by pixel to pixel(in, out). group8 is
// null where the build has no vector kernels.
template <class State, class Group, class Pixel>
inline void MP_RgbRows(const State& s, int firstRow, int endRow, const Group& group8, const Pixel& pixel)
{
    const size_t rowLength = static_cast<size_t>(s.width) * 3;
    for (int y = firstRow; y < endRow; ++y) {
        const unsigned short* in = s.source + rowLength * y;
        unsigned short* out = s.destination + rowLength * y;
        size_t i = 0;
        if constexpr (!std::is_null_pointer_v<Group>) {
            if (s.vector)
                for (; i + 24 <= rowLength; i += 24)
                    group8(in + i, out + i);
        }
        for (; i < rowLength; i += 3)
            pixel(in + i, out + i);
    }
}

// The unblended, unmasked rows of a worker with a row kernel: rowStart(y, in, out) does the row's first
// pixels (whole groups from its start) and returns how many it did; the rest take result(in, c, r, x, y)
// as MP_FramePlainRows calls it and MP_FrameTo16's stores.
template <class RowStart, class Result>
inline void MP_FrameGroupRows(const MP_BandState& state, const TaskFuncParams& t, const RowStart& rowStart,
                              const Result& result)
{
    const size_t rowLength = static_cast<size_t>(state.width) * 3;
    for (int y = t.first_row; y < t.end_row; ++y) {
        const unsigned short* in = state.source + rowLength * y;
        unsigned short* out = state.destination + rowLength * y;
        for (int x = rowStart(y, in, out); x < state.width; ++x) {
            const unsigned short* p = in + 3 * static_cast<size_t>(x);
            const float c[3] = {p[0] * MP_INV65535, p[1] * MP_INV65535, p[2] * MP_INV65535};
            float r[3];
            result(p, c, r, x, y);
            unsigned short* o = out + 3 * static_cast<size_t>(x);
            o[0] = MP_FrameTo16(r[0]);
            o[1] = MP_FrameTo16(r[1]);
            o[2] = MP_FrameTo16(r[2]);
        }
    }
}
