// Aurora: curtains of thin vertical strokes along the line control, each stroke two pixels wide
// (anti-aliased between column c0 and c0 + 1) with a fixed vertical light profile. Along the line,
// sampled ten times per pixel of its length, the stroke's column, centre row, height and brightness wander
// with sums of sines whose frequencies come from the engine generator (seeded from a fixed value and
// reseeded once per hundredth of "Variante"); the brightness fades to 0 at both ends of the line and
// strokes get shorter lower in the image. The strokes add coloured light to the image; with a blend the
// result is blended over the original.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "engine/core/codes.h"
#include "engine/core/mathutil.h"
#include "engine/core/params.h"
#include "engine/core/tasks.h"
#include "engine/ops/artwork/frame.h"
#include "engine/ops/frame/opframe.h"
#include "engine/ops/structure/drawing.h"
#include "engine/ops/structure/drivers.h"

namespace polar {

constexpr unsigned kSeed = 0x12345678u;
constexpr float kPi = 3.14159265f;
// Light of a stroke from its top to its bottom, interpolated over its height.
constexpr int kProfile[13] = {1, 7, 18, 35, 56, 81, 102, 119, 134, 145, 152, 112, 1};

enum Frequency { Column1, Column2, Height2, Height1, Bright1, Bright2, Bright3, Row1, Row2, FrequencyCount };

struct State : skyframe::DrawnState {
    float x1 = 0.0f, y1 = 0.0f, dx = 0.0f, dy = 0.0f;  // the line in pixels
    int samples = 1;                                  // V
    float omega[FrequencyCount] = {};
    float fluctuation = 0.0f;  // e
    float heightFactor = 0.0f;  // Hf
    float strength = 0.0f;      // B
    float colour[3] = {0.0f, 0.0f, 0.0f};
    int extentTop = 0;  // image row of the stroke task's row 0
};

struct Sample {
    float column;  // N
    int top;       // first row of the stroke
    int height;    // h
    float light;   // q
};

Sample sampleAt(const State& s, int k)
{
    const float u = static_cast<float>(k) / static_cast<float>(s.samples);
    const float t = u * kPi * s.fluctuation;
    const float* w = s.omega;
    Sample p;
    p.column = std::sin(t * w[Column1]) * s.dx * 0.05f + std::sin(t * w[Column2]) * s.dx * 0.03f + u * s.dx + s.x1;
    const float height = static_cast<float>(s.height);
    const int baseRow = artframe::wholeNumber(u * s.dy + s.y1, -(1 << 30), 1 << 30);
    const float tall = (std::sin(t * w[Height1]) * 0.05f + std::sin(t * w[Height2]) * 0.1f + 0.7f) * height *
                       s.heightFactor * (1.0f - static_cast<float>(baseRow) / height * 0.8f);
    p.height = artframe::wholeNumber(tall, 1, 1 << 30);
    const int centre = baseRow + artframe::wholeNumber((std::sin(t * w[Row1]) * s.dy * 0.05f +
                                                        std::sin(t * w[Row2]) * s.dy * 0.03f) * 0.5f * s.fluctuation,
                                                       -(1 << 29), 1 << 29);
    p.top = centre - (p.height >> 1);
    const float half = static_cast<float>(s.samples) / 2.0f;
    const float edge = std::fabs(half - static_cast<float>(k)) / half;
    p.light = (std::sin(t * w[Bright1]) * 0.15f + std::sin(t * w[Bright2]) * 0.1f + std::sin(t * w[Bright3]) * 0.05f +
               0.4f) * (1.0f - edge * edge);
    return p;
}

// Every task walks all samples, accepting the same ones (a sample whose column moved on along the line
// from the last accepted one and whose stroke lies inside the image away from its first and last column),
// and draws the accepted strokes' rows that lie in its band.
void strokeTask(TaskFuncParams t)
{
    const State& s = MP_FrameState<State>(t);
    const int first = s.extentTop + t.first_row, end = s.extentTop + t.end_row;
    const size_t rowLength = static_cast<size_t>(s.width) * 3;
    bool any = false;
    float last = 0.0f;
    for (int k = 0; k < s.samples; ++k) {
        const Sample p = sampleAt(s, k);
        const bool movedOn = !any || s.dx == 0.0f || (s.dx > 0.0f ? p.column > last : p.column < last);
        const int c0 = artframe::wholeNumber(p.column, -1, s.width);
        if (!movedOn || !(c0 > 0 && c0 < s.width - 1))
            continue;
        any = true;
        last = p.column;
        if (!(p.light * s.strength > 0.05f))
            continue;
        const float phi = p.column - static_cast<float>(c0);
        int left[3], right[3];
        for (int c = 0; c < 3; ++c) {
            const float w = s.colour[c] * s.strength * p.light * 256.0f;
            left[c] = static_cast<int>((1.0f - phi) * w);
            right[c] = static_cast<int>(phi * w);
        }
        const int from = first - p.top > 0 ? first - p.top : 0;
        const int to = end - p.top < p.height ? end - p.top : p.height;
        for (int i = from; i < to; ++i) {
            const float position = static_cast<float>(i) * 12.0f / static_cast<float>(p.height);
            const int j = static_cast<int>(position);
            const int f = static_cast<int>((position - static_cast<float>(j)) * 256.0f);
            const int light = kProfile[j] * (256 - f) + f * kProfile[j + 1];
            unsigned short* px = s.image + rowLength * (p.top + i) + static_cast<size_t>(c0) * 3;
            for (int c = 0; c < 3; ++c) {
                const int a = px[c] + ((light * left[c]) >> 16);
                const int b = px[c + 3] + ((light * right[c]) >> 16);
                px[c] = static_cast<unsigned short>(a < 65535 ? a : 65535);
                px[c + 3] = static_cast<unsigned short>(b < 65535 ? b : 65535);
            }
        }
    }
}
}  // namespace polar

