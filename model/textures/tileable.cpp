/*
 * Makes a square 16-bit RGB image tile by mixing it with, or patching it from, copies of itself.
 * MatchEdges picks the way, and each way works on the same two buffers: A holds the image and
 * receives the result, B is overwritten as scratch. The patching way uses Roll to bring the
 * borders into the middle of B, lets CrossPlacements lay out the patches and PlaceStencils search
 * and paste them, then rolls back into A. EvenBrightness stands apart: it needs no scratch, but
 * switches a global engine mode while it runs.
 */
#include "model/textures/tileable.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/params.h"
#include "engine/core/settings/record.h"
#include "engine/ops/merge/stencil.h"
#include "model/model_services.h"

namespace tileable {

namespace {

constexpr size_t Index(int x, int y) { return (size_t(y) * kSide + size_t(x)) * 3; }

// w must stay within 0..16384, or the unsigned remainder wraps. The sum then peaks at 65535 *
// 16384, which fits 32 bits, and w = 16384 returns p exactly.
inline uint16_t Blend(uint16_t p, uint16_t q, int w)
{
    return uint16_t((uint32_t(p) * uint32_t(w) + uint32_t(q) * uint32_t(kWeightOne - w)) >> 14);
}

}  // namespace

// Rolling twice along the same axis restores the image, since 512 + 512 = 1024, so StencilCopy
// rolls back with the same flags. The buffers must not overlap, as source pixels would be
// overwritten before they are read.
void Roll(const uint16_t* a, uint16_t* b, bool rollX, bool rollY)
{
    const int dx = rollX ? kHalf : 0;
    const int dy = rollY ? kHalf : 0;
    for (int y = 0; y < kSide; ++y) {
        const int sy = (y + dy) % kSide;
        for (int x = 0; x < kSide; ++x) {
            const size_t from = Index((x + dx) % kSide, sy);
            const size_t to = Index(x, y);
            b[to] = a[from];
            b[to + 1] = a[from + 1];
            b[to + 2] = a[from + 2];
        }
    }
}

// Columns 0, 512 and 1023 give 8192, 16384 and 8554: the two outermost columns become nearly equal
// mixes of each other, while the middle keeps its own pixels.
int SymmetryWeight(int i)
{
    const float span = i < kHalf ? float(i) : float(kSide - i);
    return int((0.5f + 0.5f * std::sqrt(span / float(kHalf))) * float(kWeightOne));
}

void Symmetry(uint16_t* a, uint16_t* b, const Progress& progress)
{
    // The result goes to B because the mirror column must still be unblended when it is read.
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const int w = SymmetryWeight(x);
            const size_t p = Index(x, y), q = Index(kSide - 1 - x, y);
            for (int c = 0; c < 3; ++c) b[p + c] = Blend(a[p + c], a[q + c], w);
        }
    if (progress) progress(0.6f);
    for (int y = 0; y < kSide; ++y) {
        const int w = SymmetryWeight(y);
        for (int x = 0; x < kSide; ++x) {
            const size_t p = Index(x, y), q = Index(x, kSide - 1 - y);
            for (int c = 0; c < 3; ++c) a[p + c] = Blend(b[p + c], b[q + c], w);
        }
    }
}

void Radial(uint16_t* a, uint16_t* b)
{
    constexpr float kPi = 3.14159265358979f;
    Roll(a, b, true, true);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const float dx = float(kHalf - x);
            const float dy = float(kHalf - y);
            // Distance in half sides: 0 at the centre, 1 at the middle of an edge, about 1.41 in a
            // corner.
            const float d = std::sqrt(dx * dx + dy * dy) / float(kHalf);
            float angle = std::atan2(std::fabs(dy) / float(kHalf), dx / float(kHalf));
            if (angle < 0.0f)
                angle = 0.0f;
            else if (angle > kPi / 2.0f)
                angle = kPi - angle;
            // t is 1 on the axes and 0 on the diagonals, so the exponent below runs from 0.15 to
            // 1.5. At d = 0.75 the base is 0.5, and A keeps about 90% on an axis but 35% on a
            // diagonal.
            const float t = std::fabs(kPi / 4.0f - angle) / (kPi / 4.0f);
            const float base = d < 0.5f ? 1.0f : (d <= 1.0f ? (1.0f - d) * 2.0f : 0.0f);
            const int w = std::clamp(int(std::pow(base, 1.5f - 1.35f * t) * float(kWeightOne)), 0, kWeightOne);
            const size_t p = Index(x, y);
            for (int c = 0; c < 3; ++c) a[p + c] = Blend(a[p + c], b[p + c], w);
        }
}

