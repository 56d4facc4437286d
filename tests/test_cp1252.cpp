// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#include "ansi_text.h"
#include "cp1252.h"

#include <QStringDecoder>
#include <QTest>

class TestCp1252 : public QObject {
    Q_OBJECT
private slots:
    // ICU's decoder is the reference for every byte.
    void everyByteDecodesLikeIcu()
    {
        // One decoder serves for all bytes: in a single-byte encoding no byte depends on those
        // before it.
        QStringDecoder icu("windows-1252");
        QVERIFY2(icu.isValid(), "Qt lacks the windows-1252 codec");
        for (int b = 0; b < 256; ++b) {
            // Passed with an explicit length of 1, so that byte 0 counts as a character and does
            // not end the string.
            const char c = char(b);
            const QString ours = FromAnsi(std::string_view(&c, 1));
            const QString ref = icu.decode(QByteArray(1, c));
            if (ours != ref)
                QFAIL(qPrintable(QStringLiteral("byte %1: %2 vs %3").arg(b, 2, 16)
                                     .arg(ours.at(0).unicode(), 4, 16).arg(ref.at(0).unicode(), 4, 16)));
        }
    }

    void knownPoints_data()
    {
        QTest::addColumn<int>("byte");
        QTest::addColumn<int>("codePoint");
        QTest::newRow("euro") << 0x80 << 0x20AC;
        QTest::newRow("oe") << 0x9C << 0x0153;
        // The encoding assigns no character to 0x81; it decodes to the control code of the same
        // number, not to a replacement character.
        QTest::newRow("undefined 81") << 0x81 << 0x0081;
        QTest::newRow("a grave") << 0xE0 << 0x00E0;
        QTest::newRow("a umlaut") << 0xE4 << 0x00E4;
        QTest::newRow("y umlaut") << 0xFF << 0x00FF;
    }
    void knownPoints()
    {
        QFETCH(int, byte);
        QFETCH(int, codePoint);
        const char c = char(byte);
        QCOMPARE(int(FromAnsi(std::string_view(&c, 1)).at(0).unicode()), codePoint);
    }

    void allBytesRoundTrip()
    {
        std::string all;
        for (int b = 0; b < 256; ++b)
            all.push_back(char(b));
        // Holds only if no two bytes decode to the same character and the unassigned bytes also
        // find their way back, with no '?' among them.
        QCOMPARE(ToAnsi(FromAnsi(all)), all);
    }

    // The list's text: every byte decoded as FromAnsi does, CR LF pairs
    // turned into LF, any other CR or LF kept.
    void linesDecodeAndLoseTheirCarriageReturns_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QByteArray() << QString();
        QTest::newRow("list") << QByteArray("    Abe\r\n    Bo\r\n") << QStringLiteral("    Abe\n    Bo\n");
        QTest::newRow("upper half") << QByteArray("\x80\xE9\x9C\x81\xFF\r\n")
                                    << QString::fromUtf8("€éœÿ\n");
        // In "c CR CR LF d" only the second CR belongs to a pair, so "c CR LF d" remains. The
        // result is not searched again, or that new pair would be lost too.
        QTest::newRow("lone CR and LF") << QByteArray("a\rb\nc\r\r\nd\r") << QStringLiteral("a\rb\nc\r\nd\r");
        QTest::newRow("LF CR") << QByteArray("a\n\rb") << QStringLiteral("a\n\rb");
    }
    void linesDecodeAndLoseTheirCarriageReturns()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(FromAnsiLines(std::string_view(bytes.constData(), std::size_t(bytes.size()))), text);
        // The same as decoding first and changing line ends after.
        QString twoPasses = FromAnsi(std::string_view(bytes.constData(), std::size_t(bytes.size())));
        // One pass from left to right, which does not look again at what it has put in.
        twoPasses.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        QCOMPARE(FromAnsiLines(std::string_view(bytes.constData(), std::size_t(bytes.size()))), twoPasses);
    }

    void unmappableBecomesQuestionMark()
    {
        QCOMPARE(ToAnsi(QString::fromUtf8("a\u4E2Db")), std::string("a?b"));
        // A character beyond the BMP is one character, so one '?'.
        QCOMPARE(ToAnsi(QString::fromUtf8("x\U0001F409y")), std::string("x?y"));
    }
};

// Runs with a core application only, so this test needs no display.
QTEST_GUILESS_MAIN(TestCp1252)
#include "test_cp1252.moc"
