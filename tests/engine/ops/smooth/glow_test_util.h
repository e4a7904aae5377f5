#pragma once
// Fixtures of the glow family's tests: records at the catalogue defaults and a bright disc on a dark ground.

#include <cmath>
#include <memory>

#include "engine/core/curves.h"
#include "engine/ops/op_test_util.h"

namespace glowtest {

using optest::Image;

constexpr const char* kKirlian = "MP_calcPixelKirlian";
constexpr const char* kFire = "MP_calcPixelFire";
constexpr const char* kSmoke = "MP_calcPixelSmoke";
constexpr const char* kSoft = "MP_calcPixelSoftKirlian";
constexpr const char* kFluid = "MP_calcPixelFluidKirlian";

// The record of `kernel` at its catalogue defaults, preview scale `scale`, with the footprint the run-kernel
// operation fills for the field (radius trunc(scale * 25)).
inline std::unique_ptr<MP_Params> record(const char* kernel, float scale = 0.4f)
{
    auto p = optest::newParams();
    p->previewscalingfactor = scale;
    p->unit_kernel_multiplier = 1.0f;
    p->kernel_exponent = 1.0f;
    p->loopstep = 1;
    p->cpu_loopstep_mulitplier = 1.0f;
    MP_calcKernelWidths(static_cast<int>(scale * 25.0f), p.get());
    auto sliders = [&](std::initializer_list<float> values) {
        int b = 0;
        for (float v : values)
            p->p[b++][0] = v;
    };
    auto colour = [&](int block, float r, float g, float b) {
        p->p[block][2] = r, p->p[block][3] = g, p->p[block][4] = b;
    };
    const std::string name = kernel;
    if (name == kKirlian) {
        sliders({0.40f, 0.50f, 0.35f, 1.00f, 1.00f, 0.50f, 0.00f});
        colour(7, 1.0f, 1.0f, 1.0f);
        optest::setLayer(*p, 8, 0.0f, 100.0f);
    } else if (name == kFire) {
        sliders({0.25f, 0.50f, 0.40f, 0.50f, 0.50f, 0.50f, 0.00f});
        colour(7, 0.7f, 0.22f, 0.05f);
        optest::setLayer(*p, 8, 0.0f, 100.0f);
    } else if (name == kSmoke) {
        sliders({0.25f, 0.50f, 0.75f, 0.50f, 0.40f, 0.70f, 0.00f});
        colour(7, 0.1f, 0.1f, 0.1f);
        optest::setLayer(*p, 8, 0.0f, 100.0f);
    } else if (name == kSoft) {
        sliders({0.40f, 0.495f, 0.25f});
        optest::setLayer(*p, 3, 0.0f, 100.0f);
    } else if (name == kFluid) {
        sliders({0.35f, 0.748f, 0.95f});
        optest::setLayer(*p, 3, 0.0f, 100.0f);
    }
    return p;
}

// A w x h image of `ground` with a disc of `disc` of radius r around (cx, cy).
inline Image disc(int w, int h, float cx, float cy, float r, uint16_t ground = 6000, uint16_t bright = 60000)
{
    Image img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float dx = x - cx, dy = y - cy;
            const uint16_t v = dx * dx + dy * dy <= r * r ? bright : ground;
            uint16_t* p = img.at(x, y);
            p[0] = v, p[1] = static_cast<uint16_t>(v * 0.8f), p[2] = static_cast<uint16_t>(v * 0.6f);
        }
    return img;
}

inline Image flat(int w, int h, uint16_t r, uint16_t g, uint16_t b)
{
    Image img(w, h);
    for (size_t i = 0; i < img.pixels.size(); i += 3)
        img.pixels[i] = r, img.pixels[i + 1] = g, img.pixels[i + 2] = b;
    return img;
}

// An additive hard rectangle over the left half of the image (shape 0 of geometry block `block`).
inline void leftHalfShape(MP_Params& p, int block)
{
    const float shape[8] = {1.0f, 0.25f, 1.0f, 0.0f, 1.0f, 1.0f, 0.25f, 0.5f};
    for (int i = 0; i < 8; ++i)
        p.p[block][i] = shape[i];
}

// Sum of a channel over the pixels whose x lies in [x0, x1) and y in [y0, y1).
inline double sum(const Image& img, int x0, int x1, int y0, int y1, int c = 0)
{
    double s = 0.0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            s += img.at(x, y)[c];
    return s;
}

}  // namespace glowtest
