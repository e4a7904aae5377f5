#!/usr/bin/env python3
"""Draws the stand-in icons of the post-processing dock into resources/icons/silk/16x16/, with the
rasteriser of draw_kit_artwork.py. Run from anywhere:

    python3 tools/draw_panel_icons.py

Families:
- type filter entries "FilterList<Type>Active" / "...InActive": a disc in the type's list tint (fully
  opaque), or a grey ring when the type is switched off; "FilterListAll..." four such discs;
- importance buttons "FilterList_Importance<n>" and "FilterListTM_Importance<n>": n of three bars lit;
- stack entries "Stacklist*" and the context-menu icons "KontextMenu*": three rows, the lit ones in the
  accent;
- the section toolbar's "PPToolbar_*" and its tool buttons ("SP_open", "CM_open", "FocusPeaking", ...): a
  frame with the section's glyph; "PaintPlus" and "PaintMinus" (all sections on, off) without a frame.
"""
import math
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from draw_kit_artwork import ACCENT, disc, hex_rgb, polyline, rect, ring, triangle, write_icon_table  # noqa: E402

LIGHT = hex_rgb("d8d8d8")
DIM = hex_rgb("6c6c6c")
ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# The list tints of the operator types without their transparency.
TYPE_COLOURS = {
    "Enhance": (248, 255, 57),
    "Geometry": (118, 255, 57),
    "Luminance": (57, 255, 211),
    "Color": (57, 99, 255),
    "Smooth": (187, 57, 255),
    "Artistic": (255, 57, 178),
    "Mask": (128, 128, 128),
    "Ai": (57, 178, 255),
}


def frame(x0, y0, x1, y1, width=1.2):
    return ring(rect(x0, y0, x1, y1), rect(x0 + width, y0 + width, x1 - width, y1 - width))


def union(*shapes):
    return lambda x, y: any(s(x, y) for s in shapes)


def rows(lit):
    """Three list rows; lit[i] marks row i in the accent."""
    return [(rect(2.0, 2.5 + 4.5 * i, 14.0, 5.0 + 4.5 * i), ACCENT if on else DIM) for i, on in enumerate(lit)]


def bars(n):
    """Three rising bars, the first n lit."""
    return [(rect(2.0 + 4.5 * i, 11.0 - 3.5 * i, 5.0 + 4.5 * i, 14.0), ACCENT if i < n else DIM) for i in range(3)]


def cross(cx, cy, r, width):
    return polyline([(cx - r, cy - r), (cx + r, cy + r)], width), polyline([(cx - r, cy + r), (cx + r, cy - r)], width)


def plus(cx, cy, r, width):
    return polyline([(cx - r, cy), (cx + r, cy)], width), polyline([(cx, cy - r), (cx, cy + r)], width)


def filter_icons(table):
    for name, colour in TYPE_COLOURS.items():
        table["FilterList%sActive" % name] = [(disc(8.0, 8.0, 5.5), colour), (ring(disc(8.0, 8.0, 6.5),
                                                                                 disc(8.0, 8.0, 5.5)), LIGHT)]
        table["FilterList%sInActive" % name] = [(ring(disc(8.0, 8.0, 5.5), disc(8.0, 8.0, 4.0)), DIM)]
    quads = [(4.5, 4.5), (11.5, 4.5), (4.5, 11.5), (11.5, 11.5)]
    colours = list(TYPE_COLOURS.values())
    table["FilterListAllActive"] = [(disc(x, y, 3.0), colours[i * 2]) for i, (x, y) in enumerate(quads)]
    table["FilterListAllInActive"] = [(ring(disc(x, y, 3.0), disc(x, y, 2.0)), DIM) for x, y in quads]
    for prefix in ("FilterList_", "FilterListTM_"):
        for n in (1, 2, 3):
            table["%sImportance%d" % (prefix, n)] = bars(n)
        table[prefix + "ImportanceAll"] = bars(3) + [(disc(3.5, 4.0, 1.8), ACCENT)]


