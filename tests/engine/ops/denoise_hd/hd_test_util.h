#pragma once
// Fixtures of the non-local-means operator tests: the kernels with their control layout, records at a
// chosen strength and quality, and seeded Gaussian noise over a flat or a ramp image.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/settings/calc.h"
#include "engine/ops/denoise_hd/hdframe.h"
#include "engine/ops/frame/frame_test_util.h"
#include "engine/ops/op_test_util.h"

namespace hdtest {

using optest::Image;

struct Kernel {
    const char* name;
    int curve;  // masking curve block; the layer block follows it, then the shapes
    bool masked;
    bool sharpen;
};

inline const std::vector<Kernel>& kernels()
{
    static const std::vector<Kernel> list = {
        {"MP_calcPixelDeNoiseHD", 2, false, false},
        {"MP_calcPixelDeNoiseUHD", 2, false, false},
        {"MP_calcPixelDeNoiseU2HD", 2, false, false},
        {"MP_calcPixelHDSharpen", 2, false, true},
        {"MP_calcPixelDeNoiseLumHD", 2, false, false},
        {"MP_calcPixelDeNoiseLumIterHD", 3, false, false},
        {"MP_calcPixelDeNoiseLumUHD", 2, false, false},
        {"MP_calcPixelDeNoiseLumU2HD", 2, false, false},
        {"MP_calcPixelHDLumSharpen", 2, false, true},
        {"MP_calcPixelUHDLumSharpen", 2, false, true},
        {"MP_calcPixelU2HDLumSharpen", 2, false, true},
        {"MP_calcPixelMaskDeNoiseLumHD", 7, true, false},
        {"MP_calcPixelMaskDeNoiseArtifactsLumHD", 7, true, false},
        {"MP_calcPixelMaskHDLumSharpen", 7, true, true},
    };
    return list;
}

inline const Kernel& kernelNamed(const std::string& name)
{
    for (const Kernel& k : kernels())
        if (name == k.name)
            return k;
    throw std::runtime_error(name);
}

// Full-size record: strength, quality, a flat masking curve of `curve`, plain layer; the masked operators
// with their mask controls at the given values (level, smoothing, add, invert, show).
inline std::unique_ptr<MP_Params> record(const Kernel& k, float strength, float quality, float curve = 1.0f)
{
    auto p = optest::newParams();
    p->previewscalingfactor = 1.0f;
    p->p[0][0] = strength;
    p->p[1][0] = quality;
    if (k.curve == 3)
        p->p[2][0] = 0.05f;
    optest::setCurve(*p, k.curve, frametest::flatKnots(curve));
    optest::setLayer(*p, k.curve + 1, 0.0f, 100.0f);
    if (k.masked) {
        p->p[2][0] = 0.5f;
        p->p[3][0] = 0.1f;
        p->p[4][0] = 0.5f;
        p->p[5][0] = 0.0f;
        p->p[6][0] = 0.0f;
    }
    return p;
}

// The large windows' interiors in the window's order (no strips) for the life of the object.
class ScopedWindowOrder {
public:
    ScopedWindowOrder() { MP_hdSetWindowOrderForTests(true); }
    ~ScopedWindowOrder() { MP_hdSetWindowOrderForTests(false); }
    ScopedWindowOrder(const ScopedWindowOrder&) = delete;
    ScopedWindowOrder& operator=(const ScopedWindowOrder&) = delete;
};

// Deterministic standard normal numbers (Box-Muller over a linear congruential generator).
class Gauss {
public:
    explicit Gauss(uint32_t seed) : state_(seed) {}
    double next()
    {
        const double u1 = (uniform() + 1.0) / 4294967297.0;
        const double u2 = uniform() / 4294967296.0;
        return std::sqrt(-2.0 * std::log(u1)) * std::cos(6.283185307179586 * u2);
    }

private:
    double uniform()
    {
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<double>(state_);
    }
    uint32_t state_;
};

// clean(x, y) plus independent noise of standard deviation sigma in every channel, held to 16 bits.
template <class Clean>
Image noisy(int w, int h, double sigma, uint32_t seed, Clean clean)
{
    Gauss g(seed);
    Image img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                const double v = clean(x, y) + sigma * g.next();
                img.at(x, y)[c] = static_cast<uint16_t>(std::lround(std::fmin(65535.0, std::fmax(0.0, v))));
            }
    return img;
}

// Largest difference of two samples at the same place.
inline int maxDifference(const Image& a, const Image& b)
{
    int d = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i)
        d = std::max(d, std::abs(int(a.pixels[i]) - int(b.pixels[i])));
    return d;
}

// Switches the engine's preview quality on (the faster forms a reduced preview may use) for a scope.
class ScopedPreviewQuality {
public:
    ScopedPreviewQuality() { MP_UI_SetPreviewQuality(1); }
    ~ScopedPreviewQuality() { MP_UI_SetPreviewQuality(0); }
    ScopedPreviewQuality(const ScopedPreviewQuality&) = delete;
    ScopedPreviewQuality& operator=(const ScopedPreviewQuality&) = delete;
};

}  // namespace hdtest
