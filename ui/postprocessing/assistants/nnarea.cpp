/*
 * Builds the network area, turns its check states into numbers for the trainer and stores them
 * with the project. Tables of member pointers tie a button to its icon, slot, value and project
 * key, and the loops that build, reset, read and store the options walk these tables.
 * InitializeNNArea creates the widgets, collects those to be hidden in m_NNHiddenWidgets and only
 * then resets the state. Slots that change the shape of the network drop it through MP_NN_Reset,
 * refresh the area with updateNNArea and request a render; the other option slots only adjust
 * check states or fields.
 */
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QSettings>

#include <algorithm>
#include <cmath>

#include "engine/ops/ai/network.h"
#include "gui/kit/spinboxes.h"
#include "ui/postprocessing/assistants/assistant_widgets.h"

// The network training area: the network chooser with its intensity and protect mask, and the training
// controls (set-up, architecture and feature options) that are built, reset, read and stored with the
// project but kept hidden by the area update. The option buttons carry the options as check states; no
// other record keeps them. Their project keys are their member names.

namespace {

// SaveNNSettings and LoadNNSettings both put this in front of their keys. Changing it would make
// the values of stored projects unreachable.
const QString kNNPrefix = QStringLiteral("PostProcessingDock/");

// A spin box value from a file: a number within the box's range, else the box keeps its value.
void SetSpinValue(QDoubleSpinBox* box, const QVariant& value)
{
    bool ok = false;
    const double v = value.toDouble(&ok);
    if (ok && std::isfinite(v)) box->setValue(v);  // QDoubleSpinBox clamps to its range
}

}  // namespace

