# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi
"""Orvaldi as a screen reader sees it, through AT-SPI: the tree in each
panel state, every action with its effect checked from outside, and edits
through the editable-text interface, which must change nothing.

Run by atspi.sh with the window id, the folder for the fake opener's notes,
the web address and the mail link."""

import os
import subprocess
import sys
import time

import gi
gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402
import pyatspi  # noqa: E402

PID, WIN, OPENED, WEB, MAIL = sys.argv[1:6]
failures = []


def fail(msg):
    print("FAIL:", msg, file=sys.stderr, flush=True)
    failures.append(msg)


def wait_for(what, check, deadline=10.0):
    end = time.time() + deadline
    while time.time() < end:
        try:
            value = check()
            if value:
                return value
        except GLib.Error:
            pass
        time.sleep(0.1)
    fail("timed out waiting for " + what)
    return None


def holds(check, duration=1.0):
    """What must not happen is watched for a while: nothing tells when the
    program is done with a request it ignores."""
    end = time.time() + duration
    while check():
        if time.time() >= end:
            return True
        time.sleep(0.1)
    return False


def fresh(obj):
    # Read as a screen reader reads: through the client's cache, which only
    # the program's own events keep true.
    return obj


def states(obj):
    return fresh(obj).getState()


def showing(obj):
    s = states(obj)
    return s.contains(pyatspi.STATE_SHOWING) and s.contains(pyatspi.STATE_VISIBLE)


def app():
    for a in pyatspi.Registry.getDesktop(0):
        if a is not None and a.name == "Orvaldi":
            return a
    return None


application = wait_for("the program on the accessibility bus", app)
if application is None:
    sys.exit(1)
frame = wait_for("the window", lambda: next((c for c in fresh(application)
                                             if c.getRole() == pyatspi.ROLE_FRAME), None))
if frame.name != "Orvaldi":
    fail("the window is called %r, not 'Orvaldi'" % frame.name)


def children():
    return [c for c in fresh(frame) if c is not None]


def by_name(name, role=None):
    for c in children():
        if c.name == name and (role is None or c.getRole() == role):
            return c
    fail("no control %r" % name)
    return None


def text_of(obj):
    t = fresh(obj).queryText()
    return t.getText(0, t.characterCount)


def press(obj, name="Press"):
    action = fresh(obj).queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if name not in names:
        fail("%r offers %s, not %s" % (obj.name, names, name))
        return
    if not action.doAction(names.index(name)):
        fail("%r refused %s" % (obj.name, name))


def shape_size():
    out = subprocess.run(["xwininfo", "-shape", "-id", WIN], capture_output=True, text=True).stdout
    for line in out.splitlines():
        if "Window shape extents:" in line:
            w, h = line.split()[-1].split("+")[0].split("x")
            return (int(w), int(h))
    return None


def clipboard():
    return subprocess.run(["xclip", "-o", "-selection", "clipboard"], capture_output=True).stdout


def key(*keys):
    subprocess.run(["xdotool", "key", *keys], check=True)


def other_windows():
    """Windows of the program other than the main one: menus, boxes, dialogs."""
    return [c for c in fresh(application) if c is not None and c != frame
            and fresh(c).getState().contains(pyatspi.STATE_SHOWING)]


def press_button_in(window, names):
    """Closes a box or dialog through one of its buttons, as a screen reader
    user would; keys could reach the window before the box has the focus."""
    def find(obj):
        for c in fresh(obj):
            if c is None:
                continue
            if c.getRole() == pyatspi.ROLE_PUSH_BUTTON and c.name.replace("&", "") in names:
                return c
            found = find(c)
            if found:
                return found
        return None
    button = find(window)
    if button is None:
        fail("no button %s in %r" % (names, window.name))
        return
    press(button)


def popup_open():
    """A menu is open: popups are no children of the application on the
    accessibility bus, so the window system is asked."""
    out = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", PID],
                         capture_output=True, text=True).stdout.split()
    return len(out) > 1


PUSH = pyatspi.ROLE_PUSH_BUTTON
MAIN = {
    ("Apre/Chiude la finestra sottostante", PUSH), ("Apre/Chiude la finestra a fianco", PUSH),
    ("Stile", pyatspi.ROLE_LABEL),
    ("Nome Random", PUSH), ("N° nomi", pyatspi.ROLE_LABEL), ("N° nomi", pyatspi.ROLE_SPIN_BUTTON),
    ("Diminuisce di uno il numero di nomi nella lista", PUSH),
    ("Aumenta di uno il numero di nomi nella lista", PUSH),
    ("Apre il menu di scelta dello stile", PUSH), ("Aiuto", PUSH), ("Minimizza", PUSH),
    ("Apre/Chiude tutte le finestre", PUSH), ("Chiudi", PUSH), ("Menu della finestra", PUSH),
    ("Nome", pyatspi.ROLE_TEXT),
}
LOWER = {("Copia in clipboard", PUSH), ("Taglia in clipboard", PUSH), ("Salva con nome", PUSH),
         ("Stampa", PUSH), ("Lista dei nomi", pyatspi.ROLE_TEXT)}
