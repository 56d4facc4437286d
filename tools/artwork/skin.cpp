// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#include "art.h"

#include <QFont>
#include <QPainter>

namespace art {

namespace {

// Paints the wooden panel artwork in memory: buildSkin returns the whole skin plus a separate name
// scroll, and captionBar draws the title bar in its active or inactive look. The layout is kept in
// 1x pixels and multiplied by scale on drawing. buildSkin works in layers on one canvas: rims,
// groove and nails rework the wood already there, so they must come after the boards. The canvas
// then becomes an image that receives the active caption bar.
const QRect kMain(0, 0, 320, 180);
const QRect kSide(330, 0, 300, 180);
const QRect kLower(0, 190, 320, 220);
const QRect kBar(5, 5, 310, 20);
const QRect kScroll(117, 39, 151, 35);

// Joints are absolute skin coordinates, because paintBoard compares them with the pixel's own x or
// y, while knots count from the board's top-left corner. On the side panel, joint 598 lies 268
// pixels into its board, but the knot at 262 lands at skin x 592.
Board board(QRect r, Rgb base, uint32_t seed, float spacing, float arch, float archCentre,
            std::vector<int> joints = {}, std::vector<Knot> knots = {})
{
    Board b;
    b.rect = r;
    b.base = base * 0.9f; // keeps white and gold text readable
    b.seed = seed;
    b.ringSpacing = spacing;
    b.arch = arch;
    b.archCentre = archCentre;
    // Shifts the rings by a fraction of one ring spacing, from 0 to 0.78; seed 11 gives 4 * 0.13 =
    // 0.52.
    b.phase = float(seed % 7) * 0.13f;
    b.joints = std::move(joints);
    b.knots = std::move(knots);
    return b;
}

// Board seams sit between the rows of controls so no text straddles a crack.
std::vector<Panel> panels()
{
    // The board heights must add up to the panel's, here 58 + 48 + 49 + 25 = 180, or a strip stays
    // unpainted. Seeds differ from board to board because a repeated one would bring back the same
    // noise.
    Panel main{kMain, {}};
    main.boards.push_back(board(QRect(0, 0, 320, 58), {124, 71, 30}, 11, 7.5f, 1.4f, 0.62f, {92}));
    main.boards.push_back(board(QRect(0, 58, 320, 48), {136, 80, 34}, 23, 6.5f, -0.8f, 0.35f));
    main.boards.push_back(board(QRect(0, 106, 320, 49), {118, 67, 28}, 37, 8.0f, 1.1f, 0.80f, {262}));
    main.boards.push_back(board(QRect(0, 155, 320, 25), {131, 76, 32}, 41, 6.0f, 0.6f, 0.30f, {138},
                                {{228.f, 13.f, 3.2f}}));

    Panel side{kSide, {}};
    side.boards.push_back(board(QRect(330, 0, 300, 58), {128, 74, 31}, 53, 7.0f, -1.2f, 0.55f));
    side.boards.push_back(board(QRect(330, 58, 300, 60), {119, 68, 29}, 67, 8.5f, 1.6f, 0.40f, {598}));
    side.boards.push_back(board(QRect(330, 118, 300, 62), {134, 78, 33}, 71, 6.8f, 0.9f, 0.70f, {},
                                {{262.f, 50.f, 3.0f}}));

    Panel lower{kLower, {}};
    lower.boards.push_back(board(QRect(0, 190, 320, 55), {130, 75, 32}, 83, 7.2f, 1.0f, 0.45f, {176}));
    lower.boards.push_back(board(QRect(0, 245, 320, 55), {120, 69, 29}, 97, 6.6f, -1.0f, 0.60f));
    lower.boards.push_back(board(QRect(0, 300, 320, 55), {135, 79, 34}, 101, 8.0f, 1.3f, 0.30f, {88}));
    lower.boards.push_back(board(QRect(0, 355, 320, 55), {123, 71, 30}, 113, 7.0f, 0.7f, 0.65f, {},
                                {{310.f, 30.f, 3.4f}}));
    return {main, side, lower};
}

struct Plank {
    QRect rect;
    bool vertical;
    uint32_t seed;
};

// Each plank bridges the 10-pixel gap between two panels with its grain running across the gap, so
// the ones between main and lower are vertical.
const Plank kPlanks[] = {
    {QRect(320, 26, 10, 45), false, 131},
    {QRect(320, 115, 10, 45), false, 137},
    {QRect(20, 180, 45, 10), true, 139},
    {QRect(255, 180, 45, 10), true, 149},
};

// The factor lists hold one entry at scale 1 and two otherwise, indexed by d up to scale - 1, so
// scale must be 1 or 2.
void paintCaptionFrame(Canvas &c, int scale)
{
    // Sunken groove the bar sits in: shadow above-left, a lit lip below-right.
    const QRect f = scaled(kBar.adjusted(-1, -1, 1, 1), scale);
    // One factor per pixel across the groove; at 2x its outer half is the deeper one.
    const std::vector<float> shadow = scale == 1 ? std::vector<float>{0.35f} : std::vector<float>{0.30f, 0.42f};
    const std::vector<float> lip = scale == 1 ? std::vector<float>{1.45f} : std::vector<float>{1.52f, 1.38f};
    for (int d = 0; d < scale; ++d) {
        // Rows run the full width; the columns fill in between them.
        for (int x = f.left(); x <= f.right(); ++x) {
            c.at(x, f.top() + d) = c.at(x, f.top() + d) * shadow[d];
            c.at(x, f.bottom() - d) = c.at(x, f.bottom() - d) * lip[d];
        }
        // Skipping the rows already done keeps the corners from being multiplied twice: at 1x the
        // groove spans y 4 to 25 and the columns take 5 to 24.
        for (int y = f.top() + scale; y <= f.bottom() - scale; ++y) {
            c.at(f.left() + d, y) = c.at(f.left() + d, y) * shadow[d];
            c.at(f.right() - d, y) = c.at(f.right() - d, y) * lip[d];
        }
    }
}

void pasteOpaque(Canvas &c, const QImage &img, int ox, int oy)
{
    // Straight alpha keeps the colour unweighted, so blend can take colour and coverage
    // separately.
    const QImage src = img.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < src.height(); ++y)
        for (int x = 0; x < src.width(); ++x) {
            const QRgb v = src.pixel(x, y);
            const float a = qAlpha(v) / 255.f;
            c.blend(ox + x, oy + y, Rgb{float(qRed(v)), float(qGreen(v)), float(qBlue(v))}, a);
        }
}

} // namespace