def list_icons(table):
    table["StacklistAllActive"] = rows([True, True, True])
    table["StacklistUptothis"] = rows([True, True, False])
    table["StacklistOnlythis"] = rows([False, True, False])
    table["StacklistAllInActive"] = rows([False, False, False])
    table["KontextMenuActive"] = [(disc(8.0, 8.0, 5.0), ACCENT)]
    table["KontextMenuInactive"] = [(ring(disc(8.0, 8.0, 5.5), disc(8.0, 8.0, 4.0)), DIM)]
    table["KontextMenuTMadd"] = [(s, ACCENT) for s in plus(8.0, 8.0, 5.5, 2.4)]
    table["KontextMenuDuplicate"] = [(frame(1.5, 1.5, 10.5, 10.5), LIGHT), (rect(5.5, 5.5, 14.5, 14.5), ACCENT)]
    table["KontextMenuTop"] = [(rect(2.0, 1.5, 14.0, 3.5), LIGHT),
                               (triangle((8.0, 4.5), (3.0, 10.0), (13.0, 10.0)), ACCENT),
                               (rect(6.8, 9.0, 9.2, 14.5), ACCENT)]
    table["KontextMenuBottom"] = [(rect(2.0, 12.5, 14.0, 14.5), LIGHT),
                                  (triangle((8.0, 11.5), (3.0, 6.0), (13.0, 6.0)), ACCENT),
                                  (rect(6.8, 1.5, 9.2, 7.0), ACCENT)]
    table["KontextMenuDelete"] = [(s, (200, 70, 60)) for s in cross(8.0, 8.0, 5.0, 2.4)]
    table["KontextMenuDeleteAll"] = [(s, (200, 70, 60)) for s in cross(8.0, 6.0, 4.0, 2.2)] + [
        (rect(2.0, 12.0, 14.0, 14.0), LIGHT)]
    table["LineeditSearch"] = [(ring(disc(6.5, 6.5, 5.0), disc(6.5, 6.5, 3.4)), LIGHT),
                               (polyline([(10.0, 10.0), (14.5, 14.5)], 2.4), ACCENT)]
    table["RadiusDisplay"] = [(ring(disc(8.0, 8.0, 6.5), disc(8.0, 8.0, 5.3)), LIGHT),
                              (polyline([(8.0, 8.0), (13.0, 4.5)], 1.6), ACCENT), (disc(8.0, 8.0, 1.6), ACCENT)]


def wave(y0, amplitude):
    points = [(1.5 + 0.5 * i, y0 + amplitude * math.sin(i * 0.55)) for i in range(27)]
    return polyline(points, 1.4)


