#pragma once
// The RAW development and merge options window. The user sees the colour space and white balance groups,
// the alignment group (shift and rotation searches), the de-ghosting group (strength and intensity) and
// the button row; six more groups (picture type, correction frames, scaling, RAW options, noise
// reduction, exposure optimisation) and the finer alignment and de-ghosting controls are built complete
// but hidden, and hold the options that loading, development, alignment and merging use. The controls are the state: every change
// is published at once as the model's record (settings(), publish()), so loads and jobs read a copy
// taken on the GUI thread and no worker reads a widget. All options live in "rawdev.ini" in the per-user
// folder, read once at construction and written at every close.
//
// Construction and groups: rawdevelopmentwindow.cpp; "rawdev.ini" and the factory values:
// rawdevelopmentwindow_state.cpp; slots and accessors: rawdevelopmentwindow_slots.cpp.
#include <QLabel>
#include <QString>
#include <QStringList>
#include <functional>

#include "gui/kit/dialogs.h"
#include "gui/kit/spinboxes.h"
#include "model/raw_settings.h"

class QAbstractButton;
class QBoxLayout;
class QCheckBox;
class QGroupBox;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QShowEvent;
class HDRSlider;
class HDROperatorDockWidget;

namespace GUI {
class CComboBox;
class CLineEdit;
class CPushButton;
}  // namespace GUI

typedef float f32;

// The colour temperature strip: a press or a drag reports the Kelvin under the mouse, x / width of the
// span 1000..16500 K (positions outside the strip give values outside the span).
class HDRWhiteBalanceLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void valueSelected(f32 kelvin);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void report(const QMouseEvent* event);
};

// The Kelvin spin box; tells when it takes the focus.
class HDRWhiteBalanceSpinBox : public GUI::CSpinBox {
    Q_OBJECT
public:
    using GUI::CSpinBox::CSpinBox;

signals:
    void gotFocus();

protected:
    void focusInEvent(QFocusEvent* event) override;
};

class HDRRAWDevelopmentWindow : public HDRInfoDialog {
    Q_OBJECT
public:
    explicit HDRRAWDevelopmentWindow(QWidget* parent = nullptr);
    ~HDRRAWDevelopmentWindow() override;

    // Span of the white balance strip and spin box, in Kelvin.
    static constexpr int kKelvinMin = 1000;
    static constexpr int kKelvinMax = 16500;
    // Rows of the white balance list; the last one is hidden and stands for a temperature typed in or
    // picked on the strip.
    static constexpr int kWhiteBalanceRows = 9;

    // ---- Accessors read by loading, development, alignment and merging

    // 2 when quality button 3 is checked, else 1 when button 2 is, else 0 when button 1 is, else 1.
    int getDenoiseQuality() const;
    // 4, 3, 2 or 1 for the highest checked of alignment quality buttons 5 to 2, else 0 when button 1 is
    // checked, else 1.
    int getAlignmentQuality() const;
    // The picture type: 1..9 for the first checked of Typ1Button .. Typ9Button, 0 when none is.
    int getImageType() const;
    // The controls as the model's record.
    SRawDevelopmentSettings settings() const;
    // Writes settings() as the model's current record and the load threads' switches.
    void publish();
    // Draws the strip with its marker at kelvin (negative: no marker, automatic white balance) and keeps
    // the Kelvin under the marker.
    void setWhiteBalanceKelvin(float kelvin);
    void SetRAWProfileSelectedName(const QString& name);
    const QString& RAWProfileSelectedName() const { return m_strRAWProfileSelectedName; }
    // The RAW profile box back to its single entry "no profile" and the selected name to empty.
    void refillRAWProfileComboBox();

    // The seven option groups a load from outside may switch off for its duration.
    void storeGroupStates();
    void clearGroupStates();
    void restoreGroupStates();

    // Every option back to its factory value, "rawdev.ini" written and the de-ghosting handed to the dock.
    void resetAndSave();
    // Every calculation option back to its factory value; the "show always" box stays as set.
    void resetCalcSettings();

    // "rawdev.ini" (the base name is "rawdev"). A file that cannot be written leaves the old one whole.
    bool saveSettings(const QString& name);
    void loadSettings(const QString& name);
    static QString settingsPath(const QString& name);

