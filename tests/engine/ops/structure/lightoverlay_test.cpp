// The fast paths of the light overlays against their plain paths, bit for bit: the branch-free colour
// shift of a row against the pixel shift, and the chunked stages of every overlay against the pixel path.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <iterator>
#include <vector>

#include "engine/core/texslots.h"
#include "engine/ops/structure/lightcolour.h"
#include "engine/ops/structure/lightoverlay.h"
#include "light_test_util.h"

namespace {

// Colours where the conversion's selects part ways: black, greys, ties between channels, primaries,
// secondaries, the smallest steps and white, followed by seeded noise.
std::vector<uint16_t> testLights()
{
    std::vector<uint16_t> v = {0,     0,     0,     1,     0,     0,     0,     1,     0,     0,     0,     1,
                               1,     1,     1,     65535, 65535, 65535, 32768, 32768, 32768, 65535, 0,     0,
                               0,     65535, 0,     0,     0,     65535, 65535, 65535, 0,     0,     65535, 65535,
                               65535, 0,     65535, 40000, 40000, 100,   100,   40000, 40000, 40000, 100,   40000,
                               40000, 100,   100,   100,   40000, 100,   100,   100,   40000, 65535, 65534, 65533,
                               257,   256,   255,   30000, 20000, 10000, 10000, 20000, 30000, 20000, 30000, 10000};
    uint32_t seed = 41;
    while (v.size() < 3 * 300) {
        seed = seed * 1664525u + 1013904223u;
        v.push_back(static_cast<uint16_t>(seed >> 16));
    }
    return v;
}

TEST(LightColour, RowShiftGivesThePixelShiftsBits)
{
    const std::vector<uint16_t> lights = testLights();
    const int count = static_cast<int>(lights.size() / 3);
    std::vector<float> r(count + 8), g(count + 8), b(count + 8);
    for (bool chromaFloor : {false, true})
        for (float hueShift : {-180.0f, 0.1f, 120.0f, 179.99f})
            for (float saturation : {-1.0f, 0.0f, 0.25f, 1.0f}) {
                SCOPED_TRACE(testing::Message() << "floor " << chromaFloor << " hue " << hueShift << " saturation "
                                                << saturation);
                // Every count up to 67 at every start within a vector, then the whole table.
                for (int n = 1; n <= 68; ++n) {
                    const int first = n <= 67 ? n % 8 : 0;
                    const int length = n <= 67 ? n : count;
                    lightcolour::shiftRow(hueShift, saturation, chromaFloor, lights.data() + 3 * first, length,
                                          r.data() + first, g.data() + first, b.data() + first);
                    for (int i = first; i < first + length; ++i) {
                        const float l[3] = {lights[3 * i] * 1.5259022e-05f, lights[3 * i + 1] * 1.5259022e-05f,
                                            lights[3 * i + 2] * 1.5259022e-05f};
                        float expected[3];
                        lightcolour::shift(hueShift, saturation, chromaFloor, l, expected);
                        const float got[3] = {r[i], g[i], b[i]};
                        for (int c = 0; c < 3; ++c)
                            ASSERT_EQ(std::bit_cast<uint32_t>(got[c]), std::bit_cast<uint32_t>(expected[c]))
                                << "light " << lights[3 * i] << " " << lights[3 * i + 1] << " " << lights[3 * i + 2]
                                << " channel " << c;
                    }
                }
            }
}

class PixelPathOnly {
public:
    PixelPathOnly() { MP_LightOverlaySetPixelPathOnly(true); }
    ~PixelPathOnly() { MP_LightOverlaySetPixelPathOnly(false); }
};

// The overlays differ in their light rule (add, window), colour conversion (plain, chroma floor) and
// control blocks.
struct Overlay {
    const char* kernel;
    int slot, curveBlock, layerBlock;
};
const Overlay kOverlays[] = {{"MP_calcPixelLightBorder", 630, 7, 8},  {"MP_calcPixelFaultExposure", 680, 7, 8},
                             {"MP_calcPixelBokehGlow", 1200, 8, 9},   {"MP_calcPixelStructureGlow", 600, 7, 8},
                             {"MP_calcPixelLightWindow", 790, 5, 6},  {"MP_calcPixelStructureLaser", 930, 7, 8}};

class LightOverlayPaths : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Seeded noise with black, grey and white texels among it.
        uint32_t seed = 7;
        for (const Overlay& o : kOverlays) {
            ASSERT_EQ(MP_UI_AllocTexture(o.slot, 23, 17, 3, 0), MP_SUCCESS);
            auto* t = static_cast<uint8_t*>(MP_GetTextureData(o.slot));
            for (int i = 0; i < 23 * 17; ++i) {
                seed = seed * 1664525u + 1013904223u;
                const uint32_t kind = (seed >> 28) % 8;
                for (int c = 0; c < 3; ++c) {
                    seed = seed * 1664525u + 1013904223u;
                    t[3 * i + c] = kind == 0 ? 0 : kind == 1 ? 255 : static_cast<uint8_t>(seed >> 24);
                }
                if (kind == 2)
                    t[3 * i + 1] = t[3 * i + 2] = t[3 * i];
            }
        }
    }
    void TearDown() override
    {
        for (const Overlay& o : kOverlays)
            MP_UI_FreeTexture(o.slot);
    }
};

