// The gradient preset table: spot rows of every group, the paired corners' second shape and the range.
#include <gtest/gtest.h>

#include <array>

#include "model/postprocessing/gradient_presets.h"

namespace {

using Shape = std::array<float, gradient_presets::kShapeValues>;

// Copies one row of the preset into a std::array, which compares by value with ==. The comparison
// is exact, so the expected literals must be the very floats of the table. The tests pass 0 or 1
// for n.
Shape shapeOf(const gradient_presets::SPreset& p, int n) {
    Shape s{};
    for (int i = 0; i < gradient_presets::kShapeValues; ++i)
        s[i] = p.shapes[n][i];
    return s;
}

// Each listed index must yield exactly one shape and leave the second all zero. Neighbouring rows
// can differ in a single value: 3 and 4 differ only in the last one, 0 against 1.
TEST(GradientPresets, RowsOfEveryGroup) {
    struct Case {
        int index;
        Shape shape0;
    };
    const Case cases[] = {
        {0, {1, 1, 1, 0.1f, 0.9f, 1, 0.5f, 0}},         {3, {1, 1, 0.25f, 0.1f, 0.6f, 1, 0.5f, 0}},
        {4, {1, 1, 0.25f, 0.1f, 0.6f, 1, 0.5f, 1}},     {9, {1, 0.75f, 1, 0.1f, 0.8f, 1, 0, 0.5f}},
        {15, {1, 1, 1, 0.1f, 0.9f, 1, 1, 0.5f}},        {17, {1, 0.85f, 0.85f, 0.2f, 0.4f, 1, 0, 0}},
        {20, {1, 0.6f, 0.6f, 0.1f, 0.2f, 1, 1, 0}},     {26, {1, 0.7f, 0.7f, 0.1f, 0.3f, 1, 0, 1}},
        {31, {1, 1, 1, 0.3f, 0.5f, 1, 1, 1}},           {33, {1, 1, 0.4f, 0.1f, 0.8f, 1, 0.5f, 0.5f}},
        {36, {2, 1, 0.2f, 0.1f, 0.8f, 1, 0.5f, 0.5f}},  {43, {1, 0.2f, 1, 0.1f, 0.8f, 1, 0.5f, 0.5f}},
        {47, {2, 0.5f, 1, 0.1f, 0.8f, 1, 0.5f, 0.5f}},  {49, {1, 0.65f, 0.65f, 0.1f, 0.5f, 1, 0.5f, 0.5f}},
        {52, {2, 0.35f, 0.35f, 0.1f, 0.5f, 1, 0.5f, 0.5f}}, {59, {1, 0.2f, 0.2f, 0, 0.7f, 1, 0.5f, 0.5f}},
        {63, {2, 0.5f, 0.5f, 0.3f, 1, 1, 0.5f, 0.5f}},  {65, {1, 0.55f, 0.55f, 0.2f, 0.1f, 1, 0.5f, 0.5f}},
        {68, {2, 0.35f, 0.35f, 0, 0.1f, 1, 0.5f, 0.5f}},
    };
    for (const Case& c : cases) {
        gradient_presets::SPreset p;
        ASSERT_TRUE(gradient_presets::Get(c.index, p)) << c.index;
        EXPECT_EQ(p.shapeCount, 1) << c.index;
        EXPECT_EQ(shapeOf(p, 0), c.shape0) << c.index;
        EXPECT_EQ(shapeOf(p, 1), Shape{}) << c.index;
    }
}

// Both shapes of a pair share all but their last two values, which are mirrored as 1 - v: index 72
// has 0, 0 and 1, 1, while index 81 has 1, 0 and 0, 1.
TEST(GradientPresets, PairedCornersFillTwoShapes) {
    struct Case {
        int index;
        Shape shape0, shape1;
    };
    const Case cases[] = {
        {72, {1, 1, 1, 0.5f, 0, 1, 0, 0}, {1, 1, 1, 0.5f, 0, 1, 1, 1}},
        {79, {2, 0.7f, 0.7f, 0.5f, 0, 1, 0, 0}, {2, 0.7f, 0.7f, 0.5f, 0, 1, 1, 1}},
        {81, {1, 0.9f, 0.9f, 0.5f, 0, 1, 1, 0}, {1, 0.9f, 0.9f, 0.5f, 0, 1, 0, 1}},
        {87, {2, 0.7f, 0.7f, 0.5f, 0, 1, 1, 0}, {2, 0.7f, 0.7f, 0.5f, 0, 1, 0, 1}},
    };
    for (const Case& c : cases) {
        gradient_presets::SPreset p;
        ASSERT_TRUE(gradient_presets::Get(c.index, p)) << c.index;
        EXPECT_EQ(p.shapeCount, 2) << c.index;
        EXPECT_EQ(shapeOf(p, 0), c.shape0) << c.index;
        EXPECT_EQ(shapeOf(p, 1), c.shape1) << c.index;
    }
}

TEST(GradientPresets, IndexOutsideTheTableIsRefusedAndLeavesNoShape) {
    // Covers both edges, just below the first index and kCount as the first one past the end, plus
    // a value far outside.
    for (int index : {-1, gradient_presets::kCount, 1000}) {
        gradient_presets::SPreset p;
        // Preset to a non-zero count so that the 0 expected below can only come from Get. A caller
        // looping over shapeCount then finds no shape after a refusal.
        p.shapeCount = 5;
        EXPECT_FALSE(gradient_presets::Get(index, p)) << index;
        EXPECT_EQ(p.shapeCount, 0) << index;
    }
}

} // namespace
