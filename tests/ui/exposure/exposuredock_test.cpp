// The exposure label, group box and dock on a synthetic one-image series: highlight clicks, the refused
// deactivation of the last active exposure, the master's marker, the swap commands, the weight presets
// and the preset kept in the project.
#include <gtest/gtest.h>

#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <cmath>
#include <QSignalSpy>
#include <QTest>

#include "engine/core/services/stats.h"
#include "engine/core/tables.h"
#include "gui/kit/buttons.h"
#include "gui/kit/edits.h"
#include "gui/kit/hdrslider.h"
#include "model/model_services.h"
#include "model/series.h"
#include "tests/model/model_test_support.h"
#include "tests/temp_home.h"
#include "ui/exposure/exposuredock.h"
#include "ui/exposure/exposuregroupbox.h"
#include "ui/exposure/exposurelabel.h"

using namespace model_test;

namespace {

// Gives each test a fresh series of one image, loaded in preview mode and already merged. The
// master is therefore also the only exposure.
class ExposureFixture : public ::testing::Test {
protected:
    // The lookup tables are filled once for the suite, before the first SetUp loads and merges an
    // image.
    static void SetUpTestSuite() { MP_InitLookupTables(); }
    void SetUp() override
    {
        SetPreviewMode(true);
        // This object lives until SetUp returns, so it spans the loading, the master update and
        // the merge, but not the test body.
        ScopedRawSettings off(AllOff());
        series = std::make_unique<CExposureSeries>();
        SExp request{QStringLiteral("/photos/IMG_7.tif"), MakeBitmap24(800, 600), -1.0f};
        ASSERT_TRUE(series->AddImage(request));
        series->UpdateMaster();
        series->CalculateHDR(true, false);
    }
    void TearDown() override { series.reset(); }
    test_support::TempHome home;
    std::unique_ptr<CExposureSeries> series;
};

}  // namespace

TEST(ExposureLabel, ClicksToggleTheHighlightAsConfigured)
{
    struct Case {
        bool keepSelected, highlightEnabled, clickDisabled;
        int clicksSeen;
        bool afterFirst, afterSecond;
    };
    // In order: a second click takes the highlight off; with keepSelected it stays on; with
    // highlighting disabled both clicks are reported but nothing lights up; with clicks disabled
    // there is neither a signal nor a highlight.
    for (const Case c : {Case{false, true, false, 2, true, false}, Case{true, true, false, 2, true, true},
                         Case{false, false, false, 2, false, false}, Case{false, true, true, 0, false, false}}) {
        HDRExposureLabel label;
        label.m_bKeepSelected = c.keepSelected;
        label.m_bHighlightEnabled = c.highlightEnabled;
        label.m_bClickDisabled = c.clickDisabled;
        QSignalSpy clicked(&label, &HDRExposureLabel::clicked);
        QSignalSpy doubled(&label, &HDRExposureLabel::doubleClicked);
        QTest::mouseClick(&label, Qt::LeftButton);
        EXPECT_EQ(label.m_bHighlighted, c.afterFirst);
        QTest::mouseClick(&label, Qt::LeftButton);
        EXPECT_EQ(label.m_bHighlighted, c.afterSecond);
        // Counted before the double click below, whose own press and release could add to the
        // number.
        EXPECT_EQ(clicked.count(), c.clicksSeen);
        QTest::mouseDClick(&label, Qt::LeftButton);
        EXPECT_EQ(doubled.count(), 1) << "double clicks are reported even when clicks are off";
    }
}

TEST_F(ExposureFixture, TheOnlyActiveExposureCannotBeSwitchedOff)
{
    HDRExposureGroupBox box;
    box.setExposure(series->Master(), false);
    ASSERT_TRUE(box.isChecked());
    QSignalSpy activate(&box, &HDRExposureGroupBox::activateExposure);
    // QGroupBox does not emit clicked() when setChecked() is called, so the handler is run by hand
    // with the state a user's click would have left. It has to put the check mark back.
    box.setChecked(false);
    box.activateClicked(false);
    EXPECT_TRUE(box.isChecked());
    EXPECT_EQ(activate.count(), 0);
    EXPECT_TRUE(series->Master()->m_bActive);
}

