// Presses that record a document while the disk fails, and what the user is told of them.
#pragma once

#include "support/driver.h"

#include <set>

namespace korvale {

/// What the user was told of an action that records a document, from the messages it showed.
enum class Told { Recorded, NotRecorded, Undecided };
Told toldBy(const Texts& messages);

/// Puts a folder back as it was when this was made.
class SavedFolder {
public:
    explicit SavedFolder(dbf::Path folder);
    void restore() const;

private:
    dbf::Path folder_;
    std::map<dbf::Path, std::string> files_;
};

/// A button that records a document, in a window filled by `fill`.
struct Press {
    void (*addWindows)(Registry&);
    QString window;
    std::function<void(Driver&)> fill;
    QString button;
    QString document; ///< as the messages name it: "la facture N° 1"
    QString question; ///< what the button asks before it records, as "title: text", answered Oui; or none
};

/// What the presses found and said.
struct Outcomes {
    Texts after;             ///< what a press finds when nothing fails
    Texts failedAfterCommit; ///< the messages that said that something failed after the commit
};

/// Presses once with nothing failing, then once for each file call that the press makes, with that call and the
/// next one failing; each time on the folder as it was at the start, to which it is put back at the end, and in a
/// new window. `state` is what a new start finds: it must be as when nothing fails once the user is told that the
/// document is recorded, as before the press once told that it is not, and either when it is in doubt. A second
/// press then books the document only if it was not booked, and never in doubt. The user must have been told each
/// of the three. The question, when there is one, is not counted among the messages.
Outcomes pressWithTwoFailingCalls(const dbf::Path& folder, const Press& press, const std::function<Texts()>& state);

} // namespace korvale
