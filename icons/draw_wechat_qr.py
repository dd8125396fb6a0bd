#!/usr/bin/env python3
"""Draws the site footer's placeholder WeChat QR picture (a fixed pattern that encodes nothing)
into web/public/images/wx.svg. Run from the repository root."""
import random

random.seed(7)
N, CELL = 21, 6
SIZE = N * CELL
rects = []


def square(x, y, cells, fill):
    rects.append(f'<rect x="{x * CELL}" y="{y * CELL}" width="{cells * CELL}" height="{cells * CELL}" fill="{fill}"/>')


for y in range(N):
    for x in range(N):
        if (x < 8 and y < 8) or (x > 12 and y < 8) or (x < 8 and y > 12):
            continue
        if random.random() < 0.45:
            square(x, y, 1, '#1f1d2b')
for fx, fy in ((0, 0), (14, 0), (0, 14)):
    square(fx, fy, 7, '#1f1d2b')
    square(fx + 1, fy + 1, 5, '#fff')
    square(fx + 2, fy + 2, 3, '#1f1d2b')

with open('web/public/images/wx.svg', 'w') as out:
    out.write(f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="-6 -6 {SIZE + 12} {SIZE + 12}" width="144" height="144">'
              f'<rect x="-6" y="-6" width="{SIZE + 12}" height="{SIZE + 12}" fill="#fff"/>{"".join(rects)}</svg>\n')
