// "options.ini": reading with its fall-backs, applying with its engine pushes, damaged and unwritable
// files, the cancel and default cycle, and the getters that other windows use.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QCheckBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "engine/core/settings/record.h"
#include "gui/kit/hdrslider.h"
#include "gui/kit/messages.h"
#include "tests/modal_support.h"
#include "tests/ui/options/options_support.h"
#include "tests/write_limit.h"

using options_test::OptionsScope;

namespace {

// Every value the controls hold, pages and the external page included.
QStringList ControlValues(const HDROptionsWindow& window)
{
    QStringList values;
    // The external page is a root of its own, so its controls are covered even when it is not a
    // child of the window. Two windows are built the same way, so their lists can be compared
    // entry by entry.
    for (const QWidget* root : {static_cast<const QWidget*>(&window), static_cast<const QWidget*>(window.m_pExternalPage)}) {
        for (const HDRSlider* slider : root->findChildren<HDRSlider*>()) values << QString::number(slider->value());
        for (const QComboBox* combo : root->findChildren<QComboBox*>()) values << QString::number(combo->currentIndex());
        for (const QCheckBox* box : root->findChildren<QCheckBox*>()) values << QString::number(box->isChecked());
        for (const QDoubleSpinBox* spin : root->findChildren<QDoubleSpinBox*>()) values << QString::number(spin->value());
        // This also finds the line edits inside the spin boxes, so their displayed text is
        // compared along with the number.
        for (const QLineEdit* edit : root->findChildren<QLineEdit*>()) values << edit->text();
    }
    return values;
}

// Returns the checked button, -1 if there is none and 99 if there are several. Once 99 is reached,
// further checked buttons leave it at 99, which equals no valid index.
int CheckedRateButton(const HDROptionsWindow& window)
{
    int checked = -1;
    for (int i = 0; i < 6; ++i)
        if (window.m_pSampleRateButton[i]->isChecked()) checked = checked < 0 ? i : 99;
    return checked;
}

// How the round trip gives a key of "options.ini" its value and checks what came back.
enum class EOptionKind {
    Text,      // a text of its own
    Switch,    // bit "round" of the key's code: over the rounds no two keys hold the same sequence
    Choice,    // one of two entries, by the same bit
    Fraction,  // a slider position of its own among the fractions, back within a step
    Weight,    // a luminance weight of its own; the three sum to 1, so they come back as written
    Number,    // a spin box value of its own in each round
    Fixed,     // the one value the window always writes here
};

struct SOptionRule {
    const char* pattern;  // regular expression for the whole key
    EOptionKind kind;
    std::vector<double> values = {};  // Choice: the two entries; Fraction: the slider's steps; Number: low,
                                      // step; Fixed: the value
};

// The key table of the file, first match wins; a key no rule names fails the census.
const std::vector<SOptionRule>& OptionRules()
{
    // Static because OptionRuleFor hands out addresses of its entries, which the round trip keeps
    // in a vector over all its rounds. The order matters: the pattern that matches everything has
    // to stay last, or the rules after it would never be reached.
    static const std::vector<SOptionRule> rules = {
        {"paths/.*|external/editor.*|external/export(prefix|suffix)", EOptionKind::Text},
        {"external/saveformat", EOptionKind::Choice, {0, 2}},
        {"external/index", EOptionKind::Choice, {3, 7}},
        {"gamma/value", EOptionKind::Number, {1.3, 0.4}},
        {"compression/undosafetymem", EOptionKind::Number, {20, 7}},
        {"compression/undoamountindex", EOptionKind::Choice, {1, 4}},
        {"ProgressBar/m_pProgressBarComboBox", EOptionKind::Choice, {1, 2}},
        {"quality/samplerate", EOptionKind::Choice, {HDROptionsWindow::kSampleRates[0], HDROptionsWindow::kSampleRates[3]}},
        {"mask/vrmode", EOptionKind::Choice, {0, 1}},
        {"fileformat/m_pFFtifCompressionComboBox", EOptionKind::Choice, {1, 3}},
        {"fileformat/m_pFFpngCompressionComboBox", EOptionKind::Choice, {0, 3}},
        {"automatics/m_pAutoFirstImageComboBox", EOptionKind::Choice, {0, 1}},
        // The weights decide the preset: weights of the user's own keep "Benutzer".
        {"luminance/preset", EOptionKind::Fixed, {0}},
        {"luminance/[rgb]", EOptionKind::Weight},
        {"compression/level", EOptionKind::Fraction, {5}},
        {"quality/quality", EOptionKind::Fraction, {199}},
        {"quality/kernelexp", EOptionKind::Fraction, {99}},
        {"fileformat/m_pFFjpgQualitySlider", EOptionKind::Fraction, {90}},
        {"fileformat/m_pFFwebpQualitySlider", EOptionKind::Fraction, {99}},
        // Usable OpenCL always ends checked (Qt::Checked).
        {"OpenCL/activated", EOptionKind::Fixed, {2}},
        {".*", EOptionKind::Switch},
    };
    return rules;
}

const SOptionRule* OptionRuleFor(const QString& key)
{
    // The pattern is anchored at both ends, so a rule fits whole keys and not a part of a longer
    // one. Anchoring also groups the alternatives, so it applies to each of them.
    for (const SOptionRule& rule : OptionRules())
        if (QRegularExpression(QRegularExpression::anchoredPattern(QLatin1String(rule.pattern))).match(key).hasMatch())
            return &rule;
    return nullptr;
}

// A stored switch: "true"/"false" or a check state.
bool StoredTruth(const QString& text) { return !(text.isEmpty() || text == "0" || text == "false"); }

// The value key `index` of the sorted key list gets in a round; `slot` counts the keys of its kind before it.
QString GeneratedValue(const SOptionRule& rule, int index, int slot, int round)
{
    // The key's code is index + 1, read from the lowest bit upwards. Index 4 has code 5, binary
    // 101, and gives true, false, true in rounds 0 to 2. Without the + 1 the first key would be
    // false in every round and look like a key that was never stored.
    const bool bit = (((index + 1) >> round) & 1) != 0;
    switch (rule.kind) {
    case EOptionKind::Text: return QStringLiteral("Probe %1-%2").arg(index).arg(round);
    case EOptionKind::Switch: return bit ? QStringLiteral("true") : QStringLiteral("false");
    case EOptionKind::Choice: return QString::number(rule.values[bit ? 1 : 0]);
    // Runs through 0.2, 0.4, 0.6, 0.8 and 1.0. The table has five such sliders, so in a round no
    // two share a value: slot 0 starts at 0.2, slot 4 at 1.0, and each round moves them on by one.
    case EOptionKind::Fraction: return QString::number(0.2 * (1 + (slot + round) % 5));
    case EOptionKind::Weight: {
        // The three weights change places from round to round but still add up to 1, so
        // normalising does not alter them. In round 0 the sorted keys b, g and r get 0.2, 0.5 and
        // 0.3.
        const double weights[3] = {0.2, 0.5, 0.3};
        return QString::number(weights[(slot + round) % 3]);
    }
    // Gamma, for example, runs 1.3, 1.7, 2.1 and so on, a new value in each round.
    case EOptionKind::Number: return QString::number(rule.values[0] + rule.values[1] * round);
    case EOptionKind::Fixed: return QString::number(rule.values[0]);
    }
    return {};
}

bool SameValue(const SOptionRule& rule, const QString& wrote, const QString& back)
{
    switch (rule.kind) {
    case EOptionKind::Text: return wrote == back;
    case EOptionKind::Switch: return StoredTruth(wrote) == StoredTruth(back);
    // One step of the slider is allowed, plus a little for float rounding. A slider of 5 steps may
    // be off by 0.2, one of 199 steps by about 0.005.
    case EOptionKind::Fraction: return std::abs(wrote.toDouble() - back.toDouble()) <= 1.0 / rule.values[0] + 1e-6;
    // The weight sliders move in hundredths, so rounding to a step shifts a weight by at most
    // 0.005.
    case EOptionKind::Weight: return std::abs(wrote.toDouble() - back.toDouble()) <= 0.006;
    // Choices, numbers and fixed values are compared as numbers, so "2" and "2.0" count as the
    // same.
    default: return std::abs(wrote.toDouble() - back.toDouble()) <= 1e-4;
    }
}

}  // namespace

