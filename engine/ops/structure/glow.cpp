// Glow structure: one glowing shape, turned and scaled to a size relative to the image's larger side, is
// placed at the chosen position, added with the light overlay's rule and then blurred widely (three box
// passes, 48 % of the shorter side in all) and added again as a halo. Strength and size pulse with the video
// time and the shape turns slowly in a clip (0.05 to 0.1 of a turn per second); the shape and its position
// seed the pulse.

#include <cmath>
#include <cstdint>

#include "engine/core/codes.h"
#include "engine/core/mathutil.h"
#include "engine/core/params.h"
#include "engine/core/settings/record.h"
#include "engine/core/texslots.h"
#include "engine/ops/artwork/frame.h"
#include "engine/ops/structure/drivers.h"
#include "engine/ops/structure/flicker.h"
#include "engine/ops/structure/lightoverlay.h"

int MP_calcPixelStructureGlow(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                              MP_Params* params)
{
    const int n = static_cast<int>(23.0f * artframe::unit(params->p[0][0]) + 0.05f);
    // The centre may lie outside the image; beyond -4..5 image sides a shape of at most 2.5 sides lies
    // wholly outside anyway, and the bound keeps the rectangle's integers in range.
    const float px = MP_FlickerClamp(params->p[6][0], -4.0f, 5.0f);
    const float py = MP_FlickerClamp(params->p[6][1], -4.0f, 5.0f);
    MP_FlickerReseed(static_cast<int>(0x87651234u), n + static_cast<int>(7.0f * MP_FlickerClamp(px + py, 0.0f, 2.0f)));

    // The turn: w = 1 - fmod(1 - "Winkel" + t (0.05 r0 / 32767 + 0.05), 1).
    const float r0 = static_cast<float>(MP_Random()) / 32767.0f;
    const float t = MP_UI_GetVideoPosInSeconds();
    const float angle = 1.0f - std::fmod(1.0f - artframe::unit(params->p[2][0]) + t * (r0 * 0.05f + 0.05f), 1.0f);

    const MP_FlickerTerm strengthTerms[3] = {{0.05f, 0.33f, MP_FlickerSin}, {0.05f, 0.59f, MP_FlickerCos},
                                             {0.05f, 0.47f, MP_FlickerSin}};
    const MP_FlickerTerm sizeTerms[3] = {{0.05f, 0.25f, MP_FlickerCos}, {0.05f, 0.19f, MP_FlickerSin},
                                         {0.05f, 0.31f, MP_FlickerCos}};
    MP_LightOverlay overlay;
    overlay.slot = 600 + n;
    const float strength = MP_FlickerFactor(strengthTerms, 3, 0.25f) * artframe::unit(params->p[3][0]);
    overlay.strength = MP_FlickerClamp(strength, 0.0f, 1.0f);
    const float size = MP_FlickerFactor(sizeTerms, 3, 0.025f) * (artframe::unit(params->p[1][0]) * 2.49f + 0.01f);
    const float zoom = MP_FlickerClamp(size, 0.01f, 2.5f);
    overlay.auraStrength = overlay.strength;
    overlay.auraKeepsOpacity = true;
    overlay.angle = angle;
    overlay.hueShift = (artframe::unit(params->p[4][0]) - 0.5f) * 360.0f;
    overlay.saturation = 2.0f * artframe::unit(params->p[5][0]) - 1.0f;
    overlay.curveBlock = 7;

    // The shape is max(W, H) Z pixels wide and keeps the picture's aspect: N image pixels per picture pixel.
    const int tw = MP_GetTextureWidth(overlay.slot), th = MP_GetTextureHeight(overlay.slot);
    if (tw > 0 && th > 0) {
        const float w = static_cast<float>(width), h = static_cast<float>(height);
        const float perPixel = (w > h ? w : h) * zoom / static_cast<float>(tw);
        const float halfW = static_cast<float>(tw) * 0.5f * perPixel, halfH = static_cast<float>(th) * 0.5f * perPixel;
        overlay.x0 = static_cast<float>(static_cast<int64_t>(w * px - halfW));
        overlay.x1 = static_cast<float>(static_cast<int64_t>(halfW + w * px));
        overlay.y0 = static_cast<float>(static_cast<int64_t>(h * py - halfH));
        overlay.y1 = static_cast<float>(static_cast<int64_t>(halfH + h * py));
    }
    const int shorter = width < height ? width : height;
    overlay.blurRadius = static_cast<int>(static_cast<float>(shorter) * 0.48f);
    overlay.blurPasses = 3;
    return MP_RunLightOverlay(overlay, width, height, source, destination, params, MP_GetKernelBlocks(__func__));
}
