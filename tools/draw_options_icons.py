#!/usr/bin/env python3
"""Draws the icons of the options window into resources/icons/silk/16x16/, with the rasteriser of
draw_kit_artwork.py. Run from anywhere:

    python3 tools/draw_options_icons.py

- "EmotionExport" / "EmotionImport": a sheet with an arrow leaving it (export) or entering it (import);
- "RenameExternalEditor": a pencil over a name line; "RenameExternalEditorNo": the same greyed and struck
  through;
- "PfeilRechts": a wide arrow pointing right (drawn at 32 x 16 between the colour and grey pictures).
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from draw_kit_artwork import ACCENT, hex_rgb, polyline, rect, ring, triangle, write_icon_table  # noqa: E402

LIGHT = hex_rgb("d8d8d8")
DIM = hex_rgb("6c6c6c")


def sheet():
    return ring(rect(2.0, 1.5, 10.5, 14.5), rect(3.2, 2.7, 9.3, 13.3))


def icons():
    table = {}
    table["EmotionExport"] = [
        (sheet(), LIGHT),
        (rect(6.0, 7.2, 12.0, 8.8), ACCENT),
        (triangle((11.0, 4.5), (15.5, 8.0), (11.0, 11.5)), ACCENT),
    ]
    table["EmotionImport"] = [
        (sheet(), LIGHT),
        (rect(10.0, 7.2, 15.0, 8.8), ACCENT),
        (triangle((10.5, 4.5), (6.0, 8.0), (10.5, 11.5)), ACCENT),
    ]
    pencil = polyline([(4.0, 11.5), (12.5, 3.0)], 2.2)
    table["RenameExternalEditor"] = [
        (rect(2.0, 13.0, 14.0, 14.2), LIGHT),
        (pencil, ACCENT),
        (triangle((2.5, 13.0), (3.2, 10.2), (5.3, 12.3)), LIGHT),
    ]
    table["RenameExternalEditorNo"] = [
        (rect(2.0, 13.0, 14.0, 14.2), DIM),
        (pencil, DIM),
        (polyline([(2.5, 2.5), (13.5, 13.5)], 1.4), hex_rgb("b04040")),
    ]
    table["PfeilRechts"] = [
        (rect(1.5, 6.5, 10.0, 9.5), LIGHT),
        (triangle((9.0, 3.0), (15.0, 8.0), (9.0, 13.0)), LIGHT),
    ]
    return table


def main():
    write_icon_table(icons())


if __name__ == "__main__":
    main()
