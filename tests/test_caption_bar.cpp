// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#include "test_main.h"
#include "box_watcher.h"
#include "form_fixture.h"

#include "about.h"
#include "application.h"
#include "controls/timage.h"
#include "controls/tlabel.h"
#include "controls/tmemo.h"
#include "controls/tpopupmenu.h"
#include "main_form.h"

#include <QAbstractEventDispatcher>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace {

// Differs from the fixture's `MakeForm` only by the first letter: it calls it, puts the window at
// a known place and shows it. The caller owns the form, so it goes away at the end of the test.
std::unique_ptr<TForm1> makeForm()
{
    auto form = MakeForm(0.5);
    form->move(40, 30);
    form->show();
    return form;
}

// Returns the image by value, so one taken before a press stays as it was when the icon changes,
// and comparing two of them compares their contents.
QImage pictureOf(const TImage *image) { return image->Picture(); }

// Runs the application's event loop until something ends it (or a time-out
// ends it with 99), and says with what code it ended. Both timers die with
// the call: a guard left armed would end a later test's loop.
int runUntilQuit(const std::function<void()> &action)
{
    // The action runs from a zero timer because a request to quit made before `exec` starts would
    // be lost. This way it comes once the loop is running.
    QTimer start;
    start.setSingleShot(true);
    QObject::connect(&start, &QTimer::timeout, action);
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    start.start(0);
    // After five seconds the loop ends with 99, which callers tell apart from the 0 of a normal
    // end.
    guard.start(5000);
    return QCoreApplication::exec();
}

} // namespace

class TestCaptionBar : public QObject {
    Q_OBJECT
private slots:
    // The forms are local to the tests and already gone here; this closes whatever other window is
    // still open before the next test.
    void cleanup() { QApplication::closeAllWindows(); }

