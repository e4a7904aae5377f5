#!/usr/bin/env python3
"""Draws the stand-in icons of the post-processing dock's parameter pages into resources/icons/silk/16x16/,
with the rasteriser of draw_kit_artwork.py: the picker's pick buttons ("Pipette", "PositionPicker"), the
curve tools ("Spline_*"), the slider buttons ("Play" and the
texture-select bars "TextureSelect_150/100/050", 336, 286 and 236 pixels wide), the geometry buttons
("Geometry*") and the stack entries' layer states ("Layer_0x_*", with "+selective" twins that carry a
shape mark). Run from anywhere:

    python3 tools/draw_parameter_icons.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from draw_kit_artwork import ACCENT, Canvas, ICONS, disc, hex_rgb, polyline, rect, ring, rounded_rect, triangle  # noqa: E402

LIGHT = hex_rgb("d8d8d8")
DIM = hex_rgb("8a8a8a")
RED = hex_rgb("d05050")
GREEN = hex_rgb("50b050")
BLUE = hex_rgb("5070d8")


def curve_frame():
    """The frame every curve icon draws its curve in."""
    return [(ring(rect(1.0, 1.0, 15.0, 15.0), rect(2.0, 2.0, 14.0, 14.0)), DIM)]


def spline(points):
    return [(polyline(points, 1.6), ACCENT)]


S_CURVE = [(2.0, 14.0), (5.0, 12.0), (8.0, 8.0), (11.0, 4.0), (14.0, 2.0)]


def arrow_up(cx, top, colour):
    return [(triangle((cx, top), (cx - 3.0, top + 4.0), (cx + 3.0, top + 4.0)), colour),
            (rect(cx - 0.9, top + 3.5, cx + 0.9, top + 8.0), colour)]


def arrow_down(cx, bottom, colour):
    return [(triangle((cx, bottom), (cx - 3.0, bottom - 4.0), (cx + 3.0, bottom - 4.0)), colour),
            (rect(cx - 0.9, bottom - 8.0, cx + 0.9, bottom - 3.5), colour)]


def sheet():
    """A sheet of paper, the clipboard and file icons' base."""
    return [(rect(3.0, 2.0, 11.5, 14.0), LIGHT), (rect(4.0, 3.0, 10.5, 13.0), hex_rgb("f4f4f4"))]