// The one list of option buttons that are stored. InitializeNNArea takes the object names from it,
// SaveNNSettings writes a key per entry and LoadNNSettings reads them back. The last field of an
// entry tells the loader what a missing key means: true unchecks the button, false leaves its
// state alone.
const std::vector<HDRPostProcessingDockWidget::SNNButtonKey>& HDRPostProcessingDockWidget::nnOptionButtons()
{
    using D = HDRPostProcessingDockWidget;
    // Built once, on the first call. The entries are member pointers rather than buttons, so the
    // table does not depend on the widgets existing yet; they must exist when an entry is
    // dereferenced. The strings are stored keys, so renaming a member without keeping its string
    // loses the setting in existing projects.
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


namespace {

using D = HDRPostProcessingDockWidget;

// The step of a precision button: the integer part of sqrt(2) x N, single precision throughout.
int PrecisionStep(int n) { return int(std::sqrt(2.0f) * float(n)); }

// The free functions have no tr of their own, so the lookup goes through the dock class and finds
// the texts in its translation context.
QString NNTip(const char* key) { return ppcat::PanelToolTip(HDRPostProcessingDockWidget::tr(key)); }

// A spin box without arrows, centred, taking its value when editing ends; the font rule grows with the
// screen class.
GUI::CDoubleSpinBox* NNSpin(D* dock, QBoxLayout* row, int width, double minimum, double maximum, int decimals,
                            const QString& suffix, bool fontRule)
{
    // The dock is only the first parent. Adding the box to a row that is already part of the group
    // box layout hands it over to the group box, which then owns it.
    auto* box = new GUI::CDoubleSpinBox(dock);
    row->addWidget(box);
    box->setFixedSize(width, assistants::LargeOr(34, 26));
    box->setButtonSymbols(QAbstractSpinBox::NoButtons);
    QString sheet = QStringLiteral("QDoubleSpinBox::up-button { width: 0px; height: 0px; } "
                                   "QDoubleSpinBox::down-button { width: 0px; height: 0px; }");
    box->setContextMenuPolicy(Qt::NoContextMenu);
    // Without keyboard tracking, typing 250 reports one change when editing ends, not one each for
    // 2, 25 and 250.
    box->setKeyboardTracking(false);
    // A new QDoubleSpinBox ends at 99.99, so the range has to be set before a caller assigns a
    // value. Otherwise a start value such as 65535 would be clamped.
    box->setRange(minimum, maximum);
    box->setDecimals(decimals);
    box->setSuffix(suffix);
    box->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    if (fontRule) {
        // 18 pixels on a large screen, 14 on a medium one and 12 on the rest. The training-image
        // grid boxes use the same three sizes.
        const int px = GUI::CurrentScreenClass() == GUI::eSCREEN_LARGE    ? 18
                       : GUI::CurrentScreenClass() == GUI::eSCREEN_MEDIUM ? 14
                                                                          : 12;
        sheet += QStringLiteral("QDoubleSpinBox { font: %1px; }").arg(px);
    }
    // setStyleSheet replaces the whole sheet, so the arrow rules and the optional font rule are
    // joined first and applied together.
    box->setStyleSheet(sheet);
    return box;
}

// Translates the key and puts the label at the end of the vertical layout, so the call has to come
// before the row it heads is created. The label is returned because the caller keeps it in a
// member and may add it to the hidden widgets.
QLabel* NNSectionLabel(D* dock, QVBoxLayout* layout, const char* key)
{
    auto* label = new QLabel(HDRPostProcessingDockWidget::tr(key), dock);
    layout->addWidget(label);
    return label;
}

// One option row of the architecture and feature rows: its buttons in order, the slot each is
// connected to (none for the special options) and where the row breaks onto a second line.
struct SNNOption {
    // The dock field that receives the new button. As a member pointer it lets a static table fill
    // the fields of whichever dock runs the build.
    QPushButton* D::*member;
    // Only used to form the tool-tip key: "m_pNNGrid2Button" becomes "tooltip m_pNNGrid2Button".
    // It has to match the member, as the translation is looked up by that text.
    const char* name;
    const char* icon;
    const char* text;  // shown always (destination sizes) or on a large screen only (special options)
    // Null leaves the button without a click handler; its check state is then simply read where it
    // is needed.
    void (D::*slot)();
};
// One entry yields a heading, a row with the info button in front and the option buttons after it.
// The loop near the end of InitializeNNArea reads these fields, and the table order is the order
// on screen.
struct SNNOptionRow {
    QLabel* D::*label;
    const char* labelKey;
    QPushButton* D::*info;
    const char* infoTip;
    // True drops the button texts on smaller screens and leaves the icons alone. False shows a
    // text wherever the option has one.
    bool textsOnLargeOnly;
    // large applies to large screens, other to the remaining ones. The same number is also the
    // width of a square button.
    int large, other;  // button height
    int squareAfter;   // buttons before this index (the channel buttons) are square
    int breakAfter;    // a second line starts after this many buttons (0: none)
    // squareAfter and breakAfter count positions in this list, so inserting a button in front of
    // them moves the break. In the convolution row a break after 5 puts the channel and four blur
    // buttons on the first line and the five FX buttons on the second.
    std::vector<SNNOption> buttons;
};

// Describes the option rows from precision to Fourier. A button listed here also needs an entry in
// nnOptionButtons to be stored, and one in the matching value table below to be reset and read by
// value.
const std::vector<SNNOptionRow>& NNOptionRows()
{
    // Created on the first call and then reused. The aggregate entries are positional, so a new
    // field in SNNOptionRow or SNNOption means going through every row.
    static const std::vector<SNNOptionRow> rows = {
        {&D::m_pNNPrecisionLabel, "NN Precision", &D::m_pNNInfoPrecisionButton, "Tooltip m_pNNInfoPrecisionButton",
         false, 32, 24, 0, 0,
         {{&D::m_pNNPrecision20Button, "m_pNNPrecision20Button", "NN_BlockSize1", nullptr, &D::NNPrecisionButtonClicked},
          {&D::m_pNNPrecision40Button, "m_pNNPrecision40Button", "NN_BlockSize2", nullptr, &D::NNPrecisionButtonClicked},
          {&D::m_pNNPrecision80Button, "m_pNNPrecision80Button", "NN_BlockSize3", nullptr, &D::NNPrecisionButtonClicked},
          {&D::m_pNNPrecision160Button, "m_pNNPrecision160Button", "NN_BlockSize4", nullptr,
           &D::NNPrecisionButtonClicked},
          {&D::m_pNNPrecision320Button, "m_pNNPrecision320Button", "NN_BlockSize5", nullptr,
           &D::NNPrecisionButtonClicked},
          {&D::m_pNNPrecisionMaxButton, "m_pNNPrecisionMaxButton", "NN_BlockSize6", nullptr,
           &D::NNPrecisionButtonClicked}}},
        {&D::m_pNNDestSizeLabel, "NN DestSize", &D::m_pNNInfoDestSizeButton, "Tooltip m_pNNInfoDestSizeButton", false, 32,
         24, 1, 0,
         {{&D::m_pNNDestChannelButton, "m_pNNDestChannelButton", "NN_ConvRGB", nullptr, &D::NNDestChannelButtonClicked},
          {&D::m_pNNDestSize1Button, "m_pNNDestSize1Button", "NN_DestBlockSize1", QT_TR_NOOP("NN DestSize1"),
           &D::NNDestSizeButtonClicked},
          {&D::m_pNNDestSize2Button, "m_pNNDestSize2Button", "NN_DestBlockSize2", QT_TR_NOOP("NN DestSize2"),
           &D::NNDestSizeButtonClicked},
          {&D::m_pNNDestSize3Button, "m_pNNDestSize3Button", "NN_DestBlockSize3", QT_TR_NOOP("NN DestSize3"),
           &D::NNDestSizeButtonClicked}}},
        {&D::m_pNNExtendedLayerLabel, "NN ExtendedLayer", &D::m_pNNInfoExtendedLayerButton,
         "Tooltip m_pNNInfoExtendedLayerButton", false, 40, 32, 0, 0,
         {{&D::m_pNNExtendedLayer7Button, "m_pNNExtendedLayer7Button", "NN_ExtendedLayer_L2", nullptr,
           &D::NNExtendedLayerButtonClicked},
          {&D::m_pNNExtendedLayer6Button, "m_pNNExtendedLayer6Button", "NN_ExtendedLayer_L", nullptr,
           &D::NNExtendedLayerButtonClicked},
          {&D::m_pNNExtendedLayer0Button, "m_pNNExtendedLayer0Button", "NN_ExtendedLayer_m2", nullptr,
           &D::NNExtendedLayerButtonClicked},
          {&D::m_pNNExtendedLayer1Button, "m_pNNExtendedLayer1Button", "NN_ExtendedLayer_m1", nullptr,
           &D::NNExtendedLayerButtonClicked},
          {&D::m_pNNExtendedLayer1aButton, "m_pNNExtendedLayer1aButton", "NN_ExtendedLayer_m3", nullptr,
           &D::NNExtendedLayerButtonClicked},
          {&D::m_pNNExtendedLayer2Button, "m_pNNExtendedLayer2Button", "NN_ExtendedLayer", nullptr,
           &D::NNExtendedLayerButtonClicked},
          {&D::m_pNNExtendedLayer3Button, "m_pNNExtendedLayer3Button", "NN_ExtendedLayer_p1", nullptr,
           &D::NNExtendedLayerButtonClicked},
          {&D::m_pNNExtendedLayer4Button, "m_pNNExtendedLayer4Button", "NN_ExtendedLayer_p2", nullptr,
           &D::NNExtendedLayerButtonClicked},
          {&D::m_pNNExtendedLayer5Button, "m_pNNExtendedLayer5Button", "NN_ExtendedLayer_p3", nullptr,
           &D::NNExtendedLayerButtonClicked}}},
        {&D::m_pNNSpecialLabel, "NN Special", &D::m_pNNInfoSpecialButton, "Tooltip m_pNNInfoSpecialButton", true, 40, 32,
         0, 0,
         {{&D::m_pNNSpecialPositionButton, "m_pNNSpecialPositionButton", "NN_Verlauf",
           QT_TR_NOOP("NN Verläufe einbeziehen"), nullptr},
          {&D::m_pNNSpecialPermutationButton, "m_pNNSpecialPermutationButton", "NN_Permutation",
           QT_TR_NOOP("NN Permutation"), nullptr},
          {&D::m_pNNSpecialContrastButton, "m_pNNSpecialContrastButton", "NN_contrast", QT_TR_NOOP("NN Contrast"),
           nullptr}}},
        {&D::m_pNNConvolutionLabel, "NN Convolution", &D::m_pNNInfoConvolutionButton, "Tooltip m_pNNInfoConvolutionButton",
         false, 40, 32, 1, 5,
         {{&D::m_pNNConvolutionBlurChannelsButton, "m_pNNConvolutionBlurChannelsButton", "NN_ConvRGB", nullptr,
           &D::NNConvolutionBlurButtonClicked},
          {&D::m_pNNConvolutionBlur1Button, "m_pNNConvolutionBlur1Button", "NN_ConvBlur1", nullptr,
           &D::NNConvolutionBlurButtonClicked},
          {&D::m_pNNConvolutionBlur2Button, "m_pNNConvolutionBlur2Button", "NN_ConvBlur2", nullptr,
           &D::NNConvolutionBlurButtonClicked},
          {&D::m_pNNConvolutionBlur3Button, "m_pNNConvolutionBlur3Button", "NN_ConvBlur3", nullptr,
           &D::NNConvolutionBlurButtonClicked},
          {&D::m_pNNConvolutionBlur4Button, "m_pNNConvolutionBlur4Button", "NN_ConvBlur4", nullptr,
           &D::NNConvolutionBlurButtonClicked},
          {&D::m_pNNConvolutionFX1Button, "m_pNNConvolutionFX1Button", "NN_ConvMicrodetail", nullptr,
           &D::NNConvolutionBlurButtonClicked},
          {&D::m_pNNConvolutionFX2Button, "m_pNNConvolutionFX2Button", "NN_ConvClarity", nullptr,
           &D::NNConvolutionBlurButtonClicked},
          {&D::m_pNNConvolutionFX3Button, "m_pNNConvolutionFX3Button", "NN_ConvSharpen", nullptr,
           &D::NNConvolutionBlurButtonClicked},
          {&D::m_pNNConvolutionFX4Button, "m_pNNConvolutionFX4Button", "NN_ConvDenoise", nullptr,
           &D::NNConvolutionBlurButtonClicked},
          {&D::m_pNNConvolutionFX5Button, "m_pNNConvolutionFX5Button", "NN_ConvGrain", nullptr,
           &D::NNConvolutionBlurButtonClicked}}},
        {&D::m_pNNConvolutionGradientLabel, "NN Convolution Gradient", &D::m_pNNInfoConvolutionGradientButton,
         "Tooltip m_pNNInfoConvolutionGradientButton", false, 40, 32, 0, 0,
         {{&D::m_pNNConvolutionGradient1Button, "m_pNNConvolutionGradient1Button", "NN_ConvGradient1", nullptr,
           &D::NNConvolutionGradientButtonClicked},
          {&D::m_pNNConvolutionGradient2Button, "m_pNNConvolutionGradient2Button", "NN_ConvGradient2", nullptr,
           &D::NNConvolutionGradientButtonClicked},
          {&D::m_pNNConvolutionGradient3Button, "m_pNNConvolutionGradient3Button", "NN_ConvGradient3", nullptr,
           &D::NNConvolutionGradientButtonClicked},
          {&D::m_pNNConvolutionGradient4Button, "m_pNNConvolutionGradient4Button", "NN_ConvGradient4", nullptr,
           &D::NNConvolutionGradientButtonClicked}}},
        {&D::m_pNNConvolutionPoolingContourLabel, "NN Convolution PoolingContour",
         &D::m_pNNInfoConvolutionPoolingContourButton, "Tooltip m_pNNInfoConvolutionPoolingContourButton", false, 40,
         32, 0, 0,
         {{&D::m_pNNConvolutionPoolingContour1Button, "m_pNNConvolutionPoolingContour1Button", "NN_PoolingContour1",
           nullptr, &D::NNConvolutionPoolingContourButtonClicked},
          {&D::m_pNNConvolutionPoolingContour2Button, "m_pNNConvolutionPoolingContour2Button", "NN_PoolingContour2",
           nullptr, &D::NNConvolutionPoolingContourButtonClicked},
          {&D::m_pNNConvolutionPoolingContour3Button, "m_pNNConvolutionPoolingContour3Button", "NN_PoolingContour3",
           nullptr, &D::NNConvolutionPoolingContourButtonClicked},
          {&D::m_pNNConvolutionPoolingContour4Button, "m_pNNConvolutionPoolingContour4Button", "NN_PoolingContour4",
           nullptr, &D::NNConvolutionPoolingContourButtonClicked}}},
        {&D::m_pNNConvolutionPoolingScaleLabel, "NN Convolution PoolingScale",
         &D::m_pNNInfoConvolutionPoolingScaleButton, "Tooltip m_pNNInfoConvolutionPoolingScaleButton", false, 40, 32,
         0, 0,
         {{&D::m_pNNConvolutionPoolingScale1Button, "m_pNNConvolutionPoolingScale1Button", "NN_PoolingScale1", nullptr,
           &D::NNConvolutionPoolingScaleButtonClicked},
          {&D::m_pNNConvolutionPoolingScale2Button, "m_pNNConvolutionPoolingScale2Button", "NN_PoolingScale2", nullptr,
           &D::NNConvolutionPoolingScaleButtonClicked},
          {&D::m_pNNConvolutionPoolingScale3Button, "m_pNNConvolutionPoolingScale3Button", "NN_PoolingScale3", nullptr,
           &D::NNConvolutionPoolingScaleButtonClicked},
          {&D::m_pNNConvolutionPoolingScale4Button, "m_pNNConvolutionPoolingScale4Button", "NN_PoolingScale4", nullptr,
           &D::NNConvolutionPoolingScaleButtonClicked}}},
        {&D::m_pNNAveragesLabel, "NN Averages", &D::m_pNNInfoAveragesButton, "Tooltip m_pNNInfoAveragesButton", false, 40,
         32, 0, 0,
         {{&D::m_pNNAveragesLButton, "m_pNNAveragesLButton", "NN_AverageL", nullptr, &D::NNAveragesButtonClicked},
          {&D::m_pNNAveragesRButton, "m_pNNAveragesRButton", "NN_AverageR", nullptr, &D::NNAveragesButtonClicked},
          {&D::m_pNNAveragesGButton, "m_pNNAveragesGButton", "NN_AverageG", nullptr, &D::NNAveragesButtonClicked},
          {&D::m_pNNAveragesBButton, "m_pNNAveragesBButton", "NN_AverageB", nullptr, &D::NNAveragesButtonClicked},
          {&D::m_pNNAveragesRGButton, "m_pNNAveragesRGButton", "NN_AverageY", nullptr, &D::NNAveragesButtonClicked},
          {&D::m_pNNAveragesRBButton, "m_pNNAveragesRBButton", "NN_AverageP", nullptr, &D::NNAveragesButtonClicked},
          {&D::m_pNNAveragesGBButton, "m_pNNAveragesGBButton", "NN_AverageC", nullptr, &D::NNAveragesButtonClicked}}},
        {&D::m_pNNConvolutionTextureLabel, "NN Convolution Texturen", &D::m_pNNInfoConvolutionTextureButton,
         "Tooltip m_pNNInfoConvolutionTextureButton", false, 40, 32, 0, 0,
         {{&D::m_pNNConvolutionTexture1Button, "m_pNNConvolutionTexture1Button", "NN_ConvTexture1", nullptr,
           &D::NNConvolutionTextureButtonClicked},
          {&D::m_pNNConvolutionTexture2Button, "m_pNNConvolutionTexture2Button", "NN_ConvTexture2", nullptr,
           &D::NNConvolutionTextureButtonClicked},
          {&D::m_pNNConvolutionTexture3Button, "m_pNNConvolutionTexture3Button", "NN_ConvTexture3", nullptr,
           &D::NNConvolutionTextureButtonClicked},
          {&D::m_pNNConvolutionTexture4Button, "m_pNNConvolutionTexture4Button", "NN_ConvTexture4", nullptr,
           &D::NNConvolutionTextureButtonClicked}}},
        {&D::m_pNNGridLabel, "NN Grid", &D::m_pNNInfoGridButton, "Tooltip m_pNNInfoGridButton", false, 40, 32, 0, 0,
         {{&D::m_pNNGrid2Button, "m_pNNGrid2Button", "NN_GridSize2", nullptr, &D::NNGridButtonClicked},
          {&D::m_pNNGrid4Button, "m_pNNGrid4Button", "NN_GridSize4", nullptr, &D::NNGridButtonClicked},
          {&D::m_pNNGrid6Button, "m_pNNGrid6Button", "NN_GridSize6", nullptr, &D::NNGridButtonClicked},
          {&D::m_pNNGrid8Button, "m_pNNGrid8Button", "NN_GridSize8", nullptr, &D::NNGridButtonClicked},
          {&D::m_pNNGrid10Button, "m_pNNGrid10Button", "NN_GridSize10", nullptr, &D::NNGridButtonClicked},
          {&D::m_pNNGrid12Button, "m_pNNGrid12Button", "NN_GridSize12", nullptr, &D::NNGridButtonClicked}}},
        {&D::m_pNNFourierLabel, "NN Fourier", &D::m_pNNInfoFourierButton, "Tooltip m_pNNInfoFourierButton", false, 40, 32,
         0, 0,
         {{&D::m_pNNFourier1Button, "m_pNNFourier1Button", "NN_Fourier1", nullptr, &D::NNFourierButtonClicked},
          {&D::m_pNNFourier2Button, "m_pNNFourier2Button", "NN_Fourier2", nullptr, &D::NNFourierButtonClicked},
          {&D::m_pNNFourier3Button, "m_pNNFourier3Button", "NN_Fourier3", nullptr, &D::NNFourierButtonClicked},
          {&D::m_pNNFourier4Button, "m_pNNFourier4Button", "NN_Fourier4", nullptr, &D::NNFourierButtonClicked},
          {&D::m_pNNFourier5Button, "m_pNNFourier5Button", "NN_Fourier5", nullptr, &D::NNFourierButtonClicked},
          {&D::m_pNNFourier6Button, "m_pNNFourier6Button", "NN_Fourier6", nullptr, &D::NNFourierButtonClicked}}},
    };
    return rows;
}

// The network size buttons in size order, with their tool-tip keys.
struct SNNSize {
    QPushButton* D::*member;
    // The number getNNSourceBlockSize returns. It also completes the icon name, so 13 leads to
    // "NN_Size13".
    int size;
    const char* tip;
};
const SNNSize kNNSizes[] = {
    {&D::m_pNNSize2Button, 2, "tooltip m_pNNSize2Button"},
    {&D::m_pNNSize3Button, 3, "tooltip m_pNNSize3Button"},
    {&D::m_pNNSize4Button, 4, "tooltip m_pNNSize4Button"},
    {&D::m_pNNSize5Button, 5, "tooltip m_pNNSize5Button"},
    {&D::m_pNNSize6Button, 6, "tooltip m_pNNSize6Button"},
    {&D::m_pNNSize7Button, 7, "tooltip m_pNNSize7Button"},
    {&D::m_pNNSize8Button, 8, "tooltip m_pNNSize8Button"},
    {&D::m_pNNSize9Button, 9, "tooltip m_pNNSize9Button"},
    {&D::m_pNNSize10Button, 10, "tooltip m_pNNSize10Button"},
    {&D::m_pNNSize11Button, 11, "tooltip m_pNNSize11Button"},
    {&D::m_pNNSize13Button, 13, "tooltip m_pNNSize13Button"},
    {&D::m_pNNSize15Button, 15, "tooltip m_pNNSize15Button"},
    {&D::m_pNNSize17Button, 17, "tooltip m_pNNSize17Button"},
    {&D::m_pNNSize19Button, 19, "tooltip m_pNNSize19Button"}};

// Pairs a button with a number whose meaning depends on the table: a plain count or size, a mask
// in kNNAverages, a bit position in kNNConvolution. Code that walks a table has to treat the
// number accordingly.
struct SNNValue {
    QPushButton* D::*member;
    int value;
};
// These are the numbers before PrecisionStep multiplies them by the square root of 2: 20 gives 28,
// 40 gives 56, 80 gives 113, 160 gives 226 and 320 gives 452. The 9999 entry becomes 14140, and
// updateNNArea leaves its enabled state alone.
const SNNValue kNNPrecisions[] = {{&D::m_pNNPrecision20Button, 20},   {&D::m_pNNPrecision40Button, 40},
                                  {&D::m_pNNPrecision80Button, 80},   {&D::m_pNNPrecision160Button, 160},
                                  {&D::m_pNNPrecision320Button, 320}, {&D::m_pNNPrecisionMaxButton, 9999}};
// The values do not rise with the position: -3 stands after -1. LastChecked goes by position, so
// with both of these checked the result is -3. Keep the order when adding an entry, or projects
// with several checked buttons read differently.
const SNNValue kNNExtended[] = {{&D::m_pNNExtendedLayer7Button, -5}, {&D::m_pNNExtendedLayer6Button, -4},
                                {&D::m_pNNExtendedLayer0Button, -2}, {&D::m_pNNExtendedLayer1Button, -1},
                                {&D::m_pNNExtendedLayer1aButton, -3}, {&D::m_pNNExtendedLayer2Button, 0},
                                {&D::m_pNNExtendedLayer3Button, 1},  {&D::m_pNNExtendedLayer4Button, 2},
                                {&D::m_pNNExtendedLayer5Button, 3}};
// At most one of these is meant to be checked, and none is valid too: getNNGridSize then returns
// 0.
const SNNValue kNNGrids[] = {{&D::m_pNNGrid2Button, 2}, {&D::m_pNNGrid4Button, 4},   {&D::m_pNNGrid6Button, 6},
                             {&D::m_pNNGrid8Button, 8}, {&D::m_pNNGrid10Button, 10}, {&D::m_pNNGrid12Button, 12}};
// Works like the grid table, with getNNFourierCount returning 0 when no button is checked.
const SNNValue kNNFouriers[] = {{&D::m_pNNFourier1Button, 1}, {&D::m_pNNFourier2Button, 2}, {&D::m_pNNFourier3Button, 3},
                                {&D::m_pNNFourier4Button, 4}, {&D::m_pNNFourier5Button, 5}, {&D::m_pNNFourier6Button, 6}};
// Each value is a single bit, so the buttons combine freely. L and G checked together give 0x1 |
// 0x4 = 0x5.
const SNNValue kNNAverages[] = {{&D::m_pNNAveragesLButton, 0x1},   {&D::m_pNNAveragesRButton, 0x2},
                                {&D::m_pNNAveragesGButton, 0x4},   {&D::m_pNNAveragesBButton, 0x8},
                                {&D::m_pNNAveragesRGButton, 0x10}, {&D::m_pNNAveragesRBButton, 0x20},
                                {&D::m_pNNAveragesGBButton, 0x40}};
// The icon and tool-tip arrays in InitializeNNArea are indexed in step with this table. A new
// entry needs one in each of them at the same position, or the build loop reads past their end.
const SNNValue kNNIterations[] = {{&D::m_pNNIter1Button, 1},   {&D::m_pNNIter5Button, 5},    {&D::m_pNNIter10Button, 10},
                                  {&D::m_pNNIter25Button, 25}, {&D::m_pNNIter50Button, 50},  {&D::m_pNNIter100Button, 100},
                                  {&D::m_pNNIter500Button, 500}};
// Bit numbers of the convolution flag word.
const SNNValue kNNConvolution[] = {
    {&D::m_pNNConvolutionBlur1Button, 0},           {&D::m_pNNConvolutionBlur2Button, 1},
    {&D::m_pNNConvolutionBlur3Button, 2},           {&D::m_pNNConvolutionBlur4Button, 3},
    {&D::m_pNNConvolutionFX1Button, 4},             {&D::m_pNNConvolutionFX2Button, 5},
    {&D::m_pNNConvolutionFX3Button, 6},             {&D::m_pNNConvolutionFX4Button, 7},
    {&D::m_pNNConvolutionFX5Button, 8},             {&D::m_pNNConvolutionTexture1Button, 12},
    {&D::m_pNNConvolutionTexture2Button, 13},       {&D::m_pNNConvolutionTexture3Button, 14},
    {&D::m_pNNConvolutionTexture4Button, 15},       {&D::m_pNNConvolutionGradient1Button, 20},
    {&D::m_pNNConvolutionGradient2Button, 21},      {&D::m_pNNConvolutionGradient3Button, 22},
    {&D::m_pNNConvolutionGradient4Button, 23},      {&D::m_pNNConvolutionPoolingContour1Button, 32},
    {&D::m_pNNConvolutionPoolingContour2Button, 33}, {&D::m_pNNConvolutionPoolingContour3Button, 34},
    {&D::m_pNNConvolutionPoolingContour4Button, 35}, {&D::m_pNNConvolutionPoolingScale1Button, 40},
    {&D::m_pNNConvolutionPoolingScale2Button, 41},  {&D::m_pNNConvolutionPoolingScale3Button, 42},
    {&D::m_pNNConvolutionPoolingScale4Button, 43}};

// The value of the last checked button of a group, or fallback.
template <size_t N>
int LastChecked(const D* dock, const SNNValue (&group)[N], int fallback)
{
    // The loop runs to the end instead of stopping at the first hit. This matters after a project
    // is loaded, since loading restores check states one by one and does not enforce a single
    // choice.
    int value = fallback;
    for (const SNNValue& v : group)
        if ((dock->*v.member)->isChecked()) value = v.value;
    return value;
}

// A thumbnail of a 16-bit RGB training image scaled to the area's thumbnail height.
QPixmap NNThumbnail(const unsigned short* rgb, int w, int h)
{
    const int d = D::WidthStep();
    // With a width step of 64 the target height is 5 * 64 / 8 + 120 = 160. A 600 x 400 image then
    // shrinks to about 240 x 160.
    const int target = (5 * d) / 8 + 120;
    // Raising both sides to at least 1 keeps the growth loop finite, because a height of 0 would
    // never grow. The loops scale both sides by the same factor, so the aspect ratio holds. The
    // second loop stops at or just under the target, so after truncation the height is the target
    // or one pixel less.
    float W = float(std::max(1, w)), H = float(std::max(1, h));
    while (H < float(target)) W *= 1.0001f, H *= 1.0001f;
    while (H > float(target)) W *= 0.9999f, H *= 0.9999f;
    QImage wide(w, h, QImage::Format_RGBX64);
    // QImage is null for a zero or negative size and when its memory cannot be allocated. The
    // empty pixmap returned here keeps the copy loop from writing into it.
    if (wide.isNull()) return {};
    for (int y = 0; y < h; ++y) {
        // The source rows are packed with three 16-bit values per pixel and no padding. The size_t
        // casts keep the offset from overflowing int on large images.
        const unsigned short* src = rgb + size_t(y) * size_t(w) * 3;
        // Each pixel of this format takes 64 bits. Red goes into the lowest 16 bits, then green,
        // then blue, and the unused fourth channel has to be 0xFFFF because the format expects it
        // opaque.
        auto* dst = reinterpret_cast<quint64*>(wide.scanLine(y));
        for (int x = 0; x < w; ++x)
            dst[x] = quint64(src[3 * x]) | (quint64(src[3 * x + 1]) << 16) | (quint64(src[3 * x + 2]) << 32) |
                     (quint64(0xFFFF) << 48);
    }
    // The ratio is already part of W and H, so Qt is told to ignore it. The lower bound of 1
    // protects the narrow side of an extreme format: a width that truncates to 0 would give an
    // empty image.
    return QPixmap::fromImage(wide.scaled(std::max(1, int(W)), std::max(1, int(H)), Qt::IgnoreAspectRatio,
                                          Qt::SmoothTransformation));
}

}  // namespace

// Common factory for the buttons of the area. A width of 0 fixes only the height and lets the row
// stretch the button. check selects the kind: -1 keeps what the constructor set, 0 makes the
// button not checkable, 1 makes it checkable and unchecked, 2 checkable and checked. No slot is
// connected here, so start states cause no action.
GUI::CPushButton* HDRPostProcessingDockWidget::nnButton(QBoxLayout* row, const char* icon, const QString& text,
                                                       const QString& toolTip, int width, int height, bool flat,
                                                       int check)
{
    auto* button = new GUI::CPushButton(this);
    // Without a row the button belongs to the dock for now and the caller has to place it later,
    // as happens with the reset and active buttons, which join the database row.
    if (row != nullptr) row->addWidget(button, 0);
    // A null name and a name the icon theme does not know both end in an empty icon.
    button->setIcon(icon != nullptr ? QIcon::fromTheme(QLatin1String(icon), QIcon()) : QIcon());
    if (!text.isEmpty()) button->setText(text);
    button->setToolTip(toolTip);
    if (width > 0)
        button->setFixedSize(width, height);
    else
        button->setFixedHeight(height);
    button->setFlat(flat);
    if (check == 0) button->setCheckable(false);
    if (check > 0) {
        button->setCheckable(true);
        button->setChecked(check == 2);
    }
    return button;
}

// Makes a square button that opens with the shared NNInfoButtonClicked slot. It adds itself to the
// hidden widgets, so callers must not list it again; they only keep the pointer.
QPushButton* HDRPostProcessingDockWidget::nnInfoButton(QBoxLayout* row, const char* toolTipKey)
{
    const int side = assistants::LargeOr(32, 24);
    QPushButton* button = nnButton(row, "Info", QString(), NNTip(toolTipKey), side, side, false, 0);
    connect(button, &QPushButton::clicked, this, &D::NNInfoButtonClicked);
    m_NNHiddenWidgets << button;
    return button;
}

void HDRPostProcessingDockWidget::InitializeNNArea()
{
    using assistants::LargeOr;
    // Marks the combo box as not built yet. updateNNArea and ResetNNButtonClicked test the pointer
    // before they use it.
    m_pNNComboBox = nullptr;
    const bool large = GUI::IsLargeScreen();
    const int step = WidthStep();
    auto* layout = new QVBoxLayout;
    m_pNNGroupBox = new QGroupBox(tr("NN Title"), this);
    // Equal minimum and maximum fix the width: a width step of 100 gives 354 pixels.
    m_pNNGroupBox->setMinimumWidth(step + 254);
    m_pNNGroupBox->setMaximumWidth(step + 254);
    // Without a content layout the group box stays a plain child of the dock and the rest of the
    // build goes on unchanged.
    if (ContentLayout() != nullptr) ContentLayout()->addWidget(m_pNNGroupBox, 0);
    m_pNNGroupBox->setToolTip(NNTip("tooltip NN Area no train"));
    m_pNNGroupBox->setLayout(layout);
    // Adds the row to the layout before anything is put in it. Widgets added later are therefore
    // taken over by the group box at once.
    const auto newRow = [layout] {
        auto* row = new QHBoxLayout;
        layout->addLayout(row, 0);
        return row;
    };
    // Only records the widgets. The hiding itself is done by updateNNArea, on each run, so a
    // recorded widget that was shown elsewhere disappears again at the next update.
    const auto hide = [this](std::initializer_list<QWidget*> widgets) {
        for (QWidget* w : widgets) m_NNHiddenWidgets << w;
    };
    const auto on = [this](QPushButton* button, void (D::*slot)()) {
        connect(button, &QPushButton::clicked, this, slot);
    };
    const int small = LargeOr(32, 24);

    // Train and automation.
    m_pNNResetButton = nnButton(nullptr, "LUTReset", QString(), NNTip("tooltip m_pNNResetButton"), small, small, true, -1);
    on(m_pNNResetButton, &D::ResetNNButtonClicked);
    // row is reassigned for each new line, and the lambdas and factory calls that follow add to
    // whichever row is current. Moving a block therefore means moving its newRow call with it.
    QHBoxLayout* row = newRow();
    m_pNNTrainButton = nnButton(row, "NN_Train", QStringLiteral("  ") + tr("Train Network"),
                                NNTip("Tooltip m_pNNTrainButton"), 0, LargeOr(40, 32), false, 0);
    on(m_pNNTrainButton, &D::TrainNNButtonClicked);
    // Created without a row because it belongs at the right end of the database row, where it is
    // added after the folder button. It starts checked.
    m_pNNActiveButton = nnButton(nullptr, "LUTView", QString(), NNTip("tooltip m_pNNActiveButton"), small, small, true, 2);
    on(m_pNNActiveButton, &D::ActiveNNButtonClicked);
    row = newRow();
    const int autoHeight = LargeOr(36, 28);
    // The three automation buttons share one slot, which keeps the save option tied to the image
    // update option.
    m_pNNAutoUpdateUIButton = nnButton(row, "NN_AutoData", QString(), NNTip("tooltip m_pNNAutoUpdateUIButton"), 0,
                                       autoHeight, true, 1);
    m_pNNAutoUpdateImageButton = nnButton(row, "NN_AutoImage", QString(), NNTip("tooltip m_pNNAutoUpdateImageButton"),
                                          0, autoHeight, true, 1);
    m_pNNAutoSaveImageButton = nnButton(row, "NN_AutoSave", QString(), NNTip("tooltip m_pNNAutoSaveImageButton"), 0,
                                        autoHeight, true, 1);
    for (QPushButton* b : {m_pNNAutoUpdateUIButton, m_pNNAutoUpdateImageButton, m_pNNAutoSaveImageButton})
        on(b, &D::NNUpdateAutoButtonClicked);
    layout->addSpacing(10);

    // The network database.
    m_pNNDatabaseLabel = NNSectionLabel(this, layout, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "AI-Filter Datenbank"));
    row = newRow();
    // The reset button was made earlier without a row; adding it first puts it at the left end.
    row->addWidget(m_pNNResetButton, 0);
    m_pNNDatabaseBrowserButton = nnButton(row, "HDRBrowser", QString(), NNTip("tooltip NNDatabase Browser Button"), 32,
                                          LargeOr(32, 26), true, -1);
    on(m_pNNDatabaseBrowserButton, &D::NNDatabaseBrowserButtonClicked);
    m_pNNAddDatabaseButton = nnButton(row, "NN_AddToDatabase", QString(), NNTip("tooltip NN AddDatabase Button"), small,
                                      small, true, -1);
    on(m_pNNAddDatabaseButton, &D::NNAddDatabaseButtonClicked);
    m_pNNComboBox = new GUI::CComboBox(this, false);
    row->addWidget(m_pNNComboBox, 0);
    m_pNNComboBox->setToolTip(NNTip("Tooltip NN Database Combobox"));
    m_pNNComboBox->setFixedHeight(LargeOr(34, 26));
    m_pNNComboBox->setMaxVisibleItems(30);
    // Filling and selecting happen before the connection below, so NNComboBoxChanged does not run
    // for entries added during the build.
    fillNNDatabaseComboBox();
    m_pNNComboBox->setCurrentIndex(0);
    connect(m_pNNComboBox, &QComboBox::currentIndexChanged, this, &D::NNComboBoxChanged);
    m_pNNDelDatabaseButton = nnButton(row, "NN_DelFromDatabase", QString(), NNTip("tooltip NN DelDatabase Button"),
                                      small, small, true, -1);
    on(m_pNNDelDatabaseButton, &D::NNDelDatabaseButtonClicked);
    // The tool tip stays empty here because updateNNArea writes it together with the current
    // database path.
    m_pNNSetDatabaseFolderButton = nnButton(row, "LUTChangeDatabaseFolder", QString(), QString(), 48,
                                            LargeOr(30, 26), true, -1);
    on(m_pNNSetDatabaseFolderButton, &D::NNSetDatabaseFolderButtonClicked);
    row->addWidget(m_pNNActiveButton, 0);

    // Import and export.
    row = newRow();
    m_pNNImportButton = nnButton(row, "LUTLoadFromFile", QStringLiteral("  ") + tr("NN Import"),
                                 NNTip("tooltip NN Import Button"), 0, small, true, -1);
    on(m_pNNImportButton, &D::ImportNNButtonClicked);
    m_pNNExportButton = nnButton(row, "LUTExport", QStringLiteral("  ") + tr("NN Export"),
                                 NNTip("tooltip NN Export Button"), 0, small, true, -1);
    on(m_pNNExportButton, &D::ExportNNButtonClicked);
    layout->addSpacing(10);

    // Intensity and protect mask.
    m_pNNIntensitySlider = new HDRSlider(this, tr("NN Intensity"), QStringLiteral("-"), QStringLiteral("+"),
                                         QStringLiteral("%"), 0, 100, 10, 1, false,
                                         QStringLiteral("stop:0 #3f3f3f, stop:1.0 #bfbfbf"), false);
    layout->addWidget(m_pNNIntensitySlider);
    m_pNNIntensitySlider->setToolTip(NNTip("tooltip NN Intensity Slider"));
    // The default comes along with the value because ResetNN relies on resetToDefault to return to
    // full intensity.
    m_pNNIntensitySlider->setDefaultRel(1.0f);
    m_pNNIntensitySlider->setValueRel(1.0f);
    m_pNNIntensitySlider->setKeyInterval(400.0);
    connect(m_pNNIntensitySlider, &HDRSlider::valueUpdated, this, &D::NNIntensitySliderChanged);
    m_pNNProtectLabel = new QLabel(tr("NN: Bereiche schützen"), this);
    layout->addWidget(m_pNNProtectLabel);
    m_pNNProtectComboBox = new GUI::CComboBox(this, false);
    layout->addWidget(m_pNNProtectComboBox);
    m_pNNProtectComboBox->setToolTip(NNTip("Tooltip NNProtect Combobox"));
    // Filled before the signal is connected; otherwise the first entry could already call
    // NNProtectComboBoxChanged, which updates the area and renders.
    fillProtectMaskComboBox(m_pNNProtectComboBox);
    m_pNNProtectComboBox->setFixedHeight(LargeOr(32, 26));
    connect(m_pNNProtectComboBox, &QComboBox::currentIndexChanged, this, &D::NNProtectComboBoxChanged);
    layout->addSpacing(10);

    // Iterations.
    m_pNNIterLabel = NNSectionLabel(this, layout, "NN Iteration");
    row = newRow();
    m_pNNInfoIterButton = nnInfoButton(row, "Tooltip m_pNNInfoIterButton");
    static const char* const kIterIcons[] = {"NN_Iter1", "NN_Iter5", "NN_Iter10", "NN_Iter25",
                                             "NN_Iter50", "NN_Iter100", "NN_Iter500"};
    static const char* const kIterTips[] = {"tooltip m_pNNIter1Button",  "tooltip m_pNNIter5Button",
                                            "tooltip m_pNNIter10Button", "tooltip m_pNNIter25Button",
                                            "tooltip m_pNNIter50Button", "tooltip m_pNNIter100Button",
                                            "tooltip m_pNNIter500Button"};
    // One index runs through the value table and the two arrays above. The new button is written
    // through the member pointer, so the field is set before ResetNN and the click slot use it.
    for (size_t i = 0; i < std::size(kNNIterations); ++i) {
        QPushButton* b = nnButton(row, kIterIcons[i], QString(), NNTip(kIterTips[i]), 0, small, true, 0);
        this->*kNNIterations[i].member = b;
        on(b, &D::NNIterButtonClicked);
        hide({b});
    }
    // Holds the iteration number itself; the buttons beside it are shortcuts that write into it.
    // The range of 1 to 1000 also bounds what a project file can put in.
    m_pNNIterSpinBox = NNSpin(this, row, step / 4 + 100, 1, 1000, 0, QStringLiteral(" ") + tr("NN Iterationen"), true);
    m_pNNIterSpinBox->setToolTip(NNTip("Tooltip NN Iter Spinbox"));
    connect(m_pNNIterSpinBox, &QDoubleSpinBox::valueChanged, this, &D::NNIterSpinboxUpdated);

    // Subdivision, seed and schedule.
    m_pNNSubdivideModeLabel = NNSectionLabel(this, layout, "NN Subdividing Mode");
    row = newRow();
    m_pNNInfoSubdivideModeButton = nnInfoButton(row, "Tooltip m_pNNInfoSubdivideModeButton");
    // Lists the four fields in screen order, so one loop can fill them from the icon and tool-tip
    // arrays of the same length.
    QPushButton* D::*const modes[] = {&D::m_pNNSubdivideMode1Button, &D::m_pNNSubdivideMode2Button,
                                      &D::m_pNNSubdivideMode3Button, &D::m_pNNSubdivideMode4Button};
    static const char* const kModeIcons[] = {"NN_Subdivide1", "NN_Subdivide2", "NN_Subdivide3", "NN_Subdivide4"};
    static const char* const kModeTips[] = {"tooltip m_pNNSubdivideMode1Button", "tooltip m_pNNSubdivideMode2Button",
                                            "tooltip m_pNNSubdivideMode3Button", "tooltip m_pNNSubdivideMode4Button"};
    for (int i = 0; i < 4; ++i) {
        this->*modes[i] = nnButton(row, kModeIcons[i], QString(), NNTip(kModeTips[i]), 0, LargeOr(40, 32), true, 1);
        on(this->*modes[i], &D::NNSubdivideModeButtonClicked);
    }
    row = newRow();
    // Five boxes share this line: a width step of 100 makes each of them 66 pixels wide.
    const int fieldWidth = step / 5 + 46;
    // The start values of these five boxes appear again in ResetNN, so a changed default has to be
    // entered in both places. Of the five, only the subdivision box is stored by SaveNNSettings.
    m_pNNSubdivideSpinBox = NNSpin(this, row, fieldWidth, 1, 100000, 0, QStringLiteral(" Sub"), false);
    m_pNNSubdivideSpinBox->setValue(1);
    m_pNNRndSpinBox = NNSpin(this, row, fieldWidth, 0, 65535, 0, QStringLiteral(" Rnd"), false);
    m_pNNRndSpinBox->setValue(65535);
    m_pNNEtaMulSpinBox = NNSpin(this, row, fieldWidth, 0, 1, 2, QStringLiteral(" EtaMul"), false);
    m_pNNEtaMulSpinBox->setValue(0.95);
    m_pNNSAmpSpinBox = NNSpin(this, row, fieldWidth, 0, 0.999, 3, QStringLiteral(" SAmp"), false);
    m_pNNSAmpSpinBox->setValue(0.05);
    m_pNNSLenSpinBox = NNSpin(this, row, fieldWidth, 1, 500, 0, QStringLiteral(" SLen"), false);
    m_pNNSLenSpinBox->setValue(20);

    // Training checks.
    m_pNNCheckLabel = NNSectionLabel(this, layout, "NN Check");
    row = newRow();
    m_pNNInfoCheckButton = nnInfoButton(row, "Tooltip m_pNNInfoCheckButton");
    // A null icon on smaller screens leaves just the text, which saves room in the row.
    m_pNNCheckImprovementButton = nnButton(row, large ? "NN_CheckImprovement" : nullptr, tr("NN Improvement"),
                                           NNTip("tooltip m_pNNCheckImprovementButton"), 0, small, true, 1);
    m_pNNCheckOverfittingButton = nnButton(row, large ? "NN_CheckOverfit" : nullptr, tr("NN Overfitting"),
                                           NNTip("tooltip m_pNNCheckOverfittingButton"), 0, small, true, 1);
    layout->addSpacing(10);

    // Training images.
    row = newRow();
    m_pNNInfoOriginalImageButton = nnInfoButton(row, "Tooltip m_pNNInfoOriginalImageButton");
    m_pNNGetOriginalImageButton = nnButton(row, "NN_GetImage", QString(), NNTip("Tooltip m_pNNGetOriginalImageButton"),
                                           small, small, false, 0);
    on(m_pNNGetOriginalImageButton, &D::GetNNOriginalImageButtonClicked);
    m_pNNLoadOriginalImageButton =
        nnButton(row, "NN_LoadImage",
                 large ? QStringLiteral("  ") + tr("Load NN Original Image") : tr("Load NN Original Image short"),
                 NNTip("Tooltip m_pNNLoadOriginalImageButton"), 0, small, false, 0);
    on(m_pNNLoadOriginalImageButton, &D::LoadNNOriginalImageButtonClicked);
    m_pNNSaveOriginalImageButton = nnButton(row, "LUTExport", QString(), NNTip("Tooltip m_pNNSaveOriginalImageButton"),
                                            small, small, false, 0);
    on(m_pNNSaveOriginalImageButton, &D::SaveNNOriginalImageButtonClicked);
    // Created without a parent and hidden straight away, so it cannot appear as a window of its
    // own; addWidget then makes it a child of the group box. updateNNArea puts the thumbnail in
    // it.
    m_pNNOriginalImageLabel = new QLabel;
    m_pNNOriginalImageLabel->hide();
    m_pNNOriginalImageLabel->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    layout->addWidget(m_pNNOriginalImageLabel);
    row = newRow();
    // Left out of nnButton's row handling because the button needs a stretch and centring, which
    // the next line passes to addWidget.
    m_pNNExchangeImagesButton = nnButton(nullptr, "NN_ExchangeImages", QString(),
                                         NNTip("Tooltip m_pNNExchangeImagesButton"), LargeOr(40, 32), small, false, 0);
    row->addWidget(m_pNNExchangeImagesButton, 1, Qt::AlignHCenter);
    on(m_pNNExchangeImagesButton, &D::NNExchangeImagesButtonClicked);
    row = newRow();
    m_pNNInfoDestinationImageButton = nnInfoButton(row, "Tooltip m_pNNInfoDestinationImageButton");
    m_pNNGetDestinationImageButton = nnButton(row, "NN_GetImage", QString(),
                                              NNTip("Tooltip m_pNNGetDestinationImageButton"), small, small, false, 0);
    on(m_pNNGetDestinationImageButton, &D::GetNNDestinationImageButtonClicked);
    m_pNNLoadDestinationImageButton =
        nnButton(row, "NN_LoadImage",
                 large ? QStringLiteral("  ") + tr("Load NN Destination Image") : tr("Load NN Destination Image short"),
                 NNTip("Tooltip m_pNNLoadDestinationImageButton"), 0, small, false, 0);
    on(m_pNNLoadDestinationImageButton, &D::LoadNNDestinationImageButtonClicked);
    m_pNNSaveDestinationImageButton = nnButton(row, "LUTExport", QString(),
                                               NNTip("Tooltip m_pNNSaveDestinationImageButton"), small, small, false, 0);
    on(m_pNNSaveDestinationImageButton, &D::SaveNNDestinationImageButtonClicked);
    m_pNNDestinationImageLabel = new QLabel;
    m_pNNDestinationImageLabel->hide();
    m_pNNDestinationImageLabel->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    layout->addWidget(m_pNNDestinationImageLabel);
    m_pNNCompareTrainImagesButton = nnButton(nullptr, "RadarCompareWindow", tr("NN Trainingsbilder vergleichen"),
                                             NNTip("Tooltip m_pNNCompareTrainImagesButton"), 0, small, false, 0);
    layout->addWidget(m_pNNCompareTrainImagesButton);
    on(m_pNNCompareTrainImagesButton, &D::CompareNNTrainImagesButtonClicked);

    // Training-image grid.
    m_pNNTrainImageGridSizeLabel = NNSectionLabel(this, layout, "NN TrainImage GridSize");
    row = newRow();
    m_pNNInfoTrainImageGridSizeButton = nnInfoButton(row, "Tooltip m_pNNInfoTrainImageGridSizeButton");
    // Taken from the iteration box, which must exist by now. It carries the rules that remove the
    // arrows, so the grid boxes look the same.
    const QString iterSheet = m_pNNIterSpinBox->styleSheet();
    const int px = large ? 18 : GUI::CurrentScreenClass() == GUI::eSCREEN_MEDIUM ? 14 : 12;
    // Captures row by reference and adds a label and a box to the current line. The label and the
    // box come in as references to the dock's fields, which the lambda fills, and both are
    // recorded for hiding.
    const auto gridRow = [&](QLabel*& label, const char* labelKey, QDoubleSpinBox*& box, const char* tipKey) {
        label = new QLabel(tr(labelKey), this);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        row->addWidget(label);
        // One of the two grid boxes with whole numbers from 1 to 999. Their values are stored with
        // the project and have no reset value of their own in ResetNN.
        box = NNSpin(this, row, step / 7 + 80, 1, 999, 0, QStringLiteral(" ") + tr("NN Bild(er)"), false);
        box->setToolTip(NNTip(tipKey));
        box->setStyleSheet(iterSheet + QStringLiteral("QDoubleSpinBox { font: %1px; }").arg(px));
        hide({label, box});
    };
    gridRow(m_pNNTrainImageGridSizeWidthLabel, "NN TrainImage GridSize Width", m_pNNTrainImageGridSizeWidthSpinBox,
            "Tooltip NN m_pNNTrainImageGridSizeWidthSpinBox");
    gridRow(m_pNNTrainImageGridSizeHeightLabel, "NN TrainImage GridSize Height", m_pNNTrainImageGridSizeHeightSpinBox,
            "Tooltip NN m_pNNTrainImageGridSizeHeightSpinBox");
    layout->addSpacing(10);

    // Network size.
    m_pNNSizeLabel = NNSectionLabel(this, layout, "NN Size");
    row = newRow();
    m_pNNInfoSizeButton = nnInfoButton(row, "Tooltip m_pNNInfoSizeButton");
    m_pNNSizeChannelButton = nnButton(row, "NN_ConvRGB", QString(), NNTip("tooltip m_pNNSizeChannelButton"), small,
                                      small, true, 1);
    on(m_pNNSizeChannelButton, &D::NNSizeChannelButtonClicked);
    for (size_t i = 0; i < std::size(kNNSizes); ++i) {
        // The breaks fall in front of size 6 and size 11, so the first line has four size buttons
        // beside the info and channel buttons and the other two have five each.
        if (i == 4 || i == 9) row = newRow();
        // Held in a named variable so that the character pointer passed to nnButton stays valid
        // during the call.
        const QByteArray icon = "NN_Size" + QByteArray::number(kNNSizes[i].size);
        QPushButton* b = nnButton(row, icon.constData(), QString(), NNTip(kNNSizes[i].tip), 0, small, true, 1);
        this->*kNNSizes[i].member = b;
        on(b, &D::NNSizeButtonClicked);
        hide({b});
    }

    // Architecture and feature rows.
    for (const SNNOptionRow& r : NNOptionRows()) {
        this->*r.label = NNSectionLabel(this, layout, r.labelKey);
        row = newRow();
        this->*r.info = nnInfoButton(row, r.infoTip);
        hide({this->*r.label});
        for (size_t i = 0; i < r.buttons.size(); ++i) {
            const SNNOption& o = r.buttons[i];
            // A breakAfter of 0 means one line, hence the first test; without it a break would be
            // made in front of button 0 and leave the info button alone on its line.
            if (r.breakAfter > 0 && int(i) == r.breakAfter) row = newRow();
            const QString text =
                o.text != nullptr && (!r.textsOnLargeOnly || large) ? tr(o.text) : QString();
            const QByteArray tip = QByteArray("tooltip ") + o.name;
            const int h = LargeOr(r.large, r.other);
            // A button before squareAfter gets its height as width. With squareAfter 1 only the
            // leading channel button is square, and the rest pass 0 and share the remaining width.
            QPushButton* b = nnButton(row, o.icon, text, NNTip(tip.constData()), int(i) < r.squareAfter ? h : 0, h,
                                      true, 1);
            this->*o.member = b;
            // The special options have no slot, and connecting a null member pointer has to be
            // avoided.
            if (o.slot != nullptr) on(b, o.slot);
            hide({b});
        }
    }
    layout->addSpacing(-20);

    // Collects the widgets that were not recorded while they were built. The intensity slider, the
    // protect label and the protect combo box are absent on purpose of the logic in updateNNArea,
    // which shows them when a network exists.
    hide({m_pNNTrainButton, m_pNNAutoUpdateUIButton, m_pNNAutoUpdateImageButton, m_pNNAutoSaveImageButton,
          m_pNNImportButton, m_pNNExportButton, m_pNNIterLabel, m_pNNIterSpinBox, m_pNNSubdivideModeLabel,
          m_pNNSubdivideMode1Button, m_pNNSubdivideMode2Button, m_pNNSubdivideMode3Button, m_pNNSubdivideMode4Button,
          m_pNNSubdivideSpinBox, m_pNNRndSpinBox, m_pNNEtaMulSpinBox, m_pNNSAmpSpinBox, m_pNNSLenSpinBox,
          m_pNNCheckLabel, m_pNNCheckImprovementButton, m_pNNCheckOverfittingButton, m_pNNGetOriginalImageButton,
          m_pNNLoadOriginalImageButton, m_pNNSaveOriginalImageButton, m_pNNOriginalImageLabel,
          m_pNNExchangeImagesButton, m_pNNGetDestinationImageButton, m_pNNLoadDestinationImageButton,
          m_pNNSaveDestinationImageButton, m_pNNDestinationImageLabel, m_pNNCompareTrainImagesButton,
          m_pNNTrainImageGridSizeLabel, m_pNNSizeLabel, m_pNNSizeChannelButton, m_pNNAddDatabaseButton,
          m_pNNDelDatabaseButton});
    // Runs after all rows are built, since it dereferences each field of the option table. The
    // object names are the same strings as the project keys.
    for (const SNNButtonKey& key : nnOptionButtons()) (this->*key.member)->setObjectName(QLatin1String(key.name));
    setNNAreaStyledWidgets(m_pNNLoadOriginalImageButton, m_pNNOriginalImageLabel, m_pNNLoadDestinationImageButton,
                           m_pNNDestinationImageLabel, m_pNNTrainButton);
    // Has to come after the last widget is created: ResetNN writes to nearly all option fields
    // without testing for null.
    ResetNN();
    updateNNArea();
}

