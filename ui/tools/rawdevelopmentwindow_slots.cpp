// Slots and accessors of the RAW development options window: how its controls keep each other
// consistent, the white balance strip, the hand-over of the de-ghosting to and from the HDR operator dock,
// and the numbers the loading, development and merging code reads.
#include <QCheckBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <algorithm>
#include <iostream>

#include "engine/core/services/colorwheel.h"
#include "engine/core/settings/image.h"
#include "gui/kit/buttons.h"
#include "gui/kit/edits.h"
#include "gui/kit/hdrslider.h"
#include "gui/kit/screen.h"
#include "model/loading/image_files.h"
#include "ui/docks/dockwidget.h"
#include "ui/hdroperator/hdroperatordock.h"
#include "ui/tools/rawdevelopmentwindow.h"

// ---- The strip and the spin box

void HDRWhiteBalanceLabel::report(const QMouseEvent* event)
{
    // At width 200, x = 50 gives 0.25 * 15500 + 1000 = 4875 K. The lower bound of 1 keeps a strip
    // without width from dividing by zero.
    const float x = float(event->position().x());
    const float span = float(HDRRAWDevelopmentWindow::kKelvinMax - HDRRAWDevelopmentWindow::kKelvinMin);
    emit valueSelected(x / float(std::max(1, width())) * span + float(HDRRAWDevelopmentWindow::kKelvinMin));
}

void HDRWhiteBalanceLabel::mousePressEvent(QMouseEvent* event)
{
    QLabel::mousePressEvent(event);
    report(event);
}

// Unless mouse tracking is on, Qt sends moves only while a button is held. The label keeps the
// mouse during such a drag, so x may fall below 0 or beyond the width; whiteBalanceSelected(f32)
// clamps for that case.
void HDRWhiteBalanceLabel::mouseMoveEvent(QMouseEvent* event)
{
    QLabel::mouseMoveEvent(event);
    report(event);
}

void HDRWhiteBalanceSpinBox::focusInEvent(QFocusEvent* event)
{
    // Once it has had the focus, the box also takes it by the mouse wheel, besides tab and click.
    setFocusPolicy(Qt::WheelFocus);
    GUI::CSpinBox::focusInEvent(event);
    emit gotFocus();
}

// ---- Accessors

int HDRRAWDevelopmentWindow::getDenoiseQuality() const
{
    if (m_pDenoiseQualityButton3->isChecked()) return 2;
    if (m_pDenoiseQualityButton2->isChecked()) return 1;
    if (m_pDenoiseQualityButton1->isChecked()) return 0;
    return 1;
}

int HDRRAWDevelopmentWindow::getAlignmentQuality() const
{
    // The array index is the quality itself, so button 5 sits at index 4. Index 0 is tested apart
    // because its result 0 must differ from the fallback 1.
    for (int i = 4; i >= 1; --i)
        if (m_pAlignmentQualityButton[i]->isChecked()) return i;
    return m_pAlignmentQualityButton[0]->isChecked() ? 0 : 1;
}

int HDRRAWDevelopmentWindow::getImageType() const
{
    for (int i = 0; i < 9; ++i)
        if (m_pTypeButton[i]->isChecked()) return i + 1;
    // Results are the index plus one, which leaves 0 free for "none"; imageTypeClicked() can
    // produce that state.
    return 0;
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
    // Taken from the member, not the spin box: the box cannot show the negative value that stands
    // for automatic.
    s.whiteBalanceKelvin = m_fWhiteBalanceKelvin;
    s.colorspaceGroup = m_pColorspaceGroupBox->isChecked();
    // The combo box indices go into the record as they are; Qt gives -1 for a box without a
    // selection.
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
    s.deGhostPanorama = m_pDeGhostPanoramaCheckBox->isChecked();
    s.alignRadius = m_pAlignmentSearchRadiusSlider->valueRel();
    s.alignAccuracy = m_pAlignmentAccuracySlider->valueRel();
    s.alignAutoCrop = m_pAlignmentAutoCropCheckBox->isChecked();
    s.alignInterpolation = m_pAlignmentReduceArtifactsComboBox->currentIndex();
    s.alignMultiPass = m_pAlignmentAlignGeneticCheckBox->isChecked();
    s.framesGroup = m_pFramesGroupBox->isChecked();
    s.darkFramePath = m_pFramesDarkLineEdit->text();
    s.flatFramePath = m_pFramesFlatLineEdit->text();
    s.rawNormalize = m_pRAWNormalizeCheckBox->isChecked();
    s.rawOptimize = m_pRAWOptimizeCheckBox->isChecked();
    s.imageType = getImageType();
    return s;
}

