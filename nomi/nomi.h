// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#pragma once

#include "output.h"
#include "style_folder.h"

#include <functional>
#include <string>
#include <vector>

namespace orvaldi::nomi {

// 3: a style file that -s or --verifica named has problems; each one is
// written as "file:line:column: errore: message (hint)".
enum ExitCode { kSuccess = 0, kOutputError = 1, kUsageError = 2, kStyleFileError = 3 };

// The whole program short of main(): reads the arguments (without the
// program's name), writes the list or the figures to out, and hands each line
// meant for standard error (the list code, or the one line that says what went
// wrong, or a style file's problems) to say as soon as it is known. Returns
// the exit code.
using Say = std::function<void(const std::string &line)>;

struct Options;
// The commands besides making a list, and the search of the style folders
// for -s by a file's stem, each linked in only by a program that offers it:
// the page's first engine makes lists and nothing else, from built-in styles
// and own styles by path, so the learner's, the figures' and the folders'
// code stay out of it.
using Command = int (*)(const Options &o, Output &out, const Say &say);
using StyleFiles = std::vector<StyleFileEntry> (*)();
struct Commands {
    Command learn = nullptr;   // --impara
    Command verify = nullptr;  // --verifica
    Command figures = nullptr; // -t
    StyleFiles styleFiles = nullptr;
};

// With only the commands given: asking for another is bad usage, and
// without styleFiles -s takes no stem.
int Run(const std::vector<std::string> &args, Output &out, const Say &say, const Commands &commands);
// Every command, and the whole program with them (library orvaldi_nomi_lib).
extern const Commands kEveryCommand;
int Run(const std::vector<std::string> &args, Output &out, const Say &say);

} // namespace orvaldi::nomi
