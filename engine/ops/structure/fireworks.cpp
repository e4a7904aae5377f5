// Fireworks and sparklers: a burst of sparks from the texture store, turned, jittered by a seeded random
// displacement field and stretched to a size relative to the image at a chosen position, is drawn into a
// light layer; the layer is then added to the image three times (sharp, lightly blurred, widely blurred)
// so the sparks glow. Adding light: e = min(1, s + g (1 - s + s^p)) with g = E times the recoloured light,
// which lifts dark pixels by more than the light and bright ones less; p = 1.2 E + 1.
//
// The strength E flickers with the video time: 1 + 0.11 (sin phi1 + cos phi2 + sin phi3), each phase drawn
// from the member's seed, advanced by the position, so a still image has one fixed strength. Every draw
// happens on the calling thread before any band starts; the displacement field depends only on its size
// and jitter, so a thread keeps its last one and a repeated run only sets the generator where the fill
// would leave it. The additions write the scratch image, copied into the destination at the end in row
// bands, so the drivers run in place.
//
// With AVX2 the direct additions shift a chunk's light at once and add it eight pixels at a time, with the
// plain pixel's arithmetic in its order, so every vector level gives the same bits.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "engine/core/boxblur.h"
#include "engine/core/codes.h"
#include "engine/core/mathutil.h"
#include "engine/core/params.h"
#include "engine/core/progress.h"
#include "engine/core/samplers.h"
#include "engine/core/services/rescale.h"
#include "engine/core/settings/record.h"
#include "engine/core/settings/render_inputs.h"
#include "engine/core/texslots.h"
#include "engine/core/vectorintrinsics.h"
#include "engine/ops/artwork/frame.h"
#include "engine/ops/frame/opframe.h"
#include "engine/ops/frame/rgblanes.h"
#include "engine/ops/structure/burst.h"
#include "engine/ops/structure/drivers.h"
#include "engine/ops/structure/lightcolour.h"

namespace fireworks {

constexpr float kPi = 3.1415927f;

// The only differences between the two operators.
struct Member {
    int firstSlot;
    int typeSteps;        // a: slot = first + trunc(a v + 0.05)
    float sizeFactor;     // z1
    int seed;
    float frequency[3];   // f of the three flicker terms
    float cap;            // c: the strength's largest value
    float jitter;         // largest displacement in texels
    float blurFactor;     // the blur radii are min(W, H) * 0.02 and 0.06 times this
};

constexpr Member kFirework = {720, 17, 0.39f, 310863171, {0.23f, 0.53f, 0.37f}, 1.9f, 5.0f, 1.0f};
constexpr Member kSparkler = {1290, 9, 0.75f, 308643651, {0.47f, 0.33f, 0.37f}, 1.3f, 1.0f, 5.0f};

struct State : MP_BandState {
    const unsigned short* light = nullptr;  // the light layer
    float power = 1.0f;
    float strength = 0.0f;  // E
    float hueShift = 0.0f;
    float saturation = 0.0f;
    bool vector = false;  // direct additions eight pixels at a time
    // Power table T[i] = (i / 65535)^p, refilled by every run.
    float* powerTable = MP_RunTable<State, 0, float, MP_TABLE_SIZE>();
};

void tableBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    for (int i = t.first_row; i < t.end_row; ++i)
        s.powerTable[i] = std::pow(static_cast<float>(i) * (1.0f / 65535.0f), s.power);
}

// The light-add of source colour c with the recoloured layer at (x, y).
inline void addLight(const State& s, const float* c, float* r, int x, int y)
{
    const unsigned short* lp = s.light + (static_cast<size_t>(y) * static_cast<size_t>(s.width) + x) * 3;
    lightcolour::addLight(s.hueShift, s.saturation, s.strength, 1.0f, s.powerTable, lp, c, r);
}

#if MP_HAVE_VECTOR_KERNELS
// Pixels per chunk of the vector direct worker.
constexpr int kChunk = 64;

