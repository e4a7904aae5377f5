/*
 * Draws one gradient preset's mask over a flat grey picture and returns it as a square image, or a
 * null image when the preset or the drawing fails.
 */
#include "ui/presetwindows/gradientpictures.h"

#include <cstdint>
#include <vector>

#include "engine/core/services/views.h"
#include "model/postprocessing/gradient_presets.h"

namespace gradient_pictures {

namespace {
// The flat picture under the mask: mid grey, so added shapes read as light and cut-outs as dark.
constexpr uint16_t kGrey = 0x8000;
}  // namespace

QImage Render(int index)
{
    gradient_presets::SPreset preset;
    if (!gradient_presets::Get(index, preset)) return QImage();
    const std::vector<uint16_t> flat(size_t(kSide) * kSide * 3, kGrey);
    // Room for two shapes laid end to end; the second starts at kShapeValues, and the copy relies
    // on shapeCount being at most 2.
    float shapes[2 * gradient_presets::kShapeValues] = {};
    for (int s = 0; s < preset.shapeCount; ++s)
        for (int v = 0; v < gradient_presets::kShapeValues; ++v) shapes[s * gradient_presets::kShapeValues + v] = preset.shapes[s][v];
    QImage picture(kSide, kSide, QImage::Format_RGB32);
    const int drawn = MP_RenderGeometryView(kSide, kSide, reinterpret_cast<uint32_t*>(picture.bits()), kSide, kSide,
                                            flat.data(), shapes, preset.shapeCount * gradient_presets::kShapeValues,
                                            1.0f);
    // QImage does not initialise its pixels, so a picture nothing was drawn into must not leave
    // here.
    return drawn != 0 ? picture : QImage();
}

}  // namespace gradient_pictures
