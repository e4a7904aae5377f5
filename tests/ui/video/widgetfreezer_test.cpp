// The hold on the main window while a clip's frame is extracted: a window in its normal state is pinned
// to its size and given back its limits; a maximised one keeps its limits, because a window whose least
// and largest sizes meet cannot stay maximised and is put back at its normal place at full size, partly
// off the screen.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include "ui/video/widgetfreezer.h"

TEST(WidgetFreezer, VideoLoadKeepsAMaximisedWindowMaximisedAndPinsANormalOne)
{
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    for (const bool maximised : {false, true}) {
        SCOPED_TRACE(maximised ? "maximised" : "normal");
        QWidget window;
        window.setMinimumSize(200, 150);
        window.resize(400, 300);
        if (maximised)
            window.showMaximized();
        else
            window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        const QSize size = window.size();
        {
            CWidgetFreezer freezer(&window, false, true);
            EXPECT_FALSE(window.isEnabled());
            if (maximised) {
                EXPECT_EQ(window.minimumSize(), QSize(200, 150));
                EXPECT_EQ(window.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
            } else {
                EXPECT_EQ(window.minimumSize(), size);
                EXPECT_EQ(window.maximumSize(), size);
            }
            QTest::qWait(20);
            EXPECT_EQ(bool(window.windowState() & Qt::WindowMaximized), maximised);
            if (maximised) EXPECT_TRUE(available.contains(window.frameGeometry()));
        }
        EXPECT_TRUE(window.isEnabled());
        EXPECT_EQ(window.minimumSize(), QSize(200, 150));
        EXPECT_EQ(window.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    }
}