TEST(OptionsWindowFile, SampleRateOutsideTheButtonsChecksNormal)
{
    for (const char* stored : {"0.655", "0.8", "1.0"}) {
        OptionsScope scope;
        // The key is written before the window is built, because the constructor is what reads the
        // file.
        scope.SetKeys({{"quality/samplerate", QString::fromLatin1(stored)}});
        HDROptionsWindow window;
        // Of the three, 1.0 has a button, number 2. Both 0.655, although close to 0.65, and 0.8
        // lead to button 1 and the rate 0.65.
        const bool high = QLatin1String(stored) == QLatin1String("1.0");
        EXPECT_EQ(CheckedRateButton(window), high ? 2 : 1) << stored;
        // No apply was clicked, so construction alone has to correct the stored rate and pass it
        // to the engine.
        EXPECT_FLOAT_EQ(scope.Value("quality/samplerate").toFloat(), high ? 1.0f : 0.65f) << stored;
        EXPECT_FLOAT_EQ(MP_UI_GetSampleRate(), high ? 1.0f : 0.65f) << stored;
    }
}

TEST(OptionsWindowFile, ReadFallBacks)
{
    OptionsScope scope;
    // The file holds just the keys listed here. The red weight of 0.9 is far from the default, so
    // it would show if the weights were read without a preset.
    scope.SetKeys({{"external/index", 15}, {"OpenCL/activated", 0}, {"luminance/r", 0.9}, {"luminance/g", 0.05},
                   {"luminance/b", 0.05}, {"hand/added", QStringLiteral("x")}},
                  {"luminance/preset", "automatics/m_pAutoInfoBoxCheckBox"});
    HDROptionsWindow window;
    EXPECT_EQ(window.externalEditorIndex(), 0) << "index 15 reads as 0";
    for (int i = 0; i < HDROptionsWindow::kExternalEditorSlots; ++i)
        EXPECT_EQ(window.m_pExternalEditorCheckBox[i]->isChecked(), i == 0) << i;
    EXPECT_TRUE(window.m_pOpenCLCheckBox->isChecked()) << "OpenCL usable: the box ends checked";
    EXPECT_NEAR(window.m_pLuminanceRSlider->valueRel(), 0.33f, 0.005f) << "without a preset the weights are not read";
    EXPECT_TRUE(window.m_pAutoInfoBoxCheckBox->isChecked()) << "a missing key checks the information box";
    EXPECT_FALSE(scope.Value("hand/added").isValid()) << "unknown keys are gone after an apply";
    // Construction writes the complete set of keys, however few the file had. The exact count
    // catches both a missing key and a foreign one that was kept.
    EXPECT_EQ(QSettings(scope.File(), QSettings::IniFormat).allKeys().size(), HDROptionsWindow::kOptionsKeyCount);
}

