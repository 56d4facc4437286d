// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#include "default_printer.h"

#include <QCoreApplication>
#include <QLibrary>

namespace {

using OpenFunction = QPagedPaintDevice *(*)(const QString &);

// Beside the program in a build, in the library folder once installed. The
// module stays loaded to the end: the printer it makes lives in it, and a
// library object does not unload what it loaded when it goes.
OpenFunction openFunction()
{
    static QLibrary module;
    static const OpenFunction open = []() -> OpenFunction {
        const QString here = QCoreApplication::applicationDirPath();
        for (const QString &dir : {here, here + QStringLiteral("/" ORVALDI_PRINTER_MODULE_DIR)}) {
            module.setFileName(dir + QStringLiteral("/orvaldi-printer"));
            if (auto f = reinterpret_cast<OpenFunction>(module.resolve("orvaldi_open_default_printer")))
                return f;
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
