#pragma once
// Helpers of the blur and footprint operator tests: flat images, the float round trip of a whole image,
// and a footprint whose sampling lattice misses a narrow image entirely.

#include <algorithm>
#include <array>
#include <iterator>

#include "engine/ops/op_test_util.h"

namespace optest {

// A w x h image of one colour.
inline Image filled(int w, int h, std::array<uint16_t, 3> colour)
{
    Image img(w, h);
    for (size_t i = 0; i < img.pixels.size(); i += 3)
        std::copy(colour.begin(), colour.end(), img.pixels.begin() + static_cast<std::ptrdiff_t>(i));
    return img;
}

// Every sample through the float round trip (what an operator that changes nothing writes).
inline Image roundTripped(const Image& in)
{
    Image out = in;
    for (uint16_t& v : out.pixels)
        v = roundTrip(v);
    return out;
}

// A footprint of radius 5 sampled every 5 pixels (loop step 5, a multiplier that adds nothing) whose only
// row, the centre one, reaches 7 columns: its lattice columns -7, -2, 3, 8 miss both columns of a
// two-pixel-wide image, so no pixel of such an image finds a sample. The radius slider must give 5.
inline void setSparseFootprint(MP_Params& p)
{
    p.loopstep = 5;
    p.cpu_loopstep_mulitplier = 1000.0f;
    std::fill(std::begin(p.lx), std::end(p.lx), static_cast<short>(0));
    p.lx[500] = 7;
    p.lx_max = 7;
}

}  // namespace optest
