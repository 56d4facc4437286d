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
#include "save_dialog.h"

#include <QAccessible>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

namespace {

// Asks for activation but does not wait for it, since the window system grants it later. The
// caller has to wait before it relies on focus or on keys reaching the form.
std::unique_ptr<TForm1> activeForm()
{
    auto form = MakeForm(0.3);
    form->show();
    form->activateWindow();
    return form;
}

// Counts CR LF pairs, not lines, so a last line without its line end is not counted. A list of 20
// names gives 20 because the last name ends in CR LF too.
int listLines(const TForm1 &f) { return int(f.Memo1->Text().count(QStringLiteral("\r\n"))); }

// Sends a plain wheel turn with no pixel delta and no scroll phase. The delta is in Qt's eighths
// of a degree, where a common wheel notch is 120. sendEvent delivers before it returns, so the
// event can live on the stack and the result can be checked at once.
void wheelAt(QWidget *target, QPoint at, int delta)
{
    QWheelEvent event(at, target->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &event);
}

} // namespace

// Qt Test runs init and cleanup around every data row, so each row starts from a fresh form with
// count 20 and panel state 1, and no row depends on the one before. A slot ending in _data fills
// the table for the slot of the same name.
class TestKeyboard : public QObject {
    Q_OBJECT
    std::unique_ptr<TForm1> form;

private slots:
    void init()
    {
        form = activeForm();
        // The application has a focus widget only while one of its windows is active. If this wait
        // fails, the test body is skipped and cleanup still runs.
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }
    void cleanup()
    {
        // A chooser set by a test may capture that test's locals by reference. Dropping it here,
        // which also happens after a check has failed and returned early, keeps it from being
        // called in a later test.
        TSaveDialog::SetChooser(nullptr);
        form.reset();
    }

