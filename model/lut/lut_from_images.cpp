/*
 * Steps through the picture files of a folder and learns a colour lattice from two pictures of
 * equal size. For the lattice, Start must come first; FirstPass and ExposurePasses then run
 * PassBand over bands of rows, each band adding to integer sums of its own, and AddBands merges
 * these into the object's totals. Fill spreads colour to points that no pixel reached, and Result
 * divides sum by weight. The band sums are one static store shared by every CDifferenceLattice, so
 * passes of two objects must not overlap.
 */
#include "model/lut/lut_from_images.h"

#include <QDir>
#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/settings/calc.h"
#include "engine/core/tasks.h"

namespace lut_from_images {

const QStringList& ImagePatterns()
{
    static const QStringList patterns = {
        "*.jpg", "*.jpeg", "*.jif", "*.jxr", "*.hdp", "*.wdp", "*.tif", "*.tiff", "*.tif32", "*.png", "*.jp2",
        "*.bmp", "*.psd", "*.pcx", "*.tga", "*.pcd", "*.ppm", "*.koa", "*.iff", "*.lbm", "*.pict", "*.pct",
        "*.pic", "*.sgi", "*.exr", "*.hdr", "*.pfm", "*.dng", "*.cr2", "*.cr3", "*.crw", "*.raf", "*.fff",
        "*.3fr", "*.iiq", "*.kdc", "*.dcr", "*.mrw", "*.nef", "*.nrw", "*.nrf", "*.orf", "*.rw2", "*.raw",
        "*.rwl", "*.pef", "*.x3f", "*.srw", "*.sr2", "*.srf", "*.arw"};
    return patterns;
}

QString BrowseImage(const QString& current, int step)
{
    const QString folder = current.left(current.lastIndexOf(QLatin1Char('/'))) + QLatin1Char('/');
    QStringList files = QDir(folder).entryList(ImagePatterns(), QDir::Files, QDir::Name);
    // Puts the names in QString's case-sensitive order, so "B.jpg" comes before "a.jpg"; stepping
    // follows this order.
    files.sort();
    if (files.isEmpty()) return QString();
    int position = 0;
    for (int i = 0; i < files.size(); ++i)
        if (folder + files[i] == current) position = i;
    position += step;
    // Wrapping goes to the opposite end and not by remainder: with 5 files, position 1 and step -3
    // give -2, which becomes 4, the last file.
    if (position < 0) position = int(files.size()) - 1;
    if (position >= files.size()) position = 0;
    return folder + files[position];
}

int RowStep(int64_t pixels)
{
    static const struct {
        int64_t upTo;
        int step;
    } steps[] = {{10000000, 1},  {40000000, 2},  {90000000, 3},  {160000000, 4},
                 {250000000, 6}, {360000000, 7}, {490000000, 8}, {640000000, 9}};
    // The first limit that holds the count wins, so the table must stay in ascending order. A 6000
    // x 4000 picture has 24 million pixels, passes the first limit and gets step 2.
    for (const auto& s : steps)
        if (pixels <= s.upTo) return s.step;
    return 10;
}

namespace {

constexpr int kN = kDifferenceSize;

// Per band: colour sums r, g, b and the weight of each point, as exact integers. Kept between runs
// (grow-only, GUI thread) so a repeated run does not touch fresh memory.
struct SBandSums {
    std::vector<std::vector<uint64_t>> sums;
    std::vector<std::vector<uint64_t>> weights;
};

// Zeroes the first `bands` sets; 0 only hands the sets over.
SBandSums& BandSums(int bands)
{
    static SBandSums s;
    if (int(s.sums.size()) < bands) {
        s.sums.resize(size_t(bands));
        s.weights.resize(size_t(bands));
    }
    for (int b = 0; b < bands; ++b) {
        // Once a set has its size, assign only overwrites it. One set takes 8 MiB: 3 x 64^3 sums
        // and 64^3 weights of 8 bytes each.
        s.sums[size_t(b)].assign(size_t(3) * kPoints, 0);
        s.weights[size_t(b)].assign(size_t(kPoints), 0);
    }
    return s;
}

// Lattice coordinate of a 16-bit level in the first pass: trunc(v / 65535 x 63) in single precision.
const std::array<uint8_t, 65536>& FirstPassCoordinates()
{
    // Workers may ask for the table at the same moment; the initialisation of a local static runs
    // once while the others wait. Level 1040 gives 0.9998 and so 0, level 1041 gives 1, and only
    // 65535 reaches 63.
    static const std::array<uint8_t, 65536> table = [] {
        std::array<uint8_t, 65536> t{};
        for (int v = 0; v < 65536; ++v) t[size_t(v)] = uint8_t(float(v) / 65535.0f * 63.0f);
        return t;
    }();
    return table;
}

struct SPassShared {
    const uint16_t* unprocessed;
    const uint16_t* processed;
    int width;
    int step;       // rows of the exposure passes: 0, step, 2 step, ...
    int rowOffset;  // added to the band's rows (index of the first exposure row of a chunk)
    bool exposure;
    SBandSums* bands;
};

void PassBand(TaskFuncParams t)
{
    const auto& s = *static_cast<const SPassShared*>(t.shared);
    // The band index picks the set, so bands that run side by side write to separate memory and
    // need no lock.
    uint64_t* sums = s.bands->sums[size_t(t.band_index)].data();
    uint64_t* weights = s.bands->weights[size_t(t.band_index)].data();
    const size_t rowValues = size_t(3) * size_t(s.width);
    if (!s.exposure) {
        const auto& coordinate = FirstPassCoordinates();
        for (int y = t.first_row; y < t.end_row; ++y) {
            const uint16_t* u = s.unprocessed + size_t(y) * rowValues;
            const uint16_t* p = s.processed + size_t(y) * rowValues;
            for (int x = 0; x < s.width; ++x, u += 3, p += 3) {
                const int i = coordinate[u[0]] + kN * (coordinate[u[1]] + kN * coordinate[u[2]]);
                sums[3 * i] += p[0];
                sums[3 * i + 1] += p[1];
                sums[3 * i + 2] += p[2];
                ++weights[i];
            }
        }
        return;
    }
    // Pixels in pairs (x, x + 1) for even x < width - 1: the last column of an odd width is left out.
    const int columns = s.width - (s.width & 1);
    for (int k = t.first_row + s.rowOffset; k < t.end_row + s.rowOffset; ++k) {
        const size_t y = size_t(k) * size_t(s.step);
        const uint16_t* u0 = s.unprocessed + y * rowValues;
        const uint16_t* p0 = s.processed + y * rowValues;
        // 26 values of c. The products fit 32 bits: 255 x 65535 is about 16.7 million. A full
        // level of 65535 becomes 1279 at c = 5 and lands on coordinate 1; at c = 255 it becomes
        // 65279 and lands on 62, so coordinate 63 is reached by the first pass alone.
        for (uint32_t c = 5; c <= 255; c += 10) {
            const uint16_t* u = u0;
            const uint16_t* p = p0;
            for (int x = 0; x < columns; ++x, u += 3, p += 3) {
                const uint32_t r = (63u * ((c * u[0]) >> 8)) >> 16;
                const uint32_t g = (63u * ((c * u[1]) >> 8)) >> 16;
                const uint32_t b = (63u * ((c * u[2]) >> 8)) >> 16;
                const size_t i = r + kN * (g + kN * b);
                sums[3 * i] += (c * p[0]) >> 8;
                sums[3 * i + 1] += (c * p[1]) >> 8;
                sums[3 * i + 2] += (c * p[2]) >> 8;
                ++weights[i];
            }
        }
    }
}

// At most 4 bands, which also caps the band sums at 32 MiB, and no more bands than rows.
int BandCount(int rows) { return std::clamp(std::min(MP_UI_GetThreadCount(), 4), 1, std::max(1, rows)); }

}  // namespace

// The weights begin at zero, and Result divides by them, so Start has to run before anything is
// read out.
CDifferenceLattice::CDifferenceLattice() : m_Sum(size_t(3) * kPoints, 0.0), m_Weight(size_t(kPoints), 0.0) {}

void CDifferenceLattice::Start()
{
    for (int b = 0; b < kN; ++b)
        for (int g = 0; g < kN; ++g)
            for (int r = 0; r < kN; ++r) {
                const int i = Index(r, g, b);
                m_Sum[size_t(3 * i)] = 0.25 * double(float(r) / 63.0f);
                m_Sum[size_t(3 * i + 1)] = 0.25 * double(float(g) / 63.0f);
                m_Sum[size_t(3 * i + 2)] = 0.25 * double(float(b) / 63.0f);
                // A quarter keeps an unreached point below the threshold of 1 that Fill tests,
                // while a single pixel lifts it to 1.25.
                m_Weight[size_t(i)] = 0.25;
            }
}

void CDifferenceLattice::AddBands(int bands)
{
    // The argument must be 0 here: a band count would zero the sums that the bands have just
    // gathered.
    const SBandSums& acc = BandSums(0);
    for (int b = 0; b < bands; ++b) {
        const auto& s = acc.sums[size_t(b)];
        const auto& w = acc.weights[size_t(b)];
        for (size_t i = 0; i < size_t(kPoints); ++i) {
            if (w[i] == 0) continue;
            m_Weight[i] += double(w[i]);
            for (size_t c = 0; c < 3; ++c) m_Sum[3 * i + c] += double(s[3 * i + c]);
        }
    }
}

void CDifferenceLattice::FirstPass(const uint16_t* unprocessed, const uint16_t* processed, int width, int height)
{
    if (unprocessed == nullptr || processed == nullptr || width <= 0 || height <= 0) return;
    const int bands = BandCount(height);
    SPassShared shared{unprocessed, processed, width, 1, 0, false, &BandSums(bands)};
    MP_MT_RunBands(&PassBand, MP_MT_Task(&shared), height, bands);
    AddBands(bands);
}

void CDifferenceLattice::ExposurePasses(const uint16_t* unprocessed, const uint16_t* processed, int width,
                                        int height, const std::function<void(float)>& progress)
{
    if (unprocessed == nullptr || processed == nullptr || width <= 0 || height <= 0) return;
    const int step = RowStep(int64_t(width) * height);
    // Rounded up so that row 0 and the last reachable row both count: height 4000 with step 3
    // gives 1334 rows, the last at 1333 x 3 = 3999, still inside the picture.
    const int rows = (height + step - 1) / step;  // rows 0, step, 2 step, ... below height
    const int bands = BandCount(rows);
    // The sums are zeroed once, before the chunks, and merged once after them, so every chunk adds
    // to the same sets. A set that a short chunk leaves unused adds nothing.
    SPassShared shared{unprocessed, processed, width, step, 0, true, &BandSums(bands)};
    // All 26 passes of a row run while the row is in the cache; the rows go in chunks so progress can be
    // told between them.
    constexpr int kChunks = 26;
    for (int chunk = 0; chunk < kChunks; ++chunk) {
        // The 64-bit product keeps the split from overflowing. With fewer than 26 rows some chunks
        // are empty (10 rows: chunk 0 covers 0 to 0); they launch nothing but still report
        // progress.
        const int first = int(int64_t(rows) * chunk / kChunks);
        const int end = int(int64_t(rows) * (chunk + 1) / kChunks);
        if (end > first) {
            shared.rowOffset = first;
            MP_MT_RunBands(&PassBand, MP_MT_Task(&shared), end - first, std::min(bands, end - first));
        }
        if (progress) progress(float(chunk + 1) / float(kChunks));
    }
    AddBands(bands);
}

// Works in place, so a round carries colour at least one point further in each direction. No point
// lies more than 63 steps from another, so 64 rounds fill the whole lattice once a single point
// was hit; without a hit the first round changes nothing and 0 is returned.
int CDifferenceLattice::Fill(int rounds)
{
    int filledRounds = 0;
    for (int round = 0; round < rounds; ++round) {
        bool filled = false;
        for (int r = 0; r < kN; ++r)
            for (int g = 0; g < kN; ++g)
                for (int b = 0; b < kN; ++b) {
                    const int i = Index(r, g, b);
                    if (m_Weight[size_t(i)] >= 1.0) continue;
                    double total[3] = {0.0, 0.0, 0.0};
                    int count = 0;
                    for (int dr = std::max(0, r - 1); dr <= std::min(kN - 1, r + 1); ++dr)
                        for (int dg = std::max(0, g - 1); dg <= std::min(kN - 1, g + 1); ++dg)
                            for (int db = std::max(0, b - 1); db <= std::min(kN - 1, b + 1); ++db) {
                                const int j = Index(dr, dg, db);
                                const double w = m_Weight[size_t(j)];
                                if (w < 1.0) continue;
                                for (int c = 0; c < 3; ++c) total[c] += m_Sum[size_t(3 * j + c)] / w;
                                ++count;
                            }
                    if (count == 0) continue;
                    // Stores the sum of the means with their count as weight, so that sum / weight
                    // stays the colour as it is for hit points: neighbours of mean 10000 and 20000
                    // give 30000 with weight 2, that is 15000. The count is at least 1, so the
                    // point now serves its own neighbours too.
                    for (int c = 0; c < 3; ++c) m_Sum[size_t(3 * i + c)] = total[c];
                    m_Weight[size_t(i)] = double(count);
                    filled = true;
                }
        if (!filled) break;  // nothing changed: no later round can fill anything either
        ++filledRounds;
    }
    return filledRounds;
}

void CDifferenceLattice::Result(float* lattice) const
{
    for (size_t i = 0; i < size_t(kPoints); ++i)
        for (size_t c = 0; c < 3; ++c)
            lattice[3 * i + c] = std::clamp(float(m_Sum[3 * i + c] / m_Weight[i] * (1.0 / 65535.0)), 0.0f, 1.0f);
}

}  // namespace lut_from_images
