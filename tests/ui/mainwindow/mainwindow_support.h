#pragma once
// Test support of the main window: captures standard output while a window is built, so the timed steps
// it logs can be read back, and gives a window a synthetic one-image series.
#include <gtest/gtest.h>

#include <FreeImage.h>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <iostream>
#include <memory>
#include <sstream>

#include "model/series.h"
#include "tests/model/model_test_support.h"
#include "ui/mainwindow/mainwindow.h"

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

}  // namespace mainwindow_test
