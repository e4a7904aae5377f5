#!/usr/bin/env python3
"""Draws the widget kit's small artwork as PNG files: check-box indicators, combo-box arrows and the
"help" icon of the embedded icon theme. Pure Python (zlib only); shapes are rasterised with 4 x 4
supersampling so edges are anti-aliased. Run from the repository root:

    python3 tools/draw_kit_artwork.py

The palette is shared by all pictures: neutral greys that read on dark and light styles, and the
program's green accent (89, 176, 47) for hover and check marks.

Every icon of the theme, whichever script draws it, is written through Canvas.png, which gives light
strokes a thin dark edge and very dark strokes a thin light one where they meet transparency: the same
icons serve the dark and the bright design, and a light-grey line would vanish on the bright one.
"""
import math
import os
import struct
import zlib

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
IMAGES = os.path.join(ROOT, "resources", "images")
ICONS = os.path.join(ROOT, "resources", "icons", "silk", "16x16")

SS = 4  # supersampling per axis

# The contrasting edge of theme icons: strokes whose luminance (0..255) lies above EDGE_LIGHT[0] get a dark
# edge, fully from EDGE_LIGHT[1]; strokes below EDGE_DARK[0] get a light edge, fully below EDGE_DARK[1].
EDGE_LIGHT = (140.0, 180.0)
EDGE_DARK = (60.0, 30.0)
EDGE_ON_LIGHT = (40, 40, 40)
EDGE_ON_DARK = (200, 200, 200)
EDGE_OPACITY = 0.8

ACCENT = (89, 176, 47)
ACCENT_LIGHT = (129, 214, 88)
ACCENT_DARK = (55, 122, 27)


def hex_rgb(text):
    return tuple(int(text[i:i + 2], 16) for i in (0, 2, 4))


class Canvas:
    def __init__(self, width, height):
        self.w = width
        self.h = height
        # premultiplied RGBA floats 0..1
        self.px = [[0.0, 0.0, 0.0, 0.0] for _ in range(width * height)]

    def blend(self, x, y, rgb, alpha):
        if alpha <= 0.0 or not (0 <= x < self.w and 0 <= y < self.h):
            return
        p = self.px[y * self.w + x]
        r, g, b = (c / 255.0 for c in rgb)
        p[0] = r * alpha + p[0] * (1.0 - alpha)
        p[1] = g * alpha + p[1] * (1.0 - alpha)
        p[2] = b * alpha + p[2] * (1.0 - alpha)
        p[3] = alpha + p[3] * (1.0 - alpha)

    def shade(self, inside, colour):
        """Paints every pixel by the fraction of its subsamples for which inside(x, y) holds.
        colour is an RGB tuple or a function of (x, y) giving one."""
        for y in range(self.h):
            for x in range(self.w):
                hits = 0
                for sy in range(SS):
                    for sx in range(SS):
                        if inside(x + (sx + 0.5) / SS, y + (sy + 0.5) / SS):
                            hits += 1
                if hits:
                    rgb = colour(x + 0.5, y + 0.5) if callable(colour) else colour
                    self.blend(x, y, rgb, hits / (SS * SS))

    def contrast_edge(self):
        """Puts a one-pixel edge under the not quite opaque pixels beside a light or a very dark stroke, in
        the contrasting grey, so the stroke reads on both designs' backgrounds. Opaque pixels stay as they
        are, so strokes that already have an outline or sit on a filled shape do not change."""
        def ramp(v, lo, hi):
            return max(0.0, min(1.0, (v - lo) / (hi - lo)))

        needs = []  # per pixel: (dark edge wanted, light edge wanted), weighted by coverage
        for r, g, b, a in self.px:
            if a <= 0.0:
                needs.append((0.0, 0.0))
                continue
            lum = (0.2126 * r + 0.7152 * g + 0.0722 * b) / a * 255.0
            needs.append((a * ramp(lum, *EDGE_LIGHT), a * ramp(lum, *EDGE_DARK)))
        edged = []
        for y in range(self.h):
            for x in range(self.w):
                p = self.px[y * self.w + x]
                if p[3] >= 1.0:
                    continue
                dark = light = 0.0
                for dy in (-1, 0, 1):
                    for dx in (-1, 0, 1):
                        if (dx or dy) and 0 <= x + dx < self.w and 0 <= y + dy < self.h:
                            weight = 1.0 if dx == 0 or dy == 0 else 0.5  # diagonal neighbours touch less
                            n = needs[(y + dy) * self.w + x + dx]
                            dark = max(dark, n[0] * weight)
                            light = max(light, n[1] * weight)
                if dark > 0.0 or light > 0.0:
                    edged.append((p, EDGE_ON_LIGHT if dark >= light else EDGE_ON_DARK, max(dark, light)))
        for p, grey, amount in edged:
            k = amount * EDGE_OPACITY * (1.0 - p[3])  # under the pixel: premultiplied "over" from below
            for i in range(3):
                p[i] += grey[i] / 255.0 * k
            p[3] += k

    def png(self, path):
        if os.path.dirname(os.path.abspath(path)) == ICONS and (self.w, self.h) == (16, 16):
            self.contrast_edge()
        rows = bytearray()
        for y in range(self.h):
            rows.append(0)
            for x in range(self.w):
                r, g, b, a = self.px[y * self.w + x]
                if a > 0.0:
                    r, g, b = r / a, g / a, b / a
                rows += bytes(max(0, min(255, int(round(v * 255.0)))) for v in (r, g, b, a))

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

        header = struct.pack(">IIBBBBB", self.w, self.h, 8, 6, 0, 0, 0)
        data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(
            b"IEND", b"")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(data)


