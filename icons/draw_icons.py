#!/usr/bin/env python3
"""Draws the product icon and the wordmark; writes the five bundle icons beside this script and the site's
icon, favicon and wordmark into web/public.

The mark: a rounded square shading from teal to indigo, with a white clock face whose hands
point to twelve and four. Shapes are signed distance fields, so every size is drawn, not scaled.
Standard library only; run `python3 icons/draw_icons.py` after changing the drawing.
"""
import math
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))

TEAL = (20, 168, 154)
INDIGO = (67, 56, 202)
WHITE = (255, 255, 255)
CORNER = 0.225  # corner radius, as a share of the side

RING_RADIUS = 0.27
STROKE = 0.078
HANDS = ((0.5, 0.5, 0.5, 0.305), (0.5, 0.5, 0.632, 0.575))  # minute hand up, hour hand to the lower right


def rounded_square(x, y):
    qx = abs(x - 0.5) - (0.5 - CORNER)
    qy = abs(y - 0.5) - (0.5 - CORNER)
    outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
    return outside + min(max(qx, qy), 0.0) - CORNER


def ring(x, y):
    return abs(math.hypot(x - 0.5, y - 0.5) - RING_RADIUS) - STROKE / 2


def capsule(x, y, ax, ay, bx, by):
    px, py, dx, dy = x - ax, y - ay, bx - ax, by - ay
    t = max(0.0, min(1.0, (px * dx + py * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - t * dx, py - t * dy) - STROKE / 2


def coverage(distance, size):
    return max(0.0, min(1.0, 0.5 - distance * size))


def pixel(px, py, size):
    x, y = (px + 0.5) / size, (py + 0.5) / size
    alpha = coverage(rounded_square(x, y), size)
    if alpha == 0.0:
        return (0, 0, 0, 0)
    t = (x + y) / 2
    base = [TEAL[i] + (INDIGO[i] - TEAL[i]) * t for i in range(3)]
    mark = max([coverage(ring(x, y), size)] + [coverage(capsule(x, y, *h), size) for h in HANDS])
    color = [base[i] + (WHITE[i] - base[i]) * mark for i in range(3)]
    return tuple(round(c) for c in color) + (round(alpha * 255),)


def rgba(size, draw=pixel):
    rows = []
    for py in range(size):
        rows.append(b"".join(bytes(draw(px, py, size)) for px in range(size)))
    return rows


def encode_png(width, height, rows):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    raw = b"".join(b"\x00" + row for row in rows)
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)  # 8-bit RGBA, not interlaced
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9))
            + chunk(b"IEND", b""))


def png(size, draw=pixel):
    return encode_png(size, size, rgba(size, draw))


# The wordmark: the icon, then "velquora" in round geometric letters of one stroke, shaded like the icon.
# Pixel units on a 1200 x 234 canvas: x-height from 70 to 170, bowls of radius 50 around y = 120.
WORD_W, WORD_H = 1200, 234
PEN = 11.0  # half the stroke
BOWL = 50.0
TOP, MID, BASE = 70.0, 120.0, 170.0


def seg(ax, ay, bx, by):
    def d(x, y):
        px, py, dx, dy = x - ax, y - ay, bx - ax, by - ay
        t = max(0.0, min(1.0, (px * dx + py * dy) / (dx * dx + dy * dy)))
        return math.hypot(px - t * dx, py - t * dy) - PEN
    return d


def arc(cx, keep=lambda a: True):
    """A bowl around (cx, MID); keep(angle in degrees, 0 = right, 90 = down) chooses its part."""
    def d(x, y):
        angle = math.degrees(math.atan2(y - MID, x - cx)) % 360
        if keep(angle):
            return abs(math.hypot(x - cx, y - MID) - BOWL) - PEN
        ends = [a for a in range(0, 360, 3) if keep(a)]
        return min(math.hypot(x - cx - BOWL * math.cos(math.radians(a)), y - MID - BOWL * math.sin(math.radians(a)))
                   for a in ends) - PEN if ends else 1e9
    return d


