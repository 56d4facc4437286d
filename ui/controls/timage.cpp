// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#include "timage.h"

#include <QPaintEvent>
#include <QPainter>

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
    QPainter p(this);
    // Pixels outside the window's shape never show: the skin is read and
    // drawn only where its open panels are.
    const QRegion shape = window()->mask();
    if (!shape.isEmpty())
        p.setClipRegion(event->region() & shape.translated(-mapTo(window(), QPoint(0, 0))));
    p.drawImage(0, 0, picture_);
}
