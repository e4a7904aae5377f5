#!/usr/bin/env python3
"""Draws the program folder's pictures as PNG files: the splash screen "quorrelstartuppro.png" and the
project file icon "quorrel_icon_1.png" (app/files/images/). Pure Python (zlib only). Letters are strokes
(line segments with round ends) on a small grid; every figure is anti-aliased from its distance to the
pixel centre. Run from the repository root:

    python3 app/art/draw_program_art.py
"""
import math
import os
import struct
import zlib

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
IMAGES = os.path.join(ROOT, "app", "files", "images")

ACCENT = (255, 133, 40)      # the interface's accent colour 0xFF8528
TEXT = (226, 226, 226)
BACK_TOP = (52, 54, 58)
BACK_BOTTOM = (24, 25, 27)

# Glyphs on a grid 4 wide and 6 high (y down): lists of polylines.
def arc(cx, cy, rx, ry, a0, a1, steps=12):
    return [(cx + rx * math.cos(math.radians(a0 + (a1 - a0) * i / steps)),
             cy + ry * math.sin(math.radians(a0 + (a1 - a0) * i / steps))) for i in range(steps + 1)]

GLYPHS = {
    "Q": [arc(2, 3, 2, 3, 0, 360, 24), [(2.6, 4.4), (4.1, 6.1)]],
    "U": [[(0, 0), (0, 4)] + arc(2, 4, 2, 2, 180, 0)[1:] + [(4, 0)]],
    "O": [arc(2, 3, 2, 3, 0, 360, 24)],
    "R": [[(0, 6), (0, 0), (2.5, 0)] + arc(2.5, 1.5, 1.5, 1.5, -90, 90)[1:] + [(0, 3)], [(2, 3), (4, 6)]],
    "E": [[(4, 0), (0, 0), (0, 6), (4, 6)], [(0, 3), (3, 3)]],
    "L": [[(0, 0), (0, 6), (4, 6)]],
    "P": [[(0, 6), (0, 0), (2.5, 0)] + arc(2.5, 1.5, 1.5, 1.5, -90, 90)[1:] + [(0, 3)]],
    "2": [arc(2, 1.7, 2, 1.7, 200, 380)[:-1] + [(3.7, 2.6), (0, 6), (4, 6)]],
    " ": [],
}


def segments_of(text, x0, y0, scale, advance=5.6):
    segs = []
    for i, ch in enumerate(text):
        for line in GLYPHS[ch]:
            pts = [(x0 + (i * advance + x) * scale, y0 + y * scale) for x, y in line]
            segs += list(zip(pts, pts[1:]))
    return segs


def text_width(text, scale, advance=5.6):
    return ((len(text) - 1) * advance + 4) * scale


class Canvas:
    def __init__(self, w, h, fill):
        self.w, self.h = w, h
        self.px = [[list(fill(x, y)) + [255] for x in range(w)] for y in range(h)]

    def blend(self, x, y, colour, a):
        if a <= 0 or not (0 <= x < self.w and 0 <= y < self.h):
            return
        p = self.px[y][x]
        for k in range(3):
            p[k] = p[k] * (1 - a) + colour[k] * a

    def strokes(self, segs, width, colour):
        """Round-ended segments of the given width; coverage from the distance to the nearest segment."""
        half = width / 2.0
        xs = [c for s in segs for c in (s[0][0], s[1][0])]
        ys = [c for s in segs for c in (s[0][1], s[1][1])]
        for y in range(max(0, int(min(ys) - half - 2)), min(self.h, int(max(ys) + half + 3))):
            for x in range(max(0, int(min(xs) - half - 2)), min(self.w, int(max(xs) + half + 3))):
                px, py = x + 0.5, y + 0.5
                d = min(seg_distance(px, py, a, b) for a, b in segs)
                self.blend(x, y, colour, min(1.0, max(0.0, half - d + 0.5)))

    def ring(self, cx, cy, r, width, colour, a0=0.0, a1=360.0):
        half = width / 2.0
        for y in range(max(0, int(cy - r - half - 2)), min(self.h, int(cy + r + half + 3))):
            for x in range(max(0, int(cx - r - half - 2)), min(self.w, int(cx + r + half + 3))):
                dx, dy = x + 0.5 - cx, y + 0.5 - cy
                ang = math.degrees(math.atan2(dy, dx)) % 360.0
                if not (a0 <= ang <= a1):
                    continue
                d = abs(math.hypot(dx, dy) - r)
                self.blend(x, y, colour, min(1.0, max(0.0, half - d + 0.5)))

    def png(self, path):
        raw = b"".join(b"\x00" + bytes(int(round(min(255, max(0, c)))) for p in row for c in p) for row in self.px)
        def chunk(tag, data):
            return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)
        data = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", self.w, self.h, 8, 6, 0, 0, 0))
                + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))
        with open(path, "wb") as f:
            f.write(data)


