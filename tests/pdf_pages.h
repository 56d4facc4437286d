// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#pragma once

#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>

// What a PDF shows, read back with poppler's tools rather than from the
// code that drew it: the words with their boxes (in points), page by page,
// and pages rendered as pictures.
struct PdfWord {
    double xMin, yMin, xMax, yMax;
    QString text;
};

struct PdfPages {
    QList<QList<PdfWord>> pages;
    double width = 0, height = 0;

    static PdfPages read(const QString &pdf)
    {
        PdfPages result;
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
        if (!p.waitForFinished(30000))
            return result;
        const QString html = QString::fromUtf8(p.readAllStandardOutput());
        static const QString pagePattern = QString::fromLatin1(R"re(<page width="([\d.]+)" height="([\d.]+)">)re");
        static const QString wordPattern = QString::fromLatin1(
            R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
        static const QRegularExpression pageRe(pagePattern);
        static const QRegularExpression wordRe(wordPattern);
        for (const QString &chunk : html.split(QStringLiteral("<page "), Qt::SkipEmptyParts).mid(1)) {
            const auto page = pageRe.match(QStringLiteral("<page ") + chunk);
            if (page.hasMatch()) {
                result.width = page.captured(1).toDouble();
                result.height = page.captured(2).toDouble();
            }
            QList<PdfWord> words;
            auto it = wordRe.globalMatch(chunk);
            while (it.hasNext()) {
                const auto m = it.next();
                words << PdfWord{m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                                 m.captured(4).toDouble(), unescape(m.captured(5))};
            }
            result.pages << words;
        }
        return result;
    }

    // Page n (from 1) rendered at the given resolution, in greys.
    static QImage render(const QString &pdf, int page, int dpi)
    {
        QTemporaryDir dir;
        const QString base = dir.filePath(QStringLiteral("page"));
        QProcess::execute(QStringLiteral("pdftoppm"),
                          {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-gray"),
                           QStringLiteral("-png"), QStringLiteral("-singlefile"), QStringLiteral("-f"),
                           QString::number(page), QStringLiteral("-l"), QString::number(page), pdf, base});
        QImageReader reader(base + QStringLiteral(".png"));
        reader.setAllocationLimit(0); // a Letter page at 600 dpi is larger than the default limit
        return reader.read().convertToFormat(QImage::Format_Grayscale8);
    }

private:
    static QString unescape(QString s)
    {
        s.replace(QStringLiteral("&apos;"), QStringLiteral("'"));
        s.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
        s.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
        s.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
        s.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        return s;
    }
};
