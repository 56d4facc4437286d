// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#include "application.h"

#include "about.h"
#include "error_box.h"

#include <QLibraryInfo>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>

namespace orvaldi {

Application::Application(int &argc, char **argv) : QApplication(argc, argv)
{
    setApplicationName(QString::fromLatin1(about::ProductName));
    // No display name: Qt would append it to the title of every dialog.
    setApplicationVersion(QString::fromLatin1(about::FileVersion));
    setOrganizationName(QString::fromUtf8(about::CompanyName));
    // Ties the window to its launcher entry and icon on the desktop.
    setDesktopFileName(QStringLiteral("test.orvaldi.Orvaldi"));

    // Qt's own dialogs and menus speak Italian, like the rest of the program.
    auto *qtTexts = new QTranslator(this);
    if (qtTexts->load(QLocale(QLocale::Italian, QLocale::Italy), QStringLiteral("qtbase"),
                      QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(qtTexts);
}

bool Application::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ShowException(std::current_exception());
        return true;
    }
}

int Application::Finish(int code)
{
    // Qt 6.4's Wayland plug-in can deadlock as the application object stops
    // its event threads, one waiting for the other to read; with the windows
    // gone nothing is left that the system does not free with the process.
    if (platformName().startsWith(QLatin1String("wayland"))) {
        std::fflush(nullptr);
        std::_Exit(code);
    }
    return code;
}

} // namespace orvaldi