SIDE = {("e-mail:", pyatspi.ROLE_LABEL), ("URL:", pyatspi.ROLE_LABEL), (WEB, PUSH),
        (MAIL.replace("mailto:", ""), PUSH)}
style = "Nomi generici"
CREDITS = None  # read from the window at start, where the credits stand whole
PANEL_COMMANDS = {"Apre/Chiude la finestra sottostante": (3, 4), "Apre/Chiude la finestra a fianco": (2, 4),
                  "Apre/Chiude tutte le finestre": (4,)}
SHAPES = {1: (320, 180), 2: (630, 180), 3: (320, 410), 4: (630, 410)}


def check_tree(state):
    """Names, roles and showing states in one panel state."""
    expected = set(MAIN) | {(style, pyatspi.ROLE_LABEL)}
    if state in (3, 4):
        expected |= LOWER
    if state in (2, 4):
        expected |= SIDE
    wait_for("panel state %d on screen" % state, lambda: shape_size() == SHAPES[state])
    seen, hidden, credits = set(), set(), 0
    for c in children():
        entry = (c.name, c.getRole())
        # The ticker may be typing the credits out.
        if c.getRole() == pyatspi.ROLE_LABEL and CREDITS.startswith(c.name):
            credits += 1
            entry = ("<credits>", c.getRole())
        if showing(c):
            seen.add(entry)
        else:
            if states(c).contains(pyatspi.STATE_VISIBLE):
                fail("state %d: %r is visible but not showing" % (state, c.name))
            hidden.add(entry)
        if c.getRole() in (pyatspi.ROLE_IMAGE, pyatspi.ROLE_FILLER) \
                or (not c.name and c.getRole() != pyatspi.ROLE_LABEL):
            fail("state %d: decoration or a nameless control is offered: %s %r"
                 % (state, c.getRoleName(), c.name))
    if state in (2, 4):
        expected.add(("<credits>", pyatspi.ROLE_LABEL))
    if seen != expected:
        fail("state %d: showing %s, expected %s" % (state, sorted(seen - expected), sorted(expected - seen)))
    if credits != 1:
        fail("state %d: the credits appear %d times" % (state, credits))
    for name, open_in in PANEL_COMMANDS.items():
        s = states(by_name(name))
        want = pyatspi.STATE_EXPANDED if state in open_in else pyatspi.STATE_COLLAPSED
        if not (s.contains(pyatspi.STATE_EXPANDABLE) and s.contains(want)):
            fail("state %d: %r is not %s" % (state, name, "expanded" if state in open_in else "collapsed"))


def check_texts_once():
    names = {}
    for c in children():
        if c.name:
            names.setdefault(c.name, []).append(c)
    for name, objs in names.items():
        if len(objs) < 2:
            continue
        # A label and the control it names share the text.
        labelled = any(r.getRelationType() == pyatspi.RELATION_LABELLED_BY
                       and r.getTarget(0) in objs for o in objs for r in fresh(o).getRelationSet())
        if not (len(objs) == 2 and labelled):
            fail("the text %r appears %d times" % (name, len(objs)))


def try_edit(obj):
    """Every edit through the editable-text interface must change nothing."""
    before = text_of(obj)
    if "EditableText" in pyatspi.utils.listInterfaces(obj):
        fail("%r offers editable text" % obj.name)
    # The bridge answers every such call with success; what counts is that
    # nothing changed.
    attempts = [lambda: Atspi.EditableText.insert_text(obj, 0, "XYZ", 3),
                lambda: Atspi.EditableText.delete_text(obj, 0, 2),
                lambda: Atspi.EditableText.set_text_contents(obj, "XYZ")]
    for attempt in attempts:
        try:
            attempt()
        except GLib.Error:
            pass
    if not holds(lambda: text_of(obj) == before):
        fail("%r changed through an edit: %r -> %r" % (obj.name, before, text_of(obj)))
    s = states(obj)
    if s.contains(pyatspi.STATE_EDITABLE) or not s.contains(pyatspi.STATE_READ_ONLY):
        fail("%r is not reported read-only alone" % obj.name)


# --- The tree at start: only the main panel shows.
CREDITS = next((c.name for c in children() if c.name.startswith("Orvaldi\nVersione ")), None)
if not CREDITS:
    fail("no credits in the tree")
    sys.exit(1)