TEST_F(ExposureFixture, TheMasterShowsItsMarkerAndNoDeleteButton)
{
    HDRExposureGroupBox box;
    box.setExposure(series->Master(), false);
    // The box is not shown in this test, so isVisible() would be false for every child.
    // isVisibleTo() tells whether the child would appear together with its box.
    EXPECT_TRUE(box.masterMarker()->isVisibleTo(&box));
    EXPECT_FALSE(box.deleteButton()->isVisibleTo(&box));
    EXPECT_EQ(box.title(), series->Master()->GetFileName());
    EXPECT_FALSE(box.pictureLabel()->pixmap().isNull());
    // A null exposure is valid input: the box empties itself and can be neither used nor checked.
    box.setExposure(nullptr, false);
    EXPECT_FALSE(box.isEnabled());
    EXPECT_FALSE(box.isCheckable());
}

TEST_F(ExposureFixture, SwapCommandsLeaveASingleExposureSeriesAlone)
{
    HDRExposureGroupBox box;
    CExposure* master = series->Master();
    box.setExposure(master, false);
    // A single exposure has no neighbour in either direction, so both handlers have to return
    // without touching the series. The pointer comparison below shows that the same object is
    // still in place.
    box.downButtonClicked();
    box.upButtonClicked();
    ASSERT_EQ(series->Count(), 1);
    EXPECT_EQ(series->Exposure(0), master);
}

TEST_F(ExposureFixture, CustomPresetMarksTheWeightAndReportsTheSlider)
{
    HDRExposureDockWidget dock(QStringLiteral("Belichtungsreihe"));
    dock.setExposureSeries(series.get(), false);
    EXPECT_EQ(dock.groupBox()->exposure(), series->Exposure(0));
    EXPECT_EQ(dock.shownGroupBoxes(), 1);
    // The weight is written straight into the model, so the slider still shows the old one.
    // Selecting entry 0 has to move the slider to 0.3 first and store the marker -1 after that; in
    // the opposite order the signal would carry the marker.
    series->Exposure(0)->m_fGlobalWeight = 0.3f;
    QSignalSpy weight(dock.groupBox(), &HDRExposureGroupBox::globalWeightChanged);
    dock.presetComboBox()->setCurrentIndex(0);
    ASSERT_EQ(weight.count(), 1);
    EXPECT_FLOAT_EQ(weight.at(0).at(1).toFloat(), 0.3f) << "the slider took the exposure's weight before the marker";
    EXPECT_EQ(series->Exposure(0)->m_fGlobalWeight, -1.0f);
}

TEST_F(ExposureFixture, LuminancePresetReportsTheMeasuredWeight)
{
    HDRExposureDockWidget dock(QStringLiteral("Belichtungsreihe"));
    dock.setExposureSeries(series.get(), false);
    const CExposure* e = series->Exposure(0);
    const float l = MP_MT_GetMeanLuminance(float(series->m_iPreviewWidth), float(series->m_iPreviewHeight), e->m_pPreview);
    QSignalSpy weight(dock.groupBox(), &HDRExposureGroupBox::globalWeightChanged);
    dock.presetComboBox()->setCurrentIndex(2);
    ASSERT_EQ(weight.count(), 1);
    // The weight falls with the distance of the mean luminance from 0.4: l = 0.4 gives 1, and l =
    // 0.15 gives 1 - sqrt(0.25) = 0.5.
    EXPECT_NEAR(weight.at(0).at(1).toFloat(), 1.0f - std::sqrt(std::fabs(0.4f - l)), 0.011f);
}

