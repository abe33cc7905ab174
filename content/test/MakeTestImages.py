#!/usr/bin/env python3
"""Writes the small PNG images of the renderer's test scene (run once; the PNGs are committed).
Each image is asymmetric or has distinct corners, so that a wrong rotation, flip or slice shows."""
import struct
import zlib


def png(path, w, h, pixel):
    rows = b"".join(b"\x00" + b"".join(bytes(pixel(x, y)) for x in range(w)) for y in range(h))
    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
                + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


def panel(x, y):
    # 48 x 48, a 12-pixel border: red corners, blue edges, a pale middle.
    edge_x = x < 12 or x >= 36
    edge_y = y < 12 or y >= 36
    if edge_x and edge_y:
        return (200, 40, 40, 255)
    if edge_x or edge_y:
        return (40, 60, 200, 255)
    return (230, 230, 240, 255)


def arrow(x, y):
    # 64 x 32: a green shaft pointing right with a yellow head, transparent around; the top half is darker.
    if x >= 44 and abs(y - 16) <= (64 - x) * 16 // 20:
        return (250, 210, 30, 255)
    if x < 44 and 10 <= y < 22:
        return (30, 150 if y < 16 else 210, 60, 255)
    return (0, 0, 0, 0)


def picture(x, y):
    # 128 x 96: a gradient under a checker, the kind of picture a level shows.
    check = ((x // 16) + (y // 16)) % 2
    return (x * 2, y * 2 + 40, 160 + 60 * check, 255)


png("panel.png", 48, 48, panel)
png("arrow.png", 64, 32, arrow)
png("picture.png", 128, 96, picture)
