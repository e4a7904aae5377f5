#pragma once
// Small networks for the network tests: a description with its four weight matrices, zero or drawn from a
// fixed seed, run through MP_NN_Apply or registered in a network slot.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/netslots.h"
#include "engine/ops/ai/network.h"
#include "engine/ops/op_test_util.h"

namespace aitest {

struct Net {
    MP_NN_Description d;
    std::array<std::vector<float>, 4> W;

    // A well-formed net of the block and options, hidden layers of `hidden` neurons (at least D).
    static Net make(int sx, int sy, int sourcechannel, int dxy, int destchannel, int hidden = 4,
                    uint64_t convolutionblur = 0, int position = 0)
    {
        Net n;
        MP_NN_Description& d = n.d;
        d.sx = sx;
        d.sy = sy;
        d.sourcechannel = sourcechannel;
        d.dx = d.dy = dxy;
        d.destchannel = destchannel;
        d.convolutionblur = convolutionblur;
        d.position = position;
        const int D = dxy * dxy * destchannel;
        d.s1 = sx * sy * sourcechannel + MP_NN_FeatureCount(position, 0, 0, 0, convolutionblur, 1);
        d.s2 = d.s3 = d.s4 = hidden > D ? hidden : D;
        d.se = D;
        const int s[5] = {d.s1, d.s2, d.s3, d.s4, d.se};
        for (int k = 0; k < 4; ++k)
            n.W[k].assign(static_cast<size_t>((s[k] + 1) * s[k + 1]), 0.0f);
        return n;
    }

    // Weights uniform in -range..range from a fixed seed.
    Net& randomise(uint32_t seed, float range = 1.0f)
    {
        for (auto& m : W)
            for (float& v : m) {
                seed = seed * 1664525u + 1013904223u;
                v = (static_cast<float>(seed >> 8) / 16777216.0f * 2.0f - 1.0f) * range;
            }
        return *this;
    }

    // Runs over `in` into a copy of it (as the AI drivers do), with a flat masking curve of value y.
    optest::Image apply(const optest::Image& in, float intensity, float y = 1.0f) const
    {
        optest::Image out = in;
        MP_NN_Apply(in.pixels.data(), out.data(), in.width, in.height, intensity, 0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f,
                    y, y, y, y, y, y, W[0].data(), W[1].data(), W[2].data(), W[3].data(), d.sx, d.sy,
                    d.sourcechannel, d.dx, d.dy, d.destchannel, d.s1, d.s2, d.s3, d.s4, d.se, d.position, d.fourier,
                    d.gridsize, d.averages, d.extended, d.convolutionblur, d.convolutionblurchannel, -1, 0.0f, 0.0f);
        return out;
    }

    // Registers the net in a network slot with its weights.
    void registerIn(int slot) const
    {
        ASSERT_EQ(MP_UI_SetAINet(slot, d.sx, d.sy, d.sourcechannel, d.dx, d.dy, d.destchannel, d.s1, d.s2, d.s3,
                                 d.s4, d.se, d.position, d.fourier, d.gridsize, d.averages, d.extended,
                                 static_cast<int64_t>(d.convolutionblur), d.convolutionblurchannel),
                  0);
        float* dst[4] = {MP_GetAINetWeights1(slot), MP_GetAINetWeights2(slot), MP_GetAINetWeights3(slot),
                         MP_GetAINetWeights4(slot)};
        for (int k = 0; k < 4; ++k)
            std::copy(W[k].begin(), W[k].end(), dst[k]);
    }
};

// A flat image of one colour.
inline optest::Image flat(int w, int h, uint16_t r, uint16_t g, uint16_t b)
{
    optest::Image img(w, h);
    for (int i = 0; i < w * h; ++i) {
        img.pixels[i * 3] = r;
        img.pixels[i * 3 + 1] = g;
        img.pixels[i * 3 + 2] = b;
    }
    return img;
}

}  // namespace aitest
