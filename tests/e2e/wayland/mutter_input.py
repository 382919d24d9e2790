#!/usr/bin/python3
# Moves and clicks the pointer and types keys on gnome-shell through mutter's
# remote desktop interface on the session bus; the same commands as
# virtual_pointer. A session ends with the connection that made it, so one
# run makes its own. The pointer is moved relative to the top-left corner:
# absolute moves need a screen cast stream.
# Usage: mutter_input.py COMMAND...
#   move X Y   click   rclick   key escape   sleep MS
import sys
import time

import dbus

BUTTONS = {"click": 0x110, "rclick": 0x111}  # BTN_LEFT, BTN_RIGHT
KEYSYMS = {"escape": 0xFF1B, "return": 0xFF0D, "shift": 0xFFE1}


def main(args):
    bus = dbus.SessionBus()
    name = "org.gnome.Mutter.RemoteDesktop"
    desk = dbus.Interface(bus.get_object(name, "/org/gnome/Mutter/RemoteDesktop"), name)
    session = dbus.Interface(bus.get_object(name, desk.CreateSession()), name + ".Session")
    session.Start()
    try:
        i = 0
        while i < len(args):
            c = args[i]
            if c == "move":
                x, y = float(args[i + 1]), float(args[i + 2])
                i += 2
                session.NotifyPointerMotionRelative(-100000.0, -100000.0)
                session.NotifyPointerMotionRelative(x, y)
            elif c in BUTTONS:
                session.NotifyPointerButton(BUTTONS[c], True)
                session.NotifyPointerButton(BUTTONS[c], False)
            elif c == "key":
                i += 1
                session.NotifyKeyboardKeysym(KEYSYMS[args[i]], True)
                session.NotifyKeyboardKeysym(KEYSYMS[args[i]], False)
            elif c == "sleep":
                i += 1
                time.sleep(int(args[i]) / 1000)
            else:
                print("mutter_input: unknown command " + c, file=sys.stderr)
                return 2
            i += 1
            time.sleep(0.05)
        time.sleep(0.2)
    finally:
        session.Stop()
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
