/*
 * Precomputes the engine's numeric tables and the colour-wheel picture, so that later code reads
 * an array instead of calling a math function. The three MP_Init functions write global arrays
 * without a lock and don't depend on each other, but each must finish before another thread reads
 * what it fills. The two sine tables need no such call, as their accessors build them on first
 * use.
 */
#include "engine/core/tables.h"

#include <cmath>
#include <cstddef>

#include "engine/core/services/colorwheel.h"

float MP_expLUT[MP_LUT_SIZE];
float MP_sqrtTable[MP_LUT_SIZE];
float MP_root4_table[MP_LUT_SIZE];
float MP_log2LUT[MP_LUT_SIZE];
float MP_cosTable[MP_COSTABLE_SIZE];
int MP_colorDirectionTable[MP_COLORDIRECTION_SIZE];
unsigned short MP_colorWheelPicture[MP_COLORWHEELPICTURE_SIZE * MP_COLORWHEELPICTURE_SIZE * 3];
unsigned short MP_mandelbrotPicture[MP_MANDELBROTPICTURE_SIZE * MP_MANDELBROTPICTURE_SIZE * 3];

void MP_InitLookupTables()
{
    const double ln2 = std::log(2.0);
    for (int i = 0; i < MP_LUT_SIZE; ++i) {
        const double u = i / 65535.0;
        const float uf = static_cast<float>(i) / 65535.0f;
        MP_expLUT[i] = static_cast<float>(std::exp(-u));
        MP_sqrtTable[i] = static_cast<float>(std::sqrt(u));
        MP_root4_table[i] = std::sqrt(std::sqrt(uf));
        const float l = static_cast<float>(std::log(u + 1.0) / ln2);
        // Only entry 0 is replaced, since log2(1) is 0. Entry 1 is about 0.000022, so the table
        // doesn't rise from entry 0 to entry 1.
        MP_log2LUT[i] = l <= 0.0f ? 0.001f : l;
    }
    // Dividing by the table size leaves the full turn out: entry 4096 is a quarter turn, and index
    // 16384 would repeat entry 0.
    const float twoPi = 6.2831855f;
    for (int i = 0; i < MP_COSTABLE_SIZE; ++i)
        MP_cosTable[i] = std::cos(twoPi * static_cast<float>(i) / static_cast<float>(MP_COSTABLE_SIZE));
}

void MP_InitColorDirectionTable()
{
    // All in single precision; the 0.001 keeps the origin finite (its entry is 0) and shortens the
    // vectors by about 0.1 %, so a pure channel gives 254 rather than 255.
    for (int i = 0; i < 32; ++i) {
        const float x = static_cast<float>(i) * 0.03125f;
        for (int j = 0; j < 32; ++j) {
            const float y = static_cast<float>(j) * 0.03125f;
            for (int k = 0; k < 32; ++k) {
                const float z = static_cast<float>(k) * 0.03125f;
                const float e = 1.0f / (std::sqrt(x * x + y * y + z * z) + 0.001f);
                const int r = static_cast<int>(x * e * 255.0f);
                const int g = static_cast<int>(y * e * 255.0f);
                const int b = static_cast<int>(z * e * 255.0f);
                // Each channel stays below 256, so none carries into its neighbour. For i = j =
                // 31, k = 0 red and green are both 180, packed as 0xB4B400.
                MP_colorDirectionTable[(i * 32 + j) * 32 + k] = r * 65536 + g * 256 + b;
            }
        }
    }
}

void MP_InitColorWheelPicture()
{
    const int n = MP_COLORWHEELPICTURE_SIZE;
    for (int l = 0; l < n; ++l) {
        unsigned short* row = MP_colorWheelPicture + static_cast<size_t>(l) * n * 3;
        for (int m = 0; m < n; ++m) {
            float rgb[3] = {0.0f, 0.0f, 0.0f};
            MP_GetColorWheelColor(static_cast<float>(m) / static_cast<float>(n),
                                  static_cast<float>(l) / static_cast<float>(n), &rgb[0], &rgb[1], &rgb[2]);
            for (int c = 0; c < 3; ++c) {
                const float v = rgb[c] * 65535.0f;
                // Clamped before the cast, because converting an out-of-range float to unsigned
                // short is undefined.
                row[m * 3 + c] = static_cast<unsigned short>(v <= 0.0f ? 0.0f : (v >= 65535.0f ? 65535.0f : v));
            }
        }
    }
}

namespace {

struct SineTurn {
    float v[MP_LUT_SIZE];
    explicit SineTurn(bool turnConstant)
    {
        // The factors multiply left to right in float; regrouping them would round differently and
        // change some entries.
        for (int i = 0; i < MP_LUT_SIZE; ++i)
            v[i] = turnConstant ? std::sin(static_cast<float>(i) * 9.5875264e-5f)
                                : std::sin(static_cast<float>(i) * 1.5259022e-05f * 2.0f * 3.1415927f);
    }
};

}  // namespace

const float* MP_SineTable()
{
    // Initialisation of a local static is thread-safe, so simultaneous first callers wait for one
    // build.
    static const SineTurn table(false);
    return table.v;
}

const float* MP_TurnSineTable()
{
    static const SineTurn table(true);
    return table.v;
}
