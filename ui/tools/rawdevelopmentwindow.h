#pragma once
// The RAW development and merge options window in its least form: the controls the image model reads,
// at their factory values, without layout. settings() turns them into the plain record the model reads
// on any thread; every change is published at once (and kept in step with the load threads' options).
#include <QDialog>
#include <QHash>
#include <QList>

#include "model/raw_settings.h"

class QAbstractButton;
class QCheckBox;
class QPushButton;
class QShowEvent;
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

    // ---- Option groups, the window's own confirmation and the picture type

    // The seven option groups a load from outside may switch off for its duration.
    QGroupBox* m_pRAWOptionsGroupBox;
    void storeGroupStates();
    void clearGroupStates();
    void restoreGroupStates();
    // "Fenster immer anzeigen": a series load from the load road waits for this window's confirmation.
    QCheckBox* m_pShowAgainCheckBox;
    QPushButton* m_pConfirmButton;
    // False whenever the window is shown, true once it was closed through its confirm button.
    bool m_bConfirmed = false;
    // The picture type: 1..9 for the first checked of Typ1Button .. Typ9Button, 0 when none is.
    QRadioButton* m_pTypeButton[9];
    int getImageType() const;
    // Puts every calculation control back to its factory value (the confirmation box stays as set).
    void resetCalcSettings();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QList<QGroupBox*> optionGroups() const;
    bool m_GroupStates[7] = {};
    // Factory values, taken when the window was built.
    QHash<QAbstractButton*, bool> m_FactoryChecks;
    QHash<QGroupBox*, bool> m_FactoryGroups;
    QHash<QComboBox*, int> m_FactoryIndices;
    double m_fFactoryScale = 100.0;
};
