#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/core/buffers.h"
#include "engine/core/codes.h"
#include "engine/core/settings/calc.h"
#include "engine/ops/masks/painter.h"
#include "painter_test_util.h"
#include "tests/engine/ops/op_test_util.h"

namespace {

using namespace painter_test;

// A smooth composite picture: channels rise linearly with x and y.
Plane ramp(int w, int h)
{
    Plane image(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                image[(size_t(y) * w + x) * 3 + c] = static_cast<uint16_t>(1000 * x + 500 * y + 3000 * c);
    return image;
}

struct Composite : PainterFixture {};

TEST_F(Composite, ContrastFactorsAndTheNeutralTablesAreIdentities)
{
    EXPECT_EQ(MP_SPCompositeContrastFactor(0.0f), 204);
    EXPECT_EQ(MP_SPCompositeContrastFactor(0.4999f), 1022);
    EXPECT_EQ(MP_SPCompositeContrastFactor(0.5f), 1024);
    EXPECT_EQ(MP_SPCompositeContrastFactor(1.0f), 2048);

    Block b(8, 6, 8, 6);
    const Plane image = ramp(8, 6);
    b.composite(0, image, 65535);
    EXPECT_EQ(b.run(MP_SP_FLAG_COMPOSITES), MP_SUCCESS);
    const MP_SPCompositeTables& t = MP_spCompositeTables;
    for (int i = 0; i < 65536; i += 257)
        for (int c = 0; c < 3; ++c) {
            ASSERT_EQ(t.temperature[c][i], static_cast<float>(i));
            ASSERT_EQ(t.balance[c][i], static_cast<float>(i));
        }
}

TEST_F(Composite, NeutralControlsStretchTheCompositeExactlyOverTheImage)
{
    const int MW = 20, MH = 15;
    Block b(2 * MW, 2 * MH, MW, MH);
    const Plane image = ramp(MW, MH);
    b.composite(0, image, 65535);
    EXPECT_EQ(b.run(), MP_SUCCESS);
    // Pixel (2i, 2j) lies over composite pixel (i, j); at full weight the result is that pixel through the
    // slot's colour step and brightness curve, times 16383 / 16384. The last image column and row fall
    // past MW - 1 and MH - 1 and keep the source.
    const uint16_t* ct = MP_spCompositeTables.ct;
    for (int j = 0; j < MH; ++j)
        for (int i = 0; i < MW; ++i) {
            const uint16_t* c = image.data() + (size_t(j) * MW + i) * 3;
            int col[3];
            MP_CalcSPCompositeColor(c[0], c[1], c[2], 1024, 0, &col[0], &col[1], &col[2]);
            for (int k = 0; k < 3; ++k)
                ASSERT_NEAR(b.px(b.result, 2 * i, 2 * j)[k], (ct[col[k]] * 16383) >> 14, 2) << i << "," << j;
        }
    for (int y = 0; y < b.H; ++y)
        for (int k = 0; k < 3; ++k) {
            ASSERT_EQ(b.px(b.result, b.W - 1, y)[k], b.px(b.source, b.W - 1, y)[k]);
            ASSERT_EQ(b.px(b.result, y, b.H - 1)[k], b.px(b.source, y, b.H - 1)[k]);
        }
}

TEST_F(Composite, MaskZeroAndPixelsOutsideTheUntiledCompositeKeepTheirColour)
{
    const int MW = 20, MH = 16;
    const Plane image = ramp(MW, MH);
    Block zero(40, 32, MW, MH);
    zero.composite(0, image, 0);
    zero.d.compositeDistortH[0] = 0.7f;
    zero.d.compositeTiling[0] = 1;
    EXPECT_EQ(zero.run(), MP_SUCCESS);
    EXPECT_EQ(zero.result, zero.source);

    Block small(40, 32, MW, MH);
    small.composite(0, image, 65535);
    small.d.compositeZoom[0] = 0.5f;  // Z = 1/32: the composite covers a small patch at the centre
    small.d.compositeDistortV[0] = 0.5f;
    EXPECT_EQ(small.run(), MP_SUCCESS);
    const uint16_t* centre = small.px(small.result, 20, 16);  // over composite pixel (10, 8)
    EXPECT_NEAR(centre[0], 1000 * 10 + 500 * 8, 600);
    for (auto [x, y] : {std::pair{0, 0}, {39, 31}, {5, 16}, {20, 3}})
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(small.px(small.result, x, y)[c], small.px(small.source, x, y)[c]) << x << "," << y;
}

TEST_F(Composite, DistortionsNearZeroNeedNoCopyAndAMissingCopyLeavesTheSlotOut)
{
    const int MW = 24, MH = 18;
    const Plane image = ramp(MW, MH);
    Block plain(48, 36, MW, MH);
    plain.composite(0, image, 50000);
    EXPECT_EQ(plain.run(), MP_SUCCESS);

    Block tiny(48, 36, MW, MH);
    tiny.composite(0, image, 50000);
    tiny.d.compositeDistortH[0] = 0.0009f;
    tiny.d.compositeDistortV[0] = -0.0009f;
    MP_RefuseNextAllocations(1);  // would refuse the copy, if one were asked for
    EXPECT_EQ(tiny.run(), MP_SUCCESS);
    MP_RefuseNextAllocations(0);
    EXPECT_EQ(tiny.result, plain.result);

    Block bent(48, 36, MW, MH);
    bent.composite(0, image, 50000);
    bent.d.compositeDistortH[0] = 0.8f;
    EXPECT_EQ(bent.run(), MP_SUCCESS);
    EXPECT_NE(bent.result, plain.result);
    MP_RefuseNextAllocations(1);
    EXPECT_EQ(bent.run(), MP_OUTOFMEMORY);
    EXPECT_EQ(bent.result, bent.source);
}

TEST_F(Composite, TiledScrolledAndBentCompositesReadOnlyTheMaskSizedPicture)
{
    // The picture is exactly MW x MH pixels on the heap: a read past it fails under the address sanitizer.
    const int MW = 13, MH = 7;
    const Plane image = randomImage(MW, MH, 9);
    for (int mode : {0, 3}) {
        Block b(50, 31, MW, MH);
        b.composite(0, image, -1);
        b.d.compositeTiling[0] = 1;
        b.d.compositeZoom[0] = 0.6f;
        b.d.compositeScrollH[0] = 0.9f;
        b.d.compositeScrollV[0] = -0.7f;
        b.d.compositeDistortH[0] = 1.0f;
        b.d.compositeDistortV[0] = -1.0f;
        b.d.compositeAutoAspect[0] = 1;
        b.d.compositeOriginalWidth[0] = 300;
        b.d.compositeOriginalHeight[0] = 100;
        b.d.compositeContrast[0] = 0.9f;
        b.d.compositeTemperature[0] = 0.8f;
        b.d.compositeBlendMode[0] = mode;
        EXPECT_EQ(b.run(), MP_SUCCESS);
        EXPECT_NE(b.result, b.source);
    }
}

// Two composite slots with controls of their own over a block whose masks are coarser than the image.
struct TwoSlots {
    static constexpr int W = 67, H = 45, MW = 50, MH = 33;
    Plane first = randomImage(MW, MH, 21), second = randomImage(MW, MH, 22);
    Block b{W, H, MW, MH, 4};
    Plane* masks[2];

    TwoSlots()
    {
        masks[0] = &b.composite(0, first, -1, 0.9f);
        masks[1] = &b.composite(1, second, -1, 0.7f);
        MP_SPPaintData& d = b.d;
        d.compositeLuminance[0] = 1.3f, d.compositeContrast[0] = 0.7f, d.compositeSaturation[0] = 0.3f;
        d.compositeTemperature[0] = 0.6f, d.compositeBalanceRed[0] = 0.4f, d.compositeBalanceLight[0] = 0.7f;
        d.compositeZoom[0] = 1.1f, d.compositeScrollH[0] = 0.2f;
        d.compositeLuminance[1] = 0.8f, d.compositeTemperature[1] = 0.2f, d.compositeBalanceBlue[1] = 0.6f;
        d.compositeBalanceShadow[1] = 0.3f, d.compositeTiling[1] = 1, d.compositeZoom[1] = 0.7f;
        d.compositeBlendMode[1] = 3;
    }

    // The whole image drawn into a result of its own, from tables built anew.
    Plane whole()
    {
        Plane out(b.result.size(), 0);
        MP_SPPaintData d = b.d;
        d.areaX = d.areaY = -1;
        d.result = out.data();
        MP_SPForgetCompositeTables();
        EXPECT_EQ(MP_UI_CalcSPEffects(&d, ~0u), MP_SUCCESS);
        return out;
    }
};

// The masks are coarser than the image: image pixels past the area's scaled end that still read its last
// mask column or row are redrawn too (they used to keep the colour from before the stroke).
TEST_F(Composite, RedrawingAStrokesAreaGivesTheBitsOfTheWholeImageRedrawn)
{
    struct Stroke {
        int slot, x, y, half;  // centre and half side in mask pixels
        bool undo;             // puts the mask back as it was before the stroke
    };
    const Stroke strokes[] = {{0, 0, 0, 4, false},   {1, 49, 0, 3, false},  {0, 0, 32, 5, false},
                              {1, 49, 32, 4, false}, {0, 25, 0, 2, false},  {1, 0, 16, 3, false},
                              {0, 25, 16, 14, false}, {1, 30, 10, 9, true}, {0, 7, 28, 1, true}};
    for (const int threads : {1, 8}) {
        MP_UI_SetThreadCountForTests(threads);
        TwoSlots t;
        const Plane first = t.whole();
        std::copy(first.begin(), first.end(), t.b.result.begin());
        std::mt19937 rng(7);
        for (const Stroke& s : strokes) {
            SCOPED_TRACE(::testing::Message() << "threads " << threads << " slot " << s.slot << " at " << s.x << ","
                                              << s.y << " half " << s.half);
            Plane& mask = *t.masks[s.slot];
            const Plane before = mask;
            // The stroke paints inside the area's square, centre - half .. centre + half - 1.
            for (int y = std::max(0, s.y - s.half); y < std::min(t.MH, s.y + s.half); ++y)
                for (int x = std::max(0, s.x - s.half); x < std::min(t.MW, s.x + s.half); ++x)
                    mask[size_t(y) * t.MW + x] = static_cast<uint16_t>(rng() & 0xFFFF);
            for (const bool undoing : {false, s.undo}) {
                if (undoing)
                    mask = before;
                t.b.d.areaX = s.x, t.b.d.areaY = s.y;
                t.b.d.areaScale = (static_cast<float>(s.half) + 0.5f) / 707.0f;
                ASSERT_EQ(t.b.run(), MP_SUCCESS);
                ASSERT_EQ(t.b.result, t.whole());
                if (!s.undo)
                    break;
            }
        }
    }
}

TEST_F(Composite, RowsOutsideThePaintedSpanAreLeftAndRowsInsideAreDrawnAsUnderAFullMask)
{
    // A span of painted mask rows (a single row, the first, the last, a span with an unpainted row inside)
    // with masks coarser and finer than the picture; in each painted row only one mask column is painted,
    // at the left or the right edge. Every drawn row must match the same row under a mask painted
    // everywhere with that row's values.
    struct Case {
        int MW, MH, first, last;  // painted mask rows first..last, row first + 1 left out when last > first + 1
        bool rightEdge;
    };
    const Case cases[] = {{12, 9, 4, 4, false}, {12, 9, 0, 2, true}, {12, 9, 6, 8, false},
                          {70, 40, 0, 39, true}, {70, 40, 17, 21, false}, {70, 40, 39, 39, true}};
    const int W = 33, H = 23;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.MW << "x" << c.MH << " rows " << c.first << ".." << c.last);
        const Plane picture = randomImage(c.MW, c.MH, 40);
        Block span(W, H, c.MW, c.MH, 41);
        Plane& mask = span.composite(0, picture, 0);
        span.d.compositeZoom[0] = 1.2f;
        span.d.compositeTemperature[0] = 0.6f;
        Block full(W, H, c.MW, c.MH, 41);
        full.composite(0, picture, 50000);
        full.d.compositeZoom[0] = 1.2f;
        full.d.compositeTemperature[0] = 0.6f;
        const int column = c.rightEdge ? c.MW - 1 : 0;
        for (int m = c.first; m <= c.last; ++m)
            if (!(m == c.first + 1 && c.last > c.first + 1))
                mask[size_t(m) * c.MW + column] = 50000;
        ASSERT_EQ(span.run(MP_SP_FLAG_COMPOSITES), MP_SUCCESS);
        ASSERT_EQ(full.run(MP_SP_FLAG_COMPOSITES), MP_SUCCESS);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const int m = static_cast<int>(static_cast<float>(c.MH) * static_cast<float>(y) / static_cast<float>(H));
                const int n = static_cast<int>(static_cast<float>(c.MW) * static_cast<float>(x) / static_cast<float>(W));
                const bool drawn = n == column && mask[size_t(m) * c.MW + n] != 0;
                const Plane& expected = drawn ? full.result : span.source;
                for (int k = 0; k < 3; ++k)
                    ASSERT_EQ(span.px(span.result, x, y)[k], full.px(expected, x, y)[k]) << x << "," << y;
            }
    }
}

