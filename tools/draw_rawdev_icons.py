#!/usr/bin/env python3
"""Draws the icons of the RAW development options window ("rawdevelopment", "Continue" and the nine
picture types "ImageType_01_Landschaft" ... "ImageType_09_Makroaufnahme") into resources/icons/silk/16x16/,
with the rasteriser of draw_kit_artwork.py. Run from anywhere:

    python3 tools/draw_rawdev_icons.py

Each picture type is a small scene in outline; its subject is drawn in the accent.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from draw_kit_artwork import disc, polyline, rect, ring, triangle  # noqa: E402
from draw_view_icons import write_icons  # noqa: E402


def frame(x0, y0, x1, y1, line=1.1):
    return ring(rect(x0, y0, x1, y1), rect(x0 + line, y0 + line, x1 - line, y1 - line))


def circle(cx, cy, r, line=1.1):
    return ring(disc(cx, cy, r), disc(cx, cy, r - line))


def icons():
    table = {}
    # A film frame with an aperture: the development of a camera file.
    table["rawdevelopment"] = [(frame(0.5, 2.5, 15.5, 13.5), False), (rect(2.0, 4.0, 3.0, 5.0), False),
                               (rect(2.0, 11.0, 3.0, 12.0), False), (rect(13.0, 4.0, 14.0, 5.0), False),
                               (rect(13.0, 11.0, 14.0, 12.0), False), (circle(8.0, 8.0, 3.8, 1.4), True),
                               (disc(8.0, 8.0, 1.3), True)]
    # Forward: two chevrons.
    table["Continue"] = [(polyline([(3.0, 3.0), (8.0, 8.0), (3.0, 13.0)], 1.8), False),
                         (polyline([(8.5, 3.0), (13.5, 8.0), (8.5, 13.0)], 1.8), True)]
    ground = polyline([(0.5, 13.5), (15.5, 13.5)], 1.2)
    table["ImageType_01_Landschaft"] = [(triangle((0.5, 13.5), (6.0, 5.0), (11.0, 13.5)), False),
                                        (triangle((6.5, 13.5), (11.0, 7.5), (15.5, 13.5)), False),
                                        (disc(12.5, 3.5, 2.0), True)]
    table["ImageType_02_Architektur"] = [(frame(2.0, 5.0, 9.0, 14.5), False), (frame(9.0, 1.5, 14.0, 14.5), False),
                                         (rect(4.0, 7.0, 5.5, 8.5), True), (rect(11.0, 4.0, 12.5, 5.5), True),
                                         (rect(11.0, 8.0, 12.5, 9.5), True)]
    table["ImageType_03_Nachtaufnahme"] = [(ring(disc(7.0, 7.5, 5.5), disc(9.5, 5.5, 4.8)), True),
                                           (disc(13.0, 3.0, 0.9), False), (disc(12.0, 11.5, 0.8), False), (ground, False)]
    table["ImageType_04_Portrait"] = [(circle(8.0, 5.5, 3.5, 1.3), False),
                                      (ring(disc(8.0, 17.0, 7.0), disc(8.0, 17.0, 5.7)), False),
                                      (disc(6.7, 5.2, 0.6), True), (disc(9.3, 5.2, 0.6), True)]
    table["ImageType_05_Gewoelbe"] = [(ring(disc(8.0, 9.0, 7.0), disc(8.0, 9.0, 5.6)), False),
                                      (rect(0.5, 9.0, 2.0, 15.0), False), (rect(14.0, 9.0, 15.5, 15.0), False),
                                      (ring(disc(8.0, 10.0, 3.5), disc(8.0, 10.0, 2.3)), True)]
    table["ImageType_06_Innenraum"] = [(frame(1.0, 1.0, 15.0, 15.0), False), (frame(4.0, 4.0, 9.0, 9.0), True),
                                       (rect(10.5, 9.0, 13.0, 15.0), False)]
    table["ImageType_07_Botanik"] = [(polyline([(8.0, 15.0), (8.0, 6.0)], 1.2), False),
                                     (disc(8.0, 4.5, 2.2), True), (disc(5.0, 9.5, 1.8), False),
                                     (disc(11.0, 10.5, 1.8), False)]
    table["ImageType_08_Gewaesser"] = [(polyline([(0.5, 6.0), (3.0, 4.0), (5.5, 6.0), (8.0, 4.0), (10.5, 6.0),
                                                  (13.0, 4.0), (15.5, 6.0)], 1.3), True),
                                       (polyline([(0.5, 11.0), (3.0, 9.0), (5.5, 11.0), (8.0, 9.0), (10.5, 11.0),
                                                  (13.0, 9.0), (15.5, 11.0)], 1.3), False)]
    table["ImageType_09_Makroaufnahme"] = [(circle(6.5, 6.5, 5.0, 1.4), False),
                                           (polyline([(10.0, 10.0), (14.8, 14.8)], 2.0), False),
                                           (disc(6.5, 6.5, 1.8), True)]
    return table


def main():
    write_icons(icons())


if __name__ == "__main__":
    main()
