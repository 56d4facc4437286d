// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#pragma once

#include <QPagedPaintDevice>
#include <QString>

#include <memory>

// The system's default printer, at its own page size and resolution, ready
// for a document named `title`; null when there is no default printer.
// Qt's printing support lives in a small module of ours that the first print
// loads, so that start-up does not load it.
std::unique_ptr<QPagedPaintDevice> OpenDefaultPrinter(const QString &title);
