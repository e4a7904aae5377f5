#!/usr/bin/env python3
"""Draws the program's mouse cursors (resources/cursor/, 32 x 32), the theme icons of the line edit,
the collapsible section, the style menus, the commands and controls and the HDR operator dock
(resources/icons/silk/16x16/), and the start page picture
(app/files/images/quorrelbackpro.png, which the build copies into the program folder's images/).
Uses the rasteriser of draw_kit_artwork.py. Run from anywhere:

    python3 tools/draw_cursors_and_icons.py

Cursors are white shapes with a black rim, so they read on light and dark images alike; each tool's
working tip sits on the hot spot that gui/kit/cursors.cpp gives it (listed in HOT_SPOTS below, and
checked here: the hot-spot pixel of every cursor must be painted).
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from draw_kit_artwork import (ICONS, ROOT, Canvas, disc, hex_rgb, polyline, ring,  # noqa: E402
                              rounded_rect, triangle, vertical_gradient)

CURSORS = os.path.join(ROOT, "resources", "cursor")
PROGRAM_IMAGES = os.path.join(ROOT, "app", "files", "images")

BLACK = (0, 0, 0)
WHITE = (255, 255, 255)
RIM = 1.3  # width of the black rim in pixels

HOT_SPOTS = {
    "Arrow": (1, 0), "Pipette": (0, 29), "ClosedHand": (9, 9), "OpenHand": (9, 9), "Cross": (16, 15),
    "Paint": (2, 2), "PaintStamp": (2, 2), "Smooth": (6, 3), "SmoothStamp": (6, 3), "DeGhost": (3, 3),
    "Clear": (6, 5), "ClearStamp": (6, 5), "DragDirection": (12, 12), "Fill": (10, 21),
}

# Base colours of the twelve fixed styles (gui/kit/style.cpp), shown by the style menu's icons.
STYLE_COLOURS = [(88, 85, 101), (100, 97, 75), (85, 85, 85), (191, 191, 191), (79, 79, 100), (100, 69, 69),
                 (100, 84, 70), (76, 120, 158), (196, 213, 213), (214, 214, 193), (127, 127, 127), (85, 100, 85)]


def polygon(points):
    """Even-odd point-in-polygon test."""
    def inside(x, y):
        hit = False
        n = len(points)
        for i in range(n):
            (x1, y1), (x2, y2) = points[i], points[(i + 1) % n]
            if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
                hit = not hit
        return hit
    return inside


def outline(points):
    return polyline(list(points) + [points[0]], RIM)


def union(*shapes):
    return lambda x, y: any(s(x, y) for s in shapes)


def filled_polygon(c, points, fill):
    c.shade(polygon(points), fill)
    c.shade(outline(points), BLACK)


def stroked(c, points, width, fill):
    """A thick line with a black rim."""
    c.shade(polyline(points, width + 2 * RIM), BLACK)
    c.shade(polyline(points, width), fill)


def stamp_marker(c):
    """The small stamp in the bottom-left corner of the stamp variants."""
    c.shade(disc(7.5, 20.5, 3.0 + RIM), BLACK)
    c.shade(polyline([(7.5, 21.0), (7.5, 26.5)], 2.0 + 2 * RIM), BLACK)
    c.shade(rounded_rect(1.0, 25.5, 14.0, 31.0, 1.5), BLACK)
    c.shade(disc(7.5, 20.5, 3.0), hex_rgb("c8a060"))
    c.shade(polyline([(7.5, 21.0), (7.5, 26.5)], 2.0), hex_rgb("c8a060"))
    c.shade(rounded_rect(2.2, 26.7, 12.8, 29.8, 0.8), hex_rgb("d04040"))


# ---- Cursors ----

def cursor_arrow():
    c = Canvas(32, 32)
    filled_polygon(c, [(1.2, 0.2), (1.2, 21.5), (6.2, 16.8), (9.6, 24.6), (12.6, 23.3), (9.2, 15.6),
                       (15.8, 15.6)], WHITE)
    return c


def cursor_pipette():
    c = Canvas(32, 32)
    # Glass tube from the tip at the bottom left up to the collar, then the rubber bulb.
    stroked(c, [(0.6, 29.4), (15.5, 14.5)], 3.2, hex_rgb("dceeff"))
    c.shade(polyline([(1.4, 28.6), (6.0, 24.0)], 1.6), hex_rgb("3070c0"))  # drawn-up colour
    stroked(c, [(14.0, 16.0), (17.5, 12.5)], 6.0, hex_rgb("808080"))
    stroked(c, [(18.5, 11.5), (25.5, 4.5)], 7.0, hex_rgb("303030"))
    c.shade(disc(0.8, 29.2, 1.3), BLACK)
    return c


def hand(closed):
    c = Canvas(32, 32)
    if closed:
        palm = rounded_rect(2.5, 5.5, 16.5, 17.5, 4.0)
        knuckles = [disc(4.6 + 3.2 * i, 6.0, 1.9) for i in range(4)]
        shape = union(palm, *knuckles, polyline([(3.2, 11.0), (0.9, 8.6)], 2.6))
        rim = union(rounded_rect(1.2, 4.2, 17.8, 18.8, 5.0), *[disc(4.6 + 3.2 * i, 6.0, 1.9 + RIM) for i in range(4)],
                    polyline([(3.2, 11.0), (0.9, 8.6)], 2.6 + 2 * RIM))
    else:
        palm = rounded_rect(2.5, 9.0, 17.0, 20.0, 4.0)
        tips = [(4.3, 3.5), (8.0, 1.8), (11.7, 1.8), (15.3, 3.5)]
        fingers = [polyline([(x, 10.0), (x, y)], 2.2) for x, y in tips]
        thumb = polyline([(3.6, 15.0), (1.2, 10.8)], 2.2)
        shape = union(palm, thumb, *fingers)
        rim = union(rounded_rect(1.2, 7.7, 18.3, 21.3, 5.0), polyline([(3.6, 15.0), (1.2, 10.8)], 2.2 + 2 * RIM),
                    *[polyline([(x, 10.0), (x, y)], 2.2 + 2 * RIM) for x, y in tips])
        c.shade(rim, BLACK)
        c.shade(palm, WHITE)
        c.shade(thumb, WHITE)
        for finger in fingers:
            c.shade(finger, WHITE)
        # Dark gaps keep the fingers apart.
        for x in (6.15, 9.85, 13.5):
            c.shade(polyline([(x, 9.0), (x, 3.0)], 0.9), BLACK)
        return c
    c.shade(rim, BLACK)
    c.shade(shape, WHITE)
    return c


def cursor_cross():
    c = Canvas(32, 32)
    cx, cy = 16.5, 15.5
    arms = [[(cx - 12, cy), (cx - 3.5, cy)], [(cx + 3.5, cy), (cx + 12, cy)],
            [(cx, cy - 12), (cx, cy - 3.5)], [(cx, cy + 3.5), (cx, cy + 12)]]
    for arm in arms:
        stroked(c, arm, 1.2, WHITE)
    c.shade(disc(cx, cy, 1.2 + RIM), BLACK)
    c.shade(disc(cx, cy, 1.2), WHITE)
    return c


def paint_brush(c):
    # Handle from the ferrule down to the right, then the bristles ending in the tip at (2, 2).
    stroked(c, [(10.5, 10.5), (23.0, 23.0)], 4.0, hex_rgb("b07840"))
    stroked(c, [(8.5, 8.5), (11.0, 11.0)], 5.2, hex_rgb("c0c0c0"))
    filled_polygon(c, [(2.0, 2.0), (9.8, 5.2), (10.6, 8.4), (8.4, 10.6), (5.2, 9.8)], hex_rgb("303030"))
    c.shade(disc(2.6, 2.6, 1.2), BLACK)


def cursor_paint(stamp):
    c = Canvas(32, 32)
    paint_brush(c)
    if stamp:
        stamp_marker(c)
    return c


def smudge(c):
    # A drop of water whose point, at the top left, does the smoothing.
    body = union(disc(12.0, 13.0, 6.5), triangle((6.0, 3.0), (6.0, 12.0), (14.5, 7.0)))
    rim = union(disc(12.0, 13.0, 6.5 + RIM), triangle((5.2, 1.6), (4.8, 12.5), (15.6, 6.2)))
    c.shade(rim, BLACK)
    c.shade(body, hex_rgb("bfe0ff"))
    c.shade(disc(14.0, 14.5, 2.0), WHITE)
    c.shade(disc(6.5, 3.5, 1.0), BLACK)


def cursor_smooth(stamp):
    c = Canvas(32, 32)
    smudge(c)
    if stamp:
        stamp_marker(c)
    return c


def cursor_deghost():
    c = Canvas(32, 32)
    # A ghost whose top-left corner is drawn out into the pointing tip at (3, 3).
    body = [(3.0, 3.0), (14.0, 6.0), (20.0, 8.0), (24.0, 14.0), (24.0, 26.0), (21.0, 23.5), (18.0, 26.0),
            (15.0, 23.5), (12.0, 26.0), (9.0, 23.5), (7.0, 14.0)]
    filled_polygon(c, body, WHITE)
    c.shade(disc(13.5, 13.0, 1.6), BLACK)
    c.shade(disc(19.0, 13.5, 1.6), BLACK)
    c.shade(disc(3.5, 3.5, 1.0), BLACK)
    return c


def eraser(c):
    # A block tilted by 45 degrees; the middle of its rubber edge is at (6, 5).
    edge_a, edge_b = (2.6, 8.4), (9.4, 1.6)
    d = (1.0 / math.sqrt(2.0), 1.0 / math.sqrt(2.0))

    def along(p, t):
        return (p[0] + d[0] * t, p[1] + d[1] * t)

    rubber = [edge_a, edge_b, along(edge_b, 7.0), along(edge_a, 7.0)]
    sleeve = [along(edge_a, 7.0), along(edge_b, 7.0), along(edge_b, 20.0), along(edge_a, 20.0)]
    filled_polygon(c, sleeve, hex_rgb("4f7fcf"))
    filled_polygon(c, rubber, hex_rgb("f0a0b0"))


def cursor_clear(stamp):
    c = Canvas(32, 32)
    eraser(c)
    if stamp:
        stamp_marker(c)
    return c


def cursor_drag_direction():
    c = Canvas(32, 32)
    cx, cy = 12.5, 12.5
    arm, head = 11.5, 4.2
    shafts = [[(cx - arm + 2.0, cy), (cx + arm - 2.0, cy)], [(cx, cy - arm + 2.0), (cx, cy + arm - 2.0)]]
    heads = []
    for ux, uy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
        tip = (cx + ux * arm, cy + uy * arm)
        back = (cx + ux * (arm - head), cy + uy * (arm - head))
        heads.append([tip, (back[0] - uy * head, back[1] + ux * head), (back[0] + uy * head, back[1] - ux * head)])
    for shaft in shafts:
        c.shade(polyline(shaft, 1.6 + 2 * RIM), BLACK)
    for h in heads:
        c.shade(union(triangle(*h), outline(h)), BLACK)
    for shaft in shafts:
        c.shade(polyline(shaft, 1.6), WHITE)
    for h in heads:
        c.shade(triangle(*h), WHITE)
    c.shade(disc(cx, cy, 1.0), BLACK)
    return c


def cursor_fill():
    c = Canvas(32, 32)
    # A tipped bucket pouring to the left; the paint runs down to the drop at (10, 21).
    bucket = [(13.0, 9.0), (26.0, 4.5), (29.0, 15.5), (18.5, 21.0)]
    filled_polygon(c, bucket, hex_rgb("d8d8d8"))
    stroked(c, [(13.5, 9.8), (11.0, 13.0), (10.5, 18.0)], 2.0, hex_rgb("3070c0"))
    c.shade(disc(10.5, 21.3, 1.9 + RIM), BLACK)
    c.shade(disc(10.5, 21.3, 1.9), hex_rgb("3070c0"))
    c.shade(polyline([(20.0, 6.5), (24.0, 1.5), (29.5, 5.5), (27.5, 10.0)], 1.2), BLACK)
    return c


def draw_cursors():
    makers = {
        "Arrow": cursor_arrow, "Pipette": cursor_pipette, "ClosedHand": lambda: hand(True),
        "OpenHand": lambda: hand(False), "Cross": cursor_cross, "Paint": lambda: cursor_paint(False),
        "PaintStamp": lambda: cursor_paint(True), "Smooth": lambda: cursor_smooth(False),
        "SmoothStamp": lambda: cursor_smooth(True), "DeGhost": cursor_deghost, "Clear": lambda: cursor_clear(False),
        "ClearStamp": lambda: cursor_clear(True), "DragDirection": cursor_drag_direction, "Fill": cursor_fill,
    }
    for name, make in makers.items():
        c = make()
        hx, hy = HOT_SPOTS[name]
        if c.px[hy * c.w + hx][3] <= 0.0:
            raise SystemExit("hot spot of %s is not painted" % name)
        c.png(os.path.join(CURSORS, "Cursor_%s.png" % name))


# ---- Icons ----

def icon_clear():
    c = Canvas(16, 16)
    c.shade(disc(8.0, 8.0, 6.5), hex_rgb("8a8a8a"))
    c.shade(polyline([(5.3, 5.3), (10.7, 10.7)], 1.8), WHITE)
    c.shade(polyline([(10.7, 5.3), (5.3, 10.7)], 1.8), WHITE)
    return c


def icon_arrow(up, colour):
    c = Canvas(16, 16)
    if up:
        c.shade(triangle((2.5, 11.5), (13.5, 11.5), (8.0, 4.0)), colour)
    else:
        c.shade(triangle((2.5, 4.5), (13.5, 4.5), (8.0, 12.0)), colour)
    return c


def icon_swatch(rgb):
    c = Canvas(16, 16)
    light = tuple(min(255, int(v * 1.6)) for v in rgb)
    c.shade(rounded_rect(0.5, 0.5, 15.5, 15.5, 2.5), hex_rgb("1f1f1f"))
    c.shade(rounded_rect(1.5, 1.5, 14.5, 14.5, 1.8), vertical_gradient(light, rgb, 1.5, 14.5))
    return c


def icon_free_colour():
    c = Canvas(16, 16)
    c.shade(disc(8.0, 8.0, 7.5), hex_rgb("1f1f1f"))

    def wheel(x, y):
        a = math.atan2(y - 8.0, x - 8.0) / (2.0 * math.pi) % 1.0
        h6 = a * 6.0
        i, f = int(h6) % 6, h6 - int(h6)
        q, t = 1.0 - f, f
        r, g, b = [(1, t, 0), (q, 1, 0), (0, 1, t), (0, q, 1), (t, 0, 1), (1, 0, q)][i]
        return (int(r * 230), int(g * 230), int(b * 230))

    c.shade(disc(8.0, 8.0, 6.6), wheel)
    c.shade(disc(8.0, 8.0, 2.4), WHITE)
    return c


def icon_font_size(step):
    """A capital A that grows with the step (1..5)."""
    c = Canvas(16, 16)
    h = 5.0 + 2.0 * step
    w = h * 0.42
    base, top = 14.5, 14.5 - h
    c.shade(polyline([(8.0 - w, base), (8.0, top), (8.0 + w, base)], 1.6), hex_rgb("e8e8e8"))
    c.shade(polyline([(8.0 - w * 0.5, base - h * 0.38), (8.0 + w * 0.5, base - h * 0.38)], 1.3), hex_rgb("e8e8e8"))
    return c


# ---- Command icons: a rounded tile in the command group's colour with a light glyph on it ----

GLYPH = hex_rgb("f4f4f4")
TILE_COLOURS = {
    "file": hex_rgb("4f7fb0"), "view": hex_rgb("5f8f4f"), "render": hex_rgb("c07a2a"), "tool": hex_rgb("7a5fa0"),
    "info": hex_rgb("4f8f9a"), "warn": hex_rgb("b04a3f"), "neutral": hex_rgb("6a6a6a"), "off": hex_rgb("4a4a4a"),
}


def glyph_shapes(kind):
    """Shapes of the glyph `kind` on the 16 x 16 grid, each an inside test."""
    line = polyline
    if kind == "page":
        return [ring(rounded_rect(4.5, 2.5, 11.5, 13.5, 1.0), rounded_rect(5.8, 3.8, 10.2, 12.2, 0.5)),
                line([(6.5, 6.5), (9.5, 6.5)], 1.0), line([(6.5, 9.0), (9.5, 9.0)], 1.0)]
    if kind == "folder":
        return [rounded_rect(2.5, 5.0, 13.5, 12.5, 1.0), rounded_rect(2.5, 3.5, 7.0, 6.0, 0.8)]
    if kind == "disk":
        return [ring(rounded_rect(3.0, 3.0, 13.0, 13.0, 1.0), rounded_rect(5.0, 8.0, 11.0, 13.5, 0.5)),
                rounded_rect(5.5, 3.0, 10.5, 6.0, 0.3)]
    if kind == "film":
        return [ring(rounded_rect(2.5, 3.5, 13.5, 12.5, 0.8), rounded_rect(4.5, 5.0, 11.5, 11.0, 0.3)),
                triangle((6.5, 6.3), (6.5, 9.7), (9.6, 8.0))]
    if kind == "play":
        return [triangle((5.0, 3.5), (5.0, 12.5), (12.5, 8.0))]
    if kind == "pause":
        return [rounded_rect(4.5, 3.5, 6.8, 12.5, 0.4), rounded_rect(9.2, 3.5, 11.5, 12.5, 0.4)]
    if kind == "stop":
        return [rounded_rect(4.0, 4.0, 12.0, 12.0, 0.8)]
    if kind == "right":
        return [line([(3.0, 8.0), (11.0, 8.0)], 1.8), triangle((9.0, 4.5), (9.0, 11.5), (13.5, 8.0))]
    if kind == "left":
        return [line([(5.0, 8.0), (13.0, 8.0)], 1.8), triangle((7.0, 4.5), (7.0, 11.5), (2.5, 8.0))]
    if kind == "up":
        return [line([(8.0, 13.0), (8.0, 6.0)], 1.8), triangle((4.5, 7.0), (11.5, 7.0), (8.0, 2.5))]
    if kind == "down":
        return [line([(8.0, 3.0), (8.0, 10.0)], 1.8), triangle((4.5, 9.0), (11.5, 9.0), (8.0, 13.5))]
    if kind == "cross":
        return [line([(4.5, 4.5), (11.5, 11.5)], 2.0), line([(11.5, 4.5), (4.5, 11.5)], 2.0)]
    if kind == "plus":
        return [line([(8.0, 3.5), (8.0, 12.5)], 2.0), line([(3.5, 8.0), (12.5, 8.0)], 2.0)]
    if kind == "minus":
        return [line([(3.5, 8.0), (12.5, 8.0)], 2.0)]
    if kind == "gear":
        teeth = [line([(8.0 + 3.5 * math.cos(a), 8.0 + 3.5 * math.sin(a)),
                       (8.0 + 6.2 * math.cos(a), 8.0 + 6.2 * math.sin(a))], 2.0)
                 for a in [k * math.pi / 4.0 for k in range(8)]]
        return [ring(disc(8.0, 8.0, 4.6), disc(8.0, 8.0, 2.0))] + teeth
    if kind == "info":
        return [disc(8.0, 4.3, 1.3), line([(8.0, 7.0), (8.0, 12.5)], 2.2)]
    if kind == "bars":
        return [rounded_rect(3.0, 9.0, 5.0, 13.0, 0.3), rounded_rect(6.0, 5.0, 8.0, 13.0, 0.3),
                rounded_rect(9.0, 3.0, 11.0, 13.0, 0.3), rounded_rect(12.0, 7.0, 14.0, 13.0, 0.3)]
    if kind == "eye":
        return [ring(lambda x, y: ((x - 8.0) / 6.0) ** 2 + ((y - 8.0) / 3.6) ** 2 <= 1.0,
                     lambda x, y: ((x - 8.0) / 4.8) ** 2 + ((y - 8.0) / 2.5) ** 2 <= 1.0), disc(8.0, 8.0, 1.8)]
    if kind == "clock":
        return [ring(disc(8.0, 8.0, 5.8), disc(8.0, 8.0, 4.5)), line([(8.0, 8.0), (8.0, 4.8)], 1.3),
                line([(8.0, 8.0), (10.5, 9.5)], 1.3)]
    if kind == "refresh":
        arc = lambda x, y: (4.0 <= math.hypot(x - 8.0, y - 8.0) <= 5.6 and
                            not (x > 8.0 and y < 8.0))
        return [arc, triangle((8.0, 0.8), (8.0, 6.2), (11.6, 3.5))]
    if kind == "bolt":
        return [triangle((9.5, 1.5), (4.0, 9.0), (8.0, 9.0)), triangle((8.0, 7.0), (12.0, 7.0), (6.5, 14.5))]
    if kind == "diamond":
        return [triangle((8.0, 2.5), (13.0, 8.0), (3.0, 8.0)), triangle((3.0, 8.0), (13.0, 8.0), (8.0, 13.5))]
    if kind == "one":
        return [line([(4.5, 4.0), (4.5, 12.5)], 1.6), line([(11.5, 4.0), (11.5, 12.5)], 1.6),
                disc(8.0, 6.3, 0.9), disc(8.0, 10.0, 0.9)]
    if kind == "fit":
        return [line([(3.0, 3.0), (6.5, 3.0)], 1.4), line([(3.0, 3.0), (3.0, 6.5)], 1.4),
                line([(13.0, 13.0), (9.5, 13.0)], 1.4), line([(13.0, 13.0), (13.0, 9.5)], 1.4),
                line([(13.0, 3.0), (9.5, 3.0)], 1.4), line([(13.0, 3.0), (13.0, 6.5)], 1.4),
                line([(3.0, 13.0), (6.5, 13.0)], 1.4), line([(3.0, 13.0), (3.0, 9.5)], 1.4),
                rounded_rect(6.0, 6.0, 10.0, 10.0, 0.5)]
    if kind == "split":
        return [ring(rounded_rect(2.5, 3.5, 13.5, 12.5, 0.8), rounded_rect(3.8, 4.8, 12.2, 11.2, 0.3)),
                rounded_rect(3.8, 4.8, 8.0, 11.2, 0.3)]
    if kind == "printer":
        return [rounded_rect(2.5, 6.0, 13.5, 11.0, 1.0), rounded_rect(4.5, 2.5, 11.5, 6.0, 0.3),
                ring(rounded_rect(4.5, 9.5, 11.5, 14.0, 0.3), rounded_rect(5.5, 10.5, 10.5, 13.0, 0.2))]
    if kind == "clipboard":
        return [ring(rounded_rect(3.5, 3.0, 12.5, 14.0, 1.0), rounded_rect(4.8, 4.3, 11.2, 12.7, 0.5)),
                rounded_rect(6.0, 1.8, 10.0, 4.5, 0.6)]
    if kind == "globe":
        return [ring(disc(8.0, 8.0, 5.8), disc(8.0, 8.0, 4.6)), line([(2.5, 8.0), (13.5, 8.0)], 1.1),
                ring(lambda x, y: ((x - 8.0) / 2.9) ** 2 + ((y - 8.0) / 5.8) ** 2 <= 1.0,
                     lambda x, y: ((x - 8.0) / 1.8) ** 2 + ((y - 8.0) / 4.7) ** 2 <= 1.0)]
    if kind == "mail":
        return [ring(rounded_rect(2.5, 4.0, 13.5, 12.0, 0.8), rounded_rect(3.7, 5.2, 12.3, 10.8, 0.3)),
                line([(3.5, 5.0), (8.0, 8.8), (12.5, 5.0)], 1.2)]
    if kind == "panorama":
        return [ring(rounded_rect(1.5, 5.0, 14.5, 11.0, 0.8), rounded_rect(2.8, 6.3, 13.2, 9.7, 0.3)),
                triangle((3.5, 9.7), (7.0, 7.0), (10.0, 9.7))]
    if kind == "letter":
        return [line([(4.0, 13.0), (8.0, 3.0), (12.0, 13.0)], 1.8), line([(5.6, 9.5), (10.4, 9.5)], 1.5)]
    if kind == "key":
        return [ring(disc(5.5, 8.0, 3.4), disc(5.5, 8.0, 1.5)), line([(8.5, 8.0), (14.0, 8.0)], 1.6),
                line([(12.5, 8.0), (12.5, 11.0)], 1.4)]
    if kind == "puzzle":
        return [rounded_rect(3.0, 5.0, 11.0, 13.0, 0.8), disc(7.0, 4.5, 1.8), disc(11.5, 9.0, 1.8)]
    if kind == "raw":
        return [ring(disc(8.0, 8.0, 5.8), disc(8.0, 8.0, 3.0)), line([(8.0, 2.0), (8.0, 5.0)], 1.2),
                line([(2.0, 8.0), (5.0, 8.0)], 1.2)]
    if kind == "undo":
        arc = lambda x, y: 3.6 <= math.hypot(x - 8.5, y - 9.0) <= 5.2 and y >= 6.0 - (x - 8.5) * 0.0
        return [arc, triangle((1.5, 9.0), (6.0, 9.0), (3.75, 5.0))]
    if kind == "logo":
        return [ring(disc(8.0, 7.5, 5.8), disc(8.0, 7.5, 3.8)), line([(10.0, 10.0), (13.5, 14.0)], 2.0)]
    if kind == "swap":
        return [line([(5.0, 13.0), (5.0, 6.0)], 1.6), triangle((2.0, 7.0), (8.0, 7.0), (5.0, 2.5)),
                line([(11.0, 3.0), (11.0, 10.0)], 1.6), triangle((8.0, 9.0), (14.0, 9.0), (11.0, 13.5))]
    if kind == "wait":
        return [triangle((4.0, 2.5), (12.0, 2.5), (8.0, 8.0)), triangle((4.0, 13.5), (12.0, 13.5), (8.0, 8.0))]
    raise SystemExit("no glyph " + kind)


# Theme icon names of the commands and controls: tile colour group and glyph.
COMMAND_ICONS = {
    "newProject": ("file", "page"), "openProject": ("file", "folder"), "Example1": ("file", "play"),
    "Example2": ("file", "play"), "Example3": ("file", "play"), "saveProject": ("file", "disk"),
    "saveProjectAs": ("file", "disk"), "loadVideo": ("file", "film"), "batchbrowser": ("file", "folder"),
    "saveResultImage": ("render", "disk"), "saveVideo": ("render", "film"), "ErgebnisbildDrucken": ("render", "printer"),
    "Clipboard": ("render", "clipboard"), "sendResultImageToBrimvale": ("render", "right"),
    "sendResultImageTo": ("render", "right"), "UndoSpeichern": ("tool", "disk"), "UndoLaden": ("tool", "undo"),
    "Timeline": ("tool", "clock"), "SequencePlayer": ("tool", "film"), "panorama": ("view", "panorama"),
    "CompareWindow": ("view", "split"), "ProgramQuit": ("warn", "cross"), "RAWadjust": ("render", "raw"),
    "postProcessing": ("render", "gear"), "ResetWindowPositions": ("neutral", "fit"), "properties": ("neutral", "gear"),
    "GlobalReset": ("warn", "refresh"), "GlobalReset_Interface": ("warn", "eye"), "GlobalReset_Calc": ("warn", "gear"),
    "Web": ("info", "globe"), "VideoManual": ("info", "film"), "Newsletter": ("info", "mail"),
    "Statistic": ("info", "bars"), "Benchmark": ("info", "clock"), "UpdateCheck": ("info", "down"),
    "About": ("info", "info"), "ShortCutWindow": ("info", "key"), "showExifInfo": ("view", "info"),
    "histogramm": ("view", "bars"), "HideInterface": ("view", "fit"), "AddonImport": ("tool", "plus"),
    "AddonRemove": ("tool", "minus"), "AddonInfo": ("tool", "info"), "AddonMenu": ("tool", "puzzle"),
    "menuProject": ("file", "folder"), "StyleMenu": ("view", "eye"), "FontFamilyMenu": ("view", "letter"),
    "FontMenu": ("view", "letter"), "FontFamilyMenu_Reset": ("neutral", "letter"),
    "FontFamilyMenu_Entry": ("view", "letter"), "NeutralLogo": ("neutral", "logo"),
    "PreviewMode": ("render", "eye"), "PreviewMode_off": ("off", "eye"), "RealtimeMode": ("render", "bolt"),
    "RealtimeMode_off": ("off", "bolt"), "RealtimeModeRefresh": ("render", "refresh"),
    "DisplayQuality": ("view", "diamond"), "Zoom1to1": ("view", "one"), "ZoomFit2Screen": ("view", "fit"),
    "ProgressWait": ("neutral", "wait"), "ProgressContinue": ("view", "play"), "ProgressStop": ("warn", "stop"),
    "ExposureDelete": ("warn", "cross"),
}


def icon_command(group, kind):
    c = Canvas(16, 16)
    c.shade(rounded_rect(0.5, 0.5, 15.5, 15.5, 3.0), TILE_COLOURS[group])
    for shape in glyph_shapes(kind):
        c.shade(shape, GLYPH)
    return c


# ---- Icons of the HDR operator dock ----

def steps(count):
    """count bars rising from left to right: an exposure series spread in brightness."""
    w = 11.0 / count
    return [rounded_rect(2.5 + i * w + 0.3, 12.5 - 9.0 * (i + 1) / count, 2.5 + (i + 1) * w - 0.3, 13.0, 0.3)
            for i in range(count)]


def icon_hdr_mode(finer):
    """The two merge depths: three coarse brightness steps, or six fine ones under a spark."""
    c = Canvas(16, 16)
    c.shade(rounded_rect(0.5, 0.5, 15.5, 15.5, 3.0), TILE_COLOURS["render"])
    for shape in steps(6 if finer else 3):
        c.shade(shape, GLYPH)
    if finer:
        c.shade(disc(4.0, 4.0, 1.6), hex_rgb("ffd860"))
    return c


def icon_fusion_sum(count):
    """count exposures (3, 5 or 7 strokes) run together into one line at the bottom."""
    c = Canvas(16, 16)
    c.shade(rounded_rect(0.5, 0.5, 15.5, 15.5, 3.0), TILE_COLOURS["view"])
    for i in range(count):
        x = 2.5 + 11.0 * i / (count - 1)
        c.shade(polyline([(x, 2.5), (8.0 + (x - 8.0) * 0.25, 10.0)], 1.1), GLYPH)
    c.shade(polyline([(8.0, 10.0), (8.0, 13.5)], 1.8), GLYPH)
    return c


def icon_fusion_sharp():
    """A blade: the razor-sharp fusion."""
    c = Canvas(16, 16)
    c.shade(rounded_rect(0.5, 0.5, 15.5, 15.5, 3.0), TILE_COLOURS["view"])
    c.shade(triangle((2.5, 13.0), (13.5, 2.5), (9.5, 13.0)), GLYPH)
    c.shade(polyline([(2.5, 13.5), (13.5, 13.5)], 1.0), GLYPH)
    return c


# The regions of the eight de-ghost gradient buttons, as the weight (0 untouched .. 1 fully corrected) at
# a point (u, v) of the unit square: 1 top, 2 bottom, 3 left, 4 right, 5 centre, 6 edge, 7 and 8 the
# two diagonals (top left, bottom right).
GRADIENT_REGIONS = [
    lambda u, v: 1.0 - v, lambda u, v: v, lambda u, v: 1.0 - u, lambda u, v: u,
    lambda u, v: max(0.0, 1.0 - 2.0 * math.hypot(u - 0.5, v - 0.5)),
    lambda u, v: min(1.0, 2.0 * max(abs(u - 0.5), abs(v - 0.5))) ** 2,
    lambda u, v: max(0.0, 1.0 - (u + v)), lambda u, v: max(0.0, u + v - 1.0),
]


def icon_deghost_gradient(region):
    """The corrected region as a grey ramp in a dark frame: light where ghosts are removed."""
    c = Canvas(16, 16)
    c.shade(rounded_rect(0.5, 0.5, 15.5, 15.5, 2.0), hex_rgb("1f1f1f"))
    weight = GRADIENT_REGIONS[region]

    def level(x, y):
        g = int(40 + 215 * weight((x - 1.5) / 13.0, (y - 1.5) / 13.0))
        return (g, g, g)

    c.shade(rounded_rect(1.5, 1.5, 14.5, 14.5, 1.2), level)
    return c


DOCK_ICONS = {
    "Reset": ("neutral", "refresh"), "KontextMenuToDefault": ("neutral", "undo"),
    "ExposureSeriesInvertOrder": ("tool", "swap"), "TiefenkarteSpeichern": ("render", "disk"),
    "PluginSendTo": ("render", "right"), "PluginCancel": ("warn", "cross"),
}


def draw_dock_icons():
    icon_hdr_mode(False).png(os.path.join(ICONS, "HDRMode1.png"))
    icon_hdr_mode(True).png(os.path.join(ICONS, "HDRMode2.png"))
    for i, count in enumerate((3, 5, 7)):
        icon_fusion_sum(count).png(os.path.join(ICONS, "HDRFusionSum%d.png" % (i + 1)))
    icon_fusion_sharp().png(os.path.join(ICONS, "HDRFusionSharp.png"))
    for region in range(len(GRADIENT_REGIONS)):
        icon_deghost_gradient(region).png(os.path.join(ICONS, "DeGhostGradient%02d.png" % (region + 1)))
    for name, (group, kind) in DOCK_ICONS.items():
        icon_command(group, kind).png(os.path.join(ICONS, name + ".png"))


def draw_icons():
    icon_clear().png(os.path.join(ICONS, "LineeditClear.png"))
    grey, changed = hex_rgb("d0d0d0"), hex_rgb("f0a030")
    for up, name in ((True, "CollapsableArrowUp"), (False, "CollapsableArrowDown")):
        icon_arrow(up, grey).png(os.path.join(ICONS, name + ".png"))
        icon_arrow(up, changed).png(os.path.join(ICONS, name + "_Changed.png"))
    for i, rgb in enumerate(STYLE_COLOURS):
        icon_swatch(rgb).png(os.path.join(ICONS, "StyleSheet%d.png" % (i + 1)))
    icon_free_colour().png(os.path.join(ICONS, "StyleSheetFree.png"))
    for step in range(1, 6):
        icon_font_size(step).png(os.path.join(ICONS, "FontSize%d.png" % step))
    for name, (group, kind) in COMMAND_ICONS.items():
        icon_command(group, kind).png(os.path.join(ICONS, name + ".png"))


# ---- Start page ----

def draw_start_page():
    """A ring with a tail (the Q of the product) over a soft horizon, on a transparent ground so that it
    sits on every style's background."""
    w, h = 320, 180
    c = Canvas(w, h)
    cx, cy, r = 160.0, 84.0, 58.0
    c.shade(lambda x, y: (r - 12.0) ** 2 <= (x - cx) ** 2 + (y - cy) ** 2 <= r ** 2,
            vertical_gradient(hex_rgb("e8e8e8"), hex_rgb("8c8c8c"), cy - r, cy + r))
    c.shade(polyline([(cx + 24.0, cy + 30.0), (cx + 62.0, cy + 76.0)], 12.0), hex_rgb("a8a8a8"))
    c.shade(lambda x, y: abs(y - (cy + 6.0 * math.sin((x - cx) / 18.0))) < 1.6 and (x - cx) ** 2 < (r - 16.0) ** 2,
            hex_rgb("59b02f"))
    c.png(os.path.join(PROGRAM_IMAGES, "quorrelbackpro.png"))


def main():
    draw_cursors()
    draw_icons()
    draw_dock_icons()
    draw_start_page()


if __name__ == "__main__":
    main()
