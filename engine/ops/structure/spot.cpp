// Spot light: a light-shape picture is hardened or softened through a power curve (Q(v) = v^p, p = 1..4),
// laid on a square canvas of 1174 pixels, turned, scaled to a square spot of max(W, H) Z pixels at the
// chosen position and added to the image, tinted by the colour control: out = s + l k D. The strength D
// pulses with the video time, seeded by the spot's position.
//
// The picture sits centred on the canvas, so the spot's centre is the position whatever the picture's size
// (a 1024-pixel picture keeps a black margin of 75 pixels); pictures above 1099 pixels on a side count as an
// empty slot. The result is written to a work image and copied to the destination at the end, so the driver
// runs in place. Where the processor has AVX2 the drawing blends on 16-bit lanes and the direct worker adds
// eight pixels at a time, with the same bits.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "engine/core/codes.h"
#include "engine/core/turnlanes.h"
#include "engine/core/params.h"
#include "engine/core/progress.h"
#include "engine/core/samplers.h"
#include "engine/core/services/mirror.h"
#include "engine/core/services/rescale.h"
#include "engine/core/settings/calc.h"
#include "engine/core/texslots.h"
#include "engine/ops/artwork/frame.h"
#include "engine/ops/frame/opframe.h"
#include "engine/ops/structure/drivers.h"
#include "engine/ops/structure/flicker.h"
#include "engine/ops/structure/stretchtaps.h"

namespace spot {

constexpr int kCanvas = 1174;
constexpr int kLargestPicture = 1099;

struct State : MP_BandState {
    const unsigned short* canvas = nullptr;
    const unsigned short* light = nullptr;  // the light layer
    float power = 1.0f;
    float strength = 0.0f;      // D
    float tint[3] = {1, 1, 1};  // k
    int strengthQ = 0;          // trunc(D * 32767)
    int tintQ[3] = {0, 0, 0};   // trunc(k * 32767)
    float x0 = 0, x1 = 1, y0 = 0, y1 = 1;
    int x0c = 0, x1c = 0, y0c = 0;
    // Q[i] = trunc((i / 65535)^p * 65535), refilled by every run.
    int* powerTable = MP_RunTable<State, 0, int, MP_TABLE_SIZE>();
};

void powerBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    for (int i = t.first_row; i < t.end_row; ++i)
        s.powerTable[i] = static_cast<int>(std::pow(static_cast<float>(i) * MP_INV65535, s.power) * 65535.0f);
}

// Picture column of image column j, and whether the spot covers it there.
inline float drawColumn(const State& s, int j, bool& inside)
{
    const float side = static_cast<float>(kCanvas);
    const float c = side / (s.x1 - s.x0) * (static_cast<float>(j) - s.x0);
    inside = c > 0.0f && c < side - 1.0f;
    return c;
}

#if MP_HAVE_VECTOR_KERNELS
// Columns first..end - 1 of a spot row at picture row r: the same bilinear read on 16-bit lanes, one load
// per picture row and pixel. A pixel whose right neighbour is drawn too is stored in one write that spills
// into the neighbour, which is written next.
MP_TARGET_AVX2 void drawRowVector(const State& s, float r, int first, int end, unsigned short* out)
{
    const size_t samples = static_cast<size_t>(kCanvas) * kCanvas * 3;
    bool inside = false;
    float c = first < end ? drawColumn(s, first, inside) : 0.0f;
    for (int j = first; j < end; ++j) {
        bool nextInside = false;
        const float next = j + 1 < end ? drawColumn(s, j + 1, nextInside) : 0.0f;
        if (inside)
            turnlanes::sampleInside(s.canvas, kCanvas, kCanvas, samples, c, r, out + static_cast<size_t>(j) * 3,
                                   nextInside);
        c = next;
        inside = nextInside;
    }
}
#endif

