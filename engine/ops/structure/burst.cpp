// The jittered picture shared by the fireworks, sparklers and coffee stains (burst.h).

#include "engine/ops/structure/burst.h"

#include <cmath>
#include <cstddef>

#include "engine/core/mathutil.h"
#include "engine/core/samplers.h"
#include "engine/core/settings/calc.h"
#include "engine/core/settings/record.h"
#include "engine/core/tasks.h"
#include "engine/ops/frame/opframe.h"

namespace burstdraw {

// Stretches a picture over a rectangle of the layer while a second lookup moves each reading
// point. MP_BurstTake comes first because it binds the buffers; MP_BurstFillField and
// MP_BurstPlace may follow in either order, and MP_BurstDraw comes last since it reads the codes
// and the rectangle. The bands share one state that only borrows the burst and the layer, so both
// must outlive the run.
struct DrawState : MP_BandState {
    const MP_Burst* burst = nullptr;
    unsigned short* layer = nullptr;
};

// Rows first_row..end_row - 1 of the rectangle, counted from its clamped top row y0c.
void drawBand(TaskFuncParams t)
{
    const DrawState& s = MP_FrameState<DrawState>(t);
    const MP_Burst& b = *s.burst;
    const float tw = static_cast<float>(b.textureWidth), th = static_cast<float>(b.textureHeight);
    // With jitter 5, code 0 moves by -5 texels, 32767 by +5, and the centre 16384 by about 0.0002,
    // practically nothing.
    const float step = b.jitter * 2.0f / 32767.0f;
    for (int i = b.y0c + t.first_row; i < b.y0c + t.end_row; ++i) {
        // Measured from the unclamped y0, so a rectangle partly outside the image is cropped, not
        // squeezed.
        const float r = th / (b.y1 - b.y0) * (static_cast<float>(i) - b.y0);
        // The negated form also skips a NaN position; row 0 itself is left out.
        if (!(r > 0.0f && r < th - 1.0f))
            continue;
        unsigned short* out = s.layer + static_cast<size_t>(i) * static_cast<size_t>(s.width) * 3;
        for (int j = b.x0c; j < b.x1c; ++j) {
            const float c = tw / (b.x1 - b.x0) * (static_cast<float>(j) - b.x0);
            if (!(c > 0.0f && c < tw - 1.0f))
                continue;
            unsigned short d0, d1;
            MP_tex2D16intBilinearUShort(c, r, b.textureWidth, b.textureHeight, b.field, &d0, &d1);
            const float cj = c + static_cast<float>(d0) * step - b.jitter;
            const float rj = r + static_cast<float>(d1) * step - b.jitter;
            // Tested again because the displacement can push an inner position over the picture's
            // edge.
            if (!(cj > 0.0f && cj < tw - 1.0f && rj > 0.0f && rj < th - 1.0f))
                continue;
            unsigned short* p = out + static_cast<size_t>(j) * 3;
            MP_tex2D16intBilinearShort(cj, rj, b.textureWidth, b.textureHeight, b.texture, p, p + 1, p + 2);
        }
    }
}

// x held inside 0..high, truncated.
int clampedIndex(float x, int high)
{
    // Comparing before converting keeps huge values out of the int cast, and NaN gives 0.
    return x > 0.0f ? (x < static_cast<float>(high) ? static_cast<int>(x) : high) : 0;
}

}  // namespace burstdraw

void MP_BurstFillField(unsigned short* field, uint64_t texels, int jitter)
{
    MP_SetRandomSeed(305419896);
    for (int i = 0; i < jitter; ++i) {
        const int a = MP_Random();
        const int b = MP_Random();
        MP_SetRandomSeed(a * 32768 + b);
    }
    for (uint64_t i = 0; i < texels; ++i) {
        for (int k = 0; k < 2; ++k) {
            const int m = MP_Random() & 16383;
            const int sign = MP_Random() & 1;
            // Jitter must stay within 0..1000: at 1000 the largest offset is 16383, giving codes
            // 1..32767. Jitter 500 with m = 10000 gives offset 5000, so code 11384 or 21384.
            const int offset = jitter * m / 1000;
            field[3 * i + k] = static_cast<unsigned short>(sign ? 16384 - offset : 16384 + offset);
        }
    }
}

void MP_BurstPlace(MP_Burst& burst, int width, int height, float px, float py, float size)
{
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    const float scale = size / static_cast<float>(burst.textureWidth);
    // NaN fails the first comparison and lands on -4.
    const float cx = w * (px > -4.0f ? (px < 4.0f ? px : 4.0f) : -4.0f);
    const float cy = h * (py > -4.0f ? (py < 4.0f ? py : 4.0f) : -4.0f);
    const float halfW = static_cast<float>(burst.textureWidth) * 0.5f * scale;
    const float halfH = static_cast<float>(burst.textureHeight) * 0.5f * scale;
    // For a 400 x 200 picture, size 760, centred in a 1000 x 600 image, scale is 1.9 and the
    // rectangle spans 120..880 by 110..490.
    burst.x0 = std::trunc(cx - halfW);
    burst.x1 = std::trunc(halfW + cx);
    burst.y0 = std::trunc(cy - halfH);
    burst.y1 = std::trunc(halfH + cy);
    burst.x0c = burstdraw::clampedIndex(burst.x0, width);
    burst.x1c = burstdraw::clampedIndex(burst.x1, width);
    burst.y0c = burstdraw::clampedIndex(burst.y0, height);
    burst.y1c = burstdraw::clampedIndex(burst.y1, height);
}

void MP_BurstDraw(const MP_Burst& burst, unsigned short* layer, int width, int height)
{
    // An empty or wholly outside rectangle leaves the layer untouched; past this test drawBand can
    // divide by the rectangle's sides.
    if (!(burst.y1c > burst.y0c && burst.x1c > burst.x0c && burst.x1 > burst.x0 && burst.y1 > burst.y0))
        return;
    burstdraw::DrawState s;
    s.width = width;
    s.height = height;
    s.burst = &burst;
    s.layer = layer;
    MP_BandPlan plan;
    plan.total = burst.y1c - burst.y0c;
    plan.bands = MP_UI_GetThreadCount() * MP_bandsperworker;
    MP_MT_Run(burstdraw::drawBand, MP_FrameTask(s), plan);
}

bool MP_BurstTake(MP_BurstMemory& memory, uint64_t imageBytes, const unsigned char* picture, MP_Burst& burst,
                  unsigned short** scratch, unsigned short** layer, unsigned short** copy)
{
    const uint64_t texels = MP_FramePixels(burst.textureWidth, burst.textureHeight);
    *scratch = static_cast<unsigned short*>(MP_FrameScratch(imageBytes));
    *layer = *scratch ? static_cast<unsigned short*>(memory.layer.get(imageBytes)) : nullptr;
    *copy = *layer ? memory.copy.get(texels * 6) : nullptr;
    // Each request runs only if the one before succeeded, so this last pointer answers for all
    // four.
    auto* field = *copy ? static_cast<unsigned short*>(memory.field.get(texels * 6)) : nullptr;
    if (!field)
        return false;
    for (uint64_t i = 0; i < texels * 3; ++i)
        (*copy)[i] = static_cast<unsigned short>(picture[i] << 8);
    // The burst shares the buffer returned through copy, so a caller's later edits to it show in
    // the drawing.
    burst.texture = *copy;
    burst.field = field;
    return true;
}