// ---- State

void HDRPostProcessingDockWidget::ResetNN()
{
    // The trainer's network goes first, so the updateNNArea call at the end already sees the area
    // without it.
    MP_NN_Reset();
    // From here on the defaults are written with setChecked, which does not emit clicked. The
    // option slots therefore stay quiet, and ResetNN itself asks for no render;
    // ResetNNButtonClicked does that once afterwards.
    m_pNNAutoUpdateUIButton->setChecked(true);
    m_pNNAutoUpdateImageButton->setChecked(false);
    m_pNNAutoSaveImageButton->setChecked(false);
    m_pNNCheckImprovementButton->setChecked(true);
    m_pNNCheckOverfittingButton->setChecked(true);
    m_pNNIntensitySlider->resetToDefault();
    // The silent setter is used so that returning to the first entry does not go through
    // NNProtectComboBoxChanged and its render.
    GUI::SetComboIndexSilent(m_pNNProtectComboBox, 0, true);
    m_pNNSizeChannelButton->setChecked(true);
    // Checks size 2 and unchecks the others in one pass, which also clears a loaded project in
    // which several sizes were checked.
    for (const SNNSize& s : kNNSizes) (this->*s.member)->setChecked(s.size == 2);
    m_pNNSubdivideMode1Button->setChecked(true);
    for (QPushButton* b : {m_pNNSubdivideMode2Button, m_pNNSubdivideMode3Button, m_pNNSubdivideMode4Button})
        b->setChecked(false);
    m_pNNDestChannelButton->setChecked(true);
    m_pNNDestSize1Button->setChecked(true);
    m_pNNDestSize2Button->setChecked(false);
    m_pNNDestSize3Button->setChecked(false);
    // Leaves only 40 checked, a step of 56. getNNPrecisionStep falls back to the same number when
    // nothing is checked.
    for (const SNNValue& v : kNNPrecisions) (this->*v.member)->setChecked(v.value == 40);
    // Grid, Fourier and average options all start empty, so their readers return 0 after a reset.
    for (const SNNValue& v : kNNGrids) (this->*v.member)->setChecked(false);
    for (const SNNValue& v : kNNFouriers) (this->*v.member)->setChecked(false);
    for (const SNNValue& v : kNNAverages) (this->*v.member)->setChecked(false);
    m_pNNConvolutionBlurChannelsButton->setChecked(false);
    // Clears the blur, FX, texture, gradient and pooling buttons together, because the flag table
    // spans all of these rows. The channel button has no bit in it and is cleared separately
    // above.
    for (const SNNValue& v : kNNConvolution) (this->*v.member)->setChecked(false);
    m_pNNSpecialPositionButton->setChecked(true);
    m_pNNSpecialPermutationButton->setChecked(false);
    m_pNNSpecialContrastButton->setChecked(false);
    // Only the button with the value -1, m_pNNExtendedLayer1Button, stays checked.
    for (const SNNValue& v : kNNExtended) (this->*v.member)->setChecked(v.value == -1);
    for (const SNNValue& v : kNNIterations) (this->*v.member)->setChecked(false);
    GUI::SetDoubleValueSilent(m_pNNIterSpinBox, 10, false);
    // The same five values as in InitializeNNArea. They return an edited box to its start state.
    m_pNNSubdivideSpinBox->setValue(1);
    m_pNNRndSpinBox->setValue(65535);
    m_pNNEtaMulSpinBox->setValue(0.95);
    m_pNNSAmpSpinBox->setValue(0.05);
    m_pNNSLenSpinBox->setValue(20);
    updateNNArea();
}

