// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#pragma once

#include "graphic_control.h"

#include <QImage>

// A picture shown at its natural size from the top-left corner, opaque.
// An auto-size image takes its picture's size.
class TImage : public TGraphicControl {
    Q_OBJECT
public:
    explicit TImage(QWidget *parent);

    // Kept as an image: pictures built into the program are shown from the
    // program's own data, without a copy.
    const QImage &Picture() const { return picture_; }
    void SetPicture(const QImage &picture);
    void SetAutoSize(bool on);

    QString Hint() const { return toolTip(); }
    void SetHint(const QString &hint) { setToolTip(hint); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage picture_;
    bool autoSize_ = false;
};