TEST(OptionsWindowFile, LuminanceWeightsAreWrittenNormalisedAndTheSlidersFollow)
{
    OptionsScope scope;
    HDROptionsWindow window;
    // The sum is 2, so each weight is halved: 1.0 becomes 0.5 and both 0.5 become 0.25.
    window.m_pLuminanceRSlider->setValueRel(1.0f);
    window.m_pLuminanceGSlider->setValueRel(0.5f);
    window.m_pLuminanceBSlider->setValueRel(0.5f);
    window.applyClicked();
    const float expected[3] = {0.5f, 0.25f, 0.25f};
    float engine[3];
    MP_UI_GetLuminanceWeights(&engine[0], &engine[1], &engine[2]);
    HDRSlider* sliders[3] = {window.m_pLuminanceRSlider, window.m_pLuminanceGSlider, window.m_pLuminanceBSlider};
    for (int i = 0; i < 3; ++i) {
        // The same normalised weight has to arrive in three places: the file, the engine and the
        // slider itself.
        EXPECT_FLOAT_EQ(scope.Value(HDROptionsWindow::kLuminanceKeys[i]).toFloat(), expected[i]) << i;
        EXPECT_FLOAT_EQ(engine[i], expected[i]) << i;
        // The slider holds steps of 0.01, so it gets a step of tolerance where the file and the
        // engine are compared as floats.
        EXPECT_NEAR(sliders[i]->valueRel(), expected[i], 0.011f) << i;
    }
    // A sum of 0 would make every luminance 0: the engine gets one third each.
    for (HDRSlider* slider : sliders) slider->setValueRel(0.0f);
    window.applyClicked();
    MP_UI_GetLuminanceWeights(&engine[0], &engine[1], &engine[2]);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(engine[i], 1.0f / 3.0f, 1e-6f) << i;
}

