// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#include "graphic_control.h"

#include <QMetaMethod>
#include <QMouseEvent>

TGraphicControl::TGraphicControl(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    // Moves are reported while a button is held, as with a captured mouse.
    setMouseTracking(false);
}

bool TGraphicControl::AnswersClicks() const
{
    return isSignalConnected(QMetaMethod::fromSignal(&TGraphicControl::OnClick));
}

bool TGraphicControl::AnswersPresses() const
{
    return isSignalConnected(QMetaMethod::fromSignal(&TGraphicControl::OnMouseDown));
}

void TGraphicControl::Click()
{
    const QPoint centre = rect().center();
    eventGlobalPos_ = mapToGlobal(centre);
    emit OnMouseDown(Qt::LeftButton, Qt::NoModifier, centre.x(), centre.y());
    emit OnMouseUp(Qt::LeftButton, Qt::NoModifier, centre.x(), centre.y());
    emit OnClick();
}

void TGraphicControl::mousePressEvent(QMouseEvent *event)
{
    const QPoint p = event->position().toPoint();
    eventGlobalPos_ = event->globalPosition().toPoint();
    pressedInside_ = event->button() == Qt::LeftButton;
    emit OnMouseDown(event->button(), event->modifiers(), p.x(), p.y());
}

void TGraphicControl::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint p = event->position().toPoint();
    eventGlobalPos_ = event->globalPosition().toPoint();
    emit OnMouseMove(event->modifiers(), p.x(), p.y());
}

void TGraphicControl::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint p = event->position().toPoint();
    eventGlobalPos_ = event->globalPosition().toPoint();
    emit OnMouseUp(event->button(), event->modifiers(), p.x(), p.y());
    // A click is a left press and release over the control.
    if (event->button() == Qt::LeftButton && pressedInside_ && rect().contains(p)) {
        pressedInside_ = false;
        emit OnClick();
    }
}

void TGraphicControl::mouseDoubleClickEvent(QMouseEvent *event)
{
    const QPoint p = event->position().toPoint();
    eventGlobalPos_ = event->globalPosition().toPoint();
    // The second press of a double click still counts as a press.
    emit OnMouseDown(event->button(), event->modifiers(), p.x(), p.y());
    if (event->button() == Qt::LeftButton)
        emit OnDblClick();
}
