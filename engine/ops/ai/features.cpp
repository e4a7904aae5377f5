// Input features of a network: the feature planes built once per image (blurred, enhanced, contrast,
// sharpened, denoised and noisy copies, texture patterns modulated by local detail, luminance gradients,
// neighbour contrast and shrunk copies), the image means, and the input vector of one pixel block read
// from them. Values enter the vector in 0..1 (16-bit samples times the single-precision 1 / 65535).
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/core/boxblur.h"
#include "engine/core/buffers.h"
#include "engine/core/curves.h"
#include "engine/core/mathutil.h"
#include "engine/core/params.h"
#include "engine/core/progress.h"
#include "engine/core/samplers.h"
#include "engine/core/services/mirror.h"
#include "engine/core/services/rescale.h"
#include "engine/core/settings/calc.h"
#include "engine/core/settings/record.h"
#include "engine/core/tasks.h"
#include "engine/core/texslots.h"
#include "engine/exec/dispatcher.h"
#include "engine/exec/traits.h"
#include "engine/ops/ai/network.h"
#include "engine/ops/ai/network_state.h"

namespace {

constexpr float kInv65535 = 1.0f / 65535.0f;
constexpr unsigned short kMidGrey = 32767;  // what a plane holds when it could not be computed
constexpr int kFirstTextureSlot = 870;

bool isGreyPlane(int k) { return k >= 10 && k <= 17; }

// Runs the worker over the rows in one band per worker (band i ends at trunc(i h / T)).
void runRows(MP_TaskFunc worker, void* shared, int h)
{
    MP_MT_RunBands(worker, MP_MT_Task(shared), h, MP_UI_GetThreadCount());
}

void fill(unsigned short* plane, uint64_t count, unsigned short value)
{
    for (uint64_t i = 0; i < count; ++i)
        plane[i] = value;
}

inline int clampi(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

// ---- Band workers

struct PlaneJob {
    const unsigned short* source;
    unsigned short* plane;
    const unsigned short* deviation;
    int w, h;
    int radius;
    float scale;
    // Texture: texels, size and bytes per texel.
    const unsigned char* texture;
    int tw, th, tbpp;
    // Neighbour-contrast weights over the (2r + 1)^2 square and their sum.
    float weights[15 * 15];
    float weightSum;

    PlaneJob(const unsigned short* from, unsigned short* to, int width, int height)
        : source(from), plane(to), deviation(nullptr), w(width), h(height), radius(0), scale(0.0f),
          texture(nullptr), tw(0), th(0), tbpp(0), weights{}, weightSum(0.0f)
    {
    }
};

// Local deviation of the grey l = (R + G + B) / 3 / 65535 over the clamped 3 x 3 neighbourhood:
// m = sqrt(mean of (l_n - l_c)^2), stored as trunc(sqrt(sqrt((1 - m) 2m)) * scale) (0..3443 for 4095).
void localDeviationBand(TaskFuncParams t)
{
    const PlaneJob& j = *static_cast<const PlaneJob*>(t.shared);
    const int w = j.w, h = j.h;
    auto grey = [&](int x, int y) {
        const unsigned short* p = j.source + (static_cast<size_t>(y) * w + x) * 3;
        return static_cast<float>(p[0] + p[1] + p[2]) / 3.0f * kInv65535;
    };
    for (int y = t.first_row; y < t.end_row; ++y) {
        const int ym = y > 0 ? y - 1 : 0, yp = y + 1 < h ? y + 1 : h - 1;
        unsigned short* out = j.plane + static_cast<size_t>(y) * w;
        for (int x = 0; x < w; ++x) {
            const int xm = x > 0 ? x - 1 : 0, xp = x + 1 < w ? x + 1 : w - 1;
            const float c = grey(x, y);
            float sum = 0.0f;
            for (int yy : {ym, y, yp})
                for (int xx : {xm, x, xp}) {
                    const float d = grey(xx, yy) - c;
                    sum += d * d;
                }
            const float m = std::sqrt(sum / 9.0f);
            out[x] = static_cast<unsigned short>(std::sqrt(std::sqrt((1.0f - m) * 2.0f * m)) * j.scale);
        }
    }
}

// Texture pattern modulated by the local deviation D: ((T - 128) D + 524160) >> 4, T the texel's middle
// byte (the high byte of the green sample in a 16-bit texture), the texture repeated over the image.
void textureBand(TaskFuncParams t)
{
    const PlaneJob& j = *static_cast<const PlaneJob*>(t.shared);
    for (int y = t.first_row; y < t.end_row; ++y) {
        const size_t row = static_cast<size_t>(y % j.th) * static_cast<size_t>(j.tw);
        const unsigned short* dev = j.deviation + static_cast<size_t>(y) * j.w;
        unsigned short* out = j.plane + static_cast<size_t>(y) * j.w;
        for (int x = 0; x < j.w; ++x) {
            const size_t texel = row + static_cast<size_t>(x % j.tw);
            int T;
            if (j.tbpp == 6)
                T = reinterpret_cast<const unsigned short*>(j.texture)[texel * 3 + 1] >> 8;
            else
                T = j.texture[texel * 3 + 1];
            out[x] = static_cast<unsigned short>(((T - 128) * static_cast<int>(dev[x]) + 524160) >> 4);
        }
    }
}

// Luminance gradient L = R + G + B over the clamped (2r + 1)^2 square: gx sums (L_n - L_c) / dx over the
// columns dx != 0, gy the same over the rows; k = scale / S / 3 with S = (2r + 1) * sum of 1 / |d| normalises
// the sum; channels 0 and 2 hold trunc(clamp(g k, +-65535) * 0.5 + 32767.5), so a flat image gives 32767.
void gradientBand(TaskFuncParams t)
{
    const PlaneJob& j = *static_cast<const PlaneJob*>(t.shared);
    const int w = j.w, h = j.h, r = j.radius;
    float inverseSum = 0.0f;
    for (int d = 1; d <= r; ++d)
        inverseSum += 2.0f / static_cast<float>(d);
    const float S = static_cast<float>(2 * r + 1) * inverseSum;
    const float k = j.scale / S / 3.0f;
    auto lum = [&](int x, int y) {
        const unsigned short* p = j.source + (static_cast<size_t>(y) * w + x) * 3;
        return static_cast<float>(p[0] + p[1] + p[2]);
    };
    auto store = [](float g) {
        g = g < -65535.0f ? -65535.0f : (g > 65535.0f ? 65535.0f : g);
        return static_cast<unsigned short>(g * 0.5f + 32767.5f);
    };
    for (int y = t.first_row; y < t.end_row; ++y) {
        unsigned short* out = j.plane + static_cast<size_t>(y) * w * 3;
        for (int x = 0; x < w; ++x) {
            const float c = lum(x, y);
            float gx = 0.0f, gy = 0.0f;
            for (int dy = -r; dy <= r; ++dy) {
                const int yy = clampi(y + dy, 0, h - 1);
                for (int dx = -r; dx <= r; ++dx) {
                    const float d = lum(clampi(x + dx, 0, w - 1), yy) - c;
                    if (dx != 0)
                        gx += d / static_cast<float>(dx);
                    if (dy != 0)
                        gy += d / static_cast<float>(dy);
                }
            }
            out[x * 3] = store(gx * k);
            out[x * 3 + 1] = kMidGrey;
            out[x * 3 + 2] = store(gy * k);
        }
    }
}

// Neighbour contrast: per channel the root of the distance-weighted mean squared difference to the
// (2r + 1)^2 square (weights (dx^2 + dy^2) / r^2, so the far ring counts most), coordinates clamped.
// Where the squares lie inside the row with a pixel to spare on the right, a pixel's three channels run
// in the lanes of one four-float vector (the fourth lane reads the next pixel and is not used), four
// pixels side by side so their sums advance independently; each lane does the scalar loop's operations
// in its order.
using Float4 = float __attribute__((vector_size(16)));
using Sample4 = unsigned short __attribute__((vector_size(8)));

inline Float4 samples4(const unsigned short* p)
{
    Sample4 s;
    std::memcpy(&s, p, sizeof s);
    return __builtin_convertvector(s, Float4);
}

struct ContrastRow {
    const PlaneJob& j;
    const unsigned short* const* rows;  // the clamped source rows y - r .. y + r
    const unsigned short* centreRow;
    unsigned short* out;

    // Pixels x .. x + N - 1, every square inside the row with a pixel to spare.
    template <int N>
    void inside(int x) const
    {
        const int r = j.radius, side = 2 * r + 1;
        Float4 centre[N], acc[N];
        for (int q = 0; q < N; ++q) {
            centre[q] = samples4(centreRow + (x + q) * 3);
            acc[q] = Float4{0.0f, 0.0f, 0.0f, 0.0f};
        }
        for (int dy = -r; dy <= r; ++dy) {
            const unsigned short* row = rows[dy + r] + (x - r) * 3;
            const float* wrow = j.weights + (dy + r) * side;
            for (int i = 0; i < side; ++i) {
                const float wt = wrow[i];
                for (int q = 0; q < N; ++q) {
                    const Float4 d = centre[q] - samples4(row + (i + q) * 3);
                    acc[q] += wt * d * d;
                }
            }
        }
        for (int q = 0; q < N; ++q)
            for (int ch = 0; ch < 3; ++ch)
                out[(x + q) * 3 + ch] = static_cast<unsigned short>(std::sqrt(acc[q][ch] / j.weightSum));
    }

    void clamped(int x) const
    {
        const int w = j.w, r = j.radius, side = 2 * r + 1;
        const unsigned short* c = centreRow + x * 3;
        float sum[3] = {0.0f, 0.0f, 0.0f};
        for (int dy = -r; dy <= r; ++dy) {
            const unsigned short* row = rows[dy + r];
            const float* wrow = j.weights + (dy + r) * side + r;
            for (int dx = -r; dx <= r; ++dx) {
                const unsigned short* n = row + clampi(x + dx, 0, w - 1) * 3;
                const float wt = wrow[dx];
                for (int ch = 0; ch < 3; ++ch) {
                    const float d = static_cast<float>(c[ch]) - static_cast<float>(n[ch]);
                    sum[ch] += wt * d * d;
                }
            }
        }
        for (int ch = 0; ch < 3; ++ch)
            out[x * 3 + ch] = static_cast<unsigned short>(std::sqrt(sum[ch] / j.weightSum));
    }
};

void neighbourContrastBand(TaskFuncParams t)
{
    const PlaneJob& j = *static_cast<const PlaneJob*>(t.shared);
    const int w = j.w, h = j.h, r = j.radius;
    for (int y = t.first_row; y < t.end_row; ++y) {
        const unsigned short* rows[15];
        for (int dy = -r; dy <= r; ++dy)
            rows[dy + r] = j.source + static_cast<size_t>(clampi(y + dy, 0, h - 1)) * w * 3;
        const ContrastRow row{j, rows, j.source + static_cast<size_t>(y) * w * 3,
                              j.plane + static_cast<size_t>(y) * w * 3};
        int x = 0;
        while (x < w) {
            if (x >= r && x + 3 + r + 1 < w) {
                row.inside<4>(x);
                x += 4;
            } else {
                if (x >= r && x + r + 1 < w)
                    row.inside<1>(x);
                else
                    row.clamped(x);
                ++x;
            }
        }
    }
}

// ---- The private record of the operator planes

MP_Params g_planeParams;

void setFlatCurve(float* block)
{
    const float xs[6] = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
    for (int i = 0; i < 6; ++i) {
        block[2 * i] = xs[i];
        block[2 * i + 1] = 1.0f;
    }
}

void setLayerNone(float* block)
{
    block[0] = 0.0f;
    block[1] = 100.0f;
}

void clearBlock(float* block) { std::memset(block, 0, sizeof(float) * MP_MAX_PARAMETERSETS); }

// Runs an operator in place on the plane through the dispatcher; the caller's progress target is kept.
void runOperatorPlane(const char* kernel, unsigned short* plane, int w, int h)
{
    const int code = MP_progress_code;
    const float base = MP_progress_base, scale = MP_progress_scale;
    MP_calcKernelCPU(kernel, w, h, plane, plane, 6, 6, &g_planeParams, -1, 0.0f, 0.0f);
    MP_SetProgressTarget(code, base, scale);
}

float loopstepMultiplier(const char* kernel)
{
    return MP_UI_GetSampleRate() * MP_getLoopstepFactor(kernel) * 500.0f * 0.035f;
}

}  // namespace

uint64_t MP_NN_PlaneBit(int k)
{
    int bit;
    if (k >= 1 && k <= 9)
        bit = k - 1;
    else if (k >= 10 && k <= 17)
        bit = 12 + (k - 10) / 2;
    else if (k >= 18 && k <= 21)
        bit = 20 + (k - 18);
    else if (k >= 22 && k <= 25)
        bit = 32 + (k - 22);
    else if (k >= 26 && k <= 29)
        bit = 40 + (k - 26);
    else
        return 0;
    return uint64_t(1) << bit;
}

void MP_NN_FreeFeaturePlanes()
{
    for (unsigned short*& p : MP_NN.planes) {
        std::free(p);
        p = nullptr;
    }
    MP_NN.planeWidth = MP_NN.planeHeight = 0;
}

const unsigned short* MP_NN_GetFeaturePlane(int k)
{
    return k >= 1 && k <= MP_NN_PLANES ? MP_NN.planes[k] : nullptr;
}

void MP_NN_CalcLocalDeviation(const unsigned short* source, unsigned short* deviation, int w, int h, int scale)
{
    PlaneJob j(source, deviation, w, h);
    j.scale = static_cast<float>(scale);
    runRows(localDeviationBand, &j, h);
}

void MP_NN_CalcTexturePlane(int textureSlot, unsigned short* plane, const unsigned short* deviation, int w, int h)
{
    PlaneJob j(nullptr, plane, w, h);
    j.texture = static_cast<const unsigned char*>(MP_GetTextureData(textureSlot));
    j.tw = MP_GetTextureWidth(textureSlot);
    j.th = MP_GetTextureHeight(textureSlot);
    j.tbpp = MP_GetTextureBytesPerPixel(textureSlot);
    if (!j.texture || j.tw < 1 || j.th < 1 || (j.tbpp != 3 && j.tbpp != 6)) {
        // No texture loaded: the plane holds mid grey, never unwritten memory.
        fill(plane, uint64_t(w) * uint64_t(h), kMidGrey);
        return;
    }
    j.deviation = deviation;
    runRows(textureBand, &j, h);
}

void MP_NN_CalcGradientPlane(const unsigned short* image, unsigned short* plane, int w, int h, int radius, float scale)
{
    PlaneJob j(image, plane, w, h);
    j.radius = radius < 1 ? 1 : radius;
    j.scale = scale;
    runRows(gradientBand, &j, h);
}

void MP_NN_CalcNeighbourContrast(const unsigned short* source, unsigned short* plane, int w, int h, int radius)
{
    PlaneJob j(source, plane, w, h);
    j.radius = clampi(radius, 1, 7);
    const int r = j.radius, side = 2 * r + 1;
    j.weightSum = 0.0f;
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx) {
            const float wt = static_cast<float>(dx * dx + dy * dy) / static_cast<float>(r * r);
            j.weights[(dy + r) * side + (dx + r)] = wt;
            j.weightSum += wt;
        }
    runRows(neighbourContrastBand, &j, h);
}

