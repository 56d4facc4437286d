// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#include "test_main.h"
#include "form_fixture.h"

#include "about.h"
#include "controls/tbevel.h"
#include "controls/tedit.h"
#include "controls/timage.h"
#include "controls/tlabel.h"
#include "controls/tmemo.h"
#include "controls/tpopupmenu.h"
#include "controls/tspeedbutton.h"
#include "line_printer.h"
#include "main_form.h"
#include "save_dialog.h"
#include "wave.h"
#include "window_font.h"

#include <QApplication>
#include <QFontInfo>
#include <QMetaMethod>
#include <QTest>
#include <QTimer>

namespace {

// These are the colours expected of the captions, the link buttons and the window ground. They are
// written out here so that a change in the form's own values shows up as a failure.
const QColor kGold(254, 187, 75);
const QColor kGreen(0, 202, 0);
const QColor kWindow(142, 83, 30);
// A size no real widget can have, used in the table to mark labels whose size comes from their
// caption and not from a fixed number.
const QSize kSizedToCaption(-1, -1);

// Panels and planks of the skin: the only places the window ever shows.
const QRect kShown[] = {
    QRect(QPoint(0, 0), QPoint(319, 179)),    QRect(QPoint(330, 0), QPoint(629, 179)),
    QRect(QPoint(0, 190), QPoint(319, 409)),  QRect(QPoint(320, 26), QPoint(329, 70)),
    QRect(QPoint(320, 115), QPoint(329, 159)), QRect(QPoint(20, 180), QPoint(64, 189)),
    QRect(QPoint(255, 180), QPoint(299, 189)),
};

// Reaches QObject's protected check of whether a signal has receivers.
struct ConnectionPeek : QObject {
    // Naming the protected member through the derived class is allowed, and the resulting pointer
    // still belongs to QObject. It can therefore be applied to any sender, and no ConnectionPeek
    // is ever created.
    static bool connected(const QObject *sender, const QMetaMethod &signal)
    {
        return (sender->*(&ConnectionPeek::isSignalConnected))(signal);
    }
    // Takes the signal as a string made by the SIGNAL macro, unlike the check above, which wants a
    // QMetaMethod. It gives a number, which is needed where something other than the form is
    // connected as well.
    static int receiverCount(const QObject *sender, const char *signal)
    {
        return (sender->*(&ConnectionPeek::receivers))(signal);
    }
};

// The menu itself listens to every item; a bound handler is one listener more.
int actionListeners(QAction *action)
{
    return ConnectionPeek::receiverCount(action, SIGNAL(triggered(bool)));
}

// Looks through inherited signals too, since methodCount includes those of the base classes. The
// name is matched without parameters and the first match decides. A name that does not exist gives
// false, just like a signal with no receiver, so a misspelt event fails the test.
bool isBound(QObject *sender, const char *signalName)
{
    const QMetaObject *mo = sender->metaObject();
    for (int i = 0; i < mo->methodCount(); ++i) {
        const QMetaMethod m = mo->method(i);
        if (m.methodType() == QMetaMethod::Signal && m.name() == signalName)
            return ConnectionPeek::connected(sender, m);
    }
    return false;
}

// Kinds without a text give a null string, which compares equal to the empty text in their table
// rows.
QString textOf(QWidget *w)
{
    if (auto *l = qobject_cast<TLabel *>(w))
        return l->Caption();
    if (auto *b = qobject_cast<TSpeedButton *>(w))
        return b->Caption();
    if (auto *e = qobject_cast<TEdit *>(w))
        return e->Text();
    if (auto *m = qobject_cast<TMemo *>(w))
        return m->Text();
    return {};
}

// Gives an invalid colour for kinds that have none. The table leaves those rows without an
// expected colour, so the value is not compared.
QColor textColourOf(QWidget *w)
{
    if (auto *l = qobject_cast<TLabel *>(w))
        return l->FontColor();
    if (auto *b = qobject_cast<TSpeedButton *>(w))
        return b->FontColor();
    return {};
}

// The form is built but not shown. Tests that need a window on screen have to show it themselves.
std::unique_ptr<TForm1> makeForm() { return MakeForm(0.25); }

} // namespace

