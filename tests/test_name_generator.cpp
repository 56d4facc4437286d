// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#include "name_generator.h"
#include "scripted_random.h"

#include <QTest>

#include <cmath>
#include <set>

using namespace orvaldi;

namespace {

// Tests how random draws turn into slots, slots into names and names into list text, using the
// tables FillNameTables() gives. The table-driven tests feed fixed draws through ScriptedRandom
// and check taken() beside the result, so a missing or extra draw fails as surely as a wrong name.
// The later tests run ClockRandom many times and check the range of the draws, that every slot is
// reached and that each name can be traced to its tables. Names are compared as bytes, because an
// accented letter is held as one windows-1252 byte.
const NameTables &tables() { return FillNameTables(); }

QByteArray bytes(std::string_view s) { return QByteArray(s.data(), static_cast<qsizetype>(s.size())); }

// Records every draw so that a test can tell which slot each one meant.
class RecordingRandom final : public RandomSource {
public:
    explicit RecordingRandom(std::uint64_t seed) : inner_(seed) {}
    // Keeps the latest draw alone, so last() has to be read after one DrawSlot call and before the
    // next.
    double next() override { return last_ = inner_.next(); }
    double last() const { return last_; }

private:
    ClockRandom inner_;
    double last_ = 0;
};

struct Pieces {
    TableId start, middle, end;
};

// Styles 3 and 4 share starts and middles and differ just in their ends. The inn style has no row
// because its names are drawn whole from one table.
const std::pair<std::uint16_t, Pieces> kStyles[] = {
    {1, {TableId::GenericStarts, TableId::GenericMiddles, TableId::GenericEnds}},
    {2, {TableId::AccentedStarts, TableId::AccentedMiddles, TableId::AccentedEnds}},
    {3, {TableId::DwarfStarts, TableId::DwarfMiddles, TableId::DwarfMaleEnds}},
    {4, {TableId::DwarfStarts, TableId::DwarfMiddles, TableId::DwarfFemaleEnds}},
    {5, {TableId::ElfStarts, TableId::ElfMiddles, TableId::ElfEnds}},
    {6, {TableId::GnomeStarts, TableId::GnomeMiddles, TableId::GnomeEnds}},
    {7, {TableId::HalflingStarts, TableId::HalflingMiddles, TableId::HalflingEnds}},
    {8, {TableId::OrcStarts, TableId::OrcMiddles, TableId::OrcEnds}},
    {9, {TableId::HumanStarts, TableId::HumanMiddles, TableId::HumanEnds}},
};

// Tries each start that fits, then each middle that fits after it, and asks whether the rest is
// exactly an end. It goes on after a failed split, since an empty or shorter text may fit where
// another one gives the right division. Example: "Eäril-Galindë" passes as "Eär", "il-Ga" and
// "lindë".
bool isPieceName(const std::string &name, const Pieces &p)
{
    for (std::string_view s : tables()[p.start].texts) {
        if (name.compare(0, s.size(), s) != 0)
            continue;
        for (std::string_view m : tables()[p.middle].texts) {
            // The start has matched, so s.size() is at most the name's length; a larger position
            // would make compare() throw. An empty middle matches too and leaves the whole
            // remainder to the end.
            if (name.compare(s.size(), m.size(), m) != 0)
                continue;
            const std::string_view rest = std::string_view(name).substr(s.size() + m.size());
            for (std::string_view e : tables()[p.end].texts)
                if (rest == e)
                    return true;
        }
    }
    return false;
}

} // namespace

