// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

// Catches the next modal message box, notes what it shows and presses its
// first button, so a test can drive code that opens a box and waits on it.
struct SeenBox {
    bool seen = false;
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
};

class BoxWatcher : public QObject {
public:
    explicit BoxWatcher(SeenBox *out) : out_(out)
    {
        connect(&timer_, &QTimer::timeout, this, [this] { poll(); });
        timer_.start(10);
    }

private:
    void poll()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        timer_.stop();
        out_->seen = true;
        out_->title = box->windowTitle();
        out_->text = box->text();
        out_->icon = box->icon();
        for (QAbstractButton *b : box->buttons())
            out_->buttons << b->text();
        box->buttons().first()->click();
    }

    SeenBox *out_;
    QTimer timer_;
};
