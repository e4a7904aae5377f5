#!/usr/bin/env python3
"""Draws the stand-in icons of the video dock ("VideoUI_*" with their "_disabled" twins and
"VideoExpandTimeline") and of the sequence player ("Sequence*", "SetDefault") into resources/icons/silk/16x16/, with
the rasteriser of draw_kit_artwork.py. Run from anywhere:

    python3 tools/draw_video_icons.py

Shapes are plain: play triangles, skip bars, range handles (a bar with the small triangle the timeline
draws), mirror arrows. Enabled icons are light grey with the green accent for the element that moves;
disabled twins are the same shapes in a dim grey.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from draw_kit_artwork import (ACCENT, ICONS, Canvas, disc, hex_rgb, polyline, rect, ring,  # noqa: E402
                              rounded_rect, triangle)

LIGHT = hex_rgb("d8d8d8")
DIM = hex_rgb("5c5c5c")


def mirror_x(shape):
    return lambda x, y: shape(16.0 - x, y)


def mirror_y(shape):
    return lambda x, y: shape(x, 16.0 - y)


def arrow_left(x0, x1, y, size=3.0):
    """A short arrow from x1 to x0 (pointing left)."""
    head = triangle((x0, y), (x0 + size, y - size), (x0 + size, y + size))
    shaft = polyline([(x0 + size * 0.8, y), (x1, y)], 1.6)
    return lambda x, yy: head(x, yy) or shaft(x, yy)


def handle(x):
    """The timeline's start handle: a bar with a small triangle pointing right."""
    bar = rect(x - 0.8, 2.0, x + 0.8, 14.0)
    tip = triangle((x, 4.0), (x + 4.0, 8.0), (x, 12.0))
    return lambda px, py: bar(px, py) or tip(px, py)


# name: list of (shape, accent?) pairs, drawn in order.
def icons():
    play = triangle((4.0, 2.5), (13.0, 8.0), (4.0, 13.5))
    one_left = triangle((5.0, 8.0), (11.0, 3.5), (11.0, 12.5))
    two_left = lambda x, y: triangle((1.5, 8.0), (7.5, 3.5), (7.5, 12.5))(x, y) or \
        triangle((8.0, 8.0), (14.0, 3.5), (14.0, 12.5))(x, y)
    to_start = lambda x, y: rect(2.0, 3.0, 3.8, 13.0)(x, y) or triangle((4.5, 8.0), (12.5, 3.0), (12.5, 13.0))(x, y)
    one_frame_left = lambda x, y: one_left(x, y) or rect(12.0, 3.5, 13.6, 12.5)(x, y)
    table = {
        "VideoUI_Play": [(play, True)],
        "VideoUI_PlayResult": [(triangle((2.5, 2.5), (10.0, 8.0), (2.5, 13.5)), False),
                               (rounded_rect(10.5, 9.5, 15.0, 14.5, 1.0), True)],
        "VideoUI_Mirror": [(rect(7.3, 1.5, 8.7, 14.5), False),
                           (triangle((1.0, 8.0), (6.0, 4.0), (6.0, 12.0)), True),
                           (triangle((15.0, 8.0), (10.0, 4.0), (10.0, 12.0)), True)],
        "VideoUI_Flip": [(rect(1.5, 7.3, 14.5, 8.7), False),
                         (triangle((8.0, 1.0), (4.0, 6.0), (12.0, 6.0)), True),
                         (triangle((8.0, 15.0), (4.0, 10.0), (12.0, 10.0)), True)],
        "VideoUI_ResetFps": [(ring(disc(8.0, 8.0, 6.0), disc(8.0, 8.0, 4.2)), False),
                             (triangle((1.0, 6.0), (7.0, 6.0), (4.0, 10.0)), True)],
        "VideoUI_Reset": [(ring(disc(8.0, 8.0, 6.0), disc(8.0, 8.0, 4.2)), True),
                          (triangle((1.0, 6.0), (7.0, 6.0), (4.0, 10.0)), False)],
        "VideoUI_Audio": [(rect(2.0, 5.5, 5.5, 10.5), False),
                          (triangle((4.5, 8.0), (10.0, 2.5), (10.0, 13.5)), False),
                          (ring(disc(9.5, 8.0, 5.8), disc(9.5, 8.0, 4.6)), True)],
        "VideoUI_Meta": [(disc(8.0, 3.8, 1.6), True), (rect(6.8, 6.5, 9.2, 13.5), False)],
        "VideoUI_Save": [(rounded_rect(2.0, 2.0, 14.0, 14.0, 1.5), False),
                         (rect(4.5, 2.5, 11.5, 6.5), True), (rect(4.5, 9.0, 11.5, 13.5), True)],
        "VideoExpandTimeline": [(rect(1.0, 5.0, 4.0, 11.0), False), (rect(6.5, 5.0, 9.5, 11.0), True),
                                (rect(12.0, 5.0, 15.0, 11.0), False)],
        "VideoUI_toStart": [(to_start, True)],
        "VideoUI_toLeft1sec": [(two_left, True)],
        "VideoUI_toLeft1fps": [(one_frame_left, True)],
        "VideoUI_toRight1fps": [(mirror_x(one_frame_left), True)],
        "VideoUI_toRight1sec": [(mirror_x(two_left), True)],
        "VideoUI_toEnd": [(mirror_x(to_start), True)],
        "VideoUI_LeftHandleToStart": [(handle(9.0), True), (arrow_left(1.0, 7.5, 14.5, 1.8), False)],
        "VideoUI_LeftHandleToLeft1sec": [(handle(10.0), True), (arrow_left(1.0, 8.5, 8.0), False)],
        "VideoUI_LeftHandleToLeft1fps": [(handle(10.0), True), (arrow_left(3.5, 8.5, 8.0, 2.5), False)],
        "VideoUI_RightHandleToRight1fps": [(mirror_x(handle(10.0)), True), (mirror_x(arrow_left(3.5, 8.5, 8.0, 2.5)), False)],
        "VideoUI_RightHandleToRight1sec": [(mirror_x(handle(10.0)), True), (mirror_x(arrow_left(1.0, 8.5, 8.0)), False)],
        "VideoUI_RightHandleToEnd": [(mirror_x(handle(9.0)), True), (mirror_x(arrow_left(1.0, 7.5, 14.5, 1.8)), False)],
    }
    return table


