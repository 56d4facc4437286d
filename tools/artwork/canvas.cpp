// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#include "canvas.h"

#include <QByteArray>
#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

namespace art {

// Float RGB pixels, seeded noise and the writers that turn finished images into PNG files.
// Painting works on unrounded Canvas values, which toImage rounds and clamps on the way to a
// QImage. The two palette savers reduce an image to one index per pixel plus a colour table,
// splitting transparent from opaque at alpha 128, and hand both to writeIndexedPng, which
// assembles the PNG chunks itself. saveRgb and saveArgb leave the encoding to Qt.
float clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

// The edges must differ, since their distance is the divisor. Reversed edges give a falling ramp:
// (0, 10, 2.5) yields about 0.16, (10, 0, 2.5) about 0.84.
float smoothstep(float e0, float e1, float x)
{
    const float t = clamp01((x - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}

Canvas::Canvas(int w, int h, Rgb fill) : w_(w), h_(h), px_(static_cast<size_t>(w) * h, fill) {}

// Clips to the picture, so brushes may overhang its edges; at() itself does no bounds check.
void Canvas::blend(int x, int y, Rgb c, float alpha)
{
    if (!contains(x, y) || alpha <= 0)
        return;
    Rgb &p = at(x, y);
    p = mix(p, c, std::min(alpha, 1.f));
}

static int toByte(float v)
{
    // Clamping has to come before qRgb, which keeps just the low 8 bits of a channel: 256 would
    // wrap to 0.
    return static_cast<int>(std::lround(std::clamp(v, 0.f, 255.f)));
}

QRgb toQRgb(Rgb c)
{
    return qRgb(toByte(c.r), toByte(c.g), toByte(c.b));
}

QImage Canvas::toImage() const
{
    QImage img(w_, h_, QImage::Format_RGB32);
    for (int y = 0; y < h_; ++y) {
        auto *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < w_; ++x) {
            const Rgb &p = at(x, y);
            line[x] = qRgb(toByte(p.r), toByte(p.g), toByte(p.b));
        }
    }
    return img;
}

Canvas Canvas::fromImage(const QImage &src)
{
    const QImage img = src.convertToFormat(QImage::Format_RGB32);
    Canvas c(img.width(), img.height());
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb v = img.pixel(x, y);
            c.at(x, y) = {float(qRed(v)), float(qGreen(v)), float(qBlue(v))};
        }
    return c;
}

// The values and the shuffle draw from one generator, so changing the order or number of draws
// changes the pattern of a given seed.
ValueNoise::ValueNoise(uint32_t seed)
{
    Rng rng(seed);
    for (int i = 0; i < 256; ++i) {
        perm_[i] = static_cast<uint8_t>(i);
        values_[i] = static_cast<float>(rng.unit());
    }
    // Fisher-Yates shuffle: below(i + 1) picks from 0 to i, so an entry may also stay where it is.
    for (int i = 255; i > 0; --i)
        std::swap(perm_[i], perm_[rng.below(i + 1)]);
    // The second copy lets lattice() add two numbers of up to 255 and index at most 510 without
    // another wrap.
    for (int i = 0; i < 256; ++i)
        perm_[256 + i] = perm_[i];
}

float ValueNoise::lattice(int x, int y) const
{
    // The masks repeat the pattern every 256 cells and also handle negative coordinates: -1 & 255
    // is 255.
    return values_[perm_[perm_[x & 255] + (y & 255)]];
}

float ValueNoise::at(float x, float y) const
{
    // Floor, not truncation, keeps the fraction in range left of zero: -0.25 gives cell -1 and
    // fraction 0.75.
    const float fx = std::floor(x), fy = std::floor(y);
    const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    float tx = x - fx, ty = y - fy;
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    const float a = lerp(lattice(ix, iy), lattice(ix + 1, iy), tx);
    const float b = lerp(lattice(ix, iy + 1), lattice(ix + 1, iy + 1), tx);
    return lerp(a, b, ty);
}

// Sums octaves of roughly doubling frequency and halving weight, then divides by the total weight
// (0.75 for two octaves) to stay in the range of at(). It needs at least one octave, or the
// division is 0 by 0.
float ValueNoise::fbm(float x, float y, int octaves) const
{
    float sum = 0, amp = 0.5f, norm = 0;
    for (int i = 0; i < octaves; ++i) {
        // The offsets keep octaves from sharing lattice points at the origin.
        sum += amp * at(x + i * 17.31f, y + i * 7.77f);
        norm += amp;
        x *= 2.03f;
        y *= 2.03f;
        amp *= 0.5f;
    }
    return sum / norm;
}

// ---- PNG output ---------------------------------------------------------

static uint32_t crc32(const QByteArray &data)
{
    static uint32_t table[256];
    static bool ready = false;
    if (!ready) {
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            table[n] = c;
        }
        ready = true;
    }
    uint32_t c = 0xFFFFFFFFu;
    for (char ch : data)
        c = table[(c ^ static_cast<uint8_t>(ch)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

// PNG stores integers with the high byte first: 300 becomes 00 00 01 2C.
static void appendU32(QByteArray &out, uint32_t v)
{
    out.append(char(v >> 24)).append(char(v >> 16)).append(char(v >> 8)).append(char(v));
}

static void appendChunk(QByteArray &out, const char *type, const QByteArray &payload)
{
    // The length counts the payload alone, while the checksum below covers the type and the
    // payload.
    appendU32(out, static_cast<uint32_t>(payload.size()));
    QByteArray body(type, 4);
    body += payload;
    out += body;
    appendU32(out, crc32(body));
}

// Expects w * h indices in row order, each one below the palette size, and at most 256 palette
// entries.
bool writeIndexedPng(const QString &path, int w, int h, const std::vector<uint8_t> &indices,
                     const std::vector<QRgb> &palette)
{
    const int depth = palette.size() <= 16 ? 4 : 8;
    QByteArray ihdr;
    appendU32(ihdr, static_cast<uint32_t>(w));
    appendU32(ihdr, static_cast<uint32_t>(h));
    // After the bit depth come colour type 3 (palette), then the standard compression, standard
    // filtering and no interlacing.
    ihdr.append(char(depth)).append(char(3)).append(char(0)).append(char(0)).append(char(0));

    QByteArray plte, trns;
    int lastTranslucent = -1;
    for (size_t i = 0; i < palette.size(); ++i) {
        plte.append(char(qRed(palette[i]))).append(char(qGreen(palette[i]))).append(char(qBlue(palette[i])));
        if (qAlpha(palette[i]) != 255)
            lastTranslucent = static_cast<int>(i);
    }
    // tRNS entries pair with the palette from index 0, and colours past its end count as opaque. A
    // single translucent entry at index 5 therefore needs 6 bytes; an opaque palette needs no
    // chunk.
    for (int i = 0; i <= lastTranslucent; ++i)
        trns.append(char(qAlpha(palette[i])));

    QByteArray raw;
    for (int y = 0; y < h; ++y) {
        // Each PNG row starts with a filter type; 0 means the bytes are stored unfiltered.
        raw.append(char(0));
        if (depth == 8) {
            for (int x = 0; x < w; ++x)
                raw.append(char(indices[static_cast<size_t>(y) * w + x]));
        } else {
            for (int x = 0; x < w; x += 2) {
                const uint8_t hi = indices[static_cast<size_t>(y) * w + x];
                // The left pixel takes the high half of the byte, so indices 3 and 10 pack to
                // 0x3A. An odd width leaves the last low half at 0.
                const uint8_t lo = x + 1 < w ? indices[static_cast<size_t>(y) * w + x + 1] : 0;
                raw.append(char((hi << 4) | lo));
            }
        }
    }
    // qCompress prefixes a 4-byte length to a plain zlib stream; PNG wants the stream alone.
    const QByteArray zlib = qCompress(raw, 9).mid(4);

    QByteArray out("\x89PNG\r\n\x1a\n", 8);
    appendChunk(out, "IHDR", ihdr);
    // PNG requires PLTE before tRNS, and both before IDAT.
    appendChunk(out, "PLTE", plte);
    if (!trns.isEmpty())
        appendChunk(out, "tRNS", trns);
    appendChunk(out, "IDAT", zlib);
    appendChunk(out, "IEND", QByteArray());

    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    return f.write(out) == out.size();
}

// Snaps alpha to fully clear or fully opaque; all clear pixels become 0, so they share one palette
// entry whatever colour they carried.
static QRgb canonical(QRgb c)
{
    return qAlpha(c) < 128 ? qRgba(0, 0, 0, 0) : (c | 0xFF000000u);
}

bool saveExactIndexed(const QImage &src, const QString &path, int maxColours)
{
    const QImage img = src.convertToFormat(QImage::Format_ARGB32);
    std::vector<QRgb> palette;
    // Indices are stored in one byte, so maxColours must not exceed 256.
    std::map<QRgb, uint8_t> index;
    // Transparent first so the tRNS chunk stays one byte long.
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (canonical(img.pixel(x, y)) == 0 && index.empty()) {
                index[0] = 0;
                palette.push_back(0);
            }
    std::vector<uint8_t> idx;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb c = canonical(img.pixel(x, y));
            auto it = index.find(c);
            if (it == index.end()) {
                // The transparent entry counts towards the limit too. Failing here happens before
                // the output file is opened.
                if (static_cast<int>(palette.size()) >= maxColours) {
                    std::fprintf(stderr, "%s: more than %d colours\n", qPrintable(path), maxColours);
                    return false;
                }
                it = index.emplace(c, static_cast<uint8_t>(palette.size())).first;
                palette.push_back(c);
            }
            idx.push_back(it->second);
        }
    return writeIndexedPng(path, img.width(), img.height(), idx, palette);
}

namespace {
struct Box {
    // Repeated colours are kept, so frequent ones weigh more in the median and the average.
    std::vector<QRgb> colours;
    // Ties go to the earlier channel. An empty box reports a spread of -255, which the caller's
    // spread > 0 test rejects.
    int longestChannel(int *spread) const
    {
        int lo[3] = {255, 255, 255}, hi[3] = {0, 0, 0};
        for (QRgb c : colours) {
            const int v[3] = {qRed(c), qGreen(c), qBlue(c)};
            for (int k = 0; k < 3; ++k) {
                lo[k] = std::min(lo[k], v[k]);
                hi[k] = std::max(hi[k], v[k]);
            }
        }
        int best = 0;
        for (int k = 1; k < 3; ++k)
            if (hi[k] - lo[k] > hi[best] - lo[best])
                best = k;
        *spread = hi[best] - lo[best];
        return best;
    }
};

int channel(QRgb c, int k) { return k == 0 ? qRed(c) : (k == 1 ? qGreen(c) : qBlue(c)); }
} // namespace

// Splits the opaque pixels into boxes, averages each box into a palette colour, then maps each
// pixel to its nearest entry. Index 0 is reserved for transparency on top of `colours`, so
// `colours` must not exceed 255.
bool saveQuantised(const QImage &src, const QString &path, int colours)
{
    const QImage img = src.convertToFormat(QImage::Format_ARGB32);
    Box all;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb c = img.pixel(x, y);
            if (qAlpha(c) >= 128) {
                // Undo the premultiplied look of soft edges so edge pixels keep their hue.
                all.colours.push_back(qRgb(qRed(c), qGreen(c), qBlue(c)));
            }
        }
    std::vector<Box> boxes{all};
    while (static_cast<int>(boxes.size()) < colours) {
        int pick = -1, bestScore = 0;
        for (size_t i = 0; i < boxes.size(); ++i) {
            int spread = 0;
            boxes[i].longestChannel(&spread);
            // Weighs spread against population: spread 40 over 10000 pixels scores 4000 and is
            // split before spread 100 over 400 pixels, which scores 2000.
            const int score = spread * static_cast<int>(std::sqrt(double(boxes[i].colours.size())));
            if (boxes[i].colours.size() > 1 && spread > 0 && score > bestScore) {
                bestScore = score;
                pick = static_cast<int>(i);
            }
        }
        // No box holds two different colours any more, so the palette ends up smaller than
        // requested.
        if (pick < 0)
            break;
        int spread = 0;
        const int k = boxes[pick].longestChannel(&spread);
        auto &cs = boxes[pick].colours;
        // Comparing the whole value on ties makes the order, and so the split, independent of the
        // sort implementation.
        std::sort(cs.begin(), cs.end(), [k](QRgb a, QRgb b) {
            return channel(a, k) != channel(b, k) ? channel(a, k) < channel(b, k) : a < b;
        });
        Box upper;
        // Splits by pixel count, not by value: of 5 entries, 2 stay and 3 move. `cs` refers into
        // `boxes`, so it must not be used after the push_back below, which may reallocate.
        upper.colours.assign(cs.begin() + cs.size() / 2, cs.end());
        cs.resize(cs.size() / 2);
        boxes.push_back(upper);
    }
    std::vector<QRgb> palette{qRgba(0, 0, 0, 0)};
    for (const Box &b : boxes) {
        double s[3] = {0, 0, 0};
        for (QRgb c : b.colours)
            for (int k = 0; k < 3; ++k)
                s[k] += channel(c, k);
        // With no opaque pixels the single box is empty; the minimum of 1 avoids dividing by zero.
        const double n = std::max<size_t>(1, b.colours.size());
        palette.push_back(qRgb(int(std::lround(s[0] / n)), int(std::lround(s[1] / n)), int(std::lround(s[2] / n))));
    }
    std::vector<uint8_t> idx;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb c = img.pixel(x, y);
            if (qAlpha(c) < 128) {
                idx.push_back(0);
                continue;
            }
            int best = 1, bestD = 1 << 30;
            for (size_t i = 1; i < palette.size(); ++i) {
                const int dr = qRed(c) - qRed(palette[i]), dg = qGreen(c) - qGreen(palette[i]),
                          db = qBlue(c) - qBlue(palette[i]);
                // Green differences cost most and blue least: a step of 10 costs 400 in green, 300
                // in red and 200 in blue.
                const int d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
                if (d < bestD) {
                    bestD = d;
                    best = static_cast<int>(i);
                }
            }
            idx.push_back(static_cast<uint8_t>(best));
        }
    return writeIndexedPng(path, img.width(), img.height(), idx, palette);
}

bool saveRgb(const QImage &img, const QString &path)
{
    return img.convertToFormat(QImage::Format_RGB888).save(path, "PNG");
}

bool saveArgb(const QImage &img, const QString &path)
{
    return img.convertToFormat(QImage::Format_ARGB32).save(path, "PNG");
}

} // namespace art
