// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#pragma once

// A lean harness for the tests that also run under Wine, where QtTest is not
// at hand: named cases, checks that report and go on, a non-zero exit on any
// failure, and the plain "N passed, N failed" closing line.

#include <cstdio>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace check {

// Collects test cases before main starts and runs them one after another. TEST_CASE defines a
// function and a static Register object whose constructor adds it to the shared list; runAll walks
// that list. The CHECK macros report through fail, which only counts and prints, so a case goes on
// after a failed check and runAll judges it by whether the count grew.
struct Case {
    const char *name;
    std::function<void()> body;
};

// A static local exists from its first use, so Register objects in several source files can add to
// it whatever order they are constructed in.
inline std::vector<Case> &cases()
{
    static std::vector<Case> all;
    return all;
}
inline int &failures()
{
    static int n = 0;
    return n;
}

struct Register {
    Register(const char *name, std::function<void()> body) { cases().push_back({name, std::move(body)}); }
};

// Needs a stream operator for T; strings go to the overload below, which is preferred over the
// template.
template <class T>
std::string show(const T &v)
{
    std::ostringstream s;
    s << v;
    return s.str();
}
// Makes invisible bytes readable: a newline shows as \x0A. The backslash is escaped too, so a
// literal one cannot be mistaken for an escape.
inline std::string show(const std::string &v)
{
    std::string out = "\"";
    for (unsigned char c : v) {
        if (c >= 0x20 && c < 0x7F && c != '\\') {
            out += char(c);
        } else {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02X", c);
            out += buf;
        }
    }
    return out + "\"";
}

inline void fail(const char *file, int line, const std::string &what)
{
    ++failures();
    std::fprintf(stderr, "%s:%d: %s\n", file, line, what.c_str());
}

inline int runAll(int argc, char **argv)
{
    int passed = 0, failed = 0;
    for (const Case &c : cases()) {
        // A first argument selects the cases with exactly that name.
        if (argc > 1 && std::string(argv[1]) != c.name)
            continue;
        const int before = failures();
        c.body();
        const bool ok = failures() == before;
        std::printf("%s %s\n", ok ? "PASS" : "FAIL", c.name);
        ++(ok ? passed : failed);
    }
    std::printf("%d passed, %d failed\n", passed, failed);
    // Running no case counts as failure, so a mistyped case name exits with 1.
    return failed == 0 && passed > 0 ? 0 : 1;
}

} // namespace check

#define CHECK_CAT2(a, b) a##b
#define CHECK_CAT(a, b) CHECK_CAT2(a, b)
// Ends in an open function header, so the braces after the macro become the body. Names come from
// the line number, hence one case per line.
#define TEST_CASE(name)                                                                            \
    static void CHECK_CAT(test_, __LINE__)();                                                      \
    static check::Register CHECK_CAT(reg_, __LINE__)(name, CHECK_CAT(test_, __LINE__));             \
    static void CHECK_CAT(test_, __LINE__)()

#define CHECK(cond)                                                                                \
    do {                                                                                           \
        if (!(cond))                                                                               \
            check::fail(__FILE__, __LINE__, "CHECK(" #cond ")");                                   \
    } while (0)

// Both operands are bound once, so an expression with side effects runs once even when the failure
// message shows its value.
#define CHECK_EQ(a, b)                                                                             \
    do {                                                                                           \
        const auto &check_a = (a);                                                                 \
        const auto &check_b = (b);                                                                 \
        if (!(check_a == check_b))                                                                 \
            check::fail(__FILE__, __LINE__,                                                        \
                        #a " == " #b ": " + check::show(check_a) + " != " + check::show(check_b)); \
    } while (0)

#define CHECK_MSG(cond, msg)                                                                       \
    do {                                                                                           \
        if (!(cond))                                                                               \
            check::fail(__FILE__, __LINE__, std::string("CHECK(" #cond "): ") + (msg));            \
    } while (0)
