// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#include "box_watcher.h"
#include "main_form.h"
#include "wave.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <chrono>
#include <future>
#include <mutex>
#include <thread>

#ifdef Q_OS_LINUX
#include <dlfcn.h>
#endif

using namespace std::chrono_literals;

namespace {

// What the fake device saw; shared, as the player owns the fake itself.
struct Device {
    // What HasDevice answers. The flags may change during a test while the player's own thread
    // reads them, so they are atomic.
    std::atomic<bool> present{true};
    // What Open answers; a refused Open still counts in `opens`.
    std::atomic<bool> accepts{true};
    std::atomic<bool> breaks{false}; // gives up on every sound at once
    std::atomic<int> holdWrites{0}; // this many Writes wait for `release` before playing
    std::atomic<bool> release{false};
    // A Write ends in one of three ways: played through (`finished`), cut off by the stop flag
    // (`stopped`), or given up through `breaks`, which shows in `writes` alone.
    std::atomic<int> opens{0}, writes{0}, finished{0}, stopped{0}, closes{0};
    std::atomic<bool> writing{false};
    // Taken to change `format` and `received`, which are not atomic.
    std::mutex mutex;
    QByteArray received; // every sample played, in order
    PcmSound format;

    // Returns a copy made under the lock, since a Write on another thread may be appending at that
    // moment.
    QByteArray Received()
    {
        std::lock_guard lock(mutex);
        return received;
    }
};

// Plays in real time, 10 ms per step, so a caller that waits for the end
// really waits.
class FakeOutput final : public WaveOutput {
public:
    // Sharing the Device keeps its counters readable by the test after the player has destroyed
    // this output.
    explicit FakeOutput(std::shared_ptr<Device> d) : d_(std::move(d)) {}
    bool HasDevice() override { return d_->present; }
    bool Open(const PcmSound &format) override
    {
        ++d_->opens;
        std::lock_guard lock(d_->mutex);
        d_->format = format;
        // Only the format is kept here; the samples are collected by Write, as they are played.
        d_->format.samples.clear();
        return d_->accepts;
    }
    // Returns true only when the whole sound went out. `stop` ends both the hold and the playing.
    bool Write(const PcmSound &sound, const std::atomic<bool> &stop) override
    {
        // Leaves before `writing` is set, so a broken device never looks busy and adds to neither
        // `finished` nor `stopped`.
        if (d_->breaks) {
            ++d_->writes;
            return false;
        }
        d_->writing = true;
        // Compares the count from before this call: with holdWrites at 1, the first Write sees 0 <
        // 1 and waits, the second sees 1 < 1 and plays straight away.
        const bool hold = d_->writes++ < d_->holdWrites;
        // Bounded, so that a faulty player fails the test instead of hanging it.
        for (int i = 0; hold && !d_->release && !stop && i < 1000; ++i)
            std::this_thread::sleep_for(5ms);
        // Bytes in 10 ms, in whole frames. The click has 11025 / 100 = 110 frames of one byte, so
        // its 1950 bytes take 18 steps, about 180 ms. The rate must be at least 100, or the step
        // would be 0 and the loop would not advance.
        const qsizetype step = qsizetype(sound.samplesPerSecond / 100) * sound.BlockAlign();
        for (qsizetype at = 0; at < sound.samples.size(); at += step) {
            // Checked before each step, so a stop is answered within about 10 ms. A Write stopped
            // while still held leaves here before it has added any sample; secondSound relies on
            // that.
            if (stop) {
                ++d_->stopped;
                d_->writing = false;
                return false;
            }
            {
                // The lock covers only the append and is released before the sleep, so Received()
                // is not kept waiting.
                std::lock_guard lock(d_->mutex);
                d_->received += sound.samples.mid(at, step);
            }
            std::this_thread::sleep_for(10ms);
        }
        ++d_->finished;
        d_->writing = false;
        return true;
    }
    void Close() override { ++d_->closes; }

private:
    std::shared_ptr<Device> d_;
};

QByteArray le16(quint16 v)
{
    QByteArray b(2, 0);
    qToLittleEndian(v, b.data());
    return b;
}

QByteArray le32(quint32 v)
{
    QByteArray b(4, 0);
    qToLittleEndian(v, b.data());
    return b;
}

// `id` must have at least four characters. The size field leaves out the pad byte that brings an
// odd body to an even length: "abc" is stored with size 3 but takes 8 + 4 = 12 bytes.
QByteArray chunk(const char *id, const QByteArray &body)
{
    QByteArray c = QByteArray(id, 4) + le32(quint32(body.size())) + body;
    if (body.size() % 2)
        c += '\0';
    return c;
}

// A negative `align` means the block align is derived, for example 2 channels * 16 bits / 8 = 4.
// Passing one makes a header that contradicts itself, for the parser to refuse.
QByteArray fmtChunk(quint16 tag, quint16 channels, quint32 rate, quint16 bits, int align = -1)
{
    const quint16 blockAlign = align < 0 ? quint16(channels * bits / 8) : quint16(align);
    return chunk("fmt ", le16(tag) + le16(channels) + le32(rate) + le32(rate * blockAlign) + le16(blockAlign)
                             + le16(bits));
}

// The RIFF size counts everything after itself: the four bytes of "WAVE" plus the chunks.
QByteArray riff(const QByteArray &chunks) { return "RIFF" + le32(quint32(4 + chunks.size())) + "WAVE" + chunks; }

// Gives an empty array if the resource cannot be opened, so the comparisons fail on size or
// content.
QByteArray resourceBytes()
{
    QFile f(QStringLiteral(":/WAVE/SUONO"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The samples start after 12 bytes of RIFF header, 24 of format chunk and 8 of data chunk header,
// 44 in all. They end at 44 + 1950 = 1994, where the LIST chunk begins.
QByteArray clickSamples() { return resourceBytes().mid(44, 1950); }

// Lacks woSync, so Play does not wait for the end, and lacks woNoStop, so it replaces a sound
// already playing.
constexpr TWaveOptions Async = WaveOptionBit(woNoDefault);

} // namespace

// Every test gets a fresh Device behind a FakeOutput, so counts start from zero. Qt runs the slots
// in the order they are declared, which the library loading test depends on, and a slot ending in
// `_data` supplies the rows for the test of the same name.
class TestWave : public QObject {
    Q_OBJECT
    std::shared_ptr<Device> device;

    // The owner is whatever the test's form would be; here nothing.
    std::unique_ptr<TWave> click(TWaveOptions options = TWave::DefaultOptions)
    {
        auto w = std::make_unique<TWave>(nullptr);
        w->SetWhereWave(wwInExe);
        w->SetWaveName(QStringLiteral("SUONO"));
        w->SetOptions(options);
        return w;
    }

private slots:
#ifdef Q_OS_LINUX
    // Runs first, before any test plays. The window is built and its wave
    // component set up without the sound library; asking for a device
    // loads it.
    void soundLibraryLoadsWithTheFirstSound()
    {
        // RTLD_NOLOAD returns a handle only if the library is already in the process and never
        // loads it, so asking does not change the answer. A handle obtained this way adds a
        // reference, which dlclose gives back.
        const auto loaded = [] {
            void *library = dlopen("libasound.so.2", RTLD_NOW | RTLD_NOLOAD);
            if (library)
                dlclose(library);
            return library != nullptr;
        };
        // init has already installed the fake, which has to go for this test.
        TWave::SetOutput(nullptr);
        {
            TForm1 form;
            QVERIFY(form.Wave1);
        }
        QVERIFY(!loaded());
        // Creating the output must not load the library either; only the question about a device
        // may.
        auto output = CreateWaveOutput();
        QVERIFY(!loaded());
        // The answer is ignored, so the test does not depend on the machine having a sound device.
        output->HasDevice();
        QVERIFY(loaded());
    }
#endif

    void init()
    {
        device = std::make_shared<Device>();
        TWave::SetOutput(std::make_unique<FakeOutput>(device));
    }
    void cleanup() { TWave::SetOutput(nullptr); }

    // Defaults first, then the round trip of each setter and the length limit.
    void properties()
    {
        TWave w(nullptr);
        QCOMPARE(w.WhereWave(), wwInFile);
        QCOMPARE(w.WaveName(), QString());
        QCOMPARE(w.ResourceType(), QStringLiteral("WAVE"));
        QCOMPARE(w.Options(), TWaveOptions(11));
        w.SetWhereWave(wwInFile);
        QCOMPARE(w.WhereWave(), wwInFile);
        w.SetWhereWave(wwInExe);
        QCOMPARE(w.WhereWave(), wwInExe);

        // Cut at the buffer's 255 bytes, counted in Windows-1252.
        w.SetWaveName(QString(300, u'a'));
        QCOMPARE(w.WaveName(), QString(255, u'a'));
        // The letter takes one byte in Windows-1252 but two in UTF-8, so 255 of them fit only if
        // the limit is counted in the former.
        w.SetResourceType(QString(256, u'è'));
        QCOMPARE(w.ResourceType(), QString(255, u'è'));
        // Exactly 255 characters must pass uncut.
        w.SetWaveName(QString(255, u'b'));
        QCOMPARE(w.WaveName(), QString(255, u'b'));
    }

    // The flags start at 0x01, which woSync takes away; woNoDefault adds 0x02, woLoop 0x08 and
    // woNoStop 0x10. So "all" is 0x02 + 0x08 + 0x10 = 0x1A, and the default, 0x12, is the same
    // without the loop.
    void playFlags_data()
    {
        QTest::addColumn<int>("options");
        QTest::addColumn<int>("flags");
        QTest::newRow("default") << int(TWave::DefaultOptions) << 0x12;
        QTest::newRow("none") << 0 << 0x01;
        QTest::newRow("woSync") << int(WaveOptionBit(woSync)) << 0x00;
        QTest::newRow("woNoDefault") << int(WaveOptionBit(woNoDefault)) << 0x03;
        QTest::newRow("woLoop") << int(WaveOptionBit(woLoop)) << 0x09;
        QTest::newRow("woNoStop") << int(WaveOptionBit(woNoStop)) << 0x11;
        QTest::newRow("all") << 15 << 0x1A;
    }
    void playFlags()
    {
        QFETCH(int, options);
        QFETCH(int, flags);
        TWave w(nullptr);
        // The file does not exist, so Play fails, yet the flags must have been worked out by then.
        w.SetWaveName(QStringLiteral("/nonexistent/x.wav"));
        w.SetOptions(TWaveOptions(options));
        QVERIFY(!w.Play());
        QCOMPARE(int(w.PlayFlags()), flags);
    }

    void noDeviceFailsSilently()
    {
        device->present = false;
        auto w = click(Async);
        w->SetWaveName(QStringLiteral("MANCANTE")); // would otherwise bring up the box
        SeenBox box;
        BoxWatcher watcher(&box);
        QVERIFY(!w->Play());
        QVERIFY(!box.seen);
        QCOMPARE(device->opens.load(), 0);
        QCOMPARE(int(w->PlayFlags()), 0); // worked out only once there is a device
    }

    void deviceRefusesSound()
    {
        device->accepts = false;
        // A refused Open makes Play fail, and Write must not follow.
        QVERIFY(!click()->Play());
        QCOMPARE(device->writes.load(), 0);
    }

    void clickResource()
    {
        const QByteArray wav = resourceBytes();
        // The whole file is the 8 bytes of RIFF header plus the 2082 announced in it. The LIST
        // chunk ends at the same place: 1994 + 8 + 88 = 2090.
        QCOMPARE(wav.size(), 2090);
        const auto u16 = [&](int at) { return qFromLittleEndian<quint16>(wav.constData() + at); };
        const auto u32 = [&](int at) { return qFromLittleEndian<quint32>(wav.constData() + at); };
        QCOMPARE(wav.first(4), QByteArray("RIFF"));
        QCOMPARE(u32(4), 2082u);
        QCOMPARE(wav.mid(8, 8), QByteArray("WAVEfmt "));
        QCOMPARE(u32(16), 16u);
        QCOMPARE(u16(20), 1); // PCM
        QCOMPARE(u16(22), 1);
        QCOMPARE(u32(24), 11025u);
        QCOMPARE(u32(28), 11025u);
        QCOMPARE(u16(32), 1);
        QCOMPARE(u16(34), 8);
        QCOMPARE(wav.mid(36, 4), QByteArray("data"));
        QCOMPARE(u32(40), 1950u);
        QCOMPARE(wav.mid(1994, 4), QByteArray("LIST"));
        QCOMPARE(u32(1998), 88u);
        QCOMPARE(wav.mid(2002, 4), QByteArray("INFO"));

        // What makes it a click: quiet start, a full-scale strike near 25 ms, a quiet end.
        const QByteArray s = clickSamples();
        // 8-bit samples are unsigned with silence at 128, so the level is the distance from 128,
        // whichever way the wave swings.
        const auto level = [&](int i) { return std::abs(int(quint8(s[i])) - 128); };
        for (int i = 0; i < 100; ++i)
            QCOMPARE(level(i), 0);
        // Holds an index, not a level; among equal peaks the earliest wins.
        int loudest = 0;
        for (int i = 0; i < s.size(); ++i)
            if (level(i) > level(loudest))
                loudest = i;
        // In samples the bounds are 220 and 330, both excluded.
        QVERIFY2(loudest > 11025 * 20 / 1000 && loudest < 11025 * 30 / 1000, qPrintable(QString::number(loudest)));
        QVERIFY(level(loudest) >= 127);
        for (int i = s.size() - 100; i < s.size(); ++i)
            QVERIFY(level(i) <= 2);
        // A second, weaker strike near 100 ms rises out of the first one's decay.
        const auto loudestIn = [&](int fromMs, int toMs) {
            // Times become sample indices by integer division: 85 to 115 ms is 937 up to 1267, the
            // end excluded.
            int best = 0;
            for (int i = 11025 * fromMs / 1000; i < 11025 * toMs / 1000; ++i)
                best = std::max(best, level(i));
            return best;
        };
        // The peak must be more than twice the level just before it, which a plain decay could not
        // give.
        QVERIFY(loudestIn(85, 115) > 2 * loudestIn(65, 80));
        QVERIFY(loudestIn(85, 115) < level(loudest));
    }

    // The resource name is looked up in :/WAVE whatever ResourceType says.
    void resourceLookup_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("found");
        QTest::newRow("SUONO") << "SUONO" << "WAVE" << true;
        QTest::newRow("any case") << "Suono" << "WAVE" << true;
        QTest::newRow("other type") << "SUONO" << "RCDATA" << true;
        QTest::newRow("empty type") << "SUONO" << "" << true;
        QTest::newRow("missing") << "MANCANTE" << "WAVE" << false;
        QTest::newRow("missing, other type") << "MANCANTE" << "MANCANTE" << false;
        QTest::newRow("empty name") << "" << "WAVE" << false;
        // Joined to the folder as it stands, this path would lead back to the click itself, so the
        // name has to be refused as a name.
        QTest::newRow("a path, not a name") << "../WAVE/SUONO" << "WAVE" << false;
    }
    void resourceLookup()
    {
        QFETCH(QString, name);
        QFETCH(QString, type);
        QFETCH(bool, found);
        auto w = click();
        w->SetWaveName(name);
        w->SetResourceType(type);
        // Nothing is remembered: every call looks again.
        for (int call = 0; call < 2; ++call) {
            // A new record for each call, so that a box seen in the first cannot pass for one in
            // the second.
            SeenBox box;
            BoxWatcher watcher(&box);
            QCOMPARE(w->Play(), found);
            QCOMPARE(box.seen, !found);
            if (!found) {
                QCOMPARE(box.text, QStringLiteral("WAVE resource not found!"));
                QCOMPARE(box.title, QStringLiteral("Error"));
                QCOMPARE(box.icon, QMessageBox::Critical);
                QCOMPARE(box.buttons.size(), 1);
            }
        }
        // A missing resource must be noticed before the device is opened.
        QCOMPARE(device->opens.load(), found ? 2 : 0);
        QCOMPARE(device->Received(), found ? clickSamples().repeated(2) : QByteArray());
    }

    void syncWaitsForTheEnd()
    {
        QVERIFY(click()->Play());
        // By the time Play returns, the whole click has gone out.
        QCOMPARE(device->finished.load(), 1);
        QCOMPARE(device->Received(), clickSamples());
        QCOMPARE(device->format.channels, 1);
        QCOMPARE(device->format.samplesPerSecond, 11025);
        QCOMPARE(device->format.bitsPerSample, 8);
        // Compared without polling: a synchronous Play returns only after the device has been
        // closed.
        QCOMPARE(device->closes.load(), 1);
    }

    void asyncReturnsAtOnce()
    {
        // Holding the first Write before its first sample keeps `finished` at 0 however slowly the
        // test thread gets to its check.
        device->holdWrites = 1;
        // The temporary component is destroyed at the end of this statement, so the sound must go
        // on without it.
        QVERIFY(click(Async)->Play());
        QCOMPARE(device->finished.load(), 0);
        QTRY_VERIFY(device->writing);
        device->release = true;
        QTRY_COMPARE(device->finished.load(), 1);
        // Close follows the end of Write on the player's thread, so it may come a little later and
        // is polled for.
        QTRY_COMPARE(device->closes.load(), 1);
        QCOMPARE(device->Received(), clickSamples());
    }

    // A second sound while the first still plays.
    void secondSound_data()
    {
        QTest::addColumn<int>("options");
        // Also the result expected from the second Play: without woNoStop it takes over and
        // succeeds, with it the call fails and the first sound goes on.
        QTest::addColumn<bool>("replaces");
        QTest::newRow("async, woNoStop") << int(Async | WaveOptionBit(woNoStop)) << false;
        QTest::newRow("sync, woNoStop (default)") << int(TWave::DefaultOptions) << false;
        QTest::newRow("async") << int(Async) << true;
        QTest::newRow("sync") << int(WaveOptionBit(woSync)) << true;
    }
    void secondSound()
    {
        QFETCH(int, options);
        QFETCH(bool, replaces);
        device->holdWrites = 1;
        QVERIFY(click(Async)->Play());
        // The first sound must be inside Write before the second starts; stopped any earlier, it
        // would not count in `stopped`.
        QTRY_VERIFY(device->writing);
        QCOMPARE(click(TWaveOptions(options))->Play(), replaces);
        if (replaces) {
            // No polling, even in the asynchronous row: the first sound must already have ended
            // when the second Play returns.
            QCOMPARE(device->stopped.load(), 1);
            QCOMPARE(device->opens.load(), 2);
            QTRY_COMPARE(device->finished.load(), 1);
            // One click only, from the second sound, as the first was stopped while held.
            QCOMPARE(device->Received(), clickSamples());
        } else {
            QCOMPARE(device->opens.load(), 1);
            QCOMPARE(device->stopped.load(), 0);
            device->release = true;
            QTRY_COMPARE(device->finished.load(), 1);
        }
        // Each Open must be matched by a Close, whichever sound won.
        QTRY_COMPARE(device->closes.load(), device->opens.load());
    }

    void loopUntilStopped()
    {
        QVERIFY(click(Async | WaveOptionBit(woLoop))->Play());
        // Each pass of the loop is a Write of its own, while `opens` below shows that they share a
        // single Open.
        QTRY_VERIFY(device->writes >= 3);
        TWave::StopSound();
        // StopSound must return only after the device has been closed, hence no polling.
        QCOMPARE(device->closes.load(), 1);
        QCOMPARE(device->opens.load(), 1);
        const int writes = device->writes;
        // Gives a stray pass time to show itself before the count is compared again.
        QTest::qWait(50);
        QCOMPARE(device->writes.load(), writes);
    }

    // A device that gives up must not leave the loop spinning.
    void loopEndsWhenDeviceGivesUp()
    {
        device->breaks = true;
        QVERIFY(click(Async | WaveOptionBit(woLoop))->Play());
        QTRY_COMPARE(device->closes.load(), 1);
        QCOMPARE(device->writes.load(), 1);
    }

    // A caller waiting for the end gets one pass, not a sound without end.
    void syncLoopPlaysOnce()
    {
        // Should it loop anyway, end it after a while so the test fails rather than hangs.
        std::promise<void> returned;
        // Setting the promise wakes the guard at once, so a normal run does not last the full 2 s,
        // which is far longer than one click of about 180 ms.
        std::thread guard([done = returned.get_future()] {
            if (done.wait_for(2s) == std::future_status::timeout)
                TWave::StopSound();
        });
        // Kept in a variable and verified after the join: a failing QVERIFY returns from the
        // function, and destroying a thread that is not joined ends the program.
        const bool played = click(WaveOptionBit(woSync) | WaveOptionBit(woLoop))->Play();
        returned.set_value();
        guard.join();
        QVERIFY(played);
        QCOMPARE(device->writes.load(), 1);
        QCOMPARE(device->finished.load(), 1);
    }

    void fromFile_data()
    {
        QTest::addColumn<QString>("file"); // in a fresh folder
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("plays");
        QTest::newRow("click") << "click.wav" << resourceBytes() << true;
        // An empty name means that no file is written, and the path points at one that does not
        // exist.
        QTest::newRow("no such file") << "" << QByteArray() << false;
        QTest::newRow("not a wave") << "notes.wav" << QByteArray("just some text\n") << false;
        QTest::newRow("empty") << "empty.wav" << QByteArray() << false;
    }
    void fromFile()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, content);
        QFETCH(bool, plays);
        QTemporaryDir dir;
        QString path = dir.filePath(file.isEmpty() ? QStringLiteral("missing.wav") : file);
        if (!file.isEmpty()) {
            // The file closes at the end of this block, so its content is on disk before Play
            // reads it.
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        // WhereWave is left at its default, wwInFile.
        TWave w(nullptr);
        w.SetWaveName(path);
        SeenBox box;
        BoxWatcher watcher(&box);
        QCOMPARE(w.Play(), plays);
        // Failing files stay silent; the box belongs to missing resources.
        QVERIFY(!box.seen);
        QCOMPARE(device->Received(), plays ? clickSamples() : QByteArray());
    }

    void parse_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("channels"); // 0: not accepted
        QTest::addColumn<int>("bits");
        QTest::addColumn<QByteArray>("samples");
        const QByteArray pcm8("\x80\x90\x70\x80", 4);
        // Two stereo frames of four bytes. The length is given because the literal contains zero
        // bytes, at which it would otherwise end.
        const QByteArray pcm16("\x01\x00\xff\x7f\x00\x80\x02\x00", 8);
        QTest::newRow("8-bit mono") << riff(fmtChunk(1, 1, 8000, 8) + chunk("data", pcm8)) << 1 << 8 << pcm8;
        QTest::newRow("16-bit stereo") << riff(fmtChunk(1, 2, 44100, 16) + chunk("data", pcm16)) << 2 << 16 << pcm16;
        QTest::newRow("odd chunk before data")
            << riff(fmtChunk(1, 1, 8000, 8) + chunk("junk", "abc") + chunk("data", pcm8)) << 1 << 8 << pcm8;
        // The pad byte must not turn up among the samples: three go in and three come out.
        QTest::newRow("odd data, padded") << riff(fmtChunk(1, 1, 8000, 8) + chunk("data", "\x81\x82\x83"))
                                          << 1 << 8 << QByteArray("\x81\x82\x83");
        QTest::newRow("data before fmt") << riff(chunk("data", pcm8) + fmtChunk(1, 1, 8000, 8)) << 1 << 8 << pcm8;
        QTest::newRow("LIST after data")
            << riff(fmtChunk(1, 1, 8000, 8) + chunk("data", pcm8) + chunk("LIST", QByteArray("INFOINAM\x02\0\0\0x\0", 14))) << 1 << 8
            << pcm8;
        QByteArray cut = riff(fmtChunk(1, 2, 44100, 16) + chunk("data", pcm16));
        // The data chunk still announces 8 bytes but only 5 are left, which make one whole frame
        // of 4; the odd byte is dropped.
        cut.chop(3); // the last frame is incomplete
        QTest::newRow("data cut short") << cut << 2 << 16 << pcm16.first(4);
        // The size is close to the 32-bit limit, so a position added up in 32 bits would wrap
        // round to a place inside the file.
        QByteArray huge = riff(fmtChunk(1, 1, 8000, 8) + "junk" + le32(0xFFFFFFF0u) + chunk("data", pcm8));
        QTest::newRow("chunk larger than the file") << huge << 0 << 0 << QByteArray();
        QTest::newRow("float") << riff(fmtChunk(3, 1, 8000, 32) + chunk("data", pcm8)) << 0 << 0 << QByteArray();
        QTest::newRow("24-bit") << riff(fmtChunk(1, 1, 8000, 24) + chunk("data", pcm8)) << 0 << 0 << QByteArray();
        // Two channels of 16 bits need 4 bytes a frame, but the header says 2.
        QTest::newRow("wrong block align") << riff(fmtChunk(1, 2, 8000, 16, 2) + chunk("data", pcm8)) << 0 << 0
                                           << QByteArray();
        QTest::newRow("no channels") << riff(fmtChunk(1, 0, 8000, 8) + chunk("data", pcm8)) << 0 << 0 << QByteArray();
        QTest::newRow("short fmt") << riff(chunk("fmt ", le16(1) + le16(1)) + chunk("data", pcm8)) << 0 << 0
                                   << QByteArray();
        QTest::newRow("no data") << riff(fmtChunk(1, 1, 8000, 8)) << 0 << 0 << QByteArray();
        QTest::newRow("no fmt") << riff(chunk("data", pcm8)) << 0 << 0 << QByteArray();
        QByteArray rifx = riff(fmtChunk(1, 1, 8000, 8) + chunk("data", pcm8));
        // Only the signature changes; the sizes stay little-endian, so the refusal must come from
        // the signature.
        rifx[3] = 'X';
        QTest::newRow("big-endian RIFX") << rifx << 0 << 0 << QByteArray();
        QTest::newRow("header only") << QByteArray("RIFF\4\0\0\0WAVE", 12) << 0 << 0 << QByteArray();
    }
    void parse()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, channels);
        QFETCH(int, bits);
        QFETCH(QByteArray, samples);
        const std::optional<PcmSound> sound = ParseWave(file);
        // A channel count of 0 in the row stands for a file that must be refused.
        QCOMPARE(sound.has_value(), channels > 0);
        if (sound) {
            QCOMPARE(sound->channels, channels);
            QCOMPARE(sound->bitsPerSample, bits);
            QCOMPARE(sound->samples, samples);
        }
    }
};

// This variant creates the application object that the form and the message boxes need.
QTEST_MAIN(TestWave)
#include "test_wave.moc"