// Each data row gets its own form, so a test may open panels, change captions or show stored
// controls without putting anything back.
class TestLayout : public QObject {
    Q_OBJECT
    std::unique_ptr<TForm1> form;
    // Kept for the whole run, while the form is replaced for every row.
    QFont qtDefaultFont;

private slots:
    // Read before the first form is built. With a form in place the application font is expected
    // to be the window font, so a later reading would no longer give Qt's own.
    void initTestCase() { qtDefaultFont = QApplication::font(); }
    void init() { form = makeForm(); }
    void cleanup() { form.reset(); }

    void windowSettings()
    {
        // The window is larger than the 630 by 410 skin. The rest holds the store of hidden
        // pictures and labels.
        QCOMPARE(form->size(), QSize(637, 526));
        QVERIFY(form->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(form->windowTitle(), QStringLiteral("Orvaldi"));
        QCOMPARE(form->palette().color(QPalette::Window), kWindow);
        QCOMPARE(form->font().family(), orvaldi::WindowFontFamily());
        QCOMPARE(form->font().pixelSize(), 11);
        // The face is there by the name asked for: nothing is substituted.
        QCOMPARE(QFontInfo(form->font()).family(), orvaldi::WindowFontFamily());
        // Controls start in the window font; Qt's own windows keep theirs.
        QCOMPARE(QApplication::font().family(), orvaldi::WindowFontFamily());
        QCOMPARE(QApplication::font().pixelSize(), 11);
        form->PopupMenu1->ensurePolished(); // where class fonts take hold
        QCOMPARE(form->PopupMenu1->font(), qtDefaultFont);
        // Class fonts are asked for by class name, so no dialog or tooltip has to be created to
        // check them.
        QCOMPARE(QApplication::font("QDialog"), qtDefaultFont);
        QCOMPARE(QApplication::font("QTipLabel"), qtDefaultFont);
        QVERIFY(form->toolTip().isEmpty());
        // Every size of the dragon, the same pixels as the installed icon files.
        const QIcon icon = form->windowIcon();
        const QList<QSize> sizes = icon.availableSizes();
        // Exactly four sizes, each of which is then looked for, so neither a missing nor an extra
        // one passes.
        QCOMPARE(sizes.size(), 4);
        for (int s : {16, 32, 48, 64}) {
            QVERIFY2(sizes.contains(QSize(s, s)), qPrintable(QString::number(s)));
            // Both images are converted to one format before comparing, because QImage counts
            // different formats as different even where the pixels agree.
            const QImage expected = QImage(QStringLiteral(ORVALDI_IMAGES "/icon_%1.png").arg(s))
                                        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
            QCOMPARE(icon.pixmap(s).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                     expected);
        }
        // With this policy a menu request reaches the widget as an ordinary context menu event, so
        // the form can answer it in its own handler.
        QCOMPARE(form->contextMenuPolicy(), Qt::DefaultContextMenu);
    }

    void controls_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QPoint>("place");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("visible"); // at start, with the main panel alone open
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QString>("font");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QStringList>("events");

        // The addresses come from the same constants the program uses, so the rows check that the
        // buttons show them and not how they are spelt.
        const QString web = QString::fromUtf8(orvaldi::about::ContactWebAddress);
        const QString mail = QString::fromUtf8(orvaldi::about::ContactMailAddress);
        const QString credits = TForm1::CreditsText();
        const QStringList click{QStringLiteral("OnClick")};
        const QStringList downUp{QStringLiteral("OnMouseDown"), QStringLiteral("OnMouseUp")};
        const QStringList none;
        // An invalid colour tells the test to leave the row's colour unchecked.
        const QColor no;
        // The first argument serves as both the row's name and the object name to look for. The
        // font is a keyword: "window", "gold" and "link" each stand for a set of checks, and an
        // empty one for none.
        auto row = [](const char *n, const char *k, QPoint p, QSize s, bool v, const QString &t,
                      const QString &h, const char *f, const QColor &c, const QStringList &e) {
            QTest::newRow(n) << QString::fromLatin1(n) << QString::fromLatin1(k) << p << s << v
                             << t << h << QString::fromLatin1(f) << c << e;
        };
        row("Image1", "TImage", {0, 0}, {630, 410}, true, "", "", "", no, none);
        // This picture and the ones after it lie below 410, under the skin, and are hidden. The
        // form keeps them as a store.
        row("Image2", "TImage", {29, 431}, {20, 20}, false, "", "", "", no, none);
        row("Image3", "TImage", {11, 413}, {20, 20}, false, "", "", "", no, none);
        row("Image4", "TImage", {29, 413}, {20, 20}, false, "", "", "", no, none);
        row("Image5", "TImage", {11, 431}, {20, 20}, false, "", "", "", no, none);
        row("Img4", "TImage", {71, 431}, {16, 14}, false, "", "", "", no, none);
        row("Img1", "TImage", {53, 413}, {16, 14}, false, "", "", "", no, none);
        row("Img2", "TImage", {71, 413}, {16, 14}, false, "", "", "", no, none);
        row("Img3", "TImage", {53, 431}, {16, 14}, false, "", "", "", no, none);
        row("passa", "TImage", {95, 420}, {14, 25}, false, "", "", "", no, none);
        row("barra", "TImage", {5, 5}, {310, 20}, false, "", "", "", no, none);
        // Covers the same rectangle as "barra" and is made after it, so it lies on top and gets
        // the mouse along the title bar.
        row("Label1", "TLabel", {5, 5}, {310, 20}, true, "", "", "window", no,
            {QStringLiteral("OnMouseDown"), QStringLiteral("OnMouseMove"), QStringLiteral("OnMouseUp")});
        row("SpeedButton1", "TSpeedButton", {273, 128}, {25, 25}, true, "", "Apre/Chiude la finestra sottostante", "", no, click);
        // Hidden at the start because the lower panel is closed, not because it belongs to the
        // store. The same goes for the other controls in the rows below y 190 and right of x 330.
        row("SpeedButton2", "TSpeedButton", {249, 279}, {25, 25}, false, "", "Taglia in clipboard", "", no, click);
        row("SpeedButton3", "TSpeedButton", {273, 39}, {25, 25}, true, "", "Apre/Chiude la finestra a fianco", "", no, click);
        row("Image6", "TImage", {117, 39}, {151, 35}, true, "", "", "", no, none);
        row("Bevel1", "TBevel", {12, 128}, {139, 22}, true, "", "", "", no, none);
        row("stile1", "TLabel", {14, 133}, {137, 13}, true, "Nomi generici", "", "window", Qt::white, none);
        row("Label3", "TLabel", {14, 111}, {26, 13}, true, "Stile", "", "gold", kGold, none);
        row("SpeedButton4", "TSpeedButton", {126, 81}, {127, 25}, true, "Nome Random",
            "Genera sia il nome \nche la lista di nomi", "gold", kGold, click);
        row("Label2", "TLabel", {14, 63}, {45, 13}, true, QString::fromUtf8("N° nomi"), "", "gold", kGold, none);
        row("Bevel2", "TBevel", {12, 80}, {39, 22}, true, "", "", "", no, none);
        row("volte1", "TLabel", {14, 85}, {29, 13}, true, "20", "", "window", Qt::white, none);
        row("Button_giu1", "TSpeedButton", {70, 80}, {20, 22}, true, "", "Diminuisce di uno il numero di nomi nella lista", "", no, click);
        row("Button_su1", "TSpeedButton", {50, 80}, {20, 22}, true, "", "Aumenta di uno il numero di nomi nella lista", "", no, click);
        row("SpeedButton6", "TSpeedButton", {249, 248}, {25, 25}, false, "", "Copia in clipboard", "", no, click);
        row("SpeedButton7", "TSpeedButton", {249, 306}, {25, 25}, false, "", "Salva con nome", "", no, click);
        row("SpeedButton8", "TSpeedButton", {249, 336}, {25, 25}, false, "", "Stampa", "", no, click);
        // The width depends on the caption and font, so no number is given here and the size is
        // compared with the label's own hint.
        row("Label4", "TLabel", {366, 126}, kSizedToCaption, false, "e-mail:", "", "gold", kGold, none);
        row("Label5", "TLabel", {374, 150}, kSizedToCaption, false, "URL:", "", "gold", kGold, none);
        row("SpeedButton9", "TSpeedButton", {408, 139}, {177, 24}, false, web, web, "link", kGreen, click);
        row("SpeedButton10", "TSpeedButton", {408, 114}, {133, 25}, false, mail, mail, "link", kGreen, click);
        row("SpeedButton5", "TSpeedButton", {151, 128}, {20, 22}, true, "", "Apre il menu di scelta dello stile", "", no, click);
        // The four title bar pictures are bound on press and release and not on a click.
        row("iconsa1", "TImage", {247, 9}, {16, 14}, true, "", "Help", "", no, downUp);
        row("iconsa2", "TImage", {263, 9}, {16, 14}, true, "", "Minimizza", "", no, downUp);
        row("iconsa3", "TImage", {279, 9}, {16, 14}, true, "", "Apre/Chiude tutte le finestre", "", no, downUp);
        row("iconsa4", "TImage", {297, 9}, {16, 14}, true, "", "Chiudi", "", no, downUp);
        row("Icona", "TLabel", {5, 5}, {22, 20}, true, "", "", "window", no,
            {QStringLiteral("OnClick"), QStringLiteral("OnDblClick")});
        row("Label6", "TLabel", {365, 5}, {248, 110}, false, credits, "", "window", Qt::white, none);
        row("Label7", "TLabel", {365, 414}, kSizedToCaption, false, credits, "", "window", Qt::black, none);
        row("Label8", "TLabel", {497, 414}, kSizedToCaption, false, credits, "", "window", Qt::black, none);
        // The empty text in this row is not compared, because the box already holds a name.
        row("Edit1", "TEdit", {131, 47}, {116, 14}, true, "", "", "window", no, none);
        row("Memo1", "TMemo", {48, 250}, {193, 115}, false, "", "", "window", no, none);
    }
    void controls()
    {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(QPoint, place);
        QFETCH(QSize, size);
        QFETCH(bool, visible);
        QFETCH(QString, text);
        QFETCH(QString, hint);
        QFETCH(QString, font);
        QFETCH(QColor, colour);
        QFETCH(QStringList, events);

        // Limited to direct children because a position is relative to the parent. For a deeper
        // widget the expected place would not be in form coordinates.
        auto *w = form->findChild<QWidget *>(name, Qt::FindDirectChildrenOnly);
        QVERIFY(w);
        // The exact class is compared, so a derived class would fail too.
        QCOMPARE(QString::fromLatin1(w->metaObject()->className()), kind);
        QCOMPARE(w->pos(), place);
        // Asks whether the control was hidden itself. isVisible would be false for every control
        // here, because the form has not been shown.
        QCOMPARE(!w->isHidden(), visible);
        if (size == kSizedToCaption) {
            // Sized to the caption once shown: with every panel open, and
            // the store made visible.
            form->PanelState = 4;
            form->ApplyWindowRegion();
            // Opening the panels does not reveal the labels in the store, so they are shown by
            // hand. For a label in an open panel this changes nothing.
            w->show();
            QCOMPARE(w->size(), w->sizeHint());
        } else {
            QCOMPARE(w->size(), size);
        }
        if (name != QLatin1String("Edit1")) // its text is the first name by now
            QCOMPARE(textOf(w), text);
        QCOMPARE(w->toolTip(), hint);
        // Gold captions and window captions share face and size and differ in weight alone, so one
        // branch checks both.
        if (font == QLatin1String("window") || font == QLatin1String("gold")) {
            QCOMPARE(w->font().family(), orvaldi::WindowFontFamily());
            QCOMPARE(w->font().pixelSize(), 11);
            QCOMPARE(w->font().bold(), font == QLatin1String("gold"));
        } else if (font == QLatin1String("link")) {
            QCOMPARE(w->font().family(), orvaldi::WindowFontFamily());
            QCOMPARE(w->font().pixelSize(), 12);
            QVERIFY(w->font().bold() && w->font().underline());
        }
        if (colour.isValid())
            QCOMPARE(textColourOf(w), colour);
        // Checks that the listed events have a receiver. An event bound beyond the list is not
        // noticed.
        for (const QString &event : events)
            QVERIFY2(isBound(w, event.toLatin1().constData()), qPrintable(event));
        // No control may be reached by Tab, and all three of these policies include it. NoFocus
        // and ClickFocus remain allowed.
        QCOMPARE(w->focusPolicy() == Qt::TabFocus || w->focusPolicy() == Qt::StrongFocus
                     || w->focusPolicy() == Qt::WheelFocus, false);
    }

