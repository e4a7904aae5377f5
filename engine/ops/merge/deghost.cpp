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
#include <memory>
#include <new>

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

// ---- Disagreement with the reference's prediction

namespace deghost {

constexpr int kRatioBins = 2048;  // log2 ratios -16 .. 16 stops, 64 bins a stop
constexpr int kMinSamples = 64;

// The reference predicts a frame through the exposure ratio t and the camera's curve. With a curve
// z = E^(1 / 2.2) every code scales by the same factor, s = t^(1 / 2.2): z_k = s z_ref until either
// clips. s is the median ratio of the luminance codes where both frames are well exposed (0.1 .. 0.9),
// on every third pixel; the moving parts are too few to move it. Ratios are binned on the log scale,
// 1/64 stop apart (ratios holds kRatioBins counters). 0 when fewer than kMinSamples pixels qualify.
float predictionScale(int width, int height, const uint16_t* frame, const uint16_t* reference, const LumWeights& lw,
                      uint32_t* ratios)
{
    auto lum = [&lw](const uint16_t* p) {
        return static_cast<float>(std::clamp<int64_t>(lw.sum(p) >> 14, 0, 65535)) * (1.0f / 65535.0f);
    };
    const size_t pixels = size_t(width) * size_t(height);
    std::fill(ratios, ratios + kRatioBins, 0u);
    uint64_t counted = 0;
    for (size_t i = 0; i < pixels; i += 3) {
        const float zr = lum(reference + 3 * i), zk = lum(frame + 3 * i);
        if (zr < 0.1f || zr > 0.9f || zk < 0.1f || zk > 0.9f)
            continue;
        const int bin = static_cast<int>(std::lround(std::log2(zk / zr) * 64.0f)) + kRatioBins / 2;
        ++ratios[size_t(std::clamp(bin, 0, kRatioBins - 1))];
        ++counted;
    }
    if (counted < kMinSamples)
        return 0.0f;
    uint64_t cum = 0;
    int median = 0;
    while (median < kRatioBins - 1 && cum + ratios[size_t(median)] <= counted / 2)
        cum += ratios[size_t(median++)];
    return std::exp2(static_cast<float>(median - kRatioBins / 2) / 64.0f);
}

// Mean of a uint8 plane over a box of radius r along rows (horizontal) or columns, edges repeated,
// rounded; in and out may not be the same plane.
void boxMean(const uint8_t* in, uint8_t* out, int width, int height, int r, bool horizontal)
{
    const int n = horizontal ? width : height;
    const int lines = horizontal ? height : width;
    const size_t step = horizontal ? 1 : size_t(width);
    const size_t lineStep = horizontal ? size_t(width) : 1;
    const int d = 2 * r + 1;
    for (int l = 0; l < lines; ++l) {
        const uint8_t* a = in + lineStep * l;
        uint8_t* o = out + lineStep * l;
        auto at = [&](int i) { return int(a[step * size_t(std::clamp(i, 0, n - 1))]); };
        int sum = 0;
        for (int i = -r; i <= r; ++i)
            sum += at(i);
        for (int i = 0; i < n; ++i) {
            o[step * i] = static_cast<uint8_t>((sum + d / 2) / d);
            sum += at(i + r + 1) - at(i - r);
        }
    }
}

}  // namespace deghost

