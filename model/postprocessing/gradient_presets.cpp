#include "model/postprocessing/gradient_presets.h"

namespace gradient_presets {
namespace {

void set(float* s, float direction, float sx, float sy, float softness, float exponent, float cx, float cy) {
    const float v[kShapeValues] = {direction, sx, sy, softness, exponent, 1.0f, cx, cy};
    for (int i = 0; i < kShapeValues; ++i)
        s[i] = v[i];
}

// Edge gradients grow from the border inwards: a larger reach comes with a softer exponent.
constexpr float kEdgeReach[4] = {1.0f, 0.75f, 0.5f, 0.25f};
constexpr float kEdgeExponent[4] = {0.9f, 0.8f, 0.7f, 0.6f};
// Corner gradients: size, softness, exponent.
constexpr float kCorner[4][3] = {{1.0f, 0.3f, 0.5f}, {0.85f, 0.2f, 0.4f}, {0.7f, 0.1f, 0.3f}, {0.6f, 0.1f, 0.2f}};
// Centred ellipses of the third family: size, softness, exponent.
constexpr float kEllipse[4][3] = {{0.5f, 0.3f, 1.0f}, {0.4f, 0.2f, 0.9f}, {0.3f, 0.1f, 0.8f}, {0.2f, 0.0f, 0.7f}};
// Centred ellipses of the fourth family: size, softness (exponent 0.1).
constexpr float kSoftEllipse[4][2] = {{0.65f, 0.3f}, {0.55f, 0.2f}, {0.45f, 0.1f}, {0.35f, 0.0f}};
// Bands and round ellipses: the added shapes shrink, their cut-out twins grow.
constexpr float kBand[4] = {0.5f, 0.4f, 0.3f, 0.2f};
constexpr float kRound[4] = {0.8f, 0.65f, 0.5f, 0.35f};
// Paired corners.
constexpr float kPair[4] = {1.0f, 0.9f, 0.8f, 0.7f};

} // namespace

bool Get(int index, SPreset& out) {
    out = SPreset{};
    if (index < 0 || index >= kCount)
        return false;
    const int group = index / 4;
    const int i = index % 4;
    // Groups whose second half runs the first half's values backwards (the opposite border or the cut-out
    // twin) read their row from the end.
    const int up = i;
    const int down = 3 - i;
    float* s0 = out.shapes[0];
    out.shapeCount = 1;
    switch (group) {
    case 0: set(s0, 1, 1, kEdgeReach[up], 0.1f, kEdgeExponent[up], 0.5f, 0); break;
    case 1: set(s0, 1, 1, kEdgeReach[down], 0.1f, kEdgeExponent[down], 0.5f, 1); break;
    case 2: set(s0, 1, kEdgeReach[up], 1, 0.1f, kEdgeExponent[up], 0, 0.5f); break;
    case 3: set(s0, 1, kEdgeReach[down], 1, 0.1f, kEdgeExponent[down], 1, 0.5f); break;
    case 4: set(s0, 1, kCorner[up][0], kCorner[up][0], kCorner[up][1], kCorner[up][2], 0, 0); break;
    case 5: set(s0, 1, kCorner[down][0], kCorner[down][0], kCorner[down][1], kCorner[down][2], 1, 0); break;
    case 6: set(s0, 1, kCorner[up][0], kCorner[up][0], kCorner[up][1], kCorner[up][2], 0, 1); break;
    case 7: set(s0, 1, kCorner[down][0], kCorner[down][0], kCorner[down][1], kCorner[down][2], 1, 1); break;
    case 8: set(s0, 1, 1, kBand[up], 0.1f, 0.8f, 0.5f, 0.5f); break;
    case 9: set(s0, 2, 1, kBand[down], 0.1f, 0.8f, 0.5f, 0.5f); break;
    case 10: set(s0, 1, kBand[up], 1, 0.1f, 0.8f, 0.5f, 0.5f); break;
    case 11: set(s0, 2, kBand[down], 1, 0.1f, 0.8f, 0.5f, 0.5f); break;
    case 12: set(s0, 1, kRound[up], kRound[up], 0.1f, 0.5f, 0.5f, 0.5f); break;
    case 13: set(s0, 2, kRound[down], kRound[down], 0.1f, 0.5f, 0.5f, 0.5f); break;
    case 14: set(s0, 1, kEllipse[up][0], kEllipse[up][0], kEllipse[up][1], kEllipse[up][2], 0.5f, 0.5f); break;
    case 15:
        set(s0, 2, kEllipse[down][0], kEllipse[down][0], kEllipse[down][1], kEllipse[down][2], 0.5f, 0.5f);
        break;
    case 16: set(s0, 1, kSoftEllipse[up][0], kSoftEllipse[up][0], kSoftEllipse[up][1], 0.1f, 0.5f, 0.5f); break;
    case 17:
        set(s0, 2, kSoftEllipse[down][0], kSoftEllipse[down][0], kSoftEllipse[down][1], 0.1f, 0.5f, 0.5f);
        break;
    default: {
        // Paired opposite corners, added (groups 18 and 20) or cut out (19 and 21), on the falling diagonal
        // first and the rising one second.
        const float direction = (group == 18 || group == 20) ? 1.0f : 2.0f;
        const float size = kPair[up];
        const bool rising = group >= 20;
        set(s0, direction, size, size, 0.5f, 0.0f, rising ? 1.0f : 0.0f, 0);
        set(out.shapes[1], direction, size, size, 0.5f, 0.0f, rising ? 0.0f : 1.0f, 1);
        out.shapeCount = 2;
        break;
    }
    }
    return true;
}

} // namespace gradient_presets
