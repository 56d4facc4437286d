// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

// The window's construction and start-up, and the names. The rest of TForm1
// lives in main_form_<job>.cpp, one file for each section of main_form.h.
#include "main_form.h"

#include "accessibility.h"
#include "ansi_text.h"
#include "controls/tedit.h"
#include "controls/timage.h"
#include "controls/tlabel.h"
#include "controls/tmemo.h"
#include "controls/tbevel.h"
#include "keyboard.h"
#include "name_generator.h"
#include "wayland_window.h"
#include "window_activation.h"

#include <QGuiApplication>
#include <QScreen>


TForm1 *Form1 = nullptr;

TForm1::TForm1(std::unique_ptr<orvaldi::RandomSource> random, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), random_(std::move(random))
{
    if (!Form1)
        Form1 = this;
    // Before any control exists: a control's accessible interface is made
    // once, at its first event.
    InstallAccessibility();
    setUpWindow();
    createControls();
    if (WaylandWindow::Active())
        wayland_ = std::make_unique<WaylandWindow>(this, Image1);
    createComponents();
    nameForScreenReaders();
    FormCreate();
    new orvaldi::KeyboardLayer(this);
    orvaldi::KeepActivationPastMenus();

    // Centred on the whole screen, not just the part free of panels.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

TForm1::~TForm1()
{
    if (Form1 == this)
        Form1 = nullptr;
}

void TForm1::Randomize()
{
    if (!random_)
        random_ = std::make_unique<orvaldi::ClockRandom>(orvaldi::ClockRandom::clockSeed());
}

void TForm1::FormCreate()
{
    Randomize();
    PanelState = 1;
    ApplyWindowRegion();
    NameStyle = orvaldi::kGenericStyle;
    tables_ = &orvaldi::FillNameTables();
    ShowFirstName();
}

void TForm1::ShowFirstName()
{
    Edit1->SetText(FromAnsi(orvaldi::ComposeName(orvaldi::kGenericStyle, *tables_, *random_)));
}

void TForm1::SpeedButton4Click()
{
    const long long count = listLength();
    // Both drawn before either is shown: a filter that gives up leaves the
    // window as it was.
    std::string name, list;
    if (NameStyle == orvaldi::kOwnStyle && OwnMaker) {
        name = OwnMaker->compose(*random_);
        list = orvaldi::ComposeListText(*OwnMaker, count, *random_);
    } else {
        name = orvaldi::ComposeName(NameStyle, *tables_, *random_);
        list = orvaldi::ComposeListText(NameStyle, count, *tables_, *random_);
    }
    Edit1->SetText(FromAnsi(name));
    if (count > 0)
        Memo1->SetLines(FromAnsiLines(list));
    else
        Memo1->Clear();
    Edit1->SetHint(Edit1->Text());
}