check_tree(1)
check_texts_once()

# --- Names, count, style.
name_field = by_name("Nome", pyatspi.ROLE_TEXT)
first = text_of(name_field)
press(by_name("Nome Random"))
wait_for("a new name", lambda: text_of(name_field) != first)
spin = by_name("N° nomi", pyatspi.ROLE_SPIN_BUTTON)
press(by_name("Aumenta di uno il numero di nomi nella lista"))
wait_for("the count 21", lambda: fresh(spin).queryValue().currentValue == 21)
if not states(spin).contains(pyatspi.STATE_FOCUSED):
    fail("the count does not have the focus after its arrow's action")
press(spin, "Decrease")
wait_for("the count 20", lambda: fresh(spin).queryValue().currentValue == 20)
press(by_name("Diminuisce di uno il numero di nomi nella lista"))
wait_for("the count 19", lambda: fresh(spin).queryValue().currentValue == 19)
press(spin, "Increase")
wait_for("the count 20 again", lambda: fresh(spin).queryValue().currentValue == 20)

press(by_name("Apre il menu di scelta dello stile"))
if wait_for("the style menu", popup_open):
    key("Down", "Down", "Down", "Down", "Down", "Return")
    style = "Nomi per elfi"
    wait_for("the style to read 'Nomi per elfi'",
             lambda: any(c.name == "Nomi per elfi" and c.getRole() == pyatspi.ROLE_LABEL
                         for c in children()))

press(by_name("Menu della finestra"))
if wait_for("the window menu", popup_open):
    key("Escape")
    wait_for("the window menu to close", lambda: not popup_open())

press(by_name("Aiuto"))
box = wait_for("the help box", lambda: next((w for w in other_windows()), None))
if box:
    if box.name != "Informazione":
        fail("the help box is called %r" % box.name)
    press_button_in(box, ["OK"])
    wait_for("the help box to close", lambda: not other_windows())

# --- The lower panel and its buttons.
press(by_name("Apre/Chiude la finestra sottostante"))
check_tree(3)
list_box = by_name("Lista dei nomi", pyatspi.ROLE_TEXT)
press(by_name("Nome Random"))
wait_for("a list of 20 names", lambda: text_of(list_box).count("\n") == 20)
subprocess.run(["xclip", "-selection", "clipboard"], input=b"something else")
press(by_name("Copia in clipboard"))
copied = wait_for("the list on the clipboard", lambda: clipboard().count(b"\r\n") == 20 and clipboard())
press(by_name("Taglia in clipboard"))
wait_for("the list cut", lambda: text_of(list_box) == "")
if clipboard() != copied:
    fail("cut put other text on the clipboard than copy")
press(by_name("Nome Random"))
press(by_name("Salva con nome"))
dialog = wait_for("the save dialog", lambda: next((w for w in other_windows()), None))
if dialog:
    press_button_in(dialog, ["Annulla", "Cancel"])
    wait_for("the save dialog to close", lambda: not other_windows())
press(by_name("Stampa"))
# No printer here: printing ends in the error box.
box = wait_for("the printing error box", lambda: next((w for w in other_windows()), None))
if box:
    press_button_in(box, ["OK"])
    wait_for("the error box to close", lambda: not other_windows())

# --- Read-only means read-only.
try_edit(name_field)
try_edit(list_box)

# --- The side panel and its links.
press(by_name("Apre/Chiude la finestra a fianco"))
check_tree(4)
press(by_name(MAIL.replace("mailto:", "")))
press(by_name(WEB))
opened = wait_for("both links opened", lambda: os.path.exists(OPENED)
                  and len(open(OPENED).read().splitlines()) == 2 and open(OPENED).read().splitlines())
if opened and opened != [MAIL, WEB]:
    fail("links opened %s" % opened)
press(by_name("Apre/Chiude la finestra sottostante"))
check_tree(2)
press(by_name("Apre/Chiude tutte le finestre"))
check_tree(4)
press(by_name("Apre/Chiude tutte le finestre"))
check_tree(1)

# --- Minimise, then close.
press(by_name("Minimizza"))
wait_for("the window minimised", lambda: "IsUnMapped" in subprocess.run(
    ["xwininfo", "-id", WIN], capture_output=True, text=True).stdout)
subprocess.run(["wmctrl", "-i", "-a", WIN])
wait_for("the window back", lambda: "IsViewable" in subprocess.run(
    ["xwininfo", "-id", WIN], capture_output=True, text=True).stdout)

if failures:
    sys.exit(1)
press(by_name("Chiudi"))
print("atspi client: ok")
