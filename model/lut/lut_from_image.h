#pragma once
// A LUT made from the colours of a picture: the tone distribution of each channel and the picture's
// prevailing hues become a look that can be laid over other pictures.
//
// The analysis always works on a 1000 x 1000 copy of the picture (16-bit RGB), so its cost is fixed:
// per channel a cumulative histogram gives n quantile levels Q[l] (the level at which the share l/(n-1)
// of the pixels is passed in the lower half of the table, reached in the upper half); the hues, weighted
// by saturation^0.1, fill 360 bins that a circular triangle-squared window of +-60 bins smooths into the
// hue weights S (0..1).
//
// The lattice (n^3 entries, red fastest) tones every point with the quantile curves raised to a gamma
// that follows the channel's median, then keeps the saturation of the hues the picture holds richly:
//   type 1  the toned colour;
//   type 2  the toned colour mixed towards its luma by 1 - S[hue]^0.25;
//   type 3  as type 2, with the complementary hue's weight when that is larger.
// The selected types are averaged; none selected gives a black lattice.
//
// Per-pixel and per-point work runs in bands on the engine's task pool and gives the same result for
// any number of workers.
#include <QSize>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace lut_from_image {

constexpr int kWorkSide = 1000;                         // the analysed copy is kWorkSide x kWorkSide
constexpr int kWorkPixels = kWorkSide * kWorkSide;
constexpr int64_t kThumbnailBytes = 4000000;            // the ARGB thumbnail buffer
constexpr int64_t kThumbnailPixels = kThumbnailBytes / 4;
constexpr int kHueBins = 360;

// The look types, combinable.
enum EType : int { eType1 = 1, eType2 = 2, eType3 = 4 };

struct SAnalysis {
    int n = 0;                                // lattice size the quantiles were made for
    std::array<std::vector<int>, 3> quantile; // per channel n levels 0..65536
    std::array<float, kHueBins> hueWeight{};  // smoothed, 0..1
};

// Analyses pixelCount RGB48 pixels for a lattice of size n (2..64).
SAnalysis Analyse(const uint16_t* rgb, int pixelCount, int n);

// Fills 3 n^3 floats with the look of the analysis for the type set (EType bits).
void BuildLattice(const SAnalysis& analysis, int types, float* lattice);

// The LUT's title for an image path: the file name without its last extension ("holiday.photo.jpg" gives
// "holiday.photo"); a name without a dot stays whole; empty when the path names no file.
QString TitleOfPath(const QString& path);

// The thumbnail size for a picture of width x height on a screen whose class value is 80 (small), 150
// (medium) or 250 (large): the picture's aspect at height value / 2 + 120, grown and shrunk in steps of
// 1/10000. A picture so wide that the thumbnail would not fit the ARGB buffer keeps the height and is cut
// to the widest width that fits.
QSize ThumbnailSize(int width, int height, int screenClassValue);

}  // namespace lut_from_image
