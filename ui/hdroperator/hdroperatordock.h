#pragma once
// The HDR operator dock ("HDR Algorithmen"): the merge settings of the current series. The merge operator
// comes from the embedded catalogue ":/operators/HDROperators.xml" with one page of parameter sliders per
// operator; the HDR presets set operator and sliders in one step. Besides them the dock keeps the
// smoothing presets, the fusion method and scenario, the fusion sums, the HDR dynamics with its optimiser
// and curve preview, the dynamic-range label, the de-ghosting and depth-map settings and the host
// application's send-to buttons. Only the preset box (and in plug-in mode the send-to buttons) is shown;
// the hidden controls keep their state, are stored in the project and are changed through the presets
// and by other windows.
//
// Signal blocking is part of the behaviour: the dock blocks its own signals while it resets and while a
// project is opened, sliders are always set silently, and the copy from the RAW development window never
// runs the dock's slots. The dock tells the main window about changes through its signals, never by
// calling it.
#include <QLabel>

class QShowEvent;
#include <QListWidget>
#include <QMargins>
#include <QString>
#include <functional>
#include <vector>

#include "gui/kit/edits.h"
#include "model/project.h"
#include "model/series.h"
#include "ui/docks/dockwidget.h"

class QAction;
class QCheckBox;
class QGroupBox;
class QPushButton;
class QStackedWidget;
class HDRSlider;
class HDRRAWDevelopmentWindow;

namespace GUI {
class CComboBox;
class CPushButton;
}  // namespace GUI

// The operator list: a context menu with one action, "zurücksetzen", that reports the item under the mouse.
class _QListWidgetWithContextMenu : public QListWidget {
    Q_OBJECT
public:
    explicit _QListWidgetWithContextMenu(QWidget* parent = nullptr);
    QAction* resetAction() const { return m_pResetAction; }

signals:
    void itemContextResetClicked(QListWidgetItem* item);

public slots:
    void contextClick();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QAction* m_pResetAction = nullptr;
    QListWidgetItem* m_pContextItem = nullptr;
};

// The de-ghost gradient picture: asks the dock to redraw it before it paints.
class gradientQLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// One HDR preset: the operator's row and the values of slots 0..4 (fractions of the sliders' ranges).
struct SHDRPreset {
    int op;
    float values[5];
    const char* key;  // translation key of the preset box's entry
};

class HDROperatorDockWidget : public HDRDockWidget, public IProject {
    Q_OBJECT
public:
    static constexpr int kSlots = 11;
    // Height of the dock showing only the preset box.
    static constexpr int kBaseHeight = 90;

