// Commands that change or export the whole series: the geometry commands (mirror, flip, quarter turns
// and crop, applied to every exposure and to the selective painter's paint data in one step) and the
// bracketed exposure series made from the current image.
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QSignalBlocker>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "engine/core/params.h"
#include "engine/core/settings/calc.h"
#include "engine/core/settings/image.h"
#include "engine/core/settings/record.h"
#include "gui/kit/dialogs.h"
#include "gui/kit/hdrslider.h"
#include "gui/kit/messages.h"
#include "model/loading/crop_compose.h"
#include "model/model_services.h"
#include "model/series.h"
#include "ui/hdroperator/hdroperatordock.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/mainwindow/questionbox.h"
#include "ui/mainwindow/seriescommands.h"
#include "ui/options/optionswindow.h"
#include "ui/painters/painters.h"
#include "ui/presets/presetsdock.h"
#include "ui/preview/imagepreview.h"
#include "ui/progress/progress.h"

namespace {

// Smallest side of a crop in pixels, for width and height alike. The test against it is strict:
// 500 passes, 499 counts as too small.
constexpr int kMinimumCrop = 500;

// One row holds all that differs between the turn commands. The two member pointers sit side by
// side because the images and the painter's masks must get the same operation, or the paint would
// no longer lie where it was applied.
struct STurn {
    bool refusedAsPlugin;  // changes the image size: not in filter plug-in mode
    int stage;
    const char* title;
    const char* counter;
    int (CExposureSeries::*series)();
    void (CSelectivePainter::*painter)();
};
// The position of a row is its command number: 0 mirror, 1 flip, 2 left turn, 3 right turn. The
// four public commands pass these numbers as literals, so reordering the rows means changing them
// as well.
const STurn kTurns[4] = {
    {false, 26, "Bilddaten werden gespiegelt", "m_iHMirrorClicked", &CExposureSeries::Mirror,
     &CSelectivePainter::PerformMirror},
    {false, 26, "Bilddaten werden gespiegelt", "m_iVMirrorClicked", &CExposureSeries::Flip,
     &CSelectivePainter::PerformFlip},
    {true, 25, "Bilddaten werden gedreht", "m_iRotateLeftClicked", &CExposureSeries::RotateLeft,
     &CSelectivePainter::PerformRotateLeft},
    {true, 25, "Bilddaten werden gedreht", "m_iRotateRightClicked", &CExposureSeries::RotateRight,
     &CSelectivePainter::PerformRotateRight},
};

}  // namespace

// ---- Geometry

void HDRMainWindow::Mirror() { runTurnCommand(0); }
void HDRMainWindow::Flip() { runTurnCommand(1); }
void HDRMainWindow::RotateLeft() { runTurnCommand(2); }
void HDRMainWindow::RotateRight() { runTurnCommand(3); }

// The command indexes kTurns directly and must lie between 0 and 3. A refused turn returns before
// it is counted. Series and painter are both optional: whichever exists is changed, and
// geometryClicked runs in either case.
void HDRMainWindow::runTurnCommand(int command)
{
    const STurn& turn = kTurns[command];
    if (turn.refusedAsPlugin && isFilterPluginMode()) {
        showFilterPluginModeInfo(0);
        return;
    }
    // Preset previews still in work are waited for before the pixel data changes underneath them.
    if (postProcessingAct->isChecked() && m_pPresetsDockWidget != nullptr) m_pPresetsDockWidget->waitForPreviews();
    {
        HDRProgressThread progress(1, 0);
        HDRProgressThread::registerStage(turn.stage, false);
        HDRProgressThread::setTitle(tr(turn.title));
        HDRProgressThread::postProgress(turn.stage, 0.01f);
        countUse(turn.counter);
        if (m_pExposureSeries != nullptr && m_pExposureSeries->Count() > 0) (m_pExposureSeries->*turn.series)();
        HDRProgressThread::postProgress(turn.stage, 0.5f);
        if (m_pSelectivePainter != nullptr) (m_pSelectivePainter->*turn.painter)();
        HDRProgressThread::postProgress(turn.stage, 1.0f);
    }
    // Stands outside the block, so the progress object is already gone when the window reacts to
    // the new geometry.
    geometryClicked();
}

