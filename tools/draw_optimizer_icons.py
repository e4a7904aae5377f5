#!/usr/bin/env python3
"""Draws the stand-in icons of the optimizer section into resources/icons/silk/16x16/ with the rasteriser of
draw_kit_artwork.py (the protect-mask choices' icons come from draw_panel_icons.py). Run from anywhere:

    python3 tools/draw_optimizer_icons.py

Each optimizer button shows what it improves: scattered noise dots fading out (de-noise), a tone curve
(tonal value), a light and a dark half (clarity), three colour swatches (colour dynamics) and a sharp
wedge (sharpness); the reset is a circular arrow.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from draw_kit_artwork import ACCENT, disc, hex_rgb, polyline, rect, ring, triangle, write_icon_table  # noqa: E402

LIGHT = hex_rgb("d8d8d8")
DARK = hex_rgb("404040")
RED = hex_rgb("d05050")
GREEN = hex_rgb("50c050")
BLUE = hex_rgb("5070d8")


def icons():
    table = {}
    noisy = [disc(3.0 + 2.6 * (i % 3), 3.0 + 4.5 * (i // 3), 0.9) for i in range(9)]
    table["OptimizerEntrauschen"] = [(lambda x, y: any(d(x, y) for d in noisy), LIGHT),
                                     (rect(10.0, 2.0, 15.0, 14.0), ACCENT)]
    table["OptimizerTonwert"] = [(rect(1.0, 14.0, 15.0, 15.0), LIGHT),
                                 (polyline([(1.0, 14.0), (5.0, 11.0), (9.0, 6.0), (15.0, 2.0)], 1.6), ACCENT)]
    table["OptimizerKlarheity"] = [(rect(1.0, 2.0, 8.0, 14.0), LIGHT), (rect(8.0, 2.0, 15.0, 14.0), DARK),
                                   (ring(disc(8.0, 8.0, 4.0), disc(8.0, 8.0, 2.6)), ACCENT)]
    table["OptimizerColor"] = [(rect(1.0, 3.0, 5.5, 13.0), RED), (rect(5.8, 3.0, 10.3, 13.0), GREEN),
                               (rect(10.6, 3.0, 15.0, 13.0), BLUE)]
    table["OptimizerScharf"] = [(triangle((2.0, 14.0), (8.0, 1.0), (14.0, 14.0)), LIGHT),
                                (polyline([(8.0, 1.5), (8.0, 14.0)], 1.2), ACCENT)]
    table["ResetOptimizer"] = [(ring(disc(8.0, 8.0, 6.0), disc(8.0, 8.0, 4.2)), ACCENT),
                               (triangle((1.0, 6.0), (6.0, 6.0), (3.5, 10.0)), LIGHT)]
    return table


def main():
    write_icon_table(icons())


if __name__ == "__main__":
    main()
