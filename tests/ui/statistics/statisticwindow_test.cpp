// The statistics window: the report's number formats, a report that does not grow when shown again, the
// sizes by screen class and the untranslated texts.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBrowser>

#include "gui/kit/style.h"
#include "ui/statistics/statistic.h"
#include "ui/statistics/statisticwindow.h"

namespace {

// Feeds amounts to a statistics object kept in a temporary folder and checks the HTML report it
// builds, then hands such an object to the window and checks what the window shows. The report
// test runs its rows against one object, so amounts carry over from row to row. The window test
// varies the desktop size in the shared style object, which is global to the process, and
// therefore puts the old size back at the end.
TEST(StatisticReport, NumberFormatsOfTheReport)
{
    QTemporaryDir dir;
    // The folder is new and empty, so the counters start at zero, as the first expectations need.
    HDRStatistic statistic(dir.path() + "/");
    QString report = statistic.getStatisticReport();
    EXPECT_TRUE(report.startsWith("<center><font size=\"5\">")) << report.toStdString();
    EXPECT_TRUE(report.contains("Programmstarts: 0<br/>"));
    // The megapixel figure is padded to six characters after one space: "  0.00", " 24.00".
    // 1500.00 has seven characters and pushes the text wider. The seconds are not padded.
    EXPECT_TRUE(report.contains("Größte geladene Bilddatei (in Megapixel):   0.00<br/>"));
    EXPECT_TRUE(report.contains("Aufwendigste Berechnung (in Sekunden): 0.00<br/>"));
    EXPECT_TRUE(report.contains("<br/><br/><b>Modulnutzung</b><br/><br/><br/>EXIF-Informationen geöffnet: 0<br/>"));
    EXPECT_TRUE(report.endsWith("nach rechts rotiert: 0<br/></font></center>"));

    const struct {
        const char* key;
        qint64 amount;
        const char* shown;
    } cases[] = {
        {"m_iLargestImageLoaded", 24'000'000, "(in Megapixel):  24.00<br/>"},
        {"m_iLargestImageLoaded", 1'500'000'000, "(in Megapixel): 1500.00<br/>"},
        {"m_iHighestPPCalcTime", 1500, "(in Sekunden): 1.50<br/>"},
        {"m_iUndoSaved", -2, "Gesicherte Wiederherstellungspunkte: -2<br/>"},
    };
    for (const auto& c : cases) {
        // The rows share one object. The second image row expects 1500.00 and not 1524.00, so a
        // larger image replaces the earlier amount and is not added to it. Calculation times go in
        // as milliseconds: 1500 shows as 1.50.
        statistic.addValue(QLatin1String(c.key), c.amount);
        report = statistic.getStatisticReport();
        EXPECT_TRUE(report.contains(QString::fromUtf8(c.shown))) << c.shown;
    }
    EXPECT_EQ(statistic.getStatisticReport(), report);
}

TEST(StatisticWindowLayout, SizesByScreenClassAndTexts)
{
    QTemporaryDir dir;
    HDRStatistic statistic(dir.path() + "/");
    const QSize old = GUI::Style().DesktopSize();
    const struct {
        QSize desktop, browser, button;
    } cases[] = {{QSize(3840, 2160), QSize(800, 800), QSize(106, 42)},
                 {QSize(2560, 1440), QSize(600, 600), QSize(76, 34)},
                 {QSize(1920, 1080), QSize(600, 600), QSize(76, 34)}};
    for (const auto& c : cases) {
        GUI::Style().SetDesktopSize(c.desktop);
        // A new window for each row, built after the desktop size is set, so that its sizes come
        // from that row.
        HDRStatisticWindow window(nullptr);
        window.setStatistic(&statistic);
        EXPECT_EQ(window.reportBrowser()->size(), c.browser);
        EXPECT_EQ(window.exitButton()->size(), c.button);
        EXPECT_EQ(window.windowTitle(), "Statistic Window Title");
        EXPECT_EQ(window.exitButton()->text(), "Statistic Exit");
        window.show();
        EXPECT_TRUE(window.reportBrowser()->toPlainText().contains("Programmstarts: 0"));
        window.exitButton()->click();
        EXPECT_FALSE(window.isVisible());
    }
    // The checks above are EXPECTs, which do not leave the test when they fail, so this line is
    // still reached.
    GUI::Style().SetDesktopSize(old);
}

}  // namespace
