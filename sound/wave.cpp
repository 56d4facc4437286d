// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#include "wave.h"

#include "ansi_text.h"

#include <QFile>
#include <QFileInfo>
#include <QMessageBox>

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>

namespace {

// Turns a wave file or an embedded resource into PCM samples and plays them on a worker thread
// through one player shared by the program. TWave::Play works out the flags, finds the path, has
// ParseWave read the bytes and hands the sound to the player, which stops the earlier sound before
// opening the output for the new one. The player's mutex orders starting, stopping and changing
// the output; two atomics carry the stop request to the worker and its busy state back.
void storeText(char *buffer, const QString &value)
{
    const std::string bytes = ToAnsi(value);
    // One byte is kept for the closing zero, so a 300-byte text is cut to 255.
    const std::size_t n = std::min<std::size_t>(bytes.size(), TWave::BufferSize - 1);
    std::memcpy(buffer, bytes.data(), n);
    buffer[n] = '\0';
}

// Goes from the highest byte down: 10 27 gives 0x27 first, then 0x2710, which is 10000. The caller
// checks beforehand that the bytes exist.
quint32 readLe(QByteArrayView bytes, qsizetype at, int size)
{
    quint32 v = 0;
    for (int i = size - 1; i >= 0; --i)
        v = (v << 8) | quint8(bytes[at + i]);
    return v;
}

// Plays one sound at a time for the whole program. Every sound, even a
// synchronous one, plays on a worker thread, so that whoever starts the next
// one can stop it, from whatever thread.
class WavePlayer {
public:
    // Destroying a std::thread that is still joinable ends the program, so the worker is joined
    // first.
    ~WavePlayer() { Stop(); }

    bool HasDevice()
    {
        std::lock_guard lock(mutex_);
        // busy_ is tested first because an output may be asked for a device only while nothing is
        // open on it.
        return busy_ || output().HasDevice();
    }

    bool Play(PcmSound sound, std::uint16_t flags)
    {
        std::unique_lock lock(mutex_);
        if (busy_ && (flags & WavePlayFlag::NoStop))
            return false;
        // Joins the earlier worker, so its Close has run before Open is called on the same output.
        stopLocked();
        if (!output().Open(sound))
            return false;
        // stopLocked left this true; unless it is reset before the thread starts, the new sound
        // would end at once.
        stop_ = false;
        busy_ = true;
        const bool async = flags & WavePlayFlag::Async;
        // Looping only makes sense when the caller is not waiting for the end.
        const bool loop = async && (flags & WavePlayFlag::Loop);
        // Shared with the worker, so it lives until both the worker and a waiting caller have let
        // go of it.
        auto done = std::make_shared<Done>();
        worker_ = std::thread([this, sound = std::move(sound), loop, done] {
            bool again = true;
            while (again)
                again = output_->Write(sound, stop_) && loop && !stop_;
            output_->Close();
            // Cleared only after Close, so a thread that sees false finds the output closed.
            busy_ = false;
            std::lock_guard doneLock(done->mutex);
            done->flag = true;
            done->cv.notify_all();
        });
        if (!async) {
            // Not a join: another thread may take over worker_ meanwhile.
            lock.unlock();
            std::unique_lock doneLock(done->mutex);
            // The flag covers a worker that finished before the wait began, whose notification
            // would otherwise be missed.
            done->cv.wait(doneLock, [&] { return done->flag; });
        }
        return true;
    }

    void Stop()
    {
        std::lock_guard lock(mutex_);
        stopLocked();
    }

    void SetOutput(std::unique_ptr<WaveOutput> output)
    {
        std::lock_guard lock(mutex_);
        stopLocked();
        // The worker has been joined, so nothing uses the old output when it is destroyed here.
        output_ = std::move(output);
    }

private:
    struct Done {
        std::mutex mutex;
        std::condition_variable cv;
        bool flag = false;
    };

    // Call with mutex_ held: the output is created on first need.
    WaveOutput &output()
    {
        if (!output_)
            output_ = CreateWaveOutput();
        return *output_;
    }

    // Call with mutex_ held. A worker that ended by itself stays joinable, so it is collected here
    // too.
    void stopLocked()
    {
        stop_ = true;
        if (worker_.joinable())
            worker_.join();
    }

    std::mutex mutex_; // held for starting and stopping, never while a sound plays
    std::unique_ptr<WaveOutput> output_;
    std::thread worker_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> busy_{false};
};

WavePlayer &player()
{
    static WavePlayer instance;
    return instance;
}

// Resource names are not case-sensitive, as in an executable's resources.
QString resourcePath(const QString &type, const QString &name)
{
    if (name.isEmpty() || name.contains(u'/') || name.contains(u'\\'))
        return {};
    // Only the name is raised to capitals: type WAVE and name drago give :/WAVE/DRAGO.
    const QString path = QStringLiteral(":/%1/%2").arg(type, name.toUpper());
    return QFileInfo(path).isFile() ? path : QString();
}

std::optional<PcmSound> readWave(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return ParseWave(file.readAll());
}

} // namespace

