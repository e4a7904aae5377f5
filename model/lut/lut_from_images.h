#pragma once
// LUTs made from pictures on disk and in memory: stepping through the picture files of a folder, and
// the 64-point lattice that turns the unprocessed picture of a series into its processed result, so the
// LUT alone can carry the look.
//
// The difference lattice. Every point starts with the colour sum 0.25 x (its own colour, 0..1) and the
// weight 0.25, so a point that nothing reaches still leans towards the identity. Then:
//   first pass      every unprocessed pixel picks the point trunc(channel / 65535 x 63) and adds the
//                   processed pixel (0..65535) with weight 1;
//   exposure passes for C = 5, 15, ..., 255 both pictures are darkened to C/256 in integers
//                   (S' = C S >> 8), the point is (63 S') >> 16, and the darkened processed pixel is added:
//                   this teaches the lattice the darker colours. Only every s-th row is read (s grows with
//                   the pixel count, see RowStep) and pixels in pairs (x, x + 1) for even x < w - 1, so the
//                   last column of an odd width is left out;
//   filling         64 rounds over the lattice (red outermost, blue innermost): a point with a weight
//                   below 1 takes the mean of the mean colours of its hit neighbours (the 3 x 3 x 3 cube
//                   around it, itself included), points filled earlier in the round counting already;
//   result          colour sum / weight / 65535, clamped to 0..1.
// The sums are exact integers per band, so the result does not depend on the number of workers.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

namespace lut_from_images {

constexpr int kDifferenceSize = 64;
constexpr int kPoints = kDifferenceSize * kDifferenceSize * kDifferenceSize;

// The 51 file patterns of the pictures a folder is browsed for.
const QStringList& ImagePatterns();

// The picture path after current in its folder, step files on (-1 previous, 0 the same, 1 next),
// wrapping at both ends. The folder is current's up to its last "/"; its picture files are sorted by
// name. Empty when the folder holds no picture file. A current path that is not among them counts as the
// first file.
QString BrowseImage(const QString& current, int step);

// The row step of the exposure passes for a picture of that many pixels.
int RowStep(int64_t pixels);

class CDifferenceLattice {
public:
    CDifferenceLattice();

    // Start values (see above).
    void Start();
    // The first pass over width x height pixels of both pictures (RGB48, the same size).
    void FirstPass(const uint16_t* unprocessed, const uint16_t* processed, int width, int height);
    // The 26 exposure passes; progress(share done, 0..1) is called on the calling thread 26 times.
    void ExposurePasses(const uint16_t* unprocessed, const uint16_t* processed, int width, int height,
                        const std::function<void(float)>& progress = {});
    // Fills the points with a weight below 1; returns the number of rounds that filled anything.
    int Fill(int rounds = 64);
    // The 64-point lattice (3 x 64^3 floats).
    void Result(float* lattice) const;

    // Point (r, g, b) as index r + 64 g + 4096 b.
    static int Index(int r, int g, int b) { return r + kDifferenceSize * (g + kDifferenceSize * b); }
    double weight(int index) const { return m_Weight[size_t(index)]; }
    double sum(int index, int channel) const { return m_Sum[size_t(3 * index + channel)]; }

private:
    // Adds the per-band integer sums of the last launch.
    void AddBands(int bands);

    std::vector<double> m_Sum;     // 3 per point
    std::vector<double> m_Weight;  // 1 per point
};

}  // namespace lut_from_images
