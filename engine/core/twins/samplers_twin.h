#ifndef MP_SAMPLERS_TWIN_H
#define MP_SAMPLERS_TWIN_H
// Sampler arithmetic shared by the processor samplers and the OpenCL kernels. This header is kept to the
// common subset of C++ and OpenCL C: the engine compiles it as C++, and the build prepends it to the
// embedded OpenCL source, so both sides read images at non-integer positions with the same integer maths.
//
// Images hold three interleaved channels per pixel, rows without padding; a sample offset is
// (row * width + column) * 3 + channel and fits an int (images stay below 2^29 pixels).
// Bilinear weights are 14-bit fixed point: 16384 is 1.0.

#ifndef MP_TWIN_FN
#if defined(__OPENCL_VERSION__) || defined(__OPENCL_C_VERSION__)
#define MP_TWIN_FN
#define MP_TWIN_GLOBAL __global
typedef long MP_TwinLong;
#else
#include <math.h>
// Always inlined on the processor: these run per sample inside row loops, and whether the compiler inlines
// them otherwise depends on what else shares a family's unity batch.
#define MP_TWIN_FN inline __attribute__((always_inline))
#define MP_TWIN_GLOBAL
typedef long long MP_TwinLong;
#endif
#endif

// 65537 / 2^32: turns a 16-bit value into 0..1 (the float nearest 1/65535, exact in single precision).
#define MP_SAMPLE_TO_UNIT (65537.0f / 4294967296.0f)

// Offsets of the four neighbours (pixel offsets times 3) and the two weights of one bilinear sample.
typedef struct {
    int o00;  // column x0, row y0
    int o10;  // column x1, row y0
    int o01;  // column x0, row y1
    int o11;  // column x1, row y1
    int wx;   // weight of column x1, 14-bit; negative when a clamp member extrapolates left of column 0
    int wy;   // weight of row y1
} MP_BilinearTaps;

MP_TWIN_FN float MP_sampleToUnit(int value) { return (float)value * MP_SAMPLE_TO_UNIT; }

// A position the samplers can truncate without leaving int range: NaN reads as 0, and a coordinate is
// kept within +-2^24, beyond which every float is an integer anyway, so the fraction stays 0.
MP_TWIN_FN float MP_safeCoord(float v)
{
    if (!(v == v))
        return 0.0f;
    if (v < -16777216.0f)
        return -16777216.0f;
    if (v > 16777216.0f)
        return 16777216.0f;
    return v;
}

MP_TWIN_FN int MP_clampIndex(int i, int size) { return i < 0 ? 0 : (i >= size ? size - 1 : i); }

// Index at or beyond the size, or negative (compared as unsigned), becomes the last index.
MP_TWIN_FN int MP_upperIndex(int i, int size) { return (unsigned int)i >= (unsigned int)size ? size - 1 : i; }

// 14-bit weight of the fractional part, taken from the position as given (negative for negative x).
MP_TWIN_FN int MP_fractionWeight(float v) { return (int)((v - (float)(int)v) * 16384.0f); }

// Shifts a coordinate into 0..size by whole periods. Positions further than ten periods away are first
// reduced with a remainder so that the shift never loops long (and never forever, where adding the size
// no longer changes a large float).
MP_TWIN_FN float MP_wrapCoord(float v, int size)
{
    float s = (float)size;
    v = MP_safeCoord(v);
    if (fabs(v) > 10.0f * s)
        v = fmod(v, s);
    while (v < 0.0f)
        v += s;
    return v;
}

// First index of a wrapped coordinate (v >= 0), brought below the size.
MP_TWIN_FN int MP_wrapIndex(float v, int size)
{
    int i = (int)v;
    while (i >= size)
        i -= size;
    return i;
}

MP_TWIN_FN int MP_wrapNext(int i, int size) { return i + 1 >= size ? i + 1 - size : i + 1; }

MP_TWIN_FN MP_BilinearTaps MP_makeTaps(int x0, int x1, int y0, int y1, int width, int wx, int wy)
{
    MP_BilinearTaps t;
    t.o00 = (y0 * width + x0) * 3;
    t.o10 = (y0 * width + x1) * 3;
    t.o01 = (y1 * width + x0) * 3;
    t.o11 = (y1 * width + x1) * 3;
    t.wx = wx;
    t.wy = wy;
    return t;
}

// Clamp at the borders. The indices are clamped, the weights come from the unclamped position, so left
// of column 0 (or above row 0) a fractional position extrapolates beyond the first pixel.
MP_TWIN_FN MP_BilinearTaps MP_tapsClamp(float x, float y, int width, int height)
{
    x = MP_safeCoord(x);
    y = MP_safeCoord(y);
    int x0 = MP_clampIndex((int)x, width);
    int y0 = MP_clampIndex((int)y, height);
    int x1 = x0 + 1 < width ? x0 + 1 : width - 1;
    int y1 = y0 + 1 < height ? y0 + 1 : height - 1;
    return MP_makeTaps(x0, x1, y0, y1, width, MP_fractionWeight(x), MP_fractionWeight(y));
}

