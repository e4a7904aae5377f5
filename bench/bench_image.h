#pragma once
// Generated test images for the benchmarks: a 24-megapixel and a preview-sized 16-bit RGB image with
// smooth gradients and some texture, so that table-driven operators see varied values.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace bench {

constexpr int kFullWidth = 6000;
constexpr int kFullHeight = 4000;     // 24 megapixels
constexpr int kPreviewWidth = 1920;
constexpr int kPreviewHeight = 1280;

struct Image16 {
    int width = 0, height = 0;
    std::vector<uint16_t> pixels;  // interleaved RGB
    size_t bytes() const { return pixels.size() * sizeof(uint16_t); }
};

inline Image16 makeImage(int w, int h)
{
    Image16 img;
    img.width = w;
    img.height = h;
    img.pixels.resize(static_cast<size_t>(w) * h * 3);
    uint32_t seed = 12345;
    for (int y = 0; y < h; ++y) {
        uint16_t* row = img.pixels.data() + static_cast<size_t>(y) * w * 3;
        for (int x = 0; x < w; ++x) {
            seed = seed * 1664525u + 1013904223u;
            const int noise = static_cast<int>(seed >> 24) - 128;
            const int r = (x * 65535) / w + noise * 16;
            const int g = (y * 65535) / h + noise * 16;
            const int b = ((x + y) * 32767) / (w + h) + noise * 16;
            row[x * 3 + 0] = static_cast<uint16_t>(r < 0 ? 0 : r > 65535 ? 65535 : r);
            row[x * 3 + 1] = static_cast<uint16_t>(g < 0 ? 0 : g > 65535 ? 65535 : g);
            row[x * 3 + 2] = static_cast<uint16_t>(b < 0 ? 0 : b > 65535 ? 65535 : b);
        }
    }
    return img;
}

inline const Image16& fullImage()
{
    static const Image16 img = makeImage(kFullWidth, kFullHeight);
    return img;
}

inline const Image16& previewImage()
{
    static const Image16 img = makeImage(kPreviewWidth, kPreviewHeight);
    return img;
}

// Reports megapixels per second for a run over w x h pixels.
inline void setMegapixels(benchmark::State& state, int w, int h)
{
    state.counters["MP/s"] = benchmark::Counter(static_cast<double>(w) * h / 1e6 * state.iterations(),
                                                benchmark::Counter::kIsRate);
}

// The yardstick every family's results are read against: one plain memcpy of the same bytes.
inline void memcpyOf(benchmark::State& state, const Image16& img)
{
    std::vector<uint16_t> dst(img.pixels.size());
    for (auto _ : state) {
        std::memcpy(dst.data(), img.pixels.data(), img.bytes());
        benchmark::DoNotOptimize(dst.data());
        benchmark::ClobberMemory();
    }
    setMegapixels(state, img.width, img.height);
}

}  // namespace bench