int MP_calcPixelPolarLight(int width, int height, unsigned short* source, unsigned short* destination, int, int,
                           MP_Params* params)
{
    using artframe::unit;
    int result;
    const uint64_t pixels = MP_FramePixels(width, height);
    if (MP_FrameSizeDone(pixels, &result))
        return result;
    polar::State s;
    if (MP_FramePrepareBlend(s, width, height, params, MP_GetKernelBlocks(__func__)) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    unsigned short* copy;
    if (skyframe::reserveOriginal(s, source, destination, pixels, &copy) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    skyframe::start(s, width, height, source, destination, copy, params);

    s.strength = 25.0f * unit(params->p[0][0]);
    s.heightFactor = unit(params->p[1][0]);
    s.fluctuation = 0.7f * unit(params->p[2][0]);
    const float variant = 100.0f * unit(params->p[3][0]);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    s.x1 = w * unit(params->p[4][0]);
    s.y1 = h * unit(params->p[4][1]);
    s.dx = w * unit(params->p[4][2]) - s.x1;
    s.dy = h * unit(params->p[4][3]) - s.y1;
    s.samples = artframe::wholeNumber(10.0f * std::sqrt(s.dx * s.dx + s.dy * s.dy), 1, 1 << 30);
    for (int c = 0; c < 3; ++c)
        s.colour[c] = unit(params->p[5][2 + c]);

    MP_SetRandomSeed(static_cast<int>(polar::kSeed));
    for (int i = 0; static_cast<float>(i) < variant; ++i) {
        const int a = MP_Random();
        const int b = MP_Random();
        MP_SetRandomSeed((a << 15) + b);
    }
    const float base[polar::FrequencyCount] = {2.97f, 5.77f, 1.79f, 7.53f, 5.34f, 13.97f, 37.33f, 3.75f, 11.11f};
    for (int i = 0; i < polar::FrequencyCount; ++i)
        s.omega[i] = (static_cast<float>(MP_Random() & 0x7fff) / 26384.0f + 1.0f) * base[i];

    // Rows any stroke inside the image can reach.
    int top = height, end = 0;
    for (int k = 0; k < s.samples; ++k) {
        const polar::Sample p = polar::sampleAt(s, k);
        if (!(p.column > -1.0f && p.column < w))
            continue;
        top = p.top < top ? p.top : top;
        end = p.top + p.height > end ? p.top + p.height : end;
    }
    top = top > 0 ? top : 0;
    end = end < height ? end : height;
    if (end > top) {
        s.extentTop = top;
        MP_BandPlan plan;
        plan.total = end - top;
        plan.bands = MP_UI_GetThreadCount() * MP_bandsperworker;
        plan.split = MP_BandSplit::Exact;
        MP_MT_Run(polar::strokeTask, MP_FrameTask(s), plan);
    }
    if (!s.blend)
        return MP_UI_GetCancelCalculation() != 0 ? MP_CANCELLED : MP_SUCCESS;
    return artframe::runStandardPasses(skyframe::blendBand, MP_FrameTask(s), height, artframe::kProgressNever);
}
