// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#pragma once

#include <QLineEdit>

// Single-line read-only field with no border; its hint is the tooltip.
class TEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TEdit(QWidget *parent);

    QString Text() const { return text(); }
    // The start shows when the text is wider than the field.
    void SetText(const QString &value) { setText(value); home(false); }
    QString Hint() const { return toolTip(); }
    void SetHint(const QString &hint) { setToolTip(hint); }
    void SetColor(const QColor &color);
    // Where the caret is drawn, for screen readers that place characters.
    QRect CursorRect() const { return cursorRect(); }
};
