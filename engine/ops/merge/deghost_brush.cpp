// Round brushes on a de-ghost map: softening blends a 35-pixel box blur of the brush's neighbourhood into
// the map with a paraboloid weight (1 at the centre, 0 at the rim); painting adds a paraboloid disc. In
// panorama mode each stroke is repeated one map width to either side.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>

#include "engine/core/codes.h"
#include "engine/core/params.h"
#include "engine/core/settings/image.h"
#include "engine/ops/merge/deghost.h"
#include "engine/ops/merge/exposure.h"

namespace deghost_brush {

constexpr int kBlurReach = 35;  // box radius of the softening blur, and the margin read around the brush
constexpr float kFar = 1.0e6f;  // radii and centres beyond any map: nothing to do

}  // namespace deghost_brush

void MP_BlurMaskInCircle(int width, int height, float x, float y, int16_t* map, float radius)
{
    using namespace deghost_brush;
    if (!map || width <= 0 || height <= 0 || !(radius < kFar) || !(std::fabs(x) < kFar) || !(std::fabs(y) < kFar))
        return;
    const int r = static_cast<int>(radius);
    const int cx = static_cast<int>(x), cy = static_cast<int>(y);
    // Rows cy - r .. cy + r - 1 and columns up to cx + h - 1 change, clipped before the last row and column.
    const int yFirst = std::max(0, cy - r), yEnd = std::min(height - 1, cy + r);
    if (r < 1 || yFirst >= yEnd || cx + r < 0 || cx - r >= width - 1)
        return;

    const int v = 2 * r + 2 * kBlurReach;
    auto* window = static_cast<int16_t*>(std::malloc(size_t(v) * v * sizeof(int16_t)));
    if (!window)
        return;
    const int x0 = cx - r - kBlurReach, y0 = cy - r - kBlurReach;
    const bool panorama = MP_UI_GetRAWPanorama() == 1;
    const bool inside = x0 >= 0 && y0 >= 0 && x0 + v <= width && y0 + v <= height;
    for (int j = 0; j < v; ++j) {
        const int16_t* row = map + size_t(std::clamp(y0 + j, 0, height - 1)) * width;
        int16_t* out = window + size_t(j) * v;
        if (inside) {
            std::memcpy(out, row + x0, size_t(v) * sizeof(int16_t));
            continue;
        }
        for (int i = 0; i < v; ++i) {
            const int xs = x0 + i;
            out[i] = row[panorama ? ((xs % width) + width) % width : std::clamp(xs, 0, width - 1)];
        }
    }

    MP_Params* blur = new (std::nothrow) MP_Params;
    bool blurred = false;
    if (blur) {
        std::memset(blur, 0, sizeof(MP_Params));
        blur->p[0][0] = static_cast<float>(kBlurReach);
        blur->p[1][0] = 1.0f;
        blurred = MP_BlurMap16(v, v, window, window, 0, 2, blur) == MP_SUCCESS;
        delete blur;
    }
    if (blurred) {
        const float k = 1.0f / (radius * radius);
        const int64_t r2 = int64_t(r) * r;
        for (int yy = yFirst; yy < yEnd; ++yy) {
            const int64_t dy = yy - cy;
            const int h = static_cast<int>(std::floor(std::sqrt(static_cast<double>(r2 - dy * dy))));
            const int xEnd = std::min(width - 1, cx + h);
            int16_t* row = map + size_t(yy) * width;
            const int16_t* b = window + size_t(yy - y0) * v;
            for (int xx = std::max(0, cx - h); xx < xEnd; ++xx) {
                const int64_t dx = xx - cx;
                const float a = static_cast<float>(r2 - dy * dy - dx * dx) * k;
                const float blurredValue = static_cast<float>(b[xx - x0]);
                row[xx] = static_cast<int16_t>((1.0f - a) * static_cast<float>(row[xx]) + a * blurredValue);
            }
        }
    }
    std::free(window);
}

void MP_DeGhostBrushSoften(int width, int height, float x, float y, int16_t* map, float radius)
{
    MP_BlurMaskInCircle(width, height, x, y, map, radius);
    if (MP_UI_GetRAWPanorama() == 1) {
        MP_BlurMaskInCircle(width, height, x - static_cast<float>(width), y, map, radius);
        MP_BlurMaskInCircle(width, height, x + static_cast<float>(width), y, map, radius);
    }
}

void MP_DeGhostBrushPaint(int width, int height, float x, float y, int16_t* map, float radius, float strength)
{
    MP_PaintMaskInCircle(width, height, x, y, map, radius, strength);
    if (MP_UI_GetRAWPanorama() == 1) {
        MP_PaintMaskInCircle(width, height, x - static_cast<float>(width), y, map, radius, strength);
        MP_PaintMaskInCircle(width, height, x + static_cast<float>(width), y, map, radius, strength);
    }
}
