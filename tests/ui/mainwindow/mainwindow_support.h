#pragma once
// Test support of the main window: captures standard output while a window is built, so the timed steps
// it logs can be read back, and restores the engine switches a close test changes.
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <iostream>
#include <sstream>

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

}  // namespace mainwindow_test
