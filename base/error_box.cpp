// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Gli autori di Orvaldi

#include "error_box.h"

#include <QApplication>
#include <QMessageBox>

namespace orvaldi {

QString WithFullStop(const QString &message)
{
    // Letters, digits and '?' sort after '.', so "Errore" becomes "Errore."; a closing '.', '!' or
    // ')' does not, and the message stays as it is.
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

void ShowErrorBox(const QString &message)
{
    QMessageBox box(QMessageBox::Critical, QGuiApplication::applicationDisplayName(),
                    WithFullStop(message), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setObjectName(QStringLiteral("ErrorBox"));
    box.exec();
}

void ShowException(std::exception_ptr error)
{
    try {
        // Rethrowing is how the stored exception gets its type back; error must not be null.
        // UserError is caught before its base std::exception, so its QString is shown without a
        // trip through what().
        std::rethrow_exception(error);
    } catch (const UserError &e) {
        ShowErrorBox(e.message());
    } catch (const std::exception &e) {
        ShowErrorBox(QString::fromUtf8(e.what()));
    } catch (...) {
        ShowErrorBox(QStringLiteral("Errore sconosciuto"));
    }
}

} // namespace orvaldi
