#pragma once
// Synthetic exposures for the alignment tests: a smooth random texture that can be sampled at any
// position, so that shifted, rotated and zoomed copies are made from the same scene.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <random>
#include <vector>

#include "engine/core/settings/align.h"
#include "engine/core/settings/calc.h"
#include "engine/core/settings/record.h"
#include "engine/ops/merge/align.h"

namespace merge_test {

struct Image {
    int w = 0, h = 0;
    std::vector<uint16_t> px;
    uint16_t* data() { return px.data(); }
    const uint16_t* data() const { return px.data(); }
    uint16_t at(int x, int y, int c) const { return px[(size_t(y) * w + x) * 3 + c]; }
};

inline Image uniform(int w, int h, uint16_t v) { return {w, h, std::vector<uint16_t>(size_t(w) * h * 3, v)}; }

// Value noise: random levels on a grid of `cell` pixels, interpolated with a smooth step, plus a mild
// horizontal gradient. Features are several pixels wide, so the level bitmaps keep them after smoothing.
class Scene {
public:
    Scene(unsigned seed, int cell = 8, int extent = 1024) : cell_(cell), n_(extent / cell + 2)
    {
        std::mt19937 rng(seed);
        std::uniform_real_distribution<float> d(0.0f, 1.0f);
        grid_.resize(size_t(n_) * n_);
        for (auto& v : grid_)
            v = d(rng);
    }

    // Grey level 0..1 at a position; positions are offset so that small negative ones stay on the grid.
    float at(float x, float y) const
    {
        const float gx = (x + 4.0f * cell_) / cell_, gy = (y + 4.0f * cell_) / cell_;
        const int ix = std::clamp(static_cast<int>(std::floor(gx)), 0, n_ - 2);
        const int iy = std::clamp(static_cast<int>(std::floor(gy)), 0, n_ - 2);
        const float fx = smooth(std::clamp(gx - ix, 0.0f, 1.0f)), fy = smooth(std::clamp(gy - iy, 0.0f, 1.0f));
        const float a = grid_[size_t(iy) * n_ + ix], b = grid_[size_t(iy) * n_ + ix + 1];
        const float c = grid_[size_t(iy + 1) * n_ + ix], e = grid_[size_t(iy + 1) * n_ + ix + 1];
        const float v = (a * (1 - fx) + b * fx) * (1 - fy) + (c * (1 - fx) + e * fx) * fy;
        return std::clamp(0.8f * v + 0.1f + 0.0002f * x, 0.0f, 1.0f);
    }

    // An image whose pixel (x, y) shows the scene at map(x, y), brightness scaled by gain.
    Image render(int w, int h, const std::function<void(float, float, float&, float&)>& map, float gain = 1.0f) const
    {
        Image img = uniform(w, h, 0);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                float sx, sy;
                map(static_cast<float>(x), static_cast<float>(y), sx, sy);
                const float v = std::clamp(at(sx, sy) * gain, 0.0f, 1.0f);
                const auto q = static_cast<uint16_t>(v * 65535.0f);
                for (int c = 0; c < 3; ++c)
                    img.px[(size_t(y) * w + x) * 3 + c] = q;
            }
        return img;
    }

    Image render(int w, int h, float gain = 1.0f) const
    {
        return render(w, h, [](float x, float y, float& sx, float& sy) { sx = x; sy = y; }, gain);
    }

private:
    static float smooth(float t) { return t * t * (3.0f - 2.0f * t); }
    int cell_, n_;
    std::vector<float> grid_;
};

// The reference's level bitmap, smoothed with radius 2, as the series' alignment run hands it over.
inline std::vector<uint8_t> referenceBitmap(const Image& ref)
{
    std::vector<uint8_t> bitmap(size_t(ref.w) * ref.h), scratch(bitmap.size());
    MP_CreateThresholdBitmap(-1, ref.data(), bitmap.data(), ref.w, ref.h, nullptr, nullptr, nullptr);
    MP_ReduceThresholdBitmap(-1, 2, ref.w, ref.h, bitmap.data(), scratch.data());
    return bitmap;
}

// Mean absolute difference of the green channel inside a margin, in 16-bit units.
inline double meanDifference(const Image& a, const Image& b, int margin)
{
    double sum = 0.0;
    int n = 0;
    for (int y = margin; y < a.h - margin; ++y)
        for (int x = margin; x < a.w - margin; ++x) {
            sum += std::abs(int(a.at(x, y, 1)) - int(b.at(x, y, 1)));
            ++n;
        }
    return n ? sum / n : 0.0;
}

// Restores the settings the alignment tests change: quality, level count, threads, weights, verbosity.
struct SettingsGuard {
    int threads = MP_UI_GetThreadCount();
    int levels = MP_UI_GetAlignMTBSize();
    float w[3];
    int verbose = MP_UI_GetVerbose();
    SettingsGuard()
    {
        MP_UI_GetLuminanceWeights(&w[0], &w[1], &w[2]);
        MP_UI_SetLuminanceWeights(0.3333f, 0.3334f, 0.3333f);
        MP_UI_SetVerbose(0);
    }
    ~SettingsGuard()
    {
        MP_UI_SetAlignQuality(1);
        MP_UI_SetAlignMTBSize(levels);
        MP_UI_SetThreadCountForTests(threads);
        MP_UI_SetLuminanceWeights(w[0], w[1], w[2]);
        MP_UI_SetVerbose(verbose);
    }
};

}  // namespace merge_test
