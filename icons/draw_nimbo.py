#!/usr/bin/env python3
"""Draws Nimbo, the entry assistant's mascot: a small white cloud with two eyes and a smile on a soft
teal disc, written to web/public/nimbo-v1.png at twice its 40 px display size, and to nimbo-320.png for the
focus summary card, which shows it at 84 px.
Standard library only; run `python3 icons/draw_nimbo.py` after changing the drawing.
"""
import math
import os

from draw_icons import coverage, png

HERE = os.path.dirname(os.path.abspath(__file__))
PUBLIC = os.path.join(HERE, "..", "web", "public")
OUTPUTS = (("nimbo-v1.png", 80), ("nimbo-320.png", 320))

DISC = (94, 196, 186)
CLOUD = (255, 255, 255)
INK = (46, 58, 89)
PUFFS = ((0.36, 0.54, 0.17), (0.52, 0.44, 0.2), (0.67, 0.55, 0.15), (0.5, 0.6, 0.16))
EYES = ((0.43, 0.53), (0.58, 0.53))


def circle(x, y, cx, cy, r):
    return math.hypot(x - cx, y - cy) - r


def smile(x, y):
    # the lower half of a thin ring under the eyes
    ring = abs(circle(x, y, 0.505, 0.575, 0.055)) - 0.012
    return ring if y > 0.575 else 1.0


def pixel(px, py, size):
    x, y = (px + 0.5) / size, (py + 0.5) / size
    alpha = coverage(circle(x, y, 0.5, 0.5, 0.48), size)
    if alpha == 0.0:
        return (0, 0, 0, 0)
    cloud = max(coverage(circle(x, y, *p), size) for p in PUFFS)
    face = max([coverage(circle(x, y, ex, ey, 0.028), size) for ex, ey in EYES] + [coverage(smile(x, y), size)])
    color = [DISC[i] + (CLOUD[i] - DISC[i]) * cloud for i in range(3)]
    color = [color[i] + (INK[i] - color[i]) * face * cloud for i in range(3)]
    return tuple(round(c) for c in color) + (round(alpha * 255),)


def main():
    for name, size in OUTPUTS:
        with open(os.path.join(PUBLIC, name), "wb") as f:
            f.write(png(size, pixel))


if __name__ == "__main__":
    main()
