#pragma once
// Pixel samplers: reads of interleaved three-channel images (16-bit RGB48 or 8-bit textures) at
// non-integer positions, for operator band workers, the rotation, the renderers and the alignment.
// Positions are (x column, y row) with pixel (i, j) at x = i, y = j. Bilinear weights are 14-bit fixed
// point; float results are 16-bit values times 65537 / 2^32, that is 0..1.
//
// Edge rules: "clamp" clamps the indices and keeps the weight of the position as given (left of column
// 0 a fractional position extrapolates); MP_tex2D16intBilinear first sets negative coordinates to 0.
// "Wrap" (the Seemless members) tiles the image. "Upper clamp" maps every index outside the image,
// negative ones too, to the last one. All members need width and height of at least 1.
//
// The per-pixel arithmetic lives in twins/samplers_twin.h, which the OpenCL kernels share.

#include "engine/core/mathutil.h"
#include "engine/core/twins/samplers_twin.h"

struct MP_Texel {
    float r, g, b;  // 0..1
};

// --- 16-bit bilinear, clamped --------------------------------------------------------------------

inline MP_Texel MP_tex2D16intBilinear(float x, float y, int width, int height, const unsigned short* image)
{
    const MP_BilinearTaps t = MP_tapsClampPositive(x, y, width, height);
    return {MP_sampleToUnit(MP_bilinear16(image, t, 0)), MP_sampleToUnit(MP_bilinear16(image, t, 1)),
            MP_sampleToUnit(MP_bilinear16(image, t, 2))};
}

inline float MP_tex2D16intBilinearR(float x, float y, int width, int height, const unsigned short* image)
{
    return MP_sampleToUnit(MP_bilinear16(image, MP_tapsClamp(x, y, width, height), 0));
}

inline float MP_tex2D16intBilinearG(float x, float y, int width, int height, const unsigned short* image)
{
    return MP_sampleToUnit(MP_bilinear16(image, MP_tapsClamp(x, y, width, height), 1));
}

inline float MP_tex2D16intBilinearB(float x, float y, int width, int height, const unsigned short* image)
{
    return MP_sampleToUnit(MP_bilinear16(image, MP_tapsClamp(x, y, width, height), 2));
}

inline void MP_tex2D16intBilinearInt(float x, float y, int width, int height, const unsigned short* image, int* r,
                                     int* g, int* b)
{
    const MP_BilinearTaps t = MP_tapsClamp(x, y, width, height);
    *r = MP_bilinear16(image, t, 0);
    *g = MP_bilinear16(image, t, 1);
    *b = MP_bilinear16(image, t, 2);
}

// Adds the three samples to the caller's sums.
inline void MP_tex2D16intBilinearAdd(float x, float y, int width, int height, const unsigned short* image, int* r,
                                     int* g, int* b)
{
    const MP_BilinearTaps t = MP_tapsClamp(x, y, width, height);
    *r += MP_bilinear16(image, t, 0);
    *g += MP_bilinear16(image, t, 1);
    *b += MP_bilinear16(image, t, 2);
}

// Stores the low 16 bits of each sample (extrapolated values outside 0..65535 wrap).
inline void MP_tex2D16intBilinearShort(float x, float y, int width, int height, const unsigned short* image,
                                       unsigned short* r, unsigned short* g, unsigned short* b)
{
    const MP_BilinearTaps t = MP_tapsClamp(x, y, width, height);
    *r = static_cast<unsigned short>(MP_bilinear16(image, t, 0));
    *g = static_cast<unsigned short>(MP_bilinear16(image, t, 1));
    *b = static_cast<unsigned short>(MP_bilinear16(image, t, 2));
}

// Floats clamped to 0..1 (extrapolation can leave the range).
inline void MP_tex2D16intBilinearFloat3(float x, float y, int width, int height, const unsigned short* image,
                                        float* r, float* g, float* b)
{
    const MP_BilinearTaps t = MP_tapsClamp(x, y, width, height);
    *r = MP_clamp(MP_sampleToUnit(MP_bilinear16(image, t, 0)), 0.0f, 1.0f);
    *g = MP_clamp(MP_sampleToUnit(MP_bilinear16(image, t, 1)), 0.0f, 1.0f);
    *b = MP_clamp(MP_sampleToUnit(MP_bilinear16(image, t, 2)), 0.0f, 1.0f);
}

