#pragma once
// The image steps of the tileable texture maker: a 1024 x 1024 16-bit RGB image (A) is made seamless with
// the help of one scratch image (B) of the same size, so that copies laid side by side show no edge.
//
// Methods: "Symmetrie" blends every column with its mirror column and every row with its mirror row;
// "Radial" keeps a central disc and lets the half-rolled copy take over towards the corners; "StencilCopy"
// rolls the edges into the middle, hides the seam cross with circular patches cloned from well-matching
// places, rolls back and repairs the two pairs of edge midpoints. Blends use 14-bit integer weights.
#include <cstdint>
#include <functional>
#include <vector>

namespace tileable {

constexpr int kSide = 1024;
constexpr int kHalf = kSide / 2;
constexpr int kWeightOne = 16384;

enum EMethod : int { kNone = 0, kSymmetry = 1, kRadial = 2, kStencilCopy = 3 };

// Receives the fraction done of the maker's progress.
using Progress = std::function<void(float fraction)>;

// B(x, y) = A((x + 512 * rollX) mod 1024, (y + 512 * rollY) mod 1024).
void Roll(const uint16_t* a, uint16_t* b, bool rollX, bool rollY);
// The weight of column or row i in the mirror blend, of 16384.
int SymmetryWeight(int i);
// Horizontal pass A into B, then vertical pass B into A.
void Symmetry(uint16_t* a, uint16_t* b, const Progress& progress = {});
// A blended with its half-rolled copy (made in B).
void Radial(uint16_t* a, uint16_t* b);

// The placements along the middle cross for structure size s (fractions of the image size).
struct SPlacements {
    std::vector<float> x, y, radius, sourceX, sourceY;
    int Count() const { return int(x.size()); }
    void Add(float px, float py, float r);
};
// n = min(100, int(1.5 / s * 0.5)) pairs zig-zagging along both middle lines.
SPlacements CrossPlacements(float s);
// The whole "StencilCopy" method; returns the number of stencils placed (the cross plus two edge repairs).
int StencilCopy(uint16_t* a, uint16_t* b, float s, const Progress& progress = {});

// Five passes of the soft contrast operator over A, wrapping at the left and right edges.
void EvenBrightness(uint16_t* a);

// Applies a method to A (B is scratch); returns the number of stencils placed.
int MatchEdges(uint16_t* a, uint16_t* b, int method, float s, const Progress& progress = {});

}  // namespace tileable
