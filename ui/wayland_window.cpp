// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#include "wayland_window.h"

#include "wayland_frames.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

bool WaylandWindow::Active()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

WaylandWindow::WaylandWindow(QWidget *form, QWidget *skin) : form_(form), skin_(skin)
{
    // Before the program's first native window, which is the form's.
    orvaldi::WaitForFramesBeforeHiding();
    // Outside the skin the window is transparent, so what the shape cuts
    // away shows the desktop as it does on other window systems.
    form_->setAttribute(Qt::WA_TranslucentBackground);
    form_->setAutoFillBackground(false);
    // The native window exists from here on, so it has every shape, the
    // first one included.
    form_->winId();
}

void WaylandWindow::SetShape(const QRegion &region)
{
    // Where clicks land. A mask on the form widget would also keep Qt from
    // painting outside it, so what a smaller shape gives up would never be
    // cleared and stay on screen.
    form_->windowHandle()->setMask(region);
    // The other controls of an open panel lie inside the shape and those of
    // a closed one are hidden; only the skin spans every panel. An empty
    // mask would mean no mask, hence the pixel off its area.
    QRegion clip = region.translated(-skin_->pos()) & skin_->rect();
    if (clip.isEmpty())
        clip = QRegion(-1, -1, 1, 1);
    skin_->setMask(clip);
}

void WaylandWindow::StartMove()
{
    form_->windowHandle()->startSystemMove();
}

QPoint WaylandWindow::ScreenPoint(const QPoint &formPoint) const
{
    return form_->mapToGlobal(formPoint);
}
