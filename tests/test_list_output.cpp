// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#include "box_watcher.h"
#include "form_fixture.h"
#include "scripted_random.h"

#include "about.h"
#include "application.h"
#include "controls/tedit.h"
#include "controls/tlabel.h"
#include "controls/tmemo.h"
#include "controls/tspeedbutton.h"
#include "main_form.h"
#include "save_dialog.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif
#ifdef Q_OS_LINUX
#include <sched.h>
#include <sys/mount.h>
#endif

namespace {

using Fixture = FormFixture;

// A file that cannot be opened reads as "<missing>", so comparisons tell it apart from an empty
// file.
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Opening for writing cuts the file to zero length first, and the QFile destructor flushes it to
// disk on return. A failed QVERIFY here marks the test as failed but leaves only this helper; the
// calling test runs on.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

// The save dialog answers as a user would: with this name, or a cancel.
struct Answer {
    // The names proposed by the dialog, one entry for each time it is asked, cancelled calls
    // included.
    QStringList offered;
    // The chooser keeps a pointer to this object, so it may be used only while the Answer is
    // alive. An empty optional stands for a cancel.
    explicit Answer(std::optional<QString> typed)
    {
        TSaveDialog::SetChooser([this, typed](const TSaveDialog &d) {
            offered << d.FileName;
            return typed;
        });
    }
    // Clears the chooser, which would otherwise write into a destroyed object. It also lets
    // standardDialog reach the real dialog.
    ~Answer() { TSaveDialog::SetChooser({}); }
};

// Asks for the effective user id, the one that decides file access. Systems other than Unix count
// as not root.
bool isRoot()
{
#ifdef Q_OS_UNIX
    return geteuid() == 0;
#else
    return false;
#endif
}

// Receives what the program hands to the desktop to open.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    // The list is borrowed and has to outlive the catcher.
    explicit UrlCatcher(QStringList *out) : out_(out) {}
    // QDesktopServices calls its handler by method name through the meta-object, hence
    // Q_INVOKABLE.
    Q_INVOKABLE void open(const QUrl &url) { *out_ << url.toString(); }

private:
    QStringList *out_;
};

// Small file systems of our own: Linux, as root, inside the test's own
// mount namespace (see main), so nothing leaks out.
bool canMount()
{
#ifdef Q_OS_LINUX
    // Being root is all that is checked. The mount itself can still be refused, and mountTmpfs
    // then returns false.
    return isRoot();
#else
    return false;
#endif
}

// The options go to tmpfs as they are, for example "size=64k" to cap its capacity. Returns true
// only if the mount was really made.
bool mountTmpfs(const QString &dir, const char *options)
{
#ifdef Q_OS_LINUX
    return canMount() && ::mount("tmpfs", QFile::encodeName(dir).constData(), "tmpfs", 0, options) == 0;
#else
    Q_UNUSED(dir) Q_UNUSED(options)
    return false;
#endif
}

// Makes a folder nobody can create files in, root included.
bool makeReadOnlyFolder(const QString &dir)
{
    // Permission bits do not hold root back, so root gets a read-only mount over the folder
    // instead.
    if (canMount())
        return mountTmpfs(dir, "ro,size=64k");
    // The execute bit stays on because a folder without it cannot be entered, and the checks look
    // up files inside it.
    return QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
}

// Undoes the above: unmounts what was mounted, gives back write permission.
void releaseFolder(const QString &dir)
{
#ifdef Q_OS_LINUX
    // Unmount first: until then the path leads to the mounted file system, and the permissions
    // below would be set there instead of on the folder underneath.
    if (canMount())
        ::umount(QFile::encodeName(dir).constData());
#endif
    QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

} // namespace

// Checks what leaves the program: saved files, clipboard text and opened addresses. The tests
// build a fresh form, usually fill Memo1 through SpeedButton4, then save with SpeedButton7 or copy
// and cut, and compare the result with the memo or with fixed bytes. An Answer stands in for the
// save dialog except in standardDialog, which drives the real one. The temporary folder is shared
// by all tests and goes away with this object, so a new test needs file names of its own.
class TestListOutput : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

