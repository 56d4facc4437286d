// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#include "command_line.h"

#include "about.h"

#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace orvaldi {
namespace {

const char kHelp[] = R"(Uso: orvaldi [OPZIONI]
Apre la finestra di Orvaldi, il generatore di nomi casuali per i giochi di
ruolo. Per avere i nomi dalla riga di comando c'è orvaldi-nomi.

  -h, --aiuto, --help        questo aiuto
  -V, --versione, --version  versione del programma

Codici di uscita: 0 riuscito, 1 nessuno schermo, 2 uso sbagliato.
)";

struct Held {
    QtMsgType type;
    QString text;
    std::string file, function, category;
};

// A Qt message handler is a plain function without user data, so the guard's state lives here.
// Only one guard may be alive at a time: a second would save onMessage as previous and make it
// call itself.
QtMessageHandler previous = nullptr;
std::vector<Held> held;

void onMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg) {
        // The only fatal error while the application object is being made is
        // a window system that cannot be reached.
        std::fputs("orvaldi: nessuno schermo a cui collegarsi: avvia Orvaldi in una sessione "
                   "grafica (DISPLAY o WAYLAND_DISPLAY)\n",
                   stderr);
        std::fflush(stderr);
        // Ends the process without running destructors or atexit handlers, as the application
        // object is still half built; buffered output may be lost too, hence the fflush above.
        std::_Exit(1);
    }
    if (context.category && std::strncmp(context.category, "qt.qpa", 6) == 0) {
        // The context only lends its pointers for this call, so their texts are copied; a null
        // file or function becomes an empty string.
        Held h{type, text, context.file ? context.file : "",
               context.function ? context.function : "", context.category};
        held.push_back(std::move(h));
        return;
    }
    if (previous)
        previous(type, context, text);
}

} // namespace

std::optional<int> AnswerCommandLine(int argc, char **argv)
{
    // Each branch returns, so the first argument alone decides: "--help x" gives 0, "x --help"
    // gives 2.
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "-h" || arg == "--help" || arg == "--aiuto") {
            std::fputs(kHelp, stdout);
            return std::fflush(stdout) == 0 ? 0 : 1;
        }
        if (arg == "-V" || arg == "--version" || arg == "--versione") {
            std::printf("orvaldi %s\n", about::FileVersion);
            return std::fflush(stdout) == 0 ? 0 : 1;
        }
        const char *what = !arg.empty() && arg[0] == '-' ? "opzione sconosciuta" : "argomento inatteso";
        std::fprintf(stderr, "orvaldi: %s: \"%s\"; vedi orvaldi --aiuto\n", what, arg.c_str());
        return 2;
    }
    return std::nullopt;
}

NoDisplayGuard::NoDisplayGuard() { previous = qInstallMessageHandler(onMessage); }

NoDisplayGuard::~NoDisplayGuard() { release(); }

void NoDisplayGuard::release()
{
    // The destructor comes here again after an explicit call, and must then leave the handler
    // alone.
    if (!active_)
        return;
    active_ = false;
    // The old handler goes back first: otherwise the replayed "qt.qpa" messages would land in
    // onMessage and be added to held while the loop walks it.
    qInstallMessageHandler(previous);
    for (const Held &h : held) {
        const QMessageLogContext context(h.file.c_str(), 0, h.function.c_str(), h.category.c_str());
        qt_message_output(h.type, context, h.text);
    }
    held.clear();
}

} // namespace orvaldi