void HDRPostProcessingDockWidget::updateNNArea()
{
    // Allows calls before the area is built. The group box is created early in InitializeNNArea,
    // so once it exists the widgets used below are expected to exist too.
    if (m_pNNGroupBox == nullptr) return;
    // One size serves both training images. Without a valid size the thumbnails are skipped and
    // the labels keep the pixmap they had.
    const int w = MP_NN_GetTrainImageWidth(), h = MP_NN_GetTrainImageHeight();
    if (w >= 1 && h >= 1) {
        const unsigned short* images[2] = {MP_NN_GetTrainSourceImage(), MP_NN_GetTrainDestImage()};
        QLabel* labels[2] = {m_pNNOriginalImageLabel, m_pNNDestinationImageLabel};
        for (int i = 0; i < 2; ++i) {
            // Source and destination may be present independently of each other; a missing one
            // leaves its label unchanged.
            if (images[i] == nullptr) continue;
            labels[i]->setPixmap(NNThumbnail(images[i], w, h));
            labels[i]->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
            labels[i]->adjustSize();
        }
    }
    // Hiding comes before the visibility rules below, so a widget in both places would end up as
    // those rules say.
    for (QWidget* widget : m_NNHiddenWidgets) widget->hide();
    // A neuron count above 0 is the test for an existing network. It enables reset, active and
    // add, and shows the intensity and protect controls.
    const bool network = MP_NN_GetNeuronCount() > 0;
    m_pNNResetButton->setEnabled(network);
    m_pNNActiveButton->setEnabled(network);
    m_pNNAddDatabaseButton->setEnabled(network);
    for (QWidget* widget : {static_cast<QWidget*>(m_pNNIntensitySlider), static_cast<QWidget*>(m_pNNProtectLabel),
                            static_cast<QWidget*>(m_pNNProtectComboBox)})
        widget->setVisible(network);
    // The folder can be chosen only while the first entry or none is selected. currentIndex is -1
    // for an empty combo box, which is why the test is <= 0.
    if (m_pNNComboBox != nullptr) m_pNNSetDatabaseFolderButton->setVisible(m_pNNComboBox->currentIndex() <= 0);
    // Rebuilt on each update so that the tip shows the database path in use now.
    m_pNNSetDatabaseFolderButton->setToolTip(QStringLiteral("<H4><p>") + tr("tooltip m_pNNSetDatabaseFolderButton") +
                                             QStringLiteral("<br/><br/>") + getNNDatabasePath() +
                                             QStringLiteral("</p></H4><p></p>"));
    // The longer side decides which steps fit. For a 200 x 150 image the steps 28, 56 and 113 are
    // below 200 and stay enabled, while 226 and 452 are disabled. A disabled button keeps its
    // check state, so its step can still be read.
    const int side = std::max(w, h);
    for (const SNNValue& v : kNNPrecisions)
        if (v.value != 9999) (this->*v.member)->setEnabled(PrecisionStep(v.value) < side);
    m_pNNExportButton->setEnabled(MP_NN_GetIterations() >= 1);
    // Comes last, after the buttons and thumbnails are up to date. Since most slots of the area go
    // through this method, they need no sync call of their own.
    syncAssistantSettings();
}

