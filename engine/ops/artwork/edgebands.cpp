// Band workers of the painting operators for other families: the power table of their tone curves and the
// edge strength plane, a weighted mean slope of the luminance around each pixel pushed through that table.
#include "engine/ops/artwork/edgebands.h"

#include "engine/core/curves.h"
#include "engine/core/mathutil.h"
#include "engine/core/params.h"
#include "engine/ops/frame/valuebands.h"

// The bands that fill the shared MP_curveTable must finish before the edge bands start, because
// those look up their result in it. Edge bands also read luminance rows outside their own range,
// so floatPlane must be complete by then, while each band writes only its own rows of edges.
void MP_calcArtPowLUTBand(TaskFuncParams t) { MP_calcPowLUTBand(t); }

void MP_calcEdgeStrengthBand(TaskFuncParams t)
{
    const auto& s = MP_FrameState<MP_EdgeStrengthState>(t);
    const MP_Params* p = s.params;
    const int w = s.width, h = s.height;
    const int r = MP_clampInt(s.radius, 0, MP_MAX_KERNEL_HEIGHT);
    // Pointing at the middle entry lets signed offsets index directly: t1[-3] is entry 497 of
    // signedDistance.
    const float* t1 = s.signedDistance + MP_MAX_KERNEL_HEIGHT;
    const float* t2 = s.absoluteDistance + MP_MAX_KERNEL_HEIGHT;
    for (int y = t.first_row; y < t.end_row; ++y)
        for (int x = 0; x < w; ++x) {
            const unsigned short* c = s.source + 3 * (static_cast<size_t>(y) * static_cast<size_t>(w) + x);
            const float m = p->lumr * (c[0] * MP_INV65535) + p->lumg * (c[1] * MP_INV65535) +
                            p->lumb * (c[2] * MP_INV65535);
            float sh = 0, sv = 0, wh = 0, wv = 0;
            for (int dy = MP_max(-r, -y); dy <= MP_min(r, h - 1 - y); ++dy) {
                const int reach = MP_clampInt(p->lx[MP_MAX_KERNEL_HEIGHT + dy], 0, MP_MAX_KERNEL_HEIGHT);
                const int dx0 = MP_max(-reach, -x), dx1 = MP_min(reach, w - 1 - x);
                const float* row = s.floatPlane + static_cast<size_t>(y + dy) * static_cast<size_t>(w) + x;
                for (int dx = dx0; dx <= dx1; ++dx) {
                    const float d = m - row[dx];
                    sv += d * t1[dy];
                    sh += d * t1[dx];
                    wh += t2[dx];
                }
                // The row's weight is the same for each column, so it is added once, times the
                // clipped count: dx from -2 to 3 adds 6 * t2[dy].
                wv += static_cast<float>(dx1 - dx0 + 1) * t2[dy];
            }
            // A zero weight sum keeps the raw sum and avoids a division by zero.
            const float gh = wh > 0.0f ? 5.0f * sh / wh : sh;
            const float gv = wv > 0.0f ? 5.0f * sv / wv : sv;
            float u = MP_fmin(1.0f, MP_fabs(gv) + MP_fabs(gh));
            if (s.flatness)
                u = 1.0f - u;
            // For example, u = 0.25 reads table entry 16383, or 49151 with flatness set.
            s.edges[static_cast<size_t>(y) * static_cast<size_t>(w) + x] =
                MP_FrameTo16(MP_curveTable[MP_toInt(u * 65535.0f, 0, 65535)]);
        }
}