TEST_F(Composite, EveryControlTheTablesComeFromRebuildsThem)
{
    // Each change is drawn over the whole image after the tables of the last controls were kept; the
    // result matches tables built from nothing.
    const std::vector<void (*)(MP_SPPaintData&)> changes = {
        [](MP_SPPaintData& d) { d.compositeLuminance[0] = 1.6f; },
        [](MP_SPPaintData& d) { d.compositeLuminance[0] = 0.4f; },
        [](MP_SPPaintData& d) { d.compositeTemperature[0] = 0.1f; },
        [](MP_SPPaintData& d) { d.compositeBalanceRed[0] = 0.9f; },
        [](MP_SPPaintData& d) { d.compositeBalanceGreen[0] = 0.2f; },
        [](MP_SPPaintData& d) { d.compositeBalanceBlue[0] = 0.8f; },
        [](MP_SPPaintData& d) { d.compositeBalanceLight[0] = 0.1f; },
        [](MP_SPPaintData& d) { d.compositeBalanceShadow[0] = 0.95f; },
        [](MP_SPPaintData& d) { d.compositeActive[1] = 0; },  // slot 0's tables alone from here on
        [](MP_SPPaintData& d) { d.compositeTemperature[0] = 0.35f; },
    };
    TwoSlots t;
    for (size_t i = 0; i < changes.size(); ++i) {
        SCOPED_TRACE(i);
        changes[i](t.b.d);
        ASSERT_EQ(t.b.run(), MP_SUCCESS);
        const Plane kept = t.b.result;
        ASSERT_EQ(kept, t.whole());
    }
    // A picture of another size over the same slots, drawn with the tables the last one kept.
    Block other(31, 50, TwoSlots::MW, TwoSlots::MH, 8);
    MP_SPPaintData d = t.b.d;
    d.width = other.W, d.height = other.H;
    d.source = other.d.source, d.unprocessed = other.d.unprocessed, d.result = other.d.result;
    other.d = d;
    ASSERT_EQ(other.run(), MP_SUCCESS);
    const Plane kept = other.result;
    MP_SPForgetCompositeTables();
    ASSERT_EQ(other.run(), MP_SUCCESS);
    EXPECT_EQ(other.result, kept);
}

