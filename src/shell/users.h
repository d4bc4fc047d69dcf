// Users and their passwords, which come here as typed.
#pragma once

#include "data/ledger.h"

namespace korvale::shell {

/// Makes the user the current one, if the password is his.
bool logIn(Books& books, const QString& name, const QString& password);

void createUser(Books& books, const QString& name, const QString& password);

/// Whether this is the password of the first user of that name.
bool isPasswordOf(const Books& books, const QString& name, const QString& password);
void changePassword(Books& books, const QString& name, const QString& password);

/// The first user, of whatever name, who has this second password.
std::optional<Stored<User>> ownerOfSecondPassword(const Books& books, const QString& password);
void changeSecondPassword(Books& books, const QString& oldPassword, const QString& password);

} // namespace korvale::shell
