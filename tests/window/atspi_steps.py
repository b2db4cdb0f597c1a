"""Steps of the scripts that look at the running program over AT-SPI, as a screen reader does:
finding the program, its controls and its display, pressing a key, letting the bus's events in.
"""
import sys
import time

import pyatspi
from gi.repository import GLib

APPLICATION = "zirkulon"
WINDOW_TITLE = "Zirkulon 1.0"
DISPLAY_NAME = "Anzeige"


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def find(node, wanted, depth=0):
    """The first node below this one, itself included, of which `wanted` holds; None if none."""
    if node is None or depth > 12:
        return None
    if wanted(node):
        return node
    for i in range(node.childCount):
        found = find(node.getChildAtIndex(i), wanted, depth + 1)
        if found is not None:
            return found
    return None


def application(ready=lambda app: True):
    """The program on the AT-SPI bus, once `ready` holds of it: it comes onto the bus, and then
    its window, a while after it starts. None if not within 20 seconds."""
    desktop = pyatspi.Registry.getDesktop(0)
    end = time.time() + 20
    while True:
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == APPLICATION and ready(app):
                return app
        if time.time() >= end:
            return None
        time.sleep(0.1)


def display_of(app):
    """The calculator's display, a text box; None if the program has none."""
    return find(app, lambda node: node.name == DISPLAY_NAME)


def press(app, name):
    """Presses the key of this accessible name with its Press action, as a screen reader does."""
    control = find(app, lambda node: node.name == name and
                   node.getRole() == pyatspi.ROLE_PUSH_BUTTON)
    if control is None:
        fail("no key named %r" % name)
    action = control.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Press" not in names:
        fail("the key %r cannot be pressed: %r" % (name, names))
    action.doAction(names.index("Press"))


def pump(seconds, until=lambda: False):
    """Lets the events of the next seconds in, to the listeners registered; stops early once
    `until` holds, and returns whether it did."""
    context = GLib.MainContext.default()
    end = time.time() + seconds
    while not until():
        if time.time() >= end:
            return False
        while context.iteration(False):
            pass
        time.sleep(0.01)
    return True
