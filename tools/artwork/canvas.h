// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#pragma once

#include <QImage>
#include <QString>

#include <array>
#include <cstdint>
#include <random>
#include <vector>

namespace art {

struct Rgb {
    float r = 0, g = 0, b = 0;
};

inline Rgb operator+(Rgb a, Rgb b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }
inline Rgb operator-(Rgb a, Rgb b) { return {a.r - b.r, a.g - b.g, a.b - b.b}; }
inline Rgb operator*(Rgb a, float k) { return {a.r * k, a.g * k, a.b * k}; }
inline Rgb operator*(Rgb a, Rgb b) { return {a.r * b.r / 255.f, a.g * b.g / 255.f, a.b * b.b / 255.f}; }
inline Rgb mix(Rgb a, Rgb b, float t) { return a + (b - a) * t; }

float clamp01(float v);
QRgb toQRgb(Rgb c); // rounded and clamped, as Canvas::toImage does
float smoothstep(float e0, float e1, float x);
inline float lerp(float a, float b, float t) { return a + (b - a) * t; }

// Float RGB picture; all procedural work happens here and is rounded once at the end.
class Canvas {
public:
    Canvas(int w, int h, Rgb fill = {});
    int width() const { return w_; }
    int height() const { return h_; }
    Rgb &at(int x, int y) { return px_[static_cast<size_t>(y) * w_ + x]; }
    const Rgb &at(int x, int y) const { return px_[static_cast<size_t>(y) * w_ + x]; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < w_ && y < h_; }
    void blend(int x, int y, Rgb c, float alpha);
    QImage toImage() const; // Format_RGB32
    static Canvas fromImage(const QImage &img);

private:
    int w_, h_;
    std::vector<Rgb> px_;
};

// Own mapping from raw 32-bit output so results match across standard libraries.
class Rng {
public:
    explicit Rng(uint32_t seed) : gen_(seed) {}
    double unit() { return (gen_() >> 8) * (1.0 / 16777216.0); }
    float range(float a, float b) { return a + static_cast<float>(unit()) * (b - a); }
    int below(int n) { return static_cast<int>(unit() * n); }

private:
    std::mt19937 gen_;
};

// Smoothly interpolated lattice noise in [0,1).
class ValueNoise {
public:
    explicit ValueNoise(uint32_t seed);
    float at(float x, float y) const;
    float fbm(float x, float y, int octaves) const;

private:
    float lattice(int x, int y) const;
    std::array<uint8_t, 512> perm_{};
    std::array<float, 256> values_{};
};

// Palette PNG writer (bit depth 4 or 8), since Qt cannot write 4-bit files.
bool writeIndexedPng(const QString &path, int w, int h, const std::vector<uint8_t> &indices,
                     const std::vector<QRgb> &palette);

// Converts an image with exact colours (and optional fully transparent pixels) to a palette.
// Fails loudly if more colours than maxColours are present.
bool saveExactIndexed(const QImage &img, const QString &path, int maxColours);

// Median-cut reduction to at most `colours` opaque entries plus one transparent slot.
bool saveQuantised(const QImage &argb, const QString &path, int colours);

bool saveRgb(const QImage &img, const QString &path);
bool saveArgb(const QImage &img, const QString &path);

} // namespace art