TEST_F(Composite, VectorRowsEqualThePlainRows)
{
    struct Case {
        const char* name;
        float contrast, saturation, luminance, temperature, zoom, scrollH, scrollV, intensity;
    };
    const Case cases[] = {
        {"neutral", 0.5f, 0.5f, 1.0f, 0.35f, 1.0f, 0.0f, 0.0f, 1.0f},
        {"strong tone", 1.0f, 1.0f, 1.6f, 0.8f, 1.0f, 0.0f, 0.0f, 0.8f},
        {"flat tone", 0.0f, 0.0f, 0.4f, 0.1f, 1.1f, 0.1f, -0.1f, 0.6f},
        {"zoomed out and scrolled", 0.7f, 0.3f, 1.2f, 0.5f, 0.7f, 0.6f, -0.4f, 1.0f},
        {"zoomed in", 0.3f, 0.8f, 0.9f, 0.2f, 1.4f, -0.3f, 0.2f, 0.9f},
    };
    for (const Case& c : cases)
        for (int w = 1; w <= 67; ++w) {
            SCOPED_TRACE(std::string(c.name) + " width " + std::to_string(w));
            const int h = 1 + w % 5, MW = std::max(1, 2 * w / 3), MH = h + 1;
            const Plane picture = randomImage(MW, MH, 500 + w);
            Block b(w, h, MW, MH, 600 + w);
            Plane& mask = b.composite(0, picture, -1, c.intensity);
            for (size_t i = 0; i < mask.size(); i += 3)
                mask[i] = 0;  // some pixels keep their colour
            b.d.compositeContrast[0] = c.contrast, b.d.compositeSaturation[0] = c.saturation;
            b.d.compositeLuminance[0] = c.luminance, b.d.compositeTemperature[0] = c.temperature;
            b.d.compositeZoom[0] = c.zoom, b.d.compositeScrollH[0] = c.scrollH, b.d.compositeScrollV[0] = c.scrollV;
            ASSERT_EQ(b.run(MP_SP_FLAG_COMPOSITES), MP_SUCCESS);
            const Plane vector = b.result;
            optest::ScopedVectorCap plain;
            ASSERT_EQ(b.run(MP_SP_FLAG_COMPOSITES), MP_SUCCESS);
            ASSERT_EQ(vector, b.result);
        }
}

}  // namespace
