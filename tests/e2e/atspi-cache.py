#!/usr/bin/python3
"""Keeps what a caching screen reader keeps of the program's window over
AT-SPI: every object's name, its showing and visible states and, where it has
one, its text; read once, then kept up only from the events the program sends.

Usage: atspi-cache.py CAPTION READY STOP. Fills the cache from the window of
that caption, creates the file READY once it listens, follows the events until
the file STOP exists, then reads the whole tree afresh and prints, one a line,
every object whose kept values differ from the fresh ones. Exits 1 if any
does, 2 when no window has the caption."""

import os
import sys

import pyatspi
from gi.repository import GLib

STATES = {"showing": pyatspi.STATE_SHOWING, "visible": pyatspi.STATE_VISIBLE}
EVENTS = ["object:property-change:accessible-name", "object:state-changed:showing",
          "object:state-changed:visible", "object:text-changed:insert", "object:text-changed:delete"]


def walk(accessible, path="0"):
    yield path, accessible
    for index in range(accessible.childCount):
        child = accessible.getChildAtIndex(index)
        if child is not None:
            yield from walk(child, "%s.%d" % (path, index))


def text_of(accessible):
    try:
        text = accessible.queryText()
    except NotImplementedError:
        return None
    return text.getText(0, -1)


def fresh(accessible):
    """What the object says now, past any cache of the AT-SPI library."""
    accessible.clearCache()
    states = accessible.getState()
    values = {"name": accessible.name or ""}
    values.update({name: states.contains(state) for name, state in STATES.items()})
    text = text_of(accessible)
    if text is not None:
        values["text"] = text
    return values


def find_window(caption):
    for application in pyatspi.Registry.getDesktop(0):
        if application is None:
            continue
        for window in application:
            if window is not None and window.name == caption:
                return window
    return None


def main():
    caption, ready, stop = sys.argv[1:4]
    window = find_window(caption)
    if window is None:
        return 2
    objects = {hash(accessible): (path, accessible) for path, accessible in walk(window)}
    kept = {key: fresh(accessible) for key, (path, accessible) in objects.items()}
    unknown = []

    def follow(event):
        values = kept.get(hash(event.source))
        if values is None:
            unknown.append(event.type)
            return
        kind = str(event.type)
        if kind.startswith("object:property-change:accessible-name"):
            values["name"] = event.any_data or ""
        elif kind.startswith("object:state-changed:"):
            values[kind.split(":")[2]] = bool(event.detail1)
        elif "text" in values and kind.startswith("object:text-changed:insert"):
            text = values["text"]
            values["text"] = text[:event.detail1] + event.any_data + text[event.detail1:]
        elif "text" in values and kind.startswith("object:text-changed:delete"):
            text = values["text"]
            values["text"] = text[:event.detail1] + text[event.detail1 + event.detail2:]

    pyatspi.Registry.registerEventListener(follow, *EVENTS)

    # The program learns of the new listener over the bus; give it a moment.
    def listening():
        open(ready, "w").close()
        return False

    def stopped():
        if not os.path.exists(stop):
            return True
        pyatspi.Registry.stop()
        return False

    GLib.timeout_add(1000, listening)
    GLib.timeout_add(100, stopped)
    pyatspi.Registry.start()

    differing = 0
    for key, (path, accessible) in sorted(objects.items(), key=lambda item: item[1][0]):
        now = fresh(accessible)
        if now != kept[key]:
            differing += 1
            print("%s %s: kept %r, now %r" % (path, accessible.getRoleName(), kept[key], now))
    if unknown:
        print("events from objects not in the tree: %s" % ", ".join(sorted(set(unknown))))
    return 1 if differing else 0


sys.exit(main())
