#!/usr/bin/env bash
# Writes the tiny JPEG seeds of fuzz_image_jpeg with ImageMagick: colour, grey, progressive, CMYK.
set -euo pipefail
out="$(dirname "$0")/../corpus/image_jpeg"
mkdir -p "$out"
convert -size 8x8 gradient:red-blue -quality 90 "$out/colour.jpg"
convert -size 16x8 gradient:white-black -colorspace Gray -quality 80 "$out/grey.jpg"
convert -size 16x16 plasma:fractal -seed 1 -interlace JPEG -quality 75 "$out/progressive.jpg"
convert -size 8x8 gradient:cyan-yellow -colorspace CMYK -quality 90 "$out/cmyk.jpg"
convert -size 17x9 xc:green -sampling-factor 2x2 -quality 50 "$out/subsampled.jpg"
