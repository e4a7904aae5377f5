// Removing unused images, the series analysis and the order and selection commands on series of small
// hand-made exposures.
#include <gtest/gtest.h>

#include "engine/core/settings/project.h"
#include "engine/core/tables.h"
#include "model/model_services.h"
#include "model/series.h"
#include "tests/model/model_test_support.h"
#include "tests/temp_home.h"
#include "tests/ui/mainwindow/series_support.h"
#include "ui/mainwindow/mainwindow.h"

using namespace model_test;
using series_test::FileNames;
using series_test::MakeExposure;
using series_test::MakeSeries;

namespace {

// Drives a real main window through removing unused exposures, the series analysis and the
// commands that skip, activate and reverse exposures. Each test puts a hand-made series into the
// window with Give, queues the dialog answers if the command asks something, and calls the
// command. It then reads the outcome from the window's own series. The answers must be queued
// beforehand, because the tests read the log and the series as soon as the command returns.
class MainWindowAnalysis : public series_test::WindowTest {
protected:
    // Exposures A, B, C, ... of 32 x 24 at the levels, with the weight-map means, the master at index master.
    void Give(const std::vector<uint16_t>& levels, const std::vector<uint16_t>& weights, int master = 0)
    {
        std::vector<CExposure*> exposures;
        // The file name follows the index, so 0 becomes A.tif and 3 becomes D.tif, which the
        // expected name lists rely on. weights is read at the same index and needs at least as
        // many entries as levels.
        for (size_t i = 0; i < levels.size(); ++i)
            exposures.push_back(MakeExposure(32, 24, levels[i], weights[i],
                                             QStringLiteral("/series/%1.tif").arg(QChar('A' + int(i)))));
        window->setExposureSeries(MakeSeries(exposures, master));
    }
    std::vector<bool> Active() const
    {
        std::vector<bool> active;
        for (const CExposure* e : window->exposureSeries()->m_Exposures) active.push_back(e->m_bActive);
        return active;
    }
};

}  // namespace

TEST_F(MainWindowAnalysis, WeightMeansBelowTheThresholdAreRemovedAndTheRestOfferedForReload)
{
    struct Case {
        std::vector<uint16_t> means;  // u = 655.35 / sqrt(4) = 327.675
        QStringList kept, reload;
    };
    // In the first case 200 and 300 lie below 327.675, so A and C go. In the second only 200 does,
    // so B goes. The reload list is expected in the reverse of the kept order.
    const Case cases[] = {
        {{200, 5000, 300, 40000}, {"B.tif", "D.tif"}, {"/series/D.tif", "/series/B.tif"}},
        {{5000, 200, 5000, 40000}, {"A.tif", "C.tif", "D.tif"}, {"/series/D.tif", "/series/C.tif", "/series/A.tif"}},
    };
    for (const Case& c : cases) {
        Give({30000, 30000, 30000, 30000}, c.means);
        auto log = std::make_shared<series_test::SAnswers>();
        // The last answer declines the reload, and the list of files to reload must still be
        // filled afterwards.
        series_test::AnswerInOrder(log, {"Gewichtsbasiert", "Entfernen", "Nicht neu laden"});
        window->removeUnusedExposures();
        EXPECT_TRUE(log->unanswered.isEmpty()) << log->unanswered.join(',').toStdString();
        EXPECT_EQ(FileNames(*window->exposureSeries()), c.kept);
        EXPECT_EQ(window->unusedReloadList(), c.reload);
    }
}

TEST_F(MainWindowAnalysis, CancelledRemovalAndSyntheticExposuresLeaveTheSeriesAlone)
{
    // Only the first exposure is a candidate with its mean of 200. If the synthetic one with mean
    // 0 counted too, the question would be in the plural.
    Give({30000, 30000, 30000}, {200, 5000, 0});
    window->exposureSeries()->Exposure(2)->m_bSynthetic = true;  // empty weights, never a candidate
    auto log = std::make_shared<series_test::SAnswers>();
    series_test::AnswerInOrder(log, {"Gewichtsbasiert", "Abbrechen"});
    window->removeUnusedExposures();
    ASSERT_EQ(log->texts.size(), 2);
    EXPECT_EQ(log->texts[1], QStringLiteral("Ungenutztes Bild entfernen?")) << "one unused: the singular";
    EXPECT_EQ(window->exposureSeries()->Count(), 3);
}

TEST_F(MainWindowAnalysis, DeactivatingEveryDarkExposureKeepsTheOneNearestTheMaster)
{
    // Three very dark exposures (L < 0.01), the master in the middle; then the master at the start.
    for (int master : {1, 0}) {
        // A level of 300 is about 0.0046 of 65535, under the 0.01 limit, so every exposure
        // qualifies for deactivation and only the master rule can leave one active.
        Give({300, 300, 300}, {30000, 30000, 30000}, master);
        auto log = std::make_shared<series_test::SAnswers>();
        series_test::AnswerInOrder(log, {"Belichtungsreihenanalyse; Belichtungsprobleme deaktivieren"});
        window->runSeriesAnalysis();
        EXPECT_TRUE(log->unanswered.isEmpty());
        std::vector<bool> expected(3, false);
        expected[size_t(master)] = true;
        EXPECT_EQ(Active(), expected) << "master " << master;
        EXPECT_TRUE(PreviewMode()) << "the preview mode is as before";
    }
}

TEST_F(MainWindowAnalysis, ClosingTheReportChangesNothing)
{
    // The first exposure is as dark as those deactivated in the test above, so the report has
    // something it could switch off.
    Give({300, 30000}, {30000, 30000}, 1);
    auto log = std::make_shared<series_test::SAnswers>();
    series_test::AnswerInOrder(log, {"Belichtungsreihenanalyse: Schließen"});
    window->runSeriesAnalysis();
    EXPECT_EQ(Active(), std::vector<bool>({true, true}));
}

TEST_F(MainWindowAnalysis, SkipKeepsEveryNthAndInvertSwapsFromTheEnds)
{
    Give(std::vector<uint16_t>(8, 30000), std::vector<uint16_t>(8, 30000));
    // Indices 0, 3 and 6 stay active. The next call has to bring the other five back, so a skip
    // count sets every exposure anew and does not add to the earlier choice.
    window->skipImages(3);
    EXPECT_EQ(Active(), std::vector<bool>({true, false, false, true, false, false, true, false}));
    window->skipImages(0);
    EXPECT_EQ(Active(), std::vector<bool>(8, true)) << "0 behaves as 1";
    // Switches some exposures off first, so that activating all of them has an effect to show.
    window->skipImages(2);
    window->activateAllExposures();
    EXPECT_EQ(Active(), std::vector<bool>(8, true));

    // With an odd count A and E swap, B and D swap, and C in the middle stays where it is.
    Give(std::vector<uint16_t>(5, 30000), std::vector<uint16_t>(5, 30000));
    window->invertExposureOrder();
    EXPECT_EQ(FileNames(*window->exposureSeries()), QStringList({"E.tif", "D.tif", "C.tif", "B.tif", "A.tif"}));
}
