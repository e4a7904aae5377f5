// The program cursors: every one made from its 32 x 32 picture, hot spot on a painted pixel.
#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>

#include "gui/kit/cursors.h"

TEST(ProgramCursors, AllFourteenComeFromTheirPictures)
{
    loadProgramCursors();
    int count = 0;
    const GUI::SProgramCursor* cursors = GUI::ProgramCursors(&count);
    ASSERT_EQ(count, 14);
    for (int i = 0; i < count; ++i) {
        const GUI::SProgramCursor& c = cursors[i];
        SCOPED_TRACE(c.resource);
        const QPixmap pixmap = c.cursor->pixmap();
        ASSERT_FALSE(pixmap.isNull());
        EXPECT_EQ(pixmap.size(), QSize(32, 32));
        EXPECT_EQ(c.cursor->hotSpot(), QPoint(c.hotX, c.hotY));
        // The tool's tip is drawn where the click lands.
        EXPECT_GT(qAlpha(pixmap.toImage().pixel(c.hotX, c.hotY)), 0);
    }
    EXPECT_EQ(g_CursorPipette.hotSpot(), QPoint(0, 29));
    EXPECT_EQ(g_CursorFill.hotSpot(), QPoint(10, 21));
}
