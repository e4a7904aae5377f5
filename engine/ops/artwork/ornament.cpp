// Ornament: an ornamental frame of soft, wavy strokes in one colour. Rays are traced as wavy lines that
// start at the top-left corner and run along the top edge; each ray is a chain of soft discs whose radius
// swells and shrinks along it, and every disc is mirrored to the other edges (and, transposed, to the left
// and right edges), so the strokes frame the image symmetrically. The wave frequencies come from the seeded
// generator, so "Zufall" picks a different but repeatable pattern.
//
// The rays' samples are split into a fixed number of sample bands (the skip of samples that move less
// than half a pixel starts afresh in each band, so the split is part of the picture, and a fixed split
// keeps it the same for every worker count). Bands meet in one stroke plane, which they raise with an
// atomic maximum: every plane sample ends as the largest disc value that reaches it or its mirror images.

#include <cmath>
#include <cstddef>
#include <cstring>

#include "engine/core/codes.h"
#include "engine/core/mathutil.h"
#include "engine/core/params.h"
#include "engine/core/progress.h"
#include "engine/ops/artwork/drawn.h"
#include "engine/ops/artwork/drivers.h"
#include "engine/ops/artwork/frame.h"
#include "engine/ops/frame/opframe.h"

namespace ornament {

constexpr int kProfileLength = 100000;  // N never exceeds 50000 x 1.5 + 1
constexpr int kPasses = 4;
constexpr int kBandsPerPass = 16;
constexpr float kRate = 2e-5f;
constexpr float kPi = 3.1415927f;

struct State : MP_BandState {
    unsigned short* strokes = nullptr;  // S
    const float* radius = nullptr;      // Rad
    const float* swing = nullptr;       // Sw
    int samples = 1;                    // N
    int pass = 0;
    float extent = 0.0f;  // Z
    float rays = 1.1f;    // Rc
    float frequency[6] = {};
    unsigned short colour[3] = {65535, 65535, 65535};
    const int* disc = nullptr;  // D, MP_OrnamentDiscTable
};

// Raises the plane sample at (column, row) to v; safe against the other bands.
inline void raise(unsigned short* plane, int width, int column, int row, unsigned short v)
{
    drawn::raise(plane[static_cast<size_t>(row) * width + column], v);
}

// A soft disc of radius t at (x, y), raised into the plane at its four mirror images, and, transposed (its
// column as row), at four more.
void disc(const State& s, float x, float y, float t)
{
    const int width = s.width;
    const int height = s.height;
    const int ix = static_cast<int>(x);
    const int iy = static_cast<int>(y);
    const int u = static_cast<int>(t + 0.5f);
    const float t2 = t * t;
    if (!(t2 > 0.0f))
        return;
    const float scale = 65535.0f / t2;
    // Both the direct and the transposed copy need k and n below the longer side.
    const int longer = width > height ? width : height;
    const int nEnd = iy + u < longer ? iy + u : longer - 1;
    const int kEnd = ix + u < longer ? ix + u : longer - 1;
    for (int n = iy - u > 0 ? iy - u : 0; n <= nEnd; ++n)
        for (int k = ix - u > 0 ? ix - u : 0; k <= kEnd; ++k) {
            const float dx = static_cast<float>(k) - x;
            const float dy = static_cast<float>(n) - y;
            const float d2 = dx * dx + dy * dy;
            if (!(d2 < t2))
                continue;
            const auto v = static_cast<unsigned short>(s.disc[static_cast<int>(d2 * scale)]);
            if (k < width && n < height) {
                raise(s.strokes, width, k, n, v);
                raise(s.strokes, width, width - 1 - k, n, v);
                raise(s.strokes, width, k, height - 1 - n, v);
                raise(s.strokes, width, width - 1 - k, height - 1 - n, v);
            }
            if (k < height && n < width) {
                raise(s.strokes, width, n, k, v);
                raise(s.strokes, width, width - 1 - n, k, v);
                raise(s.strokes, width, n, height - 1 - k, v);
                raise(s.strokes, width, width - 1 - n, height - 1 - k, v);
            }
        }
}

// Band j of the current pass draws its samples of every ray, skipping a sample that lies within half a
// pixel of the one it drew last for that ray.
void drawBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const int bands = kPasses * kBandsPerPass;
    const int band = s.pass * kBandsPerPass + t.band_index;
    const int first = static_cast<int>(static_cast<double>(s.samples) * band / bands);
    int end = static_cast<int>(static_cast<double>(s.samples) * (band + 1) / bands);
    end = end < s.samples ? end : s.samples;
    const int rayCount = static_cast<int>(s.rays);
    const float width = static_cast<float>(s.width);
    const float height = static_cast<float>(s.height);
    for (int r = 0; r < rayCount; ++r) {
        const float share = static_cast<float>(r) / s.rays;
        const float m = (static_cast<float>(r) * 0.5f + 1.9f) * share + 1.0f;
        const float extent = (share + 0.5f) * s.extent;
        float w[6];
        for (int k = 0; k < 6; ++k)
            w[k] = m * s.frequency[k] * kRate * kPi;
        float lastX = 0.0f;
        float lastY = 0.0f;
        bool drawn = false;
        for (int i = first; i < end; ++i) {
            const float g = static_cast<float>(i);
            const float x = extent * 0.5f *
                            (std::sin(g * w[0]) * 0.4f + g * kRate + std::sin(g * w[2]) * 0.2f +
                             std::sin(g * w[4]) * 0.1f) *
                            width;
            const float y = extent * 0.25f *
                            (std::sin(g * w[3]) * 0.2f + std::sin(g * w[1]) * 0.4f + std::sin(g * w[5]) * 0.1f) *
                            s.swing[i] * height;
            if (drawn && !(std::fabs(x - lastX) > 0.5f || std::fabs(y - lastY) > 0.5f))
                continue;
            drawn = true;
            lastX = x;
            lastY = y;
            disc(s, x, y, s.radius[i]);
        }
    }
}