bool MP_NN_PrepareFeatures(const unsigned short* source, int w, int h)
{
    MP_NeuralNetwork& n = MP_NN;
    MP_NN_FreeFeaturePlanes();
    if (!source || w <= 0 || h <= 0)
        return false;
    const uint64_t flags = n.d.convolutionblur;
    const uint64_t pixels = uint64_t(w) * uint64_t(h);
    const uint64_t rgbBytes = pixels * 6u;

    // 1. Every plane the flags ask for.
    for (int k = 1; k <= MP_NN_PLANES; ++k) {
        if (!(flags & MP_NN_PlaneBit(k)))
            continue;
        const uint64_t samples = isGreyPlane(k) ? pixels : pixels * 3u;
        n.planes[k] = MP_AllocationRefused()
                          ? nullptr
                          : static_cast<unsigned short*>(std::malloc(samples * sizeof(unsigned short)));
        if (!n.planes[k]) {
            MP_NN_FreeFeaturePlanes();
            return false;
        }
    }
    n.planeWidth = w;
    n.planeHeight = h;
    const int L = w > h ? w : h;
    auto bit = [flags](int b) { return (flags & (uint64_t(1) << b)) != 0; };

    // 2. The private record of the operator planes.
    MP_Params& p = g_planeParams;
    std::memset(&p, 0, sizeof(p));
    MP_UI_GetLuminanceWeights(&p.lumr, &p.lumg, &p.lumb);
    p.lummin = 0.1f;
    p.lummax = 0.9f;
    p.previewscalingfactor = 1.0f;
    p.kernel_exponent = MP_UI_GetKernelExponent();
    p.loopstep = MP_UI_GetLoopstep();

    // 3. Blur planes, two box passes each.
    const int blurRadius[4] = {L * 5 / 1000, L * 20 / 1000, L * 80 / 1000, L * 320 / 1000};
    for (int b = 0; b < 4; ++b) {
        unsigned short* plane = n.planes[b + 1];
        if (!plane)
            continue;
        auto* work = static_cast<unsigned short*>(MP_NN_GetScratch(rgbBytes));
        if (work)
            MP_MT_BoxBlurRGB48Buf(blurRadius[b] > 2 ? blurRadius[b] : 2, 2, w, h, source, plane, 6, 6, work);
        else
            fill(plane, pixels * 3u, kMidGrey);
    }
    // 4. Edge enhancer.
    if (unsigned short* plane = n.planes[5]) {
        MP_MT_CopyImage(source, plane, w, h);
        p.p[0][0] = 0.1f;
        p.cpu_loopstep_mulitplier = loopstepMultiplier("MP_calcPixelEnhance");
        MP_calcKernelWidths(static_cast<int>(p.previewscalingfactor * 50.0f), &p);
        p.p[1][0] = 0.6f;
        p.p[2][0] = 0.1f;
        setFlatCurve(p.p[3]);
        clearBlock(p.p[4]);
        setLayerNone(p.p[4]);
        clearBlock(p.p[5]);
        runOperatorPlane("MP_calcPixelEnhance", plane, w, h);
    }
    // 5. Local contrast.
    if (unsigned short* plane = n.planes[6]) {
        MP_MT_CopyImage(source, plane, w, h);
        p.p[0][0] = 0.5f;
        p.cpu_loopstep_mulitplier = loopstepMultiplier("MP_calcPixelLocalContrast");
        MP_calcKernelWidths(static_cast<int>(p.previewscalingfactor * 250.0f), &p);
        p.p[1][0] = 1.0f;
        clearBlock(p.p[2]);
        setFlatCurve(p.p[2]);
        clearBlock(p.p[3]);
        setLayerNone(p.p[3]);
        clearBlock(p.p[4]);
        runOperatorPlane("MP_calcPixelLocalContrast", plane, w, h);
    }
    // 6, 7. HD chroma sharpening and noise reduction.
    const struct {
        int slot;
        float first, quality;
        const char* kernel;
    } hd[2] = {{7, 1.0f, 0.223f, "MP_calcPixelHDSharpen"}, {8, 0.5f, 0.001f, "MP_calcPixelDeNoiseHD"}};
    for (const auto& step : hd) {
        unsigned short* plane = n.planes[step.slot];
        if (!plane)
            continue;
        MP_MT_CopyImage(source, plane, w, h);
        p.p[0][0] = step.first;
        p.p[1][0] = step.quality;
        clearBlock(p.p[2]);
        setFlatCurve(p.p[2]);
        clearBlock(p.p[3]);
        setLayerNone(p.p[3]);
        clearBlock(p.p[4]);
        runOperatorPlane(step.kernel, plane, w, h);
    }
    // 8. Noise with a fixed seed: (9 v + 2 r + 32768) / 10, kept to its low 16 bits (networks were trained
    // on the wrapped values of bright pixels).
    if (unsigned short* plane = n.planes[9]) {
        MP_SetRandomSeed(305419896);
        for (uint64_t i = 0; i < pixels * 3u; ++i) {
            const int r = MP_Random();
            plane[i] = static_cast<unsigned short>((9 * static_cast<int>(source[i]) + 2 * r + 32768) / 10);
        }
        MP_SetRandomSeed(static_cast<int>(n.seed));
    }
    // 9, 10. Local deviation and the texture planes.
    bool ok = true;
    auto* deviation = static_cast<unsigned short*>(MP_NN_GetScratch(pixels * 2u));
    if (!deviation)
        ok = false;
    if (bit(12) || bit(13) || bit(14) || bit(15)) {
        if (deviation)
            MP_NN_CalcLocalDeviation(source, deviation, w, h, 4095);
        for (int k = 10; k <= 17; ++k) {
            if (!n.planes[k])
                continue;
            if (deviation)
                MP_NN_CalcTexturePlane(kFirstTextureSlot + (k - 10), n.planes[k], deviation, w, h);
            else
                fill(n.planes[k], pixels, kMidGrey);
        }
    }
    // 11. Gradients of the source and of three blurred copies.
    if (n.planes[18])
        MP_NN_CalcGradientPlane(source, n.planes[18], w, h, 1, 4.5f);
    const int gradientRadius[3] = {L * 6 / 1000 > 2 ? L * 6 / 1000 : 2, L * 18 / 1000 > 3 ? L * 18 / 1000 : 3,
                                   L * 54 / 1000 > 4 ? L * 54 / 1000 : 4};
    for (int g = 0; g < 3; ++g) {
        unsigned short* plane = n.planes[19 + g];
        if (!plane)
            continue;
        auto* blurred = static_cast<unsigned short*>(MP_NN_GetScratch(rgbBytes));
        if (!blurred) {
            fill(plane, pixels * 3u, kMidGrey);
            continue;
        }
        MP_MT_CopyImage(source, blurred, w, h);
        MP_MT_BoxBlurRGB48(gradientRadius[g], 2, w, h, blurred, blurred, 6, 6);
        MP_NN_CalcGradientPlane(blurred, plane, w, h, 1, static_cast<float>(gradientRadius[g]));
    }
    // 12. Neighbour contrast of radius 1, 3, 5, 7.
    for (int c = 0; c < 4; ++c) {
        unsigned short* plane = n.planes[22 + c];
        if (!plane)
            continue;
        if (MP_NN_GetScratch(rgbBytes))
            MP_NN_CalcNeighbourContrast(source, plane, w, h, 2 * c + 1);
        else
            fill(plane, pixels * 3u, kMidGrey);
    }
    // 13. Shrunk copies; a side that shrinks to 0 on a tiny image is kept at 1 pixel.
    for (int s = 1; s <= 4; ++s) {
        const int ws = (w >> s) > 0 ? (w >> s) : 1, hs = (h >> s) > 0 ? (h >> s) : 1;
        n.pooledWidth[s - 1] = ws;
        n.pooledHeight[s - 1] = hs;
        unsigned short* plane = n.planes[25 + s];
        if (!plane)
            continue;
        MP_RescaleImage(static_cast<float>(ws), static_cast<float>(hs), static_cast<float>(ws),
                        static_cast<float>(w), static_cast<float>(h), 0.0f, 0.0f, static_cast<float>(w),
                        static_cast<float>(h), source, plane);
    }
    return ok;
}