void SPlacements::Add(float px, float py, float r)
{
    // The five lists must stay equally long, since they go to the engine as parallel arrays; -1
    // holds the place of a source until the search writes it.
    x.push_back(px);
    y.push_back(py);
    radius.push_back(r);
    sourceX.push_back(-1.0f);
    sourceY.push_back(-1.0f);
}

SPlacements CrossPlacements(float s)
{
    SPlacements placements;
    // s must be positive. s = 0.1 gives int(7.5) = 7 pairs; above 0.75 no pair is left and the
    // list stays empty.
    const int n = std::min(100, int(1.5f / s * 0.5f));
    const float h = float(n) / 2.0f;
    for (int k = 0; k < n; ++k) {
        // The offset changes side with each k and is widest midway: for s = 0.1 it is 0 at k = 0
        // and about 0.013 at k = 3, while t runs from 0.08 to 0.92.
        const float a = 0.15f * s * (1.0f - std::fabs(h - float(k)) / h) * (k % 2 == 1 ? 1.0f : -1.0f);
        const float t = 0.8f * s + (1.0f - 1.6f * s) * float(k) / float(std::max(n - 1, 1));
        placements.Add(0.5f + a, t, s);
        placements.Add(t, 0.5f - a, s);
    }
    return placements;
}

namespace {

// Finds the sources of every placement in b and pastes them into b.
void PlaceStencils(SPlacements& p, uint16_t* b, const std::function<void(int done)>& found)
{
    // Every search finishes before the single paste below, so no patch is matched against pixels
    // that an earlier patch replaced.
    for (int i = 0; i < p.Count(); ++i) {
        MP_SetStencilMatchType(100);
        MP_StencilFindBestMatch(1.0f, p.Count(), i, p.x.data(), p.y.data(), p.radius.data(), kSide, kSide, b,
                                &p.sourceX[size_t(i)], &p.sourceY[size_t(i)]);
        if (found) found(i + 1);
    }
    MP_StencilApply(p.Count(), p.x.data(), p.y.data(), p.radius.data(), p.sourceX.data(), p.sourceY.data(), kSide,
                    kSide, b, b);
}

}  // namespace

int StencilCopy(uint16_t* a, uint16_t* b, float s, const Progress& progress)
{
    const auto post = [&](float f) {
        if (progress) progress(f);
    };
    post(0.5f);
    Roll(a, b, true, true);
    SPlacements cross = CrossPlacements(s);
    const int n = cross.Count();
    PlaceStencils(cross, b, [&](int done) { post(0.5f + float(done) * 0.28f / float(n)); });
    Roll(b, a, true, true);
    int placed = n;
    // The middles of the top and bottom edges, then of the left and right edges.
    for (const bool vertical : {true, false}) {
        // In the full roll these midpoints lay on B's border, at the ends of the cross. Rolling
        // along one axis only brings each pair to the centre, where one patch covers it.
        Roll(a, b, !vertical, vertical);
        SPlacements middle;
        middle.Add(0.5f, 0.5f, s);
        PlaceStencils(middle, b, [&](int) { post(vertical ? 0.79f : 0.8f); });
        Roll(b, a, !vertical, vertical);
        placed += middle.Count();
    }
    return placed;
}

void EvenBrightness(uint16_t* a)
{
    const int panorama = MP_UI_GetPanoramaMode();
    // The mode is global to the engine, so the caller's value is put back after the last pass.
    // Each pass works in place on the previous result, with strength falling from 1.0 to 0.2.
    MP_UI_SetPanoramaMode(1);
    for (int pass = 0; pass < 5; ++pass) {
        MP_Params params;
        InitModelParams(params, 1.0f);
        params.p[0][0] = 1.0f - float(pass) / 5.0f;
        params.p[1][0] = 0.46f;
        SetFlatCurve(params, 2);
        SetPlainLayer(params, 3);
        RunModelKernel("MP_calcPixelSoftContrast", kSide, kSide, a, a, &params);
    }
    MP_UI_SetPanoramaMode(panorama);
}

int MatchEdges(uint16_t* a, uint16_t* b, int method, float s, const Progress& progress)
{
    // kNone and unknown methods leave A untouched. Only kStencilCopy uses s.
    switch (method) {
    case kSymmetry: Symmetry(a, b, progress); return 0;
    case kRadial: Radial(a, b); return 0;
    case kStencilCopy: return StencilCopy(a, b, s, progress);
    default: return 0;
    }
}

}  // namespace tileable
