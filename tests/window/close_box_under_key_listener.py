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

from atspi_steps import application, fail, find, press, pump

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
    # Qt hands keys to listeners only while some screen reader listens to its events as well.
    pyatspi.Registry.registerEventListener(lambda event: None, "object:state-changed:focused")
    pyatspi.Registry.registerKeystrokeListener(
        on_key, mask=list(range(256)), kind=(pyatspi.KEY_PRESSED_EVENT, pyatspi.KEY_RELEASED_EVENT),
        synchronous=True, preemptive=True)
    pump(1.0)  # the program hears of the listener
    for name in ("7", "Geteilt durch", "0"):
        press(app, name)
    equals = find(app, lambda node: node.name == "Gleich" and
                  node.getRole() == pyatspi.ROLE_PUSH_BUTTON)
    equals.queryComponent().grabFocus()
    pump(0.5)
    key("space")
    if not pump(5, lambda: the_box(app) is not None):
        fail("7 / 0 = opened no box")
    for name in ("Tab", "a", "Return"):
        key(name)
    if not pump(5, lambda: the_box(app) is None):
        fail("Return did not close the box")
    if not heard:
        fail("the key listener heard no key")
    press(app, "Beenden")
    pump(0.5)


main()
