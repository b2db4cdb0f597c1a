#!/usr/bin/python3
"""Presses the running program's keys over AT-SPI, as a screen reader's user does, and reads the
display: on any platform, Wayland among them, where no input can be faked from outside.

   press_keys_over_atspi.py STEP...

A STEP is "NAME,NAME,...=TEXT": presses the controls of these accessible names in the
application "zirkulon" in turn, then expects the display "Anzeige" to read TEXT (a TEXT ending
in "..." is the display's beginning); "NAME,..." without "=" only presses; "size" prints the
window's width and height in pixels. Exits 1 on the first difference.
"""
import sys

import pyatspi

from atspi_steps import application, display_of, fail, press, wait_for


def expect_display(app, expected):
    display = display_of(app)
    if display is None:
        fail("no display named Anzeige")
    text = ""

    def reads_expected():
        nonlocal text
        text = display.queryText().getText(0, -1)
        return text == expected or (expected.endswith("...") and text.startswith(expected[:-3]))

    if not wait_for(reads_expected):
        fail("the display reads %r, not %r" % (text[:40], expected))
    return text


def main():
    app = application(lambda candidate: candidate.childCount > 0)
    if app is None:
        fail("no application zirkulon with a window")
    for step in sys.argv[1:]:
        if step == "size":
            window = app.getChildAtIndex(0)
            extents = window.queryComponent().getExtents(pyatspi.WINDOW_COORDS)
            print("%d %d" % (extents.width, extents.height))
            continue
        keys, _, expected = step.partition("=")
        for name in keys.split(","):
            press(app, name)
        if expected:
            text = expect_display(app, expected)
            print("AT-SPI: %s: the display reads %s" % (keys, text[:12]), file=sys.stderr)


main()
