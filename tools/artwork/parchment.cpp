// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#include "art.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace art {

namespace {

// Paints two paper pieces over wood: a pinned sheet with torn edges, computed sample by sample,
// and a small scroll, drawn with QPainter. For the sheet, TornEdge tells how far the tear eats
// into each side, Sheet combines the four sides into one distance, and paintParchment() uses that
// distance to choose between paper and shadowed wood. The canvas must already hold the wood, since
// both functions darken what they find there. Shapes and noise are laid out in 1x coordinates, so
// a larger scale samples the same design more finely.
struct Nick {
    float at, halfWidth, depth;
};

// One torn side: a slow wander, a fast ragged jitter and a few bites taken out of it.
struct TornEdge {
    ValueNoise noise;
    float base;
    std::vector<Nick> nicks;
    float fine = 0.f; // ragged fibres too small for 1x pixels

    // The seed differs for each of the four sides, so they do not repeat one another.
    TornEdge(uint32_t seed, float baseInset, std::vector<Nick> n) : noise(seed), base(baseInset), nicks(std::move(n)) {}

    // Returns how far the tear reaches inward at position s, an absolute 1x coordinate along the
    // side and not an offset from the sheet's corner.
    float inset(float s) const
    {
        float v = base + (noise.fbm(s * 0.03f, 1.5f, 2) - 0.5f) * 6.f
                  + (noise.at(s * 0.28f, 9.5f) - 0.5f) * 3.2f + (noise.at(s * 1.3f, 19.5f) - 0.5f) * 1.6f;
        // Each nick is a triangular bite, deepest at its centre. With centre 300, half-width 5 and
        // depth 5, position 302 adds 5 * (1 - 2 / 5) = 3.
        for (const Nick &k : nicks)
            v += k.depth * std::max(0.f, 1.f - std::abs(s - k.at) / k.halfWidth);
        // Stays 0 at 1x, so the extra fibres never alter the 1x outline.
        if (fine > 0.f)
            v += (noise.at(s * 3.1f, 29.5f) - 0.5f) * fine;
        // The noise terms can outweigh a base of 3.5; the floor keeps the tear from leaving the
        // sheet's rectangle.
        return std::max(v, 0.5f);
    }
};

// Position and radius are in 1x pixels. The flag selects a dark rim, as left by a wet cup, instead
// of a blot that is darkest in the middle.
struct Stain {
    float x, y, radius, strength;
    bool ring;
};

// The bounds must be set before inside() is called; the sides carry their own seeds, insets and
// nicks.
struct Sheet {
    QRectF b;
    TornEdge left{201, 3.5f, {{300.f, 5.f, 5.f}}};
    TornEdge right{202, 3.5f, {{250.f, 4.f, 4.f}}};
    TornEdge top{203, 4.0f, {{190.f, 6.f, 6.f}, {70.f, 3.f, 3.f}}};
    TornEdge bottom{204, 4.0f, {{120.f, 5.f, 5.5f}}};

    // Signed distance-like value: >0 inside the sheet, roughly in pixels.
    float inside(float x, float y) const
    {
        const float dl = x - float(b.left()) - left.inset(y);
        const float dr = float(b.right()) - right.inset(y) - x;
        const float dt = y - float(b.top()) - top.inset(x);
        const float db = float(b.bottom()) - bottom.inset(x) - y;
        // The nearest side decides, and a single negative distance is enough to put the point
        // outside.
        return std::min(std::min(dl, dr), std::min(dt, db));
    }
};

// Distance from a point to the rectangle, 0 inside it. QRect::right() names the last column, so 1
// is added to reach the true edge: for left 10 and width 20, x = 33 is 3 away, not 4.
float distOutside(const QRect &r, float x, float y)
{
    const float dx = std::max({float(r.left()) - x, 0.f, x - float(r.right() + 1)});
    const float dy = std::max({float(r.top()) - y, 0.f, y - float(r.bottom() + 1)});
    return std::sqrt(dx * dx + dy * dy);
}

} // namespace

