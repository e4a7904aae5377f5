// Hatching: thousands of short, slanted, semi-transparent strokes, each in the colour found at its own
// midpoint, fading in along 80 % of its length and out along the last 20 %. The strokes are drawn into the
// destination over a copy of the source; the stroked picture is then blended over the untouched copy.
//
// Strokes are made on the calling thread from the seeded generator, in chunks of at most 65536. Each chunk
// is drawn by four row bands at once, a band taking only the strokes that start and end inside its rows (so
// their pixels and their midpoint colour are its own), then by one task that draws every stroke still
// pending. Four bands always, whatever the worker count: which strokes fall to the second phase changes
// the picture, so a fixed split keeps the picture the same on every machine.

#include <cmath>
#include <cstddef>
#include <cstring>

#include "engine/core/codes.h"
#include "engine/core/mathutil.h"
#include "engine/core/params.h"
#include "engine/core/progress.h"
#include "engine/ops/artwork/drivers.h"
#include "engine/ops/artwork/frame.h"
#include "engine/ops/frame/opframe.h"

namespace hatching {

constexpr int kChunk = 65536;
constexpr int kDrawingBands = 4;

struct Stroke {
    float y;         // start row
    float x;         // start column
    float opacity;   // W
    float halfRows;  // Lh, at least 1
    int pending;     // 1 until a band has taken it
};

struct State : MP_BandState {
    float slope = 0.0f;  // e, columns per row
    Stroke* strokes = nullptr;
    int count = 0;                     // strokes of the current chunk
    const unsigned short* copy = nullptr;  // the untouched source
};

// Draws one stroke into the destination (the picture as drawn so far).
void draw(const State& s, const Stroke& k)
{
    const int width = s.width;
    const int height = s.height;
    unsigned short* image = s.destination;
    const int y0 = static_cast<int>(k.y);
    const float t = 2.0f * k.halfRows;
    const int y1 = y0 + static_cast<int>(t);
    auto clampTo = [](int v, int high) { return v < 0 ? 0 : (v > high ? high : v); };
    const int cy = clampTo(static_cast<int>(t * 0.5f + k.y), height - 1);
    const int cx = clampTo(static_cast<int>(t * s.slope * 0.5f + k.x), width - 1);
    const unsigned short* c = image + (static_cast<size_t>(cy) * width + cx) * 3;
    const int colour[3] = {c[0], c[1], c[2]};
    const int last = y1 < height - 1 ? y1 : height - 1;
    float a = k.x;
    for (int y = y0; y < last; ++y, a += s.slope) {
        const int column = static_cast<int>(a);
        if (y < 0 || a < 0.0f || column >= width)
            continue;
        // Fade: rising over the first 80 % of the length, falling over the last 20 %.
        const float z = static_cast<float>(y - y0) / t;
        const float f = z < 0.8f ? z * 1.25f : 1.0f - (z - 0.8f) * 5.0f;
        const float p = (1.0f - (a - static_cast<float>(column))) * k.opacity * f;
        unsigned short* out = image + (static_cast<size_t>(y) * width + column) * 3;
        // 14-bit weights; the old pixel keeps 16384 - w, so a stroke of weight 0 leaves it exactly.
        const int w1 = static_cast<int>(p * 16383.0f);
        for (int ch = 0; ch < 3; ++ch)
            out[ch] = static_cast<unsigned short>((colour[ch] * w1 + out[ch] * (16384 - w1)) >> 14);
        if (column + 1 < width) {
            const int w2 = static_cast<int>((1.0f - p) * k.opacity * f * 16383.0f);
            for (int ch = 0; ch < 3; ++ch)
                out[3 + ch] = static_cast<unsigned short>((out[3 + ch] * (16384 - w2) + colour[ch] * w2) >> 14);
        }
    }
}

// A band takes, in index order, every pending stroke that starts at or below its first row and ends above
// its end row, and draws it unless it lies wholly outside the image.
void drawBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    for (int i = 0; i < s.count; ++i) {
        Stroke& k = s.strokes[i];
        const int y0 = static_cast<int>(k.y);
        const int y1 = y0 + static_cast<int>(2.0f * k.halfRows);
        // Rows first: only the band that owns a stroke's rows reads or clears its flag.
        if (y0 < t.first_row || y1 >= t.end_row || !k.pending)
            continue;
        k.pending = 0;
        if (y0 < s.height && y1 >= 0)
            draw(s, k);
    }
}