// addLight() and the plain row loop's store of the first whole groups of eight of n source pixels `in`
// whose light is already shifted (planes lr, lg, lb) into out; returns how many pixels it did. Each group
// is read before it is written, so out may be in.
MP_TARGET_AVX2 int addRow8(const State& s, const unsigned short* in, const float* lr, const float* lg,
                           const float* lb, unsigned short* out, int n)
{
    const float* planes[3] = {lr, lg, lb};
    const __m256 strength = _mm256_set1_ps(s.strength), one = _mm256_set1_ps(1.0f);
    const __m256 scale = _mm256_set1_ps(65535.0f), unit = _mm256_set1_ps(MP_INV65535);
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        const MP_RgbPixels8 px = MP_RgbLoad8(in + 3 * i);
        __m128i o[3];
        for (int k = 0; k < 3; ++k) {
            const __m256 c = _mm256_mul_ps(MP_RgbChannel(px, k), unit);
            const __m256 light = _mm256_mul_ps(strength, _mm256_loadu_ps(planes[k] + i));
            const __m256 index = _mm256_min_ps(_mm256_max_ps(_mm256_mul_ps(c, scale), _mm256_setzero_ps()), scale);
            const __m256 t = _mm256_i32gather_ps(s.powerTable, _mm256_cvttps_epi32(index), 4);
            const __m256 sum = _mm256_add_ps(c, _mm256_mul_ps(light, _mm256_sub_ps(_mm256_add_ps(one, t), c)));
            o[k] = MP_RgbClamped16(_mm256_mul_ps(_mm256_min_ps(sum, one), scale));
        }
        MP_RgbStore8(out + 3 * i, o[0], o[1], o[2]);
    }
    return i;
}

// n samples through the row conversions to 0..1 and back (MP_FrameRowToUnit, MP_FrameRowTo16) without the
// float row between them; in may be out.
MP_TARGET_AVX2 void roundTrip(const unsigned short* in, unsigned short* out, int n)
{
    const __m256 unit = _mm256_set1_ps(MP_INV65535), scale = _mm256_set1_ps(65535.0f);
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
        const __m256 c = _mm256_mul_ps(_mm256_cvtepi32_ps(_mm256_cvtepu16_epi32(v)), unit);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), MP_RgbClamped16(_mm256_mul_ps(c, scale)));
    }
    for (; i < n; ++i)
        out[i] = MP_FrameTo16(in[i] * MP_INV65535);
}

// Whether the n samples at p are all 0.
MP_TARGET_AVX2 bool dark(const unsigned short* p, int n)
{
    __m256i any = _mm256_setzero_si256();
    int i = 0;
    for (; i + 16 <= n; i += 16)
        any = _mm256_or_si256(any, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + i)));
    unsigned int rest = 0;
    for (; i < n; ++i)
        rest |= p[i];
    return rest == 0 && _mm256_testz_si256(any, any);
}

// The direct worker in chunks: the chunk's light shifted at once (lightcolour::shiftRow), then added eight
// pixels at a time, the chunk's last pixels one by one. Where the chunk's light is black, shifted light
// and addition are 0 and each pixel keeps its colour: the chunk only passes through the row conversions.
void directChunks(const State& s, const TaskFuncParams& t)
{
    const size_t rowLength = static_cast<size_t>(s.width) * 3;
    // The three planes of the shifted light, or the colours of a dark chunk.
    alignas(32) float buffer[3 * kChunk];
    float* const shifted[3] = {buffer, buffer + kChunk, buffer + 2 * kChunk};
    for (int y = t.first_row; y < t.end_row; ++y) {
        const size_t row = rowLength * static_cast<size_t>(y);
        for (int x0 = 0; x0 < s.width; x0 += kChunk) {
            const int n = s.width - x0 < kChunk ? s.width - x0 : kChunk;
            const size_t at = row + static_cast<size_t>(x0) * 3;
            const unsigned short* in = s.source + at;
            unsigned short* out = s.destination + at;
            if (dark(s.light + at, 3 * n)) {
                roundTrip(in, out, 3 * n);
                continue;
            }
            lightcolour::shiftRow(s.hueShift, s.saturation, false, s.light + at, n, shifted[0], shifted[1],
                                  shifted[2]);
            for (int i = addRow8(s, in, shifted[0], shifted[1], shifted[2], out, n); i < n; ++i) {
                const float c[3] = {in[3 * i] * MP_INV65535, in[3 * i + 1] * MP_INV65535,
                                    in[3 * i + 2] * MP_INV65535};
                float r[3];
                addLight(s, c, r, x0 + i, y);
                out[3 * i] = MP_FrameTo16(r[0]);
                out[3 * i + 1] = MP_FrameTo16(r[1]);
                out[3 * i + 2] = MP_FrameTo16(r[2]);
            }
        }
    }
}
#endif

void directBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
#if MP_HAVE_VECTOR_KERNELS
    if (s.vector && !s.maskingCurve) {
        directChunks(s, t);
        return;
    }
#endif
    MP_FramePlainRows(s, t, [&s](const unsigned short*, const float* c, float* r, int x, int y) {
        addLight(s, c, r, x, y);
    });
}

void blendBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    MP_FrameBlendRows(s, t, [&s](const unsigned short*, const float* c, float* r, int x, int y) {
        addLight(s, c, r, x, y);
    });
}