// Every overlay, direct and blended (a layer method at reduced opacity), with the colour shifted both
// ways, against the pixel path bit for bit: the light frame at widths 1 to 67, every overlay at short
// widths and across the chunk boundaries.
void expectChunksGiveThePixelPathsBits()
{
    struct Setting {
        float hue, saturation, mode, opacity;
    };
    const Setting settings[] = {{0.5f, 0.5f, 0.0f, 100.0f}, {0.2f, 0.85f, 0.0f, 100.0f}, {0.9f, 0.1f, 5.0f, 70.0f}};
    std::vector<int> allWidths;
    for (int w = 1; w <= 67; ++w)
        allWidths.push_back(w);
    const std::vector<int> someWidths = {1, 7, 8, 9, 127, 128, 129, 257};
    for (int w : someWidths)
        if (w > 67)
            allWidths.push_back(w);
    for (const Overlay& o : kOverlays)
        for (const Setting& s : settings) {
            const bool everyWidth = o.slot == 630;  // the light frame
            auto p = optest::newParams();
            for (int b = 1; b < o.curveBlock; ++b)
                p->p[b][0] = 0.6f;
            p->p[o.curveBlock - 2][0] = s.hue;
            p->p[o.curveBlock - 1][0] = s.saturation;
            if (o.slot == 600)  // the glow's position: the middle of the image
                p->p[6][0] = p->p[6][1] = 0.5f;
            optest::setCurve(*p, o.curveBlock, {0.0f, 0.3f, 0.2f, 0.9f, 0.4f, 0.5f, 0.6f, 1.0f, 0.8f, 0.7f, 1.0f, 0.2f});
            optest::setLayer(*p, o.layerBlock, s.mode, s.opacity);
            for (int w : everyWidth ? allWidths : someWidths) {
                SCOPED_TRACE(testing::Message() << o.kernel << " mode " << s.mode << " width " << w);
                const optest::Image in = optest::randomImage(w, 9, static_cast<uint32_t>(w));
                optest::Image plain;
                {
                    PixelPathOnly pixels;
                    plain = optest::applied(o.kernel, in, *p);
                }
                ASSERT_EQ(optest::applied(o.kernel, in, *p), plain);
            }
        }
}

// With the noise pictures of the fixture (the row shift has its own sweep of every width above).
TEST_F(LightOverlayPaths, ChunkedStagesGiveThePixelPathsBits) { expectChunksGiveThePixelPathsBits(); }

// The same with pictures that are black but for a few scattered lights, as a picture of lights mostly is:
// whole rows and long runs of the layer are black, in the sharp layer and in much of the blurred one.
TEST_F(LightOverlayPaths, SparseLightsGiveThePixelPathsBits)
{
    for (const Overlay& o : kOverlays) {
        auto* t = static_cast<uint8_t*>(MP_GetTextureData(o.slot));
        for (int y = 0; y < 17; ++y)
            for (int x = 0; x < 23; ++x) {
                const bool lit = x % 7 == 3 && y % 6 == 2;
                const uint8_t colour[3] = {230, static_cast<uint8_t>(40 * (x % 3)), static_cast<uint8_t>(9 * y)};
                for (int c = 0; c < 3; ++c)
                    t[3 * (y * 23 + x) + c] = lit ? colour[c] : 0;
            }
    }
    expectChunksGiveThePixelPathsBits();
}

