#!/usr/bin/python3
"""Waits until the main window, at a device pixel ratio and a form scale, shows
a state, and says what it shows.

usage: scaled-screen.py CLIENT_X CLIENT_Y RATIO N STATE ASSETS TIMEOUT [LAST_SHOT]
CLIENT_X, CLIENT_Y: the client area's top-left corner on the screen, in device
pixels. RATIO: device pixels per logical pixel, a whole number. N: the height of
"0" in the form font, by which the form scaled its 96-dpi layout (12: not at
all). STATE: "start", the band aqua and the title picture shown, or "fortune",
the band yellow and one of the eight fortune pictures shown. ASSETS: the folder
of the built-in pictures.

A picture is shown when the screen's rectangle at its control's corner equals
the picture enlarged RATIO times, each pixel a RATIO x RATIO block, with no
pixel different. A fortune's picture is compared without its right 20 columns:
a fortune's long text brings up a scroll bar over them. The band is measured along the row through the middle of the
picture, from the panel's left edge: a bevel of RATIO device pixels, then the
band up to the picture. Text drawn at the device resolution has strokes that
end within a RATIO x RATIO block; text drawn at one pixel per logical pixel and
enlarged has only blocks of one colour. Once the state is shown, prints "band
WIDTH" (device pixels), "picture NAME" and "mixed blocks COUNT", the blocks of
the text area (label's corner to the etched frame's inner right and bottom
edges) that hold more than one colour, and exits 0; exits 1 after TIMEOUT seconds, keeping
the last screenshot as LAST_SHOT if given.
"""
import os
import sys

from PIL import Image, ImageChops

from screen_wait import wait_for_client

AQUA, YELLOW = (0, 255, 255), (255, 255, 0)
FORTUNES = ("image1.bmp", "image2.bmp", "image3.jpg", "image4.jpg", "image5.jpg", "image6.bmp", "image7.bmp",
            "image8.bmp")


def mul_div(a, b, c):
    """a * b / c rounded to the nearest, halves away from zero (for positive values)."""
    return (a * b + c // 2) // c


def picture_corner(ratio, n):
    """Where the picture controls' top-left corner lies in the client area, in device pixels:
    the panel's left plus the control's, each 5 at the 96-dpi layout."""
    offset = 2 * mul_div(5, n, 12)
    return offset * ratio, offset * ratio


def band(client, ratio, n, colour):
    """The run of the band's colour on the row through the middle of the picture, in device
    pixels, after the panel's bevel."""
    panel_left = mul_div(5, n, 12) * ratio
    _, top = picture_corner(ratio, n)
    row = top + 100 * ratio
    x = panel_left + ratio
    width = 0
    while x + width < client.width and client.getpixel((x + width, row)) == colour:
        width += 1
    return width


def mixed_blocks(client, ratio, n):
    left, top = (mul_div(16, n, 12) * ratio, mul_div(229, n, 12) * ratio)
    right, bottom = (mul_div(292, n, 12) * ratio, mul_div(297, n, 12) * ratio)
    mixed = 0
    for y in range(top, bottom - ratio + 1, ratio):
        for x in range(left, right - ratio + 1, ratio):
            mixed += len(client.crop((x, y, x + ratio, y + ratio)).getcolors(ratio * ratio)) > 1
    return mixed


def pixels_unlike(client, ratio, n, picture, covered):
    left, top = picture_corner(ratio, n)
    enlarged = picture.resize((picture.width * ratio, picture.height * ratio), Image.Resampling.NEAREST)
    enlarged = enlarged.crop((0, 0, enlarged.width - covered * ratio, enlarged.height))
    shown = client.crop((left, top, left + enlarged.width, top + enlarged.height))
    difference = ImageChops.difference(shown, enlarged).convert("L")
    return sum(count for count, value in difference.getcolors(enlarged.width * enlarged.height) if value)


def shown_picture(client, ratio, n, pictures, covered):
    """The picture nearest to what the screen shows, and how many pixels differ from it."""
    counts = {name: pixels_unlike(client, ratio, n, picture, covered) for name, picture in pictures.items()}
    best = min(counts, key=counts.get)
    return best, counts[best]


def main(client_x, client_y, ratio, n, state, assets, timeout, last_shot=None):
    if state not in ("start", "fortune"):
        sys.exit(__doc__)
    ratio, n = int(ratio), int(n)
    names = ("title.bmp",) if state == "start" else FORTUNES
    pictures = {name: Image.open(os.path.join(assets, name)).convert("RGB") for name in names}
    colour = AQUA if state == "start" else YELLOW

    def read(client):
        width = band(client, ratio, n, colour)
        name, unlike = shown_picture(client, ratio, n, pictures, covered=0 if state == "start" else 20)
        return width > 0 and unlike == 0, (client, width, name, unlike)

    side = 400 * ratio * n // 12
    shown_in_time, (client, width, name, unlike) = wait_for_client(
        (int(client_x), int(client_y)), (side, side), timeout, last_shot, read
    )
    if shown_in_time:
        print(f"band {width}")
        print(f"picture {name}")
        print(f"mixed blocks {mixed_blocks(client, ratio, n)}")
        return 0
    print(f"the screen did not show the {state} state within {timeout}s: band of {colour} {width} "
          f"device pixels wide, the nearest picture {name} with {unlike} pixels unlike", file=sys.stderr)
    return 1


if __name__ == "__main__":
    if len(sys.argv) not in (8, 9):
        sys.exit(__doc__)
    sys.exit(main(*sys.argv[1:]))
