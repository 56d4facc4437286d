// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#include "test_main.h"
#include "form_fixture.h"

#include "accessibility.h"
#include "box_watcher.h"
#include "controls/tedit.h"
#include "controls/timage.h"
#include "controls/tlabel.h"
#include "controls/tmemo.h"
#include "controls/tpopupmenu.h"
#include "controls/tspeedbutton.h"
#include "main_form.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QTest>

namespace {

// Gives null when Qt has no accessible interface for the object. The interface belongs to Qt's own
// cache, so callers here keep the bare pointer and must not delete it.
QAccessibleInterface *accessible(QObject *o) { return QAccessible::queryAccessibleInterface(o); }

// Walks the direct children of the window as the accessibility tree lists them. A child is kept
// when its invisible flag differs from `showing`: true collects the children that can be seen,
// false those that are listed but flagged invisible. Joining the two results therefore gives every
// child that has an interface, whatever its state.
QStringList offeredNames(QAccessibleInterface *window, bool showing)
{
    QStringList names;
    for (int i = 0; i < window->childCount(); ++i) {
        QAccessibleInterface *child = window->child(i);
        if (child && child->state().invisible != showing)
            names << child->object()->objectName();
    }
    // Sorted so that callers compare contents and do not depend on the order of the children in
    // the tree.
    names.sort();
    return names;
}

} // namespace

// Each test function, and each data row, runs on its own form: `init` builds it and `cleanup`
// destroys it. A test may thus change the panel state, the count or the style without putting them
// back.
class TestAccessibility : public QObject {
    Q_OBJECT
    std::unique_ptr<TForm1> form;

private slots:
    void init()
    {
        // State 4 has both extra panels open, so a test that sets no state of its own finds the
        // controls of all panels showing. Writing `PanelState` only changes the field;
        // `ApplyWindowRegion` has to follow, here and wherever else a test sets it.
        form = MakeForm(0.6);
        form->PanelState = 4;
        form->ApplyWindowRegion();
        form->show();
    }
    // Qt Test calls this even after a failed check, so a failing row does not leave its window
    // open beside the next one.
    void cleanup() { form.reset(); }

    void controlNames_data()
    {
        // The object name of the control serves both as the row's tag and as the key that
        // `controlNames` looks it up by, so each name can appear only once. The expected names are
        // read as UTF-8 because of the degree sign in "N° nomi".
        QTest::addColumn<QString>("control");
        QTest::addColumn<QAccessible::Role>("role");
        QTest::addColumn<QString>("name");
        const auto row = [](const char *c, QAccessible::Role r, const char *n) {
            QTest::newRow(c) << QString::fromLatin1(c) << r << QString::fromUtf8(n);
        };
        row("SpeedButton4", QAccessible::Button, "Nome Random");
        row("SpeedButton1", QAccessible::Button, "Apre/Chiude la finestra sottostante");
        row("SpeedButton3", QAccessible::Button, "Apre/Chiude la finestra a fianco");
        row("SpeedButton5", QAccessible::Button, "Apre il menu di scelta dello stile");
        row("Button_su1", QAccessible::Button, "Aumenta di uno il numero di nomi nella lista");
        row("Button_giu1", QAccessible::Button, "Diminuisce di uno il numero di nomi nella lista");
        row("SpeedButton6", QAccessible::Button, "Copia in clipboard");
        row("SpeedButton2", QAccessible::Button, "Taglia in clipboard");
        row("SpeedButton7", QAccessible::Button, "Salva con nome");
        row("SpeedButton8", QAccessible::Button, "Stampa");
        row("iconsa1", QAccessible::Button, "Aiuto");
        row("iconsa2", QAccessible::Button, "Minimizza");
        row("iconsa3", QAccessible::Button, "Apre/Chiude tutte le finestre");
        row("iconsa4", QAccessible::Button, "Chiudi");
        row("Icona", QAccessible::Button, "Menu della finestra");
        row("stile1", QAccessible::StaticText, "Nomi generici");
        row("volte1", QAccessible::SpinBox, "N° nomi");
        // The same name as `volte1` on purpose: this label names the count, and `countIsASpinBox`
        // checks the relation between the two.
        row("Label2", QAccessible::StaticText, "N° nomi");
        row("Memo1", QAccessible::EditableText, "Lista dei nomi");
    }
    void controlNames()
    {
        QFETCH(QString, control);
        QFETCH(QAccessible::Role, role);
        QFETCH(QString, name);
        // `findChild` searches by object name through all levels below the form, so a renamed
        // control fails at the next line and not with a null pointer further on.
        QObject *o = form->findChild<QObject *>(control);
        QVERIFY(o);
        QAccessibleInterface *iface = accessible(o);
        QVERIFY(iface);
        QCOMPARE(iface->role(), role);
        QCOMPARE(iface->text(QAccessible::Name), name);
    }

