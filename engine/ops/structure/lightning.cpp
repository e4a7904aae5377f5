// Lightning: one bolt with random side branches along the line control, a soft glow (the aura) around it,
// both added to the image. The bolt is drawn by a recursive streak on the calling thread into a float
// light buffer: it walks in steps of 1/sqrt(2) pixel, its direction wandering randomly and pulled back
// towards its first direction, and stamps a round spot of falling (1 - d)^4 brightness at every step
// while its energy runs down; at every step a branch may split off with a chance that grows along the
// bolt. The engine generator is seeded from a fixed value and the "Variation" slider, so the same
// controls always give the same bolt. The light is then added to the image, blurred into the aura and
// added again, and the result is blended over the source.
//
// Positions and directions of the streak are in pixels times q = sqrt(preview scale); the pixel under a
// position (x, y) is (trunc(x / q), trunc(y / q)).
//
// With AVX2 the light is added eight samples at a time, with the plain sample's steps.

#include <cmath>
#include <cstddef>
#include <cstdio>

#include "engine/core/boxblur.h"
#include "engine/core/codes.h"
#include "engine/core/mathutil.h"
#include "engine/core/params.h"
#include "engine/core/progress.h"
#include "engine/core/shapes.h"
#include "engine/core/vectorintrinsics.h"
#include "engine/ops/artwork/frame.h"
#include "engine/ops/frame/opframe.h"
#include "engine/ops/structure/drivers.h"

int MP_flashDepth = 0;

namespace flash {

constexpr int kGeometryControl = 9;
constexpr unsigned kSeed = 0x12345678u;

// A float position as a pixel index (truncated toward zero), far outside any image when it is no number
// or beyond 1e9.
inline int pixelOf(float v)
{
    return v > -1.0e9f && v < 1.0e9f ? static_cast<int>(v) : -(1 << 30);
}

// Adds colour * intensity * (1 - d)^4, d the squared distance over radius squared, to every pixel of the
// square of half-side k around (cx, cy) that lies inside the image and where d < 1.
void stamp(float* light, int width, int height, int cx, int cy, int k, float radius, const float* colour,
           float intensity)
{
    const float inverse = 1.0f / (radius * radius);
    const int top = cy - k > 0 ? cy - k : 0;
    const int bottom = cy + k < height - 1 ? cy + k : height - 1;
    const int left = cx - k > 0 ? cx - k : 0;
    const int right = cx + k < width - 1 ? cx + k : width - 1;
    for (int py = top; py <= bottom; ++py) {
        float* row = light + static_cast<size_t>(py) * width * 3;
        const float dy2 = static_cast<float>((py - cy) * (py - cy));
        for (int px = left; px <= right; ++px) {
            const float d = (static_cast<float>((px - cx) * (px - cx)) + dy2) * inverse;
            if (!(d < 1.0f))
                continue;
            const float e = 1.0f - d;
            const float w = e * e * e * e * intensity;
            row[px * 3 + 0] += colour[0] * w;
            row[px * 3 + 1] += colour[1] * w;
            row[px * 3 + 2] += colour[2] * w;
        }
    }
}

// Wandering of one direction component: a random step of up to 0.5 m J q, then a pull back towards the
// first direction (7/8 of the new, 1/8 of the first).
inline float wander(float d, float first, float m, float jitter, float q)
{
    const int r = MP_Random();
    return ((static_cast<float>((r & 0x7fff) - 16384) / 16384.0f) * 0.5f * m * jitter * q + d) * 0.875f +
           first * 0.125f;
}

struct AddState : MP_BandState {
    const float* light = nullptr;
    float gain = 1.0f;                     // light times 65535 added per unit of light
    const unsigned short* input = nullptr;
    unsigned short* output = nullptr;
    bool vector = false;                   // eight samples at a time
};

#if MP_HAVE_VECTOR_KERNELS
// addBand()'s samples of one row, eight at a time; returns how many it did (a multiple of eight).
MP_TARGET_AVX2 size_t addRow8(const unsigned short* in, const float* l, unsigned short* out, size_t count,
                              float gain)
{
    const __m256 g = _mm256_set1_ps(gain), zero = _mm256_setzero_ps(), top = _mm256_set1_ps(65535.0f);
    size_t i = 0;
    for (; i + 8 <= count; i += 8) {
        const __m256 v = _mm256_cvtepi32_ps(
            _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i))));
        // max(l, 0) gives 0 for a NaN light, as the plain comparison does.
        const __m256 light = _mm256_max_ps(_mm256_loadu_ps(l + i), zero);
        const __m256 sum = _mm256_min_ps(_mm256_max_ps(_mm256_add_ps(v, _mm256_mul_ps(light, g)), zero), top);
        const __m256i n = _mm256_cvttps_epi32(sum);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i),
                         _mm_packus_epi32(_mm256_castsi256_si128(n), _mm256_extracti128_si256(n, 1)));
    }
    return i;
}
#endif

