// The options window's file "options.ini" and the cycle of page defaults, reading and applying.
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSettings>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <iostream>
#include <optional>

#include "engine/core/mathutil.h"
#include "engine/core/settings/calc.h"
#include "engine/core/settings/image.h"
#include "engine/core/settings/project.h"
#include "engine/core/settings/record.h"
#include "gui/base/program.h"
#include "gui/kit/edits.h"
#include "gui/kit/hdrslider.h"
#include "gui/kit/messages.h"
#include "platform/inifile.h"
#include "ui/options/optionswindow.h"
#include "ui/progress/progress.h"
#include "platform/ownfile.h"

namespace {

// Reads the values of one file; anything this program does not write marks the file as damaged, and a
// damaged value never moves a control outside its range.
class CReader {
public:
    // Both references are kept, so the settings and the flag must outlive the reader. The flag is
    // raised and never lowered here, so one finding anywhere in the file is enough.
    CReader(QSettings& settings, bool& damaged) : m_Settings(settings), m_bDamaged(damaged) {}

    bool has(const QString& key) const { return m_Settings.contains(key); }
    // A missing key gives an empty text without marking damage; callers for whom that matters ask
    // has() first.
    QString text(const QString& key) const { return m_Settings.value(key).toString(); }
    // False only for an empty text, "0" or "false".
    bool truth(const QString& key) const
    {
        // The tolerance is needed because applyClicked writes some boxes as true or false and
        // others as a check state of 0 or 2. Any other text, even "no", counts as true, and no
        // text marks the file as damaged.
        const QString t = m_Settings.value(key).toString().trimmed();
        return !(t.isEmpty() || t == QLatin1String("0") || t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0);
    }
    // A finite number, clamped into lo..hi; nothing for a text that is no finite number.
    std::optional<double> number(const QString& key, double lo, double hi)
    {
        bool ok = false;
        // Read by the C rules whatever the user's language: "0.5" is a number, "0,5" is not.
        const double v = m_Settings.value(key).toString().trimmed().toDouble(&ok);
        // The values end up in single precision, so 1e300 is refused too: it is finite as a double
        // but infinite as a float.
        if (!ok || !std::isfinite(v) || !std::isfinite(float(v))) {
            m_bDamaged = true;
            return std::nullopt;
        }
        // A value out of range marks the file and is still used at the nearer limit: "1.7" for 0
        // to 1 returns 1. NaN was ruled out above, as clamping would let it through.
        if (v < lo || v > hi) m_bDamaged = true;
        return std::clamp(v, lo, hi);
    }
    // An index of 0..count-1; nothing otherwise.
    std::optional<int> index(const QString& key, int count)
    {
        bool ok = false;
        const int v = m_Settings.value(key).toString().trimmed().toInt(&ok);
        // An index is not clamped, because the nearest entry would be a different choice. With 5
        // entries "7" gives nothing, and so does "2.0", which is no whole number as text.
        if (!ok || v < 0 || v >= count) {
            m_bDamaged = true;
            return std::nullopt;
        }
        return v;
    }

private:
    QSettings& m_Settings;
    // The caller's flag, in readOptions the member m_bFileDamaged, which keepDamagedFile tests
    // later.
    bool& m_bDamaged;
};

QString Key(const char* key) { return QString::fromLatin1(key); }

// A single-precision number in its shortest text that reads back to the same value ("0.2", not
// "0.200000002980232").
QString FloatText(float value)
{
    // The shortest text of a float fits well within 32 characters. to_chars writes no closing
    // zero, so the length is taken from the end pointer.
    char text[32];
    const auto end = std::to_chars(text, text + sizeof(text), value).ptr;
    return QString::fromLatin1(text, int(end - text));
}

// A missing key or an unreadable number leaves the slider where it is, so the default must be in
// place before reading. A number outside 0 to 1 moves it to the nearer end.
void SetFraction(CReader& reader, const char* key, HDRSlider* slider)
{
    if (!reader.has(Key(key))) return;
    if (const auto v = reader.number(Key(key), 0.0, 1.0)) slider->setValueRel(float(*v));
}

void SetIndex(CReader& reader, const char* key, QComboBox* combo)
{
    if (!reader.has(Key(key))) return;
    // The number of entries is the limit, so the box must be filled before the file is read; on an
    // empty box every stored index would count as damage.
    if (const auto v = reader.index(Key(key), combo->count())) combo->setCurrentIndex(*v);
}

// A missing key leaves the box alone. Boxes that need a fixed state in that case are set in
// readOptions without this helper.
void SetCheck(CReader& reader, const char* key, QCheckBox* box)
{
    if (reader.has(Key(key))) box->setChecked(reader.truth(Key(key)));
}

// Whether the user marked the file read-only: such a file is never replaced, whoever runs the program.
bool MarkedReadOnly(const QString& path)
{
    // A missing file has no permission bits at all and would otherwise look read-only, which would
    // stop the first options.ini from being written.
    if (!QFileInfo::exists(path)) return false;
    // The mode bits of the file, not whether this user could write it anyway.
    const QFileDevice::Permissions write = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    // One write bit of owner, group or others is enough to count as writable: mode 0444 is marked,
    // 0644 is not.
    return (QFile::permissions(path) & write) == 0;
}

}  // namespace

