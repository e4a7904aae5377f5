// De-ghosting: three-level bitmaps of an exposure's preview, compared block by block with the reference
// bitmap from 16-pixel down to 4-pixel blocks; a block that disagrees paints a soft negative disc into
// both de-ghost maps, scaled by a spatial gradient weight. Also the disc painter and the box rescale that
// rebuilds a preview map from the full map.
#include "engine/ops/merge/deghost.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/core/codes.h"
#include "engine/core/settings/image.h"
#include "engine/core/settings/record.h"

namespace deghost {

constexpr int kBins14 = 16384;

// Integer luminance weights (weight x 16384, truncated) of the engine's current luminance weights.
struct LumWeights {
    int64_t r, g, b;
    LumWeights()
    {
        float fr = 0.0f, fg = 0.0f, fb = 0.0f;
        MP_UI_GetLuminanceWeights(&fr, &fg, &fb);
        r = static_cast<int64_t>(fr * 16384.0f);
        g = static_cast<int64_t>(fg * 16384.0f);
        b = static_cast<int64_t>(fb * 16384.0f);
    }
    int64_t sum(const uint16_t* p) const { return r * p[0] + g * p[1] + b * p[2]; }
    // 0..16383 and 0..255; clamped, so weights that do not sum to 1 still index the tables.
    int lum14(const uint16_t* p) const { return static_cast<int>(std::clamp<int64_t>(sum(p) >> 16, 0, 16383)); }
    int lum8(const uint16_t* p) const { return static_cast<int>(std::clamp<int64_t>(sum(p) >> 22, 0, 255)); }
};

// Sliding histogram of the diamond window: 256 fine bins and 16 coarse bins of 16, byte counters (at
// most 41 pixels are counted).
struct Window {
    uint8_t fine[256];
    uint8_t coarse[16];
    int n = 0;
    void clear()
    {
        std::memset(fine, 0, sizeof(fine));
        std::memset(coarse, 0, sizeof(coarse));
        n = 0;
    }
    void add(int v)
    {
        ++fine[v];
        ++coarse[v >> 4];
        ++n;
    }
    void remove(int v)
    {
        --fine[v];
        --coarse[v >> 4];
        --n;
    }
    // Smallest bin whose cumulative count exceeds t (t < n).
    int quantile(int t) const
    {
        int cum = 0, cb = 0;
        while (cb < 15 && cum + coarse[cb] <= t)
            cum += coarse[cb++];
        int bin = cb * 16;
        while (bin < 255 && cum + fine[bin] <= t)
            cum += fine[bin++];
        return bin;
    }
};

// The local bitmap over a luminance accessor lum(x, y) (a precomputed plane, or computed on the fly).
template <typename Lum>
void localBitmap(const Lum& lum, uint8_t* bitmap, int width, int height)
{
    constexpr int kReach = 4;
    Window win;
    for (int y = 0; y < height; ++y) {
        win.clear();
        const int dyLow = std::max(-kReach, -y), dyHigh = std::min(kReach, height - 1 - y);
        // The window of x = 0: columns 0..k of each row, k = 4 - |dy|.
        for (int dy = dyLow; dy <= dyHigh; ++dy) {
            const int k = kReach - std::abs(dy);
            for (int x = 0; x <= std::min(k, width - 1); ++x)
                win.add(lum(x, y + dy));
        }
        uint8_t* out = bitmap + size_t(y) * width;
        for (int x = 0;; ) {
            const int t45 = win.n * 45 / 100, t55 = win.n * 55 / 100;
            const int i45 = win.quantile(t45), i55 = win.quantile(t55);
            const int v = lum(x, y);
            uint8_t c = 2;
            if (v < i45 && v > 8)
                c = 0;
            if (v > i55 && v < 248)
                c = 1;
            out[x] = c;
            if (++x >= width)
                break;
            // Moving right: column x - 1 - k leaves row y + dy, column x + k enters.
            for (int dy = dyLow; dy <= dyHigh; ++dy) {
                const int k = kReach - std::abs(dy);
                if (x - 1 - k >= 0)
                    win.remove(lum(x - 1 - k, y + dy));
                if (x + k < width)
                    win.add(lum(x + k, y + dy));
            }
        }
    }
}

}  // namespace deghost