// Returns 0 when the crop meets the minimum size, -9 when it was too small and -2 when crop data
// or series is missing. With -9 the coordinates are the widened ones and can be used; with -2 they
// are only a placeholder square from 0 to 500. Each output pointer may be null.
int HDRMainWindow::CalcCropRectCoordsFromCropData(const SCropData* crop, qint32* x0, qint32* x1, qint32* y0,
                                                  qint32* y1)
{
    const auto write = [&](int left, int right, int top, int bottom) {
        if (x0 != nullptr) *x0 = left;
        if (x1 != nullptr) *x1 = right;
        if (y0 != nullptr) *y0 = top;
        if (y1 != nullptr) *y1 = bottom;
    };
    if (crop == nullptr || m_pExposureSeries == nullptr) {
        write(0, kMinimumCrop, 0, kMinimumCrop);
        return -2;
    }
    const int w = m_pExposureSeries->m_iWidth, h = m_pExposureSeries->m_iHeight;
    const SCropRect rect = CalcCropPixelRect(*crop, w, h);
    int left = std::max(0, rect.left), right = std::min(w, rect.right);
    int top = std::max(0, rect.top), bottom = std::min(h, rect.bottom);
    // Judged after clamping but before widening, because the widened rectangle no longer shows the
    // shortfall. A crop from -20 to 430 is clamped to 0 to 430; its width of 430 is below 500,
    // which gives -9.
    const int result = (right - left < kMinimumCrop || bottom - top < kMinimumCrop) ? -9 : 0;
    // Grows about the centre until an edge is met, then on the other side only; a picture smaller than
    // the minimum gives its whole width or height.
    CExposureSeries::WidenCropRectangle(left, top, right, bottom, w, h);
    write(left, right, top, bottom);
    return result;
}

void HDRMainWindow::CropExposureSeriesFromCropData(const SCropData* crop)
{
    if (crop == nullptr || m_pExposureSeries == nullptr) return;
    qint32 x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    const int result = CalcCropRectCoordsFromCropData(crop, &x0, &x1, &y0, &y1);
    std::printf("Crop to (%d,%d) - (%d,%d) \r\n", x0, y0, x1, y1);
    if (result == -2) return;
    if (result == -9) {
        QString text = tr("Gewählter Ausschnitt unterschreitet die Mindestgröße. Ausschnitt wird anpasst");
        // QString::arg complains at run time when the text has no place marker. The German text
        // has none, but a translation may name the minimum size.
        if (text.contains(QLatin1String("%1"))) text = text.arg(kMinimumCrop);
        GUI::Warning(this, tr("Warnung"), text, tr("Ok"));
    }
    // A crop that was too small arrives here too: the warning only informs, and the widened
    // rectangle is used.
    m_pExposureSeries->Resize(x0, y0, x1, y1, true);
    m_pExposureSeries->UpdateSyntheticExposures();
    if (m_pImagePreview != nullptr) m_pImagePreview->hidePreviewModeButton();
}

void HDRMainWindow::OnImageCrop()
{
    if (isFilterPluginMode()) {
        showFilterPluginModeInfo(0);
        return;
    }
    countUse("m_iOriginalImageCropOpened");
    // Evaluated once, so the cancel branch below refreshes the previews exactly when they were
    // waited for here.
    const bool presets = postProcessingAct->isChecked() && m_pPresetsDockWidget != nullptr;
    if (presets) m_pPresetsDockWidget->waitForPreviews();
    SCropData crop;
    // Starts as cancelled, so that with neither a chooser nor a crop window the command ends
    // without touching the data.
    bool cancelled = true;
    if (m_CropChooser)
        cancelled = m_CropChooser(crop);
    else if (m_pCropWindow != nullptr)
        cancelled = m_pCropWindow->Show(1, &crop);
    if (cancelled) {
        // A cancelled crop does not reach geometryClicked, so the previews are brought up to date
        // here.
        if (presets) m_pPresetsDockWidget->updatePresetPreviews(1);
        return;
    }
    {
        HDRProgressThread progress(1, 0);
        HDRProgressThread::registerStage(24, false);
        HDRProgressThread::setTitle(tr("Bilddaten werden zugeschnitten"));
        HDRProgressThread::postProgress(24, 0.0f);
        qint32 x0 = 0, x1 = 0, y0 = 0, y1 = 0;
        // Must come before the crop, which changes the series size the coordinates refer to.
        // CropExposureSeriesFromCropData repeats the calculation on the still unchanged series, so
        // images and masks get the same rectangle. It also shows the size warning, which is why
        // the result is ignored here.
        CalcCropRectCoordsFromCropData(&crop, &x0, &x1, &y0, &y1);
        // The rectangle is in pixels of the series before the crop; the painter scales it to its masks.
        const int seriesWidth = m_pExposureSeries != nullptr ? m_pExposureSeries->m_iWidth : 0;
        const int seriesHeight = m_pExposureSeries != nullptr ? m_pExposureSeries->m_iHeight : 0;
        HDRProgressThread::postProgress(24, 0.01f);
        CropExposureSeriesFromCropData(&crop);
        HDRProgressThread::postProgress(24, 0.5f);
        if (m_pSelectivePainter != nullptr) m_pSelectivePainter->PerformCrop(x0, y0, x1, y1, seriesWidth, seriesHeight);
        HDRProgressThread::postProgress(24, 1.0f);
    }
    geometryClicked();
}