    // Labels of closed panels are not measured at start: measuring shapes
    // their captions on the way to the first paint. They are sized when
    // their panel opens, and follow their caption from then on.
    void closedPanelLabelsAreSizedWhenShown()
    {
        // These are the sizes the labels are given when built, before anything has been measured.
        QCOMPARE(form->Label4->size(), QSize(38, 13));
        QCOMPARE(form->Label5->size(), QSize(30, 13));
        QCOMPARE(form->Label7->size(), QSize(128, 104));
        form->Label4->SetCaption(QStringLiteral("posta elettronica:"));
        // A new caption on a label in a closed panel must not cause a measurement, so the old size
        // stays.
        QCOMPARE(form->Label4->size(), QSize(38, 13));
        // Opens the side panel, which holds both labels. They are sized now, with the captions
        // they have at this moment.
        form->SpeedButton3Click();
        QCOMPARE(form->Label4->size(), form->Label4->sizeHint());
        // The new caption is longer than "e-mail:", so a width still at 38 would mean that the
        // starting size had been kept.
        QVERIFY(form->Label4->width() > 38);
        QCOMPARE(form->Label5->size(), form->Label5->sizeHint());
        form->Label4->SetCaption(QStringLiteral("e-mail:"));
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        // Once the window is on screen, a change of caption has to resize the label at once.
        form->Label4->SetCaption(QStringLiteral("posta:"));
        QCOMPARE(form->Label4->size(), form->Label4->sizeHint());
        // This label belongs to the store and opening the side panel did not show it, so it keeps
        // its starting size to the end.
        QCOMPARE(form->Label7->size(), QSize(128, 104));
    }

