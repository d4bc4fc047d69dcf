// Passwords are stored as salted Argon2id hashes; an empty password is an empty field.
#pragma once

#include <QString>

namespace korvale {

/// A user's password is compared without its letter case and the blanks around it, of whatever kind.
QString normalisedPassword(const QString& typed);

QString hashPassword(const QString& password);
bool passwordMatches(const QString& password, const QString& stored);

/// Capitals and digits that cannot be mistaken for one another.
QString randomPassword();

} // namespace korvale
