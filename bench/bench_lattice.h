#pragma once
// The colour lattice the LUT benchmarks share: a gentle tone curve with a little cross-talk, so that every
// lookup interpolates, red fastest as in ".cube" files. scripts/bench-peers.d writes the same lattice
// for the peers.
#include <cmath>
#include <vector>

namespace bench {

inline std::vector<float> gradeLattice(int n)
{
    std::vector<float> lat(size_t(3) * n * n * n);
    for (int b = 0; b < n; ++b)
        for (int g = 0; g < n; ++g)
            for (int r = 0; r < n; ++r) {
                const float o[3] = {float(r) / float(n - 1), float(g) / float(n - 1), float(b) / float(n - 1)};
                float* e = &lat[3 * (size_t(b) * n * n + size_t(g) * n + r)];
                e[0] = std::sqrt(o[0]) * 0.9f + 0.1f * o[1];
                e[1] = o[1] * o[1] * 0.8f + 0.2f * o[2];
                e[2] = 0.5f * o[2] + 0.25f * (o[0] + o[1]);
            }
    return lat;
}

}  // namespace bench
