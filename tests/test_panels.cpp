// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#include "test_main.h"
#include "form_fixture.h"

#include "controls/timage.h"
#include "controls/tlabel.h"
#include "controls/tmemo.h"
#include "controls/tspeedbutton.h"
#include "main_form.h"

#include <QTest>
#include <QTimer>

namespace {

// Each call builds a new form, so no test or loop pass inherits the state, mask, glyphs or timer
// another one left behind.
std::unique_ptr<TForm1> makeForm() { return MakeForm(0.5); }

// Unites the rectangles. QRegion equality goes by the covered area, so neither the order of the
// list nor touching edges matter in the comparisons below.
QRegion rects(std::initializer_list<QRect> list)
{
    QRegion r;
    for (const QRect &rect : list)
        r += rect;
    return r;
}

// Left, top, right, bottom with right and bottom excluded.
QRect ltrb(int l, int t, int r, int b) { return QRect(l, t, r - l, b - t); }

const QRegion kMain = rects({ltrb(0, 0, 320, 180)});
// The panel starts at x 330, ten pixels right of the main one. Two planks, each 10 wide and 45
// high, bridge the gap at y 26-70 and 115-159.
const QRegion kSide = rects({ltrb(330, 0, 630, 180), ltrb(320, 26, 330, 71), ltrb(320, 115, 330, 160)});
// Here the gap is the rows 180-189, bridged by two planks 45 wide and 10 high. These seven
// rectangles also stand in kShown in tests/test_pictures.cpp, so a change to the outline has to be
// made in both places.
const QRegion kLower = rects({ltrb(0, 190, 320, 410), ltrb(20, 180, 65, 190), ltrb(255, 180, 300, 190)});

// Controls expected to be visible in states 2 and 4 only.
QList<QWidget *> sidePanel(const TForm1 &f)
{
    return {f.Label4, f.Label5, f.SpeedButton9, f.SpeedButton10, f.Label6};
}

// Controls expected to be visible in states 3 and 4 only.
QList<QWidget *> lowerPanel(const TForm1 &f)
{
    return {f.SpeedButton2, f.SpeedButton6, f.SpeedButton7, f.SpeedButton8, f.Memo1};
}

} // namespace

