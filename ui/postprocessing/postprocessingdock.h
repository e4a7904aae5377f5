#pragma once
// The post-processing dock: the signal that asks the main window for a new render, the settings the
// render reads (handed over as one record), the collapsible sections it keeps open or closed, the radar
// hooks and the video choices. The operator stack panel and the panel sections fill it.
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "model/postprocessing/render_settings.h"
#include "ui/docks/dockwidget.h"

#include <array>

#include "gui/kit/hdrslider.h"
#include "model/lut/lut_model.h"
#include "model/project.h"
#include "ui/postprocessing/parameterpages.h"
#include "ui/postprocessing/ppcatalogue.h"

#include <QHash>
#include <QList>

class CPostProcessing;
class HDRCollapsible;
class HDRPostProcessListWidget;
class HDRTonemappingListWidget;
class QCheckBox;
class QComboBox;
class QDomDocument;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QListWidgetItem;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;
class _QListWidget;
namespace GUI {
class CLineEdit;
class CPushButton;
}  // namespace GUI

// Registered in the project list before any section exists, so it takes part in every project save and
// load.
class HDRPostProcessingDockWidget : public HDRDockWidget, public IProject {
    Q_OBJECT
public:
    // Builds the panel in its timed steps (one line " <ms> ms - <step>" each on standard output) and reads
    // the embedded catalogue and the add-on catalogues of the main window's add-on slots.
    explicit HDRPostProcessingDockWidget(const QString& title, QWidget* parent = nullptr,
                                         Qt::WindowFlags flags = Qt::WindowFlags());
    // The same with the add-on catalogues taken from addons instead of the main window.
    HDRPostProcessingDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags,
                                const SAddonCatalogueSource& addons);
    ~HDRPostProcessingDockWidget() override;

    void getDescription(QString& out) override;
    // The panel's own project keys.
    void SaveProject(QSettings* settings, const QString& dataFolder) override;
    void LoadProject(QSettings* settings, const QString& dataFolder) override;

    // The four collapsible sections, by their names in the collapsible-state file.
    static const QStringList& SectionNames();
    void setUserDataFolder(const QString& folder) { m_strUserDataFolder = folder; }
    const QString& userDataFolder() const { return m_strUserDataFolder; }
    // read(name) answers whether a section is open; write(name, open) stores it.
    void restoreSectionStates(const std::function<bool(const QString&)>& read);
    void saveSectionStates(const std::function<void(const QString&, bool)>& write) const;
    bool sectionOpen(const QString& name) const { return m_OpenSections.contains(name); }

    // What the render reads of the dock.
    const SRenderSettings& renderSettings() const { return m_RenderSettings; }
    SRenderSettings& mutableRenderSettings() { return m_RenderSettings; }
    bool isOptimizeDenoiseActive() const { return m_RenderSettings.optimizeDeNoise; }
    bool isOptimizeToneActive() const
    {
        return m_RenderSettings.optimizeGamma || m_RenderSettings.optimizeContrast || m_RenderSettings.optimizeColor ||
               m_RenderSettings.optimizeSharpen;
    }
    bool isNNActive() const { return m_RenderSettings.networkActive; }

    // Copies the dock's grey conversion and film type into the preset and makes the dock the active one.
    void applySettingsToPreset(CPostProcessing* preset);
    // Marks the shared stack changed and/or edited in the dock and asks for a render.
    void invalidateAndUpdate(bool changed, bool dockEdit);

    void setRadarShortcutText(const QString& text) { m_strRadarShortcut = text; }
    const QString& radarShortcutText() const { return m_strRadarShortcut; }
    // Relative picture position 0..1 of the loupe; -1, -1 keeps the position and redraws.
    void updateRadar(float x, float y);
    int radarUpdates() const { return m_iRadarUpdates; }

    // The host application that handed the picture over, and its plug-in type.
    void setImportApplication(const QString& host, const QString& pluginType);
    const QString& importApplication() const { return m_strImportApplication; }
    const QString& importPluginType() const { return m_strImportPluginType; }

    // Network files of the training area (the file formats: ui/postprocessing/networkfile.h). A refused or
    // unwritable file is logged and kept in lastNNError(); nothing else changes.
    const QString& lastNNError() const { return m_strNNError; }
    int nnSubdivide() const { return m_iNNSubdivide; }
    void setNNSeed(int seed) { m_iNNSeed = seed; }

public slots:
    void ExportNNToPath(const QString& strFilePath, bool disableImageSaving);
    // Waits for the preset previews before it replaces the trainer's network.
    void ImportNNFromPath(const QString& strFilePath, bool bLoadDataBuffer);
    void ImportNNFromPathToAIBuffer(const QString& strFilePath, int idx);
    void ImportNNButtonClicked();
    void ExportNNButtonClicked();
    void ExportNoImagesNNButtonClicked();

signals:
    void updateCurrentPostProcessing();

private:
    QString m_strUserDataFolder;
    QStringList m_OpenSections;
    SRenderSettings m_RenderSettings;
    QString m_strRadarShortcut;
    QString m_strImportApplication;
    QString m_strImportPluginType;
    float m_fRadarX = 0.5f;
    float m_fRadarY = 0.5f;
    int m_iRadarUpdates = 0;
    void exportNNDialog(bool disableImageSaving);

    QString m_strNNError;
    int m_iNNSeed = 65535;
    int m_iNNSubdivide = 1;

    // ---- Operator catalogue, lists and stack area (postprocessingdock.cpp, operatorlist.*, stacklist.*)
public:
    // Reads one catalogue document: every accepted operator (visible "1", version at most 3, kernel not
    // known yet regardless of letter case) gets a list item, a description and a parameter page, in
    // reading order. Prints the document's ten timing lines. fromAddon: texts that go into rich-text
    // tool-tips are escaped.
    void AddEffectsToStackedWidget(const QDomDocument& document, bool fromAddon = false);
    // Places the items of every document read into the two lists: types in the order they first
    // appeared, each type's items sorted by their lower-cased texts; "tonemapping" goes to the
    // tone-mapping list, every other type text to the post-processing list.
    void AddEffectsToListWidgets();
    // Headers "Tonemapping (shown/all)", "Post-Processing Filter (shown/all)", "gewählte Filter
    // (active/all)" and the stack list's height for its rows.
    void updateListHeader();
    // Whether a catalogue supplied the kernel, compared without regard to letter case.
    bool isKernelKnown(const QString& kernel) const;
    // The catalogue's spelling of a known kernel; empty when none supplied it.
    QString knownKernelSpelling(const QString& kernel) const;
    // The index of the first operator item carrying the id as its user data; 0 when none does.
    int findOperatorIndex(uint32_t id) const;

    // Height of the stack list for a number of rows on the current desktop:
    // int((17.9 + 5 medium + 5 large) x rows) + 2, in single precision.
    static int StackListHeight(int rows);
    // The width step of the panel's sizes: 250, 150 or 80 for a large, medium or small desktop.
    static int WidthStep();

    // The two sections whose open state "collapsibles.ini" keeps (through the main window): the
    // post-processing list and the loupe. A key that is not stored leaves its section as built.
    void restoreCollapsibleStates();
    void saveCollapsibleStates();
    void applyCollapsibleStates(const std::function<bool(const QString&)>& has,
                                const std::function<bool(const QString&)>& read);

    // The main window's project reset, in this order.
    void ResetAllFilterButtons();
    void resetRadarValues();
    void resetRadarImage();
    void resetSelectivePainterButtons();
    void resetColorModuleButton();
    void resetFocusPeaking();

    // The installed stack; null until the main window installs one.
    CPostProcessing* m_pPostProcessing = nullptr;
    QString m_strDescription;

    // Catalogue state: entry i of these lists, of the page sources and page i of m_pParameterPageStack
    // belong to operator index i. Nothing is ever removed.
    QList<QListWidgetItem*> m_OperatorItems;
    QList<SPPOperator> m_OperatorDescriptions;
    QStringList m_OperatorKernels;
    // The controls of page index, built on first use: a page is built when it becomes the current page of
    // a shown dock, when the dock is shown, or when anything asks for its controls. The reference stays
    // valid as long as the dock.
    const SPPOperatorControls& operatorControls(int index);
    int operatorPageCount() const { return int(m_PageSources.size()); }
    bool isParameterPageBuilt(int index) const
    {
        return index >= 0 && size_t(index) < m_PageControls.size() && m_PageControls[size_t(index)] != nullptr;
    }
    // Builds every page not built yet.
    void buildAllParameterPages();
    QStringList m_OperatorTypeNames;                               // in order of first appearance
    QHash<QString, QList<QListWidgetItem*>> m_OperatorTypeItems;  // per type text, in reading order

    // Operator list sections.
    HDRCollapsible* m_pTonemappingCollapsible = nullptr;
    GUI::CPushButton *m_pTMImportanceAllButton = nullptr, *m_pTMImportance3Button = nullptr,
                     *m_pTMImportance1Button = nullptr, *m_pTMImportance2Button = nullptr;
    HDRTonemappingListWidget* m_pTonemappingList = nullptr;
    HDRCollapsible* m_pPostProcessCollapsible = nullptr;
    GUI::CPushButton *m_pImportanceAllButton = nullptr, *m_pImportance1Button = nullptr,
                     *m_pImportance2Button = nullptr, *m_pImportance3Button = nullptr;
    // The type filter buttons hold the filter state and are never shown; this row is in no layout.
    QHBoxLayout* m_pFilterRowLayout = nullptr;
    GUI::CPushButton* m_pFilterAllButton = nullptr;
    QPushButton *m_pFilterMaskButton = nullptr, *m_pFilterAIButton = nullptr, *m_pFilterEnhanceButton = nullptr,
                *m_pFilterGeometryButton = nullptr, *m_pFilterExposureButton = nullptr,
                *m_pFilterColorizeButton = nullptr, *m_pFilterSmoothButton = nullptr,
                *m_pFilterArtisticButton = nullptr, *m_pFilterPanoramaButton = nullptr;
    GUI::CPushButton* m_pFilterNoneButton = nullptr;
    GUI::CLineEdit* m_pFilterSearchEdit = nullptr;
    HDRPostProcessListWidget* m_pPostProcessList = nullptr;

    // Stack area.
    QGroupBox* m_pFilterStackGroupBox = nullptr;
    GUI::CPushButton *m_pStackAllActiveButton = nullptr, *m_pStackUpToThisButton = nullptr,
                     *m_pStackOnlyThisButton = nullptr, *m_pStackAllInActiveButton = nullptr;
    _QListWidget* m_pFilterStackList = nullptr;
    int m_iFilterStackMaxRows = 30;
    HDRSlider* m_pPPIntensitySlider = nullptr;
    QCheckBox* m_pPanoramaModeCheckBox = nullptr;
    GUI::CPushButton* m_pRadiusDisplayButton = nullptr;
    // One page per catalogue operator.
    QStackedWidget* m_pParameterPageStack = nullptr;

    // The loupe section (its controls come with the loupe).
    HDRCollapsible* m_pRadarCollapsible = nullptr;
    float m_fRadarActualX = 0.5f, m_fRadarActualY = 0.5f;
    float m_fRadarLastX = 0.5f, m_fRadarLastY = 0.5f;
    bool m_bRadarLocked = false;
    int m_iRadarMode = 0;

    // Values the constructor sets for the sections that use them.
    float m_GeometryClipboard[MP_MAX_PARAMETERSETS] = {};  // 32 shapes of 8 floats
    float m_StructureValues[11][4] = {};
    QPushButton *m_pVideoSplitButton1 = nullptr, *m_pVideoSplitButton2 = nullptr;
    QComboBox *m_pVideoSplitFramesComboBox = nullptr, *m_pVideoSplitModeComboBox = nullptr;
    QPushButton *m_pSelectivePainterOptimizerButton = nullptr, *m_pSelectivePainterActiveButton = nullptr;
    QPushButton* m_pColorModuleActiveButton = nullptr;

    // Sections the other parts of the panel build; each appends to the content layout in its step.
    void SetupOptimizerTrends();
    void InitializeEditingMode();
    void InitializeToolbarArea();
    void InitializeExportArea();
    void InitializeRadarLabel();
    void InitializeExpertInfoArea();
    void InitializeTonemappingPostprocessList(QWidget* parent);
    void InitializeGreyConversion();
    void InitializeFilmtypes();
    void InitializeMultipleTonemapping();
    void InitializeStructureDetection();
    void InitializeHSLBlendArea();
    void InitializeOptimizerArea();
    void InitializeColorTones();
    void InitializeGrainEngine();
    void InitializeSelectivePainter();
    void InitializeColorModule();
    void InitializeNNArea();
    void InitializeStencilPainter();
    void InitializeFocusPeakingArea();
    void InitializeWebAnimArea();
    void InitializeFilterStack(QWidget* parent);
    void RecalcExpertInfoArea();
    void updateFilterTMList();
    void SetDynamicStyleSheets();
    void SetupDockWidgetByMode();
    void LoadToolBarButtonsFromIni();
    void updateColorTonesControls();

