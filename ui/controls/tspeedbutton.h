// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#pragma once

#include <QAbstractButton>
#include <QImage>
#include <QPixmap>

// A flat tool button: no face and no frame until the pointer rests on it
// (thin raised frame) or presses it (sunken frame). The glyph's bottom-left
// pixel is its transparent colour. Glyph and caption are centred together,
// the glyph on the left, 4 pixels apart.
class TSpeedButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit TSpeedButton(QWidget *parent);

    QString Caption() const { return text(); }
    void SetCaption(const QString &caption) { setText(caption); }
    QString Hint() const { return toolTip(); }
    void SetHint(const QString &hint) { setToolTip(hint); }
    void SetFontColor(const QColor &color);
    QColor FontColor() const { return fontColor_; }

    // The picture as loaded; the keyed-out copy is what is painted.
    const QImage &Glyph() const { return glyph_; }
    void SetGlyph(const QImage &glyph);

    static constexpr int Spacing = 4;

signals:
    void OnClick();

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    QImage glyph_;
    QPixmap keyed_;
    QColor fontColor_ = Qt::black;
    bool hovered_ = false;
};