def sequence_icons():
    two_right = lambda x, y: mirror_x(triangle((1.5, 8.0), (7.5, 3.5), (7.5, 12.5)))(x, y) or \
        mirror_x(triangle((8.0, 8.0), (14.0, 3.5), (14.0, 12.5)))(x, y)
    return {
        "SequenceFlipFlop": [(triangle((1.0, 8.0), (6.5, 3.5), (6.5, 12.5)), True),
                             (triangle((15.0, 8.0), (9.5, 3.5), (9.5, 12.5)), True), (rect(6.0, 7.2, 10.0, 8.8), False)],
        "SequenceForward": [(two_right, True)],
        "SequenceBackward": [(mirror_x(two_right), True)],
        "SequencePlay": [(triangle((2.5, 2.5), (8.5, 8.0), (2.5, 13.5)), True),
                         (rect(10.0, 3.0, 11.8, 13.0), False), (rect(13.2, 3.0, 15.0, 13.0), False)],
        "SequenceEnableBlend": [(disc(6.0, 8.0, 4.5), False), (disc(10.0, 8.0, 4.5), True)],
        # The player's defaults: a turning arrow back to its start.
        "SetDefault": [(lambda x, y: ring(disc(8.0, 8.5, 5.8), disc(8.0, 8.5, 4.2))(x, y) and not (x < 8.0 and y < 8.5), False),
                       (triangle((8.5, 1.2), (8.5, 6.2), (4.5, 3.7)), True)],
    }


def draw(parts, disabled):
    c = Canvas(16, 16)
    for shape, accent in parts:
        colour = DIM if disabled else (ACCENT if accent else LIGHT)
        c.shade(shape, colour)
    return c


def main():
    for name, parts in icons().items():
        draw(parts, False).png(os.path.join(ICONS, name + ".png"))
        if name.startswith("VideoUI_"):
            draw(parts, True).png(os.path.join(ICONS, name + "_disabled.png"))
    for name, parts in sequence_icons().items():
        draw(parts, False).png(os.path.join(ICONS, name + ".png"))


if __name__ == "__main__":
    main()
