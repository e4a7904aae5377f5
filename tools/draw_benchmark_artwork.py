#!/usr/bin/env python3
"""Draws the benchmark window's pictures into resources/images/, with the rasteriser of
draw_kit_artwork.py. Run from anywhere:

    python3 tools/draw_benchmark_artwork.py

- "Tacho.png": the 63 x 63 dial: a dark disc, a scale arc from red over yellow to green between -120 and
  +120 degrees, and ticks every 30 degrees;
- "Star000.png" .. "Star100.png": 16 x 16 stars, empty (outline) or filled from the left by a quarter, a
  half, three quarters or whole.

The panorama the benchmark animates ("Benchmark1.png") is drawn by the texture generator:

    TextureGenerator --panorama resources/images/Benchmark1.png
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from draw_kit_artwork import IMAGES, Canvas, disc, polyline, ring  # noqa: E402

GOLD = (240, 190, 40)
DIM = (110, 110, 110)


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


if __name__ == "__main__":
    main()
