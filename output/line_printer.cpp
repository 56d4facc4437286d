// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#include "line_printer.h"

#include "default_printer.h"
#include "error_box.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>

#include <cmath>

namespace {

// Sets rows of text on a paged device, one pitch apart, with optional rules around the text area.
// StartDocument() must come first: it opens the device and works out the resolution, pitch and
// area that the Print methods rely on. Each of those measures its text, draws it at row_ and calls
// nextRow(), which moves down and turns the page when needed. painter_ also marks an open
// document, and the margin setters refuse changes while it is set. FinishDocument() ends the
// painter and releases a printer opened here.
struct Column {
    QChar align;
    double width;
};

// "<2|^1.5|3" gives a left column of 2, a centred one of 1.5 and, having no mark, a left one of 3.
// Empty parts make no column, so a trailing '|' is harmless. A width that is not a number becomes
// 0.
QList<Column> parseFormat(const QString &format)
{
    QList<Column> columns;
    for (const QString &part : format.split(QLatin1Char('|'))) {
        if (part.isEmpty())
            continue;
        QChar align = part.at(0);
        QString number = part.mid(1);
        if (align != QLatin1Char('<') && align != QLatin1Char('^') && align != QLatin1Char('>')) {
            align = QLatin1Char('<');
            number = part;
        }
        columns << Column{align, number.toDouble()};
    }
    return columns;
}

// The longest beginning of the text that fits the width; at least one character.
QString fitted(const QString &text, const QFontMetrics &fm, int width)
{
    if (text.isEmpty() || fm.horizontalAdvance(text) <= width)
        return text;
    // The full text is already known to be too wide, so the search starts one shorter. It stops at
    // 1, so a column narrower than its first character still shows that character.
    int n = int(text.size()) - 1;
    while (n > 1 && fm.horizontalAdvance(text.left(n)) > width)
        --n;
    return text.left(n);
}

} // namespace

TLinePrinter::TLinePrinter(QObject *owner) : QObject(owner)
{
    Font = QFont(QStringLiteral("Arial"));
}

TLinePrinter::~TLinePrinter()
{
    if (painter_)
        painter_->end();
}

void TLinePrinter::setMargin(float &margin, float value, const char *side)
{
    if (Printing())
        throw orvaldi::UserError(QStringLiteral("Unable to change %1 margin while printing")
                                     .arg(QLatin1String(side)));
    margin = value;
}

void TLinePrinter::SetMarginTop(float v) { setMargin(marginTop_, v, "top"); }
void TLinePrinter::SetMarginBottom(float v) { setMargin(marginBottom_, v, "bottom"); }
void TLinePrinter::SetMarginLeft(float v) { setMargin(marginLeft_, v, "left"); }
void TLinePrinter::SetMarginRight(float v) { setMargin(marginRight_, v, "right"); }

// Rounds to the nearest pixel: 12.7 mm is 0.5 inches, which at 600 dpi gives 300.
int TLinePrinter::toPixels(double length, int dpi) const
{
    const double inches = MeasureUnit == muInches ? length : length / 25.4;
    return int(std::lround(inches * dpi));
}

void TLinePrinter::StartDocument()
{
    const auto cannotBegin = [] {
        return orvaldi::UserError(QStringLiteral("Unable to begin printing."));
    };
    QPagedPaintDevice *device = device_;
    if (!device) {
        printer_ = OpenDefaultPrinter(Title);
        if (!printer_)
            throw cannotBegin();
        device = printer_.get();
    }
    // Set before painting begins, so that the first page has it and the page layout read below
    // already reflects it.
    device->setPageOrientation(Orientation);

    // Kept in a local until the setup is done: if begin() fails, painter_ stays null and
    // Printing() stays false.
    auto painter = std::make_unique<QPainter>();
    if (!painter->begin(device)) {
        printer_.reset();
        throw cannotBegin();
    }
    // The vertical resolution serves for both directions from here on.
    dpi_ = device->logicalDpiY();

    // Row pitch: the height of "M" in 10-point Courier New, and half again.
    QFont courier(QStringLiteral("Courier New"));
    courier.setPointSize(10);
    // Measured on the device, so the height is in its pixels. Halves round down: a height of 101
    // gives a pitch of 50, 101, 151 or 202.
    const int h = QFontMetrics(courier, device).height();
    switch (LineSpacing) {
    case lsHalfSpace: pitch_ = h / 2; break;
    case lsSingleSpace: pitch_ = h; break;
    case lsSingleAndAHalf: pitch_ = h + h / 2; break;
    case lsDoubleSpace: pitch_ = 2 * h; break;
    }

    // Margins count from the paper's edges; the painter starts at the
    // printable area, and no margin may reach into the unprintable border.
    const QPageLayout layout = device->pageLayout();
    const QRect full = layout.fullRectPixels(dpi_);
    const QRect paint = layout.paintRectPixels(dpi_);
    // With an unprintable border of 100 pixels, a margin of 150 puts the left edge at 150, while a
    // margin of 0 is raised to 100. Taking off paint.left() below turns these into 50 and 0 in
    // painter coordinates.
    const int left = std::max(toPixels(marginLeft_, dpi_), paint.left());
    const int top = std::max(toPixels(marginTop_, dpi_), paint.top());
    const int right = std::min(full.width() - toPixels(marginRight_, dpi_), paint.left() + paint.width());
    const int bottom = std::min(full.height() - toPixels(marginBottom_, dpi_), paint.top() + paint.height());
    area_ = QRect(QPoint(left, top) - paint.topLeft(), QSize(right - left, bottom - top));

    // Stored before startPage(), which draws the borders through painter_.
    painter_ = std::move(painter);
    startPage();
}

