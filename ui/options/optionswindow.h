#pragma once
// The settings window "Einstellungen". Its controls are the program's store of settings: other windows
// read them through the getters below or directly, and "options.ini" in the per-user folder keeps them
// between runs (readOptions copies the file into the controls, applyClicked the controls into the file and
// the calculation settings into the engine). Five pages are built; four are tabs, the page of external
// programs and export names is never shown and changes only through the file and the send-to commands.
//
// applyLuminanceWeights hands the three luminance sliders, normalised to sum 1, to the engine; the window
// installs it as the model's luminance-weights hook and its gamma view as the pictures' answer. It also
// answers the kit's message boxes whether safety questions and information notices are shown.
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "gui/kit/dialogs.h"
#include "gui/kit/messages.h"
#include "model/loading/image_writer.h"

class QCheckBox;
class QDoubleSpinBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QVBoxLayout;
class HDRSlider;

class HDROptionsWindow : public HDRInfoDialog, public GUI::IMessageOptions {
    Q_OBJECT
public:
    explicit HDROptionsWindow(QWidget* parent = nullptr);
    ~HDROptionsWindow() override;

    void applyLuminanceWeights();
    // Sets the three sliders from the fractions (quantised to their steps, without signals) and hands the
    // sliders' values, not the arguments, to the engine as applyLuminanceWeights does.
    void setLuminanceWeights(float r, float g, float b);
    bool gammaView() const;
    bool multithreadCompression() const;
    bool askSafetyQuestions() const;

    // Default folder field index (0..4; 0 projects, 1 exposure series, 2 single images, 3 results,
    // 4 presets): its text, or the current folder when the text names a folder that does not exist (an
    // empty field gives an empty text). Other indices give an empty text.
    QString getDefaultFolder(int index) const;
    QString singleImagePath() const;
    QString presetPath() const;
    // The program path of editor slot n when it names an existing executable file; "" otherwise and for
    // n outside 0..11.
    QString getExternalEditorPath(int n) const;
    // The program path of the selected external-editor slot; empty unless it names an existing
    // executable file.
    QString selectedExternalEditorPath() const;
    // Puts the paths into the editor slots from slot 0 on (the rest are emptied), each named after its
    // file, and selects slot selected.
    void setExternalEditors(const QStringList& paths, int selected);
    // The name prefix and suffix of files sent in the source-folder mode ("external/exportprefix" and
    // "external/exportsuffix").
    QString fileNamePrefix() const;
    QString fileNameSuffix() const;
    QString exportPrefix() const { return fileNamePrefix(); }
    QString exportSuffix() const { return fileNameSuffix(); }
    // "maximale Undo-Stufen": entries 0..5 give 1, 5, 10, 20, 50 and 134217727 ("beliebig").
    int undoMaxAmount() const;

    // Options keys of the controls.
    static constexpr const char* kGammaViewKey = "gamma/view";
    static constexpr const char* kMultithreadCompressionKey = "compression/multithreadcompression";
    static constexpr const char* kAutoSafeKey = "automatics/m_pAutoSafeBoxCheckBox";
    static constexpr const char* kLuminanceKeys[3] = {"luminance/r", "luminance/g", "luminance/b"};

    HDRSlider* m_pLuminanceRSlider;
    HDRSlider* m_pLuminanceGSlider;
    HDRSlider* m_pLuminanceBSlider;
    QCheckBox* m_pGammaViewCheckBox;
    QCheckBox* m_pMultithreadCompressionCheckBox;
    QCheckBox* m_pAutoSafeBoxCheckBox;
    QLineEdit* m_pDefaultFolderEdits[5];
    QLineEdit* m_pFileNamePrefixEdit;
    QLineEdit* m_pFileNameSuffixEdit;
    QComboBox* m_pUndoMaxComboBox;

    // The window the hooks reach; null when none exists.
    static HDROptionsWindow* instance();

