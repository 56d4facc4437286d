// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#pragma once

#include <QAction>
#include <QElapsedTimer>
#include <QMenu>

class TGraphicControl;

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

    // A menu opened by a click on a control: the second click of a double
    // click lands on the open menu, which passes it on as the control's
    // double click instead of swallowing it.
    void PopupFrom(TGraphicControl *control, int x, int y);

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    TGraphicControl *openedBy_ = nullptr;
    QElapsedTimer openedAt_;
};
