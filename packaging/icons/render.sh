#!/usr/bin/env bash
# Renders the icon's PNG sizes from its SVG source (needs rsvg-convert,
# Debian package librsvg2-bin), gathers them into the Windows icon file
# (needs ImageMagick's convert; without the date chunks the file is the same
# on every run), and writes the window icon's sizes as pixels for the
# program (pixels.py, with convert). The PNGs, the .ico and the pixels are
# kept in the tree so that a build needs no SVG renderer.
set -euo pipefail
cd "$(dirname "$0")"
for size in 16 32 48 64 128 256; do
  rsvg-convert -w "$size" -h "$size" sovaki.svg -o "sovaki-$size.png"
done
convert sovaki-{16,32,48,64,128,256}.png -define png:exclude-chunk=date,time sovaki.ico
for size in 16 32 48; do convert "sovaki-$size.png" -depth 8 rgba:-; done |
  python3 pixels.py ../../about/program_icon_pixels.cpp 16 32 48
