// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#pragma once

#include <QFont>
#include <QRegion>
#include <QWidget>

#include <cstdint>
#include <memory>

#include "name_tables.h"
#include "random_source.h"

class QAction;
class QTimer;
class TBevel;
class TEdit;
class TImage;
class TLabel;
class TLinePrinter;
class TMemo;
class TPopupMenu;
class TSaveDialog;
class TSpeedButton;
class TWave;
class WaylandWindow;

namespace orvaldi {
class NameMaker;
class OwnStyles;
} // namespace orvaldi

// The one main window. Controls and handlers keep the layout's names; the
// handlers stay thin and call the name core and the components.
class TForm1 : public QWidget {
    Q_OBJECT
public:
    // Tests hand in their own random source; otherwise FormCreate seeds one
    // from the clock.
    explicit TForm1(std::unique_ptr<orvaldi::RandomSource> random = nullptr,
                    QWidget *parent = nullptr);
    ~TForm1() override;

    // Controls, in creation order: a later one lies above an earlier one.
    // Built by main_form_layout.cpp, as are the components below.
    TImage *Image1 = nullptr;
    TImage *Image2 = nullptr;
    TImage *Image3 = nullptr;
    TImage *Image4 = nullptr;
    TImage *Image5 = nullptr;
    TImage *Img4 = nullptr;
    TImage *Img1 = nullptr;
    TImage *Img2 = nullptr;
    TImage *Img3 = nullptr;
    TImage *passa = nullptr;
    TImage *barra = nullptr;
    TLabel *Label1 = nullptr;
    TSpeedButton *SpeedButton1 = nullptr;
    TSpeedButton *SpeedButton2 = nullptr;
    TSpeedButton *SpeedButton3 = nullptr;
    TImage *Image6 = nullptr;
    TBevel *Bevel1 = nullptr;
    TLabel *stile1 = nullptr;
    TLabel *Label3 = nullptr;
    TSpeedButton *SpeedButton4 = nullptr;
    TLabel *Label2 = nullptr;
    TBevel *Bevel2 = nullptr;
    TLabel *volte1 = nullptr;
    TSpeedButton *Button_giu1 = nullptr;
    TSpeedButton *Button_su1 = nullptr;
    TSpeedButton *SpeedButton6 = nullptr;
    TSpeedButton *SpeedButton7 = nullptr;
    TSpeedButton *SpeedButton8 = nullptr;
    TLabel *Label4 = nullptr;
    TLabel *Label5 = nullptr;
    TSpeedButton *SpeedButton9 = nullptr;
    TSpeedButton *SpeedButton10 = nullptr;
    TSpeedButton *SpeedButton5 = nullptr;
    TImage *iconsa1 = nullptr;
    TImage *iconsa2 = nullptr;
    TImage *iconsa3 = nullptr;
    TImage *iconsa4 = nullptr;
    TLabel *Icona = nullptr;
    TLabel *Label6 = nullptr;
    TLabel *Label7 = nullptr;
    TLabel *Label8 = nullptr;
    TEdit *Edit1 = nullptr;
    TMemo *Memo1 = nullptr;

    // Components, in creation order.
    TPopupMenu *PopupMenu1 = nullptr;
    QAction *a = nullptr;
    QAction *b = nullptr;
    QAction *c = nullptr;
    QAction *d = nullptr;
    QAction *elfi = nullptr;
    QAction *gnomi = nullptr;
    QAction *halfling = nullptr;
    QAction *orchi = nullptr;
    QAction *umani = nullptr;
    QAction *N1 = nullptr;
    QAction *va = nullptr;
    TSaveDialog *SaveDialog1 = nullptr;
    TLinePrinter *LinePrinter = nullptr;
    TPopupMenu *PopupMenu2 = nullptr;
    QAction *Ripristina1 = nullptr;
    QAction *Ridimensiona1 = nullptr;
    QAction *Riduciaicona1 = nullptr;
    QAction *Ingrandisci1 = nullptr;
    QAction *suono1 = nullptr;
    QAction *Impara1 = nullptr;
    QAction *N2 = nullptr;
    QAction *Chiudi1 = nullptr;
    QTimer *Timer1 = nullptr;
    QTimer *Timer2 = nullptr;
    TWave *Wave1 = nullptr;

    // Which panels are open: 1 main, 2 main+side, 3 main+lower, 4 all.
    std::uint16_t PanelState = 0;
    // Selected style: 1..9 built from pieces, 99 inn names, orvaldi::kOwnStyle
    // a style file's, drawn by OwnMaker.
    std::uint16_t NameStyle = 0;
    // Holds the style itself, so the choice outlives its file.
    std::shared_ptr<const orvaldi::NameMaker> OwnMaker;