def small_icons():
    table = {}
    table["Pipette"] = [(polyline([(3.0, 13.0), (9.5, 6.5)], 2.0), LIGHT),
                        (polyline([(9.0, 4.0), (12.0, 7.0)], 3.0), DIM),
                        (disc(12.2, 3.8, 2.4), DIM), (disc(2.6, 13.4, 1.2), ACCENT)]
    table["PositionPicker"] = [(ring(disc(8.0, 8.0, 5.5), disc(8.0, 8.0, 4.2)), LIGHT),
                               (rect(7.4, 0.5, 8.6, 5.0), LIGHT), (rect(7.4, 11.0, 8.6, 15.5), LIGHT),
                               (rect(0.5, 7.4, 5.0, 8.6), LIGHT), (rect(11.0, 7.4, 15.5, 8.6), LIGHT),
                               (disc(8.0, 8.0, 1.5), ACCENT)]
    table["Spline_toClipboard"] = sheet() + spline([(5.0, 11.0), (7.0, 8.0), (9.5, 5.0)]) + arrow_up(13.0, 1.0, ACCENT)
    table["Spline_fromClipboard"] = sheet() + spline([(5.0, 11.0), (7.0, 8.0), (9.5, 5.0)]) + arrow_down(13.0, 15.0, ACCENT)
    table["Spline_decrease"] = curve_frame() + [(polyline([(2.0, 14.0), (14.0, 2.0)], 0.8), DIM)] + spline(
        [(2.0, 14.0), (6.0, 9.0), (10.0, 5.0), (14.0, 2.0)])
    table["Spline_increase"] = curve_frame() + [(polyline([(2.0, 14.0), (14.0, 2.0)], 0.8), DIM)] + spline(
        [(2.0, 14.0), (4.0, 7.0), (8.0, 3.5), (14.0, 2.0)])
    table["Spline_MirrorHir"] = curve_frame() + [(rect(7.5, 2.0, 8.5, 14.0), DIM)] + spline(
        [(2.0, 13.0), (5.0, 6.0), (7.0, 4.0)]) + [(polyline([(9.0, 4.0), (11.0, 6.0), (14.0, 13.0)], 1.6), LIGHT)]
    table["Spline_MirrorVer"] = curve_frame() + [(rect(2.0, 7.5, 14.0, 8.5), DIM)] + spline(
        [(2.0, 7.0), (6.0, 4.0), (14.0, 3.0)]) + [(polyline([(2.0, 9.0), (6.0, 12.0), (14.0, 13.0)], 1.6), LIGHT)]
    disk = [(rounded_rect(1.5, 1.5, 14.5, 14.5, 1.5), DIM), (rect(4.0, 2.0, 12.0, 6.5), LIGHT),
            (rect(3.5, 9.0, 12.5, 14.0), hex_rgb("f4f4f4"))]
    table["Spline_save"] = disk + [(polyline([(4.5, 13.0), (7.0, 11.0), (11.5, 10.0)], 1.2), ACCENT)]
    table["Spline_load"] = [(rect(1.0, 5.0, 15.0, 14.0), DIM), (rect(1.0, 3.5, 6.5, 5.5), DIM),
                            (rect(2.0, 7.0, 14.0, 13.0), LIGHT)] + spline([(3.0, 12.0), (7.0, 10.0), (13.0, 8.0)])
    table["Play"] = [(triangle((4.0, 2.0), (4.0, 14.0), (14.0, 8.0)), ACCENT)]
    shape = [(ring(rounded_rect(2.0, 4.0, 12.0, 14.0, 2.0), rounded_rect(3.3, 5.3, 10.7, 12.7, 1.0)), LIGHT)]
    table["GeometryEdit"] = shape + [(polyline([(8.0, 10.0), (14.5, 1.5)], 1.8), ACCENT)]
    table["GeometryCopy"] = [(ring(rect(1.0, 1.0, 10.0, 10.0), rect(2.2, 2.2, 8.8, 8.8)), DIM),
                             (ring(rect(6.0, 6.0, 15.0, 15.0), rect(7.2, 7.2, 13.8, 13.8)), ACCENT)]
    table["GeometryPaste"] = [(rect(3.0, 2.5, 13.0, 15.0), DIM), (rect(6.0, 1.0, 10.0, 4.0), LIGHT),
                              (rect(5.0, 6.0, 11.0, 13.0), ACCENT)]
    table["GeometryDelete"] = shape + [(polyline([(9.0, 1.5), (15.0, 7.5)], 1.8), RED),
                                       (polyline([(15.0, 1.5), (9.0, 7.5)], 1.8), RED)]
    table["GeometryPreset"] = [(rect(1.0 + 7.5 * i, 1.0 + 7.5 * j, 6.5 + 7.5 * i, 6.5 + 7.5 * j), colour)
                               for (i, j), colour in zip(((0, 0), (1, 0), (0, 1), (1, 1)), (LIGHT, ACCENT, ACCENT, LIGHT))]
    # Layer states of a stack entry: two overlapping layers, the upper one in the state's colour.
    states = {"Layer_00_normal": DIM, "Layer_01_lighten": ACCENT, "Layer_02_lighten": RED,
              "Layer_03_lighten": GREEN, "Layer_04_lighten": BLUE}
    for name, colour in states.items():
        layers = [(rect(1.0, 6.0, 10.0, 15.0), LIGHT), (rect(5.0, 1.0, 14.0, 10.0), colour)]
        table[name] = layers
        table[name + "+selective"] = layers + [(disc(12.5, 12.5, 3.0), hex_rgb("f0c040")),
                                               (disc(12.5, 12.5, 1.4), hex_rgb("805000"))]
    return table


def texture_bar(width):
    """A strip of texture swatches with a chooser arrow at the right, 36 pixels high."""
    c = Canvas(width, 36)
    c.shade(rounded_rect(0.5, 0.5, width - 0.5, 35.5, 4.0), hex_rgb("3a3a3a"))
    swatches = (width - 44) // 34
    for i in range(swatches):
        x0 = 6.0 + 34.0 * i
        tone = (hex_rgb("a07850"), hex_rgb("6a8aa8"), hex_rgb("8aa86a"), hex_rgb("b0b0b0"))[i % 4]
        c.shade(rounded_rect(x0, 5.0, x0 + 28.0, 31.0, 3.0), tone)
        c.shade(polyline([(x0 + 4.0, 24.0), (x0 + 12.0, 14.0), (x0 + 18.0, 20.0), (x0 + 24.0, 10.0)], 2.0), LIGHT)
    c.shade(triangle((width - 28.0, 12.0), (width - 12.0, 12.0), (width - 20.0, 24.0)), ACCENT)
    return c


def main():
    for name, parts in small_icons().items():
        c = Canvas(16, 16)
        for shape, colour in parts:
            c.shade(shape, colour)
        c.png(os.path.join(ICONS, name + ".png"))
    for name, width in (("TextureSelect_150", 336), ("TextureSelect_100", 286), ("TextureSelect_050", 236)):
        texture_bar(width).png(os.path.join(ICONS, name + ".png"))


if __name__ == "__main__":
    main()