// ---- Option readers

int HDRPostProcessingDockWidget::getNNSourceBlockSize() const
{
    // The result when no size is checked. It differs from the 2 that ResetNN selects, so it only
    // matters if all size buttons are off, for example after loading such a project. With several
    // checked, the largest wins, because the table rises.
    int size = 4;
    for (const SNNSize& s : kNNSizes)
        if ((this->*s.member)->isChecked()) size = s.size;
    return size;
}

int HDRPostProcessingDockWidget::getNNDestBlockSize() const
{
    // Tests the largest size first, so with 2 and 3 both checked the result is 3. No checked
    // button counts as 1, the same as the first button.
    if (m_pNNDestSize3Button->isChecked()) return 3;
    return m_pNNDestSize2Button->isChecked() ? 2 : 1;
}

int HDRPostProcessingDockWidget::getNNPrecisionStep() const
{
    // The step that belongs to 40: sqrt(2) * 40 = 56.57, cut to 56. If several buttons are
    // checked, the last one in the table decides, so 40 and 160 together give 226.
    int step = 56;
    for (const SNNValue& v : kNNPrecisions)
        if ((this->*v.member)->isChecked()) step = PrecisionStep(v.value);
    return step;
}

int HDRPostProcessingDockWidget::getNNGridSize() const { return LastChecked(this, kNNGrids, 0); }
int HDRPostProcessingDockWidget::getNNFourierCount() const { return LastChecked(this, kNNFouriers, 0); }
// The fallback of 0 is also the value of m_pNNExtendedLayer2Button, so no checked button reads the
// same as that one.
int HDRPostProcessingDockWidget::getNNExtendedLayerType() const { return LastChecked(this, kNNExtended, 0); }

