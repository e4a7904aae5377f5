#!/usr/bin/env python3
"""Draws the stand-in icons of the compare dock ("Compare*"), the compare window ("SRCompare_*") and the
panorama view ("MouseInvert*") into resources/icons/silk/16x16/, and the view's film strip
("Filmstreifen.png", resources/images/), with the rasteriser of draw_kit_artwork.py. Run from anywhere:

    python3 tools/draw_view_icons.py

Split icons show a frame cut by the split line, the before side light and the after side in the accent
(swapped in the flipped twins); side-by-side icons show two frames. The luminance icons show a grey ramp
with the marked zone in the accent.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from draw_kit_artwork import ACCENT, IMAGES, Canvas, ICONS, disc, hex_rgb, polyline, rect, ring, rounded_rect, triangle  # noqa: E402

LIGHT = hex_rgb("d8d8d8")


def split(side):
    """The frame 2..14 cut by a line; side(x, y) is true on the before side."""
    frame = rect(2.0, 2.0, 14.0, 14.0)
    return [(lambda x, y: frame(x, y) and side(x, y), False), (lambda x, y: frame(x, y) and not side(x, y), True)]


SIDES = {
    "CompareVertikal": lambda x, y: x < 8.0,
    "CompareHorizontal": lambda x, y: y > 8.0,
    "CompareDiagonal1": lambda x, y: x + y < 16.0,
    "CompareDiagonal2": lambda x, y: x - y < 0.0,
}


def luminance(zone):
    """A ramp with the zone (a predicate on x) in the accent."""
    ramp = rect(1.0, 5.0, 15.0, 11.0)
    return [(lambda x, y: ramp(x, y) and not zone(x), False), (lambda x, y: ramp(x, y) and zone(x), True)]


def icons():
    table = {}
    for name, side in SIDES.items():
        table[name] = split(side)
        table[name + "Flipped"] = [(shape, not accent) for shape, accent in split(side)]
    table["CompareBufferFlip"] = [(triangle((1.0, 8.0), (6.0, 3.5), (6.0, 12.5)), False),
                                  (triangle((15.0, 8.0), (10.0, 3.5), (10.0, 12.5)), True),
                                  (rect(5.5, 7.2, 10.5, 8.8), False)]
    table["CompareLuminanceSelectOnOff"] = luminance(lambda x: int(x) % 3 == 0)
    table["CompareLuminanceSelect1"] = luminance(lambda x: abs(x - 3.0) < 1.2 or abs(x - 13.0) < 1.2)
    table["CompareLuminanceSelect2"] = luminance(lambda x: 3.0 <= x <= 13.0)
    table["CompareLuminanceSelect3"] = luminance(lambda x: x < 3.0 or x > 13.0)
    half_left = [(rect(1.0, 3.0, 7.5, 13.0), False), (rect(8.5, 3.0, 15.0, 13.0), True)]
    table["SRCompare_DisplayType_0"] = [(rect(1.0, 3.0, 8.0, 13.0), True), (rect(8.0, 3.0, 15.0, 13.0), False),
                                        (rect(7.5, 1.0, 8.5, 15.0), False)]
    table["SRCompare_DisplayType_1"] = [(rect(1.0, 3.0, 8.0, 13.0), False), (rect(8.0, 3.0, 15.0, 13.0), True),
                                        (rect(7.5, 1.0, 8.5, 15.0), False)]
    table["SRCompare_DisplayType_2"] = [(shape, not accent) for shape, accent in half_left]
    table["SRCompare_DisplayType_3"] = half_left
    table["SRCompare_Radar"] = [(ring(rect(1.0, 3.0, 15.0, 13.0), rect(2.5, 4.5, 13.5, 11.5)), False),
                                (rect(5.0, 6.0, 10.0, 10.0), True)]
    lens = [(ring(disc(6.5, 6.5, 5.0), disc(6.5, 6.5, 3.4)), False),
            (polyline([(10.0, 10.0), (14.5, 14.5)], 2.4), True)]
    table["SRCompare_Zoom"] = lens
    table["SRCompare_ZoomMode1"] = [(disc(8.0, 8.0, 1.6), True), (ring(disc(8.0, 8.0, 6.5), disc(8.0, 8.0, 5.0)), False)]
    table["SRCompare_ZoomMode2"] = [(disc(4.0, 12.0, 1.6), True), (ring(disc(10.0, 6.0, 5.0), disc(10.0, 6.0, 3.5)), False)]
    table["MouseInvertVertikal"] = [(triangle((8.0, 1.0), (4.0, 6.0), (12.0, 6.0)), True),
                                    (triangle((8.0, 15.0), (4.0, 10.0), (12.0, 10.0)), False),
                                    (rect(7.2, 5.5, 8.8, 10.5), False)]
    table["MouseInvertHorizontal"] = [(triangle((1.0, 8.0), (6.0, 4.0), (6.0, 12.0)), True),
                                      (triangle((15.0, 8.0), (10.0, 4.0), (10.0, 12.0)), False),
                                      (rect(5.5, 7.2, 10.5, 8.8), False)]
    return table


def write_icons(table):
    """Writes each entry of table (name -> list of (shape, accent)) as a 16 x 16 icon."""
    for name, parts in table.items():
        c = Canvas(16, 16)
        for shape, accent in parts:
            c.shade(shape, ACCENT if accent else LIGHT)
        c.png(os.path.join(ICONS, name + ".png"))


def film_strip():
    """The 48 x 24 tile the view repeats along its top and bottom edges while a slider animates: an opaque
    dark film base with four rounded sprocket holes in each edge row and a thin amber line beside them."""
    c = Canvas(48, 24)
    c.shade(rect(0.0, 0.0, 48.0, 24.0), (20, 20, 20))
    c.shade(lambda x, y: 8.6 <= y <= 9.2 or 14.8 <= y <= 15.4, (150, 110, 40))
    for x0 in range(4, 48, 12):
        c.shade(rounded_rect(x0, 3.0, x0 + 6.0, 7.0, 1.2), (220, 220, 210))
        c.shade(rounded_rect(x0, 17.0, x0 + 6.0, 21.0, 1.2), (220, 220, 210))
    return c


def main():
    write_icons(icons())
    film_strip().png(os.path.join(IMAGES, "Filmstreifen.png"))


if __name__ == "__main__":
    main()
