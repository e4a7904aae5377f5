#!/usr/bin/env python3
"""Draws the selective painter's composite-page artwork. Pure Python (zlib only). Run from anywhere:

    python3 tools/draw_composite_artwork.py

- Icons in resources/icons/silk/16x16/ (each with a grey "_disabled" twin), with the rasteriser of
  draw_kit_artwork.py: the four collection buttons "SP_ComposingCollection_<Sky|Wall|Paint|Light>" (a
  framed picture of the collection's subject), "SP_Tiling" (four tiles), "SP_AspectLock" (a frame with a
  lock), "SP_ComposingMirror" and "SP_ComposingFlip" (two mirrored triangles) and "SP_texture_Save" (a
  disk).
- The composite image collections in app/files/backgrounds/<Sky|Wall|Paint|Light>/: two small pictures
  each, computed from closed formulas (sky gradients with clouds, brick and plaster walls, paint strokes,
  light rays and blurred light spots), written as 8-bit RGB PNG files.
"""
import math
import os
import random
import struct
import sys
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from draw_kit_artwork import ACCENT, disc, hex_rgb, polyline, rect, ring, triangle, write_icon_table  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BACKGROUNDS = os.path.join(ROOT, "app", "files", "backgrounds")
LIGHT = hex_rgb("d8d8d8")
DIM = hex_rgb("6c6c6c")
GREY = hex_rgb("8a8a8a")


def frame(x0, y0, x1, y1, width=1.2):
    return ring(rect(x0, y0, x1, y1), rect(x0 + width, y0 + width, x1 - width, y1 - width))


def icons(disabled):
    """name -> parts; the disabled twin draws every part in greys."""
    tint = (lambda c: GREY) if disabled else (lambda c: c)
    blue, red, yellow, brick = hex_rgb("5aa0e0"), hex_rgb("d05030"), hex_rgb("f0d060"), hex_rgb("b05a3c")
    picture = frame(1.5, 2.5, 14.5, 13.5)
    table = {
        "SP_ComposingCollection_Sky": [(rect(2.5, 3.5, 13.5, 12.5), tint(blue)), (disc(6.0, 8.0, 2.2), tint(LIGHT)),
                                       (disc(8.5, 7.5, 2.6), tint(LIGHT)), (picture, tint(LIGHT))],
        "SP_ComposingCollection_Wall": [(rect(2.5, 3.5, 13.5, 12.5), tint(brick))]
        + [(rect(2.5, 5.5 + 3.0 * i, 13.5, 6.2 + 3.0 * i), tint(LIGHT)) for i in range(3)]
        + [(rect(7.6 + (2.5 if i % 2 else -2.5), 3.5 + 3.0 * i, 8.3 + (2.5 if i % 2 else -2.5), 5.5 + 3.0 * i), tint(LIGHT))
           for i in range(3)] + [(picture, tint(LIGHT))],
        "SP_ComposingCollection_Paint": [(polyline([(3.0, 11.5), (6.0, 6.0), (9.0, 10.0), (13.0, 4.5)], 2.2), tint(red)),
                                         (polyline([(3.0, 5.0), (8.0, 8.0), (13.0, 11.5)], 1.6), tint(blue)),
                                         (picture, tint(LIGHT))],
        "SP_ComposingCollection_Light": [(disc(8.0, 8.0, 2.6), tint(yellow))]
        + [(polyline([(8.0 + 3.6 * math.cos(a), 8.0 + 3.6 * math.sin(a)), (8.0 + 5.2 * math.cos(a), 8.0 + 5.2 * math.sin(a))], 1.1),
            tint(yellow)) for a in [i * math.pi / 4.0 for i in range(8)]] + [(picture, tint(LIGHT))],
        "SP_Tiling": [(rect(2.0 + 6.5 * (i % 2), 2.0 + 6.5 * (i // 2), 7.5 + 6.5 * (i % 2), 7.5 + 6.5 * (i // 2)),
                       tint(ACCENT if i in (0, 3) else LIGHT)) for i in range(4)],
        "SP_AspectLock": [(frame(1.5, 3.5, 14.5, 12.5), tint(LIGHT)), (rect(6.0, 8.0, 10.0, 11.0), tint(ACCENT)),
                          (ring(disc(8.0, 8.0, 2.2), disc(8.0, 8.0, 1.2)), tint(ACCENT))],
        "SP_ComposingMirror": [(triangle((7.0, 3.0), (7.0, 13.0), (2.0, 13.0)), tint(LIGHT)),
                               (triangle((9.0, 3.0), (9.0, 13.0), (14.0, 13.0)), tint(ACCENT)),
                               (rect(7.7, 1.5, 8.3, 14.5), tint(DIM))],
        "SP_ComposingFlip": [(triangle((3.0, 7.0), (13.0, 7.0), (13.0, 2.0)), tint(LIGHT)),
                             (triangle((3.0, 9.0), (13.0, 9.0), (13.0, 14.0)), tint(ACCENT)),
                             (rect(1.5, 7.7, 14.5, 8.3), tint(DIM))],
        "SP_texture_Save": [(rect(2.0, 2.0, 14.0, 14.0), tint(ACCENT)), (rect(4.5, 2.0, 11.5, 6.5), tint(LIGHT)),
                            (rect(4.0, 9.0, 12.0, 14.0), tint(LIGHT)), (rect(9.0, 2.8, 10.5, 5.6), tint(DIM))],
    }
    return {name + ("_disabled" if disabled else ""): parts for name, parts in table.items()}


# ---- Collections

W, H = 320, 213


def write_png(path, width, height, pixel):
    rows = bytearray()
    for y in range(height):
        rows.append(0)
        for x in range(width):
            rows += bytes(max(0, min(255, int(v))) for v in pixel(x, y))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b""))


