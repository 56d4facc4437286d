// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#include "text_file.h"

#include "error_box.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

void WriteTextFile(const QString &path, const QByteArray &bytes)
{
    const auto cannotCreate = [&] {
        return orvaldi::UserError(QStringLiteral("Impossibile creare il file %1")
                                      .arg(QDir::toNativeSeparators(path)));
    };
    // Writing goes through a new file that replaces the old one, which
    // would get past a read-only file (and past any file for root): refuse
    // it as creating it anew would be refused.
    const QFileInfo existing(path);
    if (existing.exists()
        && (existing.isDir() || !existing.isWritable()
            || !(existing.permissions() & QFileDevice::WriteOwner)))
        throw cannotCreate();

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw cannotCreate();
    // A short write on a full disk is not always flagged as an error: compare
    // what was written, and drop the new file on any shortfall.
    const qint64 written = bytes.isEmpty() ? 0 : file.write(bytes);
    if (written != bytes.size() || !file.flush()) {
        file.cancelWriting();
        throw orvaldi::UserError(QStringLiteral("Stream write error"));
    }
    if (!file.commit())
        throw orvaldi::UserError(QStringLiteral("Stream write error"));
}