int HDRPostProcessingDockWidget::getNNAveragesFlags() const
{
    // Combines all checked buttons instead of choosing one; 0 means no averages. Checked R and GB
    // give 0x2 | 0x40 = 0x42.
    int flags = 0;
    for (const SNNValue& v : kNNAverages)
        if ((this->*v.member)->isChecked()) flags |= v.value;
    return flags;
}

unsigned long long HDRPostProcessingDockWidget::getNNConvolutionFlags() const
{
    // The bit numbers go up to 43, so both the word and the shifted 1 have to be 64 bits wide;
    // shifting a plain int that far is undefined. Blur1 and PoolingContour1 together give bits 0
    // and 32, which is 0x100000001. Some bits between the groups are not used by any button.
    unsigned long long flags = 0;
    for (const SNNValue& v : kNNConvolution)
        if ((this->*v.member)->isChecked()) flags |= 1ull << v.value;
    return flags;
}

float HDRPostProcessingDockWidget::getNNIntensity() const { return m_pNNIntensitySlider->valueRel(); }

// ---- Slots

// Drops the trainer's network, refreshes the area and renders without it.
void HDRPostProcessingDockWidget::nnDiscardAndRender()
{
    // Only the network is dropped. The option buttons keep what the user has just chosen, unlike
    // ResetNN, which sets them back as well.
    MP_NN_Reset();
    updateNNArea();
    assistantRender();
}

