// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#include "accessible_common.h"

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QStyle>
#include <QWindow>

namespace orvaldi::accessible {
namespace {

// Where the '&' that marks the access letter stands, or -1.
qsizetype accessLetterAt(const QString &text)
{
    // A doubled '&' stands for a literal one, so the search jumps over both. In "A&&B &C" the pair
    // at 1 is skipped and 5 is returned. A lone '&' at the end marks nothing, so a letter always
    // follows the index returned.
    for (qsizetype i = text.indexOf(u'&'); i >= 0 && i + 1 < text.size(); i = text.indexOf(u'&', i + 2)) {
        if (text.at(i + 1) != u'&')
            return i;
    }
    return -1;
}

// What Qt's own menu item tells screen readers, and the item's hint as
// its description besides. Qt's item is private to Qt, so it cannot be
// extended; this one follows it for an item without a submenu.
class HintedMenuItem : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    HintedMenuItem(QMenu *menu, QAction *item) : menu_(menu), item_(item) {}

    // The interface owns neither object and can outlive both. The guarded pointers turn null on
    // deletion, and this is how a caller learns that the item is gone before asking for more.
    bool isValid() const override { return menu_ && item_; }
    QObject *object() const override { return item_; }
    QWindow *window() const override
    {
        // Before the menu first shows, it has no window of its own.
        for (QWidget *w = menu_; w; w = w->parentWidget())
            if (QWindow *handle = w->windowHandle())
                return handle;
        return nullptr;
    }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(menu_); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override
    {
        const QString caption = item_->text();
        const qsizetype letter = accessLetterAt(caption);
        switch (t) {
        case QAccessible::Name: {
            QString name = caption;
            // The mark goes first, while its index still fits the caption; only then are the pairs
            // reduced. "A&&B &C" becomes "A&&B C" and then "A&B C". The other way round, index 5
            // would hit the C.
            if (letter >= 0)
                name.remove(letter, 1);
            return name.replace(QLatin1String("&&"), QLatin1String("&"));
        }
        case QAccessible::Description:
            // QAction falls back on the item's own text when no tooltip was set.
            return item_->toolTip();
        case QAccessible::Accelerator:
            // A real shortcut wins, as it works without the menu being open; the access letter is
            // the second choice.
            if (!item_->shortcut().isEmpty())
                return item_->shortcut().toString();
            // The modifier's native text ends with its own separator, so "&Open" gives "Alt+O"
            // where Alt is written that way.
            if (letter >= 0)
                return QKeySequence(Qt::ALT).toString(QKeySequence::NativeText) + caption.at(letter + 1);
            return {};
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override
    {
        // The geometry is relative to the menu, but screen readers expect screen coordinates: an
        // item at (4, 30) in a menu at (200, 100) is reported at (204, 130).
        return menu_->actionGeometry(item_).translated(menu_->mapToGlobal(QPoint(0, 0)));
    }
    QAccessible::Role role() const override
    {
        return item_->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
    }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        // An item counts as invisible while its menu is closed, even if the item itself is not
        // hidden.
        s.invisible = !menu_->testAttribute(Qt::WA_WState_Visible) || !item_->isVisible();
        s.focused = menu_->activeAction() == item_;
        s.hotTracked = menu_->style()->styleHint(QStyle::SH_Menu_MouseTracking, nullptr, menu_);
        s.disabled = item_->isSeparator() || !item_->isEnabled();
        s.checked = item_->isChecked();
        s.checkable = item_->isCheckable();
        return s;
    }
    void *interface_cast(QAccessible::InterfaceType t) override
    {
        // Actions are the only extra interface offered. The cast picks the right base before the
        // type is lost in the bare pointer.
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
    }

    QStringList actionNames() const override
    {
        if (item_->isSeparator())
            return {};
        return {pressAction()};
    }
    void doAction(const QString &name) override
    {
        // A disabled item still lists its press in actionNames(), so the enabled state has to be
        // tested here.
        if (item_->isEnabled() && name == pressAction())
            item_->trigger();
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QPointer<QMenu> menu_;
    QPointer<QAction> item_;
};

} // namespace

QAccessibleInterface *MenuItemAccessible(QObject *object)
{
    auto *item = qobject_cast<QAction *>(object);
    // Null for an unmarked item makes Qt go on to its own interface.
    if (!item || !item->property(kDescribedByHint).toBool())
        return nullptr;
    // The menu is taken from the item's parent, not from the menus it was added to. An action with
    // any other parent gets null even when it is marked.
    auto *menu = qobject_cast<QMenu *>(item->parent());
    return menu ? new HintedMenuItem(menu, item) : nullptr;
}

} // namespace orvaldi::accessible
