// Commands that judge and thin out the exposures of the current series: the significance test that
// removes unused images, the series analysis (luminance and sharpness findings in the most detailed
// region of the master), and the order and selection commands of the exposure dock.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

#include "engine/core/buffers.h"
#include "engine/core/params.h"
#include "engine/core/services/focus.h"
#include "engine/core/services/stats.h"
#include "engine/core/settings/calc.h"
#include "engine/core/settings/project.h"
#include "engine/core/settings/video.h"
#include "engine/ops/masks/mask_core.h"
#include "gui/kit/dialogs.h"
#include "gui/kit/messages.h"
#include "gui/kit/screen.h"
#include "gui/kit/style.h"
#include "model/model_services.h"
#include "model/series.h"
#include "ui/exposure/exposuredock.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/mainwindow/questionbox.h"
#include "ui/mainwindow/seriescommands.h"
#include "ui/progress/progress.h"

namespace {

// Counting, measuring and removing all go through this one test. If they differed, the threshold
// would be derived from another set of images than the one it is applied to.
bool Candidate(const CExposure* e) { return e->m_bActive && !e->m_bSynthetic; }

// The luminance and detail planes of one full-size exposure, into the given planes.
void BuildAnalysisPlanes(const uint16_t* image, int width, int height, uint16_t* luminance, uint16_t* detail)
{
    MP_Params params;
    // The exponent is set after the initialisation, so the value used by the two calls below is
    // the one given here.
    InitModelParams(params, 1.0f);
    params.kernel_exponent = 2.0f;
    // Order matters: the detail mask is calculated from the luminance plane that this call has
    // just written. Both target planes must hold width times height values.
    MP_calcMaskLuminance(image, nullptr, luminance, width, height, &params);
    MP_calcDetailMask(0.25f, 0.0f, 1.0f, 1, MP_UI_GetThreadCount(), width, height, luminance, detail, &params);
}

}  // namespace

double HDRMainWindow::calcPlaneMean(const uint16_t* plane, int width, int height)
{
    // A missing plane or an empty size gives 0.0, which also keeps the division below away from
    // zero.
    if (plane == nullptr || width <= 0 || height <= 0) return 0.0;
    // The sum needs 64 bits: 65538 pixels of value 65535 already exceed a 32-bit total. The pixel
    // count is widened before multiplying for the same reason.
    uint64_t sum = 0;
    for (size_t i = 0, n = size_t(width) * size_t(height); i < n; ++i) sum += plane[i];
    // The mean stays on the 16-bit scale: two pixels of 0 and 65535 give 32767.5.
    return double(sum) / (double(width) * double(height));
}

double HDRMainWindow::calcRegionSharpness(const uint16_t* image, const uint16_t* detail, int width, int height,
                                          int x0, int x1, int y0, int y1)
{
    // Only the success of the request is tested, and the pointer is not kept. The factors are
    // widened first, so a 6000 by 4000 image asks for 96000000 without an int overflow. If the
    // request fails, nothing is measured and the region counts as 0.0.
    if (MP_GetBuffer(uint64_t(width) * uint64_t(height) * 4) == nullptr) return 0.0;
    return series_commands::RegionSharpness(image, detail, width, height, x0, x1, y0, y1);
}

void HDRMainWindow::mergeAfterSeriesCommand()
{
    if (m_pExposureSeries == nullptr) return;
    {
        // The optional lets the progress object exist only outside video processing, while the
        // merge runs either way. The block ends it before the display and the docks are refreshed.
        std::optional<HDRProgressThread> progress;
        if (MP_UI_GetVideoProcessing() == 0) progress.emplace(1, progressThreadDelay());
        m_pExposureSeries->CalculateHDR(true, false);
    }
    // The refresh comes after the merge, so the display and the docks read the new result.
    updateExposureDisplay(false, true, false);
    updateDockWidgets(eEXPOSURESERIES);
}

// ---- Unused images