def seg_distance(px, py, a, b):
    ax, ay = a
    bx, by = b
    dx, dy = bx - ax, by - ay
    ll = dx * dx + dy * dy
    t = 0.0 if ll == 0 else max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / ll))
    return math.hypot(px - ax - t * dx, py - ay - t * dy)


def lerp(a, b, t):
    return tuple(a[k] + (b[k] - a[k]) * t for k in range(3))


def splash():
    w, h = 640, 360
    c = Canvas(w, h, lambda x, y: lerp(BACK_TOP, BACK_BOTTOM, y / (h - 1)))
    # Aperture: three arcs of a ring in the accent colour, the lens the program looks through.
    cx, cy = 150, 160
    for start in (10, 130, 250):
        c.ring(cx, cy, 62, 10, ACCENT, start, start + 100)
    c.ring(cx, cy, 38, 3, lerp(ACCENT, TEXT, 0.4))
    scale = 11
    c.strokes(segments_of("QUORREL", 250, 118, scale * 0.62), 6, TEXT)
    c.strokes(segments_of("2 PRO", 252, 178, scale * 0.42), 4.5, ACCENT)
    c.png(os.path.join(IMAGES, "quorrelstartuppro.png"))


def project_icon():
    w = h = 64
    c = Canvas(w, h, lambda x, y: (0, 0, 0))
    for row in c.px:
        for p in row:
            p[3] = 0
    # A sheet with a folded corner, the aperture on it.
    sheet = [((12, 4), (44, 4)), ((44, 4), (54, 14)), ((54, 14), (54, 60)), ((54, 60), (12, 60)), ((12, 60), (12, 4))]
    for y in range(5, 60):
        for x in range(13, 54):
            if x - 44 > y - 4:
                continue
            c.px[y][x] = list(lerp((250, 250, 250), (214, 216, 220), y / 63.0)) + [255]
    draw_on_alpha(c, sheet, 2.0, (90, 92, 96))
    draw_on_alpha(c, [((44, 4), (44, 14)), ((44, 14), (54, 14))], 2.0, (90, 92, 96))
    for start in (10, 130, 250):
        c.ring(33, 36, 12, 4.5, ACCENT, start, start + 100)
    c.png(os.path.join(IMAGES, "quorrel_icon_1.png"))


def draw_on_alpha(c, segs, width, colour):
    half = width / 2.0
    for y in range(c.h):
        for x in range(c.w):
            d = min(seg_distance(x + 0.5, y + 0.5, a, b) for a, b in segs)
            a = min(1.0, max(0.0, half - d + 0.5))
            if a > 0:
                p = c.px[y][x]
                alpha = p[3] / 255.0
                out = a + alpha * (1 - a)
                for k in range(3):
                    p[k] = (colour[k] * a + p[k] * alpha * (1 - a)) / out
                p[3] = out * 255


if __name__ == "__main__":
    os.makedirs(IMAGES, exist_ok=True)
    splash()
    project_icon()
