#pragma once
// Test support of the series commands: answering a row of question boxes by their button texts, a
// series of several small exposures built by hand, and the filter plug-in mode entered through a
// host hand-over file.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <memory>
#include <vector>

#include "engine/core/tables.h"
#include "model/loading/image_writer.h"
#include "model/model_services.h"
#include "model/postprocessing/render.h"
#include "model/series.h"
#include "tests/modal_support.h"
#include "tests/temp_home.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/progress/progress.h"

namespace series_test {

// A main window in real-time and preview mode under a temporary home; the modes, the allocation hook and
// the work buffers are set back afterwards.
class WindowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { MP_InitLookupTables(); }
    void SetUp() override
    {
        // No progress window comes up to be taken for one of the questions.
        m_iProgressDisplay = HDRProgressThread::displaySetting();
        HDRProgressThread::setDisplaySetting(ePROGRESS_NEVER);
        SetRealTimeMode(true);
        SetPreviewMode(true);
        window = std::make_unique<HDRMainWindow>(-1, QStringList(), QStringLiteral("Linux"));
        // The options window applies its progress setting while it is built.
        HDRProgressThread::setDisplaySetting(ePROGRESS_NEVER);
    }
    void TearDown() override
    {
        HDRProgressThread::setDisplaySetting(m_iProgressDisplay);
        SetAllocationFailureHook(nullptr);
        window.reset();
        FreeWorkBuffers();
        SetRealTimeMode(true);
        SetPreviewMode(true);
    }

    test_support::TempHome home;
    std::unique_ptr<HDRMainWindow> window;
    int m_iProgressDisplay = 0;
};

// What the answered boxes said: the text of each message box (the class name of other dialogs).
struct SAnswers {
    QStringList texts;
    QStringList titles;  // the window title of each dialog answered
    QStringList unanswered;
};

// Answers the coming modal dialogs in order: the push button whose text is the answer is clicked; an
// answer that no button has closes the dialog. Answers left when the watch ends stay in unanswered.
inline void AnswerInOrder(std::shared_ptr<SAnswers> log, QStringList answers, int steps = 2000)
{
    log->unanswered = answers;
    if (answers.isEmpty()) return;
    test_support::WhenModal([log, answers, steps](QWidget* modal) mutable {
        const QString answer = answers.takeFirst();
        auto* box = qobject_cast<QMessageBox*>(modal);
        log->texts << (box != nullptr ? box->text() : QString::fromLatin1(modal->metaObject()->className()));
        log->titles << modal->windowTitle();
        AnswerInOrder(log, answers, steps);
        for (QPushButton* button : modal->findChildren<QPushButton*>()) {
            if (button->text() == answer) {
                button->click();
                return;
            }
        }
        modal->close();
    }, steps);
}

// One exposure of w x h, every channel at level and every weight at weight.
inline CExposure* MakeExposure(int w, int h, uint16_t level, uint16_t weight, const QString& path)
{
    auto* e = new CExposure;
    e->m_iWidth = e->m_iPreviewWidth = w;
    e->m_iHeight = e->m_iPreviewHeight = h;
    if (!e->Allocate()) {
        ADD_FAILURE() << "no memory for a test exposure";
        return e;
    }
    std::fill(e->m_pImage, e->m_pImage + size_t(w) * h * 3, level);
    std::fill(e->m_pPreview, e->m_pPreview + size_t(w) * h * 3, level);
    std::fill(e->m_pWeightMap, e->m_pWeightMap + size_t(w) * h, weight);
    std::fill(e->m_pPreviewWeightMap, e->m_pPreviewWeightMap + size_t(w) * h, weight);
    e->m_strFilePath = path;
    e->m_strFileName = QFileInfo(path).fileName();
    return e;
}

// A series of the exposures (taken over), the exposure `master` marked as the master, merged once.
inline CExposureSeries* MakeSeries(const std::vector<CExposure*>& exposures, int master)
{
    auto* series = new CExposureSeries;
    series->m_iWidth = series->m_iPreviewWidth = exposures.front()->m_iWidth;
    series->m_iHeight = series->m_iPreviewHeight = exposures.front()->m_iHeight;
    series->m_Exposures = exposures;
    exposures[size_t(master)]->m_bMaster = true;
    series->m_pMaster = exposures[size_t(master)];
    std::vector<uint16_t> weights;
    for (const CExposure* e : exposures) weights.push_back(e->m_pWeightMap != nullptr ? e->m_pWeightMap[0] : 0);
    series->CalculateHDR(true, false);
    // The merge leaves each frame's share in its weight maps: the maps the test asked for go back in.
    for (size_t i = 0; i < exposures.size(); ++i) {
        CExposure* e = exposures[i];
        if (e->m_pWeightMap != nullptr) std::fill_n(e->m_pWeightMap, size_t(e->m_iWidth) * e->m_iHeight, weights[i]);
        if (e->m_pPreviewWeightMap != nullptr)
            std::fill_n(e->m_pPreviewWeightMap, size_t(e->m_iPreviewWidth) * e->m_iPreviewHeight, weights[i]);
    }
    return series;
}

inline QStringList FileNames(const CExposureSeries& series)
{
    QStringList names;
    for (const CExposure* e : series.m_Exposures) names << e->GetFileName();
    return names;
}

// Starts the window as a filter plug-in with a 600 x 520 picture from the host; the series holds it.
inline void EnterFilterPluginMode(HDRMainWindow& window, const QString& folder)
{
    std::vector<uint16_t> pixels(size_t(600) * 520 * 3, 30000);
    SImageWriteRequest request;
    request.path = folder + QStringLiteral("/photo.tiff");
    request.pixels = pixels.data();
    request.width = 600;
    request.height = 520;
    ASSERT_TRUE(SaveImageFile(request, SFileFormatOptions()));
    const QString lif = folder + QStringLiteral("/host.lif");
    QFile file(lif);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QStringLiteral("<?xml version=\"1.0\"?><Handover><SourceApplication>Host</SourceApplication>"
                              "<ImageCount>1</ImageCount><ImportPath>%1</ImportPath><Image0000>photo.tiff</Image0000>"
                              "<ExportPath>%1</ExportPath><PluginType>FILTER</PluginType><ExportImage>result.tif</ExportImage>"
                              "<SourcePath>NA</SourcePath></Handover>")
                   .arg(folder)
                   .toUtf8());
    file.close();
    window.interpretArguments({lif}, true);
    ASSERT_TRUE(window.isFilterPluginMode());
}

}  // namespace series_test
