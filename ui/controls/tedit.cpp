// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#include "tedit.h"

TEdit::TEdit(QWidget *parent) : QLineEdit(parent)
{
    setFrame(false);
    setReadOnly(true);
    // Focus only by a click: Tab never lands here.
    setFocusPolicy(Qt::ClickFocus);
    setTextMargins(0, 0, 0, 0);
    setContentsMargins(0, 0, 0, 0);
    setAutoFillBackground(true);
}

void TEdit::SetColor(const QColor &color)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Base, color);
    pal.setColor(QPalette::Window, color);
    pal.setColor(QPalette::Text, Qt::black);
    setPalette(pal);
}
