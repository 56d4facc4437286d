# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi
"""The style menu with style files, as a screen reader meets it: the menu is
no child of the application on the bus, so it is reached, as a screen reader
reaches it, through the focus event of its active item. Opened by F4, the
menu starts on the style in use, which is the first item a screen reader
hears. Given a picture to take, the client also reads the items with their
states and the broken file's item's description, hovers that item, reads
its hint back from the tooltip (the same text), and photographs the menu.

Run by own_styles.sh with the program's PID and the style in use, and
optionally the picture to take and the broken file's path."""

import subprocess
import sys
import time

import gi
gi.require_version("Atspi", "2.0")
from gi.repository import GLib  # noqa: E402
import pyatspi  # noqa: E402

PID, CURRENT = sys.argv[1:3]
SHOT, BROKEN = (sys.argv[3:5] + [None, None])[:2]
failures = []

BUILT_IN = ["Nomi generici", "Nomi accentati", "Nomi per nani (maschi)", "Nomi per nani (femmine)",
            "Nomi per elfi", "Nomi per gnomi", "Nomi per halfling", "Nomi per orchi", "Nomi per umani",
            "-", "Nomi per locande"]
# After them: a separator, the variants of nordici.txt, rotto.txt disabled,
# then semplice.txt, whose name holds an '&'.
OWN = ["-", "Nomi nordici (maschile)", "Nomi nordici (femminile)", "(rotto)", "Sale & pepe"]


def fail(msg):
    print("FAIL:", msg, file=sys.stderr, flush=True)
    failures.append(msg)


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
    return None


def app():
    for a in pyatspi.Registry.getDesktop(0):
        if a is not None and a.name == "Orvaldi" and a.get_process_id() == int(PID):
            return a
    return None


def windows():
    """The program's windows on screen: the main one, a menu, a hint."""
    return len(subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", PID],
                              capture_output=True, text=True).stdout.split())


def enabled(obj):
    s = obj.getState()
    return s.contains(pyatspi.STATE_ENABLED) and s.contains(pyatspi.STATE_SENSITIVE)


def as_text(item):
    if item.getRole() == pyatspi.ROLE_SEPARATOR:
        return "-"
    return item.name if enabled(item) else "(%s)" % item.name


def picture_still(x, y, w, h):
    crops = [subprocess.run(["import", "-window", "root", "-crop", "%dx%d+%d+%d" % (w, h, x, y),
                             "+repage", "rgb:-"], capture_output=True).stdout for _ in range(2)]
    return crops[0] == crops[1] and crops[0]


application = wait_for("the program on the accessibility bus", app)
if application is None:
    sys.exit(1)

focused = []


def on_focus(event):
    if event.detail1 == 1 and event.source is not None \
            and event.source.getRole() == pyatspi.ROLE_MENU_ITEM:
        focused.append(event.source)


pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
subprocess.run(["xdotool", "key", "F4"], check=True)
wait_for("the style menu", lambda: windows() == 2)
item = wait_for("a menu item focused as the menu opens", lambda: focused and focused[0])
if item is None:
    sys.exit(1)
if item.name != CURRENT or not item.getState().contains(pyatspi.STATE_FOCUSED):
    fail("F4 opened the menu on %r, not on the style in use %r" % (item.name, CURRENT))
if len(focused) > 1:
    fail("more items took the focus as the menu opened: %s" % [f.name for f in focused])

menu = item.parent
if menu is None or menu.getRole() not in (pyatspi.ROLE_POPUP_MENU, pyatspi.ROLE_MENU):
    fail("the focused item's parent is %s, not the menu" % (menu.getRoleName() if menu else None))
    sys.exit(1)
items = [c for c in menu if c is not None]
seen = [as_text(c) for c in items]
if seen != BUILT_IN + OWN:
    fail("the menu reads %s" % seen)

broken = next((c for c in items if c.name == "rotto"), None) if SHOT else None
if broken is not None:
    x, y, w, h = broken.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    subprocess.run(["xdotool", "mousemove", str(x + w // 2), str(y + h // 2)], check=True)
    tip = wait_for("the broken file's hint", lambda: next(
        (c for c in application if c is not None and c.getRole() == pyatspi.ROLE_TOOL_TIP
         and c.getState().contains(pyatspi.STATE_SHOWING)), None))
    # The hint says which file and which line; a screen reader reads the
    # same text as the item's description.
    if tip is not None and not (BROKEN.rsplit("/", 1)[-1] in tip.name and ":2:" in tip.name):
        fail("the hint reads %r" % tip.name)
    if tip is not None and broken.description != tip.name:
        fail("the broken item's description reads %r, its hint %r" % (broken.description, tip.name))
    for c in items:
        if c != broken and c.description:
            fail("the item %r has the description %r" % (c.name, c.description))
    wait_for("the hint on screen", lambda: windows() == 3)
    mx, my, mw, mh = menu.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    wait_for("the menu painted", lambda: picture_still(mx, my, mw, mh))
    subprocess.run(["import", "-window", "root", SHOT], check=True)
    # The pointer leaves, so it selects nothing in the menus opened next.
    subprocess.run(["xdotool", "mousemove", "5", "5"], check=True)

subprocess.run(["xdotool", "key", "Escape"], check=True)
wait_for("the style menu to close", lambda: windows() == 1)
if failures:
    sys.exit(1)
print("own styles client: ok")