void MP_CreateDeGhostBitmap(const uint16_t* image, uint8_t* bitmap, int width, int height, float* p45, float* p55)
{
    using namespace deghost;
    float low = 0.0f, high = 1.0f;
    if (image && bitmap && width > 0 && height > 0) {
        const LumWeights lw;
        const int sx = std::max(1, width / 400), sy = std::max(1, height / 400);
        int* histogram = static_cast<int*>(std::calloc(kBins14, sizeof(int)));
        uint8_t* classes = static_cast<uint8_t*>(std::malloc(kBins14));
        if (histogram && classes) {
            int n = 0;
            for (int y = 0; y < height; y += sy) {
                const uint16_t* row = image + size_t(y) * width * 3;
                for (int x = 0; x < width; x += sx, ++n)
                    ++histogram[lw.lum14(row + 3 * x)];
            }
            const int t45 = n * 45 / 100, t55 = n * 55 / 100;
            bool found45 = false, found55 = false;
            int cumulative = histogram[0];
            for (int k = 1; k < kBins14; ++k) {
                const int before = cumulative;
                cumulative += histogram[k];
                if (!found45 && before < t45 && t45 <= cumulative) {
                    low = static_cast<float>(k - 1) / 16383.0f;
                    found45 = true;
                }
                if (!found55 && before < t55 && t55 <= cumulative) {
                    high = static_cast<float>(k - 1) / 16383.0f;
                    found55 = true;
                }
            }
            const int b45 = static_cast<int>(low * 16383.0f), b55 = static_cast<int>(high * 16383.0f);
            for (int i = 0; i < kBins14; ++i)
                classes[i] = i > b55 ? 1 : (i < b45 ? 0 : 2);
            for (size_t i = 0, n2 = size_t(width) * height; i < n2; ++i)
                bitmap[i] = classes[lw.lum14(image + 3 * i)];
        }
        std::free(histogram);
        std::free(classes);
    }
    if (p45)
        *p45 = low;
    if (p55)
        *p55 = high;
}

void MP_CalcDeGhostLocalMap(const uint16_t* image, uint8_t* bitmap, int width, int height, float* p45, float* p55)
{
    using namespace deghost;
    if (image && bitmap && width > 0 && height > 0) {
        const LumWeights lw;
        const size_t n = size_t(width) * height;
        auto* plane = static_cast<uint8_t*>(std::malloc(n));
        if (plane) {
            for (size_t i = 0; i < n; ++i)
                plane[i] = static_cast<uint8_t>(lw.lum8(image + 3 * i));
            localBitmap([&](int x, int y) { return int(plane[size_t(y) * width + x]); }, bitmap, width, height);
            std::free(plane);
        } else {
            localBitmap([&](int x, int y) { return lw.lum8(image + (size_t(y) * width + x) * 3); }, bitmap, width,
                        height);
        }
    }
    if (p45)
        *p45 = 0.45f;
    if (p55)
        *p55 = 0.55f;
}

float MP_GetDeGhostGradientWeight(int flags, float exponent, float floor, float x, float y, int width, int height)
{
    if (flags == 0)
        return 1.0f;
    const float W = static_cast<float>(width), H = static_cast<float>(height);
    x = std::clamp(x, 0.0f, W);
    y = std::clamp(y, 0.0f, H);
    float g = 0.0f;
    if (flags & MP_DEGHOST_GRADIENT_TOP)
        g = 1.0f - y / H;
    if (flags & MP_DEGHOST_GRADIENT_BOTTOM)
        g = std::max(g, y / H);
    if (flags & MP_DEGHOST_GRADIENT_LEFT)
        g = std::max(g, 1.0f - x / W);
    if (flags & MP_DEGHOST_GRADIENT_RIGHT)
        g = std::max(g, x / W);
    if (flags & (MP_DEGHOST_GRADIENT_CENTRE | MP_DEGHOST_GRADIENT_BORDER)) {
        const float cx = W * 0.5f, cy = H * 0.5f;
        const float d = std::clamp(std::sqrt((y - cy) * (y - cy) + (x - cx) * (x - cx)) /
                                       std::sqrt(cx * W * 0.5f + cy * H * 0.5f),
                                   0.0f, 1.0f);
        if (flags & MP_DEGHOST_GRADIENT_CENTRE)
            g = std::max(g, 1.0f - d);
        if (flags & MP_DEGHOST_GRADIENT_BORDER)
            g = std::max(g, d);
    }
    if (flags & MP_DEGHOST_GRADIENT_VBAND)
        g = std::max(g, 1.0f - std::fabs(x - W * 0.5f) / W * 2.0f);
    if (flags & MP_DEGHOST_GRADIENT_HBAND)
        g = std::max(g, 1.0f - std::fabs(y - H * 0.5f) / H * 2.0f);
    return std::pow(g, exponent) * (1.0f - floor) + floor;
}

