// The reader of the tools' ini reports.
#include <gtest/gtest.h>

#include "ui/video/job/probefile.h"

TEST(VideoProbeFile, ReadsGroupsWithoutCaseAndTreatsNotAvailableAsMissing)
{
    CProbeFile probe;
    probe.Parse("# ffprobe output\n[format]\nnb_streams=2\nduration=N/A\ntitle=a, b\n"
                "[STREAM]\nwidth=64\nnb_frames=\ndisplay_aspect_ratio=4\\:3\n[SIDE_DATA]\nrotation=-90\n[/SIDE_DATA]\n"
                "[/STREAM]\n");
    EXPECT_EQ(probe.Int("FORMAT", "NB_STREAMS"), 2);
    EXPECT_EQ(probe.Value("format", "title"), QString("a, b"));  // not split at the comma
    EXPECT_FALSE(probe.Value("format", "duration").has_value());
    EXPECT_EQ(probe.RawValue("format", "duration"), QString("N/A"));
    EXPECT_FALSE(probe.Int("stream", "nb_frames").has_value());  // empty
    EXPECT_EQ(probe.Int("stream", "width"), 64);
    EXPECT_EQ(probe.Value("stream", "display_aspect_ratio"), QString("4:3"));
    EXPECT_EQ(probe.Int("side_data", "rotation"), -90);
    EXPECT_FALSE(probe.Value("stream", "rotation").has_value());  // belongs to the group opened last
}