void HDRPostProcessingDockWidget::ResetNNButtonClicked()
{
    ResetNN();
    // The first entry is selected silently, so NNComboBoxChanged does not run in the middle of the
    // reset.
    if (m_pNNComboBox != nullptr) GUI::SetComboIndexSilent(m_pNNComboBox, 0, true);
    // ResetNN has already refreshed the area, but with the old combo index. The visibility of the
    // folder button depends on that index, so the area is refreshed again before the render.
    updateNNArea();
    assistantRender();
}

// Qt has already flipped the check state when clicked arrives, so the slot only refreshes and
// renders; the network and the options stay as they are.
void HDRPostProcessingDockWidget::ActiveNNButtonClicked()
{
    updateNNArea();
    assistantRender();
}

void HDRPostProcessingDockWidget::NNIntensitySliderChanged()
{
    updateNNArea();
    assistantRender();
}

// Takes the same path as the slider, because both only change how the existing network is applied
// and do not need it to be dropped.
void HDRPostProcessingDockWidget::NNProtectComboBoxChanged(int) { NNIntensitySliderChanged(); }

void HDRPostProcessingDockWidget::NNUpdateAutoButtonClicked()
{
    // Keeps one rule: saving images requires updating them. Switching save on switches the image
    // update on, and switching the update off switches save off. The other two changes need
    // nothing, and setChecked does not emit clicked, so the slot does not call itself.
    if (sender() == m_pNNAutoSaveImageButton && m_pNNAutoSaveImageButton->isChecked())
        m_pNNAutoUpdateImageButton->setChecked(true);
    if (sender() == m_pNNAutoUpdateImageButton && !m_pNNAutoUpdateImageButton->isChecked())
        m_pNNAutoSaveImageButton->setChecked(false);
}

