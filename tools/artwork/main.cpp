#include "art.h"

#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QPainter>

#include <cstdio>
#include <functional>

using namespace art;

namespace {

// Composition check: the skin at 2x with the glyphs where the program will show them.
QImage preview(const QImage &skin, const QImage &scroll)
{
    QImage img = skin.convertToFormat(QImage::Format_RGB32);
    QPainter p(&img);
    p.drawImage(117, 39, scroll);
    auto keyed = [&p](QImage g, QRgb key, int x, int y) {
        g = g.convertToFormat(QImage::Format_ARGB32);
        for (int yy = 0; yy < g.height(); ++yy)
            for (int xx = 0; xx < g.width(); ++xx)
                if ((g.pixel(xx, yy) & 0xFFFFFF) == (key & 0xFFFFFF))
                    g.setPixel(xx, yy, 0);
        p.drawImage(x, y, g);
    };
    const QRgb silver = qRgb(192, 192, 192), magenta = qRgb(255, 0, 255);
    keyed(arrowGlyph(Direction::Left), silver, 50, 81);
    keyed(arrowGlyph(Direction::Right), silver, 70, 81);
    keyed(arrowGlyph(Direction::Down), silver, 153, 130);
    keyed(glyphDial(), silver, 276, 42);
    keyed(arrowGlyph(Direction::Up), silver, 276, 131);
    keyed(glyphCopy(), silver, 252, 251);
    keyed(glyphCut(), silver, 252, 282);
    keyed(glyphSave(), silver, 252, 309);
    keyed(glyphPrint(), silver, 252, 339);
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
    keyed(glyphWeb(), magenta, 384, 112);
    keyed(glyphMail(), magenta, 384, 137);
    p.end();
    return img.scaled(img.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIR [PREVIEW_PNG]\n", argv[0]);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(out.path())) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    bool ok = true;
    auto check = [&ok](bool written, const QString &name) {
        if (!written) {
            std::fprintf(stderr, "failed to write %s\n", qPrintable(name));
            ok = false;
        }
    };
    auto path = [&out](const char *name) { return out.filePath(QString::fromLatin1(name)); };

    const SkinResult skin = buildSkin();
    check(saveRgb(skin.skin, path("skin.png")), "skin.png");
    check(saveRgb(skin.nameScroll, path("name_scroll.png")), "name_scroll.png");
    check(saveRgb(captionBar(false), path("bar_inactive.png")), "bar_inactive.png");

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
    }

    const struct {
        CapSymbol s;
        const char *up;
        const char *down;
    } caps[] = {{CapSymbol::Help, "cap_help_up.png", "cap_help_down.png"},
                {CapSymbol::Minimise, "cap_min_up.png", "cap_min_down.png"},
                {CapSymbol::AllPanels, "cap_all_up.png", "cap_all_down.png"},
                {CapSymbol::Close, "cap_close_up.png", "cap_close_down.png"}};
    for (const auto &cap : caps) {
        check(saveExactIndexed(captionButton(cap.s, false), path(cap.up), 16), cap.up);
        check(saveExactIndexed(captionButton(cap.s, true), path(cap.down), 16), cap.down);
    }

    const struct {
        std::function<QImage()> make;
        const char *name;
    } glyphs[] = {{glyphDial, "glyph_dial.png"},   {glyphCopy, "glyph_copy.png"},
                  {glyphCut, "glyph_cut.png"},     {glyphSave, "glyph_save.png"},
                  {glyphPrint, "glyph_print.png"}, {glyphWeb, "glyph_web.png"},
                  {glyphMail, "glyph_mail.png"}};
    for (const auto &g : glyphs)
        check(saveRgb(g.make(), path(g.name)), g.name);

    for (int size : {16, 32, 48, 64, 128, 256}) {
        const QString name = QStringLiteral("icon_%1.png").arg(size);
        check(saveArgb(dragonIcon(size), out.filePath(name)), name);
    }
    for (int size : {16, 32}) {
        const QImage icon = dragonIcon(size);
        const QString n4 = QStringLiteral("icon_%1_4bit.png").arg(size);
        const QString n8 = QStringLiteral("icon_%1_8bit.png").arg(size);
        check(saveQuantised(icon, out.filePath(n4), 15), n4);
        check(saveQuantised(icon, out.filePath(n8), 255), n8);
    }

    if (argc == 3) {
        const QString name = QString::fromLocal8Bit(argv[2]);
        check(preview(skin.skin, skin.nameScroll).save(name, "PNG"), name);
    }
    return ok ? 0 : 1;
}
