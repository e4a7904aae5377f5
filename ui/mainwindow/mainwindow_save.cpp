// Saving the result: the save dialog with the remembered format and folder, the full-size question of
// preview mode, the choice between the merged series image and the rendered result, and the writer.
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QRegularExpression>
#include <algorithm>

#include "engine/core/services/hdrmerge32.h"
#include "engine/core/settings/image.h"
#include "engine/core/settings/video.h"
#include "gui/base/progress_report.h"
#include "gui/kit/dialogs.h"
#include "gui/kit/screen.h"
#include "gui/kit/buttons.h"
#include "gui/kit/messages.h"
#include "model/loading/dialog_memory.h"
#include "model/model_services.h"
#include "model/postprocessing/postprocessing.h"
#include "model/postprocessing/render.h"
#include "model/series.h"
#include "ui/exposure/exposuredock.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/options/optionswindow.h"
#include "ui/presets/presetsdock.h"
#include "ui/preview/imagepreview.h"
#include "ui/progress/progress.h"
#include "ui/statistics/statistic.h"
#include "ui/tools/cropsubtitle.h"
#include "ui/postprocessing/postprocessingdock.h"

namespace mainwindow_save {

constexpr int kResultsFolder = 3;

// The first "*.ext" of a dialog filter such as "TIFF 16-Bit (*.tiff)": ".tiff"; empty without one.
QString FirstEndingOfFilter(const QString& filter)
{
    static const QRegularExpression pattern(QStringLiteral("\\*(\\.[A-Za-z0-9]+)"));
    const QRegularExpressionMatch m = pattern.match(filter);
    return m.hasMatch() ? m.captured(1) : QString();
}

// The path as the writer reads it: a name typed without an ending gets the selected filter's, so it is
// written in that format, and ".tif" under the 32-bit TIFF filter becomes the writer's ".tif32" (which
// it writes as ".tif").
QString PathForFilter(const QString& path, const QString& filter)
{
    if (path.isEmpty()) return path;
    if (QFileInfo(path).suffix().isEmpty()) return path + FirstEndingOfFilter(filter);
    if (FirstEndingOfFilter(filter) == QLatin1String(".tif32") && path.endsWith(QLatin1String(".tif"), Qt::CaseInsensitive))
        return path + QStringLiteral("32");
    return path;
}

// Appended to a proposal taken from the source files' names, so that pressing Save at once never names a
// source: "photo.jpg" gives "photo_quorrel.jpg".
const QString kResultSuffix = QStringLiteral("_quorrel");

bool SamePath(const QString& a, const QString& b)
{
    const QFileInfo first(a), second(b);
    const QString ca = first.canonicalFilePath(), cb = second.canonicalFilePath();
    if (!ca.isEmpty() && !cb.isEmpty()) return ca == cb;
    return QDir::cleanPath(first.absoluteFilePath()) == QDir::cleanPath(second.absoluteFilePath());
}

// Resumes the preset previews that a save paused.
struct PreviewsResumed {
    HDRMainWindow* window;
    ~PreviewsResumed() { window->resumePresetPreviews(); }
};

}  // namespace mainwindow_save

QString HDRMainWindow::saveImageFilter() const
{
    // While a bracket is loaded its radiance can be written: the 32-bit formats follow the others.
    if (m_pExposureSeries != nullptr && m_pExposureSeries->Count() > 1)
        return m_strSaveImageFilter + QStringLiteral(";;") + m_strSaveHDRImageFilter;
    return m_strSaveImageFilter;
}

QString HDRMainWindow::savePathForFilter(const QString& path, const QString& filter)
{
    return mainwindow_save::PathForFilter(path, filter);
}


bool HDRMainWindow::seriesFusion(FIBITMAP* floatBitmap) const
{
    // The series' radiance merge at the current mode's size: the same step as every 32-bit result.
    return m_pExposureSeries != nullptr && m_pExposureSeries->MergeRadiance(floatBitmap);
}

bool HDRMainWindow::saveImageFile(const QString& path, const uint16_t* pixels, int quality, bool fromSeries,
                                  const float* preparedFloat, int width, int height, const QString& sourcePath,
                                  const SCropData* crop)
{
    SImageWriteRequest request;
    request.path = path;
    request.pixels = pixels;
    request.width = width;
    request.height = height;
    request.quality = quality;
    request.fromSeries = fromSeries;
    request.preparedFloat = preparedFloat;
    request.sourcePath = sourcePath;
    request.crop = crop;
    request.painter = &crop_window::PaintSubtitle;
    request.fusion = [this](FIBITMAP* bitmap) { return seriesFusion(bitmap); };
    return SaveImageFile(request, fileFormatOptions());
}

