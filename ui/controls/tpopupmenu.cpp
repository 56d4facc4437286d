// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#include "tpopupmenu.h"

#include "graphic_control.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QStyleHints>

// Remembers which control opened the menu and when, so that a left press outside the menu but over
// that control, within the double-click interval, closes the menu and becomes the control's
// OnDblClick.
void TPopupMenu::PopupFrom(TGraphicControl *control, int x, int y)
{
    openedBy_ = control;
    openedAt_.start();
    Popup(x, y);
}

void TPopupMenu::mousePressEvent(QMouseEvent *event)
{
    QPointer<TGraphicControl> origin = openedBy_;
    const bool inTime = openedAt_.isValid()
        && openedAt_.elapsed() <= QGuiApplication::styleHints()->mouseDoubleClickInterval();
    // Cleared on the first press wherever it lands, so a later press is handled as an ordinary
    // menu press.
    openedBy_ = nullptr;
    if (origin && inTime && event->button() == Qt::LeftButton
        && !rect().contains(event->position().toPoint())
        && origin->rect().contains(origin->mapFromGlobal(event->globalPosition().toPoint()))) {
        close();
        emit origin->OnDblClick();
        return;
    }
    QMenu::mousePressEvent(event);
}
