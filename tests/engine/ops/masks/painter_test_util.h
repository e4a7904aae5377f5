#pragma once
// A paint data block over test-owned images and masks for the selective painter's tests.

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "engine/core/buffers.h"
#include "engine/core/settings/calc.h"
#include "engine/ops/masks/painter.h"

namespace painter_test {

using Plane = std::vector<uint16_t>;

// The painter's timing lines off during a test; the worker count, the log switch and the switch that
// refuses work memory put back after it.
struct PainterFixture : ::testing::Test {
    int savedThreads = MP_UI_GetThreadCount();
    int savedVerbose = MP_UI_GetVerbose();
    void SetUp() override { MP_UI_SetVerbose(0); }
    void TearDown() override
    {
        MP_RefuseNextAllocations(0);
        MP_UI_SetThreadCountForTests(savedThreads);
        MP_UI_SetVerbose(savedVerbose);
    }
};

inline Plane randomImage(int w, int h, uint32_t seed)
{
    Plane image(size_t(w) * h * 3);
    std::mt19937 rng(seed);
    for (auto& v : image)
        v = static_cast<uint16_t>(rng() & 0xFFFF);
    return image;
}

// A block over caller-owned images: source, unprocessed and result of W x H, masks of MW x MH.
struct Block {
    int W, H, MW, MH;
    Plane source, unprocessed, result;
    std::vector<Plane> masks;
    MP_SPPaintData d{};

    Block(int w, int h, int mw, int mh, uint32_t seed = 1)
        : W(w), H(h), MW(mw), MH(mh), source(randomImage(w, h, seed)), unprocessed(randomImage(w, h, seed + 1)),
          result(size_t(w) * h * 3, 0)
    {
        d.areaX = d.areaY = -1;
        d.width = w, d.height = h, d.maskWidth = mw, d.maskHeight = mh;
        d.source = source.data(), d.unprocessed = unprocessed.data(), d.result = result.data();
    }

    // A mask of one value, or of random values when value < 0; it lives as long as the block.
    Plane& newMask(int value, uint32_t seed)
    {
        masks.reserve(64);
        Plane mask(size_t(MW) * MH);
        std::mt19937 rng(seed);
        for (auto& v : mask)
            v = static_cast<uint16_t>(value < 0 ? rng() & 0xFFFF : value);
        masks.push_back(std::move(mask));
        return masks.back();
    }

    // Turns an effect slot on.
    Plane& effect(int slot, int value, float intensity = 1.0f, int smart = 0)
    {
        Plane& mask = newMask(value, slot + 100);
        d.effectMask[slot] = mask.data();
        d.effectActive[slot] = 1;
        d.effectIntensity[slot] = intensity;
        d.effectSmart[slot] = smart;
        return mask;
    }

    // Turns a composite slot on over the given MW x MH image with neutral colour controls.
    Plane& composite(int slot, const Plane& image, int value, float intensity = 1.0f)
    {
        Plane& mask = newMask(value, slot + 200);
        d.compositeMask[slot] = mask.data();
        d.compositeImage[slot] = const_cast<uint16_t*>(image.data());
        d.compositeActive[slot] = 1;
        d.compositeIntensity[slot] = intensity;
        d.compositeZoom[slot] = 1.0f;
        d.compositeLuminance[slot] = 1.0f;
        d.compositeContrast[slot] = 0.5f;
        d.compositeSaturation[slot] = 0.5f;
        d.compositeTemperature[slot] = 0.35f;
        d.compositeBalanceRed[slot] = d.compositeBalanceGreen[slot] = d.compositeBalanceBlue[slot] = 0.5f;
        d.compositeBalanceLight[slot] = d.compositeBalanceShadow[slot] = 0.5f;
        d.compositeAspect[slot] = 1.0f;
        return mask;
    }

    // Turns a texture slot on with neutral tone controls.
    Plane& texture(int slot, int index, int value, float intensity = 1.0f)
    {
        Plane& mask = newMask(value, slot + 300);
        d.textureMask[slot] = mask.data();
        d.textureActive[slot] = 1;
        d.textureIntensity[slot] = intensity;
        d.textureIndex[slot] = index;
        d.textureQuality[slot] = 2;
        d.textureScale[slot] = 3.0f;
        d.textureLuminance[slot] = 1.0f;
        d.textureGammaR[slot] = d.textureGammaG[slot] = d.textureGammaB[slot] = 0.5f;
        d.textureColorSource[slot] = 0.5f;
        d.textureSpecularity[slot] = 40.0f;
        d.textureStructure[slot] = 0.5f;
        return mask;
    }

    int run(unsigned flags = ~0u) { return MP_UI_CalcSPEffects(&d, flags); }
    const uint16_t* px(const Plane& p, int x, int y) const { return p.data() + (size_t(y) * W + x) * 3; }
};

}  // namespace painter_test