# The section toolbar: each glyph inside a light frame.
TOOLBAR_GLYPHS = {
    "Lupe": [ring(disc(7.0, 7.0, 4.0), disc(7.0, 7.0, 2.7)), polyline([(9.8, 9.8), (13.0, 13.0)], 2.0)],
    "SuperSampling": [disc(5.0 + 3.0 * (i % 3), 5.0 + 3.0 * (i // 3), 0.9) for i in range(9)],
    "HDRProfile": [polyline([(3.0, 12.0), (6.0, 6.0), (9.0, 9.0), (13.0, 3.5)], 1.6)],
    "HDRAlgorithmus": [rect(3.5, 9.0, 5.5, 12.5), rect(7.0, 6.0, 9.0, 12.5), rect(10.5, 3.5, 12.5, 12.5)],
    "SuperResolution": [frame(3.5, 3.5, 12.5, 12.5, 1.0), rect(6.0, 6.0, 10.0, 10.0)],
    "ExpertInfo": [disc(8.0, 4.8, 1.3), rect(7.0, 7.0, 9.0, 12.5)],
    "SCA": [ring(disc(6.5, 8.0, 3.5), disc(6.5, 8.0, 2.3)), ring(disc(9.5, 8.0, 3.5), disc(9.5, 8.0, 2.3))],
    "Denoise": [disc(4.5, 5.0, 0.9), disc(10.0, 4.0, 0.9), disc(7.0, 8.5, 0.9), disc(11.5, 10.0, 0.9),
                disc(4.5, 11.5, 0.9)],
    "TonemappingList": [rect(3.0, 4.0, 13.0, 5.4), rect(3.0, 7.3, 13.0, 8.7), rect(3.0, 10.6, 10.0, 12.0)],
    "BlackWhite": [triangle((3.0, 3.0), (13.0, 3.0), (3.0, 13.0))],
    "Filmtype": [frame(4.0, 3.0, 12.0, 13.0, 1.0), rect(5.5, 4.5, 6.5, 5.5), rect(5.5, 10.5, 6.5, 11.5),
                 rect(9.5, 4.5, 10.5, 5.5), rect(9.5, 10.5, 10.5, 11.5)],
    "Document": [frame(4.0, 2.5, 12.0, 13.5, 1.0), rect(5.5, 5.0, 10.5, 5.8), rect(5.5, 7.5, 10.5, 8.3)],
    "Emotion": [ring(disc(8.0, 8.0, 5.0), disc(8.0, 8.0, 3.9)), disc(6.3, 6.8, 0.8), disc(9.7, 6.8, 0.8),
                polyline([(5.8, 9.8), (8.0, 11.2), (10.2, 9.8)], 1.0)],
    "Weather": [disc(6.0, 6.0, 2.5), union(disc(8.5, 10.0, 2.5), disc(11.0, 10.0, 2.0), rect(6.0, 10.0, 13.0, 12.0))],
    "Underwater": [wave(6.0, 1.2), wave(10.0, 1.2)],
    "Sharpen": [triangle((8.0, 2.5), (3.5, 13.0), (12.5, 13.0))],
    "XColor": [disc(6.0, 6.5, 2.8), disc(10.0, 6.5, 2.8), disc(8.0, 10.0, 2.8)],
    "Optimize": [polyline([(3.0, 12.0), (7.0, 8.0), (9.0, 10.0), (13.0, 4.0)], 1.6),
                 triangle((13.5, 3.0), (10.5, 4.0), (12.8, 6.3))],
    "Colortones": [rect(3.0, 3.0, 7.5, 7.5), rect(8.5, 3.0, 13.0, 7.5), rect(3.0, 8.5, 7.5, 13.0)],
    "VirtualDetail": [ring(disc(8.0, 8.0, 5.0), disc(8.0, 8.0, 3.8)), ring(disc(8.0, 8.0, 2.4), disc(8.0, 8.0, 1.2))],
    "Grain": [disc(3.5 + 2.2 * (i % 5), 3.5 + 2.2 * (i // 5), 0.5 + 0.25 * ((i * 7) % 3)) for i in range(25)],
    "LUT": [frame(3.0, 3.0, 13.0, 13.0, 1.0), rect(6.3, 3.0, 7.2, 13.0), rect(3.0, 6.3, 13.0, 7.2),
            rect(9.6, 3.0, 10.5, 13.0), rect(3.0, 9.6, 13.0, 10.5)],
    "KI": [disc(4.0, 5.0, 1.3), disc(4.0, 11.0, 1.3), disc(12.0, 8.0, 1.3),
           polyline([(4.0, 5.0), (12.0, 8.0), (4.0, 11.0)], 0.9)],
    "Sensorfehler": [frame(3.0, 3.0, 13.0, 13.0, 1.0), disc(9.5, 6.5, 1.5)],
    "VRML": [polyline([(3.0, 6.0), (8.0, 3.0), (13.0, 6.0), (13.0, 11.0), (8.0, 14.0), (3.0, 11.0), (3.0, 6.0)], 1.1),
             polyline([(3.0, 6.0), (8.0, 9.0), (13.0, 6.0)], 1.1), polyline([(8.0, 9.0), (8.0, 14.0)], 1.1)],
    "EffectList": [rect(3.0, 3.5, 13.0, 5.0), rect(3.0, 7.3, 13.0, 8.8), rect(3.0, 11.0, 13.0, 12.5)],
    "ChoosenEffects": [polyline([(3.0, 8.0), (6.5, 11.5), (13.0, 4.5)], 2.0)],
    "Parameter": [rect(3.0, 4.5, 13.0, 5.5), disc(6.0, 5.0, 1.7), rect(3.0, 10.5, 13.0, 11.5), disc(10.5, 11.0, 1.7)],
}


def toolbar_icons(table):
    for name, glyphs in TOOLBAR_GLYPHS.items():
        table["PPToolbar_" + name] = [(frame(0.5, 0.5, 15.5, 15.5, 0.9), DIM)] + [(g, ACCENT) for g in glyphs]


# The section toolbar's buttons named after their tools rather than "PPToolbar_...", in the same frame,
# and its two command buttons (switch every section on or off) without a frame.
TOOL_GLYPHS = {
    "PointOfInterest": [ring(disc(8.0, 8.0, 5.0), disc(8.0, 8.0, 3.8)), disc(8.0, 8.0, 1.6)],
    "SP_open": [polyline([(3.5, 12.5), (10.5, 5.5)], 2.2), triangle((10.0, 4.0), (12.0, 6.0), (13.5, 2.5))],
    "CM_open": [disc(8.0, 5.5, 2.6), disc(5.5, 10.0, 2.6), disc(10.5, 10.0, 2.6)],
    "FocusPeaking": [polyline([(3.0, 3.0), (3.0, 6.0)], 1.2), polyline([(3.0, 3.0), (6.0, 3.0)], 1.2),
                     polyline([(13.0, 13.0), (13.0, 10.0)], 1.2), polyline([(13.0, 13.0), (10.0, 13.0)], 1.2),
                     polyline([(4.5, 11.5), (8.0, 5.0), (11.5, 11.5)], 1.4)],
    "MM_Open": [rect(2.5, 6.5, 13.5, 9.5), rect(4.5, 6.5, 5.3, 8.0), rect(7.5, 6.5, 8.3, 8.0), rect(10.5, 6.5, 11.3, 8.0)],
    "AnimWeb": [frame(2.5, 4.0, 13.5, 12.0, 1.0), triangle((6.5, 5.8), (6.5, 10.2), (10.5, 8.0))],
}


def tool_icons(table):
    for name, glyphs in TOOL_GLYPHS.items():
        table[name] = [(frame(0.5, 0.5, 15.5, 15.5, 0.9), DIM)] + [(g, ACCENT) for g in glyphs]
    table["PaintPlus"] = [(s, ACCENT) for s in plus(8.0, 8.0, 5.5, 2.4)]
    table["PaintMinus"] = [(polyline([(2.5, 8.0), (13.5, 8.0)], 2.4), (200, 70, 60))]


# The loupe's compare-window button, the focus-peaking area's reset and save buttons.
SECTION_GLYPHS = {
    "RadarCompareWindow": [frame(2.0, 3.0, 14.0, 13.0, 1.0), rect(7.6, 3.0, 8.4, 13.0)],
    "ResetFocusPeaking": [ring(disc(8.0, 8.0, 5.5), disc(8.0, 8.0, 4.2)), triangle((2.0, 5.0), (6.0, 5.0), (4.0, 8.5))],
    "FocusPeakingSaveMask": [rect(3.0, 10.5, 13.0, 13.0), rect(7.2, 2.5, 8.8, 8.0),
                             triangle((4.8, 7.0), (11.2, 7.0), (8.0, 10.0))],
}


def section_icons(table):
    for name, glyphs in SECTION_GLYPHS.items():
        table[name] = [(g, ACCENT) for g in glyphs]


# The protect-mask choices: one stand-in per choice, a half-filled disc whose lit side turns with the choice,
# named after the suffixes the choice list of the sharpen protection uses.
def protect_mask_icons(table):
    source = os.path.join(ROOT, "ui", "postprocessing", "assistants", "protectmasks.cpp")
    with open(source, encoding="utf-8") as f:
        # {"text", number, "suffix"} rows, the text also inside QT_TRANSLATE_NOOP("context", "text").
        suffixes = re.findall(r'\{(?:QT_TRANSLATE_NOOP\("[^"]*",\s*)?"[^"]*"\)?,\s*-?\d+,\s*"([^"]+)"\}', f.read())
    for i, suffix in enumerate(dict.fromkeys(suffixes)):
        a = 2.0 * math.pi * i / 23.0
        dx, dy = math.cos(a), math.sin(a)
        lit = (lambda dx, dy: lambda x, y: (x - 8.0) ** 2 + (y - 8.0) ** 2 <= 30.0 and (x - 8.0) * dx + (y - 8.0) * dy >= 0.0)(dx, dy)
        table["SharpenProtectMask" + suffix] = [(ring(disc(8.0, 8.0, 6.0), disc(8.0, 8.0, 5.0)), DIM), (lit, ACCENT)]


def icons():
    table = {}
    section_icons(table)
    protect_mask_icons(table)
    filter_icons(table)
    list_icons(table)
    toolbar_icons(table)
    tool_icons(table)
    return table


def main():
    write_icon_table(icons())


if __name__ == "__main__":
    main()
