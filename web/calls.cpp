// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#include "calls.h"

#include "options.h"
#include "output.h"
#include "style.h"
#include "style_choice.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <unistd.h>

namespace orvaldi::web {

std::string answer;
std::string handedIn;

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

std::string plainMessage(std::string line)
{
    const std::string prefix = std::string(nomi::kProgram) + ": ";
    if (line.rfind(prefix, 0) == 0)
        line.erase(0, prefix.size());
    const std::string::size_type help = line.rfind("; vedi ");
    if (help != std::string::npos)
        line.erase(help);
    return line;
}

namespace {

// The bytes orvaldi-nomi reads of a file: one past the limit, which tells it
// the file is too large.
constexpr std::size_t kReadBytes = limits::kFileBytes + 1;

} // namespace

const char *runNomi(std::vector<std::string> args, const char *ownFile, const nomi::Commands &commands,
                    bool byFileName)
{
    const bool own = ownFile && *ownFile;
    if (own) {
        const std::string name = styleName(ownFile);
        // The figures' title names the style file as given: its own name,
        // as the user would type it beside the file, not the page's folder
        // (a name without .txt could be a built-in style's word).
        if (byFileName && ::chdir(kKept) == 0)
            args.insert(args.begin(), {"-s", nomi::endsWithTxt(name) ? name : "./" + name});
        else
            args.insert(args.begin(), {"-s", kKept + name});
    }
    nomi::StringOutput out;
    std::vector<std::string> said;
    int code = 1;
    try {
        code = nomi::Run(args, out, [&](const std::string &line) { said.push_back(line); }, commands);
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

} // namespace orvaldi::web

extern "C" {

// A style file's bytes, handed in as the user's file holds them, in parts
// (each call's bytes go on the caller's stack): begin answers how many bytes
// to hand in at most, each part how many more.
int orvaldi_style_begin()
{
    orvaldi::web::handedIn.clear();
    return int(orvaldi::web::kReadBytes);
}

int orvaldi_style_part(const unsigned char *bytes, int length)
{
    using orvaldi::web::handedIn, orvaldi::web::kReadBytes;
    const std::size_t take = std::min(kReadBytes - handedIn.size(), length > 0 ? std::size_t(length) : 0);
    handedIn.append(reinterpret_cast<const char *>(bytes), take);
    return int(kReadBytes - handedIn.size());
}

} // extern "C"