public slots:
    // Operator lists and filters.
    void filterButtonClicked();
    void filterTMImportanceButtonClicked();
    void filterImportanceButtonClicked();
    void updateFilterList();
    void listItemEntered(QListWidgetItem* item);
    void removeFilterButtonMargins();
    // Stack editing.
    void addNewOperator(QListWidgetItem* item);
    void removeOperator(QListWidgetItem* item);
    void removeAllOperators();
    void copyOperator(QListWidgetItem* item);
    void resetOperator(QListWidgetItem* item);
    void operatorItemChanged(QListWidgetItem* item);
    void selectOperator(int row);
    void operatorOrderChanged();
    void choosenFilterButtonClicked();
    void PPIntensityChanged();
    void panoramaModeClicked();
    void radiusDisplayClicked();
    // Controls of the parameter pages.
    void parameterValueChanged();
    void opactiySpinBoxValueChanged();
    void layermodeTypBrowserButtonClicked();
    void geometryButtonPressed();
    void textureButtonPressed();
    void sliderButtonPressed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void construct(QWidget* parent, const SAddonCatalogueSource& addons);
    // What each page is built from, and its controls once built (null before).
    std::vector<SPPPageSource> m_PageSources;
    std::vector<std::unique_ptr<SPPOperatorControls>> m_PageControls;
    // Set by the first geometry copy: every page's paste buttons are enabled from then on.
    bool m_bGeometryPasteEnabled = false;
    void buildParameterPage(int index);
    // What a page gets whether it was built before or after the event: paste after the first geometry
    // copy, pickers fitted to the current image.
    static void EnablePaste(const SPPOperatorControls& c);
    static void FitPickersToImage(const SPPOperatorControls& c);
    void readMainCatalogue();
    void readAddonCatalogues(const SAddonCatalogueSource& addons);
    static SAddonCatalogueSource mainWindowAddons();
    QVBoxLayout* m_pTitleBarLayout = nullptr;

    // ---- LUT area (postprocessingdock_lut.cpp)
    // The current LUT and its settings live in lutModel(); the controls below mirror the settings and are
    // built without layout (the LUT area lays them out). Every change runs the apply sequence: wait for
    // the preset previews, change, updateLUTArea (which hands the model's snapshot to the render
    // settings), render, refresh the selected preset's preview.
public:
    CLUTModel& lutModel() { return m_LUT; }
    // Fills the combo with the engine's blend modes in their list groups, divided by separators; each
    // item's user data is the mode number, the first item "Blendmode Normal" with 0.
    void fillBlendModeComboBox(QComboBox* combo);

    int getLUTSize() const { return m_LUT.size(); }
    float* getLUT() { return m_LUT.lattice(); }
    float* getLUTCalc() { return m_LUT.workingLattice(); }
    bool isLUTActive() const;
    int getLUTLayerMode() const;
    int getLUTColortoneColorspace() const;
    // 64, 32, 25 or 17 by the size buttons.
    int getLUTCreateSize() const;
    float getLUTIntensity() const { return m_pLUTIntensitySlider->valueRel(); }
    float getLUTBrightness() const { return m_pLUTBrightnessSlider->valueRel(); }
    float getLUTContrast() const { return m_pLUTContrastSlider->valueRel(); }
    float getLUTSaturation() const { return m_pLUTSaturationSlider->valueRel(); }
    float getLUTCompression() const { return m_pLUTCompressionSlider->valueRel(); }
    float getLUTWhitepoint() const { return m_pLUTWhitepointSlider->valueRel(); }
    float getLUTBlackpoint() const { return m_pLUTBlackpointSlider->valueRel(); }
    float getLUTBalanceShadows() const { return m_pLUTBalanceShadowsSlider->valueRel(); }
    float getLUTBalanceLights() const { return m_pLUTBalanceLightsSlider->valueRel(); }
    float getLUTBalanceRed() const { return m_pLUTBalanceRedSlider->valueRel(); }
    float getLUTBalanceGreen() const { return m_pLUTBalanceGreenSlider->valueRel(); }
    float getLUTBalanceBlue() const { return m_pLUTBalanceBlueSlider->valueRel(); }
    float getLUTBalanceColortemp() const { return m_pLUTBalanceColortempSlider->valueRel(); }
    float getLUTBalanceHue() const { return m_pLUTBalanceHueSlider->valueRel(); }
    float getLUTBalanceRybHue() const { return m_pLUTBalanceRybHueSlider->valueRel(); }
    float getLUTBalanceShadowRed() const { return m_pLUTBalanceShadowRedSlider->valueRel(); }
    float getLUTBalanceShadowGreen() const { return m_pLUTBalanceShadowGreenSlider->valueRel(); }
    float getLUTBalanceShadowBlue() const { return m_pLUTBalanceShadowBlueSlider->valueRel(); }
    float getLUTBalanceShadowColortemp() const { return m_pLUTBalanceShadowColortempSlider->valueRel(); }
    float getLUTBalanceShadowHue() const { return m_pLUTBalanceShadowHueSlider->valueRel(); }
    float getLUTBalanceShadowRybHue() const { return m_pLUTBalanceShadowRybHueSlider->valueRel(); }
    float getLUTBalanceLightRed() const { return m_pLUTBalanceLightRedSlider->valueRel(); }
    float getLUTBalanceLightGreen() const { return m_pLUTBalanceLightGreenSlider->valueRel(); }
    float getLUTBalanceLightBlue() const { return m_pLUTBalanceLightBlueSlider->valueRel(); }
    float getLUTBalanceLightColortemp() const { return m_pLUTBalanceLightColortempSlider->valueRel(); }
    float getLUTBalanceLightHue() const { return m_pLUTBalanceLightHueSlider->valueRel(); }
    float getLUTBalanceLightRybHue() const { return m_pLUTBalanceLightRybHueSlider->valueRel(); }
    float getLUTColortoneRed() const { return m_pLUTColortoneRedSlider->valueRel(); }
    float getLUTColortoneRedS() const { return m_pLUTColortoneRedSSlider->valueRel(); }
    float getLUTColortoneRedV() const { return m_pLUTColortoneRedVSlider->valueRel(); }
    float getLUTColortoneRedC() const { return m_pLUTColortoneRedCSlider->valueRel(); }
    float getLUTColortoneYellow() const { return m_pLUTColortoneYellowSlider->valueRel(); }
    float getLUTColortoneYellowS() const { return m_pLUTColortoneYellowSSlider->valueRel(); }
    float getLUTColortoneYellowV() const { return m_pLUTColortoneYellowVSlider->valueRel(); }
    float getLUTColortoneYellowC() const { return m_pLUTColortoneYellowCSlider->valueRel(); }
    float getLUTColortoneGreen() const { return m_pLUTColortoneGreenSlider->valueRel(); }
    float getLUTColortoneGreenS() const { return m_pLUTColortoneGreenSSlider->valueRel(); }
    float getLUTColortoneGreenV() const { return m_pLUTColortoneGreenVSlider->valueRel(); }
    float getLUTColortoneGreenC() const { return m_pLUTColortoneGreenCSlider->valueRel(); }
    float getLUTColortoneCyan() const { return m_pLUTColortoneCyanSlider->valueRel(); }
    float getLUTColortoneCyanS() const { return m_pLUTColortoneCyanSSlider->valueRel(); }
    float getLUTColortoneCyanV() const { return m_pLUTColortoneCyanVSlider->valueRel(); }
    float getLUTColortoneCyanC() const { return m_pLUTColortoneCyanCSlider->valueRel(); }
    float getLUTColortoneBlue() const { return m_pLUTColortoneBlueSlider->valueRel(); }
    float getLUTColortoneBlueS() const { return m_pLUTColortoneBlueSSlider->valueRel(); }
    float getLUTColortoneBlueV() const { return m_pLUTColortoneBlueVSlider->valueRel(); }
    float getLUTColortoneBlueC() const { return m_pLUTColortoneBlueCSlider->valueRel(); }
    float getLUTColortonePurple() const { return m_pLUTColortonePurpleSlider->valueRel(); }
    float getLUTColortonePurpleS() const { return m_pLUTColortonePurpleSSlider->valueRel(); }
    float getLUTColortonePurpleV() const { return m_pLUTColortonePurpleVSlider->valueRel(); }
    float getLUTColortonePurpleC() const { return m_pLUTColortonePurpleCSlider->valueRel(); }
    float getLUTProtectLights() const { return m_pLUTProtectLightsSlider->valueRel(); }
    float getLUTProtectMidtones() const { return m_pLUTProtectMidtonesSlider->valueRel(); }
    float getLUTProtectShadows() const { return m_pLUTProtectShadowsSlider->valueRel(); }
    float getLUTProtectSaturation() const { return m_pLUTProtectSaturationSlider->valueRel(); }
    float getLUTProtectSkin() const { return m_pLUTProtectSkinSlider->valueRel(); }
    float getLUTProtectSky() const { return m_pLUTProtectSkySlider->valueRel(); }
    float getLUTProtectOrganic() const { return m_pLUTProtectOrganicSlider->valueRel(); }

    // The slider controls in record order (intensity first).
    static const std::array<HDRSlider* HDRPostProcessingDockWidget::*, lut::kSliderCount>& lutSliderMembers();
    HDRSlider* lutSlider(int index) const { return this->*lutSliderMembers()[size_t(index)]; }
    // Copies the controls into the LUT model.
    void readLUTControls();

    // ".cube" files: the writer reports failure with the reason in *error; the reader fills the base
    // lattice with size and title and, with showMessage, tells why a file was refused.
    bool SaveLUTToFile(const QString& path, const float* lattice, QString* error = nullptr);
    // lattice: the base lattice getLUT() (another buffer also receives a copy of what was read).
    bool LoadLUTFromFile(const QString& path, float* lattice, bool showMessage);

    void updateLUTArea();
    // No LUT, every setting at its default, the active button checked; no render.
    void resetLUT();
    void resetLUTArea() { resetLUT(); }
    // The working lattice of the current settings, written to path; false (reason in *error) when the
    // file cannot be written or there is no LUT.
    bool saveLUTTo(const QString& path, QString* error = nullptr);
    // The name the ".cube" export suggests: the title, or "My LUT style" translated.
    QString lutSaveSuggestedName() const;
    // Empties the LUT, reads the file (with the message on a refusal) and renders.
    void loadLUTFile(const QString& path);

    // The LUT database (model/lut/lut_database.h).
    QString getLUTDatabaseDefaultFolder() const;
    QString getLUTDatabaseFolder() const;
    void setLUTDatabaseFolder(const QString& folder);
    QString getLUTDatabaseFilePath(int index) const;
    void selectLUTDatabaseEntry(const QString& name);
    void fillLUTDatabaseComboBox();
    // Stores the working lattice of the current settings as an entry of the typed name and selects it;
    // the name used, empty (reason in *error) when it could not be stored.
    QString addLUTDatabaseEntry(const QString& typedName, QString* error = nullptr);
    // Removes the selected entry (index 2 or more) without a question.
    void deleteSelectedLUTDatabaseEntry();
    // Stores the folder, refills the list and refreshes the area; the number of entries found.
    int applyLUTDatabaseFolder(const QString& folder);

