#pragma once

#include <QWidget>

#include <cstdint>
#include <memory>

#include "name_tables.h"
#include "random_source.h"

class TEdit;
class TLabel;
class TMemo;
class TSpeedButton;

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

    // Controls, in creation order.
    TSpeedButton *SpeedButton4 = nullptr;
    TLabel *volte1 = nullptr;
    TEdit *Edit1 = nullptr;
    TMemo *Memo1 = nullptr;

    // Which panels are open: 1 main, 2 main+side, 3 main+lower, 4 all.
    std::uint16_t PanelState = 0;
    // Selected style: 1..9 built from pieces, 99 inn names.
    std::uint16_t NameStyle = 0;

    void FormCreate();
    void ShowFirstName();
    void SpeedButton4Click();

    const QFont &WindowFont() const { return windowFont_; }

private:
    void createControls();
    void Randomize();

    std::unique_ptr<orvaldi::RandomSource> random_;
    const orvaldi::NameTables *tables_ = nullptr;
    QFont windowFont_;
};

// The main window for the whole run, as the handlers of other windows and
// the platform layers reach it.
extern TForm1 *Form1;
