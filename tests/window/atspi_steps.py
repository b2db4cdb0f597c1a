"""Steps of the scripts that look at the running program over AT-SPI, as a screen reader does:
finding the program, its controls and its display, pressing a key, letting the bus's events in.
"""
import os
import sys
import time

import pyatspi
from gi.repository import GLib

APPLICATION = "zirkulon"
WINDOW_TITLE = "Zirkulon 1.0"
DISPLAY_NAME = "Anzeige"

# How long, in seconds, a step waits for what must come: the test scripts' patience
# (check_steps.sh), the same for a question put to the program over the bus, which AT-SPI would
# otherwise give up on after 0.8 s, and for the program's start.
PATIENCE = float(os.environ["ZIRKULON_TEST_PATIENCE"])
pyatspi.setTimeout(int(PATIENCE * 1000), int(PATIENCE * 1000))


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


def programs_on_the_bus():
    """The program's entries on the AT-SPI bus now: one while it runs, none once it has ended."""
    desktop = pyatspi.Registry.getDesktop(0)
    return [app for app in (desktop.getChildAtIndex(i) for i in range(desktop.childCount))
            if app is not None and app.name == APPLICATION]


def application(ready=lambda app: True):
    """The program on the AT-SPI bus, once `ready` holds of it: it comes onto the bus, and then
    its window, a while after it starts. None if not in time."""
    end = time.time() + PATIENCE
    while True:
        for app in programs_on_the_bus():
            if ready(app):
                return app
        if time.time() >= end:
            return None
        time.sleep(0.1)


def display_of(app):
    """The calculator's display, a text box; None if the program has none."""
    return find(app, lambda node: node.name == DISPLAY_NAME)


def key_named(app, name):
    """The key of this accessible name; None if the program has none."""
    return find(app, lambda node: node.name == name and
                node.getRole() == pyatspi.ROLE_PUSH_BUTTON)


def focus_in_turn(*controls):
    """A move of the focus for wait_until_program_listens: each call gives it to the next of the
    controls, round and round, so that every call changes it."""
    turn = [0]

    def move_focus():
        controls[turn[0] % len(controls)].queryComponent().grabFocus()
        turn[0] += 1

    return move_focus


def press(app, name):
    """Presses the key of this accessible name with its Press action, as a screen reader does."""
    control = key_named(app, name)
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


def wait_for(until):
    """Lets the bus's events in until `until` holds, for what must come about; returns whether it
    did before the patience was up."""
    return pump(PATIENCE, until)


def wait_until_program_listens(move_focus):
    """The program learns of the listeners registered on the bus a while after, and tells them
    nothing until it has. Calls move_focus, which moves the focus to another control, until the
    program tells of a focus change: from then on it knows of every listener registered before.
    Fails when it has told none within the patience."""
    told = []

    def on_focus(event):
        if event.detail1 == 1:
            told.append(event.source)

    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
    give_up = time.time() + PATIENCE
    while not told:
        if time.time() >= give_up:
            fail("the program told of no focus change within %.0f s" % PATIENCE)
        move_focus()
        pump(1.0, lambda: bool(told))


def settle(app):
    """Asks the program a question over the bus and lets in what it told before it answered: once
    the program has handled a key, what it told of the key is then in, however slow the machine.
    Its display's caret is a question that is never answered from a cache."""
    display_of(app).queryText().caretOffset
    pump(0.2)