private slots:
    // Qt Test runs this after every test function and data row, so no window of one case is still
    // open in the next.
    void cleanup() { QApplication::closeAllWindows(); }

    void fileHoldsListBytes_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<QList<double>>("draws");
        // In the accented row the literal is split after \xE0 because a hex escape swallows the
        // hex digits that follow it, and the next letter is an a.
        QTest::addColumn<QByteArray>("bytes");
        // Accented letters are one byte each.
        QTest::newRow("accented") << 2
            << QList<double>{drawFor(4, 70), drawFor(3, 63), drawFor(3, 38),
                             drawFor(12, 70), drawFor(1, 63), drawFor(1, 38)}
            << QByteArray("    Ann\xE0" "ath\xE0" "\xE1ra\r\n    B\xE8l\r\n");
        // This style takes one draw for a name, so two draws make two lines. The names end in one
        // and two blanks, which must reach the file untrimmed.
        QTest::newRow("inns keep their blanks") << 99
            << QList<double>{drawFor(58, 63), drawFor(59, 63)}
            << QByteArray("    La grossa \r\n    La moneta del re  \r\n");
    }
    void fileHoldsListBytes()
    {
        QFETCH(int, style);
        QFETCH(QList<double>, draws);
        QFETCH(QByteArray, bytes);
        Fixture f;
        f.form->NameStyle = std::uint16_t(style);
        // Turns the number of draws into the number of lines: 6 draws at 3 a name give 2 lines,
        // and for style 99, 2 draws at 1 a name also give 2.
        f.form->volte1->SetCaption(QString::number(draws.size() / (style == 99 ? 1 : 3)));
        // The press fills the name field before the list, so these must be queued first or the
        // list would start with the wrong draws.
        f.random->push(std::vector<double>(style == 99 ? 1 : 3, 0.0)); // the name field's draws
        f.random->push(std::vector<double>(draws.begin(), draws.end()));
        f.form->SpeedButton4Click();
        const QString path = dir.filePath(QStringLiteral("list-%1.txt").arg(style));
        Answer answer(path);
        f.form->SpeedButton7Click();
        const QByteArray written = fileBytes(path);
        QCOMPARE(written, bytes);
        // Size: 4 + name + 2 for every line.
        qsizetype size = 0;
        // Counts characters, so it equals the file size only if each one was written as a single
        // byte. The accented row gives 17 + 9 = 26; in UTF-8 its four accented letters would make
        // that 30.
        for (const QString &line : f.form->Memo1->Text().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
            size += 4 + (line.size() - 4) + 2;
        QCOMPARE(written.size(), size);
    }

    void emptyListGivesEmptyFile()
    {
        Fixture f;
        const QString path = dir.filePath(QStringLiteral("empty.txt"));
        // Earlier content makes a save that skips the empty list visible: the file would still
        // hold this text.
        writeFile(path, "earlier");
        Answer answer(path);
        f.form->SpeedButton7Click();
        QCOMPARE(fileBytes(path), QByteArray());
    }

    void saveReplacesWholeFile()
    {
        Fixture f;
        f.form->volte1->SetCaption(QStringLiteral("1"));
        f.form->SpeedButton4Click();
        const QString path = dir.filePath(QStringLiteral("replace.txt"));
        // Much longer than one list line, so a save that overwrote without truncating would leave
        // a tail of x behind.
        writeFile(path, QByteArray(500, 'x'));
        Answer answer(path);
        f.form->SpeedButton7Click();
        QCOMPARE(QString::fromLatin1(fileBytes(path)), f.form->Memo1->Text());
    }

    // The steps build on each other, since each save dialog offers the name left by the one
    // before. Every Answer sits in its own block so that its destructor has cleared the chooser
    // before the next one installs its own.
    void dialogSeam()
    {
        Fixture f;
        f.form->volte1->SetCaption(QStringLiteral("2"));
        f.form->SpeedButton4Click();
        const QByteArray list = QByteArray(f.form->Memo1->Text().toLatin1());
        {
            Answer cancel(std::nullopt);
            f.form->SpeedButton7Click();
            // A cancel leaves the default name as it was.
            QCOMPARE(cancel.offered, QStringList{QStringLiteral("nomi.txt")});
            QCOMPARE(f.form->SaveDialog1->FileName, QStringLiteral("nomi.txt"));
        }
        const QString typed = dir.filePath(QStringLiteral("nomi"));
        {
            Answer noExtension(typed);
            f.form->SpeedButton7Click();
        }
        QCOMPARE(fileBytes(typed + QStringLiteral(".txt")), list);
        // The extension has to be added before the file is opened, so nothing may appear under the
        // bare name.
        QVERIFY(!QFile::exists(typed));
        QCOMPARE(f.form->SaveDialog1->FileName, typed + QStringLiteral(".txt"));
        const QString csv = dir.filePath(QStringLiteral("lista.csv"));
        {
            // A name that already has an extension keeps it and does not become lista.csv.txt.
            Answer other(csv);
            f.form->SpeedButton7Click();
            QCOMPARE(other.offered, QStringList{typed + QStringLiteral(".txt")});
        }
        QCOMPARE(fileBytes(csv), list);
        {
            // Cancels again, only to see which name is offered after the csv save.
            Answer again(std::nullopt);
            f.form->SpeedButton7Click();
            QCOMPARE(again.offered, QStringList{csv});
        }
    }

    // The standard dialog itself: its settings, and a typed name without extension.
    void standardDialog()
    {
        // No Answer here, so the real dialog opens. SpeedButton7Click does not return until it
        // closes, and the timer has to act from within the dialog's own event loop.
        Fixture f;
        f.form->show();
        const QString typed = dir.filePath(QStringLiteral("dal-dialogo"));
        bool seen = false;
        QStringList filters;
        QString offered;
        // Starts as the opposite of the expected value, so a mode that was not read fails the
        // check.
        QFileDialog::AcceptMode mode = QFileDialog::AcceptOpen;
        QString suffix;
        bool confirmsOverwrite = false;
        int attempts = 0;
        QTimer poll;
        // Answers like a user: names the file and confirms, again on the next
        // poll if the dialog was not ready to take it yet.
        connect(&poll, &QTimer::timeout, this, [&] {
            // A question on top (the file exists already) is answered yes.
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                if (QAbstractButton *yes = box->button(QMessageBox::Yes))
                    yes->click();
                return;
            }
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            // Settings are read once, on first sight of the dialog, before the typed name replaces
            // the one it offered.
            if (!seen) {
                seen = true;
                filters = dialog->nameFilters();
                auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
                offered = name ? name->text() : QString();
                mode = dialog->acceptMode();
                suffix = dialog->defaultSuffix();
                confirmsOverwrite = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
            }
            // Gives up after 100 polls, about 5 seconds at 50 ms, so the test cannot hang. The
            // count then stands above 100 and fails the check below.
            if (++attempts > 100) {
                QMetaObject::invokeMethod(dialog, "reject", Qt::QueuedConnection);
                return;
            }
            // Typed into the name field, as a user would: a full path without extension.
            if (auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
                name->setText(typed);
            // Queued so that this handler returns first; a question opened by accept can then be
            // answered by a later poll.
            QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
        });
        poll.start(50);
        f.form->SpeedButton7Click();
        poll.stop();
        QVERIFY(seen);
        QVERIFY2(attempts <= 100, "the dialog never took the file name");
        QCOMPARE(mode, QFileDialog::AcceptSave);
        QCOMPARE(suffix, QStringLiteral("txt"));
        QVERIFY(confirmsOverwrite);
        QCOMPARE(offered, QStringLiteral("nomi.txt"));
        QCOMPARE(filters, QStringList{QStringLiteral("Documenti di testo (*.txt)")});
        QCOMPARE(f.form->SaveDialog1->FileName, typed + QStringLiteral(".txt"));
        QVERIFY(QFile::exists(typed + QStringLiteral(".txt")));
    }

    // A save that fails shows the error and leaves what was there: no file
    // where none could be made, the earlier file whole on a full disk.
    void saveFailureKeepsWhatWasThere_data()
    {
        QTest::addColumn<QString>("message"); // %1: the path
        QTest::addColumn<QByteArray>("earlier"); // the file before, or none
        QTest::addColumn<int>("count");
        QTest::newRow("read-only folder") << QStringLiteral("Impossibile creare il file %1.") << QByteArray() << 20;
        QTest::newRow("read-only file") << QStringLiteral("Impossibile creare il file %1.")
                                        << QByteArray("da non toccare") << 20;
        // Sized to overflow a 64 KiB file system.
        QTest::newRow("full device") << QStringLiteral("Stream write error.") << QByteArray("earlier text") << 20000;
    }
    void saveFailureKeepsWhatWasThere()
    {
        QFETCH(QString, message);
        QFETCH(QByteArray, earlier);
        QFETCH(int, count);
        // The row name selects the set-up below and also names the folder, so renaming a row
        // changes what it tests.
        const QString place = QString::fromLatin1(QTest::currentDataTag());
        if (place == QLatin1String("full device") && !canMount())
            QSKIP("a small file system of our own needs root on Linux");

        Fixture f;
        // With 4 blanks, at least one letter and 2 bytes of line end, 20000 lines take at least
        // 140000 bytes, well over the 65536 of the small file system.
        f.form->volte1->SetCaption(QString::number(count));
        f.form->SpeedButton4Click();
        const QString folder = dir.filePath(place);
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + QStringLiteral("/nomi.txt");
        if (place == QLatin1String("full device"))
            QVERIFY(mountTmpfs(folder, "size=64k"));
        // Written after the small file system is mounted, so that it lies on it, and before any
        // permission is taken away. A null array means no earlier file.
        if (!earlier.isNull())
            writeFile(path, earlier);
        if (place == QLatin1String("read-only folder"))
            QVERIFY(makeReadOnlyFolder(folder));
        // The folder stays writable, so a save that renamed a new file over the old one would get
        // past this permission. The test expects a refusal.
        if (place == QLatin1String("read-only file"))
            QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup));

        Answer answer(path);
        SeenBox box;
        BoxWatcher watcher(&box);
        QTest::mouseClick(f.form->SpeedButton7, Qt::LeftButton);
        QVERIFY(box.seen);
        // The full device message has no %1, and arg then returns the text unchanged.
        QCOMPARE(box.text, message.arg(path));
        QCOMPARE(box.icon, QMessageBox::Critical);
        // The chosen name is remembered even though the save failed.
        QCOMPARE(f.form->SaveDialog1->FileName, path);
        if (earlier.isNull())
            QVERIFY(!QFile::exists(path));
        else
            QCOMPARE(fileBytes(path), earlier);
        // No half-written file left beside it.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden),
                 earlier.isNull() ? QStringList() : QStringList{QStringLiteral("nomi.txt")});

        // The read-only file row changed nothing on the folder itself, so there is nothing to
        // release.
        if (place != QLatin1String("read-only file"))
            releaseFolder(folder);
        // The form must still work after the error: a new press gives a full list.
        f.form->volte1->SetCaption(QStringLiteral("20"));
        f.form->SpeedButton4Click();
        QCOMPARE(f.form->Memo1->Text().count(QStringLiteral("\r\n")), 20);
    }

    void copyAndCut()
    {
        Fixture f;
        QClipboard *clipboard = QGuiApplication::clipboard();
        // A known text shows whether a press touched the clipboard.
        clipboard->setText(QStringLiteral("prima"));
        // An empty list leaves the clipboard alone, for copy and for cut.
        QTest::mouseClick(f.form->SpeedButton6, Qt::LeftButton);
        QCOMPARE(clipboard->text(), QStringLiteral("prima"));
        QTest::mouseClick(f.form->SpeedButton2, Qt::LeftButton);
        QCOMPARE(clipboard->text(), QStringLiteral("prima"));
        QCOMPARE(f.form->Memo1->Text(), QString());

        f.form->SpeedButton4Click();
        const QString list = f.form->Memo1->Text();
        const QString name = f.form->Edit1->Text();
        QTest::mouseClick(f.form->SpeedButton6, Qt::LeftButton);
        QCOMPARE(clipboard->text(), list);
        QCOMPARE(clipboard->text().count(QStringLiteral("\r\n")), 20);
        // Copying leaves the list in place. The selection checked next has one character for a
        // line break where the text has two, so 20 lines make it 20 shorter.
        QCOMPARE(f.form->Memo1->Text(), list);
        // The whole list stays selected, shown only while the list has the focus.
        QCOMPARE(f.form->Memo1->textCursor().selectedText().size(), list.size() - 20);
        // The form is not shown, so the list has no focus; a highlight in the background colour
        // makes the selection invisible.
        const QPalette unfocused = f.form->Memo1->palette();
        QCOMPARE(unfocused.color(QPalette::Highlight), unfocused.color(QPalette::Base));
        // Emptied so that the second copy has to fill it again, this time with the list already
        // selected.
        clipboard->clear();
        QTest::mouseClick(f.form->SpeedButton6, Qt::LeftButton);
        QCOMPARE(clipboard->text(), list);

        clipboard->clear();
        // Cut puts the same text on the clipboard and empties the list, but leaves the name field
        // alone.
        QTest::mouseClick(f.form->SpeedButton2, Qt::LeftButton);
        QCOMPARE(clipboard->text(), list);
        QCOMPARE(f.form->Memo1->Text(), QString());
        QCOMPARE(f.form->Edit1->Text(), name);
    }

    void linksOpenExactAddresses()
    {
        QStringList opened;
        UrlCatcher catcher(&opened);
        QDesktopServices::setUrlHandler(QStringLiteral("http"), &catcher, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &catcher, "open");
        Fixture f;
        QTest::mouseClick(f.form->SpeedButton9, Qt::LeftButton);
        QTest::mouseClick(f.form->SpeedButton10, Qt::LeftButton);
        // Handlers are removed before the comparison, which returns early on failure, and before
        // the catcher they point to is destroyed.
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
        QCOMPARE(opened, (QStringList{QString::fromUtf8(orvaldi::about::ContactWebAddress),
                                      QStringLiteral("mailto:") + QString::fromUtf8(orvaldi::about::ContactMailAddress)}));
    }

};

// Written out instead of using ORVALDI_TEST_MAIN because the namespace must be set up before the
// application exists: unshare acts on the calling thread, and threads started later inherit the
// result. The recursive private remount is needed because a new namespace can still pass mounts on
// to the one it was copied from.
int main(int argc, char **argv)
{
#ifdef Q_OS_LINUX
    // Mounts made by the tests stay inside this process's own namespace.
    if (isRoot() && ::unshare(CLONE_NEWNS) == 0)
        ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr);
#endif
    orvaldi::Application app(argc, argv);
    TestListOutput test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_list_output.moc"