QImage captionBar(bool active, int scale)
{
    const int w = kBar.width() * scale, h = kBar.height() * scale;
    Canvas c(w, h);
    const Rgb from = active ? Rgb{10, 8, 22} : Rgb{12, 12, 12};
    const Rgb to = active ? Rgb{0, 0, 164} : Rgb{128, 128, 128};
    for (int x = 0; x < w; ++x) {
        // Dividing by w - 1 makes the last column reach the end colour exactly.
        const Rgb col = mix(from, to, float(x) / float(w - 1));
        for (int y = 0; y < h; ++y)
            c.at(x, y) = col;
    }
    pasteOpaque(c, dragonIcon(16 * scale), 3 * scale, 2 * scale);
    QImage img = c.toImage();

    QPainter p(&img);
    QFont f(QStringLiteral("Liberation Sans"));
    f.setBold(true);
    // A size in pixels keeps the title in proportion to the bar whatever the screen's DPI.
    f.setPixelSize(12 * scale);
    f.setHintingPreference(QFont::PreferFullHinting);
    p.setFont(f);
    const QRect textRect(0, 0, w, h);
    if (active) {
        // A drop shadow keeps the white title crisp against the blue end of the gradient.
        p.setPen(QColor(0, 0, 40));
        p.drawText(textRect.translated(scale, scale), Qt::AlignCenter, QStringLiteral("Orvaldi"));
    }
    p.setPen(active ? QColor(255, 255, 255) : QColor(200, 200, 200));
    p.drawText(textRect, Qt::AlignCenter, QStringLiteral("Orvaldi"));
    // Buttons are 16 wide, so the first three touch (242, 258, 274); Close stands 2 pixels apart
    // and ends at 308 of 310.
    p.drawImage(242 * scale, 4 * scale, captionButton(CapSymbol::Help, false, scale));
    p.drawImage(258 * scale, 4 * scale, captionButton(CapSymbol::Minimise, false, scale));
    p.drawImage(274 * scale, 4 * scale, captionButton(CapSymbol::AllPanels, false, scale));
    p.drawImage(292 * scale, 4 * scale, captionButton(CapSymbol::Close, false, scale));
    p.end();
    return img;
}

SkinResult buildSkin(int scale)
{
    Canvas c(630 * scale, 410 * scale);
    for (const Plank &pl : kPlanks) {
        Board b = board(pl.rect, {150, 90, 42}, pl.seed, 11.f, 0.f, 0.5f);
        b.vertical = pl.vertical;
        paintBoard(c, b, scale);
        shadePlankEnds(c, pl.rect, pl.vertical, scale);
    }
    const auto all = panels();
    for (const Panel &panel : all) {
        for (const Board &b : panel.boards)
            paintBoard(c, b, scale);
        // Runs once the panel's boards are all painted, since it darkens the finished wood across
        // their seams.
        paintPanelRim(c, panel.rect, scale);
    }
    const Canvas bareWood = c; // what the name scroll needs behind its rolled ends

    paintCaptionFrame(c, scale);
    const float nailR = 3.3f;
    // Positions are 1x pixel centres, four nails to a panel. The main panel's upper pair sits at
    // 36.5 to clear the caption bar.
    for (const auto &pt : {QPointF(10.5, 36.5), QPointF(309.5, 36.5), QPointF(10.5, 169.5), QPointF(309.5, 169.5),
                           QPointF(339.5, 9.5), QPointF(620.5, 9.5), QPointF(339.5, 170.5), QPointF(620.5, 170.5),
                           QPointF(9.5, 199.5), QPointF(310.5, 199.5), QPointF(9.5, 400.5), QPointF(310.5, 400.5)})
        paintNail(c, float(pt.x()), float(pt.y()), nailR, Metal::Iron, scale);

    ParchmentLayout pl{QRect(22, 202, 276, 196), QRect(40, 242, 242, 130), Rgb{255, 255, 230}};
    paintParchment(c, pl, scale);

    QImage skin = c.toImage();
    QPainter p(&skin);
    // The bar covers the inside of the groove, leaving its one-pixel border (at 1x) visible.
    p.drawImage(kBar.topLeft() * scale, captionBar(true, scale));
    p.end();

    // Cuts the scroll's area out of the bare wood and moves it to the origin: at 1x, (117, 39)
    // becomes (0, 0).
    const QRect scroll = scaled(kScroll, scale);
    Canvas scrollWood(scroll.width(), scroll.height());
    for (int y = 0; y < scroll.height(); ++y)
        for (int x = 0; x < scroll.width(); ++x)
            scrollWood.at(x, y) = bareWood.at(scroll.left() + x, scroll.top() + y);
    return {skin, nameScroll(scrollWood, scale)};
}

} // namespace art