def rect(x0, y0, x1, y1):
    """The axis-aligned rectangle [x0, x1] x [y0, y1] as a shape."""
    return lambda x, y: x0 <= x <= x1 and y0 <= y <= y1


def write_icon_table(table):
    """Writes each entry of table (name -> list of (shape, colour)) as a 16 x 16 icon."""
    for name, parts in table.items():
        c = Canvas(16, 16)
        for shape, colour in parts:
            c.shade(shape, colour)
        c.png(os.path.join(ICONS, name + ".png"))


def rounded_rect(x0, y0, x1, y1, radius):
    def inside(x, y):
        if x < x0 or x > x1 or y < y0 or y > y1:
            return False
        cx = min(max(x, x0 + radius), x1 - radius)
        cy = min(max(y, y0 + radius), y1 - radius)
        return (x - cx) ** 2 + (y - cy) ** 2 <= radius ** 2
    return inside


def ring(outer, inner):
    return lambda x, y: outer(x, y) and not inner(x, y)


def polyline(points, width):
    half = width / 2.0

    def dist(px, py, ax, ay, bx, by):
        dx, dy = bx - ax, by - ay
        t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
        return math.hypot(px - (ax + t * dx), py - (ay + t * dy))

    segments = list(zip(points, points[1:]))
    return lambda x, y: any(dist(x, y, a[0], a[1], b[0], b[1]) <= half for a, b in segments)


def disc(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def triangle(a, b, c):
    def side(p, q, x, y):
        return (q[0] - p[0]) * (y - p[1]) - (q[1] - p[1]) * (x - p[0])

    def inside(x, y):
        s1, s2, s3 = side(a, b, x, y), side(b, c, x, y), side(c, a, x, y)
        return (s1 >= 0 and s2 >= 0 and s3 >= 0) or (s1 <= 0 and s2 <= 0 and s3 <= 0)
    return inside


def vertical_gradient(top, bottom, y0, y1):
    def colour(x, y):
        t = max(0.0, min(1.0, (y - y0) / (y1 - y0)))
        return tuple(int(round(a + (b - a) * t)) for a, b in zip(top, bottom))
    return colour


# Check-box states: border colour, fill gradient (top, bottom), check mark colour.
CHECK_STATES = {
    "": (hex_rgb("1f1f1f"), hex_rgb("dcdcdc"), hex_rgb("b4b4b4"), ACCENT_DARK),
    "_hover": (ACCENT, hex_rgb("ebebeb"), hex_rgb("c6c6c6"), ACCENT),
    "_pressed": (ACCENT_DARK, hex_rgb("a9a9a9"), hex_rgb("8f8f8f"), ACCENT_DARK),
    "_disabled": (hex_rgb("505050"), hex_rgb("7c7c7c"), hex_rgb("6a6a6a"), hex_rgb("474747")),
}


def draw_checkbox(size, checked, state):
    border, top, bottom, mark = CHECK_STATES[state]
    c = Canvas(size, size)
    outer = rounded_rect(0.5, 0.5, size - 0.5, size - 0.5, 2.5)
    inner = rounded_rect(1.5, 1.5, size - 1.5, size - 1.5, 1.6)
    c.shade(inner, vertical_gradient(top, bottom, 1.5, size - 1.5))
    c.shade(ring(outer, inner), border)
    if checked:
        s = size / 15.0
        c.shade(polyline([(3.6 * s, 7.6 * s), (6.2 * s, 10.4 * s), (11.6 * s, 4.2 * s)], 2.2 * s), mark)
    return c


def draw_arrow(colour):
    # A dark rim keeps the arrow visible on the light styles' pale combo boxes.
    c = Canvas(11, 7)
    c.shade(triangle((0.2, 0.4), (10.8, 0.4), (5.5, 6.9)), hex_rgb("262626"))
    c.shade(triangle((1.6, 1.2), (9.4, 1.2), (5.5, 5.6)), colour)
    return c


def draw_help():
    c = Canvas(16, 16)
    c.shade(disc(8.0, 8.0, 7.5), hex_rgb("1f4f86"))
    c.shade(disc(8.0, 8.0, 6.6), vertical_gradient(hex_rgb("6aa6e6"), hex_rgb("2f6fb6"), 1.5, 14.5))
    question = [(5.6, 6.2), (5.9, 4.7), (7.0, 3.9), (8.4, 3.8), (9.8, 4.4), (10.4, 5.6), (10.0, 6.9),
                (8.9, 7.7), (8.1, 8.5), (8.0, 9.9)]
    c.shade(polyline(question, 1.9), (255, 255, 255))
    c.shade(disc(8.0, 12.1, 1.15), (255, 255, 255))
    return c


def main():
    for checked, name in ((False, "checkbox_unchecked"), (True, "checkbox_checked")):
        for state in CHECK_STATES:
            draw_checkbox(15, checked, state).png(os.path.join(IMAGES, name + state + ".png"))
    arrows = {
        "combobox_downarrow": hex_rgb("e2e2e2"),
        "combobox_downarrow_on": ACCENT_LIGHT,
        "combobox_downarrow_disabled": hex_rgb("6c6c6c"),
        "combobox_downarrow_on_disabled": hex_rgb("5c5c5c"),
    }
    for name, colour in arrows.items():
        draw_arrow(colour).png(os.path.join(IMAGES, name + ".png"))
    draw_help().png(os.path.join(ICONS, "help.png"))


if __name__ == "__main__":
    main()
