#!/usr/bin/python3
"""Listens to the running program over AT-SPI, as a screen reader does, while a keyboard user
works it: Tab until the focus is on a key, Space to press it; typing and Enter in the search box.

   listen_for_results.py QT_VERSION PI_PLACES READING_PIECE

PI_PLACES is the count of π's places as German writes it («50.000»): the places the search goes
through, and the length of the π key's text. READING_PIECE is the count of characters screen
readers are given of a text at once.

Checks that each key and each search tells what the display or the result label now says, once:
as an announcement from Qt 6.8 on, before that as a notification that appears with the text in a
label of its own, which screen readers also show in braille. An operator key that waits for the
next number tells its name; the π key tells a bounded text; a refusal tells nothing while its box
is open, and the display once it is closed; typing tells nothing; the keypad's Enter, a screen
reader's command, presses no key and starts no search. The search box's description is the last
sentence; from Qt 6.8 on, a search from the focused search box is told by that description as it
changes, not announced, and the same search again, which changes no description, is announced.
Read at its end, as a screen reader reads the caret's line and word there, the search box answers
at once. Moving into the display holding π by Tab selects it whole without telling the selection;
its line at the caret is a reading piece, its description its length. There Ctrl+Right and
Ctrl+Left stop where the words the display is read by begin, and inside π's digits where its lines
begin; Shift+End from the middle selects all the rest, which AT-SPI gives whole, while before Qt
6.8 only its count is told (screen readers of then read a selection's change out whole); Ctrl+A is
told; End tells that the caret is at the end of so many characters. Prints what it heard; exits 1
on the first difference.
"""
import subprocess
import sys

import pyatspi

from atspi_steps import (DISPLAY_NAME, WINDOW_TITLE, application, fail, find, pump, settle,
                         wait_for, wait_until_program_listens)

QT = tuple(int(part) for part in sys.argv[1].split(".")[:2])
ANNOUNCES = QT >= (6, 8)
POLITE = 1  # AT-SPI's polite live setting, which an announcement carries as its first detail

FOUND = "14159 wurde an der 1. Stelle nach dem Komma gefunden."
PI_PLACES = sys.argv[2]
NOT_FOUND = "9999999 wurde nicht in den ersten %s Stellen gefunden!" % PI_PLACES
PI_LENGTH = "%s Zeichen" % PI_PLACES
PIECE = int(sys.argv[3])
REFUSAL = "Division durch Null ist nicht möglich"

told = []  # (text, how it came, first detail) in the order heard
focus = {"name": None, "changes": 0}
display_selections = []  # (start, end) of each selection the display told of
display_carets = []  # where the display told its caret went


def german_count(number):
    return "{:,}".format(number).replace(",", ".")


def notice_text(notice):
    """What a notification tells: its labels, which screen readers speak and show in braille. A
    name of its own, which they would only speak, is told as such."""
    if notice.name:
        return "a notification named «%s»" % notice.name
    return " ".join(child.name for child in notice if child is not None and
                    child.getRole() == pyatspi.ROLE_LABEL)


def on_event(event):
    try:
        if event.type == "object:announcement":
            told.append((str(event.any_data), "announcement", event.detail1))
        elif event.type.startswith("object:property-change:accessible-description"):
            # The description the event carries, as it was when it changed.
            if event.source.name == "Ziffernfolge" and str(event.any_data):
                told.append((str(event.any_data), "description", None))
        elif event.type.startswith("object:state-changed:showing"):
            if event.detail1 == 1 and event.source.getRole() == pyatspi.ROLE_NOTIFICATION:
                told.append((notice_text(event.source), "notification", None))
        elif event.type.startswith("object:text-caret-moved"):
            if event.source.name == DISPLAY_NAME:
                display_carets.append(event.detail1)
        elif event.type.startswith("object:text-selection-changed"):
            if event.source.name == DISPLAY_NAME:
                selection = event.source.queryText()
                display_selections.append(tuple(selection.getSelection(0))
                                          if selection.getNSelections() else None)
        elif event.type.startswith("object:state-changed:focused"):
            if event.detail1 == 1:
                focus["name"] = event.source.name
                focus["changes"] += 1
    except Exception as error:  # noqa: BLE001 - an object gone meanwhile
        print("note: event %s not read: %s" % (event.type, error))


