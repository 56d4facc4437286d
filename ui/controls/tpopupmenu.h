#pragma once

#include <QAction>
#include <QMenu>

// A menu opened by code only, at a screen point, left-aligned.
class TPopupMenu : public QMenu {
    Q_OBJECT
public:
    explicit TPopupMenu(QWidget *parent) : QMenu(parent) {}

    // Items carry the item's name; the caption's '&' marks its access letter.
    QAction *AddItem(const QString &name, const QString &caption)
    {
        QAction *item = addAction(caption);
        item->setObjectName(name);
        return item;
    }
    QAction *AddSeparator(const QString &name)
    {
        QAction *item = addSeparator();
        item->setObjectName(name);
        return item;
    }

    void Popup(int x, int y) { popup(QPoint(x, y)); }
};