    // Press shows the pressed picture and keeps the raised one in passa;
    // release, with either button and wherever, puts it back and acts.
    void pressReleaseCycle_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<bool>("releaseOutside");
        // Four icons, two buttons and two places of release make 16 rows.
        for (int i = 1; i <= 4; ++i)
            for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton})
                for (bool outside : {false, true})
                    QTest::newRow(qPrintable(QStringLiteral("iconsa%1 %2 %3").arg(i)
                                                 .arg(b == Qt::LeftButton ? "left" : "right")
                                                 .arg(outside ? "released outside" : "released inside")))
                        << i << b << outside;
    }
    void pressReleaseCycle()
    {
        QFETCH(int, index);
        QFETCH(Qt::MouseButton, button);
        QFETCH(bool, releaseOutside);
        auto form = makeForm();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        // The two arrays run in parallel: each icon and its pressed picture share a position, and
        // `index` counts from 1.
        TImage *icons[] = {form->iconsa1, form->iconsa2, form->iconsa3, form->iconsa4};
        TImage *pressedPictures[] = {form->Img1, form->Img2, form->Img3, form->Img4};
        TImage *icon = icons[index - 1];
        // Must be taken before the press, which replaces the icon's picture.
        const QImage raised = pictureOf(icon);

        QTest::mousePress(icon, button, {}, QPoint(8, 7));
        QCOMPARE(pictureOf(icon), pictureOf(pressedPictures[index - 1]));
        QCOMPARE(pictureOf(form->passa), raised);
        // Makes sure that the two pictures really differ; otherwise the check after the release
        // would prove nothing.
        QVERIFY(pictureOf(icon) != raised);

        // In the icon's own coordinates, so a negative x is outside it on the left.
        const QPoint releaseAt = releaseOutside ? QPoint(-60, 90) : QPoint(8, 7);
        SeenBox box;
        std::unique_ptr<BoxWatcher> watcher;
        if (index == 1)
            watcher = std::make_unique<BoxWatcher>(&box);
        const auto release = [&] { QTest::mouseRelease(icon, button, {}, releaseAt); };
        // The last icon ends the program, so its release has to happen inside a running event
        // loop. A release that did not quit would give 99 here.
        if (index == 4) {
            QCOMPARE(runUntilQuit(release), 0);
        } else {
            release();
        }
        // The form is still held by its pointer after the loop has ended, so the picture can be
        // checked for the closing icon too.
        QCOMPARE(pictureOf(icon), raised);
        // Each icon's own effect; the fourth was already checked through the exit code.
        switch (index) {
        case 1: QVERIFY(box.seen); break;
        case 2: QVERIFY(form->windowState() & Qt::WindowMinimized); break;
        case 3: QCOMPARE(form->PanelState, std::uint16_t(4)); break;
        default: break;
        }
    }

    void helpMessage()
    {
        // The neighbouring literals join into one string before the `+` adds the 38 spaces and the
        // name, so the last line is the indented signature. The text is static and is compared
        // without any form.
        const QByteArray expected =
            "Se avete bisogno di aiuto con questo programma ,\r\n"
            "inviate un messaggio all'indirizzo di e-mail indicato\r\n"
            "sul pannello di destra.\r\n"
            "Grazie di aver scelto \"Orvaldi\",\r\n"
            + QByteArray(38, ' ') + QByteArray(orvaldi::about::MakerName);
        QCOMPARE(TForm1::HelpText().toUtf8(), expected);

        auto form = makeForm();
        SeenBox box;
        // Watches from before the press, since the box opens during the release.
        BoxWatcher watcher(&box);
        QTest::mousePress(form->iconsa1, Qt::LeftButton);
        QTest::mouseRelease(form->iconsa1, Qt::LeftButton);
        QVERIFY(box.seen);
        QCOMPARE(box.title, QStringLiteral("Informazione"));
        QCOMPARE(box.icon, QMessageBox::Information);
        QCOMPARE(box.text, TForm1::HelpText());
        QCOMPARE(box.buttons, QStringList{QStringLiteral("&OK")});
    }

    void windowMenuOpensBelowIcon()
    {
        auto form = makeForm();
        form->move(123, 77);
        QTest::mouseClick(form->Icona, Qt::LeftButton);
        QTRY_VERIFY(form->PopupMenu2->isVisible());
        // Follows the window's place at the time of the click, not the one `makeForm` gave it:
        // from 123, 77 the menu opens at 128, 105.
        QCOMPARE(form->PopupMenu2->pos(), QPoint(123 + 5, 77 + 28));
        form->PopupMenu2->close();
    }

    void windowMenuEffects()
    {
        auto form = makeForm();
        // The same command works both ways: the first trigger opens all panels, the second goes
        // back to the main one alone.
        form->Ripristina1->trigger();
        QCOMPARE(form->PanelState, std::uint16_t(4));
        form->Ripristina1->trigger();
        QCOMPARE(form->PanelState, std::uint16_t(1));

        QVERIFY(!form->suono1->isChecked());
        form->suono1->trigger();
        QVERIFY(form->suono1->isChecked());
        form->suono1->trigger();
        QVERIFY(!form->suono1->isChecked());
        // Calling the handler directly flips the mark as well, so the flip is the handler's work.
        // If the action also toggled itself, one trigger would flip the mark twice and leave it
        // unchanged.
        form->suono1Click();
        QVERIFY(form->suono1->isChecked());

        form->Riduciaicona1->trigger();
        QVERIFY(form->windowState() & Qt::WindowMinimized);

        // Kept for last, because it ends the application's loop.
        QCOMPARE(runUntilQuit([&] { form->Chiudi1->trigger(); }), 0);
    }

    void doubleClickOnIconEnds()
    {
        auto form = makeForm();
        QCOMPARE(runUntilQuit([&] { QTest::mouseDClick(form->Icona, Qt::LeftButton); }), 0);
    }

    // The first click opens the menu; the second lands on it and still
    // reaches the icon as a double click.
    void doubleClickThroughOpenMenuEnds()
    {
        auto form = makeForm();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QTest::mouseClick(form->Icona, Qt::LeftButton, {}, QPoint(10, 10));
        QTRY_VERIFY(form->PopupMenu2->isVisible());
        const int code = runUntilQuit([&] {
            // While a menu is open the press goes to it and not to the icon, so the icon's spot is
            // turned into the menu's coordinates. Both presses thus fall on the same point of the
            // screen.
            const QPoint onIcon = form->PopupMenu2->mapFromGlobal(form->Icona->mapToGlobal(QPoint(10, 10)));
            QTest::mousePress(form->PopupMenu2, Qt::LeftButton, {}, onIcon);
        });
        QCOMPARE(code, 0);
    }

    void inactiveBar()
    {
        auto form = makeForm();
        QVERIFY(form->barra->isHidden());
        // The handlers are first called directly, then the same changes are brought about by real
        // activation of windows.
        form->FormDeactivate();
        QVERIFY(!form->barra->isHidden());
        form->FormActivate();
        QVERIFY(form->barra->isHidden());

        // Window events alone move the bar, both ways.
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QTRY_VERIFY_WITH_TIMEOUT(form->barra->isHidden(), 200);
        // A second window takes the activation away from the form; as a local object it lasts
        // until the test ends.
        QWidget other;
        other.resize(50, 50);
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QTRY_VERIFY_WITH_TIMEOUT(!form->barra->isHidden(), 200);
        // Caption buttons stay above the grey bar.
        QCOMPARE(form->childAt(282, 12), form->iconsa3);
        // `childAt` returns the topmost visible child at a point. The bar is showing at this
        // moment, so it would be returned if it lay above the icons.
        QCOMPARE(form->childAt(10, 10), form->Icona);
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QTRY_VERIFY_WITH_TIMEOUT(form->barra->isHidden(), 200);
    }

    // The window system may hand the focus back while a menu is open: on
    // Wayland a round trip after a box closes, so a quick click on the style
    // arrow, or a right click on the list, opens a menu first. The widgets
    // hear nothing of it then; once the menu is gone the window is the
    // active one, and its bar blue, whichever menu it was.
    void focusBackWhileAMenuIsOpen_data()
    {
        QTest::addColumn<bool>("listsOwn");
        QTest::newRow("the style menu") << false;
        QTest::newRow("the list's own menu") << true;
    }
    void focusBackWhileAMenuIsOpen()
    {
        QFETCH(bool, listsOwn);
        auto form = makeForm();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QWidget box;
        box.resize(50, 50);
        box.show();
        box.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&box));
        QTRY_VERIFY(!form->barra->isHidden());
        std::unique_ptr<QMenu> own;
        QMenu *menu = form->PopupMenu1;
        if (listsOwn) {
            own.reset(form->Memo1->createStandardContextMenu());
            menu = own.get();
        }
        menu->popup(form->mapToGlobal(QPoint(90, 313)));
        QTRY_VERIFY(menu->isVisible());
        box.hide();
        form->windowHandle()->requestActivate();
        QTRY_COMPARE(QGuiApplication::focusWindow(), form->windowHandle());
        QVERIFY(QApplication::activeWindow() != form.get());
        menu->close();
        QTRY_COMPARE(QApplication::activeWindow(), form.get());
        QTRY_VERIFY(form->barra->isHidden());
    }

    // Once shown and settled, the window sleeps: no timer of its own, or of
    // any of its controls, is left running.
    void idleWindowRunsNoTimer()
    {
        auto form = makeForm();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        // Gives timers that belong to showing the window the time to finish.
        QTest::qWait(250);
        auto *dispatcher = QAbstractEventDispatcher::instance();
        // `findChildren` does not include the form itself, so it is put in first. A `QTimer` among
        // the children is registered under its own object and is therefore found as well.
        QObjectList objects{form.get()};
        for (QObject *child : form->findChildren<QObject *>())
            objects << child;
        for (QObject *object : objects)
            QVERIFY2(dispatcher->registeredTimers(object).isEmpty(),
                     qPrintable(object->objectName() + QLatin1Char(' ') + object->metaObject()->className()));
    }

    void dragStateFollowsPressAndRelease()
    {
        auto form = makeForm();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QVERIFY(!form->DragActive);
        // Uses the right button, so a drag is not tied to the left one. The origin kept is the
        // press point in the label's own coordinates.
        QTest::mousePress(form->Label1, Qt::RightButton, {}, QPoint(100, 7));
        QVERIFY(form->DragActive);
        QCOMPARE(form->DragOriginX, 100);
        QCOMPARE(form->DragOriginY, 7);
        QTest::mouseRelease(form->Label1, Qt::RightButton, {}, QPoint(100, 7));
        QVERIFY(!form->DragActive);
        // A press on the icon or a caption button never starts a drag.
        QTest::mousePress(form->iconsa3, Qt::LeftButton);
        QVERIFY(!form->DragActive);
        QTest::mouseRelease(form->iconsa3, Qt::LeftButton);
        QTest::mousePress(form->Icona, Qt::LeftButton);
        QVERIFY(!form->DragActive);
        QTest::mouseRelease(form->Icona, Qt::LeftButton);
        // The click on the icon has opened its menu, which is closed before the form is destroyed.
        form->PopupMenu2->close();
    }
};

ORVALDI_TEST_MAIN(TestCaptionBar)
#include "test_caption_bar.moc"
