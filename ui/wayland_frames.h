// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#pragma once

namespace orvaldi {

// Qt 6.4's Wayland plug-in frees a window's frame callback twice when the
// window hides just as the compositor answers that callback on the plug-in's
// own thread: the program aborts, or its memory is quietly corrupted. Later
// Qt takes a lock on both sides; here, before any window of the program
// hides, it waits (briefly) for the frame the compositor still owes it, so
// nothing of the callback is left to free twice.
//
// Once for the program, on Wayland, before its first window exists. True
// where the program waits: with that plug-in, when its wait is found.
bool WaitForFramesBeforeHiding();

} // namespace orvaldi
