// Shared parts of the soft family (softfamily.h): the luminance guide plane, the radius rule, the blur
// choice and the caller-supplied weight image of the artefact filter.
#include "engine/ops/tone/softfamily.h"

#include <memory>

#include "engine/core/boxblur.h"
#include "engine/core/mathutil.h"
#include "engine/core/params.h"
#include "engine/core/settings/record.h"
#include "engine/ops/frame/postfilter.h"
#include "engine/ops/tone/drivers.h"

namespace softfamily {

// A luminance weight as a 14-bit integer, trunc(weight * 16384), the weight taken within 0..1.
uint32_t weight14(float w) { return static_cast<uint32_t>(MP_clamp(w, 0.0f, 1.0f) * 16384.0f); }

// Half the 16-bit luminance, (wr R + wg G + wb B) >> 15, or 32767 minus it. Weights summing above 1 would
// take it past 32767; it is kept there, the largest value a plane sample holds.
template <bool Invert>
void headerPlaneRows(const MP_SoftState& s, const TaskFuncParams& t)
{
    const uint32_t wr = weight14(t.params->lumr), wg = weight14(t.params->lumg), wb = weight14(t.params->lumb);
    const size_t width = static_cast<size_t>(s.width);
    for (int y = t.first_row; y < t.end_row; ++y) {
        const unsigned short* in = s.source + width * 3 * y;
        short* out = s.plane + width * y;
        for (size_t x = 0; x < width; ++x) {
            uint32_t v = (wr * in[3 * x] + wg * in[3 * x + 1] + wb * in[3 * x + 2]) >> 15;
            v = v < 32767u ? v : 32767u;
            out[x] = static_cast<short>(Invert ? 32767u - v : v);
        }
    }
}

// The same with the pixel's own weights of the artefact filter (of 32767): each product halved first.
template <bool Invert>
void weightedPlaneRows(const MP_SoftState& s, const TaskFuncParams& t)
{
    const size_t width = static_cast<size_t>(s.width);
    for (int y = t.first_row; y < t.end_row; ++y) {
        const unsigned short* in = s.source + width * 3 * y;
        const unsigned short* w = s.weights + width * 3 * y;
        short* out = s.plane + width * y;
        for (size_t i = 0, x = 0; x < width; ++x, i += 3) {
            uint64_t v = ((static_cast<uint64_t>(in[i]) * w[i]) >> 1) + ((static_cast<uint64_t>(in[i + 1]) * w[i + 1]) >> 1) +
                         ((static_cast<uint64_t>(in[i + 2]) * w[i + 2]) >> 1);
            v >>= 15;
            v = v < 32767u ? v : 32767u;
            out[x] = static_cast<short>(Invert ? 32767u - v : v);
        }
    }
}

void setLuminance(MP_SoftState& s, const MP_Params* params)
{
    s.lumr = params->lumr;
    s.lumg = params->lumg;
    s.lumb = params->lumb;
}

int radius(int width, int height, float fraction, int passes)
{
    const float larger = MP_fmax(static_cast<float>(width), static_cast<float>(height));
    const float half = larger * fraction * 0.5f;
    // Every pass takes trunc(R / passes), which the blurs accept up to 32767.
    const float limit = 16383.0f * static_cast<float>(passes);
    if (!(half > 0.0f))
        return 0;
    return 2 * static_cast<int>(half < limit ? half : limit);
}

void blur(short* plane, int width, int height, int radius, int passes, BlurWork mode, short* work, bool wrapAllowed)
{
    if (MP_FramePixels(width, height) == 0)
        return;
    if (wrapAllowed && MP_UI_GetPanoramaMode() != 0) {
        static thread_local std::unique_ptr<MP_Params> record = std::make_unique<MP_Params>();
        record->p[0][0] = static_cast<float>(radius);
        record->p[1][0] = static_cast<float>(passes);
        MP_BoxBlurShort(width, height, plane, plane, 2, 2, record.get());
        return;
    }
    if (mode == BlurWork::Given)
        MP_MT_BoxBlurShortBuf(radius, passes, width, height, plane, plane, 2, 2, work);
    else
        MP_MT_BoxBlurShort(radius, passes, width, height, plane, plane, 2, 2);
}

}  // namespace softfamily

void MP_SoftLuminancePlaneBand(TaskFuncParams t)
{
    const MP_SoftState& s = MP_FrameState<MP_SoftState>(t);
    const bool invert = s.amount < 0.0f;
    if (s.weights)
        invert ? softfamily::weightedPlaneRows<true>(s, t) : softfamily::weightedPlaneRows<false>(s, t);
    else
        invert ? softfamily::headerPlaneRows<true>(s, t) : softfamily::headerPlaneRows<false>(s, t);
}
