#pragma once
// The options window in its least form: the controls whose values the image model and the series use,
// under their options keys and with their defaults, without layout. applyLuminanceWeights hands the
// three luminance sliders, normalised to sum 1, to the engine; the window installs it as the model's
// luminance-weights hook and its gamma view as the pictures' answer.
#include <QDialog>
#include <QStringList>

class QCheckBox;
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
    // The program path of the external editor selected in the window; empty when none is.
    QString selectedExternalEditorPath() const;
    void setExternalEditors(const QStringList& paths, int selected);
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
    QComboBox* m_pExternalEditorComboBox;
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
};