    // The credits ticker: the character moved by the latest step, and what
    // was still to type after it.
    QString TickerChar;
    QString TickerRest;

    // Dragging by the caption bar: the press point in the bar's coordinates.
    bool DragActive = false;
    std::int32_t DragOriginX = 0;
    std::int32_t DragOriginY = 0;

    const QFont &WindowFont() const { return windowFont_; }
    // The eight lines of the credits, CR LF between them.
    static QString CreditsText();
    // The five lines of the help message, CR LF between them.
    static QString HelpText();

    // Start-up (main_form.cpp).
    void FormCreate();
    void ShowFirstName();

    // Names (main_form.cpp).
    void SpeedButton4Click();

    // Style menu and list length (main_form_styles.cpp).
    void SpeedButton5Click();
    void aClick();
    void bClick();
    void cClick();
    void dClick();
    void elfiClick();
    void gnomiClick();
    void halflingClick();
    void orchiClick();
    void umaniClick();
    void vaClick();
    // An item of a style file (ui/own_styles.cpp makes them).
    void OwnStyleClick(const QString &caption, std::shared_ptr<const orvaldi::NameMaker> maker);
    // The style menu's item of the style in use, or null when the menu no
    // longer holds it.
    QAction *CurrentStyleItem() const;
    void Button_su1Click();
    void Button_giu1Click();
    // A style learned from example names, written to the style folder and
    // chosen (main_form_learn.cpp).
    void Impara1Click();

    // Panels, the window's shape and the credits ticker (main_form_panels.cpp).
    void ApplyWindowRegion();
    // The window's shape for a panel state, or an empty region for a value
    // that is not a state.
    static QRegion PanelRegion(std::uint16_t state);
    void RestartTicker();
    void HaltTicker();
    void ShowFullCredits();
    void SpeedButton1Click();
    void SpeedButton3Click();
    void Ripristina1Click();
    void Timer2Timer();

    // Caption bar, drag, window menu and activation (main_form_caption.cpp).
    void Image1MouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void Image1MouseMove(Qt::KeyboardModifiers Shift, int X, int Y);
    void Image1MouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void iconsa1MouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void iconsa2MouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void iconsa3MouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void iconsa4MouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void iconsa1MouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void iconsa2MouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void iconsa3MouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void iconsa4MouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void IconaClick();
    void IconaDblClick();
    void Riduciaicona1Click();
    void suono1Click();
    void Chiudi1Click();
    void FormActivate();
    void FormDeactivate();
    // The grey bar set from whether the window is active, once, shortly
    // after the window is shown.
    void Timer1Timer();

    // List output and contact links (main_form_output.cpp).
    void SpeedButton6Click();
    void SpeedButton2Click();
    void SpeedButton7Click();
    void SpeedButton8Click();
    void SpeedButton9Click();
    void SpeedButton10Click();

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void chooseStyle(const QAction *item, std::uint16_t style);
    // The caption of volte1 as a number; 0 for anything else.
    long long listLength() const;
    void pressCaptionButton(TImage *button, const TImage *pressed);
    void releaseCaptionButton(TImage *button);
    // Where a point of the form is on screen, for placing the menus.
    QPoint screenPoint(QPoint formPoint) const;
    void ApplicationMinimize();
    void ApplicationTerminate();
    void toggleAllPanels(bool showCredits);
    void showOpenPanels();
    void setUpWindow();
    void createControls();
    void createComponents();
    void nameForScreenReaders();
    void Randomize();

    std::unique_ptr<orvaldi::RandomSource> random_;
    const orvaldi::NameTables *tables_ = nullptr;
    QFont windowFont_;
    // Where the window and the pointer were when a drag began: every move
    // places the window from these, never from a position read back.
    QPoint dragWindowAtPress_;
    QPoint dragPointerAtPress_;
    // Shape, drag and menu places on a Wayland compositor; null elsewhere.
    std::unique_ptr<WaylandWindow> wayland_;
    // The style menu's items from style files; a child of PopupMenu1.
    orvaldi::OwnStyles *ownStyles_ = nullptr;
};

// The one main window while it exists: the window sets it when it is built
// (if no other window holds it) and clears it when destroyed. The program's
// own code reaches the window through its handlers; tests and debugging
// sessions reach it here.
extern TForm1 *Form1;
