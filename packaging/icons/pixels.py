#!/usr/bin/env python3
"""Writes about/program_icon_pixels.cpp: the window icon's sizes as
premultiplied 32-bit ARGB values, the form Qt paints and hands to the window
system, so that the program shows its icon without decoding a PNG.
Reads each size as 8-bit RGBA from standard input, one size after another,
in the order of the sizes given.
Usage: for s in 16 32 48; do convert sovaki-$s.png -depth 8 rgba:-; done |
       pixels.py OUTPUT 16 32 48"""
import sys


def premultiply(r, g, b, a):
    # As Qt premultiplies (qPremultiply): x * a / 255, rounded.
    def scale(x):
        t = x * a
        return (t + (t >> 8) + 0x80) >> 8
    return (a << 24) | (scale(r) << 16) | (scale(g) << 8) | scale(b)


def main():
    output, sizes = sys.argv[1], [int(s) for s in sys.argv[2:]]
    data = sys.stdin.buffer.read()
    lines = ["// Written by packaging/icons/pixels.py from the PNGs beside it"
             " (packaging/icons/render.sh).",
             '#include "about/program_icon_pixels.h"', "",
             "namespace sovaki {", "", "namespace {", ""]
    offset = 0
    for size in sizes:
        count = size * size
        pixels = [premultiply(*data[offset + 4 * i:offset + 4 * i + 4]) for i in range(count)]
        offset += 4 * count
        lines.append(f"constexpr uint32_t kIcon{size}[] = {{")
        for row in range(0, count, 8):
            lines.append("    " + " ".join(f"0x{p:08x}," for p in pixels[row:row + 8]))
        lines += ["};", ""]
    if offset != len(data):
        sys.exit(f"pixels.py: {len(data)} bytes read, {offset} expected")
    lines += ["}  // namespace", "",
              "const std::array<IconPixels, %d> kProgramIconPixels = {{" % len(sizes)]
    lines += [f"    {{{size}, kIcon{size}}}," for size in sizes]
    lines += ["}};", "", "}  // namespace sovaki", ""]
    with open(output, "w", encoding="ascii") as out:
        out.write("\n".join(lines))


main()