    // Qt keeps child widgets in creation order, and a later one is drawn above an earlier one. One
    // list therefore checks both, and a raise or lower would show up here.
    void creationOrderIsStackingOrder()
    {
        QStringList order;
        for (QObject *o : form->children())
            if (o->isWidgetType())
                order << o->objectName();
        const QStringList expected{
            "Image1", "Image2", "Image3", "Image4", "Image5", "Img4", "Img1", "Img2", "Img3",
            "passa", "barra", "Label1", "SpeedButton1", "SpeedButton2", "SpeedButton3", "Image6",
            "Bevel1", "stile1", "Label3", "SpeedButton4", "Label2", "Bevel2", "volte1",
            "Button_giu1", "Button_su1", "SpeedButton6", "SpeedButton7", "SpeedButton8", "Label4",
            "Label5", "SpeedButton9", "SpeedButton10", "SpeedButton5", "iconsa1", "iconsa2",
            "iconsa3", "iconsa4", "Icona", "Label6", "Label7", "Label8", "Edit1", "Memo1"};
        QStringList controls = order;
        // Drops children that are not controls of the table, so a helper widget does not break the
        // test. A missing, repeated or misplaced control still does.
        controls.removeIf([&](const QString &n) { return !expected.contains(n); });
        QCOMPARE(controls, expected);
    }

