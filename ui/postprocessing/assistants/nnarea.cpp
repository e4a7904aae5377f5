#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSettings>

#include <cmath>

#include "ui/postprocessing/assistants/assistant_widgets.h"

// The network training area in its least form: the trainer's option buttons and fields, its active,
// automatic and intensity controls, and the reset; what its project keys save and restore. The option
// buttons are kept in a grid without texts; their key names are their member names.

namespace {

const QString kNNPrefix = QStringLiteral("PostProcessingDock/");

// A spin box value from a file: a number within the box's range, else the box keeps its value.
void SetSpinValue(QDoubleSpinBox* box, const QVariant& value)
{
    bool ok = false;
    const double v = value.toDouble(&ok);
    if (ok && std::isfinite(v)) box->setValue(v);  // QDoubleSpinBox clamps to its range
}

}  // namespace

const std::vector<HDRPostProcessingDockWidget::SNNButtonKey>& HDRPostProcessingDockWidget::nnOptionButtons()
{
    using D = HDRPostProcessingDockWidget;
    static const std::vector<SNNButtonKey> buttons = {
        {"m_pNNSubdivideMode1Button", &D::m_pNNSubdivideMode1Button, false},
        {"m_pNNSubdivideMode2Button", &D::m_pNNSubdivideMode2Button, false},
        {"m_pNNSubdivideMode3Button", &D::m_pNNSubdivideMode3Button, false},
        {"m_pNNSubdivideMode4Button", &D::m_pNNSubdivideMode4Button, false},
        {"m_pNNSizeChannelButton", &D::m_pNNSizeChannelButton, false},
        {"m_pNNSize2Button", &D::m_pNNSize2Button, false},
        {"m_pNNSize3Button", &D::m_pNNSize3Button, false},
        {"m_pNNSize4Button", &D::m_pNNSize4Button, false},
        {"m_pNNSize5Button", &D::m_pNNSize5Button, false},
        {"m_pNNSize6Button", &D::m_pNNSize6Button, false},
        {"m_pNNSize7Button", &D::m_pNNSize7Button, false},
        {"m_pNNSize8Button", &D::m_pNNSize8Button, false},
        {"m_pNNSize9Button", &D::m_pNNSize9Button, false},
        {"m_pNNSize10Button", &D::m_pNNSize10Button, false},
        {"m_pNNSize11Button", &D::m_pNNSize11Button, false},
        {"m_pNNSize13Button", &D::m_pNNSize13Button, false},
        {"m_pNNSize15Button", &D::m_pNNSize15Button, false},
        {"m_pNNSize17Button", &D::m_pNNSize17Button, false},
        {"m_pNNSize19Button", &D::m_pNNSize19Button, false},
        {"m_pNNCheckImprovementButton", &D::m_pNNCheckImprovementButton, false},
        {"m_pNNCheckOverfittingButton", &D::m_pNNCheckOverfittingButton, false},
        {"m_pNNDestChannelButton", &D::m_pNNDestChannelButton, false},
        {"m_pNNDestSize1Button", &D::m_pNNDestSize1Button, false},
        {"m_pNNDestSize2Button", &D::m_pNNDestSize2Button, false},
        {"m_pNNDestSize3Button", &D::m_pNNDestSize3Button, false},
        {"m_pNNPrecision20Button", &D::m_pNNPrecision20Button, false},
        {"m_pNNPrecision40Button", &D::m_pNNPrecision40Button, false},
        {"m_pNNPrecision80Button", &D::m_pNNPrecision80Button, false},
        {"m_pNNPrecision160Button", &D::m_pNNPrecision160Button, false},
        {"m_pNNPrecision320Button", &D::m_pNNPrecision320Button, false},
        {"m_pNNPrecisionMaxButton", &D::m_pNNPrecisionMaxButton, false},
        {"m_pNNGrid2Button", &D::m_pNNGrid2Button, false},
        {"m_pNNGrid4Button", &D::m_pNNGrid4Button, false},
        {"m_pNNGrid6Button", &D::m_pNNGrid6Button, false},
        {"m_pNNGrid8Button", &D::m_pNNGrid8Button, false},
        {"m_pNNGrid10Button", &D::m_pNNGrid10Button, false},
        {"m_pNNGrid12Button", &D::m_pNNGrid12Button, false},
        {"m_pNNFourier1Button", &D::m_pNNFourier1Button, false},
        {"m_pNNFourier2Button", &D::m_pNNFourier2Button, false},
        {"m_pNNFourier3Button", &D::m_pNNFourier3Button, false},
        {"m_pNNFourier4Button", &D::m_pNNFourier4Button, false},
        {"m_pNNFourier5Button", &D::m_pNNFourier5Button, false},
        {"m_pNNFourier6Button", &D::m_pNNFourier6Button, false},
        {"m_pNNAveragesLButton", &D::m_pNNAveragesLButton, false},
        {"m_pNNAveragesRButton", &D::m_pNNAveragesRButton, false},
        {"m_pNNAveragesGButton", &D::m_pNNAveragesGButton, false},
        {"m_pNNAveragesBButton", &D::m_pNNAveragesBButton, false},
        {"m_pNNAveragesRGButton", &D::m_pNNAveragesRGButton, false},
        {"m_pNNAveragesRBButton", &D::m_pNNAveragesRBButton, false},
        {"m_pNNAveragesGBButton", &D::m_pNNAveragesGBButton, false},
        {"m_pNNConvolutionBlurChannelsButton", &D::m_pNNConvolutionBlurChannelsButton, false},
        {"m_pNNConvolutionBlur1Button", &D::m_pNNConvolutionBlur1Button, false},
        {"m_pNNConvolutionBlur2Button", &D::m_pNNConvolutionBlur2Button, false},
        {"m_pNNConvolutionBlur3Button", &D::m_pNNConvolutionBlur3Button, false},
        {"m_pNNConvolutionBlur4Button", &D::m_pNNConvolutionBlur4Button, false},
        {"m_pNNConvolutionFX1Button", &D::m_pNNConvolutionFX1Button, false},
        {"m_pNNConvolutionFX2Button", &D::m_pNNConvolutionFX2Button, false},
        {"m_pNNConvolutionFX3Button", &D::m_pNNConvolutionFX3Button, false},
        {"m_pNNConvolutionFX4Button", &D::m_pNNConvolutionFX4Button, false},
        {"m_pNNConvolutionFX5Button", &D::m_pNNConvolutionFX5Button, false},
        {"m_pNNConvolutionTexture1Button", &D::m_pNNConvolutionTexture1Button, false},
        {"m_pNNConvolutionTexture2Button", &D::m_pNNConvolutionTexture2Button, false},
        {"m_pNNConvolutionTexture3Button", &D::m_pNNConvolutionTexture3Button, false},
        {"m_pNNConvolutionTexture4Button", &D::m_pNNConvolutionTexture4Button, false},
        {"m_pNNConvolutionGradient1Button", &D::m_pNNConvolutionGradient1Button, true},
        {"m_pNNConvolutionGradient2Button", &D::m_pNNConvolutionGradient2Button, true},
        {"m_pNNConvolutionGradient3Button", &D::m_pNNConvolutionGradient3Button, true},
        {"m_pNNConvolutionGradient4Button", &D::m_pNNConvolutionGradient4Button, true},
        {"m_pNNConvolutionPoolingContour1Button", &D::m_pNNConvolutionPoolingContour1Button, true},
        {"m_pNNConvolutionPoolingContour2Button", &D::m_pNNConvolutionPoolingContour2Button, true},
        {"m_pNNConvolutionPoolingContour3Button", &D::m_pNNConvolutionPoolingContour3Button, true},
        {"m_pNNConvolutionPoolingContour4Button", &D::m_pNNConvolutionPoolingContour4Button, true},
        {"m_pNNConvolutionPoolingScale1Button", &D::m_pNNConvolutionPoolingScale1Button, true},
        {"m_pNNConvolutionPoolingScale2Button", &D::m_pNNConvolutionPoolingScale2Button, true},
        {"m_pNNConvolutionPoolingScale3Button", &D::m_pNNConvolutionPoolingScale3Button, true},
        {"m_pNNConvolutionPoolingScale4Button", &D::m_pNNConvolutionPoolingScale4Button, true},
        {"m_pNNSpecialPositionButton", &D::m_pNNSpecialPositionButton, false},
        {"m_pNNSpecialPermutationButton", &D::m_pNNSpecialPermutationButton, false},
        {"m_pNNSpecialContrastButton", &D::m_pNNSpecialContrastButton, false},
        {"m_pNNExtendedLayer7Button", &D::m_pNNExtendedLayer7Button, true},
        {"m_pNNExtendedLayer6Button", &D::m_pNNExtendedLayer6Button, true},
        {"m_pNNExtendedLayer0Button", &D::m_pNNExtendedLayer0Button, false},
        {"m_pNNExtendedLayer1Button", &D::m_pNNExtendedLayer1Button, false},
        {"m_pNNExtendedLayer1aButton", &D::m_pNNExtendedLayer1aButton, false},
        {"m_pNNExtendedLayer2Button", &D::m_pNNExtendedLayer2Button, false},
        {"m_pNNExtendedLayer3Button", &D::m_pNNExtendedLayer3Button, false},
        {"m_pNNExtendedLayer4Button", &D::m_pNNExtendedLayer4Button, true},
        {"m_pNNExtendedLayer5Button", &D::m_pNNExtendedLayer5Button, true},
        {"m_pNNIter1Button", &D::m_pNNIter1Button, false},
        {"m_pNNIter5Button", &D::m_pNNIter5Button, false},
        {"m_pNNIter10Button", &D::m_pNNIter10Button, false},
        {"m_pNNIter25Button", &D::m_pNNIter25Button, false},
        {"m_pNNIter50Button", &D::m_pNNIter50Button, false},
        {"m_pNNIter100Button", &D::m_pNNIter100Button, false},
        {"m_pNNIter500Button", &D::m_pNNIter500Button, false},
    };
    return buttons;
}

