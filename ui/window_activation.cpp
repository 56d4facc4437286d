// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#include "window_activation.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace orvaldi {

void ClaimActivationForKey(QWidget *window)
{
    if (!window->isActiveWindow() && !QApplication::activePopupWidget() && !QApplication::activeModalWidget())
        QApplication::setActiveWindow(window);
}

namespace {

class MenuWatcher : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // By the time a popup hears it is hidden it is out of the
        // toolkit's list of open popups.
        if (event->type() == QEvent::Hide && watched->isWidgetType()
            && static_cast<QWidget *>(watched)->windowType() == Qt::Popup)
            restore();
        return false;
    }

private:
    static void restore()
    {
        const QWindow *focus = QGuiApplication::focusWindow();
        if (!focus || QApplication::activePopupWidget() || QApplication::activeWindow())
            return;
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window->windowHandle() == focus) {
                QApplication::setActiveWindow(window);
                return;
            }
        }
    }
};

} // namespace

void KeepActivationPastMenus()
{
    static MenuWatcher *watcher = nullptr;
    if (watcher || !qApp)
        return;
    watcher = new MenuWatcher(qApp);
    qApp->installEventFilter(watcher);
}

} // namespace orvaldi