float MP_GetDeGhostGradientExponent(float x)
{
    return std::pow(((1.0f - x) * 0.75f + 0.25f - 0.5f) * 1.5f + 1.0f, 2.5f);
}

float MP_GetDeGhostGradientCurve(float x) { return std::pow(x, 1.9f); }

int MP_CalcDeGhostMap(int previewWidth, int previewHeight, int fullWidth, int fullHeight, const uint16_t* preview,
                      const uint8_t* referenceBitmap, int16_t* previewMap, int16_t* fullMap, float strength,
                      float exponentControl, float floorControl, int flags)
{
    if (!preview || !referenceBitmap)
        return MP_ZEROPOINTER;
    if (previewWidth <= 0 || previewHeight <= 0)
        return 0;
    const float exponent = MP_GetDeGhostGradientExponent(exponentControl);
    const float floor = MP_GetDeGhostGradientCurve(floorControl);
    const int Wp = previewWidth, Hp = previewHeight;
    auto* own = static_cast<uint8_t*>(std::malloc(size_t(Wp) * Hp));
    if (!own)
        return MP_OUTOFMEMORY;

    float p45 = 0.0f, p55 = 1.0f, minError;
    if (MP_UI_GetDeGhostLocal()) {
        MP_CalcDeGhostLocalMap(preview, own, Wp, Hp, &p45, &p55);
        minError = 0.18f - 0.06f * strength;
    } else {
        MP_CreateDeGhostBitmap(preview, own, Wp, Hp, &p45, &p55);
        minError = 0.14f - 0.06f * strength;
    }
    std::printf("DeGhost MinError: %f - mtb45: %f / mtb55: %f \r\n", minError, p45, p55);
    if (p45 <= 0.02f || p45 >= 0.98f || p55 <= 0.02f || p55 >= 0.98f) {
        std::free(own);
        return 0;
    }

    // Preview = full x s; the factor is taken from the sizes if the setting holds none.
    float s = MP_UI_GetScalingFactor();
    if (!(s > 0.0f))
        s = fullWidth > 0 ? static_cast<float>(Wp) / static_cast<float>(fullWidth) : 1.0f;
    const bool panorama = MP_UI_GetRAWPanorama() == 1;
    const float Wpf = static_cast<float>(Wp), Wff = static_cast<float>(fullWidth);
    int result = 0;
    for (int w = 16; w >= 4; w -= 2) {
        const float a = std::pow(static_cast<float>(w) * 0.0625f, 0.8f);
        for (int top = 0; top < Hp; top += w) {
            const int bottom = std::min(top + w, Hp);
            for (int left = 0; left < Wp; left += w) {
                const int right = std::min(left + w, Wp);
                int differ = 0, uncertain = 0;
                for (int y = top; y < bottom; ++y) {
                    const uint8_t* r = referenceBitmap + size_t(y) * Wp;
                    const uint8_t* b = own + size_t(y) * Wp;
                    for (int x = left; x < right; ++x) {
                        if (r[x] == 2 || b[x] == 2)
                            ++uncertain;
                        else if (r[x] != b[x])
                            ++differ;
                    }
                }
                const float N = static_cast<float>((bottom - top) * (right - left));
                const float ratio = static_cast<float>(differ) / N;
                if (!(ratio > minError && static_cast<float>(uncertain) / N < 0.65f))
                    continue;
                result = 1;
                for (int y = top; y < bottom; ++y)
                    std::memset(own + size_t(y) * Wp + left, 2, size_t(right - left));
                const float S = -std::sqrt(std::sqrt(ratio)) * strength;
                const int cx = left + w / 2, cy = top + w / 2;
                const float fx = static_cast<float>(cx) / s, fy = static_cast<float>(cy) / s;
                const float P = MP_GetDeGhostGradientWeight(flags, exponent, floor, fx, fy, fullWidth, fullHeight);
                const float radius = 66.0f * a;
                MP_PaintMaskInCircle(Wp, Hp, static_cast<float>(cx), static_cast<float>(cy), previewMap, radius * P, S);
                MP_PaintMaskInCircle(fullWidth, fullHeight, fx, fy, fullMap, radius * P / s, S);
                if (panorama) {
                    const float Pr =
                        MP_GetDeGhostGradientWeight(flags, exponent, floor, fx + Wff, fy, fullWidth, fullHeight);
                    const float Pl =
                        MP_GetDeGhostGradientWeight(flags, exponent, floor, fx - Wff, fy, fullWidth, fullHeight);
                    MP_PaintMaskInCircle(Wp, Hp, static_cast<float>(cx) + Wpf, static_cast<float>(cy), previewMap,
                                         radius * Pr, S);
                    MP_PaintMaskInCircle(Wp, Hp, static_cast<float>(cx) - Wpf, static_cast<float>(cy), previewMap,
                                         radius * Pl, S);
                    MP_PaintMaskInCircle(fullWidth, fullHeight, fx + Wff, fy, fullMap, radius * Pr / s, S);
                    MP_PaintMaskInCircle(fullWidth, fullHeight, fx - Wff, fy, fullMap, radius * Pl / s, S);
                }
            }
        }
    }
    std::free(own);
    return result;
}

