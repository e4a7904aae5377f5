#pragma once
// The 88 gradient presets offered by the gradient chooser: each fills shape 0 of an operator's geometry
// (and shape 1 for the paired corners, presets 72 to 87). A shape is eight values in the order the engine
// reads them: direction (1 adds, 2 cuts out), size x, size y, softness, exponent, opacity, centre x,
// centre y. The geometry tools, the chooser's pictures and the painter's gradient masks all read this table,
// so a preset looks the same wherever it is used.

namespace gradient_presets {

constexpr int kCount = 88;
constexpr int kShapeValues = 8;

struct SPreset {
    float shapes[2][kShapeValues] = {};
    int shapeCount = 0; // 1, or 2 for the paired corners
};

// Preset 0 .. kCount - 1; false (and out left empty) outside that range.
bool Get(int index, SPreset& out);

} // namespace gradient_presets
