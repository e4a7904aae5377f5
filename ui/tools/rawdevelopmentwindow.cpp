#include "ui/tools/rawdevelopmentwindow.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "model/loading/image_files.h"
#include "gui/kit/hdrslider.h"

namespace {

QGroupBox* CheckableGroup(QWidget* parent, const QString& title)
{
    auto* box = new QGroupBox(title, parent);
    box->setCheckable(true);
    box->setChecked(false);
    return box;
}

QCheckBox* Check(QWidget* parent, const QString& text, bool checked)
{
    auto* box = new QCheckBox(text, parent);
    box->setChecked(checked);
    return box;
}

HDRSlider* Slider(QWidget* parent, const QString& title, const QString& left, const QString& right, int minimum,
                  int maximum, float defaultRel)
{
    auto* slider = new HDRSlider(parent, title, left, right, QStringLiteral("%"), minimum, maximum, 5, 1, true,
                                 QString(), false);
    slider->setDefaultRel(defaultRel);
    slider->resetToDefault();
    return slider;
}

}  // namespace

HDRRAWDevelopmentWindow::HDRRAWDevelopmentWindow(QWidget* parent) : QDialog(parent)
{
    m_pDenoiseGroupBox = CheckableGroup(this, tr("Entrauschen"));
    m_pDenoiseQualityButton1 = new QRadioButton(m_pDenoiseGroupBox);
    m_pDenoiseQualityButton2 = new QRadioButton(m_pDenoiseGroupBox);
    m_pDenoiseQualityButton3 = new QRadioButton(m_pDenoiseGroupBox);
    m_pDenoiseQualityButton1->setChecked(true);
    m_pDenoiseSlider = new HDRSlider(m_pDenoiseGroupBox, tr("Schärfe"), tr("scharf"), tr("weich"), QStringLiteral("%"),
                                     1, 100, 5, 1, true, QStringLiteral(" "), false);
    m_pDenoiseSlider->setDefault(25);
    m_pDenoiseSlider->resetToDefault();
    m_pDenoiseDarkCheckBox = Check(m_pDenoiseGroupBox, QString(), true);
    m_pDenoiseHotPixelCheckBox = Check(m_pDenoiseGroupBox, QString(), false);

    m_pOptimizeGroupBox = CheckableGroup(this, tr("Optimierung der Belichtung"));
    m_pOptimizeExposureCheckBox = Check(m_pOptimizeGroupBox, tr("Belichtung optimieren"), true);
    m_pOptimizeDarkGreyCheckBox = Check(m_pOptimizeGroupBox, QString(), false);

    m_pWhiteBalanceGroupBox = CheckableGroup(this, QString());

    m_pColorspaceGroupBox = CheckableGroup(this, QString());
    m_pColorspaceComboBox = new QComboBox(m_pColorspaceGroupBox);
    m_pColorspaceComboBox->addItems({tr("Colorspace sRGB"), tr("Colorspace Adobe RGB"), tr("Colorspace ProPhoto RGB")});
    m_pColorspaceComboBox->setCurrentIndex(1);

    m_pAlignmentGroupBox = CheckableGroup(this, QString());
    m_pAlignmentDisplacementCheckBox = Check(m_pAlignmentGroupBox, QString(), false);
    m_pAlignmentRotateCheckBox = Check(m_pAlignmentGroupBox, QString(), false);
    m_pAlignmentZoomCheckBox = Check(m_pAlignmentGroupBox, QString(), false);
    m_pAlignmentDetailCheckBox = Check(m_pAlignmentGroupBox, QString(), false);
    m_pAlignmentMicroDetailsCheckBox = Check(m_pAlignmentGroupBox, QString(), false);
    auto* qualities = new QButtonGroup(this);
    for (int i = 0; i < 5; ++i) {
        m_pAlignmentQualityButton[i] = new QRadioButton(m_pAlignmentGroupBox);
        qualities->addButton(m_pAlignmentQualityButton[i], i);
    }
    m_pAlignmentQualityButton[1]->setChecked(true);

    m_pRAWjpgprvlumCheckBox = Check(this, QString(), true);
    m_pOrientationCheckBox = Check(this, QString(), false);
    m_pScaleSpinBox = new QDoubleSpinBox(this);
    m_pScaleSpinBox->setRange(1.0, 400.0);
    m_pScaleSpinBox->setValue(100.0);
    m_pScaleComboBox = new QComboBox(this);
    m_pScaleComboBox->addItems({QStringLiteral("1st order BSpline"), QStringLiteral("bilinear"),
                                QStringLiteral("cubic bspline"), QStringLiteral("cubic"), QStringLiteral("O-Spline"),
                                QStringLiteral("sinc filter")});
    m_pScaleComboBox->setCurrentIndex(4);

    m_pDeGhostGroupBox = CheckableGroup(this, tr("Geisterbildkorrektur"));
    m_pDeGhostLocalCheckBox = Check(m_pDeGhostGroupBox, QString(), true);
    m_pDeGhostLocalComboBox = new QComboBox(m_pDeGhostGroupBox);
    m_pDeGhostLocalComboBox->addItems({QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    m_pDeGhostLocalComboBox->setCurrentIndex(2);
    m_pDeGhostBlendSlider = Slider(m_pDeGhostGroupBox, tr("Intensität"), tr("schwach"), tr("stark"), 0, 200, 0.5f);
    m_pDeGhostSlider = Slider(m_pDeGhostGroupBox, tr("Schärfe"), tr("weich"), tr("scharf"), 1, 100, 0.5f);
    m_pDeGhostGradientSlider = Slider(m_pDeGhostGroupBox, tr("Gradientengröße"), tr("klein"), tr("groß"), 1, 100, 0.5f);
    m_pDeGhostGradientMinimumSlider =
        Slider(m_pDeGhostGroupBox, tr("Gradientenuntergrenze"), tr("gering"), tr("hoch"), 0, 100, 0.0f);
    m_pDeGhostPanoramaCheckBox = Check(m_pDeGhostGroupBox, QString(), false);

    m_pRAWOptionsGroupBox = CheckableGroup(this, tr("RAW Optionen"));
    m_pShowAgainCheckBox = Check(this, tr("Fenster immer anzeigen"), false);
    m_pConfirmButton = new QPushButton(tr("Übernehmen"), this);
    connect(m_pConfirmButton, &QPushButton::clicked, this, [this] {
        m_bConfirmed = true;
        accept();
    });
    // The picture type buttons start with none checked; they form their own exclusive group.
    auto* types = new QButtonGroup(this);
    for (int i = 0; i < 9; ++i) {
        m_pTypeButton[i] = new QRadioButton(this);
        m_pTypeButton[i]->setObjectName(QStringLiteral("Typ%1Button").arg(i + 1));
        types->addButton(m_pTypeButton[i], i + 1);
    }

    for (QAbstractButton* button : findChildren<QAbstractButton*>())
        if (button->isCheckable() && button != m_pShowAgainCheckBox) m_FactoryChecks.insert(button, button->isChecked());
    for (QGroupBox* box : findChildren<QGroupBox*>()) m_FactoryGroups.insert(box, box->isChecked());
    for (QComboBox* combo : findChildren<QComboBox*>()) m_FactoryIndices.insert(combo, combo->currentIndex());
    m_fFactoryScale = m_pScaleSpinBox->value();

    // Every change reaches the model's record and the load threads at once.
    const auto changed = [this] { publish(); };
    for (QGroupBox* box : findChildren<QGroupBox*>()) connect(box, &QGroupBox::toggled, this, changed);
    for (QAbstractButton* button : findChildren<QAbstractButton*>()) connect(button, &QAbstractButton::toggled, this, changed);
    for (QComboBox* combo : findChildren<QComboBox*>())
        connect(combo, &QComboBox::currentIndexChanged, this, changed);
    connect(m_pScaleSpinBox, &QDoubleSpinBox::valueChanged, this, changed);
    for (HDRSlider* slider : findChildren<HDRSlider*>()) connect(slider, &HDRSlider::valueChanged, this, changed);
    publish();
}

int HDRRAWDevelopmentWindow::getDenoiseQuality() const
{
    if (m_pDenoiseQualityButton3->isChecked()) return 2;
    if (m_pDenoiseQualityButton2->isChecked() || !m_pDenoiseQualityButton1->isChecked()) return 1;
    return 0;
}

int HDRRAWDevelopmentWindow::getAlignmentQuality() const
{
    for (int i = 0; i < 5; ++i)
        if (m_pAlignmentQualityButton[i]->isChecked()) return i;
    return 0;
}

void HDRRAWDevelopmentWindow::setWhiteBalanceKelvin(float kelvin)
{
    m_fWhiteBalanceKelvin = kelvin;
    publish();
}

SRawDevelopmentSettings HDRRAWDevelopmentWindow::settings() const
{
    SRawDevelopmentSettings s;
    s.denoiseGroup = m_pDenoiseGroupBox->isChecked();
    s.denoiseQuality = getDenoiseQuality();
    s.denoiseSlider = m_pDenoiseSlider->valueRel();
    s.denoiseDark = m_pDenoiseDarkCheckBox->isChecked();
    s.denoiseHotPixel = m_pDenoiseHotPixelCheckBox->isChecked();
    s.optimizeGroup = m_pOptimizeGroupBox->isChecked();
    s.optimizeExposure = m_pOptimizeExposureCheckBox->isChecked();
    s.optimizeDarkGrey = m_pOptimizeDarkGreyCheckBox->isChecked();
    s.whiteBalanceGroup = m_pWhiteBalanceGroupBox->isChecked();
    s.whiteBalanceKelvin = m_fWhiteBalanceKelvin;
    s.colorspaceGroup = m_pColorspaceGroupBox->isChecked();
    s.colorspaceIndex = m_pColorspaceComboBox->currentIndex();
    s.alignmentGroup = m_pAlignmentGroupBox->isChecked();
    s.alignDisplacement = m_pAlignmentDisplacementCheckBox->isChecked();
    s.alignRotate = m_pAlignmentRotateCheckBox->isChecked();
    s.alignZoom = m_pAlignmentZoomCheckBox->isChecked();
    s.alignDetail = m_pAlignmentDetailCheckBox->isChecked();
    s.alignMicroDetails = m_pAlignmentMicroDetailsCheckBox->isChecked();
    s.alignmentQuality = getAlignmentQuality();
    s.rawJpgPreviewLuminance = m_pRAWjpgprvlumCheckBox->isChecked();
    s.scalePercent = m_pScaleSpinBox->value();
    s.scaleFilter = m_pScaleComboBox->currentIndex();
    s.deGhostGroup = m_pDeGhostGroupBox->isChecked();
    s.deGhostLocal = m_pDeGhostLocalCheckBox->isChecked();
    s.deGhostLocalMethod = m_pDeGhostLocalComboBox->currentIndex();
    s.deGhostSlider = m_pDeGhostSlider->valueRel();
    s.deGhostGradientSlider = m_pDeGhostGradientSlider->valueRel();
    s.deGhostGradientMinimumSlider = m_pDeGhostGradientMinimumSlider->valueRel();
    s.deGhostBlendSlider = m_pDeGhostBlendSlider->valueRel();
    return s;
}

void HDRRAWDevelopmentWindow::publish()
{
    SetCurrentRawSettings(settings());
    CRawLoadOptions::SetCameraDisplayAdjustment(m_pRAWjpgprvlumCheckBox->isChecked());
    CRawLoadOptions::SetAutoRotate(m_pOrientationCheckBox->isChecked());
}

QList<QGroupBox*> HDRRAWDevelopmentWindow::optionGroups() const
{
    return {m_pColorspaceGroupBox, m_pWhiteBalanceGroupBox, m_pRAWOptionsGroupBox, m_pDenoiseGroupBox,
            m_pOptimizeGroupBox,   m_pAlignmentGroupBox,    m_pDeGhostGroupBox};
}

void HDRRAWDevelopmentWindow::storeGroupStates()
{
    const QList<QGroupBox*> groups = optionGroups();
    for (qsizetype i = 0; i < groups.size(); ++i) m_GroupStates[i] = groups[i]->isChecked();
}

void HDRRAWDevelopmentWindow::clearGroupStates()
{
    for (QGroupBox* group : optionGroups()) group->setChecked(false);
}

void HDRRAWDevelopmentWindow::restoreGroupStates()
{
    const QList<QGroupBox*> groups = optionGroups();
    for (qsizetype i = 0; i < groups.size(); ++i) groups[i]->setChecked(m_GroupStates[i]);
}

int HDRRAWDevelopmentWindow::getImageType() const
{
    for (int i = 0; i < 9; ++i)
        if (m_pTypeButton[i]->isChecked()) return i + 1;
    return 0;
}

void HDRRAWDevelopmentWindow::resetCalcSettings()
{
    // Exclusive groups refuse to uncheck their last button: their exclusivity is lifted meanwhile.
    QList<QButtonGroup*> exclusive;
    for (QButtonGroup* group : findChildren<QButtonGroup*>())
        if (group->exclusive()) {
            group->setExclusive(false);
            exclusive << group;
        }
    for (auto it = m_FactoryChecks.cbegin(); it != m_FactoryChecks.cend(); ++it) it.key()->setChecked(it.value());
    for (QButtonGroup* group : exclusive) group->setExclusive(true);
    for (auto it = m_FactoryGroups.cbegin(); it != m_FactoryGroups.cend(); ++it) it.key()->setChecked(it.value());
    for (auto it = m_FactoryIndices.cbegin(); it != m_FactoryIndices.cend(); ++it) it.key()->setCurrentIndex(it.value());
    m_pScaleSpinBox->setValue(m_fFactoryScale);
    for (HDRSlider* slider : findChildren<HDRSlider*>()) slider->resetToDefault();
    publish();
}

void HDRRAWDevelopmentWindow::showEvent(QShowEvent* event)
{
    m_bConfirmed = false;
    QDialog::showEvent(event);
}
