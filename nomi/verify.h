// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

// orvaldi-nomi --verifica: every problem of each style file named.
#pragma once

#include "list_writer.h"
#include "output.h"

#include <string>
#include <vector>

namespace orvaldi::nomi {

// Every problem of every file, then a line for each clean one. True when all
// are clean.
bool verifyFiles(const std::vector<std::string> &files, const Layout &layout, Output &out);

} // namespace orvaldi::nomi
