#!/usr/bin/env python3
"""Draws the stand-in icons of the structure and grey conversion sections of the post-processing dock into
resources/icons/silk/16x16/, with the rasteriser of draw_kit_artwork.py. Run from anywhere:

    python3 tools/draw_look_icons.py

Families:
- structure types "StrukturTyp_01_Wiese" .. "StrukturTyp_10_Saturation": a small scene in the colours of
  the type's image classes;
- "StructureShowDetection" (an eye) and "StrukturSetValue" (a slider knob on its groove);
- colour filters "Farbfilter_<colour>": a lens ring around a disc of the filter colour, and
  "FarbfilterToDefault", a grey lens with a return arrow.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from draw_kit_artwork import ACCENT, disc, hex_rgb, polyline, rect, ring, triangle, write_icon_table  # noqa: E402

DIM = hex_rgb("6c6c6c")
LIGHT = hex_rgb("d8d8d8")


def sky_and_ground(sky, ground):
    return [(rect(1.0, 2.0, 15.0, 8.0), sky), (rect(1.0, 8.0, 15.0, 14.0), ground)]


# Each structure type as a few shapes in the colours of its classes.
STRUCTURE_TYPES = {
    "StrukturTyp_01_Wiese": sky_and_ground(hex_rgb("7f7fdf"), hex_rgb("1fdf1f"))
    + [(disc(11.0, 5.0, 2.0), hex_rgb("dfdfdf"))],
    "StrukturTyp_02_Altstadt": [(rect(1.0, 2.0, 15.0, 14.0), hex_rgb("7f7fdf")),
                                (rect(2.0, 7.0, 6.0, 14.0), hex_rgb("dfaf1f")),
                                (triangle((1.5, 7.0), (6.5, 7.0), (4.0, 4.0)), hex_rgb("df5f1f")),
                                (rect(8.0, 5.0, 14.0, 14.0), hex_rgb("bfbfbf"))],
    "StrukturTyp_03_Strand": sky_and_ground(hex_rgb("1f1fdf"), hex_rgb("dfbf1f"))
    + [(polyline([(1.0, 8.5), (5.0, 7.5), (9.0, 8.5), (15.0, 7.5)], 1.2), LIGHT)],
    "StrukturTyp_04_Blume": [(rect(7.3, 8.0, 8.7, 15.0), hex_rgb("1fdf1f"))]
    + [(disc(8.0 + dx, 6.0 + dy, 2.2), hex_rgb("df1f1f")) for dx, dy in ((-2.5, 0.0), (2.5, 0.0), (0.0, -2.5), (0.0, 2.5))]
    + [(disc(8.0, 6.0, 1.5), hex_rgb("dfdf1f"))],
    "StrukturTyp_05_Wald": [(rect(3.3, 10.0, 4.7, 15.0), hex_rgb("8f5f2f")), (rect(11.3, 10.0, 12.7, 15.0), hex_rgb("8f5f2f")),
                            (triangle((0.5, 11.0), (7.5, 11.0), (4.0, 2.0)), hex_rgb("1fdf1f")),
                            (triangle((8.5, 11.0), (15.5, 11.0), (12.0, 3.0)), hex_rgb("df5f1f"))],
    "StrukturTyp_06_Wuste": sky_and_ground(hex_rgb("1f1fdf"), hex_rgb("df8f1f"))
    + [(rect(10.3, 4.0, 11.7, 10.0), hex_rgb("1fdf1f")), (disc(4.0, 5.0, 1.8), hex_rgb("dfdf7f"))],
    "StrukturTyp_07_Schneeberg": [(rect(1.0, 2.0, 15.0, 14.0), hex_rgb("1f1fdf")),
                                  (triangle((0.5, 14.0), (15.5, 14.0), (8.0, 3.0)), hex_rgb("1fdf1f")),
                                  (triangle((5.3, 7.0), (10.7, 7.0), (8.0, 3.0)), hex_rgb("dfdfdf"))],
    "StrukturTyp_08_Sharpness": [(rect(2.0, 3.0, 4.5, 13.0), hex_rgb("df1f1f")), (rect(6.75, 3.0, 9.25, 13.0), hex_rgb("1fdf1f")),
                                 (rect(11.5, 3.0, 14.0, 13.0), hex_rgb("1f1fdf")),
                                 (polyline([(1.0, 14.5), (15.0, 14.5)], 1.0), LIGHT)],
    "StrukturTyp_09_Luminanz": [(rect(2.0, 2.0, 14.0, 5.5), hex_rgb("dfdf7f")), (rect(2.0, 6.25, 14.0, 9.75), hex_rgb("bfbfbf")),
                                (rect(2.0, 10.5, 14.0, 14.0), hex_rgb("1f1f7f"))],
    "StrukturTyp_10_Saturation": [(disc(5.0, 8.0, 3.2), hex_rgb("df1f1f")), (disc(11.0, 5.0, 3.2), hex_rgb("dfdf7f")),
                                  (disc(11.0, 11.0, 3.2), hex_rgb("afafaf"))],
}


def structure_icons(table):
    table.update(STRUCTURE_TYPES)
    eye = lambda x, y: ((x - 8.0) / 7.0) ** 2 + ((y - 8.0) / 4.0) ** 2 <= 1.0  # noqa: E731
    inner = lambda x, y: ((x - 8.0) / 5.8) ** 2 + ((y - 8.0) / 3.0) ** 2 <= 1.0  # noqa: E731
    table["StructureShowDetection"] = [(ring(eye, inner), LIGHT), (disc(8.0, 8.0, 2.3), ACCENT)]
    table["StrukturSetValue"] = [(rect(2.0, 7.3, 14.0, 8.7), DIM), (rect(6.5, 3.5, 9.5, 12.5), ACCENT)]


FILTER_COLOURS = {
    "weiss": "ffffff",
    "rot": "e02020",
    "orange": "f08020",
    "gelb": "f0e020",
    "grun": "30c030",
    "cyan": "20d0e0",
    "blau": "3040e0",
    "violett": "b030e0",
}


def lens(colour):
    return [(ring(disc(8.0, 8.0, 7.0), disc(8.0, 8.0, 5.8)), DIM), (disc(8.0, 8.0, 5.4), colour)]


def filter_icons(table):
    for name, colour in FILTER_COLOURS.items():
        table["Farbfilter_" + name] = lens(hex_rgb(colour))
    table["FarbfilterToDefault"] = [(ring(disc(8.0, 8.0, 6.0), disc(8.0, 8.0, 4.6)), LIGHT),
                                    (triangle((1.0, 5.0), (6.0, 5.0), (3.5, 9.0)), ACCENT)]


def icons():
    table = {}
    structure_icons(table)
    filter_icons(table)
    return table


def main():
    write_icon_table(icons())


if __name__ == "__main__":
    main()
