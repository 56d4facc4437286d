# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi
"""The window menu's "Impara uno stile da esempi…" as a screen reader meets
it: the menu is reached through the focus event of its first item, the item
is read by its name among the others, and pressed by its accessible action
(mode "press"). Mode "pick FILE" waits until the file dialog lists FILE,
which it does once it has read its folder, then types the name and Return
as the keys would: the dialog takes a name only once it knows the file.

Run by learn.sh with the program's PID and the mode."""

import subprocess
import sys
import time

import gi
gi.require_version("Atspi", "2.0")
from gi.repository import GLib  # noqa: E402
import pyatspi  # noqa: E402

PID, MODE = sys.argv[1:3]
DIALOG = "Impara uno stile da esempi"
ITEM = "Impara uno stile da esempi…"
MENU = ["Ripristina", "Ridimensiona", "Riduci a icona", "Ingrandisci", "suono", ITEM, "-", "Chiudi"]


def fail(msg):
    print("FAIL:", msg, file=sys.stderr, flush=True)
    sys.exit(1)


def pump():
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait_for(what, check, deadline=10.0):
    end = time.time() + deadline
    while time.time() < end:
        pump()
        try:
            value = check()
            if value:
                return value
        except GLib.Error:
            pass
        time.sleep(0.05)
    fail("timed out waiting for " + what)


def app():
    for a in pyatspi.Registry.getDesktop(0):
        if a is not None and a.name == "Orvaldi" and a.get_process_id() == int(PID):
            return a
    return None


def find(obj, check):
    for c in obj:
        if c is None:
            continue
        if check(c):
            return c
        found = find(c, check)
        if found is not None:
            return found
    return None


application = wait_for("the program on the accessibility bus", app)

if MODE == "pick":
    name = sys.argv[3]
    dialog = wait_for("the file dialog", lambda: next(
        (w for w in application if w is not None and w.name == DIALOG), None))
    wait_for("the dialog to list " + name, lambda: find(dialog, lambda c: c.name == name), deadline=20.0)
    subprocess.run(["xdotool", "type", "--delay", "15", name], check=True)
    subprocess.run(["xdotool", "key", "Return"], check=True)
    print("learn client: picked", name)
    sys.exit(0)

focused = []


def on_focus(event):
    if event.detail1 == 1 and event.source is not None \
            and event.source.getRole() == pyatspi.ROLE_MENU_ITEM:
        focused.append(event.source)


pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
subprocess.run(["xdotool", "key", "shift+F10"], check=True)
# The window menu opens on nothing; the first arrow lands on its first item.
subprocess.run(["xdotool", "key", "Down"], check=True)
first = wait_for("an item of the window menu focused", lambda: focused and focused[0])
items = [c for c in first.parent if c is not None]
names = ["-" if c.getRole() == pyatspi.ROLE_SEPARATOR else c.name.split("\t")[0] for c in items]
if names != MENU:
    fail("the window menu reads %s" % names)
item = next(c for c in items if c.name == ITEM)
state = item.getState()
if not (state.contains(pyatspi.STATE_ENABLED) and state.contains(pyatspi.STATE_SENSITIVE)):
    fail("the item %r is not enabled" % ITEM)
action = item.queryAction()
if action.nActions < 1 or not action.doAction(0):
    fail("the item %r could not be pressed" % ITEM)
print("learn client: pressed", ITEM)
