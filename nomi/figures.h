// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

// orvaldi-nomi -t: the exact figures of the styles.
#pragma once

#include "name_tables.h"
#include "nomi.h"
#include "options.h"
#include "output.h"

namespace orvaldi::nomi {

// Exact figures, conditioned on the filters when there are any. Built-in
// styles are always within the budget; a file's style may not be, and then
// what is exact is said instead. -s takes a stem of styleFiles, if any.
void writeFigures(const Options &o, const NameTables &tables, StyleFiles styleFiles, Output &out);

} // namespace orvaldi::nomi
