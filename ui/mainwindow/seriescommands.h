#pragma once
// The rules of the main window's series commands, free of widgets so that they can be checked and
// measured on their own: the bracketed series made from one image, the significance threshold of unused
// images, and the judgements of the series analysis.
#include <QString>
#include <cstdint>
#include <vector>

namespace series_commands {

// ---- Series from one image

// Exposure value of image i of n over the range -R .. +R EV: -R + 2R i / (n - 1).
float SeriesExposureValue(int n, int rangeEV, int i);
// The exposure operator's "Belichtung" control for it (0..1 spans -10 .. +10 EV): 0.5 + EV / 20.
float SeriesExposureControl(int n, int rangeEV, int i);
// Gamma of image i: with g = sqrt(i / (n - 1)), (1 - g) N + g M, where N (darkest) and M (brightest) are
// 2 / 0.5, 3 / 0.35, 4 / 0.25 and 6 / 0.12 for the ranges of 1, 2, 4 and 6 EV.
float SeriesGamma(int n, int rangeEV, int i);
// path without its extension + "_" + the two-digit number i + 1 + "." + the extension.
QString SeriesFileName(const QString& path, int i);
// table[k] = trunc((k / 65535)^gamma x 65535) for the 65536 levels.
void BuildGammaTable(double gamma, uint16_t* table);
// Every channel of every pixel looked up in the table, in row bands on the task pool.
void ApplyChannelTable(const uint16_t* table, const uint16_t* source, uint16_t* destination, int width,
                       int height);

// ---- Mask generators

// Softens the edge of a generated mask: a copy grown by one pass of the engine's grey dilate is mixed in,
// mask = trunc(clamp(copy x + mask (1 - x), 0, 65535)) for every pixel, in row bands. False (mask
// unchanged) when the copy cannot be allocated.
bool SoftenMaskEdge(uint16_t* mask, int width, int height, float x);
// Combines the green channel of an RGB48 picture of the mask's size into the mask: mode 0 writes it,
// 1 keeps the larger, 2 the smaller value; other modes change nothing.
void CombineGreenIntoMask(const uint16_t* picture, uint16_t* mask, int width, int height, int mode);

// ---- Unused images

// 655.35 / max(1, sqrt(n)) with the root in single precision: the measure below which one of n
// candidates adds nothing to the merge.
float UnusedThreshold(int candidates);

// ---- Series analysis

struct SAnalysisThresholds {
    float tolerance = 0.25f;  // sharpness tolerance t
    float dark = 0.02f;       // dark limit d
    float bright = 0.9f;      // bright limit b
};
// -2 very dark (L < d / 2), -1 dark (L < d), 2 very bright (L > (b + 1) / 2), 1 bright (L > b), else 0.
// Both a dark and a bright finding cannot happen for d < b; a bright one is reported when both do.
int LuminanceFlag(double luminance, const SAnalysisThresholds& thresholds);
// How many findings LuminanceFlag's luminance gives (0, 1, or 2 for the odd case of both sides).
int LuminanceFindings(double luminance, const SAnalysisThresholds& thresholds);
// Sharpness flag of measured exposure k among the sharpness values S (-1 where not measured): 2 blurred
// when every neighbour with S > 0.001 is sharper by 1 + t (previous) and 1 + 0.75 t (next), 1 slightly
// blurred by 1 + 0.5 t and 1 + 0.25 t, else 0. Without a measurable own value or neighbour 0.
int SharpnessFlag(const std::vector<double>& sharpness, int k, float tolerance);
// Whether the report writes flagged entry l (0-based) of `flagged`: the first five and the last five.
bool ReportListsEntry(int l, int flagged);

// The most detailed of 8 x 8 overlapping windows of a detail plane (each window one eighth of the image
// widened by half an eighth on every side, clamped): the window with the strictly largest mean detail
// value / 65535 replaces x0, x1, y0, y1; best starts at 0, so a plane without detail keeps the rectangle.
void MostDetailedWindow(const uint16_t* detail, int width, int height, int& x0, int& x1, int& y0, int& y1);

// Sum over the sampled pixels of [x0, x1) x [y0, y1) of local contrast per brightness weighted by the
// detail plane, divided by max(1, the weight sum). The step is 1 below 1 MP, 2 below 5 MP, 3 below 10 MP,
// 4 below 20 MP, else 5.
double RegionSharpness(const uint16_t* image, const uint16_t* detail, int width, int height, int x0, int x1,
                       int y0, int y1);

// One measured exposure of the analysis (every exposure that is not synthetic, in series order).
struct SMeasured {
    int index = 0;          // in the series
    QString fileName;
    double sharpness = -1.0;
    double luminance = -1.0;
    int luminanceFlag = 0;  // -2 .. 2
    int sharpnessFlag = 0;  // 0 .. 2
    bool active = true;
};
// The HTML report of the analysis. activeMeasured: measured exposures that are active; findings: the
// luminance and sharpness findings.
QString AnalysisReport(const std::vector<SMeasured>& measured, int activeMeasured, int findings);
// Clears the active state of the measured exposures whose chosen flags are set (luminance, sharpness or
// both) and which are active. When none stays active, the deactivated one nearest to reference (the
// first on a tie) is active again. Returns how many were deactivated.
int DeactivateFlagged(std::vector<SMeasured>& measured, bool luminance, bool sharpness, int reference);

}  // namespace series_commands