SFileFormatOptions HDRMainWindow::fileFormatOptions() const
{
    return m_pOptionsWindow != nullptr ? m_pOptionsWindow->fileFormatOptions() : SFileFormatOptions();
}

bool HDRMainWindow::saveFloatImageFile(const QString& path, int width, int height, FIBITMAP* bitmap)
{
    return SaveFloatImageFile(path, width, height, bitmap);
}

QString HDRMainWindow::resultNameProposal() const
{
    QString name = m_pExposureSeries != nullptr ? m_pExposureSeries->CommonFileName(30) : QString();
    if (!name.isEmpty()) name += mainwindow_save::kResultSuffix;
    if (!m_strVideoFilePath.isEmpty()) name = tr("Videoframe") + QStringLiteral("_%1").arg(MP_UI_GetVideoFrameNumber());
    if (name.isEmpty()) name = tr("MyImage");
    return name;
}

void HDRMainWindow::saveResultImage(const QString& filePath, bool sendTo) { saveResultImageTo(filePath, sendTo); }

QStringList HDRMainWindow::openSourcePaths() const
{
    QStringList paths;
    if (m_pExposureSeries != nullptr)
        for (int i = 0; i < m_pExposureSeries->Count(); ++i)
            if (const CExposure* e = m_pExposureSeries->Exposure(i); e != nullptr && !e->GetFilePath().isEmpty())
                paths << e->GetFilePath();
    if (!m_strVideoFilePath.isEmpty()) paths << m_strVideoFilePath;
    return paths;
}

QString HDRMainWindow::askResultImagePath(QString* selectedFilter)
{
    // The dialog's own replace check sees the name as typed, before any ending is added, so a bare "photo"
    // would pass it and then be written over "photo.jpg". The checks are made here instead, on the name as
    // it will be written; a "no" opens the dialog again on that name.
    // The 32-bit TIFF filter's first ending is the writer's ".tif32"; the name shows the ".tif" it gets.
    QString ending = mainwindow_save::FirstEndingOfFilter(*selectedFilter);
    if (ending == QLatin1String(".tif32")) ending = QStringLiteral(".tif");
    QString proposal = resultsStartFolder() + QLatin1Char('/') + resultNameProposal() + ending;
    const QStringList sources = openSourcePaths();
    for (;;) {
        QString path = QFileDialog::getSaveFileName(this, tr("Ergebnisbild speichern"), proposal, saveImageFilter(),
                                                    selectedFilter, QFileDialog::DontConfirmOverwrite);
        if (path.isEmpty()) return QString();
        path = mainwindow_save::PathForFilter(path, *selectedFilter);
        proposal = path;
        const QString written = ImageFileFormatOf(path).writtenPath;
        const QFileInfo target(written.isEmpty() ? path : written);
        if (target.exists() &&
            !GUI::SecurityQuery(this, tr("Ergebnisbild speichern"),
                                tr("Die Datei \"%1\" existiert bereits. Möchten Sie sie ersetzen?").arg(target.fileName()),
                                tr("Ja"), tr("Nein"), true, false))
            continue;
        const bool isSource = std::any_of(sources.begin(), sources.end(),
                                          [&](const QString& source) { return mainwindow_save::SamePath(source, target.filePath()); });
        if (isSource && !GUI::SecurityQuery(this, tr("Ergebnisbild speichern"),
                                            tr("\"%1\" ist ein Quellbild der geöffneten Arbeit. Das Original wird "
                                               "unwiderruflich überschrieben. Trotzdem ersetzen?")
                                                .arg(QDir::toNativeSeparators(target.filePath())),
                                            tr("Ersetzen"), tr("Abbrechen"), true, false))
            continue;
        return path;
    }
}

