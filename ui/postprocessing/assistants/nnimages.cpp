// The training pair of the network area: each image taken from the current picture, loaded from a file or
// saved, the two swapped, and both shown in the compare window. A network belongs to the pair it was
// trained on, so every change of the pair removes it.
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include <algorithm>
#include <cstring>
#include <new>
#include <utility>
#include <vector>

#include "engine/ops/ai/network.h"
#include "gui/base/program.h"
#include "gui/kit/dialogs.h"
#include "gui/kit/edits.h"
#include "gui/kit/messages.h"
#include "gui/kit/screen.h"
#include "model/loading/image_reading.h"
#include "model/loading/image_writer.h"
#include "ui/compare/comparewindow.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/options/optionswindow.h"
#include "ui/postprocessing/postprocessingdock.h"
#include "ui/presets/presetsdock.h"

namespace {

using D = HDRPostProcessingDockWidget;

void ImageNotice(D* dock, const QString& title, const QString& text)
{
    HDRMessageBox box(dock, QMessageBox::Information, title, text, QString(), HDRPostProcessingDockWidget::tr("Ok"));
    box.setStyleSheet(QLatin1String(GUI::IsLargeScreen() ? "QPushButton{min-width:80px; min-height: 30px}"
                                                         : "QPushButton{min-width:50px; min-height: 20px}"));
    box.exec();
}

// Writes through the main window when there is one, else directly with default format options. The
// pixels are 16-bit values, three per pixel.
bool WriteImage(const QString& path, const uint16_t* pixels, int w, int h)
{
    if (g_pMainWindow != nullptr)
        return g_pMainWindow->saveImageFile(path, pixels, 100, false, nullptr, w, h, QString(), nullptr);
    SImageWriteRequest request;
    request.path = path;
    request.pixels = pixels;
    request.width = w;
    request.height = h;
    return SaveImageFile(request, SFileFormatOptions());
}

// The start folder of the save dialogs: the results folder when one is set, else the dialog memory.
QString SaveStartFolder(QString* results)
{
    const HDROptionsWindow* options = HDROptionsWindow::instance();
    *results = options != nullptr ? options->getResultsFolder() : QString();
    // The results folder is both returned and left in *results. The caller reads the latter to
    // tell a configured folder from a remembered one.
    if (!results->isEmpty()) return *results;
    return g_pMainWindow != nullptr ? g_pMainWindow->getLastDialogValue(QStringLiteral("lastDialogPath")) : QString();
}

}  // namespace

// Every change of the pair ends here. Running previews are waited for before the picture is
// rendered again, and new previews are requested only after that render.
void HDRPostProcessingDockWidget::nnRefreshAfterImages()
{
    updateNNArea();
    if (g_pPresetsDockWidget != nullptr) g_pPresetsDockWidget->waitForPreviews();
    invalidateAndUpdate(true, true);
    if (g_pPresetsDockWidget != nullptr) g_pPresetsDockWidget->updatePresetPreviews(1);
}

// The chooser goes back to "none" together with the network, so it does not name an entry that is
// no longer loaded. The index is set without a signal, as the reset has already been done.
void HDRPostProcessingDockWidget::nnRemoveNetwork()
{
    ResetNN();
    if (m_pNNComboBox != nullptr) GUI::SetComboIndexSilent(m_pNNComboBox, 0, true);
}

