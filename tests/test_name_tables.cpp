// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#include "name_tables.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringEncoder>
#include <QTest>

#include <algorithm>

using orvaldi::FillNameTables;
using orvaldi::TableId;

namespace {

// Checks the contents of the name tables byte by byte, first whole against a JSON fixture and then
// through hand-written rows for sizes, single slots and repeated texts. The rows name their table
// as text, and findTable() turns that into the table itself. Slots count from 1, while the
// fixture's arrays count from 0. The last test needs no expected texts: it limits which bytes may
// occur at all.
QByteArray bytes(std::string_view s) { return QByteArray(s.data(), static_cast<qsizetype>(s.size())); }

// Returns null when no table has the name, so callers check the pointer first and a mistyped row
// ends as a failed test instead of a crash.
const orvaldi::NameTable *findTable(const QString &name)
{
    for (const auto &t : FillNameTables().all())
        if (QString::fromLatin1(t.name.data(), static_cast<qsizetype>(t.name.size())) == name)
            return &t;
    return nullptr;
}

} // namespace

class TestNameTables : public QObject {
    Q_OBJECT
private slots:
    // The fixture lists every table as readable UTF-8 text; ICU's encoder,
    // not ours, turns it into the bytes the tables must hold.
    void everySlotMatchesFixture()
    {
        // ORVALDI_TEST_DATA has to be defined as a string literal, since it is joined to the file
        // name at compile time.
        QFile f(QStringLiteral(ORVALDI_TEST_DATA "/name_tables.json"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QJsonArray fixture = QJsonDocument::fromJson(f.readAll()).array();
        // Text that isn't valid JSON gives an empty array and fails here. The check also keeps the
        // index into all() within range in the loop below.
        QCOMPARE(fixture.size(), qsizetype(orvaldi::kTableCount));
        QStringEncoder encoder("windows-1252");
        // Which codecs exist beyond Qt's built-in ones depends on how Qt was built, so a missing
        // one is reported as such and not as wrong table contents.
        QVERIFY2(encoder.isValid(), "Qt lacks the windows-1252 codec");

        for (int i = 0; i < fixture.size(); ++i) {
            const QJsonObject entry = fixture[i].toObject();
            const QString name = entry[QStringLiteral("table")].toString();
            const auto &table = FillNameTables().all()[static_cast<std::size_t>(i)];
            // Position counts as well as content: entry i of the fixture must describe table i, so
            // reordering either side alone fails here.
            QCOMPARE(QString::fromLatin1(table.name.data(), qsizetype(table.name.size())), name);
            const QJsonArray texts = entry[QStringLiteral("slots")].toArray();
            // Comes before the slot loop so that k never exceeds the table's size.
            QCOMPARE(qsizetype(table.size()), texts.size());
            for (int k = 1; k <= texts.size(); ++k) {
                // The type is spelled out on purpose: encode() returns a proxy that does its work
                // when converted to QByteArray, and auto would keep the proxy.
                const QByteArray expected = encoder.encode(texts[k - 1].toString());
                // A plain QCOMPARE wouldn't say where the mismatch is; this message gives the
                // table and the slot.
                if (bytes(table.slot(std::size_t(k))) != expected)
                    QFAIL(qPrintable(QStringLiteral("%1 slot %2").arg(name).arg(k)));
            }
        }
    }

    // Sizes matter beyond the texts, because the same draw reaches another slot when a table
    // grows: 0.5 picks slot 6 of 10 but slot 7 of 12.
    void slotCounts_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("count");
        const std::pair<const char *, int> rows[] = {
            {"GenericStarts", 72}, {"GenericMiddles", 36}, {"GenericEnds", 73},
            {"AccentedStarts", 70}, {"AccentedMiddles", 63}, {"AccentedEnds", 38},
            {"DwarfStarts", 20}, {"DwarfMiddles", 20}, {"DwarfMaleEnds", 10},
            {"DwarfFemaleEnds", 10}, {"ElfStarts", 34}, {"ElfMiddles", 20}, {"ElfEnds", 26},
            {"GnomeStarts", 33}, {"GnomeMiddles", 10}, {"GnomeEnds", 32},
            {"HalflingStarts", 22}, {"HalflingMiddles", 7}, {"HalflingEnds", 25},
            {"OrcStarts", 14}, {"OrcMiddles", 6}, {"OrcEnds", 24},
            {"HumanStarts", 65}, {"HumanMiddles", 34}, {"HumanEnds", 70}, {"InnNames", 63},
        };
        for (const auto &[name, count] : rows)
            QTest::newRow(name) << QString::fromLatin1(name) << count;
    }
    void slotCounts()
    {
        QFETCH(QString, table);
        QFETCH(int, count);
        const auto *t = findTable(table);
        QVERIFY(t);
        QCOMPARE(int(t->size()), count);
    }

    void slotBytes_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("slot");
        // The expected bytes are wrapped in QByteArray in each row because Qt Test stores a bare
        // literal as QString, which suits the table column but not this one.
        QTest::addColumn<QByteArray>("expected");
        // Three bytes, one for each letter; in UTF-8 the ä alone would take two.
        QTest::newRow("Eär") << "ElfStarts" << 11 << QByteArray("\x45\xE4\x72");
        QTest::newRow("è'") << "AccentedMiddles" << 20 << QByteArray("\xE8\x27");
        QTest::newRow("lindë") << "ElfEnds" << 6 << QByteArray("lind\xEB");
        // With slot 1 empty, a draw of 0.0 leaves this piece out of the name.
        QTest::newRow("accented start empty") << "AccentedStarts" << 1 << QByteArray();
        QTest::newRow("accented middle empty") << "AccentedMiddles" << 1 << QByteArray();
        QTest::newRow("accented end empty") << "AccentedEnds" << 1 << QByteArray();
        QTest::newRow("dwarf middle 10 empty") << "DwarfMiddles" << 10 << QByteArray();
        QTest::newRow("dwarf middle 20 empty") << "DwarfMiddles" << 20 << QByteArray();
        QTest::newRow("inn 58 trailing blank") << "InnNames" << 58 << QByteArray("La grossa ");
        // Blanks at the end and doubled blanks inside are part of the text, so trimming or tidying
        // the tables breaks these rows.
        QTest::newRow("inn 59 two trailing blanks") << "InnNames" << 59 << QByteArray("La moneta del re  ");
        QTest::newRow("inn 8 two inner blanks") << "InnNames" << 8 << QByteArray("La locanda  della gemma rosa");
        QTest::newRow("inn 30 metà") << "InnNames" << 30 << QByteArray("La locanda a met\xE0 strada ");
        QTest::newRow("inn 63 last") << "InnNames" << 63 << QByteArray("Il Basilisco cieco");
    }
    void slotBytes()
    {
        QFETCH(QString, table);
        QFETCH(int, slot);
        QFETCH(QByteArray, expected);
        const auto *t = findTable(table);
        QVERIFY(t);
        QCOMPARE(bytes(t->slot(std::size_t(slot))), expected);
    }

