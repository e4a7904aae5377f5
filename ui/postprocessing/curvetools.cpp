// Curve presets, strength and mirror steps, preset matching and curve files of the curve pickers.
#include "ui/postprocessing/curvetools.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>
#include <QVariant>

#include <algorithm>
#include <array>
#include <cmath>
#include <iostream>

#include "platform/inifile.h"

#include "gui/base/program.h"
#include "model/loading/dialog_memory.h"
#include "ui/options/optionswindow.h"

namespace curve_tools {

namespace {

// Knots (x, y) of the presets 1..11, y upwards.
constexpr float kPresetKnots[2][kPresets][2 * kKnots] = {
    {
        {0, 0, 0.2f, 0.2f, 0.4f, 0.4f, 0.6f, 0.6f, 0.8f, 0.8f, 1, 1},                // linear
        {0, 0, 0.2f, 0.27f, 0.4f, 0.52f, 0.6f, 0.74f, 0.8f, 0.9f, 1, 1},             // over exposed
        {0, 0, 0.2f, 0.08f, 0.4f, 0.2f, 0.6f, 0.39f, 0.8f, 0.7f, 1, 1},              // under exposed
        {0, 0, 0.2f, 0.26f, 0.4f, 0.45f, 0.6f, 0.55f, 0.8f, 0.75f, 1, 1},            // compress
        {0, 0, 0.2f, 0.1f, 0.4f, 0.35f, 0.6f, 0.65f, 0.8f, 0.9f, 1, 1},              // expand
        {0, 0, 0.2f, 0.4f, 0.4f, 0.49f, 0.6f, 0.51f, 0.8f, 0.6f, 1, 1},              // compress intense
        {0, 0.2f, 0.2f, 0, 0.4f, 0.3f, 0.6f, 0.7f, 0.8f, 1, 1, 0.8f},                // overexpand
        {0, 0, 0.2f, 0.2f, 0.4f, 0.4f, 0.6f, 0.65f, 0.8f, 0.88f, 1, 1},              // bright light
        {0, 0, 0.2f, 0.12f, 0.4f, 0.35f, 0.6f, 0.6f, 0.8f, 0.8f, 1, 1},              // deep shadow
        {0, 0, 0.2f, 0.16f, 0.27f, 0.33f, 0.73f, 0.67f, 0.8f, 0.84f, 1, 1},          // artwork
        {0, 1, 0.2f, 0.8f, 0.4f, 0.6f, 0.6f, 0.4f, 0.8f, 0.2f, 1, 0},                // inverted
    },
    {
        {0, 1, 0.2f, 1, 0.4f, 1, 0.6f, 1, 0.8f, 1, 1, 1},                            // flat
        {0, 0, 0.2f, 0.02f, 0.4f, 0.04f, 0.6f, 0.2f, 0.8f, 0.8f, 1, 1},              // lights
        {0, 0, 0.2f, 0.15f, 0.4f, 0.85f, 0.6f, 0.85f, 0.8f, 0.15f, 1, 0},            // midtones
        {0, 1, 0.2f, 0.8f, 0.4f, 0.2f, 0.6f, 0.04f, 0.8f, 0.02f, 1, 0},              // shadows
        {0, 1, 0.15f, 0.8f, 0.3f, 0.3f, 0.7f, 0.3f, 0.85f, 0.8f, 1, 1},              // extremes
        {0, 0, 0.2f, 0.1f, 0.4f, 0.35f, 0.6f, 0.65f, 0.8f, 0.9f, 1, 1},              // constant low
        {0, 1, 0.2f, 0.9f, 0.4f, 0.65f, 0.6f, 0.35f, 0.8f, 0.1f, 1, 0},              // cut extremes
        {0, 1, 0.2f, 1, 0.4f, 1, 0.6f, 1, 0.8f, 0.8f, 1, 0},                         // protect light
        {0, 0, 0.2f, 0.8f, 0.4f, 1, 0.6f, 1, 0.8f, 1, 1, 1},                         // protect shadow
        {0, 0, 0.2f, 0.8f, 0.4f, 1, 0.6f, 1, 0.8f, 0.8f, 1, 0},                      // protect light&shadow
        {0, 0.5f, 0.2f, 0.9f, 0.4f, 1, 0.6f, 1, 0.8f, 0.9f, 1, 0.5f},                // centered
    },
};

constexpr const char* kKeys[2][kPresets + 1] = {
    {"eSplGradation custom", "eSplGradation linear", "eSplGradation over exposed", "eSplGradation under exposed",
     "eSplGradation compress", "eSplGradation expand", "eSplGradation compress intense",
     "eSplGradation overexpand", "eSplGradation bright light", "eSplGradation deep shadow",
     "eSplGradation Artwork", "eSplGradation inverted"},
    {"eSplEffect custom", "eSplEffect flat", "eSplEffect lights", "eSplEffect midtones", "eSplEffect shadows",
     "eSplEffect extremes", "eSplEffect constant low", "eSplEffect cut extremes", "eSplEffect protect light",
     "eSplEffect protect shadow", "eSplEffect protect light&shadow", "eSplEffect centered"},
};

using PresetBlock = std::array<float, kValues>;

const std::array<std::array<PresetBlock, kPresets>, 2>& PresetBlocks()
{
    static const auto blocks = [] {
        std::array<std::array<PresetBlock, kPresets>, 2> b{};
        for (int f = 0; f < 2; ++f)
            for (int p = 0; p < kPresets; ++p)
                std::copy(std::begin(kPresetKnots[f][p]), std::end(kPresetKnots[f][p]), b[size_t(f)][size_t(p)].begin());
        return b;
    }();
    return blocks;
}

bool ValidFamily(int family) { return family == eGRADATION || family == eEFFECT; }

// Neutral output of knot (x, y) and the trial move of an increase: away from the diagonal for a
// gradation, down from the flat line y = 1 for an effect curve.
float Neutral(int family, float x) { return family == eGRADATION ? x : 1.0f; }

DialogHook& Hook()
{
    static DialogHook hook;
    return hook;
}

QString KeyX(int knot) { return QStringLiteral("x%1").arg(knot + 1); }
QString KeyY(int knot) { return QStringLiteral("y%1").arg(knot + 1); }

// A value read from a curve file: a finite number, or nothing.
bool ReadNumber(const QVariant& value, float& out)
{
    bool ok = false;
    const double d = value.toDouble(&ok);  // a stored float variant or a number written by hand
    if (!ok || !std::isfinite(d)) return false;
    out = float(std::clamp(d, 0.0, 1.0));
    return true;
}

}  // namespace

const float* Preset(int family, int index)
{
    if (!ValidFamily(family) || index < 1 || index > kPresets) return nullptr;
    return PresetBlocks()[size_t(family)][size_t(index - 1)].data();
}

const char* PresetKey(int family, int index)
{
    if (!ValidFamily(family) || index < 0 || index > kPresets) return nullptr;
    return kKeys[family][index];
}

int MatchingPreset(int family, const float* values)
{
    if (!ValidFamily(family)) return 0;
    for (int p = 1; p <= kPresets; ++p) {
        const float* preset = Preset(family, p);
        bool match = true;
        for (int i = 0; i < kValues && match; ++i) match = std::fabs(preset[i] - values[i]) <= kKnotSpacing;
        if (match) return p;
    }
    return 0;
}

void Increase(int family, float* values)
{
    // One step s for all knots keeps the curve's shape: every knot moves by the same fraction of its
    // distance d = y - neutral(x). A knot whose trial move y + 0.1 d leaves 0..1 shortens s to the
    // fraction that just reaches the border.
    float s = 0.1f;
    for (int k = 0; k < kKnots; ++k) {
        const float y = values[2 * k + 1];
        const float d = y - Neutral(family, values[2 * k]);
        const float t = y + 0.1f * d;
        if (t > 1.0f || t < 0.0f) s = std::min(s, 0.1f * (std::clamp(t, 0.0f, 1.0f) - y) / (t - y));
    }
    for (int k = 0; k < kKnots; ++k) {
        float& y = values[2 * k + 1];
        y = std::clamp(y + s * (y - Neutral(family, values[2 * k])), 0.0f, 1.0f);
    }
}

void Decrease(int family, float* values)
{
    for (int k = 0; k < kKnots; ++k) {
        float& y = values[2 * k + 1];
        y = std::clamp(y + 0.1f * (Neutral(family, values[2 * k]) - y), 0.0f, 1.0f);
    }
}

void MirrorHorizontal(float* values)
{
    float knots[2 * kKnots];
    std::copy(values, values + 2 * kKnots, knots);
    for (int k = 0; k < kKnots; ++k) {
        values[2 * k] = 1.0f - knots[2 * (kKnots - 1 - k)];
        values[2 * k + 1] = knots[2 * (kKnots - 1 - k) + 1];
    }
}

void MirrorVertical(float* values)
{
    for (int k = 0; k < kKnots; ++k) values[2 * k + 1] = 1.0f - values[2 * k + 1];
}

bool WriteFile(const QString& path, const float* values)
{
    const auto fill = [values](QSettings& settings) {
        for (int k = 0; k < kKnots; ++k) {
            const float x = values[2 * k];
            const float y = values[2 * k + 1];
            settings.setValue(KeyX(k), QVariant::fromValue(x));
            settings.setValue(KeyY(k), QVariant::fromValue(y));
            std::cout << "x" << k + 1 << ": " << x << " - y" << k + 1 << ": " << y << std::endl;
        }
        return true;
    };
    // Beside the old file, renamed over it only when whole; other keys of the file stay.
    return platform::WriteIniFile(path, fill, platform::EIniWrite::kUpdate);
}

EReadResult ReadFile(const QString& path, float* values)
{
    const QFileInfo info(path);
    if (!info.exists()) return eREAD_NOTHING;
    if (!info.isFile() || info.size() > kMaxFileBytes) return eREAD_REFUSED;
    QSettings settings(path, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError) return eREAD_REFUSED;

    float knots[2 * kKnots];
    std::copy(values, values + 2 * kKnots, knots);
    bool any = false;
    for (int k = 0; k < kKnots; ++k) {
        if (!settings.contains(KeyX(k)) || !settings.contains(KeyY(k))) continue;
        if (!ReadNumber(settings.value(KeyX(k)), knots[2 * k]) || !ReadNumber(settings.value(KeyY(k)), knots[2 * k + 1]))
            return eREAD_REFUSED;
        any = true;
    }
    if (!any) return eREAD_NOTHING;

    // The knots as the picker keeps them: ascending in x from 0 to 1, at least the drag spacing apart.
    std::array<std::pair<float, float>, kKnots> sorted;
    for (int k = 0; k < kKnots; ++k) sorted[size_t(k)] = {std::clamp(knots[2 * k], 0.0f, 1.0f), std::clamp(knots[2 * k + 1], 0.0f, 1.0f)};
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    sorted.front().first = 0.0f;
    sorted.back().first = 1.0f;
    constexpr float kSlack = 1e-4f;  // presets written as floats sit exactly on the spacing
    for (int k = 1; k < kKnots; ++k)
        if (sorted[size_t(k)].first - sorted[size_t(k - 1)].first < kKnotSpacing - kSlack) return eREAD_REFUSED;
    for (int k = 0; k < kKnots; ++k) {
        values[2 * k] = sorted[size_t(k)].first;
        values[2 * k + 1] = sorted[size_t(k)].second;
    }
    return eREAD_CHANGED;
}

// ---- Dialogs

void SetDialogHook(DialogHook hook) { Hook() = std::move(hook); }

namespace {

QString Translated(const char* key) { return QCoreApplication::translate("HDRMainWindow", key); }

QString PresetsFolder()
{
    const HDROptionsWindow* options = HDROptionsWindow::instance();
    return options != nullptr ? options->presetPath() : QString();
}

QString CurveFileDialog(QWidget* parent, bool save)
{
    const QString user = Program::UserDataFolder();
    const QString presets = PresetsFolder();
    QString start = dialog_memory::GetLastDialogValue(user, QLatin1String(dialog_memory::kDialogPathKey));
    if (!presets.isEmpty()) start = presets;
    if (start.isEmpty()) start = user;
    const QString filter = Translated("Kuvendatei") + QStringLiteral(" (*.ini)");
    const QString title = Translated(save ? "Kurvendatei speichern" : "Kurvendatei einladen");
    const QString startPath = save ? start + QLatin1Char('/') + Translated("My Curve") : start;

    QString chosen;
    if (Hook())
        chosen = Hook()(save, title, startPath, filter);
    else if (save)
        chosen = QFileDialog::getSaveFileName(parent, title, startPath, filter);
    else
        chosen = QFileDialog::getOpenFileName(parent, title, startPath, filter);
    if (!chosen.isEmpty() && presets.isEmpty())
        dialog_memory::SetLastDialogValue(user, chosen, QLatin1String(dialog_memory::kDialogPathKey), true);
    return chosen;
}

}  // namespace

QString OpenCurveFileName(QWidget* parent) { return CurveFileDialog(parent, false); }
QString SaveCurveFileName(QWidget* parent) { return CurveFileDialog(parent, true); }

}  // namespace curve_tools
