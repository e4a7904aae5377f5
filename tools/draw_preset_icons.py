#!/usr/bin/env python3
"""Draws the icons of the presets dock and its entries into resources/icons/silk/16x16/, with the
rasteriser of draw_kit_artwork.py. Run from anywhere:

    python3 tools/draw_preset_icons.py

Light strokes draw the object, the accent marks what the action does to it: a star for a favourite (filled
when marked), two sheets for a copy, a turning arrow for the reset, a disk for saving, a pencil for renaming,
a cross for deleting, a tag for the search tag; a grid of pictures for the gallery and the browser, two
sheets joined for the combiner, a bag for the shop, tags for the search items and a lens for the search line.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from draw_kit_artwork import ACCENT, ICONS, Canvas, disc, hex_rgb, polyline, ring, triangle  # noqa: E402

LIGHT = hex_rgb("d8d8d8")


def rect(x0, y0, x1, y1):
    return lambda x, y: x0 <= x <= x1 and y0 <= y <= y1


def star(cx, cy, outer, inner):
    points = []
    for i in range(10):
        r = outer if i % 2 == 0 else inner
        a = -math.pi / 2 + i * math.pi / 5
        points.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    parts = [triangle((cx, cy), points[i], points[(i + 1) % 10]) for i in range(10)]
    return lambda x, y: any(p(x, y) for p in parts)


def sheet(x0, y0, x1, y1):
    return ring(rect(x0, y0, x1, y1), rect(x0 + 1.3, y0 + 1.3, x1 - 1.3, y1 - 1.3))


def tag(x0, y0, size):
    body = rect(x0 + size * 0.35, y0, x0 + size, y0 + size * 0.7)
    tip = triangle((x0, y0 + size * 0.35), (x0 + size * 0.36, y0), (x0 + size * 0.36, y0 + size * 0.7))
    hole = disc(x0 + size * 0.45, y0 + size * 0.35, size * 0.09)
    return lambda x, y: (body(x, y) or tip(x, y)) and not hole(x, y)


def grid(x0, y0, cell, gap, n):
    cells = [rect(x0 + i * (cell + gap), y0 + j * (cell + gap), x0 + i * (cell + gap) + cell,
                  y0 + j * (cell + gap) + cell) for i in range(n) for j in range(n)]
    return lambda x, y: any(c(x, y) for c in cells)


def icons():
    outline = ring(star(8.0, 8.5, 7.2, 3.0), star(8.0, 8.5, 5.2, 1.9))
    arrow = ring(disc(8.0, 8.5, 6.0), disc(8.0, 8.5, 4.2))
    return {
        "PresetFavourite": [(star(8.0, 8.5, 7.2, 3.0), True)],
        "PresetFavouriteUnselected": [(outline, False)],
        "PresetCopy": [(sheet(1.5, 1.5, 10.0, 11.0), False), (sheet(6.0, 5.0, 14.5, 14.5), True)],
        "PresetToDefault": [(lambda x, y: arrow(x, y) and not (x > 8.0 and y < 8.5), False),
                            (triangle((8.0, 0.8), (8.0, 5.6), (12.5, 3.2)), True)],
        "PresetSave": [(ring(rect(1.5, 1.5, 14.5, 14.5), rect(3.0, 8.5, 13.0, 13.0)), False),
                       (rect(4.5, 2.5, 11.5, 6.5), True)],
        "PresetEdit": [(polyline([(3.0, 13.0), (12.0, 4.0)], 3.0), False),
                       (polyline([(12.0, 4.0), (13.5, 2.5)], 3.0), True),
                       (triangle((1.5, 14.5), (2.0, 11.5), (4.5, 14.0)), True)],
        "PresetDelete": [(polyline([(3.0, 3.0), (13.0, 13.0)], 2.6), True),
                         (polyline([(13.0, 3.0), (3.0, 13.0)], 2.6), True)],
        "PresetSearchTag": [(tag(1.0, 4.0, 14.0), True)],
        "Gallery": [(grid(1.5, 1.5, 5.5, 1.5, 2), False), (rect(8.5, 8.5, 14.0, 14.0), True)],
        "HDRBrowser": [(grid(1.0, 1.0, 3.5, 1.0, 3), False), (rect(5.5, 5.5, 9.0, 9.0), True)],
        "PresetCombiner": [(sheet(1.0, 3.0, 7.0, 13.0), False), (sheet(9.0, 3.0, 15.0, 13.0), False),
                           (rect(5.0, 7.2, 11.0, 8.8), True), (rect(7.2, 5.0, 8.8, 11.0), True)],
        "ShopPage": [(ring(rect(2.0, 5.5, 14.0, 14.5), rect(3.4, 6.9, 12.6, 13.1)), False),
                     (ring(disc(8.0, 5.5, 3.6), disc(8.0, 5.5, 2.3)), True)],
        "AddonItem": [(tag(1.0, 4.0, 14.0), False)],
        "AddonItemPart": [(tag(4.0, 6.0, 9.0), True)],
        "LineeditSearch": [(ring(disc(6.5, 6.5, 5.0), disc(6.5, 6.5, 3.4)), False),
                           (polyline([(10.0, 10.0), (14.5, 14.5)], 2.4), True)],
    }


def main():
    for name, parts in icons().items():
        c = Canvas(16, 16)
        for shape, accent in parts:
            c.shade(shape, ACCENT if accent else LIGHT)
        c.png(os.path.join(ICONS, name + ".png"))


if __name__ == "__main__":
    main()
