// Passwords are stored as salted Argon2id hashes; an empty password is an empty field.
#pragma once

#include "dbf/table.h"

#include <QString>

namespace korvale {

/// A user's password is compared without its letter case and the blanks around it, of whatever kind.
QString normalisedPassword(const QString& typed);

QString hashPassword(const QString& password);
/// Whether the password is the one stored in a field of `table`. A stored hash that asks more memory, passes or lanes
/// than `hashPassword` gives is never computed, since it could hold the program for as long as it likes: it fails,
/// naming the table. One that cannot be read matches nothing.
bool passwordMatches(const QString& password, const QString& stored, const dbf::TableBase& table);

/// Capitals and digits that cannot be mistaken for one another.
QString randomPassword();

} // namespace korvale
