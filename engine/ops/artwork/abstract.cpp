// Abstract painting: every pixel repeatedly takes over the colour of its most vivid neighbour, judged by a
// blurred key plane (luminance plus colourfulness), so the colours of vivid areas spread like brush
// strokes. The number of steps sets the brush size; the smoothing keeps part of each pixel's own colour in
// every step. The key plane is made once; the steps ping-pong between two heap images.

#include <cstdint>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "engine/core/boxblur.h"
#include "engine/core/codes.h"
#include "engine/core/params.h"
#include "engine/core/progress.h"
#include "engine/core/settings/calc.h"
#include "engine/ops/artwork/drivers.h"
#include "engine/ops/artwork/frame.h"
#include "engine/ops/colour/drivers.h"
#include "engine/ops/frame/opframe.h"

namespace abstractpaint {

struct State : MP_BandState {
    unsigned short* key = nullptr;  // K
    const unsigned short* in = nullptr;
    unsigned short* out = nullptr;
    int own = 0;  // c of 256
    int weights[3] = {};  // trunc(lum 16384)
};

// K = (max - min) / 2 + the fixed-point luminance >> 15.
void keyBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const size_t first = static_cast<size_t>(t.first_row) * s.width;
    const size_t end = static_cast<size_t>(t.end_row) * s.width;
    for (size_t i = first; i < end; ++i) {
        const unsigned short* p = s.source + i * 3;
        const int high = p[0] > p[1] ? (p[0] > p[2] ? p[0] : p[2]) : (p[1] > p[2] ? p[1] : p[2]);
        const int low = p[0] < p[1] ? (p[0] < p[2] ? p[0] : p[2]) : (p[1] < p[2] ? p[1] : p[2]);
        // In 64 bits: weights read from a damaged record may be large.
        const int64_t luminance =
            (int64_t{s.weights[2]} * p[2] + int64_t{s.weights[1]} * p[1] + int64_t{s.weights[0]} * p[0]) >> 15;
        const int64_t k = ((high - low) >> 1) + luminance;
        s.key[i] = static_cast<unsigned short>(k < 0 ? 0 : (k < 65535 ? k : 65535));
    }
}

// One step: each inner pixel mixes itself with the most vivid of itself and its eight neighbours (the
// first of equal keys wins, so a flat key keeps every pixel); border pixels keep themselves.
void stepBand(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const int width = s.width;
    const int height = s.height;
    const int own = s.own;
    const int other = 256 - own;
    static constexpr int kOffsets[8][2] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}};
    for (int y = t.first_row; y < t.end_row; ++y) {
        const bool borderRow = y == 0 || y == height - 1;
        for (int x = 0; x < width; ++x) {
            const size_t at = static_cast<size_t>(y) * width + x;
            size_t chosen = at;
            if (!borderRow && x > 0 && x < width - 1) {
                unsigned short best = s.key[at];
                for (const auto& o : kOffsets) {
                    const size_t n = static_cast<size_t>(y + o[0]) * width + (x + o[1]);
                    if (s.key[n] > best) {
                        best = s.key[n];
                        chosen = n;
                    }
                }
            }
            const unsigned short* a = s.in + at * 3;
            const unsigned short* b = s.in + chosen * 3;
            unsigned short* out = s.out + at * 3;
            for (int c = 0; c < 3; ++c)
                out[c] = static_cast<unsigned short>((own * a[c] + other * b[c]) >> 8);
        }
    }
}

}  // namespace abstractpaint

int MP_calcPixelPointilize(int width, int height, unsigned short* source, unsigned short* destination,
                           int /*sourceBytesPerPixel*/, int /*destinationBytesPerPixel*/, MP_Params* params)
{
    using namespace abstractpaint;
    int result;
    const uint64_t pixels = MP_FramePixels(width, height);
    if (MP_FrameSizeDone(pixels, &result))
        return result;
    static thread_local MP_FrameBlock keyBlock, firstBlock, secondBlock;
    auto* key = static_cast<unsigned short*>(keyBlock.get(pixels * 2));
    auto* a = key ? static_cast<unsigned short*>(firstBlock.get(pixels * 6)) : nullptr;
    auto* b = a ? static_cast<unsigned short*>(secondBlock.get(pixels * 6)) : nullptr;
    if (!b)
        return MP_OUTOFMEMORY;

    State s;
    MP_FrameSetImages(s, width, height, source, destination, params);
    s.key = key;
    auto weight = [](float v) { return artframe::wholeNumber(v * 16384.0f, 0, 16384); };
    s.weights[0] = weight(params->lumr);
    s.weights[1] = weight(params->lumg);
    s.weights[2] = weight(params->lumb);
    // Steps N = trunc(scale^2 49 v + 1): 1..50, a quarter at half preview size. Own share c = trunc(v^0.9
    // 0.98 256), 0..250 of 256.
    const float scale = artframe::previewScale(params);
    const int steps = artframe::wholeNumber(scale * scale * (artframe::unit(params->p[0][0]) * 49.0f) + 1.0f, 1, 50);
    s.own = artframe::wholeNumber(std::pow(artframe::unit(params->p[1][0]), 0.9f) * 0.98f * 256.0f, 0, 250);

    const int bands = MP_FrameBandCount();
    MP_FrameRunRows(keyBand, MP_FrameTask(s), height, bands);
    MP_MT_BoxBlurUShort(2, 2, width, height, key, key, 2, 2);  // unblurred when its plane is missing
    unsigned short* effect = nullptr;
    for (int i = 0; i < steps; ++i) {
        s.in = i == 0 ? source : (i % 2 ? b : a);
        s.out = i % 2 ? a : b;
        effect = s.out;
        MP_FrameRunRows(stepBand, MP_FrameTask(s), height, bands);
        if (i % 8 == 0)
            MP_ReportProgress(static_cast<float>(i + 1) * 0.9f / static_cast<float>(steps));
        if (MP_UI_GetCancelCalculation() != 0)
            return MP_CANCELLED;
    }

    if (MP_FramePrepareBlend(s, width, height, params, MP_GetKernelBlocks(__func__)) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    if (s.blend) {
        s.table = effect;
        MP_FrameRunRows(MP_BlendBandC3, MP_FrameTask(s), height, bands);
    } else {
        std::memcpy(destination, effect, pixels * 6);
    }
    MP_ReportProgress(1.0f);
    return MP_SUCCESS;
}