public slots:
    void lutIntensitySliderChanged();
    void lutBrightnessSliderChanged();
    void lutContrastSliderChanged();
    void lutSaturationSliderChanged();
    void lutCompressionSliderChanged();
    void lutWhitepointSliderChanged();
    void lutBlackpointSliderChanged();
    void lutBalanceSliderChanged();
    void lutColortoneSliderChanged();
    void lutColortoneColorspaceComboBoxChanged(int);
    void lutLayerComboBoxChanged(int);
    void lutProtectLightsSliderChanged();
    void lutProtectShadowsSliderChanged();
    void lutProtectSaturationSliderChanged();
    void lutProtectSkinSliderChanged();
    void lutProtectSkySliderChanged();
    void lutProtectOrganicSliderChanged();
    void lutActiveButtonClicked();
    void lutParameterButtonClicked();
    void lutBalanceButtonClicked();
    void lutColortoneButtonClicked();
    void lutProtectButtonClicked();
    void lutColortoneShowButtonClicked();
    void lutResetButtonClicked();
    void lutResetParameterButtonClicked();
    void lutResetBalanceButtonClicked();
    void lutResetColortoneButtonClicked();
    void lutResetProtectButtonClicked();
    void lutSaveButtonClicked();
    void lutAddDatabaseButtonClicked();
    void lutDelDatabaseButtonClicked();
    void lutSetDatabaseFolderButtonClicked();
    void lutLoadFromFileButtonClicked();
    void lutComboBoxChanged(int index);

public:
    HDRSlider *m_pLUTIntensitySlider = nullptr, *m_pLUTBrightnessSlider = nullptr, *m_pLUTContrastSlider = nullptr;
    HDRSlider *m_pLUTSaturationSlider = nullptr, *m_pLUTCompressionSlider = nullptr, *m_pLUTWhitepointSlider = nullptr;
    HDRSlider *m_pLUTBlackpointSlider = nullptr, *m_pLUTBalanceShadowsSlider = nullptr, *m_pLUTBalanceLightsSlider = nullptr;
    HDRSlider *m_pLUTBalanceRedSlider = nullptr, *m_pLUTBalanceGreenSlider = nullptr, *m_pLUTBalanceBlueSlider = nullptr;
    HDRSlider *m_pLUTBalanceColortempSlider = nullptr, *m_pLUTBalanceHueSlider = nullptr, *m_pLUTBalanceRybHueSlider = nullptr;
    HDRSlider *m_pLUTBalanceShadowRedSlider = nullptr, *m_pLUTBalanceShadowGreenSlider = nullptr, *m_pLUTBalanceShadowBlueSlider = nullptr;
    HDRSlider *m_pLUTBalanceShadowColortempSlider = nullptr, *m_pLUTBalanceShadowHueSlider = nullptr, *m_pLUTBalanceShadowRybHueSlider = nullptr;
    HDRSlider *m_pLUTBalanceLightRedSlider = nullptr, *m_pLUTBalanceLightGreenSlider = nullptr, *m_pLUTBalanceLightBlueSlider = nullptr;
    HDRSlider *m_pLUTBalanceLightColortempSlider = nullptr, *m_pLUTBalanceLightHueSlider = nullptr, *m_pLUTBalanceLightRybHueSlider = nullptr;
    HDRSlider *m_pLUTColortoneRedSlider = nullptr, *m_pLUTColortoneRedSSlider = nullptr, *m_pLUTColortoneRedVSlider = nullptr;
    HDRSlider *m_pLUTColortoneRedCSlider = nullptr, *m_pLUTColortoneYellowSlider = nullptr, *m_pLUTColortoneYellowSSlider = nullptr;
    HDRSlider *m_pLUTColortoneYellowVSlider = nullptr, *m_pLUTColortoneYellowCSlider = nullptr, *m_pLUTColortoneGreenSlider = nullptr;
    HDRSlider *m_pLUTColortoneGreenSSlider = nullptr, *m_pLUTColortoneGreenVSlider = nullptr, *m_pLUTColortoneGreenCSlider = nullptr;
    HDRSlider *m_pLUTColortoneCyanSlider = nullptr, *m_pLUTColortoneCyanSSlider = nullptr, *m_pLUTColortoneCyanVSlider = nullptr;
    HDRSlider *m_pLUTColortoneCyanCSlider = nullptr, *m_pLUTColortoneBlueSlider = nullptr, *m_pLUTColortoneBlueSSlider = nullptr;
    HDRSlider *m_pLUTColortoneBlueVSlider = nullptr, *m_pLUTColortoneBlueCSlider = nullptr, *m_pLUTColortonePurpleSlider = nullptr;
    HDRSlider *m_pLUTColortonePurpleSSlider = nullptr, *m_pLUTColortonePurpleVSlider = nullptr, *m_pLUTColortonePurpleCSlider = nullptr;
    HDRSlider *m_pLUTProtectLightsSlider = nullptr, *m_pLUTProtectMidtonesSlider = nullptr, *m_pLUTProtectShadowsSlider = nullptr;
    HDRSlider *m_pLUTProtectSaturationSlider = nullptr, *m_pLUTProtectSkinSlider = nullptr, *m_pLUTProtectSkySlider = nullptr;
    HDRSlider *m_pLUTProtectOrganicSlider = nullptr;
    QComboBox *m_pLUTColortoneColorspaceComboBox = nullptr, *m_pLUTLayerComboBox = nullptr, *m_pLUTComboBox = nullptr;
    QPushButton *m_pLUTActiveButton = nullptr, *m_pLUTResetButton = nullptr, *m_pLUTCreateNewButton = nullptr;
    QPushButton *m_pLUTSaveButton = nullptr, *m_pLUTSaveHaldButton = nullptr, *m_pLUTLoadFromFileButton = nullptr;
    QPushButton *m_pLUTLoadFromImageButton = nullptr, *m_pLUTBrowserButton = nullptr;
    QPushButton *m_pLUTPrevImageButton = nullptr, *m_pLUTNextImageButton = nullptr;
    QLabel* m_pLUTImageLabel = nullptr;
    QPushButton *m_pLUTSize17Button = nullptr, *m_pLUTSize25Button = nullptr, *m_pLUTSize32Button = nullptr,
                *m_pLUTSize64Button = nullptr;
    QPushButton *m_pLUTType1Button = nullptr, *m_pLUTType2Button = nullptr, *m_pLUTType3Button = nullptr;
    QPushButton* m_pLUTLayerBrowserButton = nullptr;
    QPushButton *m_pLUTAddDatabaseButton = nullptr, *m_pLUTDelDatabaseButton = nullptr,
                *m_pLUTSetDatabaseFolderButton = nullptr;
    QPushButton *m_pLUTParameterButton = nullptr, *m_pLUTBalanceButton = nullptr, *m_pLUTColortoneButton = nullptr,
                *m_pLUTProtectButton = nullptr;
    QPushButton *m_pLUTResetParameterButton = nullptr, *m_pLUTResetBalanceButton = nullptr,
                *m_pLUTResetColortoneButton = nullptr, *m_pLUTResetProtectButton = nullptr;

private:
    void buildLUTControls();
    // The apply sequence around change.
    void lutApply(const std::function<void()>& change);
    void lutSettingChanged();
    void resetLUTSection(lut::ESection section);
    QString lutUserFolder() const;
    QString lutDialogStartFolder() const;

    CLUTModel m_LUT;
    QWidget* m_pLUTArea = nullptr;

    // ---- LUT makers, Hald images, browsers and the area's layout (lutarea*.cpp)
