// Season: the colours of a chosen day of the year, by three existing operators (colour palette, colour
// temperature, light and shadow) with settings interpolated from a season table, on the photo style
// chain frame. The operator's own local shapes act inside every step and once more in the final blend.

#include "engine/ops/structure/season.h"

#include "engine/core/params.h"
#include "engine/ops/artwork/frame.h"
#include "engine/ops/artwork/photostyle/chain.h"
#include "engine/ops/structure/drivers.h"

namespace season {

// Rows: the eight palette hues (red, orange, yellow, green, sky blue, royal blue, purple, magenta), the
// colour temperature and the highlights; columns: season points 0 (January) .. 4 (December).
constexpr float kTable[10][5] = {
    {0.25f, 0.5f, 0.5f, 0.95f, 0.25f},   {0.28f, 0.55f, 0.57f, 0.92f, 0.28f}, {0.3f, 0.8f, 0.62f, 0.8f, 0.3f},
    {0.4f, 0.85f, 0.58f, 0.65f, 0.4f},   {0.5f, 0.55f, 0.5f, 0.43f, 0.5f},    {0.5f, 0.5f, 0.5f, 0.42f, 0.5f},
    {0.46f, 0.5f, 0.5f, 0.47f, 0.46f},   {0.4f, 0.5f, 0.5f, 0.5f, 0.4f},      {0.28f, 0.4f, 0.5f, 0.39f, 0.28f},
    {0.1f, 0.45f, 0.5f, 0.25f, 0.1f},
};

}  // namespace season

MP_SeasonSettings MP_seasonSettings(float v)
{
    const float s = 4.0f * 0.9999f * artframe::unit(v);
    const int i = static_cast<int>(s);
    const float t = s - static_cast<float>(i);
    float row[10];
    for (int r = 0; r < 10; ++r)
        row[r] = t * season::kTable[r][i + 1] + (1.0f - t) * season::kTable[r][i];
    MP_SeasonSettings out;
    for (int k = 0; k < 8; ++k)
        out.palette[k] = row[k];
    out.temperature = row[8];
    out.highlights = row[9];
    return out;
}

int MP_calcPixelYeartime(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                         MP_Params* params)
{
    const MP_SeasonSettings settings = MP_seasonSettings(params->p[0][0]);
    const MP_KernelBlocks blocks = MP_GetKernelBlocks(__func__);
    MP_StyleChain c(width, height, source, destination, params, blocks, 3.0f);
    if (!c.ready())
        return c.result();
    c.giveStepsShapes(params->p[blocks.geometry]);
    MP_Params& w = c.record();
    for (int k = 0; k < 8; ++k)
        w.p[k][0] = settings.palette[k];
    c.step("MP_calcPixelColorPalette", 8);
    // Full effect at every luminance.
    w.p[0][0] = settings.temperature;
    MP_StyleSetCurve(w, 1, kStyleFlatMask);
    c.step("MP_calcPixelColorTemperature", 2);
    w.p[0][0] = 1.0f;
    w.p[1][0] = 0.0f;
    w.p[2][0] = settings.highlights;
    w.p[3][0] = 0.5f;
    c.step("MP_calcPixelLightShadow", 4);
    return c.finish();
}
