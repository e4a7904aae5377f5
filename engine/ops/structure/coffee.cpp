// Coffee stains: a stain picture from the texture store, turned (white where the turn uncovers corners),
// jittered by a seeded displacement field and stretched to a size relative to the image, is drawn into a
// layer and applied once, multiplying the photograph by the stain's colour.
//
// With the layer pixel l (its weight w = mean(l)^0.2) recoloured to k, each channel starts at x = s and is
// pulled five times toward q = w s k: x = (1 - w) x + q. Outside the stain the layer is black (w = 0) and
// x stays s; a white stain (w = 1, k = 1) gives x = s as well; stain colours pull x toward s k, the darker
// the stronger. The strength E mixes e = (1 - E) s + E x and may exceed 1, extrapolating past the stain;
// it flickers with the video time like the fireworks, so a still image gets one fixed strength.
// The result goes into the scratch image, copied into the destination at the end.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "engine/core/codes.h"
#include "engine/core/params.h"
#include "engine/core/progress.h"
#include "engine/core/services/rescale.h"
#include "engine/ops/artwork/frame.h"
#include "engine/ops/frame/opframe.h"
#include "engine/ops/structure/burst.h"
#include "engine/ops/structure/drivers.h"
#include "engine/ops/structure/flicker.h"
#include "engine/ops/structure/lightcolour.h"
#include "engine/ops/structure/texturepick.h"

namespace coffee {

constexpr int kSeed = 310863171;
constexpr float kCap = 1.9f;
constexpr MP_FlickerTerm kFlicker[3] = {
    {0.05f, 0.23f, MP_FlickerSin}, {0.05f, 0.53f, MP_FlickerCos}, {0.05f, 0.37f, MP_FlickerSin}};

struct State : MP_BandState {
    const unsigned short* stain = nullptr;  // the layer
    float strength = 0.0f;                  // E
    float hueShift = 0.0f;
    float saturation = 0.0f;
};

inline void stained(const State& s, const float* c, float* r, int x, int y)
{
    const unsigned short* lp = s.stain + (static_cast<size_t>(y) * static_cast<size_t>(s.width) + x) * 3;
    const float l[3] = {lp[0] * MP_INV65535, lp[1] * MP_INV65535, lp[2] * MP_INV65535};
    const float w = std::pow((l[0] + l[1] + l[2]) / 3.0f, 0.2f);
    float k[3];
    lightcolour::shift(s.hueShift, s.saturation, false, l, k);
    for (int ch = 0; ch < 3; ++ch) {
        const float q = w * c[ch] * k[ch];
        float v = c[ch];
        for (int i = 0; i < 5; ++i)
            v = (1.0f - w) * v + q;
        const float e = c[ch] + s.strength * (v - c[ch]);  // (1 - E) s + E x, exact where x = s
        r[ch] = e > 0.0f ? (e < 1.0f ? e : 1.0f) : 0.0f;
    }
}

}  // namespace coffee

int MP_calcPixelStructureCoffee(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                                MP_Params* params)
{
    using namespace coffee;
    int result = MP_SUCCESS;
    const uint64_t pixels = MP_FramePixels(width, height);
    if (MP_FrameSizeDone(pixels, &result))
        return result;
    const MP_KernelBlocks blocks = MP_GetKernelBlocks(__func__);
    const int slot = MP_TextureSlotOf(1300, 9, params->p[0][0]);
    const float px = params->p[7][0], py = params->p[7][1];

    // Random draws: the position's reseeding rounds, then the three flicker terms.
    const float along = px + py;
    MP_FlickerReseed(kSeed, static_cast<int>((along > 0.0f ? (along < 2.0f ? along : 2.0f) : 0.0f) * 100.0f));
    const float strength =
        MP_FlickerClamp(MP_FlickerFactor(kFlicker, 3, 0.11f) * artframe::unit(params->p[3][0]), 0.0f, kCap);
    float shapes[MP_MAX_PARAMETERSETS];
    std::memcpy(shapes, params->p[blocks.geometry], sizeof(shapes));

    const MP_PickedTexture picked = MP_PickTexture(slot, 3);
    if (!picked.data)
        return MP_OUTOFMEMORY;
    MP_Burst burst;
    burst.textureWidth = picked.width;
    burst.textureHeight = picked.height;
    const uint64_t imageBytes = pixels * 6;
    const uint64_t texels = MP_FramePixels(picked.width, picked.height);
    static thread_local MP_BurstMemory memory;
    unsigned short *scratch, *layer, *copy;
    if (!MP_BurstTake(memory, imageBytes, static_cast<const unsigned char*>(picked.data), burst, &scratch, &layer,
                      &copy))
        return MP_OUTOFMEMORY;

    // The turn fills the uncovered corners white, which leaves the image as it is there (a failed turn leaves
    // the stain upright).
    MP_RotateScaleImageWhite(picked.width, picked.height, copy, copy, 1.0f - artframe::unit(params->p[2][0]), 0.5f,
                             0.0f, 0.5f, 0.5f, 0);
    burst.jitter = 5.0f;
    std::memset(layer, 0, imageBytes);
    MP_BurstFillField(burst.field, texels, artframe::wholeNumber(artframe::unit(params->p[6][0]) * 1000.0f, 0, 1000));
    const float larger = static_cast<float>(width > height ? width : height);
    MP_BurstPlace(burst, width, height, px, py, larger * (artframe::unit(params->p[1][0]) * 0.75f + 0.01f));
    MP_BurstDraw(burst, layer, width, height);
    MP_ReportProgress(0.25f);

    State s;
    s.stain = layer;
    s.strength = strength;
    s.hueShift = (artframe::unit(params->p[4][0]) - 0.5f) * 360.0f;
    s.saturation = 2.0f * artframe::unit(params->p[5][0]) - 1.0f;
    std::memcpy(params->p[blocks.geometry], shapes, sizeof(shapes));
    if (MP_FramePrepareBlend(s, width, height, params, blocks) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_FrameSetImages(s, width, height, source, scratch, params);
    const MP_TaskFunc band = s.blend ? MP_FrameBlendBand<State, stained> : MP_FramePlainBand<State, stained>;
    result = artframe::runStandardPasses(band, MP_FrameTask(s), height, artframe::kProgressNever);
    if (result != MP_SUCCESS)
        return result;
    MP_ReportProgress(1.0f);
    std::memcpy(destination, scratch, imageBytes);
    return MP_SUCCESS;
}