public:
    // Lays the LUT controls out in the group box m_pLUTGroupBox, sized for the desktop's screen class,
    // with their texts, icons and tool tips, and appends the box to layout when one is given. Runs no slot
    // and asks for no render; a second call does nothing.
    void InitializeLUTArea(class QBoxLayout* layout = nullptr);
    // The LUT area as the dock's section, below the sections before it.
    void InitializeLUTSection();

    // Makes the LUT from the colours of an image file at the size and type of the area's buttons (an
    // empty path asks for the file; reset empties the LUT and its settings first), shows its thumbnail
    // and renders. A file that cannot be read leaves the LUT as it was (empty after a reset).
    void LoadLUTFromImage(const QString& path, bool reset);
    // The look types of the type buttons (lut_from_image::EType bits).
    int getLUTCreateTypes() const;
    // The per-user file the LUT from the current result is made from.
    QString lutTempResultPath() const;
    // The 64-point LUT that turns the unprocessed series picture into the processed result (RGB48), with
    // its progress. A result whose size differs from the series picture is refused (the reason in
    // *refusal): both pictures are read pixel by pixel. True when the LUT was made; no render.
    bool makeLUTFromImageDifference(const uint16_t* processed, int processedWidth, int processedHeight,
                                    const uint16_t* unprocessed, int width, int height, QString* refusal = nullptr);
    bool lutDifferenceInfoShown() const { return !m_bLUTDifferenceInfo; }

    // Hald images of 25, 64 or 256 points per channel: the working lattice of the current settings laid
    // over the identity picture and written by the image writer (false without a LUT or when nothing was
    // written); and a Hald picture read into the LUT (false, nothing changed, for a file that is no image
    // or no Hald picture; with showMessage the latter is told).
    bool exportHaldImage(const QString& path, int points);
    bool importHaldImage(const QString& path, bool showMessage);
    // Title + "_Hald-" + points.
    QString haldSuggestedName(int points) const;

    // The variants browser the LUT browsers fill: the main window's, else one of the dock's own.
    class HDRAlgorithmBrowser* lutVariantsBrowser();
    // Suffix of a database entry's caption in the browser when its file cannot be read.
    QString lutUnreadableMark() const;
    // The captions the last LUT browser run showed.
    const QStringList& lastLUTBrowserNames() const { return m_LUTBrowserNames; }

    class QGroupBox* m_pLUTGroupBox = nullptr;
    QLabel *m_pLUTDatabaseLabel = nullptr, *m_pLUTLayerLabel = nullptr;
    QLabel *m_pLUTBalanceLightsLabel = nullptr, *m_pLUTBalanceShadowsLabel = nullptr;
    QPushButton *m_pLUTColortoneSaturationButton = nullptr, *m_pLUTColortoneBrightnessButton = nullptr,
                *m_pLUTColortoneContrastButton = nullptr;
    // Spacer labels in layout order (the refresh shows and hides them with their sections).
    QList<QLabel*> m_LUTSpacerLabels;

public slots:
    void lutLoadFromImageButtonClicked();
    void lutLoadFromActualImageButtonClicked();
    void lutCreateFromImageDifferenceButtonClicked();
    void lutLoadIndexAddImage(qint32 step);
    void lutPrevImageButtonClicked();
    void lutNextImageButtonClicked();
    void lutCreateNewButtonClicked();
    void lutSizeButtonClicked();
    void lutTypeButtonClicked();
    void lutSaveHaldButtonClicked();
    void lutLoadFromHaldImageButtonClicked();
    void lutBrowserButtonClicked();
    void lutLayerBrowserButtonClicked();

private:
    // The sender among the buttons is the only one checked; false when the sender was the checked one.
    bool checkOnlySender(QObject* sender, const QList<QPushButton*>& buttons);
    // Sets the LUT made from an image at path (the lattice already in the model) and shows the thumbnail.
    void showLUTThumbnail(const uint16_t* work, int fileWidth, int fileHeight, const QString& path);
    // The shown picture as 8-bit RGB for the variants browser (empty without a current picture).
    void captureLUTVariant(class HDRAlgorithmBrowser* browser, int variant);
    // The re-render of the browsers.
    void lutRerender();
    bool lutAskSafety(const QString& title, const QString& text);

    bool m_bLUTDifferenceInfo = true;  // the difference action still explains itself
    QStringList m_LUTBrowserNames;
    HDRAlgorithmBrowser* m_pLUTOwnBrowser = nullptr;  // child of the dock
    QLabel* m_pLUTSpacerAfterSizes = nullptr;
    QLabel* m_pLUTSpacerAfterTypes = nullptr;
    QLabel* m_pLUTSpacerAboveParameters = nullptr;

    // ---- Stack editing and value flow (ppstack.cpp)
public:
    // Installs the stack the main window hands over (null: none): the dock's title, the grey conversion
    // and film type handed to it, one checked or unchecked item per entry, every entry's slots brought to
    // its operator's page layout (missing slots at the controls' defaults, slots of another kind or past
    // the layout dropped), row 0 selected. Nothing is rendered; the caller renders.
    void setPostProcessing(CPostProcessing* stack);
    // Appends a checked copy of an operator or stack item to the stack list only; with select the new row
    // is selected and the section toolbar applied. The new item.
    QListWidgetItem* addOperator(QListWidgetItem* item, bool select);
    QListWidgetItem* addOperator(QListWidgetItem* item) { return addOperator(item, true); }
    // The operator index of a stack row (operator 0 for an unknown id or row).
    int operatorIndexOfRow(int row) const;
    // Icon and tool-tip of every stack item from its entry's layer type; nothing without a stack.
    void updateStackDecorations();
    void decorateStackItem(QListWidgetItem* item, int layerType);
    // Removes every item and entry, without a question and without a render.
    void clearStack();
    // The slots a new entry of operator index gets: one per control of its page, at the control's defaults.
    std::vector<SPPParameter> newEntrySlots(int index);
    // Marks the current stack changed (and kept as preset) and asks the main window for a render; nothing
    // without a stack.
    void renderStack(bool keepPreset = false);
    // The checked state of every stack item when the list was last recorded.
    QList<bool> m_ActiveStates;
    // Where usage event keys ("0702_AddNewEffect") go; none by default.
    std::function<void(const QString&)> m_UsageEventSink;
    // Whether the real-time sweep runs.
    bool sweepRunning() const { return m_bSweepRunning; }

private:
    void rebuildActiveStates();
    void reportUsage(const char* key) const;
    // The removal question, asked only while the options ask for confirmations; true to go on.
    bool confirmRemoval(const QString& title, const QString& text);
    // Appends the entry and a checked copy of its list item, selects it and renders.
    void appendEntry(const SPPOperator& entry, QListWidgetItem* item);
    // Loads the entry of row into the controls of operator p without a signal; true when a radius slider
    // was loaded.
    bool loadEntryIntoControls(int row, int p);
    // The slot that the control fed through kind and n of operator p feeds in the entry of row; null when
    // the entry has no such slot of that kind.
    SPPParameter* entrySlot(int row, int p, EPPParameterType kind, int n);
    void setPickerFromSlot(HDRPositionPicker* picker, EPPParameterType kind, const SPPParameter& slot);
    void setLayerControlFromSlot(int p, int n, const SPPParameter& slot);
    // Writes a control's value into its slot; the slot's kind when a value was written, -1 for a sender
    // that is no control of operator p.
    int writeControlToSlot(QObject* sender, int row, int p);
    void runSweep(HDRSlider* slider, int k);
    void runBlendModeBrowser(GUI::CComboBox* combo);

    bool m_bSweepRunning = false;
    // Counts every change that can take an entry from under a running sweep: installs, removals, reorders.
    quint64 m_uStackGeneration = 0;

    // ---- Operator list filters, geometry shape tools, texture selector (ppfilters.cpp)
public:
    // The tone-mapping list's height for its visible rows on the current desktop: max(minimum, row x rows
    // - 2) with row 18, 23, 28 and minimum 70, 90, 110 pixels on a small, medium and large desktop.
    static int ToneMappingListHeight(int visibleRows);
    // The operator index of the stack list's current row; -1 without a current row.
    int currentStackOperatorIndex() const;

    // The windows the geometry and texture tools open; null: the main window's.
    class HDRGradientWindow* m_pGeometryGallery = nullptr;
    class CGeometryPainter* m_pGeometryPainterWindow = nullptr;
    class CTextureSelector* m_pTextureSelectorWindow = nullptr;
    // The central view the geometry painter borrows; null: the main window's.
    class HDRImagePreview* m_pGeometryPainterView = nullptr;
    // Refreshes the stack items' icons and tool-tips after a geometry change; null: the stack list's own
    // decorations (tests count the calls through it).
    std::function<void()> m_RefreshStackDecorations;
    // Reports a usage event of the geometry tools; null: the main window's usage statistics.
    std::function<void(const QString&)> m_GeometryUsageEvent;

private:
    HDRGradientWindow* geometryGallery() const;
    CGeometryPainter* geometryPainterWindow() const;
    HDRImagePreview* geometryPainterView() const;
    CTextureSelector* textureSelectorWindow() const;
    void geometryUsage(const char* key);
    void refreshGeometryDecorations();
    // Enables the paste buttons of every operator and copies the picker's 32 shapes to the clipboard.
    void copyGeometryToClipboard(const class HDRPositionPicker* picker);
    // Operator index and importance level of each catalogue operator by id (the first operator of an id
    // wins, as findOperatorIndex), rebuilt when the catalogue has grown.
    void ensureFilterLookup();
    QHash<uint32_t, int> m_FilterOperatorIndex;
    QList<int> m_FilterOperatorLevel;

    // ---- Section toolbar and the finish and expert modes (pptoolbar.cpp)
