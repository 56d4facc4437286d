#pragma once

#include <QWidget>

// A raised box frame: light edges above and left, shadow below and right.
class TBevel : public QWidget {
    Q_OBJECT
public:
    explicit TBevel(QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
};
