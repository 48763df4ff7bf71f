#!/usr/bin/env python3
"""Writes the tiny BMP seeds of fuzz_image_bmp: 24 and 32 bits, palettes, bit fields, both row orders."""
import os
import struct

OUT = os.path.join(os.path.dirname(__file__), "..", "corpus", "image_bmp")


def bmp(width, height, bits, rows, compression=0, extra=b"", colours=0):
    pixels = b""
    for row in rows:
        pixels += row + bytes(-len(row) % 4)
    offset = 14 + 40 + len(extra)
    header = struct.pack("<2sIII", b"BM", offset + len(pixels), 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, bits, compression, len(pixels), 2835, 2835,
                       colours, 0)
    return header + info + extra + pixels


def write(name, data):
    with open(os.path.join(OUT, name), "wb") as f:
        f.write(data)


def main():
    os.makedirs(OUT, exist_ok=True)
    write("rgb24.bmp", bmp(3, 2, 24, [bytes(range(9)), bytes(range(9, 18))]))
    write("rgb32_top_down.bmp", bmp(2, -2, 32, [bytes(range(8)), bytes(range(8, 16))]))
    palette = struct.pack("<4I", 0x000000, 0xFF0000, 0x00FF00, 0x0000FF)
    write("pal8.bmp", bmp(4, 1, 8, [bytes([0, 1, 2, 3])], extra=palette, colours=4))
    write("pal4.bmp", bmp(4, 2, 4, [bytes([0x01, 0x23]), bytes([0x32, 0x10])], extra=palette, colours=4))
    write("pal1.bmp", bmp(8, 1, 1, [bytes([0xA5])], extra=palette[:8], colours=2))
    write("bitfields565.bmp", bmp(2, 1, 16, [bytes([0, 0xF8, 0x1F, 0])], compression=3,
                                  extra=struct.pack("<3I", 0xF800, 0x7E0, 0x1F)))
    write("bitfields32a.bmp", bmp(1, 1, 32, [bytes([1, 2, 3, 4])], compression=6,
                                  extra=struct.pack("<4I", 0xFF0000, 0xFF00, 0xFF, 0xFF000000)))


if __name__ == "__main__":
    main()
