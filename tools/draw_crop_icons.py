#!/usr/bin/env python3
"""Draws the icons of the crop window ("CropFormatReset", "CropMode_Center", "CropHelplines_*",
"CropHelpLines_Center", "CropText*") into resources/icons/silk/16x16/, with the rasteriser of
draw_kit_artwork.py. Run from anywhere:

    python3 tools/draw_crop_icons.py

Help-line icons show a frame with its lines in the accent; the text icons show a bar of "text" in the
frame, its height telling the size and its place the position.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from draw_kit_artwork import disc, polyline, rect, ring, triangle  # noqa: E402
from draw_view_icons import write_icons  # noqa: E402
FRAME = ring(rect(1.0, 2.0, 15.0, 14.0), rect(2.2, 3.2, 13.8, 12.8))


def frame_with(*accent_parts):
    return [(FRAME, False)] + [(part, True) for part in accent_parts]


def spiral(flip_x=False, flip_y=False):
    def fx(x):
        return 16.0 - x if flip_x else x

    def fy(y):
        return 16.0 - y if flip_y else y

    curve = [(10.0 - 8.5 * math.sin(math.radians(a)), 13.0 - 10.0 * (1 - math.cos(math.radians(a))) * 0.5)
             for a in range(0, 91, 10)]
    inner = [(curve[-1][0] + 6.5 * (1 - math.cos(math.radians(a))), curve[-1][1] - 3.0 * math.sin(math.radians(a)))
             for a in range(15, 91, 15)]
    points = [(fx(x), fy(y)) for x, y in curve + inner]
    return polyline(points, 1.4)


def text_bar(height, top):
    y0 = 3.5 if top else 12.5 - height
    return rect(4.0, y0, 12.0, y0 + height)


def icons():
    table = {}
    table["CropFormatReset"] = [(ring(disc(8.0, 8.0, 6.5), disc(8.0, 8.0, 4.8)), False),
                                (triangle((8.0, 0.5), (12.5, 3.0), (8.0, 5.5)), True),
                                (rect(6.0, 6.0, 10.0, 10.0), True)]
    table["CropMode_Center"] = frame_with(polyline([(3.0, 4.0), (6.5, 6.5)], 1.3), polyline([(13.0, 4.0), (9.5, 6.5)], 1.3),
                                          polyline([(3.0, 12.0), (6.5, 9.5)], 1.3), polyline([(13.0, 12.0), (9.5, 9.5)], 1.3),
                                          disc(8.0, 8.0, 1.4))
    table["CropHelplines_None"] = [(FRAME, False)]
    table["CropHelplines_GoldenerSchnitt"] = frame_with(rect(6.0, 3.0, 6.9, 13.0), rect(9.1, 3.0, 10.0, 13.0),
                                                        rect(2.0, 6.4, 14.0, 7.2), rect(2.0, 8.8, 14.0, 9.6))
    table["CropHelplines_Drittel"] = frame_with(rect(5.3, 3.0, 6.2, 13.0), rect(9.8, 3.0, 10.7, 13.0),
                                                rect(2.0, 5.6, 14.0, 6.4), rect(2.0, 9.6, 14.0, 10.4))
    table["CropHelplines_GoldenSpiral"] = frame_with(spiral())
    table["CropHelplines_flipX"] = [(triangle((1.0, 8.0), (5.5, 4.0), (5.5, 12.0)), True),
                                    (triangle((15.0, 8.0), (10.5, 4.0), (10.5, 12.0)), True),
                                    (rect(7.4, 2.0, 8.6, 14.0), False)]
    table["CropHelplines_flipY"] = [(triangle((8.0, 1.0), (4.0, 5.5), (12.0, 5.5)), True),
                                    (triangle((8.0, 15.0), (4.0, 10.5), (12.0, 10.5)), True),
                                    (rect(2.0, 7.4, 14.0, 8.6), False)]
    table["CropHelpLines_Center"] = frame_with(ring(disc(8.0, 8.0, 3.2), disc(8.0, 8.0, 1.9)))
    table["CropTextBackground"] = [(FRAME, False), (rect(3.0, 9.0, 13.0, 12.5), False), (rect(5.0, 10.0, 11.0, 11.5), True)]
    table["CropTextSmall"] = frame_with(text_bar(1.5, False))
    table["CropTextMedium"] = frame_with(text_bar(2.8, False))
    table["CropTextLarge"] = frame_with(text_bar(4.5, False))
    table["CropTextBottom"] = frame_with(text_bar(2.0, False), triangle((8.0, 10.0), (5.5, 6.5), (10.5, 6.5)))
    table["CropTextTop"] = frame_with(text_bar(2.0, True), triangle((8.0, 6.0), (5.5, 9.5), (10.5, 9.5)))
    return table


def main():
    write_icons(icons())


if __name__ == "__main__":
    main()
