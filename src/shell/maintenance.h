#pragma once

#include "data/books.h"

namespace korvale::shell {

/// Letter case counts in this password.
bool isInitialisationPassword(const Books& books, const QString& typed);
/// Empties the movement journal, and nothing else.
void emptyJournal(Books& books);

/// Leaves one lot per card, stock and rate, which holds the quantity of all and is otherwise like the first.
void compactLots(Books& books);

/// The shop's name and town are stored in upper case.
void saveLetterhead(Books& books, const Letterhead& typed);
/// Makes a copy of a picture the logo. The earlier pictures go only once the new one is in place.
void installLogo(Books& books, const dbf::Path& picture);

} // namespace korvale::shell
