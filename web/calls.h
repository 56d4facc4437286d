// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

// What both of the page's engines share: answers as JSON texts, orvaldi-nomi
// run as the page asks, and the bytes of a style file handed in. Each
// engine's calls are plain C functions for ccall.
#pragma once

#include "nomi.h"

#include <string>
#include <string_view>
#include <vector>

namespace orvaldi::web {

// Kept until the next call, which JavaScript reads first.
extern std::string answer;

void appendJson(std::string &out, std::string_view s);

// Own styles live in the in-memory file system as the files they were,
// under the names the user's files had: a style's default name is its file's
// stem and its problems carry that name, as orvaldi-nomi's do.
inline constexpr const char *kKept = "/stili/";
// A user's file name, made safe as one in a folder.
std::string fileNameOf(const char *given, const std::string &fallback);
std::string styleName(const char *given);
bool writeFile(const std::string &path, std::string_view bytes);

// The style file's bytes handed in by orvaldi_style_begin and _part.
extern std::string handedIn;

// orvaldi-nomi's messages name the program and point to its help; on the page
// only the message itself means something.
std::string plainMessage(std::string line);

// A run with the commands given, as {ok, text, code, error}. ownFile: the
// name of a kept own style, or empty for a built-in one; byFileName names it
// to orvaldi-nomi by its own name rather than by the page's folder.
const char *runNomi(std::vector<std::string> args, const char *ownFile, const nomi::Commands &commands,
                    bool byFileName = false);

} // namespace orvaldi::web
