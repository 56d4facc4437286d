// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#pragma once

#include <QWidget>

// A raised box frame: light edges above and left, shadow below and right.
class TBevel : public QWidget {
    Q_OBJECT
public:
    explicit TBevel(QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
};
