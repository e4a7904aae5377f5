#!/usr/bin/env python3
"""Draws the stand-in icons of the LUT area ("LUT*"; the browser button's "HDRBrowser" is drawn with the preset icons) into resources/icons/silk/16x16/,
with the rasteriser of draw_kit_artwork.py. Run from anywhere:

    python3 tools/draw_lut_icons.py

A LUT is drawn as a small cube of three faces; the size buttons show grids of growing density, the type
buttons one, two or three colour swatches, the section switches an open or closed eye-like bar, and the
reset buttons a circular arrow over the section's colour.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from draw_kit_artwork import ACCENT, disc, hex_rgb, polyline, rect, ring, triangle, write_icon_table  # noqa: E402

LIGHT = hex_rgb("d8d8d8")
RED = hex_rgb("d05050")
GREEN = hex_rgb("50c050")
BLUE = hex_rgb("5070d8")
YELLOW = hex_rgb("d8c040")


def cube():
    """Three faces of a cube: top light, left accent, right blue."""
    top = lambda x, y: triangle((8.0, 1.5), (14.5, 5.0), (8.0, 8.5))(x, y) or triangle((8.0, 1.5), (1.5, 5.0), (8.0, 8.5))(x, y)
    left = lambda x, y: triangle((1.5, 5.0), (8.0, 8.5), (1.5, 11.5))(x, y) or triangle((8.0, 8.5), (8.0, 14.5), (1.5, 11.5))(x, y)
    right = lambda x, y: triangle((14.5, 5.0), (8.0, 8.5), (14.5, 11.5))(x, y) or triangle((8.0, 8.5), (8.0, 14.5), (14.5, 11.5))(x, y)
    return [(top, LIGHT), (left, ACCENT), (right, BLUE)]


def grid(n):
    """An n x n grid of dots inside the frame 2..14."""
    step = 12.0 / (n - 1)
    r = max(0.55, 2.4 / n)
    dots = [disc(2.0 + i * step, 2.0 + j * step, r) for i in range(n) for j in range(n)]
    return [(lambda x, y: any(d(x, y) for d in dots), ACCENT)]


def swatches(colours):
    w = 12.0 / len(colours)
    return [(rect(2.0 + i * w, 3.0, 2.0 + (i + 1) * w - 0.8, 13.0), c) for i, c in enumerate(colours)]


def circular_arrow(colour):
    return [(ring(disc(8.0, 8.0, 6.0), disc(8.0, 8.0, 4.2)), colour),
            (triangle((1.0, 6.0), (6.0, 6.0), (3.5, 10.0)), LIGHT)]


def icons():
    table = {}
    table["LUTReset"] = circular_arrow(ACCENT)
    table["LUTResetParameter"] = circular_arrow(LIGHT)
    table["LUTResetBalance"] = circular_arrow(YELLOW)
    table["LUTResetProtect"] = circular_arrow(BLUE)
    table["LUTCreateFromImage"] = [(rect(1.0, 3.0, 10.0, 12.0), LIGHT), (triangle((2.0, 11.0), (5.0, 6.0), (8.0, 11.0)), ACCENT),
                                   (polyline([(10.5, 8.0), (15.0, 8.0)], 1.6), ACCENT), (triangle((12.5, 5.5), (15.5, 8.0), (12.5, 10.5)), ACCENT)]
    table["LUTView"] = [(ring(disc(8.0, 8.0, 6.5), disc(8.0, 8.0, 4.5)), LIGHT), (disc(8.0, 8.0, 2.5), ACCENT)]
    table["LUTCreateNew"] = cube() + [(rect(11.0, 0.5, 12.5, 6.5), ACCENT), (rect(8.8, 2.8, 14.8, 4.2), ACCENT)]
    table["LUTLoadFromFile"] = [(rect(3.0, 1.0, 13.0, 15.0), LIGHT), (rect(5.0, 4.0, 11.0, 5.0), ACCENT),
                                (rect(5.0, 7.0, 11.0, 8.0), ACCENT), (rect(5.0, 10.0, 11.0, 11.0), ACCENT)]
    table["LUTPrevImage"] = [(triangle((11.0, 2.0), (11.0, 14.0), (4.0, 8.0)), ACCENT)]
    table["LUTNextImage"] = [(triangle((5.0, 2.0), (5.0, 14.0), (12.0, 8.0)), ACCENT)]
    for size, n in (("17", 3), ("25", 4), ("32", 5), ("64", 7)):
        table["LUTSize" + size] = grid(n)
    table["LUTType1"] = swatches([LIGHT])
    table["LUTType2"] = swatches([RED, LIGHT])
    table["LUTType3"] = swatches([RED, LIGHT, hex_rgb("50c8c8")])
    table["LUTAddToDatabase"] = [(rect(7.0, 2.0, 9.0, 14.0), ACCENT), (rect(2.0, 7.0, 14.0, 9.0), ACCENT)]
    table["LUTDelFromDatabase"] = [(rect(2.0, 7.0, 14.0, 9.0), RED)]
    table["LUTChangeDatabaseFolder"] = [(rect(1.0, 4.0, 15.0, 13.0), YELLOW), (rect(1.0, 2.5, 7.0, 4.0), YELLOW),
                                        (disc(11.0, 9.0, 2.2), ACCENT)]
    table["LUTExport"] = cube() + [(polyline([(11.0, 14.0), (15.0, 10.0)], 1.6), ACCENT)]
    table["LUTShowValuesOn"] = [(rect(1.0, 6.0, 15.0, 10.0), LIGHT), (rect(1.0, 6.0, 10.0, 10.0), ACCENT), (disc(10.0, 8.0, 3.0), ACCENT)]
    table["LUTShowValuesOff"] = [(rect(1.0, 6.0, 15.0, 10.0), LIGHT), (disc(5.0, 8.0, 3.0), LIGHT)]
    table["LUTcolortoneSaturation"] = swatches([hex_rgb("909090"), hex_rgb("b07070"), RED])
    table["LUTcolortoneBrightness"] = swatches([hex_rgb("505050"), hex_rgb("909090"), hex_rgb("e0e0e0")])
    table["LUTcolortoneContrast"] = swatches([hex_rgb("202020"), hex_rgb("f0f0f0"), hex_rgb("202020")])
    return table


def main():
    write_icon_table(icons())


if __name__ == "__main__":
    main()
