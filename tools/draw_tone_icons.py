#!/usr/bin/env python3
"""Draws the stand-in icons of the colour tones, film grain and luminance blending sections into
resources/icons/silk/16x16/, with the rasteriser of draw_kit_artwork.py. Run from anywhere:

    python3 tools/draw_tone_icons.py

A colour tone is a disc of its hue colour over its complement; the grain qualities are dot fields of
growing density, the grain forms dots of six shapes, the tonal ranges grey ramps with the affected part
marked, the random button a die, the colour spaces three letters' worth of bars, and the luminance
blending reset a circular arrow over a half-grey, half-coloured square.
"""
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from draw_kit_artwork import ACCENT, disc, hex_rgb, polyline, rect, ring, triangle, write_icon_table  # noqa: E402

LIGHT = hex_rgb("d8d8d8")
DARK = hex_rgb("505050")
RED = hex_rgb("d05050")
GREEN = hex_rgb("50c050")
BLUE = hex_rgb("5070d8")
GRAIN = hex_rgb("707070")  # reads on light and dark buttons

# Hue colour and complement of the eight tones, as the section's colour wheel gives them.
TONES = [((1.0, 0.46, 0.1), (0.1, 0.64, 1.0)), ((0.1, 0.37, 1.0), (1.0, 0.73, 0.1)),
         ((0.55, 1.0, 0.1), (0.55, 0.1, 1.0)), ((0.1, 1.0, 1.0), (1.0, 0.1, 0.1)),
         ((0.1, 1.0, 0.46), (1.0, 0.1, 0.64)), ((0.55, 0.1, 1.0), (0.55, 1.0, 0.1)),
         ((1.0, 0.955, 0.1), (0.1, 0.145, 1.0)), ((1.0, 0.25, 0.1), (0.1, 0.85, 1.0))]


def rgb(colour, scale=0.85):
    return tuple(int(round(c * 255 * scale)) for c in colour)


def dots(count, radius, seed):
    rng = random.Random(seed)
    points = [(rng.uniform(2.0, 14.0), rng.uniform(2.0, 14.0)) for _ in range(count)]
    return lambda x, y: any((x - px) ** 2 + (y - py) ** 2 <= radius * radius for px, py in points)


def grey_ramp(x, y):
    g = int(40 + 200 * max(0.0, min(1.0, (x - 1.0) / 14.0)))
    return (g, g, g)


def circular_arrow(colour):
    return [(ring(disc(8.0, 8.0, 6.0), disc(8.0, 8.0, 4.2)), colour),
            (triangle((1.0, 6.0), (6.0, 6.0), (3.5, 10.0)), LIGHT)]


def icons():
    table = {}
    for n, (hue, complement) in enumerate(TONES, start=1):
        table["Farbtonung%d" % n] = [(disc(8.0, 8.0, 7.0), rgb(complement, 0.6)), (disc(8.0, 8.0, 4.8), rgb(hue))]
    for n, (count, radius) in enumerate(((10, 1.4), (24, 0.9), (48, 0.6)), start=1):
        table["GrainQuality%d" % n] = [(rect(1.0, 1.0, 15.0, 15.0), DARK), (dots(count, radius, n), LIGHT)]
    forms = [disc(8.0, 8.0, 4.5),
             rect(4.0, 4.0, 12.0, 12.0),
             triangle((8.0, 2.5), (13.5, 13.0), (2.5, 13.0)),
             polyline([(3.0, 13.0), (13.0, 3.0)], 2.6),
             lambda x, y: ((x - 8.0) / 6.0) ** 2 + ((y - 8.0) / 2.8) ** 2 <= 1.0,
             lambda x, y: abs(x - 8.0) + abs(y - 8.0) <= 5.5]
    for n, shape in enumerate(forms, start=1):
        table["GrainForm%d" % n] = [(shape, GRAIN)]
    ranges = [(1.0, 15.0), (9.0, 15.0), (1.0, 7.0), None]
    for n, span in enumerate(ranges, start=1):
        parts = [(rect(1.0, 4.0, 15.0, 12.0), grey_ramp)]
        if span is None:
            parts += [(rect(1.0, 12.5, 5.0, 14.5), ACCENT), (rect(11.0, 12.5, 15.0, 14.5), ACCENT)]
        else:
            parts += [(rect(span[0], 12.5, span[1], 14.5), ACCENT)]
        table["GrainMask%d" % n] = parts
    pips = [disc(x, y, 1.3) for x, y in ((5.0, 5.0), (11.0, 5.0), (8.0, 8.0), (5.0, 11.0), (11.0, 11.0))]
    table["GrainRandom"] = [(rect(2.0, 2.0, 14.0, 14.0), LIGHT), (lambda x, y: any(p(x, y) for p in pips), DARK)]
    table["Space_RGB"] = [(rect(2.0, 3.0, 5.5, 13.0), RED), (rect(6.5, 3.0, 9.5, 13.0), GREEN),
                          (rect(10.5, 3.0, 14.0, 13.0), BLUE)]
    table["Space_HSV"] = [(ring(disc(8.0, 8.0, 6.5), disc(8.0, 8.0, 3.5)), ACCENT), (disc(8.0, 8.0, 2.0), LIGHT)]
    table["Space_HSL"] = [(ring(disc(8.0, 8.0, 6.5), disc(8.0, 8.0, 3.5)), BLUE), (disc(8.0, 8.0, 2.0), DARK)]
    table["InfoArea_Grain"] = [(rect(1.0, 1.0, 15.0, 15.0), grey_ramp), (dots(30, 0.8, 7), LIGHT)]
    table["InfoArea_GrainFraktal"] = [(rect(1.0, 1.0, 15.0, 15.0), grey_ramp),
                                      (lambda x, y: (int(x) ^ int(y)) % 3 == 0, DARK)]
    table["ResetHSLBlend"] = [(rect(3.0, 3.0, 8.0, 13.0), hex_rgb("909090")), (rect(8.0, 3.0, 13.0, 13.0), RED)] + \
        circular_arrow(ACCENT)
    return table


def main():
    write_icon_table(icons())


if __name__ == "__main__":
    main()
