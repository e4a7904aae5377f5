#!/usr/bin/env python3
"""Draws the stand-in icons of the film type section ("FilmTypPre", "FilmTypPost", "FilmTypeToDefault")
into resources/icons/silk/16x16/, with the rasteriser of draw_kit_artwork.py. Run from anywhere:

    python3 tools/draw_filmtype_icons.py

A strip of film with its perforation stands for the film type, three bars for the operator stack; the
accent arrow shows which comes first (film before the stack, or after it). The reset shows the turning
arrow of the other reset buttons around a small film frame.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from draw_kit_artwork import disc, ring, triangle  # noqa: E402
from draw_view_icons import rect, write_icons  # noqa: E402


def film_strip(x0, x1, y0=1.0, y1=15.0):
    """A vertical strip of film between x0 and x1 with square holes along both edges."""
    body = rect(x0, y0, x1, y1)
    holes = []
    y = y0 + 1.0
    while y + 1.2 <= y1 - 0.8:
        holes.append(rect(x0 + 0.6, y, x0 + 1.6, y + 1.2))
        holes.append(rect(x1 - 1.6, y, x1 - 0.6, y + 1.2))
        y += 2.6
    return lambda x, y: body(x, y) and not any(h(x, y) for h in holes)


def stack(x0, x1):
    """Three bars, the operators of the stack."""
    bars = [rect(x0, 2.5 + 4.0 * i, x1, 4.5 + 4.0 * i) for i in range(3)]
    return lambda x, y: any(b(x, y) for b in bars)


def arrow_right(x0, x1):
    return lambda x, y: rect(x0, 7.2, x1 - 2.0, 8.8)(x, y) or triangle((x1, 8.0), (x1 - 2.8, 5.2), (x1 - 2.8, 10.8))(x, y)


def icons():
    turning = ring(disc(8.0, 8.5, 6.8), disc(8.0, 8.5, 5.2))
    frame = ring(rect(5.5, 6.0, 10.5, 11.0), rect(6.7, 7.2, 9.3, 9.8))
    return {
        "FilmTypPre": [(film_strip(0.5, 5.5), False), (arrow_right(6.0, 10.5), True), (stack(11.0, 15.5), False)],
        "FilmTypPost": [(stack(0.5, 5.0), False), (arrow_right(5.5, 10.0), True), (film_strip(10.5, 15.5), False)],
        "FilmTypeToDefault": [(lambda x, y: turning(x, y) and not (x > 8.0 and y < 8.5), False),
                              (triangle((8.0, 0.5), (8.0, 4.7), (12.2, 2.6)), True), (frame, True)],
    }


def main():
    write_icons(icons())


if __name__ == "__main__":
    main()