// ---- Exposure series from one image

void HDRMainWindow::createExposureSeries(QString path)
{
    // Without a series there is no image to bracket.
    if (m_pExposureSeries == nullptr || m_pExposureSeries->Count() == 0) return;

    // Both lists run parallel to the button texts of the questions below: "Fünf" has index 1 and
    // gives 5 images, "(-4 .. 0 EV .. +4)" has index 2 and gives a range of 4. A new button needs
    // its value at the same position.
    static const int kCounts[] = {3, 5, 7, 9, 11};
    static const int kRanges[] = {1, 2, 4, 6};
    const int count = AskSeriesQuestion(
        this, {QMessageBox::Question, "Belichtungsreihe erzeugen", "Wie viele Belichtungen soll die Belichtungsreihe beinhalten?",
               {"Drei", "Fünf", "Sieben", "Neun", "Elf"}, -1, 120, 30, "Abbrechen", false, 360});
    // Leaving one of the three questions ends the command before slider, preview mode or view
    // state are touched, so nothing has to be restored.
    if (count < 0) return;
    const int range = AskSeriesQuestion(
        this, {QMessageBox::Question, "Belichtungsreihe erzeugen",
               "Welchen Belichtungsumfang soll die erzeugte Belichtungsreihe haben?",
               {"(-1 .. 0 EV .. +1)", "(-2 .. 0 EV .. +2)", "(-4 .. 0 EV .. +4)", "(-6 .. 0 EV .. +6)"}, -1, 160, 30,
               "Abbrechen", false, 425});
    if (range < 0) return;
    const int method = AskSeriesQuestion(
        this, {QMessageBox::Question, "Belichtungsreihe erzeugen", "Welches Verfahren soll verwendet werden?",
               {"Belichtung (EV)", "Gamma Korrektur"}, -1, 160, 30, "Abbrechen", false, 255});
    if (method < 0) return;
    const int n = kCounts[count];
    const int rangeEV = kRanges[range];
    const bool gammaMethod = method == 1;

    if (path.isEmpty()) {
        const QString proposed = proposedSeriesPath();
        if (m_SeriesFileChooser) {
            path = m_SeriesFileChooser(proposed);
        } else {
            QString selected = QStringLiteral("TIFF 16-Bit (*.tiff)");
            path = QFileDialog::getSaveFileName(this, tr("Belichtungsreihe exportieren"), proposed,
                                                QStringLiteral("Jpeg 8-Bit (*.jpg);;TIF 8-Bit (*.tif);;Webp 8-Bit (*.webp);;TIFF 16-Bit (*.tiff)"),
                                                &selected);
        }
        if (!path.isEmpty() && !hasResultsFolder()) setLastDialogValue(path, QStringLiteral("lastDialogPath"), true);
        if (path.isEmpty()) return;
    }

    // The image writer reads the compression slider's fraction when it writes a 32-bit merge result:
    // each image gets its place in the series there, set without a signal, and the slider comes back.
    HDRSlider* compression = m_pHDROperatorDock != nullptr ? m_pHDROperatorDock->m_pSigmoidSlider : nullptr;
    const float compressionWas = compression != nullptr ? compression->valueRel() : 0.0f;
    const auto setCompression = [compression](float fraction) {
        if (compression == nullptr) return;
        const QSignalBlocker quiet(compression);
        compression->setValueRel(fraction);
    };
    if (m_pImagePreview != nullptr) m_pImagePreview->saveViewState();
    bool toggled = false;
    // A reduced preview is switched off for the export. The flag makes sure that the toggle at the
    // end only undoes one made here.
    if (PreviewMode() && MP_UI_GetScalingFactor() < 1.0f) {
        togglePreviewModeButton();
        toggled = true;
    }
    QStringList written;
    bool outOfMemory = false;
    {
        HDRProgressThread progress(1, 0);
        HDRProgressThread::registerStage(18, true);
        HDRProgressThread::setTitle(QCoreApplication::translate("ProgressWindowTitle", "Belichtungsreihe erzeugen"));
        HDRProgressThread::postMessage(18, tr("Belichtungsreihe wird erzeugt."), 0, 0.0f);
        // The merged image in the exposure view, else the rendered result when it has the series' size.
        int w = 0, h = 0;
        uint16_t* source = seriesImageBuffer(w, h);
        int rw = 0, rh = 0;
        // The size check matters because w and h stay those of the series buffer and are used for
        // the working buffer and for each calculation, whichever source is chosen. A result of
        // another size would be read with wrong row lengths.
        uint16_t* result = exposureDockShown() ? nullptr : resultImageBuffer(rw, rh);
        if (result != nullptr && rw == w && rh == h) source = result;
        uint16_t* work = source != nullptr ? AllocPixels(w, h, 3) : nullptr;
        // Without the working buffer nothing is written: n copies of the unchanged image would look like
        // a series and are none.
        outOfMemory = source != nullptr && work == nullptr;
        std::vector<uint16_t> table(gammaMethod && work != nullptr ? 65536 : 0);
        // Each round computes from the unchanged source into the working buffer, so the changes do
        // not add up from image to image. Without a source the loop is not entered and the list of
        // files stays empty.
        for (int i = 0; work != nullptr && i < n; ++i) {
            const QString file = series_commands::SeriesFileName(path, i);
            // For n = 5 the fractions are 0, 0.25, 0.5, 0.75 and 1.
            setCompression(n > 1 ? float(i) / float(n - 1) : 0.0f);
            if (gammaMethod) {
                const float gamma = series_commands::SeriesGamma(n, rangeEV, i);
                std::printf("Creating Gamma: %f \r\n", double(gamma));
                series_commands::BuildGammaTable(gamma, table.data());
                series_commands::ApplyChannelTable(table.data(), source, work, w, h);
            } else {
                const float ev = series_commands::SeriesExposureValue(n, rangeEV, i);
                const float v = series_commands::SeriesExposureControl(n, rangeEV, i);
                std::printf("Creating EV: %f -> param: %f \r\n", double(ev), double(v));
                // Set up afresh for each image; within one series only v differs.
                MP_Params params;
                InitModelParams(params, MP_UI_CalcFitRatio(m_pExposureSeries->m_iWidth, m_pExposureSeries->m_iHeight, w, h));
                params.p[0][0] = v;
                params.p[1][0] = 0.5f;
                SetPlainLayer(params, 2);
                KernelRunner().Run("MP_calcPixelExposureValue", w, h, source, work, 6, 6, &params, -1, 0.0f, 0.0f,
                                   true, true);
            }
            // A file that could not be saved is left out of the list but does not stop the
            // remaining ones.
            if (saveImageFile(file, work, 100, false, nullptr, w, h, QString(), nullptr))
                written << QDir::toNativeSeparators(file);
            std::printf("Exportiere %s\n", qUtf8Printable(file));
            HDRProgressThread::postProgress(18, float(i + 1) / float(n));
        }
        FreePixels(work);
        HDRProgressThread::postProgress(18, 1.0f);
        if (outOfMemory) IExposure::ReportOutOfMemory();
    }
    // The preparations are undone in reverse order: slider, preview mode, view state. This has to
    // happen before the return below, which the failure cases take as well.
    setCompression(compressionWas);
    if (toggled) togglePreviewModeButton();
    if (m_pImagePreview != nullptr) m_pImagePreview->restoreViewState();
    if (outOfMemory || written.isEmpty()) return;

    HDRMessageBox box(this, QMessageBox::Question, tr("Automatisch öffnen"),
                      tr("Soll die erzeugte Belichtungsreihe in Ihrem externen Editor geöffnet werden?"), tr("Ja"),
                      tr("Nein"));
    box.setStyleSheet(GUI::QuestionBoxSheet());
    box.exec();
    if (!box.isFirstButtonClicked() || m_pOptionsWindow == nullptr) return;
    QString editor = m_pOptionsWindow->selectedExternalEditorPath();
    // Without a configured editor the selection in the options window is run once. The path is
    // then read again and may still be empty, which the check below catches.
    if (editor.isEmpty()) {
        m_pOptionsWindow->selectExternalClicked();
        m_pOptionsWindow->applyClicked();
        editor = m_pOptionsWindow->selectedExternalEditorPath();
    }
    const QFileInfo program(editor);
    // A stored path may point to a program that has since been removed, so it must name an
    // existing executable file. The use is counted after this check, and a series that is not
    // opened in an editor does not count.
    if (editor.isEmpty() || !program.isFile() || !program.isExecutable()) return;
    countUse("m_iExposureSeriesExported");
    // Each file is its own argument: no shell sees the names.
    startExternalProgram(QDir::toNativeSeparators(program.absoluteFilePath()), written);
}