void HDRRAWDevelopmentWindow::publish()
{
    SetCurrentRawSettings(settings());
    CRawLoadOptions::SetCameraDisplayAdjustment(m_pRAWjpgprvlumCheckBox->isChecked());
    // settings() does not carry the orientation box; this switch is its only way out of here. The
    // preview luminance box above goes both ways, into the record and into a switch.
    CRawLoadOptions::SetAutoRotate(m_pOrientationCheckBox->isChecked());
}

void HDRRAWDevelopmentWindow::setWhiteBalanceKelvin(float kelvin)
{
    constexpr int kColumns = 100, kRows = 30;
    QImage strip(kColumns, kRows, QImage::Format_ARGB32);
    // Position as a fraction of the span: 1000 K gives 0, 4875 K gives 0.25, 16500 K gives 1. The
    // automatic value -1 gives about -0.065, so it stays negative and draws no marker.
    const float marker = (kelvin - float(kKelvinMin)) / float(kKelvinMax - kKelvinMin);
    // The stored temperature is what the drawing returns, not the argument, so callers read
    // m_fWhiteBalanceKelvin afterwards. The stride is passed in pixels: bytes per line divided by
    // the 4 bytes of an ARGB32 pixel.
    m_fWhiteBalanceKelvin = MP_DrawKelvinGradient(reinterpret_cast<uint32_t*>(strip.bits()), kColumns, kRows,
                                                  int(strip.bytesPerLine() / 4), float(kKelvinMin), float(kKelvinMax),
                                                  marker);
    m_pWhiteBalanceLabel->setPixmap(QPixmap::fromImage(strip));
    // A bulk change holds publishing back and publishes once itself when all controls are set.
    if (m_iPublishHeld == 0) publish();
}

void HDRRAWDevelopmentWindow::SetRAWProfileSelectedName(const QString& name)
{
    m_strRAWProfileSelectedName = name;
    std::cout << "SetRAWProfileSelectedName: " << name.toStdString() << std::endl;
}

void HDRRAWDevelopmentWindow::refillRAWProfileComboBox()
{
    // Clearing and refilling move the current index; with signals blocked, nobody takes that for a
    // choice by the user.
    m_pRAWProfileComboBox->blockSignals(true);
    m_pRAWProfileComboBox->clear();
    m_pRAWProfileComboBox->addItem(tr("kein RAW Profil ausgewaehlt"));
    SetRAWProfileSelectedName(QString());
    m_pRAWProfileComboBox->blockSignals(false);
}

QList<QGroupBox*> HDRRAWDevelopmentWindow::optionGroups() const
{
    // storeGroupStates() and restoreGroupStates() pair this list with m_GroupStates by position,
    // so the order must stay the same between the two calls, and a further group needs a larger
    // array.
    return {m_pColorspaceGroupBox, m_pWhiteBalanceGroupBox, m_pRAWOptionsGroupBox, m_pDenoiseGroupBox,
            m_pOptimizeGroupBox,   m_pAlignmentGroupBox,    m_pDeGhostGroupBox};
}

// Must run before clearGroupStates(). There is one set of saved states, so a second store before
// the restore overwrites the first.
void HDRRAWDevelopmentWindow::storeGroupStates()
{
    const QList<QGroupBox*> groups = optionGroups();
    for (qsizetype i = 0; i < groups.size(); ++i) m_GroupStates[i] = groups[i]->isChecked();
}

void HDRRAWDevelopmentWindow::clearGroupStates()
{
    for (QGroupBox* group : optionGroups()) group->setChecked(false);
}

