#!/usr/bin/env python3
"""Draws the RAW adjust window's category, reset and profile icons (resources/icons/silk/16x16/): one
picture per control group, the "all groups" picture, the reset-all and group-defaults arrows, and the
buttons and menu entries of the profile strip. Uses the rasteriser of draw_kit_artwork.py. Run from anywhere:

    python3 tools/draw_rawadjust_icons.py
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from draw_kit_artwork import (ACCENT, ACCENT_DARK, disc, hex_rgb, polyline, rect, ring,  # noqa: E402
                              rounded_rect, triangle, vertical_gradient, write_icon_table)

DARK = hex_rgb("2a2a2a")
GREY = hex_rgb("9a9a9a")
LIGHT = hex_rgb("e6e6e6")
FRAME = rounded_rect(0.5, 0.5, 15.5, 15.5, 2.5)
FIELD = rounded_rect(1.5, 1.5, 14.5, 14.5, 1.8)


def tile():
    """Every category icon stands on the same dark tile."""
    return [(FRAME, hex_rgb("141414")), (FIELD, vertical_gradient(hex_rgb("4a4a4a"), hex_rgb("2c2c2c"), 1.5, 14.5))]


def hue(x, y):
    """A colour wheel around the centre."""
    a = (math.degrees(math.atan2(y - 8.0, x - 8.0)) + 360.0) % 360.0
    h = a / 60.0
    c = 1.0 - abs(h % 2.0 - 1.0)
    r, g, b = [(1, c, 0), (c, 1, 0), (0, 1, c), (0, c, 1), (c, 0, 1), (1, 0, c)][int(h) % 6]
    return tuple(int(80 + 170 * v) for v in (r, g, b))


def circular_arrow(colour, cx=8.0, cy=8.5, r=4.6, width=1.9):
    """An arc three quarters round with its head at the top left: back to the start."""
    arc = [(cx + r * math.cos(math.radians(a)), cy + r * math.sin(math.radians(a))) for a in range(-60, 200, 10)]
    head = triangle((cx - r - 2.6, cy - 1.0), (cx - r + 2.6, cy - 1.0), (cx - r, cy + 2.4))
    return [(polyline(arc, width), colour), (head, colour)]


ICONS = {
    "Raw_Cat00_All": tile() + [(rect(3.5, 3.5, 7.2, 7.2), LIGHT), (rect(8.8, 3.5, 12.5, 7.2), LIGHT),
                               (rect(3.5, 8.8, 7.2, 12.5), LIGHT), (rect(8.8, 8.8, 12.5, 12.5), LIGHT)],
    "Raw_Cat01_WhiteBalance": tile() + [
        (rounded_rect(6.6, 2.5, 9.4, 11.0, 1.4), vertical_gradient(hex_rgb("f08a3c"), hex_rgb("8fc8f0"), 2.5, 11.0)),
        (disc(8.0, 11.6, 2.6), hex_rgb("8fc8f0"))],
    "Raw_Cat02_DeNoise": tile() + [(disc(x, y, 1.0), LIGHT) for x, y in
                                   [(4, 4), (9, 3.5), (12, 6), (5.5, 8.5), (10, 9.5), (4, 12), (8, 12.5), (12.5, 12)]],
    "Raw_Cat03_ColorBalance": tile() + [(disc(6.3, 6.5, 3.2), hex_rgb("d04040")), (disc(9.7, 6.5, 3.2), hex_rgb("40b040")),
                                        (disc(8.0, 9.8, 3.2), hex_rgb("4060e0"))],
    "Raw_Cat04_Luminance": tile() + [(disc(8.0, 8.0, 3.0), hex_rgb("f4d64a"))] + [
        (polyline([(8 + 4.4 * math.cos(a), 8 + 4.4 * math.sin(a)), (8 + 6.0 * math.cos(a), 8 + 6.0 * math.sin(a))], 1.2),
         hex_rgb("f4d64a")) for a in [i * math.pi / 4 for i in range(8)]],
    "Raw_Cat05_Detail": tile() + [(ring(disc(6.8, 6.8, 4.0), disc(6.8, 6.8, 2.6)), LIGHT),
                                  (polyline([(9.6, 9.6), (13.0, 13.0)], 2.0), LIGHT)],
    "Raw_Cat06_Color": tile() + [(disc(8.0, 8.0, 5.6), hue), (disc(8.0, 8.0, 1.8), LIGHT)],
    "Raw_Cat07_Palette": tile() + [(rect(2.5 + 2.8 * i, 4.0, 4.6 + 2.8 * i, 12.0), c) for i, c in
                                   enumerate([hex_rgb("d04040"), hex_rgb("e0a030"), hex_rgb("40b040"), hex_rgb("4080e0")])],
    "Raw_Cat08_Verzeichnung": tile() + [(ring(rounded_rect(3.0, 3.0, 13.0, 13.0, 4.2), rounded_rect(4.4, 4.4, 11.6, 11.6, 3.0)),
                                         LIGHT), (rect(7.5, 3.0, 8.5, 13.0), GREY), (rect(3.0, 7.5, 13.0, 8.5), GREY)],
    "Raw_Cat09_General": tile() + [(ring(disc(8.0, 8.0, 5.0), disc(8.0, 8.0, 2.2)), GREY)] + [
        (disc(8 + 5.2 * math.cos(a), 8 + 5.2 * math.sin(a), 1.3), GREY) for a in [i * math.pi / 3 for i in range(6)]],
    "Raw_Cat10_FX": tile() + [(triangle((8.0, 2.5), (12.8, 11.0), (3.2, 11.0)), hex_rgb("f4d64a")),
                              (triangle((8.0, 13.5), (3.2, 5.0), (12.8, 5.0)), hex_rgb("f4d64a"))],
    "Raw_Cat11_Colorfilter": tile() + [(disc(8.0, 8.0, 5.2), hex_rgb("d04040")),
                                       (ring(disc(8.0, 8.0, 5.8), disc(8.0, 8.0, 5.0)), LIGHT)],
    "Raw_Cat12_AI": tile() + [(rounded_rect(4.0, 4.0, 12.0, 12.0, 1.2), ACCENT),
                              (rect(6.0, 6.0, 10.0, 10.0), ACCENT_DARK)] + [
        (rect(p, 2.2, p + 1.0, 4.0), GREY) for p in (5.5, 7.5, 9.5)] + [
        (rect(p, 12.0, p + 1.0, 13.8), GREY) for p in (5.5, 7.5, 9.5)],
    "RAW_Cat_ResetAll": tile() + circular_arrow(hex_rgb("f08a3c")),
    "RAWToDefault": circular_arrow(DARK, r=5.0, width=2.4) + circular_arrow(ACCENT, r=5.0, width=1.4),
}


def sheet(extra):
    """A profile: a page with a folded corner, and an extra mark on it."""
    page = [(triangle((3.0, 1.5), (10.0, 1.5), (3.0, 14.5)), LIGHT), (triangle((10.0, 1.5), (3.0, 14.5), (13.0, 14.5)), LIGHT),
            (rect(3.0, 4.5, 13.0, 14.5), LIGHT), (triangle((10.0, 1.5), (13.0, 4.5), (10.0, 4.5)), GREY)]
    return [(rounded_rect(2.2, 0.8, 13.8, 15.2, 1.0), DARK)] + page + extra


PLUS = [(rect(9.0, 10.6, 15.0, 12.4), ACCENT_DARK), (rect(11.1, 8.5, 12.9, 14.5), ACCENT_DARK)]
ICONS.update({
    "RawProfileNew": sheet(PLUS),
    "RawProfileNewExt": sheet([(rect(5.0, 6.0, 11.0, 7.0), GREY), (rect(5.0, 8.0, 9.0, 9.0), GREY)] + PLUS),
    "RAWunbearbeitet": sheet([(polyline([(5.0, 11.5), (8.0, 6.0), (11.0, 11.5)], 1.4), DARK)]),
    "RAWreset": circular_arrow(DARK, r=5.0, width=2.4) + circular_arrow(hex_rgb("f08a3c"), r=5.0, width=1.4),
    "RAWsave": [(rounded_rect(1.5, 1.5, 14.5, 14.5, 1.5), hex_rgb("1f4f86")), (rect(4.0, 2.5, 12.0, 7.0), LIGHT),
                (rect(4.0, 9.5, 12.0, 14.5), hex_rgb("c8d4e4"))],
    "AutoProfile": sheet([(triangle((5.0, 6.0), (5.0, 12.0), (11.0, 9.0)), ACCENT_DARK)]),
    "RAWProfileActivate": sheet([(polyline([(5.0, 9.0), (7.3, 11.5), (11.5, 6.0)], 1.8), ACCENT_DARK)]),
    "RAWProfileRename": sheet([(polyline([(5.0, 12.0), (11.5, 5.5)], 2.0), hex_rgb("f08a3c")),
                               (triangle((4.2, 13.0), (4.6, 10.8), (6.2, 12.4)), DARK)]),
    "RAWProfileDelete": sheet([(polyline([(5.0, 6.0), (11.0, 12.0)], 1.8), hex_rgb("c03030")),
                               (polyline([(11.0, 6.0), (5.0, 12.0)], 1.8), hex_rgb("c03030"))]),
})

# The custom rows of the panel: the preview grid, the horizon pick and the angle marker.
GRID_LINES = [(rect(1.5 + 4.3 * i, 1.5, 2.5 + 4.3 * i, 14.5), LIGHT) for i in range(4)] + \
             [(rect(1.5, 1.5 + 4.3 * i, 14.5, 2.5 + 4.3 * i), LIGHT) for i in range(4)]
ICONS.update({
    "RAWadjust_grid": [(rounded_rect(0.5, 0.5, 15.5, 15.5, 1.5), DARK)] + GRID_LINES,
    "RAWhorizon": [(rounded_rect(0.5, 0.5, 15.5, 15.5, 1.5), vertical_gradient(hex_rgb("8fc8f0"), hex_rgb("3c6e3c"), 0.5, 15.5)),
                   (polyline([(1.5, 10.5), (14.5, 5.5)], 1.6), DARK), (polyline([(1.5, 10.0), (14.5, 5.0)], 0.9), LIGHT)],
    "RAWShowAngle": [(ring(disc(8.0, 8.0, 6.5), disc(8.0, 8.0, 5.2)), ACCENT_DARK),
                     (polyline([(8.0, 8.0), (14.5, 8.0)], 1.3), DARK), (polyline([(8.0, 8.0), (13.0, 4.0)], 1.3), DARK)],
    # Showing the protected areas: an eye over the window's dark field.
    "RawAreaProtectView": [(rounded_rect(0.5, 0.5, 15.5, 15.5, 2.5), DARK),
                           (polyline([(1.5, 8.0), (5.0, 4.6), (8.0, 3.8), (11.0, 4.6), (14.5, 8.0)], 1.2), LIGHT),
                           (polyline([(1.5, 8.0), (5.0, 11.4), (8.0, 12.2), (11.0, 11.4), (14.5, 8.0)], 1.2), LIGHT),
                           (disc(8.0, 8.0, 3.1), ACCENT), (disc(8.0, 8.0, 1.3), DARK)],
})


def main():
    write_icon_table(ICONS)


if __name__ == "__main__":
    main()
