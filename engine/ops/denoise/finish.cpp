/*
 * Band worker that feeds an already computed 16-bit image into the shared finishing loop, which
 * fetches a pixel only where shape opacity exceeds 0.
 */
#include "engine/ops/denoise/finish.h"

void MP_DenoiseFinishImageBand(TaskFuncParams t)
{
    const auto& s = MP_FrameState<MP_DenoiseFinishState>(t);
    const size_t w = static_cast<size_t>(s.width);
    MP_DenoiseFinishRows(s, t, [&s, w](const unsigned short*, const float*, float* r, int x, int y) {
        // Indexed in size_t because three samples per pixel could overflow int on large images.
        const unsigned short* p = s.result + 3 * (w * static_cast<size_t>(y) + static_cast<size_t>(x));
        r[0] = p[0] * MP_INV65535, r[1] = p[1] * MP_INV65535, r[2] = p[2] * MP_INV65535;
    });
}
