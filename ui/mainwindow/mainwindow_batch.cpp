// The launchers of the batch window: batch processing (8/16-bit or 32-bit results) and the image data
// browser. Each clears the current project, runs the modal window and loads what the user picked in it.
#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <cstdio>

#include "engine/core/buffers.h"
#include "engine/core/settings/calc.h"
#include "ui/batch/batchwindow.h"
#include "ui/compare/comparedock.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/mainwindow/questionbox.h"

namespace {

enum EBatchKind { kBatch = 0, kBatchHDR32 = 1, kBrowser = 2 };

// The information box comes with the first batch processing of a program run only.
bool s_bFirstBatchProcessing = true;

}  // namespace

void HDRMainWindow::batchProcessing()
{
    if (MP_UI_GetVerbose() != 0) std::printf("HDRMainWindow::batchProcessing()\n");
    runBatchLauncher(kBatch);
}

void HDRMainWindow::batchProcessingHDR32() { runBatchLauncher(kBatchHDR32); }

void HDRMainWindow::exposureSeriesBrowse() { runBatchLauncher(kBrowser); }

void HDRMainWindow::runBatchLauncher(int kind)
{
    const bool browser = kind == kBrowser;
    if (isFilterPluginMode()) {
        showFilterPluginModeInfo(browser ? 3 : 2);
        return;
    }
    if (kind == kBatchHDR32 && MP_UI_GetVerbose() != 0) std::printf("HDRMainWindow::batchProcessingHDR32()\n");
    if (kind == kBatch && s_bFirstBatchProcessing) {
        s_bFirstBatchProcessing = false;
        // Titled like the batch window it leads to, not with the program file's name.
        AskSeriesQuestion(this, {QMessageBox::Information, "Stapelverarbeitung Infobox Überschrift",
                                 "Stapelverarbeitung Infobox Text bei erstem Aufruf", {}, -1, 180, 30, "Weiter", true, -1,
                                 "Stapelverarbeitung Infobox Überschrift"});
    }
    if (m_pExposureSeries != nullptr) {
        bool reset = false;
        if (browser) {
            if (m_pCompareDock != nullptr) m_pCompareDock->SetUpdateLocked(true, false);
            reset = resetProject();
            if (m_pCompareDock != nullptr) m_pCompareDock->SetUpdateLocked(false, false);
        } else {
            reset = newProject();
        }
        if (!reset) return;
    }
    countUse(browser ? "m_iImageBrowserOpened" : "m_iBatchProcessingOpened");
    if (m_pBatchWindow == nullptr) return;
    m_pBatchWindow->m_VecSExp.clear();
    m_pBatchWindow->m_FileList.clear();
    m_pBatchWindow->setBrowserMode(browser ? 1 : 0);
    m_pBatchWindow->setHDR32Mode(kind == kBatchHDR32 ? 1 : 0);
    m_pBatchWindow->exec();
    MP_ClearBuffer();
    if (!m_pBatchWindow->m_VecSExp.empty()) {
        loadExposureLatitudeVecSExp(m_pBatchWindow->m_VecSExp, true);
    } else if (m_pBatchWindow->m_FileList.isEmpty()) {
        saveProjectAct->setEnabled(false);
        newProject();
    } else {
        loadExposureLatitude(m_pBatchWindow->m_FileList, true);
    }
}
