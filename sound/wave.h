// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#pragma once

#include <QByteArrayView>
#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

#include "wave_output.h"

enum TWhereWave : std::uint8_t { wwInFile = 0, wwInExe = 1 };

enum TWaveOption : std::uint8_t { woSync = 0, woNoDefault = 1, woLoop = 2, woNoStop = 3 };
using TWaveOptions = std::uint8_t; // a set: bit n stands for option n
constexpr TWaveOptions WaveOptionBit(TWaveOption o) { return TWaveOptions(1u << o); }

// The play flags, with the values the system's sound player gives them.
namespace WavePlayFlag {
inline constexpr std::uint16_t Sync = 0x0000;
inline constexpr std::uint16_t Async = 0x0001;
inline constexpr std::uint16_t NoDefault = 0x0002;
inline constexpr std::uint16_t Loop = 0x0008;
inline constexpr std::uint16_t NoStop = 0x0010;
} // namespace WavePlayFlag

// Reads a RIFF WAVE file of 8- or 16-bit PCM; nothing for anything else.
std::optional<PcmSound> ParseWave(QByteArrayView file);

// Plays one wave sound from a file or from a WAVE resource of the program.
// Resources live in the Qt resource system as :/<type>/<name>.
class TWave : public QObject {
    Q_OBJECT
public:
    static constexpr TWaveOptions DefaultOptions = 11; // woSync, woNoDefault, woNoStop
    static constexpr int BufferSize = 256;

    explicit TWave(QObject *owner);
    ~TWave() override;

    TWhereWave WhereWave() const { return whereWave_; }
    void SetWhereWave(TWhereWave value);
    // Texts longer than 255 characters are cut, as their buffers hold no more.
    QString WaveName() const;
    void SetWaveName(const QString &value);
    QString ResourceType() const;
    void SetResourceType(const QString &value);
    TWaveOptions Options() const { return options_; }
    void SetOptions(TWaveOptions value) { options_ = value; }

    // True when the sound player took the sound. With woSync it returns when
    // the sound has ended; otherwise at once, the sound going on meanwhile.
    bool Play();
    // The flags the last Play worked out from Options.
    std::uint16_t PlayFlags() const { return playFlags_; }

    // One sound plays at a time in the whole program, as with the system's
    // player; these act on that sound.
    static void StopSound();
    // Sends every sound to `output` from now on; null goes back to the
    // platform's own output. Stops the sound playing now.
    static void SetOutput(std::unique_ptr<WaveOutput> output);

private:
    TWhereWave whereWave_ = wwInFile;
    std::unique_ptr<char[]> waveName_;
    std::unique_ptr<char[]> resourceType_;
    std::uint16_t playFlags_ = 0;
    TWaveOptions options_ = DefaultOptions;
};
