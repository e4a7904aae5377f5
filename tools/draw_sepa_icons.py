#!/usr/bin/env python3
"""Draws the icons of the selective painter's mask panel into resources/icons/silk/16x16/, with the
rasteriser of draw_kit_artwork.py. Run from anywhere:

    python3 tools/draw_sepa_icons.py

Families:
- type buttons "SP_Mode<Type>": a glyph for the mask type;
- the mask's state "SP_MaskActive" / "SP_MaskInActive": a filled green square, or a grey outline;
- "SP_RemoveMask", "SP_ToDefault" and the sub-type context menu "SP_KontextMenu*";
- the operations bar: every button with a "_disabled" twin drawn in grey;
- the colour wheel's grating button "SP_3D_ColorCircle": a ring of hues around a light centre;
- the paint bar's pick button "SP_create_mask": a dark pipette with a blue drop, like its dark-outlined
  neighbours, and its "_disabled" twin in grey.
A mask is drawn as a rounded square, its painted part in the accent.
"""
import colorsys
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from draw_kit_artwork import (ACCENT, ACCENT_DARK, disc, hex_rgb, polyline, rect, ring, rounded_rect,  # noqa: E402
                              triangle, write_icon_table)

LIGHT = hex_rgb("d8d8d8")
DIM = hex_rgb("6c6c6c")
GREY = hex_rgb("8a8a8a")
RED = (200, 70, 60)
INK = hex_rgb("282828")
DROP = hex_rgb("3c6edc")


def frame(x0, y0, x1, y1, width=1.2):
    return ring(rect(x0, y0, x1, y1), rect(x0 + width, y0 + width, x1 - width, y1 - width))


def mask_outline():
    return ring(rounded_rect(1.5, 1.5, 14.5, 14.5, 2.5), rounded_rect(2.7, 2.7, 13.3, 13.3, 1.5))


def arrow_left(y):
    return [polyline([(3.0, y), (13.0, y)], 1.6), triangle((1.5, y), (5.5, y - 3.5), (5.5, y + 3.5))]


def arrow_right(y):
    return [polyline([(3.0, y), (13.0, y)], 1.6), triangle((14.5, y), (10.5, y - 3.5), (10.5, y + 3.5))]


def arrow_up(x, y0=2.0, y1=14.0):
    return [polyline([(x, y0 + 3.0), (x, y1)], 1.6), triangle((x, y0), (x - 3.5, y0 + 4.0), (x + 3.5, y0 + 4.0))]


def arrow_down(x, y0=2.0, y1=14.0):
    return [polyline([(x, y0), (x, y1 - 3.0)], 1.6), triangle((x, y1), (x - 3.5, y1 - 4.0), (x + 3.5, y1 - 4.0))]


def blob(r):
    return disc(8.0, 8.0, r)


def plus(cx, cy, r, width):
    return [polyline([(cx - r, cy), (cx + r, cy)], width), polyline([(cx, cy - r), (cx, cy + r)], width)]


def minus(cx, cy, r, width):
    return [polyline([(cx - r, cy), (cx + r, cy)], width)]


def two_masks():
    return [ring(rect(1.5, 1.5, 10.0, 10.0), rect(2.7, 2.7, 8.8, 8.8)), rect(6.0, 6.0, 14.5, 14.5)]