    // What the mouse reaches where controls overlap.
    void overlapsReachTheTopControl()
    {
        // childAt passes over hidden widgets, so all panels have to be open before the controls in
        // them can be found.
        form->PanelState = 4;
        form->ApplyWindowRegion();
        // The point lies in both the title label, which starts at (5, 5) and is 310 wide, and the
        // 22 by 20 icon label at the same corner. The icon was made later, so it wins.
        QCOMPARE(form->childAt(10, 10), form->Icona);
        QCOMPARE(form->childAt(150, 10), form->Label1);
        QCOMPARE(form->childAt(250, 12), form->iconsa1);
        QCOMPARE(form->childAt(300, 12), form->iconsa4);
        QCOMPARE(form->childAt(140, 52), form->Edit1);
        QCOMPARE(form->childAt(100, 300), form->Memo1);
        // The bar picture is hidden at the start. Once shown it lies beneath the title label, so
        // it must not take the mouse from the label or from the small buttons.
        form->barra->show();
        QCOMPARE(form->childAt(150, 10), form->Label1);
        QCOMPARE(form->childAt(282, 12), form->iconsa3);
    }

    void storeLiesOutsideEveryPanel()
    {
        // The casts give the braced list a single element type, which the loop needs to deduce it.
        for (QWidget *w : {static_cast<QWidget *>(form->Image2), static_cast<QWidget *>(form->Image3),
                           static_cast<QWidget *>(form->Image4), static_cast<QWidget *>(form->Image5),
                           static_cast<QWidget *>(form->Img1), static_cast<QWidget *>(form->Img2),
                           static_cast<QWidget *>(form->Img3), static_cast<QWidget *>(form->Img4),
                           static_cast<QWidget *>(form->passa), static_cast<QWidget *>(form->Label7),
                           static_cast<QWidget *>(form->Label8)}) {
            // The rectangles are built from two corner points, both of which belong to them: (0,
            // 0) to (319, 179) is 320 by 180. The pictures start at y 413, below the last shown
            // row, 409.
            for (const QRect &shown : kShown)
                QVERIFY2(!w->geometry().intersects(shown), qPrintable(w->objectName()));
        }
    }

