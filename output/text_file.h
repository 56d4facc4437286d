// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#pragma once

#include <QByteArray>
#include <QString>

// Writes bytes as the whole content of a file. The earlier content of the
// file stays untouched unless the whole new text was written; a read-only
// file is never replaced. Throws UserError: "Impossibile creare il file
// <path>" when the file cannot be created, "Stream write error" when writing
// fails.
void WriteTextFile(const QString &path, const QByteArray &bytes);