void paintParchment(Canvas &c, const ParchmentLayout &p, int scale)
{
    Sheet sheet;
    sheet.b = QRectF(p.sheetBounds);
    if (scale > 1)
        for (TornEdge *e : {&sheet.left, &sheet.right, &sheet.top, &sheet.bottom})
            e->fine = 1.1f;
    const ValueNoise mottle(211), fibre(212), stainNoise(213);
    const Stain stains[] = {
        {62.f, 224.f, 11.f, 0.55f, true},   {244.f, 386.f, 9.f, 0.45f, true}, {290.f, 300.f, 7.f, 0.40f, false},
        {30.f, 330.f, 6.f, 0.35f, false},   {180.f, 214.f, 8.f, 0.30f, false},
    };
    const QPointF pins[] = {{33.5, 212.5}, {287.5, 212.5}, {33.5, 386.5}, {287.5, 386.5}};
    const Rgb aged{226, 200, 146};
    const Rgb burnt{150, 98, 46};
    const Rgb stainCol{168, 120, 62};

    auto paperAt = [&](float x, float y, float e) {
        // Ageing creeps in from the torn edge; the writing area itself stays clean.
        const float d = distOutside(p.flat, x, y);
        // Zero at the border of the flat area and full 7 pixels away. Ageing, fibres, stains and
        // specks are all scaled by it, so they fade out before the plain fill begins and leave no
        // seam.
        const float mask = smoothstep(0.f, 7.f, d);
        const float m = mottle.fbm(x * 0.045f, y * 0.045f, 4);
        // Full strength within 1 pixel of the tear, fading out 15 to 25 pixels in, depending on
        // the mottling, so the aged band has an uneven border.
        const float fromEdge = 1.f - smoothstep(1.f, 15.f + 10.f * m, e);
        const float age = mask * (0.22f + 0.78f * fromEdge);
        Rgb col = mix(p.paper, aged, age * (0.30f + 0.80f * m));
        // Two streaky patterns at right angles: the first changes faster across and forms upright
        // fibres, the second faster downwards and forms level ones.
        const float f = (fibre.at(x * 0.9f, y * 0.35f) - 0.5f) * 0.05f + (fibre.at(x * 0.3f + 40, y * 1.1f) - 0.5f) * 0.04f;
        col = col * (1.f + f * age);
        for (const Stain &s : stains) {
            const float dx = x - s.x, dy = y - s.y;
            // The radius varies with the direction from the centre, so stains are not perfect
            // circles. Adding the stain's own position gives each a different outline.
            const float wob = 1.f + (stainNoise.fbm(std::atan2(dy, dx) * 1.3f + s.x, s.y * 0.1f, 2) - 0.5f) * 0.5f;
            const float r = std::sqrt(dx * dx + dy * dy) / (s.radius * wob);
            float k = (1.f - smoothstep(0.7f, 1.f, r)) * 0.35f;
            // The ring is a narrow bell curve peaking at 95 % of the radius, on top of the faint
            // fill that both kinds share.
            if (s.ring)
                k += std::exp(-std::pow((r - 0.95f) / 0.09f, 2.f)) * 0.65f;
            else
                k += (1.f - smoothstep(0.f, 1.f, r)) * 0.25f;
            col = mix(col, stainCol, k * s.strength * age);
        }
        // The torn rim: browned and brittle, with a paler fringe of loose fibres right at the tear.
        // Foxing: small rust-coloured specks where the paper has aged.
        const float fox = smoothstep(0.80f, 0.92f, stainNoise.at(x * 0.5f + 300.f, y * 0.5f));
        col = mix(col, stainCol, fox * age * 0.28f);
        const float rim = 1.f - smoothstep(0.5f, 5.f + 4.f * mottle.at(x * 0.2f, y * 0.2f), e);
        col = mix(col, burnt, std::pow(rim, 1.6f) * 0.62f);
        if (e < 1.1f)
            col = mix(col, Rgb{214, 190, 146}, 0.35f);
        for (const QPointF &pin : pins) {
            // The paper dimples down around each pin.
            const float px = x - float(pin.x()), py = y - float(pin.y());
            const float rr = std::sqrt(px * px + py * py);
            const float dimple = std::exp(-std::pow(rr / 7.f, 2.f));
            // Darkens the side towards the upper left and lightens the lower right. At 3 right and
            // 3 down the factor is 1 + 0.69 * 0.10 * 1.41 * 0.7, about 1.07. The minimum of 0.5
            // avoids dividing by zero at the pin itself.
            col = col * (1.f + dimple * 0.10f * ((px + py) / std::max(rr, 0.5f)) * 0.7f);
        }
        return col;
    };

    constexpr int S = 3;
    const float s = float(scale);
    // The extra columns and rows make room for the shadow, which falls right and down beyond the
    // sheet.
    const QRect area = scaled(p.sheetBounds.adjusted(0, 0, 4, 5), scale);
    const QRect flat = scaled(p.flat, scale);
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            // The writing area gets one exact colour and skips the sampling.
            if (flat.contains(x, y)) {
                c.at(x, y) = p.paper;
                continue;
            }
            // Read once before the pixel is overwritten, as all nine samples may need it.
            const Rgb wood = c.at(x, y);
            Rgb acc;
            for (int sy = 0; sy < S; ++sy)
                for (int sx = 0; sx < S; ++sx) {
                    // Sample centres are converted back to 1x: at scale 2, x = 101 with sx = 0
                    // gives (101 + 0.167) / 2 = 50.58.
                    const float fx = (x + (sx + 0.5f) / S) / s, fy = (y + (sy + 0.5f) / S) / s;
                    const float e = sheet.inside(fx, fy);
                    if (e > 0.f) {
                        acc = acc + paperAt(fx, fy, e);
                    } else {
                        // Asking about a point up and to the left shifts the shadow 1.5 right and
                        // 2.5 down. At its deepest it leaves 45 % of the wood's brightness.
                        const float es = sheet.inside(fx - 1.5f, fy - 2.5f);
                        const float shadow = smoothstep(-3.5f, 1.f, es);
                        acc = acc + wood * (1.f - 0.55f * shadow);
                    }
                }
            c.at(x, y) = acc * (1.f / (S * S));
        }

    // Nails go on after the paper, which would otherwise cover them.
    for (const QPointF &pin : pins)
        paintNail(c, float(pin.x()), float(pin.y()), 3.4f, Metal::Brass, scale);
}

