#!/usr/bin/env python3
"""Draws the icons of the batch window and its menu entries ("batch", "batchbrowser", "BatchSeriesNew",
"BatchSeriesLoad", "BatchSeriesDelete", "BatchSeriesDeactivate", "BatchImageCut", "BatchImagePaste",
"BatchImageDelete") into resources/icons/silk/16x16/, with the rasteriser of draw_kit_artwork.py. Run from
anywhere:

    python3 tools/draw_batch_icons.py

A series is three stacked frames; a single picture is one frame. What is done to it is drawn in the accent.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from draw_kit_artwork import disc, polyline, rect, ring, triangle  # noqa: E402
from draw_view_icons import write_icons  # noqa: E402


def frame(x0, y0, x1, y1, line=1.1):
    return ring(rect(x0, y0, x1, y1), rect(x0 + line, y0 + line, x1 - line, y1 - line))


# Three frames behind each other, the front one at the lower left.
SERIES = [frame(5.0, 1.0, 15.0, 8.5), frame(3.0, 3.0, 13.0, 10.5), frame(1.0, 5.0, 11.0, 12.5)]
PICTURE = frame(1.0, 3.0, 12.0, 11.5)


def plain(shapes):
    return [(s, False) for s in shapes]


def cross(cx, cy, r, width=1.5):
    return [polyline([(cx - r, cy - r), (cx + r, cy + r)], width), polyline([(cx - r, cy + r), (cx + r, cy - r)], width)]


def icons():
    table = {}
    table["batch"] = plain(SERIES) + [(triangle((10.0, 10.0), (15.5, 13.0), (10.0, 16.0)), True)]
    table["batchbrowser"] = plain(SERIES) + [(ring(disc(11.5, 11.5, 3.6), disc(11.5, 11.5, 2.3)), True),
                                             (polyline([(13.8, 13.8), (15.6, 15.6)], 1.6), True)]
    table["BatchSeriesNew"] = plain(SERIES) + [(rect(11.5, 9.0, 13.0, 16.0), True), (rect(8.75, 11.75, 15.75, 13.25), True)]
    table["BatchSeriesLoad"] = plain(SERIES) + [(rect(11.6, 9.0, 13.4, 13.0), True),
                                                (triangle((9.5, 12.5), (15.5, 12.5), (12.5, 16.0)), True)]
    table["BatchSeriesDelete"] = plain(SERIES) + [(s, True) for s in cross(12.5, 12.5, 2.8)]
    table["BatchSeriesDeactivate"] = plain(SERIES) + [(ring(disc(12.0, 12.0, 3.8), disc(12.0, 12.0, 2.6)), True),
                                                      (polyline([(9.6, 14.4), (14.4, 9.6)], 1.3), True)]
    table["BatchImageCut"] = [(PICTURE, False), (ring(disc(10.0, 13.5, 2.0), disc(10.0, 13.5, 1.0)), True),
                              (ring(disc(14.0, 13.5, 2.0), disc(14.0, 13.5, 1.0)), True),
                              (polyline([(10.6, 11.8), (14.5, 6.0)], 1.2), True),
                              (polyline([(13.4, 11.8), (9.5, 6.0)], 1.2), True)]
    table["BatchImagePaste"] = [(PICTURE, False), (rect(8.0, 8.0, 15.5, 15.5), True), (rect(9.2, 9.2, 14.3, 14.3), False)]
    table["BatchImageDelete"] = [(PICTURE, False)] + [(s, True) for s in cross(12.5, 12.5, 2.8)]
    return table


def main():
    write_icons(icons())


if __name__ == "__main__":
    main()
