// The dock's timeline and its navigation row: the strip and its thumbnails, the handles under the mouse,
// typed times, the refusals while a tool runs, the step buttons, and the grabbed picture of the dock.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QInputDialog>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>

#include "gui/base/helpers.h"
#include "gui/kit/buttons.h"
#include "gui/kit/edits.h"
#include "tests/modal_support.h"
#include "tests/ui/video/dock_support.h"
#include "ui/options/optionswindow.h"

namespace {

// Drives the timeline as a user would, with mouse events at pixels derived from relative
// positions, and reads the outcome from the timeline and from the dock's source description. The
// dock, window, handler and the list of delivered frames come from the base fixture. Pixel
// positions depend on the width, so a test calls ShowWith before it uses X() or W().
class TimelineFixture : public dock_test::DockFixture {
protected:
    // The window and the dock on screen with the clip loaded, as after the main window's video load.
    void ShowWith(const QString& clip)
    {
        // The reset comes first because the path is set on the cleared description. Showing and
        // processing events give the timeline its real width before the thumbnails are made for
        // it.
        m_pDock->Reset(false);
        m_pDock->m_SrcDesc.m_strPath = clip;
        m_pWindow->show();
        m_pDock->show();
        QApplication::processEvents();
        m_pDock->Update();
        // Marking the strip dirty makes the refresh rebuild it. Refresh(false) loads thumbnails,
        // whereas the strip test expects Refresh(true) to draw placeholders only.
        T()->m_bDirty = true;
        T()->Refresh(false);
    }
    CTimelineLabel* T() const { return m_pDock->m_pTimeline; }
    int W() const { return T()->width(); }
    int X(float value) const { return T()->PixelOf(value); }

    void Mouse(QEvent::Type type, int x, Qt::MouseButton button = Qt::LeftButton)
    {
        const QPointF local(x, T()->height() / 2);
        Qt::MouseButton changed = button;
        Qt::MouseButtons held = button;
        // Qt's convention for mouse events: a move names no changed button and carries the held
        // ones separately, and a release no longer lists its button as held. A move counts as a
        // drag only if the press before it really started one.
        if (type == QEvent::MouseMove) {
            changed = Qt::NoButton;
            held = T()->m_bDragging ? Qt::MouseButtons(Qt::LeftButton) : Qt::MouseButtons(Qt::NoButton);
        } else if (type == QEvent::MouseButtonRelease) {
            held = Qt::NoButton;
        }
        QMouseEvent event(type, local, T()->mapToGlobal(local), changed, held, Qt::NoModifier);
        QApplication::sendEvent(T(), &event);
    }
    void Drag(int from, int to)
    {
        // The move without a button comes first so that the handle under the mouse is found before
        // the press. The stop halfway makes the drag pass through an intermediate position, as a
        // real one does.
        Mouse(QEvent::MouseMove, from);
        Mouse(QEvent::MouseButtonPress, from);
        Mouse(QEvent::MouseMove, (from + to) / 2);
        Mouse(QEvent::MouseMove, to);
        Mouse(QEvent::MouseButtonRelease, to);
    }
    // Returns the filled slots in ascending order, so tests can compare the whole list and notice
    // a surplus thumbnail as well as a missing one.
    std::vector<int> LoadedSlots() const
    {
        std::vector<int> loaded;
        for (int i = 0; i < CTimelineLabel::kSlots; ++i)
            if (!T()->m_Images[i].isNull()) loaded.push_back(i);
        return loaded;
    }
    void SetRange(float min, float max)
    {
        // Writes the range past the timeline's own setters, so neither snapping nor the least span
        // alters the values. The update then lets the dock and the timeline take them over.
        m_pDock->m_SrcDesc.m_fPosRangeMinRel = min;
        m_pDock->m_SrcDesc.m_fPosRangeMaxRel = max;
        m_pDock->Update();
    }
};

bool IsGrey(QRgb p) { return qRed(p) == qGreen(p) && qGreen(p) == qBlue(p); }

}  // namespace

TEST_F(TimelineFixture, StripFirstEmptyThenThumbnailsOfTheStage)
{
    HDROptionsWindow options;
    for (const bool reduced : {false, true}) {
        options.m_pVideoTimelineReducedCheckBox->setChecked(reduced);
        m_pWindow->show();
        m_pDock->show();
        QApplication::processEvents();
        // Before any extraction the film strip holds placeholders only.
        m_pDock->Reset(false);
        m_pDock->m_SrcDesc.m_strPath = dock_test::Clip(4, 25);
        // Repeated in each round, so the strip starts empty again and does not keep the thumbnails
        // of the round before.
        m_pDock->Update();
        T()->m_bDirty = true;
        T()->Refresh(true);
        ASSERT_FALSE(T()->pixmap().isNull()) << reduced;
        EXPECT_TRUE(LoadedSlots().empty());

        ShowWith(dock_test::Clip(4, 25));
        // Stage 0 fills the start, the middle and the end of 65 slots. The reduced option leaves
        // only the first.
        EXPECT_EQ(LoadedSlots(), reduced ? std::vector<int>({0}) : std::vector<int>({0, 32, 64}));
        EXPECT_FALSE(T()->m_bDirty);
    }
}

