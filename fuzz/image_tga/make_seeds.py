#!/usr/bin/env python3
"""Writes the tiny TGA seeds of fuzz_image_tga: each type and depth, raw and run-length, both origins."""
import os
import struct

OUT = os.path.join(os.path.dirname(__file__), "..", "corpus", "image_tga")


def tga(kind, width, height, bits, descriptor, data, cmap=b"", cmap_bits=0, first=0):
    entry = (cmap_bits + 7) // 8
    count = len(cmap) // entry if entry else 0
    header = struct.pack("<BBBHHBHHHHBB", 2, 1 if cmap else 0, kind, first, count, cmap_bits, 0, 0,
                         width, height, bits, descriptor)
    return header + b"id" + cmap + data


def write(name, data):
    with open(os.path.join(OUT, name), "wb") as f:
        f.write(data)


def main():
    os.makedirs(OUT, exist_ok=True)
    for bits, desc in ((24, 0), (32, 8), (16, 1), (15, 0x20)):
        px = (bits + 7) // 8
        write(f"true{bits}.tga", tga(2, 3, 2, bits, desc, bytes((i * 29) & 0xFF for i in range(6 * px))))
    write("grey.tga", tga(3, 2, 2, 8, 0x20, bytes([0, 85, 170, 255])))
    write("grey_alpha.tga", tga(3, 2, 1, 16, 0x08, bytes([10, 20, 30, 40])))
    write("mapped.tga", tga(1, 2, 2, 8, 0, bytes([1, 0, 1, 2]), cmap=bytes(range(9)), cmap_bits=24))
    rle = bytes([0x82, 1, 2, 3, 0x02, 4, 5, 6, 7, 8, 9, 10, 11, 12])
    write("rle24.tga", tga(10, 3, 2, 24, 0x20, rle))
    write("rle_grey.tga", tga(11, 4, 1, 8, 0x10, bytes([0x81, 9, 0x01, 7, 8])))
    write("rle_mapped.tga", tga(9, 4, 1, 8, 0, bytes([0x83, 1]), cmap=bytes([0, 0xFC, 0x1F, 0]), cmap_bits=16))


if __name__ == "__main__":
    main()
