#!/usr/bin/env python3
"""Draws the corvel_pms program icon and writes it as a Windows .ico.

The mark is a rounded blue square with a white "C" around a small building.
The 256 px image is stored as PNG, the small ones as 32-bit bitmaps with an
AND mask, which every icon loader understands. Standard library only.

    python3 make_icon.py [output.ico]
"""
import math
import struct
import sys
import zlib
from pathlib import Path

SIZES = (256, 48, 32, 16)

BLUE_TOP = (0x2F, 0x74, 0xF0)
BLUE_BOTTOM = (0x17, 0x4B, 0xC2)
WHITE = (0xFF, 0xFF, 0xFF)


def _in_rounded_square(u, v, inset, radius):
    lo, hi = inset, 1.0 - inset
    if u < lo or u > hi or v < lo or v > hi:
        return False
    cx = min(max(u, lo + radius), hi - radius)
    cy = min(max(v, lo + radius), hi - radius)
    return (u - cx) ** 2 + (v - cy) ** 2 <= radius * radius


def _in_c(u, v):
    outer, inner = 0.34, 0.22
    dx, dy = u - 0.5, v - 0.5
    r = math.hypot(dx, dy)
    mid = (outer + inner) / 2
    half = (outer - inner) / 2
    gap = math.radians(42)  # opening to the right
    angle = math.atan2(dy, dx)
    if inner <= r <= outer and abs(angle) >= gap:
        return True
    # Round caps at both ends of the opening.
    for a in (gap, -gap):
        ex, ey = 0.5 + mid * math.cos(a), 0.5 + mid * math.sin(a)
        if (u - ex) ** 2 + (v - ey) ** 2 <= half * half:
            return True
    return False


def _in_building(u, v, with_windows):
    left, right, top, bottom = 0.435, 0.565, 0.40, 0.62
    if not (left <= u <= right and top <= v <= bottom):
        return False
    if with_windows:
        # Two columns of three windows, cut out of the facade.
        for col in (0.463, 0.537):
            for row in (0.435, 0.49, 0.545):
                if abs(u - col) <= 0.014 and abs(v - row) <= 0.017:
                    return False
    return True


def _sample(u, v, size):
    """Straight RGBA of one sub-pixel sample."""
    if not _in_rounded_square(u, v, 0.03, 0.2):
        return (0, 0, 0, 0)
    t = v
    blue = tuple(round(a + (b - a) * t) for a, b in zip(BLUE_TOP, BLUE_BOTTOM))
    if _in_c(u, v) or (size >= 32 and _in_building(u, v, size >= 48)):
        return WHITE + (255,)
    return blue + (255,)


def render(size, oversample=4):
    """Rows of (r, g, b, a), top row first."""
    rows = []
    n = oversample
    for y in range(size):
        row = []
        for x in range(size):
            acc = [0, 0, 0, 0]
            for sy in range(n):
                for sx in range(n):
                    u = (x + (sx + 0.5) / n) / size
                    v = (y + (sy + 0.5) / n) / size
                    r, g, b, a = _sample(u, v, size)
                    acc[0] += r * a
                    acc[1] += g * a
                    acc[2] += b * a
                    acc[3] += a
            alpha = acc[3] / (n * n)
            if acc[3] == 0:
                row.append((0, 0, 0, 0))
            else:
                row.append(tuple(round(c / acc[3]) for c in acc[:3]) + (round(alpha),))
        rows.append(row)
    return rows


def png_bytes(rows):
    size = len(rows)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    raw = b"".join(b"\x00" + bytes(c for px in row for c in px) for row in rows)
    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def dib_bytes(rows):
    size = len(rows)
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    color = b"".join(bytes((b, g, r, a)) for row in reversed(rows) for (r, g, b, a) in row)
    stride = ((size + 31) // 32) * 4
    mask = bytearray()
    for row in reversed(rows):
        line = bytearray(stride)
        for x, px in enumerate(row):
            if px[3] == 0:
                line[x // 8] |= 0x80 >> (x % 8)
        mask += line
    return header + color + bytes(mask)


def ico_bytes(images):
    """images: list of (size, encoded image bytes)."""
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    entries, blobs = b"", b""
    for size, data in images:
        dim = 0 if size >= 256 else size
        entries += struct.pack("<BBBBHHII", dim, dim, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
        blobs += data
    return out + entries + blobs


def main():
    target = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).with_name("app_icon.ico")
    images = []
    for size in SIZES:
        rows = render(size, oversample=3 if size >= 256 else 6)
        images.append((size, png_bytes(rows) if size >= 256 else dib_bytes(rows)))
    target.write_bytes(ico_bytes(images))


if __name__ == "__main__":
    main()
