#!/usr/bin/python3
"""Reads the running program's display as a screen reader does, over AT-SPI.

   read_display_over_atspi.py EXPECTED_TEXT_FILE

Finds the control named "Anzeige" in the application "zirkulon", checks that it is a text box
whose text, caret and selection are the display's, selects part of it through AT-SPI and reads
the selection back. Prints what it found; exits 1 on the first difference.
"""
import sys
import time

import pyatspi


def find(node, wanted, depth=0):
    if node is None or depth > 12:
        return None
    if wanted(node):
        return node
    for i in range(node.childCount):
        found = find(node.getChildAtIndex(i), wanted, depth + 1)
        if found is not None:
            return found
    return None


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def main():
    with open(sys.argv[1], encoding="utf-8") as expected_file:
        expected = expected_file.read()
    desktop = pyatspi.Registry.getDesktop(0)
    display = None
    for _ in range(100):
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == "zirkulon":
                display = find(app, lambda node: node.name == "Anzeige")
        if display is not None:
            break
        time.sleep(0.1)
    if display is None:
        fail("no control named Anzeige in an application zirkulon")
    if display.getRole() != pyatspi.ROLE_TEXT:
        fail("Anzeige is a %s, not a text box" % display.getRoleName())
    if not display.getState().contains(pyatspi.STATE_EDITABLE):
        fail("Anzeige is not editable")
    text = display.queryText()
    if text.characterCount != len(expected):
        fail("%d characters, not %d" % (text.characterCount, len(expected)))
    if text.getText(0, -1) != expected:
        fail("the text differs from the display's: %r..." % text.getText(0, 20))
    if text.caretOffset != 0:
        fail("the caret is at %d, not at the start" % text.caretOffset)
    if text.getNSelections() != 0:
        fail("a selection before any was made")
    if not text.setSelection(0, 2, 7) and not text.addSelection(2, 7):
        fail("the selection could not be set")
    for _ in range(50):
        if text.getNSelections() == 1:
            break
        time.sleep(0.1)
    if text.getNSelections() != 1 or tuple(text.getSelection(0)) != (2, 7):
        fail("the selection reads %r" % (tuple(text.getSelection(0)),))
    print("AT-SPI: Anzeige, a text box of %d characters, %s..., caret %d, selection %r" %
          (text.characterCount, text.getText(0, 7), text.caretOffset,
           tuple(text.getSelection(0))))


main()
