// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#include "test_main.h"
#include "box_watcher.h"
#include "form_fixture.h"

#include "controls/tedit.h"
#include "controls/tlabel.h"
#include "controls/tmemo.h"
#include "controls/tpopupmenu.h"
#include "controls/tspeedbutton.h"
#include "main_form.h"
#include "random_source.h"
#include "style.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Two variants drawn from one shared list.
const char kNordic[] = R"(// nomi di prova
orvaldi
  nome = Nomi nordici
  variante maschile = maschi
  variante femminile = femmine
output
  [maschi]
maschi
  [radice]ulf
  [radice]mund
femmine
  [radice]hild
  [radice]run
radice
  Sig
  Thor
  Ar
)";
const char kNordicMale[] = "^(Sig|Thor|Ar)(ulf|mund)$";
const char kNordicFemale[] = "^(Sig|Thor|Ar)(hild|run)$";

// No variants; an '&' in the name and a letter outside ASCII in a name.
const char kPlain[] = R"(orvaldi
  nome = Sale & pepe
output
  Bruno
  Nicolò
  Ugo di [luogo]
luogo
  Monte
  Valle
)";
const char kPlainNames[] = "^(Bruno|Nicolò|Ugo di (Monte|Valle))$";

const char kBroken[] = "output\n  [manca]\n";

// The data folders of the test alone: XDG_DATA_HOME holds the style files,
// XDG_DATA_DIRS points at an empty folder so the machine's own stay out.
struct StyleFolder {
    QTemporaryDir dir;
    QString styles;

    StyleFolder()
    {
        styles = dir.path() + QStringLiteral("/dati/orvaldi/stili");
        QDir().mkpath(styles);
        qputenv("XDG_DATA_HOME", QFile::encodeName(dir.path() + QStringLiteral("/dati")));
        qputenv("XDG_DATA_DIRS", QFile::encodeName(dir.path() + QStringLiteral("/sistema")));
    }
    QString path(const char *stem) const { return styles + QLatin1Char('/') + QLatin1String(stem) + QStringLiteral(".txt"); }
    QString write(const char *stem, const QByteArray &text) const
    {
        QFile file(path(stem));
        if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
            qFatal("cannot write %s", qPrintable(file.fileName()));
        return file.fileName();
    }
    // The file with the given change time: a test sets both halves of what
    // marks a file as changed.
    void writeAt(const char *stem, const QByteArray &text, const QDateTime &time) const
    {
        QFile file(write(stem, text));
        if (!file.open(QIODevice::ReadWrite) || !file.setFileTime(time, QFileDevice::FileModificationTime))
            qFatal("cannot set the time of %s", qPrintable(file.fileName()));
    }
    void writeAll() const
    {
        write("nordici", kNordic);
        write("rotto", kBroken);
        write("semplice", kPlain);
    }
};

std::unique_ptr<TForm1> seededForm() { return std::make_unique<TForm1>(std::make_unique<orvaldi::ClockRandom>(20260214)); }

void openStyleMenu(TForm1 &form)
{
    form.SpeedButton5Click();
    QVERIFY(form.PopupMenu1->isVisible());
    form.PopupMenu1->close();
}

QList<QAction *> ownItems(const TForm1 &form)
{
    const QList<QAction *> all = form.PopupMenu1->actions();
    return all.mid(all.indexOf(form.va) + 1);
}

// Menu items as text: "-" a separator, "(x)" a disabled item.
QStringList textOf(const QList<QAction *> &actions)
{
    QStringList items;
    for (const QAction *a : actions)
        items << (a->isSeparator() ? QStringLiteral("-")
                                   : a->isEnabled() ? a->text() : QLatin1Char('(') + a->text() + QLatin1Char(')'));
    return items;
}
QStringList menuText(const TForm1 &form) { return textOf(form.PopupMenu1->actions()); }

QAction *item(const TForm1 &form, const QString &caption)
{
    for (QAction *a : ownItems(form))
        if (a->text() == caption)
            return a;
    return nullptr;
}

// A name line by line: four blanks, a name the pattern takes, line end.
void checkNames(const TForm1 &form, const char *pattern, int count)
{
    const QRegularExpression name(QString::fromUtf8(pattern));
    QVERIFY2(name.match(form.Edit1->Text()).hasMatch(), qPrintable(form.Edit1->Text()));
    QString list = form.Memo1->Text();
    QVERIFY(list.endsWith(QStringLiteral("\r\n")));
    list.chop(2);
    const QStringList lines = list.split(QStringLiteral("\r\n"));
    QCOMPARE(lines.size(), count);
    for (const QString &line : lines) {
        QVERIFY2(line.startsWith(QStringLiteral("    ")), qPrintable(line));
        QVERIFY2(name.match(line.mid(4)).hasMatch(), qPrintable(line));
    }
}

} // namespace

