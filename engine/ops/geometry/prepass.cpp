// Preparation of a freshly loaded image in one pass over its pixels: a luminance smoothing of flat areas,
// a desaturation of the shadows toward their own grey, white-balance gains and two 3 x 3 colour matrices.
// The exposure model runs it in place on its image; every band reads only the source and writes the
// engine's scratch image, which is copied back at the end.
//
// Controls (filled by the caller, none is a catalogue control): p[0] smoothing strength k (below 0 no
// smoothing), p[1] shadow desaturation a, p[2] white values of red, green and blue, p[3] and p[4] the
// matrices M1 and M2, row-major. Channels are floats on the 0..65535 scale throughout.

#include <cmath>
#include <cstddef>

#include "engine/core/codes.h"
#include "engine/core/params.h"
#include "engine/core/services/mirror.h"
#include "engine/core/settings/record.h"
#include "engine/ops/geometry/drivers.h"
#include "engine/ops/geometry/frame.h"

namespace prepass {

struct State : MP_BandState {
    bool smooth = false;
    float rangeFactor = 0.0f;  // 1 + 10 (1 - k^4), per 65535 of luminance range
    float mix = 0.0f;          // g = k^0.25
    float desaturation = 0.0f; // a
    unsigned fixedR = 0, fixedG = 0, fixedB = 0;  // neighbour luminance weights of 16383 (at most 16383 each)
    float lumr = 0.0f, lumg = 0.0f, lumb = 0.0f;
    // M2 M1 diag(gains): the white gains m - w and both matrices folded into one, since they are linear
    // and applied one after the other.
    float matrix[9] = {};
    bool panorama = false;
};

// (wG G + wB B + wR R) >> 14 with the weights held to 16383, so the sum stays inside 32 unsigned bits.
inline int neighbourLuminance(const State& s, const unsigned short* p)
{
    return static_cast<int>((s.fixedG * p[1] + s.fixedB * p[2] + s.fixedR * p[0]) >> 14);
}

void prepareBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const int width = s.width, height = s.height;
    const size_t rowLength = static_cast<size_t>(width) * 3;
    for (int y = t.first_row; y < t.end_row; ++y) {
        const unsigned short* in = s.source + rowLength * y;
        unsigned short* out = s.destination + rowLength * y;
        const int top = y > 0 ? y - 1 : y, bottom = y + 1 < height ? y + 1 : y;
        for (int x = 0; x < width; ++x) {
            float c[3] = {static_cast<float>(in[3 * x]), static_cast<float>(in[3 * x + 1]),
                          static_cast<float>(in[3 * x + 2])};
            if (s.smooth) {
                // Range, mean and count of the neighbours' luminance over the 3 x 3 window (rows and
                // columns outside the image left out; columns wrap in panorama mode).
                int lo = 1 << 30, hi = 0, sum = 0, n = 0;
                for (int yy = top; yy <= bottom; ++yy) {
                    const unsigned short* row = s.source + rowLength * yy;
                    for (int dx = -1; dx <= 1; ++dx) {
                        int xx = x + dx;
                        if (xx < 0 || xx >= width) {
                            if (!s.panorama || width < 3)
                                continue;
                            xx = xx < 0 ? width - 1 : 0;
                        }
                        const int l = neighbourLuminance(s, row + 3 * xx);
                        lo = l < lo ? l : lo;
                        hi = l > hi ? l : hi;
                        sum += l;
                        ++n;
                    }
                }
                if (hi - lo > 0) {
                    const float l0 = std::trunc(s.lumr * c[0] + s.lumg * c[1] + s.lumb * c[2]);
                    float K = s.rangeFactor * static_cast<float>(hi - lo) * MP_INV65535;
                    K = K < 1.0f ? K : 1.0f;
                    const float q = 1.0f - K;
                    const float ratio = (static_cast<float>(sum) / static_cast<float>(n) * MP_INV65535) /
                                        (l0 * MP_INV65535 + 0.001f);
                    // (1 - g) X + g (q ratio X + (1 - q) X) = X (1 + g q (ratio - 1))
                    const float f = (1.0f - s.mix) + s.mix * (q * ratio + (1.0f - q));
                    c[0] *= f, c[1] *= f, c[2] *= f;
                }
            }
            // Shadows below half luminance move toward their own grey by a f^2, f = (0.5 - E) 2.
            const float e = (s.lumr * c[0] + s.lumg * c[1] + s.lumb * c[2]) * MP_INV65535;
            if (e < 0.5f && s.desaturation > 0.0f) {
                const float f = (0.5f - e) * 2.0f;
                const float f2 = f * f;
                const float grey = e * f2 * 65535.0f;
                for (float& v : c)
                    v = (1.0f - s.desaturation) * v + s.desaturation * ((1.0f - f2) * v + grey);
            }
            const float* m = s.matrix;
            out[3 * x] = MP_FrameClamp16(m[0] * c[0] + m[1] * c[1] + m[2] * c[2]);
            out[3 * x + 1] = MP_FrameClamp16(m[3] * c[0] + m[4] * c[1] + m[5] * c[2]);
            out[3 * x + 2] = MP_FrameClamp16(m[6] * c[0] + m[7] * c[1] + m[8] * c[2]);
        }
    }
}

// M2 M1 diag(gains) in double, stored as floats.
void foldMatrices(State& s, const float* m1, const float* m2, const double* gains)
{
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            double v = 0.0;
            for (int k = 0; k < 3; ++k)
                v += static_cast<double>(m2[3 * r + k]) * static_cast<double>(m1[3 * k + c]);
            const float f = static_cast<float>(v * gains[c]);
            s.matrix[3 * r + c] = std::isfinite(f) ? f : 0.0f;
        }
}

}  // namespace prepass

int MP_calcPixelCombinedPrePass(int width, int height, unsigned short* source, unsigned short* destination, int,
                                int, MP_Params* params)
{
    int result;
    unsigned short* scratch = MP_GeometryScratchImages(width, height, 1, &result);
    if (!scratch)
        return result;

    prepass::State s;
    MP_FrameSetImages(s, width, height, source, scratch, params);
    const float k = params->p[0][0];
    s.smooth = k >= 0.0f;  // false for not a number too
    const float kk = k < 1.0f ? k : 1.0f;
    s.rangeFactor = 1.0f + 10.0f * (1.0f - kk * kk * kk * kk);
    s.mix = s.smooth ? std::pow(kk, 0.25f) : 0.0f;
    s.desaturation = geoframe::unit(params->p[1][0]);
    s.lumr = params->lumr, s.lumg = params->lumg, s.lumb = params->lumb;
    s.fixedR = static_cast<unsigned>(geoframe::unit(params->lumr) * 16383.0f);
    s.fixedG = static_cast<unsigned>(geoframe::unit(params->lumg) * 16383.0f);
    s.fixedB = static_cast<unsigned>(geoframe::unit(params->lumb) * 16383.0f);
    s.panorama = MP_UI_GetPanoramaMode() != 0;
    // Gains m - w with m = (wr + wg + wb) 0.33333 + 1: (1, 1, 1) gives 0.99999 each.
    const float* white = params->p[2];
    const double m = (static_cast<double>(white[0]) + white[1] + white[2]) * 0.33333 + 1.0;
    const double gains[3] = {m - white[0], m - white[1], m - white[2]};
    prepass::foldMatrices(s, params->p[3], params->p[4], gains);

    const int run = MP_FrameRunPasses(prepass::prepareBand, MP_FrameTask(s), height, 0);
    if (run != MP_SUCCESS)
        return run;
    MP_MT_CopyImage(scratch, destination, width, height);
    return MP_SUCCESS;
}
