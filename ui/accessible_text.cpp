// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#include "accessible_common.h"

#include "controls/tedit.h"
#include "controls/tmemo.h"

#include <QAccessibleWidget>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>

namespace orvaldi::accessible {
namespace {

// Offers the text of the read-only TEdit and TMemo to screen readers, with the caret, the
// selection and the place of each character on the screen. TextAccessible() chooses the class by
// name, and interface_cast() then hands out its text interface. Nothing is cached: the methods ask
// the widget at each call. Offsets start at 0 and a range stops before its end. The field passes
// the offsets of a range on as they come, while the memo clamps them, because it works through
// text cursors on its document.
QAccessible::State readOnlyText(QAccessible::State s)
{
    // The base class's other flags, such as focus and visibility, are kept. Read-only and editable
    // are set together so that they cannot contradict each other.
    s.readOnly = true;
    s.editable = false;
    s.selectableText = true;
    return s;
}

// The name field and the list are read-only: they offer their text, the
// caret and the selection, and no editing at all (no EditableText), as a
// screen reader would otherwise change the name and the list through it.
class EditAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    // The role names the kind of control, a text box; that it cannot be edited is told by state().
    explicit EditAccessible(TEdit *edit) : QAccessibleWidget(edit, QAccessible::EditableText) {}

    QString text(QAccessible::Text t) const override
    {
        // The value is the whole text, including what is scrolled out of sight.
        if (t == QAccessible::Value)
            return edit()->text();
        // The hint shows a long name whole; read out it would say it twice.
        if (t == QAccessible::Description && edit()->accessibleDescription().isEmpty())
            return {};
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override { return readOnlyText(QAccessibleWidget::state()); }
    void *interface_cast(QAccessible::InterfaceType t) override
    {
        // A request for the editable text interface goes on to the base class, which has none to
        // give.
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    void selection(int index, int *start, int *end) const override
    {
        *start = *end = 0;
        // Any other index, or a field with nothing selected, leaves the empty range 0 to 0.
        if (index == 0 && edit()->hasSelectedText()) {
            *start = edit()->selectionStart();
            *end = edit()->selectionEnd();
        }
    }
    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
    // There is room for one selection only, so adding one replaces the present one.
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override
    {
        if (index == 0)
            edit()->deselect();
    }
    void setSelection(int index, int start, int end) override
    {
        // The field wants a start and a length: 3 to 8 is passed on as 3 and 5.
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
        // The x of the text's first character: the caret's middle less the width of the text
        // before the caret. With the caret at 50 and 80 pixels of text before it, this is -30, and
        // a character with 60 pixels before it stands at 30.
        const int caretX = caret.center().x() - fm.horizontalAdvance(text.left(edit()->cursorPosition()));
        const QRect r(caretX + fm.horizontalAdvance(text.left(offset)), caret.top(),
                      fm.horizontalAdvance(text.at(offset)), caret.height());
        return QRect(edit()->mapToGlobal(r.topLeft()), r.size());
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        const QPoint local = edit()->mapFromGlobal(point);
        // Outside the field the answer is -1, not the position nearest to the point.
        if (!edit()->rect().contains(local))
            return -1;
        return edit()->cursorPositionAt(local);
    }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int *start, int *end) const override
    {
        *start = 0;
        *end = characterCount();
        // The whole text is one run without attributes, whatever the offset.
        Q_UNUSED(offset);
        return {};
    }

private:
    TEdit *edit() const { return static_cast<TEdit *>(widget()); }
};

// Reads and selects through QTextCursor. The memo hands out a copy of its cursor, so a change
// shows only once the copy is given back with setTextCursor().
class MemoAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit MemoAccessible(TMemo *memo) : QAccessibleWidget(memo, QAccessible::EditableText) {}

    QAccessible::State state() const override
    {
        QAccessible::State s = readOnlyText(QAccessibleWidget::state());
        s.multiLine = true;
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
        // Drops the anchor and leaves the caret where it is; the text is not touched.
        c.clearSelection();
        memo()->setTextCursor(c);
    }
    void setSelection(int index, int start, int end) override
    {
        if (index != 0)
            return;
        QTextCursor c = cursorAt(start);
        // The anchor stays at the start while the caret moves to the end. Without KeepAnchor the
        // second move would leave nothing selected.
        c.setPosition(clamped(end), QTextCursor::KeepAnchor);
        memo()->setTextCursor(c);
    }
    int cursorPosition() const override { return memo()->textCursor().position(); }
    void setCursorPosition(int position) override { memo()->setTextCursor(cursorAt(position)); }
    QString text(int start, int end) const override
    {
        // A cursor of its own, so reading a range does not disturb the visible selection.
        QTextCursor c = cursorAt(start);
        c.setPosition(clamped(end), QTextCursor::KeepAnchor);
        QString s = c.selectedText();
        // The document gives paragraph breaks as a special separator. Each is replaced by one line
        // feed, so the length and the offsets stay the same.
        s.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
        return s;
    }
    // The document counts its closing paragraph mark too: an empty one has 1 character and is
    // reported as 0, "ab" has 3 and is reported as 2.
    int characterCount() const override { return memo()->document()->characterCount() - 1; }
    QRect characterRect(int offset) const override
    {
        // Tested before cursorAt(), which would clamp a bad offset and give the place of another
        // character.
        if (offset < 0 || offset >= characterCount())
            return {};
        const QTextCursor c = cursorAt(offset);
        const QRect caret = memo()->cursorRect(c);
        const QChar ch = memo()->document()->characterAt(offset);
        // The caret's rectangle gives the place and height but not the character's width, so that
        // comes from the font.
        const int width = QFontMetrics(memo()->font()).horizontalAdvance(ch);
        const QPoint topLeft = memo()->viewport()->mapToGlobal(caret.topLeft());
        return QRect(topLeft, QSize(width, caret.height()));
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        const QPoint local = memo()->viewport()->mapFromGlobal(point);
        // The viewport leaves out the frame and the scroll bar, so a point over those gives -1.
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
    // The scroll area keeps its bar inside a container widget. That container is the child
    // offered, and child() and indexOfChild() must agree on it.
    QWidget *scrollBarBox() const { return memo()->verticalScrollBar()->parentWidget(); }
    // The upper bound is included, as the caret may stand after the last character: in a text of
    // 10, 12 becomes 10 and -1 becomes 0. A text cursor ignores a position outside its document,
    // so the clamp is needed.
    int clamped(int offset) const { return qBound(0, offset, characterCount()); }
    QTextCursor cursorAt(int offset) const
    {
        QTextCursor c(memo()->document());
        c.setPosition(clamped(offset));
        return c;
    }
};

} // namespace

// The last step of factory(): null here leaves the widget to Qt's own interface. The casts rest on
// the class name, as in ControlAccessible().
QAccessibleInterface *TextAccessible(const QString &className, QWidget *widget)
{
    if (className == QLatin1String("TEdit"))
        return new EditAccessible(static_cast<TEdit *>(widget));
    if (className == QLatin1String("TMemo"))
        return new MemoAccessible(static_cast<TMemo *>(widget));
    return nullptr;
}

} // namespace orvaldi::accessible
