// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

// The window's construction and start-up, the names, and the two settings
// that shape them: the style and the list length. The rest of TForm1 lives
// in main_form_<job>.cpp, one file for each section of main_form.h.
#include "main_form.h"

#include "accessibility.h"
#include "ansi_text.h"
#include "controls/tedit.h"
#include "controls/timage.h"
#include "controls/tlabel.h"
#include "controls/tmemo.h"
#include "controls/tpopupmenu.h"
#include "controls/tbevel.h"
#include "keyboard.h"
#include "name_generator.h"
#include "own_styles.h"
#include "wayland_window.h"

#include <QGuiApplication>
#include <QScreen>

#include <charconv>
#include <iterator>
#include <limits>

TForm1 *Form1 = nullptr;

namespace {

// The list length lives only as the caption of volte1.
long long parseCount(const QString &caption)
{
    const QByteArray digits = caption.toLatin1();
    long long n = 0;
    const auto [ptr, ec] = std::from_chars(digits.constData(), digits.constData() + digits.size(), n);
    if (ec != std::errc() || ptr != digits.constData() + digits.size())
        return 0;
    return n;
}

} // namespace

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
    const long long count = parseCount(volte1->Caption());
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

// Style menu and list length.

void TForm1::SpeedButton5Click()
{
    ownStyles_->Refresh();
    const QPoint at = screenPoint(QPoint(Bevel1->x(), Bevel1->y() + Bevel1->height()));
    PopupMenu1->Popup(at.x(), at.y());
}

void TForm1::chooseStyle(const QAction *item, std::uint16_t style)
{
    stile1->SetCaption(item->text());
    NameStyle = style;
    OwnMaker.reset();
}

void TForm1::aClick() { chooseStyle(a, 1); }

void TForm1::bClick() { chooseStyle(b, 2); }

void TForm1::cClick() { chooseStyle(c, 3); }

void TForm1::dClick() { chooseStyle(d, 4); }

void TForm1::elfiClick() { chooseStyle(elfi, 5); }

void TForm1::gnomiClick() { chooseStyle(gnomi, 6); }

void TForm1::halflingClick() { chooseStyle(halfling, 7); }

void TForm1::orchiClick() { chooseStyle(orchi, 8); }

void TForm1::umaniClick() { chooseStyle(umani, 9); }

void TForm1::vaClick() { chooseStyle(va, orvaldi::kInnStyle); }

void TForm1::OwnStyleClick(const QString &caption, std::shared_ptr<const orvaldi::NameMaker> maker)
{
    stile1->SetCaption(caption);
    NameStyle = orvaldi::kOwnStyle;
    OwnMaker = std::move(maker);
}

QAction *TForm1::CurrentStyleItem() const
{
    if (NameStyle == orvaldi::kOwnStyle)
        return ownStyles_->PickedItem();
    if (NameStyle == orvaldi::kInnStyle)
        return va;
    QAction *const builtIn[] = {a, b, c, d, elfi, gnomi, halfling, orchi, umani};
    if (NameStyle >= 1 && NameStyle <= std::size(builtIn))
        return builtIn[NameStyle - 1];
    return nullptr;
}

void TForm1::Button_su1Click()
{
    const long long n = parseCount(volte1->Caption());
    // The count is a 32-bit value: at its top it stays rather than wrap negative.
    if (n < std::numeric_limits<std::int32_t>::max())
        volte1->SetCaption(QString::number(n + 1));
}

void TForm1::Button_giu1Click()
{
    const long long n = parseCount(volte1->Caption());
    if (n != 0)
        volte1->SetCaption(QString::number(n - 1));
}
