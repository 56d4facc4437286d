// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

// The window's fixed content: its own settings, every control in creation
// order, the components, the names screen readers use, the credits text.
#include "main_form.h"

#include "about.h"
#include "accessibility.h"
#include "controls/tbevel.h"
#include "controls/tedit.h"
#include "controls/timage.h"
#include "controls/tlabel.h"
#include "controls/tmemo.h"
#include "controls/tpopupmenu.h"
#include "controls/tspeedbutton.h"
#include "error_box.h"
#include "line_printer.h"
#include "own_styles.h"
#include "pictures.h"
#include "save_dialog.h"
#include "wave.h"
#include "window_font.h"

#include <QIcon>
#include <QTimer>

namespace {

// Also the background of the opaque labels Label7 and Label8, so they match the form.
const QColor kWindowColor(142, 83, 30);
const QColor kGold(254, 187, 75);
const QColor kLinkGreen(0, 202, 0);

// Creates one control at a fixed place in the form's coordinates. The parent owns it, so the raw
// pointers kept in TForm1 are never deleted by hand. A new child lies above its earlier siblings,
// which makes the order of the calls the stacking order.
template <class T>
T *place(QWidget *parent, const char *name, int left, int top, int width, int height)
{
    auto *control = new T(parent);
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(left, top, width, height);
    return control;
}

} // namespace

// Runs before createControls, which copies windowFont_ for its labels and derives the bold and
// link fonts from it.
void TForm1::setUpWindow()
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Orvaldi"));
    // No layout manager is involved: every control has fixed coordinates inside these 637 by 526
    // pixels, including the stored pictures and labels below y 410. Changing the size moves
    // nothing by itself.
    setFixedSize(637, 526);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kWindowColor);
    setPalette(pal);
    setAutoFillBackground(true);
    windowFont_ = orvaldi::MakeWindowFont();
    orvaldi::UseAsDefaultFont(windowFont_);
    // Child controls without a font of their own inherit this one.
    setFont(windowFont_);

    // Ready pixels, as decoding PNG files cost more than all other pictures.
    // Title bars and task lists draw at most 64 px; larger views take the
    // installed icon that the desktop file name points to.
    QIcon icon;
    // Each size is a picture of its own, named icon_16 to icon_64, so a new size here needs a
    // picture of that name.
    for (int size : {16, 32, 48, 64})
        icon.addPixmap(QPixmap::fromImage(LoadPictureImage(QStringLiteral("icon_%1").arg(size))));
    setWindowIcon(icon);
}

// The two empty entries are lines too: they give the blank rows and bring the count to eight.
QString TForm1::CreditsText()
{
    using namespace orvaldi::about;
    return QStringList{
        QStringLiteral("Orvaldi"),
        QStringLiteral("Versione ") + QString::fromLatin1(FileVersion),
        QString(),
        QString::fromUtf8(LegalCopyright),
        QString::fromUtf8(MakerName),
        QString(),
        QString::fromUtf8(MakerStreet),
        QString::fromUtf8(MakerTown),
    }.join(QStringLiteral("\r\n"));
}

