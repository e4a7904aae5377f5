// The histogram dock: its five switches ask for exactly one redraw per real change, the picture asks for
// the enlarged view on any button, and the picture area follows the screen class.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QSignalSpy>
#include <QTest>

#include "engine/core/settings/image.h"
#include "ui/histogram/histogramdock.h"

// Drives the dock through its switches and picture label and counts the emitted signals with
// QSignalSpy, with no main window involved. The switches are walked by index against a table of 0
// and 1 start states. The size test compares the static size function with fixed sizes, then a
// live label with that same function, so it holds on whatever screen runs it.
TEST(HistogramDock, EachRealSwitchChangeAsksForOneRedraw)
{
    HDRHistogramDockWidget dock(QStringLiteral("HDR-Histogramm"));
    const int initial[5] = {1, 1, 1, 1, 0};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(dock.checkState(i), initial[i]) << i;
    QSignalSpy redraw(&dock, &HDRHistogramDockWidget::updateHistogram);
    for (int i = 0; i < 5; ++i) {
        // Setting a switch to the state it already has changes nothing, so the count must still be
        // 0 before the click makes the real change.
        dock.checkBox(i)->setChecked(initial[i] != 0);
        EXPECT_EQ(redraw.count(), 0) << "switch " << i << " set to its own state";
        dock.checkBox(i)->click();
        EXPECT_EQ(redraw.count(), 1) << "switch " << i;
        EXPECT_EQ(dock.checkState(i), 1 - initial[i]);
        // Emptied so the next switch starts from 0 again.
        redraw.clear();
    }
}

TEST(HistogramDock, AnyButtonOnThePictureAsksForTheEnlargedView)
{
    HDRHistogramDockWidget dock(QStringLiteral("HDR-Histogramm"));
    QSignalSpy show(&dock, &HDRHistogramDockWidget::showHistogram);
    QTest::mouseClick(dock.pictureLabel(), Qt::RightButton);
    QTest::mouseClick(dock.pictureLabel(), Qt::LeftButton);
    EXPECT_EQ(show.count(), 2);
}

TEST(HistogramDock, PictureAreaFollowsTheScreenClass)
{
    struct Case {
        int width, height;
        QSize picture;
    };
    for (const Case c : {Case{1920, 1080, QSize(328, 210)}, Case{2560, 1440, QSize(398, 262)},
                         Case{3840, 2160, QSize(498, 337)}}) {
        EXPECT_EQ(HDRHistogramDockWidget::PictureSizeFor(c.width, c.height), c.picture) << c.width;
    }
    HDRHistogramDockWidget dock(QStringLiteral("HDR-Histogramm"));
    EXPECT_EQ(dock.pictureLabel()->size(),
              HDRHistogramDockWidget::PictureSizeFor(MP_UI_GetScreenWidth(), MP_UI_GetScreenHeight()));
}