TEST(OptionsWindowFile, CalculationSettingsReachTheEngineWhenApplied)
{
    OptionsScope scope;
    HDROptionsWindow window;
    // Both ends of the sliders are used because their engine values are easy to state. Quality 0
    // gives 0.25 to the power 1.464, about 0.131, and the shape slider at its top gives the
    // exponent 0.
    window.m_pQualitySlider->setValueRel(0.0f);
    window.m_pSuperquadricSlider->setValueRel(1.0f);
    window.m_pSampleRateButton[3]->click();
    window.m_pGammaSpinBox->setValue(1.8);
    // The enabled button before the apply and the disabled one after it belong together: a
    // successful apply leaves nothing pending.
    EXPECT_TRUE(window.m_pApplyButton->isEnabled());
    window.applyClicked();
    EXPECT_NEAR(MP_UI_GetUnitKernelMultiplier(), std::pow(0.25f, 1.464f), 1e-5f);
    EXPECT_FLOAT_EQ(MP_UI_GetKernelExponent(), 0.0f);
    EXPECT_FLOAT_EQ(MP_UI_GetSampleRate(), 1.7f);
    // Applying must not move the choice of the rate button.
    EXPECT_EQ(CheckedRateButton(window), 3);
    EXPECT_DOUBLE_EQ(scope.Value("gamma/value").toDouble(), 1.8);
    EXPECT_FALSE(window.m_pApplyButton->isEnabled());
}

