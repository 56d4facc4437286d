// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#include "default_printer.h"

#include <QCoreApplication>
#include <QLibrary>

namespace {

using OpenFunction = QPagedPaintDevice *(*)(const QString &);

// Beside the program in a build, in the library folder once installed.
OpenFunction openFunction()
{
    static const OpenFunction open = [] () -> OpenFunction {
        const QString here = QCoreApplication::applicationDirPath();
        for (const QString &dir : {here, here + QStringLiteral("/" ORVALDI_PRINTER_MODULE_DIR)}) {
            auto *module = new QLibrary(dir + QStringLiteral("/orvaldi-printer"));
            if (auto f = reinterpret_cast<OpenFunction>(module->resolve("orvaldi_open_default_printer")))
                return f; // kept loaded: the printer it makes lives in it
            delete module;
        }
        return nullptr;
    }();
    return open;
}

} // namespace

std::unique_ptr<QPagedPaintDevice> OpenDefaultPrinter(const QString &title)
{
    const OpenFunction open = openFunction();
    return std::unique_ptr<QPagedPaintDevice>(open ? open(title) : nullptr);
}
