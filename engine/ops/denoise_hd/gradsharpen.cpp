// Gradient sharpen: an unsharp mask whose blurred reference averages bilinear samples along two short lines
// through the pixel, one along and one across the gradient of a strongly smoothed luminance; the lines grow
// with that gradient, the radius and the strength. Three corrections follow: damping where the local
// luminance is flat (noise), damping where the luminance changes much (artefacts), and the source's colour
// direction at the sharpened luminance. The workers write a work image, copied to the destination at the
// end, so source and destination may be one image.
#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/core/boxblur.h"
#include "engine/core/codes.h"
#include "engine/core/mathutil.h"
#include "engine/core/progress.h"
#include "engine/core/samplers.h"
#include "engine/core/settings/calc.h"
#include "engine/core/vectorclones.h"
#include "engine/ops/denoise_hd/drivers.h"
#include "engine/ops/denoise_hd/sharpen.h"
#include "engine/ops/frame/valuebands.h"

namespace gradsharpen {

constexpr int kLayerBlock = 6;
constexpr int kGeometryBlock = 7;

inline float luma(const MP_Params* p, const float* q) { return p->lumr * q[0] + p->lumg * q[1] + p->lumb * q[2]; }

// Gradient of the smoothed luminance D over the clipped window of half-size h around (x, y), t = m - D(neighbour):
// gx = sum of t left of the pixel - sum right of it, gy = rows above - rows below. The sums are exact
// integers. This is the plain form, tap by tap; the bands take the same sums from running box sums.
void gradientPlain(const MP_SharpenState& s, int x, int y, long long& gx, long long& gy)
{
    const int width = s.width, height = s.height;
    const size_t w = static_cast<size_t>(width);
    const int h = MP_max(1, s.radius / 2);
    const int x0 = MP_max(-h, -x), x1 = MP_min(h, width - 1 - x);
    const int y0 = MP_max(-h, -y), y1 = MP_min(h, height - 1 - y);
    const int m = s.direction[w * y + x];
    gx = 0, gy = 0;
    for (int dy = y0; dy <= y1; ++dy) {
        const unsigned short* row = s.direction + w * (y + dy) + x;
        long long left = 0, right = 0;
        for (int dx = x0; dx < 0; ++dx)
            left += m - row[dx];
        for (int dx = 1; dx <= x1; ++dx)
            right += m - row[dx];
        const long long all = left + right + (m - row[0]);
        gx += left - right;
        if (dy < 0)
            gy += all;
        else if (dy > 0)
            gy -= all;
    }
}

// The noise sum at (x, y): d = sum of |L(x, y) - L(x', y')| over the 5 x 5 square around the pixel clipped to
// the image. The plain form, pixel by pixel; the bands take whole rows of it from noiseRow.
int noisePlain(const MP_SharpenState& s, int x, int y)
{
    const size_t w = static_cast<size_t>(s.width);
    const int l = s.luminancePlane[w * y + x];
    int d = 0;
    const int ya = MP_max(0, y - 2), yb = MP_min(s.height - 1, y + 2), xa = MP_max(0, x - 2), xb = MP_min(s.width - 1, x + 2);
    for (int yy = ya; yy <= yb; ++yy) {
        const unsigned short* row = s.luminancePlane + w * yy;
        for (int xx = xa; xx <= xb; ++xx)
            d += std::abs(l - row[xx]);
    }
    return d;
}

// d[i] += |centre[i] - other[i]| for i < n.
MP_VECTOR_CLONES void addAbsDifferences(const unsigned short* __restrict centre, const unsigned short* __restrict other,
                                        int* __restrict d, int n)
{
    for (int i = 0; i < n; ++i)
        d[i] += std::abs(static_cast<int>(centre[i]) - static_cast<int>(other[i]));
}

// noisePlain for every pixel of row y into d: the 25 shifted rows of the clipped square, each added along the
// whole row (exact integers, so the order of the additions does not matter).
void noiseRow(const MP_SharpenState& s, int y, int* d)
{
    const int width = s.width;
    const size_t w = static_cast<size_t>(width);
    const unsigned short* centre = s.luminancePlane + w * y;
    std::memset(d, 0, sizeof(int) * w);
    for (int yy = MP_max(0, y - 2); yy <= MP_min(s.height - 1, y + 2); ++yy) {
        const unsigned short* row = s.luminancePlane + w * yy;
        for (int dx = -2; dx <= 2; ++dx) {
            const int xa = MP_max(0, -dx), xb = MP_min(width, width - dx);
            if (xa < xb)
                addAbsDifferences(centre + xa, row + xa + dx, d + xa, xb - xa);
        }
    }
}

// The gradients of a band's rows in order, from column sums of D over the window's rows above and below the
// current row, slid down one row at a time, and prefix sums of those and of the row itself along x: every
// rectangle of the window is then two reads, whatever the radius. Exact in integers: a column sum of at most
// 12 rows of 16-bit values fits 32 bits, the prefix sums take 64.
class GradientRows {
public:
    // Work memory for rows of `width` pixels: 6 width + 3 eight-byte values (the two column sums of 32 bits
    // share the first width of them), then the row's noise sums, two to an eight-byte value so that the next
    // band's memory stays aligned.
    static uint64_t bytes(int width)
    {
        const uint64_t w = static_cast<uint64_t>(width);
        return (w * 6u + 3u) * 8u + (w + 1u) / 2u * 8u;
    }