TEST_F(TimelineFixture, GrabbedDockShowsRowsThumbnailsShadeAndMarker)
{
    ShowWith(dock_test::Clip(4, 25));
    ASSERT_GT(W(), 100);
    // A range starting at 0.3 puts the first thumbnail in the shaded part and leaves the middle
    // one inside. The marker at 0.75 stays clear of the middle.
    SetRange(0.3f, 1.0f);
    T()->SetPosVideoRel(0.75f);
    T()->m_bDirty = true;
    T()->Refresh(false);

    // Settings row, timeline and navigation row have sizes and follow one another from the top.
    const QRect settings = m_pDock->m_pCodecComboBox->geometry();
    const QRect strip = T()->geometry();
    const QRect navigation = m_pDock->m_pSaveButton->geometry();
    for (const QRect& r : {settings, strip, navigation}) EXPECT_TRUE(r.width() > 0 && r.height() > 0);
    EXPECT_LE(settings.bottom(), strip.top());
    EXPECT_LE(strip.bottom(), navigation.top());

    const QImage picture = T()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (qEnvironmentVariableIsSet("QUORREL_VIDEO_SCREENSHOT_DIR")) {
        const QString dir = qEnvironmentVariable("QUORREL_VIDEO_SCREENSHOT_DIR");
        QDir().mkpath(dir);
        m_pWindow->grab().save(dir + "/video_dock.png");
    }
    const int w = T()->m_ImageSize.width();
    const int h = T()->m_ImageSize.height();
    ASSERT_GT(w, 0);
    // One row through the middle of the thumbnail band serves all the pixel checks below.
    const int y = T()->BandTop() + h / 2;
    const QColor placeholder = CTimelineLabel::PlaceholderColor();
    // The three thumbnails of stage 0 at the start, the middle and the end.
    const int lefts[] = {0, Helper::RoundToInt((W() - w) * 0.5f), W() - w};
    for (const int left : lefts) {
        EXPECT_EQ(T()->SlotX(left == 0 ? 0 : (left == W() - w ? 64 : 32)), left);
        bool differs = false;
        // The outermost columns are left out. A single pixel unlike the placeholder proves that a
        // picture was drawn there.
        for (int x = left + 1; x < left + w - 1; ++x) differs |= QColor(picture.pixel(x, y)) != placeholder;
        EXPECT_TRUE(differs) << left;
    }
    // The first thumbnail lies outside the range: grey; the middle one keeps its colours.
    for (int x = 1; x < w - 1; ++x) EXPECT_TRUE(IsGrey(picture.pixel(x, y))) << x;
    bool coloured = false;
    for (int x = lefts[1] + 1; x < lefts[1] + w - 1; ++x) coloured |= !IsGrey(picture.pixel(x, y));
    EXPECT_TRUE(coloured);
    // The marker's core column.
    EXPECT_EQ(QColor(picture.pixel(X(0.75f), T()->height() / 2)), QColor(128, 128, 128));
}

TEST_F(TimelineFixture, StartHandleDraggedPastTheEndKeepsTheLeastSpan)
{
    ShowWith(dock_test::Clip(4, 25));
    T()->SetPosVideoRel(0.6f);
    SetRange(0.1f, 0.3f);
    // The start passes the old end at 0.3 and pushes it along, so the range becomes about 0.4 to
    // 0.42. The expected start is computed from the pixel, since the mouse cannot hit 0.4 exactly.
    Drag(X(0.1f), X(0.4f));
    EXPECT_NEAR(m_pDock->m_SrcDesc.m_fPosRangeMinRel, float(X(0.4f)) / W(), 1e-6);
    EXPECT_NEAR(m_pDock->m_SrcDesc.m_fPosRangeMaxRel - m_pDock->m_SrcDesc.m_fPosRangeMinRel, 0.02f, 1e-5);
    // Dragging a range handle must not touch the marker, hence the exact comparison.
    EXPECT_EQ(T()->m_fXPosRel, 0.6f);

    // The marker is moved out of the way first, because a handle close to it cannot be grabbed.
    // Dragged to the last pixel, the start stops at 0.98 so that the least span still fits below
    // 1.
    T()->SetPosVideoRel(0.1f);
    Drag(X(m_pDock->m_SrcDesc.m_fPosRangeMinRel), W() - 1);
    EXPECT_NEAR(m_pDock->m_SrcDesc.m_fPosRangeMinRel, 0.98f, 1e-6);
    EXPECT_EQ(m_pDock->m_SrcDesc.m_fPosRangeMaxRel, 1.0f);
}

