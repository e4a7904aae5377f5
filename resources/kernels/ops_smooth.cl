/* Smoothing operators on OpenCL: the radial blur. One work item per pixel, x = global id 0, y = global id 1;
 * the radial blur always receives the whole image, so its rows are the image's. Source and dest are
 * interleaved 16-bit RGB, sizex pixels a row; the kernels never write their source. A CL_DISABLE_Pixel
 * switch with the operator's name leaves its kernel out of the program. */

#define MP_SMOOTH_INV65535 1.5259022e-05f

/* Radial blur: the processor's walk along the arc of radial_twin.h, with the sine table's entries computed
 * per sample instead of looked up, and a bounds test on every sample (the processor leaves it out near the
 * centre, where no sample can leave the image). The sum, the mean and the fallback to the source when no
 * sample lies inside are the processor's; block 2 is the layer control, block 3 the shapes. */
#ifndef CL_DISABLE_PixelRadialBlur
__kernel void MP_calcPixelRadialBlur(const uint sizex, const uint sizey, __global unsigned short* source,
                                     __global unsigned short* dest, __global struct Params* params)
{
#pragma OPENCL FP_CONTRACT OFF /* positions as the processor computes them */
    const int x = (int)get_global_id(0);
    const int y = (int)get_global_id(1);
    const int width = (int)sizex;
    const int height = (int)sizey;
    if (x >= width || y >= height)
        return;
    const size_t o = ((size_t)y * sizex + x) * 3;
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
            dest[o + c] = (unsigned short)MP_twHdTo16(s[c]);
        return;
    }

    const float halfW = (float)width * 0.5f;
    const float halfH = (float)height * 0.5f;
    const float rx = (float)x - halfW;
    const float ry = (float)y - halfH;
    const float f = sqrt(rx * rx + ry * ry);
    const int count = MP_twRadialSamples(params->p[0][0], params->previewscalingfactor);
    const uint step = (uint)MP_twRadialStepUnits(params->p[1][0], params->previewscalingfactor);
    uint angle = (uint)MP_twRadialStartUnits(rx, ry);
    uint sum[3] = {0, 0, 0};
    int n = 0;
    for (int k = 0; k < count; ++k, angle += step) {
        const int i = MP_twRadialIndex(angle);
        const int sx = MP_twRadialColumn(halfW, f, MP_twRadialTableSine(i));
        const int sy = MP_twRadialRow(halfH, f, MP_twRadialTableSine(MP_twRadialCosineIndex(i)));
        if (sx < 0 || sx >= width || sy < 0 || sy >= height)
            continue;
        __global const unsigned short* p = source + ((size_t)sy * sizex + sx) * 3;
        sum[0] += p[0];
        sum[1] += p[1];
        sum[2] += p[2];
        ++n;
    }
    float e[3] = {s[0], s[1], s[2]};
    if (n > 0) {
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
        dest[o + c] = (unsigned short)MP_twHdTo16(e[c]);
}
#endif
