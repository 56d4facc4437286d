// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#pragma once

#include "graphic_control.h"

#include <QColor>
#include <QString>

// A left-aligned caption that breaks lines only at line breaks in its text.
// Transparent labels let the skin show through; opaque ones fill with Color.
// An auto-size label takes its caption's size by the time it is shown.
class TLabel : public TGraphicControl {
    Q_OBJECT
public:
    explicit TLabel(QWidget *parent);

    QString Caption() const { return caption_; }
    void SetCaption(const QString &caption);

    void SetAutoSize(bool on);
    void SetTransparent(bool on);
    void SetColor(const QColor &color);
    void SetFontColor(const QColor &color);
    bool Transparent() const { return transparent_; }
    QColor Color() const { return color_; }
    QColor FontColor() const { return fontColor_; }
    bool AutoSize() const { return autoSize_; }

    QSize sizeHint() const override;
    void setVisible(bool visible) override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void adjustToCaption();
    void settleSize();

    QString caption_;
    bool autoSize_ = true;
    bool sizePending_ = false;
    bool transparent_ = false;
    QColor color_;
    QColor fontColor_ = Qt::black;
};
