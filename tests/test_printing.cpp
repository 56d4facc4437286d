// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#include "test_main.h"
#include "box_watcher.h"
#include "pdf_pages.h"
#include "form_fixture.h"

#include "controls/tlabel.h"
#include "controls/tmemo.h"
#include "controls/tspeedbutton.h"
#include "error_box.h"
#include "line_printer.h"
#include "main_form.h"

#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A Letter page at 600 dpi: 1 inch margins leave a text area 3900 x 5400
// pixels, 72 points from every edge; rows are 141 pixels, 16.92 points apart.
constexpr double kMargin = 72.0;
constexpr double kPitch = 141.0 * 72.0 / 600.0;

std::unique_ptr<QPdfWriter> letterWriter(const QString &path)
{
    auto writer = std::make_unique<QPdfWriter>(path);
    writer->setResolution(600);
    writer->setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    return writer;
}

// The row (from 1) a word stands on.
int rowOf(const PdfWord &w) { return int(std::lround((w.yMin - kMargin) / kPitch)) + 1; }

struct Printed {
    PdfPages pages;
    QString pdf;
    QStringList entries;
};

} // namespace

class TestPrinting : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    int serial = 0;

    // Makes a list of n names of the style and prints it through the button.
    Printed printList(int names, std::uint16_t style = 1, std::vector<double> draws = {})
    {
        auto random = std::make_unique<ScriptedRandom>(draws);
        random->setFallback(0.3);
        TForm1 form(std::move(random));
        // The list breaks its lines as it shows them; the print button lies
        // on the list's panel.
        form.show();
        form.SpeedButton1Click();
        form.NameStyle = style;
        form.volte1->SetCaption(QString::number(names));
        form.SpeedButton4Click();
        Printed out;
        out.pdf = dir.filePath(QStringLiteral("print-%1.pdf").arg(++serial));
        {
            auto writer = letterWriter(out.pdf);
            form.LinePrinter->SetDevice(writer.get());
            QTest::mouseClick(form.SpeedButton8, Qt::LeftButton);
            form.LinePrinter->SetDevice(nullptr);
        }
        out.entries = form.Memo1->VisualLines();
        out.pages = PdfPages::read(out.pdf);
        return out;
    }

    static QStringList wordsOf(const QList<PdfWord> &page)
    {
        QStringList words;
        for (const PdfWord &w : page)
            words << w.text;
        return words;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(QProcess::execute(QStringLiteral("pdftotext"), {QStringLiteral("-v")}) == 0,
                 "poppler-utils are needed to read the printed pages");
    }

    void emptyListPrintsTitleOnly()
    {
        const Printed p = printList(0);
        QCOMPARE(p.pages.pages.size(), 1);
        QCOMPARE(wordsOf(p.pages.pages[0]), QStringList{QStringLiteral("Orvaldi")});
        const PdfWord title = p.pages.pages[0][0];
        QCOMPARE(rowOf(title), 2);
        // Centred between the margins; 18 points high, bold.
        QVERIFY(qAbs((title.xMin + title.xMax) / 2 - p.pages.width / 2) < 1.0);
        QVERIFY(title.yMax - title.yMin > 17 && title.yMax - title.yMin < 24);
        QVERIFY(title.xMax - title.xMin > 60); // bold 18-point "Orvaldi" is about 67 points wide
    }

    void rowsAndPages_data()
    {
        QTest::addColumn<int>("names");
        QTest::addColumn<QList<int>>("namesPerPage");
        QTest::newRow("default 20 on one page") << 20 << QList<int>{20};
        QTest::newRow("34 fill page 1, then a page of rules") << 34 << QList<int>{34, 0};
        QTest::newRow("35 spill one name") << 35 << QList<int>{34, 1};
        QTest::newRow("72 fill two pages exactly") << 72 << QList<int>{34, 38, 0};
        QTest::newRow("100") << 100 << QList<int>{34, 38, 28};
    }
    void rowsAndPages()
    {
        QFETCH(int, names);
        QFETCH(QList<int>, namesPerPage);
        const Printed p = printList(names);
        QCOMPARE(p.entries.size(), names);
        QCOMPARE(p.pages.pages.size(), namesPerPage.size());
        int entry = 0;
        for (int page = 0; page < p.pages.pages.size(); ++page) {
            QList<PdfWord> words = p.pages.pages[page];
            if (page == 0) {
                QVERIFY(!words.isEmpty());
                QCOMPARE(words.takeFirst().text, QStringLiteral("Orvaldi"));
            }
            QCOMPARE(words.size(), namesPerPage[page]);
            const int firstRow = page == 0 ? 5 : 1;
            for (int i = 0; i < words.size(); ++i, ++entry) {
                QCOMPARE(words[i].text, p.entries[entry].trimmed());
                QCOMPARE(rowOf(words[i]), firstRow + i);
                // Four blanks, then the name, from the left margin.
                QVERIFY(words[i].xMin > kMargin + 5 && words[i].xMin < kMargin + 20);
            }
            // The pitch between rows, from the page itself.
            if (words.size() > 1)
                QVERIFY(qAbs((words.last().yMin - words.first().yMin) / (words.size() - 1) - kPitch) < 0.01);
        }
        QCOMPARE(entry, names);
    }

    // Rules on every page: 1/150 inch (4 pixels at 600 dpi) thick, exactly
    // as wide as the text area, on its top and bottom edges.
    void rules()
    {
        const Printed p = printList(34);
        for (int page = 1; page <= 2; ++page) {
            const QImage img = PdfPages::render(p.pdf, page, 600);
            QCOMPARE(img.size(), QSize(5100, 6600));
            const auto dark = [&](int x, int y) { return qGray(img.pixel(x, y)) < 128; };
            for (int edge : {600, 6000}) {
                QList<int> rows;
                for (int y = edge - 10; y <= edge + 10; ++y)
                    if (dark(2550, y))
                        rows << y;
                QCOMPARE(rows, (QList<int>{edge - 2, edge - 1, edge, edge + 1}));
                QVERIFY(dark(600, edge) && dark(4499, edge));
                QVERIFY(!dark(599, edge) && !dark(4500, edge));
            }
            // No rules along the sides.
            QVERIFY(!dark(600, 3300) && !dark(4500, 3300) && !dark(599, 3300));
        }
    }

    // The list's panel may be closed, its control never yet shown: the
    // lines still break where the open panel shows them.
    void linesBreakAsShownWhilePanelClosed()
    {
        auto form = MakeForm();
        form->show();
        form->Memo1->SetText(QStringLiteral("    La locanda della popolana ben vestita\r\n    Il corvo\r\n"));
        const QStringList closed = form->Memo1->VisualLines();
        form->SpeedButton1Click();
        QCOMPARE(closed, form->Memo1->VisualLines());
        QCOMPARE(closed.size(), 3);
    }

    // Over-wide list lines: the list shows them as two entries, printed on
    // two rows; an entry wider than the first 2-inch column is cut there.
    void longInnNamesWrapAndAreCut()
    {
        const Printed p = printList(3, 99, {0.0, 0.0, 0.0, /* start-up name */ 0.0, /* name field */
                                            drawFor(34, 63), drawFor(35, 63), drawFor(23, 63)});
        QVERIFY2(p.entries.size() > 3, qPrintable(p.entries.join(QLatin1Char('/'))));
        const QList<PdfWord> words = p.pages.pages.value(0);
        QMap<int, QStringList> rows;
        QMap<int, double> rowRight;
        for (const PdfWord &w : words.mid(1)) {
            rows[rowOf(w)] << w.text;
            rowRight[rowOf(w)] = std::max(rowRight.value(rowOf(w)), w.xMax);
        }
        QCOMPARE(rows.size(), int(p.entries.size()));
        bool anyCut = false;
        int row = 5;
        for (const QString &entry : p.entries) {
            QVERIFY(rows.contains(row));
            const QString printed = rows[row].join(QLatin1Char(' '));
            QVERIFY2(entry.simplified().startsWith(printed), qPrintable(printed + " / " + entry));
            QVERIFY(rowRight[row] <= kMargin + 144.0 + 0.5);
            anyCut |= printed.size() < entry.simplified().size();
            ++row;
        }
        QVERIFY2(anyCut, "no entry was wide enough to be cut");
    }

    void tableRowAlignsAndCuts()
    {
        const QString pdf = dir.filePath(QStringLiteral("table.pdf"));
        {
            auto writer = letterWriter(pdf);
            TLinePrinter printer(nullptr);
            printer.SetDevice(writer.get());
            printer.LineSpacing = lsSingleAndAHalf;
            printer.SetMarginTop(1);
            printer.SetMarginBottom(1);
            printer.SetMarginLeft(1);
            printer.SetMarginRight(1);
            printer.Font.setPointSize(11);
            printer.TableFormat = QStringLiteral("<2|^2|>2");
            printer.StartDocument();
            QCOMPARE(printer.RowPitch(), 141);
            printer.PrintTableRow(QStringLiteral("sinistra|centro|destra|scartata"));
            printer.PrintTableRow(QStringLiteral("WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"));
            printer.FinishDocument();
        }
        const PdfPages pages = PdfPages::read(pdf);
        QList<PdfWord> words = pages.pages.value(0);
        std::sort(words.begin(), words.end(), [](const PdfWord &a, const PdfWord &b) {
            return rowOf(a) != rowOf(b) ? rowOf(a) < rowOf(b) : a.xMin < b.xMin;
        });
        QCOMPARE(words.size(), 4);
        QCOMPARE(words[0].text, QStringLiteral("sinistra"));
        QVERIFY(qAbs(words[0].xMin - kMargin) < 1.0);
        QCOMPARE(words[1].text, QStringLiteral("centro"));
        QVERIFY(qAbs((words[1].xMin + words[1].xMax) / 2 - (kMargin + 144 + 72)) < 1.0);
        QCOMPARE(words[2].text, QStringLiteral("destra"));
        QVERIFY(qAbs(words[2].xMax - (kMargin + 432)) < 1.0);
        // Cut to the longest beginning that fits the column.
        QVERIFY(words[3].text.size() < 44 && words[3].text.startsWith(QStringLiteral("WWW")));
        QVERIFY(words[3].xMax <= kMargin + 144 + 0.5);
        QVERIFY(words[3].xMax > kMargin + 144 - 16); // one more W would not fit
    }

    void marginsRefusedWhilePrinting()
    {
        const QString pdf = dir.filePath(QStringLiteral("busy.pdf"));
        auto writer = letterWriter(pdf);
        TLinePrinter printer(nullptr);
        printer.SetDevice(writer.get());
        printer.StartDocument();
        QVERIFY(printer.Printing());
        try {
            printer.SetMarginTop(1);
            QFAIL("margin changed while printing");
        } catch (const orvaldi::UserError &e) {
            QCOMPARE(e.message(), QStringLiteral("Unable to change top margin while printing"));
        }
        QCOMPARE(printer.MarginTop(), 0.0f);
        printer.FinishDocument();
        printer.SetMarginTop(1);
        QCOMPARE(printer.MarginTop(), 1.0f);
    }
};

ORVALDI_TEST_MAIN(TestPrinting)
#include "test_printing.moc"
