#!/usr/bin/python3
"""Reads the running program's display as a screen reader does, over AT-SPI.

   read_display_over_atspi.py EXPECTED_TEXT_FILE READING_PIECE

Finds the control named "Anzeige" in the application "zirkulon", checks that it is a text box
whose text, caret and selection are the display's, selects part of it through AT-SPI and reads
the selection back. Checks the boxes of the characters in view, and that a key of the calculator,
pressed through AT-SPI, changes the display in one change. Checks that the text, read by line,
word or character as a screen reader reads it at the caret, comes in lines of READING_PIECE
characters at most, also at the end of the text, while the whole text is still read at once; that
one run of attributes covers the text, so that a screen reader reads a line to its end; and that
the description names the length of a long text. Prints what it found; exits 1 on the first
difference.
"""
import sys

import pyatspi

from atspi_steps import (application, display_of, fail, focus_in_turn, key_named, press, settle,
                         wait_for, wait_until_program_listens)


def check_character_boxes(display, text):
    """The characters in view have boxes on the screen, in the display, one after the other, and
    a point in a box leads back to its character; the end of the π text is out of view."""
    x, y, width, height = display.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    boxes = []
    for offset in range(text.characterCount):
        box = tuple(text.getCharacterExtents(offset, pyatspi.DESKTOP_COORDS))
        if box[2] <= 0:
            break
        boxes.append(box)
    if len(boxes) < 5:
        fail("only %d characters have a box: %r" % (len(boxes), boxes))
    for offset, (bx, by, bw, bh) in enumerate(boxes):
        if not (x <= bx < x + width and y <= by and by + bh <= y + height):
            fail("the box of %d, %r, is not in the display's %r" %
                 (offset, (bx, by, bw, bh), (x, y, width, height)))
        if offset > 0 and abs(bx - (boxes[offset - 1][0] + boxes[offset - 1][2])) > 1:
            fail("the box of %d, %r, does not follow %r" % (offset, (bx, by, bw, bh),
                                                             boxes[offset - 1]))
        middle = bx + bw // 2
        if middle >= x + width:
            continue  # cut by the display's edge
        found = text.getOffsetAtPoint(middle, by + bh // 2, pyatspi.DESKTOP_COORDS)
        if found != offset:
            fail("the middle of the box of %d leads to %d" % (offset, found))
    last = tuple(text.getCharacterExtents(text.characterCount - 1, pyatspi.DESKTOP_COORDS))
    if last[2] > 0:
        fail("the last character, out of view, has the box %r" % (last,))
    return len(boxes)


def press_and_listen(app, heard, key_name):
    """Presses the calculator key of that name through AT-SPI; returns what the listener heard
    of it, up to the caret's move."""
    heard.clear()
    press(app, key_name)
    if not wait_for(lambda: any(kind == "object:text-caret-moved" for kind, _, _ in heard)):
        fail("the key %s moved no caret: %r" % (key_name, heard))
    settle(app)  # what else came of the same key
    return list(heard)


def check_one_change_per_key(app, display, text, pi_length):
    """The clear key and the π key each set the display's text and its cursor as one change: the
    old text goes, the new one comes, and the caret moves once, to the start."""
    heard = []

    def listener(event):
        if event.source == display:
            heard.append((event.type, event.detail1, event.detail2))

    pyatspi.Registry.registerEventListener(listener, "object:text-changed",
                                           "object:text-caret-moved")
    wait_until_program_listens(focus_in_turn(key_named(app, "Löschen"), key_named(app, "Pi")))
    for key_name, length in (("Löschen", 2), ("Pi", pi_length)):
        before = text.characterCount
        got = press_and_listen(app, heard, key_name)
        expected = [("object:text-changed:delete", 0, before),
                    ("object:text-changed:insert", 0, length),
                    ("object:text-caret-moved", 0, 0)]
        if got != expected:
            fail("the key %s gave %r, not %r" % (key_name, got, expected))


LINE = int(sys.argv[2])  # the characters of a line the display is read by


def check_reading_by_lines(text, expected):
    """π is read by lines of LINE characters, as a wrapped text would be, and by words within
    them: at the caret at the start, and with the caret at the end, where a screen reader asks for
    the line and the word there. Each answer is the text between its offsets. Returns the count of
    the questions answered."""
    length = len(expected)
    last = (length - 1) // LINE * LINE  # where the last line starts
    at, before, after = text.getTextAtOffset, text.getTextBeforeOffset, text.getTextAfterOffset
    questions = [
        ("the line at the start", at, 0, pyatspi.TEXT_BOUNDARY_LINE_START, 0, LINE),
        # Words as the word steps go: «3», «,», the digits up to the first line's end, a line.
        ("the word at the start", at, 0, pyatspi.TEXT_BOUNDARY_WORD_START, 0, 1),
        ("the word after the start", after, 0, pyatspi.TEXT_BOUNDARY_WORD_START, 1, 2),
        ("the word of the first digits", at, 5, pyatspi.TEXT_BOUNDARY_WORD_START, 2, LINE),
        ("the line after the first", after, 0, pyatspi.TEXT_BOUNDARY_LINE_START, LINE, 2 * LINE),
        ("the word before the second line's", before, LINE, pyatspi.TEXT_BOUNDARY_WORD_END, 2,
         LINE),
        ("the word of the second line", at, LINE + 7, pyatspi.TEXT_BOUNDARY_WORD_START, LINE,
         2 * LINE),
        ("the sentence inside", at, 2 * LINE + 3, pyatspi.TEXT_BOUNDARY_SENTENCE_START, 2 * LINE,
         3 * LINE),
        ("the character after the start", after, 0, pyatspi.TEXT_BOUNDARY_CHAR, 1, 2),
        ("the line at the end", at, length, pyatspi.TEXT_BOUNDARY_LINE_START, last, length),
        ("the line before the last", before, length, pyatspi.TEXT_BOUNDARY_LINE_END,
         last - LINE, last),
        ("the word at the end", at, length, pyatspi.TEXT_BOUNDARY_WORD_START, length, length),
        ("the word before the end", before, length, pyatspi.TEXT_BOUNDARY_WORD_START, last,
         length),
        ("the character before the end", before, length, pyatspi.TEXT_BOUNDARY_CHAR, length - 1,
         length),
    ]
    for what, ask, offset, boundary, start, end in questions:
        got = tuple(ask(offset, boundary))
        if got != (expected[start:end], start, end):
            fail("%s (offset %d): %r, not %r" % (what, offset, (got[0][:60], got[1], got[2]),
                                                  (expected[start:end][:60], start, end)))
    # The caret at the end, as End puts it: the line and the word there, as a screen reader asks.
    if not text.setCaretOffset(length):
        fail("the caret could not be put at the end")
    wait_for(lambda: text.caretOffset == length)
    if text.caretOffset != length:
        fail("the caret is at %d, not at the end" % text.caretOffset)
    if tuple(at(text.caretOffset, pyatspi.TEXT_BOUNDARY_LINE_START)) != \
            (expected[last:], last, length):
        fail("the line at the caret at the end is not the last line")
    if tuple(at(text.caretOffset, pyatspi.TEXT_BOUNDARY_WORD_START))[0] != "":
        fail("a word after the end of the text")
    if text.characterCount != length or text.getText(0, -1) != expected:
        fail("read by lines, the text is no longer read whole")
    return len(questions) + 2


def check_attributes_and_description(display, text, expected):
    """Every offset lies in one run of attributes, none of them, that covers the whole text; the
    description names the length of a text longer than a line, as German writes the count."""
    length = len(expected)
    for offset in (0, 1, LINE - 1, LINE, length // 2, length - 1):
        attributes, start, end = text.getAttributeRun(offset, False)
        if (start, end) != (0, length) or attributes:
            fail("the attributes at %d are %r over %d-%d, not none over the whole text"
                 % (offset, attributes, start, end))
    count = "{:,}".format(length).replace(",", ".")
    if display.description != "%s Zeichen" % count:
        fail("the display's description is %r, not its length" % display.description)
    return display.description


def main():
    with open(sys.argv[1], encoding="utf-8") as expected_file:
        expected = expected_file.read()
    app = application(lambda candidate: display_of(candidate) is not None)
    if app is None:
        fail("no control named Anzeige in an application zirkulon")
    display = display_of(app)
    if display.getRole() != pyatspi.ROLE_TEXT:
        fail("Anzeige is a %s, not a text box" % display.getRoleName())
    if not display.getState().contains(pyatspi.STATE_EDITABLE):
        fail("Anzeige is not editable")
    text = display.queryText()
    if text.characterCount != len(expected):
        fail("%d characters, not %d" % (text.characterCount, len(expected)))
    if text.getText(0, -1) != expected:
        fail("the text differs from the display's: %r..." % text.getText(0, 20))
    caret = text.caretOffset
    if caret != 0:
        fail("the caret is at %d, not at the start" % caret)
    if text.getNSelections() != 0:
        fail("a selection before any was made")
    if not text.setSelection(0, 2, 7) and not text.addSelection(2, 7):
        fail("the selection could not be set")
    wait_for(lambda: text.getNSelections() == 1)
    if text.getNSelections() != 1 or tuple(text.getSelection(0)) != (2, 7):
        fail("the selection reads %r" % (tuple(text.getSelection(0)),))
    selection = tuple(text.getSelection(0))
    in_view = check_character_boxes(display, text)
    check_one_change_per_key(app, display, text, len(expected))
    answered = check_reading_by_lines(text, expected)
    described = check_attributes_and_description(display, text, expected)
    print("AT-SPI: Anzeige, a text box of %d characters, %s..., caret %d, selection %r, "
          "%d characters in view; C and π one change each; %d questions by line, word and "
          "character answered with at most %d characters; one run of no attributes; described "
          "as «%s»" % (text.characterCount, text.getText(0, 7), caret, selection, in_view,
                       answered, LINE, described))


main()