// Loads one half of the pair, the source image when source is true and the destination image
// otherwise. Returns whether the image was taken over.
bool HDRPostProcessingDockWidget::loadNNTrainingImage(bool source, const QString& path)
{
    // The file is read whole before the pair changes: a file that is no image, a damaged one or one
    // beyond the loaders' size cap leaves the pair and the network as they were.
    int w = 0, h = 0;
    std::vector<uint16_t> pixels;
    // The order of the tests matters: the size is read only from an existing file, and w and h
    // mean something only after that call succeeded.
    bool read = !path.isEmpty() && QFileInfo(path).isFile() && GetImageFileSize(path, &w, &h) && w > 0 && h > 0;
    if (read) {
        try {
            // The factors are widened before multiplying, as the product can exceed an int. An
            // image of 6000 x 4000 needs 72,000,000 values, or 144 MB.
            pixels.resize(size_t(w) * size_t(h) * 3);
        } catch (const std::bad_alloc&) {
            // An image too large for memory is treated like an unreadable one and gets the same
            // notice.
            read = false;
        }
    }
    if (read) read = LoadImageToBuffer(path, w, h, pixels.data(), pixels.size(), nullptr, nullptr, false) == kLoadOk;
    if (!read) {
        ImageNotice(this, tr("NN keine gültige Bilddatei"), tr("NN message Datei konnte nicht als Bild erkannt werden"));
        return false;
    }
    // Both images share one size and are allocated together. Loading an image of another size
    // therefore discards the other half as well, while one of the same size leaves it as it is.
    if (MP_NN_GetTrainImageWidth() != w || MP_NN_GetTrainImageHeight() != h || MP_NN_GetTrainSourceImage() == nullptr) {
        MP_NN_FreeTrainImages();
        if (MP_NN_AllocTrainImages(w, h) != 0) return false;
    }
    if (MP_NN_GetNeuronCount() > 0) {
        ImageNotice(this, tr("NN Bilder laden entfernt das aktuelle neuronale Netzwerk"),
                    tr("NN message Bilder laden entfernt das aktuelle neuronale Netzwerk"));
        // Removed only once the new image has been read, so a failed read does not cost the user a
        // trained network.
        nnRemoveNetwork();
    }
    unsigned short* target = source ? MP_NN_GetTrainSourceImage() : MP_NN_GetTrainDestImage();
    // The buffer has the size of the image just read, because the pair was allocated anew if it
    // differed. At 100 x 50 this copies 15,000 values, 30,000 bytes.
    if (target != nullptr) std::memcpy(target, pixels.data(), pixels.size() * sizeof(uint16_t));
    return true;
}

void HDRPostProcessingDockWidget::LoadNNOriginalImageFromFilepath(const QString& path)
{
    // An empty path, as from a cancelled dialog, loads nothing, but the refresh below still runs.
    if (!path.isEmpty()) loadNNTrainingImage(true, path);
    nnRefreshAfterImages();
}

void HDRPostProcessingDockWidget::LoadNNDestinationImageFromFilepath(const QString& path)
{
    if (!path.isEmpty()) loadNNTrainingImage(false, path);
    nnRefreshAfterImages();
}

QString HDRPostProcessingDockWidget::nnOpenImageFile()
{
    // The main window's own dialog is preferred; Qt's plain file dialog serves when there is no
    // main window.
    if (g_pMainWindow != nullptr) return g_pMainWindow->getOpenImageFileName();
    return QFileDialog::getOpenFileName(this, tr("Bild einladen"));
}

void HDRPostProcessingDockWidget::LoadNNOriginalImageButtonClicked() { LoadNNOriginalImageFromFilepath(nnOpenImageFile()); }

void HDRPostProcessingDockWidget::LoadNNDestinationImageButtonClicked()
{
    LoadNNDestinationImageFromFilepath(nnOpenImageFile());
}

// Takes the current result by writing it to a file and loading that file, so the size handling,
// the notice and the removal of the network are those of any loaded image. The pair thus holds the
// values read back from the JPEG, not the exact 16-bit ones.
void HDRPostProcessingDockWidget::nnGetCurrentImage(bool source)
{
    int w = 0, h = 0;
    const uint16_t* current = g_pMainWindow != nullptr ? g_pMainWindow->resultImageBuffer(w, h) : nullptr;
    if (current == nullptr || w <= 0 || h <= 0) {
        ImageNotice(this, tr("NN kein aktuelles Bild"), tr("NN message Laden Sie zuerst ein Bild"));
        return;
    }
    // Both halves use the same file name. That works because loading copies the pixels into the
    // pair, so the file is no longer needed when the other half overwrites it.
    const QString path = Program::UserDataFolder() + QStringLiteral("nn_temp_img.jpg");
    QDir().mkpath(Program::UserDataFolder());
    WriteImage(path, current, w, h);
    if (source)
        LoadNNOriginalImageFromFilepath(path);
    else
        LoadNNDestinationImageFromFilepath(path);
}

void HDRPostProcessingDockWidget::GetNNOriginalImageButtonClicked() { nnGetCurrentImage(true); }

void HDRPostProcessingDockWidget::GetNNDestinationImageButtonClicked() { nnGetCurrentImage(false); }

