/* Painting operators on OpenCL: the pencil drawing and the warp streaks. One work item per pixel:
 * x = global id 0, y = global id 1 within the uploaded rows (image row y + params->y_offset); source and
 * dest are interleaved 16-bit RGB, sizex pixels a row. The per-pixel maths is that of the processor
 * drivers (sketch_twin.h, chromatic_twin.h); the kernels never write their source. A CL_DISABLE_Pixel switch with the
 * operator's name leaves its kernel out of the program. */

/* Pencil drawing: the luminance of every footprint sample and the powers are computed per sample by the
 * processor's table formulas; rows stay within the image and the uploaded rows, columns are clipped or
 * wrap in panorama mode. The masking curve is block 2, the layer control block 3, the shapes block 4. */
#ifndef CL_DISABLE_PixelPencilPaint
__kernel void MP_calcPixelPencilPaint(const uint sizex, const uint sizey, __global unsigned short* source,
                                      __global unsigned short* dest, __global struct Params* params)
{
#pragma OPENCL FP_CONTRACT OFF /* the path length and the mix as the processor computes them */
    const int x = (int)get_global_id(0);
    const int yb = (int)get_global_id(1);
    const int width = (int)sizex;
    const int rows = (int)sizey;
    if (x >= width || yb >= rows)
        return;
    const int y = yb + params->y_offset;
    const int height = params->height;
    const size_t o = ((size_t)yb * sizex + x) * 3;

    const int reach = MP_twPencilReach(params->previewscalingfactor, params->unit_kernel_multiplier);
    const float power = MP_twPencilPower(params->p[0][0]);
    const float hardness = MP_twPencilHardness(params->p[1][0]);
    const int wr = MP_twChromaLumWeight(params->lumr);
    const int wg = MP_twChromaLumWeight(params->lumg);
    const int wb = MP_twChromaLumWeight(params->lumb);
    const int l0 = MP_twChromaLuminance(wr, wg, wb, source[o], source[o + 1], source[o + 2]);
    const float s[3] = {(float)source[o] * MP_SKETCH_INV65535, (float)source[o + 1] * MP_SKETCH_INV65535,
                        (float)source[o + 2] * MP_SKETCH_INV65535};

    const int mode = MP_twLayerMode(params->p[3][0]);
    const float opacity = params->p[3][1] * 0.01f;
    const int shapes = params->geometry_needed != 0;
    const int blend = mode > 0 || opacity < 1.0f || shapes;
    const int panorama = params->panoramamode != 0;
    float g = 1.0f;
    if (shapes)
        g = MP_twGeometryOpacity(x, y, width, height, params->p[4], panorama);
    if (blend && g <= 0.0f) {
        for (int c = 0; c < 3; ++c)
            dest[o + c] = (unsigned short)(MP_twUnit(s[c]) * 65535.0f);
        return;
    }

    const int y1 = max(max(-reach, -y), -yb);
    const int y2 = min(min(reach, height - 1 - y), rows - 1 - yb);
    float sum = 0.0f;
    int count = 0;
    for (int ky = y1; ky <= y2; ++ky) {
        const int n = MP_twSketchHalfWidth(params->lx[MP_MAX_KERNEL_HEIGHT + ky]);
        __global const unsigned short* row = source + (size_t)(yb + ky) * sizex * 3;
        const int x1 = panorama ? -n : max(-n, -x);
        const int x2 = panorama ? n : min(n, width - 1 - x);
        for (int kx = x1; kx <= x2; ++kx) {
            int c = x + kx;
            if (panorama) {
                c %= width;
                if (c < 0)
                    c += width;
            }
            __global const unsigned short* p = row + 3 * c;
            sum += MP_twPencilDifference(MP_twChromaLuminance(wr, wg, wb, p[0], p[1], p[2]) - l0, power);
        }
        count += x2 >= x1 ? x2 - x1 + 1 : 0;
    }
    const int index = MP_twPencilStrengthIndex(count > 0 ? sum / (float)count : 0.0f);
    const float f = index < 0 ? 0.0f : MP_twPencilStrengthAt(index, hardness);
    const float v = MP_recordCurve(l0, params);

    if (!blend) {
        const float paper = (1.0f - f) * 65535.0f * v;
        for (int c = 0; c < 3; ++c) {
            const float w = (float)source[o + c] * (1.0f - v) + paper;
            dest[o + c] = (unsigned short)(w > 0.0f ? (w < 65535.0f ? w : 65535.0f) : 0.0f);
        }
        return;
    }
    float e[3];
    for (int c = 0; c < 3; ++c)
        e[c] = MP_twPencilEffect(s[c], f, v, 0);
    MP_calcLayerMethodOpacity(s, e, mode, opacity);
    if (g < 1.0f)
        MP_calcGeometryMethodBlend(s, e, g);
    for (int c = 0; c < 3; ++c)
        dest[o + c] = (unsigned short)(MP_twUnit(e[c]) * 65535.0f);
}
#endif

