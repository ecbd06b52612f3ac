#!/usr/bin/env python3
"""Reads the title bar of the program's window from a compositor's screenshot.

Usage: wayland-title-bar.py SCREENSHOT RATIO

The window is found by its aqua band, the four pixels round the title picture,
which lie 6 pixels inside the client area. Above the client area stands a title
bar 30 pixels high in a frame 3 pixels wide (times RATIO). The script prints
the marks drawn in the bar's last 75 pixels, where the boxes are, one per line
as "box LEFT-RIGHT" in the bar's own pixels, and whether the caption and the
icon are drawn, and "caption darkest LUMA", the darkest pixel of the caption's
middle part; it fails unless the boxes are exactly minimise and close.
"""

import sys

from PIL import Image

AQUA = (0, 255, 255)
BAND_INSET, BAND_WIDTH = 6, 288
TITLE_HEIGHT, EDGE, CLIENT_WIDTH = 30, 3, 300
BOXES_WIDTH, BOX_TOP, BOX_BOTTOM = 75, 6, 24
# How much darker than the bar a pixel is to count as drawn: the inactive
# ink is a light grey.
INK_CONTRAST = 25


def luma(pixel):
    r, g, b = pixel[:3]
    return (299 * r + 587 * g + 114 * b) // 1000


def band_top_left(image, ratio):
    """The first row holding a run of aqua as wide as the band, and where it starts."""
    pixels = image.load()
    wanted = BAND_WIDTH * ratio
    for y in range(image.height):
        run = 0
        for x in range(image.width):
            run = run + 1 if pixels[x, y][:3] == AQUA else 0
            if run == wanted:
                return x - wanted + 1, y
    sys.exit("no aqua band in the screenshot")


def ink_columns(image, left, right, top, bottom, background):
    pixels = image.load()
    return [
        x
        for x in range(left, right)
        if any(luma(pixels[x, y]) < background - INK_CONTRAST for y in range(top, bottom))
    ]


def runs(columns):
    """Neighbouring columns joined into (first, last) marks."""
    marks = []
    for x in columns:
        if marks and x == marks[-1][1] + 1:
            marks[-1][1] = x
        else:
            marks.append([x, x])
    return marks


def main():
    image = Image.open(sys.argv[1]).convert("RGB")
    ratio = int(sys.argv[2])
    band_left, band_top = band_top_left(image, ratio)
    left = band_left - (BAND_INSET + EDGE) * ratio
    top = band_top - (BAND_INSET + TITLE_HEIGHT) * ratio
    width = (CLIENT_WIDTH + 2 * EDGE) * ratio
    if left < 0 or top < 0 or left + width > image.width:
        sys.exit(f"the window at {left},{top} does not lie wholly on the screen")
    background = luma(image.getpixel((left + EDGE * ratio, top + EDGE * ratio)))

    boxes_left = left + width - BOXES_WIDTH * ratio
    ink = ink_columns(
        image, boxes_left, left + width, top + BOX_TOP * ratio, top + BOX_BOTTOM * ratio, background
    )
    boxes = runs(ink)
    for first, last in boxes:
        print(f"box {first - left}-{last - left}")
    caption = ink_columns(
        image, left + 100 * ratio, left + width - 100 * ratio, top, top + TITLE_HEIGHT * ratio, background
    )
    print(f"caption {'drawn' if caption else 'missing'}")
    darkest = min(
        luma(image.getpixel((x, y)))
        for x in range(left + 100 * ratio, left + width - 100 * ratio)
        for y in range(top, top + TITLE_HEIGHT * ratio)
    )
    print(f"caption darkest {darkest}")
    icon = ink_columns(image, left + 8 * ratio, left + 30 * ratio, top + 4 * ratio, top + 26 * ratio, background)
    print(f"icon {'drawn' if icon else 'missing'}")

    if len(boxes) != 2:
        sys.exit(f"{len(boxes)} boxes in the title bar, where minimise and close are 2")
    if not caption or not icon:
        sys.exit("the title bar lacks its caption or its icon")


if __name__ == "__main__":
    main()