class TestNameGenerator : public QObject {
    Q_OBJECT
private slots:
    void drawSlotMapsDrawToSlot_data()
    {
        QTest::addColumn<int>("tableIndex");
        QTest::addColumn<double>("r");
        QTest::addColumn<int>("slot");
        const double justBelowOne = std::nextafter(1.0, 0.0);
        for (std::size_t i = 0; i < kTableCount; ++i) {
            const auto id = static_cast<TableId>(i);
            const int n = int(tables()[id].size());
            const QByteArray name = bytes(tables()[id].name);
            // The index is cast because the column is declared int, and Qt Test rejects a value of
            // another type.
            QTest::newRow((name + " r=0").constData()) << int(i) << 0.0 << 1;
            // The largest double below 1 must reach the last slot, n, and not run over to n + 1.
            QTest::newRow((name + " r just below 1").constData()) << int(i) << justBelowOne << n;
            // The edge between the first two slots: of 10 slots, 0.1 must give slot 2 and the next
            // double below it slot 1. This needs tables of at least two slots, as 1/1 would be a
            // draw of 1.0.
            QTest::newRow((name + " r=1/N").constData()) << int(i) << 1.0 / n << 2;
            QTest::newRow((name + " r just below 1/N").constData()) << int(i) << std::nextafter(1.0 / n, 0.0) << 1;
        }
    }
    void drawSlotMapsDrawToSlot()
    {
        QFETCH(int, tableIndex);
        const auto table = static_cast<TableId>(tableIndex);
        QFETCH(double, r);
        QFETCH(int, slot);
        ScriptedRandom random({r});
        const std::string_view got = DrawSlot(tables()[table], random);
        QCOMPARE(random.taken(), 1);
        // Same text and the very same slot (repeated texts sit in other slots).
        QCOMPARE(static_cast<const void *>(got.data()),
                 static_cast<const void *>(tables()[table].slot(std::size_t(slot)).data()));
    }

