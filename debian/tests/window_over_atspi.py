#!/usr/bin/python3
"""Works the running program over AT-SPI, as a screen reader's user does: π's key puts π into the
display, a search for 14159 tells its sentence in the search box's description, and "Beenden"
ends the program.

   window_over_atspi.py DIGIT_FILE PI_PLACES

The display holds PI_PLACES characters of the digit file, with a comma. Exits 1 on the first
difference.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests",
                                "window"))
from atspi_steps import (application, display_of, fail, find, press,  # noqa: E402
                         programs_on_the_bus, wait_for)

SENTENCE = "14159 wurde an der 1. Stelle nach dem Komma gefunden."


def main():
    with open(sys.argv[1], encoding="ascii") as digit_file:
        expected = digit_file.read().replace(".", ",", 1)[:int(sys.argv[2])]
    app = application(lambda candidate: display_of(candidate) is not None)
    if app is None:
        fail("no program zirkulon with its display on the AT-SPI bus")

    press(app, "Pi")
    display = display_of(app).queryText()
    if not wait_for(lambda: display.getText(0, -1) == expected):
        fail("after π the display reads %r..." % display.getText(0, 20))

    search_box = find(app, lambda node: node.name == "Ziffernfolge")
    if search_box is None:
        fail("no search box named Ziffernfolge")
    search_box.queryEditableText().setTextContents("14159")
    press(app, "Suchen")
    if not wait_for(lambda: search_box.description == SENTENCE):
        fail("the search box tells %r, not %r" % (search_box.description, SENTENCE))

    press(app, "Beenden")
    if not wait_for(lambda: not programs_on_the_bus()):
        fail("the program is still there after Beenden")
    print("AT-SPI: π in the display (%d characters), «%s», ended by Beenden" %
          (len(expected), SENTENCE))


main()
