// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

// The two settings that shape the names: the style and the list length.
#include "main_form.h"

#include "controls/tbevel.h"
#include "controls/tlabel.h"
#include "controls/tpopupmenu.h"
#include "builtin_styles.h"
#include "own_styles.h"
#include "style.h"

#include <QAction>

#include <charconv>
#include <iterator>
#include <limits>

void TForm1::SpeedButton5Click()
{
    // Refresh may delete and rebuild the menu's own-style items, so it runs before the menu is
    // shown.
    ownStyles_->Refresh();
    const QPoint at = screenPoint(QPoint(Bevel1->x(), Bevel1->y() + Bevel1->height()));
    PopupMenu1->Popup(at.x(), at.y());
}

void TForm1::chooseStyle(const QAction *item, std::uint16_t style)
{
    stile1->SetCaption(item->text());
    NameStyle = style;
    // A built-in style needs no maker; this drops the share held in the one chosen earlier.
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

// The caption comes without the doubled '&' that the menu item's text carries. OwnMaker shares
// ownership of the maker, and NameStyle and OwnMaker change together.
void TForm1::OwnStyleClick(const QString &caption, std::shared_ptr<const orvaldi::NameMaker> maker)
{
    stile1->SetCaption(caption);
    NameStyle = orvaldi::kOwnStyle;
    OwnMaker = std::move(maker);
}

// Null when the chosen own style's item is no longer in the menu, or when NameStyle matches no
// item.
QAction *TForm1::CurrentStyleItem() const
{
    if (NameStyle == orvaldi::kOwnStyle)
        return ownStyles_->PickedItem();
    if (NameStyle == orvaldi::kInnStyle)
        return va;
    // The order must follow the numbers the click handlers pass to chooseStyle: elfi is style 5,
    // so it sits at index 4.
    QAction *const builtIn[] = {a, b, c, d, elfi, gnomi, halfling, orchi, umani};
    if (NameStyle >= 1 && NameStyle <= std::size(builtIn))
        return builtIn[NameStyle - 1];
    return nullptr;
}

void TForm1::Button_su1Click()
{
    const long long n = listLength();
    // The count is a 32-bit value: at its top it stays rather than wrap negative.
    if (n < std::numeric_limits<std::int32_t>::max())
        volte1->SetCaption(QString::number(n + 1));
}

void TForm1::Button_giu1Click()
{
    const long long n = listLength();
    // Zero is the floor; a caption that doesn't parse also reads as 0 and is left as it is.
    if (n != 0)
        volte1->SetCaption(QString::number(n - 1));
}

long long TForm1::listLength() const
{
    // The list length lives only as the caption of volte1.
    const QByteArray digits = volte1->Caption().toLatin1();
    long long n = 0;
    const auto [ptr, ec] = std::from_chars(digits.constData(), digits.constData() + digits.size(), n);
    // The whole caption must be a number: "12a" stops the parse at the 'a' and gives 0, as does an
    // empty caption.
    if (ec != std::errc() || ptr != digits.constData() + digits.size())
        return 0;
    return n;
}
