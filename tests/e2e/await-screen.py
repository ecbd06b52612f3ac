#!/usr/bin/python3
"""Waits until the main window's screen shows a state, taking screenshots of
the display in this one process (the session tests take hundreds).

usage: await-screen.py CLIENT_X CLIENT_Y STATE TITLE_BMP TIMEOUT [LAST_SHOT]
STATE: "start", the band aqua and the title picture shown, or "fortune", the
band yellow and the title picture covered by another over more than half its
pixels. The band is the four pixels between the panel's bevel and the picture:
client x 6..9 down y 6..213, y 6..9 and y 210..213 across x 6..285 (its right
side is left out: a fortune's long text brings up a scroll bar over it).
Exits 0 once the state is shown, 1 after TIMEOUT seconds, keeping the last
screenshot as LAST_SHOT if given.
"""
import sys

from PIL import Image, ImageChops

from screen_wait import wait_for_client

AQUA, YELLOW = (0, 255, 255), (255, 255, 0)
PICTURE = (10, 10, 290, 210)
BAND = ((6, 6, 10, 214), (6, 6, 286, 10), (6, 210, 286, 214))


def band_colours(client):
    colours = set()
    for box in BAND:
        colours.update(colour for _, colour in client.crop(box).getcolors(box_area(box)))
    return colours


def box_area(box):
    return (box[2] - box[0]) * (box[3] - box[1])


def pixels_unlike(client, title):
    difference = ImageChops.difference(client.crop(PICTURE), title).convert("L")
    return sum(count for count, value in difference.getcolors(box_area(PICTURE)) if value)


def shown(client, state, title):
    if state == "start":
        return band_colours(client) == {AQUA} and pixels_unlike(client, title) == 0
    return band_colours(client) == {YELLOW} and pixels_unlike(client, title) > box_area(PICTURE) // 2


def main(client_x, client_y, state, title_path, timeout, last_shot=None):
    if state not in ("start", "fortune"):
        sys.exit(__doc__)
    title = Image.open(title_path).convert("RGB")
    shown_in_time, client = wait_for_client(
        (int(client_x), int(client_y)), (300, 331), timeout, last_shot,
        lambda client: (shown(client, state, title), client),
    )
    if shown_in_time:
        return 0
    print(f"the screen did not show the {state} state within {timeout}s: "
          f"band {sorted(band_colours(client))}, {pixels_unlike(client, title)} pixels "
          f"unlike the title picture", file=sys.stderr)
    return 1


if __name__ == "__main__":
    if len(sys.argv) not in (6, 7):
        sys.exit(__doc__)
    sys.exit(main(*sys.argv[1:]))