    HDROperatorDockWidget(const QString& title, QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~HDROperatorDockWidget() override;

    void getDescription(QString& out) override;

    // The preset records: record 0 stands for no preset, record n for preset box entry n - 1.
    static const std::vector<SHDRPreset>& PresetTable();

    // The current operator's kernel name; the dock always has a current operator when one is listed,
    // and gives an empty name when none is.
    QString currentKernelName() const;
    // Zeroes the 11 x 256 block and writes each slider's value fraction of the current operator into
    // float slot x 256.
    void getOperatorParameters(float* block) const;
    void ResetPreset();
    void resetAllParameters();
    // The earlier name of resetAllParameters, kept for the main window's reset.
    void resetOperatorList() { resetAllParameters(); }
    void resetOperatorParameters(int row);
    void updateDynamicRangeLabel();
    void updateSigmoidPreview();
    void updateParameterStackStyle();
    void updateFusionButtons();
    void updateLocalMethodEnabled();
    // The HDR dynamics as a fraction of the slider's range.
    float sigmoidFraction() const;
    // The fusion settings the merge reads (fusion and metric boxes, sum buttons, HDR dynamics), handed to
    // the series with the operator; and back, with the controls' signals blocked (a project's series).
    SFusionSettings fusionSettings() const;
    void showFusionSettings(const SFusionSettings& fusion);

    // De-ghosting settings from and to the RAW development window (its controls of the same names).
    void setRawDevelopmentWindow(HDRRAWDevelopmentWindow* window)
    {
        m_RawWindow = [window] { return window; };
    }
    // The same for a window that may be created later or replaced: asked at every copy.
    void setRawDevelopmentWindowLookup(std::function<HDRRAWDevelopmentWindow*()> lookup) { m_RawWindow = std::move(lookup); }
    void SetDeGhostValuesFromRAWDevelopment();
    void syncRawDevelopmentWindow();
    // The alignment choice (0 none, 1 shift, 2 shift and rotation) from the RAW development options,
    // shown without its signal.
    void SetAlignmentFromRAWDevelopment();
    // The height of the dock showing the preset box and the alignment and de-ghosting groups.
    int baseHeight() const;
    // baseHeight and the shown send-to buttons as the dock's fixed height.
    void updateFixedHeight();

    // Send-to buttons: shown for the host application named exactly "Lightroom", "Photoshop" or
    // "Photoshop Elements"; the cancel button for the plug-in type "FILTER".
    void setImportApplication(const QString& host, const QString& pluginType);
    const QString& importApplication() const { return m_strImportApplication; }
    const QString& importPluginType() const { return m_strImportPluginType; }
    void updateExportButtonStyles();

    // Whether the image preview's preview-mode button is visible (the main window installs it; without it
    // the button counts as visible).
    void setPreviewButtonVisibleQuery(std::function<bool()> query) { m_PreviewButtonVisible = std::move(query); }

    void SaveProject(QSettings* settings, const QString& dataFolder) override;
    void LoadProject(QSettings* settings, const QString& dataFolder) override;

    // The controls (read by the main window, the RAW development window and the image writer).
    GUI::CPushButton* m_pExportLRButton = nullptr;
    GUI::CPushButton* m_pExportPSButton = nullptr;
    GUI::CPushButton* m_pExportPSEButton = nullptr;
    GUI::CPushButton* m_pExportCancelButton = nullptr;
    QGroupBox* m_pHDRPresetGroupBox = nullptr;
    GUI::CComboBox* m_pPresetComboBox = nullptr;
    _QListWidgetWithContextMenu* m_pOperatorListWidget = nullptr;
    int m_iOperatorCount = 0;
    std::vector<std::vector<HDRSlider*>> m_pParameterSliders;
    QGroupBox* m_pParameterGroupBox = nullptr;
    QStackedWidget* m_pParameterStack = nullptr;
    QGroupBox* m_pSmoothingGroupBox = nullptr;
    GUI::CComboBox* m_pSmoothingComboBox = nullptr;
    QGroupBox* m_pHDRMethodGroupBox = nullptr;
    GUI::CPushButton* m_pHDRMode1Button = nullptr;
    GUI::CPushButton* m_pHDRMode2Button = nullptr;
    QLabel* m_pScenarioLabel = nullptr;
    GUI::CComboBox* m_pFusionMetricComboBox = nullptr;
    GUI::CComboBox* m_pFusionComboBox = nullptr;
    QGroupBox* m_pFusionSumGroupBox = nullptr;
    GUI::CPushButton* m_pFusionSum1Button = nullptr;
    GUI::CPushButton* m_pFusionSum2Button = nullptr;
    GUI::CPushButton* m_pFusionSum3Button = nullptr;
    GUI::CPushButton* m_pFusionSharpButton = nullptr;
    QGroupBox* m_pSigmoidGroupBox = nullptr;
    HDRSlider* m_pSigmoidSlider = nullptr;
    QPushButton* m_pSigmoidDarkButton = nullptr;
    QPushButton* m_pSigmoidOptimalButton = nullptr;
    QPushButton* m_pSigmoidBrightButton = nullptr;
    QLabel* m_pSigmoidLabel = nullptr;
    QLabel* m_pDynamicRangeLabel = nullptr;
    // De-ghosting.
    // The alignment of a bracket: none, shift, or shift and rotation.
    QGroupBox* m_pAlignmentGroupBox = nullptr;
    GUI::CComboBox* m_pAlignmentComboBox = nullptr;
    QGroupBox* m_pDeGhostGroupBox = nullptr;
    QCheckBox* m_pDeGhostLocalCheckBox = nullptr;
    GUI::CComboBox* m_pDeGhostLocalComboBox = nullptr;
    HDRSlider* m_pDeGhostBlendSlider = nullptr;
    HDRSlider* m_pDeGhostSlider = nullptr;
    QCheckBox* m_pDeGhostPanoramaCheckBox = nullptr;
    GUI::CPushButton* m_pDeGhostGradientResetButton = nullptr;
    QLabel* m_pDeGhostGradientTitleLabel = nullptr;
    GUI::CComboBox* m_pDeGhostGradientComboBox = nullptr;
    GUI::CPushButton* m_pDeGhostGradientButton[8] = {};
    gradientQLabel* m_pDeGhostGradientLabel = nullptr;
    HDRSlider* m_pDeGhostGradientSlider = nullptr;
    HDRSlider* m_pDeGhostGradientMinimumSlider = nullptr;
    // Depth map.
    QGroupBox* m_pDepthmapGroupBox = nullptr;
    GUI::CPushButton* m_pDepthmapInvertButton = nullptr;
    HDRSlider* m_pDepthmapSmoothSlider = nullptr;
    HDRSlider* m_pDepthmapErodeSlider = nullptr;
    GUI::CPushButton* m_pDepthmapSaveButton = nullptr;

signals:
    // A setting changed: the main window merges again when the merge inputs changed.
    void operatorUpdated();
    // The main window always merges again.
    void operatorUpdatedForced();
    // Clear and recompute the series' de-ghost maps, then merge (analyse), or clear them and merge.
    void deGhostAnalyseRequested();
    void deGhostClearRequested();
    // The alignment choice changed (the RAW development options hold it already).
    void alignmentChanged();
    // A forced merge without new maps (the blend slider).
    void mergeForcedRequested();
    void depthMapSaveRequested();
    // The send-to buttons and the cancel button.
    void exportToImportApplicationRequested();
    void exitRequested();
    // The optimiser switches preview mode on for its run and back afterwards, and keeps the view.
    void previewModeToggleRequested();
    void saveViewStateRequested();
    void restoreViewStateRequested();

public slots:
    void comboBoxIndexChanged(int index);
    void operatorSelected(int row);
    void parameterSliderValueChanged();
    void itemDoubleClicked(QListWidgetItem* item);
    void listItemEntered(QListWidgetItem* item);
    void smoothingSelected(int index);
    void hdrFusionButtonClicked();
    void fusionComboBoxIndexChanged(int index);
    void fusionMetricComboBoxIndexChanged(int index);
    void hdrFusionSumButtonClicked();
    void sigmoidSliderValueChanged();
    void sigmoidDarkButtonClicked();
    void sigmoidOptimalButtonClicked();
    void sigmoidBrightButtonClicked();
    // Sets the HDR dynamics from the merged image's mean luminance L to (1 - L)^power, at most 10 times,
    // until L changes by 0.01 or less.
    void optimizeSigmoid(float power);
    // De-ghosting and depth map.
    void deGhostGroupBoxClicked();
    void alignmentComboBoxIndexChanged(int index);
    void deGhostLocalCheckBoxClicked();
    void deGhostLocalComboBoxIndexChanged(int index);
    void deGhostPanoramaCheckBoxClicked();
    void deGhostSliderValueChanged();
    void deGhostBlendSliderValueChanged();
    void deGhostGradientComboBoxIndexChanged(int index);
    void deGhostGradientButtonClicked();
    void deGhostGradientSliderValueChanged();
    void deGhostGradientMinimumSliderValueChanged();
    void deGhostGradientResetButtonClicked();
    void deGhostGradientLabelUpdate();
    void depthmapInvertButtonClicked();
    void depthmapSmoothSliderValueChanged();
    void depthmapErodeSliderValueChanged();
    void depthmapSaveButtonClicked();
    void exportLRButtonClicked();
    void exportPSButtonClicked();
    void exportPSEButtonClicked();
    void exportCancelButtonClicked();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildSendToButtons();
    void BuildMethodGroups(int S, bool large);
    void BuildPresetGroup(int S, bool large, int groupHeight, const QMargins& margins);
    void BuildAlignmentGroup(bool large);
    void BuildDeGhostGroup(int S, bool large);
    void BuildDepthMapGroup(bool large);
    void BuildSigmoidGroup(int S, bool large);
    bool presetModified() const;
    void updateSmoothingList();
    // The gradient box to entry 0 without its handler, then sync and analyse.
    void gradientChangedByHand();
    void syncAndAnalyse();
    // The de-ghost controls whose signals the copies and the project load block.
    std::vector<QObject*> deGhostControls(bool withGradientBox) const;

    std::function<HDRRAWDevelopmentWindow*()> m_RawWindow;
    QString m_strImportApplication;
    QString m_strImportPluginType;
    std::function<bool()> m_PreviewButtonVisible;
};

// The HDR operator dock; set at the end of its constructor, cleared by its destructor.
extern HDROperatorDockWidget* g_HDROperatorDock;