void HDRPostProcessingDockWidget::InitializeNNArea()
{
    using namespace assistants;
    m_pNNGroupBox = NewSection(this, "NN Title", nullptr);
    QVBoxLayout* layout = LayoutOf(m_pNNGroupBox);
    m_pNNComboBox = new GUI::CComboBox(m_pNNGroupBox);
    m_pNNComboBox->addItem(tr("NN Datenbank: keine Auswahl"));
    m_pNNComboBox->setFixedHeight(LargeOr(32, 26));
    layout->addWidget(m_pNNComboBox);

    auto* row = new QHBoxLayout;
    m_pNNResetButton = NewButton(m_pNNGroupBox, QString(), "FarbfilterToDefault", "Tooltip NN Reset", false);
    m_pNNResetButton->setFixedSize(LargeOr(24, 18), LargeOr(24, 18));
    connect(m_pNNResetButton, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::ResetNNButtonClicked);
    m_pNNActiveButton = NewButton(m_pNNGroupBox, tr("NN aktiv"), nullptr, "Tooltip NN Active", true);
    row->addWidget(m_pNNResetButton);
    row->addWidget(m_pNNActiveButton);
    layout->addLayout(row);
    m_pNNAutoUpdateUIButton = NewButton(m_pNNGroupBox, tr("NN Auto Update UI"), nullptr, nullptr, true);
    m_pNNAutoUpdateImageButton = NewButton(m_pNNGroupBox, tr("NN Auto Update Image"), nullptr, nullptr, true);
    m_pNNAutoSaveImageButton = NewButton(m_pNNGroupBox, tr("NN Auto Save Image"), nullptr, nullptr, true);
    // One above the other: side by side, three in the dock's fixed width, their texts were cut.
    for (QPushButton* b : {m_pNNAutoUpdateUIButton, m_pNNAutoUpdateImageButton, m_pNNAutoSaveImageButton})
        layout->addWidget(b);
    m_pNNIntensitySlider = NewSlider(m_pNNGroupBox, "Intensität", "schwach", "stark", "%", 100,
                                     "stop:0 #3f3f3f, stop:1 #bfbfbf", "tooltip NN Intensity Slider", 1.0f);
    layout->addWidget(m_pNNIntensitySlider);
    m_pNNProtectComboBox = new GUI::CComboBox(m_pNNGroupBox);
    fillProtectMaskComboBox(m_pNNProtectComboBox);
    m_pNNProtectComboBox->setFixedHeight(LargeOr(32, 26));
    layout->addWidget(m_pNNProtectComboBox);

    m_pNNLoadSourceImageButton = NewButton(m_pNNGroupBox, QString(), "NN_LoadImage", nullptr, false);
    m_pNNLoadDestImageButton = NewButton(m_pNNGroupBox, QString(), "NN_LoadImage", nullptr, false);
    m_pNNSourceImageLabel = new QLabel(m_pNNGroupBox);
    m_pNNDestImageLabel = new QLabel(m_pNNGroupBox);
    auto* images = new QGridLayout;
    images->addWidget(m_pNNLoadSourceImageButton, 0, 0);
    images->addWidget(m_pNNLoadDestImageButton, 0, 1);
    images->addWidget(m_pNNSourceImageLabel, 1, 0);
    images->addWidget(m_pNNDestImageLabel, 1, 1);
    layout->addLayout(images);
    m_pNNTrainButton = NewButton(m_pNNGroupBox, tr("Train Network"), "NN_Train", nullptr, false);
    layout->addWidget(m_pNNTrainButton);
    m_pNNInfoLabel = new QLabel(m_pNNGroupBox);
    layout->addWidget(m_pNNInfoLabel);

    // Field ranges bound what a project can ask of the trainer.
    auto spin = [this](double minimum, double maximum, double value) {
        auto* box = new QDoubleSpinBox(m_pNNGroupBox);
        box->setDecimals(0);
        box->setRange(minimum, maximum);
        box->setValue(value);
        return box;
    };
    m_pNNTrainImageGridSizeWidthSpinBox = spin(1, 64, 4);
    m_pNNTrainImageGridSizeHeightSpinBox = spin(1, 64, 4);
    m_pNNIterSpinBox = spin(1, 1000000, 100);
    m_pNNSubdivideSpinBox = spin(1, 16, 1);
    auto* fields = new QHBoxLayout;
    for (QDoubleSpinBox* box : {m_pNNTrainImageGridSizeWidthSpinBox, m_pNNTrainImageGridSizeHeightSpinBox,
                                m_pNNIterSpinBox, m_pNNSubdivideSpinBox})
        fields->addWidget(box);
    layout->addLayout(fields);

    auto* options = new QGridLayout;
    int n = 0;
    for (const SNNButtonKey& key : nnOptionButtons()) {
        auto* button = new QPushButton(m_pNNGroupBox);
        button->setCheckable(true);
        button->setObjectName(QLatin1String(key.name));
        this->*key.member = button;
        options->addWidget(button, n / 10, n % 10);
        ++n;
    }
    layout->addLayout(options);

    connect(m_pNNActiveButton, &QPushButton::clicked, this, [this] {
        updateNNArea();
        assistantRender();
    });
    connect(m_pNNIntensitySlider, &HDRSlider::valueUpdated, this, [this] {
        updateNNArea();
        assistantRender();
    });
    connect(m_pNNProtectComboBox, &QComboBox::currentIndexChanged, this, [this] { assistantRender(); });
    updateNNArea();
}

