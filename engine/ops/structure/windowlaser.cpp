// Light window and laser beams: a pattern of window light or of coloured beams, turned and stretched over Z
// times the image, lights the photograph in two rounds, first sharp and then through a wide blur as an aura.
// The window light darkens where its pattern is unlit, out = (1 - m) s + ((1 - l) s^(0.8 D + 1) + l T(s) +
// l) m, so the light seems to fall into a darker room; the beams only add, out = s + m l (1 + T(s) - s),
// and can be turned in hue and saturation. Strength, size (window) and aura (beams) breathe with the video
// time through oscillators seeded by the chosen pattern.

#include "engine/core/codes.h"
#include "engine/core/params.h"
#include "engine/ops/artwork/frame.h"
#include "engine/ops/structure/drivers.h"
#include "engine/ops/structure/flicker.h"
#include "engine/ops/structure/lightoverlay.h"

namespace {

// The blur of the aura: four box passes of min(W, H) 0.15 Q in all.
int auraRadius(int width, int height, float aura)
{
    const int shorter = width < height ? width : height;
    return static_cast<int>(static_cast<float>(shorter) * 0.3f * 0.5f * aura);
}

}  // namespace

int MP_calcPixelLightWindow(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                            MP_Params* params)
{
    const int i = static_cast<int>(artframe::unit(params->p[0][0]) * 9.0f + 0.05f);
    MP_FlickerReseed(0x13572468, i);
    const MP_FlickerTerm strengthTerms[3] = {{0.05f, 0.29f, MP_FlickerSin}, {0.05f, 0.53f, MP_FlickerCos},
                                             {0.05f, 0.39f, MP_FlickerSin}};
    const MP_FlickerTerm sizeTerms[3] = {{0.05f, 0.23f, MP_FlickerCos}, {0.05f, 0.29f, MP_FlickerSin},
                                         {0.05f, 0.17f, MP_FlickerCos}};
    MP_LightOverlay overlay;
    overlay.slot = 790 + i;
    const float strength = MP_FlickerFactor(strengthTerms, 3, 0.15f) * artframe::unit(params->p[3][0]);
    overlay.strength = MP_FlickerClamp(strength, 0.0f, 1.0f);
    const float size = MP_FlickerFactor(sizeTerms, 3, 0.025f) * (artframe::unit(params->p[1][0]) + 1.0f);
    overlay.auraStrength = 0.25f * artframe::unit(params->p[4][0]);
    overlay.angle = 1.0f - (artframe::unit(params->p[2][0]) + 0.5f);
    overlay.curveBlock = 5;
    overlay.window = true;
    overlay.chromaFloor = true;
    MP_LightOverlayCentred(overlay, width, height, MP_FlickerClamp(size, 1.0f, 2.0f));
    overlay.blurRadius = auraRadius(width, height, overlay.auraStrength);
    return MP_RunLightOverlay(overlay, width, height, source, destination, params, MP_GetKernelBlocks(__func__));
}

int MP_calcPixelStructureLaser(int width, int height, unsigned short* source, unsigned short* destination, int,
                               int, MP_Params* params)
{
    const int i = static_cast<int>(artframe::unit(params->p[0][0]) * 11.0f + 0.05f);
    MP_FlickerReseed(0x12483675, 37 * i);
    const MP_FlickerTerm strengthTerms[3] = {{0.05f, 0.23f, MP_FlickerSin}, {0.05f, 0.17f, MP_FlickerCos},
                                             {0.05f, 0.53f, MP_FlickerSin}};
    const MP_FlickerTerm auraTerms[3] = {{0.05f, 0.37f, MP_FlickerCos}, {0.05f, 0.43f, MP_FlickerSin},
                                         {0.05f, 0.29f, MP_FlickerCos}};
    MP_LightOverlay overlay;
    overlay.slot = 930 + i;
    const float strength = MP_FlickerFactor(strengthTerms, 3, 0.15f) * artframe::unit(params->p[3][0]);
    overlay.strength = MP_FlickerClamp(strength, 0.0f, 1.0f);
    const float aura = 3.0f * artframe::unit(params->p[4][0]) * MP_FlickerFactor(auraTerms, 3, 0.15f);
    overlay.auraStrength = MP_FlickerClamp(aura, 0.0f, 3.0f);
    overlay.angle = 1.0f - (artframe::unit(params->p[2][0]) + 0.5f);
    overlay.hueShift = (artframe::unit(params->p[5][0]) - 0.5f) * 360.0f;
    overlay.saturation = 2.0f * artframe::unit(params->p[6][0]) - 1.0f;
    overlay.curveBlock = 7;
    overlay.chromaFloor = true;
    MP_LightOverlayCentred(overlay, width, height, 0.999f * artframe::unit(params->p[1][0]) + 1.0f);
    overlay.blurRadius = auraRadius(width, height, overlay.auraStrength);
    return MP_RunLightOverlay(overlay, width, height, source, destination, params, MP_GetKernelBlocks(__func__));
}
