// Curve tools: presets, strength and mirror steps, preset matching, curve files from anywhere (refused or
// clamped and ordered), the clipboard file and the curve-file dialogs' start folder.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <array>
#include <vector>

#include "gui/kit/buttons.h"
#include "gui/kit/edits.h"
#include "model/loading/dialog_memory.h"
#include "ui/options/optionswindow.h"
#include "ui/postprocessing/curvetools.h"
#include "ui/postprocessing/positionpicker.h"

namespace {

using Curve = std::array<float, curve_tools::kValues>;

Curve PresetCurve(int family, int index)
{
    Curve c{};
    const float* p = curve_tools::Preset(family, index);
    std::copy(p, p + curve_tools::kValues, c.begin());
    return c;
}

// A temporary home, so the per-user folder and its ini files are the test's own.
class HomeScope {
public:
    HomeScope() : m_Old(qgetenv("HOME")) { qputenv("HOME", m_Home.path().toUtf8()); QDir(m_Home.path()).mkpath(QStringLiteral("Quorrel 2 Pro")); }
    ~HomeScope() { qputenv("HOME", m_Old); }
    QString path(const QString& name) const { return m_Home.filePath(name); }
    QString userFolder() const { return m_Home.path() + QStringLiteral("/Quorrel 2 Pro/"); }

private:
    QTemporaryDir m_Home;
    QByteArray m_Old;
};

void WriteIni(const QString& path, const QString& text)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text.toUtf8());
}

TEST(CurveTools, StrengthStepsKeepTheShapeAndStayInRange)
{
    using namespace curve_tools;
    // Linear gradation: every knot is on the diagonal, nothing to push or pull.
    for (auto step : {&Increase, &Decrease}) {
        Curve c = PresetCurve(eGRADATION, 1);
        step(eGRADATION, c.data());
        EXPECT_EQ(c, PresetCurve(eGRADATION, 1));
    }
    // Over exposed: no trial leaves 0..1, so every knot moves a tenth of its distance from the diagonal.
    Curve over = PresetCurve(eGRADATION, 2);
    Increase(eGRADATION, over.data());
    const Curve before = PresetCurve(eGRADATION, 2);
    for (int k = 0; k < kKnots; ++k) {
        const float x = before[2 * k], y = before[2 * k + 1];
        EXPECT_NEAR(over[2 * k + 1], y + 0.1f * (y - x), 1e-6f) << k;
        EXPECT_FLOAT_EQ(over[2 * k], x);
    }
    EXPECT_NEAR(over[7], 0.754f, 1e-6f);
    // Effect "lights": knot 0 at (0, 0) would go to -0.1, so the common step is 0 and nothing moves.
    Curve lights = PresetCurve(eEFFECT, 2);
    Increase(eEFFECT, lights.data());
    EXPECT_EQ(lights, PresetCurve(eEFFECT, 2));
    // Decrease pulls an effect curve a tenth of the way up to the flat line.
    Curve shadows = PresetCurve(eEFFECT, 4);
    Decrease(eEFFECT, shadows.data());
    EXPECT_NEAR(shadows[5], 0.2f + 0.1f * 0.8f, 1e-6f);
}

TEST(CurveTools, MirroringTwiceRestoresEveryPreset)
{
    for (int family : {0, 1}) {
        for (int index = 1; index <= curve_tools::kPresets; ++index) {
            const Curve original = PresetCurve(family, index);
            for (auto mirror : {&curve_tools::MirrorHorizontal, &curve_tools::MirrorVertical}) {
                Curve c = original;
                mirror(c.data());
                mirror(c.data());
                // 1 - (1 - v) in single precision is v within one rounding step.
                for (int i = 0; i < curve_tools::kValues; ++i)
                    ASSERT_NEAR(c[size_t(i)], original[size_t(i)], 1e-7f) << family << " " << index << " " << i;
            }
        }
    }
    // Left-right keeps the knots ascending in x.
    Curve c = PresetCurve(1, 5);
    curve_tools::MirrorHorizontal(c.data());
    for (int k = 1; k < curve_tools::kKnots; ++k) EXPECT_LT(c[2 * (k - 1)], c[2 * k]) << k;
}

