#!/usr/bin/python3
"""Works the warning box by keyboard while a screen reader's key listener hears every key, as a
screen reader's does, and then ends the program with «Beenden»:

   close_box_under_key_listener.py

7 / 0 through AT-SPI, the focus on «Gleich» and Space, which opens the box of the refusal; Tab and
a letter in the box, and Return, which closes it. With a key listener, Qt holds each key back
until the listener's answer comes. Exits 1 if the box did not open and close, or the listener
heard no key.
"""
import subprocess

import pyatspi

from atspi_steps import (application, display_of, fail, find, focus_in_turn, key_named, press,
                         pump, wait_for, wait_until_program_listens)

heard = []


def on_key(event):
    heard.append(event.event_string)
    return False  # the key goes on to the program


def key(name):
    subprocess.run(["xdotool", "key", "--delay", "30", name], check=True)
    pump(0.3)


def the_box(app):
    return find(app, lambda node: node.getRole() == pyatspi.ROLE_ALERT)


def main():
    app = application()
    if app is None:
        fail("no application zirkulon on the AT-SPI bus")
    pyatspi.Registry.registerKeystrokeListener(
        on_key, mask=list(range(256)), kind=(pyatspi.KEY_PRESSED_EVENT, pyatspi.KEY_RELEASED_EVENT),
        synchronous=True, preemptive=True)
    # Qt hands keys to listeners only while some screen reader listens to its events as well: as
    # this wait does, to the focus's.
    wait_until_program_listens(focus_in_turn(key_named(app, "7"), key_named(app, "0")))
    # A key pressed so is clicked a moment later, as if by the mouse: 7 is, once the display
    # shows it, and 0 after the division, once it shows «0,» again.
    display = display_of(app).queryText()
    for names, shown in ((["7"], "7,"), (["Geteilt durch", "0"], "0,")):
        for name in names:
            press(app, name)
        if not wait_for(lambda: display.getText(0, -1) == shown):
            fail("%s shows %r, not «%s»" % (" ".join(names), display.getText(0, -1), shown))
    equals = key_named(app, "Gleich")
    equals.queryComponent().grabFocus()
    if not wait_for(lambda: equals.getState().contains(pyatspi.STATE_FOCUSED)):
        fail("«Gleich» did not take the focus")
    key("space")
    if not wait_for(lambda: the_box(app) is not None):
        fail("7 / 0 = opened no box")
    for name in ("Tab", "a", "Return"):
        key(name)
    if not wait_for(lambda: the_box(app) is None):
        fail("Return did not close the box")
    if not wait_for(lambda: bool(heard)):
        fail("the key listener heard no key")
    press(app, "Beenden")
    pump(0.5)


main()
