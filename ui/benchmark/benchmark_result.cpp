// The benchmark's result text: the system it runs on, the speed of each measured phase and, after the
// measured phases, the point score with its star rating.
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <QTextBrowser>

#include "engine/core/settings/calc.h"
#include "engine/exec/opencl.h"
#include "gui/base/program.h"
#include "ui/benchmark/benchmarkwindow.h"
#include "ui/mainwindow/mainwindow.h"

namespace {

// Turns the tick counts and time sums that calcView gathers into the HTML text beside the frame
// view. updateResultText takes them from m_fPhaseStats, gets each phase's speed from PhaseSpeed,
// scales the sum of the speeds into points and, once m_dElapsedTime is past 25000 ms, passes the
// points to StarText and PointsEvent. Those three helpers depend on nothing but their arguments.
// The whole text is rebuilt on each call, whether the call comes from a tick, from showEvent or
// from a change of the text size, and m_bFinished keeps a rebuild from reporting the end of a run
// again.
HDRBenchmarkWindow::SystemTexts systemTexts;

// The names of the measured phases, in the context "Benchmark".
const char* const kPhaseNames[5] = {QT_TRANSLATE_NOOP("Benchmark", "Chromatische Verzerrung"),
                                    QT_TRANSLATE_NOOP("Benchmark", "Geometrie"),
                                    QT_TRANSLATE_NOOP("Benchmark", "Details extrahieren"),
                                    QT_TRANSLATE_NOOP("Benchmark", "Sepia-Tönung"),
                                    QT_TRANSLATE_NOOP("Benchmark", "Radiale Weichzeichnung")};

// Leaves the tag open: the caller has to append the closing tag.
QString Font(int size) { return QStringLiteral("<font size=\"%1\">").arg(size); }

// printf-style number: width 6 with the given decimals, then one blank.
QString Number(float value, int decimals) { return QString::asprintf(decimals == 0 ? "%6.0f " : "%6.2f ", double(value)); }

}  // namespace

void HDRBenchmarkWindow::SetSystemTexts(SystemTexts texts) { systemTexts = std::move(texts); }

float HDRBenchmarkWindow::PhaseSpeed(float ticks, float sumMs)
{
    // A phase that never ticked has no mean time; without this test the next line would divide by
    // zero.
    if (ticks <= 0.0f) return 0.0f;
    // The mean tick time is sumMs / ticks, and the added 0.001 ms keeps the divisor above zero
    // when the sum is 0. 100 ticks in 1000 ms have a mean of 10 ms, which gives 2560 / 10.001 *
    // 0.589824, about 151.
    return 2560.0f / (sumMs / ticks + 0.001f) * 768.0f * 768.0f / 1000000.0f;
}

QString HDRBenchmarkWindow::StarText(float points, QStringList* images)
{
    // Lower bounds of the quarter steps from 1.25 stars on.
    static const float bounds[16] = {1000, 1300, 1700, 2200, 2800, 3500, 4300, 5200,
                                     6200, 7300, 8500, 9800, 11200, 12700, 14300, 16000};
    // Counting in whole quarters avoids fractions: one star is 4, and each bound reached adds 1,
    // so the 16 bounds end at 20, five stars. A score equal to a bound has reached it. 4300 points
    // reach seven bounds and get 11 quarters.
    int quarters = 4;  // one star
    for (const float bound : bounds)
        if (points >= bound) ++quarters;
    if (images != nullptr) {
        images->clear();
        static const char* const names[5] = {"Star000", "Star025", "Star050", "Star075", "Star100"};
        for (int star = 0; star < 5; ++star) {
            // Each star takes at most four of the quarters left over by the stars before it. 11
            // quarters give the parts 4, 4, 3, 0, 0, so two full stars, Star075 and two empty
            // ones.
            const int part = std::clamp(quarters - 4 * star, 0, 4);
            images->append(QLatin1String(names[part]));
        }
    }
    // 11 quarters split into 2 whole stars and a rest of 3, which reads " (2.75/5)"; a rest of 0
    // adds no decimals.
    const int whole = quarters / 4;
    const int rest = quarters % 4;
    static const char* const fractions[4] = {"", ".25", ".5", ".75"};
    return QStringLiteral(" (%1%2/5)").arg(whole).arg(QLatin1String(fractions[rest]));
}

QString HDRBenchmarkWindow::PointsEvent(float points)
{
    // The first range that fits wins, so the entries must stay in ascending order. The upper limit
    // belongs to its range: 1000 points still give the 1000 key, anything above it the 1500 key.
    static const struct {
        float upTo;
        const char* key;
    } ranges[] = {{500, "0583_Benchmark_to00500pts"},   {1000, "0584_Benchmark_to01000pts"},
                  {1500, "0585_Benchmark_to01500pts"},  {2000, "0586_Benchmark_to02000pts"},
                  {3000, "0587_Benchmark_to03000pts"},  {4000, "0588_Benchmark_to04000pts"},
                  {5000, "0589_Benchmark_to05000pts"},  {7500, "0590_Benchmark_to07500pts"},
                  {10000, "0591_Benchmark_to10000pts"}, {12500, "0592_Benchmark_to12500pts"},
                  {15000, "0593_Benchmark_to15000pts"}, {20000, "0594_Benchmark_to20000pts"},
                  {25000, "0595_Benchmark_to25000pts"}};
    for (const auto& range : ranges)
        if (points <= range.upTo) return QLatin1String(range.key);
    return QStringLiteral("0596_Benchmark_MOREpts");
}