// ---- Means

float MP_NN_MeanLuminance(const unsigned short* image, int w, int h)
{
    const uint64_t pixels = uint64_t(w) * uint64_t(h);
    if (!image || pixels == 0)
        return 0.0f;
    float sum = 0.0f;
    for (uint64_t i = 0; i < pixels; ++i)
        sum += static_cast<float>(image[i * 3] + image[i * 3 + 1] + image[i * 3 + 2]);
    return sum / 3.0f * kInv65535 / static_cast<float>(pixels);
}

void MP_NN_MeanChannels(const unsigned short* image, int w, int h, float* r, float* g, float* b)
{
    const uint64_t pixels = uint64_t(w) * uint64_t(h);
    float sum[3] = {0.0f, 0.0f, 0.0f};
    if (image)
        for (uint64_t i = 0; i < pixels; ++i)
            for (int c = 0; c < 3; ++c)
                sum[c] += static_cast<float>(image[i * 3 + c]);
    const float count = pixels ? static_cast<float>(pixels) : 1.0f;
    float* out[3] = {r, g, b};
    for (int c = 0; c < 3; ++c)
        if (out[c])
            *out[c] = sum[c] * kInv65535 / count;
}

void MP_NN_MeanChannelPairs(const unsigned short* image, int w, int h, float* rg, float* rb, float* gb)
{
    const uint64_t pixels = uint64_t(w) * uint64_t(h);
    float sum[3] = {0.0f, 0.0f, 0.0f};
    if (image)
        for (uint64_t i = 0; i < pixels; ++i) {
            const float R = image[i * 3], G = image[i * 3 + 1], B = image[i * 3 + 2];
            sum[0] += (R + G) * 0.5f * kInv65535;
            sum[1] += (R + B) * 0.5f * kInv65535;
            sum[2] += (G + B) * 0.5f * kInv65535;
        }
    const float count = pixels ? static_cast<float>(pixels) : 1.0f;
    float* out[3] = {rg, rb, gb};
    for (int c = 0; c < 3; ++c)
        if (out[c])
            *out[c] = sum[c] / count;
}

