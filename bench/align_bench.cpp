// Exposure alignment at 24 megapixels: two exposures of a textured scene, the second darker and moved by a
// known offset, aligned by the translation search. Counters report the offset found (dx, dy), the match
// ratios before and after, and megapixels per second; read them against BM_Memcpy of the same bytes.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "bench_image.h"
#include "engine/core/settings.h"
#include "engine/ops/merge/align.h"

namespace {

constexpr int kShiftX = 17, kShiftY = -11;  // content of the second exposure lies this far right and up

// Value noise on a 48-pixel grid with a smooth step, plus finer noise on an 11-pixel grid: structure at
// the scales of a photograph's edges, so the level bitmaps carry shapes rather than pixel noise.
struct Scene {
    int cells;
    std::vector<float> coarse, fine;

    Scene() : cells(256)
    {
        std::mt19937 rng(2024);
        std::uniform_real_distribution<float> d(0.0f, 1.0f);
        coarse.resize(size_t(cells) * cells);
        fine.resize(size_t(cells * 4) * (cells * 4));
        for (auto& v : coarse)
            v = d(rng);
        for (auto& v : fine)
            v = d(rng);
    }

    static float smooth(float t) { return t * t * (3.0f - 2.0f * t); }

    static float noise(const std::vector<float>& g, int n, float x, float y)
    {
        const int ix = static_cast<int>(x), iy = static_cast<int>(y);
        const float fx = smooth(x - ix), fy = smooth(y - iy);
        auto at = [&](int a, int b) { return g[size_t(b % n) * n + size_t(a % n)]; };
        return (at(ix, iy) * (1 - fx) + at(ix + 1, iy) * fx) * (1 - fy) +
               (at(ix, iy + 1) * (1 - fx) + at(ix + 1, iy + 1) * fx) * fy;
    }

    float at(float x, float y) const
    {
        x += 1000.0f;
        y += 1000.0f;
        return 0.75f * noise(coarse, cells, x / 48.0f, y / 48.0f) + 0.25f * noise(fine, cells * 4, x / 11.0f, y / 11.0f);
    }

    bench::Image16 render(int w, int h, int dx, int dy, float gain) const
    {
        bench::Image16 img;
        img.width = w;
        img.height = h;
        img.pixels.resize(size_t(w) * h * 3);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const float v = std::fmin(1.0f, at(float(x - dx), float(y - dy)) * gain);
                const auto q = static_cast<uint16_t>(v * 65535.0f);
                uint16_t* p = img.pixels.data() + (size_t(y) * w + x) * 3;
                p[0] = static_cast<uint16_t>(q * 0.9f);
                p[1] = q;
                p[2] = static_cast<uint16_t>(q * 0.8f);
            }
        return img;
    }
};

struct Pair {
    bench::Image16 reference, moved;
    std::vector<uint8_t> referenceBitmap;
};

const Pair& pair()
{
    static const Pair p = [] {
        MP_UI_SetVerbose(0);
        const Scene scene;
        Pair q;
        q.reference = scene.render(bench::kFullWidth, bench::kFullHeight, 0, 0, 1.0f);
        q.moved = scene.render(bench::kFullWidth, bench::kFullHeight, kShiftX, kShiftY, 0.5f);
        std::vector<uint8_t> scratch(size_t(bench::kFullWidth) * bench::kFullHeight);
        q.referenceBitmap.resize(scratch.size());
        MP_CreateThresholdBitmap(-1, q.reference.pixels.data(), q.referenceBitmap.data(), bench::kFullWidth,
                                 bench::kFullHeight, nullptr, nullptr, nullptr);
        MP_ReduceThresholdBitmap(-1, 2, bench::kFullWidth, bench::kFullHeight, q.referenceBitmap.data(), scratch.data());
        return q;
    }();
    return p;
}

// ownScratch: the search allocates and releases its 192 MB block in every run (a first run); otherwise a
// block kept between runs is handed in.
void alignScroll(benchmark::State& state, bool ownScratch)
{
    const Pair& p = pair();
    MP_UI_SetVerbose(0);
    MP_UI_SetAlignQuality(1);
    const int w = bench::kFullWidth, h = bench::kFullHeight;
    std::vector<uint16_t> image(p.moved.pixels.size());
    std::vector<uint8_t> scratch(ownScratch ? 0 : MP_AlignScratchBytes(w, h));
    float before = 0, after = 0;
    int left = 0, top = 0, right = 0, bottom = 0, result = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::memcpy(image.data(), p.moved.pixels.data(), p.moved.bytes());
        state.ResumeTiming();
        result = AlignScroll(1, ownScratch ? nullptr : scratch.data(), p.reference.pixels.data(), image.data(), w, h,
                             0.0f, 1.0f, &before, &after, &left, &top, &right, &bottom, p.referenceBitmap.data());
        benchmark::ClobberMemory();
    }
    state.counters["result"] = result;
    state.counters["dx"] = -left;  // the shift that was undone
    state.counters["dy"] = -top;
    state.counters["before"] = before;
    state.counters["after"] = after;
    bench::setMegapixels(state, w, h);
}

void BM_AlignScroll(benchmark::State& state) { alignScroll(state, false); }
BENCHMARK(BM_AlignScroll)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_AlignScrollFirstRun(benchmark::State& state) { alignScroll(state, true); }
BENCHMARK(BM_AlignScrollFirstRun)->UseRealTime()->Unit(benchmark::kMillisecond);

// The level bitmap and its smoothing alone, the part of every search that touches all pixels.
void BM_ThresholdBitmap(benchmark::State& state)
{
    const Pair& p = pair();
    const int w = bench::kFullWidth, h = bench::kFullHeight;
    std::vector<uint8_t> bitmap(size_t(w) * h), scratch(bitmap.size());
    for (auto _ : state) {
        MP_CreateThresholdBitmap(1, p.moved.pixels.data(), bitmap.data(), w, h, nullptr, nullptr, nullptr);
        MP_ReduceThresholdBitmap(1, 2, w, h, bitmap.data(), scratch.data());
        benchmark::ClobberMemory();
    }
    bench::setMegapixels(state, w, h);
}
BENCHMARK(BM_ThresholdBitmap)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