// Channels 0 and 1 only.
inline void MP_tex2D16intBilinearUShort(float x, float y, int width, int height, const unsigned short* image,
                                        unsigned short* c0, unsigned short* c1)
{
    const MP_BilinearTaps t = MP_tapsClamp(x, y, width, height);
    *c0 = static_cast<unsigned short>(MP_bilinear16(image, t, 0));
    *c1 = static_cast<unsigned short>(MP_bilinear16(image, t, 1));
}

// Green channel, 0..65535.
inline int MP_tex2D16intBilinearGrey(float x, float y, int width, int height, const unsigned short* image)
{
    return MP_bilinear16(image, MP_tapsClamp(x, y, width, height), 1);
}

// --- 8-bit bilinear, clamped (results on the 16-bit scale) ----------------------------------------

inline MP_Texel MP_tex2D8intBilinear(float x, float y, int width, int height, const unsigned char* image)
{
    const MP_BilinearTaps t = MP_tapsClamp(x, y, width, height);
    return {MP_sampleToUnit(MP_bilinear8(image, t, 0)), MP_sampleToUnit(MP_bilinear8(image, t, 1)),
            MP_sampleToUnit(MP_bilinear8(image, t, 2))};
}

// Channels 0 and 1 as 0..1.
inline void MP_tex2D8intBilinearFloat(float x, float y, int width, int height, const unsigned char* image, float* c0,
                                      float* c1)
{
    const MP_BilinearTaps t = MP_tapsClamp(x, y, width, height);
    *c0 = MP_sampleToUnit(MP_bilinear8(image, t, 0));
    *c1 = MP_sampleToUnit(MP_bilinear8(image, t, 1));
}

inline int MP_tex2D8intBilinearGrey(float x, float y, int width, int height, const unsigned char* image)
{
    return MP_bilinear8(image, MP_tapsClamp(x, y, width, height), 1);
}

// --- bilinear, wrapped -----------------------------------------------------------------------------

inline MP_Texel MP_tex2D16intBilinearSeemless(float x, float y, int width, int height, const unsigned short* image)
{
    const MP_BilinearTaps t = MP_tapsWrap(x, y, width, height);
    return {MP_sampleToUnit(MP_bilinear16(image, t, 0)), MP_sampleToUnit(MP_bilinear16(image, t, 1)),
            MP_sampleToUnit(MP_bilinear16(image, t, 2))};
}

inline void MP_tex2D16intBilinearSeemlessInt(float x, float y, int width, int height, const unsigned short* image,
                                             int* r, int* g, int* b)
{
    const MP_BilinearTaps t = MP_tapsWrap(x, y, width, height);
    *r = MP_bilinear16(image, t, 0);
    *g = MP_bilinear16(image, t, 1);
    *b = MP_bilinear16(image, t, 2);
}

inline float MP_tex2D16intSeemlessGreyU(float x, float y, int width, int height, const unsigned short* image)
{
    return MP_sampleToUnit(MP_bilinear16(image, MP_tapsWrap(x, y, width, height), 1));
}

inline MP_Texel MP_tex2D8intBilinearSeemless(float x, float y, int width, int height, const unsigned char* image)
{
    const MP_BilinearTaps t = MP_tapsWrap(x, y, width, height);
    return {MP_sampleToUnit(MP_bilinear8(image, t, 0)), MP_sampleToUnit(MP_bilinear8(image, t, 1)),
            MP_sampleToUnit(MP_bilinear8(image, t, 2))};
}

inline int MP_tex2D8intSeemlessGrey(float x, float y, int width, int height, const unsigned char* image)
{
    return MP_bilinear8(image, MP_tapsWrap(x, y, width, height), 1);
}

inline float MP_tex2D8intSeemlessGreyFloat(float x, float y, int width, int height, const unsigned char* image)
{
    return MP_sampleToUnit(MP_bilinear8(image, MP_tapsWrap(x, y, width, height), 1));
}

// Two textures of the same size sampled at one wrapped position; adds channels 0, 1, 2 of the first and
// channels 0 and 2 of the second to the caller's sums.
void MP_tex2D8intSeemlessAccumulate(float x, float y, int width, int height, const unsigned char* image1,
                                    const unsigned char* image2, int* r1, int* g1, int* b1, int* r2, int* b2);

// Mean of the nine bilinear samples around (x, y), one pixel apart, wrapped; integer division by 9.
void MP_tex2D16intBlur3x3Seemless(float x, float y, int width, int height, const unsigned short* image, int* r,
                                  int* g, int* b);