QString HDRMainWindow::saveResultImageTo(const QString& filePathIn, bool sendTo)
{
    if (m_pPostProcessingDockWidget != nullptr) m_pPostProcessingDockWidget->recordOptimizerTrends();
    const bool presetsWait = postProcessingAct->isChecked() && m_pPresetsDockWidget != nullptr;
    if (presetsWait) m_pPresetsDockWidget->waitForPreviews();
    const QString formatKey = QLatin1String(dialog_memory::kSavedFormatKey);
    QString filePath = filePathIn;
    if (filePath.isEmpty()) {
        QString selected = dialog_memory::SaveFilterOfFormatCode(dialog_memory::LastSavedFormat(m_strUserDataFolder, formatKey, 1));
        const QString resultsFolder = m_pOptionsWindow != nullptr ? m_pOptionsWindow->getDefaultFolder(mainwindow_save::kResultsFolder) : QString();
        filePath = askResultImagePath(&selected);
        if (!filePath.isEmpty() && resultsFolder.isEmpty() && !sendTo)
            setLastDialogValue(filePath, QLatin1String(dialog_memory::kDialogPathKey), true);
    }
    QString written;
    bool switchedToFull = false;
    if (!filePath.isEmpty()) {
        if (!sendTo) {
            const int code = dialog_memory::FormatCodeOfPath(filePath);
            if (code >= 0) dialog_memory::SetLastSavedFormat(m_strUserDataFolder, formatKey, code);
        }
        if (PreviewMode() && MP_UI_GetScalingFactor() < 1.0f && m_pImagePreview != nullptr) {
            const bool large =
                GUI::ScreenClassOf(QSize(MP_UI_GetScreenWidth(), MP_UI_GetScreenHeight())) == GUI::eSCREEN_LARGE;
            HDRMessageBox box(this, QMessageBox::Question, tr("Warnung"),
                              sendTo ? tr("Preview-Modus! Neu berechnen für SendTo?") : tr("Preview-Modus! Neu berechnen?"),
                              tr("Ja"), tr("Nein"));
            box.setFirstButtonDefault();
            box.setStyleSheet(large ? QStringLiteral("QPushButton{min-width:110px; min-height: 30px}")
                                    : QStringLiteral("QPushButton{min-width:80px; min-height: 20px}"));
            box.exec();
            if (box.isFirstButtonClicked()) {
                m_pImagePreview->previewModeButton()->toggle();
                switchedToFull = true;
            }
        }
        if (presetsWait) m_pPresetsDockWidget->waitForPreviews();
        int width = 0, height = 0;
        // A 32-bit file holds the series' radiance, from the exposure view and the post-processing alike.
        const bool radiance = ImageFileFormatOf(filePath).kind == EImageFileKind::k32Bit && m_pExposureSeries != nullptr;
        bool fromSeries = radiance || (m_pExposureSeriesDock != nullptr && m_pExposureSeriesDock->isVisibleTo(this));
        // The full size declined: the shown picture is written at its size, but the view's render of it may
        // have taken an operator's faster form, which a file never holds. The stack renders it again exactly;
        // a cancelled render writes nothing.
        bool rendered = true;
        if (!fromSeries && !switchedToFull && PreviewMode() && MP_UI_GetScalingFactor() < 1.0f &&
            resultImageBuffer(width, height) != nullptr) {
            uint16_t* image = seriesImageBuffer(width, height);
            pausePresetPreviews();
            const mainwindow_save::PreviewsResumed resume{this};
            HDRProgressThread progress(1, progressThreadDelay());
            HDRProgressThread::registerStage(CATEGORY_POSTPROCESSING, false);
            HDRProgressThread::postText(CATEGORY_POSTPROCESSING, tr("Berechne Post Processing"), 0);
            HDRProgressThread::setTitle(QCoreApplication::translate("ProgressWindowTitle", "Tonemapping"));
            fillRenderSettings();
            m_pPostProcessing->SetExposureSeries(m_pExposureSeries);
            rendered = image != nullptr && PrepareWorkBuffer(image, width, height, width, height, false);
            if (rendered) {
                const CExactRenderScope exact;
                m_pPostProcessing->Process(m_pExposureSeries->m_iWidth, m_pExposureSeries->m_iHeight, false);
                rendered = !exact.Cancelled();
            }
        }
        const uint16_t* pixels = fromSeries ? seriesImageBuffer(width, height) : resultImageBuffer(width, height);
        if (pixels == nullptr && !fromSeries) {
            // Nothing rendered yet (no stack chosen): the result is the merged image itself.
            pixels = seriesImageBuffer(width, height);
            fromSeries = true;
        }
        if (rendered && m_pHDRStatistic != nullptr) m_pHDRStatistic->addValue(QStringLiteral("m_iImagesSaved"), 1);
        const QString source = m_pExposureSeries != nullptr && m_pExposureSeries->Master() != nullptr
                                   ? m_pExposureSeries->Master()->GetFilePath()
                                   : QString();
        bool ok = false;
        if (rendered) {
            HDRProgressThread progress(1, 0);
            HDRProgressThread::registerStage(CATEGORY_SAVE, false);
            HDRProgressThread::postText(CATEGORY_SAVE, tr("Speichern wird vorbereitet."), 0);
            HDRProgressThread::setTitle(QCoreApplication::translate("ProgressWindowTitle", "Bild speichern"));
            ok = saveImageFile(filePath, pixels, 100, fromSeries, nullptr, width, height, source, nullptr);
        }
        if (ok) written = ImageFileFormatOf(filePath).writtenPath;
    }
    if (switchedToFull) m_pImagePreview->previewModeButton()->toggle();
    if (presetsWait) m_pPresetsDockWidget->updatePresetPreviews(1);
    return written;
}