// out = (colour s + source (16384 - s)) >> 14 with s the stroke sample in 14 bits.
void directBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const size_t rowLength = static_cast<size_t>(s.width) * 3;
    for (int y = t.first_row; y < t.end_row; ++y) {
        const unsigned short* in = s.source + rowLength * y;
        unsigned short* out = s.destination + rowLength * y;
        const unsigned short* plane = s.strokes + static_cast<size_t>(y) * s.width;
        for (int x = 0; x < s.width; ++x, in += 3, out += 3) {
            const int w = plane[x] >> 2;
            for (int c = 0; c < 3; ++c)
                out[c] = static_cast<unsigned short>((s.colour[c] * w + in[c] * (16384 - w)) >> 14);
        }
    }
}

void blendBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    MP_FrameBlendRows(s, t, [&s](const unsigned short*, const float* c, float* r, int x, int y) {
        const float w = s.strokes[static_cast<size_t>(y) * s.width + x] * MP_INV65535;
        for (int k = 0; k < 3; ++k)
            r[k] = (1.0f - w) * c[k] + w * (s.colour[k] * MP_INV65535);
    });
}

}  // namespace ornament

const int* MP_OrnamentDiscTable()
{
    static const struct Disc {
        int v[65536];
        Disc()
        {
            for (int i = 0; i < 65536; ++i)
                v[i] = static_cast<int>(std::sqrt(1.0f - std::sqrt(static_cast<float>(i) * (1.0f / 65535.0f))) *
                                        65535.0f);
        }
    } table;
    return table.v;
}

int MP_calcPixelOrnament(int width, int height, unsigned short* source, unsigned short* destination,
                         int /*sourceBytesPerPixel*/, int /*destinationBytesPerPixel*/, MP_Params* params)
{
    using namespace ornament;
    int result;
    const uint64_t pixels = MP_FramePixels(width, height);
    if (MP_FrameSizeDone(pixels, &result))
        return result;
    auto* strokes = static_cast<unsigned short*>(MP_FrameScratch(pixels * 2));
    static thread_local MP_FrameBlock profileBlock;
    auto* profiles = strokes ? static_cast<float*>(profileBlock.get(sizeof(float) * 2 * kProfileLength)) : nullptr;
    if (!profiles)
        return MP_OUTOFMEMORY;

    // Seed, then (steps + 1) rounds of two draws forming the next seed.
    const int steps = artframe::wholeNumber(artframe::unit(params->p[6][0]) * 10000.0f, 0, 10000);
    MP_SetRandomSeed(static_cast<int>(0x87654321u));
    for (int i = 0; i <= steps; ++i) {
        const int a = MP_Random();
        const int b = MP_Random();
        MP_SetRandomSeed(((a & 0x7fff) << 16) + (b & 0x7fff));
    }

    State s;
    if (MP_FramePrepareBlend(s, width, height, params, MP_GetKernelBlocks(__func__)) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_FrameSetImages(s, width, height, source, destination, params);
    std::memset(strokes, 0, pixels * 2);
    s.strokes = strokes;

    const float fluctuation = (artframe::unit(params->p[4][0]) * 2.0f + 0.05f) * 2.0f;
    const float spans[6][2] = {{0.75f, 0.25f}, {0.75f, 0.25f}, {1.5f, 0.5f}, {1.5f, 0.5f}, {2.0f, 1.0f}, {2.0f, 1.0f}};
    for (int k = 0; k < 6; ++k) {
        const float q = static_cast<float>(MP_Random() & 0x7fff) / 32767.0f;
        s.frequency[k] = (q * spans[k][0] + spans[k][1]) * fluctuation;
    }

    // N = trunc(length 50000 Z + 1), Z = 1.5 extent; the profile taper to radius 0 at both ends.
    s.extent = artframe::unit(params->p[2][0]) * 1.5f;
    const float count = artframe::unit(params->p[0][0]) * 50000.0f * s.extent + 1.0f;
    s.samples = artframe::wholeNumber(count, 1, kProfileLength);
    const float largest = (artframe::unit(params->p[1][0]) * 49.0f + 1.0f) * artframe::previewScale(params);
    const float attraction = artframe::unit(params->p[5][0]);
    float* radius = profiles;
    float* swing = profiles + kProfileLength;
    for (int i = 0; i < s.samples; ++i) {
        const float f = static_cast<float>(i) / count;
        radius[i] = largest * std::sqrt(std::fmax(0.0f, std::sin(f * kPi)));
        swing[i] = 1.0f - attraction + (1.0f - std::pow(f, 0.25f)) * attraction;
    }
    s.radius = radius;
    s.swing = swing;
    s.rays = artframe::unit(params->p[3][0]) * 39.0f + 1.1f;
    for (int k = 0; k < 3; ++k)
        s.colour[k] = artframe::toSample(artframe::unit(params->p[7][2 + k]));
    s.disc = MP_OrnamentDiscTable();

    for (int pass = 0; pass < kPasses; ++pass) {
        s.pass = pass;
        MP_MT_RunBands(drawBand, MP_FrameTask(s), kBandsPerPass, kBandsPerPass);
        MP_ReportProgress(static_cast<float>(pass + 1) * 0.25f);
        if (MP_UI_GetCancelCalculation() != 0)
            return MP_CANCELLED;
    }
    return artframe::runStandardPasses(s.blend ? blendBand : directBand, MP_FrameTask(s), height,
                                       artframe::kProgressNever);
}