void MP_PaintMaskInCircle(int width, int height, float x, float y, int16_t* map, float radius, float strength)
{
    // Radii and centres far beyond any map are cut before they become integers.
    constexpr float kFar = 1.0e7f;
    if (!map || width <= 0 || height <= 0 || !(radius < kFar) || !(std::fabs(x) < kFar) || !(std::fabs(y) < kFar))
        return;
    const float sigma = std::clamp(strength, -1.0f, 1.0f);
    const int64_t r = static_cast<int64_t>(radius);
    const int64_t cx = static_cast<int64_t>(x), cy = static_cast<int64_t>(y);
    if (r < 0 || cx + r < 0 || cy + r < 0 || cx - r >= width || cy - r >= height)
        return;
    const float k = radius > 0.0f ? sigma / (radius * radius) * 32767.0f : sigma * 32767.0f;
    const int64_t r2 = r * r;
    const int64_t yEnd = std::min<int64_t>(height - 1, cy + r);
    for (int64_t yy = std::max<int64_t>(0, cy - r); yy <= yEnd; ++yy) {
        const int64_t dy = yy - cy;
        const int64_t h = static_cast<int64_t>(std::floor(std::sqrt(static_cast<double>(r2 - dy * dy))));
        const int64_t xEnd = std::min<int64_t>(width - 1, cx + h);
        int16_t* row = map + size_t(yy) * width;
        for (int64_t xx = std::max<int64_t>(0, cx - h); xx <= xEnd; ++xx) {
            const int64_t dx = xx - cx;
            const int add = static_cast<int>(static_cast<float>(r2 - dy * dy - dx * dx) * k);
            row[xx] = static_cast<int16_t>(std::clamp(int(row[xx]) + add, -32767, 32767));
        }
    }
}

void MP_RescaleMap16(int width, int height, int destinationStride, int sourceWidth, int sourceHeight, float x0,
                     float y0, float x1, float y1, const int16_t* source, int16_t* destination)
{
    if (!source || !destination || width <= 0 || height <= 0 || sourceWidth <= 0 || sourceHeight <= 0)
        return;
    const float qy = (y1 - y0) / static_cast<float>(height);
    const float qx = (x1 - x0) / static_cast<float>(width);
    const int hy = static_cast<int>(qy * 0.5f), hx = static_cast<int>(qx * 0.5f);
    const int bx = static_cast<int>(x0), by = static_cast<int>(y0);
    for (int j = 0; j < height; ++j) {
        const int Y = by + static_cast<int>(static_cast<float>(j) * qy);
        const int top = std::max(0, Y - hy), bottom = std::min(sourceHeight - 1, Y + hy);
        int16_t* out = destination + size_t(j) * destinationStride;
        for (int i = 0; i < width; ++i) {
            const int X = bx + static_cast<int>(static_cast<float>(i) * qx);
            const int left = std::max(0, X - hx), right = std::min(sourceWidth - 1, X + hx);
            int64_t sum = 0;
            for (int y = top; y <= bottom; ++y) {
                const int16_t* row = source + size_t(y) * sourceWidth;
                for (int x = left; x <= right; ++x)
                    sum += row[x];
            }
            const int64_t count = int64_t(bottom - top + 1) * (right - left + 1);
            // A window wholly outside the source (a rectangle beyond it) has nothing to average.
            out[i] = count > 0 && bottom >= top && right >= left
                         ? static_cast<int16_t>(static_cast<float>(sum) * (1.0f / static_cast<float>(count)))
                         : int16_t(0);
        }
    }
}
