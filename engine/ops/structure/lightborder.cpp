// Light frames and exposure faults: two light overlays whose pictures (frames of light around the picture,
// light leaks) are stretched over S = 1..1.5 times the image, recoloured and added where a masking curve
// allows, then blurred and added again as an aura. Both the strength and the aura flicker with the video
// time, seeded by the chosen picture. The exposure fault samples every column of a drawn row, held to the
// picture's edge, so its leaks reach the image's left and right borders.

#include "engine/core/codes.h"
#include "engine/core/params.h"
#include "engine/ops/artwork/frame.h"
#include "engine/ops/structure/drivers.h"
#include "engine/ops/structure/flicker.h"
#include "engine/ops/structure/lightoverlay.h"

namespace lightborder {

struct Member {
    int firstSlot;
    int slotCount;
    int seed;
    float strengthFrequency[3];  // sin, cos, sin
    float auraFrequency[3];      // cos, sin, cos
    bool clampColumns;
};

constexpr Member kBorder = {630, 24, 591488901, {0.53f, 0.29f, 0.29f}, {0.27f, 0.13f, 0.19f}, false};
constexpr Member kFault = {680, 10, 324478056, {0.39f, 0.29f, 0.53f}, {0.19f, 0.13f, 0.23f}, true};

int run(const Member& m, int width, int height, const unsigned short* source, unsigned short* destination,
        MP_Params* params, MP_KernelBlocks blocks)
{
    const int n = static_cast<int>(static_cast<float>(m.slotCount - 1) * artframe::unit(params->p[0][0]) + 0.05f);
    MP_FlickerReseed(m.seed, n);
    const MP_FlickerTerm strengthTerms[3] = {{0.05f, m.strengthFrequency[0], MP_FlickerSin},
                                             {0.05f, m.strengthFrequency[1], MP_FlickerCos},
                                             {0.05f, m.strengthFrequency[2], MP_FlickerSin}};
    const MP_FlickerTerm auraTerms[3] = {{0.05f, m.auraFrequency[0], MP_FlickerCos},
                                         {0.05f, m.auraFrequency[1], MP_FlickerSin},
                                         {0.05f, m.auraFrequency[2], MP_FlickerCos}};
    MP_LightOverlay overlay;
    overlay.slot = m.firstSlot + n;
    const float strength = MP_FlickerFactor(strengthTerms, 3, 0.15f) * artframe::unit(params->p[3][0]);
    overlay.strength = MP_FlickerClamp(strength, 0.0f, 1.0f);
    const float aura = 3.0f * artframe::unit(params->p[4][0]) * MP_FlickerFactor(auraTerms, 3, 0.15f);
    overlay.auraStrength = MP_FlickerClamp(aura, 0.0f, 3.0f);
    overlay.angle = 0.5f - artframe::unit(params->p[2][0]);
    overlay.hueShift = (artframe::unit(params->p[5][0]) - 0.5f) * 360.0f;
    overlay.saturation = 2.0f * artframe::unit(params->p[6][0]) - 1.0f;
    overlay.curveBlock = 7;
    overlay.clampColumns = m.clampColumns;
    // S = 1 + 0.5 "Größe", within 1..1.5 whatever the record holds.
    MP_LightOverlayCentred(overlay, width, height, 1.0f + 0.5f * artframe::unit(params->p[1][0]));
    const int shorter = width < height ? width : height;
    overlay.blurRadius = static_cast<int>(static_cast<float>(shorter) * 0.3f * 0.5f * overlay.auraStrength);
    return MP_RunLightOverlay(overlay, width, height, source, destination, params, blocks);
}

}  // namespace lightborder

int MP_calcPixelLightBorder(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                            MP_Params* params)
{
    return lightborder::run(lightborder::kBorder, width, height, source, destination, params,
                            MP_GetKernelBlocks(__func__));
}

int MP_calcPixelFaultExposure(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                              MP_Params* params)
{
    return lightborder::run(lightborder::kFault, width, height, source, destination, params,
                            MP_GetKernelBlocks(__func__));
}
