// The chunked row reads of the film frame, texture vignette, double exposure and projection give the same
// bits as their pixel-by-pixel reads at every width from 1 to 67 (all vector remainders) and across chunks,
// with pictures smaller and larger than the image and one wider than a chunk's vertical blends can hold.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/ops/op_test_util.h"
#include "engine/ops/structure/overlay_test_util.h"
#include "engine/ops/structure/stretchrow.h"

namespace {

using overlaytest::OverlayTest;

class PixelPathOnly {
public:
    PixelPathOnly() { MP_StretchSetPixelPathOnly(true); }
    ~PixelPathOnly() { MP_StretchSetPixelPathOnly(false); }
};

// Noise with greys, blacks, whites and pure or tied primaries among it, so that every hue sector and the
// grey and black cases of the saturation step occur.
void mixedPicture(int slot, int w, int h)
{
    uint32_t seed = static_cast<uint32_t>(slot) * 7919u + static_cast<uint32_t>(w);
    overlaytest::setPicture8(slot, w, h, [&](int x, int y, uint8_t* p) {
        seed = seed * 1664525u + 1013904223u;
        const uint8_t a = static_cast<uint8_t>(seed >> 24), b = static_cast<uint8_t>(seed >> 16);
        const uint8_t c = static_cast<uint8_t>(seed >> 8);
        const uint8_t kinds[][3] = {{a, b, c}, {a, a, a}, {0, 0, 0}, {255, 255, 255}, {a, 0, 0},
                                    {a, a, 0}, {0, a, b}, {b, 0, b}, {a, b, b},       {c, b, a}};
        const uint8_t* k = kinds[(x * 3 + y * 5 + (seed >> 28)) % 10];
        p[0] = k[0];
        p[1] = k[1];
        p[2] = k[2];
    });
}

struct Case {
    const char* name;
    const char* kernel;
    int slot;  // the slot that control 0 picks
    float pick;
    int layerBlock;
    std::vector<float> sliders;  // blocks 1, 2 ...
    int positionBlock;           // -1 without
    float position;
    int curveBlock;  // -1 without
};

std::unique_ptr<MP_Params> record(const Case& c)
{
    auto p = optest::newParams();
    p->p[0][0] = c.pick;
    for (size_t i = 0; i < c.sliders.size(); ++i)
        p->p[i + 1][0] = c.sliders[i];
    if (c.positionBlock >= 0) {
        p->p[c.positionBlock][0] = c.position;
        p->p[c.positionBlock][1] = 1.0f - c.position;
    }
    if (c.curveBlock >= 0)
        optest::setCurve(*p, c.curveBlock, {0.0f, 0.1f, 0.2f, 0.9f, 0.4f, 0.3f, 0.6f, 1.0f, 0.8f, 0.5f, 1.0f, 0.8f});
    optest::setLayer(*p, c.layerBlock, 0.0f, 100.0f);
    p->previewscalingfactor = 1.0f;
    return p;
}

constexpr const char* kFilm = "MP_calcPixelStructureFilmframe";
constexpr const char* kVignette = "MP_calcPixelStructureVignette";
constexpr const char* kDouble = "MP_calcPixelStructureDouble";
constexpr const char* kProjection = "MP_calcPixelStructureProjection";

// Direct workers only (full opacity, no blend mode, no shapes): they are the ones that read by chunks.
const Case kCases[] = {
    {"film frame", kFilm, 300, 0.0f, 2, {0.7f}, -1, 0.0f, -1},
    {"film frame, intensity held at 1", kFilm, 300, 0.0f, 2, {3.0f}, -1, 0.0f, -1},
    {"vignette darkening", kVignette, 240, 0.0f, 4, {0.9f, 0.3f}, 3, 0.2f, -1},
    {"vignette brightening, round", kVignette, 240, 0.0f, 4, {0.1f, 1.0f}, 3, 0.7f, -1},
    {"double exposure", kDouble, 281, 0.1f, 6, {0.8f, 0.6f, 0.5f}, 4, 0.3f, 5},
    {"double exposure, desaturated", kDouble, 281, 0.1f, 6, {1.0f, 1.0f, 0.0f}, 4, 0.9f, 5},
    {"double exposure, saturated", kDouble, 281, 0.1f, 6, {0.6f, 0.3f, 1.0f}, 4, 0.0f, 5},
    {"double exposure of the image itself", kDouble, 280, 0.0f, 6, {0.7f, 0.5f, 0.8f}, 4, 0.5f, 5},
    {"projection, mirrored", kProjection, 340, 0.0f, 4, {0.498f, 0.7f, 1.0f}, -1, 0.0f, -1},
    {"projection, no extra perspective", kProjection, 340, 0.0f, 4, {0.9f, 1.0f, 0.0f}, -1, 0.0f, -1},
};

TEST_F(OverlayTest, ChunkedRowReadsEqualThePixelPathAtEveryWidth)
{
    struct Size {
        int w, h;
    };
    const Size pictures[] = {{13, 7}, {150, 90}, {2100, 3}};
    // Every width up to 67, and one across three chunks.
    std::vector<int> widths;
    for (int w = 1; w <= 67; ++w)
        widths.push_back(w);
    widths.push_back(601);
    for (const Size& picture : pictures)
        for (const Case& c : kCases) {
            mixedPicture(c.slot, picture.w, picture.h);
            const std::unique_ptr<MP_Params> p = record(c);
            for (int width : widths) {
                const int height = width % 3 == 0 ? 9 : 4;
                const optest::Image in = optest::randomImage(width, height, static_cast<uint32_t>(width) * 31u + 5u);
                optest::Image plain;
                {
                    const PixelPathOnly only;
                    plain = optest::applied(c.kernel, in, *p);
                }
                ASSERT_EQ(plain, optest::applied(c.kernel, in, *p))
                    << c.name << ", picture " << picture.w << " x " << picture.h << ", width " << width;
            }
        }
}

}  // namespace
