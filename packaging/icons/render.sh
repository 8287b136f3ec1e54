#!/usr/bin/env bash
# Renders the icon's PNG sizes from its SVG source (needs rsvg-convert,
# Debian package librsvg2-bin). The PNGs are kept in the tree so that a
# build needs no SVG renderer.
set -euo pipefail
cd "$(dirname "$0")"
for size in 16 32 48 64 128 256; do
  rsvg-convert -w "$size" -h "$size" sovaki.svg -o "sovaki-$size.png"
done
