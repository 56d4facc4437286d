// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#include "test_main.h"
#include "box_watcher.h"
#include "error_box.h"

#include <QTest>
#include <QWidget>

#include "application.h"

using orvaldi::WithFullStop;

namespace {

// Throws from its event handler, as a failing platform call would.
class ThrowingObject : public QObject {
protected:
    bool event(QEvent *e) override
    {
        // Throwing for QEvent::User alone leaves the other events Qt delivers to the object with
        // their usual handling in the base class.
        if (e->type() == QEvent::User)
            throw orvaldi::UserError(QStringLiteral("Impossibile creare il file /tmp/x"));
        return QObject::event(e);
    }
};

} // namespace

// Follows an error from the throw to the message box by two routes: a handler run through
// RunHandler, and an event delivered by the event loop. Both end with a check that work goes on
// afterwards.
class TestErrorBox : public QObject {
    Q_OBJECT
private slots:
    void fullStopRule_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("ends in full stop") << "Stream write error." << "Stream write error.";
        QTest::newRow("ends in letter") << "Stream write error" << "Stream write error.";
        QTest::newRow("ends in digit") << "codice 42" << "codice 42.";
        // The last character is weighed against '.' by code: slash (0x2F) comes after 0x2E and
        // gains a stop, while comma (0x2C) and hyphen (0x2D) come before it and stay as they are.
        QTest::newRow("ends in slash, after '.'") << "/tmp/" << "/tmp/.";
        QTest::newRow("ends in comma, before '.'") << "uno," << "uno,";
        QTest::newRow("ends in hyphen, before '.'") << "a-" << "a-";
        QTest::newRow("ends in blank") << "spazio " << "spazio ";
        // The accented a is U+00E0, far above '.', so it gains a stop as plain letters do.
        QTest::newRow("ends in accented letter") << QString::fromUtf8("metà") << QString::fromUtf8("metà.");
        QTest::newRow("empty") << "" << "";
    }
    void fullStopRule()
    {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(WithFullStop(message), shown);
    }

    void handlerErrorShowsBoxAndGoesOn()
    {
        SeenBox box;
        // The watcher has to exist before the throw, since box.seen is read straight after the
        // handlers with no wait.
        BoxWatcher watcher(&box);
        int after = 0;
        orvaldi::RunHandler([] { throw std::runtime_error("Unable to begin printing"); });
        orvaldi::RunHandler([&] { ++after; });
        QVERIFY(box.seen);
        QCOMPARE(box.text, QStringLiteral("Unable to begin printing."));
        QCOMPARE(box.title, QStringLiteral("Orvaldi"));
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.buttons.size(), 1);
        QCOMPARE(after, 1);
    }

    // An exception escaping an event handler is caught by the application.
    void eventErrorReachesTheBox()
    {
        ThrowingObject target;
        SeenBox box;
        BoxWatcher watcher(&box);
        // postEvent takes ownership of the event, hence the new. Delivery waits for the event
        // loop, which QTRY_VERIFY runs, so the throw passes through the application and not
        // through this function.
        QCoreApplication::postEvent(&target, new QEvent(QEvent::User));
        QTRY_VERIFY(box.seen);
        QCOMPARE(box.text, QStringLiteral("Impossibile creare il file /tmp/x."));
        QCOMPARE(box.icon, QMessageBox::Critical);
        // The loop goes on with the next event.
        bool next = false;
        QTimer::singleShot(0, [&] { next = true; });
        QTRY_VERIFY(next);
    }
};

// The test class is declared in a .cpp file, so the moc output for its Q_OBJECT has to be included
// after it.
ORVALDI_TEST_MAIN(TestErrorBox)
#include "test_error_box.moc"