    // Everything a screen reader can reach on the window has a name.
    void everyVisibleControlIsNamed()
    {
        QAccessibleInterface *window = accessible(form.get());
        QVERIFY(window);
        QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Orvaldi"));
        int reached = 0;
        // Looks at direct children only. Those without an interface or flagged invisible are
        // skipped and not counted.
        for (int i = 0; i < window->childCount(); ++i) {
            QAccessibleInterface *child = window->child(i);
            if (!child || child->state().invisible)
                continue;
            ++reached;
            QVERIFY2(!child->text(QAccessible::Name).isEmpty(),
                     qPrintable(child->object()->objectName()));
        }
        // Keeps the loop from passing because it visited too little. With all panels open the
        // number is the 16 names of the main part plus 5 of the side and 5 of the lower panel, as
        // listed in `treeOfEachPanelState`. A new control that screen readers can reach changes
        // this number and the one in that test.
        QCOMPARE(reached, 26);
    }

    void nameFieldFollowsEachPress()
    {
        // The same interface is kept across the press, so the second reading shows that its value
        // follows `Edit1` and is not fixed when the interface is created.
        QAccessibleInterface *field = accessible(form->Edit1);
        QVERIFY(field);
        QCOMPARE(field->text(QAccessible::Name), QStringLiteral("Nome"));
        const QString before = field->text(QAccessible::Value);
        QCOMPARE(before, form->Edit1->Text());
        form->NameStyle = 99;
        QTest::mouseClick(form->SpeedButton4, Qt::LeftButton);
        const QString after = field->text(QAccessible::Value);
        QCOMPARE(after, form->Edit1->Text());
        // Without this, a press that left the old name in place would satisfy both comparisons
        // above.
        QVERIFY(after != before);
    }

    void theWindowIsAFrame()
    {
        QAccessibleInterface *window = accessible(form.get());
        QCOMPARE(window->role(), QAccessible::Window);
        QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Orvaldi"));
    }

