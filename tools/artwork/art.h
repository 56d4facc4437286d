// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#pragma once

#include "canvas.h"

#include <QImage>
#include <QRect>

#include <vector>

namespace art {

// ---- wood ----
struct Knot {
    float x, y;      // local to the board, pixels
    float radius;    // of the dark core
};

struct Board {
    QRect rect;               // in canvas coordinates
    bool vertical = false;    // grain direction
    Rgb base;                 // mid tone of this board
    float ringSpacing = 7.f;  // pixels between dark latewood lines
    float arch = 0.f;         // curvature of the cathedral figure, in rings
    float archCentre = 0.5f;  // along the board, 0..1
    float phase = 0.f;
    uint32_t seed = 1;
    std::vector<int> joints;  // butt joints across the grain, canvas coordinates
    std::vector<Knot> knots;
};

struct Panel {
    QRect rect;
    std::vector<Board> boards;
};

// Geometry is always given at 1x; `scale` is the output resolution (1, or 2 for the twins),
// so both sizes sample the same wood, paper and lighting and differ only in detail.
void paintBoard(Canvas &c, const Board &b, int scale = 1);
void paintPanelRim(Canvas &c, const QRect &r, int scale = 1);
// Shadow cast by a panel across the end of a connecting plank.
void shadePlankEnds(Canvas &c, const QRect &plank, bool vertical, int scale = 1);

enum class Metal { Iron, Brass };
void paintNail(Canvas &c, float cx, float cy, float radius, Metal metal, int scale = 1);

// A rectangle given at 1x, in output pixels.
inline QRect scaled(const QRect &r, int scale) { return QRect(r.topLeft() * scale, r.size() * scale); }

// ---- parchment ----
struct ParchmentLayout {
    QRect sheetBounds;  // the torn sheet stays inside this
    QRect flat;         // exactly the paper colour inside this
    Rgb paper;
};
void paintParchment(Canvas &c, const ParchmentLayout &p, int scale = 1);
QImage nameScroll(const Canvas &woodBehind, int scale = 1);

// ---- small pictures ----
enum class CapSymbol { Help, Minimise, AllPanels, Close };
QImage captionButton(CapSymbol s, bool down, int scale = 1);
enum class Direction { Up, Down, Left, Right };
QImage arrowGlyph(Direction d, int scale = 1);

QImage glyphDial(int scale = 1);
QImage glyphCopy(int scale = 1);
QImage glyphCut(int scale = 1);
QImage glyphSave(int scale = 1);
QImage glyphPrint(int scale = 1);
QImage glyphWeb(int scale = 1);
QImage glyphMail(int scale = 1);

// ---- dragon ----
QImage dragonIcon(int size);

// ---- compositions ----
struct SkinResult {
    QImage skin;
    QImage nameScroll;
};
SkinResult buildSkin(int scale = 1);
QImage captionBar(bool active, int scale = 1);

// A Windows icon file from palette PNGs, each written at 4 or 8 bits per pixel.
struct IcoImage {
    QString png;
    int bitsPerPixel;
};
bool writeIco(const QString &path, const QList<IcoImage> &images);

} // namespace art
