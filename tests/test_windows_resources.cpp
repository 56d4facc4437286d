// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

// Reads back the compiled Windows resources (a .res file made by the
// resource compiler from the program's script) and checks what Windows
// will find in the executable: version block, icon, click sound.

#include "about.h"

#include <QFile>
#include <QTest>

namespace {

// One entry of the .res file, with `data` free of header and padding.
struct Resource {
    QString type, name; // "#<n>" for numbered ones
    quint16 language = 0;
    QByteArray data;
};

// Little-endian. The casts to uchar keep bytes from 0x80 up from being sign-extended into the
// other half. Both bytes must lie within the array.
quint16 u16(const QByteArray &b, qsizetype at) { return quint16(uchar(b[at]) | uchar(b[at + 1]) << 8); }
quint32 u32(const QByteArray &b, qsizetype at) { return quint32(u16(b, at)) | quint32(u16(b, at + 2)) << 16; }
// Rounds up to a multiple of 4: 5 becomes 8, and 8 stays 8.
qsizetype align4(qsizetype n) { return (n + 3) & ~qsizetype(3); }

// Reads a type or name and moves `at` past it. The word 0xFFFF announces a number in the next
// word, so FF FF 10 00 gives "#16"; anything else is UTF-16 text up to a zero word.
QString readId(const QByteArray &b, qsizetype &at)
{
    if (u16(b, at) == 0xFFFF) {
        const QString id = QStringLiteral("#%1").arg(u16(b, at + 2));
        at += 4;
        return id;
    }
    QString s;
    while (u16(b, at) != 0) {
        s += QChar(u16(b, at));
        at += 2;
    }
    // Steps over the closing zero.
    at += 2;
    return s;
}

// Returns an empty list if the file cannot be opened, which initTestCase treats as missing
// resources.
QList<Resource> readRes(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray b = f.readAll();
    QList<Resource> out;
    qsizetype at = 0;
    // 32 bytes is the smallest header: 8 for the sizes, 4 each for a numbered type and name, 16
    // for the fixed fields.
    while (at + 32 <= b.size()) {
        const quint32 dataSize = u32(b, at), headerSize = u32(b, at + 4);
        qsizetype p = at + 8;
        Resource r;
        r.type = readId(b, p);
        r.name = readId(b, p);
        // Type and name vary in length, and the fixed fields after them start on a 4-byte
        // boundary.
        p = align4(p);
        r.language = u16(b, p + 6);
        // Located through the header size, so the fixed fields after the language need no reading.
        r.data = b.mid(at + headerSize, dataSize);
        // Entries without data are left out, such as the empty one that opens a 32-bit .res file.
        if (dataSize > 0)
            out << r;
        // The data size excludes the padding before the next entry.
        at = align4(at + headerSize + dataSize);
    }
    return out;
}

// One node of a version block: key, value, children.
struct VersionNode {
    QString key;
    QByteArray value;
    quint16 type = 0;
    QList<VersionNode> children;
};

// Reads a node and, by recursion, everything below it. Alignment is counted from the start of `b`,
// so the array must begin with the root of the block.
VersionNode readNode(const QByteArray &b, qsizetype at)
{
    VersionNode n;
    const quint16 length = u16(b, at), valueLength = u16(b, at + 2);
    n.type = u16(b, at + 4);
    qsizetype p = at + 6;
    while (u16(b, p) != 0) {
        n.key += QChar(u16(b, p));
        p += 2;
    }
    p = align4(p + 2);
    // For text nodes (type 1) the length is in UTF-16 units, otherwise in bytes.
    const qsizetype valueBytes = n.type == 1 ? valueLength * 2 : valueLength;
    n.value = b.mid(p, valueBytes);
    p = align4(p + valueBytes);
    // The node's own length includes its children, so they run up to that end.
    while (p < at + length) {
        const VersionNode child = readNode(b, p);
        n.children << child;
        // A child's length leaves out the padding after it, so the next position is rounded up.
        p = align4(p + u16(b, p));
    }
    return n;
}

// Stops at the first zero word or at the end of the bytes; an empty value gives an empty string.
QString utf16z(const QByteArray &bytes)
{
    QString s;
    for (qsizetype i = 0; i + 1 < bytes.size() && u16(bytes, i) != 0; i += 2)
        s += QChar(u16(bytes, i));
    return s;
}

// Takes the first match in any language, or null. The pointer leads into the list, so it holds
// only while the list is unchanged.
const Resource *find(const QList<Resource> &all, const QString &type, const QString &name)
{
    for (const Resource &r : all)
        if (r.type == type && r.name == name)
            return &r;
    return nullptr;
}

} // namespace

class TestWindowsResources : public QObject {
    Q_OBJECT
    QList<Resource> res;

private slots:
    void initTestCase()
    {
        // Loaded once for all tests, which only read it; if this check fails, Qt runs none of
        // them.
        res = readRes(QStringLiteral(ORVALDI_RES_FILE));
        QVERIFY2(!res.isEmpty(), "the compiled resources are missing");
    }

