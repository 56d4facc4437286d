// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

// Which panels are open, the window's shape that follows, and the credits
// ticker that the side panel runs.
#include "main_form.h"

#include "accessibility.h"
#include "controls/timage.h"
#include "controls/tlabel.h"
#include "controls/tmemo.h"
#include "controls/tspeedbutton.h"
#include "wave.h"
#include "wayland_window.h"

#include <QAction>
#include <QCoreApplication>
#include <QTimer>

// PanelState drives the window: 1 shows neither extra panel, 2 the side one, 3 the lower one and 4
// both. Click handlers change it and swap the button glyphs, then call ApplyWindowRegion, which
// cuts the window to PanelRegion's outline and shows or hides the controls to match. The ticker
// moves the text of Label8 through Label7 into Label6, one character per tick of Timer2.
QRegion TForm1::PanelRegion(std::uint16_t state)
{
    // Indexed by state minus one. In states 2 and 4 the main part ends at x 320 and the side panel
    // begins at 330; the outline doubles back so that just the strips from y 26 to 71 and from 115
    // to 160 join them. In states 3 and 4 the lower panel begins at y 190, joined at x 20 to 65
    // and 255 to 300.
    static const QPolygon outlines[] = {
        QPolygon({{0, 0}, {0, 180}, {320, 180}, {320, 0}}),
        QPolygon({{0, 0}, {320, 0}, {320, 115}, {330, 115}, {330, 71}, {320, 71}, {320, 26},
                  {330, 26}, {330, 0}, {630, 0}, {630, 180}, {330, 180}, {330, 160}, {320, 160},
                  {320, 180}, {0, 180}}),
        QPolygon({{0, 0}, {320, 0}, {320, 180}, {65, 180}, {65, 190}, {255, 190}, {255, 180},
                  {300, 180}, {300, 190}, {320, 190}, {320, 410}, {0, 410}, {0, 190}, {20, 190},
                  {20, 180}, {0, 180}}),
        QPolygon({{0, 0}, {320, 0}, {320, 115}, {330, 115}, {330, 71}, {320, 71}, {320, 26},
                  {330, 26}, {330, 0}, {630, 0}, {630, 180}, {330, 180}, {330, 160}, {320, 160},
                  {320, 180}, {320, 180}, {65, 180}, {65, 190}, {255, 190}, {255, 180}, {300, 180},
                  {300, 190}, {320, 190}, {320, 410}, {0, 410}, {0, 190}, {20, 190}, {20, 180},
                  {0, 180}}),
    };
    if (state < 1 || state > 4)
        return {};
    return QRegion(outlines[state - 1], Qt::WindingFill);
}

void TForm1::ApplyWindowRegion()
{
    // An unknown state keeps the current shape; the empty region PanelRegion returns for it would,
    // as a mask, lift the clipping altogether.
    if (PanelState < 1 || PanelState > 4)
        return;
    if (wayland_)
        wayland_->SetShape(PanelRegion(PanelState));
    else
        setMask(PanelRegion(PanelState));
    showOpenPanels();
    // What the new shape uncovers was not painted while it lay outside.
    update();
}

void TForm1::showOpenPanels()
{
    // The controls of a closed panel are hidden, not just cut off by the
    // shape: then nothing paints them, no window system draws them outside
    // the shape, and screen readers do not offer them.
    const bool side = PanelState == 2 || PanelState == 4;
    const bool lower = PanelState == 3 || PanelState == 4;
    for (QWidget *control : std::initializer_list<QWidget *>{Label4, Label5, SpeedButton9, SpeedButton10, Label6})
        control->setVisible(side);
    for (QWidget *control : std::initializer_list<QWidget *>{SpeedButton2, SpeedButton6, SpeedButton7, SpeedButton8, Memo1})
        control->setVisible(lower);
    PanelsChanged(this);
}

void TForm1::RestartTicker()
{
    Label6->SetCaption(QString());
    Label7->SetCaption(Label8->Caption());
    Timer2->start();
}

void TForm1::HaltTicker()
{
    Label6->SetCaption(QString());
    Label7->SetCaption(Label8->Caption());
    Timer2->stop();
}

// Label7 is refilled as well, so the timer has to stop: another tick would start adding the text
// to Label6 a second time.
void TForm1::ShowFullCredits()
{
    Label6->SetCaption(Label8->Caption());
    Label7->SetCaption(Label8->Caption());
    Timer2->stop();
}

void TForm1::Timer2Timer()
{
    const QString rest = Label7->Caption();
    if (rest.isEmpty()) {
        Timer2->stop();
        return;
    }
    // With "abc" waiting, this tick leaves "bc" in Label7 and adds "a" to Label6.
    TickerChar = rest.left(1);
    TickerRest = rest.mid(1);
    Label7->SetCaption(TickerRest);
    Label6->SetCaption(Label6->Caption() + TickerChar);
    // The new character is on screen, and waiting clicks are answered,
    // before the click sound holds the program.
    QCoreApplication::processEvents();
    // The text was not empty, so index 0 exists. Blanks and line ends pass without a click.
    const QChar c = TickerChar.at(0);
    if (c != QLatin1Char(' ') && c != QLatin1Char('\r') && c != QLatin1Char('\n') && suono1->isChecked())
        Wave1->Play();
}

void TForm1::SpeedButton1Click()
{
    // The lower panel counts for 2: state 1 pairs with 3 and 2 with 4, which leaves the side panel
    // as it was.
    switch (PanelState) {
    case 1: PanelState = 3; SpeedButton1->SetGlyph(Image2->Picture()); break;
    case 2: PanelState = 4; SpeedButton1->SetGlyph(Image2->Picture()); break;
    case 3: PanelState = 1; SpeedButton1->SetGlyph(Image3->Picture()); break;
    case 4: PanelState = 2; SpeedButton1->SetGlyph(Image3->Picture()); break;
    default: break;
    }
    ApplyWindowRegion();
}

void TForm1::SpeedButton3Click()
{
    // The side panel counts for 1: state 1 pairs with 2 and 3 with 4. Opening it runs the credits
    // from their first character.
    switch (PanelState) {
    case 1:
        PanelState = 2;
        SpeedButton3->SetGlyph(Image4->Picture());
        RestartTicker();
        break;
    case 2:
        HaltTicker();
        PanelState = 1;
        SpeedButton3->SetGlyph(Image5->Picture());
        break;
    case 3:
        PanelState = 4;
        SpeedButton3->SetGlyph(Image4->Picture());
        RestartTicker();
        break;
    case 4:
        HaltTicker();
        PanelState = 3;
        SpeedButton3->SetGlyph(Image5->Picture());
        break;
    default: break;
    }
    ApplyWindowRegion();
}

void TForm1::toggleAllPanels(bool showCredits)
{
    // With just one panel open, the other joins it; both close only from state 4. Without
    // showCredits the labels and Timer2 stay untouched.
    if (PanelState < 4) {
        PanelState = 4;
        SpeedButton3->SetGlyph(Image4->Picture());
        SpeedButton1->SetGlyph(Image2->Picture());
        if (showCredits)
            ShowFullCredits();
    } else if (PanelState == 4) {
        PanelState = 1;
        SpeedButton3->SetGlyph(Image5->Picture());
        SpeedButton1->SetGlyph(Image3->Picture());
        if (showCredits)
            ShowFullCredits();
    }
    ApplyWindowRegion();
}

void TForm1::iconsa3MouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int, int)
{
    releaseCaptionButton(iconsa3);
    toggleAllPanels(true);
}

void TForm1::Ripristina1Click() { toggleAllPanels(false); }
