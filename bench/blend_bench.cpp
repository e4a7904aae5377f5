// The per-pixel ending every operator runs (local-shape opacity, layer blend, shape mix) over the
// 24-megapixel image, read against BM_Memcpy of the same bytes. The "operator" is a plain inversion so
// that the ending dominates.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

#include "bench_image.h"
#include "engine/core/blend.h"
#include "engine/core/shapes.h"
#include "engine/core/tasks.h"

namespace {

constexpr float kToUnit = 1.5259022e-05f;  // float nearest 1/65535

struct EndingShared {
    const uint16_t* src;
    uint16_t* dst;
    int width, height, mode, control;
    float opacity;
    bool shapes;
};

void endingBand(TaskFuncParams t)
{
    const EndingShared& s = *static_cast<const EndingShared*>(t.shared);
    for (int y = t.first_row; y < t.end_row; ++y) {
        const uint16_t* in = s.src + static_cast<size_t>(y) * s.width * 3;
        uint16_t* out = s.dst + static_cast<size_t>(y) * s.width * 3;
        for (int x = 0; x < s.width; ++x) {
            const uint16_t* px = in + 3 * x;
            float o = 1.0f;
            if (s.shapes) {
                o = MP_calcGeometryMethodOpacity(x, y, s.width, s.height, s.control, t.params);
                if (o <= 0.0f) {
                    std::memcpy(out + 3 * x, px, 3 * sizeof(uint16_t));
                    continue;
                }
            }
            const float c0[3] = {px[0] * kToUnit, px[1] * kToUnit, px[2] * kToUnit};
            float ce[3] = {1.0f - c0[0], 1.0f - c0[1], 1.0f - c0[2]};
            MP_calcLayerMethodOpacity(c0, ce, s.mode, s.opacity);
            MP_calcGeometryMethodBlend(c0, ce, o);
            for (int ch = 0; ch < 3; ++ch)
                out[3 * x + ch] = static_cast<uint16_t>(static_cast<int>(ce[ch] * 65535.0f));
        }
    }
}

std::unique_ptr<MP_Params> zeroRecord()
{
    auto p = std::make_unique<MP_Params>();
    std::memset(p.get(), 0, sizeof(MP_Params));
    return p;
}

// Layer blend by mode (argument), opacity 0.7, no shapes.
void BM_LayerBlend(benchmark::State& state)
{
    const bench::Image16& img = bench::fullImage();
    std::vector<uint16_t> dst(img.pixels.size());
    auto params = zeroRecord();
    EndingShared s{img.pixels.data(), dst.data(), img.width, img.height, static_cast<int>(state.range(0)), 0,
                   0.7f, false};
    TaskFuncParams tmpl{};
    tmpl.params = params.get();
    tmpl.shared = &s;
    for (auto _ : state) {
        MP_MT_RunBands(endingBand, tmpl, img.height);
        benchmark::ClobberMemory();
    }
    bench::setMegapixels(state, img.width, img.height);
}
// Normal, hard light, HSV colour, HSL colour, warm tones protected.
BENCHMARK(BM_LayerBlend)->Arg(0)->Arg(13)->Arg(52)->Arg(62)->Arg(76)->UseRealTime();

// Four shapes (three additive, one subtractive, one of them soft) prepared in every run, then the whole
// ending with the "Normal" layer at full opacity.
void BM_ShapeEnding(benchmark::State& state)
{
    const bench::Image16& img = bench::fullImage();
    std::vector<uint16_t> dst(img.pixels.size());
    auto params = zeroRecord();
    const int control = 6;
    const float shapes[4][8] = {{1, 0.3f, 0.3f, 0.2f, 0.5f, 1.0f, 0.3f, 0.4f},
                                {1, 0.2f, 0.4f, 0.8f, 0.2f, 0.7f, 0.7f, 0.5f},
                                {1, 0.1f, 0.1f, 0.0f, 0.9f, 1.0f, 0.5f, 0.8f},
                                {2, 0.1f, 0.2f, 0.5f, 0.5f, 0.6f, 0.35f, 0.45f}};
    std::memcpy(params->p[control], shapes, sizeof shapes);
    EndingShared s{img.pixels.data(), dst.data(), img.width, img.height, 0, control, 1.0f, true};
    TaskFuncParams tmpl{};
    tmpl.params = params.get();
    tmpl.shared = &s;
    for (auto _ : state) {
        MP_prepareGeometry(img.width, img.height, control, params.get());
        MP_MT_RunBands(endingBand, tmpl, img.height);
        benchmark::ClobberMemory();
    }
    bench::setMegapixels(state, img.width, img.height);
}
BENCHMARK(BM_ShapeEnding)->UseRealTime();

}  // namespace
