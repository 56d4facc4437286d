// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#pragma once

#include <QFont>
#include <QString>

namespace orvaldi {

// The face the window was laid out for, by the name this platform has it
// under: asking for a face that is missing costs a substitution look-up.
QString WindowFontFamily();

// 11 pixels, fully hinted, as every caption of the window.
QFont MakeWindowFont();

// Makes `font` the application's default, so that no control lays out its
// text in another face before it gets its own. Qt's own windows (menus,
// dialogs, tool tips) keep the font they had.
void UseAsDefaultFont(const QFont &font);

} // namespace orvaldi