// Two draws, then a new seed formed from them.
void reseed()
{
    const int a = MP_Random();
    const int b = MP_Random();
    MP_SetRandomSeed(a * 32768 + b);
}

// The member's flicker sum: three terms, each drawing r1, reading the video time, drawing r2.
float flicker(const Member& m)
{
    float sum = 0.0f;
    for (int i = 0; i < 3; ++i) {
        const float r1 = static_cast<float>(MP_Random());
        const float t = MP_UI_GetVideoPosInSeconds();
        const float r2 = static_cast<float>(MP_Random());
        const float phi = r2 / 32767.0f * 2.0f * kPi + t * (r1 / 32767.0f * 0.05f + m.frequency[i]) * kPi;
        sum += i == 1 ? std::cos(phi) : std::sin(phi);
    }
    return sum;
}

// The displacement field of the last fill on this thread, kept with the generator's state the fill left:
// a run whose field has the same memory, size and jitter finds it filled and only puts the generator
// where a new fill would leave it.
struct FieldFill {
    const unsigned short* field = nullptr;
    uint64_t texels = 0;
    int jitter = -1;
    int seedAfter = 0;
};

void fillField(FieldFill& last, unsigned short* field, uint64_t texels, int jitter)
{
    if (last.field == field && last.texels == texels && last.jitter == jitter) {
        MP_SetRandomSeed(last.seedAfter);
        return;
    }
    last.field = nullptr;
    MP_BurstFillField(field, texels, jitter);
    last = {field, texels, jitter, MP_GetRandomSeed()};
}

// Rows first_row..end_row - 1 of `light` cleared (clearBand), or of the scratch image (the state's source)
// copied into the destination (copyBand).
struct CopyState : MP_BandState {
    unsigned short* light = nullptr;
};

void clearBand(TaskFuncParams t)
{
    const CopyState& s = MP_FrameState<CopyState>(t);
    const size_t rowLength = static_cast<size_t>(s.width) * 3;
    std::memset(s.light + rowLength * t.first_row, 0,
                rowLength * static_cast<size_t>(t.end_row - t.first_row) * sizeof(unsigned short));
}

void copyBand(TaskFuncParams t)
{
    const CopyState& s = MP_FrameState<CopyState>(t);
    const size_t rowLength = static_cast<size_t>(s.width) * 3;
    std::memcpy(s.destination + rowLength * t.first_row, s.source + rowLength * t.first_row,
                rowLength * static_cast<size_t>(t.end_row - t.first_row) * sizeof(unsigned short));
}

// Blurs the layer rows r0..r1 - 1 in place (three box passes of the given radius).
void blurRows(unsigned short* layer, int width, int r0, int r1, int radius)
{
    if (r1 > r0 && radius > 0) {
        unsigned short* rows = layer + static_cast<size_t>(r0) * static_cast<size_t>(width) * 3;
        MP_MT_BoxBlurRGB48(radius, 3, width, r1 - r0, rows, rows, 6, 6);
    }
}