    // Video: a sparser thumbnail timeline, and whether a newly loaded video also resets the persistent
    // destination settings (codec, quality, artefact level, copies).
    bool videoTimelineReduced() const;
    bool videoSettingsReset() const;
    static constexpr const char* kVideoTimelineReducedKey = "automatics/m_pVideoTimelineReducedCheckBox";
    static constexpr const char* kVideoSettingsResetKey = "automatics/m_pVideoSettingsResetCheckBox";
    QCheckBox* m_pVideoTimelineReducedCheckBox;
    QCheckBox* m_pVideoSettingsResetCheckBox;

    // ---- Projects, undo limits, tool-tips and the change flag

    // The default folder of project files (field 0): the project dialogs start there when it is set.
    QString getProjectFolder() const { return getDefaultFolder(0); }
    // The default folder of exposure series (field 1): series loading, the batch source and stacking start there.
    QString getSeriesFolder() const { return getDefaultFolder(1); }
    // The default folder of results (field 3).
    QString getResultsFolder() const { return getDefaultFolder(3); }
    // "compression/undosafetymem": the free space, in GB (2^30 bytes), the undo points leave on the drive.
    double undoMinimumFreeGB() const;
    // "ToolTips/enabled": tool-tips are shown only while the box is fully checked.
    bool toolTipsEnabled() const;
    // Whether a setting was applied since the main window last cleared the flag (before it opens the
    // window).
    bool settingsChanged() const { return m_bSettingsChanged; }
    void setSettingsChanged(bool changed) { m_bSettingsChanged = changed; }
    // Puts the calculation settings (luminance weights, compression threads) back to their defaults and
    // hands the weights to the engine.
    void resetCalcSettings();
    // "automatics/m_pAutoRawDevOnImportCheckBox": files handed over from outside load with the RAW
    // development options as set; otherwise they load without them.
    bool autoRawDevelopmentOnImport() const;

    static constexpr const char* kUndoSafetyMemKey = "compression/undosafetymem";
    static constexpr const char* kToolTipsKey = "ToolTips/enabled";
    static constexpr const char* kAutoRawDevOnImportKey = "automatics/m_pAutoRawDevOnImportCheckBox";
    QDoubleSpinBox* m_pUndoSafetyMemSpinBox;
    QCheckBox* m_pToolTipCheckBox;
    QCheckBox* m_pAutoRawDevOnImportCheckBox;

    // ---- File-format page: what the image writer reads at each save.

    SFileFormatOptions fileFormatOptions() const;
    QWidget* m_pFileFormatPage;
    HDRSlider* m_pFFjpgQualitySlider;
    QCheckBox* m_pFFjpgProgressiveCheckBox;
    QCheckBox* m_pFFjpgOptimizeCheckBox;
    QComboBox* m_pFFtifCompressionComboBox;
    QComboBox* m_pFFpngCompressionComboBox;
    QCheckBox* m_pFFpngInterlaceCheckBox;
    HDRSlider* m_pFFwebpQualitySlider;
    QCheckBox* m_pFFwebpLosslessCheckBox;
    QLabel* m_pFFtifCompressionLabel;
    QLabel* m_pFFpngCompressionLabel;
    QGroupBox* m_pFileFormatGroupBoxes[4];

    // ---- External editors: twelve slots of a program path and a display name, one of them selected, and
    //      the send settings of the "external" group (file format, source folder, name prefix and suffix).

    static constexpr int kExternalEditorSlots = 12;
    // Options keys of slot n's path and display name: "external/editor", "external/editor_cs6",
    // "external/editor_lr4", "external/editor_ele11", then "external/editor5" .. "external/editor12" (the
    // names likewise with "editorname"); empty outside 0..11.
    static QString ExternalEditorPathKey(int slot);
    static QString ExternalEditorNameKey(int slot);
    static constexpr const char* kExternalSaveFormatKey = "external/saveformat";
    static constexpr const char* kExternalUseOriginalPathKey = "external/useoriginalpath";
    static constexpr const char* kExternalPrefixKey = "external/exportprefix";
    static constexpr const char* kExternalSuffixKey = "external/exportsuffix";

