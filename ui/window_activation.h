// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#pragma once

class QWidget;

namespace orvaldi {

// The window system's word on which window is active, kept where the
// toolkit loses it. On Wayland the toolkit hears of an activation a round
// trip late, and not at all while a menu is open; until it hears, the bar
// stays grey and window shortcuts are dead, and a click cannot mend it, as
// the compositor has nothing new to say.

// A key the window system handed to window: it holds the keyboard, so it
// is the active window, unless a menu or a modal box stands before it.
void ClaimActivationForKey(QWidget *window);

// Once for the program: when its last menu closes (its own or a text box's),
// the window with the focus is the active one again.
void KeepActivationPastMenus();

} // namespace orvaldi
