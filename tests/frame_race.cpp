// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

// Windows that repaint without a pause, each hidden and shown again at
// random, so that windows keep hiding while the compositor answers their
// frames: the way Qt 6.4's Wayland plug-in frees a frame callback twice.
// Without the program's wait for those frames (--no-wait) it aborts within
// seconds in about half the runs. Runs SECONDS, then prints
//   waited=<0|1> hides=<count>
// and exits 0, unless the plug-in took it down first. With the plug-in that
// needs it, a wait that cannot be set up is a failure of its own (exit 2).

#include "wayland_frames.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QRandomGenerator>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

class Busy : public QWidget {
public:
    Busy() : QWidget(nullptr, Qt::Window) { resize(120, 90); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter(this).fillRect(rect(), QColor::fromHsv(hue_, 160, 200));
        hue_ = (hue_ + 7) % 360;
        update();
    }

private:
    int hue_ = 0;
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int seconds = args.value(1).toInt();
    const bool wait = !args.contains(QStringLiteral("--no-wait"));
    const bool waited = wait && orvaldi::WaitForFramesBeforeHiding();
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
    if (wait && !waited) {
        std::fprintf(stderr, "no wait for frames with the Wayland plug-in of Qt %s\n", qVersion());
        return 2;
    }
#endif
    QRandomGenerator *random = QRandomGenerator::global();

    std::vector<std::unique_ptr<Busy>> windows;
    int hides = 0;
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < 16; ++i) {
        auto &window = windows.emplace_back(std::make_unique<Busy>());
        window->move(130 * (i % 8), 100 * (i / 8));
        auto *turn = new QTimer(window.get());
        turn->setSingleShot(true);
        QObject::connect(turn, &QTimer::timeout, window.get(), [&, w = window.get(), turn] {
            if (clock.elapsed() > seconds * 1000) {
                app.quit();
                return;
            }
            if (w->isVisible()) {
                w->hide();
                ++hides;
            } else {
                w->show();
            }
            turn->start(random->bounded(1, 40));
        });
        window->show();
        turn->start(200);
    }
    app.exec();
    std::printf("waited=%d hides=%d\n", waited ? 1 : 0, hides);
    return 0;
}