def key(*names):
    for name in names:
        subprocess.run(["xdotool", "key", "--delay", "30", name], check=True)


def move_focus(direction):
    """Tab or shift+Tab, then waits until the program has told of the focus change."""
    changes = focus["changes"]
    key(direction)
    if not wait_for(lambda: focus["changes"] != changes):
        fail("%s moved the focus from «%s» untold" % (direction, focus["name"]))


def focus_to(name, direction="Tab", limit=30):
    """Tab (or shift+Tab) until the focus is on the control with this name."""
    for _ in range(limit):
        move_focus(direction)
        if focus["name"] == name:
            settle(application())
            return
    fail("%s never brought the focus to «%s» (last: «%s»)" % (direction, name, focus["name"]))


def focus_away_and_back():
    """Moves the focus to the control before and back, each time waiting until the program has
    told of it: then it has handled every key before them."""
    for direction in ("shift+Tab", "Tab"):
        move_focus(direction)


def heard_after(action, handled=None):
    """What the program told after the action. Without `handled`, a text is expected: waits for
    the first one. With it, nothing may be: waits until handled() shows that the program has
    handled the action. Then lets in whatever else the program told before it answers a
    question, so that a further text is heard too."""
    mark = len(told)
    action()
    if not wait_for(handled or (lambda: len(told) > mark)):
        fail("the program did not answer %s" % ("at all" if handled else "with a text"))
    settle(application())
    pump(0.5)
    return told[mark:]


def expect_told(step, heard, texts, want=None):
    """The texts heard, each told as `want`: by default an announcement, before Qt 6.8 a
    notification. A change of the search box's description before 6.8 is no telling, and is
    passed over."""
    want = want or ("announcement" if ANNOUNCES else "notification")
    if not ANNOUNCES:
        heard = [entry for entry in heard if entry[1] != "description"]
    got = [text for text, _, _ in heard]
    if got != texts:
        fail("%s: told %r, not %r" % (step, got, texts))
    for text, how, detail in heard:
        if how != want:
            fail("%s: «%s» came as a %s, not as an %s" % (step, text, how, want))
        if how == "announcement" and detail != POLITE:
            fail("%s: «%s» was not polite (%r)" % (step, text, detail))
    print("%-28s %s" % (step, " | ".join("%s «%s»" % (how, text) for text, how, _ in heard)
                        or "(nothing)"))


def caret_after(keys, display_text):
    """Presses the keys in the focused display, and returns its caret once it told of its move."""
    mark = len(display_carets)
    key(keys)
    if not wait_for(lambda: len(display_carets) > mark):
        fail("%s did not move the display's caret from %d" % (keys, display_text.caretOffset))
    return display_text.caretOffset


def check_word_steps(display_text):
    """From the start of π, each Ctrl+Right crosses the word the display is read by at the caret,
    and past «3,» stops where a line begins, a piece from the last; Ctrl+Left goes back the same
    way."""
    stops = [caret_after("Home", display_text)]
    for _ in range(5):
        stops.append(caret_after("ctrl+Right", display_text))
    for start, end in zip(stops, stops[1:]):
        word = tuple(display_text.getTextAtOffset(start, pyatspi.TEXT_BOUNDARY_WORD_START))
        if word != (display_text.getText(start, end), start, end):
            fail("Ctrl+Right went from %d to %d, where the display reads the word %r" %
                 (start, end, word))
    for stop in stops[3:]:
        line = tuple(display_text.getTextAtOffset(stop, pyatspi.TEXT_BOUNDARY_LINE_START))
        if line[1:] != (stop, stop + PIECE):
            fail("Ctrl+Right stopped at %d, where the display reads the line %r" % (stop, line))
    back = [caret_after("ctrl+Left", display_text) for _ in stops[1:]]
    if back != stops[-2::-1]:
        fail("Ctrl+Left stopped at %r, not at %r" % (back, stops[-2::-1]))
    print("%-28s Ctrl+Right and Ctrl+Left stop at %r, where the words and lines begin" %
          ("word steps in π", stops))


