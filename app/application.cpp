/*
 * Gives Qt the program's name, version and organisation, and wraps event delivery so that an
 * exception leaving a handler ends in the error box instead of unwinding through Qt's event loop.
 */
#include "application.h"

#include "about.h"
#include "error_box.h"

namespace orvaldi {

Application::Application(int &argc, char **argv) : QApplication(argc, argv)
{
    setApplicationName(QString::fromLatin1(about::ProductName));
    setApplicationDisplayName(QString::fromLatin1(about::ProductName));
    setApplicationVersion(QString::fromLatin1(about::FileVersion));
    setOrganizationName(QString::fromUtf8(about::CompanyName));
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

} // namespace orvaldi
