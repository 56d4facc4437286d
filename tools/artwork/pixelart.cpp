// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#include "art.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRectF>
#include <QTransform>

#include <algorithm>
#include <array>
#include <cmath>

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

// The same symbols for 2x, drawn as shapes so the diagonals and the hook of the question
// mark come out smooth; coordinates are 2x pixels on the 32 x 28 button.
void drawSymbolFine(QPainter &p, CapSymbol s)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    switch (s) {
    case CapSymbol::Help: {
        QPainterPath hook;
        hook.moveTo(12, 8.2);
        hook.cubicTo(12, 4.2, 20, 4.2, 20, 8.0);
        hook.cubicTo(20, 10.6, 16, 10.8, 16, 13.4);
        hook.lineTo(16, 15.2);
        p.strokePath(hook, QPen(Qt::black, 3.8, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
        p.drawEllipse(QPointF(16, 19), 2.1, 2.1);
        break;
    }
    case CapSymbol::Minimise:
        p.drawRect(QRectF(8, 18, 12, 4));
        break;
    case CapSymbol::AllPanels: {
        QPainterPath frame;
        frame.addRect(QRectF(6, 4, 18, 18));
        frame.addRect(QRectF(8, 8, 14, 12));
        frame.setFillRule(Qt::OddEvenFill);
        p.drawPath(frame);
        break;
    }
    case CapSymbol::Close: {
        const QPen pen(Qt::black, 3.4, Qt::SolidLine, Qt::SquareCap);
        p.setPen(pen);
        p.drawLine(QPointF(10.2, 7.2), QPointF(21.8, 18.8));
        p.drawLine(QPointF(21.8, 7.2), QPointF(10.2, 18.8));
        break;
    }
    }
}

// The arrow's colours, shared by both sizes.
const QRgb kArrowOutline = qRgb(0, 28, 84), kArrowFill = qRgb(112, 184, 255), kArrowLit = qRgb(206, 234, 255),
           kArrowShade = qRgb(48, 116, 214);

Rgb toRgb(QRgb c) { return Rgb{float(qRed(c)), float(qGreen(c)), float(qBlue(c))}; }

// Distance from p to the shape (0 inside it); the head is convex, so its nearest edge decides.
double distanceTo(const QPolygonF &head, const QRectF &shaft, QPointF p)
{
    if (head.containsPoint(p, Qt::OddEvenFill) || shaft.contains(p))
        return 0;
    const double rx = std::max({shaft.left() - p.x(), 0.0, p.x() - shaft.right()});
    const double ry = std::max({shaft.top() - p.y(), 0.0, p.y() - shaft.bottom()});
    double best = std::hypot(rx, ry);
    for (int i = 0; i < head.size(); ++i) {
        const QPointF a = head[i], b = head[(i + 1) % head.size()];
        const QPointF ab = b - a, ap = p - a;
        const double t = std::clamp(QPointF::dotProduct(ap, ab) / QPointF::dotProduct(ab, ab), 0.0, 1.0);
        const QPointF q = a + ab * t;
        best = std::min(best, std::hypot(p.x() - q.x(), p.y() - q.y()));
    }
    return best;
}

// The arrow redrawn from its outline at a finer scale. The fill, its bevels and the dark
// rim are supersampled and blended among themselves; whether a pixel belongs to the arrow
// at all is decided whole, so nothing ever blends toward the key colour.
QImage arrowFine(const QPolygonF &head, const QRectF &shaft, const QTransform &back, int scale)
{
    constexpr int K = 4; // samples per axis in each output pixel
    const int n = 20 * scale;
    const Rgb outline = toRgb(kArrowOutline), fill = toRgb(kArrowFill), lit = toRgb(kArrowLit),
              shade = toRgb(kArrowShade);
    auto inside = [&](QPointF q) { // q in 1x image units
        const QPointF p = back.map(q);
        return head.containsPoint(p, Qt::OddEvenFill) || shaft.contains(p);
    };
    QImage img(n, n, QImage::Format_RGB32);
    img.fill(qRgb(192, 192, 192));
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            Rgb sum;
            int covered = 0;
            for (int j = 0; j < K; ++j)
                for (int i = 0; i < K; ++i) {
                    const QPointF q((x + (i + 0.5) / K) / scale, (y + (j + 0.5) / K) / scale);
                    Rgb c;
                    if (inside(q)) {
                        // Light from the top left, as at 1x: a band one 1x pixel wide along
                        // each edge, now with smooth borders.
                        if (!inside(q + QPointF(1, 0)) || !inside(q + QPointF(0, 1)))
                            c = shade;
                        else if (!inside(q - QPointF(1, 0)) || !inside(q - QPointF(0, 1)))
                            c = lit;
                        else
                            c = fill;
                    } else if (distanceTo(head, shaft, back.map(q)) <= 1.0) {
                        c = outline;
                    } else {
                        continue;
                    }
                    sum = sum + c;
                    ++covered;
                }
            if (2 * covered < K * K)
                continue;
            img.setPixel(x, y, toQRgb(sum * (1.f / float(covered))));
        }
    return img;
}

} // namespace

QImage captionButton(CapSymbol s, bool down, int scale)
{
    const int w = 16 * scale, h = 14 * scale;
    const QRgb black = qRgb(0, 0, 0), white = qRgb(255, 255, 255), light = qRgb(223, 223, 223),
               dark = qRgb(128, 128, 128), face = qRgb(192, 192, 192);
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(face);
    const QRgb outerLit = down ? black : light, innerLit = down ? dark : white;
    const QRgb outerShade = down ? white : black, innerShade = down ? light : dark;
    // Two bevel rings, each `scale` pixels wide. Where a lit side meets a shaded one the
    // shaded side wins the tie, which at 2x mitres the corner along its diagonal.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int litDist = std::min(x, y), shadeDist = std::min(w - 1 - x, h - 1 - y);
            const int ring = std::min(litDist, shadeDist) / scale;
            if (ring > 1)
                continue;
            const bool shaded = shadeDist <= litDist;
            img.setPixel(x, y, ring == 0 ? (shaded ? outerShade : outerLit) : (shaded ? innerShade : innerLit));
        }
    if (scale == 1) {
        const int shift = down ? 1 : 0;
        const Sprite sp = symbol(s);
        for (size_t r = 0; r < sp.rows.size(); ++r)
            for (int c = 0; sp.rows[r][c]; ++c)
                if (sp.rows[r][c] == 'X')
                    img.setPixel(sp.x + c + shift, sp.y + int(r) + shift, black);
    } else {
        QPainter p(&img);
        p.scale(scale / 2.0, scale / 2.0);
        if (down)
            p.translate(2, 2); // one 1x pixel, like the sprite
        drawSymbolFine(p, s);
    }
    return img;
}

QImage arrowGlyph(Direction d, int scale)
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
    if (scale != 1)
        return arrowFine(head, shaft, back, scale);

    std::array<std::array<bool, N + 2>, N + 2> in{};
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x) {
            const QPointF p = back.map(QPointF(x + 0.5, y + 0.5));
            in[y + 1][x + 1] = head.containsPoint(p, Qt::OddEvenFill) || shaft.contains(p);
        }
    const QRgb silver = qRgb(192, 192, 192), outline = kArrowOutline, fill = kArrowFill, lit = kArrowLit,
               shade = kArrowShade;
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