// Each control of every overlay at 0 in turn (among them the strengths of the sharp light and of the
// aura, whose stage then adds nothing), direct and blended, against the pixel path bit for bit.
TEST_F(LightOverlayPaths, EachControlAtZeroGivesThePixelPathsBits)
{
    for (const Overlay& o : kOverlays)
        for (int zero = 1; zero < o.curveBlock; ++zero)
            for (float opacity : {100.0f, 70.0f}) {
                auto p = optest::newParams();
                for (int b = 1; b < o.curveBlock; ++b)
                    p->p[b][0] = b == zero ? 0.0f : 0.6f;
                optest::setCurve(*p, o.curveBlock, {0.0f, 0.3f, 0.2f, 0.9f, 0.4f, 0.5f, 0.6f, 1.0f, 0.8f, 0.7f, 1.0f, 0.2f});
                optest::setLayer(*p, o.layerBlock, 0.0f, opacity);
                for (int w : {1, 9, 129}) {
                    SCOPED_TRACE(testing::Message() << o.kernel << " control " << zero << " opacity " << opacity
                                                    << " width " << w);
                    const optest::Image in = optest::randomImage(w, 9, static_cast<uint32_t>(w));
                    optest::Image plain;
                    {
                        PixelPathOnly pixels;
                        plain = optest::applied(o.kernel, in, *p);
                    }
                    ASSERT_EQ(optest::applied(o.kernel, in, *p), plain);
                }
            }
}

// A run keeps its turned picture for the next one: each run of a sequence that changes the angle, one
// texel, the picture's size, or nothing, gives what a run that turns the picture anew gives.
TEST_F(LightOverlayPaths, AKeptPictureFollowsThePictureAndTheAngle)
{
    const int slot = 1200;
    const auto* first = static_cast<const uint8_t*>(MP_GetTextureData(slot));
    const std::vector<uint8_t> noise(first, first + 23 * 17 * 3);
    enum Picture { kNoise, kOneTexel, kTurnedSize };
    struct Step {
        float angle;
        Picture picture;
    };
    const Step steps[] = {{0.3f, kNoise}, {0.3f, kNoise},      {0.4f, kNoise},     {0.4f, kOneTexel},
                          {0.4f, kNoise}, {0.4f, kTurnedSize}, {0.4f, kTurnedSize}, {0.3f, kNoise}};
    auto setPicture = [&](Picture picture) {
        MP_UI_FreeTexture(slot);
        const bool turned = picture == kTurnedSize;
        ASSERT_EQ(MP_UI_AllocTexture(slot, turned ? 17 : 23, turned ? 23 : 17, 3, 0), MP_SUCCESS);
        auto* t = static_cast<uint8_t*>(MP_GetTextureData(slot));
        std::copy(noise.begin(), noise.end(), t);
        if (picture == kOneTexel)
            t[3 * 200 + 1] ^= 1;
    };
    auto params = [](float angle) {
        auto p = optest::newParams();
        for (int b = 1; b < 8; ++b)
            p->p[b][0] = 0.6f;
        p->p[3][0] = angle;
        optest::setCurve(*p, 8, {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f});
        optest::setLayer(*p, 9, 0.0f, 100.0f);
        return p;
    };
    const optest::Image in = optest::randomImage(40, 30, 3);
    std::vector<optest::Image> fresh;
    {
        PixelPathOnly pixels;
        for (const Step& step : steps) {
            setPicture(step.picture);
            fresh.push_back(optest::applied("MP_calcPixelBokehGlow", in, *params(step.angle)));
        }
    }
    for (size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(testing::Message() << "step " << i);
        setPicture(steps[i].picture);
        ASSERT_EQ(optest::applied("MP_calcPixelBokehGlow", in, *params(steps[i].angle)), fresh[i]);
    }
}

}  // namespace
