// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#include "accessibility.h"
#include "accessible_common.h"

#include "controls/timage.h"
#include "controls/tlabel.h"
#include "controls/tspeedbutton.h"

#include <QAccessibleWidget>
#include <QPointer>

#include <algorithm>
#include <cstdint>
#include <limits>

namespace orvaldi::accessible {
namespace {

// A label, the icon (a label that answers clicks), or the count: a label
// between two arrows, which together are a spin box. Labels get their
// interface at their first caption, before the form says which is the count,
// so the count is told apart at each call.
class LabelAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit LabelAccessible(TLabel *label) : QAccessibleWidget(label) {}

    QAccessible::Role role() const override
    {
        // The spin test must come first: a count is also a label, and its caption would otherwise
        // decide the role.
        if (isSpin())
            return QAccessible::SpinBox;
        // Only a label without a caption that answers clicks is reported as a button. One with
        // text stays static text even if it can be pressed, and actionNames() still offers the
        // press.
        return label()->Caption().isEmpty() && label()->AnswersClicks() ? QAccessible::Button
                                                                         : QAccessible::StaticText;
    }
    QString text(QAccessible::Text t) const override
    {
        // The count is named by the other label, the one kLabel points to. The cast is unchecked,
        // so ActAsSpinBox must be given a TLabel as its label.
        if (isSpin() && t == QAccessible::Name)
            return static_cast<const TLabel *>(widgetProperty(object(), kLabel))->Caption();
        if (isSpin() && t == QAccessible::Value)
            return label()->Caption();
        // An accessible name set on the label wins over its caption. A caption of several lines is
        // read with plain line feeds, so "a\r\nb" becomes "a\nb".
        if (t == QAccessible::Name && label()->accessibleName().isEmpty())
            return withoutCr(label()->Caption());
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        // Displays take the focus from commands (never from Tab).
        QAccessible::State s = QAccessibleWidget::state();
        // The count can take the focus from the start, any other label only after focusDisplay()
        // has marked it with kDisplay.
        if (isSpin() || label()->property(kDisplay).toBool())
            s.focusable = true;
        return s;
    }
    QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override
    {
        auto list = QAccessibleWidget::relations(match);
        // The relation tells what the other object is to this one: the widget under kLabel is the
        // label of the count.
        if (isSpin() && (match & QAccessible::Label))
            list.append({QAccessible::queryAccessibleInterface(widgetProperty(object(), kLabel)),
                         QAccessible::Label});
        return list;
    }
    void *interface_cast(QAccessible::InterfaceType t) override
    {
        // A plain label must answer null here although the class inherits the value interface, or
        // it would be read as a number. The cast matters as well: the result is a bare pointer,
        // and the value interface lies at another address than the object's first base.
        if (t == QAccessible::ValueInterface)
            return isSpin() ? static_cast<QAccessibleValueInterface *>(this) : nullptr;
        return QAccessibleWidget::interface_cast(t);
    }

    QStringList actionNames() const override
    {
        // A count offers its two steps and no press, even if the label answers clicks.
        if (isSpin())
            return {increaseAction(), decreaseAction()};
        if (label()->AnswersClicks() && label()->isEnabled())
            return {pressAction()};
        return QAccessibleWidget::actionNames();
    }
    void doAction(const QString &name) override
    {
        // The spin box's steps press its arrows.
        if (isSpin() && (name == increaseAction() || name == decreaseAction())) {
            // An arrow that is unset or no TSpeedButton gives null; the step then does nothing and
            // is not passed to the base class.
            QPointer<TSpeedButton> arrow =
                qobject_cast<TSpeedButton *>(widgetProperty(object(), name == increaseAction() ? kUp : kDown));
            if (arrow)
                pressLater(arrow, [arrow] { arrow->click(); });
            return;
        }
        if (name == pressAction() && label()->AnswersClicks()) {
            QPointer<TLabel> l = label();
            // The timer belongs to the label, so no click comes if the label is deleted before the
            // event loop runs it.
            pressLater(l, [l] { l->Click(); });
            return;
        }
        QAccessibleWidget::doAction(name);
    }

