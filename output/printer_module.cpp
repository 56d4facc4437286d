// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

// The one part of printing that needs Qt's printing support, built as a
// module of its own that the program loads when it first prints.
#include <QPrinter>
#include <QPrinterInfo>

extern "C" Q_DECL_EXPORT QPagedPaintDevice *orvaldi_open_default_printer(const QString &title)
{
    // With queues but no default, QPrinter would quietly take the first
    // queue: only the default printer is ever used.
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return nullptr;
    auto *printer = new QPrinter(info, QPrinter::HighResolution);
    const QList<int> resolutions = info.supportedResolutions();
    printer->setResolution(resolutions.size() == 1 ? resolutions.first() : 600);
    printer->setPageSize(info.defaultPageSize());
    printer->setDocName(title);
    return printer;
}
