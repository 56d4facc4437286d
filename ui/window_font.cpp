// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#include "window_font.h"

#include <QApplication>

namespace orvaldi {

QString WindowFontFamily()
{
#ifdef Q_OS_WIN
    return QStringLiteral("MS Sans Serif");
#else
    // The classic face is missing here; its metric twin of Arial keeps the
    // captions the width the layout was made for, where the usual default
    // face is wider.
    return QStringLiteral("Liberation Sans");
#endif
}

QFont MakeWindowFont()
{
    QFont font(WindowFontFamily());
    font.setPixelSize(11);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

void UseAsDefaultFont(const QFont &font)
{
    if (QApplication::font() == font)
        return;
    // Setting the default drops every per-class font, so the ones of Qt's
    // own windows are read first and given back after.
    static const char *const ownWindows[] = {"QMenu", "QDialog", "QMessageBoxLabel", "QTipLabel"};
    QFont kept[std::size(ownWindows)];
    for (std::size_t i = 0; i < std::size(ownWindows); ++i)
        kept[i] = QApplication::font(ownWindows[i]);
    QApplication::setFont(font);
    for (std::size_t i = 0; i < std::size(ownWindows); ++i)
        QApplication::setFont(kept[i], ownWindows[i]);
}

} // namespace orvaldi