def check_selections(display_text):
    """Shift+End from π's middle selects all the rest, which AT-SPI gives whole; before Qt 6.8
    only its count is told, from then on the selection. Ctrl+A is told as a selection."""
    length = display_text.characterCount
    middle = length // 2
    mark = len(display_carets)
    display_text.setCaretOffset(middle)
    if not wait_for(lambda: len(display_carets) > mark) or display_text.caretOffset != middle:
        fail("the display's caret did not go to %d" % middle)
    selections = len(display_selections)
    rest = "%s Zeichen ausgewählt" % german_count(length - middle)
    # Before Qt 6.8 the count is told; from then on the selection, and nothing else.
    selection_told = lambda: len(display_selections) > selections
    heard = heard_after(lambda: key("shift+End"), selection_told if ANNOUNCES else None)
    selection = tuple(display_text.getSelection(0)) if display_text.getNSelections() == 1 else None
    if selection != (middle, length) or \
            len(display_text.getText(middle, length)) != length - middle:
        fail("Shift+End from %d selected %r, not the rest of the %d characters whole" %
             (middle, selection, length))
    told_selections = display_selections[selections:]
    if ANNOUNCES:
        expect_told("Shift+End from the middle", heard, [])
        if told_selections != [(middle, length)]:
            fail("Shift+End told the selections %r" % told_selections)
    else:
        expect_told("Shift+End from the middle", heard, [rest])
        if told_selections:
            fail("Shift+End told the selection %r, which would be read out" % told_selections)
    selections = len(display_selections)
    expect_told("Ctrl+A", heard_after(lambda: key("ctrl+a"), selection_told), [])
    if display_selections[selections:] != [(0, length)]:
        fail("Ctrl+A told the selections %r" % display_selections[selections:])


def press(step, name, direction, texts):
    focus_to(name, direction)
    expect_told(step, heard_after(lambda: key("space")), texts)
    if focus["name"] != name:
        fail("%s: the focus left «%s» for «%s»" % (step, name, focus["name"]))


