/* Colour clouds and banding removal: one work item per pixel, the footprint walk and the arithmetic of
 * clouds_twin.h in the processor's order. Without blending the centre luminance is the 14-bit one and the
 * colours stay on the 16-bit scale; with blending the centre comes from the float colour and the result
 * goes through the layer control and the shapes. Rows outside the uploaded piece are never read (it holds
 * the footprint's rows around its stripe). The masking curve is block 2, the layer control block 3, the
 * shapes block 4. */

void MP_cloudsPixel(const uint sizex, const uint sizey, __global unsigned short* source,
                    __global unsigned short* dest, __global struct Params* params, const int clouds)
{
#pragma OPENCL FP_CONTRACT OFF /* sums and mixes as the processor computes them */
    const int x = (int)get_global_id(0);
    const int yb = (int)get_global_id(1);
    const int width = (int)sizex;
    if (x >= width || yb >= (int)sizey)
        return;
    const int y = yb + params->y_offset;
    const int height = params->height;
    const int top = max(0, params->y_offset);
    const int bottom = min(height - 1, params->y_offset + (int)sizey - 1);
    const size_t W = (size_t)sizex;
    __global const unsigned short* piece = source - (size_t)params->y_offset * W * 3;
    const size_t o = ((size_t)yb * W + x) * 3;
    const int panorama = params->panoramamode != 0;

    const int mode = MP_twLayerMode(params->p[3][0]);
    const float opacity = params->p[3][1] * 0.01f;
    const int shapes = params->geometry_needed != 0;
    const int blend = mode > 0 || opacity < 1.0f || shapes;
    const float s[3] = {(float)source[o] * MP_CLOUDS_INV65535, (float)source[o + 1] * MP_CLOUDS_INV65535,
                        (float)source[o + 2] * MP_CLOUDS_INV65535};
    float g = 1.0f;
    if (shapes)
        g = MP_twGeometryOpacity(x, y, width, height, params->p[4], panorama);
    if (blend && g <= 0.0f) {
        for (int k = 0; k < 3; ++k)
            dest[o + k] = (unsigned short)MP_twHdTo16(s[k]);
        return;
    }

    const int wr = MP_twCloudsWeight14(params->lumr);
    const int wg = MP_twCloudsWeight14(params->lumg);
    const int wb = MP_twCloudsWeight14(params->lumb);
    const float plane[3] = {(float)wr / 16384.0f, (float)wg / 16384.0f, (float)wb / 16384.0f};
    int centre;
    float l;
    if (blend) {
        l = params->lumr * s[0] + params->lumg * s[1] + params->lumb * s[2];
        centre = MP_twCloudsToInt(l * 65535.0f, 0, 65535);
    } else {
        centre = MP_twCloudsLuminance(wr, wg, wb, source[o], source[o + 1], source[o + 2]);
        l = (float)centre;
    }

    /* Radius and lattice step of the walk. */
    const int r0 = MP_twCloudsToInt(params->p[0][0] * MP_CLOUDS_RADIUS_SCALE * params->previewscalingfactor *
                                        params->unit_kernel_multiplier,
                                    0, MP_CLOUDS_MAX_REACH);
    const int loopstep = params->loopstep < 1 ? 1 : (params->loopstep > 500 ? 500 : params->loopstep);
    const int t = max(1, MP_calcLoopstep(loopstep, r0, params->gpu_loopstep_mulitplier));
    int radius = r0 - r0 % t;
    if (radius < 1)
        radius = 1;
    const float scale = MP_twCloudsSpatialScale(radius);

    float sw = 0.0f, sr = 0.0f, sg = 0.0f, sb = 0.0f, sd = 0.0f;
    int dy = -radius;
    if (y + dy < 0)
        dy = panorama ? -y : dy + t * ((-(y + dy) + t - 1) / t);
    const int dyLast = min(radius, height - 1 - y);
    for (; dy <= dyLast; dy += t) {
        if (y + dy < top || y + dy > bottom)
            continue;
        __global const unsigned short* row = piece + (size_t)(y + dy) * W * 3;
        const int stored = params->lx[MP_MAX_KERNEL_HEIGHT + dy];
        const int reach = stored < 0 ? 0 : (stored > MP_CLOUDS_MAX_REACH ? MP_CLOUDS_MAX_REACH : stored);
        int dx = -reach;
        int column = x - reach;
        int last = reach;
        if (panorama) {
            column %= width;
            if (column < 0)
                column += width;
        } else {
            if (x + dx < 0)
                dx += t * ((-(x + dx) + t - 1) / t);
            column = x + dx;
            last = min(reach, width - 1 - x);
        }
        for (; dx <= last; dx += t) {
            __global const unsigned short* p = row + (size_t)column * 3;
            const int lum = MP_twCloudsLuminance(wr, wg, wb, p[0], p[1], p[2]);
            const int d = lum > centre ? lum - centre : centre - lum;
            const float spatial = MP_twExp(-(float)MP_twCloudsSpatialIndex(dx * dx + dy * dy, scale) / 65535.0f);
            const float w = spatial * MP_twCloudsRange(d, MP_CLOUDS_RANGE_OFFSET);
            sw += w;
            sr += w * (float)p[0];
            sg += w * (float)p[1];
            sb += w * (float)p[2];
            sd += w * (float)d;
            column += t;
            if (panorama && column >= width)
                column %= width;
        }
    }

    /* A walk that found no weight keeps the source (through the blend when there is one). */
    if (!(sw > 0.0f) && !blend) {
        for (int k = 0; k < 3; ++k)
            dest[o + k] = source[o + k];
        return;
    }
    float res[3] = {s[0], s[1], s[2]};
    if (sw > 0.0f) {
        /* The effect on the scale of the colours: 16-bit without blending, 0..1 with it. */
        const float unit = blend ? 1.0f : 65535.0f;
        const float c[3] = {blend ? s[0] : (float)source[o], blend ? s[1] : (float)source[o + 1],
                            blend ? s[2] : (float)source[o + 2]};
        const float inv = 1.0f / sw, toUnit = unit / 65535.0f;
        const float m[3] = {sr * inv * toUnit, sg * inv * toUnit, sb * inv * toUnit};
        const float strength = MP_twCloudsStrength(params->p[1][0], clouds);
        const float b = MP_twCloudsShare(MP_twCloudsShareIndex(sd, inv), strength, clouds);
        float e[3];
        for (int k = 0; k < 3; ++k)
            e[k] = b * c[k] + (1.0f - b) * m[k];
        if (clouds) {
            const float le = blend ? params->lumr * e[0] + params->lumg * e[1] + params->lumb * e[2]
                                   : plane[0] * e[0] + plane[1] * e[1] + plane[2] * e[2];
            const float q = l / (le + MP_CLOUDS_GUARD * unit);
            for (int k = 0; k < 3; ++k)
                e[k] = MP_twMin(e[k] * q, unit);
        }
        const float mu = MP_recordCurve(centre, params);

        if (!blend) {
            for (int k = 0; k < 3; ++k) {
                float v = (1.0f - mu) * c[k] + mu * e[k];
                v = v > 0.0f ? v : 0.0f;
                v = v < 65535.0f ? v : 65535.0f;
                dest[o + k] = (unsigned short)v;
            }
            return;
        }
        for (int k = 0; k < 3; ++k)
            res[k] = mu * e[k] + (1.0f - mu) * c[k];
    }
    MP_calcLayerMethodOpacity(s, res, mode, opacity);
    if (g < 1.0f)
        MP_calcGeometryMethodBlend(s, res, g);
    for (int k = 0; k < 3; ++k)
        dest[o + k] = (unsigned short)MP_twHdTo16(res[k]);
}

#ifndef CL_DISABLE_PixelColorClouds
__kernel void MP_calcPixelColorClouds(const uint sizex, const uint sizey, __global unsigned short* source,
                                      __global unsigned short* dest, __global struct Params* params)
{
    MP_cloudsPixel(sizex, sizey, source, dest, params, 1);
}
#endif

#ifndef CL_DISABLE_PixelDeNoiseBanding
__kernel void MP_calcPixelDeNoiseBanding(const uint sizex, const uint sizey, __global unsigned short* source,
                                         __global unsigned short* dest, __global struct Params* params)
{
    MP_cloudsPixel(sizex, sizey, source, dest, params, 0);
}
#endif