# Operations bar: name -> list of (shape, is accent). Each gets a "_disabled" twin in grey.
BAR = {
    "SP_Undo": [(polyline([(4.0, 6.0), (11.0, 6.0), (13.5, 8.5), (13.5, 11.0), (11.0, 13.5), (6.0, 13.5)], 1.6), True),
                (triangle((1.0, 6.0), (5.0, 2.5), (5.0, 9.5)), True)],
    "SP_Redo": [(polyline([(12.0, 6.0), (5.0, 6.0), (2.5, 8.5), (2.5, 11.0), (5.0, 13.5), (10.0, 13.5)], 1.6), True),
                (triangle((15.0, 6.0), (11.0, 2.5), (11.0, 9.5)), True)],
    "SP_SmoothLight": [(mask_outline(), False), (disc(8.0, 8.0, 3.0), True)],
    "SP_SmoothStrong": [(mask_outline(), False), (disc(8.0, 8.0, 4.2), True), (ring(disc(8.0, 8.0, 5.6), disc(8.0, 8.0, 4.8)), True)],
    "SP_SmoothVeryStrong": [(mask_outline(), False), (disc(8.0, 8.0, 3.2), True),
                            (ring(disc(8.0, 8.0, 5.0), disc(8.0, 8.0, 4.2)), True),
                            (ring(disc(8.0, 8.0, 6.6), disc(8.0, 8.0, 5.9)), True)],
    "SP_MaskInvert": [(mask_outline(), False), (triangle((2.7, 2.7), (13.3, 2.7), (2.7, 13.3)), True)],
    "SP_MaskClear": [(mask_outline(), False), (polyline([(4.5, 4.5), (11.5, 11.5)], 1.8), False),
                     (polyline([(4.5, 11.5), (11.5, 4.5)], 1.8), False)],
    "SP_ErodeSmall": [(mask_outline(), False), (blob(4.5), True), (ring(blob(4.5), blob(3.3)), False)],
    "SP_ErodeLarge": [(mask_outline(), False), (blob(5.0), True), (ring(blob(5.0), blob(2.2)), False)],
    "SP_DilateSmall": [(mask_outline(), False), (blob(3.0), True), (ring(blob(4.3), blob(3.0)), True)],
    "SP_DilateLarge": [(mask_outline(), False), (blob(3.0), True), (ring(blob(6.0), blob(3.0)), True)],
    "SP_IntensityDecrease": [(mask_outline(), False), (disc(8.0, 8.0, 4.0), False)] + [(s, True) for s in minus(8.0, 8.0, 3.0, 1.6)],
    "SP_IntensityIncrease": [(mask_outline(), False), (disc(8.0, 8.0, 4.0), False)] + [(s, True) for s in plus(8.0, 8.0, 3.0, 1.6)],
    "SP_MaskCopy": [(s, i == 1) for i, s in enumerate(two_masks())],
    "SP_MaskPaste": [(frame(1.5, 3.0, 12.0, 14.5), False), (rect(4.5, 1.5, 9.0, 4.0), False), (rect(6.0, 7.0, 14.5, 14.5), True)],
    "SP_MaskPaste_Max": [(frame(1.5, 3.0, 12.0, 14.5), False), (rect(6.0, 7.0, 14.5, 14.5), True)] + [(s, False) for s in plus(4.5, 8.0, 2.2, 1.3)],
    "SP_MaskPaste_Min": [(frame(1.5, 3.0, 12.0, 14.5), False), (rect(6.0, 7.0, 14.5, 14.5), True)] + [(s, False) for s in minus(4.5, 8.0, 2.2, 1.3)],
    "SP_MaskPaste_MaxSubMin": [(frame(1.5, 3.0, 12.0, 14.5), False), (rect(6.0, 7.0, 14.5, 14.5), True),
                               (polyline([(3.0, 6.0), (6.0, 10.0)], 1.3), False)],
    "SP_AddGradient": [(mask_outline(), False)] + [(rect(3.0 + 2.0 * i, 3.0, 4.4 + 2.0 * i, 13.0), True) for i in range(0, 5, 2)],
    "SP_save_mask": [(rect(3.0, 11.0, 13.0, 13.5), True), (rect(7.2, 2.0, 8.8, 7.5), False), (triangle((4.8, 7.0), (11.2, 7.0), (8.0, 10.2)), False)],
    "SP_load_mask": [(rect(3.0, 11.0, 13.0, 13.5), True), (rect(7.2, 5.0, 8.8, 10.0), False), (triangle((4.8, 5.5), (11.2, 5.5), (8.0, 2.0)), False)],
}