void HDRPostProcessingDockWidget::NNIterButtonClicked()
{
    // Copies the number of the clicked button into the spin box, 25 for the Iter25 button, and
    // leaves the network alone. The box remains the place where the number is held.
    for (const SNNValue& v : kNNIterations)
        if (sender() == this->*v.member) GUI::SetDoubleValueSilent(m_pNNIterSpinBox, v.value, false);
}

void HDRPostProcessingDockWidget::NNSubdivideModeButtonClicked()
{
    // Makes the four modes exclusive. The result is not used: a change of mode neither drops the
    // network nor renders.
    assistants::CheckOnly(sender(), {m_pNNSubdivideMode1Button, m_pNNSubdivideMode2Button, m_pNNSubdivideMode3Button,
                                     m_pNNSubdivideMode4Button});
}

void HDRPostProcessingDockWidget::NNSizeButtonClicked()
{
    // Has to be found out before the check states are rewritten. Clicking size 3 while 2 is active
    // has already checked 3, so changed is true and the network is dropped. Clicking 3 again has
    // unchecked it, so changed is false; the next loop checks it again and the network is kept.
    bool changed = false;
    for (const SNNSize& s : kNNSizes)
        if (sender() == this->*s.member) changed = (this->*s.member)->isChecked();
    for (const SNNSize& s : kNNSizes) (this->*s.member)->setChecked(sender() == this->*s.member);
    if (changed) nnDiscardAndRender();
}

// Each click flips this option, so there is no unchanged case to filter out and the network is
// dropped every time.
void HDRPostProcessingDockWidget::NNSizeChannelButtonClicked() { nnDiscardAndRender(); }

void HDRPostProcessingDockWidget::NNPrecisionButtonClicked()
{
    // The network is dropped only if CheckOnly returns true; otherwise the click has no further
    // effect.
    if (assistants::CheckOnly(sender(), {m_pNNPrecision20Button, m_pNNPrecision40Button, m_pNNPrecision80Button,
                                         m_pNNPrecision160Button, m_pNNPrecision320Button, m_pNNPrecisionMaxButton}))
        nnDiscardAndRender();
}

void HDRPostProcessingDockWidget::NNDestSizeButtonClicked()
{
    // Handled like the precision choice: the output size is part of the network, so an existing
    // one is dropped after a change.
    if (assistants::CheckOnly(sender(), {m_pNNDestSize1Button, m_pNNDestSize2Button, m_pNNDestSize3Button}))
        nnDiscardAndRender();
}

void HDRPostProcessingDockWidget::NNExtendedLayerButtonClicked()
{
    // Exactly one type stays checked: clicking the active one, which Qt has just unchecked, checks
    // it again. An existing network is not dropped here.
    for (const SNNValue& v : kNNExtended) (this->*v.member)->setChecked(sender() == this->*v.member);
}

void HDRPostProcessingDockWidget::NNGridButtonClicked()
{
    // The clicked button is left as Qt set it and only the others are cleared. A second click on
    // the active size therefore switches the grid off, and getNNGridSize returns 0.
    for (const SNNValue& v : kNNGrids)
        if (sender() != this->*v.member) (this->*v.member)->setChecked(false);
}

void HDRPostProcessingDockWidget::NNFourierButtonClicked()
{
    // Follows the grid rule, so no Fourier option at all is a valid choice.
    for (const SNNValue& v : kNNFouriers)
        if (sender() != this->*v.member) (this->*v.member)->setChecked(false);
}

void HDRPostProcessingDockWidget::SaveNNSettings(QSettings* settings)
{
    // Writes the two grid fields, the iteration number, the subdivision count and the state of
    // each option button. The other four schedule fields and the intensity are not written here.
    // LoadNNSettings uses the same names, so a key has to change in both methods.
    const QDoubleSpinBox* first[2] = {m_pNNTrainImageGridSizeWidthSpinBox, m_pNNTrainImageGridSizeHeightSpinBox};
    settings->setValue(kNNPrefix + QStringLiteral("m_pNNTrainImageGridSizeWidthSpinBox"), first[0]->value());
    settings->setValue(kNNPrefix + QStringLiteral("m_pNNTrainImageGridSizeHeightSpinBox"), first[1]->value());
    settings->setValue(kNNPrefix + QStringLiteral("m_pNNIterSpinBox"), m_pNNIterSpinBox->value());
    // Writes unchecked buttons as well. A key that is present always replaces the state on
    // loading, whereas a missing one mostly leaves it alone.
    for (const SNNButtonKey& key : nnOptionButtons())
        settings->setValue(kNNPrefix + QLatin1String(key.name), (this->*key.member)->isChecked());
    settings->setValue(kNNPrefix + QStringLiteral("m_pNNSubdivideSpinBox"), m_pNNSubdivideSpinBox->value());
}

// Takes over what the project holds and leaves the rest as it is, so the result depends on the
// state before the call. Check states are set without clicked being emitted, so the network is not
// dropped, nothing is rendered and exclusive groups are not enforced; the readers then let the
// last checked button decide.
void HDRPostProcessingDockWidget::LoadNNSettings(QSettings* settings)
{
    const auto key = [](const char* name) { return kNNPrefix + QLatin1String(name); };
    // Reads an additional key for m_pNNExtendedLayer3Button. It has to come before the button
    // loop: if the button's own key exists too, that one is read later and wins.
    if (settings->contains(key("m_pNNSpecialExtendedButton")))
        m_pNNExtendedLayer3Button->setChecked(settings->value(key("m_pNNSpecialExtendedButton")).toBool());
    // The names are the keys SaveNNSettings writes. The iteration box is connected to
    // NNIterSpinboxUpdated, so loading a different number into it calls that slot.
    const struct {
        const char* name;
        QDoubleSpinBox* box;
    } fields[4] = {{"m_pNNTrainImageGridSizeWidthSpinBox", m_pNNTrainImageGridSizeWidthSpinBox},
                   {"m_pNNTrainImageGridSizeHeightSpinBox", m_pNNTrainImageGridSizeHeightSpinBox},
                   {"m_pNNIterSpinBox", m_pNNIterSpinBox},
                   {"m_pNNSubdivideSpinBox", m_pNNSubdivideSpinBox}};
    // A missing key keeps the box as it is, and SetSpinValue does the same for unusable text. A
    // stored 5000 iterations ends at the box's maximum of 1000.
    for (const auto& field : fields)
        if (settings->contains(key(field.name))) SetSpinValue(field.box, settings->value(key(field.name)));
    for (const SNNButtonKey& button : nnOptionButtons()) {
        QPushButton* b = this->*button.member;
        // The two check buttons belong to the network keys, read before the intensity.
        if (b == m_pNNCheckImprovementButton || b == m_pNNCheckOverfittingButton) continue;
        // With a key the stored state applies. Without one the entry's flag decides: a project
        // lacking "m_pNNConvolutionGradient1Button" unchecks that button, while one lacking
        // "m_pNNGrid2Button" leaves the grid button as it was.
        if (settings->contains(key(button.name)))
            b->setChecked(settings->value(key(button.name)).toBool());
        else if (button.uncheckWhenMissing)
            b->setChecked(false);
    }
}
