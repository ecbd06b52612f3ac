#!/usr/bin/python3
"""A hand on a headless GNOME compositor: moves its pointer and presses keys
through mutter's remote desktop interface on the session bus.

usage: remote-input.py, then one command a line on standard input:
  move DX DY     moves the pointer by DX, DY logical pixels
  key KEYSYM     presses and lets go the key of that X keysym (32 for Space)
Each command is answered with one line, "done" once mutter has taken it, or
"error: ..." Ends at the end of its input.
"""
import sys

from gi.repository import Gio, GLib

SERVICE = "org.gnome.Mutter.RemoteDesktop"


def call(bus, path, interface, method, parameters=None):
    return bus.call_sync(SERVICE, path, f"{SERVICE}{interface}", method, parameters, None,
                         Gio.DBusCallFlags.NONE, -1, None)


def main():
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    # The session lasts as long as this connection to the bus.
    (session,) = call(bus, "/org/gnome/Mutter/RemoteDesktop", "", "CreateSession").unpack()
    call(bus, session, ".Session", "Start")
    for line in sys.stdin:
        words = line.split()
        try:
            if words[0] == "move":
                call(bus, session, ".Session", "NotifyPointerMotionRelative",
                     GLib.Variant("(dd)", (float(words[1]), float(words[2]))))
            elif words[0] == "key":
                for pressed in (True, False):
                    call(bus, session, ".Session", "NotifyKeyboardKeysym",
                         GLib.Variant("(ub)", (int(words[1]), pressed)))
            else:
                raise ValueError(f"no command {words[0]}")
            print("done", flush=True)
        except (GLib.Error, ValueError, IndexError) as error:
            print(f"error: {error}", flush=True)
    call(bus, session, ".Session", "Stop")


if __name__ == "__main__":
    main()