void HDRPostProcessingDockWidget::updateNNArea()
{
    m_pNNResetButton->setEnabled(m_pNNActiveButton->isChecked() ||
                                 std::fabs(m_pNNIntensitySlider->valueRel() - m_pNNIntensitySlider->defaultRel()) > 0.001f ||
                                 m_pNNProtectComboBox->currentIndex() != 0);
    m_pNNInfoLabel->setText(m_strNNError);
    syncAssistantSettings();
}

void HDRPostProcessingDockWidget::ResetNNButtonClicked()
{
    m_pNNActiveButton->setChecked(false);
    m_pNNIntensitySlider->resetToDefault();
    GUI::SetComboIndexSilent(m_pNNProtectComboBox, 0, true);
    updateNNArea();
    assistantRender();
}

void HDRPostProcessingDockWidget::SaveNNSettings(QSettings* settings)
{
    const QDoubleSpinBox* first[2] = {m_pNNTrainImageGridSizeWidthSpinBox, m_pNNTrainImageGridSizeHeightSpinBox};
    settings->setValue(kNNPrefix + QStringLiteral("m_pNNTrainImageGridSizeWidthSpinBox"), first[0]->value());
    settings->setValue(kNNPrefix + QStringLiteral("m_pNNTrainImageGridSizeHeightSpinBox"), first[1]->value());
    settings->setValue(kNNPrefix + QStringLiteral("m_pNNIterSpinBox"), m_pNNIterSpinBox->value());
    for (const SNNButtonKey& key : nnOptionButtons())
        settings->setValue(kNNPrefix + QLatin1String(key.name), (this->*key.member)->isChecked());
    settings->setValue(kNNPrefix + QStringLiteral("m_pNNSubdivideSpinBox"), m_pNNSubdivideSpinBox->value());
}

