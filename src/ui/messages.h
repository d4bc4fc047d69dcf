#pragma once

#include "data/ledger.h"

#include <functional>

class QDialog;
class QWidget;

namespace korvale {

using Action = std::function<void()>;

void tell(const QString& title, const QString& text);
/// Oui or Non. Enter answers Non, so that typing ahead confirms nothing. Non counts as a refusal that has been said.
bool ask(const QString& title, const QString& text);
/// The action running in the window in use has been refused.
void noteRefusal();

/// Shows the refusal, if there is one. Enter and Tab then stay in the field being left, and a confirming button
/// that was clicked does not act.
bool refused(const Verdict& verdict);
inline void refuse(const QString& title, const QString& text)
{
    refused(Refusal{title, text});
}
/// Puts the question, if there is one. Non then counts as a refusal that has been said.
bool declined(const std::optional<Question>& question);

/// The one place where a failure is caught and shown: of the disk or of a file, which is named, and any other, so
/// that nothing ends a program without a word. False after one. A commit left in doubt is told as such, with what it
/// was recording, and never as "not recorded".
bool guarded(const Action& action);
/// The same for a read that a window makes of its own accord, as it paints a list or becomes active again. Its failure
/// is told once in the life of `window`: closing the message makes the window active and paints it again, which would
/// read and tell it again for ever.
bool guardedOnce(QWidget* window, const Action& action);
/// Runs an action that the user did not start, such as a look for orders or the start of a program, so that a
/// failure there is told as a failure of `doing` ("la recherche des commandes en attente").
void during(const QString& doing, const Action& action);
/// Runs what follows a commit that stands, such as the ticket. A failure there says `recorded` ("la facture N° 12
/// est enregistrée.", which the message starts with a capital), then `undone`, what could not be done, and why; the
/// caller goes on as after a success.
void afterRecording(const QString& recorded, const QString& undone, const Action& action);
/// What `afterRecording` says of a list that could not be read again.
inline const QString listNotRead =
    "La liste n'a pas pu être relue ; elle le sera à la prochaine ouverture de la fenêtre.";

/// While another program holds the books for more than a moment: says so, and waits until `tryAgain` answers true
/// or the user gives up, which answers false.
bool waitWhileHeld(const std::function<bool()>& tryAgain);

/// Shows any dialog over the window in use, and gives its result.
int showModal(QDialog& dialog);

} // namespace korvale