void HDRMainWindow::removeUnusedExposures()
{
    if (m_pExposureSeries == nullptr) return;
    CExposureSeries* series = m_pExposureSeries;
    // Mode and size are read once and used for the whole command. The planes chosen in measure
    // follow the same flag, and a size from the other mode would not match them.
    const bool preview = PreviewMode();
    const int w = preview ? series->m_iPreviewWidth : series->m_iWidth;
    const int h = preview ? series->m_iPreviewHeight : series->m_iHeight;
    int n = 0;
    for (const CExposure* e : series->m_Exposures) n += Candidate(e) ? 1 : 0;
    // The limit depends on how many images take part, and is fixed here. It is not recalculated
    // while images are being removed further down.
    const float u = series_commands::UnusedThreshold(n);

    const int minHeight = GUI::IsLargeScreen() ? 30 : 24;
    const int method = AskSeriesQuestion(
        this, {QMessageBox::Question, "Methode auswählen?", "Welche Methode wollen Sie für die Signifikanzprüfung anwenden?",
               {"Gewichtsbasiert", "Inhaltsbasiert"}, 1, 250, minHeight});
    // A negative answer means no method was chosen, and nothing has been changed yet. Otherwise 0
    // is the weight method and 1 the content method, in the order of the buttons.
    if (method < 0) return;
    const bool content = method == 1;
    // Returns the value that is compared with the limit. The measure not chosen is filled with
    // 65535.0, which only appears in its column of the log. The content method still reads the
    // weight map, as the mask for the sharpness.
    const auto measure = [&](const CExposure* e, double& weightMean, double& sharpness) {
        const uint16_t* weights = preview ? e->m_pPreviewWeightMap : e->m_pWeightMap;
        const uint16_t* image = preview ? e->m_pPreview : e->m_pImage;
        weightMean = content ? 65535.0 : calcPlaneMean(weights, w, h);
        sharpness = content ? MP_MT_GetMaskedSharpness(image, weights, w, h) : 65535.0;
        return content ? sharpness : weightMean;
    };

    // The first pass only counts and logs. Nothing is removed until the user has seen whether
    // there is anything to remove and has agreed.
    int unused = 0;
    {
        HDRProgressThread progress(1, 0);
        HDRProgressThread::registerStage(37, false);
        HDRProgressThread::setTitle(QCoreApplication::translate("ProgressWindowTitle", "Signifikanz-Prüfung"));
        const int count = series->Count();
        for (int k = 0; k < count; ++k) {
            const CExposure* e = series->Exposure(k);
            if (Candidate(e)) {
                QElapsedTimer timer;
                timer.start();
                double weightMean = 0.0, sharpness = 0.0;
                const double value = measure(e, weightMean, sharpness);
                std::printf("Nr: %03d - %8.2f | %8.2f - %8.2f/%8.2f - %11.4f ms", k + 1, weightMean, sharpness, value,
                            double(u), double(timer.nsecsElapsed()) / 1e6);
                // Strictly below: an image that meets the limit exactly is kept. The second pass
                // uses the same comparison.
                if (value < u) {
                    std::printf(" (*) %s", qUtf8Printable(e->GetFileName()));
                    ++unused;
                }
                std::printf(" \r\n");
            }
            // Posted for skipped images too, so the bar follows the position in the series: after
            // the first of four it stands at 0.25.
            HDRProgressThread::postProgress(37, float(k + 1) / float(count));
        }
    }

    // Hides the window's own tr for the rest of the method, so that these texts are looked up in
    // the CExposureSeries context.
    const auto tr = [](const char* key) { return QCoreApplication::translate("CExposureSeries", key); };
    if (unused == 0) {
        GUI::Information(this, tr("Keine ungenutzten Bilder gefunden"), tr("Es konnten keine ungenutzten Bilder gefunden werden."),
                         tr("Ok"), true, false);
        return;
    }
    const bool one = unused == 1;
    // The informative text carries the counts only where a translation asks for them.
    SQuestion confirm{QMessageBox::Question,
                      one ? "Ungenutztes Bild entfernen?" : "Ungenutzte Bilder entfernen?",
                      one ? "Wollen Sie das ermittelte ungenutzte Bild aus dem Speicher entfernen?"
                          : "Wollen Sie die ermittelten ungenutzten Bilder aus dem Speicher entfernen?",
                      {"Entfernen"}, 0, 250, minHeight};
    // Only button 0, "Entfernen", goes on. Up to this point the series is unchanged.
    if (AskSeriesQuestion(this, confirm) != 0) return;

    // Emptied first, so the list holds only what this run keeps.
    m_UnusedReloadList.clear();
    {
        HDRProgressThread progress(1, 0);
        HDRProgressThread::registerStage(38, false);
        HDRProgressThread::setTitle(
            QCoreApplication::translate("ProgressWindowTitle", "Nicht signifikante Bilder entfernen..."));
        int removed = 0;
        // Runs from the end because a removal shifts the exposures behind it. The indexes still to
        // be visited lie in front and stay valid.
        for (int k = series->Count() - 1; k >= 0; --k) {
            CExposure* e = series->Exposure(k);
            if (!Candidate(e)) continue;
            double weightMean = 0.0, sharpness = 0.0;
            if (measure(e, weightMean, sharpness) < u) {
                series->RemoveExposureNoMerge(e, true, true);
                // Progress counts removals against the number found in the first pass: with four
                // unused images the first removal gives 0.25.
                HDRProgressThread::postProgress(38, float(++removed) / float(unused));
            } else {
                // Only candidates that passed the test are noted. Inactive and synthetic exposures
                // were skipped above and do not enter the list.
                m_UnusedReloadList << e->GetFilePath();
            }
        }
    }
    // The images were taken out without merging, so a single merge here covers all of them.
    mergeAfterSeriesCommand();

    SQuestion reload{QMessageBox::Question, "Reduzierte Bildasequenz laden?",
                     "Wollen Sie die reduzierte Bildsequenz erneut einladen?", {"Neu Laden"}, -1, 250, minHeight,
                     "Nicht neu laden", true};
    if (AskSeriesQuestion(this, reload) != 0) return;
    // The save question is switched off for the reload only, and the previous setting is put back
    // afterwards. A return added in between would leave it off.
    const int ask = MP_UI_GetAskSaveProject();
    MP_UI_SetAskSaveProject(0);
    loadExposureLatitude(m_UnusedReloadList, true);
    MP_UI_SetAskSaveProject(ask);
}

