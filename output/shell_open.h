// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#pragma once

#include <QString>

// Hands an address to the desktop, which opens it with the user's program
// for it (browser, mail). The outcome is not examined.
void ShellOpen(const QString &target);
