// The ending every operator runs in its blending rows (local-shape opacity, layer blend, shape mix) over the
// 24-megapixel image, read against BM_Memcpy of the same bytes. The "operator" is a plain inversion so
// that the ending dominates.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "bench_image.h"
#include "engine/core/blend.h"
#include "engine/core/blendrow.h"
#include "engine/core/shapes.h"
#include "engine/core/tasks.h"
#include "engine/ops/frame/opframe.h"

namespace {

struct EndingShared {
    const uint16_t* src;
    uint16_t* dst;
    int width, height, mode, control;
    float opacity;
    bool shapes;
};

// In steps of 64 pixels as the operators' blending rows (MP_FrameBlendRows) run: the step's colours, the
// layer step of all of them at once, then the shape mix and the stores; without shapes the opacities of
// the shapes are not computed.
void endingBand(TaskFuncParams t)
{
    constexpr int K = 64;
    const EndingShared& s = *static_cast<const EndingShared*>(t.shared);
    float c0[3 * K], ce[3 * K], o[K];
    for (int y = t.first_row; y < t.end_row; ++y) {
        const uint16_t* in = s.src + static_cast<size_t>(y) * s.width * 3;
        uint16_t* out = s.dst + static_cast<size_t>(y) * s.width * 3;
        for (int x0 = 0; x0 < s.width; x0 += K) {
            const int n = std::min(K, s.width - x0);
            const uint16_t* px = in + 3 * x0;
            uint16_t* po = out + 3 * x0;
            MP_FrameRowToUnit(px, c0, 3 * n);
            for (int i = 0; i < 3 * n; ++i)
                ce[i] = 1.0f - c0[i];
            if (!s.shapes) {
                MP_calcLayerMethodOpacityRow(c0, ce, n, s.mode, s.opacity);
                MP_FrameRowTo16(ce, po, 3 * n);
                continue;
            }
            for (int p = 0; p < n; ++p)
                o[p] = MP_calcGeometryMethodOpacity(x0 + p, y, s.width, s.height, s.control, t.params);
            MP_calcLayerMethodOpacityRow(c0, ce, n, s.mode, s.opacity);
            for (int p = 0; p < n; ++p) {
                if (o[p] <= 0.0f) {
                    std::memcpy(po + 3 * p, px + 3 * p, 3 * sizeof(uint16_t));
                    continue;
                }
                MP_calcGeometryMethodBlend(c0 + 3 * p, ce + 3 * p, o[p]);
                for (int ch = 0; ch < 3; ++ch)
                    po[3 * p + ch] = static_cast<uint16_t>(static_cast<int>(ce[3 * p + ch] * 65535.0f));
            }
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
