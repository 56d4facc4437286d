// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#include "wave_output.h"

#include "alsa_library.h"

#include <algorithm>
#include <chrono>
#include <mutex>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

void quietAlsa(const char *, int, const char *, int, const char *, ...) {}

// ALSA reports every failed open on stderr; a machine without sound is normal here.
void silenceAlsa(const AlsaLibrary &alsa)
{
    static std::once_flag once;
    std::call_once(once, [&] { alsa.lib_error_set_handler(quietAlsa); });
}

// Non-blocking, so that a device or server that stops taking samples makes
// the writes wait in bounded steps instead of holding the player forever.
// Without the library there is no device, as on a machine without sound.
snd_pcm_t *openDefault()
{
    const AlsaLibrary *alsa = Alsa();
    if (!alsa)
        return nullptr;
    silenceAlsa(*alsa);
    snd_pcm_t *pcm = nullptr;
    if (alsa->pcm_open(&pcm, "default", SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0)
        return nullptr;
    return pcm;
}

class AlsaOutput final : public WaveOutput {
public:
    ~AlsaOutput() override { Close(); }

    bool HasDevice() override
    {
        snd_pcm_t *pcm = openDefault();
        if (!pcm)
            return false;
        Alsa()->pcm_close(pcm);
        return true;
    }

    bool Open(const PcmSound &format) override
    {
        Close();
        pcm_ = openDefault();
        if (!pcm_)
            return false;
        const snd_pcm_format_t sampleFormat =
            format.bitsPerSample == 8 ? SND_PCM_FORMAT_U8 : SND_PCM_FORMAT_S16_LE;
        // Room for a whole short sound: a sound server that starts the stream
        // late then has all of it, where a smaller buffer lost the beginning.
        const qint64 latencyMs = std::clamp<qint64>(format.Milliseconds() + 100, 100, 500);
        if (Alsa()->pcm_set_params(pcm_, sampleFormat, SND_PCM_ACCESS_RW_INTERLEAVED, unsigned(format.channels),
                               unsigned(format.samplesPerSecond), 1, unsigned(latencyMs * 1000)) < 0) {
            Close();
            return false;
        }
        return true;
    }

    bool Write(const PcmSound &sound, const std::atomic<bool> &stop) override
    {
        if (!pcm_ || (Alsa()->pcm_state(pcm_) != SND_PCM_STATE_PREPARED && Alsa()->pcm_prepare(pcm_) < 0))
            return false;
        const auto deadline = Clock::now() + std::chrono::milliseconds(sound.Milliseconds()) + 1s;
        const char *data = sound.samples.constData();
        snd_pcm_uframes_t left = snd_pcm_uframes_t(sound.Frames());
        while (left > 0) {
            if (stop || Clock::now() > deadline) {
                Alsa()->pcm_drop(pcm_);
                return false;
            }
            const snd_pcm_sframes_t n = Alsa()->pcm_writei(pcm_, data, left);
            if (n == -EAGAIN) {
                Alsa()->pcm_wait(pcm_, 10);
                continue;
            }
            if (n < 0) {
                if (Alsa()->pcm_recover(pcm_, int(n), 1) < 0) {
                    Alsa()->pcm_drop(pcm_);
                    return false;
                }
                continue;
            }
            data += n * sound.BlockAlign();
            left -= snd_pcm_uframes_t(n);
        }
        return drain(stop, deadline);
    }

    void Close() override
    {
        if (pcm_)
            Alsa()->pcm_close(pcm_);
        pcm_ = nullptr;
    }

private:
    // Waits for the device to play what it holds. The pulse plugin's drain
    // blocks even on a non-blocking handle, and it has hung for good (with
    // PULSE_LATENCY_MSEC set), so it runs on a thread of its own; when we
    // stop waiting, that thread keeps the handle and closes it once the
    // drain lets go.
    bool drain(const std::atomic<bool> &stop, Clock::time_point deadline)
    {
        enum : int { Draining, Drained, Abandoned };
        auto state = std::make_shared<std::atomic<int>>(Draining);
        snd_pcm_t *pcm = pcm_;
        std::thread drainer([pcm, state] {
            Alsa()->pcm_drain(pcm); // a hardware device only starts draining here
            while (Alsa()->pcm_state(pcm) == SND_PCM_STATE_DRAINING && *state == Draining)
                std::this_thread::sleep_for(2ms);
            int expected = Draining;
            if (!state->compare_exchange_strong(expected, Drained)) {
                Alsa()->pcm_drop(pcm);
                Alsa()->pcm_close(pcm);
            }
        });
        while (*state == Draining && !stop && Clock::now() < deadline)
            std::this_thread::sleep_for(2ms);
        int expected = Draining;
        if (state->compare_exchange_strong(expected, Abandoned)) {
            drainer.detach();
            pcm_ = nullptr;
            return false;
        }
        drainer.join();
        return true;
    }

    snd_pcm_t *pcm_ = nullptr;
};

} // namespace

std::unique_ptr<WaveOutput> CreateWaveOutput() { return std::make_unique<AlsaOutput>(); }