def noise(seed):
    """Smooth value noise in 0..1 on a lattice of 16 pixels."""
    rnd = random.Random(seed)
    grid = [[rnd.random() for _ in range(W // 16 + 2)] for _ in range(H // 16 + 2)]

    def at(x, y):
        gx, gy = x / 16.0, y / 16.0
        ix, iy = int(gx), int(gy)
        fx, fy = gx - ix, gy - iy
        fx, fy = fx * fx * (3 - 2 * fx), fy * fy * (3 - 2 * fy)
        a = grid[iy][ix] * (1 - fx) + grid[iy][ix + 1] * fx
        b = grid[iy + 1][ix] * (1 - fx) + grid[iy + 1][ix + 1] * fx
        return a * (1 - fy) + b * fy
    return at


def sky(seed, top, bottom):
    n1, n2 = noise(seed), noise(seed + 1)

    def pixel(x, y):
        t = y / H
        base = [top[i] * (1 - t) + bottom[i] * t for i in range(3)]
        cloud = max(0.0, (0.6 * n1(x, y) + 0.4 * n2(x * 2 % W, y * 2 % H)) - 0.52) * 3.2
        cloud = min(1.0, cloud)
        return [b * (1 - cloud) + 245 * cloud for b in base]
    return pixel


def bricks(seed, colour):
    n = noise(seed)

    def pixel(x, y):
        row = y // 18
        offset = 20 if row % 2 else 0
        joint = y % 18 < 2 or (x + offset) % 40 < 2
        shade = 0.8 + 0.4 * n(x, y)
        return [200 * shade - 40] * 3 if joint else [c * shade for c in colour]
    return pixel


def plaster(seed):
    n1, n2 = noise(seed), noise(seed + 7)

    def pixel(x, y):
        v = 150 + 70 * n1(x, y) + 25 * n2(x * 3 % W, y * 3 % H)
        return [v, v * 0.95, v * 0.85]
    return pixel


def strokes(seed):
    rnd = random.Random(seed)
    lines = [(rnd.uniform(0, W), rnd.uniform(0, H), rnd.uniform(0, math.pi), rnd.uniform(6, 18),
              [rnd.randint(40, 240) for _ in range(3)]) for _ in range(9)]
    n = noise(seed)

    def pixel(x, y):
        c = [235 - 20 * n(x, y)] * 3
        for lx, ly, a, width, colour in lines:
            d = abs((x - lx) * math.sin(a) - (y - ly) * math.cos(a))
            if d < width:
                k = 0.85 * (1 - d / width) ** 0.3
                c = [c[i] * (1 - k) + colour[i] * k for i in range(3)]
        return c
    return pixel


def rays(cx, cy, colour):
    def pixel(x, y):
        a = math.atan2(y - cy, x - cx)
        r = math.hypot(x - cx, y - cy)
        ray = 0.5 + 0.5 * math.cos(a * 14.0)
        glow = math.exp(-r / 90.0)
        v = min(1.0, glow * (0.6 + 0.4 * ray) + 0.15 * ray * math.exp(-r / 300.0))
        return [colour[i] * v for i in range(3)]
    return pixel


def bokeh(seed):
    rnd = random.Random(seed)
    spots = [(rnd.uniform(0, W), rnd.uniform(0, H), rnd.uniform(8, 30), [rnd.randint(120, 255) for _ in range(3)])
             for _ in range(24)]

    def pixel(x, y):
        c = [10.0, 8.0, 20.0]
        for sx, sy, r, colour in spots:
            d = math.hypot(x - sx, y - sy)
            if d < r:
                k = 0.45 * (1.0 if d < r - 1.5 else (r - d) / 1.5)
                c = [c[i] + colour[i] * k for i in range(3)]
        return c
    return pixel


COLLECTIONS = {
    "Sky": [("Sky_Blue.png", sky(11, (40, 90, 170), (170, 205, 240))),
            ("Sky_Evening.png", sky(12, (60, 50, 110), (250, 150, 80)))],
    "Wall": [("Wall_Bricks.png", bricks(21, (150, 70, 50))), ("Wall_Plaster.png", plaster(22))],
    "Paint": [("Paint_Strokes.png", strokes(31)), ("Paint_Strokes_Bright.png", strokes(32))],
    "Light": [("Light_Rays.png", rays(W * 0.7, H * 0.25, (255, 230, 170))), ("Light_Spots.png", bokeh(41))],
}


def main():
    write_icon_table(icons(False))
    write_icon_table(icons(True))
    for folder, pictures in COLLECTIONS.items():
        for name, pixel in pictures:
            write_png(os.path.join(BACKGROUNDS, folder, name), W, H, pixel)


if __name__ == "__main__":
    main()
