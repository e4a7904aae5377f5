#pragma once
// The benchmark window's panorama ":/images/Benchmark1.png", drawn by the texture generator from its own
// noise: a sky with a sun and thin clouds, three ranges of hills, a lake mirroring them and a row of
// coloured posts at the shore, so every operator the benchmark animates finds edges, gradients and colour.
// Plain C++ and the standard library only, like the texture drawing.

#include <cstdint>
#include <vector>

namespace texgen {

constexpr int kPanoramaWidth = 3840;
constexpr int kPanoramaHeight = 768;

// kPanoramaWidth x kPanoramaHeight opaque pixels of three 8-bit samples (red, green, blue), rows top to
// bottom.
std::vector<uint8_t> DrawPanorama();

// 64-bit FNV-1a of 8-bit samples.
uint64_t Fingerprint(const std::vector<uint8_t>& samples);

}  // namespace texgen