void TLinePrinter::startPage()
{
    row_ = area_.top();
    // Rules thicken with the resolution: 4 pixels at 600 dpi, 8 at 1200. Below 300 dpi the width
    // is 0, and a pen of width 0 draws a line one pixel wide.
    const int width = dpi_ >= 300 ? 2 * (dpi_ / 300) : 0;
    // A positive offset moves the rules outwards, away from the text; their length stays that of
    // the text area.
    const int offset = toPixels(BorderOffset, dpi_);
    const auto rule = [&](int y) {
        if (width == 0) {
            painter_->setPen(QPen(Qt::black, 0));
            painter_->drawLine(area_.left(), y, area_.right(), y);
        } else {
            painter_->fillRect(QRect(area_.left(), y - width / 2, area_.width(), width), Qt::black);
        }
    };
    if (PageBorders & pbTop)
        rule(area_.top() - offset);
    if (PageBorders & pbBottom)
        rule(area_.top() + area_.height() + offset);
    if (PageBorders & pbLeft || PageBorders & pbRight) {
        // The side rules are filled rectangles at every resolution, so they need at least one
        // pixel of width.
        const int w = std::max(width, 1);
        if (PageBorders & pbLeft)
            painter_->fillRect(QRect(area_.left() - offset - w / 2, area_.top(), w, area_.height()), Qt::black);
        // The edge is reckoned from the width because QRect::right() lies one pixel short of
        // left() + width().
        if (PageBorders & pbRight)
            painter_->fillRect(QRect(area_.left() + area_.width() + offset - w / 2, area_.top(), w, area_.height()), Qt::black);
    }
}

QFont TLinePrinter::rowFont() const
{
    QFont font = Font;
    // Printed text is set letter by letter, without kerning.
    font.setKerning(false);
    return font;
}

// Measures against the painter's device, so that widths are in the same pixels as area_. Needs an
// open document.
QFontMetrics TLinePrinter::rowMetrics() const
{
    return QFontMetrics(rowFont(), painter_->device());
}

void TLinePrinter::drawText(int x, const QString &text)
{
    painter_->setFont(rowFont());
    painter_->setPen(Qt::black);
    // Drawing at a point places the baseline there; adding the ascent makes row_ the top of the
    // text.
    painter_->drawText(QPoint(x, row_ + rowMetrics().ascent()), text);
}

void TLinePrinter::nextRow()
{
    row_ += pitch_;
    // Turns the page when the next row would reach the end of the area. With a height of 1000 and
    // a pitch of 100, rows start at 0 to 800; at 900 the sum is 1000 and a new page begins.
    if (row_ + pitch_ >= area_.top() + area_.height()) {
        // The cast holds because StartDocument() begins the painter only on a QPagedPaintDevice.
        auto *device = static_cast<QPagedPaintDevice *>(painter_->device());
        device->newPage();
        // Pages go to the spooler while the program goes on answering.
        QCoreApplication::processEvents();
        // Handling events may have run FinishDocument(), which clears painter_; there is then no
        // page to set up.
        if (painter_)
            startPage();
    }
}

void TLinePrinter::PrintLine(const QString &text)
{
    const QFontMetrics fm = rowMetrics();
    int x = area_.left();
    if (Alignment & Qt::AlignHCenter)
        x += (area_.width() - fm.horizontalAdvance(text)) / 2;
    else if (Alignment & Qt::AlignRight)
        x += area_.width() - fm.horizontalAdvance(text);
    drawText(x, text);
    nextRow();
}

void TLinePrinter::PrintCenteredLine(const QString &text)
{
    const QFontMetrics fm = rowMetrics();
    drawText(area_.left() + (area_.width() - fm.horizontalAdvance(text)) / 2, text);
    nextRow();
}

void TLinePrinter::PrintTableRow(const QString &text)
{
    const QFontMetrics fm = rowMetrics();
    const QStringList cells = text.split(QLatin1Char('|'));
    const QList<Column> columns = parseFormat(TableFormat);
    int x = area_.left();
    // The columns lead: cells beyond the last column are not printed, and a column without a cell
    // still takes up its width.
    for (int i = 0; i < columns.size(); ++i) {
        const int width = toPixels(columns[i].width, dpi_);
        if (i < cells.size()) {
            const QString cell = fitted(cells[i], fm, width);
            // With a width of 600 and a cell of 200 pixels, 400 are free: a centred cell moves by
            // 200, a right-aligned one by 400.
            const int free = width - fm.horizontalAdvance(cell);
            int at = x;
            if (columns[i].align == QLatin1Char('^'))
                at += free / 2;
            else if (columns[i].align == QLatin1Char('>'))
                at += free;
            drawText(at, cell);
        }
        x += width;
    }
    nextRow();
}

void TLinePrinter::PrintAllLines(bool useTableFormat)
{
    // A copy: the list may be replaced while pages are handed over.
    const QStringList lines = Lines;
    for (const QString &line : lines) {
        // An empty format has no columns and would print blank rows, so the lines are then printed
        // as plain text.
        if (useTableFormat && !TableFormat.isEmpty())
            PrintTableRow(line);
        else
            PrintLine(line);
    }
}

void TLinePrinter::FinishDocument()
{
    if (!painter_)
        return;
    // The painter must end before its device goes, so printer_ is released last.
    painter_->end();
    painter_.reset();
    printer_.reset();
}