// Joined without a separator, so the folder text has to end with one.
QString HDROptionsWindow::OptionsFilePath() { return Program::UserDataFolder() + QStringLiteral("options.ini"); }

// Puts the defaults of the chosen pages into the controls and leaves the other pages alone.
// options.ini is not written here; that takes applyClicked, as in resetPagesAndApply.
void HDROptionsWindow::resetPages(bool program, bool external, bool calc, bool fileFormat, bool automatics)
{
    if (program) {
        for (QLineEdit* edit : m_pDefaultFolderEdits) edit->clear();
        // On by default where OpenCL can be chosen; a disabled box must not end up checked.
        m_pOpenCLCheckBox->setChecked(m_pOpenCLCheckBox->isEnabled());
        m_pGammaSpinBox->setValue(2.2);
        m_pGammaViewCheckBox->setChecked(false);
        m_pCompressionSlider->setValueRel(0.2f);
        m_pMultithreadCompressionCheckBox->setChecked(true);
        m_pUndoSaveCheckBox->setChecked(true);
        // A tenth of the drive, in whole gigabytes: 476 GB gives 47. A size of 0 or less is no
        // usable answer, and the spin box then keeps its value.
        const double size = undoDriveSizeGB();
        if (size > 0.0) m_pUndoSafetyMemSpinBox->setValue(std::floor(size / 10.0));
        m_pUndoMaxComboBox->setCurrentIndex(5);
        m_pPreviewSizeSpinBox->setValue(1.0);
        m_pPreviewSizeSpinBox->setEnabled(true);
        m_pPreviewSize1to1Button->setChecked(false);
        m_pPreviewSizeFastButton->setChecked(false);
        m_pToolTipCheckBox->setChecked(true);
        // Entry 3 is also what readOptions falls back to, so the two must change together.
        GUI::SetComboIndexSilent(m_pProgressBarComboBox, 3, true);
    }
    if (external) {
        m_pExternalSaveFormatComboBox->setCurrentIndex(1);
        m_pExternalUseOriginalPathCheckBox->setChecked(true);
        const QString names[4] = {tr("Bildbearbeiter"), tr("Bildbearbeiter CS6"), tr("Bildbearbeiter LR4"),
                                  tr("Bildbearbeiter ELE11")};
        for (int i = 0; i < kExternalEditorSlots; ++i) {
            m_pExternalEditorEdits[i]->clear();
            // The first four slots have names of their own. The others get "---", which
            // chooseProgram takes as unnamed and replaces with the name of the chosen program.
            m_pExternalEditorNameEdits[i]->setText(i < 4 ? names[i] : QStringLiteral("---"));
            m_pExternalEditorCheckBox[i]->setText(m_pExternalEditorNameEdits[i]->text());
        }
        // Row 0 is selected after all rows are filled, so whatever follows the selection finds the
        // new texts.
        setExternalEditorIndex(0);
        m_pFileNamePrefixEdit->clear();
        m_pFileNameSuffixEdit->setText(QStringLiteral("Quorrel"));
        // Called after both prefix and suffix are set, since the example name would otherwise show
        // an old part.
        refreshExportExample();
    }
    if (calc) {
        m_pQualitySlider->resetToDefault();
        m_pSuperquadricSlider->resetToDefault();
        // Step 1 is the default, the same one readOptions takes for a rate that fits no step.
        for (int i = 0; i < 6; ++i) m_pSampleRateButton[i]->setChecked(i == 1);
        // Follows both resets, as the picture is drawn from the two sliders together.
        qualityChanged();
        m_pBlurModeComboBox->setCurrentIndex(1);
        m_pOptimizeSlider->resetToDefault();
        optimizeChanged();
        m_pTM3dRSlider->setValueRel(0.0f);
        // The preset's weights are set again also when the preset was still selected and the sliders moved.
        GUI::SetComboIndexSilent(m_pLuminancePresetsComboBox, 1, true);
        // The silent change of the box does not replace this call: it fetches the weights for
        // entry 1, moves the sliders and redraws the grey wheel.
        luminancePresetSelected();
        GUI::SetComboIndexSilent(m_pVRMaskComboBox, 0, false);
    }
    if (fileFormat) {
        m_pFFjpgQualitySlider->resetToDefault();
        m_pFFjpgOptimizeCheckBox->setChecked(false);
        m_pFFjpgProgressiveCheckBox->setChecked(false);
        m_pFFtifCompressionComboBox->setCurrentIndex(0);
        m_pFFpngCompressionComboBox->setCurrentIndex(2);
        m_pFFpngInterlaceCheckBox->setChecked(false);
        m_pFFwebpQualitySlider->resetToDefault();
        m_pFFwebpLosslessCheckBox->setChecked(false);
    }
    if (automatics) {
        m_pAutoFirstImageComboBox->setCurrentIndex(1);
        m_pResetPPOptimizerCheckBox->setChecked(false);
        m_pResetGrainEngineCheckBox->setChecked(true);
        m_pAutoSafeBoxCheckBox->setChecked(true);
        m_pAutoInfoBoxCheckBox->setChecked(true);
        for (QCheckBox* box : {m_pAutoUndoRAWCheckBox, m_pAutoUndoHDRpaintCheckBox, m_pAutoUndoStencilCheckBox,
                               m_pAutoUndoSelectivePaintCheckBox, m_pAutoUndoColorModuleCheckBox})
            box->setChecked(false);
        m_pAutoRawDevOnImportCheckBox->setChecked(true);
        m_pVideoSettingsResetCheckBox->setChecked(true);
        m_pVideoTimelineReducedCheckBox->setChecked(false);
    }
}

