#pragma once
// The six-knot curves of the curve pickers: the two preset families with their eleven presets each, the
// strength and mirror steps, matching a curve against the presets, and the curve files (also the
// clipboard file "spline.ini" of the per-user folder). A curve here is the picker's 256 values, knot k at
// values 2k (x, input) and 2k + 1 (y, output, upwards).
#include <QString>

#include <functional>

class QWidget;

namespace curve_tools {

constexpr int kKnots = 6;
constexpr int kValues = 256;
constexpr int kPresets = 11;  // presets 1..11; list item 0 is the custom entry
// Knots closer than this in x are not allowed: the drag constraint and the curve-file rule.
constexpr float kKnotSpacing = 0.05f;

enum EFamily : int {
    eGRADATION = 0,  // output over input; neutral is the diagonal
    eEFFECT = 1,     // strength of an effect over the brightness; neutral is the flat line y = 1
};

// The 256 values of preset index (1..11) of a family; points 6..127 are (0, 0). Null for any other
// family or index.
const float* Preset(int family, int index);
// The list key of item index (0..11) of a family ("eSplGradation custom", ...); null outside.
const char* PresetKey(int family, int index);
// The first preset 1..11 of the family whose 128 points all lie within 0.05 of the curve's, in x and in
// y; 0 when none does.
int MatchingPreset(int family, const float* values);

// Pushes the curve away from its neutral shape by a tenth of each knot's distance from it, with one
// common step for all knots, shortened so that no knot leaves 0..1.
void Increase(int family, float* values);
// Pulls each knot a tenth of the way towards the neutral shape.
void Decrease(int family, float* values);
// Left to right: knot i becomes (1 - x, y) of knot 5 - i, so the knots stay in x order.
void MirrorHorizontal(float* values);
// Upside down: every knot's y becomes 1 - y.
void MirrorVertical(float* values);

// Writes knots 0..5 under "x1", "y1" ... "x6", "y6" as single-precision float values and prints
// "x1: <x> - y1: <y>" and so on. False when the file could not be written whole (the old file then stays
// as it was) or a link or special file stands in its place.
bool WriteFile(const QString& path, const float* values);

enum EReadResult : int {
    eREAD_CHANGED = 0,   // at least one complete knot was read and the curve is valid
    eREAD_NOTHING = 1,   // no knot had both keys (also a missing file): nothing changes
    eREAD_REFUSED = 2,   // a value is not a finite number, the file is too large, or the knots cannot be
                         // spaced: nothing changes
};
// Reads the knots that have both keys over the curve's own. Values are clamped to 0..1, the knots sorted
// by x, the first put at x 0 and the last at x 1; knots closer than kKnotSpacing in x refuse the file.
EReadResult ReadFile(const QString& path, float* values);

// The largest curve file read (bytes); a curve file holds twelve numbers.
constexpr qint64 kMaxFileBytes = 64 * 1024;

// ---- The curve-file dialogs
// Start folder: the remembered "lastDialogPath" of the per-user folder, replaced by the options' presets
// folder when that is set, else the per-user folder. A chosen file's folder is remembered only while no
// presets folder is set. The result is empty when the dialog was cancelled.
QString OpenCurveFileName(QWidget* parent);
QString SaveCurveFileName(QWidget* parent);

// Tests answer the dialogs: (save, title, start path, filter) -> chosen path. An empty hook shows the
// real dialogs.
using DialogHook = std::function<QString(bool save, const QString& title, const QString& start,
                                         const QString& filter)>;
void SetDialogHook(DialogHook hook);

}  // namespace curve_tools
