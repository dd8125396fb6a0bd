#!/usr/bin/env python3
"""Draws the product icon and writes the five bundle icons beside this script.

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


def png(size, draw=pixel):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    raw = b"".join(b"\x00" + row for row in rgba(size, draw))
    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)  # 8-bit RGBA, not interlaced
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9))
            + chunk(b"IEND", b""))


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
    for name, data in files.items():
        with open(os.path.join(HERE, name), "wb") as out:
            out.write(data)
        print(f"{name}: {len(data)} bytes")


if __name__ == "__main__":
    main()
