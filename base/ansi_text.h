// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#pragma once

#include <QString>

#include <string>
#include <string_view>

// The program's texts are Windows-1252 bytes; widgets speak UTF-16.
QString FromAnsi(std::string_view bytes);
// Lines ended by CR LF, as the program writes them, turned in one pass into
// lines ended by LF alone, as text widgets keep them.
QString FromAnsiLines(std::string_view bytes);
std::string ToAnsi(const QString &text);
