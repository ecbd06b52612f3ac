#!/usr/bin/python3
"""Presses a push button of the program's window over AT-SPI, as a screen
reader's user or an on-screen keyboard does: its first action.

Usage: atspi-press.py CAPTION BUTTON. Exits 1 when no application has a window
of that caption with a push button named BUTTON."""

import sys

import pyatspi
from atspi_walk import walk


def main():
    caption, button = sys.argv[1:3]
    for application in pyatspi.Registry.getDesktop(0):
        if application is None:
            continue
        for window in application:
            if window is None or window.name != caption:
                continue
            for accessible in walk(window):
                if accessible.getRole() == pyatspi.ROLE_PUSH_BUTTON and accessible.name == button:
                    return 0 if accessible.queryAction().doAction(0) else 1
    return 1


sys.exit(main())
