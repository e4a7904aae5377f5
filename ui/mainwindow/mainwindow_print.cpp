// The result image leaves the program without a file: printed on one page through the print dialog, or
// copied to the clipboard as the picture the central view shows.
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

#include "engine/core/services/display.h"
#include "gui/kit/buttons.h"
#include "gui/kit/dialogs.h"
#include "gui/kit/messages.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/mainwindow/threadsafepixmap.h"
#include "ui/presets/presetsdock.h"
#include "ui/preview/imagepreview.h"
#include "ui/preview/previewlabel.h"
#include "ui/progress/progress.h"

namespace {

constexpr int kPrintStage = 31;

HDRMainWindow::PrintDialogRunner& PrintRunner()
{
    static HDRMainWindow::PrintDialogRunner runner;
    return runner;
}

// Draws pixmap on the printer's page: scaled to the largest aspect-correct size of the painter's
// viewport, then shrunk to 90 % of it about its centre.
void DrawCentred(QPrinter& printer, const QPixmap& pixmap)
{
    QPainter painter(&printer);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QRect view = painter.viewport();
    // QRect's width and height count inclusively (right - left + 1).
    const QSize fitted = pixmap.size().scaled(view.width(), view.height(), Qt::KeepAspectRatio);
    const int sw = fitted.width();
    const int sh = fitted.height();
    painter.setViewport(view.x() + (view.width() - sw) / 2 + sw * 5 / 100,
                        view.y() + (view.height() - sh) / 2 + sh * 5 / 100, sw * 90 / 100, sh * 90 / 100);
    painter.setWindow(pixmap.rect());
    HDRProgressThread::postProgress(kPrintStage, 0.15f);
    painter.drawPixmap(0, 0, pixmap);
    HDRProgressThread::postProgress(kPrintStage, 0.95f);
}

}  // namespace

void HDRMainWindow::SetPrintDialogRunner(PrintDialogRunner runner) { PrintRunner() = std::move(runner); }

void HDRMainWindow::printResultImage()
{
    // The print shows the full-size result: preview mode is left for it and taken up again afterwards.
    QPushButton* modeButton = m_pImagePreview != nullptr ? m_pImagePreview->previewModeButton() : nullptr;
    const bool wasPreview = modeButton != nullptr && modeButton->isChecked();
    if (m_pImagePreview != nullptr) m_pImagePreview->saveViewState();
    if (wasPreview) togglePreviewModeButton();
    const bool withPresets = postProcessingAct->isChecked() && m_pPresetsDockWidget != nullptr;
    if (withPresets) m_pPresetsDockWidget->waitForPreviews();

    // The printer keeps its own resolution: the page's coordinates must be fine enough for the 5 % margins
    // and the centring to come out in integer arithmetic (at 2 dots per inch they vanish to 0).
    QPrinter printer(QPrinter::ScreenResolution);
    int width = 0, height = 0;
    const uint16_t* source = shownImageBuffer(width, height);
    if (width > height) printer.setPageOrientation(QPageLayout::Landscape);
    // A null image when there is nothing to print or no memory for it.
    QImage image = source != nullptr ? QImage(width, height, QImage::Format_ARGB32) : QImage();

    const bool accepted = PrintRunner() ? PrintRunner()(printer) : QPrintDialog(&printer).exec() == QDialog::Accepted;
    if (accepted) {
        if (!image.isNull()) {
            HDRProgressThread progress(1, 0);
            HDRProgressThread::registerStage(kPrintStage, false);
            HDRProgressThread::setTitle(QCoreApplication::translate("ProgressWindowTitle", "Druck wird vorbereitet"));
            HDRProgressThread::postProgress(kPrintStage, 0.0f);
            // ARGB32 rows are 4 x width bytes without padding: the engine fills them as one block.
            MP_ConvertRGB48ToARGB32(width, height, source, reinterpret_cast<uint32_t*>(image.bits()));
            HDRProgressThread::postProgress(kPrintStage, 0.05f);
            const CThreadSafePixmap pixmap(image);
            HDRProgressThread::postProgress(kPrintStage, 0.1f);
            DrawCentred(printer, pixmap.m_Pixmap);
            HDRProgressThread::postProgress(kPrintStage, 1.0f);
        } else {
            HDRMessageBox box(nullptr, QMessageBox::Warning, tr("Warnung"), tr("Nicht genug Arbeitsspeicher vorhanden."),
                              QString(), tr("Ok"));
            box.setStyleSheet(GUI::InformationBoxSheet());
            box.exec();
        }
    }

    image = QImage();
    if (wasPreview && !modeButton->isChecked()) togglePreviewModeButton();
    if (m_pImagePreview != nullptr) m_pImagePreview->restoreViewState();
    if (withPresets) m_pPresetsDockWidget->updatePresetPreviews(1);
}

void HDRMainWindow::clipboardResultImage()
{
    // The picture as last rendered for the screen: at preview size in preview mode.
    const QLabel* label = m_pImagePreview != nullptr ? m_pImagePreview->label() : nullptr;
    if (label == nullptr) return;
    QApplication::clipboard()->setPixmap(label->pixmap(), QClipboard::Clipboard);
}
