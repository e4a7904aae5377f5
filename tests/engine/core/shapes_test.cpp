/*
 * Fills a parameter record with geometry shapes, has MP_prepareGeometry derive its lists and
 * tables, then checks the opacity of single pixels. Expected values come from two sides: constants
 * worked out in advance, and MP_twGeometryOpacity, which reads the stored floats directly and must
 * agree to the last bit. The record has to be prepared before opacityAt, because geometry_needed,
 * which that helper tests first, is counted by the preparation. The later tests cover the index
 * lists, repeated preparation, thread counts, the blend and refused input.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <random>
#include <vector>

#include "engine/core/codes.h"
#include "engine/core/settings/calc.h"
#include "engine/core/shapes.h"

namespace {

constexpr int kWidth = 200;
constexpr int kHeight = 100;
constexpr int kControl = 4;  // the geometry control's block in the record

struct Shape {
    float direction = 1, sizeX = 0.1f, sizeY = 0.2f, softness = 0, exponent = 0.5f, opacity = 1, centreX = 0.5f,
          centreY = 0.5f;
};

// Returns a record that is filled but not yet prepared. Slots beyond the given shapes stay zero,
// and direction 0 means no shape, so an empty list leads to geometry_needed 0.
std::unique_ptr<MP_Params> recordWith(std::initializer_list<Shape> shapes, int panorama = 0)
{
    auto p = std::make_unique<MP_Params>();
    std::memset(p.get(), 0, sizeof(MP_Params));
    p->panoramamode = panorama;
    int i = 0;
    for (const Shape& s : shapes) {
        // Shapes lie back to back in the control's block; the second one starts
        // MP_GEOMETRY_SHAPE_FLOATS floats after the first.
        float* f = p->p[kControl] + MP_GEOMETRY_SHAPE_FLOATS * i++;
        // The order is the stored layout, which other tests index by number: 0 is the direction, 3
        // the softness, 6 the horizontal centre.
        const float v[8] = {s.direction, s.sizeX, s.sizeY, s.softness, s.exponent, s.opacity, s.centreX, s.centreY};
        std::memcpy(f, v, sizeof v);
    }
    return p;
}

// With no shape counted there is nothing to restrict, so the pixel is fully opaque and the
// per-pixel function is not called.
float opacityAt(MP_Params& p, int x, int y)
{
    if (p.geometry_needed == 0)
        return 1.0f;
    return MP_calcGeometryMethodOpacity(x, y, kWidth, kHeight, kControl, &p);
}

// Starts from the default shape and lets the caller change single fields. A plain function pointer
// is enough because the lambdas passed in capture nothing.
Shape with(void (*change)(Shape&))
{
    Shape s;
    change(s);
    return s;
}

struct OpacityCase {
    const char* name;
    std::vector<Shape> shapes;
    int x, y, panorama;
    float expected;  // computed independently in double precision
};

// The default shape: additive, hard, elliptic, fully opaque, centred at pixel (100, 50), half-sizes of
// about 20 pixels.
TEST(LocalShapes, OpacityAtChosenPixels)
{
    const Shape base;
    const Shape sub = with([](Shape& s) { s.direction = 2; s.opacity = 0.8f; });
    // Several values follow from each other. Halfway in the subtractive shape gives 1 - 0.8 *
    // 0.529289 = 0.576569, and the mixed case gives 0.9 - 0.3 = 0.6, the largest of each kind and
    // not a sum. The corner (114, 64) is 14 pixels off on both axes: 14 + 14 exceeds 20, so the
    // diamond misses it, while 14 alone lies inside the rectangle. In panorama, centre 0.02 is
    // column 4, and column 199 is 5 columns away across the seam.
    const OpacityCase cases[] = {
        {"centre of an additive shape", {base}, 100, 50, 0, 1.0f},
        {"halfway to the edge", {base}, 110, 50, 0, 0.529289f},
        {"off the axes", {base}, 108, 56, 0, 0.528012f},
        {"outside every additive shape", {base}, 130, 50, 0, 0.0f},
        {"centre of a subtractive shape", {sub}, 100, 50, 0, 0.2f},
        {"halfway in a subtractive shape", {sub}, 110, 50, 0, 0.576569f},
        {"outside a subtractive shape", {sub}, 130, 50, 0, 1.0f},
        {"soft", {with([](Shape& s) { s.softness = 1; })}, 110, 50, 0, 0.999682f},
        {"half soft", {with([](Shape& s) { s.softness = 0.5f; })}, 110, 50, 0, 0.727407f},
        {"diamond misses the corner", {with([](Shape& s) { s.exponent = 0; })}, 114, 64, 0, 0.0f},
        {"rectangle covers the corner", {with([](Shape& s) { s.exponent = 1; })}, 114, 64, 0, 0.839595f},
        {"diamond on its axis", {with([](Shape& s) { s.exponent = 0; })}, 110, 50, 0, 0.255128f},
        {"largest additive less largest subtractive",
         {with([](Shape& s) { s.opacity = 0.5f; }), with([](Shape& s) { s.opacity = 0.9f; s.sizeX = 0.2f; }),
          with([](Shape& s) { s.direction = 2; s.opacity = 0.3f; s.sizeY = 0.4f; })},
         100, 50, 0, 0.6f},
        {"below the low clipping", {with([](Shape& s) { s.opacity = 0.002f; })}, 100, 50, 0, 0.0f},
        {"right edge without panorama", {with([](Shape& s) { s.centreX = 0.02f; s.sizeX = 0.05f; })}, 199, 50, 0, 0.0f},
        {"right edge in panorama", {with([](Shape& s) { s.centreX = 0.02f; s.sizeX = 0.05f; })}, 199, 50, 1, 0.536527f},
        {"rows never wrap", {with([](Shape& s) { s.centreY = 0.02f; s.sizeY = 0.05f; })}, 100, 99, 1, 0.0f},
        {"size 0 still covers its centre", {with([](Shape& s) { s.sizeX = 0; s.sizeY = 0; })}, 100, 50, 0, 1.0f},
        {"size 0 is a fraction of a pixel", {with([](Shape& s) { s.sizeX = 0; s.sizeY = 0; })}, 101, 50, 0, 0.0f},
    };
    for (const OpacityCase& c : cases) {
        // A new record for each case, so no shape or count of the previous case remains.
        auto p = recordWith({}, c.panorama);
        for (size_t i = 0; i < c.shapes.size(); ++i) {
            const Shape& s = c.shapes[i];
            const float v[8] = {s.direction, s.sizeX, s.sizeY, s.softness, s.exponent, s.opacity, s.centreX, s.centreY};
            std::memcpy(p->p[kControl] + 8 * i, v, sizeof v);
        }
        ASSERT_EQ(MP_prepareGeometry(kWidth, kHeight, kControl, p.get()), MP_SUCCESS);
        // The constants were rounded, hence the tolerance. It is still tight enough for the
        // clipping case, where an unclipped 0.002 would fail against 0.
        EXPECT_NEAR(opacityAt(*p, c.x, c.y), c.expected, 1e-3f) << c.name;
        const float twin = MP_twGeometryOpacity(c.x, c.y, kWidth, kHeight, p->p[kControl], c.panorama);
        // Exact equality on purpose: prepared and direct form must round alike.
        EXPECT_EQ(opacityAt(*p, c.x, c.y), twin) << c.name;
    }
}

TEST(LocalShapes, IndexListsAndShapeCount)
{
    auto p = recordWith({});
    // Writes only the direction, leaving gaps between used slots. The lists must then hold the
    // slot numbers themselves, in ascending order: 3 and 12 for additive, 7 for subtractive.
    auto set = [&](int i, float direction) { p->p[kControl][8 * i] = direction; };
    set(3, 1);
    set(7, 2);
    set(10, 3);  // an unknown direction counts but acts nowhere
    set(12, 1);
    ASSERT_EQ(MP_prepareGeometry(kWidth, kHeight, kControl, p.get()), MP_SUCCESS);
    // Two additive, one subtractive and the unknown direction in slot 10 make four.
    EXPECT_EQ(p->geometry_needed, 4);
    EXPECT_EQ(p->geometry_addam, 2);
    EXPECT_EQ(p->geometry_addidx[0], 3);
    EXPECT_EQ(p->geometry_addidx[1], 12);
    EXPECT_EQ(p->geometry_subam, 1);
    EXPECT_EQ(p->geometry_subidx[0], 7);

    // The count has to be set afresh by each preparation; a leftover 5 with no shapes would keep
    // opacityAt from returning early.
    auto empty = recordWith({});
    empty->geometry_needed = 5;  // as a run-time fill might have left it
    MP_prepareGeometry(kWidth, kHeight, kControl, empty.get());
    EXPECT_EQ(empty->geometry_needed, 0);
}

TEST(LocalShapes, PreparingTwiceDoesNotNormaliseTwice)
{
    auto p = recordWith({Shape{}, with([](Shape& s) { s.direction = 2; s.centreX = 0.55f; s.opacity = 0.5f; })});
    float stored[MP_MAX_PARAMETERSETS];
    // Taken before the first preparation, so the comparison below shows whether relative sizes and
    // centres were overwritten by derived ones.
    std::memcpy(stored, p->p[kControl], sizeof stored);

    MP_prepareGeometry(kWidth, kHeight, kControl, p.get());
    std::vector<float> once;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            once.push_back(opacityAt(*p, x, y));
    EXPECT_EQ(std::memcmp(stored, p->p[kControl], sizeof stored), 0) << "the stored shapes were rewritten";

    MP_prepareGeometry(kWidth, kHeight, kControl, p.get());
    size_t i = 0;
    // Same row-by-row order as the first scan, since i only counts along.
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            ASSERT_EQ(opacityAt(*p, x, y), once[i++]) << x << "," << y;
}

// The prepared tables against the per-pixel form on random shapes (stored values partly out of range,
// as a damaged preset could hold them), every pixel, both panorama settings, several thread counts.
TEST(LocalShapes, PreparedTablesMatchThePerPixelFormAtAnyThreadCount)
{
    // Neither side divides evenly by 3 or 8, so the bands of the threaded runs differ in height.
    const int w = 97, h = 61;
    std::mt19937 rng(2024);
    std::uniform_real_distribution<float> u(-0.1f, 1.1f);
    auto p = recordWith({});
    for (int i = 0; i < 12; ++i) {
        // Uses the odd slots 1 to 23 and leaves the even ones empty; the directions alternate
        // between additive and subtractive.
        float* s = p->p[kControl] + 8 * (i * 2 + 1);
        s[0] = static_cast<float>(1 + i % 2);
        for (int k = 1; k < 8; ++k)
            s[k] = u(rng);
        // Brings the sizes down to about -0.04 to 0.44, so that shapes do not all cover the whole
        // image.
        s[1] *= 0.4f;
        s[2] *= 0.4f;
    }
    p->p[kControl][8 * 5 + 3] = std::nanf("");  // NaN softness
    p->p[kControl][8 * 7 + 6] = std::nanf("");  // NaN centre: the shape covers nothing

    const int saved = MP_UI_GetThreadCount();
    std::vector<float> first;
    for (int panorama : {0, 1}) {
        p->panoramamode = panorama;
        for (int threads : {1, 3, 8}) {
            MP_UI_SetThreadCountForTests(threads);
            ASSERT_EQ(MP_prepareGeometry(w, h, kControl, p.get()), MP_SUCCESS);
            std::vector<float> map;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    const float o = MP_calcGeometryMethodOpacity(x, y, w, h, kControl, p.get());
                    // A NaN would fail here too, as it equals nothing, not even another NaN.
                    ASSERT_EQ(o, MP_twGeometryOpacity(x, y, w, h, p->p[kControl], panorama)) << x << "," << y;
                    ASSERT_TRUE(o >= 0.0f && o <= 1.0f);
                    map.push_back(o);
                }
            // The single-threaded run must come first in the list: it sets the reference for the
            // current panorama setting.
            if (threads == 1)
                first = map;
            else
                EXPECT_EQ(map, first) << threads << " threads";
        }
    }
    MP_UI_SetThreadCountForTests(saved);
}

TEST(LocalShapes, BlendAtOpacityZeroKeepsTheSourceExactly)
{
    const float source[3] = {0.1f, 0.2f, 0.3f};
    // NaN and huge values show that opacity 0 must copy the source. Computing source + 0 * (result
    // - source) would leave NaN in the first channel.
    float result[3] = {std::nanf(""), 1e30f, -7.0f};
    MP_calcGeometryMethodBlend(source, result, 0.0f);
    for (int ch = 0; ch < 3; ++ch)
        EXPECT_EQ(result[ch], source[ch]);

    float mixed[3] = {0.5f, 0.6f, 0.7f};
    // The second argument is input and output at once: 0.1 + 0.25 * (0.5 - 0.1) = 0.2.
    MP_calcGeometryMethodBlend(source, mixed, 0.25f);
    EXPECT_FLOAT_EQ(mixed[0], 0.2f);
    EXPECT_FLOAT_EQ(mixed[1], 0.3f);
    EXPECT_FLOAT_EQ(mixed[2], 0.4f);
}

TEST(LocalShapes, ImageSizeThatIsNotPositivePreparesNothing)
{
    // The record does hold a shape, so a count of 0 shows that the refused size stopped the
    // preparation before counting.
    auto p = recordWith({Shape{}});
    EXPECT_EQ(MP_prepareGeometry(0, kHeight, kControl, p.get()), MP_NORESOLUTION);
    EXPECT_EQ(p->geometry_needed, 0);
    EXPECT_EQ(MP_prepareGeometry(kWidth, kHeight, kControl, nullptr), MP_ZEROPOINTER);
}

}  // namespace
