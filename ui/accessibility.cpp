// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#include "accessibility.h"

#include "controls/tedit.h"
#include "controls/timage.h"
#include "controls/tlabel.h"
#include "controls/tmemo.h"
#include "controls/tspeedbutton.h"
#include "main_form.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>

namespace {

// Dynamic properties the form's code sets and the interfaces read.
constexpr char kNotContent[] = "orvaldiNotContent";
constexpr char kExpanded[] = "orvaldiExpanded";
constexpr char kDisplay[] = "orvaldiDisplay";
constexpr char kShowsOn[] = "orvaldiShowsOn";
constexpr char kFocusFirst[] = "orvaldiFocusFirst";
constexpr char kLabel[] = "orvaldiLabel";
constexpr char kUp[] = "orvaldiUp";
constexpr char kDown[] = "orvaldiDown";

QWidget *widgetProperty(const QObject *o, const char *name) { return o->property(name).value<QWidget *>(); }

// Takes the focus from a command, never from the mouse.
void focusDisplay(QWidget *display)
{
    display->setProperty(kDisplay, true);
    if (!display->hasFocus())
        display->setFocus(Qt::OtherFocusReason);
}

bool offered(const QWidget *w) { return !w->property(kNotContent).toBool(); }

// A press runs once the screen reader's call has returned: the click may
// open a modal box or a dialog, and the call would wait on it.
void pressLater(QWidget *control, std::function<void()> click)
{
    QTimer::singleShot(0, control, std::move(click));
}

// Panel commands say whether their panel is open.
void addExpanded(const QWidget *w, QAccessible::State &state)
{
    const QVariant expanded = w->property(kExpanded);
    if (!expanded.isValid())
        return;
    state.expandable = true;
    state.expanded = expanded.toBool();
    state.collapsed = !expanded.toBool();
}

QString withoutCr(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return text;
}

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

// A label, the icon (a label that answers clicks), or the count: a label
// between two arrows, which together are a spin box. Labels get their
// interface at their first caption, before the form says which is the count,
// so the count is told apart at each call.
class LabelAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit LabelAccessible(TLabel *label) : QAccessibleWidget(label) {}

    QAccessible::Role role() const override
    {
        if (isSpin())
            return QAccessible::SpinBox;
        return label()->Caption().isEmpty() && label()->AnswersClicks() ? QAccessible::Button
                                                                         : QAccessible::StaticText;
    }
    QString text(QAccessible::Text t) const override
    {
        if (isSpin() && t == QAccessible::Name)
            return static_cast<const TLabel *>(widgetProperty(object(), kLabel))->Caption();
        if (isSpin() && t == QAccessible::Value)
            return label()->Caption();
        if (t == QAccessible::Name && label()->accessibleName().isEmpty())
            return withoutCr(label()->Caption());
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        // Displays take the focus from commands (never from Tab).
        QAccessible::State s = QAccessibleWidget::state();
        if (isSpin() || label()->property(kDisplay).toBool())
            s.focusable = true;
        return s;
    }
    QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override
    {
        auto list = QAccessibleWidget::relations(match);
        if (isSpin() && (match & QAccessible::Label))
            list.append({QAccessible::queryAccessibleInterface(widgetProperty(object(), kLabel)),
                         QAccessible::Label});
        return list;
    }
    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::ValueInterface)
            return isSpin() ? static_cast<QAccessibleValueInterface *>(this) : nullptr;
        return QAccessibleWidget::interface_cast(t);
    }

    QStringList actionNames() const override
    {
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
            QPointer<TSpeedButton> arrow =
                qobject_cast<TSpeedButton *>(widgetProperty(object(), name == increaseAction() ? kUp : kDown));
            if (arrow)
                pressLater(arrow, [arrow] { arrow->click(); });
            return;
        }
        if (name == pressAction() && label()->AnswersClicks()) {
            QPointer<TLabel> l = label();
            pressLater(l, [l] { l->Click(); });
            return;
        }
        QAccessibleWidget::doAction(name);
    }

    QVariant currentValue() const override { return label()->Caption().toLongLong(); }
    void setCurrentValue(const QVariant &value) override
    {
        const qlonglong v = std::clamp<qlonglong>(value.toLongLong(), 0, std::numeric_limits<std::int32_t>::max());
        label()->SetCaption(QString::number(v));
    }
    QVariant maximumValue() const override { return std::numeric_limits<std::int32_t>::max(); }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