// Hostile files: whatever the file holds, every control stays in its range, the file is kept beside
// as "options.ini.damaged" before the rewrite, and the rewritten file reads back to the same controls.
TEST(OptionsWindowFile, DamagedFilesAreKeptAndNeverMoveAControlOutOfRange)
{
    QByteArray random(1 << 20, '\0');
    // A fixed seed gives the same bytes in each run, so a failure can be repeated.
    QRandomGenerator generator(85);
    for (char& c : random) c = char(generator.bounded(256));
    // A valid file of another format, made in memory.
    QByteArray png;
    {
        QImage image(16, 16, QImage::Format_RGB32);
        image.fill(Qt::red);
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
    }
    // This file can be parsed and has no bad value, just 10000 keys the window does not know. It
    // has to be set aside like the others.
    QByteArray manyKeys("[extra]\n");
    for (int i = 0; i < 10000; ++i) manyKeys += "key" + QByteArray::number(i) + "=" + QByteArray::number(i) + "\n";
    // Text that parses as numbers but cannot be used: NaN, values far above a range and a negative
    // level. A valid preset is included so that the weights are really read.
    const QByteArray badNumbers = "[gamma]\nvalue=nan\n[quality]\nquality=1e40\nsamplerate=nan\n[compression]\n"
                                  "undosafetymem=1e40\nlevel=-3\n[luminance]\npreset=1\nr=nan\ng=1e40\nb=0.2\n";
    // Indices below zero and far beyond the last entry, for the combo boxes and the editor row.
    const QByteArray badIndices = "[external]\nsaveformat=999\nindex=-7\n[compression]\nundoamountindex=-7\n"
                                  "[fileformat]\nm_pFFpngCompressionComboBox=999\n[mask]\nvrmode=-7\n"
                                  "[ProgressBar]\nm_pProgressBarComboBox=999\n[luminance]\npreset=999\n";
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {{"empty", QByteArray()},           {"random", random},         {"png", png},
                 {"numbers", badNumbers},           {"indices", badIndices},    {"extra keys", manyKeys}};
    for (const auto& c : cases) {
        OptionsScope scope;
        // Has to happen before the window is built: its constructor reads the file, puts the copy
        // aside and writes the new one.
        scope.WriteFile(c.bytes);
        HDROptionsWindow window;
        QFile kept(scope.File() + QStringLiteral(".damaged"));
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly)) << c.name;
        // The copy is compared byte for byte, and even the empty file must get one.
        EXPECT_EQ(kept.readAll(), c.bytes) << c.name;
        for (QComboBox* combo : window.findChildren<QComboBox*>())
            EXPECT_GE(combo->currentIndex(), 0) << c.name << " " << combo->toolTip().toStdString();
        // The save format box lies on the external page and is named separately, so it is checked
        // even if the search through the window does not reach it.
        for (QComboBox* combo : {window.m_pExternalSaveFormatComboBox}) EXPECT_GE(combo->currentIndex(), 0) << c.name;
        for (HDRSlider* slider : window.findChildren<HDRSlider*>()) {
            EXPECT_GE(slider->value(), slider->minimum()) << c.name;
            EXPECT_LE(slider->value(), slider->maximum()) << c.name;
        }
        EXPECT_TRUE(std::isfinite(window.m_pGammaSpinBox->value())) << c.name;
        // The stored 1e40 has to end within the spin box's range.
        EXPECT_LE(window.m_pUndoSafetyMemSpinBox->value(), 500.0) << c.name;
        EXPECT_GE(window.externalEditorIndex(), 0) << c.name;
        float engine[3];
        MP_UI_GetLuminanceWeights(&engine[0], &engine[1], &engine[2]);
        // A NaN fails every comparison, so the range test would reject it too; isfinite states the
        // condition openly.
        for (float w : engine) EXPECT_TRUE(std::isfinite(w) && w >= 0.0f && w <= 1.0f) << c.name;

        // This window reads what the first one wrote. Equal controls mean that the repaired values
        // were stored and not just shown.
        HDROptionsWindow again;
        EXPECT_EQ(ControlValues(again), ControlValues(window)) << c.name << ": the rewritten file reads back to the same controls";
    }
}

// A file the user made read-only is never replaced; the failure is reported once the window exists.
TEST(OptionsWindowFile, ReadOnlyFileIsKeptAndReported)
{
    OptionsScope scope;
    {
        // Building a window once writes a complete file, which is then the one to be protected.
        HDROptionsWindow first;
    }
    const QByteArray before = scope.ReadFile();
    QFile::setPermissions(scope.File(), QFile::ReadOwner | QFile::ReadUser | QFile::ReadGroup | QFile::ReadOther);
    HDROptionsWindow window;  // construction reports nothing
    // A changed value makes the apply want to write something different from the old content.
    window.m_pGammaSpinBox->setValue(3.0);
    QString reported;
    // Has to be arranged before applyClicked, as the message box blocks that call until it is
    // closed. Whatever dialog appears is closed, but only a message box leaves its text.
    test_support::WhenModal([&reported](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal)) reported = box->text();
        modal->close();
    });
    window.applyClicked();
    QFile::setPermissions(scope.File(), QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(reported, QStringLiteral("Die Einstellungen konnten nicht gespeichert werden."));
    EXPECT_EQ(scope.ReadFile(), before) << "the old file stays byte for byte";
    // A failed save does not roll back the input, so the user can try again.
    EXPECT_DOUBLE_EQ(window.m_pGammaSpinBox->value(), 3.0) << "the control keeps the applied value";
}

