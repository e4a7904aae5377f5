// "rawdev.ini" and the factory values of the RAW development options window. The controls are the state:
// the file holds 65 top-level keys named after the controls, no groups and no version keys. A value that
// does not fit its control (wrong type, not finite, outside the control's range or items) leaves the
// factory value; the file is written beside the old one and renamed over it only when whole.
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QSignalBlocker>
#include <cmath>
#include <iostream>
#include <vector>

#include "engine/core/settings/align.h"
#include "gui/base/program.h"
#include "gui/kit/buttons.h"
#include "gui/kit/edits.h"
#include "gui/kit/hdrslider.h"
#include "platform/inifile.h"
#include "ui/tools/rawdevelopmentwindow.h"
#include "platform/ownfile.h"

namespace {

// The kind picks both the widget class that Read and Apply cast the control to and the form of the
// value in the file. The casts are static, so a kind that does not match its control is undefined
// behaviour, not a reported error. kCheck fits whatever derives from QAbstractButton, push buttons
// as well as check boxes; a QGroupBox does not, hence kGroup.
enum class EKind { kCheck, kGroup, kText, kIndex, kScale, kSlider };

struct SField {
    QString key;
    EKind kind;
    // Borrowed from the window, which must outlive the list. QObject is the base that
    // QSignalBlocker takes in loadSettings.
    QObject* control;
};

// The keys in the order of the file, with the control each one holds.
std::vector<SField> Fields(const HDRRAWDevelopmentWindow& w)
{
    std::vector<SField> f;
    const auto add = [&f](const QString& key, EKind kind, QObject* control) { f.push_back({key, kind, control}); };
    // Keys count from one, the array from zero: m_pTypeButton[0] is stored as Typ1Button,
    // m_pTypeButton[8] as Typ9Button. A key is part of the file format; once renamed, it is not
    // found in existing files and the stored value is passed over.
    for (int i = 0; i < 9; ++i) add(QStringLiteral("Typ%1Button").arg(i + 1), EKind::kCheck, w.m_pTypeButton[i]);
    add(QStringLiteral("m_pFramesGroupBox"), EKind::kGroup, w.m_pFramesGroupBox);
    add(QStringLiteral("m_pFramesDarkLineEdit"), EKind::kText, w.m_pFramesDarkLineEdit);
    add(QStringLiteral("m_pFramesFlatLineEdit"), EKind::kText, w.m_pFramesFlatLineEdit);
    add(QStringLiteral("m_pColorspaceGroupBox"), EKind::kGroup, w.m_pColorspaceGroupBox);
    add(QStringLiteral("m_pColorspaceComboBox"), EKind::kIndex, w.m_pColorspaceComboBox);
    add(QStringLiteral("m_pOrientationCheckBox"), EKind::kCheck, w.m_pOrientationCheckBox);
    add(QStringLiteral("m_pRAWjpgprvlumCheckBox"), EKind::kCheck, w.m_pRAWjpgprvlumCheckBox);
    add(QStringLiteral("m_pRAWOptimizeCheckBox"), EKind::kCheck, w.m_pRAWOptimizeCheckBox);
    add(QStringLiteral("m_pRAWNormalizeCheckBox"), EKind::kCheck, w.m_pRAWNormalizeCheckBox);
    add(QStringLiteral("m_pScaleSpinBox"), EKind::kScale, w.m_pScaleSpinBox);
    add(QStringLiteral("m_pScaleComboBox"), EKind::kIndex, w.m_pScaleComboBox);
    add(QStringLiteral("m_pWhiteBalanceGroupBox"), EKind::kGroup, w.m_pWhiteBalanceGroupBox);
    add(QStringLiteral("m_pDenoiseGroupBox"), EKind::kGroup, w.m_pDenoiseGroupBox);
    add(QStringLiteral("m_pDenoiseQualityButton1"), EKind::kCheck, w.m_pDenoiseQualityButton1);
    add(QStringLiteral("m_pDenoiseQualityButton2"), EKind::kCheck, w.m_pDenoiseQualityButton2);
    add(QStringLiteral("m_pDenoiseQualityButton3"), EKind::kCheck, w.m_pDenoiseQualityButton3);
    add(QStringLiteral("m_pDenoiseSlider"), EKind::kSlider, w.m_pDenoiseSlider);
    add(QStringLiteral("m_pDenoiseDarkCheckBox"), EKind::kCheck, w.m_pDenoiseDarkCheckBox);
    add(QStringLiteral("m_pDenoiseHotPixelCheckBox"), EKind::kCheck, w.m_pDenoiseHotPixelCheckBox);
    add(QStringLiteral("m_pOptimizeGroupBox"), EKind::kGroup, w.m_pOptimizeGroupBox);
    add(QStringLiteral("m_pOptimizeExposureCheckBox"), EKind::kCheck, w.m_pOptimizeExposureCheckBox);
    add(QStringLiteral("m_pOptimizeDarkGreyCheckBox"), EKind::kCheck, w.m_pOptimizeDarkGreyCheckBox);
    add(QStringLiteral("m_pOptimizeLightsCheckBox"), EKind::kCheck, w.m_pOptimizeLightsCheckBox);
    add(QStringLiteral("m_pOptimizeUseSensorDataCheckBox"), EKind::kCheck, w.m_pOptimizeUseSensorDataCheckBox);
    add(QStringLiteral("m_pAlignmentGroupBox"), EKind::kGroup, w.m_pAlignmentGroupBox);
    for (int i = 0; i < 5; ++i)
        add(QStringLiteral("m_pAlignmentQualityButton%1").arg(i + 1), EKind::kCheck, w.m_pAlignmentQualityButton[i]);
    add(QStringLiteral("m_pAlignmentMTBsizeComboBox"), EKind::kIndex, w.m_pAlignmentMTBsizeComboBox);
    add(QStringLiteral("m_pAlignmentAutoCropCheckBox"), EKind::kCheck, w.m_pAlignmentAutoCropCheckBox);
    add(QStringLiteral("m_pAlignmentReduceArtifactsComboBox"), EKind::kIndex, w.m_pAlignmentReduceArtifactsComboBox);
    add(QStringLiteral("m_pAlignmentDisplacementCheckBox"), EKind::kCheck, w.m_pAlignmentDisplacementCheckBox);
    add(QStringLiteral("m_pAlignmentRotateCheckBox"), EKind::kCheck, w.m_pAlignmentRotateCheckBox);
    add(QStringLiteral("m_pAlignmentZoomCheckBox"), EKind::kCheck, w.m_pAlignmentZoomCheckBox);
    add(QStringLiteral("m_pAlignmentDetailCheckBox"), EKind::kCheck, w.m_pAlignmentDetailCheckBox);
    add(QStringLiteral("m_pAlignmentMicroDetailsCheckBox"), EKind::kCheck, w.m_pAlignmentMicroDetailsCheckBox);
    add(QStringLiteral("m_pAlignmentAlignGeneticCheckBox"), EKind::kCheck, w.m_pAlignmentAlignGeneticCheckBox);
    add(QStringLiteral("m_pDeGhostGroupBox"), EKind::kGroup, w.m_pDeGhostGroupBox);
    add(QStringLiteral("m_pDeGhostLocalCheckBox"), EKind::kCheck, w.m_pDeGhostLocalCheckBox);
    add(QStringLiteral("m_pDeGhostLocalComboBox"), EKind::kIndex, w.m_pDeGhostLocalComboBox);
    add(QStringLiteral("m_pDeGhostBlendSlider"), EKind::kSlider, w.m_pDeGhostBlendSlider);
    add(QStringLiteral("m_pDeGhostSlider"), EKind::kSlider, w.m_pDeGhostSlider);
    add(QStringLiteral("m_pDeGhostPanoramaCheckBox"), EKind::kCheck, w.m_pDeGhostPanoramaCheckBox);
    // One bool per button rather than one index: nothing here makes sure that a single button is
    // on, and loading restores the combination as stored.
    for (int i = 0; i < 8; ++i)
        add(QStringLiteral("m_pDeGhostGradientButton%1").arg(i + 1), EKind::kCheck, w.m_pDeGhostGradientButton[i]);
    add(QStringLiteral("m_pDeGhostGradientSlider"), EKind::kSlider, w.m_pDeGhostGradientSlider);
    add(QStringLiteral("m_pDeGhostGradientMinimumSlider"), EKind::kSlider, w.m_pDeGhostGradientMinimumSlider);
    add(QStringLiteral("m_pShowAgainCheckBox"), EKind::kCheck, w.m_pShowAgainCheckBox);
    return f;
}

// Gives the value in the form Apply accepts for the same kind, so a new kind needs a matching case
// in both.
QVariant Read(const SField& f)
{
    switch (f.kind) {
    case EKind::kCheck: return static_cast<QAbstractButton*>(f.control)->isChecked();
    case EKind::kGroup: return static_cast<QGroupBox*>(f.control)->isChecked();
    case EKind::kText: return static_cast<QLineEdit*>(f.control)->text();
    case EKind::kIndex: return static_cast<QComboBox*>(f.control)->currentIndex();
    case EKind::kScale: return static_cast<QDoubleSpinBox*>(f.control)->value();
    // Stored as the relative value that Apply hands back to setValueRel, not in units of the
    // slider's own range.
    case EKind::kSlider: return static_cast<HDRSlider*>(f.control)->valueRel();
    }
    return {};
}

// An ini file gives text; QVariant's own rules would take any word but "false" and "0" as true.
bool ToBool(const QVariant& v, bool* ok)
{
    *ok = true;
    // A real bool passes as it is. From an ini file the value arrives as text, which the
    // comparisons below decide.
    if (v.typeId() == QMetaType::Bool) return v.toBool();
    const QString text = v.toString().trimmed().toLower();
    // Other types are refused even if their text would match: an integer 1 gives ok = false, while
    // the string " TRUE " is trimmed, lowered and accepted.
    if (v.typeId() == QMetaType::QString) {
        if (text == QLatin1String("true") || text == QLatin1String("1")) return true;
        if (text == QLatin1String("false") || text == QLatin1String("0")) return false;
    }
    *ok = false;
    return false;
}

// Puts the stored value into the control when it fits; false leaves the control at its factory value.
bool Apply(const SField& f, const QVariant& v)
{
    bool ok = false;
    switch (f.kind) {
    case EKind::kCheck:
    case EKind::kGroup: {
        const bool on = ToBool(v, &ok);
        if (!ok) return false;
        // Both classes have setChecked, but QGroupBox is no QAbstractButton, so each needs its own
        // cast.
        if (f.kind == EKind::kCheck)
            static_cast<QAbstractButton*>(f.control)->setChecked(on);
        else
            static_cast<QGroupBox*>(f.control)->setChecked(on);
        return true;
    }
    case EKind::kText:
        // QSettings turns an unquoted value with a comma into a string list. Such a hand-edited
        // entry is refused here, since toString() on the list would give an empty text and wipe
        // the field.
        if (v.typeId() != QMetaType::QString) return false;
        static_cast<QLineEdit*>(f.control)->setText(v.toString());
        return true;
    case EKind::kIndex: {
        auto* combo = static_cast<QComboBox*>(f.control);
        const int index = v.toString().trimmed().toInt(&ok);
        // With five items 0 to 4 pass and 5 is refused. The -1 that Read stores for a combo box
        // without a selection is refused as well, so the factory item stays.
        if (!ok || index < 0 || index >= combo->count()) return false;
        combo->setCurrentIndex(index);
        return true;
    }
    case EKind::kScale: {
        auto* box = static_cast<QDoubleSpinBox*>(f.control);
        const double value = v.toString().trimmed().toDouble(&ok);
        if (!ok || !std::isfinite(value) || value < box->minimum() || value > box->maximum()) return false;
        box->setValue(value);
        return true;
    }
    case EKind::kSlider: {
        const float fraction = v.toString().trimmed().toFloat(&ok);
        // "0.25" is applied, "1.5" and "nan" are refused before the slider is touched.
        if (!ok || !std::isfinite(fraction) || fraction < 0.0f || fraction > 1.0f) return false;
        static_cast<HDRSlider*>(f.control)->setValueRel(fraction);
        return true;
    }
    }
    return false;
}

}  // namespace