    // Selects slot n and checks exactly its box; numbers outside 0..11 are ignored.
    void setExternalEditorIndex(int n);
    int externalEditorIndex() const { return m_iExternalEditorIndex; }
    // The ending a sent file is written with: ".tif" (8-bit TIFF) for format entry 0, ".jpg" for 1 and
    // ".tiff" (16-bit TIFF) for 2 and any other entry.
    QString externalSaveFormat() const;
    // Whether sent files go next to the source image (with prefix and suffix) instead of the export folder.
    bool externalUseOriginalPath() const;
    // Lets the user pick the program of the selected slot; a chosen file goes into the slot's path field
    // with native separators, a cancelled dialog changes nothing.
    void selectExternalClicked();
    // Stands in for the program dialog (tests): the start path in, the chosen path (empty: cancelled) out.
    // Null restores the dialog.
    using ProgramChooser = std::function<QString(const QString& start)>;
    static void SetProgramChooser(ProgramChooser chooser);

    QLineEdit* m_pExternalEditorEdits[kExternalEditorSlots];
    // The editors' display names (the check boxes show them after the next apply).
    QLineEdit* m_pExternalEditorNameEdits[kExternalEditorSlots];
    QCheckBox* m_pExternalEditorCheckBox[kExternalEditorSlots];
    QPushButton* m_pExternalRenameButton[kExternalEditorSlots];
    QPushButton* m_pExternalSelectButton[kExternalEditorSlots];
    QComboBox* m_pExternalSaveFormatComboBox;
    QCheckBox* m_pExternalUseOriginalPathCheckBox;
    QLabel* m_pExportFormatLabel;
    QLabel* m_pExportPrefixLabel;
    QLabel* m_pExportSuffixLabel;
    QLabel* m_pExportExampleLabel;
    QPushButton* m_pExportExternalPathes;
    QPushButton* m_pImportExternalPathes;

    // "mask/vrmode": 0 normal, 1 VR; the renders take it over before they run.
    int maskMode() const;
    // The automatic undo point before a tool, by the key of its box ("automatics/m_pAutoUndoRAWCheckBox",
    // ...HDRpaint..., ...Stencil..., ...SelectivePaint..., ...ColorModule...); false for other keys.
    bool autoUndoOption(const QString& key) const;

    // ---- Finishing assistants

    // "automatics/m_pResetGrainEngineCheckBox": a project reset also resets the grain section.
    bool grainResetWithProject() const;
    // "automatics/m_pResetPPOptimizerCheckBox": the optimizers are on when the dock is built.
    bool optimizerOnAtStart() const;
    static constexpr const char* kResetGrainEngineKey = "automatics/m_pResetGrainEngineCheckBox";
    static constexpr const char* kResetPPOptimizerKey = "automatics/m_pResetPPOptimizerCheckBox";
    QCheckBox* m_pResetGrainEngineCheckBox;
    QCheckBox* m_pResetPPOptimizerCheckBox;

    // ---- The settings file and its cycle

    // Per-user folder + "options.ini".
    static QString OptionsFilePath();
    // The number of keys an apply writes.
    static constexpr int kOptionsKeyCount = 74;
    // File to controls; a missing key leaves its control as it is, except the documented fall-backs.
    void readOptions();
    // Puts the defaults of the flagged pages into the controls (no file access).
    void resetPages(bool program, bool external, bool calc, bool fileFormat, bool automatics);
    // resetPages, then applyClicked.
    void resetPagesAndApply(bool program, bool external, bool calc, bool fileFormat, bool automatics);
    // Selects the language entry of the program's current language; no match keeps the entry.
    void selectCurrentLanguage();

    // What the window needs of the program's languages (installed by the application; without it the
    // list holds "English GB" only and nothing is stored).
    struct SLanguageServices {
        std::function<QStringList()> codes;                       // every supported code, in list order
        std::function<QString(const QString&)> displayName;       // untranslated display name of a code
        std::function<bool(const QString&)> available;            // a translation is installed
        std::function<QString()> currentCode;                     // the language in use
        std::function<void(const QString&)> setLanguage;          // stores the chosen language
    };
    static void SetLanguageServices(SLanguageServices services);
    // Stands in for the engine's drive query (tests): path, total and free size in GB; -1 unknown.
    using DiskSpaceQuery = std::function<void(const char* path, double* totalGB, double* freeGB)>;
    static void SetDiskSpaceQuery(DiskSpaceQuery query);

