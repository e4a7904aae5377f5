#pragma once
// Hald images: a colour lattice stored as an ordinary picture. A Hald image of level L is a square of
// L^3 pixels a side holding r = L^2 points per channel; pixel (x, y) has the number i = y * L^3 + x and
// stands for the point with red level i mod r, green level (i div r) mod r and blue level i div r^2, so
// red changes fastest, as in the program's lattices. Inside the picture, with t = L:
//   red = x mod r,  green = (y mod t) t + x div r,  blue = y div t.
// In the identity image level k of r is trunc(k / (r - 1) x 65536), clamped to 65535.
//
// Three levels are used: 5 (25 points, 125 pixels a side), 8 (64 points, 512) and 16 (256 points,
// 4096). Reading makes a lattice of 25, 64 and 64 points: the 256-point picture is sampled at the levels
// trunc(k / 63 x 255), k = 0..63.
#include <cstdint>

namespace hald {

// The side of the Hald picture of r points per channel (25, 64 or 256); 0 for any other r.
int SideOfPoints(int points);
// The lattice size a picture of that width and height reads into (25 or 64); 0 when it is no Hald
// picture the program reads (not square, or not 125, 512 or 4096 pixels a side).
int LatticeSizeOfPicture(int width, int height);

// Fills the identity Hald picture of r points (side x side x 3 values, RGB48), in row bands.
void FillIdentity(int points, uint16_t* picture);

// Reads a Hald picture (RGB48, side x side) into a lattice of LatticeSizeOfPicture(side, side) points,
// each channel v / 65535 clamped to 0..1. Returns that size, 0 (lattice untouched) for another picture.
int ReadLattice(const uint16_t* picture, int width, int height, float* lattice);

}  // namespace hald
