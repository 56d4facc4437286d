// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#pragma once

class QWidget;
class TForm1;

// Lets screen readers see the skinned window's own controls for what they
// are: the window as a frame, caption buttons and the icon as buttons that
// can be pressed, labels as text, the name field and the list as read-only
// text, the panel commands as expanded or collapsed.
void InstallAccessibility();

// Decoration (skin, bevels, the title bar's handle) and the hidden stores
// are no content: screen readers are not offered them.
void KeepFromScreenReaders(QWidget *control);

// Qt 6.4 has no announcement, and screen readers speak only the object with
// the focus and its changes. A command given by key or by a screen reader's
// action therefore leaves the focus on the control that shows its result;
// a mouse click never moves the focus.
void FocusDisplay(QWidget *display);
// The display a button's accessible press leaves the focus on.
void ShowsResultOn(QWidget *button, QWidget *display);

// The panel commands' expanded or collapsed state follows the open panels.
void PanelsChanged(TForm1 *form);
