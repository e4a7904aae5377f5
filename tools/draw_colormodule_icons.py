#!/usr/bin/env python3
"""Draws the colour adjust window's icons ("CM_...") into resources/icons/silk/16x16/, with the rasteriser
of draw_kit_artwork.py. Run from anywhere:

    python3 tools/draw_colormodule_icons.py

The layer panel's buttons (open and close, pick from the image, arrow, pick a colour, delete, move, invert,
copy, paste, mask shown and hidden, save the mask, source values shown and hidden, copy the source into
the destination, reset), the display controls' buttons (realtime on and off, pickable-mask colour), the layer
list's buttons (new layer, save and load the layers) and the radar's 1:1 button.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from draw_kit_artwork import ACCENT, disc, hex_rgb, polyline, rect, ring, triangle, write_icon_table  # noqa: E402

LIGHT = hex_rgb("d8d8d8")
DIM = hex_rgb("6c6c6c")
RED = (210, 64, 56)
HUES = [(230, 60, 60), (230, 200, 60), (70, 200, 70), (60, 200, 220), (70, 90, 230), (200, 70, 200)]


def hue_ring(cx, cy, outer, inner):
    """A ring of six hue sectors, red at the top, hue growing clockwise."""
    parts = []
    for i, colour in enumerate(HUES):
        def sector(x, y, i=i):
            d2 = (x - cx) ** 2 + (y - cy) ** 2
            if not (inner * inner <= d2 <= outer * outer):
                return False
            a = math.degrees(math.atan2(x - cx, cy - y)) % 360.0
            return int(((a + 30.0) % 360.0) // 60.0) == i
        parts.append((sector, colour))
    return parts


def pipette(colour):
    return [(polyline([(3.0, 13.0), (10.0, 6.0)], 2.0), colour), (disc(11.5, 4.5, 2.6), colour)]


def eye(open_):
    parts = [(ring(disc(8.0, 8.0, 6.0), disc(8.0, 8.0, 4.8)), LIGHT if open_ else DIM)]
    if open_:
        parts.append((disc(8.0, 8.0, 2.4), ACCENT))
    else:
        parts.append((polyline([(2.5, 13.5), (13.5, 2.5)], 1.4), DIM))
    return parts


def icons():
    t = {}
    t["CM_OpenLayer"] = [(triangle((5.0, 3.0), (5.0, 13.0), (12.0, 8.0)), LIGHT)]
    t["CM_CloseLayer"] = [(triangle((3.0, 5.0), (13.0, 5.0), (8.0, 12.0)), ACCENT)]
    t["CM_PickFromImage"] = [(rect(1.5, 9.5, 6.5, 14.5), DIM)] + pipette(LIGHT)
    t["CM_PickColor"] = hue_ring(8.0, 8.0, 7.5, 5.0) + pipette(LIGHT)
    t["CM_Arrow"] = [(rect(2.0, 7.0, 9.0, 9.0), LIGHT), (triangle((9.0, 4.0), (9.0, 12.0), (14.0, 8.0)), LIGHT)]
    t["CM_DeleteLayer"] = [(polyline([(3.5, 3.5), (12.5, 12.5)], 2.2), RED), (polyline([(3.5, 12.5), (12.5, 3.5)], 2.2), RED)]
    t["CM_LayerMoveUp"] = [(triangle((2.0, 12.0), (14.0, 12.0), (8.0, 4.0)), LIGHT)]
    t["CM_LayerMoveDown"] = [(triangle((2.0, 4.0), (14.0, 4.0), (8.0, 12.0)), LIGHT)]
    t["CM_Invert"] = [(ring(disc(8.0, 8.0, 6.5), disc(8.0, 8.0, 5.3)), LIGHT),
                      (lambda x, y: (x - 8.0) ** 2 + (y - 8.0) ** 2 <= 30.0 and x <= 8.0, LIGHT)]
    t["CM_Copy"] = [(ring(rect(2.0, 2.0, 10.0, 10.0), rect(3.2, 3.2, 8.8, 8.8)), DIM),
                    (ring(rect(6.0, 6.0, 14.0, 14.0), rect(7.2, 7.2, 12.8, 12.8)), LIGHT)]
    t["CM_Paste"] = [(ring(rect(3.0, 3.0, 13.0, 14.5), rect(4.2, 4.2, 11.8, 13.3)), LIGHT),
                     (rect(6.0, 1.5, 10.0, 4.5), ACCENT), (rect(5.5, 7.5, 10.5, 8.5), DIM), (rect(5.5, 10.5, 10.5, 11.5), DIM)]
    t["CM_ShowMask"] = eye(True)
    t["CM_ShowMask_disabled"] = eye(False)
    t["CM_SaveMask"] = [(rect(3.0, 11.0, 13.0, 13.5), LIGHT), (rect(7.2, 2.5, 8.8, 7.5), ACCENT),
                        (triangle((4.8, 7.0), (11.2, 7.0), (8.0, 10.5)), ACCENT)]
    t["CM_SourceShowValues_on"] = [(rect(2.0, 3.0 + 4.0 * i, 14.0, 4.6 + 4.0 * i), ACCENT) for i in range(3)]
    t["CM_SourceShowValues_off"] = [(rect(2.0, 3.0 + 4.0 * i, 14.0, 4.6 + 4.0 * i), DIM) for i in range(3)]
    t["CM_DestParamCopy"] = [(disc(4.5, 8.0, 3.0), RED), (rect(8.0, 7.2, 11.0, 8.8), LIGHT),
                             (triangle((11.0, 5.0), (11.0, 11.0), (15.0, 8.0)), LIGHT)]
    t["CM_Reset"] = [(ring(disc(8.0, 8.0, 6.0), disc(8.0, 8.0, 4.6)), LIGHT),
                     (triangle((1.5, 5.5), (6.5, 5.5), (4.0, 9.5)), LIGHT)]
    t["CM_PickMaskColor"] = [(lambda x, y: (x - 8.0) ** 2 + (y - 8.0) ** 2 <= 42.0 and x <= 8.0, (250, 250, 250)),
                             (lambda x, y: (x - 8.0) ** 2 + (y - 8.0) ** 2 <= 42.0 and x > 8.0, (20, 20, 20)),
                             (ring(disc(8.0, 8.0, 7.2), disc(8.0, 8.0, 6.4)), DIM)]
    t["CM_Realtime_on"] = [(polyline([(9.5, 1.5), (5.0, 8.5), (10.5, 8.0), (6.5, 14.5)], 1.8), ACCENT)]
    t["CM_Realtime_off"] = [(polyline([(9.5, 1.5), (5.0, 8.5), (10.5, 8.0), (6.5, 14.5)], 1.8), DIM)]
    t["CM_NewLayer"] = [(rect(7.0, 2.5, 9.0, 13.5), ACCENT), (rect(2.5, 7.0, 13.5, 9.0), ACCENT)]
    layers = [(ring(rect(2.0, 8.5 - 3.0 * i, 10.0, 10.5 - 3.0 * i), rect(3.0, 9.3 - 3.0 * i, 9.0, 9.7 - 3.0 * i)),
               LIGHT) for i in range(3)]
    t["CM_save_layers"] = layers + [(rect(12.0, 3.0, 13.6, 10.0), ACCENT),
                                    (triangle((10.0, 9.5), (15.6, 9.5), (12.8, 13.5)), ACCENT)]
    t["CM_load_layers"] = layers + [(rect(12.0, 6.5, 13.6, 13.5), ACCENT),
                                    (triangle((10.0, 7.0), (15.6, 7.0), (12.8, 3.0)), ACCENT)]
    t["SP_1zu1"] = [(rect(3.0, 3.0, 5.0, 13.0), LIGHT), (rect(11.0, 3.0, 13.0, 13.0), LIGHT),
                    (disc(8.0, 6.0, 1.2), LIGHT), (disc(8.0, 10.0, 1.2), LIGHT)]
    return t


def main():
    write_icon_table(icons())


if __name__ == "__main__":
    main()