    void versionBlock()
    {
        const Resource *version = find(res, QStringLiteral("#16"), QStringLiteral("#1"));
        QVERIFY(version);
        const VersionNode root = readNode(version->data, 0);
        QCOMPARE(root.key, QStringLiteral("VS_VERSION_INFO"));
        QCOMPARE(root.value.size(), 52);
        QCOMPARE(u32(root.value, 0), 0xFEEF04BDu);
        // File and product version in the fixed part: major.minor, patch.tweak.
        using namespace orvaldi::about;
        // Two 16-bit numbers to a word: version 1.2 would give 0x00010002.
        const quint32 high = VersionMajor << 16 | VersionMinor, low = VersionPatch << 16 | VersionTweak;
        QCOMPARE(u32(root.value, 8), high);
        QCOMPARE(u32(root.value, 12), low);
        QCOMPARE(u32(root.value, 16), high);
        QCOMPARE(u32(root.value, 20), low);

        QMap<QString, QString> strings;
        QString table;
        quint32 translation = 0;
        for (const VersionNode &child : root.children) {
            if (child.key == QLatin1String("StringFileInfo")) {
                QCOMPARE(child.children.size(), 1);
                table = child.children[0].key;
                for (const VersionNode &s : child.children[0].children)
                    strings[s.key] = utf16z(s.value);
            } else if (child.key == QLatin1String("VarFileInfo")) {
                translation = u32(child.children.value(0).value, 0);
            }
        }
        // The table name puts the language first (0410) and the code page second (04E4, or 1252).
        // The translation word below holds the same pair with the language in its low half.
        QCOMPARE(table, QStringLiteral("041004E4"));
        QCOMPARE(translation, 0x04E40410u); // Italian, code page 1252
        const QMap<QString, QString> expected{
            {QStringLiteral("FileVersion"), QString::fromLatin1(orvaldi::about::FileVersion)},
            {QStringLiteral("ProductVersion"), QString::number(orvaldi::about::VersionMajor)},
            {QStringLiteral("FileDescription"), QStringLiteral("Generatore di nomi casuali")},
            {QStringLiteral("Comments"), QStringLiteral("Generatore di nomi casuali per GDR")},
            {QStringLiteral("ProductName"), QStringLiteral("Orvaldi")},
            {QStringLiteral("InternalName"), QStringLiteral("Orvaldi")},
            {QStringLiteral("OriginalFilename"), QStringLiteral("Orvaldi.exe")},
            {QStringLiteral("LegalTrademarks"), QString()},
            {QStringLiteral("CompanyName"), QString::fromUtf8(orvaldi::about::CompanyName)},
            {QStringLiteral("LegalCopyright"), QString::fromUtf8(orvaldi::about::LegalCopyright)},
        };
        // Whole maps are compared, so an extra string fails as surely as a missing one.
        QCOMPARE(strings, expected);
    }

    // MAINICON: 16 and 32 pixels, each in 16 and 256 colours.
    void mainIcon()
    {
        const Resource *group = find(res, QStringLiteral("#14"), QStringLiteral("MAINICON"));
        QVERIFY(group);
        const QByteArray g = group->data;
        const int count = u16(g, 4);
        QCOMPARE(count, 4);
        QSet<QString> kinds;
        for (int i = 0; i < count; ++i) {
            // A 6-byte header, then 14 bytes per image: the second entry starts at 20.
            const qsizetype e = 6 + 14 * i;
            const int w = uchar(g[e]), h = uchar(g[e + 1]), bits = u16(g, e + 6);
            kinds << QStringLiteral("%1x%2@%3").arg(w).arg(h).arg(bits);
            // The group only lists the images; each is a separate resource, found by the number at
            // offset 12 of its entry.
            const Resource *image = find(res, QStringLiteral("#3"), QStringLiteral("#%1").arg(u16(g, e + 12)));
            QVERIFY(image);
            // The width and colour depth in the image's own bitmap header must agree with the
            // group's entry.
            QCOMPARE(qint32(u32(image->data, 4)), w);
            QCOMPARE(u16(image->data, 14), bits);
        }
        // Four entries and four different kinds leave no room for a duplicate.
        QCOMPARE(kinds, (QSet<QString>{"16x16@4", "32x32@4", "16x16@8", "32x32@8"}));
    }

    void clickSound()
    {
        const Resource *sound = find(res, QStringLiteral("WAVE"), QStringLiteral("SUONO"));
        QVERIFY(sound);
        QCOMPARE(sound->language, quint16(0x0410));
        QCOMPARE(sound->data.size(), 2090);
        QCOMPARE(sound->data.left(4), QByteArray("RIFF"));
        QCOMPARE(sound->data.mid(8, 4), QByteArray("WAVE"));
    }
};

// Only a file is read, so no display is needed.
QTEST_GUILESS_MAIN(TestWindowsResources)
#include "test_windows_resources.moc"
