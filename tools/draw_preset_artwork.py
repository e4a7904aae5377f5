#!/usr/bin/env python3
"""Draws the preset tools' artwork into the embedded icon theme: the grain-default chooser's two
pictures, "graindefault_01" (a clean picture) and "graindefault_02" (the same picture under film grain),
and the combiner's icons "PresetCombine" (two presets joined) and "PresetCombineAdd" (the plus between
preset A and B). The scene is a
small landscape: a sky falling from blue to a warm horizon, a sun, two rows of hills and a lake.
Pure Python (zlib only), the PNG writer and shapes of draw_kit_artwork.py. Run from the repository root:

    python3 tools/draw_preset_artwork.py

The grain is seeded, so the pictures are the same at every run.
"""
import math
import os
import random

from draw_kit_artwork import ACCENT, ACCENT_DARK, ICONS, Canvas, disc, rounded_rect, vertical_gradient

WIDTH, HEIGHT = 248, 188
HORIZON = 0.58  # of the height


def hill(base, amplitude, phase, frequency):
    """Inside test of the area below a sine-shaped ridge (y grows downwards)."""
    def inside(x, y):
        ridge = HEIGHT * base - amplitude * (0.5 + 0.5 * math.sin(phase + frequency * x / WIDTH))
        return y >= ridge
    return inside


def draw_scene():
    c = Canvas(WIDTH, HEIGHT)
    horizon = HEIGHT * HORIZON
    sky = vertical_gradient((54, 104, 168), (236, 178, 120), 0, horizon)
    c.shade(lambda x, y: y < horizon + 1, sky)
    c.shade(disc(WIDTH * 0.68, horizon * 0.62, HEIGHT * 0.09), (255, 236, 170))
    c.shade(lambda x, y: y >= horizon, vertical_gradient((70, 96, 120), (30, 44, 60), horizon, HEIGHT))
    c.shade(hill(HORIZON + 0.02, HEIGHT * 0.16, 0.8, 5.0), (88, 104, 82))
    c.shade(hill(HORIZON + 0.18, HEIGHT * 0.12, 2.1, 7.0), (52, 70, 46))
    return c


def add_grain(c, strength, seed):
    rng = random.Random(seed)
    for p in c.px:
        n = rng.gauss(0.0, strength)
        for i in range(3):
            p[i] = max(0.0, min(p[3], p[i] + n * p[3]))


def draw_combine():
    c = Canvas(16, 16)
    c.shade(rounded_rect(1, 1, 10, 10, 2), (200, 200, 200))
    c.shade(rounded_rect(2, 2, 9, 9, 1.5), (120, 150, 190))
    c.shade(rounded_rect(6, 6, 15, 15, 2), (200, 200, 200))
    c.shade(rounded_rect(7, 7, 14, 14, 1.5), ACCENT)
    return c


def draw_plus(size):
    c = Canvas(size, size)
    arm, half = size * 0.42, size * 0.11
    mid = size / 2.0
    c.shade(rounded_rect(mid - arm, mid - half, mid + arm, mid + half, half), ACCENT_DARK)
    c.shade(rounded_rect(mid - half, mid - arm, mid + half, mid + arm, half), ACCENT_DARK)
    c.shade(rounded_rect(mid - arm + 1, mid - half + 1, mid + arm - 1, mid + half - 1, half - 1), ACCENT)
    c.shade(rounded_rect(mid - half + 1, mid - arm + 1, mid + half - 1, mid + arm - 1, half - 1), ACCENT)
    return c


def main():
    draw_combine().png(os.path.join(ICONS, "PresetCombine.png"))
    draw_plus(32).png(os.path.join(ICONS, "PresetCombineAdd.png"))
    clean = draw_scene()
    clean.png(os.path.join(ICONS, "graindefault_01.png"))
    grainy = draw_scene()
    add_grain(grainy, 0.06, 20261215)
    grainy.png(os.path.join(ICONS, "graindefault_02.png"))


if __name__ == "__main__":
    main()
