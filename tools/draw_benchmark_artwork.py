#!/usr/bin/env python3
"""Draws the benchmark window's pictures into resources/images/, with the rasteriser of
draw_kit_artwork.py. Run from anywhere:

    python3 tools/draw_benchmark_artwork.py

- "Benchmark1.png": the 3840 x 768 panorama the benchmark animates: a sky gradient with a sun, three
  ranges of hills, a lake with reflections and a row of posts, so every operator has edges and colour to
  work on; opaque RGB, drawn pixel by pixel without supersampling;
- "Tacho.png": the 63 x 63 dial: a dark disc, a scale arc from red over yellow to green between -120 and
  +120 degrees, and ticks every 30 degrees;
- "Star000.png" .. "Star100.png": 16 x 16 stars, empty (outline) or filled from the left by a quarter, a
  half, three quarters or whole.
"""
import math
import os
import struct
import sys
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from draw_kit_artwork import IMAGES, Canvas, disc, polyline, ring  # noqa: E402

GOLD = (240, 190, 40)
DIM = (110, 110, 110)


def write_rgb_png(path, width, height, rows):
    """rows: a list of bytearrays of width x 3 bytes."""
    raw = bytearray()
    for row in rows:
        raw.append(0)
        raw += row

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(
        b"IEND", b"")
    with open(path, "wb") as f:
        f.write(data)


def ridge(x, base, amplitude, waves):
    return base - amplitude * sum(a * math.sin(x * f + p) for f, a, p in waves)


def panorama():
    width, height = 3840, 768
    horizon = 470
    far = [ridge(x, 300, 60, [(0.0021, 0.6, 0.3), (0.0057, 0.3, 1.7), (0.013, 0.1, 0.2)]) for x in range(width)]
    mid = [ridge(x, 360, 55, [(0.0033, 0.5, 2.1), (0.0091, 0.35, 0.4), (0.021, 0.15, 1.1)]) for x in range(width)]
    near = [ridge(x, 430, 40, [(0.0049, 0.6, 0.9), (0.017, 0.3, 2.6), (0.043, 0.1, 0.5)]) for x in range(width)]
    sun_x, sun_y, sun_r = 2500.0, 170.0, 70.0
    rows = []
    for y in range(height):
        row = bytearray(width * 3)
        for x in range(width):
            sy = y if y < horizon else 2 * horizon - y  # the lake mirrors the land
            t = sy / horizon
            r, g, b = 40 + 170 * t, 90 + 120 * t, 190 + 40 * t
            d = math.hypot(x - sun_x, sy - sun_y)
            if d < sun_r:
                r, g, b = 255, 236, 170
            elif d < sun_r * 3:
                k = (1 - (d - sun_r) / (sun_r * 2)) ** 2
                r, g, b = r + (255 - r) * k, g + (220 - g) * k, b + (150 - b) * k
            if sy >= far[x]:
                r, g, b = 95, 110, 150
            if sy >= mid[x]:
                shade = 0.8 + 0.2 * math.sin(x * 0.05 + sy * 0.08)
                r, g, b = 60 * shade, 120 * shade, 70 * shade
            if sy >= near[x]:
                stripe = 1.0 if (x // 24 + sy // 12) % 2 else 0.85
                r, g, b = 120 * stripe, 90 * stripe, 50 * stripe
            if y >= horizon:
                wave = 0.85 + 0.1 * math.sin(y * 0.9 + x * 0.02)
                r, g, b = r * wave * 0.8, g * wave * 0.85, b * wave
            if horizon - 90 <= y < horizon + 20 and x % 160 < 8:
                r, g, b = 230, 60 + (x // 160) % 5 * 35, 40
            i = x * 3
            row[i] = max(0, min(255, int(r)))
            row[i + 1] = max(0, min(255, int(g)))
            row[i + 2] = max(0, min(255, int(b)))
        rows.append(row)
    write_rgb_png(os.path.join(IMAGES, "Benchmark1.png"), width, height, rows)


def dial():
    c = Canvas(63, 63)
    c.shade(disc(31.5, 31.5, 31.0), (28, 28, 28))
    c.shade(ring(disc(31.5, 31.5, 31.0), disc(31.5, 31.5, 29.6)), (150, 150, 150))

    def arc_colour(x, y):
        a = math.degrees(math.atan2(x - 31.5, 31.5 - y))
        f = max(0.0, min(1.9999, (a + 120.0) / 240.0 * 2.0))
        i, t = int(f), f - int(f)
        stops = [(255, 0, 0), (255, 255, 0), (0, 255, 0)]
        return tuple(stops[i + 1][k] * t + stops[i][k] * (1 - t) for k in range(3))

    def on_arc(x, y):
        d = math.hypot(x - 31.5, y - 31.5)
        a = math.degrees(math.atan2(x - 31.5, 31.5 - y))
        return 24.0 <= d <= 28.0 and -120.0 <= a <= 120.0

    c.shade(on_arc, arc_colour)
    for k in range(9):
        a = math.radians(-120 + 30 * k)
        p0 = (31.5 + 18.5 * math.sin(a), 31.5 - 18.5 * math.cos(a))
        p1 = (31.5 + 23.0 * math.sin(a), 31.5 - 23.0 * math.cos(a))
        c.shade(polyline([p0, p1], 1.3), (220, 220, 220))
    c.png(os.path.join(IMAGES, "Tacho.png"))


def star_shape():
    points = []
    for k in range(10):
        r = 7.5 if k % 2 == 0 else 3.2
        a = math.radians(-90 + 36 * k)
        points.append((8.0 + r * math.cos(a), 8.4 + r * math.sin(a)))

    def inside(x, y):
        hit = False
        for i in range(10):
            (x0, y0), (x1, y1) = points[i], points[(i + 1) % 10]
            if (y0 > y) != (y1 > y) and x < x0 + (y - y0) * (x1 - x0) / (y1 - y0):
                hit = not hit
        return hit
    return inside, points


def stars():
    inside, points = star_shape()
    outline = polyline(points + [points[0]], 1.0)
    for name, fill in (("Star000", 0.0), ("Star025", 0.25), ("Star050", 0.5), ("Star075", 0.75), ("Star100", 1.0)):
        c = Canvas(16, 16)
        c.shade(inside, (60, 60, 60))
        limit = 0.5 + 15.0 * fill
        c.shade(lambda x, y, limit=limit: inside(x, y) and x <= limit, GOLD)
        c.shade(outline, GOLD if fill > 0 else DIM)
        c.png(os.path.join(IMAGES, name + ".png"))


def main():
    stars()
    dial()
    panorama()


if __name__ == "__main__":
    main()