    GradientRows(const MP_SharpenState& s, void* memory) : s_(s)
    {
        const size_t w = static_cast<size_t>(s.width);
        auto* base = static_cast<long long*>(memory);
        up_ = reinterpret_cast<uint32_t*>(base);
        down_ = up_ + w;
        pu_ = base + w;
        pd_ = pu_ + (w + 1);
        pt_ = pd_ + (w + 1);
        gx_ = pt_ + (w + 1);
        gy_ = gx_ + w;
        noise_ = reinterpret_cast<int*>(gy_ + w);
    }

    // Gradients of row y: the row after the last one asked for slides the sums, any other row starts them.
    void row(int y)
    {
        const int width = s_.width, height = s_.height, h = MP_max(1, s_.radius / 2);
        const size_t w = static_cast<size_t>(width);
        const unsigned short* D = s_.direction;
        if (y == row_ + 1) {
            // Upper rows [y - h, y - 1] from [y - 1 - h, y - 2]; lower rows [y + 1, y + h] from [y, y - 1 + h].
            const unsigned short* enterUp = D + w * (y - 1);
            const unsigned short* leaveUp = y - 1 - h >= 0 ? D + w * (y - 1 - h) : nullptr;
            const unsigned short* leaveDown = D + w * y;
            const unsigned short* enterDown = y + h < height ? D + w * (y + h) : nullptr;
            for (size_t x = 0; x < w; ++x) {
                up_[x] += enterUp[x];
                down_[x] -= leaveDown[x];
            }
            if (leaveUp)
                for (size_t x = 0; x < w; ++x) up_[x] -= leaveUp[x];
            if (enterDown)
                for (size_t x = 0; x < w; ++x) down_[x] += enterDown[x];
        } else {
            for (size_t x = 0; x < w; ++x) up_[x] = down_[x] = 0;
            for (int yy = MP_max(0, y - h); yy < y; ++yy)
                for (size_t x = 0; x < w; ++x) up_[x] += D[w * yy + x];
            for (int yy = y + 1; yy <= MP_min(height - 1, y + h); ++yy)
                for (size_t x = 0; x < w; ++x) down_[x] += D[w * yy + x];
        }
        row_ = y;
        const unsigned short* centre = D + w * y;
        pu_[0] = pd_[0] = pt_[0] = 0;
        for (size_t x = 0; x < w; ++x) {
            pu_[x + 1] = pu_[x] + up_[x];
            pd_[x + 1] = pd_[x] + down_[x];
            pt_[x + 1] = pt_[x] + up_[x] + down_[x] + centre[x];
        }
        noiseRow(s_, y, noise_);
        const int y0 = MP_max(-h, -y), y1 = MP_min(h, height - 1 - y);
        const long long rows = y1 - y0 + 1;
        for (int x = 0; x < width; ++x) {
            const int x0 = MP_max(-h, -x), x1 = MP_min(h, width - 1 - x);
            const int a = x + x0, b = x + x1 + 1;  // the window's columns [a, b)
            const long long m = centre[x];
            const long long left = m * -x0 * rows - (pt_[x] - pt_[a]);
            const long long right = m * x1 * rows - (pt_[b] - pt_[x + 1]);
            const long long cols = b - a;
            const long long above = m * cols * -y0 - (pu_[b] - pu_[a]);
            const long long below = m * cols * y1 - (pd_[b] - pd_[a]);
            gx_[x] = left - right;
            gy_[x] = above - below;
        }
    }