    // Start, middle and end are drawn in that order and joined as they are.
    void composeDrawsStartMiddleEnd_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<QList<double>>("draws");
        QTest::addColumn<QByteArray>("name");
        QTest::newRow("generic") << 1 << QList<double>{drawFor(72, 72), drawFor(1, 36), drawFor(39, 73)} << QByteArray("Wicanydd");
        QTest::newRow("accented without start") << 2 << QList<double>{0.0, drawFor(20, 63), drawFor(2, 38)} << QByteArray("\xE8'ar\xE9n");
        // Slot 1 is empty in all three accented tables, so an empty name is a valid result and
        // still costs three draws.
        QTest::newRow("accented all empty") << 2 << QList<double>{0.0, 0.0, 0.0} << QByteArray();
        // Slot 15 of the middles is empty but uses up the second draw, so the third still picks
        // the end.
        QTest::newRow("dwarf male no middle") << 3 << QList<double>{drawFor(12, 20), drawFor(15, 20), drawFor(7, 10)} << QByteArray("Gimin");
        QTest::newRow("dwarf female same start and middle") << 4 << QList<double>{drawFor(12, 20), drawFor(1, 20), drawFor(7, 10)} << QByteArray("Gimbina");
        QTest::newRow("elf") << 5 << QList<double>{drawFor(11, 34), drawFor(14, 20), drawFor(6, 26)} << QByteArray("E\xE4ril-Galind\xEB");
        QTest::newRow("gnome") << 6 << QList<double>{drawFor(1, 33), drawFor(10, 10), drawFor(32, 32)} << QByteArray("Aaruunni");
        QTest::newRow("halfling") << 7 << QList<double>{drawFor(22, 22), drawFor(7, 7), drawFor(25, 25)} << QByteArray("Wuto");
        QTest::newRow("orc") << 8 << QList<double>{drawFor(14, 14), drawFor(6, 6), drawFor(24, 24)} << QByteArray("Druirak");
        QTest::newRow("human") << 9 << QList<double>{drawFor(65, 65), drawFor(34, 34), drawFor(70, 70)} << QByteArray("Wicywyth");
        // Style 99 takes a single draw for the whole name, and the blank at its end must survive.
        QTest::newRow("inn keeps blanks") << 99 << QList<double>{drawFor(58, 63)} << QByteArray("La grossa ");
        QTest::newRow("inn with apostrophe") << 99 << QList<double>{drawFor(28, 63)} << QByteArray("La locanda del drago d'oro");
    }
    void composeDrawsStartMiddleEnd()
    {
        QFETCH(int, style);
        QFETCH(QList<double>, draws);
        QFETCH(QByteArray, name);
        ScriptedRandom random(std::vector<double>(draws.begin(), draws.end()));
        QCOMPARE(bytes(ComposeName(std::uint16_t(style), tables(), random)), name);
        QCOMPARE(random.taken(), int(draws.size()));
    }

    // 0 and 10 lie just outside styles 1 to 9, 98 just before the inns' 99, and 65535 is the
    // largest std::uint16_t, so the casts below change no row.
    void unknownStyleThrows_data()
    {
        QTest::addColumn<int>("style");
        QTest::newRow("0") << 0;
        QTest::newRow("10") << 10;
        QTest::newRow("98") << 98;
        QTest::newRow("65535") << 65535;
    }
    void unknownStyleThrows()
    {
        QFETCH(int, style);
        ScriptedRandom random;
        // With a fallback set, an unexpected draw would get a value and be counted; taken()
        // staying 0 then shows that the style is refused before drawing.
        random.setFallback(0.0);
        QVERIFY(!IsKnownStyle(std::uint16_t(style)));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, ComposeName(std::uint16_t(style), tables(), random));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, ComposeListText(std::uint16_t(style), 1, tables(), random));
        QCOMPARE(random.taken(), 0);
    }

    void listTextFormat()
    {
        // Three inn names in the order drawn, each indented and CR LF ended.
        ScriptedRandom random({drawFor(58, 63), drawFor(59, 63), drawFor(22, 63)});
        QCOMPARE(bytes(ComposeListText(99, 3, tables(), random)),
                 QByteArray("    La grossa \r\n    La moneta del re  \r\n    Il loto\r\n"));
        // A count of zero or less gives empty text and takes no draw, even for a known style.
        ScriptedRandom none;
        QCOMPARE(bytes(ComposeListText(1, 0, tables(), none)), QByteArray());
        QCOMPARE(bytes(ComposeListText(1, -5, tables(), none)), QByteArray());
        QCOMPARE(none.taken(), 0);
    }

    // With the real generator, every slot of every table comes up.
    void everySlotComesUp()
    {
        RecordingRandom random(12345);
        for (const NameTable &table : tables().all()) {
            std::set<std::size_t> seen;
            const std::size_t n = table.size();
            // Even draws need about 356 rounds on average to cover the largest table, 73 slots, so
            // the cap matters just when a slot stays out of reach.
            for (int i = 0; i < 200000 && seen.size() < n; ++i) {
                const std::string_view text = DrawSlot(table, random);
                const double r = random.last();
                QVERIFY(r >= 0.0 && r < 1.0);
                // Works the slot out again from the draw: 0.5 with 10 slots gives 5 + 1 = 6. The
                // set holds slot numbers, not texts, because repeated texts would hide a slot that
                // never came up.
                const std::size_t k = std::size_t(r * double(n)) + 1;
                QCOMPARE(bytes(text), bytes(table.slot(k)));
                seen.insert(k);
            }
            QVERIFY2(seen.size() == n, table.name.data());
        }
    }

    // Every composed name splits into pieces of its style's tables; inns are whole.
    void namesComeOnlyFromTheirTables()
    {
        ClockRandom random(777);
        for (const auto &[style, pieces] : kStyles) {
            for (int i = 0; i < 3000; ++i) {
                const std::string name = ComposeName(style, tables(), random);
                if (!isPieceName(name, pieces))
                    QFAIL(qPrintable(QStringLiteral("style %1 made %2").arg(style).arg(QString::fromLatin1(name.c_str()))));
            }
        }
        const auto &inns = tables()[TableId::InnNames].texts;
        for (int i = 0; i < 3000; ++i) {
            const std::string name = ComposeName(kInnStyle, tables(), random);
            QVERIFY(std::find(inns.begin(), inns.end(), name) != inns.end());
        }
    }

    void clockRandomStaysBelowOne()
    {
        ClockRandom random(ClockRandom::clockSeed());
        for (int i = 0; i < 100000; ++i) {
            const double r = random.next();
            // A draw of exactly 1.0 would lead to a slot past the end: 11 in a table of 10.
            QVERIFY(r >= 0.0 && r < 1.0);
        }
    }
};

// Runs without a GUI application. The moc file is included below because the Q_OBJECT class is
// defined in this source file.
QTEST_GUILESS_MAIN(TestNameGenerator)
#include "test_name_generator.moc"