TEST(CurveTools, CurveFilesAreReadAsNumbersClampedOrderedOrRefused)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("curve.ini"));
    const Curve linear = PresetCurve(0, 1);
    const struct {
        const char* name;
        const char* text;
        curve_tools::EReadResult result;
        std::array<float, 12> knots;  // expected knots 0..5 (the linear curve when unchanged)
    } cases[] = {
        {"only knot 2", "x3=0.5\ny3=0.25\n", curve_tools::eREAD_CHANGED,
         {0, 0, 0.2f, 0.2f, 0.5f, 0.25f, 0.6f, 0.6f, 0.8f, 0.8f, 1, 1}},
        {"a value of 7 is clamped", "x5=0.9\ny5=7\n", curve_tools::eREAD_CHANGED,
         {0, 0, 0.2f, 0.2f, 0.4f, 0.4f, 0.6f, 0.6f, 0.9f, 1, 1, 1}},
        {"descending x is ordered",
         "x1=1\ny1=0\nx2=0.8\ny2=0.2\nx3=0.6\ny3=0.4\nx4=0.4\ny4=0.6\nx5=0.2\ny5=0.8\nx6=0\ny6=1\n",
         curve_tools::eREAD_CHANGED, {0, 1, 0.2f, 0.8f, 0.4f, 0.6f, 0.6f, 0.4f, 0.8f, 0.2f, 1, 0}},
        {"NaN is refused", "x2=nan\ny2=0.5\n", curve_tools::eREAD_REFUSED,
         {0, 0, 0.2f, 0.2f, 0.4f, 0.4f, 0.6f, 0.6f, 0.8f, 0.8f, 1, 1}},
        {"infinity is refused", "x2=0.2\ny2=inf\n", curve_tools::eREAD_REFUSED,
         {0, 0, 0.2f, 0.2f, 0.4f, 0.4f, 0.6f, 0.6f, 0.8f, 0.8f, 1, 1}},
        {"text is refused", "x2=abc\ny2=0.5\n", curve_tools::eREAD_REFUSED,
         {0, 0, 0.2f, 0.2f, 0.4f, 0.4f, 0.6f, 0.6f, 0.8f, 0.8f, 1, 1}},
        {"knots closer than the drag spacing are refused", "x3=0.21\ny3=0.5\n", curve_tools::eREAD_REFUSED,
         {0, 0, 0.2f, 0.2f, 0.4f, 0.4f, 0.6f, 0.6f, 0.8f, 0.8f, 1, 1}},
        {"a lone x is no knot", "x4=0.5\n", curve_tools::eREAD_NOTHING,
         {0, 0, 0.2f, 0.2f, 0.4f, 0.4f, 0.6f, 0.6f, 0.8f, 0.8f, 1, 1}},
    };
    // Each case its own file: files of one size rewritten at one path within a time-stamp tick would let
    // the settings cache hand back the earlier case's parse.
    int n = 0;
    for (const auto& c : cases) {
        const QString casePath = dir.filePath(QStringLiteral("curve%1.ini").arg(n++));
        WriteIni(casePath, QString::fromLatin1(c.text));
        Curve curve = linear;
        EXPECT_EQ(curve_tools::ReadFile(casePath, curve.data()), c.result) << c.name;
        for (int i = 0; i < 12; ++i) EXPECT_NEAR(curve[size_t(i)], c.knots[size_t(i)], 1e-6f) << c.name << " " << i;
    }
    Curve curve = linear;
    EXPECT_EQ(curve_tools::ReadFile(dir.filePath(QStringLiteral("missing.ini")), curve.data()), curve_tools::eREAD_NOTHING);

    // An oversized file is refused before it is parsed.
    WriteIni(path, QStringLiteral("x2=0.3\ny2=0.3\n") + QString(int(curve_tools::kMaxFileBytes), QLatin1Char('#')));
    EXPECT_EQ(curve_tools::ReadFile(path, curve.data()), curve_tools::eREAD_REFUSED);
    EXPECT_EQ(curve, linear);
}

TEST(CurveTools, WrittenCurveReadsBackExactly)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("c.ini"));
    const Curve artwork = PresetCurve(0, 10);
    curve_tools::WriteFile(path, artwork.data());
    Curve read = PresetCurve(0, 1);
    ASSERT_EQ(curve_tools::ReadFile(path, read.data()), curve_tools::eREAD_CHANGED);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(read[size_t(i)], artwork[size_t(i)]) << i;
}

// Picker-level behaviour: lists, the clipboard and the file buttons.
class CurvePicker : public ::testing::Test {
protected:
    HomeScope m_Home;
};

TEST_F(CurvePicker, PresetChoiceLoadsTheCurveAndADraggedPresetStillMatches)
{
    HDRPositionPicker picker(ePPM_CURVE, QStringLiteral("Kurve"), nullptr, curve_tools::eGRADATION);
    EXPECT_NE(picker.gradationCombo(), nullptr);
    EXPECT_EQ(picker.effectCombo(), nullptr);
    ASSERT_EQ(picker.gradationCombo()->count(), 12);
    EXPECT_EQ(picker.gradationCombo()->itemText(2), QStringLiteral("eSplGradation over exposed"));

    QSignalSpy updated(&picker, &HDRPositionPicker::valueUpdated);
    picker.setSplinePreset(curve_tools::eGRADATION, 2);
    EXPECT_EQ(updated.count(), 1);
    std::vector<float> defaults(256);
    picker.getDefaultPoints(defaults.data());
    EXPECT_FLOAT_EQ(defaults[7], 0.74f);  // the preset became the default

    // Dragging knot 3 by 0.03 turns the list to custom; the curve still matches its preset.
    picker.mouseMove(0.6f, 1.0f - 0.74f);
    ASSERT_EQ(picker.selected(), 3);
    picker.mouseDrag(0.6f, 1.0f - 0.77f);
    EXPECT_EQ(picker.gradationCombo()->currentIndex(), 0);
    picker.selectMatchingPreset();
    EXPECT_EQ(picker.gradationCombo()->currentIndex(), 2);
    picker.mouseDrag(0.6f, 1.0f - 0.9f);
    picker.selectMatchingPreset();
    EXPECT_EQ(picker.gradationCombo()->currentIndex(), 0);
    EXPECT_EQ(updated.count(), 1);  // neither drags nor matching announce anything
}

