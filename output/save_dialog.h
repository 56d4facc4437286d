#pragma once

#include <QObject>
#include <QString>

// Asks for the name of a file to save to. The settings mirror what the
// window's layout gives the dialog.
class TSaveDialog : public QObject {
    Q_OBJECT
public:
    enum Option { ofOverwritePrompt = 0x1, ofHideReadOnly = 0x2 };
    Q_DECLARE_FLAGS(Options, Option)

    explicit TSaveDialog(QObject *owner) : QObject(owner) {}

    QString DefaultExt;
    QString FileName;
    // Pairs of description and pattern separated by '|'.
    QString Filter;
    Options Flags;
    QString Title;
    QString InitialDir;
};
Q_DECLARE_OPERATORS_FOR_FLAGS(TSaveDialog::Options)
