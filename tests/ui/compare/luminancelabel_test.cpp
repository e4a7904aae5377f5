// The luminance bar's two thresholds: the gap between them, the marker positions and dragging.
#include <gtest/gtest.h>


#include "engine/core/tables.h"
#include "tests/ui/compare/mouse_support.h"
#include "ui/compare/luminancelabel.h"

using namespace compare_test;

TEST(CLuminanceLabel, MarkersKeepTheirGap)
{
    struct Case {
        int index;
        float value, low, high;
    };
    const Case cases[] = {
        {0, 0.98f, 0.98f, 1.0f},   // the high marker is pushed to 1
        {1, 0.02f, 0.0f, 0.02f},   // the low marker is pushed to 0
        {1, 0.30f, 1.0f / 22, 0.30f},  // far enough apart: the low one stays
        {1, 0.06f, 0.01f, 0.06f},  // gap of 0.05 below the high one
    };
    for (const Case& c : cases) {
        SLuminanceThresholds t;
        t.SetMarker(c.index, c.value);
        EXPECT_NEAR(t.m_fLow, c.low, 1e-6f) << "marker " << c.index << " to " << c.value;
        EXPECT_NEAR(t.m_fHigh, c.high, 1e-6f) << "marker " << c.index << " to " << c.value;
    }
}

TEST(CLuminanceLabel, NarrowLabelKeepsMarkersBetweenItsBounds)
{
    for (float v : {0.0f, 0.5f, 1.0f}) {
        const int x = LuminanceMarkerX(6, v);
        EXPECT_GE(x, 1) << v;  // w - 5
        EXPECT_LE(x, 4) << v;
    }
    EXPECT_EQ(LuminanceMarkerX(108, 0.5f), 54);
}

TEST(CLuminanceLabel, DraggingLowMarkerToTheFarRightStopsAtItsLimit)
{
    MP_InitLookupTables();
    CLuminanceLabel label;
    label.resize(208, 25);
    label.UpdateBar(1);
    ASSERT_FALSE(label.pixmap().isNull());
    const int lowX = LuminanceMarkerX(208, label.LowThreshold());
    Move(&label, QPoint(lowX, 12));
    ASSERT_TRUE(label.Marker(0).m_bHover);
    Press(&label, QPoint(lowX, 12));
    Move(&label, QPoint(500, 12), Qt::LeftButton);
    EXPECT_FLOAT_EQ(label.LowThreshold(), 0.95f);
    EXPECT_FLOAT_EQ(label.HighThreshold(), 1.0f);
    Release(&label, QPoint(500, 12));
    EXPECT_FALSE(label.Marker(0).m_bDragging);

    // The high marker dragged below the low one pushes it down, keeping the gap.
    const int highX = LuminanceMarkerX(208, label.HighThreshold());
    Move(&label, QPoint(highX, 12));
    Press(&label, QPoint(highX, 12));
    Move(&label, QPoint(4 + 50, 12), Qt::LeftButton);  // value 0.25
    EXPECT_NEAR(label.HighThreshold(), 0.25f, 1e-6f);
    EXPECT_NEAR(label.LowThreshold(), 0.20f, 1e-6f);
}
