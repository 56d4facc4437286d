// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#include "wayland_frames.h"

#include <QGuiApplication>
#include <QWindow>

#ifdef ORVALDI_WAIT_FOR_FRAMES
#include <QPlatformSurfaceEvent>
#include <dlfcn.h>
#include <qpa/qplatformwindow.h>
#endif

namespace orvaldi {

#ifdef ORVALDI_WAIT_FOR_FRAMES
namespace {

// The plug-in's own wait for a window's pending frame, which returns once
// its thread is done with the frame callback. It has no public header, so
// it is looked up where the plug-in put it; without it the program runs as
// before.
using FrameWait = bool (*)(void *window, int timeoutMs);

FrameWait frameWait()
{
    void *library = dlopen("libQt6WaylandClient.so.6", RTLD_LAZY | RTLD_NOLOAD);
    if (!library)
        return nullptr;
    return reinterpret_cast<FrameWait>(dlsym(library, "_ZN15QtWaylandClient14QWaylandWindow16waitForFrameSyncEi"));
}

class FrameWaiter : public QObject {
public:
    FrameWaiter(QObject *parent, FrameWait wait) : QObject(parent), wait_(wait) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::PlatformSurface
            && static_cast<QPlatformSurfaceEvent *>(event)->surfaceEventType()
                   == QPlatformSurfaceEvent::SurfaceCreated) {
            if (auto *window = qobject_cast<QWindow *>(watched))
                connect(window, &QWindow::visibleChanged, this, &FrameWaiter::visibleChanged,
                        Qt::UniqueConnection);
        }
        return false;
    }

private:
    // A window tells it is hiding before its native window goes.
    void visibleChanged(bool visible)
    {
        auto *window = qobject_cast<QWindow *>(sender());
        if (visible || !window || !window->handle())
            return;
        // The plug-in's window class names QObject as its first base, so
        // its QObject part is where the window starts.
        auto *native = dynamic_cast<QObject *>(window->handle());
        // A compositor sends no frames to a window it does not show: past
        // Qt's own limit for a late frame, the window hides as before.
        if (native && native->inherits("QtWaylandClient::QWaylandWindow"))
            wait_(native, 100);
    }

    FrameWait wait_;
};

} // namespace
#endif

bool WaitForFramesBeforeHiding()
{
#ifdef ORVALDI_WAIT_FOR_FRAMES
    static bool waiting = false;
    if (waiting || !qApp)
        return waiting;
    if (const FrameWait wait = frameWait()) {
        qApp->installEventFilter(new FrameWaiter(qApp, wait));
        waiting = true;
    }
    return waiting;
#else
    return false;
#endif
}

} // namespace orvaldi
