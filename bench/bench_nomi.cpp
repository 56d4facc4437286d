// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

// orvaldi-nomi end to end, as a user runs it, names written to /dev/null:
// names a second (of processor time) for built-in styles in each encoding and
// layout, each beside a bare loop that writes the very same bytes (checked)
// the plainest way; own styles beside the built-in generic names of the same
// run; and the peak memory at 10 and at 10,000,000 names.
//   build/bench/bench_nomi build/nomi/orvaldi-nomi

#include "builtin_styles.h"
#include "cp1252.h"
#include "fnv1a.h"
#include "name_tables.h"
#include "xoshiro256.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Run {
    double seconds; // processor time, user and system: on a shared machine
                    // it does not count the time others had the processor
    long peakKiB;
    std::uint32_t hash; // of what it wrote, when asked
};

// Runs a command with its standard output on /dev/null, or hashed.
Run run(std::vector<std::string> args, bool hash = false)
{
    std::vector<char *> argv;
    for (auto &a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    int pipeFds[2] = {-1, -1};
    if (hash && pipe(pipeFds) != 0)
        std::exit(1);
    const pid_t pid = fork();
    if (pid == 0) {
        const int out = hash ? pipeFds[1] : open("/dev/null", O_WRONLY);
        dup2(out, 1);
        if (hash)
            close(pipeFds[0]);
        execv(argv[0], argv.data());
        _exit(127);
    }
    orvaldi::Fnv1a f;
    if (hash) {
        close(pipeFds[1]);
        char buffer[1 << 16];
        for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;)
            f.bytes(std::string_view(buffer, static_cast<std::size_t>(n)));
        close(pipeFds[0]);
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const double s = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
                     + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s failed\n", args[0].c_str());
        std::exit(1);
    }
    return {s, usage.ru_maxrss, f.folded32()};
}

// The floor: the style's texts in the output's encoding, drawn with the same
// generator and copied into a 64 KiB buffer with the line's blanks and end,
// written out when full.
int bareLoop(std::uint16_t style, bool utf8, bool list, bool crlf, std::uint64_t count)
{
    const auto &tables = orvaldi::FillNameTables();
    std::vector<std::vector<std::string>> texts;
    for (orvaldi::TableId id : orvaldi::TablesOfStyle(style)) {
        texts.emplace_back();
        for (std::string_view s : tables[id].texts)
            texts.back().push_back(utf8 ? orvaldi::Cp1252ToUtf8(s) : std::string(s));
    }
    orvaldi::Xoshiro256 engine(1);
    std::vector<char> buffer(1 << 16);
    std::size_t used = 0;
    for (std::uint64_t n = 0; n < count; ++n) {
        if (buffer.size() - used < 256) {
            if (write(1, buffer.data(), used) != static_cast<ssize_t>(used))
                return 1;
            used = 0;
        }
        char *p = buffer.data() + used;
        if (list) {
            std::memcpy(p, "    ", 4);
            p += 4;
        }
        for (const auto &table : texts) {
            const std::string &s = table.size() == 1 ? table[0] : table[std::size_t(engine.nextDouble() * double(table.size()))];
            std::memcpy(p, s.data(), s.size());
            p += s.size();
        }
        if (crlf)
            *p++ = '\r';
        *p++ = '\n';
        used = std::size_t(p - buffer.data());
    }
    return write(1, buffer.data(), used) == static_cast<ssize_t>(used) ? 0 : 1;
}

struct Case {
    const char *style, *number;
    bool utf8, list, crlf;
};

std::vector<std::string> programArgs(const std::string &program, const Case &c, const std::string &count)
{
    std::vector<std::string> args{program, "-s", c.style, "-n", count, "-e", "1"};
    if (!c.utf8)
        args.insert(args.end(), {"-k", "windows-1252"});
    if (c.list)
        args.insert(args.end(), {"-f", "lista"});
    if (c.crlf)
        args.insert(args.end(), {"-a", "crlf"});
    return args;
}

std::vector<std::string> bareArgs(const std::string &self, const Case &c, const std::string &count)
{
    return {self, "--bare", c.number, c.utf8 ? "1" : "0", c.list ? "1" : "0", c.crlf ? "1" : "0", count};
}

