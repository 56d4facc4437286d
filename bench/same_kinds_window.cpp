// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

// The fair yardstick for start-up: a plain window of Orvaldi's size that
// shows the same kinds of text in the same font: a label, a bold label, a
// read-only line edit and a read-only plain-text edit, filled as Orvaldi's
// are when it starts.
#include "window_font.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QFont font = orvaldi::MakeWindowFont();
    orvaldi::UseAsDefaultFont(font);
    QFont bold = font;
    bold.setBold(true);

    QWidget window;
    window.setWindowTitle(QStringLiteral("Stessi tipi di testo"));
    window.resize(637, 526);
    window.setFont(font);
    QLabel style(QStringLiteral("Nomi generici"), &window);
    style.move(14, 133);
    QLabel button(QStringLiteral("Nome Random"), &window);
    button.setFont(bold);
    button.move(160, 87);
    QLineEdit name(&window);
    name.setReadOnly(true);
    name.setGeometry(131, 47, 116, 14);
    name.setText(QStringLiteral("Eowiacan"));
    QPlainTextEdit list(&window);
    list.setReadOnly(true);
    list.setGeometry(48, 250, 193, 115);
    window.show();
    return app.exec();
}
