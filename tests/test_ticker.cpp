// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#include "test_main.h"
#include "form_fixture.h"

#include "controls/tlabel.h"
#include "main_form.h"
#include "wave.h"
#include "wave_output.h"

#include <QTest>
#include <QTimer>

namespace {

// Counts the sounds that reach it; with no device, nothing ever does.
class CountingOutput final : public WaveOutput {
public:
    explicit CountingOutput(int *played, bool device = true) : played_(played), device_(device) {}
    bool HasDevice() override { return device_; }
    bool Open(const PcmSound &) override { return true; }
    bool Write(const PcmSound &, const std::atomic<bool> &) override
    {
        ++*played_;
        return true;
    }
    void Close() override {}

private:
    int *played_;
    bool device_;
};

bool clicks(QChar c) { return c != QLatin1Char(' ') && c != QLatin1Char('\r') && c != QLatin1Char('\n'); }

} // namespace

class TestTicker : public QObject {
    Q_OBJECT
    std::unique_ptr<TForm1> form;
    int played = 0;

    // One tick, with the invariant checked while the ticker runs.
    void tick()
    {
        form->Timer2Timer();
        if (form->Timer2->isActive())
            QCOMPARE(form->Label6->Caption() + form->Label7->Caption(), form->Label8->Caption());
    }

private slots:
    void init()
    {
        played = 0;
        TWave::SetOutput(std::make_unique<CountingOutput>(&played));
        form = MakeForm(0.5);
        form->Timer2->setInterval(60 * 60 * 1000); // the test ticks by hand
    }
    void cleanup()
    {
        form.reset();
        TWave::SetOutput(nullptr);
    }

    void silentRunTakesOneTickPerCharacterPlusOne()
    {
        const QString credits = form->Label8->Caption();
        form->SpeedButton3Click(); // opens the side panel: the ticker starts
        QVERIFY(form->Timer2->isActive());
        QCOMPARE(form->Label6->Caption(), QString());
        int ticks = 0;
        while (form->Timer2->isActive() && ticks < 10000) {
            tick();
            ++ticks;
            if (form->Timer2->isActive())
                QCOMPARE(form->TickerChar, credits.mid(ticks - 1, 1));
        }
        QCOMPARE(ticks, credits.size() + 1);
        QCOMPARE(form->Label6->Caption(), credits);
        QCOMPARE(form->Label7->Caption(), QString());
        QCOMPARE(form->TickerRest, QString());
        QCOMPARE(played, 0);
    }

    void soundClicksForPrintedCharactersOnly()
    {
        const QString credits = form->Label8->Caption();
        form->suono1->trigger();
        QVERIFY(form->suono1->isChecked());
        form->SpeedButton3Click();
        while (form->Timer2->isActive())
            tick();
        const auto expected = std::count_if(credits.begin(), credits.end(), clicks);
        QVERIFY(expected < credits.size()); // spaces and line breaks are silent
        QCOMPARE(played, int(expected));
    }

    // Without any sound output the clicks are skipped, so with the sound on
    // the run keeps the silent pace: the same ticks, and nothing written.
    void noSoundOutputKeepsSilentPace()
    {
        TWave::SetOutput(std::make_unique<CountingOutput>(&played, false));
        form->suono1->trigger();
        form->SpeedButton3Click();
        int ticks = 0;
        while (form->Timer2->isActive()) {
            tick();
            ++ticks;
        }
        QCOMPARE(ticks, form->Label8->Caption().size() + 1);
        QCOMPARE(played, 0);
    }

    void soundSwitchTakesEffectNextStep()
    {
        form->SpeedButton3Click();
        tick(); // "O", silent
        QCOMPARE(played, 0);
        form->suono1->trigger();
        tick(); // "r"
        QCOMPARE(played, 1);
        form->suono1->trigger();
        tick(); // "v", silent again
        QCOMPARE(played, 1);
    }

    void closingAndReopeningRestarts()
    {
        form->SpeedButton3Click();
        for (int i = 0; i < 12; ++i)
            tick();
        QCOMPARE(form->Label6->Caption().size(), 12);
        form->SpeedButton3Click(); // close: halted, nothing shown
        QVERIFY(!form->Timer2->isActive());
        QCOMPARE(form->Label6->Caption(), QString());
        form->SpeedButton3Click(); // open again: from the start
        QVERIFY(form->Timer2->isActive());
        QCOMPARE(form->Label6->Caption(), QString());
        QCOMPARE(form->Label7->Caption(), form->Label8->Caption());
        tick();
        QCOMPARE(form->Label6->Caption(), QStringLiteral("O"));
    }

    void allPanelsIconEndsRunWithWholeText()
    {
        form->SpeedButton3Click();
        for (int i = 0; i < 5; ++i)
            tick();
        form->iconsa3MouseUp(Qt::LeftButton, {}, 3, 3);
        QVERIFY(!form->Timer2->isActive());
        QCOMPARE(form->Label6->Caption(), form->Label8->Caption());
        QCOMPARE(form->PanelState, std::uint16_t(4));
    }

    // A panel trigger answered inside a step, while pending events are
    // handled, leaves the labels as that trigger set them.
    void triggerInsideStepLeavesConsistentLabels()
    {
        form->suono1->trigger();
        form->SpeedButton3Click();
        tick();
        tick();
        QTimer::singleShot(0, form.get(), [this] { form->SpeedButton3Click(); }); // closes the side panel
        const int before = played;
        form->Timer2Timer(); // moves "v", then answers the close
        QVERIFY(!form->Timer2->isActive());
        QCOMPARE(form->Label6->Caption(), QString());
        QCOMPARE(form->Label7->Caption(), form->Label8->Caption());
        QCOMPARE(form->PanelState, std::uint16_t(1));
        // The interrupted step still clicks for the character it moved.
        QCOMPARE(played, before + 1);
        QCOMPARE(form->TickerChar, QStringLiteral("v"));
    }

    // The real timer drives the same steps every 100 ms.
    void timerDrivesTheSteps()
    {
        form->Timer2->setInterval(100);
        form->SpeedButton3Click();
        QTRY_VERIFY_WITH_TIMEOUT(form->Label6->Caption().size() >= 3, 3000);
        QVERIFY(form->Label8->Caption().startsWith(form->Label6->Caption()));
    }
};

ORVALDI_TEST_MAIN(TestTicker)
#include "test_ticker.moc"