// The state number encodes which panels are open beside the main one: 1 none, 2 the side, 3 the
// lower, 4 both. The tests set or reach a state, fire a handler or a real click, and compare the
// state, the mask, the glyphs and the controls with the constants above. Qt Test runs a slot once
// for each row of the slot with the same name and the ending _data.
class TestPanels : public QObject {
    Q_OBJECT
private slots:
    // The expected regions are built from the constants, not from PanelRegion itself, so the table
    // is an independent check of it.
    void regionOfEachState_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QRegion>("expected");
        QTest::newRow("1 main") << 1 << kMain;
        QTest::newRow("2 main+side") << 2 << (kMain + kSide);
        QTest::newRow("3 main+lower") << 3 << (kMain + kLower);
        QTest::newRow("4 all") << 4 << (kMain + kSide + kLower);
    }
    void regionOfEachState()
    {
        QFETCH(int, state);
        QFETCH(QRegion, expected);
        QCOMPARE(TForm1::PanelRegion(std::uint16_t(state)), expected);
    }

    // The main panel is part of both operands and simply merges in the union. 0 and 5 are the
    // neighbours of the valid range 1-4 and must give an empty region.
    void allPanelsIsUnionOfTwoAndThree()
    {
        QCOMPARE(TForm1::PanelRegion(4), TForm1::PanelRegion(2) + TForm1::PanelRegion(3));
        QVERIFY(TForm1::PanelRegion(0).isEmpty());
        QVERIFY(TForm1::PanelRegion(5).isEmpty());
    }

    // The start state is main only, so both buttons carry the arrows of closed panels: Image3 is
    // "down" and Image5 is "right" in the map used by triggers().
    void startShapesWindowToMainPanel()
    {
        auto form = makeForm();
        QCOMPARE(form->PanelState, std::uint16_t(1));
        QCOMPARE(form->mask(), kMain);
        QVERIFY(!form->Timer2->isActive());
        // QImage counts images of different formats as unequal, so both sides are brought to one
        // format and only the pixels decide.
        const auto argb = [](const QImage &i) { return i.convertToFormat(QImage::Format_ARGB32); };
        QCOMPARE(argb(form->SpeedButton1->Glyph()), argb(form->Image3->Picture()));
        QCOMPARE(argb(form->SpeedButton3->Glyph()), argb(form->Image5->Picture()));
    }

    // Every trigger from every state, and a value that is no state.
    // Glyphs: the arrow the button ends with, or "kept". Ticker: what Label6
    // ends with ("empty", "full", "kept") and Timer2 ("on", "off", "kept").
    void triggers_data()
    {
        QTest::addColumn<QString>("trigger");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("lowerGlyph");
        QTest::addColumn<QString>("sideGlyph");
        QTest::addColumn<QString>("label6");
        QTest::addColumn<QString>("timer");
        // Streamed values must have exactly the type of their column, so the literals are turned
        // into QString here. g1 and g3 are the glyphs expected on SpeedButton1 and SpeedButton3.
        auto row = [](const char *name, const char *trigger, int from, int to, const char *g1,
                      const char *g3, const char *l6, const char *t) {
            QTest::newRow(name) << QString::fromLatin1(trigger) << from << to << QString::fromLatin1(g1)
                                << QString::fromLatin1(g3) << QString::fromLatin1(l6) << QString::fromLatin1(t);
        };
        // The lower button swaps 1 with 3 and 2 with 4, so the side panel stays as it was; from 2
        // it gives 4 with the arrow "up". Values that are no state change nothing.
        row("lower 1", "SpeedButton1", 1, 3, "up", "kept", "kept", "kept");
        row("lower 2", "SpeedButton1", 2, 4, "up", "kept", "kept", "kept");
        row("lower 3", "SpeedButton1", 3, 1, "down", "kept", "kept", "kept");
        row("lower 4", "SpeedButton1", 4, 2, "down", "kept", "kept", "kept");
        row("lower 7", "SpeedButton1", 7, 7, "kept", "kept", "kept", "kept");
        row("lower 0", "SpeedButton1", 0, 0, "kept", "kept", "kept", "kept");
        // The side button swaps 1 with 2 and 3 with 4. Both directions empty Label6, but only
        // opening starts Timer2; closing stops it.
        row("side 1", "SpeedButton3", 1, 2, "kept", "left", "empty", "on");
        row("side 2", "SpeedButton3", 2, 1, "kept", "right", "empty", "off");
        row("side 3", "SpeedButton3", 3, 4, "kept", "left", "empty", "on");
        row("side 4", "SpeedButton3", 4, 3, "kept", "right", "empty", "off");
        row("side 7", "SpeedButton3", 7, 7, "kept", "kept", "kept", "kept");
        // The icon opens everything from 1, 2 or 3 and closes both panels from 4. Either way it
        // stops the ticker and puts the full text in Label6.
        row("all icon 1", "iconsa3", 1, 4, "up", "left", "full", "off");
        row("all icon 2", "iconsa3", 2, 4, "up", "left", "full", "off");
        row("all icon 3", "iconsa3", 3, 4, "up", "left", "full", "off");
        row("all icon 4", "iconsa3", 4, 1, "down", "right", "full", "off");
        row("all icon 7", "iconsa3", 7, 7, "kept", "kept", "kept", "kept");
        // 0 is no state, yet this trigger goes to 4 from it, while 7 is left alone.
        row("all icon 0", "iconsa3", 0, 4, "up", "left", "full", "off");
        // Same moves between states as the icon, but the ticker and its labels must stay
        // untouched.
        row("restore 1", "Ripristina1", 1, 4, "up", "left", "kept", "kept");
        row("restore 2", "Ripristina1", 2, 4, "up", "left", "kept", "kept");
        row("restore 3", "Ripristina1", 3, 4, "up", "left", "kept", "kept");
        row("restore 4", "Ripristina1", 4, 1, "down", "right", "kept", "kept");
        row("restore 7", "Ripristina1", 7, 7, "kept", "kept", "kept", "kept");
    }
    void triggers()
    {
        QFETCH(QString, trigger);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, lowerGlyph);
        QFETCH(QString, sideGlyph);
        QFETCH(QString, label6);
        QFETCH(QString, timer);

        // Once with the ticker running and once with it stopped, so "kept"
        // is told apart from a change.
        for (bool tickerRunning : {false, true}) {
            auto form = makeForm();
            // A single red pixel can't be mistaken for an arrow, so a glyph that still equals it
            // was not set by the handler.
            QImage marker(1, 1, QImage::Format_RGB32);
            marker.fill(Qt::red);
            form->SpeedButton1->SetGlyph(marker);
            form->SpeedButton3->SetGlyph(marker);
            form->Label6->SetCaption(QStringLiteral("half typed"));
            form->Label7->SetCaption(QStringLiteral("rest"));
            tickerRunning ? form->Timer2->start() : form->Timer2->stop();
            form->PanelState = std::uint16_t(from);
            // PanelState was assigned directly, so the window is brought to the starting state
            // here. The mask read next is then the one the handler must keep when the result is no
            // state.
            form->ApplyWindowRegion();
            const QRegion before = form->mask();

            // The icon gets the right button, Shift and a negative coordinate, and its rows still
            // expect the usual moves: the handler must not depend on its arguments.
            if (trigger == QLatin1String("SpeedButton1"))
                form->SpeedButton1Click();
            else if (trigger == QLatin1String("SpeedButton3"))
                form->SpeedButton3Click();
            else if (trigger == QLatin1String("iconsa3"))
                form->iconsa3MouseUp(Qt::RightButton, Qt::ShiftModifier, -40, 300);
            else
                form->Ripristina1Click();

            QCOMPARE(int(form->PanelState), to);
            const QRegion expectedShape = (to >= 1 && to <= 4) ? TForm1::PanelRegion(std::uint16_t(to)) : before;
            QCOMPARE(form->mask(), expectedShape);

            // A glyph name that is not in this map yields a null image, so a typing error in the
            // table fails the comparison instead of passing.
            const QMap<QString, QImage> arrows{
                {QStringLiteral("up"), form->Image2->Picture()},
                {QStringLiteral("down"), form->Image3->Picture()},
                {QStringLiteral("left"), form->Image4->Picture()},
                {QStringLiteral("right"), form->Image5->Picture()},
                {QStringLiteral("kept"), marker}};
            QCOMPARE(form->SpeedButton1->Glyph(), arrows.value(lowerGlyph));
            QCOMPARE(form->SpeedButton3->Glyph(), arrows.value(sideGlyph));

            // Label8 holds the complete text. When the ticker is reset, Label7 gets all of it
            // again, whether Label6 ends empty or full.
            const QString credits = form->Label8->Caption();
            if (label6 == QLatin1String("kept")) {
                QCOMPARE(form->Label6->Caption(), QStringLiteral("half typed"));
                QCOMPARE(form->Label7->Caption(), QStringLiteral("rest"));
            } else {
                QCOMPARE(form->Label6->Caption(), label6 == QLatin1String("full") ? credits : QString());
                QCOMPARE(form->Label7->Caption(), credits);
            }
            // With "kept" the expectation follows the pass, false and then true; "on" and "off"
            // expect the same result in both passes.
            const bool expectRunning = timer == QLatin1String("kept") ? tickerRunning : timer == QLatin1String("on");
            QCOMPARE(form->Timer2->isActive(), expectRunning);

            // The controls of a closed panel are hidden, not only cut off; a
            // value that is no state leaves them as the start left them.
            const int shown = (to >= 1 && to <= 4) ? to : 1;
            // isVisibleTo() asks whether the control would be seen if the form were shown, so the
            // form need not be on screen.
            for (QWidget *w : sidePanel(*form))
                QVERIFY2(w->isVisibleTo(form.get()) == (shown == 2 || shown == 4), qPrintable(w->objectName()));
            for (QWidget *w : lowerPanel(*form))
                QVERIFY2(w->isVisibleTo(form.get()) == (shown >= 3), qPrintable(w->objectName()));
        }
    }

    // Where the window system paints every pixel of the window (Wayland),
    // only the skin is clipped to the outline: every other control shown in
    // a state must lie wholly inside it.
    void shownControlsLieInsideTheOutline_data()
    {
        QTest::addColumn<int>("state");
        for (int state = 1; state <= 4; ++state)
            QTest::addRow("state %d", state) << state;
    }
    void shownControlsLieInsideTheOutline()
    {
        QFETCH(int, state);
        auto form = makeForm();
        // Hidden controls are skipped below, so barra is shown first to be checked too.
        form->barra->show();
        form->PanelState = std::uint16_t(state);
        form->ApplyWindowRegion();
        const QRegion outline = TForm1::PanelRegion(std::uint16_t(state));
        // Only direct children: geometry() is relative to the parent, so deeper widgets would not
        // be in the coordinates of the outline.
        for (QWidget *w : form->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (w == form->Image1 || !w->isVisibleTo(form.get()))
                continue;
            // What is left after subtracting the outline sticks out. In state 1 a control covering
            // x 300-324 would leave a strip five pixels wide.
            QVERIFY2((QRegion(w->geometry()) - outline).isEmpty(), qPrintable(w->objectName()));
        }
    }

    // The real buttons reach the handlers.
    void buttonsOpenAndClosePanels()
    {
        // One form goes through 1, 3, 4, 1 and 4, so each step also depends on the state the step
        // before it left.
        auto form = makeForm();
        QTest::mouseClick(form->SpeedButton1, Qt::LeftButton);
        QCOMPARE(form->PanelState, std::uint16_t(3));
        QTest::mouseClick(form->SpeedButton3, Qt::LeftButton);
        QCOMPARE(form->PanelState, std::uint16_t(4));
        QCOMPARE(form->mask(), kMain + kSide + kLower);
        QTest::mousePress(form->iconsa3, Qt::LeftButton);
        QTest::mouseRelease(form->iconsa3, Qt::LeftButton);
        QCOMPARE(form->PanelState, std::uint16_t(1));
        QCOMPARE(form->mask(), kMain);
        form->Ripristina1->trigger();
        QCOMPARE(form->PanelState, std::uint16_t(4));
    }

    // The button is its own inverse: 1-3-1, 2-4-2, 3-1-3 and 4-2-4.
    void lowerTwiceReturns()
    {
        for (int state = 1; state <= 4; ++state) {
            auto form = makeForm();
            form->PanelState = std::uint16_t(state);
            form->SpeedButton1Click();
            form->SpeedButton1Click();
            QCOMPARE(int(form->PanelState), state);
        }
    }
};

// The class with Q_OBJECT is declared in this .cpp, so its moc output has to be included after it,
// as the next line does.
ORVALDI_TEST_MAIN(TestPanels)
#include "test_panels.moc"
