// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

// The window's accessibility: the factory that gives each skinned control
// and each menu item described by its hint its interface, the window as a
// frame that offers only content, and the ways a command's result reaches
// a screen reader.
#include "accessibility.h"
#include "accessible_common.h"

#include "controls/tedit.h"
#include "controls/timage.h"
#include "controls/tspeedbutton.h"
#include "main_form.h"

#include <QAccessibleWidget>
#include <QAction>

#include <cstdint>

using namespace orvaldi::accessible;

namespace {

class FormAccessible : public QAccessibleWidget {
public:
    explicit FormAccessible(QWidget *form) : QAccessibleWidget(form, QAccessible::Window) {}

    int childCount() const override { return int(offeredChildren().size()); }
    QAccessibleInterface *child(int index) const override
    {
        const QList<QWidget *> list = offeredChildren();
        if (index < 0 || index >= list.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(list.at(index));
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child || !child->object() || !child->object()->isWidgetType())
            return -1;
        return int(offeredChildren().indexOf(static_cast<QWidget *>(child->object())));
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        // A later control lies above an earlier one.
        const QList<QWidget *> list = offeredChildren();
        for (auto it = list.crbegin(); it != list.crend(); ++it) {
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(*it);
            if (iface && !iface->state().invisible && iface->rect().contains(x, y))
                return iface;
        }
        return nullptr;
    }

private:
    QList<QWidget *> offeredChildren() const
    {
        QList<QWidget *> list;
        for (QObject *o : widget()->children()) {
            auto *w = qobject_cast<QWidget *>(o);
            if (w && !w->isWindow() && offered(w))
                list << w;
        }
        return list;
    }
};

// Speaks a message through a notification that appears: screen readers
// speak a notification as it shows, wherever the focus is. It paints
// nothing, takes no clicks and is kept out of the tree.
class Announcer : public QWidget {
public:
    // Made whole before it joins the window: a widget's accessible
    // interface is made at its first event, and one made half-built would
    // not be this one's.
    static Announcer *Create(QWidget *window)
    {
        auto *announcer = new Announcer;
        announcer->setParent(window);
        announcer->setGeometry(0, 0, 1, 1);
        announcer->hide();
        return announcer;
    }
    void Say(const QString &message)
    {
        message_ = message;
        // The hide and the show come in one go: a screen reader takes the
        // latest showing change, so it only ever sees the notification appear.
        hide();
        show();
    }
    const QString &Message() const { return message_; }

private:
    Announcer()
    {
        setObjectName(QStringLiteral("Annuncio"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        setProperty(kNotContent, true);
    }

    QString message_;
};

class AnnouncerAccessible : public QAccessibleWidget {
public:
    explicit AnnouncerAccessible(Announcer *a) : QAccessibleWidget(a, QAccessible::Notification) {}
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<Announcer *>(widget())->Message();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface *factory(const QString &className, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget)
        return MenuItemAccessible(object);
    if (className == QLatin1String("TForm1"))
        return new FormAccessible(widget);
    if (auto *announcer = dynamic_cast<Announcer *>(widget))
        return new AnnouncerAccessible(announcer);
    if (className == QLatin1String("TBevel"))
        return new QAccessibleWidget(widget, QAccessible::Border);
    if (QAccessibleInterface *control = ControlAccessible(className, widget))
        return control;
    return TextAccessible(className, widget);
}

void setExpanded(QWidget *command, bool expanded)
{
    const QVariant before = command->property(kExpanded);
    command->setProperty(kExpanded, expanded);
    if (before.isValid() && before.toBool() == expanded)
        return;
    QAccessible::State changed;
    changed.expanded = true;
    changed.collapsed = true;
    QAccessibleStateChangeEvent event(command, changed);
    QAccessible::updateAccessibility(&event);
}

void announce(QWidget *window, const QString &message)
{
    Announcer *announcer = nullptr;
    for (QObject *child : window->children())
        if ((announcer = dynamic_cast<Announcer *>(child)))
            break;
    if (!announcer)
        announcer = Announcer::Create(window);
    announcer->Say(message);
}

} // namespace

void InstallAccessibility()
{
    static bool installed = false;
    if (!installed) {
        QAccessible::installFactory(factory);
        installed = true;
    }
}

void KeepFromScreenReaders(QWidget *control) { control->setProperty(kNotContent, true); }

void SpeakResult(QWidget *display)
{
    auto *edit = qobject_cast<TEdit *>(display);
    if (!edit) {
        focusDisplay(display);
        return;
    }
    announce(display->window(), edit->accessibleName() + QStringLiteral(": ") + edit->text());
}

void SpeakPanelState(TForm1 *form, QWidget *command)
{
    const bool open = command->property(kExpanded).toBool();
    QString message;
    if (command == form->SpeedButton1)
        message = open ? QStringLiteral("Finestra sottostante aperta") : QStringLiteral("Finestra sottostante chiusa");
    else if (command == form->SpeedButton3)
        message = open ? QStringLiteral("Finestra a fianco aperta") : QStringLiteral("Finestra a fianco chiusa");
    else
        message = open ? QStringLiteral("Tutte le finestre aperte") : QStringLiteral("Tutte le finestre chiuse");
    announce(form, message);
}

void DescribeByHint(QAction *item) { item->setProperty(kDescribedByHint, true); }

void ShowsResultOn(QWidget *button, QWidget *display, bool focusFirst)
{
    button->setProperty(kShowsOn, QVariant::fromValue(display));
    button->setProperty(kFocusFirst, focusFirst);
}

void ActAsSpinBox(QWidget *display, QWidget *label, QWidget *up, QWidget *down)
{
    display->setProperty(kLabel, QVariant::fromValue(label));
    display->setProperty(kUp, QVariant::fromValue(up));
    display->setProperty(kDown, QVariant::fromValue(down));
}

void PanelsChanged(TForm1 *form)
{
    const std::uint16_t s = form->PanelState;
    setExpanded(form->SpeedButton1, s == 3 || s == 4);
    setExpanded(form->SpeedButton3, s == 2 || s == 4);
    setExpanded(form->iconsa3, s == 4);
}