    // In each panel state, what is offered and shows; decoration and the
    // stores are never offered; the panel commands say what is open.
    void treeOfEachPanelState_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QStringList>("extra");
        QTest::addColumn<QList<bool>>("expanded");
        const QStringList lower{"Memo1", "SpeedButton2", "SpeedButton6", "SpeedButton7", "SpeedButton8"};
        const QStringList side{"Label4", "Label5", "Label6", "SpeedButton10", "SpeedButton9"};
        // The three flags stand for `SpeedButton1`, `SpeedButton3` and `iconsa3`, in the order of
        // the `commands` array below. The first follows the lower panel, the second the side
        // panel, and the third is true only when both are open.
        QTest::newRow("1 main") << 1 << QStringList() << QList<bool>{false, false, false};
        QTest::newRow("2 main+side") << 2 << side << QList<bool>{false, true, false};
        QTest::newRow("3 main+lower") << 3 << lower << QList<bool>{true, false, false};
        QTest::newRow("4 all") << 4 << (side + lower) << QList<bool>{true, true, true};
    }
    void treeOfEachPanelState()
    {
        QFETCH(int, state);
        QFETCH(QStringList, extra);
        QFETCH(QList<bool>, expanded);
        form->PanelState = std::uint16_t(state);
        form->ApplyWindowRegion();
        // The 16 controls offered in every state. The row's `extra` names are added to them.
        QStringList main{"Button_giu1", "Button_su1", "Edit1", "Icona", "Label2", "Label3",
                         "SpeedButton1", "SpeedButton3", "SpeedButton4", "SpeedButton5",
                         "iconsa1", "iconsa2", "iconsa3", "iconsa4", "stile1", "volte1"};
        QStringList showing = main + extra;
        // `offeredNames` returns a sorted list, but two joined lists are not in order: in state 3
        // "Memo1" comes after "volte1" until this sort moves it up.
        showing.sort();
        QAccessibleInterface *window = accessible(form.get());
        QCOMPARE(offeredNames(window, true), showing);
        // A closed panel's controls stay in the tree and are only flagged invisible, so the total
        // is the same in each row: state 1 has 16 showing and 10 invisible, state 4 has 26 and
        // none.
        const QStringList all = offeredNames(window, true) + offeredNames(window, false);
        QCOMPARE(all.size(), 26);
        // Checked against both lists, so these objects must be absent from the tree altogether;
        // being flagged invisible is not enough.
        for (const char *name : {"Image1", "Image6", "Bevel1", "Bevel2", "barra", "Label1", "Label7",
                                 "Label8", "passa", "Img1", "Image2"})
            QVERIFY2(!all.contains(QLatin1String(name)), name);
        // The order must match the flags in the data rows.
        const QObject *commands[] = {form->SpeedButton1, form->SpeedButton3, form->iconsa3};
        for (int i = 0; i < 3; ++i) {
            const QAccessible::State s = accessible(const_cast<QObject *>(commands[i]))->state();
            QVERIFY(s.expandable);
            QCOMPARE(bool(s.expanded), expanded[i]);
            // `expanded` and `collapsed` are separate bits, so both are checked: a control that
            // set neither, or both, would otherwise pass in some of the rows.
            QCOMPARE(bool(s.collapsed), !expanded[i]);
        }
    }

    // Each action does what a click does; the result a screen reader
    // should hear has the focus, or is spoken through a notification.
    void actions_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("action");
        const auto row = [](const char *c, const QString &a) { QTest::newRow(c) << QString::fromLatin1(c) << a; };
        row("SpeedButton4", QAccessibleActionInterface::pressAction());
        row("Button_su1", QAccessibleActionInterface::pressAction());
        row("Button_giu1", QAccessibleActionInterface::pressAction());
        // The one row that does not press: a count is raised with the increase action, and it must
        // reach the same 21 as pressing `Button_su1`.
        row("volte1", QAccessibleActionInterface::increaseAction());
        row("SpeedButton1", QAccessibleActionInterface::pressAction());
        row("SpeedButton3", QAccessibleActionInterface::pressAction());
        row("iconsa3", QAccessibleActionInterface::pressAction());
        row("iconsa2", QAccessibleActionInterface::pressAction());
        row("iconsa1", QAccessibleActionInterface::pressAction());
        row("Icona", QAccessibleActionInterface::pressAction());
        row("SpeedButton5", QAccessibleActionInterface::pressAction());
        row("SpeedButton6", QAccessibleActionInterface::pressAction());
    }
    void actions()
    {
        QFETCH(QString, control);
        QFETCH(QString, action);
        // `init` leaves all panels open; starting from state 1 makes each panel command open
        // something. `SpeedButton1` then leads to 3, `SpeedButton3` to 2 and `iconsa3` to 4.
        form->PanelState = 1;
        form->ApplyWindowRegion();
        form->NameStyle = 99;
        form->activateWindow();
        // The checks on `hasFocus` below can only succeed in an active window.
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QObject *o = form->findChild<QObject *>(control);
        QAccessibleActionInterface *actions = accessible(o)->actionInterface();
        QVERIFY(actions);
        // Asked for before it is used, so that an action the control does not offer fails here and
        // not later as a missing effect.
        QVERIFY(actions->actionNames().contains(action));
        const QString name = form->Edit1->Text();
        SeenBox box;
        std::unique_ptr<BoxWatcher> watcher;
        // Set up before the action, so that it is already watching when the help box opens. `box`
        // is declared before `watcher` and so outlives it, which keeps the pointer handed to the
        // watcher valid to its end.
        if (control == QLatin1String("iconsa1"))
            watcher = std::make_unique<BoxWatcher>(&box);
        // The copy needs a list to copy, so one is made first. The clipboard gets a different
        // text, so that an action that copies nothing cannot pass on what was there before.
        if (control == QLatin1String("SpeedButton6")) {
            form->SpeedButton4Click();
            QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        }
        // The branches below mostly wait with `QTRY_` checks, so an effect may come after this
        // call has returned.
        actions->doAction(action);

        if (control == QLatin1String("SpeedButton4")) {
            QTRY_VERIFY(form->Edit1->Text() != name);
            // The announcer is found only after the name has changed. It must be visible and carry
            // the new name, yet stay out of the children the window offers, or it would upset the
            // count of 26.
            QWidget *announcer = form->findChild<QWidget *>(QStringLiteral("Annuncio"));
            QVERIFY(announcer && announcer->isVisible());
            QAccessibleInterface *note = accessible(announcer);
            QCOMPARE(note->role(), QAccessible::Notification);
            QCOMPARE(note->text(QAccessible::Name), QStringLiteral("Nome: ") + form->Edit1->Text());
            QVERIFY(!offeredNames(accessible(form.get()), true).contains(QStringLiteral("Annuncio")));
        } else if (control == QLatin1String("Button_su1") || control == QLatin1String("volte1")) {
            // A new form counts 20 names, so one step up gives 21, by the button or by the spin
            // box's own action. The focus is asked for only after the button, which has to pass it
            // on to the count so that the new value is heard.
            QTRY_COMPARE(form->volte1->Caption(), QStringLiteral("21"));
            if (control == QLatin1String("Button_su1"))
                QVERIFY(form->volte1->hasFocus());
        } else if (control == QLatin1String("Button_giu1")) {
            // One step down from the starting 20, with the focus moved to the count as for the
            // other button.
            QTRY_COMPARE(form->volte1->Caption(), QStringLiteral("19"));
            QVERIFY(form->volte1->hasFocus());
        } else if (control == QLatin1String("SpeedButton1")) {
            QTRY_COMPARE(int(form->PanelState), 3);
        } else if (control == QLatin1String("SpeedButton3")) {
            QTRY_COMPARE(int(form->PanelState), 2);
        } else if (control == QLatin1String("iconsa3")) {
            QTRY_COMPARE(int(form->PanelState), 4);
            // `passa` holds the raised picture of a caption button while it is pressed, so equal
            // pictures mean that the action did not leave the icon looking pressed.
            QCOMPARE(form->iconsa3->Picture(), form->passa->Picture());
        } else if (control == QLatin1String("iconsa2")) {
            QTRY_VERIFY(form->windowState() & Qt::WindowMinimized);
        } else if (control == QLatin1String("iconsa1")) {
            QTRY_VERIFY(box.seen);
            QCOMPARE(box.text, TForm1::HelpText());
        } else if (control == QLatin1String("Icona")) {
            QTRY_VERIFY(form->PopupMenu2->isVisible());
            form->PopupMenu2->close();
        } else if (control == QLatin1String("SpeedButton5")) {
            QTRY_VERIFY(form->PopupMenu1->isVisible());
            form->PopupMenu1->close();
            // The focus comes back to the style, to be spoken.
            QTRY_VERIFY(form->stile1->hasFocus());
        } else if (control == QLatin1String("SpeedButton6")) {
            // The expected text is read from `Memo1` itself, line ends included, so the copy must
            // match it exactly.
            QTRY_COMPARE(QGuiApplication::clipboard()->text(), form->Memo1->Text());
        }
    }

    // The count is a spin box: its value, its bounds, its label; the style
    // label is named by the style. (The offscreen platform has no bridge,
    // so the events are seen by the real-window test and the screen reader.)
    void countIsASpinBox()
    {
        QAccessibleInterface *spin = accessible(form->volte1);
        QAccessibleValueInterface *value = spin->valueInterface();
        QVERIFY(value);
        QCOMPARE(value->currentValue().toInt(), 20);
        QCOMPARE(value->minimumValue().toInt(), 0);
        // The largest signed 32-bit number. It is read as 64 bits, so a bigger bound would show up
        // as different and not be cut down.
        QCOMPARE(value->maximumValue().toLongLong(), 2147483647LL);
        // Each relation is a pair of interface and relation flags, so `labels.first().first` below
        // is the interface of the only label.
        const auto labels = spin->relations(QAccessible::Label);
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels.first().first->object(), form->Label2);

        form->Button_su1Click();
        // `value` was fetched before the click, so 21 here means that the interface reads the
        // count afresh each time.
        QCOMPARE(value->currentValue().toInt(), 21);
        // A value below the minimum is brought up to it: -5 ends as 0, and the visible caption
        // shows that too.
        value->setCurrentValue(-5);
        QCOMPARE(form->volte1->Caption(), QStringLiteral("0"));
        form->dClick();
        // In a new form `controlNames` finds "Nomi generici" on this same label, so its name has
        // to change with the style.
        QCOMPARE(accessible(form->stile1)->text(QAccessible::Name), QStringLiteral("Nomi per nani (femmine)"));
    }

    // Read-only means read-only: no editing interface, and no way through
    // the text either.
    void textBoxesAreReadOnly_data()
    {
        QTest::addColumn<QString>("control");
        QTest::newRow("name") << "Edit1";
        QTest::newRow("list") << "Memo1";
    }
    void textBoxesAreReadOnly()
    {
        QFETCH(QString, control);
        // Fills both boxes, because the checks below mean nothing on an empty text.
        form->SpeedButton4Click();
        QWidget *box = form->findChild<QWidget *>(control);
        QAccessibleInterface *iface = accessible(box);
        const QString before = iface->textInterface()->text(0, iface->textInterface()->characterCount());
        QVERIFY(!before.isEmpty());
        // Read-only is told in two ways, by the missing interface and by the state flags, and both
        // must agree.
        QVERIFY(!iface->editableTextInterface());
        QVERIFY(iface->state().readOnly);
        QVERIFY(!iface->state().editable);
        // Neither call may change the text. Value is the usual way to write into a field, and Name
        // is tried in case it leads to the same place.
        iface->setText(QAccessible::Value, QStringLiteral("XYZ"));
        iface->setText(QAccessible::Name, QStringLiteral("XYZ"));
        QCOMPARE(iface->textInterface()->text(0, iface->textInterface()->characterCount()), before);
        // The caret and selections still work, for reading.
        iface->textInterface()->setSelection(0, 0, 3);
        // Start at -1 so that a `selection` that writes nothing fails the comparisons with 0 and
        // 3.
        int start = -1, end = -1;
        iface->textInterface()->selection(0, &start, &end);
        QCOMPARE(start, 0);
        QCOMPARE(end, 3);
        QCOMPARE(iface->textInterface()->text(0, 3), before.left(3));
    }

    // An item described by its hint tells screen readers all that Qt's own
    // item tells them, beside a twin item in a twin menu, and its hint.
    void hintedMenuItemIsQtsOwnWithItsHint_data()
    {
        // The captions cover the ampersand rules of menus: "&&" stands for a plain "&", while a
        // single "&" marks the access letter. `open` decides whether the menus are popped up,
        // which changes the states and the window reported for an item.
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<bool>("open");
        QTest::newRow("disabled, menu closed") << "rotto" << false << false << false;
        QTest::newRow("disabled, menu open") << "Sale && pepe" << false << false << true;
        QTest::newRow("enabled, access letter, active") << "&Nuovo && vecchio" << true << false << true;
        QTest::newRow("checked, active") << "spunta" << true << true << true;
    }
    void hintedMenuItemIsQtsOwnWithItsHint()
    {
        QFETCH(QString, caption);
        QFETCH(bool, enabled);
        QFETCH(bool, checked);
        QFETCH(bool, open);
        const QString hint = QStringLiteral("rotto.txt:2:4: errore: la lista \"manca\" non esiste");
        QMenu ours(form.get()), twin(form.get());
        int pressed = 0;
        QAction *items[2] = {};
        // Both menus are built by the same steps, and `DescribeByHint` on the first one's item is
        // the only difference. Both items carry the hint as their tool tip, so the twin shows what
        // Qt makes of a tool tip alone: an empty description.
        for (QMenu *menu : {&ours, &twin}) {
            // Puts the tested item at index 1, so the index check below cannot pass on a default
            // of 0.
            menu->addAction(QStringLiteral("Prima"));
            auto *item = new QAction(caption, menu);
            item->setEnabled(enabled);
            item->setCheckable(checked);
            item->setChecked(checked);
            item->setToolTip(hint);
            if (menu == &ours)
                DescribeByHint(item);
            menu->addAction(item);
            connect(item, &QAction::triggered, this, [&pressed] { ++pressed; });
            // The comparison gives 0 for `ours` and 1 for `twin`.
            items[menu == &twin] = item;
            if (open) {
                menu->popup(QPoint(40, 40));
                QVERIFY(QTest::qWaitForWindowExposed(menu));
                // Makes the item the current one, so that the focus and hot-tracking flags are
                // compared in that state as well.
                menu->setActiveAction(item);
            }
        }
        QAccessibleInterface *mine = accessible(&ours)->child(1);
        QAccessibleInterface *qts = accessible(&twin)->child(1);
        QCOMPARE(mine->object(), items[0]);
        QCOMPARE(qts->object(), items[1]);
        QCOMPARE(mine->text(QAccessible::Description), hint);
        QCOMPARE(qts->text(QAccessible::Description), QString());

        QCOMPARE(mine->role(), qts->role());
        // Description is left out because it is the one text in which the two must differ.
        for (QAccessible::Text t : {QAccessible::Name, QAccessible::Accelerator, QAccessible::Value, QAccessible::Help})
            QCOMPARE(mine->text(t), qts->text(t));
        // Turns the flags into a list, so a failed comparison tells the index of the one that
        // differs. Only these eight are compared; a flag added to the check must be added here.
        const auto flags = [](QAccessible::State s) {
            return QList<bool>{bool(s.invisible), bool(s.focused), bool(s.hotTracked), bool(s.disabled),
                               bool(s.checked), bool(s.checkable), bool(s.focusable), bool(s.selectable)};
        };
        QCOMPARE(flags(mine->state()), flags(qts->state()));
        QCOMPARE(mine->parent()->object(), &ours);
        QCOMPARE(mine->parent()->indexOfChild(mine), 1);
        QCOMPARE(mine->childCount(), qts->childCount());
        // Accessible rectangles are in screen coordinates. Taking away each menu's own position
        // leaves the place inside the menu, which must match wherever the two menus were put.
        QCOMPARE(mine->rect().translated(-ours.pos()), qts->rect().translated(-twin.pos()));
        // An open menu has a window of its own; an item of a closed one answers with the window of
        // the form, the menu's parent.
        QCOMPARE(mine->window(), open ? ours.windowHandle() : form->windowHandle());
        QCOMPARE(qts->window(), open ? twin.windowHandle() : form->windowHandle());
        QAccessibleActionInterface *press = mine->actionInterface();
        QVERIFY(press);
        QCOMPARE(press->actionNames(), qts->actionInterface()->actionNames());
        press->doAction(QAccessibleActionInterface::pressAction());
        qts->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // Both items add to the same counter: one press each makes 2 when enabled, and a disabled
        // action does not trigger, so it stays 0.
        QCOMPARE(pressed, enabled ? 2 : 0);
    }

    void listIsReadable()
    {
        QTest::mouseClick(form->SpeedButton4, Qt::LeftButton);
        QAccessibleInterface *list = accessible(form->Memo1);
        QVERIFY(list && list->textInterface());
        QAccessibleTextInterface *text = list->textInterface();
        const QString all = text->text(0, text->characterCount());
        // The memo's text ends its lines with CR LF, so the split leaves an empty last piece,
        // which is dropped to get 20 names. Looking for each line separately leaves the line ends
        // of the accessible text out of the check.
        const QStringList lines = form->Memo1->Text().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 20);
        for (const QString &line : lines)
            QVERIFY(all.contains(line));
    }
};

ORVALDI_TEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