/* Warp streaks: the same integer path sums and the mask curve from the record's spline at the processor's
 * table index. It reads the whole image (the run-kernel operation uploads it as one piece). The masking
 * curve is block 3, the layer control block 4, the shapes block 5. */
#ifndef CL_DISABLE_PixelWarp
__kernel void MP_calcPixelWarp(const uint sizex, const uint sizey, __global unsigned short* source,
                               __global unsigned short* dest, __global struct Params* params)
{
#pragma OPENCL FP_CONTRACT OFF /* the path length and the mix as the processor computes them */
    const int x = (int)get_global_id(0);
    const int yb = (int)get_global_id(1);
    const int width = (int)sizex;
    if (x >= width || yb >= (int)sizey)
        return;
    const int y = yb + params->y_offset;
    const int height = params->height;
    const size_t o = ((size_t)yb * sizex + x) * 3;
    const float s[3] = {(float)source[o] * MP_SKETCH_INV65535, (float)source[o + 1] * MP_SKETCH_INV65535,
                        (float)source[o + 2] * MP_SKETCH_INV65535};

    const int mode = MP_twLayerMode(params->p[4][0]);
    const float opacity = params->p[4][1] * 0.01f;
    const int shapes = params->geometry_needed != 0;
    const int blend = mode > 0 || opacity < 1.0f || shapes;
    float g = 1.0f;
    if (shapes)
        g = MP_twGeometryOpacity(x, y, width, height, params->p[5], params->panoramamode != 0);
    if (blend && g <= 0.0f) {
        for (int c = 0; c < 3; ++c)
            dest[o + c] = (unsigned short)(MP_twUnit(s[c]) * 65535.0f);
        return;
    }

    const int path = MP_twWarpPath(params->p[0][0]);
    const float glow = MP_twUnit(params->p[1][0]);
    const float cx = MP_twWarpCentre(params->p[2][0], width);
    const float cy = MP_twWarpCentre(params->p[2][1], height);
    const float diagonal = sqrt((float)width * (float)width + (float)height * (float)height);
    const float fx = (float)x, fy = (float)y;
    const float d = sqrt((cx - fx) * (cx - fx) + (cy - fy) * (cy - fy));
    const int count = MP_twWarpCount(path, diagonal, d);
    const float step = (float)path * 0.0003f / (float)count;
    unsigned int sums[3];
    MP_twWarpPathSums(source, width, x, yb, cx, cy - (float)params->y_offset, count, step, sums);

    const float luminance = s[0] * params->lumr + s[1] * params->lumg + s[2] * params->lumb;
    const float m = MP_recordCurve(MP_twWarpMaskIndex(luminance), params);
    float e[3];
    for (int c = 0; c < 3; ++c)
        e[c] = (1.0f - m) * s[c] + m * MP_twWarpStreak(MP_twWarpMean(sums[c], count), s[c], glow);
    if (blend) {
        MP_calcLayerMethodOpacity(s, e, mode, opacity);
        if (g < 1.0f)
            MP_calcGeometryMethodBlend(s, e, g);
    }
    for (int c = 0; c < 3; ++c)
        dest[o + c] = (unsigned short)(MP_twUnit(e[c]) * 65535.0f);
}
#endif
