// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#include "nomi.h"

#include <csignal>
#include <cstdio>

int main(int argc, char **argv)
{
#ifdef SIGPIPE
    // A reader that goes away shows up as EPIPE, which ends the run quietly.
    std::signal(SIGPIPE, SIG_IGN);
#endif
    orvaldi::nomi::FileOutput out(stdout);
    return orvaldi::nomi::Run(std::vector<std::string>(argv + 1, argv + argc), out,
                              [](const std::string &line) {
                                  std::fputs(line.c_str(), stderr);
                                  std::fputc('\n', stderr);
                                  std::fflush(stderr);
                              });
}
