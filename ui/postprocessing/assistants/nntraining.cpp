// The training run: configures a network from the area's options when the trainer has none, keeps about a
// hundred weights per subdivision, then trains one iteration per call of the engine's training loop under a
// progress window that ESC or its Stop button cancels, with optional renders, area refreshes and a numbered
// image sequence after every iteration, and the improvement and overfitting stops.
#include <QApplication>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMessageBox>

#include <algorithm>
#include <cmath>

#include "engine/core/settings/calc.h"
#include "engine/core/settings/video.h"
#include "engine/ops/ai/network.h"
#include "gui/kit/buttons.h"
#include "gui/kit/dialogs.h"
#include "gui/kit/screen.h"
#include "model/model_services.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/options/optionswindow.h"
#include "ui/postprocessing/postprocessingdock.h"
#include "ui/presets/presetsdock.h"
#include "ui/preview/imagepreview.h"
#include "ui/progress/progress.h"
#include "ui/progress/progress_window.h"

namespace {

// The same number is used to register the stage, to post its first progress and in the call of the
// training loop, so the three have to stay in step.
constexpr int kTrainingStage = 48;  // CATEGORY_NNTRAINING

// ESC anywhere in the program while the run lives sets the engine's cancel flag.
class CEscapeCancels : public QObject {
public:
    // An event filter on the application object sees events before their receivers do, whichever
    // widget has the focus. It works for exactly the lifetime of this object, which is why the run
    // creates it in an inner block.
    CEscapeCancels() { qApp->installEventFilter(this); }
    ~CEscapeCancels() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The type is tested before the cast, as the cast is valid for key events alone. Returning
        // true swallows the key, so a window with its own ESC handling doesn't react as well.
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            MP_UI_SetCancelCalculation(1);
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

// Restarts the preset previews however the run ends.
struct SPreviewRestart {
    // Being a destructor, this also runs on the early return after a cancelled file dialog, not
    // just at the normal end.
    ~SPreviewRestart()
    {
        if (g_pPresetsDockWidget != nullptr) g_pPresetsDockWidget->updatePresetPreviews(1);
    }
};

// Shows a modal notice with a single button and returns once it is closed.
void NNNotice(QWidget* parent, const QString& title, const QString& text)
{
    HDRMessageBox box(parent, QMessageBox::Information, title, text, QString(), HDRPostProcessingDockWidget::tr("Ok"));
    box.setStyleSheet(QLatin1String(GUI::IsLargeScreen() ? "QPushButton{min-width:80px; min-height: 30px}"
                                                         : "QPushButton{min-width:50px; min-height: 20px}"));
    box.exec();
}

}  // namespace

// Builds the path of one picture of the sequence. Example: "/out/run.jpg" with iteration 7 becomes
// "/out/run_00007.jpg".
QString HDRPostProcessingDockWidget::nnFramePath(const QString& base, int iteration)
{
    // The number goes before the file name's extension; the folder is left as it is.
    const QFileInfo info(base);
    const QString name = info.fileName();
    // The dot is searched in the file name and not in the whole path, so a folder such as
    // "/out.v2/" can't be split by mistake.
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    // Five digits is a minimum width: 7 gives "_00007", while 123456 is written in full as
    // "_123456". The padding keeps names in order when sorted as text, up to 99999.
    const QString number = QStringLiteral("_%1").arg(iteration, 5, 10, QLatin1Char('0'));
    const QString folder = base.left(base.size() - name.size());
    // -1 means no extension and 0 a name that starts with its sole dot; in both cases the number
    // goes to the end, so ".run" becomes ".run_00007".
    if (dot <= 0) return folder + name + number;
    return folder + name.left(dot) + number + name.mid(dot);
}

// Runs on the calling thread from the checks to the final notice. The order is: images present,
// previews finished, target file chosen, network configured if there is none, subdivision limited,
// iterations, then flags and view put back.
void HDRPostProcessingDockWidget::TrainNNButtonClicked()
{
    const int w = MP_NN_GetTrainImageWidth(), h = MP_NN_GetTrainImageHeight();
    if (w < 1 || h < 1) {
        NNNotice(this, tr("NN keine Bilder geladen"),
                 tr("NN message Laden Sie zuerst Trainigsbilder ein um ein KI Netzwerk zu trainieren"));
        return;
    }
    // The previews are waited for before the engine is touched. The restart guard is created just
    // after, so leaving for lack of images neither waits for them nor restarts them.
    if (g_pPresetsDockWidget != nullptr) g_pPresetsDockWidget->waitForPreviews();
    const SPreviewRestart previews;

    // The image sequence, rendered at full size.
    QString sequence;
    HDRImagePreview* preview = g_pMainWindow != nullptr ? g_pMainWindow->imagePreview() : nullptr;
    bool previewSwitched = false;
    if (m_pNNAutoSaveImageButton->isChecked()) {
        const HDROptionsWindow* options = HDROptionsWindow::instance();
        const QString results = options != nullptr ? options->getResultsFolder() : QString();
        QString start = g_pMainWindow != nullptr ? g_pMainWindow->getLastDialogValue(QStringLiteral("lastDialogPath"))
                                                 : QString();
        // A results folder from the options wins over the last used dialog path. Accordingly the
        // chosen path is remembered further down just when no results folder is set.
        if (!results.isEmpty()) start = results;
        QString selected = QStringLiteral("Jpeg 8-Bit (*.jpg)");
        sequence = QFileDialog::getSaveFileName(this, tr("NN Bildsequenz speichern"),
                                                start + QLatin1Char('/') + tr("NN Bildsequenz"),
                                                QStringLiteral("TIF 8-Bit (*.tif);;Jpeg 8-Bit (*.jpg)"), &selected);
        // Cancelling the dialog gives up the run before the network, the preview mode or a flag
        // has been changed.
        if (sequence.isEmpty()) return;
        if (results.isEmpty() && g_pMainWindow != nullptr)
            g_pMainWindow->setLastDialogValue(sequence, QStringLiteral("lastDialogPath"), true);
        // The switch is recorded, so that the end of the run turns back what was changed here and
        // leaves a view that was already at full size alone.
        if (PreviewMode() && preview != nullptr) {
            preview->previewModeButton()->toggle();
            previewSwitched = true;
        }
    }

    // The options take effect here just for a network without neurons. An existing one keeps its
    // structure and goes on training with the weights it has. A new one starts with subdivision 1,
    // in the spin box and in the engine alike.
    if (MP_NN_GetNeuronCount() == 0) {
        const int size = getNNSourceBlockSize(), dest = getNNDestBlockSize();
        MP_NN_Configure(size, size, dest, dest, getNNPrecisionStep(), int(m_pNNSubdivideSpinBox->value()),
                        m_pNNSizeChannelButton->isChecked() ? 3 : 1, m_pNNDestChannelButton->isChecked() ? 3 : 1,
                        int(m_pNNTrainImageGridSizeWidthSpinBox->value()),
                        int(m_pNNTrainImageGridSizeHeightSpinBox->value()),
                        m_pNNSpecialPositionButton->isChecked() ? 1 : 0, getNNFourierCount(), getNNExtendedLayerType(),
                        m_pNNSpecialPermutationButton->isChecked() ? 1 : 0,
                        m_pNNSpecialContrastButton->isChecked() ? 1 : 0, getNNGridSize(), getNNAveragesFlags(),
                        getNNConvolutionFlags(), m_pNNConvolutionBlurChannelsButton->isChecked() ? 3 : 1, -1, -1, -1,
                        -1, -1, int(m_pNNRndSpinBox->value()));
        MP_NN_InitWeights();
        m_pNNSubdivideSpinBox->setValue(1);
        MP_NN_SetSubdivide(1);
    }
    // About a hundred weights per subdivision at least.
    const int subdivide = std::max(1, int(m_pNNSubdivideSpinBox->value()));
    const float weights = float(MP_NN_GetWeightCount());
    // Example: 1000 weights at subdivision 20 are 50 each, so the value drops to int(10 + 0.49) =
    // 10. Rounding may end slightly below a hundred: 260 weights give int(3.09) = 3, about 87
    // each. Very small networks would come out as 0 and are held at 1.
    if (weights / float(subdivide) < 100.0f) {
        const int floor = std::max(1, int(weights / 100.0f + 0.49f));
        m_pNNSubdivideSpinBox->setValue(floor);
        MP_NN_SetSubdivide(floor);
    }
    updateNNArea();

    int taskCount = 0;
    // The reasons are noted in the loop and reported after it, when the progress window is gone.
    bool improvementStop = false, overfitStop = false;
    {
        // The block ends the lives of the ESC filter and the progress object before the closing
        // render and the notices, so ESC works normally in those boxes again.
        HDRProgressThread progress(1, 0);
        HDRProgressThread::registerStage(kTrainingStage, false);
        HDRProgressThread::setTitle(tr("Train Neutral Network (ESC to cancel)"));
        HDRProgressThread::postProgress(kTrainingStage, 0.0f);
        if (progress.window() != nullptr) {
            QPushButton* stop = progress.window()->showAbortButton(false);
            // The button sets the same flag as ESC. It doesn't interrupt the loop itself; the flag
            // is tested after the training call.
            connect(stop, &QPushButton::clicked, this, [] { MP_UI_SetCancelCalculation(1); });
        }
        const CEscapeCancels escape;
        // The number of iterations is fixed here, while the learning values and check boxes below
        // are read afresh on every pass.
        const int N = int(m_pNNIterSpinBox->value());
        MP_UI_SetVerbose(0);
        for (int i = 0; i < N; ++i) {
            MP_UI_SetCalculationRunning(1);
            // a is the square root of the error before the pass and b the one after it; the
            // improvement check compares the two.
            const float a = std::sqrt(MP_NN_GetError());
            // Preparation is requested on the first pass, and on later ones when the image refresh
            // is on, because a render then runs between the passes.
            const int prepare = i == 0 || m_pNNAutoUpdateImageButton->isChecked() ? 1 : 0;
            // The returned task count goes into the next call. The last two arguments place this
            // pass within the whole run: with N = 4 and i = 2 it starts at 0.5 and covers 0.25.
            taskCount = MP_NN_Train(float(m_pNNEtaMulSpinBox->value()), float(m_pNNSAmpSpinBox->value()),
                                    float(m_pNNSLenSpinBox->value()), MP_NN_GetTrainSourceImage(),
                                    MP_NN_GetTrainDestImage(), w, h, kTrainingStage, 1, taskCount, prepare,
                                    float(i) / float(N), 1.0f / float(N));
            const float b = std::sqrt(MP_NN_GetError());
            // Lets repaints and other pending events through between passes. User input stays
            // queued, so no click can start another action from inside the loop at this point.
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            // Tested before the refresh and the saving, so a cancelled pass adds no picture to the
            // sequence.
            if (MP_UI_GetCancelCalculation() != 0) break;
            if (m_pNNAutoUpdateImageButton->isChecked()) {
                MP_UI_SetVideoProcessing(1);
                invalidateAndUpdate(true, true);
                MP_UI_SetVideoProcessing(0);
            }
            if (m_pNNAutoUpdateUIButton->isChecked()) updateNNArea();
            // The path was asked for before the run; switching the option on later therefore saves
            // nothing, while switching it off stops the saving. The number comes from the
            // network's iteration count and not from i.
            if (m_pNNAutoSaveImageButton->isChecked() && !sequence.isEmpty() && g_pMainWindow != nullptr) {
                int rw = 0, rh = 0;
                const uint16_t* result = g_pMainWindow->resultImageBuffer(rw, rh);
                if (result != nullptr && rw > 0 && rh > 0)
                    g_pMainWindow->saveImageFile(nnFramePath(sequence, MP_NN_GetIterations()), result, 100, false,
                                                 nullptr, rw, rh, QString(), nullptr);
            }
            const bool improvementOn = m_pNNCheckImprovementButton->isChecked();
            // The right side equals a - b, the gain of this pass; a pass that made the error
            // larger has a negative gain and stops too. The threshold shrinks with the
            // subdivision: 2e-6 at 1, but 2e-6 / 8 = 2.5e-7 at 4.
            if (improvementOn &&
                2e-6 / std::pow(double(MP_NN_GetSubdivide()), 1.5) > double((1.0f - b) - (1.0f - a))) {
                improvementStop = true;
                break;
            }
            if (m_pNNCheckOverfittingButton->isChecked()) {
                const float o0 = std::sqrt(MP_NN_GetErrorOverfit()), o1 = std::sqrt(MP_NN_GetErrorOverfitLast()),
                            o2 = std::sqrt(MP_NN_GetErrorOverfitLast2());
                // v is a negative tolerance that narrows as training goes on: -2e-5 after 1
                // iteration, -2e-6 after 10000. The run stops when the training error is below the
                // overfit error and the latter has risen by more than that tolerance twice in
                // succession, from o2 to o1 and from o1 to o0.
                const float v = -2e-5f / std::pow(float(std::max(1, MP_NN_GetIterations())), 0.25f);
                if ((1.0f - b) > (1.0f - o0) && v > (1.0f - o0) - (1.0f - o1) && v > (1.0f - o1) - (1.0f - o2)) {
                    overfitStop = true;
                    break;
                }
            }
        }
        // Reached after a break as well, so verbosity comes back on however the loop ended.
        MP_UI_SetVerbose(1);
    }
    // Cleared ahead of the closing render, so that a cancelled run leaves no pending cancel behind
    // for later calculations.
    MP_UI_SetCancelCalculation(0);
    MP_UI_SetCalculationRunning(0);
    // The current mode is tested again, as a toggle would otherwise switch the wrong way if
    // preview mode has already come back during the run.
    if (previewSwitched && preview != nullptr && !PreviewMode()) preview->previewModeButton()->toggle();
    invalidateAndUpdate(true, true);
    if (improvementStop)
        NNNotice(this, tr("NN Improvement check title"), tr("NN Improvement check information text"));
    else if (overfitStop)
        NNNotice(this, tr("NN Overfit check title"), tr("NN Overfit check information text"));
}