    long long gx(int x) const { return gx_[x]; }
    long long gy(int x) const { return gy_[x]; }
    int noise(int x) const { return noise_[x]; }

private:
    const MP_SharpenState& s_;
    int row_ = -2;
    uint32_t* up_;
    uint32_t* down_;
    long long* pu_;
    long long* pd_;
    long long* pt_;
    long long* gx_;
    long long* gy_;
    int* noise_;
};

// The sharpened colour r of source colour c at (x, y), clamped to 0..1, with the gradient (gx, gy) and the
// noise sum d there.
void sharpened(const MP_SharpenState& s, const float* c, float* r, int x, int y, long long gx, long long gy, int d)
{
    const int width = s.width, height = s.height;
    const size_t w = static_cast<size_t>(width);
    const MP_Params* p = s.params;
    const int h = MP_max(1, s.radius / 2);
    const int x0 = MP_max(-h, -x), x1 = MP_min(h, width - 1 - x);
    const int y0 = MP_max(-h, -y), y1 = MP_min(h, height - 1 - y);
    const int nw = (x1 - x0 + 1) * (y1 - y0 + 1);

    // Sample lines of length 2 k |g|.
    const float k = 0.0030518044f / static_cast<float>(nw) * static_cast<float>(s.radius) * s.strength;
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    const float u = k * static_cast<float>(gx), v = k * static_cast<float>(gy);
    const float ex = (fx + u) - (fx - u), ey = (fy + v) - (fy - v);
    const int n = MP_toInt(std::sqrt(std::sqrt(ex * ex + ey * ey)), 1, 4096);
    const float inv = 1.0f / static_cast<float>(n);
    float p1x = fx - u, p1y = fy - v, p2x = fx - v, p2y = fy + u;
    const float s1x = ex * inv, s1y = ey * inv;
    const float s2x = ((fx + v) - (fx - v)) * inv, s2y = ((fy - u) - (fy + u)) * inv;
    int sum[3] = {0, 0, 0};
    for (int i = 0; i <= n; ++i) {
        MP_tex2D16intBilinearAdd(p1x, p1y, width, height, s.source, &sum[0], &sum[1], &sum[2]);
        MP_tex2D16intBilinearAdd(p2x, p2y, width, height, s.source, &sum[0], &sum[1], &sum[2]);
        p1x += s1x, p1y += s1y, p2x += s2x, p2y += s2y;
    }
    const float scale = MP_INV65535 / static_cast<float>(2 * n + 2);
    float s0[3];
    for (int ch = 0; ch < 3; ++ch)
        s0[ch] = c[ch] - (static_cast<float>(sum[ch]) * scale - c[ch]) * s.strength;

    // Noise damping: mean absolute luminance difference in the clipped 5 x 5 square.
    const int l = s.luminancePlane[w * y + x];
    const int ya = MP_max(0, y - 2), yb = MP_min(height - 1, y + 2), xa = MP_max(0, x - 2), xb = MP_min(width - 1, x + 2);
    const int cnt = (yb - ya + 1) * (xb - xa + 1);
    const float noise = std::sqrt(static_cast<float>(d) / static_cast<float>(cnt) * MP_INV65535);
    const float w1 = (noise - 1.0f) * s.noiseDamping + 1.0f;
    float s1[3];
    for (int ch = 0; ch < 3; ++ch)
        s1[ch] = (1.0f - w1) * c[ch] + w1 * s0[ch];

    // Artefact limiter.
    const float e = std::fabs(luma(p, s1) - static_cast<float>(l) * MP_INV65535);
    const float A = s.artefactLimit;
    const float w2 = (1.0f - e) * (1.0f - e) * (1.0f - e) * A + (1.0f - A);
    float s2[3];
    for (int ch = 0; ch < 3; ++ch)
        s2[ch] = (1.0f - w2) * c[ch] + w2 * s1[ch];

    // Colour correction: the source's colour direction o at the luminance of s2.
    const float len2 = c[0] * c[0] + c[1] * c[1] + c[2] * c[2];
    float o[3];
    if (len2 > 0.0f) {
        const float f = 1.0f / std::sqrt(len2);
        o[0] = c[0] * f, o[1] = c[1] * f, o[2] = c[2] * f;
    } else {
        o[0] = o[1] = o[2] = 0.57734996f;
    }
    float yo = luma(p, o);
    if (!(yo > 0.0f))
        yo = 0.001f;
    const float C = s.colourCorrection;
    const float t = luma(p, s2) / yo * C;
    for (int ch = 0; ch < 3; ++ch)
        r[ch] = MP_clamp((1.0f - C) * s2[ch] + t * o[ch], 0.0f, 1.0f);
}

// The workers write the work image: the state's destination is the work block. Each band keeps its rows'
// gradients in its own part of the state's gradient memory.
struct GradientState : MP_SharpenState {
    char* rows = nullptr;  // GradientRows::bytes(width) per band
};

template <bool Blend>
void band(TaskFuncParams t)
{
    const GradientState& s = MP_FrameState<GradientState>(t);
    GradientRows rows(s, s.rows + GradientRows::bytes(s.width) * static_cast<uint64_t>(t.band_index));
    const bool shortcuts = MP_FrameShortcuts();
    int current = -1;
    auto one = [&](const unsigned short*, const float* c, float* r, int x, int y) {
        long long gx, gy;
        int d;
        if (shortcuts) {
            if (y != current)
                rows.row(current = y);
            gx = rows.gx(x), gy = rows.gy(x), d = rows.noise(x);
        } else {
            gradientPlain(s, x, y, gx, gy);
            d = noisePlain(s, x, y);
        }
        sharpened(s, c, r, x, y, gx, gy, d);
    };
    if (Blend)
        MP_FrameBlendRows(s, t, one);
    else
        MP_FramePlainRows(s, t, one);
}

}  // namespace gradsharpen