    // Repeats act as weights: "C" fills 3 of the 72 generic starts, so even draws pick it once in
    // 24. Dropping the copies would change those odds and move the slots after them.
    void repeatedTextsStayRepeated_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("times");
        QTest::newRow("C") << "GenericStarts" << QByteArray("C") << 3;
        QTest::newRow("Gw") << "GenericStarts" << QByteArray("Gw") << 2;
        QTest::newRow("Th") << "GenericStarts" << QByteArray("Th") << 2;
        QTest::newRow("W") << "GenericStarts" << QByteArray("W") << 2;
        QTest::newRow("ae") << "GenericMiddles" << QByteArray("ae") << 2;
        QTest::newRow("ea") << "GenericMiddles" << QByteArray("ea") << 2;
        QTest::newRow("ira generic") << "GenericMiddles" << QByteArray("ira") << 2;
        QTest::newRow("win") << "GenericEnds" << QByteArray("win") << 2;
        QTest::newRow("wyr generic") << "GenericEnds" << QByteArray("wyr") << 2;
        QTest::newRow("ira human") << "HumanMiddles" << QByteArray("ira") << 2;
        QTest::newRow("wyr human") << "HumanEnds" << QByteArray("wyr") << 2;
        QTest::newRow("la gnome") << "GnomeEnds" << QByteArray("la") << 2;
        // 11 of the 20 dwarf middles are empty, so even draws leave the middle out 55 times in
        // 100.
        QTest::newRow("dwarf empty middles") << "DwarfMiddles" << QByteArray() << 11;
    }
    void repeatedTextsStayRepeated()
    {
        QFETCH(QString, table);
        QFETCH(QByteArray, text);
        QFETCH(int, times);
        const auto *t = findTable(table);
        QVERIFY(t);
        // Compares whole texts, so a longer text that begins with "C" doesn't count as "C".
        const auto n = std::count_if(t->texts.begin(), t->texts.end(),
                                     [&](std::string_view s) { return bytes(s) == text; });
        QCOMPARE(int(n), times);
    }

    // Only the letters, blank, apostrophe, hyphen and twelve accented bytes occur.
    void onlyKnownCharacters()
    {
        // These are windows-1252 codes. A text stored as UTF-8 by mistake would fail, since è
        // would become C3 A8 and neither byte is listed.
        const QByteArray accented("\xE0\xE1\xE4\xE8\xE9\xEB\xEC\xED\xF2\xF3\xF9\xFA");
        for (const auto &t : FillNameTables().all()) {
            const bool inn = t.name == "InnNames";
            for (std::string_view s : t.texts) {
                for (char c : s) {
                    // Plain char may be signed, which would make 0xE8 negative; the cast gives 232
                    // for the comparisons and the message.
                    const auto b = static_cast<unsigned char>(c);
                    const bool letter = (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z');
                    // A blank is accepted in the inn table alone, so a stray one in a name piece
                    // is reported.
                    const bool ok = letter || accented.contains(c) || b == '\'' || b == '-'
                                    || (inn && b == ' ');
                    if (!ok)
                        QFAIL(qPrintable(QStringLiteral("byte %1 in %2").arg(b, 2, 16)
                                             .arg(QString::fromLatin1(t.name.data(), qsizetype(t.name.size())))));
                }
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestNameTables)
#include "test_name_tables.moc"