# Single icons: name -> list of (shape, colour).
SINGLE = {
    "SP_ModeEffects": [(disc(8.0, 8.0, 5.5), ACCENT), (disc(6.5, 6.5, 2.0), LIGHT)],
    "SP_ModeComposite": [(rect(1.5, 3.0, 10.5, 11.0), GREY), (rect(5.5, 6.0, 14.5, 14.0), ACCENT)],
    "SP_ModeTexture": [(rect(1.5 + 4.5 * (i % 3), 1.5 + 4.5 * (i // 3), 4.8 + 4.5 * (i % 3), 4.8 + 4.5 * (i // 3)),
                        ACCENT if i % 2 == 0 else GREY) for i in range(9)],
    "SP_Mode3D": [(triangle((8.0, 1.5), (14.5, 13.5), (1.5, 13.5)), ACCENT), (triangle((8.0, 6.0), (11.5, 13.5), (4.5, 13.5)), ACCENT_DARK)],
    "SP_ModeColorFilter": [(disc(6.0, 6.5, 4.2), (220, 60, 60)), (disc(10.0, 6.5, 4.2), (60, 200, 60)), (disc(8.0, 10.5, 4.2), (60, 90, 230))],
    "SP_ModeColorize": [(triangle((3.0, 13.0), (13.0, 3.0), (13.0, 13.0)), ACCENT), (polyline([(3.0, 3.0), (8.0, 8.0)], 1.6), GREY)],
    "SP_MaskActive": [(rounded_rect(2.0, 2.0, 14.0, 14.0, 2.5), ACCENT), (polyline([(4.8, 8.2), (7.2, 10.8), (11.4, 5.2)], 1.8), LIGHT)],
    "SP_MaskInActive": [(ring(rounded_rect(2.0, 2.0, 14.0, 14.0, 2.5), rounded_rect(3.3, 3.3, 12.7, 12.7, 1.5)), GREY)],
    "SP_RemoveMask": [(mask_outline(), GREY), (polyline([(5.0, 5.0), (11.0, 11.0)], 2.0), RED), (polyline([(5.0, 11.0), (11.0, 5.0)], 2.0), RED)],
    "SP_ToDefault": [(ring(disc(8.0, 8.0, 5.5), disc(8.0, 8.0, 4.2)), ACCENT), (triangle((1.5, 5.5), (6.0, 5.5), (3.8, 9.0)), ACCENT)],
    "SP_KontextMenuActivateThis": [(rounded_rect(5.0, 5.0, 11.0, 11.0, 1.5), ACCENT), (frame(1.5, 1.5, 14.5, 14.5, 1.0), GREY)],
    "SP_KontextMenuActivateAll": [(rect(1.5 + 7.0 * (i % 2), 1.5 + 7.0 * (i // 2), 7.5 + 7.0 * (i % 2), 7.5 + 7.0 * (i // 2)), ACCENT)
                                  for i in range(4)],
    "SP_KontextMenu_First": [(rect(2.0, 1.5, 14.0, 3.0), ACCENT)] + [(s, GREY) for s in arrow_up(8.0, 4.5, 14.5)],
    "SP_KontextMenu_Up": [(s, ACCENT) for s in arrow_up(8.0)],
    "SP_KontextMenu_Down": [(s, ACCENT) for s in arrow_down(8.0)],
    "SP_KontextMenu_Last": [(rect(2.0, 13.0, 14.0, 14.5), ACCENT)] + [(s, GREY) for s in arrow_down(8.0, 1.5, 11.5)],
    "SP_KontextMenu_Rename": [(frame(1.5, 5.0, 14.5, 11.0, 1.0), GREY), (rect(4.0, 6.5, 4.9, 9.5), ACCENT), (rect(6.5, 7.5, 11.5, 8.5), LIGHT)],
}


def hue_at(x, y):
    """The fully saturated colour of the hue at the angle of (x, y) around the icon's centre."""
    hue = (math.atan2(8.0 - y, x - 8.0) / (2.0 * math.pi)) % 1.0
    return tuple(int(round(c * 255)) for c in colorsys.hsv_to_rgb(hue, 1.0, 1.0))


SINGLE["SP_3D_ColorCircle"] = [(ring(disc(8.0, 8.0, 7.0), disc(8.0, 8.0, 3.5)), hue_at), (disc(8.0, 8.0, 3.0), LIGHT)]


def pipette():
    return [disc(12.0, 4.0, 2.7), polyline([(10.5, 5.5), (3.8, 12.2)], 1.9)]


SINGLE["SP_create_mask"] = [(shape, INK) for shape in pipette()] + [(disc(3.0, 13.4, 1.3), DROP)]
SINGLE["SP_create_mask_disabled"] = [(shape, DIM) for shape in pipette()] + [(disc(3.0, 13.4, 1.3), DIM)]


def icons():
    table = dict(SINGLE)
    for name, parts in BAR.items():
        table[name] = [(shape, ACCENT if accent else GREY) for shape, accent in parts]
        table[name + "_disabled"] = [(shape, DIM) for shape, _ in parts]
    return table


def main():
    write_icon_table(icons())


if __name__ == "__main__":
    main()