// Returns the wood with the scroll and its shadow on it; the canvas passed in is not changed. The
// width follows the canvas, but the vertical measures are fixed, the rolls ending at 33.5.
QImage nameScroll(const Canvas &wood, int scale)
{
    const int w = wood.width() / scale; // the layout is at 1x
    const QColor face(239, 206, 132);
    // A separate layer is needed because its alpha later serves as the shape that casts the
    // shadow.
    QImage layer(wood.width(), wood.height(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    QPainter p(&layer);
    p.setRenderHint(QPainter::Antialiasing);
    if (scale != 1)
        p.scale(scale, scale);

    // The unrolled face, with the paper curling away near its long edges.
    const QRectF faceRect(8, 4.5, w - 16, 25.5);
    p.fillRect(faceRect, face);
    QLinearGradient topCurl(0, faceRect.top(), 0, faceRect.top() + 3);
    topCurl.setColorAt(0, QColor(255, 238, 186));
    // The same colour as the face but fully transparent, so the highlight fades without shifting
    // the hue.
    topCurl.setColorAt(1, QColor(239, 206, 132, 0));
    p.fillRect(QRectF(faceRect.left(), faceRect.top(), faceRect.width(), 3), topCurl);
    QLinearGradient bottomCurl(0, faceRect.bottom() - 4, 0, faceRect.bottom());
    bottomCurl.setColorAt(0, QColor(239, 206, 132, 0));
    bottomCurl.setColorAt(1, QColor(176, 134, 72));
    p.fillRect(QRectF(faceRect.left(), faceRect.bottom() - 4, faceRect.width(), 4), bottomCurl);
    p.setPen(QPen(QColor(112, 72, 30, 170), 1.0));
    p.drawLine(QPointF(faceRect.left(), faceRect.top() + 0.5), QPointF(faceRect.right(), faceRect.top() + 0.5));
    p.drawLine(QPointF(faceRect.left(), faceRect.bottom() - 0.5), QPointF(faceRect.right(), faceRect.bottom() - 0.5));

    auto roll = [&](qreal left) {
        const qreal rw = 11.5, top = 1.5, bottom = 33.5;
        const QRectF cap(left, top, rw, 5);
        QPainterPath body;
        body.moveTo(left, top + 2.5);
        body.lineTo(left, bottom - 2.5);
        // Sweeps anticlockwise from the left edge through the bottom to the right edge, giving the
        // roll a rounded foot.
        body.arcTo(QRectF(left, bottom - 5, rw, 5), 180, 180);
        body.lineTo(left + rw, top + 2.5);
        body.closeSubpath();
        QLinearGradient shade(left, 0, left + rw, 0);
        shade.setColorAt(0.00, QColor(150, 104, 48));
        shade.setColorAt(0.22, QColor(232, 196, 124));
        shade.setColorAt(0.38, QColor(255, 236, 178));
        shade.setColorAt(0.60, QColor(232, 194, 118));
        shade.setColorAt(1.00, QColor(128, 84, 36));
        p.setPen(QPen(QColor(84, 50, 18), 0.9));
        p.setBrush(shade);
        p.drawPath(body);
        // Turns of the paper seen from the end of the roll.
        p.setBrush(QColor(214, 174, 104));
        // The ellipse covers the body's flat top, which lies at the height of its centre.
        p.drawEllipse(cap);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(150, 104, 48), 0.8));
        p.drawEllipse(cap.adjusted(2.2, 0.9, -2.2, -0.9));
        p.setPen(QPen(QColor(120, 80, 34), 0.8));
        p.drawEllipse(cap.adjusted(4.3, 1.6, -4.3, -1.6));
    };
    roll(0.5);
    roll(w - 12.0);
    p.end();

    // Composite over the wood with a soft shadow falling down-right.
    Canvas out = wood;
    const int W = wood.width(), H = wood.height();
    // Coverage is gathered in one array first, since the blur reads it many times per pixel.
    std::vector<float> alpha(static_cast<size_t>(W) * H);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            alpha[static_cast<size_t>(y) * W + x] = qAlpha(layer.pixel(x, y)) / 255.f;
    // The 3-pixel box blur of 1x, widened by the scale; at 2x its outermost taps count half
    // so the box stays centred and just as wide.
    const int reach = scale == 1 ? 1 : 3;
    auto tap = [scale, reach](int d) { return scale != 1 && (d == -reach || d == reach) ? 0.5f : 1.f; };
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            float s = 0, n = 0;
            for (int dy = -reach; dy <= reach; ++dy)
                for (int dx = -reach; dx <= reach; ++dx) {
                    // Looking one unit left and two up makes the shadow fall one right and two
                    // down, in 1x pixels.
                    const int sx = x - scale + dx, sy = y - 2 * scale + dy;
                    const float wgt = tap(dx) * tap(dy);
                    if (sx >= 0 && sy >= 0 && sx < W && sy < H)
                        s += wgt * alpha[static_cast<size_t>(sy) * W + sx];
                    // Taps outside the image still count in the weight, 9 in total at 1x and 36 at
                    // 2x, so the shadow thins out at the borders.
                    n += wgt;
                }
            // Full coverage halves the wood's brightness.
            out.at(x, y) = out.at(x, y) * (1.f - 0.5f * s / n);
        }
    // The scroll is blended only after the shadow is in place, so its own surface is not darkened.
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const QRgb v = layer.pixel(x, y);
            const float a = qAlpha(v) / 255.f;
            if (a <= 0)
                continue;
            // layer.pixel() returns unpremultiplied colour
            out.blend(x, y, Rgb{float(qRed(v)), float(qGreen(v)), float(qBlue(v))}, a);
        }
    return out.toImage();
}

} // namespace art
