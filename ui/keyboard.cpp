// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#include "keyboard.h"

#include "accessibility.h"
#include "controls/tbevel.h"
#include "controls/tedit.h"
#include "controls/timage.h"
#include "controls/tlabel.h"
#include "controls/tmemo.h"
#include "controls/tpopupmenu.h"
#include "controls/tspeedbutton.h"
#include "error_box.h"
#include "main_form.h"
#include "window_activation.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QShortcut>
#include <QWheelEvent>

#include <functional>

namespace orvaldi {

namespace {

// One notch of a common mouse wheel.
constexpr int kNotch = 120;

bool hasSelection(const QObject *box)
{
    if (const auto *edit = qobject_cast<const TEdit *>(box))
        return edit->hasSelectedText();
    if (const auto *memo = qobject_cast<const TMemo *>(box))
        return memo->textCursor().hasSelection();
    return false;
}

} // namespace

KeyboardLayer::KeyboardLayer(TForm1 *form) : QObject(form), form_(form)
{
    TForm1 &f = *form;
    auto bind = [this](std::initializer_list<QKeySequence> keys, std::function<void()> command) {
        for (const QKeySequence &key : keys) {
            auto *shortcut = new QShortcut(key, form_);
            shortcut->setContext(Qt::WindowShortcut);
            connect(shortcut, &QShortcut::activated, this,
                    [command] { RunHandler([&] { command(); }); });
        }
    };

    // A command given by key has its result spoken (see SpeakResult).
    bind({Qt::Key_Return, Qt::Key_Enter}, [&f] {
        f.SpeedButton4Click();
        SpeakResult(f.Edit1);
    });
    bind({Qt::Key_Plus}, [&f] {
        f.Button_su1Click();
        SpeakResult(f.volte1);
    });
    bind({Qt::Key_Minus}, [&f] {
        f.Button_giu1Click();
        SpeakResult(f.volte1);
    });
    // The style box opens like a drop-down list; the focus waits on it so
    // that it is back there, on the new style, when the menu closes. The
    // menu starts on the style in use, as a list starts on its choice: the
    // arrows move from there, and a screen reader says where they start.
    bind({Qt::Key_F4, QKeySequence(Qt::ALT | Qt::Key_Down)}, [&f] {
        SpeakResult(f.stile1);
        f.SpeedButton5Click();
        QAction *current = f.CurrentStyleItem();
        if (current && f.PopupMenu1->isVisible())
            f.PopupMenu1->setActiveAction(current);
    });
    bind({QKeySequence(Qt::SHIFT | Qt::Key_F10), Qt::Key_Menu}, [&f] { f.Icona->Click(); });
    bind({Qt::Key_F1}, [&f] { f.iconsa1->Click(); });
    bind({Qt::Key_F8}, [&f] {
        f.SpeedButton1->click();
        SpeakPanelState(&f, f.SpeedButton1);
    });
    bind({Qt::Key_F9}, [&f] {
        f.SpeedButton3->click();
        SpeakPanelState(&f, f.SpeedButton3);
    });
    bind({Qt::Key_F11}, [&f] {
        f.iconsa3->Click();
        SpeakPanelState(&f, f.iconsa3);
    });
    bind({QKeySequence(Qt::CTRL | Qt::Key_M)}, [&f] { f.iconsa2->Click(); });
    bind({QKeySequence(Qt::CTRL | Qt::Key_Q)}, [&f] { f.iconsa4->Click(); });
    // The list's own buttons: the key opens the lower panel first, so the
    // list a key hands over is on screen.
    bind({QKeySequence(Qt::CTRL | Qt::Key_C)}, [this, &f] { openLowerPanel(); f.SpeedButton6->click(); });
    bind({QKeySequence(Qt::CTRL | Qt::Key_X)}, [this, &f] { openLowerPanel(); f.SpeedButton2->click(); });
    bind({QKeySequence(Qt::CTRL | Qt::Key_S)}, [this, &f] { openLowerPanel(); f.SpeedButton7->click(); });
    bind({QKeySequence(Qt::CTRL | Qt::Key_P)}, [this, &f] { openLowerPanel(); f.SpeedButton8->click(); });

    f.installEventFilter(this);
    f.Edit1->installEventFilter(this);
    f.Memo1->installEventFilter(this);
}

void KeyboardLayer::openLowerPanel()
{
    if (form_->PanelState == 1 || form_->PanelState == 2)
        form_->SpeedButton1->click();
}

bool KeyboardLayer::eventFilter(QObject *watched, QEvent *event)
{
    // As the menu key goes down the window system also asks the text box
    // with the focus for its own menu, which would open over the window's.
    if (event->type() == QEvent::ContextMenu && watched != form_
        && static_cast<QContextMenuEvent *>(event)->reason() == QContextMenuEvent::Keyboard)
        return true;
    // Before the shortcuts are looked for, which wait for an active window.
    if (event->type() == QEvent::ShortcutOverride)
        ClaimActivationForKey(form_);
    if (event->type() == QEvent::ShortcutOverride && watched != form_) {
        // The text boxes claim keys for themselves while they hold the
        // focus. They keep Ctrl+C for a selection of theirs; every other
        // window key reaches the window.
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->matches(QKeySequence::Copy) && hasSelection(watched)) {
            key->accept();
            return true;
        }
        const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
        switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Plus:
        case Qt::Key_Minus:
            if ((mods & ~Qt::ShiftModifier) == Qt::NoModifier) {
                key->ignore();
                return true;
            }
            break;
        case Qt::Key_C:
        case Qt::Key_X:
        case Qt::Key_S:
        case Qt::Key_P:
        case Qt::Key_M:
        case Qt::Key_Q:
            if (mods == Qt::ControlModifier) {
                key->ignore();
                return true;
            }
            break;
        default:
            break;
        }
        return false;
    }
    if (event->type() == QEvent::Wheel && watched == form_) {
        auto *w = static_cast<QWheelEvent *>(event);
        const QRect box = form_->Bevel2->geometry()
                              .united(form_->Button_su1->geometry())
                              .united(form_->Button_giu1->geometry());
        if (box.contains(w->position().toPoint())) {
            wheel(w->angleDelta().y());
            return true;
        }
    }
    return false;
}

void KeyboardLayer::wheel(int delta)
{
    // A turn the other way starts afresh.
    if ((delta > 0) != (wheelRest_ > 0))
        wheelRest_ = 0;
    wheelRest_ += delta;
    while (wheelRest_ >= kNotch) {
        wheelRest_ -= kNotch;
        RunHandler([&] { form_->Button_su1Click(); });
    }
    while (wheelRest_ <= -kNotch) {
        wheelRest_ += kNotch;
        RunHandler([&] { form_->Button_giu1Click(); });
    }
}

} // namespace orvaldi
