#pragma once
// The options window in its least form: the controls whose values the image model and the series use,
// under their options keys and with their defaults, without layout. applyLuminanceWeights hands the
// three luminance sliders, normalised to sum 1, to the engine; the window installs it as the model's
// luminance-weights hook and its gamma view as the pictures' answer.
#include <QDialog>

class QCheckBox;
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

    // The window the hooks reach; null when none exists.
    static HDROptionsWindow* instance();
};