// The blend of the stroked picture (the destination) over the untouched copy, into the destination.
void blendBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const size_t rowLength = static_cast<size_t>(s.width) * 3;
    MP_FrameBlendRows(s, t, [&s, rowLength](const unsigned short*, const float*, float* r, int x, int y) {
        const unsigned short* c = s.destination + rowLength * y + static_cast<size_t>(x) * 3;
        r[0] = c[0] * MP_INV65535;
        r[1] = c[1] * MP_INV65535;
        r[2] = c[2] * MP_INV65535;
    });
}

}  // namespace hatching

int MP_calcPixelHatching(int width, int height, unsigned short* source, unsigned short* destination,
                         int /*sourceBytesPerPixel*/, int /*destinationBytesPerPixel*/, MP_Params* params)
{
    int result;
    if (MP_FrameSizeDone(MP_FramePixels(width, height), &result))
        return result;
    const uint64_t bytes = MP_FramePixels(width, height) * 6;
    auto* copy = static_cast<unsigned short*>(MP_FrameScratch(bytes));
    static thread_local MP_FrameBlock strokeBlock;
    auto* strokes = copy ? static_cast<hatching::Stroke*>(strokeBlock.get(sizeof(hatching::Stroke) * hatching::kChunk))
                         : nullptr;
    if (!strokes)
        return MP_OUTOFMEMORY;  // nothing drawn: without the copy there is nothing to blend over
    std::memcpy(copy, source, bytes);
    if (destination != source)
        std::memcpy(destination, source, bytes);

    // d = 0.01..1, N = trunc((height + width) 250 d) strokes; base length height^0.6 (0.01..1) sqrt(preview
    // scale); slope (v - 0.5) 4 columns per row; stroke opacity up to 0.4 "Intensität".
    const float density = artframe::unit(params->p[0][0]) * 0.99f + 0.01f;
    const int total = static_cast<int>(static_cast<float>(height + width) * 250.0f * density);
    const float baseLength = std::pow(static_cast<float>(height), 0.6f) *
                             (artframe::unit(params->p[1][0]) * 0.99f + 0.01f) *
                             std::sqrt(artframe::previewScale(params));
    const float strength = 0.4f * artframe::unit(params->p[3][0]);

    hatching::State s;
    MP_FrameSetImages(s, width, height, copy, destination, params);
    s.slope = (artframe::unit(params->p[2][0]) - 0.5f) * 4.0f;
    s.strokes = strokes;
    s.copy = copy;
    MP_SetRandomSeed(0x12345678);
    for (int c0 = 0; c0 < total; c0 += hatching::kChunk) {
        // As ever, a chunk that would reach the total stops one short of it.
        const int c1 = c0 + hatching::kChunk < total ? c0 + hatching::kChunk : total - 1;
        const int n = c1 - c0;
        for (int i = 0; i < n; ++i) {
            hatching::Stroke& k = strokes[i];
            const int r1 = MP_Random();
            k.y = (static_cast<float>(i) / static_cast<float>(n + 1) * 1.4f - 0.2f) * static_cast<float>(height);
            k.x = (static_cast<float>(r1 & 0x7fff) / 32768.0f * 1.2f - 0.1f) * static_cast<float>(width);
            const int r2 = MP_Random();
            k.opacity = static_cast<float>(r2 & 0x7fff) / 32768.0f * strength;
            const int r3 = MP_Random();
            const float half = (static_cast<float>(r3 & 0x7fff) / 32768.0f * 0.5f + 0.5f) * baseLength;
            k.halfRows = half > 1.0f ? half : 1.0f;
            k.pending = 1;
        }
        s.count = n;
        MP_FrameRunRows(hatching::drawBand, MP_FrameTask(s), height, hatching::kDrawingBands);
        // The rest alone, on this thread: every stroke still pending, whatever its rows.
        TaskFuncParams rest = MP_FrameTask(s);
        rest.first_row = -(1 << 30);
        rest.end_row = 1 << 30;
        hatching::drawBand(rest);
        MP_ReportProgress(static_cast<float>(c0) / static_cast<float>(total));
        if (MP_UI_GetCancelCalculation() != 0)
            return MP_CANCELLED;
    }

    if (MP_FramePrepareBlend(s, width, height, params, MP_GetKernelBlocks(__func__)) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    if (!s.blend)
        return MP_SUCCESS;
    return artframe::runStandardPasses(hatching::blendBand, MP_FrameTask(s), height, artframe::kProgressStandard);
}
