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
    unlike = sum(
        1
        for a, b in zip(first.getdata(), second.getdata())
        if a != b and (a[3] != 0 or b[3] != 0)
    )
    print(unlike)


if __name__ == "__main__":
    main()
