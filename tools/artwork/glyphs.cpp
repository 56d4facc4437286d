// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#include "art.h"

#include <QConicalGradient>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <functional>

namespace art {

namespace {

// Draws small pictures as vector scenes and turns each into an opaque image whose background is
// one exact key colour. Each glyph function hands a lambda to keyed(), which runs it on a
// transparent layer and then chooses, pixel by pixel, between the drawing and the key. Coordinates
// inside the lambdas are 1x pixels whatever the scale, because keyed() sets up the scaling before
// calling them. Later shapes cover earlier ones, so the order of the calls is the depth order,
// back to front. Pen and brush stay in force from one shape to the next until they are replaced.
const QColor kInk(24, 20, 30);

// Draws with antialiasing, then flattens onto the key colour: pixels mostly covered keep
// their colour (soft edges blended toward the dark ink instead of the key), the rest become
// exactly the key, so keying leaves no halo on wood or paper.
// At 2x the same drawing is replayed at twice the resolution, so curves gain real detail.
QImage keyed(int size, int scale, QRgb key, const std::function<void(QPainter &)> &draw)
{
    // From here on size counts device pixels: a 20-pixel glyph at scale 2 becomes a 40 by 40
    // image.
    size *= scale;
    QImage layer(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised memory, and the alpha read back below must be zero wherever
    // nothing was drawn.
    layer.fill(Qt::transparent);
    {
        // The braces end the painter before the layer's pixels are read.
        QPainter p(&layer);
        p.setRenderHint(QPainter::Antialiasing);
        if (scale != 1)
            p.scale(scale, scale);
        draw(p);
    }
    QImage out(size, size, QImage::Format_RGB32);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const QRgb v = layer.pixel(x, y); // unpremultiplied
            const int a = qAlpha(v);
            // Coverage below 110 of 255, about 43 %, becomes background. The output format has no
            // usable alpha, so each pixel must be wholly picture or wholly key.
            if (a < 110) {
                out.setPixel(x, y, key);
                continue;
            }
            // The kept edge pixels are composited over the ink by hand. White at alpha 128 gives
            // red 255 * 0.502 + 24 * 0.498 = 140, and the whole pixel becomes (140, 138, 143).
            const float k = a / 255.f;
            auto ch = [&](int c, int ink) { return int(std::lround(c * k + ink * (1 - k))); };
            QRgb c = qRgb(ch(qRed(v), kInk.red()), ch(qGreen(v), kInk.green()), ch(qBlue(v), kInk.blue()));
            // A drawn colour that happens to equal the key would vanish when keyed, so it is moved
            // one step: silver (192, 192, 192) becomes (191, 192, 191). This needs a key whose red
            // and blue are at least 1, since 0 - 1 would wrap to 255.
            if ((c & 0xFFFFFF) == (key & 0xFFFFFF))
                c = qRgb(qRed(key) - 1, qGreen(key), qBlue(key) - 1); // never punch a hole
            out.setPixel(x, y, c);
        }
    return out;
}

// The width is in 1x units and grows with the painter's scale, so outlines keep their proportion
// at 2x.
QPen ink(qreal w = 1.0) { return QPen(kInk, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

const QRgb kSilver = qRgb(192, 192, 192);
const QRgb kMagenta = qRgb(255, 0, 255);

// Paints a sheet with its top right corner folded and up to the given number of text lines; lines
// that would come too near the bottom are dropped.
void page(QPainter &p, QRectF r, int lines)
{
    const qreal fold = 3.5;
    QPainterPath sheet;
    sheet.moveTo(r.topLeft());
    sheet.lineTo(r.right() - fold, r.top());
    sheet.lineTo(r.right(), r.top() + fold);
    sheet.lineTo(r.bottomRight());
    sheet.lineTo(r.bottomLeft());
    sheet.closeSubpath();
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, QColor(255, 255, 255));
    g.setColorAt(1, QColor(222, 226, 236));
    p.setPen(ink());
    p.setBrush(g);
    p.drawPath(sheet);
    // The ear is left open: filling closes it by itself, and the missing diagonal was already
    // stroked as part of the sheet's outline.
    QPainterPath ear;
    ear.moveTo(r.right() - fold, r.top());
    ear.lineTo(r.right() - fold, r.top() + fold);
    ear.lineTo(r.right(), r.top() + fold);
    p.setBrush(QColor(200, 204, 214));
    p.drawPath(ear);
    p.setPen(QPen(QColor(70, 84, 120), 1.0, Qt::SolidLine, Qt::FlatCap));
    const qreal lengths[] = {0.85, 0.6, 0.9, 0.7, 0.5, 0.8};
    for (int i = 0; i < lines; ++i) {
        // The half-pixel centre makes a line one unit thick fill exactly one pixel row at 1x
        // instead of smearing over two. With the top at 1.5 the rows are 5.5, 7.5, 9.5 and 11.5.
        const qreal y = std::floor(r.top() + 4 + 2 * i) + 0.5;
        if (y > r.bottom() - 1.5)
            break;
        // Widths cycle through the table to give a ragged right margin. On a page 10 wide the
        // first line is (10 - 4) * 0.85 = 5.1 long.
        const qreal len = (r.width() - 4) * lengths[i % 6];
        p.drawLine(QPointF(r.left() + 2, y), QPointF(r.left() + 2 + len, y));
    }
}

} // namespace

QImage glyphDial(int scale)
{
    return keyed(20, scale, kSilver, [](QPainter &p) {
        const QPointF c(10, 10);
        QRadialGradient face(QPointF(8, 7), 10);
        face.setColorAt(0, QColor(255, 252, 240));
        face.setColorAt(1, QColor(196, 186, 168));
        p.setPen(QPen(kInk, 1.4));
        p.setBrush(face);
        p.drawEllipse(c, 8.6, 8.6);
        // Golden sector: the range the dial is set to.
        QPainterPath sector;
        sector.moveTo(c);
        // Qt counts these angles in degrees anticlockwise from three o'clock, so starting at 90
        // and sweeping -120 runs clockwise from twelve o'clock to four o'clock.
        sector.arcTo(QRectF(c.x() - 7.2, c.y() - 7.2, 14.4, 14.4), 90, -120);
        sector.closeSubpath();
        // The gradient runs anticlockwise from twelve, so the sector covers its positions 1.0 down
        // to 0.67: bright at twelve, darkest close to the four o'clock edge. Equal colours at 0
        // and 1 hide the seam.
        QConicalGradient gold(c, 90);
        gold.setColorAt(0, QColor(255, 214, 96));
        gold.setColorAt(0.7, QColor(214, 150, 30));
        gold.setColorAt(1, QColor(255, 214, 96));
        p.setPen(Qt::NoPen);
        p.setBrush(gold);
        p.drawPath(sector);
        p.setPen(QPen(QColor(60, 50, 40), 1.0, Qt::SolidLine, Qt::FlatCap));
        for (int i = 0; i < 12; ++i) {
            // Twelve ticks, 30 degrees apart. They come after the sector so that the gold does not
            // cover them.
            const qreal a = i * M_PI / 6;
            p.drawLine(QPointF(c.x() + std::cos(a) * 6.0, c.y() + std::sin(a) * 6.0),
                       QPointF(c.x() + std::cos(a) * 7.8, c.y() + std::sin(a) * 7.8));
        }
        // With y pointing down, adding to the angle turns clockwise. 1.05 radians is about 60
        // degrees past twelve, the middle of the 120-degree sector, which puts the tip near (15.9,
        // 6.6).
        const qreal a = -M_PI / 2 + 1.05; // pointer inside the sector
        p.setPen(QPen(QColor(170, 20, 16), 1.8, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(c, QPointF(c.x() + std::cos(a) * 6.8, c.y() + std::sin(a) * 6.8));
        // The hub goes on last to cover the pointer's inner end.
        p.setPen(Qt::NoPen);
        p.setBrush(kInk);
        p.drawEllipse(c, 1.7, 1.7);
    });
}

QImage glyphCopy(int scale)
{
    return keyed(20, scale, kSilver, [](QPainter &p) {
        // The second page overlaps the lower right of the first and is painted over it, so it
        // reads as the sheet on top.
        page(p, QRectF(1.5, 1.5, 10, 12), 4);
        page(p, QRectF(7.5, 6.5, 10.5, 12), 4);
    });
}

QImage glyphCut(int scale)
{
    return keyed(20, scale, kSilver, [](QPainter &p) {
        const QPointF pivot(10, 10);
        // One blade: a pointed steel leaf from the tip to the pivot, then a shank to its ring.
        auto blade = [&](QPointF tip, QPointF ringAt, bool mirrored) {
            // This vector keeps its full length, about 18.7 here, so the factors on dir below are
            // fractions of the blade, while n has unit length and its factors are pixels. Tip and
            // ring must not coincide, or the division by len fails.
            const QPointF dir = ringAt - tip;
            const qreal len = std::hypot(dir.x(), dir.y());
            QPointF n(-dir.y() / len, dir.x() / len);
            // The two blades lean opposite ways, so the same normal would put the broad side on
            // the wrong edge of one of them. Flipping it makes them mirror images about x = 10: n
            // is (0.77, 0.64) for one and (-0.77, 0.64) for the other.
            if (mirrored)
                n = -n;
            QPainterPath b;
            b.moveTo(tip);
            b.quadTo(pivot + n * 3.6 - dir * 0.12, pivot + n * 1.6);
            // The shank stops 0.12 * 18.7, about 2.2 pixels, short of the ring's centre, where the
            // ring drawn later hides its blunt end.
            b.lineTo(ringAt + n * 1.3 - dir * 0.12);
            b.lineTo(ringAt - n * 1.3 - dir * 0.12);
            b.lineTo(pivot - n * 1.0);
            b.quadTo(pivot - n * 0.6 - dir * 0.25, tip);
            // Shading runs across the blade along n, so the highlight falls on the matching side
            // of both.
            QLinearGradient steel(pivot + n * 3, pivot - n * 2);
            steel.setColorAt(0, QColor(252, 253, 255));
            steel.setColorAt(1, QColor(120, 134, 160));
            p.setPen(ink(1.0));
            p.setBrush(steel);
            p.drawPath(b);
        };
        auto ring = [&](QPointF ctr) {
            p.setPen(Qt::NoPen);
            p.setBrush(kInk);
            p.drawEllipse(ctr, 4.0, 3.6);
            p.setBrush(QColor(204, 40, 30));
            p.drawEllipse(ctr, 3.0, 2.6);
            // The finger hole is filled with ink, not left open, so the key colour does not show
            // through it.
            p.setBrush(kInk);
            p.drawEllipse(ctr, 1.4, 1.1);
            p.setPen(QPen(QColor(255, 140, 110), 0.9));
            p.setBrush(Qt::NoBrush);
            // drawArc() takes sixteenths of a degree: 70 degrees starting from 100, a glint on the
            // upper left.
            p.drawArc(QRectF(ctr.x() - 2.4, ctr.y() - 2.2, 4.8, 4.4), 100 * 16, 70 * 16);
        };
        const QPointF ringL(4.5, 15.5), ringR(15.5, 15.5);
        // Both blades come before both rings, and the rivet comes last, so it pins the crossing
        // from above.
        blade(QPointF(16.5, 1.2), ringL, true);
        blade(QPointF(3.5, 1.2), ringR, false);
        ring(ringL);
        ring(ringR);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(230, 200, 90));
        p.drawEllipse(pivot, 1.3, 1.3);
    });
}

QImage glyphSave(int scale)
{
    return keyed(20, scale, kSilver, [](QPainter &p) {
        QPainterPath body;
        // Corners at half-pixel positions let the one-unit outline fill whole pixels at 1x. The
        // extra point at (18.5, 4) cuts off the top right corner.
        body.moveTo(1.5, 1.5);
        body.lineTo(16, 1.5);
        body.lineTo(18.5, 4);
        body.lineTo(18.5, 18.5);
        body.lineTo(1.5, 18.5);
        body.closeSubpath();
        QLinearGradient g(0, 0, 20, 20);
        g.setColorAt(0, QColor(70, 96, 190));
        g.setColorAt(1, QColor(26, 38, 110));
        p.setPen(ink());
        p.setBrush(g);
        p.drawPath(body);
        // Metal shutter with its window.
        QLinearGradient metal(5, 0, 15, 0);
        metal.setColorAt(0, QColor(236, 238, 244));
        metal.setColorAt(1, QColor(150, 156, 170));
        // The ink pen set for the body is still active and outlines the shutter as well.
        p.setBrush(metal);
        p.drawRect(QRectF(5.5, 1.5, 9, 6));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 52, 110));
        p.drawRect(QRectF(11, 2.5, 2, 4));
        // Paper label with writing.
        p.setPen(ink());
        p.setBrush(QColor(252, 250, 240));
        p.drawRect(QRectF(4.5, 10.5, 11, 8));
        p.setPen(QPen(QColor(60, 70, 140), 1.0, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(6, 13), QPointF(14, 13));
        p.drawLine(QPointF(6, 15.5), QPointF(12, 15.5));
    });
}

QImage glyphPrint(int scale)
{
    return keyed(20, scale, kSilver, [](QPainter &p) {
        // Sheet going in at the back.
        p.setPen(ink());
        p.setBrush(QColor(255, 255, 255));
        // The bottom of this sheet, from 7.5 to 9.5, is covered by the body, which makes it look
        // inserted.
        p.drawRect(QRectF(5.5, 1.5, 9, 8));
        p.setPen(QPen(QColor(70, 84, 120), 1.0, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(7.5, 4.5), QPointF(12.5, 4.5));
        p.drawLine(QPointF(7.5, 6.5), QPointF(11, 6.5));
        // Body.
        QPainterPath body;
        body.addRoundedRect(QRectF(1.5, 7.5, 17, 8), 1.5, 1.5);
        QLinearGradient g(0, 7.5, 0, 15.5);
        g.setColorAt(0, QColor(236, 232, 222));
        g.setColorAt(1, QColor(136, 132, 124));
        p.setPen(ink());
        p.setBrush(g);
        p.drawPath(body);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 200, 60));
        p.drawRect(QRectF(14.5, 9.5, 2, 1.5));
        // Printed sheet coming out in front.
        p.setPen(ink());
        p.setBrush(QColor(255, 255, 255));
        // Starts inside the body, which ends at 15.5, and runs on to 18.5, so it hides part of the
        // front and appears to come out of it.
        p.drawRect(QRectF(4.5, 12.5, 11, 6));
        p.setPen(QPen(QColor(70, 84, 120), 1.0, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(6.5, 14.5), QPointF(13.5, 14.5));
        p.drawLine(QPointF(6.5, 16.5), QPointF(11.5, 16.5));
    });
}

QImage glyphWeb(int scale)
{
    return keyed(22, scale, kMagenta, [](QPainter &p) {
        const QPointF c(9.5, 9.5);
        const qreal r = 8.2;
        QRadialGradient sea(QPointF(7, 6.5), 11);
        sea.setColorAt(0, QColor(130, 200, 255));
        sea.setColorAt(1, QColor(20, 80, 190));
        p.setPen(ink(1.0));
        p.setBrush(sea);
        p.drawEllipse(c, r, r);
        QPainterPath clip;
        // The outline is one unit wide around radius 8.2, so its inner edge lies at 7.7. Clipping
        // at 7.6 keeps land and grid lines off it.
        clip.addEllipse(c, r - 0.6, r - 0.6);
        p.save();
        p.setClipPath(clip);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(60, 170, 70));
        QPainterPath land;
        land.moveTo(3, 4);
        land.cubicTo(6, 1, 10, 3, 9, 6);
        land.cubicTo(8, 9, 5, 8, 5, 11);
        land.cubicTo(5, 14, 2, 13, 2, 10);
        land.closeSubpath();
        land.moveTo(12, 8);
        land.cubicTo(16, 6, 19, 9, 17, 12);
        land.cubicTo(15, 15, 13, 17, 11, 15);
        land.cubicTo(10, 12, 11, 10, 12, 8);
        land.closeSubpath();
        p.drawPath(land);
        p.setPen(QPen(QColor(220, 240, 255, 140), 0.7));
        p.setBrush(Qt::NoBrush);
        // An ellipse squeezed to 0.45 of the width, 3.7 pixels to each side, stands for a pair of
        // curved meridians.
        p.drawEllipse(c, r * 0.45, r);
        p.drawLine(QPointF(c.x() - r, c.y()), QPointF(c.x() + r, c.y()));
        // Drops the clip; otherwise the magnifying glass would be cut off at the globe's edge.
        p.restore();
        // Magnifying glass over the lower right.
        const QPointF g(13.5, 13.5);
        p.setPen(QPen(QColor(90, 50, 20), 3.2, Qt::SolidLine, Qt::RoundCap));
        // The handle begins about 4.4 from the lens centre, just inside the 4.6 radius, so the rim
        // drawn next covers the joint.
        p.drawLine(QPointF(16.6, 16.6), QPointF(20, 20));
        p.setPen(QPen(kInk, 1.0));
        // Alpha 150 lets about 41 % of the globe show through the glass.
        p.setBrush(QColor(220, 240, 255, 150));
        p.drawEllipse(g, 4.6, 4.6);
        p.setPen(QPen(QColor(226, 178, 60), 1.4));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(g, 3.9, 3.9);
        p.setPen(QPen(QColor(255, 255, 255, 220), 1.0, Qt::SolidLine, Qt::RoundCap));
        p.drawArc(QRectF(g.x() - 2.4, g.y() - 2.4, 4.8, 4.8), 100 * 16, 70 * 16);
    });
}

QImage glyphMail(int scale)
{
    return keyed(22, scale, kMagenta, [](QPainter &p) {
        // The letter pulled halfway out.
        p.setPen(ink());
        p.setBrush(QColor(255, 255, 255));
        p.drawRect(QRectF(5.5, 1.5, 11, 12));
        p.setPen(QPen(QColor(40, 60, 150), 1.0, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(7.5, 4.5), QPointF(14.5, 4.5));
        p.drawLine(QPointF(7.5, 6.5), QPointF(12.5, 6.5));
        p.drawLine(QPointF(7.5, 8.5), QPointF(14, 8.5));
        // Envelope with its flap open behind the letter.
        QPainterPath env;
        // Covers the letter from 9.5 down, leaving only its upper part visible.
        env.addRect(QRectF(1.5, 9.5, 19, 11));
        QLinearGradient g(0, 9.5, 0, 20.5);
        g.setColorAt(0, QColor(252, 238, 200));
        g.setColorAt(1, QColor(214, 188, 130));
        p.setPen(ink());
        p.setBrush(g);
        p.drawPath(env);
        QPainterPath pocket;
        pocket.moveTo(1.5, 20.5);
        pocket.lineTo(11, 13.5);
        pocket.lineTo(20.5, 20.5);
        // The pocket is stroked only; a filled one would hide the envelope's gradient. The ink pen
        // from the envelope still applies.
        p.setBrush(Qt::NoBrush);
        p.drawPath(pocket);
        p.drawLine(QPointF(1.5, 9.5), QPointF(8, 14.5));
        p.drawLine(QPointF(20.5, 9.5), QPointF(14, 14.5));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(190, 30, 30));
        // The seal sits just under the point where the pocket's edges meet, at (11, 13.5).
        p.drawEllipse(QPointF(11, 15.5), 1.8, 1.8);
    });
}

} // namespace art
