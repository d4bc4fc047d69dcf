/*
 * Runs actions and turns what they throw into messages for the user. `failureOf` does the
 * translating for `guarded`, `guardedOnce` and `afterRecording`, which differ in how they
 * introduce the failure and whether they show it again. `during` wraps an exception in a `Doing`
 * with the original nested inside, and `failureOf` unwraps it to recover both the context and the
 * cause. `waitWhileHeld` stands apart: it polls under a modal dialog and lets a failure through to
 * its caller.
 */
#include "ui/messages.h"

#include <QMessageBox>
#include <QProgressDialog>
#include <QTimer>

namespace korvale {
namespace {

int showMessage(QMessageBox::Icon icon, const QString& title, const QString& text, QMessageBox::StandardButtons buttons)
{
    QMessageBox message(icon, title, text, buttons);
    // Without this Qt may take a text holding tags for rich text, and a name or an error would not
    // show as written.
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
    // Only Yes passes; any other result goes on to the refusal.
    if (showMessage(QMessageBox::Information, title, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes)
        return true;
    // What was answered Non is not accepted, as if it had been refused.
    noteRefusal();
    return false;
}

namespace {

/// Marks a failure with what was being done, which the user did not start.
class Doing : public std::runtime_error {
public:
    // The text "during" is never shown: `failureOf` reads `doing()` and the nested exception
    // instead.
    explicit Doing(const QString& doing) : std::runtime_error("during"), doing_(doing) {}

    const QString& doing() const { return doing_; }

private:
    QString doing_;
};

/// What a failure of `action` is to be told as, with no heading; nothing when it ends well. `doing` is set for a
/// failure of what the user did not start.
std::optional<QString> failureOf(const Action& action, bool& undecided, QString& doing)
{
    // Handlers are tried in order, so `std::exception` must stay last: it would also take `Doing`
    // and `std::bad_alloc`. An empty action counts as a success.
    try {
        if (action)
            action();
        return {};
    } catch (const Doing& during) {
        doing = during.doing();
        // Throwing the cause again inside a second call passes it through the same handlers. When
        // one `during` runs within another, the inner one overwrites `doing`, so the message names
        // the closest task.
        return failureOf([&] { std::rethrow_if_nested(during); }, undecided, doing);
    } catch (const dbf::Undecided& error) {
        // Tells `guardedIf` to drop its heading, which would say that the operation failed when
        // its outcome is unknown.
        undecided = true;
        const QString recording = QString::fromStdString(error.recording());
        return (recording.isEmpty() ? "Impossible de savoir si le dernier enregistrement a abouti."
                                    : "Impossible de savoir si cet enregistrement a abouti : " + recording + ".") +
               "\n\n" + QString::fromUtf8(error.what()) +
               "\n\nPour ne rien abîmer, le programme ne lit et n'écrit plus rien dans ce dossier. Quittez-le et "
               "relancez-le : au redémarrage, il remet les tables en ordre, et vous verrez alors si l'enregistrement "
               "y figure.";
    } catch (const dbf::Error& error) {
        return QString::fromUtf8(error.what());
    } catch (const std::bad_alloc&) {
        return "Mémoire insuffisante.";
    } catch (const TooLarge& error) {
        return QString::fromUtf8(error.what());
    } catch (const std::exception& error) {
        return "Erreur inattendue : " + QString::fromUtf8(error.what());
    }
}

} // namespace

void during(const QString& doing, const Action& action)
{
    try {
        action();
    } catch (const std::exception&) {
        // This must stay inside the handler, since it is the exception being handled that gets
        // nested.
        std::throw_with_nested(Doing(doing));
    }
}

namespace {

/// Shows a failure of `action`, unless `isNew` says that it has been told already.
bool guardedIf(const Action& action, const std::function<bool(const QString&)>& isNew)
{
    bool undecided = false;
    QString doing;
    const std::optional<QString> failure = failureOf(action, undecided, doing);
    if (!failure)
        return true;
    // "la lecture de la liste" becomes "La lecture de la liste n'a pas abouti."
    const QString heading =
        doing.isEmpty() ? "L'opération n'a pas abouti." : doing.left(1).toUpper() + doing.mid(1) + " n'a pas abouti.";
    if (isNew(*failure))
        showMessage(QMessageBox::Critical, "Erreur", undecided ? *failure : heading + "\n\n" + *failure,
                    QMessageBox::Ok);
    // A failure that was told before still answers false, though nothing is shown.
    return false;
}

} // namespace

bool guarded(const Action& action)
{
    return guardedIf(action, [](const QString&) { return true; });
}

bool guardedOnce(QWidget* window, const Action& action)
{
    // What the window has told goes with it.
    static constexpr const char* told = "korvale-told";
    // Failures are compared by their text without the heading, so one disk error met during two
    // different tasks is told once.
    return guardedIf(action, [window](const QString& failure) {
        QStringList failures = window->property(told).toStringList();
        if (failures.contains(failure))
            return false;
        // Noted before the message opens, because the window may be painted again while it is up,
        // and would come back here with the same failure.
        window->setProperty(told, failures << failure);
        return true;
    });
}

bool waitWhileHeld(const std::function<bool()>& tryAgain)
{
    // A range of 0 to 0 makes the bar show activity without progress, as the length of the wait is
    // unknown.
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
            // An exception must not cross Qt's event loop, so it is kept here and thrown again
            // once the dialog has closed.
            failure = std::current_exception();
            waiting.reject();
        }
    });
    QObject::connect(&waiting, &QProgressDialog::canceled, &waiting, &QDialog::reject);
    // The first try comes after 100 ms, not at once, and the later ones at the same pace as long
    // as the dialog runs.
    poll.start(100);
    const bool taken = showModal(waiting) == QDialog::Accepted;
    // Looked at before the result: a failure rejects the dialog too, and would otherwise pass for
    // the user giving up.
    if (failure)
        std::rethrow_exception(failure);
    return taken;
}

void afterRecording(const QString& recorded, const QString& undone, const Action& action)
{
    bool undecided = false;
    QString doing;
    // The message opens with what stands, so `doing` and `undecided` shape no heading here.
    // Nothing is returned either: the failure does not undo the recording.
    if (const std::optional<QString> failure = failureOf(action, undecided, doing))
        showMessage(QMessageBox::Warning, "Attention",
                    recorded.left(1).toUpper() + recorded.mid(1) + "\n\n" + undone + "\n\n" + *failure,
                    QMessageBox::Ok);
}

} // namespace korvale