public:
    // The sections the toolbar shows and hides. A section reaches the toolbar in one of two ways: its
    // Initialize step calls registerToolbarSection with the widget (its group box), or, for the sections
    // the panel's frame builds, the toolbar reads the member (loupe m_pRadarCollapsible, operator list
    // m_pPostProcessCollapsible, chosen operators m_pFilterStackGroupBox, LUT m_pLUTGroupBox, parameters
    // m_pParameterPageStack). A registered widget takes the place of the member; a section with neither is
    // skipped. The values are the index of the section's button in member order (ui/postprocessing/
    // pptoolbar_table.h).
    enum EToolbarSection : int {
        eToolbarSectionRadar = 0,
        eToolbarSectionExpertInfo = 6,
        eToolbarSectionFilmtypes = 11,
        eToolbarSectionHSLBlend = 19,
        eToolbarSectionOptimizer = 20,
        eToolbarSectionColortones = 21,
        eToolbarSectionGrain = 23,
        eToolbarSectionSelectivePainter = 24,
        eToolbarSectionColorModule = 25,
        eToolbarSectionLUT = 26,
        eToolbarSectionNeuralNetwork = 27,
        eToolbarSectionFocusPeaking = 29,
        eToolbarSectionEffectList = 33,
        eToolbarSectionChoosenEffects = 34,
        eToolbarSectionEffectParams = 35,
    };
    // Puts widget under the toolbar button of section (null forgets it); the next
    // LoadToolBarButtonsFromIni shows or hides it.
    void registerToolbarSection(EToolbarSection section, QWidget* widget);
    // Registers the group boxes of the sections the construction built, where none is registered yet.
    void registerBuiltSections();
    // The widget the toolbar shows and hides for section; null when there is none.
    QWidget* toolbarSection(EToolbarSection section) const;

    // The 36 toolbar buttons in member order (the order of "pptoolbar.ini").
    static const std::array<QPushButton* HDRPostProcessingDockWidget::*, 36>& toolbarButtonMembers();
    QPushButton* toolbarButton(int index) const { return this->*toolbarButtonMembers()[size_t(index)]; }
    // "pptoolbar.ini" in the per-user folder, built anew at every call.
    static QString toolbarIniPath();

    // Mode buttons, the first row of the title bar.
    QPushButton *m_pSplittedModeFinishButton = nullptr, *m_pSplittedModeExpertButton = nullptr;
    // Toolbar buttons, each also its key in "pptoolbar.ini".
    QPushButton *m_pToolbarRadarButton = nullptr, *m_pToolbarPOIButton = nullptr, *m_pToolbarSupersamplingButton = nullptr,
                *m_pToolbarHDRProfileButton = nullptr, *m_pToolbarHDRAlgorithmButton = nullptr,
                *m_pToolbarSRButton = nullptr, *m_pToolbarExpertInfoButton = nullptr, *m_pToolbarSCAButton = nullptr,
                *m_pToolbarDenoiseButton = nullptr, *m_pToolbarTonemappingButton = nullptr,
                *m_pToolbarGreyConversionButton = nullptr, *m_pToolbarFilmtypesButton = nullptr,
                *m_pToolbarMultipleTonemappingButton = nullptr, *m_pToolbarStructureButton = nullptr,
                *m_pToolbarDocumentsButton = nullptr, *m_pToolbarEmotionsButton = nullptr,
                *m_pToolbarWeatherButton = nullptr, *m_pToolbarUnderwaterButton = nullptr,
                *m_pToolbarSharpenButton = nullptr, *m_pToolbarHSLBlendButton = nullptr,
                *m_pToolbarOptimizerButton = nullptr, *m_pToolbarColortonesButton = nullptr,
                *m_pToolbarVirtualDetailButton = nullptr, *m_pToolbarGrainButton = nullptr,
                *m_pToolbarSelectivePainterButton = nullptr, *m_pToolbarColorModuleButton = nullptr,
                *m_pToolbarLUTButton = nullptr, *m_pToolbarNeuralNetworkButton = nullptr,
                *m_pToolbarStencilPainterButton = nullptr, *m_pToolbarFocusPeakingButton = nullptr,
                *m_pToolbarMeasureModuleButton = nullptr, *m_pToolbarWebAnimButton = nullptr,
                *m_pToolbarVRMLButton = nullptr, *m_pToolbarEffectListButton = nullptr,
                *m_pToolbarChoosenEffectsButton = nullptr, *m_pToolbarEffectParamsButton = nullptr;
    QPushButton *m_pToolbarAllOnButton = nullptr, *m_pToolbarAllOffButton = nullptr;

public slots:
    // Either mode button: the sender becomes the only checked one (the expert button also recomputes the
    // information assistant), then the mode is applied.
    void modeButtonClicked();
    // Switch to the finish or the expert mode (the information assistant's hints lead to the finish mode).
    void finishModeButtonClicked();
    void expertModeButtonClicked();
    void SaveToolBarButtonsToIni();
    // Any toolbar button: store the toolbar, then read it back and apply it.
    void ToolbarButtonClicked();
    // The section buttons take state, the others false; no click slot runs.
    void ToolbarSetButtonToState(bool state);
    void ToolbarAllOnButtonClicked();
    void ToolbarAllOffButtonClicked();

private:
    std::array<QWidget*, 36> m_ToolbarSections = {};
    void reportUsage(const char* key);

    // ---- Loupe, focus peaking, dynamic style sheets, web animation area (pploupe.cpp)
public:
    // Loupe (pploupe.cpp, loupe.h). The picture is a W x H cut of the unprocessed and the processed image around the
    // stored position, one image pixel per picture pixel: W = step + 230, H = (3 step + 690) / 4 for the
    // width step 250, 150 or 80 of the screen class.
    static QSize RadarPictureSize();
    // The section's tooltip with the lock shortcut's key text in it.
    void setRadarToolTip(const QString& keyText);
    GUI::CPushButton* m_pRadarWindowButton = nullptr;
    class _QRadarLabel* m_pRadarLabel = nullptr;
    // Whether the pointer is over the central image; unset, the main window's image label is asked.
    std::function<bool()> m_RadarPointerOverImage;

    // Focus peaking (focuspeaking.cpp). The histogram picture is W x H with W as the loupe's and
    // H = step / 2 + 115.
    static QSize FocusPeakingHistogramSize();
    // Threshold fraction 0..1 as the engine's 0..65535.
    static int FocusPeakingThreshold(float fraction);
    void updateFocusPeakingControls();
    bool isFocusPeakingActive() const;
    float getFocusPeakingValue() const;
    // GUI thread: the histogram of the main window's processed image, or an empty, hidden label without one.
    void updateFocusPeakingHistogram();
    // Any thread: draws the histogram of image (16-bit RGB, read only) at threshold (fraction 0..1) and hands
    // the picture to the GUI thread by a queued call, where it becomes the label's pixmap.
    void updateFocusPeakingHistogram(const uint16_t* image, int width, int height, float threshold);
    QGroupBox* m_pFocusPeakingGroupBox = nullptr;
    GUI::CPushButton* m_pFocusPeakingResetButton = nullptr;
    GUI::CPushButton* m_pFocusPeakingButton = nullptr;
    GUI::CPushButton* m_pFocusPeakingSaveMaskButton = nullptr;
    HDRSlider* m_pFocusPeakingValueSlider = nullptr;
    QLabel* m_pFocusPeakingHistogramLabel = nullptr;
    // Takes the focus mask (one 16-bit grey plane, w x h) into the selective painter's stroke buffer and
    // opens the painter without its window; unset, the transfer makes the mask and drops it.
    std::function<void(const uint16_t* grey, int width, int height)> m_FocusMaskToSelectivePainter;

    // Dynamic style sheets (stylesheets.cpp). The greens mixed from the style's background 0xRRGGBB.
    struct SPanelGreens {
        int base[3], light[3], faint[3], strong[3];
    };
    static SPanelGreens PanelGreens(int background);
    // Both areas take the greens of one restyling, mixed before its first style-sheet expansion hands the
    // style's own colours to the engine.
    void setNNAreaStyleSheets(const SPanelGreens& g);
    void setLUTAreaStyleSheets(const SPanelGreens& g);
    // The network area hands over its two load buttons, two picture labels and training button; the send-to
    // area its three export buttons and its cancel button. Null entries are skipped.
    void setNNAreaStyledWidgets(QPushButton* loadOriginal, QLabel* original, QPushButton* loadDestination,
                                QLabel* destination, QPushButton* train);
    void setSendToStyledButtons(const QList<QPushButton*>& exportButtons, QPushButton* cancel);

    // Web animation area (webanim.cpp); built hidden.
    // The JPEG quality of the slider: trunc(clamp(fraction x 90 + 10, 1, 100)).
    int webAnimJpgQuality() const;
    QGroupBox* m_pWebAnimGroupBox = nullptr;
    GUI::CLineEdit* m_pWebAnimTitleLineEdit = nullptr;
    GUI::CLineEdit* m_pWebAnimAuthorLineEdit = nullptr;
    HDRSlider* m_pWebAnimJpgQualitySlider = nullptr;
    GUI::CPushButton* m_pWebAnimSaveButton = nullptr;

public slots:
    void RadarLabelClicked();
    void radarTypIndexChanged();
    void OnRadarLock();
    void RadarWindowButtonClicked();
    void focusPeakingButtonClicked();
    void focusPeakingValueSliderChanged();
    void focusPeakingResetButtonClicked();
    void focusPeakingSaveMaskButtonClicked();
    void focusPeakingTransferMaskButtonClicked();
    void webAnimSaveButtonClicked();
    void webAnimVideoSaveButtonClicked();
    void webAnimResetButtonClicked() {}
    void webAnimDetailsButtonClicked() {}
    void webAnimAnaglyphButtonClicked() {}
    void webAnimLightButtonClicked() {}
    void webAnim3DButtonClicked() {}
    void webAnimFocusButtonClicked() {}
    void vrmlResetButtonClicked() {}
    void vrmlExportButtonClicked() {}

private:
    void focusPeakingRefresh();
    void focusPeakingMask(bool transfer);
    // The registered widgets are the dock's children and live as long as it.
    QList<QWidget*> m_NNStyledWidgets;  // load, label, load, label, train
    QList<QPushButton*> m_SendToStyledButtons;
    QPushButton* m_pSendToCancelButton = nullptr;

    // ---- Information assistant, tool launchers, send-to and video split (pplaunchers.cpp)
public:
    // The information assistant: one row per special function of the finish mode, shown while the
    // function is on at the last recompute.
    enum EExpertInfoRow {
        eINFO_FILMTYPE,
        eINFO_OPTIMIZER,
        eINFO_HSLBLEND,
        eINFO_COLORTONES,
        eINFO_GRAIN_ANALOG,
        eINFO_GRAIN_FRAKTAL,
        eINFO_LUT,
        eINFO_NN,
        eINFO_FOCUSPEAKING,
        eINFO_ROWS
    };
    struct SExpertInfoRow {
        GUI::CPushButton* assistant = nullptr;  // leads into the finish mode
        QLabel* label = nullptr;
        GUI::CPushButton* clear = nullptr;      // switches the function off
    };
    QGroupBox* m_pExpertInfoGroupBox = nullptr;
    QLabel* m_pExpertInfoNoneLabel = nullptr;
    std::array<SExpertInfoRow, eINFO_ROWS> m_ExpertInfoRows{};
    // Whether the row's function is on now, and the button its clear button clicks (null while the
    // function's section is not built).
    bool expertInfoRowActive(int row) const;
    class QAbstractButton* expertInfoClearTarget(int row) const;
    bool expertInfoRowShown(int row) const;
    // The intensity box, at most once per run and only while information boxes are allowed.
    void showPPIntensityInfo();
    static bool ppIntensityInfoShown();
    // The selective painter's box, on its first launch of a run.
    static bool selectivePainterInfoShown();
    // A new run's flags (both boxes due again).
    static void resetRunInformationFlags();

    // Send-to buttons of a host hand-over, in the title bar; all hidden until a host is named.
    GUI::CPushButton *m_pExportLRButton = nullptr, *m_pExportPSButton = nullptr, *m_pExportPSEButton = nullptr,
                     *m_pExportCancelButton = nullptr;
    // Shows the send-to button of the host (names compared exactly) and, for the type "FILTER", the
    // cancel button.
    void showImportButtons(const QString& host, const QString& pluginType);

    // The video job's split view (0 none, 1 and 2 the two layouts), number of frames combined and
    // combine mode (0 none); the defaults while the controls do not exist.
    int videoSplitMode() const;
    int videoSplitFrameCount() const;
    int videoSplitCombineMode() const;
    // Frames combined for each index of the frames combo; other indices give 1.
    static int VideoSplitFramesForIndex(int index);

    // Tool launchers: the selective painter, colour module and stencil painter sections.
    QGroupBox *m_pSelectivePainterGroupBox = nullptr, *m_pColorModuleGroupBox = nullptr,
              *m_pStencilPainterGroupBox = nullptr;
    GUI::CPushButton *m_pSelectivePainterOpenButton = nullptr, *m_pColorModuleOpenButton = nullptr,
                     *m_pStencilActiveButton = nullptr;
    QPushButton* m_pStencilOpenButton = nullptr;
    // The information buttons of the combined message; nothing creates them.
    QPushButton *m_pRAWInfoButton = nullptr, *m_pSelectivePainterInfoButton = nullptr,
                *m_pStencilInfoButton = nullptr;
    // Whether the options ask for an undo point before the tool window under the options key opens
    // ("automatics/m_pAutoUndo...CheckBox"); none set means no undo point.
    std::function<bool(const QString& optionsKey)> m_AutoUndoOption;
    // Switches every finishing adjustment off; withLUT also resets the LUT.
    void resetAllAdjustments(bool withLUT);

