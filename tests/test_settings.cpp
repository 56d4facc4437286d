// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#include "test_main.h"
#include "form_fixture.h"
#include "scripted_random.h"

#include "controls/tbevel.h"
#include "controls/tedit.h"
#include "controls/tlabel.h"
#include "controls/tmemo.h"
#include "controls/tpopupmenu.h"
#include "controls/tspeedbutton.h"
#include "main_form.h"
#include "name_tables.h"

#include <QTest>

namespace {

// Every test makes its own, so captions, style and the count of draws taken start afresh for each
// row.
struct Fixture : FormFixture {
    Fixture() : FormFixture({}, 0.3) {}
};

} // namespace

// Covers the settings that steer generation: the style menu, the place where it opens, and the
// list length. The tests work through menu actions and mouse clicks, then read the result from the
// form's controls.
class TestSettings : public QObject {
    Q_OBJECT
private slots:
    // The first column is the object name of the menu action, which the test uses to look it up.
    // The styles run from 1 to 9, with 99 for inns.
    void styleItems_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("style");
        QTest::newRow("a") << "a" << "Nomi generici" << 1;
        QTest::newRow("b") << "b" << "Nomi accentati" << 2;
        QTest::newRow("c") << "c" << "Nomi per nani (maschi)" << 3;
        QTest::newRow("d") << "d" << "Nomi per nani (femmine)" << 4;
        QTest::newRow("elfi") << "elfi" << "Nomi per elfi" << 5;
        QTest::newRow("gnomi") << "gnomi" << "Nomi per gnomi" << 6;
        QTest::newRow("halfling") << "halfling" << "Nomi per halfling" << 7;
        QTest::newRow("orchi") << "orchi" << "Nomi per orchi" << 8;
        QTest::newRow("umani") << "umani" << "Nomi per umani" << 9;
        QTest::newRow("va") << "va" << "Nomi per locande" << 99;
    }
    // Each item sets the caption and the value, and nothing else.
    void styleItems()
    {
        QFETCH(QString, item);
        QFETCH(QString, caption);
        QFETCH(int, style);
        Fixture f;
        // No item sets 1234, so even the row for style 1 proves that the action wrote the value.
        f.form->NameStyle = 1234;
        f.form->Memo1->SetText(QStringLiteral("    x\r\n"));
        f.form->Edit1->SetHint(QStringLiteral("tip"));
        const QString name = f.form->Edit1->Text();
        // Counted after the form is built, so draws made at start-up don't matter. An equal count
        // at the end shows that choosing a style generates nothing.
        const int draws = f.random->taken();
        auto *action = f.form->findChild<QAction *>(item);
        // Stops the test on an unknown name, before the null pointer would be used.
        QVERIFY(action);
        action->trigger();
        QCOMPARE(f.form->stile1->Caption(), caption);
        QCOMPARE(int(f.form->NameStyle), style);
        QCOMPARE(f.form->Edit1->Text(), name);
        QCOMPARE(f.form->Edit1->Hint(), QStringLiteral("tip"));
        QCOMPARE(f.form->Memo1->Text(), QStringLiteral("    x\r\n"));
        QCOMPARE(f.random->taken(), draws);
    }

    void innStyleGivesInnNames()
    {
        Fixture f;
        f.form->va->trigger();
        f.form->volte1->SetCaption(QStringLiteral("3"));
        // Queued only now, so building the form can't use them up. Four draws stand for four
        // names: the one in Edit1 and the three that volte1 asks for.
        f.random->push({drawFor(58, 63), drawFor(22, 63), drawFor(8, 63), drawFor(1, 63)});
        QTest::mouseClick(f.form->SpeedButton4, Qt::LeftButton);
        // The trailing blank here and the double blank in the list below are part of the exact
        // text expected.
        QCOMPARE(f.form->Edit1->Text(), QStringLiteral("La grossa "));
        QCOMPARE(f.form->Memo1->Text(), QStringLiteral("    Il loto\r\n    La locanda  della gemma rosa\r\n"
                                                       "    Le pedine selvagge\r\n"));
    }

    // The menu opens at the style box's lower-left corner, wherever the window is.
    void menuOpensBelowStyleBox_data()
    {
        QTest::addColumn<QPoint>("windowAt");
        QTest::newRow("origin") << QPoint(0, 0);
        QTest::newRow("moved") << QPoint(130, 70);
        QTest::newRow("moved again") << QPoint(211, 33);
    }
    void menuOpensBelowStyleBox()
    {
        QFETCH(QPoint, windowAt);
        Fixture f;
        f.form->move(windowAt);
        f.form->show();
        // The menu is placed in screen coordinates, so the window must be up at its position
        // before the click.
        QVERIFY(QTest::qWaitForWindowExposed(f.form.get()));
        QTest::mouseClick(f.form->SpeedButton5, Qt::LeftButton);
        QTRY_VERIFY(f.form->PopupMenu1->isVisible());
        // With the window at 130,70 the menu must stand at 142,220.
        QCOMPARE(f.form->PopupMenu1->pos(), windowAt + QPoint(12, 150));
        // QRect::bottomLeft() is still inside the rectangle, so one is added to get the first row
        // below it. This ties the fixed 12,150 to where Bevel1 really lies.
        QCOMPARE(f.form->Bevel1->geometry().bottomLeft() + QPoint(0, 1), QPoint(12, 150));
        f.form->PopupMenu1->close();
    }

    void listLength_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("ups");
        QTest::addColumn<int>("downs");
        QTest::addColumn<QString>("result");
        QTest::newRow("five ups from 20") << "20" << 5 << 0 << "25";
        QTest::newRow("zero stays zero") << "0" << 0 << 1 << "0";
        // Three downs at zero and then one up must give 1; a count that had gone on to -3 would
        // end at -2.
        QTest::newRow("down then up from zero") << "0" << 1 << 3 << "1";
        QTest::newRow("down from one") << "1" << 0 << 1 << "0";
        QTest::newRow("down below zero stops") << "2" << 0 << 5 << "0";
        // The first up reaches 2147483647, the largest signed 32-bit value; the other two must
        // neither wrap around nor go past it.
        QTest::newRow("top of 32-bit range stays") << "2147483646" << 3 << 0 << "2147483647";
    }
    void listLength()
    {
        QFETCH(QString, start);
        QFETCH(int, ups);
        QFETCH(int, downs);
        QFETCH(QString, result);
        Fixture f;
        // The caption itself holds the count: the buttons start from the text set here, and the
        // result is compared as text.
        f.form->volte1->SetCaption(start);
        // Downs first where the row starts at zero, so the floor is hit.
        for (int i = 0; i < downs; ++i)
            QTest::mouseClick(f.form->Button_giu1, Qt::LeftButton);
        for (int i = 0; i < ups; ++i)
            QTest::mouseClick(f.form->Button_su1, Qt::LeftButton);
        QCOMPARE(f.form->volte1->Caption(), result);
    }
};

ORVALDI_TEST_MAIN(TestSettings)
#include "test_settings.moc"
