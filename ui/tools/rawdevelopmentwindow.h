#pragma once
// The RAW development and merge options window in its least form: the controls the image model reads,
// at their factory values, without layout. settings() turns them into the plain record the model reads
// on any thread; every change is published at once (and kept in step with the load threads' options).
#include <QDialog>

#include "model/raw_settings.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QRadioButton;
class HDRSlider;

class HDRRAWDevelopmentWindow : public QDialog {
    Q_OBJECT
public:
    explicit HDRRAWDevelopmentWindow(QWidget* parent = nullptr);

    // 2 when quality button 3 is checked, else 1 when button 2 is checked or button 1 is not, else 0.
    int getDenoiseQuality() const;
    // Index of the checked one of the five alignment quality buttons.
    int getAlignmentQuality() const;
    // The controls as the model's record.
    SRawDevelopmentSettings settings() const;
    // Kelvin of the white balance; negative: measured from the picture.
    void setWhiteBalanceKelvin(float kelvin);

    // Writes settings() as the model's current record and the load threads' switches.
    void publish();

    QGroupBox* m_pDenoiseGroupBox;
    QRadioButton* m_pDenoiseQualityButton1;
    QRadioButton* m_pDenoiseQualityButton2;
    QRadioButton* m_pDenoiseQualityButton3;
    HDRSlider* m_pDenoiseSlider;
    QCheckBox* m_pDenoiseDarkCheckBox;
    QCheckBox* m_pDenoiseHotPixelCheckBox;
    QGroupBox* m_pOptimizeGroupBox;
    QCheckBox* m_pOptimizeDarkGreyCheckBox;
    QCheckBox* m_pOptimizeExposureCheckBox;
    QGroupBox* m_pWhiteBalanceGroupBox;
    QGroupBox* m_pColorspaceGroupBox;
    QComboBox* m_pColorspaceComboBox;
    QGroupBox* m_pAlignmentGroupBox;
    QCheckBox* m_pAlignmentDisplacementCheckBox;
    QCheckBox* m_pAlignmentRotateCheckBox;
    QCheckBox* m_pAlignmentZoomCheckBox;
    QCheckBox* m_pAlignmentDetailCheckBox;
    QCheckBox* m_pAlignmentMicroDetailsCheckBox;
    QRadioButton* m_pAlignmentQualityButton[5];
    QCheckBox* m_pRAWjpgprvlumCheckBox;
    QCheckBox* m_pOrientationCheckBox;
    QDoubleSpinBox* m_pScaleSpinBox;
    QComboBox* m_pScaleComboBox;
    QGroupBox* m_pDeGhostGroupBox;
    QCheckBox* m_pDeGhostLocalCheckBox;
    QComboBox* m_pDeGhostLocalComboBox;
    HDRSlider* m_pDeGhostSlider;
    HDRSlider* m_pDeGhostGradientSlider;
    HDRSlider* m_pDeGhostGradientMinimumSlider;
    HDRSlider* m_pDeGhostBlendSlider;
    QCheckBox* m_pDeGhostPanoramaCheckBox;
    float m_fWhiteBalanceKelvin = -1.0f;
};
