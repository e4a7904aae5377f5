#pragma once
// The generator's own arithmetic: integer hashes, tileable value noise and cell noise over the unit
// square, and sine, cosine and colour conversions written out here, so that every texture depends on
// nothing but IEEE single and double precision (no library random generator, no libm transcendental
// whose last bit may differ between C libraries).

#include <cmath>
#include <cstdint>

namespace texgen {

constexpr double kPi = 3.14159265358979323846;

// A well-mixed 32-bit hash of up to three values.
inline uint32_t Hash(uint32_t a, uint32_t b = 0, uint32_t c = 0)
{
    uint32_t h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA77u ^ (c + 0x165667B1u) * 0xC2B2AE3Du;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return h;
}

// A hash as a number in [0, 1).
inline float Unit(uint32_t a, uint32_t b = 0, uint32_t c = 0) { return float(Hash(a, b, c) >> 8) * (1.0f / 16777216.0f); }

// A reproducible stream of numbers for one picture: draws follow each other in a fixed order.
class Stream {
public:
    explicit Stream(uint32_t seed) : m_Seed(seed) {}
    float Next() { return Unit(m_Seed, m_Count++); }
    float Range(float low, float high) { return low + (high - low) * Next(); }
    int Below(int n) { return int(Next() * float(n)) % n; }

private:
    uint32_t m_Seed;
    uint32_t m_Count = 0;
};

inline float Clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }
inline float Mix(float a, float b, float t) { return a + (b - a) * t; }
inline float Smooth(float t) { return t * t * (3.0f - 2.0f * t); }
// 0 below e0, 1 above e1, a smooth step between.
inline float SmoothStep(float e0, float e1, float v) { return Smooth(Clamp01((v - e0) / (e1 - e0))); }
inline int FloorInt(float v) { const int i = int(v); return float(i) > v ? i - 1 : i; }
inline float Fract(float v) { return v - float(FloorInt(v)); }

// sin x by reduction to [-pi/2, pi/2] and the Taylor series to x^13 (error below 1e-7).
inline double Sin(double x)
{
    const double turns = x / (2.0 * kPi);
    double t = x - 2.0 * kPi * double(static_cast<long long>(turns >= 0 ? turns + 0.5 : turns - 0.5));  // [-pi, pi]
    if (t > kPi / 2) t = kPi - t;
    if (t < -kPi / 2) t = -kPi - t;
    const double t2 = t * t;
    double term = t, sum = t;
    for (int k = 1; k <= 6; ++k) {
        term = -term * t2 / double((2 * k) * (2 * k + 1));
        sum += term;
    }
    return sum;
}
inline double Cos(double x) { return Sin(x + kPi / 2); }
inline float Sinf(float x) { return float(Sin(double(x))); }
inline float Cosf(float x) { return float(Cos(double(x))); }

// Angle of (x, y) in turns, [0, 1), from a rational approximation of the arc tangent (error below 0.0015
// radians), enough for shapes.
inline float Turns(float x, float y)
{
    const float ax = x < 0 ? -x : x, ay = y < 0 ? -y : y;
    if (ax == 0.0f && ay == 0.0f) return 0.0f;
    const float a = ax < ay ? ax / ay : ay / ax;
    float r = a * (0.78539816f + 0.273f * (1.0f - a));  // atan of a in [0, 1]
    if (ay > ax) r = 1.5707963f - r;
    if (x < 0) r = 3.14159265f - r;
    if (y < 0) r = 6.2831853f - r;
    return Fract(r / 6.2831853f);
}

// Value noise on a lattice of `cells` x `cells` over the unit square, wrapping at its edges, so a picture
// made of it tiles. u and v in any range; result in [0, 1].
// NoiseXY takes separate lattice sizes across and down (streaks).
inline float NoiseXY(float u, float v, int cellsX, int cellsY, uint32_t seed)
{
    const float x = u * float(cellsX), y = v * float(cellsY);
    const int xi = FloorInt(x), yi = FloorInt(y);
    const float fx = Smooth(x - float(xi)), fy = Smooth(y - float(yi));
    auto at = [&](int i, int j) {
        const uint32_t a = uint32_t(((i % cellsX) + cellsX) % cellsX), b = uint32_t(((j % cellsY) + cellsY) % cellsY);
        return Unit(seed, a, b);
    };
    return Mix(Mix(at(xi, yi), at(xi + 1, yi), fx), Mix(at(xi, yi + 1), at(xi + 1, yi + 1), fx), fy);
}
inline float Noise(float u, float v, int cells, uint32_t seed) { return NoiseXY(u, v, cells, cells, seed); }

// Sum of octaves of Noise, each of twice the cells and half the weight; result in [0, 1].
inline float Fbm(float u, float v, int cells, int octaves, uint32_t seed)
{
    float sum = 0.0f, weight = 0.5f, total = 0.0f;
    for (int o = 0; o < octaves; ++o, cells *= 2, weight *= 0.5f) {
        sum += weight * Noise(u, v, cells, Hash(seed, uint32_t(o)));
        total += weight;
    }
    return sum / total;
}

// Cell noise over `cells` x `cells` wrapping cells, one seeded point per cell: the distances (in cell
// units) to the nearest and second nearest point, and the nearest point's cell hash.
struct Cell {
    float nearest = 9.0f;
    float second = 9.0f;
    uint32_t id = 0;
};

inline Cell Cells(float u, float v, int cells, uint32_t seed)
{
    const float x = u * float(cells), y = v * float(cells);
    const int xi = FloorInt(x), yi = FloorInt(y);
    Cell c;
    for (int j = -1; j <= 1; ++j)
        for (int i = -1; i <= 1; ++i) {
            const uint32_t a = uint32_t((((xi + i) % cells) + cells) % cells);
            const uint32_t b = uint32_t((((yi + j) % cells) + cells) % cells);
            const float px = float(xi + i) + Unit(seed, a, b), py = float(yi + j) + Unit(seed ^ 0x5bd1e995u, a, b);
            const float dx = px - x, dy = py - y, d = std::sqrt(dx * dx + dy * dy);
            if (d < c.nearest) {
                c.second = c.nearest;
                c.nearest = d;
                c.id = Hash(seed, a, b);
            } else if (d < c.second) {
                c.second = d;
            }
        }
    return c;
}

// Hue in turns, saturation and value in [0, 1] to RGB.
inline void Hsv(float h, float s, float v, float* rgb)
{
    const float hh = Fract(h) * 6.0f;
    const int i = int(hh);
    const float f = hh - float(i), p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    const float table[6][3] = {{v, t, p}, {q, v, p}, {p, v, t}, {p, q, v}, {t, p, v}, {v, p, q}};
    for (int k = 0; k < 3; ++k) rgb[k] = table[i % 6][k];
}

}  // namespace texgen
