// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#include "nomi.h"

#include <csignal>
#include <cstdio>

#ifdef _WIN32
#include <windows.h>
#include <shellapi.h>
#endif

namespace {

// The arguments as UTF-8. Windows hands a program's narrow arguments over in
// the ANSI code page, where "--escludi à" would not be UTF-8.
std::vector<std::string> arguments(int argc, char **argv)
{
#ifdef _WIN32
    int count = 0;
    if (LPWSTR *wide = CommandLineToArgvW(GetCommandLineW(), &count)) {
        std::vector<std::string> args;
        for (int i = 1; i < count; ++i) {
            const int size = WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, nullptr, 0, nullptr, nullptr);
            std::string arg(static_cast<std::size_t>(size > 0 ? size : 1), '\0');
            WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, arg.data(), size, nullptr, nullptr);
            arg.resize(arg.size() - 1);
            args.push_back(std::move(arg));
        }
        LocalFree(wide);
        return args;
    }
#endif
    return std::vector<std::string>(argv + 1, argv + argc);
}

} // namespace

int main(int argc, char **argv)
{
#ifdef SIGPIPE
    // A reader that goes away shows up as EPIPE, which ends the run quietly.
    std::signal(SIGPIPE, SIG_IGN);
#endif
    orvaldi::nomi::FileOutput out(stdout);
    return orvaldi::nomi::Run(arguments(argc, argv), out,
                              [](const std::string &line) {
                                  std::fputs(line.c_str(), stderr);
                                  std::fputc('\n', stderr);
                                  std::fflush(stderr);
                              });
}