def letters(x):
    shapes = []
    def advance(width, parts):
        nonlocal x
        shapes.extend(parts(x))
        x += width + 34
    advance(96, lambda x: [seg(x, TOP, x + 48, BASE), seg(x + 48, BASE, x + 96, TOP)])  # v
    advance(100, lambda x: [arc(x + 50, lambda a: not 8 < a < 50), seg(x, MID, x + 100, MID)])  # e
    advance(0, lambda x: [seg(x, 28, x, BASE)])  # l
    advance(100, lambda x: [arc(x + 50), seg(x + 100, TOP, x + 100, 214)])  # q
    advance(100, lambda x: [seg(x, TOP, x, MID), arc(x + 50, lambda a: a <= 180), seg(x + 100, TOP, x + 100, BASE)])  # u
    advance(100, lambda x: [arc(x + 50)])  # o
    advance(40, lambda x: [seg(x, TOP, x, BASE), arc(x + 50, lambda a: 180 <= a <= 262)])  # r
    advance(100, lambda x: [arc(x + 50), seg(x + 100, TOP, x + 100, BASE)])  # a
    return shapes


def wordmark_rows():
    mark = 190
    offset = (WORD_H - mark) / 2
    shapes = letters(offset + mark + 50)
    rows = []
    for py in range(WORD_H):
        row = bytearray()
        for px in range(WORD_W):
            if px < offset + mark + 1:
                ix, iy = px - offset, py - offset
                inside = 0 <= ix < mark and 0 <= iy < mark
                row += bytes(pixel(ix, iy, mark)) if inside else bytes(4)
                continue
            x, y = px + 0.5, py + 0.5
            alpha = max(0.0, min(1.0, 0.5 - min(shape(x, y) for shape in shapes)))
            t = min(1.0, max(0.0, (x - 250) / 950))
            color = [round(TEAL[i] + (INDIGO[i] - TEAL[i]) * t) for i in range(3)]
            row += bytes(color + [round(alpha * 255)]) if alpha > 0 else bytes(4)
        rows.append(bytes(row))
    return rows


def ico(images):
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    body = b""
    for size, data in images:
        side = 0 if size >= 256 else size
        out += struct.pack("<BBBBHHII", side, side, 0, 0, 1, 32, len(data), offset + len(body))
        body += data
    return out + body


def icns(entries):
    body = b"".join(kind + struct.pack(">I", len(data) + 8) + data for kind, data in entries)
    return b"icns" + struct.pack(">I", len(body) + 8) + body


def main():
    pngs = {size: png(size) for size in (16, 24, 32, 48, 64, 128, 256, 512)}
    files = {
        "32x32.png": pngs[32],
        "128x128.png": pngs[128],
        "128x128@2x.png": pngs[256],
        "icon.ico": ico([(s, pngs[s]) for s in (16, 24, 32, 48, 64, 256)]),
        "icon.icns": icns([(b"icp4", pngs[16]), (b"icp5", pngs[32]), (b"icp6", pngs[64]), (b"ic07", pngs[128]),
                           (b"ic08", pngs[256]), (b"ic09", pngs[512]), (b"ic11", pngs[32]), (b"ic12", pngs[64]),
                           (b"ic13", pngs[256]), (b"ic14", pngs[512])]),
    }
    public = os.path.join(HERE, "..", "web", "public")
    files[os.path.join(public, "favicon.ico")] = ico([(s, pngs[s]) for s in (16, 32, 48)])
    files[os.path.join(public, "velquora-icon.png")] = pngs[256]
    files[os.path.join(public, "velquora-logo.png")] = encode_png(WORD_W, WORD_H, wordmark_rows())
    for name, data in files.items():
        with open(os.path.join(HERE, name), "wb") as out:
            out.write(data)
        print(f"{os.path.relpath(os.path.join(HERE, name), HERE)}: {len(data)} bytes")


if __name__ == "__main__":
    main()
