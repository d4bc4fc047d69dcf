#include "ui/messages.h"

#include <QMessageBox>
#include <QProgressDialog>
#include <QTimer>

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

bool waitWhileHeld(const std::function<bool()>& tryAgain)
{
    QProgressDialog waiting("Un autre programme Korvale enregistre dans ce dossier de données.\nL'opération reprendra "
                            "dès qu'il aura terminé.",
                            "Abandonner", 0, 0);
    waiting.setObjectName("attente");
    waiting.setWindowTitle("Attente");
    waiting.setAutoReset(false);
    waiting.setAutoClose(false);
    waiting.setMinimumDuration(0);
    std::exception_ptr failure;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &waiting, [&] {
        try {
            if (tryAgain())
                waiting.accept();
        } catch (...) {
            failure = std::current_exception();
            waiting.reject();
        }
    });
    QObject::connect(&waiting, &QProgressDialog::canceled, &waiting, &QDialog::reject);
    poll.start(100);
    const bool taken = showModal(waiting) == QDialog::Accepted;
    if (failure)
        std::rethrow_exception(failure);
    return taken;
}

} // namespace korvale
