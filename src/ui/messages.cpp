#include "ui/messages.h"

#include <QMessageBox>

namespace korvale {
namespace {

int showMessage(QMessageBox::Icon icon, const QString& title, const QString& text, QMessageBox::StandardButtons buttons)
{
    QMessageBox message(icon, title, text, buttons);
    message.setTextFormat(Qt::PlainText);
    message.setDefaultButton(buttons & QMessageBox::No ? QMessageBox::No : QMessageBox::Ok);
    return showModal(message);
}

} // namespace

void tell(const QString& title, const QString& text)
{
    showMessage(QMessageBox::NoIcon, title, text, QMessageBox::Ok);
}

bool ask(const QString& title, const QString& text)
{
    if (showMessage(QMessageBox::Information, title, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes)
        return true;
    // What was answered Non is not accepted, as if it had been refused.
    noteRefusal();
    return false;
}

bool guarded(const Action& action)
{
    QString failure;
    try {
        if (action)
            action();
        return true;
    } catch (const dbf::Error& error) {
        failure = QString::fromUtf8(error.what());
    } catch (const std::bad_alloc&) {
        failure = "Mémoire insuffisante.";
    } catch (const std::exception& error) {
        failure = "Erreur inattendue : " + QString::fromUtf8(error.what());
    }
    showMessage(QMessageBox::Critical, "Erreur", "L'opération n'a pas abouti.\n\n" + failure, QMessageBox::Ok);
    return false;
}

} // namespace korvale
