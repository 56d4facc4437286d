#pragma once

#include <QString>

#include <string>
#include <string_view>

// The program's texts are Windows-1252 bytes; widgets speak UTF-16.
QString FromAnsi(std::string_view bytes);
std::string ToAnsi(const QString &text);