public slots:
    void infoAreaClearButtonClicked();
    void expertInfoAssistantButtonClicked();
    void exportLRButtonClicked();
    void exportPSButtonClicked();
    void exportPSEButtonClicked();
    void exportCancelButtonClicked();
    void VideoSplitButtonClicked();
    void selectivePainterOptimizerButtonClicked();
    void selectivePainterOpenButtonClicked();
    void selectivePainterActiveButtonClicked();
    void colorModuleOpenButtonClicked();
    void colorModuleActiveButtonClicked();
    void stencilOpenButtonClicked();
    void stencilActiveButtonClicked();
    // The selective painter's launch; skipWindow runs it without the window (the transfers).
    void selectivePainterOpen(bool skipWindow, bool unused);
    void selectivePainterOpenTransferFusion();
    void selectivePainterOpenTransferImage();
    void selectivePainterOpenTransferMask();
    void selectivePainterLUTButtonClicked();
    void selectivePainterCalcTexturedSequence();
    void rawOpenButtonClicked();
    // Makes the shown result the new source of the series; refused unless it has the series' full size.
    void copyToOriginalClicked();
    void combinedRAWSelectiveStencilInfoButtonClicked();

private:
    enum ELaunchTool { eLAUNCH_SELECTIVE_PAINTER, eLAUNCH_COLOR_MODULE, eLAUNCH_STENCIL };
    // The steps around a tool window; skipWindow leaves the window out (result false).
    void runToolLaunch(ELaunchTool tool, bool skipWindow);
    void launchBookkeeping(ELaunchTool tool);
    void transferToSelectivePainter(int source);
    // Sets both of the stack's recalculation flags; markAndRender also asks for the render.
    void markLauncherStack();
    void markAndRenderLauncherStack();
    // Builds a tool section's group box with its one row of buttons.
    QHBoxLayout* makeLauncherSection(QGroupBox*& box, const char* title, const char* tooltip);

    // ---- Panel project keys, LUT and network keys (ppprojectkeys.cpp) and the finishing assistants' sections (assistants/)