// The flags limit what is reset, not what is stored: applyClicked writes all pages, so open edits
// on the other pages are saved as well.
void HDROptionsWindow::resetPagesAndApply(bool program, bool external, bool calc, bool fileFormat, bool automatics)
{
    resetPages(program, external, calc, fileFormat, automatics);
    applyClicked();
}

// Brings options.ini into the controls and notes in m_bFileDamaged whether it was as this program
// writes it. Most missing keys leave their control as it is, so the defaults have to be there
// first; the folders, the first editor and a few boxes are set even without a key.
void HDROptionsWindow::readOptions()
{
    const QString path = OptionsFilePath();
    // A pipe or device in the file's place reads as no file: the defaults, nothing kept as damaged.
    const QString readable = platform::SettingsReadPath(path);
    const bool exists = !readable.isEmpty() && QFileInfo::exists(path);
    QSettings settings(readable, QSettings::IniFormat);
    // Set anew on each reading, before the reader gets its reference; the steps below can only
    // raise it.
    m_bFileDamaged = exists && settings.status() != QSettings::NoError;
    // applyClicked writes both keys each time, so a file with neither was not written by it. An
    // empty options.ini therefore counts as damaged, while a missing one does not.
    if (exists && !settings.contains(QStringLiteral("paths/projects")) && !settings.contains(QStringLiteral("gamma/value")))
        m_bFileDamaged = true;
    CReader r(settings, m_bFileDamaged);

    static const char* const kPathKeys[5] = {"paths/projects", "paths/series", "paths/single", "paths/results",
                                             "paths/presets"};
    // Read without has(): a missing key empties the folder field. The order of the keys must match
    // the order of the fields, here and in the same table in applyClicked.
    for (int i = 0; i < 5; ++i) m_pDefaultFolderEdits[i]->setText(r.text(Key(kPathKeys[i])));
    SetCheck(r, kExternalUseOriginalPathKey, m_pExternalUseOriginalPathCheckBox);
    SetIndex(r, kExternalSaveFormatKey, m_pExternalSaveFormatComboBox);
    m_iExternalEditorIndex = 0;
    // The first row is set in any case, so a missing key clears it, as in the import of path
    // settings. The rows after it keep their text when their key is missing.
    m_pExternalEditorEdits[0]->setText(r.text(ExternalEditorPathKey(0)));
    for (int i = 1; i < kExternalEditorSlots; ++i)
        if (r.has(ExternalEditorPathKey(i))) m_pExternalEditorEdits[i]->setText(r.text(ExternalEditorPathKey(i)));
    for (int i = 0; i < kExternalEditorSlots; ++i)
        if (r.has(ExternalEditorNameKey(i))) m_pExternalEditorNameEdits[i]->setText(r.text(ExternalEditorNameKey(i)));
    int selected = 0;
    // A missing or unusable index selects the first editor, and an unusable one also marks the
    // file.
    if (r.has(QStringLiteral("external/index"))) selected = r.index(QStringLiteral("external/index"), kExternalEditorSlots).value_or(0);
    setExternalEditorIndex(selected);
    if (r.has(Key(kExternalPrefixKey))) m_pFileNamePrefixEdit->setText(r.text(Key(kExternalPrefixKey)));
    if (r.has(Key(kExternalSuffixKey))) m_pFileNameSuffixEdit->setText(r.text(Key(kExternalSuffixKey)));
    // The limits are those of the spin box itself, so a value outside them is moved to the nearer
    // end and marks the file. The detour through float gives the precision in which applyClicked
    // hands the value to the engine.
    if (r.has(QStringLiteral("gamma/value")))
        if (const auto v = r.number(QStringLiteral("gamma/value"), m_pGammaSpinBox->minimum(), m_pGammaSpinBox->maximum()))
            m_pGammaSpinBox->setValue(double(float(*v)));
    // Without the key the box is cleared, where SetCheck would have kept its state.
    m_pGammaViewCheckBox->setChecked(r.has(Key(kGammaViewKey)) && r.truth(Key(kGammaViewKey)));
    selectCurrentLanguage();

    const QString openCL = QStringLiteral("OpenCL/activated");
    // Checked only if the box is enabled and the file says so; a missing key means off.
    m_pOpenCLCheckBox->setChecked(m_pOpenCLCheckBox->isEnabled() && r.has(openCL) && r.truth(openCL));
    // MP_CALCMODE_NONE is the mode applyClicked sets for a checked box. If the engine is already
    // in it, the box shows that, whatever the file says.
    if (MP_UI_GetCalcForceMode() == MP_CALCMODE_NONE) m_pOpenCLCheckBox->setChecked(true);

    // The engine is told only when the file holds a level; without the key it keeps the level it
    // has. An unreadable level sends the slider's present position.
    if (r.has(QStringLiteral("compression/level"))) {
        SetFraction(r, "compression/level", m_pCompressionSlider);
        MP_UI_SetCompressionLevel(int(5.0f * m_pCompressionSlider->valueRel()));
        anythingChanged();
    }
    SetCheck(r, kMultithreadCompressionKey, m_pMultithreadCompressionCheckBox);
    // As with the level, the engine hears of it only when the key is there.
    if (r.has(QStringLiteral("compression/undosave"))) {
        SetCheck(r, "compression/undosave", m_pUndoSaveCheckBox);
        MP_UI_SetUndoSave(m_pUndoSaveCheckBox->isChecked() ? 1 : 0);
        anythingChanged();
    }
    SetIndex(r, "compression/undoamountindex", m_pUndoMaxComboBox);
    // The upper limit is the one the spin box has at this moment, so it must be set before the
    // file is read.
    if (r.has(Key(kUndoSafetyMemKey)))
        if (const auto v = r.number(Key(kUndoSafetyMemKey), m_pUndoSafetyMemSpinBox->minimum(),
                                    m_pUndoSafetyMemSpinBox->maximum()))
            m_pUndoSafetyMemSpinBox->setValue(*v);
    SetCheck(r, kToolTipsKey, m_pToolTipCheckBox);
    SetCheck(r, "Statusbar/enabled", m_pStatusBarCheckBox);
    {
        // A missing and an unusable entry both give 3, but only the unusable one marks the file.
        const QString key = QStringLiteral("ProgressBar/m_pProgressBarComboBox");
        const int progress = r.has(key) ? r.index(key, m_pProgressBarComboBox->count()).value_or(3) : 3;
        GUI::SetComboIndexSilent(m_pProgressBarComboBox, progress, true);
    }
    SetFraction(r, "quality/quality", m_pQualitySlider);
    SetFraction(r, "quality/kernelexp", m_pSuperquadricSlider);
    if (r.has(QStringLiteral("quality/samplerate"))) {
        // Text that is no number becomes 0.65; numbers outside 0 to 100 are moved to the limit.
        // Both mark the file.
        const float rate = float(r.number(QStringLiteral("quality/samplerate"), 0.0, 100.0).value_or(0.65));
        bool any = false;
        for (int i = 0; i < 6; ++i) {
            // The tolerance accepts rounded text. It also means that steps must lie at least 0.02
            // apart, or one rate could check two buttons.
            const bool match = std::fabs(rate - kSampleRates[i]) < 0.01f;
            m_pSampleRateButton[i]->setChecked(match);
            any = any || match;
        }
        // A proper number that fits no step gets the default button and does not count as damage.
        if (!any) m_pSampleRateButton[1]->setChecked(true);
        // Comes after the two sliders were read above, because the picture shows their values.
        qualityChanged();
    }
    // Without a stored preset the weights are not read either, so the sliders keep the weights
    // they have.
    if (r.has(QStringLiteral("luminance/preset"))) {
        SetIndex(r, "luminance/preset", m_pLuminancePresetsComboBox);
        // The stored weights come after the preset, so they are the ones that stand, even where
        // they differ from the preset's own.
        SetFraction(r, kLuminanceKeys[0], m_pLuminanceRSlider);
        SetFraction(r, kLuminanceKeys[1], m_pLuminanceGSlider);
        SetFraction(r, kLuminanceKeys[2], m_pLuminanceBSlider);
        luminanceUpdated();
    }
    SetIndex(r, "mask/vrmode", m_pVRMaskComboBox);

    SetFraction(r, "fileformat/m_pFFjpgQualitySlider", m_pFFjpgQualitySlider);
    SetCheck(r, "fileformat/m_pFFjpgProgressiveCheckBox", m_pFFjpgProgressiveCheckBox);
    SetCheck(r, "fileformat/m_pFFjpgOptimizeCheckBox", m_pFFjpgOptimizeCheckBox);
    SetIndex(r, "fileformat/m_pFFtifCompressionComboBox", m_pFFtifCompressionComboBox);
    SetIndex(r, "fileformat/m_pFFpngCompressionComboBox", m_pFFpngCompressionComboBox);
    SetCheck(r, "fileformat/m_pFFpngInterlaceCheckBox", m_pFFpngInterlaceCheckBox);
    SetFraction(r, "fileformat/m_pFFwebpQualitySlider", m_pFFwebpQualitySlider);
    SetCheck(r, "fileformat/m_pFFwebpLosslessCheckBox", m_pFFwebpLosslessCheckBox);

    SetIndex(r, "automatics/m_pAutoFirstImageComboBox", m_pAutoFirstImageComboBox);
    SetCheck(r, kResetPPOptimizerKey, m_pResetPPOptimizerCheckBox);
    SetCheck(r, kResetGrainEngineKey, m_pResetGrainEngineCheckBox);
    SetCheck(r, kAutoSafeKey, m_pAutoSafeBoxCheckBox);
    const QString infoKey = QStringLiteral("automatics/m_pAutoInfoBoxCheckBox");
    // On unless the file turns it off: a missing key checks the box.
    m_pAutoInfoBoxCheckBox->setChecked(!r.has(infoKey) || r.truth(infoKey));
    SetCheck(r, "automatics/m_pAutoUndoRAWCheckBox", m_pAutoUndoRAWCheckBox);
    SetCheck(r, "automatics/m_pAutoUndoHDRpaintCheckBox", m_pAutoUndoHDRpaintCheckBox);
    SetCheck(r, "automatics/m_pAutoUndoStencilCheckBox", m_pAutoUndoStencilCheckBox);
    SetCheck(r, "automatics/m_pAutoUndoSelectivePaintCheckBox", m_pAutoUndoSelectivePaintCheckBox);
    SetCheck(r, "automatics/m_pAutoUndoColorModuleCheckBox", m_pAutoUndoColorModuleCheckBox);
    SetCheck(r, kAutoRawDevOnImportKey, m_pAutoRawDevOnImportCheckBox);
    SetCheck(r, kVideoSettingsResetKey, m_pVideoSettingsResetCheckBox);
    SetCheck(r, kVideoTimelineReducedKey, m_pVideoTimelineReducedCheckBox);
}

