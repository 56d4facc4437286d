#pragma once

#include <QFont>
#include <QPageLayout>
#include <QObject>
#include <QString>
#include <QStringList>

enum TMeasureUnit { muInches, muMillimeters };
enum TLineSpacing { lsHalfSpace, lsSingleSpace, lsSingleAndAHalf, lsDoubleSpace };
enum TPageBorder { pbTop = 0x1, pbBottom = 0x2, pbLeft = 0x4, pbRight = 0x8 };
using TPageBorders = unsigned;

// Prints rows of text, centred rows and table rows on the default printer.
class TLinePrinter : public QObject {
    Q_OBJECT
public:
    explicit TLinePrinter(QObject *owner);

    QStringList Lines;
    TMeasureUnit MeasureUnit = muInches;
    float MarginTop = 0, MarginBottom = 0, MarginLeft = 0, MarginRight = 0;
    TPageBorders PageBorders = 0;
    TLineSpacing LineSpacing = lsSingleSpace;
    // Family and style; the height is in printer pixels (negative: character
    // height without internal leading).
    QFont Font;
    int FontHeight = 0;
    QString TableFormat;
    Qt::Alignment Alignment = Qt::AlignLeft;
    QString Title;
    QPageLayout::Orientation Orientation = QPageLayout::Portrait;
    float BorderOffset = 0;
};
