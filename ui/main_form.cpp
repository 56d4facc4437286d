#include "main_form.h"

#include "ansi_text.h"
#include "controls/tedit.h"
#include "controls/tlabel.h"
#include "controls/tmemo.h"
#include "controls/tspeedbutton.h"
#include "error_box.h"
#include "name_generator.h"

#include <QGuiApplication>
#include <QScreen>

#include <charconv>

TForm1 *Form1 = nullptr;

namespace {

const QColor kWindowColor(142, 83, 30);
const QColor kGold(254, 187, 75);

QFont makeWindowFont()
{
    // Where the classic bitmap face is missing, a metric twin of Arial keeps
    // captions the width the layout was made for; a wider default would not fit.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    return font;
}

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
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Orvaldi"));
    setFixedSize(637, 526);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kWindowColor);
    setPalette(pal);
    setAutoFillBackground(true);
    windowFont_ = makeWindowFont();
    setFont(windowFont_);

    createControls();
    FormCreate();

    // Centred on the whole screen, not just the part free of panels.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

TForm1::~TForm1()
{
    if (Form1 == this)
        Form1 = nullptr;
}

void TForm1::createControls()
{
    QFont goldBold = windowFont_;
    goldBold.setBold(true);

    SpeedButton4 = new TSpeedButton(this);
    SpeedButton4->setObjectName(QStringLiteral("SpeedButton4"));
    SpeedButton4->setGeometry(126, 81, 127, 25);
    SpeedButton4->setFont(goldBold);
    SpeedButton4->SetFontColor(kGold);
    SpeedButton4->SetCaption(QStringLiteral("Nome Random"));
    SpeedButton4->SetHint(QStringLiteral("Genera sia il nome \nche la lista di nomi"));
    connect(SpeedButton4, &TSpeedButton::OnClick, this,
            [this] { orvaldi::RunHandler([this] { SpeedButton4Click(); }); });

    volte1 = new TLabel(this);
    volte1->setObjectName(QStringLiteral("volte1"));
    volte1->SetAutoSize(false);
    volte1->setGeometry(14, 85, 29, 13);
    volte1->SetTransparent(true);
    volte1->SetFontColor(Qt::white);
    volte1->SetCaption(QStringLiteral("20"));

    Edit1 = new TEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(131, 47, 116, 14);
    Edit1->SetColor(QColor(239, 206, 139));
    Edit1->SetText(QStringLiteral("Edit1"));

    Memo1 = new TMemo(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(48, 250, 193, 115);
    Memo1->SetColor(QColor(255, 255, 230));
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
    Edit1->SetText(FromAnsi(orvaldi::ComposeName(NameStyle, *tables_, *random_)));
    Memo1->Clear();
    const long long count = parseCount(volte1->Caption());
    if (count > 0)
        Memo1->SetText(FromAnsi(orvaldi::ComposeListText(NameStyle, count, *tables_, *random_)));
    Edit1->SetHint(Edit1->Text());
}
