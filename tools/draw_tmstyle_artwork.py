#!/usr/bin/env python3
"""Draws the five pictures of the tone-mapping look chooser, "TMStyle01" .. "TMStyle05" (360 x 240), into
the embedded icon theme. One high-contrast scene (a low sun over hills and a lake, radiance above 1 near
the sun) is rendered once and then tone-mapped five ways:

    01 natural     a gentle global curve, colours as they are
    02 vivid       stronger colours and a little more contrast
    03 dramatic    a steep S-curve, darkened sky and corners
    04 monochrome  black and white with a red-filter mix
    05 warm        lifted blacks, a warm tint and muted colours

Pure Python (zlib only), the PNG writer of draw_kit_artwork.py. Run from the repository root:

    python3 tools/draw_tmstyle_artwork.py
"""
import math
import os

from draw_kit_artwork import ICONS, Canvas

WIDTH, HEIGHT = 360, 240
HORIZON = 0.56  # of the height
SUN = (0.70, 0.40, 0.055)  # centre x and y as fractions, radius as a fraction of the width
SS = 2  # subsamples per axis


def mix(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def ridge(x, base, amplitude, phase, frequency):
    return HEIGHT * base - amplitude * (0.5 + 0.5 * math.sin(phase + frequency * x / WIDTH))


def radiance(x, y):
    """Scene radiance at (x, y); 1.0 is a bright sky, the sun reaches about 12."""
    horizon = HEIGHT * HORIZON
    sx, sy, sr = SUN[0] * WIDTH, SUN[1] * HEIGHT, SUN[2] * WIDTH
    d = math.hypot(x - sx, y - sy)
    if y < horizon:
        t = y / horizon
        sky = mix((0.10, 0.22, 0.55), (1.10, 0.70, 0.35), t ** 1.6)
        glow = 2.2 * math.exp(-d / (WIDTH * 0.12))
        colour = tuple(c + glow * w for c, w in zip(sky, (1.0, 0.80, 0.45)))
        if d <= sr:
            colour = (12.0, 10.5, 7.5)
        # Two thin clouds lit from below.
        for cy, cx, length in ((0.18, 0.30, 0.22), (0.28, 0.52, 0.16)):
            dy = (y - cy * HEIGHT) / (HEIGHT * 0.018)
            dx = (x - cx * WIDTH) / (WIDTH * length)
            if dx * dx + dy * dy <= 1.0:
                colour = mix(colour, (0.95, 0.55, 0.45), 0.8)
    else:
        # The lake mirrors the sky, darker, with the sun's path on it.
        t = (y - horizon) / (HEIGHT - horizon)
        colour = mix((0.55, 0.42, 0.30), (0.04, 0.07, 0.12), t ** 0.7)
        path = math.exp(-abs(x - sx) / (WIDTH * 0.02 + WIDTH * 0.05 * t)) * (1.0 - t) * 3.0
        colour = tuple(c + path * w for c, w in zip(colour, (1.0, 0.75, 0.4)))
    # Far and near hills, dark against the light.
    if y >= ridge(x, HORIZON + 0.01, HEIGHT * 0.16, 0.8, 5.0) and y < HEIGHT * (HORIZON + 0.03):
        colour = (0.12, 0.13, 0.16)
    if y >= ridge(x, HORIZON + 0.30, HEIGHT * 0.22, 2.1, 4.0) + HEIGHT * 0.6 * max(0.0, x / WIDTH - 0.3):
        colour = (0.05, 0.08, 0.04)
    return colour


def render_scene():
    pixels = []
    for y in range(HEIGHT):
        for x in range(WIDTH):
            acc = [0.0, 0.0, 0.0]
            for sy in range(SS):
                for sx in range(SS):
                    c = radiance(x + (sx + 0.5) / SS, y + (sy + 0.5) / SS)
                    for i in range(3):
                        acc[i] += c[i]
            pixels.append(tuple(a / (SS * SS) for a in acc))
    return pixels


def luma(c):
    return 0.2126 * c[0] + 0.7152 * c[1] + 0.0722 * c[2]


def saturate(c, amount):
    y = luma(c)
    return tuple(y + (v - y) * amount for v in c)


def reinhard(c, exposure):
    return tuple(v * exposure / (1.0 + v * exposure) for v in c)


def s_curve(v, strength):
    v = min(1.0, max(0.0, v))
    # Steeper in the middle tones, flatter towards black and white; 0, 0.5 and 1 stay where they are.
    return 0.5 + (v - 0.5) * (1.0 + strength) / (1.0 + strength * abs(2.0 * v - 1.0))


def gamma(c):
    return tuple(max(0.0, min(1.0, v)) ** (1.0 / 2.2) for v in c)


def vignette(x, y, amount):
    dx = (x / WIDTH - 0.5) * 2.0
    dy = (y / HEIGHT - 0.5) * 2.0
    return 1.0 - amount * min(1.0, (dx * dx + dy * dy) / 2.0)


def natural(c, x, y):
    return gamma(reinhard(c, 1.6))


def vivid(c, x, y):
    return tuple(s_curve(v, 0.4) for v in gamma(saturate(reinhard(c, 1.8), 1.6)))


def dramatic(c, x, y):
    mapped = gamma(saturate(reinhard(c, 1.3), 1.2))
    v = vignette(x, y, 0.55)
    return tuple(s_curve(m, 1.4) * v for m in mapped)


def monochrome(c, x, y):
    # A red filter darkens the blue sky.
    grey = 0.60 * c[0] + 0.35 * c[1] + 0.05 * c[2]
    g = s_curve(gamma(reinhard((grey, grey, grey), 1.7))[0], 0.8)
    return (g, g, g)


def warm(c, x, y):
    m = gamma(saturate(reinhard(c, 1.5), 0.7))
    tinted = (m[0] * 1.06 + 0.02, m[1] * 0.98 + 0.01, m[2] * 0.84)
    return tuple(0.10 + 0.86 * v for v in tinted)


LOOKS = [natural, vivid, dramatic, monochrome, warm]


def main():
    scene = render_scene()
    for number, look in enumerate(LOOKS, start=1):
        canvas = Canvas(WIDTH, HEIGHT)
        for y in range(HEIGHT):
            for x in range(WIDTH):
                r, g, b = look(scene[y * WIDTH + x], x + 0.5, y + 0.5)
                canvas.px[y * WIDTH + x] = [max(0.0, min(1.0, r)), max(0.0, min(1.0, g)), max(0.0, min(1.0, b)), 1.0]
        canvas.png(os.path.join(ICONS, "TMStyle%02d.png" % number))


if __name__ == "__main__":
    main()
