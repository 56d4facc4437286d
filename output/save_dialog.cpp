// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#include "save_dialog.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace {

// Asks for a file to save to and leaves its absolute path in FileName. Execute() turns to the
// function set with SetChooser(), or to Qt's dialog when none is set, and completes the answer
// with the default extension. The chooser is a single static, so setting it affects every
// TSaveDialog.
TSaveDialog::Chooser &chooser()
{
    static TSaveDialog::Chooser current;
    return current;
}

// "Description|pattern|Description|pattern" as Qt's "Description (pattern)" filters.
QStringList nameFilters(const QString &filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    // Goes by pairs, so an unpaired last part is dropped. "Text|*.txt" becomes "Text (*.txt)"; a
    // description that already has a '(' is kept as it is.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i];
        const QString pattern = parts[i + 1];
        if (!description.contains(QLatin1Char('(')))
            description += QStringLiteral(" (") + pattern + QLatin1Char(')');
        filters << description;
    }
    return filters;
}

} // namespace

// Setting an empty function brings the standard dialog back.
void TSaveDialog::SetChooser(Chooser c) { chooser() = std::move(c); }

QString TSaveDialog::WithDefaultExt(const QString &typed) const
{
    // With "txt" as default, "names" becomes "names.txt" and "names.csv" stays. Whatever follows
    // the last dot counts as an extension, so "v1.2" stays too.
    if (typed.isEmpty() || DefaultExt.isEmpty() || !QFileInfo(typed).suffix().isEmpty())
        return typed;
    return typed + QLatin1Char('.') + DefaultExt;
}

bool TSaveDialog::Execute()
{
    const std::optional<QString> typed = chooser() ? chooser()(*this) : standardDialog(*this);
    // An empty name counts as cancelling, and FileName keeps its old value.
    if (!typed || typed->isEmpty())
        return false;
    FileName = QFileInfo(WithDefaultExt(*typed)).absoluteFilePath();
    return true;
}

std::optional<QString> TSaveDialog::standardDialog(const TSaveDialog &settings)
{
    QFileDialog dialog(QApplication::activeWindow(), settings.Title);
    dialog.setObjectName(QStringLiteral("SaveDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(nameFilters(settings.Filter));
    dialog.setDefaultSuffix(settings.DefaultExt);
    // Qt asks before overwriting unless told not to, hence the negated flag.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !(settings.Flags & ofOverwritePrompt));
    if (!settings.InitialDir.isEmpty())
        dialog.setDirectory(settings.InitialDir);
    const QFileInfo offered(settings.FileName);
    // Comes after InitialDir, so the folder of a full path in FileName takes precedence.
    if (offered.isAbsolute())
        dialog.setDirectory(offered.absolutePath());
    dialog.selectFile(offered.fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}
