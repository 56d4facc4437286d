// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#include "art.h"

#include <QFile>
#include <QImage>

namespace art {
namespace {

// Builds a Windows icon file in memory from indexed PNGs and writes it in one go. writeIco() loads
// each picture, has dibOf() turn it into a bitmap with palette and mask, and then lays out a
// header, a directory and the bitmaps. The directory stores absolute offsets, so the bitmaps must
// exist, with their sizes known, before it is written. Numbers go through put16() and put32(),
// which store the low byte first on any host: 258 becomes 02 01.
void put16(QByteArray &b, int v)
{
    b.append(char(v & 0xFF));
    b.append(char((v >> 8) & 0xFF));
}

void put32(QByteArray &b, quint32 v)
{
    put16(b, int(v & 0xFFFF));
    put16(b, int(v >> 16));
}

// One icon image as a classic DIB: palette, colour indices bottom-up, then
// the 1-bit transparency mask, rows padded to 4 bytes. Windows' resource
// compiler and every version of Windows read this form.
QByteArray dibOf(const QImage &indexed, int bitsPerPixel)
{
    const int w = indexed.width(), h = indexed.height();
    const int colours = 1 << bitsPerPixel;
    QByteArray dib;
    // The header's first field is its own size, 40 bytes.
    put32(dib, 40);
    put32(dib, quint32(w));
    put32(dib, quint32(h * 2)); // colour and mask together
    put16(dib, 1);
    put16(dib, bitsPerPixel);
    put32(dib, 0);
    put32(dib, 0);
    put32(dib, 0);
    put32(dib, 0);
    put32(dib, quint32(colours));
    put32(dib, 0);
    const QList<QRgb> table = indexed.colorTable();
    // The palette has a full 16 or 256 entries even if the picture has fewer; missing and
    // transparent ones become black. Entries are stored blue, green, red, zero.
    for (int i = 0; i < colours; ++i) {
        const QRgb c = i < table.size() && qAlpha(table[i]) ? table[i] : qRgb(0, 0, 0);
        dib.append(char(qBlue(c)));
        dib.append(char(qGreen(c)));
        dib.append(char(qRed(c)));
        dib.append(char(0));
    }
    // Rounds up to whole 32-bit words: 16 pixels at 4 bits are 64 bits, so 8 bytes. The mask for
    // the same row needs 2 bytes and is padded to 4.
    const int rowBytes = ((w * bitsPerPixel + 31) / 32) * 4;
    const int maskBytes = ((w + 31) / 32) * 4;
    const auto transparent = [&](int x, int y) {
        const int i = indexed.pixelIndex(x, y);
        return i >= table.size() || qAlpha(table[i]) == 0;
    };
    for (int y = h - 1; y >= 0; --y) {
        QByteArray row(rowBytes, 0);
        for (int x = 0; x < w; ++x) {
            const int i = transparent(x, y) ? 0 : indexed.pixelIndex(x, y);
            // Depths other than 8 are packed as two pixels per byte, left pixel in the high half:
            // indices 3 and 10 give 0x3A. Hence only 4 and 8 are valid here.
            if (bitsPerPixel == 8)
                row[x] = char(i);
            else
                row[x / 2] = char(row[x / 2] | (x % 2 ? i : i << 4));
        }
        dib.append(row);
    }
    for (int y = h - 1; y >= 0; --y) {
        QByteArray row(maskBytes, 0);
        // A set bit means transparent, leftmost pixel in the top bit: x = 10 sets 0x20 in byte 1.
        for (int x = 0; x < w; ++x)
            if (transparent(x, y))
                row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
        dib.append(row);
    }
    return dib;
}

} // namespace

bool writeIco(const QString &path, const QList<IcoImage> &images)
{
    QList<QByteArray> dibs;
    for (const IcoImage &image : images) {
        const QImage indexed(image.png);
        // A picture that fails to load has no valid format and is refused here too, before the
        // output file is touched.
        if (indexed.format() != QImage::Format_Indexed8 || indexed.colorCount() > (1 << image.bitsPerPixel))
            return false;
        dibs << dibOf(indexed, image.bitsPerPixel);
    }
    QByteArray ico;
    put16(ico, 0);
    put16(ico, 1);
    put16(ico, int(images.size()));
    // Data starts after the 6-byte header and 16 bytes per entry: 70 for four images. A 16 by 16
    // picture at 4 bits takes 40 + 64 + 128 + 64 = 296 bytes, so the next would start at 366.
    quint32 offset = quint32(6 + 16 * images.size());
    for (int i = 0; i < images.size(); ++i) {
        const QImage size(images[i].png);
        // One byte holds each dimension; 256 becomes 0, which the format reads as 256.
        ico.append(char(size.width() & 0xFF));
        ico.append(char(size.height() & 0xFF));
        ico.append(char(images[i].bitsPerPixel == 4 ? 16 : 0)); // colour count, 0 = 256
        ico.append(char(0));
        put16(ico, 1);
        put16(ico, images[i].bitsPerPixel);
        put32(ico, quint32(dibs[i].size()));
        put32(ico, offset);
        offset += quint32(dibs[i].size());
    }
    for (const QByteArray &dib : dibs)
        ico.append(dib);
    QFile file(path);
    // A short write counts as failure, as does a file that cannot be opened.
    return file.open(QIODevice::WriteOnly) && file.write(ico) == ico.size();
}

} // namespace art