int MP_CalcDeGhostConsistencyMap(int width, int height, const uint16_t* frame, const uint16_t* reference,
                                 int16_t* map, float tolerance)
{
    using namespace deghost;
    if (!frame || !reference || !map)
        return -2;
    if (width <= 0 || height <= 0)
        return 0;
    const size_t pixels = size_t(width) * size_t(height);
    std::unique_ptr<uint8_t[]> mask(new (std::nothrow) uint8_t[pixels]);
    std::unique_ptr<uint8_t[]> tmp(new (std::nothrow) uint8_t[pixels]);
    std::unique_ptr<uint32_t[]> ratios(new (std::nothrow) uint32_t[kRatioBins]);
    if (!mask || !tmp || !ratios)
        return -1;
    const LumWeights lw;
    auto lum = [&lw](const uint16_t* p) {
        return static_cast<float>(std::clamp<int64_t>(lw.sum(p) >> 14, 0, 65535)) * (1.0f / 65535.0f);
    };

    const float scale = predictionScale(width, height, frame, reference, lw, ratios.get());
    if (!(scale > 0.0f))
        return 0;  // no common well-exposed part: nothing can be judged
    // A frame code disagrees when its luminance lies outside the band the reference predicts by more
    // than the tolerance, which grows with the factor (the reference's noise is scaled by it) and by 8 %
    // of the prediction (a camera curve that is not a pure power). Per channel the prediction is s z_ref
    // cut at full scale; a clipped reference channel only says the frame's is at least s x the clip, a
    // black one that it is at most s x the black level.
    constexpr float kClip = 0.97f, kBlack = 0.03f;
    const float tol = std::clamp(tolerance, 0.0f, 1.0f) * std::max(1.0f, scale);
    const float wc[3] = {float(lw.r) / 16384.0f, float(lw.g) / 16384.0f, float(lw.b) / 16384.0f};
    bool any = false;
    for (size_t i = 0; i < pixels; ++i) {
        const uint16_t* pr = reference + 3 * i;
        float lo = 0.0f, hi = 0.0f;
        for (int c = 0; c < 3; ++c) {
            const float z = static_cast<float>(pr[c]) * (1.0f / 65535.0f);
            const float predicted = std::min(1.0f, scale * z);
            lo += wc[c] * (z >= kClip ? std::min(1.0f, scale * kClip) : z <= kBlack ? 0.0f : predicted);
            hi += wc[c] * (z >= kClip ? 1.0f : z <= kBlack ? std::min(1.0f, scale * kBlack) : predicted);
        }
        const float zk = lum(frame + 3 * i);
        const float slack = tol + 0.08f * hi;
        const bool off = zk < lo - slack || zk > hi + slack;
        mask[i] = off ? 255 : 0;
        any = any || off;
    }
    if (!any)
        return 0;
    // Speckles of noise go: a pixel stays when most of its 5 x 5 neighbourhood disagrees.
    boxMean(mask.get(), tmp.get(), width, height, 2, true);
    boxMean(tmp.get(), mask.get(), width, height, 2, false);
    any = false;
    for (size_t i = 0; i < pixels; ++i) {
        mask[i] = mask[i] >= 128 ? 255 : 0;
        any = any || mask[i] != 0;
    }
    if (!any)
        return 0;
    // Feathered edge: two box passes of radius 3, doubled and cut at 1, so the area disagreeing and a
    // rim of about 3 pixels count fully and the weight comes back over the next 6.
    for (int pass = 0; pass < 2; ++pass) {
        boxMean(mask.get(), tmp.get(), width, height, 3, true);
        boxMean(tmp.get(), mask.get(), width, height, 3, false);
    }
    for (size_t i = 0; i < pixels; ++i) {
        const int m = std::min(255, 2 * int(mask[i]));
        const int v = int(map[i]) - (m * 32767 + 127) / 255;
        map[i] = static_cast<int16_t>(std::clamp(v, -32767, 32767));
    }
    return 1;
}

int MP_DeGhostReplace(int width, int height, const uint16_t* frame, const uint16_t* reference, const int16_t* map,
                      uint16_t* out)
{
    using namespace deghost;
    if (!frame || !reference || !map || !out)
        return -2;
    if (width <= 0 || height <= 0)
        return 0;
    const size_t pixels = size_t(width) * size_t(height);
    if (std::none_of(map, map + pixels, [](int16_t v) { return v < 0; }))
        return 0;
    std::unique_ptr<uint32_t[]> ratios(new (std::nothrow) uint32_t[kRatioBins]);
    if (!ratios)
        return -1;
    const LumWeights lw;
    const float scale = predictionScale(width, height, frame, reference, lw, ratios.get());
    if (!(scale > 0.0f))
        return 0;
    // out = frame (1 - m) + s ref m, m = -map / 32767 where the map is negative.
    for (size_t i = 0; i < pixels; ++i) {
        const float m = map[i] < 0 ? std::min(1.0f, -static_cast<float>(map[i]) / 32767.0f) : 0.0f;
        for (int c = 0; c < 3; ++c) {
            const float f = static_cast<float>(frame[3 * i + c]);
            const float p = std::min(65535.0f, scale * static_cast<float>(reference[3 * i + c]));
            out[3 * i + c] = static_cast<uint16_t>(f + (p - f) * m + 0.5f);
        }
    }
    return 1;
}
