// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#include "art.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QRadialGradient>

#include <cmath>

namespace art {

namespace {

// Everything is laid out on a 256-unit square and scaled to the requested size.
struct TubePoint {
    // Centre in layout units; the curve passes through it exactly.
    QPointF c;
    qreal r;
};

// A limb or tail: a smooth centre line (Catmull-Rom through the points) swept by a disc
// of varying radius. Built from same-orientation discs, so tight bends cannot punch holes.
QPainterPath tube(const std::vector<TubePoint> &pts)
{
    QPainterPath path;
    // The discs overlap heavily; under the default odd-even rule, areas covered twice would turn
    // into holes.
    path.setFillRule(Qt::WindingFill);
    for (size_t i = 0; i + 1 < pts.size(); ++i) {
        // The curve needs a neighbour on both sides, so the first and last points stand in for
        // their own missing neighbours. The list must not be empty, because the last point is read
        // after the loop.
        const TubePoint &p0 = pts[i == 0 ? 0 : i - 1], &p1 = pts[i], &p2 = pts[i + 1];
        const TubePoint &p3 = pts[i + 2 < pts.size() ? i + 2 : i + 1];
        constexpr int steps = 32;
        for (int s = 0; s < steps; ++s) {
            const qreal t = qreal(s) / steps, t2 = t * t, t3 = t2 * t;
            auto cr = [&](qreal a, qreal b, qreal c, qreal d) {
                return 0.5 * (2 * b + (-a + c) * t + (2 * a - 5 * b + 4 * c - d) * t2 + (-a + 3 * b - 3 * c + d) * t3);
            };
            const QPointF c(cr(p0.c.x(), p1.c.x(), p2.c.x(), p3.c.x()), cr(p0.c.y(), p1.c.y(), p2.c.y(), p3.c.y()));
            // The radius runs linearly between the points: halfway from 22 to 14 it is 18.
            const qreal r = p1.r + (p2.r - p1.r) * t;
            path.addEllipse(c, r, r);
        }
    }
    // The loop stops one step short of each segment's end, so the final point needs its own disc.
    path.addEllipse(pts.back().c, pts.back().r, pts.back().r);
    // Merging leaves one outer contour. Without it, stroking the path would draw a ring for each
    // disc.
    return path.simplified();
}

QPainterPath polygonPath(std::initializer_list<QPointF> pts)
{
    QPainterPath p;
    bool first = true;
    for (const QPointF &q : pts) {
        if (first)
            p.moveTo(q);
        else
            p.lineTo(q);
        first = false;
    }
    p.closeSubpath();
    return p;
}

struct DragonShapes {
    QPainterPath farWing, nearWing, tail, tailTip, hindLeg, body, neck, head, jaw, horn, frontLeg, belly;
    // Each pair is a line's start and end. The last entry of nearBones must be the
    // shoulder-to-wrist line, which drawDragon picks out with back().
    std::vector<std::pair<QPointF, QPointF>> nearBones, farBones;
    QPointF eye;
};

// Runs from the shoulder over the wrist to the first tip, then in curves from tip to tip and back
// to the body at rootBack. `tips` must hold at least one point.
QPainterPath membrane(QPointF shoulder, QPointF wrist, const std::vector<QPointF> &tips, QPointF rootBack, qreal sag)
{
    QPainterPath p;
    p.moveTo(shoulder);
    p.lineTo(wrist);
    p.lineTo(tips.front());
    for (size_t i = 1; i < tips.size(); ++i) {
        // Scalloped trailing edge: each span sags back toward the wrist.
        const QPointF mid = (tips[i - 1] + tips[i]) / 2;
        // A sag of 0 gives a straight edge, and the curve reaches only halfway to its control
        // point. For the near wing's first span the middle is (154, 10), the wrist (150, 52) and
        // the sag 0.28, so the control point is about (152.9, 21.8).
        p.quadTo(mid + (wrist - mid) * sag, tips[i]);
    }
    const QPointF mid = (tips.back() + rootBack) / 2;
    p.quadTo(mid + (wrist - mid) * sag * 0.8, rootBack);
    p.closeSubpath();
    return p;
}

// Coordinates are in the 256-unit layout with y growing downwards, and the head points left.
DragonShapes shapes()
{
    DragonShapes s;
    const QPointF nShoulder(122, 118), nWrist(150, 52);
    const std::vector<QPointF> nTips{{124, 8}, {184, 12}, {230, 40}, {250, 96}};
    s.nearWing = membrane(nShoulder, nWrist, nTips, QPointF(158, 136), 0.28);
    for (const QPointF &t : nTips)
        s.nearBones.push_back({nWrist, t});
    s.nearBones.push_back({nShoulder, nWrist});

    const QPointF fShoulder(104, 116), fWrist(92, 50);
    const std::vector<QPointF> fTips{{62, 24}, {96, 8}};
    s.farWing = membrane(fShoulder, fWrist, fTips, QPointF(128, 108), 0.25);
    // Only the finger lines are listed here; unlike the near wing, this one has no
    // shoulder-to-wrist entry.
    for (const QPointF &t : fTips)
        s.farBones.push_back({fWrist, t});

    s.tail = tube({{{150, 168}, 22}, {{192, 200}, 14}, {{228, 198}, 9}, {{244, 172}, 6}, {{236, 146}, 4}});
    s.tailTip = polygonPath({{236, 122}, {250, 150}, {236, 144}, {222, 152}});
    s.body = tube({{{98, 146}, 27}, {{126, 158}, 28}, {{154, 168}, 23}});
    s.hindLeg = tube({{{160, 176}, 18}, {{166, 200}, 10}, {{150, 220}, 7}, {{130, 224}, 6}});
    s.hindLeg.addPath(polygonPath({{132, 218}, {112, 226}, {134, 230}}));
    s.neck = tube({{{100, 140}, 20}, {{82, 110}, 15}, {{72, 84}, 12}});
    s.head = tube({{{78, 70}, 17}, {{52, 70}, 14}, {{22, 76}, 8}});
    s.jaw = polygonPath({{60, 82}, {26, 92}, {22, 98}, {64, 94}});
    s.horn = polygonPath({{76, 56}, {110, 30}, {88, 64}});
    s.horn.addPath(polygonPath({{62, 56}, {78, 34}, {74, 60}}));
    s.frontLeg = tube({{{104, 166}, 10}, {{96, 186}, 7}, {{78, 194}, 6}});
    s.frontLeg.addPath(polygonPath({{80, 188}, {60, 196}, {82, 200}}));
    // The throat end reaches beyond the neck; drawDragon clips this shape to the neck and body.
    s.belly = tube({{{58, 90}, 6}, {{80, 122}, 9}, {{104, 164}, 12}, {{142, 186}, 9}});
    s.eye = QPointF(60, 66);
    return s;
}

// Paints from back to front, so the order of the fills decides what hides what. The painter must
// already be scaled to the 256-unit layout, and `size` is the final icon size, which sets line
// widths and the amount of detail.
void drawDragon(QPainter &p, int size)
{
    const DragonShapes s = shapes();
    // At size 32 this is 8 units; at 256 it is 1.
    const qreal px = 256.0 / size; // one device pixel in layout units
    const bool detailed = size >= 48;
    const QColor outline(74, 12, 6);

    QPainterPath silhouette;
    for (const QPainterPath *part : {&s.farWing, &s.nearWing, &s.tail, &s.tailTip, &s.hindLeg, &s.body, &s.neck,
                                     &s.head, &s.jaw, &s.horn, &s.frontLeg})
        silhouette.addPath(*part);
    silhouette.setFillRule(Qt::WindingFill);
    // A solid dark rim around the whole creature keeps it readable on any desktop colour.
    const qreal rim = std::max(1.0, size / 48.0) * px;
    // Half of the stroke falls inside the shape, hence twice the rim width. The visible rim is one
    // pixel up to size 48 and two at 96.
    p.setPen(QPen(outline, 2 * rim, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(outline);
    p.drawPath(silhouette.simplified());

    const qreal inner = (detailed ? 0.9 : 0.0) * px;
    auto fill = [&](const QPainterPath &path, const QBrush &brush) {
        // Qt draws a pen of width 0 as a one-pixel line, so small sizes need the pen switched off
        // altogether.
        p.setPen(inner > 0 ? QPen(outline, inner, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin) : QPen(Qt::NoPen));
        p.setBrush(brush);
        p.drawPath(path);
    };

    QRadialGradient farGrad(QPointF(92, 50), 70);
    farGrad.setColorAt(0, QColor(236, 120, 26));
    farGrad.setColorAt(1, QColor(176, 40, 14));
    fill(s.farWing, farGrad);
    // Bones are 4 units wide but at least 1.2 final pixels: at size 32 that minimum wins with 9.6
    // units, at 256 the 4 units do.
    p.setPen(QPen(QColor(120, 16, 8), std::max(1.2 * px, 4.0), Qt::SolidLine, Qt::RoundCap));
    for (const auto &b : s.farBones)
        p.drawLine(b.first, b.second);

    // The body and both legs share this gradient, so the shading carries on across their joins.
    QLinearGradient bodyGrad(QPointF(120, 120), QPointF(140, 196));
    bodyGrad.setColorAt(0, QColor(178, 22, 12));
    bodyGrad.setColorAt(0.5, QColor(226, 52, 20));
    bodyGrad.setColorAt(1, QColor(246, 112, 28));
    QLinearGradient tailGrad(QPointF(180, 170), QPointF(200, 215));
    tailGrad.setColorAt(0, QColor(190, 28, 14));
    tailGrad.setColorAt(1, QColor(244, 104, 26));
    fill(s.tail, tailGrad);
    fill(s.tailTip, QColor(250, 150, 30));
    fill(s.frontLeg, bodyGrad);

    // The wing goes under the body so its root disappears behind the back.
    QRadialGradient wingGrad(QPointF(150, 60), 120);
    wingGrad.setColorAt(0, QColor(255, 230, 90));
    wingGrad.setColorAt(0.55, QColor(252, 170, 40));
    wingGrad.setColorAt(1, QColor(236, 92, 20));
    fill(s.nearWing, wingGrad);
    p.setPen(QPen(QColor(176, 26, 12), std::max(1.0 * px, size >= 128 ? 5.0 : 4.0), Qt::SolidLine, Qt::RoundCap));
    for (const auto &b : s.nearBones)
        p.drawLine(b.first, b.second);
    p.setPen(QPen(QColor(150, 20, 10), std::max(1.6 * px, 8.0), Qt::SolidLine, Qt::RoundCap));
    // Draws the shoulder-to-wrist line again, thicker, over the finger lines that meet at the
    // wrist.
    p.drawLine(s.nearBones.back().first, s.nearBones.back().second);

    fill(s.body, bodyGrad);

    QLinearGradient neckGrad(QPointF(60, 90), QPointF(100, 80));
    neckGrad.setColorAt(0, QColor(232, 60, 22));
    neckGrad.setColorAt(1, QColor(190, 26, 12));
    fill(s.neck, neckGrad);
    // Pale belly plates along the throat and chest, kept inside the body outline.
    const QPainterPath bodyClip = s.neck.united(s.body);
    // Saved so that the clip ends with the belly; otherwise it would also cut the hind leg, jaw,
    // horns and head drawn later.
    p.save();
    p.setClipPath(bodyClip);
    QLinearGradient bellyGrad(QPointF(60, 90), QPointF(140, 190));
    bellyGrad.setColorAt(0, QColor(255, 236, 120));
    bellyGrad.setColorAt(1, QColor(255, 190, 50));
    p.setPen(Qt::NoPen);
    p.setBrush(bellyGrad);
    p.drawPath(s.belly);
    if (detailed) {
        p.setPen(QPen(QColor(226, 150, 40), 0.7 * px));
        // Seven slanted ridges from (62, 96) to (140, 182). The fourth has t = 0.5 and centre
        // (101, 139), so it runs from (91, 145) to (111, 133).
        for (int i = 0; i < 7; ++i) {
            const qreal t = i / 6.0;
            const QPointF c(62 + t * 78, 96 + t * 86);
            p.drawLine(c + QPointF(-10, 6), c + QPointF(10, -6));
        }
    }
    p.restore();
    fill(s.hindLeg, bodyGrad);
    fill(s.jaw, QColor(214, 46, 18));
    fill(s.horn, QColor(255, 214, 80));
    QLinearGradient headGrad(QPointF(40, 56), QPointF(50, 90));
    headGrad.setColorAt(0, QColor(236, 70, 24));
    headGrad.setColorAt(1, QColor(196, 30, 12));
    // Painted after the jaw and horns so that their inner ends are tucked under the head.
    fill(s.head, headGrad);


    // The eye: the one spot of brightest yellow, so it survives even at 16 pixels.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 250, 150));
    // At least 1.2 final pixels: 9.6 units at size 32, while from about size 52 the fixed 6 units
    // win.
    const qreal er = std::max(6.0, 1.2 * px);
    p.drawEllipse(s.eye, er * 1.3, er);
    if (detailed) {
        p.setBrush(QColor(30, 6, 2));
        p.drawEllipse(s.eye + QPointF(-1, 0), er * 0.35, er * 0.9);
        p.setBrush(QColor(60, 10, 4));
        p.drawEllipse(QPointF(26, 76), 2.5, 2.0); // nostril
        p.setBrush(QColor(255, 255, 235));
        // Teeth appear only from size 64; sizes 48 to 63 get just the pupil and nostril.
        for (int i = 0; i < (size >= 64 ? 3 : 0); ++i)
            p.drawPath(polygonPath({{32.0 + i * 8, 86}, {36.0 + i * 8, 86}, {34.0 + i * 8, 92}}));
    }
}

// At 16 pixels the vector drawing turns to mush, so that size is drawn pixel by pixel.
QImage dragon16()
{
    // Each row must have 16 characters, since the loop reads them without a length check. Letters
    // select colours in the switch below; a dot keeps the pixel transparent.
    static const char *rows[16] = {
        "........K.....K.",
        "...KK..KYK...KOK",
        "....KK.KYOK.KOOK",
        "..KKRRKKYOOKOOYK",
        ".KRWRRRKYOOOOOOK",
        "KRRRRRRKDYOOOOOK",
        "KKKKKRRKDYOOOOOK",
        ".KYYKKRRKDYOOKK.",
        "..KK.KRRRKDYK...",
        ".....KYRRRKKK.K.",
        "....KYYRRRRK.KOK",
        "...KKYYRRRRRKKOK",
        "..KRKKYRRRRRRRK.",
        ".KRRK.KRKKKRRK..",
        "..KK..KRK..KKK..",
        ".....KRRK.......",
    };
    QImage img(16, 16, QImage::Format_ARGB32);
    img.fill(0);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            QRgb c = 0;
            switch (rows[y][x]) {
            case 'K': c = qRgb(74, 12, 6); break;
            case 'D': c = qRgb(176, 28, 14); break;
            case 'R': c = qRgb(224, 52, 20); break;
            case 'O': c = qRgb(250, 146, 34); break;
            case 'Y': c = qRgb(255, 214, 70); break;
            case 'W': c = qRgb(255, 255, 190); break;
            default: break;
            }
            img.setPixel(x, y, c);
        }
    return img;
}

} // namespace

// Every size except 16 is drawn enlarged, then each block of ss by ss samples is averaged into one
// pixel. The result has straight, not premultiplied, alpha.
QImage dragonIcon(int size)
{
    if (size == 16)
        return dragon16();
    // Supersample, then scale down: Qt's own small-size antialiasing is too soft for icons.
    const int ss = size <= 32 ? 8 : 4;
    // Premultiplied samples can simply be summed: clear ones add nothing, so they do not darken
    // the edges.
    QImage big(size * ss, size * ss, QImage::Format_ARGB32_Premultiplied);
    big.fill(Qt::transparent);
    {
        // The inner scope ends the painter before the pixels of `big` are read.
        QPainter p(&big);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(size * ss / 256.0, size * ss / 256.0);
        // Passes the final size, not the enlarged one, so line widths are measured in pixels of
        // the finished icon.
        drawDragon(p, size);
    }
    QImage out(size, size, QImage::Format_ARGB32);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            double r = 0, g = 0, b = 0, a = 0;
            for (int sy = 0; sy < ss; ++sy) {
                const auto *line = reinterpret_cast<const QRgb *>(big.constScanLine(y * ss + sy));
                for (int sx = 0; sx < ss; ++sx) {
                    const QRgb v = line[x * ss + sx]; // premultiplied
                    r += qRed(v);
                    g += qGreen(v);
                    b += qBlue(v);
                    a += qAlpha(v);
                }
            }
            // A fully clear block has no colour to recover and would divide by zero below.
            if (a <= 0) {
                out.setPixel(x, y, 0);
                continue;
            }
            const double n = ss * ss;
            // Dividing by the alpha sum undoes the premultiplication. With 16 samples, 8 of them
            // opaque with red 226, r is 1808 and a is 2040: red comes back as 226 and alpha
            // becomes 128.
            out.setPixel(x, y, qRgba(int(std::lround(r * 255 / a)), int(std::lround(g * 255 / a)),
                                     int(std::lround(b * 255 / a)), int(std::lround(a / n))));
        }
    return out;
}

} // namespace art