    // Keys whose effect shows on the form at once.
    void keyActs_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("mods");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("panels");
        // Taking typed parameters lets a row pass Qt::NoModifier as it is: the value becomes
        // Qt::KeyboardModifiers here, the exact type the column asks for.
        const auto row = [](const char *name, int key, Qt::KeyboardModifiers mods, int count, int panels) {
            QTest::newRow(name) << key << mods << count << panels;
        };
        // The count starts at 20, so one step up gives 21 and one step down 19. The panel state
        // stays 1 throughout, because these keys must not open anything.
        row("+", Qt::Key_Plus, Qt::NoModifier, 21, 1);
        row("keypad +", Qt::Key_Plus, Qt::KeypadModifier, 21, 1);
        row("-", Qt::Key_Minus, Qt::NoModifier, 19, 1);
        row("keypad -", Qt::Key_Minus, Qt::KeypadModifier, 19, 1);
        row("Tab does nothing", Qt::Key_Tab, Qt::NoModifier, 20, 1);
    }
    void keyActs()
    {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, mods);
        QFETCH(int, count);
        QFETCH(int, panels);
        // Remembered for the Tab row, where Qt's usual focus chain would otherwise move the focus
        // to another control.
        QWidget *focusBefore = QApplication::focusWidget();
        QTest::keyClick(form.get(), Qt::Key(key), mods);
        QCOMPARE(form->volte1->Caption(), QString::number(count));
        QCOMPARE(int(form->PanelState), panels);
        if (key == Qt::Key_Tab)
            QCOMPARE(QApplication::focusWidget(), focusBefore);
    }

    // A panel key says the panel's new state, as a command's result is said;
    // the panel commands' own state agrees with it.
    void panelKeysSayTheNewState_data()
    {
        // The rows show what the states stand for: 1 has the main panel alone, 2 adds the side, 3
        // adds the list below, and 4 has all of them. F8 therefore goes 1 to 3 or 4 to 2, and F9
        // goes 3 to 4 or 2 to 1.
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("said");
        // The key is cast to int because Qt Test compares the type of the streamed value with the
        // column's, and a bare Qt::Key would not match.
        QTest::newRow("F8 opens the list") << 1 << int(Qt::Key_F8) << 3 << "Finestra sottostante aperta";
        QTest::newRow("F8 closes the list, side open") << 4 << int(Qt::Key_F8) << 2 << "Finestra sottostante chiusa";
        QTest::newRow("F9 opens the side, list open") << 3 << int(Qt::Key_F9) << 4 << "Finestra a fianco aperta";
        QTest::newRow("F9 closes the side") << 2 << int(Qt::Key_F9) << 1 << "Finestra a fianco chiusa";
        // F11 opens whatever is still closed, so from 2 it goes to 4. It closes the panels only
        // when it starts with all of them open, from 4 to 1.
        QTest::newRow("F11 opens all, side open") << 2 << int(Qt::Key_F11) << 4 << "Tutte le finestre aperte";
        QTest::newRow("F11 closes all") << 4 << int(Qt::Key_F11) << 1 << "Tutte le finestre chiuse";
    }
    void panelKeysSayTheNewState()
    {
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(int, to);
        QFETCH(QString, said);
        // The starting state is set directly, without going through other keys, and the window
        // region is then brought into line with it. This way a fault in one key does not spoil the
        // rows of another.
        form->PanelState = std::uint16_t(from);
        form->ApplyWindowRegion();
        QTest::keyClick(form.get(), Qt::Key(key));
        QCOMPARE(int(form->PanelState), to);
        // The announcement is a child widget found by its object name. It has to be looked up
        // after the key, since a form used by mouse alone has no such child, as clicksMoveNoFocus
        // checks.
        QWidget *note = form->findChild<QWidget *>(QStringLiteral("Annuncio"));
        QVERIFY(note && note->isVisible());
        // Reads the name through the accessibility interface, the way a screen reader gets it, and
        // not from the widget's own properties.
        QCOMPARE(QAccessible::queryAccessibleInterface(note)->text(QAccessible::Name), said);
    }

    void returnGivesNameAndList_data()
    {
        QTest::addColumn<Qt::KeyboardModifiers>("mods");
        // An empty set of modifiers marks the main Return key. The test body uses that to choose
        // the key code as well.
        QTest::newRow("Return") << Qt::KeyboardModifiers();
        QTest::newRow("keypad Enter") << Qt::KeyboardModifiers(Qt::KeypadModifier);
    }
    void returnGivesNameAndList()
    {
        QFETCH(Qt::KeyboardModifiers, mods);
        form->NameStyle = 99;
        const QString before = form->Edit1->Text();
        // Qt gives the keypad's key its own code, Key_Enter with KeypadModifier, while the main
        // key is Key_Return. Both codes have to be handled for the two rows to pass.
        QTest::keyClick(form.get(), mods ? Qt::Key_Enter : Qt::Key_Return, mods);
        QVERIFY(form->Edit1->Text() != before);
        // One key press does both jobs: a new single name and a list as long as the starting count
        // of 20.
        QCOMPARE(listLines(*form), 20);
    }

    // The list's keys open the lower panel first, then act on the list.
    void listKeysOpenTheLowerPanel()
    {
        // Fills the list while its panel is still closed, so the copy that follows has 20 lines to
        // take.
        QTest::keyClick(form.get(), Qt::Key_Return);
        // The clipboard outlives the form and is shared with the rest of the desktop. A known text
        // put there first shows that the key really wrote to it.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        QTest::keyClick(form.get(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(int(form->PanelState), 3);
        QCOMPARE(QGuiApplication::clipboard()->text().count(QStringLiteral("\r\n")), 20);

        // Closes the lower panel again, from 3 to 1, so that Ctrl+X has to open it anew.
        form->SpeedButton1Click();
        QCOMPARE(int(form->PanelState), 1);
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        QTest::keyClick(form.get(), Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(int(form->PanelState), 3);
        QCOMPARE(QGuiApplication::clipboard()->text().count(QStringLiteral("\r\n")), 20);
        // Cutting empties the list after copying it, so this has to be the last step that needs
        // the 20 names.
        QCOMPARE(form->Memo1->Text(), QString());

        // Opens the side (3 to 4), then closes the list (4 to 2). Ctrl+S thus starts with the side
        // panel open and has to keep it open while adding the list, which gives 4.
        form->SpeedButton3Click();
        form->SpeedButton1Click();
        QCOMPARE(int(form->PanelState), 2);
        bool asked = false;
        // Stands in for the file dialog: it notes that it was asked and hands back an empty
        // optional, so no path is given.
        TSaveDialog::SetChooser([&](const TSaveDialog &) {
            asked = true;
            return std::optional<QString>();
        });
        QTest::keyClick(form.get(), Qt::Key_S, Qt::ControlModifier);
        // Checked straight after the key, so the chooser has to be called while the key is being
        // handled and not from a later event.
        QVERIFY(asked);
        QCOMPARE(int(form->PanelState), 4);
    }

    // A text box with a selection keeps Ctrl+C; without one, the list is copied.
    void copyKeepsATextSelection_data()
    {
        // The four rows cross the two text boxes with selected or not. Only the selected rows
        // expect something other than the whole list.
        QTest::addColumn<bool>("inList");
        QTest::addColumn<bool>("selected");
        QTest::newRow("name selected") << false << true;
        QTest::newRow("name focused, nothing selected") << false << false;
        QTest::newRow("list line selected") << true << true;
        QTest::newRow("list focused, nothing selected") << true << false;
    }
    void copyKeepsATextSelection()
    {
        QFETCH(bool, inList);
        QFETCH(bool, selected);
        // The list must be visible before it can be clicked and given the focus.
        form->SpeedButton1Click();
        QTest::keyClick(form.get(), Qt::Key_Return);
        const QString list = form->Memo1->Text();
        // The whole list is the default expectation. The two branches with a selection replace it.
        QString expected = list;
        if (inList) {
            // A text area's mouse events go to its viewport, while the focus is held by the
            // control itself. That is why the click and the focus check name different widgets.
            QTest::mouseClick(form->Memo1->viewport(), Qt::LeftButton, {}, QPoint(20, 5));
            QTRY_VERIFY(form->Memo1->hasFocus());
            if (selected) {
                // A new cursor stands at the start of the document, so moving to the end of the
                // block with the anchor kept selects the first line without its line break.
                QTextCursor c(form->Memo1->document());
                c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
                form->Memo1->setTextCursor(c);
                expected = c.selectedText();
            }
        } else {
            QTest::mouseClick(form->Edit1, Qt::LeftButton, {}, QPoint(5, 5));
            QTRY_VERIFY(form->Edit1->hasFocus());
            if (selected) {
                form->Edit1->selectAll();
                expected = form->Edit1->Text();
            } else {
                // Clears any selection the click or the focus may have left, so that the row truly
                // tests an empty one.
                form->Edit1->deselect();
            }
        }
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        // Sent to the focused box and not to the form, so the box has its chance to take the key
        // first, as with real typing.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), expected);
    }

    // Window keys reach the window while a text box holds the focus.
    void windowKeysPassTheTextBoxes()
    {
        // Opens the lower panel, because the second half of the test clicks into the list.
        form->SpeedButton1Click();
        QTest::mouseClick(form->Edit1, Qt::LeftButton, {}, QPoint(5, 5));
        QTRY_VERIFY(form->Edit1->hasFocus());
        form->NameStyle = 99;
        const QString name = form->Edit1->Text();
        QTest::keyClick(form->Edit1, Qt::Key_Return);
        QVERIFY(form->Edit1->Text() != name);
        QTest::mouseClick(form->Memo1->viewport(), Qt::LeftButton, {}, QPoint(20, 5));
        QTRY_VERIFY(form->Memo1->hasFocus());
        // Two steps up and one down from 20 give 21. Using both keys shows that neither is
        // swallowed by the focused list.
        QTest::keyClick(form->Memo1, Qt::Key_Plus);
        QTest::keyClick(form->Memo1, Qt::Key_Plus);
        QTest::keyClick(form->Memo1, Qt::Key_Minus);
        QCOMPARE(form->volte1->Caption(), QStringLiteral("21"));
    }

    // A key the window system hands the window counts though the toolkit
    // has not yet heard that the window is active again (on Wayland a round
    // trip after a menu or another client's window lets the keyboard go):
    // keys typed ahead are not lost.
    void keysTypedAheadOfActivation_data()
    {
        // No key here is pressed on an active form. The expected states follow from the starting
        // state 1: F11 opens everything (4), F8 opens the list (3), and Ctrl+C opens the list
        // before copying (3).
        QTest::addColumn<bool>("inName");
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("mods");
        QTest::addColumn<int>("panels");
        QTest::newRow("F11, focus on the window") << false << int(Qt::Key_F11) << Qt::KeyboardModifiers() << 4;
        QTest::newRow("F8, focus in the name") << true << int(Qt::Key_F8) << Qt::KeyboardModifiers() << 3;
        QTest::newRow("Ctrl+C, focus in the name")
            << true << int(Qt::Key_C) << Qt::KeyboardModifiers(Qt::ControlModifier) << 3;
    }
    void keysTypedAheadOfActivation()
    {
        QFETCH(bool, inName);
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, mods);
        QFETCH(int, panels);
        if (inName) {
            QTest::mouseClick(form->Edit1, Qt::LeftButton, {}, QPoint(5, 5));
            QTRY_VERIFY(form->Edit1->hasFocus());
        }
        // A second window takes the activation away, so that the toolkit regards the form as
        // inactive when the key comes.
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        // Sent to the QWindow, the key comes in as the window system would deliver it, and Qt
        // picks the receiving widget. Sending it to a widget would bypass the state under test.
        QTest::keyClick(form->windowHandle(), Qt::Key(key), mods);
        QCOMPARE(int(form->PanelState), panels);
        // The key also has to leave the form counted as the active window, not merely change the
        // panels.
        QVERIFY(form->isActiveWindow());
    }

    // The window menu's keys open the window menu while a text box holds
    // the focus, not the box's own menu, which the window system asks for
    // too when the menu key goes down.
    void menuKeysPassTheTextBoxes_data()
    {
        QTest::addColumn<bool>("inList");
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("mods");
        QTest::newRow("name, Menu") << false << int(Qt::Key_Menu) << Qt::KeyboardModifiers();
        QTest::newRow("list, Menu") << true << int(Qt::Key_Menu) << Qt::KeyboardModifiers();
        QTest::newRow("name, Shift+F10") << false << int(Qt::Key_F10) << Qt::KeyboardModifiers(Qt::ShiftModifier);
        QTest::newRow("list, Shift+F10") << true << int(Qt::Key_F10) << Qt::KeyboardModifiers(Qt::ShiftModifier);
    }
    void menuKeysPassTheTextBoxes()
    {
        QFETCH(bool, inList);
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, mods);
        form->SpeedButton1Click();
        QTest::keyClick(form.get(), Qt::Key_Return);
        // The two controls have different types, so one side is cast to QWidget * to give the
        // conditional expression a common type.
        QWidget *box = inList ? static_cast<QWidget *>(form->Memo1) : form->Edit1;
        QTest::mouseClick(inList ? form->Memo1->viewport() : box, Qt::LeftButton, {}, QPoint(20, 5));
        QTRY_VERIFY(box->hasFocus());
        // Press and release are sent apart, because the request for a context menu comes between
        // them.
        QTest::keyPress(box, Qt::Key(key), mods);
        if (key == Qt::Key_Menu) {
            // A key press sent straight to a widget does not bring the system's own menu request
            // with it, so the Menu rows send that request by hand. The Shift+F10 rows do without
            // it.
            QContextMenuEvent asked(QContextMenuEvent::Keyboard, QPoint(20, 5), box->mapToGlobal(QPoint(20, 5)), mods);
            QApplication::sendEvent(box, &asked);
        }
        // An open popup takes the keyboard, so the release goes to it if there is one and to the
        // box if not. The release must not close the menu again.
        QTest::keyRelease(QApplication::activePopupWidget() ? QApplication::activePopupWidget() : box, Qt::Key(key), mods);
        QTRY_VERIFY(QApplication::activePopupWidget());
        QCOMPARE(QApplication::activePopupWidget(), form->PopupMenu2);
        // Closes the menu so that no popup stays open when the form is destroyed.
        QTest::keyClick(form->PopupMenu2, Qt::Key_Escape);
        QTRY_VERIFY(!QApplication::activePopupWidget());
    }

    void menusOpenAtTheMouseSpots_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("mods");
        QTest::addColumn<bool>("styleMenu");
        QTest::newRow("F4") << int(Qt::Key_F4) << Qt::KeyboardModifiers() << true;
        QTest::newRow("Alt+Down") << int(Qt::Key_Down) << Qt::KeyboardModifiers(Qt::AltModifier) << true;
        QTest::newRow("Shift+F10") << int(Qt::Key_F10) << Qt::KeyboardModifiers(Qt::ShiftModifier) << false;
        QTest::newRow("Menu") << int(Qt::Key_Menu) << Qt::KeyboardModifiers() << false;
    }
    void menusOpenAtTheMouseSpots()
    {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, mods);
        QFETCH(bool, styleMenu);
        // Moves the form off the screen's origin. At (0, 0) a menu placed in window coordinates by
        // mistake would still land on the right spot.
        form->move(100, 80);
        // Where the mouse opens each menu.
        TPopupMenu *menu = styleMenu ? form->PopupMenu1 : form->PopupMenu2;
        // With the form at (100, 80) the style menu belongs at (112, 230), the lower left corner
        // of the style box, whose top is 128 and height 22. The window menu belongs at (105, 108),
        // as the icon label is 20 high.
        const QPoint spot = styleMenu
            ? QPoint(form->x() + 12, form->y() + 128 + 22)
            : QPoint(form->x() + 5, form->y() + form->Icona->height() + 8);
        QTest::keyClick(form.get(), Qt::Key(key), mods);
        QTRY_VERIFY(menu->isVisible());
        QCOMPARE(menu->pos(), spot);
        // The menu is driven by the keys as ever.
        QTest::keyClick(menu, Qt::Key_Escape);
        QTRY_VERIFY(!menu->isVisible());
        // The style in use is the first one, so a key opening starts there. Down moves to the
        // second entry and Return chooses it, which gives style 2.
        if (styleMenu) {
            QTest::keyClick(form.get(), Qt::Key(key), mods);
            QTRY_VERIFY(menu->isVisible());
            QTest::keyClick(menu, Qt::Key_Down);
            QTest::keyClick(menu, Qt::Key_Return);
            QTRY_COMPARE(form->stile1->Caption(), QStringLiteral("Nomi accentati"));
            QCOMPARE(int(form->NameStyle), 2);
            // The focus waited on the style, which screen readers then speak.
            QTRY_VERIFY(form->stile1->hasFocus());
        }
    }

    // Opened by key, the style menu starts on the style in use and the
    // arrows move from it; opened by the mouse, it starts on nothing.
    void styleMenuStartsOnTheStyleInUse_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("opener");
        QTest::addColumn<QString>("active");
        QTest::addColumn<int>("arrow");
        QTest::addColumn<int>("style");
        // The style numbers follow the menu order. From "a" Down gives 2, and from "elfi", the
        // fifth, it gives 6. From "va" Up skips the separator and reaches "umani", the ninth. With
        // nothing active, Down lands on the first entry, so 1.
        QTest::newRow("F4, first style") << "a" << "F4" << "a" << int(Qt::Key_Down) << 2;
        QTest::newRow("Alt+Down, elves") << "elfi" << "Alt+Down" << "elfi" << int(Qt::Key_Down) << 6;
        QTest::newRow("F4, inns, up past the separator") << "va" << "F4" << "va" << int(Qt::Key_Up) << 9;
        QTest::newRow("mouse, after a key opening") << "elfi" << "mouse" << "" << int(Qt::Key_Down) << 1;
    }
    void styleMenuStartsOnTheStyleInUse()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, opener);
        QFETCH(QString, active);
        QFETCH(int, arrow);
        QFETCH(int, style);
        TPopupMenu *menu = form->PopupMenu1;
        // Triggers the action without opening the menu, so the style is set while the menu has not
        // yet been shown.
        form->findChild<QAction *>(chosen)->trigger();
        if (opener == QLatin1String("mouse")) {
            // Opens and closes the menu by key first. The entry made active by that opening must
            // not still be active when the mouse opens the menu next.
            QTest::keyClick(form.get(), Qt::Key_F4);
            QTRY_VERIFY(menu->isVisible());
            QTest::keyClick(menu, Qt::Key_Escape);
            QTRY_VERIFY(!menu->isVisible());
            QTest::mouseClick(form->SpeedButton5, Qt::LeftButton);
        } else if (opener == QLatin1String("F4")) {
            QTest::keyClick(form.get(), Qt::Key_F4);
        } else {
            QTest::keyClick(form.get(), Qt::Key_Down, Qt::AltModifier);
        }
        QTRY_VERIFY(menu->isVisible());
        // An empty name in the table means that the menu has no active entry.
        QCOMPARE(menu->activeAction() ? menu->activeAction()->objectName() : QString(), active);
        QTest::keyClick(menu, Qt::Key(arrow));
        QTest::keyClick(menu, Qt::Key_Return);
        QTRY_VERIFY(!menu->isVisible());
        QCOMPARE(int(form->NameStyle), style);
    }

    void helpMinimiseClose()
    {
        SeenBox box;
        // The watcher has to be in place before F1 is pressed, because the box is expected to have
        // been seen by the time keyClick returns.
        BoxWatcher watcher(&box);
        QTest::keyClick(form.get(), Qt::Key_F1);
        QVERIFY(box.seen);
        QCOMPARE(box.title, QStringLiteral("Informazione"));
        QCOMPARE(box.text, TForm1::HelpText());
        // The help box may have taken the activation with it, so the form asks for it back and
        // waits before the next key.
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));

        QTest::keyClick(form.get(), Qt::Key_M, Qt::ControlModifier);
        QTRY_VERIFY(form->windowState() & Qt::WindowMinimized);

        // The key has to be pressed inside the event loop for quitting to end exec, so a zero
        // timer puts it off until the loop runs.
        QTimer::singleShot(0, form.get(), [this] { QTest::keyClick(form.get(), Qt::Key_Q, Qt::ControlModifier); });
        // Keeps the test from hanging: if Ctrl+Q does not end the loop, this does so after five
        // seconds with 99, and the comparison with 0 fails.
        QTimer::singleShot(5000, [] { QCoreApplication::exit(99); });
        QCOMPARE(QCoreApplication::exec(), 0);
    }

    // One step per notch over the count box and its arrows; nowhere else.
    void wheel_data()
    {
        // The point is relative to the control named in the first column, or to the form itself
        // where that is "Form1".
        QTest::addColumn<QString>("over");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QList<int>>("deltas");
        QTest::addColumn<int>("count");
        QTest::newRow("count, one notch up") << "volte1" << QPoint(5, 5) << QList<int>{120} << 21;
        QTest::newRow("count, three down") << "volte1" << QPoint(5, 5) << QList<int>{-120, -120, -120} << 17;
        // (13, 81) is just inside the box's frame, which starts at (12, 80), but outside the label
        // within it, which starts at (14, 85). The whole box has to count, not just the number.
        QTest::newRow("box edge") << "Form1" << QPoint(13, 81) << QList<int>{120} << 21;
        // The sign of the turn decides, not the arrow under the pointer: a turn down over the up
        // arrow still lowers the count to 19.
        QTest::newRow("up arrow") << "Button_su1" << QPoint(5, 5) << QList<int>{-120} << 19;
        // Parts of a notch add up: 40 + 40 + 40 makes 120, one step. In the next row 80 - 80 + 80
        // never reaches 120, so the count stays 20.
        QTest::newRow("fine wheel, three thirds") << "volte1" << QPoint(5, 5) << QList<int>{40, 40, 40} << 21;
        QTest::newRow("fine wheel, turned back") << "volte1" << QPoint(5, 5) << QList<int>{80, -80, 80} << 20;
        QTest::newRow("elsewhere") << "Form1" << QPoint(200, 150) << QList<int>{120} << 20;
    }
    void wheel()
    {
        QFETCH(QString, over);
        QFETCH(QPoint, at);
        QFETCH(QList<int>, deltas);
        QFETCH(int, count);
        // findChild searches descendants only, so the form has to be picked separately.
        QWidget *target = over == QLatin1String("Form1") ? form.get() : form->findChild<QWidget *>(over);
        QVERIFY(target);
        // The form takes the wheel that its controls pass on.
        for (int delta : deltas)
            wheelAt(form.get(), target->mapTo(form.get(), at), delta);
        QCOMPARE(form->volte1->Caption(), QString::number(count));
    }

    // The mouse keeps its ways: a click moves no focus and says nothing.
    void clicksMoveNoFocus()
    {
        // Taken before the clicks and compared by pointer at the end, so it also holds when no
        // widget has the focus.
        QWidget *before = QApplication::focusWidget();
        QTest::mouseClick(form->SpeedButton4, Qt::LeftButton);
        QTest::mouseClick(form->Button_su1, Qt::LeftButton);
        QTest::mouseClick(form->SpeedButton1, Qt::LeftButton);
        QTest::mouseClick(form->SpeedButton3, Qt::LeftButton);
        // The four clicks make the names, raise the count from 20 to 21, open the list (state 3)
        // and then the side (state 4). Checking these results shows that the clicks really landed.
        QCOMPARE(form->volte1->Caption(), QStringLiteral("21"));
        QCOMPARE(int(form->PanelState), 4);
        QCOMPARE(QApplication::focusWidget(), before);
        QVERIFY(!form->findChild<QWidget *>(QStringLiteral("Annuncio")));
    }
};

// The moc output is included right after this because a Q_OBJECT class declared in a .cpp file has
// no header from which moc's code could be built separately.
ORVALDI_TEST_MAIN(TestKeyboard)
#include "test_keyboard.moc"