// Before: a nearly full disk cut "options.ini" short without a report, and a link in its place had the
// file written over the link's target.
TEST(OptionsWindowFile, FullDiskAndLinksAreReportedAndKeepTheOldFile)
{
    OptionsScope scope;
    {
        HDROptionsWindow first;
    }
    const QByteArray before = scope.ReadFile();
    // Half of this size is the room given in the second case, so the file must be long enough for
    // a write to stop partway.
    ASSERT_GT(before.size(), 200);
    QTemporaryDir elsewhere;
    const QString target = elsewhere.filePath(QStringLiteral("target.ini"));
    struct Case {
        const char* what;
        int64_t room;  // -1: room enough
        bool link;
    } const cases[] = {{"no room", 0, false}, {"room for part", before.size() / 2, false}, {"a link", -1, true}};
    // The link case comes last because it replaces "options.ini" by a link for the rest of the
    // test.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.link) {
            // The target starts as a copy of the file, so reading through the link gives the same
            // bytes and the later comparison with "before" fits all three cases.
            ASSERT_TRUE(QFile::copy(scope.File(), target));
            ASSERT_TRUE(QFile::remove(scope.File()));
            ASSERT_TRUE(QFile::link(target, scope.File()));
        }
        HDROptionsWindow window;
        // The new gamma would change the file's content, so any write that got through would show
        // in the comparison.
        window.m_pGammaSpinBox->setValue(window.m_pGammaSpinBox->value() + 0.5);
        QString reported;
        test_support::WhenModal([&reported](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal)) reported = box->text();
            modal->close();
        });
        {
            // The limit exists only around the apply. The optional ends with its block, so the
            // checks that follow run with normal disk room again, and in the link case it stays
            // empty.
            std::optional<test_support::DiskRoom> disk;
            if (c.room >= 0) disk.emplace(c.room);
            window.applyClicked();
        }
        EXPECT_EQ(reported, QStringLiteral("Die Einstellungen konnten nicht gespeichert werden."));
        EXPECT_EQ(scope.ReadFile(), before);
        // Neither a partly written file nor a second copy may stay behind under a name containing
        // "options"; hidden files are listed as well.
        EXPECT_EQ(QDir(scope.UserFolder()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral("options")),
                  QStringList{QStringLiteral("options.ini")});
        if (c.link) {
            // The refusal must also leave the link itself in place instead of replacing it with a
            // regular file.
            EXPECT_TRUE(QFileInfo(scope.File()).isSymLink());
            QFile file(target);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_EQ(file.readAll(), before) << "the link's target is never written";
        }
    }
}

TEST(OptionsWindowFile, CancelDefaultAndResetCycle)
{
    OptionsScope scope;
    // All three values differ from the defaults, so default and file state can be told apart on
    // both pages.
    scope.SetKeys({{"gamma/value", 3.0}, {"fileformat/m_pFFtifCompressionComboBox", 3}, {"external/exportsuffix", QStringLiteral("mine")}});
    HDROptionsWindow window;
    // Each page has one test for its default and one for the file's value, and both read the live
    // window. Gamma is 2.2 by default and 3.0 in the file; the TIFF compression is entry 0 against
    // entry 3.
    const struct {
        int tab;
        std::function<bool()> atDefault;
        std::function<bool()> atFile;
    } pages[] = {{0, [&] { return std::abs(window.m_pGammaSpinBox->value() - 2.2) < 1e-9; },
                  [&] { return std::abs(window.m_pGammaSpinBox->value() - 3.0) < 1e-9; }},
                 {2, [&] { return window.m_pFFtifCompressionComboBox->currentIndex() == 0; },
                  [&] { return window.m_pFFtifCompressionComboBox->currentIndex() == 3; }}};
    for (const auto& p : pages) {
        // The page must begin with the file's value, which also shows that the round before did
        // not disturb it.
        ASSERT_TRUE(p.atFile()) << p.tab;
        window.m_pTabWidget->setCurrentIndex(p.tab);
        window.defaultClicked();
        EXPECT_TRUE(p.atDefault()) << p.tab;
        EXPECT_EQ(window.fileNameSuffix(), QStringLiteral("mine")) << "the default button never resets the external page";
        // Cancel can bring the values back because the default button changes only the controls
        // and not the file.
        window.cancelClicked();
        EXPECT_TRUE(p.atFile()) << p.tab << ": cancel restores the file's values";
    }
    // The main window's calculation reset writes the file at once.
    window.m_pQualitySlider->setValueRel(0.0f);
    window.applyClicked();
    // The file now holds quality 0 and the control an unapplied 0.1. The reset must replace both
    // with the default.
    window.m_pQualitySlider->setValueRel(0.1f);
    window.resetPagesAndApply(false, false, true, false, false);
    EXPECT_EQ(window.m_pQualitySlider->value(), 100);
    // The file stores a relative position. The slider starts at 1 and has 199 steps, so its value
    // 100 is written as (100 - 1) / 199, about 0.497.
    EXPECT_NEAR(scope.Value("quality/quality").toFloat(), 99.0f / 199.0f, 1e-6f);
    EXPECT_DOUBLE_EQ(scope.Value("gamma/value").toDouble(), 3.0) << "other pages keep their values";
}

