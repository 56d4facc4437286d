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

// The style file lives in the in-memory file system only for the run, under
// the name the user's file had, so the style's default name is its stem.
std::string ownStylePath(const char *fileName)
{
    std::string stem = fileName && *fileName ? fileName : "stile";
    for (char &c : stem)
        if (c == '/' || c == '\\')
            c = '_';
    if (stem.size() < 4 || stem.compare(stem.size() - 4, 4, ".txt") != 0)
        stem += ".txt";
    return "/stili/" + stem;
}

bool writeFile(const std::string &path, const char *text)
{
    std::FILE *f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    const std::string_view s(text);
    const bool ok = std::fwrite(s.data(), 1, s.size(), f) == s.size();
    return std::fclose(f) == 0 && ok;
}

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

const char *runNomi(std::vector<std::string> args, const char *ownText, const char *ownName,
                    bool byFileName = false)
{
    std::string path;
    if (ownText && *ownText) {
        ::mkdir("/stili", 0700);
        path = ownStylePath(ownName);
        if (!writeFile(path, ownText)) {
            answer = "{\"ok\":false,\"text\":\"\",\"code\":\"\",\"error\":\"file di stile non scrivibile\"}";
            return answer.c_str();
        }
        // The figures' title names the style file as given: its own name,
        // as the user would type it beside the file, not the page's folder.
        if (byFileName && ::chdir("/stili") == 0)
            args.insert(args.begin(), {"-s", path.substr(std::string("/stili/").size())});
        else
            args.insert(args.begin(), {"-s", path});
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
    if (!path.empty())
        std::remove(path.c_str());
    if (byFileName)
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

std::string fileNameOf(const char *given, const std::string &fallback)
{
    std::string name = given && *given ? given : fallback;
    for (char &c : name)
        if (c == '/' || c == '\\')
            c = '_';
    return name;
}

} // namespace

extern "C" {

// style: a built-in number (1-9, 99), or 0 for the own style in ownText.
// variant: the own style's variant label, or empty for its output list.
// count and seed are decimal texts (a seed may need 64 bits); an empty seed
// takes the clock's. distinct: 1 for a list without repeats.
const char *orvaldi_make(int style, const char *ownText, const char *ownName, const char *variant,
                         const char *count, const char *seed, int distinct)
{
    std::vector<std::string> args{"-f", "testo", "-c", "-n", count};
    if (!(ownText && *ownText))
        args.insert(args.end(), {"-s", std::to_string(style)});
    if (variant && *variant)
        args.insert(args.end(), {"--variante", variant});
    if (seed && *seed)
        args.insert(args.end(), {"-e", seed});
    if (distinct)
        args.push_back("-u");
    return runNomi(std::move(args), ownText, ownName);
}

// The list a code stands for; an own style's code needs that style's text.
const char *orvaldi_decode(const char *code, const char *ownText, const char *ownName)
{
    runNomi({"-f", "testo", "-c", "-r", code}, ownText, ownName);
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
const char *orvaldi_figures(int style, const char *ownText, const char *ownName, const char *variant,
                           const char *count)
{
    std::vector<std::string> args{"-t", "-n", count};
    if (!(ownText && *ownText))
        args.insert(args.end(), {"-s", std::to_string(style)});
    if (variant && *variant)
        args.insert(args.end(), {"--variante", variant});
    return runNomi(std::move(args), ownText, ownName, true);
}

// An own style's text checked as the window checks a style file: its name
// and variants, or every problem with its place.
const char *orvaldi_check(const char *text, const char *fileName)
{
    const std::string file = fileName && *fileName ? fileName : "stile.txt";
    std::string stem = file;
    const std::string::size_type slash = stem.find_last_of("/\\");
    if (slash != std::string::npos)
        stem.erase(0, slash + 1);
    const std::string::size_type dot = stem.rfind('.');
    if (dot != std::string::npos && dot > 0)
        stem.erase(dot);
    const orvaldi::StyleLoad load = orvaldi::ParseStyle(text, file, stem);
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

} // extern "C"
