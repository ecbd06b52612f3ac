#!/usr/bin/env python3
"""Writes the program's icon as an RGBA PNG for the desktop's icon theme.

The icon file holds one 8-bit image with a 256-entry colour table and an AND
mask; the pixels set in the mask become fully transparent.  The 32 x 32
drawing is pixel art, so the larger sizes software centres list (64 x 64,
128 x 128) repeat each pixel as a square rather than blur it.  Standard
library only, so any python3 reproduces the theme icons byte for byte:

    python3 scripts/make_icon_png.py assets/icon.ico assets/icon.png
    python3 scripts/make_icon_png.py assets/icon.ico assets/icon-64.png 64
    python3 scripts/make_icon_png.py assets/icon.ico assets/icon-128.png 128
"""

import struct
import sys
import zlib


def icon_rgba(data):
    """The icon's rows, top row first, as lists of (r, g, b, a)."""
    reserved, kind, count = struct.unpack_from("<HHH", data, 0)
    if reserved != 0 or kind != 1 or count != 1:
        sys.exit("expected an icon file with one image")
    size, position = struct.unpack_from("<II", data, 14)
    image = data[position:position + size]
    (header_size, width, double_height, _planes, bits, compression,
     _image_size, _xppm, _yppm, colours, _important) = struct.unpack_from("<IiiHHIIiiII", image, 0)
    height = double_height // 2
    if bits != 8 or compression != 0:
        sys.exit("expected an uncompressed 8-bit icon image")
    colours = colours or 256
    table_at = header_size
    table = [struct.unpack_from("<BBBx", image, table_at + 4 * i) for i in range(colours)]
    pixels_at = table_at + 4 * colours
    colour_row = (width + 3) // 4 * 4
    mask_at = pixels_at + colour_row * height
    mask_row = (width + 31) // 32 * 4
    rows = []
    for y in range(height):
        stored = height - 1 - y  # rows are stored bottom row first
        row = []
        for x in range(width):
            blue, green, red = table[image[pixels_at + stored * colour_row + x]]
            masked = image[mask_at + stored * mask_row + x // 8] & (0x80 >> (x % 8))
            row.append((red, green, blue, 0 if masked else 255))
        rows.append(row)
    return width, height, rows


def png(width, height, rows):
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    raw = b"".join(b"\0" + bytes(value for pixel in row for value in pixel) for row in rows)
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)  # 8-bit RGBA, no interlace
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9))
            + chunk(b"IEND", b""))


def enlarged(rows, factor):
    """Each pixel as a FACTOR x FACTOR square."""
    return [[pixel for pixel in row for _ in range(factor)] for row in rows for _ in range(factor)]


def main():
    if len(sys.argv) not in (3, 4):
        sys.exit("usage: make_icon_png.py ICON.ico OUT.png [SIZE]")
    with open(sys.argv[1], "rb") as source:
        width, height, rows = icon_rgba(source.read())
    size = int(sys.argv[3]) if len(sys.argv) == 4 else width
    if size % width or width != height:
        sys.exit(f"SIZE must be a whole multiple of the {width} x {height} icon")
    factor = size // width
    with open(sys.argv[2], "wb") as out:
        out.write(png(size, size, enlarged(rows, factor)))


if __name__ == "__main__":
    main()
