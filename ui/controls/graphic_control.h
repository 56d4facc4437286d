// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#pragma once

#include <QWidget>

// A control without a window of its own in the original sense: it paints on
// the form and reports mouse events with positions in its own coordinates.
class TGraphicControl : public QWidget {
    Q_OBJECT
public:
    explicit TGraphicControl(QWidget *parent);

    // Screen position of the mouse event being reported, straight from the
    // event: unlike a position mapped through the window, it does not lag
    // behind a window that is being moved.
    QPoint EventGlobalPos() const { return eventGlobalPos_; }

    // Whether something answers a click, or a press, on the control.
    bool AnswersClicks() const;
    bool AnswersPresses() const;

    // What a left click in the middle of the control reports, for the
    // keyboard and for screen readers.
    void Click();

signals:
    void OnMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void OnMouseMove(Qt::KeyboardModifiers shift, int x, int y);
    void OnMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void OnClick();
    void OnDblClick();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    bool pressedInside_ = false;
    QPoint eventGlobalPos_;
};
