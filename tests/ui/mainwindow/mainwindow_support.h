#pragma once
// Test support of the main window: captures standard output while a window is built, so the timed steps
// it logs can be read back, gives a window a synthetic one-image series, and a fixture of a window with a
// stack of the test's own.
#include <gtest/gtest.h>

#include <FreeImage.h>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <iostream>
#include <memory>
#include <sstream>

#include "engine/core/tables.h"
#include "model/model_services.h"
#include "model/postprocessing/postprocessing.h"
#include "model/postprocessing/render.h"
#include "model/series.h"
#include "tests/model/model_test_support.h"
#include "tests/temp_home.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/presets/presetsdock.h"

namespace mainwindow_test {

class CoutCapture {
public:
    CoutCapture() : m_pOld(std::cout.rdbuf(m_Stream.rdbuf())) {}
    ~CoutCapture() { std::cout.rdbuf(m_pOld); }
    CoutCapture(const CoutCapture&) = delete;
    CoutCapture& operator=(const CoutCapture&) = delete;
    QString Text() const { return QString::fromStdString(m_Stream.str()); }
    // The labels of the "<ms> ms - <label>" lines, in order.
    QStringList StepLabels() const
    {
        static const QRegularExpression step(QStringLiteral("^\\d+ ms - (.+)$"));
        QStringList labels;
        for (const QString& line : Text().split(QLatin1Char('\n'))) {
            const QRegularExpressionMatch m = step.match(line);
            if (m.hasMatch()) labels << m.captured(1);
        }
        return labels;
    }

private:
    std::ostringstream m_Stream;
    std::streambuf* m_pOld;
};

// Hands window a series of the one picture bitmap (taken over), developed without RAW steps and merged.
inline void GiveOneImageSeries(HDRMainWindow& window, const QString& path, FIBITMAP* bitmap)
{
    model_test::ScopedRawSettings off(model_test::AllOff());
    auto series = std::make_unique<CExposureSeries>();
    SExp request{path, bitmap, -1.0f};
    ASSERT_TRUE(series->AddImage(request));
    series->UpdateMaster();
    series->CalculateHDR(true, false);
    window.setExposureSeries(series.release());
}

// A main window in real-time and preview mode under a temporary home; `stack` is the test's own stack for
// setCurrentPostProcessing. The window goes first at the end, then the modes and the render's work
// buffers are set back. A kernel runner the test declares outlives the window.
class WindowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { MP_InitLookupTables(); }
    void SetUp() override
    {
        SetRealTimeMode(true);
        SetPreviewMode(true);
        window = std::make_unique<HDRMainWindow>(-1, QStringList(), QStringLiteral("Linux"));
    }
    void TearDown() override
    {
        window.reset();
        FreeWorkBuffers();
        SetRealTimeMode(true);
        SetPreviewMode(true);
    }

    // Empties the presets dock (its preview refresh would make a preset's stack current over the test's)
    // and makes `stack` one active operator of `kernel` with one parameter, for the test to install.
    void PrepareOwnStack(const char* kernel)
    {
        HDRPresetsDockWidget* presets = window->presetsDock();
        while (!presets->presetGroupBoxes().isEmpty()) presets->removePresetGroupBox(presets->presetGroupBoxes().first());
        SPPOperator op;
        op.Kernel = kernel;
        op.bActive = true;
        op.Parameters.push_back(SPPParameter());
        stack.m_Operators = {op};
    }

    test_support::TempHome home;
    CPostProcessing stack;
    std::unique_ptr<HDRMainWindow> window;
};

}  // namespace mainwindow_test