TEST_F(CurvePicker, ClipboardCarriesACurveBetweenPickers)
{
    HDRPositionPicker from(ePPM_CURVE, QStringLiteral("A"), nullptr, curve_tools::eEFFECT);
    from.setSplinePreset(curve_tools::eEFFECT, 3);
    from.curveButton(0)->click();  // to the clipboard
    EXPECT_TRUE(QFile::exists(m_Home.userFolder() + QStringLiteral("spline.ini")));

    HDRPositionPicker to(ePPM_CURVE, QStringLiteral("B"), nullptr, curve_tools::eGRADATION);
    to.setSplinePreset(curve_tools::eGRADATION, 1);
    QSignalSpy updated(&to, &HDRPositionPicker::valueUpdated);
    to.curveButton(1)->click();  // from the clipboard
    EXPECT_EQ(updated.count(), 1);
    for (int i = 0; i < 12; ++i) EXPECT_FLOAT_EQ(to.points()[i], from.points()[i]) << i;
    EXPECT_EQ(to.gradationCombo()->currentIndex(), 0);
}

TEST_F(CurvePicker, RefusedCurveFileLeavesTheKnotsButStillAnnounces)
{
    HDRPositionPicker picker(ePPM_CURVE, QStringLiteral("Kurve"), nullptr, curve_tools::eGRADATION);
    picker.setSplinePreset(curve_tools::eGRADATION, 4);
    const std::vector<float> before(picker.points(), picker.points() + 256);
    const QString bad = m_Home.path(QStringLiteral("bad.ini"));
    WriteIni(bad, QStringLiteral("x2=nan\ny2=0.1\n"));
    curve_tools::SetDialogHook([&](bool, const QString&, const QString&, const QString&) { return bad; });
    QSignalSpy updated(&picker, &HDRPositionPicker::valueUpdated);
    picker.curveButton(7)->click();  // load
    curve_tools::SetDialogHook({});
    EXPECT_EQ(std::vector<float>(picker.points(), picker.points() + 256), before);
    EXPECT_EQ(updated.count(), 1);
    EXPECT_EQ(picker.gradationCombo()->currentIndex(), 0);
}

TEST_F(CurvePicker, DialogsStartInThePresetsFolderAndThenRememberNothing)
{
    std::vector<QString> starts;
    curve_tools::SetDialogHook([&](bool save, const QString&, const QString& start, const QString& filter) {
        starts.push_back(start);
        EXPECT_EQ(filter, QStringLiteral("Kuvendatei (*.ini)"));
        return m_Home.path(save ? QStringLiteral("out/my.ini") : QStringLiteral("in/my.ini"));
    });
    const QString user = m_Home.userFolder();
    const QString key = QLatin1String(dialog_memory::kDialogPathKey);

    // Without a presets folder: the per-user folder first, then the chosen file's folder is remembered.
    EXPECT_FALSE(curve_tools::OpenCurveFileName(nullptr).isEmpty());
    EXPECT_EQ(starts.back(), user);
    EXPECT_EQ(dialog_memory::GetLastDialogValue(user, key), m_Home.path(QStringLiteral("in")));
    curve_tools::SaveCurveFileName(nullptr);
    EXPECT_EQ(starts.back(), m_Home.path(QStringLiteral("in")) + QStringLiteral("/My Curve"));
    EXPECT_EQ(dialog_memory::GetLastDialogValue(user, key), m_Home.path(QStringLiteral("out")));

    // With a presets folder: it is always the start and the remembered folder stays as it was.
    QDir().mkpath(m_Home.path(QStringLiteral("presets")));
    HDROptionsWindow options;
    options.m_pDefaultFolderEdits[4]->setText(m_Home.path(QStringLiteral("presets")));
    curve_tools::SaveCurveFileName(nullptr);
    EXPECT_EQ(starts.back(), m_Home.path(QStringLiteral("presets")) + QStringLiteral("/My Curve"));
    curve_tools::OpenCurveFileName(nullptr);
    EXPECT_EQ(starts.back(), m_Home.path(QStringLiteral("presets")));
    EXPECT_EQ(dialog_memory::GetLastDialogValue(user, key), m_Home.path(QStringLiteral("out")));
    curve_tools::SetDialogHook({});
}

}  // namespace