// Without an earlier store the saved states are all false, and this would switch every group off.
void HDRRAWDevelopmentWindow::restoreGroupStates()
{
    const QList<QGroupBox*> groups = optionGroups();
    for (qsizetype i = 0; i < groups.size(); ++i) groups[i]->setChecked(m_GroupStates[i]);
}

// ---- Slots

QString HDRRAWDevelopmentWindow::openImage(const QString& title)
{
    if (m_OpenImage) return m_OpenImage(title);
    return QFileDialog::getOpenFileName(this, title);
}

void HDRRAWDevelopmentWindow::darkFramePathSelected()
{
    const QString path = openImage(tr("Darkframe auswaehlen"));
    // An empty path means the dialog was cancelled; the path chosen before then stays.
    if (!path.isEmpty()) m_pFramesDarkLineEdit->setText(path);
}

void HDRRAWDevelopmentWindow::flatFramePathSelected()
{
    const QString path = openImage(tr("Flatframe auswaehlen"));
    if (!path.isEmpty()) m_pFramesFlatLineEdit->setText(path);
}

void HDRRAWDevelopmentWindow::whiteBalanceSelected(int row)
{
    // The last row stands for a temperature typed in or picked on the strip: choosing it changes nothing.
    if (row < 0 || row >= m_pWhiteBalanceListWidget->count() - 1) return;
    setWhiteBalanceKelvin(m_pWhiteBalanceListWidget->item(row)->data(Qt::UserRole).toFloat());
    // "Automatic" keeps a negative temperature; the spin box then shows its minimum.
    m_pWhiteBalanceSpinBox->setValue(int(m_fWhiteBalanceKelvin));
}

void HDRRAWDevelopmentWindow::whiteBalanceSelected(f32 kelvin)
{
    // A drag past the left edge can go below zero, which would mean automatic: at width 200, x =
    // -20 gives -550 K, clamped here to 1000.
    setWhiteBalanceKelvin(std::clamp(kelvin, float(kKelvinMin), float(kKelvinMax)));
    // Selecting the last row is harmless to the new temperature, since whiteBalanceSelected(int)
    // returns early for that row.
    m_pWhiteBalanceListWidget->setCurrentRow(m_pWhiteBalanceListWidget->count() - 1);
    m_pWhiteBalanceSpinBox->setValue(int(m_fWhiteBalanceKelvin));
}

// The spin box is the source here, so only the strip and the list follow it.
void HDRRAWDevelopmentWindow::whiteBalanceSpinboxUpdated()
{
    setWhiteBalanceKelvin(float(m_pWhiteBalanceSpinBox->value()));
    m_pWhiteBalanceListWidget->setCurrentRow(m_pWhiteBalanceListWidget->count() - 1);
}

void HDRRAWDevelopmentWindow::whiteBalanceSpinboxChanged() {}

void HDRRAWDevelopmentWindow::RAWProfileComboBoxChanged(int) {}

void HDRRAWDevelopmentWindow::alignmentAlgorithmSelected()
{
    const bool any = m_pAlignmentDisplacementCheckBox->isChecked() || m_pAlignmentRotateCheckBox->isChecked() ||
                     m_pAlignmentZoomCheckBox->isChecked() || m_pAlignmentDetailCheckBox->isChecked() ||
                     m_pAlignmentMicroDetailsCheckBox->isChecked();
    // Disabling does not clear the tick: settings() still reports alignMultiPass as checked when
    // no search is selected.
    m_pAlignmentAlignGeneticCheckBox->setEnabled(any);
}

void HDRRAWDevelopmentWindow::confirmClicked()
{
    MP_UI_SetRAWPanorama(m_pDeGhostPanoramaCheckBox->isChecked() ? 1 : 0);
    // Set before accept(), which runs done() and there emits closed(); whoever handles that signal
    // can already tell a confirmed close from another.
    m_bConfirmed = true;
    handDeGhostToDock();
    accept();
}

void HDRRAWDevelopmentWindow::imageTypeClicked()
{
    // The sender keeps the state its click gave it: clicking the checked type leaves none checked.
    for (GUI::CPushButton* button : m_pTypeButton)
        if (button != sender()) button->setChecked(false);
}

