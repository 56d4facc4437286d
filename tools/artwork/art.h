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

void paintBoard(Canvas &c, const Board &b);
void paintPanelRim(Canvas &c, const QRect &r);
// Shadow cast by a panel across the end of a connecting plank.
void shadePlankEnds(Canvas &c, const QRect &plank, bool vertical);

enum class Metal { Iron, Brass };
void paintNail(Canvas &c, float cx, float cy, float radius, Metal metal);

// ---- parchment ----
struct ParchmentLayout {
    QRect sheetBounds;  // the torn sheet stays inside this
    QRect flat;         // exactly the paper colour inside this
    Rgb paper;
};
void paintParchment(Canvas &c, const ParchmentLayout &p);
QImage nameScroll(const Canvas &woodBehind);

// ---- small pictures ----
enum class CapSymbol { Help, Minimise, AllPanels, Close };
QImage captionButton(CapSymbol s, bool down);
enum class Direction { Up, Down, Left, Right };
QImage arrowGlyph(Direction d);

QImage glyphDial();
QImage glyphCopy();
QImage glyphCut();
QImage glyphSave();
QImage glyphPrint();
QImage glyphWeb();
QImage glyphMail();

// ---- dragon ----
QImage dragonIcon(int size);

// ---- compositions ----
struct SkinResult {
    QImage skin;
    QImage nameScroll;
};
SkinResult buildSkin();
QImage captionBar(bool active);

} // namespace art
