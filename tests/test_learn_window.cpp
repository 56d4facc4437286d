// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

// The window menu's "Impara uno stile da esempi…": the style written into
// the style folder and chosen, a file already there replaced only when the
// user says so, the lines left out and the refusals shown in a box.
#include "test_main.h"

#include "controls/tedit.h"
#include "controls/tlabel.h"
#include "controls/tmemo.h"
#include "learn.h"
#include "learn_style.h"
#include "main_form.h"
#include "random_source.h"
#include "style.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

namespace {

const char kNames[] = "// Nomi di prova\nAldo\nBruno\nCarlo\nDario\nElio\nFabio\nGino\nItalo\nLino\nMario\nNello\n"
                      "Osvaldo\nPaolo\nRemo\nSilvio\nTullio\nUgo\nVito\nGuido\nMarco\n";

// The data folders of the test alone, and a folder for the examples.
struct Folders {
    QTemporaryDir dir;
    QString styles, examples;
    Folders()
    {
        styles = dir.path() + QStringLiteral("/dati/orvaldi/stili");
        examples = dir.path() + QStringLiteral("/esempi");
        QDir().mkpath(examples);
        qputenv("XDG_DATA_HOME", QFile::encodeName(dir.path() + QStringLiteral("/dati")));
        qputenv("XDG_DATA_DIRS", QFile::encodeName(dir.path() + QStringLiteral("/sistema")));
    }
    QString write(const QString &path, const QByteArray &text) const
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }
};

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Notes the next message box and presses the button with the given text.
struct Box {
    bool seen = false;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};
void answerNextBox(Box *out, const QString &button)
{
    auto *timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, timer, [=] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        timer->deleteLater();
        out->seen = true;
        out->text = box->text();
        out->icon = box->icon();
        for (QAbstractButton *b : box->buttons())
            if (b->text() == button || button.isEmpty()) {
                b->click();
                return;
            }
        qFatal("no button %s", qPrintable(button));
    });
    timer->start(10);
}

// The menu item, as a click gives it: its handler runs once the trigger
// has returned.
void learnByItem(TForm1 &form)
{
    form.Impara1->trigger();
    QCoreApplication::processEvents();
}

std::string learnedBytes(const QString &path)
{
    const orvaldi::learn::Learned l = orvaldi::learn::LearnStyle({orvaldi::learn::LoadExamples(path.toStdString())}, nullptr, {});
    return l.text;
}

} // namespace

class TestLearnWindow : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { orvaldi::SetExamplePicker({}); }

    // The file named after the examples, the same bytes orvaldi-nomi
    // writes, chosen at once: its names come next.
    void learnedStyleIsWrittenAndChosen()
    {
        Folders folders;
        const QString examples = folders.write(folders.examples + QStringLiteral("/italiani.txt"), kNames);
        orvaldi::SetExamplePicker([&](QWidget *) { return QStringList{examples}; });
        TForm1 form(std::make_unique<orvaldi::ClockRandom>(7));
        learnByItem(form);
        const QString style = folders.styles + QStringLiteral("/italiani.txt");
        QCOMPARE(readAll(style).toStdString(), learnedBytes(examples));
        QCOMPARE(form.stile1->Caption(), QStringLiteral("italiani"));
        QCOMPARE(form.NameStyle, orvaldi::kOwnStyle);
        form.SpeedButton4Click();
        const QString name = form.Edit1->Text();
        QVERIFY(!name.isEmpty());
        QVERIFY2(!QString::fromLatin1(kNames).contains(u'\n' + name + u'\n'), qPrintable(name));
    }

    // A file already there stays unless the user says to replace it; an
    // examples file in the style folder itself is never the one written.
    void existingFileIsReplacedOnlyWhenAsked()
    {
        Folders folders;
        QDir().mkpath(folders.styles);
        const QString examples = folders.write(folders.examples + QStringLiteral("/italiani.txt"), kNames);
        const QString style = folders.write(folders.styles + QStringLiteral("/italiani.txt"), "output\n  Vecchio\n");
        orvaldi::SetExamplePicker([&](QWidget *) { return QStringList{examples}; });
        TForm1 form(std::make_unique<orvaldi::ClockRandom>(7));
        const QString before = form.stile1->Caption();
        Box box;
        answerNextBox(&box, QStringLiteral("Annulla"));
        learnByItem(form);
        QVERIFY(box.seen);
        QCOMPARE(box.icon, QMessageBox::Question);
        QVERIFY2(box.text.contains(QStringLiteral("italiani.txt")), qPrintable(box.text));
        QCOMPARE(readAll(style), QByteArray("output\n  Vecchio\n"));
        QCOMPARE(form.stile1->Caption(), before);

        answerNextBox(&box, QStringLiteral("Sostituisci"));
        learnByItem(form);
        QCOMPARE(readAll(style).toStdString(), learnedBytes(examples));
        QCOMPARE(form.stile1->Caption(), QStringLiteral("italiani"));

        const QString inside = folders.write(folders.styles + QStringLiteral("/nomi.txt"), kNames);
        orvaldi::SetExamplePicker([&](QWidget *) { return QStringList{inside}; });
        learnByItem(form);
        QCOMPARE(readAll(inside), QByteArray(kNames));
        QCOMPARE(readAll(folders.styles + QStringLiteral("/nomi-stile.txt")).toStdString(), learnedBytes(inside));
    }

    // Lines left out are listed with their places; a refusal is an error
    // box with every problem, and nothing is written.
    void warningsAndErrorsInABox()
    {
        Folders folders;
        const QString examples =
            folders.write(folders.examples + QStringLiteral("/nordici.txt"), QByteArray(kNames) + "B\xC7\xAB\xC3\xB0varr\n");
        orvaldi::SetExamplePicker([&](QWidget *) { return QStringList{examples}; });
        TForm1 form(std::make_unique<orvaldi::ClockRandom>(7));
        Box box;
        answerNextBox(&box, QString());
        learnByItem(form);
        QVERIFY(box.seen);
        QCOMPARE(box.icon, QMessageBox::Information);
        QVERIFY2(box.text.contains(examples + QStringLiteral(":22:2: avviso: carattere U+01EB")), qPrintable(box.text));
        QVERIFY2(box.text.contains(QStringLiteral("esempi imparati: 20; 1 riga lasciata fuori")), qPrintable(box.text));
        QCOMPARE(form.stile1->Caption(), QStringLiteral("nordici"));

        const QString few = folders.write(folders.examples + QStringLiteral("/pochi.txt"), "Ari\nBo\n");
        orvaldi::SetExamplePicker([&](QWidget *) { return QStringList{few}; });
        answerNextBox(&box, QString());
        learnByItem(form);
        QCOMPARE(box.icon, QMessageBox::Critical);
        QVERIFY2(box.text.contains(few + QStringLiteral(":1:1: errore: troppo pochi esempi: 2")), qPrintable(box.text));
        QVERIFY(!QFile::exists(folders.styles + QStringLiteral("/pochi.txt")));
        QCOMPARE(form.stile1->Caption(), QStringLiteral("nordici"));

        // Cancelled: nothing happens.
        orvaldi::SetExamplePicker([](QWidget *) { return QStringList(); });
        learnByItem(form);
        QCOMPARE(form.stile1->Caption(), QStringLiteral("nordici"));
    }
};

ORVALDI_TEST_MAIN(TestLearnWindow)
#include "test_learn_window.moc"