void HDRPostProcessingDockWidget::NNExchangeImagesButtonClicked()
{
    unsigned short* a = MP_NN_GetTrainSourceImage();
    unsigned short* b = MP_NN_GetTrainDestImage();
    const int w = MP_NN_GetTrainImageWidth(), h = MP_NN_GetTrainImageHeight();
    if (a == nullptr || b == nullptr || w <= 0 || h <= 0) return;
    // Asks only when a network would be lost, and then also when there is no options object to say
    // otherwise.
    const bool ask = MP_NN_GetNeuronCount() > 0 &&
                     (GUI::MessageOptions() == nullptr || GUI::MessageOptions()->AlwaysShowSecurityQueries());
    if (ask) {
        HDRMessageBox box(this, QMessageBox::Question, tr("NN Trainingsbilder tauschen"),
                          tr("NN Das tauschen der Trianingsbilder setzt das aktuelle Netzwerk zurück. Fortfahren?"),
                          tr("Ja"), tr("Nein"));
        box.setStyleSheet(QLatin1String(GUI::IsLargeScreen() ? "QPushButton{min-width:110px; min-height: 30px}"
                                                             : "QPushButton{min-width:80px; min-height: 20px}"));
        box.exec();
        if (!box.isFirstButtonClicked()) return;
    }
    // Both images have the same size, so one count fits both. Swapping value by value needs no
    // second buffer and leaves the two image pointers valid.
    const size_t values = size_t(w) * size_t(h) * 3;
    for (size_t i = 0; i < values; ++i) std::swap(a[i], b[i]);
    // Comes after the question, so declining it leaves both the pair and the network untouched.
    nnRemoveNetwork();
    nnRefreshAfterImages();
}

void HDRPostProcessingDockWidget::nnSaveTrainingImage(bool source)
{
    const unsigned short* image = source ? MP_NN_GetTrainSourceImage() : MP_NN_GetTrainDestImage();
    const int w = MP_NN_GetTrainImageWidth(), h = MP_NN_GetTrainImageHeight();
    if (image == nullptr || w <= 0 || h <= 0) return;
    QString results;
    const QString start = SaveStartFolder(&results);
    // Preselects the first format. Only the path is passed on to the writer, not the chosen
    // filter, so the extension carries the choice: the list offers ".tif" for 8 bits and ".tiff"
    // for 16.
    QString selected = QStringLiteral("TIF 8-Bit (*.tif)");
    const QString path = QFileDialog::getSaveFileName(
        this, source ? tr("NN Vorher Bild speichern") : tr("NN Nachher Bild speichern"),
        start + QLatin1Char('/') + (source ? tr("NN Vorher Bild") : tr("NN Nachher Bild")),
        QStringLiteral("TIF 8-Bit (*.tif);;Jpeg 8-Bit (*.jpg);;TIFF 16-Bit (*.tiff);;PNG 16-Bit (*.png)"), &selected);
    if (path.isEmpty()) return;
    // The folder is remembered only when no results folder is set; with one, the next dialog
    // starts there anyway.
    if (results.isEmpty() && g_pMainWindow != nullptr)
        g_pMainWindow->setLastDialogValue(path, QStringLiteral("lastDialogPath"), true);
    WriteImage(path, image, w, h);
}

void HDRPostProcessingDockWidget::SaveNNOriginalImageButtonClicked() { nnSaveTrainingImage(true); }

void HDRPostProcessingDockWidget::SaveNNDestinationImageButtonClicked() { nnSaveTrainingImage(false); }

void HDRPostProcessingDockWidget::CompareNNTrainImagesButtonClicked()
{
    const unsigned short* a = MP_NN_GetTrainSourceImage();
    const unsigned short* b = MP_NN_GetTrainDestImage();
    const int w = MP_NN_GetTrainImageWidth(), h = MP_NN_GetTrainImageHeight();
    if (a == nullptr || b == nullptr || w <= 0 || h <= 0) return;
    if (g_pMainWindow == nullptr || g_pMainWindow->compareWindow() == nullptr) return;
    // The compare data below takes bare pointers into these strings. They must be named variables
    // that stay unchanged until Show returns; temporaries would leave the pointers dangling.
    const QString title = tr("NN Trainingsbilder Vergleichsansicht");
    const QString before = tr("NN Trainingsbild Vorher"), after = tr("NN Trainingsbild Nachher");
    SSRCompareData data;
    data.title = reinterpret_cast<const char16_t*>(title.utf16());
    data.originalCaption = reinterpret_cast<const char16_t*>(before.utf16());
    data.processedCaption = reinterpret_cast<const char16_t*>(after.utf16());
    // The trainer's own buffers are handed over without a copy here, and both sides get the same
    // size, as the pair always shares one.
    data.original = a;
    data.originalWidth = w;
    data.originalHeight = h;
    data.processed = b;
    data.processedWidth = w;
    data.processedHeight = h;
    data.displayMode = 0;
    data.startCentreX = data.startCentreY = 0.5f;
    g_pMainWindow->compareWindow()->Show(data);
}