// As MP_tapsClamp, but a negative coordinate is first set to 0: no extrapolation, weights 0..16383.
MP_TWIN_FN MP_BilinearTaps MP_tapsClampPositive(float x, float y, int width, int height)
{
    return MP_tapsClamp(x < 0.0f ? 0.0f : x, y < 0.0f ? 0.0f : y, width, height);
}

// Wrap around the borders (tiling textures, panoramas); weights from the shifted position.
MP_TWIN_FN MP_BilinearTaps MP_tapsWrap(float x, float y, int width, int height)
{
    x = MP_wrapCoord(x, width);
    y = MP_wrapCoord(y, height);
    int x0 = MP_wrapIndex(x, width);
    int y0 = MP_wrapIndex(y, height);
    return MP_makeTaps(x0, MP_wrapNext(x0, width), y0, MP_wrapNext(y0, height), width, MP_fractionWeight(x),
                       MP_fractionWeight(y));
}

// Upper clamp: every index outside 0..size-1 (negative ones too) becomes the last one.
MP_TWIN_FN MP_BilinearTaps MP_tapsUpper(float x, float y, int width, int height)
{
    x = MP_safeCoord(x);
    y = MP_safeCoord(y);
    int xi = (int)x;
    int yi = (int)y;
    return MP_makeTaps(MP_upperIndex(xi, width), MP_upperIndex(xi + 1, width), MP_upperIndex(yi, height),
                       MP_upperIndex(yi + 1, height), width, MP_fractionWeight(x), MP_fractionWeight(y));
}

// Vertical pairs first (>> 14), then the horizontal blend. The horizontal products are taken in 64 bits:
// with both weights negative the vertical results can reach twice the sample range, where 32-bit
// products would overflow.
MP_TWIN_FN int MP_blendTaps(int p00, int p10, int p01, int p11, int wx, int wy, int verticalShift)
{
    int left = (wy * p01 + (16384 - wy) * p00) >> verticalShift;
    int right = (wy * p11 + (16384 - wy) * p10) >> verticalShift;
    return (int)(((MP_TwinLong)wx * right + (MP_TwinLong)(16384 - wx) * left) >> 14);
}

// One channel of a 16-bit image: the sample on the 16-bit scale.
MP_TWIN_FN int MP_bilinear16(const MP_TWIN_GLOBAL unsigned short* image, MP_BilinearTaps t, int channel)
{
    return MP_blendTaps(image[t.o00 + channel], image[t.o10 + channel], image[t.o01 + channel],
                        image[t.o11 + channel], t.wx, t.wy, 14);
}

// One channel of an 8-bit image: the vertical step shifts by 6 instead of 14, which puts the result on
// the 16-bit scale (sample * 256).
MP_TWIN_FN int MP_bilinear8(const MP_TWIN_GLOBAL unsigned char* image, MP_BilinearTaps t, int channel)
{
    return MP_blendTaps(image[t.o00 + channel], image[t.o10 + channel], image[t.o01 + channel],
                        image[t.o11 + channel], t.wx, t.wy, 6);
}

// Nearest pixel, clamped to the image: the pixel's sample offset.
MP_TWIN_FN int MP_nearestClamp(float x, float y, int width, int height)
{
    x = MP_safeCoord(x);
    y = MP_safeCoord(y);
    return (MP_clampIndex((int)y, height) * width + MP_clampIndex((int)x, width)) * 3;
}

// Nearest pixel with upper clamp (a negative index reads the last column or row).
MP_TWIN_FN int MP_nearestUpper(float x, float y, int width, int height)
{
    x = MP_safeCoord(x);
    y = MP_safeCoord(y);
    return (MP_upperIndex((int)y, height) * width + MP_upperIndex((int)x, width)) * 3;
}

// Nearest pixel wrapped around the image: the truncated index is moved by whole periods, so a position
// in (-1, 0) reads index 0.
MP_TWIN_FN int MP_wrapIndexInt(int i, int size)
{
    while (i < 0)
        i += size;
    while (i >= size)
        i -= size;
    return i;
}

MP_TWIN_FN int MP_nearestWrap(float x, float y, int width, int height)
{
    x = MP_safeCoord(x);
    y = MP_safeCoord(y);
    int xi = (int)x;
    int yi = (int)y;
    // Far positions are brought within one period with a remainder first, so the shift loops stay short.
    if (xi < -width || xi >= 2 * width)
        xi %= width;
    if (yi < -height || yi >= 2 * height)
        yi %= height;
    return (MP_wrapIndexInt(yi, height) * width + MP_wrapIndexInt(xi, width)) * 3;
}

#endif
