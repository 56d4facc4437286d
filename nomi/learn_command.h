// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

// orvaldi-nomi --impara: a style learned from files of example names.
#pragma once

#include "nomi.h"
#include "options.h"
#include "output.h"

namespace orvaldi::nomi {

// The style to out (or to -o's file); warnings, the summary and errors to
// say. Returns the exit code: 3 when the examples give no style.
int learnStyle(const Options &o, Output &out, const Say &say);

} // namespace orvaldi::nomi