// Rows first_row..end_row - 1 of the spot's rectangle, counted from its clamped top row.
void drawBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const float side = static_cast<float>(kCanvas);
    auto* layer = const_cast<unsigned short*>(s.light);
#if MP_HAVE_VECTOR_KERNELS
    const bool vector = MP_VectorLevelNow() != MP_VECTOR_PLAIN;
#endif
    for (int i = s.y0c + t.first_row; i < s.y0c + t.end_row; ++i) {
        const float r = (static_cast<float>(i) - s.y0) / (s.y1 - s.y0) * side;
        if (!(r >= 0.0f && r < side - 1.0f))
            continue;
        unsigned short* out = layer + static_cast<size_t>(i) * static_cast<size_t>(s.width) * 3;
#if MP_HAVE_VECTOR_KERNELS
        if (vector) {
            drawRowVector(s, r, s.x0c, s.x1c, out);
            continue;
        }
#endif
        // The bilinear taps split into a row half, taken once for the row, and a column half per pixel; the
        // samples are those of a bilinear read at (c, r) clamped to the canvas.
        const MP_StretchTaps row = MP_StretchRow(r, kCanvas, kCanvas);
        const unsigned short* canvas = s.canvas;
        for (int j = s.x0c; j < s.x1c; ++j) {
            bool inside;
            const float c = drawColumn(s, j, inside);
            if (!inside)
                continue;
            const MP_StretchTaps column = MP_StretchColumn(c, kCanvas);
            unsigned short* p = out + static_cast<size_t>(j) * 3;
            for (int k = 0; k < 3; ++k)
                p[k] = static_cast<unsigned short>(MP_blendTaps(
                    canvas[row.first + column.first + k], canvas[row.first + column.second + k],
                    canvas[row.second + column.first + k], canvas[row.second + column.second + k], column.weight,
                    row.weight, 14));
        }
    }
}

// One sample of the direct worker: min(65535, s + ((Dq ((kq l) >> 15)) >> 15)).
inline unsigned short directSample(int strengthQ, int tintQ, unsigned short in, unsigned short light)
{
    const int64_t lit = (static_cast<int64_t>(tintQ) * light) >> 15;
    const int64_t v = in + ((strengthQ * lit) >> 15);
    return static_cast<unsigned short>(v < 65535 ? v : 65535);
}

#if MP_HAVE_VECTOR_KERNELS
// Samples i .. count - 1 of a row from i = 0 in groups of 24 (eight pixels), on 32-bit lanes: both
// quotients are at most 0..32767 times 0..65535, below 2^31. Returns where the groups stop.
MP_TARGET_AVX2 size_t directGroups(const State& s, const unsigned short* in, const unsigned short* light,
                                   unsigned short* out, size_t count)
{
    // The tint of samples 0..7, 8..15 and 16..23 of a group (channel = sample % 3).
    __m256i tint[3];
    for (int k = 0; k < 3; ++k) {
        alignas(32) int lanes[8];
        for (int i = 0; i < 8; ++i)
            lanes[i] = s.tintQ[(8 * k + i) % 3];
        tint[k] = _mm256_load_si256(reinterpret_cast<const __m256i*>(lanes));
    }
    const __m256i strength = _mm256_set1_epi32(s.strengthQ), top = _mm256_set1_epi32(65535);
    size_t i = 0;
    for (; i + 24 <= count; i += 24)
        for (int k = 0; k < 3; ++k) {
            const size_t o = i + 8 * static_cast<size_t>(k);
            const __m256i l = _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(light + o)));
            const __m256i a = _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(in + o)));
            const __m256i lit = _mm256_srai_epi32(_mm256_mullo_epi32(tint[k], l), 15);
            const __m256i v = _mm256_min_epi32(
                _mm256_add_epi32(a, _mm256_srai_epi32(_mm256_mullo_epi32(strength, lit), 15)), top);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + o),
                             _mm_packus_epi32(_mm256_castsi256_si128(v), _mm256_extracti128_si256(v, 1)));
        }
    return i;
}
#endif

void directBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const size_t rowLength = static_cast<size_t>(s.width) * 3;
#if MP_HAVE_VECTOR_KERNELS
    const bool vector = MP_VectorLevelNow() != MP_VECTOR_PLAIN;
#endif
    for (int y = t.first_row; y < t.end_row; ++y) {
        const unsigned short* in = s.source + rowLength * y;
        const unsigned short* light = s.light + rowLength * y;
        unsigned short* out = s.destination + rowLength * y;
        size_t i = 0;
#if MP_HAVE_VECTOR_KERNELS
        if (vector)
            i = directGroups(s, in, light, out, rowLength);
#endif
        for (; i < rowLength; ++i)
            out[i] = directSample(s.strengthQ, s.tintQ[i % 3], in[i], light[i]);
    }
}

void blendBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    MP_FrameBlendRows(s, t, [&s](const unsigned short*, const float* c, float* r, int x, int y) {
        const unsigned short* l = s.light + (static_cast<size_t>(y) * static_cast<size_t>(s.width) + x) * 3;
        for (int k = 0; k < 3; ++k) {
            const float v = c[k] + static_cast<float>(l[k]) * MP_INV65535 * s.tint[k] * s.strength;
            r[k] = v < 1.0f ? v : 1.0f;
        }
    });
}

struct Store {
    MP_FrameBlock canvas, light;
};

