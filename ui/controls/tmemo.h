// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#pragma once

#include <QPlainTextEdit>
#include <QStringList>

// Multi-line read-only list with no border, a vertical scroll bar and lines
// wrapped at the right edge. Its text uses CR LF line ends, every line ended,
// the last included.
class TMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TMemo(QWidget *parent);

    QString Text() const;
    // Replaces the whole content; text uses CR LF line ends.
    void SetText(const QString &text);
    // The same from text whose lines end in LF alone, taken as it is.
    void SetLines(const QString &text) { setPlainText(text); }
    void Clear() { clear(); }
    void SelectAll() { selectAll(); }
    // The selection, with CR LF line ends, as plain text on the clipboard;
    // with nothing selected the clipboard keeps what it had.
    void CopyToClipboard();
    void SetColor(const QColor &color);

    // The lines as the control shows them: a wrapped line is one entry per
    // screen row.
    QStringList VisualLines() const;

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void showSelection(bool visible);
};
