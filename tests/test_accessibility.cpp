// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#include "test_main.h"
#include "form_fixture.h"

#include "controls/tedit.h"
#include "controls/tmemo.h"
#include "controls/tspeedbutton.h"
#include "main_form.h"

#include <QAccessible>
#include <QTest>

namespace {

QAccessibleInterface *accessible(QObject *o) { return QAccessible::queryAccessibleInterface(o); }

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT
    std::unique_ptr<TForm1> form;

private slots:
    void init()
    {
        form = MakeForm(0.6);
        form->PanelState = 4;
        form->ApplyWindowRegion();
        form->show();
    }
    void cleanup() { form.reset(); }

    void controlNames_data()
    {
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
        row("volte1", QAccessible::StaticText, "20");
        row("Label2", QAccessible::StaticText, "N° nomi");
        row("Memo1", QAccessible::EditableText, "Lista dei nomi");
    }
    void controlNames()
    {
        QFETCH(QString, control);
        QFETCH(QAccessible::Role, role);
        QFETCH(QString, name);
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
        for (int i = 0; i < window->childCount(); ++i) {
            QAccessibleInterface *child = window->child(i);
            if (!child || child->state().invisible)
                continue;
            ++reached;
            QVERIFY2(!child->text(QAccessible::Name).isEmpty(),
                     qPrintable(child->object()->objectName()));
        }
        QVERIFY(reached >= 30);
    }

    void nameFieldFollowsEachPress()
    {
        QAccessibleInterface *field = accessible(form->Edit1);
        QVERIFY(field);
        QCOMPARE(field->text(QAccessible::Name), QStringLiteral("Nome"));
        const QString before = field->text(QAccessible::Value);
        QCOMPARE(before, form->Edit1->Text());
        form->NameStyle = 99;
        QTest::mouseClick(form->SpeedButton4, Qt::LeftButton);
        const QString after = field->text(QAccessible::Value);
        QCOMPARE(after, form->Edit1->Text());
        QVERIFY(after != before);
    }

    void listIsReadable()
    {
        QTest::mouseClick(form->SpeedButton4, Qt::LeftButton);
        QAccessibleInterface *list = accessible(form->Memo1);
        QVERIFY(list && list->textInterface());
        QAccessibleTextInterface *text = list->textInterface();
        const QString all = text->text(0, text->characterCount());
        const QStringList lines = form->Memo1->Text().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 20);
        for (const QString &line : lines)
            QVERIFY(all.contains(line));
    }
};

ORVALDI_TEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
