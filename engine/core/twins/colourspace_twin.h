/* Colour space conversion by two 3 x 3 matrices (picture space -> XYZ -> target space) in fixed point,
 * for the processor driver and the OpenCL kernel (see twin_common.h).
 *
 * Coefficients are trunc(entry * 1024). X, Y and Z are (m1 . RGB) >> 8, four times the 16-bit scale;
 * the outputs (m2 . XYZ) >> 12, where the 1024 of the coefficients and the factor 4 cancel, clamped to
 * 0..65535. Identity matrices give every value back exactly: (1024 v) >> 8 = 4 v, (1024 * 4 v) >> 12 = v.
 *
 * Products are formed in 64 bits and entries are bounded to +-1024 (coefficients within +-2^20), so
 * X, Y, Z stay below 2^30 and no product or sum can overflow whatever matrices a record holds. */
#ifndef MP_COLOURSPACE_TWIN_H
#define MP_COLOURSPACE_TWIN_H

#ifdef __cplusplus
#include "engine/core/twins/twin_common.h"
typedef long long MP_twSpaceLong;
#else
typedef long MP_twSpaceLong;
#endif

#define MP_SPACE_ENTRY_LIMIT 1024.0f

/* Fixed-point coefficient of one matrix entry: trunc(entry * 1024), the entry bounded to +-1024 first
 * and NaN taken as 0. */
MP_TWIN int MP_twSpaceCoefficient(float entry)
{
    float e = entry > -MP_SPACE_ENTRY_LIMIT ? (entry < MP_SPACE_ENTRY_LIMIT ? entry : MP_SPACE_ENTRY_LIMIT)
                                            : (entry <= -MP_SPACE_ENTRY_LIMIT ? -MP_SPACE_ENTRY_LIMIT : 0.0f);
    return (int)(e * 1024.0f);
}

/* Row of three coefficients times three values, in 64 bits. */
MP_TWIN MP_twSpaceLong MP_twSpaceDot(const int* row, MP_twSpaceLong a, MP_twSpaceLong b, MP_twSpaceLong c)
{
    return (MP_twSpaceLong)row[0] * a + (MP_twSpaceLong)row[1] * b + (MP_twSpaceLong)row[2] * c;
}

MP_TWIN int MP_twSpaceClamp16(MP_twSpaceLong v) { return v < 0 ? 0 : (v > 65535 ? 65535 : (int)v); }

/* Converts one pixel (r, g, b 0..65535) by the coefficient matrices m1 and m2 (row-major, 9 each) into
 * out[0..2]. */
MP_TWIN void MP_twSpaceConvert(const int* m1, const int* m2, int r, int g, int b, int* out)
{
    MP_twSpaceLong x = MP_twSpaceDot(m1, r, g, b) >> 8;
    MP_twSpaceLong y = MP_twSpaceDot(m1 + 3, r, g, b) >> 8;
    MP_twSpaceLong z = MP_twSpaceDot(m1 + 6, r, g, b) >> 8;
    out[0] = MP_twSpaceClamp16(MP_twSpaceDot(m2, x, y, z) >> 12);
    out[1] = MP_twSpaceClamp16(MP_twSpaceDot(m2 + 3, x, y, z) >> 12);
    out[2] = MP_twSpaceClamp16(MP_twSpaceDot(m2 + 6, x, y, z) >> 12);
}

#endif /* MP_COLOURSPACE_TWIN_H */
