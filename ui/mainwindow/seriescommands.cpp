/*
 * Computes the values, lookup tables, masks, measures and report text of the series commands.
 * Pixel work follows one pattern: the function checks its arguments, fills a job struct on its own
 * stack and passes it with a row-band function to MP_MT_RunBands. The job and its buffers are used
 * or released right after that call, so the call must not return before the bands are done. In the
 * analysis, MostDetailedWindow supplies a rectangle of the kind RegionSharpness measures, and the
 * flags derived from the measures are what AnalysisReport and DeactivateFlagged read from
 * SMeasured.
 */
#include "ui/mainwindow/seriescommands.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/tasks.h"
#include "engine/ops/masks/grey16.h"
#include "model/model_services.h"

namespace series_commands {

namespace {

// The gammas at both ends of a series: darkest belongs to the first image, brightest to the last.
// A gamma above 1 darkens, one below 1 brightens.
struct SGammaRange {
    int rangeEV;
    float darkest, brightest;
};
constexpr SGammaRange kGammaRanges[] = {{1, 2.0f, 0.5f}, {2, 3.0f, 0.35f}, {4, 4.0f, 0.25f}, {6, 6.0f, 0.12f}};

// Place of image i in the series from 0 to 1. A series of one image gives 0 instead of dividing by
// zero, so it gets the darkest setting.
float Position(int n, int i) { return n > 1 ? float(i) / float(n - 1) : 0.0f; }

struct STableBand {
    const uint16_t* table;
    const uint16_t* source;
    uint16_t* destination;
    int width;
};

void TableBand(TaskFuncParams t)
{
    const auto* job = static_cast<const STableBand*>(t.shared);
    const size_t row = size_t(job->width) * 3;
    for (int y = t.first_row; y < t.end_row; ++y) {
        const uint16_t* s = job->source + size_t(y) * row;
        uint16_t* d = job->destination + size_t(y) * row;
        // Each value depends only on the one at its own position, so source and destination may be
        // the same buffer.
        for (size_t x = 0; x < row; ++x) d[x] = job->table[s[x]];
    }
}

}  // namespace

// Example: n = 5 and rangeEV = 2 give -2, -1, 0, 1 and 2; SeriesExposureControl turns the -1 of i
// = 1 into 0.45.
float SeriesExposureValue(int n, int rangeEV, int i)
{
    return -float(rangeEV) + 2.0f * float(rangeEV) * Position(n, i);
}

float SeriesExposureControl(int n, int rangeEV, int i) { return 0.5f + SeriesExposureValue(n, rangeEV, i) / 20.0f; }

float SeriesGamma(int n, int rangeEV, int i)
{
    // A range that is not in the table uses the values of 1 EV.
    SGammaRange range = kGammaRanges[0];
    for (const SGammaRange& r : kGammaRanges)
        if (r.rangeEV == rangeEV) range = r;
    // The root moves quickly away from the darkest gamma. With n = 5, rangeEV = 2 and i = 1 the
    // position 0.25 becomes g = 0.5, so the gamma is 0.5 x 3 + 0.5 x 0.35 = 1.675.
    const float g = std::pow(Position(n, i), 0.5f);
    return (1.0f - g) * range.darkest + g * range.brightest;
}

QString SeriesFileName(const QString& path, int i)
{
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    const QString base = dot >= 0 ? path.left(dot) : path;
    const QString extension = dot >= 0 ? path.mid(dot + 1) : QString();
    // The number is padded to at least two digits, not cut to them: "a.tif" gives "a_01.tif" for i
    // = 0 and "a_100.tif" for i = 99.
    return QStringLiteral("%1_%2.%3").arg(base).arg(i + 1, 2, 10, QLatin1Char('0')).arg(extension);
}

// The caller provides room for 65536 entries, one for each 16-bit value, which is why TableBand
// can index without a range check. Example: gamma 2 maps 32768 to 16384.
void BuildGammaTable(double gamma, uint16_t* table)
{
    for (int k = 0; k < 65536; ++k) table[k] = uint16_t(std::pow(double(k) / 65535.0, gamma) * 65535.0);
}

void ApplyChannelTable(const uint16_t* table, const uint16_t* source, uint16_t* destination, int width, int height)
{
    if (table == nullptr || source == nullptr || destination == nullptr || width <= 0 || height <= 0) return;
    STableBand job{table, source, destination, width};
    MP_MT_RunBands(TableBand, MP_MT_Task(&job), height);
}

namespace {

// Shared by two passes that read it differently: for SoftenBand a is the grown one-channel copy
// and x the mix, for GreenBand a is the three-channel picture and mode the rule. The field a pass
// does not use is set to 0.
struct SMaskMix {
    const uint16_t* a;
    uint16_t* mask;
    int width;
    float x;
    int mode;
};

// Example: x = 0.25 with a grown value of 40000 and a mask value of 20000 gives 10000 + 15000 =
// 25000. The clamp matters for x outside 0..1, because converting a float beyond the 16-bit range
// is undefined.
void SoftenBand(TaskFuncParams t)
{
    const auto* job = static_cast<const SMaskMix*>(t.shared);
    const float keep = 1.0f - job->x;
    for (int y = t.first_row; y < t.end_row; ++y) {
        const uint16_t* grown = job->a + size_t(y) * size_t(job->width);
        uint16_t* m = job->mask + size_t(y) * size_t(job->width);
        for (int i = 0; i < job->width; ++i)
            m[i] = uint16_t(std::clamp(float(grown[i]) * job->x + float(m[i]) * keep, 0.0f, 65535.0f));
    }
}

void GreenBand(TaskFuncParams t)
{
    const auto* job = static_cast<const SMaskMix*>(t.shared);
    for (int y = t.first_row; y < t.end_row; ++y) {
        // The + 1 starts at the green value of the first pixel; steps of 3 then stay on green.
        const uint16_t* picture = job->a + size_t(y) * size_t(job->width) * 3 + 1;
        uint16_t* m = job->mask + size_t(y) * size_t(job->width);
        for (int i = 0; i < job->width; ++i) {
            const uint16_t g = picture[size_t(i) * 3];
            m[i] = job->mode == 0 ? g : job->mode == 1 ? std::max(m[i], g) : std::min(m[i], g);
        }
    }
}

}  // namespace

// The dilate works in place, so it gets a copy and the mask keeps the original values for the mix.
// A null mask or an empty size also returns false.
bool SoftenMaskEdge(uint16_t* mask, int width, int height, float x)
{
    if (mask == nullptr || width <= 0 || height <= 0) return false;
    uint16_t* grown = AllocPixels(width, height, 1);
    if (grown == nullptr) return false;
    std::copy(mask, mask + size_t(width) * size_t(height), grown);
    MP_MT_CalcSPGrey16Dilate(1, width, height, grown);
    SMaskMix job{grown, mask, width, x, 0};
    MP_MT_RunBands(SoftenBand, MP_MT_Task(&job), height);
    FreePixels(grown);
    return true;
}

void CombineGreenIntoMask(const uint16_t* picture, uint16_t* mask, int width, int height, int mode)
{
    if (picture == nullptr || mask == nullptr || width <= 0 || height <= 0 || mode < 0 || mode > 2) return;
    SMaskMix job{picture, mask, width, 0.0f, mode};
    MP_MT_RunBands(GreenBand, MP_MT_Task(&job), height);
}

float UnusedThreshold(int candidates)
{
    // The lower bound of 1 keeps zero candidates from dividing by zero. Example: 4 candidates give
    // about 327.7.
    return 655.35f / std::max(1.0f, std::sqrt(float(candidates)));
}

int LuminanceFlag(double luminance, const SAnalysisThresholds& th)
{
    int flag = 0;
    // The half limit is tested first, since a very dark value is below both limits. With the
    // default limits 0.005 gives -2, 0.015 gives -1, 0.92 gives 1 and 0.96 gives 2.
    if (luminance < 0.5 * th.dark)
        flag = -2;
    else if (luminance < th.dark)
        flag = -1;
    if (luminance > (th.bright + 1.0) / 2.0)
        flag = 2;
    else if (luminance > th.bright)
        flag = 1;
    return flag;
}

int LuminanceFindings(double luminance, const SAnalysisThresholds& th)
{
    return (luminance < th.dark ? 1 : 0) + (luminance > th.bright ? 1 : 0);
}

int SharpnessFlag(const std::vector<double>& sharpness, int k, float t)
{
    constexpr double kMeasurable = 0.001;
    const int count = int(sharpness.size());
    if (k < 0 || k >= count) return 0;
    const double s = sharpness[size_t(k)];
    const bool previous = k >= 1 && sharpness[size_t(k - 1)] > kMeasurable;
    const bool next = k + 1 < count && sharpness[size_t(k + 1)] > kMeasurable;
    // At least one measurable neighbour is required here, because the test below lets a missing
    // one pass; without this line an isolated exposure would be flagged as blurred.
    if (s <= kMeasurable || (!previous && !next)) return 0;
    const auto sharper = [&](double previousFactor, double nextFactor) {
        return (!previous || sharpness[size_t(k - 1)] > previousFactor * s) &&
               (!next || sharpness[size_t(k + 1)] > nextFactor * s);
    };
    // The stricter test comes first, as its cases also pass the weaker one. Example with t = 0.25
    // and s = 0.4: neighbours 0.52 and 0.48 exceed 0.5 and 0.475, giving 2; 0.46 and 0.43 exceed
    // only 0.45 and 0.425, giving 1.
    if (sharper(1.0 + t, 1.0 + 0.75 * t)) return 2;
    if (sharper(1.0 + 0.5 * t, 1.0 + 0.25 * t)) return 1;
    return 0;
}

// With 12 flagged entries 0..4 and 7..11 are listed; up to 10 entries nothing is left out.
bool ReportListsEntry(int l, int flagged) { return l < 5 || l >= flagged - 5; }

namespace {

// Window bounds along one axis: band k of 8 widened by half a band on both sides, clamped.
void WindowBounds(int size, int k, int& from, int& to)
{
    // Example for size 800: band 0 covers 0..150, band 3 covers 250..450 and band 7 covers
    // 650..800.
    const int band = size / 8;
    from = std::clamp(k * size / 8 - band / 2, 0, size);
    to = std::clamp((k + 1) * size / 8 + band / 2, 0, size);
}

struct SDetailRows {
    const uint16_t* detail;
    int width;
    int x0[8], x1[8];
    uint64_t* sums;  // 8 per row: the row's detail over each window column
};

// Each row writes only its own eight sums, so the bands need no lock.
void DetailRowBand(TaskFuncParams t)
{
    const auto* job = static_cast<const SDetailRows*>(t.shared);
    for (int y = t.first_row; y < t.end_row; ++y) {
        const uint16_t* row = job->detail + size_t(y) * size_t(job->width);
        for (int j = 0; j < 8; ++j) {
            uint64_t sum = 0;
            for (int x = job->x0[j]; x < job->x1[j]; ++x) sum += row[x];
            job->sums[size_t(y) * 8 + size_t(j)] = sum;
        }
    }
}

}  // namespace

void MostDetailedWindow(const uint16_t* detail, int width, int height, int& x0, int& x1, int& y0, int& y1)
{
    if (detail == nullptr || width <= 0 || height <= 0) return;
    // Per row the sums over the eight window columns (row bands on the pool), then the windows from them.
    std::vector<uint64_t> sums(size_t(height) * 8);
    SDetailRows job{detail, width, {}, {}, sums.data()};
    // The column bounds must be filled in before the bands run, which read them from the job.
    for (int j = 0; j < 8; ++j) WindowBounds(width, j, job.x0[j], job.x1[j]);
    MP_MT_RunBands(DetailRowBand, MP_MT_Task(&job), height);
    double best = 0.0;
    for (int k = 0; k < 8; ++k) {
        int wy0 = 0, wy1 = 0;
        WindowBounds(height, k, wy0, wy1);
        for (int j = 0; j < 8; ++j) {
            uint64_t sum = 0;
            for (int y = wy0; y < wy1; ++y) sum += sums[size_t(y) * 8 + size_t(j)];
            const int wx0 = job.x0[j], wx1 = job.x1[j];
            // Below 8 pixels along an axis some windows are empty; the lower bound of 1 then
            // avoids a division by zero.
            const double value = double(sum) / 65535.0 / double(std::max(1, (wx1 - wx0) * (wy1 - wy0)));
            // On equal means the first window stays, counted from the top left along the rows.
            if (value > best) {
                best = value;
                x0 = wx0;
                x1 = wx1;
                y0 = wy0;
                y1 = wy1;
            }
        }
    }
}

namespace {

// The sharpness sums of one band of sampled rows; the bands are fixed in number so the sums, added in
// band order, do not depend on the number of workers.
constexpr int kSharpnessBands = 64;

// Input and results of the sharpness pass. Each band writes only the sum and weight at its own
// index, so no lock is needed.
struct SSharpnessJob {
    const uint16_t* image;
    const uint16_t* detail;
    int width, height, x0, x1, y0, step;
    double sum[kSharpnessBands];
    double weights[kSharpnessBands];
};

void SharpnessBand(TaskFuncParams t)
{
    auto* job = static_cast<SSharpnessJob*>(t.shared);
    const int width = job->width, height = job->height;
    const auto rgb = [&](int x, int y) {
        const uint16_t* p = job->image + (size_t(y) * size_t(width) + size_t(x)) * 3;
        return double(p[0]) + double(p[1]) + double(p[2]);
    };
    double sum = 0.0, weights = 0.0;
    for (int r = t.first_row; r < t.end_row; ++r) {
        // r counts sampled rows, not image rows, so it is scaled by the step and offset by the
        // region's top.
        const int y = job->y0 + r * job->step;
        for (int x = job->x0; x < job->x1; x += job->step) {
            const double a = rgb(x, y);
            double d = 0.0;
            // The neighbours are always one pixel away, whatever the step; at the image border the
            // clamp repeats the edge pixels.
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (dx != 0 || dy != 0)
                        d += std::fabs(rgb(std::clamp(x + dx, 0, width - 1), std::clamp(y + dy, 0, height - 1)) - a);
            // The factors average the summed differences over three channels and eight neighbours.
            const double contrast = d / 65535.0 * 0.33333 * 0.125;
            const double brightness = std::max(0.00001, a / 65535.0);
            const double weight = double(job->detail[size_t(y) * size_t(width) + size_t(x)]) / 65535.0;
            // A pixel outside the limits adds neither value nor weight, so it does not pull the
            // mean down.
            if (brightness > 0.05 && brightness < 0.95) {
                sum += contrast / brightness * weight;
                weights += weight;
            }
        }
    }
    job->sum[t.band_index] = sum;
    job->weights[t.band_index] = weights;
}

}  // namespace

double RegionSharpness(const uint16_t* image, const uint16_t* detail, int width, int height, int x0, int x1, int y0,
                       int y1)
{
    if (image == nullptr || detail == nullptr || width <= 0 || height <= 0) return 0.0;
    const int64_t pixels = int64_t(width) * height;
    const int step = pixels < 1000000 ? 1 : pixels < 5000000 ? 2 : pixels < 10000000 ? 3 : pixels < 20000000 ? 4 : 5;
    // The arrays start at zero, so a band that gets no rows adds nothing to the totals.
    SSharpnessJob job{image, detail, width, height, std::max(0, x0), std::min(x1, width), std::max(0, y0), step, {}, {}};
    // Rounded up so that the last partial step is sampled too: rows 10 to 19 with step 3 give 4
    // rows, 10, 13, 16 and 19.
    const int rows = std::max(0, (std::min(y1, height) - job.y0 + step - 1) / step);
    MP_MT_RunBands(SharpnessBand, MP_MT_Task(&job), rows, kSharpnessBands);
    double sum = 0.0, weights = 0.0;
    for (int b = 0; b < kSharpnessBands; ++b) {
        sum += job.sum[b];
        weights += job.weights[b];
    }
    // Below a total weight of 1 the sum is not scaled up, so a region with hardly any detail stays
    // low and one with none gives 0.
    return sum / std::max(1.0, weights);
}

QString AnalysisReport(const std::vector<SMeasured>& measured, int activeMeasured, int findings)
{
    const auto tr = [](const char* key) { return QCoreApplication::translate("HDRMainWindow", key); };
    const QString br = QStringLiteral("<br/>"), hr = QStringLiteral("<hr>");
    QString report = tr("Belichtungsreihenanalyse: Einleitung") + br + hr;
    // A single active image ends the report here, even when there are findings.
    if (activeMeasured == 1) return report + br + tr("Belichtungsreihenanalyse: Nur 1 Bild aktiv") + br + hr;
    if (findings == 0) {
        return report + br +
               tr("Belichtungsreihenanalyse: Es wurden keine Auffälligkeiten in den aktiven Bildern der "
                  "Belichtungsreihe gefunden.") +
               br + hr;
    }
    // Indexed by flag + 2, so -2 is entry 0 and 2 is entry 4. The flags must stay within the
    // ranges given in SMeasured.
    static const char* const kLuminance[] = {"Belichtungsreihenanalyse: Lum -2", "Belichtungsreihenanalyse: Lum -1",
                                             "", "Belichtungsreihenanalyse: Lum 1",
                                             "Belichtungsreihenanalyse: Lum 2"};
    static const char* const kSharpness[] = {"", "Belichtungsreihenanalyse: Sharp 1",
                                             "Belichtungsreihenanalyse: Sharp 2"};
    // The total is needed before the first entry is written, because ReportListsEntry finds the
    // last five from it.
    int flagged = 0;
    for (const SMeasured& m : measured) flagged += (m.luminanceFlag != 0 || m.sharpnessFlag != 0) ? 1 : 0;
    int l = 0;
    bool gapWritten = false;
    for (const SMeasured& m : measured) {
        if (m.luminanceFlag == 0 && m.sharpnessFlag == 0) continue;
        if (ReportListsEntry(l, flagged)) {
            report += br + QStringLiteral("<b>") + tr("Belichtungsreihenanalyse: BildNr") +
                      QStringLiteral(": %1 - ").arg(m.index + 1) + m.fileName + QStringLiteral("</b>") + br +
                      QStringLiteral("-> ");
            if (m.luminanceFlag != 0) report += tr(kLuminance[m.luminanceFlag + 2]);
            if (m.luminanceFlag != 0 && m.sharpnessFlag != 0) report += QStringLiteral(", ");
            if (m.sharpnessFlag != 0) report += tr(kSharpness[m.sharpnessFlag]);
            report += br;
        } else if (!gapWritten) {
            report += QStringLiteral("<br/>.<br/>.<br/>");
            gapWritten = true;
        }
        // Entries left out are counted too; otherwise the last five would never be reached.
        ++l;
    }
    return report + hr + br + tr("Belichtungsreihenanalyse: mind. 1 Bild aktiv") + br;
}

int DeactivateFlagged(std::vector<SMeasured>& measured, bool luminance, bool sharpness, int reference)
{
    int deactivated = 0;
    // Points into the vector, which must not be resized while it is in use.
    SMeasured* nearest = nullptr;
    for (SMeasured& m : measured) {
        const bool chosen = (luminance && m.luminanceFlag != 0) || (sharpness && m.sharpnessFlag != 0);
        if (!chosen || !m.active) continue;
        m.active = false;
        ++deactivated;
        if (nearest == nullptr || std::abs(m.index - reference) < std::abs(nearest->index - reference)) nearest = &m;
    }
    const bool anyActive = std::any_of(measured.begin(), measured.end(), [](const SMeasured& m) { return m.active; });
    // nearest is null when this call deactivated nothing, so a series that was already inactive
    // stays so. The returned count still includes the exposure activated again: three flagged out
    // of three return 3 with one active.
    if (!anyActive && nearest != nullptr) nearest->active = true;
    return deactivated;
}

}  // namespace series_commands
