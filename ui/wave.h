#pragma once

#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>

enum TWhereWave : std::uint8_t { wwInFile = 0, wwInExe = 1 };

enum TWaveOption : std::uint8_t { woSync = 0, woNoDefault = 1, woLoop = 2, woNoStop = 3 };
using TWaveOptions = std::uint8_t; // a set: bit n stands for option n
constexpr TWaveOptions WaveOptionBit(TWaveOption o) { return TWaveOptions(1u << o); }

// Plays one wave sound from a file or from a WAVE resource of the program.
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

private:
    TWhereWave whereWave_ = wwInFile;
    std::unique_ptr<char[]> waveName_;
    std::unique_ptr<char[]> resourceType_;
    std::uint16_t playFlags_ = 0;
    TWaveOptions options_ = DefaultOptions;
};
