// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

// The page's second engine: what the first name does not need, fetched the
// first time the user asks for it. orvaldi-nomi's -t and --impara, its exact
// figures and its learner; it makes no names for the page.
#include "calls.h"

#include "figures.h"
#include "learn_command.h"

#include <cstdio>
#include <exception>
#include <sys/stat.h>
#include <unistd.h>

using namespace orvaldi::web;

namespace {

// What the page asks of it. No style folders: the page names an own style by
// its path, and the first engine checks them.
const orvaldi::nomi::Commands kTools{
    orvaldi::nomi::learnStyle,
    nullptr,
    [](const orvaldi::nomi::Options &o, orvaldi::nomi::Output &out, const orvaldi::nomi::Say &) {
        orvaldi::nomi::writeFigures(o, orvaldi::FillNameTables(), nullptr, out);
        return int(orvaldi::nomi::kSuccess);
    },
    nullptr,
};

// Example files handed in one by one, until the next orvaldi_learn.
std::vector<std::pair<std::string, std::string>> exampleFiles;

} // namespace

extern "C" {

// The exact figures of a style for a list of count names: orvaldi-nomi -t's
// text. An own style's file is the one handed in last (orvaldi_style_part):
// the styles are the first engine's, which this one does not share.
const char *orvaldi_figures(int style, const char *ownFile, const char *variant, const char *count)
{
    std::vector<std::string> args{"-t", "-n", count};
    if (ownFile && *ownFile) {
        ::mkdir(kKept, 0700);
        writeFile(kKept + styleName(ownFile), handedIn);
        handedIn.clear();
    } else {
        args.insert(args.end(), {"-s", std::to_string(style)});
    }
    if (variant && *variant)
        args.insert(args.end(), {"--variante", variant});
    return runNomi(std::move(args), ownFile, kTools, true);
}

// One file of example names for the next orvaldi_learn, its bytes as the
// user's file holds them: UTF-8 or Windows-1252, which the reader tells apart.
void orvaldi_learn_file(const char *name, const unsigned char *bytes, int length)
{
    std::string file = fileNameOf(name, "esempi.txt");
    // Two files of one name stay two files.
    for (const auto &[taken, data] : exampleFiles)
        if (taken == file)
            file = "2-" + file;
    exampleFiles.emplace_back(file, std::string(reinterpret_cast<const char *>(bytes), length > 0 ? std::size_t(length) : 0));
}

// The style learned from the files handed in since the last call, as
// orvaldi-nomi --impara learns it: its text and file name (the first
// file's), or why there is none; the lines left out and the summary, or the
// problems, in "messages", each file named as the user's was.
const char *orvaldi_learn()
{
    ::mkdir("/esempi", 0700);
    std::vector<std::string> args{"--impara"};
    bool written = true;
    for (const auto &[name, bytes] : exampleFiles) {
        written = writeFile("/esempi/" + name, bytes) && written;
        args.push_back(name);
    }
    orvaldi::nomi::StringOutput out;
    std::vector<std::string> said;
    int code = 1;
    if (!written || exampleFiles.empty()) {
        said.push_back(exampleFiles.empty() ? "nessun file di esempi" : "file di esempi non scrivibile");
    } else if (::chdir("/esempi") == 0) {
        try {
            code = orvaldi::nomi::Run(args, out, [&](const std::string &line) { said.push_back(line); }, kTools);
        } catch (const std::exception &e) {
            said.push_back(e.what());
        }
        ::chdir("/");
    }
    std::string stem = exampleFiles.empty() ? std::string("stile") : exampleFiles.front().first;
    if (const auto dot = stem.rfind('.'); dot != std::string::npos && dot > 0)
        stem.erase(dot);
    for (const auto &[name, bytes] : exampleFiles)
        std::remove(("/esempi/" + name).c_str());
    exampleFiles.clear();
    answer = "{\"ok\":";
    answer += code == 0 ? "true" : "false";
    answer += ",\"text\":";
    appendJson(answer, code == 0 ? out.text : std::string());
    answer += ",\"file\":";
    appendJson(answer, stem + ".txt");
    std::string messages;
    for (const std::string &line : said)
        messages += (messages.empty() ? "" : "\n") + plainMessage(line);
    answer += ",\"messages\":";
    appendJson(answer, messages);
    answer += '}';
    return answer.c_str();
}

} // extern "C"
