#!/usr/bin/env python3
"""Writes the tiny DDS seeds of fuzz_image_dds: each uncompressed layout and each DXT block format."""
import os
import struct

OUT = os.path.join(os.path.dirname(__file__), "..", "corpus", "image_dds")

RGB, ALPHAPIXELS, ALPHA, FOURCC, LUMINANCE = 0x40, 0x1, 0x2, 0x4, 0x20000


def dds(width, height, pf_flags, fourcc, bits, masks, data, caps2=0, mips=0):
    header = struct.pack("<4sIIIIIII44x", b"DDS ", 124, 0x1007, height, width, 0, 0, mips)
    header += struct.pack("<II4sIIIII", 32, pf_flags, fourcc, bits, *masks)
    header += struct.pack("<IIIII", 0x1000, caps2, 0, 0, 0)
    return header + data


def write(name, data):
    with open(os.path.join(OUT, name), "wb") as f:
        f.write(data)


def main():
    os.makedirs(OUT, exist_ok=True)
    layouts = {
        "a8r8g8b8": (RGB | ALPHAPIXELS, 32, (0xFF0000, 0xFF00, 0xFF, 0xFF000000)),
        "x8r8g8b8": (RGB, 32, (0xFF0000, 0xFF00, 0xFF, 0)),
        "a8b8g8r8": (RGB | ALPHAPIXELS, 32, (0xFF, 0xFF00, 0xFF0000, 0xFF000000)),
        "r8g8b8": (RGB, 24, (0xFF0000, 0xFF00, 0xFF, 0)),
        "r5g6b5": (RGB, 16, (0xF800, 0x7E0, 0x1F, 0)),
        "a1r5g5b5": (RGB | ALPHAPIXELS, 16, (0x7C00, 0x3E0, 0x1F, 0x8000)),
        "a4r4g4b4": (RGB | ALPHAPIXELS, 16, (0xF00, 0xF0, 0xF, 0xF000)),
        "l8": (LUMINANCE, 8, (0xFF, 0, 0, 0)),
        "a8l8": (LUMINANCE | ALPHAPIXELS, 16, (0xFF, 0, 0, 0xFF00)),
        "a8": (ALPHA, 8, (0, 0, 0, 0xFF)),
    }
    for name, (flags, bits, masks) in layouts.items():
        data = bytes((i * 37) & 0xFF for i in range(3 * 2 * bits // 8))
        write(name + ".dds", dds(3, 2, flags, b"\0\0\0\0", bits, masks, data))
    colour = struct.pack("<HHI", 0xF800, 0x001F, 0xE4E4E4E4)
    three_colour = struct.pack("<HHI", 0x001F, 0xF800, 0xE4E4E4E4)
    write("dxt1.dds", dds(4, 4, FOURCC, b"DXT1", 0, (0, 0, 0, 0), colour))
    write("dxt1_alpha.dds", dds(5, 3, FOURCC, b"DXT1", 0, (0, 0, 0, 0), three_colour + colour))
    write("dxt3.dds", dds(4, 4, FOURCC, b"DXT3", 0, (0, 0, 0, 0), bytes(range(0, 256, 32)) + colour))
    write("dxt5.dds", dds(4, 4, FOURCC, b"DXT5", 0, (0, 0, 0, 0), bytes([255, 0, 0x88, 0xC6, 0xFA, 0x88, 0xC6, 0xFA]) + colour))
    write("mips.dds", dds(2, 2, RGB, b"\0\0\0\0", 32, (0xFF0000, 0xFF00, 0xFF, 0), bytes(20), mips=2))


if __name__ == "__main__":
    main()