def main():
    if application() is None:
        fail("no application zirkulon on the AT-SPI bus")
    events = ["object:state-changed:showing", "object:state-changed:focused",
              "object:text-selection-changed", "object:text-caret-moved"]
    if ANNOUNCES:
        events += ["object:announcement", "object:property-change:accessible-description"]
    pyatspi.Registry.registerEventListener(on_event, *events)
    wait_until_program_listens(lambda: key("Tab"))

    # The tab order from the search box: Suchen, Kopieren, Pi, Löschen, 9 to 1, Geteilt durch,
    # Mal, Minus, Plus, Gleich, Komma, 0, ...
    press("1", "1", "Tab", ["1,"])
    press("2", "2", "shift+Tab", ["12,"])
    press("Plus", "Plus", "Tab", ["Plus"])
    press("3", "3", "shift+Tab", ["3,"])
    press("Gleich (12 + 3 =)", "Gleich", "Tab", ["15"])

    focus_to("Pi", "shift+Tab")
    heard = heard_after(lambda: key("space"))
    if len(heard) != 1 or not heard[0][0].startswith("3,14159") or PI_LENGTH not in heard[0][0] \
            or len(heard[0][0]) > 60:
        fail("π: told %r, not its start and «%s»" % ([text for text, _, _ in heard], PI_LENGTH))
    expect_told("Pi", heard, [heard[0][0]])

    # Into the display by the keyboard: its whole text is selected and read by the line at the
    # caret, and that selection is not told, which a screen reader would read out whole.
    told_before = len(display_selections)
    focus_to(DISPLAY_NAME, "shift+Tab")
    text = find(application(), lambda node: node.name == DISPLAY_NAME).queryText()
    length = text.characterCount
    if text.getNSelections() != 1 or tuple(text.getSelection(0)) != (0, length):
        fail("the display is not selected whole once Tab brought the focus to it")
    line = tuple(text.getTextAtOffset(text.caretOffset, pyatspi.TEXT_BOUNDARY_LINE_START))
    if not 0 < len(line[0]) <= PIECE or line[1:] != (line[2] - len(line[0]), length):
        fail("the display's line at the caret is %r, not its last line" % (line,))
    if display_selections[told_before:]:
        fail("moving into the display told its selection %r" % display_selections[told_before:])
    display = find(application(), lambda node: node.name == DISPLAY_NAME)
    if display.description != PI_LENGTH:
        fail("the display holding π is described as «%s», not «%s»" % (display.description,
                                                                         PI_LENGTH))
    print("%-28s selected whole, untold; its line at the caret «%s»; described «%s»" %
          (DISPLAY_NAME, line[0], display.description))
    check_word_steps(text)
    check_selections(text)
    caret_after("Home", text)
    expect_told("End in π", heard_after(lambda: caret_after("End", text)),
                ["Ende, %s" % PI_LENGTH])
    # A key that does nothing is handled once the next one is, Home, which tells nothing.
    expect_told("keypad Enter in the display",
                heard_after(lambda: (key("KP_Enter"), caret_after("Home", text)), lambda: True),
                [])

    press("Löschen", "Löschen", "Tab", ["0,"])
    press("7", "7", "Tab", ["7,"])
    # The keypad's Enter is a screen reader's command: it presses no key.
    expect_told("keypad Enter on 7",
                heard_after(lambda: (key("KP_Enter"), focus_away_and_back()), lambda: True), [])
    press("Geteilt durch", "Geteilt durch", "Tab", ["Geteilt durch"])
    press("0", "0", "Tab", ["0,"])
    focus_to("Gleich", "shift+Tab")
    the_box = lambda: find(application(), lambda node: node.getRole() == pyatspi.ROLE_ALERT)
    heard = heard_after(lambda: key("space"), lambda: the_box() is not None)
    if find(the_box(), lambda node: node.name == REFUSAL) is None:
        fail("7 / 0 =: no box that says «%s»" % REFUSAL)
    expect_told("Gleich (7 / 0 =), box open", heard, [])
    expect_told("Return closes the box", heard_after(lambda: key("Return")), ["7,"])
    # Without a window manager nobody gives the window its focus back; the key keeps Qt's.
    subprocess.run(["xdotool", "search", "--name", "^%s$" % WINDOW_TITLE,
                    "windowfocus", "--sync"], check=True)
    wait_for(lambda: focus["name"] == "Gleich")
    if focus["name"] != "Gleich":
        fail("after the box the focus is on «%s», not back on «Gleich»" % focus["name"])

    focus_to("Ziffernfolge", "shift+Tab")
    search_box = find(application(), lambda node: node.name == "Ziffernfolge")
    typing = lambda text: subprocess.run(["xdotool", "type", "--delay", "40", text], check=True)
    # Typed, once the box holds what was typed.
    holds = lambda text: lambda: search_box.queryText().getText(0, -1) == text
    expect_told("typing 14159", heard_after(lambda: typing("14159"), holds("14159")), [])
    from_the_box = "description" if ANNOUNCES else None
    expect_told("Return (14159)", heard_after(lambda: key("Return")), [FOUND], from_the_box)
    # The same sentence again changes no description: it is announced.
    expect_told("Return again (14159)", heard_after(lambda: key("Return")), [FOUND])
    expect_told("typing 9999999",
                heard_after(lambda: (key("ctrl+a"), typing("9999999")), holds("9999999")), [])
    expect_told("Return (9999999)", heard_after(lambda: key("Return")), [NOT_FOUND],
                from_the_box)

    # Read as a screen reader reads it with the caret at the end: the line and no word there.
    text = search_box.queryText()
    at_end = text.characterCount
    for boundary, expected in ((pyatspi.TEXT_BOUNDARY_LINE_START, ("9999999", 0, 7)),
                               (pyatspi.TEXT_BOUNDARY_WORD_START, ("", 7, 7))):
        got = tuple(text.getTextAtOffset(at_end, boundary))
        if got != expected:
            fail("the search box at its end reads %r, not %r" % (got, expected))
    if search_box.description != NOT_FOUND:
        fail("the search box's description is «%s», not its last result" % search_box.description)
    print("search box                   description «%s»" % search_box.description)

main()
