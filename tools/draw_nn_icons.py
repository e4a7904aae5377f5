#!/usr/bin/env python3
"""Draws the stand-in icons of the network training area ("NN_*" and the information button's "Info") into
resources/icons/silk/16x16/, with the rasteriser of draw_kit_artwork.py. Run from anywhere:

    python3 tools/draw_nn_icons.py

A network is drawn as two columns of nodes joined by lines; sizes and counts are shown as grids or rows of
dots, planes as coloured swatches, the automation toggles as a small symbol over a frame.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from draw_kit_artwork import ACCENT, disc, hex_rgb, polyline, rect, ring, triangle, write_icon_table  # noqa: E402

LIGHT = hex_rgb("d8d8d8")
GREY = hex_rgb("909090")
RED = hex_rgb("d05050")
GREEN = hex_rgb("50c050")
BLUE = hex_rgb("5070d8")
YELLOW = hex_rgb("d8c040")
CYAN = hex_rgb("50c8c8")
MAGENTA = hex_rgb("c850c8")


def network(colour=ACCENT):
    left = [(3.0, 3.0), (3.0, 8.0), (3.0, 13.0)]
    right = [(13.0, 5.5), (13.0, 10.5)]
    lines = [(polyline([a, b], 0.8), GREY) for a in left for b in right]
    return lines + [(disc(x, y, 1.8), colour) for x, y in left + right]


def dots(n, colour=ACCENT):
    """n dots on a square grid inside 2..14."""
    side = 1
    while side * side < n:
        side += 1
    step = 12.0 / max(1, side - 1) if side > 1 else 0.0
    r = max(0.6, 2.6 / side)
    shapes = []
    for k in range(n):
        i, j = k % side, k // side
        shapes.append((disc(2.0 + i * step if side > 1 else 8.0, 2.0 + j * step if side > 1 else 8.0, r), colour))
    return shapes


def bars(n, colour=ACCENT):
    """n vertical bars of growing height."""
    w = 12.0 / max(n, 1)
    return [(rect(2.0 + i * w, 14.0 - (i + 1) * 12.0 / n, 2.0 + (i + 1) * w - 0.8, 14.0), colour) for i in range(n)]


def swatches(colours):
    w = 12.0 / len(colours)
    return [(rect(2.0 + i * w, 3.0, 2.0 + (i + 1) * w - 0.8, 13.0), c) for i, c in enumerate(colours)]


def frame(colour=LIGHT):
    return [(ring(rect(1.0, 2.0, 15.0, 14.0), rect(2.5, 3.5, 13.5, 12.5)), colour)]


def picture():
    return [(rect(1.0, 3.0, 15.0, 13.0), LIGHT), (triangle((2.0, 12.0), (6.0, 6.0), (10.0, 12.0)), ACCENT),
            (disc(12.0, 6.0, 1.6), YELLOW)]


def icons():
    t = {}
    t["Info"] = [(disc(8.0, 8.0, 7.0), BLUE), (rect(7.0, 7.0, 9.0, 12.5), LIGHT), (disc(8.0, 4.5, 1.2), LIGHT)]
    t["NN_Train"] = network() + [(triangle((9.0, 12.0), (15.0, 12.0), (12.0, 15.5)), YELLOW)]
    t["NN_AutoData"] = frame() + [(rect(4.0, 6.0, 12.0, 7.0), ACCENT), (rect(4.0, 9.0, 10.0, 10.0), ACCENT)]
    t["NN_AutoImage"] = picture() + [(ring(disc(12.5, 12.5, 3.0), disc(12.5, 12.5, 1.8)), ACCENT)]
    t["NN_AutoSave"] = picture() + [(rect(10.0, 10.0, 15.0, 15.0), BLUE), (rect(11.0, 10.0, 14.0, 12.0), LIGHT)]
    t["NN_AddToDatabase"] = network(GREY) + [(rect(7.0, 2.0, 9.0, 14.0), ACCENT), (rect(2.0, 7.0, 14.0, 9.0), ACCENT)]
    t["NN_DelFromDatabase"] = network(GREY) + [(rect(2.0, 7.0, 14.0, 9.0), RED)]
    for n in (1, 5, 10, 25, 50, 100, 500):
        t["NN_Iter%d" % n] = [(ring(disc(8.0, 8.0, 6.5), disc(8.0, 8.0, 5.0)), ACCENT)] + dots(
            {1: 1, 5: 2, 10: 3, 25: 4, 50: 5, 100: 6, 500: 9}[n], LIGHT)
    for n in range(1, 5):
        t["NN_Subdivide%d" % n] = bars(n + 1)
    t["NN_CheckImprovement"] = [(polyline([(2.0, 4.0), (6.0, 9.0), (10.0, 11.0), (14.0, 12.0)], 1.6), ACCENT)]
    t["NN_CheckOverfit"] = [(polyline([(2.0, 4.0), (7.0, 11.0), (10.0, 9.0), (14.0, 4.0)], 1.6), RED)]
    t["NN_GetImage"] = picture() + [(triangle((8.0, 15.5), (4.0, 11.0), (12.0, 11.0)), BLUE)]
    t["NN_LoadImage"] = picture() + [(rect(10.5, 0.5, 15.5, 5.5), YELLOW)]
    t["NN_ExchangeImages"] = [(polyline([(2.0, 5.0), (14.0, 5.0)], 1.4), ACCENT), (triangle((14.0, 2.0), (14.0, 8.0), (16.0, 5.0)), ACCENT),
                              (polyline([(2.0, 11.0), (14.0, 11.0)], 1.4), BLUE), (triangle((2.0, 8.0), (2.0, 14.0), (0.0, 11.0)), BLUE)]
    t["NN_ConvRGB"] = swatches([RED, GREEN, BLUE])
    for n in (2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 15, 17, 19):
        t["NN_Size%d" % n] = dots(min(n, 16)) if n <= 9 else dots(16, YELLOW if n < 15 else RED)
    for n in range(1, 7):
        t["NN_BlockSize%d" % n] = bars(n, BLUE)
    for n in range(1, 4):
        t["NN_DestBlockSize%d" % n] = dots(n * n, YELLOW)
    for name, colour in (("NN_ExtendedLayer_L2", RED), ("NN_ExtendedLayer_L", MAGENTA), ("NN_ExtendedLayer_m2", GREY),
                         ("NN_ExtendedLayer_m1", LIGHT), ("NN_ExtendedLayer_m3", CYAN), ("NN_ExtendedLayer", ACCENT),
                         ("NN_ExtendedLayer_p1", YELLOW), ("NN_ExtendedLayer_p2", BLUE), ("NN_ExtendedLayer_p3", GREEN)):
        t[name] = network(colour)
    t["NN_Verlauf"] = [(rect(2.0 + i, 3.0, 3.0 + i, 13.0), (40 + 16 * i, 40 + 16 * i, 40 + 16 * i)) for i in range(12)]
    t["NN_Permutation"] = swatches([GREEN, RED, BLUE])
    t["NN_contrast"] = [(rect(2.0, 3.0, 8.0, 13.0), hex_rgb("202020")), (rect(8.0, 3.0, 14.0, 13.0), LIGHT)]
    for n in range(1, 5):
        t["NN_ConvBlur%d" % n] = [(disc(8.0, 8.0, 2.0 + 1.2 * n), GREY), (disc(8.0, 8.0, 2.0), LIGHT)]
    t["NN_ConvMicrodetail"] = dots(16, LIGHT)
    t["NN_ConvClarity"] = [(ring(disc(8.0, 8.0, 6.0), disc(8.0, 8.0, 3.0)), LIGHT)]
    t["NN_ConvSharpen"] = [(triangle((8.0, 2.0), (14.0, 14.0), (2.0, 14.0)), LIGHT)]
    t["NN_ConvDenoise"] = [(polyline([(2.0, 8.0), (14.0, 8.0)], 2.0), LIGHT)]
    t["NN_ConvGrain"] = [(disc(3.0 + (i * 5) % 11, 3.0 + (i * 7) % 11, 0.9), LIGHT) for i in range(14)]
    for n in range(1, 5):
        t["NN_ConvGradient%d" % n] = [(polyline([(2.0, 14.0), (14.0, 14.0 - 3.0 * n)], 1.4), ACCENT)]
        t["NN_PoolingContour%d" % n] = [(ring(rect(2.0, 2.0, 14.0, 14.0), rect(2.0 + n, 2.0 + n, 14.0 - n, 14.0 - n)), CYAN)]
        t["NN_PoolingScale%d" % n] = dots((n + 1) * (n + 1), CYAN)
        t["NN_ConvTexture%d" % n] = [(rect(2.0, 2.0 + 3.0 * i, 14.0, 3.0 + 3.0 * i), MAGENTA) for i in range(n)]
    for name, colours in (("NN_AverageL", [LIGHT]), ("NN_AverageR", [RED]), ("NN_AverageG", [GREEN]), ("NN_AverageB", [BLUE]),
                          ("NN_AverageY", [RED, GREEN]), ("NN_AverageP", [RED, BLUE]), ("NN_AverageC", [GREEN, BLUE])):
        t[name] = swatches(colours)
    for n in (2, 4, 6, 8, 10, 12):
        t["NN_GridSize%d" % n] = [(rect(2.0 + 12.0 * i / n, 2.0, 2.6 + 12.0 * i / n, 14.0), GREY) for i in range(n + 1)] + \
                                 [(rect(2.0, 2.0 + 12.0 * i / n, 14.0, 2.6 + 12.0 * i / n), GREY) for i in range(n + 1)]
    for n in range(1, 7):
        pts = [(2.0 + 12.0 * k / 40.0, 8.0 + 5.0 * __import__("math").sin(n * 6.2832 * k / 40.0)) for k in range(41)]
        t["NN_Fourier%d" % n] = [(polyline(pts, 1.2), YELLOW)]
    return t


def main():
    write_icon_table(icons())


if __name__ == "__main__":
    main()
