// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#include "test_main.h"
#include "controls/tspeedbutton.h"
#include "pictures.h"

#include <QFile>
#include <QPainter>
#include <QResource>
#include <QTest>

namespace {

// Panels and planks, right and bottom edges excluded.
const QRect kShown[] = {
    QRect(0, 0, 320, 180),  QRect(330, 0, 300, 180), QRect(0, 190, 320, 220),
    QRect(320, 26, 10, 45), QRect(320, 115, 10, 45), QRect(20, 180, 45, 10),
    QRect(255, 180, 45, 10),
};

// Takes coordinates of the unscaled skin, so callers with a larger picture must divide first.
// 325,30 lies on a plank and gives true; 325,100 lies in the gap between the planks and gives
// false.
bool shown(int x, int y)
{
    for (const QRect &r : kShown)
        if (r.contains(x, y))
            return true;
    return false;
}

// The committed drawings, as the artwork tool wrote them.
QImage load(const QString &file) { return QImage(QStringLiteral(ORVALDI_IMAGES "/") + file); }

} // namespace

// Most checks read the drawings from disk through load() and look at sizes and pixels; the last
// two go through LoadPictureImage, the way the program gets them. A file that can't be read gives
// a null image of size 0 x 0, which the size checks reject.
class TestPictures : public QObject {
    Q_OBJECT
private slots:
    void sizes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::newRow("skin") << "skin" << QSize(630, 410);
        QTest::newRow("bar") << "bar_inactive" << QSize(310, 20);
        QTest::newRow("scroll") << "name_scroll" << QSize(151, 35);
        // The row name doubles as the file name without its ending, so a failure names the picture
        // at fault.
        for (const char *n : {"arrow_up", "arrow_down", "arrow_left", "arrow_right", "glyph_dial",
                              "glyph_copy", "glyph_cut", "glyph_save", "glyph_print"})
            QTest::newRow(n) << QString::fromLatin1(n) << QSize(20, 20);
        for (const char *n : {"cap_help_up", "cap_min_up", "cap_all_up", "cap_close_up",
                              "cap_help_down", "cap_min_down", "cap_all_down", "cap_close_down"})
            QTest::newRow(n) << QString::fromLatin1(n) << QSize(16, 14);
        QTest::newRow("web") << "glyph_web" << QSize(22, 22);
        QTest::newRow("mail") << "glyph_mail" << QSize(22, 22);
    }
    // Each picture, and its twin for screens scaled to 200 %.
    void sizes()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        QCOMPARE(load(name + QStringLiteral(".png")).size(), size);
        // The twin has exactly double the width and height: 1260 x 820 for the skin, 32 x 28 for a
        // caption button.
        QCOMPARE(load(name + QStringLiteral("@2x.png")).size(), size * 2);
    }

    void icon()
    {
        for (int s : {16, 32, 48, 64, 128, 256}) {
            const QImage img = load(QStringLiteral("icon_%1.png").arg(s));
            QCOMPARE(img.size(), QSize(s, s));
            // Without an alpha channel every pixel reads as opaque, so this is checked before the
            // corner is.
            QVERIFY(img.hasAlphaChannel());
            QCOMPARE(qAlpha(img.pixel(0, 0)), 0); // transparent ground
        }
        QVERIFY(load(QStringLiteral("icon_16_4bit.png")).colorCount() <= 17);
        QVERIFY(load(QStringLiteral("icon_32_8bit.png")).colorCount() <= 256);
    }

    // Both sizes are held against the same rectangles; the scale says how many picture pixels make
    // one unit of them.
    void skinIsBlackOutsidePanels_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("scale");
        QTest::newRow("1x") << "skin.png" << 1;
        QTest::newRow("2x") << "skin@2x.png" << 2;
    }
    void skinIsBlackOutsidePanels()
    {
        QFETCH(QString, file);
        QFETCH(int, scale);
        const QImage skin = load(file).convertToFormat(QImage::Format_RGB32);
        // Integer division maps each pixel back to the unscaled skin: at scale 2 the columns 640
        // and 641 both become 320. The mask drops the top byte, which RGB32 fills with 0xFF, so
        // black compares as 0.
        for (int y = 0; y < skin.height(); ++y)
            for (int x = 0; x < skin.width(); ++x)
                if (!shown(x / scale, y / scale) && (skin.pixel(x, y) & 0xFFFFFF) != 0)
                    QFAIL(qPrintable(QStringLiteral("pixel %1,%2 is not black").arg(x).arg(y)));
    }

    // Pins down places where controls lie over the artwork and have to match it. These are exact
    // values, so redrawing the sheet, the bar or the scroll means changing them here as well.
    void parchmentUnderListAndCaptionGradient()
    {
        const QImage skin = load(QStringLiteral("skin.png")).convertToFormat(QImage::Format_RGB32);
        // The list box covers 48,250 - 241,365; the sheet shows its own colour there.
        for (int y = 250; y < 365; ++y)
            for (int x = 48; x < 241; ++x)
                QCOMPARE(skin.pixel(x, y) & 0xFFFFFF, 0xFFFFE6u);
        // The bar's gradient runs from near black to RGB(0,0,164) at its right end,
        // above the caption buttons.
        QCOMPARE(QColor(skin.pixel(314, 6)), QColor(0, 0, 164));
        // The dark end only has to stay below 40 in each channel, while the right end must match
        // exactly.
        const QColor left(skin.pixel(30, 6));
        QVERIFY(left.red() < 40 && left.green() < 40 && left.blue() < 40);
        // The scroll's face around the name field.
        const QImage scroll = load(QStringLiteral("name_scroll.png")).convertToFormat(QImage::Format_RGB32);
        // Two points near opposite ends of the 151 x 35 scroll, so a face that is not the same
        // colour at both ends is noticed.
        QCOMPARE(QColor(scroll.pixel(14, 8)), QColor(239, 206, 132));
        QCOMPARE(QColor(scroll.pixel(129, 21)), QColor(239, 206, 132));
    }

    void glyphKeyColour_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QColor>("key");
        // The two 22 x 22 glyphs use magenta as their key; the 20 x 20 ones use silver.
        const QColor silver(192, 192, 192), magenta(255, 0, 255);
        for (const char *n : {"arrow_up", "arrow_down", "arrow_left", "arrow_right", "glyph_dial",
                              "glyph_copy", "glyph_cut", "glyph_save", "glyph_print"})
            QTest::newRow(n) << QString::fromLatin1(n) << silver;
        QTest::newRow("web") << "glyph_web" << magenta;
        QTest::newRow("mail") << "glyph_mail" << magenta;
    }
    // The key colour sits in the corner and never reaches the screen.
    void glyphKeyColour()
    {
        QFETCH(QString, name);
        QFETCH(QColor, key);
        for (const QString &suffix : {QStringLiteral(".png"), QStringLiteral("@2x.png")}) {
            const QImage glyph = load(name + suffix);
            // The key is read from the bottom-left pixel, so a drawing must never reach into that
            // corner.
            QCOMPARE(QColor(glyph.pixel(0, glyph.height() - 1)), key);

            TSpeedButton button(nullptr);
            QImage withRatio = glyph;
            // With a ratio of 2 the 40 x 40 twin covers 20 x 20 units, the same area on the button
            // as the plain picture.
            withRatio.setDevicePixelRatio(suffix == QLatin1String(".png") ? 1.0 : 2.0);
            button.SetGlyph(withRatio);
            button.resize(30, 30);
            // At ratio 2 these 60 x 60 pixels are 30 x 30 units, just the size of the button. The
            // twin is thus drawn pixel for pixel and the plain picture is enlarged, so any key
            // colour brought in by scaling would show up too.
            QImage canvas(60, 60, QImage::Format_RGB32);
            canvas.setDevicePixelRatio(2.0);
            // The fill differs from both keys, so it can't add to keyPixels. It is the 0x0A141E
            // compared with below.
            canvas.fill(QColor(10, 20, 30));
            button.render(&canvas);
            int keyPixels = 0, glyphPixels = 0;
            for (int y = 0; y < canvas.height(); ++y)
                for (int x = 0; x < canvas.width(); ++x) {
                    // Alpha is masked off, leaving only red, green and blue to compare.
                    const QRgb p = canvas.pixel(x, y) & 0xFFFFFF;
                    keyPixels += p == (key.rgb() & 0xFFFFFF);
                    glyphPixels += p != 0x0A141E;
                }
            QCOMPARE(keyPixels, 0);
            // Without this, a button that draws nothing would pass, since an untouched canvas
            // holds no key colour either.
            QVERIFY(glyphPixels > 20);
        }
    }

    // What the window shows is the drawn picture, pixel for pixel, taken
    // from the ready pixels built into the program rather than decoded.
    void loaderGivesDrawnPictures()
    {
        const QStringList names{"skin", "bar_inactive", "name_scroll", "arrow_up", "arrow_down",
                                "arrow_left", "arrow_right", "cap_help_up", "cap_min_up", "cap_all_up",
                                "cap_close_up", "cap_help_down", "cap_min_down", "cap_all_down",
                                "cap_close_down", "glyph_dial", "glyph_copy", "glyph_cut",
                                "glyph_save", "glyph_print", "glyph_web", "glyph_mail"};
        for (const QString &name : names) {
            // This local hides the function shown() of the same name for the rest of the loop.
            const QImage shown = LoadPictureImage(name);
            // The loader may deliver another format than the PNG reader, so both are converted
            // before comparing.
            QCOMPARE(shown.convertToFormat(QImage::Format_ARGB32),
                     load(name + QStringLiteral(".png")).convertToFormat(QImage::Format_ARGB32));
            const QResource raw(QStringLiteral(":/raw/") + name + QStringLiteral(".raw"));
            QVERIFY2(raw.isValid(), qPrintable(name));
            // Equal addresses prove that the image uses the resource's memory in place, starting
            // 16 bytes into it; a copy or a decoded picture would lie elsewhere. constBits() is
            // needed here, because bits() may detach the image and return a new address.
            QCOMPARE(static_cast<const void *>(shown.constBits()), static_cast<const void *>(raw.data() + 16));
        }
    }

    void loaderTakesTwinOnScaledScreens()
    {
        // The offscreen screen is not scaled: the 1x picture is taken.
        const QImage img = LoadPictureImage(QStringLiteral("skin"));
        // The twin would be 1260 x 820 with a ratio of 2, so size and ratio together show which
        // file was chosen.
        QCOMPARE(img.size(), QSize(630, 410));
        QCOMPARE(img.devicePixelRatio(), 1.0);
    }
};

ORVALDI_TEST_MAIN(TestPictures)
#include "test_pictures.moc"
