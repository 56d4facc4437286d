// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#pragma once

#include <QByteArray>

#include <atomic>
#include <memory>

// One sound as a device takes it: interleaved little-endian PCM frames,
// unsigned at 8 bits, signed at 16.
struct PcmSound {
    int channels = 1;
    int samplesPerSecond = 11025;
    int bitsPerSample = 8;
    QByteArray samples;

    int BlockAlign() const { return channels * (bitsPerSample / 8); }
    qsizetype Frames() const { return samples.size() / BlockAlign(); }
    qint64 Milliseconds() const { return qint64(Frames()) * 1000 / samplesPerSecond; }
};

// Where the wave component's sounds go. The component calls Open, Write and
// Close in turn for each sound, from one thread at a time, not necessarily
// the thread that made the output; HasDevice only while nothing is open.
class WaveOutput {
public:
    virtual ~WaveOutput() = default;
    // Whether there is any device to play on at all.
    virtual bool HasDevice() = 0;
    // Readies the device for the sound's format; false when it cannot take it.
    virtual bool Open(const PcmSound &format) = 0;
    // Plays the samples to their end, or until `stop` turns true; false
    // when the sound did not play to its end.
    virtual bool Write(const PcmSound &sound, const std::atomic<bool> &stop) = 0;
    virtual void Close() = 0;
};

// The platform's own output.
std::unique_ptr<WaveOutput> CreateWaveOutput();