public:

    // The finishing assistants' sections: their widgets with ranges and defaults, their reset
    // and choice slots, and the state the project keys carry. Every slot that changes the picture copies
    // the widgets into the render settings (syncAssistantSettings) and asks for a render.

    // Fills an empty combo box with the 122 protect-mask choices in 42 groups, separators between the
    // groups; each choice's item data is its protect-mask number (0 protects nothing).
    static void fillProtectMaskComboBox(QComboBox* combo);
    // The protect-mask number of the combo's current entry; 0 for a separator or an empty combo.
    static int protectMaskNumber(const QComboBox* combo);
    // Copies the assistants' widgets into the render settings record.
    void syncAssistantSettings();

    // Grey conversion ("Grauwandlung", built hidden).
    void updateFarbfilterResetButton();
    void updateGreyScaleResetButton() { updateFarbfilterResetButton(); }
    QGroupBox* m_pGreyConversionGroupBox = nullptr;
    GUI::CPushButton* m_pFarbfilterResetButton = nullptr;
    GUI::CPushButton* m_pFarbfilterButton[8] = {};  // white, red, orange, yellow, green, cyan, blue, violet
    HDRSlider *m_pGreyScaleColorSlider = nullptr, *m_pGreyScaleIntensitySlider = nullptr;

    // Film type ("Filmtyp"): the list file's table, entry 0 = no film type. readFilmTypes refills the combo
    // from a list file (entries past the 512th are dropped); the number of film types read.
    static constexpr int kMaxFilmTypes = 512;
    int readFilmTypes(const QString& path);
    static QString filmTypesFilePath();
    // The item data of the current entry (0 none).
    int currentFilmType() const;
    // The "grainstrength" of a film type, 0 outside the table.
    float filmTypeGrainStrength(int filmType) const;
    QGroupBox* m_pFilmTypGroupBox = nullptr;
    GUI::CPushButton *m_pFilmTypBrowserButton = nullptr, *m_pFilmTypResetButton = nullptr;
    GUI::CComboBox* m_pFilmTypComboBox = nullptr;
    GUI::CPushButton *m_pFilmTypPreButton = nullptr, *m_pFilmTypPostButton = nullptr;
    HDRSlider *m_pFilmTypIntensitySlider = nullptr, *m_pFilmTypGrainingSlider = nullptr;
    std::vector<FilmTypeValues> m_FilmTypes;

    // Light effect in tone mapping ("Lichtwirkung", built hidden): day, dusk, night and the edge protect.
    void updateTonemappingMultipleButtons();
    QGroupBox* m_pTonemappingMultipleGroupBox = nullptr;
    QPushButton* m_pTonemappingMultipleButton[3] = {};
    HDRSlider* m_pTonemappingEdgeProtectSlider = nullptr;

    // Structure assistant ("Struktur-Assistent", built hidden). The type is the last checked of the 11
    // type buttons, 0 when none; m_StructureValues (constructor) is its memory per type.
    void setStructureDetectionType(int type);
    int getStructureDetectionType() const;
    void setStructureDetectionValues(float smooth, float value1, float value2, float value3, float value4);
    // Hands type, smoothing, values, show flag and colours to every preset entry's stack object and to the
    // current one (the show flag leaves the optimizer stages out of their renders).
    void passOnStructureValues();
    QGroupBox* m_pStructureDetectionGroupBox = nullptr;
    GUI::CPushButton* m_pStructureDetectionTypButton[11] = {};
    GUI::CPushButton *m_pStructureDetectionShowButton = nullptr, *m_pStructureDetectionToZeroButton = nullptr,
                     *m_pStructureDetectionToFullButton = nullptr;
    HDRSlider* m_pStructureDetectionValueSlider[4] = {};
    HDRSlider* m_pStructureDetectionValueSmoothSlider = nullptr;
    QWidget *m_pStructureDetectionLine1 = nullptr, *m_pStructureDetectionLine2 = nullptr;
    int m_iStructureDetectionColor[4] = {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF};

    // Luminance blending ("Luminanz-Blending").
    void updateHSLBlendResetButton();
    QGroupBox* m_pHSLBlendGroupBox = nullptr;
    GUI::CPushButton* m_pHSLBlendResetButton = nullptr;
    GUI::CComboBox* m_pHSLBlendComboBox = nullptr;
    HDRSlider* m_pHSLBlendSlider = nullptr;

    // Optimizer ("Optimierungs-Assistent"): five entries de-noise, gamma, contrast, colour, sharpen. The
    // slider shows clamp(automatic value + trend, 0, 1); an optimizer switched on starts at its learned
    // trend, the time-weighted mean of the trends of saved results (optimizer.ini in the per-user folder).
    struct SOptimizerEntry {
        GUI::CPushButton* m_pOptimizeButton = nullptr;
        HDRSlider* m_pOptimizeSlider = nullptr;
        float m_fAutoValue = 0.5f;  // reported by the render
        float m_fTrend = 0.0f;      // slider fraction - automatic value, not clamped
        float m_fLearnedTrend = 0.0f;
        bool m_bSavedChecked = false;
        float m_fSavedTrend = 0.0f;
        float m_fSavedLearnedTrend = 0.0f;
    };
    SOptimizerEntry m_Optimizer[5];
    void updateOptimizerVisibility();
    void updateOptimizerAllButtons();
    void updateOptimizerResetButton();
    void updateOptimizerControls() { updateOptimizerVisibility(); }
    void updateOptimizerOnOffButtons() { updateOptimizerAllButtons(); }
    void activateAllOptimizers();
    void deactivateAllOptimizers();
    void saveOptimizerState();
    void restoreOptimizerState();
    // The automatic values the render reports; each moves its slider without a signal and redraws the groove.
    void setOptimizeDenoiseValue(float value);
    void setOptimizeGammaValue(float value);
    void setOptimizeContrastValue(float value);
    void setOptimizeColorValue(float value);
    void setOptimizeSharpenValue(float value);
    // Hands the automatic values of the main window's last full render to the setters (GUI thread).
    void takeOptimizerEstimates();
    // Groove stops marking the automatic value t and the applied value v (both 0.01..0.99).
    static QString optimizerTrendGradient(float t, float v);
    // The trend store: learned trend of one store name, a recording of the optimizers that are on (at the
    // start of every save of a result), and the reset that forgets everything.
    float readOptimizerTrend(const char* storeName) const;
    void recordOptimizerTrends();
    void resetOptimizerTrends();
    void resetOptimizer() { resetOptimizerTrends(); }
    QString optimizerTrendsPath() const;
    QGroupBox* m_pOptimizerGroupBox = nullptr;
    GUI::CPushButton* m_pOptimizeTypBrowserButton = nullptr;
    GUI::CComboBox* m_pOptimizeTypComboBox = nullptr;
    GUI::CPushButton* m_pOptimizeResetButton = nullptr;
    QPushButton *m_pOptimizeAllActiveButton = nullptr, *m_pOptimizeAllInActiveButton = nullptr;
    HDRSlider* m_pOptimizeOpacitySlider = nullptr;
    QLabel *m_pOptimizeProtectLabel = nullptr, *m_pOptimizeProtectSpacer = nullptr;
    GUI::CComboBox* m_pOptimizeProtectComboBox = nullptr;

    // Colour tones ("Farbtonungen"): eight tones, the highest checked wins.
    int getColorTonesType() const;
    float getColorTonesOpacity() const;
    float getColorTonesSaturation() const;
    // The hue colour and its complement of the hue slider; null outputs are skipped.
    void getColorTonesColors(float* r, float* g, float* b, float* cr, float* cg, float* cb) const;
    static void saturateColorTone(float r, float g, float b, float saturation, float* outR, float* outG,
                                  float* outB);
    void updateColorTonesGradient();
    // The render step of the colour tones, grain and luminance blending sections: copies the widgets into
    // the render settings, and renders only when the dock has a stack object; withPreviews also waits for
    // the preset previews before and refreshes the selected one after.
    void toneSectionRender(bool withPreviews);
    QGroupBox* m_pColorTonesGroupBox = nullptr;
    GUI::CPushButton* m_pColorTonesResetButton = nullptr;
    GUI::CPushButton *m_pColorTonesButton1 = nullptr, *m_pColorTonesButton2 = nullptr,
                     *m_pColorTonesButton3 = nullptr, *m_pColorTonesButton4 = nullptr,
                     *m_pColorTonesButton5 = nullptr, *m_pColorTonesButton6 = nullptr,
                     *m_pColorTonesButton7 = nullptr, *m_pColorTonesButton8 = nullptr;
    QLabel *m_pColorTonesSpacer1 = nullptr, *m_pColorTonesProtectLabel = nullptr, *m_pColorTonesSpacer2 = nullptr;
    GUI::CComboBox* m_pColorTonesProtectComboBox = nullptr;
    HDRSlider *m_pColorTonesHueSlider = nullptr, *m_pColorTonesSaturationSlider = nullptr,
              *m_pColorTonesOpacitySlider = nullptr;
    GUI::CPushButton* colorTonesButton(int n) const;  // n = 1..8

    // Film grain ("Filmkorn"): classic and fractal grain.
    void resetGrainQuality();
    void resetGrainSpace();
    void resetGrainAnalog();
    void resetGrainFraktal();
    void updateGrainControls();
    int getGrainSpace() const;
    QGroupBox* m_pGrainGroupBox = nullptr;
    GUI::CComboBox* m_pGrainQualityComboBox = nullptr;
    GUI::CPushButton *m_pGrainSpaceButton1 = nullptr, *m_pGrainSpaceButton2 = nullptr,
                     *m_pGrainSpaceButton3 = nullptr;
    GUI::CPushButton *m_pGrainAnalogResetButton = nullptr, *m_pGrainAnalogButton = nullptr,
                     *m_pGrainAnalogRandomButton = nullptr;
    float m_pGrainAnalogRandomValue = 0.5f;
    GUI::CComboBox* m_pGrainAnalogProtectComboBox = nullptr;
    QLabel *m_pGrainAnalogFormLabel = nullptr, *m_pGrainAnalogMaskLabel = nullptr;
    GUI::CPushButton *m_pGrainAnalogFormButton1 = nullptr, *m_pGrainAnalogFormButton2 = nullptr,
                     *m_pGrainAnalogFormButton3 = nullptr, *m_pGrainAnalogFormButton4 = nullptr,
                     *m_pGrainAnalogFormButton5 = nullptr, *m_pGrainAnalogFormButton6 = nullptr;
    HDRSlider *m_pGrainAnalogISOSlider = nullptr, *m_pGrainAnalogSizeSlider = nullptr;
    GUI::CPushButton *m_pGrainAnalogMaskButton1 = nullptr, *m_pGrainAnalogMaskButton2 = nullptr,
                     *m_pGrainAnalogMaskButton3 = nullptr, *m_pGrainAnalogMaskButton4 = nullptr;
    GUI::CPushButton *m_pGrainFraktalResetButton = nullptr, *m_pGrainFraktalButton = nullptr,
                     *m_pGrainFraktalRandomButton = nullptr;
    float m_pGrainFraktalRandomValue = 0.5f;
    GUI::CComboBox* m_pGrainFraktalProtectComboBox = nullptr;
    HDRSlider *m_pGrainFraktalISOSlider = nullptr, *m_pGrainFraktalIterationSlider = nullptr;

    // Network training area ("NN Title"): the controls its project keys name.
    void SaveNNSettings(QSettings* settings);
    void LoadNNSettings(QSettings* settings);
    void updateNNArea();
    // The area's option buttons in key order (the keys are their member names).
    struct SNNButtonKey {
        const char* name;
        QPushButton* HDRPostProcessingDockWidget::*member;
        bool uncheckWhenMissing;
    };
    static const std::vector<SNNButtonKey>& nnOptionButtons();
    QGroupBox* m_pNNGroupBox = nullptr;
    GUI::CComboBox* m_pNNComboBox = nullptr;
    QPushButton *m_pNNActiveButton = nullptr, *m_pNNAutoUpdateUIButton = nullptr,
                *m_pNNAutoUpdateImageButton = nullptr, *m_pNNAutoSaveImageButton = nullptr;
    QPushButton *m_pNNResetButton = nullptr, *m_pNNTrainButton = nullptr;
    // Training images: get, load and save per image, exchange and compare; the thumbnails stay hidden.
    QPushButton *m_pNNGetOriginalImageButton = nullptr, *m_pNNLoadOriginalImageButton = nullptr,
                *m_pNNSaveOriginalImageButton = nullptr, *m_pNNExchangeImagesButton = nullptr,
                *m_pNNGetDestinationImageButton = nullptr, *m_pNNLoadDestinationImageButton = nullptr,
                *m_pNNSaveDestinationImageButton = nullptr, *m_pNNCompareTrainImagesButton = nullptr;
    QLabel *m_pNNOriginalImageLabel = nullptr, *m_pNNDestinationImageLabel = nullptr;
    // The database row, import and export.
    QLabel* m_pNNDatabaseLabel = nullptr;
    QPushButton *m_pNNDatabaseBrowserButton = nullptr, *m_pNNAddDatabaseButton = nullptr,
                *m_pNNDelDatabaseButton = nullptr, *m_pNNSetDatabaseFolderButton = nullptr,
                *m_pNNImportButton = nullptr, *m_pNNExportButton = nullptr;
    QLabel* m_pNNProtectLabel = nullptr;
    // The schedule and seed fields beside the subdivision.
    class QDoubleSpinBox *m_pNNRndSpinBox = nullptr, *m_pNNEtaMulSpinBox = nullptr, *m_pNNSAmpSpinBox = nullptr,
                         *m_pNNSLenSpinBox = nullptr;
    // Heading labels and information buttons of the option rows.
    QLabel *m_pNNIterLabel = nullptr, *m_pNNSubdivideModeLabel = nullptr, *m_pNNCheckLabel = nullptr,
           *m_pNNTrainImageGridSizeLabel = nullptr, *m_pNNTrainImageGridSizeWidthLabel = nullptr,
           *m_pNNTrainImageGridSizeHeightLabel = nullptr, *m_pNNSizeLabel = nullptr, *m_pNNPrecisionLabel = nullptr,
           *m_pNNDestSizeLabel = nullptr, *m_pNNExtendedLayerLabel = nullptr, *m_pNNSpecialLabel = nullptr,
           *m_pNNConvolutionLabel = nullptr, *m_pNNConvolutionGradientLabel = nullptr,
           *m_pNNConvolutionPoolingContourLabel = nullptr, *m_pNNConvolutionPoolingScaleLabel = nullptr,
           *m_pNNAveragesLabel = nullptr, *m_pNNConvolutionTextureLabel = nullptr, *m_pNNGridLabel = nullptr,
           *m_pNNFourierLabel = nullptr;
    QPushButton *m_pNNInfoCheckButton = nullptr, *m_pNNInfoOriginalImageButton = nullptr,
                *m_pNNInfoDestinationImageButton = nullptr, *m_pNNInfoTrainImageGridSizeButton = nullptr,
                *m_pNNInfoIterButton = nullptr, *m_pNNInfoSubdivideModeButton = nullptr,
                *m_pNNInfoSizeButton = nullptr, *m_pNNInfoDestSizeButton = nullptr,
                *m_pNNInfoPrecisionButton = nullptr, *m_pNNInfoExtendedLayerButton = nullptr,
                *m_pNNInfoSpecialButton = nullptr, *m_pNNInfoConvolutionButton = nullptr,
                *m_pNNInfoAveragesButton = nullptr, *m_pNNInfoConvolutionTextureButton = nullptr,
                *m_pNNInfoConvolutionGradientButton = nullptr, *m_pNNInfoConvolutionPoolingContourButton = nullptr,
                *m_pNNInfoConvolutionPoolingScaleButton = nullptr, *m_pNNInfoGridButton = nullptr,
                *m_pNNInfoFourierButton = nullptr;
    HDRSlider* m_pNNIntensitySlider = nullptr;
    GUI::CComboBox* m_pNNProtectComboBox = nullptr;
    class QDoubleSpinBox *m_pNNTrainImageGridSizeWidthSpinBox = nullptr,
        *m_pNNTrainImageGridSizeHeightSpinBox = nullptr, *m_pNNIterSpinBox = nullptr, *m_pNNSubdivideSpinBox = nullptr;
    QPushButton *m_pNNSubdivideMode1Button = nullptr, *m_pNNSubdivideMode2Button = nullptr,
                *m_pNNSubdivideMode3Button = nullptr, *m_pNNSubdivideMode4Button = nullptr;
    QPushButton* m_pNNSizeChannelButton = nullptr;
    QPushButton *m_pNNSize2Button = nullptr, *m_pNNSize3Button = nullptr, *m_pNNSize4Button = nullptr,
                *m_pNNSize5Button = nullptr, *m_pNNSize6Button = nullptr, *m_pNNSize7Button = nullptr,
                *m_pNNSize8Button = nullptr, *m_pNNSize9Button = nullptr, *m_pNNSize10Button = nullptr,
                *m_pNNSize11Button = nullptr, *m_pNNSize13Button = nullptr, *m_pNNSize15Button = nullptr,
                *m_pNNSize17Button = nullptr, *m_pNNSize19Button = nullptr;
    QPushButton *m_pNNCheckImprovementButton = nullptr, *m_pNNCheckOverfittingButton = nullptr;
    QPushButton *m_pNNDestChannelButton = nullptr, *m_pNNDestSize1Button = nullptr, *m_pNNDestSize2Button = nullptr,
                *m_pNNDestSize3Button = nullptr;
    QPushButton *m_pNNPrecision20Button = nullptr, *m_pNNPrecision40Button = nullptr,
                *m_pNNPrecision80Button = nullptr, *m_pNNPrecision160Button = nullptr,
                *m_pNNPrecision320Button = nullptr, *m_pNNPrecisionMaxButton = nullptr;
    QPushButton *m_pNNGrid2Button = nullptr, *m_pNNGrid4Button = nullptr, *m_pNNGrid6Button = nullptr,
                *m_pNNGrid8Button = nullptr, *m_pNNGrid10Button = nullptr, *m_pNNGrid12Button = nullptr;
    QPushButton *m_pNNFourier1Button = nullptr, *m_pNNFourier2Button = nullptr, *m_pNNFourier3Button = nullptr,
                *m_pNNFourier4Button = nullptr, *m_pNNFourier5Button = nullptr, *m_pNNFourier6Button = nullptr;
    QPushButton *m_pNNAveragesLButton = nullptr, *m_pNNAveragesRButton = nullptr, *m_pNNAveragesGButton = nullptr,
                *m_pNNAveragesBButton = nullptr, *m_pNNAveragesRGButton = nullptr, *m_pNNAveragesRBButton = nullptr,
                *m_pNNAveragesGBButton = nullptr;
    QPushButton *m_pNNConvolutionBlurChannelsButton = nullptr, *m_pNNConvolutionBlur1Button = nullptr,
                *m_pNNConvolutionBlur2Button = nullptr, *m_pNNConvolutionBlur3Button = nullptr,
                *m_pNNConvolutionBlur4Button = nullptr;
    QPushButton *m_pNNConvolutionFX1Button = nullptr, *m_pNNConvolutionFX2Button = nullptr,
                *m_pNNConvolutionFX3Button = nullptr, *m_pNNConvolutionFX4Button = nullptr,
                *m_pNNConvolutionFX5Button = nullptr;
    QPushButton *m_pNNConvolutionTexture1Button = nullptr, *m_pNNConvolutionTexture2Button = nullptr,
                *m_pNNConvolutionTexture3Button = nullptr, *m_pNNConvolutionTexture4Button = nullptr;
    QPushButton *m_pNNConvolutionGradient1Button = nullptr, *m_pNNConvolutionGradient2Button = nullptr,
                *m_pNNConvolutionGradient3Button = nullptr, *m_pNNConvolutionGradient4Button = nullptr;
    QPushButton *m_pNNConvolutionPoolingContour1Button = nullptr, *m_pNNConvolutionPoolingContour2Button = nullptr,
                *m_pNNConvolutionPoolingContour3Button = nullptr, *m_pNNConvolutionPoolingContour4Button = nullptr;
    QPushButton *m_pNNConvolutionPoolingScale1Button = nullptr, *m_pNNConvolutionPoolingScale2Button = nullptr,
                *m_pNNConvolutionPoolingScale3Button = nullptr, *m_pNNConvolutionPoolingScale4Button = nullptr;
    QPushButton *m_pNNSpecialPositionButton = nullptr, *m_pNNSpecialPermutationButton = nullptr,
                *m_pNNSpecialContrastButton = nullptr;
    QPushButton *m_pNNExtendedLayer7Button = nullptr, *m_pNNExtendedLayer6Button = nullptr,
                *m_pNNExtendedLayer0Button = nullptr, *m_pNNExtendedLayer1Button = nullptr,
                *m_pNNExtendedLayer1aButton = nullptr, *m_pNNExtendedLayer2Button = nullptr,
                *m_pNNExtendedLayer3Button = nullptr, *m_pNNExtendedLayer4Button = nullptr,
                *m_pNNExtendedLayer5Button = nullptr;
    QPushButton *m_pNNIter1Button = nullptr, *m_pNNIter5Button = nullptr, *m_pNNIter10Button = nullptr,
                *m_pNNIter25Button = nullptr, *m_pNNIter50Button = nullptr, *m_pNNIter100Button = nullptr,
                *m_pNNIter500Button = nullptr;
    // Every training control the area update keeps hidden (labels, information buttons, option rows).
    QList<QWidget*> m_NNHiddenWidgets;

    // Option readers: the last checked button of a group wins, the flag readers OR their bits.
    int getNNSourceBlockSize() const;
    int getNNDestBlockSize() const;
    int getNNPrecisionStep() const;
    int getNNGridSize() const;
    int getNNFourierCount() const;
    int getNNAveragesFlags() const;
    unsigned long long getNNConvolutionFlags() const;
    int getNNExtendedLayerType() const;
    float getNNIntensity() const;
    // The information box of an information button: title and text keys and the button's least width.
    struct SNNInfoTopic {
        QPushButton* HDRPostProcessingDockWidget::*button;
        const char* titleKey;
        const char* textKey;
        bool wide;  // 800 / 500 instead of 900 / 700
    };
    static const std::vector<SNNInfoTopic>& nnInfoTopics();

    // The network database (nndatabase.cpp): the user's folder from "nndatabasepath.ini", the networks
    // that come with the program, and the entries of the chooser.
    static QString defaultNNDatabasePath();
    static QString getNNDatabasePath();
    static void setNNDatabasePath(QString folder);
    static QString systemNNDatabasePath();
    // Another folder for the networks that come with the program (tests); empty restores the default.
    static void setSystemNNDatabasePath(const QString& folder);
    void fillNNDatabaseComboBox();
    void selectNNComboBoxItem(const QString& name);
    // A typed entry name as a plain file name: no separators, control characters or "..", no leading
    // dots, at most 200 characters; empty when nothing is left.
    static QString plainNNEntryName(const QString& typed);
    // A frame of the training run's image sequence: the completed iteration count, five digits, before the
    // file name's extension ("a.TIF" and 1 give "a_00001.TIF").
    static QString nnFramePath(const QString& base, int iteration);
    // The browser shows at most this many networks.
    static constexpr int kNNBrowserLimit = 512;

