/* Luma non-local means denoise and sharpen: one work item per pixel, the window and patch arithmetic of
 * denoise_hd_twin.h in the processor's order. Where the window and its patches lie inside the image the
 * patch taps are weighed by their normalised weights; near a border the patch is clipped to the image,
 * only candidates whose clipped patch stays inside count, and the distance divides by the clipped weight
 * sum. Rows are limited to the uploaded piece as well (it holds 80 rows around its stripe, more than any
 * window reaches). The masking curve is block 2, the layer control block 3, the shapes block 4. */

/* |v| as an int (the built-in abs of OpenCL C returns an unsigned value). */
int MP_hdAbs(int v) { return v < 0 ? -v : v; }

float MP_hdLuminance(__global const unsigned short* p, float lr, float lg, float lb)
{
    const float r = (float)p[0] * MP_HD_INV65535;
    const float g = (float)p[1] * MP_HD_INV65535;
    const float b = (float)p[2] * MP_HD_INV65535;
    return lg * g + lr * r + lb * b;
}

void MP_hdLumaPixel(const uint sizex, const uint sizey, __global unsigned short* source,
                    __global unsigned short* dest, __global struct Params* params, const int sharpen)
{
#pragma OPENCL FP_CONTRACT OFF /* sums and mixes as the processor computes them */
    const int x = (int)get_global_id(0);
    const int yb = (int)get_global_id(1);
    const int width = (int)sizex;
    if (x >= width || yb >= (int)sizey)
        return;
    const int y = yb + params->y_offset;
    const int height = params->height;
    /* Image rows this piece holds. */
    const int top = max(0, params->y_offset);
    const int bottom = min(height - 1, params->y_offset + (int)sizey - 1);
    const size_t W = (size_t)sizex;
    __global const unsigned short* piece = source - (size_t)params->y_offset * W * 3;
    const size_t o = ((size_t)yb * W + x) * 3;
    const float lr = params->lumr, lg = params->lumg, lb = params->lumb;
    const float c[3] = {(float)source[o] * MP_HD_INV65535, (float)source[o + 1] * MP_HD_INV65535,
                        (float)source[o + 2] * MP_HD_INV65535};

    const int mode = MP_twLayerMode(params->p[3][0]);
    const float opacity = params->p[3][1] * 0.01f;
    const int shapes = params->geometry_needed != 0;
    const int blend = mode > 0 || opacity < 1.0f || shapes;
    float g = 1.0f;
    if (shapes)
        g = MP_twGeometryOpacity(x, y, width, height, params->p[4], params->panoramamode != 0);
    if (blend && g <= 0.0f) {
        for (int k = 0; k < 3; ++k)
            dest[o + k] = (unsigned short)MP_twHdTo16(c[k]);
        return;
    }

    const int index = MP_twHdQualityIndex(params->p[1][0]);
    const int K = MP_twHdPatch(index);
    const int L = index + 1;
    const float h = MP_twHdNoiseWidth(params->p[0][0], params->previewscalingfactor, MP_HD_LUMA_FACTOR);
    const float inverse = 1.0f / (h * h);
    const int reach = L + K;
    float aw = 0.0f;
    float ac[3] = {0.0f, 0.0f, 0.0f};

    if (y - reach >= top && y + reach <= bottom && width - reach > reach && x >= reach && x < width - reach) {
        /* The full patch in row order, weights scaled so that a distance lands on the 0..65535 scale. */
        float tw[13];
        int tkx[13], tky[13];
        int n = 0;
        float sum = 0.0f;
        for (int ky = -K; ky <= K; ++ky) {
            const int line = K - MP_hdAbs(ky);
            for (int kx = -line; kx <= line; ++kx, ++n) {
                tw[n] = MP_twHdTapWeight(kx, ky);
                tkx[n] = kx;
                tky[n] = ky;
                sum += tw[n];
            }
        }
        for (int k = 0; k < n; ++k)
            tw[k] *= 65535.0f / sum;
        for (int oy = -L; oy <= L; ++oy) {
            const int r = L - MP_hdAbs(oy);
            for (int ox = -r; ox <= r; ++ox) {
                float d = 0.0f;
                for (int k = 0; k < n; ++k) {
                    const float own =
                        MP_hdLuminance(piece + ((size_t)(y + tky[k]) * W + x + tkx[k]) * 3, lr, lg, lb);
                    const float other = MP_hdLuminance(
                        piece + ((size_t)(y + oy + tky[k]) * W + x + ox + tkx[k]) * 3, lr, lg, lb);
                    const float e = other - own;
                    d += tw[k] * e * e;
                }
                const float w = MP_twHdWeight(MP_twHdWeightIndex(d), inverse);
                __global const unsigned short* q = piece + ((size_t)(y + oy) * W + x + ox) * 3;
                aw += w;
                for (int k = 0; k < 3; ++k)
                    ac[k] += w * ((float)q[k] * MP_HD_INV65535);
            }
        }
    } else {
        const int kx0 = max(-K, -x), kx1 = min(K, width - 1 - x);
        const int ky0 = max(-K, top - y), ky1 = min(K, bottom - y);
        const int ly0 = max(top, y + ky0 - L) - (y + ky0);
        const int ly1 = min(bottom, y + ky1 + L) - (y + ky1);
        for (int j = ly0; j <= ly1; ++j) {
            const int line = L - MP_hdAbs(j);
            const int dx0 = max(0, x + kx0 - line) - (x + kx0);
            const int dx1 = min(width - 1, x + kx1 + line) - (x + kx1);
            for (int dx = dx0; dx <= dx1; ++dx) {
                float sw = 0.0f, sd = 0.0f;
                for (int ky = ky0; ky <= ky1; ++ky) {
                    const int kline = K - MP_hdAbs(ky);
                    for (int kx = max(kx0, -kline); kx <= min(kx1, kline); ++kx) {
                        const float w = MP_twHdTapWeight(kx, ky);
                        const float own =
                            MP_hdLuminance(piece + ((size_t)(y + ky) * W + x + kx) * 3, lr, lg, lb);
                        const float other = MP_hdLuminance(
                            piece + ((size_t)(y + j + ky) * W + x + dx + kx) * 3, lr, lg, lb);
                        const float e = other - own;
                        sw += w;
                        sd += w * e * e;
                    }
                }
                const float w = MP_twHdWeight(MP_twHdWeightIndex(65535.0f / sw * sd), inverse);
                __global const unsigned short* q = piece + ((size_t)(y + j) * W + x + dx) * 3;
                aw += w;
                for (int k = 0; k < 3; ++k)
                    ac[k] += w * ((float)q[k] * MP_HD_INV65535);
            }
        }
    }

    float r[3];
    if (sharpen) {
        const float v = MP_recordCurve(MP_twHdCurveIndex(lg * c[1] + lr * c[0] + lb * c[2]), params);
        for (int k = 0; k < 3; ++k)
            r[k] = MP_twHdSharpened(c[k], (1.0f / aw) * ac[k], MP_HD_OVERSHOOT) * v + (1.0f - v) * c[k];
    } else {
        const float e = MP_recordCurve(MP_twHdCurveIndex(lr * c[0] + lg * c[1] + lb * c[2]), params);
        for (int k = 0; k < 3; ++k)
            r[k] = (1.0f - e) * c[k] + (e / aw) * ac[k];
    }
    if (blend) {
        MP_calcLayerMethodOpacity(c, r, mode, opacity);
        MP_calcGeometryMethodBlend(c, r, g);
    }
    for (int k = 0; k < 3; ++k)
        dest[o + k] = (unsigned short)MP_twHdTo16(r[k]);
}

#ifndef CL_DISABLE_PixelDeNoiseLumHD
__kernel void MP_calcPixelDeNoiseLumHD(const uint sizex, const uint sizey, __global unsigned short* source,
                                       __global unsigned short* dest, __global struct Params* params)
{
    MP_hdLumaPixel(sizex, sizey, source, dest, params, 0);
}
#endif

#ifndef CL_DISABLE_PixelHDLumSharpen
__kernel void MP_calcPixelHDLumSharpen(const uint sizex, const uint sizey, __global unsigned short* source,
                                       __global unsigned short* dest, __global struct Params* params)
{
    MP_hdLumaPixel(sizex, sizey, source, dest, params, 1);
}
#endif
