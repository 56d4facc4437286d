#pragma once

#include <QString>

// Hands an address to the desktop, which opens it with the user's program
// for it (browser, mail). The outcome is not examined.
void ShellOpen(const QString &target);
