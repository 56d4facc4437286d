// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#include "tmemo.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QPlainTextDocumentLayout>
#include <QResizeEvent>

TMemo::TMemo(QWidget *parent) : QPlainTextEdit(parent)
{
    setFrameShape(QFrame::NoFrame);
    setReadOnly(true);
    setFocusPolicy(Qt::ClickFocus);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setUndoRedoEnabled(false);
    document()->setDocumentMargin(1);
    setTabChangesFocus(true);
}

void TMemo::SetColor(const QColor &color)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Base, color);
    pal.setColor(QPalette::Text, Qt::black);
    setPalette(pal);
    showSelection(hasFocus());
}

// The selection shows only while the list has the focus, so a copy leaves
// no highlight behind on the parchment.
void TMemo::showSelection(bool visible)
{
    QPalette pal = palette();
    const QPalette standard = QApplication::palette(this);
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        pal.setColor(group, QPalette::Highlight,
                     visible ? standard.color(group, QPalette::Highlight) : pal.color(group, QPalette::Base));
        pal.setColor(group, QPalette::HighlightedText,
                     visible ? standard.color(group, QPalette::HighlightedText) : pal.color(group, QPalette::Text));
    }
    setPalette(pal);
}

void TMemo::focusInEvent(QFocusEvent *event)
{
    showSelection(true);
    QPlainTextEdit::focusInEvent(event);
}

void TMemo::focusOutEvent(QFocusEvent *event)
{
    showSelection(false);
    QPlainTextEdit::focusOutEvent(event);
}

QString TMemo::Text() const
{
    QString text = toPlainText();
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return text;
}

void TMemo::SetText(const QString &text)
{
    QString plain = text;
    plain.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    setPlainText(plain);
}

QStringList TMemo::VisualLines() const
{
    // A list never shown (its panel closed since start-up) has not been
    // sized yet: size it, then have its lines broken at its own width, as
    // they will show.
    if (testAttribute(Qt::WA_PendingResizeEvent)) {
        auto *self = const_cast<TMemo *>(this);
        QResizeEvent resize(size(), QSize());
        QCoreApplication::sendEvent(self, &resize);
        self->setAttribute(Qt::WA_PendingResizeEvent, false);
        self->setLineWrapMode(NoWrap);
        self->setLineWrapMode(WidgetWidth);
    }
    QStringList rows;
    auto *layoutEngine = qobject_cast<QPlainTextDocumentLayout *>(document()->documentLayout());
    for (QTextBlock block = document()->firstBlock(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        // The empty line after the last line end is no line of the list.
        if (!block.next().isValid() && text.isEmpty())
            break;
        // Blocks never scrolled into view have not been broken into lines yet.
        if (layoutEngine)
            layoutEngine->ensureBlockLayout(block);
        const QTextLayout *layout = block.layout();
        if (!layout || layout->lineCount() == 0) {
            rows << text;
            continue;
        }
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            rows << text.mid(line.textStart(), line.textLength());
        }
    }
    return rows;
}

void TMemo::CopyToClipboard()
{
    QString selected = textCursor().selectedText();
    if (selected.isEmpty())
        return;
    selected.replace(QChar::ParagraphSeparator, QLatin1String("\r\n"));
    QGuiApplication::clipboard()->setText(selected);
}
