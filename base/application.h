// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#pragma once

#include <QApplication>

namespace orvaldi {

// The application object: title, version details, and the last line of
// defence that turns an exception escaping an event into the error box.
class Application : public QApplication {
    Q_OBJECT
public:
    Application(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;

    // Called once the windows are gone: returns the exit code, or, on
    // Wayland, ends the process with it before the application object goes.
    int Finish(int code);
};

} // namespace orvaldi
