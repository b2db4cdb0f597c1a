#!/usr/bin/python3
"""Listens to the running program over AT-SPI, as a screen reader does, while a keyboard user
works it: Tab until the focus is on a key, Space to press it; typing and Enter in the search box.

   listen_for_results.py QT_VERSION PI_PLACES

PI_PLACES is the count of π's places as German writes it («50.000»): the places the search goes
through, and the length of the π key's text.

Checks that each key and each search tells what the display or the result label now says, once:
as an announcement from Qt 6.8 on, before that as a notification that appears with the text as
its name. An operator key that waits for the next number tells its name; the π key tells a
bounded text; a refusal tells nothing while its box is open, and the display once it is closed;
typing tells nothing. The search box's description is the last sentence; from Qt 6.8 on, a
search from the focused search box is told by that description as it changes, not announced. Read at its end, as a screen reader reads the
caret's line and word there, the search box answers at once. Moving into the display holding π
by Tab selects it whole without telling the selection, and its line at the caret is 40 characters.
Prints what it heard; exits 1 on the first difference.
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
REFUSAL = "Division durch Null ist nicht möglich"

told = []  # (text, how it came, first detail) in the order heard
focus = {"name": None, "changes": 0}
display_selections = []  # (start, end) of each selection the display told of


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
                told.append((event.source.name, "notification", None))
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


def focus_to(name, direction="Tab", limit=30):
    """Tab (or shift+Tab) until the focus is on the control with this name, each time waiting
    until the program has told of the focus change."""
    for _ in range(limit):
        changes = focus["changes"]
        key(direction)
        if not wait_for(lambda: focus["changes"] != changes):
            fail("%s moved the focus from «%s» untold" % (direction, focus["name"]))
        if focus["name"] == name:
            settle(application())
            return
    fail("%s never brought the focus to «%s» (last: «%s»)" % (direction, name, focus["name"]))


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


def press(step, name, direction, texts):
    focus_to(name, direction)
    expect_told(step, heard_after(lambda: key("space")), texts)
    if focus["name"] != name:
        fail("%s: the focus left «%s» for «%s»" % (step, name, focus["name"]))


def main():
    if application() is None:
        fail("no application zirkulon on the AT-SPI bus")
    events = ["object:state-changed:showing", "object:state-changed:focused",
              "object:text-selection-changed"]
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
    if not 0 < len(line[0]) <= 40 or line[1:] != (line[2] - len(line[0]), length):
        fail("the display's line at the caret is %r, not its last 40 characters" % (line,))
    if display_selections[told_before:]:
        fail("moving into the display told its selection %r" % display_selections[told_before:])
    print("%-28s selected whole, untold; its line at the caret «%s»" % (DISPLAY_NAME, line[0]))

    press("Löschen", "Löschen", "Tab", ["0,"])
    press("7", "7", "Tab", ["7,"])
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
    expect_told("Return again (14159)", heard_after(lambda: key("Return")), [FOUND],
                from_the_box)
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