int run(const Member& member, int width, int height, const unsigned short* source, unsigned short* destination,
        MP_Params* params, MP_KernelBlocks blocks)
{
    int result = MP_SUCCESS;
    const uint64_t pixels = MP_FramePixels(width, height);
    if (MP_FrameSizeDone(pixels, &result))
        return result;
    State s;
    const int slot = member.firstSlot +
                     static_cast<int>(static_cast<float>(member.typeSteps) * artframe::unit(params->p[0][0]) + 0.05f);
    const float px = params->p[7][0], py = params->p[7][1];

    // Random draws: the position's reseeding rounds, then the three flicker terms.
    MP_SetRandomSeed(member.seed);
    const float along = px + py;
    const int rounds = static_cast<int>((along > 0.0f ? (along < 2.0f ? along : 2.0f) : 0.0f) * 100.0f);
    for (int i = 0; i < rounds; ++i)
        reseed();
    float strength = artframe::unit(params->p[3][0]) * member.cap * (1.0f + 0.11f * flicker(member));
    strength = strength > 0.0f ? (strength < member.cap ? strength : member.cap) : 0.0f;
    float shapes[MP_MAX_PARAMETERSETS];
    std::memcpy(shapes, params->p[blocks.geometry], sizeof(shapes));

    MP_Burst burst;
    burst.textureWidth = MP_GetTextureWidth(slot);
    burst.textureHeight = MP_GetTextureHeight(slot);
    const auto* picture = static_cast<const unsigned char*>(MP_GetTextureData(slot));
    if (!picture || MP_GetTextureBytesPerPixel(slot) != 3 || burst.textureWidth < 1 || burst.textureHeight < 1)
        return MP_OUTOFMEMORY;
    const uint64_t imageBytes = pixels * 6;
    const uint64_t texels = MP_FramePixels(burst.textureWidth, burst.textureHeight);
    static thread_local MP_BurstMemory memory;
    static thread_local FieldFill lastFill;
    unsigned short *scratch, *layer, *copy;
    if (!MP_BurstTake(memory, imageBytes, picture, burst, &scratch, &layer, &copy)) {
        lastFill = {};
        return MP_OUTOFMEMORY;
    }

    // A failed turn leaves the burst upright.
    MP_RotateScaleImage(burst.textureWidth, burst.textureHeight, copy, copy, 1.0f - artframe::unit(params->p[2][0]),
                        0.5f, 0.0f, 0.5f, 0.5f, 0);
    burst.jitter = member.jitter;
    s.light = layer;
    s.strength = strength;
    s.power = 1.2f * strength + 1.0f;
    s.hueShift = (artframe::unit(params->p[4][0]) - 0.5f) * 360.0f;
    s.saturation = 2.0f * artframe::unit(params->p[5][0]) - 1.0f;
    s.vector = MP_VectorLevelNow() >= MP_VECTOR_AVX2;
    MP_FrameSetImages(s, width, height, source, scratch, params);
    MP_FrameRunValueBands(tableBand, MP_FrameTask(s), MP_FrameValueSlices());

    CopyState copyState;
    copyState.width = width;
    copyState.height = height;
    copyState.light = layer;
    copyState.source = scratch;
    copyState.destination = destination;
    if ((result = artframe::runPasses(clearBand, MP_FrameTask(copyState), height, 1, artframe::kProgressNever)) !=
        MP_SUCCESS)
        return result;
    fillField(lastFill, burst.field, texels,
              artframe::wholeNumber(artframe::unit(params->p[6][0]) * 1000.0f, 0, 1000));

    // The placement rectangle: max(W, H) * Z pixels wide at the position, the burst's aspect kept.
    const float larger = static_cast<float>(width > height ? width : height);
    MP_BurstPlace(burst, width, height, px, py, larger * (artframe::unit(params->p[1][0]) * member.sizeFactor + 0.01f));
    MP_BurstDraw(burst, layer, width, height);
    MP_ReportProgress(0.25f);

    // Sharp, lightly blurred, widely blurred; only the first addition takes the caller's blend mode.
    int lit0 = burst.y0c, lit1 = burst.y1c;
    const int shorter = width < height ? width : height;
    const float radii[2] = {0.02f, 0.06f};
    for (int k = 0; k < 3; ++k) {
        std::memcpy(params->p[blocks.geometry], shapes, sizeof(shapes));
        if (MP_FramePrepareBlend(s, width, height, params, blocks) != MP_SUCCESS)
            return MP_OUTOFMEMORY;
        MP_FrameSetImages(s, width, height, k == 0 ? source : scratch, scratch, params);
        if (k > 0)
            s.blendMode = 0;
        result = artframe::runStandardPasses(s.blend ? blendBand : directBand, MP_FrameTask(s), height,
                                             artframe::kProgressNever);
        if (result != MP_SUCCESS)
            return result;
        if (k < 2) {
            const int radius = static_cast<int>(static_cast<float>(shorter) * radii[k] * member.blurFactor);
            lit1 = lit1 + radius < height ? lit1 + radius : height;
            lit0 = lit0 - radius > 0 ? lit0 - radius : 0;
            blurRows(layer, width, lit0, lit1, radius);
        }
        MP_ReportProgress(0.25f * static_cast<float>(k + 2));
    }
    // The result goes out whole: a cancel that stops the banded copy is finished by a plain one.
    if (artframe::runPasses(copyBand, MP_FrameTask(copyState), height, 1, artframe::kProgressNever) != MP_SUCCESS)
        std::memcpy(destination, scratch, imageBytes);
    return MP_SUCCESS;
}

}  // namespace fireworks

int MP_calcPixelStructureFirework(int width, int height, unsigned short* source, unsigned short* destination, int,
                                  int, MP_Params* params)
{
    return fireworks::run(fireworks::kFirework, width, height, source, destination, params,
                          MP_GetKernelBlocks(__func__));
}

int MP_calcPixelStructureSparkler(int width, int height, unsigned short* source, unsigned short* destination, int,
                                  int, MP_Params* params)
{
    return fireworks::run(fireworks::kSparkler, width, height, source, destination, params,
                          MP_GetKernelBlocks(__func__));
}
