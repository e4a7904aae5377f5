/* Tone operators on OpenCL: the black and white point stretch and the two exposure kernels. One work item
 * per pixel: x = global id 0, y = global id 1 within the uploaded rows; source and dest are interleaved
 * 16-bit RGB, sizex pixels a row. The kernels never write their source. A CL_DISABLE_Pixel switch with the
 * operator's name leaves its kernel out of the program. */

/* The float nearest 1/65535, as the processor drivers use it. */
#define MP_TONE_INV65535 1.5259022e-05f

/* Stretch of every channel between lummin and lummax of the record, (v - lummin) / (lummax - lummin)
 * clamped to 0..1; with lummax <= lummin the pixel passes unchanged, as on the processor. */
#ifndef CL_DISABLE_Pixelbwpoint
__kernel void MP_calcPixelbwpoint(const uint sizex, const uint sizey, __global unsigned short* source,
                                  __global unsigned short* dest, __global struct Params* params)
{
    const uint x = get_global_id(0);
    const uint y = get_global_id(1);
    if (x >= sizex || y >= sizey)
        return;
    const size_t o = ((size_t)y * sizex + x) * 3;
    const float black = params->lummin;
    const float d = params->lummax - black;
    if (!(d > 0.0f)) {
        dest[o] = source[o];
        dest[o + 1] = source[o + 1];
        dest[o + 2] = source[o + 2];
        return;
    }
    const float q = 1.0f / d;
    for (int c = 0; c < 3; ++c) {
        const float v = (float)source[o + c] * MP_TONE_INV65535;
        dest[o + c] = (unsigned short)(MP_twUnit((v - black) * q) * 65535.0f);
    }
}
#endif

/* A brighter (block 0 above 0.5) or darker exposure: gain (L + 0.001)^(q - 1) of the pixel luminance L,
 * the base capped at 1 as the processor's table index is, then plus or minus an offset. */
#ifndef CL_DISABLE_PixelSyntheticExposePicture
__kernel void MP_calcPixelSyntheticExposePicture(const uint sizex, const uint sizey,
                                                 __global unsigned short* source, __global unsigned short* dest,
                                                 __global struct Params* params)
{
    const uint x = get_global_id(0);
    const uint y = get_global_id(1);
    if (x >= sizex || y >= sizey)
        return;
    const size_t o = ((size_t)y * sizex + x) * 3;
    const float v = params->p[0][0];
    float q;
    float offset;
    if (v > 0.5f) {
        const float s = (v - 0.5f) * 2.0f;
        q = 1.0f / (2.0f * s + 1.0f);
        offset = 0.5f * s;
    } else {
        const float s = (0.5f - v) * 2.0f;
        q = 2.0f * s + 1.0f;
        offset = -0.125f * s;
    }
    float c[3];
    for (int k = 0; k < 3; ++k)
        c[k] = (float)source[o + k] * MP_TONE_INV65535;
    const float lum0 = MP_twMin(params->lumr * c[0] + params->lumg * c[1] + params->lumb * c[2] + 0.001f, 1.0f);
    const float gain = MP_twPow(lum0, q - 1.0f);
    for (int k = 0; k < 3; ++k)
        dest[o + k] = (unsigned short)(MP_twUnit(c[k] * gain + offset) * 65535.0f);
}
#endif

/* Re-exposure from the old setting (block 0) to the new one (block 1): v^k, k = e / d with
 * d, e = ((1 - setting) + 0.5)^1.3. */
#ifndef CL_DISABLE_PixelReExposePicture
__kernel void MP_calcPixelReExposePicture(const uint sizex, const uint sizey, __global unsigned short* source,
                                          __global unsigned short* dest, __global struct Params* params)
{
    const uint x = get_global_id(0);
    const uint y = get_global_id(1);
    if (x >= sizex || y >= sizey)
        return;
    const size_t o = ((size_t)y * sizex + x) * 3;
    const float d = MP_twPow(1.0f - params->p[0][0] + 0.5f, 1.3f);
    const float e = MP_twPow(1.0f - params->p[1][0] + 0.5f, 1.3f);
    const float k = e * (1.0f / d);
    for (int c = 0; c < 3; ++c) {
        const float v = (float)source[o + c] * MP_TONE_INV65535;
        dest[o + c] = (unsigned short)(MP_twUnit(MP_twPow(v, k)) * 65535.0f);
    }
}
#endif
