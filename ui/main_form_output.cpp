// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

// The list handed over: clipboard, text file, printer; and the two contact
// links of the side panel.
#include "main_form.h"

#include "about.h"
#include "ansi_text.h"
#include "controls/tmemo.h"
#include "line_printer.h"
#include "save_dialog.h"
#include "shell_open.h"
#include "text_file.h"

// Hands the whole text of Memo1 over by clipboard, file or printer, and opens the two contact
// links through ShellOpen. The clipboard handlers select everything first, so a partial selection
// gives way to the full text.
void TForm1::SpeedButton6Click()
{
    Memo1->SelectAll();
    Memo1->CopyToClipboard();
}

void TForm1::SpeedButton2Click()
{
    Memo1->SelectAll();
    Memo1->CopyToClipboard();
    // Clearing comes last: emptied any earlier, the memo would have nothing left to copy.
    Memo1->Clear();
}

void TForm1::SpeedButton7Click()
{
    if (!SaveDialog1->Execute())
        return;
    // A cancelled dialog has already returned, so nothing is written then. Passing the length
    // along keeps a zero byte inside the text from ending it early.
    const std::string bytes = ToAnsi(Memo1->Text());
    WriteTextFile(SaveDialog1->FileName, QByteArray(bytes.data(), qsizetype(bytes.size())));
}

void TForm1::SpeedButton8Click()
{
    LinePrinter->Lines = Memo1->VisualLines();
    LinePrinter->PageBorders = pbTop | pbBottom;
    LinePrinter->MeasureUnit = muInches;
    LinePrinter->SetMarginTop(1);
    LinePrinter->SetMarginBottom(1);
    LinePrinter->SetMarginLeft(1);
    LinePrinter->SetMarginRight(1);
    LinePrinter->StartDocument();
    LinePrinter->TableFormat = QStringLiteral("<2|^2|>2");
    LinePrinter->PrintLine(QStringLiteral(" "));
    LinePrinter->Font.setPointSize(18);
    LinePrinter->Font.setBold(true);
    LinePrinter->PrintCenteredLine(QStringLiteral("Orvaldi"));
    // Back from the 18-point bold heading to 11-point regular, or the list would print in the
    // heading's font.
    LinePrinter->Font.setPointSize(11);
    LinePrinter->Font.setBold(false);
    LinePrinter->PrintLine(QStringLiteral(" "));
    LinePrinter->PrintTableRow(QStringLiteral(" | | "));
    LinePrinter->PrintAllLines(true);
    LinePrinter->FinishDocument();
}

void TForm1::SpeedButton9Click() { ShellOpen(QString::fromUtf8(orvaldi::about::ContactWebAddress)); }

void TForm1::SpeedButton10Click()
{
    ShellOpen(QStringLiteral("mailto:") + QString::fromUtf8(orvaldi::about::ContactMailAddress));
}
