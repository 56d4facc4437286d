// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

// The painted caption bar as a real one: drag, the four caption buttons,
// the window menu, and the grey bar of the inactive window.
#include "main_form.h"

#include "about.h"
#include "controls/timage.h"
#include "controls/tlabel.h"
#include "controls/tpopupmenu.h"
#include "error_box.h"
#include "wayland_window.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QMessageBox>
#include <QTimer>

QString TForm1::HelpText()
{
    return QStringList{
        QStringLiteral("Se avete bisogno di aiuto con questo programma ,"),
        QStringLiteral("inviate un messaggio all'indirizzo di e-mail indicato"),
        QStringLiteral("sul pannello di destra."),
        QStringLiteral("Grazie di aver scelto \"Orvaldi\","),
        QString(38, QLatin1Char(' ')) + QString::fromUtf8(orvaldi::about::MakerName),
    }.join(QStringLiteral("\r\n"));
}

void TForm1::Image1MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int X, int Y)
{
    DragActive = true;
    DragOriginX = X;
    DragOriginY = Y;
    dragWindowAtPress_ = pos();
    dragPointerAtPress_ = Label1->EventGlobalPos();
    if (wayland_)
        wayland_->StartMove();
}

void TForm1::Image1MouseMove(Qt::KeyboardModifiers, int, int)
{
    // On Wayland the compositor moves the window: a client's move is dropped.
    if (!DragActive || wayland_)
        return;
    // One move per pointer move, from the press: reading the window's
    // position back between two moves lags behind the window system and
    // makes a fast drag overshoot.
    move(dragWindowAtPress_ + (Label1->EventGlobalPos() - dragPointerAtPress_));
}

void TForm1::Image1MouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int, int)
{
    DragActive = false;
}

void TForm1::pressCaptionButton(TImage *button, const TImage *pressed)
{
    passa->SetPicture(button->Picture());
    button->SetPicture(pressed->Picture());
}

void TForm1::releaseCaptionButton(TImage *button)
{
    button->SetPicture(passa->Picture());
    // The raised picture is on screen before a box or a minimised window
    // could keep it from being painted.
    button->repaint();
}

void TForm1::ApplicationMinimize() { showMinimized(); }

void TForm1::ApplicationTerminate() { QCoreApplication::quit(); }

void TForm1::iconsa1MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int, int)
{
    pressCaptionButton(iconsa1, Img1);
}

void TForm1::iconsa2MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int, int)
{
    pressCaptionButton(iconsa2, Img2);
}

void TForm1::iconsa3MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int, int)
{
    pressCaptionButton(iconsa3, Img3);
}

void TForm1::iconsa4MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int, int)
{
    pressCaptionButton(iconsa4, Img4);
}

void TForm1::iconsa1MouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int, int)
{
    releaseCaptionButton(iconsa1);
    QMessageBox box(QMessageBox::Information, QStringLiteral("Informazione"), HelpText(),
                    QMessageBox::NoButton, this);
    box.setObjectName(QStringLiteral("HelpBox"));
    box.addButton(QStringLiteral("&OK"), QMessageBox::AcceptRole);
    box.exec();
}

void TForm1::iconsa2MouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int, int)
{
    releaseCaptionButton(iconsa2);
    ApplicationMinimize();
}

void TForm1::iconsa4MouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int, int)
{
    releaseCaptionButton(iconsa4);
    ApplicationTerminate();
}

void TForm1::IconaClick()
{
    const QPoint at = screenPoint(QPoint(5, Icona->height() + 8));
    PopupMenu2->PopupFrom(Icona, at.x(), at.y());
}

QPoint TForm1::screenPoint(QPoint formPoint) const
{
    return wayland_ ? wayland_->ScreenPoint(formPoint) : pos() + formPoint;
}

void TForm1::IconaDblClick()
{
    PopupMenu2->close();
    ApplicationTerminate();
}

void TForm1::Riduciaicona1Click() { ApplicationMinimize(); }

void TForm1::suono1Click() { suono1->setChecked(!suono1->isChecked()); }

void TForm1::Chiudi1Click() { ApplicationTerminate(); }

void TForm1::FormActivate() { barra->hide(); }

void TForm1::FormDeactivate() { barra->show(); }

void TForm1::Timer1Timer() { barra->setVisible(!isActiveWindow()); }

void TForm1::showEvent(QShowEvent *event)
{
    // A window the window manager leaves inactive gets no activation event:
    // one look a little after the show, when an activation would have come,
    // greys the bar then. Looking at once would flash it grey at every start.
    Timer1->start();
    QWidget::showEvent(event);
}

void TForm1::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::ActivationChange) {
        if (isActiveWindow())
            orvaldi::RunHandler([&] { FormActivate(); });
        else
            orvaldi::RunHandler([&] { FormDeactivate(); });
    }
    QWidget::changeEvent(event);
}
