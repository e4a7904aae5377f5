#!/usr/bin/env python3
"""Draws the news button's icon into resources/icons/silk/16x16/, with the rasteriser of
draw_kit_artwork.py. Run from anywhere:

    python3 tools/draw_news_icons.py

- "NeutralLogoNews": the program's logo (a light Q on a grey rounded square, as "NeutralLogo") with a
  round badge at the top right that says there is news.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from draw_kit_artwork import ACCENT, disc, hex_rgb, polyline, ring, rounded_rect, write_icon_table  # noqa: E402

PLATE = hex_rgb("5a5a5a")
LETTER = hex_rgb("e6e6e6")
BADGE_RIM = hex_rgb("f2f2f2")


def icons():
    return {
        "NeutralLogoNews": [
            (rounded_rect(0.5, 0.5, 15.5, 15.5, 3.0), PLATE),
            (ring(disc(7.5, 8.0, 4.6), disc(7.5, 8.0, 2.9)), LETTER),
            (polyline([(9.0, 10.0), (12.0, 13.2)], 1.8), LETTER),
            (disc(12.6, 3.4, 3.4), BADGE_RIM),
            (disc(12.6, 3.4, 2.5), ACCENT),
        ]
    }


def main():
    write_icon_table(icons())


if __name__ == "__main__":
    main()
