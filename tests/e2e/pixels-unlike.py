#!/usr/bin/python3
"""Prints how many pixels of two pictures of the same size differ.

Usage: pixels-unlike.py PICTURE PICTURE

Pixels are compared as 8-bit red, green, blue and alpha; two wholly
transparent pixels are alike whatever their colour. Pictures of different
sizes are an error, not a count. Counted here rather than by
ImageMagick's compare, whose metrics print other numbers from version to
version."""

import sys

from PIL import Image


def main():
    first, second = (Image.open(path).convert("RGBA") for path in sys.argv[1:3])
    if first.size != second.size:
        sys.exit(f"the pictures differ in size: {first.size} and {second.size}")
    # Four bytes a pixel, red, green, blue and alpha.
    a, b = first.tobytes(), second.tobytes()
    unlike = sum(1 for i in range(0, len(a), 4) if a[i : i + 4] != b[i : i + 4] and (a[i + 3] or b[i + 3]))
    print(unlike)


if __name__ == "__main__":
    main()