void MP_NN_ComputeMeans(const unsigned short* source, int w, int h)
{
    const int a = MP_NN.d.averages;
    float* m = MP_NN.means;
    if (a & 0x1)
        m[0] = MP_NN_MeanLuminance(source, w, h);
    if (a & 0xE)
        MP_NN_MeanChannels(source, w, h, &m[1], &m[2], &m[3]);
    if (a & 0x70)
        MP_NN_MeanChannelPairs(source, w, h, &m[4], &m[5], &m[6]);
}

// ---- Input vector

namespace {

// A value raised to the power p (single precision); 1 leaves it as it is.
inline float PowerOf(float v, float p) { return p == 1.0f ? v : std::pow(v, p); }

// Writes a channel triple: rotated by `rotation` (0: c0 c1 c2, 1: c1 c2 c0, 2: c2 c0 c1; below 0: as it is),
// then raised to the power p.
inline void WriteTriple(float* v, int& at, float c0, float c1, float c2, int rotation, float p)
{
    const float c[3] = {c0, c1, c2};
    const int r = rotation < 0 ? 0 : rotation;
    for (int i = 0; i < 3; ++i) v[at++] = PowerOf(c[(i + r) % 3], p);
}

// The input vector at a given position of the tile; with Version, the rotation or power version of the
// training sample variants (rotation below 0: a power version).
template <bool Version>
int InputVectorImpl(float* v, const unsigned short* source, int x, int y, int w, int h, float fx, float fy,
                    int rotation, float p)
{
    const MP_NeuralNetwork& n = MP_NN;
    const MP_NN_Description& d = n.d;
    int at = 0;
    if constexpr (!Version) {
        rotation = -1;
        p = 1.0f;
    }

    // 1. Position and the squared distance from the centre.
    if (d.position > 0) {
        v[at++] = fx;
        v[at++] = fy;
        v[at++] = 2.0f * ((fy - 0.5f) * (fy - 0.5f) + (fx - 0.5f) * (fx - 0.5f));
    }
    // 2. Fourier terms of the position.
    if (d.fourier > 0) {
        const float pi = 3.1415927f;
        const float b = (2.0f * fy - 1.0f) * pi;
        for (int i = 1; i <= d.fourier; ++i) {
            const float a = (2.0f * fx - 1.0f) * pi * static_cast<float>(i);
            const float sa = std::sin(a), ca = std::cos(a);
            v[at++] = sa;
            v[at++] = ca;
            v[at++] = std::sin(static_cast<float>(i) * b);
            v[at++] = std::cos(static_cast<float>(i) * b);
            for (int j = 1; j <= d.fourier; ++j) {
                const float sb = std::sin(static_cast<float>(j) * b), cb = std::cos(static_cast<float>(j) * b);
                v[at++] = sb * sa;
                v[at++] = cb * sa;
                v[at++] = sb * ca;
                v[at++] = cb * ca;
            }
        }
    }
    // 3. Half squared distances to the cells of an m x m grid.
    if (d.gridsize > 0) {
        const float m = static_cast<float>(d.gridsize);
        for (int j = 0; j < d.gridsize; ++j)
            for (int k = 0; k < d.gridsize; ++k) {
                const float gx = fx - (static_cast<float>(k) + 0.5f) / m;
                const float gy = fy - (static_cast<float>(j) + 0.5f) / m;
                v[at++] = (gx * gx + gy * gy) * 0.5f;
            }
    }
    // 4. The centre pixel against the image means.
    if (d.averages & 0x7F) {
        const unsigned short* c = source + (static_cast<size_t>(y) * w + x) * 3;
        const float R = c[0], G = c[1], B = c[2];
        const float values[7] = {(R + G + B) / 3.0f * kInv65535, R * kInv65535, G * kInv65535, B * kInv65535,
                                 (R + G) * 0.5f * kInv65535, (R + B) * 0.5f * kInv65535,
                                 (G + B) * 0.5f * kInv65535};
        for (int b = 0; b < 7; ++b)
            if (d.averages & (1 << b))
                v[at++] = (PowerOf(values[b], p) - PowerOf(n.means[b], p)) * 0.5f + 0.5f;
    }
    // 5. Feature planes at the pixel.
    const uint64_t flags = d.convolutionblur;
    if (flags) {
        const size_t pixel = static_cast<size_t>(y) * w + x;
        for (int k = 1; k <= MP_NN_PLANES; ++k) {
            const unsigned short* plane = n.planes[k];
            if (!plane || !(flags & MP_NN_PlaneBit(k)))
                continue;
            if (k <= 9) {
                const unsigned short* c = plane + pixel * 3;
                if (d.convolutionblurchannel == 1)
                    v[at++] = PowerOf(static_cast<float>(c[0] + c[1] + c[2]) / 3.0f * kInv65535, p);
                else
                    WriteTriple(v, at, c[0] * kInv65535, c[1] * kInv65535, c[2] * kInv65535, rotation, p);
            } else if (k <= 17) {
                v[at++] = PowerOf(plane[pixel] * kInv65535, p);
            } else if (k <= 21) {
                v[at++] = PowerOf(plane[pixel * 3] * kInv65535, p);
                v[at++] = PowerOf(plane[pixel * 3 + 2] * kInv65535, p);
            } else if (k <= 25) {
                const unsigned short* c = plane + pixel * 3;
                WriteTriple(v, at, c[0] * kInv65535, c[1] * kInv65535, c[2] * kInv65535, rotation, p);
            } else {
                const int ws = n.pooledWidth[k - 26], hs = n.pooledHeight[k - 26];
                const float gx = static_cast<float>(x) / static_cast<float>(w) * static_cast<float>(ws);
                const float gy = static_cast<float>(y) / static_cast<float>(h) * static_cast<float>(hs);
                const float offsets[4][2] = {{-1.0f, -1.0f}, {1.0f, -1.0f}, {-1.0f, 1.0f}, {1.0f, 1.0f}};
                for (const auto& o : offsets) {
                    float c[3];
                    MP_tex2D16intBilinearFloat3(gx + o[0], gy + o[1], ws, hs, plane, &c[0], &c[1], &c[2]);
                    // The pooled samples turn the other way round.
                    WriteTriple(v, at, c[0], c[1], c[2], rotation < 0 ? -1 : (3 - rotation) % 3, p);
                }
            }
        }
    }
    // 6. The source block, rows outer; even blocks reach one pixel further up and left.
    const int ky0 = -(d.sy / 2), ky1 = d.sy / 2 + d.sy % 2;
    const int kx0 = -(d.sx / 2), kx1 = d.sx / 2 + d.sx % 2;
    for (int k = ky0; k < ky1; ++k) {
        const unsigned short* row = source + static_cast<size_t>(clampi(y + k, 0, h - 1)) * w * 3;
        for (int i = kx0; i < kx1; ++i) {
            const unsigned short* c = row + clampi(x + i, 0, w - 1) * 3;
            if (d.sourcechannel == 3) {
                if constexpr (Version) {
                    WriteTriple(v, at, c[0] * kInv65535, c[1] * kInv65535, c[2] * kInv65535, rotation, p);
                } else {
                    v[at++] = c[0] * kInv65535;
                    v[at++] = c[1] * kInv65535;
                    v[at++] = c[2] * kInv65535;
                }
            } else if (d.sourcechannel == 1) {
                if (Version && rotation >= 0)
                    v[at++] = static_cast<float>(c[0] + c[1] + c[2] + c[rotation]) * 0.25f * kInv65535;
                else
                    v[at++] = PowerOf(static_cast<float>(c[0] + c[1] + c[2]) * 0.333333f * kInv65535, p);
            }
        }
    }
    return at;
}

}  // namespace

int MP_NN_InputVector(float* v, const unsigned short* source, int x, int y, int w, int h)
{
    // The position in 0..1: x / w wrapped to below 1 (x / w rounds to 1 only on images wider than 2^24).
    const auto wrap = [](float f) { return f < 1.0f ? f : f - 1.0f; };
    const float fx = wrap(static_cast<float>(x) / static_cast<float>(w));
    const float fy = wrap(static_cast<float>(y) / static_cast<float>(h));
    return InputVectorImpl<false>(v, source, x, y, w, h, fx, fy, -1, 1.0f);
}

int MP_NN_InputVectorAt(float* v, const unsigned short* source, int x, int y, int w, int h, float fx, float fy)
{
    return InputVectorImpl<false>(v, source, x, y, w, h, fx, fy, -1, 1.0f);
}

int MP_NN_InputVectorVersion(float* v, const unsigned short* source, int x, int y, int w, int h, float fx, float fy,
                             int rotation, float power)
{
    return InputVectorImpl<true>(v, source, x, y, w, h, fx, fy, rotation, power);
}
