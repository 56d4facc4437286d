// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#pragma once

class QAction;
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

// Qt 6.4 has no announcement event, and a screen reader speaks only the
// object with the focus and its changes. A command given by key or by a
// screen reader's action therefore has its result spoken: a display that
// can hold the focus (the count, the style) gets it; the name field, whose
// changes no screen reader speaks while it stays read-only and focused, is
// spoken through a notification. A mouse click never moves the focus.
void SpeakResult(QWidget *display);
// The display a button's accessible press has spoken; with focusFirst the
// display takes the focus before the press, for a button that opens a menu
// that gives the focus back when it closes.
void ShowsResultOn(QWidget *button, QWidget *display, bool focusFirst = false);

// A key that opens or closes a panel changes no display that could take
// the focus: the panel's new state, as the command's expanded state says,
// is spoken through the notification.
void SpeakPanelState(TForm1 *form, QWidget *command);

// A menu item whose hint says why it is disabled: Qt's own items give
// screen readers no description, so the hint becomes one. Called before
// the item joins its menu.
void DescribeByHint(QAction *item);

// The count label read as the spin box it is with its two arrows.
void ActAsSpinBox(QWidget *display, QWidget *label, QWidget *up, QWidget *down);

// The panel commands' expanded or collapsed state follows the open panels.
void PanelsChanged(TForm1 *form);
