// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

// What the accessible interfaces of the skinned controls share: the
// properties the form sets on its controls and the interfaces read.
#pragma once

#include <QAccessible>
#include <QString>
#include <QTimer>
#include <QVariant>
#include <QWidget>

#include <functional>

namespace orvaldi::accessible {

// Dynamic properties the form's code sets and the interfaces read.
inline constexpr char kNotContent[] = "orvaldiNotContent";
inline constexpr char kExpanded[] = "orvaldiExpanded";
inline constexpr char kDisplay[] = "orvaldiDisplay";
inline constexpr char kShowsOn[] = "orvaldiShowsOn";
inline constexpr char kFocusFirst[] = "orvaldiFocusFirst";
inline constexpr char kLabel[] = "orvaldiLabel";
inline constexpr char kUp[] = "orvaldiUp";
inline constexpr char kDown[] = "orvaldiDown";
inline constexpr char kDescribedByHint[] = "orvaldiDescribedByHint";

inline QWidget *widgetProperty(const QObject *o, const char *name) { return o->property(name).value<QWidget *>(); }

// Takes the focus from a command, never from the mouse.
inline void focusDisplay(QWidget *display)
{
    display->setProperty(kDisplay, true);
    if (!display->hasFocus())
        display->setFocus(Qt::OtherFocusReason);
}

inline bool offered(const QWidget *w) { return !w->property(kNotContent).toBool(); }

// A press runs once the screen reader's call has returned: the click may
// open a modal box or a dialog, and the call would wait on it.
inline void pressLater(QWidget *control, std::function<void()> click)
{
    QTimer::singleShot(0, control, std::move(click));
}

// Panel commands say whether their panel is open.
inline void addExpanded(const QWidget *w, QAccessible::State &state)
{
    const QVariant expanded = w->property(kExpanded);
    if (!expanded.isValid())
        return;
    state.expandable = true;
    state.expanded = expanded.toBool();
    state.collapsed = !expanded.toBool();
}

inline QString withoutCr(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return text;
}

// Interfaces for the controls that act (labels, pictures, speed buttons)
// and for the read-only text boxes; null for any other class.
QAccessibleInterface *ControlAccessible(const QString &className, QWidget *widget);
QAccessibleInterface *TextAccessible(const QString &className, QWidget *widget);
// A menu item described by its hint; null for any other item, which keeps
// Qt's own interface.
QAccessibleInterface *MenuItemAccessible(QObject *object);

} // namespace orvaldi::accessible
