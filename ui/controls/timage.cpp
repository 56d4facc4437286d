// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#include "timage.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace {

constexpr int kBandPixels = 16384;

} // namespace

TImage::TImage(QWidget *parent) : TGraphicControl(parent) {}

void TImage::SetPicture(const QImage &picture)
{
    picture_ = picture;
    if (autoSize_ && !picture_.isNull())
        resize(picture_.deviceIndependentSize().toSize());
    update();
}

void TImage::SetAutoSize(bool on)
{
    autoSize_ = on;
    if (autoSize_ && !picture_.isNull())
        resize(picture_.deviceIndependentSize().toSize());
}

void TImage::paintEvent(QPaintEvent *event)
{
    if (picture_.isNull())
        return;
    QRegion region = event->region();
    // Pixels outside the window's shape never show: the skin is read and
    // drawn only where its open panels are.
    const QRegion shape = window()->mask();
    if (!shape.isEmpty())
        region &= shape.translated(-mapTo(window(), QPoint(0, 0)));
    QPainter p(this);
    const qreal scale = picture_.devicePixelRatio();
    for (const QRect &r : region) {
        // In bands small enough to be drawn here: Qt hands a larger area to
        // a pool of threads, whose start costs more than the drawing.
        const int band = std::max(1, kBandPixels / r.width());
        for (int y = r.top(); y <= r.bottom(); y += band) {
            const QRect part(r.left(), y, r.width(), std::min(band, r.bottom() + 1 - y));
            p.drawImage(part, picture_, QRectF(QPointF(part.topLeft()) * scale, QSizeF(part.size()) * scale));
        }
    }
}