// Builds every visible and stored control. The order is part of the behaviour, since a later
// control covers an earlier one and gets the mouse where they overlap: Label1 lies over barra, and
// the caption buttons and Icona lie over Label1. Moving a block up or down can therefore make a
// button unreachable. The local lambdas keep each control to a line or two.
void TForm1::createControls()
{
    // Both fonts start as copies of windowFont_, so they keep its family; setUpWindow must have
    // filled it by now.
    QFont goldBold = windowFont_;
    goldBold.setBold(true);
    QFont link = windowFont_;
    link.setPixelSize(12);
    link.setBold(true);
    link.setUnderline(true);

    // Every handler runs guarded: what it throws ends it and shows the error box.
    auto click = [this](TSpeedButton *button, void (TForm1::*handler)()) {
        // The member pointer is captured by value, as the lambda outlives this call. Passing this
        // as the context object ends the connection when the form is destroyed.
        connect(button, &TSpeedButton::OnClick, this,
                [this, handler] { orvaldi::RunHandler([&] { (this->*handler)(); }); });
    };
    using MouseHandler = void (TForm1::*)(Qt::MouseButton, Qt::KeyboardModifiers, int, int);
    using MouseSignal = void (TGraphicControl::*)(Qt::MouseButton, Qt::KeyboardModifiers, int, int);
    // Shared by press and release, whose signals have the same parameters. OnMouseMove carries no
    // button, which is why Label1 connects it by hand further down.
    auto mouse = [this](TGraphicControl *control, MouseSignal signal, MouseHandler handler) {
        connect(control, signal, this,
                [this, handler](Qt::MouseButton b, Qt::KeyboardModifiers s, int x, int y) {
                    orvaldi::RunHandler([&] { (this->*handler)(b, s, x, y); });
                });
    };
    auto mouseDown = [mouse](TGraphicControl *c, MouseHandler h) { mouse(c, &TGraphicControl::OnMouseDown, h); };
    auto mouseUp = [mouse](TGraphicControl *c, MouseHandler h) { mouse(c, &TGraphicControl::OnMouseUp, h); };
    // Makes a picture control from a picture's name. The same helper serves the visible skin and
    // buttons and the hidden store.
    auto image = [this](const char *name, int left, int top, int w, int h, const char *picture,
                        bool visible) {
        TImage *img = place<TImage>(this, name, left, top, w, h);
        img->SetAutoSize(true);
        img->SetPicture(LoadPictureImage(QString::fromLatin1(picture)));
        // An explicit hide stays in force when the form is shown; a child left alone would appear
        // together with its parent.
        img->setVisible(visible);
        return img;
    };
    // The hint does double duty: nameForScreenReaders reads it back as the accessible name of each
    // button that has no caption.
    auto speedButton = [this](const char *name, int left, int top, int w, int h,
                              const char *glyph, const QString &hint) {
        TSpeedButton *button = place<TSpeedButton>(this, name, left, top, w, h);
        button->SetGlyph(LoadPictureImage(QString::fromLatin1(glyph)));
        button->SetHint(hint);
        return button;
    };
    auto label = [this](const char *name, int left, int top, int w, int h, const QFont &font,
                        const QColor &color, const QString &caption) {
        TLabel *l = place<TLabel>(this, name, left, top, w, h);
        // The rectangle passed in stays fixed whatever the caption. Callers that want the label to
        // follow its text switch this back on afterwards, as Label4 and Label5 do.
        l->SetAutoSize(false);
        l->SetTransparent(true);
        l->setFont(font);
        l->SetFontColor(color);
        l->SetCaption(caption);
        return l;
    };

    // The painted skin comes first so that everything else lies on top of it.
    Image1 = image("Image1", 0, 0, 630, 410, "skin", true);
    // The store: pictures the handlers swap in, placed where no panel shows them.
    Image2 = image("Image2", 29, 431, 20, 20, "arrow_up", false);
    Image3 = image("Image3", 11, 413, 20, 20, "arrow_down", false);
    Image4 = image("Image4", 29, 413, 20, 20, "arrow_left", false);
    Image5 = image("Image5", 11, 431, 20, 20, "arrow_right", false);
    // The pressed looks of the caption buttons. Each Img number belongs to the iconsa of the same
    // number, as pressCaptionButton is called with such pairs: Img4 for iconsa4, the close button.
    Img4 = image("Img4", 71, 431, 16, 14, "cap_close_down", false);
    Img1 = image("Img1", 53, 413, 16, 14, "cap_help_down", false);
    Img2 = image("Img2", 71, 413, 16, 14, "cap_min_down", false);
    Img3 = image("Img3", 53, 431, 16, 14, "cap_all_down", false);
    // Starts without a picture, as it is a parking place. Pressing iconsa2 puts cap_min_up here
    // and cap_min_down on the button; releasing it copies cap_min_up back. It holds one picture,
    // so it serves one pressed button at a time.
    passa = place<TImage>(this, "passa", 95, 420, 14, 25);
    passa->hide();
    // The grey bar of the inactive window. It covers the same 310 by 20 pixels as Label1;
    // FormDeactivate shows it over the skin's own bar and FormActivate hides it.
    barra = image("barra", 5, 5, 310, 20, "bar_inactive", false);

    // An empty transparent label used as the drag handle. It comes after barra, so the window can
    // be dragged by the grey bar as well. The drag handlers also ask this label for the pointer's
    // global position, so they must stay connected to it and not to another control.
    Label1 = label("Label1", 5, 5, 310, 20, windowFont_, Qt::red, QString());
    mouseDown(Label1, &TForm1::Image1MouseDown);
    connect(Label1, &TGraphicControl::OnMouseMove, this,
            [this](Qt::KeyboardModifiers s, int x, int y) {
                orvaldi::RunHandler([&] { Image1MouseMove(s, x, y); });
            });
    mouseUp(Label1, &TForm1::Image1MouseUp);

    SpeedButton1 = speedButton("SpeedButton1", 273, 128, 25, 25, "arrow_down",
                               QStringLiteral("Apre/Chiude la finestra sottostante"));
    click(SpeedButton1, &TForm1::SpeedButton1Click);
    SpeedButton2 = speedButton("SpeedButton2", 249, 279, 25, 25, "glyph_cut",
                               QStringLiteral("Taglia in clipboard"));
    click(SpeedButton2, &TForm1::SpeedButton2Click);
    SpeedButton3 = speedButton("SpeedButton3", 273, 39, 25, 25, "arrow_right",
                               QStringLiteral("Apre/Chiude la finestra a fianco"));
    click(SpeedButton3, &TForm1::SpeedButton3Click);

    Image6 = image("Image6", 117, 39, 151, 35, "name_scroll", true);
    Bevel1 = place<TBevel>(this, "Bevel1", 12, 128, 139, 22);
    // Has to agree with the style that FormCreate selects at start-up, kGenericStyle. The text is
    // the same as that of the first item in PopupMenu1.
    stile1 = label("stile1", 14, 133, 137, 13, windowFont_, Qt::white, QStringLiteral("Nomi generici"));
    Label3 = label("Label3", 14, 111, 26, 13, goldBold, kGold, QStringLiteral("Stile"));

    // The line break in the hint is deliberate and splits it over two rows. This is the main
    // command: its handler draws the name and the list together.
    SpeedButton4 = speedButton("SpeedButton4", 126, 81, 127, 25, "glyph_dial",
                               QStringLiteral("Genera sia il nome \nche la lista di nomi"));
    SpeedButton4->setFont(goldBold);
    SpeedButton4->SetFontColor(kGold);
    SpeedButton4->SetCaption(QStringLiteral("Nome Random"));
    click(SpeedButton4, &TForm1::SpeedButton4Click);

    Label2 = label("Label2", 14, 63, 45, 13, goldBold, kGold, QString::fromUtf8("N° nomi"));
    Bevel2 = place<TBevel>(this, "Bevel2", 12, 80, 39, 22);
    // This caption is the list length itself, not a copy of a number kept elsewhere: listLength()
    // parses it each time names are drawn. "20" gives twenty names at the first click, while text
    // that is not a number counts as 0 and empties the list.
    volte1 = label("volte1", 14, 85, 29, 13, windowFont_, Qt::white, QStringLiteral("20"));
    Button_giu1 = speedButton("Button_giu1", 70, 80, 20, 22, "arrow_down",
                              QStringLiteral("Diminuisce di uno il numero di nomi nella lista"));
    click(Button_giu1, &TForm1::Button_giu1Click);
    Button_su1 = speedButton("Button_su1", 50, 80, 20, 22, "arrow_up",
                             QStringLiteral("Aumenta di uno il numero di nomi nella lista"));
    click(Button_su1, &TForm1::Button_su1Click);

    SpeedButton6 = speedButton("SpeedButton6", 249, 248, 25, 25, "glyph_copy",
                               QStringLiteral("Copia in clipboard"));
    click(SpeedButton6, &TForm1::SpeedButton6Click);
    SpeedButton7 = speedButton("SpeedButton7", 249, 306, 25, 25, "glyph_save",
                               QStringLiteral("Salva con nome"));
    click(SpeedButton7, &TForm1::SpeedButton7Click);
    SpeedButton8 = speedButton("SpeedButton8", 249, 336, 25, 25, "glyph_print",
                               QStringLiteral("Stampa"));
    click(SpeedButton8, &TForm1::SpeedButton8Click);

    // The size given is only a start, as automatic sizing is switched on in the next statement.
    Label4 = label("Label4", 366, 126, 38, 13, goldBold, kGold, QStringLiteral("e-mail:"));
    Label4->SetAutoSize(true);
    Label5 = label("Label5", 374, 150, 30, 13, goldBold, kGold, QStringLiteral("URL:"));
    Label5->SetAutoSize(true);

    // The address serves as both hint and caption. As the caption is not empty, the loop in
    // nameForScreenReaders leaves this button and the mail button alone.
    const QString web = QString::fromUtf8(orvaldi::about::ContactWebAddress);
    SpeedButton9 = speedButton("SpeedButton9", 408, 139, 177, 24, "glyph_web", web);
    SpeedButton9->setCursor(Qt::PointingHandCursor);
    SpeedButton9->setFont(link);
    SpeedButton9->SetFontColor(kLinkGreen);
    SpeedButton9->SetCaption(web);
    click(SpeedButton9, &TForm1::SpeedButton9Click);
    const QString mail = QString::fromUtf8(orvaldi::about::ContactMailAddress);
    SpeedButton10 = speedButton("SpeedButton10", 408, 114, 133, 25, "glyph_mail", mail);
    SpeedButton10->setCursor(Qt::PointingHandCursor);
    SpeedButton10->setFont(link);
    SpeedButton10->SetFontColor(kLinkGreen);
    SpeedButton10->SetCaption(mail);
    click(SpeedButton10, &TForm1::SpeedButton10Click);

    SpeedButton5 = speedButton("SpeedButton5", 151, 128, 20, 22, "arrow_down",
                               QStringLiteral("Apre il menu di scelta dello stile"));
    click(SpeedButton5, &TForm1::SpeedButton5Click);

    // The four caption buttons span x 247 to 313, inside the bar's 5 to 315. Created after Label1,
    // they take the presses there; created before it, a press would start a drag instead.
    iconsa1 = image("iconsa1", 247, 9, 16, 14, "cap_help_up", true);
    // Not an Italian word, so nameForScreenReaders gives this button the name "Aiuto" from its
    // table and leaves it out of the loop that reuses hints.
    iconsa1->SetHint(QStringLiteral("Help"));
    mouseDown(iconsa1, &TForm1::iconsa1MouseDown);
    mouseUp(iconsa1, &TForm1::iconsa1MouseUp);
    iconsa2 = image("iconsa2", 263, 9, 16, 14, "cap_min_up", true);
    iconsa2->SetHint(QStringLiteral("Minimizza"));
    mouseDown(iconsa2, &TForm1::iconsa2MouseDown);
    mouseUp(iconsa2, &TForm1::iconsa2MouseUp);
    iconsa3 = image("iconsa3", 279, 9, 16, 14, "cap_all_up", true);
    iconsa3->SetHint(QStringLiteral("Apre/Chiude tutte le finestre"));
    mouseDown(iconsa3, &TForm1::iconsa3MouseDown);
    mouseUp(iconsa3, &TForm1::iconsa3MouseUp);
    iconsa4 = image("iconsa4", 297, 9, 16, 14, "cap_close_up", true);
    iconsa4->SetHint(QStringLiteral("Chiudi"));
    mouseDown(iconsa4, &TForm1::iconsa4MouseDown);
    mouseUp(iconsa4, &TForm1::iconsa4MouseUp);

    // Invisible like Label1 and laid over the bar's left end, so a press on the first 22 pixels
    // reaches the window menu instead of the drag.
    Icona = label("Icona", 5, 5, 22, 20, windowFont_, Qt::red, QString());
    connect(Icona, &TGraphicControl::OnClick, this,
            [this] { orvaldi::RunHandler([&] { IconaClick(); }); });
    // A double click ends the program. Its handler closes PopupMenu2 first, as the single click
    // opens that menu.
    connect(Icona, &TGraphicControl::OnDblClick, this,
            [this] { orvaldi::RunHandler([&] { IconaDblClick(); }); });

    // One text for the visible label and both stored ones, so the three cannot differ.
    const QString credits = CreditsText();
    Label6 = label("Label6", 365, 5, 248, 110, windowFont_, Qt::white, credits);
    Label7 = label("Label7", 365, 414, 128, 104, windowFont_, Qt::black, credits);
    Label7->SetTransparent(false);
    Label7->SetColor(kWindowColor);
    Label7->SetAutoSize(true);
    Label8 = label("Label8", 497, 414, 128, 104, windowFont_, Qt::black, credits);
    Label8->SetTransparent(false);
    Label8->SetColor(kWindowColor);
    Label8->SetAutoSize(true);
    // The store lies outside every shape: never drawn, never offered.
    Label7->hide();
    Label8->hide();

    // Lies within the name scroll: x 131 to 247 and y 47 to 61, inside Image6's 117 to 268 and 39
    // to 74. It must come after Image6 to be seen.
    Edit1 = place<TEdit>(this, "Edit1", 131, 47, 116, 14);
    Edit1->SetColor(QColor(239, 206, 139));
    // A placeholder that users do not see: FormCreate puts the first name here while the
    // constructor is still running.
    Edit1->SetText(QStringLiteral("Edit1"));

    Memo1 = place<TMemo>(this, "Memo1", 48, 250, 193, 115);
    Memo1->SetColor(QColor(255, 255, 230));
}

