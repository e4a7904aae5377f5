#pragma once
// Helpers of the geometry operator tests: a coordinate image whose red and green channels hold each
// pixel's column and row (times kScale), so that the bilinear sample of a mapped pixel tells the source
// position the operator chose.

#include <cmath>

#include "engine/ops/op_test_util.h"

namespace geotest {

constexpr float kScale = 1000.0f;

inline optest::Image coordinateImage(int width, int height)
{
    optest::Image img(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint16_t* p = img.at(x, y);
            p[0] = static_cast<uint16_t>(x * kScale);
            p[1] = static_cast<uint16_t>(y * kScale);
            p[2] = 30000;
        }
    return img;
}

struct Position {
    float x, y;
};

// The source position an output pixel of a coordinate image was sampled at.
inline Position sampledAt(const optest::Image& out, int x, int y)
{
    return {out.at(x, y)[0] / kScale, out.at(x, y)[1] / kScale};
}

// A record with a neutral layer control in `layerBlock` and the sliders in blocks 0, 1 ...
inline std::unique_ptr<MP_Params> sliders(int layerBlock, std::initializer_list<float> values)
{
    auto p = optest::newParams();
    p->previewscalingfactor = 1.0f;
    int b = 0;
    for (float v : values)
        p->p[b++][0] = v;
    optest::setLayer(*p, layerBlock, 0.0f, 100.0f);
    return p;
}

inline void setPosition(MP_Params& p, int block, float x, float y)
{
    p.p[block][0] = x;
    p.p[block][1] = y;
}

}  // namespace geotest