TEST_F(TimelineFixture, HandlesSnapToTheEndsTypedTimesNever)
{
    ShowWith(dock_test::Clip(4, 25));
    T()->SetPosVideoRel(0.5f);
    SetRange(0.2f, 0.8f);
    // Pixel 4 lies close enough to the left edge to snap to exactly 0, and the same happens near
    // the right edge.
    Drag(X(0.2f), 4);
    EXPECT_EQ(m_pDock->m_SrcDesc.m_fPosRangeMinRel, 0.0f);
    Drag(X(0.8f), W() - 5);
    EXPECT_EQ(m_pDock->m_SrcDesc.m_fPosRangeMaxRel, 1.0f);

    // The same distance of 4 pixels given with false is kept as it is. A typed time close to an
    // end must not be rounded away.
    T()->SetPosRangeMinRel(4.0f / W(), false);
    EXPECT_NEAR(m_pDock->m_SrcDesc.m_fPosRangeMinRel, 4.0f / W(), 1e-7);
    T()->SetPosRangeMaxRel(1.0f - 4.0f / W(), false);
    EXPECT_NEAR(m_pDock->m_SrcDesc.m_fPosRangeMaxRel, 1.0f - 4.0f / W(), 1e-6);
}

TEST_F(TimelineFixture, HandleNearTheMarkerCannotBeGrabbed)
{
    ShowWith(dock_test::Clip(4, 25));
    T()->SetPosVideoRel(0.5f);
    // Left of the marker by 1.5 % (under the 2 % on the side the start handle points to).
    SetRange(0.485f, 0.9f);
    EXPECT_FALSE(T()->m_bMinHandleActive);
    EXPECT_TRUE(T()->m_bMaxHandleActive);
    const int x = X(0.485f);
    Mouse(QEvent::MouseMove, x);
    EXPECT_NE(T()->m_eHover, CTimelineLabel::eHANDLE_MIN);
    // The press on the blocked handle falls through to the strip: the marker jumps to this pixel
    // and the range keeps its start.
    Mouse(QEvent::MouseButtonPress, x);
    Mouse(QEvent::MouseButtonRelease, x);
    EXPECT_NEAR(m_pDock->m_SrcDesc.m_fPosRangeMinRel, 0.485f, 1e-6);
    EXPECT_NEAR(T()->m_fXPosRel, float(x) / W(), 1e-6);
}

TEST_F(TimelineFixture, TypedTimeSetsThePositionAndTheMainImage)
{
    ShowWith(dock_test::Clip(20, 25));
    ASSERT_EQ(m_pDock->m_iSrcDuration, 20000);
    // Marker and start handle both lie at 0 here; the marker wins the hover. The frames are
    // cleared next so that only the one caused by the typed time is counted.
    Mouse(QEvent::MouseMove, X(0.0f));
    ASSERT_EQ(T()->m_eHover, CTimelineLabel::eHANDLE_POS);
    m_Frames.clear();
    // Has to be armed before the press, because the input dialog is modal and the press does not
    // return until it is closed.
    test_support::WhenModal([](QWidget* modal) {
        auto* dialog = qobject_cast<QInputDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        dialog->setTextValue("00:00:10.500");
        dialog->accept();
    });
    Mouse(QEvent::MouseButtonPress, X(0.0f), Qt::RightButton);
    // 10.5 of 20 seconds is 0.525.
    EXPECT_FLOAT_EQ(T()->m_fXPosRel, 0.525f);
    EXPECT_EQ(m_Frames.size(), 1u);
}

