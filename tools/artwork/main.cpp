// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#include "art.h"

#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QPainter>

#include <cstdio>
#include <functional>

using namespace art;

namespace {

// Composition check: the skin with the glyphs where the program will show them, seen at 2x.
// At scale 1 the 1x pictures are blown up pixel by pixel; at scale 2 the twins are used as
// they are, which is what a screen scaled to 200 % shows.
QImage preview(const QImage &skin, QImage scroll, int scale)
{
    // Painting happens on a converted copy, so the caller's skin, already saved by main(), stays
    // as it was.
    QImage img = skin.convertToFormat(QImage::Format_RGB32);
    QPainter p(&img);
    p.scale(scale, scale); // positions below are the window's, in 1x pixels
    // The pixel ratio halves a 2x picture's logical size and the painter's scale doubles it again,
    // so its pixels land one to one.
    scroll.setDevicePixelRatio(scale);
    p.drawImage(117, 39, scroll);
    // Places one glyph and makes its key colour transparent, which is how the flattened pictures
    // are meant to be shown.
    auto keyed = [&p, scale](QImage g, QRgb key, int x, int y) {
        // An alpha channel is needed before pixels can be cleared to 0. The comparison ignores
        // alpha, so only the colour has to match.
        g = g.convertToFormat(QImage::Format_ARGB32);
        for (int yy = 0; yy < g.height(); ++yy)
            for (int xx = 0; xx < g.width(); ++xx)
                if ((g.pixel(xx, yy) & 0xFFFFFF) == (key & 0xFFFFFF))
                    g.setPixel(xx, yy, 0);
        g.setDevicePixelRatio(scale);
        p.drawImage(x, y, g);
    };
    // These must equal the keys the glyphs were flattened onto, or a coloured square would
    // surround them.
    const QRgb silver = qRgb(192, 192, 192), magenta = qRgb(255, 0, 255);
    keyed(arrowGlyph(Direction::Left, scale), silver, 50, 81);
    keyed(arrowGlyph(Direction::Right, scale), silver, 70, 81);
    keyed(arrowGlyph(Direction::Down, scale), silver, 153, 130);
    keyed(glyphDial(scale), silver, 276, 42);
    keyed(arrowGlyph(Direction::Up, scale), silver, 276, 131);
    keyed(glyphCopy(scale), silver, 252, 251);
    keyed(glyphCut(scale), silver, 252, 282);
    keyed(glyphSave(scale), silver, 252, 309);
    keyed(glyphPrint(scale), silver, 252, 339);
    // Sample captions in the program's colours, to judge readability on the wood.
    QFont small(QStringLiteral("Liberation Sans"));
    small.setPixelSize(11);
    p.setFont(small);
    p.setPen(Qt::white);
    p.drawText(14, 74, QStringLiteral("Number of names:"));
    p.drawText(14, 122, QStringLiteral("Kind of names:"));
    p.drawText(QRect(365, 5, 248, 110), Qt::TextWordWrap,
               QStringLiteral("Orvaldi invents names for heroes, villains, taverns and towns of your campaign. "
                              "Roll the dial for a fresh batch, copy the ones you like and keep playing."));
    p.setPen(QColor(0xFE, 0xBB, 0x4B));
    p.drawText(14, 96, QStringLiteral("Gold caption"));
    p.drawText(14, 144, QStringLiteral("Dwarvish"));
    p.drawText(366, 137, QStringLiteral("Web:"));
    p.drawText(374, 161, QStringLiteral("Mail:"));
    // A copy, so that the plain font is still there for the names drawn further down.
    QFont link = small;
    link.setBold(true);
    link.setUnderline(true);
    p.setFont(link);
    p.setPen(QColor(0, 0xCA, 0));
    p.drawText(410, 126, QStringLiteral("orvaldi.example"));
    p.drawText(410, 151, QStringLiteral("mail@orvaldi.example"));
    p.setFont(small);
    p.setPen(Qt::black);
    p.drawText(52, 264, QStringLiteral("Thrain Ironfist"));
    p.drawText(52, 278, QStringLiteral("Borin Stonebeard"));
    keyed(glyphWeb(scale), magenta, 384, 112);
    keyed(glyphMail(scale), magenta, 384, 137);
    // Painting has to be finished before the image is returned or scaled.
    p.end();
    if (scale == 2)
        return img;
    // Fast transformation repeats each pixel as a 2 by 2 block without smoothing, so both previews
    // come out the same size and the 1x pixels stay visible.
    return img.scaled(img.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

// "skin.png" -> "skin@2x.png": the name a scaled screen looks for.
QString twin(const QString &name)
{
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return name + QStringLiteral("@2x");
    return name.left(dot) + QStringLiteral("@2x") + name.mid(dot);
}

} // namespace

// Generates the whole picture set into the output directory, then the icon file, then the optional
// previews. Returns 2 for a wrong argument count and 1 if the directory cannot be made or anything
// failed to be written.
int main(int argc, char **argv)
{
    // Must exist before any text is drawn, because Qt's font support depends on it; preview()
    // relies on that.
    QGuiApplication app(argc, argv);
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIR [PREVIEW_PNG (a PREVIEW@2x twin is written beside it)]\n", argv[0]);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    // Creates missing parent directories as well, and succeeds if the directory is already there.
    if (!QDir().mkpath(out.path())) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    bool ok = true;
    // A failure is reported and remembered but does not stop the run, so one run names all the
    // files that failed.
    auto check = [&ok](bool written, const QString &name) {
        if (!written) {
            std::fprintf(stderr, "failed to write %s\n", qPrintable(name));
            ok = false;
        }
    };
    auto path = [&out](const char *name) { return out.filePath(QString::fromLatin1(name)); };

    // Every picture the window shows gets a twin drawn afresh at twice the resolution.
    auto saveTwin = [&](const QImage &img, const char *name) {
        const QString file = twin(QString::fromLatin1(name));
        check(saveRgb(img, out.filePath(file)), file);
    };

    const SkinResult skin = buildSkin();
    check(saveRgb(skin.skin, path("skin.png")), "skin.png");
    check(saveRgb(skin.nameScroll, path("name_scroll.png")), "name_scroll.png");
    check(saveRgb(captionBar(false), path("bar_inactive.png")), "bar_inactive.png");
    // The skin is built again at scale 2, not enlarged. Both results are kept because the previews
    // at the end use them.
    const SkinResult skin2 = buildSkin(2);
    saveTwin(skin2.skin, "skin.png");
    saveTwin(skin2.nameScroll, "name_scroll.png");
    saveTwin(captionBar(false, 2), "bar_inactive.png");

    // The flag affects only the 1x file: true goes through saveExactIndexed(), false through
    // saveRgb(). The twins are saved with saveRgb() either way.
    const struct {
        Direction d;
        const char *name;
        bool indexed;
    } arrows[] = {{Direction::Up, "arrow_up.png", true},
                  {Direction::Down, "arrow_down.png", true},
                  {Direction::Left, "arrow_left.png", false},
                  {Direction::Right, "arrow_right.png", true}};
    for (const auto &a : arrows) {
        const QImage img = arrowGlyph(a.d);
        check(a.indexed ? saveExactIndexed(img, path(a.name), 16) : saveRgb(img, path(a.name)), a.name);
        saveTwin(arrowGlyph(a.d, 2), a.name);
    }

    const struct {
        CapSymbol s;
        const char *up;
        const char *down;
    } caps[] = {{CapSymbol::Help, "cap_help_up.png", "cap_help_down.png"},
                {CapSymbol::Minimise, "cap_min_up.png", "cap_min_down.png"},
                {CapSymbol::AllPanels, "cap_all_up.png", "cap_all_down.png"},
                {CapSymbol::Close, "cap_close_up.png", "cap_close_down.png"}};
    // Four files per symbol: raised and pressed, each at 1x and 2x.
    for (const auto &cap : caps) {
        check(saveExactIndexed(captionButton(cap.s, false), path(cap.up), 16), cap.up);
        check(saveExactIndexed(captionButton(cap.s, true), path(cap.down), 16), cap.down);
        saveTwin(captionButton(cap.s, false, 2), cap.up);
        saveTwin(captionButton(cap.s, true, 2), cap.down);
    }

    const struct {
        // The scale must be spelled out in each call, since default arguments do not carry over
        // through a stored function.
        std::function<QImage(int)> make;
        const char *name;
    } glyphs[] = {{glyphDial, "glyph_dial.png"},   {glyphCopy, "glyph_copy.png"},
                  {glyphCut, "glyph_cut.png"},     {glyphSave, "glyph_save.png"},
                  {glyphPrint, "glyph_print.png"}, {glyphWeb, "glyph_web.png"},
                  {glyphMail, "glyph_mail.png"}};
    for (const auto &g : glyphs) {
        check(saveRgb(g.make(1), path(g.name)), g.name);
        saveTwin(g.make(2), g.name);
    }

    for (int size : {16, 32, 48, 64, 128, 256}) {
        const QString name = QStringLiteral("icon_%1.png").arg(size);
        check(saveArgb(dragonIcon(size), out.filePath(name)), name);
    }
    // These reduced versions are made for the icon file, from the same drawings as the 16 and 32
    // pixel icons above.
    for (int size : {16, 32}) {
        const QImage icon = dragonIcon(size);
        const QString n4 = QStringLiteral("icon_%1_4bit.png").arg(size);
        const QString n8 = QStringLiteral("icon_%1_8bit.png").arg(size);
        // The limits are one below the 16 and 256 palette entries that writeIco() accepts for 4
        // and 8 bits; a larger palette would make it refuse the picture.
        check(saveQuantised(icon, out.filePath(n4), 15), n4);
        check(saveQuantised(icon, out.filePath(n8), 255), n8);
    }
    // writeIco() reads these PNGs back from disk, so it must come after the loop that saves them.
    // The number beside each path has to match the depth the file was quantised for.
    check(writeIco(out.filePath(QStringLiteral("orvaldi.ico")),
                   {{out.filePath(QStringLiteral("icon_16_4bit.png")), 4},
                    {out.filePath(QStringLiteral("icon_32_4bit.png")), 4},
                    {out.filePath(QStringLiteral("icon_16_8bit.png")), 8},
                    {out.filePath(QStringLiteral("icon_32_8bit.png")), 8}}),
          QStringLiteral("orvaldi.ico"));

    if (argc == 3) {
        // Taken as given, relative to the working directory and not to the output directory.
        const QString name = QString::fromLocal8Bit(argv[2]);
        check(preview(skin.skin, skin.nameScroll, 1).save(name, "PNG"), name);
        check(preview(skin2.skin, skin2.nameScroll, 2).save(twin(name), "PNG"), twin(name));
    }
    return ok ? 0 : 1;
}
