// Exposure alignment at 24 megapixels: two exposures of a textured scene, the second darker and moved by a
// known offset, aligned by the translation search. Counters report the offset found (dx, dy), the match
// ratios before and after, and megapixels per second; read them against BM_Memcpy of the same bytes.
// The rotation, zoom and mesh searches run on turned, magnified and moved copies of the same scene.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "bench_image.h"
#include "engine/core/settings/align.h"
#include "engine/core/settings/calc.h"
#include "engine/core/settings/image.h"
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

    // Pixel (x, y) shows the scene at map(x, y), brightness scaled by gain.
    template <typename Map>
    bench::Image16 render(int w, int h, Map map, float gain) const
    {
        bench::Image16 img;
        img.width = w;
        img.height = h;
        img.pixels.resize(size_t(w) * h * 3);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                float sx, sy;
                map(float(x), float(y), sx, sy);
                const float v = std::fmin(1.0f, at(sx, sy) * gain);
                const auto q = static_cast<uint16_t>(v * 65535.0f);
                uint16_t* p = img.pixels.data() + (size_t(y) * w + x) * 3;
                p[0] = static_cast<uint16_t>(q * 0.9f);
                p[1] = q;
                p[2] = static_cast<uint16_t>(q * 0.8f);
            }
        return img;
    }

    bench::Image16 render(int w, int h, int dx, int dy, float gain) const
    {
        return render(w, h, [=](float x, float y, float& sx, float& sy) { sx = x - dx; sy = y - dy; }, gain);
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

namespace {

// The scene turned by 1 degree, magnified by 3 % about the image centre, or moved by (2, 1), darker;
// or turned by half a degree, between two angle steps of the rotation search.
enum Kind { kTurned, kZoomed, kMoved, kTurnedHalf };

// Largest displacement, in pixels, of the aligned picture against the scene as it lies (same gain),
// over five patches of 64 x 64: the four corners 200 pixels in and the centre, each found by
// Gauss-Newton on the green channel with bilinear reads of the unturned picture.
double residualPx(const std::vector<uint16_t>& aligned, const bench::Image16& truth)
{
    const int w = truth.width, h = truth.height;
    auto at = [&](double x, double y) {
        const int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
        const double fx = x - ix, fy = y - iy;
        auto v = [&](int i, int j) { return double(truth.pixels[(size_t(j) * w + i) * 3 + 1]); };
        return (v(ix, iy) * (1 - fx) + v(ix + 1, iy) * fx) * (1 - fy) + (v(ix, iy + 1) * (1 - fx) + v(ix + 1, iy + 1) * fx) * fy;
    };
    const int spots[5][2] = {{200, 200}, {w - 264, 200}, {200, h - 264}, {w - 264, h - 264}, {w / 2 - 32, h / 2 - 32}};
    double worst = 0.0;
    for (const auto& spot : spots) {
        double dx = 0, dy = 0;
        for (int it = 0; it < 30; ++it) {
            double a = 0, b = 0, c = 0, r0 = 0, r1 = 0;
            for (int y = spot[1]; y < spot[1] + 64; ++y)
                for (int x = spot[0]; x < spot[0] + 64; ++x) {
                    const double gx = at(x + dx + 0.5, y + dy) - at(x + dx - 0.5, y + dy);
                    const double gy = at(x + dx, y + dy + 0.5) - at(x + dx, y + dy - 0.5);
                    const double e = double(aligned[(size_t(y) * w + x) * 3 + 1]) - at(x + dx, y + dy);
                    a += gx * gx, b += gx * gy, c += gy * gy, r0 += gx * e, r1 += gy * e;
                }
            const double det = a * c - b * b;
            if (!(det > 0))
                break;
            const double sx = (c * r0 - b * r1) / det, sy = (a * r1 - b * r0) / det;
            dx = std::fmax(-20.0, std::fmin(20.0, dx + sx));
            dy = std::fmax(-20.0, std::fmin(20.0, dy + sy));
            if (std::hypot(sx, sy) < 1e-4)
                break;
        }
        worst = std::fmax(worst, std::hypot(dx, dy));
    }
    return worst;
}

const bench::Image16& unturned()
{
    static const Scene scene;
    static const bench::Image16 img = scene.render(bench::kFullWidth, bench::kFullHeight, 0, 0, 0.7f);
    return img;
}

const bench::Image16& transformed(Kind kind)
{
    static const Scene scene;
    const int w = bench::kFullWidth, h = bench::kFullHeight;
    const float cx = w * 0.5f, cy = h * 0.5f;
    switch (kind) {
    case kTurnedHalf: {
        static const bench::Image16 img = [&] {
            const float a = -0.5f * 3.14159265f / 180.0f, c = std::cos(a), s = std::sin(a);
            return scene.render(w, h, [=](float x, float y, float& sx, float& sy) {
                sx = cx + (x - cx) * c - (y - cy) * s;
                sy = cy + (x - cx) * s + (y - cy) * c;
            }, 0.7f);
        }();
        return img;
    }
    case kTurned: {
        static const bench::Image16 img = [&] {
            const float a = -1.0f * 3.14159265f / 180.0f, c = std::cos(a), s = std::sin(a);
            return scene.render(w, h, [=](float x, float y, float& sx, float& sy) {
                sx = cx + (x - cx) * c - (y - cy) * s;
                sy = cy + (x - cx) * s + (y - cy) * c;
            }, 0.7f);
        }();
        return img;
    }
    case kZoomed: {
        static const bench::Image16 img = scene.render(w, h, [=](float x, float y, float& sx, float& sy) {
            sx = (x - cx) / 1.03f + cx;
            sy = (y - cy) / 1.03f + cy;
        }, 0.7f);
        return img;
    }
    default: {
        static const bench::Image16 img = scene.render(w, h, 2, 1, 0.7f);
        return img;
    }
    }
}

// One search of the kind on a fresh copy of its image, with a scratch block kept between runs; workers
// above 0 sets the engine's worker count for the run.
void search(benchmark::State& state, Kind kind, int workers = 0)
{
    const int savedWorkers = MP_UI_GetThreadCount();
    if (workers > 0)
        MP_UI_SetThreadCountForTests(workers);
    const Pair& p = pair();
    const bench::Image16& src = transformed(kind);
    MP_UI_SetVerbose(0);
    MP_UI_SetAlignQuality(1);
    // The warps sample bilinearly (sampler 1) through the zoom weights, which the series fills for its
    // interpolation; unfilled, every weight is 0 and the warp copies the pixel at the truncated position.
    MP_UI_CalcZoomTable(1);
    const int w = bench::kFullWidth, h = bench::kFullHeight;
    std::vector<uint16_t> image(src.pixels.size());
    std::vector<uint8_t> scratch(MP_AlignScratchBytes(w, h));
    float before = 0, after = 0;
    int left = 0, top = 0, right = 0, bottom = 0, result = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::memcpy(image.data(), src.pixels.data(), src.bytes());
        state.ResumeTiming();
        const uint16_t* ref = p.reference.pixels.data();
        const uint8_t* bitmap = p.referenceBitmap.data();
        if (kind == kTurned || kind == kTurnedHalf)
            result = AlignRotate(1, 1, scratch.data(), ref, image.data(), w, h, 1, 0, 0.1f, 0, &before, &after, &left,
                                 &top, &right, &bottom, bitmap);
        else if (kind == kZoomed)
            result = AlignZoom(1, 1, scratch.data(), ref, image.data(), w, h, 1, 0, 0.1f, 0, &before, &after, &left,
                               &top, &right, &bottom, bitmap);
        else
            result = MP_AlignTranslate(1, scratch.data(), ref, image.data(), w, h, 1, 0.0f, 0.0f, 64, 0.9f, &before,
                                       &after, bitmap);
        benchmark::ClobberMemory();
    }
    MP_UI_SetThreadCountForTests(savedWorkers);
    state.counters["result"] = result;
    state.counters["before"] = before;
    state.counters["after"] = after;
    if (kind == kTurned || kind == kTurnedHalf)
        state.counters["ResidualPx"] = residualPx(image, unturned());
    bench::setMegapixels(state, w, h);
}

// Both report ResidualPx, the largest displacement left over the frame.
void BM_AlignRotate(benchmark::State& state) { search(state, kTurned); }
BENCHMARK(BM_AlignRotate)->UseRealTime()->Unit(benchmark::kMillisecond);
void BM_AlignRotateHalfDegree(benchmark::State& state) { search(state, kTurnedHalf); }
BENCHMARK(BM_AlignRotateHalfDegree)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_AlignZoom(benchmark::State& state) { search(state, kZoomed); }
BENCHMARK(BM_AlignZoom)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_AlignTranslate(benchmark::State& state) { search(state, kMoved); }
BENCHMARK(BM_AlignTranslate)->UseRealTime()->Unit(benchmark::kMillisecond);

// The rotation and mesh searches with 1, 2 and 8 workers (the argument), to show how they scale.
void BM_AlignRotateWorkers(benchmark::State& state) { search(state, kTurned, static_cast<int>(state.range(0))); }
BENCHMARK(BM_AlignRotateWorkers)->Arg(1)->Arg(2)->Arg(8)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_AlignTranslateWorkers(benchmark::State& state) { search(state, kMoved, static_cast<int>(state.range(0))); }
BENCHMARK(BM_AlignTranslateWorkers)->Arg(1)->Arg(2)->Arg(8)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