    // A caption that is not a whole number, an empty one included, reads as 0.
    QVariant currentValue() const override { return label()->Caption().toLongLong(); }
    void setCurrentValue(const QVariant &value) override
    {
        // The clamp keeps the caption within minimumValue() and maximumValue(): -5 is written as 0
        // and 3000000000 as 2147483647.
        const qlonglong v = std::clamp<qlonglong>(value.toLongLong(), 0, std::numeric_limits<std::int32_t>::max());
        label()->SetCaption(QString::number(v));
    }
    QVariant maximumValue() const override { return std::numeric_limits<std::int32_t>::max(); }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

private:
    TLabel *label() const { return static_cast<TLabel *>(widget()); }
    // kLabel alone decides. ActAsSpinBox sets it along with kUp and kDown, and a property never
    // set reads as null.
    bool isSpin() const { return widgetProperty(object(), kLabel) != nullptr; }
};

class ImageAccessible : public QAccessibleWidget {
public:
    // The role is fixed here, when the interface is made, while actionNames() and doAction() ask
    // AnswersPresses() again at each call.
    explicit ImageAccessible(TImage *image)
        : QAccessibleWidget(image, image->AnswersPresses() ? QAccessible::Button : QAccessible::Graphic) {}
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        // Adds nothing until kExpanded has been set, so pictures that open no panel are not called
        // collapsed.
        addExpanded(widget(), s);
        return s;
    }
    QStringList actionNames() const override
    {
        if (image()->AnswersPresses() && image()->isEnabled())
            return {pressAction()};
        return QAccessibleWidget::actionNames();
    }
    void doAction(const QString &name) override
    {
        // The caption buttons act on release, after their press.
        if (name == pressAction() && image()->AnswersPresses()) {
            QPointer<TImage> i = image();
            pressLater(i, [i] { i->Click(); });
            return;
        }
        QAccessibleWidget::doAction(name);
    }

private:
    TImage *image() const { return static_cast<TImage *>(widget()); }
};

class SpeedButtonAccessible : public QAccessibleWidget {
public:
    explicit SpeedButtonAccessible(TSpeedButton *button) : QAccessibleWidget(button, QAccessible::Button) {}
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && button()->accessibleName().isEmpty())
            return button()->Caption();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.pressed = button()->isDown();
        addExpanded(widget(), s);
        return s;
    }
    QStringList actionNames() const override
    {
        // Nothing from the base class is mixed in: the button offers its press, or no action at
        // all while disabled.
        if (button()->isEnabled())
            return {pressAction()};
        return {};
    }
    void doAction(const QString &name) override
    {
        if (name != pressAction() || !button()->isEnabled())
            return;
        QPointer<TSpeedButton> b = button();
        pressLater(b, [b] {
            // Both properties are read before the click, which may change them. The guarded
            // pointer turns null if the click deletes the display, and the speaking is then
            // skipped.
            QPointer<QWidget> display = widgetProperty(b, kShowsOn);
            const bool first = b->property(kFocusFirst).toBool();
            if (display && first)
                SpeakResult(display);
            b->click();
            // Without focusFirst the result is spoken after the click, so a TEdit is read with the
            // text the click has left in it.
            if (display && !first)
                SpeakResult(display);
        });
    }

private:
    TSpeedButton *button() const { return static_cast<TSpeedButton *>(widget()); }
};

} // namespace

// Qt asks the factory for an object's class name and then for those of its base classes, so a
// class derived from one of these is also matched. The match is what makes the unchecked casts
// valid. Null lets factory() go on to TextAccessible().
QAccessibleInterface *ControlAccessible(const QString &className, QWidget *widget)
{
    if (className == QLatin1String("TLabel"))
        return new LabelAccessible(static_cast<TLabel *>(widget));
    if (className == QLatin1String("TImage"))
        return new ImageAccessible(static_cast<TImage *>(widget));
    if (className == QLatin1String("TSpeedButton"))
        return new SpeedButtonAccessible(static_cast<TSpeedButton *>(widget));
    return nullptr;
}

} // namespace orvaldi::accessible