// --- nearest pixel ---------------------------------------------------------------------------------

inline void MP_tex2D16intClip(float x, float y, int width, int height, const unsigned short* image, int* r, int* g,
                              int* b)
{
    const unsigned short* p = image + MP_nearestClamp(x, y, width, height);
    *r = p[0];
    *g = p[1];
    *b = p[2];
}

// Samples times 256.
inline void MP_tex2D8intClip(float x, float y, int width, int height, const unsigned char* image, int* r, int* g,
                             int* b)
{
    const unsigned char* p = image + MP_nearestClamp(x, y, width, height);
    *r = p[0] * 256;
    *g = p[1] * 256;
    *b = p[2] * 256;
}

inline MP_Texel MP_tex2D16intSeemless(float x, float y, int width, int height, const unsigned short* image)
{
    const unsigned short* p = image + MP_nearestWrap(x, y, width, height);
    return {MP_sampleToUnit(p[0]), MP_sampleToUnit(p[1]), MP_sampleToUnit(p[2])};
}

inline void MP_tex2D16intClipUpper(float x, float y, int width, int height, const unsigned short* image, int* r,
                                   int* g, int* b)
{
    const unsigned short* p = image + MP_nearestUpper(x, y, width, height);
    *r = p[0];
    *g = p[1];
    *b = p[2];
}

inline void MP_tex2D16intBilinearClipUpper(float x, float y, int width, int height, const unsigned short* image,
                                           int* r, int* g, int* b)
{
    const MP_BilinearTaps t = MP_tapsUpper(x, y, width, height);
    *r = MP_bilinear16(image, t, 0);
    *g = MP_bilinear16(image, t, 1);
    *b = MP_bilinear16(image, t, 2);
}

// --- zoom weights ----------------------------------------------------------------------------------
// The zoom members weight with the engine's 256-entry zoom weight table (14-bit entries) indexed by
// trunc(fraction * 255) & 255, so the alignment's zoom search can choose its interpolation curve. With
// the linear table this is bilinear interpolation with the fraction quantised to 1/255.

// One column of a table row sampler.
struct MP_ZoomColumn {
    int offset0;  // sample offset of column c (c * 3)
    int offset1;  // sample offset of column min(c + 1, width - 1)
    int weight;   // zoom weight of the second column
    int valid;    // 0: the position lies outside the image
};

void MP_tex2D16intZoomBilinear(float x, float y, int width, int height, const unsigned short* image,
                               unsigned short* r, unsigned short* g, unsigned short* b);

// A span of count pixels stepping through the image: pixel i samples (x_i, y_i) clamped to 0..W-1 and
// 0..H-1, where x_0 = x and x_{i+1} = x_i + stepX in single precision (y likewise). Each pixel is exactly
// MP_tex2D16intZoomBilinear at the clamped position; one call per span keeps the per-pixel work inline.
void MP_tex2D16intZoomSpanClamped(float x, float y, float stepX, float stepY, int count, int width, int height,
                                  const unsigned short* image, unsigned short* output);
// The same, leaving pixels unwritten whose position, truncated, lies outside the image.
void MP_tex2D16intZoomSpanInside(float x, float y, float stepX, float stepY, int count, int width, int height,
                                 const unsigned short* image, unsigned short* output);

// A row of width pixels: output pixel i samples (x0 + i * step, y), x advanced by adding step. Columns are
// clamped to the image; the Inside variant leaves pixels whose column is outside 0..width-1 unwritten.
void MP_tex2D16intZoomRow(float x0, float step, float y, int width, int height, const unsigned short* image,
                          unsigned short* output);
void MP_tex2D16intZoomRowInside(float x0, float step, float y, int width, int height, const unsigned short* image,
                                unsigned short* output);

// The same through a column table from MP_CalcZoomColumnTable (x0 and step are not used). Invalid entries
// read column 0 with weight 0 in the plain variant and are skipped by the Inside variant.
void MP_tex2D16intZoomRowTable(float x0, float step, float y, int width, int height, const unsigned short* image,
                               unsigned short* output, const MP_ZoomColumn* table);
void MP_tex2D16intZoomRowTableInside(float x0, float step, float y, int width, int height,
                                     const unsigned short* image, unsigned short* output, const MP_ZoomColumn* table);

// Fills width entries for the positions x0 + i * step (advanced by adding step in float).
void MP_CalcZoomColumnTable(float x0, float step, int width, MP_ZoomColumn* table);
