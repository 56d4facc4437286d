#pragma once

#include "graphic_control.h"

#include <QPixmap>

// A picture shown at its natural size from the top-left corner, opaque.
// An auto-size image takes its picture's size.
class TImage : public TGraphicControl {
    Q_OBJECT
public:
    explicit TImage(QWidget *parent);

    const QPixmap &Picture() const { return picture_; }
    void SetPicture(const QPixmap &picture);
    void SetAutoSize(bool on);

    QString Hint() const { return toolTip(); }
    void SetHint(const QString &hint) { setToolTip(hint); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap picture_;
    bool autoSize_ = false;
};