void HDRBenchmarkWindow::updateResultText()
{
    // A combo box without a selection has the index -1, which counts as the smallest size, as does
    // a missing combo box.
    const int i = m_pTextSizeComboBox != nullptr ? std::max(0, m_pTextSizeComboBox->currentIndex()) : 0;
    const QString product = QCoreApplication::translate("Program", "VERSION_NAME_NEUTRAL QUORREL");
    const QString edition = QCoreApplication::translate("Program", "QUORREL VERSION_PRO");
    const QString end = QStringLiteral("</font>");
    QString html = QStringLiteral("<center>");
    html += Font(i + 3) + QStringLiteral("<u>") + Program::ProductWithEdition(product, edition) + QStringLiteral(" - ") +
            Program::ClientVersionText() + QStringLiteral("</u>") + QStringLiteral("<br/><br/>") + end;
    html += Font(i + 5) + QCoreApplication::translate("Benchmark", "Benchmark") + QStringLiteral("<br/>") + end;

    QString system;
    QString openCL;
    if (systemTexts) {
        systemTexts(&system, &openCL);
    } else if (g_pMainWindow != nullptr) {
        system = g_pMainWindow->getWindowsVersion();
        openCL = g_pMainWindow->getOpenCLDeviceVersion();
    }
    html += Font(i + 3) + system;
    if (!openCL.isEmpty() && MP_UI_GetCalcMode() == MP_CALCMODE_OPENCL_GPU)
        html += QStringLiteral(" - ") + openCL;
    else
        html += QStringLiteral(" - %1 logical cores").arg(MP_UI_GetThreadCount());
    const QDateTime now = QDateTime::currentDateTime();
    html += QStringLiteral("<br/>") + DateText(now.date()) +
            QStringLiteral(" - ") + now.time().toString(QStringLiteral("hh:mm:ss")) + QStringLiteral("<br/><br/>") + end;

    // This is the time of the last tick, not the current clock, so a rebuild after a change of
    // text size matches the measurements it shows.
    const double t = m_dElapsedTime;
    float points = 0.0f;
    for (int k = 0; k < 5; ++k) {
        const float ticks = m_fPhaseStats[k][0];
        if (ticks <= 0.0f) continue;
        const float speed = PhaseSpeed(ticks, m_fPhaseStats[k][1]);
        points += speed;
        html += Font(i + 3) + QStringLiteral("<b>") + QCoreApplication::translate("Benchmark", kPhaseNames[k]) +
                QStringLiteral("</b><br/>");
        // The phase in progress is coloured. Its figure still changes, because calcView adds the
        // current tick to the sums before it calls this method.
        const bool running = t >= 5000.0 * k && t < 5000.0 * (k + 1);
        if (running) html += QStringLiteral("<font color=\"#4f0f0f\">");
        html += Number(speed, 2) + QCoreApplication::translate("Statistic", "Megapixel/Sekunde") + QStringLiteral("<br/>");
        if (running) html += end;
        html += end;
        html += Font(i + 2) + QStringLiteral("<br/>") + end;
    }
    // Phases without ticks add nothing to the sum. Five phases at 151 sum to 755 and score about
    // 10469 points, which StarText rates " (4/5)" and PointsEvent puts into the range up to 12500.
    points = points * 9.80665f * 1.414f;

    // calcView stops calling this method at 25250 ms, so ticks write the final part between 25000
    // and 25250 ms; after that a change of text size rebuilds it from the same sums.
    if (t > 25000.0) {
        html += QStringLiteral("<br/>") + Font(i + 4) + QStringLiteral("<b>") +
                QCoreApplication::translate("Benchmark", "Ihr Ergebnis") + QStringLiteral("</b><br/>");
        html += Number(points, 0) + QLatin1Char(' ') + product + QLatin1Char('-') +
                QCoreApplication::translate("Benchmark", "Marks") + QStringLiteral("<br/>");
        QStringList images;
        const QString rating = StarText(points, &images);
        for (const QString& image : images) html += QStringLiteral("<img src=\":images/%1.png\">").arg(image);
        html += rating + QStringLiteral("<br/>");
        // The flag is set before the events go out, so a sink that causes another rebuild can't
        // report twice. On a tick the sink runs while calcView still holds the engine run lock and
        // its changed settings. showEvent clears the flag for the next run.
        if (!m_bFinished) {
            m_bFinished = true;
            reportUsageEvent(QStringLiteral("0581_BenchmarkFinished"));
            reportUsageEvent(PointsEvent(points));
        }
    }
    html += end + QStringLiteral("</center>");
    m_sResultHtml = html;
    m_pResultBrowser->setHtml(m_sResultHtml);
}

QString HDRBenchmarkWindow::DateText(const QDate& date)
{
    // A fixed "dd.MMMM yyyy" read "18.December 2026" in English: the language's own long form instead.
    return QLocale().toString(date, QLocale::LongFormat);
}