// No separator is put between folder and name, so the folder string has to end with its own. The
// name comes without extension: "rawdev" gives "rawdev.ini".
QString HDRRAWDevelopmentWindow::settingsPath(const QString& name)
{
    return Program::UserDataFolder() + name + QStringLiteral(".ini");
}

void HDRRAWDevelopmentWindow::pushAlignMTBSize()
{
    // Combo index 0, 1, 2 stands for the bitmap sizes 2, 4, 6.
    MP_UI_SetAlignMTBSize(4);
    // Index 1, and -1 when nothing is selected, match neither test and keep the 4 set above.
    const int index = m_pAlignmentMTBsizeComboBox->currentIndex();
    if (index == 0) MP_UI_SetAlignMTBSize(2);
    if (index == 2) MP_UI_SetAlignMTBSize(6);
}

// Stores what the controls show at the moment of the call and also passes the bitmap size to the
// engine, whether or not the write succeeds. The result speaks of the file alone.
bool HDRRAWDevelopmentWindow::saveSettings(const QString& name)
{
    const std::vector<SField> fields = Fields(*this);
    QString error;
    const bool written = platform::WriteIniFile(
        settingsPath(name),
        [&](QSettings& ini) {
            for (const SField& f : fields) {
                ini.setValue(f.key, Read(f));
                if (f.control == m_pAlignmentMTBsizeComboBox) pushAlignMTBSize();
            }
            return true;
        },
        platform::EIniWrite::kReplace, &error);
    // The write can fail before or after the lambda has reached the combo box. In the second case
    // the push below merely repeats the same size.
    if (!written) {
        // The engine still gets the bitmap size; the old file stays as it was.
        pushAlignMTBSize();
        std::cout << "HDRRAWDevelopmentWindow::saveSettings -> " << error.toStdString() << std::endl;
    }
    return written;
}