    void readOnlyFieldsTakeFocusOnlyByClick()
    {
        QVERIFY(form->Edit1->isReadOnly());
        // A click may give the focus so that text can be selected and copied, but Tab must pass
        // the field by.
        QCOMPARE(form->Edit1->focusPolicy(), Qt::ClickFocus);
        QVERIFY(!form->Edit1->hasFrame());
        QCOMPARE(form->Edit1->palette().color(QPalette::Base), QColor(239, 206, 139));
        QVERIFY(form->Memo1->isReadOnly());
        QCOMPARE(form->Memo1->focusPolicy(), Qt::ClickFocus);
        QCOMPARE(form->Memo1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(form->Memo1->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QCOMPARE(form->Memo1->frameShape(), QFrame::NoFrame);
        QCOMPARE(form->Memo1->palette().color(QPalette::Base), QColor(255, 255, 230));
        QCOMPARE(form->Label7->Color(), kWindow);
        // The two stored labels paint their own ground, while Label6 lets the skin show through.
        QVERIFY(!form->Label7->Transparent() && !form->Label8->Transparent());
        QVERIFY(form->Label6->Transparent());
        QCOMPARE(form->SpeedButton9->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(form->SpeedButton10->cursor().shape(), Qt::PointingHandCursor);
    }

    void styleMenu()
    {
        QStringList names, captions;
        for (QAction *action : form->PopupMenu1->actions()) {
            names << action->objectName();
            captions << (action->isSeparator() ? QStringLiteral("-") : action->text());
            // The separator N1 has no handler, so its count is what the menu itself adds. An item
            // with more than that is bound.
            if (!action->isSeparator())
                QVERIFY(actionListeners(action) > actionListeners(form->N1));
            // The style in use is not marked by a tick.
            QVERIFY(!action->isCheckable());
        }
        // The order matters beyond looks: the style numbers follow it, and arrow keys walk through
        // it, passing over the separator N1 before "va".
        QCOMPARE(names, (QStringList{"a", "b", "c", "d", "elfi", "gnomi", "halfling", "orchi", "umani", "N1", "va"}));
        QCOMPARE(captions, (QStringList{"Nomi generici", "Nomi accentati", "Nomi per nani (maschi)",
                                        "Nomi per nani (femmine)", "Nomi per elfi", "Nomi per gnomi",
                                        "Nomi per halfling", "Nomi per orchi", "Nomi per umani", "-",
                                        "Nomi per locande"}));
    }

    void windowMenu()
    {
        // The last field says whether a handler is expected. The two disabled items and the
        // separator have none.
        struct Item {
            const char *name, *caption;
            bool enabled, checkable, bound;
        };
        const Item items[] = {
            {"Ripristina1", "&Ripristina", true, false, true},
            {"Ridimensiona1", "Ri&dimensiona", false, false, false},
            {"Riduciaicona1", "R&iduci a icona", true, false, true},
            {"Ingrandisci1", "I&ngrandisci", false, false, false},
            {"suono1", "suono", true, true, true},
            {"Impara1", "Impara uno stile da &esempi…", true, false, true},
            {"N2", "-", true, false, false},
            {"Chiudi1", "Chiudi\tAlt+F4", true, false, true},
        };
        const QList<QAction *> actions = form->PopupMenu2->actions();
        // Has to come before the loop, which indexes the table by the menu's own size and would
        // read past its end if the menu were longer.
        QCOMPARE(actions.size(), qsizetype(std::size(items)));
        for (int i = 0; i < actions.size(); ++i) {
            QAction *action = actions[i];
            const Item &item = items[i];
            QCOMPARE(action->objectName(), QString::fromLatin1(item.name));
            QCOMPARE(action->isSeparator() ? QStringLiteral("-") : action->text(), QString::fromUtf8(item.caption));
            QCOMPARE(action->isEnabled(), item.enabled);
            QCOMPARE(action->isCheckable(), item.checkable);
            // Holds for every item at the start, including "suono", the one that can be checked.
            QVERIFY(!action->isChecked());
            // The disabled "Ridimensiona1" serves as the baseline without a handler. Its own row
            // compares the count with itself, which gives false, as the table says.
            QCOMPARE(actionListeners(action) > actionListeners(form->Ridimensiona1), item.bound);
            // The "Alt+F4" after the tab in the last caption is text that QMenu shows in the
            // shortcut column. It must not be a real shortcut.
            QVERIFY(action->shortcut().isEmpty());
        }
        // The default entry is the one a menu sets apart from the others, as a rule in bold.
        QCOMPARE(form->PopupMenu2->defaultAction(), form->Chiudi1);
    }

    void timersAndComponents()
    {
        QCOMPARE(form->Timer1->interval(), 100);
        // Timer1 fires once for each start, so it has to be started again whenever it is needed.
        QVERIFY(form->Timer1->isSingleShot());
        QVERIFY(!form->Timer1->isActive()); // until the window is shown
        QVERIFY(isBound(form->Timer1, "timeout"));
        QCOMPARE(form->Timer2->interval(), 100);
        // Timer2 is set up and bound but must not run on a form that has merely been built.
        QVERIFY(!form->Timer2->isActive());
        QVERIFY(isBound(form->Timer2, "timeout"));

        QCOMPARE(form->SaveDialog1->DefaultExt, QStringLiteral("txt"));
        QCOMPARE(form->SaveDialog1->FileName, QStringLiteral("nomi.txt"));
        QCOMPARE(form->SaveDialog1->Filter, QStringLiteral("Documenti di testo (*.txt)|*.txt"));
        // The flags are compared as a whole, so an extra flag fails as well as a missing one.
        QCOMPARE(form->SaveDialog1->Flags, TSaveDialog::ofOverwritePrompt | TSaveDialog::ofHideReadOnly);
        QVERIFY(form->SaveDialog1->Title.isEmpty() && form->SaveDialog1->InitialDir.isEmpty());

        // The values carry the f suffix because QCOMPARE wants both sides of one type. For floats
        // it allows a small relative difference, so the last digits need not match exactly.
        QCOMPARE(form->LinePrinter->MarginTop(), 0.18f);
        QCOMPARE(form->LinePrinter->MarginBottom(), 0.1800006f);
        QCOMPARE(form->LinePrinter->MarginLeft(), 0.19333333f);
        QCOMPARE(form->LinePrinter->MarginRight(), 0.19500045f);
        QCOMPARE(form->LinePrinter->LineSpacing, lsSingleAndAHalf);
        // All four sides are listed, so a border missing on any one of them fails.
        QCOMPARE(form->LinePrinter->PageBorders, TPageBorders(pbTop | pbBottom | pbLeft | pbRight));
        QCOMPARE(form->LinePrinter->Font.family(), QStringLiteral("Arial"));
        QCOMPARE(form->LinePrinter->Font.pixelSize(), 92);
        QVERIFY(!form->LinePrinter->Font.bold());

        QCOMPARE(form->Wave1->WhereWave(), wwInExe);
        QCOMPARE(form->Wave1->WaveName(), QStringLiteral("SUONO"));
        QCOMPARE(form->Wave1->ResourceType(), QStringLiteral("WAVE"));
        QCOMPARE(form->Wave1->Options(), TWaveOptions(11));
    }

    // Credits: eight lines, CR LF between them.
    void creditsText()
    {
        // Eight parts mean seven separators. A line end after the last line would add a ninth,
        // empty part and fail the count.
        const QStringList lines = TForm1::CreditsText().split(QStringLiteral("\r\n"));
        QCOMPARE(lines.size(), 8);
        QCOMPARE(lines[0], QStringLiteral("Orvaldi"));
        // The version is taken from the program's constant, so a new version needs no change here.
        QCOMPARE(lines[1], QStringLiteral("Versione ") + QString::fromLatin1(orvaldi::about::FileVersion));
        QVERIFY(lines[2].isEmpty() && lines[5].isEmpty());
        // The text of these lines is left open and they just have to be there. With the two blank
        // lines checked above, this fixes the layout of the credits.
        for (int i : {3, 4, 6, 7})
            QVERIFY(!lines[i].isEmpty());
    }
};

// The class is declared in this .cpp file, so moc's output for it has to be included after the
// class, as happens next.
ORVALDI_TEST_MAIN(TestLayout)
#include "test_layout.moc"
