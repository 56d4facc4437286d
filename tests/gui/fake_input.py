#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi
"""Fake pointer and key input on the X server of $DISPLAY, each step awaited.

The X server gives a queued fake event the pointer's place at the time it
handles it, and handles the queued events of several requests together:
a release sent just before a move can reach the program at the place moved
to, off the control it was meant for. So each step here is sent alone and
the server is asked until its pointer or keys are as the step leaves them.

Reads commands from the fifo IN, one a line, and answers each with "ok" or
"error: ..." on the fifo OUT:
    move X Y        the pointer to X,Y of the screen
    down B, up B    mouse button B pressed, released
    key KEYS        e.g. ctrl+shift+F10: modifiers held, the key typed
    keydown KEYS, keyup KEYS   the same, pressed and held, or released
    sleep SECONDS   a pause that is part of the input (a double click's gap)
    pixel X Y ...   answers "ok RRGGBB ..." with the screen's colours there
    sync WINDOW     the program of WINDOW has handled what it got before:
                    it answered two pings of the window manager's protocol
                    in turn (it answers one as it reads it, before it acts
                    on the input read with it)
"""
import ctypes
import sys
import time

x11 = ctypes.CDLL("libX11.so.6")
xtst = ctypes.CDLL("libXtst.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XDefaultScreen.argtypes = [ctypes.c_void_p]
x11.XDisplayWidth.argtypes = [ctypes.c_void_p, ctypes.c_int]
x11.XDisplayHeight.argtypes = [ctypes.c_void_p, ctypes.c_int]
x11.XFlush.argtypes = [ctypes.c_void_p]
P = ctypes.POINTER
x11.XQueryPointer.argtypes = [ctypes.c_void_p, ctypes.c_ulong, P(ctypes.c_ulong), P(ctypes.c_ulong)] + [P(ctypes.c_int)] * 4 + [P(ctypes.c_uint)]
x11.XQueryKeymap.argtypes = [ctypes.c_void_p, ctypes.c_char_p]
x11.XStringToKeysym.restype = ctypes.c_ulong
x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
x11.XKeysymToKeycode.restype = ctypes.c_ubyte
x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x11.XKeycodeToKeysym.restype = ctypes.c_ulong
x11.XKeycodeToKeysym.argtypes = [ctypes.c_void_p, ctypes.c_ubyte, ctypes.c_int]
xtst.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int, ctypes.c_ulong]
xtst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]

x11.XGetImage.restype = ctypes.c_void_p
x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint, ctypes.c_uint,
                          ctypes.c_ulong, ctypes.c_int]
x11.XGetPixel.restype = ctypes.c_ulong
x11.XGetPixel.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
x11.XDestroyImage.argtypes = [ctypes.c_void_p]
x11.XInternAtom.restype = ctypes.c_ulong
x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x11.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
x11.XPending.argtypes = [ctypes.c_void_p]
x11.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]


class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]


class Event(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("client", ClientMessage), ("pad", ctypes.c_long * 24)]


MODIFIERS = {"ctrl": "Control_L", "alt": "Alt_L", "shift": "Shift_L", "super": "Super_L"}
DEADLINE = 10.0

display = x11.XOpenDisplay(None)
if not display:
    sys.exit("cannot open the display")
root = x11.XDefaultRootWindow(display)
screen = x11.XDefaultScreen(display)
width, height = x11.XDisplayWidth(display, screen), x11.XDisplayHeight(display, screen)
WM_PROTOCOLS = x11.XInternAtom(display, b"WM_PROTOCOLS", 0)
NET_WM_PING = x11.XInternAtom(display, b"_NET_WM_PING", 0)
CLIENT_MESSAGE, STRUCTURE_NOTIFY = 33, 1 << 17
# The answer goes to the root window, to whoever watches its structure.
x11.XSelectInput(display, root, STRUCTURE_NOTIFY)
pings = 0


def pointer():
    """The pointer's place on the screen and the state of buttons and modifiers."""
    r, c = ctypes.c_ulong(), ctypes.c_ulong()
    x, y, wx, wy = (ctypes.c_int() for _ in range(4))
    mask = ctypes.c_uint()
    x11.XQueryPointer(display, root, *(ctypes.byref(v) for v in (r, c, x, y, wx, wy, mask)))
    return x.value, y.value, mask.value