// Nothing here sets factory values: a control whose key is missing or unusable keeps what it shows
// at the call. The factory values must therefore be in place before loading.
void HDRRAWDevelopmentWindow::loadSettings(const QString& name)
{
    const QString path = settingsPath(name);
    if (QFile::exists(path)) {
        // Counted up here and down again before the publish() at the end; a return added in
        // between would leave the count raised.
        ++m_iPublishHeld;
        QSettings ini(platform::SettingsReadPath(path), QSettings::IniFormat);
        for (const SField& f : Fields(*this)) {
            // A missing key is passed over silently; only a value that is present but unusable is
            // logged.
            if (!ini.contains(f.key)) continue;
            // The file's states are taken as they are (rows of buttons included): the slots that would
            // answer them run once below.
            const QSignalBlocker block(f.control);
            if (!Apply(f, ini.value(f.key)))
                std::cout << "HDRRAWDevelopmentWindow::loadSettings -> unusable value of " << f.key.toStdString()
                          << ", factory value kept" << std::endl;
        }
        alignmentAlgorithmSelected();
        --m_iPublishHeld;
    }
    // These three calls stand outside the file check, so the engine and the dependent controls are
    // brought in line with the window on a first run without a file too.
    pushAlignMTBSize();
    updateLocalMethodEnabled();
    publish();
}