class TestOwnStyles : public QObject {
    Q_OBJECT
private slots:
    // Without style files the menu stays the built-in one, item for item.
    void noFilesNoItems_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::newRow("no folder") << QStringList();
        QTest::newRow("folder without styles") << QStringList{"leggimi.md", "nascosto.txt~"};
    }
    void noFilesNoItems()
    {
        QFETCH(QStringList, files);
        StyleFolder folder;
        if (files.isEmpty())
            QVERIFY(QDir(folder.styles).removeRecursively());
        for (const QString &name : files) {
            QFile f(folder.styles + QLatin1Char('/') + name);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(kPlain);
        }
        auto form = seededForm();
        const QStringList before = menuText(*form);
        openStyleMenu(*form);
        QCOMPARE(menuText(*form), before);
        openStyleMenu(*form);
        QCOMPARE(menuText(*form), before);
    }

    // Separator, then each file by stem: a style, a variant each, or a
    // broken file as a disabled item that says what is wrong; screen readers
    // get the same items, and the broken one's hint as its description.
    void filesBecomeItems()
    {
        StyleFolder folder;
        folder.writeAll();
        auto form = seededForm();
        const QStringList builtIn = menuText(*form);
        openStyleMenu(*form);
        openStyleMenu(*form); // a second opening adds nothing
        const QStringList added{"-", "Nomi nordici (maschile)", "Nomi nordici (femminile)", "(rotto)", "Sale && pepe"};
        QCOMPARE(menuText(*form), builtIn + added);

        const QAction *broken = item(*form, QStringLiteral("rotto"));
        const orvaldi::StyleLoad load = orvaldi::LoadStyleFile(folder.path("rotto").toStdString());
        QVERIFY(!load.problems.empty());
        QCOMPARE(broken->toolTip(), QString::fromStdString(orvaldi::FormatProblem(load.problems.front())));
        QVERIFY(form->PopupMenu1->toolTipsVisible());

        // Only the broken file's item has an interface of the program's
        // own; every other item is left to Qt, as it always was.
        const QList<QAction *> all = form->PopupMenu1->actions();
        for (QAction *a : all)
            QCOMPARE(QAccessible::queryAccessibleInterface(a) != nullptr, a == broken);
        QAccessibleInterface *menu = QAccessible::queryAccessibleInterface(form->PopupMenu1);
        QCOMPARE(menu->childCount(), all.size());
        for (int i = 0; i < all.size(); ++i)
            QCOMPARE(menu->child(i)->text(QAccessible::Description), all[i] == broken ? broken->toolTip() : QString());
        const QStringList spoken{"Nomi nordici (maschile)", "Nomi nordici (femminile)", "rotto", "Sale & pepe"};
        const QList<QAction *> own = ownItems(*form);
        QCOMPARE(menu->child(all.indexOf(own[0]))->role(), QAccessible::Separator);
        for (int i = 1; i < own.size(); ++i) {
            QAccessibleInterface *entry = menu->child(all.indexOf(own[i]));
            QCOMPARE(entry->role(), QAccessible::MenuItem);
            QCOMPARE(entry->text(QAccessible::Name), spoken[i - 1]);
            QCOMPARE(entry->state().disabled, !own[i]->isEnabled());
        }
    }

    // A generator pasted from a list-generator site: the hint is the cause
    // to mend, where it stands, not the missing output it leads to.
    void pastedFileShowsItsCause_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("hint");
        QTest::newRow("$output") << QByteArray("// nani\n$output = [nome]\nnome\n  Bor\n")
                                 << QStringLiteral(":2:1: errore: \"$output\" non è supportato "
                                                   "(scrivi output da solo su una riga e sotto, rientrato: [nome])");
        QTest::newRow("HTML") << QByteArray("output\n  Bor\n  <b>Dain</b>\n")
                              << QStringLiteral(":3:3: errore: HTML non è supportato: \"<b>\" (i nomi sono testo semplice: togli <b> e </b>)");
    }
    void pastedFileShowsItsCause()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, hint);
        StyleFolder folder;
        const QString path = folder.write("incollato", text);
        auto form = seededForm();
        openStyleMenu(*form);
        const QAction *broken = item(*form, QStringLiteral("incollato"));
        QVERIFY(broken);
        QVERIFY(!broken->isEnabled());
        QCOMPARE(broken->toolTip(), path + hint);
    }

    // Each item draws from its own lists, name and list alike.
    void chosenItemDrawsFromItsLists_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QByteArray>("pattern");
        QTest::newRow("first variant") << "Nomi nordici (maschile)" << "Nomi nordici (maschile)" << QByteArray(kNordicMale);
        QTest::newRow("second variant") << "Nomi nordici (femminile)" << "Nomi nordici (femminile)" << QByteArray(kNordicFemale);
        QTest::newRow("no variants") << "Sale && pepe" << "Sale & pepe" << QByteArray(kPlainNames);
    }
    void chosenItemDrawsFromItsLists()
    {
        QFETCH(QString, caption);
        QFETCH(QString, shown);
        QFETCH(QByteArray, pattern);
        StyleFolder folder;
        folder.writeAll();
        auto form = seededForm();
        openStyleMenu(*form);
        QAction *chosen = item(*form, caption);
        QVERIFY(chosen);
        chosen->trigger();
        QCOMPARE(form->stile1->Caption(), shown);
        QCOMPARE(form->NameStyle, orvaldi::kOwnStyle);
        form->volte1->SetCaption(QStringLiteral("40"));
        form->SpeedButton4Click();
        checkNames(*form, pattern.constData(), 40);
        QCOMPARE(form->Edit1->Hint(), form->Edit1->Text());

        // A built-in item after it draws built-in names again.
        form->elfiClick();
        form->SpeedButton4Click();
        QVERIFY(!QRegularExpression(QString::fromUtf8(pattern)).match(form->Edit1->Text()).hasMatch());
    }

    // A file is read again when its size or its time changes, and only then.
    void changedFileIsReadAgain_data()
    {
        QTest::addColumn<QByteArray>("now");
        QTest::addColumn<int>("later");
        QTest::addColumn<QString>("shown");
        QTest::newRow("other size, same time") << QByteArray("orvaldi\n  nome = Nuovissimo\noutput\n  X\n") << 0 << "Nuovissimo";
        QTest::newRow("same size, later time") << QByteArray("orvaldi\n  nome = Nuovo\noutput\n  X\n") << 60 << "Nuovo";
        QTest::newRow("same size, same time") << QByteArray("orvaldi\n  nome = Nuovo\noutput\n  X\n") << 0 << "Primo";
    }
    void changedFileIsReadAgain()
    {
        QFETCH(QByteArray, now);
        QFETCH(int, later);
        QFETCH(QString, shown);
        StyleFolder folder;
        const QDateTime then = QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch() - 3600);
        folder.writeAt("prova", "orvaldi\n  nome = Primo\noutput\n  X\n", then);
        auto form = seededForm();
        openStyleMenu(*form);
        QVERIFY(item(*form, QStringLiteral("Primo")));

        folder.writeAt("prova", now, then.addSecs(later));
        openStyleMenu(*form);
        QCOMPARE(textOf(ownItems(*form)), (QStringList{"-", shown}));
    }

    // Start-up reads no style file: one changed before the first opening,
    // size and time kept, shows as it is then.
    void startUpReadsNoFile()
    {
        StyleFolder folder;
        const QDateTime then = QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch() - 3600);
        folder.writeAt("prova", "orvaldi\n  nome = Primo\noutput\n  X\n", then);
        auto form = seededForm();
        folder.writeAt("prova", "orvaldi\n  nome = Nuovo\noutput\n  X\n", then);
        openStyleMenu(*form);
        QCOMPARE(textOf(ownItems(*form)), (QStringList{"-", "Nuovo"}));
    }

    // The chosen style keeps drawing after its file breaks or goes.
    void choiceOutlivesItsFile_data()
    {
        QTest::addColumn<bool>("deleted");
        QTest::newRow("deleted") << true;
        QTest::newRow("broken") << false;
    }
    void choiceOutlivesItsFile()
    {
        QFETCH(bool, deleted);
        StyleFolder folder;
        folder.writeAll();
        auto form = seededForm();
        openStyleMenu(*form);
        QAction *chosen = item(*form, QStringLiteral("Nomi nordici (femminile)"));
        QVERIFY(chosen);
        chosen->trigger();
        if (deleted)
            QVERIFY(QFile::remove(folder.path("nordici")));
        else
            folder.write("nordici", kBroken);
        openStyleMenu(*form);
        QVERIFY(!item(*form, QStringLiteral("Nomi nordici (femminile)")));
        form->volte1->SetCaption(QStringLiteral("10"));
        form->SpeedButton4Click();
        checkNames(*form, kNordicFemale, 10);
        QCOMPARE(form->stile1->Caption(), QStringLiteral("Nomi nordici (femminile)"));
    }

    // Opened by key, the menu starts on the chosen item: the same file's
    // item of the same caption, though the file was read again; on nothing
    // once the menu no longer holds it.
    void keysOpenTheMenuOnTheChosenItem_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("found");
        QTest::newRow("second variant") << "Nomi nordici (femminile)" << "" << true;
        QTest::newRow("same caption in an earlier file") << "Nomi nordici (femminile)" << "copy" << true;
        QTest::newRow("file read again") << "Sale && pepe" << "grow" << true;
        QTest::newRow("file gone") << "Sale && pepe" << "delete" << false;
        QTest::newRow("file now broken") << "Sale && pepe" << "break" << false;
    }
    void keysOpenTheMenuOnTheChosenItem()
    {
        QFETCH(QString, caption);
        QFETCH(QString, change);
        QFETCH(bool, found);
        StyleFolder folder;
        folder.writeAll();
        if (change == QLatin1String("copy"))
            folder.write("copia", kNordic); // its items come first, by file name
        auto form = seededForm();
        form->show();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        openStyleMenu(*form);
        const QList<QAction *> own = ownItems(*form);
        QAction *chosen = nullptr;
        for (QAction *a : own)
            if (a->text() == caption)
                chosen = a; // the last of the same caption
        QVERIFY(chosen);
        const int place = int(form->PopupMenu1->actions().indexOf(chosen));
        const QPointer<QAction> first = chosen;
        chosen->trigger();
        if (change == QLatin1String("grow"))
            folder.write("semplice", QByteArray(kPlain) + "  Zeno\n");
        else if (change == QLatin1String("delete"))
            QVERIFY(QFile::remove(folder.path("semplice")));
        else if (change == QLatin1String("break"))
            folder.write("semplice", kBroken);

        QTest::keyClick(form.get(), Qt::Key_F4);
        QTRY_VERIFY(form->PopupMenu1->isVisible());
        QAction *active = form->PopupMenu1->activeAction();
        form->PopupMenu1->close();
        if (!found) {
            QCOMPARE(active, nullptr);
            return;
        }
        QVERIFY(active);
        QCOMPARE(active->text(), caption);
        QCOMPARE(int(form->PopupMenu1->actions().indexOf(active)), place);
        // Read again, the file has new items: the chosen one is gone.
        QCOMPARE(first.isNull(), change == QLatin1String("grow"));
    }

    // A filter that finds nothing ends in the error box; the window keeps
    // what it showed and goes on.
    void filterGivingUpShowsErrorBox()
    {
        StyleFolder folder;
        folder.write("filtro", "orvaldi\n  escludi = cacca\noutput\n  Bob\n  Cacca\n");
        FormFixture f({}, 0.9); // once the script is done, every draw the second entry
        openStyleMenu(*f.form);
        QAction *chosen = item(*f.form, QStringLiteral("filtro"));
        QVERIFY(chosen);
        chosen->trigger();
        f.form->volte1->SetCaption(QStringLiteral("3"));
        const QString name = f.form->Edit1->Text();
        f.random->push({0.1}); // the name passes, the list's first name never does
        SeenBox box;
        BoxWatcher watcher(&box);
        QTest::mouseClick(f.form->SpeedButton4, Qt::LeftButton);
        QVERIFY(box.seen);
        QCOMPARE(box.icon, QMessageBox::Critical);
        QVERIFY(!box.text.isEmpty());
        QCOMPARE(f.form->Edit1->Text(), name);
        QCOMPARE(f.form->Memo1->Text(), QString());

        f.random->setFallback(0.1);
        f.form->SpeedButton4Click();
        QCOMPARE(f.form->Edit1->Text(), QStringLiteral("Bob"));
        QCOMPARE(f.form->Memo1->Text(), QStringLiteral("    Bob\r\n    Bob\r\n    Bob\r\n"));
    }
};

ORVALDI_TEST_MAIN(TestOwnStyles)
#include "test_own_styles.moc"