std::optional<PcmSound> ParseWave(QByteArrayView file)
{
    if (file.size() < 12 || file.first(4) != "RIFF" || file.sliced(8, 4) != "WAVE")
        return std::nullopt;
    // Many writers get the sizes wrong; believe the bytes that are there.
    const qint64 end = std::min<qint64>(file.size(), 8 + qint64(readLe(file, 4, 4)));
    std::optional<PcmSound> format;
    std::optional<QByteArrayView> data;
    qint64 pos = 12;
    while (pos + 8 <= end) {
        const QByteArrayView id = file.sliced(pos, 4);
        const qint64 size = readLe(file, pos + 4, 4);
        const qint64 body = pos + 8;
        // A chunk that claims 1000 bytes with 400 left before the end counts as 400.
        const qint64 present = std::min(size, end - body);
        if (id == "fmt ") {
            if (present < 16 || readLe(file, body, 2) != 1) // PCM only
                return std::nullopt;
            PcmSound f;
            f.channels = int(readLe(file, body + 2, 2));
            f.samplesPerSecond = int(readLe(file, body + 4, 4));
            f.bitsPerSample = int(readLe(file, body + 14, 2));
            // The stated frame size must agree with the other fields: 16-bit stereo needs 2 * 2 =
            // 4.
            if (f.channels < 1 || f.samplesPerSecond < 1 || f.samplesPerSecond > 384000
                || (f.bitsPerSample != 8 && f.bitsPerSample != 16)
                || readLe(file, body + 12, 2) != quint32(f.BlockAlign()))
                return std::nullopt;
            format = f;
        } else if (id == "data") {
            data = file.sliced(body, present);
        }
        // Chunks start at even offsets, so a size of 5 moves on by 8 + 5 + 1 = 14. The claimed
        // size is used, which ends the loop after a cut-off chunk.
        pos = body + size + (size & 1);
    }
    if (!format || !data)
        return std::nullopt;
    // Drops an incomplete last frame: 1003 bytes of 4-byte frames become 1000. The samples are
    // copied because data only points into the caller's bytes.
    format->samples = data->first(data->size() - data->size() % format->BlockAlign()).toByteArray();
    return format;
}

TWave::TWave(QObject *owner)
    : QObject(owner), waveName_(new char[BufferSize]), resourceType_(new char[BufferSize])
{
    options_ = DefaultOptions;
    SetWaveName(QString());
    SetResourceType(QStringLiteral("WAVE"));
}

TWave::~TWave()
{
    resourceType_.reset();
    waveName_.reset();
}

void TWave::SetWhereWave(TWhereWave value)
{
    if (value != whereWave_)
        whereWave_ = value;
}

QString TWave::WaveName() const { return FromAnsi(waveName_.get()); }

void TWave::SetWaveName(const QString &value) { storeText(waveName_.get(), value); }

QString TWave::ResourceType() const { return FromAnsi(resourceType_.get()); }

void TWave::SetResourceType(const QString &value) { storeText(resourceType_.get(), value); }

bool TWave::Play()
{
    WavePlayer &out = player();
    if (!out.HasDevice())
        return false;

    // The default options, 11, are bits 0, 1 and 3: Sync, NoDefault and NoStop, so playFlags_
    // becomes 0x0012.
    playFlags_ = options_ & WaveOptionBit(woSync) ? WavePlayFlag::Sync : WavePlayFlag::Async;
    if (options_ & WaveOptionBit(woNoDefault))
        playFlags_ |= WavePlayFlag::NoDefault;
    if (options_ & WaveOptionBit(woLoop))
        playFlags_ |= WavePlayFlag::Loop;
    if (options_ & WaveOptionBit(woNoStop))
        playFlags_ |= WavePlayFlag::NoStop;

    QString path;
    if (whereWave_ == wwInFile) {
        path = WaveName();
    } else {
        // Always of type WAVE: the ResourceType property is only carried along.
        path = resourcePath(QStringLiteral("WAVE"), WaveName());
        if (path.isEmpty()) {
            QMessageBox box(QMessageBox::Critical, QStringLiteral("Error"),
                            QStringLiteral("WAVE resource not found!"), QMessageBox::Ok);
            box.exec();
            return false;
        }
    }
    std::optional<PcmSound> sound = readWave(path);
    // There is no default system sound to fall back on, with or without woNoDefault.
    if (!sound)
        return false;
    return out.Play(std::move(*sound), playFlags_);
}

void TWave::StopSound() { player().Stop(); }

void TWave::SetOutput(std::unique_ptr<WaveOutput> output) { player().SetOutput(std::move(output)); }