// Needs the controls finished, because it reads back their captions and hints. A new control
// without words needs an entry here, a hint if it is a button, or a place in the list of those
// kept from screen readers.
void TForm1::nameForScreenReaders()
{
    // Controls that show no words of their own, or whose hint is not Italian.
    const std::pair<QWidget *, const char *> names[] = {
        {iconsa1, "Aiuto"},
        {Icona, "Menu della finestra"},
        {Edit1, "Nome"},
        {Memo1, "Lista dei nomi"},
    };
    for (const auto &[control, name] : names)
        control->setAccessibleName(QString::fromUtf8(name));
    // A description and not a name: the caption of these two labels is a changing value, such as
    // "20", and the description says what that value is.
    stile1->setAccessibleDescription(QStringLiteral("Stile"));
    volte1->setAccessibleDescription(QString::fromUtf8("N° nomi"));
    // Buttons that show only a picture are named by their hint.
    for (TSpeedButton *button : findChildren<TSpeedButton *>(Qt::FindDirectChildrenOnly))
        if (button->Caption().isEmpty())
            button->setAccessibleName(button->Hint());
    // Pictures are not TSpeedButton objects, so the loop above does not reach them.
    for (TImage *image : {iconsa2, iconsa3, iconsa4})
        image->setAccessibleName(image->Hint());
    // Decoration, the drag handle and the stores the handlers draw from.
    for (QWidget *control : std::initializer_list<QWidget *>{
             Image1, Image6, Bevel1, Bevel2, barra, Label1, Image2, Image3, Image4, Image5,
             Img1, Img2, Img3, Img4, passa, Label7, Label8})
        KeepFromScreenReaders(control);
    // Value, its label, then the button that raises it and the one that lowers it; swapping the
    // last two would reverse the direction.
    ActAsSpinBox(volte1, Label2, Button_su1, Button_giu1);
    // Links each button to the control where its effect appears, since pressing it changes text
    // somewhere else in the window.
    ShowsResultOn(SpeedButton4, Edit1);
    ShowsResultOn(Button_su1, volte1);
    ShowsResultOn(Button_giu1, volte1);
    ShowsResultOn(SpeedButton5, stile1, true);
}