MP_GradientSharpenSettings MP_GradientSharpenSettingsOf(const MP_Params* params, int width)
{
    MP_GradientSharpenSettings g;
    g.radius = 1 + MP_toInt(24.0f * MP_clamp(params->p[0][0], 0.0f, 1.0f) *
                                MP_clamp(params->previewscalingfactor, 0.0f, 1.0f), 0, 24);
    g.strength = 4.0f * std::sqrt(MP_clamp(params->p[1][0], 0.0f, 1.0f));
    g.smoothing = MP_max(3, static_cast<int>(static_cast<float>(width) * 0.75f *
                                             static_cast<float>(MP_toInt(params->p[2][0] * 100.0f, 0, 100)) / 100.0f));
    return g;
}

int MP_calcPixelGradientSharpen(int width, int height, unsigned short* source, unsigned short* destination, int,
                                int, MP_Params* params)
{
    using namespace gradsharpen;
    int result;
    const uint64_t pixels = MP_FramePixels(width, height);
    if (MP_FrameSizeDone(pixels, &result))
        return result;
    auto* work = static_cast<unsigned short*>(MP_FrameScratch(pixels * 10u));
    if (!work)
        return MP_OUTOFMEMORY;
    unsigned short* lum = work + pixels * 3u;
    unsigned short* dir = lum + pixels;

    const int threads = MP_UI_GetThreadCount();
    const int bands = MP_bandsperworker * threads;
    static thread_local MP_FrameBlock rowBlock;
    auto* rows = static_cast<char*>(rowBlock.get(GradientRows::bytes(width) * static_cast<uint64_t>(bands)));
    if (!rows)
        return MP_OUTOFMEMORY;

    GradientState s;
    s.rows = rows;
    MP_FrameSetImages(s, width, height, source, work, params);
    if (MP_FramePrepareBlend(s, width, height, params, kLayerBlock, kGeometryBlock) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    const MP_GradientSharpenSettings g = MP_GradientSharpenSettingsOf(params, width);
    s.radius = g.radius;
    s.strength = g.strength;
    s.artefactLimit = params->p[3][0];
    s.noiseDamping = params->p[4][0];
    s.colourCorrection = params->p[5][0];
    s.luminancePlane = lum;
    s.direction = dir;

    MP_MT_RunBands(MP_calcLuminanceBand, MP_FrameTask(s), height, threads);
    std::memcpy(dir, lum, pixels * 2u);
    // A blur that cannot get its work plane leaves the direction plane unsmoothed; the sharpening goes on.
    MP_MT_BoxBlurUShort(g.smoothing, 3, width, height, dir, dir, 2, 2);

    const int passes = static_cast<int>(static_cast<float>(height) / static_cast<float>(threads * 64));
    MP_BandPlan plan;
    plan.total = height;
    plan.bands = bands;
    plan.passes = passes < 1 ? 1 : passes;
    plan.split = MP_BandSplit::Exact;
    plan.progress = MP_BandProgress::Items;
    MP_MT_Run(s.blend ? band<true> : band<false>, MP_FrameTask(s), plan);
    // A cancel stops the bands with the work image partly written: the destination keeps what it held.
    if (MP_UI_GetCancelCalculation() != 0)
        return MP_CANCELLED;
    std::memcpy(destination, work, pixels * 6u);
    return MP_SUCCESS;
}
