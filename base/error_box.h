// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#pragma once

#include <QString>

#include <exception>
#include <stdexcept>

namespace orvaldi {

// An error worded for the user (Italian, or English where the component that
// raises it speaks English). Thrown by handlers; shown by the error box.
class UserError : public std::runtime_error {
public:
    explicit UserError(const QString &message)
        : std::runtime_error(message.toStdString()), message_(message) {}
    const QString &message() const { return message_; }

private:
    QString message_;
};

// The message as the error box shows it: a full stop is appended when its
// last character sorts after '.'.
QString WithFullStop(const QString &message);

// Modal box: the message, caption the application title, stop icon, OK.
void ShowErrorBox(const QString &message);

// Shows the box for whatever a handler threw; the program then goes on.
void ShowException(std::exception_ptr error);

// Runs one event handler so that anything it throws ends that handler only
// and reaches the user through the error box.
template <class Handler>
void RunHandler(Handler &&handler)
{
    try {
        handler();
    } catch (...) {
        ShowException(std::current_exception());
    }
}

} // namespace orvaldi