def key_down(keycode):
    keys = ctypes.create_string_buffer(32)
    x11.XQueryKeymap(display, keys)
    return bool(keys.raw[keycode // 8] & (1 << (keycode % 8)))


def until(what, done):
    end = time.monotonic() + DEADLINE
    while not done():
        if time.monotonic() > end:
            raise RuntimeError(f"the server did not show {what} within {DEADLINE:.0f} s")
        time.sleep(0.0005)


def move(x, y):
    x, y = min(max(x, 0), width - 1), min(max(y, 0), height - 1)
    xtst.XTestFakeMotionEvent(display, -1, x, y, 0)
    x11.XFlush(display)
    until(f"the pointer at {x},{y}", lambda: pointer()[:2] == (x, y))


def button(b, press):
    xtst.XTestFakeButtonEvent(display, b, press, 0)
    x11.XFlush(display)
    bit = 1 << (7 + b)  # Button1Mask is 1 << 8
    until(f"button {b} {'down' if press else 'up'}", lambda: bool(pointer()[2] & bit) == press)


def keycode_of(name):
    keysym = x11.XStringToKeysym(name.encode())
    code = x11.XKeysymToKeycode(display, keysym) if keysym else 0
    if not code:
        raise RuntimeError(f"no key for {name}")
    # A symbol on the key's second level needs Shift.
    shifted = x11.XKeycodeToKeysym(display, code, 0) != keysym and x11.XKeycodeToKeysym(display, code, 1) == keysym
    return code, shifted


def key(b, press):
    xtst.XTestFakeKeyEvent(display, b, press, 0)
    x11.XFlush(display)
    until(f"key {b} {'down' if press else 'up'}", lambda: key_down(b) == press)


def keycodes(combo):
    """The keys of a combination, modifiers first."""
    *mods, name = combo.split("+")
    code, shifted = keycode_of(name)
    held = [keycode_of(MODIFIERS[m])[0] for m in mods]
    if shifted and "shift" not in mods:
        held.append(keycode_of("Shift_L")[0])
    return held + [code]


def keys_down(combo):
    for code in keycodes(combo):
        key(code, True)


def keys_up(combo):
    for code in reversed(keycodes(combo)):
        key(code, False)


def ping(window):
    global pings
    pings += 1
    event = Event()
    event.client = ClientMessage(CLIENT_MESSAGE, 0, 1, display, window, WM_PROTOCOLS, 32, (NET_WM_PING, pings, window, 0, 0))
    x11.XSendEvent(display, window, 0, 0, ctypes.byref(event))
    x11.XFlush(display)
    answer = Event()

    def answered():
        while x11.XPending(display):
            x11.XNextEvent(display, ctypes.byref(answer))
            c = answer.client
            if answer.type == CLIENT_MESSAGE and c.message_type == WM_PROTOCOLS and c.data[0] == NET_WM_PING \
                    and c.data[1] == pings:
                return True
        return False
    until(f"an answer to ping {pings} from window {window:#x}", answered)


def pixel(x, y):
    """The colour on the screen at X,Y, as RRGGBB (the test's screens are 24-bit TrueColor)."""
    image = x11.XGetImage(display, root, x, y, 1, 1, 0xFFFFFFFF, 2)  # ZPixmap
    if not image:
        raise RuntimeError(f"no picture at {x},{y}")
    value = x11.XGetPixel(image, 0, 0)
    x11.XDestroyImage(image)
    return f"{value & 0xFFFFFF:06x}"


def run(line):
    word, *args = line.split()
    if word == "move":
        move(int(args[0]), int(args[1]))
    elif word in ("down", "up"):
        button(int(args[0]), word == "down")
    elif word == "key":
        keys_down(args[0])
        keys_up(args[0])
    elif word == "keydown":
        keys_down(args[0])
    elif word == "keyup":
        keys_up(args[0])
    elif word == "sync":
        ping(int(args[0], 0))
        ping(int(args[0], 0))
    elif word == "sleep":
        time.sleep(float(args[0]))
    elif word == "pixel":
        return " " + " ".join(pixel(int(x), int(y)) for x, y in zip(args[::2], args[1::2]))
    else:
        raise RuntimeError(f"unknown command {word}")
    return ""


with open(sys.argv[1]) as commands, open(sys.argv[2], "w", buffering=1) as answers:
    for line in commands:
        try:
            answers.write(f"ok{run(line)}\n")
        except (RuntimeError, ValueError, IndexError, KeyError) as e:
            answers.write(f"error: {line.strip()}: {e}\n")
