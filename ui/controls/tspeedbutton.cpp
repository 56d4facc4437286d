// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#include "tspeedbutton.h"

#include <QEnterEvent>
#include <QPainter>

namespace {

// Paints a flat button from a glyph and a caption, and passes QAbstractButton's clicked on as
// OnClick. SetGlyph makes the keyed pixmap once, so paintEvent only has to draw it. The hover flag
// and isDown() pick the frame at each paint, which is why the enter and leave handlers call
// update().
QPixmap keyedOut(const QImage &glyph)
{
    if (glyph.isNull())
        return {};
    QImage img = glyph.convertToFormat(QImage::Format_ARGB32);
    // Alpha is forced to opaque here and in the comparison below, so colour alone decides: a key
    // read as 0x00FF00FF still matches 0xFFFF00FF.
    const QRgb key = img.pixel(0, img.height() - 1) | 0xFF000000u;
    for (int y = 0; y < img.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            if ((line[x] | 0xFF000000u) == key)
                line[x] = 0;
        }
    }
    QPixmap keyed = QPixmap::fromImage(img);
    // Keeps the glyph's scale: 32 pixels at ratio 2 are laid out 16 wide in paintEvent.
    keyed.setDevicePixelRatio(glyph.devicePixelRatio());
    return keyed;
}

} // namespace

TSpeedButton::TSpeedButton(QWidget *parent) : QAbstractButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    connect(this, &QAbstractButton::clicked, this, &TSpeedButton::OnClick);
}

void TSpeedButton::SetFontColor(const QColor &color)
{
    fontColor_ = color;
    update();
}

void TSpeedButton::SetGlyph(const QImage &glyph)
{
    glyph_ = glyph;
    keyed_ = keyedOut(glyph);
    update();
}

void TSpeedButton::enterEvent(QEnterEvent *event)
{
    hovered_ = true;
    update();
    QAbstractButton::enterEvent(event);
}

void TSpeedButton::leaveEvent(QEvent *event)
{
    hovered_ = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void TSpeedButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRect r = rect();
    const bool down = isDown();
    if (down || hovered_) {
        // One-pixel bevel: light above-left and dark below-right when raised.
        const QColor light(255, 255, 255), dark(128, 128, 128);
        const QColor tl = down ? dark : light, br = down ? light : dark;
        p.setPen(tl);
        // These two lines stop a pixel short, leaving the top-right and bottom-left corners to the
        // other colour.
        p.drawLine(r.left(), r.top(), r.right() - 1, r.top());
        p.drawLine(r.left(), r.top(), r.left(), r.bottom() - 1);
        p.setPen(br);
        p.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
        p.drawLine(r.right(), r.top(), r.right(), r.bottom());
    }

    const QString caption = text();
    const QFontMetrics fm(font());
    const int textW = caption.isEmpty() ? 0 : fm.horizontalAdvance(caption);
    const QSize glyphSize = keyed_.deviceIndependentSize().toSize();
    const int glyphW = keyed_.isNull() ? 0 : glyphSize.width();
    const int gap = (glyphW > 0 && textW > 0) ? Spacing : 0;
    const int total = glyphW + gap + textW;
    const int shift = down ? 1 : 0;
    // The + 1 puts an odd spare pixel on the left: width 101 and total 60 give x = 21. A pressed
    // button moves its content one pixel right and down.
    int x = (r.width() - total + 1) / 2 + shift;
    if (glyphW > 0) {
        p.drawPixmap(x, (r.height() - glyphSize.height() + 1) / 2 + shift, keyed_);
        x += glyphW + gap;
    }
    if (textW > 0) {
        p.setFont(font());
        p.setPen(fontColor_);
        p.drawText(QRect(x, shift, textW + 1, r.height()), Qt::AlignLeft | Qt::AlignVCenter,
                   caption);
    }
}
