#include "art.h"

#include <QPolygonF>
#include <QTransform>

#include <array>

namespace art {

namespace {

// Symbols are drawn pixel by pixel: at 16 x 14 any smoothing would only blur them.
struct Sprite {
    int x, y;
    std::vector<const char *> rows;
};

Sprite symbol(CapSymbol s)
{
    switch (s) {
    case CapSymbol::Help:
        return {5, 2, {".XXXX.", "XX..XX", "....XX", "...XX.", "..XX..", "..XX..", "......", "..XX.."}};
    case CapSymbol::Minimise:
        return {4, 9, {"XXXXXX", "XXXXXX"}};
    case CapSymbol::AllPanels:
        return {3, 2, {"XXXXXXXXX", "XXXXXXXXX", "X.......X", "X.......X", "X.......X", "X.......X", "X.......X",
                       "X.......X", "XXXXXXXXX"}};
    case CapSymbol::Close:
        return {4, 3, {"XX....XX", ".XX..XX.", "..XXXX..", "...XX...", "..XXXX..", ".XX..XX.", "XX....XX"}};
    }
    return {0, 0, {}};
}

} // namespace

QImage captionButton(CapSymbol s, bool down)
{
    const int w = 16, h = 14;
    const QRgb black = qRgb(0, 0, 0), white = qRgb(255, 255, 255), light = qRgb(223, 223, 223),
               dark = qRgb(128, 128, 128), face = qRgb(192, 192, 192);
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(face);
    const QRgb outerLit = down ? black : light, innerLit = down ? dark : white;
    const QRgb outerShade = down ? white : black, innerShade = down ? light : dark;
    for (int x = 0; x < w; ++x) {
        img.setPixel(x, h - 1, outerShade);
        if (x >= 1 && x < w - 1)
            img.setPixel(x, h - 2, innerShade);
    }
    for (int y = 0; y < h; ++y) {
        img.setPixel(w - 1, y, outerShade);
        if (y >= 1 && y < h - 1)
            img.setPixel(w - 2, y, innerShade);
    }
    for (int x = 0; x < w - 1; ++x) {
        img.setPixel(x, 0, outerLit);
        if (x >= 1 && x < w - 2)
            img.setPixel(x, 1, innerLit);
    }
    for (int y = 0; y < h - 1; ++y) {
        img.setPixel(0, y, outerLit);
        if (y >= 1 && y < h - 2)
            img.setPixel(1, y, innerLit);
    }
    const Sprite sp = symbol(s);
    const int shift = down ? 1 : 0;
    for (size_t r = 0; r < sp.rows.size(); ++r)
        for (int c = 0; sp.rows[r][c]; ++c)
            if (sp.rows[r][c] == 'X')
                img.setPixel(sp.x + c + shift, sp.y + int(r) + shift, black);
    return img;
}

QImage arrowGlyph(Direction d)
{
    constexpr int N = 20;
    // Upward arrow; the others are exact quarter turns about the centre, which maps pixel
    // centres onto pixel centres so every direction stays pixel-identical in shape.
    const QPolygonF head({QPointF(10, 1.6), QPointF(18.2, 10.4), QPointF(1.8, 10.4)});
    const QRectF shaft(6.5, 10.0, 7.0, 7.6);
    const qreal angle = d == Direction::Up ? 0 : d == Direction::Right ? 90 : d == Direction::Down ? 180 : 270;
    QTransform t;
    t.translate(10, 10).rotate(angle).translate(-10, -10);
    const QTransform back = t.inverted();

    std::array<std::array<bool, N + 2>, N + 2> in{};
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x) {
            const QPointF p = back.map(QPointF(x + 0.5, y + 0.5));
            in[y + 1][x + 1] = head.containsPoint(p, Qt::OddEvenFill) || shaft.contains(p);
        }
    const QRgb silver = qRgb(192, 192, 192), outline = qRgb(0, 28, 84), fill = qRgb(112, 184, 255),
               lit = qRgb(206, 234, 255), shade = qRgb(48, 116, 214);
    QImage img(N, N, QImage::Format_RGB32);
    img.fill(silver);
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x) {
            const int gx = x + 1, gy = y + 1;
            if (in[gy][gx]) {
                // Light from the top left: edges facing it are lit, the opposite ones shaded.
                QRgb c = fill;
                if (!in[gy][gx + 1] || !in[gy + 1][gx])
                    c = shade;
                else if (!in[gy][gx - 1] || !in[gy - 1][gx])
                    c = lit;
                img.setPixel(x, y, c);
                continue;
            }
            bool touches = false;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    touches = touches || in[gy + dy][gx + dx];
            if (touches)
                img.setPixel(x, y, outline);
        }
    return img;
}

} // namespace art
