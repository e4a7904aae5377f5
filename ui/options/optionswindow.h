#pragma once
// The options window in its least form: the controls whose values the image model and the series use,
// under their options keys and with their defaults, without layout. applyLuminanceWeights hands the
// three luminance sliders, normalised to sum 1, to the engine; the window installs it as the model's
// luminance-weights hook and its gamma view as the pictures' answer.
#include <QDialog>
#include <QStringList>
#include <functional>

#include "model/loading/image_writer.h"

class QCheckBox;
class QDoubleSpinBox;
class QComboBox;
class QLineEdit;
class HDRSlider;

class HDROptionsWindow : public QDialog {
    Q_OBJECT
public:
    explicit HDROptionsWindow(QWidget* parent = nullptr);
    ~HDROptionsWindow() override;

    void applyLuminanceWeights();
    bool gammaView() const;
    bool multithreadCompression() const;
    bool askSafetyQuestions() const;

    // Default folder field index (0..4; 2 single images, 4 presets): its text, or the current folder when
    // the text names a folder that does not exist (an empty field gives an empty text). Other indices
    // give an empty text.
    QString getDefaultFolder(int index) const;
    QString singleImagePath() const;
    QString presetPath() const;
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
    // Whether the last run of the window changed a setting; the options issue's apply step sets it.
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

    // Selects slot n; numbers outside 0..11 are ignored.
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
    QLineEdit* m_pExternalEditorNameEdits[kExternalEditorSlots];
    QComboBox* m_pExternalSaveFormatComboBox;
    QCheckBox* m_pExternalUseOriginalPathCheckBox;
    // Takes the window's values over as the apply button does (the application stores them when the
    // window closes).
    void applyClicked() { m_bSettingsChanged = true; }

    // ---- Finishing assistants

    // "automatics/m_pResetGrainEngineCheckBox": a project reset also resets the grain section.
    bool grainResetWithProject() const;
    // "automatics/m_pResetPPOptimizerCheckBox": the optimizers are on when the dock is built.
    bool optimizerOnAtStart() const;
    static constexpr const char* kResetGrainEngineKey = "automatics/m_pResetGrainEngineCheckBox";
    static constexpr const char* kResetPPOptimizerKey = "automatics/m_pResetPPOptimizerCheckBox";
    QCheckBox* m_pResetGrainEngineCheckBox;
    QCheckBox* m_pResetPPOptimizerCheckBox;

private:
    void buildFileFormatPage();
    bool m_bSettingsChanged = false;
    int m_iExternalEditorIndex = 0;
};
