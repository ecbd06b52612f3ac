#!/usr/bin/python3
"""Prints what a screen reader finds in the program's window over AT-SPI, one
accessible object a line: ROLE<TAB>STATE<TAB>NAME<TAB>DESCRIPTION, where ROLE
is the name of the role's number in pyatspi's table ("push button", "frame",
"label", "image"), STATE is "showing" or "hidden", and line breaks in texts
are written as "\\n". The role's number is the same on every version of
at-spi2-core; its name there is not (2.56 calls a push button "button").

Usage: atspi-tree.py CAPTION. Exits 1 when no application has a window of
that caption."""

import sys

import pyatspi
from atspi_walk import walk


def escaped(text):
    return (text or "").replace("\\", "\\\\").replace("\n", "\\n").replace("\t", "\\t")


def role(accessible):
    return str(pyatspi.Role(int(accessible.getRole()))).removeprefix("ROLE_").lower().replace("_", " ")


def main():
    caption = sys.argv[1]
    desktop = pyatspi.Registry.getDesktop(0)
    for application in desktop:
        if application is None:
            continue
        for window in application:
            if window is not None and window.name == caption:
                for accessible in walk(window):
                    showing = accessible.getState().contains(pyatspi.STATE_SHOWING)
                    print("\t".join([role(accessible), "showing" if showing else "hidden",
                                     escaped(accessible.name), escaped(accessible.description)]))
                return 0
    return 1


sys.exit(main())