// Puts the window back to its factory values without touching the file. It also sets controls that
// Fields does not store, such as the RAW profile, the white balance row and the accuracy and
// search radius sliders. Unlike loadSettings it does not block signals, so slots connected to the
// controls run during the changes, while m_iPublishHeld is raised.
void HDRRAWDevelopmentWindow::defaultClicked()
{
    ++m_iPublishHeld;
    m_pScaleSpinBox->setValue(100.0);
    // An index is a position: an item inserted ahead of it changes what this line selects and also
    // what an index in an existing file means.
    m_pScaleComboBox->setCurrentIndex(4);
    m_pFramesGroupBox->setChecked(false);
    m_pFramesDarkLineEdit->setText(QString());
    m_pFramesFlatLineEdit->setText(QString());

    m_pDeGhostBlendSlider->resetToDefault();
    m_pShowAgainCheckBox->setChecked(false);
    m_pOrientationCheckBox->setChecked(false);
    m_pRAWjpgprvlumCheckBox->setChecked(true);
    m_pRAWOptimizeCheckBox->setChecked(true);
    m_pRAWNormalizeCheckBox->setChecked(false);

    // Index 1 is the bitmap size 4 in pushAlignMTBSize.
    m_pAlignmentMTBsizeComboBox->setCurrentIndex(1);
    for (GUI::CPushButton* button : m_pDeGhostGradientButton) button->setChecked(false);
    m_pDeGhostGradientSlider->resetToDefault();
    m_pDeGhostGradientMinimumSlider->resetToDefault();

    GUI::SetComboIndexSilent(m_pRAWProfileComboBox, 0, false);
    for (GUI::CPushButton* button : m_pTypeButton) button->setChecked(false);
    m_pRAWOptionsGroupBox->setChecked(false);

    m_pColorspaceGroupBox->setChecked(false);
    m_pColorspaceComboBox->setCurrentIndex(1);

    m_pWhiteBalanceGroupBox->setChecked(false);
    m_pWhiteBalanceListWidget->setCurrentRow(0);
    // Called directly because setCurrentRow signals no change when row 0 is already current.
    whiteBalanceSelected(0);

    m_pDenoiseQualityButton2->setChecked(false);
    m_pDenoiseQualityButton3->setChecked(false);
    // Switched on last, so button 1 ends up checked whatever switching off the other two brings
    // about.
    m_pDenoiseQualityButton1->setChecked(true);
    m_pDenoiseGroupBox->setChecked(false);
    m_pDenoiseSlider->resetToDefault();
    m_pDenoiseDarkCheckBox->setChecked(true);
    m_pDenoiseHotPixelCheckBox->setChecked(false);

    m_pOptimizeGroupBox->setChecked(false);
    m_pOptimizeExposureCheckBox->setChecked(true);
    m_pOptimizeDarkGreyCheckBox->setChecked(false);
    m_pOptimizeLightsCheckBox->setChecked(false);
    m_pOptimizeUseSensorDataCheckBox->setChecked(true);

    // The shift search is on for every bracket: it finds (0, 0) on a tripod bracket.
    m_pAlignmentGroupBox->setChecked(true);
    // Only index 1 goes on, the button stored as m_pAlignmentQualityButton2.
    for (int i = 0; i < 5; ++i) m_pAlignmentQualityButton[i]->setChecked(i == 1);
    // The comparison in the body is true for the displacement box alone; the other four are
    // cleared.
    for (QCheckBox* box : {m_pAlignmentDisplacementCheckBox, m_pAlignmentRotateCheckBox, m_pAlignmentZoomCheckBox,
                           m_pAlignmentDetailCheckBox, m_pAlignmentMicroDetailsCheckBox})
        box->setChecked(box == m_pAlignmentDisplacementCheckBox);

    m_pAlignmentAccuracySlider->resetToDefault();
    m_pAlignmentSearchRadiusSlider->resetToDefault();
    m_pAlignmentAlignGeneticCheckBox->setChecked(false);
    m_pAlignmentAutoCropCheckBox->setChecked(false);
    m_pAlignmentReduceArtifactsComboBox->setCurrentIndex(0);

    m_pDeGhostGroupBox->setChecked(false);
    m_pDeGhostLocalCheckBox->setChecked(true);
    m_pDeGhostLocalComboBox->setCurrentIndex(2);
    m_pDeGhostSlider->resetToDefault();
    updateLocalMethodEnabled();
    // Runs while the count is still raised, like the changes before it; publish() follows once the
    // count is down.
    alignmentAlgorithmSelected();
    --m_iPublishHeld;
    publish();
}

void HDRRAWDevelopmentWindow::resetCalcSettings()
{
    // Taken before the reset because defaultClicked clears this box. The file is not written here.
    const bool showAgain = m_pShowAgainCheckBox->isChecked();
    defaultClicked();
    m_pShowAgainCheckBox->setChecked(showAgain);
}

// The reset comes first because saveSettings reads the controls. The "show again" box stays
// cleared and is stored that way. Saving also pushes the bitmap size to the engine, which
// defaultClicked does not call for itself. If the write fails, the window still shows the reset
// values and the old file remains.
void HDRRAWDevelopmentWindow::resetAndSave()
{
    defaultClicked();
    saveSettings(QStringLiteral("rawdev"));
    handDeGhostToDock();
}