TEST_F(ExposureFixture, ProjectWithoutPresetSelectsCustomWithoutRecomputing)
{
    HDRExposureDockWidget dock(QStringLiteral("Belichtungsreihe"));
    dock.setExposureSeries(series.get(), false);
    // A new dock stands on entry 1, so the step to entry 0 below must come from loading the
    // project.
    ASSERT_EQ(dock.presetComboBox()->currentIndex(), 1);
    QSettings project(home.Path() + QStringLiteral("/p.ini"), QSettings::IniFormat);
    QSignalSpy weight(dock.groupBox(), &HDRExposureGroupBox::globalWeightChanged);
    // The file does not exist yet, so no key is found. The selection has to change without the
    // weight signal, because a recomputation would replace the weights that belong to the project.
    dock.LoadProject(&project, QString());
    EXPECT_EQ(dock.presetComboBox()->currentIndex(), 0);
    EXPECT_EQ(weight.count(), 0);

    dock.ResetPresetToIndex(3);
    dock.SaveProject(&project, QString());
    // The dock is moved away from entry 3 after saving; without this the last check would pass
    // even if loading did nothing.
    dock.ResetPresetToIndex(1);
    dock.LoadProject(&project, QString());
    EXPECT_EQ(dock.presetComboBox()->currentIndex(), 3);
}

// Every exposure has a group box of its own, in the series' order, and the dock scrolls to the last
// one at the height a 1366 x 768 desktop leaves it; a smaller series hides the boxes it no longer needs.
TEST(ExposureDock, EveryFramesCardIsReachableByScrolling)
{
    MP_InitLookupTables();
    test_support::TempHome home;
    SetPreviewMode(true);
    HDRExposureDockWidget dock(QStringLiteral("Belichtungsreihe"));
    dock.resize(dock.width(), 640);
    dock.show();
    // Both passes use the same dock. Nine frames make it create its boxes, and three frames then
    // show what happens to the six that are left over.
    for (const int frames : {9, 3}) {
        auto series = std::make_unique<CExposureSeries>();
        {
            ScopedRawSettings off(AllOff());
            for (int i = 0; i < frames; ++i) {
                SExp request{QStringLiteral("/photos/IMG_%1.tif").arg(i), MakeBitmap24(500, 500), -1.0f};
                ASSERT_TRUE(series->AddImage(request));
            }
        }
        series->UpdateMaster();
        dock.setExposureSeries(series.get(), false);
        ASSERT_EQ(dock.shownGroupBoxes(), frames);
        EXPECT_EQ(dock.PlainTitle(), QStringLiteral("Belichtungsreihe mit %1 Bild(ern)").arg(frames));
        for (int i = 0; i < frames; ++i) {
            ASSERT_EQ(dock.groupBoxAt(i)->exposure(), series->Exposure(i)) << i;
            EXPECT_EQ(dock.groupBoxIndex(dock.groupBoxAt(i)), i);
        }
        // The box one past the end may not exist, as groupBoxAt can return null. In the pass with
        // three frames, index 3 is a box of the nine before; it has to be hidden and no longer
        // have an index.
        if (HDRExposureGroupBox* unused = dock.groupBoxAt(frames)) {
            EXPECT_FALSE(unused->isVisibleTo(&dock)) << "a box of the larger series before";
            EXPECT_EQ(dock.groupBoxIndex(unused), -1);
        }
        // Pending layout events have to run before any geometry is read, or the cards would still
        // have their old places.
        QCoreApplication::processEvents();
        QWidget* viewport = dock.ScrollArea()->viewport();
        HDRExposureGroupBox* last = dock.groupBoxAt(frames - 1);
        // The place is worked out anew at each call, in viewport coordinates, because scrolling
        // moves the card between the two checks.
        const auto placeOfLast = [&] { return QRect(last->mapTo(viewport, QPoint(0, 0)), last->size()); };
        dock.scrollToTop();
        // Three cards may reach into the viewport without scrolling, so this check is limited to
        // the long series.
        if (frames >= 9) EXPECT_FALSE(viewport->rect().intersects(placeOfLast())) << frames << " frames: the last card lies below";
        QScrollBar* bar = dock.ScrollArea()->verticalScrollBar();
        bar->setValue(bar->maximum());
        EXPECT_TRUE(viewport->rect().contains(placeOfLast())) << frames << " frames: the last card after scrolling";
    }
}
