"""The wait the screen-reading scripts share: screenshots of the X display, in
one process, until the main window's client area shows what is waited for."""
import os
import time

from PIL import ImageGrab


def wait_for_client(corner, size, timeout, last_shot, read):
    """Grabs the display until read(client area) says it shows what is waited for.

    corner and size: the client area's top-left corner on the screen and the
    size to read of it, in device pixels. read takes the client area's image
    and gives (shown, reading). Returns the last (shown, reading); when TIMEOUT
    seconds pass first, keeps the last screenshot as last_shot, if given.
    """
    left, top = corner
    deadline = time.monotonic() + float(timeout)
    while True:
        screen = ImageGrab.grab(xdisplay=os.environ["DISPLAY"]).convert("RGB")
        shown, reading = read(screen.crop((left, top, left + size[0], top + size[1])))
        if shown:
            return True, reading
        if time.monotonic() > deadline:
            if last_shot:
                screen.save(last_shot)
            return False, reading
        time.sleep(0.05)
