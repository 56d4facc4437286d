// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#include "test_main.h"
#include "box_watcher.h"
#include "form_fixture.h"
#include "scripted_random.h"

#include "application.h"
#include "controls/tedit.h"
#include "controls/tlabel.h"
#include "controls/tmemo.h"
#include "controls/tspeedbutton.h"
#include "main_form.h"

#include <QScreen>
#include <QTest>

namespace {

// A form whose draws the test chooses; the script ends in a fallback of 0.
struct Fixture : FormFixture {
    // These draws feed the name made while the form is being built. With an empty list that name
    // comes from the fallback alone.
    explicit Fixture(std::vector<double> startDraws) : FormFixture(std::move(startDraws), 0.0) {}
};

// Splits the memo into lines and insists that the last one is ended too. An unended text comes
// back as a single marker entry, which shows up in comparisons.
QStringList listLines(const TMemo *memo)
{
    QString text = memo->Text();
    if (text.isEmpty())
        return {};
    if (!text.endsWith(QLatin1String("\r\n")))
        return {QStringLiteral("<last line not ended>")};
    // Without this, the split would add an empty entry after the final line end: two lines would
    // count as three.
    text.chop(2);
    return text.split(QStringLiteral("\r\n"));
}

} // namespace

// Drives the main form with scripted random draws, so that the exact names and lists are known in
// advance. A test queues draws, sets NameStyle and the count in volte1, presses SpeedButton4 and
// reads Edit1 and Memo1. Draws are used in order, the name field first and the list after it, so a
// queue in the wrong order gives wrong names. Building the form already uses three draws, which
// tests that count draws must leave out.
class TestMainForm : public QObject {
    Q_OBJECT
private slots:
    void startShowsOneGenericName()
    {
        // Start-up draws one generic name: start, middle, end.
        Fixture f({drawFor(72, 72), drawFor(1, 36), drawFor(39, 73)});
        // Three draws are one name: the list stays empty until the button is pressed.
        QCOMPARE(f.random->taken(), 3);
        QCOMPARE(f.form->Edit1->Text(), QStringLiteral("Wicanydd"));
        QCOMPARE(f.form->Edit1->Hint(), QString());
        QCOMPARE(f.form->Memo1->Text(), QString());
        QCOMPARE(f.form->volte1->Caption(), QStringLiteral("20"));
        QCOMPARE(f.form->NameStyle, std::uint16_t(1));
        QCOMPARE(f.form->PanelState, std::uint16_t(1));
        QCOMPARE(f.form->size(), QSize(637, 526));
        QVERIFY(f.form->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(Form1, f.form.get());
    }

    void startIsCentredOnScreen()
    {
        Fixture f({});
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        const QPoint c = f.form->geometry().center();
        // One pixel of slack, because the centre of a rectangle with an even side is rounded to a
        // whole pixel.
        QVERIFY(qAbs(c.x() - screen.center().x()) <= 1);
        QVERIFY(qAbs(c.y() - screen.center().y()) <= 1);
    }

    // The name first, then the list lines in order.
    void pressDrawsNameThenListInOrder()
    {
        Fixture f({});
        f.form->volte1->SetCaption(QStringLiteral("2"));
        f.form->NameStyle = 6;
        f.random->push({drawFor(1, 33), drawFor(1, 10), drawFor(1, 32),     // Edit1: Aar a ron
                        drawFor(2, 33), drawFor(2, 10), drawFor(2, 32),     // An aa re
                        drawFor(3, 33), drawFor(3, 10), drawFor(3, 32)});   // Ar ai la
        QTest::mouseClick(f.form->SpeedButton4, Qt::LeftButton);
        QCOMPARE(f.form->Edit1->Text(), QStringLiteral("Aararon"));
        QCOMPARE(f.form->Memo1->Text(), QStringLiteral("    Anaare\r\n    Araila\r\n"));
        QCOMPARE(f.form->Edit1->Hint(), QStringLiteral("Aararon"));
        // Nine draws for three names of three parts; none left over means nothing was skipped.
        QCOMPARE(f.random->left(), std::size_t(0));
    }

    void pressFillsListOfLength_data()
    {
        QTest::addColumn<QString>("count");
        QTest::addColumn<int>("lines");
        QTest::newRow("start value") << "20" << 20;
        QTest::newRow("zero") << "0" << 0;
        QTest::newRow("one") << "1" << 1;
        QTest::newRow("hundred") << "100" << 100;
    }
    void pressFillsListOfLength()
    {
        QFETCH(QString, count);
        QFETCH(int, lines);
        Fixture f({});
        f.form->volte1->SetCaption(count);
        // Only the first draw is set and the rest fall back to 0. If a list line were drawn first,
        // "Af" would land there and not in Edit1.
        f.random->push({drawFor(5, 72)}); // Edit1 starts with "Af"
        const int before = f.random->taken();
        f.form->SpeedButton4Click();
        // Three draws for a name, plus one name for the field: 20 lines take 63 draws, and 0 lines
        // still take 3.
        QCOMPARE(f.random->taken() - before, 3 * (lines + 1));
        QVERIFY(f.form->Edit1->Text().startsWith(QStringLiteral("Af")));
        QCOMPARE(f.form->Edit1->Hint(), f.form->Edit1->Text());
        const QStringList got = listLines(f.form->Memo1);
        QCOMPARE(got.size(), lines);
        for (const QString &line : got)
            QVERIFY(line.startsWith(QStringLiteral("    ")) && line.size() > 4);
    }

    void secondPressReplacesList()
    {
        Fixture f({});
        f.form->volte1->SetCaption(QStringLiteral("3"));
        f.form->SpeedButton4Click();
        QCOMPARE(listLines(f.form->Memo1).size(), 3);
        f.form->volte1->SetCaption(QStringLiteral("2"));
        f.form->SpeedButton4Click();
        // Two lines and not five: the new list takes the place of the old one.
        QCOMPARE(listLines(f.form->Memo1).size(), 2);
    }

    // Windows-1252 bytes reach the widgets as the right characters.
    void accentedAndInnNamesShowExactly()
    {
        Fixture f({});
        f.form->NameStyle = 5;
        // No list lines, so the three draws below all go to the name field.
        f.form->volte1->SetCaption(QStringLiteral("0"));
        f.random->push({drawFor(11, 34), drawFor(2, 20), drawFor(6, 26)});
        f.form->SpeedButton4Click();
        QCOMPARE(f.form->Edit1->Text(), QString::fromUtf8("Eärálindë"));

        f.form->NameStyle = 99;
        f.form->volte1->SetCaption(QStringLiteral("2"));
        // In this style a name takes one draw: the first goes to Edit1, the other two to the list
        // lines.
        f.random->push({drawFor(30, 63), drawFor(58, 63), drawFor(59, 63)});
        f.form->SpeedButton4Click();
        QCOMPARE(f.form->Edit1->Text(), QString::fromUtf8("La locanda a metà strada "));
        QCOMPARE(f.form->Memo1->Text(), QStringLiteral("    La grossa \r\n    La moneta del re  \r\n"));
    }

    // A failing handler ends with the error box and the window goes on.
    void failingPressShowsErrorBox()
    {
        Fixture f({});
        const QString before = f.form->Edit1->Text();
        // A style number the form does not know, used to make the press fail.
        f.form->NameStyle = 42;
        SeenBox box;
        BoxWatcher watcher(&box);
        // A mouse click instead of a direct call, so the failure takes the route of a real button
        // press.
        QTest::mouseClick(f.form->SpeedButton4, Qt::LeftButton);
        QVERIFY(box.seen);
        QCOMPARE(box.text, QStringLiteral("Stile di nome sconosciuto: 42."));
        QCOMPARE(box.title, QStringLiteral("Orvaldi"));
        // The failure must come before the name field is changed.
        QCOMPARE(f.form->Edit1->Text(), before);
        f.form->NameStyle = 1;
        f.form->SpeedButton4Click();
        QCOMPARE(listLines(f.form->Memo1).size(), 20);
    }

    // A name wider than the field shows its start, as freshly set text does.
    void longNameShowsItsStart()
    {
        // The three zeros are used up by the start name; the fourth draw is left for the press
        // below.
        Fixture f({0.0, 0.0, 0.0, drawFor(35, 63)});
        f.form->show();
        f.form->vaClick();
        f.form->volte1->SetCaption(QStringLiteral("0"));
        f.form->SpeedButton4Click();
        const TEdit *edit = f.form->Edit1;
        QCOMPARE(edit->Text(), QStringLiteral("La casa della birra didel grasso bob"));
        // Makes sure the name really is too wide, since a name that fits would pass the checks
        // below without proving anything.
        QVERIFY(edit->fontMetrics().horizontalAdvance(edit->Text()) > edit->width());
        // QLineEdit leaves the cursor at the end after setText, which scrolls a long text to its
        // tail, so the form has to move it back.
        QCOMPARE(edit->cursorPosition(), 0);
        const QRect cursor = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        QVERIFY2(cursor.center().x() < 4, "the field is scrolled away from its start");
    }
};

// The macro builds the application before the test object, as widgets need one to exist.
ORVALDI_TEST_MAIN(TestMainForm)
#include "test_main_form.moc"
