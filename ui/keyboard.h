// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#pragma once

#include <QObject>

class TForm1;

namespace orvaldi {

// Every command of the window from the keyboard, as window-wide shortcuts
// bound to the handlers the mouse reaches, and the wheel over the count
// box. No control gains Tab focus. The keys are listed in the README.
class KeyboardLayer : public QObject {
    Q_OBJECT
public:
    explicit KeyboardLayer(TForm1 *form);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void openLowerPanel();
    void wheel(int delta);

    TForm1 *form_;
    // Wheel turn not yet worth a notch (fine-grained wheels and touchpads).
    int wheelRest_ = 0;
};

} // namespace orvaldi
