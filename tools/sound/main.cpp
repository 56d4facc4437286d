// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

// Writes the click that the credits ticker plays for every character: a
// small wooden strike and a softer rebound, 8-bit mono at 11,025 Hz.
//
//   orvaldi-sound [output.wav]     (default: suono.wav in the current folder)
//
// The file is committed; the program is here so that it can be remade and
// reviewed. It uses its own noise generator so every run writes the same bytes.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr int SampleRate = 11025;
constexpr int SampleCount = 1950; // 0.177 s
constexpr std::uint32_t InfoChunkSize = 88;

// xorshift32: tiny and the same everywhere, unlike the standard distributions.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed) {}
    double Next() // uniform in [-1, 1)
    {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return double(state_) / 2147483648.0 - 1.0;
    }

private:
    std::uint32_t state_;
};

struct Mode {
    double hertz;
    double level;
    double decaySeconds; // extra damping of this mode after the peak
};

struct Strike {
    double onset;      // seconds
    double rise;       // seconds from onset to the loudest point
    double level;
    std::vector<Mode> modes;
};

// Rises from 0 at the onset to 1 after `rise`, then falls away: a mallet that
// stays on the wood for a moment, so the loudest point is a little after contact.
double Envelope(double tau, double rise)
{
    if (tau <= 0)
        return 0;
    const double u = tau / rise;
    return u * u * std::exp(2.0 * (1.0 - u));
}

std::vector<double> Render()
{
    const std::vector<Strike> strikes = {
        {0.0100, 0.0150, 1.00, {{640, 1.00, 0.060}, {1510, 0.55, 0.030}, {2780, 0.25, 0.015}}},
        {0.0920, 0.0080, 0.42, {{700, 1.00, 0.040}, {1650, 0.45, 0.020}, {3020, 0.20, 0.010}}},
    };
    Noise noise(0x0C1A5C0Du);
    std::vector<double> x(SampleCount, 0.0);
    for (const Strike &s : strikes) {
        for (int i = 0; i < SampleCount; ++i) {
            const double tau = double(i) / SampleRate - s.onset;
            if (tau <= 0)
                continue;
            double v = 0;
            for (const Mode &m : s.modes)
                v += m.level * std::exp(-tau / m.decaySeconds) * std::sin(2 * std::numbers::pi * m.hertz * tau);
            // The contact noise that makes it wood rather than a bell.
            v += 0.35 * std::exp(-tau / 0.004) * noise.Next();
            x[i] += s.level * Envelope(tau, s.rise) * v;
        }
    }
    // Close on silence, so nothing clicks when the device stops.
    const int fade = SampleRate / 100;
    for (int i = 0; i < fade; ++i)
        x[SampleCount - 1 - i] *= 0.5 - 0.5 * std::cos(std::numbers::pi * i / fade);
    return x;
}

std::vector<std::uint8_t> ToUnsigned8(const std::vector<double> &x)
{
    double peak = 0;
    for (double v : x)
        peak = std::max(peak, std::abs(v));
    std::vector<std::uint8_t> out;
    out.reserve(x.size());
    for (double v : x) {
        // The loudest sample reaches the end of the scale on its own side.
        const double y = v / peak;
        const long q = std::lround(128.0 + (y >= 0 ? 127.0 : 128.0) * y);
        out.push_back(std::uint8_t(std::clamp(q, 0L, 255L)));
    }
    return out;
}

class Riff {
public:
    void Tag(const char *fourcc) { bytes_.insert(bytes_.end(), fourcc, fourcc + 4); }
    void U16(std::uint16_t v) { Le(v, 2); }
    void U32(std::uint32_t v) { Le(v, 4); }
    void Bytes(const std::vector<std::uint8_t> &b) { bytes_.insert(bytes_.end(), b.begin(), b.end()); }
    // A zero-terminated text, padded to an even length as chunks must be.
    void Text(const char *id, const std::string &text)
    {
        const std::uint32_t size = std::uint32_t(text.size() + 1);
        Tag(id);
        U32(size);
        bytes_.insert(bytes_.end(), text.begin(), text.end());
        bytes_.push_back(0);
        if (size % 2)
            bytes_.push_back(0);
    }
    std::size_t Size() const { return bytes_.size(); }
    const std::vector<std::uint8_t> &Data() const { return bytes_; }
    void PatchU32(std::size_t at, std::uint32_t v)
    {
        for (int i = 0; i < 4; ++i)
            bytes_[at + i] = std::uint8_t(v >> (8 * i));
    }

private:
    void Le(std::uint32_t v, int n)
    {
        for (int i = 0; i < n; ++i)
            bytes_.push_back(std::uint8_t(v >> (8 * i)));
    }
    std::vector<std::uint8_t> bytes_;
};

} // namespace

int main(int argc, char **argv)
{
    const char *path = argc > 1 ? argv[1] : "suono.wav";
    const std::vector<std::uint8_t> samples = ToUnsigned8(Render());

    Riff w;
    w.Tag("RIFF");
    w.U32(0); // patched below
    w.Tag("WAVE");
    w.Tag("fmt ");
    w.U32(16);
    w.U16(1);          // PCM
    w.U16(1);          // mono
    w.U32(SampleRate);
    w.U32(SampleRate); // bytes per second
    w.U16(1);          // block alignment
    w.U16(8);
    w.Tag("data");
    w.U32(SampleCount);
    w.Bytes(samples);
    w.Tag("LIST");
    w.U32(InfoChunkSize);
    const std::size_t infoStart = w.Size();
    w.Tag("INFO");
    w.Text("INAM", "Suono");
    w.Text("ICMT", "Colpo di legno per il ticker dei titoli");
    w.Text("ISFT", "orvaldi-sound");
    if (w.Size() - infoStart != InfoChunkSize) {
        std::fprintf(stderr, "orvaldi-sound: the INFO texts take %zu bytes, not %u\n",
                     w.Size() - infoStart, unsigned(InfoChunkSize));
        return 1;
    }
    w.PatchU32(4, std::uint32_t(w.Size() - 8));

    std::FILE *f = std::fopen(path, "wb");
    if (!f) {
        std::perror(path);
        return 1;
    }
    const bool ok = std::fwrite(w.Data().data(), 1, w.Size(), f) == w.Size();
    if (std::fclose(f) != 0 || !ok) {
        std::perror(path);
        return 1;
    }
    std::printf("%s: %zu bytes\n", path, w.Size());
    return 0;
}