// The best of three, taking turns, so a busy spell on the machine hits both.
std::pair<double, double> bestOfTurns(const std::vector<std::string> &a, const std::vector<std::string> &b)
{
    double bestA = 1e9, bestB = 1e9;
    for (int round = 0; round < 3; ++round) {
        bestA = std::min(bestA, run(a).seconds);
        bestB = std::min(bestB, run(b).seconds);
    }
    return {bestA, bestB};
}

// An own style of three weighted lists, and one with capitals, written where
// the run can read them.
std::string ownStyle(const char *name, const char *settings)
{
    const std::string path = std::string("/tmp/bench-nomi-") + std::to_string(getpid()) + "-" + name + ".txt";
    std::FILE *f = std::fopen(path.c_str(), "w");
    if (!f)
        std::exit(1);
    std::fprintf(f, "%soutput\n  [inizio][mezzo][fine]\ninizio\n  Bor^3\n  Dal^2\n  Thr\n  Kel\n  Mor^2\n"
                    "mezzo\n  a\n  i^2\n  o\n  un\nfine\n  in^4\n  ek\n  ar^2\n  dil\n  gra\n",
                 settings);
    std::fclose(f);
    return path;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 7 && std::string(argv[1]) == "--bare")
        return bareLoop(std::uint16_t(std::atoi(argv[2])), argv[3][0] == '1', argv[4][0] == '1', argv[5][0] == '1',
                        std::strtoull(argv[6], nullptr, 10));
    if (argc != 2) {
        std::fprintf(stderr, "uso: %s PERCORSO/orvaldi-nomi\n", argv[0]);
        return 2;
    }
    const std::string program = argv[1];
    char selfPath[4096] = {};
    if (readlink("/proc/self/exe", selfPath, sizeof selfPath - 1) <= 0)
        return 1;
    const std::string self = selfPath;
    const std::string count = "30000000";
    const double n = std::stod(count);

    const Case cases[] = {
        {"generici", "1", true, false, false},  {"generici", "1", false, false, false},
        {"generici", "1", true, true, true},    {"elfi", "5", true, false, false},
        {"locande", "99", true, false, false},  {"locande", "99", false, false, false},
    };
    std::printf("%-10s %-13s %-10s %14s %14s %7s\n", "style", "encoding", "layout", "names/s", "bare names/s", "ratio");
    double generic = 0;
    for (const Case &c : cases) {
        // The yardstick writes what the program writes, or it measures nothing.
        if (run(programArgs(program, c, "200000"), true).hash != run(bareArgs(self, c, "200000"), true).hash) {
            std::fprintf(stderr, "%s: the bare loop writes other bytes than %s\n", c.style, program.c_str());
            return 1;
        }
        const auto [seconds, bare] = bestOfTurns(programArgs(program, c, count), bareArgs(self, c, count));
        if (c.number[0] == '1' && c.utf8 && !c.list)
            generic = n / seconds;
        std::printf("%-10s %-13s %-10s %14.0f %14.0f %7.2f\n", c.style, c.utf8 ? "utf-8" : "windows-1252",
                    c.list ? "lista crlf" : "testo lf", n / seconds, n / bare, bare / seconds);
    }

    std::printf("\n%-24s %14s %16s\n", "own style, utf-8", "names/s", "of generici's");
    const std::pair<const char *, std::string> own[] = {
        {"three weighted lists", ownStyle("pesi", "")},
        {"the same, capitals", ownStyle("maiuscole", "orvaldi\n  maiuscole = parole\n")},
    };
    for (const auto &[what, path] : own) {
        double best = 1e9;
        for (int round = 0; round < 3; ++round)
            best = std::min(best, run({program, "-s", path, "-n", count, "-e", "1"}).seconds);
        std::printf("%-24s %14.0f %16.2f\n", what, n / best, n / best / generic);
        unlink(path.c_str());
    }

    std::printf("\n%-10s %16s %16s\n", "style", "peak KiB at 10", "at 10,000,000");
    for (const char *word : {"generici", "locande"}) {
        const Run small = run({program, "-s", word, "-n", "10"});
        const Run large = run({program, "-s", word, "-n", count});
        std::printf("%-10s %16ld %16ld\n", word, small.peakKiB, large.peakKiB);
    }
    return 0;
}