    // The sample rates of the six rate buttons, "niedrig" .. "ultimativ".
    static constexpr float kSampleRates[6] = {0.45f, 0.65f, 1.0f, 1.7f, 2.5f, 3.9f};

    // ---- Behaviour while the user works in the window

    // An export name with every character outside A-Z, a-z, 0-9, "-", "+", "(", ")", "_", space and "#"
    // replaced by "_"; the length stays.
    static QString CleanExportName(const QString& text);
    // The help text of tab 0..3 ("Programm", "Berechnung", "Speicherformate", "Automatiken").
    QString helpText(int tab) const;
    // Whether a path names this program itself (case and slashes ignored, links followed).
    static bool IsOwnProgram(const QString& path);

    // Stand-ins for the window's own dialogs (tests); null restores the real ones. Notices are the
    // one-button warnings of the window; the folder chooser gets the start folder; the path-settings
    // chooser gets whether it saves and the proposed file; the name input the preset and returns whether
    // it was accepted.
    using NoticeSink = std::function<void(const QString& text)>;
    static void SetNoticeSink(NoticeSink sink);
    using FolderChooser = std::function<QString(const QString& start)>;
    static void SetFolderChooser(FolderChooser chooser);
    using PathFileChooser = std::function<QString(bool save, const QString& proposed)>;
    static void SetPathFileChooser(PathFileChooser chooser);
    using NameInput = std::function<bool(const QString& preset, QString* name)>;
    static void SetNameInput(NameInput input);

    // The largest path-settings file read (bytes).
    static constexpr qint64 kMaxPathFileBytes = 64 * 1024;

    // GUI::IMessageOptions
    bool AlwaysShowSecurityQueries() const override;
    bool AlwaysShowInformation() const override;

    // Pages and frame.
    QWidget* m_pProgramPage;
    QWidget* m_pExternalPage;
    QWidget* m_pCalcPage;
    QWidget* m_pAutomaticsPage;
    QTabWidget* m_pTabWidget;
    QPushButton* m_pDefaultButton;
    QPushButton* m_pConfirmButton;
    QPushButton* m_pCancelButton;
    QPushButton* m_pApplyButton;

    // Programm page.
    QGroupBox* m_pPathsGroupBox;
    QLabel* m_pPathLabel[5];
    QPushButton* m_pPathSelectButton[5];
    QGroupBox* m_pGammaGroupBox;
    QDoubleSpinBox* m_pGammaSpinBox;
    QGroupBox* m_pLanguageGroupBox;
    QLabel* m_pLanguageLabel;
    QComboBox* m_pLanguageComboBox;
    QLabel* m_pLanguageRestartLabel;
    QGroupBox* m_pOpenCLGroupBox;
    QCheckBox* m_pOpenCLCheckBox;
    QCheckBox* m_pStatusBarCheckBox;
    QGroupBox* m_pProgressGroupBox;
    QLabel* m_pProgressBarLabel;
    QComboBox* m_pProgressBarComboBox;
    HDRSlider* m_pCompressionSlider;
    QCheckBox* m_pUndoSaveCheckBox;
    QGroupBox* m_pPreviewGroupBox;
    QPushButton* m_pPreviewSize1to1Button;
    QPushButton* m_pPreviewSizeFastButton;
    QDoubleSpinBox* m_pPreviewSizeSpinBox;

