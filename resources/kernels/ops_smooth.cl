/* Smoothing operators on OpenCL: the radial blur. One work item per pixel: x = global id 0, y = global id 1
 * within the uploaded rows (image row y + params->y_offset; the radial blur always receives the whole
 * image); source and dest are interleaved 16-bit RGB, sizex pixels a row. The kernels never write their
 * source. A CL_DISABLE_Pixel switch with the operator's name leaves its kernel out of the program. */

#define MP_SMOOTH_INV65535 1.5259022e-05f

/* Radial blur: the sample count and the turn per sample of radial_twin.h; per sample the exact angle
 * atan2(y', x') + k J - pi / 2 with the device's sine and cosine and a bounds test. The processor takes
 * its angles in fixed point from a sine table and tests bounds only far from the centre, so the two
 * can differ where a sample lands on the other side of a pixel edge. */
#ifndef CL_DISABLE_PixelRadialBlur
__kernel void MP_calcPixelRadialBlur(const uint sizex, const uint sizey, __global unsigned short* source,
                                     __global unsigned short* dest, __global struct Params* params)
{
    const int x = (int)get_global_id(0);
    const int yb = (int)get_global_id(1);
    const int width = (int)sizex;
    const int height = (int)sizey;
    if (x >= width || yb >= height)
        return;
    const int y = yb + params->y_offset;
    const size_t o = ((size_t)yb * sizex + x) * 3;
    const float s[3] = {(float)source[o] * MP_SMOOTH_INV65535, (float)source[o + 1] * MP_SMOOTH_INV65535,
                        (float)source[o + 2] * MP_SMOOTH_INV65535};

    const int mode = MP_twLayerMode(params->p[2][0]);
    const float opacity = params->p[2][1] * 0.01f;
    const int shapes = params->geometry_needed != 0;
    const int blend = mode > 0 || opacity < 1.0f || shapes;
    float g = 1.0f;
    if (shapes)
        g = MP_twGeometryOpacity(x, y, width, height, params->p[3], params->panoramamode != 0);
    if (blend && g <= 0.0f) {
        for (int c = 0; c < 3; ++c)
            dest[o + c] = (unsigned short)(MP_twUnit(s[c]) * 65535.0f);
        return;
    }

    const float hx = (float)width * 0.5f;
    const float hy = (float)height * 0.5f;
    const float rx = (float)x - hx;
    const float ry = (float)yb - hy;
    const float f = sqrt(rx * rx + ry * ry);
    const int count = MP_twRadialSamples(params->p[0][0], params->previewscalingfactor);
    const float step = MP_twRadialStep(params->p[1][0], params->previewscalingfactor);
    const float start = atan2(ry, rx) - 1.5707964f;
    uint sum[3] = {0, 0, 0};
    int n = 0;
    for (int k = 0; k < count; ++k) {
        const float a = start + (float)k * step;
        const int sx = (int)(hx - sin(a) * f);
        const int sy = (int)(cos(a) * f + hy);
        if (sx < 0 || sx >= width || sy < 0 || sy >= height)
            continue;
        __global const unsigned short* p = source + ((size_t)sy * sizex + sx) * 3;
        sum[0] += p[0];
        sum[1] += p[1];
        sum[2] += p[2];
        ++n;
    }
    float e[3];
    if (n == 0) {
        e[0] = s[0];
        e[1] = s[1];
        e[2] = s[2];
    } else {
        const float scale = (1.0f / 65535.0f) / (float)n;
        for (int c = 0; c < 3; ++c)
            e[c] = (float)sum[c] * scale;
    }
    if (blend) {
        MP_calcLayerMethodOpacity(s, e, mode, opacity);
        if (g < 1.0f)
            MP_calcGeometryMethodBlend(s, e, g);
    }
    for (int c = 0; c < 3; ++c)
        dest[o + c] = (unsigned short)(MP_twUnit(e[c]) * 65535.0f);
}
#endif
