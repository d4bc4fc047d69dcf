// Users and their passwords, which come here as typed.
//
// A name stands for one user. A table made before names were kept apart may hold a name twice: the last record of a
// name is then the user, since it is the latest made, so that a password given by creating the user again replaces
// the one before it rather than standing beside it.
#pragma once

#include "data/ledger.h"

namespace korvale::shell {

/// Makes the user the current one, if the password is his.
bool logIn(Books& books, const QString& name, const QString& password);

/// Refuses a blank name, and the name of a user who exists, whose password is changed rather than created again.
Verdict checkNewUser(const Books& books, const QString& name);
/// Creates the user unless `checkNewUser` refuses.
Verdict createUser(Books& books, const QString& name, const QString& password);

/// Whether this is the password of the user of that name.
bool isPasswordOf(const Books& books, const QString& name, const QString& password);
/// Every record of the name takes the password, so that none keeps an older one.
void changePassword(Books& books, const QString& name, const QString& password);

/// The first user, of whatever name, who has this second password.
std::optional<Stored<User>> ownerOfSecondPassword(const Books& books, const QString& password);
void changeSecondPassword(Books& books, const QString& oldPassword, const QString& password);

} // namespace korvale::shell
