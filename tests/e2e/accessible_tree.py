"""Reads the running program's accessible tree over AT-SPI and checks that
every focusable control that shows has a name. Opens the web colours window
through the Web Colors button's own action and checks it as well.
usage: accessible_tree.py <application name>"""
import sys
import time

import pyatspi

wanted = sys.argv[1].lower()


def application():
    for _ in range(100):
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name.lower() == wanted:
                return app
        time.sleep(0.1)
    return None


def walk(node, depth=0):
    yield node
    if depth > 40:
        return
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child, depth + 1)


def controls(app):
    out = []
    for node in walk(app):
        states = node.getState()
        if states.contains(pyatspi.STATE_FOCUSABLE) and states.contains(pyatspi.STATE_SHOWING):
            out.append(node)
    return out


def by_name(app, role, name):
    for node in walk(app):
        if node.getRole() == role and node.name == name:
            return node
    return None


def frames(app):
    return [app.getChildAtIndex(i).name for i in range(app.childCount)
            if app.getChildAtIndex(i).getState().contains(pyatspi.STATE_SHOWING)]


app = application()
if app is None:
    print("FAIL: the program is not on the accessibility bus")
    sys.exit(1)

fail = 0


def check(ok, what):
    global fail
    print(("ok: " if ok else "FAIL: ") + what)
    if not ok:
        fail = 1


def check_names(where):
    reached = controls(app)
    unnamed = [f"{n.getRoleName()} in {n.parent.name!r}" for n in reached if not n.name.strip()]
    check(len(reached) >= 20 and not unnamed,
          f"{where}: {len(reached) - len(unnamed)} of {len(reached)} focusable controls have a name"
          + (f"; without: {unnamed}" if unnamed else ""))


check_names("main window")
check(by_name(app, pyatspi.ROLE_TEXT, "R") is not None, "the red channel field is called 'R'")
copy = by_name(app, pyatspi.ROLE_PUSH_BUTTON, "Copy Delphi")
check(copy is not None and copy.description.startswith("Copy Output"), "a copy button is 'Copy Delphi'")

web = by_name(app, pyatspi.ROLE_PUSH_BUTTON, "Web Colors")
check(web is not None, "the Web Colors button is found by its name")
if web is not None:
    web.queryAction().doAction(0)
    for _ in range(50):
        if "Web Colors" in frames(app):
            break
        time.sleep(0.1)
    check("Web Colors" in frames(app), f"its action opens the window (showing: {frames(app)})")
    check_names("with the web colours window")
sys.exit(fail)
