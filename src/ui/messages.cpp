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

namespace {

/// Marks a failure with what was being done that the user did not start.
class Doing : public std::runtime_error {
public:
    explicit Doing(const QString& doing) : std::runtime_error("during"), doing_(doing) {}

    const QString& doing() const { return doing_; }

private:
    QString doing_;
};

struct Failure {
    QString text; ///< with no heading
    bool undecided = false;
    QString doing; ///< empty for what the user started
};

/// What a failure of `action` is to be told as; nothing when it ends well.
std::optional<Failure> failureOf(const Action& action)
{
    try {
        if (action)
            action();
        return {};
    } catch (const Doing& during) {
        std::optional<Failure> failure = failureOf([&] { std::rethrow_if_nested(during); });
        if (failure)
            failure->doing = during.doing();
        return failure;
    } catch (const dbf::Undecided& error) {
        const QString recording = QString::fromStdString(error.recording());
        return Failure{(recording.isEmpty()
                            ? "Impossible de savoir si le dernier enregistrement a abouti."
                            : "Impossible de savoir si cet enregistrement a abouti : " + recording + ".") +
                           "\n\n" + QString::fromUtf8(error.what()) +
                           "\n\nPour ne rien abîmer, le programme ne lit et n'écrit plus rien dans ce dossier. "
                           "Quittez-le et relancez-le : au redémarrage, il remet les tables en ordre, et vous verrez "
                           "alors si l'enregistrement y figure.",
                       true};
    } catch (const dbf::Error& error) {
        return Failure{QString::fromUtf8(error.what())};
    } catch (const std::bad_alloc&) {
        return Failure{"Mémoire insuffisante."};
    } catch (const TooLarge& error) {
        return Failure{QString::fromUtf8(error.what())};
    } catch (const std::exception& error) {
        return Failure{"Erreur inattendue : " + QString::fromUtf8(error.what())};
    }
}

} // namespace

void during(const QString& doing, const Action& action)
{
    try {
        action();
    } catch (const std::exception&) {
        std::throw_with_nested(Doing(doing));
    }
}

bool guarded(const Action& action)
{
    const std::optional<Failure> failure = failureOf(action);
    if (!failure)
        return true;
    QString heading = "L'opération n'a pas abouti.";
    if (!failure->doing.isEmpty())
        heading = failure->doing.left(1).toUpper() + failure->doing.mid(1) + " n'a pas abouti.";
    showMessage(QMessageBox::Critical, "Erreur", failure->undecided ? failure->text : heading + "\n\n" + failure->text,
                QMessageBox::Ok);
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

void afterRecording(const QString& recorded, const QString& undone, const Action& action)
{
    if (const std::optional<Failure> failure = failureOf(action))
        showMessage(QMessageBox::Warning, "Attention",
                    recorded.left(1).toUpper() + recorded.mid(1) + "\n\n" + undone + "\n\n" + failure->text,
                    QMessageBox::Ok);
}

} // namespace korvale
