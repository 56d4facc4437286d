// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QObject>
#include <QPageLayout>
#include <QRect>
#include <QString>
#include <QStringList>

#include <memory>

class QPagedPaintDevice;
class QPainter;

enum TMeasureUnit { muInches, muMillimeters };
enum TLineSpacing { lsHalfSpace, lsSingleSpace, lsSingleAndAHalf, lsDoubleSpace };
enum TPageBorder { pbTop = 0x1, pbBottom = 0x2, pbLeft = 0x4, pbRight = 0x8 };
using TPageBorders = unsigned;

// Prints rows of text, centred rows and rows of fixed-width columns on the
// default printer, page after page. Every row lies one pitch below the one
// before, whatever its font; the pitch comes from 10-point Courier New.
class TLinePrinter : public QObject {
    Q_OBJECT
public:
    explicit TLinePrinter(QObject *owner);
    ~TLinePrinter() override;

    QStringList Lines;
    TMeasureUnit MeasureUnit = muInches;
    TPageBorders PageBorders = 0;
    TLineSpacing LineSpacing = lsSingleSpace;
    // The font of the next rows; sizes in points, or a pixel size in device
    // pixels as the layout gives it.
    QFont Font;
    // Columns "<w|^w|>w": left, centred, right aligned, w in MeasureUnit.
    QString TableFormat;
    Qt::Alignment Alignment = Qt::AlignLeft;
    QString Title;
    QPageLayout::Orientation Orientation = QPageLayout::Portrait;
    float BorderOffset = 0;

    // Margins in MeasureUnit; they cannot change while a document is open.
    float MarginTop() const { return marginTop_; }
    float MarginBottom() const { return marginBottom_; }
    float MarginLeft() const { return marginLeft_; }
    float MarginRight() const { return marginRight_; }
    void SetMarginTop(float value);
    void SetMarginBottom(float value);
    void SetMarginLeft(float value);
    void SetMarginRight(float value);

    // Prints on this device instead of the default printer (not owned).
    void SetDevice(QPagedPaintDevice *device) { device_ = device; }

    bool Printing() const { return painter_ != nullptr; }
    // The distance between rows in device pixels of the open document.
    int RowPitch() const { return pitch_; }

    // Throws UserError "Unable to begin printing." when there is no default
    // printer or it cannot be opened.
    void StartDocument();
    void PrintLine(const QString &text);
    void PrintCenteredLine(const QString &text);
    void PrintTableRow(const QString &text);
    void PrintAllLines(bool useTableFormat);
    void FinishDocument();

private:
    void setMargin(float &margin, float value, const char *side);
    int toPixels(double length, int dpi) const;
    QFont rowFont() const;
    QFontMetrics rowMetrics() const;
    void drawText(int x, const QString &text);
    void nextRow();
    void startPage();

    float marginTop_ = 0, marginBottom_ = 0, marginLeft_ = 0, marginRight_ = 0;
    QPagedPaintDevice *device_ = nullptr;
    std::unique_ptr<QPagedPaintDevice> printer_;
    std::unique_ptr<QPainter> painter_;
    QRect area_; // the text area in painter coordinates
    int dpi_ = 0;
    int pitch_ = 0;
    int row_ = 0; // top of the current row
};