// Every channel becomes min(65535, input + light * gain), truncated: light 0 keeps the sample exactly.
// Light never darkens: the blur's running sums can leave a light of -1e-9 where there was none.
void addBand(TaskFuncParams t)
{
    const AddState& s = MP_FrameState<AddState>(t);
    const size_t rowLength = static_cast<size_t>(s.width) * 3;
    for (int y = t.first_row; y < t.end_row; ++y) {
        const unsigned short* in = s.input + rowLength * y;
        const float* l = s.light + rowLength * y;
        unsigned short* out = s.output + rowLength * y;
        size_t i = 0;
#if MP_HAVE_VECTOR_KERNELS
        if (s.vector)
            i = addRow8(in, l, out, rowLength, s.gain);
#endif
        for (; i < rowLength; ++i)
            out[i] = artframe::clampSample(static_cast<float>(in[i]) + (l[i] > 0.0f ? l[i] : 0.0f) * s.gain);
    }
}

void clearBand(TaskFuncParams t)
{
    const AddState& s = MP_FrameState<AddState>(t);
    const size_t rowLength = static_cast<size_t>(s.width) * 3;
    float* l = const_cast<float*>(s.light) + rowLength * t.first_row;
    for (size_t i = 0, n = rowLength * (t.end_row - t.first_row); i < n; ++i)
        l[i] = 0.0f;
}

// destination = the layer blend of the lit working image over the source; the local shapes act only on
// the width of the bolt.
void blendBand(TaskFuncParams t)
{
    const AddState& s = MP_FrameState<AddState>(t);
    const size_t rowLength = static_cast<size_t>(s.width) * 3;
    for (int y = t.first_row; y < t.end_row; ++y) {
        const unsigned short* in = s.source + rowLength * y;
        const unsigned short* lit = s.input + rowLength * y;
        unsigned short* out = s.destination + rowLength * y;
        for (size_t i = 0; i < rowLength; i += 3) {
            const float src[3] = {in[i] * artframe::kToUnit, in[i + 1] * artframe::kToUnit,
                                  in[i + 2] * artframe::kToUnit};
            float r[3] = {lit[i] * artframe::kToUnit, lit[i + 1] * artframe::kToUnit, lit[i + 2] * artframe::kToUnit};
            MP_calcLayerMethodOpacity(src, r, s.blendMode, s.opacity);
            out[i] = artframe::toSample(r[0]);
            out[i + 1] = artframe::toSample(r[1]);
            out[i + 2] = artframe::toSample(r[2]);
        }
    }
}

void printStep(const char* what, double stamp) { std::printf("%8.2f ms %s\n", MP_GetElapsedTime(stamp), what); }

}  // namespace flash

void MP_drawFlashStreak(float* light, int mainBolt, float jitter, float radius, float energy, float energyStep,
                        float branchStart, float branchIncrement, float x, float y, float dx, float dy, float red,
                        float green, float blue, int width, int height, MP_Params* params)
{
    ++MP_flashDepth;
    const float q = std::sqrt(artframe::previewScale(params));
    if (!(energy >= 0.001f) || !(q > 0.0f)) {
        --MP_flashDepth;
        return;
    }
    const float colour[3] = {red, green, blue};
    const float start = energy;
    const float firstDx = dx, firstDy = dy;
    const bool shapes = params->geometry_needed != 0;
    float chance = branchStart;
    while (radius > 0.0f) {
        const int cx = flash::pixelOf(x / q);
        const int cy = flash::pixelOf(y / q);
        const bool inside = cx >= 0 && cx < width && cy >= 0 && cy < height;
        float rho = radius;
        if (shapes && inside)
            rho = radius * MP_calcGeometryMethodOpacity(cx, cy, width, height, flash::kGeometryControl, params);
        // The main bolt fades in over its first 5 percent of energy.
        const float intensity =
            mainBolt && energy > 0.95f * start ? (start - energy) * energy / (0.05f * start) : energy;
        const int k = static_cast<int>(rho);
        if ((k >= 1 || radius < 1.0f) && cx > -k - 1 && cy > -k - 1 && cx < width + k + 1 && cy < height + k + 1)
            flash::stamp(light, width, height, cx, cy, k, rho, colour, intensity);

        x += dx;
        y += dy;
        const float m = 0.5f + 0.5f * energy;
        dx = flash::wander(dx, firstDx, m, jitter, q);
        dy = flash::wander(dy, firstDy, m, jitter, q);
        energy -= energyStep;
        chance += branchIncrement;
        // The chance is never reset: once it has grown, later steps branch more often. Beyond the deepest
        // level no branch is considered and no random number is drawn for one.
        if (MP_flashDepth < MP_FLASH_MAXDEPTH) {
            const int r3 = MP_Random();
            if ((r3 & 0x7fff) < static_cast<int>(chance * 32767.0f)) {
                const int r4 = MP_Random();
                const float o = static_cast<float>(r4 & 0x7fff) / 32767.0f * 0.25f + 0.5f;
                MP_drawFlashStreak(light, 0, jitter, o * radius, o * energy, 0.001f, branchStart, branchIncrement, x,
                                   y, (firstDx + dx) * 0.5f, (firstDy + dy) * 0.5f, red, green, blue, width, height,
                                   params);
            }
        }
        if (energy < 0.001f)
            break;
    }
    --MP_flashDepth;
}