private:
    TLabel *label() const { return static_cast<TLabel *>(widget()); }
    bool isSpin() const { return widgetProperty(object(), kLabel) != nullptr; }
};

class ImageAccessible : public QAccessibleWidget {
public:
    explicit ImageAccessible(TImage *image)
        : QAccessibleWidget(image, image->AnswersPresses() ? QAccessible::Button : QAccessible::Graphic) {}
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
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
            QPointer<QWidget> display = widgetProperty(b, kShowsOn);
            const bool first = b->property(kFocusFirst).toBool();
            if (display && first)
                SpeakResult(display);
            b->click();
            if (display && !first)
                SpeakResult(display);
        });
    }

private:
    TSpeedButton *button() const { return static_cast<TSpeedButton *>(widget()); }
};

// The name field and the list are read-only: they offer their text, the
// caret and the selection, and no editing at all (no EditableText), as a
// screen reader would otherwise change the name and the list through it.
class EditAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit EditAccessible(TEdit *edit) : QAccessibleWidget(edit, QAccessible::EditableText) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return edit()->text();
        // The hint shows a long name whole; read out it would say it twice.
        if (t == QAccessible::Description && edit()->accessibleDescription().isEmpty())
            return {};
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.editable = false;
        s.selectableText = true;
        return s;
    }
    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    void selection(int index, int *start, int *end) const override
    {
        *start = *end = 0;
        if (index == 0 && edit()->hasSelectedText()) {
            *start = edit()->selectionStart();
            *end = edit()->selectionEnd();
        }
    }
    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override
    {
        if (index == 0)
            edit()->deselect();
    }
    void setSelection(int index, int start, int end) override
    {
        if (index == 0)
            edit()->setSelection(start, end - start);
    }
    int cursorPosition() const override { return edit()->cursorPosition(); }
    void setCursorPosition(int position) override { edit()->setCursorPosition(position); }
    QString text(int start, int end) const override { return edit()->text().mid(start, end - start); }
    int characterCount() const override { return int(edit()->text().size()); }
    QRect characterRect(int offset) const override
    {
        const QString text = edit()->text();
        if (offset < 0 || offset >= text.size())
            return {};
        // The field scrolls its text sideways; the caret says by how much.
        const QFontMetrics fm(edit()->font());
        const QRect caret = edit()->CursorRect();
        const int caretX = caret.center().x() - fm.horizontalAdvance(text.left(edit()->cursorPosition()));
        const QRect r(caretX + fm.horizontalAdvance(text.left(offset)), caret.top(),
                      fm.horizontalAdvance(text.at(offset)), caret.height());
        return QRect(edit()->mapToGlobal(r.topLeft()), r.size());
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        const QPoint local = edit()->mapFromGlobal(point);
        if (!edit()->rect().contains(local))
            return -1;
        return edit()->cursorPositionAt(local);
    }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int *start, int *end) const override
    {
        *start = 0;
        *end = characterCount();
        Q_UNUSED(offset);
        return {};
    }

private:
    TEdit *edit() const { return static_cast<TEdit *>(widget()); }
};

class MemoAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit MemoAccessible(TMemo *memo) : QAccessibleWidget(memo, QAccessible::EditableText) {}

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.editable = false;
        s.multiLine = true;
        s.selectableText = true;
        return s;
    }
    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    // Of the scroll area's parts only the scroll bar is a control.
    int childCount() const override { return 1; }
    QAccessibleInterface *child(int index) const override
    {
        return index == 0 ? QAccessible::queryAccessibleInterface(scrollBarBox()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child && child->object() == scrollBarBox() ? 0 : -1;
    }

    void selection(int index, int *start, int *end) const override
    {
        const QTextCursor c = memo()->textCursor();
        *start = *end = 0;
        if (index == 0 && c.hasSelection()) {
            *start = c.selectionStart();
            *end = c.selectionEnd();
        }
    }
    int selectionCount() const override { return memo()->textCursor().hasSelection() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override
    {
        if (index != 0)
            return;
        QTextCursor c = memo()->textCursor();
        c.clearSelection();
        memo()->setTextCursor(c);
    }
    void setSelection(int index, int start, int end) override
    {
        if (index != 0)
            return;
        QTextCursor c = cursorAt(start);
        c.setPosition(clamped(end), QTextCursor::KeepAnchor);
        memo()->setTextCursor(c);
    }
    int cursorPosition() const override { return memo()->textCursor().position(); }
    void setCursorPosition(int position) override { memo()->setTextCursor(cursorAt(position)); }
    QString text(int start, int end) const override
    {
        QTextCursor c = cursorAt(start);
        c.setPosition(clamped(end), QTextCursor::KeepAnchor);
        QString s = c.selectedText();
        s.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
        return s;
    }
    int characterCount() const override { return memo()->document()->characterCount() - 1; }
    QRect characterRect(int offset) const override
    {
        if (offset < 0 || offset >= characterCount())
            return {};
        const QTextCursor c = cursorAt(offset);
        const QRect caret = memo()->cursorRect(c);
        const QChar ch = memo()->document()->characterAt(offset);
        const int width = QFontMetrics(memo()->font()).horizontalAdvance(ch);
        const QPoint topLeft = memo()->viewport()->mapToGlobal(caret.topLeft());
        return QRect(topLeft, QSize(width, caret.height()));
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        const QPoint local = memo()->viewport()->mapFromGlobal(point);
        if (!memo()->viewport()->rect().contains(local))
            return -1;
        return memo()->cursorForPosition(local).position();
    }
    void scrollToSubstring(int start, int) override
    {
        // Scrolls by the caret, as the list's own keys do.
        memo()->setTextCursor(cursorAt(start));
        memo()->ensureCursorVisible();
    }
    QString attributes(int offset, int *start, int *end) const override
    {
        *start = 0;
        *end = characterCount();
        Q_UNUSED(offset);
        return {};
    }

private:
    TMemo *memo() const { return static_cast<TMemo *>(widget()); }
    QWidget *scrollBarBox() const { return memo()->verticalScrollBar()->parentWidget(); }
    int clamped(int offset) const { return qBound(0, offset, characterCount()); }
    QTextCursor cursorAt(int offset) const
    {
        QTextCursor c(memo()->document());
        c.setPosition(clamped(offset));
        return c;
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
        return nullptr;
    if (className == QLatin1String("TForm1"))
        return new FormAccessible(widget);
    if (className == QLatin1String("TLabel"))
        return new LabelAccessible(static_cast<TLabel *>(widget));
    if (auto *announcer = dynamic_cast<Announcer *>(widget))
        return new AnnouncerAccessible(announcer);
    if (className == QLatin1String("TImage"))
        return new ImageAccessible(static_cast<TImage *>(widget));
    if (className == QLatin1String("TBevel"))
        return new QAccessibleWidget(widget, QAccessible::Border);
    if (className == QLatin1String("TSpeedButton"))
        return new SpeedButtonAccessible(static_cast<TSpeedButton *>(widget));
    if (className == QLatin1String("TEdit"))
        return new EditAccessible(static_cast<TEdit *>(widget));
    if (className == QLatin1String("TMemo"))
        return new MemoAccessible(static_cast<TMemo *>(widget));
    return nullptr;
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
    QWidget *window = display->window();
    Announcer *announcer = nullptr;
    for (QObject *child : window->children())
        if ((announcer = dynamic_cast<Announcer *>(child)))
            break;
    if (!announcer)
        announcer = Announcer::Create(window);
    announcer->Say(edit->accessibleName() + QStringLiteral(": ") + edit->text());
}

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
