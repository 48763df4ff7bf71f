#!/usr/bin/env python3
"""Writes the tiny PNG seeds of fuzz_image_png: each colour type, low and 16-bit depths, tRNS, interlace."""
import os
import struct
import zlib

OUT = os.path.join(os.path.dirname(__file__), "..", "corpus", "image_png")


def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def png(width, height, depth, colour, rows, extra=b"", interlace=0):
    raw = b"".join(b"\0" + row for row in rows)
    ihdr = struct.pack(">IIBBBBB", width, height, depth, colour, 0, 0, interlace)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr) + extra + chunk(b"IDAT", zlib.compress(raw)) +
            chunk(b"IEND", b""))


def write(name, data):
    with open(os.path.join(OUT, name), "wb") as f:
        f.write(data)


def main():
    os.makedirs(OUT, exist_ok=True)
    write("rgba.png", png(2, 2, 8, 6, [bytes(range(8)), bytes(range(8, 16))]))
    write("rgb16.png", png(1, 2, 16, 2, [bytes(range(6)), bytes(range(6, 12))]))
    write("grey1.png", png(8, 1, 1, 0, [bytes([0xA5])]))
    write("grey_key.png", png(2, 1, 8, 0, [bytes([7, 8])], extra=chunk(b"tRNS", struct.pack(">H", 7))))
    write("grey_alpha.png", png(1, 1, 8, 4, [bytes([9, 10])]))
    plte = chunk(b"PLTE", bytes([255, 0, 0, 0, 255, 0, 0, 0, 255]))
    write("palette_trns.png", png(3, 1, 8, 3, [bytes([0, 1, 2])], extra=plte + chunk(b"tRNS", bytes([0, 128]))))
    write("palette2.png", png(4, 1, 2, 3, [bytes([0x1B])], extra=plte))
    # A 1×1 interlaced image holds only the first of the seven passes.
    write("interlaced.png", png(1, 1, 8, 0, [bytes([200])], interlace=1))


if __name__ == "__main__":
    main()
