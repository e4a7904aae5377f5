#!/usr/bin/env python3
"""Draws the stand-in icons of the selective painter's texture selector into resources/icons/silk/16x16/,
with the rasteriser of draw_kit_artwork.py. Run from anywhere:

    python3 tools/draw_texture_icons.py

- the cell overlay buttons "SP_texture_additional" (three dots: more), "SP_texture_hide" (a chevron
  up: fold), "SP_texture_Load" (an arrow into a tile),
  "SP_texture_Delete" (a red cross); the save button's "SP_texture_Save" is the composite page's (a disk,
  tools/draw_composite_artwork.py);
- the set buttons "SP_tdb" (a stack of tiles), "SP_tdb_load", "SP_tdb_save" and "SP_tdb_default" (the
  stack with an arrow in, an arrow out, a circular arrow), each with a grey "_disabled" twin.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from draw_kit_artwork import ACCENT, disc, hex_rgb, polyline, rect, ring, triangle, write_icon_table  # noqa: E402

LIGHT = hex_rgb("d8d8d8")
DIM = hex_rgb("6c6c6c")
RED = (200, 70, 60)


def tile(x0, y0, x1, y1):
    """A tile outline with a checker inside."""
    outline = ring(rect(x0, y0, x1, y1), rect(x0 + 1.0, y0 + 1.0, x1 - 1.0, y1 - 1.0))
    mx, my = (x0 + x1) / 2.0, (y0 + y1) / 2.0
    checks = [rect(x0 + 1.0, y0 + 1.0, mx, my), rect(mx, my, x1 - 1.0, y1 - 1.0)]
    return outline, checks


def arrow_down(cx, y0, y1):
    return [polyline([(cx, y0), (cx, y1 - 2.5)], 1.6), triangle((cx - 3.0, y1 - 3.0), (cx + 3.0, y1 - 3.0), (cx, y1))]


def arrow_up(cx, y0, y1):
    return [polyline([(cx, y1), (cx, y0 + 2.5)], 1.6), triangle((cx - 3.0, y0 + 3.0), (cx + 3.0, y0 + 3.0), (cx, y0))]


def stack():
    """Three stacked tiles, the set."""
    parts = []
    for i, colour in enumerate((DIM, DIM, LIGHT)):
        o = 2.0 * i
        outline = ring(rect(1.0 + o, 5.0 - o, 10.0 + o, 14.0 - o), rect(2.0 + o, 6.0 - o, 9.0 + o, 13.0 - o))
        parts.append((outline, colour))
    return parts


def overlay_icons(table):
    outline, checks = tile(2.0, 7.0, 14.0, 15.0)
    base = [(outline, LIGHT)] + [(c, DIM) for c in checks]
    table["SP_texture_additional"] = [(disc(x, 8.0, 1.6), LIGHT) for x in (3.5, 8.0, 12.5)]
    table["SP_texture_hide"] = [(polyline([(3.0, 10.5), (8.0, 5.5), (13.0, 10.5)], 2.0), LIGHT)]
    table["SP_texture_Load"] = base + [(s, ACCENT) for s in arrow_down(8.0, 0.5, 9.5)]
    table["SP_texture_Delete"] = [(polyline([(3.0, 3.0), (13.0, 13.0)], 2.2), RED),
                                  (polyline([(3.0, 13.0), (13.0, 3.0)], 2.2), RED)]


def set_icons(table):
    glyphs = {
        "SP_tdb": [],
        "SP_tdb_load": arrow_down(12.5, 0.5, 9.0),
        "SP_tdb_save": arrow_up(12.5, 0.5, 9.0),
        "SP_tdb_default": [ring(disc(12.0, 4.5, 3.5), disc(12.0, 4.5, 2.2)), triangle((14.5, 4.5), (16.0, 2.0), (12.5, 1.5))],
    }
    for name, parts in glyphs.items():
        table[name] = stack() + [(g, ACCENT) for g in parts]
        if name != "SP_tdb":
            table[name + "_disabled"] = [(s, DIM) for s, _ in stack()] + [(g, DIM) for g in parts]


def main():
    table = {}
    overlay_icons(table)
    set_icons(table)
    write_icon_table(table)


if __name__ == "__main__":
    main()