void HDRRAWDevelopmentWindow::updateLocalMethodEnabled()
{
    m_pDeGhostLocalComboBox->setEnabled(m_pDeGhostGroupBox->isChecked() && m_pDeGhostLocalCheckBox->isChecked());
}

void HDRRAWDevelopmentWindow::deGhostLocalClicked() { updateLocalMethodEnabled(); }

void HDRRAWDevelopmentWindow::denoiseQualityClicked()
{
    // Unlike the picture types, the clicked button is always checked again, so a second click on
    // it cannot leave the row empty. Called directly, with no sender, this unchecks all three and
    // getDenoiseQuality() falls back to 1.
    for (QPushButton* button : {m_pDenoiseQualityButton1, m_pDenoiseQualityButton2, m_pDenoiseQualityButton3})
        button->setChecked(button == sender());
}

void HDRRAWDevelopmentWindow::alignQualityClicked()
{
    // A click on button 5 when it is already chosen arrives with it unchecked, so the warning
    // appears only on switching to it. The box offers no way back; the loop below checks the
    // button in either case.
    if (sender() == m_pAlignmentQualityButton[4] && m_pAlignmentQualityButton[4]->isChecked()) {
        HDRMessageBox box(this, QMessageBox::Warning, tr("Achtung: Lange Berechnungszeit"),
                          tr("Alignmentmodus ultra führt zu sehr langen Berechnnungszeiten."), QString(), tr("Ok"));
        box.setStyleSheet(GUI::IsLargeScreen() ? QStringLiteral("QPushButton{min-width:80px; min-height: 30px}")
                                               : QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
        box.exec();
    }
    for (QPushButton* button : m_pAlignmentQualityButton) button->setChecked(button == sender());
}

void HDRRAWDevelopmentWindow::handDeGhostToDock()
{
    // Looked up on each call, not kept; without a lookup or a dock the hand-over is skipped.
    HDROperatorDockWidget* dock = m_OperatorDock ? m_OperatorDock() : nullptr;
    if (dock != nullptr) dock->SetDeGhostValuesFromRAWDevelopment();
}

void HDRRAWDevelopmentWindow::deGhostCopiedFromDock()
{
    // The gradient buttons are not part of the copy, so a checked one might no longer match the
    // sliders.
    for (GUI::CPushButton* button : m_pDeGhostGradientButton) button->setChecked(false);
    updateLocalMethodEnabled();
    publish();
}

void HDRRAWDevelopmentWindow::showEvent(QShowEvent* event)
{
    if (g_pInfoDockWidget != nullptr) {
        // The text must be fetched before the help replaces it below; done() puts it back.
        m_strSavedInfoText = g_pInfoDockWidget->infoText();
        m_bInfoTextKept = true;
    }
    // Each showing starts without a RAW profile, whatever was selected before.
    refillRAWProfileComboBox();
    m_bConfirmed = false;
    if (g_pInfoDockWidget != nullptr)
        g_pInfoDockWidget->setInfoText(tr("HDRRAWDevelopmentWindow quorrel Topic") + tr("HDRRAWDevelopmentWindow quorrel"));
    // confirmClicked() writes this value. On showing, the box follows it, ticked for 1 and cleared
    // for anything else, over its earlier state.
    m_pDeGhostPanoramaCheckBox->setChecked(MP_UI_GetRAWPanorama() == 1);
    m_pConfirmButton->setFocus(Qt::OtherFocusReason);
    HDRInfoDialog::showEvent(event);
}

// Accepting and rejecting both end here, so the options are saved and handed to the dock even when
// the window was not confirmed; m_bConfirmed tells the two apart.
void HDRRAWDevelopmentWindow::done(int result)
{
    // Restored only if showEvent() kept a text; otherwise an empty one would wipe the dock.
    if (m_bInfoTextKept && g_pInfoDockWidget != nullptr) g_pInfoDockWidget->setInfoText(m_strSavedInfoText);
    m_bInfoTextKept = false;
    HDRInfoDialog::done(result);
    // The result is not checked: a failed write stops neither the hand-over nor closed(). That
    // signal comes last, so its receivers run after both, while those of the dialog's own
    // finished() run before.
    saveSettings(QStringLiteral("rawdev"));
    handDeGhostToDock();
    emit closed();
}
