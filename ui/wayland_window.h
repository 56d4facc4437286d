// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#pragma once

#include <QPoint>
#include <QRegion>

class QWidget;

// The skinned window on a Wayland compositor, which shows every pixel of a
// window whatever its mask (the mask only decides where clicks land), lets
// no client place its own window, and leaves a window's idea of its own
// position stale after a move it dropped. So the form is see-through and
// its skin is drawn only inside the shape, the compositor drags the window,
// and menus are placed through Qt's own mapping.
class WaylandWindow {
public:
    // Whether the program runs on a Wayland compositor: asked only here.
    static bool Active();

    // Made before the form's native window exists: only then does the
    // window get a surface with an alpha channel. It creates that window.
    WaylandWindow(QWidget *form, QWidget *skin);

    void SetShape(const QRegion &region);
    // From a press: the compositor follows the pointer until the release.
    void StartMove();
    QPoint ScreenPoint(const QPoint &formPoint) const;

private:
    QWidget *form_;
    QWidget *skin_;
};