TEST_F(TimelineFixture, NothingMovesWhileAToolRuns)
{
    ShowWith(dock_test::Clip(4, 25));
    T()->SetPosVideoRel(0.5f);
    SetRange(0.2f, 0.8f);
    // A video job: its bracket is open and its tool runs.
    const CMovieHandling::SJob job = m_pHandler->OpenJob(m_pDock->m_SrcDesc, m_pDock->m_DstDesc);
    {
        // The tool lives only inside this block, so it has ended before the job is closed below.
        dock_test::RunningTool tool(*m_pHandler);
        ASSERT_TRUE(m_pHandler->IsWorking());
        Drag(X(0.5f), X(0.7f));
        Drag(X(0.2f), X(0.4f));
        Mouse(QEvent::MouseButtonPress, X(0.1f));
        Mouse(QEvent::MouseButtonRelease, X(0.1f));
        // The buttons' slots are called directly, which shows that the refusal sits in the slots
        // themselves and does not rely on disabled buttons.
        m_pDock->OnPosEnd();
        m_pDock->OnRangeMinRight();
        m_pDock->OnRangeMaxEnd();
        T()->SetImageActiveState(2);
        EXPECT_EQ(T()->m_fXPosRel, 0.5f);
        EXPECT_EQ(m_pDock->m_SrcDesc.m_fPosRangeMinRel, 0.2f);
        EXPECT_EQ(m_pDock->m_SrcDesc.m_fPosRangeMaxRel, 0.8f);
        EXPECT_EQ(T()->m_iImageActiveState, 0);
        EXPECT_TRUE(m_pHandler->IsJobOpen());
    }
    m_pHandler->CloseJob(job);
}

TEST_F(TimelineFixture, ResizeDuringARunningJobLeavesItOpen)
{
    ShowWith(dock_test::Clip(4, 25));
    const CMovieHandling::SJob job = m_pHandler->OpenJob(m_pDock->m_SrcDesc, m_pDock->m_DstDesc);
    ASSERT_TRUE(job.IsOpened());
    // A narrower strip needs new thumbnails, and both the refresh and the main image want frames
    // from the same handler. Neither may take over or close the job that is already open.
    m_pWindow->resize(m_pWindow->width() - 120, m_pWindow->height());
    QApplication::processEvents();
    T()->m_bDirty = true;
    T()->Refresh(false);
    m_pDock->UpdateMainImage();
    EXPECT_TRUE(m_pHandler->IsJobOpen());
    EXPECT_TRUE(m_pWindow->isEnabled());
    m_pHandler->CloseJob(job);
    EXPECT_FALSE(m_pHandler->IsJobOpen());
}

TEST_F(TimelineFixture, StepButtonsMoveByFramesAndSeconds)
{
    ShowWith(dock_test::Clip(10, 25));
    ASSERT_EQ(m_pDock->m_iSrcFrameRate, 25);
    T()->SetPosVideoRel(0.0f);
    // One frame of a clip of 10 seconds at 25 frames is 1/250 = 0.004; the larger step is one
    // second, 0.1.
    m_pDock->OnPosStepRight();
    EXPECT_NEAR(T()->m_fXPosRel, 0.004f, 1e-6);
    m_pDock->OnPosRight();
    EXPECT_NEAR(T()->m_fXPosRel, 0.104f, 1e-6);

    // The shortest range: either end pushes the other; with the end at 1 the start stops at 0.98.
    SetRange(0.5f, 0.52f);
    m_pDock->OnRangeMinRight();
    EXPECT_NEAR(m_pDock->m_SrcDesc.m_fPosRangeMinRel, 0.6f, 1e-6);
    EXPECT_NEAR(m_pDock->m_SrcDesc.m_fPosRangeMaxRel, 0.62f, 1e-6);
    // Two steps of a second take the end from 0.62 to 0.42, and the start is pushed down to 0.40.
    m_pDock->OnRangeMaxLeft();
    m_pDock->OnRangeMaxLeft();
    EXPECT_NEAR(m_pDock->m_SrcDesc.m_fPosRangeMaxRel, 0.42f, 1e-6);
    EXPECT_NEAR(m_pDock->m_SrcDesc.m_fPosRangeMinRel, 0.40f, 1e-6);
    SetRange(0.97f, 1.0f);
    // 0.97 + 0.1 would leave the clip, so the start stops at 1 - 0.02.
    m_pDock->OnRangeMinRight();
    EXPECT_NEAR(m_pDock->m_SrcDesc.m_fPosRangeMinRel, 0.98f, 1e-6);
    EXPECT_EQ(m_pDock->m_SrcDesc.m_fPosRangeMaxRel, 1.0f);
}

TEST_F(TimelineFixture, ExpandingTheTimelineAddsTheNextStage)
{
    ShowWith(dock_test::Clip(4, 25));
    // The strip must be wide enough for a second stage; otherwise the button would be disabled and
    // the rest of the test would say nothing.
    ASSERT_GE(T()->CalcHighestActiveStage(W()), 1);
    EXPECT_TRUE(m_pDock->m_pExpandTimelineButton->isEnabled());
    m_pDock->OnExpandTimeline();
    EXPECT_EQ(T()->m_iImageActiveState, 1);
    // The next stage halves the gap from 32 to 16 slots and keeps the thumbnails already there.
    EXPECT_EQ(LoadedSlots(), std::vector<int>({0, 16, 32, 48, 64}));
}
