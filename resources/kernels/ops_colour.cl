/* Colour operators on OpenCL: chromatic aberration removal and colour space conversion. One work item per
 * pixel: x = global id 0, y = global id 1 within the uploaded rows (image row y + params->y_offset);
 * source and dest are interleaved 16-bit RGB, sizex pixels a row. The per-pixel maths is that of the
 * processor drivers (chromatic_twin.h, colourspace_twin.h); the kernels never write their source. A
 * CL_DISABLE_Pixel switch with the operator's name leaves its kernel out of the program. */

#define MP_COLOUR_INV65535 1.5259022e-05f

/* Chromatic aberration removal. The window's luminances, spatial and range weights are computed per
 * sample by the formulas of the processor's luminance plane and tables (the spatial weight from the same
 * capped index of the exponential), in the same order, so the two differ only by the device's exp.
 * Window rows stay within the image and the uploaded rows; columns are clipped, or wrap in panorama
 * mode. */
#ifndef CL_DISABLE_PixelChromaticAberration
__kernel void MP_calcPixelChromaticAberration(const uint sizex, const uint sizey, __global unsigned short* source,
                                              __global unsigned short* dest, __global struct Params* params)
{
    const int x = (int)get_global_id(0);
    const int yb = (int)get_global_id(1);
    const int width = (int)sizex;
    const int rows = (int)sizey;
    if (x >= width || yb >= rows)
        return;
    const int y = yb + params->y_offset;
    const int height = params->height;
    const size_t o = ((size_t)yb * sizex + x) * 3;

    const int radius = MP_twChromaRadius(params->p[0][0], params->previewscalingfactor,
                                         params->unit_kernel_multiplier);
    const float power = params->p[1][0] * 20.0f;
    const float scale = MP_twChromaSpatialScale(radius);
    const int wr = MP_twChromaLumWeight(params->lumr);
    const int wg = MP_twChromaLumWeight(params->lumg);
    const int wb = MP_twChromaLumWeight(params->lumb);
    const int r0 = source[o], g0 = source[o + 1], b0 = source[o + 2];
    const int l0 = MP_twChromaLuminance(wr, wg, wb, r0, g0, b0);
    const float s[3] = {(float)r0 * MP_COLOUR_INV65535, (float)g0 * MP_COLOUR_INV65535,
                        (float)b0 * MP_COLOUR_INV65535};

    const int mode = MP_twLayerMode(params->p[2][0]);
    const float opacity = params->p[2][1] * 0.01f;
    const int shapes = params->geometry_needed != 0;
    const int blend = mode > 0 || opacity < 1.0f || shapes;
    const int panorama = params->panoramamode != 0;
    float g = 1.0f;
    if (shapes)
        g = MP_twGeometryOpacity(x, y, width, height, params->p[3], panorama);
    if (blend && g <= 0.0f) {
        for (int c = 0; c < 3; ++c)
            dest[o + c] = (unsigned short)(MP_twUnit(s[c]) * 65535.0f);
        return;
    }

    const int y1 = max(max(-radius, -y), -yb);
    const int y2 = min(min(radius, height - 1 - y), rows - 1 - yb);
    float sum = 0.0f;
    float weights = 0.0f;
    for (int ky = y1; ky <= y2; ++ky) {
        const int l = MP_twChromaReach(params->lx[MP_MAX_KERNEL_HEIGHT + ky]);
        __global const unsigned short* row = source + (size_t)(yb + ky) * sizex * 3;
        const int x1 = panorama ? -l : max(-l, -x);
        const int x2 = panorama ? l : min(l, width - 1 - x);
        for (int kx = x1; kx <= x2; ++kx) {
            int c = x + kx;
            if (panorama) {
                c %= width;
                if (c < 0)
                    c += width;
            }
            __global const unsigned short* p = row + 3 * c;
            const int r1 = p[0], g1 = p[1], b1 = p[2];
            const int l1 = MP_twChromaLuminance(wr, wg, wb, r1, g1, b1);
            const float spatial = MP_twExp(-(float)MP_twChromaSpatialIndex(kx * kx + ky * ky, scale) / 65535.0f);
            const float w = spatial * MP_twChromaRangeWeight(l1 - l0);
            sum += w * (float)MP_twChromaDifference(r0, g0, b0, r1, g1, b1);
            weights += w;
        }
    }
    const float k = MP_twChromaDeviation(sum, weights, power);

    if (!blend) {
        dest[o] = (unsigned short)MP_twChromaMix16(r0, l0, k);
        dest[o + 1] = (unsigned short)MP_twChromaMix16(g0, l0, k);
        dest[o + 2] = (unsigned short)MP_twChromaMix16(b0, l0, k);
        return;
    }
    float e[3];
    for (int c = 0; c < 3; ++c)
        e[c] = MP_twChromaMixUnit(s[c], l0, k);
    MP_calcLayerMethodOpacity(s, e, mode, opacity);
    if (g < 1.0f)
        MP_calcGeometryMethodBlend(s, e, g);
    for (int c = 0; c < 3; ++c)
        dest[o + c] = (unsigned short)(MP_twUnit(e[c]) * 65535.0f);
}
#endif

/* Colour space conversion by the matrices of blocks 3 and 4 in the processor's fixed point. */
#ifndef CL_DISABLE_PixelColorSpaceConversion
__kernel void MP_calcPixelColorSpaceConversion(const uint sizex, const uint sizey, __global unsigned short* source,
                                               __global unsigned short* dest, __global struct Params* params)
{
    const uint x = get_global_id(0);
    const uint y = get_global_id(1);
    if (x >= sizex || y >= sizey)
        return;
    const size_t o = ((size_t)y * sizex + x) * 3;
    int m1[9];
    int m2[9];
    for (int i = 0; i < 9; ++i) {
        m1[i] = MP_twSpaceCoefficient(params->p[3][i]);
        m2[i] = MP_twSpaceCoefficient(params->p[4][i]);
    }
    int out[3];
    MP_twSpaceConvert(m1, m2, source[o], source[o + 1], source[o + 2], out);
    dest[o] = (unsigned short)out[0];
    dest[o + 1] = (unsigned short)out[1];
    dest[o + 2] = (unsigned short)out[2];
}
#endif
