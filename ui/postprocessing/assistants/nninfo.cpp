// The information boxes of the network training area: one per group of controls, picked by the
// information button that was clicked. Showing a box changes nothing.
#include "gui/kit/dialogs.h"
#include "gui/kit/screen.h"
#include "ui/postprocessing/postprocessingdock.h"

// Pairs a pointer to a button member with the keys of its title and text and with a width flag.
// Pointers to members are used instead of the buttons themselves, so the table belongs to no
// particular dock and doesn't depend on the buttons existing when it is built. QT_TR_NOOP merely
// marks the keys for extraction; the translation happens at the click, in the language then
// active.
const std::vector<HDRPostProcessingDockWidget::SNNInfoTopic>& HDRPostProcessingDockWidget::nnInfoTopics()
{
    using D = HDRPostProcessingDockWidget;
    // The destination image shares the source image's text; the Fourier title key is spelt as the
    // translation files have it.
    static const std::vector<SNNInfoTopic> topics = {
        {&D::m_pNNInfoCheckButton, QT_TR_NOOP("NNInfoTitle AutoCheck"), QT_TR_NOOP("NNInfoText AutoCheck"), false},
        {&D::m_pNNInfoOriginalImageButton, QT_TR_NOOP("NNInfoTitle OriginalImage"),
         QT_TR_NOOP("NNInfoText OriginalImage"), true},
        {&D::m_pNNInfoDestinationImageButton, QT_TR_NOOP("NNInfoTitle DestinationImage"),
         QT_TR_NOOP("NNInfoText OriginalImage"), true},
        {&D::m_pNNInfoTrainImageGridSizeButton, QT_TR_NOOP("NNInfoTitle TrainImageGridSize"),
         QT_TR_NOOP("NNInfoText TrainImageGridSize"), true},
        {&D::m_pNNInfoIterButton, QT_TR_NOOP("NNInfoTitle Iter"), QT_TR_NOOP("NNInfoText Iter"), true},
        {&D::m_pNNInfoSubdivideModeButton, QT_TR_NOOP("NNInfoTitle Subdivide"), QT_TR_NOOP("NNInfoText Subdivide"),
         true},
        {&D::m_pNNInfoSizeButton, QT_TR_NOOP("NNInfoTitle Size"), QT_TR_NOOP("NNInfoText Size"), true},
        {&D::m_pNNInfoDestSizeButton, QT_TR_NOOP("NNInfoTitle DestSize"), QT_TR_NOOP("NNInfoText DestSize"), true},
        {&D::m_pNNInfoPrecisionButton, QT_TR_NOOP("NNInfoTitle Precision"), QT_TR_NOOP("NNInfoText Precision"), true},
        {&D::m_pNNInfoExtendedLayerButton, QT_TR_NOOP("NNInfoTitle LayerExtended"),
         QT_TR_NOOP("NNInfoText LayerExtended"), true},
        {&D::m_pNNInfoSpecialButton, QT_TR_NOOP("NNInfoTitle Special"), QT_TR_NOOP("NNInfoText Special"), true},
        {&D::m_pNNInfoConvolutionButton, QT_TR_NOOP("NNInfoTitle Convolution"), QT_TR_NOOP("NNInfoText Convolution"),
         true},
        {&D::m_pNNInfoAveragesButton, QT_TR_NOOP("NNInfoTitle Averages"), QT_TR_NOOP("NNInfoText Averages"), true},
        {&D::m_pNNInfoConvolutionTextureButton, QT_TR_NOOP("NNInfoTitle Textures"), QT_TR_NOOP("NNInfoText Textures"),
         true},
        {&D::m_pNNInfoConvolutionGradientButton, QT_TR_NOOP("NNInfoTitle Gradient"), QT_TR_NOOP("NNInfoText Gradient"),
         true},
        {&D::m_pNNInfoConvolutionPoolingContourButton, QT_TR_NOOP("NNInfoTitle PoolingContour"),
         QT_TR_NOOP("NNInfoText PoolingContour"), true},
        {&D::m_pNNInfoConvolutionPoolingScaleButton, QT_TR_NOOP("NNInfoTitle PoolingScale"),
         QT_TR_NOOP("NNInfoText PoolingScale"), true},
        {&D::m_pNNInfoGridButton, QT_TR_NOOP("NNInfoTitle Grid"), QT_TR_NOOP("NNInfoText Grid"), true},
        {&D::m_pNNInfoFourierButton, QT_TR_NOOP("NNInfoTitle Fourer"), QT_TR_NOOP("NNInfoText Fourier"), true},
    };
    // The table is a function-local static, built on the first call and kept until the program
    // ends, so the returned reference stays valid for callers.
    return topics;
}

// One slot serves the whole table: it asks Qt which object sent the signal and looks for the row
// whose member holds that pointer. A sender without a row opens no box.
void HDRPostProcessingDockWidget::NNInfoButtonClicked()
{
    const QObject* from = sender();
    // sender() is null when the slot is called directly and not through a signal. Leaving here
    // also keeps a button member that is still null from matching.
    if (from == nullptr) return;
    for (const SNNInfoTopic& topic : nnInfoTopics()) {
        if (from != this->*topic.button) continue;
        HDRMessageBox box(this, QMessageBox::Information, tr(topic.titleKey), tr(topic.textKey), QString(), tr("Ok"));
        const bool large = GUI::IsLargeScreen();
        // Example: a wide topic gets 900 on a large screen and 700 otherwise, a narrow one 800 or
        // 500. The width is applied to the OK button as its minimum, and that in turn stretches
        // the box around it.
        const int width = topic.wide ? (large ? 900 : 700) : (large ? 800 : 500);
        box.setStyleSheet(QStringLiteral("QPushButton{min-width:%1px; min-height: %2px}").arg(width).arg(large ? 30 : 20));
        // exec() blocks until the box is closed; the return then ends the search, so one click
        // shows one box.
        box.exec();
        return;
    }
}
