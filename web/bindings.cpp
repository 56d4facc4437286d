// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

// The page's engine: the lists and own styles, each call answering with one
// JSON text. Lists are made by orvaldi-nomi's own Run(), so a seed gives the
// page the very bytes the command line writes; its other commands are the
// second engine's (tools.cpp), fetched when first used.
#include "calls.h"

#include "list_code.h"
#include "style.h"

#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

using namespace orvaldi::web;

namespace {

// A file handed in is read from /nuovo; only a good one joins the kept ones
// in /stili, so a broken file never replaces a good one of the same name.
constexpr const char *kNew = "/nuovo/";

const char *makeList(std::vector<std::string> args, const char *ownFile)
{
    return runNomi(std::move(args), ownFile, {});
}

} // namespace

extern "C" {

// style: a built-in number (1-9, 99), or 0 for the kept own style ownFile.
// variant: the own style's variant label, or empty for its output list.
// count and seed are decimal texts (a seed may need 64 bits); an empty seed
// takes the clock's. distinct: 1 for a list without repeats.
const char *orvaldi_make(int style, const char *ownFile, const char *variant, const char *count, const char *seed,
                         int distinct)
{
    std::vector<std::string> args{"-f", "testo", "-c", "-n", count};
    if (!(ownFile && *ownFile))
        args.insert(args.end(), {"-s", std::to_string(style)});
    if (variant && *variant)
        args.insert(args.end(), {"--variante", variant});
    if (seed && *seed)
        args.insert(args.end(), {"-e", seed});
    if (distinct)
        args.push_back("-u");
    return makeList(std::move(args), ownFile);
}

// The list a code stands for; an own style's code needs that style's file.
const char *orvaldi_decode(const char *code, const char *ownFile)
{
    makeList({"-f", "testo", "-c", "-r", code}, ownFile);
    // What the page's controls show for the list: its style and count.
    if (const auto recipe = orvaldi::DecodeListCode(code)) {
        answer.pop_back();
        answer += ",\"style\":" + std::to_string(recipe->style) + ",\"count\":\"" + std::to_string(recipe->count)
                  + "\",\"variant\":" + std::to_string(recipe->variant) + ",\"distinct\":"
                  + (recipe->distinct ? "true" : "false") + '}';
    }
    return answer.c_str();
}

// The style file handed in, checked as orvaldi-nomi --verifica reads it:
// its name and variants, or every problem with its place, each named by the
// file's own name. A good one is kept, in place of one of the same name.
const char *orvaldi_check(const char *fileName)
{
    const std::string name = styleName(fileName);
    ::mkdir(kNew, 0700);
    orvaldi::StyleLoad load;
    if (writeFile(kNew + name, handedIn) && ::chdir(kNew) == 0) {
        load = orvaldi::LoadStyleFile(name);
        ::chdir("/");
    } else {
        load.problems.push_back({name, 1, 1, "impossibile leggere il file", {}});
    }
    std::remove((kNew + name).c_str());
    if (load.style) {
        ::mkdir(kKept, 0700);
        if (!writeFile(kKept + name, handedIn))
            load = {nullptr, {{name, 1, 1, "file di stile non scrivibile", {}}}};
    }
    handedIn.clear();
    answer = "{\"ok\":";
    answer += load.style ? "true" : "false";
    if (load.style) {
        answer += ",\"name\":";
        appendJson(answer, load.style->name());
        answer += ",\"variants\":[";
        bool first = true;
        for (const auto &v : load.style->variants()) {
            if (!first)
                answer += ',';
            first = false;
            appendJson(answer, v.label);
        }
        answer += ']';
    }
    answer += ",\"problems\":[";
    bool first = true;
    for (const orvaldi::StyleProblem &p : load.problems) {
        if (!first)
            answer += ',';
        first = false;
        answer += "{\"line\":" + std::to_string(p.line) + ",\"column\":" + std::to_string(p.column)
                  + ",\"message\":";
        appendJson(answer, p.message);
        answer += ",\"hint\":";
        appendJson(answer, p.hint);
        answer += ",\"text\":";
        appendJson(answer, orvaldi::FormatProblem(p));
        answer += '}';
    }
    answer += "]}";
    return answer.c_str();
}

// An own style the user no longer keeps.
void orvaldi_forget(const char *fileName) { std::remove((kKept + styleName(fileName)).c_str()); }

} // extern "C"
