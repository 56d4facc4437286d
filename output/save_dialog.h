// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

// Asks for the name of a file to save to. The settings mirror what the
// window's layout gives the dialog.
class TSaveDialog : public QObject {
    Q_OBJECT
public:
    enum Option { ofOverwritePrompt = 0x1, ofHideReadOnly = 0x2 };
    Q_DECLARE_FLAGS(Options, Option)

    explicit TSaveDialog(QObject *owner) : QObject(owner) {}

    QString DefaultExt;
    // Offered when the dialog opens; after a successful choice, the full
    // path chosen.
    QString FileName;
    // Pairs of description and pattern separated by '|'.
    QString Filter;
    Options Flags;
    QString Title;
    QString InitialDir;

    // Shows the dialog; true when a file was chosen (then in FileName).
    bool Execute();

    // What asks the user: by default the standard save dialog. Given the
    // dialog's settings, it returns the name typed or chosen, or nothing
    // when the user cancels. Tests put their own here.
    using Chooser = std::function<std::optional<QString>(const TSaveDialog &)>;
    static void SetChooser(Chooser chooser);

    // The file name the dialog's settings make of what was typed: a name
    // without extension gets the default one.
    QString WithDefaultExt(const QString &typed) const;

private:
    static std::optional<QString> standardDialog(const TSaveDialog &dialog);
};
Q_DECLARE_OPERATORS_FOR_FLAGS(TSaveDialog::Options)
