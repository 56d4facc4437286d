// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#include "learn_style.h"

#include "error_box.h"
#include "learn.h"
#include "style_folder.h"
#include "text_file.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

#include <filesystem>

namespace orvaldi {
namespace {

// The chooser sits in a function-local static, so it is built at the first call and
// SetExamplePicker can be called at any moment, even before main. It starts as an empty
// std::function, which LearnStyleFromExamples reads as "use the standard dialog".
ExamplePicker &picker()
{
    static ExamplePicker chosen;
    return chosen;
}

// The order of the returned paths matters: the caller names the learned style after the first one.
// A cancelled dialog gives an empty list, which the caller takes as "do nothing".
QStringList standardPicker(QWidget *parent)
{
    QFileDialog dialog(parent, QStringLiteral("Impara uno stile da esempi"));
    dialog.setObjectName(QStringLiteral("LearnDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    dialog.setNameFilters({QStringLiteral("Elenchi di nomi (*.txt)"), QStringLiteral("Tutti i file (*)")});
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles();
}

// One formatted problem a line, with no line break after the last, so callers add their own
// separator. An empty list gives an empty string, and the caller tests for that to see whether
// there were warnings.
QString lines(const std::vector<StyleProblem> &problems, std::string (*format)(const StyleProblem &))
{
    QStringList out;
    for (const StyleProblem &p : problems)
        out << QString::fromStdString(format(p));
    return out.join(u'\n');
}

// Gives lines() a plain function of exactly the signature its pointer parameter takes.
std::string asError(const StyleProblem &p) { return FormatProblem(p); }

bool replaceAsked(QWidget *parent, const QString &name)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Orvaldi"),
                    QStringLiteral("Nella cartella degli stili c'è già %1. Sostituirlo con lo stile imparato?").arg(name),
                    QMessageBox::NoButton, parent);
    QPushButton *replace = box.addButton(QStringLiteral("Sostituisci"), QMessageBox::AcceptRole);
    box.addButton(QStringLiteral("Annulla"), QMessageBox::RejectRole);
    // The reject button comes last in the list, so pressing Enter keeps the existing file.
    box.setDefaultButton(qobject_cast<QPushButton *>(box.buttons().last()));
    box.exec();
    // Closing the box or pressing Escape does not count as a click on Sostituisci, so both mean
    // no.
    return box.clickedButton() == replace;
}

} // namespace

void SetExamplePicker(ExamplePicker chosen) { picker() = std::move(chosen); }

QString LearnStyleFromExamples(QWidget *parent)
{
    const QStringList picked = picker() ? picker()(parent) : standardPicker(parent);
    if (picked.isEmpty())
        return {};
    std::vector<learn::ExampleFile> files;
    for (const QString &path : picked)
        files.push_back(learn::LoadExamples(path.toStdString()));
    const learn::Learned learned = learn::LearnStyle(files, nullptr, {});
    // Formatted before the error test because both outcomes show the warnings: a refusal puts them
    // ahead of the errors, a success puts them in the closing box.
    const QString warnings = lines(learned.warnings, &learn::FormatWarning);
    if (!learned.errors.empty())
        throw UserError(QStringLiteral("Nessuno stile imparato:\n") + (warnings.isEmpty() ? QString() : warnings + u'\n')
                        + lines(learned.errors, &asError));

    const std::vector<std::string> folders = StyleFolders();
    if (folders.empty())
        throw UserError(QStringLiteral("Nessuna cartella degli stili"));
    // The first style folder is the one written to. mkpath also creates missing parents and
    // succeeds when the folder is already there.
    const QDir folder(QString::fromStdString(folders.front()));
    if (!folder.mkpath(QStringLiteral(".")))
        throw UserError(QStringLiteral("Impossibile creare la cartella degli stili ") + folder.path());
    // An example file in the style folder stays as it is.
    QString name = QFileInfo(picked.front()).completeBaseName() + QStringLiteral(".txt");
    // QFileInfo compares the files meant, not the spelling of the paths. With elfi.txt picked from
    // the style folder itself the style becomes elfi-stile.txt; picked from elsewhere it stays
    // elfi.txt.
    for (const QString &path : picked)
        if (QFileInfo(path) == QFileInfo(folder.filePath(name)))
            name = QFileInfo(picked.front()).completeBaseName() + QStringLiteral("-stile.txt");
    // The name goes in as UTF-16 and comes back out as UTF-8, so accented letters do not depend on
    // the locale's narrow encoding.
    const std::filesystem::path target = std::filesystem::path(folders.front()) / name.toStdU16String();
    const std::u8string written = target.u8string();
    const QString path = QString::fromUtf8(reinterpret_cast<const char *>(written.data()), qsizetype(written.size()));
    // A refusal returns the same empty string as a cancelled dialog, with nothing written.
    if (QFileInfo::exists(path) && !replaceAsked(parent, name))
        return {};
    WriteTextFile(path, QByteArray(learned.text.data(), qsizetype(learned.text.size())));

    // The style is already on disk here, so the box reports a finished job. Without warnings no
    // box appears, and the returned path is the one sign of success.
    if (!warnings.isEmpty()) {
        QStringList summary;
        for (const std::string &line : learn::DescribeLearned(learned))
            summary << QString::fromStdString(line);
        QMessageBox::information(parent, QStringLiteral("Orvaldi"),
                                 QStringLiteral("Stile imparato in %1, senza qualche riga:\n").arg(name) + warnings
                                     + u'\n' + summary.join(u'\n'));
    }
    return path;
}

} // namespace orvaldi
