// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

// orvaldi-nomi as a user runs it, names written to /dev/null: names per
// second (of processor time) for a piece-built style and for inns, each beside
// a bare loop of the same draws and copies written the same way, in one run;
// and the program's peak memory at 10 and at 10,000,000 names.
//   build/bench/bench_nomi build/nomi/orvaldi-nomi

#include "list_writer.h"
#include "name_generator.h"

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
};

// Runs a command with standard output on /dev/null.
Run runToNull(std::vector<std::string> args)
{
    std::vector<char *> argv;
    for (auto &a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        execv(argv[0], argv.data());
        _exit(127);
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
    return {s, usage.ru_maxrss};
}

// The floor: draws and copies of the style's (UTF-8) texts into a 64 KiB
// buffer with a line end, written out when full.
int bareLoop(std::uint16_t style, std::uint64_t count)
{
    const auto &tables = orvaldi::FillNameTables();
    std::vector<std::vector<std::string>> texts;
    for (orvaldi::TableId id : orvaldi::TablesOfStyle(style)) {
        texts.emplace_back();
        for (std::string_view s : tables[id].texts)
            texts.back().push_back(orvaldi::nomi::Cp1252ToUtf8(s));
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
        for (const auto &table : texts) {
            const std::string &s = table[std::size_t(engine.nextDouble() * double(table.size()))];
            std::memcpy(p, s.data(), s.size());
            p += s.size();
        }
        *p++ = '\n';
        used = std::size_t(p - buffer.data());
    }
    return write(1, buffer.data(), used) == static_cast<ssize_t>(used) ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 4 && std::string(argv[1]) == "--bare")
        return bareLoop(std::uint16_t(std::atoi(argv[2])), std::strtoull(argv[3], nullptr, 10));
    if (argc != 2) {
        std::fprintf(stderr, "uso: %s PERCORSO/orvaldi-nomi\n", argv[0]);
        return 2;
    }
    const std::string program = argv[1];
    const std::string self = "/proc/self/exe";
    char selfPath[4096] = {};
    if (readlink(self.c_str(), selfPath, sizeof selfPath - 1) <= 0)
        return 1;
    const std::string count = "10000000";

    std::printf("%-10s %16s %16s %8s\n", "style", "names/s", "bare names/s", "ratio");
    for (const auto &[word, number] : {std::pair<const char *, const char *>{"generici", "1"}, {"locande", "99"}}) {
        double best = 1e9, bestBare = 1e9;
        // Taking turns, so a busy spell on the machine hits both.
        for (int round = 0; round < 3; ++round) {
            best = std::min(best, runToNull({program, "-s", word, "-n", count, "-e", "1"}).seconds);
            bestBare = std::min(bestBare, runToNull({selfPath, "--bare", number, count}).seconds);
        }
        const double n = std::stod(count);
        std::printf("%-10s %16.0f %16.0f %8.2f\n", word, n / best, n / bestBare, bestBare / best);
    }

    std::printf("\n%-10s %16s %16s\n", "style", "peak KiB at 10", "at 10,000,000");
    for (const char *word : {"generici", "locande"}) {
        const Run small = runToNull({program, "-s", word, "-n", "10"});
        const Run large = runToNull({program, "-s", word, "-n", count});
        std::printf("%-10s %16ld %16ld\n", word, small.peakKiB, large.peakKiB);
    }
    return 0;
}