// Builds the menus, dialog, printer, timers and sound. It has to finish before the window is first
// shown, because showEvent starts Timer1 without testing it. The form is the parent of these
// objects, so its destructor deletes none of them by hand.
void TForm1::createComponents()
{
    // A null handler leaves the item unconnected. That suits both the items that are switched off
    // and those whose connection needs something other than a plain direct call, as suono1 and
    // Impara1 do.
    auto item = [this](TPopupMenu *menu, const char *name, const QString &caption,
                       void (TForm1::*handler)()) {
        QAction *action = menu->AddItem(QString::fromLatin1(name), caption);
        if (handler)
            connect(action, &QAction::triggered, this,
                    [this, handler] { orvaldi::RunHandler([&] { (this->*handler)(); }); });
        return action;
    };

    // Items appear in the order they are added, so the calls below are also the layout of the
    // menu.
    PopupMenu1 = new TPopupMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    a = item(PopupMenu1, "a", QStringLiteral("Nomi generici"), &TForm1::aClick);
    b = item(PopupMenu1, "b", QStringLiteral("Nomi accentati"), &TForm1::bClick);
    c = item(PopupMenu1, "c", QStringLiteral("Nomi per nani (maschi)"), &TForm1::cClick);
    d = item(PopupMenu1, "d", QStringLiteral("Nomi per nani (femmine)"), &TForm1::dClick);
    elfi = item(PopupMenu1, "elfi", QStringLiteral("Nomi per elfi"), &TForm1::elfiClick);
    gnomi = item(PopupMenu1, "gnomi", QStringLiteral("Nomi per gnomi"), &TForm1::gnomiClick);
    halfling = item(PopupMenu1, "halfling", QStringLiteral("Nomi per halfling"), &TForm1::halflingClick);
    orchi = item(PopupMenu1, "orchi", QStringLiteral("Nomi per orchi"), &TForm1::orchiClick);
    umani = item(PopupMenu1, "umani", QStringLiteral("Nomi per umani"), &TForm1::umaniClick);
    N1 = PopupMenu1->AddSeparator(QStringLiteral("N1"));
    va = item(PopupMenu1, "va", QStringLiteral("Nomi per locande"), &TForm1::vaClick);
    // Made after the fixed items because it works on the finished menu. The callback hands over a
    // shared pointer to the style, which lets the chosen style stay usable after its menu item is
    // gone.
    ownStyles_ = new orvaldi::OwnStyles(PopupMenu1, [this](const QString &caption, auto maker) {
        OwnStyleClick(caption, std::move(maker));
    });

    // Set up once and kept, so the same dialog object serves every save.
    SaveDialog1 = new TSaveDialog(this);
    SaveDialog1->setObjectName(QStringLiteral("SaveDialog1"));
    SaveDialog1->DefaultExt = QStringLiteral("txt");
    SaveDialog1->FileName = QStringLiteral("nomi.txt");
    // Description and pattern are separated by a bar; a second file type would add another such
    // pair.
    SaveDialog1->Filter = QStringLiteral("Documenti di testo (*.txt)|*.txt");
    SaveDialog1->Flags = TSaveDialog::ofOverwritePrompt | TSaveDialog::ofHideReadOnly;

    LinePrinter = new TLinePrinter(this);
    LinePrinter->setObjectName(QStringLiteral("LinePrinter"));
    LinePrinter->SetMarginTop(0.18f);
    LinePrinter->SetMarginBottom(0.1800006f);
    LinePrinter->SetMarginLeft(0.19333333f);
    LinePrinter->SetMarginRight(0.19500045f);
    LinePrinter->LineSpacing = lsSingleAndAHalf;
    LinePrinter->PageBorders = pbTop | pbBottom | pbLeft | pbRight;
    // Set in pixels, as a size in points would be scaled by a resolution that need not be the
    // printer's. A point is 1/72 inch, so 11 points at 600 dpi are 11 * 600 / 72 = 91.7, rounded
    // to 92.
    LinePrinter->Font = QFont(QStringLiteral("Arial"));
    LinePrinter->Font.setPixelSize(92); // character height in printer pixels: 11 points at 600 dpi

    // The ampersands mark the mnemonic letters, here R, D, I, N and E. They are all different, and
    // a new item should not reuse one, or the key would no longer choose an item directly.
    PopupMenu2 = new TPopupMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    Ripristina1 = item(PopupMenu2, "Ripristina1", QStringLiteral("&Ripristina"), &TForm1::Ripristina1Click);
    // Shown but switched off, like Ingrandisci1 below: the window has a fixed size, so there is
    // nothing to resize or maximise.
    Ridimensiona1 = item(PopupMenu2, "Ridimensiona1", QStringLiteral("Ri&dimensiona"), nullptr);
    Ridimensiona1->setEnabled(false);
    Riduciaicona1 = item(PopupMenu2, "Riduciaicona1", QStringLiteral("R&iduci a icona"), &TForm1::Riduciaicona1Click);
    Ingrandisci1 = item(PopupMenu2, "Ingrandisci1", QStringLiteral("I&ngrandisci"), nullptr);
    Ingrandisci1->setEnabled(false);
    // Passed without a handler because item() would connect suono1Click directly, and it would run
    // before the automatic flip could be undone.
    suono1 = item(PopupMenu2, "suono1", QStringLiteral("suono"), nullptr);
    suono1->setCheckable(true);
    suono1->setChecked(false);
    // A checkable item flips itself when chosen; the handler is what flips
    // the mark, so the automatic flip is undone first.
    connect(suono1, &QAction::triggered, this, [this](bool checkedNow) {
        // From unchecked, a click makes Qt check the item and report true; this line sets it back
        // to false, and suono1Click turns it to true. The handler thus flips the mark once,
        // whether it is reached from the menu or called directly. setChecked does not emit
        // triggered, so nothing loops.
        suono1->setChecked(!checkedNow);
        orvaldi::RunHandler([&] { suono1Click(); });
    });
    // Its dialog opens once the menu has closed and the trigger has returned,
    // as a screen reader's action must get its answer before a modal dialog.
    Impara1 = item(PopupMenu2, "Impara1", QStringLiteral("Impara uno stile da &esempi…"), nullptr);
    // Connected here by hand since item() makes direct connections. With the queued one the
    // handler runs from the event loop, still guarded by RunHandler.
    connect(Impara1, &QAction::triggered, this, [this] { orvaldi::RunHandler([&] { Impara1Click(); }); },
            Qt::QueuedConnection);
    N2 = PopupMenu2->AddSeparator(QStringLiteral("N2"));
    // The shortcut is only shown, as the window system binds Alt+F4 itself.
    Chiudi1 = item(PopupMenu2, "Chiudi1", QStringLiteral("Chiudi\tAlt+F4"), &TForm1::Chiudi1Click);
    // Matches the double click on Icona: both end the program.
    PopupMenu2->setDefaultAction(Chiudi1);

    // One look at activation after each show (see showEvent); from then on
    // window events move the grey bar and nothing polls.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(100);
    // Fires once, 100 ms after showEvent starts it. Starting a timer that is already running
    // restarts it, so two shows in quick succession lead to one look.
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, [this] { orvaldi::RunHandler([&] { Timer1Timer(); }); });
    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    // Unlike Timer1 it repeats, ten times a second while it runs, and it is not started here.
    Timer2->setInterval(100);
    connect(Timer2, &QTimer::timeout, this, [this] { orvaldi::RunHandler([&] { Timer2Timer(); }); });

    // Configured once here like the other components; the three settings belong together, as the
    // name and the type both describe the same sound.
    Wave1 = new TWave(this);
    Wave1->setObjectName(QStringLiteral("Wave1"));
    Wave1->SetWhereWave(wwInExe);
    Wave1->SetWaveName(QStringLiteral("SUONO"));
    Wave1->SetResourceType(QStringLiteral("WAVE"));
}