int MP_calcPixelFlash(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                      MP_Params* params)
{
    using artframe::unit;
    if (width < 1 || height < 1)
        return MP_SUCCESS;
    const float scale = artframe::previewScale(params);
    const float q = std::sqrt(scale);
    const float radius = scale * (15.0f * unit(params->p[0][0]) + 1.0f);
    const float energy = unit(params->p[1][0]);
    const float branching = std::pow(unit(params->p[2][0]), 1.5f) * 0.00007f;
    const float aura = unit(params->p[3][0]);
    const int shorter = width < height ? width : height;
    const int glowRadius = static_cast<int>(static_cast<float>(shorter) * 0.45f * aura * scale);
    const float jitter = 2.0f * unit(params->p[4][0]);
    const int reseeds = static_cast<int>(1000.0f * unit(params->p[5][0]));
    // Line ends reach 2 percent beyond the image on every side.
    float line[4];
    for (int i = 0; i < 4; ++i)
        line[i] = 1.04f * unit(params->p[6][i]) - 0.02f;
    const float red = unit(params->p[7][2]), green = unit(params->p[7][3]), blue = unit(params->p[7][4]);

    static thread_local MP_FrameBlock workingBlock;
    const uint64_t pixels = MP_FramePixels(width, height);
    auto* light = static_cast<float*>(MP_FrameScratch(pixels * 3 * sizeof(float)));
    auto* working = light ? static_cast<unsigned short*>(workingBlock.get(pixels * 6)) : nullptr;
    flash::AddState s;
    if (!working || MP_FramePrepareBlend(s, width, height, params, MP_GetKernelBlocks(__func__)) != MP_SUCCESS) {
        MP_ReportProgress(1.0f);
        return MP_OUTOFMEMORY;
    }
    MP_FrameSetImages(s, width, height, source, destination, params);
    s.light = light;
    s.vector = MP_VectorLevelNow() >= MP_VECTOR_AVX2;
    const int passes = artframe::standardPassCount(height);

    double stamp = MP_GetTimeStamp();
    MP_MT_RunBands(flash::clearBand, MP_FrameTask(s), height);
    flash::printStep("Clear Buffer", stamp);

    stamp = MP_GetTimeStamp();
    MP_SetRandomSeed(static_cast<int>(flash::kSeed));
    for (int i = 0; i < reseeds; ++i) {
        const int a = MP_Random();
        const int b = MP_Random();
        MP_SetRandomSeed(((a & 0x7fff) << 16) + (b & 0x7fff));
    }
    // The main bolt starts at the first line end and aims at the second, one step being 1/sqrt(2) pixel;
    // it lasts 2 E0 L / q steps. Coinciding ends give no direction and an endless energy step: one stamp.
    const float x = static_cast<float>(width) * line[0] * q;
    const float y = static_cast<float>(height) * line[1] * q;
    const float lx = (line[2] - line[0]) * q * static_cast<float>(width);
    const float ly = (line[3] - line[1]) * q * static_cast<float>(height);
    const float length = std::sqrt(lx * lx + ly * ly);
    const float dx = length > 0.0f ? lx * (q / std::sqrt(2.0f)) / length : 0.0f;
    const float dy = length > 0.0f ? ly * (q / std::sqrt(2.0f)) / length : 0.0f;
    const float energyStep = length > 0.0f ? 0.5f * q / length : HUGE_VALF;
    MP_flashDepth = 0;
    MP_drawFlashStreak(light, 1, jitter, radius, energy, energyStep, 0.0f, branching, x, y, dx, dy, red, green, blue,
                       width, height, params);
    flash::printStep("Calc Streaks", stamp);
    MP_ReportProgress(0.1f);

    stamp = MP_GetTimeStamp();
    s.gain = 65535.0f;
    s.input = source;
    s.output = working;
    if (artframe::runPasses(flash::addBand, MP_FrameTask(s), height, passes, artframe::kProgressNever) != MP_SUCCESS)
        return MP_CANCELLED;
    flash::printStep("Add Streaks to Image", stamp);
    MP_ReportProgress(0.2f);

    stamp = MP_GetTimeStamp();
    MP_MT_BoxBlurFloatRGB(glowRadius, 5, width, height, light, light, 12, 12);
    flash::printStep("gauss-soften Aura", stamp);

    stamp = MP_GetTimeStamp();
    s.gain = 16.0f * aura * 65535.0f;
    s.input = working;
    s.output = s.blend ? working : destination;
    if (artframe::runPasses(flash::addBand, MP_FrameTask(s), height, passes, artframe::kProgressNever) != MP_SUCCESS)
        return MP_CANCELLED;
    flash::printStep("Add Aura to Image", stamp);
    MP_ReportProgress(0.9f);

    if (s.blend) {
        s.input = working;
        if (artframe::runPasses(flash::blendBand, MP_FrameTask(s), height, passes, artframe::kProgressNever) !=
            MP_SUCCESS)
            return MP_CANCELLED;
    }
    MP_ReportProgress(1.0f);
    return MP_SUCCESS;
}