    // Berechnung page.
    QGroupBox* m_pQualityGroupBox;
    HDRSlider* m_pQualitySlider;
    HDRSlider* m_pSuperquadricSlider;
    QLabel* m_pQualityLabel;
    QPushButton* m_pSampleRateButton[6];
    QGroupBox* m_pHDROptionsGroupBox;
    QLabel* m_pBlurModeLabel;
    QComboBox* m_pBlurModeComboBox;
    HDRSlider* m_pOptimizeSlider;
    QLabel* m_pOptimizeLabel;
    QGroupBox* m_pTonemappingGroupBox;
    HDRSlider* m_pTM3dRSlider;
    QGroupBox* m_pLuminanceGroupBox;
    QLabel* m_pLuminancePresetsLabel;
    QComboBox* m_pLuminancePresetsComboBox;
    QLabel* m_pLuminanceColorLabel;
    QLabel* m_pLuminanceArrowLabel;
    QLabel* m_pLuminanceGrayLabel;
    QGroupBox* m_pVRMaskGroupBox;
    QLabel* m_pVRMaskLabel;
    QComboBox* m_pVRMaskComboBox;

    // Automatiken page (groups 1..7 in page order).
    QGroupBox* m_pAutomaticsGroupBoxes[7];
    QLabel* m_pAutoFirstImageLabel;
    QComboBox* m_pAutoFirstImageComboBox;
    QCheckBox* m_pAutoInfoBoxCheckBox;
    QCheckBox* m_pAutoUndoRAWCheckBox;
    QCheckBox* m_pAutoUndoHDRpaintCheckBox;
    QCheckBox* m_pAutoUndoStencilCheckBox;
    QCheckBox* m_pAutoUndoSelectivePaintCheckBox;
    QCheckBox* m_pAutoUndoColorModuleCheckBox;

public slots:
    // Puts the information dock's text back, then ends the dialog.
    void done(int result) override;
    // Writes every setting to "options.ini" (the file is emptied first), pushes the calculation settings
    // to the engine and disables "Übernehmen". A file that cannot be written is reported after
    // construction; the controls and the engine keep the applied values and the old file stays.
    void applyClicked();
    void cancelClicked();
    void confirmClicked();
    void defaultClicked();
    void tabChanged(int index);
    // Every change of a control ends here: "Übernehmen" becomes available.
    void anythingChanged();

private slots:
    void selectPathClicked();
    void CompressionLevelChanged();
    void UndoSaveChanged();
    void previewSizeClicked();
    void qualityChanged();
    void optimizeChanged();
    void TM3dChanged();
    void sampleRateClicked();
    void luminanceSliderUpdated();
    void luminancePresetSelected();
    void luminanceUpdated();
    void selectExternalCheckboxClicked();
    void selectRenameExternalClicked();
    void exportExternalPathesClicked();
    void importExternalPathesClicked();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // A one-button warning of the window (or the notice hook).
    void notice(const QString& text);
    // Shows the help text of a tab in the information dock and the window's help area.
    void showHelp(int tab);
    // The program choice for one editor row.
    void chooseProgram(int row);
    // The start folder of the path-settings dialogs.
    QString pathFileFolder() const;
    void buildProgramPage();
    void buildExternalPage();
    void buildCalcPage();
    void buildFileFormatPage();
    void buildAutomaticsPage();
    void buildLanguageList();
    // Hands the chosen language to the program (it is kept outside "options.ini").
    void applyLanguage();
    // Size in GB of the drive of the per-user folder; -1 when unknown.
    static double undoDriveSizeGB();
    QVBoxLayout* newPage(QWidget*& page, const char* objectName);
    void refreshExportExample();
    // Keeps a copy of a damaged "options.ini" before it is rewritten; true when one was made.
    bool keepDamagedFile();

    bool m_bSettingsChanged = false;
    bool m_bReportWriteFailures = false;
    // The engine's luminance weights when the window was built, given back when it is destroyed.
    float m_EngineLuminanceWeights[3] = {0.0f, 0.0f, 0.0f};
    bool m_bBuilding = true;
    // The last read met a file or values this program does not write.
    bool m_bFileDamaged = false;
    int m_iExternalEditorIndex = 0;
    // The information dock's text while the window is open.
    QString m_strSavedInfoText;
    // The colour wheel of the luminance pictures, drawn once.
    std::vector<uint32_t> m_LuminanceColorPicture;
};
