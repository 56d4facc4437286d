// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

// Plays the program's click through the real sound output, as the credits
// ticker does, and tells how it went:  played=<0|1> box=<0|1> ms=<elapsed>
// An optional argument names another resource.

#include "wave.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTimer>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TWave wave(nullptr);
    wave.SetWhereWave(wwInExe);
    wave.SetWaveName(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("SUONO"));

    // A box would wait for a user that is not there: note it and close it.
    bool box = false;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto *b = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            box = true;
            b->done(QMessageBox::Ok);
        }
    });
    closer.start(10);

    QElapsedTimer clock;
    clock.start();
    const bool played = wave.Play();
    const qint64 ms = clock.elapsed();
    std::printf("played=%d box=%d ms=%lld\n", int(played), int(box), static_cast<long long>(ms));
    return 0;
}