// ---- Series analysis

void HDRMainWindow::runSeriesAnalysis()
{
    if (m_pExposureSeries == nullptr) return;
    series_commands::SAnalysisThresholds th;
    if (m_pExposureSeriesDock != nullptr)
        m_pExposureSeriesDock->GetAnalyseExposureValues(&th.tolerance, &th.dark, &th.bright);
    // The analysis works on the full-size images and the series' full dimensions, so preview mode
    // is left first. The earlier state is remembered and has to be restored on every path out of
    // this method.
    const bool previewWas = PreviewMode();
    if (previewWas) togglePreviewModeButton();
    CExposureSeries* series = m_pExposureSeries;
    const int w = series->m_iWidth, h = series->m_iHeight;
    uint16_t* luminance = AllocPixels(w, h, 1);
    uint16_t* detail = AllocPixels(w, h, 1);
    bool closed = false;

    if (luminance != nullptr && detail != nullptr) {
        // The window starts as the whole image and stays so if no master with an image exists.
        int x0 = 0, x1 = w, y0 = 0, y1 = h;
        // The region is taken from the master and then used for every exposure, so that the
        // sharpness values compare the same part of the scene.
        for (const CExposure* e : series->m_Exposures) {
            if (!e->m_bMaster || e->m_pImage == nullptr) continue;
            BuildAnalysisPlanes(e->m_pImage, w, h, luminance, detail);
            series_commands::MostDetailedWindow(detail, w, h, x0, x1, y0, y1);
        }
        std::printf("Most detailed rectangle: (%d,%d)-(%d,%d) \r\n", x0, y0, x1, y1);

        std::vector<series_commands::SMeasured> measured;
        {
            HDRProgressThread progress(1, 0);
            HDRProgressThread::registerStage(37, false);
            HDRProgressThread::setTitle(
                QCoreApplication::translate("ProgressWindowTitle", "Belichtungsreihe analysieren"));
            const int count = series->Count();
            for (int i = 0; i < count; ++i) {
                const CExposure* e = series->Exposure(i);
                // Exposures left out here make the measured list shorter than the series. The
                // index stored with each entry is the link back to its place.
                if (!e->m_bSynthetic && e->m_pImage != nullptr) {
                    // The two planes are overwritten for each exposure, so the sharpness must be
                    // taken before the next round.
                    BuildAnalysisPlanes(e->m_pImage, w, h, luminance, detail);
                    series_commands::SMeasured m;
                    m.index = i;
                    m.fileName = e->GetFileName();
                    m.active = e->m_bActive;
                    m.sharpness = calcRegionSharpness(e->m_pImage, detail, w, h, x0, x1, y0, y1);
                    m.luminance = MP_MT_GetMeanLuminance(float(w), float(h), e->m_pImage);
                    std::printf("Nr: %03d - S:%8.6f L:%6.6f \r\n", i + 1, m.sharpness, m.luminance);
                    measured.push_back(m);
                }
                HDRProgressThread::postProgress(37, float(i + 1) / float(count));
            }
        }

        // Holds one value per measured image in the same order, inactive ones included, because
        // SharpnessFlag gets the whole list and the position k within it.
        std::vector<double> sharpness;
        for (const auto& m : measured) sharpness.push_back(m.sharpness);
        int luminanceFindings = 0, sharpnessFindings = 0, activeMeasured = 0;
        for (size_t k = 0; k < measured.size(); ++k) {
            series_commands::SMeasured& m = measured[k];
            // Inactive images serve for comparison only: they receive no flags and add nothing to
            // the findings.
            if (!m.active) continue;
            ++activeMeasured;
            std::printf("%03d: %s", m.index + 1, qUtf8Printable(m.fileName));
            m.luminanceFlag = series_commands::LuminanceFlag(m.luminance, th);
            luminanceFindings += series_commands::LuminanceFindings(m.luminance, th);
            m.sharpnessFlag = series_commands::SharpnessFlag(sharpness, int(k), th.tolerance);
            sharpnessFindings += m.sharpnessFlag != 0 ? 1 : 0;
            static const char* const kLum[] = {" - sehr dunkel", " - dunkel", "", " - hell", " - sehr hell"};
            static const char* const kSharp[] = {"", " - leicht unscharf", " - unscharf"};
            // The luminance flag runs from -2 to 2 and is shifted by 2 to index the table: -1
            // picks entry 1, " - dunkel". The sharpness flag indexes its table directly from 0 to
            // 2. A flag outside these ranges would read past the arrays.
            std::printf("%s%s \r\n", kLum[m.luminanceFlag + 2], kSharp[m.sharpnessFlag]);
        }
        // Preview mode is restored before the box opens, so the user decides with the familiar
        // view behind it. The check at the end then normally finds nothing to toggle and goes on
        // to the merge.
        if (PreviewMode() != previewWas) togglePreviewModeButton();
        std::printf("luminance_count: %d - sharpness_count: %d \r\n", luminanceFindings, sharpnessFindings);

        const QString report =
            series_commands::AnalysisReport(measured, activeMeasured, luminanceFindings + sharpnessFindings);
        const auto tr = [](const char* key) { return QCoreApplication::translate("CExposureSeries", key); };
        QMessageBox box(this);
        box.setIcon(QMessageBox::Information);
        box.setText(tr("Belichtungsreihenanalyse: Window Caption"));
        box.setInformativeText(report);
        // A button that is not offered stays null, and the evaluation after the box relies on
        // that.
        QPushButton* sharpButton = nullptr;
        QPushButton* lumButton = nullptr;
        QPushButton* bothButton = nullptr;
        if (sharpnessFindings > 0) {
            sharpButton = box.addButton(tr("Belichtungsreihenanalyse: Unscharfe Bilder deaktivieren"), QMessageBox::ActionRole);
            setGreenButtonStyle(sharpButton);
        }
        if (luminanceFindings > 0) {
            lumButton = box.addButton(tr("Belichtungsreihenanalyse; Belichtungsprobleme deaktivieren"), QMessageBox::ActionRole);
            // The combined button is added only when both kinds of findings exist, since with one
            // kind it would repeat the single button.
            if (sharpnessFindings > 0)
                bothButton = box.addButton(tr("Belichtungsreihenanalyse: Alle entfernen"), QMessageBox::ActionRole);
        }
        setRedButtonStyle(box.addButton(tr("Belichtungsreihenanalyse: Schließen"), QMessageBox::RejectRole));
        const int kinds = (luminanceFindings > 0 ? 1 : 0) + (sharpnessFindings > 0 ? 1 : 0);
        // More buttons get less width each: with both kinds four buttons share the row at 230,
        // with one kind two at 310, and the close button alone gets 500.
        const int minWidth = kinds == 2 ? 230 : kinds == 1 ? 310 : 500;
        box.setStyleSheet(GUI::Style().applyStyleSheetPlaceholders(
            QStringLiteral("QLabel { color: #STYLE_TEXTCOLOR; } QMessageBox { background-color: #STYLE_BACKGROUND; } "
                           "QPushButton { min-width:%1px; min-height: 32px; }")
                .arg(minWidth)));
        box.exec();
        const QAbstractButton* clicked = box.clickedButton();
        // The null test comes first because a missing button is null too: without it, a box closed
        // with no button clicked would match a button that was never added.
        const bool lum = clicked != nullptr && (clicked == lumButton || clicked == bothButton);
        const bool sharp = clicked != nullptr && (clicked == sharpButton || clicked == bothButton);
        closed = !lum && !sharp;
        if (!closed) {
            // The middle image is the fallback, index 2 of 5. An exposure marked as master
            // replaces it, and the result is handed to DeactivateFlagged as the reference.
            int reference = series->Count() / 2;
            for (int i = 0; i < series->Count(); ++i)
                if (series->Exposure(i)->m_bMaster) reference = i;
            series_commands::DeactivateFlagged(measured, lum, sharp, reference);
            // The new states are written back through the stored index. The position in the
            // measured list would hit the wrong exposure as soon as one had been skipped.
            for (const auto& m : measured) series->Exposure(m.index)->m_bActive = m.active;
        }
    }

    // Placed after the block so that a plane is released even when the other one could not be
    // allocated.
    FreePixels(luminance);
    FreePixels(detail);
    // Toggles only if preview mode has not been restored yet. Otherwise a choice that changed the
    // active images needs a new merge, while closing the box leaves the picture as it is.
    if (PreviewMode() != previewWas) {
        togglePreviewModeButton();
    } else if (!closed) {
        mergeAfterSeriesCommand();
    }
}