void HDRPostProcessingDockWidget::LoadNNSettings(QSettings* settings)
{
    const auto key = [](const char* name) { return kNNPrefix + QLatin1String(name); };
    if (settings->contains(key("m_pNNSpecialExtendedButton")))
        m_pNNExtendedLayer3Button->setChecked(settings->value(key("m_pNNSpecialExtendedButton")).toBool());
    const struct {
        const char* name;
        QDoubleSpinBox* box;
    } fields[4] = {{"m_pNNTrainImageGridSizeWidthSpinBox", m_pNNTrainImageGridSizeWidthSpinBox},
                   {"m_pNNTrainImageGridSizeHeightSpinBox", m_pNNTrainImageGridSizeHeightSpinBox},
                   {"m_pNNIterSpinBox", m_pNNIterSpinBox},
                   {"m_pNNSubdivideSpinBox", m_pNNSubdivideSpinBox}};
    for (const auto& field : fields)
        if (settings->contains(key(field.name))) SetSpinValue(field.box, settings->value(key(field.name)));
    for (const SNNButtonKey& button : nnOptionButtons()) {
        QPushButton* b = this->*button.member;
        // The two check buttons belong to the network keys, read before the intensity.
        if (b == m_pNNCheckImprovementButton || b == m_pNNCheckOverfittingButton) continue;
        if (settings->contains(key(button.name)))
            b->setChecked(settings->value(key(button.name)).toBool());
        else if (button.uncheckWhenMissing)
            b->setChecked(false);
    }
}