private:
    // The area's push-button recipe: icon, text, tool-tip, fixed size (width 0: fixed height only), flat;
    // check -1 keeps Qt's default, 0 not checkable, 1 checkable and unchecked, 2 checkable and checked.
    GUI::CPushButton* nnButton(class QBoxLayout* row, const char* icon, const QString& text, const QString& toolTip,
                               int width, int height, bool flat, int check);
    QPushButton* nnInfoButton(class QBoxLayout* row, const char* toolTipKey);
    void nnDiscardAndRender();
    // The training pair (nnimages.cpp): the refresh after a change, the network removal, one image read
    // from a file (false, the pair unchanged, for a file that is no readable image), taken from the
    // current picture or saved.
    void nnRefreshAfterImages();
    void nnRemoveNetwork();
    bool loadNNTrainingImage(bool source, const QString& path);
    QString nnOpenImageFile();
    void nnGetCurrentImage(bool source);
    void nnSaveTrainingImage(bool source);
    // Shows the last network file error in a box; true when there was one.
    bool nnReportError(const QString& title);

public:

public slots:
    void ResetNN();
    void TrainNNButtonClicked();
    void ActiveNNButtonClicked();
    void NNUpdateAutoButtonClicked();
    void NNIntensitySliderChanged();
    void NNProtectComboBoxChanged(int);
    void NNIterButtonClicked();
    void NNIterSpinboxUpdated() {}
    void NNSubdivideModeButtonClicked();
    void NNSizeButtonClicked();
    void NNSizeChannelButtonClicked();
    void NNDestChannelButtonClicked() { NNSizeChannelButtonClicked(); }
    void NNPrecisionButtonClicked();
    void NNDestSizeButtonClicked();
    void NNExtendedLayerButtonClicked();
    void NNGridButtonClicked();
    void NNFourierButtonClicked();
    void NNAveragesButtonClicked() {}
    void NNConvolutionBlurButtonClicked() {}
    void NNConvolutionGradientButtonClicked() {}
    void NNConvolutionPoolingContourButtonClicked() {}
    void NNConvolutionPoolingScaleButtonClicked() {}
    void NNConvolutionTextureButtonClicked() {}
    void NNInfoButtonClicked();
    void NNComboBoxChanged(int index);
    void NNHandleComboBoxIndex(bool handlePresetPreviews);
    void NNDatabaseBrowserButtonClicked();
    void NNAddDatabaseButtonClicked();
    void NNDelDatabaseButtonClicked();
    void NNSetDatabaseFolderButtonClicked();
    void GetNNOriginalImageButtonClicked();
    void GetNNDestinationImageButtonClicked();
    void LoadNNOriginalImageFromFilepath(const QString& path);
    void LoadNNDestinationImageFromFilepath(const QString& path);
    void LoadNNOriginalImageButtonClicked();
    void LoadNNDestinationImageButtonClicked();
    void NNExchangeImagesButtonClicked();
    void SaveNNOriginalImageButtonClicked();
    void SaveNNDestinationImageButtonClicked();
    void CompareNNTrainImagesButtonClicked();

public slots:
    void farbfilterButtonClicked();
    void greyScaleColorSliderChanged();
    void greyScaleIntensitySliderChanged();
    void GreyScaleChanged();
    void filmTypIndexChanged();
    void handleFilmTypIndexChanged();
    void filmTypResetButtonClicked();
    void filmTypPreButtonClicked();
    void filmTypPostButtonClicked();
    void SetFilmTypPrePost();
    void filmTypIntensitySliderChanged();
    void filmTypGrainingSliderChanged();
    void filmTypeTypBrowserButtonClicked();
    void tonemappingMultipleButtonClicked();
    void tonemappingEdgeProtectSliderClicked();
    void structureTypButtonClicked();
    void structureSliderChanged();
    void structureTypToZeroButtonClicked();
    void structureTypToFullButtonClicked();
    void hslblendComboBoxChanged(int);
    void hslblendSliderChanged();
    void hslblendResetButtonClicked();
    void optimizeTypComboBoxChanged(int);
    void optimizeAllActiveButtonClicked();
    void optimizeAllInActiveButtonClicked();
    void optimizeOpacitySliderChanged();
    void optimizerProtectComboBoxChanged(int);
    void optimizeDenoiseButtonClicked();
    void optimizeGammaButtonClicked();
    void optimizeContrastButtonClicked();
    void optimizeColorButtonClicked();
    void optimizeSharpenButtonClicked();
    void optimizeDenoiseSliderChanged();
    void optimizeGammaSliderChanged();
    void optimizeContrastSliderChanged();
    void optimizeColorSliderChanged();
    void optimizeSharpenSliderChanged();
    void optimizeResetButtonClicked();
    void optimizeTypBrowserButtonClicked();
    void colortonesButtonClicked();
    void ColorTonesChanged();
    void colorTonesProtectComboBoxChanged(int);
    void GrainQualityComboBoxClicked();
    void GrainAnalogProtectComboBoxChanged(int);
    void GrainFraktalProtectComboBoxChanged(int);
    void GrainSpaceButtonClicked();
    void GrainAnalogButtonClicked();
    void GrainAnalogResetButtonClicked();
    void GrainAnalogRandomButtonClicked();
    void GrainAnalogFormButtonClicked();
    void GrainAnalogMaskButtonClicked();
    void GrainAnalogISOSliderChanged();
    void GrainAnalogSizeSliderChanged();
    void GrainFraktalButtonClicked();
    void GrainFraktalResetButtonClicked();
    void GrainFraktalRandomButtonClicked();
    void GrainFraktalISOSliderChanged();
    void GrainFraktalIterationSliderChanged();
    void ResetNNButtonClicked();

private:
    // Waits for the preset previews, asks for a render and refreshes the selected preset's preview.
    void assistantRender();
    void optimizerButtonClicked(int entry);
    void optimizerSliderChanged(int entry);
    void setOptimizerAutoValue(int entry, float value);
    void saveLUTAndNetworkKeys(QSettings* settings, const QString& dataFolder);
    void loadLUTKeys(QSettings* settings, const QString& dataFolder);
    void loadNetworkKeys(QSettings* settings, const QString& dataFolder);

};

// The dock; null before it exists.
extern HDRPostProcessingDockWidget* g_pPostProcessingDockWidget;
