// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#pragma once

#include <optional>

namespace orvaldi {

// --help and --version print and end with 0; anything else on the command
// line is refused with one line and 2. Returns the exit code when the program
// should end here, before any window is opened.
std::optional<int> AnswerCommandLine(int argc, char **argv);

// While it lives, Qt failing to reach a display ends the program with one
// Italian line and exit code 1 instead of an abort. Qt's own window-system
// warnings are held meanwhile and passed on once release() says it went well.
class NoDisplayGuard {
public:
    NoDisplayGuard();
    ~NoDisplayGuard();
    NoDisplayGuard(const NoDisplayGuard &) = delete;
    NoDisplayGuard &operator=(const NoDisplayGuard &) = delete;
    void release();

private:
    bool active_ = true;
};

} // namespace orvaldi
