#include "model/lut/hald.h"

#include <algorithm>
#include <cmath>

#include "engine/core/tasks.h"

namespace hald {

namespace {

// The level L of r points: the integer part of sqrt(r + 0.01).
int LevelOf(int points) { return int(std::sqrt(double(points) + 0.01)); }

struct SIdentityShared {
    int points;
    int level;
    int side;
    uint16_t* picture;
    uint16_t values[256];  // trunc(k / (r - 1) x 65536) clamped, per level k
};

void IdentityBand(TaskFuncParams t)
{
    const auto& s = *static_cast<const SIdentityShared*>(t.shared);
    for (int y = t.first_row; y < t.end_row; ++y) {
        uint16_t* p = s.picture + size_t(3) * size_t(s.side) * size_t(y);
        const uint16_t blue = s.values[y / s.level];
        const int greenBase = (y % s.level) * s.level;
        for (int x = 0; x < s.side; ++x, p += 3) {
            p[0] = s.values[x % s.points];
            p[1] = s.values[greenBase + x / s.points];
            p[2] = blue;
        }
    }
}

struct SReadShared {
    const uint16_t* picture;
    float* lattice;
    int n;       // lattice points per channel
    int points;  // the picture's points per channel
    int level[64];  // the picture's level of lattice point k
};

// Lattice blue planes first_row..end_row - 1.
void ReadBand(TaskFuncParams t)
{
    const auto& s = *static_cast<const SReadShared*>(t.shared);
    const size_t p = size_t(s.points);
    for (int b = t.first_row; b < t.end_row; ++b)
        for (int g = 0; g < s.n; ++g) {
            float* out = s.lattice + 3 * size_t(s.n) * (size_t(g) + size_t(s.n) * size_t(b));
            const size_t row = p * (size_t(s.level[g]) + p * size_t(s.level[b]));
            for (int r = 0; r < s.n; ++r, out += 3) {
                const uint16_t* in = s.picture + 3 * (row + size_t(s.level[r]));
                for (int c = 0; c < 3; ++c) out[c] = std::clamp(float(in[c]) / 65535.0f, 0.0f, 1.0f);
            }
        }
}

uint16_t ClampLevel(double v) { return uint16_t(std::clamp(v, 0.0, 65535.0)); }

}  // namespace

int SideOfPoints(int points)
{
    switch (points) {
    case 25: return 125;
    case 64: return 512;
    case 256: return 4096;
    default: return 0;
    }
}

int LatticeSizeOfPicture(int width, int height)
{
    if (width != height) return 0;
    switch (width) {
    case 125: return 25;
    case 512: return 64;
    case 4096: return 64;
    default: return 0;
    }
}

void FillIdentity(int points, uint16_t* picture)
{
    const int side = SideOfPoints(points);
    if (side == 0 || picture == nullptr) return;
    SIdentityShared shared{points, LevelOf(points), side, picture, {}};
    for (int k = 0; k < points; ++k)
        shared.values[k] = ClampLevel(std::trunc(double(float(k) / float(points - 1)) * 65536.0));
    MP_MT_RunBands(&IdentityBand, MP_MT_Task(&shared), side);
}

int ReadLattice(const uint16_t* picture, int width, int height, float* lattice)
{
    const int n = LatticeSizeOfPicture(width, height);
    if (n == 0 || picture == nullptr || lattice == nullptr) return 0;
    // 125 and 512 pixels: pixel number i is lattice entry i. 4096 pixels: 256 points sampled at the 64
    // levels trunc(k / 63 x 255), in single precision.
    SReadShared shared{picture, lattice, n, width == 4096 ? 256 : n, {}};
    for (int k = 0; k < n; ++k) shared.level[k] = width == 4096 ? int(float(k) / 63.0f * 255.0f) : k;
    MP_MT_RunBands(&ReadBand, MP_MT_Task(&shared), n);
    return n;
}

}  // namespace hald