TEST(OptionsWindowFile, GettersForOtherWindows)
{
    OptionsScope scope;
    QTemporaryDir dir;
    const QString script = dir.path() + QStringLiteral("/edit.sh");
    const QString plain = dir.path() + QStringLiteral("/notes.BAT");
    for (const QString& path : {script, plain}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // Only the script becomes executable. The other file exists and has a program-like ending in
    // capitals, yet must not be returned as an editor.
    QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    HDROptionsWindow window;
    // A folder that is set but does not exist gives the current path, while an empty field gives
    // an empty string. Callers can thus tell "not set" from "gone".
    window.m_pDefaultFolderEdits[1]->setText(dir.path() + QStringLiteral("/deleted"));
    EXPECT_EQ(window.getSeriesFolder(), QDir::currentPath());
    window.m_pDefaultFolderEdits[1]->clear();
    EXPECT_EQ(window.getSeriesFolder(), QString());

    window.m_pExternalEditorEdits[2]->setText(script);
    window.m_pExternalEditorEdits[5]->setText(plain);
    EXPECT_EQ(window.getExternalEditorPath(2), script);
    EXPECT_EQ(window.getExternalEditorPath(5), QString());
    // Indices past the last row and below zero give an empty path like an unusable program does.
    EXPECT_EQ(window.getExternalEditorPath(12), QString());
    EXPECT_EQ(window.getExternalEditorPath(-1), QString());
    window.setExternalEditorIndex(3);
    // An index out of range is ignored and the selection stays at 3, whereas such an index read
    // from the file becomes 0.
    window.setExternalEditorIndex(12);
    EXPECT_EQ(window.externalEditorIndex(), 3);
    for (int i = 0; i < HDROptionsWindow::kExternalEditorSlots; ++i)
        EXPECT_EQ(window.m_pExternalEditorCheckBox[i]->isChecked(), i == 3) << i;

    float engine[3];
    // Three equal weights with a sum of 0.6 reach the engine as one third each.
    window.m_pLuminanceRSlider->setValueRel(0.2f);
    window.m_pLuminanceGSlider->setValueRel(0.2f);
    window.m_pLuminanceBSlider->setValueRel(0.2f);
    window.applyLuminanceWeights();
    MP_UI_GetLuminanceWeights(&engine[0], &engine[1], &engine[2]);
    for (float w : engine) EXPECT_NEAR(w, 1.0f / 3.0f, 1e-6f);
    // The sliders round 0.3333 to 0.33 before the weights are normalised. The sum is then 0.33 +
    // 0.33 + 0.9 = 1.56, so red becomes about 0.212 and blue about 0.577.
    window.setLuminanceWeights(0.3333f, 0.3333f, 0.9f);
    MP_UI_GetLuminanceWeights(&engine[0], &engine[1], &engine[2]);
    const float r = window.m_pLuminanceRSlider->valueRel();
    const float b = window.m_pLuminanceBSlider->valueRel();
    EXPECT_FLOAT_EQ(r, 0.33f) << "quantised to the slider's steps";
    // Green was given the same weight as red, so r stands for both in the sum.
    EXPECT_FLOAT_EQ(engine[0], r / (r + r + b));
    EXPECT_FLOAT_EQ(engine[2], b / (r + r + b));

    // With this box off, SecurityQuery has to answer yes without opening a dialog.
    window.m_pAutoSafeBoxCheckBox->setChecked(false);
    bool asked = false;
    // If a dialog did open, this closes it, so the test would fail instead of waiting for an
    // answer.
    test_support::WhenModal([&asked](QWidget* modal) {
        asked = true;
        modal->close();
    }, 20);
    EXPECT_TRUE(GUI::SecurityQuery(nullptr, QStringLiteral("t"), QStringLiteral("q"), QStringLiteral("ja"), QStringLiteral("nein")));
    QElapsedTimer waited;
    // Events run for 300 ms so that the waiting callback is finished here. It refers to the local
    // "asked" and must not run after this test or close a later test's dialog.
    waited.start();
    while (waited.elapsed() < 300) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_FALSE(asked);
}

// Every key of the file with a value of its own: the file is written, read by a window that saves it
// again, read into a fresh window that saves it once more, and each key must hold what was written. Two
// keys mixed up in the reader or the writer differ in at least one of the rounds.
TEST(OptionsWindowFile, EveryKeyComesBackWithItsOwnValue)
{
    OptionsScope scope;
    QStringList keys;
    {
        // The window writes a full file when it is built, and the list of keys is taken from
        // there.
        HDROptionsWindow window;
        keys = QSettings(scope.File(), QSettings::IniFormat).allKeys();
    }
    // A fixed order makes index and slot the same in each run, and with them the generated values.
    keys.sort();
    ASSERT_EQ(keys.size(), HDROptionsWindow::kOptionsKeyCount);
    std::vector<const SOptionRule*> rules;
    std::vector<int> ordinals;
    std::map<EOptionKind, int> perKind;
    for (const QString& key : keys) {
        const SOptionRule* rule = OptionRuleFor(key);
        ASSERT_NE(rule, nullptr) << key.toStdString() << " has no rule";
        rules.push_back(rule);
        // The slot is the key's number within its kind: a new map entry starts at 0, so the first
        // Fraction key gets 0, the next one 1.
        ordinals.push_back(perKind[rule->kind]++);
    }
    // Finds the smallest count of rounds whose power of two exceeds the number of keys, so that
    // every code from 1 to that number has its own bit pattern. With 100 keys that is 7, since 64
    // is too small and 128 is enough.
    int rounds = 0;
    while ((1 << rounds) <= keys.size()) ++rounds;
    for (int round = 0; round < rounds; ++round) {
        std::vector<QString> written;
        {
            // Starting without a file keeps values of the round before from standing in for a key
            // that was lost. The block ends before a window is built, so the settings object has
            // written its content by then.
            QFile::remove(scope.File());
            QSettings s(scope.File(), QSettings::IniFormat);
            for (int i = 0; i < keys.size(); ++i) {
                written.push_back(GeneratedValue(*rules[size_t(i)], i, ordinals[size_t(i)], round));
                s.setValue(keys[i], written.back());
            }
        }
        { HDROptionsWindow first; }
        // Reads what the first window wrote and writes it once more. A value that drifts or
        // changes places on either pass is seen in the final file.
        HDROptionsWindow fresh;
        const QSettings back(scope.File(), QSettings::IniFormat);
        // The windows may neither lose a key nor add one.
        EXPECT_EQ(back.allKeys().size(), keys.size()) << "round " << round;
        for (int i = 0; i < keys.size(); ++i) {
            const QString value = back.value(keys[i]).toString();
            EXPECT_TRUE(SameValue(*rules[size_t(i)], written[size_t(i)], value))
                << keys[i].toStdString() << ": wrote \"" << written[size_t(i)].toStdString() << "\", read back \""
                << value.toStdString() << "\" (round " << round << ")";
        }
    }
}