int run(int width, int height, const unsigned short* source, unsigned short* destination, MP_Params* params,
        MP_KernelBlocks blocks)
{
    int result = MP_SUCCESS;
    const uint64_t pixels = MP_FramePixels(width, height);
    if (MP_FrameSizeDone(pixels, &result))
        return result;
    const int slot = 740 + static_cast<int>(23.0f * artframe::unit(params->p[0][0]) + 0.05f);
    const int tw = MP_GetTextureWidth(slot), th = MP_GetTextureHeight(slot);
    // The centre may lie outside the image; beyond -4..5 image sides a spot of at most three sides lies
    // wholly outside anyway, and the bound keeps the rectangle's integers in range.
    const float px = MP_FlickerClamp(params->p[5][0], -4.0f, 5.0f);
    const float py = MP_FlickerClamp(params->p[5][1], -4.0f, 5.0f);
    State s;

    const float along = px + py;
    MP_FlickerReseed(307639416, static_cast<int>(MP_FlickerClamp(along, 0.0f, 2.0f) * 100.0f));
    const MP_FlickerTerm terms[3] = {{0.05f, 0.29f, MP_FlickerSin}, {0.05f, 0.53f, MP_FlickerCos},
                                     {0.05f, 0.43f, MP_FlickerSin}};
    const float base = std::pow(artframe::unit(params->p[3][0]), 0.8f);
    s.strength = MP_FlickerClamp(MP_FlickerFactor(terms, 3, 0.15f) * base, 0.0f, 1.0f);
    float shapes[MP_MAX_PARAMETERSETS];
    std::memcpy(shapes, params->p[blocks.geometry], sizeof(shapes));

    static thread_local Store store;
    const auto* pixelsOf = static_cast<const unsigned char*>(MP_GetTextureData(slot));
    if (!pixelsOf || MP_GetTextureBytesPerPixel(slot) != 3 || tw < 1 || th < 1 || tw > kLargestPicture ||
        th > kLargestPicture)
        return MP_OUTOFMEMORY;
    const uint64_t imageBytes = pixels * 6;
    auto* resultImage = static_cast<unsigned short*>(MP_FrameScratch(imageBytes));
    auto* light = resultImage ? static_cast<unsigned short*>(store.light.get(imageBytes)) : nullptr;
    auto* canvas = light ? static_cast<unsigned short*>(
                               store.canvas.get(static_cast<uint64_t>(kCanvas) * kCanvas * 6))
                         : nullptr;
    if (!canvas)
        return MP_OUTOFMEMORY;

    s.power = 1.0f + 3.0f * std::pow(artframe::unit(params->p[4][0]), 0.75f);
    MP_FrameSetImages(s, width, height, source, resultImage, params);
    MP_FrameRunValueBands(powerBand, MP_FrameTask(s), MP_FrameValueSlices());

    // The picture through Q on the black canvas, each 8-bit sample b read as b x 256; then the turn (a
    // failed turn leaves the canvas upright).
    std::memset(canvas, 0, static_cast<size_t>(kCanvas) * kCanvas * 6);
    for (int y = 0; y < th; ++y) {
        const unsigned char* in = pixelsOf + static_cast<size_t>(y) * static_cast<size_t>(tw) * 3;
        unsigned short* out = canvas + (static_cast<size_t>((kCanvas - th) / 2 + y) * kCanvas +
                                        static_cast<size_t>((kCanvas - tw) / 2)) *
                                           3;
        for (int i = 0; i < tw * 3; ++i)
            out[i] = static_cast<unsigned short>(s.powerTable[in[i] << 8]);
    }
    MP_RotateScaleImage(kCanvas, kCanvas, canvas, canvas, artframe::unit(params->p[2][0]) - 0.125f, 0.5f, 0.0f, 0.5f,
                        0.5f, 0);
    s.canvas = canvas;
    s.light = light;

    // The square spot: half its side R = max(W, H) Z / 1174 * 587 around (W px, H py).
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    const float size = artframe::unit(params->p[1][0]) * 2.99f + 0.01f;
    const float half = (w > h ? w : h) * size / static_cast<float>(kCanvas) * 587.0f;
    s.x0 = static_cast<float>(static_cast<int64_t>(w * px - half));
    s.x1 = static_cast<float>(static_cast<int64_t>(w * px + half));
    s.y0 = static_cast<float>(static_cast<int64_t>(h * py - half));
    s.y1 = static_cast<float>(static_cast<int64_t>(h * py + half));
    auto clampTo = [](float v, int high) {
        return v > 0.0f ? (v < static_cast<float>(high) ? static_cast<int>(v) : high) : 0;
    };
    s.x0c = clampTo(s.x0, width);
    s.x1c = clampTo(s.x1, width);
    s.y0c = clampTo(s.y0, height);
    const int y1c = clampTo(s.y1, height);
    std::memset(light, 0, imageBytes);
    if (y1c > s.y0c && s.x1c > s.x0c && s.x1 > s.x0 && s.y1 > s.y0) {
        MP_BandPlan plan;
        plan.total = y1c - s.y0c;
        plan.bands = MP_FrameBandCount();
        MP_MT_Run(drawBand, MP_FrameTask(s), plan);
    }
    MP_ReportProgress(0.4f);

    std::memcpy(params->p[blocks.geometry], shapes, sizeof(shapes));
    if (MP_FramePrepareBlend(s, width, height, params, blocks) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_FrameSetImages(s, width, height, source, resultImage, params);
    for (int k = 0; k < 3; ++k) {
        s.tint[k] = artframe::unit(params->p[6][2 + k]);
        s.tintQ[k] = static_cast<int>(s.tint[k] * 32767.0f);
    }
    s.strengthQ = static_cast<int>(s.strength * 32767.0f);
    result = artframe::runStandardPasses(s.blend ? blendBand : directBand, MP_FrameTask(s), height,
                                         artframe::kProgressNever);
    if (result != MP_SUCCESS)
        return result;
    MP_ReportProgress(0.9f);
    MP_MT_CopyImage(resultImage, destination, width, height);
    MP_ReportProgress(1.0f);
    return MP_SUCCESS;
}

}  // namespace spot

int MP_calcPixelStructureSpot(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                              MP_Params* params)
{
    return spot::run(width, height, source, destination, params, MP_GetKernelBlocks(__func__));
}
