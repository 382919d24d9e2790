#!/usr/bin/env python3
"""A stand-in back end of the desktop portal's Screenshot interface
(org.freedesktop.impl.portal.Screenshot), served beside the real
xdg-desktop-portal front end, which forwards its requests here.

Usage: portal_standin.py PLAN_FILE SHOT_DIR
PLAN_FILE holds one line per colour pick still to come, each the response to
give: "0 R G B" (doubles 0..1), "1" (cancelled) or "2" (failed). Every
Screenshot writes a solid PNG of the colour on the plan's line "shot R G B"
into SHOT_DIR and answers with its URI. Each request is logged on standard
output as "PickColor" or "Screenshot interactive=..."."""
import struct
import sys
import zlib

import dbus
import dbus.service
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

IFACE = "org.freedesktop.impl.portal.Screenshot"
ACCESS = "org.freedesktop.impl.portal.Access"


def solid_png(path, rgb, width=64, height=48):
    row = b"\x00" + bytes(rgb) * width
    raw = zlib.compress(row * height)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)))
        f.write(chunk(b"IDAT", raw))
        f.write(chunk(b"IEND", b""))


class StandIn(dbus.service.Object):
    def __init__(self, bus, plan_file, shot_dir):
        super().__init__(bus, "/org/freedesktop/portal/desktop")
        self.plan_file = plan_file
        self.shot_dir = shot_dir
        self.shots = 0

    def plan(self):
        with open(self.plan_file) as f:
            return [line.split() for line in f if line.strip()]

    def next_pick(self):
        lines = self.plan()
        picks = [l for l in lines if l[0] != "shot"]
        if not picks:
            return ["2"]
        rest = [l for l in lines if l is not picks[0]]
        with open(self.plan_file, "w") as f:
            f.writelines(" ".join(l) + "\n" for l in rest)
        return picks[0]

    @dbus.service.method(IFACE, in_signature="ossa{sv}", out_signature="ua{sv}")
    def PickColor(self, handle, app_id, parent, options):
        print("PickColor", flush=True)
        answer = self.next_pick()
        response = int(answer[0])
        if response == 0:
            colour = dbus.Struct([dbus.Double(float(v)) for v in answer[1:4]], signature="ddd")
            return dbus.UInt32(0), dbus.Dictionary({"color": colour}, signature="sv")
        return dbus.UInt32(response), dbus.Dictionary({}, signature="sv")

    @dbus.service.method(IFACE, in_signature="ossa{sv}", out_signature="ua{sv}")
    def Screenshot(self, handle, app_id, parent, options):
        print("Screenshot interactive=%s" % bool(options.get("interactive", False)), flush=True)
        shot = next((l for l in self.plan() if l[0] == "shot"), None)
        if shot is None:
            return dbus.UInt32(2), dbus.Dictionary({}, signature="sv")
        self.shots += 1
        path = "%s/shot%d.png" % (self.shot_dir, self.shots)
        solid_png(path, [round(float(v) * 255) for v in shot[1:4]])
        return dbus.UInt32(0), dbus.Dictionary({"uri": "file://" + path}, signature="sv")

    # The front end offers Screenshot only beside some back end's Access.
    @dbus.service.method(ACCESS, in_signature="osssssa{sv}", out_signature="ua{sv}")
    def AccessDialog(self, handle, app_id, parent, title, subtitle, body, options):
        print("AccessDialog", flush=True)
        return dbus.UInt32(0), dbus.Dictionary({}, signature="sv")


def main():
    DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    standin = StandIn(bus, sys.argv[1], sys.argv[2])
    name = dbus.service.BusName("org.freedesktop.impl.portal.desktop.pigmentatest", bus)
    GLib.MainLoop().run()
    del standin, name


if __name__ == "__main__":
    main()