// ---- Order and selection

void HDRMainWindow::invertExposureOrder()
{
    if (m_pExposureSeries == nullptr) return;
    const int c = m_pExposureSeries->Count();
    // Swaps from both ends towards the middle: of five images 0 and 4, then 1 and 3 change places,
    // and 2 stays. Running over the whole count would swap each pair back again.
    for (int i = 0; i < c / 2; ++i) m_pExposureSeries->SwapExposures(i, c - 1 - i);
    geometryClicked();
    updateExposureDisplay(false, true, false);
    updateDockWidgets(eEXPOSURESERIES);
}

void HDRMainWindow::skipImages(int n)
{
    if (m_pExposureSeries == nullptr) return;
    // At least 1, because a step of 0 would make the remainder below a division by zero. A step of
    // 1 activates every image.
    const int step = std::max(1, n);
    // Counts from the first image: with n = 3 and seven images, 0, 3 and 6 stay active. The
    // previous selection is overwritten, not narrowed.
    for (int i = 0; i < m_pExposureSeries->Count(); ++i) m_pExposureSeries->Exposure(i)->m_bActive = i % step == 0;
    geometryClicked();
    updateExposureDisplay(false, true, false);
    updateDockWidgets(eEXPOSURESERIES);
}

void HDRMainWindow::activateAllExposures()
{
    if (m_pExposureSeries == nullptr) return;
    // Sets the flag on all entries, synthetic ones included, and so also undoes what skipImages or
    // the analysis switched off.
    for (CExposure* e : m_pExposureSeries->m_Exposures) e->m_bActive = true;
    geometryClicked();
    updateExposureDisplay(false, true, false);
    updateDockWidgets(eEXPOSURESERIES);
}
