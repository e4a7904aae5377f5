#pragma once
// Rows of an 8-bit picture stretched over the image, read a chunk of image columns at a time for the row
// loops of the texture overlays. The row half of the taps is blended once for every picture sample the
// chunk touches; then each image column blends its two neighbours horizontally. The integer steps and
// their order are those of MP_StretchSample8, so every sample is the same; where both weights are
// non-negative (positions at or right of the first texel) every product stays inside 32 bits: a vertical
// blend is at most 65280, and the horizontal terms sum to at most 16384 x 65280.

#include <bit>
#include <cstdint>

#include "engine/ops/structure/stretchtaps.h"

// Image columns per chunk, and the vertical blends a chunk can hold (in samples, three per picture column).
constexpr int MP_STRETCH_CHUNK = 256;
constexpr int MP_STRETCH_SPAN = 3 * 2048;

// Work memory of one chunk, on the band's stack.
struct MP_StretchChunk {
    int vertical[MP_STRETCH_SPAN];
    int texel[3 * MP_STRETCH_CHUNK];  // texel[3 i + c]: channel c of image column x0 + i on the 16-bit scale
};

// True when every column half has a non-negative weight, so the chunk reads hold (checked once per run).
bool MP_StretchColumnsForward(const MP_StretchTaps* columns, int width);

// Reads image columns x0 .. x0 + n - 1 (n 1 .. MP_STRETCH_CHUNK) of the row with taps `row` (weight at least
// 0) into chunk.texel, all three channels or, with `channel` 0..2, that one alone; returns how many were
// read, fewer than n when their picture samples would not fit into chunk.vertical (never fewer than one).
// `columns` must satisfy MP_StretchColumnsForward.
int MP_StretchReadChunk(const unsigned char* picture, const MP_StretchTaps& row, const MP_StretchTaps* columns,
                        int x0, int n, MP_StretchChunk& chunk, int channel = -1);

// a where c holds, else b, chosen by bit masks for the chunk loops: both values are computed whatever c
// is, so the compiler keeps such a loop free of branches (it may not move a float operation that could
// trap behind a condition and then back in front of it).
inline float MP_StretchPick(bool c, float a, float b)
{
    const uint32_t m = 0u - static_cast<uint32_t>(c);
    return std::bit_cast<float>((std::bit_cast<uint32_t>(a) & m) | (std::bit_cast<uint32_t>(b) & ~m));
}

// Test switch: while on, the texture overlays read their pictures pixel by pixel, not by chunks, so a test
// can compare both paths bit for bit.
void MP_StretchSetPixelPathOnly(bool on);
bool MP_StretchPixelPathOnly();