// True only if a copy was really made. It relies on the flag of the last readOptions and must run
// before applyClicked replaces the file, or the new file would be copied in its place.
bool HDROptionsWindow::keepDamagedFile()
{
    if (!m_bFileDamaged) return false;
    const QString path = OptionsFilePath();
    const QString copy = path + QStringLiteral(".damaged");
    // QFile::copy does not overwrite, so the earlier copy has to go first. Only the latest damaged
    // file is kept.
    QFile::remove(copy);
    // The original is copied and not moved, so a failure here leaves options.ini where it was.
    if (!QFile::copy(path, copy)) return false;
    std::cout << "options.ini could not be read as written; kept as " << copy.toLocal8Bit().constData() << std::endl;
    return true;
}

// Takes the controls in one pass into the engine and into the writer, and puts the file in place
// at the very end. Each key written here needs its counterpart in readOptions, with the same text
// form.
void HDROptionsWindow::applyClicked()
{
    m_bSettingsChanged = true;
    const QString path = OptionsFilePath();
    // Asked before the writer is set up, so the answer describes the file the user has, not one
    // written meanwhile.
    const bool writable = !MarkedReadOnly(path);
    // Written beside and renamed over the old file when whole: a full disk keeps the old options, and a link
    // or device in the file's place is refused, never written through.
    platform::CIniWriter writer(path, platform::EIniWrite::kReplace);
    // Belongs to the writer, so it and the lambda below are usable only while the writer lives.
    QSettings& s = writer.Settings();
    // Values go into the file only when it may be written; the engine and the controls take them anyway.
    const auto put = [&s, writable](const QString& key, const QVariant& value) {
        if (writable) s.setValue(key, value);
    };

    static const char* const kPathKeys[5] = {"paths/projects", "paths/series", "paths/single", "paths/results",
                                             "paths/presets"};
    for (int i = 0; i < 5; ++i) put(Key(kPathKeys[i]), m_pDefaultFolderEdits[i]->text());
    put(Key(kExternalUseOriginalPathKey), m_pExternalUseOriginalPathCheckBox->isChecked());
    put(Key(kExternalSaveFormatKey), m_pExternalSaveFormatComboBox->currentIndex());
    // All rows are written, empty ones too. An emptied path therefore stays empty on the next
    // reading, where a missing key would have kept the old text.
    for (int i = 0; i < kExternalEditorSlots; ++i) put(ExternalEditorPathKey(i), m_pExternalEditorEdits[i]->text());
    for (int i = 0; i < kExternalEditorSlots; ++i) put(ExternalEditorNameKey(i), m_pExternalEditorNameEdits[i]->text());
    // The captions take over the names now; selectRenameExternalClicked proposes the caption as
    // the name to edit.
    for (int i = 0; i < kExternalEditorSlots; ++i) m_pExternalEditorCheckBox[i]->setText(m_pExternalEditorNameEdits[i]->text());
    put(QStringLiteral("external/index"), m_iExternalEditorIndex);
    put(Key(kExternalPrefixKey), m_pFileNamePrefixEdit->text());
    put(Key(kExternalSuffixKey), m_pFileNameSuffixEdit->text());
    put(QStringLiteral("gamma/value"), m_pGammaSpinBox->value());
    // The file gets the double from the spin box, the engine the same value in single precision.
    MP_UI_SetGamma(float(m_pGammaSpinBox->value()));
    put(Key(kGammaViewKey), m_pGammaViewCheckBox->isChecked());
    applyLanguage();

    // A checked box lifts the restriction, an unchecked one forces the calculation onto the CPU.
    MP_UI_SetCalcForceMode(m_pOpenCLCheckBox->isChecked() ? MP_CALCMODE_NONE : MP_CALCMODE_CPU);
    // Stored as a number, 0 for off and 2 for on; truth() reads both this form and true or false.
    put(QStringLiteral("OpenCL/activated"), int(m_pOpenCLCheckBox->checkState()));
    MP_UI_SetCompressionLevel(int(5.0f * m_pCompressionSlider->valueRel()));
    // The exact slider position is stored, not the level, so the slider returns to the same place
    // and the level is worked out from it again.
    put(QStringLiteral("compression/level"), FloatText(m_pCompressionSlider->valueRel()));
    put(Key(kMultithreadCompressionKey), m_pMultithreadCompressionCheckBox->isChecked());
    put(QStringLiteral("compression/undosave"), m_pUndoSaveCheckBox->isChecked());
    MP_UI_SetUndoSave(m_pUndoSaveCheckBox->isChecked() ? 1 : 0);
    put(QStringLiteral("compression/undoamountindex"), m_pUndoMaxComboBox->currentIndex());
    put(Key(kUndoSafetyMemKey), m_pUndoSafetyMemSpinBox->value());
    put(Key(kToolTipsKey), int(m_pToolTipCheckBox->checkState()));
    put(QStringLiteral("Statusbar/enabled"), int(m_pStatusBarCheckBox->checkState()));
    put(QStringLiteral("ProgressBar/m_pProgressBarComboBox"), m_pProgressBarComboBox->currentIndex());
    // The progress display takes the new choice at once, not just at the next start.
    HDRProgressThread::setDisplaySetting(m_pProgressBarComboBox->currentIndex());

    const float q = m_pQualitySlider->valueRel();
    // The base runs from 0.25 to 1 so that the multiplier never reaches 0: quality 0 gives about
    // 0.13, 0.5 about 0.50 and 1 exactly 1.
    MP_UI_SetUnitKernelMultiplier(powf(0.75f * q + 0.25f, 1.464f));
    put(QStringLiteral("quality/quality"), FloatText(q));
    const float k = m_pSuperquadricSlider->valueRel();
    // Must match qualityChanged, or the small picture would show another shape than the engine
    // uses.
    MP_UI_SetKernelExponent((1.0f - k) * 7.0f);
    put(QStringLiteral("quality/kernelexp"), FloatText(k));
    // Stands in case no button is checked; readOptions uses the same number for an unreadable
    // rate.
    float rate = 0.65f;
    for (int i = 0; i < 6; ++i)
        if (m_pSampleRateButton[i]->isChecked()) rate = kSampleRates[i];
    MP_UI_SetSampleRate(rate);
    put(QStringLiteral("quality/samplerate"), FloatText(rate));

    put(QStringLiteral("luminance/preset"), m_pLuminancePresetsComboBox->currentIndex());
    // The order matters: the weights go to the engine first and are then read back, so the sliders
    // and the file take what the engine holds and not what the slider steps happened to give.
    applyLuminanceWeights();
    float weights[3] = {0.0f, 0.0f, 0.0f};
    MP_UI_GetLuminanceWeights(&weights[0], &weights[1], &weights[2]);
    HDRSlider* luminance[3] = {m_pLuminanceRSlider, m_pLuminanceGSlider, m_pLuminanceBSlider};
    for (int i = 0; i < 3; ++i) {
        luminance[i]->setValueRel(weights[i]);
        // The shortest exact text lets the next reading restore the same float, where a rounded
        // one would shift the weights a little with each save.
        put(Key(kLuminanceKeys[i]), FloatText(weights[i]));
    }
    // From here on the values go to the file alone; no engine call belongs to them.
    put(QStringLiteral("mask/vrmode"), m_pVRMaskComboBox->currentIndex());

    put(QStringLiteral("fileformat/m_pFFjpgQualitySlider"), FloatText(m_pFFjpgQualitySlider->valueRel()));
    put(QStringLiteral("fileformat/m_pFFjpgProgressiveCheckBox"), m_pFFjpgProgressiveCheckBox->isChecked());
    put(QStringLiteral("fileformat/m_pFFjpgOptimizeCheckBox"), m_pFFjpgOptimizeCheckBox->isChecked());
    put(QStringLiteral("fileformat/m_pFFtifCompressionComboBox"), m_pFFtifCompressionComboBox->currentIndex());
    put(QStringLiteral("fileformat/m_pFFpngCompressionComboBox"), m_pFFpngCompressionComboBox->currentIndex());
    put(QStringLiteral("fileformat/m_pFFpngInterlaceCheckBox"), m_pFFpngInterlaceCheckBox->isChecked());
    put(QStringLiteral("fileformat/m_pFFwebpQualitySlider"), FloatText(m_pFFwebpQualitySlider->valueRel()));
    put(QStringLiteral("fileformat/m_pFFwebpLosslessCheckBox"), m_pFFwebpLosslessCheckBox->isChecked());

    put(QStringLiteral("automatics/m_pAutoFirstImageComboBox"), m_pAutoFirstImageComboBox->currentIndex());
    put(Key(kResetPPOptimizerKey), m_pResetPPOptimizerCheckBox->isChecked());
    put(Key(kResetGrainEngineKey), m_pResetGrainEngineCheckBox->isChecked());
    put(Key(kAutoSafeKey), m_pAutoSafeBoxCheckBox->isChecked());
    put(QStringLiteral("automatics/m_pAutoInfoBoxCheckBox"), m_pAutoInfoBoxCheckBox->isChecked());
    put(QStringLiteral("automatics/m_pAutoUndoRAWCheckBox"), m_pAutoUndoRAWCheckBox->isChecked());
    put(QStringLiteral("automatics/m_pAutoUndoHDRpaintCheckBox"), m_pAutoUndoHDRpaintCheckBox->isChecked());
    put(QStringLiteral("automatics/m_pAutoUndoStencilCheckBox"), m_pAutoUndoStencilCheckBox->isChecked());
    put(QStringLiteral("automatics/m_pAutoUndoSelectivePaintCheckBox"), m_pAutoUndoSelectivePaintCheckBox->isChecked());
    put(QStringLiteral("automatics/m_pAutoUndoColorModuleCheckBox"), m_pAutoUndoColorModuleCheckBox->isChecked());
    put(Key(kAutoRawDevOnImportKey), m_pAutoRawDevOnImportCheckBox->isChecked());
    put(Key(kVideoSettingsResetKey), m_pVideoSettingsResetCheckBox->isChecked());
    put(Key(kVideoTimelineReducedKey), m_pVideoTimelineReducedCheckBox->isChecked());

    m_pApplyButton->setEnabled(false);
    bool written = false;
    // For a file marked read-only nothing was put and Commit is not called, so the file stays as
    // it is and the result stays false.
    if (writable) written = writer.Commit();
    // Covers the read-only file and the failed write alike. In both cases the engine and the
    // controls already have the new values, and only the file is behind. With
    // m_bReportWriteFailures off, the failure passes without a message.
    if (!written && m_bReportWriteFailures)
        GUI::Warning(this, tr("Einstellungen"), tr("Die Einstellungen konnten nicht gespeichert werden."), tr("OK"));
}
