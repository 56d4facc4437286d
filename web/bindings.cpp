// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

// The page's way into the engine: plain C functions for ccall, each answering
// with one JSON text. Lists are made by orvaldi-nomi's own Run(), so a seed
// gives the page the very bytes the command line writes.
#include "list_code.h"
#include "nomi.h"
#include "options.h"
#include "output.h"
#include "style.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <exception>
#include <sys/stat.h>
#include <unistd.h>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::string answer; // kept until the next call, which JavaScript reads first

void appendJson(std::string &out, std::string_view s)
{
    out += '"';
    for (const char ch : s) {
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c < 0x20) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", c);
                out += buf;
            } else {
                out += ch;
            }
        }
    }
    out += '"';
}

// Own styles live in the in-memory file system as the files they were,
// under the names the user's files had: a style's default name is its file's
// stem and its problems carry that name, as orvaldi-nomi's do. A file handed
// in is read from /nuovo; only a good one joins the kept ones in /stili, so
// a broken file never replaces a good one of the same name.
constexpr const char *kKept = "/stili/";
constexpr const char *kNew = "/nuovo/";
std::string handedIn; // the bytes of the style file being handed in

std::string fileNameOf(const char *given, const std::string &fallback)
{
    std::string name = given && *given ? given : fallback;
    for (char &c : name)
        if (c == '/' || c == '\\')
            c = '_';
    if (name == "." || name == "..")
        name = fallback;
    return name;
}

std::string styleName(const char *given) { return fileNameOf(given, "stile.txt"); }

bool writeFile(const std::string &path, std::string_view bytes)
{
    std::FILE *f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && ok;
}

// The bytes orvaldi-nomi reads of a file: one past the limit, which tells it
// the file is too large.
constexpr std::size_t kReadBytes = orvaldi::limits::kFileBytes + 1;

// orvaldi-nomi's messages name the program and point to its help; on the page
// only the message itself means something.
std::string plainMessage(std::string line)
{
    const std::string prefix = std::string(orvaldi::nomi::kProgram) + ": ";
    if (line.rfind(prefix, 0) == 0)
        line.erase(0, prefix.size());
    const std::string::size_type help = line.rfind("; vedi ");
    if (help != std::string::npos)
        line.erase(help);
    return line;
}

bool endsWithTxt(const std::string &name)
{
    if (name.size() < 4)
        return false;
    std::string end = name.substr(name.size() - 4);
    for (char &c : end)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return end == ".txt";
}

// ownFile: the name of a kept own style, or empty for a built-in one.
const char *runNomi(std::vector<std::string> args, const char *ownFile, bool byFileName = false)
{
    const bool own = ownFile && *ownFile;
    if (own) {
        const std::string name = styleName(ownFile);
        // The figures' title names the style file as given: its own name,
        // as the user would type it beside the file, not the page's folder
        // (a name without .txt could be a built-in style's word).
        if (byFileName && ::chdir(kKept) == 0)
            args.insert(args.begin(), {"-s", endsWithTxt(name) ? name : "./" + name});
        else
            args.insert(args.begin(), {"-s", kKept + name});
    }
    orvaldi::nomi::StringOutput out;
    std::vector<std::string> said;
    int code = 1;
    try {
        code = orvaldi::nomi::Run(args, out, [&](const std::string &line) { said.push_back(line); });
    } catch (const std::exception &e) {
        // Out of memory for a huge count: the page says so and lives on.
        said.push_back(e.what());
    }
    if (own && byFileName)
        ::chdir("/");

    answer = "{\"ok\":";
    answer += code == 0 ? "true" : "false";
    answer += ",\"text\":";
    appendJson(answer, out.text);
    std::string listCode, errors;
    const std::string codePrefix = "codice della lista: ";
    for (const std::string &line : said) {
        if (line.rfind(codePrefix, 0) == 0) {
            listCode = line.substr(codePrefix.size());
        } else {
            if (!errors.empty())
                errors += '\n';
            errors += plainMessage(line);
        }
    }
    answer += ",\"code\":";
    appendJson(answer, listCode);
    answer += ",\"error\":";
    appendJson(answer, errors);
    answer += '}';
    return answer.c_str();
}

// Example files handed in one by one, until the next orvaldi_learn.
std::vector<std::pair<std::string, std::string>> exampleFiles;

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
    return runNomi(std::move(args), ownFile);
}

// The list a code stands for; an own style's code needs that style's file.
const char *orvaldi_decode(const char *code, const char *ownFile)
{
    runNomi({"-f", "testo", "-c", "-r", code}, ownFile);
    // What the page's controls show for the list: its style and count.
    if (const auto recipe = orvaldi::DecodeListCode(code)) {
        answer.pop_back();
        answer += ",\"style\":" + std::to_string(recipe->style) + ",\"count\":\"" + std::to_string(recipe->count)
                  + "\",\"variant\":" + std::to_string(recipe->variant) + ",\"distinct\":"
                  + (recipe->distinct ? "true" : "false") + '}';
    }
    return answer.c_str();
}

// The exact figures of a style for a list of count names: orvaldi-nomi -t's text.
const char *orvaldi_figures(int style, const char *ownFile, const char *variant, const char *count)
{
    std::vector<std::string> args{"-t", "-n", count};
    if (!(ownFile && *ownFile))
        args.insert(args.end(), {"-s", std::to_string(style)});
    if (variant && *variant)
        args.insert(args.end(), {"--variante", variant});
    return runNomi(std::move(args), ownFile, true);
}

// A style file's bytes, handed in as the user's file holds them, in parts
// (each call's bytes go on the caller's stack): begin answers how many bytes
// to hand in at most, each part how many more.
int orvaldi_style_begin()
{
    handedIn.clear();
    return int(kReadBytes);
}

int orvaldi_style_part(const unsigned char *bytes, int length)
{
    const std::size_t take = std::min(kReadBytes - handedIn.size(), length > 0 ? std::size_t(length) : 0);
    handedIn.append(reinterpret_cast<const char *>(bytes), take);
    return int(kReadBytes - handedIn.size());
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
        std::FILE *f = std::fopen(("/esempi/" + name).c_str(), "wb");
        written = f && std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size() && written;
        if (f)
            std::fclose(f);
        args.push_back(name);
    }
    orvaldi::nomi::StringOutput out;
    std::vector<std::string> said;
    int code = 1;
    if (!written || exampleFiles.empty()) {
        said.push_back(exampleFiles.empty() ? "nessun file di esempi" : "file di esempi non scrivibile");
    } else if (::chdir("/esempi") == 0) {
        try {
            code = orvaldi::nomi::Run(args, out, [&](const std::string &line) { said.push_back(line); });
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

// An own style the user no longer keeps.
void orvaldi_forget(const char *fileName) { std::remove((kKept + styleName(fileName)).c_str()); }

} // extern "C"