    // The main window's HDR operator dock, asked whenever the de-ghosting is handed over.
    void setOperatorDockLookup(std::function<HDROperatorDockWidget*()> lookup) { m_OperatorDock = std::move(lookup); }
    // The open-image dialog of the main window (title in, path out; empty when cancelled).
    void setOpenImageDialog(std::function<QString(const QString&)> dialog) { m_OpenImage = std::move(dialog); }

    static QListWidgetItem* createWhiteBalanceItem(const QString& text, int kelvin);

    // ---- Picture type
    QGroupBox* m_pImageTypeGroupBox = nullptr;
    GUI::CPushButton* m_pTypeButton[9] = {};
    // ---- Correction frames
    QGroupBox* m_pFramesGroupBox = nullptr;
    QLabel* m_pFramesDarkLabel = nullptr;
    GUI::CLineEdit* m_pFramesDarkLineEdit = nullptr;
    QPushButton* m_pFramesDarkButton = nullptr;
    QLabel* m_pFramesFlatLabel = nullptr;
    GUI::CLineEdit* m_pFramesFlatLineEdit = nullptr;
    QPushButton* m_pFramesFlatButton = nullptr;
    // ---- Scaling
    QGroupBox* m_pScaleGroupBox = nullptr;
    GUI::CDoubleSpinBox* m_pScaleSpinBox = nullptr;
    GUI::CComboBox* m_pScaleComboBox = nullptr;
    // ---- Colour space
    QGroupBox* m_pColorspaceGroupBox = nullptr;
    GUI::CComboBox* m_pColorspaceComboBox = nullptr;
    // ---- White balance
    QGroupBox* m_pWhiteBalanceGroupBox = nullptr;
    QListWidget* m_pWhiteBalanceListWidget = nullptr;
    QLabel* m_pWhiteBalanceMinLabel = nullptr;
    QLabel* m_pWhiteBalanceTitleLabel = nullptr;
    HDRWhiteBalanceSpinBox* m_pWhiteBalanceSpinBox = nullptr;
    QLabel* m_pWhiteBalanceMaxLabel = nullptr;
    HDRWhiteBalanceLabel* m_pWhiteBalanceLabel = nullptr;
    // Kelvin of the white balance; negative: measured from the picture.
    float m_fWhiteBalanceKelvin = -1.0f;
    // ---- RAW options
    QGroupBox* m_pRAWOptionsGroupBox = nullptr;
    QCheckBox* m_pRAWNormalizeCheckBox = nullptr;
    QCheckBox* m_pRAWjpgprvlumCheckBox = nullptr;
    QCheckBox* m_pRAWOptimizeCheckBox = nullptr;
    QCheckBox* m_pOrientationCheckBox = nullptr;
    QLabel* m_pRAWProfileLabel = nullptr;
    GUI::CComboBox* m_pRAWProfileComboBox = nullptr;
    // ---- Noise reduction
    QGroupBox* m_pDenoiseGroupBox = nullptr;
    QPushButton* m_pDenoiseQualityButton1 = nullptr;
    QPushButton* m_pDenoiseQualityButton2 = nullptr;
    QPushButton* m_pDenoiseQualityButton3 = nullptr;
    HDRSlider* m_pDenoiseSlider = nullptr;
    QCheckBox* m_pDenoiseDarkCheckBox = nullptr;
    QCheckBox* m_pDenoiseHotPixelCheckBox = nullptr;
    // ---- Exposure optimisation
    QGroupBox* m_pOptimizeGroupBox = nullptr;
    QCheckBox* m_pOptimizeExposureCheckBox = nullptr;
    QCheckBox* m_pOptimizeDarkGreyCheckBox = nullptr;
    QCheckBox* m_pOptimizeLightsCheckBox = nullptr;
    QCheckBox* m_pOptimizeUseSensorDataCheckBox = nullptr;
    // ---- Alignment
    QGroupBox* m_pAlignmentGroupBox = nullptr;
    QPushButton* m_pAlignmentQualityButton[5] = {};
    GUI::CComboBox* m_pAlignmentMTBsizeComboBox = nullptr;
    QCheckBox* m_pAlignmentAutoCropCheckBox = nullptr;
    GUI::CComboBox* m_pAlignmentReduceArtifactsComboBox = nullptr;
    QCheckBox* m_pAlignmentDisplacementCheckBox = nullptr;
    QCheckBox* m_pAlignmentRotateCheckBox = nullptr;
    QCheckBox* m_pAlignmentZoomCheckBox = nullptr;
    QCheckBox* m_pAlignmentDetailCheckBox = nullptr;
    QCheckBox* m_pAlignmentMicroDetailsCheckBox = nullptr;
    HDRSlider* m_pAlignmentAccuracySlider = nullptr;
    HDRSlider* m_pAlignmentSearchRadiusSlider = nullptr;
    QCheckBox* m_pAlignmentAlignGeneticCheckBox = nullptr;
    // ---- De-ghosting (the HDR operator dock has the same controls under the same names)
    QGroupBox* m_pDeGhostGroupBox = nullptr;
    QCheckBox* m_pDeGhostLocalCheckBox = nullptr;
    GUI::CComboBox* m_pDeGhostLocalComboBox = nullptr;
    HDRSlider* m_pDeGhostBlendSlider = nullptr;
    HDRSlider* m_pDeGhostSlider = nullptr;
    QCheckBox* m_pDeGhostPanoramaCheckBox = nullptr;
    QLabel* m_pDeGhostGradientLabel = nullptr;
    GUI::CPushButton* m_pDeGhostGradientButton[8] = {};
    HDRSlider* m_pDeGhostGradientSlider = nullptr;
    HDRSlider* m_pDeGhostGradientMinimumSlider = nullptr;
    // ---- Button row
    GUI::CPushButton* m_pDefaultButton = nullptr;
    // "Fenster immer anzeigen": a series load from the load road waits for this window's confirmation.
    QCheckBox* m_pShowAgainCheckBox = nullptr;
    GUI::CPushButton* m_pConfirmButton = nullptr;
    // False whenever the window is shown, true once it was closed through its confirm button.
    bool m_bConfirmed = false;

signals:
    void closed();

public slots:
    void darkFramePathSelected();
    void flatFramePathSelected();
    void whiteBalanceSelected(int row);
    void whiteBalanceSelected(f32 kelvin);
    void whiteBalanceSpinboxUpdated();
    void whiteBalanceSpinboxChanged();
    void RAWProfileComboBoxChanged(int index);
    void alignmentAlgorithmSelected();
    void confirmClicked();
    void defaultClicked();
    void imageTypeClicked();
    void deGhostLocalClicked();
    void denoiseQualityClicked();
    void alignQualityClicked();
    void done(int result) override;
    // The dock copied its de-ghosting into this window (its gradient buttons are not copied).
    void deGhostCopiedFromDock();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Construction, one group each (rawdevelopmentwindow.cpp).
    void buildImageTypeGroup(QBoxLayout* row);
    void buildFramesGroup(QBoxLayout* column);
    void buildScaleGroup(QBoxLayout* column);
    void buildColorspaceGroup(QBoxLayout* column);
    void buildWhiteBalanceGroup(QBoxLayout* column);
    void buildRAWOptionsGroup(QBoxLayout* column);
    void buildDenoiseGroup(QBoxLayout* column);
    void buildOptimizeGroup(QBoxLayout* column);
    void buildAlignmentGroup(QBoxLayout* column);
    void buildDeGhostGroup(QBoxLayout* column);
    void buildButtonRow(QBoxLayout* row);
    void connectWhiteBalance();
    // Checking one button of a row unchecks the others of the row (at most one is checked).
    void makeRow(const QList<QAbstractButton*>& row);
    void publishOnChanges();
    void pushAlignMTBSize();
    void updateLocalMethodEnabled();
    void handDeGhostToDock();
    QList<QGroupBox*> optionGroups() const;
    QString openImage(const QString& title);

    QString m_strRAWProfileSelectedName;
    bool m_GroupStates[7] = {};
    // While set, changes are not published one by one (bulk resets and loads publish once at the end).
    int m_iPublishHeld = 0;
    // The information dock's own text while the window shows its help there.
    QString m_strSavedInfoText;
    bool m_bInfoTextKept = false;
    std::function<HDROperatorDockWidget*()> m_OperatorDock;
    std::function<QString(const QString&)> m_OpenImage;
};
